// Acceptance rules of the QAOP codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQAOPRules[] = {
    {"QAOP11 QPER32 QSAR6 QPER56", 1, [](RuleDraw& d) { return Quot(d.r, d.s) > 2.5; }},
    {"QAOP15", 3, [](RuleDraw& d) { return (d.i % 5 == 2 || d.i % 5 == 3) && d.z == d.u; }},
    {"QAOP27 QPER42", 4, [](RuleDraw& d) { return d.s == 2 && (RatioAbove3(d) || d.y == d.v); }},
};
// clang-format on

std::span<const RuleRow> QAOPRules() {
    return kQAOPRules;
}

} // namespace VariableRules
