#pragma once
// Fixtures of the cycle tests: a scripted user interface and saving hooks that record
// what the cycle asked of them, stand-in generators for real question codes, and a
// builder of question sets with their stored draws.
#include "ControlStructure.h"
#include "CycleUi.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

// What the student does at one window.
enum class Step { Correct, Wrong, LeaveAnswerForm, Continue, CloseResponse };

class ScriptedUi : public CycleUi {
  public:
    // Answers and responses are taken from the script in order; when it runs out the
    // student answers correctly and continues.
    std::deque<Step> script;

    QStringList progress;  // "title|message"
    QStringList responses; // RespondToUser of each response window
    QStringList messages;  // "headline|title|explanation"
    QList<ScoreCard> results;
    int answerForms = 0;
    // Run as each answer form opens, before it is answered.
    std::function<void()> onAnswerForm;
    int progressClosed = 0;
    int lastQuestionShown = 0;
    int restarted = 0;
    int leftQuestionsWindow = 0;
    int drawStart = 0, drawEnd = 0;
    QList<QPair<int, int>> drawRanges;
    // Letter of the correct slot and the five texts, per question asked.
    QStringList correctLetters;
    QList<QStringList> choiceSets;
    // The state the cycle was in when each window opened, e.g.
    // "answer iLoop=3 Count=2 bCallAnswer=0 bNextQuestion=1".
    QStringList states;

    void ShowProgress(const QString& title, const QString& message) override;
    void CloseProgress() override { ++progressClosed; }
    void SetDrawRange(int start, int end) override;
    void RepaintQuestions() override {}
    void DrawLastQuestion() override { ++lastQuestionShown; }
    void RestartQuestionsWindow() override { ++restarted; }
    void LeaveQuestionsWindow() override { ++leftQuestionsWindow; }
    std::optional<fw::Variant> AskAnswer() override;
    bool ShowResponse(const QString& respondToUser) override;
    void ShowResult(const ScoreCard& card) override { results << card; }
    void ShowMessage(const QString& headline, const QString& title, const QString& explanation) override;
    // The exercise chooser's OK, or nothing (a cancelled chooser).
    std::function<void()> chooser;
    int choosers = 0;
    void ShowExerciseChooser() override {
        ++choosers;
        if (chooser) chooser();
    }

  private:
    std::optional<Step> Next(bool answering);
};

class CountingSaving : public CycleSaving {
  public:
    int scores = 0;
    int dataFiles = 0;
    int exits = 0;
    // iLoop at each save, to tell which questions a save covered.
    QList<int> loopAtSave;
    void SaveScore() override;
    void AutoSaveQandA() override { ++dataFiles; }
    void ExitExerciseAndSave() override;
};

namespace CycleTest {

// Resets the session, the five-choice state, the layout and the cycle, seeds StartRan,
// sets the row counts and installs the dispatch.
void ResetAll(quint64 seed = 7);
// A set of `codes` (item numbers 1, 2, ...) with stored draws y = 10 + k, z = k for
// row k, and the output kind.
enum class Kind { Interactive, Example, Worksheet, WorksheetWithSolutions, Solutions };
void MakeSet(const QStringList& codes, Kind kind);
void MakeSet(const QString& code, int count, Kind kind);

// Stand-in generators for "QWHO3" (y + z, choices from the generic "CAWHO3" builder):
// the question states the sum, the answer marks it and writes a four-row solution.
void InstallAdditionStandIns();
// An answer generator that forgets to finish its row (never calls FormPER).
void InstallUnfinishedAnswer(const QString& code);
// How many times the stand-ins ran.
int QuestionRuns();
int AnswerRuns();

} // namespace CycleTest
