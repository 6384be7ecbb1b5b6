// Multiplication of decimals: by a whole number (column working), by a power of ten, in
// a change of unit, and by a multiple of a power of ten (moving the decimal point).
#include "Year7Decimals.h"

#include "CoreContract.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UserFunc7and8.h"

#include "AlgebraCompKestal.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "fw_numbers.h"

#include <QVector>
#include <cmath>

using CoreContract::NumText;
using MultipleChoiceAnswers::kNoUpperBound;

namespace {

double TenTo(int exponent) {
    return std::pow(10.0, double(exponent));
}

// n times 10^exponent; a negative exponent divides, so that 235 x 10^-1 is 23.5 exactly
// as the division gives it.
double Shifted(double n, int exponent) {
    return exponent >= 0 ? n * TenTo(exponent) : n / TenTo(-exponent);
}

// The divisor of the decimal of "QDEC10": items 1 to 10 one place, 11 to 18 two, 19 and
// 20 three; from item 21 on by the item number modulo 5.
double TimesWholeDivisor() {
    const int i = AlgebraCompKestal::P().i;
    const int m = fw::Mod(i, 5);
    if (i <= 10 || (i > 20 && (m == 1 || m == 2))) return 10.0;
    if (i <= 18 || (i > 20 && (m == 3 || m == 4))) return 100.0;
    return 1000.0;
}

// Kind 1 of "QDEC10": a one-digit multiplier, worked by short multiplication.
bool ShortMultiplication() {
    const int i = AlgebraCompKestal::P().i;
    return i <= 5 || (i > 20 && fw::Mod(i, 5) == 1);
}

// The product n x 10^e with the point moved k places to a random side, for k = 1 to 4,
// then the five texts into the slots.
void PointMovedChoices(double n, int exponent) {
    const auto& K = AlgebraCompKestal::P();
    QString wrong[4];
    for (int k = 1; k <= 4; ++k)
        wrong[k - 1] = NumText(Shifted(n, fw::ToInteger(UF::AIA(exponent, k, -9, kNoUpperBound))));
    MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

QString MovePointNote(int places) {
    return UF::Brack(QStringLiteral("Move the decimal point ") + fw::CStr(places) + QStringLiteral(" place") +
                     UF::PluralStr(places) + QStringLiteral(" to the right"));
}

// One unit change of "QDEC12".
struct UnitChange {
    double divisor;
    const char* unit;   // after the amount in the question
    const char* factor; // AP2
    const char* answerUnit;
    int places;
    const char* ending;
};

// clang-format off
const UnitChange kUnitChanges[] = {
    {100.0, " m", "100", "!i cm!i", 2, " into cm.  Note that there are 100 centimetres in 1 metre.!i"},
    {1000.0, " km", "1000", "!i m!i", 3, " into m.  Note that there are 1000 metres in 1 kilometre.!i"},
    {10.0, " cm", "10", "!i mm!i", 1, " into mm.  Note that there are 10 millimetres in 1 centimetre.!i"},
    {1000.0, " kg", "1000", "!i g!i", 3, " into g.  Note that there are 1000 grams in 1 kilogram.!i"},
    {1000.0, " L", "1000", "!i mL!i", 3, " into mL.  Note that there are 1000 millilitres in 1 litre.!i"},
};
// clang-format on

// 1 to 6 in the order of the unit table, money last: items 1 to 30 in bands of five,
// from item 31 on by the item number modulo 6.
int UnitKind() {
    const int i = AlgebraCompKestal::P().i;
    const int m = fw::Mod(i, 6);
    for (int kind = 1; kind <= 5; ++kind)
        if (i <= 5 * kind || (i > 30 && m == kind)) return kind;
    return 6;
}

} // namespace

namespace Year7Question {

void QuestionDec10() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const double d = TimesWholeDivisor();
    K.x = double(K.y * K.z) / d;
    K.AP1 = fw::CStr(K.y / d);
    K.AP2 = fw::CStr(K.z);
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + K.AP1 + QStringLiteral("#m") + K.AP2 +
                              QStringLiteral(".!i"));
}

void QuestionDec11() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP3 = NumText(TenTo(K.z));
    K.AP1 = fw::CStr(Shifted(K.y, -K.u)) + QStringLiteral("#m") + K.AP3;
    K.AP2 = UF::PluralStr(K.z);
    K.x = NumText(Shifted(K.y, K.z - K.u));
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + K.AP1 + QStringLiteral(".!i"));
}

void QuestionDec12() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP2 = QStringLiteral("1000");
    const int kind = UnitKind();
    if (kind <= 5) {
        const UnitChange& c = kUnitChanges[kind - 1];
        K.AP1 = NumText(K.y / c.divisor);
        K.AP4 = K.AP1 + QString::fromLatin1(c.unit);
        K.AP2 = QString::fromLatin1(c.factor);
        K.AP3 = QString::fromLatin1(c.answerUnit);
        K.z = c.places;
        CoreContract::AskQuestion(QStringLiteral("!iChange ") + K.AP4 + QString::fromLatin1(c.ending));
    } else {
        K.AP1 = NumText(K.y / 100.0);
        K.AP4 = K.SC + UF::FormatC(K.y / 100.0, QStringLiteral("#0.00"));
        K.AP2 = QStringLiteral("100");
        K.AP3 = K.SmC;
        K.z = 2;
        CoreContract::AskQuestion(QStringLiteral("!iChange ") + K.AP4 + QStringLiteral(" into ") + K.SmC +
                                  QStringLiteral(".!i"));
    }
    K.AP2 = K.AP2 + K.AP3;
    K.x = NumText(K.y);
}

void QuestionDec13() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.AP1 = fw::CStr(Shifted(K.y, -K.z)) + QStringLiteral("#m") + NumText(Shifted(K.u, K.v));
    K.AP2 = UF::PluralStr(K.v);
    K.x = NumText(Shifted(double(K.y * K.u), K.v - K.z));
    CoreContract::AskQuestion(QStringLiteral("!iCalculate ") + K.AP1 + QStringLiteral(".!i"));
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

void CreateAnswersDec11() {
    const auto& K = AlgebraCompKestal::P();
    PointMovedChoices(K.y, K.z - K.u);
}

void CreateAnswersDec12() {
    const auto& K = AlgebraCompKestal::P();
    PointMovedChoices(K.y, 0);
    MultipleChoiceAnswers::CAAS(K.AP3, 12, QString());
}

void CreateAnswersDec13() {
    const auto& K = AlgebraCompKestal::P();
    PointMovedChoices(double(K.y * K.u), K.v - K.z);
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerDec10() {
    auto& K = AlgebraCompKestal::P();
    const bool working = CoreContract::MarkUnlessWorksheet();
    if (ShortMultiplication()) {
        if (working) UserFunc7and8::MultDecLarge({K.y / 10.0, double(K.z)});
        FormatModule::FormPER(K.L8, 0);
    } else {
        // The long multiplication leaves out its layout on a worksheet and ends the row.
        UserFunc7and8::MultDecLarge2({K.y / TimesWholeDivisor(), double(K.z)});
    }
}

void AnswerDec11() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        K.AP4 = fw::CStr(K.z);
        UF::AddToQues(K.AP1 +
                      UF::Brack(QStringLiteral("The multiplier, ") + K.AP3 + QStringLiteral(", has ") +
                                K.AP4 + QStringLiteral(" zero") + K.AP2) +
                      QStringLiteral("& = ") + K.x.StringValue() + MovePointNote(K.z));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L7, 0);
}

void AnswerDec12() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(QStringLiteral("!i") + K.AP4 + QStringLiteral("!i& = ") + K.AP1 + QStringLiteral("#m") +
                      K.AP2 + QStringLiteral("& = ") + K.x.StringValue() + MovePointNote(K.z));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L8, 0);
}

void AnswerDec13() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        K.AP5 = fw::CStr(K.u);
        K.AP3 = fw::CStr(Shifted(K.y, -K.z)) + QStringLiteral("#m") + K.AP5;
        K.AP4 = NumText(TenTo(K.v));
        UF::AddToQues(K.AP1 + QStringLiteral(" = ") + K.AP3 + QStringLiteral("#m") + K.AP4 +
                      UF::Brack(QStringLiteral("!b") + NumText(Shifted(K.u, K.v)) + QStringLiteral(" = ") +
                                K.AP5 + QStringLiteral("#m") + K.AP4) +
                      QStringLiteral("& = (") + K.AP3 + QStringLiteral(")#m") + K.AP4 +
                      UF::Brack(QStringLiteral("Associate Law for Multiplication")) + QStringLiteral("& = ") +
                      NumText(Shifted(double(K.y * K.u), -K.z)) + QStringLiteral("#m") + K.AP4 +
                      MovePointNote(K.v) + QStringLiteral("& = ") + K.x.StringValue());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L9, 0);
}

} // namespace Year7Answer
