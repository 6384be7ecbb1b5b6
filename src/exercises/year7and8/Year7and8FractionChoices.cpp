// Fractions and mixed numbers: the choice builders. Each wrong answer moves one part of
// the correct one: the numerator and denominator of a fraction, the numerator of a mixed
// number, or its whole part. Every wrong answer takes its own random draws, in the order
// written here. x is never changed.
#include "Year7and8Fractions.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "MultipleChoiceAnswers.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "fw_numbers.h"

#include <cstdlib>
#include <optional>

using CoreContract::XText;
using MultipleChoiceAnswers::kNoUpperBound;
using namespace Year7and8FractionParts;

namespace {

// The highest moved term of a wrong fraction.
constexpr int kHighestTerm = 9000000;

// A whole number one `step` away, in either direction, kept at 1 or above.
long long Near(long long value, int step) {
    return static_cast<long long>(UF::AIA(double(value), step, 1, kNoUpperBound));
}

// Both terms moved by `step` in one direction, written in lowest terms.
QString MovedFraction(int numerator, int denominator, int step) {
    return UF::AdjIncAns2(numerator, denominator, step, 1, QStringLiteral("/"), QString(), QString(),
                          kHighestTerm);
}

// The mixed number whole and numerator/denominator with its numerator moved by `step`.
QString MovedMixed(int whole, int numerator, int denominator, int step) {
    return UF::AdjMixedFracNum(whole, numerator, denominator, step, false);
}

void PutTexts(const QString& wrong1, const QString& wrong2, const QString& wrong3, const QString& wrong4) {
    MultipleChoiceAnswers::SetMultAnsStr(XText(), wrong1, wrong2, wrong3, wrong4, 1);
}

// A whole result: x and four numbers around `base`, then the fourth replaced by `fourth`
// when one is given; repeats become random whole numbers.
void PutWholeNumbers(long long base, std::optional<long long> fourth = std::nullopt) {
    auto& M = MultipleChoiceAnswers::P();
    MultipleChoiceAnswers::CAAIA(double(base), 1, 1, 1, 0, kNoUpperBound);
    if (fourth) M.ArAnsNum(MultipleChoiceAnswers::WrongSlot(4)) = double(*fourth);
    MultipleChoiceAnswers::CheckThenStr();
}

// The sum and the difference with a fractional part: three moves of the numerator, then
// the whole part moved with the fraction's terms moved by 1.
void PutSumOrDifference(long long whole) {
    const auto& K = AlgebraCompKestal::P();
    const int a = K.IntPart1, b = K.IntPart2;
    const QString wrong1 = MovedMixed(K.q, a, b, 1);
    const QString wrong2 = MovedMixed(K.q, a, b, 2);
    const QString wrong3 = MovedMixed(K.q, a, b, 4);
    const QString movedWhole = Digits(Near(whole, 1));
    const QString wrong4 = movedWhole + MovedFraction(a, b, 1);
    PutTexts(wrong1, wrong2, wrong3, wrong4);
}

} // namespace

namespace Year7and8MultipleChoiceAnswers {

void CreateAnswersArithmetic8() {
    const auto& K = AlgebraCompKestal::P();
    const int n = K.y / K.q, d = K.z / K.q;
    const QString wrong1 = UF::FracNum(double(K.y) * K.u, double(K.z) * K.u);
    const QString wrong2 = MovedFraction(n, d, 1);
    const QString wrong3 = MovedFraction(n, d, 2);
    const QString wrong4 = MovedFraction(n, d, 3);
    PutTexts(wrong1, wrong2, wrong3, wrong4);
}

void CreateAnswersArithmetic9() {
    const auto& K = AlgebraCompKestal::P();
    const int n = K.y / K.q, d = K.z / K.q;
    const QString wrong1 = Digits(Near(K.u, 1)) + UF::FracNum(n, d);
    const QString otherWhole = Digits(Near(K.u, 1));
    const QString wrong2 = otherWhole + MovedFraction(n, d, 1);
    const QString wrong3 = K.AP2 + MovedFraction(n, d, 1);
    const QString wrong4 = K.AP2 + MovedFraction(n, d, 2);
    PutTexts(wrong1, wrong2, wrong3, wrong4);
}

void CreateAnswersArithmetic10() {
    const auto& K = AlgebraCompKestal::P();
    const long long m = FirstNumerator();
    const QString wrong1 = UF::FracNum(double(Near(K.u, 1) * K.z + K.y), K.z);
    const long long numerator2 = Near(m, 1);
    const QString wrong2 = UF::FracNum(double(numerator2), double(Near(K.z, 1)));
    const QString wrong3 = UF::FracNum(double(Near(m, 1)), K.z);
    const long long numerator4 = Near(m, 2);
    const QString wrong4 = UF::FracNum(double(numerator4), double(Near(K.z, 1)));
    PutTexts(wrong1, wrong2, wrong3, wrong4);
}

void CreateAnswersArithmetic11() {
    const auto& K = AlgebraCompKestal::P();
    if (K.IntPart1 != 0) {
        PutSumOrDifference(SumWholePart());
        return;
    }
    // The whole parts added without the unit the fractions make, and their difference.
    PutWholeNumbers(K.u + K.t, std::abs(K.u - K.t));
}

void CreateAnswersArithmetic12() {
    const auto& K = AlgebraCompKestal::P();
    if (K.IntPart1 != 0) {
        PutSumOrDifference(DifferenceWholePart());
        return;
    }
    // The whole parts added instead of subtracted.
    PutWholeNumbers(K.u - K.t, std::abs(K.u + K.t));
}

void CreateAnswersArithmetic13() {
    const auto& K = AlgebraCompKestal::P();
    const long long wholeParts = static_cast<long long>(K.u) * K.t;
    if (K.IntPart1 != 0) {
        const int a = K.IntPart1, b = K.IntPart2;
        const QString wrong1 = MovedMixed(K.q, a, b, 1);
        const QString wrong2 = MovedMixed(K.q, a, b, 2);
        const QString wrong3 = MovedMixed(K.q, a, b, 4);
        // Only the whole parts multiplied, with the numerator moved by 3.
        const long long partsOnly =
            wholeParts + FloorDiv(static_cast<long long>(K.y) * K.v, DenominatorProduct());
        const QString wrong4 = MovedMixed(int(partsOnly), a, b, 3);
        PutTexts(wrong1, wrong2, wrong3, wrong4);
        return;
    }
    const long long cross =
        static_cast<long long>(K.z) * K.u * K.v + static_cast<long long>(K.y) * (K.v + K.w * K.t);
    PutWholeNumbers(wholeParts + FloorDiv(cross, DenominatorProduct()));
}

void CreateAnswersArithmetic17() {
    auto& K = AlgebraCompKestal::P();
    const long long A = FirstNumerator(), B = SecondNumerator();
    K.AP8 = K.q != 0 ? fw::CStr(K.q) : QString();
    if (K.IntPart1 != 0) {
        const int a = K.IntPart1, b = K.IntPart2;
        const QString wrong1 = K.AP8 + MovedFraction(a, b, 1);
        const QString wrong2 = MovedMixed(K.q, a, b, 2);
        const QString wrong3 = MovedMixed(K.q, a, b, 1);
        // The whole part of the product instead of the quotient.
        const QString productWhole = Digits(FloorDiv(B * A, DenominatorProduct()));
        const QString wrong4 = productWhole + MovedFraction(a, b, 1);
        PutTexts(wrong1, wrong2, wrong3, wrong4);
        return;
    }
    PutWholeNumbers(FloorDiv(A * K.w, static_cast<long long>(K.z) * B));
}

} // namespace Year7and8MultipleChoiceAnswers
