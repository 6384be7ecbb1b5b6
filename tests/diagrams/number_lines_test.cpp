// The number lines, the angle type diagram, the plane figure on a grid and the flower
// bed: their worked examples on the recording surface.
#include "DiagramTestSupport.h"
#include "DisplayWriters.h"

#include <QPolygonF>

namespace {

using namespace DiagramTest;

// Paints diagrams from strings of tag pairs onto a recording surface, then compares the recorded
// strokes, shapes and texts with fixed coordinates. Paint fills a fresh Recorder; Segments,
// Shapes, Strings and LabelBoxes read it back, and the helpers here narrow those results down to
// ticks, arcs or joined text. The worksheet tests also go through the shared state behind
// AlgebraCompKestal::P(): the screen picture has to be recorded before bQues and bWsh are
// switched, or there is no unshifted drawing to set against the sheet. One test draws nothing and
// compares the parameter strings built by the writer functions.
class Displays : public PainterFixture {};

// Finds a segment whichever end it was drawn from. An invalid colour or a negative width means
// that property is not compared, so the defaults test position alone.
bool HasSeg(const QVector<Seg>& segs, QLineF want, QColor colour = QColor(), double width = -1) {
    for (const Seg& s : segs) {
        const bool same = (s.line.p1() == want.p1() && s.line.p2() == want.p2()) ||
                          (s.line.p1() == want.p2() && s.line.p2() == want.p1());
        if (same && (!colour.isValid() || s.colour == colour) && (width < 0 || s.width == width)) return true;
    }
    return false;
}

// Vertical segments that start on the line y (ticks), by x.
QMap<double, double> Ticks(const QVector<Seg>& segs, double y, QColor colour = QColor(0, 0, 0)) {
    // The map sorts by x, so firstKey and lastKey are the outermost ticks and iteration runs left
    // to right. Two ticks at one x would count once, with the later length kept. Strokes that
    // start above the line, such as the step arrow, fail the y1 test.
    QMap<double, double> out;
    for (const Seg& s : segs)
        if (s.colour == colour && s.line.x1() == s.line.x2() && s.line.y1() == y && s.line.y2() > y)
            out[s.line.x1()] = s.line.y2() - y;
    return out;
}

// Joins the pieces in drawing order with nothing between them, so a label drawn in several pieces
// can still be found by contains. Neighbouring labels run together too: "2.3" followed by "2.4"
// reads "2.32.4".
QString DrawnText(const fw::RecordingGraphics& g) {
    QString all;
    for (const auto& s : Strings(g)) all += s.text;
    return all;
}

// ---- Stepped number line ----

TEST_F(Displays, SteppedLineTicksLabelsAndArrow) {
    struct Case {
        int step;
        double arrowX; // -1: no arrow
    };
    const QString base = "<FirstNum>2.3</FirstNum><LastNum>2.4</LastNum><XPos>40</XPos><YPos>60</YPos>";
    // Step n points at tick n, which lies at 40 + 20 + 20n: step 7 gives 200 and step 10 gives
    // 260, the last tick. Steps −1 and 11 fall just outside 0 to 10 and must draw no arrow.
    for (const Case k : {Case{7, 40 + 8 * 20}, Case{0, 40 + 20}, Case{10, 40 + 220}, Case{-1, -1}, Case{11, -1}}) {
        SCOPED_TRACE(k.step);
        auto g = Recorder();
        Paint(g, "NumberLine2", base + QString("<Step1>%1</Step1>").arg(k.step));
        const auto segs = Segments(g);
        // Blue line 240 long; black ticks every 20 from 20, 10 long at the ends, 8 in the middle.
        EXPECT_TRUE(HasSeg(segs, QLineF(40, 60, 280, 60), QColor(0, 0, 255)));
        const auto ticks = Ticks(segs, 60);
        // Eleven ticks, 60 to 260 at 20 apart. The test has to stop here on a wrong count, since
        // firstKey and lastKey need a map that is not empty.
        ASSERT_EQ(ticks.size(), 11);
        EXPECT_EQ(ticks.firstKey(), 60);
        EXPECT_EQ(ticks.lastKey(), 260);
        EXPECT_EQ(ticks.value(60), 10);
        EXPECT_EQ(ticks.value(160), 8);
        // An ordinary tick is 6 long, shorter than the middle one at 160 and the two ends.
        EXPECT_EQ(ticks.value(80), 6);
        EXPECT_EQ(ticks.value(260), 10);
        const auto boxes = LabelBoxes(g);
        EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 60, 65}));
        EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 260, 65}));
        EXPECT_TRUE(DrawnText(g).contains("2.3"));
        EXPECT_TRUE(DrawnText(g).contains("2.4"));
        // Without an arrow this searches at x = −1, where nothing should be found, so one
        // comparison with the sign of arrowX covers both outcomes.
        const bool arrow = HasSeg(segs, QLineF(k.arrowX, 56, k.arrowX, 30), QColor(0, 0, 0));
        EXPECT_EQ(arrow, k.arrowX >= 0);
        // Counts vertical strokes starting above the line whatever their x or colour, so an arrow
        // at a wrong place fails as well. Ticks start at 60 itself and are not counted.
        int down = 0;
        for (const Seg& s : segs) down += s.line.y1() < 60 && s.line.x1() == s.line.x2() ? 1 : 0;
        EXPECT_EQ(down, k.arrowX >= 0 ? 1 : 0);
    }
}

TEST_F(Displays, SteppedLineWholeNumbersAndWorksheetShift) {
    auto screen = Recorder();
    const QString obj = "<FirstNum>5</FirstNum><LastNum>6</LastNum><Step1>3</Step1><XPos>40</XPos><YPos>60</YPos>"
                        "<QuesNum>1</QuesNum>";
    Paint(screen, "NumberLine2", obj);
    EXPECT_TRUE(DrawnText(screen).contains("5"));
    // Whole end values must be written without a decimal point; the whole joined text is searched,
    // so no other label may bring one in.
    EXPECT_FALSE(DrawnText(screen).contains("."));
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 6) = "12";
    // Switched only after the screen drawing, so that just the second recording takes the
    // worksheet shift.
    K.bQues = false;
    K.bWsh = true;
    auto sheet = Recorder();
    Paint(sheet, "NumberLine2", obj);
    // "12.  " in bold at 15 with fixed metrics: 5 characters of 7.5, cut to whole pixels.
    const double shift = 37;
    // Both ends move by the same 37 (37.5 cut down), so the line keeps its length of 240.
    EXPECT_TRUE(HasSeg(Segments(sheet), QLineF(40 + shift, 60, 280 + shift, 60), QColor(0, 0, 255)));
}

TEST(DisplayWriters, PairsInTheirOrder) {
    auto& K = AlgebraCompKestal::P();
    // The writers read these two values themselves: iLoop comes out as QuesNum 4 in the
    // NumberLine2 string, and SetQuestion as LocalQues in the NumberLine3 string. Neither is
    // passed as an argument.
    K.iLoop = 4;
    K.SetQuestion = "QSLG14";
    // Whole strings are compared, so the order of the pairs and the way numbers are written (2.3,
    // not 2.30) are both fixed. The caller's extra pairs come last.
    EXPECT_EQ(Objects7and8::ParamNumberLine2(2.3, 2.4, 7, 200, 50, "<X>1</X>"),
              "<o>NumberLine2</o><FirstNum>2.3</FirstNum><LastNum>2.4</LastNum><Step1>7</Step1><XPos>200</XPos>"
              "<YPos>50</YPos><QuesNum>4</QuesNum><X>1</X>");
    EXPECT_EQ(Objects7and8::ParamNumberLine3(30, 80, "T", "P;1"),
              "<o>NumberLine3</o><XPos>30</XPos><YPos>80</YPos><Str2>T</Str2><TempCity>P;1</TempCity>"
              "<LocalQues>QSLG14</LocalQues>");
    EXPECT_EQ(Objects7and8::ParamAngleType(400, 10, 60, "<GetIndex>3</GetIndex>"),
              "<o>AngleType</o><XPos>400</XPos><YPos>10</YPos><AngleB>60</AngleB><GetIndex>3</GetIndex>");
    EXPECT_EQ(Objects7and8::ParamPlaneFig(550, 20, "circle", 6, 2, ""),
              "<o>PlaneFig</o><XPos>550</XPos><YPos>20</YPos><PolyName>circle</PolyName><Length>6</Length>"
              "<Width>2</Width>");
    // The table writer takes its question number as an argument: QuesNum is 3 here although iLoop
    // is still 4.
    EXPECT_EQ(ObjectsModule::ParamTable(10, 20, 2, 2, "a;b;c;d", 3, "<Buffer>2</Buffer>"),
              "<o>Table</o><XPos>10</XPos><YPos>20</YPos><nRows>2</nRows><nCols>2</nCols>"
              "<DataString>a;b;c;d</DataString><QuesNum>3</QuesNum><Buffer>2</Buffer>");
}

// ---- Temperature number line ----

struct TempCase {
    QString name;
    // code is sent as LocalQues and picks the layout; marks is sent as TempCity, a list of letter
    // and value in turn, split by semicolons.
    QString code, marks;
    QVector<double> dots;     // tick x of each dot, in order
    QStringList letters;      // letters drawn
    QVector<double> longTicks; // tick x of every tick 10 long
    // Number of labels whose top is 1 below the line, which tells tick labels from the title,
    // letters and unit.
    int tickLabels;
    // Whether the unit stands past the right end of the line; false requires that it is absent.
    bool unit;
};

TEST_F(Displays, TemperatureLineLayouts) {
    // x 30, y 80: tick k of spacing p lies at 30 + k × p + 6.
    auto at8 = [](int k) { return 30.0 + 8 * k + 6; };
    auto at24 = [](int k) { return 30.0 + 24 * k + 6; };
    // Value v sits at tick v + 1 for QSLG14 (0 to 40), v + 11 for QINT1 (−10 to 30) and v + 6 for
    // QINT2 (−5 to 5). Values off the scale get no dot, as L at −3 or T at 99. Of two marks with
    // one value the first listed stays, and 12.7 is cut to 12, tick 13. Dots are expected from
    // left to right, not in list order: P;12 before D;0 still gives D first. QINT3 ignores its
    // marks, and a lower-case code works like an upper-case one.
    const TempCase cases[] = {
        {"QSLG14", "QSLG14", "P;12;L;-3;D;0;T;25", {at8(1), at8(13), at8(26)}, {"D", "P", "T"},
         {at8(1), at8(11), at8(21), at8(31), at8(41)}, 5, true},
        {"same value", "QSLG14", "P;5;L;5;D;0;T;25", {at8(1), at8(6), at8(26)}, {"D", "P", "T"},
         {at8(1), at8(11), at8(21), at8(31), at8(41)}, 5, true},
        {"fraction", "QSLG14", "P;12.7;L;40;D;-1;T;2", {at8(3), at8(13), at8(41)}, {"T", "P", "L"},
         {at8(1), at8(11), at8(21), at8(31), at8(41)}, 5, true},
        {"QINT1", "QINT1", "P;-10;L;0;D;30;T;99", {at8(1), at8(11), at8(41)}, {"P", "L", "D"},
         {at8(1), at8(11), at8(21), at8(31), at8(41)}, 5, true},
        {"QINT2", "QINT2", "a;-4;b;-1;c;0;d;3;e;5", {at24(2), at24(5), at24(6), at24(9), at24(11)}, {},
         {at24(1), at24(6), at24(11)}, 11, false},
        {"QINT3", "QINT3", "P;1;L;2;D;3;T;4", {}, {}, {at24(1), at24(6), at24(11), at24(16), at24(21)}, 21, false},
        {"QINT4", "qint4", "", {}, {}, {at24(1), at24(6), at24(11), at24(16), at24(21)}, 21, false},
        {"short marks", "QSLG14", "P;12", {at8(13)}, {"P"}, {at8(1), at8(11), at8(21), at8(31), at8(41)}, 5, true},
        {"QINT2 short", "QINT2", "a;3", {at24(9)}, {}, {at24(1), at24(6), at24(11)}, 11, false},
    };
    for (const TempCase& k : cases) {
        SCOPED_TRACE(k.name.toStdString());
        auto g = Recorder();
        Paint(g, "NumberLine3",
              "<XPos>30</XPos><YPos>80</YPos><Str2>Line A</Str2><TempCity>" + k.marks + "</TempCity><LocalQues>" +
                  k.code + "</LocalQues>");
        QVector<double> dots;
        for (const Placed& p : Shapes(g, fw::Object2D::Kind::Oval)) {
            EXPECT_EQ(p.at.y(), 80);
            EXPECT_EQ(p.shape->FillColor, QColor(0, 0, 255));
            dots << p.at.x();
        }
        // Compares the order of drawing as well as the places, because dots were collected as
        // recorded.
        EXPECT_EQ(dots, k.dots);
        QVector<double> longTicks;
        const auto ticks = Ticks(Segments(g), 80);
        for (auto it = ticks.begin(); it != ticks.end(); ++it)
            if (it.value() == 10) longTicks << it.key();
        // Ticks come out of the map by rising x, so the expected list must be written from left to
        // right.
        EXPECT_EQ(longTicks, k.longTicks);
        const auto boxes = LabelBoxes(g);
        int tickLabels = 0;
        for (const QRectF& b : boxes) tickLabels += b.top() == 81 ? 1 : 0;
        EXPECT_EQ(tickLabels, k.tickLabels);
        // Used only as a counter: one empty entry for each label 28 above the line. Cases without
        // letters therefore also prove that no label stands at that height.
        QStringList letters;
        for (const QRectF& b : boxes)
            if (b.top() == 80 - 28) letters << "";
        EXPECT_EQ(letters.size(), k.letters.size());
        // Each letter is centred 1 right of its dot, so letters and dots in a case must be listed
        // in step.
        for (int i = 0; i < k.letters.size(); ++i)
            EXPECT_TRUE(HasLabel(boxes, {Align::Centre, k.dots.value(i) + 1, 52}));
        QString drawn = DrawnText(g);
        for (const QString& l : k.letters) EXPECT_TRUE(drawn.contains(l)) << l.toStdString();
        const bool wide = k.code.startsWith("QINT2") || k.code.toUpper().startsWith("QINT3") ||
                          k.code.toUpper().startsWith("QINT4");
        // The length runs past the last tick by 28 on the wide lines and 16 on the others: the
        // last QINT2 tick is at 30 + 264 + 6 = 300 and the end at 328; with spacing 8 the last
        // tick is at 364 and the end at 380.
        const double length = wide ? (k.code.toUpper() == "QINT2" ? 298 : 538) : 350;
        // The title is centred over the whole line, 40 above it on the wide layouts and 48 above
        // it on the rest.
        EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 30 + length / 2, wide ? 40.0 : 32.0}));
        EXPECT_EQ(HasLabel(boxes, {Align::Start, 30 + length + 6, 64}), k.unit);
    }
}

// ---- Inequality number line ----

TEST_F(Displays, InequalityLineCircleAndArrow) {
    struct Case {
        int num2;
        bool filled;
        double p1, p2; // arrow from p2 to its head at p1
    };
    // x 40, y 56 + 4 = 60, gap 30, length 360: circle at 220, the middle at 220 too.
    for (const Case k : {Case{1, false, 400, 230}, Case{2, false, 40, 210}, Case{3, true, 400, 230},
                         Case{4, true, 40, 210}, Case{0, false, 40, 210}, Case{5, true, 40, 210}}) {
        SCOPED_TRACE(k.num2);
        auto g = Recorder();
        Paint(g, "NumberLine", QString("<Num1>3</Num1><XPos>40</XPos><YPos>56</YPos><Num2>%1</Num2>").arg(k.num2));
        const auto segs = Segments(g);
        EXPECT_TRUE(HasSeg(segs, QLineF(40, 60, 400, 60), QColor(0, 0, 0)));
        // The arrow lies 1 above the line and begins at the circle's edge: centre 220 with radius
        // 10 gives 230 going right and 210 going left. Its head is at the end of the line.
        EXPECT_TRUE(HasSeg(segs, QLineF(k.p2, 59, k.p1, 59), QColor(0, 0, 255), 2));
        const auto ovals = Shapes(g, fw::Object2D::Kind::Oval);
        // Stops the test before ovals[0] is read. The cast below relies on Shapes having returned
        // ovals alone.
        ASSERT_EQ(ovals.size(), 1);
        EXPECT_EQ(ovals[0].at, QPointF(220, 60));
        const auto& oval = static_cast<const fw::OvalShape&>(*ovals[0].shape);
        EXPECT_EQ(oval.Width, 20);
        EXPECT_EQ(oval.BorderColor, QColor(0, 0, 255));
        EXPECT_EQ(oval.Fill, k.filled ? 50 : 0);
        // Labels −2 to 8 at label size, 2 right of each tick.
        const auto boxes = LabelBoxes(g);
        // Tick t stands for Num1 + t − 6: with Num1 = 3, tick 1 is −2, tick 6 is 3 under the
        // circle and tick 11 is 8.
        for (int t = 1; t <= 11; ++t) EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 40 + 30.0 * t + 2, 62})) << t;
        for (const auto& s : Strings(g)) EXPECT_EQ(s.state.TextSize, 13);
        EXPECT_TRUE(DrawnText(g).startsWith("2")); // the minus is drawn as a line
        EXPECT_TRUE(DrawnText(g).endsWith("8"));
    }
}

TEST_F(Displays, InequalityCircleStaysAtTheSixthTickWhateverTheLength) {
    auto g = Recorder();
    Paint(g, "NumberLine", "<Num1>0</Num1><XPos>40</XPos><YPos>56</YPos><Num2>1</Num2><SideLength>300</SideLength>");
    EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Oval)[0].at, QPointF(220, 60));
    // The arrow does follow the length: the middle of a 300 line is 190, plus the radius 10 gives
    // 200, and the head is at 340. The circle stays at 40 + 6 × 30 = 220.
    EXPECT_TRUE(HasSeg(Segments(g), QLineF(200, 59, 340, 59), QColor(0, 0, 255), 2));
}

// ---- Angle type ----

QVector<const fw::ArcShape*> Arcs(const fw::RecordingGraphics& g, QVector<QPointF>* at = nullptr) {
    // The pointers are not owned, so the recording must outlive the result. Places are appended to
    // at in the same order, giving both lists matching indices.
    QVector<const fw::ArcShape*> out;
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Arc)) {
        out << static_cast<const fw::ArcShape*>(p.shape.get());
        if (at) *at << p.at;
    }
    return out;
}

// Rounds to a thousandth of a degree, so that a start angle converted from radians can be compared
// with EXPECT_EQ.
double Deg(double radians) {
    return std::round(radians * 180 / 3.141592653589793 * 1000) / 1000;
}

TEST_F(Displays, AngleTypeKinds) {
    struct Case {
        int angle;
        QString letters; // the letters drawn, in order of drawing
        double arcStart, arcSpan;
        int sides; // solid black sides drawn
    };
    // Angles up to 180 are swept with a negative span and larger ones with a positive span; a full
    // turn is drawn as 359. The −1 start of the right angle means that its arc is not checked.
    // GetIndex 4 gives D, E and F only for 60, 130 and 250; the other angles keep their own
    // letters.
    const Case cases[] = {
        {60, "EDF", 0, -60, 2}, {130, "EDF", 0, -130, 2}, {250, "EDF", 0, 250, 2},
        {90, "BCA", -1, -1, 2}, {180, "ABO", 0, -180, 1}, {360, "AO", 0, 359, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.angle);
        auto g = Recorder();
        Paint(g, "AngleType", QString("<XPos>150</XPos><YPos>200</YPos><AngleB>%1</AngleB><GetIndex>4</GetIndex>").arg(k.angle));
        QString letters = DrawnText(g);
        letters.remove(' ');
        // Both sides are sorted, so the test fixes which letters appear and how often, but not
        // their order.
        QString sorted = letters, want = k.letters;
        std::sort(sorted.begin(), sorted.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(sorted, want);
        QVector<QPointF> at;
        const auto arcs = Arcs(g, &at);
        if (k.arcStart >= 0) {
            ASSERT_GE(arcs.size(), 1);
            // Where several arcs are recorded, the last one is taken as the angle's own.
            EXPECT_EQ(Deg(arcs.last()->StartAngle), k.arcStart);
            EXPECT_NEAR(Deg(arcs.last()->ArcAngle), k.arcSpan, 0.01);
        }
        int black = 0;
        // The length limit keeps short black strokes out of the count of sides.
        for (const Seg& s : Segments(g)) black += s.colour == QColor(0, 0, 0) && s.line.length() > 20 ? 1 : 0;
        EXPECT_EQ(black, k.sides);
    }
}

TEST_F(Displays, AngleTypeRightAngleArmsAndReadingRules) {
    // A right angle: arms four fifths of SideA, letters from A whatever GetIndex says.
    auto g = Recorder();
    Paint(g, "AngleType", "<XPos>100</XPos><YPos>200</YPos><AngleB>90</AngleB><GetIndex>7</GetIndex>");
    // SideA is absent here, so the arm is four fifths of the default 100: from 100 to 180.
    EXPECT_TRUE(HasSeg(Segments(g), QLineF(100, 200, 180, 200), QColor(0, 0, 0)));
    // SideA missing keeps 100; given twice, the first counts.
    struct Case {
        QString extra;
        double right;
    };
    // With 50 given before 80 the line must end at 150; taking the second value would end it at
    // 180.
    for (const Case& k : {Case{"", 200}, Case{"<SideA>50</SideA><SideA>80</SideA>", 150}}) {
        auto h = Recorder();
        Paint(h, "AngleType", "<XPos>100</XPos><YPos>200</YPos><AngleB>180</AngleB>" + k.extra);
        EXPECT_TRUE(HasSeg(Segments(h), QLineF(100, 200, k.right, 200), QColor(0, 0, 0))) << k.extra.toStdString();
    }
}

TEST_F(Displays, RevolutionPutsTheColourBack) {
    auto g = Recorder();
    g.ForeColor = QColor(0, 128, 0);
    DiagramDispatch::Call c;
    c.tags = DiagramDispatch::TagReader("<XPos>100</XPos><YPos>100</YPos><AngleB>360</AngleB>");
    // Runs the painter straight from the table, so the only colour set before it is the green
    // above, which has to be back once the full turn is drawn.
    DiagramDispatch::Find(u"AngleType")(g, c);
    EXPECT_EQ(g.ForeColor, QColor(0, 128, 0));
}

// ---- Plane figure on a grid ----

TEST_F(Displays, PlaneFigureShapes) {
    struct Case {
        QString name;
        int length, width;
        fw::Object2D::Kind kind;
        // An invalid colour means that no figure is expected, as for an unknown or empty name; the
        // grid must still be drawn.
        QColor fill;
        QRectF bounds; // of the shape's outline, device units; empty: no shape
    };
    // Grid at (40, 40), squares of 17: centre (125, 125).
    const Case cases[] = {
        {"circle", 6, 2, fw::Object2D::Kind::Oval, QColor(0, 170, 0), QRectF(75, 75, 100, 100)},
        {"rectangle", 6, 4, fw::Object2D::Kind::Rect, QColor(80, 187, 255), QRectF(76.5, 93.5, 99, 65)},
        {"square", 4, 4, fw::Object2D::Kind::Rect, QColor(238, 238, 0), QRectF(93.5, 93.5, 65, 65)},
        {"Triangle", 8, 6, fw::Object2D::Kind::Figure, QColor(255, 255, 0), QRectF(59, 77, 133, 98)},
        {"hexagon", 6, 6, fw::Object2D::Kind::Figure, QColor(204, 204, 0), QRectF()},
        {"kite", 6, 6, fw::Object2D::Kind::Figure, QColor(), QRectF()},
        {"", 6, 6, fw::Object2D::Kind::Figure, QColor(), QRectF()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name.toStdString());
        auto g = Recorder();
        Paint(g, "PlaneFig",
              QString("<XPos>40</XPos><YPos>40</YPos><PolyName>%1</PolyName><Length>%2</Length><Width>%3</Width>")
                  .arg(k.name)
                  .arg(k.length)
                  .arg(k.width));
        // The grid: a 170 square and nine lines each way, drawn after the shape.
        const auto& calls = g.calls();
        ASSERT_FALSE(calls.isEmpty());
        const auto rects = Shapes(g, fw::Object2D::Kind::Rect);
        // The first rectangle is the 170 square even when the figure is itself a rectangle, so the
        // square has to be drawn before the figure. The lines come last, over it.
        EXPECT_EQ(rects[0].at, QPointF(125, 125));
        EXPECT_EQ(static_cast<const fw::RectShape&>(*rects[0].shape).Width, 170);
        const auto segs = Segments(g);
        // Nine lines each way, from 40 + 17 = 57 to 40 + 9 × 17 = 193; the border belongs to the
        // square.
        EXPECT_EQ(segs.size(), 18);
        EXPECT_TRUE(HasSeg(segs, QLineF(57, 40, 57, 210)));
        EXPECT_TRUE(HasSeg(segs, QLineF(40, 193, 210, 193)));
        EXPECT_EQ(calls.last().object->kind(), fw::Object2D::Kind::Curve);
        int shapes = 0;
        // Leaves out texts, which have no object, the grid lines, which are curves, and the white
        // square. What remains is the figure.
        for (const auto& c : calls)
            if (c.object && c.object->kind() != fw::Object2D::Kind::Curve && c.object->FillColor != QColor(255, 255, 255)) {
                ++shapes;
                EXPECT_EQ(c.object->kind(), k.kind);
                EXPECT_EQ(c.object->FillColor, k.fill);
                EXPECT_EQ(c.object->Fill, 50);
                EXPECT_EQ(c.object->BorderColor, QColor(0, 0, 221));
                // Empty bounds skip only the position check: the hexagon has none, yet its kind
                // and colours are still compared.
                if (!k.bounds.isEmpty()) {
                    const QRectF b = c.object->OutlinePath().boundingRect().translated(c.args[0], c.args[1]);
                    EXPECT_NEAR(b.left(), k.bounds.left(), 1);
                    EXPECT_NEAR(b.top(), k.bounds.top(), 1);
                    EXPECT_NEAR(b.width(), k.bounds.width(), 1);
                    EXPECT_NEAR(b.height(), k.bounds.height(), 1);
                }
            }
        EXPECT_EQ(shapes, k.fill.isValid() ? 1 : 0);
    }
}

TEST_F(Displays, PlaneFigureGridFollowsTheScale) {
    auto g = Recorder();
    Paint(g, "PlaneFig", "<XPos>10</XPos><YPos>10</YPos>", 3);
    const auto rects = Shapes(g, fw::Object2D::Kind::Rect);
    // With no PolyName the square is the only rectangle.
    ASSERT_EQ(rects.size(), 1);
    EXPECT_EQ(static_cast<const fw::RectShape&>(*rects[0].shape).Width, 510);
    EXPECT_EQ(rects[0].at, QPointF(30 + 255, 30 + 255));
}

// ---- Flower bed ----

TEST_F(Displays, FlowerBedCirclesArrowAndLabels) {
    auto& K = AlgebraCompKestal::P();
    // Puts a known value into the shared array first, so that the checks at the end can tell
    // whether painting changed it.
    K.XYDataArray.Redim(2, 1);
    K.XYDataArray(1, 1) = 7.5;
    auto g = Recorder();
    Paint(g, "FlowerBed", "<XPos>0</XPos><YPos>0</YPos><Radius>60</Radius><RadiusString>6</RadiusString>"
                          "<AddRad>20</AddRad><AddRadStr>2</AddRadStr>");
    QVector<QPointF> centres;
    QVector<double> widths;
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Oval)) {
        centres << p.at;
        widths << static_cast<const fw::OvalShape&>(*p.shape).Width;
    }
    // The bed (radius 60), its centre dot, and the outer circle of diameter 160.
    EXPECT_TRUE(widths.contains(120));
    EXPECT_TRUE(widths.contains(160));
    for (const QPointF& c : centres) EXPECT_EQ(c, QPointF(80, 80));
    // The arrow spans the ring between the circles, 1 short of each: the bed ends at 80 + 60 = 140
    // and the outer circle at 160.
    EXPECT_TRUE(HasSeg(Segments(g), QLineF(80, 141, 80, 159), QColor(0, 0, 255)));
    const QString drawn = DrawnText(g);
    EXPECT_EQ(drawn.count("m"), 2); // both labels end in the default unit
    EXPECT_FALSE(drawn.contains("r"));
    // The graph data the question window copies stays as it was.
    EXPECT_EQ(K.XYDataArray.Ubound(1), 2);
    EXPECT_EQ(K.XYDataArray(1, 1), 7.5);
}

TEST_F(Displays, FlowerBedMovesWholeOnWorksheets) {
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 6) = "3";
    const QString obj = "<XPos>0</XPos><YPos>0</YPos><Radius>60</Radius><AddRad>20</AddRad><QuesNum>1</QuesNum>";
    auto screen = Recorder();
    Paint(screen, "FlowerBed", obj);
    K.bQues = false;
    K.bWsh = true;
    auto sheet = Recorder();
    Paint(sheet, "FlowerBed", obj);
    const auto a = Shapes(screen, fw::Object2D::Kind::Oval), b = Shapes(sheet, fw::Object2D::Kind::Oval);
    // Equal counts let the ovals be compared by index, and at least three are needed so that bed,
    // dot and outer circle are all covered.
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GE(a.size(), 3);
    // Each oval must move by the same 30, so the circles stay concentric. Four characters of 7.5
    // make a whole number, so cutting to whole pixels changes nothing here.
    for (int i = 0; i < a.size(); ++i) EXPECT_EQ(b[i].at - a[i].at, QPointF(4 * 7.5, 0)); // "3.  "
}

} // namespace
