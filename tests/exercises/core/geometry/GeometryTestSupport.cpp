/*
 * Runs small sets through the question cycle in fixed surroundings and tells whether the cycle
 * ended without an error. SetUp registers the fixture's own interface and saving objects by
 * pointer, and TearDown withdraws them before they are destroyed. Given values are written
 * straight into the arrays the cycle reads, while drawn sets go through Algebra first; both then
 * hand over to CountQuestions, which has to come after the values are in place. When an answer is
 * asked for, the interface compares the accepted value with the correct choice before replying
 * from its script.
 */
#include "GeometryTestSupport.h"

#include "ControlStructure.h"
#include "CoreContract.h"
#include "DrawServices.h"
#include "EquationObjects.h"
#include "MultipleChoiceAnswers.h"
#include "RandomVariables.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

namespace GeometryTest {

std::optional<fw::Variant> AnsweringUi::AskAnswer() {
    const auto& K = AlgebraCompKestal::P();
    const auto& M = MultipleChoiceAnswers::P();
    // A mismatch is only noted, so the run goes on and the test sees the noted breaks together at
    // the end.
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
    AlgebraCompKestal::DrawServicesReset();
    CoreContract::SetQuesF(&EquationObjects::QuesF);
    CycleServices::SetUi(&ui);
    CycleServices::SetSaving(&saving);
}

void Fixture::TearDown() {
    CycleServices::SetUi(nullptr);
    CycleServices::SetSaving(nullptr);
}

bool Fixture::RunSet(const QList<Row>& rows, CycleTest::Kind kind) {
    QStringList codes;
    for (const Row& row : rows)
        codes << row.code;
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
        K.LetterAskedBefore(n, 2) = v.rl2;
        K.LetterAskedBefore(n, 6) = v.rl;
    }
    ControlStructure::CountQuestions();
    return ControlStructure::P().LastError.isEmpty();
}

bool Fixture::RunDrawnSet(const QString& code, int count, int first, CycleTest::Kind kind) {
    CycleTest::MakeSet(QStringList(QVector<QString>(count, code).toList()), kind);
    auto& K = AlgebraCompKestal::P();
    for (int n = 1; n <= count; ++n)
        K.QuesAry(n, 5) = fw::CStr(first + n - 1);
    // A failed draw ends the run before the cycle starts, with its explanation among the messages
    // the test can print.
    if (!AlgebraCompKestal::Algebra()) {
        ui.messages << AlgebraCompKestal::LastDrawFailure().explanation;
        return false;
    }
    ControlStructure::InitDrawArrays();
    ControlStructure::CountQuestions();
    return ControlStructure::P().LastError.isEmpty();
}

QVector<double> SlotScript(const QString& letter) {
    // GNum(5, 1, 1) of r is 1 + Floor(5r): these numbers give the slots 1 to 5.
    const double slot[5] = {0.0, 0.2, 0.4, 0.6, 0.8};
    // Letter C gives index 2 and the script 0.4, 0.0, 0.2, 0.6, 0.8; an empty letter counts as A.
    const int correct = letter.isEmpty() ? 0 : letter.at(0).unicode() - 'A';
    QVector<double> script{slot[correct]};
    for (int s = 0; s < 5; ++s)
        if (s != correct) script << slot[s];
    return script;
}

} // namespace GeometryTest
