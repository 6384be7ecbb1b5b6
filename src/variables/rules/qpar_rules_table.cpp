// Acceptance rules of the QPAR codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQPARRules[] = {
    {"QPAR15", 2, [](RuleDraw& d) { return SizesEqual(d) || IsOdd(d.y + d.z); }},
    {"QPAR11 QPAR14 QPAR18 QPAR19", 3, [](RuleDraw& d) {
         const long long larger = std::max(-d.z, -d.u);
         const long long smaller = std::min(-d.z, -d.u);
         return d.z + d.u == 0 || d.z == d.u || IsOdd(d.z + d.u) || larger - smaller == 2;
     }},
    {"QPAR16", 4, [](RuleDraw& d) {
         const long long nearer = std::min(-d.y, -d.z);
         const long long further = std::max(-d.y, -d.z);
         return AbsI(d.y) == AbsI(d.z) || IsOdd(d.y + d.z) || IsOdd(d.y + d.z + d.u) ||
                d.y + d.z + d.u == 0 || d.y * d.z + d.v == 0 ||
                -d.w * (d.v + d.u * nearer) == d.w * (d.v + d.u * further);
     }},
    {"QPAR17", 4, [](RuleDraw& d) {
         if (d.i % 2 == 0)
             return false;
         const double b = Quot(3 * d.v - d.y - d.z - d.u, 2);
         const double c = Pow(d.v, 2) / 2;
         if (!(b * b - 4 * c > 0))
             return true;
         if (RatioAbove3(d))
             return true;
         // Both roots of x^2 + b x + c = 0 must be whole, worked in single precision.
         const float lower = UF::QuadFormula(1.0f, float(b), float(c), true);
         const float upper = UF::QuadFormula(1.0f, float(b), float(c), false);
         return std::floor(lower) != lower || std::floor(upper) != upper;
     }},
};
// clang-format on

std::span<const RuleRow> QPARRules() {
    return kQPARRules;
}

} // namespace VariableRules
