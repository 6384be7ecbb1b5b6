// The selected-squares grid, circle, pentagon and hexagon, annulus, composite figure,
// rectangle-and-triangle quadrilateral and gravel paths on the recording surface.
#include "DiagramFixtures.h"
#include "DiagramTestSupport.h"
#include "DrawPrimitives.h"
#include "Figures2.h"
#include "fw_painter_graphics.h"
#include "fw_recording_graphics.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace DiagramTest;
using Diagrams::Trunc;

// The straight sides of the one shape group drawn, as unordered device segments
// relative to the group's corner, and where and how the group was drawn.
struct GroupDrawn {
    // As a set it hides repeats, so it is read together with count: a side drawn twice leaves the
    // set unchanged but raises count.
    std::set<std::tuple<double, double, double, double>> sides;
    QPointF at;
    // Copied unchanged from the group; the turn test expects radians here.
    double rotation = 0;
    int count = 0;
};
// Gives back an empty result unless exactly one group was recorded, so a painter that draws none,
// or splits the figure over two, fails the comparison of sides instead of crashing. Coordinates
// are taken as stored, relative to the group; the place of the group itself goes into at.
GroupDrawn Group(const fw::RecordingGraphics& g) {
    GroupDrawn out;
    const auto groups = Shapes(g, fw::Object2D::Kind::Group);
    if (groups.size() != 1) return out;
    const auto& group = static_cast<const fw::Group2D&>(*groups[0].shape);
    out.at = groups[0].at;
    out.rotation = group.Rotation;
    for (const auto& item : group.Items()) {
        // The cast is unchecked and relies on the group holding nothing but straight curve shapes.
        const auto& c = static_cast<const fw::CurveShape&>(*item);
        out.sides.insert({c.X, c.Y, c.X2, c.Y2});
        ++out.count;
    }
    return out;
}

class Grid : public PainterFixture {};

// The digits run down the columns: in a 3 by 3 grid, 111010000 selects the whole first column and,
// with its fifth digit, row 2 of column 2. A side is expected where a selected cell meets a free
// cell or the edge of the grid. Without StepSize a cell measures 17. In the last case the digit 2
// does not count as free, so the side at x = 10 between the two cells is missing.
TEST_F(Grid, OutlinesTheSelectedRegionOnce) {
    using S = std::tuple<double, double, double, double>;
    const struct {
        const char* name;
        QString params;
        std::set<S> sides;
    } cases[] = {
        {"one cell",
         "<nRow>1</nRow><nCol>1</nCol><sBinaryInfo>1</sBinaryInfo>",
         {{0, 0, 0, 17}, {0, 0, 17, 0}, {17, 0, 17, 17}, {0, 17, 17, 17}}},
        {"two cells side by side: no middle side",
         "<nRow>1</nRow><nCol>2</nCol><sBinaryInfo>11</sBinaryInfo>",
         {{0, 0, 0, 17}, {0, 0, 17, 0}, {0, 17, 17, 17}, {17, 0, 34, 0}, {34, 0, 34, 17}, {17, 17, 34, 17}}},
        {"column 1 whole and the middle of column 2",
         "<nRow>3</nRow><nCol>3</nCol><sBinaryInfo>111010000</sBinaryInfo><StepSize>10</StepSize>",
         {{0, 0, 0, 10},
          {0, 0, 10, 0},
          {0, 10, 0, 20},
          {0, 20, 0, 30},
          {0, 30, 10, 30},
          {10, 0, 10, 10},
          {10, 10, 20, 10},
          {20, 10, 20, 20},
          {10, 20, 20, 20},
          {10, 20, 10, 30}}},
        {"a short text leaves the rest free",
         "<nRow>2</nRow><nCol>2</nCol><sBinaryInfo>01</sBinaryInfo><StepSize>10</StepSize>",
         {{0, 10, 0, 20}, {0, 10, 10, 10}, {0, 20, 10, 20}, {10, 10, 10, 20}}},
        {"other digits neither selected nor free",
         "<nRow>1</nRow><nCol>2</nCol><sBinaryInfo>21</sBinaryInfo><StepSize>10</StepSize>",
         {{10, 0, 20, 0}, {20, 0, 20, 10}, {10, 10, 20, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "SelectSquares", c.params);
        const GroupDrawn d = Group(g);
        EXPECT_EQ(d.sides, c.sides);
        // Equal sets alone would let a shared side drawn by both of its cells pass; the raw count
        // shows the repeat.
        EXPECT_EQ(d.count, int(c.sides.size())); // each side once
    }
}

// Scale 2 with origins 500 and 700 separates what is scaled from what is not: the cell of 17
// becomes 34, while the corner stays at (100, 60). The turn of 90 degrees is handed to the group
// as a rotation, so its sides are still compared unturned.
TEST_F(Grid, PlacedInDeviceUnitsAndTurnedAboutItsCorner) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "SelectSquares",
          "<XPos>100</XPos><YPos>60</YPos><nRow>1</nRow><nCol>1</nCol><sBinaryInfo>1</sBinaryInfo>"
          "<iDegRotate>90</iDegRotate>",
          2, 500, 700);
    const GroupDrawn d = Group(g);
    EXPECT_EQ(d.at, QPointF(100, 60));           // neither scaled nor moved by the origins
    EXPECT_TRUE(d.sides.count({34, 0, 34, 34})); // the cell grows with the scale
    EXPECT_NEAR(d.rotation, 3.141592653589793 / 2, 1e-6);
    // Three inputs that must leave the surface untouched: no digit text, no rows, and a grid of 65
    // by 64, which is 4160 cells, although its first cell is selected.
    for (const QString& empty : {QString("<nRow>3</nRow><nCol>3</nCol>"),
                                 QString("<nRow>0</nRow><nCol>3</nCol><sBinaryInfo>111</sBinaryInfo>"),
                                 QString("<nRow>65</nRow><nCol>64</nCol><sBinaryInfo>1</sBinaryInfo>")}) {
        fw::RecordingGraphics e = Recorder();
        Paint(e, "SelectSquares", empty);
        EXPECT_TRUE(e.calls().isEmpty()) << empty.toStdString();
    }
}

class Circles : public PainterFixture {};

// The position is the corner of the surrounding box, not the centre: with radius 40 the centre
// falls at (140, 90) and the circle spans x from 100 to 180. Several tests below rely on these
// numbers.
const QString kCircle = "<XPos>100</XPos><YPos>50</YPos><Radius>40</Radius><RadiusString>4</RadiusString>";

// The diameter form differs only in where the dashes begin, at the left edge instead of the
// centre, and in how its label is aligned. Both lines run to the right edge at x = 180.
TEST_F(Circles, CircleDotRadiusAndLabel) {
    const struct {
        const char* name;
        QString params;
        QPointF dashStart;
        LabelAt label;
    } cases[] = {
        {"radius", kCircle, {140, 90}, {Align::Start, 143, 64}},
        {"diameter", kCircle + "<ShowDiam>True</ShowDiam>", {100, 90}, {Align::Centre, 143, 64}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Circle", c.params);
        const auto ovals = Shapes(g, fw::Object2D::Kind::Oval);
        // Stops the test before the two lookups below if a shape is missing. The order matters
        // too: the ring comes first, then the dot.
        ASSERT_EQ(ovals.size(), 2);
        const auto& ring = static_cast<const fw::OvalShape&>(*ovals[0].shape);
        const auto& dot = static_cast<const fw::OvalShape&>(*ovals[1].shape);
        EXPECT_EQ(ovals[0].at, QPointF(140, 90));
        EXPECT_EQ(ring.Width, 80);
        EXPECT_EQ(ring.Fill, 0);
        EXPECT_EQ(ovals[1].at, QPointF(140, 90));
        EXPECT_EQ(dot.Width, 4);
        const auto segs = Segments(g);
        ASSERT_FALSE(segs.isEmpty());
        EXPECT_EQ(segs.first().line.p1(), c.dashStart);
        // A dash is 5 long and a gap 3. From the centre the last dash starts at 140 + 4 * 8 = 172
        // and ends at 177; the diameter starts at 100 and reaches the same point after ten
        // periods.
        EXPECT_EQ(segs.last().line.p2(), QPointF(177, 90)); // five whole periods of 8: no piece after
        EXPECT_LE(segs.first().line.length(), 5);
        EXPECT_TRUE(HasLabel(LabelBoxes(g), c.label));
        EXPECT_EQ(LabelBoxes(g).size(), 1); // no "Centre" without a sphere
    }
}

// The segments of the equator's drawn runs (open outlines), in order.
QVector<QLineF> RunSegments(const fw::RecordingGraphics& g) {
    // Path points are relative to the figure, so its position is added to give surface
    // coordinates. Elements that are not lines are skipped, which keeps the jump to the start of a
    // new piece from counting as a segment.
    QVector<QLineF> out;
    for (const Placed& f : Shapes(g, fw::Object2D::Kind::Figure)) {
        EXPECT_EQ(f.shape->Fill, 0);
        const QPainterPath path = f.shape->OutlinePath();
        for (int i = 1; i < path.elementCount(); ++i)
            if (path.elementAt(i).isLineTo())
                out << QLineF(QPointF(path.elementAt(i - 1)) + f.at, QPointF(path.elementAt(i)) + f.at);
    }
    return out;
}

// Dim1 segments of length 1 along the x axis.
QString UnitSteps(int n) {
    // Writes n + 1 points as alternating x and y, so Dim1 holds the number of segments and not of
    // points. For n = 2 the list is 0;0;1;0;2;0.
    QStringList f;
    for (int k = 0; k <= n; ++k)
        f << QString::number(k) << "0";
    return "<Dim1>" + QString::number(n) + "</Dim1><XYOvalCoordAry>" + f.join(';') + "</XYOvalCoordAry>";
}

// The dash pattern covers as many segments as twice the radius, and from there on the outline is
// solid. Radius 10 dashes all 20 segments in two runs. Radius 5 dashes only the first ten, so 7 to
// 10 are skipped and 11 to 20 follow as one run. Both cases therefore give two outlines.
TEST_F(Circles, SphereEquatorDashedByWholeUnitsThenSolid) {
    const struct {
        const char* name;
        int radius;
        QVector<int> drawn; // segment numbers k drawn
    } cases[] = {
        {"twenty dashed segments: six drawn, four skipped", 10, {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16}},
        {"ten dashed segments, then all", 5, {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Circle",
              "<XPos>0</XPos><YPos>0</YPos><Radius>" + QString::number(c.radius) +
                  "</Radius><Sphere>True</Sphere>" + UnitSteps(20) + "<ShowREq>r</ShowREq>");
        // The box starts at 0, so the centre equals the radius in both directions. The listed
        // points are relative to that centre.
        const double cx = c.radius;
        QVector<int> drawn;
        // Recovers the segment number from its right end: with radius 10 a segment from 12 to 13
        // is number 3. The test for a level step of exactly 1 drops pieces that do not come from
        // the list.
        for (const QLineF& s : RunSegments(g))
            if (s.dy() == 0 && s.dx() == 1) drawn << int(s.x2() - cx);
        EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Figure).size(), 2); // one outline a drawn run
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::End, cx - 5, cx - 18}));
    }
}

// Feeds the text made by sDashedOvalXY straight back to the painter, so both must agree on the
// format of the list and on which half comes first. The drawn lengths are measured as horizontal
// travel, since a half without gaps must cover the full width of 80.
TEST_F(Circles, OvalListFromTheWriterDashesTheFarHalf) {
    const ObjectsModule::OvalPoints oval = ObjectsModule::sDashedOvalXY(80, 60);
    fw::RecordingGraphics g = Recorder();
    Paint(g, "Circle", kCircle + "<Sphere>True</Sphere>" + oval.text);
    double upper = 0, lower = 0;
    // The centre lies at y = 90 and y grows downward, so smaller values belong to the upper, far
    // half.
    for (const QLineF& s : RunSegments(g))
        (s.center().y() < 90 ? upper : lower) += std::abs(s.dx());
    EXPECT_NEAR(lower, 80, 1);          // the near half solid
    EXPECT_GT(upper, 30);               // the far half dashed ...
    EXPECT_LT(upper, 60);               // ... with gaps
    EXPECT_EQ(LabelBoxes(g).size(), 2); // radius and "Centre"

    // Without a point list the sphere keeps both labels, and only the equator is left out.
    fw::RecordingGraphics none = Recorder();
    Paint(none, "Circle", kCircle + "<Sphere>True</Sphere>"); // no list: no equator
    EXPECT_EQ(LabelBoxes(none).size(), 2);
    EXPECT_TRUE(RunSegments(none).isEmpty());
}

// QuesNum picks the row of QuesAry that gives the printed number. Row 2 holds a shorter number on
// purpose: "7.  " would shift the circle by 30 to x = 170, so taking the wrong row shows. With row
// 1 the centre moves from 140 to 177.
TEST_F(Circles, WorksheetShiftByTheQuestionNumberOfQuesNum) {
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 6) = "12";
    K.QuesAry(2, 6) = "7";
    K.bWsh = true;
    fw::RecordingGraphics g = Recorder();
    Paint(g, "Circle", kCircle + "<QuesNum>1</QuesNum>");
    // "12.  " in bold 15 at half a size a character: 37.5 design units, kept whole.
    EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Oval)[0].at, QPointF(177, 90));
    // The stored number is still there; with the worksheet flag off it must have no effect on the
    // position.
    K.bWsh = false;
    fw::RecordingGraphics screen = Recorder();
    Paint(screen, "Circle", kCircle + "<QuesNum>1</QuesNum>");
    EXPECT_EQ(Shapes(screen, fw::Object2D::Kind::Oval)[0].at, QPointF(140, 90));
}

class Polygons : public PainterFixture {};

// Angle at b between the rays to a and c, in degrees from 0 to 180. A corner that bends inward
// gives the smaller angle, so the result does not tell the two apart.
double Interior(QPointF a, QPointF b, QPointF c) {
    const double u = std::atan2(a.y() - b.y(), a.x() - b.x()), v = std::atan2(c.y() - b.y(), c.x() - b.x());
    double d = std::abs(u - v) * 180 / 3.141592653589793;
    // Two directions can differ by more than half a turn because atan2 jumps at 180: rays at 170
    // and -170 differ by 340, which folds to 20.
    return d > 180 ? 360 - d : d;
}

// Numbers the tags from 1 in the order given: {108, 50} becomes Angle1 with 108 and Angle2 with
// 50. The first arg call fills both places of the tag number at once.
QString Angles(std::initializer_list<int> a) {
    QString out;
    int k = 1;
    for (int v : a)
        out += QString("<Angle%1>%2</Angle%1>").arg(k++).arg(v);
    return out;
}

// Equal angles cannot show which field belongs to which corner, so the third case uses unequal
// ones. There Angle4 is 130 and Angle5 is 110, but the figure is expected to show 110 at C4 and
// 130 at C5. Its corner list is empty, so only angles and labels are checked.
TEST_F(Polygons, RegularPentagonAndHexagonCornersAndAngles) {
    const struct {
        const char* name;
        QString object, params;
        QVector<QPointF> corners; // C1, C2, ... relative to C2
        QVector<double> angles;   // drawn at C1, C2, ...
    } cases[] = {
        {"pentagon",
         "Pentagon",
         Angles({108, 108, 108, 108, 108}),
         {{-106, 0}, {0, 0}, {27, -84}, {-51, -140}, {-132, -81}},
         {108, 108, 108, 108, 108}},
        {"hexagon",
         "Hexagon",
         Angles({120, 120, 120, 120, 120, 120}),
         {{-102, 0}, {0, 0}, {42, -73}, {-6, -156}, {-90, -156}, {-141, -68}},
         {120, 120, 120, 120, 120, 120}},
        {"hexagon whose first three angles pass 360",
         "Hexagon",
         Angles({120, 110, 130, 130, 110, 120}),
         {},
         {120, 110, 130, 110, 130, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, c.object, "<XPos>300</XPos><YPos>300</YPos>" + c.params);
        const auto segs = Segments(g);
        const int n = int(c.angles.size());
        // The corners below are rebuilt from the starts of the sides, which needs exactly one side
        // per corner.
        ASSERT_EQ(segs.size(), n);
        // Pentagon sides run C1-C2, C2-C3, ...; hexagon sides C2-C3, ..., C1-C2.
        QVector<QPointF> C(n);
        // The loop must bind by reference: the side's index is worked out from its address within
        // segs. For the hexagon, side 0 starts at C2 and side 5 wraps round to C1.
        for (const Seg& s : segs) {
            const int from = c.object == "Pentagon" ? int(&s - segs.data()) : (int(&s - segs.data()) + 1) % n;
            C[from] = s.line.p1();
        }
        for (int i = 0; i < c.corners.size(); ++i) {
            EXPECT_NEAR(C[i].x(), 300 + c.corners[i].x(), 2) << "corner " << i + 1;
            EXPECT_NEAR(C[i].y(), 300 + c.corners[i].y(), 2) << "corner " << i + 1;
        }
        // Neighbours are taken modulo n, so C1 is measured against the last corner and the last
        // corner against C1. The tolerance of 2 degrees leaves room for corners that were rounded
        // to whole units.
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(Interior(C[(i + n - 1) % n], C[i], C[(i + 1) % n]), c.angles[i], 2)
                << "corner " << i + 1;
        EXPECT_EQ(LabelBoxes(g).size(), n);
        EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::End, 300, 274})); // C2's label
    }
}

TEST_F(Polygons, LabelsAndTheFirstAngle) {
    // Angle1 moves nothing; a given label keeps its degree sign.
    fw::RecordingGraphics a = Recorder(), b = Recorder();
    Paint(a, "Pentagon", "<XPos>300</XPos><YPos>300</YPos>" + Angles({108, 108, 108, 108, 108}));
    Paint(b, "Pentagon",
          "<XPos>300</XPos><YPos>300</YPos>" + Angles({50, 108, 108, 108, 108}) + "<LblAngle4>x</LblAngle4>");
    ASSERT_EQ(Segments(a).size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Segments(a)[i].line, Segments(b)[i].line);
    // The sides run in corner order from C1, so the third one ends at C4, whose label hangs 7
    // below it.
    const QPointF c4 = Segments(b)[2].line.p2();
    EXPECT_TRUE(HasLabel(LabelBoxes(b), {Align::Centre, c4.x(), c4.y() + 7}));
    // All recorded strings are joined, so the search does not depend on how a label is split into
    // pieces.
    QString text;
    for (const auto& s : Strings(b))
        text += s.text;
    EXPECT_TRUE(text.contains("50"));
    EXPECT_TRUE(text.contains("x"));
}

// The pentagon fails on a first angle of 180 and the hexagon on one of 0. In both cases no side at
// all may appear, not even those that could be placed before the closing step.
TEST_F(Polygons, AFlatClosingDirectionDrawsNothing) {
    for (const auto& [object, params] : {std::pair{"Pentagon", Angles({180, 90, 90, 90, 90})},
                                         {"Hexagon", Angles({0, 90, 90, 90, 90, 90})}}) {
        SCOPED_TRACE(params.toStdString());
        fw::RecordingGraphics g = Recorder();
        Paint(g, object, "<XPos>300</XPos><YPos>300</YPos>" + params);
        EXPECT_TRUE(Segments(g).isEmpty());
    }
    // Every angle 0: a flat zigzag along the start corner's horizontal, every label 0.
    fw::RecordingGraphics zero = Recorder();
    // No angle field is given at all, and five sides and five labels are still expected.
    Paint(zero, "Pentagon", "<XPos>300</XPos><YPos>300</YPos>");
    ASSERT_EQ(Segments(zero).size(), 5);
    for (const Seg& s : Segments(zero))
        EXPECT_EQ(s.line.dy(), 0);
    EXPECT_EQ(LabelBoxes(zero).size(), 5);
}

class Rings : public PainterFixture {};

// Both cases add up to an outer radius of 50, so the centre (150, 100) and the outer width of 100
// stay the same while the inner disc shrinks from 60 to 0. With no inner radius its disc is still
// recorded, with width 0. Only the large radius is given a text, yet both labels must be there.
TEST_F(Rings, DiscsDotRadiiAndLabels) {
    const struct {
        const char* name;
        QString params;
        LabelAt small;
        double innerWidth;
    } cases[] = {
        {"ring", "<Radius>30</Radius><AddRad>20</AddRad>", {Align::Start, 152, 97}, 60},
        {"no inner radius", "<Radius>0</Radius><AddRad>50</AddRad>", {Align::Start, 152, 82}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Annulus", "<XPos>100</XPos><YPos>50</YPos>" + c.params + "<LargeRadStr>5</LargeRadStr>");
        const auto ovals = Shapes(g, fw::Object2D::Kind::Oval);
        // The discs are told apart by drawing order. The white outer one must come first, or it
        // would cover the coloured inner one.
        ASSERT_EQ(ovals.size(), 3);
        EXPECT_EQ(ovals[0].at, QPointF(150, 100));
        EXPECT_EQ(static_cast<const fw::OvalShape&>(*ovals[0].shape).Width, 100);
        EXPECT_EQ(ovals[0].shape->FillColor, QColor(255, 255, 255));
        EXPECT_EQ(static_cast<const fw::OvalShape&>(*ovals[1].shape).Width, c.innerWidth);
        EXPECT_EQ(ovals[1].shape->FillColor, QColor(128, 255, 255));
        EXPECT_EQ(ovals[2].at, QPointF(151, 100)); // the dot one pixel right
        const auto boxes = LabelBoxes(g);
        EXPECT_TRUE(HasLabel(boxes, {Align::Start, 162, 74}));
        EXPECT_TRUE(HasLabel(boxes, c.small));
        const auto segs = Segments(g);
        ASSERT_FALSE(segs.isEmpty());
        // The radius line starts at the true centre, x = 150, and not at the shifted dot.
        EXPECT_EQ(segs.first().line.p1(), QPointF(150, 100));
    }
}

class Composite : public PainterFixture {};

const QString kRect = "<XPos>100</XPos><YPos>100</YPos><Length>100</Length><Width>60</Width>";

// The rectangle spans (100, 100) to (200, 160). Its side label stands left of the edge, ending at
// 97, and moves inside to 104 when the left semicircle takes that space. With Show2Rad it is
// replaced by two radius labels 30 apart, half the side each. The label lists name only what must
// be present; further labels do not fail a case.
TEST_F(Composite, SemicirclesDashedDiametersAndLabels) {
    const struct {
        const char* name;
        QString params;
        int circles, dots;
        QVector<LabelAt> labels;
    } cases[] = {
        {"plain rectangle", kRect, 0, 0, {{Align::End, 97, 112}, {Align::Centre, 150, 74}}},
        {"left semicircle",
         kRect + "<LCirc>True</LCirc>",
         1,
         1,
         {{Align::Start, 104, 112}, {Align::Centre, 150, 74}}},
        {"both radii",
         kRect + "<LCirc>True</LCirc><Show2Rad>True</Show2Rad>",
         1,
         1,
         {{Align::Start, 103, 100}, {Align::Start, 103, 130}}},
        {"two radii need the left circle",
         kRect + "<Show2Rad>True</Show2Rad>",
         0,
         0,
         {{Align::End, 97, 112}}},
        {"every side",
         kRect + "<LCirc>True</LCirc><RCirc>True</RCirc><UCirc>True</UCirc><DCirc>True</DCirc>",
         4,
         4,
         {{Align::Centre, 150, 74}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "CompFig", c.params);
        const auto ovals = Shapes(g, fw::Object2D::Kind::Oval);
        int big = 0, dots = 0;
        // Width 4 marks a centre dot; the semicircles in these cases are 60 or 100 wide, so the
        // two cannot be confused.
        for (const Placed& o : ovals)
            (static_cast<const fw::OvalShape&>(*o.shape).Width == 4 ? dots : big)++;
        EXPECT_EQ(big, c.circles);
        EXPECT_EQ(dots, c.dots);
        // The rectangle is cleared after the circles and before the sides.
        int clearAt = -1, lastCircle = -1, firstLine = -1;
        // The three positions start at -1, so a painter that never clears fails the first
        // comparison below and one that draws no line fails the second. Sides drawn before the
        // clear would be wiped where they border the rectangle.
        for (int i = 0; i < g.calls().size(); ++i) {
            const auto& call = g.calls()[i];
            if (call.op == "clear") {
                clearAt = i;
                EXPECT_EQ(call.args, (QVector<double>{100, 100, 100, 60}));
            }
            if (call.object && call.object->kind() == fw::Object2D::Kind::Oval && clearAt < 0) lastCircle = i;
            if (call.object && call.object->kind() == fw::Object2D::Kind::Curve && firstLine < 0)
                firstLine = i;
        }
        EXPECT_GT(clearAt, lastCircle);
        EXPECT_GT(firstLine, clearAt);
        for (const LabelAt& l : c.labels)
            EXPECT_TRUE(HasLabel(LabelBoxes(g), l)) << l.x << "," << l.top;
    }
}

// Draws the same rectangle with and without the upper semicircle. The second unit must show up in
// the text only while that semicircle is absent.
TEST_F(Composite, TheSecondUnitServesTheTopLabelWithoutItsCircle) {
    auto topText = [&](const QString& params) {
        fw::RecordingGraphics g = Recorder();
        Paint(g, "CompFig", kRect + params + "<SideLength>9</SideLength><UnitStr2>!i mm!i</UnitStr2>");
        QString all;
        for (const auto& s : Strings(g))
            all += s.text;
        return all;
    };
    EXPECT_TRUE(topText("").contains("mm"));
    EXPECT_FALSE(topText("<UCirc>True</UCirc>").contains("mm"));
}

// Uses a real painter on an image, because the recorder shows only that a clear was called and not
// what colour it leaves. Starting from transparent, full alpha proves that a pixel was painted.
TEST_F(Composite, ClearsToWhiteInATransparentPicture) {
    QImage image(300, 250, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        fw::PainterGraphics g(&painter, image.width(), image.height());
        ASSERT_TRUE(DiagramDispatch::Dispatch(g, "CompFig", 1, kRect + "<RCirc>True</RCirc>", 1, 0, 0));
    }
    EXPECT_EQ(image.pixel(150, 150), qRgba(255, 255, 255, 255)); // inside the rectangle
    // The right semicircle has its centre at (200, 130) and radius 30, so this point lies 20 to
    // the right of the centre, well inside.
    EXPECT_EQ(image.pixel(220, 130), qRgba(255, 255, 255, 255)); // the white semicircle
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 0);                   // the rest stays clear
}

class RectTriangle : public PainterFixture {};

// Compares both ends in order: the same side drawn from the other end does not match.
bool HasLine(const QVector<Seg>& segs, QLineF l) {
    return std::any_of(segs.begin(), segs.end(), [&](const Seg& s) { return s.line == l; });
}

// The triangle stands on the rectangle, and both heights are whole units. By ratio, 75 * 3 / 4 =
// 56.25 gives 56 and 75 * 2 / 4 = 37.5 gives 37. By angle, 75 * tan 30 is about 43.3 and gives 43,
// with a rectangle of 50. Each form is drawn once as question and once as solution.
TEST_F(RectTriangle, RatioAndAngleForms) {
    const struct {
        const char* name;
        QString params;
        int t, r; // triangle and rectangle heights
    } cases[] = {
        {"ratio form", "<PassY>4</PassY><PassZ>3</PassZ><PassU>5</PassU><PassV>2</PassV>", 56, 37},
        {"angle form", "<AngleB>30</AngleB><LabelAngleB>30!d</LabelAngleB>", 43, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool question : {true, false}) {
            SCOPED_TRACE(question);
            fw::RecordingGraphics g = Recorder();
            Paint(g, "Quadrilateral",
                  "<XPos>100</XPos><YPos>200</YPos><SideA>75</SideA>" + c.params + "<ShowQues>" +
                      (question ? "True" : "False") +
                      "</ShowQues><HorLabel>8</HorLabel><VerLabelV>4</VerLabelV>");
            const auto segs = Segments(g);
            // Smaller y is higher up: the rectangle's top is at 163 in the ratio form and at 150
            // in the angle form.
            const int yTop = 200 - c.r;
            EXPECT_TRUE(HasLine(segs, {100, 200, 175, 200}));          // base
            EXPECT_TRUE(HasLine(segs, {100, 200, 100, double(yTop)})); // left side
            EXPECT_TRUE(
                HasLine(segs, {175, 200, 175, yTop - 1.0})); // right side, one pixel into the triangle
            // The triangle's slanted side leaves the rectangle's top-left corner.
            EXPECT_TRUE(std::any_of(segs.begin(), segs.end(), [&](const Seg& s) {
                return s.line.p1() == QPointF(100, yTop) && s.line.p2().y() < yTop - c.t + 3;
            }));
            const auto boxes = Shapes(g, fw::Object2D::Kind::Rect);
            EXPECT_EQ(boxes.size(), question ? 2 : 3); // and the triangle's own mark at C
            EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::Centre, 137, 195}));
            // The half height is cut off after the offset is applied: in the ratio form 200 - 18.5
            // - 26 = 155.5 becomes 155.
            EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::End, 97, double(Trunc(200 - c.r / 2.0 - 26))}));
            // The dividing line and the height arrows only on the solution figure.
            const bool divided = std::any_of(segs.begin(), segs.end(), [&](const Seg& s) {
                return s.line.p1() == QPointF(100, yTop) && s.line.dy() == 0 && s.line.length() <= 5;
            });
            EXPECT_EQ(divided, !question);
            EXPECT_EQ(HasLabel(LabelBoxes(g), {Align::Start, 186, double(Trunc(200 - c.r / 2.0 - 16))}),
                      !question);
        }
    }
}

// An angle of 90 or more has no right triangle, and neither has a form with no fields or with a
// zero side. The lengths 4, 3 and 5 used above fit, as 16 + 9 = 25, while 5, 3 and 5 do not, as 25
// + 9 = 34. The whole figure is dropped, labels included.
TEST_F(RectTriangle, NoRightTriangleDrawsNothing) {
    for (const QString& params :
         {QString(""), QString("<AngleB>90</AngleB>"), QString("<AngleB>120</AngleB>"),
          QString("<PassY>5</PassY><PassZ>3</PassZ><PassU>5</PassU><PassV>2</PassV>"),
          QString("<PassY>4</PassY><PassZ>0</PassZ><PassU>5</PassU><PassV>2</PassV>"),
          QString("<PassY>4</PassY><PassZ>3</PassZ><PassU>0</PassU><PassV>2</PassV>")}) {
        SCOPED_TRACE(params.toStdString());
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Quadrilateral", "<XPos>100</XPos><YPos>200</YPos>" + params);
        EXPECT_TRUE(g.calls().isEmpty());
    }
}

class Paths : public PainterFixture {};

// Rectangles are recorded by their centre, so half the size is taken off to get the corner: a box
// of 60 placed at (130, 130) starts at (100, 100).
QVector<QRectF> Boxes(const fw::RecordingGraphics& g) {
    QVector<QRectF> out;
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Rect)) {
        const auto& r = static_cast<const fw::RectShape&>(*p.shape);
        out << QRectF(p.at.x() - r.Width / 2, p.at.y() - r.Height / 2, r.Width, r.Height);
    }
    return out;
}

// The path is 20 wide on each side, so the outer outline starts at 80 and measures 60 + 2 * 20 =
// 100, or 130 for the side of 90. The lower labels are centred on the path strips: 90 lies between
// 80 and 100, and 170 between 160 and 180.
TEST_F(Paths, SquareAndRectangleWithTheirPathWidths) {
    const struct {
        const char* name;
        QString object, params;
        QRectF inner, outer;
        QVector<LabelAt> labels;
    } cases[] = {
        {"square",
         "GravelPath1",
         "<Length>60</Length>",
         {100, 100, 60, 60},
         {80, 80, 100, 100},
         {{Align::Centre, 90, 192},
          {Align::Centre, 170, 192},
          {Align::Start, 203, 74},
          {Align::Start, 203, 154},
          {Align::Centre, 130, 134}}},
        {"rectangle",
         "GravelPath2",
         "<Length>60</Length><Width>90</Width>",
         {100, 100, 90, 60},
         {80, 80, 130, 100},
         {{Align::Centre, 90, 192},
          {Align::Centre, 200, 192},
          {Align::Start, 233, 74},
          {Align::Start, 233, 154},
          {Align::Centre, 145, 134},
          {Align::Start, 105, 112}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, c.object, "<XPos>100</XPos><YPos>100</YPos>" + c.params);
        const auto boxes = Boxes(g);
        // Guards the fixed indexes up to 5 used below; more rectangles may follow.
        ASSERT_GE(boxes.size(), 6); // two outlines and four right-angle boxes
        EXPECT_EQ(boxes[0], c.inner);
        EXPECT_EQ(boxes[1], c.outer);
        EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Rect)[0].shape->Fill, 0);
        for (int i = 2; i < 6; ++i)
            EXPECT_EQ(boxes[i].size(), QSizeF(10, 10));
        for (const LabelAt& l : c.labels)
            EXPECT_TRUE(HasLabel(LabelBoxes(g), l)) << l.x << "," << l.top;
    }
}

TEST_F(Paths, DefaultUnitsAndDimensionLabels) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "GravelPath1", "<XPos>100</XPos><YPos>100</YPos><Length>60</Length>");
    QString all;
    for (const auto& s : Strings(g))
        all += s.text;
    EXPECT_EQ(all.count("m"), 5); // the side's unit and four path widths
    EXPECT_EQ(all.count("1"), 4);
}

} // namespace

namespace {

using namespace DiagramTest;

class SheetShift : public PainterFixture {};

// On worksheets and solution sheets the figures that carry a question number move right
// by its width ("12.  " in bold 15: 37 whole units); the solids and the grid stay.
TEST_F(SheetShift, FiguresWithAQuestionNumberMoveOnSheets) {
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 6) = "12";
    const struct {
        const char* object;
        double moved;
    } cases[] = {{"Circle", 37},   {"Pentagon", 37},      {"Hexagon", 37},     {"Annulus", 37},
                 {"CompFig", 37},  {"Quadrilateral", 37}, {"GravelPath1", 37}, {"GravelPath2", 37},
                 {"CountCube", 0}, {"Cube", 0},           {"Cuboid", 0},       {"SelectSquares", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        QString params;
        // Takes the first fixture of that name and puts the question number in front of its
        // fields.
        for (const Fixture& f : Fixtures())
            if (f.object == c.object && params.isEmpty()) params = "<QuesNum>1</QuesNum>" + f.params;
        // A figure without a fixture fails here instead of being compared on empty input.
        ASSERT_FALSE(params.isEmpty());
        // Sets all three mode flags on each call, so nothing carries over from the call before. It
        // returns the x of the first shape recorded; taking the difference from the screen value
        // removes the fixture's own position.
        auto firstX = [&](bool sheet, bool solutions) {
            K.bQues = !sheet && !solutions;
            K.bWsh = sheet;
            K.bSol = solutions;
            fw::RecordingGraphics g = Recorder();
            Paint(g, c.object, params);
            for (const fw::DrawCall& call : g.calls())
                if (call.op == "object") return call.args[0];
            // Written as a double because both returns of the lambda must deduce the same type.
            return -1.0;
        };
        const double screen = firstX(false, false);
        EXPECT_EQ(firstX(true, false) - screen, c.moved);
        EXPECT_EQ(firstX(false, true) - screen, c.moved);
    }
}

// Calls the painters without going through Paint, at scale 2 and with the worksheet shift active,
// which measures the number in bold 15. Size 9, not bold and an odd colour are set first, so a
// setting left behind by a painter shows up.
TEST_F(SheetShift, PaintersCalledDirectlyLeaveTheStateAsTheyFoundIt) {
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 6) = "12";
    K.bWsh = true;
    fw::RecordingGraphics g = Recorder();
    g.TextSize = 9;
    g.Bold = false;
    g.ForeColor = QColor(1, 2, 3);
    ObjectsModule::DrawCircle(g, 1, "<o>Circle</o>" + kCircle + "<QuesNum>1</QuesNum>", 2, 0, 0);
    ObjectsModule::DrawSelectSquares(g, 1, "<nRow>1</nRow><nCol>1</nCol><sBinaryInfo>1</sBinaryInfo>", 2, 0,
                                     0);
    // Makes sure something was really drawn; otherwise unchanged settings would prove nothing.
    EXPECT_FALSE(g.calls().isEmpty());
    EXPECT_EQ(g.TextSize, 9);
    EXPECT_FALSE(g.Bold);
    EXPECT_EQ(g.ForeColor, QColor(1, 2, 3));
}

} // namespace
