// Whole sets of every kite and rhombus, perimeter, cost and volume code, drawn by the
// variables library under its rules and run through the real question cycle: from every
// starting item of the exercise, under 100 seeds, every question has five different
// non-empty choices, the correct one is marked correct and a wrong one wrong, and a
// worksheet's solutions repeat its questions (without the rows left for a figure).
#include "MeasureTestSupport.h"
#include "RecordingUi.h"

#include "Catalogue.h"
#include "ControlStructure.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "fw_strings.h"

#include <QMap>
#include <QSet>

using namespace Measure;

namespace {

constexpr int kQuestions = 50;
constexpr int kItems = 50; // the items of each exercise's graded list

// The codes of the Year 7 contents, and the codes of other editions that share their
// generators (the kite and rhombus code with the Pythagoras forms among them).
const char* const kYear7Codes[] = {"QPOL12", "QPER1", "QPER2", "QPER3", "QAOP5", "QVOL2"};
const char* const kSharedCodes[] = {"QGEO25", "QGEO45", "QPER38", "QPER49"};

QStringList SweptCodes() {
    QStringList codes;
    for (const char* code : kYear7Codes)
        codes << QString::fromLatin1(code);
    for (const char* code : kSharedCodes)
        codes << QString::fromLatin1(code);
    return codes;
}

using ExerciseCycle::RecordingUi;

class MeasureSweepTest : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST(MeasureSweepCodes, TheYear7CodesAreInTheContents) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList offered = Catalogue::AllCodes();
    for (const char* code : kYear7Codes)
        EXPECT_TRUE(offered.contains(QString::fromLatin1(code))) << code;
}

TEST_P(MeasureSweepTest, InteractiveSetsFromEveryStartingItem) {
    const QString code = GetParam();
    int sets = 0;
    QSet<QString> questions;
    for (int start = 1; start <= kItems; ++start) {
        for (quint64 seed : {quint64(start), quint64(kItems + start)}) {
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
                const QStringList& texts = ui.choiceSets[row];
                QSet<QString> distinct;
                for (const QString& text : texts) {
                    EXPECT_FALSE(text.trimmed().isEmpty()) << "row " << row + 1;
                    distinct.insert(text.toLower());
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
    EXPECT_EQ(sets, 2 * kItems);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(questions.size(), 2 * kQuestions);
}

TEST_P(MeasureSweepTest, SolutionsRepeatTheWorksheetQuestions) {
    const QString code = GetParam();
    for (int start : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(QStringLiteral("%1 from item %2").arg(code).arg(start).toStdString());
        NewSession(quint64(100 + start));
        RecordingUi recording;
        CycleServices::SetUi(&recording);
        ExerciseCycle::RecordBuiltQuestions(code);
        ASSERT_TRUE(RunDrawnSet(code, kQuestions, start, CycleTest::Kind::WorksheetWithSolutions))
            << recording.messages.join(QLatin1Char('\n')).toStdString();
        ControlStructure::ScoresAndResults();
        CycleServices::SetUi(&ui);
        ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
            << ControlStructure::P().LastError.toStdString();
        EXPECT_EQ(recording.answerForms, 0);
        // The worksheet leaves empty rows under a question for its figure.
        ExerciseCycle::ExpectSolutionsRepeatWorksheet(recording, kQuestions, true);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, MeasureSweepTest, ::testing::ValuesIn(SweptCodes()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

} // namespace
