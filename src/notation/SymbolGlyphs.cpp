// The signs that the renderer draws itself from lines, ovals, dots and characters of the
// current font. Every size and offset is a multiple of the scale, pen widths included, so
// a sign looks the same on screen and in print: a sign that strokes sets its own pen of
// s x s first and never strokes with the pen an earlier drawing left (1 x 1 after any
// other sign, a hairline on a printer). A point (a, b) below is (pen x on entry + a,
// baseline + b).
// While the renderer measures, a painter draws nothing and only advances the pen by the
// same amount as when drawing, so a measured row and a drawn row end at the same x.
#include "EquationObjects.h"
#include "NotationPrimitives.h"
#include "QuestionsRenderer.h"

#include <QVector>

namespace EquationObjects {

namespace {

bool measuring() {
    return QuestionsRenderer::The().CalcEqualsPos;
}

void pen(fw::Graphics& g, int w, int h) {
    g.PenWidth = w;
    g.PenHeight = h;
}

void line(fw::Graphics& g, int x0, int y, int a1, int b1, int a2, int b2) {
    g.DrawLine(x0 + a1, y + b1, x0 + a2, y + b2);
}

QVector<QPointF> points(int x0, int y, std::initializer_list<std::pair<int, int>> pts) {
    QVector<QPointF> out;
    out.reserve(int(pts.size()));
    for (const auto& p : pts)
        out.append(QPointF(x0 + p.first, y + p.second));
    return out;
}

// Fills a rectangle in the erase colour, then gives back the colour that was in force
// (the text after the sign keeps its colour).
void erase(fw::Graphics& g, int x, int y, int w, int h) {
    const QColor kept = g.ForeColor;
    g.ForeColor = NotationDraw::EraseColour();
    g.FillRect(x, y, w, h);
    g.ForeColor = kept;
}

const QColor kBlack(0, 0, 0);

} // namespace

void DrawVariation(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        pen(g, s, s);
        g.DrawOval(x0 + 3 * s, y - 7 * s, 6 * s, 6 * s);
        g.DrawOval(x0 + 9 * s - 1, y - 7 * s, 6 * s, 6 * s);
        // Removes the right side of the second ring, leaving the open loop of the sign.
        erase(g, x0 + 13 * s, y - 7 * s, 2 * s, 6 * s);
        pen(g, 1, 1);
    }
    x = x0 + 17 * s;
}

void DrawTherefore(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        NotationDraw::Dot(g, x0, y - 1, kBlack, s);
        NotationDraw::Dot(g, x0 + 4 * s, y - 1, kBlack, s);
        NotationDraw::Dot(g, x0 + 2 * s, y - 1 - 7 * s, kBlack, s);
    }
    x = x0 + 12 * s;
}

void DrawBecause(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        const QColor c = g.ForeColor;
        NotationDraw::Dot(g, x0, y - 1 - 7 * s, c, s);
        NotationDraw::Dot(g, x0 + 4 * s, y - 1 - 7 * s, c, s);
        NotationDraw::Dot(g, x0 + 2 * s, y - 1 - s, c, s);
    }
    x = x0 + 12 * s;
}

void DrawUnionIntersection(fw::Graphics& g, bool isUnion, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        pen(g, s, s);
        QVector<QPointF> p;
        if (s == 1) {
            p = isUnion ? points(x0, y, {{4, -10}, {4, -4}, {7, -1}, {11, -1}, {14, -4}, {14, -10}})
                        : points(x0, y, {{4, -1}, {4, -7}, {7, -10}, {11, -10}, {14, -7}, {14, -1}});
        } else {
            p = isUnion ? points(x0, y,
                                 {{4 * s, -10 * s},
                                  {4 * s, -5 * s},
                                  {5 * s, -3 * s},
                                  {7 * s, -s},
                                  {11 * s, -s},
                                  {13 * s, -3 * s},
                                  {14 * s, -5 * s},
                                  {14 * s, -10 * s}})
                        : points(x0, y,
                                 {{4 * s, -s},
                                  {4 * s, -6 * s},
                                  {5 * s, -8 * s},
                                  {7 * s, -10 * s},
                                  {11 * s, -10 * s},
                                  {13 * s, -8 * s},
                                  {14 * s, -6 * s},
                                  {14 * s, -s}});
        }
        g.DrawPolygon(p);
        // The closed outline's edge between the two open ends is erased.
        erase(g, x0 + 5 * s, y + (isUnion ? -10 * s : -s), 9 * s, s);
        pen(g, 1, 1);
    }
    x = x0 + 19 * s;
}

void DrawAngle(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        pen(g, s, s);
        line(g, x0, y, 0, -s, 9 * s, -s);
        line(g, x0, y, 0, -s, 9 * s, -10 * s);
        pen(g, 1, 1);
    }
    x = x0 + 13 * s;
}

void DrawTriSymbol(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        pen(g, s, s);
        g.DrawPolygon(points(x0, y, {{0, -s}, {4 * s, -10 * s}, {8 * s, -s}}));
        pen(g, 1, 1);
    }
    x = x0 + 12 * s;
}

void DrawPerpendicular(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        pen(g, s, s);
        line(g, x0, y, 4 * s, -s, 14 * s, -s);
        line(g, x0, y, 9 * s, -s, 9 * s, -11 * s);
        pen(g, 1, 1);
    }
    x = x0 + 18 * s;
}

void DrawLEGE(fw::Graphics& g, bool less, int& x, int y, int s) {
    const int x0 = x;
    const QString sign = less ? QStringLiteral("<") : QStringLiteral(">");
    const int sp = PixelWidth(g, QStringLiteral(" "));
    const int w = PixelWidth(g, sign);
    if (!measuring()) {
        g.DrawString(sign, x0 + sp, y);
        pen(g, s, s);
        line(g, x0, y, sp + 1, -s, sp + w - s - 1, -s);
        pen(g, 1, 1);
    }
    x = x0 + sp + w + sp;
}

void DrawNE(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    const int sp = PixelWidth(g, QStringLiteral(" "));
    const int advance = PixelWidth(g, QStringLiteral(" = "));
    if (!measuring()) {
        g.DrawString(QStringLiteral(" ="), x0, y);
        pen(g, s, s);
        line(g, x0, y, sp + s, -s, sp + 6 * s, -10 * s);
        pen(g, 1, 1);
    }
    x = x0 + advance;
}

void DrawElement(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        pen(g, s, s);
        line(g, x0, y, 10 * s, -s, 6 * s, -s);
        line(g, x0, y, 6 * s, -s, 4 * s, -3 * s);
        line(g, x0, y, 4 * s, -3 * s, 4 * s, -6 * s);
        line(g, x0, y, 4 * s, -6 * s, 6 * s, -8 * s);
        line(g, x0, y, 6 * s, -8 * s, 10 * s, -8 * s);
        line(g, x0, y, 4 * s, -5 * s, 10 * s, -5 * s);
        pen(g, 1, 1);
    }
    x = x0 + 16 * s;
}

void DrawMean(fw::Graphics& g, const QString& text, int& x, int y, int s) {
    const int x0 = x;
    g.Italic = true;
    const int w = PixelWidth(g, text);
    if (!measuring()) {
        g.DrawString(text, x0, y);
        pen(g, s, s);
        line(g, x0, y, 0, -10 * s, w, -10 * s);
        pen(g, 1, 1);
    }
    g.Italic = false;
    x = x0 + w + 3 * s;
}

void DrawNullSet(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    g.Italic = true;
    const int w = PixelWidth(g, QStringLiteral("o"));
    if (!measuring()) {
        g.DrawString(QStringLiteral("o"), x0, y);
        pen(g, s, s);
        line(g, x0, y, 0, 2 * s, w - 2 * s, -10 * s);
        pen(g, 1, 1);
    }
    g.Italic = false;
    x = x0 + w + s;
}

void DrawDegreeSymbol(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    // The ring stands one scale unit clear of the character before it, on screen as in
    // print: it sits at the top right of that character, where a closing bracket's ink
    // reaches its truncated width and an italic letter leans past its width, and
    // without the gap the ring runs into that ink.
    if (!measuring()) {
        pen(g, s, s);
        g.DrawOval(x0 + s, y - 10 * s, 5 * s, 5 * s);
        pen(g, 1, 1);
    }
    x = x0 + 7 * s;
}

void DrawMinuteSymbol(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        pen(g, s, s);
        line(g, x0, y, s, -6 * s, 3 * s, -10 * s);
        pen(g, 1, 1);
    }
    x = x0 + 4 * s;
}

void DrawCongruentSymbol(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        for (int b : {-3 * s, -5 * s, -7 * s}) {
            pen(g, s, s);
            line(g, x0, y, 5 * s, b, 12 * s, b);
            pen(g, 1, 1);
        }
    }
    x = x0 + 18 * s;
}

void DrawApproxEqual(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    const int sp = PixelWidth(g, QStringLiteral(" "));
    const int advance = PixelWidth(g, QStringLiteral(" = ")) + s;
    if (!measuring()) {
        for (int k : {0, 4}) {
            pen(g, s, s);
            const int lo = -(2 + k) * s, mid = -(3 + k) * s, hi = -(4 + k) * s;
            const QVector<QPointF> wave = points(x0, y,
                                                 {{sp, lo},
                                                  {sp, mid},
                                                  {sp + s, hi},
                                                  {sp + 2 * s, hi},
                                                  {sp + 3 * s, mid},
                                                  {sp + 4 * s, mid},
                                                  {sp + 5 * s, lo},
                                                  {sp + 6 * s, lo},
                                                  {sp + 7 * s, mid},
                                                  {sp + 7 * s, hi}});
            for (int i = 0; i + 1 < wave.size(); ++i)
                g.DrawLine(wave[i].x(), wave[i].y(), wave[i + 1].x(), wave[i + 1].y());
            pen(g, 1, 1);
        }
    }
    x = x0 + advance;
}

void DrawPlusMinus(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    const int w = PixelWidth(g, QStringLiteral("+"));
    if (!measuring()) {
        g.DrawString(QStringLiteral("+"), x0 + s, y - s);
        pen(g, s, s);
        line(g, x0, y, s, -s, w - 1, -s);
        pen(g, 1, 1);
    }
    x = x0 + w + 2 * s;
}

void DrawTheta(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    const int w = PixelWidth(g, QStringLiteral("0"));
    const int r = w - 2 * s + 2;
    if (!measuring()) {
        g.Italic = true;
        g.DrawString(QStringLiteral("0"), x0, y);
        g.Italic = false;
        pen(g, s, s);
        line(g, x0, y, s, -6 * s, r, -6 * s);
        line(g, x0, y, 2 * s, -6 * s, 2 * s, -5 * s);
        line(g, x0, y, r - 1, -6 * s, r - 1, -7 * s);
        pen(g, 1, 1);
    }
    // The final 2 is in pixels at every scale.
    x = x0 + w + 2;
}

void DrawPi(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        pen(g, s, s);
        line(g, x0, y, s, -6 * s, 4 * s, -7 * s);
        line(g, x0, y, 4 * s, -7 * s, s, -s);
        line(g, x0, y, 9 * s, -7 * s, 4 * s, -7 * s);
        line(g, x0, y, 7 * s, -7 * s, 5 * s, -2 * s);
        line(g, x0, y, 5 * s, -2 * s, 5 * s, -s);
        line(g, x0, y, 5 * s, -s, 7 * s, -s);
        line(g, x0, y, 7 * s, -s, 7 * s, -2 * s);
        pen(g, 1, 1);
    }
    x = x0 + 11 * s;
}

void DrawUniversalSymbol(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        pen(g, s, s);
        line(g, x0, y, s, 2 * s, 3 * s, 2 * s);
        line(g, x0, y, 3 * s, 2 * s, 5 * s, 0);
        line(g, x0, y, 5 * s, 0, 5 * s, -s);
        line(g, x0, y, 5 * s, -s, 0, -s);
        line(g, x0, y, 0, -s, 0, -3 * s);
        line(g, x0, y, 0, -3 * s, 2 * s, -5 * s);
        line(g, x0, y, 2 * s, -5 * s, 3 * s, -10 * s);
        line(g, x0, y, 6 * s, -6 * s, 2 * s, -5 * s);
        line(g, x0, y, 3 * s, -9 * s, 5 * s, -9 * s);
        NotationDraw::Dot(g, x0 + 6 * s, y - 10 * s, kBlack, s);
        pen(g, 1, 1);
    }
    x = x0 + 9 * s;
}

void DrawMultSign(fw::Graphics& g, int& x, int y, int cellWidth, int s) {
    const int x0 = x;
    // In a grid cell the cross starts at the cell's left edge and takes exactly one cell.
    const int a = cellWidth == 0 ? 4 * s : 0;
    if (!measuring()) {
        pen(g, s, s);
        line(g, x0, y, a, -2 * s, a + 6 * s, -8 * s);
        line(g, x0, y, a, -8 * s, a + 6 * s, -2 * s);
        pen(g, 1, 1);
    }
    x = x0 + (cellWidth == 0 ? 16 * s : cellWidth);
}

void DrawDivisionSign(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        pen(g, s, s);
        line(g, x0, y, 4 * s, -6 * s, 10 * s, -6 * s);
        if (s == 1) {
            NotationDraw::Dot(g, x0 + 7, y - 3, kBlack, s);
            NotationDraw::Dot(g, x0 + 7, y - 9, kBlack, s);
        } else {
            NotationDraw::Dot(g, x0 + 7 * s, y - 3 * s, kBlack, s);
            NotationDraw::Dot(g, x0 + 7 * s, y - 8 * s, kBlack, s);
        }
        pen(g, 1, 1);
    }
    x = x0 + 16 * s;
}

void DrawSumSign(fw::Graphics& g, int& x, int y, int s) {
    const int x0 = x;
    if (!measuring()) {
        pen(g, s, s);
        g.DrawRect(x0 + s, y + s, 10 * s, s);
        line(g, x0, y, s, 0, 6 * s, -5 * s);
        line(g, x0, y, 0, -11 * s, 6 * s, -5 * s);
        line(g, x0, y, s, -11 * s, 11 * s, -11 * s);
        line(g, x0, y, 11 * s, -11 * s, 11 * s, -9 * s);
        line(g, x0, y, 11 * s, s, 12 * s, -2 * s);
        pen(g, 1, 1);
    }
    x = x0 + 16 * s;
}

} // namespace EquationObjects
