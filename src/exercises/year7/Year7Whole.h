#pragma once
// Year 7 generators of whole numbers. The topic's table (Year7Generators::Whole(), in
// whole_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7Generators {
Generators::Table Whole();
} // namespace Year7Generators
