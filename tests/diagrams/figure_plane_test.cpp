// The plane figures on a horizontal base: their worked examples on the recording
// surface (sides, marks and label anchors as numbers), the frame's reading rules, and
// the damaged objects each must survive.
#include "DiagramFixtures.h"
#include "DiagramTestSupport.h"
#include "FigureFrame.h"
#include "FigureParams.h"
#include "FigurePlane.h"

#include <QRegularExpression>
#include <cmath>

namespace {

using namespace DiagramTest;

// Same segment, either way round, within a pixel.
bool Same(const QLineF& a, const QLineF& b, double tol = 1) {
    // The tolerance applies to x and y separately, so it is a square around each end and not a
    // radius. With the default of 1, (175, 87.1) still matches (174, 88); a tolerance of 0 asks
    // for exact coordinates.
    auto close = [&](QPointF p, QPointF q) { return std::abs(p.x() - q.x()) <= tol && std::abs(p.y() - q.y()) <= tol; };
    // Both pairings are tried because a painter may start a side from either end, and the tests
    // care where the side lies, not which way it was drawn.
    return (close(a.p1(), b.p1()) && close(a.p2(), b.p2())) || (close(a.p1(), b.p2()) && close(a.p2(), b.p1()));
}
// This proves presence only: an extra or repeated segment goes unnoticed. Tests that must rule
// those out also compare Segments(g).size() or ShortStrokes().
bool HasSegment(const QVector<Seg>& segs, const QLineF& want, double tol = 1) {
    for (const Seg& s : segs)
        if (Same(s.line, want, tol)) return true;
    return false;
}
// All text the labels drew, in order.
QString AllText(const fw::RecordingGraphics& g) {
    // The pieces are joined without a separator, so a text split over several draw calls can still
    // be found with contains(). The price is that a match does not say which label it came from;
    // places are checked through LabelBoxes().
    QString out;
    for (const auto& s : Strings(g))
        out += s.text;
    return out;
}
// For a rectangle the recorded place is its centre, not its corner. A box of 10 standing in the
// corner (100, 50) is therefore expected at (105, 55).
QVector<QPointF> Centres(const fw::RecordingGraphics& g, fw::Object2D::Kind kind) {
    QVector<QPointF> out;
    for (const Placed& p : Shapes(g, kind))
        out << p.at;
    return out;
}
// Short strokes (ticks): segments no longer than `most`.
int ShortStrokes(const fw::RecordingGraphics& g, double most) {
    // Anything short enough is counted, dashes included, so the limit has to lie between the tick
    // length and the shortest side. The rectangle and square tests pass 6 times the scale, the
    // kite and rhombus tests 9.
    int n = 0;
    for (const Seg& s : Segments(g))
        if (s.line.length() <= most) ++n;
    return n;
}

// The worksheet and solution flags these tests switch on live in the shared
// AlgebraCompKestal::P(). A test that sets one has to clear it again before painting a figure that
// is meant to stay in place.
class Figures : public PainterFixture {};

// --- Quadrilateral with given angles ---

TEST_F(Figures, QuadrilateralSidesAndAngleLabels) {
    // These tags are common to every row; each row appends its own angles and offsets. The
    // upper-left corner stands 62 above the base and the upper-right 62 + 37 = 99, which gives y
    // 188 and 151 from a base at 250.
    const QString generator =
        "<XPos>150</XPos><YPos>250</YPos><SideA>125</SideA><Height1>62</Height1><Height2>37</Height2>"
        "<AngBaseL>70</AngBaseL><AngBaseR>70</AngBaseR><AngTopR>x</AngTopR><AngTopL>133</AngTopL>";
    const struct {
        const char* name;
        // The offsets move the top corners sideways and are cut to whole numbers. trunc(62 / tan
        // 70°) = 22 takes the left one from 150 to 172, and trunc(99 / tan 110°) = -36 takes the
        // right one from 275 to 239. The right-angle row leaves both tags out, and they count as
        // 0.
        QString extra;
        int scale;
        QVector<QLineF> sides; // base, left, right, top
        // Each entry is an alignment, an x and a top. At scale 2 the x doubles, while the top
        // doubles and then loses one scale step: 224 becomes 448 - 2 = 446.
        QVector<LabelAt> labels; // lower left, upper left, lower right, upper right
    } cases[] = {
        {"acute left, obtuse right side leaning in",
         "<BaseInner>70</BaseInner><BaseOuter>110</BaseOuter><LeftAdj>22</LeftAdj><RightAdj2>-36</RightAdj2>",
         1,
         {{150, 250, 275, 250}, {150, 250, 172, 188}, {275, 250, 239, 151}, {172, 188, 239, 151}},
         {{Align::Start, 163, 224}, {Align::Start, 176, 181}, {Align::End, 264, 224}, {Align::End, 239, 151}}},
        {"right angles at the base",
         "<BaseInner>90</BaseInner><BaseOuter>90</BaseOuter>",
         1,
         {{150, 250, 275, 250}, {150, 250, 150, 188}, {275, 250, 275, 151}, {150, 188, 275, 151}},
         {{Align::Start, 154, 224}, {Align::Start, 154, 181}, {Align::End, 274, 224}, {Align::End, 275, 151}}},
        {"obtuse lower left",
         "<BaseInner>110</BaseInner><BaseOuter>60</BaseOuter><LeftAdj>-22</LeftAdj><RightAdj2>57</RightAdj2>",
         1,
         {{150, 250, 275, 250}, {150, 250, 128, 188}, {275, 250, 332, 151}, {128, 188, 332, 151}},
         {{Align::Start, 153, 224}, {Align::Start, 139, 181}, {Align::End, 275, 224}, {Align::End, 319, 151}}},
        {"print: labels a scale step higher",
         "<BaseInner>70</BaseInner><BaseOuter>110</BaseOuter><LeftAdj>22</LeftAdj><RightAdj2>-36</RightAdj2>",
         2,
         {{300, 500, 550, 500}, {300, 500, 344, 376}, {550, 500, 478, 302}, {344, 376, 478, 302}},
         {{Align::Start, 326, 446}, {Align::Start, 352, 360}, {Align::End, 528, 446}, {Align::End, 478, 300}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Quadrilateral2", generator + c.extra, c.scale);
        const auto segs = Segments(g);
        // This has to stop the test on a wrong count, because the loop below indexes four
        // segments. They are compared by position, so the painter's order of base, left, right,
        // top is part of what is checked.
        ASSERT_EQ(segs.size(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(segs[i].line, c.sides[i]) << "side " << i;
            EXPECT_EQ(segs[i].width, c.scale);
        }
        const auto boxes = LabelBoxes(g);
        // HasLabel only looks for a match, so the count is what catches a label too many.
        EXPECT_EQ(boxes.size(), 4);
        for (const LabelAt& l : c.labels)
            EXPECT_TRUE(HasLabel(boxes, l)) << l.x << "," << l.top;
    }
}

TEST_F(Figures, QuadrilateralLabelsAreDrawnEvenWhenEmpty) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "Quadrilateral2", ObjectsModule::ParamQuadrilateral2(150, 250, 125, 62, 37, 70, 110, 22, -36, "", "", "", ""));
    EXPECT_EQ(LabelBoxes(g).size(), 4); // each shows its degree sign alone
}

TEST_F(Figures, QuadrilateralMovesOnWorksheetsByItsQuestionNumber) {
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 1; // the writer records the question's place in the set
    // Built only after iLoop is set, since ParamQuadrilateral2 copies iLoop into its last tag. The
    // object thus ends in <QuesNum>1</QuesNum>, which selects row 1 of QuesAry and is the text
    // replaced further down.
    const QString object = ObjectsModule::ParamQuadrilateral2(150, 250, 125, 62, 37, 90, 90, 0, 0, "a", "b", "c", "d");
    K.QuesAry(1, 6) = "3";
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // Both recordings come from the same object string and scale, so the flag alone accounts
        // for any difference between them.
        K.bWsh = false;
        fw::RecordingGraphics plain = Recorder();
        Paint(plain, "Quadrilateral2", object, scale);
        K.bWsh = true;
        fw::RecordingGraphics sheet = Recorder();
        Paint(sheet, "Quadrilateral2", object, scale);
        // "3.  " in bold 15: four characters of 7.5 design units.
        const double shift = 30.0 * scale;
        ASSERT_EQ(Segments(sheet).size(), 4);
        EXPECT_EQ(Segments(sheet)[0].line, Segments(plain)[0].line.translated(shift, 0));
        const auto before = LabelBoxes(plain), after = LabelBoxes(sheet);
        ASSERT_EQ(before.size(), after.size());
        // The labels get a pixel of slack, while the first side above must move by exactly 30 at
        // scale 1 and 60 at scale 2.
        for (int i = 0; i < before.size(); ++i)
            EXPECT_NEAR(after[i].left(), before[i].left() + shift, 1);
    }
    // Cleared here so that the worksheet flag plays no part in the comparison below, which turns
    // on bSol and the question number.
    K.bWsh = false;
    // A question number outside the set moves nothing.
    K.bSol = true;
    fw::RecordingGraphics far = Recorder(), none = Recorder();
    // The replacement relies on the tag reading exactly <QuesNum>1</, as iLoop = 1 makes it.
    // 2147483647 is the largest int, so it is far beyond any row and would overflow if one were
    // added to it.
    Paint(far, "Quadrilateral2", QString(object).replace("<QuesNum>1</", "<QuesNum>2147483647</"));
    K.bSol = false;
    Paint(none, "Quadrilateral2", object);
    EXPECT_EQ(Segments(far)[0].line, Segments(none)[0].line);
}

// --- Trapezium and parallelogram ---

TEST_F(Figures, ParallelogramHasArrowsOnEverySideAndDefaultLabels) {
    fw::RecordingGraphics g = Recorder();
    // The two side offsets are truncated separately: 66 / tan 60° gives 38 on the left and 60.4°
    // gives 37 on the right. The roof therefore runs from 158 to 337, 179 long over a base of 180.
    // Both angles are 60 as whole degrees, which is enough for the slanted sides to be marked
    // parallel.
    Paint(g, "Trapezium", ObjectsModule::ParamTrapezium(120, 220, 180, 66, 60, 60.4, ""));
    const auto segs = Segments(g);
    // The right side's offset from 60.4°: trunc(66 / tan 60.4°) = 37.
    for (const QLineF& side : {QLineF(120, 220, 300, 220), QLineF(158, 154, 337, 154), QLineF(120, 220, 158, 154),
                               QLineF(300, 220, 337, 154)})
        EXPECT_TRUE(HasSegment(segs, side, 0)) << side.x1() << "," << side.y1();
    EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Figure).size(), 4); // equal whole angles: four arrowheads
    // The first four places are the angles and the last four the corner letters. Letters are
    // centred on the x of their corner, with their tops 7 above the base line (213) or 26 above
    // the roof line (128).
    const auto boxes = LabelBoxes(g);
    for (const LabelAt& l : {LabelAt{Align::Start, 135, 194}, LabelAt{Align::Start, 161, 150},
                             LabelAt{Align::End, 300, 194}, LabelAt{Align::End, 324, 150},
                             LabelAt{Align::Centre, 120, 213}, LabelAt{Align::Centre, 300, 213},
                             LabelAt{Align::Centre, 158, 128}, LabelAt{Align::Centre, 337, 128}})
        EXPECT_TRUE(HasLabel(boxes, l)) << l.x << "," << l.top;
    EXPECT_EQ(boxes.size(), 8); // no side labels, no height
    const QString text = AllText(g);
    for (const char* piece : {"60", "120", "A", "B", "C", "D"})
        EXPECT_TRUE(text.contains(piece)) << piece;
}

TEST_F(Figures, TrapeziumVariants) {
    const struct {
        const char* name;
        QString object;
        int scale;
        // Four arrowheads mean that both pairs of sides are marked parallel, two mean the base and
        // roof alone. The rows with 65 and 115 degrees get two; 60 with 60 and 90 with 90 get
        // four.
        int arrowheads;
        // A height of 90 with a dash of 5 starting every 8 pixels has dashes at 0, 8 and so on up
        // to 88, which makes 12.
        int dashes;      // dashed strokes of the height line
        int rightAngles; // boxes
        // Rows with an empty list are checked by the label count alone.
        QVector<LabelAt> labels;
        // Four angles and four letters make the usual 8. A height label adds one, even when its
        // text is a single space. The replaced-labels row loses two angles and gains four side
        // labels, giving 10, and a first letter of 27 leaves the four angles only.
        int labelCount;
    } cases[] = {
        {"unequal angles: arrows on base and roof only",
         ObjectsModule::ParamTrapezium(120, 220, 200, 90, 65, 115, ""), 1, 2, 0, 0, {}, 8},
        {"height line with its label, ticks",
         ObjectsModule::ParamTrapezium(120, 220, 200, 90, 65, 115, "<ShowHeight> </ShowHeight><ShowTicks>True</ShowTicks>"),
         1, 2, 12, 1, {}, 9},
        {"rectangle from two right angles",
         ObjectsModule::ParamTrapezium(120, 220, 200, 90, 90, 90, ""), 1, 4, 0, 0,
         {{Align::Start, 123, 194}}, 8},
        {"labels switched off and replaced, letters from E",
         ObjectsModule::ParamTrapezium(120, 220, 180, 66, 60, 60,
                                       "<ShowRoofAngle1>False</ShowRoofAngle1><ShowBaseAngle2>False</ShowBaseAngle2>"
                                       "<BaseLabel1>x!d</BaseLabel1><SideLabel1>y</SideLabel1><SideLabel2>z</SideLabel2>"
                                       "<SideLabel3>8</SideLabel3><SideLabel4>12</SideLabel4><GetIndex>5</GetIndex>"),
         1, 4, 0, 0,
         {{Align::End, 132, 172}, {Align::Start, 328, 172}, {Align::Centre, 248, 128}, {Align::Centre, 210, 213}},
         10},
        {"print: labels from the base rise a step, roof labels do not",
         ObjectsModule::ParamTrapezium(120, 220, 180, 66, 60, 60, "<SideLabel3>8</SideLabel3><SideLabel4>12</SideLabel4>"),
         2, 4, 0, 0,
         {{Align::Start, 271, 386}, {Align::Centre, 420, 424}, {Align::Centre, 496, 256}, {Align::Centre, 240, 424},
          {Align::Centre, 316, 256}},
         10},
        {"no letters for a first letter outside the alphabet",
         ObjectsModule::ParamTrapezium(120, 220, 180, 66, 60, 60, "<GetIndex>27</GetIndex>"), 1, 4, 0, 0, {}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Trapezium", c.object, c.scale);
        EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Figure).size(), c.arrowheads);
        EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Rect).size(), c.rightAngles);
        // Counts upright strokes no longer than one dash. The limit matters in the row with two
        // right angles, where the sides are upright as well but 90 long.
        int vertical = 0;
        for (const Seg& s : Segments(g))
            if (s.line.dx() == 0 && s.line.length() <= 5 * c.scale) ++vertical;
        EXPECT_EQ(vertical, c.dashes);
        const auto boxes = LabelBoxes(g);
        EXPECT_EQ(boxes.size(), c.labelCount);
        for (const LabelAt& l : c.labels)
            EXPECT_TRUE(HasLabel(boxes, l)) << l.x << "," << l.top;
    }
    // The height's right-angle box stands on the base right of the dashed line.
    fw::RecordingGraphics h = Recorder();
    // The dashed line stands at x 171, and its box of 10 is centred 5 to the right of it and 5
    // above the base: (176, 215).
    Paint(h, "Trapezium", ObjectsModule::ParamTrapezium(120, 220, 200, 90, 65, 115, "<ShowHeight>h</ShowHeight>"));
    // L = trunc(90 / tan 65°) = 41: the line at 120 + 41 + 10.
    EXPECT_EQ(Centres(h, fw::Object2D::Kind::Rect), QVector<QPointF>{QPointF(176, 215)});
    // The height label starts 3 to the right of the dashed line at 171.
    EXPECT_TRUE(HasLabel(LabelBoxes(h), {Align::Start, 174, 155}));
    // "Height" written as a Double draws the same figure.
    fw::RecordingGraphics a = Recorder(), b = Recorder();
    // Each recording is made from a fresh string, and the segments are then compared one by one,
    // so a height read as 0 or skipped because of its decimal point would show up in the sides.
    Paint(a, "Trapezium", ObjectsModule::ParamTrapezium(120, 220, 180, 66, 60, 70, ""));
    Paint(b, "Trapezium", ObjectsModule::ParamTrapezium(120, 220, 180, 66, 60, 70, "").replace("<Height>66</Height>", "<Height>66.0</Height>"));
    ASSERT_EQ(Segments(a).size(), Segments(b).size());
    for (int i = 0; i < Segments(a).size(); ++i)
        EXPECT_EQ(Segments(a)[i].line, Segments(b)[i].line);
}

// --- Rectangle ---

TEST_F(Figures, RectangleOutlineMarksAndMeasurements) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // On scales above 1 the labels are raised by one scale step: lift is 0 at scale 1 and -2
        // at scale 2. Outlines, boxes and ticks do not get it.
        const int s = scale, lift = scale > 1 ? -scale : 0;
        fw::RecordingGraphics g = Recorder();
        // Length is the upright measure and Width the horizontal one, so 63 and 90 span y 50 to
        // 113 and x 100 to 190.
        Paint(g, "Rectangle", ObjectsModule::ParamRectangle(100, 50, 63, 90, "3", "5", ""), scale);
        const auto rects = Shapes(g, fw::Object2D::Kind::Rect);
        ASSERT_EQ(rects.size(), 5); // outline and four corner boxes
        // The outline must be drawn before the corner boxes for index 0 to be the outline. The
        // downcast rests on Shapes() having been asked for the Rect kind.
        const auto& outline = static_cast<const fw::RectShape&>(*rects[0].shape);
        // The vertical centre is cut to a whole pixel after scaling: 81.5 becomes 81 at scale 1,
        // while at scale 2 it is exactly 163.
        EXPECT_EQ(rects[0].at, QPointF(145 * s, std::trunc(81.5 * s)));
        EXPECT_EQ(outline.Width, 90 * s);
        EXPECT_EQ(outline.Height, 63 * s);
        EXPECT_EQ(outline.BorderWidth, s);
        // The boxes are 10 wide and are compared in drawing order: top left, bottom left, top
        // right, bottom right. Each centre lies 5 inside its corner, for example 190 - 5 = 185 and
        // 113 - 5 = 108.
        QVector<QPointF> corners;
        for (int i = 1; i < 5; ++i)
            corners << rects[i].at;
        EXPECT_EQ(corners, (QVector<QPointF>{{105. * s, 55. * s}, {105. * s, 108. * s}, {185. * s, 55. * s},
                                             {185. * s, 108. * s}}));
        // One tick on each upright side, two on each horizontal side.
        EXPECT_EQ(ShortStrokes(g, 6 * s), 6);
        // The right-hand label starts 6 beyond the side at 190. Its top is 50 + 31.5 - 17 = 64.5,
        // cut to 64, at scale 1 and 100 + 63 - 34 - 2 = 127 at scale 2.
        const auto boxes = LabelBoxes(g);
        EXPECT_EQ(boxes.size(), 2);
        EXPECT_TRUE(HasLabel(boxes, {Align::Start, 196. * s, std::trunc(50 * s + 31.5 * s - 17 * s + lift)}));
        EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 145. * s, 110. * s + lift}));
        const QString text = AllText(g);
        EXPECT_TRUE(text.contains("w")) << text.toStdString();
        EXPECT_TRUE(text.contains("l")) << text.toStdString();
    }
}

TEST_F(Figures, RectangleLabelsLettersAndDiagonal) {
    const QString base = ObjectsModule::ParamRectangle(100, 50, 63, 90, "3", "5", "");
    {
        // Label3 and Label4 replace the measurements; Label1 and Label2 add labels.
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Rectangle", base + "<Label1>a</Label1><Label2>b</Label2><Label3>c</Label3><Label4>d</Label4>");
        // Four labels and no equals sign together show that the two measurements were replaced
        // rather than drawn as well. The left label ends 6 before the side at 100 and shares its
        // top of 64 with the right one.
        const auto boxes = LabelBoxes(g);
        EXPECT_EQ(boxes.size(), 4);
        EXPECT_TRUE(HasLabel(boxes, {Align::End, 94, 64}));
        EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 145, 20}));
        EXPECT_FALSE(AllText(g).contains("="));
    }
    {
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Rectangle", base + "<GetIndex>1</GetIndex>");
        // The two measurements stay and four corner letters join them. The letters are centred on
        // the x of the corners, 100 and 190.
        const auto boxes = LabelBoxes(g);
        EXPECT_EQ(boxes.size(), 6);
        for (const LabelAt& l : {LabelAt{Align::Centre, 100, 107}, LabelAt{Align::Centre, 190, 107},
                                 LabelAt{Align::Centre, 190, 24}, LabelAt{Align::Centre, 100, 24}})
            EXPECT_TRUE(HasLabel(boxes, l)) << l.x << "," << l.top;
    }
    // Letters are numbered from 1 to 26. An index on either side of that range drops the letters
    // but leaves the two measurements.
    for (const char* index : {"0", "-3", "27", "100000"}) {
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Rectangle", base + "<GetIndex>" + index + "</GetIndex>");
        EXPECT_EQ(LabelBoxes(g).size(), 2) << index;
    }
    {
        // The dashed diagonal from the bottom-left to the top-right corner, its label and
        // the two angle labels; without DrawDiagonal only the angle labels stay.
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Rectangle",
              base + "<DrawDiagonal>True</DrawDiagonal><DiagLabel>d</DiagLabel><LabelAngleA>x</LabelAngleA>"
                     "<LabelAngleB>y</LabelAngleB>");
        // The dashes are recognised by geometry, as short strokes whose middle lies on the line
        // between the two corners, so the test does not depend on where each dash begins.
        int onDiagonal = 0;
        const QLineF diagonal(100, 113, 190, 50);
        for (const Seg& s : Segments(g)) {
            // Dashes are nominally 5 long, and ticks of 6 pass this filter too. They are ruled out
            // by the distance below, since the middle of each side lies well away from the
            // diagonal.
            if (s.line.length() < 4 || s.line.length() > 6) continue;
            const QPointF m = s.line.center();
            // The cross product with the diagonal's direction (90, -63), divided by its length of
            // about 110, is the perpendicular distance. The 1.5 allowed leaves room for dash ends
            // rounded to whole pixels.
            const double off = std::abs((m.x() - 100) * -63 - (m.y() - 113) * 90) / diagonal.length();
            if (off <= 1.5) ++onDiagonal;
        }
        EXPECT_GE(onDiagonal, 12); // a dash every 8 along 110 pixels
        // Two measurements, the diagonal's label and two angle labels. In the second recording the
        // diagonal's label goes together with its line, which leaves 4.
        EXPECT_EQ(LabelBoxes(g).size(), 5);
        EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::End, 148, 55}));

        fw::RecordingGraphics off = Recorder();
        Paint(off, "Rectangle", base + "<DiagLabel>d</DiagLabel><LabelAngleA>x</LabelAngleA><LabelAngleB>y</LabelAngleB>");
        EXPECT_EQ(LabelBoxes(off).size(), 4);
        // A fresh recorder holds no segments, so this says that every stroke drawn is at most 6
        // long.
        EXPECT_EQ(Segments(off).size(), Segments(Recorder()).size() + ShortStrokes(off, 6)); // only ticks
    }
    {
        // No width: no triangle to take the angles from; the rest still draws.
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Rectangle", ObjectsModule::ParamRectangle(100, 50, 63, 0, "3", "5", "<DrawDiagonal>True</DrawDiagonal><LabelAngleA>x</LabelAngleA>"));
        EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Rect).size(), 5);
        EXPECT_EQ(LabelBoxes(g).size(), 2);
    }
}

// --- Square ---

TEST_F(Figures, SquareOfTheWorkedSolutions) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const double s = scale, lift = scale > 1 ? -scale : 0;
        fw::RecordingGraphics g = Recorder();
        // A side of 66 spans x 100 to 166 and y 50 to 116, so the centre is (133, 83), and the
        // boxes on the far side are centred at 166 - 5 = 161 and 116 - 5 = 111.
        Paint(g, "Square", ObjectsModule::ParamSquare(100, 50, 66, "4", "<UnitStr> cm</UnitStr>"), scale);
        const auto rects = Shapes(g, fw::Object2D::Kind::Rect);
        ASSERT_EQ(rects.size(), 5);
        EXPECT_EQ(rects[0].at, QPointF(133 * s, 83 * s));
        QVector<QPointF> corners;
        for (int i = 1; i < 5; ++i) {
            corners << rects[i].at;
            EXPECT_EQ(static_cast<const fw::RectShape&>(*rects[i].shape).Width, 10 * s);
        }
        EXPECT_EQ(corners, (QVector<QPointF>{{105 * s, 55 * s}, {105 * s, 111 * s}, {161 * s, 55 * s}, {161 * s, 111 * s}}));
        // Each tick crosses its side at the middle, 3 pixels to either side of it: y 47 to 53 on
        // the top side at 50 and y 113 to 119 on the bottom side at 116.
        const auto segs = Segments(g);
        EXPECT_TRUE(HasSegment(segs, QLineF(133 * s, 47 * s, 133 * s, 53 * s), 0));
        EXPECT_TRUE(HasSegment(segs, QLineF(133 * s, 113 * s, 133 * s, 119 * s), 0));
        EXPECT_EQ(ShortStrokes(g, 6 * s), 4);
        // With no label tags the square fills in all four texts itself. The left and right ones
        // have their top at 50 + 33 - 17 = 66.
        const auto boxes = LabelBoxes(g);
        EXPECT_EQ(boxes.size(), 4);
        for (const LabelAt& l : {LabelAt{Align::End, 94 * s, 66 * s + lift}, LabelAt{Align::Start, 172 * s, 66 * s + lift},
                                 LabelAt{Align::Centre, 133 * s, 113 * s + lift},
                                 LabelAt{Align::Start, 129 * s, 22 * s + lift}})
            EXPECT_TRUE(HasLabel(boxes, l)) << l.x << "," << l.top;
        const QString text = AllText(g);
        EXPECT_EQ(text.count("s"), 4) << text.toStdString();
        EXPECT_TRUE(text.contains("cm"));
    }
}

TEST_F(Figures, SquareLabelsAndBoxSize) {
    fw::RecordingGraphics g = Recorder();
    // A label tag that is present but empty switches its label off, whereas a missing tag brings
    // the default text back. The other three replace their defaults, which is why no "s" may
    // remain.
    Paint(g, "Square",
          ObjectsModule::ParamSquare(100, 50, 66, "4", "<Label1></Label1><Label2>b</Label2><Label3>c</Label3><Label4>A = 16</Label4><RAngL>8</RAngL>"));
    EXPECT_EQ(LabelBoxes(g).size(), 3); // the empty left label draws nothing
    EXPECT_FALSE(AllText(g).contains("s"));
    const auto rects = Shapes(g, fw::Object2D::Kind::Rect);
    ASSERT_EQ(rects.size(), 5);
    // RAngL is half the width of the box: 8 gives a box of 16 centred 8 inside each corner, at 108
    // on the left and 166 - 8 = 158 on the right.
    EXPECT_EQ(static_cast<const fw::RectShape&>(*rects[1].shape).Width, 16);
    EXPECT_EQ(rects[1].at, QPointF(108, 58));
    EXPECT_EQ(rects[3].at, QPointF(158, 58)); // inside the top-right corner
    // A box size from a damaged object stays inside the corners.
    fw::RecordingGraphics big = Recorder();
    // The limit is the side of the square. The loop covers the outline too, which is itself
    // exactly 66 wide.
    Paint(big, "Square", ObjectsModule::ParamSquare(100, 50, 66, "4", "<RAngL>100000</RAngL>"));
    for (const Placed& p : Shapes(big, fw::Object2D::Kind::Rect))
        EXPECT_LE(static_cast<const fw::RectShape&>(*p.shape).Width, 66);
}

// --- Kite and rhombus ---

TEST_F(Figures, KiteSidesTicksDiagonalsAndAngleLabels) {
    const QString kite = ObjectsModule::ParamKite(100, 150, 75, 40, 60, "<LabelLeftAngle>x</LabelLeftAngle><LabelRightAngle>y</LabelRightAngle>");
    // The side tips are 150 apart, so the axis is at x 175 and each half is 75 wide. The top
    // vertex lies at about 87.1 and the bottom one at about 279.9; the sides are matched within a
    // pixel because of these fractions.
    const double top = 150 - 75 * std::tan(40 * M_PI / 180), bottom = 150 + 75 * std::tan(60 * M_PI / 180);
    fw::RecordingGraphics g = Recorder();
    Paint(g, "Kite", kite);
    const auto segs = Segments(g);
    for (const QLineF& side : {QLineF(100, 150, 175, top), QLineF(250, 150, 175, top), QLineF(100, 150, 175, bottom),
                               QLineF(250, 150, 175, bottom)})
        EXPECT_TRUE(HasSegment(segs, side)) << side.x2() << "," << side.y2();
    // Single ticks on the upper sides, double on the lower; nothing else is short.
    EXPECT_EQ(ShortStrokes(g, 9), 6);
    EXPECT_EQ(segs.size(), 10); // no diagonals
    // dx = trunc(17 / (tan 40° + tan 60°)) = 6, dy = trunc(tan 40° × 6 + 9) = 14.
    const auto boxes = LabelBoxes(g);
    // The labels sit just inside the two side tips: the left one starts at 100 + 6 with its top at
    // 150 - 14, and the right one shares that top.
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_TRUE(HasLabel(boxes, {Align::Start, 106, 136}));
    EXPECT_TRUE(HasLabel(boxes, {Align::End, 242, 136}));

    // Dashed diagonals: each half once, no dash drawn twice.
    fw::RecordingGraphics d = Recorder();
    Paint(d, "Kite", kite + "<ShowDash>True</ShowDash>");
    // Adding up dash lengths shows both gaps and overlaps. With 5 drawn out of every 8, 150 pixels
    // give about 94 and 193 give about 120; drawing one half a second time would add roughly 47 or
    // more, far outside the slack of 10.
    double horizontal = 0, vertical = 0;
    QSet<QString> seen;
    for (const Seg& s : Segments(d)) {
        // Leaves out the sides. A short tick could still get through, but the sums take only
        // strokes lying on the horizontal through y 150 or the vertical through x 175.
        if (s.line.length() > 5.5) continue;
        const QString key = QString("%1,%2,%3,%4").arg(s.line.x1()).arg(s.line.y1()).arg(s.line.x2()).arg(s.line.y2());
        EXPECT_FALSE(seen.contains(key)) << key.toStdString();
        seen.insert(key);
        if (s.line.dy() == 0 && s.line.y1() == 150) horizontal += s.line.length();
        if (s.line.dx() == 0 && s.line.x1() == 175) vertical += s.line.length();
    }
    EXPECT_NEAR(horizontal, 150 * 5 / 8.0, 10);
    EXPECT_NEAR(vertical, (bottom - top) * 5 / 8.0, 10);
}

TEST_F(Figures, KiteQuarterLabelsAndLetters) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "Kite",
          ObjectsModule::ParamKite(100, 150, 75, 45, 60,
                                   "<TopLeftLength>a</TopLeftLength><TopRightLength>b</TopRightLength>"
                                   "<BotLeftLength>c</BotLeftLength><BotRightLength>d</BotRightLength>"
                                   "<SideALength>e</SideALength><SideBLength>f</SideBLength>"
                                   "<ShowRightAngle>True</ShowRightAngle><ShowVertLabels>True</ShowVertLabels>"));
    const QString text = AllText(g);
    for (const char* piece : {"a", "b", "c", "d", "e", "f", "A", "B", "C"})
        EXPECT_TRUE(text.contains(piece)) << piece;
    // Four labels on the half diagonals, two on the sides and three letters. The count is needed
    // because contains() would also accept a piece drawn twice.
    EXPECT_EQ(LabelBoxes(g).size(), 9);
    // The right-angle box inside the upper-left quarter at the crossing.
    EXPECT_EQ(Centres(g, fw::Object2D::Kind::Rect), QVector<QPointF>{QPointF(170, 145)});
}

TEST_F(Figures, RhombusQuartersAllTicked) {
    const QString rhombus = ObjectsModule::ParamRhombus(100, 150, 75, 45, "<RhombusTicks>False</RhombusTicks>");
    fw::RecordingGraphics g = Recorder();
    Paint(g, "Rhombus", rhombus);
    const auto segs = Segments(g);
    // AngleB 45: a square standing on a corner.
    for (const QLineF& side : {QLineF(100, 150, 175, 75), QLineF(250, 150, 175, 75), QLineF(100, 150, 175, 225),
                               QLineF(250, 150, 175, 225)})
        EXPECT_TRUE(HasSegment(segs, side)) << side.x2() << "," << side.y2();
    // One tick on each side is expected with RhombusTicks set to False, unlike the kite's double
    // ticks below. Together with the four sides this makes the 8 segments checked next.
    EXPECT_EQ(ShortStrokes(g, 9), 4);
    EXPECT_EQ(segs.size(), 8);
    EXPECT_TRUE(LabelBoxes(g).isEmpty());

    fw::RecordingGraphics d = Recorder();
    Paint(d, "Rhombus",
          rhombus + "<ShowDash>True</ShowDash><ShowRightAngle>True</ShowRightAngle><ShowVertLabels>True</ShowVertLabels>"
                    "<LabelAngleA>x</LabelAngleA><LabelAngleB>y</LabelAngleB>");
    // The two diagonals are 150 long each, and at one dash per 8 pixels they give about 37 dashes.
    // Asking for more than 30 leaves room for how the ends are cut.
    EXPECT_GT(Segments(d).size(), 8 + 30);
    EXPECT_EQ(Centres(d, fw::Object2D::Kind::Rect), QVector<QPointF>{QPointF(170, 145)});
    const QString text = AllText(d);
    for (const char* piece : {"x", "y", "A", "B", "C"})
        EXPECT_TRUE(text.contains(piece)) << piece;
}

// --- Triangle with base and height ---

TEST_F(Figures, AreaTriangleOfTheAreaSolution) {
    const int Y = 200;
    fw::RecordingGraphics g = Recorder();
    // The base runs from 400 to 520, the height stands 25 along it at x 425, and the apex is 80
    // above the base at y 120.
    Paint(g, "AreaTriangle", ObjectsModule::ParamAreaTriangle(400, Y, 120, 25, 80, "12", "8", "<UnitStr> cm</UnitStr>"));
    const auto segs = Segments(g);
    EXPECT_EQ(segs[0].line, QLineF(425, Y, 425, Y - 5)); // the height's first dash, at the foot
    for (const QLineF& side : {QLineF(400, Y, 520, Y), QLineF(400, Y, 425, Y - 80), QLineF(520, Y, 425, Y - 80)})
        EXPECT_TRUE(HasSegment(segs, side, 0));
    // The right-angle box is to the left of the height line, its right edge touching x 425,
    // whereas the trapezium's box stands to the right of its line.
    EXPECT_EQ(Centres(g, fw::Object2D::Kind::Rect), QVector<QPointF>{QPointF(420, Y - 5)});
    // The dimension arrow 14 below the base, its dashes laid from the right end.
    EXPECT_TRUE(HasSegment(segs, QLineF(519, Y + 14, 514, Y + 14), 0));
    // Both arrowheads belong to the dimension line under the base.
    EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Figure).size(), 2);
    const auto boxes = LabelBoxes(g);
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 460, Y + 6.0}));
    EXPECT_TRUE(HasLabel(boxes, {Align::Start, 429, Y - 51.0}));
    EXPECT_TRUE(AllText(g).contains("cm"));
}

TEST_F(Figures, AreaTriangleAsAPyramidFace) {
    fw::RecordingGraphics g = Recorder();
    // As a pyramid face the same triangle carries six labels. Five are pinned by place and the
    // sixth by the count alone. The one at (429, 149) keeps the place of the plain triangle's
    // height label but is centred there instead of starting there.
    Paint(g, "AreaTriangle", ObjectsModule::ParamAreaTriangle(400, 200, 120, 25, 80, "12", "8", "<Pyramid>True</Pyramid>"));
    const auto boxes = LabelBoxes(g);
    EXPECT_EQ(boxes.size(), 6);
    for (const LabelAt& l : {LabelAt{Align::End, 397, 182}, LabelAt{Align::Start, 523, 182}, LabelAt{Align::Centre, 460, 190},
                             LabelAt{Align::Centre, 460, 94}, LabelAt{Align::Centre, 429, 149}})
        EXPECT_TRUE(HasLabel(boxes, l)) << l.x << "," << l.top;
    // No tags: the box, the arrowheads and the unit labels still appear at the origin.
    fw::RecordingGraphics empty = Recorder();
    Paint(empty, "AreaTriangle", "");
    EXPECT_EQ(Shapes(empty, fw::Object2D::Kind::Rect).size(), 1);
    EXPECT_EQ(LabelBoxes(empty).size(), 2);
}

// --- The frame ---

TEST_F(Figures, TagsInAnyOrderWithHeadOrTwiceReadTheSame) {
    const QString pairs = "<XPos>100</XPos><YPos>50</YPos><Length>63</Length><Width>90</Width><SideLength>3</SideLength>";
    const QString reordered = "<SideLength>3</SideLength><Width>90</Width><Length>63</Length><YPos>50</YPos><XPos>100</XPos>";
    // If the last value won, everything would move 200 to the right; the first one has to hold.
    const QString twice = pairs + "<XPos>300</XPos>";
    // Each call becomes one string of operation, arguments and text, so two drawings are equal
    // only if their calls agree in number and order as well as content.
    auto calls = [&](const QString& text) {
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Rectangle", text);
        QStringList out;
        for (const fw::DrawCall& c : g.calls()) {
            QStringList args;
            for (double a : c.args)
                args << QString::number(a);
            out << c.op + args.join(',') + c.text;
        }
        return out;
    };
    const QStringList expected = calls(pairs);
    // Without this, a painter that drew nothing at all would pass the comparisons below, since
    // empty lists are equal.
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(calls(reordered), expected);
    EXPECT_EQ(calls(twice), expected);
    EXPECT_EQ(calls("<o>Rectangle</o>" + pairs), expected);
}

TEST_F(Figures, ConstructionsWithoutAFigureDrawNothingAndTheRestStillDraws) {
    for (const char* name : {"TangentCircle", "TangentCircle2", "AngleCentre", "AngleCentre2", "AngleSameSegment"}) {
        SCOPED_TRACE(name);
        fw::RecordingGraphics g = Recorder();
        // The result must be true even though nothing is recorded: the name is known to the
        // dispatcher and counts as handled.
        EXPECT_TRUE(DiagramDispatch::Dispatch(g, name, 1, "<XPos>10</XPos>", 1, 0, 0));
        EXPECT_TRUE(g.calls().isEmpty());
        fw::RecordingGraphics both = Recorder();
        // The @ separates two objects in one graphics string. The five rectangles of the square,
        // an outline and four boxes, show that the object after the empty one is still reached.
        renderer->DrawGraphObj1(both, QString("<o>%1</o><XPos>1</XPos>@").arg(name) +
                                          ObjectsModule::ParamSquare(100, 50, 66, "4", ""), 1, 1, 0, 0);
        EXPECT_EQ(Shapes(both, fw::Object2D::Kind::Rect).size(), 5);
    }
}

TEST_F(Figures, PaintersCalledDirectlyLeaveTheSurfaceAsTheyFoundIt) {
    auto& K = AlgebraCompKestal::P();
    K.bWsh = true; // the worksheet shift sets bold text of size 15
    K.QuesAry(1, 6) = "2";
    using Draw = void (*)(fw::Graphics&, int, const QString&, int, int, int);
    const struct {
        const char* name;
        Draw draw;
        QString object;
    } cases[] = {
        {"quadrilateral", &ObjectsModule::DrawQuadrilateral2,
         ObjectsModule::ParamQuadrilateral2(150, 250, 125, 62, 37, 70, 110, 22, -36, "a", "b", "c", "d")},
        {"trapezium", &ObjectsModule::DrawTrapezium, ObjectsModule::ParamTrapezium(120, 220, 180, 66, 60, 60, "")},
        {"rectangle", &ObjectsModule::DrawRectangle,
         ObjectsModule::ParamRectangle(100, 50, 63, 90, "3", "5", "<DrawDiagonal>True</DrawDiagonal>")},
        {"square", &ObjectsModule::DrawSquare, ObjectsModule::ParamSquare(100, 50, 66, "4", "")},
        {"kite", &ObjectsModule::DrawKite, ObjectsModule::ParamKite(100, 150, 75, 40, 60, "<LabelLeftAngle>x</LabelLeftAngle>")},
        {"rhombus", &ObjectsModule::DrawRhombus, ObjectsModule::ParamRhombus(100, 150, 75, 40, "<LabelAngleA>x</LabelAngleA>")},
        {"triangle", &ObjectsModule::DrawAreaTriangle, ObjectsModule::ParamAreaTriangle(400, 200, 120, 25, 80, "1", "2", "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        // The starting values are unusual on purpose. A painter that ended by setting ordinary
        // values, instead of the ones it found, would fail here.
        g.TextSize = 33;
        g.Bold = true;
        g.Italic = true;
        g.ForeColor = QColor(10, 20, 30);
        g.PenWidth = 7;
        c.draw(g, 1, c.object, 2, 0, 0);
        // A painter that returned early would leave the surface untouched and pass the checks
        // below without having been tested.
        EXPECT_FALSE(g.calls().isEmpty());
        EXPECT_EQ(g.TextSize, 33);
        EXPECT_TRUE(g.Bold);
        EXPECT_TRUE(g.Italic);
        EXPECT_EQ(g.ForeColor, QColor(10, 20, 30));
        EXPECT_EQ(g.PenWidth, 7);
    }
    K.bWsh = false;
}

// --- Damaged objects ---

TEST_F(Figures, DamagedFiguresDrawNothingOrOnlyTheirUsableParts) {
    const struct {
        const char* name;
        QString object, params;
        // False means the object as a whole is rejected and no call may be recorded; true means
        // that at least some part of it must still appear.
        bool drawsSomething;
    } cases[] = {
        {"trapezium with a flat side angle", "Trapezium", ObjectsModule::ParamTrapezium(120, 220, 180, 66, 0, 60, ""), false},
        {"trapezium with a side angle of 180", "Trapezium", ObjectsModule::ParamTrapezium(120, 220, 180, 66, 60, 180, ""), false},
        {"kite with a right angle at a vertex", "Kite", ObjectsModule::ParamKite(100, 150, 75, 90, 60, ""), false},
        {"kite with angles adding to nothing", "Kite", ObjectsModule::ParamKite(100, 150, 75, 0, 0, ""), false},
        {"kite of no size", "Kite", ObjectsModule::ParamKite(100, 150, 0, 40, 60, ""), false},
        {"rhombus with a flat angle", "Rhombus", ObjectsModule::ParamRhombus(100, 150, 75, 180, ""), false},
        {"rhombus of negative size", "Rhombus", ObjectsModule::ParamRhombus(100, 150, -75, 40, ""), false},
        {"rectangle beyond any surface", "Rectangle", ObjectsModule::ParamRectangle(900000, 50, 63, 90, "", "", ""), false},
        {"quadrilateral with flat angles keeps its sides", "Quadrilateral2",
         ObjectsModule::ParamQuadrilateral2(150, 250, 125, 62, 37, 0, 180, 0, 0, "a", "b", "c", "d"), true},
        {"square with a huge box", "Square", ObjectsModule::ParamSquare(100, 50, 66, "", "<RAngL>-9</RAngL>"), true},
        {"triangle with an unreadable height", "AreaTriangle", "<XPos>100</XPos><YPos>200</YPos><SideA>120</SideA><SideC>nan</SideC>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        // Scale 3 and an origin of (10, 10) bring the multiplication and the shift into play, so a
        // value that only goes wrong after scaling is seen as well.
        ASSERT_NO_THROW(Paint(g, c.object, c.params, 3, 10, 10));
        EXPECT_EQ(!g.calls().isEmpty(), c.drawsSomething);
        for (const fw::DrawCall& call : g.calls())
            for (double a : call.args)
                EXPECT_TRUE(std::isfinite(a));
    }
    // The quadrilateral with flat angles has no tangent for its labels: sides only.
    fw::RecordingGraphics q = Recorder();
    // The sides need no tangent because the object carries its offsets, here 0 and 0. The labels
    // are placed from the angles and have to go.
    Paint(q, "Quadrilateral2", ObjectsModule::ParamQuadrilateral2(150, 250, 125, 62, 37, 0, 180, 0, 0, "a", "b", "c", "d"));
    EXPECT_EQ(Segments(q).size(), 4);
    EXPECT_TRUE(LabelBoxes(q).isEmpty());
}

} // namespace

namespace {

using namespace DiagramTest;

class FigureDamage : public PainterFixture {};

// Every cut of every plane-figure fixture, and its values swapped for the angles and
// indexes that break naive arithmetic: nothing throws, every coordinate is finite and
// every element lands on the surface.
TEST_F(FigureDamage, CutsAndAwkwardValuesStayOnTheSurface) {
    const QStringList figures = {"Quadrilateral2", "Trapezium", "Rectangle", "Square", "Kite", "Rhombus",
                                 "AreaTriangle"};
    // The tangent is zero at 0, 180 and 360 and has no value at 90, 270 and -90; 89.99999 makes it
    // huge but finite. 27 is one past the last letter, 2147483647 is the largest int, and "nan"
    // parses as a number that fails every comparison.
    const QStringList awkward = {"0", "90", "180", "270", "-90", "360", "89.99999", "1e6", "-1e6",
                                 "27", "30", "-1", "2147483647", "nan", ""};
    const QRectF surface(0, 0, 640, 400);
    int drawn = 0, runs = 0;
    // An ASSERT inside this lambda leaves the lambda only, so one bad object is reported and the
    // loops go on. It works because the lambda returns nothing. A run that throws is counted
    // neither in runs nor in drawn.
    auto check = [&](const Fixture& f, const QString& params, int scale) {
        fw::RecordingGraphics g(surface.width(), surface.height(), fw::FixedMetrics{0.5, 0.0, 0.8, 1.0});
        ASSERT_NO_THROW(DiagramDispatch::Dispatch(g, f.object, 1, params, scale, 0, 0)) << params.toStdString();
        ++runs;
        drawn += g.calls().isEmpty() ? 0 : 1;
        for (const fw::DrawCall& c : g.calls())
            for (double a : c.args)
                ASSERT_TRUE(std::isfinite(a)) << params.toStdString();
        // A horizontal or vertical segment makes a rectangle of zero height or width, and QRectF
        // never reports an empty rectangle as intersecting. Widening it by the pen width plus 1
        // gives it an area, and normalized() deals with segments drawn right to left or upwards.
        for (const Seg& seg : Segments(g))
            ASSERT_TRUE(QRectF(seg.line.p1(), seg.line.p2())
                            .normalized()
                            .adjusted(-seg.width - 1, -seg.width - 1, seg.width + 1, seg.width + 1)
                            .intersects(surface))
                << params.toStdString();
        // Boxes are checked by their centre, which may lie outside the surface while part of the
        // box is still visible; hence the margin of 200.
        for (const Placed& p : Shapes(g, fw::Object2D::Kind::Rect))
            ASSERT_TRUE(surface.adjusted(-200, -200, 200, 200).contains(p.at)) << params.toStdString();
    };
    // The back-reference \1 makes the closing tag match the opening one. Group 2 is the value
    // alone, so a swap leaves the tags intact.
    static const QRegularExpression pair("<([A-Za-z0-9]+)>([^<]*)</\\1>");
    for (const Fixture& f : Fixtures()) {
        if (!figures.contains(f.object)) continue;
        SCOPED_TRACE(f.file.toStdString());
        // The string is cut after every third character, from nothing at all onwards, so cuts fall
        // inside tags as well as values. The lengths alternate between even and odd, which makes
        // the scales alternate between 3 and 1.
        for (int cut = 0; cut <= f.params.size(); cut += 3)
            check(f, f.params.left(cut), cut % 2 ? 1 : 3);
        for (auto m = pair.globalMatch(f.params); m.hasNext();) {
            const auto hit = m.next();
            for (const QString& v : awkward) {
                QString params = f.params;
                // The swap is made in a fresh copy each time. The positions in the match refer to
                // the original f.params and would be wrong after an earlier value of a different
                // length.
                params.replace(hit.capturedStart(2), hit.capturedLength(2), v);
                check(f, params, 2);
            }
        }
    }
    // This keeps the test from being met by painters that reject every damaged object. Both
    // counters run over all fixtures, so a single figure that mostly draws nothing does not fail
    // it.
    EXPECT_GT(drawn, runs / 2); // most damaged figures still draw something
}

} // namespace
