#pragma once
// Year 7-8 generators of polygons. The topic's table (Year7and8Generators::Polygons(), in
// polygons_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7and8Generators {
Generators::Table Polygons();
} // namespace Year7and8Generators

namespace Year7and8MultipleChoiceAnswers {
// The five names of "CAPOL1": x at the correct slot, IStr1 to IStr4 at the wrong ones, as
// the question generator left them. x is not changed.
void CreateAnswersPol1();
} // namespace Year7and8MultipleChoiceAnswers
