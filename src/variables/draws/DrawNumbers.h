#pragma once
// The number routines that the draws use, by their short names: the maths utilities
// (UF) for random picks, primes, divisors, common factors and multiples, and the powers
// of the rules. Every random pick takes exactly one number from StartRan.
#include <QString>

namespace DrawUF {

// The next number of StartRan, 0 <= r < 1.
double Next();
// (Floor(n * r) + lo) * mult computed in Double, as an Integer: one number.
int GNum(int n, int lo, int mult);
// Entry n of the table 0, 2, 3, 5, ..., 103 (exact), or one of the first n primes.
int PrimeFactor(int n, bool exact);
// The product of two of the first eight primes, each drawn: never prime.
int RandomPrime();
// Fills FactorsPairs with the divisors of |n| in pairs (d, n / d) from entry 1, as
// UF::FactorsMacro does, and CountFactors; the upper bound is the number of divisors,
// raised to the next even number. 0 is treated as 1, so a pick always exists.
void FactorsMacro(int n);
// The product of the primes up to 103 common to a and b, with multiplicity (1 when none).
int SimplifyYZ(int a, int b);
int SimplifyThreeTerms(int a, int b, int c);
// Least common multiple of |a| and |b|; 0 when either is 0.
int LCD(int a, int b);
// i mod n, or n when that is 0; i itself when n is 0.
int NoModZero(int n);
// " mm", " cm", " m", " km", " g", " kg", " mL", " L" between two "!i" marks.
QString UnitString(int k);
// Entry n (1..16) of the square-free numbers 2, 3, 5, 6, ..., 26.
int Radicand(int n);
// a to the power b in floating point, as an Integer.
int Power(int a, int b);

} // namespace DrawUF
