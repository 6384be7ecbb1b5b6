#include "CycleTestSupport.h"

#include "DefineRowsColumns.h"
#include "ExChos.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UserFunc7and8.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

void ScriptedUi::ShowProgress(const QString& title, const QString& message) {
    progress << title + QLatin1Char('|') + message;
}

void ScriptedUi::SetDrawRange(int start, int end) {
    drawStart = start;
    drawEnd = end;
    drawRanges << qMakePair(start, end);
}

namespace {
QString StateText(const char* window) {
    const auto& K = AlgebraCompKestal::P();
    return QStringLiteral("%1 iLoop=%2 Count=%3 bCallAnswer=%4 bNextQuestion=%5")
        .arg(QLatin1String(window))
        .arg(K.iLoop)
        .arg(K.Count)
        .arg(int(K.bCallAnswer))
        .arg(int(K.bNextQuestion));
}
} // namespace

// A step meant for the other kind of window stays at the front of the script and the caller falls
// back to its default. With Continue, Wrong scripted, the first answer form is answered correctly,
// its response window takes Continue, and the second form takes Wrong.
std::optional<Step> ScriptedUi::Next(bool answering) {
    if (script.empty()) return std::nullopt;
    const Step step = script.front();
    const bool answerStep = step == Step::Correct || step == Step::Wrong || step == Step::LeaveAnswerForm;
    if (answerStep != answering) return std::nullopt;
    script.pop_front();
    return step;
}

std::optional<fw::Variant> ScriptedUi::AskAnswer() {
    ++answerForms;
    // Runs before anything is recorded, so changes the callback makes to the session or the
    // choices show up in the records and in the answer given.
    if (onAnswerForm) onAnswerForm();
    states << StateText("answer");
    const auto& M = MultipleChoiceAnswers::P();
    correctLetters << MultipleChoiceAnswers::SlotLetter(M.CChoice);
    QStringList texts;
    for (int slot = 1; slot <= 5; ++slot)
        texts << M.ArAns(slot, 1);
    choiceSets << texts;
    const Step step = Next(true).value_or(Step::Correct);
    if (step == Step::LeaveAnswerForm) return std::nullopt;
    const int slot = step == Step::Correct ? M.CChoice : M.IChoice1;
    // Choices drawn as number lines have no texts: their buttons answer with the label.
    if (M.ArAns(slot, 1).isEmpty()) return fw::Variant(UserFunc7and8::WhatLine(slot));
    return fw::Variant(M.ArAns(slot, 1));
}

// Only CloseResponse returns false; an empty script, or one whose next step belongs to an answer
// form, counts as continuing.
bool ScriptedUi::ShowResponse(const QString& respondToUser) {
    responses << respondToUser;
    states << StateText("response");
    return Next(false).value_or(Step::Continue) == Step::Continue;
}

void ScriptedUi::ShowMessage(const QString& headline, const QString& title, const QString& explanation) {
    messages << headline + QLatin1Char('|') + title + QLatin1Char('|') + explanation;
}

// Shares loopAtSave with ExitExerciseAndSave, so that list holds both kinds of save in the order
// they came.
void CountingSaving::SaveScore() {
    ++scores;
    loopAtSave << AlgebraCompKestal::P().iLoop;
}

void CountingSaving::ExitExerciseAndSave() {
    ++exits;
    loopAtSave << AlgebraCompKestal::P().iLoop;
}

namespace CycleTest {
namespace {

int g_questionRuns = 0;
int g_answerRuns = 0;

void AdditionQuestion() {
    ++g_questionRuns;
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = K.y + K.z;
    K.QuesStr = QStringLiteral("#g000000255#b%1.#b#g000000000@!iFind %2 + %3.!i").arg(K.i).arg(K.y).arg(K.z);
}

// Builds on the QuesStr and x left by AdditionQuestion, so the question must have run first for
// the same row.
void AdditionAnswer() {
    ++g_answerRuns;
    auto& K = AlgebraCompKestal::P();
    if (!K.bWsh) FormatModule::UAFR();
    K.AnsStr = K.QuesStr + QStringLiteral("@&&#g000000255#bSolution:#b#g000000000@&") +
               QStringLiteral("%1 + %2 = %3").arg(K.y).arg(K.z).arg(K.x.StringValue());
    // Closes the row, the step UnfinishedAnswer leaves out.
    FormatModule::FormPER(K.L4, 0);
}

void UnfinishedAnswer() {
    ++g_answerRuns;
    FormatModule::UAFR();
}

} // namespace

void ResetAll(quint64 seed) {
    AlgebraCompKestal::ResetProperties();
    MultipleChoiceAnswers::ResetProperties();
    FormatModule::ResetProperties();
    ControlStructure::ResetProperties();
    ExChos::ClearStandIns();
    ExChos::Install();
    // Must follow ResetProperties, as must the settings below, or the session reset would discard
    // them.
    AlgebraCompKestal::P().StartRan.SetSeed(seed);
    AlgebraCompKestal::DefineRowsColumns();
    AlgebraCompKestal::P().sComma = QStringLiteral(",");
    g_questionRuns = 0;
    g_answerRuns = 0;
}

void MakeSet(const QStringList& codes, Kind kind) {
    auto& K = AlgebraCompKestal::P();
    const int n = int(codes.size());
    K.NumberOfQuestions = n;
    K.QuesAry.Redim(n, 7);
    K.QuestionAskedBefore.Redim(n, 8);
    K.LetterAskedBefore.Redim(n, 6);
    K.ArrayRange.Redim(n, 2);
    K.RememberRow.Redim(n);
    for (int row = 1; row <= n; ++row) {
        K.QuesAry(row, 1) = codes[row - 1];
        K.QuesAry(row, 5) = fw::CStr(row);
        // Row 3 stores 13 and 3, so its question reads "Find 13 + 3." and its answer is 16.
        K.QuestionAskedBefore(row, 1) = 10 + row;
        K.QuestionAskedBefore(row, 2) = row;
        K.LetterAskedBefore(row, 6) = QStringLiteral("x");
    }
    ControlStructure::InitDrawArrays();
    // All four flags are assigned, so none survives from an earlier set. A worksheet with
    // solutions sets both bWsh and bSol; solutions alone set only bSol.
    K.bQues = kind == Kind::Interactive;
    K.bEg = kind == Kind::Example;
    K.bWsh = kind == Kind::Worksheet || kind == Kind::WorksheetWithSolutions;
    K.bSol = kind == Kind::WorksheetWithSolutions || kind == Kind::Solutions;
    K.TimeTaken = fw::Date();
}

// A count of zero or less gives an empty set.
void MakeSet(const QString& code, int count, Kind kind) {
    QStringList codes;
    for (int k = 0; k < count; ++k)
        codes << code;
    MakeSet(codes, kind);
}

void InstallAdditionStandIns() {
    ExChos::SetStandIn(ExChos::Kind::Question, QStringLiteral("QWHO3"), &AdditionQuestion);
    ExChos::SetStandIn(ExChos::Kind::Answer, QStringLiteral("QWHO3"), &AdditionAnswer);
}

// The question half is the working addition, so only the answer half misbehaves.
void InstallUnfinishedAnswer(const QString& code) {
    ExChos::SetStandIn(ExChos::Kind::Question, code, &AdditionQuestion);
    ExChos::SetStandIn(ExChos::Kind::Answer, code, &UnfinishedAnswer);
}

int QuestionRuns() {
    return g_questionRuns;
}
int AnswerRuns() {
    return g_answerRuns;
}

} // namespace CycleTest
