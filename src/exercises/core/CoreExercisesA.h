#pragma once
// Core generators of whole-number and one-step equation questions: all factors, squares,
// the prime among five numbers, products of primes, common and highest common factors,
// and equations in which a number is added, subtracted, multiplied or divided.
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order (CoreContract.h).
#include "fw_variant.h"

namespace CoreQuestion {

// All factors of y ("QARI1", "QFAC40", "QTDL51").
void QuestionArithmetic1();
// The square of y ("QROO8", "QPTH15", "QROO15"; negative y for "QROO9", "QPTH16").
void QuestionArithmetic2();
// Which of five numbers is prime ("QARI5", "QFAC43", "QWHO24").
void QuestionArithmetic5();
// y as a product of primes ("QARI6", "QFAC44", "QWHO25").
void QuestionArithmetic6();
// The common factors of y and z ("QFAC41", "QWHO22", "QTDL53").
void QuestionFactors41();

// letter + y = z ("QFDE1", "QFDE2", "QFDE28").
void QuestionLinEq1();
// letter - y = z ("QFDE3", "QFDE17", "QFDE29").
void QuestionLinEq2();
// The question text of the addition and subtraction equations; v is the signed number
// that follows the letter.
void LinEqF1(const fw::Variant& v);
// AP1, AP2 and AP3: the signed term, the opposite term and the balance hint of v.
void LinEqF2(const fw::Variant& v);
// y times the letter = y z ("QFDE4", "QFDE18", "QFDE30").
void QuestionLinEq4();
// letter / y = z ("QFDE5", "QFDE21", "QFDE31").
void QuestionEquationsInvolvingDivision1();

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

// "CAA1": the list of all factors and four wrong lists.
void CreateAnswersArithmetic1();
// "CAA2": five squares of numbers near y.
void CreateAnswersArithmetic2();
// "CAA3": five squares of negative numbers near the negative y.
void CreateAnswersArithmetic3();
// "CAA5": the prime and the four composite numbers; leaves the sorted list in AP1.
void CreateAnswersArithmetic5();
// "CAA6": the prime factorisation and four wrong products.
void CreateAnswersArithmetic6();
// "CAF41": the common factors and four lists with one factor row changed.
void CreateAnswersFactors41();
// "CAF42", "CAF1": the highest common factor and four wrong factors.
void CreateAnswersFactors1();
// "CAEIA1", "CAEIS1": the solution of letter + y = z and letter - y = z.
void CreateAnswersLinEq1();
void CreateAnswersLinEq2();
// "CAEIM1" (also "CAEITOMO1", "CAEITOMO2", "CAEIWTVAT1"): the solution of y x = y z.
void CreateAnswersLinEq4();
// "CAEID1": the solution of x / y = z (money for "QFDE21").
void CreateAnswersEquationsInvolvingDivision1();

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerArithmetic1();
void AnswerArithmetic2();
void AnswerArithmetic5();
void AnswerArithmetic6();
void AnswerFactors41();
// Also "QFDE34", whose question no generator of this edition writes.
void AnswerLinEq1();
void AnswerLinEq4();
void AnswerEquationsInvolvingDivision1();

} // namespace CoreAnswer
