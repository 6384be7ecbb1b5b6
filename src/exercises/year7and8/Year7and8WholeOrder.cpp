// The order of operations: the question generators write the expression, every line of
// the working and the reason for each step into AP1 to AP8; the worked solutions only
// lay those pieces out.
#include "Year7and8Whole.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "fw_numbers.h"

#include <algorithm>

using CoreContract::XText;

namespace {

// A signed term: " + n", " - |n|", or " + 0".
QString Signed(int n) {
    return UF::RSS(n, true);
}

QString Plain(int n) {
    return fw::CStr(n);
}

// "QWHO14" and "QWHO15" take turns between their two templates: the first at items 1 to
// 3 and at odd items above 6.
bool FirstTemplate(int i) {
    return i < 4 || (i > 6 && i % 2 == 1);
}

// The working line after line, each further line starting " = ".
const QString kNextLine = QStringLiteral("& = ");

// Wrong values at k times the distance from x, none below `lowest`, in plain digits; x
// stays the generator's number.
void PlainAroundX(double distance, int lowest) {
    const auto& K = AlgebraCompKestal::P();
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), distance, lowest, 1, 0,
                                 MultipleChoiceAnswers::kNoUpperBound);
    MultipleChoiceAnswers::ChangeAnsToStr();
}

} // namespace

namespace Year7and8Question {

void QuestionWhole14() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP4 = Plain(K.y);
    K.AP5 = Signed(K.z * K.u);
    if (FirstTemplate(K.i)) {
        K.AP1 = K.AP4 + K.AP5 + QStringLiteral("#d") + Plain(K.u);
        K.AP2 = K.AP4 + QStringLiteral(" + ") + Plain(K.z);
        K.AP3 = UF::Brack(QStringLiteral("Division first"));
        K.x = K.y + K.z;
    } else {
        K.AP1 = K.AP4 + QStringLiteral(" + ") + Plain(K.z) + QStringLiteral("#m") + Plain(K.u);
        K.AP2 = K.AP4 + K.AP5;
        K.AP3 = UF::Brack(QStringLiteral("Multiplication first"));
        K.x = K.y + K.z * K.u;
    }
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + K.AP1 + QStringLiteral(".!i"));
}

void QuestionWhole15() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP5 = Plain(K.z + K.u);
    if (FirstTemplate(K.i)) {
        K.AP4 = Plain(K.y * K.z);
        K.AP1 =
            K.AP4 + QStringLiteral("#d(") + K.AP5 + QStringLiteral(" - ") + Plain(K.u) + QStringLiteral(")");
        K.AP2 = K.AP4 + QStringLiteral("#d") + Plain(K.z);
    } else {
        K.AP4 = Plain(K.y * (K.z + K.u));
        K.AP1 = K.AP4 + QStringLiteral("#d(") + Plain(K.z) + QStringLiteral(" + ") + Plain(K.u) +
                QStringLiteral(")");
        K.AP2 = K.AP4 + QStringLiteral("#d") + K.AP5;
    }
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + K.AP1 + QStringLiteral(".!i"));
    K.AP3 = UF::Brack(QStringLiteral("Brackets first"));
    K.x = K.y;
}

void QuestionWhole16() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP3 = UF::Brack(QStringLiteral("Do division first"));
    K.AP4 = QString();
    K.AP5 = QString();
    K.AP6 = QString();
    K.AP7 = Plain(K.y);
    K.AP8 = Plain(K.y * K.z);
    const QString divide = QStringLiteral("#d");
    const QString times = QStringLiteral("#m");
    switch (K.i % 5) {
    case 1: // u + yz / z +- |v|: the division, then the addition (and subtraction)
        K.AP1 = Plain(K.u) + Signed(K.y * K.z) + divide + Plain(K.z) + Signed(K.v);
        K.AP2 = Plain(K.u) + Signed(K.y) + Signed(K.v);
        K.AP4 = UF::Brack(QStringLiteral("Do addition ") +
                          (K.v < 0 ? QStringLiteral("and subtraction together") : QStringLiteral("next")));
        K.x = K.y + K.u + K.v;
        break;
    case 2: // yz / z + uv / v: both divisions, then the addition
        K.AP1 = K.AP8 + divide + Plain(K.z) + Signed(K.u * K.v) + divide + Plain(K.v);
        K.AP2 = K.AP7 + Signed(K.u);
        K.x = K.y + K.u;
        break;
    case 3: // y + zv / v * u: the division, the multiplication, then the addition
        K.AP1 = K.AP7 + Signed(K.z * K.v) + divide + Plain(K.v) + times + Plain(K.u);
        K.AP2 = K.AP7 + Signed(K.z) + times + Plain(K.u);
        K.AP4 = UF::Brack(QStringLiteral("Do multiplication next"));
        K.AP5 = K.AP7 + Signed(K.z * K.u);
        K.x = K.y + K.z * K.u;
        break;
    case 4: // (yz + u - u) / z * v: the brackets, the division, then the multiplication
        K.AP1 = QStringLiteral("(") + Plain(K.y * K.z + K.u) + Signed(-K.u) + QStringLiteral(")") + divide +
                Plain(K.z) + times + Plain(K.v);
        K.AP2 = K.AP8 + divide + Plain(K.z) + times + Plain(K.v);
        K.AP3 = UF::Brack(QStringLiteral("Brackets first"));
        K.AP4 = UF::Brack(QStringLiteral("Do division next"));
        K.AP5 = K.AP7 + times + Plain(K.v);
        K.AP6 = UF::Brack(QStringLiteral("Do multiplication next"));
        K.x = K.y * K.v;
        break;
    default: // yz / (z + u - u) +- |v| * w: the brackets, division and multiplication, the sum
        K.AP1 = K.AP8 + QStringLiteral("#d(") + Plain(K.z + K.u) + Signed(-K.u) + QStringLiteral(")") +
                Signed(K.v) + times + Plain(K.w);
        K.AP2 = K.AP8 + divide + Plain(K.z) + Signed(K.v) + times + Plain(K.w);
        K.AP3 = UF::Brack(QStringLiteral("Brackets first"));
        K.AP4 = UF::Brack(QStringLiteral("Do division and multiplication together"));
        K.AP5 = K.AP7 + Signed(K.v * K.w);
        K.x = K.y + K.v * K.w;
        break;
    }
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + K.AP1 + QStringLiteral(".!i"));
}

void QuestionWhole17() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP4 = Plain(K.y) + UF::RSS2(K.v, QString()) + QStringLiteral("!f[1]/[") + Plain(K.u) +
            QStringLiteral("]!i of !i") + Plain(K.z * K.u);
    K.AP2 = Plain(K.y) + Signed(K.v * K.z);
    switch (K.i % 3) {
    case 1:
        K.AP1 = UF::Brack(QStringLiteral("Do 'of ' first"));
        K.x = K.y + K.v * K.z;
        break;
    case 2:
        K.AP4 += Signed(K.w) + QStringLiteral("#m") + Plain(K.t);
        K.AP2 += Signed(K.w * K.t);
        K.AP1 = UF::Brack(QStringLiteral("Do 'of ' and multiplication together"));
        K.x = K.y + K.v * K.z + K.w * K.t;
        break;
    default:
        K.AP4 += Signed(K.w * K.t) + QStringLiteral("#d") + Plain(K.t);
        K.AP2 += Signed(K.w);
        K.AP1 = UF::Brack(QStringLiteral("Do 'of ' and division together"));
        K.x = K.y + K.v * K.z + K.w;
        break;
    }
    K.AP3 = UF::Brack(K.v == 1 ? QStringLiteral("Do addition")
                               : QStringLiteral("Do addition and subtraction together"));
    if (K.i % 3 == 1 && K.v == -1) K.AP3 = UF::Brack(QStringLiteral("Do subtraction"));
    CoreContract::AskQuestion(QStringLiteral("!iEvaluate the expression !i") + K.AP4 + QStringLiteral("."));
}

} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {

void CreateAnswersWhole14() {
    const auto& K = AlgebraCompKestal::P();
    // Multiplication first: the wrong answers are y + (u +- k) * z.
    PlainAroundX(FirstTemplate(K.i) ? 1 : K.z, 1);
}

void CreateAnswersWhole16() {
    const auto& K = AlgebraCompKestal::P();
    switch (K.i % 5) {
    case 0:
        PlainAroundX(K.w, 0);
        break;
    case 1:
        PlainAroundX(1, 0);
        break;
    case 2:
        PlainAroundX(1, 1);
        break;
    case 3:
        PlainAroundX(K.z, 1);
        break;
    default:
        PlainAroundX(std::min(K.y, K.v), 1);
        break;
    }
}

void CreateAnswersWhole17() {
    const auto& K = AlgebraCompKestal::P();
    PlainAroundX(K.i % 3 == 2 ? std::min(K.w, K.t) : 1, 0);
}

} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {

void AnswerWhole14() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + K.AP3 + kNextLine + K.AP2 + kNextLine + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L8, 0);
}

void AnswerWhole16() {
    auto& K = AlgebraCompKestal::P();
    const bool threeSteps = !K.AP5.isEmpty();
    if (CoreContract::MarkUnlessWorksheet()) {
        QString working = K.AP1 + K.AP3 + kNextLine + K.AP2 + K.AP4;
        if (threeSteps) working += kNextLine + K.AP5 + K.AP6;
        UF::AddToQues(working + kNextLine + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(threeSteps ? K.L9 : K.L8, 0);
}

void AnswerWhole17() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP4 + K.AP1 + kNextLine + K.AP2 + K.AP3 + kNextLine + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L10, 0);
}

} // namespace Year7and8Answer
