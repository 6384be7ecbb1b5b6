// The one table of painters by object name. Adding a painter: its file and one row here
// (docs/adding-a-painter.md).
#include "DiagramPainters.h"

#include "AnglePainters.h"
#include "DataDisplays.h"
#include "DiagramDispatch.h"
#include "DisplayPainters.h"
#include "FigureFrame.h"
#include "FigurePlane.h"
#include "Figures2.h"
#include "GraphPainter.h"
#include "Solids.h"
#include "Solids3D.h"
#include "TriangleFigures.h"
#include "Triangles.h"

namespace Diagrams {

namespace {

// Each row pairs an object name with the function that paints it. The name has to be spelled as in
// the object's head, which the Param functions in DiagramParams.cpp write; some names begin with
// another whole name, such as CompFig2 and CompFig, so the full text matters. Rows with
// PaintNothing keep a name in the table although it has no picture; AngDep is one that stands
// apart from the main group of them. Replacing the DrawTriangle row does not change
// CongruentDegreeTriangle, whose code calls the three-sides function directly and not through this
// table.
const DiagramDispatch::Entry kPainters[] = {
    {u"DrawTriangle", &PaintDrawTriangle},
    {u"CongruentDegreeTriangle", &PaintCongruentDegreeTriangle},
    {u"CompAngles", &PaintCompAngles},
    {u"SuppAngles", &PaintSuppAngles},
    {u"PointAngles", &PaintPointAngles},
    {u"VertOppAngles", &PaintVertOppAngles},
    {u"GeometricLines", &PaintGeometricLines},
    {u"Compass", &PaintCompass},
    {u"Graph", &PaintGraph},
    // Plane figures on a horizontal base, and the constructions that draw nothing.
    {u"Quadrilateral2", &PaintQuadrilateral2},
    {u"Trapezium", &PaintTrapezium},
    {u"Rectangle", &PaintRectangle},
    {u"Square", &PaintSquare},
    {u"Kite", &PaintKite},
    {u"Rhombus", &PaintRhombus},
    {u"AreaTriangle", &PaintAreaTriangle},
    {u"TangentCircle", &Figure::PaintNothing},
    {u"TangentCircle2", &Figure::PaintNothing},
    {u"AngleCentre", &Figure::PaintNothing},
    {u"AngleCentre2", &Figure::PaintNothing},
    {u"AngleSameSegment", &Figure::PaintNothing},
    {u"HalfPlane", &Figure::PaintNothing},
    // Data displays and transformation diagrams.
    {u"NumberLine2", &PaintNumberLine2},
    {u"NumberLine3", &PaintNumberLine3},
    {u"NumberLine", &PaintNumberLine},
    {u"AngleType", &PaintAngleType},
    {u"PlaneFig", &PaintPlaneFig},
    {u"FlowerBed", &PaintFlowerBed},
    {u"Table", &PaintTable},
    {u"PieChart", &PaintPieChart},
    {u"Dilation", &PaintDilation},
    {u"Translation", &PaintTranslation},
    // Data displays, similar triangles and right-triangle figures.
    {u"TreeDiagram", &PaintTreeDiagram},
    {u"ConstructStemplot", &PaintConstructStemplot},
    {u"SimilarTriangles", &PaintSimilarTriangles},
    {u"SimilarTriangles2", &PaintSimilarTriangles2},
    {u"SimilarTriangles3", &PaintSimilarTriangles3},
    {u"SimilarTriangles4", &PaintSimilarTriangles4},
    {u"PythagTriangle", &PaintPythagTriangle},
    {u"TrigCone", &PaintTrigCone},
    {u"CompFig2", &PaintCompFig2},
    {u"CompFig3", &PaintCompFig3},
    {u"AngDep", &Figure::PaintNothing},
    {u"CrossMult", &PaintCrossMult},
    {u"BoxPlot", &PaintBoxPlot},
    {u"GraphicalRep", &PaintGraphicalRep},
    {u"CompQuan", &PaintCompQuan},
    {u"Rotation", &PaintRotation},
    {u"Reflection", &PaintReflection},
    // Unit-cube blocks, grids, circles, polygons, composite figures and paths.
    {u"CountCube", &PaintCountCube},
    {u"Cube", &PaintCube},
    {u"Cuboid", &PaintCuboid},
    {u"SelectSquares", &PaintSelectSquares},
    {u"Circle", &PaintCircle},
    {u"Pentagon", &PaintPentagon},
    {u"Hexagon", &PaintHexagon},
    {u"Annulus", &PaintAnnulus},
    {u"CompFig", &PaintCompFig},
    {u"Quadrilateral", &PaintQuadrilateral},
    {u"GravelPath1", &PaintGravelPath1},
    {u"GravelPath2", &PaintGravelPath2},
    // Canal and solids
    {u"Canal", &PaintCanal},
    {u"Cylinder", &PaintCylinder},
    {u"TriangularPrism", &PaintTriangularPrism},
    {u"TriPrism2", &PaintTriPrism2},
    {u"Cuboid3D", &PaintCuboid3D},
    {u"Pyramid", &PaintPyramid},
    {u"TriPyramid", &PaintTriPyramid},
    {u"IrregularPrism", &PaintIrregularPrism},
};

} // namespace

// A view of the array, not a copy. The array has static storage, so the span stays valid for the
// whole run, and its length follows from the rows, with no count to update when one is added.
std::span<const DiagramDispatch::Entry> PainterTable() {
    return kPainters;
}

// Hands the rows to the dispatcher. Nothing here runs it on its own, so start-up code has to call
// it before objects are painted by name. The dispatcher may keep the span after this returns,
// because the rows are never destroyed while the program runs normally.
void Install() {
    DiagramDispatch::InstallTable(PainterTable());
}

} // namespace Diagrams
