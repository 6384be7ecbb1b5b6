// Acceptance rules of the question codes identified by five drawn values.
#include "RuleTable.h"
#include "fw_numbers.h"

namespace VariableRules {
namespace {

bool LettersSame(RuleDraw& d) {
    return Same(d.K.RL1, d.K.RL2);
}
bool IsYear7(RuleDraw& d) {
    return Same(d.K.Version, QStringLiteral("year7"));
}
// True when two of y, z, u, v and w coincide, which rejects the draw; the name states what a draw
// that passes has. 3, 5, 7, 3, 9 is turned down because 3 occurs twice.
bool FiveDistinct(RuleDraw& d) {
    return AnyTwoEqual({d.y, d.z, d.u, d.v, d.w});
}

// A highest common factor of numbers that are all 0 has no meaning: such a draw is
// rejected before the factor is asked for.
bool CommonFactor(long long a, long long b) {
    // The zero test short-circuits, so Hcf never receives two zeros, though one zero still reaches
    // it. 6 and 9 share 3 and give true; 4 and 9 give false.
    return (a == 0 && b == 0) || Hcf(a, b) > 1;
}
bool CommonFactor3(long long a, long long b, long long c) {
    // Only a factor common to all three counts: 6, 10 and 15 share factors in pairs but none
    // together, so they give false.
    return (a == 0 && b == 0 && c == 0) || Hcf3(a, b, c) > 1;
}

// clang-format off
const RuleRow kRows[] = {
    {"QDEC2 QDEC3", [](RuleDraw& d) {
         const int phase = d.i % 5;
         // Items below 10 always pass. Items 10 to 15 are all tested, and after that only the
         // fourth and fifth of each group of five: 19, 20, 24, 25.
         const bool tested = (d.i >= 10 && d.i <= 15) || (d.i > 15 && (phase == 4 || phase == 0));
         return tested && (d.z + d.u == 0 || d.v + d.w == 0);
     }},
    {"QWHO16", [](RuleDraw& d) {
         switch (d.i % 5) {
         case 1: return d.y * d.v + d.u < 0;
         case 2: return d.y == d.u || d.z == d.v;
         case 3: return d.z == d.u || d.v == d.u;
         case 4: return d.y == d.v || d.z == d.v;
         default: return d.y + d.v * d.w < 0;
         }
     }},
    {"QGEO15 QPOL11 QGEO44", [](RuleDraw& d) {
         const QString m = QStringLiteral("m");
         // The letter conditions hold for every draw, while the product test counts only when w is
         // 1: u = 3, y = 4, v = 2, z = 6 gives 12 on both sides and is rejected.
         return LettersSame(d) || Same(d.K.RL1, m) || Same(d.K.RL2, m) ||
                (d.w == 1 && d.u * d.y == d.v * d.z);
     }},
    {"QROO21 QROO22", [](RuleDraw& d) {
         return FiveDistinct(d) || d.y > 999 || d.z > 999 || d.u > 999 || d.v > 999 || d.w > 999;
     }},
    {"QDEC6 QPER18 QPER19", FiveDistinct},
    {"QTDL35 QTDL48", [](RuleDraw& d) {
         if (LettersSame(d))
             return true;
         // Equality is judged on magnitudes but the sums below keep their signs, so y = 3 with z =
         // -3 is rejected as a match.
         const long long y = AbsI(d.y), z = AbsI(d.z), u = AbsI(d.u), v = AbsI(d.v);
         // Odd items look at y, z and u alone; v and w cannot cause a rejection here.
         if (d.i % 2 == 1)
             return y == z || y == u || z == u || d.y + d.z + d.u == 0 || d.y + d.z == d.u ||
                    (IsYear7(d) && d.y + d.u < 0);
         // Even items also bring in v and w. y = 5, z = 2, u = -3, v = 4, w = -8 passes every
         // magnitude test but adds up to 0, so it is drawn again.
         return y == z || y == u || z == v || z == u || d.y + d.z + d.u + d.v + d.w == 0 ||
                d.y + d.z + d.u + d.v == 0 ||
                (IsYear7(d) && (d.y + d.u < 0 || d.z < 0 || d.z + d.v < 0));
     }},

    // Codes outside the Year 7 contents.
    {"QTRI21 QTRI23", [](RuleDraw& d) { return d.y == d.u; }},
    {"QTRI22", [](RuleDraw& d) { return (d.t == 1 || d.t == 3 || d.t == 0) && d.u - d.y < 20; }},
    {"QVOL14 QPER67", [](RuleDraw& d) {
         // The cuboid must hold at least the cylinder (pi taken as 3.142).
         return double(d.u * d.v * d.w) < (Pow(d.y, 2) * 3.142) * double(d.z);
     }},
    {"QFAC19", [](RuleDraw& d) {
         if (d.i <= 5 || (d.i > 10 && d.i % 2 == 1))
             return AbsI(d.y) == AbsI(d.z);
         // The three arguments are the coefficients of (v x + y)(w x + z) multiplied out. v = 2, y
         // = 1, w = 3, z = 5 gives 6, 13 and 5 and passes; changing y to 4 fails because 2 and 4
         // share a factor within one bracket.
         return CommonFactor3(d.v * d.w, d.v * d.z + d.y * d.w, d.y * d.z) || d.v == d.w ||
                AbsI(d.y) == AbsI(d.z) || CommonFactor(d.v, d.y) || CommonFactor(d.w, d.z) ||
                d.v * d.z + d.y * d.w == 0;
     }},
    {"QFAC29", [](RuleDraw& d) {
         // The same expansion for (y x + z)(u x + v), with w as a value of x: there the two
         // brackets must differ and neither may be 0.
         return CommonFactor3(d.y * d.u, d.y * d.v + d.z * d.u, d.z * d.v) || d.y == d.u ||
                d.y * d.w + d.z == d.u * d.w + d.v || CommonFactor(d.y, d.z) ||
                CommonFactor(d.u, d.v) || d.y * d.w + d.z == 0 || d.u * d.w + d.v == 0 ||
                d.y * d.v + d.z * d.u == 0;
     }},
    {"QIND40", [](RuleDraw& d) { return d.u == d.v; }},
    {"QREX12", [](RuleDraw& d) {
         return d.y == d.z || d.u == d.v || d.z == d.v || d.y * d.v + d.w * d.u * d.z == 0;
     }},
    {"QSIM4", [](RuleDraw& d) { return d.v == d.w; }},
    {"QSIM13", [](RuleDraw& d) { return AbsI(d.v * d.y) == AbsI(d.w * d.z); }},
    {"QFDE11", [](RuleDraw& d) { return d.w * d.y - d.z * (d.v - d.w) == 0 || d.v == d.w; }},
    {"QREX18 QREX21 QINT4", FiveDistinct},
    {"QLIE9 QFDE46", [](RuleDraw& d) {
         if (d.y == d.z || d.u == d.v || d.y * d.v - d.u * d.z == 0)
             return true;
         // A zero denominator has no lowest common multiple: no question can be made.
         if (d.y == 0 || d.z == 0)
             return true;
         // For positive values this is 1 exactly when z exceeds y by their highest common factor:
         // 2 and 4 give 4 * 2 / 8 = 1 and are rejected, 3 and 5 give 15 * 2 / 15 = 2 and pass. The
         // zero test above also keeps the divisor from being 0.
         return double(Lcm(d.y, d.z) * (d.z - d.y)) / double(d.z * d.y) == 1;
     }},
    {"QPRO1 QPRO2", [](RuleDraw& d) {
         // t is what is left of 100 and stays so whether the draw is kept or not.
         d.t = 100 - d.z - d.u - d.v - d.w;
         // The repeat test for five values compares y to w, so storing t does not disturb it. With
         // z = 40, u = 25, v = 15, w = 10, t becomes 10, equals w and rejects the draw.
         d.K.t = int(d.t);
         return AnyTwoEqual({d.z, d.u, d.v, d.w, d.t});
     }},
    {"QFDE56 QTOF10", [](RuleDraw& d) {
         const auto letters = {d.K.RL1, d.K.RL2, d.K.RL3, d.K.RL4, d.K.RL5};
         return AnyTwoSame(letters) || AnyIs(letters, QStringLiteral("m"));
     }},
    {"QTDL17", [](RuleDraw& d) {
         if (AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3}) || AbsI(d.y) == AbsI(d.z))
             return true;
         const long long y = AbsI(d.y), z = AbsI(d.z), u = AbsI(d.u), v = AbsI(d.v);
         // The y and z magnitudes have already been compared for every item. Phases 1 and 4 use y,
         // z and u, phase 2 uses all five values, phase 3 only one sum, and multiples of 5 leave
         // out w.
         switch (d.i % 5) {
         case 1:
         case 4: return y == u || z == u || d.y + d.z + d.u == 0 || d.y + d.z == d.u;
         case 2:
             return y == u || z == v || z == u || d.y + d.z + d.u + d.v + d.w == 0 ||
                    d.y + d.z + d.u + d.v == 0;
         case 3: return d.y + d.z + d.u == 0;
         default: return y == u || z == v || z == u || d.y + d.u + d.z + d.v == 0;
         }
     }},
};
// clang-format on

} // namespace

std::span<const RuleRow> FiveVariableRules() {
    // kRows has static storage, so the span stays valid for the whole run.
    return kRows;
}

} // namespace VariableRules
