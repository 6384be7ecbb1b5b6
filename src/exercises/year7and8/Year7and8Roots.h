#pragma once
// Year 7-8 generators of roots and indices. The topic's table (Year7and8Generators::Roots(), in
// roots_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7and8Generators {
Generators::Table Roots();
} // namespace Year7and8Generators
