// Draw patterns that several topic procedures and special-code rules share.
#include "DrawHelpers.h"

namespace AlgebraCompKestal::DrawRules {

// w is set first because it bounds v to 1..w - 1, which keeps the two numbers passed to Euclid
// distinct and in order.
void TripleIntoSRT(int wCount) {
    auto& k = K();
    SetW(wCount, 2, 1);
    SetV(k.w - 1, 1, 1);
    const Triple triple = Euclid(k.w, k.v);
    k.s = triple.smallLeg;
    k.r = triple.largeLeg;
    k.t = triple.hypotenuse;
    k.y = PowerPair(k.w, k.v);
}

// z and v are drawn below y and u, so y = 9 gives z from 6 to 8. The reset for w = -1 comes last
// because those draws still need the original y and u.
void KiteOrRhombus(int w) {
    auto& k = K();
    k.w = w;
    SetY(8, 6, 1);
    SetU(5, 6, 1);
    SetZ(k.y - 6, 6, 1);
    SetV(k.u - 6, 6, 1);
    if (k.w == -1) {
        k.y = 1;
        k.u = 1;
    }
    TwoRLS();
}

// 90 itself is refused because PartsOfNinety needs 90 / y to be at least 2 to split it into two
// positive parts.
void DivisorOfNinety() {
    auto& k = K();
    DrawUF::FactorsMacro(90);
    RedrawWhile([&] {
        k.y = k.FactorsPairs(GNum(11, 1, 1));
        return k.y == 90;
    });
}

// Needs y to be a divisor already. For y = 15 the quotient is 6, z is 1 to 5 and u is the rest, so
// y * z + y * u = 90.
void PartsOfNinety() {
    auto& k = K();
    k.z = int(std::floor((90 / k.y - 1) * DrawUF::Next())) + 1;
    k.u = 90 / k.y - k.z;
}

void SplitNinety() {
    DivisorOfNinety();
    PartsOfNinety();
}

void FactorBelow(int number, int limit) {
    auto& k = K();
    DrawUF::FactorsMacro(number);
    if (k.FactorsPairs.Ubound() <= 2) {
        k.y = 1;
        return;
    }
    RedrawWhile([&] {
        k.y = PickFactor();
        return !(1 < k.y && k.y < limit);
    });
}

void IsoscelesTriangle() {
    auto& k = K();
    SetY(35, 30, 1);
    k.z = k.y;
    k.u = 180 - k.y - k.z;
    SetV(3, 1, 1);
    SetW(21, 1, 1);
}

// An offset is never zero, so z, u, v and w differ from y, though they may equal one another. t is
// just a sign, 1 or -1.
void NeighboursOfY() {
    auto& k = K();
    k.z = k.y + RandSign(9, 1);
    k.u = k.y + RandSign(9, 1);
    k.v = k.y + RandSign(9, 1);
    k.w = k.y + RandSign(9, 1);
    k.t = RandSign(1, 1);
}

} // namespace AlgebraCompKestal::DrawRules
