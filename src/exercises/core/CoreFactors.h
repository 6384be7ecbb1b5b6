#pragma once
// Core generators of factor questions: common factors and the highest common factor.
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order (CoreContract.h). The topic's table
// (CoreGenerators::Factors(), in factors_table.cpp) is the one place that says which codes each one serves.
#include "GeneratorTable.h"

namespace CoreQuestion {

// The common factors of y and z ("QFAC41", "QWHO22", "QTDL53").
void QuestionFactors41();

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

// "CAF41": the common factors and four lists with one factor row changed.
void CreateAnswersFactors41();
// "CAF42", "CAF1": the highest common factor and four wrong factors.
void CreateAnswersFactors1();

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerFactors41();

} // namespace CoreAnswer

namespace CoreGenerators {
Generators::Table Factors();
} // namespace CoreGenerators
