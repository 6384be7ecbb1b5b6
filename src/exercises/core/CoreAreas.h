#pragma once
// Core generators of areas of plane figures. The topic's table (CoreGenerators::Areas(), in
// areas_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace CoreGenerators {
Generators::Table Areas();
} // namespace CoreGenerators
