#pragma once
// Year 7-8 generators of linear equations. The topic's table (Year7and8Generators::LinEq(), in
// lineq_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7and8Generators {
Generators::Table LinEq();
} // namespace Year7and8Generators
