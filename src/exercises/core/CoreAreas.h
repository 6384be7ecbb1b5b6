#pragma once
// Core generators of areas of plane figures: the cost of carpeting a room or laying a
// lawn, and the worked solution of the area of a triangle.
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order (CoreContract.h). The topic's table (CoreGenerators::Areas(), in
// areas_table.cpp) is the one place that says which codes each one serves.
#include "GeneratorTable.h"

namespace CoreQuestion {

// The cost of covering an area at y per square metre, by the item number: i mod 3 = 1
// carpeting a room u by z metres, 2 a square lawn of side z, 0 a rectangular lawn u by z.
void QuestionAreasOfPlaneFigures5();

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersAreasOfPlaneFigures5(); // "CAAOPF5"

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerAreasOfPlaneFigures5();
// The area of a triangle of base y and height z (AP1 the unit, AP7 and AP8 the base and
// height as text).
void AnswerAreasOfPlaneFigures7();

} // namespace CoreAnswer

namespace CoreGenerators {
Generators::Table Areas();
} // namespace CoreGenerators
