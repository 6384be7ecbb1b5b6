// Acceptance rules of the question codes identified by seven or eight drawn values.
#include "RuleTable.h"
#include "fw_numbers.h"
#include "fw_strings.h"

namespace VariableRules {
namespace {

bool LettersSame(RuleDraw& d) {
    return Same(d.K.RL1, d.K.RL2);
}
bool Before(const QString& a, const QString& b) {
    return fw::TextCompare(a, b) < 0;
}

// "QWHO2": the digits y z u v w t r of a seven-digit number, s the asked position. The
// asked digit must not be 0 and must not stand at another shown position, so that
// its place value has one answer. The number shows from position f on: 3, 2 or 1 as
// the item number runs through its cycle of three lengths.
bool AskedPlaceDigitAmbiguous(RuleDraw& d) {
    auto& K = d.K;
    if (K.StatsArray.Ubound(1) < 7 || K.StatsArray.Ubound(2) < 1 || K.iLoop < 0 ||
        K.StatsArray.Ubound(3) < K.iLoop)
        return true;
    const int digits[] = {K.y, K.z, K.u, K.v, K.w, K.t, K.r};
    for (int k = 1; k <= 7; ++k)
        K.StatsArray(k, 1, K.iLoop) = digits[k - 1];
    // A position outside the seven digits asks about no digit at all.
    if (d.s < 1 || d.s > 7) return true;
    const int asked = int(d.s);
    K.AP2 = fw::CStr(K.StatsArray(asked, 1, K.iLoop));
    bool reject = K.StatsArray(asked, 1, K.iLoop) == 0;
    const int phase = d.i % 3;
    const int firstShown = phase == 1 ? 3 : phase == 2 ? 2 : 1;
    for (int k = firstShown; k <= 7; ++k) {
        if (k != asked && Same(fw::CStr(K.StatsArray(k, 1, K.iLoop)), K.AP2)) return true;
        EventLoopTurn();
    }
    return reject;
}

// clang-format off
const RuleRow kSevenRows[] = {
    // Codes outside the Year 7 contents.
    {"QREX14", [](RuleDraw& d) {
         return d.u == 1 || d.u == d.t || d.t == 1 || d.y * d.t + d.r * d.v * d.u == 0 ||
                d.t * d.z + d.r * d.w * d.u == 0;
     }},
    {"QIND14", [](RuleDraw& d) {
         return LettersSame(d) || d.y * d.z - d.w * d.r < 1 || d.u * d.v - d.t * d.r < 1;
     }},
};

const RuleRow kEightRows[] = {
    {"QWHO2", AskedPlaceDigitAmbiguous},

    // Codes outside the Year 7 contents.
    {"QIND9 QREX2", [](RuleDraw& d) { return LettersSame(d) || (d.y == 2 && d.z == 2); }},
    {"QIND10", LettersSame},
    {"QIND18", [](RuleDraw& d) {
         return LettersSame(d) || d.y * d.t - d.z * d.w < 1 || d.v * d.w - d.u * d.t < 1;
     }},
    {"QIND24", [](RuleDraw& d) {
         return LettersSame(d) || d.y * d.z - d.w * d.t < 1 || d.u * d.v - d.r * d.s < 1;
     }},
    {"QREX22", [](RuleDraw& d) { return LettersSame(d) || d.y == d.z || d.u == d.v || d.w == d.t; }},
    {"QFAC2 QTDL56", [](RuleDraw& d) {
         const QString& edition = d.K.Version;
         if (Same(edition, QStringLiteral("year8")))
             return LettersSame(d) || (d.y == d.z && d.u == d.v && d.w == d.t);
         const bool year10Short =
             Same(edition, QStringLiteral("year10")) && (d.i <= 9 || (d.i > 15 && d.i % 2 == 0));
         if (d.u == d.v || d.w == d.t || LettersSame(d))
             return true;
         if (Same(edition, QStringLiteral("year9")) || year10Short)
             return false;
         // The letters are written in alphabetical order, the third last.
         return !Before(d.K.RL1, d.K.RL3) || !Before(d.K.RL2, d.K.RL3);
     }},
};
// clang-format on

} // namespace

std::span<const RuleRow> SevenVariableRules() {
    return kSevenRows;
}
std::span<const RuleRow> EightVariableRules() {
    return kEightRows;
}

} // namespace VariableRules
