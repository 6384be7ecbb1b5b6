// Whole sets of the angle and bearing codes, with values drawn by the real variables
// library under many seeds and from every starting item: no set stops, every question
// has five different non-empty choices, the correct one is the one the marking accepts,
// and every question is answered correctly. Sheets finish every row.
#include "GeometryTestSupport.h"

#include "AlgebraCompKestal.h"

#include <QSet>

using namespace GeometryTest;

namespace {

constexpr int kQuestions = 50;
constexpr int kSeeds = 100;
// Seed k starts its set at item 1 + k mod 50: every starting item is run twice.
constexpr int kItems = 50;

class AnglesSweepTest : public Fixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(AnglesSweepTest, EverySetAnswersEveryQuestionWithFiveDistinctChoices) {
    const QString code = QString::fromLatin1(GetParam());
    int questions = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        const int first = 1 + seed % kItems;
        SCOPED_TRACE(QStringLiteral("seed %1, first item %2").arg(seed).arg(first).toStdString());
        SetUp();
        ui = AnsweringUi();
        AlgebraCompKestal::P().StartRan.SetSeed(quint64(seed) * 7919 + 3);
        ASSERT_TRUE(RunDrawnSet(code, kQuestions, first, CycleTest::Kind::Interactive))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(ui.answerForms, kQuestions);
        EXPECT_EQ(AlgebraCompKestal::P().Count, kQuestions);
        ASSERT_TRUE(ui.contractBreaks.isEmpty()) << ui.contractBreaks.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(ui.choiceSets.size(), kQuestions);
        for (int q = 0; q < ui.choiceSets.size(); ++q) {
            const QStringList& choices = ui.choiceSets[q];
            const QSet<QString> distinct(choices.begin(), choices.end());
            ASSERT_EQ(distinct.size(), 5)
                << "question " << q + 1 << ": " << choices.join(" | ").toStdString();
            ASSERT_FALSE(distinct.contains(QString())) << "question " << q + 1;
            ++questions;
        }
        // The drawn values reach the generators: the diagrams are not one diagram repeated
        // (the fewest a set can have is the three right, straight and full angles).
        QSet<QString> asked;
        for (int row = 1; row <= kQuestions; ++row)
            asked.insert(AlgebraCompKestal::P().QuesAry(row, 4));
        EXPECT_GE(asked.size(), 3);
    }
    EXPECT_EQ(questions, kSeeds * kQuestions);
}

TEST_P(AnglesSweepTest, WorksheetsAndExampleSheetsFinishEveryRow) {
    const QString code = QString::fromLatin1(GetParam());
    for (const auto kind : {CycleTest::Kind::WorksheetWithSolutions, CycleTest::Kind::Example}) {
        SetUp();
        ui = AnsweringUi();
        AlgebraCompKestal::P().StartRan.SetSeed(5);
        ASSERT_TRUE(RunDrawnSet(code, kQuestions, 1, kind))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(AlgebraCompKestal::P().iLoop, kQuestions + 1);
        EXPECT_EQ(ui.answerForms, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Year7, AnglesSweepTest,
                         ::testing::Values("QGEO27", "QGEO28", "QGEO36", "QGEO37", "QGEO38"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
