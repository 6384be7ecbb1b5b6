// Index notation: a repeated product written in index form, and the value of a power
// of a whole number.
#include "CoreContract.h"
#include "CoreIndices.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "fw_numbers.h"

#include <cmath>

using CoreContract::CodeIs;
using MultipleChoiceAnswers::kNoUpperBound;

namespace CoreQuestion {

// x is not set here. CreateAnswersIndices1 gives it the correct index form from AP6 and z, so the
// choices have to be made before AnswerIndices1 prints it.
void QuestionIndices1() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // u = 1 asks about the number y, any other u about the drawn letter.
    if (K.u == 1) {
        K.AP1 = UF::ExpandPower2(fw::Variant(K.y), K.z);
        K.AP6 = fw::CStr(K.y);
    } else {
        K.AP1 = UF::ExpandPower2(fw::Variant(K.RL1), K.z);
        K.AP6 = K.RL1;
    }
    if (CodeIs({"QROO13", "QROO17", "QIND29"}))
        CoreContract::AskQuestion(QStringLiteral("!iWrite !i") + K.AP1 +
                                  QStringLiteral("!i in index form.!i"));
    else
        CoreContract::AskQuestion(QStringLiteral("!iExpress !i") + K.AP1 +
                                  QStringLiteral("!i as a power.!i"));
}

void QuestionIndices2() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // For y = 2 and z = 5, x is 32, AP1 the written-out product and AP2 the power; the solution
    // links the three.
    K.x = std::pow(double(K.y), double(K.z));
    K.AP1 = UF::ExpandPower2(fw::Variant(K.y), K.z);
    K.AP2 = fw::CStr(K.y) + UF::Pwr1(K.z);
    K.AP8 = CodeIs("QIND31") ? QStringLiteral("Find the value of ") : QStringLiteral("Evaluate ");
    CoreContract::AskQuestion(QStringLiteral("!i") + K.AP8 + QStringLiteral("!i") + K.AP2 +
                              QStringLiteral("."));
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

// x is used twice: first it holds the exponent the wrong ones must avoid, then the finished text
// of the correct choice. That text is built from AP6 and z, so the arguments have to be the same
// two, as ChoicesCAI1 passes them.
void CreateAnswersIndices1(int exponent, const QString& base) {
    auto& K = AlgebraCompKestal::P();
    const auto& M = MultipleChoiceAnswers::P();
    // Four different wrong exponents from 1 to 12, none equal to the right one.
    K.x = exponent;
    MultipleChoiceAnswers::CreateAnswersALLX(12);
    K.x = K.AP6 + UF::Pwr1(K.z);
    // The slot numbers are read while the arguments are built, so all four texts exist before
    // SetMultAnsStr stores anything.
    auto wrong = [&](int slot) { return base + UF::Pwr1(fw::ToInteger(M.ArAnsNum(slot))); };
    MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), wrong(M.IChoice1), wrong(M.IChoice2),
                                         wrong(M.IChoice3), wrong(M.IChoice4), 1);
}

void ChoicesCAI1() {
    const auto& K = AlgebraCompKestal::P();
    CreateAnswersIndices1(K.z, K.AP6);
}

// The exponent moved by 1 and by 2, then the base moved by 1 and by 2.
void CreateAnswersIndices2() {
    const auto& K = AlgebraCompKestal::P();
    const double y = K.y, z = K.z;
    // The moved values never go below 1. Different pairs can give equal powers: y = z = 2 with
    // both moved up by 2 gives 2^4 and 4^2, each 16.
    const double w1 = std::pow(y, UF::AIA(z, 1, 1, kNoUpperBound));
    const double w2 = std::pow(y, UF::AIA(z, 2, 1, kNoUpperBound));
    const double w3 = std::pow(UF::AIA(y, 1, 1, kNoUpperBound), z);
    const double w4 = std::pow(UF::AIA(y, 2, 1, kNoUpperBound), z);
    MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), w1, w2, w3, w4, false);
    MultipleChoiceAnswers::AFA3(12);
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerIndices1() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L6, 0);
}

// Joins the power, its product and its value, for example 2^5, five factors of 2, and 32, all as
// the question left them.
void AnswerIndices2() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP2 + QStringLiteral(" = ") + K.AP1 + QStringLiteral("& = ") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L7, 0);
}

} // namespace CoreAnswer
