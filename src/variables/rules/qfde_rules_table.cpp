// Acceptance rules of the QFDE codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQFDERules[] = {
    {"QFDE1 QFDE3", 2, [](RuleDraw& d) {
         return d.i % 5 == 0 && (IsMultiple(d.y, 10) || IsMultiple(d.z, 10) || d.y == d.z);
     }},
    {"QFDE4", 2, [](RuleDraw& d) { return d.i % 5 == 0 && IsMultiple(d.y, 10); }},
    {"QFDE12", 3, [](RuleDraw& d) { return d.u == d.z || d.u == 1 || d.z == 1; }},
    {"QFDE47 QTOF1 QFDE48 QTOF2 QFDE49 QTOF3 QFDE51 QTOF5 QFDE59 QTOF13", 3, ThreeLettersNotDistinct},
    {"QFDE50 QTOF4", 3, [](RuleDraw& d) {
         return ThreeLettersNotDistinct(d) || AnyIs({d.K.RL1, d.K.RL2, d.K.RL3}, QStringLiteral("x"));
     }},
    {"QFDE37", 4, [](RuleDraw& d) { return d.u * d.v == d.r; }},
    {"QFDE8 QFDE19", 4, [](RuleDraw& d) { return d.y + d.v == 0 || d.y * d.z + d.u == 0; }},
    {"QFDE13", 4, [](RuleDraw& d) {
         // The common-factor test comes last: v z = y has been ruled out, so its two
         // arguments are never both 0.
         return d.v == d.y || d.y == 1 || d.v == 1 || d.v * d.z == d.y || d.u == d.z ||
                d.u * d.v > 10 || Hcf(d.v * d.z, d.y) > 1;
     }},
    {"QFDE16", 4, [](RuleDraw& d) { return d.y == d.z || d.u == d.v || d.y == 1 || d.z == 1; }},
    {"QFDE52 QTOF6 QFDE53 QTOF7 QFDE54 QTOF8 QFDE55 QTOF9", 4, [](RuleDraw& d) {
         return AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3, d.K.RL4}) ||
                AnyIs({d.K.RL1, d.K.RL2, d.K.RL3, d.K.RL4}, QStringLiteral("m"));
     }},
    {"QFDE11", 5, [](RuleDraw& d) { return d.w * d.y - d.z * (d.v - d.w) == 0 || d.v == d.w; }},
    {"QFDE56 QTOF10", 5, [](RuleDraw& d) {
         const auto letters = {d.K.RL1, d.K.RL2, d.K.RL3, d.K.RL4, d.K.RL5};
         return AnyTwoSame(letters) || AnyIs(letters, QStringLiteral("m"));
     }},
};
// clang-format on

std::span<const RuleRow> QFDERules() {
    return kQFDERules;
}

} // namespace VariableRules
