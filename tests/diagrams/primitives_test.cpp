// The drawing primitives, checked on the recording surface against their worked
// examples: where each puts its points, which of scale and origins it applies, and
// what damaged arguments draw.
#include "DiagramTestSupport.h"
#include "DrawPrimitives.h"
#include "fw_painter_graphics.h"
#include "fw_recording_graphics.h"

#include "UF_solution.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <set>

namespace {

using namespace DiagramTest;

// Keeps the strokes in the order and direction they were recorded and drops width and colour. The
// comparisons below are therefore sensitive to both: a stroke drawn from its other end counts as a
// different line.
QVector<QLineF> Lines(const fw::RecordingGraphics& g) {
    QVector<QLineF> out;
    for (const Seg& s : Segments(g))
        out << s.line;
    return out;
}

// Dash 5 and gap 3 repeat every 8, so a line of 20 starts pieces at 0, 8 and 16, and the last is
// cut from 21 to 20. At length 23 the piece ends at 21 and the remaining 2 fall in the gap. Scale
// 2 makes dash and gap 10 and 6 but leaves the end points alone: the line still ends at 20.
TEST(DashedLine, PiecesFollowDashGapAndScale) {
    const struct {
        const char* name;
        int x1, y1, x2, y2, scale, yOrigin, xOrigin;
        QVector<QLineF> pieces;
    } cases[] = {
        {"last piece clipped at the end",
         0,
         0,
         20,
         0,
         1,
         0,
         0,
         {{0, 0, 5, 0}, {8, 0, 13, 0}, {16, 0, 20, 0}}},
        {"ends in a short gap", 0, 0, 23, 0, 1, 0, 0, {{0, 0, 5, 0}, {8, 0, 13, 0}, {16, 0, 21, 0}}},
        {"whole periods only", 0, 0, 24, 0, 1, 0, 0, {{0, 0, 5, 0}, {8, 0, 13, 0}, {16, 0, 21, 0}}},
        {"shorter than one dash", 0, 0, 3, 0, 1, 0, 0, {{0, 0, 3, 0}}},
        {"scale lengthens dash and gap", 0, 0, 20, 0, 2, 0, 0, {{0, 0, 10, 0}, {16, 0, 20, 0}}},
        {"x origin only, y origin ignored",
         0,
         0,
         0,
         30,
         1,
         50,
         10,
         {{10, 0, 10, 5}, {10, 8, 10, 13}, {10, 16, 10, 21}, {10, 24, 10, 29}}},
        {"points that coincide", 5, 5, 5, 5, 1, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g;
        ObjectsModule::DrawLine(g, c.x1, c.y1, c.x2, c.y2, true, 5, 3, 1, 1, 0, 1, c.scale, c.yOrigin,
                                c.xOrigin);
        // Exact comparison of the whole list, so an extra zero-length piece at the end, or one for
        // coinciding points, would also fail.
        EXPECT_EQ(Lines(g), c.pieces);
    }
}

// Dash ends are cut toward zero, also left of and above the origin; a line may run up to
// the edge of the device range, and one reaching past it draws nothing.
TEST(DashedLine, EndsCutTowardZeroAndStopAtTheDeviceEdge) {
    // The cases are built from the limit itself, so they keep testing the edge if the constant
    // changes.
    const int edge = int(Diagrams::kMaxDevice);
    const struct {
        const char* name;
        int x1, y1, x2, y2;
        QVector<QLine> pieces;
    } cases[] = {
        {"up and to the left",
         0,
         0,
         -20,
         -10,
         {{0, 0, -4, -2}, {-6, -3, -10, -5}, {-12, -6, -16, -8}, {-18, -9, -20, -10}}},
        {"up to the device edge",
         edge - 30,
         0,
         edge,
         0,
         {{edge - 30, 0, edge - 25, 0},
          {edge - 23, 0, edge - 18, 0},
          {edge - 16, 0, edge - 11, 0},
          {edge - 9, 0, edge - 4, 0},
          {edge - 2, 0, edge, 0}}},
        {"past the device edge", edge - 16, 0, edge + 14, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The line to (-20, -10) is about 22.36 long. Its first dash ends 5 along, at (-4.47,
        // -2.24), which is cut to (-4, -2); rounding down would give (-5, -3). The second starts 7
        // along, at (-6.26, -3.13), which becomes (-6, -3).
        EXPECT_EQ(ObjectsModule::DashedSegments(c.x1, c.y1, c.x2, c.y2, 5, 2, 1, 0), c.pieces);
    }
}

// A period of 0 would never advance along the line, and a dash of -5 with a gap of 3 would step
// backwards by 2. The middle call has a valid period of 1 but would need a million pieces.
TEST(DashedLine, ZeroPeriodOrHugeCountDrawsNothing) {
    fw::RecordingGraphics g;
    ObjectsModule::DrawLine(g, 0, 0, 100, 0, true, 0, 0, 1, 1, 0, 1, 1, 0, 0);
    ObjectsModule::DrawLine(g, 0, 0, 1000000, 0, true, 0, 1, 1, 1, 0, 1, 1, 0, 0);
    ObjectsModule::DrawLine(g, 0, 0, 100, 0, true, -5, 3, 1, 1, 0, 1, 1, 0, 0);
    // The surface is not cleared between the three calls, so this one check covers them all.
    EXPECT_TRUE(g.calls().isEmpty());
}

// Unlike a dashed line, a solid one has its end points scaled before the origins are added: x is 1
// * 2 + 20 = 22 and y is 1 * 2 + 10 = 12. The y origin comes before the x origin in the argument
// list. The width stays 3 at scale 2.
TEST(SolidLine, DesignUnitsWithScaleAndOriginsAndAnUnscaledWidth) {
    fw::RecordingGraphics g;
    ObjectsModule::DrawLine(g, 1, 1, 2, 2, false, 5, 3, 1, 1, 0x0000FF, 3, 2, 10, 20);
    const auto segs = Segments(g);
    ASSERT_EQ(segs.size(), 1);
    EXPECT_EQ(segs[0].line, QLineF(22, 12, 24, 14));
    EXPECT_EQ(segs[0].width, 3);
    EXPECT_EQ(segs[0].colour, QColor(0, 0, 255));
}

TEST(VectorLine, AGroupCollectsTheLineInsteadOfDrawingIt) {
    fw::RecordingGraphics g;
    fw::Group2D group;
    // With scale 2, y origin 50 and x origin 100, the start (10, 10) becomes (10 * 2 + 100, 10 * 2
    // + 50) = (120, 70). Passing a group changes only where the line goes, not how its points are
    // worked out.
    ObjectsModule::DrawLineObj2D(g, 10, 10, 20, 20, 0, 1, 2, 50, 100, &group);
    EXPECT_TRUE(g.calls().isEmpty());
    ASSERT_EQ(group.Count(), 1);
    const auto& line = static_cast<const fw::CurveShape&>(*group.Item(0));
    EXPECT_EQ(QPointF(line.X, line.Y), QPointF(120, 70));
}

TEST(ArrowHeads, ShaftAndHeadsAsAsked) {
    fw::RecordingGraphics g;
    ObjectsModule::DrawArrowHead(g, 100, 50, 0, 50, false, 0, 8, false, false, false, 1, 1, 0, 1);
    EXPECT_EQ(Lines(g), QVector<QLineF>{QLineF(0, 50, 100, 50)}); // shaft alone, from point 2
    g.clear();
    // Scale 2 turns dash 5 and gap 3 into 10 and 6, so counting down from x 40 the pieces start at
    // 40 and 24. The end points themselves are not scaled here.
    ObjectsModule::DrawArrowHead(g, 0, 0, 40, 0, false, 0, 8, true, false, false, 1, 1, 0, 2);
    EXPECT_EQ(Lines(g).first(), QLineF(40, 0, 30, 0)); // dashes of 10 counted from point 2
    EXPECT_EQ(Lines(g)[1], QLineF(24, 0, 14, 0));
}

// The base of the head lies size times scale behind the tip, while the corners keep the same
// offset from the base, 2 forward and 3 to each side. At scale 1 the base is at x 92 and the
// corners at 94; at scale 2 the tip is at 200, the base at 184 and the corners at 186.
TEST(ArrowHeads, CornersSitHalfTheSizeFromTheBaseUnscaled) {
    const struct {
        const char* name;
        int scale;
        QVector<QLineF> strokes;
    } cases[] = {
        {"scale 1", 1, {QLineF(94, 47, 100, 50), QLineF(100, 50, 94, 53)}},
        {"scale 2: base 16 behind, corners still 4 from it",
         2,
         {QLineF(186, 97, 200, 100), QLineF(200, 100, 186, 103)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g;
        ObjectsModule::ArrowHead(g, 100, 50, 0, 50, 0, 8, false, 1, c.scale, 0);
        EXPECT_EQ(Lines(g), c.strokes);
    }
    fw::RecordingGraphics g;
    ObjectsModule::ArrowHead(g, 100, 50, 100, 50, 0, 8, false, 1, 1, 0);
    EXPECT_TRUE(g.calls().isEmpty()); // no direction, no head
}

TEST(ArrowHeads, DirectionMarkMirrorsWithItsDirection) {
    fw::RecordingGraphics g;
    // Length 60 with direction -1 runs from x 200 to 140. The tip of the head sits 40 along, at
    // 160, and not at the far end of the line.
    ObjectsModule::DrawArrowHeadLine(g, 200, 100, 60, 0, -1, 0, 1);
    const auto segs = Segments(g);
    ASSERT_FALSE(segs.isEmpty());
    EXPECT_EQ(segs.last().line, QLineF(200, 100, 140, 100));
    const auto heads = Shapes(g, fw::Object2D::Kind::Figure);
    ASSERT_EQ(heads.size(), 1);
    EXPECT_EQ(heads[0].shape->OutlinePath().elementAt(0), QPointF(160, 100)); // tip, pointing left
}

// The tip of an open arc head, and the direction it points (from the middle of its
// corners to its tip).
struct Head {
    QPointF tip;
    // Of length 1, so its dot product with another unit vector is the cosine of the angle between
    // them. It stays (0, 0) when no head was found, which fails the direction checks of the
    // callers.
    QPointF direction;
};
// Relies on the head being drawn as corner to tip, then tip to corner: the first stroke ends at
// the tip, and the two outer ends are the corners.
Head ArcHead(const fw::RecordingGraphics& g) {
    const auto segs = Segments(g);
    EXPECT_EQ(segs.size(), 2);
    // The expectation above only records a failure and carries on, and a fatal assertion cannot be
    // used in a function that returns a value. This return keeps the indexing below within the
    // list.
    if (segs.size() != 2) return {};
    const QPointF tip = segs[0].line.p2();
    const QPointF mid = (segs[0].line.p1() + segs[1].line.p2()) / 2;
    const QPointF d = tip - mid;
    // For corners (94, 47) and (94, 53) with the tip at (100, 50), the middle is (94, 50), the
    // difference (6, 0) and the direction (1, 0).
    return {tip, d / std::hypot(d.x(), d.y())};
}

TEST(AngleArc, WorkedExamplesOfTheArrowedArc) {
    const struct {
        const char* name;
        double arc;
        QPointF tip;
        QPointF behind; // the point the head comes from
    } cases[] = {
        {"half turn ends at the bottom, pointing left", 180, {100, 115}, {127, 103}},
        {"eighth turn ends up right, pointing right and down", 45, {110, 89}, {82, 77}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g;
        // The start angle of -90 is the top of the circle, since y grows downwards. The size 30 is
        // a diameter, so a half turn ends 15 below the centre, at (100, 115). An eighth turn ends
        // 10.6 right and 10.6 up, at (110.6, 89.4), which is cut to (110, 89).
        ObjectsModule::DrawArc2(g, 100, 100, c.arc, -90, 0, 30, true, true, 1, 0);
        const auto arcs = Shapes(g, fw::Object2D::Kind::Arc);
        ASSERT_EQ(arcs.size(), 1);
        EXPECT_EQ(arcs[0].at, QPointF(100, 100));
        const Head h = ArcHead(g);
        EXPECT_EQ(h.tip, c.tip);
        // For the half turn the difference is (-27, 12), about 29.5 long, so the expected
        // direction is (-0.91, 0.41). The tolerance of 0.1 allows for head corners that lie on
        // whole pixels.
        const QPointF want = (c.tip - c.behind) / std::hypot((c.tip - c.behind).x(), (c.tip - c.behind).y());
        EXPECT_NEAR(h.direction.x(), want.x(), 0.1);
        EXPECT_NEAR(h.direction.y(), want.y(), 0.1);
    }
    fw::RecordingGraphics g;
    ObjectsModule::DrawArc2(g, 100, 100, 90, -90, 0, 30, true, true, 1, 0);
    // A quarter turn should end exactly at (115, 100). The computed values fall below that, and
    // cutting them instead of rounding loses a full pixel in each direction.
    EXPECT_EQ(ArcHead(g).tip, QPointF(114, 99)); // the end point is truncated
}

TEST(AngleArc, WholeDegreesCentreAndSize) {
    fw::RecordingGraphics g;
    // The fraction of 359.9 degrees is dropped before the conversion to radians. Size 20 at scale
    // 3 gives width 60 and a border of 3, but the centre is not scaled: x is 50 + 7 = 57 and y
    // stays 60.
    ObjectsModule::DrawArc2(g, 50, 60, 359.9, 0, 0xFF0000, 20, false, true, 3, 7);
    const auto arcs = Shapes(g, fw::Object2D::Kind::Arc);
    ASSERT_EQ(arcs.size(), 1);
    const auto& arc = static_cast<const fw::ArcShape&>(*arcs[0].shape);
    EXPECT_NEAR(arc.ArcAngle, 359 * 3.141592653589793 / 180, 1e-6);
    EXPECT_EQ(arc.Width, 60);
    EXPECT_EQ(arc.BorderWidth, 3);
    EXPECT_EQ(arcs[0].at, QPointF(57, 60)); // x origin only
}

// Every bearing: the head points along the arc, clockwise, at the arc's end.
TEST(AngleArc, TheHeadPointsAlongTheArcForEveryBearing) {
    for (int bearing = 1; bearing <= 359; ++bearing) {
        SCOPED_TRACE(bearing);
        fw::RecordingGraphics g;
        ObjectsModule::DrawArc2(g, 200, 200, bearing, -90, 0xFF0000, 60, true, true, 1, 0);
        const Head h = ArcHead(g);
        const double end = (bearing - 90) * 3.141592653589793 / 180;
        // The derivative of (cos, sin), which is clockwise on a surface where y grows downwards.
        // At bearing 90 the end angle is 0 and this is (0, 1): straight down at the right edge of
        // the circle.
        const QPointF clockwise(-std::sin(end), std::cos(end));
        // A cosine above 0.8 allows the head to be about 37 degrees off the tangent, which leaves
        // room for corners cut to whole pixels but catches a head that points backwards or across
        // the arc.
        EXPECT_GT(h.direction.x() * clockwise.x() + h.direction.y() * clockwise.y(), 0.8);
    }
}

TEST(DimensionArrows, HorizontalAndVerticalWorkedExamples) {
    QuestionsRenderer renderer;
    QuestionsRenderer::Install(&renderer);
    fw::RecordingGraphics g = Recorder();
    // The dimension spans x 10 to 50, and the arrow is drawn at y 20 + 40 = 60. The shaft stops
    // short of the side lines, at 49 and 12, and the side lines start 3 below y 20, leaving a gap
    // to the measured figure.
    ObjectsModule::ArrowHeadLabelHor(g, 0, 10, 20, 40, 1, "7");
    auto lines = Lines(g);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QLineF(49, 60, 12, 60));
    EXPECT_TRUE(lines.contains(QLineF(10, 23, 10, 60)));
    EXPECT_TRUE(lines.contains(QLineF(50, 23, 50, 60)));
    const auto text = Strings(g);
    ASSERT_EQ(text.size(), 1);
    // The recorded x is the left edge of the text, so half its width is added to reach the centre,
    // 30, midway between 10 and 50.
    EXPECT_NEAR(text[0].args[0] + g.StringWidth("7") / 2, 30, 1); // centred on the arrow

    g.clear();
    // The same layout with the axes exchanged: the arrow runs at x 50 from 59 to 22, the side
    // lines start at x 13, and the label begins 3 to the right of the arrow.
    ObjectsModule::ArrowHeadLabelVer(g, 0, 10, 20, 40, 1, "7");
    lines = Lines(g);
    EXPECT_EQ(lines[0], QLineF(50, 59, 50, 22));
    EXPECT_TRUE(lines.contains(QLineF(13, 20, 50, 20)));
    EXPECT_TRUE(lines.contains(QLineF(13, 60, 50, 60)));
    EXPECT_EQ(Strings(g)[0].args[0], 53);
    // The installed pointer refers to a local object, so it is withdrawn before that object goes
    // out of scope.
    QuestionsRenderer::Install(nullptr);
}

// Copies are 20 * 1.25 = 25 apart. The border is line width times scale, but the shrinking follows
// the line width alone: width 2 at scale 1 gives an oval of 18 with border 2, while width 1 at
// scale 4 keeps 20 with border 4.
TEST(Shapes, OvalCopiesSizesAndBorders) {
    const struct {
        const char* name;
        int count, lineWidth, scale;
        QVector<QPointF> centres;
        double width, border;
    } cases[] = {
        {"three copies 1.25 widths apart", 3, 1, 1, {{10, 5}, {35, 5}, {60, 5}}, 20, 1},
        {"none", 0, 1, 1, {}, 20, 1},
        {"line width 2 shrinks by 2", 1, 2, 1, {{10, 5}}, 18, 2},
        {"scale 4 with line width 1 keeps the size", 1, 1, 4, {{10, 5}}, 20, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g;
        ObjectsModule::DrawOval2D(g, 10, 5, 20, 10, 0, true, 0xFFFFFF, c.count, 100, c.lineWidth, c.scale);
        const auto ovals = Shapes(g, fw::Object2D::Kind::Oval);
        // Fatal, because the loop indexes the expected centres by the number of ovals drawn.
        ASSERT_EQ(ovals.size(), c.centres.size());
        for (int i = 0; i < ovals.size(); ++i) {
            EXPECT_EQ(ovals[i].at, c.centres[i]);
            EXPECT_EQ(static_cast<const fw::OvalShape&>(*ovals[i].shape).Width, c.width);
            EXPECT_EQ(ovals[i].shape->BorderWidth, c.border);
        }
    }
}

// The surface records centres, so the corner (10, 20) with size 40 by 30 becomes (30, 35). At line
// width 2 the centre moves by 1 and each size loses 3: the sides lie at x 12.5 and 49.5 instead of
// 10 and 50.
TEST(Shapes, RectangleFromItsCornerPullsInForWideLines) {
    const struct {
        int lineWidth;
        QPointF centre;
        double w, h;
    } cases[] = {{1, {30, 35}, 40, 30}, {2, {31, 36}, 37, 27}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lineWidth);
        fw::RecordingGraphics g;
        ObjectsModule::DrawRect2D(g, 10, 20, 40, 30, 0, 0xFFFFFF, 100, c.lineWidth, 1);
        const auto boxes = Shapes(g, fw::Object2D::Kind::Rect);
        ASSERT_EQ(boxes.size(), 1);
        const auto& r = static_cast<const fw::RectShape&>(*boxes[0].shape);
        EXPECT_EQ(boxes[0].at, c.centre);
        EXPECT_EQ(r.Width, c.w);
        EXPECT_EQ(r.Height, c.h);
    }
}

// Returns the elements of the outline including the closing point, so a closed triangle gives four
// entries whose first and last are equal. More than one figure is a failure, and only the first is
// read.
QVector<QPointF> Vertices(const fw::RecordingGraphics& g) {
    const auto figures = Shapes(g, fw::Object2D::Kind::Figure);
    EXPECT_EQ(figures.size(), 1);
    if (figures.isEmpty()) return {};
    const QPainterPath path = figures[0].shape->OutlinePath();
    QVector<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i)
        out << QPointF(path.elementAt(i));
    return out;
}

// Leaves out the repeated closing point, and would also reveal vertices that collapsed onto one
// another when cut to whole pixels.
int Distinct(const QVector<QPointF>& points) {
    std::set<std::pair<double, double>> distinct;
    for (const QPointF& p : points)
        distinct.insert({p.x(), p.y()});
    return int(distinct.size());
}

TEST(Shapes, RegularPolygonsCloseOnTheirFirstVertex) {
    for (int sides : {3, 4, 5, 6, 7, 8, 9, 11, 12}) {
        SCOPED_TRACE(sides);
        fw::RecordingGraphics g;
        ObjectsModule::DrawPolygon(g, 0, 0, sides, 50, 1, 100, 0xFFFFFF, 0, 1, 1, 0, 0);
        const auto v = Vertices(g);
        ASSERT_GE(v.size(), sides);
        EXPECT_EQ(v.first(), v.last()); // closed, also for 7, 9 and 11 sides
        EXPECT_EQ(Distinct(v), sides);
    }
    fw::RecordingGraphics g;
    // The position is the corner of the surrounding box, so radius 10 puts the centre at (10, 10).
    // The first vertex, at 60 degrees, is (15, 18.66), cut to (15, 18); those at 180 and 0 degrees
    // are (0, 10) and x 20.
    ObjectsModule::DrawPolygon(g, 0, 0, 6, 10, 1, 100, 0, 0, 1, 1, 0, 0);
    const auto hexagon = Vertices(g);
    EXPECT_EQ(hexagon.first(), QPointF(15, 18)); // 60°: pointed left and right, flat top
    EXPECT_TRUE(hexagon.contains(QPointF(0, 10)));
    EXPECT_TRUE(std::any_of(hexagon.begin(), hexagon.end(), [](QPointF p) { return p.x() == 20; }));
    g.clear();
    ObjectsModule::DrawPolygon(g, 0, 0, 5, 10, 1, 100, 0, 0, 1, 1, 0, 0);
    const auto pentagon = Vertices(g);
    // A vertex straight above the centre (the cosine of 270° is not exactly 0).
    EXPECT_TRUE(std::any_of(pentagon.begin(), pentagon.end(),
                            [](QPointF p) { return p.y() == 0 && std::abs(p.x() - 10) <= 1; }));
}

TEST(Shapes, PolygonEdgeCases) {
    fw::RecordingGraphics g;
    for (int sides : {-3, 0, 1})
        ObjectsModule::DrawPolygon(g, 0, 0, sides, 10, 1, 100, 0, 0, 1, 1, 0, 0);
    ObjectsModule::DrawPolygon(g, 0, 0, 6, 10, 0, 100, 0, 0, 1, 1, 0, 0); // no copies
    EXPECT_TRUE(g.calls().isEmpty());
    // Two sides stand for a circle: radius 10 gives width 20, and the count of 2 gives two of
    // them.
    ObjectsModule::DrawPolygon(g, 0, 0, 2, 10, 2, 100, 0xFF0000, 0xFF0000, 1, 1, 0, 0);
    const auto circles = Shapes(g, fw::Object2D::Kind::Oval);
    ASSERT_EQ(circles.size(), 2);
    EXPECT_EQ(circles[0].shape->BorderColor, QColor(0, 0, 255)); // the caller's colours are not used
    EXPECT_EQ(circles[0].shape->FillColor, QColor(255, 255, 255));
    EXPECT_EQ(static_cast<const fw::OvalShape&>(*circles[0].shape).Width, 20);
}

// Only an empty optional means that there is no fourth vertex. A coordinate of 0 must not be taken
// for a missing one, or this quadrilateral would become a triangle.
TEST(Shapes, AFourthVertexAtXZeroIsAVertex) {
    fw::RecordingGraphics g;
    ObjectsModule::DrawPolyShape2D(g, 0, 0xFFFFFF, 100, {10, 10}, {50, 10}, {50, 40}, QPoint(0, 40), 1, 100);
    auto v = Vertices(g);
    EXPECT_TRUE(v.contains(QPointF(0, 40)));
    EXPECT_EQ(v.first(), v.last());
    EXPECT_EQ(Distinct(v), 4);
    g.clear();
    ObjectsModule::DrawPolyShape2D(g, 0, 0xFFFFFF, 100, {10, 10}, {50, 10}, {50, 40}, std::nullopt, 1, 100);
    v = Vertices(g);
    EXPECT_EQ(v.first(), v.last());
    EXPECT_EQ(Distinct(v), 3); // a closed triangle
}

TEST(Ticks, WorkedExamplesOfTheThreeTicks) {
    fw::RecordingGraphics g;
    // In this 3-4-5 triangle the angle is acos(30 / 50) = 0.9273 radians. The tick crosses the
    // middle of the long side, (15, 80), at a right angle, reaching 4 each way: from (11.8, 77.6)
    // to (18.2, 82.4), then cut to whole pixels.
    const auto t = ObjectsModule::DrawTriangleTick1(g, 0, 100, 30, 40, 50, 4, 1, 1, 1);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(*t, 0.9273, 1e-4);
    EXPECT_EQ(Lines(g), QVector<QLineF>{QLineF(11, 77, 18, 82)});

    fw::RecordingGraphics up, down;
    ObjectsModule::DrawTriangleTick3(up, 0, 100, 40, 0, 0, 4, 1, 1, 1);
    // The direction -1 only swaps the ends of the stroke, which is why the expected line is
    // written the other way round.
    ObjectsModule::DrawTriangleTick3(down, 0, 100, 40, 0, 0, 4, -1, 1, 1);
    EXPECT_EQ(Lines(up), QVector<QLineF>{QLineF(20, 96, 20, 104)});
    EXPECT_EQ(Lines(down), QVector<QLineF>{QLineF(20, 104, 20, 96)}); // the same stroke

    fw::RecordingGraphics left;
    // Scale 2 applies to the tick and its pen, not to the triangle: the stroke lies at y 100 - 40
    // / 2 = 80 around x 100 - 10 = 90, and reaches 4 * 2 = 8 to each side.
    ObjectsModule::DrawTriangleTick2(left, 100, 100, 10, 40, 0, 4, 1, -1, 2);
    EXPECT_EQ(Lines(left), QVector<QLineF>{QLineF(98, 80, 82, 80)}); // mirrored left of x
    EXPECT_EQ(Segments(left)[0].width, 2);

    fw::RecordingGraphics none;
    // A zero leg, and a long side of 5 against legs of 10 and 400, define no angle. The result is
    // then empty and no stroke is drawn, so callers must test it before use.
    EXPECT_FALSE(ObjectsModule::DrawTriangleTick1(none, 0, 0, 0, 40, 50, 4, 1, 1, 1).has_value());
    EXPECT_FALSE(ObjectsModule::DrawTriangleTick1(none, 0, 0, 10, 400, 5, 4, 1, 1, 1).has_value());
    EXPECT_TRUE(none.calls().isEmpty());
}

TEST(Marks, SideMarksAndTallies) {
    fw::RecordingGraphics g;
    // The side runs from x 10 to 50, so the two marks stand 2 either side of its middle, 30, and
    // reach 3 above and below it.
    ObjectsModule::DrawTickLine3(g, 10, 50, 40, 1);
    EXPECT_EQ(Lines(g), (QVector<QLineF>{QLineF(28, 47, 28, 53), QLineF(32, 47, 32, 53)}));
    g.clear();
    // Here the side is vertical, from y 20 to 60, with one mark at its middle, 40. The squares are
    // centred 4 in from the side and from each end, at y 24 and 56.
    ObjectsModule::DrawTickLine1(g, 10, 20, 40, 4, 0, 1);
    EXPECT_EQ(Lines(g), QVector<QLineF>{QLineF(7, 40, 13, 40)});
    const auto squares = Shapes(g, fw::Object2D::Kind::Rect);
    ASSERT_EQ(squares.size(), 2);
    EXPECT_EQ(squares[0].at, QPointF(14, 24));
    EXPECT_EQ(squares[1].at, QPointF(14, 56));

    const struct {
        int count;
        QVector<QLineF> strokes;
    } tallies[] = {
        {7,
         {{11, 2, 11, 17},
          {15, 2, 15, 17},
          {19, 2, 19, 17},
          {23, 2, 23, 17},
          {9, 9, 26, 9},
          {33, 2, 33, 17},
          {37, 2, 37, 17}}},
        {0, {}},
        {-4, {}},
        {5, {{11, 2, 11, 17}, {15, 2, 15, 17}, {19, 2, 19, 17}, {23, 2, 23, 17}, {9, 9, 26, 9}}},
    };
    for (const auto& c : tallies) {
        SCOPED_TRACE(c.count);
        fw::RecordingGraphics t;
        // Every fifth mark is the stroke across the four uprights before it. Seven is one full
        // group and two uprights, at 11 + 22 = 33 and 37; zero and negative counts draw nothing.
        ObjectsModule::DrawTally(t, 0, 0, c.count, 1);
        EXPECT_EQ(Lines(t), c.strokes);
    }
    fw::RecordingGraphics ten;
    ObjectsModule::DrawTally(ten, 0, 0, 10, 1);
    EXPECT_EQ(Lines(ten)[5], QLineF(33, 2, 33, 17)); // the second group 22 widths on
    EXPECT_EQ(Segments(ten)[0].colour, QColor(0, 0, 255));
}

TEST(Layout, WorksheetOffsetOnlyOnSheetsWithNumbers) {
    // The properties are shared by the whole session, so they are reset before the test and again
    // at its end to keep other tests independent of it.
    AlgebraCompKestal::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    K.QuesAry.Redim(2, 7);
    K.QuesAry(1, 6) = "12";
    fw::RecordingGraphics g = Recorder();
    int x = 500;
    K.bQues = true;
    ObjectsModule::AdjXPosWsh(g, x, 1);
    EXPECT_EQ(x, 500);
    K.bQues = false;
    K.bWsh = true;
    ObjectsModule::AdjXPosWsh(g, x, 1);
    EXPECT_EQ(x, 500 + int(g.StringWidth("12.  ") + 0)); // measured bold at size 15
    EXPECT_EQ(g.TextSize, 15);
    EXPECT_FALSE(g.Bold);
    int y = 300;
    ObjectsModule::AdjXPosWsh(g, y, 99); // a row outside the set moves nothing
    EXPECT_EQ(y, 300);
    AlgebraCompKestal::ResetProperties();
}

TEST(Layout, UpwardTextSitsOnItsBackgroundBox) {
    for (const auto& [scale, background] :
         {std::pair{1, QColor(255, 0, 0)}, std::pair{2, QColor(255, 255, 255)}}) {
        SCOPED_TRACE(scale);
        QImage image(300, 300, QImage::Format_ARGB32);
        // Green is neither the text colour nor either background, so any pixel that is no longer
        // green was painted by the call.
        image.fill(QColor(0, 255, 0));
        QPainter painter(&image);
        fw::PainterGraphics g(&painter, 300, 300);
        ObjectsModule::DrawVerticalString(g, "Height", 150, 150, scale, 0xFF0000);
        // Painting has to be finished before the pixels of the image are read.
        painter.end();
        EXPECT_EQ(g.ForeColor, QColor(0, 0, 255)); // the pen stays blue
        EXPECT_EQ(g.TextSize, 15 * scale);
        // The box is taller than wide: the text runs up the page, centred near y.
        int top = 300, bottom = -1, left = 300, right = -1;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                if (image.pixelColor(x, y) != QColor(0, 255, 0)) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    left = std::min(left, x), right = std::max(right, x);
                }
        // With nothing drawn, bottom keeps its start value of -1 and left stays 300, so the pixel
        // read below would lie outside the image.
        ASSERT_GE(bottom, 0);
        EXPECT_GT(bottom - top, right - left);
        EXPECT_NEAR((top + bottom) / 2.0, 150, 3);
        EXPECT_EQ(image.pixelColor(left + 1, top + 1), background);
    }
}

TEST(Layout, EllipseOutlinePointsAndRowHeights) {
    // The half axes are 40 / 2 = 20 across and 40 / 4 = 10 down. The outline starts at the right,
    // goes over the top with 20 steps to each quarter, and repeats its first point, giving 81
    // points; the text carries the last index, 80. A width of 1 halves to 0 and yields none.
    const auto oval = ObjectsModule::sDashedOvalXY(40, 40);
    ASSERT_EQ(oval.points.size(), 81);
    EXPECT_EQ(oval.points[0], QPoint(20, 0));
    EXPECT_EQ(oval.points[20], QPoint(0, -10));
    EXPECT_EQ(oval.points[40], QPoint(-20, 0));
    EXPECT_EQ(oval.points[60], QPoint(0, 10));
    EXPECT_EQ(oval.points[80], QPoint(20, 0));
    EXPECT_TRUE(oval.text.startsWith("<Dim1>80</Dim1><XYOvalCoordAry>20;0;"));
    EXPECT_TRUE(ObjectsModule::sDashedOvalXY(1, 40).points.isEmpty()); // no half axis
    EXPECT_EQ(ObjectsModule::SetRH(0), 0);
    EXPECT_EQ(ObjectsModule::SetRH(3), 66);
    // Rows are 22 high, and a negative count is multiplied like any other instead of being raised
    // to 0.
    EXPECT_EQ(ObjectsModule::SetRH(-1), -22);
}

TEST(Conversion, NonFiniteOrFarCoordinatesDrawNothing) {
    int out = 7;
    EXPECT_FALSE(Diagrams::ToDevice(std::nan(""), out));
    EXPECT_FALSE(Diagrams::ToDevice(INFINITY, out));
    EXPECT_FALSE(Diagrams::ToDevice(1e12, out));
    EXPECT_TRUE(Diagrams::ToDevice(-12.9, out));
    // Cut toward zero; rounding down would give -13.
    EXPECT_EQ(out, -12);
    fw::RecordingGraphics g;
    ObjectsModule::DrawArrowHeadLine(g, 0, 0, INFINITY, 0, 1, 0, 1);
    ObjectsModule::DrawArc2(g, 0, 0, std::nan(""), 0, 0, 10, true, true, 1, 0);
    EXPECT_TRUE(g.calls().isEmpty());
}

} // namespace
