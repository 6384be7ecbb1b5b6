// Acceptance rules of the QARI codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQARIRules[] = {
    // Four different primes (or factors) to choose from.
    {"QARI5 QFAC43 QWHO24", 1, [](RuleDraw& d) { return AnyTwoEqual({d.z, d.u, d.v, d.w}); }},
    {"QARI19", 1, [](RuleDraw& d) { return d.y == 2 || d.y == 5; }},
    {"QARI7 QWHO27 QFAC14 QFAC15 QSUR16 QSUR17 QPRO16 QIND26 QINT5 QINT6 QINT7 QRAP29 "
     "QRAP30", 2, YEqualsZ},
    {"QARI18", 2, [](RuleDraw& d) {
         // Rounding z to the place that y names must change it.
         return (d.y == 1 && IsMultiple(d.z, 10)) ||
                (d.y == 2 && double(d.z) == fw::Round(Quot(d.z, 100)) * 100) ||
                (d.y == 3 && IsMultiple(d.z, 100)) || (d.y == 4 && IsMultiple(d.z, 1000));
     }},
    {"QARI8", 3, [](RuleDraw& d) { return d.i <= 10 && d.z * d.u > 50; }},
    {"QARI10", 3, [](RuleDraw& d) { return Hcf(d.y, d.z) > 1; }},
    // Mixed numbers: the numbers of the working stay at 100 or below.
    {"QARI13 QARI22", 6, [](RuleDraw& d) {
         if (BadDenominators(d))
             return true;
         const auto [A, B] = Improper(d);
         const int c1 = Hcf(A, d.w);
         const int c2 = Hcf(B, d.z);
         return Quot(A, c1) * double(B) / c2 > 100;
     }},
    {"QARI12 QARI21", 6, [](RuleDraw& d) {
         if (BadDenominators(d))
             return true;
         const auto [A, B] = Improper(d);
         const double L = Lcm(d.z, d.w);
         return (L * A) / d.z - (L * B) / d.w > 100 || (L / d.z) * A > 100;
     }},
    {"QARI11 QARI20", 6, [](RuleDraw& d) {
         if (BadDenominators(d))
             return true;
         const auto [A, B] = Improper(d);
         const double L = Lcm(d.z, d.w);
         return (L * A) / d.z + (L * B) / d.w > 100;
     }},
    {"QARI17 QARI23", 6, [](RuleDraw& d) {
         if (BadDenominators(d) || d.u == d.t || d.y == d.v)
             return true;
         const auto [A, B] = Improper(d);
         if (A == 0 && B == 0)
             return true;
         const int G = Hcf(A, B);
         const int H = Hcf(d.w, d.z);
         return Quot(A, G) * double(d.w) / H > 100 || Quot(d.z, H) * double(B) / G > 100;
     }},
};
// clang-format on

std::span<const RuleRow> QARIRules() {
    return kQARIRules;
}

} // namespace VariableRules
