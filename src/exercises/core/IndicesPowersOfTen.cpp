// Powers of ten (the value of a power, a number as a power, a digit times a power and a
// number as a digit times a power) and standard form.
#include "CoreContract.h"
#include "CoreIndices.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <cmath>

using CoreContract::NumText;
using MultipleChoiceAnswers::kNoUpperBound;

namespace {

double TenTo(int exponent) {
    return std::pow(10.0, double(exponent));
}

QString Exponent(int n) {
    return UF::Pwr2(fw::Variant(n));
}

// AlgebraCompKestal.RandSign(1, 1): a fresh random sign, then one more number of the
// shared generator for the size 1; -1 or +1.
int RandomUnitSign() {
    UF::RandomSignDraw();
    return AlgebraCompKestal::P().RSign * UF::GNum(1, 1, 1);
}

// Standard form of a number of one, two or three digits before the point in this
// edition and in Year 9; the other editions ask a number below 1 on even items. The
// three procedures of a question make the test alike.
bool PositiveStandardForm() {
    const auto& K = AlgebraCompKestal::P();
    return fw::Mod(K.i, 2) == 1 || fw::TextEquals(K.Version, QStringLiteral("year7")) ||
           fw::TextEquals(K.Version, QStringLiteral("year9"));
}

// The power of ten below 1 that u stands for: 10, 100 or 1000 give 1, 2 or 3. A u that
// is not positive has no logarithm and gives 0.
int PowerOfU() {
    const int u = AlgebraCompKestal::P().u;
    return u > 0 ? fw::ToInteger(fw::Round(UF::Log10(u))) : 0;
}

} // namespace

namespace CoreQuestion {

void QuestionIndices19() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = QStringLiteral("10") + Exponent(K.z);
    K.AP3 = fw::CStr(K.u) + QStringLiteral("#m10");
    K.AP2 = K.AP3 + Exponent(K.z);
    QString text;
    switch (K.y) {
    case 1:
        text = QStringLiteral("!iWrite the value of !i") + K.AP1 + QStringLiteral(".");
        K.x = NumText(TenTo(K.z));
        break;
    case 2:
        K.AP2 = NumText(TenTo(K.z));
        text = QStringLiteral("!iWrite ") + K.AP2 + QStringLiteral(" as a power of 10.!i");
        K.x = K.AP1;
        break;
    case 3:
        text = QStringLiteral("!iEvaluate !i") + K.AP2 + QStringLiteral(".");
        K.x = NumText(K.u * TenTo(K.z));
        break;
    default:
        K.AP1 = NumText(K.u * TenTo(K.z));
        text = QStringLiteral("!iExpress ") + K.AP1 +
               QStringLiteral(" as a number less than 10 multiplied by a power of 10.!i");
        K.x = K.AP2;
        break;
    }
    CoreContract::AskQuestion(text);
}

void QuestionIndices21() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    if (PositiveStandardForm()) {
        K.AP2 = K.y == 4 ? NumText(K.z / 10.0) : NumText(K.z);
        switch (K.y) {
        case 1:
            K.x = UF::FormatC(K.z / 10.0, QStringLiteral("-#0.0")) + QStringLiteral("#M10^1^^");
            break;
        case 2:
            K.AP3 = UF::FormatC(K.z / 100.0, QStringLiteral("-##0.0#"));
            K.AP4 = QStringLiteral("100");
            K.x = K.AP3 + QStringLiteral("#M10^2^^");
            break;
        case 3:
            K.AP3 = UF::FormatC(K.z / 1000.0, QStringLiteral("-##0.0##"));
            K.AP4 = QStringLiteral("1000");
            K.x = K.AP3 + QStringLiteral("#M10^3^^");
            break;
        default:
            K.x = UF::FormatC(K.z / 100.0, QStringLiteral("-##0.0#")) + QStringLiteral("#M10^1^^");
            break;
        }
    } else {
        K.AP2 = NumText(K.z / 10000.0);
        const int product = fw::ToInteger(double(K.z) * double(K.u));
        K.AP1 = UF::FormatC(product / 10000.0, QStringLiteral("##0.0###")) + QStringLiteral("#M10");
        K.x = K.AP1 + Exponent(-PowerOfU());
    }
    CoreContract::AskQuestion(QStringLiteral("!IWrite ") + K.AP2 + QStringLiteral(" in standard form.!I"));
}

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

// Wrong exponents z +- 1 to 4, never below 1, so they differ from z and from each other.
void CreateAnswersIndices19() {
    const auto& K = AlgebraCompKestal::P();
    QString wrong[4];
    for (int k = 1; k <= 4; ++k) {
        const int e = fw::ToInteger(UF::AIA(K.z, k, 1, kNoUpperBound));
        if (K.y == 1 || K.y == 3)
            wrong[k - 1] = NumText(K.u * TenTo(e));
        else if (K.y == 2)
            wrong[k - 1] = QStringLiteral("10") + Exponent(e);
        else
            wrong[k - 1] = K.AP3 + Exponent(e);
    }
    MultipleChoiceAnswers::SetMultAnsStr(CoreContract::XText(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

void CreateAnswersIndices21() {
    const auto& K = AlgebraCompKestal::P();
    auto& M = MultipleChoiceAnswers::P();
    const double z = K.z;
    const QString times10 = QStringLiteral("#M10");
    if (PositiveStandardForm() && K.y >= 1 && K.y <= 3) {
        // The same digits with each exponent 0 to 3; the one with the exponent y repeats
        // the correct choice, is replaced by the duplicate check and is then written
        // again as the right mantissa with a neighbouring exponent.
        MultipleChoiceAnswers::SetMultAnsStr(
            CoreContract::XText(), NumText(z) + QStringLiteral("#M10^0^^"),
            UF::FormatC(z / 10, QStringLiteral("-#0.0")) + QStringLiteral("#M10^1^^"),
            UF::FormatC(z / 100, QStringLiteral("-#0.0#")) + QStringLiteral("#M10^2^^"),
            UF::FormatC(z / 1000, QStringLiteral("-#0.0##")) + QStringLiteral("#M10^3^^"), 1);
        if (K.y == 1)
            M.ArAns(M.IChoice2, 1) =
                UF::FormatC(z / 10, QStringLiteral("-#0.0")) + times10 + Exponent(1 + RandomUnitSign());
        else if (K.y == 2)
            M.ArAns(M.IChoice3, 1) = UF::FormatC(z / 100, QStringLiteral("-#0.0#")) + times10 +
                                     Exponent(fw::ToInteger(UF::AIA(2, 1, 1, kNoUpperBound)));
        else
            M.ArAns(M.IChoice4, 1) = UF::FormatC(z / 1000, QStringLiteral("-#0.0##")) + times10 +
                                     Exponent(fw::ToInteger(UF::AIA(3, 1, 1, kNoUpperBound)));
    } else if (PositiveStandardForm()) {
        // y = 4: the number z / 10 has one decimal.
        const QString w1 = UF::FormatC(z / 10, QStringLiteral("-#0.0")) + QStringLiteral("#M10^0^^");
        const QString w2 =
            UF::FormatC(z / 100, QStringLiteral("-#0.0#")) + times10 + Exponent(1 + RandomUnitSign());
        const QString w3 = UF::FormatC(z / 1000, QStringLiteral("-#0.0##")) + QStringLiteral("#M10^2^^");
        const QString w4 = UF::FormatC(z / 10000, QStringLiteral("#0.0###")) + QStringLiteral("#M10^3^^");
        MultipleChoiceAnswers::SetMultAnsStr(CoreContract::XText(), w1, w2, w3, w4, 1);
    } else {
        // The same mantissa with the size of the negative exponent moved by 1 to 4.
        const int e = PowerOfU();
        QString wrong[4];
        for (int k = 1; k <= 4; ++k)
            wrong[k - 1] = K.AP1 + Exponent(-fw::ToInteger(UF::AIA(e, k, 1, kNoUpperBound)));
        MultipleChoiceAnswers::SetMultAnsStr(CoreContract::XText(), wrong[0], wrong[1], wrong[2], wrong[3],
                                             1);
    }
}

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerIndices19() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        const QString& lead = (K.y == 2 || K.y == 3) ? K.AP2 : K.AP1;
        UF::AddToQues(lead + QStringLiteral(" = ") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L6, 0);
}

void AnswerIndices21() {
    auto& K = AlgebraCompKestal::P();
    // One working line by default; the three- and four-digit numbers take two.
    K.Adjdown = -1;
    if (CoreContract::MarkUnlessWorksheet()) {
        if (PositiveStandardForm() && (K.y == 2 || K.y == 3)) {
            UF::AddToQues(K.AP2 + QStringLiteral(" = ") + K.AP3 + QStringLiteral("#M") + K.AP4 +
                          QStringLiteral("& = ") + CoreContract::XText());
            K.Adjdown = 0;
        } else {
            UF::AddToQues(K.AP2 + QStringLiteral(" = ") + CoreContract::XText());
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L7 + K.Adjdown, 0);
}

} // namespace CoreAnswer
