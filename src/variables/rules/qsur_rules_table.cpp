// Acceptance rules of the QSUR codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQSURRules[] = {
    {"QSUR1", 1, [](RuleDraw& d) {
         // s holds y squared from here on, whether the draw is kept or not.
         d.s = fw::ToInteger(Pow(d.y, 2));
         d.K.s = int(d.s);
         return AnyTwoEqual({d.s, d.z, d.u, d.v, d.w});
     }},
    {"QSUR2 QSUR3", 1, [](RuleDraw& d) { return d.r == d.z || AnyTwoEqual({d.u, d.v, d.w, d.t}); }},
    {"QSUR18 QFAC1 QWHO26 QTDL55 QSTA17", 3, [](RuleDraw& d) { return AnyTwoEqual({d.y, d.z, d.u}); }},
    {"QSUR7", 3, [](RuleDraw& d) { return AbsI(d.y + d.z) <= 2; }},
    {"QSUR4", 3, [](RuleDraw& d) { return d.u == d.z; }},
    {"QSUR10", 4, [](RuleDraw& d) {
         // Only positions 1 to 16 name a radicand; no other u can match one.
         return d.v == 1 && d.u >= 1 && d.u <= 16 && d.y == UF::Radicand(int(d.u));
     }},
    {"QSUR22", 4, [](RuleDraw& d) { return (d.u < 2 && d.v < 2) || (d.u == 2 && d.v == 2); }},
    {"QSUR21", 4, [](RuleDraw& d) { return d.y == d.z || d.y == d.u || d.z == d.v; }},
    {"QSUR19 QSUR20", 4, [](RuleDraw& d) {
         return AnyTwoEqual({d.y, d.z, d.u}) || d.w == d.t || (d.y == d.w && d.z == d.t) ||
                (d.y == d.t && d.z == d.w);
     }},
    {"QSUR13", 4, [](RuleDraw& d) { return d.y == d.z || d.y == d.u; }},
    {"QSUR8", 4, [](RuleDraw& d) { return !(AbsI(d.z * d.v + d.y) > 2); }},
    {"QSUR14 QREX6", 4, YEqualsZ},
    {"QSUR11", 6, [](RuleDraw& d) {
         return d.y == d.z || Pow(d.u, 2) * double(d.y) > 100 || Pow(d.v, 2) * double(d.z) > 100;
     }},
};
// clang-format on

std::span<const RuleRow> QSURRules() {
    return kQSURRules;
}

} // namespace VariableRules
