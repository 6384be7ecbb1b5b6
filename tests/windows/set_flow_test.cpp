// Whole sets driven through the windows with clicks: answer with a letter, read the
// response, continue, and reach the scorecard; and the ways of leaving a set early.
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "AnsResponse2.h"
#include "ButtonAnswerForm.h"
#include "ControlStructure.h"
#include "Controls.h"
#include "ExChos.h"
#include "InformWindow.h"
#include "MultipleChoiceAnswers.h"
#include "Questions.h"
#include "ResultsWindow.h"
#include "fw_date.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QScrollBar>

using namespace velquin::test;

namespace {

// Runs sets from the first question to the last window, with the clicks queued in the order the
// windows will appear. A test prepares the set, queues an answer step and a response step for each
// question, adds a scorecard step if the set is to reach one, and only then calls Run, which works
// through the windows and returns when the set is over or left. What happened is then read from
// the shared state, from the counters in saving and from the names in script->seen.
class SetFlowTest : public WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        CycleTest::InstallAdditionStandIns();
        auto& K = AlgebraCompKestal::P();
        K.ChapterHeading = QStringLiteral("Chapter 1 Whole Numbers");
        K.SubTopicHeading = QStringLiteral("1A");
    }
    void Start(int questions) {
        // While the set is running TimeTaken holds its starting moment; the scorecard at the end
        // shows the time elapsed since then.
        CycleTest::MakeSet(QStringLiteral("QWHO3"), questions, CycleTest::Kind::Interactive);
        // The set started an hour, two minutes and five seconds ago.
        AlgebraCompKestal::P().TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - 3725);
    }
    // The order matters: CountQuestions takes the set through its questions, and ScoresAndResults
    // closes it with the scores and the scorecard.
    void Run() {
        ControlStructure::CountQuestions();
        ControlStructure::ScoresAndResults();
    }
    // Slots count from 1, so slot 1 is A and slot 3 is C.
    static QString Letter(int slot) { return QString(QChar('A' + slot - 1)); }
    // Presses the correct letter, or a wrong one.
    void AnswerWith(bool correct) {
        // The slots are read when the form opens, not when the step is queued, because the
        // question has not been made yet at that point. Inside this method the bool parameter
        // hides the QString member of the same name.
        script->Then(QStringLiteral("ButtonAnswerForm"), [correct](QWidget* form) {
            const auto& M = MultipleChoiceAnswers::P();
            Click(form, QStringLiteral("PushAnswer") + Letter(correct ? M.CChoice : M.IChoice1));
        });
    }
    // Queues one response window, checked against the expected text. With carryOn false the window
    // is closed instead of continued, which leaves the set.
    void Respond(const QString& expected, bool carryOn = true) {
        script->Then(QStringLiteral("AnsResponse2"), [=](QWidget* w) {
            EXPECT_EQ(static_cast<AnsResponse2*>(w)->Label1->text(), expected);
            if (carryOn)
                Click(w, QStringLiteral("PushContinue"));
            else
                w->close();
        });
    }
    const QString correct = QStringLiteral("\nWell done!\nYour answer is correct.");
    const QString wrong =
        QStringLiteral("Your answer is incorrect.\nPlease compare your working with the solution provided.");
};

TEST_F(SetFlowTest, ASetOfThreeQuestionsEndsWithTheScorecard) {
    Start(3);
    QString marks, heading, title;
    QStringList answerTitles;
    QList<QPair<int, int>> rangesAtResponse;
    // The steps run long after this loop has ended, so k is captured by value while the result
    // lists are captured by reference. Only question 2 is answered wrongly.
    for (int k = 1; k <= 3; ++k) {
        script->Then(QStringLiteral("ButtonAnswerForm"), [&, k](QWidget* form) {
            answerTitles << form->windowTitle();
            const auto& M = MultipleChoiceAnswers::P();
            Click(form, QStringLiteral("PushAnswer") + Letter(k == 2 ? M.IChoice1 : M.CChoice));
        });
        script->Then(QStringLiteral("AnsResponse2"), [&, k](QWidget* w) {
            EXPECT_EQ(static_cast<AnsResponse2*>(w)->Label1->text(), k == 2 ? wrong : correct);
            Questions* q = Questions::Existing();
            // Taken while the response is up, to show that the question window then draws just the
            // question being answered.
            rangesAtResponse << qMakePair(q->iDrawStart, q->iDrawEnd);
            Click(w, QStringLiteral("PushContinue"));
        });
    }
    script->Then(QStringLiteral("ResultsWindow"), [&](QWidget* w) {
        auto* r = static_cast<ResultsWindow*>(w);
        marks = r->Label2->text();
        heading = r->Label1->text();
        title = r->windowTitle();
        // For a look at the scorecard: scorecard.png under the build folder.
        w->grab().save(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("scorecard.png")));
        Click(w, QStringLiteral("PushExit"));
    });
    Run();

    EXPECT_EQ(title, QStringLiteral("Student Scorecard"));
    EXPECT_EQ(heading, QStringLiteral("Chapter 1 Whole Numbers\nExercise 1A"));
    // The comparison stops before the seconds, since the run itself takes time and may push the 5
    // higher. 2 of 3 is 66.7, shown as 67%.
    EXPECT_TRUE(marks.startsWith(QStringLiteral(
        "Marks obtained = 2\nTotal marks = 3\nPercentage mark = 67%\nTime taken = 1 hr, 2 min")))
        << marks.toStdString();
    EXPECT_EQ(answerTitles, QStringList(3, QStringLiteral("Use pen and paper to find the answer")));
    EXPECT_EQ(rangesAtResponse, (QList<QPair<int, int>>{{1, 1}, {2, 2}, {3, 3}}));
    // A set that runs to its end saves one score and one data file, and makes no leaving save.
    EXPECT_EQ(saving.scores, 1);
    EXPECT_EQ(saving.dataFiles, 1);
    EXPECT_EQ(saving.exits, 0);
    EXPECT_EQ(AlgebraCompKestal::P().Count, 2);
    // Exit on the scorecard left the question window.
    EXPECT_EQ(Questions::Existing(), nullptr);
    EXPECT_TRUE(AlgebraCompKestal::P().ChapterHeading.isEmpty());
}

TEST_F(SetFlowTest, ClosingTheLastResponseLeavesTheSetWithOneSave) {
    Start(2);
    AnswerWith(true);
    Respond(correct);
    AnswerWith(false);
    Respond(wrong, false);
    EXPECT_NO_THROW(Run());
    auto& K = AlgebraCompKestal::P();
    // Closing a response still counts its question as done, so after the second of two questions
    // iLoop stands one past the end.
    EXPECT_EQ(K.iLoop, 3);
    EXPECT_FALSE(K.bCallAnswer);
    EXPECT_FALSE(K.bNextQuestion);
    // One leaving save (it writes the score line of the questions done), and no second
    // score from the end of the set, no scorecard.
    EXPECT_EQ(saving.exits, 1);
    EXPECT_EQ(saving.scores, 0);
    EXPECT_FALSE(script->seen.contains(QStringLiteral("ResultsWindow")));
    EXPECT_EQ(ResultsWindow::Existing(), nullptr);
}

// Three of ten questions are answered and the third response is closed, so the set is left with
// iLoop at 4.
TEST_F(SetFlowTest, ClosingAResponseMidSetLeavesAfterThatQuestion) {
    Start(10);
    for (int k = 0; k < 2; ++k) {
        AnswerWith(true);
        Respond(correct);
    }
    AnswerWith(true);
    Respond(correct, false);
    Run();
    auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(K.iLoop, 4);
    EXPECT_EQ(K.RememberRow(4), K.ArrayRange(4, 1));
    EXPECT_EQ(saving.exits, 1);
    // The save already sees 4, so iLoop has to move on before the leaving save is made.
    EXPECT_EQ(saving.loopAtSave, QList<int>{4});
    EXPECT_FALSE(script->seen.contains(QStringLiteral("ResultsWindow")));
}

// Leaving from the answer form differs from closing a response: the second question is not marked,
// iLoop stays at 2, and the answer routine has run once, for the first question.
TEST_F(SetFlowTest, ExitOnTheAnswerFormLeavesBeforeMarking) {
    Start(3);
    AnswerWith(true);
    Respond(correct);
    script->Then(QStringLiteral("ButtonAnswerForm"),
                 [](QWidget* form) { Click(form, QStringLiteral("PushExit")); });
    Run();
    auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(K.iLoop, 2);
    EXPECT_EQ(K.Count, 1);
    EXPECT_EQ(saving.exits, 1);
    EXPECT_EQ(saving.scores, 0);
    EXPECT_EQ(CycleTest::AnswerRuns(), 1);
}

TEST_F(SetFlowTest, TheAnswerFormPagesBackThroughTheQuestionsDone) {
    Start(3);
    for (int k = 0; k < 2; ++k) {
        AnswerWith(true);
        Respond(correct);
    }
    script->Then(QStringLiteral("ButtonAnswerForm"), [](QWidget* w) {
        auto* form = static_cast<ButtonAnswerForm*>(w);
        // The scroll bar reaches up to the question being asked. Setting it to 1 moves the start
        // of the drawn range back to question 1 while the end stays at 3.
        EXPECT_EQ(form->ScrollAnswer->maximum(), 3);
        form->ScrollAnswer->setValue(1);
        Questions* q = Questions::Existing();
        EXPECT_EQ(q->iDrawStart, 1);
        EXPECT_EQ(q->iDrawEnd, 3);
        // Paging back changes only what is drawn. The answer still goes to question 3, which is
        // why Count reaches 3.
        Click(form, QStringLiteral("PushAnswer") + Letter(MultipleChoiceAnswers::P().CChoice));
    });
    Respond(correct);
    script->Then(QStringLiteral("ResultsWindow"), [](QWidget* w) { Click(w, QStringLiteral("PushExit")); });
    Run();
    EXPECT_EQ(AlgebraCompKestal::P().Count, 3);
}

// PushSolutions on the first scorecard sends the same Run on to the solutions, which end with a
// scorecard of their own; Exit there closes the question window.
TEST_F(SetFlowTest, AWorksheetWithSolutionsShowsTwoScorecards) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 2, CycleTest::Kind::WorksheetWithSolutions);
    QStringList titles;
    script->Then(QStringLiteral("ResultsWindow"), [&](QWidget* w) {
        titles << w->windowTitle();
        Click(w, QStringLiteral("PushSolutions"));
    });
    script->Then(QStringLiteral("ResultsWindow"), [&](QWidget* w) {
        titles << w->windowTitle();
        EXPECT_EQ(Questions::Existing()->windowTitle(), QStringLiteral("Solutions"));
        Click(w, QStringLiteral("PushExit"));
    });
    Run();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Worksheet Creator"),
                                   QStringLiteral("Worksheet Solutions Creator")}));
    EXPECT_EQ(Questions::Existing(), nullptr);
}

// What the progress window showed while each example was made.
QStringList g_progressSeen;
ExChos::Procedure g_additionQuestion = nullptr;
void QuestionNotingProgress() {
    // With no progress window open nothing is noted, and the list compared at the end comes out
    // short.
    if (InformWindow* w = InformWindow::Existing())
        g_progressSeen << w->windowTitle() + QStringLiteral("|") + w->sMessage;
    g_additionQuestion();
}

TEST_F(SetFlowTest, AnExampleSheetReportsProgressAndEndsShowingItsLastQuestion) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 3, CycleTest::Kind::Example);
    g_additionQuestion = ExChos::Resolve(ExChos::Kind::Question, QStringLiteral("QWHO3"));
    ASSERT_NE(g_additionQuestion, nullptr);
    ExChos::SetStandIn(ExChos::Kind::Question, QStringLiteral("QWHO3"), &QuestionNotingProgress);
    // The list is a global and outlives a test, so entries from an earlier run in the same process
    // are dropped.
    g_progressSeen.clear();
    QPair<int, int> range;
    // Starts as true so that the check fails if the scorecard step never runs.
    bool progressOpen = true;
    script->Then(QStringLiteral("ResultsWindow"), [&](QWidget* w) {
        Questions* q = Questions::Existing();
        ASSERT_NE(q, nullptr);
        range = qMakePair(q->iDrawStart, q->iDrawEnd);
        progressOpen = InformWindow::Existing() != nullptr;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Example Sheet Creator"));
        Click(w, QStringLiteral("PushExit"));
    });
    Run();
    EXPECT_EQ(g_progressSeen, (QStringList{QStringLiteral("Generating...|Example 1"),
                                           QStringLiteral("Generating...|Example 2"),
                                           QStringLiteral("Generating...|Example 3")}));
    // Three examples were made, and the question window is left showing the last one only.
    EXPECT_EQ(range, qMakePair(3, 3));
    EXPECT_FALSE(progressOpen);
    // The sheet is left after its scorecard.
    EXPECT_EQ(Questions::Existing(), nullptr);
}

} // namespace
