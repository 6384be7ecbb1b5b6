#pragma once
// Year 7-8 generators of percentages and interest. The topic's table (Year7and8Generators::Percentages(), in
// percentages_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7and8Generators {
Generators::Table Percentages();
} // namespace Year7and8Generators
