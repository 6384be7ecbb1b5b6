// Every question code that the dispatch tables can run, through the whole interactive
// cycle with its real generators and draws: the five choices are distinct and not
// empty, the choice at the recorded letter is marked correct, and any other choice is
// marked wrong.
#include "CycleTestSupport.h"

#include "ControlStructure.h"
#include "CoreContract.h"
#include "EquationObjects.h"
#include "ExChos.h"
#include "FormatModule.h"
#include "FormatModuleCodeLists.h"
#include "MultipleChoiceAnswers.h"
#include "UserFunc7and8.h"

#include "AlgebraCompKestal.h"
#include "DrawServices.h"
#include "RandomVariables.h"
#include "UserFunc7and8.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

class RunnableCodesSweep : public ::testing::TestWithParam<bool> {
  protected:
    ScriptedUi ui;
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
    }
};

TEST_P(RunnableCodesSweep, EveryRunnableCodeMarksItsLetters) {
    const bool answerCorrectly = GetParam();
    const QStringList codes = ExChos::RunnableCodes();
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        CycleTest::ResetAll(17);
        AlgebraCompKestal::DrawServicesReset();
        ui = ScriptedUi();
        CycleTest::MakeSet(code, 20, CycleTest::Kind::Interactive);
        for (int row = 1; row <= 20; ++row)
            ui.script.push_back(answerCorrectly ? Step::Correct : Step::Wrong);
        ASSERT_TRUE(AlgebraCompKestal::Algebra())
            << AlgebraCompKestal::LastDrawFailure().explanation.toStdString();
        ControlStructure::CountQuestions();

        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(AlgebraCompKestal::P().iLoop, 21);
        EXPECT_EQ(AlgebraCompKestal::P().Count, answerCorrectly ? 20 : 0);
        // Choices drawn as diagrams have no texts; the marking above checks them.
        const bool drawnChoices = FormatModuleCodes::InList(FormatModuleCodes::DrawnChoices18Rows(), code) ||
                                  FormatModuleCodes::InList(FormatModuleCodes::DrawnChoices19Rows(), code);
        for (int q = 0; !drawnChoices && q < ui.choiceSets.size(); ++q) {
            const QStringList& texts = ui.choiceSets[q];
            QSet<QString> distinct;
            for (const QString& text : texts)
                distinct.insert(text.toLower());
            EXPECT_EQ(distinct.size(), 5) << "question " << q + 1 << ": " << texts.join(" | ").toStdString();
            EXPECT_FALSE(distinct.contains(QString())) << "question " << q + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, RunnableCodesSweep, ::testing::Values(true, false), [](const auto& info) {
    return info.param ? "AnsweredCorrectly" : "AnsweredWrongly";
});

} // namespace
