#include "DrawNumbers.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace DrawUF {

namespace {
constexpr std::array<int, 28> kPrimes = {0,  2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37,  41,
                                         43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103};
constexpr std::array<int, 16> kRadicands = {2, 3, 5, 6, 7, 10, 11, 13, 14, 15, 17, 19, 21, 22, 23, 26};
const char* const kUnits[] = {" mm", " cm", " m", " km", " g", " kg", " mL", " L"};
} // namespace

double Next() {
    return AlgebraCompKestal::P().StartRan.Number();
}

int GNum(int n, int lo, int mult) {
    const double r = Next();
    return fw::ToInteger((std::floor(double(n) * r) + double(lo)) * double(mult));
}

int PrimeFactor(int n, bool exact) {
    const int position = exact ? n : GNum(n, 1, 1);
    // Positions outside the table are a caller's slip: clamp rather than read past it.
    return kPrimes[size_t(qBound(0, position, int(kPrimes.size()) - 1))];
}

int RandomPrime() {
    const int first = PrimeFactor(8, false);
    return first * PrimeFactor(8, false);
}

void FactorsMacro(int n) {
    auto& K = AlgebraCompKestal::P();
    const int m = n == 0 ? 1 : std::abs(n);
    QVector<int> small;
    for (int d = 1; qint64(d) * d <= m; ++d)
        if (m % d == 0) small.append(d);
    int count = 0;
    for (int d : small)
        count += (qint64(d) * d == m) ? 1 : 2;
    const int upper = count % 2 == 1 ? count + 1 : count;
    K.FactorsPairs.Redim(upper);
    int entry = 1;
    for (int d : small) {
        K.FactorsPairs(entry++) = d;
        K.FactorsPairs(entry++) = m / d;
    }
    K.CountFactors = count;
}

int SimplifyYZ(int a, int b) {
    if (a == 0 && b == 0) return 1; // no common prime part to find
    int result = 1;
    for (size_t k = 1; k < kPrimes.size(); ++k) {
        const int prime = kPrimes[k];
        while (a % prime == 0 && b % prime == 0) {
            a /= prime;
            b /= prime;
            result *= prime;
        }
    }
    return result;
}

int SimplifyThreeTerms(int a, int b, int c) {
    if (a == 0 && b == 0 && c == 0) return 1;
    int result = 1;
    for (size_t k = 1; k < kPrimes.size(); ++k) {
        const int prime = kPrimes[k];
        while (a % prime == 0 && b % prime == 0 && c % prime == 0) {
            a /= prime;
            b /= prime;
            c /= prime;
            result *= prime;
        }
    }
    return result;
}

int LCD(int a, int b) {
    a = std::abs(a);
    b = std::abs(b);
    if (a == 0 || b == 0) return 0;
    for (qint64 multiple = a;; multiple += a)
        if (multiple % b == 0) return int(multiple);
}

int NoModZero(int n) {
    const int i = AlgebraCompKestal::P().i;
    if (n == 0) return i;
    const int remainder = i % n;
    return remainder == 0 ? n : remainder;
}

QString UnitString(int k) {
    if (k < 1 || k > 8) return QString();
    return QStringLiteral("!i") + QString::fromLatin1(kUnits[k - 1]) + QStringLiteral("!i");
}

int Radicand(int n) {
    return kRadicands[size_t(qBound(1, n, 16) - 1)];
}

int Power(int a, int b) {
    return fw::ToInteger(std::pow(double(a), double(b)));
}

} // namespace DrawUF
