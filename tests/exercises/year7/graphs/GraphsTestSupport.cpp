/*
 * Fills the question table from given rows, or lets Algebra draw the values, and then runs the set
 * through ControlStructure::CountQuestions. The state is global, so SetUp resets it before it
 * registers the fixture's ui and saving, and Capture reads the results back from it before the
 * next run overwrites them. While a set runs, AnsweringUi compares the correct choice with x at
 * each question it is asked to answer.
 */
#include "GraphsTestSupport.h"

#include "ControlStructure.h"
#include "CoreContract.h"
#include "DrawServices.h"
#include "EquationObjects.h"
#include "ExChos.h"
#include "MultipleChoiceAnswers.h"
#include "RandomVariables.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

namespace Y7Graphs {
namespace {

void FillSet(const QList<Row>& rows, CycleTest::Kind kind) {
    QStringList codes;
    for (const Row& row : rows)
        codes << row.code;
    // MakeSet comes first, as it sets up the table that the loop then completes. Table rows count
    // from 1 and the list from 0, and the order y, z, u, v, w, t, r, s decides which column a
    // value lands in.
    CycleTest::MakeSet(codes, kind);
    auto& K = AlgebraCompKestal::P();
    for (int n = 1; n <= rows.size(); ++n) {
        const Row& row = rows[n - 1];
        K.QuesAry(n, 5) = fw::CStr(row.item);
        const Values& v = row.values;
        const int values[8] = {v.y, v.z, v.u, v.v, v.w, v.t, v.r, v.s};
        for (int c = 1; c <= 8; ++c)
            K.QuestionAskedBefore(n, c) = values[c - 1];
        K.LetterAskedBefore(n, 1) = v.rl1;
    }
}

} // namespace

std::optional<fw::Variant> AnsweringUi::AskAnswer() {
    const auto& K = AlgebraCompKestal::P();
    const auto& M = MultipleChoiceAnswers::P();
    // A mismatch is noted rather than failed here, so the set runs on and a test has to look at
    // contractBreaks itself.
    if (!fw::Variant(M.ArAns(M.CChoice, 1)).Equals(K.x))
        contractBreaks << QStringLiteral("%1 item %2: x %3, correct choice %4")
                              .arg(K.SetQuestion)
                              .arg(K.i)
                              .arg(K.x.StringValue(), M.ArAns(M.CChoice, 1));
    // The base class is asked first even if its answer is then replaced. Queued texts are used up
    // one per question; when they run out, the scripted answer counts again.
    std::optional<fw::Variant> chosen = ScriptedUi::AskAnswer();
    if (!answers.isEmpty()) return fw::Variant(answers.takeFirst());
    return chosen;
}

// ui is registered but not renewed, so a test that calls SetUp again for another set has to clear
// the old records itself.
void Fixture::SetUp() {
    CycleTest::ResetAll(11);
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    AlgebraCompKestal::DrawServicesReset();
    CoreContract::SetQuesF(&EquationObjects::QuesF);
    CycleServices::SetUi(&ui);
    CycleServices::SetSaving(&saving);
}

void Fixture::TearDown() {
    CycleServices::SetUi(nullptr);
    CycleServices::SetSaving(nullptr);
    ExChos::ClearStandIns();
}

bool Fixture::RunSet(const QList<Row>& rows, CycleTest::Kind kind) {
    FillSet(rows, kind);
    ControlStructure::CountQuestions();
    return ControlStructure::P().LastError.isEmpty();
}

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
    o.wrong << M.ArAns(M.IChoice1, 1) << M.ArAns(M.IChoice2, 1) << M.ArAns(M.IChoice3, 1)
            << M.ArAns(M.IChoice4, 1);
    o.x = K.x.StringValue();
    o.solution = K.AnsStr;
    o.marking = K.AnsResString;
    // iLoop stands one past the last row after a run, so a single question leaves 2 and its
    // diagram is in row 1. If no row was run the index would be 0, and GraphicsStr is read
    // instead.
    const int row = K.iLoop - 1;
    o.graphics = K.bQues && row >= 1 ? K.QuesAry(row, 4) : K.GraphicsStr;
    o.correctDown = K.CorrectDown;
    o.count = K.Count;
    // The points are read from index 1, so an upper bound of 0 gives an empty list.
    o.points = K.XYDataArray.Ubound(1);
    for (int r = 1; r <= o.points; ++r)
        o.xy << qMakePair(K.XYDataArray(r, 1), K.XYDataArray(r, 2));
    return o;
}

Outcome Fixture::Ask(const Row& row, const QString& answer) {
    // Without an answer the queue stays as it is, and the scripted ui answers.
    if (!answer.isEmpty()) ui.answers << answer;
    // EXPECT records a failed run but goes on, so the caller still gets an Outcome to compare.
    EXPECT_TRUE(RunSet({row}, CycleTest::Kind::Interactive)) << ControlStructure::P().LastError.toStdString();
    return Capture();
}

Outcome Fixture::Make(const Row& row, CycleTest::Kind kind) {
    EXPECT_TRUE(RunSet({row}, kind)) << ControlStructure::P().LastError.toStdString();
    return Capture();
}

} // namespace Y7Graphs
