#pragma once
// Core generators of Pythagoras' theorem. The topic's table (CoreGenerators::Pythagoras(), in
// pythagoras_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace CoreGenerators {
Generators::Table Pythagoras();
} // namespace CoreGenerators
