// Figure names from letter indices.
#include "UfNumbersFixture.h"

using UfLetters = UfNumbersTest;

// Turns lists of letter indices into figure names, counting from 1 = A, skipping O, and wrapping
// so that 26 is A again.
TEST_F(UfLetters, LetterIndicesRunTogether) {
    EXPECT_EQ(UF::LStr(QVector<int>{1, 2, 3}), QStringLiteral("ABC"));
    EXPECT_EQ(UF::LStr(QVector<int>{23, 24, 25}), QStringLiteral("XYZ"));
    EXPECT_EQ(UF::LStr(QVector<int>{14, 15}), QStringLiteral("NP")); // no O among the letters
    EXPECT_EQ(UF::LStr(QVector<int>{26, 27, 28, 29}), QStringLiteral("ABCD"));
    fw::Array1<int> indices(3);
    for (int k = 0; k <= 3; ++k)
        indices(k) = k + 5;
    turns = 0;
    EXPECT_EQ(UF::LStr(indices), QStringLiteral("EFGH"));
    // One event-loop turn per index: slots 0 to 3 make four.
    EXPECT_EQ(turns, 4);
}

TEST_F(UfLetters, EmptyArrayGivesNoName) {
    EXPECT_EQ(UF::LStr(QVector<int>{}), QString());
}
