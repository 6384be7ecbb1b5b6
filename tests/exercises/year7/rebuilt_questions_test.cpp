// The two exercises whose builders draw values of their own while they build a question
// (the heights of points B to E of "The Cartesian Plane", the fifth choice of "Area of a
// Triangle"): the solutions of a worksheet, a reprint and a resumed set show the same
// points and choices as the question they repeat.
#include "ExerciseCycleFixture.h"
#include "RecordingUi.h"

#include "ControlStructure.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

#include <gtest/gtest.h>

namespace {

using namespace ExerciseCycle;

constexpr int kQuestions = 10;
// Where the set's random source stands when questions are built again.
constexpr quint64 kOtherSeed = 90001;

const char* const kCodes[] = {"QSLG15", "QAOP20"};

class RebuiltQuestions : public Fixture, public ::testing::WithParamInterface<QString> {};

// The worksheet leaves rows for working under the question, which its solution does not
// repeat; everything else, the diagram and the choices included, reads the same.
TEST_P(RebuiltQuestions, WorksheetSolutionsShowTheWorksheetQuestions) {
    const QString code = GetParam();
    for (const quint64 seed : {3, 29, 101}) {
        SCOPED_TRACE(QStringLiteral("%1 seed %2").arg(code).arg(seed).toStdString());
        NewSession(seed);
        RecordingUi recording;
        CycleServices::SetUi(&recording);
        RecordBuiltQuestions(code);
        ASSERT_TRUE(RunDrawnSet(code, kQuestions, 1, CycleTest::Kind::WorksheetWithSolutions))
            << recording.messages.join(QLatin1Char('\n')).toStdString();
        ControlStructure::ScoresAndResults();
        CycleServices::SetUi(&ui);
        ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
            << ControlStructure::P().LastError.toStdString();
        ExpectSolutionsRepeatWorksheet(recording, kQuestions, true);
    }
}

// A set left after its third question and opened again in another session: the questions
// not yet answered are built again from their stored values and show what they showed.
TEST_P(RebuiltQuestions, AResumedSetShowsItsUnansweredQuestionsAsBefore) {
    const QString code = GetParam();
    constexpr int answered = 3;
    for (const quint64 seed : {3, 29, 101}) {
        SCOPED_TRACE(QStringLiteral("%1 seed %2").arg(code).arg(seed).toStdString());
        NewSession(seed);
        RecordingUi recording;
        CycleServices::SetUi(&recording);
        RecordBuiltQuestions(code);
        ASSERT_TRUE(RunDrawnSet(code, kQuestions, 1, CycleTest::Kind::Interactive))
            << recording.messages.join(QLatin1Char('\n')).toStdString();

        auto& K = AlgebraCompKestal::P();
        recording.NewPass();
        K.StartRan.SetSeed(kOtherSeed);
        K.iCompleted = answered;
        K.bCallAnswer = false;
        ControlStructure::CountQuestions2();
        CycleServices::SetUi(&ui);
        ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
            << ControlStructure::P().LastError.toStdString();

        ASSERT_EQ(recording.passes.size(), 2);
        const auto& before = recording.passes[0];
        const auto& resumed = recording.passes[1];
        ASSERT_EQ(resumed.keys(), ItemRange(answered + 1, kQuestions));
        for (int row = answered + 1; row <= kQuestions; ++row) {
            EXPECT_EQ(resumed[row].question, before[row].question) << "row " << row;
            EXPECT_EQ(resumed[row].graphics, before[row].graphics) << "row " << row;
            EXPECT_EQ(ChoicesText(resumed[row]), ChoicesText(before[row])) << "row " << row;
            EXPECT_EQ(resumed[row].correctSlot, before[row].correctSlot) << "row " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DrawWhileBuilding, RebuiltQuestions, ::testing::ValuesIn(CodeList(kCodes)),
                         CodeName);

class CartesianPlaneSheets : public Fixture {};

// What the student sees on paper: the graph printed with each solution is the graph of
// the worksheet question, points B to E at the same heights.
TEST_F(CartesianPlaneSheets, TheSolutionsPrintTheWorksheetGraph) {
    const QString code = QStringLiteral("QSLG15");
    for (const quint64 seed : {3, 29, 101}) {
        SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
        NewSession(seed);
        ASSERT_TRUE(RunDrawnSet(code, kQuestions, 1, CycleTest::Kind::WorksheetWithSolutions));
        auto& K = AlgebraCompKestal::P();
        QStringList worksheet;
        for (int row = 1; row <= kQuestions; ++row)
            worksheet << K.QuesAry(row, 4);
        ControlStructure::ScoresAndResults();
        ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
            << ControlStructure::P().LastError.toStdString();
        for (int row = 1; row <= kQuestions; ++row) {
            EXPECT_TRUE(worksheet[row - 1].contains(QStringLiteral("<o>Graph</o>"))) << "row " << row;
            EXPECT_EQ(K.QuesAry(row, 4), worksheet[row - 1]) << "row " << row;
        }
    }
}

} // namespace
