#pragma once
// Year 7-8 generators of linear equations. The topic's table (Year7and8Generators::LinEq(), in
// lineq_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7and8Generators {
Generators::Table LinEq();
} // namespace Year7and8Generators

// Which equation represents a sentence (Year7and8LinEqWords.cpp): a number added to or
// subtracted from a pronumeral ("QFDE24", "QFDE26"), a pronumeral multiplied or divided
// by a number ("QFDE25", "QFDE27"). Word problems solved by one-step equations and the
// choices of the addition and subtraction equations (Year7and8LinEqProblems.cpp).
namespace Year7and8Question {
void QuestionLinEq24();
void QuestionLinEq25();
void QuestionLinEq26();
void QuestionLinEq27();
void QuestionLinEq32();
void QuestionLinEq33();
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
void CreateAnswersLinEq24();
void CreateAnswersLinEq25();
void CreateAnswersLinEq26();
void CreateAnswersLinEq27();
void CreateAnswersLinEq28();
void CreateAnswersLinEq29();
void CreateAnswersLinEq33();
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
void AnswerLinEq24();
void AnswerLinEq25();
void AnswerLinEq26();
void AnswerLinEq27();
void AnswerLinEq32();
void AnswerLinEq33();
} // namespace Year7and8Answer
