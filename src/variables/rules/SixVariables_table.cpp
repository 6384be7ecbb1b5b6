// Acceptance rules of the question codes identified by six drawn values.
#include "RuleTable.h"
#include "fw_numbers.h"

#include <cmath>

namespace VariableRules {
namespace {

bool LettersSame(RuleDraw& d) {
    return Same(d.K.RL1, d.K.RL2);
}
// n is odd, tested as |n / 2| differing from Floor(|n / 2|).
bool OddHalf(long long n) {
    const double half = fw::Abs(Quot(n, 2));
    return half != std::floor(half);
}

// The two mixed numbers u y/z and t v/w as improper fractions A/z and B/w.
struct MixedPair {
    long long A, B;
};
MixedPair Improper(const RuleDraw& d) {
    return {d.u * d.z + d.y, d.t * d.w + d.v};
}

// A whole denominator of 0 or 1 makes no fraction to work with.
bool BadDenominators(const RuleDraw& d) {
    return d.z == 1 || d.w == 1 || d.z == 0 || d.w == 0;
}

// The digits of a number are stored for its question generator in
// StatsArray(1 .. count, 1, iLoop); false when the array does not reach those cells.
bool DigitCellsExist(const AlgebraCompKestal::Properties& K, int count) {
    return K.StatsArray.Ubound(1) >= count && K.StatsArray.Ubound(2) >= 1 && K.iLoop >= 0 &&
           K.StatsArray.Ubound(3) >= K.iLoop;
}

// "QDEC1": the asked digit (position t of y z u v w) must not be 0 and must stand in no
// other position, so that naming its place has one answer.
bool AskedDecimalDigitAmbiguous(RuleDraw& d) {
    auto& K = d.K;
    if (!DigitCellsExist(K, 5)) return true;
    const int digits[] = {K.y, K.z, K.u, K.v, K.w};
    for (int k = 1; k <= 5; ++k)
        K.StatsArray(k, 1, K.iLoop) = digits[k - 1];
    // A position outside the five digits asks about no digit at all.
    if (d.t < 1 || d.t > 5) return true;
    const int asked = int(d.t);
    K.AP2 = fw::CStr(K.StatsArray(asked, 1, K.iLoop));
    bool reject = K.StatsArray(asked, 1, K.iLoop) == 0;
    // s is the loop counter: 6 after a full pass, else the first equal position.
    for (K.s = 1; K.s <= 5; ++K.s) {
        if (K.s != asked && Same(K.AP2, fw::CStr(K.StatsArray(K.s, 1, K.iLoop)))) {
            reject = true;
            break;
        }
    }
    return reject;
}

// clang-format off
const RuleRow kRows[] = {
    {"QWHO17", [](RuleDraw& d) { return d.y + d.v * d.z < 0; }},
    {"QDEC4", [](RuleDraw& d) { return d.u + d.v + d.w + d.t == 0; }},
    // Mixed numbers: the numbers of the working stay at 100 or below.
    {"QARI13 QARI22", [](RuleDraw& d) {
         if (BadDenominators(d))
             return true;
         const auto [A, B] = Improper(d);
         const int c1 = Hcf(A, d.w);
         const int c2 = Hcf(B, d.z);
         return Quot(A, c1) * double(B) / c2 > 100;
     }},
    {"QARI12 QARI21", [](RuleDraw& d) {
         if (BadDenominators(d))
             return true;
         const auto [A, B] = Improper(d);
         const double L = Lcm(d.z, d.w);
         return (L * A) / d.z - (L * B) / d.w > 100 || (L / d.z) * A > 100;
     }},
    {"QARI11 QARI20", [](RuleDraw& d) {
         if (BadDenominators(d))
             return true;
         const auto [A, B] = Improper(d);
         const double L = Lcm(d.z, d.w);
         return (L * A) / d.z + (L * B) / d.w > 100;
     }},
    {"QARI17 QARI23", [](RuleDraw& d) {
         if (BadDenominators(d) || d.u == d.t || d.y == d.v)
             return true;
         const auto [A, B] = Improper(d);
         if (A == 0 && B == 0)
             return true;
         const int G = Hcf(A, B);
         const int H = Hcf(d.w, d.z);
         return Quot(A, G) * double(d.w) / H > 100 || Quot(d.z, H) * double(B) / G > 100;
     }},
    {"QDEC1", AskedDecimalDigitAmbiguous},

    // Codes outside the Year 7 contents.
    {"QPOL18", [](RuleDraw& d) {
         return Quot(2 * d.u + d.w, 2) == 5 || Quot(2 * d.v + d.t, 2) == 5;
     }},
    {"QPOL14", [](RuleDraw& d) {
         if (d.i % 2 == 1)
             return d.w < 90 || d.w > 130;
         return d.t < 110 || d.t > 130;
     }},
    {"QIND27", [](RuleDraw& d) {
         if (d.i % 2 == 1)
             return (d.z > 0 && d.u > 0 && d.w > 0) || (d.z < 0 && d.u < 0 && d.w < 0) ||
                    d.v == 1 || LettersSame(d);
         return (d.u > 0 && d.v > 0 && d.w > 0 && d.t > 0) ||
                (d.u < 0 && d.v < 0 && d.w < 0 && d.t < 0) || d.w == 1 || d.t == 1 ||
                LettersSame(d) || d.y == d.z || d.u * d.w + d.t == 0 || d.v * d.w + d.t == 0;
     }},
    {"QFUR6 QGEO51 QFUR7 QGEO52", [](RuleDraw& d) {
         return OddHalf(d.z - d.v) || OddHalf(d.y - d.u) || LettersSame(d) ||
                (Quot(d.y - d.u, 2) + 90) / double(d.t) == (Quot(d.z - d.v, 2) + 90) / double(d.w) ||
                d.z == d.v || d.y == d.u;
     }},
    {"QREX9", [](RuleDraw& d) { return LettersSame(d) || d.y == d.z || d.u == d.v || d.w == d.t; }},
    {"QSUR11", [](RuleDraw& d) {
         return d.y == d.z || Pow(d.u, 2) * double(d.y) > 100 || Pow(d.v, 2) * double(d.z) > 100;
     }},
    {"QSIM7", [](RuleDraw& d) {
         if (d.w == d.t)
             return true;
         // One of u and v a multiple of the other; 0 has no lowest common multiple.
         if (d.u == 0 || d.v == 0)
             return true;
         const int lcm = Lcm(d.u, d.v);
         return Quot(lcm, d.u) == 1 || Quot(lcm, d.v) == 1;
     }},
    {"QIND5 QIND7 QREX1", [](RuleDraw& d) {
         return LettersSame(d) || (d.y == 2 && d.z == 2) || (d.u == 2 && d.v == 2) ||
                (d.w == 2 && d.t == 2);
     }},
    {"QLIE8 QFDE45", [](RuleDraw& d) { return d.w * d.y - d.z * (d.v - d.w) == 0; }},
};
// clang-format on

} // namespace

std::span<const RuleRow> SixVariableRules() {
    return kRows;
}

} // namespace VariableRules
