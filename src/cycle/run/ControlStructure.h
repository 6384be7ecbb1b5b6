#pragma once
// The exercise run: from the exercise chooser through the drawing of the set's values,
// one pass per question (generation, layout and choices, answer, marking, response)
// to the score, the saved questions and the scorecard. Everything passes through the
// session state (AlgebraCompKestal) and the five-choice state (MultipleChoiceAnswers);
// windows and saving are reached through CycleServices (CycleUi.h).
#include "CycleUi.h"
#include "SetNoVarAndMultAnsRef.h"

#include <QString>
#include <functional>

namespace ControlStructure {

struct Properties {
    // The set ran to its end through Continue (or through every sheet row); only then
    // does ScoresAndResults save a score, and only once.
    bool bSetCompleted = false;
    // The message of the last refused or stopped set, or empty.
    QString LastError;
};
Properties& P();
void ResetProperties();

// The whole run of an exercise chosen in the contents.
void PrimaryQuesCycle();
// Per-exercise reset, before the chooser.
void InitVariables();
// Draws the values of the set in QuesAry. A draw that fails is reported (LastError and
// a message), the question window is left, and the answer is false.
bool DrawOrReport();
// Runs a set already placed in QuesAry (a revision exercise, a preview): drawing arrays
// emptied, `showWindow` called, values drawn, the questions and the scorecard.
void RunLoadedSet(const std::function<void()>& showWindow);
// The six drawing arrays emptied and sized to rows 0 to NumberOfQuestions.
void InitDrawArrays();
// Row iLoop's stored draws into y..s and RL1..RL5, RL; GraphicsStr emptied.
void RetrieveRandomNumbers();
// Progress text of sheets: "Example ", "Question " or "Solution " and the row.
void ProvideUserInfo();
// The question loop of a new set, from row 1. A set that cannot be run (no rows, tables
// too small, a code without its generators) is refused with a message before its first
// question; a row whose answer generator does not finish it stops the set.
void CountQuestions();
// The question loop of a reopened exercise data file.
void CountQuestions2();
// End of a set worked to its end, by output kind.
void ScoresAndResults();
// The question and answer generators of SetQuestion (core table, then both year
// tables). Throw CycleError when no built generator serves the code.
void CallQuestion();
void CallAnswerMacro();

// The scorecard figures of the current set.
ScoreCard CurrentScoreCard();

// The headline and title of the message that refuses a set.
inline const QString kRefusedHeadline = QStringLiteral("This exercise cannot be run.");
inline const QString kRefusedTitle = QStringLiteral("Exercise Unavailable");

} // namespace ControlStructure
