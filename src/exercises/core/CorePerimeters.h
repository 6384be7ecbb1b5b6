#pragma once
// Core generators of perimeters: a square place, a rectangular place and a drawn triangle.
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order (CoreContract.h). The topic's table (CoreGenerators::Perimeters(),
// in perimeters_table.cpp) is the one place that says which codes each one serves.
#include "GeneratorTable.h"

namespace CoreQuestion {

void QuestionPerimeters1(); // a square place of side z metres ("QPER1")
void QuestionPerimeters2(); // a rectangular place u by z metres ("QPER2")
void QuestionPerimeters3(); // a triangle drawn with its sides y, u - y - z and z ("QPER3")

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersPerimeters1(); // "CAP1"
void CreateAnswersPerimeters2(); // "CAP2"
void CreateAnswersPerimeters3(); // "CAP3"

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerPerimeters1();
void AnswerPerimeters2();
void AnswerPerimeters3();

} // namespace CoreAnswer

namespace CoreGenerators {
Generators::Table Perimeters();
} // namespace CoreGenerators
