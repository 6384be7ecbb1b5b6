#pragma once
// Core generators of ratios: simplified, and as a scale factor.
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order (CoreContract.h). The topic's table
// (CoreGenerators::Ratio(), in ratio_table.cpp) is the one place that says which codes each one serves.
#include "GeneratorTable.h"

namespace CoreQuestion {

// y : y*z simplified or as a scale factor ("QRAP1", "QRAP3", "QRAP19", "QRAP21") and
// y : z simplified ("QRAP2", "QRAP20").
void QuestionRatioAndProportion1();
void QuestionRatioAndProportion2();

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersRatioAndProportion1(); // "CARAP1"
void CreateAnswersRatioAndProportion2(); // "CARAP2", "CARAP4"

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerRatioAndProportion1();
void AnswerRatioAndProportion2();

} // namespace CoreAnswer

namespace CoreGenerators {
Generators::Table Ratio();
} // namespace CoreGenerators
