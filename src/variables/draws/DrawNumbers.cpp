#include "DrawNumbers.h"

#include "AlgebraCompKestal.h"
#include "UF_numbers.h"
#include "fw_numbers.h"

#include <QVector>
#include <cmath>

namespace DrawUF {

double Next() {
    return AlgebraCompKestal::P().StartRan.Number();
}

int GNum(int n, int lo, int mult) {
    return UF::GNum(n, lo, mult);
}

int PrimeFactor(int n, bool exact) {
    return UF::PrimeFactor(n, exact);
}

int RandomPrime() {
    return UF::RandomPrime();
}

void FactorsMacro(int n) {
    // The divisor pairs alone, as UF::FactorsMacro lays them out (d, n / d from entry 1,
    // a square's root paired with itself, the upper bound made even): the draws pick
    // from this list on every pass, and need none of the text lists that the utility
    // also builds. 0 has no finite list; it is treated as 1 so that a pick always exists.
    auto& K = AlgebraCompKestal::P();
    const qint64 value = n == 0 ? 1 : qint64(n);
    const qint64 m = value < 0 ? -value : value;
    QVector<int> small;
    for (qint64 d = 1; d * d <= m; ++d)
        if (m % d == 0) small.append(int(d));
    int count = 0;
    for (int d : small)
        count += (qint64(d) * d == m) ? 1 : 2;
    K.FactorsPairs.Redim(count % 2 == 1 ? count + 1 : count);
    int entry = 1;
    for (int d : small) {
        K.FactorsPairs(entry++) = d;
        K.FactorsPairs(entry++) = int(value / d);
    }
    K.CountFactors = count;
}

int SimplifyYZ(int a, int b) {
    return UF::SimplifyYZ(a, b);
}

int SimplifyThreeTerms(int a, int b, int c) {
    return UF::SimplifyThreeTerms(a, b, c);
}

int LCD(int a, int b) {
    return UF::LCD(a, b);
}

int NoModZero(int n) {
    return UF::NoModZero(n);
}

QString UnitString(int k) {
    return UF::UnitString(k);
}

int Radicand(int n) {
    return UF::Radicand(n);
}

int Power(int a, int b) {
    return fw::ToInteger(std::pow(double(a), double(b)));
}

} // namespace DrawUF
