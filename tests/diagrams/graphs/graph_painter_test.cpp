// The Graph painter's worked examples on the recording surface: box frames and titles,
// the single box of the worked solutions, scale marks, intercept marks, curve marks,
// columns below the axis, and repaints that give the same picture.
#include "DiagramTestSupport.h"
#include "fw_painter_graphics.h"
#include "fw_recording_graphics.h"

#include <QImage>
#include <functional>
#include <QPainter>



namespace {

using namespace DiagramTest;

struct Frame {
    double left, top, width, height;
    QColor border;
};

QVector<Frame> Frames(const fw::RecordingGraphics& g) {
    QVector<Frame> out;
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Rect)) {
        const auto& r = static_cast<const fw::RectShape&>(*p.shape);
        if (r.FillColor != QColor(255, 255, 255)) continue;
        out.push_back({p.at.x() - r.Width / 2, p.at.y() - r.Height / 2, r.Width, r.Height, r.BorderColor});
    }
    return out;
}

QStringList Texts(const fw::RecordingGraphics& g) {
    QStringList out;
    for (const fw::DrawCall& c : g.strings()) out << c.text;
    return out;
}

// The labels' characters in drawing order (the renderer draws a minus sign as a line).
QString Joined(const fw::RecordingGraphics& g) { return Texts(g).join(QString()); }

// Short black strokes across an axis: vertical ones at x (horizontal-axis ticks) and
// horizontal ones at y (vertical-axis ticks).
QVector<double> TickXs(const fw::RecordingGraphics& g, double len) {
    QVector<double> out;
    for (const Seg& s : Segments(g))
        if (s.colour == QColor(0, 0, 0) && s.line.x1() == s.line.x2() && std::abs(s.line.dy()) == len)
            out << s.line.x1();
    return out;
}
QVector<double> TickYs(const fw::RecordingGraphics& g, double len) {
    QVector<double> out;
    for (const Seg& s : Segments(g))
        if (s.colour == QColor(0, 0, 0) && s.line.y1() == s.line.y2() && std::abs(s.line.dx()) == len)
            out << s.line.y1();
    return out;
}

class GraphPainter : public PainterFixture {};

} // namespace

TEST_F(GraphPainter, FiveChoicesInTwoRowsWithTitles) {
    auto g = Recorder();
    Paint(g, "Graph",
          "<XPos>10</XPos><YPos>40</YPos><XYCoordDim1>2</XYCoordDim1><XYCoordDim2>10</XYCoordDim2>"
          "<XYCoordinates>1;1;2;2;1;2;2;4;1;3;2;6;1;4;2;8;1;5;2;10</XYCoordinates><LocalQues>QSTA13</LocalQues>");
    const QVector<Frame> frames = Frames(g);
    ASSERT_EQ(frames.size(), 5);
    const double lefts[] = {10, 184, 358, 10, 184};
    const double tops[] = {40, 40, 40, 237, 237};
    for (int i = 0; i < 5; ++i) {
        // The rectangle primitive centres the box on whole units: an odd height sits half a unit up.
        EXPECT_NEAR(frames[i].left, lefts[i], 0.5) << i;
        EXPECT_NEAR(frames[i].top, tops[i], 0.5) << i;
        EXPECT_EQ(frames[i].width, 168);
        EXPECT_EQ(frames[i].height, 191);
        EXPECT_EQ(frames[i].border, QColor(0, 0, 255));
    }
    const QVector<QRectF> boxes = LabelBoxes(g);
    const QPointF titles[] = {{94, 33}, {268, 33}, {442, 33}, {94, 230}, {268, 230}};
    for (const QPointF& t : titles) EXPECT_TRUE(HasLabel(boxes, {Align::Centre, t.x(), t.y()})) << t.x() << "," << t.y();
    const QString all = Joined(g);
    for (const char* letter : {"A", "B", "C", "D", "E"})
        EXPECT_TRUE(all.contains(QStringLiteral("Graph ") + letter)) << letter;
}

TEST_F(GraphPainter, TheWorkedSolutionsSingleBoxAndPrintScale) {
    const QString params =
        "<XPos>-495</XPos><YPos>0</YPos><XYCoordDim1>2</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
        "<XYCoordinates>0;1;5;11</XYCoordinates><LocalQues>QSLG19</LocalQues><IntCChoice>3</IntCChoice>"
        "<BoxLength>250</BoxLength><ShowCorrect>True</ShowCorrect><OneGraph>True</OneGraph><TitleGap>5</TitleGap>"
        "<TickSize>1</TickSize>";
    auto g = Recorder();
    Paint(g, "Graph", params, 1, 0, 0);
    QVector<Frame> frames = Frames(g);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].left, 17);
    EXPECT_EQ(frames[0].width, 250);
    EXPECT_EQ(frames[0].height, 255);
    EXPECT_FALSE(Texts(g).join("").contains("Graph"));

    // At scale 2 every size doubles, the frame is white, and the object moves with the origin.
    auto print = Recorder();
    Paint(print, "Graph", params, 2, 0, 1100);
    frames = Frames(print);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].border, QColor(255, 255, 255));
    // DrawRect2D pulls a box in when its border is not 1 wide: centre + 1, size - 3.
    EXPECT_EQ(frames[0].width, 500 - 3);
    EXPECT_EQ(frames[0].height, 510 - 3);
    EXPECT_NEAR(frames[0].left, 1100 - 990 + 2 * 512 + 1 + 1.5, 1);
}

TEST_F(GraphPainter, SquareLineGraphMarksBothAxesButNotTheOrigin) {
    auto g = Recorder();
    Paint(g, "Graph",
          "<XPos>0</XPos><YPos>0</YPos><XYCoordDim1>1</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
          "<XYCoordinates>2;3</XYCoordinates><LocalQues>QSLG21</LocalQues><TickSize>2</TickSize>");
    // Box 168: plot from x 23 (margin 12 + gap 11), 122 long, -10..10.
    const QVector<double> xs = TickXs(g, 6);
    const QVector<double> ys = TickYs(g, 6);
    EXPECT_EQ(xs.size(), 10);
    EXPECT_EQ(ys.size(), 10);
    const double plotLeft = 23, plotTop = 23 + 12 + 11;
    for (int k : {-10, -8, -6, -4, -2, 2, 4, 6, 8, 10}) {
        EXPECT_TRUE(xs.contains(std::floor(plotLeft + 122 * (k + 10) / 20.0))) << k;
        EXPECT_TRUE(ys.contains(std::floor(plotTop + 122 * (1 - (k + 10) / 20.0)))) << k;
    }
    EXPECT_FALSE(xs.contains(std::floor(plotLeft + 61)));
    // Numbers centred 2 units right of their horizontal ticks, 2 above the axis, and
    // ending 5 left of the vertical axis, 15 above their ticks.
    const QVector<QRectF> boxes = LabelBoxes(g);
    const double axisX = plotLeft + 61, axisY = plotTop + 61;
    for (int k : {-10, -4, 2, 10}) {
        EXPECT_TRUE(HasLabel(boxes, {Align::Centre, std::floor(plotLeft + 122 * (k + 10) / 20.0) + 2, axisY - 2})) << k;
        EXPECT_TRUE(HasLabel(boxes, {Align::End, axisX - 5, std::floor(plotTop + 122 * (1 - (k + 10) / 20.0)) - 15}))
            << k;
    }
    EXPECT_FALSE(HasLabel(boxes, {Align::Centre, axisX + 2, axisY - 2}));
}

TEST_F(GraphPainter, InterceptLabelsMoveWhenBothFlagsAreSet) {
    const QString head = "<XPos>0</XPos><YPos>0</YPos><XYCoordDim1>2</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
                         "<XYCoordinates>0;-2;3;0</XYCoordinates><LocalQues>QSLG6</LocalQues><HorVer>True</HorVer>"
                         "<PassY>9</PassY><XYICSDim1>2</XYICSDim1><XYICSDim2>2</XYICSDim2>";
    // Range -12..12: plot left 23, top 46, length 122; axes at 84 and 107.
    const int axisX = 23 + 61, axisY = 46 + 61;
    {
        auto g = Recorder();
        Paint(g, "Graph", head + "<XYICS>0;-2;3;0</XYICS>");
        const QVector<QRectF> boxes = LabelBoxes(g);
        const double cy = std::floor(46 + 122 * (1 - 10.0 / 24));
        // -2 right of the axis, 15 above its tick (plus the 2 of QSLG6); 3 raised to XAxisY - 26.
        EXPECT_TRUE(HasLabel(boxes, {Align::Start, double(axisX + 5), cy - 15 + 2}));
        const double cx = std::floor(23 + 122 * 15.0 / 24);
        EXPECT_TRUE(HasLabel(boxes, {Align::Centre, cx + 1, double(axisY - 26)}));
    }
    {
        auto g = Recorder();
        Paint(g, "Graph", head + "<XYICS>3;0;0;-2</XYICS>");
        const QVector<QRectF> boxes = LabelBoxes(g);
        const double cy = std::floor(46 + 122 * (1 - 10.0 / 24));
        EXPECT_TRUE(HasLabel(boxes, {Align::End, double(axisX), cy - 15 + 2}));
        const double cx = std::floor(23 + 122 * 15.0 / 24);
        EXPECT_TRUE(HasLabel(boxes, {Align::Centre, cx + 1, double(axisY - 4)}));
    }
    // A scale step switches the intercept marks off.
    auto g = Recorder();
    Paint(g, "Graph", head + "<XYICS>0;-2;3;0</XYICS><TickSize>1</TickSize><bShowTP>False</bShowTP>");
    EXPECT_FALSE(Texts(g).contains("-2") && TickYs(g, 6).size() == 1);
}

TEST_F(GraphPainter, CurveScaleMarksTheLeftHalfOfAParabola) {
    auto g = Recorder();
    Paint(g, "Graph",
          "<XPos>0</XPos><YPos>0</YPos><XYCoordDim1>2</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
          "<XYCoordinates>-3;1;3;2</XYCoordinates><LocalQues>QPAR1</LocalQues><HorVer>False</HorVer>"
          "<ShowParabola>True</ShowParabola><TickSize>1</TickSize>");
    const QStringList texts = Texts(g);
    for (const char* v : {"9", "4", "1"}) EXPECT_TRUE(texts.contains(QLatin1String(v))) << v;
    EXPECT_FALSE(texts.contains("0"));
    // Six ticks on the horizontal axis (-3..3 without 0), three on the vertical.
    EXPECT_EQ(TickXs(g, 6).size(), 6);
    EXPECT_EQ(TickYs(g, 6).size(), 3);
    // The trace: one blue segment per device unit of the interval (122 on this box).
    int blue = 0;
    for (const Seg& s : Segments(g)) blue += s.colour == QColor(0, 0, 255) ? 1 : 0;
    EXPECT_EQ(blue, 122);
}

TEST_F(GraphPainter, TurningPointAndInterceptsOfAParabola) {
    auto g = Recorder();
    Paint(g, "Graph",
          "<XPos>0</XPos><YPos>0</YPos><XYCoordDim1>3</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
          "<XYCoordinates>-1;1;5;-2;0;-1</XYCoordinates><LocalQues>QPAR4</LocalQues><HorVer>False</HorVer>"
          "<ShowParabola>True</ShowParabola><bShowTP>True</bShowTP><bShowXYICs>True</bShowXYICs>");
    // Box 168 over -1..5 and 0 (VMin) .. 8: plot left 23, top 46, 122 units.
    const QVector<QRectF> boxes = LabelBoxes(g);
    const double tx = std::floor(23 + 122 * 3 / 6.0), ty = std::floor(46 + 122 * (1 - 0 / 9.0));
    EXPECT_TRUE(Joined(g).contains("(2, 1)")); // the minus is a line
    EXPECT_TRUE(HasLabel(boxes, {Align::Start, tx, ty - 8}));
    // The y intercept 3 goes left of the axis (the vertex lies right) and ends there.
    const double axisX = std::floor(23 + 122 / 6.0);
    EXPECT_TRUE(HasLabel(boxes, {Align::End, axisX - 4, std::floor(46 + 122 * (1 - 4 / 9.0)) - 15}));
    // Ticks at the x intercepts 1 and 3 and at the y intercept 3.
    EXPECT_EQ(TickXs(g, 6).size(), 2);
    EXPECT_EQ(TickYs(g, 6).size(), 1);
}

TEST_F(GraphPainter, ColumnsBelowTheAxisHangDownInsideTheBox) {
    auto g = Recorder();
    Paint(g, "Graph",
          "<XPos>0</XPos><YPos>0</YPos><XYCoordDim1>2</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
          "<XYCoordinates>2;6;4;-5</XYCoordinates><LocalQues>QSTA17</LocalQues><HorVer>False</HorVer>"
          "<BarGraphXLblData>up;down;x;y</BarGraphXLblData>");
    QVector<QRectF> columns;
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Rect)) {
        const auto& r = static_cast<const fw::RectShape&>(*p.shape);
        if (r.FillColor == QColor(0, 0, 255))
            columns << QRectF(p.at.x() - r.Width / 2, p.at.y() - r.Height / 2, r.Width, r.Height);
    }
    ASSERT_EQ(columns.size(), 2);
    const QVector<Frame> frames = Frames(g);
    ASSERT_EQ(frames.size(), 1);
    const QRectF box(frames[0].left, frames[0].top, frames[0].width, frames[0].height);
    EXPECT_TRUE(box.contains(columns[0]));
    EXPECT_TRUE(box.contains(columns[1]));
    // The second column starts at the axis and goes down.
    EXPECT_LT(columns[0].bottom(), columns[1].bottom());
    EXPECT_NEAR(columns[0].bottom(), columns[1].top(), 1);
    // Two labels of the four given: a column graph has at most three.
    EXPECT_TRUE(Joined(g).contains("updown"));
}

TEST_F(GraphPainter, RepaintsWriteTheSameScaleNumbers) {
    const QString params =
        "<XPos>0</XPos><YPos>0</YPos><XYCoordDim1>4</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
        // Row 1 (x 0.5) is no multiple of the step, so the scale's running value never
        // starts from row 1: it must not carry over from the paint before.
        "<XYCoordinates>0.5;2;2;6;3;4;4;8</XYCoordinates><LocalQues>QSTA11</LocalQues><HorVer>False</HorVer>"
        "<TickSize>1</TickSize>";
    auto first = Recorder();
    Paint(first, "Graph", params);
    auto second = Recorder();
    Paint(second, "Graph", params);
    EXPECT_FALSE(Texts(first).isEmpty());
    EXPECT_EQ(Texts(first), Texts(second));
    EXPECT_EQ(LabelBoxes(first), LabelBoxes(second));
}

TEST_F(GraphPainter, MalformedSeriesDrawNothing) {
    struct Case { const char* name; const char* params; };
    const Case cases[] = {
        {"reversed curve", "<XYCoordDim1>2</XYCoordDim1><XYCoordDim2>2</XYCoordDim2><XYCoordinates>3;1;-3;2</XYCoordinates>"
                           "<LocalQues>QPAR1</LocalQues><ShowParabola>True</ShowParabola><TickSize>1</TickSize>"},
        {"rate 0", "<XYCoordDim1>3</XYCoordDim1><XYCoordDim2>2</XYCoordDim2><XYCoordinates>0;2;3;0;0;100</XYCoordinates>"
                   "<LocalQues>QIND40</LocalQues><ShowParabola>True</ShowParabola><TickSize>1</TickSize>"},
        {"all equal, never widened", "<XYCoordDim1>2</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
                                     "<XYCoordinates>0;0;0;0</XYCoordinates><LocalQues>QSTA11</LocalQues>"
                                     "<HorVer>False</HorVer><TickSize>1</TickSize>"},
        {"no rows", "<XYCoordDim1>0</XYCoordDim1><XYCoordDim2>2</XYCoordDim2><LocalQues>QSLG19</LocalQues>"},
        {"tiny box", "<XYCoordDim1>1</XYCoordDim1><XYCoordDim2>2</XYCoordDim2><XYCoordinates>1;1</XYCoordinates>"
                     "<BoxLength>30</BoxLength><LocalQues>QSLG19</LocalQues>"},
    };
    for (const Case& c : cases) {
        auto g = Recorder();
        Paint(g, "Graph", QString::fromLatin1(c.params));
        EXPECT_TRUE(g.calls().isEmpty()) << c.name;
    }
}

TEST_F(GraphPainter, FiveChoicesPictureAtScreenAndPrintScale) {
    // The five lettered point sets of a straight-line question, drawn into a picture at
    // scale 1 and 2: all ink falls inside the five boxes (and their titles above them).
    const QString params =
        "<XPos>10</XPos><YPos>30</YPos><XYCoordDim1>3</XYCoordDim1><XYCoordDim2>10</XYCoordDim2>"
        "<XYCoordinates>1;2;3;4;5;6;2;1;4;3;6;5;0;0;2;2;4;4;1;1;2;4;3;9;5;5;6;6;7;7</XYCoordinates>"
        "<LocalQues>QSLG17</LocalQues><TickSize>2</TickSize><PassU>1</PassU>";
    for (int scale : {1, 2}) {
        QImage image(540 * scale, 450 * scale, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            fw::PainterGraphics g(&painter, image.width(), image.height());
            DiagramDispatch::Dispatch(g, "Graph", 1, params, scale, 0, 0);
        }
        image.save(QStringLiteral(GRAPH_TEST_OUTPUT_DIR "/five-choices-scale%1.png").arg(scale));
        QVector<QRect> boxes;
        for (int s = 1; s <= 5; ++s) {
            const int left = (10 + (s <= 3 ? s - 1 : s - 4) * 174) * scale;
            const int top = (s <= 3 ? 30 : 227) * scale;
            // The frame's pen is centred on its edge: one unit of it lies outside.
            boxes << QRect(left - scale, top - 16 * scale, 170 * scale + 1, 209 * scale + 1);
        }
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
                ++ink;
                bool inside = false;
                for (const QRect& b : boxes) inside |= b.contains(x, y);
                ASSERT_TRUE(inside) << "ink at " << x << "," << y << " scale " << scale;
            }
        EXPECT_GT(ink, 1000 * scale);
    }
}

namespace {

int BlueSegments(const fw::RecordingGraphics& g) {
    int n = 0;
    for (const Seg& s : Segments(g)) n += s.colour == QColor(0, 0, 255) ? 1 : 0;
    return n;
}

int Dots(const fw::RecordingGraphics& g, double diameter) {
    int n = 0;
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Oval)) {
        const auto& o = static_cast<const fw::OvalShape&>(*p.shape);
        n += o.Width == diameter && o.FillColor == QColor(0, 0, 255) && o.Fill > 0 ? 1 : 0;
    }
    return n;
}

} // namespace

TEST_F(GraphPainter, CurveFamiliesByTheNumbers) {
    const QString box = "<XPos>0</XPos><YPos>0</YPos><XYCoordDim2>2</XYCoordDim2><HorVer>False</HorVer>"
                        "<ShowParabola>True</ShowParabola>";
    struct Case {
        const char* name;
        const char* params;
        std::function<int(const fw::RecordingGraphics&)> measure;
        int expected;
    };
    const Case cases[] = {
        // 122 samples drawn 3 on, 3 off, starting with a dash: 20 whole rounds and 2 more.
        {"dashed trace", "<XYCoordDim1>2</XYCoordDim1><XYCoordinates>-3;1;3;2</XYCoordinates><LocalQues>QPAR1</LocalQues>"
                         "<ShowDashedLine>True</ShowDashedLine>",
         BlueSegments, 62},
        {"straight line is one segment", "<XYCoordDim1>2</XYCoordDim1><XYCoordinates>-3;2;3;1</XYCoordinates>"
                                         "<LocalQues>QPAR1</LocalQues><ShowDashedLine>True</ShowDashedLine>",
         BlueSegments, 1},
        // Operator 0: every point of the 13 x 13 lattice (pitch 10 over 122 units) is dotted.
        {"whole region dotted", "<XYCoordDim1>3</XYCoordDim1><XYCoordinates>-3;1;3;0;0;-4</XYCoordinates>"
                                "<LocalQues>QPAR18</LocalQues><ShowReqRegion>True</ShowReqRegion>",
         [](const fw::RecordingGraphics& g) { return Dots(g, 2); }, 169},
        // 2^x over -3..3: 1, 2, 4 and 8 are marked; 0.125, 0.25 and 0.5 are not.
        {"exponential values", "<XYCoordDim1>2</XYCoordDim1><XYCoordinates>-3;2;3;1</XYCoordinates>"
                               "<LocalQues>QIND39</LocalQues><TickSize>1</TickSize>",
         [](const fw::RecordingGraphics& g) { return int(TickYs(g, 6).size()); }, 4},
        {"exponential ticks", "<XYCoordDim1>2</XYCoordDim1><XYCoordinates>-3;2;3;1</XYCoordinates>"
                              "<LocalQues>QIND39</LocalQues><TickSize>2</TickSize>",
         [](const fw::RecordingGraphics& g) { return int(TickXs(g, 6).size()); }, 2},
        // x^2 and 2 - x^2 meet at x = -1 and 1: two black dots.
        {"intersections", "<XYCoordDim1>4</XYCoordDim1><XYCoordinates>-3;1;3;-1;0;2;0;2</XYCoordinates>"
                          "<LocalQues>QPAR15</LocalQues><bShowIntersect>True</bShowIntersect>",
         [](const fw::RecordingGraphics& g) {
             int n = 0;
             for (const Placed& p : Shapes(g, fw::Object2D::Kind::Oval))
                 n += static_cast<const fw::OvalShape&>(*p.shape).FillColor == QColor(0, 0, 0) ? 1 : 0;
             return n;
         },
         2},
        {"legend of another code is its frame alone", "<XYCoordDim1>2</XYCoordDim1><XYCoordinates>-3;1;3;2</XYCoordinates>"
                                                      "<LocalQues>QPAR1</LocalQues><ShowYequalX2>True</ShowYequalX2>",
         [](const fw::RecordingGraphics& g) {
             int n = 0;
             for (const Placed& p : Shapes(g, fw::Object2D::Kind::Rect)) {
                 const auto& r = static_cast<const fw::RectShape&>(*p.shape);
                 n += r.Width == 100 && r.Height == 50 ? 1 : 0;
             }
             return n;
         },
         1},
    };
    for (const Case& c : cases) {
        auto g = Recorder();
        Paint(g, "Graph", box + QString::fromLatin1(c.params));
        EXPECT_EQ(c.measure(g), c.expected) << c.name;
    }
}

TEST_F(GraphPainter, PointGraphsNumberTheirOwnCoordinates) {
    // The worked solutions' straight-line graph: six points, every coordinate marked.
    auto g = Recorder();
    Paint(g, "Graph",
          "<XPos>-495</XPos><YPos>0</YPos><XYCoordDim1>6</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
          "<XYCoordinates>0;1;1;3;2;5;3;7;4;9;5;11</XYCoordinates><LocalQues>QSLG19</LocalQues>"
          "<IntCChoice>2</IntCChoice><BoxLength>250</BoxLength><ShowCorrect>True</ShowCorrect><HorVer>False</HorVer>"
          "<TickSize>1</TickSize><OneGraph>True</OneGraph><TitleGap>5</TitleGap>");
    // Box at 17; plot from (40, 28), 204 long; x 0..10, y -0.88..11.
    const double vMin = -0.08 * 11;
    auto mapX = [](double x) { return std::floor(40 + 204 * x / 10); };
    auto mapY = [&](double y) { return std::floor(28 + 204 * (1 - (y - vMin) / (11 - vMin))); };
    const double axisX = 40, axisY = std::trunc(28 + 204 * (1 - (0 - vMin) / (11 - vMin)));
    const QVector<QRectF> boxes = LabelBoxes(g);
    for (int x = 0; x <= 5; ++x) {
        const int y = 2 * x + 1;
        if (x != 0) {
            EXPECT_TRUE(HasLabel(boxes, {Align::Centre, mapX(x) + 2, axisY - 2})) << x;
        }
        EXPECT_TRUE(HasLabel(boxes, {Align::End, axisX - 4, mapY(y) - 15})) << y;
    }
    EXPECT_EQ(TickXs(g, 6).size(), 5);
    EXPECT_EQ(TickYs(g, 6).size(), 6);

    // Rate graphs number the hours of the day from PassV.
    auto rate = Recorder();
    Paint(rate, "Graph",
          "<XPos>0</XPos><YPos>0</YPos><XYCoordDim1>3</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
          "<XYCoordinates>1;20;2;35;3;50</XYCoordinates><LocalQues>QRAT9</LocalQues><PassV>11</PassV>"
          "<TickSize>1</TickSize><HorVer>False</HorVer>");
    const QString text = Joined(rate);
    EXPECT_TRUE(text.contains("11 am")) << text.toStdString();
    EXPECT_TRUE(text.contains("12 pm")) << text.toStdString();
    EXPECT_TRUE(text.contains("1 pm")) << text.toStdString();
}
