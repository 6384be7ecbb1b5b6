/*
 * Holds fixed wording for reading notation aloud: sign codes, units, diagram object names and
 * extra facts about some diagrams. The tables are constant arrays private to this source, and the
 * functions at the end hand them out as read-only spans. Nothing is looked up, matched or filled
 * in here; that is left to the caller, so a row's spelling and letter case are part of the
 * contract. There is no state to set up and no order of calls to keep.
 */
#include "SpokenTables.h"

namespace SpokenTables {

namespace {

// The sign codes of the markup as a teacher reads them aloud.
const SignWord kSignWords[] = {
    {u"!v", u"varies as"},
    {u"!t", u"therefore"},
    {u"!b", u"because"},
    {u"!u", u"union"},
    {u"!n", u"intersection"},
    {u"!a", u"angle"},
    {u"!3", u"triangle"},
    {u"!9", u"is perpendicular to"},
    {u"!l", u"is less than or equal to"},
    {u"!g", u"is greater than or equal to"},
    {u"!z", u"is not equal to"},
    {u"!e", u"is an element of"},
    {u"!x", u"x bar"},
    {u"!o", u"the empty set"},
    {u"!d", u"degrees"},
    {u"!q", u"minutes"},
    {u"!c", u"is congruent to"},
    {u"#a", u"is approximately equal to"},
    {u"!p", u"plus or minus"},
    {u"#t", u"theta"},
    {u"#p", u"pi"},
    {u"#u", u"the universal set"},
    {u"#m", u"times"},
    {u"#d", u"divided by"},
    {u"!s", u"sigma"},
    // Signs typed as characters.
    {u"\u00d7", u"times"},
    {u"\u00f7", u"divided by"},
};

// Units after a number; letter case counts ("m" metres, "M" is no unit).
const UnitWord kUnitWords[] = {
    {u"mm", u"millimetre", u"millimetres"},
    {u"cm", u"centimetre", u"centimetres"},
    {u"m", u"metre", u"metres"},
    {u"km", u"kilometre", u"kilometres"},
    {u"mg", u"milligram", u"milligrams"},
    {u"g", u"gram", u"grams"},
    {u"kg", u"kilogram", u"kilograms"},
    {u"t", u"tonne", u"tonnes"},
    {u"mL", u"millilitre", u"millilitres"},
    {u"ml", u"millilitre", u"millilitres"},
    {u"L", u"litre", u"litres"},
    {u"kL", u"kilolitre", u"kilolitres"},
    {u"ha", u"hectare", u"hectares"},
    {u"s", u"second", u"seconds"},
    {u"sec", u"second", u"seconds"},
    {u"min", u"minute", u"minutes"},
    {u"mins", u"minute", u"minutes"},
    {u"h", u"hour", u"hours"},
    {u"hr", u"hour", u"hours"},
    {u"hrs", u"hour", u"hours"},
};

// What each diagram object shows, by its object name in a graphics string.
const DiagramKindWord kDiagramKinds[] = {
    {u"DrawTriangle", u"a triangle"},
    {u"CongruentDegreeTriangle", u"a triangle"},
    {u"CompAngles", u"complementary angles"},
    {u"SuppAngles", u"supplementary angles"},
    {u"PointAngles", u"angles at a point"},
    {u"VertOppAngles", u"vertically opposite angles"},
    {u"GeometricLines", u"lines and angles"},
    {u"Compass", u"compass directions"},
    {u"Graph", u"a graph"},
    {u"Quadrilateral2", u"a quadrilateral"},
    {u"Trapezium", u"a trapezium"},
    {u"Rectangle", u"a rectangle"},
    {u"Square", u"a square"},
    {u"Kite", u"a kite"},
    {u"Rhombus", u"a rhombus"},
    {u"AreaTriangle", u"a triangle"},
    {u"TangentCircle", u"a circle with a tangent"},
    {u"TangentCircle2", u"a circle with tangents"},
    {u"AngleCentre", u"angles at the centre of a circle"},
    {u"AngleCentre2", u"angles at the centre of a circle"},
    {u"AngleSameSegment", u"angles in the same segment of a circle"},
    {u"HalfPlane", u"a region of the number plane"},
    {u"NumberLine2", u"a number line"},
    {u"NumberLine3", u"a number line"},
    {u"NumberLine", u"a number line"},
    {u"AngleType", u"an angle"},
    {u"NumberLine3", u"{TempCity;pairs}"},
    {u"PlaneFig", u"a plane figure"},
    {u"FlowerBed", u"a garden bed"},
    {u"Table", u"a table"},
    {u"PieChart", u"a pie chart"},
    {u"Dilation", u"an enlargement"},
    {u"Translation", u"a translation"},
    {u"TreeDiagram", u"a tree diagram"},
    {u"ConstructStemplot", u"a stem-and-leaf plot"},
    {u"SimilarTriangles", u"similar triangles"},
    {u"SimilarTriangles2", u"similar triangles"},
    {u"SimilarTriangles3", u"similar triangles"},
    {u"SimilarTriangles4", u"similar triangles"},
    {u"PythagTriangle", u"a right-angled triangle"},
    {u"TrigCone", u"a cone"},
    {u"CompFig2", u"a composite figure"},
    {u"CompFig3", u"a composite figure"},
    {u"AngDep", u"an angle of depression"},
    {u"CrossMult", u"a cross-multiplication figure"},
    {u"BoxPlot", u"a box plot"},
    {u"GraphicalRep", u"a graph"},
    {u"CompQuan", u"compared quantities"},
    {u"Rotation", u"a rotation"},
    {u"Reflection", u"a reflection"},
    {u"CountCube", u"a stack of cubes"},
    {u"Cube", u"a cube"},
    {u"Cuboid", u"a rectangular prism"},
    {u"SelectSquares", u"a grid of squares"},
    {u"Circle", u"a circle"},
    {u"Pentagon", u"a pentagon"},
    {u"Hexagon", u"a hexagon"},
    {u"Annulus", u"an annulus"},
    {u"CompFig", u"a composite figure"},
    {u"Quadrilateral", u"a quadrilateral"},
    {u"GravelPath1", u"a path around a garden"},
    {u"GravelPath2", u"a path around a garden"},
    {u"Canal", u"a canal"},
    {u"Cylinder", u"a cylinder"},
    {u"TriangularPrism", u"a triangular prism"},
    {u"TriPrism2", u"a triangular prism"},
    {u"Cuboid3D", u"a rectangular prism"},
    {u"Pyramid", u"a pyramid"},
    {u"TriPyramid", u"a triangular pyramid"},
    {u"IrregularPrism", u"a prism"},
};

// Sentence patterns keyed by object name, adding sizes and counts that the kind words leave out. A
// brace slot names a field of the object, and a pair after the semicolon gives the singular and
// plural word. The text around a slot holds no number, so the slot must yield number and word
// together: Length 1, Width 2 and Height 3 read "a block 1 cube long, 2 cubes deep and 3 cubes
// high". The 10 by 10 grid of PlaneFig is fixed text, not a field. Where a pattern is split over
// two literals, the space ending the first keeps the words apart.
const DiagramFactWords kDiagramFacts[] = {
    {u"CountCube", u"a block {Length;cube|cubes} long, {Width;cube|cubes} deep and {Height;cube|cubes} high"},
    {u"CompQuan", u"a row of {NumQuan1;shape|shapes} with {Quan1;side|sides} above a row of "
                  u"{NumQuan2;shape|shapes} with {Quan2;side|sides}"},
    {u"NumberLine3", u"{TempCity;pairs}"},
    {u"PlaneFig", u"a {PolyName} {Length;square|squares} across and {Width;square|squares} high on a grid of "
                  u"10 by 10 squares"},
};

} // namespace

// The arrays have static storage, so a span from here or from the functions below stays valid for
// the whole run and copies no rows.
std::span<const DiagramFactWords> DiagramFacts() {
    // The span takes its length from the array, so a new row needs no count changed.
    return kDiagramFacts;
}

// Codes differ in length: "!v" is two characters but the typed multiplication sign is one, so a
// caller cannot step by a fixed two. "= ", "< " and "> ", which count as relation signs in
// NotationTables, have no row here.
std::span<const SignWord> SignWords() {
    return kSignWords;
}
// Units must be compared whole: "mm" and "min" both begin with "m", and a match on that letter
// alone would say metres. Variant spellings have rows of their own, so "h", "hr" and "hrs" all
// give hours.
std::span<const UnitWord> UnitWords() {
    return kUnitWords;
}
// Names must also be compared whole: "TangentCircle" begins "TangentCircle2", yet one has a
// tangent and the other tangents.
std::span<const DiagramKindWord> DiagramKinds() {
    return kDiagramKinds;
}

} // namespace SpokenTables
