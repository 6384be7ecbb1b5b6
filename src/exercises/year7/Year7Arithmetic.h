#pragma once
// Year 7 generators of arithmetic. The topic's table (Year7Generators::Arithmetic(), in
// arithmetic_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7Question {
// "QARI14": the reciprocal of a whole number.
void QuestionArithmetic14();
// "QARI15": the reciprocal of a proper fraction, as a mixed or whole number; leaves its
// whole part in q and its fraction part in IntPart1 / IntPart2 for the builder.
void QuestionArithmetic15();
// "QARI16": the reciprocal of a mixed number, as a fraction IntPart1 / IntPart2.
void QuestionArithmetic16();
} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {
// "CAA14": reciprocals of five whole numbers from 1 to 12; x becomes the fraction text.
void CreateAnswersArithmetic14();
// "CAA15": the mixed number with its numerator moved 1 to 4, or whole numbers near it.
void CreateAnswersArithmetic15();
// "CAA16": the fraction with its terms moved.
void CreateAnswersArithmetic16();
} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {
void AnswerArithmetic14();
void AnswerArithmetic15();
void AnswerArithmetic16();
} // namespace Year7Answer

namespace Year7Generators {
Generators::Table Arithmetic();
} // namespace Year7Generators
