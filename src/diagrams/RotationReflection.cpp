// The rotation diagram: on construction grids, a filled triangle or quadrilateral of
// one of five figures held in the object's coordinate table, with a dot on the grid's
// centre about which the figures turn. The reflection diagram: in white frames, a shape
// of grid cells, a dashed mirror line and a candidate mirror image.
//
// Both draw from their own object only. The reflection's wrong candidates are the
// patterns of the question's choices, which travel in the object (ArAns: the five
// choices' patterns joined by ";"), so that a printed sheet, a reopened file or the
// question viewer draws the question's own choices whatever set is in memory.
#include "DataDisplays.h"

#include "DiagramParams.h"
#include "DisplayFrame.h"
#include "DisplayHelpers.h"
#include "Figures2.h"
#include "UF_words.h"

#include <optional>

namespace Diagrams {

namespace {

using namespace Display;

constexpr int kRed = 0xFF0000;
constexpr int kYellow = 0xFFFF00;
// Most rows or columns of a reflected cell pattern (the layout is made for 3 by 3).
constexpr int kMaxPatternCells = 12;

// A cell pattern as it goes into the cell painter's object: digits only count, and no
// markup in it may add pairs of its own (a cell size, a turn) to that object.
QString CellPattern(QString pattern) {
    return pattern.left(kMaxPatternCells * kMaxPatternCells)
        .remove(QLatin1Char('<'))
        .remove(QLatin1Char('>'));
}

} // namespace

void PaintRotation(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    // Odd positive counters draw quadrilaterals (the remainder of a negative one is not 1).
    const bool quadrilateral = t.Int(u"iCounter", 0) % 2 == 1;
    const int questionFigure = t.Int(u"IntIChoice1", 0);
    const CoordTable table(t);
    Objects7and8::ChoiceLayout layout;
    if (!Objects7and8::ReadChoiceLayout(g, c, layout)) return;
    const int s = c.scale, step = layout.step;
    const int corners = quadrilateral ? 4 : 3;
    Objects7and8::ForEachChoice(g, c, layout, 5, 3, [&](int k, int ex, int ey) {
        const int f = layout.showQues ? questionFigure : layout.showCorrect ? layout.correctChoice : k;
        // Corner p of figure f: x in column 2f − 1, y (upward, in cells from the grid's
        // bottom) in column 2f. A figure the table does not hold is not drawn.
        QPoint p[4];
        for (int i = 0; i < corners; ++i) {
            if (!table.Has(i + 1, 2 * f - 1) || !table.Has(i + 1, 2 * f)) return;
            int x, y;
            if (!ToDevice(ex + double(table.At(i + 1, 2 * f - 1)) * step, x) ||
                !ToDevice(ey + (10.0 - table.At(i + 1, 2 * f)) * step, y))
                return;
            p[i] = QPoint(x, y);
        }
        ObjectsModule::DrawPolyShape2D(g, kRed, kYellow, 50, p[0], p[1], p[2],
                                       quadrilateral ? std::optional<QPoint>(p[3]) : std::nullopt, s, 100);
        ObjectsModule::DrawOval2D(g, ex + 5 * step, ey + 5 * step, 6 * s, 6 * s, kBlack, true, kBlack, 1, 100,
                                  1, 1);
    });
}

void PaintReflection(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    const int xPos = t.Int(u"XPos", 0), yPos = t.Int(u"YPos", 0);
    const int rows = t.Int(u"nRow", 0), columns = t.Int(u"nCol", 0);
    if (rows > kMaxPatternCells || columns > kMaxPatternCells) return;
    const QString pattern = CellPattern(t.Str(u"sBinaryInfo"));
    const int quesNum = t.Int(u"QuesNum", 0);
    const bool showCorrect = t.Bool(u"ShowCorrect", false), showQues = t.Bool(u"ShowQues", false);
    const QString answer = t.Str(u"sAnswer");
    const int correct = t.Int(u"iCChoice", 0);
    const QStringList choices = Fields(t.Str(u"ArAns"), 5);
    const Anchor at = AnchorOf(g, c, xPos, yPos, quesNum, true);
    if (!at.ok) return;
    const double X = at.x, Y = at.y;
    const int W = 178 * s;
    const int H = (showQues || answer.compare(QStringLiteral("!iAnswer!i"), Qt::CaseInsensitive) == 0)
                      ? 96 * s
                      : 110 * s;
    for (int k = 1; k <= 5; ++k) {
        double fx = X, fy = Y;
        if (!showQues && !showCorrect) {
            if (k == 1) {
                fx = X + 190.0 * s;
                fy = Y + 20.0 * s - (12.0 * s + H);
            } else if (k <= 3) {
                fx = X + 190.0 * s * (k - 2);
                fy = Y + 20.0 * s;
            } else {
                fx = X + 190.0 * s * (k - 4);
                fy = Y + 20.0 * s + (12.0 * s + H);
            }
        }
        if (k == correct || !showCorrect || showQues) {
            int left, top, shapeTop, shapeLeft, imageLeft, mirrorX, mirrorTop, mirrorBottom, titleY;
            if (!ToDevice(fx, left) || !ToDevice(fy, top) || !ToDevice(fy + H - 70.0 * s, shapeTop) ||
                !ToDevice(fx + 19.0 * s, shapeLeft) || !ToDevice(fx + 108.0 * s, imageLeft) ||
                !ToDevice(fx + W / 2, mirrorX) || !ToDevice(fy + H - 1.5 * 19 * s - 51.0 * s, mirrorTop) ||
                !ToDevice(fy + H - 0.5 * 19 * s, mirrorBottom) || !ToDevice(fy - 2.0 * s, titleY))
                return;
            ObjectsModule::DrawRect2D(g, left, top, W, H, kBlack, kWhite, 100, 1, s);
            ObjectsModule::DrawSelectSquares(
                g, c.row,
                ObjectsModule::ParamSelectSquares(shapeLeft, shapeTop, rows, columns, pattern, QString()), s,
                0, 0);
            Objects7and8::DrawGeomTitle(g, c.row, showQues, k, correct, answer, mirrorX, titleY, s);
            if (!showQues) {
                const QString image =
                    k == correct ? UF::ReflectBinaryInfo(pattern) : CellPattern(FieldAt(choices, k - 1));
                ObjectsModule::DrawSelectSquares(
                    g, c.row,
                    ObjectsModule::ParamSelectSquares(imageLeft, shapeTop, rows, columns, image, QString()),
                    s, 0, 0);
            }
            ObjectsModule::DrawLine(g, mirrorX, mirrorTop, mirrorX, mirrorBottom, true, 5, 3, 0, 0, kBlack, s,
                                    1, 0, 0);
        }
        if (showQues) break;
    }
}

} // namespace Diagrams
