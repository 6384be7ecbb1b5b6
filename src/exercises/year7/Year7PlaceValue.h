#pragma once
// Year 7 generators of decimal place value: the value of one digit as a fraction, a sum
// of decimal fractions written as a decimal, a decimal in expanded fractional form and a
// decimal in words. Each question passes through its question generator, its choice
// builder and its answer generator, in that order; the topic's table
// (decimals_table.cpp) says which codes each one serves.

namespace Year7Question {
void QuestionDec1(); // "QDEC1": the value of a digit
void QuestionDec2(); // "QDEC2": a sum of decimal fractions as a decimal
void QuestionDec3(); // "QDEC3": a decimal in expanded fractional form
void QuestionDec4(); // "QDEC4": a decimal in words
} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {
void CreateAnswersDec1(); // "CADEC1"
void CreateAnswersDec2(); // "CADEC2"
void CreateAnswersDec3(); // "CADEC3"
void CreateAnswersDec4(); // "CADEC4"
} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {
void AnswerDec1();
void AnswerDec2();
void AnswerDec3();
void AnswerDec4();
} // namespace Year7Answer
