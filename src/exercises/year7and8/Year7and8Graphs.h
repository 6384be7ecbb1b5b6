#pragma once
// Year 7-8 generators of straight-line graphs. The topic's table (Year7and8Generators::Graphs(), in
// graphs_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7and8Generators {
Generators::Table Graphs();
} // namespace Year7and8Generators

// The coordinates of a point on the Cartesian plane ("QSLG15", "QSLG21") and the rule of a
// linear pattern from its difference pattern ("QSLG20"), in Year7and8StraightLineGraphs.cpp.
// The plane of "QSLG15" and its choices come from the Year 7 builder of "CASLG15".
namespace Year7and8Question {
void QuestionStraightLineGraphs15();
void QuestionStraightLineGraphs20();
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
void CreateAnswersStraightLineGraphs20();
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
void AnswerStraightLineGraphs15();
void AnswerStraightLineGraphs20();
} // namespace Year7and8Answer
