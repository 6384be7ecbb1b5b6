#pragma once
// Year 7-8 generators of areas of plane figures. The topic's table (Year7and8Generators::Areas(), in
// areas_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7and8Generators {
Generators::Table Areas();
} // namespace Year7and8Generators
