// Acceptance rules of the QREX codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQREXRules[] = {
    {"QREX5", 3, LettersSame},
    {"QREX16 QREX19", 4, [](RuleDraw& d) { return d.y == d.z || d.u == d.v; }},
    {"QREX13 QREX15", 4, YEqualsZ},
    {"QREX7", 4, [](RuleDraw& d) {
         return LettersSame(d) || d.y == d.z || d.u == d.v || d.y == d.w || d.z == d.t || d.w == d.t;
     }},
    {"QREX12", 5, [](RuleDraw& d) {
         return d.y == d.z || d.u == d.v || d.z == d.v || d.y * d.v + d.w * d.u * d.z == 0;
     }},
    {"QREX18 QREX21 QINT4", 5, FiveDistinct},
    {"QREX9", 6, [](RuleDraw& d) { return LettersSame(d) || d.y == d.z || d.u == d.v || d.w == d.t; }},
    {"QREX14", 7, [](RuleDraw& d) {
         return d.u == 1 || d.u == d.t || d.t == 1 || d.y * d.t + d.r * d.v * d.u == 0 ||
                d.t * d.z + d.r * d.w * d.u == 0;
     }},
    {"QREX22", 8, [](RuleDraw& d) { return LettersSame(d) || d.y == d.z || d.u == d.v || d.w == d.t; }},
};
// clang-format on

std::span<const RuleRow> QREXRules() {
    return kQREXRules;
}

} // namespace VariableRules
