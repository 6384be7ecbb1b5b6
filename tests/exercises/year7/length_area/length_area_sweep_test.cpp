// Whole sets of the metric conversion, grid-area and triangle-area codes, drawn by the
// variables library under their rules and run through the real question cycle from every
// starting item under several seeds: every question has five different non-empty choices,
// the correct one is marked correct and a wrong one wrong, and every row gets its solution.
#include "MeasureTestSupport.h"

#include "Catalogue.h"

#include "AlgebraCompKestal.h"
#include "fw_strings.h"

#include <QSet>

using namespace Measure;

namespace {

constexpr int kQuestions = 50;
constexpr int kItems = 50;

const QStringList kCodes = {QStringLiteral("QPER17"), QStringLiteral("QAOP15"), QStringLiteral("QAOP20")};

class LengthAreaSweep : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST(LengthAreaSweepCodes, TheCodesAreOffered) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList offered = Catalogue::AllCodes();
    for (const QString& code : kCodes)
        EXPECT_TRUE(offered.contains(code)) << code.toStdString();
}

TEST_P(LengthAreaSweep, InteractiveSetsFromEveryStartingItem) {
    const QString code = GetParam();
    QSet<QString> questions;
    int sets = 0;
    for (int start = 1; start <= kItems; ++start) {
        for (quint64 seed : {quint64(start), quint64(kItems + start), quint64(7 * kItems + start)}) {
            SCOPED_TRACE(
                QStringLiteral("%1 from item %2, seed %3").arg(code).arg(start).arg(seed).toStdString());
            NewSession(seed);
            for (int row = 1; row <= kQuestions; ++row)
                ui.script.insert(ui.script.end(), {row % 2 ? Step::Correct : Step::Wrong, Step::Continue});
            ASSERT_TRUE(RunDrawnSet(code, kQuestions, start, CycleTest::Kind::Interactive))
                << ui.messages.join(QLatin1Char('\n')).toStdString();
            ++sets;
            ASSERT_EQ(ui.choiceSets.size(), kQuestions);
            for (int row = 0; row < kQuestions; ++row) {
                QSet<QString> distinct;
                for (const QString& text : ui.choiceSets[row]) {
                    EXPECT_FALSE(text.trimmed().isEmpty()) << "row " << row + 1;
                    distinct.insert(text);
                }
                EXPECT_EQ(distinct.size(), 5)
                    << "row " << row + 1 << ": " << ui.choiceSets[row].join(" | ").toStdString();
            }
            const auto& K = AlgebraCompKestal::P();
            EXPECT_EQ(K.Count, kQuestions / 2);
            ASSERT_EQ(ui.responses.size(), kQuestions);
            for (int row = 0; row < kQuestions; ++row)
                EXPECT_EQ(ui.responses[row].contains(QStringLiteral("Well done")), row % 2 == 0)
                    << "row " << row + 1;
            for (int row = 1; row <= kQuestions; ++row) {
                EXPECT_GT(fw::InStr(K.QuesAry(row, 2), QStringLiteral("#bSolution:#b")), 0) << "row " << row;
                questions.insert(K.QuesAry(row, 2));
            }
        }
    }
    EXPECT_EQ(sets, 3 * kItems);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(questions.size(), 20);
}

TEST_P(LengthAreaSweep, WorksheetWithSolutionsRuns) {
    const QString code = GetParam();
    for (int start : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(QStringLiteral("%1 from item %2").arg(code).arg(start).toStdString());
        NewSession(quint64(300 + start));
        ASSERT_TRUE(RunDrawnSet(code, kQuestions, start, CycleTest::Kind::WorksheetWithSolutions))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(ui.answerForms, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, LengthAreaSweep, ::testing::ValuesIn(kCodes),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

} // namespace
