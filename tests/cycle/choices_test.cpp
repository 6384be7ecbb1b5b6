// The five-choice answer set: slots, the generic builders and the duplicate checks.
#include "CycleError.h"
#include "CycleTestSupport.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

namespace MCA = MultipleChoiceAnswers;

// Each test starts from a reset state set up as a one-question interactive set with the slots
// fixed at 1 to 5, so the answer builders can be called directly. Builders and checks read and
// write two shared property objects, reached here through K() and M(): the question value x is in
// one, the slots and the five answers in the other.
class ChoicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CycleTest::ResetAll(11);
        K().bQues = true;
        K().iLoop = 1;
        K().NumberOfQuestions = 1;
        // Direct builder calls need valid slots before they run. SetupMultipleChoiceAnswers
        // replaces these fixed ones with its own draw.
        Slots(1, 2, 3, 4, 5);
    }
    static AlgebraCompKestal::Properties& K() { return AlgebraCompKestal::P(); }
    static MCA::Properties& M() { return MCA::P(); }
    static void Slots(int c, int w1, int w2, int w3, int w4) {
        M().CChoice = c;
        M().IChoice1 = w1;
        M().IChoice2 = w2;
        M().IChoice3 = w3;
        M().IChoice4 = w4;
    }
    // Here k counts the wrong choices from 1 to 4 and is not a slot number. WrongSlot turns it
    // into the index of the answer array, so the tests hold wherever the correct answer sits.
    static double Num(int k) { return M().ArAnsNum(MCA::WrongSlot(k)); }
    static QString Text(int k) { return M().ArAns(MCA::WrongSlot(k), 1); }
    // A set drops equal values, so a size of 5 proves that all five answers differ, the correct
    // one included.
    static QSet<double> Numbers() {
        QSet<double> values;
        for (int slot = 1; slot <= 5; ++slot)
            values.insert(M().ArAnsNum(slot));
        return values;
    }
    static QSet<QString> Texts() {
        QSet<QString> values;
        for (int slot = 1; slot <= 5; ++slot)
            values.insert(M().ArAns(slot, 1));
        return values;
    }
    // Comparing sets catches both faults at once: slots 1, 2, 2, 4, 5 collapse to four members,
    // and a slot of 0 or 6 is a member that does not belong.
    static bool IsPermutation() {
        QSet<int> s{M().CChoice, M().IChoice1, M().IChoice2, M().IChoice3, M().IChoice4};
        return s == QSet<int>{1, 2, 3, 4, 5};
    }
};

// False tells the dispatcher that the choice code has no builder.
bool NoBuilder(const QString&) {
    return false;
}
// True reports the code as handled although no answer is written, which is enough for tests that
// look only at the slots.
bool EmptyBuilder(const QString&) {
    return true;
}

TEST_F(ChoicesTest, SlotsAreAPermutationAndTheCorrectOneIsSpread) {
    MCA::SetBuilderDispatch(&EmptyBuilder);
    // Index 0 stays unused so that slots 1 to 5 index the counts directly.
    int correctAt[6] = {};
    for (int q = 0; q < 500; ++q) {
        MCA::SetupMultipleChoiceAnswers();
        // This must be an ASSERT: a slot outside 1 to 5 would make the next line write beyond the
        // array.
        ASSERT_TRUE(IsPermutation());
        ++correctAt[M().CChoice];
    }
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        // With 500 draws over five slots each expects 100, with a standard deviation of about 9,
        // so 60 to 140 allows for chance but not for a slot that is favoured.
        EXPECT_GT(correctAt[slot], 60);
        EXPECT_LT(correctAt[slot], 140);
    }
}

TEST_F(ChoicesTest, WorksheetSlotsAreStoredAndReadBackForTheSolutions) {
    MCA::SetBuilderDispatch(&EmptyBuilder);
    K().bQues = false;
    K().bWsh = true;
    K().NumberOfQuestions = 3;
    QList<QList<int>> stored;
    for (int row = 1; row <= 3; ++row) {
        K().iLoop = row;
        MCA::SetupMultipleChoiceAnswers();
        stored << QList<int>{M().CChoice, M().IChoice1, M().IChoice2, M().IChoice3, M().IChoice4};
    }
    // The first index is the place within the slot order, with the correct slot at 1, and the
    // second is the question row.
    EXPECT_EQ(M().StoreOrdAr.Ubound(1), 5);
    EXPECT_EQ(M().StoreOrdAr.Ubound(2), 3);
    K().bWsh = false;
    K().bSol = true;
    // Reading the rows from last to first shows that the slots are looked up by iLoop. A pass that
    // merely repeated the draws in sequence would give row 3 the slots of row 1.
    for (int row = 3; row >= 1; --row) {
        K().iLoop = row;
        MCA::SetupMultipleChoiceAnswers();
        EXPECT_EQ((QList<int>{M().CChoice, M().IChoice1, M().IChoice2, M().IChoice3, M().IChoice4}),
                  stored[row - 1]);
    }
    // A solutions row that no worksheet stored gets fresh slots, not a bad index.
    K().iLoop = 7;
    EXPECT_NO_THROW(MCA::SetupMultipleChoiceAnswers());
    EXPECT_TRUE(IsPermutation());
}

// The solutions draw the slots as their worksheet did before reading them back, so the
// random numbers after the slots (those a builder takes) are the worksheet's.
TEST_F(ChoicesTest, SolutionsTakeTheWorksheetsSlotDraws) {
    MCA::SetBuilderDispatch(&EmptyBuilder);
    K().bQues = false;
    K().bWsh = true;
    K().NumberOfQuestions = 1;
    K().iLoop = 1;
    K().StartRan.SetSeed(321);
    MCA::SetupMultipleChoiceAnswers();
    // This is the first random number after the slot draws. The solutions pass can meet the same
    // number only if it takes exactly as many draws from the same seed.
    const double afterWorksheet = K().StartRan.Number();
    K().bWsh = false;
    K().bSol = true;
    K().StartRan.SetSeed(321);
    MCA::SetupMultipleChoiceAnswers();
    EXPECT_EQ(K().StartRan.Number(), afterWorksheet);
}

TEST_F(ChoicesTest, ExampleSheetDrawsSlotsAndStoresNothing) {
    MCA::SetBuilderDispatch(&EmptyBuilder);
    K().bQues = false;
    K().bEg = true;
    MCA::SetupMultipleChoiceAnswers();
    EXPECT_TRUE(IsPermutation());
    // An upper bound of 0, against 5 after a worksheet, shows that no slot store was made.
    EXPECT_EQ(M().StoreOrdAr.Ubound(1), 0);
}

TEST_F(ChoicesTest, ACodeWithoutBuilderIsRefusedNotLeftWithOldChoices) {
    MCA::SetBuilderDispatch(&NoBuilder);
    M().TANG = QStringLiteral("CAA3");
    K().SetQuestion = QStringLiteral("QROO9");
    // The text of the error matters as well as its type: it has to name both the choice code and
    // the question code, so the exception is caught and read.
    try {
        MCA::SetupMultipleChoiceAnswers();
        FAIL() << "no error";
    } catch (const CycleError& e) {
        EXPECT_TRUE(e.explanation().contains(QStringLiteral("CAA3")));
        EXPECT_TRUE(e.explanation().contains(QStringLiteral("QROO9")));
    }
}

TEST_F(ChoicesTest, WrongValuesAroundABase) {
    struct Case {
        const char* name;
        double x, base, step;
        int lo, hi;
        QList<QSet<double>> allowed; // per wrong slot
    };
    // The k-th wrong value lies k steps from the base, on either side if the limits allow. For
    // base 2, step 1 and lo 1, the first may be 1 or 3, but the second cannot be 0 and must be 4.
    // For base 98, step 5 and hi 100, 103 is too high, so 93 is the one value left.
    const Case cases[] = {
        {"both sides", 7, 7, 1, 1, MCA::kNoUpperBound, {{6, 8}, {5, 9}, {4, 10}, {3, 11}}},
        {"below lo turns up", 2, 2, 1, 1, MCA::kNoUpperBound, {{1, 3}, {4}, {5}, {6}}},
        {"above hi turns down", 98, 98, 5, 0, 100, {{93}, {88}, {83}, {78}}},
        {"angles by ten", 15, 15, 10, 1, MCA::kNoUpperBound, {{5, 25}, {35}, {45}, {55}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Where two values are allowed either may come up, so one call would not exercise both
        // sides.
        for (int repeat = 0; repeat < 20; ++repeat) {
            K().x = c.x;
            MCA::CAAIA(c.base, c.step, c.lo, 1, 0, c.hi);
            EXPECT_EQ(M().ArAnsNum(M().CChoice), c.x);
            for (int k = 1; k <= 4; ++k)
                EXPECT_TRUE(c.allowed[k - 1].contains(Num(k))) << k << ": " << Num(k);
        }
    }
}

TEST_F(ChoicesTest, AllXGivesFourDistinctSmallWholeNumbers) {
    // The correct 30 lies outside the wrong values' range of 1 to 12, so it cannot clash with
    // them.
    K().x = 30;
    MCA::CreateAnswersALLX(12);
    EXPECT_EQ(M().ArAns(M().CChoice, 1), QStringLiteral("30"));
    EXPECT_EQ(Numbers().size(), 5);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_GE(Num(k), 1);
        EXPECT_LE(Num(k), 12);
        EXPECT_EQ(Text(k), QString::number(int(Num(k))));
    }
    EXPECT_EQ(K().x.IntegerValue(), 30) << "x stays the number";
}

TEST_F(ChoicesTest, NumericCheckChangesOnlyTheLaterOfEqualValues) {
    for (int repeat = 0; repeat < 50; ++repeat) {
        // The correct answer is 7 and the wrong ones are 7, 7, 9, 9. The first two clash with the
        // correct answer and the fourth with the third, so the third may stay.
        MCA::SetMultAnsNum(7, 7, 7, 9, 9, false);
        MCA::CheckDifferentAnswers(12);
        EXPECT_EQ(M().ArAnsNum(M().CChoice), 7);
        EXPECT_EQ(Numbers().size(), 5);
        // If a replacement for the first or second happens to be 9, the third becomes the later of
        // two equal values and may change too, so that case is left out.
        if (Num(1) != 9 && Num(2) != 9) {
            EXPECT_EQ(Num(3), 9) << "a value that does not clash is kept";
        }
    }
}

TEST_F(ChoicesTest, ChecksEndEvenWhenTooFewReplacementsExist) {
    // With n = 1 only the value 1 can come up at random; the check still ends with five
    // different values.
    MCA::SetMultAnsNum(1, 1, 1, 1, 1, false);
    MCA::CheckDifferentAnswers(1);
    EXPECT_EQ(Numbers().size(), 5);
    MCA::SetMultAnsStr(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                       QStringLiteral("1"), 1);
    EXPECT_EQ(Texts().size(), 5);
}

TEST_F(ChoicesTest, PrimeQuestionsReplaceClashesWithProductsOfTwoPrimes) {
    K().SetQuestion = QStringLiteral("QARI5");
    for (int repeat = 0; repeat < 30; ++repeat) {
        // The last argument, true, has the texts written along with the numbers, which the check
        // on Texts() below relies on.
        MCA::SetMultAnsNum(13, 13, 13, 13, 13, true);
        for (int k = 1; k <= 4; ++k) {
            const int v = int(Num(k));
            bool composite = false;
            // Trial division up to the square root is enough: 15 is caught at 3, and 4 at 2
            // because 2 * 2 <= 4. A prime leaves composite false.
            for (int d = 2; d * d <= v; ++d)
                composite = composite || v % d == 0;
            EXPECT_TRUE(composite) << v;
            EXPECT_LE(v, 361);
        }
        EXPECT_EQ(Texts().size(), 5);
    }
}

TEST_F(ChoicesTest, TextCheckIgnoresCaseAndReplacesWithBareDigits) {
    MCA::SetMultAnsStr(QStringLiteral("5!i cm!i"), QStringLiteral("5!I CM!i"), QStringLiteral("7!i cm!i"),
                       QStringLiteral("8!i cm!i"), QStringLiteral("9!i cm!i"), 1);
    EXPECT_EQ(M().ArAns(M().CChoice, 1), QStringLiteral("5!i cm!i"));
    EXPECT_EQ(Texts().size(), 5);
    bool ok = false;
    // QString::toInt accepts only a text that is a number as a whole, so a replacement that kept
    // its unit or its !i marks would fail here.
    Text(1).toInt(&ok);
    EXPECT_TRUE(ok) << Text(1).toStdString();
}

TEST_F(ChoicesTest, NumbersToTexts) {
    // A repeated 2.5 becomes a whole number; the texts are plain and x the correct text.
    MCA::SetMultAnsNum(2.5, 2.5, 3, 4, 5, false);
    MCA::AFA3(12);
    EXPECT_EQ(K().x.kind(), fw::Variant::Kind::String);
    EXPECT_EQ(K().x.StringValue(), QStringLiteral("2.5"));
    EXPECT_EQ(Texts().size(), 5);
    EXPECT_NE(Text(1), QStringLiteral("2.5"));

    MCA::SetMultAnsNum(12500, 3, 1250, 4, 2.25, false);
    MCA::AFA3(12);
    // The five-digit correct value gets a thousands comma while the four-digit 1250 below stays
    // without one.
    EXPECT_EQ(K().x.StringValue(), QStringLiteral("12,500"));
    EXPECT_EQ(Text(2), QStringLiteral("1250"));
    EXPECT_EQ(Text(4), QStringLiteral("2.25"));

    K().x = 20;
    MCA::SetMultAnsStr(QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("35"),
                       QStringLiteral("40"), 1);
    // The suffix goes on all the choices and on x, which turns from the number 20 into the text
    // "20%".
    MCA::CAAS(QStringLiteral("%"), 12, QString());
    EXPECT_EQ(K().x.StringValue(), QStringLiteral("20%"));
    EXPECT_EQ(Text(4), QStringLiteral("40%"));

    MCA::SetMultAnsNum(3.5, 1, 2, 4, 5, false);
    MCA::AFA2(QStringLiteral("-#0.00"));
    // The leading minus of the format does not show in the result: 3.5 becomes "3.50".
    EXPECT_EQ(K().x.StringValue(), QStringLiteral("3.50"));
    EXPECT_EQ(Text(1), QStringLiteral("1.00"));

    K().x = 12;
    MCA::SetMultAnsNum(12, 13, 14, 15, 16, true);
    EXPECT_EQ(Text(4), QStringLiteral("16"));
    EXPECT_EQ(K().x.kind(), fw::Variant::Kind::Integer) << "plain numbers leave x a number";
}

TEST_F(ChoicesTest, IncorrectFormatWritesTheFourWrongAmounts) {
    // The pairs lie either side of 50, which is 200 / 4, at distances of 0.25, 0.50, 1.25 and
    // 2.50.
    const QSet<QString> allowed[] = {
        {"50.25", "49.75"}, {"50.50", "49.50"}, {"51.25", "48.75"}, {"52.50", "47.50"}};
    for (int repeat = 0; repeat < 10; ++repeat) {
        // The marker shows that the function writes the wrong slots only, since the correct text
        // must be the same afterwards.
        M().ArAns(M().CChoice, 1) = QStringLiteral("keep");
        MCA::IncorrectFormat(200, QStringLiteral("#0.00"), 4, 0, QString());
        for (int k = 1; k <= 4; ++k)
            EXPECT_TRUE(allowed[k - 1].contains(Text(k))) << Text(k).toStdString();
        EXPECT_EQ(M().ArAns(M().CChoice, 1), QStringLiteral("keep"));
    }
}

TEST_F(ChoicesTest, RandomWrongValuesLeaveTheCorrectSlot) {
    for (int repeat = 0; repeat < 30; ++repeat) {
        // The value 99 is outside the range the call can produce, so an overwritten correct slot
        // would be noticed.
        M().ArAnsNum(M().CChoice) = 99;
        MCA::CreateAnswersRand(4, 10);
        EXPECT_EQ(M().ArAnsNum(M().CChoice), 99);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_GE(Num(k), 4);
            // Ten whole numbers counted from 4 end at 13.
            EXPECT_LE(Num(k), 13);
        }
    }
}

TEST_F(ChoicesTest, MixedFractionChoices) {
    K().x = QStringLiteral("!f[3]/[4]");
    MCA::CreateAnswersAdjMixedFracNum(0, 3, 4);
    EXPECT_EQ(M().ArAns(M().CChoice, 1), QStringLiteral("!f[3]/[4]"));
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(Text(k).isEmpty()) << k;
    // Building the wrong fractions must leave x as it was, since it still holds the correct
    // answer's text.
    EXPECT_EQ(K().x.StringValue(), QStringLiteral("!f[3]/[4]"));
}

TEST_F(ChoicesTest, NumberLineAnswerNamesTheCorrectLetter) {
    // With the correct slot at 3 the letter is the third one, C.
    Slots(3, 1, 2, 4, 5);
    MCA::LineAnswer();
    EXPECT_EQ(K().x.StringValue(), QStringLiteral("!iNumber Line C!i"));
}

} // namespace
