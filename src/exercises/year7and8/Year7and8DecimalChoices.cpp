// Choices of the decimal questions: numbers a few steps from the correct one, and for the
// rounding questions the value rounded to one place more or fewer.
#include "Year7and8DecimalBands.h"
#include "Year7and8Decimals.h"

#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "UF_numbers.h"
#include "fw_numbers.h"

using MultipleChoiceAnswers::kNoUpperBound;
using namespace Year7and8DecimalBands;

namespace {

// The step between the wrong products of "CADEC14": the size of the last place the
// product's tier of decimal places makes likely.
double ProductStep(int i) {
    const int m = fw::Mod(i, 5);
    const bool cycling = i > 25;
    if (i <= 12 || (cycling && m == 1)) return 0.1;
    if (i <= 18 || (cycling && (m == 2 || m == 3))) return 1.0;
    if (i <= 21 || (cycling && m == 4)) return 0.001;
    return 0.01;
}

// The quotients of "CADEC20" are multiples of 10 at items 13 to 15 and at the multiples
// of 3 above 15.
double QuotientStep(int i) {
    if (i <= 12) return 1.0;
    if (i <= 15 || fw::Mod(i, 3) == 0) return 10.0;
    return 1.0;
}

struct RoundingChoices {
    QString wrong[4];
};

// The four wrong texts of a rounding question: the correct value one and two units of
// its last place away, the value rounded to `otherPlaces`, and that one unit of its last
// place away, `highest` bounding the last. The wrong places are kept in v.
RoundingChoices RoundedWrongly(double correct, double value, int places, int otherPlaces, int highest) {
    auto& K = AlgebraCompKestal::P();
    K.v = otherPlaces;
    const double unit = 1.0 / TenTo(places);
    RoundingChoices c;
    c.wrong[0] = fw::CStr(UF::AIA(correct, unit, 1, kNoUpperBound));
    c.wrong[1] = fw::CStr(UF::AIA(correct, 2 * unit, 1, kNoUpperBound));
    const double other = UF::RoundTo(value, otherPlaces);
    c.wrong[2] = fw::CStr(other);
    c.wrong[3] = fw::CStr(UF::AIA(other, 1.0 / TenTo(otherPlaces), 1, highest));
    return c;
}

} // namespace

namespace Year7and8MultipleChoiceAnswers {

void CreateAnswersDec14() {
    const auto& K = AlgebraCompKestal::P();
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), ProductStep(K.i), 1, 1, 0, kNoUpperBound);
    MultipleChoiceAnswers::AFA3(12);
}

void CreateAnswersDec15() {
    const auto& K = AlgebraCompKestal::P();
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), 0.2, 1, 1, 0, kNoUpperBound);
    MultipleChoiceAnswers::AFA(QStringLiteral("#,##0.00"));
    MultipleChoiceAnswers::CAAS(QString(), 12, K.SC);
}

void CreateAnswersDec20() {
    const auto& K = AlgebraCompKestal::P();
    MultipleChoiceAnswers::CAAIA(K.x.DoubleValue(), QuotientStep(K.i), 1, 1, 0, kNoUpperBound);
    MultipleChoiceAnswers::AFA3(12);
}

void CreateAnswersDec21() {
    const auto& K = AlgebraCompKestal::P();
    // One place more or fewer than asked, within the places this item uses.
    const int otherPlaces = fw::ToInteger(UF::AIA(K.z, 1, 0, K.w));
    const RoundingChoices c =
        RoundedWrongly(K.x.DoubleValue(), K.y / TenTo(K.u), K.z, otherPlaces, kNoUpperBound);
    MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), c.wrong[0], c.wrong[1], c.wrong[2], c.wrong[3],
                                         1);
    MultipleChoiceAnswers::CAAS(K.AP2, 12, QString());
}

void CreateAnswersDec22() {
    const auto& K = AlgebraCompKestal::P();
    const int otherPlaces = fw::ToInteger(UF::AIA(K.u, 1, 1, kNoUpperBound));
    const RoundingChoices c = RoundedWrongly(K.x.DoubleValue(), K.z / double(K.y), K.u, otherPlaces, 4);
    MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), c.wrong[0], c.wrong[1], c.wrong[2], c.wrong[3],
                                         1);
}

} // namespace Year7and8MultipleChoiceAnswers
