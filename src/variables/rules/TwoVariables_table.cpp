// Acceptance rules of the question codes identified by two drawn values.
#include "RuleTable.h"
#include "fw_numbers.h"

namespace VariableRules {
namespace {

// As in all these rules, a true result turns the draw down. The sign counts here: 5 and -5 pass,
// although SizesEqual would refuse them.
bool YEqualsZ(RuleDraw& d) {
    return d.y == d.z;
}
// Looks at the first two letters only; rules that use a third letter have to test it themselves.
bool LettersSame(RuleDraw& d) {
    return Same(d.K.RL1, d.K.RL2);
}
// Signs are ignored, so 4 and -4 are refused as well as 4 and 4.
bool SizesEqual(RuleDraw& d) {
    return AbsI(d.y) == AbsI(d.z);
}
// One bracket: a term whose size equals the number outside would cancel.
bool SizeOfZIsY(RuleDraw& d) {
    // Only z loses its sign: y = 3 with z = -3 is refused, while y = -3 with z = 3 is not.
    return AbsI(d.z) == d.y;
}
// Returns true when two of the five values are equal, so a row naming this rule gets five
// different ones. The value z takes no part.
bool FiveDistinct(RuleDraw& d) {
    return AnyTwoEqual({d.y, d.u, d.v, d.w, d.t});
}
// The fraction z of 100 is whole only when z divides 100.
bool ZDoesNotDivide100(RuleDraw& d) {
    // z = 20 gives 20 and is kept; z = 30 gives 10 and is refused.
    return Hcf(d.z, 100) != d.z;
}

// clang-format off
const RuleRow kRows[] = {
    {"QSLG15 QSLG21", FiveDistinct},
    {"QVOL20", [](RuleDraw& d) { return d.i % 5 == 2 && d.y * d.z == 1000; }},
    {"QRAP22 QRAP23", [](RuleDraw& d) { return d.u == 1; }},
    {"QPAI33", [](RuleDraw& d) {
         // Items alternate between a fraction of 100 and one that is not.
         if (d.i <= 5 || (d.i >= 11 && d.i % 2 == 1))
             return Hcf(d.z, 100) != d.z;
         // Reached by items 6 to 10 and even items from 12, where divisors of 100 are refused: z =
         // 25 fails, z = 30 passes.
         return Hcf(d.z, 100) == d.z;
     }},
    {"QPOL4 QGEO41", [](RuleDraw& d) { return d.y == 1; }},
    {"QGEO33 QGEO34 QGEO35", [](RuleDraw& d) { return d.y > 12; }},
    {"QTDL37", [](RuleDraw& d) { return d.i % 3 == 0 && d.v <= d.u; }},
    {"QFAC37 QWHO19", [](RuleDraw& d) { return d.y == d.z || 3 * (long long)Lcm(d.y, d.z) > 144; }},
    {"QFAC42 QWHO23 QTDL54", [](RuleDraw& d) { return d.y > 144 || d.z > 144 || d.y == d.z; }},
    {"QFAC44 QWHO25", [](RuleDraw& d) { return d.i <= 10 && d.y > 100; }},
    {"QFDE1 QFDE3", [](RuleDraw& d) {
         // Only every fifth item is restricted; all others pass whatever y and z are.
         return d.i % 5 == 0 && (IsMultiple(d.y, 10) || IsMultiple(d.z, 10) || d.y == d.z);
     }},
    {"QFDE4", [](RuleDraw& d) { return d.i % 5 == 0 && IsMultiple(d.y, 10); }},
    {"QTDL1 QTDL44 QTDL45", SizeOfZIsY},
    {"QWHO7 QROO16 QFAC38 QWHO20 QFAC41 QWHO22 QFDE24 QFDE25 QFDE26 QFDE27 QFDE28 QFDE29 "
     "QPER20 QPER21 QTDL53", YEqualsZ},
    {"QTDL36", LettersSame},
    {"QPAI6 QPAI29", ZDoesNotDivide100},
    {"QPAI30", [](RuleDraw& d) { return Hcf(d.z, 100) > 1; }},
    {"QPAI25", [](RuleDraw& d) { return Hcf(d.y, 100) == 1; }},
    {"QPAI3", [](RuleDraw& d) {
         // The sign of z selects the test. With z = 1, y = 37 is refused for sharing no factor
         // with 100; with z = -1, y = 200 is refused but y = 150 passes. Any other z passes.
         return (d.z == 1 && Hcf(d.y, 100) == 1) || (d.z == -1 && IsMultiple(d.y, 100));
     }},
    {"QWHO13", [](RuleDraw& d) { return d.y * d.z < 100 || d.y * d.z > 999; }},
    {"QRAP18", [](RuleDraw& d) { return d.y == d.z || d.u == d.v || Hcf(d.y, d.z) > 1; }},

    // Codes outside the Year 7 contents.
    {"QRAP26", [](RuleDraw& d) { return d.z < d.y || Hcf(d.y, d.z) > 1; }},
    {"QTDL52", [](RuleDraw& d) {
         // These two values are refused for every item, so the test stands before the one on the
         // item number.
         if (d.y == 4 || d.y == 9)
             return true;
         // True for items 5 to 8 and then for 14, 17, 20 and so on. Other items are free to repeat
         // a letter or to have y = 12.
         const bool lettersTier = (d.i >= 5 && d.i <= 8) || (d.i >= 13 && d.i % 3 == 2);
         return lettersTier && (LettersSame(d) || d.y == 12);
     }},
    {"QINT3", FiveDistinct},
    {"QTRI26", [](RuleDraw& d) { return d.y == d.z || d.v < 33 || d.v > 57; }},
    {"QVOL8 QPER61", [](RuleDraw& d) { return Quot(d.r, d.s) > 2.5 || d.t > 20; }},
    {"QQFU20", [](RuleDraw& d) { return d.i >= 5 && !IsMultiple(d.y * d.z, 2); }},
    {"QFAC25", [](RuleDraw& d) {
         // Items 1-3, 4-6 and 7-9, then cycling by i mod 3 from item 10.
         const int tier = d.i <= 9 ? (d.i - 1) / 3 + 1 : (d.i % 3 == 1 ? 1 : d.i % 3 == 2 ? 2 : 3);
         // Items 1 to 3, then 10, 13, 16 and so on, are accepted before letters or sizes are
         // compared.
         if (tier == 1)
             return false;
         if (LettersSame(d) || SizesEqual(d))
             return true;
         // Tier 3 has already passed its tests here; tier 2 must also have no common factor. y = 4
         // and z = -6 share 2, so they fail in tier 2 but pass in tier 3.
         return tier == 2 && Hcf(AbsI(d.y), AbsI(d.z)) > 1;
     }},
    {"QFAC33", [](RuleDraw& d) { return d.i >= 5 && double(d.y) * Pow(d.z, 2) > 125; }},
    {"QFUR1 QGEO46", [](RuleDraw& d) { return d.i % 3 == 0 && Quot(d.r, d.s) > 3; }},
    {"QPAR15", [](RuleDraw& d) { return SizesEqual(d) || IsOdd(d.y + d.z); }},
    {"QFAC10", [](RuleDraw& d) {
         // The size test is not covered by the factor test: y = 1 and z = -1 have a highest common
         // factor of 1 and would otherwise pass.
         return LettersSame(d) || SizesEqual(d) || Hcf(AbsI(d.y), AbsI(d.z)) > 1;
     }},
    {"QFAC11 QREX4 QTDL18", [](RuleDraw& d) { return LettersSame(d) || SizesEqual(d); }},
    {"QTDL2 QTDL3 QTDL8 QTDL9 QREX8 QREX10 QREX11", SizeOfZIsY},
    {"QTDL6 QTDL7", [](RuleDraw& d) { return d.y == 2 && d.z == 2; }},
    {"QARI7 QWHO27 QFAC14 QFAC15 QSUR16 QSUR17 QPRO16 QIND26 QINT5 QINT6 QINT7 QRAP29 "
     "QRAP30", YEqualsZ},
    {"QARI18", [](RuleDraw& d) {
         // Rounding z to the place that y names must change it.
         return (d.y == 1 && IsMultiple(d.z, 10)) ||
                (d.y == 2 && double(d.z) == fw::Round(Quot(d.z, 100)) * 100) ||
                (d.y == 3 && IsMultiple(d.z, 100)) || (d.y == 4 && IsMultiple(d.z, 1000));
     }},
    {"QFAC16 QQFU8 QQFU14 QQFU16 QREX23 QTDL20 QSIM11", SizesEqual},
    {"QTDL12 QTDL14 QFDE57 QTOF11 QFDE58 QTOF12", LettersSame},
};
// clang-format on

} // namespace

// The span refers to the static table without copying it, so it stays valid after the call.
std::span<const RuleRow> TwoVariableRules() {
    return kRows;
}

} // namespace VariableRules
