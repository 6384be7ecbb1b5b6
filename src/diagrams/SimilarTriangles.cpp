// Similar triangles: the midline figure with its dimension arrows, and the mirror,
// canal and shadow figures of a large triangle and one of half its size. Every triangle
// is a base-and-angles triangle of 50°, 90° and 40°; the painters add the marks the
// engine does not draw.
#include "TriangleFigures.h"

#include "DiagramParams.h"
#include "DisplayHelpers.h"
#include "MLMarkup.h"
#include "Solids3D.h"
#include "Triangles.h"
#include "UF_diagram.h"
#include "UF_words.h"

#include <cmath>

namespace ObjectsModule {

// Works in device units: x, y is the left end of the upper bar, and length and width arrive
// already multiplied by scale. The label sits in a gap of 22 * scale around the middle, so length
// has to exceed that for the two arrow stems to keep apart.
void ArrowHeadLabel3(fw::Graphics& g, int row, int x, int y, int length, int width, const QString& label,
                     int scale) {
    using namespace Diagrams;
    int m, y2, top, bottom;
    // The order of these tests matters: top and bottom are worked out from y2, which the second
    // test sets. With y = 100, length = 80 and scale = 1, y2 is 180, top 129 and bottom 151. If
    // one value cannot be converted, nothing at all is drawn.
    if (!ToDevice(x + width / 2.0, m) || !ToDevice(double(y) + length, y2) ||
        !ToDevice((double(y) + y2) / 2 - 11.0 * scale, top) ||
        !ToDevice((double(y) + y2) / 2 + 11.0 * scale, bottom))
        return;
    DrawArrowHead(g, m, y, m, top, false, Display::kBlack, 6 * scale, false, true, false, scale, 1, 0, 1);
    DrawArrowHead(g, m, y2, m, bottom, false, Display::kBlack, 6 * scale, false, true, false, scale, 1, 0, 1);
    // End bars across the full width; the arrows run down their centre at m.
    Display::Line(g, x, y, double(x) + width, y, Display::kBlack, scale);
    Display::Line(g, x, y2, double(x) + width, y2, Display::kBlack, scale);
    Label(g, row, "#c" + label + "#c", m, top - 6.0 * scale, scale);
}

} // namespace ObjectsModule

namespace Diagrams {

namespace {

using namespace Display;
using ObjectsModule::MLInp;

// tan 50°, of the radians the figures have always used.
const double kTan50 = std::tan(0.8726646259971648);
// Appended to a length even when its label is empty, so a painter adds it only to texts that come
// without a unit.
const QString kCm = QStringLiteral("!i cm!i");

// x, y and base are in figure units; scale and origins go to the engine separately. Unflipped, (x,
// y) is the 50° corner at the left end of the base and the right angle is at the other end, so the
// upright side is base * tan 50°: a base of 100 gives about 119.
void Triangle(fw::Graphics& g, const DiagramDispatch::Call& c, int x, int y, double base,
              const QString& extra) {
    ObjectsModule::DrawCongruentDegreeTriangle(
        g, c.row, ObjectsModule::ParamCongruentDegreeTriangle(x, y, base, 50, 90, 40, extra), c.scale,
        c.yOrigin, c.xOrigin);
}

} // namespace

// The triangles are placed in figure units, while the letters and arrows the painter adds are
// placed in device units, so the same geometry is worked out twice and a change to one must be
// made to the other.
void PaintSimilarTriangles(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos", 0);
    const int yPos = t.Int(u"YPos", 0);
    const int width = t.Int(u"TriWidth", 0);
    const QString baseLabel = t.Str(u"PassYU"), midLabel = t.Str(u"PassY"), upperLabel = t.Str(u"PassRL");
    const int first = t.Int(u"PassT", 0);
    const QString lowerLabel = t.Str(u"Label1");
    // Has to come before the first triangle, since everything below is measured from xPos.
    ObjectsModule::AdjXPosWsh(g, xPos, t.Int(u"QuesNum", 0));

    Triangle(g, c, xPos, yPos, width,
             UF::TicksLabelsFT() + MLInp("SideALength", baseLabel + kCm) + MLInp("SideBLength", QString()) +
                 MLInp("GetIndex", first) + UF::RA() + MLInp("ShowOneAngleMarker", true));
    // The half-size triangle starts at the midpoint of the large one's slanting side, so its base
    // is the midline and ends on the upright side. Its other two sides lie along the large
    // triangle's and are switched off. Its own labels are off too; the letters first + 3 and first
    // + 4 are written below.
    Triangle(g, c, Trunc(xPos + width / 2.0), Trunc(yPos - (width / 2.0) * kTan50), width / 2.0,
             UF::TicksLabelsFalse() + MLInp("SideALength", midLabel + kCm) + MLInp("SideBLength", QString()) +
                 MLInp("GetIndex", first + 3) + UF::RA() + MLInp("ShowOneAngleMarker", true) +
                 MLInp("ShowSideB", false) + MLInp("ShowSideC", false));

    // Device positions. For yPos = 200, width = 100, scale 1 and origin 0: H = 50, Ym = 140, apex
    // = 80 and halfHeight = 59.
    const double W = double(xPos) * s + c.xOrigin, Y = double(yPos) * s + c.yOrigin;
    const double T = double(width) * s;
    const int H = Trunc(T / 2);
    const double Ym = Trunc(Y - H * kTan50);
    const double apex = Trunc(Y - T * kTan50);
    const int halfHeight = Trunc(H * kTan50);
    Label(g, c.row, "#f" + UF::LetterString(first + 3) + "#f", W + H - 3.0 * s, Ym - 18.0 * s, s);
    Label(g, c.row, UF::LetterString(first + 4), W + T + 3.0 * s, Ym - 18.0 * s, s);
    int ax, ay, am;
    if (!ToDevice(W + T + 20.0 * s, ax) || !ToDevice(Ym, am) || !ToDevice(apex, ay)) return;
    // Both arrows use the same halfHeight, one down from the midline and one down from the apex.
    // In the example above they cover 140 to 199 and 80 to 139. lowerLabel is drawn as given,
    // whereas upperLabel gets the unit here.
    ObjectsModule::ArrowHeadLabel3(g, c.row, ax, am, halfHeight, 10 * s, lowerLabel, s);
    ObjectsModule::ArrowHeadLabel3(g, c.row, ax, ay, halfHeight, 10 * s, upperLabel + kCm, s);
}

// The mirror figure: the two triangles back to back about the shared vertex M.
void PaintSimilarTriangles2(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos", 0);
    const int yPos = t.Int(u"YPos", 0);
    const int width = t.Int(u"TriWidth", 140);
    // One flag switches all three kinds of angle mark, on both triangles alike.
    const bool marks = t.Bool(u"ShowRightAngle", false);
    // Printed, the figure sits a little further left.
    if (s >= 2) xPos -= 10;
    // Taken after the printed shift, so that both triangles and the M move together. xPos is the
    // left edge of the whole figure: with xPos = 20 and width = 140 the shared corner is at 90,
    // the small triangle reaches back to 20 and the large one on to 230.
    const int bx = Trunc(xPos + width / 2.0);
    const QString common = MLInp("ShowRightAngle", marks) + MLInp("ShowOneAngleMarker", marks) +
                           MLInp("ShowRHTTwoAngles", marks) + MLInp("ShowVerLabB", false);
    Triangle(g, c, bx, yPos, width,
             UF::TicksLabelsFT() + MLInp("SideALength", t.Str(u"RightHorLbl")) +
                 MLInp("SideBLength", t.Str(u"RightVertLbl")) + MLInp("GetIndex", 25) + common);
    // Same starting corner as the large triangle; the horizontal flip makes it extend to the left.
    Triangle(g, c, bx, yPos, width / 2.0,
             UF::TicksLabelsFT() + MLInp("SideALength", t.Str(u"LeftHorLbl")) +
                 MLInp("SideBLength", t.Str(u"LeftVertLbl")) + MLInp("GetIndex", 2) + common +
                 MLInp("HFlipHdl", -1));
    // ShowVerLabB is off in both triangles, so the shared corner gets its single letter here.
    Label(g, c.row, QStringLiteral("#cM#c"), c.xOrigin + double(s) * (bx + 2.0),
          c.yOrigin + double(s) * yPos - 8.0 * s, s);
}

// The canal figure: the large triangle spans a striped canal, the small one lies on the
// near bank turned over below the base line.
void PaintSimilarTriangles3(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = t.Int(u"XPos", 0), yPos = t.Int(u"YPos", 0);
    const int width = t.Int(u"TriWidth", 100);
    // Governs only the two angle marker tags; UF::RA() is passed whatever its value.
    const bool arcs = t.Bool(u"ShowAngles", false);
    const int bx = Trunc(xPos + width / 2.0);
    int bandX, bandY;
    // The band is drawn first so that the triangles lie over it. It runs from the large triangle's
    // apex down to the base line and 10 units past the figure on either side: with xPos = 20 and
    // width = 100 the figure spans 20 to 170 and the band 10 to 180. Its corner is in device
    // units, its size in figure units. An unusable corner drops only the band.
    if (ToDevice(c.xOrigin + double(s) * (xPos - 10), bandX) &&
        ToDevice(c.yOrigin + double(s) * yPos - width * kTan50 * s, bandY))
        ObjectsModule::DrawCanal2(g, c.row, bandX, bandY, Trunc(width * 1.5 + 20), Trunc(width * kTan50), s,
                                  2, 15);
    const QString common = UF::RA() + MLInp("ShowOneAngleMarker", arcs) + MLInp("ShowRHTTwoAngles", arcs) +
                           MLInp("ShowVerLabB", false);
    Triangle(g, c, bx, yPos, width,
             UF::TicksLabelsFT() + MLInp("SideALength", t.Str(u"RightHorLbl")) +
                 MLInp("SideBLength", t.Str(u"RightVertLbl")) + MLInp("GetIndex", 25) + common);
    // Flipped both ways about the shared corner, so it extends left and downwards from the base
    // line, clear of the band's height.
    Triangle(g, c, bx, yPos, width / 2.0,
             UF::TicksLabelsFT() + MLInp("SideALength", t.Str(u"LeftHorLbl")) +
                 MLInp("SideBLength", t.Str(u"LeftVertLbl")) + MLInp("GetIndex", 2) + common +
                 MLInp("HFlipHdl", -1) + MLInp("VFlipHdl", -1) + MLInp("HFlipHdl", -1));
    Label(g, c.row, QStringLiteral("P"), c.xOrigin + double(s) * bx, c.yOrigin + double(s) * yPos - 8.0 * s,
          s);
}

// The shadow figure: the small triangle inside the large one, of which only its
// vertical side shows.
void PaintSimilarTriangles4(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos", 0);
    const int yPos = t.Int(u"YPos", 0);
    const QString rightHor = t.Str(u"RightHorLbl");
    const int width = t.Int(u"TriWidth", 150);
    const bool marks = t.Bool(u"ShowRightAngle", false);
    ObjectsModule::AdjXPosWsh(g, xPos, t.Int(u"QuesNum", 0));
    const QString common = MLInp("ShowRightAngle", marks) + MLInp("ShowOneAngleMarker", marks) +
                           MLInp("ShowRHTTwoAngles", marks) + MLInp("SimTri4", true);
    // No SideALength is passed: rightHor belongs only to the stretch of base beyond the small
    // triangle and is written at the end.
    Triangle(g, c, xPos, yPos, width,
             UF::TicksLabelsFT() + MLInp("SideBLength", t.Str(u"RightVertLbl")) + MLInp("GetIndex", 3) +
                 common + MLInp("ShowVerLabB", false));
    // Starts at the same corner with half the base, so its upright side stands at the middle of
    // the large base and its top meets the slanting side. The two sides switched off would run
    // along the large triangle's own.
    Triangle(g, c, xPos, yPos, width / 2.0,
             UF::TicksLabelsFT() + MLInp("SideALength", t.Str(u"LeftHorLbl")) +
                 MLInp("SideBLength", t.Str(u"LeftVertLbl")) + MLInp("GetIndex", 1) + common +
                 MLInp("ShowSideA", false) + MLInp("ShowSideC", false));
    // Three quarters along is the middle of the base's right half: for xPos = 0 and width = 150
    // that half runs from 75 to 150 and the label is placed at 112.5, before scaling.
    Label(g, c.row, "#c" + rightHor + "#c", Trunc((xPos + 0.75 * width) * s + c.xOrigin),
          c.yOrigin + double(s) * yPos - 5.0 * s, s);
}

} // namespace Diagrams
