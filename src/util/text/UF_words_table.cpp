/*
 * Holds the constant word lists that the lookups in UF_words.cpp read by 1-based position, so
 * inserting or reordering entries changes the text an existing index gives.
 */
#include "UF_words_table.h"

namespace UF::WordTables {

// NameString picks pronouns by comparing the index with kLastWomansName: 10 gives Lucy and "her",
// 11 gives Kevin and "his", so that constant must move with the split.
const std::array<const char*, 22> kFirstNames = {
    "Julie", "Zora",  "Laura", "Tania", "Vanessa", "Kathryn", "Isabel", "Susan", "Belinda", "Lucy",  "Kevin",
    "Brent", "Derek", "Heath", "James", "Steve",   "Rick",    "Craig",  "Gavin", "Faruk",   "Peter", "Erwin"};

const std::array<const char*, 29> kLabelLetters = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                                                   "K", "L", "M", "N", "P", "Q", "R", "S", "T", "U",
                                                   "V", "W", "X", "Y", "Z", "A", "B", "C", "D"};

// "#-" is the markup's hyphen.
const std::array<const char*, 7> kSquarePlaces = {"orchard",       "paddock", "field",    "garden",
                                                  "swimming pool", "lawn",    "car#-park"};

const std::array<const char*, 5> kTrianglePlaces = {"flower#-bed", "block of land", "paddock", "field",
                                                    "orchard"};

const std::array<const char*, 4> kBoxObjects = {"book", "jewellery box", "closed box", "metal box"};

// IncLet draws from 1 to size(), here 23, so a declared size beyond the listed letters would let
// it pick a null entry.
const std::array<const char*, 23> kPronumerals = {"a", "b", "c", "d", "e", "g", "h", "i", "j", "k", "m", "n",
                                                  "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

} // namespace UF::WordTables
