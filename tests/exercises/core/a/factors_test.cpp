// Common factors of two numbers, and the choices of the highest-common-factor question.
#include "CoreATestSupport.h"

#include "AlgebraCompKestal.h"

#include <QSet>

using namespace CoreA;

namespace {

class FactorsTest : public Fixture {};

QSet<QString> AsSet(const QStringList& texts) {
    return QSet<QString>(texts.begin(), texts.end());
}

TEST_F(FactorsTest, CommonFactorsOfTwelveAndEighteen) {
    const Outcome o = Ask({QStringLiteral("QFAC41"), 1, {12, 18}});
    EXPECT_EQ(o.question, Framed(QStringLiteral("!iFind the common factors of 12 and 18.!i")));
    EXPECT_EQ(o.correct, QStringLiteral("1, 2, 3, 6"));
    EXPECT_EQ(o.x, QStringLiteral("1, 2, 3, 6"));
    EXPECT_EQ(Sorted(o.choices), Sorted({"1, 2, 3, 6", "1, 2, 3", "1, 2, 3, 4, 6", "1, 2, 6", "1, 3, 6"}));
    EXPECT_EQ(o.solution,
              Solved(o, QStringLiteral("12 = 1#m12& = 2#m6& = 3#m4@&&!iSo, the common factors are "
                                       "!i1, 2, 3, 6.@&&")));
    // The pairs of 18 stand beside those of 12, from x 180.
    EXPECT_EQ(o.column3, QStringLiteral("#g000000000&&&&18 = 1#m18& = 2#m9& = 3#m6"));
    EXPECT_EQ(o.correctDown, 10 + 2);
    // The four common factors counted into s; the six factor rows kept for the question.
    const auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(K.s, 4);
    EXPECT_EQ(K.StatsArray(0, 1, 1), 6);
}

TEST_F(FactorsTest, OnlyCommonFactorIsOne) {
    const Outcome o = Ask({QStringLiteral("QWHO22"), 1, {25, 49}});
    EXPECT_EQ(o.correct, QStringLiteral("1"));
    EXPECT_TRUE(
        o.solution.endsWith(QStringLiteral("@&&!iSo, the only common factor is !i1.@&&") + o.marking));
    EXPECT_EQ(AsSet(o.choices).size(), 5);
}

TEST_F(FactorsTest, SquareFirstNumberListsItsRootOnceAndPadsTheShorterColumn) {
    const Outcome o = Ask({QStringLiteral("QTDL53"), 1, {16, 24}});
    EXPECT_EQ(o.correct, QStringLiteral("1, 2, 4, 8"));
    const QSet<QString> choices = AsSet(o.choices);
    EXPECT_EQ(choices.size(), 5);
    // Row 5 (8) left out, row 3 (the first 4) left out, row 2 (2) left out; reversing
    // row 4, the root's second row, changes no list and is replaced.
    EXPECT_TRUE(choices.contains(QStringLiteral("1, 2, 4")));
    EXPECT_TRUE(choices.contains(QStringLiteral("1, 2, 8")));
    EXPECT_TRUE(choices.contains(QStringLiteral("1, 4, 8")));
    // 16 has three pairs, 24 four: one empty line under the left column.
    EXPECT_EQ(o.solution,
              Solved(o, QStringLiteral("16 = 1#m16& = 2#m8& = 4#m4&@&&!iSo, the common factors are "
                                       "!i1, 2, 4, 8.@&&")));
    EXPECT_EQ(o.column3, QStringLiteral("#g000000000&&&&24 = 1#m24& = 2#m12& = 3#m8& = 4#m6"));
    EXPECT_EQ(o.correctDown, 4 + (8 / 2 + 1) + 2 + 2);
}

TEST_F(FactorsTest, FourFactorRowsAloneInvertTheirOwnRows) {
    // 9 has the rows 1, 3, 3, 9; with 15 the common factors are 1 and 3.
    const Outcome o = Ask({QStringLiteral("QFAC41"), 1, {9, 15}});
    EXPECT_EQ(o.correct, QStringLiteral("1, 3"));
    const QSet<QString> choices = AsSet(o.choices);
    EXPECT_EQ(choices.size(), 5);
    EXPECT_TRUE(choices.contains(QStringLiteral("1, 3, 9"))); // row 4 put in
    EXPECT_TRUE(choices.contains(QStringLiteral("3")));       // row 1 left out
    EXPECT_TRUE(choices.contains(QStringLiteral("1")));       // row 2 left out
}

TEST_F(FactorsTest, FourFactorRowsAfterALargerQuestionStillGiveFiveChoices) {
    ASSERT_TRUE(RunSet({{QStringLiteral("QFAC41"), 1, {12, 18}}, {QStringLiteral("QFAC41"), 2, {9, 15}}},
                       CycleTest::Kind::Interactive));
    ASSERT_EQ(ui.choiceSets.size(), 2);
    const QSet<QString> second = AsSet(ui.choiceSets[1]);
    EXPECT_EQ(second.size(), 5);
    EXPECT_TRUE(second.contains(QStringLiteral("1, 3")));
    EXPECT_EQ(Capture().count, 2);
    EXPECT_TRUE(ui.contractBreaks.isEmpty()) << ui.contractBreaks.join(QLatin1Char('\n')).toStdString();
}

// The choices follow the question's own factor rows, not the size an earlier question
// of the set left the table at: after 12 and 18 (six rows), 9 and 15 (four rows) get
// the choices they get alone, as their solutions or a resumed set build them again.
TEST_F(FactorsTest, FourFactorRowsGiveTheirOwnChoicesAfterALargerQuestion) {
    const Row fourRows{QStringLiteral("QFAC41"), 2, {9, 15}};
    const Outcome alone = Ask(fourRows);
    SetUp();
    ui = AnsweringUi();
    ASSERT_TRUE(RunSet({{QStringLiteral("QFAC41"), 1, {12, 18}}, fourRows}, CycleTest::Kind::Interactive));
    ASSERT_EQ(ui.choiceSets.size(), 2);
    EXPECT_EQ(ui.choiceSets[1], alone.choices);
}

TEST_F(FactorsTest, CommonFactorsOnWorksheetWriteNothing) {
    const Outcome o = Make({QStringLiteral("QFAC41"), 1, {12, 18}}, CycleTest::Kind::Worksheet);
    EXPECT_TRUE(o.solution.isEmpty());
    EXPECT_TRUE(o.column3.isEmpty());
    EXPECT_EQ(o.correctDown, 4 + 4 + 2 - 4 + 2);
}

TEST_F(FactorsTest, HighestCommonFactorChoicesOfYearSeven) {
    // y = 12, z = 30, v = 2, r = 12: r / v is the answer itself and is replaced.
    for (quint64 seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seed);
        SetUp();
        AlgebraCompKestal::P().StartRan.SetSeed(seed);
        Values values{12, 30};
        values.v = 2;
        values.r = 12;
        const Outcome o = Ask({QStringLiteral("QFAC42"), 1, values});
        EXPECT_EQ(o.correct, QStringLiteral("6"));
        EXPECT_EQ(o.marking, kCorrectLine);
        const QSet<QString> choices = AsSet(o.choices);
        ASSERT_EQ(choices.size(), 5);
        EXPECT_TRUE(choices.contains(QStringLiteral("18")) || choices.contains(QStringLiteral("2")));
        EXPECT_TRUE(choices.contains(QStringLiteral("1")) || choices.contains(QStringLiteral("5")));
        EXPECT_TRUE(choices.contains(QStringLiteral("12")) || choices.contains(QStringLiteral("3")));
        for (const QString& choice : o.choices) {
            const int n = choice.toInt();
            EXPECT_TRUE(n >= 1 && (n <= 12 || n == 18)) << choice.toStdString();
        }
    }
}

TEST_F(FactorsTest, HighestCommonFactorChoicesOfLaterEditionsChangeFormByItem) {
    auto& K = AlgebraCompKestal::P();
    Values values{12, 30};
    values.v = 2;
    values.r = 12;
    // Year 8, item 16: the wrong values lie near r = 12 and near r / v = 6.
    K.Version = QStringLiteral("year8");
    const Outcome later = Ask({QStringLiteral("QWHO23"), 16, values});
    const QSet<QString> choices = AsSet(later.choices);
    ASSERT_EQ(choices.size(), 5);
    EXPECT_TRUE(choices.contains(QStringLiteral("11")) || choices.contains(QStringLiteral("13")));
    EXPECT_TRUE(choices.contains(QStringLiteral("10")) || choices.contains(QStringLiteral("14")));
    EXPECT_TRUE(choices.contains(QStringLiteral("5")) || choices.contains(QStringLiteral("7")));
}

} // namespace
