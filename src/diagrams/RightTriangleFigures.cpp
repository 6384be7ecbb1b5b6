// Figures of right-angled triangles: the isosceles triangle split by its dashed height,
// the cone drawn on its axial triangle with a dashed back rim, and two right-angled
// triangles sharing their vertical side.
#include "TriangleFigures.h"

#include "DiagramParams.h"
#include "DisplayHelpers.h"
#include "EquationObjects.h"
#include "MLMarkup.h"
#include "Triangles.h"
#include "UF_diagram.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <cmath>

namespace Diagrams {

namespace {

using namespace Display;
using ObjectsModule::MLInp;

constexpr double kPi = 3.141592653589793;
// Most points of a cone's rim; a longer list draws no rim.
constexpr int kMaxRimPoints = 8000;

void Triangle(fw::Graphics& g, const DiagramDispatch::Call& c, int x, int y, double base, double angleB,
              double angleC, double angleA, const QString& extra) {
    ObjectsModule::DrawCongruentDegreeTriangle(
        g, c.row, ObjectsModule::ParamCongruentDegreeTriangle(x, y, base, angleB, angleC, angleA, extra),
        c.scale, c.yOrigin, c.xOrigin);
}

// The tangent of a whole-degree angle, of the single-precision radians the figures use.
double TanDeg(int degrees) {
    return std::tan(double(UF::ToRad(degrees, 0)));
}

bool AcuteAngle(int degrees) {
    return degrees > 0 && degrees < 90;
}

} // namespace

void PaintPythagTriangle(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos", 0);
    const int yPos = t.Int(u"YPos", 0), sideA = t.Int(u"SideA", 0);
    const QString hypLabel = t.Str(u"HypLabel"), baseLabel = t.Str(u"BaseLabel");
    const int passY = t.Int(u"PassY", 0), passZ = t.Int(u"PassZ", 0), passU = t.Int(u"PassU", 0);
    // The two sides must be sides of a right-angled triangle with that hypotenuse, or the
    // angles have no value.
    if (passY <= 0 || passZ <= 0 || passY > passU || passZ > passU) return;
    ObjectsModule::AdjXPosWsh(g, xPos, t.Int(u"QuesNum", 0));
    const double X = double(xPos) * s + c.xOrigin, Y = double(yPos) * s + c.yOrigin;
    const double P = double(sideA) * s;
    const double apexHalf = UF::TriAngObj(passY, passU), baseAngle = UF::TriAngObj(passZ, passU);
    const QString common = MLInp("ShowTicks", false) + MLInp("GetIndex", 1);

    Triangle(g, c, xPos, yPos, sideA, baseAngle, 90, apexHalf,
             common + MLInp("SideCLength", hypLabel) + MLInp("ShowRightAngle", true) +
                 MLInp("DashedSideB", true) + MLInp("ShowVerLabC", false));
    Triangle(g, c, xPos + sideA, yPos, sideA, 90, baseAngle, apexHalf,
             common + MLInp("SideBLength", hypLabel) + MLInp("ShowSideC", false) +
                 MLInp("ShowVerLabB", false) + MLInp("OverRideVertexA", QStringLiteral(" ")));

    // The height label has always stood at half the base angle in radians times the half
    // base above the base line, not at half the height.
    Label(g, c.row, QStringLiteral("#ch !icm!i#c"), X + P + 5.0 * s,
          Trunc(Y - (baseAngle * kPi / 180 * P) / 2 - 20.0 * s), s);
    Label(g, c.row, QStringLiteral("#cM#c"), X + P, Y - 8.0 * s, s);
    Label(g, c.row, "#c" + baseLabel + "#c", X + P, Y + 17.0 * s, s);
    int x1, x2, y1;
    if (ToDevice(X + 2.0 * s, x1) && ToDevice(X + 2 * P - s, x2) && ToDevice(Y + 22.0 * s, y1))
        ObjectsModule::DrawArrowHead(g, x1, y1, x2, y1, true, kBlack, 4 * s, true, true, true, s, 1, 0, s);
}

void PaintTrigCone(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos", 0);
    const int yPos = t.Int(u"YPos", 0);
    const int baseAngle = t.Int(u"BaseAngle", 0), sideA = t.Int(u"SideA", 0);
    const QString hypLabel = t.Str(u"HypLabel");
    const int dim1 = t.Int(u"Dim1", 0);
    const QString rim = t.Str(u"XYOvalCoordAry");
    const QString angleLabel = t.Str(u"LabelAngleA", QStringLiteral("#t"));
    const QString vertLabel = t.Str(u"VertLabel"), baseLabel = t.Str(u"BaseLabel");
    const bool lettered = t.Bool(u"CSA", false);
    // A cone needs a radius and a base angle strictly between 0 and 90 degrees.
    if (!AcuteAngle(baseAngle) || sideA <= 0) return;

    ObjectsModule::AdjXPosWsh(g, xPos, t.Int(u"QuesNum", 0));
    const double L = double(xPos) * s + c.xOrigin, Y = double(yPos) * s + c.yOrigin;
    const double r = double(sideA) * s, O = L + r;

    if (dim1 > 0 && dim1 <= kMaxRimPoints) {
        // Points past the list stay at the centre; numbers past row Dim1 are ignored.
        QVector<QPoint> points(dim1 + 1);
        const QStringList fields = fw::Split(rim, QStringLiteral(";"));
        const int used = std::min(int(fields.size()), 2 * (dim1 + 1));
        for (int k = 1; k <= used; ++k) {
            const int v = fw::ToInteger(fw::Val(fields[k - 1]));
            QPoint& p = points[(k - 1) / 2];
            (k % 2 == 1 ? p.rx() : p.ry()) = v;
        }
        // The back half (points up to 2 × SideA) is dashed by hand: runs of just over 5
        // design units drawn, just over 3 left out, measured along the curve. The drawn
        // segments are stroked together as one figure, black and s wide.
        fw::FigureShape outline;
        bool pen = true;
        double run = 0;
        for (int k = 1; k <= dim1; ++k) {
            const QPointF a = points[k - 1], b = points[k];
            run += std::hypot(b.x() - a.x(), b.y() - a.y());
            if (pen || k > 2 * sideA) {
                int x1, y1, x2, y2;
                if (ToDevice(O + double(s) * a.x(), x1) && ToDevice(Y + double(s) * a.y(), y1) &&
                    ToDevice(O + double(s) * b.x(), x2) && ToDevice(Y + double(s) * b.y(), y2))
                    outline.AddLine(x1, y1, x2, y2);
                if (run > 5) {
                    pen = false;
                    run = 0;
                }
            } else if (run > 3) {
                pen = true;
                run = 0;
            }
        }
        if (outline.Count() > 0) {
            outline.Border = 100;
            outline.BorderColor = Rgb(kBlack);
            outline.BorderWidth = s;
            outline.Fill = 0;
            g.DrawObject(outline, 0, 0);
        }
    }

    Triangle(g, c, xPos, yPos, sideA, baseAngle, 90, 90 - baseAngle,
             UF::TicksLabelsFalse() + MLInp("ShowSideA", false) + MLInp("DashedSideB", true) +
                 MLInp("ShowVerLabC", false) + MLInp("DashedSideA", true));
    const QString apexLabel = MLInp("LabelAngleA", " " + angleLabel);
    const QString rightExtra =
        lettered ? UF::TicksLabelsFT() + MLInp("SideBLength", hypLabel) + MLInp("GetIndex", 19) + apexLabel +
                       MLInp("ShowSideC", false) + MLInp("ShowVerLabB", false) + MLInp("ShowVerLabC", false) +
                       MLInp("DashedSideA", true)
                 : UF::TicksLabelsFalse() + MLInp("SideBLength", hypLabel) + apexLabel +
                       MLInp("ShowSideC", false) + MLInp("DashedSideA", true);
    ObjectsModule::DrawCongruentDegreeTriangle(
        g, c.row,
        ObjectsModule::ParamCongruentDegreeTriangle(xPos + sideA, yPos, sideA, 90, baseAngle, 90 - baseAngle,
                                                    QString()) +
            rightExtra,
        s, c.yOrigin, c.xOrigin);

    if (lettered) {
        Label(g, c.row, QStringLiteral("#cC#c"), O, Y - 8.0 * s, s);
        Label(g, c.row, QStringLiteral("A"), L + 2 * r + 3.0 * s, Y - 16.0 * s, s);
    }
    int cx, cy, mx, my;
    if (!ToDevice(O, cx) || !ToDevice(Y, cy)) return;
    if (ToDevice(O + 5.0 * s, mx) && ToDevice(Y - 5.0 * s, my))
        ObjectsModule::DrawRightAngle2(g, mx, my, 10 * s, 10 * s, kBlack, kWhite, 100, s);
    const double H = r * std::tan(double(UF::ToRad(baseAngle, 0)));
    ObjectsModule::DrawOval2D(g, cx, cy, 4 * s, 4 * s, kBlack, true, kBlack, 1, 100, 1, 1);
    if (!vertLabel.isEmpty()) {
        double w = 0;
        const int italic = int(vertLabel.indexOf(QStringLiteral("!i")));
        if (italic >= 0) {
            g.TextSize = 13 * s;
            w = g.StringWidth(vertLabel.mid(italic).remove(QStringLiteral("!i")));
        }
        int x, y;
        if (ToDevice(O + w, x) && ToDevice(Y - H / 2, y))
            EquationObjects::Txt2(g, c.row, "#f" + vertLabel + "#f", x, y, s, QString());
    }
    if (!baseLabel.isEmpty()) {
        int x, y;
        if (ToDevice(O + r / 2, x) && ToDevice(Y - 8.0 * s, y))
            EquationObjects::Txt2(g, c.row, "#c" + baseLabel + "#c", x, y, s, QString());
    }
}

// A triangle split by its height: left and right parts on one base line about 300 long.
void PaintCompFig2(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int xPos = t.Int(u"XPos", 0), yPos = t.Int(u"YPos", 0);
    const int angleB = t.Int(u"LAngleB", 0), angleC = t.Int(u"RAngleC", 0);
    if (!AcuteAngle(angleB) || !AcuteAngle(angleC)) return;
    const double tB = TanDeg(angleB), tC = TanDeg(angleC), k = tC / tB + 1;
    const int P = Trunc(300 * tC / (tB * k)), Q = Trunc(300 * 1 / k);
    // Angles far apart leave one part no base at all.
    if (P < 1 || Q < 1) return;
    Triangle(g, c, xPos, yPos, P, angleB, 90, 90 - angleB,
             UF::TicksLabelsFT() + MLInp("SideALength", t.Str(u"LSideALen")) +
                 MLInp("SideBLength", t.Str(u"LSideBLen")) + MLInp("SideCLength", t.Str(u"LSideCLen")) +
                 MLInp("GetIndex", 1) + MLInp("LabelAngleA", t.Str(u"LLblAngA")) +
                 MLInp("LabelAngleB", "  " + t.Str(u"LLblAngB")) +
                 MLInp("ShowRightAngle", t.Bool(u"ShowRightAngle", true)) +
                 MLInp("ShowSideB", t.Bool(u"ShowSideB", true)) +
                 MLInp("DashedSideB", t.Bool(u"DashedSideB", false)) +
                 MLInp("ShowVerLabC", t.Bool(u"ShowVerLabC", true)) +
                 MLInp("AdjLabelBVert", t.Int(u"AdjLabelBVert", 0)));
    Triangle(g, c, xPos + P, yPos, Q, 90, angleC, 90 - angleC,
             UF::TicksLabelsFT() + MLInp("SideALength", t.Str(u"RSideALen")) +
                 MLInp("SideBLength", t.Str(u"RSideBLen")) + MLInp("GetIndex", 3) +
                 MLInp("LabelAngleA", t.Str(u"RLblAngA")) + MLInp("LabelAngleC", t.Str(u"RLblAngC")) +
                 MLInp("ShowSideC", false) + MLInp("ShowVerLabB", false) +
                 MLInp("OverRideVertexA", QStringLiteral(" ")) + MLInp("AdjForCompTri", true));
}

// A near triangle inside a far one, both left of the shared vertical side; the stretch
// of base between the far and the near point is never drawn.
void PaintCompFig3(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int xPos = t.Int(u"XPos", 0), yPos = t.Int(u"YPos", 0);
    const int nearAngle = t.Int(u"LAngleB", 0), farAngle = t.Int(u"RAngleB", 0);
    const int farBase = t.Int(u"iBaseLength", 125);
    if (!AcuteAngle(nearAngle) || !AcuteAngle(farAngle) || farBase < 1) return;
    const int nearBase = Trunc(farBase * TanDeg(farAngle) / TanDeg(nearAngle));
    if (nearBase < 1) return;
    const QString v = QStringLiteral("#v");
    Triangle(g, c, xPos - nearBase, yPos, nearBase, nearAngle, 90, 90 - nearAngle,
             UF::TicksLabelsFT() + MLInp("SideBLength", v + t.Str(u"LSideBLen")) +
                 MLInp("SideCLength", v + t.Str(u"LSideCLen")) + MLInp("GetIndex", 1) +
                 MLInp("LabelAngleB", t.Str(u"LLblAngB")) + MLInp("ShowRightAngle", true));
    Triangle(g, c, xPos - farBase, yPos, farBase, farAngle, 90, 90 - farAngle,
             UF::TicksLabelsFT() + MLInp("SideALength", v + t.Str(u"RSideALen")) +
                 MLInp("SideCLength", v + t.Str(u"RSideCLen")) + MLInp("GetIndex", 4) +
                 MLInp("LabelAngleA", t.Str(u"RLblAngA")) + MLInp("LabelAngleB", t.Str(u"RLblAngB")) +
                 MLInp("ShowSideA", false) + MLInp("ShowSideB", false) + MLInp("ShowVerLabC", false) +
                 MLInp("OverRideVertexA", QStringLiteral(" ")) + MLInp("AdjLabelCVert", 14));
}

} // namespace Diagrams
