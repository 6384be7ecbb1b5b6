// Acceptance rules of the QQFU codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQQFURules[] = {
    {"QQFU20", 2, [](RuleDraw& d) { return d.i >= 5 && !IsMultiple(d.y * d.z, 2); }},
    {"QQFU17", 3, [](RuleDraw& d) {
         if (d.i >= 10 && d.i <= 12)
             return CommonFactor(d.z, d.u);
         return d.i >= 16 && SizesEqual(d);
     }},
    {"QQFU3 QQFU7 QSUR15 QREX17 QREX20", 3, YEqualsZ},
    {"QQFU15", 3, SizesEqual},
    {"QQFU12", 3, [](RuleDraw& d) { return double((d.y + d.z) * d.u) <= Pow(d.u, 2); }},
    {"QQFU13", 3, [](RuleDraw& d) { return d.z == d.u || (d.y - d.z) * (d.y + d.u) == 0; }},
    {"QQFU19", 4, [](RuleDraw& d) {
         const long long b = d.z * d.u + d.y + d.v;
         return b == 0 || !(Pow(b, 2) - double(4 * d.u * d.y * d.z) > 0);
     }},
    {"QQFU4", 4, [](RuleDraw& d) { return d.z == d.v; }},
};
// clang-format on

std::span<const RuleRow> QQFURules() {
    return kQQFURules;
}

} // namespace VariableRules
