/*
 * Passes requests on to windows through one shared table of callbacks, so callers need not know
 * the window classes. Where a routine also changes session state, it does so before the callback
 * runs, so the window that opens already finds the new values.
 */
#include "WindowServices.h"

#include "AlgebraCompKestal.h"
#include "WindowPlacement.h"

namespace ChangePresentation1 {

// Built on the first call, so a callback can be installed at any point of start-up; the returned
// reference is the table itself.
WindowOpeners& Openers() {
    static WindowOpeners openers;
    return openers;
}

void ToggleOutput2(MenuItem* item) {
    // The switch happens only after the right teacher password.
    AlgebraCompKestal::P().RandBoolean = true;
    if (Openers().showPasswordWindow) Openers().showPasswordWindow(item);
}

void CallScores(bool showAll) {
    AlgebraCompKestal::P().ShowAll = showAll;
    if (Openers().showScores) Openers().showScores();
}

void CallScores2(MenuItem* item) {
    AlgebraCompKestal::P().RandBoolean = false;
    if (Openers().showPasswordWindow) Openers().showPasswordWindow(item);
}

void ShowButtonAnswerForm() {
    if (Openers().showButtonAnswerForm) Openers().showButtonAnswerForm();
}

void ShowResult() {
    if (Openers().showResult) Openers().showResult();
}

void LeaveQuestionsWindow() {
    auto& K = AlgebraCompKestal::P();
    // The first pass of a worksheet with solutions keeps the window for the second.
    if (K.bWsh && K.bSol) return;
    // The early return above also keeps the chapter heading for the second pass.
    K.ChapterHeading.clear();
    if (Openers().closeQuestionsWindow) Openers().closeQuestionsWindow();
}

void DrawLastQuestion() {
    const int last = AlgebraCompKestal::P().NumberOfQuestions;
    // Equal bounds draw one row: with 12 questions, row 12 alone.
    if (Openers().drawQuestionRows) Openers().drawQuestionRows(last, last);
}

} // namespace ChangePresentation1

namespace PositionObjects {

void PosUserForm(QWidget* window) {
    if (!ChangePresentation1::Openers().questionsWindow) return;
    PosUserForm(window, ChangePresentation1::Openers().questionsWindow());
}

} // namespace PositionObjects
