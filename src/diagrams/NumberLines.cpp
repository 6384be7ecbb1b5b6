// Number lines: ten steps with an arrow at one tick, the temperature lines with lettered
// dots, and an inequality shown by a circle and a thick arrow.
#include "DisplayPainters.h"

#include "DisplayFrame.h"
#include "DrawPrimitives.h"
#include "EquationObjects.h"
#include "fw_numbers.h"
#include "fw_strings.h"

namespace Diagrams {

namespace {

constexpr int kBlack = 0x000000, kBlue = 0x0000FF;

QString Centred(const QString& text) {
    return QStringLiteral("#c") + text + QStringLiteral("#c");
}

// A device line from a to b (device units), pen `width`.
void Line(fw::Graphics& g, double x1, double y1, double x2, double y2, int colour, int width) {
    int a, b, c, d;
    if (!ToDevice(x1, a) || !ToDevice(y1, b) || !ToDevice(x2, c) || !ToDevice(y2, d)) return;
    ObjectsModule::DrawLineObj2D(g, a, b, c, d, colour, width, 1, 0, 0);
}

// An arrow in device units from point 2 to point 1, with the heads asked for.
void Arrow(fw::Graphics& g, double x1, double y1, double x2, double y2, bool headAt2, bool headAt1,
           int colour, int headSize, int width) {
    int a, b, c, d;
    if (!ToDevice(x1, a) || !ToDevice(y1, b) || !ToDevice(x2, c) || !ToDevice(y2, d)) return;
    ObjectsModule::DrawArrowHead(g, a, b, c, d, headAt2, colour, headSize, false, headAt1, true, width, 1, 0,
                                 1);
}

// The layouts of the temperature line by question code.
struct TempLayout {
    int low, n, spacing, length, titleRise;
    bool everyTick; // QINT2, QINT3, QINT4: a label at every tick, long or medium ticks
    bool dotsOnly;  // QINT2: unlabelled dots at up to five values
    bool letters;   // lettered dots from the first four pairs and the unit label
};

TempLayout LayoutOf(const QString& code) {
    if (fw::TextEquals(code, QStringLiteral("QINT1")))
        return {-10, 41, 8, 43 * 8 + 6, 48, false, false, true};
    if (fw::TextEquals(code, QStringLiteral("QINT2")))
        return {-5, 11, 24, 12 * 24 + 10, 40, true, true, false};
    if (fw::TextEquals(code, QStringLiteral("QINT3")) || fw::TextEquals(code, QStringLiteral("QINT4")))
        return {-10, 21, 24, 22 * 24 + 10, 40, true, false, false};
    return {0, 41, 8, 43 * 8 + 6, 48, false, false, true};
}

} // namespace

void PaintNumberLine2(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const double firstNum = t.Dbl(u"FirstNum", 0), lastNum = t.Dbl(u"LastNum", 0);
    const int step = t.Int(u"Step1", 0);
    const int sLength = t.Int(u"SLength", 240), sGap = t.Int(u"SGap", 20);
    const Anchor a = AnchorOf(g, c, t.Int(u"XPos", 0), t.Int(u"YPos", 0), t.Int(u"QuesNum", 0), true);
    if (!a.ok) return;
    const double x = a.x, y = a.y;
    Arrow(g, x, y, x + double(s) * sLength, y, true, true, kBlue, 4 * s, s);
    for (int k = 1; k <= 11; ++k) {
        const double tx = x + double(k) * sGap * s;
        const int length = (k == 1 || k == 11) ? 10 : k == 6 ? 8 : 6;
        Line(g, tx, y, tx, y + double(length) * s, kBlack, s);
        if (k == 1 || k == 11)
            RendererText(g, c.row, Centred(fw::CStr(k == 1 ? firstNum : lastNum)), tx, y + 5.0 * s, s);
        if (k == step + 1) Arrow(g, tx, y - 4.0 * s, tx, y - 30.0 * s, false, true, kBlack, 4 * s, s);
    }
}

void PaintNumberLine3(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const QString title = t.Str(u"Str2");
    // The marks: letter and value fields in pairs; at most the ten fields any layout reads.
    const QStringList marks = Fields(t.Str(u"TempCity"), 10);
    const TempLayout L = LayoutOf(t.Str(u"LocalQues"));
    const Anchor a = AnchorOf(g, c, t.Int(u"XPos", 0), t.Int(u"YPos", 0), 0, false);
    if (!a.ok) return;
    const double x = a.x, y = a.y;
    const double right = x + double(L.length) * s;
    Arrow(g, x, y, right, y, true, true, kBlack, 4 * s, s);
    // A value field as the Integer it is compared as; no value when the field is absent.
    auto valueAt = [&](int field, int& out) {
        if (field >= marks.size()) return false;
        out = fw::ToInteger(fw::Val(marks[field]));
        return true;
    };
    auto dot = [&](double tx) {
        int ix, iy;
        if (ToDevice(tx, ix) && ToDevice(y, iy))
            ObjectsModule::DrawOval2D(g, ix, iy, 6 * s, 6 * s, kBlue, true, kBlue, 1, 100, s, 1);
    };
    for (int k = 1; k <= L.n; ++k) {
        const double tx = x + double(k) * L.spacing * s + 6.0 * s;
        const int v = L.low + k - 1;
        if (L.everyTick) {
            const bool long_ = k == 1 || k == 6 || k == 11 || k == 16 || k == 21;
            Line(g, tx, y, tx, y + (long_ ? 10.0 : 8.0) * s, kBlack, s);
            Label(g, c.row, Centred(fw::CStr(v)), tx + 1, y + s, s);
            if (L.dotsOnly)
                for (int field : {1, 3, 5, 7, 9}) {
                    int value;
                    if (valueAt(field, value) && value == v) {
                        dot(tx);
                        break;
                    }
                }
            continue;
        }
        const bool labelled = k % 10 == 1;
        const int length = labelled ? 10 : k % 10 == 6 ? 8 : 6;
        Line(g, tx, y, tx, y + double(length) * s, kBlack, s);
        if (labelled) Label(g, c.row, Centred(fw::CStr(v)), tx + 1, y + s, s);
        if (!L.letters) continue;
        for (int field : {1, 3, 5, 7}) {
            int value;
            if (!valueAt(field, value) || value != v) continue;
            const QString letter = FieldAt(marks, field - 1);
            if (!letter.isEmpty()) {
                dot(tx);
                Label(g, c.row, QStringLiteral("#c!i") + letter + QStringLiteral("!i#c"), tx + 1,
                      y - 28.0 * s, s);
            }
            break;
        }
    }
    const double mid = x + Trunc(double(L.length) * s / 2);
    Label(g, c.row, Centred(title), mid, y - double(L.titleRise) * s, s);
    if (L.letters) Label(g, c.row, QStringLiteral("!d!iC!i"), right + 6.0 * s, y - 16.0 * s, s);
}

void PaintNumberLine(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int num1 = t.Int(u"Num1", 0);
    const int xPos = t.Int(u"XPos", 0), yPos = t.Int(u"YPos", 0);
    const int num2 = t.Int(u"Num2", 0);
    const int sideLength = t.Int(u"SideLength", 360), sideGap = t.Int(u"SideGap", 30);
    const Anchor a = AnchorOf(g, c, xPos, yPos + 4, t.Int(u"QuesNum", 0), true);
    if (!a.ok) return;
    const double x = a.x, y = a.y;
    const double L = double(sideLength) * s, G = double(sideGap) * s;
    Line(g, x, y, x + L, y, kBlack, s);
    for (int k = 1; k <= 11; ++k) {
        const double tx = x + k * G;
        Line(g, tx, y - 6.0 * s, tx, y + 6.0 * s, kBlack, s);
        int lx, ly;
        if (ToDevice(tx + 2.0 * s, lx) && ToDevice(y + 2.0 * s, ly))
            EquationObjects::Txt2(g, c.row, Centred(fw::CStr(double(num1) - 6 + k)), lx, ly, s, QString());
    }
    // The arrow starts from the middle of the line, the circle sits at the sixth tick:
    // the two meet only when the line is twelve gaps long.
    const double third = Trunc(G / 3);
    const bool toRight = num2 == 1 || num2 == 3;
    const double p1 = toRight ? x + L : x;
    const double p2 = Trunc(toRight ? x + L / 2 + third : x + L / 2 - third);
    Arrow(g, p1, y - s, p2, y - s, false, true, kBlue, 4 * s, 2 * s);
    int cx, cy;
    const int d = Trunc(2 * G / 3);
    if (ToDevice(x + 6 * G, cx) && ToDevice(y, cy))
        ObjectsModule::DrawOval2D(g, cx, cy, d, d, kBlue, num2 >= 3, kBlue, 1, 50, 1, s);
}

} // namespace Diagrams
