// The draw formula, the near-miss wrong value, the random order of characters and the
// product texts.
#include "UfNumbersFixture.h"

#include <algorithm>

using UfRandom = UfNumbersTest;

// The result is (offset + base) * mult, where the offset is the whole part of r * n: r 0.9999 with
// n 101 gives offset 100, and (100 + 20) * 4 = 480. With n at 0 or below the offset is 0, so
// counts 0 and -4 both give (0 + 3) * 2 = 6.
TEST_F(UfRandom, GNumFormulaTakesOneNumberPerCall) {
    struct Row {
        const char* name;
        double r;
        int n, base, mult;
        int expected;
    };
    const Row rows[] = {
        {"slot 1", 0.0, 5, 1, 1, 1},
        {"slot 5 just below 1", 0.99999999, 5, 1, 1, 5},
        {"count 1", 0.7, 1, 3, 2, 6},
        {"count 0", 0.7, 0, 3, 2, 6},
        {"negative count", 0.7, -4, 3, 2, 6},
        {"multiples of ten", 0.5, 4, 2, 10, 40},
        {"multiples of four", 0.9999, 101, 20, 4, 480},
        {"negative base", 0.3, 3, -1, 1, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        script({row.r});
        EXPECT_EQ(UF::GNum(row.n, row.base, row.mult), row.expected);
        // The scripted number is used up even when n leaves nothing to choose, so a count of 1 or
        // 0 does not shift the draws that follow.
        EXPECT_EQ(K().StartRan.ScriptRemaining(), 0);
    }
}

TEST_F(UfRandom, GNumStaysInRange) {
    bool seen[6] = {};
    for (int k = 0; k < 2000; ++k) {
        const int v = UF::GNum(5, 1, 1);
        // The range checks are ASSERTs because v indexes seen next; ending the test here keeps a
        // stray value from writing outside the six entries.
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 5);
        seen[v] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3] && seen[4] && seen[5]);
}

// The step is taken in the drawn direction and turned round if that would cross a bound: 950 + 100
// passes 1000, so the answer is 850. A step that leaves the value unchanged still has to move it,
// hence 7 becomes 8.
TEST_F(UfRandom, AIAMovesByOneStepWithinBounds) {
    struct Row {
        const char* name;
        double r; // below 0.5 draws the sign -1
        double value, step;
        int lowest, highest;
        double expected;
    };
    const Row rows[] = {
        {"below lowest goes up, not tested again", 0.1, 1, 10, 1, 5, 11},
        {"inside, down", 0.1, 500, 100, 1, 1000, 400},
        {"inside, up", 0.9, 500, 100, 1, 1000, 600},
        {"above highest goes down", 0.9, 950, 100, 1, 1000, 850},
        {"open upper bound", 0.9, 2e9, 100, 1, 2147483646, 2e9 + 100},
        {"decimal step", 0.9, 2.5, 0.1, 0, 2147483646, 2.6},
        {"zero step still differs from the value", 0.9, 7, 0, 1, 100, 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        script({row.r});
        EXPECT_DOUBLE_EQ(UF::AIA(row.value, row.step, row.lowest, row.highest), row.expected);
        // RSign keeps the sign that was drawn, not the direction taken: in the first row it is -1
        // although the value rose from 1 to 11.
        EXPECT_EQ(K().RSign, row.r < 0.5 ? -1 : 1);
    }
}

TEST_F(UfRandom, ShuffleKeepsTheCharacters) {
    EXPECT_EQ(UF::ShuffleStr(QString()), QString());
    EXPECT_EQ(UF::ShuffleStr(QStringLiteral("Q")), QStringLiteral("Q"));
    const QString word = QStringLiteral("ABCDE");
    bool changed = false;
    for (int k = 0; k < 50; ++k) {
        QString shuffled = UF::ShuffleStr(word);
        changed = changed || shuffled != word;
        // Sorting restores word because its letters are already in ascending order; a test word in
        // another order would need a sorted copy to compare with.
        std::sort(shuffled.begin(), shuffled.end());
        ASSERT_EQ(shuffled, word);
    }
    EXPECT_TRUE(changed);
    // A character outside the basic plane stays whole.
    const QString wide = QStringLiteral("a\U0001D465b");
    // The middle character takes two QChars, so the text has size 4; swapping QChars one by one
    // could part the pair, and contains would then fail.
    QString shuffled = UF::ShuffleStr(wide);
    EXPECT_EQ(shuffled.size(), wide.size());
    EXPECT_TRUE(shuffled.contains(QStringLiteral("\U0001D465")));
}

TEST_F(UfRandom, ShuffleIsRepeatableFromTheSeed) {
    K().StartRan.SetSeed(7);
    const QString first = UF::ShuffleStr(QStringLiteral("PQRSTUVW"));
    K().StartRan.SetSeed(7);
    EXPECT_EQ(UF::ShuffleStr(QStringLiteral("PQRSTUVW")), first);
}

// A shuffle takes nothing from the shared draws: what is drawn after it, seeded or
// scripted, is what would have been drawn without it.
TEST_F(UfRandom, ShuffleLeavesTheSharedDrawsAlone) {
    K().StartRan.SetSeed(11);
    const double unshuffled[] = {K().StartRan.Number(), K().StartRan.Number()};
    K().StartRan.SetSeed(11);
    const QString shuffled = UF::ShuffleStr(QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(shuffled.size(), 8);
    EXPECT_EQ(K().StartRan.Number(), unshuffled[0]);
    EXPECT_EQ(K().StartRan.Number(), unshuffled[1]);

    script({0.25, 0.75});
    UF::ShuffleStr(QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(K().StartRan.ScriptRemaining(), 2);
    // The first scripted number is still there to be drawn: 0.25 * 4 gives offset 1 and the answer
    // 2, whereas 0.75 would give 4.
    EXPECT_EQ(UF::GNum(4, 1, 1), 2);
}

TEST_F(UfRandom, ProductTexts) {
    EXPECT_EQ(UF::RandExp2(1, 5), QStringLiteral("5"));
    EXPECT_EQ(UF::RandExp2(3, 5), QStringLiteral("3#m5"));
    EXPECT_EQ(UF::RandExp2(-2, -4), QStringLiteral("-2#m-4"));
    // RandExp3 adds the product to the text of RandExp2, except when the first factor is 1 and the
    // second stands alone. A second factor of 1 is still written.
    EXPECT_EQ(UF::RandExp3(1, 5), QStringLiteral("5"));
    EXPECT_EQ(UF::RandExp3(3, 5), QStringLiteral("3#m5 = 15"));
    EXPECT_EQ(UF::RandExp3(-2, 1), QStringLiteral("-2#m1 = -2"));
}
