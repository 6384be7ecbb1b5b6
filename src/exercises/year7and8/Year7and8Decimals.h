#pragma once
// Year 7-8 generators of decimals. The topic's table (Year7and8Generators::Decimals(), in
// decimals_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
//
// Each "QDEC" code shares its three procedures with a "QARI" code of the same exercise
// (QDEC7 with QARI24 up to QDEC22 with QARI31); the pair gives the same texts and values.
#include "GeneratorTable.h"

namespace Year7and8Question {
// "QDEC7": the sum of two decimals with the same number of places (1 to 4 by item).
// Leaves u (1, 10, 100 or 1000) and s = 10u, the divisor of both drawn numbers.
void QuestionDec7();
// "QDEC8": the sum of two, three or four decimals with different numbers of places.
void QuestionDec8();
// "QDEC9": the difference of two decimals; AP1 the first number, AP2 the second.
void QuestionDec9();
// "QDEC14": a decimal times a decimal; u and v become the places of the two factors and
// x the text of the product.
void QuestionDec14();
// "QDEC15": a money problem, petrol by the litre or a food by the kilogram; x the cost in
// the main currency unit with two decimals.
void QuestionDec15();
// "QDEC20": a decimal divided by a decimal with the same places; AP1 the division, AP2
// the dividend, AP3 the divisor; x the whole-number quotient y.
void QuestionDec20();
// "QDEC21": a measurement rounded to 0 to 3 places or to a smaller unit; RandBoolean
// says which. Leaves AP1 (what to round to), AP2 (the unit, in italics), AP3 (the
// smaller unit, in italics) and AP4 (the measurement).
void QuestionDec21();
// "QDEC22": a fraction whose decimal recurs, rounded to u places; AP1 the places.
void QuestionDec22();
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
// "CADEC14": four products 1 to 4 steps away, the step by item.
void CreateAnswersDec14();
// "CADEC15": four amounts 0.20 to 0.80 away, each with two decimals and the currency
// symbol in front.
void CreateAnswersDec15();
// "CADEC20": four quotients 1 to 4 (or 10 to 40) away.
void CreateAnswersDec20();
// "CADEC21": one and two units of the last place away, the measurement rounded to one
// place more or fewer, and that one unit away; every choice ends with the unit.
void CreateAnswersDec21();
// "CADEC22": as "CADEC21" for the fraction's decimal, without a unit; x stays as it is.
void CreateAnswersDec22();
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
// Column addition of the question's decimals.
void AnswerDec7();
void AnswerDec8();
// Column subtraction by equal addition.
void AnswerDec9();
// Long multiplication of decimals; the column working closes the answer itself.
void AnswerDec14();
// The same for the money problem, with its conclusion.
void AnswerDec15();
// The division as a fraction, both points moved until the divisor is whole.
void AnswerDec20();
// The measurement and its rounded value, after the unit lines when rounding to a
// smaller unit.
void AnswerDec21();
// The fraction, its recurring decimal cut short, and the rounded value.
void AnswerDec22();
} // namespace Year7and8Answer

namespace Year7and8Generators {
Generators::Table Decimals();
} // namespace Year7and8Generators
