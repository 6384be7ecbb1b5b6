// Acceptance rules of the QPTH codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQPTHRules[] = {
    {"QPTH1 QPTH4 QPER7 QPTH5 QPTH6 QPER6 QPTH9 QPER9 QPER12", 3, RatioAbove3},
    {"QPTH8", 3, [](RuleDraw& d) { return Quot(d.z, d.y) > 2.5; }},
    {"QPTH2 QPTH7 QPER8", 4, RatioAbove3},
};
// clang-format on

std::span<const RuleRow> QPTHRules() {
    return kQPTHRules;
}

} // namespace VariableRules
