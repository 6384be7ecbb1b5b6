#pragma once
// Year 7 generators of straight-line graphs. The topic's table (Year7Generators::Graphs(), in
// graphs_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7Generators {
Generators::Table Graphs();
} // namespace Year7Generators

// Points on the Cartesian plane (Year7Cartesian.cpp) and linear relationships in tables
// and graphs (Year7Linear.cpp).
namespace Year7Question {
void QuestionStraightLineGraphs16();
void QuestionStraightLineGraphs17();
void QuestionStraightLineGraphs18();
void QuestionStraightLineGraphs19();
} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {
void CreateAnswersStraightLineGraphs15();
void CreateAnswersStraightLineGraphs18();
void CreateAnswersStraightLineGraphs19();
} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {
void AnswerStraightLineGraphs16();
void AnswerStraightLineGraphs17();
void AnswerStraightLineGraphs18();
void AnswerStraightLineGraphs19();
} // namespace Year7Answer
