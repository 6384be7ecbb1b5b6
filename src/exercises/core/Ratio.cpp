// Ratios of two whole numbers in simplest form: y : y*z (simplest form, or the form
// 1 : n with the scale factor asked for) and y : z.
#include "CoreContract.h"
#include "CoreRatio.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "fw_numbers.h"

using CoreContract::CodeIs;
using MultipleChoiceAnswers::kNoUpperBound;

namespace {

bool ScaleFactorAsked() {
    return CodeIs({"QRAP3", "QRAP21"});
}

// The common factor of y and z as drawn (u). A u of 0 can only come from outside data;
// the common factor is then found again, so that no term is divided by 0.
int CommonFactor() {
    const auto& K = AlgebraCompKestal::P();
    return K.u != 0 ? K.u : UF::SimplifyYZ(K.y, K.z);
}

} // namespace

namespace CoreQuestion {

void QuestionRatioAndProportion1() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    if (ScaleFactorAsked()) {
        K.AP1 = QStringLiteral(" in the form 1 : !in!i.  What is the scale factor?!i");
        K.x = K.z;
    } else {
        K.AP1 = QStringLiteral(" in its simplest form.!i");
        K.x = QStringLiteral("1 : ") + fw::CStr(K.z);
    }
    K.AP2 = fw::CStr(K.y);
    K.AP3 = fw::CStr(double(K.z) * K.y);
    K.AP4 = K.AP2 + QStringLiteral(" : ") + K.AP3;
    CoreContract::AskQuestion(QStringLiteral("!iExpress the ratio ") + K.AP4 + K.AP1);
}

void QuestionRatioAndProportion2() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const double g = CommonFactor();
    K.x = UF::RatioF(K.y / g, K.z / g);
    K.AP1 = UF::RatioF(K.y, K.z);
    CoreContract::AskQuestion(QStringLiteral("!iExpress the ratio ") + K.AP1 +
                              QStringLiteral(" in its simplest form.!i"));
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersRatioAndProportion1() {
    const auto& K = AlgebraCompKestal::P();
    if (ScaleFactorAsked()) {
        // Plain whole numbers: the scale factor alone, and four near it.
        MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), 1, 1, 1, 0, kNoUpperBound);
        MultipleChoiceAnswers::CheckThenStr();
        return;
    }
    QString wrong[4];
    for (int k = 1; k <= 4; ++k)
        wrong[k - 1] = UF::ScaleF(fw::ToInteger(UF::AIA(K.z, k, 1, kNoUpperBound)));
    MultipleChoiceAnswers::SetMultAnsStr(CoreContract::XText(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

// Both terms of the simplest ratio moved together by 1 to 4, in the same direction.
void CreateAnswersRatioAndProportion2() {
    const auto& K = AlgebraCompKestal::P();
    const double g = CommonFactor();
    const int a = fw::ToInteger(K.y / g);
    const int b = fw::ToInteger(K.z / g);
    QString wrong[4];
    for (int k = 1; k <= 4; ++k)
        wrong[k - 1] = UF::AdjIncAns2(a, b, k, 1, QStringLiteral(" : "), QString(), QString(), 9000000);
    MultipleChoiceAnswers::SetMultAnsStr(CoreContract::XText(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerRatioAndProportion1() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP4 + UF::DivTerms(K.y) + QStringLiteral(" = ") + UF::ScaleF(K.z));
        if (ScaleFactorAsked()) {
            UF::AddToAns(QStringLiteral("@&&!iSo the scale factor is !i") + CoreContract::XText() +
                         QStringLiteral("."));
            K.Adjdown = 2;
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L7 + K.Adjdown, 0);
}

void AnswerRatioAndProportion2() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + UF::DivTerms(CommonFactor()) + QStringLiteral(" = ") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L7, 0);
}

} // namespace CoreAnswer
