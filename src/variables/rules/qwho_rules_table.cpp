// Acceptance rules of the QWHO codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQWHORules[] = {
    {"QWHO7 QROO16 QFAC38 QWHO20 QFAC41 QWHO22 QFDE24 QFDE25 QFDE26 QFDE27 QFDE28 QFDE29 "
     "QPER20 QPER21 QTDL53", 2, YEqualsZ},
    {"QWHO13", 2, [](RuleDraw& d) { return d.y * d.z < 100 || d.y * d.z > 999; }},
    {"QWHO15", 3, [](RuleDraw& d) {
         if (d.i <= 3 || (d.i > 6 && d.i % 2 == 1))
             return d.y * d.z > 100;
         return (d.z + d.u) * d.y > 100;
     }},
    {"QWHO4", 4, [](RuleDraw& d) {
         const int phase = d.i % 5;
         if (d.i <= 15 || (d.i > 20 && phase >= 1 && phase <= 3))
             return d.y == d.z;
         if (d.i <= 18 || (d.i > 20 && phase == 4))
             return AnyTwoEqual({d.y, d.u, d.v});
         return d.z == d.u;
     }},
    {"QWHO16", 5, [](RuleDraw& d) {
         switch (d.i % 5) {
         case 1: return d.y * d.v + d.u < 0;
         case 2: return d.y == d.u || d.z == d.v;
         case 3: return d.z == d.u || d.v == d.u;
         case 4: return d.y == d.v || d.z == d.v;
         default: return d.y + d.v * d.w < 0;
         }
     }},
    {"QWHO17", 6, [](RuleDraw& d) { return d.y + d.v * d.z < 0; }},
    {"QWHO2", 8, AskedPlaceDigitAmbiguous},
};
// clang-format on

std::span<const RuleRow> QWHORules() {
    return kQWHORules;
}

} // namespace VariableRules
