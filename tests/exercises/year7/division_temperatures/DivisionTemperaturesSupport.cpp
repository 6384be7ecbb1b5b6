/*
 * Sets up a clean session, runs one given question or a whole drawn set through
 * ControlStructure::CountQuestions, and collects what it left. NewSession resets the shared state
 * first and then installs the hooks and preferences, so a test changes a preference or ui after it
 * and before the run. During the run SlotUi records and answers the forms, while RecordedFormPER
 * adds to the list behind ClosingRows, which Capture copies into the Outcome.
 */
#include "DivisionTemperaturesSupport.h"

#include "ControlStructure.h"
#include "CoreContract.h"
#include "EquationObjects.h"
#include "ExChos.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "RandomVariables.h"
#include "UserFunc7and8.h"

#include "AlgebraCompKestal.h"
#include "DrawServices.h"
#include "fw_numbers.h"

namespace DivTemp {

// The hook installed with SetFormPER is a plain function that cannot reach the fixture, so the
// rows live in one static list that outlasts a test and has to be cleared between runs.
QList<int>& ClosingRows() {
    static QList<int> rows;
    return rows;
}

namespace {
// The cycle's closing call, recording its rows first.
void RecordedFormPER(int rows, int extraRows) {
    ClosingRows() << rows;
    FormatModule::FormPER(rows, extraRows);
}
} // namespace

std::optional<fw::Variant> SlotUi::AskAnswer() {
    const auto& M = MultipleChoiceAnswers::P();
    graphics << AlgebraCompKestal::P().GraphicsStr;
    const QString correct = M.ArAns(M.CChoice, 1);
    correctTexts << (correct.isEmpty() ? UserFunc7and8::WhatLine(M.CChoice) : correct);
    // Called even when a slot is set and its answer is dropped, so the base class still sees each
    // form. An empty choice text means a number-line question, where the label from WhatLine
    // stands in for it.
    std::optional<fw::Variant> scripted = ScriptedUi::AskAnswer();
    if (answerSlot == 0) return scripted;
    const QString text = M.ArAns(answerSlot, 1);
    return fw::Variant(text.isEmpty() ? UserFunc7and8::WhatLine(answerSlot) : text);
}

void Fixture::SetUp() {
    NewSession();
}

void Fixture::TearDown() {
    // ui and saving are members of the fixture and die with it, so the services must let go of
    // their addresses here.
    CycleServices::SetUi(nullptr);
    CycleServices::SetSaving(nullptr);
    UserFunc7and8::SetFormPER(nullptr);
    ExChos::ClearStandIns();
}

void Fixture::NewSession(quint64 seed) {
    CycleTest::ResetAll(seed);
    AlgebraCompKestal::DrawServicesReset();
    CoreContract::SetQuesF(&EquationObjects::QuesF);
    UserFunc7and8::SetFormPER(&RecordedFormPER);
    ClosingRows().clear();
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    K.SC = QStringLiteral("$");
    K.SmC = QStringLiteral("¢");
    K.sComma = QStringLiteral(" ");
    // Assigning keeps the addresses registered below, but it also puts answerSlot back to 0 and
    // drops any script.
    ui = SlotUi();
    saving = CountingSaving();
    CycleServices::SetUi(&ui);
    CycleServices::SetSaving(&saving);
}

Outcome Fixture::Run(const QString& code, int item, const Values& values, CycleTest::Kind kind,
                     const QVector<double>& script) {
    CycleTest::MakeSet(QStringList{code}, kind);
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 5) = fw::CStr(item);
    const int drawn[4] = {values.y, values.z, values.u, values.v};
    for (int c = 1; c <= 8; ++c)
        K.QuestionAskedBefore(1, c) = c <= 4 ? drawn[c - 1] : 0;
    // The five slot draws come first and the caller's numbers follow, so the signs are read only
    // after the choices are placed. Four signs make a script of nine numbers.
    K.StartRan.Script(kSlotsAtC + script);
    ClosingRows().clear();
    ControlStructure::CountQuestions();
    EXPECT_TRUE(ControlStructure::P().LastError.isEmpty()) << ControlStructure::P().LastError.toStdString();
    if (kind == CycleTest::Kind::WorksheetWithSolutions) ControlStructure::ScoresAndResults();
    return Capture();
}

bool Fixture::RunDrawnSet(const QString& code, int count, int firstItem, CycleTest::Kind kind) {
    CycleTest::MakeSet(code, count, kind);
    auto& K = AlgebraCompKestal::P();
    for (int row = 1; row <= count; ++row)
        K.QuesAry(row, 5) = fw::CStr(firstItem + row - 1);
    K.QuesAry(0, 1) = code;
    // Algebra draws the values for the rows and items filled in above, so it has to come before
    // CountQuestions asks them. A failed draw is reported through ui.messages, which the callers
    // print.
    if (!AlgebraCompKestal::Algebra()) {
        ui.messages << AlgebraCompKestal::LastDrawFailure().explanation;
        return false;
    }
    ControlStructure::InitDrawArrays();
    ControlStructure::CountQuestions();
    return ControlStructure::P().LastError.isEmpty();
}

Outcome Fixture::Capture() const {
    Outcome o;
    // Assigns just the base part of the Outcome; closingRows is added separately.
    static_cast<ExerciseCycle::Outcome&>(o) = ExerciseCycle::CaptureOutcome();
    o.closingRows = ClosingRows();
    return o;
}

} // namespace DivTemp
