// Seven- and eight-value codes, the place-value rule of "QWHO2", and the promise that
// no rule procedure ever clears a rejection.
#include "RuleCases.h"

using namespace velquin::test;

namespace {

// The values run y z u v w t r. QREX14 rejects u = 1 and u = t = 3 but accepts u = 2 with t = 3,
// although the other five values are all 1, so equal values elsewhere do not count against a draw.
// For QIND14, lowering w from 6 to 5 turns a difference of 0 into 1.
const RuleCase kSevenCases[] = {
    {"QREX14 u 1", "QREX14", 1, {1, 1, 1, 1, 1, 3, 1}, true},
    {"QREX14 accepted", "QREX14", 1, {1, 1, 2, 1, 1, 3, 1}, false},
    {"QREX14 u = t", "QREX14", 1, {1, 1, 3, 1, 1, 3, 1}, true},
    {"QIND14 difference 0", "QIND14", 1, {2, 3, 3, 3, 6, 2, 1}, true},
    {"QIND14 differences 1 and 7", "QIND14", 1, {2, 3, 3, 3, 5, 2, 1}, false},
    {"QIND14 same letters", "QIND14", 1, {2, 3, 3, 3, 5, 2, 1}, true, {"p", "p", "c", "d", "e"}},
};

// Rising order, the one arrangement of the four here that QFAC2 accepts in year 7.
constexpr std::array<const char*, 5> kABC = {"a", "b", "c", "d", "e"};
// Falling order, with no two letters equal: rejected by QFAC2 in year 7 for its order alone. The
// later cases use it to show where order stops mattering, as at item 16 in year 10 or at item 11
// in year 9.
constexpr std::array<const char*, 5> kCBA = {"c", "b", "a", "d", "e"};
// Only the second and third letters are out of order, so comparing the first with the others would
// not be enough to reject it.
constexpr std::array<const char*, 5> kACB = {"a", "c", "b", "d", "e"};
// Never falls, but repeats its first letter, so it separates "strictly rising" from "not falling".
constexpr std::array<const char*, 5> kAAB = {"a", "a", "b", "d", "e"};

// values: y z u v w t r s
const RuleCase kEightCases[] = {
    {"no rule: QSLG16 takes any draw", "QSLG16", 1, {1, 1, 1, 1, 1, 1, 1, 1}, false},
    {"QWHO2 item 3 digits 1 to 7", "QWHO2", 3, {1, 2, 3, 4, 5, 6, 7, 4}, false},
    {"QWHO2 asked digit 0", "QWHO2", 3, {1, 0, 3, 4, 5, 6, 7, 2}, true},
    {"QWHO2 item 4 digit 5 alone", "QWHO2", 4, {0, 0, 5, 1, 2, 3, 4, 3}, false},
    {"QWHO2 item 4 digit 5 twice", "QWHO2", 4, {0, 0, 5, 1, 5, 3, 4, 3}, true},
    {"QWHO2 item 4 hidden positions not compared", "QWHO2", 4, {5, 0, 5, 1, 2, 3, 4, 3}, false},
    {"QWHO2 item 5 position 2 shown", "QWHO2", 5, {0, 5, 5, 1, 2, 3, 4, 3}, true},
    {"QWHO2 position 8", "QWHO2", 3, {1, 2, 3, 4, 5, 6, 7, 8}, true},
    {"QIND9 2 and 2", "QIND9", 1, {2, 2, 1, 1}, true},
    {"QREX2 same letters", "QREX2", 1, {2, 3}, true, {"q", "q", "c", "d", "e"}},
    {"QIND10 letters differ", "QIND10", 1, {0}, false},
    {"QIND18 difference 0", "QIND18", 1, {2, 6, 1, 10, 1, 3}, true},
    {"QIND18 difference 1", "QIND18", 1, {2, 5, 1, 10, 1, 3}, false},
    {"QIND24 second difference 0", "QIND24", 1, {3, 3, 2, 3, 1, 1, 2, 3}, true},
    {"QREX22 u = v", "QREX22", 1, {1, 2, 3, 3, 4, 5}, true},
    {"QFAC2 year 7 a b c", "QFAC2", 1, {0, 0, 1, 2, 3, 4}, false, kABC},
    {"QFAC2 year 7 c b a", "QFAC2", 1, {0, 0, 1, 2, 3, 4}, true, kCBA},
    {"QFAC2 year 7 a c b", "QFAC2", 1, {0, 0, 1, 2, 3, 4}, true, kACB},
    {"QFAC2 year 7 a a b", "QFAC2", 1, {0, 0, 1, 2, 3, 4}, true, kAAB},
    {"QTDL56 year 7 u = v", "QTDL56", 1, {0, 0, 2, 2, 3, 4}, true, kABC},
    {"QFAC2 year 10 item 16 c b a", "QFAC2", 16, {0, 0, 1, 2, 3, 4}, false, kCBA, "year10"},
    {"QFAC2 year 10 item 11 c b a", "QFAC2", 11, {0, 0, 1, 2, 3, 4}, true, kCBA, "year10"},
    {"QFAC2 year 10 item 16 w = t", "QFAC2", 16, {0, 0, 1, 2, 3, 3}, true, kCBA, "year10"},
    {"QFAC2 year 9 c b a", "QFAC2", 11, {0, 0, 1, 2, 3, 4}, false, kCBA, "year9"},
    {"QFAC2 year 8 two pairs equal", "QFAC2", 1, {5, 5, 2, 2, 3, 4}, false, kCBA, "year8"},
    {"QFAC2 year 8 three pairs equal", "QFAC2", 1, {5, 5, 2, 2, 3, 3}, true, kCBA, "year8"},
    {"QTDL56 year 8 same letters", "QTDL56", 1, {5, 6, 2, 2, 3, 3}, true, kAAB, "year8"},
};

// One fixture serves both families; the two case tables stay apart because each has its own check
// procedure.
class SevenEightVariableRules : public RulesFixture {};

} // namespace

TEST_F(SevenEightVariableRules, RejectExactlyTheDrawsTheirCodeForbids) {
    ExpectDecisions(AlgebraCompKestal::CheckSevenVariables, kSevenCases);
    // For QWHO2 the values y to r are the digits at positions 1 to 7 and s is the position asked
    // for. The item sets the first position shown: 1 at item 3, 3 at item 4. So at item 4 a 5 in
    // position 1 is no twin of the asked 5, while one in position 5 is. Position 8 has no digit
    // and is rejected. In year 8, QFAC2 rejects when y = z, u = v and w = t all hold; two equal
    // pairs still pass.
    ExpectDecisions(AlgebraCompKestal::CheckEightVariables, kEightCases);
}

TEST_F(SevenEightVariableRules, Qwho2StoresItsDigitsAndTurnsOncePerShownPosition) {
    auto& K = AlgebraCompKestal::P();
    // iLoop picks the last index under which the rule stores its digits, which is why the checks
    // below read StatsArray(k, 1, 3).
    K.iLoop = 3;
    Load({"", "QWHO2", 3, {1, 2, 3, 4, 5, 6, 7, 4}, false});
    K.Repeat = false;
    AlgebraCompKestal::CheckEightVariables();
    EXPECT_FALSE(K.Repeat);
    // s is 4, so the asked digit is the fourth value, v = 4, kept in AP2 as text.
    EXPECT_EQ(K.AP2, QStringLiteral("4"));
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(K.StatsArray(k, 1, 3), k);
    EXPECT_EQ(turns, 7); // positions 1 to 7, the asked one included

    // Rejected for its 0, with the digits stored all the same.
    turns = 0;
    // At item 4 the first two values are hidden, and s = 3 asks for u, which is 0.
    Load({"", "QWHO2", 4, {0, 0, 0, 1, 2, 3, 4, 3}, true});
    K.Repeat = false;
    AlgebraCompKestal::CheckEightVariables();
    EXPECT_TRUE(K.Repeat);
    EXPECT_EQ(K.AP2, QStringLiteral("0"));
    // These two places held 4 and 7 after the first half. Finding v = 1 and r = 4 there now shows
    // that the rejected draw was stored over the earlier one.
    EXPECT_EQ(K.StatsArray(4, 1, 3), 1);
    EXPECT_EQ(K.StatsArray(7, 1, 3), 4);
    EXPECT_EQ(turns, 5); // positions 3 to 7
}

// The check clears Repeat before it calls a rule; the rule itself only ever sets it.
TEST_F(SevenEightVariableRules, NoRuleProcedureClearsARejection) {
    // Each row is a draw that its rule accepts, which the test depends on: with a rejected draw,
    // Repeat would end up true whether or not the procedure had cleared it first. Row n must
    // belong to procedure n below, so the two lists have to keep the same order.
    const RuleCase accepted[] = {
        {"one", "QPAI1", 1, {20}, false},
        {"two", "QFAC42", 1, {144, 12}, false},
        {"three", "QPER3", 1, {3, 4, 13}, false},
        {"four", "QSLG14", 1, {3, 5, 10, 20}, false},
        {"five", "QROO22", 1, {999, 2, 3, 4, 5}, false},
        {"six", "QDEC1", 1, {3, 0, 7, 3, 5, 3}, false},
        {"seven", "QREX14", 1, {1, 1, 2, 1, 1, 3, 1}, false},
        {"eight", "QWHO2", 3, {1, 2, 3, 4, 5, 6, 7, 4}, false},
    };
    void (*procedures[])() = {
        AlgebraCompKestal::CheckOneVariable,    AlgebraCompKestal::CheckTwoVariables,
        AlgebraCompKestal::CheckThreeVariables, AlgebraCompKestal::CheckFourVariables,
        AlgebraCompKestal::CheckFiveVariables,  AlgebraCompKestal::CheckSixVariables,
        AlgebraCompKestal::CheckSevenVariables, AlgebraCompKestal::CheckEightVariables,
    };
    // The 8 is the length of both lists, so a family added to them must be counted here too.
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(accepted[n].name);
        Load(accepted[n]);
        AlgebraCompKestal::P().Repeat = false;
        procedures[n]();
        EXPECT_FALSE(AlgebraCompKestal::P().Repeat);
        // The second call runs on the same draw with a rejection already in place. As the rule has
        // just accepted this draw, a Repeat that is still true can only be the one set here.
        AlgebraCompKestal::P().Repeat = true;
        procedures[n]();
        EXPECT_TRUE(AlgebraCompKestal::P().Repeat);
    }
}
