#pragma once
// Core generators of volumes: a box-shaped object of three given dimensions.
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order (CoreContract.h). The topic's table (CoreGenerators::Volumes(), in
// volumes_table.cpp) is the one place that says which codes each one serves.
#include "GeneratorTable.h"

namespace CoreQuestion {

// The volume of the v-th box-shaped object, y by z by u centimetres ("QVOL2", "QPER49").
void QuestionVolumes2();

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersVolumes2(); // "CAV2"

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerVolumes2();

} // namespace CoreAnswer

namespace CoreGenerators {
Generators::Table Volumes();
} // namespace CoreGenerators
