// Drawing a whole set: the stored rows, the letter drawn after acceptance, the progress
// texts, the sizing of the data arrays, and the bounded retry loop that gives up the
// no-repeat rule and, beyond a larger bound, stops the set with a message.
#include "DrawFixture.h"

#include "QuestionCodeTable.h"

#include <QSet>

using namespace AlgebraCompKestal;
using velquin::test::DrawFixture;

namespace {

class DrawSetTest : public DrawFixture {
  protected:
    void SetUp() override {
        DrawFixture::SetUp();
        // A test rule: refuse a draw whose y repeats an earlier question of the same
        // code; counted, and judged without the repeat test when the loop asks for that.
        Services().checkRandomVariables = [this] {
            ++checks;
            K().Repeat = false;
            for (int row = 1; row < K().iLoop; ++row)
                if (K().QuesAry(row, 1) == K().SetQuestion && K().QuestionAskedBefore(row, 1) == K().y)
                    K().Repeat = true;
            if (refuseAll) K().Repeat = true;
        };
        Services().checkRandomVariablesWithoutRepeats = [this] {
            ++checksWithoutRepeats;
            K().Repeat = refuseAll;
        };
        Services().setNoVarAndMultAnsRef = [] {};
        Services().progressShow = [this](const QString& title) {
            progress << QStringLiteral("show ") + title;
        };
        Services().progressMessage = [this](const QString& text) { progress << text; };
        Services().progressClose = [this] { progress << QStringLiteral("close"); };
    }

    int checks = 0;
    int checksWithoutRepeats = 0;
    bool refuseAll = false;
    QStringList progress;
};

TEST_F(DrawSetTest, OneQuestionSetShowsItsProgressAndStoresItsRow) {
    LayOutSet(QStringLiteral("QWHO7"), 1);
    ASSERT_TRUE(Algebra());
    EXPECT_EQ(progress, (QStringList{QStringLiteral("show Generating random variables..."),
                                     QStringLiteral("Variable set 1"), QStringLiteral("close")}));
    EXPECT_EQ(K().iLoop, 2);
    EXPECT_EQ(K().Count, 0);
    EXPECT_TRUE(K().TimeTaken.has_value());
    EXPECT_EQ(K().QuestionAskedBefore(1, 1), K().y);
    EXPECT_EQ(K().QuestionAskedBefore(1, 2), K().z);
    EXPECT_EQ(K().LetterAskedBefore(1, 6), K().RL);
    EXPECT_EQ(checks, 1);
}

TEST_F(DrawSetTest, ValuesARuleDoesNotDrawKeepThePreviousQuestions) {
    // QWHO7 draws y and z only; u to s stay as the question before left them.
    K().QuesAry.Redim(2, 7);
    K().NumberOfQuestions = 2;
    K().QuesAry(1, 1) = QStringLiteral("QWHO11");
    K().QuesAry(1, 5) = QStringLiteral("1");
    K().QuesAry(2, 1) = QStringLiteral("QWHO7");
    K().QuesAry(2, 5) = QStringLiteral("1");
    K().s = 77;
    ASSERT_TRUE(Algebra());
    EXPECT_EQ(K().QuestionAskedBefore(2, 3), K().QuestionAskedBefore(1, 3)); // u of QWHO11
    EXPECT_EQ(K().QuestionAskedBefore(2, 8), 77);
}

TEST_F(DrawSetTest, StoredRowIsTheAcceptedDraw) {
    // The first pass draws y = 5 (refused as a repeat of row 1), the second y = 6.
    LayOutSet(QStringLiteral("QWHO7"), 2);
    Script({kPlus, Pick(5, 8, 2), Pick(3, 8, 2), 0.1,               // question 1, then RL
            kPlus, Pick(5, 8, 2), Pick(4, 8, 2),                    // refused
            kPlus, Pick(6, 8, 2), Pick(4, 8, 2), Pick(25, 25, 1)}); // accepted, RL = z
    ASSERT_TRUE(Algebra());
    EXPECT_EQ(K().QuestionAskedBefore(1, 1), 5);
    EXPECT_EQ(K().QuestionAskedBefore(2, 1), 6);
    EXPECT_EQ(K().QuestionAskedBefore(2, 2), 4);
    EXPECT_EQ(K().LetterAskedBefore(2, 6), QStringLiteral("z"));
    EXPECT_EQ(checks, 3);
}

TEST_F(DrawSetTest, UsedUpValuesGiveUpTheNoRepeatRuleAndTheSetFinishes) {
    // QPOL1 draws y from 1 to 6 only: a set of 20 must repeat.
    LayOutSet(QStringLiteral("QPOL1"), 20);
    ASSERT_TRUE(Algebra());
    EXPECT_EQ(K().iLoop, 21);
    QSet<int> firstSix;
    for (int row = 1; row <= 6; ++row)
        firstSix.insert(K().QuestionAskedBefore(row, 1));
    EXPECT_EQ(firstSix.size(), 6) << "the six values are used before any repeats";
    EXPECT_GT(checksWithoutRepeats, 0);
}

// Once a code has given up the no-repeat rule, the rest of its set is drawn without it
// from the first pass: a long set of a code with six values costs one pass a question
// from then on, not hundreds. The next set starts with the rule again.
TEST_F(DrawSetTest, ACodeThatUsedUpItsValuesDrawsTheRestOfItsSetInOnePassEach) {
    struct Counts {
        int checks, without;
    };
    QList<Counts> before; // counts as each question starts
    Services().progressMessage = [&](const QString&) { before << Counts{checks, checksWithoutRepeats}; };
    const int n = 60;
    LayOutSet(QStringLiteral("QPOL1"), n);
    ASSERT_TRUE(Algebra());
    ASSERT_EQ(before.size(), n);
    before << Counts{checks, checksWithoutRepeats};
    int firstGivenUp = 0;
    for (int q = 1; q <= n && !firstGivenUp; ++q)
        if (before[q].without > before[q - 1].without) firstGivenUp = q;
    ASSERT_GT(firstGivenUp, 6) << "six different values come first";
    ASSERT_LT(firstGivenUp, n);
    for (int q = firstGivenUp + 1; q <= n; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(before[q].checks, before[q - 1].checks) << "no pass with the repeat test";
        EXPECT_EQ(before[q].without, before[q - 1].without + 1) << "accepted at the first pass";
    }

    const int checksSoFar = checks;
    LayOutSet(QStringLiteral("QPOL1"), 2);
    ASSERT_TRUE(Algebra());
    EXPECT_GT(checks, checksSoFar) << "a new set compares its questions again";
}

TEST_F(DrawSetTest, ARuleThatNeverAcceptsStopsTheSetWithAMessage) {
    refuseAll = true;
    LayOutSet(QStringLiteral("QWHO7"), 3);
    EXPECT_FALSE(Algebra());
    EXPECT_LE(checks, kNoRepeatPasses);
    EXPECT_GT(checksWithoutRepeats, 0);
    EXPECT_LE(checks + checksWithoutRepeats, kMaxPasses);
    EXPECT_EQ(K().iLoop, 1);
    const DrawFailure& failure = LastDrawFailure();
    EXPECT_TRUE(failure.failed);
    EXPECT_EQ(failure.headline, QStringLiteral("Unable to Generate the Questions."));
    EXPECT_TRUE(failure.explanation.contains(QStringLiteral("QWHO7")));
    EXPECT_EQ(progress.last(), QStringLiteral("close"));
    // A later good set clears the failure.
    refuseAll = false;
    EXPECT_TRUE(Algebra());
    EXPECT_FALSE(LastDrawFailure().failed);
}

TEST_F(DrawSetTest, ADrawThatNeverChangesAndIsRefusedStopsSoon) {
    // A topic that draws nothing gives the same draw on every pass: once its rule alone
    // refuses it, waiting for more passes cannot help.
    refuseAll = true;
    LayOutSet(QStringLiteral("QSIM3"), 1);
    EXPECT_FALSE(Algebra());
    EXPECT_LT(checks + checksWithoutRepeats, 100);
}

TEST_F(DrawSetTest, ARuleOnValuesOutsideTheRepeatFieldsIsWaitedFor) {
    // QWHO11 compared on y and z only (4 different pairs), and a rule that accepts only
    // u = 9 (one draw in four): once the pairs are used up, the question still waits
    // for an acceptable u instead of being stopped.
    Services().setNoVarAndMultAnsRef = [] { K().TwoVar = true; };
    Services().checkRandomVariables = [] {
        K().Repeat = K().u != 9;
        for (int row = 1; row < K().iLoop; ++row)
            if (K().QuestionAskedBefore(row, 1) == K().y && K().QuestionAskedBefore(row, 2) == K().z)
                K().Repeat = true;
    };
    Services().checkRandomVariablesWithoutRepeats = [] { K().Repeat = K().u != 9; };
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        K().StartRan.SetSeed(std::uint64_t(seed));
        LayOutSet(QStringLiteral("QWHO11"), 20);
        ASSERT_TRUE(Algebra());
        for (int row = 1; row <= 20; ++row)
            ASSERT_EQ(K().QuestionAskedBefore(row, 3), 9);
    }
}

TEST_F(DrawSetTest, EmptySetStillSetsTheStartTime) {
    LayOutSet(QStringLiteral("QWHO7"), 0);
    EXPECT_TRUE(Algebra());
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_TRUE(K().TimeTaken.has_value());
    EXPECT_EQ(K().QuestionAskedBefore.Ubound(1), 0);
}

TEST_F(DrawSetTest, ACountBeyondTheQuestionTableDrawsOnlyItsRows) {
    LayOutSet(QStringLiteral("QWHO7"), 3);
    K().NumberOfQuestions = 9;
    EXPECT_NO_THROW(EXPECT_TRUE(Algebra()));
    EXPECT_EQ(K().iLoop, 4);
    EXPECT_GE(checks, 3);
}

TEST_F(DrawSetTest, DataArraysGrowAndKeepEarlierQuestions) {
    K().QuesAry.Redim(3, 7);
    K().NumberOfQuestions = 3;
    const char* codes[] = {"QROO21", "QWHO2", "QSTA3"};
    for (int row = 1; row <= 3; ++row) {
        K().QuesAry(row, 1) = QLatin1String(codes[row - 1]);
        K().QuesAry(row, 5) = QStringLiteral("1");
    }
    ASSERT_TRUE(Algebra());
    EXPECT_EQ(K().StatsArray.Ubound(1), 25);
    EXPECT_EQ(K().StatsArray.Ubound(2), 2);
    EXPECT_EQ(K().StatsArray.Ubound(3), 3);
    EXPECT_EQ(K().ModeArray.Ubound(1), 25);
    // Question 1's powers survived the growth for question 3.
    int power = 1;
    for (int e = 0; e < K().StatsArray(2, 1, 1); ++e)
        power *= K().StatsArray(1, 1, 1);
    EXPECT_EQ(K().QuestionAskedBefore(1, 1), power);
}

TEST_F(DrawSetTest, DataArraySizesByCode) {
    const struct {
        const char* code;
        int stats1, stats2, mode1;
    } rows[] = {{"QROO21", 10, 2, -1},  {"QWHO2", 7, 1, -1}, {"QSTA11", -1, -1, 10},
                {"QWHO24", -1, -1, -1}, {"QPRO3", 5, 4, -1}, {"QINT2", 5, 6, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        K().StatsArray.Redim(-1, -1, -1);
        K().ModeArray.Redim(-1, -1);
        K().NumberOfQuestions = 4;
        K().SetQuestion = QString::fromLatin1(row.code);
        DefineStatsorModeArray();
        EXPECT_EQ(K().StatsArray.Ubound(1), row.stats1);
        EXPECT_EQ(K().StatsArray.Ubound(2), row.stats2);
        EXPECT_EQ(K().ModeArray.Ubound(1), row.mode1);
        EXPECT_EQ(K().StatsArray.Ubound(3), row.stats1 < 0 ? -1 : 4);
    }
}

TEST_F(DrawSetTest, TopicDispatchCallsTheProceduresOfTheTopic) {
    // A QFDE code draws through VarQFDE; a QSIM code draws nothing and keeps the values.
    K().y = 123;
    K().z = 456;
    DrawPass(QStringLiteral("QSIM1"), 1);
    EXPECT_EQ(K().y, 123);
    EXPECT_EQ(K().z, 456);
    DrawPass(QStringLiteral("QFDE5"), 1);
    EXPECT_TRUE(K().y >= 2 && K().y <= 10);
    // QPER29 is a special code, never a PER topic draw; lower case still matches.
    DrawPass(QStringLiteral("qper29"), 3);
    EXPECT_EQ(K().z, 0);
    K().SetQuestion = QStringLiteral("QXYZ1");
    EXPECT_FALSE(DrawByTopic());
}

} // namespace

namespace {

using RealRulesTest = DrawFixture;

// With the real acceptance rules, codes with plenty of acceptable values never repeat an
// earlier question of the set in the values that identify a question.
TEST_F(RealRulesTest, NoRepeatHoldsWhereValuesAllow) {
    const char* codes[] = {"QWHO1",  "QWHO7",  "QDEC10", "QFDE24", "QTDL30", "QPAI7",
                           "QVOL17", "QGEO27", "QSLG15", "QRAP18", "QPER18", "QAOP20"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        for (int seed = 1; seed <= 5; ++seed) {
            K().StartRan.SetSeed(std::uint64_t(seed));
            LayOutSet(QString::fromLatin1(code), 20);
            ASSERT_TRUE(Algebra());
            const int fields = QuestionCodeTable::VariableCount(QString::fromLatin1(code));
            ASSERT_GE(fields, 1);
            for (int a = 1; a <= 20; ++a)
                for (int b = a + 1; b <= 20; ++b) {
                    bool same = true;
                    for (int c = 1; c <= fields; ++c)
                        same = same && K().QuestionAskedBefore(a, c) == K().QuestionAskedBefore(b, c);
                    if (fields == 1)
                        for (int c = 1; c <= 3; ++c)
                            same = same && K().LetterAskedBefore(a, c) == K().LetterAskedBefore(b, c);
                    ASSERT_FALSE(same) << "rows " << a << " and " << b << " seed " << seed;
                }
        }
    }
}

} // namespace
