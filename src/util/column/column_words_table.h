#pragma once
// The fixed word tables of the wording helpers (1-based lookups through WordAt).
#include <array>

namespace UserFunc7and8::WordTables {

// Quantities a pronumeral may stand for; 1 to 5 are named with a capital letter.
extern const std::array<const char*, 17> kQuantities;
extern const std::array<const char*, 10> kFoods;
// Shapes by number of sides, from 2 (standing for a circle) to 12.
inline constexpr int kFirstShapeCode = 2;
extern const std::array<const char*, 11> kShapes;
extern const std::array<const char*, 3> kLengthUnits;
extern const std::array<const char*, 5> kNumberLines;
// Decimal place names from tenths (index 0) to ten-thousandths; "#-" is the hyphen.
extern const std::array<const char*, 4> kDecimalPlaces;

} // namespace UserFunc7and8::WordTables
