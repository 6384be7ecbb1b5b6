// The rotation diagram: on construction grids, a filled triangle or quadrilateral of
// one of five figures held in the object's coordinate table, with a dot on the grid's
// centre about which the figures turn.
#include "DataDisplays.h"

#include "DisplayFrame.h"
#include "DisplayHelpers.h"

#include <optional>

namespace Diagrams {

namespace {

using namespace Display;

constexpr int kRed = 0xFF0000;
constexpr int kYellow = 0xFFFF00;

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
        ObjectsModule::DrawOval2D(g, ex + 5 * step, ey + 5 * step, 6 * s, 6 * s, kBlack, true, kBlack, 1, 100, 1, 1);
    });
}

} // namespace Diagrams
