#include "GraphPainter.h"

#include "DrawPrimitives.h"
#include "EquationObjects.h"
#include "GraphModel.h"
#include "UF_diagram.h"
#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>

namespace ObjectsModule {

namespace {

constexpr int kBlue = 0x0000FF;
constexpr int kBlack = 0x000000;
constexpr int kRed = 0xFF0000;
constexpr int kWhite = 0xFFFFFF;
const QString kBlackText = QStringLiteral("#g000000000");
const QString kWholeMask = QStringLiteral("-#,###,###,###,###,##0");
const QString kDecimalMask = QStringLiteral("-#,###,###,###,###,##0.0#######");

// Largest scale and design sizes taken from an object; beyond them it is damaged data.
constexpr int kMaxScale = 100;
constexpr int kMaxDesignSize = 5000;

bool IsOneOf(const QString& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (fw::TextEquals(code, QLatin1String(c))) return true;
    return false;
}

bool Finite(double v) {
    return std::isfinite(v);
}

// --- Drawing in device units, through the shared primitives ----------------------------------

// Every device position goes through the one checked conversion; an element with a
// position that is not a number draws nothing.
bool Dev(double v, int& out) {
    return Diagrams::ToDevice(v, out);
}

void Line(fw::Graphics& g, double x1, double y1, double x2, double y2, int colour, int width) {
    int a, b, c, d;
    if (!Dev(x1, a) || !Dev(y1, b) || !Dev(x2, c) || !Dev(y2, d)) return;
    DrawLineObj2D(g, a, b, c, d, colour, width, 1, 0, 0);
}

// A disc or circle of diameter d centred on (x, y), border `scale` wide.
void Dot(fw::Graphics& g, double x, double y, int d, int border, bool filled, int fill, int scale) {
    int a, b;
    if (!Dev(x, a) || !Dev(y, b)) return;
    DrawOval2D(g, a, b, d, d, border, filled, fill, 1, 100, scale, 1);
}

// A box from its top-left corner; a negative size is drawn the other way from the corner.
void Box(fw::Graphics& g, double left, double top, double w, double h, int border, int fill, int scale) {
    if (w < 0) {
        left += w;
        w = -w;
    }
    if (h < 0) {
        top += h;
        h = -h;
    }
    int l, t, wi, hi;
    if (!Dev(left, l) || !Dev(top, t) || !Dev(w, wi) || !Dev(h, hi)) return;
    DrawRect2D(g, l, t, wi, hi, border, fill, 100, scale, 1);
}

void Arrow(fw::Graphics& g, double x1, double y1, double x2, double y2, bool headAt1, bool headAt2,
           int colour, int headSize, bool filled, int width) {
    int a, b, c, d;
    if (!Dev(x1, a) || !Dev(y1, b) || !Dev(x2, c) || !Dev(y2, d)) return;
    DrawArrowHead(g, a, b, c, d, headAt2, colour, headSize, false, headAt1, filled, width, 1, 0, 1);
}

// --- One paint ------------------------------------------------------------------------------

struct Paint {
    Paint(fw::Graphics& graphics, int questionRow, int scale, GraphSettings settings)
        : g(graphics), row(questionRow), s(scale), set(std::move(settings)) {}
    fw::Graphics& g;
    int row;
    int s; // scale
    GraphSettings set;
    GraphTable xy;
    GraphTable ics;
    std::array<QString, 4> bar;
    GraphGaps gaps;
    int yTextWidth = 0;
    int nSeries = 0;
    int rowsPerGraph = 0;
    int xPos = 0;
    int yPos = 0;
    int inequalityCode = 0;
    // The running value of the evenly spaced statistics scale: local to this paint, so
    // every paint of the same object writes the same numbers.
    double rNum = 0;

    // The series being drawn.
    int series = 0;
    int xCol = 0, yCol = 0;
    GraphCurves cv;
    GraphRanges r;
    CurveSamples curve;
    PlotFrame f;
    double exPos = 0, eyPos = 0;
    double prevX = 0, prevY = 0;

    const QString& code() const { return set.LocalQues; }
    void Txt(const QString& text, double x, double y) {
        if (text.isEmpty() || !Finite(x) || !Finite(y)) return;
        EquationObjects::Txt(g, row, text, fw::ToInteger(x), fw::ToInteger(y), s);
    }
    void Txt2(const QString& text, double x, double y, const QString& labelCode) {
        if (text.isEmpty() || !Finite(x) || !Finite(y)) return;
        EquationObjects::Txt2(g, row, text, fw::ToInteger(x), fw::ToInteger(y), s, labelCode);
    }
    bool InVerticalRange(double v) const { return Finite(v) && v >= f.VMin && v <= f.VMax; }
    bool InHorizontalRange(double v) const { return Finite(v) && v >= f.HMin && v <= f.HMax; }
    // Points read from another series' columns may lie outside this box's ranges.
    bool InRanges(double x, double y) const { return InHorizontalRange(x) && InVerticalRange(y); }
    void YTick(double y) { Line(g, f.YAxisX - 3 * s, y, f.YAxisX + 3 * s, y, kBlack, s); }
    void XTick(double x) { Line(g, x, f.XAxisY - 3 * s, x, f.XAxisY + 3 * s, kBlack, s); }
    void BlueDot(double x, double y, int d) { Dot(g, x, y, d, kBlue, true, kBlue, s); }
};

// The whole x of a curve's interval from Round(first x), bounded.
std::vector<int> WholeXs(double xLo, double xHi) {
    return CurveTickValues(xLo, xHi, 1);
}

// --- Box, title, axes -------------------------------------------------------------------------

void DrawBoxAndTitle(Paint& p) {
    const GraphGaps& gp = p.gaps;
    Box(p.g, fw::ToInteger(p.exPos - p.yTextWidth), fw::ToInteger(p.eyPos), gp.BoxLength + p.yTextWidth,
        gp.BoxHeight, p.s == 1 ? kBlue : kWhite, kWhite, p.s);
    if (p.set.OneGraph || p.series > 5) return;
    p.Txt(QStringLiteral("!i#c") + UF::GraphTitle(p.series, p.set.TitleStr) + QStringLiteral("#c!i"),
          p.exPos + gp.BoxLength / 2, p.eyPos - 7 * p.s);
}

void DrawAxes(Paint& p) {
    const GraphGaps& gp = p.gaps;
    const int s = p.s;
    Arrow(p.g, p.exPos + gp.BoxLength - gp.Margin, p.f.XAxisY, p.exPos + gp.Margin, p.f.XAxisY, true,
          p.set.ShowAxisArrows, kBlack, 9 * s, false, s);
    Arrow(p.g, p.f.YAxisX, p.eyPos + gp.TitleGap + gp.Margin, p.f.YAxisX, p.eyPos + gp.BoxHeight - gp.Margin,
          true, p.set.ShowAxisArrows, kBlack, 9 * s, false, s);
    if (fw::TextEquals(p.code(), QStringLiteral("QSTA17")))
        Dot(p.g, p.f.YAxisX, p.f.XAxisY, 6 * s, kBlack, false, 0, s);
    if (IsCurveCode(p.code())) return;
    if (fw::TextEquals(p.code(), QStringLiteral("QSTA12"))) {
        p.prevX = p.f.MapX(UF::RoundTo(p.xy.At(1, 1), 3));
        p.prevY = p.f.MapY(UF::RoundTo(p.xy.At(1, 4), 3));
    } else {
        p.prevX = p.f.MapX2(UF::RoundTo(p.xy.At(1, p.xCol), 3));
        p.prevY = p.f.MapY(UF::RoundTo(p.xy.At(1, p.yCol), 3));
    }
}

// --- Points, lines and columns ----------------------------------------------------------------

QString RowLetter(int row) {
    return QString(QChar(char16_t(64 + row)));
}

void DrawJoinedPoints(Paint& p) {
    const int s = p.s;
    const bool sl16 = fw::TextEquals(p.code(), QStringLiteral("QSLG16"));
    const bool sl17 = fw::TextEquals(p.code(), QStringLiteral("QSLG17"));
    const bool sl19 = fw::TextEquals(p.code(), QStringLiteral("QSLG19"));
    const bool joined = !fw::TextEquals(p.code(), QStringLiteral("QSLG22"));
    const int rows = p.xy.Rows();
    for (int r = 1; r <= rows; ++r) {
        const double cx = p.f.MapX(p.xy.At(r, p.xCol));
        const double cy = p.f.MapY(p.xy.At(r, p.yCol));
        p.BlueDot(cx, cy, 4 * s);
        if (r > 1 && joined) Line(p.g, p.prevX, p.prevY, cx, cy, kBlue, s);
        const QString letter = RowLetter(r);
        if (sl16) {
            p.Txt(QStringLiteral("#c") + letter + QStringLiteral("#c"), cx, cy - (r <= 2 ? 8 : 26) * s);
        } else if (sl17) {
            if (p.set.PassU == 1)
                p.Txt(QStringLiteral("#c") + letter + QStringLiteral("#c"), cx, cy - 26 * s);
            else
                p.Txt(letter, cx + 3 * s, cy - 17 * s);
        } else if (sl19) {
            p.Txt(letter, cx + 2 * s, cy - 11 * s);
        }
        if (sl16 && r == rows && p.InRanges(p.xy.At(1, 1), p.xy.At(1, 2)))
            Line(p.g, p.f.MapX(p.xy.At(1, 1)), p.f.MapY(p.xy.At(1, 2)), cx, cy, kBlue, s);
        p.prevX = cx;
        p.prevY = cy;
    }
}

void DrawScatteredPoints(Paint& p) {
    const int s = p.s;
    const bool lettered = IsOneOf(p.code(), {"QSLG15", "QSLG21"});
    const int nudge = s == 1 ? 0 : 1;
    for (int r = 1; r <= p.xy.Rows(); ++r) {
        if (!p.InRanges(p.xy.At(r, 1), p.xy.At(r, 2))) continue;
        const double cx = p.f.MapX(p.xy.At(r, 1));
        const double cy = p.f.MapY(p.xy.At(r, 2));
        p.BlueDot(cx, cy, 4 * s);
        if (lettered)
            p.Txt(QStringLiteral("#c") + RowLetter(r) + QStringLiteral("#c"), cx - (8 + nudge) * s,
                  cy - 18 * s);
    }
    if (fw::TextEquals(p.code(), QStringLiteral("QSTA12"))) {
        const double cx = p.f.MapX(UF::RoundTo(p.xy.At(p.rowsPerGraph, 1), 3));
        const double cy = p.f.MapY(UF::RoundTo(p.xy.At(p.rowsPerGraph, 4), 3));
        Line(p.g, p.prevX, p.prevY, cx, cy, kBlue, p.s);
    }
}

void DrawColumns(Paint& p) {
    const int s = p.s;
    int barWidth = 0;
    for (int r = 1; r <= p.xy.Rows(); ++r) {
        const double cx = p.f.MapX(p.xy.At(r, p.xCol));
        const double cy = p.f.MapY(p.xy.At(r, p.yCol));
        if (!Finite(cx) || !Finite(cy)) continue;
        // A value below 0 gives a negative height: the column hangs down from the axis.
        const int barHeight = fw::ToInteger(p.f.XAxisY - cy);
        if (r == 1) barWidth = fw::ToInteger((cx - p.f.YAxisX) / 2);
        // A column never reaches past the box's inner edges.
        double left = cx - barWidth, right = cx;
        if (left > right) std::swap(left, right);
        left = std::max(left, p.exPos + p.gaps.Margin);
        right = std::min(right, p.exPos + p.gaps.BoxLength - p.gaps.Margin);
        if (right > left) Box(p.g, left, cy, right - left, barHeight, kBlue, kBlue, s);
        if (r <= 3)
            p.Txt(QStringLiteral("#c") + p.bar[std::size_t(r)] + QStringLiteral("#c"), cx - barWidth / 2,
                  p.f.XAxisY - 8 * s);
    }
}

void DrawStraightLine(Paint& p) {
    const int s = p.s;
    const double cx = p.f.MapX(UF::RoundTo(p.xy.At(p.rowsPerGraph, p.xCol), 3));
    const double cy = p.f.MapY(UF::RoundTo(p.xy.At(p.rowsPerGraph, p.yCol), 3));
    Arrow(p.g, p.prevX, p.prevY, cx, cy, p.set.ShowArrows, p.set.ShowArrows, kBlue, 4 * s, true, s);
    if (!IsOneOf(p.code(), {"QSLG23", "QSLG3"})) return;
    // Whole multiples of the scale step get a dot; with no step there are none.
    for (int r = 1; r <= p.xy.Rows(); ++r) {
        const double x = p.xy.At(r, p.xCol);
        if (p.set.TickSize == 0 || !IsTickMultiple(x, p.set.TickSize)) continue;
        p.BlueDot(p.f.MapX(x), p.f.MapY(p.xy.At(r, p.yCol)), 4 * s);
    }
}

// --- Curves -----------------------------------------------------------------------------------

// Joins the samples of one column of the curve table, one device unit apart.
void TraceCurve(Paint& p, int column, double exponent, int colour, bool dashed) {
    const CurveSamples& c = p.curve;
    if (!c.Valid() || column >= 1 + c.Columns) return;
    const int s = p.s;
    const double left = p.f.MapX(c.XLo);
    double px = left;
    double py = p.f.MapY(UF::RoundTo(c.Pts[0][std::size_t(column - 1)], 3));
    bool penDown = true;
    int dashCount = 0;
    for (int j = 1; j <= c.NSteps; ++j) {
        if (exponent == 1) j = c.NSteps;
        const double cx = left + j;
        const double cy = p.f.MapY(UF::RoundTo(c.Pts[std::size_t(j)][std::size_t(column - 1)], 3));
        if (penDown && Finite(py) && Finite(cy)) Line(p.g, px, py, cx, cy, colour, s);
        if (dashed) {
            if (++dashCount >= 3 * s) {
                dashCount = 0;
                penDown = !penDown;
            }
        }
        px = cx;
        py = cy;
        if (exponent == 1) break;
    }
}

void DrawTP(Paint& p) {
    const int s = p.s;
    const double a = p.cv.A1, h = p.cv.H1, k = p.cv.K1;
    // A vertex outside the box's ranges would be drawn outside the box.
    if (!p.InRanges(-h, k)) return;
    const double tx = p.f.MapX(-h);
    const double ty = p.f.MapY(k);
    if (!Finite(tx) || !Finite(ty)) return;
    p.BlueDot(tx, ty, 4 * s);
    const QString m = h < 0 ? QString() : QStringLiteral("#f");
    const QString label = kBlackText + m + UF::CoordStr2(UF::RoundTo(-h, 3), UF::RoundTo(k, 3)) + m;
    p.Txt2(label, tx, ty - (a < 0 ? 26 : 8) * s, p.code());
}

void DrawCurveMarks(Paint& p) {
    const int s = p.s;
    const GraphCurves& cv = p.cv;
    if (p.set.bShowTP) DrawTP(p);
    const std::vector<int> whole = WholeXs(p.curve.XLo, p.curve.XHi);
    const double boxLeft = p.exPos - p.yTextWidth;
    const double boxRight = p.exPos + p.gaps.BoxLength;

    if (p.set.bShowIntersect) {
        for (int j : whole) {
            if (!p.InHorizontalRange(j)) continue;
            const double v1 = UF::RoundTo(cv.First(j), 3);
            const double v2 = UF::RoundTo(cv.Second(j), 3);
            if (!Finite(v1) || v1 != v2 || !p.InVerticalRange(v1)) continue;
            double px = p.f.MapX(j);
            double py = p.f.MapY(v1);
            Dot(p.g, px, py, 4 * s, kBlack, true, kBlack, s);
            py -= (p.f.XAxisY < py ? 6 : 26) * s;
            p.g.TextSize = 15 * s;
            const QString text = UF::CoordStr2(UF::RoundTo(j, 3), v1);
            const double w = p.g.StringWidth(text);
            const double overLeft = px - w / 2 - boxLeft;
            if (overLeft < 0) px += std::fabs(overLeft) + 10 * s;
            const double overRight = px + w / 2 - boxRight;
            if (overRight > 0) px -= overRight + 10 * s;
            p.Txt2(kBlackText + QStringLiteral("#c") + text + QStringLiteral("#c"), px, py, p.code());
        }
    }

    if (!p.set.bShowXYICs) return;
    const int fill = p.set.FillExclude ? kBlue : kWhite;
    const double yValue = UF::RoundTo(cv.First(0), 3);
    if (Finite(yValue) && yValue != 0 && p.InVerticalRange(yValue)) {
        double px = p.f.MapX(0);
        const double py = p.f.MapY(yValue);
        const QString label = fw::CStr(yValue);
        p.g.TextSize = 15 * s;
        const double w = p.g.StringWidth(label) + 10 * s;
        QString align;
        if ((cv.H1 < 0 && px - w > boxLeft) || (cv.H1 > 0 && px + w > boxRight)) {
            align = QStringLiteral("#f");
            px -= 4 * s;
        } else {
            px += 5 * s;
        }
        p.Txt2(kBlackText + align + label + align, px, py - 15 * s, p.code());
        p.YTick(py);
    } else if (yValue == 0 && p.set.ExcludeXICs) {
        Dot(p.g, p.f.YAxisX, p.f.XAxisY, 6 * s, kBlue, true, fill, s);
    }
    for (int j : whole) {
        const double v = UF::RoundTo(cv.First(j), 3);
        if (v != 0 || j == 0 || !p.InHorizontalRange(j)) continue;
        const double px = p.f.MapX(j);
        if (p.set.ExcludeXICs)
            Dot(p.g, px, p.f.XAxisY, 6 * s, kBlue, true, fill, s);
        else
            p.XTick(px);
        const int rise = (cv.A1 > 0 ? 23 : 6) * s;
        const QString align = j < -cv.H1 ? QString() : QStringLiteral("#f");
        p.Txt2(kBlackText + align + fw::CStr(UF::RoundTo(j, 3)) + align + kBlackText, px + 1,
               p.f.XAxisY - rise, p.code());
    }
}

void DrawInequality(Paint& p) {
    const int s = p.s;
    const bool par18 = fw::TextEquals(p.code(), QStringLiteral("QPAR18"));
    const bool par19 = fw::TextEquals(p.code(), QStringLiteral("QPAR19"));
    if (par18) p.inequalityCode = fw::ToInteger(p.xy.At(3, p.xCol));
    if (par18 || par19) {
        const GraphCurves& cv = p.cv;
        int op = p.inequalityCode, op2 = 0;
        if (par19) {
            op = cv.A1 > 0 ? 1 : 2;
            op2 = cv.A1 > 0 ? 2 : 1;
        }
        const int d = 10 * s;
        const PlotFrame& f = p.f;
        for (int x = fw::ToInteger(f.PlotLeft); x <= f.PlotLeft + f.PlotLen; x += d) {
            const double u = f.HMin + f.HRange * (x - f.PlotLeft) / f.PlotLen;
            const double c1 = UF::RoundTo(cv.K1 + cv.A1 * std::pow(u + cv.H1, cv.N1), 3);
            const double c2 = par19 ? UF::RoundTo(cv.K2 + cv.A2 * std::pow(u + cv.H2, cv.N2), 3) : 0.0;
            for (int y = fw::ToInteger(f.PlotTop); y <= f.PlotTop + f.PlotLenV; y += d) {
                const double v = f.VMin + f.VRange * (1 - (y - f.PlotTop) / f.PlotLenV);
                const bool dot =
                    par18 ? !UF::bCompYValuesWithOpr(v, op, c1)
                          : UF::bCompYValuesWithOprNE(v, op, c1) && UF::bCompYValuesWithOprNE(v, op2, c2);
                if (dot) p.BlueDot(x, y, 2 * s);
            }
        }
    }
    // The legend of the required region.
    const GraphGaps& gp = p.gaps;
    const int lx = p.set.ShowCorrect ? p.xPos + 2 * gp.BoxPitchX + 23 * s : p.xPos + 3 * gp.BoxPitchX + 5 * s;
    const int ly = p.set.ShowCorrect ? p.yPos + gp.BoxHeight + 4 * s : p.yPos + 4 * s;
    Box(p.g, lx, ly, 15 * s, 15 * s, kBlue, kWhite, s);
    p.Txt2(QStringLiteral("!iRequired Region!i"), lx + 22 * s, ly - 8 * s, QString());
    if (par19)
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                p.BlueDot(lx + 5 * s + 7 * s * i, ly + 5 * s + 6 * s * j, 2 * s);
}

void DrawSecondCurve(Paint& p) {
    if (!p.curve.Valid() || p.curve.Columns < 3) return;
    if (IsOneOf(p.code(), {"QPAR6", "QQFU28"})) p.curve.XLo = -6;
    TraceCurve(p, 3, p.cv.N2, kRed, false);
}

// --- Titles and marks -----------------------------------------------------------------------

void DrawAxisTitles(Paint& p) {
    const int s = p.s;
    const GraphGaps& gp = p.gaps;
    p.Txt(p.set.XAxisLbl, p.exPos + gp.BoxLength - gp.Margin + 3 * s, p.f.XAxisY - 18 * s);
    if (!p.set.YAxisLbl.isEmpty()) {
        if (fw::TextEquals(p.code(), QStringLiteral("QSTA17")))
            p.Txt(p.set.YAxisLbl, p.exPos, p.eyPos + gp.TitleGap - 15 * s);
        else
            p.Txt(QStringLiteral("#c") + p.set.YAxisLbl + QStringLiteral("#c"), p.f.YAxisX,
                  p.eyPos + gp.TitleGap -
                      (IsOneOf(p.code(),
                               {"QRAT8", "QRAT9", "QSTA11", "QSTA12", "QSTA13", "QIND40", "QRAP12", "QSTA19"})
                           ? 8
                           : 15) *
                          s);
    }
    if (!p.set.XAxisText.isEmpty())
        p.Txt(QStringLiteral("#c") + p.set.XAxisText + QStringLiteral("#c"),
              p.exPos + (gp.BoxLength + double(std::clamp(p.set.ExtraMargin, 0, 11)) * s) / 2,
              p.f.XAxisY + (13.0 + std::clamp(p.set.AdjXAxisText, -kMaxDesignSize, kMaxDesignSize)) * s);
    if (!p.set.YAxisText.isEmpty())
        DrawVerticalString(p.g, p.set.YAxisText, fw::ToInteger(p.exPos - 12 * s),
                           fw::ToInteger((p.f.XAxisY + p.eyPos + gp.TitleGap + gp.Margin) / 2), s, kWhite);
}

void DrawInterceptMarks(Paint& p) {
    if (p.set.TickSize != 0 || p.set.bShowTP || p.set.bShowXYICs || p.ics.Empty()) return;
    const int s = p.s;
    bool xPos = false, yNeg = false;
    const int fill = p.set.FillExclude ? kBlue : kWhite;
    const int shift = fw::TextEquals(p.code(), QStringLiteral("QSLG6")) ? 2 : 0;
    for (int r = 1; r <= p.ics.Rows(); ++r) {
        const double x = p.ics.At(r, p.xCol);
        const double y = p.ics.At(r, p.yCol);
        const QString bold = p.set.BoldICs ? QStringLiteral("#b") : QString();
        const QString colour = p.set.FontBlack ? kBlackText : QString();
        if (x == 0 && y == 0) {
            if (p.set.ExcludeXICs) Dot(p.g, p.f.YAxisX, p.f.XAxisY, 4 * s, kBlue, true, fill, s);
        } else if (x == 0) {
            if (!p.InVerticalRange(y)) continue;
            const double cy = p.f.MapY(y);
            p.YTick(cy);
            if (y < 0) yNeg = true;
            const double ly = cy - 15 * s + shift * s;
            if (xPos && yNeg) {
                p.Txt2(colour + bold + QStringLiteral("#f") + fw::CStr(y) + QStringLiteral("#f") + bold,
                       p.f.YAxisX, ly, p.code());
                xPos = yNeg = false;
            } else {
                p.Txt2(colour + bold + fw::CStr(y) + bold, p.f.YAxisX + 5 * s, ly, p.code());
            }
        } else if (y == 0) {
            if (!(x >= p.f.HMin && x <= p.f.HMax)) continue;
            const double cx = p.f.MapX(x);
            if (p.set.ExcludeXICs)
                Dot(p.g, cx, p.f.XAxisY, 5 * s, kBlue, true, fill, s);
            else
                p.XTick(cx);
            if (x > 0) xPos = true;
            double ly = p.f.XAxisY - 4 * s;
            if (xPos && yNeg) {
                ly = p.f.XAxisY - 26 * s;
                xPos = yNeg = false;
            }
            p.Txt2(colour + bold + QStringLiteral("#c") + fw::CStr(x) + QStringLiteral("#c") + bold, cx + s,
                   ly, p.code());
        }
    }
}

void ColumnScale(Paint& p) {
    const int s = p.s;
    for (int k : ColumnTickValues(p.f.VMax, p.set.TickSize)) {
        const double y = p.f.MapY(k);
        if (k != 0) p.YTick(y);
        if (p.set.DivY >= 1)
            p.Txt2(QStringLiteral("#f") + UF::RF3(double(k) / p.set.DivY, 7, kWholeMask, kDecimalMask) +
                       QStringLiteral("#f"),
                   p.f.YAxisX - 3 * s, y - 15 * s, QString());
    }
}

void SquareScale(Paint& p) {
    const int s = p.s;
    const QString bold = p.set.BoldTicks ? QStringLiteral("#b") : QString();
    for (int k : SquareTickValues(p.f.HMin, p.f.HMax, p.set.TickSize)) {
        const double x = p.f.MapX(k);
        p.XTick(x);
        p.Txt2(bold + QStringLiteral("#c") + fw::CStr(k) + QStringLiteral("#c") + bold, x + 2,
               p.f.XAxisY - 2 * s, QString());
        // A value outside the vertical range would stand outside the box: left out.
        if (!p.InVerticalRange(k)) continue;
        const double y = p.f.MapY(k);
        p.YTick(y);
        p.Txt2(bold + QStringLiteral("#f") + fw::CStr(k) + QStringLiteral("#f") + bold, p.f.YAxisX - 5 * s,
               y - 15 * s, QString());
    }
}

void CurveScale(Paint& p) {
    const int s = p.s;
    const QString& code = p.code();
    const QString bold = p.set.BoldTicks ? QStringLiteral("#b") : QString();
    const QString colour = p.set.FontBlack2 ? kBlackText : QString();
    const bool e1 = fw::TextEquals(code, QStringLiteral("QIND39"));
    const bool e2 = fw::TextEquals(code, QStringLiteral("QIND40"));
    const bool sameShape = IsOneOf(code, {"QPAR20", "QQFU27"});
    const bool ruleC =
        sameShape || IsOneOf(code, {"QPAR1", "QQFU22", "QPAR2", "QQFU23", "QPAR3", "QQFU24", "QPAR4",
                                    "QQFU25", "QPAR5", "QQFU26", "QPAR7", "QPAR8", "QPAR9", "QSIM11"});
    const bool sim11 = fw::TextEquals(code, QStringLiteral("QSIM11"));
    const bool numbers = e1 || e2 || ruleC;
    const CurveSamples& c = p.curve;
    const GraphCurves& cv = p.cv;
    auto mark = [&](double value, const QString& label) {
        if (label.isEmpty() || !p.InVerticalRange(value)) return;
        const double y = p.f.MapY(value);
        p.Txt2(colour + bold + QStringLiteral("#f") + label + QStringLiteral("#f") + bold, p.f.YAxisX - 4 * s,
               y - 15 * s, code);
        p.YTick(y);
    };
    for (int j : CurveTickValues(c.XLo, c.XHi, p.set.TickSize)) {
        if (!p.InHorizontalRange(j)) continue;
        const double x = p.f.MapX(j);
        if (j != 0) {
            p.XTick(x);
            if (numbers)
                p.Txt2(colour + bold + QStringLiteral("#c") + fw::CStr(UF::RoundTo(j, 3)) +
                           QStringLiteral("#c") + bold + colour,
                       x + 1, p.f.XAxisY - (p.f.VMax == 0 ? 23 : 6) * s, code);
        }
        if (e1) {
            const double v = UF::RoundTo(std::pow(c.ExpBase, c.ExpRate * j), 3);
            if (v >= 1) mark(v, fw::CStr(v));
        } else if (e2) {
            const double v = fw::Floor(c.ExpCoef * std::pow(c.ExpBase, j / c.ExpRate));
            if (Finite(v)) mark(v, UF::RF3(v, 7, kWholeMask, kDecimalMask));
        } else if (ruleC) {
            const double v = UF::RoundTo(cv.A1 * std::pow(j + cv.H1, cv.N1) + cv.K1, 3);
            if ((j <= -cv.H1 || cv.N1 == 1) && v != 0 && !(sim11 && j == 0)) mark(v, fw::CStr(v));
        }
        if (sameShape && j < -cv.H1 - 5) {
            const double v = UF::RoundTo(cv.A2 * std::pow(j + cv.H1, cv.N1) + cv.K1, 3);
            mark(v, fw::CStr(v));
        }
    }
}

void PointScale(Paint& p) {
    const int s = p.s;
    const QString& code = p.code();
    const QString family = code.left(4).toUpper();
    const bool rat9 = fw::TextEquals(code, QStringLiteral("QRAT9"));
    const bool sta11 = fw::TextEquals(code, QStringLiteral("QSTA11"));
    const bool wholeRun = IsOneOf(code, {"QSTA12", "QSTA13", "QSTA19"});
    const bool ownValue =
        family == QLatin1String("QRAT") || family == QLatin1String("QRAP") || family == QLatin1String("QSLG");
    const int shift = IsOneOf(code, {"QSLG24", "QSLG25"}) ? 2 : 0;
    const QString bold = p.set.BoldTicks ? QStringLiteral("#b") : QString();
    const QString colour = p.set.FontBlack2 ? kBlackText : QString();
    const int tick = p.set.TickSize;
    p.rNum = p.f.VMin;
    for (int j = 1; j <= p.rowsPerGraph; ++j) {
        const double x = p.xy.At(j, p.xCol);
        const double y = p.xy.At(j, p.yCol);
        if (!IsTickMultiple(x, tick)) continue;
        const double px = p.f.MapX(UF::RoundTo(x, 3));
        const double py = p.f.MapY(UF::RoundTo(y, 3));
        if (x != 0) {
            p.XTick(px);
            QString text;
            if (rat9) {
                const QString t =
                    fw::Replace(UF::Time24ToAMPM(p.set.PassV + j - 1, true), QStringLiteral("."), QString());
                text = bold + QStringLiteral("#c") + t + QStringLiteral("#c") + bold;
            } else {
                text = colour + bold + QStringLiteral("#c") + fw::CStr(UF::RoundTo(x, 3)) +
                       QStringLiteral("#c") + bold + colour;
            }
            p.Txt2(text, px + 2, p.f.XAxisY - 2 * s, code);
        }
        if (y == 0 && !IsOneOf(code, {"QSTA13", "QSTA19"})) continue;
        if (family == QLatin1String("QSTA")) {
            if (sta11) {
                if (j > 1) p.rNum += (p.f.VMax - p.f.VMin) / (p.rowsPerGraph - 1) * tick;
                const double n = UF::RoundTo(p.rNum, 1);
                if (n == 0 || !p.InVerticalRange(p.rNum)) continue;
                const double ly = p.f.MapY(p.rNum);
                p.Txt2(bold + QStringLiteral("#f") + fw::CStr(n) + QStringLiteral("#f") + bold,
                       p.f.YAxisX - 3 * s, ly - 15 * s, QString());
                p.YTick(ly);
            } else if (wholeRun && j == tick) {
                for (double v : WholeScaleValues(p.f.VMax, p.rowsPerGraph, tick)) {
                    const double ly = p.f.MapY(v);
                    p.Txt2(bold + QStringLiteral("#f") + fw::CStr(fw::Round(v)) + QStringLiteral("#f") + bold,
                           p.f.YAxisX - 3 * s, ly - 15 * s, code);
                    p.YTick(ly);
                }
            }
        } else if (ownValue) {
            const QString n = UF::RF3(UF::RoundTo(y, 3), 7, kWholeMask, kDecimalMask);
            p.Txt2(colour + bold + QStringLiteral("#f") + n + QStringLiteral("#f") + bold, p.f.YAxisX - 4 * s,
                   py - 15 * s + shift * s, code);
            p.YTick(py);
        }
    }
}

void DrawScaleMarks(Paint& p) {
    if (p.set.TickSize < 1) return;
    const QString& code = p.code();
    if (fw::TextEquals(code, QStringLiteral("QSTA17")))
        ColumnScale(p);
    else if (IsOneOf(code, {"QSLG15", "QSLG16", "QSLG17", "QSLG21"}))
        SquareScale(p);
    else if (IsExponentialCode(code) || code.left(4).toUpper() == QLatin1String("QPAR") ||
             code.left(4).toUpper() == QLatin1String("QQFU") ||
             fw::TextEquals(code, QStringLiteral("QSIM11"))) {
        if (p.curve.Valid()) CurveScale(p);
    } else {
        PointScale(p);
    }
}

void DrawLegend(Paint& p) {
    const int s = p.s;
    const QString& code = p.code();
    const int x = p.xPos + 3 * p.gaps.BoxPitchX + p.gaps.Margin;
    const int y = p.yPos;
    const bool transform = IsOneOf(code, {"QPAR6", "QQFU28"});
    Box(p.g, x - 4 * s, y + 10 * s, 100 * s, (transform ? 68 : 50) * s, kBlue, kWhite, s);
    const QString title = QStringLiteral("!i#g000000000#bLegend!i");
    p.Txt(title, x, y + 4 * s);
    if (transform) {
        p.Txt(QStringLiteral("#g255000000y#s1#s = x^2^^"), x + 3 * s, y + 26 * s);
        p.Txt(QStringLiteral("y#s2#s = ") + p.set.PassAP2, x + 3 * s, y + 48 * s);
    } else if (IsOneOf(code, {"QPAR20", "QQFU27"})) {
        p.Txt(title, x, y + 4 * s);
        Line(p.g, x, y + 39 * s, x + 16 * s, y + 39 * s, kRed, s);
        p.Txt2(QStringLiteral("#g255000000!iBasic graph!i"), x + 20 * s, y + 23 * s, code);
        Line(p.g, x, y + 53 * s, x + 16 * s, y + 53 * s, kBlue, s);
        p.Txt2(QStringLiteral("!iTransformation!i"), x + 20 * s, y + 37 * s, code);
    }
}

// --- The series loop ------------------------------------------------------------------------

// Ranges and frame of series p.series; false when the object gives none.
bool SeriesFrame(Paint& p) {
    const QString& code = p.code();
    p.cv = GraphCurves{};
    p.curve = CurveSamples{};
    p.r = InitialiseMinMaxXY(code, p.set.HorVer, p.set.PassY);
    if (IsExponentialCode(code)) {
        p.curve = SampleExponential(p.r, p.xy, p.xCol, p.yCol, code, p.gaps.PlotLen);
        if (!p.curve.Valid()) return false;
    } else if (IsParabolaCode(code)) {
        p.curve = SampleParabola(p.r, p.cv, p.xy, p.xCol, p.yCol, code, p.gaps.PlotLen);
        if (!p.curve.Valid()) return false;
    } else {
        if (p.xy.Rows() < 1) return false;
        DataSeriesRanges(p.r, p.xy, p.xCol, p.yCol, code);
    }
    // The extra margin moves the vertical axis and the first point at most across the
    // axis strip, so they stay inside the box.
    return MakePlotFrame(p.f, p.r, p.exPos, p.eyPos, p.gaps, std::clamp(p.set.ExtraMargin, 0, 11), p.s);
}

void DrawSeries(Paint& p) {
    const QString& code = p.code();
    p.xCol = 2 * p.series - 1;
    p.yCol = 2 * p.series;
    if (!SeriesDrawn(p.set.ShowCorrect, p.series, p.set.IntCChoice, code)) return;
    p.exPos = SetEXPos1(p.set.ShowCorrect, code, p.series, p.xPos, p.yTextWidth, p.gaps.BoxPitchX, p.s);
    p.eyPos = SetEYPos1(p.set.ShowCorrect, code, p.series, p.yPos, p.gaps.BoxPitchY);
    if (!SeriesFrame(p)) return;

    DrawBoxAndTitle(p);
    DrawAxes(p);
    if (IsOneOf(code,
                {"QSTA13", "QSTA19", "QRAT8", "QRAT9", "QSLG16", "QSLG17", "QSLG19", "QSLG22", "QSLG24"})) {
        DrawJoinedPoints(p);
    } else if (IsOneOf(code, {"QSTA11", "QSTA12", "QSLG15", "QSLG21"})) {
        DrawScatteredPoints(p);
    } else if (fw::TextEquals(code, QStringLiteral("QSTA17"))) {
        DrawColumns(p);
    } else if (!p.set.ShowParabola) {
        if (!IsCurveCode(code)) DrawStraightLine(p);
    } else {
        if (IsCurveCode(code)) {
            TraceCurve(p, 2, p.cv.N1, kBlue, p.set.ShowDashedLine);
            DrawCurveMarks(p);
        }
        if (p.set.ShowReqRegion) DrawInequality(p);
        if (p.set.ShowYequalX2 || p.set.NumberGraphs == 2) DrawSecondCurve(p);
    }
    DrawAxisTitles(p);
    DrawInterceptMarks(p);
    DrawScaleMarks(p);
}

void Draw(fw::Graphics& g, int row, const DiagramDispatch::TagReader& tags, int scale, int yOrigin,
          int xOrigin) {
    if (scale < 1 || scale > kMaxScale) return;
    Paint p(g, row, scale, ReadGraphSettings(tags));
    GraphSettings& set = p.set;
    const auto saved = g.SaveState();
    // On worksheets the object moves right of the question's number.
    AdjXPosWsh(g, set.XPos, set.QuesNum);
    p.xPos = fw::ToInteger(double(set.XPos) * scale + xOrigin);
    p.yPos = fw::ToInteger(double(set.YPos) * scale + yOrigin);
    p.xy = FillGraphTable(set.XYCoordDim1, set.XYCoordDim2, set.XYCoordinates);
    if (!set.XYICS.isEmpty()) p.ics = FillGraphTable(set.XYICSDim1, set.XYICSDim2, set.XYICS);
    p.gaps = SetScaleGraphGaps(std::clamp(set.BoxLength, 0, kMaxDesignSize),
                               std::clamp(set.TitleGap, 0, kMaxDesignSize), set.LocalQues, scale);
    p.yTextWidth = set.YAxisText.isEmpty() ? 0 : 26 * scale;
    p.nSeries = std::min(p.xy.Columns() / 2, kGraphMaxSeries);
    p.rowsPerGraph = set.NumberGraphs >= 1 ? p.xy.Rows() / set.NumberGraphs : p.xy.Rows();
    p.bar = BarLabels(set.BarGraphXLblData);

    for (p.series = 1; p.series <= p.nSeries; ++p.series)
        DrawSeries(p);
    if (set.ShowYequalX2) DrawLegend(p);
    g.RestoreState(saved);
}

} // namespace

void DrawGraph(fw::Graphics& g, int questionRow, const QString& params, int scale, int yOrigin, int xOrigin) {
    try {
        Draw(g, questionRow, DiagramDispatch::TagReader(params), scale, yOrigin, xOrigin);
    } catch (const std::exception&) {
        // A damaged object draws what it drew so far; the rest of the page still draws.
    }
}

} // namespace ObjectsModule

namespace Diagrams {

void PaintGraph(fw::Graphics& g, const DiagramDispatch::Call& call) {
    try {
        ObjectsModule::Draw(g, call.row, call.tags, call.scale, call.yOrigin, call.xOrigin);
    } catch (const std::exception&) {
    }
}

} // namespace Diagrams

namespace ObjectsModule {} // namespace ObjectsModule
