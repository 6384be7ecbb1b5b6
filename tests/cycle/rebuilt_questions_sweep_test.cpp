// Every question code that the dispatch tables can run, built twice from the same drawn
// values, as the solutions of a worksheet, a reprint and a resumed set build it: the
// question text, its diagram and its five choices in their slots come out the same.
// A value that a generator or builder draws while it builds a question has to follow
// from what is stored with the question, never from where the set's random source
// happens to be.
#include "CycleTestSupport.h"
#include "RecordingUi.h"

#include "ControlStructure.h"
#include "CoreContract.h"
#include "EquationObjects.h"
#include "ExChos.h"
#include "FormatModule.h"
#include "UserFunc7and8.h"

#include "AlgebraCompKestal.h"
#include "DrawServices.h"
#include "RandomVariables.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>

namespace {

using ExerciseCycle::RecordingUi;

constexpr int kQuestions = 20;
// The sets of each code are drawn under these seeds.
constexpr quint64 kSeeds[] = {17, 29, 43};
// Where the set's random source stands when the questions are built again: anywhere
// but where it stood the first time.
constexpr quint64 kOtherSeed = 1017;

// A diagram: what it draws, without where it stands across the page. Some codes place a
// diagram further left on the worksheet, leaving room beside it, than on the solutions.
std::string DrawnPart(const QString& graphics) {
    static const QRegularExpression across(QStringLiteral("<XPos>-?[0-9]+</XPos>"));
    return QString(graphics).remove(across).toStdString();
}

class RebuiltQuestionsSweep : public ::testing::Test {
  protected:
    RecordingUi ui;
    CountingSaving saving;
    void SetUp() override {
        CycleServices::SetUi(&ui);
        CycleServices::SetSaving(&saving);
        CoreContract::SetQuesF(&EquationObjects::QuesF);
        // The column layouts that close their own rows, as the program installs it.
        UserFunc7and8::SetFormPER(&FormatModule::FormPER);
    }
    void TearDown() override {
        CycleServices::SetUi(nullptr);
        CycleServices::SetSaving(nullptr);
        ExChos::ClearStandIns();
        UserFunc7and8::SetFormPER(nullptr);
    }

    // A set of `code` (items 1 to kQuestions) whose values the variables library draws,
    // its questions recorded as they are built.
    void NewSet(const QString& code, quint64 seed, CycleTest::Kind kind) {
        CycleTest::ResetAll(seed);
        AlgebraCompKestal::DrawServicesReset();
        auto& K = AlgebraCompKestal::P();
        K.Version = QStringLiteral("year7");
        K.YrStr = QStringLiteral("7");
        K.SC = QStringLiteral("$");
        ui = RecordingUi();
        CycleTest::MakeSet(code, kQuestions, kind);
        K.QuesAry(0, 1) = code;
        ASSERT_TRUE(AlgebraCompKestal::Algebra())
            << AlgebraCompKestal::LastDrawFailure().explanation.toStdString();
        ExerciseCycle::RecordBuiltQuestions(code);
    }

    // The same rows built once more from their stored values, in the output kind the set
    // is in now, with the set's random source elsewhere.
    void BuildAgain() {
        auto& K = AlgebraCompKestal::P();
        ui.NewPass();
        K.StartRan.SetSeed(kOtherSeed);
        K.MarksAry.Redim(-1);
        K.iQNumAdj = 0;
        K.Count = 0;
        ControlStructure::CountQuestions();
    }
};

// The worksheet, its solutions and the solutions printed again: the solutions show the
// worksheet's diagram and choices (their text differs by the worksheet's rows for
// working, and a diagram may stand elsewhere across the page), and a second solution pass
// shows exactly the first.
TEST_F(RebuiltQuestionsSweep, WorksheetSolutionsAndTheirReprintShowTheSameQuestions) {
    const QStringList codes = ExChos::RunnableCodes();
    ASSERT_FALSE(codes.isEmpty());
    for (const QString& code : codes)
        for (const quint64 seed : kSeeds) {
            SCOPED_TRACE(QStringLiteral("%1 seed %2").arg(code).arg(seed).toStdString());
            NewSet(code, seed, CycleTest::Kind::WorksheetWithSolutions);
            ControlStructure::CountQuestions();
            ControlStructure::ScoresAndResults();
            ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
                << ControlStructure::P().LastError.toStdString();
            BuildAgain();
            ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
                << ControlStructure::P().LastError.toStdString();
            ASSERT_EQ(ui.passes.size(), 3);
            ASSERT_EQ(ui.passes[0].size(), kQuestions);
            ASSERT_EQ(ui.passes[1].size(), kQuestions);
            for (int row = 1; row <= kQuestions; ++row) {
                const RecordingUi::Row& sheet = ui.passes[0][row];
                const RecordingUi::Row& solution = ui.passes[1][row];
                EXPECT_EQ(DrawnPart(solution.graphics), DrawnPart(sheet.graphics)) << "row " << row;
                EXPECT_EQ(ExerciseCycle::ChoicesText(solution), ExerciseCycle::ChoicesText(sheet))
                    << "row " << row;
                EXPECT_EQ(solution.correctSlot, sheet.correctSlot) << "row " << row;
            }
            ExerciseCycle::ExpectSamePass(ui.passes[1], ui.passes[2], kQuestions);
        }
}

// An interactive set built again from its stored values, as a resumed set builds its
// unanswered questions: the same questions, diagrams, choices and letters.
TEST_F(RebuiltQuestionsSweep, AnInteractiveSetBuiltAgainShowsTheSameQuestions) {
    const QStringList codes = ExChos::RunnableCodes();
    ASSERT_FALSE(codes.isEmpty());
    for (const QString& code : codes)
        for (const quint64 seed : kSeeds) {
            SCOPED_TRACE(QStringLiteral("%1 seed %2").arg(code).arg(seed).toStdString());
            NewSet(code, seed, CycleTest::Kind::Interactive);
            ControlStructure::CountQuestions();
            ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
                << ControlStructure::P().LastError.toStdString();
            BuildAgain();
            ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
                << ControlStructure::P().LastError.toStdString();
            ASSERT_EQ(ui.passes.size(), 2);
            ExerciseCycle::ExpectSamePass(ui.passes[0], ui.passes[1], kQuestions);
        }
}

} // namespace
