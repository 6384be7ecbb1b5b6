// Adding and subtracting lengths: two lengths in one unit (QPER20), and a length in one
// unit with a length in the next smaller unit (QPER21), the answer then given in both.
#include "Year7and8LengthText.h"
#include "Year7and8Perimeters.h"

#include "CoreContract.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UserFunc7and8.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

using namespace Year7and8Length;

namespace {

// QPER21 adds on items 1, 2, 3 mod 6 and subtracts on the others.
bool Adds21() {
    const int k = K().i % 6;
    return k == 1 || k == 2 || k == 3;
}

// A QPER21 result of n smaller units, in the smaller unit "or" in the larger one.
QString BothUnits(int n) {
    auto& k = K();
    return NumText(n) + k.AP2 + QStringLiteral("!i or !i") + NumText(Shift(n, -k.r)) + k.AP1;
}

} // namespace

namespace Year7and8Question {

void QuestionPerimeters20() {
    auto& k = K();
    FormatModule::Format1();
    k.AP1 = UF::UnitString(k.w);
    const bool adds = k.t == 1;
    k.AP2 =
        NumText(k.y) + k.AP1 + (adds ? QStringLiteral(" + ") : QStringLiteral(" - ")) + NumText(k.z) + k.AP1;
    k.x = adds ? k.y + k.z : k.y - k.z;
    k.AP4 = k.AP2 + QStringLiteral(" = ") + XText() + k.AP1;
    CoreContract::AskQuestion(QStringLiteral("!iCalculate !i") + k.AP2 + QStringLiteral("."));
}

void QuestionPerimeters21() {
    auto& k = K();
    FormatModule::Format1();
    switch (k.i % 3) {
    case 1:
        k.AP1 = QStringLiteral(" km"), k.AP2 = QStringLiteral(" m");
        break;
    case 2:
        k.AP1 = QStringLiteral(" m"), k.AP2 = QStringLiteral(" cm");
        break;
    default:
        k.AP1 = QStringLiteral(" cm"), k.AP2 = QStringLiteral(" mm");
        break;
    }
    k.AP1 = Italic(k.AP1);
    k.AP2 = Italic(k.AP2);
    k.AP5 = NumText(Shift(k.y, -k.r)) + k.AP1;
    k.AP6 = NumText(k.z) + k.AP2;
    const bool adds = Adds21();
    k.AP3 = k.AP5 + (adds ? QStringLiteral(" + ") : QStringLiteral(" - ")) + k.AP6;
    k.x = BothUnits(adds ? k.y + k.z : k.y - k.z);
    k.AP4 = QStringLiteral("!t") + k.AP3 + QStringLiteral(" = ") + XText();
    CoreContract::AskQuestion(QStringLiteral("!iCalculate !i") + k.AP3 + QStringLiteral("."));
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

// The sum or difference moved by 5, 10, 15 and 20, each followed by the unit.
void CreateAnswersPerimeters20() {
    auto& k = K();
    MultipleChoiceAnswers::CAAIA(k.x.DoubleValue(), 5, 1, 1, 0, MultipleChoiceAnswers::kNoUpperBound);
    MultipleChoiceAnswers::ChangeAnsToStr();
    MultipleChoiceAnswers::CAAS(k.AP1, 12, QString());
}

// The sum or difference moved by 5, 10, 15 and 20, each in both units as the answer is.
void CreateAnswersPerimeters21() {
    auto& k = K();
    const int d = Adds21() ? k.y + k.z : k.y - k.z;
    int e[4];
    for (int n = 0; n < 4; ++n)
        e[n] = int(UF::AIA(d, 5 * (n + 1), 1, MultipleChoiceAnswers::kNoUpperBound));
    // The wrong results stay in the drawn values; no later step of the question reads them.
    k.w = e[0];
    k.t = e[1];
    k.s = e[3];
    MultipleChoiceAnswers::SetMultAnsStr(XText(), BothUnits(e[0]), BothUnits(e[1]), BothUnits(e[2]),
                                         BothUnits(e[3]), 1);
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

// The column sum or difference, then the calculation with its result.
void AnswerPerimeters20() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        if (k.t == 1)
            UserFunc7and8::AddLarge({k.y, k.z});
        else
            UserFunc7and8::SubLarge({k.y, k.z});
        UF::AddToAns(k.AP4);
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L10, 0);
}

// The first length converted into the smaller unit, then the column sum or difference.
void AnswerPerimeters21() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(k.AP5 + QStringLiteral(" = ") + NumText(Shift(k.y, -k.r)) + QStringLiteral("#m") +
                      NumText(Pow10(k.r)) + k.AP2 + QStringLiteral("& = ") + NumText(k.y) + k.AP2 +
                      QStringLiteral("@&&"));
        if (Adds21())
            UserFunc7and8::AddLarge({k.y, k.z});
        else
            UserFunc7and8::SubLarge({k.y, k.z});
        UF::AddToAns(k.AP4);
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L13, 0);
}

} // namespace Year7and8Answer
