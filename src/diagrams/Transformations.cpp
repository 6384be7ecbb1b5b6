// Figures on construction grids, as the question figure, the five lettered choices or
// the correct choice alone: a rectangle, ellipse or triangle with a changed width or
// height (dilation), and a shape of grid cells moved across the grid (translation).
// Each draws from its own object only: the choices' values travel in the object.
#include "DisplayPainters.h"

#include "DiagramDispatch.h"
#include "DisplayFrame.h"
#include "DrawPrimitives.h"
#include "MLMarkup.h"
#include "fw_numbers.h"

#include <algorithm>

namespace Diagrams {

namespace {

using ObjectsModule::MLInp;
// Largest width or height of a dilated figure, and of a translated cell pattern, in cells.
constexpr int kMaxCells = 60;

} // namespace

void PaintDilation(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int which = t.Int(u"iPassY", 0);
    const int width = t.Int(u"iPassZ", 0), height = t.Int(u"iPassU", 0);
    const int correct = t.Int(u"iPassV", 0);
    const int counter = t.Int(u"iCounter", 0);
    // The five choices' values of the question's multiple-choice set, as written with
    // the object ("v1;v2;v3;v4;v5"); a choice without a value gets no figure.
    const QStringList values = Fields(t.Str(u"ArAnsNum"), 5);
    Objects7and8::ChoiceLayout layout;
    if (!Objects7and8::ReadChoiceLayout(g, c, layout)) return;
    const int s = c.scale, step = layout.step;
    const int r = counter % 9; // the sign of the counter, as the framework's Mod gives it
    enum class Kind {
        Rectangle,
        Ellipse,
        Triangle
    } kind = (r == 7 || r == 8 || r == 0) ? Kind::Rectangle
             : (r >= 4 && r <= 6)         ? Kind::Triangle
                                          : Kind::Ellipse;
    auto set = [&](int& J, int& K, int v) {
        if (which == 1) J = v;
        if (which == 2) K = v;
        if (which == 0) J = K = v;
    };
    Objects7and8::ForEachChoice(g, c, layout, 5, 3, [&](int k, int ex, int ey) {
        int J = width, K = height;
        if (!layout.showQues) {
            if (layout.showCorrect) {
                set(J, K, correct);
            } else {
                if (k > values.size() || values[k - 1].trimmed().isEmpty()) return;
                set(J, K, fw::ToInteger(fw::Val(values[k - 1])));
            }
        }
        J = std::clamp(J, -kMaxCells, kMaxCells);
        K = std::clamp(K, -kMaxCells, kMaxCells);
        const int left = ex + step, right = left + J * step;
        const int bottom = ey + 9 * step, top = ey + (9 - K) * step;
        const int cx = (left + right) / 2, cy = (top + bottom) / 2;
        switch (kind) {
        case Kind::Rectangle:
            ObjectsModule::DrawPolyShape2D(g, 0xFF0000, 0xFFFF00, 50, {left, top}, {right, top},
                                           {right, bottom}, QPoint(left, bottom), s, 100);
            break;
        case Kind::Ellipse:
            ObjectsModule::DrawOval2D(g, cx + 1, cy + 1, J * step, K * step, 0xAAAA00, true, 0xDDDD00, 1, 50,
                                      2, s);
            break;
        case Kind::Triangle:
            ObjectsModule::DrawPolyShape2D(g, 0xEE0000, 0xEEEE00, 50, {left, bottom}, {right, bottom},
                                           {cx, top}, std::nullopt, s, 100);
            break;
        }
    });
}

void PaintTranslation(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int rows = std::clamp(t.Int(u"nRow", 0), 0, kMaxCells),
              columns = std::clamp(t.Int(u"nCol", 0), 0, kMaxCells);
    const QString pattern = t.Str(u"sBinaryInfo").left(rows * columns);
    const int quesNum = t.Int(u"QuesNum", 0);
    const CoordTable moves(t);
    Objects7and8::ChoiceLayout layout;
    if (!Objects7and8::ReadChoiceLayout(g, c, layout)) return;
    const int s = c.scale, step = layout.step;
    Objects7and8::ForEachChoice(g, c, layout, 3, 6, [&](int k, int ex, int ey) {
        int dx = 0, dy = 0;
        if (!layout.showQues) {
            const int row = layout.showCorrect ? layout.correctChoice : k;
            // A move the table does not hold draws no shape.
            if (!moves.Has(row, 1) || !moves.Has(row, 2)) return;
            dx = std::clamp(moves.At(row, 1), -kMaxCells, kMaxCells);
            dy = std::clamp(moves.At(row, 2), -kMaxCells, kMaxCells);
        }
        const int left = ex + (3 + dx) * step, top = ey + (3 - dy) * step;
        // The cell pattern's own object, in device units (its painter applies no origin).
        const QString shape = MLInp("XPos", left) + MLInp("YPos", top) + MLInp("nRow", rows) +
                              MLInp("nCol", columns) + QStringLiteral("<sBinaryInfo>") + pattern +
                              QStringLiteral("</sBinaryInfo>") + MLInp("QuesNum", quesNum) +
                              MLInp("StepSize", double(step) / s);
        DiagramDispatch::Dispatch(g, QStringLiteral("SelectSquares"), c.row, shape, s, 0, 0);
    });
}

} // namespace Diagrams
