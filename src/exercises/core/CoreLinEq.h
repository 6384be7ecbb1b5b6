#pragma once
// Core generators of one-step equations: a number added to, subtracted from, multiplying
// or dividing the letter.
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order (CoreContract.h). The topic's table
// (CoreGenerators::LinEq(), in lineq_table.cpp) is the one place that says which codes each one serves.
#include "GeneratorTable.h"
#include "fw_variant.h"

namespace CoreQuestion {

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

// "CAEIA1", "CAEIS1": the solution of letter + y = z and letter - y = z.
void CreateAnswersLinEq1();
void CreateAnswersLinEq2();
// "CAEIM1" (also "CAEITOMO1", "CAEITOMO2", "CAEIWTVAT1"): the solution of y x = y z.
void CreateAnswersLinEq4();
// "CAEID1": the solution of x / y = z (money for "QFDE21").
void CreateAnswersEquationsInvolvingDivision1();

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

// Also "QFDE34", whose question no generator of this edition writes.
void AnswerLinEq1();
void AnswerLinEq4();
void AnswerEquationsInvolvingDivision1();

} // namespace CoreAnswer

namespace CoreGenerators {
Generators::Table LinEq();
} // namespace CoreGenerators
