#include "WidgetCycleUi.h"

#include "AnsResponse2.h"
#include "ButtonAnswerForm.h"
#include "InformWindow.h"
#include "Questions.h"
#include "ResultsWindow.h"

#include "DefineRowsColumns.h"
#include "DoubleBufferCanvas.h"
#include "DrawServices.h"
#include "Messages.h"
#include "WindowServices.h"

namespace {

// The question window, shown when a set starts to be drawn in it.
Questions* ShownQuestions() {
    Questions* q = Questions::Instance();
    if (!q->isVisible()) q->show();
    return q;
}

} // namespace

void WidgetCycleUi::ShowProgress(const QString& title, const QString& message) {
    InformWindow* w = InformWindow::Instance();
    w->setWindowTitle(title);
    w->SetMessage(message);
}

void WidgetCycleUi::CloseProgress() {
    InformWindow::CloseInstance();
}

void WidgetCycleUi::SetDrawRange(int drawStart, int drawEnd) {
    Questions* q = ShownQuestions();
    q->iDrawStart = drawStart;
    q->iDrawEnd = drawEnd;
}

void WidgetCycleUi::RepaintQuestions() {
    ShownQuestions()->Canvas1->Redraw();
}

void WidgetCycleUi::DrawLastQuestion() {
    ChangePresentation1::DrawLastQuestion();
}

void WidgetCycleUi::RestartQuestionsWindow() {
    Questions::CloseInstance();
    ShownQuestions();
}

void WidgetCycleUi::LeaveQuestionsWindow() {
    ChangePresentation1::LeaveQuestionsWindow();
}

std::optional<fw::Variant> WidgetCycleUi::AskAnswer() {
    return ButtonAnswerForm::Ask();
}

bool WidgetCycleUi::ShowResponse(const QString& respondToUser) {
    return AnsResponse2::ShowResponse(respondToUser);
}

void WidgetCycleUi::ShowResult(const ScoreCard&) {
    // The scorecard reads its figures from the session, as the question window's Print
    // command, which shows it again, must.
    ResultsWindow::ShowResult();
}

void WidgetCycleUi::ShowMessage(const QString& headline, const QString& title, const QString& explanation) {
    ChangePresentation1::ResComment(headline, title, explanation);
}

void WidgetCycleUi::ShowExerciseChooser() {
    if (exerciseChooser) exerciseChooser();
}

void WidgetCycleUi::InstallWindowServices() {
    auto& openers = ChangePresentation1::Openers();
    openers.showButtonAnswerForm = [] { ButtonAnswerForm::Ask(); };
    openers.showResult = [] { ResultsWindow::ShowResult(); };
    openers.questionsWindow = [] { return static_cast<QWidget*>(Questions::Instance()); };
    openers.closeQuestionsWindow = [] { Questions::CloseInstance(); };
    openers.drawQuestionRows = [](int first, int last) { ShownQuestions()->ShowRows(first, last); };
    ChangePresentation1::InstallProgressWindow();
    // Drawing a set's random values reports each question in the progress window, and
    // first sets the row counts with which the answers lay out their rows in this window
    // (without them every worked solution claims too few lines and the rows of the set
    // overlap when paged back).
    auto& draws = AlgebraCompKestal::Services();
    draws.prepareSet = [] { AlgebraCompKestal::DefineRowsColumns(); };
    draws.progressShow = [](const QString& title) { InformWindow::Instance()->setWindowTitle(title); };
    draws.progressMessage = [](const QString& message) { InformWindow::Instance()->SetMessage(message); };
    draws.progressClose = [] { InformWindow::CloseInstance(); };
}
