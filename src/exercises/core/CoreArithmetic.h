#pragma once
// Core generators of whole-number questions: all factors, squares, the prime among five
// numbers and products of primes.
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order (CoreContract.h). The topic's table
// (CoreGenerators::Arithmetic(), in arithmetic_table.cpp) is the one place that says which codes each one
// serves.
#include "GeneratorTable.h"

namespace CoreQuestion {

// All factors of y ("QARI1", "QFAC40", "QTDL51").
void QuestionArithmetic1();
// The square of y ("QROO8", "QPTH15", "QROO15"; negative y for "QROO9", "QPTH16").
void QuestionArithmetic2();
// Which of five numbers is prime ("QARI5", "QFAC43", "QWHO24").
void QuestionArithmetic5();
// y as a product of primes ("QARI6", "QFAC44", "QWHO25").
void QuestionArithmetic6();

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

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerArithmetic1();
void AnswerArithmetic2();
void AnswerArithmetic5();
void AnswerArithmetic6();

} // namespace CoreAnswer

namespace CoreGenerators {
Generators::Table Arithmetic();
} // namespace CoreGenerators
