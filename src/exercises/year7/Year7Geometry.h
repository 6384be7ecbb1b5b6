#pragma once
// Year 7 generators of geometry. The topic's table (Year7Generators::Geometry(), in
// geometry_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7Generators {
Generators::Table Geometry();
} // namespace Year7Generators
