#pragma once
// Year 7-8 generators of the distributive law: pronumerals, coefficients, a term times a
// number, like terms in one and two pronumerals, products of pronumerals and terms, a term
// divided by a number, and the review codes that mix them. The topic's table
// (Year7and8Generators::Distributive(), in distributive_table.cpp) names each generator
// with the codes it serves; rows whose procedure is still to be written hold nullptr, and
// their codes are refused until it is.
//
// A question passes through its question generator, its choice builder and its answer
// generator, in that order; they talk only through AlgebraCompKestal::P(). Where a kind
// has several layouts, all three apply the same item-number test (DistributiveItems).
#include "GeneratorTable.h"

namespace Year7and8Question {
void QuestionTheDistributiveLaw24(); // a pronumeral for a measurement
void QuestionTheDistributiveLaw25(); // a number times a pronumeral ("QTDL25", "QTDL26", "QTDL46")
void QuestionTheDistributiveLaw27(); // the coefficient of x
void QuestionTheDistributiveLaw28(); // a number times a term
void QuestionTheDistributiveLaw30(); // two like terms added
void QuestionTheDistributiveLaw31(); // two like terms subtracted
void QuestionTheDistributiveLaw32(); // three like terms
void QuestionTheDistributiveLaw33(); // like terms and one constant
void QuestionTheDistributiveLaw34(); // like terms and two constants
void QuestionTheDistributiveLaw35(); // like terms in two pronumerals
void QuestionTheDistributiveLaw36(); // a product of two pronumerals
void QuestionTheDistributiveLaw37(); // a product of numbers and pronumerals
void QuestionTheDistributiveLaw38(); // two-letter like terms added
void QuestionTheDistributiveLaw39(); // two-letter like terms subtracted
void QuestionTheDistributiveLaw40(); // three two-letter like terms
void QuestionTheDistributiveLaw41(); // two two-letter pronumerals
void QuestionTheDistributiveLaw42(); // a term divided by a number
void QuestionTheDistributiveLaw43(); // a term over a number
// The review codes: each asks the question of one earlier exercise, chosen by item.
void QuestionTheDistributiveLaw47();
void QuestionTheDistributiveLaw48();
void QuestionTheDistributiveLaw49();
void QuestionTheDistributiveLaw50();
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
// Every builder leaves x as the generator wrote it: the correct choice's text.
void CreateAnswersTheDistributiveLaw24();
void CreateAnswersTheDistributiveLaw25();
void CreateAnswersTheDistributiveLaw26();
void CreateAnswersTheDistributiveLaw28();
void CreateAnswersTheDistributiveLaw30();
void CreateAnswersTheDistributiveLaw31();
void CreateAnswersTheDistributiveLaw33();
void CreateAnswersTheDistributiveLaw34();
void CreateAnswersTheDistributiveLaw35();
void CreateAnswersTheDistributiveLaw36();
void CreateAnswersTheDistributiveLaw37();
void CreateAnswersTheDistributiveLaw38();
void CreateAnswersTheDistributiveLaw39();
void CreateAnswersTheDistributiveLaw40();
void CreateAnswersTheDistributiveLaw41();
void CreateAnswersTheDistributiveLaw43();
// The review builders: the builder of the exercise whose question the item asks.
void CreateAnswersTheDistributiveLaw46();
void CreateAnswersTheDistributiveLaw47();
void CreateAnswersTheDistributiveLaw48();
void CreateAnswersTheDistributiveLaw49();
void CreateAnswersTheDistributiveLaw50();
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
void AnswerTheDistributiveLaw24();
void AnswerTheDistributiveLaw25();
void AnswerTheDistributiveLaw27();
void AnswerTheDistributiveLaw35();
void AnswerTheDistributiveLaw36();
void AnswerTheDistributiveLaw37();
void AnswerTheDistributiveLaw38();
void AnswerTheDistributiveLaw40();
void AnswerTheDistributiveLaw41();
void AnswerTheDistributiveLaw42();
void AnswerTheDistributiveLaw43();
// The review answers: the answer of the exercise whose question the item asks.
void AnswerTheDistributiveLaw48();
void AnswerTheDistributiveLaw50();
} // namespace Year7and8Answer

// The item-number tests that the generator, the builder and the answer of a kind share.
namespace DistributiveItems {
// "QTDL46": the number written first (else the letter first).
bool NumberFirst(int i);
// "QTDL47": the question of "QTDL30" (else of "QTDL31").
bool ReviewAddition(int i);
// "QTDL43": a whole coefficient (else a fraction).
bool WholeQuotient(int i);
// "QTDL49" and "QTDL50": the first exercise of the pair (items 1 to 5, 11 to 15, ...).
bool FirstOfPair(int i);
// "QTDL48": which exercise item i asks.
enum class Mixed { Three32, Constant33, Constants34, TwoLetters35 };
Mixed MixedKind(int i);
} // namespace DistributiveItems

namespace Year7and8Generators {
Generators::Table Distributive();
} // namespace Year7and8Generators
