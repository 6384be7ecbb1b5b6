// Acceptance rules of the QFAC codes (and of the codes that share a rule with them),
// each row with the variable count under which it applies.
#include "RuleHelpers.h"

namespace VariableRules {

// clang-format off
const RuleRow kQFACRules[] = {
    {"QFAC6 QFAC7", 1, [](RuleDraw& d) { return Same(d.K.RL1, d.K.RL2); }},
    {"QFAC8", 1, [](RuleDraw& d) { return AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3}); }},
    {"QFAC23 QTDL58", 1, [](RuleDraw& d) {
         // Three-letter items need three different letters, the others two.
         if (d.i <= 5 || (d.i > 15 && d.i % 3 == 1))
             return AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3});
         // Reached by items 6 to 15 and later ones whose number is not 1 mod 3. The third letter
         // may repeat one of the others here.
         return Same(d.K.RL1, d.K.RL2);
     }},
    {"QFAC37 QWHO19", 2, [](RuleDraw& d) { return d.y == d.z || 3 * (long long)Lcm(d.y, d.z) > 144; }},
    {"QFAC42 QWHO23 QTDL54", 2, [](RuleDraw& d) { return d.y > 144 || d.z > 144 || d.y == d.z; }},
    {"QFAC44 QWHO25", 2, [](RuleDraw& d) { return d.i <= 10 && d.y > 100; }},
    {"QFAC25", 2, [](RuleDraw& d) {
         // Items 1-3, 4-6 and 7-9, then cycling by i mod 3 from item 10.
         const int tier = d.i <= 9 ? (d.i - 1) / 3 + 1 : (d.i % 3 == 1 ? 1 : d.i % 3 == 2 ? 2 : 3);
         if (tier == 1)
             return false;
         if (LettersSame(d) || SizesEqual(d))
             return true;
         // The sizes are used so that signs cannot hide a shared factor: 6 and -9 still give 3.
         return tier == 2 && Hcf(AbsI(d.y), AbsI(d.z)) > 1;
     }},
    {"QFAC33", 2, [](RuleDraw& d) { return d.i >= 5 && double(d.y) * Pow(d.z, 2) > 125; }},
    {"QFAC10", 2, [](RuleDraw& d) {
         return LettersSame(d) || SizesEqual(d) || Hcf(AbsI(d.y), AbsI(d.z)) > 1;
     }},
    {"QFAC11 QREX4 QTDL18", 2, [](RuleDraw& d) { return LettersSame(d) || SizesEqual(d); }},
    {"QFAC16 QQFU8 QQFU14 QQFU16 QREX23 QTDL20 QSIM11", 2, SizesEqual},
    {"QFAC39 QWHO21", 3, [](RuleDraw& d) { return AnyTwoEqual({d.y, d.z, d.u, d.w}); }},
    {"QFAC21 QFAC31", 3, [](RuleDraw& d) {
         if (d.i <= 4)
             return ThreeLettersNotDistinct(d);
         // Items 9 to 12 match neither this range nor the one above and accept any letters.
         if ((d.i >= 5 && d.i <= 8) || d.i >= 13)
             return LettersSame(d);
         return false;
     }},
    {"QFAC28", 3, [](RuleDraw& d) {
         // The first ten items are accepted before any comparison is made.
         return d.i > 10 && (LettersSame(d) || CommonFactor(d.y, AbsI(d.z)));
     }},
    {"QFAC32", 3, [](RuleDraw& d) {
         // The factor test is skipped for u of 1 or less. With u = 0 the highest common factor
         // would be the size of y itself, refusing nearly every y.
         return LettersSame(d) || SizesEqual(d) || (d.u > 1 && Hcf(AbsI(d.y), d.u) > 1);
     }},
    {"QFAC34", 3, [](RuleDraw& d) { return double(d.y) * Pow(d.z, 2) > 50; }},
    {"QFAC35", 3, [](RuleDraw& d) {
         // The second test refuses u squared equal to y times z squared: y = 4, z = 3, u = 6 gives
         // 36 - 36 = 0, although 36 is within the limit of 125.
         return double(d.y) * Pow(d.z, 2) > 125 || Pow(d.u, 2) - Pow(d.z, 2) * double(d.y) == 0;
     }},
    {"QFAC4 QFAC5 QTDL57", 3, UIsOne},
    {"QFAC17 QFAC18", 3, [](RuleDraw& d) {
         // The three arguments are the coefficients of (u x + y)(x + z). With u = 2, y = 6, z = 4
         // they are 2, 14 and 24, which share 2, so the draw is refused.
         return d.y == d.z || CommonFactor3(d.u, d.u * d.z + d.y, d.y * d.z) ||
                CommonFactor(d.y, d.u);
     }},
    {"QFAC27", 3, [](RuleDraw& d) {
         // The middle coefficient must not vanish: u = 2, z = -3, y = 6 gives 6 - 6 = 0 and is
         // refused.
         return SizesEqual(d) || d.y + d.z * d.u == 0 ||
                CommonFactor3(d.u, d.u * d.z + d.y, d.y * d.z);
     }},
    {"QFAC22", 3, [](RuleDraw& d) {
         if (d.i <= 5 || (d.i > 15 && d.i % 3 == 1))
             return false;
         return d.u == 1;
     }},
    {"QFAC24", 3, [](RuleDraw& d) {
         if (d.i <= 5 || (d.i > 10 && d.i % 2 == 1))
             return d.y + d.z == 0;
         // For the remaining items y + u must be positive, and a quotient of 1 means that u equals
         // v.
         return d.y + d.u <= 0 || Quot(d.u, d.v) == 1 || CommonFactor(d.y, d.u);
     }},
    {"QFAC26", 4, [](RuleDraw& d) {
         // With z = -9, both u = 9 and u = 3 are refused, the second because its square is 9.
         if (d.i <= 5 || (d.i > 15 && d.i % 3 == 1))
             return AbsI(d.u) == AbsI(d.z) || Pow(d.u, 2) == double(AbsI(d.z));
         if (d.i <= 10 || (d.i > 15 && d.i % 3 == 2))
             return LettersSame(d);
         // Left for items 11 to 15 and later multiples of 3. Products are compared by size: u = 2,
         // v = 6 against y = -3, z = 4 is 12 against 12, so refused.
         return AbsI(d.u) == AbsI(d.y) || AbsI(d.u * d.v) == AbsI(d.y * d.z) || d.z == d.v;
     }},
    {"QFAC30", 4, [](RuleDraw& d) {
         if (d.i % 2 == 1)
             return AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3, d.K.RL4});
         // Even items use a fifth letter, which odd items leave unchecked.
         return AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3, d.K.RL4, d.K.RL5});
     }},
    {"QFAC19", 5, [](RuleDraw& d) {
         if (d.i <= 5 || (d.i > 10 && d.i % 2 == 1))
             return AbsI(d.y) == AbsI(d.z);
         // The coefficients of (v x + y)(w x + z) must share no factor: v = 2, w = 3, y = 4, z = 5
         // gives 6, 22 and 20, all even, so refused.
         return CommonFactor3(d.v * d.w, d.v * d.z + d.y * d.w, d.y * d.z) || d.v == d.w ||
                AbsI(d.y) == AbsI(d.z) || CommonFactor(d.v, d.y) || CommonFactor(d.w, d.z) ||
                d.v * d.z + d.y * d.w == 0;
     }},
    {"QFAC29", 5, [](RuleDraw& d) {
         // Besides the coefficients of (y x + z)(u x + v), both brackets are evaluated at x = w.
         // They must differ there and neither may be 0: y = 2, w = 3, z = -6 is refused.
         return CommonFactor3(d.y * d.u, d.y * d.v + d.z * d.u, d.z * d.v) || d.y == d.u ||
                d.y * d.w + d.z == d.u * d.w + d.v || CommonFactor(d.y, d.z) ||
                CommonFactor(d.u, d.v) || d.y * d.w + d.z == 0 || d.u * d.w + d.v == 0 ||
                d.y * d.v + d.z * d.u == 0;
     }},
    {"QFAC2 QTDL56", 8, [](RuleDraw& d) {
         const QString& edition = d.K.Version;
         // Here equal numbers are refused only when all three pairs match at once; one or two
         // matching pairs pass.
         if (Same(edition, QStringLiteral("year8")))
             return LettersSame(d) || (d.y == d.z && d.u == d.v && d.w == d.t);
         const bool year10Short =
             Same(edition, QStringLiteral("year10")) && (d.i <= 9 || (d.i > 15 && d.i % 2 == 0));
         if (d.u == d.v || d.w == d.t || LettersSame(d))
             return true;
         // What remains is year10 items 10 to 15 and odd ones from 17, plus any edition not named
         // here. These go on to the order test, where letters a, c, b fail because c is not before
         // b.
         if (Same(edition, QStringLiteral("year9")) || year10Short)
             return false;
         // The letters are written in alphabetical order, the third last.
         return !Before(d.K.RL1, d.K.RL3) || !Before(d.K.RL2, d.K.RL3);
     }},
};
// clang-format on

std::span<const RuleRow> QFACRules() {
    return kQFACRules;
}

} // namespace VariableRules
