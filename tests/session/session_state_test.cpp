/*
 * Checks what the single Properties instance holds at the start, after a reset, and when it is
 * reached through its parts. The fixture resets the instance before each test, so values left by
 * one test cannot reach the next. Arrays are examined by their upper bounds, and writes through a
 * part are read back through P().
 */
#include "AlgebraCompKestal.h"

#include <gtest/gtest.h>

namespace {

class SessionStateTest : public ::testing::Test {
  protected:
    void SetUp() override { AlgebraCompKestal::ResetProperties(); }
    AlgebraCompKestal::Properties& K = AlgebraCompKestal::P();
};

TEST_F(SessionStateTest, ArraysHaveTheirStartBoundsBeforeAnyExercise) {
    // Ubound gives the last index of a dimension counted from 1, so -1 means that it has no
    // elements yet, while 27 means 28 rows.
    EXPECT_EQ(K.QuesAry.Ubound(1), -1);
    EXPECT_EQ(K.QuesAry.Ubound(2), -1);
    EXPECT_EQ(K.QuestionAskedBefore.Ubound(1), -1);
    EXPECT_EQ(K.LetterAskedBefore.Ubound(1), -1);
    EXPECT_EQ(K.ArrayRange.Ubound(1), 100);
    EXPECT_EQ(K.ArrayRange.Ubound(2), -1);
    EXPECT_EQ(K.StatsArray.Ubound(3), -1);
    EXPECT_EQ(K.FactorArray.Ubound(), 0);
    EXPECT_EQ(K.FactorsPairs.Ubound(), 0);
    // ASSERT stops at the first cell that is not zero, where EXPECT could report all 84.
    for (int row = 0; row <= 27; ++row)
        for (int col = 0; col <= 2; ++col)
            ASSERT_EQ(K.FirstFourPrimes(row, col), 0);
    EXPECT_EQ(K.FirstFourPrimes.Ubound(1), 27);
    EXPECT_EQ(K.FirstFourPrimes.Ubound(2), 2);
    // Row 28 is the first one past the end; the access must throw and not touch memory beyond the
    // array.
    EXPECT_THROW(K.FirstFourPrimes(28, 0), fw::OutOfBounds);
}

TEST_F(SessionStateTest, HelperProgramSlotsAreFiveEmptySlots) {
    EXPECT_EQ(K.LaunchFold.Ubound(), 4);
    for (int slot = 0; slot <= 4; ++slot) {
        EXPECT_TRUE(K.LaunchFold(slot).IsNull());
        EXPECT_EQ(K.LaunchHor(slot), 0);
        EXPECT_EQ(K.LaunchVer(slot), 0);
        EXPECT_EQ(K.LaunchIconIndex(slot), 0);
    }
}

TEST_F(SessionStateTest, RowCountsAreZeroUntilASetIsDrawn) {
    EXPECT_EQ(K.L1, 0);
    EXPECT_EQ(K.L2, 0);
    EXPECT_EQ(K.L25, 0);
}

TEST_F(SessionStateTest, ResetDiscardsEverythingAnExerciseLeft) {
    // The array starts without rows, so it needs a size before the cell below can be written.
    K.QuesAry.Redim(3, 7);
    K.QuesAry(2, 1) = QStringLiteral("QWHO3");
    K.SetQuestion = QStringLiteral("QWHO3");
    K.Count = 4;
    K.bQues = true;
    K.TimeTaken = fw::Date::FromTotalSeconds(100);
    AlgebraCompKestal::ResetProperties();
    EXPECT_EQ(K.QuesAry.Ubound(1), -1);
    EXPECT_TRUE(K.SetQuestion.isEmpty());
    EXPECT_EQ(K.Count, 0);
    EXPECT_FALSE(K.bQues);
    // An unset time differs from a time of zero, so the test asks for has_value and not for a
    // number.
    EXPECT_FALSE(K.TimeTaken.has_value());
}

TEST_F(SessionStateTest, NumericAnswerEqualsTextThatSpellsTheSameNumber) {
    K.x = 12;
    K.Answer = QStringLiteral("12");
    EXPECT_TRUE(K.x == K.Answer);
    // The comparison goes by number: blanks around the text and a zero fraction make no
    // difference, though as text "12" and " 12.0 " differ.
    K.Answer = QStringLiteral(" 12.0 ");
    EXPECT_TRUE(K.x == K.Answer);
    K.Answer = QStringLiteral("13");
    EXPECT_FALSE(K.x == K.Answer);
}

// A part is a view of the one instance, not a copy: what a routine writes through a
// part is what every other reader of the properties sees, and a reset clears it.
TEST_F(SessionStateTest, PartsAreViewsOfTheOneInstance) {
    using namespace AlgebraCompKestal;
    Drawn().y = 17;
    QuestionText().QuesStr = QStringLiteral("Find y.");
    RunningSet().SetQuestion = QStringLiteral("QWHO3");
    Student().FirstNameStr = QStringLiteral("Ada");
    Settings().sComma = QStringLiteral(" ");
    Layout().Adjdown = 2;
    Folders().bStandardSave = true;
    // Hides the fixture's member of the same name and is const, so the checks below can only read.
    const Properties& K = P();
    EXPECT_EQ(K.y, 17);
    EXPECT_EQ(K.QuesStr, QStringLiteral("Find y."));
    EXPECT_EQ(K.SetQuestion, QStringLiteral("QWHO3"));
    EXPECT_EQ(K.FirstNameStr, QStringLiteral("Ada"));
    EXPECT_EQ(K.sComma, QStringLiteral(" "));
    EXPECT_EQ(K.Adjdown, 2);
    EXPECT_TRUE(K.bStandardSave);
    ResetProperties();
    // The parts are fetched anew after the reset, which shows that they still lead to the cleared
    // instance.
    EXPECT_EQ(Drawn().y, 0);
    EXPECT_TRUE(QuestionText().QuesStr.isEmpty());
    EXPECT_FALSE(Folders().bStandardSave);
}

} // namespace
