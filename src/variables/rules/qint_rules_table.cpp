// Acceptance rules of the QINT codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQINTRules[] = {
    {"QINT3", 2, YUVWTDistinct},
    {"QINT1", 4, TooClose},
};
// clang-format on

std::span<const RuleRow> QINTRules() {
    return kQINTRules;
}

} // namespace VariableRules
