// Acceptance rules of the QLIE codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQLIERules[] = {
    {"QLIE7 QFDE44", 4, [](RuleDraw& d) { return AbsI(d.u) == d.y * d.z; }},
    {"QLIE9 QFDE46", 5, [](RuleDraw& d) {
         if (d.y == d.z || d.u == d.v || d.y * d.v - d.u * d.z == 0)
             return true;
         // A zero denominator has no lowest common multiple: no question can be made.
         if (d.y == 0 || d.z == 0)
             return true;
         return double(Lcm(d.y, d.z) * (d.z - d.y)) / double(d.z * d.y) == 1;
     }},
    {"QLIE8 QFDE45", 6, [](RuleDraw& d) { return d.w * d.y - d.z * (d.v - d.w) == 0; }},
};
// clang-format on

std::span<const RuleRow> QLIERules() {
    return kQLIERules;
}

} // namespace VariableRules
