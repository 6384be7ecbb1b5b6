// Division of decimals: a decimal by a whole number (short division), by a power of ten
// and by a multiple of a power of ten, and quantities and money changed into the larger
// unit.
#include "Year7DecimalDivision.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UF_words.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"

#include <cmath>

namespace {

using CoreContract::NumText;

double PowerOfTen(int n) {
    return std::pow(10.0, double(n));
}

// The units of a change into the larger unit, chosen by the item number.
struct Conversion {
    bool money = false;
    QString smaller;  // follows the number (the money's minor unit without a space)
    QString larger;   // " m", " kg", " dollars", ...
    QString singular; // " m", " kg", " dollar", ...
};

Conversion ConversionOfItem() {
    const auto& K = AlgebraCompKestal::P();
    const int i = K.i;
    const int m = i % 6;
    auto form = [&](int first, int last, int remainder) {
        return (i >= first && i <= last) || (i > 20 && m == remainder);
    };
    if (form(1, 4, 1)) return {false, QStringLiteral(" cm"), QStringLiteral(" m"), QStringLiteral(" m")};
    if (form(5, 8, 2)) return {false, QStringLiteral(" m"), QStringLiteral(" km"), QStringLiteral(" km")};
    if (form(9, 11, 3)) return {false, QStringLiteral(" mm"), QStringLiteral(" cm"), QStringLiteral(" cm")};
    if (form(12, 14, 4)) return {false, QStringLiteral(" g"), QStringLiteral(" kg"), QStringLiteral(" kg")};
    if (form(15, 17, 5)) return {false, QStringLiteral(" mL"), QStringLiteral(" L"), QStringLiteral(" L")};
    const QString word = QStringLiteral(" ") + UF::WCur(K.SC);
    return {true, K.SmC, word, word.left(word.size() - 1)};
}

// The step between the wrong quotients of a division by a multiple of a power of ten:
// one unit of the quotient's last place but one.
double QuotientStep() {
    const int i = AlgebraCompKestal::P().i;
    if ((i >= 1 && i <= 4) || (i > 10 && i % 3 == 1)) return 0.1;
    if ((i >= 5 && i <= 8) || (i > 10 && i % 3 == 2)) return 0.01;
    return 0.001;
}

QString MovePointLeft(int places) {
    return QStringLiteral("Move the decimal point ") + fw::CStr(places) + QStringLiteral(" place") +
           UF::PluralStr(places) + QStringLiteral(" to the left");
}

} // namespace

namespace Year7Question {

void QuestionDec16() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const double dividend = double(K.y * K.z) / double(K.u);
    K.x = double(K.y) / double(K.u);
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + fw::CStr(dividend) + QStringLiteral(" ÷ ") +
                              fw::CStr(K.z) + QStringLiteral(".!i"));
}

void QuestionDec17() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = fw::CStr(double(K.y) / PowerOfTen(K.z)) + QStringLiteral("#d") + NumText(PowerOfTen(K.u));
    K.AP2 = UF::PluralStr(K.u);
    K.x = NumText(double(K.y) / PowerOfTen(K.z + K.u));
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + K.AP1 + QStringLiteral(".!i"));
}

void QuestionDec18() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const Conversion c = ConversionOfItem();
    K.AP4 = c.smaller;
    K.AP2 = c.larger;
    K.AP1 = c.singular;
    K.x = double(K.y) / PowerOfTen(K.z);
    CoreContract::AskQuestion(QStringLiteral("!iChange ") + NumText(K.y) + K.AP4 + QStringLiteral(" into") +
                              K.AP2 + QStringLiteral(".  Note that there are ") +
                              UF::RoundF3(PowerOfTen(K.z), 3, UF::kMaskWhole, UF::kMaskDecimal) + K.AP4 +
                              QStringLiteral(" in 1") + K.AP1 + QStringLiteral(".!i"));
    // The choices and the working show the units in italics.
    K.AP2 = QStringLiteral("!i") + K.AP2 + QStringLiteral("!i");
    K.AP4 = QStringLiteral("!i") + K.AP4 + QStringLiteral("!i");
}

void QuestionDec19() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const double quotient = double(K.u) / double(K.v);
    K.x = quotient;
    K.AP2 = NumText((quotient * K.y) * PowerOfTen(K.z));
    K.AP3 = NumText(K.y * PowerOfTen(K.z));
    K.AP1 = K.AP2 + QStringLiteral("#d") + K.AP3;
    K.AP4 = fw::CStr(K.y) + QStringLiteral("#m") + NumText(PowerOfTen(K.z));
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + K.AP1 + QStringLiteral(".!i"));
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

// The wrong answers move the decimal point 1 to 4 places too far or not far enough.
void CreateAnswersDec17() {
    const auto& K = AlgebraCompKestal::P();
    QString wrong[4];
    for (int k = 1; k <= 4; ++k) {
        const double e = UF::AIA(K.z + K.u, k, -9, MultipleChoiceAnswers::kNoUpperBound);
        wrong[k - 1] = NumText(double(K.y) / PowerOfTen(int(e)));
    }
    MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

void CreateAnswersDec18() {
    auto& K = AlgebraCompKestal::P();
    double wrong[4] = {};
    for (int k = 1; k <= 4; ++k) {
        const double e = UF::AIA(K.z, k, -9, MultipleChoiceAnswers::kNoUpperBound);
        wrong[k - 1] = double(K.y) / PowerOfTen(int(e));
    }
    if (ConversionOfItem().money) {
        MultipleChoiceAnswers::SetMultAnsNum(K.x.DoubleValue(), wrong[0], wrong[1], wrong[2], wrong[3],
                                             false);
        MultipleChoiceAnswers::AFA(QStringLiteral("#,##0.00######"));
        MultipleChoiceAnswers::CAAS(QString(), 12, K.SC);
    } else {
        K.x = NumText(double(K.y) / PowerOfTen(K.z));
        MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), NumText(wrong[0]), NumText(wrong[1]),
                                             NumText(wrong[2]), NumText(wrong[3]), 1);
        MultipleChoiceAnswers::CAAS(K.AP2, 12, QString());
    }
}

void CreateAnswersDec19() {
    const auto& K = AlgebraCompKestal::P();
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), QuotientStep(), 1, 1, 0,
                                 MultipleChoiceAnswers::kNoUpperBound);
    MultipleChoiceAnswers::AFA3(12);
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerDec16() {
    const auto& K = AlgebraCompKestal::P();
    if (!K.bWsh) FormatModule::UAFR();
    // The short division writes nothing on a worksheet and closes the row itself.
    UserFunc7and8::DecDiv(double(K.y * K.z) / double(K.u), K.z, K.L4);
}

void AnswerDec17() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        K.AP3 = fw::CStr(K.u);
        UF::AddToQues(K.AP1 +
                      UF::Brack(QStringLiteral("The divisor, ") + NumText(PowerOfTen(K.u)) +
                                QStringLiteral(", has ") + K.AP3 + QStringLiteral(" zero") + K.AP2) +
                      QStringLiteral("& = ") + CoreContract::XText() +
                      UF::Brack(QStringLiteral("Move the decimal point ") + K.AP3 + QStringLiteral(" place") +
                                K.AP2 + QStringLiteral(" to the left")));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L7, 0);
}

void AnswerDec18() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        K.AP5 = UF::Brack(MovePointLeft(K.z));
        K.AP6 = QStringLiteral("#d") + fw::CStr(PowerOfTen(K.z));
        K.AP7 = NumText(K.y);
        K.AP8 = QStringLiteral("& = ") + CoreContract::XText() + K.AP5;
        if (ConversionOfItem().money) {
            K.AP4 = K.SmC;
            UF::AddToQues(K.AP7 + K.AP4 + QStringLiteral("& = ") + K.SC +
                          UF::FormatC(K.y, QStringLiteral("#0")) + K.AP6 + K.AP8);
        } else {
            UF::AddToQues(K.AP7 + K.AP4 + QStringLiteral("& = ") + K.AP7 + K.AP6 + K.AP2 + K.AP8);
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L8, 0);
}

void AnswerDec19() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        const double quotient = double(K.u) / double(K.v);
        UF::AddToQues(K.AP1 + QStringLiteral("& = ") + UF::Frac(K.AP2, K.AP3) +
                      UF::Brack(K.AP3 + QStringLiteral(" = ") + K.AP4) + QStringLiteral("& = ") +
                      UF::Frac(K.AP2, K.AP4) +
                      UF::Brack(QStringLiteral("To divide by ") + NumText(PowerOfTen(K.z)) +
                                QStringLiteral(", move the decimal point ") + fw::CStr(K.z) +
                                QStringLiteral(" place") + UF::PluralStr(K.z) +
                                QStringLiteral(" to the left")) +
                      QStringLiteral("& = ") + UF::Frac(NumText(quotient * K.y), fw::CStr(K.y)) +
                      UF::Brack(QStringLiteral("Divide by ") + fw::CStr(K.y)) + QStringLiteral("& = ") +
                      CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L13, 0);
}

} // namespace Year7Answer
