// Whole sets of every fraction code, drawn by the variables library under its rules and
// run through the real question cycle: from every starting item, under several seeds,
// every question has five different non-empty choices, the correct one is marked correct
// and a wrong one wrong, and every question gets its solution.
#include "FractionTestSupport.h"

#include "Catalogue.h"
#include "ControlStructure.h"

#include "AlgebraCompKestal.h"
#include "fw_strings.h"

#include <QSet>

using namespace Year7and8FractionTest;

namespace {

constexpr int kQuestions = 50;
constexpr int kItems = 50;

const char* const kCodes[] = {"QARI8",  "QARI9",  "QARI10", "QARI11", "QARI20", "QARI12",
                              "QARI21", "QARI13", "QARI22", "QARI17", "QARI23"};

QStringList SweptCodes() {
    QStringList codes;
    for (const char* code : kCodes)
        codes << QString::fromLatin1(code);
    return codes;
}

TEST(FractionSweepCodes, TheCodesAreInTheContents) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList offered = Catalogue::AllCodes();
    for (const char* code : kCodes)
        EXPECT_TRUE(offered.contains(QString::fromLatin1(code))) << code;
}

class FractionSweepTest : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST_P(FractionSweepTest, InteractiveSetsFromEveryStartingItem) {
    const QString code = GetParam();
    int sets = 0;
    QSet<QString> questions;
    for (int start = 1; start <= kItems; ++start) {
        for (quint64 seed : {quint64(start), quint64(start) * 7919 + 3, quint64(start) + 1000003}) {
            SCOPED_TRACE(
                QStringLiteral("%1 from item %2, seed %3").arg(code).arg(start).arg(seed).toStdString());
            NewSession(seed);
            for (int row = 1; row <= kQuestions; ++row)
                ui.script.insert(ui.script.end(), {row % 2 ? Step::Correct : Step::Wrong, Step::Continue});
            ASSERT_TRUE(RunDrawnSet(code, kQuestions, start, Kind::Interactive))
                << ui.messages.join(QLatin1Char('\n')).toStdString();
            ++sets;
            ASSERT_EQ(ui.choiceSets.size(), kQuestions);
            for (int row = 0; row < kQuestions; ++row) {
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
    EXPECT_GT(questions.size(), kQuestions);
}

TEST_P(FractionSweepTest, WorksheetsWithSolutions) {
    const QString code = GetParam();
    for (int start : {1, 2, 3}) {
        SCOPED_TRACE(QStringLiteral("%1 from item %2").arg(code).arg(start).toStdString());
        NewSession(quint64(100 + start));
        ASSERT_TRUE(RunDrawnSet(code, kQuestions, start, Kind::WorksheetWithSolutions))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        ControlStructure::ScoresAndResults();
        ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
            << ControlStructure::P().LastError.toStdString();
        EXPECT_EQ(ui.answerForms, 0);
        EXPECT_EQ(AlgebraCompKestal::P().iLoop, kQuestions + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, FractionSweepTest, ::testing::ValuesIn(SweptCodes()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

} // namespace
