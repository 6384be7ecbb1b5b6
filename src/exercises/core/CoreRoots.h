#pragma once
// Core generators of square roots: the exact root of a perfect square and a root to two
// decimal places.
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order (CoreContract.h). The topic's table
// (CoreGenerators::Roots(), in roots_table.cpp) is the one place that says which codes each one serves.
#include "GeneratorTable.h"

namespace CoreQuestion {

// The exact root of a perfect square ("QROO1", "QPTH10"; the negative root for
// "QROO11", "QPTH11") and a root to two decimal places ("QROO2", "QPTH12").
void QuestionRootsAndTheirApplications1();
void QuestionRootsAndTheirApplications2();

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersRootsAndTheirApplication1(); // "CAROO1"
void CreateAnswersRootsAndTheirApplication2(); // "CAROO2"

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerRootsAndTheirApplications1(); // all six square-root codes

} // namespace CoreAnswer

namespace CoreGenerators {
Generators::Table Roots();
} // namespace CoreGenerators
