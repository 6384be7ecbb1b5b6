#pragma once
// Core generators of the distributive law: one bracket, and two brackets with like terms.
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order (CoreContract.h). The topic's table
// (CoreGenerators::Distributive(), in distributive_table.cpp) is the one place that says which codes each one
// serves.
#include "GeneratorTable.h"

namespace CoreQuestion {

// One bracket ("QTDL1", "QTDL44", "QTDL45") and two brackets with like terms ("QTDL4").
void QuestionTheDistributiveLaw1();
void QuestionTheDistributiveLaw4();

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersTheDistributiveLaw1(); // "CATDL1"
void CreateAnswersTheDistributiveLaw4(); // "CATDL4"

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerTheDistributiveLaw1();
void AnswerTheDistributiveLaw4();

} // namespace CoreAnswer

namespace CoreGenerators {
Generators::Table Distributive();
} // namespace CoreGenerators
