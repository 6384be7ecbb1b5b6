// Acceptance rules of the QSIM codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQSIMRules[] = {
    {"QSIM12", 4, [](RuleDraw& d) { return d.y * d.v + d.u == 0; }},
    {"QSIM4", 5, [](RuleDraw& d) { return d.v == d.w; }},
    {"QSIM13", 5, [](RuleDraw& d) { return AbsI(d.v * d.y) == AbsI(d.w * d.z); }},
    {"QSIM7", 6, [](RuleDraw& d) {
         if (d.w == d.t)
             return true;
         // One of u and v a multiple of the other; 0 has no lowest common multiple.
         if (d.u == 0 || d.v == 0)
             return true;
         const int lcm = Lcm(d.u, d.v);
         return Quot(lcm, d.u) == 1 || Quot(lcm, d.v) == 1;
     }},
};
// clang-format on

std::span<const RuleRow> QSIMRules() {
    return kQSIMRules;
}

} // namespace VariableRules
