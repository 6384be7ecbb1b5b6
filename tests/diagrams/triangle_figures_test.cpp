// The figures built on the base-and-angles triangle: worked examples of their lines,
// marks and label anchors on the recording surface, the objects they cannot draw, and
// that every data-display painter puts back the surface state it changed by itself.
#include "DataDisplays.h"
#include "DiagramFixtures.h"
#include "DiagramTestSupport.h"
#include "TriangleFigures.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace DiagramTest;

// Adds no state; it keeps the shared fixture's setup and gives these tests their own suite name.
class TriangleFigures : public PainterFixture {};

// Segments lying on the horizontal line y.
QVector<QLineF> OnRow(const fw::RecordingGraphics& g, double y) {
    // The comparison is exact, with no tolerance, so a segment that is off the row by a fraction
    // at either end is left out.
    QVector<QLineF> out;
    for (const Seg& s : Segments(g))
        if (s.line.y1() == y && s.line.y2() == y) out << s.line;
    return out;
}

TEST_F(TriangleFigures, SimilarTrianglesCutByAParallel) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "SimilarTriangles",
          "<XPos>100</XPos><YPos>300</YPos><TriWidth>200</TriWidth><PassYU>12</PassYU><PassY>6</PassY>"
          "<PassRL>7</PassRL><PassT>1</PassT><Label1>x</Label1>");
    // The base runs from XPos for TriWidth, 100 to 300. PassY 6 is half of PassYU 12, and the
    // parallel is expected halfway: x 200 is the middle of the base, and y 180 the middle of 61
    // and 299.
    EXPECT_TRUE(HasLine(g, {100, 300, 300, 300}));
    EXPECT_TRUE(HasLine(g, {200, 180, 300, 180})); // the parallel, from x 200 at y 180
    // Right-angle marks at both right angles.
    EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Rect).size(), 2);
    ExpectLabels(g, {{Align::End, 197, 162}, {Align::Start, 303, 162}});
    // Both arrows: bars 320 to 330, shaft at 325, the upper from 61 to 180, the lower from
    // 180 to 299, each leaving a gap of 22 round its middle for the label.
    for (const QLineF& l : QVector<QLineF>{{320, 61, 330, 61},
                                           {320, 180, 330, 180},
                                           {320, 299, 330, 299},
                                           {325, 109, 325, 61},
                                           {325, 131, 325, 180},
                                           {325, 228, 325, 180},
                                           {325, 250, 325, 299}})
        EXPECT_TRUE(HasLine(g, l)) << l.x1() << "," << l.y1() << " - " << l.x2() << "," << l.y2();
    // Each label sits 17 above the middle of its arrow's gap: 109 to 131 has its middle at 120,
    // giving 103, and 228 to 250 has it at 239, giving 222.
    ExpectLabels(g, {{Align::Centre, 325, 103}, {Align::Centre, 325, 222}});
    const QString texts = Drawn(g);
    for (const char* letter : {"A", "B", "C", "D", "E"})
        EXPECT_TRUE(texts.contains(letter)) << letter;
    // 7 is the value of PassRL, so the text shows that value with its unit.
    EXPECT_TRUE(texts.contains("7 cm"));

    // The recorder keeps adding calls, so without this the letters and labels of the first drawing
    // would still be found below.
    g.clear();
    // PassT chooses the first letter: 1 starts at A, and 13 starts at M. Five letters are used and
    // O is passed over, so the row is M, N, P, Q, R and not M to Q.
    Paint(g, "SimilarTriangles", "<XPos>100</XPos><YPos>300</YPos><TriWidth>200</TriWidth><PassT>13</PassT>");
    for (const char* letter : {"M", "N", "P", "Q", "R"})
        EXPECT_TRUE(Drawn(g).contains(letter)) << letter;
    EXPECT_FALSE(Drawn(g).contains("O"));
}

TEST_F(TriangleFigures, MirrorAndShadowFigures) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "SimilarTriangles2", "<XPos>60</XPos><YPos>250</YPos><LeftHorLbl>2</LeftHorLbl>");
    // Both bases start at the shared point, x 130. The left one runs back 70 to XPos and the right
    // one runs on 140, twice as far.
    EXPECT_TRUE(HasLine(g, {130, 250, 270, 250}));
    EXPECT_TRUE(HasLine(g, {130, 250, 60, 250}));
    ExpectLabels(g, {{Align::Centre, 132, 242}});
    EXPECT_TRUE(Shapes(g, fw::Object2D::Kind::Rect).isEmpty()); // marks off by default
    g.clear();
    Paint(g, "SimilarTriangles2", "<XPos>60</XPos><YPos>250</YPos>", 3);
    // The row scales with the figure: 242 × 3 = 726.
    ExpectLabels(g, {{Align::Centre, 366, 726}});
    g.clear();
    Paint(g, "SimilarTriangles2", "<XPos>60</XPos><YPos>250</YPos><ShowRightAngle>True</ShowRightAngle>");
    EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Rect).size(), 2);

    g.clear();
    Paint(g, "SimilarTriangles4", "<XPos>40</XPos><YPos>250</YPos><RightHorLbl>2 m</RightHorLbl>");
    // The label is centred on the right half of the base: (115 + 190) / 2 = 152.5, cut to 152.
    ExpectLabels(g, {{Align::Centre, 152, 245}});
    // The upright stands in the middle of the base, (40 + 190) / 2 = 115. The test accepts either
    // drawing direction and either 160 or 161 for its top, so rounding of the height does not
    // matter here.
    EXPECT_TRUE(HasLine(g, {115, 250, 115, 161}) || HasLine(g, {115, 161, 115, 250}) ||
                HasLine(g, {115, 160, 115, 250}) || HasLine(g, {115, 250, 115, 160}));
    EXPECT_TRUE(HasLine(g, {40, 250, 190, 250}));
}

TEST_F(TriangleFigures, PythagorasTriangle) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "PythagTriangle",
          "<XPos>100</XPos><YPos>300</YPos><SideA>90</SideA><PassY>3</PassY><PassZ>4</PassZ><PassU>5</PassU>"
          "<BaseLabel>12</BaseLabel><HypLabel>10</HypLabel>");
    // SideA is half of the base, so the two halves run from 100 to 190 and from 190 to 280. The
    // sides 3, 4, 5 give a base angle of 0.9273 radians, whose cosine is 3 / 5.
    EXPECT_TRUE(HasLine(g, {100, 300, 190, 300}));
    EXPECT_TRUE(HasLine(g, {190, 300, 280, 300}));
    // The height label keeps its place: 300 − (0.9273 × 90) / 2 − 20, truncated.
    ExpectLabels(g, {{Align::Centre, 190, 292}, {Align::Centre, 190, 317}, {Align::Centre, 195, 238}});
    // The dashed base arrow runs from 102 to 279 on y 322 and no further.
    const auto arrow = OnRow(g, 322);
    // Guards the search below: with no segments, lo and hi would keep their starting values and
    // report a meaningless range.
    ASSERT_FALSE(arrow.isEmpty());
    double lo = 1e9, hi = -1e9;
    for (const QLineF& l : arrow) {
        // Both ends of each dash are looked at, so the result does not depend on the direction in
        // which the dashes are drawn.
        lo = std::min({lo, l.x1(), l.x2()});
        hi = std::max({hi, l.x1(), l.x2()});
    }
    EXPECT_EQ(lo, 102);
    EXPECT_EQ(hi, 279);
    const QString texts = Drawn(g);
    // The base label is 12, so a text of 10 can come from the equal sides alone, and it has to
    // appear once for each.
    EXPECT_EQ(texts.count("10"), 2); // both equal sides
    for (const char* letter : {"A", "B", "C", "M"})
        EXPECT_TRUE(texts.contains(letter)) << letter;

    g.clear();
    Paint(g, "PythagTriangle",
          "<XPos>100</XPos><YPos>300</YPos><SideA>90</SideA><PassY>3</PassY><PassZ>4</PassZ><PassU>5</PassU>",
          3);
    // The height label at three times the size: 195 × 3 = 585 and 238 × 3 = 714.
    ExpectLabels(g, {{Align::Centre, 585, 714}});

    // Sides that fit no right-angled triangle have no angles: nothing is drawn.
    for (const char* sides : {"", "<PassY>3</PassY><PassZ>4</PassZ><PassU>0</PassU>",
                              "<PassY>6</PassY><PassZ>4</PassZ><PassU>5</PassU>",
                              "<PassY>-3</PassY><PassZ>4</PassZ><PassU>5</PassU>"}) {
        g.clear();
        // Each set breaks the ratio that the angle comes from: with PassU 0 there is nothing to
        // divide by, and 6 / 5 is above 1, which no angle has as its cosine.
        Paint(g, "PythagTriangle", QString("<XPos>100</XPos><YPos>300</YPos><SideA>90</SideA>") + sides);
        EXPECT_TRUE(g.calls().isEmpty()) << sides;
    }
}

TEST_F(TriangleFigures, ConeWorkedExamples) {
    // The base centre lies at x 50 + 60 = 110, y 200. The height is 60 × tan 60° = 103.9, so the
    // label halfway up belongs at about 200 − 52 = 148.
    const QString cone = "<XPos>50</XPos><YPos>200</YPos><SideA>60</SideA><BaseAngle>60</BaseAngle>"
                         "<VertLabel>6</VertLabel><BaseLabel>r</BaseLabel>";
    fw::RecordingGraphics g = Recorder();
    Paint(g, "TrigCone", cone + "<CSA>True</CSA>");
    const auto squares = Shapes(g, fw::Object2D::Kind::Rect);
    ASSERT_EQ(squares.size(), 1);
    // The mark is placed 5 right of and 5 above the base centre, half its width of 10 each way.
    EXPECT_EQ(squares[0].at, QPointF(115, 195));
    // The cast is valid because Shapes was asked for rectangles only; the oval below relies on the
    // same rule.
    EXPECT_EQ(static_cast<const fw::RectShape&>(*squares[0].shape).Width, 10);
    const auto dots = Shapes(g, fw::Object2D::Kind::Oval);
    ASSERT_EQ(dots.size(), 1);
    EXPECT_EQ(dots[0].at, QPointF(110, 200));
    EXPECT_EQ(static_cast<const fw::OvalShape&>(*dots[0].shape).Width, 4);
    ExpectLabels(g, {{Align::End, 110, 148},
                     {Align::Centre, 140, 192},
                     {Align::Centre, 110, 192},
                     {Align::Start, 173, 184}});
    const QString texts = Drawn(g);
    for (const char* letter : {"V", "C", "A"})
        EXPECT_TRUE(texts.contains(letter)) << letter;
    EXPECT_FALSE(texts.contains("T"));
    EXPECT_FALSE(texts.contains("U"));

    g.clear();
    // The last two arguments are a downward and a sideways offset, added after scaling: x is 110 ×
    // 2 + 10 = 230 and y is 148 × 2 + 20 = 316. Swapping them would move the labels.
    Paint(g, "TrigCone", cone, 2, 20, 10);
    ExpectLabels(g, {{Align::End, 230, 316}, {Align::Centre, 290, 404}});
    EXPECT_FALSE(Drawn(g).contains("V")); // no letters without CSA

    // A label that begins with "!i" starts at the height line.
    g.clear();
    Paint(g, "TrigCone",
          "<XPos>50</XPos><YPos>200</YPos><SideA>60</SideA><BaseAngle>60</BaseAngle>"
          "<VertLabel>!ih!i</VertLabel>");
    ExpectLabels(g, {{Align::Start, 110, 148}});
}

TEST_F(TriangleFigures, ConeRimIsDashedByHandAlongTheBackHalf) {
    // Points one design unit apart on a line 30 below the base line; with SideA 10 the
    // first 20 points are the back half.
    QStringList fields;
    // Writes 31 pairs for a Dim1 of 30, since Dim1 is the last index and not the number of points.
    // The pairs are measured from the base centre.
    for (int k = 0; k <= 30; ++k)
        fields << QString::number(k) << "30";
    fw::RecordingGraphics g = Recorder();
    Paint(g, "TrigCone",
          "<XPos>0</XPos><YPos>100</YPos><SideA>10</SideA><BaseAngle>45</BaseAngle><Dim1>30</Dim1>"
          "<XYOvalCoordAry>" +
              fields.join(";") + "</XYOvalCoordAry>");
    // The rim is one unfilled figure; its straight pieces on y 130, by their end points.
    QVector<int> ends;
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Figure)) {
        const QPainterPath path = p.shape->OutlinePath();
        // Starts at 1 because each piece is judged together with the point before it. The jumps
        // across gaps are moves, not lines, so isLineTo leaves them out.
        for (int i = 1; i < path.elementCount(); ++i)
            if (path.elementAt(i).isLineTo() && path.elementAt(i).y == 130 && path.elementAt(i - 1).y == 130)
                ends << int(path.elementAt(i).x) - 10; // the centre of the base is at x 10
    }
    // Each number is the end of a piece one unit long. The back half draws 0 to 6, skips to 10,
    // draws 10 to 16 and skips to 20: dashes of 6 in every 10. From 20 on the front half is solid.
    const QVector<int> want = {1,  2,  3,  4,  5,  6,  11, 12, 13, 14, 15,
                               16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    EXPECT_EQ(ends, want);

    // An empty list puts every point on the centre; a list longer than Dim1 is cut.
    g.clear();
    // Dim1 3 uses the indices 0 to 3, which the pairs 1;1 to 4;4 fill. The two pairs of 99 come
    // after them and must not stretch any figure.
    Paint(g, "TrigCone",
          "<SideA>10</SideA><BaseAngle>45</BaseAngle><Dim1>3</Dim1><XYOvalCoordAry>1;1;2;2;3;3;4;4;"
          "99;99;99;99</XYOvalCoordAry>");
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Figure))
        EXPECT_LT(p.shape->OutlinePath().boundingRect().right(), 99);
}

TEST_F(TriangleFigures, ConesThatCannotBeDrawnDrawNothing) {
    for (const char* params :
         {"", "<SideA>60</SideA><BaseAngle>0</BaseAngle>", "<SideA>60</SideA><BaseAngle>90</BaseAngle>",
          "<SideA>60</SideA><BaseAngle>-30</BaseAngle>", "<SideA>0</SideA><BaseAngle>60</BaseAngle>"}) {
        fw::RecordingGraphics g = Recorder();
        Paint(g, "TrigCone", params);
        // Asks for no recorded call of any kind, so the painter has to reject the angle or side
        // before it draws its first piece.
        EXPECT_TRUE(g.calls().isEmpty()) << params;
    }
}

TEST_F(TriangleFigures, CompositeFigures) {
    // The lines named in a case must be present, but others may be drawn as well.
    struct Case {
        const char* name;
        QString object, params;
        QVector<QLineF> lines;
    };
    // Both triangles of CompFig2 share one height and together span 299: 109 × tan 45° and 190 ×
    // tan 30° are both about 109. In CompFig3 they overlap: 125 × tan 30° = 72.2 is the height,
    // and 72.2 / tan 60° = 41.7, cut to 41, puts the near point at 300 − 41 = 259.
    const Case cases[] = {
        {"45 and 30: bases of 109 and 190",
         "CompFig2",
         "<XPos>100</XPos><YPos>250</YPos><LAngleB>45</LAngleB><RAngleC>30</RAngleC>",
         {{100, 250, 209, 250}, {209, 250, 399, 250}}},
        {"30 and 60: bases of 225 and 74",
         "CompFig2",
         "<XPos>100</XPos><YPos>250</YPos><LAngleB>30</LAngleB><RAngleC>60</RAngleC>",
         {{100, 250, 325, 250}, {325, 250, 399, 250}}},
        {"near base 41 of 125",
         "CompFig3",
         "<XPos>300</XPos><YPos>250</YPos><LAngleB>60</LAngleB><RAngleB>30</RAngleB>",
         {{259, 250, 300, 250}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, c.object, c.params);
        for (const QLineF& l : c.lines)
            EXPECT_TRUE(HasLine(g, l)) << l.x1() << "," << l.y1() << " - " << l.x2() << "," << l.y2();
        // No stretch of base between the far and the near point of CompFig3.
        for (const QLineF& l : OnRow(g, 250))
            EXPECT_GE(std::min(l.x1(), l.x2()), c.object == "CompFig3" ? 259 : 100);
    }
    fw::RecordingGraphics g = Recorder();
    Paint(g, "CompFig2", "<XPos>100</XPos><YPos>250</YPos><LAngleB>45</LAngleB><RAngleC>30</RAngleC>");
    const QString letters = Drawn(g);
    for (const char* letter : {"A", "B", "C", "D"})
        EXPECT_TRUE(letters.contains(letter)) << letter;
    g.clear();
    Paint(g, "CompFig2",
          "<XPos>100</XPos><YPos>250</YPos><LAngleB>45</LAngleB><RAngleC>30</RAngleC>"
          "<ShowSideB>False</ShowSideB><ShowVerLabC>False</ShowVerLabC>");
    // The shared side stood at x 209, where the first base of 109 ends. Looking at every segment
    // also catches a side that was drawn as dashes.
    for (const Seg& s : Segments(g))
        EXPECT_FALSE(s.line.x1() == 209 && s.line.x2() == 209); // no vertical side
    EXPECT_FALSE(Drawn(g).contains("B"));
}

TEST_F(TriangleFigures, CompositeFiguresThatCannotBeDrawnDrawNothing) {
    // Angles of 89 and 1 each look usable, but if they share a base of 299, as the worked pairs
    // do, the left triangle gets about 0.09 of a pixel. The last case gives a position and nothing
    // to draw from.
    const struct {
        const char* object;
        const char* params;
    } cases[] = {
        {"CompFig2", ""},
        {"CompFig2", "<LAngleB>0</LAngleB><RAngleC>30</RAngleC>"},
        {"CompFig2", "<LAngleB>45</LAngleB><RAngleC>90</RAngleC>"},
        {"CompFig2", "<LAngleB>89</LAngleB><RAngleC>1</RAngleC>"},
        {"CompFig3", "<LAngleB>60</LAngleB><RAngleB>0</RAngleB>"},
        {"CompFig3", "<LAngleB>60</LAngleB><RAngleB>30</RAngleB><iBaseLength>0</iBaseLength>"},
        {"AngDep", "<XPos>10</XPos>"},
    };
    for (const auto& c : cases) {
        fw::RecordingGraphics g = Recorder();
        Paint(g, c.object, c.params);
        EXPECT_TRUE(g.calls().isEmpty()) << c.object << " " << c.params;
    }
}

// Each of these painters puts back the colour, font, size and boldness it changed,
// called directly (not only through the dispatch, which does so too).
TEST_F(TriangleFigures, PaintersPutTheSurfaceStateBack) {
    const struct {
        const char* object;
        DiagramDispatch::Painter painter;
    } painters[] = {
        {"TreeDiagram", &Diagrams::PaintTreeDiagram},
        {"ConstructStemplot", &Diagrams::PaintConstructStemplot},
        {"BoxPlot", &Diagrams::PaintBoxPlot},
        {"GraphicalRep", &Diagrams::PaintGraphicalRep},
        {"CrossMult", &Diagrams::PaintCrossMult},
        {"CompQuan", &Diagrams::PaintCompQuan},
        {"SimilarTriangles", &Diagrams::PaintSimilarTriangles},
        {"SimilarTriangles2", &Diagrams::PaintSimilarTriangles2},
        {"SimilarTriangles4", &Diagrams::PaintSimilarTriangles4},
        {"PythagTriangle", &Diagrams::PaintPythagTriangle},
        {"TrigCone", &Diagrams::PaintTrigCone},
        {"CompFig2", &Diagrams::PaintCompFig2},
        {"CompFig3", &Diagrams::PaintCompFig3},
    };
    // Must be a reference: the settings below have to reach the shared properties and not a local
    // copy.
    auto& K = AlgebraCompKestal::P();
    K.bQues = false;
    K.bWsh = true; // the worksheet offset sets bold and size 15 as it measures
    // Fills row 1 of the shared question table, the row that QuesNum and call.row both name below.
    K.QuesAry(1, 6) = "7";
    for (const auto& p : painters) {
        SCOPED_TRACE(p.object);
        QString params;
        // Takes the parameters from the shared fixtures. If an object has several, the last one is
        // used.
        for (const Fixture& f : Fixtures())
            if (f.object == p.object) params = f.params + "<QuesNum>1</QuesNum>";
        // A painter listed here without a matching fixture stops the test instead of being run on
        // empty parameters.
        ASSERT_FALSE(params.isEmpty());
        fw::RecordingGraphics g = Recorder();
        // Every property gets a deliberate value before the call, so a painter that leaves its own
        // setting behind is caught by the comparisons after it.
        g.TextFont = "Liberation Sans";
        g.TextSize = 9;
        g.Bold = true;
        g.Italic = true;
        g.ForeColor = QColor(0, 128, 0);
        g.PenWidth = 3;
        DiagramDispatch::Call call;
        call.row = 1;
        call.scale = 2;
        call.tags = DiagramDispatch::TagReader(params);
        // Goes straight to the painter, because the dispatch restores the state itself and would
        // hide a painter that does not.
        p.painter(g, call);
        // A painter that gave up early would leave the state untouched and pass the rest; this
        // makes sure that it really drew.
        EXPECT_FALSE(g.calls().isEmpty());
        EXPECT_EQ(g.TextFont, "Liberation Sans");
        EXPECT_EQ(g.TextSize, 9);
        EXPECT_TRUE(g.Bold);
        EXPECT_TRUE(g.Italic);
        EXPECT_EQ(g.ForeColor, QColor(0, 128, 0));
        EXPECT_EQ(g.PenWidth, 3);
    }
}

} // namespace
