// Acceptance rules of the QSAR codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQSARRules[] = {
    {"QSAR8 QPER58", 1, [](RuleDraw& d) {
         if (Quot(d.r, d.s) > 2.5)
             return true;
         return d.i <= 5 && SideBelongsToAnotherItem(d.t, d.i);
     }},
};
// clang-format on

std::span<const RuleRow> QSARRules() {
    return kQSARRules;
}

} // namespace VariableRules
