#pragma once
// Year 7 generators of perimeters. The topic's table (Year7Generators::Perimeters(), in
// perimeters_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7Generators {
Generators::Table Perimeters();
} // namespace Year7Generators
