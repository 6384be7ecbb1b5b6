// Whole sets of every equation and straight-line graph code, drawn by the variables
// library under its rules and run through the real question cycle: from every starting
// item, under many seeds, every question has five different non-empty choices, the
// correct one is marked correct and a wrong one wrong, and every question gets its
// solution. A set that stops fails.
#include "ExerciseCycleFixture.h"

#include "Catalogue.h"
#include "ControlStructure.h"

#include "AlgebraCompKestal.h"
#include "fw_strings.h"

#include <QSet>

using namespace ExerciseCycle;

namespace {

struct Code {
    const char* code;
    int items;     // the graded list
    int questions; // the questions of one set
};

// "QSLG20" has twelve items and exactly twelve different draws.
const Code kCodes[] = {{"QFDE24", 50, 50}, {"QFDE25", 50, 50}, {"QFDE26", 50, 50}, {"QFDE27", 50, 50},
                       {"QFDE28", 50, 50}, {"QFDE29", 50, 50}, {"QFDE32", 50, 50}, {"QFDE33", 50, 50},
                       {"QSLG15", 50, 50}, {"QSLG20", 12, 12}};

std::vector<Code> SweptCodes() {
    return {std::begin(kCodes), std::end(kCodes)};
}

TEST(LinEqGraphsSweepCodes, TheCodesAreInTheContents) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList offered = Catalogue::AllCodes();
    for (const Code& c : kCodes)
        EXPECT_TRUE(offered.contains(QString::fromLatin1(c.code))) << c.code;
}

class LinEqGraphsSweepTest : public Fixture, public ::testing::WithParamInterface<Code> {};

TEST_P(LinEqGraphsSweepTest, InteractiveSetsFromEveryStartingItem) {
    const Code c = GetParam();
    const QString code = QString::fromLatin1(c.code);
    const int n = c.questions;
    int sets = 0;
    QSet<QString> questions;
    for (int start = 1; start <= c.items; ++start) {
        for (quint64 seed : {quint64(start), quint64(start) * 7919 + 3, quint64(start) + 1000003}) {
            SCOPED_TRACE(
                QStringLiteral("%1 from item %2, seed %3").arg(code).arg(start).arg(seed).toStdString());
            NewSession(seed);
            for (int row = 1; row <= n; ++row)
                ui.script.insert(ui.script.end(), {row % 2 ? Step::Correct : Step::Wrong, Step::Continue});
            ASSERT_TRUE(RunDrawnSet(code, n, start, CycleTest::Kind::Interactive))
                << ui.messages.join(QLatin1Char('\n')).toStdString();
            ++sets;
            ASSERT_EQ(ui.choiceSets.size(), n);
            for (int row = 0; row < n; ++row) {
                const QStringList& texts = ui.choiceSets[row];
                QSet<QString> distinct;
                for (const QString& text : texts) {
                    EXPECT_FALSE(text.trimmed().isEmpty()) << "row " << row + 1;
                    distinct.insert(text);
                }
                EXPECT_EQ(distinct.size(), 5) << "row " << row + 1 << ": " << texts.join(" | ").toStdString();
            }
            // Odd rows answered with the correct choice, even rows with a wrong one.
            const auto& K = AlgebraCompKestal::P();
            EXPECT_EQ(K.Count, (n + 1) / 2);
            ASSERT_EQ(ui.responses.size(), n);
            for (int row = 0; row < n; ++row)
                EXPECT_EQ(ui.responses[row].contains(QStringLiteral("Well done")), row % 2 == 0)
                    << "row " << row + 1;
            for (int row = 1; row <= n; ++row) {
                EXPECT_GT(fw::InStr(K.QuesAry(row, 2), QStringLiteral("#bSolution:#b")), 0) << "row " << row;
                questions.insert(K.QuesAry(row, 2));
            }
        }
    }
    EXPECT_EQ(sets, 3 * c.items);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(questions.size(), n);
}

TEST_P(LinEqGraphsSweepTest, WorksheetsWithSolutions) {
    const Code c = GetParam();
    const QString code = QString::fromLatin1(c.code);
    for (int start : {1, 2, 3}) {
        SCOPED_TRACE(QStringLiteral("%1 from item %2").arg(code).arg(start).toStdString());
        NewSession(quint64(100 + start));
        ASSERT_TRUE(RunDrawnSet(code, c.questions, start, CycleTest::Kind::WorksheetWithSolutions))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        ControlStructure::ScoresAndResults();
        ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
            << ControlStructure::P().LastError.toStdString();
        EXPECT_EQ(ui.answerForms, 0);
        EXPECT_EQ(AlgebraCompKestal::P().iLoop, c.questions + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, LinEqGraphsSweepTest, ::testing::ValuesIn(SweptCodes()),
                         [](const ::testing::TestParamInfo<Code>& info) {
                             return std::string(info.param.code);
                         });

} // namespace
