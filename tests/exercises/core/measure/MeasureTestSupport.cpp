/*
 * Runs measure questions through the question cycle and hands back what they leave. Each test
 * starts from NewSession, which resets the shared program state, installs the dispatch and
 * connects the fixture's own ui and saving objects. Run then writes chosen values straight into
 * the drawn-value tables, while RunDrawnSet lets Algebra fill them. Both go on to CountQuestions,
 * so everything must be in place before that call.
 */
#include "MeasureTestSupport.h"

#include "ControlStructure.h"
#include "CoreContract.h"
#include "EquationObjects.h"
#include "ExChos.h"
#include "MultipleChoiceAnswers.h"
#include "RandomVariables.h"

#include "AlgebraCompKestal.h"
#include "DrawServices.h"
#include "fw_numbers.h"

namespace Measure {

void Fixture::SetUp() {
    NewSession();
}

void Fixture::TearDown() {
    // The services hold pointers to members of this fixture, which ends with the test, so they are
    // cleared here.
    CycleServices::SetUi(nullptr);
    CycleServices::SetSaving(nullptr);
    ExChos::ClearStandIns();
}

void Fixture::NewSession(quint64 seed) {
    CycleTest::ResetAll(seed);
    AlgebraCompKestal::DrawServicesReset();
    CoreContract::SetQuesF(&EquationObjects::QuesF);
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    K.SC = QStringLiteral("$");
    K.sComma = QStringLiteral(" ");
    ui = ScriptedUi();
    saving = CountingSaving();
    CycleServices::SetUi(&ui);
    CycleServices::SetSaving(&saving);
}

Outcome Fixture::Run(const QString& code, int item, const Values& values, CycleTest::Kind kind,
                     const QVector<double>& script) {
    CycleTest::MakeSet(QStringList{code}, kind);
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 5) = fw::CStr(item);
    // The order is that of the table's columns, not the alphabet: y goes to column 1 and s to
    // column 8.
    const int drawn[8] = {values.y, values.z, values.u, values.v, values.w, values.t, values.r, values.s};
    for (int c = 1; c <= 8; ++c)
        K.QuestionAskedBefore(1, c) = drawn[c - 1];
    K.LetterAskedBefore(1, 4) = values.unit;
    K.LetterAskedBefore(1, 6) = values.letter;
    // The slot draws come first because the cycle takes them before the builder's numbers; three
    // extra numbers make a script of eight.
    K.StartRan.Script(kSlotsAtC + script);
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
    if (!AlgebraCompKestal::Algebra()) {
        ui.messages << AlgebraCompKestal::LastDrawFailure().explanation;
        return false;
    }
    ControlStructure::InitDrawArrays();
    ControlStructure::CountQuestions();
    return ControlStructure::P().LastError.isEmpty();
}

Outcome Fixture::Capture() const {
    return ExerciseCycle::CaptureOutcome();
}

} // namespace Measure
