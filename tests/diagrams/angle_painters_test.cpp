// The angle diagrams, drawn through the installed painter table: their worked examples
// of lines and label anchors (label boxes come from the renderer's debug outline).
#include "DiagramFixtures.h"
#include "DiagramParams.h"
#include "DiagramTestSupport.h"
#include "FigureFrame.h"

#include <cmath>

namespace {

using namespace DiagramTest;

// Each test paints through the dispatch table that PainterFixture installs and then reads the
// recording back: lines as Segments, label positions as the boxes of the debug outline, label
// texts as string calls. Positions and texts are separate evidence, since HasLabel compares a
// box's anchor and says nothing about which text stands there. That is why the tables of anchors
// are followed by tests that join the drawn strings.
class AnglePainters : public PainterFixture {};

TEST_F(AnglePainters, ComplementaryAngles) {
    const QString base = "<XPos>500</XPos><YPos>200</YPos><SideA>100</SideA>";
    // Lines and anchors are in device units, after scaling. Check looks for what a row lists and
    // ignores anything else drawn, so a row may leave out lines or labels. A negative slope raises
    // the box as it gets wider: at 35 degrees a label 20 wide is expected at trunc(174 - 20 ×
    // 0.700) = 159. At scale 2 the base label's top is 174 × 2 - 2 = 346, while the sloped one
    // starts from the plain 348.
    const Expect cases[] = {
        {"left corner",
         "CompAngles",
         base + "<AngleB>35</AngleB><LabelAngleB>x!d</LabelAngleB><LblAngleHor>True</LblAngleHor>",
         1,
         {{500, 200, 600, 200}, {500, 200, 500, 100}},
         {{Align::Start, 524, 174}, {Align::Start, 504, 174, -std::tan(35 * M_PI / 180)}}},
        {"right corner",
         "CompAngles",
         base + "<AngleC>35</AngleC><LabelAngleC>x!d</LabelAngleC>",
         1,
         {{500, 200, 600, 200}, {600, 200, 600, 100}},
         {{Align::End, 575, 174}, {Align::End, 599, 174, -std::tan(35 * M_PI / 180)}}},
        {"scale 2 raises the base label one unit",
         "CompAngles",
         base + "<AngleB>35</AngleB><LabelAngleB>x!d</LabelAngleB>",
         2,
         {{1000, 400, 1000, 200}},
         {{Align::Start, 1048, 346}, {Align::Start, 1008, 348, -std::tan(35 * M_PI / 180)}}},
    };
    for (const Expect& c : cases)
        Check(c);

    fw::RecordingGraphics g = Recorder();
    Paint(g, "CompAngles", base + "<AngleB>35</AngleB>");
    // The debug outlines that Paint turns on are recorded as "rect" calls, whereas Shapes reads
    // "object" calls, so label boxes do not add to this count of one.
    const auto squares = Shapes(g, fw::Object2D::Kind::Rect);
    ASSERT_EQ(squares.size(), 1);
    EXPECT_EQ(squares[0].at, QPointF(503, 196));
    EXPECT_EQ(static_cast<const fw::RectShape&>(*squares[0].shape).Width, 7);
    EXPECT_EQ(squares[0].shape->BorderWidth, 1);
    // Without clearing, index 0 below would still be the square from the scale 1 drawing.
    g.clear();
    Paint(g, "CompAngles", base + "<AngleB>35</AngleB>", 4);
    // The outline grows more slowly than the scale: 1 wide at scale 1 and 2 wide at scale 4.
    EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Rect)[0].shape->BorderWidth, 2);
}

TEST_F(AnglePainters, ComplementaryLabelsFollowTheFlag) {
    const QString base =
        "<XPos>500</XPos><YPos>200</YPos><SideA>100</SideA><AngleB>35</AngleB><LabelAngleB>x!d</LabelAngleB>";
    // Leaving the flag out is not the same as False. Without it the given size, 35, goes at the
    // base and the pronumeral above; with False the pronumeral goes at the base and the
    // complement, 90 - 35 = 55, above. The expected texts hold no degree mark, although the label
    // is passed as x!d.
    for (const auto& [flag, baseText, upperText] :
         {std::tuple{"", "35", "x"}, std::tuple{"<LblAngleHor>False</LblAngleHor>", "x", "55"}}) {
        SCOPED_TRACE(flag);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "CompAngles", base + flag);
        QString drawn;
        for (const auto& s : Strings(g))
            drawn += s.text;
        // The base label is drawn by the triangle first, the upper label after it.
        EXPECT_EQ(drawn, QString(baseText) + upperText);
    }
}

TEST_F(AnglePainters, SupplementaryAngles) {
    // With AngleB the vertex is XPos itself, 550, and the second arm runs back to 450. With AngleC
    // the vertex is the far end of the side, 450 + 100 = 550, and the arm runs on to 650. At scale
    // 2 both tops are 174 × 2 - 2 = 346.
    const Expect cases[] = {
        {"left corner",
         "SuppAngles",
         "<XPos>550</XPos><YPos>200</YPos><SideA>100</SideA><AngleB>50</AngleB><LabelAngleB>x!d</LabelAngleB>"
         "<LeftAngle>True</LeftAngle>",
         1,
         {{550, 200, 650, 200}, {550, 200, 450, 200}},
         {{Align::Start, 564, 174}, {Align::End, 550, 174}}},
        {"right corner, size on the left",
         "SuppAngles",
         "<XPos>450</XPos><YPos>200</YPos><SideA>100</SideA><AngleC>50</AngleC><LabelAngleC>x!d</"
         "LabelAngleC>",
         1,
         {{450, 200, 550, 200}, {550, 200, 650, 200}},
         {{Align::End, 535, 174}, {Align::Start, 552, 174}}},
        {"scale 2 lifts both labels one unit",
         "SuppAngles",
         "<XPos>550</XPos><YPos>200</YPos><SideA>100</SideA><AngleB>50</AngleB><LabelAngleB>x!d</"
         "LabelAngleB>",
         2,
         {{1100, 400, 900, 400}},
         {{Align::Start, 1128, 346}, {Align::End, 1100, 346}}},
    };
    for (const Expect& c : cases)
        Check(c);
    fw::RecordingGraphics g = Recorder();
    // The supplement is 180 - 50 = 130. Joining the strings in drawing order also pins which label
    // comes first.
    Paint(
        g, "SuppAngles",
        "<XPos>450</XPos><YPos>200</YPos><SideA>100</SideA><AngleC>50</AngleC><LabelAngleC>x!d</LabelAngleC>"
        "<LeftAngle>False</LeftAngle>");
    QString drawn;
    for (const auto& s : Strings(g))
        drawn += s.text;
    EXPECT_EQ(drawn, "x130"); // the pronumeral inside, the supplement outside
}

TEST_F(AnglePainters, AnglesAtAPoint) {
    // The vertex lies at 450 + 65 = 515. Dispatch takes the object name separately, so mid(17)
    // cuts the start off the built string: 17 is the length of "PointAngles" plus 6, and the same
    // sum gives 19 for VertOppAngles and 20 for GeometricLines. If the builders change what they
    // put in front, these counts must change too.
    const Expect cases[] = {
        {"three labels about the point",
         "PointAngles",
         ObjectsModule::ParamPointAngles(450, 100, 65, 40, 50, "a!d", "b!d", "c!d").mid(17),
         1,
         {{515, 100, 515, 154}},
         {{Align::End, 514, 92}, {Align::Start, 519, 92}}},
    };
    for (const Expect& c : cases)
        Check(c);
    fw::RecordingGraphics g = Recorder();
    // Empty second and third labels leave no box, so boxes[0] below is sure to be the first label.
    Paint(g, "PointAngles", ObjectsModule::ParamPointAngles(450, 100, 65, 40, 50, "a!d", "", "").mid(17));
    const auto boxes = LabelBoxes(g);
    // A box of width w fits between two arms rising at 40 and 50 degrees at a height of k × w
    // above their vertex. Here tan 40 × tan 50 is 1, so k is 1 / 2.031, about 0.492, and a box 10
    // wide would have its top at trunc(76 - 4.92) = 71.
    const double k = std::tan(40 * M_PI / 180) * std::tan(50 * M_PI / 180) /
                     (std::tan(40 * M_PI / 180) + std::tan(50 * M_PI / 180));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].top(), std::trunc(76 - k * boxes[0].width())); // raised by k × its width
    // The left arm is 65 long (AngleC 50 gives an even construction), rising to the left.
    bool leftArm = false;
    // The length test passes over the vertical line, which is 54 long, and the x test rules out an
    // arm running right from the vertex at 515.
    for (const Seg& s : Segments(g))
        leftArm |= std::abs(s.line.length() - 65) < 0.8 && std::min(s.line.x1(), s.line.x2()) < 515;
    EXPECT_TRUE(leftArm);
}

TEST_F(AnglePainters, VerticallyOppositeAngles) {
    // All four flags are on because a label without its flag is not drawn, as the last of the text
    // cases further down shows.
    const auto params = [](int theta) {
        return ObjectsModule::ParamVertOppAngles(500, 100, 200, 66, theta, theta,
                                                 "<ShowAngle1>True</ShowAngle1><ShowAngle2>True</ShowAngle2>"
                                                 "<ShowAngle3>True</ShowAngle3><ShowAngle4>True</ShowAngle4>")
            .mid(19);
    };
    // The slanted line crosses the middle of the horizontal one, at x = 600, and reaches 66 above
    // and below it. Its ends lie 66 / tan 60 = 38.1 to either side, so 561.9 and 638.1 are
    // expected as 561 and 638; at 30 degrees the run is 114.3, giving 485 and 714. A negative
    // angle swaps the ends.
    const Expect cases[] = {
        {"60 degrees",
         "VertOppAngles",
         params(60),
         1,
         {{500, 100, 700, 100}, {561, 166, 638, 34}},
         {{Align::Start, 610, 74}, {Align::End, 593, 94}, {Align::End, 604, 74}, {Align::Start, 600, 94}}},
        {"30 degrees",
         "VertOppAngles",
         params(30),
         1,
         {{485, 166, 714, 34}},
         {{Align::Start, 636, 74}, {Align::End, 567, 94}, {Align::End, 604, 74}, {Align::Start, 600, 94}}},
        {"rising to the left",
         "VertOppAngles",
         params(-60),
         1,
         {{638, 166, 561, 34}},
         {{Align::Start, 600, 74}, {Align::End, 600, 94}, {Align::End, 588, 74}, {Align::Start, 612, 94}}},
        {"scale 2",
         "VertOppAngles",
         params(60),
         2,
         {{1000, 200, 1400, 200}},
         {{Align::Start, 1221, 146},
          {Align::End, 1186, 186},
          {Align::End, 1208, 146},
          {Align::Start, 1200, 186}}},
    };
    for (const Expect& c : cases)
        Check(c);

    const struct {
        const char* name;
        QString extra;
        QString drawn;
    } texts[] = {
        {"values", "<ShowAngle1>True</ShowAngle1><ShowAngle3>True</ShowAngle3>", "60120"},
        {"a label keeps the degree suffix it is given",
         "<ShowAngle1>True</ShowAngle1><Label1>x</Label1><DegStr></DegStr>", "x"},
        {"a label without its flag draws nothing", "<Label2>y</Label2>", ""},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "VertOppAngles",
              ObjectsModule::ParamVertOppAngles(500, 100, 200, 66, 60, 60, t.extra).mid(19));
        QString drawn;
        for (const auto& s : Strings(g))
            drawn += s.text;
        EXPECT_EQ(drawn, t.drawn);
    }
}

TEST_F(AnglePainters, ParallelLinesAndTransversal) {
    QString all;
    // One flag for each of the four angles at both crossings; arg() fills in both places marked
    // %1, the opening and the closing tag.
    for (int n = 1; n <= 8; ++n)
        all += QString("<ShowAngle%1>True</ShowAngle%1>").arg(n);
    const auto params = [&](int theta) {
        return ObjectsModule::ParamGeometricLines(400, 100, 230, 66, theta, theta, all).mid(20);
    };
    // The transversal passes 44 beyond each parallel, from y = 166 + 44 = 210 up to 100 - 44 = 56.
    // The two leanings mirror each other about x = 515, the middle of the parallels: 446 pairs
    // with 584, and 534 with 495, to within a pixel of rounding.
    const Expect cases[] = {
        {"leaning right",
         "GeometricLines",
         params(60),
         1,
         {{400, 100, 630, 100}, {400, 166, 630, 166}, {446, 210, 534, 56}},
         {{Align::Start, 486, 138},
          {Align::End, 474, 138},
          {Align::End, 499, 96},
          {Align::Start, 511, 96},
          {Align::Start, 524, 74},
          {Align::End, 512, 74},
          {Align::End, 464, 162},
          {Align::Start, 473, 162}}},
        {"leaning left",
         "GeometricLines",
         params(-60),
         1,
         {{584, 210, 495, 56}},
         {{Align::Start, 560, 138},
          {Align::End, 548, 138},
          {Align::End, 523, 96},
          {Align::Start, 535, 96},
          {Align::Start, 522, 74},
          {Align::End, 510, 74},
          {Align::End, 561, 162},
          {Align::Start, 570, 162}}},
    };
    for (const Expect& c : cases)
        Check(c);
    // A shallow transversal is shifted so that its upper end meets the lines' far end.
    for (const auto& [theta, upperX] : {std::pair{30, 630.0}, std::pair{-30, 400.0}}) {
        SCOPED_TRACE(theta);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "GeometricLines", params(theta));
        QVector<double> upperEnds;
        // This relies on the transversal being drawn from its lower end to its upper end. Unlike
        // HasLine, it does not accept the reverse direction, so swapping the painter's end points
        // would leave the list empty.
        for (const Seg& s : Segments(g))
            if (s.line.y2() == 56) upperEnds << s.line.x2();
        ASSERT_EQ(upperEnds.size(), 1);
        EXPECT_NEAR(upperEnds[0], upperX, 1);
    }
}

TEST_F(AnglePainters, CompassWorkedExamples) {
    // The axes cross at the compass centre, (526, 197) for NE and (586, 126) for SW, with arms 26
    // long on the sides facing away from the direction. An angle of 40 to north is 50 from the
    // horizontal, hence tan 50 in the sloped label. For SW, 35 from west gives the bearing 270 -
    // 35 = 235.
    const Expect cases[] = {
        {"north-east, angle to north",
         "Compass",
         "<XPos>500</XPos><YPos>100</YPos><Direction>NE</Direction><DiagLabel></DiagLabel><AngNearNS>40</"
         "AngNearNS>"
         "<BearAns>40</BearAns>",
         1,
         {{500, 197, 612, 197}, {526, 99, 526, 223}},
         {{Align::Start, 529, 171, -std::tan(50 * M_PI / 180)},
          {Align::Centre, 527, 72},
          {Align::Centre, 527, 217},
          {Align::Start, 616, 180},
          {Align::End, 497, 180}}},
        {"south-west, angle to west",
         "Compass",
         "<XPos>500</XPos><YPos>100</YPos><Direction>SW</Direction><DiagLabel></DiagLabel><AngNearWE>35</"
         "AngNearWE>"
         "<BearAns>235</BearAns>",
         1,
         {{612, 126, 500, 126}, {586, 100, 586, 194}},
         {{Align::Centre, 587, 72},
          {Align::Centre, 587, 188},
          {Align::Start, 616, 109},
          {Align::End, 497, 109}}},
    };
    for (const Expect& c : cases)
        Check(c);
    fw::RecordingGraphics g = Recorder();
    // No Direction is given here, and the centre expected is the same as in the NE example.
    Paint(g, "Compass",
          "<XPos>500</XPos><YPos>100</YPos><AngNearNS>40</AngNearNS><BearAns>40</BearAns><DiagLabel></"
          "DiagLabel>");
    const auto circles = Shapes(g, fw::Object2D::Kind::Oval);
    ASSERT_FALSE(circles.isEmpty());
    EXPECT_EQ(circles.last().at, QPointF(526, 197));
    EXPECT_TRUE(Shapes(g, fw::Object2D::Kind::Arc).isEmpty()); // no answer arc unless asked
    g.clear();
    Paint(g, "Compass",
          "<XPos>500</XPos><YPos>100</YPos><AngNearNS>40</AngNearNS><BearAns>40</BearAns><ShowAns>True</"
          "ShowAns>"
          "<BearLbl>145</BearLbl>");
    EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Arc).size(), 1);
    EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::Start, 535, 161})); // bearing over 90 written beside the arc
}

TEST_F(AnglePainters, CompassMarginMovesTheCentreInEveryQuadrant) {
    for (const QString dir : {"NE", "SE", "SW", "NW"}) {
        SCOPED_TRACE(dir.toStdString());
        const QString p =
            "<XPos>500</XPos><YPos>100</YPos><Direction>" + dir + "</Direction><AngNearNS>40</AngNearNS>";
        fw::RecordingGraphics a = Recorder(), b = Recorder();
        Paint(a, "Compass", p);
        Paint(b, "Compass", p + "<Bord>40</Bord>");
        const QPointF ca = Shapes(a, fw::Object2D::Kind::Oval).last().at;
        const QPointF cb = Shapes(b, fw::Object2D::Kind::Oval).last().at;
        // The shift is 40 - 26 = 14, where 26 is the short arm's length in the worked examples. It
        // goes right and down whichever way the compass points; it is not mirrored for the south
        // or west quadrants.
        EXPECT_EQ(cb - ca, QPointF(14, 14));
    }
}

} // namespace

namespace {

using namespace DiagramTest;

// SetUp runs before each test, resets the shared properties and sets bQues again, so the tests
// below can switch the output mode without restoring it.
class PainterManners : public PainterFixture {};

// Painters change font, size, bold and pen colour as they draw (the worksheet offset
// and the labels do); the surface gets back what it had.
TEST_F(PainterManners, TheSurfaceStateComesBackAfterEveryPainter) {
    auto& K = AlgebraCompKestal::P();
    K.bQues = false;
    K.bWsh = true;
    // The diagrams are given QuesNum 1, and the number printed for that row is the text in column
    // 6.
    K.QuesAry(1, 6) = "12";
    for (const auto& entry : Diagrams::PainterTable()) {
        if (entry.painter == &Diagrams::Figure::PaintNothing) continue; // draws nothing by design
        SCOPED_TRACE(entry.name.toString().toStdString());
        // A new surface for each painter keeps one painter's leftover state from reaching the
        // next. The values set below are arbitrary but distinctive, so that a painter which put
        // back fixed defaults instead of the earlier state would show up.
        fw::RecordingGraphics g = Recorder();
        g.TextFont = "Liberation Sans";
        g.TextSize = 9;
        g.Bold = false;
        g.ForeColor = QColor(0, 128, 0);
        g.PenWidth = 3;
        QString params;
        for (const Fixture& f : Fixtures())
            if (f.object == entry.name.toString()) params = f.params + "<QuesNum>1</QuesNum>";
        // Dispatch is called directly because Paint drops its result. As an ASSERT, a name the
        // table cannot draw ends the whole test, while the EXPECT checks below let the loop go on
        // to the next painter.
        ASSERT_TRUE(DiagramDispatch::Dispatch(g, entry.name.toString(), 1, params, 2, 0, 0));
        EXPECT_FALSE(g.calls().isEmpty());
        EXPECT_EQ(g.TextFont, "Liberation Sans");
        EXPECT_EQ(g.TextSize, 9);
        EXPECT_FALSE(g.Bold);
        EXPECT_EQ(g.ForeColor, QColor(0, 128, 0));
        EXPECT_EQ(g.PenWidth, 3);
    }
}

// On worksheets the diagrams that carry a question number move right by its width;
// the vertically opposite angles diagram carries none and stays.
TEST_F(PainterManners, WorksheetOffsetMovesNumberedDiagramsOnly) {
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 6) = "12";
    const QString comp =
        "<XPos>500</XPos><YPos>200</YPos><SideA>100</SideA><AngleB>35</AngleB><QuesNum>1</QuesNum>";
    const QString vert =
        "<XPos>500</XPos><YPos>100</YPos><SideA>200</SideA><Height>66</Height><AngleTheta>60</AngleTheta>"
        "<QuesNum>1</QuesNum>";
    // The screen drawings must be made before the flags change, since painters read the output
    // mode from the shared properties at the time they draw. Parameters are the same in both
    // modes, so any difference in position comes from the worksheet offset.
    fw::RecordingGraphics screenComp = Recorder(), screenVert = Recorder();
    Paint(screenComp, "CompAngles", comp);
    Paint(screenVert, "VertOppAngles", vert);
    K.bQues = false;
    K.bWsh = true;
    fw::RecordingGraphics sheetComp = Recorder(), sheetVert = Recorder();
    Paint(sheetComp, "CompAngles", comp);
    Paint(sheetVert, "VertOppAngles", vert);
    fw::RecordingGraphics measure = Recorder();
    measure.Bold = true;
    measure.TextSize = 15; // the number is measured bold at size 15
    // Five characters at 0.5 × 15 each make 37.5, and the diagram is expected to move by the whole
    // part, 37. The two spaces after the full stop count towards the width.
    const double shift = measure.StringWidth("12.  ");
    EXPECT_EQ(Segments(sheetComp).last().line.x1() - Segments(screenComp).last().line.x1(), int(shift));
    EXPECT_EQ(Segments(sheetVert).first().line, Segments(screenVert).first().line);
}

} // namespace
