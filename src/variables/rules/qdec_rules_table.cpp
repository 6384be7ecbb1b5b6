// Acceptance rules of the QDEC codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQDECRules[] = {
    {"QDEC2 QDEC3", 5, [](RuleDraw& d) {
         const int phase = d.i % 5;
         const bool tested = (d.i >= 10 && d.i <= 15) || (d.i > 15 && (phase == 4 || phase == 0));
         return tested && (d.z + d.u == 0 || d.v + d.w == 0);
     }},
    {"QDEC6 QPER18 QPER19", 5, FiveDistinct},
    {"QDEC4", 6, [](RuleDraw& d) { return d.u + d.v + d.w + d.t == 0; }},
    {"QDEC1", 6, AskedDecimalDigitAmbiguous},
};
// clang-format on

std::span<const RuleRow> QDECRules() {
    return kQDECRules;
}

} // namespace VariableRules
