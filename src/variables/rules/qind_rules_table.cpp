// Acceptance rules of the QIND codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQINDRules[] = {
    {"QIND21 QROO26", 3, [](RuleDraw& d) { return d.y == 4 && IsMultiple(d.z, 10); }},
    {"QIND12", 3, [](RuleDraw& d) { return d.z * d.u <= d.y; }},
    {"QIND15", 3, LettersSame},
    {"QIND17", 3, [](RuleDraw& d) { return LettersSame(d) || d.y == d.z; }},
    {"QIND25", 3, [](RuleDraw& d) {
         // Equal values are refused for every item, before the power to be limited is chosen.
         if (d.y == d.z)
             return true;
         switch (d.i % 4) {
         case 1:
         // The limit itself is allowed: 10 squared is 100 and passes, while 3 to the power 5 is
         // 243 and fails.
         case 2: return Pow(d.y, d.z) > 100;
         // The multiplier counts towards the limit: y = 4, z = 3 gives 64, but u = 2 makes it 128,
         // which is refused.
         case 3: return double(d.u) * Pow(d.y, d.z) > 100;
         default: return Pow(d.y, d.u) > 100;
         }
     }},
    {"QIND28", 4, [](RuleDraw& d) { return !(Quot(d.y * d.z, 100) < 10) || d.u == d.v || d.y == d.z; }},
    {"QIND11", 4, [](RuleDraw& d) { return d.z == 2 && d.u == 2; }},
    {"QIND16 QIND20", 4, LettersSame},
    {"QIND22", 4, [](RuleDraw& d) { return (d.y == 2 && d.z == 2) || (d.u == 2 && d.v == 2); }},
    {"QIND34", 4, [](RuleDraw& d) {
         if (d.i <= 5)
             return LettersSame(d);
         // The equality refuses a power that matches the plain product, such as v = 2, u = 2 with
         // 4 and 4. It also refuses u = 1 for every v.
         return Pow(d.v, d.u) > 99 || Pow(d.v, d.u) == double(d.u * d.v);
     }},
    {"QIND40", 5, [](RuleDraw& d) { return d.u == d.v; }},
    {"QIND27", 6, [](RuleDraw& d) {
         // Odd items need z, u and w not to be all positive or all negative; a zero among them
         // satisfies this.
         if (d.i % 2 == 1)
             return (d.z > 0 && d.u > 0 && d.w > 0) || (d.z < 0 && d.u < 0 && d.w < 0) ||
                    d.v == 1 || LettersSame(d);
         // Even items test four signs instead, and neither sum may vanish: u = 2, w = 3, t = -6
         // gives 0 and is refused.
         return (d.u > 0 && d.v > 0 && d.w > 0 && d.t > 0) ||
                (d.u < 0 && d.v < 0 && d.w < 0 && d.t < 0) || d.w == 1 || d.t == 1 ||
                LettersSame(d) || d.y == d.z || d.u * d.w + d.t == 0 || d.v * d.w + d.t == 0;
     }},
    {"QIND5 QIND7 QREX1", 6, [](RuleDraw& d) {
         // A single 2 in a pair is fine; y = 2 with z = 3 passes.
         return LettersSame(d) || (d.y == 2 && d.z == 2) || (d.u == 2 && d.v == 2) ||
                (d.w == 2 && d.t == 2);
     }},
    {"QIND14", 7, [](RuleDraw& d) {
         // Both differences must be at least 1, and they share r: y = 3, z = 4, w = 2 passes with
         // r = 5 (12 - 10 = 2) but fails with r = 6.
         return LettersSame(d) || d.y * d.z - d.w * d.r < 1 || d.u * d.v - d.t * d.r < 1;
     }},
    {"QIND9 QREX2", 8, [](RuleDraw& d) { return LettersSame(d) || (d.y == 2 && d.z == 2); }},
    {"QIND10", 8, LettersSame},
    {"QIND18", 8, [](RuleDraw& d) {
         // The products pair up crosswise here, y with t and z with w, unlike in the next row.
         return LettersSame(d) || d.y * d.t - d.z * d.w < 1 || d.v * d.w - d.u * d.t < 1;
     }},
    {"QIND24", 8, [](RuleDraw& d) {
         return LettersSame(d) || d.y * d.z - d.w * d.t < 1 || d.u * d.v - d.r * d.s < 1;
     }},
};
// clang-format on

std::span<const RuleRow> QINDRules() {
    return kQINDRules;
}

} // namespace VariableRules
