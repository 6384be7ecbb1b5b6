#pragma once
// Small helpers shared by the rule bodies of the draw tables.
#include "AlgebraCompKestal.h"
#include "DrawNumbers.h"
#include "DrawServices.h"
#include "DrawTable.h"
#include "RandomVariables.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>
#include <cmath>

namespace AlgebraCompKestal::DrawRules {

using DrawUF::GNum;
using DrawUF::NoModZero;
using DrawUF::PrimeFactor;

inline Properties& K() {
    return P();
}
inline int Item() {
    return P().i;
}
inline bool Odd() {
    return ItemMod(2) == 1;
}
inline bool Even() {
    return ItemMod(2) == 0;
}
// The common item tier: i <= bound, or i above the threshold with the given remainder.
inline bool Tier(int bound, int threshold, int m, int remainder) {
    return Item() <= bound || (Item() > threshold && ItemMod(m) == remainder);
}
inline bool IsCode(const char* code) {
    return P().SetQuestion.compare(QLatin1String(code), Qt::CaseInsensitive) == 0;
}

// A multiple of ten from 10 * lo to 10 * (lo + n - 1) plus a units digit 1 .. m: the
// left pick is made first, so the number never ends in 0.
inline int Composite(int n, int lo, int m = 9) {
    const int tens = GNum(n, lo, 10);
    return tens + GNum(m, 1, 1);
}

// Two picks multiplied, the left one first.
inline int PrimeProduct(int n) {
    const int first = PrimeFactor(n, false);
    return first * PrimeFactor(n, false);
}

// The three sides of a right triangle with whole sides from m > n (Euclid's formula).
struct Triple {
    int smallLeg, largeLeg, hypotenuse, legA, legB;
};
inline Triple Euclid(int m, int n) {
    const int a = m * m - n * n;
    const int b = 2 * m * n;
    return {std::min(a, b), std::max(a, b), m * m + n * n, a, b};
}
// 2^m + 2^n: a number that records the pair (m, n).
inline int PowerPair(int m, int n) {
    return DrawUF::Power(2, m) + DrawUF::Power(2, n);
}

// A right triangle with whole sides: w from 2 to wCount + 1, v from 1 to w - 1, then
// s, r, t the small leg, large leg and hypotenuse of Euclid's formula and y the record
// of the pair (w, v).
void TripleIntoSRT(int wCount);

// The angles of a kite (w = 1) or a rhombus (w = -1): y and u from 6 to 13 and 6 to 10,
// z and v below them, then two letters; a rhombus keeps its draws but y and u are 1.
void KiteOrRhombus(int w);

// y a divisor of 90 other than 90 (entries 1 to 11 of its pair list), redrawn until so.
void DivisorOfNinety();
// z and u two whole parts, z drawn first, with y * (z + u) = 90 for the y drawn above.
void PartsOfNinety();
// Both of the above: a right angle split into y equal groups of z + u degrees.
void SplitNinety();

// y a factor of number with 1 < y < limit, picked from its pair list, or 1 when number
// is prime.
void FactorBelow(int number, int limit);

// An isosceles triangle: base angles y = z from 30 to 64, apex u = 180 - y - z, then v
// from 1 to 3 and w from 1 to 21.
void IsoscelesTriangle();

// Four values near y for comparing and ordering: z, u, v and w each y plus or minus 1
// to 9 (a sign then a size each), then t a sign of its own.
void NeighboursOfY();

// Runs body until it returns false, handing the event loop a turn after every pass; the
// loop gives up after kInnerLoopLimit passes and leaves the last draw for the
// acceptance check to judge.
template <class Body> void RedrawWhile(Body body) {
    for (int pass = 0; pass < kInnerLoopLimit; ++pass) {
        if (!body()) return;
        YieldTurn();
    }
}

// A divisor picked from the pair list that FactorsMacro has just filled.
inline int PickFactor() {
    const int upper = P().FactorsPairs.Ubound();
    if (upper < 1) return 1;
    return P().FactorsPairs(GNum(upper, 1, 1));
}

// Makes StatsArray hold at least positions x columns for the current question, keeping
// its contents; the set driver has normally sized it already (DefineStatsorModeArray).
void EnsureStatsArray(int positions, int columns);

// Round as the framework has it: to the nearest whole number, half away from zero.
int RoundWhole(double value);

} // namespace AlgebraCompKestal::DrawRules
