// The triangle of the area questions: on a horizontal base, its height dashed from the
// apex down to the base with a right-angle box at the foot, a dashed dimension arrow
// under the base with the base's measurement and the height's measurement beside the
// height; optionally lettered as a face of a pyramid.
#include "DrawPrimitives.h"
#include "FigureFrame.h"
#include "FigurePlane.h"
#include "fw_numbers.h"

namespace {

using DiagramDispatch::TagReader;
using Diagrams::ToDevice;
using namespace Diagrams::Figure;

void AreaTriangle(fw::Graphics& g, const Place& p, const TagReader& t) {
    const int s = p.s;
    const double sideA = t.Int(u"SideA", 0), sideB = t.Int(u"SideB", 0), sideC = t.Int(u"SideC", 0);
    int x0, y0, xR, xA, yA;
    if (!ToDevice(p.X(t.Int(u"XPos", 0)), x0) || !ToDevice(p.Y(t.Int(u"YPos", 0)), y0) ||
        !ToDevice(x0 + s * sideA, xR) || !ToDevice(x0 + s * sideB, xA) || !ToDevice(y0 - s * sideC, yA))
        return;
    const QString unit = t.Str(u"UnitStr", QStringLiteral("!i m!i"));
    const bool pyramid = t.Bool(u"Pyramid", false);

    Dashed(g, xA, y0, xA, yA, s);
    Line(g, x0, y0, xR, y0, s);
    Line(g, x0, y0, xA, yA, s);
    Line(g, xR, y0, xA, yA, s);
    RightAngle(g, xA - 5.0 * s, y0 - 5.0 * s, s);
    ObjectsModule::DrawArrowHead(g, x0 + 2 * s, y0 + 14 * s, xR - s, y0 + 14 * s, true, 0, 4 * s, true, true, true,
                                 s, 1, 0, s);
    const double xM = x0 + fw::ToInteger((s * sideA) / 2);
    Label(g, p.row, Centred(t.Str(u"SideLength") + unit), xM, y0 + 6.0 * s, s);
    if (pyramid) {
        Label(g, p.row, Ending(QStringLiteral("B")), x0 - 3.0 * s, y0 - 18.0 * s, s);
        Label(g, p.row, QStringLiteral("C"), xR + 3.0 * s, y0 - 18.0 * s, s);
        Label(g, p.row, Centred(QStringLiteral("M")), xM, y0 - 10.0 * s, s);
        Label(g, p.row, Centred(QStringLiteral("V")), xM, yA - 26.0 * s, s);
    }
    const QString height = t.Str(u"SideWidth") + unit;
    Label(g, p.row, pyramid ? Centred(height) : height, xA + 4.0 * s,
          fw::ToInteger(y0 - (s * sideC) / 2 - 11.0 * s), s);
}

} // namespace

namespace ObjectsModule {

void DrawAreaTriangle(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin,
                      int xOrigin) {
    KeepState keep(g);
    AreaTriangle(g, Place(quesIndex, scale, yOrigin, xOrigin), TagReader(params));
}

} // namespace ObjectsModule

namespace Diagrams {

void PaintAreaTriangle(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    AreaTriangle(g, Figure::Place(call), call.tags);
}

} // namespace Diagrams
