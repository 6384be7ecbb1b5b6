// Acceptance rules of the question codes identified by one drawn value.
#include "RuleTable.h"
#include "fw_numbers.h"

#include <cmath>

namespace VariableRules {
namespace {

// "QSAR8", "QPER58": on the first five items a table side length belongs to one item,
// so that each of these items draws its own kind of figure; a length in no row may
// come at any item.
struct SideForItem {
    int item;
    std::initializer_list<int> lengths;
};
const SideForItem kSideForItem[] = {
    {1, {5, 10, 13}},
    {2, {17, 20, 26}},
    {3, {29, 34, 40, 45, 52}},
    {4, {53, 58, 65, 68, 73}},
    {5, {80, 85, 89, 90, 97, 106, 117}},
};

bool SideBelongsToAnotherItem(long long length, int item) {
    for (const SideForItem& row : kSideForItem)
        for (int each : row.lengths)
            if (each == length) return row.item != item;
    return false;
}

// clang-format off
const RuleRow kRows[] = {
    // Four different primes (or factors) to choose from.
    {"QARI5 QFAC43 QWHO24", [](RuleDraw& d) { return AnyTwoEqual({d.z, d.u, d.v, d.w}); }},
    {"QVOL16", [](RuleDraw& d) { return AnyTwoEqual({d.y, d.u, d.v, d.w}); }},
    // Square roots of two-digit squares; 64 is also a cube and asked elsewhere.
    {"QROO23 QIND32", [](RuleDraw& d) { return d.y > 99 || d.y == 64; }},
    {"QROO24 QIND33", [](RuleDraw& d) { return d.y > 99; }},
    // The percentage must cancel against 100.
    {"QPAI1 QPAI23", [](RuleDraw& d) { return Hcf(d.y, 100) == 1; }},

    // Codes outside the Year 7 contents.
    {"QSUR1", [](RuleDraw& d) {
         // s holds y squared from here on, whether the draw is kept or not.
         d.s = fw::ToInteger(Pow(d.y, 2));
         d.K.s = int(d.s);
         return AnyTwoEqual({d.s, d.z, d.u, d.v, d.w});
     }},
    {"QSUR2 QSUR3", [](RuleDraw& d) { return d.r == d.z || AnyTwoEqual({d.u, d.v, d.w, d.t}); }},
    {"QVOL22", [](RuleDraw& d) { return AnyTwoEqual({d.y, d.u, d.v, d.w}); }},
    {"QPER25 QPER26", [](RuleDraw& d) { return AnyTwoEqual({d.z, d.u, d.v}); }},
    {"QPOL15", [](RuleDraw& d) { return d.y == 7 || d.y == 11; }},
    {"QAOP11 QPER32 QSAR6 QPER56", [](RuleDraw& d) { return Quot(d.r, d.s) > 2.5; }},
    {"QSAR8 QPER58", [](RuleDraw& d) {
         if (Quot(d.r, d.s) > 2.5)
             return true;
         return d.i <= 5 && SideBelongsToAnotherItem(d.t, d.i);
     }},
    {"QFUR3 QGEO48", [](RuleDraw& d) {
         // 90 - u + t >= 90 is t >= u.
         return IsOdd(d.y) || d.y < 80 || 90 - d.u + d.t >= 90 || (d.y > 160 && d.t < 10);
     }},
    {"QFUR5 QGEO50", [](RuleDraw& d) {
         if (IsOdd(d.y) || Same(d.K.RL1, d.K.RL2))
             return true;
         if (d.i == 5 || d.i == 10)
             return d.w == 1 || Quot(d.u + d.v - d.y, 2) <= 10;
         return false;
     }},
    {"QPRO14", [](RuleDraw& d) { return d.z == d.u; }},
    {"QARI19", [](RuleDraw& d) { return d.y == 2 || d.y == 5; }},
    {"QFAC6 QFAC7", [](RuleDraw& d) { return Same(d.K.RL1, d.K.RL2); }},
    {"QFAC8", [](RuleDraw& d) { return AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3}); }},
    {"QFAC23 QTDL58", [](RuleDraw& d) {
         // Three-letter items need three different letters, the others two.
         if (d.i <= 5 || (d.i > 15 && d.i % 3 == 1))
             return AnyTwoSame({d.K.RL1, d.K.RL2, d.K.RL3});
         return Same(d.K.RL1, d.K.RL2);
     }},
    {"QTDL21", [](RuleDraw& d) { return AnyTwoEqual({AbsI(d.y), AbsI(d.z), AbsI(d.u), AbsI(d.v)}); }},
};
// clang-format on

} // namespace

std::span<const RuleRow> OneVariableRules() {
    return kRows;
}

} // namespace VariableRules
