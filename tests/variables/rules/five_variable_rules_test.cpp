// Five-value codes: which draws the rule of each code rejects.
#include "RuleCases.h"

using namespace velquin::test;

namespace {

// Fills the letters slot of the cases that name a year: the year comes after the letters in a
// RuleCase, and positional initialisation cannot skip a field. The five letters all differ, so a
// rule that rejects equal letters has no ground to do so here, and the decision rests on the
// values, the item and the year.
constexpr std::array<const char*, 5> kLetters = {"a", "b", "c", "d", "e"};

// values: y z u v w t r s
const RuleCase kCases[] = {
    {"no rule: QSTA7 takes any draw", "QSTA7", 1, {1, 1, 1, 1, 1}, false},
    {"no rule: QIND8 takes any draw", "QIND8", 1, {1, 1, 1, 1, 1}, false},
    {"QDEC2 z + u = 0 at item 9", "QDEC2", 9, {1, 3, -3, 1, 2}, false},
    {"QDEC2 z + u = 0 at item 16", "QDEC2", 16, {1, 3, -3, 1, 2}, false},
    {"QDEC2 z + u = 0 at item 10", "QDEC2", 10, {1, 3, -3, 1, 2}, true},
    {"QDEC2 z + u = 0 at item 15", "QDEC2", 15, {1, 3, -3, 1, 2}, true},
    {"QDEC3 z + u = 0 at item 19", "QDEC3", 19, {1, 3, -3, 1, 2}, true},
    {"QDEC3 z + u = 0 at item 20", "QDEC3", 20, {1, 3, -3, 1, 2}, true},
    {"QDEC3 v + w = 0 at item 12", "QDEC3", 12, {1, 3, 3, 2, -2}, true},
    {"QWHO16 item 5 sum -1", "QWHO16", 5, {5, 0, 0, 2, -3}, true},
    {"QWHO16 item 5 sum 0", "QWHO16", 5, {6, 0, 0, 2, -3}, false},
    {"QWHO16 item 6 sum -1", "QWHO16", 6, {2, 0, -7, 3}, true},
    {"QWHO16 item 7 y = u", "QWHO16", 7, {2, 1, 2, 3}, true},
    {"QWHO16 item 3 z = u", "QWHO16", 3, {2, 1, 1, 3}, true},
    {"QWHO16 item 4 y = v", "QWHO16", 4, {2, 1, 5, 2}, true},
    {"QWHO16 item 4 y = u passes", "QWHO16", 4, {2, 1, 2, 3}, false},
    {"QGEO15 w -1 with equal products", "QGEO15", 1, {2, 3, 3, 2, -1}, false},
    {"QGEO15 w 1 with equal products", "QGEO15", 1, {2, 3, 3, 2, 1}, true},
    {"QPOL11 RL2 is m", "QPOL11", 1, {2, 3, 4, 5, 1}, true, {"a", "m", "c", "d", "e"}},
    {"QGEO44 same letters", "QGEO44", 1, {2, 3, 4, 5, 1}, true, {"a", "a", "c", "d", "e"}},
    {"QROO21 a value of 1000", "QROO21", 1, {1, 2, 3, 4, 1000}, true},
    {"QROO22 largest 999", "QROO22", 1, {999, 2, 3, 4, 5}, false},
    {"QROO22 two equal", "QROO22", 1, {2, 2, 3, 4, 5}, true},
    {"QDEC6 1000 has no limit", "QDEC6", 1, {1, 2, 3, 4, 1000}, false},
    {"QPER18 v = w", "QPER18", 1, {1, 2, 3, 4, 4}, true},
    {"QTDL35 same letters at item 2", "QTDL35", 2, {5, 2, 4, 7, 1}, true, {"a", "a", "c", "d", "e"}},
    {"QTDL35 item 1 y + u below 0 in year 7", "QTDL35", 1, {-5, 2, 4}, true},
    {"QTDL35 item 1 y + u below 0 in year 8", "QTDL35", 1, {-5, 2, 4}, false, kLetters, "year8"},
    {"QTDL35 item 1 y + z = u", "QTDL35", 1, {5, 2, 7}, true, kLetters, "year8"},
    {"QTDL35 item 1 equal sizes of z and u", "QTDL35", 1, {5, 2, -2}, true, kLetters, "year8"},
    {"QTDL35 item 2 negative z in year 7", "QTDL35", 2, {5, -2, 4, 7, 1}, true},
    {"QTDL35 item 2 negative z in year 8", "QTDL35", 2, {5, -2, 4, 7, 1}, false, kLetters, "year8"},
    {"QTDL35 item 2 equal sizes of z and v", "QTDL35", 2, {5, 2, 4, -2, 1}, true, kLetters, "year8"},
    {"QTDL35 item 2 five terms cancel", "QTDL35", 2, {5, 2, 4, 3, -14}, true, kLetters, "year8"},
    {"QTDL35 item 2 accepted", "QTDL35", 2, {5, 2, 4, 3, 1}, false},
    {"QTDL48 item 19 y + z = u", "QTDL48", 19, {5, 2, 7}, true},
    {"QTRI21 y = u", "QTRI21", 1, {3, 0, 3}, true},
    {"QTRI22 t 3 and close", "QTRI22", 1, {40, 0, 50, 0, 0, 3}, true},
    {"QTRI22 t 2", "QTRI22", 1, {40, 0, 50, 0, 0, 2}, false},
    {"QVOL14 1571", "QVOL14", 1, {10, 5, 1571, 1, 1}, false},
    {"QVOL14 1570", "QVOL14", 1, {10, 5, 1570, 1, 1}, true},
    {"QFAC19 item 11 equal sizes", "QFAC19", 11, {2, -2, 0, 3, 5}, true},
    {"QFAC19 item 11 v = w", "QFAC19", 11, {4, 6, 0, 2, 2}, false},
    {"QFAC19 item 12 v = w", "QFAC19", 12, {4, 6, 0, 2, 2}, true},
    {"QFAC19 item 6 accepted", "QFAC19", 6, {1, 2, 0, 3, 5}, false},
    {"QFAC29 accepted", "QFAC29", 1, {1, 2, 3, 1, 5}, false},
    {"QFAC29 y = u", "QFAC29", 1, {1, 2, 1, 3, 5}, true},
    {"QIND40 u = v", "QIND40", 1, {0, 0, 3, 3}, true},
    {"QREX12 z = v", "QREX12", 1, {1, 2, 3, 2, 1}, true},
    {"QSIM4 v = w", "QSIM4", 1, {0, 0, 0, 4, 4}, true},
    {"QSIM13 equal products", "QSIM13", 1, {2, 3, 0, 3, -2}, true},
    {"QFDE11 zero", "QFDE11", 1, {3, 2, 0, 5, 2}, true},
    {"QINT4 y = w", "QINT4", 1, {1, 2, 3, 4, 1}, true},
    {"QLIE9 y 0", "QLIE9", 1, {0, 3, 1, 2}, true},
    {"QLIE9 2 and 3 gives 1", "QLIE9", 1, {2, 3, 1, 2}, true},
    {"QFDE46 2 and 5", "QFDE46", 1, {2, 5, 1, 2}, false},
    {"QPRO1 t 20 equals u", "QPRO1", 1, {0, 10, 20, 30, 20}, true},
    {"QPRO2 t 25", "QPRO2", 1, {0, 10, 20, 30, 15}, false},
    {"QFDE56 RL5 is m", "QFDE56", 1, {0}, true, {"a", "b", "c", "d", "m"}},
    {"QTOF10 RL1 = RL5", "QTOF10", 1, {0}, true, {"a", "b", "c", "d", "a"}},
    {"QTOF10 accepted", "QTOF10", 1, {0}, false},
    {"QTDL17 RL1 = RL3", "QTDL17", 3, {2, 3, 7}, true, {"a", "b", "a", "d", "e"}},
    {"QTDL17 item 3 sum 0", "QTDL17", 3, {2, 3, -5}, true},
    {"QTDL17 item 3 equal sizes of y and u", "QTDL17", 3, {2, 3, 2}, false},
    {"QTDL17 item 1 equal sizes of y and u", "QTDL17", 1, {2, 3, 2}, true},
    {"QTDL17 item 2 four terms cancel", "QTDL17", 2, {2, 3, 4, -9, 1}, true},
    {"QTDL17 item 5 four terms cancel", "QTDL17", 5, {2, 3, 4, -9, 1}, true},
    {"QTDL17 item 5 accepted", "QTDL17", 5, {2, 3, 4, 5, 1}, false},
};

// Adds nothing to RulesFixture. It gives these tests a suite name of their own, because TEST_F
// takes the name of the suite from its fixture class.
class FiveVariableRules : public RulesFixture {};

} // namespace

// Many cases come in groups that differ in one thing, so a change to a number can move a case to
// the other side of its rule. QDEC2 gets the same draw, with z + u = 3 - 3 = 0, at items 9, 10, 15
// and 16 and must reject it at 10 and 15 alone. For QTDL35 at item 1, y + u = -5 + 4 = -1 is
// rejected in year 7 and passes in year 8.
TEST_F(FiveVariableRules, RejectExactlyTheDrawsTheirCodeForbids) {
    // Some case names quote a result that has to be worked out. QWHO16 at item 5 fits y + v x w: 5
    // + 2 x -3 = -1 is rejected and 6 + 2 x -3 = 0 passes. At item 6 it fits y x v + u: 2 x 3 - 7
    // = -1. For QVOL14 the values 1570 and 1571 lie on either side of pi x 10 x 10 x 5, about
    // 1570.8.
    ExpectDecisions(AlgebraCompKestal::CheckFiveVariables, kCases);
}

// The table above checks decisions only, so the value that QPRO1 writes back to t needs a test of
// its own. The rule takes z, u, v and w from 100 and keeps the rest in t, for a rejected draw as
// well as an accepted one.
TEST_F(FiveVariableRules, Qpro1KeepsTheRemainderOf100InT) {
    // 100 - 10 - 20 - 30 - 20 leaves 20, which equals u, so the draw is rejected. The 99 loaded
    // into t is neither of the expected results, so a t that was left alone would fail the test.
    Load({"", "QPRO1", 1, {0, 10, 20, 30, 20, 99}, true});
    AlgebraCompKestal::CheckFiveVariables();
    EXPECT_TRUE(AlgebraCompKestal::P().Repeat);
    EXPECT_EQ(AlgebraCompKestal::P().t, 20);

    // With w at 15 the remainder is 25, which differs from 10, 20, 30 and 15, so the draw is
    // accepted.
    Load({"", "QPRO1", 1, {0, 10, 20, 30, 15, 99}, false});
    // A rule procedure sets Repeat but does not clear it, so the rejection of the first draw must
    // be taken back before the second is judged.
    AlgebraCompKestal::P().Repeat = false;
    AlgebraCompKestal::CheckFiveVariables();
    EXPECT_FALSE(AlgebraCompKestal::P().Repeat);
    EXPECT_EQ(AlgebraCompKestal::P().t, 25);
}
