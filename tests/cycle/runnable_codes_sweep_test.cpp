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
#include "MultipleChoiceAnswers.h"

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
        UserFunc7and8::SetFormPER(&FormatModule::FormPER); // column working ends its answers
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
        for (int q = 0; q < ui.choiceSets.size(); ++q) {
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
