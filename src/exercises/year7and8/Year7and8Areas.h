#pragma once
// Year 7-8 generators of areas of plane figures. The topic's table (Year7and8Generators::Areas(), in
// areas_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7and8Question {
// "QAOP16": the area of a square from its side (whole or in tenths).
void QuestionAreasOfPlaneFigures16();
// "QAOP17": six worded square problems by item number (napkin, map, sheet, canvas,
// carpet, tea-box lid in millimetres).
void QuestionAreasOfPlaneFigures17();
// "QAOP18": the area of a rectangle from its length and width.
void QuestionAreasOfPlaneFigures18();
// "QAOP19": six worded rectangle problems by item number.
void QuestionAreasOfPlaneFigures19();
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
// The area against the perimeter, half the perimeter, the side and another figure's
// area; x becomes the correct text with its unit.
void CreateAnswersAreasOfPlaneFigures16();
void CreateAnswersAreasOfPlaneFigures17();
void CreateAnswersAreasOfPlaneFigures18();
void CreateAnswersAreasOfPlaneFigures19();
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
// The formula worked with the sides, the figure drawn beside the working.
void AnswerAreasOfPlaneFigures16();
void AnswerAreasOfPlaneFigures17();
void AnswerAreasOfPlaneFigures18();
void AnswerAreasOfPlaneFigures19();
} // namespace Year7and8Answer

namespace Year7and8Generators {
Generators::Table Areas();
} // namespace Year7and8Generators
