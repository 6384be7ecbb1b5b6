#pragma once
// Year 7-8 generators of the distributive law. The topic's table (Year7and8Generators::Distributive(), in
// distributive_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7and8Generators {
Generators::Table Distributive();
} // namespace Year7and8Generators
