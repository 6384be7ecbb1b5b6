#pragma once
// Year 7 generators of whole numbers. The topic's table (Year7Generators::Whole(), in
// whole_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7Question {
// "QWHO1": a number of two to seven digits in words.
void QuestionWhole1();
// "QWHO2": the value of one digit of a five-, six- or seven-digit number.
void QuestionWhole2();
// "QWHO3": the sum of two one-digit numbers.
void QuestionWhole3();
// "QWHO5": a one-digit number taken from a sum of two.
void QuestionWhole5();
// "QWHO11": a product of three numbers by the associative law.
void QuestionWhole11();
} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {
// "CAWHO1": the words of the number and of four numbers near it.
void CreateAnswersWhole1();
// "CAWHO2": the digit times five different powers of ten; x becomes the correct text.
void CreateAnswersWhole2();
} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {
void AnswerWhole1();
void AnswerWhole2();
void AnswerWhole3();
void AnswerWhole5();
void AnswerWhole11();
} // namespace Year7Answer

namespace Year7Generators {
Generators::Table Whole();
} // namespace Year7Generators
