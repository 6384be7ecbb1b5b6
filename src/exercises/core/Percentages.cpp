// Percentages as fractions and decimals: a whole percentage as a fraction, a
// mixed-number percentage (such as 2 1/2 %) as a fraction, a whole or decimal
// percentage as a decimal, and a mixed-number percentage as a decimal.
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

// Division of the drawn values, guarded: a zero denominator (only from outside data)
// gives 0 instead of an infinite number.
double Div(double numerator, double denominator) {
    return denominator == 0 ? 0.0 : numerator / denominator;
}

// The percentage u + y/z as an improper fraction's numerator u*z + y (worked in
// floating point and taken back as an Integer, so outside values cannot overflow).
int MixedNumerator() {
    const auto& K = AlgebraCompKestal::P();
    return fw::ToInteger(double(K.u) * K.z + K.y);
}

// The denominator 100 z of the fraction of a mixed percentage, as an Integer.
int HundredTimesZ() {
    return fw::ToInteger(100.0 * AlgebraCompKestal::P().z);
}

} // namespace

namespace CoreQuestion {

void QuestionPercentagesAndInterest1() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const int g = UF::SimplifyYZ(K.y, 100);
    K.x = UF::FracNum(Div(K.y, g), Div(100, g));
    K.AP1 = fw::CStr(K.y);
    CoreContract::AskQuestion(QStringLiteral("!iExpress ") + K.AP1 +
                              QStringLiteral("% as a fraction in its simplest form.!i"));
}

void QuestionPercentagesAndInterest2() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const int n = MixedNumerator();
    const int g = UF::SimplifyYZ(n, HundredTimesZ());
    K.x = UF::FracNum(Div(n, g), Div(100.0 * K.z, g));
    K.AP1 = UF::MFF(fw::Variant(K.u), K.y, K.z) + QStringLiteral("%");
    CoreContract::AskQuestion(QStringLiteral("!iExpress the percentage ") + K.AP1 +
                              QStringLiteral(" as a fraction in its simplest form.!i"));
}

void QuestionPercentagesAndInterest3() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // z = 1: y is a whole percentage; otherwise y is the percentage in hundredths.
    if (K.z == 1) {
        K.x = fw::CStr(K.y / 100.0);
        K.AP1 = fw::CStr(K.y);
    } else {
        K.x = fw::CStr(K.y / 10000.0);
        K.AP1 = UF::FormatC(K.y / 100.0, QStringLiteral("#0.0#"));
    }
    CoreContract::AskQuestion(QStringLiteral("!iExpress !i") + K.AP1 + QStringLiteral("%!i as a decimal.!i"));
}

void QuestionPercentagesAndInterest4() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // Emptied first, so that "QPAI26" never shows the rounding sentence of an earlier
    // "QPAI4".
    K.AP8.clear();
    const double value = Div(MixedNumerator(), 100.0 * K.z);
    if (CodeIs("QPAI4")) {
        K.x = fw::CStr(UF::RoundTo(value, 4));
        K.AP8 = QStringLiteral(".  Round to 4 decimal places if necessary");
    } else {
        K.x = fw::CStr(value);
    }
    K.AP1 = UF::MFF(fw::Variant(K.u), K.y, K.z) + QStringLiteral("%");
    CoreContract::AskQuestion(QStringLiteral("!iExpress the percentage ") + K.AP1 +
                              QStringLiteral(" as a decimal") + K.AP8 + QStringLiteral(".!i"));
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersPercentagesAndInterest1(int numerator, int denominator) {
    MultipleChoiceAnswers::CreateAnswersAdjMixedFracNum(0, numerator, denominator);
    // A denominator that is not positive (outside data only) has no fraction to write
    // and leaves a wrong choice empty; it gets a whole number instead. The moved
    // numerators otherwise give different values, so the duplicate check finds nothing
    // to replace; it stands guard so that no two choices can ever read alike.
    auto& M = MultipleChoiceAnswers::P();
    for (int k = 1; k <= 4; ++k) {
        QString& text = M.ArAns(MultipleChoiceAnswers::WrongSlot(k), 1);
        if (text.isEmpty()) text = fw::CStr(UF::GNum(12, 1, 1));
    }
    MultipleChoiceAnswers::CheckDifferentAnswersStr(12);
}

void ChoicesCAPAI1() {
    CreateAnswersPercentagesAndInterest1(AlgebraCompKestal::P().y, 100);
}

void ChoicesCAPAI2() {
    CreateAnswersPercentagesAndInterest1(MixedNumerator(), HundredTimesZ());
}

void CreateAnswersPercentagesAndInterest3() {
    const auto& K = AlgebraCompKestal::P();
    const double y = K.y;
    if (K.z == 1) {
        const int g = UF::SimplifyYZ(K.y, 100);
        MultipleChoiceAnswers::SetMultAnsStr(
            CoreContract::XText(), fw::CStr(UF::AIA(y, 2, 1, kNoUpperBound) / 100), UF::FracNum(y, 100),
            UF::FracNum(Div(y, g), Div(100, g)), fw::CStr(Div(y, 100.0 * g)), 1);
    } else {
        MultipleChoiceAnswers::SetMultAnsStr(
            CoreContract::XText(), fw::CStr(UF::AIA(y, 10, 1, kNoUpperBound) / 10000),
            UF::FracNum(y / 100, 100), fw::CStr(y / 1000), fw::CStr(y / 10), 1);
    }
}

// The improper numerator moved by 1 to 4, over 100 z, rounded to 4 places.
void CreateAnswersPercentagesAndInterest4() {
    const auto& K = AlgebraCompKestal::P();
    const double denominator = 100.0 * K.z;
    double wrong[4] = {};
    for (int k = 1; k <= 4; ++k)
        wrong[k - 1] = UF::RoundTo(Div(UF::AIA(MixedNumerator(), k, 1, kNoUpperBound), denominator), 4);
    MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), wrong[0], wrong[1], wrong[2], wrong[3], true);
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerPercentagesAndInterest1() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        K.AP1 = fw::CStr(K.y);
        const int g = UF::SimplifyYZ(K.y, 100);
        UF::AddToQues(K.AP1 + QStringLiteral("% = ") + UF::Frac(K.AP1, QStringLiteral("100")) +
                      UF::CancelFrac(g) + QStringLiteral(" = ") + CoreContract::XText() +
                      QStringLiteral("@&"));
    }
    FormatModule::FormPER(K.L9, 0);
}

void AnswerPercentagesAndInterest2() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        const int n = MixedNumerator();
        K.AP2 = UF::FracNum(n, K.z);
        K.AP3 = UF::FracNum(1, 100);
        const int g = UF::SimplifyYZ(n, HundredTimesZ());
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") +
                      UF::Frac(fw::CStr(K.u) + QStringLiteral("#m") + fw::CStr(K.z) + QStringLiteral(" + ") +
                                   fw::CStr(K.y),
                               fw::CStr(K.z)) +
                      QStringLiteral("%&") + QStringLiteral(" = ") + K.AP2 + QStringLiteral("#d100&") +
                      QStringLiteral(" = ") + K.AP2 + QStringLiteral("#m") + K.AP3 + QStringLiteral("&") +
                      QStringLiteral(" = ") + UF::FracNum(n, 100.0 * K.z) + UF::CancelFrac(g) +
                      QStringLiteral(" = ") + CoreContract::XText() + QStringLiteral("@&"));
    }
    FormatModule::FormPER(K.L16, 0);
}

void AnswerPercentagesAndInterest3() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(K.AP1 + QStringLiteral("% = ") + UF::Frac(K.AP1, QStringLiteral("100")) +
                      QStringLiteral("& = ") + UF::FormatC(K.x.DoubleValue(), QStringLiteral("#0.0###")) +
                      QStringLiteral("@&"));
    }
    FormatModule::FormPER(K.L8, 0);
}

void AnswerPercentagesAndInterest4() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        const int n = MixedNumerator();
        const QString mask = QStringLiteral("##0.0###");
        const QString percentage = UF::FormatC(UF::RoundTo(Div(n, K.z), 4), mask);
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") + percentage + QStringLiteral("%&") +
                      QStringLiteral(" = ") + UF::Frac(percentage, QStringLiteral("100")) +
                      QStringLiteral("& = ") + UF::FormatC(UF::RoundTo(Div(n, 100.0 * K.z), 4), mask));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L11, 0);
}

} // namespace CoreAnswer
