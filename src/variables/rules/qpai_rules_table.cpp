// Acceptance rules of the QPAI codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQPAIRules[] = {
    // The percentage must cancel against 100.
    {"QPAI1 QPAI23", 1, [](RuleDraw& d) { return Hcf(d.y, 100) == 1; }},
    {"QPAI33", 2, [](RuleDraw& d) {
         // Items alternate between a fraction of 100 and one that is not.
         if (d.i <= 5 || (d.i >= 11 && d.i % 2 == 1))
             return Hcf(d.z, 100) != d.z;
         return Hcf(d.z, 100) == d.z;
     }},
    {"QPAI6 QPAI29", 2, ZDoesNotDivide100},
    {"QPAI30", 2, [](RuleDraw& d) { return Hcf(d.z, 100) > 1; }},
    {"QPAI25", 2, [](RuleDraw& d) { return Hcf(d.y, 100) == 1; }},
    {"QPAI3", 2, [](RuleDraw& d) {
         return (d.z == 1 && Hcf(d.y, 100) == 1) || (d.z == -1 && IsMultiple(d.y, 100));
     }},
    {"QPAI31", 3, [](RuleDraw& d) { return Hcf(d.z, 100) != d.z; }},
    // The percentage u y/z, that is (u z + y) / (100 z), must be one that simplifies.
    {"QPAI2 QPAI4 QPAI24 QPAI26", 3, [](RuleDraw& d) { return Hcf(d.u * d.z + d.y, 100 * d.z) == 1; }},
};
// clang-format on

std::span<const RuleRow> QPAIRules() {
    return kQPAIRules;
}

} // namespace VariableRules
