// The kite and the rhombus, each drawn as four right triangles (its quarters) meeting
// where the diagonals cross: the base-and-angles triangle draws the sides, ticks,
// dashed half-diagonals, side labels, right-angle box and letters of each quarter.
#include "DiagramParams.h"
#include "FigureFrame.h"
#include "FigurePlane.h"
#include "MLMarkup.h"
#include "Triangles.h"
#include "UF_diagram.h"
#include "fw_numbers.h"

#include <cmath>

namespace {

using DiagramDispatch::TagReader;
using ObjectsModule::MLInp;
using namespace Diagrams::Figure;

// A quarter's angle at the left or right vertex must make a right triangle: strictly
// between 0 and 90 degrees (anything else is a damaged object).
bool QuarterAngle(int degrees) {
    return degrees > 0 && degrees < 90;
}

void Quarter(fw::Graphics& g, const Place& p, int x, int y, int sideA, int angle, const QString& pairs) {
    // The three angles must add up to 180, so the third is derived: an angle of 35 passes 35, 90
    // and 55. The caller's pairs follow the shared geometry in one parameter string.
    ObjectsModule::DrawCongruentDegreeTriangle(
        g, p.row, ObjectsModule::ParamCongruentDegreeTriangle(x, y, sideA, angle, 90, 90 - angle, QString()) + pairs,
        p.s, p.yOrigin, p.xOrigin);
}

// --- Kite ---

void Kite(fw::Graphics& g, const Place& p, const TagReader& t) {
    const int s = p.s;
    const int xPos = t.Int(u"XPos", 0), yPos = t.Int(u"YPos", 0), sideA = t.Int(u"SideA", 0);
    const int upper = t.Int(u"TopLeftAngle", 0), lower = t.Int(u"TopBottomAngle", 0);
    // Checked before the first quarter, so a damaged kite draws nothing at all instead of some of
    // its quarters. It also keeps both tangents below positive.
    if (sideA <= 0 || !QuarterAngle(upper) || !QuarterAngle(lower)) return;
    const bool dash = t.Bool(u"ShowDash", false);
    // The right-hand quarters start at the right vertex and are flipped back towards the centre.
    // With xPos 10 and sideA 40 the vertices are at 10 and 90, and the diagonals cross at 50.
    const int right = xPos + 2 * sideA;
    const QString off = MLInp("ShowTicks", false);
    // The upper left quarter alone carries what must appear once: vertex letters, half-diagonal
    // lengths and the right-angle box. With ShowDash it also draws the left and upper
    // half-diagonals.
    Quarter(g, p, xPos, yPos, sideA, upper,
            off + MLInp("ShowVertLabels", t.Bool(u"ShowVertLabels", false)) +
                MLInp("SideALength", t.Str(u"SideALength")) + MLInp("SideBLength", t.Str(u"SideBLength")) +
                MLInp("SideCLength", t.Str(u"TopLeftLength")) +
                MLInp("ShowRightAngle", t.Bool(u"ShowRightAngle", false)) + MLInp("ShowSideA", dash) +
                MLInp("ShowSideB", dash) + MLInp("DashedSideB", dash) + MLInp("DashedSideA", dash) +
                MLInp("KiteTicks", true) + MLInp("KiteAdjLbl", t.Int(u"KiteAdjLbl", 0)));
    // Draws neither half-diagonal, because the upper one belongs to the first quarter and the
    // right one to the last. Drawing a shared edge twice would lay one set of dashes over another.
    Quarter(g, p, right, yPos, sideA, upper,
            off + MLInp("ShowVertLabels", false) + MLInp("SideCLength", t.Str(u"TopRightLength")) +
                MLInp("ShowSideA", false) + MLInp("ShowSideB", false) + MLInp("HFlipHdl", -1) +
                MLInp("KiteTicks", true));
    // Side B is the lower half-diagonal, which no other quarter draws; side A is left to the first
    // quarter.
    Quarter(g, p, xPos, yPos, sideA, lower,
            off + MLInp("ShowVertLabels", false) + MLInp("SideCLength", t.Str(u"BotLeftLength")) +
                MLInp("ShowSideA", false) + MLInp("ShowSideB", dash) + MLInp("DashedSideB", dash) +
                MLInp("VFlipHdl", -1) + MLInp("KiteTicks", true));
    // Flipped both ways; its side A supplies the right half-diagonal, completing the four.
    Quarter(g, p, right, yPos, sideA, lower,
            off + MLInp("ShowVertLabels", false) + MLInp("SideCLength", t.Str(u"BotRightLength")) +
                MLInp("ShowSideA", dash) + MLInp("ShowSideB", false) + MLInp("DashedSideA", dash) +
                MLInp("VFlipHdl", -1) + MLInp("HFlipHdl", -1) + MLInp("KiteTicks", true));

    // The angles at the left and right vertices, where the two sides are 17 scale
    // steps apart.
    const double t1 = std::tan(double(UF::ToRad(upper, 0))), t2 = std::tan(double(UF::ToRad(lower, 0)));
    // At a distance dx from the vertex the two sides are dx × (t1 + t2) apart, which is solved
    // here for a gap of 17 × s. Two 45 degree angles at scale 2 give 34 / 2 = 17.
    const double dx = fw::ToInteger(17.0 * s / (t1 + t2));
    // The upper side is t1 × dx above the horizontal diagonal at that point, and the label's y
    // goes 9 scale steps higher still: 17 + 18 = 35 in the same example.
    const double dy = fw::ToInteger(t1 * dx + 9.0 * s);
    const double Lx = p.X(xPos), Ly = p.Y(yPos);
    Label(g, p.row, t.Str(u"LabelLeftAngle"), Lx + dx, Ly - dy, s);
    const QString rightLabel = t.Str(u"LabelRightAngle");
    // The empty test has to come before Ending, since the wrapped text "#f#f" is no longer empty
    // and Label would not skip it. The text ends dx plus two scale steps left of the right vertex:
    // sideA 40, scale 2 and dx 17 give Lx + 139.
    if (!rightLabel.isEmpty()) Label(g, p.row, Ending(rightLabel), Lx + (2.0 * sideA - 2) * s - dx, Ly - dy, s);
}

// --- Rhombus ---

void Rhombus(fw::Graphics& g, const Place& p, const TagReader& t) {
    const int xPos = t.Int(u"XPos", 0), yPos = t.Int(u"YPos", 0), sideA = t.Int(u"SideA", 0);
    const int angle = t.Int(u"AngleB", 0);
    // One angle serves all four quarters, which is what makes the four sides equal.
    if (sideA <= 0 || !QuarterAngle(angle)) return;
    const bool dash = t.Bool(u"ShowDash", false);
    const int right = xPos + 2 * sideA;
    const QString off = MLInp("ShowTicks", false);
    // Unlike the kite, the angle labels are handed to this quarter as parameters instead of being
    // placed afterwards. Half-diagonals are shared out among the quarters as in Kite, each drawn
    // once.
    Quarter(g, p, xPos, yPos, sideA, angle,
            off + MLInp("ShowVertLabels", t.Bool(u"ShowVertLabels", false)) +
                MLInp("SideALength", t.Str(u"SideALength")) + MLInp("SideBLength", t.Str(u"SideBLength")) +
                MLInp("SideCLength", t.Str(u"TopLeftLength")) + MLInp("LabelAngleA", t.Str(u"LabelAngleA")) +
                MLInp("LabelAngleB", t.Str(u"LabelAngleB")) +
                MLInp("ShowRightAngle", t.Bool(u"ShowRightAngle", false)) + MLInp("ShowSideA", dash) +
                MLInp("ShowSideB", dash) + MLInp("DashedSideB", dash) + MLInp("DashedSideA", dash) +
                MLInp("KiteAdjLbl", t.Int(u"KiteAdjLbl", 0)) + MLInp("RhombusTicks", true) +
                MLInp("AdjForRhomRgtAng", t.Bool(u"AdjForRhomRgtAng", false)));
    Quarter(g, p, right, yPos, sideA, angle,
            off + MLInp("ShowVertLabels", false) + MLInp("SideCLength", t.Str(u"TopRightLength")) +
                MLInp("ShowSideA", false) + MLInp("ShowSideB", false) + MLInp("HFlipHdl", -1) +
                MLInp("RhombusTicks", true));
    Quarter(g, p, xPos, yPos, sideA, angle,
            off + MLInp("ShowVertLabels", false) + MLInp("SideCLength", t.Str(u"BotLeftLength")) +
                MLInp("ShowSideA", false) + MLInp("ShowSideB", dash) + MLInp("DashedSideB", dash) +
                MLInp("VFlipHdl", -1) + MLInp("RhombusTicks", true));
    // Supplies the right half-diagonal, which the upper right quarter leaves out.
    Quarter(g, p, right, yPos, sideA, angle,
            off + MLInp("ShowVertLabels", false) + MLInp("SideCLength", t.Str(u"BotRightLength")) +
                MLInp("ShowSideA", dash) + MLInp("ShowSideB", false) + MLInp("DashedSideA", dash) +
                MLInp("VFlipHdl", -1) + MLInp("HFlipHdl", -1) + MLInp("RhombusTicks", true));
}

} // namespace

namespace ObjectsModule {

void DrawKite(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin, int xOrigin) {
    // Declared before the painting call so that the state is restored on every way out, including
    // the early return for unusable sizes or angles.
    KeepState keep(g);
    Kite(g, Place(quesIndex, scale, yOrigin, xOrigin), TagReader(params));
}

void DrawRhombus(fw::Graphics& g, int quesIndex, const QString& params, int scale, int yOrigin, int xOrigin) {
    KeepState keep(g);
    Rhombus(g, Place(quesIndex, scale, yOrigin, xOrigin), TagReader(params));
}

} // namespace ObjectsModule

namespace Diagrams {

void PaintKite(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    // The tags arrive already wrapped in a reader, so only the Place is built here; the drawing is
    // the same as through DrawKite.
    Kite(g, Figure::Place(call), call.tags);
}

void PaintRhombus(fw::Graphics& g, const DiagramDispatch::Call& call) {
    Figure::KeepState keep(g);
    Rhombus(g, Figure::Place(call), call.tags);
}

} // namespace Diagrams
