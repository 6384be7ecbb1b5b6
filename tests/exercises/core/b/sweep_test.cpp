// Whole sets through the question cycle: the values drawn by the variables library
// under its rules, every question generated, its five choices built, answered on the
// scripted answer form and marked, for every question code of these generators and
// many seeds of the random source.
#include "CoreBFamilies.h"
#include "CycleTestSupport.h"
#include "RecordingUi.h"

#include "ControlStructure.h"
#include "CoreContract.h"
#include "EquationObjects.h"
#include "ExChos.h"
#include "MultipleChoiceAnswers.h"
#include "QuestionCodeTable.h"

#include "AlgebraCompKestal.h"
#include "DrawServices.h"
#include "RandomVariables.h"
#include "fw_numbers.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace CoreBTest;

constexpr int kQuestions = 50;
constexpr int kSeeds = 8;

using ExerciseCycle::RecordingUi;

class CoreBSweepTest : public ::testing::Test {
  protected:
    RecordingUi ui;
    CountingSaving saving;

    void SetUp() override {
        CycleServices::SetUi(&ui);
        CycleServices::SetSaving(&saving);
    }
    void TearDown() override {
        CycleServices::SetUi(nullptr);
        CycleServices::SetSaving(nullptr);
        ExChos::ClearStandIns();
    }

    // A fresh session for one set of one code, run through the program's dispatch
    // tables; the values of every row are drawn by the variables library under the
    // acceptance rules.
    static void NewSet(const QString& code, quint64 seed, CycleTest::Kind kind) {
        CycleTest::ResetAll(seed);
        AlgebraCompKestal::DrawServicesReset();
        CoreContract::SetQuesF(&EquationObjects::QuesF);
        auto& K = AlgebraCompKestal::P();
        K.Version = QStringLiteral("year7");
        K.sComma = QStringLiteral(" ");
        K.SC = QStringLiteral("$");
        CycleTest::MakeSet(code, kQuestions, kind);
        K.QuesAry(0, 1) = code;
        ASSERT_TRUE(AlgebraCompKestal::Algebra())
            << AlgebraCompKestal::LastDrawFailure().explanation.toStdString();
    }
};

// Every code belongs to its choice code, and the dispatch tables send it to the three
// procedures of its family.
TEST_F(CoreBSweepTest, EveryCodeIsDispatchedToItsProcedures) {
    ExChos::ClearStandIns();
    for (const Family& family : kFamilies)
        for (const QString& code : Codes(family)) {
            SCOPED_TRACE(code.toStdString());
            EXPECT_TRUE(QuestionCodeTable::Contains(code));
            const QString choiceCode = QString::fromLatin1(family.choiceCode);
            EXPECT_EQ(QuestionCodeTable::MultipleChoiceCode(code), choiceCode);
            EXPECT_EQ(ExChos::Resolve(ExChos::Kind::Question, code), family.question);
            EXPECT_EQ(ExChos::Resolve(ExChos::Kind::Choices, choiceCode), family.choices);
            EXPECT_EQ(ExChos::Resolve(ExChos::Kind::Answer, code), family.answer);
            EXPECT_TRUE(ExChos::WhyUnavailable(code).isEmpty()) << ExChos::WhyUnavailable(code).toStdString();
        }
}

// Every question of every set: five different, non-empty choices, the correct one at
// its slot, and picking it marked correct; every other question answered wrongly and
// marked incorrect.
TEST_F(CoreBSweepTest, SetsOfEveryCodeUnderManySeeds) {
    for (const Family& family : kFamilies) {
        for (const QString& code : Codes(family)) {
            for (quint64 seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(QStringLiteral("%1 seed %2").arg(code).arg(seed).toStdString());
                ui = RecordingUi();
                NewSet(code, seed, CycleTest::Kind::Interactive);
                for (int row = 1; row <= kQuestions; ++row)
                    ui.script.insert(ui.script.end(),
                                     {row % 2 ? Step::Correct : Step::Wrong, Step::Continue});
                ControlStructure::CountQuestions();

                ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
                    << ControlStructure::P().LastError.toStdString();
                ASSERT_EQ(ui.choiceSets.size(), kQuestions);
                for (int row = 0; row < kQuestions; ++row) {
                    const QStringList& texts = ui.choiceSets[row];
                    QSet<QString> distinct;
                    for (const QString& text : texts) {
                        EXPECT_FALSE(text.trimmed().isEmpty()) << "row " << row + 1;
                        distinct.insert(text.toLower());
                    }
                    EXPECT_EQ(distinct.size(), 5)
                        << "row " << row + 1 << ": " << texts.join(" | ").toStdString();
                }
                EXPECT_EQ(AlgebraCompKestal::P().Count, kQuestions / 2)
                    << "the correct choices must be marked correct and the wrong ones incorrect";
                ASSERT_EQ(ui.responses.size(), kQuestions);
                for (int row = 0; row < kQuestions; ++row)
                    EXPECT_EQ(ui.responses[row].contains(QStringLiteral("Well done")), row % 2 == 0)
                        << "row " << row + 1;
            }
        }
    }
}

// A worksheet followed by its solutions generates every question twice from the same
// values: the solution sheet must ask the same question, with the correct choice in the
// same slot and reading the same, as the worksheet did.
TEST_F(CoreBSweepTest, SolutionsRepeatTheWorksheetQuestions) {
    for (const Family& family : kFamilies) {
        for (const QString& code : Codes(family)) {
            for (quint64 seed = 1; seed <= 3; ++seed) {
                SCOPED_TRACE(QStringLiteral("%1 seed %2").arg(code).arg(seed).toStdString());
                ui = RecordingUi();
                NewSet(code, seed, CycleTest::Kind::WorksheetWithSolutions);
                ExerciseCycle::RecordBuiltQuestions(code);
                ControlStructure::CountQuestions();
                ControlStructure::ScoresAndResults();
                ASSERT_TRUE(ControlStructure::P().LastError.isEmpty())
                    << ControlStructure::P().LastError.toStdString();
                ExerciseCycle::ExpectSolutionsRepeatWorksheet(ui, kQuestions);
            }
        }
    }
}

} // namespace
