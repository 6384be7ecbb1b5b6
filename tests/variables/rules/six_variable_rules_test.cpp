// Six-value codes: which draws the rule of each code rejects, and the digits that the
// place-value rule of "QDEC1" leaves for its question.
#include "RuleCases.h"

using namespace velquin::test;

namespace {

// values: y z u v w t r s. The mixed numbers are u y/z and t v/w.
const RuleCase kCases[] = {
    {"QARI11 1 1/2 + 2 1/3", "QARI11", 1, {1, 2, 1, 1, 3, 2}, false},
    {"QARI11 9 1/2 + 9 1/3", "QARI11", 1, {1, 2, 9, 1, 3, 9}, true},
    {"QARI20 z 1", "QARI20", 1, {1, 1, 1, 1, 3, 2}, true},
    {"QARI20 w 1", "QARI20", 1, {1, 2, 1, 1, 1, 2}, true},
    {"QARI20 z 0", "QARI20", 1, {1, 0, 1, 1, 3, 2}, true},
    {"QARI12 9 1/2 - 1 1/3", "QARI12", 1, {1, 2, 9, 1, 3, 1}, false},
    {"QARI21 20 1/2 - 5 1/3", "QARI21", 1, {1, 2, 20, 1, 3, 5}, true},
    {"QARI13 2 1/4 x 1 1/3", "QARI13", 1, {1, 4, 2, 1, 3, 1}, false},
    {"QARI22 9 1/2 x 9 1/3", "QARI22", 1, {1, 2, 9, 1, 3, 9}, true},
    {"QARI22 w 1", "QARI22", 1, {1, 4, 2, 1, 1, 1}, true},
    {"QARI17 9 1/2 / 1 1/3 equal numerators", "QARI17", 1, {1, 2, 9, 1, 3, 1}, true},
    {"QARI17 9 1/2 / 1 2/3", "QARI17", 1, {1, 2, 9, 2, 3, 1}, false},
    {"QARI23 equal whole parts", "QARI23", 1, {1, 2, 3, 2, 3, 3}, true},
    {"QARI23 20 1/2 / 1 2/3", "QARI23", 1, {1, 2, 20, 2, 3, 1}, true},
    {"QWHO17 sum 0", "QWHO17", 1, {2, 2, 0, -1}, false},
    {"QWHO17 sum -1", "QWHO17", 1, {2, 3, 0, -1}, true},
    {"QDEC4 all zero", "QDEC4", 1, {5, 5, 0, 0, 0, 0}, true},
    {"QDEC4 one not zero", "QDEC4", 1, {5, 5, 1, 0, 0, 0}, false},
    {"QDEC1 digit 7 alone", "QDEC1", 1, {3, 0, 7, 3, 5, 3}, false},
    {"QDEC1 digit 0", "QDEC1", 1, {3, 0, 7, 3, 5, 2}, true},
    {"QDEC1 digit 3 twice", "QDEC1", 1, {3, 0, 7, 3, 5, 1}, true},
    {"QDEC1 position 6", "QDEC1", 1, {3, 0, 7, 3, 5, 6}, true},
    {"QPOL18 2u + w = 10", "QPOL18", 1, {0, 0, 3, 1, 4, 1}, true},
    {"QPOL18 accepted", "QPOL18", 1, {0, 0, 3, 1, 5, 1}, false},
    {"QPOL14 odd item w 90", "QPOL14", 1, {0, 0, 0, 0, 90, 0}, false},
    {"QPOL14 odd item w 130", "QPOL14", 1, {0, 0, 0, 0, 130, 0}, false},
    {"QPOL14 odd item w 89", "QPOL14", 1, {0, 0, 0, 0, 89, 0}, true},
    {"QPOL14 even item t 110", "QPOL14", 2, {0, 0, 0, 0, 50, 110}, false},
    {"QPOL14 even item t 131", "QPOL14", 2, {0, 0, 0, 0, 120, 131}, true},
    {"QIND27 odd item all positive", "QIND27", 1, {0, 1, 2, 3, 4}, true},
    {"QIND27 odd item mixed signs", "QIND27", 1, {0, 1, -2, 3, 4}, false},
    {"QIND27 even item t 1", "QIND27", 2, {1, 2, 3, -4, 5, 1}, true},
    {"QIND27 even item accepted", "QIND27", 2, {1, 2, 3, -4, 5, 2}, false},
    {"QFUR6 accepted", "QFUR6", 1, {100, 60, 80, 40, 3, 5}, false},
    {"QGEO51 odd difference", "QGEO51", 1, {100, 60, 81, 40, 3, 5}, true},
    {"QFUR7 equal quotients", "QFUR7", 1, {100, 60, 80, 40, 5, 5}, true},
    {"QGEO52 z = v", "QGEO52", 1, {100, 60, 80, 60, 3, 5}, true},
    {"QREX9 w = t", "QREX9", 1, {1, 2, 3, 4, 5, 5}, true},
    {"QSUR11 u squared y above 100", "QSUR11", 1, {3, 2, 6, 1}, true},
    {"QSUR11 accepted", "QSUR11", 1, {2, 3, 5, 1}, false},
    {"QSIM7 4 is a multiple of 2", "QSIM7", 1, {0, 0, 2, 4, 1, 2}, true},
    {"QSIM7 4 and 6", "QSIM7", 1, {0, 0, 4, 6, 1, 2}, false},
    {"QSIM7 w = t", "QSIM7", 1, {0, 0, 4, 6, 2, 2}, true},
    {"QSIM7 u 0", "QSIM7", 1, {0, 0, 0, 6, 1, 2}, true},
    {"QIND5 w 2 and t 2", "QIND5", 1, {1, 1, 1, 1, 2, 2}, true},
    {"QREX1 same letters", "QREX1", 1, {1, 1, 1, 1, 1, 1}, true, {"c", "c", "a", "d", "e"}},
    {"QIND7 accepted", "QIND7", 1, {2, 3, 2, 3, 2, 3}, false},
    {"QLIE8 zero", "QLIE8", 1, {3, 2, 0, 5, 2}, true},
    {"QFDE45 accepted", "QFDE45", 1, {3, 2, 0, 6, 2}, false},
};

// Rules of this family may write to shared state besides Repeat. QDEC1 stores digits, text and a
// counter, and the tests after the case table check those.
class SixVariableRules : public RulesFixture {};

} // namespace

// The mixed-number cases are easiest to read as sums: QARI11 accepts 1 1/2 + 2 1/3 = 3 5/6 and
// rejects 9 1/2 + 9 1/3 = 18 5/6. QARI20 rejects a denominator of 1, and also one of 0. QSUR11
// rejects u x u x y = 6 x 6 x 3 = 108, which is above 100, and accepts 5 x 5 x 2 = 50.
TEST_F(SixVariableRules, RejectExactlyTheDrawsTheirCodeForbids) {
    // Some rules read other values by item parity: QPOL14 judges w at odd items, where 90 and 130
    // pass and 89 fails, but t at even items, where 110 passes and 131 fails. QPOL18 rejects 2u +
    // w = 2 x 3 + 4 = 10.
    ExpectDecisions(AlgebraCompKestal::CheckSixVariables, kCases);
}

// For QDEC1 the values y to w are the digits at positions 1 to 5 and t is the position asked for.
// The question needs the digits afterwards, so they must be stored even when the draw is rejected.
TEST_F(SixVariableRules, Qdec1StoresItsDigitsForTheQuestionWhateverItDecides) {
    struct Row {
        const char* name;
        int position;
        bool rejected;
        const char* asked;
        // What the scan for a second copy of the asked digit leaves in s. It reads 6 when all five
        // positions were passed, and 4 when the scan stopped at the twin: the 3 of position 1
        // comes again at position 4.
        int counterAfter;
    };
    const Row rows[] = {
        {"digit 7 accepted", 3, false, "7", 6},
        {"digit 0 rejected", 2, true, "0", 6},
        {"digit 3 rejected at its twin", 1, true, "3", 4},
    };
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 2;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Gives room for three questions, so that the digits can go under iLoop = 2 while column 1
        // is watched for stray writes.
        K.StatsArray.Redim(7, 1, 3);
        Load({"", "QDEC1", 1, {3, 0, 7, 3, 5, row.position}, row.rejected});
        K.Repeat = false;
        AlgebraCompKestal::CheckSixVariables();
        EXPECT_EQ(K.Repeat, row.rejected);
        EXPECT_EQ(K.AP2, QString::fromLatin1(row.asked));
        // The digit 0 has no twin, so its scan runs to 6 as for an accepted draw; the rejection
        // there comes from the 0 itself.
        EXPECT_EQ(K.s, row.counterAfter);
        const int digits[] = {3, 0, 7, 3, 5};
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(K.StatsArray(k, 1, 2), digits[k - 1]) << k;
        EXPECT_EQ(K.StatsArray(1, 1, 1), 0); // other questions' columns untouched
    }
}

// Same draw as the accepted "digit 7" row above, so the only thing that can turn it down is the
// lack of room.
TEST_F(SixVariableRules, Qdec1WithoutRoomForItsDigitsIsRejectedNotACrash) {
    auto& K = AlgebraCompKestal::P();
    // The first bound of 3 is too small for five digits, while the last bound still covers iLoop =
    // 1. The place that is missing is thus one for a digit, not for the question.
    K.StatsArray.Redim(3, 1, 1);
    K.iLoop = 1;
    Load({"", "QDEC1", 1, {3, 0, 7, 3, 5, 3}, true});
    K.Repeat = false;
    AlgebraCompKestal::CheckSixVariables();
    EXPECT_TRUE(K.Repeat);
}
