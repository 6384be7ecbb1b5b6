// The main road of the program: a student signs in, opens a chapter, chooses an
// exercise and a range, answers every question, reaches the scorecard, and the score is
// appended to the student's scores file. Everything goes through the windows and the
// real generators of the chapter's exercise; only the dialogs are driven by a script.
#include "MainRoadFixture.h"

#include "AlgebraCompKestal.h"
#include "AnsResponse2.h"
#include "ButtonAnswerForm.h"
#include "ClassCopy.h"
#include "ControlStructure.h"
#include "Controls.h"
#include "ExChos.h"
#include "Exercise.h"
#include "FirstPage.h"
#include "MultipleChoiceAnswers.h"
#include "ResultsWindow.h"
#include "ScoresFile.h"

#include <QFile>

using namespace velquin::test;

namespace {

class EndToEndTest : public MainRoadFixture {
  protected:
    void SetUp() override {
        MainRoadFixture::SetUp();
        // Scores are saved through the results files, as in the program.
        CycleServices::SetSaving(&results);
    }
    ResultsCycleSaving results;
};

TEST_F(EndToEndTest, SignInChooseAnswerEveryQuestionAndTheScoreIsSaved) {
    // The prime-number exercise of chapter 3 has core generators.
    ASSERT_TRUE(ExChos::WhyUnavailable(QStringLiteral("QFAC43")).isEmpty())
        << ExChos::WhyUnavailable(QStringLiteral("QFAC43")).toStdString();

    auto* signIn = new FirstPage();
    signIn->show();
    signIn->EditFirstName->setText(QStringLiteral("Sam"));
    signIn->EditSurname->setText(QStringLiteral("Lee"));
    signIn->ComboClass->setEditText(QStringLiteral("7B"));
    Click(signIn, QStringLiteral("StartButton"));
    TopicsScreen* contents = TopicsScreen::Existing();
    ASSERT_NE(contents, nullptr);
    ASSERT_TRUE(contents->isVisible());
    EXPECT_FALSE(signIn->isVisible());

    const int questions = 3;
    script->Then(QStringLiteral("Exercise"), [](QWidget* w) {
        auto* e = static_cast<Exercise*>(w);
        for (int row = 0; row < e->ListExercises->count(); ++row)
            if (e->ListExercises->item(row)->text() == QStringLiteral("8.  Prime Numbers"))
                e->ListExercises->setCurrentRow(row);
        e->PopStartQues->setCurrentIndex(0);
        e->PopEndQues->setCurrentIndex(2);
        Click(w, QStringLiteral("PushOK"));
    });
    QStringList responses;
    for (int k = 1; k <= questions; ++k) {
        script->Then(QStringLiteral("ButtonAnswerForm"), [](QWidget* form) {
            const int slot = MultipleChoiceAnswers::P().CChoice;
            Click(form, QStringLiteral("PushAnswer") + QString(QChar('A' + slot - 1)));
        });
        script->Then(QStringLiteral("AnsResponse2"), [&responses](QWidget* w) {
            responses << static_cast<AnsResponse2*>(w)->Label1->text();
            Click(w, QStringLiteral("PushContinue"));
        });
    }
    QString marks;
    script->Then(QStringLiteral("ResultsWindow"), [&marks](QWidget* w) {
        marks = static_cast<ResultsWindow*>(w)->Label2->text();
        Click(w, QStringLiteral("PushExit"));
    });
    Click(contents, QStringLiteral("PushChapter3"));

    EXPECT_TRUE(script->Done()) << ControlStructure::P().LastError.toStdString() << " / "
                                << script->seen.join(QLatin1Char(',')).toStdString() << " / "
                                << messages.headlines().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(responses.size(), questions);
    for (const QString& r : responses)
        EXPECT_TRUE(r.contains(QStringLiteral("correct")) && !r.contains(QStringLiteral("incorrect")))
            << r.toStdString();
    EXPECT_TRUE(
        marks.startsWith(QStringLiteral("Marks obtained = 3\nTotal marks = 3\nPercentage mark = 100%")))
        << marks.toStdString();
    EXPECT_TRUE(contents->isVisible());

    // The score line of the set is the last line of the student's scores file, once the
    // writes the set's end handed on are done.
    Results::FinishWritesBehind();
    QFile file(scoresFolder() + QStringLiteral("/yr7Class7BStudentLee_Sam.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const auto scores = Results::ReadScoresText(QString::fromLatin1(file.readAll()));
    ASSERT_EQ(scores.scores.size(), 1);
    EXPECT_EQ(scores.scores[0].code, QStringLiteral("QFAC43"));
    EXPECT_EQ(scores.scores[0].correct, 3);
    EXPECT_EQ(scores.scores[0].answered, 3);
    EXPECT_EQ(scores.scores[0].name, QStringLiteral("8.  Prime Numbers"));
    EXPECT_EQ(scores.unreadableLines, 0);
    delete signIn;
}

} // namespace
