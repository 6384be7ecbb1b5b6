#pragma once
// The question cycle's user interface in the running program: the question window,
// the progress window, the answer form, the response window and the scorecard. The
// cycle keeps every flag and row itself and runs the leaving save once; these windows
// only show, ask and report.
#include "CycleUi.h"

#include <functional>

class WidgetCycleUi : public CycleUi {
  public:
    // The exercise chooser belongs to the contents windows, which install it.
    std::function<void()> exerciseChooser;

    void ShowProgress(const QString& title, const QString& message) override;
    void CloseProgress() override;
    void SetDrawRange(int drawStart, int drawEnd) override;
    void RepaintQuestions() override;
    void DrawLastQuestion() override;
    void RestartQuestionsWindow() override;
    void LeaveQuestionsWindow() override;
    std::optional<fw::Variant> AskAnswer() override;
    bool ShowResponse(const QString& respondToUser) override;
    void ShowResult(const ScoreCard& card) override;
    void ShowMessage(const QString& headline, const QString& title, const QString& explanation) override;
    void ShowExerciseChooser() override;

    // Installs the window services that other parts of the program call by name
    // (ChangePresentation1.ShowButtonAnswerForm, ShowResult, LeaveQuestionsWindow,
    // DrawLastQuestion, the question window for placement), routes InformWinMsg and
    // the progress of drawing a set's values to the progress window, and sets the row
    // counts of the answer layout before a set's values are drawn.
    static void InstallWindowServices();
};
