// Acceptance rules of the QROO codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQROORules[] = {
    // Square roots of two-digit squares; 64 is also a cube and asked elsewhere.
    {"QROO23 QIND32", 1, [](RuleDraw& d) { return d.y > 99 || d.y == 64; }},
    {"QROO24 QIND33", 1, [](RuleDraw& d) { return d.y > 99; }},
    {"QROO20", 4, [](RuleDraw& d) { return d.y == d.z || Pow(d.y, d.u) == Pow(d.z, d.v); }},
    {"QROO21 QROO22", 5, [](RuleDraw& d) {
         return FiveDistinct(d) || d.y > 999 || d.z > 999 || d.u > 999 || d.v > 999 || d.w > 999;
     }},
};
// clang-format on

std::span<const RuleRow> QROORules() {
    return kQROORules;
}

} // namespace VariableRules
