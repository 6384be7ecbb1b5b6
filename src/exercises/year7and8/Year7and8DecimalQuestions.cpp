// Decimal questions: sums, differences, products and quotients of decimals, money
// problems, rounding a measurement and rounding a recurring decimal.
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

#include <QStringList>
#include <cmath>

namespace Year7and8DecimalBands {

// A negative exponent gives the reciprocal power, which AnswerDec21 uses for the size of one
// smaller unit. The result is a double, so dividing a whole number by it keeps the decimals.
double TenTo(int exponent) {
    return std::pow(10.0, double(exponent));
}

// The tests run in order, so each band starts where the one before it ends, and 14 to 16 fall
// through to 4 places. Item 18 leaves remainder 2 and gets 2 places; item 20 leaves 0 and gets 4.
int SamePlaces(int i) {
    const int m = fw::Mod(i, 4);
    if (i <= 8 || (i > 16 && m == 1)) return 1;
    if (i <= 11 || (i > 16 && m == 2)) return 2;
    if (i <= 13 || (i > 16 && m == 3)) return 3;
    return 4;
}

// Band b ends at item 3b: item 7 fails 3 and 6 but passes 9, so it is in band 3. Items 13 to 15,
// and multiples of 5 above them, match nothing in the loop and reach band 5.
int AdditionBand(int i) {
    const int m = fw::Mod(i, 5);
    for (int band = 1; band <= 4; ++band)
        if (i <= 3 * band || (i > 15 && m == band)) return band;
    return 5;
}

// Terms that a band does not use are ignored, so u matters only in bands 4 and 5 and v only in
// band 5.
QVector<double> AdditionTerms(int band, int y, int z, int u, int v) {
    switch (band) {
    case 1:
        return {y / 10.0, z / 100.0};
    case 2:
        return {y / 100.0, z / 1000.0};
    case 3:
        return {y / 100.0, z / 10000.0};
    case 4:
        return {y / 10.0, z / 100.0, u / 100.0};
    default:
        return {y / 100.0, z / 100.0, u / 1000.0, v / 10.0};
    }
}

// Bands 2 to 5 end at items 9, 12, 15 and 18. Above 21, remainders 1 and 2 share band 1, 3 to 6
// give bands 2 to 5, and 0 gives band 6; item 24 leaves 3, hence band 2.
int SubtractionBand(int i) {
    const int m = fw::Mod(i, 7);
    if (i <= 6 || (i > 21 && (m == 1 || m == 2))) return 1;
    for (int band = 2; band <= 5; ++band)
        if (i <= 3 * band + 3 || (i > 21 && m == band + 1)) return band;
    return 6;
}

// In the first two bands the first number is made from y + z, so the difference is y
// with its point moved.
double Minuend(int band, int y, int z) {
    switch (band) {
    case 1:
        return (y + z) / 10.0;
    case 2:
        return (y + z) / 100.0;
    case 3:
        return y / 10.0;
    case 4:
        return y / 100.0;
    case 5:
        return double(y);
    default:
        return y / 1000.0;
    }
}

// Bands 1 and 2 must divide by the same power of ten as Minuend, or z no longer cancels. With y =
// 34 and z = 27, band 1 gives 6.1 - 2.7 = 3.4.
double Subtrahend(int band, int z) {
    switch (band) {
    case 1:
        return z / 10.0;
    case 2:
    case 3:
    case 5:
    case 6:
        return z / 100.0;
    default:
        return z / 10.0;
    }
}

// ProductStep, which spaces the wrong answers, repeats the limits 12, 18, 21 and 25 and the same
// remainders, so a change to the tiers here has to be made there too.
FactorPlaces ProductPlaces(int i) {
    const int m = fw::Mod(i, 5);
    const bool cycling = i > 25;
    if (i <= 7) return {1, 1};
    if (i <= 9) return {2, 1};
    if (i <= 12 || (cycling && m == 1)) return {3, 1};
    if (i <= 18 || (cycling && (m == 2 || m == 3))) return {2, 1};
    if (i <= 21 || (cycling && m == 4)) return {3, 2};
    return {3, 1};
}

bool PetrolProblem(int i) {
    return fw::Mod(i, 5) == 1;
}

} // namespace Year7and8DecimalBands

using namespace Year7and8DecimalBands;

namespace {

// The !i here opens the italics that kEnd closes, so text placed between the two must not hold an
// unpaired !i.
const QString kCalculate = QStringLiteral("!iCalculate ");
const QString kEnd = QStringLiteral(".!i");

// One unit of a "QDEC21" measurement by the item mod 5, and the smaller unit it may be
// rounded to for a given number of places.
struct RoundingUnit {
    int itemMod5;
    // Ten to this power is also the number of smaller units in one unit, because AnswerDec21
    // prints that equality from the places alone: 2 places of a metre give 100 cm = 1 m. A new row
    // has to keep this true.
    int places;
    const char* target; // AP1
    // The leading space lets the unit follow a number directly.
    const char* smaller;
};

// clang-format off
constexpr RoundingUnit kSmallerUnits[] = {
    {1, 1, "the nearest millimetre", " mm"},
    {2, 2, "the nearest centimetre", " cm"},
    {2, 3, "the nearest millimetre", " mm"},
    {3, 3, "the nearest metre", " m"},
    {4, 3, "the nearest gram", " g"},
    {0, 3, "the nearest millilitre", " mL"},
};
// The unit of the measurement by the item mod 5 (0 to 4).
constexpr const char* kMeasurementUnits[] = {" L", " cm", " m", " km", " kg"};
// clang-format on

} // namespace

namespace Year7and8Question {

void QuestionDec7() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.u = fw::ToInteger(TenTo(SamePlaces(K.i) - 1));
    // The divisor of both numbers, ten to the number of places: 2 places give u = 10 and s = 100.
    // AnswerDec7 divides by s again, so this must run before it.
    K.s = 10 * K.u;
    const double first = K.y / double(K.s);
    const double second = K.z / double(K.s);
    K.x = first + second;
    CoreContract::AskQuestion(kCalculate + fw::CStr(first) + QStringLiteral(" + ") + fw::CStr(second) + kEnd);
}

void QuestionDec8() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const int band = AdditionBand(K.i);
    const QVector<double> terms = AdditionTerms(band, K.y, K.z, K.u, K.v);
    double sum = 0;
    QStringList shown;
    for (double term : terms) {
        sum += term;
        shown << fw::CStr(term);
    }
    K.x = sum;
    // Only the four-term questions carry the marks note.
    const QString text = kCalculate + shown.join(QStringLiteral(" + ")) + kEnd;
    CoreContract::QuesF(band == 5 ? text + UF::ShowMarks(false) : text, QString(), true);
}

void QuestionDec9() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const int band = SubtractionBand(K.i);
    const double first = Minuend(band, K.y, K.z);
    const double second = Subtrahend(band, K.z);
    K.AP1 = band == 5 ? fw::CStr(K.y) : fw::CStr(first);
    K.AP2 = fw::CStr(second);
    // In these bands z cancels, so the answer comes straight from y and escapes the rounding error
    // of subtracting two doubles.
    if (band == 1)
        K.x = K.y / 10.0;
    else if (band == 2)
        K.x = K.y / 100.0;
    else
        K.x = first - second;
    CoreContract::AskQuestion(kCalculate + K.AP1 + QStringLiteral(" - ") + K.AP2 + kEnd);
}

void QuestionDec14() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const FactorPlaces places = ProductPlaces(K.i);
    // These replace whatever u and v held, and AnswerDec14 reads them back to rebuild the same
    // factors.
    K.u = places.first;
    K.v = places.second;
    // The whole numbers are multiplied first and the point is placed by one division: 123 and 4
    // with places 2 and 1 give 492 / 1000 = 0.492, for 1.23 times 0.4. The product is formed as an
    // int, so it has to fit one.
    K.x = UF::RoundF3(double(K.y * K.z) / TenTo(K.u + K.v), 7, UF::kMaskWhole, UF::kMaskDecimal);
    CoreContract::AskQuestion(kCalculate + fw::CStr(K.y / TenTo(K.u)) + QStringLiteral("#m") +
                              fw::CStr(K.z / TenTo(K.v)) + kEnd);
}

void QuestionDec15() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    if (PetrolProblem(K.i)) {
        K.AP7 = fw::CStr(K.z / 10.0);
        K.AP4 = K.AP7 + QStringLiteral(" L");
        K.AP5 = fw::CStr(K.y / 10.0) + K.SmC;
        CoreContract::AskQuestionMarksBelow(
            QStringLiteral("!iA motorist bought ") + K.AP7 + QStringLiteral(" litres of petrol at ") + K.AP5 +
            QStringLiteral(" per litre. How much was paid in ") + UF::WCur(K.SC) + QStringLiteral("?!i"));
    } else {
        // The name and both pronouns are looked up with the same u, which keeps them in agreement.
        K.AP1 = UF::NameString(K.u, QStringLiteral("Name"));
        K.AP2 = UserFunc7and8::FoodStr(K.v);
        K.AP3 = UF::NameString(K.u, QStringLiteral("hisher"));
        K.AP4 = fw::CStr(K.z / 100.0) + QStringLiteral(" kg");
        K.AP5 = K.SC + UF::FormatC(K.y / 100.0, QStringLiteral("#0.00"));
        // The pronouns carry a space on each side.
        CoreContract::AskQuestionMarksBelow(
            QStringLiteral("!i") + K.AP1 + QStringLiteral(" bought ") + K.AP4 + QStringLiteral(" of ") +
            K.AP2 + QStringLiteral(" at ") + K.AP5 + QStringLiteral(" per kilogram. How much did") +
            UF::NameString(K.u, QStringLiteral("heshe")) + QStringLiteral("pay for") + K.AP3 + K.AP2 +
            QStringLiteral("?!i"));
    }
    // One divisor serves both problems. Food has two factors in hundredths; petrol has two in
    // tenths, and a further 100 turns the small currency unit into the main one. For petrol, y =
    // 1355 and z = 204 give 276420 / 10000, shown as 27.64.
    K.x = UF::FormatC(double(K.y * K.z) / 10000.0, QStringLiteral("#,##0.00"));
}

void QuestionDec20() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // The question is built backwards from its quotient y, so the division comes out whole. With y
    // = 12, z = 4 and u = 1 it reads 4.8 divided by 0.4. z must not be zero.
    K.x = K.y;
    K.AP2 = fw::CStr(double(K.y * K.z) / TenTo(K.u));
    K.AP3 = fw::CStr(K.z / TenTo(K.u));
    K.AP1 = K.AP2 + QStringLiteral("#d") + K.AP3;
    CoreContract::AskQuestion(kCalculate + K.AP1 + kEnd);
}

void QuestionDec21() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const int m = fw::Mod(K.i, 5);
    // Cleared first because AnswerDec21 takes a true value to mean that a smaller unit was found
    // and AP3 names it.
    K.RandBoolean = false;
    K.AP1 = fw::CStr(K.z) + QStringLiteral(" decimal place") + UF::PluralStr(K.z);
    if (K.z == 0) {
        K.AP1 = QStringLiteral("the nearest integer");
    } else {
        // Both the unit and the places must match. Without a match, AP1 keeps its wording in
        // decimal places.
        for (const RoundingUnit& unit : kSmallerUnits)
            if (unit.itemMod5 == m && unit.places == K.z) {
                K.AP1 = QString::fromLatin1(unit.target);
                K.AP3 = QString::fromLatin1(unit.smaller);
                K.RandBoolean = true;
            }
    }
    K.AP2 = QString::fromLatin1(kMeasurementUnits[m]);
    const double measurement = K.y / TenTo(K.u);
    K.x = UF::RoundSuperFn(measurement, K.z);
    K.AP4 = fw::CStr(measurement);
    CoreContract::AskQuestion(QStringLiteral("!iRound ") + K.AP4 + K.AP2 + QStringLiteral(" to ") + K.AP1 +
                              kEnd);
    // The choices and the working write the units in italics.
    K.AP2 = QStringLiteral("!i") + K.AP2 + QStringLiteral("!i");
    K.AP3 = QStringLiteral("!i") + K.AP3 + QStringLiteral("!i");
}

void QuestionDec22() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // The cast keeps the quotient from being cut to a whole number: z = 2, y = 3 and u = 2 give
    // 0.67. y is the denominator and must not be zero.
    K.x = UF::RoundF3(UF::RoundTo(K.z / double(K.y), K.u), 7, UF::kMaskWhole, UF::kMaskDecimal);
    K.AP1 = fw::CStr(K.u) + QStringLiteral(" decimal place") + UF::PluralStr(K.u);
    CoreContract::AskQuestion(QStringLiteral("!iRound ") + UF::FracNum(K.z, K.y) + QStringLiteral(" to ") +
                              K.AP1 + kEnd);
}

} // namespace Year7and8Question
