/*
 * Defines the word lists that the wording helpers index by number. An entry's position is its
 * meaning, so reordering or inserting changes the text existing numbers produce.
 */
#include "column_words_table.h"

namespace UserFunc7and8::WordTables {

const std::array<const char*, 17> kQuantities = {
    "perimeter of a rectangle (capital letter)",
    "circumference of a circle (capital letter)",
    "area of a triangle (capital letter)",
    "area of a circle (capital letter)",
    "volume of a box (capital letter)",
    "base of a triangle",
    "height of a triangle",
    "side of a square",
    "radius of a circle",
    "diameter of a circle",
    "weight of a parcel",
    "length of a pendulum",
    "extension of a spring",
    "distance travelled by a ship",
    "velocity of a car",
    "time taken to complete a journey",
    "length of a spiral string",
};

const std::array<const char*, 10> kFoods = {"carrots",  "bananas",     "oranges", "white onions", "potatoes",
                                            "tomatoes", "green beans", "pears",   "peaches",      "apples"};

// CompQuan passes the number of sides and WordAt subtracts 2, so 6 sides reads index 4, "hexagon".
const std::array<const char*, 11> kShapes = {"circle",  "triangle",  "square",   "pentagon",
                                             "hexagon", "heptagon",  "octagon",  "nonagon",
                                             "decagon", "undecagon", "dodecagon"};

const std::array<const char*, 3> kLengthUnits = {"millimetres", "centimetres", "metres"};

const std::array<const char*, 5> kNumberLines = {
    "!iNumber Line A!i", "!iNumber Line B!i", "!iNumber Line C!i", "!iNumber Line D!i", "!iNumber Line E!i"};

// DecWords appends these straight to the digit's words and adds "s" above 1, so the leading space
// is needed and the entries stay singular: digit 3 in slot 3 ends in " hundredths".
const std::array<const char*, 4> kDecimalPlaces = {" tenth", " hundredth", " thousandth", " ten#-thousandth"};

} // namespace UserFunc7and8::WordTables
