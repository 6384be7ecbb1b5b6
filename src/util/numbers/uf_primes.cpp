// Primes and common factors: the prime list, random primes, highest common factor of
// two or three numbers over the primes 2..103, lowest common multiple, the cancelling
// note, the wrong common-factor lists and the item-number cycle.
#include "UF_numbers.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <limits>

namespace UF {

namespace {

// Position 0 holds 0; positions 1..27 the first 27 primes.
constexpr std::array<int, 28> kPrimeList = {0,  2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37,  41,
                                            43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103};
constexpr int kLastPrimeRow = 27;

// Column 1 of rows 1..27 of the prime table gets the primes again; the table is
// re-created at its start size first if something left it smaller.
void refillPrimeColumn() {
    auto& K = AlgebraCompKestal::P();
    if (K.FirstFourPrimes.Ubound(1) < kLastPrimeRow || K.FirstFourPrimes.Ubound(2) < 2)
        K.FirstFourPrimes.Redim(kLastPrimeRow, 2);
    for (int row = 1; row <= kLastPrimeRow; ++row)
        K.FirstFourPrimes(row, 1) = PrimeFactor(row, true);
}

int clampToInteger(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(v);
}

// Highest common factor of the numbers over the primes of the table: each prime is
// divided out of every number for as long as it divides them all. A zero is divided
// by every prime, so it never limits the result; the caller has ruled out all zeros,
// without which this loop would never end.
int commonPrimeFactor(QVector<std::int64_t> values) {
    auto& K = AlgebraCompKestal::P();
    refillPrimeColumn();
    std::int64_t result = 1;
    for (int row = 1; row <= kLastPrimeRow; ++row) {
        K.p = float(row);
        // The prime of the table row, taken from the constant list so that nothing run
        // during an event-loop turn can hand this loop a divisor of 0.
        const std::int64_t prime = kPrimeList[row];
        auto allDivisible = [&] {
            for (std::int64_t v : values)
                if (v % prime != 0) return false;
            return true;
        };
        while (allDivisible()) {
            for (std::int64_t& v : values)
                v /= prime;
            result *= prime;
            EventLoopTurn();
        }
        EventLoopTurn();
    }
    K.p = float(kLastPrimeRow + 1);
    return clampToInteger(result);
}

QString joinFactors(const QVector<int>& values) {
    QStringList parts;
    for (int v : values)
        parts << fw::CStr(v);
    return parts.join(QStringLiteral(", "));
}

} // namespace

int PrimeFactor(int position, bool exact) {
    if (exact) return kPrimeList[qBound(0, position, kLastPrimeRow)];
    const int top = qBound(1, position, kLastPrimeRow);
    return kPrimeList[qBound(1, GNum(top, 1, 1), top)];
}

int RandomPrime() {
    const int first = PrimeFactor(8, false);
    const int second = PrimeFactor(8, false);
    return first * second;
}

int SimplifyYZ(int first, int second) {
    if (first == 0 && second == 0) {
        // No highest common factor exists; 1 leaves a fraction or ratio unchanged.
        refillPrimeColumn();
        AlgebraCompKestal::P().p = float(kLastPrimeRow + 1);
        return 1;
    }
    return commonPrimeFactor({first, second});
}

int SimplifyThreeTerms(int first, int second, int third) {
    if (first == 0 && second == 0 && third == 0) {
        refillPrimeColumn();
        AlgebraCompKestal::P().p = float(kLastPrimeRow + 1);
        return 1;
    }
    return commonPrimeFactor({first, second, third});
}

int LCD(int first, int second) {
    auto& K = AlgebraCompKestal::P();
    // Signs do not change the common multiples; the multiples of 0 are only 0, so
    // their lowest common multiple is 0 (the usual convention), and so is a result
    // beyond the Integer range.
    const std::int64_t a0 = first < 0 ? -std::int64_t(first) : first;
    const std::int64_t b0 = second < 0 ? -std::int64_t(second) : second;
    if (a0 == 0 || b0 == 0) {
        K.q = 0;
        return 0;
    }
    // The first multiple of `first` that is also a multiple of `second` is
    // first / gcd * second (Euclid's algorithm, a few steps for any Integer).
    std::int64_t a = a0, b = b0;
    while (b != 0) {
        const std::int64_t rest = a % b;
        a = b;
        b = rest;
        EventLoopTurn();
    }
    const std::int64_t lcm = a0 / a * b0;
    if (lcm > std::numeric_limits<int>::max()) {
        K.q = 0;
        return 0;
    }
    K.q = int(lcm / b0);
    return int(lcm);
}

QString CancelFrac(int divisor) {
    return QStringLiteral("#{1!iDivide both numerator and denominator by ") + fw::CStr(divisor) +
           QStringLiteral("!i#}1&");
}

QString AdjCommFact(bool flip1, bool flip2, bool flip3, bool flip4, bool flip5) {
    auto& K = AlgebraCompKestal::P();
    const auto& S = K.StatsArray;
    const int question = K.iLoop;
    const bool haveRows = question >= 0 && question <= S.Ubound(3) && S.Ubound(1) >= 0 && S.Ubound(2) >= 2;
    // The listed rows, bounded by what the array holds.
    const int n = haveRows ? qBound(0, S(0, 1, question), S.Ubound(1)) : 0;

    auto listOf = [&](const QVector<int>& flags) {
        QVector<int> values;
        for (int k = 1; k <= n; ++k) {
            if (flags[k] != 1) continue;
            const int value = S(k, 1, question);
            if (k == 1 || value != S(k - 1, 1, question) || flags[k] != flags[k - 1]) values << value;
        }
        return joinFactors(values);
    };

    QVector<int> correctFlags(n + 1, 0);
    for (int k = 1; k <= n; ++k)
        correctFlags[k] = S(k, 2, question);
    QVector<int> flags = correctFlags;
    const bool flip[6] = {false, flip1, flip2, flip3, flip4, flip5};
    bool anyFlip = false;
    for (int k = 1; k <= 5 && k <= n; ++k) {
        if (!flip[k]) continue;
        flags[k] = ZeroTo1(flags[k]);
        anyFlip = true;
    }

    const QString correct = listOf(correctFlags);
    QString result = listOf(flags);
    // A reversed flag on the second of two equal rows (the root of a square) changes
    // no value of the list; a wrong list must never read as the correct one.
    if (!result.isEmpty() && !(anyFlip && result == correct)) return result;

    // No value left: one random whole number 1..12, never the correct list itself.
    int value = GNum(12, 1, 1);
    if (anyFlip && fw::CStr(value) == correct) value = value % 12 + 1;
    return fw::CStr(value);
}

int ZeroTo1(int flag) {
    return flag == 0 ? 1 : 0;
}

int NoModZero(int cycleLength) {
    const std::int64_t item = AlgebraCompKestal::P().i;
    // Remainder of truncating division, with the sign of the item number.
    const std::int64_t rest = cycleLength == 0 ? item : item % cycleLength;
    return rest == 0 ? cycleLength : int(rest);
}

} // namespace UF
