// Fractions and mixed numbers: the question generators. Every number is written as plain
// digits; a mixed number is its whole part's digits directly followed by its fraction.
#include "Year7and8Fractions.h"

#include "CoreContract.h"

#include "AlgebraCompKestal.h"
#include "FormatModule.h"
#include "UF_fractions.h"
#include "UF_numbers.h"
#include "fw_numbers.h"

using CoreContract::CodeIs;

namespace Year7and8FractionParts {

long long FirstNumerator() {
    const auto& K = AlgebraCompKestal::P();
    return static_cast<long long>(K.u) * K.z + K.y;
}

long long SecondNumerator() {
    const auto& K = AlgebraCompKestal::P();
    return static_cast<long long>(K.t) * K.w + K.v;
}

long long DenominatorProduct() {
    const auto& K = AlgebraCompKestal::P();
    return static_cast<long long>(K.z) * K.w;
}

long long SumWholePart() {
    const auto& K = AlgebraCompKestal::P();
    const long long over = static_cast<long long>(K.y) * K.w + static_cast<long long>(K.v) * K.z;
    return K.u + K.t + FloorDiv(over, DenominatorProduct());
}

long long DifferenceWholePart() {
    const auto& K = AlgebraCompKestal::P();
    const long long over = static_cast<long long>(K.y) * K.w - static_cast<long long>(K.v) * K.z;
    return K.u - K.t + FloorDiv(over, DenominatorProduct());
}

long long FloorDiv(long long a, long long b) {
    long long quotient = a / b;
    if (a % b != 0 && (a < 0) != (b < 0)) --quotient;
    return quotient;
}

QString Digits(long long n) {
    return fw::CStr(qint64(n));
}

QString Fraction(long long numerator, long long denominator) {
    return UF::Frac(Digits(numerator), Digits(denominator));
}

} // namespace Year7and8FractionParts

namespace {

using namespace Year7and8FractionParts;

// The operation between the two operands: mixed numbers for the first code of a pair,
// the same values as improper fractions for the second. Another code leaves AP1 as it was.
void WriteOperands(const char* mixedCode, const char* fractionCode, const QString& sign) {
    auto& K = AlgebraCompKestal::P();
    if (CodeIs(mixedCode))
        K.AP1 = UF::MFF(K.u, K.y, K.z) + sign + UF::MFF(K.t, K.v, K.w);
    else if (CodeIs(fractionCode))
        K.AP1 = Fraction(FirstNumerator(), K.z) + sign + Fraction(SecondNumerator(), K.w);
}

// IntPart1: the numerator of the fractional part of IntVar1 / IntPart2, never negative.
void SetFractionalPart() {
    auto& K = AlgebraCompKestal::P();
    K.IntPart1 = int(K.IntVar1 - FloorDiv(K.IntVar1, K.IntPart2) * K.IntPart2);
}

// x from the exact result with whole part q: the mixed number in lowest terms (AP3 and AP4
// its reduced fraction), or `whole` as an Integer when the result is whole.
void SetResult(bool isWhole, int whole) {
    auto& K = AlgebraCompKestal::P();
    if (isWhole)
        K.x = whole;
    else
        K.x = UF::AdjMixedFracNum(K.q, K.IntPart1, K.IntPart2, 0, false);
}

void Ask(const QString& ending) {
    const auto& K = AlgebraCompKestal::P();
    CoreContract::AskQuestion(QStringLiteral("!iSimplify ") + K.AP1 + ending);
}

} // namespace

namespace Year7and8Question {

void QuestionArithmetic8() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.q = UF::SimplifyYZ(K.y, K.z);
    K.x = Fraction(K.y / K.q, K.z / K.q);
    K.AP1 = Fraction(static_cast<long long>(K.y) * K.u, static_cast<long long>(K.z) * K.u);
    CoreContract::AskQuestion(QStringLiteral("!iReduce the fraction ") + K.AP1 +
                              QStringLiteral(" to its simplest form.!i"));
}

void QuestionArithmetic9() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.q = UF::SimplifyYZ(K.y, K.z);
    K.AP1 = Fraction(FirstNumerator(), K.z);
    K.AP2 = fw::CStr(K.u);
    K.x = K.AP2 + Fraction(K.y / K.q, K.z / K.q);
    CoreContract::AskQuestion(QStringLiteral("!iExpress the fraction ") + K.AP1 +
                              QStringLiteral(" as a mixed number.!i"));
}

void QuestionArithmetic10() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    K.x = Fraction(FirstNumerator(), K.z);
    K.AP1 = fw::CStr(K.u);
    K.AP2 = K.AP1 + Fraction(K.y, K.z);
    CoreContract::AskQuestion(QStringLiteral("!iExpress the mixed number ") + K.AP2 +
                              QStringLiteral(" as an improper fraction.!i"));
}

void QuestionArithmetic11() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const long long A = FirstNumerator(), B = SecondNumerator();
    const int L = UF::LCD(K.z, K.w);
    K.IntPart2 = L;
    K.IntVar1 = int(L * A / K.z + L * B / K.w);
    // q is stored after UF.LCD, which counts with it.
    K.q = int(SumWholePart());
    SetFractionalPart();
    // Whole only when the fraction parts make exactly 1.
    const long long over = static_cast<long long>(K.y) * K.w + static_cast<long long>(K.v) * K.z;
    SetResult(over % DenominatorProduct() == 0, K.u + K.t + 1);
    WriteOperands("QARI11", "QARI20", QStringLiteral(" + "));
    Ask(QStringLiteral("!i."));
}

void QuestionArithmetic12() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const long long A = FirstNumerator(), B = SecondNumerator();
    const int L = UF::LCD(K.z, K.w);
    K.IntPart2 = L;
    K.IntVar1 = int(L * A / K.z - L * B / K.w);
    K.q = int(DifferenceWholePart());
    SetFractionalPart();
    // Whole only when the two fraction parts are equal.
    SetResult(K.y * K.w == K.v * K.z, K.u - K.t);
    WriteOperands("QARI12", "QARI21", QStringLiteral(" - "));
    Ask(QStringLiteral(".!i"));
}

void QuestionArithmetic13() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const long long A = FirstNumerator(), B = SecondNumerator();
    // Cancelled crosswise before multiplying out, so the product is in lowest terms.
    const long long h1 = UF::SimplifyYZ(int(A), K.w);
    const long long h2 = UF::SimplifyYZ(int(B), K.z);
    K.IntPart2 = int(static_cast<long long>(K.z) * K.w / h1 / h2);
    K.IntVar1 = int(A * B / h1 / h2);
    K.q =
        int(static_cast<long long>(K.u) * K.t + FloorDiv(static_cast<long long>(K.z) * K.u * K.v +
                                                             static_cast<long long>(K.y) * (K.v + K.w * K.t),
                                                         DenominatorProduct()));
    SetFractionalPart();
    SetResult(K.IntPart1 == 0, K.q);
    WriteOperands("QARI13", "QARI22", QStringLiteral("#m"));
    Ask(QStringLiteral(".!i"));
}

void QuestionArithmetic17() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    const long long A = FirstNumerator(), B = SecondNumerator();
    // A/z ÷ B/w = A·w / (z·B), the numerators and the denominators cancelled first.
    const long long h3 = UF::SimplifyYZ(int(A), int(B));
    const long long h4 = UF::SimplifyYZ(K.w, K.z);
    K.IntPart2 = int(B * K.z / h4 / h3);
    K.IntVar1 = int(A * K.w / h3 / h4);
    K.q = int(FloorDiv(A * K.w, static_cast<long long>(K.z) * B));
    SetFractionalPart();
    SetResult(K.IntPart1 == 0, K.q);
    WriteOperands("QARI17", "QARI23", QStringLiteral("#d"));
    Ask(QStringLiteral(".!i"));
}

} // namespace Year7and8Question
