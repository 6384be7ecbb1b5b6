// Whole sets of every code, with values drawn by the real variables library under many
// seeds and from every starting item: no set stops, every question has five different
// non-empty choices, and the correct one is the one the marking accepts.
#include "DecimalCycle.h"

#include "ControlStructure.h"

#include "AlgebraCompKestal.h"
#include "fw_strings.h"

#include <QSet>

using namespace DecimalCycle;

namespace {

constexpr int kQuestions = 50;
constexpr quint64 kSeeds[] = {1, 17, 2024, 90210};
constexpr int kLastFirstItem = 31; // the bands end by item 30; beyond it the kinds cycle

class SweepTest : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST_P(SweepTest, InteractiveSetsFromEveryStartingItem) {
    const QString code = GetParam();
    int questions = 0;
    for (quint64 seed : kSeeds) {
        // Every starting item of the graded bands and beyond them.
        for (int first = 1; first <= kLastFirstItem; ++first) {
            SCOPED_TRACE(QStringLiteral("seed %1, first item %2").arg(seed).arg(first).toStdString());
            // googletest runs SetUp once per test, so the loop calls it again for each set.
            // Replacing ui as well keeps the counts below, such as answerForms and choiceSets, to
            // one set of 50.
            SetUp();
            ui = AnsweringUi();
            // Seeded after SetUp, so nothing done there can replace the seed. Adding first gives
            // the starting items of one seed different draws: seed 17 runs as 18, 19 and so on up
            // to 48.
            AlgebraCompKestal::P().StartRan.SetSeed(seed + first);
            // ASSERT leaves the test at the first set that stops, since the checks below would
            // read a half-filled set.
            ASSERT_TRUE(RunDrawnSet(code, kQuestions, first, CycleTest::Kind::Interactive))
                << ui.messages.join(QLatin1Char('\n')).toStdString();
            ASSERT_EQ(ui.answerForms, kQuestions);
            EXPECT_EQ(Capture().count, kQuestions);
            EXPECT_TRUE(ui.contractBreaks.isEmpty())
                << ui.contractBreaks.join(QLatin1Char('\n')).toStdString();
            QSet<QString> asked;
            for (int row = 1; row <= kQuestions; ++row)
                asked.insert(AlgebraCompKestal::P().QuesAry(row, 2));
            // Repeats are allowed, but at least 26 of the 50 texts must differ; 25 would fail.
            EXPECT_GT(asked.size(), kQuestions / 2);
            for (int q = 0; q < ui.choiceSets.size(); ++q) {
                const QStringList& choices = ui.choiceSets[q];
                const QSet<QString> distinct(choices.begin(), choices.end());
                EXPECT_EQ(distinct.size(), 5)
                    << "question " << q + 1 << ": " << choices.join(" | ").toStdString();
                // Qt treats a null and an empty QString as equal, so this catches both kinds of
                // missing choice.
                EXPECT_FALSE(distinct.contains(QString())) << "question " << q + 1;
                ++questions;
            }
        }
    }
    // The inner loop runs over whatever choiceSets holds, so a missing entry would go unnoticed
    // there. The total, 4 seeds x 31 items x 50 questions = 6200, shows that none was skipped.
    EXPECT_EQ(questions, int(std::size(kSeeds)) * kLastFirstItem * kQuestions);
}

TEST_P(SweepTest, WorksheetWithSolutionsAndExampleSheets) {
    const QString code = GetParam();
    for (CycleTest::Kind kind : {CycleTest::Kind::WorksheetWithSolutions, CycleTest::Kind::Example}) {
        SetUp();
        ui = AnsweringUi();
        AlgebraCompKestal::P().StartRan.SetSeed(5);
        ASSERT_TRUE(RunDrawnSet(code, kQuestions, 1, kind))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        if (kind == CycleTest::Kind::WorksheetWithSolutions) {
            ControlStructure::ScoresAndResults();
            ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
                << ControlStructure::P().LastError.toStdString();
        }
        const auto& K = AlgebraCompKestal::P();
        // The row counter ends one past the last row, so 51 means that all 50 rows were passed.
        EXPECT_EQ(K.iLoop, kQuestions + 1);
        for (int row = 1; row <= kQuestions; ++row)
            EXPECT_GT(fw::InStr(K.QuesAry(row, 2), QStringLiteral("#bSolution:#b")), 0) << "row " << row;
    }
}

// googletest accepts only letters, digits and underscores in these names, which the codes satisfy;
// without the generator the names would be plain indexes.
INSTANTIATE_TEST_SUITE_P(Codes, SweepTest,
                         ::testing::Values(QStringLiteral("QDEC5"), QStringLiteral("QDEC6"),
                                           QStringLiteral("QDEC10"), QStringLiteral("QDEC11"),
                                           QStringLiteral("QDEC12"), QStringLiteral("QDEC13")),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
