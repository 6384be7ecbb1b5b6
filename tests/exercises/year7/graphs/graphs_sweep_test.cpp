// Whole sets of every Cartesian-plane and linear-relationship code, with values drawn by
// the real variables library under many seeds and from every starting item: no set
// stops, every question has five different non-empty choices, and the correct one is
// the one the marking accepts.
#include "GraphsTestSupport.h"

#include "ControlStructure.h"

#include "AlgebraCompKestal.h"

#include <QSet>

using namespace Y7Graphs;

namespace {

// Used both as the length of a set and as the last starting item, so the first test asks 50 sets
// of 50, or 2500 questions, for each code.
constexpr int kQuestions = 50;

class GraphsSweep : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST_P(GraphsSweep, EveryStartingItemAnswersEveryQuestionCorrectly) {
    const QString code = GetParam();
    for (int first = 1; first <= kQuestions; ++first) {
        SCOPED_TRACE(first);
        SetUp();
        ui = AnsweringUi();
        // Each starting item gets its own fixed seed, from 1037 for item 1 to 2850 for item 50, so
        // a failure can be repeated from the traced item number.
        AlgebraCompKestal::P().StartRan.SetSeed(quint64(1000 + 37 * first));
        ASSERT_TRUE(RunDrawnSet(code, kQuestions, first, CycleTest::Kind::Interactive))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(ui.answerForms, kQuestions);
        EXPECT_EQ(Capture().count, kQuestions);
        EXPECT_TRUE(ui.contractBreaks.isEmpty()) << ui.contractBreaks.join(QLatin1Char('\n')).toStdString();
        // Stops before the loop, since a short list would leave questions unchecked.
        ASSERT_EQ(ui.choiceSets.size(), kQuestions);
        for (int q = 0; q < ui.choiceSets.size(); ++q) {
            const QStringList& choices = ui.choiceSets[q];
            // A set drops duplicates, so two equal choices would bring the size down to 4.
            const QSet<QString> distinct(choices.begin(), choices.end());
            EXPECT_EQ(distinct.size(), 5)
                << "question " << q + 1 << ": " << choices.join(" | ").toStdString();
            EXPECT_FALSE(distinct.contains(QString())) << "question " << q + 1;
        }
    }
}

TEST_P(GraphsSweep, SolutionSheetsSolveEveryQuestion) {
    const QString code = GetParam();
    AlgebraCompKestal::P().StartRan.SetSeed(5);
    ASSERT_TRUE(RunDrawnSet(code, kQuestions, 1, CycleTest::Kind::WorksheetWithSolutions))
        << ui.messages.join(QLatin1Char('\n')).toStdString();
    // Runs after the set is drawn and before the rows are read below.
    ControlStructure::ScoresAndResults();
    ASSERT_TRUE(ControlStructure::P().LastError.isEmpty()) << ControlStructure::P().LastError.toStdString();
    const auto& K = AlgebraCompKestal::P();
    // The loop counter ends one past the last row, at 51.
    EXPECT_EQ(K.iLoop, kQuestions + 1);
    for (int row = 1; row <= kQuestions; ++row)
        EXPECT_TRUE(K.QuesAry(row, 2).contains(QStringLiteral("#bSolution:#b"))) << "row " << row;
}

// The code becomes the test's name suffix in place of an index. Suffixes must be unique and
// alphanumeric, which these codes are.
INSTANTIATE_TEST_SUITE_P(Codes, GraphsSweep,
                         ::testing::Values(QStringLiteral("QSLG16"), QStringLiteral("QSLG17"),
                                           QStringLiteral("QSLG18"), QStringLiteral("QSLG19")),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
