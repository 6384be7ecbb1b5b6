#pragma once
// Year 7 generators of decimals. The topic's table (Year7Generators::Decimals(), in
// decimals_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7Generators {
Generators::Table Decimals();
} // namespace Year7Generators

// Decimals on a number line ("QDEC5") and the largest or smallest of five close decimals
// ("QDEC6").
namespace Year7Question {
// The decimal an arrow points at on a line of ten steps between two decimals.
void QuestionDec5();
// The largest or the smallest of five decimals that lie close together.
void QuestionDec6();
} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {
// "CADEC5": the decimals at four other marks of the same line.
void CreateAnswersDec5();
// "CADEC6": the other four numbers of the question.
void CreateAnswersDec6();
} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {
void AnswerDec5();
void AnswerDec6();
} // namespace Year7Answer

// Multiplication of decimals: by a whole number ("QDEC10"), by a power of ten ("QDEC11"),
// in a change to a smaller unit ("QDEC12"), by a multiple of a power of ten ("QDEC13").
namespace Year7Question {
void QuestionDec10();
void QuestionDec11();
void QuestionDec12();
void QuestionDec13();
} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {
// "CADEC11", "CADEC13": the product with the decimal point 1 to 4 places off.
void CreateAnswersDec11();
// "CADEC12": the amount multiplied or divided by 10 to 10000, each with the unit.
void CreateAnswersDec12();
void CreateAnswersDec13();
} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {
void AnswerDec10();
void AnswerDec11();
void AnswerDec12();
void AnswerDec13();
} // namespace Year7Answer
