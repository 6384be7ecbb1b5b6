// Acceptance rules of the QPER codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQPERRules[] = {
    {"QPER25 QPER26", 1, [](RuleDraw& d) { return AnyTwoEqual({d.z, d.u, d.v}); }},
    {"QPER3", 3, NotATriangle},
    {"QPER30", 3, [](RuleDraw& d) { return d.i % 3 == 0 && NotATriangle(d); }},
};
// clang-format on

std::span<const RuleRow> QPERRules() {
    return kQPERRules;
}

} // namespace VariableRules
