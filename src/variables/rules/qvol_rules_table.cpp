// Acceptance rules of the QVOL codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQVOLRules[] = {
    {"QVOL16", 1, [](RuleDraw& d) { return AnyTwoEqual({d.y, d.u, d.v, d.w}); }},
    {"QVOL22", 1, [](RuleDraw& d) { return AnyTwoEqual({d.y, d.u, d.v, d.w}); }},
    {"QVOL20", 2, [](RuleDraw& d) { return d.i % 5 == 2 && d.y * d.z == 1000; }},
    {"QVOL8 QPER61", 2, [](RuleDraw& d) { return Quot(d.r, d.s) > 2.5 || d.t > 20; }},
    {"QVOL14 QPER67", 5, [](RuleDraw& d) {
         // The cuboid must hold at least the cylinder (pi taken as 3.142).
         return double(d.u * d.v * d.w) < (Pow(d.y, 2) * 3.142) * double(d.z);
     }},
};
// clang-format on

std::span<const RuleRow> QVOLRules() {
    return kQVOLRules;
}

} // namespace VariableRules
