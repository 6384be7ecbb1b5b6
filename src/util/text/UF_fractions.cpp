#include "UF_fractions.h"

#include "AlgebraCompKestal.h"
#include "UF_numbers.h"
#include "fw_numbers.h"

#include <array>
#include <cmath>

namespace UF {

namespace {

// The unit-fraction words, indexed by denominator - 2.
constexpr std::array<const char*, 11> kOrdinalWords = {"half",  "third",    "quarter", "fifth",
                                                       "sixth", "seventh",  "eighth",  "ninth",
                                                       "tenth", "eleventh", "twelfth"};

// Highest common factor as the shared routine finds it, never 0 or negative so that
// every division below is safe (a pair of zeros has no common factor).
long long SafeFactor(long long a, long long b) {
    if (a == 0 && b == 0) return 1;
    const int h = SimplifyYZ(fw::ToInteger(double(a)), fw::ToInteger(double(b)));
    return h > 0 ? h : 1;
}

// n over c in lowest terms, both quotients taken as Doubles (exact for these values).
QString LowestTermsFraction(long long n, long long c) {
    const long long g = SafeFactor(n, c);
    return Frac(fw::CStr(double(n) / double(g)), fw::CStr(double(c) / double(g)));
}

// One random direction for the move, taken from the shared generator.
int DrawSign() {
    RandomSignDraw();
    return AlgebraCompKestal::P().RSign < 0 ? -1 : 1;
}

} // namespace

QString Frac(const QString& numerator, const QString& denominator) {
    return QStringLiteral("!f[") + numerator + QStringLiteral("]/[") + denominator + QStringLiteral("]");
}

QString FracNum(double numerator, double denominator) {
    return Frac(fw::CStr(numerator), fw::CStr(denominator));
}

QString MFF(const fw::Variant& whole, int numerator, int denominator) {
    return whole.StringValue() + FracNum(numerator, denominator);
}

QString FracStr(int denominator) {
    if (denominator < 2 || denominator > 12) return {};
    return QStringLiteral("one#-") + QString::fromLatin1(kOrdinalWords[std::size_t(denominator - 2)]);
}

QString RatioF(double first, double second) {
    return fw::CStr(first) + QStringLiteral(" : ") + fw::CStr(second);
}

QString ScaleF(int scaleFactor) {
    return QStringLiteral("1 : ") + fw::CStr(scaleFactor);
}

QString AdjIncAns2(int first, int second, int step, int lowest, const QString& separator,
                   const QString& prefix, const QString& middle, int highest) {
    const long long s = DrawSign();
    // Only the first number is tested against the bounds; the second follows it.
    const long long tried = first + step * s;
    long long delta = step * s;
    if (tried < lowest)
        delta = step;
    else if (tried > highest)
        delta = -static_cast<long long>(step);
    const long long a = first + delta;
    const long long b = second + delta;
    if (separator == QStringLiteral("/")) {
        const long long h = SafeFactor(a, b);
        return FracNum(double(a) / double(h), double(b) / double(h));
    }
    return prefix + fw::CStr(qint64(a)) + separator + middle + fw::CStr(qint64(b));
}

QString AdjIncAns4(int first, int second, int step, int lowest, const QString& separator,
                   const QString& prefix, const QString& middle, int highest) {
    const long long s = DrawSign();
    long long a = first + step * s;
    if (a < lowest)
        a = static_cast<long long>(first) + step;
    else if (a > highest)
        a = static_cast<long long>(first) - step;
    const long long h = SafeFactor(a, second);
    return prefix + fw::CStr(double(a) / double(h)) + separator + middle +
           fw::CStr(double(second) / double(h));
}

QString AdjMixedFracNum(int whole, int numerator, int denominator, int move, bool keepPositive) {
    auto& K = AlgebraCompKestal::P();
    const long long a = whole;
    const long long c = denominator;

    if (move == 0) {
        // A zero numerator has no fraction to write; the whole part stands alone.
        if (numerator == 0) {
            K.AP3 = QStringLiteral("0");
            K.AP4 = fw::CStr(denominator);
            return fw::CStr(whole);
        }
        const long long g = SafeFactor(numerator, c);
        K.AP3 = fw::CStr(double(numerator) / double(g));
        K.AP4 = fw::CStr(double(c) / double(g));
        QString text = Frac(K.AP3, K.AP4);
        if (whole != 0) text = fw::CStr(whole) + text;
        return text;
    }

    RandomSignDraw();
    if (keepPositive && numerator + static_cast<long long>(move) * K.RSign < 1) K.RSign = 1;
    const long long sign = K.RSign < 0 ? -1 : 1;
    // Parts of a non-positive denominator are not a number to write.
    if (c <= 0) return {};

    const long long X = numerator + move * sign;
    QString text;
    if (X == 0) {
        text = fw::CStr(qint64(a));
    } else if (X == c) {
        text = fw::CStr(qint64(a + 1));
    } else if (X < 0) {
        // Borrow whole parts: the floor of the value, then the positive remainder.
        const long long W = static_cast<long long>(std::floor(double(a) + double(X) / double(c)));
        const long long R = X + c * (a - W);
        if (W != 0) text = fw::CStr(qint64(W));
        if (R > 0) text += LowestTermsFraction(R, c);
    } else if (X > c) {
        // Carry whole parts.
        const long long carried = X / c;
        const long long W = a + carried;
        const long long R = X - c * carried;
        if (W != 0) text = fw::CStr(qint64(W));
        if (R > 0) text += LowestTermsFraction(R, c);
    } else {
        if (a != 0) text = fw::CStr(qint64(a));
        text += LowestTermsFraction(X, c);
    }
    // A moved value of exactly 0 is written as 0 rather than as an empty choice.
    if (text.isEmpty()) text = QStringLiteral("0");
    return text;
}

} // namespace UF
