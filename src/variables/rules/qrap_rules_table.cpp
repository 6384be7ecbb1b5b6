// Acceptance rules of the QRAP codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQRAPRules[] = {
    {"QRAP22 QRAP23", 2, [](RuleDraw& d) { return d.u == 1; }},
    {"QRAP18", 2, [](RuleDraw& d) { return d.y == d.z || d.u == d.v || Hcf(d.y, d.z) > 1; }},
    {"QRAP26", 2, [](RuleDraw& d) { return d.z < d.y || Hcf(d.y, d.z) > 1; }},
    {"QRAP20", 3, [](RuleDraw& d) { return d.u > 12; }},
    {"QRAP28", 3, UIsOne},
    {"QRAP24", 3, [](RuleDraw& d) { return CommonFactor(d.y, d.z); }},
    {"QRAP25", 3, [](RuleDraw& d) { return d.y == d.z || CommonFactor(d.y, d.z); }},
    {"QRAP27", 3, [](RuleDraw& d) {
         return d.y + d.z > 12 || (d.i <= 5 && d.z < d.y) || CommonFactor(d.y, d.z);
     }},
    {"QRAP14", 3, YEqualsZ},
    {"QRAP11 QRAP12", 3, [](RuleDraw& d) { return d.z == d.u; }},
    {"QRAP15", 4, [](RuleDraw& d) { return d.i % 3 == 1 ? d.z == d.v : d.z == d.u; }},
    {"QRAP16", 4, FourDistinctWithoutOne},
    {"QRAP17", 4, [](RuleDraw& d) {
         switch (d.i % 5) {
         case 1: return FourDistinctWithoutOne(d);
         case 2: return AbsI(d.y - d.z) < 5;
         case 3: return d.y == d.z;
         case 4: return AbsI(d.u - d.z) < 5;
         default: return double(d.y) * Pow(d.z, 2) > 144 || d.y == d.u;
         }
     }},
};
// clang-format on

std::span<const RuleRow> QRAPRules() {
    return kQRAPRules;
}

} // namespace VariableRules
