// Worked solutions of the decimal questions: column addition, subtraction and long
// multiplication of the question's own numbers, and short chains of equalities for
// division, rounding and recurring decimals.
#include "Year7and8DecimalBands.h"
#include "Year7and8Decimals.h"

#include "CoreContract.h"
#include "FormatModule.h"
#include "UserFunc7and8.h"

#include "AlgebraCompKestal.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_solution.h"
#include "UF_words.h"
#include "fw_numbers.h"
#include "fw_strings.h"

using CoreContract::XText;
using namespace Year7and8DecimalBands;

namespace {

// The decimal of numerator / denominator (both positive) by long division: the whole
// part, the point and up to 13 decimals, cut rather than rounded, with trailing zeros
// left out but at least one decimal kept. Whole-number arithmetic gives every digit
// exactly; the text of a Double would round its last digits, which breaks the pattern
// of a recurring decimal.
QString LongDivisionDecimal(int numerator, int denominator) {
    constexpr int kMostDecimals = 13;
    if (denominator <= 0 || numerator < 0) return QString();
    QString text = fw::CStr(numerator / denominator) + QLatin1Char('.');
    qint64 remainder = numerator % denominator;
    for (int place = 1; place <= kMostDecimals; ++place) {
        remainder *= 10;
        text += QLatin1Char(char('0' + remainder / denominator));
        remainder %= denominator;
    }
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QStringLiteral(".0")))
        text.chop(1);
    return text;
}

} // namespace

namespace Year7and8Answer {

void AnswerDec7() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet())
        UserFunc7and8::AddLargeDec({K.y / double(K.s), K.z / double(K.s)});
    FormatModule::FormPER(K.L8, 0);
}

void AnswerDec8() {
    auto& K = AlgebraCompKestal::P();
    const int band = AdditionBand(K.i);
    if (CoreContract::MarkUnlessWorksheet())
        UserFunc7and8::AddLargeDec(AdditionTerms(band, K.y, K.z, K.u, K.v));
    // A row for each number added beyond two.
    FormatModule::FormPER(band <= 3 ? K.L8 : band == 4 ? K.L9 : K.L10, 0);
}

void AnswerDec9() {
    auto& K = AlgebraCompKestal::P();
    const int band = SubtractionBand(K.i);
    if (CoreContract::MarkUnlessWorksheet())
        UserFunc7and8::SubLargeDec({Minuend(band, K.y, K.z), Subtrahend(band, K.z)});
    FormatModule::FormPER(K.L8, 0);
}

void AnswerDec14() {
    auto& K = AlgebraCompKestal::P();
    CoreContract::MarkUnlessWorksheet();
    // The long multiplication leaves out its layout on a worksheet and closes the answer.
    UserFunc7and8::MultDecLarge3({K.y / TenTo(K.u), K.z / TenTo(K.v)});
}

void AnswerDec15() {
    auto& K = AlgebraCompKestal::P();
    CoreContract::MarkUnlessWorksheet();
    // The price per unit times the quantity; the column working adds the conclusion.
    if (PetrolProblem(K.i))
        UserFunc7and8::MultDecLarge3({K.y / 10.0, K.z / 10.0});
    else
        UserFunc7and8::MultDecLarge3({K.y / 100.0, K.z / 100.0});
}

void AnswerDec20() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(
            K.AP1 + QStringLiteral("& = ") + UF::Frac(K.AP2, K.AP3) +
            UF::Brack(QStringLiteral("Move the decimal point ") + fw::CStr(K.u) + QStringLiteral(" place") +
                      UF::PluralStr(K.u) + QStringLiteral(" to the right")) +
            QStringLiteral("& = ") +
            UF::Frac(UF::RoundF3(double(K.y * K.z), 7, UF::kMaskWhole, UF::kMaskDecimal), fw::CStr(K.z)) +
            UF::Brack(QStringLiteral("Divide by ") + fw::CStr(K.z)) + QStringLiteral("& = ") + XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L11, 0);
}

void AnswerDec21() {
    auto& K = AlgebraCompKestal::P();
    K.Adjdown = 0;
    K.AP8 = fw::CStr(K.y / TenTo(K.u)) + K.AP2 + QStringLiteral(" = ") + XText() +
            UF::Brack(QStringLiteral("To ") + K.AP1);
    if (CoreContract::MarkUnlessWorksheet()) {
        if (K.RandBoolean) {
            // How many smaller units make one unit, and what one smaller unit is.
            UF::AddToQues(fw::CStr(TenTo(K.z)) + K.AP3 + QStringLiteral(" = 1") + K.AP2 +
                          QStringLiteral("@&!i!t1") + K.AP3 + QStringLiteral(" = ") + fw::CStr(TenTo(-K.z)) +
                          K.AP2 + QStringLiteral("@&&") + K.AP8);
            K.Adjdown = 3;
        } else {
            UF::AddToQues(K.AP8);
        }
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L6 + K.Adjdown, 0);
}

void AnswerDec22() {
    auto& K = AlgebraCompKestal::P();
    if (CoreContract::MarkUnlessWorksheet()) {
        // Twelve digits show the six-digit period of the sevenths twice.
        K.s = fw::Mod(K.i, 5) == 3 ? 12 : 6;
        const QString digits = fw::Left(LongDivisionDecimal(K.z, K.y), K.s + 2);
        UF::AddToQues(UF::FracNum(K.z, K.y) + QStringLiteral("& = ") + digits + QStringLiteral("...") +
                      UF::Brack(QStringLiteral("Recurring decimal")) + QStringLiteral("& = ") + XText() +
                      UF::Brack(QStringLiteral("Rounded to ") + K.AP1));
        UF::Ans2L();
    }
    FormatModule::FormPER(K.L10, 0);
}

} // namespace Year7and8Answer
