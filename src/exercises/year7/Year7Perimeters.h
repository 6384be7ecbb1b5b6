#pragma once
// Year 7 generators of perimeters. The topic's table (Year7Generators::Perimeters(), in
// perimeters_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7Generators {
Generators::Table Perimeters();
} // namespace Year7Generators

// Metric conversion word problems (QPER17), the plain question of the length comparison
// (QPER18) and the worked solution of one-step conversions (QPER13).
namespace Year7Question {
void QuestionPerimeters17();
void QuestionPerimeters18();
} // namespace Year7Question
namespace Year7MultipleChoiceAnswers {
void CreateAnswersPerimeters17();
} // namespace Year7MultipleChoiceAnswers
namespace Year7Answer {
void AnswerPerimeters17();
void AnswerPerimeters13();
} // namespace Year7Answer
