// The one table of painters by object name. Adding a painter: its file, one row here,
// and its name taken out of kNotYetBuilt (docs/adding-a-painter.md).
#include "DiagramPainters.h"

#include "AnglePainters.h"
#include "DiagramDispatch.h"
#include "GraphPainter.h"
#include "Solids3D.h"
#include "Triangles.h"

namespace Diagrams {

namespace {

const DiagramDispatch::Entry kPainters[] = {
    {u"DrawTriangle", &PaintDrawTriangle},     {u"CongruentDegreeTriangle", &PaintCongruentDegreeTriangle},
    {u"CompAngles", &PaintCompAngles},         {u"SuppAngles", &PaintSuppAngles},
    {u"PointAngles", &PaintPointAngles},       {u"VertOppAngles", &PaintVertOppAngles},
    {u"GeometricLines", &PaintGeometricLines}, {u"Compass", &PaintCompass},
    {u"Graph", &PaintGraph},
    // Canal and solids
    {u"Canal", &PaintCanal},                   {u"Cylinder", &PaintCylinder},
    {u"TriangularPrism", &PaintTriangularPrism}, {u"TriPrism2", &PaintTriPrism2},
    {u"Cuboid3D", &PaintCuboid3D},             {u"Pyramid", &PaintPyramid},
    {u"TriPyramid", &PaintTriPyramid},         {u"IrregularPrism", &PaintIrregularPrism},
};

// Names that graphics strings may carry and that draw nothing until their painters
// are built.
const QStringView kNotYetBuilt[] = {
    u"NumberLine2",
    u"Square",
    u"AngleType",
    u"Quadrilateral2",
    u"Trapezium",
    u"Rectangle",
    u"Kite",
    u"Rhombus",
    u"CompQuan",
    u"PlaneFig",
    u"AreaTriangle",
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
    u"HalfPlane",
    u"TreeDiagram",
    u"GraphicalRep",
    u"ConstructStemplot",
    u"BoxPlot",
    u"SimilarTriangles",
    u"SimilarTriangles2",
    u"SimilarTriangles3",
    u"SimilarTriangles4",
    u"TangentCircle",
    u"TangentCircle2",
    u"AngleCentre",
    u"AngleCentre2",
    u"AngleSameSegment",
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
