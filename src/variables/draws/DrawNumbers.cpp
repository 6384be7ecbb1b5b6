#include "DrawNumbers.h"

#include "AlgebraCompKestal.h"
#include "UF_numbers.h"
#include "fw_numbers.h"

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
    // 0 has no finite list of divisors; the draws never ask for it, and a list of the
    // one divisor 1 keeps every pick from the list inside the array.
    UF::FactorsMacro(n == 0 ? 1 : n);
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
