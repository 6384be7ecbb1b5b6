// The ruled table of text cells (with its frequency mode of tally marks) and the pie
// chart with its key.
#include "DisplayPainters.h"

#include "DisplayFrame.h"
#include "DrawPrimitives.h"
#include "UF_diagram.h"
#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>

namespace Diagrams {

namespace {

constexpr int kBlack = 0x000000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
// Largest table and pie chart drawn; bigger ones are cut to these sizes.
constexpr int kMaxTableRows = 100, kMaxTableColumns = 40, kMaxPieItems = 60;

// Serves both as the height of n rows and as the offset of row n + 1 from the top, in units before
// scaling: row 3 starts at SetRH(2) = 44.
int SetRH(int n) {
    return 22 * n;
}

} // namespace

// Works in two passes over the cells: the first finds the column widths, which fix the frame, and
// the second writes the contents. In frequency mode rows 1 and 2 form the heading and column 2
// shows tallies of the numbers in column 3.
void PaintTable(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos", 0);
    const int yPos = t.Int(u"YPos", 0);
    // Clamping also turns negative counts into 0, and it bounds rows * columns, the number of
    // fields read, at 4000.
    const int rows = std::clamp(t.Int(u"nRows", 0), 0, kMaxTableRows);
    const int columns = std::clamp(t.Int(u"nCols", 0), 0, kMaxTableColumns);
    const QString data = t.Str(u"DataString");
    const int quesNum = t.Int(u"QuesNum", 0);
    const int buffer = t.Int(u"Buffer", 5);
    const bool verLines = t.Bool(u"bVerLines", true), horLines = t.Bool(u"bHorLines", true);
    const bool alignFirst = t.Bool(u"bAlignFirstColumn", false);
    const bool freq = t.Bool(u"bIsFreqTable", false);

    int X, Y;
    if (!Dev(c.yOrigin, s, yPos - 4, Y)) return;
    // Font and size must be set before the width loop, because StringWidth measures with the
    // current text settings of g.
    g.TextFont = QStringLiteral("Liberation Serif");
    ObjectsModule::AdjXPosWsh(g, xPos, quesNum);
    if (!Dev(c.xOrigin, s, xPos, X)) return;
    g.TextSize = 15 * s;

    // The cells row by row; fields beyond the grid are not read.
    const QStringList fields = Fields(data, rows * columns);
    auto cell = [&](int i, int j) { // 1-based; the empty text outside the grid
        if (i < 1 || i > rows || j < 1 || j > columns) return QString();
        return FieldAt(fields, (i - 1) * columns + (j - 1));
    };
    // Index 0 is unused, so that w[j] matches the 1-based columns of cell.
    QVector<double> w(columns + 1, 0);
    for (int j = 1; j <= columns; ++j)
        for (int i = 1; i <= rows; ++i) {
            QString text = cell(i, j);
            // The bold code is looked for before it is removed, since bold text measures
            // differently. The codes are then stripped so that they add no width.
            g.Bold = text.contains(QLatin1String("#b"));
            text.remove(QLatin1String("#b"));
            text.remove(QLatin1String("!i"));
            text.remove(QLatin1String("#g000000000"));
            // One scaled unit is added per gap between characters, so five characters add 4 * s.
            // An empty text yields a negative sum here, which the maximum with the starting width
            // of 0 discards.
            const double measured = g.StringWidth(text) + double(text.size() - 1) * s;
            w[j] = Trunc(std::max(w[j], measured));
        }
    // Replaces the measured width, because this column holds drawn strokes from row 3 on and its
    // text says nothing about the room they need.
    if (freq && columns >= 2) w[2] = g.StringWidth(QString(25, QLatin1Char(' ')));
    double W = 0;
    for (int j = 1; j <= columns; ++j) {
        // The buffer counts once for each side: a Buffer of 5 at scale 2 widens the column by 20.
        w[j] += 2.0 * buffer * s;
        W += w[j];
    }
    const double H = double(SetRH(rows)) * s;
    int iw, ih;
    if (!ToDevice(W, iw) || !ToDevice(H, ih)) return;
    // The filled frame has to come first; drawn later it would cover the rules and texts.
    ObjectsModule::DrawRect2D(g, X, Y, iw, ih, kBlue, kWhite, 100, s, 1);

    auto rule = [&](double x1, double y1, double x2, double y2) {
        int a, b, d, e;
        if (ToDevice(x1, a) && ToDevice(y1, b) && ToDevice(x2, d) && ToDevice(y2, e))
            ObjectsModule::DrawLineObj2D(g, a, b, d, e, kBlue, s, 1, 0, 0);
    };
    double L = X;
    for (int j = 1; j <= columns; ++j) {
        // L is the left edge of column j and moves on by the width of the column before it, so
        // this step must precede every use of L in the pass.
        if (j > 1) L += w[j - 1];
        const bool left = alignFirst && j == 1;
        const double centre = Trunc(L + w[j] / 2);
        if (verLines && j > 1) rule(L, double(Y) + s, L, Y + H);
        for (int i = 1; i <= rows; ++i) {
            double ty = Y + double(SetRH(i - 1) - 5) * s;
            // The count is taken from column 3 and the cell's own text is not drawn. With fewer
            // than three columns cell gives the empty text. Large counts are capped at
            // kMaxRepeats.
            if (freq && j == 2 && i >= 3) {
                const int n = fw::ToInteger(fw::Val(cell(i, 3)));
                int lx, ly;
                if (n > 0 && ToDevice(L, lx) && ToDevice(ty + 7.0 * s, ly))
                    ObjectsModule::DrawTally(g, lx, ly, std::min(n, kMaxRepeats), s);
            } else if (left) {
                RendererText(g, c.row, cell(i, j), L + double(buffer) * s, ty, s);
            } else {
                if (freq && i == 2) ty -= 2.0 * s;
                RendererText(g, c.row, QStringLiteral("#c") + cell(i, j) + QStringLiteral("#c"), centre, ty,
                             s);
            }
        }
    }
    if (horLines)
        for (int i = 2; i <= rows; ++i) {
            // No rule separates rows 1 and 2 of a frequency table, which keeps the two heading
            // rows together.
            if (freq && i == 2) continue;
            const double y = Y + double(SetRH(i - 1)) * s;
            rule(X, y, X + W, y);
        }
}

// Works out all percentages and angles first, then draws each sector together with its key row.
void PaintPieChart(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int radius = t.Int(u"Radius", 0);
    const QStringList fields = Fields(t.Str(u"ChartItems"), 2 * kMaxPieItems);
    const Anchor a = AnchorOf(g, c, t.Int(u"XPos", 0), t.Int(u"YPos", 0), t.Int(u"QuesNum", 0), true);
    if (!a.ok) return;
    // Items are name and value pairs; a last name without its value is no item.
    const int m = int(fields.size()) / 2;
    struct Item {
        QString name, value, percent, angle;
    };
    QVector<Item> items(m);
    for (int k = 0; k < m; ++k) {
        items[k].name = fields[2 * k];
        items[k].value = fields[2 * k + 1];
    }
    int total = 0;
    for (const Item& item : items)
        total = fw::ToInteger(double(total) + fw::Val(item.value));
    // With no items or a total of 0 there is nothing to divide among sectors.
    if (m == 0 || total == 0) return;
    // The last item gets what the earlier rounded percentages leave of 100, so the printed figures
    // still add up. Values 1, 1 and 2 give 25, 25 and the remaining 50.
    float rest = 100.0f;
    for (int k = 1; k <= m; ++k) {
        Item& item = items[k - 1];
        const double v = fw::Val(item.value);
        if (k < m) {
            item.percent = UF::RoundTo1(v * 100 / total);
            rest = float(rest - fw::Val(item.percent));
        } else {
            item.percent = UF::RoundTo1(rest);
        }
        item.angle = UF::RoundTo2(v * 360 / total);
    }
    const double R = double(radius) * s;
    int cx, cy, kx;
    // The key starts half a radius beyond the right rim: the centre is R from the left edge and kx
    // another 1.5 * R further.
    if (!ToDevice(a.x + R, cx) || !ToDevice(a.y + R, cy) || !ToDevice(cx + 1.5 * R, kx)) return;
    int size;
    if (!ToDevice(2 * R, size)) return;
    static const int kKeyColours[] = {0x00FF00, 0xFFFFFF, 0xFF0000, 0xFFFF00, 0x0000FF};
    fw::ArcShape arc;
    float start = 0;
    for (int k = 1; k <= m; ++k) {
        const Item& item = items[k - 1];
        arc.Width = size;
        arc.Height = size;
        arc.Fill = 100;
        // arc outlives the loop pass, so from the sixth item on the colour set for the fifth stays
        // in force.
        if (k <= 5) arc.FillColor = Rgb(kKeyColours[k - 1]);
        arc.Border = 100;
        arc.BorderColor = QColor(0, 0, 0);
        arc.BorderWidth = s;
        // Only the angle handed to the arc is truncated; start itself keeps its fraction, so the
        // cuts do not pile up. Two sectors of 120.5 put the third start at 241, not 240.
        arc.StartAngle = UF::ToRad(Trunc(start), 0);
        arc.ArcAngle = UF::ToRad(Trunc(fw::Val(item.angle)), 0);
        start = float(start + fw::Val(item.angle));
        g.DrawObject(arc, cx, cy);
        int ky;
        // The sector is already drawn and start already advanced, so this leaves out just the key
        // row.
        if (!Dev(a.y, s, 20.0 * k, ky)) continue;
        // The colour is read back from the arc, which keeps the key square the same as its sector.
        const int fill = (arc.FillColor.red() << 16) | (arc.FillColor.green() << 8) | arc.FillColor.blue();
        ObjectsModule::DrawRightAngle2(g, kx, ky, 9 * s, 9 * s, kBlack, fill, 100, s);
        Label(g, c.row, item.name + QStringLiteral(" #- ") + item.percent + QStringLiteral("%"),
              kx + 12.0 * s, ky - 17.0 * s + 1, s);
    }
}

} // namespace Diagrams
