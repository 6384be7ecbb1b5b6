// Acceptance rules of the QPRO codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQPRORules[] = {
    {"QPRO14", 1, [](RuleDraw& d) { return d.z == d.u; }},
    {"QPRO3 QPRO4", 3, [](RuleDraw& d) { return d.z == 5 && d.u == 4; }},
    {"QPRO18", 4, [](RuleDraw& d) {
         switch (d.i % 14) {
         case 1:
         case 2: return d.y == d.z;
         case 4: case 5: case 8: case 9: case 12: case 13: case 0:
             return AnyTwoEqual({d.y, d.z, d.u});
         case 10:
         case 11: return AnyTwoEqual({d.y, d.z, d.u, d.v});
         default: return false;
         }
     }},
    {"QPRO1 QPRO2", 5, [](RuleDraw& d) {
         // t is what is left of 100 and stays so whether the draw is kept or not.
         d.t = 100 - d.z - d.u - d.v - d.w;
         d.K.t = int(d.t);
         return AnyTwoEqual({d.z, d.u, d.v, d.w, d.t});
     }},
};
// clang-format on

std::span<const RuleRow> QPRORules() {
    return kQPRORules;
}

} // namespace VariableRules
