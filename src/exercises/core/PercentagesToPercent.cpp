// Fractions and decimals written as percentages, and a percentage of an amount of money
// found with a calculator.
#include "CoreContract.h"
#include "CorePercentages.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "fw_numbers.h"

using CoreContract::CodeIs;
using MultipleChoiceAnswers::kNoUpperBound;

namespace {

double Div(double numerator, double denominator) {
    return denominator == 0 ? 0.0 : numerator / denominator;
}

// "QPAI5" asks the decimal form in item 1 and the fraction form in item 2. From item 3
// on the form is chosen by the parity of the drawn percentage plus the item number, so
// it is fixed by the values stored with the set: the solution pass of a worksheet, or a
// resumed set, generates the question again in the form the student first saw.
int FormOfQPAI5() {
    const auto& K = AlgebraCompKestal::P();
    if (K.i == 1) return 2;
    if (K.i == 2) return 1;
    return fw::Mod(fw::Mod(K.y, 2) + fw::Mod(K.i, 2), 2) == 0 ? 1 : 2;
}

const QString kHundredPercentIsOne = QStringLiteral("#m100%#{1!b100% = 1#}1&");

} // namespace

namespace CoreQuestion {

void QuestionPercentagesAndInterest5() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = fw::CStr(K.y) + QStringLiteral("%");
    // z holds the form for the rest of the question: 1 a fraction over 100, 2 a decimal.
    if (CodeIs("QPAI27"))
        K.z = 2;
    else if (CodeIs("QPAI28"))
        K.z = 1;
    else
        K.z = FormOfQPAI5();
    if (K.z == 1) {
        K.AP1 = UF::FracNum(K.y, 100);
        CoreContract::AskQuestion(QStringLiteral("!iExpress the fraction ") + K.AP1 +
                                  QStringLiteral(" as a percentage.!i"));
    } else {
        K.AP1 = fw::CStr(K.y / 100.0);
        CoreContract::AskQuestion(QStringLiteral("!iExpress ") + K.AP1 +
                                  QStringLiteral(" as a percentage.!i"));
    }
}

void QuestionPercentagesAndInterest6() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = fw::CStr(Div(K.y * 100.0, K.z)) + QStringLiteral("%");
    K.AP1 = UF::FracNum(K.y, K.z);
    CoreContract::AskQuestion(QStringLiteral("!iExpress the fraction ") + K.AP1 +
                              QStringLiteral(" as a percentage.!i"));
}

void QuestionPercentagesAndInterest7() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // y is twice the percentage, so the percentage goes in halves; z is the amount.
    K.x = UF::FormatC(double(K.y) * K.z / 200.0, QStringLiteral("#0.00"));
    K.AP1 = fw::CStr(K.y / 2.0);
    K.AP2 = fw::CStr(K.z);
    CoreContract::AskQuestion(QStringLiteral("!iUsing a calculator, find the value of ") + K.AP1 +
                              QStringLiteral("% of ") + K.SC + K.AP2 + QStringLiteral("!i."));
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersPercentagesAndInterest5(int n, const QString& suffix, float factor) {
    const int steps[4] = {1, 2, 5, 10};
    QString wrong[4];
    for (int k = 0; k < 4; ++k)
        wrong[k] = fw::CStr(double(factor) * UF::AIA(n, steps[k], 1, kNoUpperBound)) + suffix;
    MultipleChoiceAnswers::SetMultAnsStr(CoreContract::XText(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

void ChoicesCAPAI5() {
    CreateAnswersPercentagesAndInterest5(AlgebraCompKestal::P().y, QStringLiteral("%"), 1);
}

void ChoicesCAPAI6() {
    const auto& K = AlgebraCompKestal::P();
    CreateAnswersPercentagesAndInterest5(fw::ToInteger(Div(K.y * 100.0, K.z)), QStringLiteral("%"), 1);
}

void ChoicesCAPAI9() {
    CreateAnswersPercentagesAndInterest5(AlgebraCompKestal::P().z, QStringLiteral("%"), 1);
}

void ChoicesCAPAI11() {
    CreateAnswersPercentagesAndInterest5(AlgebraCompKestal::P().y, QString(), 1);
}

// The amounts for a percentage 1/2, 1, 2 1/2 and 5 per cent away from the one asked,
// every choice with the currency symbol in front, x included.
void CreateAnswersPercentagesAndInterest7() {
    const auto& K = AlgebraCompKestal::P();
    auto& M = MultipleChoiceAnswers::P();
    // A zero amount (outside data only) makes every amount 0; the divisor 0 is then
    // taken as 1 and the duplicate check keeps the choices apart.
    MultipleChoiceAnswers::IncorrectFormat(K.y, QStringLiteral("#0.00"), Div(200.0, K.z), 0, QString());
    M.ArAns(M.CChoice, 1) = CoreContract::XText();
    MultipleChoiceAnswers::CAAS(QString(), 12, K.SC);
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerPercentagesAndInterest5() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CodeIs("QPAI28") || (CodeIs("QPAI5") && K.z == 1)) K.Adjdown = 1;
    const bool working = CoreContract::MarkUnlessWorksheet();
    if (K.z == 1) {
        if (working) {
            UF::AddToQues(K.AP1 + QStringLiteral(" = ") + UF::FracNum(K.y, 100) + kHundredPercentIsOne +
                          QStringLiteral(" = ") + CoreContract::XText());
            UF::Ans2L();
        }
        FormatModule::FormPER(K.L8 + K.Adjdown, 0);
    } else {
        if (working) {
            const QString d = UF::FormatC(K.y / 100.0, QStringLiteral("#0.0#"));
            UF::AddToQues(d + QStringLiteral(" = ") + d + kHundredPercentIsOne + QStringLiteral(" = ") +
                          CoreContract::XText());
            UF::Ans2L();
        }
        FormatModule::FormPER(K.L7 + K.Adjdown, 0);
    }
}

void AnswerPercentagesAndInterest6() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") + K.AP1 + kHundredPercentIsOne + QStringLiteral(" = ") +
                      CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPer3(K.L9);
}

void AnswerPercentagesAndInterest7() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + QStringLiteral("%!i of !i") + K.SC + K.AP2 + QStringLiteral(" = ") + K.SC +
                      K.AP1 + QStringLiteral("%#m") + K.AP2 + QStringLiteral("& = ") + K.SC +
                      UF::FracNum(K.y / 2.0, 100) + QStringLiteral("#m") + K.AP2 + QStringLiteral("& = ") +
                      K.SC + UF::FormatC(K.y / 200.0, QStringLiteral("#0.00#")) + QStringLiteral("#m") +
                      K.AP2 + QStringLiteral("& = ") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L10, 0);
}

} // namespace CoreAnswer
