// The renderer's box: lines are clipped to the surface, shapes and text wholly outside
// it are dropped, and the state goes back to the wrapped surface.
#include "BoxedGraphics.h"
#include "NotationTestSupport.h"

#include "fw_painter_graphics.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <string>

using namespace notation_test;
using NotationDraw::BoxedGraphics;

namespace {

// ClipSegment shortens the segment in place and returns whether any of it is left: 50 to 150
// across a box 100 wide becomes 50 to 100. A segment of no length inside the box is kept, and one
// with a NaN coordinate has to be refused.
TEST(BoxedGraphics, ClipsSegmentsToTheBox) {
    const QRectF box(0, 0, 100, 50);
    struct Row {
        const char* name;
        double x1, y1, x2, y2;
        bool kept;
        double cx1, cy1, cx2, cy2;
    } rows[] = {
        {"inside", 10, 10, 90, 40, true, 10, 10, 90, 40},
        {"crosses the right edge", 50, 10, 150, 10, true, 50, 10, 100, 10},
        {"crosses both sides", -50, 20, 150, 20, true, 0, 20, 100, 20},
        {"wholly left", -50, 20, -10, 20, false, 0, 0, 0, 0},
        {"wholly below", 10, 60, 90, 80, false, 0, 0, 0, 0},
        {"a point inside", 5, 5, 5, 5, true, 5, 5, 5, 5},
        {"not a number", std::nan(""), 5, 5, 5, false, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Working copies, because the call overwrites its coordinates and the row is const.
        double x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2;
        const bool kept = BoxedGraphics::ClipSegment(box, x1, y1, x2, y2);
        EXPECT_EQ(kept, r.kept);
        // The coordinates left behind by a refused segment are not part of the contract, so a null
        // line stands in for them and matches the zeros in the row.
        const QLineF clipped = kept ? QLineF(x1, y1, x2, y2) : QLineF();
        EXPECT_EQ(clipped, QLineF(r.cx1, r.cy1, r.cx2, r.cy2));
    }
}

TEST(BoxedGraphics, DropsWhatLiesOutsideAndReturnsTheState) {
    Surface target(200, 100);
    {
        // The inner block ends the wrapper's life before the target is inspected, as the state is
        // handed back at that point.
        BoxedGraphics g(target);
        g.TextSize = 15;
        g.ForeColor = QColor(255, 0, 0);
        g.DrawString("in", 10, 50);
        g.DrawString("edge", -20, 50); // 36 wide: reaches into the box
        g.DrawString("out", 300, 50);
        g.DrawString("above", 10, -40);
        g.DrawRect(250, 10, 20, 20);
        // Reaches past the bottom right corner of the 200 x 100 surface but overlaps it, so it is
        // kept.
        g.FillRect(190, 90, 20, 20);
        g.DrawPolygon({QPointF(-30, -30), QPointF(-10, -30), QPointF(-20, -10)});
        // Set after the last drawing call, so no call can carry it to the target; it arrives only
        // through the hand-back at the end of the block.
        g.Bold = true;
    }
    QStringList drawn;
    for (const auto& c : target.calls())
        drawn << (c.op == "string" ? c.text : c.op);
    EXPECT_EQ(drawn, QStringList({"in", "edge", "fillrect"}));
    EXPECT_EQ(target.first("in").state.ForeColor, QColor(255, 0, 0));
    EXPECT_TRUE(target.Bold);
}

// The height, ascent and widths are those of the state asked in, however the state goes
// back and forth between the questions: each as the wrapped surface gives it for that state.
TEST(BoxedGraphics, MeasuresInTheStateOfEachQuestion) {
    // A real painter is used because its metrics depend on the font, bold and italic, which the
    // fixed ratios of Surface do not show.
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    fw::PainterGraphics target(&painter, 200, 100);
    BoxedGraphics g(target);
    struct State {
        const char* font;
        double size;
        bool bold, italic;
    };
    // Earlier states come back later in the list, such as Times New Roman 15 in first and seventh
    // place, so a measurement kept from a different state would show up.
    const State states[] = {{"Times New Roman", 15, false, false}, {"Times New Roman", 11, false, false},
                            {"Times New Roman", 15, false, true},  {"Times New Roman", 15, true, false},
                            {"System", 15, false, false},          {"Times New Roman", 40, false, false},
                            {"Times New Roman", 15, false, false}, {"Times New Roman", 11, false, false}};
    for (const State& s : states) {
        SCOPED_TRACE(std::string(s.font) + " " + std::to_string(s.size));
        g.TextFont = QString::fromLatin1(s.font);
        g.TextSize = s.size;
        g.Bold = s.bold;
        g.Italic = s.italic;
        // Everything is asked of the wrapper before the target is given the same state below;
        // otherwise the target's own settings could hide a wrapper that failed to pass its state
        // on.
        const double height = g.TextHeight(), ascent = g.TextAscent();
        const double widths[] = {g.StringWidth(QStringLiteral("W")), g.StringWidth(QStringLiteral("1")),
                                 g.StringWidth(QStringLiteral("W1"))};
        target.TextFont = g.TextFont;
        target.TextSize = s.size;
        target.Bold = s.bold;
        target.Italic = s.italic;
        EXPECT_EQ(height, target.TextHeight());
        EXPECT_EQ(ascent, target.TextAscent());
        EXPECT_EQ(widths[0], target.StringWidth(QStringLiteral("W")));
        EXPECT_EQ(widths[1], target.StringWidth(QStringLiteral("1")));
        EXPECT_EQ(widths[2], target.StringWidth(QStringLiteral("W1")));
    }
    // Only the size changes between these two questions, so a height remembered from size 11 would
    // fail the comparison.
    g.TextSize = 11;
    const double small = g.TextHeight();
    g.TextSize = 40;
    EXPECT_GT(g.TextHeight(), small);
}

// With a width and height of 0 there is no box to clip to, so calls pass through unchanged: the
// text at 500 is drawn and the line still ends at 900.
TEST(BoxedGraphics, ASurfaceOfNoSizeIsNotBoxed) {
    Surface target(0, 0);
    BoxedGraphics g(target);
    g.DrawString("x", 500, 500);
    g.DrawLine(-5, -5, 900, 900);
    ASSERT_EQ(target.calls().size(), 2);
    EXPECT_EQ(target.calls()[1].args[2], 900);
}

} // namespace
