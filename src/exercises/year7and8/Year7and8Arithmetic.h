#pragma once
// Year 7-8 generators of arithmetic. The topic's table (Year7and8Generators::Arithmetic(), in
// arithmetic_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7and8Generators {
Generators::Table Arithmetic();
} // namespace Year7and8Generators
