#pragma once
// What the question cycle asks of the windows, and of the saving of results, while a
// set runs. The windows implement CycleUi, the results layer CycleSaving; the headless
// driver and the tests implement scripted versions. The cycle keeps all the flags and
// rows itself: an implementation only shows, asks and saves.
#include "fw_variant.h"

#include <QString>
#include <optional>

// The scorecard figures of a finished set.
struct ScoreCard {
    int correct = 0;    // Count (with a resumed set's earlier part)
    int questions = 0;  // NumberOfQuestions
    int percentage = 0; // correct / questions as a whole percentage; 0 for an empty set
    double seconds = 0; // TimeTaken's total seconds: the seconds taken
};

class CycleUi {
  public:
    virtual ~CycleUi() = default;

    // Progress window of sheets and of resumed sets: shown (at its first message),
    // given its title and message, closed.
    virtual void ShowProgress(const QString& title, const QString& message) = 0;
    virtual void CloseProgress() = 0;

    // Question window: the first and last question rows to draw, then a repaint of
    // its canvas. DrawLastQuestion shows the last question of the set.
    virtual void SetDrawRange(int drawStart, int drawEnd) = 0;
    virtual void RepaintQuestions() = 0;
    virtual void DrawLastQuestion() = 0;
    // The solutions pass of a worksheet starts on a fresh question window.
    virtual void RestartQuestionsWindow() = 0;
    // ChangePresentation1.LeaveQuestionsWindow: unless a worksheet with solutions is
    // under way, the chapter heading is cleared and the question window closed.
    virtual void LeaveQuestionsWindow() = 0;

    // The answer form, modal: the chosen choice's answer (for most codes the text of
    // its slot, ArAns(slot, 1)), or nothing when the form was closed without a choice.
    // The cycle runs the leaving save itself; the form must not.
    virtual std::optional<fw::Variant> AskAnswer() = 0;
    // The response window, modal, showing the response text: true for Continue, false
    // when it was closed any other way. The cycle runs the leaving save itself.
    virtual bool ShowResponse(const QString& respondToUser) = 0;

    // The scorecard ("Student Scorecard"), modal; sheets show it as their closing panel.
    virtual void ShowResult(const ScoreCard& card) = 0;
    // A message with the program's three texts.
    virtual void ShowMessage(const QString& headline, const QString& title, const QString& explanation) = 0;

    // The exercise chooser, modal. It fills the set (QuesAry, NumberOfQuestions,
    // iQNumAdj, InitDrawArrays) and clears bGotoTopicsScreen on OK.
    virtual void ShowExerciseChooser() = 0;
};

class CycleSaving {
  public:
    virtual ~CycleSaving() = default;
    // Appends the score line of the questions done in this part of the set.
    virtual void SaveScore() = 0;
    // The end-of-set save of the exercise data file.
    virtual void AutoSaveQandA() = 0;
    // The leaving path of the answer form and the response window: time, score line
    // when questions were answered, data file, then leaving the question window.
    virtual void ExitExerciseAndSave() = 0;
    // The same save without leaving the question window: the end of the session reaches
    // the set while a window of the set is still open over the question window. A saver
    // with no window to leave saves as ExitExerciseAndSave does.
    virtual void KeepLeftSet() { ExitExerciseAndSave(); }
    // The answer of the current row is marked, its response about to show: whatever
    // ends the program from here on, the answer is kept.
    virtual void KeepMarkedAnswer() {}
};

namespace CycleServices {

// The implementations in use. Without one installed the cycle shows and saves nothing
// and the answer form is taken as closed.
void SetUi(CycleUi* ui);
void SetSaving(CycleSaving* saving);
CycleUi& Ui();
CycleSaving& Saving();

} // namespace CycleServices
