// The canal and the solids, drawn through the installed painter table on the recording
// surface: their worked examples as tables of edges (solid or dashed), marks and label
// anchors, and what each does with sizes where its geometry divides by zero.
#include "DiagramFixtures.h"
#include "DiagramTestSupport.h"
#include "Solids3D.h"

#include <QPainterPath>
#include <QRegularExpression>
#include <cmath>

namespace {

using namespace DiagramTest;

class ObliqueSolids : public PainterFixture {};

bool Near(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) <= 0.5 && std::abs(a.y() - b.y()) <= 0.5;
}

// A solid edge: one segment between the two points (either way round).
bool HasSolid(const fw::RecordingGraphics& g, QLineF l) {
    for (const Seg& s : Segments(g))
        if ((Near(s.line.p1(), l.p1()) && Near(s.line.p2(), l.p2())) ||
            (Near(s.line.p1(), l.p2()) && Near(s.line.p2(), l.p1())))
            return true;
    return false;
}

// The dashes of a dashed edge between p1 and p2 at the scale: pieces no longer than a
// dash lying on the edge, one of them at an end. Returns how many there are (0 when the
// edge is not drawn dashed).
int Dashes(const fw::RecordingGraphics& g, QLineF l, int scale) {
    const QPointF u = (l.p2() - l.p1()) / std::max(1.0, l.length());
    int count = 0;
    bool startsAtP1 = false;
    for (const Seg& s : Segments(g)) {
        if (s.line.length() > 5.0 * scale + 1.5) continue;
        bool on = true;
        for (QPointF p : {s.line.p1(), s.line.p2()}) {
            const QPointF d = p - l.p1();
            const double along = d.x() * u.x() + d.y() * u.y();
            const double across = std::abs(d.x() * u.y() - d.y() * u.x());
            if (across > 1.5 || along < -1.5 || along > l.length() + 1.5) on = false;
        }
        if (!on) continue;
        ++count;
        if (Near(s.line.p1(), l.p1()) || Near(s.line.p1(), l.p2()) || Near(s.line.p2(), l.p2()))
            startsAtP1 = true;
    }
    return startsAtP1 ? count : 0;
}

// The corners of each closed figure drawn (marks and faces), in drawing order.
QVector<QVector<QPointF>> Figures(const fw::RecordingGraphics& g) {
    QVector<QVector<QPointF>> out;
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Figure)) {
        const QPainterPath path = p.shape->OutlinePath();
        QVector<QPointF> corners;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPointF c = QPointF(path.elementAt(i)) + p.at;
            if (corners.isEmpty() || corners.last() != c) corners << c;
        }
        if (corners.size() > 1 && corners.first() == corners.last()) corners.removeLast();
        out << corners;
    }
    return out;
}

struct Edge {
    QLineF line;
    bool dashed = false;
};

struct Example {
    const char* name;
    QString object;
    QString params;
    int scale;
    QVector<Edge> edges;
    QVector<LabelAt> labels;
    QVector<QVector<QPointF>> figures = {}; // closed figures that must be among those drawn
};

void Check(const Example& c) {
    SCOPED_TRACE(c.name);
    fw::RecordingGraphics g = Recorder();
    Paint(g, c.object, c.params, c.scale);
    for (const Edge& e : c.edges) {
        const QLineF l = e.line;
        if (e.dashed)
            EXPECT_GE(Dashes(g, l, c.scale), 2)
                << "dashed " << l.x1() << "," << l.y1() << " - " << l.x2() << "," << l.y2();
        else
            EXPECT_TRUE(HasSolid(g, l))
                << "solid " << l.x1() << "," << l.y1() << " - " << l.x2() << "," << l.y2();
    }
    const auto boxes = LabelBoxes(g);
    for (const LabelAt& l : c.labels)
        EXPECT_TRUE(HasLabel(boxes, l)) << "label at " << l.x << "," << l.top;
    const auto figures = Figures(g);
    for (const auto& f : c.figures)
        EXPECT_TRUE(figures.contains(f)) << "figure from " << f[0].x() << "," << f[0].y();
}

// Whether the text drawn (all pieces joined) holds `text`.
bool Contains(const QVector<fw::DrawCall>& strings, const QString& text) {
    QString all;
    for (const fw::DrawCall& c : strings)
        all += c.text;
    return all.contains(text);
}

// --- Canal ---

TEST_F(ObliqueSolids, CanalBandHasSevenStripesAtEveryScale) {
    for (int s : {1, 2}) {
        SCOPED_TRACE(s);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Canal", "<XPos>100</XPos><YPos>60</YPos>", s);
        EXPECT_TRUE(HasSolid(g, QLineF(100 * s, 60 * s, 288 * s, 60 * s)));
        EXPECT_TRUE(HasSolid(g, QLineF(100 * s, 98 * s, 288 * s, 98 * s)));
        QVector<double> stripes;
        for (const Seg& seg : Segments(g))
            if (seg.colour == QColor(0, 0, 255) && !stripes.contains(seg.line.y1())) stripes << seg.line.y1();
        QVector<double> want;
        for (int k = 4; k <= 34; k += 5)
            want << (60 + k) * s;
        EXPECT_EQ(stripes, want);
        // Dashes 5 × scale every 8 × scale from the left end.
        EXPECT_GE(Dashes(g, QLineF(100 * s, 64 * s, 288 * s, 64 * s), s), 20);
        EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::Centre, 194.0 * s, 61.0 * s}));
    }
}

TEST_F(ObliqueSolids, NarrowBandHasEdgesAndLabelButNoStripe) {
    fw::RecordingGraphics g = Recorder();
    g.TextSize = 9;
    g.ForeColor = QColor(0, 128, 0);
    g.PenWidth = 3;
    QuestionsRenderer::DebugOutline = true;
    ObjectsModule::DrawCanal2(g, 1, 50, 40, 100, 6, 1, 2, 15);
    QuestionsRenderer::DebugOutline = false;
    // Called straight from another painter, the band leaves the surface as it found it.
    EXPECT_EQ(g.TextSize, 9);
    EXPECT_EQ(g.ForeColor, QColor(0, 128, 0));
    EXPECT_EQ(g.PenWidth, 3);
    EXPECT_EQ(Segments(g).size(), 2);
    EXPECT_TRUE(HasSolid(g, QLineF(50, 40, 150, 40)));
    EXPECT_TRUE(HasSolid(g, QLineF(50, 46, 150, 46)));
    EXPECT_EQ(LabelBoxes(g).size(), 1);
}

TEST_F(ObliqueSolids, CanalFieldHangsFromTheBandAndMovesWithItOnSheets) {
    if (!DiagramDispatch::Find(u"Rectangle")) GTEST_SKIP() << "the rectangle painter is not in this build";
    const QString canal = "<XPos>100</XPos><YPos>60</YPos><QuesNum>1</QuesNum>";
    fw::RecordingGraphics screen = Recorder();
    Paint(screen, "Canal", canal);
    // The field's outline: 138 × 50 with its top-left corner 25 in from the band's end,
    // on the band's bottom edge.
    bool field = false;
    for (const Placed& p : Shapes(screen, fw::Object2D::Kind::Rect)) {
        const QRectF r = p.shape->OutlinePath().boundingRect().translated(p.at);
        if (r == QRectF(125, 98, 138, 50)) field = true;
    }
    EXPECT_TRUE(field);
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 6) = "12";
    K.bQues = false;
    K.bWsh = true;
    fw::RecordingGraphics sheet = Recorder();
    Paint(sheet, "Canal", canal);
    const auto a = Segments(screen), b = Segments(sheet);
    ASSERT_EQ(a.size(), b.size());
    const double shift = b.first().line.x1() - a.first().line.x1();
    EXPECT_GT(shift, 0);
    EXPECT_EQ(b.last().line.x1() - a.last().line.x1(), shift); // the field's last mark moves as far
}

// --- Cylinder ---

TEST_F(ObliqueSolids, CylinderWorkedExamples) {
    const QString body = "<XPos>150</XPos><YPos>60</YPos><Width>120</Width><Height>150</Height>";
    // X 150, Y 60, axis 210, base 210, right side 270.
    const Example cases[] = {
        {"plain labels",
         "Cylinder",
         body + "<SideRadius>r = 6</SideRadius><SideHeight>h = 15</SideHeight>",
         1,
         {{{150, 60, 150, 210}}, {{270, 60, 270, 210}}, {{210, 210, 270, 210}, true}},
         {{Align::Start, 217, 202}, {Align::Start, 274, 119}}},
        {"lettered with the dotted lines",
         "Cylinder",
         body + "<DotRadius>True</DotRadius><Pass_AP1>12</Pass_AP1><DrawDottedLines>True</DrawDottedLines>"
                "<SideHeight>15</SideHeight>",
         1,
         {{{150, 210, 210, 210}, true}, {{150, 210, 270, 60}, true}},
         {{Align::Centre, 210, 202},
          {Align::End, 210, 113},
          {Align::End, 147, 194},
          {Align::Start, 273, 194},
          {Align::Start, 273, 44},
          {Align::Start, 274, 119}}},
        {"print",
         "Cylinder",
         body + "<SideHeight>h</SideHeight>",
         2,
         {{{300, 120, 300, 420}}, {{540, 120, 540, 420}}, {{420, 420, 540, 420}, true}},
         {{Align::Start, 548, 238}}},
    };
    for (const Example& c : cases)
        Check(c);
}

TEST_F(ObliqueSolids, CylinderEndsAndWhatTheLetteredLabellingLeavesOut) {
    const QString body = "<XPos>150</XPos><YPos>60</YPos><Width>120</Width><Height>150</Height>";
    // No point list: the two sides are the only solid lines; the top ellipse is 50 high
    // by default, the dot 4 across one pixel right of the axis.
    fw::RecordingGraphics g = Recorder();
    Paint(g, "Cylinder", body);
    int solid = 0;
    for (const Seg& s : Segments(g))
        solid += s.line.length() > 6 ? 1 : 0;
    EXPECT_EQ(solid, 2);
    const auto ovals = Shapes(g, fw::Object2D::Kind::Oval);
    ASSERT_EQ(ovals.size(), 2);
    const auto& top = static_cast<const fw::OvalShape&>(*ovals[0].shape);
    EXPECT_EQ(ovals[0].at, QPointF(210, 60));
    EXPECT_EQ(top.Width, 120);
    EXPECT_EQ(top.Height, 50);
    EXPECT_EQ(ovals[1].at, QPointF(211, 210));
    EXPECT_EQ(static_cast<const fw::OvalShape&>(*ovals[1].shape).Width, 4);

    // Lettered: the radius label is not drawn (only the five lettered ones and the height).
    fw::RecordingGraphics lettered = Recorder();
    Paint(lettered, "Cylinder",
          body + "<DotRadius>True</DotRadius><SideRadius>r</SideRadius><SideHeight>h</SideHeight>");
    EXPECT_EQ(LabelBoxes(lettered).size(), 6);
    EXPECT_FALSE(HasLabel(LabelBoxes(lettered), {Align::Start, 217, 202}));
    // Dotted lines without the letters: both dashed lines and no letter.
    fw::RecordingGraphics dotted = Recorder();
    Paint(dotted, "Cylinder", body + "<DrawDottedLines>True</DrawDottedLines>");
    EXPECT_GE(Dashes(dotted, QLineF(150, 210, 270, 60), 1), 10);
    EXPECT_TRUE(LabelBoxes(dotted).isEmpty());
}

// The base's far half is dashed by a run of lengths measured along the path as doubles:
// along steps of √2 four segments are drawn and three skipped; past segment
// 2 × (Width / 2) every segment is drawn.
TEST_F(ObliqueSolids, CylinderBaseDashRunIsMeasuredInDoubles) {
    QStringList list;
    for (int k = 0; k <= 12; ++k)
        list << QString::number(k) << QString::number(k);
    auto drawn = [&](int width) {
        fw::RecordingGraphics g = Recorder();
        Paint(
            g, "Cylinder",
            QString(
                "<XPos>100</XPos><YPos>0</YPos><Width>%1</Width><Height>100</Height><OvalHeight>2</OvalHeight>"
                "<Dim1>12</Dim1><XYOvalCoordAry>%2</XYOvalCoordAry>")
                .arg(width)
                .arg(list.join(';')));
        const int cx = 100 + width / 2;
        QVector<int> ks;
        for (const Seg& s : Segments(g))
            if (s.line.dx() == 1 && s.line.dy() == 1) ks << int(s.line.x2()) - cx;
        return ks;
    };
    EXPECT_EQ(drawn(40), (QVector<int>{1, 2, 3, 4, 8, 9, 10, 11}));
    // Width 10: segments after the tenth are drawn whatever the run.
    EXPECT_EQ(drawn(10), (QVector<int>{1, 2, 3, 4, 8, 9, 10, 11, 12}));
}

TEST_F(ObliqueSolids, CylinderPointListIsBounded) {
    // More numbers than points, a count far beyond the text, and junk fields: the
    // extra numbers are ignored, missing points sit at the centre, junk reads as 0.
    for (const QString list : {"<Dim1>2</Dim1><XYOvalCoordAry>1;0;2;0;3;0;4;0;5;0</XYOvalCoordAry>",
                               "<Dim1>999999</Dim1><XYOvalCoordAry>1;0</XYOvalCoordAry>",
                               "<Dim1>3</Dim1><XYOvalCoordAry>a;b;;1e308;nan</XYOvalCoordAry>"}) {
        SCOPED_TRACE(list.toStdString());
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Cylinder", "<XPos>100</XPos><YPos>50</YPos><Width>20</Width><Height>40</Height>" + list);
        for (const Seg& s : Segments(g))
            EXPECT_TRUE(QRectF(0, 0, 2400, 1200).contains(s.line.p2()));
    }
    fw::RecordingGraphics g = Recorder();
    Paint(g, "Cylinder",
          "<XPos>100</XPos><YPos>50</YPos><Width>20</Width><Height>40</Height><Dim1>2</Dim1>"
          "<XYOvalCoordAry>1;0;2;0;3;0;4;0;5;0</XYOvalCoordAry>");
    EXPECT_TRUE(HasSolid(g, QLineF(111, 90, 112, 90)));
    EXPECT_TRUE(HasSolid(g, QLineF(112, 90, 113, 90)));
    EXPECT_FALSE(HasSolid(g, QLineF(113, 90, 114, 90))); // point 3 and on are not points of the list
    // A list shorter than its count: the path runs to the centre and stays there, so
    // nothing is drawn after that segment, however large the count.
    fw::RecordingGraphics shortList = Recorder();
    Paint(shortList, "Cylinder",
          "<XPos>100</XPos><YPos>50</YPos><Width>20</Width><Height>40</Height><Dim1>20000</Dim1>"
          "<XYOvalCoordAry>5;0;8;0</XYOvalCoordAry>");
    EXPECT_TRUE(HasSolid(shortList, QLineF(118, 90, 110, 90)));
    EXPECT_LT(Segments(shortList).size(), 10);
}

// --- Triangular prism ---

TEST_F(ObliqueSolids, TriangularPrismWorkedExamples) {
    const QString body = "<XPos>100</XPos><YPos>220</YPos><SideA>200</SideA><SideC>120</SideC>"
                         "<SideBase>b</SideBase><SideWidth>w</SideWidth><SideHeight>h</SideHeight>";
    // L (100, 220), R (300, 220), depth 50.
    const Example cases[] = {
        {"apex inside the base",
         "TriangularPrism",
         body + "<SideB>70</SideB>",
         1,
         {{{100, 220, 300, 220}},
          {{100, 220, 170, 100}},
          {{300, 220, 170, 100}},
          {{150, 170, 350, 170}, true},
          {{150, 170, 220, 50}, true},
          {{220, 50, 350, 170}},
          {{100, 220, 150, 170}, true},
          {{300, 220, 350, 170}},
          {{170, 100, 220, 50}},
          {{170, 220, 170, 100}, true},
          {{299, 230, 101, 230}, true}},
         {{Align::Start, 173, 157}, {Align::Centre, 200, 225}, {Align::Start, 328, 183}}},
        {"apex over the left end, mark left of the base",
         "TriangularPrism",
         body + "<SideB>0</SideB>",
         1,
         {{{100, 220, 100, 100}}, {{150, 170, 150, 50}, true}},
         {{Align::Start, 103, 157}}},
        {"print",
         "TriangularPrism",
         body + "<SideB>70</SideB>",
         2,
         {{{200, 440, 600, 440}}, {{300, 340, 700, 340}, true}, {{598, 460, 202, 460}, true}},
         {{Align::Centre, 400, 450}, {Align::Start, 656, 366}}},
    };
    for (const Example& c : cases)
        Check(c);
    // The right-angle box fills the corner left of the height's foot.
    fw::RecordingGraphics g = Recorder();
    Paint(g, "TriangularPrism", body + "<SideB>70</SideB>");
    const auto boxes = Shapes(g, fw::Object2D::Kind::Rect);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].at, QPointF(165, 215));
    EXPECT_EQ(static_cast<const fw::RectShape&>(*boxes[0].shape).Width, 10);
}

// --- Prism on a right-angled triangle ---

TEST_F(ObliqueSolids, PrismOnARightTriangleWorkedExamples) {
    // X 250, Y 240, base 88: the top corner is 88 tan 40° = 73.8 above the base.
    const Example cases[] = {
        {"screen",
         "TriPrism2",
         "<XPos>250</XPos><YPos>240</YPos><SideBase>8</SideBase><SideWidth>6</SideWidth><SideHyp>10</SideHyp>"
         "<SideHeight>12</SideHeight>",
         1,
         {{{250, 240, 320, 152}},
          {{162, 240, 232, 152}, true},
          {{162, 166, 232, 78}},
          {{250, 240, 162, 240}},
          {{162, 240, 162, 166}},
          {{320, 152, 232, 152}, true}},
         {{Align::Centre, 250, 231}, {Align::Centre, 162, 231}, {Align::Start, 307, 174}}},
    };
    for (const Example& c : cases)
        Check(c);
    // The back face is placed from the design position (320 × 3 = 960) while the joining
    // edge ends at 750 + 0.8 × 264 = 961 in device units.
    fw::RecordingGraphics g = Recorder();
    Paint(g, "TriPrism2", "<XPos>250</XPos><YPos>240</YPos>", 3);
    EXPECT_TRUE(HasSolid(g, QLineF(750, 720, 961, 456)));
    EXPECT_GE(Dashes(g, QLineF(960, 456, 696, 456), 3), 2);
    // Letters and right-angle mark are always drawn; empty labels are not.
    fw::RecordingGraphics empty = Recorder();
    Paint(empty, "TriPrism2", "<XPos>250</XPos><YPos>240</YPos>");
    EXPECT_EQ(LabelBoxes(empty).size(), 3);
    EXPECT_EQ(Shapes(empty, fw::Object2D::Kind::Rect).size(), 1);
}

// --- Cuboid with a space diagonal ---

const QString kCuboid =
    "<XPos>100</XPos><YPos>260</YPos><Length>200</Length><Width>110</Width>"
    "<Height>110</Height><DiagAng>40</DiagAng><SideLength>12</SideLength><SideWidth>5</SideWidth>";

TEST_F(ObliqueSolids, CuboidWithASpaceDiagonalWorkedExamples) {
    // D (100, 260), A (300, 260), dx 84, dy 70: C (184, 190), B (384, 190), P (184, 80).
    const QVector<Edge> edges = {{{100, 260, 184, 190}, true}, {{300, 260, 384, 190}},
                                 {{100, 150, 184, 80}},        {{300, 150, 384, 80}},
                                 {{184, 190, 384, 190}, true}, {{384, 80, 184, 80}},
                                 {{384, 190, 384, 80}},        {{300, 260, 184, 190}, true},
                                 {{184, 190, 184, 80}, true},  {{184, 80, 300, 260}, true}};
    const QVector<LabelAt> letters = {{Align::Centre, 100, 252}, {Align::Centre, 300, 252},
                                      {Align::Start, 386, 174},  {Align::End, 179, 174},
                                      {Align::Centre, 184, 54},  {Align::Centre, 200, 252},
                                      {Align::Start, 347, 209},  {Align::End, 242, 211}};
    const Example cases[] = {
        {"diagonal label and the angle at A",
         "Cuboid3D",
         kCuboid + "<DiagHeight>14</DiagHeight>",
         1,
         edges,
         letters + QVector<LabelAt>{{Align::Start, 213, 106}, {Align::Start, 274, 209}},
         {{{300, 260}, {184, 190}, {184, 80}}, {{184, 190}, {184, 180}, {192, 185}, {192, 195}}}},
        {"height label and the angle at P", "Cuboid3D",
         kCuboid + "<SideHeight>8</SideHeight><LowTheta>False</LowTheta>", 1, edges,
         letters + QVector<LabelAt>{{Align::Start, 387, 119}, {Align::Start, 186, 90}}},
    };
    for (const Example& c : cases)
        Check(c);

    fw::RecordingGraphics g = Recorder();
    Paint(g, "Cuboid3D", kCuboid + "<SideHeight>8</SideHeight><DiagHeight>14</DiagHeight>");
    EXPECT_FALSE(
        HasLabel(LabelBoxes(g), {Align::Start, 213, 106})); // the height replaces the diagonal's label
    EXPECT_EQ(LabelBoxes(g).size(), 10);
    const auto shaded = Shapes(g, fw::Object2D::Kind::Figure);
    ASSERT_EQ(shaded.size(), 2);
    EXPECT_EQ(shaded[0].shape->FillColor, QColor(170, 170, 255));
    EXPECT_EQ(shaded[0].shape->Fill, 50);
    EXPECT_TRUE(Contains(Strings(g), "cm")); // the default unit
}

TEST_F(ObliqueSolids, CuboidLeavesOutWhatDividesByZero) {
    // Receding edges at 0°: no rise, so the low angle mark has no place; the rest draws.
    fw::RecordingGraphics flat = Recorder();
    Paint(flat, "Cuboid3D",
          "<XPos>100</XPos><YPos>260</YPos><Length>200</Length><Width>60</Width><Height>90</Height>"
          "<DiagAng>0</DiagAng>");
    EXPECT_EQ(LabelBoxes(flat).size(), 9);

    EXPECT_TRUE(HasSolid(flat, QLineF(300, 260, 360, 260)));
    // No tags at all: L = dx = dy = 0; the right-angle mark (0 / 0) and the two labels
    // that divide by a zero slope are left out, nothing is drawn off the surface.
    fw::RecordingGraphics none = Recorder();
    Paint(none, "Cuboid3D", "", 1, 100, 100);
    EXPECT_EQ(Figures(none).size(), 1); // the (empty) shaded triangle only
    EXPECT_EQ(LabelBoxes(none).size(), 8);
    // DiagAng over 90: the back lies left of the front.
    fw::RecordingGraphics back = Recorder();
    Paint(back, "Cuboid3D", QString(kCuboid).replace("<DiagAng>40</DiagAng>", "<DiagAng>120</DiagAng>"));
    EXPECT_GE(Dashes(back, QLineF(100, 260, 45, 165), 1), 2); // dx −55, dy 95
}

// --- Pyramid ---

TEST_F(ObliqueSolids, PyramidWorkedExamples) {
    // Defaults: SideA 100, 60°: rise 86, run 49. A (100, 250), B (200, 250), C (249, 164),
    // D (149, 164), O (174, 207), M (224, 207), V (174, 77).
    const QVector<Edge> base = {
        {{100, 250, 200, 250}},       {{200, 250, 249, 164}},       {{249, 164, 149, 164}, true},
        {{149, 164, 100, 250}, true}, {{100, 250, 249, 164}, true}, {{200, 250, 149, 164}, true},
        {{174, 207, 174, 77}, true},  {{100, 250, 174, 77}},        {{200, 250, 174, 77}},
        {{249, 164, 174, 77}},        {{149, 164, 174, 77}, true}};
    const Example cases[] = {
        {"slant-height set",
         "Pyramid",
         "<XPos>100</XPos><YPos>250</YPos><SideOM>3.5</SideOM><SideOV>9</SideOV>",
         1,
         base + QVector<Edge>{{{174, 207, 224, 207}, true},
                              {{224, 207, 174, 77}},
                              {{149, 248, 149, 252}},
                              {{152, 248, 152, 252}},
                              {{122, 207, 127, 207}},
                              {{123, 205, 128, 205}}},
         {{Align::Centre, 150, 244},
          {Align::Centre, 174, 139},
          {Align::Centre, 199, 199},
          {Align::Centre, 172, 200},
          {Align::Centre, 100, 242},
          {Align::Centre, 200, 242},
          {Align::Start, 251, 146},
          {Align::End, 149, 146},
          {Align::Centre, 174, 56},
          {Align::Start, 226, 195},
          {Align::Start, 204, 131}}},
        {"volume set, oblong base",
         "Pyramid",
         "<XPos>100</XPos><YPos>250</YPos><Vol>True</Vol><SqrBase>False</SqrBase>",
         1,
         base,
         {{Align::Centre, 150, 250}, {Align::Centre, 174, 139}, {Align::Start, 226, 200}},
         // k = 10 × (207 − 164) / (249 − 174) = 5.7: the mark rises 5 over its width
         {{{174, 207}, {174, 197}, {184, 192}, {184, 202}}}},
        {"upright base at 90 degrees (the rise, 100 sin 90° in single precision, is 99)",
         "Pyramid",
         "<XPos>100</XPos><YPos>250</YPos><AngleTheta>90</AngleTheta>",
         1,
         {{{100, 151, 100, 250}, true}, {{200, 250, 200, 151}}},
         {}},
        {"receding to the left at 120 degrees",
         "Pyramid",
         "<XPos>100</XPos><YPos>250</YPos><AngleTheta>120</AngleTheta>",
         1,
         {{{200, 250, 151, 164}}, {{51, 164, 100, 250}, true}},
         {}},
        {"a given rise in print",
         "Pyramid",
         "<XPos>100</XPos><YPos>250</YPos><SideB>40</SideB>",
         2,
         {{{400, 500, 446, 420}}, {{246, 420, 200, 500}, true}},
         {}},
    };
    for (const Example& c : cases)
        Check(c);

    fw::RecordingGraphics slant = Recorder();
    Paint(slant, "Pyramid", "<XPos>100</XPos><YPos>250</YPos><SideOM>3.5</SideOM>");
    EXPECT_TRUE(Contains(Strings(slant), "7"));   // the front edge is twice OM
    EXPECT_TRUE(Contains(Strings(slant), "3.5")); // and OM as given
    fw::RecordingGraphics vol = Recorder();
    Paint(vol, "Pyramid",
          "<XPos>100</XPos><YPos>250</YPos><Vol>True</Vol><SqrBase>False</SqrBase><SideW>5</SideW>");
    EXPECT_TRUE(Contains(Strings(vol), "w"));
    EXPECT_EQ(LabelBoxes(vol).size(), 3);
    EXPECT_FALSE(HasSolid(vol, QLineF(224, 207, 174, 77))); // no slant height
    // The oblong switch changes nothing in the slant-height set.
    fw::RecordingGraphics sq = Recorder(), ob = Recorder();
    Paint(sq, "Pyramid", "<XPos>100</XPos><YPos>250</YPos>");
    Paint(ob, "Pyramid", "<XPos>100</XPos><YPos>250</YPos><SqrBase>False</SqrBase>");
    EXPECT_EQ(sq.calls().size(), ob.calls().size());
}

TEST_F(ObliqueSolids, PyramidAtAFlatAngleIsLeftOut) {
    for (const QString angle : {"0", "180", "-180", "360"}) {
        SCOPED_TRACE(angle.toStdString());
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Pyramid",
              "<XPos>100</XPos><YPos>250</YPos><SideB>40</SideB><AngleTheta>" + angle + "</AngleTheta>");
        EXPECT_TRUE(g.calls().isEmpty());
    }
}

// --- Triangular pyramid ---

TEST_F(ObliqueSolids, TriangularPyramidWorkedExamples) {
    // Defaults: SideA 225, 30°: r 112, c 194. A (100, 300), B (325, 300), C (294, 188),
    // F (212, 300), G (239, 262), V (239, 114).
    const Example cases[] = {
        {"defaults",
         "TriPyramid",
         "<XPos>100</XPos><YPos>300</YPos>",
         1,
         {{{100, 300, 325, 300}},
          {{325, 300, 294, 188}},
          {{294, 188, 100, 300}, true},
          {{212, 300, 294, 188}, true},
          {{239, 262, 239, 114}, true},
          {{100, 300, 239, 114}},
          {{325, 300, 239, 114}},
          {{294, 188, 239, 114}}},
         // " cm" is 22.5 wide in the fixed metrics of size 15
         {{Align::Centre, 212, 295}, {Align::End, 261, 188}, {Align::Start, 234, 262}},
         {{{239, 262}, {239, 252}, {244, 246}, {244, 256}},
          {{212, 300}, {217, 291}, {227, 291}, {222, 300}}}},
        {"fractional angle draws the whole degrees",
         "TriPyramid",
         "<XPos>100</XPos><YPos>300</YPos><AngleTheta>30.9</AngleTheta>",
         1,
         {{{325, 300, 294, 188}}},
         {}},
        {"apex side leaning left at 75 degrees",
         "TriPyramid",
         "<XPos>100</XPos><YPos>300</YPos><AngleTheta>75</AngleTheta>",
         1,
         // r 217, c 58: C (158, 83), G (T(141.3 + 52.7), T(200 + 27.7)) = (194, 227)
         {{{212, 300, 158, 83}, true}},
         {},
         // the mark at G stands right of the height and falls with the line through C
         // and G: k = T(5 × 144 / −36) = −20
         {{{194, 227}, {194, 217}, {199, 237}, {199, 247}}}},
    };
    for (const Example& c : cases)
        Check(c);
    fw::RecordingGraphics g = Recorder();
    Paint(g, "TriPyramid", "<XPos>100</XPos><YPos>300</YPos><UnitStr>!i m!i</UnitStr><VerH>7</VerH>");
    EXPECT_TRUE(Contains(Strings(g), "7"));
    EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::End, 254, 188})); // w of " m" = 15
}

TEST_F(ObliqueSolids, TriangularPyramidWithAnUprightBaseHeight) {
    // At 60° C stands straight above F and G: the mark at G has no slope and is left
    // out; the mark at F stands upright.
    fw::RecordingGraphics g = Recorder();
    Paint(g, "TriPyramid", "<XPos>100</XPos><YPos>300</YPos><AngleTheta>60</AngleTheta>");
    const auto figures = Figures(g);
    ASSERT_EQ(figures.size(), 1);
    EXPECT_EQ(figures[0], (QVector<QPointF>{{212, 300}, {212, 290}, {222, 290}, {222, 300}}));
}

// --- Irregular prism ---

TEST_F(ObliqueSolids, IrregularPrismFacesEdgesAndLabels) {
    const Example cases[] = {
        {"defaults",
         "IrregularPrism",
         "<XPos>100</XPos><YPos>200</YPos><BaseArea>A</BaseArea><HeightStr>h</HeightStr>",
         1,
         {{{100, 200, 100, 116}}, {{205, 200, 205, 116}}},
         {{Align::Centre, 155, 184}, {Align::Start, 210, 142}}},
        {"print",
         "IrregularPrism",
         "<XPos>100</XPos><YPos>200</YPos><BaseArea>A</BaseArea><HeightStr>#ch#c</HeightStr>",
         2,
         {{{200, 400, 200, 232}}, {{410, 400, 410, 232}}},
         {{Align::Centre, 311, 368}, {Align::Centre, 420, 284}}},
    };
    for (const Example& c : cases)
        Check(c);
    fw::RecordingGraphics g = Recorder();
    Paint(g, "IrregularPrism", "<XPos>100</XPos><YPos>200</YPos>");
    const auto faces = Shapes(g, fw::Object2D::Kind::Figure);
    ASSERT_EQ(faces.size(), 2);
    EXPECT_EQ(faces[0].at, QPointF(0, 0));
    EXPECT_EQ(faces[1].at, QPointF(0, -84));
    EXPECT_EQ(faces[0].shape->FillColor, QColor(255, 255, 170));
    EXPECT_EQ(faces[0].shape->BorderColor, QColor(0, 0, 255));
    const QRectF outline = faces[0].shape->OutlinePath().boundingRect();
    EXPECT_NEAR(outline.left(), 100, 0.5);
    EXPECT_NEAR(outline.right(), 205, 0.5); // seven eighths of the side length
    EXPECT_GE(outline.top(), 200 - 0.4 * 84);
    EXPECT_LE(outline.bottom(), 200 + 0.4 * 84);
    for (const Seg& s : Segments(g))
        EXPECT_EQ(s.colour, QColor(0, 0, 255));
}

// --- Every solid ---

// On worksheets each of these figures moves right by the width of its question number.
TEST_F(ObliqueSolids, WorksheetShiftMovesEveryFigure) {
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 6) = "12";
    fw::RecordingGraphics measure = Recorder();
    measure.Bold = true;
    measure.TextSize = 15;
    const int shift = int(measure.StringWidth("12.  "));
    for (const QString name : {"Canal", "Cylinder", "TriangularPrism", "TriPrism2", "Cuboid3D", "Pyramid",
                               "TriPyramid", "IrregularPrism"}) {
        SCOPED_TRACE(name.toStdString());
        QString params;
        for (const Fixture& f : Fixtures())
            if (f.object == name && params.isEmpty()) params = f.params + "<QuesNum>1</QuesNum>";
        K.bQues = true;
        K.bWsh = false;
        fw::RecordingGraphics screen = Recorder();
        Paint(screen, name, params, 2);
        K.bQues = false;
        K.bWsh = true;
        fw::RecordingGraphics sheet = Recorder();
        Paint(sheet, name, params, 2);
        const auto a = Segments(screen), b = Segments(sheet);
        ASSERT_FALSE(a.isEmpty());
        ASSERT_EQ(a.size(), b.size());
        EXPECT_EQ(b.first().line.x1() - a.first().line.x1(), 2 * shift);
    }
}

// The same pairs in any order, with the object's head, draw the same figure.
TEST_F(ObliqueSolids, PairOrderAndHeadDoNotMatter) {
    for (const Fixture& f : Fixtures()) {
        if (!QStringList{"Cylinder", "TriangularPrism", "Cuboid3D", "Pyramid", "TriPyramid", "IrregularPrism"}
                 .contains(f.object))
            continue;
        SCOPED_TRACE(f.file.toStdString());
        static const QRegularExpression pair("<([A-Za-z0-9_]+)>[^<]*</\\1>");
        QStringList pairs;
        for (auto m = pair.globalMatch(f.params); m.hasNext();)
            pairs.prepend(m.next().captured(0));
        fw::RecordingGraphics a = Recorder(), b = Recorder();
        Paint(a, f.object, f.params);
        Paint(b, f.object, "<o>" + f.object + "</o>" + pairs.join(""));
        const auto sa = Segments(a), sb = Segments(b);
        ASSERT_EQ(sa.size(), sb.size());
        for (int i = 0; i < sa.size(); ++i)
            EXPECT_EQ(sa[i].line, sb[i].line);
    }
}

} // namespace
