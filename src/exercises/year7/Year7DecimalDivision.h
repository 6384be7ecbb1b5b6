#pragma once
// Year 7 generators of the division of decimals: by a whole number (worked as a short
// division), by a power of ten, by a multiple of a power of ten, and a quantity changed
// into its larger unit. Their rows are in decimals_table.cpp.
//
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order; they talk only through AlgebraCompKestal::P() (the drawn
// values y, z, u, v, the item number i, the answer x and the pieces AP1 to AP8).

namespace Year7Question {
void QuestionDec16(); // a decimal divided by a whole number
void QuestionDec17(); // a decimal divided by a power of ten
void QuestionDec18(); // a quantity changed into the larger unit
void QuestionDec19(); // a decimal divided by a multiple of a power of ten
} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {
void CreateAnswersDec17(); // "CADEC17"
void CreateAnswersDec18(); // "CADEC18"
void CreateAnswersDec19(); // "CADEC19"
} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {
void AnswerDec16();
void AnswerDec17();
void AnswerDec18();
void AnswerDec19();
} // namespace Year7Answer
