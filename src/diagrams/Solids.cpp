// Unit-cube blocks in oblique view: front face true to size, receding edges up and to
// the right at 45 degrees with a depth step of half the unit height. Three pale faces
// filled half opaque, a blue grid of unit edges, and, with edge labels, the three
// hidden edges dashed.
#include "Solids.h"

#include "DiagramParams.h"
#include "DrawPrimitives.h"
#include "FigureFrame.h"
#include "MLMarkup.h"

#include <QPoint>

namespace Diagrams {

namespace {

using ObjectsModule::MLInp;

constexpr int kBlue = 0x0000FF;
constexpr int kFront = 0xFFFFAA; // (255, 255, 170)
constexpr int kTop = 0xFFFFCC;   // (255, 255, 204)
constexpr int kRight = 0xFFFFEE; // (255, 255, 238)
const QString kNoLabels = QStringLiteral("l = ");
// Most unit cubes along one edge of a block (the questions draw up to about ten).
constexpr int kMaxUnits = 1000;

// One face: border in the fill colour, half opaque, one device pixel wide.
void Face(fw::Graphics& g, int colour, QPoint a, QPoint b, QPoint c, QPoint d) {
    ObjectsModule::DrawPolyShape2D(g, colour, colour, 50, a, b, c, d, 1, 100);
}

void CountCube(fw::Graphics& g, const Figure::Place& p, const DiagramDispatch::TagReader& t) {
    const int s = p.s;
    const int length = t.Int(u"Length", 0), width = t.Int(u"Width", 0), height = t.Int(u"Height", 0);
    // A count beyond any block the questions draw is damaged data: nothing is drawn.
    if (length > kMaxUnits || width > kMaxUnits || height > kMaxUnits) return;
    const int sideLength = t.Int(u"SideLength", 18), sideHeight = t.Int(u"SideHeight", 0);
    const QString lengthLabel = t.Str(u"CuboidSideLength", kNoLabels);
    const QString widthLabel = t.Str(u"CuboidSideWidth", QStringLiteral("l"));
    const QString heightLabel = t.Str(u"CuboidSideHeight", QStringLiteral("l"));

    // Unit sizes and corners in device units, each checked once; a value that is not
    // usable leaves the whole block undrawn.
    const double uw = double(s) * sideLength;
    const double uh = sideHeight != 0 ? double(s) * sideHeight : uw;
    int h, D, x0, y0, xR, yF, yB, iuw, iuh, farX, backY;
    if (!ToDevice(uh / 2, h) || !ToDevice(uw, iuw) || !ToDevice(uh, iuh) || !ToDevice(double(width) * h, D) ||
        !ToDevice(p.X(t.Int(u"XPos", 0)), x0) || !ToDevice(p.Y(t.Int(u"YPos", 0)), y0) ||
        !ToDevice(double(x0) + double(length) * iuw, xR) || !ToDevice(double(y0) + D, yF) ||
        !ToDevice(double(yF) + double(height) * iuh, yB) || !ToDevice(double(xR) + D, farX) ||
        !ToDevice(double(yB) - D, backY))
        return;

    Face(g, kFront, {x0, yF}, {xR, yF}, {xR, yB}, {x0, yB});
    Face(g, kTop, {x0, yF}, {xR, yF}, {farX, y0}, {x0 + D, y0});
    Face(g, kRight, {xR, yF}, {farX, y0}, {farX, backY}, {xR, yB});

    for (int j = 0; j <= height; ++j) {
        const double yj = yF + double(j) * iuh;
        Figure::Line(g, x0, yj, xR, yj, s, kBlue);
        Figure::Line(g, xR, yj, double(xR) + D, yj - D, s, kBlue);
    }
    for (int j = 0; j <= length; ++j) {
        const double xj = x0 + double(j) * iuw;
        Figure::Line(g, xj, yF, xj, yB, s, kBlue);
        if (j < length) Figure::Line(g, xj, yF, xj + D, y0, s, kBlue);
    }
    for (int k = 1; k <= width; ++k) {
        const double d = double(k) * h;
        Figure::Line(g, x0 + d, yF - d, xR + d, yF - d, s, kBlue);
        Figure::Line(g, xR + d, yF - d, xR + d, yB - d, s, kBlue);
    }

    // Labels and hidden edges only when the length label was given (tag names and this
    // value compare ignoring case).
    if (lengthLabel.compare(kNoLabels, Qt::CaseInsensitive) == 0) return;
    Figure::Label(g, p.row, Figure::Centred(lengthLabel), Trunc((double(x0) + xR) / 2), yB - 6.0 * s, s);
    Figure::Label(g, p.row, widthLabel, Trunc(xR + D / 2.0 + 5.0 * s), Trunc(yB - D / 2.0 - 11.0 * s), s);
    Figure::Label(g, p.row, heightLabel, double(xR) + D + 5.0 * s,
                  Trunc((double(y0) + yB - D) / 2 - 11.0 * s), s);
    Figure::Dashed(g, x0, yB, double(x0) + D, double(yB) - D, s, kBlue);
    Figure::Dashed(g, double(x0) + D, double(yB) - D, double(xR) + D, double(yB) - D, s, kBlue);
    Figure::Dashed(g, double(x0) + D, double(yB) - D, double(x0) + D, y0, s, kBlue);
}

// A one-cube block of the solid's own size, handed to the block painter.
QString OneCube(const DiagramDispatch::TagReader& t) {
    return ObjectsModule::ParamCountCube(t.Int(u"XPos", 0), t.Int(u"YPos", 0), 1, 1, 1, QString());
}

} // namespace

void PaintCountCube(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    CountCube(g, Figure::Place(call), call.tags);
}

void PaintCube(fw::Graphics& g, const DiagramDispatch::Call& call) {
    const auto& t = call.tags;
    const QString text = OneCube(t) + MLInp(QStringLiteral("SideLength"), t.Int(u"Length", 0)) +
                         MLInp(QStringLiteral("CuboidSideLength"), kNoLabels + t.Str(u"SideLength"));
    ObjectsModule::DrawCountCube(g, call.row, text, call.scale, call.yOrigin, call.xOrigin);
}

void PaintCuboid(fw::Graphics& g, const DiagramDispatch::Call& call) {
    const auto& t = call.tags;
    // "Width" is read by the object's writer and shown only by its label: the drawn
    // depth is half the drawn height.
    const QString unit = t.Str(u"UnitStr", QStringLiteral("!i cm!i"));
    const QString text =
        OneCube(t) + MLInp(QStringLiteral("SideLength"), t.Int(u"Length", 0)) +
        MLInp(QStringLiteral("CuboidSideLength"), kNoLabels + t.Str(u"SideLength") + unit) +
        MLInp(QStringLiteral("SideHeight"), t.Int(u"Height", 0)) +
        MLInp(QStringLiteral("CuboidSideWidth"), QStringLiteral("w = ") + t.Str(u"SideWidth") + unit) +
        MLInp(QStringLiteral("CuboidSideHeight"), QStringLiteral("h = ") + t.Str(u"SideHeight") + unit);
    ObjectsModule::DrawCountCube(g, call.row, text, call.scale, call.yOrigin, call.xOrigin);
}

} // namespace Diagrams

namespace ObjectsModule {

void DrawCountCube(fw::Graphics& g, int row, const QString& parameters, int scale, int yOrigin, int xOrigin) {
    Diagrams::Figure::KeepState keep(g);
    Diagrams::CountCube(g, Diagrams::Figure::Place(row, scale, yOrigin, xOrigin),
                        DiagramDispatch::TagReader(parameters));
}

} // namespace ObjectsModule
