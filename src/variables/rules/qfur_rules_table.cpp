// Acceptance rules of the QFUR codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQFURRules[] = {
    {"QFUR3 QGEO48", 1, [](RuleDraw& d) {
         // 90 - u + t >= 90 is t >= u.
         return IsOdd(d.y) || d.y < 80 || 90 - d.u + d.t >= 90 || (d.y > 160 && d.t < 10);
     }},
    {"QFUR5 QGEO50", 1, [](RuleDraw& d) {
         if (IsOdd(d.y) || Same(d.K.RL1, d.K.RL2))
             return true;
         if (d.i == 5 || d.i == 10)
             return d.w == 1 || Quot(d.u + d.v - d.y, 2) <= 10;
         return false;
     }},
    {"QFUR1 QGEO46", 2, [](RuleDraw& d) { return d.i % 3 == 0 && Quot(d.r, d.s) > 3; }},
    {"QFUR4 QGEO49", 3, [](RuleDraw& d) {
         return d.i % 2 == 0 && (d.y * d.u < 30 || d.y * d.u > 60);
     }},
    {"QFUR6 QGEO51 QFUR7 QGEO52", 6, [](RuleDraw& d) {
         return OddHalf(d.z - d.v) || OddHalf(d.y - d.u) || LettersSame(d) ||
                (Quot(d.y - d.u, 2) + 90) / double(d.t) == (Quot(d.z - d.v, 2) + 90) / double(d.w) ||
                d.z == d.v || d.y == d.u;
     }},
};
// clang-format on

std::span<const RuleRow> QFURRules() {
    return kQFURRules;
}

} // namespace VariableRules
