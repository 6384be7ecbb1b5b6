#pragma once
// Year 7-8 fractions and mixed numbers: simplest form, improper fractions and mixed
// numbers, and the four operations on two mixed numbers (or the same two values written
// as improper fractions). Each code's three procedures run in the cycle's order and talk
// through AlgebraCompKestal::P():
//  - the question generator leaves the correct answer in x (a text, or an Integer when an
//    operation comes out whole), the whole part or common factor in q and, for the
//    operations, IntVar1 / IntPart2 (the exact result) and IntPart1 (the numerator of its
//    fractional part over IntPart2, 0 exactly when the result is whole), with AP3 / AP4 the
//    fractional part in lowest terms;
//  - the choice builder makes four wrong answers of the same form and never changes x;
//  - the worked solution marks the choice and writes the working.
#include <QString>

namespace Year7and8Question {
// "QARI8": reduce (y·u)/(z·u) to its simplest form.
void QuestionArithmetic8();
// "QARI9": the improper fraction (u·z + y)/z as a mixed number.
void QuestionArithmetic9();
// "QARI10": the mixed number u y/z as an improper fraction.
void QuestionArithmetic10();
// "QARI11" (mixed numbers) and "QARI20" (improper fractions): u y/z + t v/w.
void QuestionArithmetic11();
// "QARI12" and "QARI21": u y/z - t v/w.
void QuestionArithmetic12();
// "QARI13" and "QARI22": u y/z × t v/w.
void QuestionArithmetic13();
// "QARI17" and "QARI23": u y/z ÷ t v/w.
void QuestionArithmetic17();
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
void CreateAnswersArithmetic8();
void CreateAnswersArithmetic9();
void CreateAnswersArithmetic10();
void CreateAnswersArithmetic11();
void CreateAnswersArithmetic12();
void CreateAnswersArithmetic13();
void CreateAnswersArithmetic17();
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
void AnswerArithmetic8();
void AnswerArithmetic9();
void AnswerArithmetic10();
void AnswerArithmetic11();
void AnswerArithmetic12();
void AnswerArithmetic13();
void AnswerArithmetic17();
} // namespace Year7and8Answer

// The shared arithmetic and text of the two operands u y/z and t v/w, read from the drawn
// values.
namespace Year7and8FractionParts {
// The numerators of the two operands as improper fractions: A = u·z + y, B = t·w + v.
long long FirstNumerator();
long long SecondNumerator();
// z·w, the product of the two denominators.
long long DenominatorProduct();
// The whole part of the sum and of the difference: u + t and u - t with the unit that the
// fraction parts carry (y/z + v/w ≥ 1) or borrow (y/z - v/w < 0).
long long SumWholePart();
long long DifferenceWholePart();
// The greatest whole number at or below a / b (b > 0), also for a negative a.
long long FloorDiv(long long a, long long b);
// Plain digits, and the fraction markup of two whole numbers (never reduced).
QString Digits(long long n);
QString Fraction(long long numerator, long long denominator);
} // namespace Year7and8FractionParts
