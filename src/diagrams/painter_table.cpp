// The one table of painters by object name. Adding a painter: its file, one row here,
// and its name taken out of kNotYetBuilt (docs/adding-a-painter.md).
#include "DiagramPainters.h"

#include "AnglePainters.h"
#include "DiagramDispatch.h"
#include "FigureFrame.h"
#include "FigurePlane.h"
#include "GraphPainter.h"
#include "Triangles.h"

namespace Diagrams {

namespace {

const DiagramDispatch::Entry kPainters[] = {
    {u"DrawTriangle", &PaintDrawTriangle},     {u"CongruentDegreeTriangle", &PaintCongruentDegreeTriangle},
    {u"CompAngles", &PaintCompAngles},         {u"SuppAngles", &PaintSuppAngles},
    {u"PointAngles", &PaintPointAngles},       {u"VertOppAngles", &PaintVertOppAngles},
    {u"GeometricLines", &PaintGeometricLines}, {u"Compass", &PaintCompass},
    {u"Graph", &PaintGraph},
    // Plane figures on a horizontal base, and the constructions that draw nothing.
    {u"Quadrilateral2", &PaintQuadrilateral2}, {u"Trapezium", &PaintTrapezium},
    {u"Rectangle", &PaintRectangle},           {u"Square", &PaintSquare},
    {u"Kite", &PaintKite},                     {u"Rhombus", &PaintRhombus},
    {u"AreaTriangle", &PaintAreaTriangle},     {u"TangentCircle", &Figure::PaintNothing},
    {u"TangentCircle2", &Figure::PaintNothing}, {u"AngleCentre", &Figure::PaintNothing},
    {u"AngleCentre2", &Figure::PaintNothing},  {u"AngleSameSegment", &Figure::PaintNothing},
};

// Names that graphics strings may carry and that draw nothing until their painters
// are built.
const QStringView kNotYetBuilt[] = {
    u"NumberLine2",
    u"AngleType",
    u"CompQuan",
    u"PlaneFig",
    u"CountCube",
    u"Cube",
    u"Cuboid",
    u"Table",
    u"NumberLine3",
    u"Pentagon",
    u"Hexagon",
    u"Reflection",
    u"Translation",
    u"Rotation",
    u"Dilation",
    u"SelectSquares",
    u"Circle",
    u"FlowerBed",
    u"CompFig",
    u"Annulus",
    u"Quadrilateral",
    u"Cylinder",
    u"TriangularPrism",
    u"PieChart",
    u"GravelPath1",
    u"GravelPath2",
    u"NumberLine",
    u"CrossMult",
    u"PythagTriangle",
    u"TrigCone",
    u"CompFig2",
    u"CompFig3",
    u"AngDep",
    u"Cuboid3D",
    u"HalfPlane",
    u"Canal",
    u"TreeDiagram",
    u"GraphicalRep",
    u"ConstructStemplot",
    u"BoxPlot",
    u"SimilarTriangles",
    u"SimilarTriangles2",
    u"SimilarTriangles3",
    u"SimilarTriangles4",
    u"Pyramid",
    u"TriPrism2",
    u"TriPyramid",
    u"IrregularPrism",
};

} // namespace

std::span<const DiagramDispatch::Entry> PainterTable() {
    return kPainters;
}

std::span<const QStringView> NotYetBuilt() {
    return kNotYetBuilt;
}

void Install() {
    DiagramDispatch::InstallTable(PainterTable());
}

} // namespace Diagrams
