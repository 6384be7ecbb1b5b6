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
    const int drawn[8] = {values.y, values.z, values.u, values.v, values.w, values.t, values.r, values.s};
    for (int c = 1; c <= 8; ++c)
        K.QuestionAskedBefore(1, c) = drawn[c - 1];
    K.LetterAskedBefore(1, 4) = values.unit;
    K.LetterAskedBefore(1, 6) = values.letter;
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
    const auto& K = AlgebraCompKestal::P();
    const auto& M = MultipleChoiceAnswers::P();
    Outcome o;
    o.question = K.QuesStr;
    o.graphics = K.GraphicsStr;
    o.storedGraphics = K.QuesAry(1, 4);
    for (int slot = 1; slot <= 5; ++slot)
        o.choices << M.ArAns(slot, 1);
    o.letter = MultipleChoiceAnswers::SlotLetter(M.CChoice);
    o.x = K.x.StringValue();
    o.solution = K.bQues ? K.QuesAry(1, 2) : K.AnsStr;
    o.marking = K.AnsResString;
    o.correctDown = K.CorrectDown;
    o.count = K.Count;
    o.scriptLeft = K.StartRan.ScriptRemaining();
    return o;
}

QString Working(const Outcome& o) {
    const QString head = o.question + QStringLiteral("@&&#g000000255#bSolution:#b#g000000000@&");
    EXPECT_TRUE(o.solution.startsWith(head)) << o.solution.toStdString();
    QString working = o.solution.mid(head.size());
    const int marking = working.lastIndexOf(o.marking);
    if (!o.marking.isEmpty() && marking >= 0) working.remove(marking, o.marking.size());
    return working;
}

} // namespace Measure
