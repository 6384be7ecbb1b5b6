// The Year 7 course contents as data. Each chapter lists its exercises in the order of
// the book; an exercise's title carries its number in the chapter, and several
// exercises may share a title when they grade one kind of question in steps.
#include "CatalogueTables.h"

namespace Catalogue {
namespace {

// clang-format off
constexpr ExerciseRow kWhole[] = {
    {"1.  Whole Numbers", "QWHO1"},
    {"2.  Whole Numbers", "QWHO2"},
    {"3.  Addition", "QWHO3"},
    {"4.  Addition of Large Numbers", "QWHO4"},
    {"5.  Subtraction", "QWHO5"},
    {"6.  Subtraction of Large Numbers", "QWHO6"},
    {"7.  Multiplication", "QWHO7"},
    {"8.  Short Multiplication", "QWHO8"},
    {"9.  Short Multiplication", "QWHO9"},
    {"10.  Long Multiplication", "QWHO10"},
    {"11.  Associate Law of Multiplication", "QWHO11"},
    {"12.  Short Division", "QWHO12"},
    {"13.  Long Division", "QWHO13"},
    {"14.  Order of Operations", "QWHO14"},
    {"15.  Order of Operations", "QWHO15"},
    {"16.  Order of Operations", "QWHO16"},
    {"17.  Order of Operations", "QWHO17"},
};

// Chapter 2, so its titles go to catalogue column 3 and its codes to column 4. The number at the
// end of a code is no position: row 1 is QROO12 and row 6 is QROO1. The code is the key that the
// item count and reading page tables repeat, so a changed code has to be changed there too.
constexpr ExerciseRow kPowers[] = {
    {"1.  Squares", "QROO12"},
    {"2.  Index Form", "QROO13"},
    {"3.  Expanded Form", "QROO14"},
    {"4.  Squares", "QROO15"},
    {"5.  Squares", "QROO16"},
    {"6.  Square Roots", "QROO1"},
    {"7.  Square Roots", "QROO2"},
    {"8.  Index Form", "QROO17"},
    {"9.  Expanded Form", "QROO18"},
    {"10.  Powers", "QROO19"},
    {"11.  Powers", "QROO20"},
    {"12.  Ascending Order", "QROO21"},
    {"13.  Descending Order", "QROO22"},
    {"14.  Writing Numbers in Index Form", "QROO23"},
    {"15.  Writing Numbers in Index Form", "QROO24"},
    {"16.  Powers of 10", "QROO25"},
    {"17.  Standard Form (Scientific Notation)", "QROO26"},
};

// A row's place in the array is its catalogue row, counted from 1, so QFAC38 sits in row 3 of
// column 6. Three of these codes have short lists in kItemCounts: QFAC36, QFAC37 and QFAC43. The
// others rely on being absent there to get the usual fifty.
constexpr ExerciseRow kFactors[] = {
    {"1.  Multiples", "QFAC36"},
    {"2.  Common Multiples", "QFAC37"},
    {"3.  Lowest Common Multiple", "QFAC38"},
    {"4.  Lowest Common Multiple", "QFAC39"},
    {"5.  Factors", "QFAC40"},
    {"6.  Common Factors", "QFAC41"},
    {"7.  Highest Common Factor", "QFAC42"},
    {"8.  Prime Numbers", "QFAC43"},
    {"9.  Prime Numbers", "QFAC44"},
};

// The codes run 20, 11, 21, 12, 22, 13 because the rows follow the order of the lesson; sorting
// them by code would separate the titles from the numbers they carry. The number is part of the
// title text, so a row put in the middle means renumbering by hand every title after it.
constexpr ExerciseRow kFractions[] = {
    {"1.  Fractions", "QARI8"},
    {"2.  Mixed Numbers", "QARI9"},
    {"3.  Mixed Numbers", "QARI10"},
    {"4.  Fractions Involving Addition", "QARI20"},
    {"5.  Fractions Involving Addition", "QARI11"},
    {"6.  Fractions Involving Subtraction", "QARI21"},
    {"7.  Fractions Involving Subtraction", "QARI12"},
    {"8.  Multiplication of Fractions", "QARI22"},
    {"9.  Multiplication of Fractions", "QARI13"},
    {"10.  The Reciprocal of a Number", "QARI14"},
    {"11.  The Reciprocal of a Number", "QARI15"},
    {"12.  The Reciprocal of a Number", "QARI16"},
    {"13.  Division of Fractions", "QARI23"},
    {"14.  Division of Fractions", "QARI17"},
};

// The longest chapter, with 23 rows against the limit of kMaxExerciseRows, 50. QTDL4 closes the
// list and is also the beginning of QTDL40 to QTDL45, so codes have to be compared whole, never by
// their beginning.
constexpr ExerciseRow kAlgebra[] = {
    {"1.  Pronumerals", "QTDL24"},
    {"2.  Multiplication of a Pronumeral by a Number", "QTDL25"},
    {"3.  Multiplication of a Pronumeral by a Number", "QTDL26"},
    {"4.  Coefficient of a Pronumeral", "QTDL27"},
    {"5.  Multiplication of a Term by a Number", "QTDL28"},
    {"6.  Multiplication of a Term by a Number", "QTDL29"},
    {"7.  Addition of Like Terms", "QTDL30"},
    {"8.  Subtraction of Like Terms", "QTDL31"},
    {"9.  Addition and Subtraction of Like Terms", "QTDL32"},
    {"10.  Addition and Subtraction of Like Terms", "QTDL33"},
    {"11.  Addition and Subtraction of Like Terms", "QTDL34"},
    {"12.  Addition and Subtraction of Like Terms", "QTDL35"},
    {"13.  Multiplication of Pronumerals", "QTDL36"},
    {"14.  Multiplication of Terms", "QTDL37"},
    {"15.  Further Addition of Like Terms", "QTDL38"},
    {"16.  Further Subtraction of Like Terms", "QTDL39"},
    {"17.  Further Addition and Subtraction of Like Terms", "QTDL40"},
    {"18.  Further Addition and Subtraction of Like Terms", "QTDL41"},
    {"19.  Division of a Term by a Number", "QTDL42"},
    {"20.  Division of a Term by a Number", "QTDL43"},
    {"21.  The Distributive Law", "QTDL44"},
    {"22.  The Distributive Law", "QTDL45"},
    {"23.  The Distributive Law", "QTDL4"},
};

// Here the code number and the row agree, QDEC1 to QDEC22, which does not hold for the catalogue
// in general. The reading pages do not follow the row order: QDEC15 shares the page of the
// addition and subtraction exercises, while its neighbours QDEC14 and QDEC16 share the
// multiplication and division page.
constexpr ExerciseRow kDecimals[] = {
    {"1.  Place Value", "QDEC1"},
    {"2.  Decimal Fractions", "QDEC2"},
    {"3.  Expanded Form", "QDEC3"},
    {"4.  Decimals in Words", "QDEC4"},
    {"5.  Decimals on a Number Line", "QDEC5"},
    {"6.  Comparing Decimals", "QDEC6"},
    {"7.  Addition of Decimals", "QDEC7"},
    {"8.  Addition of Decimals", "QDEC8"},
    {"9.  Subtraction of Decimals", "QDEC9"},
    {"10.  Multiplication of Decimals by a Whole Number", "QDEC10"},
    {"11.  Multiplication of a Decimal by a Power of Ten", "QDEC11"},
    {"12.  Multiplication of a Decimal by a Power of Ten", "QDEC12"},
    {"13.  Multiplication of a Decimal by a Multiple of a Power of Ten", "QDEC13"},
    {"14.  Multiplication of a Decimal Number by a Decimal Number", "QDEC14"},
    {"15.  Problem Solving", "QDEC15"},
    {"16.  Division of a Decimal by a Whole Number", "QDEC16"},
    {"17.  Division of a Decimal by a Power of Ten", "QDEC17"},
    {"18.  Division of a Decimal by a Power of Ten", "QDEC18"},
    {"19.  Division of a Decimal by a Multiple of a Power of Ten", "QDEC19"},
    {"20.  Division of a Decimal by another Decimal", "QDEC20"},
    {"21.  Rounding Off", "QDEC21"},
    {"22.  Recurring Decimals", "QDEC22"},
};

// None of these codes is in kItemCounts, so each exercise of the chapter counts as having
// kUsualItemCount items. The five word problem exercises have the same title apart from the
// number, which makes the code the only sound way to tell what kind of question is meant.
constexpr ExerciseRow kEquations[] = {
    {"1.  Using Pronumerals in Equations", "QFDE24"},
    {"2.  Using Pronumerals in Equations", "QFDE25"},
    {"3.  Using Pronumerals in Equations", "QFDE26"},
    {"4.  Using Pronumerals in Equations", "QFDE27"},
    {"5.  Equations Involving Addition", "QFDE28"},
    {"6.  Equations Involving Subtraction", "QFDE29"},
    {"7.  Equations Involving Multiplication", "QFDE30"},
    {"8.  Equations Involving Division", "QFDE31"},
    {"9.  Solving Word Problems", "QFDE2"},
    {"10.  Solving Word Problems", "QFDE17"},
    {"11.  Solving Word Problems", "QFDE18"},
    {"12.  Solving Word Problems", "QFDE32"},
    {"13.  Solving Word Problems", "QFDE33"},
};

// The first six codes have reduced counts and the last six the usual fifty. A count includes both
// ends of the range of values: angles of 30 to 60 degrees give 60 - 30 + 1 = 31 questions. The
// prefix QGEO is not confined to this chapter's rows, as kItemCounts also holds QGEO39 and QGEO42,
// so a prefix match does not prove that a code is listed here.
constexpr ExerciseRow kAngles[] = {
    {"1.  Naming Angles", "QGEO27"},
    {"2.  Types of Angles", "QGEO28"},
    {"3.  Supplementary Angles", "QGEO29"},
    {"4.  Complementary Angles", "QGEO30"},
    {"5.  Vertically Opposite Angles", "QGEO31"},
    {"6.  Angles at a Point", "QGEO32"},
    {"7.  Alternate Angles", "QGEO33"},
    {"8.  Corresponding Angles", "QGEO34"},
    {"9.  Allied Angles", "QGEO35"},
    {"10.  Bearings", "QGEO36"},
    {"11.  Direction", "QGEO37"},
    {"12.  Conventional Bearings and True Bearings", "QGEO38"},
};

// QPOL1 has 6 items, fewer than kDefaultQuestions, so its default set is all 6 and not 10. QPOL5
// has exactly 10, so the default set uses up its whole list.
constexpr ExerciseRow kPolygons[] = {
    {"1.  Classifying Triangles", "QPOL1"},
    {"2.  Angle Sum of a Triangle", "QPOL2"},
    {"3.  Angle Sum of a Triangle", "QPOL3"},
    {"4.  Isosceles Triangles", "QPOL4"},
    {"5.  Equilateral Triangles", "QPOL5"},
    {"6.  Equilateral Triangles", "QPOL6"},
    {"7.  Right Triangles", "QPOL7"},
    {"8.  Exterior Angle of a Triangle", "QPOL8"},
    {"9.  Finding the Fourth Angle of a Quadrilateral", "QPOL9"},
    {"10.  Parallelograms", "QPOL10"},
    {"11.  Squares and Rectangles", "QPOL11"},
    {"12.  Kites and Rhombuses", "QPOL12"},
};

// All codes of a chapter begin with the same four characters, here QPAI. ChapCodeSetQues takes
// them from the first row alone, so a first row with another prefix would change the code of the
// whole chapter.
constexpr ExerciseRow kPercentages[] = {
    {"1.  Changing a Percentage to a Fraction", "QPAI23"},
    {"2.  Changing a Percentage to a Fraction", "QPAI24"},
    {"3.  Changing a Percentage to a Decimal", "QPAI25"},
    {"4.  Changing a Percentage to a Decimal", "QPAI26"},
    {"5.  Changing a Decimal to a Percentage", "QPAI27"},
    {"6.  Changing a Fraction to a Percentage", "QPAI28"},
    {"7.  Changing a Fraction to a Percentage", "QPAI29"},
    {"8.  Changing a Fraction to a Percentage", "QPAI30"},
    {"9.  Finding a Percentage of a Quantity", "QPAI31"},
    {"10.  Finding a Percentage of a Quantity", "QPAI7"},
    {"11.  Finding a Percentage of a Quantity", "QPAI32"},
    {"12.  Expressing a Quantity as a Percentage of Another Quantity", "QPAI33"},
    {"13.  Expressing a Quantity as a Percentage of Another Quantity", "QPAI34"},
};

// Chapter 11, columns 21 and 22. With six exercises, rows 7 to 50 of both columns have no entry
// and read as the empty text. Only QRAP18 has a reduced count, 34.
constexpr ExerciseRow kRatios[] = {
    {"1.  Comparing Quantities", "QRAP18"},
    {"2.  Simplifying Ratios", "QRAP19"},
    {"3.  Simplifying Ratios", "QRAP20"},
    {"4.  Scale Factor", "QRAP21"},
    {"5.  Finding the Ratio of Two Quantities", "QRAP22"},
    {"6.  Finding the Ratio of Two Quantities", "QRAP23"},
};

// QPER1 to QPER3 stand last, in rows 11 to 13, and have a reading page of their own, apart from
// the unit exercises before them. Of the whole chapter only QPER14 has a reduced count, 24.
constexpr ExerciseRow kLength[] = {
    {"1.  Converting Metric Units", "QPER13"},
    {"2.  Converting Metric Units", "QPER14"},
    {"3.  Converting Metric Units", "QPER15"},
    {"4.  Converting Metric Units", "QPER16"},
    {"5.  Converting Metric Units", "QPER17"},
    {"6.  Comparison of Lengths", "QPER18"},
    {"7.  Word Problems", "QPER19"},
    {"8.  Working with Metric Units of Length", "QPER20"},
    {"9.  Working with Metric Units of Length", "QPER21"},
    {"10.  Working with Metric Units of Length", "QPER22"},
    {"11.  Perimeter of a Square", "QPER1"},
    {"12.  Perimeter of a Rectangle", "QPER2"},
    {"13.  Perimeter of a Triangle", "QPER3"},
};

// QAOP15 has 21 items: with five figures of three or six sizes each, that is three figures with 3
// sizes and two with 6, so 9 + 12. A change in the sizes its questions use has to be carried into
// that count.
constexpr ExerciseRow kArea[] = {
    {"1.  Finding the Area of a Plane Figure", "QAOP15"},
    {"2.  Area of a Square", "QAOP16"},
    {"3.  Area of a Square", "QAOP17"},
    {"4.  Area of a Rectangle", "QAOP18"},
    {"5.  Area of a Rectangle", "QAOP19"},
    {"6.  Area of a Triangle", "QAOP20"},
    {"7.  Cost of Covering an Area", "QAOP5"},
};

// QVOL16 has 19 items, the sides 2 to 20 with both ends counted. The other codes of the chapter
// have no entry in kItemCounts. The four capacity exercises share a title and differ only in
// number and code.
constexpr ExerciseRow kVolume[] = {
    {"1.  Finding Volume by Counting the Number of Cubes", "QVOL15"},
    {"2.  Volume of a Solid", "QVOL16"},
    {"3.  Volume of a Solid", "QVOL2"},
    {"4.  Volume of a Solid", "QVOL17"},
    {"5.  Capacity", "QVOL18"},
    {"6.  Capacity", "QVOL19"},
    {"7.  Capacity", "QVOL20"},
    {"8.  Capacity", "QVOL21"},
};

// The last three codes have counts of 8, 9 and 12. For QSLG18 and QSLG19 these lie below the
// default of 10 questions, so the default set is the whole list. The 9 of QSLG19 is its 3
// multiplier items plus its 6 constant items.
constexpr ExerciseRow kLinear[] = {
    {"1.  The Number Line", "QSLG14"},
    {"2.  The Cartesian Plane", "QSLG15"},
    {"3.  Patterns on a Plane", "QSLG16"},
    {"4.  Linear Patterns", "QSLG17"},
    {"5.  Modelling Linear Relationships with Tables", "QSLG18"},
    {"6.  Modelling Linear Relationships with Graphs", "QSLG19"},
    {"7.  Modelling Linear Relationships with a Difference Pattern", "QSLG20"},
};

// The position gives the chapter number, which is not stored: entry i is chapter i + 1, with
// titles in column 2i + 1 and codes in column 2i + 2. "Fractions", entry 3, is thus chapter 4 in
// columns 7 and 8. Moving a chapter renumbers it and shifts the columns of those it passes. Each
// span takes its length from its array, so a row added above needs no count changed here. The {}
// of "Revision" is a span of length 0, so code that wants a chapter's first exercise must check
// for an empty one first.
constexpr ChapterRow kYear7[] = {
    {"Whole Numbers", kWhole},
    {"Powers and Roots", kPowers},
    {"Multiples and Factors", kFactors},
    {"Fractions", kFractions},
    {"Algebra", kAlgebra},
    {"Decimals", kDecimals},
    {"Equations", kEquations},
    {"Angles", kAngles},
    {"Polygons", kPolygons},
    {"Percentages", kPercentages},
    {"Ratios", kRatios},
    {"Length and Perimeter", kLength},
    {"Area of Plane Figures", kArea},
    {"Volume", kVolume},
    {"Linear Relationships", kLinear},
    {"Revision", {}},
};

// Graded lists shorter than fifty items. Codes of other editions that share a
// generator with a Year 7 code keep its count.
constexpr ItemCountRow kItemCounts[] = {
    {"QFAC36", 19}, {"QWHO18", 19},
    {"QFAC37", 31}, {"QWHO19", 31},
    {"QROO18", 40}, {"QIND30", 40},
    {"QROO23", 10}, {"QIND32", 10},
    {"QROO24", 10}, {"QIND33", 10},
    {"QDEC22", 10}, {"QARI31", 10},
    {"QPAI26", 37},
    {"QRAP18", 34},
    {"QTDL24", 17},
    {"QSLG20", 12},
    {"QGEO31", 31},
    {"QPOL1", 6}, {"QGEO39", 6},
    {"QPOL5", 10},
    {"QPER14", 24},
    // Codes whose drawn values make fewer different questions than fifty: a set never
    // offers more questions than it can make without repeating one.
    {"QWHO11", 16},
    {"QARI14", 11},
    {"QGEO42", 10},
    {"QROO1", 20},
    {"QROO12", 11},
    {"QROO13", 11},
    {"QROO14", 19},
    {"QROO15", 19},
    {"QROO19", 30},
    {"QFAC43", 27},
    // Eight multipliers make the table questions; the graph questions have three of
    // them (items 1 to 3) and six constants after them.
    {"QSLG18", 8},
    {"QSLG19", 9},
    // Complements, supplements and angles at a point are told apart by the given angle
    // alone: 30 to 60 degrees.
    {"QGEO29", 31},
    {"QGEO30", 31},
    {"QGEO32", 31},
    // Naming an angle is told apart by its first letter alone, the type of an angle by
    // its size alone: 23 letters and 15 sizes.
    {"QGEO27", 23},
    {"QGEO28", 15},
    // Five figures on the grid, three or six sizes of each.
    {"QAOP15", 21},
    // A cube is told apart by its side alone: 2 to 20.
    {"QVOL16", 19},
};

// The row type is that of kItemCounts, but items here means the items one question uses, not the
// length of the list. For QRAT9 with 3, questions 2 to 4 take items 3 * (2 - 1) + 1 = 4 to 3 * 4 =
// 12, which makes 9 rows. A code without an entry stands for one item per question. None of these
// four codes is in the Year 7 chapters above.
constexpr ItemCountRow kItemsPerQuestion[] = {
    {"QRAT8", 2},
    {"QRAT9", 3},
    {"QSTA1", 3},
    {"QIND40", 3},
};

// Each code of the chapters above occurs in exactly one row, so the order of the rows does not
// decide a lookup. The codes field must be split at the spaces and compared word by word: a plain
// text search for QTDL4 would already hit QTDL40 in the like terms row. Section and page join to
// "01_whole/whole.htm". They are unique only within a chapter's folder, since "02_addsub" and
// "addsub.htm" serve whole numbers, fractions and decimals alike. A new exercise needs its code
// added here to have a page.
constexpr ReadingLinkRow kLinks[] = {
    {"QWHO1 QWHO2", "01_whole", "whole.htm"},
    {"QWHO3 QWHO4 QWHO5 QWHO6", "02_addsub", "addsub.htm"},
    {"QWHO7 QWHO8 QWHO9 QWHO10 QWHO11 QWHO12 QWHO13", "03_multdiv", "multdiv.htm"},
    {"QWHO14 QWHO15 QWHO16 QWHO17", "04_order", "order.htm"},
    {"QROO12 QROO15 QROO16 QROO1 QROO2", "01_squares", "squares.htm"},
    {"QROO13 QROO14 QROO17 QROO18 QROO19 QROO20 QROO21 QROO22 QROO23 QROO24", "02_index", "index.htm"},
    {"QROO25 QROO26", "03_tens", "tens.htm"},
    {"QFAC36 QFAC37 QFAC38 QFAC39", "01_multiples", "multiples.htm"},
    {"QFAC40 QFAC41 QFAC42 QFAC43 QFAC44", "02_factors", "factors.htm"},
    {"QARI8 QARI9 QARI10", "01_fractions", "fractions.htm"},
    {"QARI20 QARI11 QARI21 QARI12", "02_addsub", "addsub.htm"},
    {"QARI22 QARI13 QARI14 QARI15 QARI16 QARI23 QARI17", "03_multdiv", "multdiv.htm"},
    {"QTDL24 QTDL25 QTDL26 QTDL27 QTDL28 QTDL29", "01_pronumerals", "pronumerals.htm"},
    {"QTDL30 QTDL31 QTDL32 QTDL33 QTDL34 QTDL35 QTDL36 QTDL37 QTDL38 QTDL39 QTDL40 QTDL41 QTDL42 QTDL43",
     "02_liketerms", "liketerms.htm"},
    {"QTDL44 QTDL45 QTDL4", "03_distributive", "distributive.htm"},
    {"QDEC1 QDEC2 QDEC3 QDEC4 QDEC5 QDEC6", "01_place", "place.htm"},
    {"QDEC7 QDEC8 QDEC9 QDEC15", "02_addsub", "addsub.htm"},
    {"QDEC10 QDEC11 QDEC12 QDEC13 QDEC14 QDEC16 QDEC17 QDEC18 QDEC19 QDEC20", "03_multdiv", "multdiv.htm"},
    {"QDEC21 QDEC22", "04_rounding", "rounding.htm"},
    {"QFDE24 QFDE25 QFDE26 QFDE27", "01_pronumerals", "pronumerals.htm"},
    {"QFDE28 QFDE29 QFDE30 QFDE31", "02_solving", "solving.htm"},
    {"QFDE2 QFDE17 QFDE18 QFDE32 QFDE33", "03_problems", "problems.htm"},
    {"QGEO27 QGEO28 QGEO29 QGEO30 QGEO31 QGEO32", "01_angles", "angles.htm"},
    {"QGEO33 QGEO34 QGEO35", "02_parallel", "parallel.htm"},
    {"QGEO36 QGEO37 QGEO38", "03_bearings", "bearings.htm"},
    {"QPOL1 QPOL2 QPOL3 QPOL4 QPOL5 QPOL6 QPOL7 QPOL8", "01_triangles", "triangles.htm"},
    {"QPOL9 QPOL10 QPOL11 QPOL12", "02_quadrilaterals", "quadrilaterals.htm"},
    {"QPAI23 QPAI24 QPAI25 QPAI26 QPAI27 QPAI28 QPAI29 QPAI30", "01_converting", "converting.htm"},
    {"QPAI31 QPAI7 QPAI32 QPAI33 QPAI34", "02_quantities", "quantities.htm"},
    {"QRAP18 QRAP19 QRAP20 QRAP21 QRAP22 QRAP23", "01_ratios", "ratios.htm"},
    {"QPER13 QPER14 QPER15 QPER16 QPER17 QPER18 QPER19 QPER20 QPER21 QPER22", "01_units", "units.htm"},
    {"QPER1 QPER2 QPER3", "02_perimeter", "perimeter.htm"},
    {"QAOP15 QAOP16 QAOP17 QAOP18 QAOP19 QAOP20 QAOP5", "01_area", "area.htm"},
    {"QVOL15 QVOL16 QVOL2 QVOL17", "01_volume", "volume.htm"},
    {"QVOL18 QVOL19 QVOL20 QVOL21", "02_capacity", "capacity.htm"},
    {"QSLG14 QSLG15 QSLG16 QSLG17", "01_plane", "plane.htm"},
    {"QSLG18 QSLG19 QSLG20", "02_relationships", "relationships.htm"},
};
// clang-format on

} // namespace

// The span is a view of a constant array that lasts as long as the program, so callers may keep
// it, and the names and titles it leads to, without copying. Its index starts at 0, so chapter k
// is element k - 1, and k has to be checked against 1 to size() first because span indexing does
// not check.
std::span<const ChapterRow> Year7Chapters() {
    return kYear7;
}

// The rows are grouped by meaning and not sorted by code, so a lookup has to go through them one
// by one; a binary search would miss entries. Finding nothing is a normal result and means
// kUsualItemCount.
std::span<const ItemCountRow> ItemCounts() {
    return kItemCounts;
}

// To be read together with ItemCounts but not in place of it, since both give the same row type
// and the compiler cannot tell a mix-up of the two.
std::span<const ItemCountRow> ItemsPerQuestion() {
    return kItemsPerQuestion;
}

// The rows carry no chapter, so a row alone does not give a full path: the folder has to come from
// the topic of the code that was looked up.
std::span<const ReadingLinkRow> Year7ReadingLinks() {
    return kLinks;
}

} // namespace Catalogue
