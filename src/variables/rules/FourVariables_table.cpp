// Acceptance rules of the question codes identified by four drawn values.
#include "RuleTable.h"
#include "UF_numbers.h"
#include "fw_numbers.h"

#include <algorithm>
#include <cmath>

namespace VariableRules {
namespace {

bool LettersSame(RuleDraw& d) {
    return Same(d.K.RL1, d.K.RL2);
}
bool YEqualsZ(RuleDraw& d) {
    return d.y == d.z;
}
bool IsYear7(RuleDraw& d) {
    return Same(d.K.Version, QStringLiteral("year7"));
}
bool RatioAbove3(RuleDraw& d) {
    // Tested both ways round, so the order of y and z does not matter. 2 and 7 give 3.5 and are
    // rejected; 2 and 6 give exactly 3 and pass.
    return Quot(d.y, d.z) > 3 || Quot(d.z, d.y) > 3;
}

// Points on a number line: two values closer than 2 would share a label.
bool TooClose(RuleDraw& d) {
    const long long values[] = {d.y, d.z, d.u, d.v};
    // Compares each of the six pairs once. 3 and 4 are too close, 3 and 5 are far enough apart,
    // and equal values fail as well.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (AbsI(values[a] - values[b]) < 2) return true;
    return false;
}

// A 1 is refused only as the minimum: 1, 4, 6, 9 is rejected, while 0, 1, 5, 7 passes because its
// minimum is 0.
bool FourDistinctWithoutOne(RuleDraw& d) {
    // The smallest of y, z and the smaller of u and v may not be 1.
    return AnyTwoEqual({d.y, d.z, d.u, d.v}) ||
           std::min({double(d.y), double(d.z), double(std::min(d.u, d.v))}) == 1;
}

// clang-format off
const RuleRow kRows[] = {
    {"QSLG14", TooClose},
    {"QTDL34 QTDL48", [](RuleDraw& d) {
         // In Year 7 the second term stays positive and the sum of the coefficients too.
         if (d.i % 4 != 3)
             return false;
         // Only items 3, 7, 11 and so on get this far. Cancelling coefficients are refused in
         // every version, before the stricter Year 7 conditions.
         if (d.u + d.v == 0)
             return true;
         // Both conditions are needed: u = -2 with v = 5 has a positive sum but is still rejected
         // in Year 7.
         return IsYear7(d) && (d.u < 0 || d.u + d.v < 0);
     }},
    {"QROO20", [](RuleDraw& d) { return d.y == d.z || Pow(d.y, d.u) == Pow(d.z, d.v); }},
    {"QTDL4", [](RuleDraw& d) { return d.y * d.u + d.z * d.v == 0 || (d.y == 2 && d.z == 2); }},
    {"QGEO14 QPOL10", LettersSame},
    {"QGEO1 QPOL3", [](RuleDraw& d) { return d.y == 60; }},
    {"QGEO25 QPOL12 QGEO45", [](RuleDraw& d) {
         // q is the figure variant that the draw chose from the item number.
         switch (d.K.q) {
         case 1: return d.y == d.z || d.y + d.z == d.u * d.v;
         case 3:
         // The limit itself passes: r = 10 with s = 4 gives 2.5. Only r over s is tested, not the
         // reverse.
         case 0: return Quot(d.r, d.s) > 2.5;
         case 4: return d.y == d.z;
         default: return false;
         }
     }},
    {"QWHO4", [](RuleDraw& d) {
         const int phase = d.i % 5;
         // The fixed ranges run to item 20 and the cycle of five starts at 21. Items 16 to 18
         // share the next branch with phase 4, and items 19 and 20 share the last one with later
         // multiples of 5, so item 24 compares y, u and v, and item 25 compares z and u.
         if (d.i <= 15 || (d.i > 20 && phase >= 1 && phase <= 3))
             return d.y == d.z;
         if (d.i <= 18 || (d.i > 20 && phase == 4))
             return AnyTwoEqual({d.y, d.u, d.v});
         return d.z == d.u;
     }},

    // Codes outside the Year 7 contents.
    {"QSUR10", [](RuleDraw& d) {
         // Only positions 1 to 16 name a radicand; no other u can match one.
         return d.v == 1 && d.u >= 1 && d.u <= 16 && d.y == UF::Radicand(int(d.u));
     }},
    {"QPRO18", [](RuleDraw& d) {
         // Items repeat in a cycle of 14, with item 14 as phase 0. Phases 3, 6 and 7 have no
         // condition and fall to the default, so item 17 accepts any draw.
         switch (d.i % 14) {
         case 1:
         case 2: return d.y == d.z;
         case 4: case 5: case 8: case 9: case 12: case 13: case 0:
             return AnyTwoEqual({d.y, d.z, d.u});
         case 10:
         case 11: return AnyTwoEqual({d.y, d.z, d.u, d.v});
         default: return false;
         }
     }},
    {"QAOP27 QPER42", [](RuleDraw& d) { return d.s == 2 && (RatioAbove3(d) || d.y == d.v); }},
    {"QPOL19", [](RuleDraw& d) {
         // v must differ from each listed value, but y is not among them, and z and u may equal
         // each other.
         return d.v == d.z || d.v == d.u || d.v == d.w || d.v == d.t || d.v == d.r || d.v == d.s ||
                AnyTwoEqual({d.w, d.t, d.r, d.s});
     }},
    {"QFDE37", [](RuleDraw& d) { return d.u * d.v == d.r; }},
    {"QINT1", TooClose},
    {"QRAP15", [](RuleDraw& d) { return d.i % 3 == 1 ? d.z == d.v : d.z == d.u; }},
    {"QRAP16", FourDistinctWithoutOne},
    {"QRAP17", [](RuleDraw& d) {
         switch (d.i % 5) {
         case 1: return FourDistinctWithoutOne(d);
         // A gap of exactly 5 is enough: 12 and 16 are rejected, 12 and 17 pass.
         case 2: return AbsI(d.y - d.z) < 5;
         case 3: return d.y == d.z;
         case 4: return AbsI(d.u - d.z) < 5;
         // The product may reach 144 but not pass it: y = 4, z = 6 gives 144 and is kept, y = 3, z
         // = 7 gives 147 and is not.
         default: return double(d.y) * Pow(d.z, 2) > 144 || d.y == d.u;
         }
     }},
    {"QQFU19", [](RuleDraw& d) {
         const long long b = d.z * d.u + d.y + d.v;
         // Needs a non-zero b and a strictly positive discriminant, so a double root is refused: y
         // = z = u = 1, v = 0 gives b = 2 and 4 - 4 = 0.
         return b == 0 || !(Pow(b, 2) - double(4 * d.u * d.y * d.z) > 0);
     }},
    {"QFAC26", [](RuleDraw& d) {
         // Items 1 to 5, 6 to 10 and 11 to 15 form three kinds, which then alternate from 16 on.
         // The first kind also refuses a z whose magnitude is the square of u, such as u = 3 with
         // z = -9.
         if (d.i <= 5 || (d.i > 15 && d.i % 3 == 1))
             return AbsI(d.u) == AbsI(d.z) || Pow(d.u, 2) == double(AbsI(d.z));
         if (d.i <= 10 || (d.i > 15 && d.i % 3 == 2))
             return LettersSame(d);
         return AbsI(d.u) == AbsI(d.y) || AbsI(d.u * d.v) == AbsI(d.y * d.z) || d.z == d.v;
     }},
    {"QFAC30", [](RuleDraw& d) {
         if (d.i % 2 == 1)
             return AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3, d.K.RL4});
         return AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3, d.K.RL4, d.K.RL5});
     }},
    {"QIND28", [](RuleDraw& d) { return !(Quot(d.y * d.z, 100) < 10) || d.u == d.v || d.y == d.z; }},
    {"QSIM12", [](RuleDraw& d) { return d.y * d.v + d.u == 0; }},
    {"QPAR16", [](RuleDraw& d) {
         // -y and -z are the roots of (x + y)(x + z), put in ascending order so that the last
         // condition below can treat them by position.
         const long long nearer = std::min(-d.y, -d.z);
         const long long further = std::max(-d.y, -d.z);
         // Requiring y + z and y + z + u to be even also forces u to be even. The last condition
         // refuses opposite values of v + u x at the two roots: y = -2, z = -6, u = 2, v = -8
         // gives -4 and 4.
         return AbsI(d.y) == AbsI(d.z) || IsOdd(d.y + d.z) || IsOdd(d.y + d.z + d.u) ||
                d.y + d.z + d.u == 0 || d.y * d.z + d.v == 0 ||
                -d.w * (d.v + d.u * nearer) == d.w * (d.v + d.u * further);
     }},
    {"QPAR17", [](RuleDraw& d) {
         if (d.i % 2 == 0)
             return false;
         // b and c belong to x^2 + b x + c = 0. y = 8, z = 10, u = 6, v = 4 gives b = -6 and c =
         // 8, with roots 2 and 4, so the draw is kept; raising u to 8 gives b = -7 and roots that
         // are not whole.
         const double b = Quot(3 * d.v - d.y - d.z - d.u, 2);
         const double c = Pow(d.v, 2) / 2;
         // Must come before the roots are asked for: without a positive discriminant there are no
         // two distinct real roots.
         if (!(b * b - 4 * c > 0))
             return true;
         if (RatioAbove3(d))
             return true;
         // Both roots of x^2 + b x + c = 0 must be whole, worked in single precision.
         const float lower = UF::QuadFormula(1.0f, float(b), float(c), true);
         const float upper = UF::QuadFormula(1.0f, float(b), float(c), false);
         // The comparison is exact, without a tolerance, so a root only slightly off a whole
         // number rejects the draw.
         return std::floor(lower) != lower || std::floor(upper) != upper;
     }},
    {"QSLG11", [](RuleDraw& d) { return AbsI(d.y) == AbsI(d.z); }},
    {"QREX16 QREX19", [](RuleDraw& d) { return d.y == d.z || d.u == d.v; }},
    {"QREX13 QREX15", YEqualsZ},
    {"QREX7", [](RuleDraw& d) {
         return LettersSame(d) || d.y == d.z || d.u == d.v || d.y == d.w || d.z == d.t || d.w == d.t;
     }},
    {"QSUR22", [](RuleDraw& d) { return (d.u < 2 && d.v < 2) || (d.u == 2 && d.v == 2); }},
    {"QSUR21", [](RuleDraw& d) { return d.y == d.z || d.y == d.u || d.z == d.v; }},
    {"QSUR19 QSUR20", [](RuleDraw& d) {
         // The last two conditions refuse the same pair in either order: y = 2, z = 5 against w =
         // 5, t = 2 is rejected.
         return AnyTwoEqual({d.y, d.z, d.u}) || d.w == d.t || (d.y == d.w && d.z == d.t) ||
                (d.y == d.t && d.z == d.w);
     }},
    {"QSUR13", [](RuleDraw& d) { return d.y == d.z || d.y == d.u; }},
    {"QSUR8", [](RuleDraw& d) { return !(AbsI(d.z * d.v + d.y) > 2); }},
    {"QFDE8 QFDE19", [](RuleDraw& d) { return d.y + d.v == 0 || d.y * d.z + d.u == 0; }},
    {"QFDE13", [](RuleDraw& d) {
         // The common-factor test comes last: v z = y has been ruled out, so its two
         // arguments are never both 0.
         return d.v == d.y || d.y == 1 || d.v == 1 || d.v * d.z == d.y || d.u == d.z ||
                d.u * d.v > 10 || Hcf(d.v * d.z, d.y) > 1;
     }},
    {"QSUR14 QREX6", YEqualsZ},
    {"QFDE16", [](RuleDraw& d) { return d.y == d.z || d.u == d.v || d.y == 1 || d.z == 1; }},
    {"QTDL10", [](RuleDraw& d) { return d.v * d.y + d.u * d.z == 0; }},
    {"QSLG4", [](RuleDraw& d) {
         const auto isAxisLetter = [](const QString& letter) {
             // The fixed letters are the list searched and the drawn letter is the one sought, so
             // one call tests it against all three.
             return AnyIs({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("m")}, letter);
         };
         return LettersSame(d) || isAxisLetter(d.K.RL1) || isAxisLetter(d.K.RL2);
     }},
    {"QGEO13", [](RuleDraw& d) {
         const long long first = d.u * d.y;
         const long long second = d.v * d.z;
         if (LettersSame(d) || first + second < 80)
             return true;
         // This switches on the item number itself, not on a phase, so items after 3 have only the
         // conditions above. Products of 60 and 120 total 180: item 3 requires that, while item 1
         // refuses it.
         switch (d.i) {
         case 1: return first == second || first == 180 - second;
         case 2: return first != second;
         case 3: return first != 180 - second;
         default: return false;
         }
     }},
    {"QQFU4", [](RuleDraw& d) { return d.z == d.v; }},
    {"QIND11", [](RuleDraw& d) { return d.z == 2 && d.u == 2; }},
    {"QIND16 QIND20", LettersSame},
    {"QIND22", [](RuleDraw& d) { return (d.y == 2 && d.z == 2) || (d.u == 2 && d.v == 2); }},
    {"QIND34", [](RuleDraw& d) {
         if (d.i <= 5)
             return LettersSame(d);
         // Powers up to 99 pass unless they equal the plain product: 3^4 = 81 is kept, 5^3 = 125
         // is too large, and 2^2 = 2 * 2 is refused. u = 1 always fails, since v^1 equals v * 1.
         return Pow(d.v, d.u) > 99 || Pow(d.v, d.u) == double(d.u * d.v);
     }},
    {"QPTH2 QPTH7 QPER8", RatioAbove3},
    {"QFDE52 QTOF6 QFDE53 QTOF7 QFDE54 QTOF8 QFDE55 QTOF9", [](RuleDraw& d) {
         return AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3, d.K.RL4}) ||
                AnyIs({d.K.RL1, d.K.RL2, d.K.RL3, d.K.RL4}, QStringLiteral("m"));
     }},
    {"QLIE7 QFDE44", [](RuleDraw& d) { return AbsI(d.u) == d.y * d.z; }},
    {"QGEO24", [](RuleDraw& d) {
         switch (d.i % 5) {
         case 1: return d.y == 60;
         case 2: return false;
         // Both ends of the range are allowed, so products of 30 and 60 pass.
         case 3: return d.y * d.u < 30 || d.y * d.u > 60;
         case 4: return d.u == 0;
         default: return d.y == d.z || LettersSame(d);
         }
     }},
};
// clang-format on

} // namespace

std::span<const RuleRow> FourVariableRules() {
    return kRows;
}

} // namespace VariableRules
