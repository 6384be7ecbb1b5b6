// Factors, multiples and prime factorisation: the factor lists and pairs of a number
// with two wrong lists, the prime factorisation text, square-free radicands, the
// quadratic formula, the choice transforms and the expanded decimal.
#include "UF_numbers.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace UF {

namespace {

constexpr std::array<int, 16> kRadicands = {2, 3, 5, 6, 7, 10, 11, 13, 14, 15, 17, 19, 21, 22, 23, 26};
constexpr int kLastPrimeRow = 27;

// The fraction markup of two numbers, not simplified (the markup of UF.FracNum).
QString fractionMarkup(double numerator, double denominator) {
    return QStringLiteral("!f[") + fw::CStr(numerator) + QStringLiteral("]/[") + fw::CStr(denominator) +
           QStringLiteral("]");
}

// A factor list: "1, 2, 3".
QString joinList(const QVector<std::int64_t>& values) {
    QString s;
    for (std::int64_t v : values) {
        if (!s.isEmpty()) s += QStringLiteral(", ");
        s += fw::CStr(qint64(v));
    }
    return s;
}

// The list with `drop` left out and `add` (when above 0) in its place in ascending order.
QString replacedList(const QVector<std::int64_t>& divisors, std::int64_t drop, std::int64_t add) {
    QVector<std::int64_t> values;
    bool added = add <= 0;
    for (std::int64_t d : divisors) {
        if (!added && add < d) {
            values << add;
            added = true;
        }
        if (d != drop) values << d;
    }
    if (!added) values << add;
    return joinList(values);
}

} // namespace

void FactorsMacro(int n) {
    auto& K = AlgebraCompKestal::P();
    if (n == 0) {
        // Every number divides 0: there is no finite list to write.
        K.FactorArray.Redim(0);
        K.FactorsPairs.Redim(0);
        K.CountFactors = 0;
        K.AP1 = K.AP2 = K.AP3 = QStringLiteral("0");
        K.p = 0;
        K.q = 0;
        return;
    }
    const std::int64_t value = n;
    const std::int64_t m = value < 0 ? -value : value;

    // Divisors by trial up to the square root, the small ones ascending and their
    // cofactors descending, so the whole list comes out ascending.
    QVector<std::int64_t> small, large;
    for (std::int64_t d = 1; d * d <= m; ++d) {
        if (m % d == 0) {
            small << d;
            if (d != m / d) large.prepend(m / d);
        }
        EventLoopTurn();
    }
    const QVector<std::int64_t> divisors = small + large;
    const int count = int(divisors.size());

    // FactorArray(k) = k for a factor k of n, 0 otherwise, for k = 0..m (as far as an
    // array may reach; no question draws numbers anywhere near that size).
    const std::int64_t arrayTop = qMin<std::int64_t>(m, fw::kMaxArrayElements - 1);
    K.FactorArray.Redim(int(arrayTop));
    for (std::int64_t d : divisors)
        if (d <= arrayTop) K.FactorArray(int(d)) = int(d);

    K.CountFactors = count;
    K.AP1 = joinList(divisors);

    // Pairs: the j-th divisor with n / divisor, for half the divisors (a square's root
    // pairs with itself).
    const int top = count % 2 == 0 ? count : count + 1;
    K.FactorsPairs.Redim(top);
    for (int j = 1; j <= top / 2; ++j) {
        const std::int64_t d = divisors[j - 1];
        K.FactorsPairs(2 * j - 1) = int(d);
        K.FactorsPairs(2 * j) = int(value / d);
        K.q = j;
        K.p = float(d);
    }

    K.AP2 = K.AP3 = QStringLiteral("1");
    if (count <= 3) return;

    // The pivot (second factor when there are four, third when more) is replaced by
    // the first and the second number above it that is not a factor; 0 when none.
    const std::int64_t pivot = count == 4 ? divisors[1] : divisors[2];
    auto nextNonFactor = [&](std::int64_t from) -> std::int64_t {
        for (std::int64_t k = from; k <= m; ++k) {
            if (m % k != 0) return k;
            EventLoopTurn();
        }
        return 0;
    };
    const std::int64_t first = nextNonFactor(pivot);
    const std::int64_t second = first > 0 ? nextNonFactor(first + 1) : 0;
    K.AP2 = replacedList(divisors, pivot, first);
    K.AP3 = replacedList(divisors, pivot, second);
    K.p = float(m + 1);
}

QString LCM(int n, bool expanded, bool /*unused*/) {
    auto& K = AlgebraCompKestal::P();
    K.FirstFourPrimes.Redim(kLastPrimeRow, 2);
    for (int row = 1; row <= kLastPrimeRow; ++row)
        K.FirstFourPrimes(row, 1) = PrimeFactor(row, true);
    K.PowerFlag = false;

    QString expandedText, powerText;
    auto join = [](QString& text, const QString& part) {
        if (!text.isEmpty()) text += QStringLiteral("#m");
        text += part;
    };
    std::int64_t rest = n;
    // 0 is divisible by every prime without end: it has no factorisation to write.
    if (rest != 0) {
        for (int row = 1; row <= kLastPrimeRow; ++row) {
            K.p = float(row);
            const int prime = PrimeFactor(row, true);
            while (rest % prime == 0) {
                join(expandedText, fw::CStr(prime));
                rest /= prime;
                K.FirstFourPrimes(row, 2) += 1;
                EventLoopTurn();
            }
            const int exponent = K.FirstFourPrimes(row, 2);
            if (exponent == 1) {
                join(powerText, fw::CStr(prime));
            } else if (exponent > 1) {
                K.PowerFlag = true;
                join(powerText, fw::CStr(prime) + Pwr1(exponent));
            }
            EventLoopTurn();
        }
    }
    K.p = float(kLastPrimeRow + 1);
    return expanded ? expandedText : powerText;
}

int Radicand(int position) {
    return kRadicands[qBound(1, position, int(kRadicands.size())) - 1];
}

float QuadFormula(float a, float b, float c, bool minus) {
    const double da = a, db = b, dc = c;
    const double root = std::pow(db * db - 4.0 * da * dc, 0.5);
    const double value = minus ? (-db - root) / (2.0 * da) : (-db + root) / (2.0 * da);
    return float(value);
}

void SquareNum(fw::Array1<double>& arAnsNum, int slot, int multiplier, int power) {
    if (slot < 0 || slot > arAnsNum.Ubound()) return;
    arAnsNum(slot) = multiplier * std::pow(arAnsNum(slot), double(power));
}

void Recip(const fw::Array1<double>& arAnsNum, fw::Array2<QString>& arAns, int slot) {
    if (slot < 0 || slot > arAnsNum.Ubound() || slot > arAns.Ubound(1) || arAns.Ubound(2) < 1) return;
    const double value = arAnsNum(slot);
    QString text;
    if (value == 1) {
        text = QStringLiteral("1");
    } else if (value == 0) {
        // 0 has no reciprocal; a fraction over 0 is never written.
        text = QStringLiteral("0");
    } else if (value < 0) {
        // The sign goes before the fraction so that its denominator stays positive.
        text = value == -1 ? QStringLiteral("-1") : QStringLiteral("-") + fractionMarkup(1, -value);
    } else {
        text = fractionMarkup(1, value);
    }
    arAns(slot, 1) = text;
}

QString ExpFrac1(const QVector<int>& digits) {
    QString s;
    for (int k = 0; k < digits.size(); ++k) {
        const int digit = digits[k];
        if (digit <= 0) continue;
        const QString part = k == 0 ? fw::CStr(digit) : fractionMarkup(digit, std::pow(10.0, k));
        if (!s.isEmpty()) s += QStringLiteral(" + ");
        s += part;
    }
    return s;
}

QString ExpFrac1(const fw::Array1<int>& digits) {
    return ExpFrac1(digits.data());
}

} // namespace UF
