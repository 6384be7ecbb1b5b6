// Decimal place value: the value of a digit as a fraction, a sum of decimal fractions as
// a decimal, a decimal in expanded fractional form and a decimal in words.
#include "Year7PlaceValue.h"

#include "CoreContract.h"
#include "DisplayWriters.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "UF_text.h"
#include "UserFunc7and8.h"
#include "fw_numbers.h"

#include <QtGlobal>
#include <cmath>

namespace {

auto& K() {
    return AlgebraCompKestal::P();
}

QString Standard(double value) {
    return UF::RoundF3(value, 7, UF::kMaskWhole, UF::kMaskDecimal);
}

// --- The value of a digit ---------------------------------------------------------------

// The five decimal digits of "QDEC1", tenths first.
QVector<int> FiveDigits() {
    const auto& k = K();
    return {k.y, k.z, k.u, k.v, k.w};
}

// The place asked, kept within the five places.
int AskedPlace() {
    return qBound(1, K().t, 5);
}

// The digit of the asked place: the drawing stored the five digits in StatsArray for this
// question when it accepted them, in the same order as y to w. A question whose row has
// no stored digits (a set read back from a file) takes them from the drawn values.
int AskedDigit() {
    const auto& k = K();
    const int place = AskedPlace();
    const auto& a = k.StatsArray;
    if (a.Ubound(1) >= 5 && a.Ubound(2) >= 1 && k.iLoop >= 0 && k.iLoop <= a.Ubound(3))
        return a(place, 1, k.iLoop);
    return FiveDigits()[place - 1];
}

// The digit over 10^place, the denominator in the standard display.
QString DigitOverPlace(const QString& digit, int place) {
    return UF::Frac(digit, Standard(std::pow(10.0, place)));
}

// --- Sums of decimal fractions ------------------------------------------------------------

// The whole part and the four decimal digits of "QDEC2" and "QDEC3".
QVector<int> WholeAndFourDigits() {
    const auto& k = K();
    return {k.y, k.z, k.u, k.v, k.w};
}

double DecimalPart() {
    const auto& k = K();
    return k.z / 10.0 + k.u / 100.0 + k.v / 1000.0 + k.w / 10000.0;
}

double DecimalNumber() {
    return K().y + DecimalPart();
}

// AlgebraCompKestal.RandSign(1, 1): a fresh sign, then a magnitude of 1 (the magnitude
// takes the generator's next number too).
int RandomUnitSign() {
    UF::RandomSignDraw();
    const int sign = K().RSign;
    return sign * UF::GNum(1, 1, 1);
}

// A digit one up or one down at random, within low to 9.
int Moved(int digit, int low) {
    return int(UF::AIA(digit, 1, low, 9));
}

// --- Words ----------------------------------------------------------------------------------

// Tens and units of the whole part, then tenths to ten-thousandths.
QVector<int> SixDigits() {
    const auto& k = K();
    return {k.y, k.z, k.u, k.v, k.w, k.t};
}

} // namespace

namespace Year7Question {

void QuestionDec1() {
    auto& k = K();
    FormatModule::Format1();
    const double n = k.y / 10.0 + k.z / 100.0 + k.u / 1000.0 + k.v / 10000.0 + k.w / 100000.0;
    k.AP1 = UF::FormatC(n, QStringLiteral("#0.0####"));
    const int digit = AskedDigit();
    k.AP2 = fw::CStr(digit);
    CoreContract::AskQuestion(QStringLiteral("!iWhat is the value of the digit ") + k.AP2 +
                              QStringLiteral(" in the number ") + k.AP1 + QStringLiteral("?!i"));
    k.x = DigitOverPlace(fw::CStr(digit), AskedPlace());
}

void QuestionDec2() {
    auto& k = K();
    FormatModule::Format1();
    k.AP1 = UF::ExpFrac1(WholeAndFourDigits());
    CoreContract::AskQuestion(QStringLiteral("!iWrite the sum ") + k.AP1 +
                              QStringLiteral(" as a decimal number.!i"));
    k.x = CoreContract::NumText(DecimalNumber());
}

void QuestionDec3() {
    auto& k = K();
    FormatModule::Format1();
    k.AP1 = CoreContract::NumText(DecimalNumber());
    CoreContract::AskQuestion(QStringLiteral("!iWrite the decimal number ") + k.AP1 +
                              QStringLiteral(" in expanded fractional form.!i"));
    k.x = UF::ExpFrac1(WholeAndFourDigits());
}

void QuestionDec4() {
    auto& k = K();
    FormatModule::Format1();
    const double n = (10 * k.y + k.z) + k.u / 10.0 + k.v / 100.0 + k.w / 1000.0 + k.t / 10000.0;
    k.AP2 = CoreContract::NumText(n);
    CoreContract::AskQuestion(QStringLiteral("!iExpress the decimal number ") + k.AP2 +
                              QStringLiteral(" in words.!i"));
    k.x = UserFunc7and8::DecWords(SixDigits());
}

} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {

// The same digit over each of the other four powers of ten, in a random order.
void CreateAnswersDec1() {
    const auto& k = K();
    int places[5] = {AskedPlace(), 0, 0, 0, 0};
    const auto taken = [&](int place, int upTo) {
        for (int j = 0; j < upTo; ++j)
            if (places[j] == place) return true;
        return false;
    };
    constexpr int kMaxDraws = 1000;
    for (int n = 1; n <= 4; ++n) {
        int place = UF::GNum(5, 1, 1);
        for (int tries = 0; taken(place, n) && tries < kMaxDraws; ++tries)
            place = UF::GNum(5, 1, 1);
        // No free place came up: the first free one.
        for (place = taken(place, n) ? 1 : place; taken(place, n); ++place) {
        }
        places[n] = place;
    }
    QString wrong[4];
    for (int n = 1; n <= 4; ++n)
        wrong[n - 1] = DigitOverPlace(k.AP2, places[n]);
    MultipleChoiceAnswers::SetMultAnsStr(k.x.StringValue(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

// The decimal part multiplied or divided by 10 and by 100, and the number 0.1 and 0.01
// away.
void CreateAnswersDec2() {
    const auto& k = K();
    const double value = DecimalNumber();
    const double f = DecimalPart();
    const int s1 = RandomUnitSign();
    const double wrong1 = k.y + f * std::pow(10.0, s1);
    const int s2 = RandomUnitSign();
    const double wrong2 = k.y + f * std::pow(100.0, s2);
    const double wrong3 = UF::AIA(value, 0.1, 0, MultipleChoiceAnswers::kNoUpperBound);
    const double wrong4 = UF::AIA(value, 0.01, 0, MultipleChoiceAnswers::kNoUpperBound);
    MultipleChoiceAnswers::SetMultAnsNum(value, wrong1, wrong2, wrong3, wrong4, true);
}

// The expanded form with one or two digits moved one up or down.
void CreateAnswersDec3() {
    const auto& k = K();
    QVector<int> w1 = WholeAndFourDigits();
    w1[1] = Moved(k.z, 0);
    QVector<int> w2 = WholeAndFourDigits();
    w2[2] = Moved(k.u, 0);
    QVector<int> w3 = WholeAndFourDigits();
    w3[1] = Moved(k.z, 0);
    w3[3] = Moved(k.v, 0);
    QVector<int> w4 = WholeAndFourDigits();
    w4[2] = Moved(k.u, 0);
    w4[4] = Moved(k.w, 0);
    MultipleChoiceAnswers::SetMultAnsStr(k.x.StringValue(), UF::ExpFrac1(w1), UF::ExpFrac1(w2),
                                         UF::ExpFrac1(w3), UF::ExpFrac1(w4), 1);
}

// The words of the number with one decimal digit at a time moved one up or down.
void CreateAnswersDec4() {
    QString wrong[4];
    for (int n = 0; n < 4; ++n) {
        QVector<int> digits = SixDigits();
        digits[2 + n] = Moved(digits[2 + n], 1);
        wrong[n] = UserFunc7and8::DecWords(digits);
    }
    MultipleChoiceAnswers::SetMultAnsStr(K().x.StringValue(), wrong[0], wrong[1], wrong[2], wrong[3], 1);
}

} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {

void AnswerDec1() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        // The place-value table: the headings, then 0, the point and the five digits.
        const QString cells = UF::BoldStr(QVector<QString>{
                                  QStringLiteral("Units"), QString(), QStringLiteral("Tenths"),
                                  QStringLiteral("Hundredths"), QStringLiteral("Thousandths"),
                                  QStringLiteral("Ten thousandths"), QStringLiteral("Hundred thousandths")}) +
                              QStringLiteral(";0;#b.#b;") + UF::TblNum(FiveDigits());
        ObjectsModule::UpdateGraphicsStr(
            ObjectsModule::ParamTable(10, UF::SetYPos1L(k.L5), 2, 7, cells, k.iLoop, QString()));
        UF::AddToQues(QStringLiteral("&&&!iThe value of the digit ") + k.AP2 + QStringLiteral(" is !i") +
                      CoreContract::XText() + QStringLiteral(".@&"));
    }
    FormatModule::FormPER(k.L10, 0);
}

void AnswerDec2() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet()) {
        UF::AddToQues(k.AP1 + QStringLiteral(" = ") + CoreContract::XText());
        UF::Ans2L();
    }
    FormatModule::FormPER(k.L8, 0);
}

void AnswerDec3() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(k.AP1 + QStringLiteral(" = ") + CoreContract::XText() + QStringLiteral("@&"));
    FormatModule::FormPER(k.L7, 0);
}

void AnswerDec4() {
    auto& k = K();
    if (CoreContract::MarkUnlessWorksheet())
        UF::AddToQues(QStringLiteral("!iIn words, ") + k.AP2 + QStringLiteral(" is:!i&") +
                      CoreContract::XText() + QStringLiteral(".@&&"));
    FormatModule::FormPER(k.L7, 0);
}

} // namespace Year7Answer
