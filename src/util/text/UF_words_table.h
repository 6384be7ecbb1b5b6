#pragma once
// The fixed word lists of the question stories and labels (1-based lookups).
#include <array>

namespace UF::WordTables {

// First names: 1-10 women's names, 11-22 men's names; the pronouns follow the same split.
inline constexpr int kLastWomansName = 10;
extern const std::array<const char*, 22> kFirstNames;
// Label letters: "A" to "Z" without "O", then "A" to "D" again so a run can pass "Z".
extern const std::array<const char*, 29> kLabelLetters;
extern const std::array<const char*, 7> kSquarePlaces;
extern const std::array<const char*, 5> kTrianglePlaces;
extern const std::array<const char*, 4> kBoxObjects;
// Pronumeral letters: "a" to "z" without "f", "l" and "o", which read as other symbols.
extern const std::array<const char*, 23> kPronumerals;

} // namespace UF::WordTables
