#pragma once
// Services that hand a request to a window of another part of the program (the
// teacher-password window, the analysis window, the answer form, the scorecard, the
// question window). Those windows install how they are shown; a service whose window
// is not installed does nothing beyond its own state changes.
#include <QString>
#include <functional>

class MenuItem;
class QWidget;

namespace ChangePresentation1 {

struct WindowOpeners {
    // Shows the teacher-password window with its CallingMenuItem (RandBoolean is set).
    std::function<void(MenuItem* callingItem)> showPasswordWindow;
    // Shows the analysis window (ShowAll is set).
    std::function<void()> showScores;
    // Run modally; return when the window closes.
    std::function<void()> showButtonAnswerForm;
    std::function<void()> showResult;
    // The question window, made when none is open; closing it.
    std::function<QWidget*()> questionsWindow;
    std::function<void()> closeQuestionsWindow;
    // Sets the first and last rows the question canvas draws and redraws it at once.
    std::function<void(int first, int last)> drawQuestionRows;
};
WindowOpeners& Openers();

void ToggleOutput2(MenuItem* item);
void CallScores(bool showAll);
void CallScores2(MenuItem* item);
void ShowButtonAnswerForm();
void ShowResult();
void LeaveQuestionsWindow();
void DrawLastQuestion();

} // namespace ChangePresentation1

namespace PositionObjects {
// Right and bottom edges on those of the question window.
void PosUserForm(QWidget* window);
} // namespace PositionObjects
