/*
 * Runs small sets of core arithmetic and equation questions through the real question cycle and
 * hands back what the cycle left behind. A table ties question, answer and choice procedures to
 * their codes; SetUp resets the shared state, registers the table and connects the scripted
 * interface. A run then writes its rows into the shared question arrays, lets CountQuestions work
 * through them and judges success by LastError. Capture reads the results from the same shared
 * state, so it has to be called before another set or a reset replaces them.
 */
#include "CoreATestSupport.h"

#include "CoreArithmetic.h"
#include "CoreContract.h"
#include "CoreFactors.h"
#include "CoreLinEq.h"
#include "DrawServices.h"
#include "EquationObjects.h"
#include "ExChos.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "RandomVariables.h"

#include "AlgebraCompKestal.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "fw_numbers.h"

namespace CoreA {
namespace {

using ExChos::Kind;

// One procedure and all the codes it serves. The kind is part of the key: QARI1 appears once as a
// question and once as an answer, with different procedures.
struct Registration {
    Kind kind;
    ExChos::Procedure run;
    // Separated by exactly one space, since the split keeps empty parts and a doubled space would
    // register an empty code.
    const char* codes;
};

// The highest-common-factor question of the Year 7-8 generators, as published: its
// text, and x the highest common factor; its answer marks and finishes the row.
void HighestCommonFactorQuestion() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    EquationObjects::QuesF(QStringLiteral("!iFind the highest common factor of ") + fw::CStr(K.y) +
                               QStringLiteral(" and ") + fw::CStr(K.z) + QStringLiteral(".!i"),
                           QString(), true);
    // The question text above is built from y and z before this call. The result goes to x, the
    // value that AskAnswer compares with the correct choice.
    K.x = UF::SimplifyYZ(K.y, K.z);
}

void HighestCommonFactorAnswer() {
    auto& K = AlgebraCompKestal::P();
    // With bWsh set, these two steps are skipped and only the closing FormPER runs.
    if (!K.bWsh) {
        FormatModule::UAFR();
        UF::AddToQues(QString());
    }
    FormatModule::FormPER(K.L4, 0);
}

// The builders of the graded addition and subtraction exercises: the values of the
// core builders, one-decimal on items 19 to 25 and every fifth item from 26.
bool GradedOneDecimal() {
    // Item 18 is whole, 19 to 25 have one decimal, 26 to 29 are whole again, and 30 is the next
    // with a decimal, then 35.
    const int i = AlgebraCompKestal::P().i;
    return (i >= 19 && i <= 25) || (i >= 26 && i % 5 == 0);
}

// On one-decimal items y and z count tenths, so sums are divided by 10 and the product by 100.
// With z = 12 and y = 5 the values beside x are 1.7, −1.7, −0.7 and 0.6; on a whole item they are
// 17, −17, −7 and 60. The value z − y is not among them.
void GradedAdditionChoices() {
    const auto& K = AlgebraCompKestal::P();
    const double x = K.x.DoubleValue();
    if (GradedOneDecimal())
        MultipleChoiceAnswers::SetMultAnsNum(x, (K.z + K.y) / 10.0, (-K.z - K.y) / 10.0, (K.y - K.z) / 10.0,
                                             K.z * K.y / 100.0, true);
    else
        MultipleChoiceAnswers::SetMultAnsNum(x, K.z + K.y, -K.z - K.y, K.y - K.z, K.z * K.y, true);
}

// Here z + y is the value left out, and the product is tripled: z = 12 and y = 5 give 0.7, −1.7,
// −0.7 and 1.8 on a one-decimal item.
void GradedSubtractionChoices() {
    const auto& K = AlgebraCompKestal::P();
    const double x = K.x.DoubleValue();
    if (GradedOneDecimal())
        MultipleChoiceAnswers::SetMultAnsNum(x, (K.z - K.y) / 10.0, (-K.z - K.y) / 10.0, (K.y - K.z) / 10.0,
                                             3 * K.z * K.y / 100.0, true);
    else
        MultipleChoiceAnswers::SetMultAnsNum(x, K.z - K.y, -K.z - K.y, K.y - K.z, 3 * K.z * K.y, true);
}

// clang-format off
const Registration kRegistrations[] = {
    {Kind::Question, &CoreQuestion::QuestionArithmetic1, "QARI1 QFAC40 QTDL51"},
    {Kind::Question, &CoreQuestion::QuestionArithmetic2, "QROO8 QPTH15 QROO15 QROO9 QPTH16"},
    {Kind::Question, &CoreQuestion::QuestionArithmetic5, "QARI5 QFAC43 QWHO24"},
    {Kind::Question, &CoreQuestion::QuestionArithmetic6, "QARI6 QFAC44 QWHO25"},
    {Kind::Question, &CoreQuestion::QuestionFactors41, "QFAC41 QWHO22 QTDL53"},
    {Kind::Question, &HighestCommonFactorQuestion, "QFAC42 QWHO23 QTDL54"},
    {Kind::Question, &CoreQuestion::QuestionLinEq1, "QFDE1 QFDE2 QFDE28"},
    {Kind::Question, &CoreQuestion::QuestionLinEq2, "QFDE3 QFDE17 QFDE29"},
    {Kind::Question, &CoreQuestion::QuestionLinEq4, "QFDE4 QFDE18 QFDE30"},
    {Kind::Question, &CoreQuestion::QuestionEquationsInvolvingDivision1, "QFDE5 QFDE21 QFDE31"},
    {Kind::Answer, &CoreAnswer::AnswerArithmetic1, "QARI1 QFAC40 QTDL51"},
    {Kind::Answer, &CoreAnswer::AnswerArithmetic2, "QROO8 QPTH15 QROO15 QROO9 QPTH16"},
    {Kind::Answer, &CoreAnswer::AnswerArithmetic5, "QARI5 QFAC43 QWHO24"},
    {Kind::Answer, &CoreAnswer::AnswerArithmetic6, "QARI6 QFAC44 QWHO25"},
    {Kind::Answer, &CoreAnswer::AnswerFactors41, "QFAC41 QWHO22 QTDL53"},
    {Kind::Answer, &HighestCommonFactorAnswer, "QFAC42 QWHO23 QTDL54"},
    {Kind::Answer, &CoreAnswer::AnswerLinEq1, "QFDE1 QFDE2 QFDE3 QFDE17 QFDE28 QFDE29 QFDE34"},
    {Kind::Answer, &CoreAnswer::AnswerLinEq4, "QFDE4 QFDE18 QFDE30"},
    {Kind::Answer, &CoreAnswer::AnswerEquationsInvolvingDivision1, "QFDE5 QFDE21 QFDE31"},
    {Kind::Choices, &CoreMultipleChoiceAnswers::CreateAnswersArithmetic1, "CAA1"},
    {Kind::Choices, &CoreMultipleChoiceAnswers::CreateAnswersArithmetic2, "CAA2"},
    {Kind::Choices, &CoreMultipleChoiceAnswers::CreateAnswersArithmetic3, "CAA3"},
    {Kind::Choices, &CoreMultipleChoiceAnswers::CreateAnswersArithmetic5, "CAA5"},
    {Kind::Choices, &CoreMultipleChoiceAnswers::CreateAnswersArithmetic6, "CAA6"},
    {Kind::Choices, &CoreMultipleChoiceAnswers::CreateAnswersFactors41, "CAF41"},
    {Kind::Choices, &CoreMultipleChoiceAnswers::CreateAnswersFactors1, "CAF42 CAF1"},
    {Kind::Choices, &CoreMultipleChoiceAnswers::CreateAnswersLinEq1, "CAEIA1"},
    {Kind::Choices, &CoreMultipleChoiceAnswers::CreateAnswersLinEq2, "CAEIS1"},
    {Kind::Choices, &GradedAdditionChoices, "CAFDE28"},
    {Kind::Choices, &GradedSubtractionChoices, "CAFDE29"},
    {Kind::Choices, &CoreMultipleChoiceAnswers::CreateAnswersLinEq4, "CAEIM1 CAEITOMO1 CAEITOMO2 CAEIWTVAT1"},
    {Kind::Choices, &CoreMultipleChoiceAnswers::CreateAnswersEquationsInvolvingDivision1, "CAEID1"},
};
// clang-format on

void FillSet(const QList<Row>& rows, CycleTest::Kind kind) {
    QStringList codes;
    for (const Row& row : rows)
        codes << row.code;
    // MakeSet lays out the set from the codes first; the loop then writes each row's item and
    // values over it.
    CycleTest::MakeSet(codes, kind);
    auto& K = AlgebraCompKestal::P();
    for (int n = 1; n <= rows.size(); ++n) {
        const Row& row = rows[n - 1];
        K.QuesAry(n, 5) = fw::CStr(row.item);
        const Values& v = row.values;
        // The position in this list is the column, from 1 to 8, and the order is not alphabetical:
        // t comes after w, and r and s are last. The letter goes to column 6 of an array of its
        // own.
        const int values[8] = {v.y, v.z, v.u, v.v, v.w, v.t, v.r, v.s};
        for (int c = 1; c <= 8; ++c)
            K.QuestionAskedBefore(n, c) = values[c - 1];
        K.LetterAskedBefore(n, 6) = v.letter;
    }
}

} // namespace

void InstallGenerators() {
    for (const Registration& r : kRegistrations)
        for (const QString& code : QString::fromLatin1(r.codes).split(QLatin1Char(' ')))
            ExChos::SetStandIn(r.kind, code, r.run);
}

// Lists question codes only, in table order. A code with just an answer procedure, such as QFDE34,
// is therefore not in it.
QStringList Codes() {
    QStringList codes;
    for (const Registration& r : kRegistrations)
        if (r.kind == Kind::Question) codes << QString::fromLatin1(r.codes).split(QLatin1Char(' '));
    return codes;
}

std::optional<fw::Variant> AnsweringUi::AskAnswer() {
    const auto& K = AlgebraCompKestal::P();
    const auto& M = MultipleChoiceAnswers::P();
    // At this moment the shared state still holds the question being asked, so the choice marked
    // correct can be compared with x. A mismatch is noted in contractBreaks and the run goes on,
    // so one set can report several.
    if (!fw::Variant(M.ArAns(M.CChoice, 1)).Equals(K.x))
        contractBreaks << QStringLiteral("%1 item %2: x %3, correct choice %4")
                              .arg(K.SetQuestion)
                              .arg(K.i)
                              .arg(K.x.StringValue(), M.ArAns(M.CChoice, 1));
    // The base class is called even when its result will be dropped, so that its own handling of
    // the question still takes place. Queued answers are used up from the front, one per question;
    // with none left, the base class decides.
    std::optional<fw::Variant> chosen = ScriptedUi::AskAnswer();
    if (!answers.isEmpty()) return fw::Variant(answers.takeFirst());
    return chosen;
}

void Fixture::SetUp() {
    // The reset comes first because the lines below fill in fields of the state it resets.
    CycleTest::ResetAll(11);
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    K.SC = QStringLiteral("$");
    AlgebraCompKestal::DrawServicesReset();
    CoreContract::SetQuesF(&EquationObjects::QuesF);
    InstallGenerators();
    // The services are given the addresses of members of this fixture, so TearDown has to take
    // them back before the fixture is destroyed.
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
    // CountQuestions is not asked for a result; a failed run shows as a text in LastError.
    ControlStructure::CountQuestions();
    return ControlStructure::P().LastError.isEmpty();
}

// The rows get consecutive items and no values of their own: a count of 3 from item 19 gives 19,
// 20 and 21. Algebra must succeed before the cycle starts. If it fails, the reason goes to
// ui.messages and not to LastError, so a caller should look there after a false result.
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
    // Slots are numbered from 1, and CChoice is such a slot number, so the correct text is one of
    // those collected here.
    for (int slot = 1; slot <= 5; ++slot)
        o.choices << M.ArAns(slot, 1);
    o.correct = M.ArAns(M.CChoice, 1);
    o.x = K.x.StringValue();
    o.solution = K.AnsStr;
    o.marking = K.AnsResString;
    // The loop counter is taken to be one past the row last handled: 2 means row 1. A counter of 1
    // or less has no such row, and column3 stays empty.
    const int row = K.iLoop - 1;
    o.column3 = row >= 1 ? K.QuesAry(row, 3) : QString();
    o.correctDown = K.CorrectDown;
    o.count = K.Count;
    return o;
}

Outcome Fixture::Ask(const Row& row, const QString& answer) {
    // The answer is queued before the run because the cycle asks for it while running. An empty
    // answer queues nothing and leaves the choice to the scripted interface.
    if (!answer.isEmpty()) ui.answers << answer;
    EXPECT_TRUE(RunSet({row}, CycleTest::Kind::Interactive)) << ControlStructure::P().LastError.toStdString();
    return Capture();
}

Outcome Fixture::Make(const Row& row, CycleTest::Kind kind) {
    // EXPECT lets the function go on after a failed run, so the caller still gets an Outcome to
    // compare.
    EXPECT_TRUE(RunSet({row}, kind)) << ControlStructure::P().LastError.toStdString();
    return Capture();
}

} // namespace CoreA
