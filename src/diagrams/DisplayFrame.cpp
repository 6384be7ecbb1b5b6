/*
 * Turns the tags of a diagram object into device positions, text fields and a table of integers,
 * and draws the construction grids on which the choice diagrams stand. Positions are worked out in
 * double and checked by ToDevice before they become integers. A grid painter first calls
 * ReadChoiceLayout, and goes on to ForEachChoice only if it returned true; the loop then takes its
 * places from GeomEXPos1 and GeomEYPos1 and hands each one to the painter's own callback. The
 * sheet flags in AlgebraCompKestal decide on second grids and blank titles.
 */
#include "DisplayFrame.h"

#include "AlgebraCompKestal.h"
#include "DrawPrimitives.h"
#include "EquationObjects.h"
#include "QuestionsRenderer.h"
#include "UF_diagram.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>
#include <cmath>

namespace Diagrams {

// The sum is formed in double, so a large scale times design cannot overflow an int before the
// range check. With origin 10.5, scale 2 and design 3 the value 16.5 becomes 16.
bool Dev(double origin, int scale, double design, int& out) {
    return ToDevice(origin + double(scale) * design, out);
}

Anchor AnchorOf(fw::Graphics& g, const DiagramDispatch::Call& c, int xPos, int yPos, int quesNum,
                bool shift) {
    Anchor a;
    // The shift must come before Dev: it is measured in unscaled text units and added to XPos, so
    // it is multiplied by the scale together with it. xPos is a copy, so the caller's value stays
    // as it was.
    if (shift) ObjectsModule::AdjXPosWsh(g, xPos, quesNum);
    a.ok = Dev(c.xOrigin, c.scale, xPos, a.x) && Dev(c.yOrigin, c.scale, yPos, a.y);
    return a;
}

void Label(fw::Graphics& g, int row, const QString& text, double x, double y, int scale) {
    int ix, iy;
    if (text.isEmpty() || !ToDevice(x, ix) || !ToDevice(y, iy)) return;
    EquationObjects::Txt(g, row, text, ix, iy, scale);
}

void RendererText(fw::Graphics& g, int row, const QString& text, double x, double y, int scale) {
    int ix, iy;
    if (text.isEmpty() || !ToDevice(x, ix) || !ToDevice(y, iy)) return;
    QuestionsRenderer::The().DrawEq1(g, row, text, ix, iy, -1, -1, false, 0.0, scale, 0, 50, QString());
}

// "a;b;" gives three fields, the last one empty, because a separator at the end still opens a
// field. With maxFields 2, "1;2;3" gives "1" and "2" and the rest is dropped.
QStringList Fields(const QString& text, int maxFields) {
    if (text.isEmpty() || maxFields <= 0) return {};
    QStringList out;
    int from = 0;
    while (out.size() < maxFields) {
        const int at = int(text.indexOf(QLatin1Char(';'), from));
        if (at < 0) {
            out << text.mid(from);
            break;
        }
        out << text.mid(from, at - from);
        from = at + 1;
    }
    return out;
}

QString FieldAt(const QStringList& fields, int index) {
    return index >= 0 && index < fields.size() ? fields[index] : QString();
}

CoordTable::CoordTable(const DiagramDispatch::TagReader& tags) {
    const int dim1 = tags.Int(u"XYCoordDim1", 0), dim2 = tags.Int(u"XYCoordDim2", 0);
    if (dim1 <= 0) return;
    m_rows = std::min(dim1, kMaxRows);
    m_columns = std::clamp(dim2, 0, kMaxColumns);
    // One spare row and column let the indexes from 1 be used as they stand; cells that no field
    // reaches read as 0.
    m_cells.fill(0, (m_rows + 1) * (m_columns + 1));
    const QStringList fields = Fields(tags.Str(u"XYCoordinates"), m_rows * std::max(1, m_columns));
    const int P = 2 * m_rows;
    for (int j = 1; j <= fields.size(); ++j) {
        // One series takes P fields, two for each row. With 3 rows and 4 columns P is 6: field 2
        // has r = 2 and goes to row 1, column 2; field 6 has r = 0, taken as 6, and goes to row 3,
        // column 2; field 8 starts from r = 2 again, one series on, and goes to row 1, column 4.
        int r = j % P;
        if (r == 0) r = P;
        const int row = 1 + (r - 1) / 2;
        const int column = (j % 2 == 1 ? 1 : 2) + 2 * ((j - 1) / P);
        if (!Has(row, column)) continue;
        m_cells[row * (m_columns + 1) + column] = fw::ToInteger(fw::Val(fields[j - 1]));
    }
}

bool CoordTable::Has(int row, int column) const {
    return row >= 1 && row <= m_rows && column >= 1 && column <= m_columns;
}

int CoordTable::At(int row, int column) const {
    return Has(row, column) ? m_cells[row * (m_columns + 1) + column] : 0;
}

} // namespace Diagrams

namespace Objects7and8 {

using Diagrams::ToDevice;

void DrawGeomConsGrids(fw::Graphics& g, int x, int y, int width, int height, int scale, int secondOffset,
                       int step, int dash, int gap) {
    const bool second = AlgebraCompKestal::P().bWsh;
    ObjectsModule::DrawRect2D(g, x, y, width, height, 0x000000, 0xFFFFFF, 100, 1, scale);
    int x2 = 0;
    const bool secondOk = second && ToDevice(double(x) + secondOffset, x2);
    if (secondOk) ObjectsModule::DrawRect2D(g, x2, y, width, height, 0x000000, 0xFFFFFF, 100, 1, scale);
    // The dashes of DrawLine, all of one grid's (or both grids') lines stroked as one
    // figure: the same dashes, in one drawing call instead of hundreds.
    fw::FigureShape lines;
    lines.Border = 100;
    lines.BorderColor = QColor(0, 0, 0);
    lines.BorderWidth = scale;
    lines.Fill = 0;
    auto dashed = [&](int ax, int ay, int bx, int by) {
        for (const QLine& d : ObjectsModule::DashedSegments(ax, ay, bx, by, dash, gap, scale, 0))
            lines.AddLine(d.x1(), d.y1(), d.x2(), d.y2());
    };
    for (int i = 1; i <= 9; ++i) {
        int a, b, e, f;
        // The lines span 10 × step, so they meet the border only when width and height equal that,
        // as in ReadChoiceLayout. Positions grow with i, so the first one out of range ends the
        // loop.
        if (!ToDevice(double(x) + double(i) * step, a) || !ToDevice(double(y) + 10.0 * step, b) ||
            !ToDevice(double(x) + 10.0 * step, e) || !ToDevice(double(y) + double(i) * step, f))
            break;
        dashed(a, y, a, b);
        dashed(x, f, e, f);
        int a2, e2;
        if (secondOk && ToDevice(double(a) + secondOffset, a2) && ToDevice(double(e) + secondOffset, e2)) {
            dashed(a2, y, a2, b);
            dashed(x2, f, e2, f);
        }
    }
    if (lines.Count() > 0) g.DrawObject(lines, 0, 0);
}

int GeomEXPos1(bool questionFigure, bool correctOnly, int x, int choice, int pitch) {
    if (questionFigure || correctOnly) return x;
    // With x = 40 and pitch 170, choices 1 to 3 stand at 210, 380 and 550, choices 4 and 5 at 40
    // and 210.
    return choice <= 3 ? x + choice * pitch : x + (choice - 4) * pitch;
}

int GeomEYPos1(bool questionFigure, bool correctOnly, int y, int choice, int pitch) {
    if (questionFigure) return y;
    if (correctOnly) return y + pitch;
    return choice <= 3 ? y : y + pitch;
}

void DrawGeomTitle(fw::Graphics& g, int row, bool questionFigure, int choice, int correctChoice,
                   const QString& answerText, int x, int y, int scale) {
    if (questionFigure) return;
    const auto& K = AlgebraCompKestal::P();
    QString text;
    // Tested before the correct choice, so the answer text does not appear over the diagram on
    // these sheets.
    if (K.bEg || K.bSol)
        text.clear();
    else if (choice == correctChoice)
        text = answerText;
    else
        text =
            QStringLiteral("!i") + UF::GraphTitle(choice, QStringLiteral("Answer ")) + QStringLiteral("!i");
    EquationObjects::Txt(g, row, QStringLiteral("#c") + text + QStringLiteral("#c"), x, y, scale);
}

bool ReadChoiceLayout(fw::Graphics& g, const DiagramDispatch::Call& c, ChoiceLayout& out) {
    const auto& t = c.tags;
    out.showQues = t.Bool(u"ShowQues", false);
    out.showCorrect = t.Bool(u"ShowCorrect", false);
    out.correctChoice = t.Int(u"iCChoice", 0);
    out.answer = t.Str(u"sAnswer");
    const int s = c.scale;
    out.scale = s;
    out.width = 150 * s;
    out.gap = 20 * s;
    out.step = out.width / 10;
    out.pitch = out.width + out.gap;
    // The other fields are filled in even when the anchor fails; x and y may be used only after a
    // true result.
    const Diagrams::Anchor a =
        Diagrams::AnchorOf(g, c, t.Int(u"XPos", 0), t.Int(u"YPos", 0), t.Int(u"QuesNum", 0), true);
    out.x = a.x;
    out.y = a.y;
    return a.ok;
}

void ForEachChoice(fw::Graphics& g, const DiagramDispatch::Call& c, const ChoiceLayout& L, int dash, int gap,
                   const std::function<void(int k, int ex, int ey)>& figure) {
    const int s = L.scale;
    for (int k = 1; k <= 5; ++k) {
        const int ex = GeomEXPos1(L.showQues, L.showCorrect, L.x, k, L.pitch);
        const int ey = GeomEYPos1(L.showQues, L.showCorrect, L.y, k, L.pitch);
        // The question figure passes this test at k = 1 whatever the correct choice is, and the
        // loop ends after it, so its callback receives 1.
        if (k == L.correctChoice || !L.showCorrect || L.showQues) {
            // The grid's square is filled solid white, so it has to be drawn before the figure,
            // which it would otherwise cover.
            DrawGeomConsGrids(g, ex, ey, L.width, L.width, s, L.pitch, L.step, dash, gap);
            figure(k, ex, ey);
            DrawGeomTitle(g, c.row, L.showQues, k, L.correctChoice, L.answer, ex + L.width / 2, ey - 26 * s,
                          s);
        }
        if (L.showQues) break;
    }
}

} // namespace Objects7and8
