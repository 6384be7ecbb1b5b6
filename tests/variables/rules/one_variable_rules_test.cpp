// One-value codes: which draws the rule of each code rejects.
#include "RuleCases.h"

using namespace velquin::test;

namespace {

// values: y z u v w t r s
const RuleCase kCases[] = {
    {"no rule: QPAI27 takes any draw", "QPAI27", 1, {1, 1, 1, 1, 1, 1, 1, 1}, false},
    {"QARI5 z = u", "QARI5", 1, {2, 3, 3, 5, 7}, true},
    {"QWHO24 z = w even with u, v apart", "QWHO24", 1, {0, 2, 3, 5, 2}, true},
    {"QWHO24 y is not looked at", "QWHO24", 1, {3, 3, 5, 7, 11}, false},
    {"QFAC43 four different", "QFAC43", 1, {0, 2, 3, 5, 7}, false},
    {"QVOL16 y = w", "QVOL16", 1, {5, 0, 2, 3, 5}, true},
    {"QVOL16 z is not looked at", "QVOL16", 1, {5, 5, 2, 3, 7}, false},
    {"QROO23 64", "QROO23", 1, {64}, true},
    {"QROO23 99", "QROO23", 1, {99}, false},
    {"QROO23 100", "QROO23", 1, {100}, true},
    {"QIND32 64", "QIND32", 1, {64}, true},
    {"QROO24 64", "QROO24", 1, {64}, false},
    {"QIND33 100", "QIND33", 1, {100}, true},
    {"QPAI1 20", "QPAI1", 1, {20}, false},
    {"QPAI1 50", "QPAI1", 1, {50}, false},
    {"QPAI1 7", "QPAI1", 1, {7}, true},
    {"QPAI1 21", "QPAI1", 1, {21}, true},
    {"QPAI23 25", "QPAI23", 1, {25}, false},
    {"code in lower case", "qroo23", 1, {64}, true},
    {"QSUR1 y squared equals z", "QSUR1", 1, {3, 9, 1, 2, 4}, true},
    {"QSUR1 five different", "QSUR1", 1, {3, 8, 1, 2, 4}, false},
    {"QSUR2 r = z", "QSUR2", 1, {0, 4, 1, 2, 3, 5, 4}, true},
    {"QSUR3 u = t", "QSUR3", 1, {0, 4, 1, 2, 3, 1, 6}, true},
    {"QSUR3 all apart", "QSUR3", 1, {0, 4, 1, 2, 3, 5, 6}, false},
    {"QVOL22 y = u", "QVOL22", 1, {4, 0, 4, 5, 6}, true},
    {"QPER25 z = v", "QPER25", 1, {0, 3, 4, 3}, true},
    {"QPER26 y is not looked at", "QPER26", 1, {3, 3, 4, 5}, false},
    {"QPOL15 7", "QPOL15", 1, {7}, true},
    {"QPOL15 11", "QPOL15", 1, {11}, true},
    {"QPOL15 9", "QPOL15", 1, {9}, false},
    {"QAOP11 ratio 2.6", "QAOP11", 1, {0, 0, 0, 0, 0, 0, 26, 10}, true},
    {"QSAR6 ratio 2.5 passes", "QSAR6", 1, {0, 0, 0, 0, 0, 0, 25, 10}, false},
    {"QSAR8 ratio above 2.5", "QSAR8", 6, {0, 0, 0, 0, 0, 14, 3, 1}, true},
    {"QSAR8 t 13 at item 2", "QSAR8", 2, {0, 0, 0, 0, 0, 13, 2, 1}, true},
    {"QSAR8 t 13 at item 1", "QSAR8", 1, {0, 0, 0, 0, 0, 13, 2, 1}, false},
    {"QSAR8 t 14 at item 3", "QSAR8", 3, {0, 0, 0, 0, 0, 14, 2, 1}, false},
    {"QPER58 t 117 at item 5", "QPER58", 5, {0, 0, 0, 0, 0, 117, 2, 1}, false},
    {"QPER58 t 117 at item 4", "QPER58", 4, {0, 0, 0, 0, 0, 117, 2, 1}, true},
    {"QSAR8 t 13 at item 6", "QSAR8", 6, {0, 0, 0, 0, 0, 13, 2, 1}, false},
    {"QFUR3 accepted", "QFUR3", 1, {100, 0, 50, 0, 0, 20}, false},
    {"QFUR3 odd y", "QFUR3", 1, {101, 0, 50, 0, 0, 20}, true},
    {"QFUR3 y below 80", "QFUR3", 1, {78, 0, 50, 0, 0, 20}, true},
    {"QFUR3 t = u", "QFUR3", 1, {100, 0, 20, 0, 0, 20}, true},
    {"QGEO48 large y with small t", "QGEO48", 1, {170, 0, 20, 0, 0, 5}, true},
    {"QGEO48 large y with t 10", "QGEO48", 1, {170, 0, 20, 0, 0, 10}, false},
    {"QFUR5 odd y", "QFUR5", 1, {11, 0, 15, 16, 2}, true},
    {"QFUR5 same letters", "QFUR5", 1, {10, 0, 15, 16, 2}, true, {"p", "p", "c", "d", "e"}},
    {"QFUR5 item 5 w = 1", "QFUR5", 5, {10, 0, 15, 16, 1}, true},
    {"QFUR5 item 5 half-sum 10", "QFUR5", 5, {10, 0, 15, 15, 2}, true},
    {"QFUR5 item 5 half-sum 10.5", "QFUR5", 5, {10, 0, 15, 16, 2}, false},
    {"QGEO50 item 10 half-sum 10", "QGEO50", 10, {10, 0, 15, 15, 2}, true},
    {"QGEO50 item 6 only y and letters", "QGEO50", 6, {10, 0, 15, 15, 1}, false},
    {"QPRO14 z = u", "QPRO14", 1, {0, 4, 4}, true},
    {"QARI19 2", "QARI19", 1, {2}, true},
    {"QARI19 5", "QARI19", 1, {5}, true},
    {"QARI19 3", "QARI19", 1, {3}, false},
    {"QFAC6 same letters", "QFAC6", 1, {0}, true, {"a", "a", "c", "d", "e"}},
    {"QFAC7 letters differ", "QFAC7", 1, {0}, false},
    {"QFAC8 RL1 = RL3", "QFAC8", 1, {0}, true, {"a", "b", "a", "d", "e"}},
    {"QFAC23 item 16 needs three letters", "QFAC23", 16, {0}, true, {"a", "b", "a", "d", "e"}},
    {"QFAC23 item 17 needs two", "QFAC23", 17, {0}, false, {"a", "b", "a", "d", "e"}},
    {"QFAC23 item 17 RL1 = RL2", "QFAC23", 17, {0}, true, {"a", "a", "c", "d", "e"}},
    {"QTDL58 item 3 RL2 = RL3", "QTDL58", 3, {0}, true, {"a", "b", "b", "d", "e"}},
    {"QTDL58 item 6 RL2 = RL3", "QTDL58", 6, {0}, false, {"a", "b", "b", "d", "e"}},
    {"QTDL21 4 and -4", "QTDL21", 1, {4, 2, -4, 3}, true},
    {"QTDL21 sizes apart", "QTDL21", 1, {4, -2, 5, 3}, false},
};

// The family is named for the count of its codes, not for how many values a rule may read: QSUR2
// compares r with z, and QSAR8 looks at t, r and s. A draw for a one-value code can therefore need
// all eight values filled in.
class OneVariableRules : public RulesFixture {};

} // namespace

// Neighbouring cases fix where a rule starts and stops. The ratio r / s of 26 / 10 = 2.6 is
// rejected for QAOP11, while 25 / 10 = 2.5 passes for QSAR6, so 2.5 itself is still allowed.
// Whole-number division would turn both into 2 and lose the difference.
TEST_F(OneVariableRules, RejectExactlyTheDrawsTheirCodeForbids) {
    // The same draw can be judged differently by item: QSAR8 rejects t 13 at item 2 but takes it
    // at items 1 and 6, and QFAC23 rejects RL1 = RL3 at item 16 but not at item 17. Cases named
    // "not looked at" hold an equal pair that must be ignored, such as y = z = 3 for QWHO24. The
    // lower-case "qroo23" must give the same decision on 64 as "QROO23".
    ExpectDecisions(AlgebraCompKestal::CheckOneVariable, kCases);
}

// QSUR1 works out y x y, compares it with the other values and leaves it in s. The case table
// cannot show this, because it holds the expected decision and not the values after the call. The
// two halves cover a rejected and an accepted draw, so storing the square on one path alone would
// fail.
TEST_F(OneVariableRules, Qsur1KeepsYSquaredInSWhetherOrNotItRejects) {
    // 3 x 3 = 9 equals z, so the draw is rejected. The 77 loaded into s matches neither expected
    // square, so the check on s passes only if the rule has written it.
    Load({"", "QSUR1", 1, {3, 9, 1, 2, 4, 0, 0, 77}, true});
    AlgebraCompKestal::CheckOneVariable();
    EXPECT_TRUE(AlgebraCompKestal::P().Repeat);
    EXPECT_EQ(AlgebraCompKestal::P().s, 9);

    // 4 x 4 = 16 differs from 9, 1, 2 and 3, so the draw is accepted and s must hold 16, not the 9
    // of the first half.
    Load({"", "QSUR1", 1, {4, 9, 1, 2, 3, 0, 0, 77}, false});
    // Repeat is still true from the first half, and the procedure would leave it so even for a
    // good draw. Without this line the EXPECT_FALSE below could not tell the two draws apart.
    AlgebraCompKestal::P().Repeat = false;
    AlgebraCompKestal::CheckOneVariable();
    EXPECT_FALSE(AlgebraCompKestal::P().Repeat);
    EXPECT_EQ(AlgebraCompKestal::P().s, 16);
}
