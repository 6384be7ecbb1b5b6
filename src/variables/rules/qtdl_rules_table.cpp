// Acceptance rules of the QTDL codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQTDLRules[] = {
    {"QTDL21", 1, [](RuleDraw& d) { return AnyTwoEqual({AbsI(d.y), AbsI(d.z), AbsI(d.u), AbsI(d.v)}); }},
    {"QTDL37", 2, [](RuleDraw& d) { return d.i % 3 == 0 && d.v <= d.u; }},
    {"QTDL1 QTDL44 QTDL45", 2, SizeOfZIsY},
    {"QTDL36", 2, LettersSame},
    {"QTDL52", 2, [](RuleDraw& d) {
         if (d.y == 4 || d.y == 9)
             return true;
         const bool lettersTier = (d.i >= 5 && d.i <= 8) || (d.i >= 13 && d.i % 3 == 2);
         return lettersTier && (LettersSame(d) || d.y == 12);
     }},
    {"QTDL2 QTDL3 QTDL8 QTDL9 QREX8 QREX10 QREX11", 2, SizeOfZIsY},
    {"QTDL6 QTDL7", 2, [](RuleDraw& d) { return d.y == 2 && d.z == 2; }},
    {"QTDL12 QTDL14 QFDE57 QTOF11 QFDE58 QTOF12", 2, LettersSame},
    {"QTDL43", 3, [](RuleDraw& d) {
         return ((d.i >= 11 && d.i <= 20) || (d.i > 20 && d.i % 2 == 0)) && d.z == d.u;
     }},
    {"QTDL41", 3, [](RuleDraw& d) { return d.w <= d.v; }},
    {"QTDL50", 3, [](RuleDraw& d) {
         const int phase = d.i % 10;
         return (phase >= 6 || phase == 0) && d.w <= d.v;
     }},
    {"QTDL33", 3, LikeTermsVanish},
    // The review items of the "QTDL33" kind (i mod 20 from 1 to 11, the items that
    // this count reaches) draw signed coefficients, so they get the rule of that kind.
    {"QTDL48", 3, [](RuleDraw& d) {
         const int phase = d.i % 20;
         return phase >= 1 && phase <= 11 && LikeTermsVanish(d);
     }},
    {"QTDL5", 3, [](RuleDraw& d) { return d.u == d.z || AbsI(d.u - d.z) == 1 || d.u + 2 == d.z; }},
    {"QTDL19", 3, [](RuleDraw& d) { return AbsI(d.z) == AbsI(d.u); }},
    {"QTDL23", 3, [](RuleDraw& d) {
         return d.i % 2 == 1 &&
                (d.z == d.u || fw::Abs(Pow(d.y, 2) + double((d.z - d.u) * d.y)) > 100);
     }},
    {"QTDL34 QTDL48", 4, [](RuleDraw& d) {
         // In Year 7 the second term stays positive and the sum of the coefficients too.
         if (d.i % 4 != 3)
             return false;
         if (d.u + d.v == 0)
             return true;
         return IsYear7(d) && (d.u < 0 || d.u + d.v < 0);
     }},
    {"QTDL4", 4, [](RuleDraw& d) { return d.y * d.u + d.z * d.v == 0 || (d.y == 2 && d.z == 2); }},
    {"QTDL10", 4, [](RuleDraw& d) { return d.v * d.y + d.u * d.z == 0; }},
    {"QTDL35 QTDL48", 5, [](RuleDraw& d) {
         if (LettersSame(d))
             return true;
         const long long y = AbsI(d.y), z = AbsI(d.z), u = AbsI(d.u), v = AbsI(d.v);
         if (d.i % 2 == 1)
             return y == z || y == u || z == u || d.y + d.z + d.u == 0 || d.y + d.z == d.u ||
                    (IsYear7(d) && d.y + d.u < 0);
         return y == z || y == u || z == v || z == u || d.y + d.z + d.u + d.v + d.w == 0 ||
                d.y + d.z + d.u + d.v == 0 ||
                (IsYear7(d) && (d.y + d.u < 0 || d.z < 0 || d.z + d.v < 0));
     }},
    {"QTDL17", 5, [](RuleDraw& d) {
         if (AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3}) || AbsI(d.y) == AbsI(d.z))
             return true;
         const long long y = AbsI(d.y), z = AbsI(d.z), u = AbsI(d.u), v = AbsI(d.v);
         switch (d.i % 5) {
         case 1:
         case 4: return y == u || z == u || d.y + d.z + d.u == 0 || d.y + d.z == d.u;
         case 2:
             return y == u || z == v || z == u || d.y + d.z + d.u + d.v + d.w == 0 ||
                    d.y + d.z + d.u + d.v == 0;
         case 3: return d.y + d.z + d.u == 0;
         default: return y == u || z == v || z == u || d.y + d.u + d.z + d.v == 0;
         }
     }},
};
// clang-format on

std::span<const RuleRow> QTDLRules() {
    return kQTDLRules;
}

} // namespace VariableRules
