// Acceptance rules of the QGEO codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQGEORules[] = {
    {"QGEO33 QGEO34 QGEO35", 2, [](RuleDraw& d) { return d.y > 12; }},
    {"QGEO3 QPOL7", 3, [](RuleDraw& d) { return d.y * d.u < 30 || d.y * d.u > 60; }},
    {"QGEO5 QPOL6", 3, [](RuleDraw& d) { return d.y == d.z || LettersSame(d); }},
    {"QGEO2", 3, [](RuleDraw& d) { return d.u == 0; }},
    {"QGEO12", 3, [](RuleDraw& d) { return d.y == d.z || LettersSame(d); }},
    {"QGEO6 QGEO7 QGEO8 QGEO10 QGEO23", 3, [](RuleDraw& d) {
         // The unknown angle y z must not come out as the given angle's own partner.
         const long long angle = d.y * d.z;
         if (d.v == 1 || d.v == 2)
             return d.u > 0 ? angle == d.u : angle == 180 + d.u;
         return d.u > 0 ? angle == 180 - d.u : angle == AbsI(d.u);
     }},
    {"QGEO14 QPOL10", 4, LettersSame},
    {"QGEO1 QPOL3", 4, [](RuleDraw& d) { return d.y == 60; }},
    {"QGEO25 QPOL12 QGEO45", 4, [](RuleDraw& d) {
         // q is the figure variant that the draw chose from the item number.
         switch (d.K.q) {
         case 1: return d.y == d.z || d.y + d.z == d.u * d.v;
         case 3:
         case 0: return Quot(d.r, d.s) > 2.5;
         case 4: return d.y == d.z;
         default: return false;
         }
     }},
    {"QGEO13", 4, [](RuleDraw& d) {
         const long long first = d.u * d.y;
         const long long second = d.v * d.z;
         if (LettersSame(d) || first + second < 80)
             return true;
         switch (d.i) {
         case 1: return first == second || first == 180 - second;
         case 2: return first != second;
         case 3: return first != 180 - second;
         default: return false;
         }
     }},
    {"QGEO24", 4, [](RuleDraw& d) {
         switch (d.i % 5) {
         case 1: return d.y == 60;
         case 2: return false;
         case 3: return d.y * d.u < 30 || d.y * d.u > 60;
         case 4: return d.u == 0;
         default: return d.y == d.z || LettersSame(d);
         }
     }},
    {"QGEO15 QPOL11 QGEO44", 5, [](RuleDraw& d) {
         const QString m = QStringLiteral("m");
         return LettersSame(d) || Same(d.K.RL1, m) || Same(d.K.RL2, m) ||
                (d.w == 1 && d.u * d.y == d.v * d.z);
     }},
};
// clang-format on

std::span<const RuleRow> QGEORules() {
    return kQGEORules;
}

} // namespace VariableRules
