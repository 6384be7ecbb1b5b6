/*
 * Puts hand-made or drawn rows of question codes into the shared tables, runs the question cycle
 * over them and gathers what the last question left. FillSet writes codes, items and values;
 * CountQuestions then asks the questions, answered through the scripted interface, and Capture
 * copies the results out of the same global state. Because that state is global, SetUp has to
 * reset it and install the services before a run, and TearDown unhooks the fixture's own objects.
 */
#include "DecimalCycle.h"

#include "ControlStructure.h"
#include "CoreContract.h"
#include "DrawServices.h"
#include "EquationObjects.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "RandomVariables.h"
#include "UserFunc7and8.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

namespace DecimalCycle {
namespace {

// MakeSet comes first because it lays out the set from the codes alone; items and values are then
// written over its rows.
void FillSet(const QList<Row>& rows, CycleTest::Kind kind) {
    QStringList codes;
    for (const Row& row : rows)
        codes << row.code;
    CycleTest::MakeSet(codes, kind);
    auto& K = AlgebraCompKestal::P();
    // The tables count rows from 1 and the list from 0, hence n - 1.
    for (int n = 1; n <= rows.size(); ++n) {
        const Row& row = rows[n - 1];
        K.QuesAry(n, 5) = fw::CStr(row.item);
        const Values& v = row.values;
        const int values[6] = {v.y, v.z, v.u, v.v, v.w, v.t};
        // Columns 1 to 6 take y, z, u, v, w, t in that order, so {47, 3} gives 47 in column 1, 3
        // in column 2 and 0 in the rest.
        for (int c = 1; c <= 6; ++c)
            K.QuestionAskedBefore(n, c) = values[c - 1];
    }
}

} // namespace

std::optional<fw::Variant> AnsweringUi::AskAnswer() {
    const auto& K = AlgebraCompKestal::P();
    const auto& M = MultipleChoiceAnswers::P();
    graphics << K.GraphicsStr;
    // A mismatch is only recorded, so the question is still answered and the set runs to its end.
    if (!fw::Variant(M.ArAns(M.CChoice, 1)).Equals(K.x))
        contractBreaks << QStringLiteral("%1 item %2: x %3, correct choice %4")
                              .arg(K.SetQuestion)
                              .arg(K.i)
                              .arg(K.x.StringValue(), M.ArAns(M.CChoice, 1));
    return ScriptedUi::AskAnswer();
}

void Fixture::SetUp() {
    CycleTest::ResetAll(11);
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    K.SC = QStringLiteral("$");
    K.SmC = QStringLiteral("c");
    K.sComma = QStringLiteral(",");
    AlgebraCompKestal::DrawServicesReset();
    CoreContract::SetQuesF(&EquationObjects::QuesF);
    UserFunc7and8::SetFormPER(&FormatModule::FormPER);
    CycleServices::SetUi(&ui);
    CycleServices::SetSaving(&saving);
}

void Fixture::TearDown() {
    // The services hold pointers to members of this fixture, which die with it, so both are
    // cleared after each test.
    CycleServices::SetUi(nullptr);
    CycleServices::SetSaving(nullptr);
}

bool Fixture::RunSet(const QList<Row>& rows, CycleTest::Kind kind) {
    FillSet(rows, kind);
    ControlStructure::CountQuestions();
    return ControlStructure::P().LastError.isEmpty();
}

// Items run upwards from firstItem: count 3 and firstItem 6 give items 6, 7 and 8. The values
// start at zero and Algebra runs before any question is asked. If it fails, its explanation joins
// the messages and nothing is asked.
bool Fixture::RunDrawnSet(const QString& code, int count, int firstItem, CycleTest::Kind kind) {
    QList<Row> rows;
    for (int k = 0; k < count; ++k)
        rows << Row{code, firstItem + k, {}};
    FillSet(rows, kind);
    if (!AlgebraCompKestal::Algebra()) {
        ui.messages << AlgebraCompKestal::LastDrawFailure().explanation;
        return false;
    }
    ControlStructure::InitDrawArrays();
    ControlStructure::CountQuestions();
    return ControlStructure::P().LastError.isEmpty();
}

Outcome Fixture::Capture() const {
    const auto& K = AlgebraCompKestal::P();
    const auto& M = MultipleChoiceAnswers::P();
    Outcome o;
    o.question = K.QuesStr;
    for (int slot = 1; slot <= 5; ++slot)
        o.choices << M.ArAns(slot, 1);
    o.correct = M.ArAns(M.CChoice, 1);
    o.letter = MultipleChoiceAnswers::SlotLetter(M.CChoice);
    o.x = K.x.StringValue();
    o.solution = K.AnsStr;
    o.marking = K.AnsResString;
    // The finished question is read from the row before iLoop; when that falls below 1, the
    // diagram stays empty.
    const int row = K.iLoop - 1;
    o.diagram = row >= 1 ? K.QuesAry(row, 4) : QString();
    o.graphics = ui.graphics.isEmpty() ? QString() : ui.graphics.last();
    o.correctDown = K.CorrectDown;
    o.count = K.Count;
    return o;
}

Outcome Fixture::Make(const Row& row, CycleTest::Kind kind) {
    EXPECT_TRUE(RunSet({row}, kind)) << ControlStructure::P().LastError.toStdString();
    return Capture();
}

} // namespace DecimalCycle
