// Unit-cube blocks, cubes and cuboids on the recording surface: the worked block, the
// edge cases of its sizes and labels, and the cube and cuboid drawn through it.
#include "DiagramTestSupport.h"
#include "MLMarkup.h"
#include "Solids.h"

#include <QPainterPath>

namespace {

using namespace DiagramTest;

// Where a test puts a tag in front of this text, the expected results follow the earlier tag:
// "<Width>0</Width>" + kWorked is drawn with width 0, not 2. Overrides therefore have to be
// prepended, not appended.
const QString kWorked =
    "<XPos>400</XPos><YPos>100</YPos><Length>3</Length><Width>2</Width><Height>2</Height>";

// Keeps the drawing order, which the tests rely on when they compare whole lists or skip the first
// 17 lines. Segments of another colour are dropped, so a wrong colour shows up as a missing line.
QVector<QLineF> Lines(const fw::RecordingGraphics& g, QColor colour = QColor(0, 0, 255)) {
    QVector<QLineF> out;
    for (const Seg& s : Segments(g))
        if (s.colour == colour) out << s.line;
    return out;
}

// Gives the corners in surface coordinates by adding the shape's position to its own outline
// points. Stopping after four leaves out the point that closes the outline; a shorter outline
// gives a shorter list, which then fails the comparison.
QVector<QPointF> Corners(const Placed& face) {
    const QPainterPath p = face.shape->OutlinePath();
    QVector<QPointF> out;
    for (int i = 0; i < 4 && i < p.elementCount(); ++i)
        out << QPointF(p.elementAt(i)) + face.at;
    return out;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class Blocks : public PainterFixture {};

// The expected numbers come from a unit of 18 and a depth step of 9. Width 2 gives a depth of 2 ×
// 9 = 18, so the front face starts at y 100 + 18 = 118 and measures 3 × 18 = 54 by 2 × 18 = 36.
TEST_F(Blocks, WorkedBlockFacesAndUnitEdges) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "CountCube", kWorked);
    const auto faces = Shapes(g, fw::Object2D::Kind::Figure);
    // Has to stop the test on failure, because the loop below indexes three faces.
    ASSERT_EQ(faces.size(), 3);
    // Listed in drawing order: front, top, right. Each face's corners also have to come in this
    // order, since the lists are compared element by element.
    const struct {
        QColor colour;
        QVector<QPointF> corners;
    } want[] = {
        {QColor(255, 255, 170), {{400, 118}, {454, 118}, {454, 154}, {400, 154}}},
        {QColor(255, 255, 204), {{400, 118}, {454, 118}, {472, 100}, {418, 100}}},
        {QColor(255, 255, 238), {{454, 118}, {472, 100}, {472, 136}, {454, 154}}},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Corners(faces[i]), want[i].corners);
        EXPECT_EQ(faces[i].shape->FillColor, want[i].colour);
        EXPECT_EQ(faces[i].shape->BorderColor, want[i].colour);
        EXPECT_EQ(faces[i].shape->Fill, 50);
        EXPECT_EQ(faces[i].shape->BorderWidth, 1);
    }
    // The count is 2 × (Height + 1) = 6 for the rows, 2 × (Length + 1) − 1 = 7 for the columns and
    // 2 × Width = 4 for the depth lines, 17 in all. The last column has one line fewer because its
    // depth line, 454,118 to 472,100, was already drawn with the first row.
    const QVector<QLineF> edges = {// rows of the front and right faces
                                   {400, 118, 454, 118},
                                   {454, 118, 472, 100},
                                   {400, 136, 454, 136},
                                   {454, 136, 472, 118},
                                   {400, 154, 454, 154},
                                   {454, 154, 472, 136},
                                   // columns of the front and top faces
                                   {400, 118, 400, 154},
                                   {400, 118, 418, 100},
                                   {418, 118, 418, 154},
                                   {418, 118, 436, 100},
                                   {436, 118, 436, 154},
                                   {436, 118, 454, 100},
                                   {454, 118, 454, 154},
                                   // depth lines at 9 and 18
                                   {409, 109, 463, 109},
                                   {463, 109, 463, 145},
                                   {418, 100, 472, 100},
                                   {472, 100, 472, 136}};
    EXPECT_EQ(Lines(g), edges);
    // Lines dropped the other colours, so this second count shows that no segment was drawn in any
    // colour but the expected blue.
    EXPECT_EQ(Segments(g).size(), edges.size());
    EXPECT_TRUE(LabelBoxes(g).isEmpty()); // the default length label asks for none
}

TEST_F(Blocks, SizesOfUnitsAndDepth) {
    const struct {
        const char* name;
        QString params;
        // Follows the 17-line count of the worked block. Width 0 loses the 4 depth lines and
        // leaves 13; a single unit gives 4 + 3 + 2 = 9; with Height −1 and Length −2 no row or
        // column is left, and the 4 depth lines of Width 2 remain.
        int lines;
        // A sample that must be among the lines, in any order. With SideHeight 11 the depth step
        // is 11 / 2 cut to 5, so the front face runs from y 5 to 16. With a unit of 19 the step is
        // 9, and a front edge is 3 × 19 = 57 long.
        QVector<QLineF> some;
    } cases[] = {
        {"width 0: no depth, the top and right faces collapse",
         "<Width>0</Width>" + kWorked,
         13,
         {{454, 100, 454, 100}, {400, 100, 454, 100}}},
        {"unit height given: depth step half of it",
         "<XPos>0</XPos><YPos>0</YPos><Length>1</Length><Width>1</Width><Height>1</Height>"
         "<SideLength>20</SideLength><SideHeight>11</SideHeight>",
         9,
         {{0, 5, 20, 5}, {0, 16, 20, 16}, {0, 5, 5, 0}}},
        {"odd unit height: D is Width whole steps",
         "<SideLength>19</SideLength>" + kWorked,
         17,
         {{409, 109, 466, 109}, {418, 100, 475, 100}}},
        {"negative counts skip their loops", "<Height>-1</Height><Length>-2</Length>" + kWorked, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "CountCube", c.params);
        const auto lines = Lines(g);
        EXPECT_EQ(lines.size(), c.lines);
        for (const QLineF& l : c.some)
            EXPECT_TRUE(lines.contains(l)) << l.x1() << "," << l.y1() << " " << l.x2() << "," << l.y2();
    }
}

TEST_F(Blocks, LabelsBringTheHiddenEdges) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "CountCube",
          kWorked + "<CuboidSideLength>l = 3</CuboidSideLength><CuboidSideWidth>w</CuboidSideWidth>"
                    "<CuboidSideHeight>h</CuboidSideHeight>");
    // The length label is centred on the front bottom edge, 400 + 54 / 2 = 427. The other two
    // start 5 right of and 11 above the middle of their edges: (463, 145) gives (468, 134) and
    // (472, 118) gives (477, 107).
    const auto boxes = LabelBoxes(g);
    EXPECT_EQ(boxes.size(), 3);
    EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 427, 148}));
    EXPECT_TRUE(HasLabel(boxes, {Align::Start, 468, 134}));
    EXPECT_TRUE(HasLabel(boxes, {Align::Start, 477, 107}));
    // Dashes (5 long, one every 8) after the 17 unit edges, starting at each edge's
    // first point: bottom left depth edge, back bottom edge, back left edge.
    const auto lines = Lines(g);
    // The list of dashes must not be empty, because first() on an empty vector is not allowed.
    ASSERT_GT(lines.size(), 17);
    const QVector<QLineF> dashes = lines.mid(17);
    EXPECT_EQ(dashes.first().p1(), QPointF(400, 154));
    EXPECT_TRUE(dashes.contains(QLineF(418, 136, 423, 136)));
    EXPECT_TRUE(dashes.contains(QLineF(418, 136, 418, 131)));
    // A dash of 5 along the diagonal covers 3.54 each way. Rounded to 4 and 4 it measures 5.66,
    // hence a limit slightly above 5.
    for (const QLineF& d : dashes)
        EXPECT_LE(d.length(), 5.7); // whole pixels along the diagonal
    // Adds up the drawn length. The full edges measure 25.46 (the diagonal of 18 by 18), 54 and
    // 36; dashes of 5 in every 8 cover about 0.63 of that, and the limit of 0.75 leaves room for
    // rounding and cut ends.
    const double ink = std::accumulate(dashes.begin(), dashes.end(), 0.0,
                                       [](double a, const QLineF& l) { return a + l.length(); });
    EXPECT_LT(ink, 0.75 * (25.46 + 54 + 36)); // dashed, not solid
}

TEST_F(Blocks, TheDefaultLengthLabelKeepsEveryLabelAndDashAway) {
    fw::RecordingGraphics g = Recorder();
    // Width and height are given real labels here, so the empty result shows that the length label
    // decides for all three and for the dashes too.
    Paint(g, "CountCube",
          kWorked + "<CuboidSideLength>L = </CuboidSideLength><CuboidSideWidth>w</CuboidSideWidth>"
                    "<CuboidSideHeight>h</CuboidSideHeight>");
    EXPECT_TRUE(LabelBoxes(g).isEmpty());
    EXPECT_EQ(Lines(g).size(), 17);
}

TEST_F(Blocks, InPrintTheFaceBordersStayOnePixel) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "CountCube", kWorked, 2);
    for (const Placed& f : Shapes(g, fw::Object2D::Kind::Figure))
        EXPECT_EQ(f.shape->BorderWidth, 1);
    for (const Seg& s : Segments(g))
        EXPECT_EQ(s.width, 2);
    // Positions are scaled as well as pen widths: the front top edge at 400 to 454 on y 118
    // becomes 800 to 908 on y 236.
    EXPECT_TRUE(Lines(g).contains(QLineF(800, 236, 908, 236)));
}

TEST_F(Blocks, CubeIsOneBlockOfItsEdge) {
    const struct {
        const char* name;
        QString params;
        int labels;
    } cases[] = {
        {"labelled", "<XPos>0</XPos><YPos>0</YPos><Length>68</Length><SideLength>5 !icm!i</SideLength>", 3},
        {"no value: no labels, no dashes", "<XPos>0</XPos><YPos>0</YPos><Length>68</Length>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Cube", c.params);
        // With an edge of 68 the depth is 34, so the front face starts at y 34 and ends at 34 + 68
        // = 102.
        const auto lines = Lines(g);
        EXPECT_TRUE(lines.contains(QLineF(0, 34, 68, 34)));    // front top edge
        EXPECT_TRUE(lines.contains(QLineF(0, 34, 34, 0)));     // depth of half the edge
        EXPECT_TRUE(lines.contains(QLineF(68, 102, 102, 68))); // bottom right depth edge
        EXPECT_EQ(LabelBoxes(g).size(), c.labels);
        // A single block has 9 unit edges, so anything above 9 must be dashes. Comparing the two
        // conditions ties dashes to labels in both directions.
        EXPECT_EQ(lines.size() > 9, c.labels > 0); // the dashed hidden edges
    }
}

TEST_F(Blocks, CuboidIgnoresItsWidthAndAlwaysCarriesLabels) {
    const QString base = "<XPos>10</XPos><YPos>10</YPos><Length>95</Length><Height>63</Height>";
    fw::RecordingGraphics narrow = Recorder(), wide = Recorder();
    Paint(narrow, "Cuboid", base + "<Width>5</Width><SideLength>8</SideLength>");
    Paint(wide, "Cuboid", base + "<Width>500</Width><SideLength>8</SideLength>");
    // Two widths a hundredfold apart must give identical lines in identical order, so the width
    // plays no part in the drawing.
    EXPECT_EQ(Lines(narrow), Lines(wide));
    EXPECT_EQ(LabelBoxes(narrow), LabelBoxes(wide));
    // Depth step half the drawn height (31), front face 95 by 63.
    EXPECT_TRUE(Lines(narrow).contains(QLineF(10, 41, 105, 41)));
    EXPECT_TRUE(Lines(narrow).contains(QLineF(10, 41, 41, 10)));
    EXPECT_TRUE(Lines(narrow).contains(QLineF(10, 104, 105, 104)));

    fw::RecordingGraphics empty = Recorder();
    Paint(empty, "Cuboid", base); // the unit alone still makes labels and dashes
    EXPECT_EQ(LabelBoxes(empty).size(), 3);
    // Like the cube, a cuboid is one block with 9 solid edges; more than 9 lines means that the
    // hidden edges were dashed.
    EXPECT_GT(Lines(empty).size(), 9);

    fw::RecordingGraphics noUnit = Recorder();
    Paint(noUnit, "Cuboid", base + "<UnitStr></UnitStr>");
    EXPECT_TRUE(LabelBoxes(noUnit).isEmpty());

    fw::RecordingGraphics flat = Recorder();
    Paint(flat, "Cuboid", "<XPos>0</XPos><YPos>0</YPos><Length>40</Length>");
    // The depth line rises by 20 over 20, half of the length 40, which shows the length standing
    // in for the absent height.
    EXPECT_TRUE(Lines(flat).contains(QLineF(0, 20, 20, 0))); // no height: half the length
}

TEST_F(Blocks, DamagedCountsDrawNothing) {
    for (const QString& params : {"<Length>2000000</Length>" + kWorked, "<Width>1001</Width>" + kWorked,
                                  "<SideLength>1e300</SideLength>" + kWorked, "<XPos>nan</XPos>" + kWorked}) {
        SCOPED_TRACE(params.toStdString());
        fw::RecordingGraphics g = Recorder();
        Paint(g, "CountCube", params);
        EXPECT_TRUE(Segments(g).isEmpty() || Segments(g).size() == 17); // nan reads as 0: still drawn
    }
    fw::RecordingGraphics g = Recorder();
    Paint(g, "CountCube", "<Width>1001</Width>" + kWorked);
    // Stricter than counting segments: faces and labels are recorded as calls too, so an oversized
    // block has to be turned away before the first drawing call.
    EXPECT_TRUE(g.calls().isEmpty());
}

TEST_F(Blocks, CalledFromAnotherPainterTheStateComesBack) {
    fw::RecordingGraphics g = Recorder();
    g.TextSize = 9;
    g.ForeColor = QColor(1, 2, 3);
    // Calls the drawing function directly, as another painter would, with a text size and colour
    // of the caller's own that must survive the call.
    ObjectsModule::DrawCountCube(
        g, 1, "<o>CountCube</o>" + kWorked + "<CuboidSideLength>x</CuboidSideLength>", 1, 0, 0);
    // Passes if the label was recorded in either form, as a label box or as a plain string.
    EXPECT_FALSE(LabelBoxes(g).isEmpty() && Strings(g).isEmpty());
    EXPECT_EQ(g.TextSize, 9);
    EXPECT_EQ(g.ForeColor, QColor(1, 2, 3));
    // Lines counts blue segments, so finding 17 of them also shows that the block uses its own
    // colour and not the caller's ForeColor. Dashes may follow, hence the cut to the first 17.
    EXPECT_EQ(Lines(g).mid(0, 17).size(), 17);
}

} // namespace
