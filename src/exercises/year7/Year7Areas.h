#pragma once
// Year 7 generators of areas of plane figures. The topic's table (Year7Generators::Areas(), in
// areas_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7Generators {
Generators::Table Areas();
} // namespace Year7Generators

// A figure on centimetre grid paper (QAOP15) and a triangle from its base and height (QAOP20).
namespace Year7Question {
void QuestionAreasOfPlaneFigures15();
void QuestionAreasOfPlaneFigures20();
} // namespace Year7Question
namespace Year7MultipleChoiceAnswers {
void CreateAnswersAreasOfPlaneFigures15();
void CreateAnswersAreasOfPlaneFigures20();
} // namespace Year7MultipleChoiceAnswers
namespace Year7Answer {
void AnswerAreasOfPlaneFigures15();
} // namespace Year7Answer
