// Acceptance rules of the QPOL codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQPOLRules[] = {
    {"QPOL15", 1, [](RuleDraw& d) { return d.y == 7 || d.y == 11; }},
    {"QPOL4 QGEO41", 2, [](RuleDraw& d) { return d.y == 1; }},
    {"QPOL8 QGEO43", 3, LettersSame},
    {"QPOL16", 3, [](RuleDraw& d) {
         return d.y == d.u || (d.y == 0 && d.z == 0) || (d.z == 0 && d.u == 0);
     }},
    {"QPOL17", 3, [](RuleDraw& d) {
         return AbsI(d.y) == AbsI(d.v) || AbsI(d.z) == AbsI(d.w) || d.u == 0;
     }},
    {"QPOL19", 4, [](RuleDraw& d) {
         return d.v == d.z || d.v == d.u || d.v == d.w || d.v == d.t || d.v == d.r || d.v == d.s ||
                AnyTwoEqual({d.w, d.t, d.r, d.s});
     }},
    {"QPOL18", 6, [](RuleDraw& d) {
         return Quot(2 * d.u + d.w, 2) == 5 || Quot(2 * d.v + d.t, 2) == 5;
     }},
    {"QPOL14", 6, [](RuleDraw& d) {
         if (d.i % 2 == 1)
             return d.w < 90 || d.w > 130;
         return d.t < 110 || d.t > 130;
     }},
};
// clang-format on

std::span<const RuleRow> QPOLRules() {
    return kQPOLRules;
}

} // namespace VariableRules
