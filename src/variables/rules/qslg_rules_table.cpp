// Acceptance rules of the QSLG codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQSLGRules[] = {
    {"QSLG15 QSLG21", 2, YUVWTDistinct},
    {"QSLG17", 3, [](RuleDraw& d) {
         // Points on a line: the point read off must not be one of the plotted ones.
         if (d.u == 1 && ((d.y <= d.v && d.v <= d.y + 4) || d.w == d.z || d.t == d.z ||
                          d.r == d.z || d.s == d.z))
             return true;
         if (d.u == -1 && ((d.z <= d.v && d.v <= d.z + 4) || d.w == d.y || d.t == d.y ||
                           d.r == d.y || d.s == d.y))
             return true;
         return AnyTwoEqual({d.w, d.t, d.r, d.s});
     }},
    {"QSLG14", 4, TooClose},
    {"QSLG11", 4, [](RuleDraw& d) { return AbsI(d.y) == AbsI(d.z); }},
    {"QSLG4", 4, [](RuleDraw& d) {
         const auto isAxisLetter = [](const QString& letter) {
             return AnyIs({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("m")}, letter);
         };
         return LettersSame(d) || isAxisLetter(d.K.RL1) || isAxisLetter(d.K.RL2);
     }},
};
// clang-format on

std::span<const RuleRow> QSLGRules() {
    return kQSLGRules;
}

} // namespace VariableRules
