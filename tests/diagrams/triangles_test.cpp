// The two triangle painters: the worked examples of the triangle from three sides and
// of the triangle from a base and two angles, with its ticks, labels, arcs and letters.
#include "DiagramParams.h"
#include "DiagramTestSupport.h"
#include "Triangles.h"

#include <cmath>

namespace {

using namespace DiagramTest;
using DiagramDispatch::TagReader;

// The drawn sides are the 3-4-5 triangle times 22 (66, 88, 110), while the SideLength tags carry
// the label texts 5, 4 and 3. The angle at the first vertex therefore has cosine 3/5, and the
// tests below derive their numbers from that.
const QString k345 = "<XPos>267</XPos><YPos>154</YPos><SideA>110</SideA><SideB>88</SideB><SideC>66</SideC>"
                     "<SideALength>5</SideALength><SideBLength>4</SideBLength><SideCLength>3</SideCLength>";

class ThreeSides : public PainterFixture {};

// At scale 1 the apex lies 66 × 0.6 = 39.6 right of the first vertex and 66 × 0.8 = 52.8 above it,
// so (267, 154) leads to (306.6, 101.2), which is drawn at (307, 101). Mirroring in place starts
// from the right end, 377 − 39.6 = 337.4, drawn at 337. Turning it upside down in place puts the
// base at y 101 and the apex at 154.
TEST_F(ThreeSides, WorkedExamplesOfSidesAndLabels) {
    const struct {
        const char* name;
        QString extra;
        int scale;
        QVector<QLineF> sides; // C, B, A in drawing order
        QVector<LabelAt> labels;
    } cases[] = {
        {"3-4-5 triangle",
         "",
         1,
         {{267, 154, 307, 101}, {307, 101, 377, 154}, {267, 154, 377, 154}},
         {{Align::Centre, 322, 149}, {Align::End, 279, 105}, {Align::Start, 352, 105}}},
        {"mirrored, kept in place",
         "<HFlipHdl>-1</HFlipHdl><bAdjPosForFlip>True</bAdjPosForFlip>",
         1,
         {{377, 154, 337, 101}, {337, 101, 267, 154}, {377, 154, 267, 154}},
         {{Align::Centre, 322, 149}, {Align::Start, 371, 111}, {Align::End, 295, 105}}},
        {"upside down, kept in place",
         "<VFlipHdl>-1</VFlipHdl><bAdjPosForFlip>True</bAdjPosForFlip>",
         1,
         {{267, 101, 307, 154}, {307, 154, 377, 101}, {267, 101, 377, 101}},
         {{Align::Centre, 322, 74}, {Align::End, 279, 117}, {Align::Start, 352, 117}}},
        {"scale 2", "", 2, {{534, 308, 613, 202}, {613, 202, 754, 308}, {534, 308, 754, 308}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        // The flag is shared by the whole program, so it is turned on for this one call and off
        // again before the first ASSERT, which could leave the test early and let the setting leak
        // into later tests.
        QuestionsRenderer::DebugOutline = true;
        const auto r = ObjectsModule::DrawTriangle(g, 1, TagReader(k345 + c.extra), c.scale, 0, 1, 0);
        QuestionsRenderer::DebugOutline = false;
        ASSERT_TRUE(r.has_value());
        // The angle is acos(0.6) = 0.9273 radians at either scale, whereas adj is a length and
        // grows with the scale: 39.6, then 79.2. It is compared unrounded, unlike the end points
        // of the strokes.
        EXPECT_NEAR(r->vertexB, 0.9273, 1e-4);
        EXPECT_NEAR(r->adj, 39.6 * c.scale, 1e-9);
        // Exactly three strokes means that each side is one solid line. The ASSERT also guards the
        // indexing in the loop below.
        const auto segs = Segments(g);
        ASSERT_EQ(segs.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(segs[i].line, c.sides[i]) << "side " << i;
            EXPECT_EQ(segs[i].width, c.scale);
        }
        // The scale 2 row lists no labels, so the loop passes over it and only its sides and
        // stroke widths are compared.
        const auto boxes = LabelBoxes(g);
        for (const LabelAt& l : c.labels)
            EXPECT_TRUE(HasLabel(boxes, l)) << l.x << "," << l.top;
    }
}

// Side A faces the first vertex drawn in the opposite corner, the apex, so the square for angle A
// belongs there. The second half checks how a dashed side is broken into strokes.
TEST_F(ThreeSides, RightAngleSquareAtTheApexAndDashes) {
    fw::RecordingGraphics g = Recorder();
    ObjectsModule::DrawTriangle(g, 1, TagReader(k345 + "<ShowRightAngleA>True</ShowRightAngleA>"), 1, 0, 1,
                                0);
    const auto squares = Shapes(g, fw::Object2D::Kind::Figure);
    ASSERT_EQ(squares.size(), 1);
    const QPainterPath p = squares[0].shape->OutlinePath();
    QVector<QPointF> corners;
    for (int i = 0; i < 4; ++i)
        corners << QPointF(p.elementAt(i));
    // The corners fit a square of side 12 built from the rounded apex (307, 101). Along side C it
    // reaches 307 − 7.2 = 299.8 and 101 + 9.6 = 110.6, hence (300, 111); along side B it reaches
    // (316.6, 108.2), hence (317, 108). Starting from the unrounded 306.6 would give 299 for the
    // first x, so the order of rounding matters here.
    EXPECT_EQ(corners, (QVector<QPointF>{{300, 111}, {309, 118}, {317, 108}, {307, 101}}));
    EXPECT_EQ(squares[0].shape->FillColor, QColor(255, 255, 255));

    fw::RecordingGraphics d = Recorder();
    ObjectsModule::DrawTriangle(d, 1, TagReader(k345 + "<DashedSideA>True</DashedSideA>"), 2, 0, 1, 0);
    const auto segs = Segments(d);
    // Sides C and B are still one stroke each and take indexes 0 and 1, so the dashes of side A
    // begin at index 2. At least four strokes are needed before index 3 can be read.
    ASSERT_GT(segs.size(), 3);
    EXPECT_EQ(segs[2].line, QLineF(534, 308, 544, 308)); // dashes 10 and gaps 6 at scale 2
    // The second dash starts one gap after the end of the first: 544 + 6 = 550.
    EXPECT_EQ(segs[3].line.x1(), 550);
}

// Three spellings of one triangle must give the same sides. In the second, the leading object name
// and the unknown tag are ignored, and the repeated XPos of 1 loses to the earlier 267, so the
// first value of a tag wins. The third goes through the writer, which ties its tag names to those
// the painter reads.
TEST_F(ThreeSides, TagsReadAsTheWriterAndReaderAgree) {
    fw::RecordingGraphics a = Recorder(), b = Recorder(), c = Recorder();
    ObjectsModule::DrawTriangle(a, 1, TagReader(k345), 1, 0, 1, 0);
    ObjectsModule::DrawTriangle(
        b, 1, TagReader("<o>DrawTriangle</o>" + k345 + "<XPos>1</XPos><Junk>2</Junk>"), 1, 0, 1, 0);
    ObjectsModule::DrawTriangle(
        c, 1, TagReader(ObjectsModule::ParamDrawTriangle(267, 154, 110, 88, 66, "5", "4", "3", "")), 1, 0, 1,
        0);
    EXPECT_EQ(Segments(a).size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Segments(a)[i].line, Segments(b)[i].line);
        EXPECT_EQ(Segments(a)[i].line, Segments(c)[i].line);
    }
}

// With sides 100, 150 and 80 the cosine at the first vertex is (6400 + 10000 − 22500) / 16000 =
// −0.38, so adj is about −30.5 and the apex falls near x 169.5.
TEST_F(ThreeSides, ObtuseVertexAndSidesThatMakeNoTriangle) {
    fw::RecordingGraphics g = Recorder();
    const auto r = ObjectsModule::DrawTriangle(
        g, 1,
        TagReader("<XPos>200</XPos><YPos>200</YPos><SideA>100</SideA><SideB>150</SideB><SideC>80</SideC>"), 1,
        0, 1, 0);
    ASSERT_TRUE(r.has_value());
    EXPECT_LT(r->adj, 0);
    EXPECT_LT(Segments(g)[0].line.x2(), 200); // the apex lies left of the first vertex
    // The rows are sides that cannot meet (1 + 1 < 10), no sides at all, a negative side, and
    // values that are not finite numbers. For each the painter must return no result and record no
    // call, so a refused figure leaves nothing half drawn.
    for (const QString bad :
         {"<SideA>1</SideA><SideB>1</SideB><SideC>10</SideC>", "", "<SideA>-5</SideA><SideC>3</SideC>",
          "<SideA>10</SideA><SideB>nan</SideB><SideC>inf</SideC>"}) {
        SCOPED_TRACE(bad.toStdString());
        fw::RecordingGraphics none;
        EXPECT_FALSE(ObjectsModule::DrawTriangle(none, 1, TagReader(bad), 1, 0, 1, 0).has_value());
        EXPECT_TRUE(none.calls().isEmpty());
    }
}

// --- Base and two angles ---

class BaseAndAngles : public PainterFixture {
  protected:
    // Every figure made here has B at (200, 300) and a base of 100, so C is at (300, 300) unless a
    // flip moves it. The angles are passed in the order B, C, A, and the extra tags go to the
    // writer as they are.
    QString Object(double b, double c, double a, const QString& extra = {}) {
        return ObjectsModule::ParamCongruentDegreeTriangle(200, 300, 100, b, c, a, extra);
    }
    // Strokes other than the three sides (the tick marks), with their lengths.
    static QVector<double> TickLengths(const fw::RecordingGraphics& g) {
        QVector<double> out;
        const auto segs = Segments(g);
        // The sides are recorded first, so the marks start at index 3. This holds only while each
        // side is a single stroke. Rounding the length removes the fraction that a slanting mark
        // gets from its end points.
        for (int i = 3; i < segs.size(); ++i)
            out << std::round(segs[i].line.length());
        return out;
    }
};

TEST_F(BaseAndAngles, WriterGivesItsPairsInOrder) {
    // The writer takes LocalQues from this shared field and not from an argument, so it has to be
    // set before the call.
    AlgebraCompKestal::P().SetQuestion = "QGEO5";
    EXPECT_EQ(
        ObjectsModule::ParamCongruentDegreeTriangle(450, 300, 100, 60, 60, 60, ""),
        "<o>CongruentDegreeTriangle</o><XPos>450</XPos><YPos>300</YPos><SideA>100</SideA><AngleB>60</AngleB>"
        "<AngleC>60</AngleC><AngleA>60</AngleA><LocalQues>QGEO5</LocalQues>");
}

// The number of strokes per side tells which sides count as equal. For angles 50, 50, 80 the list
// {6, 8, 8, 8} reads as one short tick on c, one on b and two on the base; HideOneTick removes the
// second entry. For 61, 60, 59 the six strokes are three on c, one on b and two on the base.
TEST_F(BaseAndAngles, TickMarksShowWhichSidesAreEqual) {
    const struct {
        const char* name;
        double b, c, a;
        QString extra;
        QVector<double> ticks; // in drawing order: side c, side b, base
    } cases[] = {
        {"equilateral: one tick a side", 60, 60, 60, "", {8, 8, 8}},
        {"isosceles: short tick on c, double on the base", 50, 50, 80, "", {6, 8, 8, 8}},
        {"isosceles without the tick on b", 50, 50, 80, "<HideOneTick>True</HideOneTick>", {6, 8, 8}},
        {"three different sides: triple, single, double", 61, 60, 59, "", {8, 8, 8, 8, 8, 8}},
        {"ticks off unless the text is True", 61, 60, 59, "<ShowTicks>yes</ShowTicks>", {}},
        {"kite piece below the base: double tick on c only",
         61,
         60,
         59,
         "<ShowTicks>False</ShowTicks><KiteTicks>True</KiteTicks><VFlipHdl>-1</VFlipHdl>",
         {8, 8}},
    };
    // Without a ShowTicks tag the ticks are drawn, as the first rows show; once the tag is there,
    // any text tried here other than True turns them off. KiteTicks still draws its pair on c
    // while ShowTicks is False.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        ObjectsModule::DrawCongruentDegreeTriangle(
            g, 1, Object(c.b, c.c, c.a, "<ShowVertLabels>False</ShowVertLabels>" + c.extra), 1, 0, 0);
        EXPECT_EQ(TickLengths(g), c.ticks);
    }
}

// Three placements are checked: a figure moved down because it has an IntLabelAngleC, the same
// figure left where it is when its apex points down, and a mirrored one kept in its place at scale
// 2.
TEST_F(BaseAndAngles, PositionShiftsAndFlips) {
    fw::RecordingGraphics g = Recorder();
    auto f = ObjectsModule::DrawCongruentDegreeTriangle(
        g, 1,
        ObjectsModule::ParamCongruentDegreeTriangle(0, 100, 100, 60, 60, 60,
                                                    "<IntLabelAngleC>x</IntLabelAngleC>"),
        1, 0, 0);
    ASSERT_TRUE(f.has_value());
    // The height is 86.6 and is cut to 86, not rounded to 87, so y0 becomes 186.
    EXPECT_EQ(f->y0, 100 + int(100 * std::sin(M_PI / 3))); // moved down by its own height
    f = ObjectsModule::DrawCongruentDegreeTriangle(
        g, 1,
        ObjectsModule::ParamCongruentDegreeTriangle(
            0, 100, 100, 60, 60, 60, "<IntLabelAngleC>x</IntLabelAngleC><VFlipHdl>-1</VFlipHdl>"),
        1, 0, 0);
    EXPECT_EQ(f->y0, 100);
    fw::RecordingGraphics m = Recorder();
    f = ObjectsModule::DrawCongruentDegreeTriangle(
        m, 1,
        ObjectsModule::ParamCongruentDegreeTriangle(
            10, 100, 100, 50, 60, 70, "<HFlipHdl>-1</HFlipHdl><bAdjPosForFlip>True</bAdjPosForFlip>"),
        2, 0, 5);
    // In numbers 5 + 2 × 10 + 2 × 100 = 225. The last argument, 5, enters x only: the base stays
    // at y 2 × 100 = 200.
    EXPECT_EQ(f->x0, 5 + 20 + 200);                            // vertex B at x origin + s × XPos + a
    EXPECT_EQ(Segments(m)[2].line, QLineF(225, 200, 25, 200)); // the base ends at x origin + s × XPos
}

TEST_F(BaseAndAngles, LettersLabelsAndMarks) {
    // Default tags: letters A, B, C at B, C and the apex; nothing else besides sides.
    fw::RecordingGraphics g = Recorder();
    Paint(g, "CongruentDegreeTriangle", Object(60, 60, 60, "<ShowTicks>False</ShowTicks>"));
    QStringList letters;
    for (const auto& s : Strings(g))
        letters << s.text;
    // The list is compared whole, so it also fixes the order in which the letters are drawn and
    // shows that no other text appears.
    EXPECT_EQ(letters, (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(Shapes(g, fw::Object2D::Kind::Arc).isEmpty());
    auto boxes = LabelBoxes(g);
    EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 200, 291}));
    EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 300, 291}));

    // GetIndex 13 starts the letters at M, the thirteenth of the alphabet, and the override puts Q
    // at the apex in place of the letter that would follow. HFlipHdl comes without bAdjPosForFlip
    // here, so B stays at x 200 and the figure extends left to 100, unlike the mirrored figure in
    // the placement test.
    fw::RecordingGraphics m = Recorder();
    Paint(m, "CongruentDegreeTriangle",
          Object(60, 60, 60,
                 "<ShowTicks>False</ShowTicks><GetIndex>13</GetIndex><OverRideVertexA>Q</OverRideVertexA>"
                 "<HFlipHdl>-1</HFlipHdl><LabelAngleB>b</LabelAngleB><LabelAngleC>c</LabelAngleC>"));
    letters.clear();
    for (const auto& s : Strings(m))
        letters << s.text;
    EXPECT_TRUE(letters.contains("M") && letters.contains("N") && letters.contains("Q"));
    EXPECT_FALSE(letters.contains("P"));
    boxes = LabelBoxes(m);
    EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 100, 291}));                        // C at x0 − a
    // The angle labels meet the slanting sides 17 above the base: 17 / tan 60° = 9.8, so b ends at
    // x 190.2 and c starts at 109.8, both inside the triangle.
    EXPECT_TRUE(HasLabel(boxes, {Align::End, 200 - 17 / std::tan(M_PI / 3), 274})); // b left of B
    EXPECT_TRUE(HasLabel(boxes, {Align::Start, 100 + 17 / std::tan(M_PI / 3), 274}));
}

// ShowAngleMarker takes effect only with equal base angles, while the other flags draw their arcs
// on a triangle with three different angles.
TEST_F(BaseAndAngles, AngleArcsByVertex) {
    const struct {
        const char* name;
        double b, c, a;
        QString flags;
        int atB, atC, atApex;
    } cases[] = {
        {"markers need equal base angles", 50, 60, 70, "<ShowAngleMarker>True</ShowAngleMarker>", 0, 0, 0},
        {"markers at both base vertices", 50, 50, 80, "<ShowAngleMarker>True</ShowAngleMarker>", 1, 1, 0},
        {"one, two and three arcs", 50, 60, 70,
         "<ShowTwoAngleMarkers>True</ShowTwoAngleMarkers><ShowThreeAngles>True</ShowThreeAngles>", 3, 2, 1},
        {"similar-triangle pair", 50, 60, 70,
         "<ShowOneAngleMarker>True</ShowOneAngleMarker><ShowRHTTwoAngles>True</"
         "ShowRHTTwoAngles><SimTri4>True</SimTri4>",
         1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        const auto f =
            ObjectsModule::DrawCongruentDegreeTriangle(g, 1, Object(c.b, c.c, c.a, c.flags), 1, 0, 0);
        ASSERT_TRUE(f.has_value());
        int atB = 0, atC = 0, atApex = 0;
        QVector<double> sizesAtB;
        for (const Placed& p : Shapes(g, fw::Object2D::Kind::Arc)) {
            // An arc is placed at the vertex it marks, so its position tells the vertex; whatever
            // is at neither base vertex counts for the apex. The comma keeps the count and the
            // width under one condition, and the cast relies on Shapes having kept arcs only.
            if (p.at == QPointF(200, 300))
                ++atB, sizesAtB << static_cast<const fw::ArcShape&>(*p.shape).Width;
            else if (p.at == QPointF(300, 300))
                ++atC;
            else
                ++atApex;
        }
        EXPECT_EQ(atB, c.atB);
        EXPECT_EQ(atC, c.atC);
        EXPECT_EQ(atApex, c.atApex);
        if (c.atB == 3) {
            // The widths are in drawing order: the middle arc of 20 first, then the ones 6 wider
            // and 6 narrower.
            EXPECT_EQ(sizesAtB, (QVector<double>{20, 26, 14}));
        }
    }
}

TEST_F(BaseAndAngles, AngleSumExtendsTheBaseAndApexLabelSizes) {
    fw::RecordingGraphics g = Recorder();
    ObjectsModule::DrawCongruentDegreeTriangle(
        g, 1, Object(50, 60, 70, "<ShowTicks>False</ShowTicks><ShowAngleSum>True</ShowAngleSum>"), 1, 0, 0);
    bool extension = false;
    // The base is carried on past C by half its length, from 300 to 350. The stroke is searched
    // for by its end points, so its place in the drawing order does not matter.
    for (const Seg& s : Segments(g))
        extension |= s.line == QLineF(300, 300, 350, 300);
    EXPECT_TRUE(extension);

    const struct {
        QString label;
        double size;
    } cases[] = {{"#vx", 13}, {"y#v", 15}};
    // The text size depends on where #v stands in the label: 13 with it in front, 15 with it
    // behind. The strings are filtered by x and y because the vertex letters are recorded too, and
    // the comparison expects exactly one match.
    for (const auto& c : cases) {
        fw::RecordingGraphics a = Recorder();
        ObjectsModule::DrawCongruentDegreeTriangle(
            a, 1, Object(50, 60, 70, "<LabelAngleA>" + c.label + "</LabelAngleA>"), 1, 0, 0);
        QVector<double> sizes;
        for (const auto& s : Strings(a))
            if (s.text == "x" || s.text == "y") sizes << s.state.TextSize;
        EXPECT_EQ(sizes, QVector<double>{c.size});
    }
}

TEST_F(BaseAndAngles, FiguresWithNoUsableGeometryDrawNothing) {
    // The other two sides follow from the base by the sine rule, which divides by the sine of the
    // apex angle. At 0 that sine is 0, but at 180 floating point gives about 1.2e-16, so the two
    // ends of the range need a row each.
    for (const QString& params :
         {QString(""), QString("<SideA>100</SideA><AngleA>0</AngleA>"),
          QString("<SideA>0</SideA><AngleA>60</AngleA>"),
          QString("<SideA>100</SideA><AngleB>60</AngleB><AngleC>60</AngleC><AngleA>180</AngleA>")}) {
        SCOPED_TRACE(params.toStdString());
        fw::RecordingGraphics g = Recorder();
        EXPECT_FALSE(ObjectsModule::DrawCongruentDegreeTriangle(g, 1, params, 1, 0, 0).has_value());
        EXPECT_TRUE(g.calls().isEmpty());
    }
}

TEST_F(BaseAndAngles, ApexLabelLayouts) {
    const double h = std::tan(M_PI / 3) / 2; // the apex-label slope of an equilateral figure
    // The apex of this figure is at (250, 213.4), or at y 386.6 when flipped, where the slope
    // changes sign. The rhombus flag lowers the flipped label by 7. In the composite row x is 200
    // + 50 × 6/7 = 242.86, cut to 242, and no slope is given.
    const struct {
        const char* name;
        QString extra;
        LabelAt at;
    } cases[] = {
        {"usual, inside the apex", "", {Align::Start, 248.5, 207, h}},
        {"usual, apex below the base", "<VFlipHdl>-1</VFlipHdl>", {Align::Start, 248.5, 359, -h}},
        {"rhombus, apex below the base",
         "<VFlipHdl>-1</VFlipHdl><AdjForRhomRgtAng>True</AdjForRhomRgtAng>",
         {Align::Start, 248.5, 366, -h}},
        {"composite figure, six sevenths up side c",
         "<AdjForCompTri>True</AdjForCompTri>",
         {Align::Start, 242, 233}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "CongruentDegreeTriangle",
              Object(60, 60, 60,
                     "<ShowTicks>False</ShowTicks><ShowVertLabels>False</ShowVertLabels>"
                     "<LabelAngleA>x</LabelAngleA>" +
                         c.extra));
        const auto boxes = LabelBoxes(g);
        // With ticks and vertex letters off, the apex label is the only box left. The ASSERT has
        // to come first because the failure message below reads boxes[0].
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(HasLabel(boxes, c.at)) << boxes[0].left() << "," << boxes[0].top();
    }
}

} // namespace
