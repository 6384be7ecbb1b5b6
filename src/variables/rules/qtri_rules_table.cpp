// Acceptance rules of the QTRI codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQTRIRules[] = {
    {"QTRI26", 2, [](RuleDraw& d) { return d.y == d.z || d.v < 33 || d.v > 57; }},
    {"QTRI25", 3, [](RuleDraw& d) { return d.i % 2 == 0 && d.y == d.u; }},
    {"QTRI21 QTRI23", 5, [](RuleDraw& d) { return d.y == d.u; }},
    {"QTRI22", 5, [](RuleDraw& d) { return (d.t == 1 || d.t == 3 || d.t == 0) && d.u - d.y < 20; }},
};
// clang-format on

std::span<const RuleRow> QTRIRules() {
    return kQTRIRules;
}

} // namespace VariableRules
