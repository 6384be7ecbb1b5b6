// Acceptance rules of the question codes identified by three drawn values.
#include "RuleTable.h"
#include "fw_numbers.h"

#include <algorithm>

namespace VariableRules {
namespace {

bool LettersSame(RuleDraw& d) {
    return Same(d.K.RL1, d.K.RL2);
}
bool ThreeLettersNotDistinct(RuleDraw& d) {
    return AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3});
}
bool YEqualsZ(RuleDraw& d) {
    return d.y == d.z;
}
bool SizesEqual(RuleDraw& d) {
    return AbsI(d.y) == AbsI(d.z);
}
bool UIsOne(RuleDraw& d) {
    return d.u == 1;
}

// Sides y, z and u - y - z of a triangle of perimeter u: each side must be shorter
// than the other two together.
bool NotATriangle(RuleDraw& d) {
    return d.y + d.z <= d.u - d.y - d.z || d.u - d.z <= d.z || d.u - d.y <= d.y;
}

// Like terms y, z (and u) whose coefficients add to 0 leave nothing to write.
bool LikeTermsVanish(RuleDraw& d) {
    const int phase = d.i % 4;
    if (phase == 1 || phase == 3) return d.y + d.z + d.u == 0;
    return d.y + d.z == 0;
}

// A length ratio of more than 3 to 1 draws a figure too thin to label.
bool RatioAbove3(RuleDraw& d) {
    return Quot(d.y, d.z) > 3 || Quot(d.z, d.y) > 3;
}

// A highest common factor of numbers that are all 0 has no meaning: such a draw is
// rejected before the factor is asked for.
bool CommonFactor(long long a, long long b) {
    return (a == 0 && b == 0) || Hcf(a, b) > 1;
}
bool CommonFactor3(long long a, long long b, long long c) {
    return (a == 0 && b == 0 && c == 0) || Hcf3(a, b, c) > 1;
}

// clang-format off
const RuleRow kRows[] = {
    {"QSLG17", [](RuleDraw& d) {
         // Points on a line: the point read off must not be one of the plotted ones.
         if (d.u == 1 && ((d.y <= d.v && d.v <= d.y + 4) || d.w == d.z || d.t == d.z ||
                          d.r == d.z || d.s == d.z))
             return true;
         if (d.u == -1 && ((d.z <= d.v && d.v <= d.z + 4) || d.w == d.y || d.t == d.y ||
                           d.r == d.y || d.s == d.y))
             return true;
         return AnyTwoEqual({d.w, d.t, d.r, d.s});
     }},
    {"QAOP15", [](RuleDraw& d) { return (d.i % 5 == 2 || d.i % 5 == 3) && d.z == d.u; }},
    {"QRAP20", [](RuleDraw& d) { return d.u > 12; }},
    {"QPAI31", [](RuleDraw& d) { return Hcf(d.z, 100) != d.z; }},
    {"QTDL43", [](RuleDraw& d) {
         return ((d.i >= 11 && d.i <= 20) || (d.i > 20 && d.i % 2 == 0)) && d.z == d.u;
     }},
    {"QTDL41", [](RuleDraw& d) { return d.w <= d.v; }},
    {"QTDL50", [](RuleDraw& d) {
         const int phase = d.i % 10;
         return (phase >= 6 || phase == 0) && d.w <= d.v;
     }},
    {"QTDL33", LikeTermsVanish},
    // The review items of the "QTDL33" kind (i mod 20 from 1 to 11, the items that
    // this count reaches) draw signed coefficients, so they get the rule of that kind.
    {"QTDL48", [](RuleDraw& d) {
         const int phase = d.i % 20;
         return phase >= 1 && phase <= 11 && LikeTermsVanish(d);
     }},
    {"QARI8", [](RuleDraw& d) { return d.i <= 10 && d.z * d.u > 50; }},
    {"QFAC39 QWHO21", [](RuleDraw& d) { return AnyTwoEqual({d.y, d.z, d.u, d.w}); }},
    {"QWHO15", [](RuleDraw& d) {
         if (d.i <= 3 || (d.i > 6 && d.i % 2 == 1))
             return d.y * d.z > 100;
         return (d.z + d.u) * d.y > 100;
     }},
    {"QPER3", NotATriangle},
    {"QPOL8 QGEO43", LettersSame},
    {"QARI10", [](RuleDraw& d) { return Hcf(d.y, d.z) > 1; }},
    {"QGEO3 QPOL7", [](RuleDraw& d) { return d.y * d.u < 30 || d.y * d.u > 60; }},
    {"QGEO5 QPOL6", [](RuleDraw& d) { return d.y == d.z || LettersSame(d); }},
    // The percentage u y/z, that is (u z + y) / (100 z), must be one that simplifies.
    {"QPAI2 QPAI4 QPAI24 QPAI26", [](RuleDraw& d) { return Hcf(d.u * d.z + d.y, 100 * d.z) == 1; }},
    {"QIND21 QROO26", [](RuleDraw& d) { return d.y == 4 && IsMultiple(d.z, 10); }},

    // Codes outside the Year 7 contents.
    {"QPOL16", [](RuleDraw& d) {
         return d.y == d.u || (d.y == 0 && d.z == 0) || (d.z == 0 && d.u == 0);
     }},
    {"QPOL17", [](RuleDraw& d) {
         return AbsI(d.y) == AbsI(d.v) || AbsI(d.z) == AbsI(d.w) || d.u == 0;
     }},
    {"QRAP28", UIsOne},
    {"QRAP24", [](RuleDraw& d) { return CommonFactor(d.y, d.z); }},
    {"QRAP25", [](RuleDraw& d) { return d.y == d.z || CommonFactor(d.y, d.z); }},
    {"QRAP27", [](RuleDraw& d) {
         return d.y + d.z > 12 || (d.i <= 5 && d.z < d.y) || CommonFactor(d.y, d.z);
     }},
    {"QRAP14", YEqualsZ},
    {"QRAP11 QRAP12", [](RuleDraw& d) { return d.z == d.u; }},
    {"QTRI25", [](RuleDraw& d) { return d.i % 2 == 0 && d.y == d.u; }},
    {"QPER30", [](RuleDraw& d) { return d.i % 3 == 0 && NotATriangle(d); }},
    {"QQFU17", [](RuleDraw& d) {
         if (d.i >= 10 && d.i <= 12)
             return CommonFactor(d.z, d.u);
         return d.i >= 16 && SizesEqual(d);
     }},
    {"QFAC21 QFAC31", [](RuleDraw& d) {
         if (d.i <= 4)
             return ThreeLettersNotDistinct(d);
         if ((d.i >= 5 && d.i <= 8) || d.i >= 13)
             return LettersSame(d);
         return false;
     }},
    {"QFAC28", [](RuleDraw& d) {
         return d.i > 10 && (LettersSame(d) || CommonFactor(d.y, AbsI(d.z)));
     }},
    {"QFAC32", [](RuleDraw& d) {
         return LettersSame(d) || SizesEqual(d) || (d.u > 1 && Hcf(AbsI(d.y), d.u) > 1);
     }},
    {"QFAC34", [](RuleDraw& d) { return double(d.y) * Pow(d.z, 2) > 50; }},
    {"QFAC35", [](RuleDraw& d) {
         return double(d.y) * Pow(d.z, 2) > 125 || Pow(d.u, 2) - Pow(d.z, 2) * double(d.y) == 0;
     }},
    {"QPAR11 QPAR14 QPAR18 QPAR19", [](RuleDraw& d) {
         const long long larger = std::max(-d.z, -d.u);
         const long long smaller = std::min(-d.z, -d.u);
         return d.z + d.u == 0 || d.z == d.u || IsOdd(d.z + d.u) || larger - smaller == 2;
     }},
    {"QREX5", LettersSame},
    {"QSUR18 QFAC1 QWHO26 QTDL55 QSTA17", [](RuleDraw& d) { return AnyTwoEqual({d.y, d.z, d.u}); }},
    {"QSUR7", [](RuleDraw& d) { return AbsI(d.y + d.z) <= 2; }},
    {"QPRO3 QPRO4", [](RuleDraw& d) { return d.z == 5 && d.u == 4; }},
    {"QQFU3 QQFU7 QSUR15 QREX17 QREX20", YEqualsZ},
    {"QQFU15", SizesEqual},
    {"QSUR4", [](RuleDraw& d) { return d.u == d.z; }},
    {"QFDE12", [](RuleDraw& d) { return d.u == d.z || d.u == 1 || d.z == 1; }},
    {"QTDL5", [](RuleDraw& d) { return d.u == d.z || AbsI(d.u - d.z) == 1 || d.u + 2 == d.z; }},
    {"QFAC4 QFAC5 QTDL57", UIsOne},
    {"QFAC17 QFAC18", [](RuleDraw& d) {
         return d.y == d.z || CommonFactor3(d.u, d.u * d.z + d.y, d.y * d.z) ||
                CommonFactor(d.y, d.u);
     }},
    {"QFAC27", [](RuleDraw& d) {
         return SizesEqual(d) || d.y + d.z * d.u == 0 ||
                CommonFactor3(d.u, d.u * d.z + d.y, d.y * d.z);
     }},
    {"QFAC22", [](RuleDraw& d) {
         if (d.i <= 5 || (d.i > 15 && d.i % 3 == 1))
             return false;
         return d.u == 1;
     }},
    {"QTDL19", [](RuleDraw& d) { return AbsI(d.z) == AbsI(d.u); }},
    {"QGEO2", [](RuleDraw& d) { return d.u == 0; }},
    {"QFUR4 QGEO49", [](RuleDraw& d) {
         return d.i % 2 == 0 && (d.y * d.u < 30 || d.y * d.u > 60);
     }},
    {"QGEO12", [](RuleDraw& d) { return d.y == d.z || LettersSame(d); }},
    {"QGEO6 QGEO7 QGEO8 QGEO10 QGEO23", [](RuleDraw& d) {
         // The unknown angle y z must not come out as the given angle's own partner.
         const long long angle = d.y * d.z;
         if (d.v == 1 || d.v == 2)
             return d.u > 0 ? angle == d.u : angle == 180 + d.u;
         return d.u > 0 ? angle == 180 - d.u : angle == AbsI(d.u);
     }},
    {"QQFU12", [](RuleDraw& d) { return double((d.y + d.z) * d.u) <= Pow(d.u, 2); }},
    {"QQFU13", [](RuleDraw& d) { return d.z == d.u || (d.y - d.z) * (d.y + d.u) == 0; }},
    {"QTDL23", [](RuleDraw& d) {
         return d.i % 2 == 1 &&
                (d.z == d.u || fw::Abs(Pow(d.y, 2) + double((d.z - d.u) * d.y)) > 100);
     }},
    {"QIND12", [](RuleDraw& d) { return d.z * d.u <= d.y; }},
    {"QIND15", LettersSame},
    {"QIND17", [](RuleDraw& d) { return LettersSame(d) || d.y == d.z; }},
    {"QIND25", [](RuleDraw& d) {
         if (d.y == d.z)
             return true;
         switch (d.i % 4) {
         case 1:
         case 2: return Pow(d.y, d.z) > 100;
         case 3: return double(d.u) * Pow(d.y, d.z) > 100;
         default: return Pow(d.y, d.u) > 100;
         }
     }},
    {"QPTH1 QPTH4 QPER7 QPTH5 QPTH6 QPER6 QPTH9 QPER9 QPER12", RatioAbove3},
    {"QPTH8", [](RuleDraw& d) { return Quot(d.z, d.y) > 2.5; }},
    {"QFDE47 QTOF1 QFDE48 QTOF2 QFDE49 QTOF3 QFDE51 QTOF5 QFDE59 QTOF13", ThreeLettersNotDistinct},
    {"QFDE50 QTOF4", [](RuleDraw& d) {
         return ThreeLettersNotDistinct(d) || AnyIs({d.K.RL1, d.K.RL2, d.K.RL3}, QStringLiteral("x"));
     }},
    {"QFAC24", [](RuleDraw& d) {
         if (d.i <= 5 || (d.i > 10 && d.i % 2 == 1))
             return d.y + d.z == 0;
         return d.y + d.u <= 0 || Quot(d.u, d.v) == 1 || CommonFactor(d.y, d.u);
     }},
};
// clang-format on

} // namespace

std::span<const RuleRow> ThreeVariableRules() {
    return kRows;
}

} // namespace VariableRules
