// The table, the pie chart and the dilation and translation diagrams: their worked
// examples on the recording surface, and damaged objects that must draw nothing.
#include "DiagramTestSupport.h"

#include <QPolygonF>

namespace {

using namespace DiagramTest;

class Charts : public PainterFixture {};

// Joins the strings in drawing order with nothing between them, so a search in the result can
// match text that was drawn in several pieces.
QString DrawnText(const fw::RecordingGraphics& g) {
    QString all;
    for (const auto& s : Strings(g)) all += s.text;
    return all;
}

// Rounds to hundredths of a degree, so the noise of the radian conversion does not show in the
// figures compared.
double Deg(double radians) {
    return std::round(radians * 180 / 3.141592653589793 * 100) / 100;
}

// The cast is unchecked: pass a shape already picked out by Kind::Rect, as the callers here do
// through Shapes().
const fw::RectShape& RectOf(const Placed& p) {
    return static_cast<const fw::RectShape&>(*p.shape);
}

// ---- Table ----

// The frame (the first box drawn): left, top, width, height.
QRectF Frame(const fw::RecordingGraphics& g) {
    // A rect is recorded at its centre, so half its size is taken off to reach the corner. With no
    // rect drawn the result is a null QRectF of width 0, which is also the width the "no columns"
    // case expects.
    const auto rects = Shapes(g, fw::Object2D::Kind::Rect);
    if (rects.isEmpty()) return {};
    const auto& r = RectOf(rects[0]);
    return QRectF(rects[0].at.x() - r.Width / 2, rects[0].at.y() - r.Height / 2, r.Width, r.Height);
}

// An expected width is the text width cut to a whole number plus a margin on both sides, 5 unless
// Buffer sets it. "abc" is 3 × 7.5 + 2 gaps = 24.5, so 24 + 10, and the empty second column adds
// just its own 10. In the colour case the marker itself is measured: "#g000000255a" counts as 12
// characters, while the black marker leaves the 7 of a lone "a".
TEST_F(Charts, TableColumnWidthsFromTheirWidestCell) {
    struct Case {
        QString name, params;
        double width; // of the frame
    };
    // Fixed metrics at 15: 7.5 a character (bold 9 with boldExtra 0.1), + 1 per gap.
    const Case cases[] = {
        {"empty cells never widen", "<nRows>1</nRows><nCols>2</nCols><DataString>abc;</DataString>",
         (24 + 10) + 10},
        {"bold headings", "<nRows>2</nRows><nCols>1</nCols><DataString>#b!iUnits!i#b;7</DataString>", 45 + 4 + 10},
        {"part bold is all bold", "<nRows>1</nRows><nCols>1</nCols><DataString>a#bb#b</DataString>", 18 + 1 + 10},
        {"other colours are counted", "<nRows>1</nRows><nCols>1</nCols><DataString>#g000000255a</DataString>",
         std::trunc(12 * 7.5 + 11) + 10},
        {"black is not counted", "<nRows>1</nRows><nCols>1</nCols><DataString>#g000000000a</DataString>",
         7 + 10},
        {"margin", "<nRows>1</nRows><nCols>1</nCols><DataString>a</DataString><Buffer>9</Buffer>", 7 + 18},
        {"more fields than cells", "<nRows>1</nRows><nCols>1</nCols><DataString>a;bbbbbbbb</DataString>", 7 + 10},
        {"no columns", "<nRows>2</nRows><nCols>0</nCols><DataString>a;b</DataString>", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name.toStdString());
        fw::RecordingGraphics g(2400, 1200, fw::FixedMetrics{0.5, 0.1, 0.8, 1.0});
        Paint(g, "Table", "<XPos>10</XPos><YPos>10</YPos>" + k.params);
        EXPECT_EQ(Frame(g).width(), k.width);
    }
}

// DataString fills the grid row by row, so column 1 holds a, c, e and column 2 holds bb, dd, ff.
// Rows are 22 high and the frame starts 4 above YPos: 6 + 3 × 22 = 72 is its bottom, and the row
// rules fall at 6 + 22 = 28 and 6 + 44 = 50. The column widths 25 + 34 = 59 end the row rules at x
// 69.
TEST_F(Charts, TablePlacesItsFrameRulesAndTexts) {
    auto g = Recorder();
    // Column 1 "a" is 7 + 18 = 25 wide from x 10: centred on 22.
    Paint(g, "Table",
          "<XPos>10</XPos><YPos>10</YPos><nRows>3</nRows><nCols>2</nCols><DataString>a;bb;c;dd;e;ff</DataString>"
          "<Buffer>9</Buffer>");
    const QRectF frame = Frame(g);
    EXPECT_EQ(frame.top(), 6);
    EXPECT_NEAR(frame.left(), 10, 0.5); // an odd width centres the box half a pixel left
    EXPECT_EQ(frame.height(), 66);
    EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Rect)[0].shape->BorderColor, QColor(0, 0, 255));
    const auto boxes = LabelBoxes(g);
    EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 22, 1}));
    EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 22, 23}));
    EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 22, 45}));
    // Column 2 "bb": 15 + 1 + 18 = 34 wide from 35.
    EXPECT_TRUE(HasLabel(boxes, {Align::Centre, 35 + 17, 1}));
    const auto segs = Segments(g);
    // The checks below fix the drawing order as well as the positions: column rule first, then row
    // rules from the top down. The assert ends the test before an index can run past the list.
    ASSERT_EQ(segs.size(), 3);
    EXPECT_EQ(segs[0].line, QLineF(35, 7, 35, 72)); // between the columns
    EXPECT_EQ(segs[1].line, QLineF(10, 28, 69, 28)); // between the rows
    EXPECT_EQ(segs[2].line, QLineF(10, 50, 69, 50));
    for (const Seg& s : segs) EXPECT_EQ(s.colour, QColor(0, 0, 255));
}

// A 2 × 2 table has one rule between its columns and one between its rows, hence 2. Left alignment
// anchors the first column's text one default margin of 5 inside the frame, at 10 + 5.
TEST_F(Charts, TableSwitches) {
    struct Case {
        QString name, extra;
        int rules;
        double firstTextX;
        Align align;
    };
    const QString base = "<XPos>10</XPos><YPos>10</YPos><nRows>2</nRows><nCols>2</nCols><DataString>aa;b;c;d</DataString>";
    const Case cases[] = {
        {"both rules", "", 2, 10 + 12, Align::Centre},
        {"no rules", "<bVerLines>False</bVerLines><bHorLines>False</bHorLines>", 0, 10 + 12, Align::Centre},
        {"left aligned", "<bAlignFirstColumn>True</bAlignFirstColumn>", 2, 10 + 5, Align::Start},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name.toStdString());
        auto g = Recorder();
        Paint(g, "Table", base + k.extra);
        EXPECT_EQ(Segments(g).size(), k.rules);
        EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Rect).size(), 1); // the frame is always drawn
        EXPECT_TRUE(HasLabel(LabelBoxes(g), {k.align, k.firstTextX, 1}));
        // This is the second row of column 2. It must stay centred in each case, which shows that
        // bAlignFirstColumn leaves the other column alone.
        EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::Centre, 10 + 25 + 9, 23}));
    }
}

// The tally marks are worked out from the number in the third column. A count of 12 is two groups
// of five plus 2: 2 × 4 + 2 = 10 upright strokes and 2 crossing bars. The "x" in the last row is
// not a number and adds no marks, so every mark must lie in the third row, between y 6 + 44 and 6
// + 66.
TEST_F(Charts, FrequencyTableTallies) {
    auto g = Recorder();
    Paint(g, "Table",
          "<XPos>10</XPos><YPos>10</YPos><nRows>4</nRows><nCols>3</nCols><bIsFreqTable>True</bIsFreqTable>"
          "<DataString>Score;Tally;Count;;marks;;1;;12;2;;x</DataString>");
    // Column 2 is 25 spaces + 10 wide; its left edge after column 1 ("Score": 37.5 + 4 → 41 + 10).
    const double left2 = 10 + 51;
    int strokes = 0, bars = 0;
    for (const Seg& s : Segments(g)) {
        // Rules are told from tally marks by where they start: row rules at the table's left edge,
        // x 10, and column rules at y 7. Moving the table in the test data means changing these
        // two numbers as well, or rules would be counted as marks.
        if (s.line.y1() == s.line.y2() && s.line.x1() == 10) continue; // row rules
        if (s.line.x1() == s.line.x2() && s.line.y1() == 7) continue; // column rules
        if (s.line.x1() == s.line.x2()) ++strokes;
        else ++bars;
        EXPECT_GE(s.line.x1(), left2);
        EXPECT_GE(s.line.y1(), 6 + 44);
        EXPECT_LE(s.line.y2(), 6 + 66);
    }
    EXPECT_EQ(strokes, 10); // two crossed groups of four and two single strokes
    EXPECT_EQ(bars, 2);
    // No rule between the two heading rows; one under the heading and one between data rows.
    int rules = 0;
    for (const Seg& s : Segments(g)) rules += s.line.x1() == 10 && s.line.y1() == s.line.y2() ? 1 : 0;
    EXPECT_EQ(rules, 2);
    EXPECT_TRUE(DrawnText(g).contains("12"));
    // The second heading line is raised by 2.
    EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::Centre, std::trunc(left2 + (187.5 + 10) / 2), 23 - 2}));
}

// The inputs are a grid far larger than its data, a negative row count, and frequency tables with
// fewer than the three columns used in the tally example. The assertion is about exceptions; it
// does not look at what was drawn.
TEST_F(Charts, DamagedTablesStayInTheirGrid) {
    const QString cases[] = {
        "<nRows>99999</nRows><nCols>99999</nCols><DataString>a;b</DataString>",
        "<nRows>-3</nRows><nCols>2</nCols><DataString>a;b</DataString>",
        "<nRows>3</nRows><nCols>2</nCols><bIsFreqTable>True</bIsFreqTable><DataString>a;b;c;99999999</DataString>",
        "<nRows>4</nRows><nCols>1</nCols><bIsFreqTable>True</bIsFreqTable><DataString>a;b;c;d</DataString>",
    };
    for (const QString& params : cases) {
        auto g = Recorder();
        EXPECT_NO_THROW(Paint(g, "Table", params)) << params.toStdString();
    }
}

// The same object text is painted twice, and the flags set on the shared K before each call are
// what differ. The order therefore matters: bEg must be cleared before the second Paint. Comparing
// the two left edges cancels the half pixel that the odd width of 7 + 10 = 17 introduces.
TEST_F(Charts, TableMovesOnWorksheets) {
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 6) = "3";
    const QString obj = "<XPos>10</XPos><YPos>10</YPos><nRows>1</nRows><nCols>1</nCols><DataString>a</DataString>"
                        "<QuesNum>1</QuesNum>";
    auto screen = Recorder(), sheet = Recorder();
    K.bEg = true;
    Paint(screen, "Table", obj);
    K.bEg = false;
    K.bSol = true;
    Paint(sheet, "Table", obj);
    EXPECT_EQ(Frame(sheet).left() - Frame(screen).left(), 30);
}

// ---- Pie chart ----

struct Sector {
    // In degrees, as rounded by Deg().
    double start, span;
    QColor fill;
};

// Returns the sectors in drawing order. If asked for, centre receives the position of the last
// arc; it is left untouched when there are no arcs.
QVector<Sector> Sectors(const fw::RecordingGraphics& g, QPointF* centre = nullptr) {
    QVector<Sector> out;
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Arc)) {
        const auto& a = static_cast<const fw::ArcShape&>(*p.shape);
        out.push_back({Deg(a.StartAngle), Deg(a.ArcAngle), a.FillColor});
        if (centre) *centre = p.at;
    }
    return out;
}

// Starts and spans are cut to whole degrees separately, and each start comes from the running
// total. For seven equal items the fourth starts at 3 × 360 / 7 = 154.3, so 154, although the
// third ends at 102 + 51 = 153. The last percentage is what remains of 100: 100 − 6 × 14.3 = 14.2.
// In "a;2;b;x;c" the value "x" counts as 0 but keeps its sector and key box, while the unpaired
// "c" gets neither.
TEST_F(Charts, PieChartSectorsAndKey) {
    struct Case {
        QString items;
        QVector<double> starts, spans;
        QStringList percents;
    };
    const QColor green(0, 255, 0), white(255, 255, 255), red(255, 0, 0), yellow(255, 255, 0), blue(0, 0, 255);
    const Case cases[] = {
        {"Cats;5;Dogs;3;Birds;2", {0, 180, 288}, {180, 108, 72}, {"50.0", "30.0", "20.0"}},
        {"a;1;b;1;c;1", {0, 120, 240}, {120, 120, 120}, {"33.3", "33.3", "33.4"}},
        {"One;7", {0}, {360}, {"100.0"}},
        {"A;1;B;1;C;1;D;1;E;1;F;1;G;1", {0, 51, 102, 154, 205, 257, 308}, {51, 51, 51, 51, 51, 51, 51},
         {"14.3", "14.3", "14.3", "14.3", "14.3", "14.3", "14.2"}},
        {"a;2;b;x;c", {0, 360}, {360, 0}, {"100.0", "0.0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.items.toStdString());
        auto g = Recorder();
        Paint(g, "PieChart", "<XPos>20</XPos><YPos>30</YPos><Radius>50</Radius><ChartItems>" + k.items + "</ChartItems>");
        QPointF centre;
        const auto sectors = Sectors(g, &centre);
        ASSERT_EQ(sectors.size(), k.starts.size());
        // XPos and YPos give the corner of the box around the circle, so the centre is one radius
        // further in: 20 + 50 and 30 + 50.
        EXPECT_EQ(centre, QPointF(70, 80));
        // From the fifth sector on the colour stays blue, which the seven-item case exercises.
        const QColor colours[] = {green, white, red, yellow, blue, blue, blue};
        for (int i = 0; i < sectors.size(); ++i) {
            EXPECT_NEAR(sectors[i].start, k.starts[i], 0.01) << i;
            EXPECT_NEAR(sectors[i].span, k.spans[i], 0.01) << i;
            EXPECT_EQ(sectors[i].fill, colours[i]) << i;
        }
        // Key boxes 20 apart from the top, 1.5 radii right of the centre.
        const auto boxes = Shapes(g, fw::Object2D::Kind::Rect);
        ASSERT_EQ(boxes.size(), k.starts.size());
        for (int i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].at, QPointF(145, 30 + 20 * (i + 1)));
            EXPECT_EQ(RectOf(boxes[i]).Width, 9);
            EXPECT_EQ(boxes[i].shape->FillColor, colours[i]);
        }
        const QString drawn = DrawnText(g);
        // Each search starts after the previous hit, so the percentages must appear in item order
        // and a repeated one, such as the two 33.3, needs a separate match.
        int from = 0;
        for (const QString& p : k.percents) {
            const int at = int(drawn.indexOf(p + "%", from));
            EXPECT_GE(at, 0) << p.toStdString();
            from = at + 1;
        }
    }
}

// Positions and sizes are the double of those at scale 1: the centre (70, 80) becomes (140, 160),
// the first key box (145, 50) becomes (290, 100), and its width 9 becomes 18.
TEST_F(Charts, PieChartAtPrintScale) {
    auto g = Recorder();
    Paint(g, "PieChart", "<XPos>20</XPos><YPos>30</YPos><Radius>50</Radius><ChartItems>A;1;B;3</ChartItems>", 2);
    QPointF centre;
    Sectors(g, &centre);
    EXPECT_EQ(centre, QPointF(140, 160));
    const auto boxes = Shapes(g, fw::Object2D::Kind::Rect);
    EXPECT_EQ(boxes[0].at, QPointF(290, 100));
    EXPECT_EQ(RectOf(boxes[0]).Width, 18);
    EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::Start, 314, 67}));
}

// Values of 0.4 and 0.5 count for as little here as 0, a missing value or a word: with no share to
// divide by, not even the key may appear.
TEST_F(Charts, PieChartWithNothingToShareDrawsNothing) {
    for (const QString items : {"", "A;0;B;0", "A;0.4;B;0.5", "A", "A;abc"}) {
        auto g = Recorder();
        Paint(g, "PieChart", "<XPos>20</XPos><YPos>30</YPos><Radius>50</Radius><ChartItems>" + items + "</ChartItems>");
        EXPECT_TRUE(g.calls().isEmpty()) << items.toStdString();
    }
}

// ---- Dilation ----

// The filled figures drawn (not the grids' white frames), with their outlines' bounds.
struct Figure {
    fw::Object2D::Kind kind;
    QRectF bounds;
    int points;
};
// Calls without an object and plain lines are skipped, then white or unfilled shapes. The outline
// is relative to the shape, so its bounds are moved by the first two arguments of the draw call to
// get surface coordinates.
QVector<Figure> Figures(const fw::RecordingGraphics& g) {
    QVector<Figure> out;
    for (const auto& c : g.calls()) {
        if (!c.object || c.object->kind() == fw::Object2D::Kind::Curve) continue;
        if (c.object->FillColor == QColor(255, 255, 255) || c.object->Fill == 0) continue;
        const QPolygonF poly = c.object->OutlinePath().toFillPolygon();
        out.push_back({c.object->kind(), c.object->OutlinePath().boundingRect().translated(c.args[0], c.args[1]),
                       int(poly.size())});
    }
    return out;
}

// Negative counters are valid input and still select a figure: −9 gives the same kind as 9, and −1
// the same as 10.
TEST_F(Charts, DilationFigureKinds) {
    struct Case {
        int counter;
        fw::Object2D::Kind kind;
        int points; // corners of the outline (closed: first repeated)
    };
    using K = fw::Object2D::Kind;
    for (const Case k : {Case{9, K::Figure, 5}, Case{10, K::Oval, 0}, Case{13, K::Figure, 4}, Case{17, K::Figure, 5},
                         Case{-1, K::Oval, 0}, Case{-9, K::Figure, 5}, Case{4, K::Figure, 4}}) {
        SCOPED_TRACE(k.counter);
        auto g = Recorder();
        Paint(g, "Dilation",
              QString("<XPos>100</XPos><YPos>50</YPos><iPassZ>4</iPassZ><iPassU>3</iPassU><iCounter>%1</iCounter>"
                      "<ShowQues>True</ShowQues>")
                  .arg(k.counter));
        const auto figures = Figures(g);
        ASSERT_EQ(figures.size(), 1);
        EXPECT_EQ(figures[0].kind, k.kind);
        // A 0 in the table means the number of points is not checked, because flattening a curved
        // outline gives a count that says nothing about corners.
        if (k.points) {
            EXPECT_EQ(figures[0].points, k.points);
        }
        // One grid cell is 15, so iPassZ 4 and iPassU 3 make a figure of 60 × 45. It stands one
        // cell in from the left, at 100 + 15, with its foot nine cells down: 50 + 135 − 45 = 140.
        if (k.counter == 9) {
            EXPECT_EQ(figures[0].bounds, QRectF(115, 140, 60, 45));
        }
    }
}

// The starting figure is 4 wide and 3 high. iPassY decides what an answer value replaces: 1 the
// width, 2 the height, 0 both, and 3 neither. An empty or absent value drops its own choice
// without shifting the others to a new place. The correct choice takes its width from iPassV, 7 ×
// 15 = 105, and is drawn at the left of the second row.
TEST_F(Charts, DilationChoicesTakeTheirValuesFromTheObject) {
    struct Case {
        QString name, extra;
        QVector<QRectF> boxes; // figure bounds of choices 1 to 5 (X 20, Y 40)
    };
    // Diagrams are 170 apart. Choices 1 to 3 follow the question's place in the first row, and 4
    // and 5 begin the second. For box(4, 6, 3) the corner is (20, 210), giving a figure at (35,
    // 300) of 90 × 45.
    auto box = [](int k, int w, int h) {
        const double ex = k <= 3 ? 20 + 170 * k : 20 + 170 * (k - 4), ey = k <= 3 ? 40 : 210;
        return QRectF(ex + 15, ey + 135 - 15 * h, 15 * w, 15 * h);
    };
    const Case cases[] = {
        {"widths", "<iPassY>1</iPassY><ArAnsNum>2;3;4;6;8</ArAnsNum>",
         {box(1, 2, 3), box(2, 3, 3), box(3, 4, 3), box(4, 6, 3), box(5, 8, 3)}},
        {"heights, 2.9 as 2", "<iPassY>2</iPassY><ArAnsNum>2.9;1;5;7;9</ArAnsNum>",
         {box(1, 4, 2), box(2, 4, 1), box(3, 4, 5), box(4, 4, 7), box(5, 4, 9)}},
        {"both", "<iPassY>0</iPassY><ArAnsNum>2;3;4;5;6</ArAnsNum>",
         {box(1, 2, 2), box(2, 3, 3), box(3, 4, 4), box(4, 5, 5), box(5, 6, 6)}},
        {"neither", "<iPassY>3</iPassY><ArAnsNum>2;3;4;5;6</ArAnsNum>",
         {box(1, 4, 3), box(2, 4, 3), box(3, 4, 3), box(4, 4, 3), box(5, 4, 3)}},
        {"missing values", "<iPassY>1</iPassY><ArAnsNum>2;;4</ArAnsNum>", {box(1, 2, 3), box(3, 4, 3)}},
        {"correct choice", "<iPassY>1</iPassY><iPassV>7</iPassV><ShowCorrect>True</ShowCorrect><iCChoice>3</iCChoice>",
         {QRectF(35, 40 + 170 + 90, 105, 45)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name.toStdString());
        auto g = Recorder();
        Paint(g, "Dilation", "<XPos>20</XPos><YPos>40</YPos><iPassZ>4</iPassZ><iPassU>3</iPassU><iCounter>0</iCounter>" +
                                 k.extra);
        QVector<QRectF> got;
        for (const Figure& f : Figures(g)) got << f.bounds;
        // The lists are compared in order, so the choices must also be drawn from 1 to 5.
        EXPECT_EQ(got, k.boxes);
    }
}

// ---- Translation ----

// The lines of the cell outlines, which their painter draws as one group of lines.
QVector<Seg> GroupLines(const fw::RecordingGraphics& g) {
    QVector<Seg> out;
    for (const fw::DrawCall& c : g.calls()) {
        if (!c.object || c.object->kind() != fw::Object2D::Kind::Group) continue;
        const auto& group = static_cast<const fw::Group2D&>(*c.object);
        // Adding dx to group.X gives back the x of the draw call, so lines are placed from where
        // the group was drawn and not from the position stored in it. X2 and Y2 are end points in
        // the group's coordinates, not lengths.
        const double dx = c.args[0] - group.X, dy = c.args[1] - group.Y;
        for (const auto& item : group.Items()) {
            if (item->kind() != fw::Object2D::Kind::Curve) continue;
            const auto& curve = static_cast<const fw::CurveShape&>(*item);
            out.push_back({QLineF(group.X + dx + curve.X, group.Y + dy + curve.Y, group.X + dx + curve.X2,
                                  group.Y + dy + curve.Y2),
                           curve.BorderWidth, curve.BorderColor});
        }
    }
    return out;
}

// sBinaryInfo is read column by column from the top: 11, 01, 00 for two rows and three columns.
// XYCoordinates holds one pair per choice, right then up, so choice 2 moves by (−3, −2).
TEST_F(Charts, TranslationMovesTheShapeByItsChoiceRow) {
    // An L of three cells: the whole first column and the lower cell of the second.
    const QString shape = "<XPos>20</XPos><YPos>40</YPos><nRow>2</nRow><nCol>3</nCol><sBinaryInfo>110100</sBinaryInfo>"
                          "<XYCoordDim1>5</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
                          "<XYCoordinates>2;1;-3;-2;0;3;4;0;-1;-1</XYCoordinates>";
    struct Case {
        QString name, extra;
        QVector<QPointF> topLefts; // the outline's top-left corner of each diagram drawn
    };
    // The unmoved shape has its corner 3 cells in and 3 down. A positive dy moves it up, hence the
    // minus, since y grows downwards on the surface. at(1, 2, 1) is (190 + 75, 40 + 30) = (265,
    // 70).
    auto at = [](int k, int dx, int dy) {
        const double ex = k <= 3 ? 20 + 170 * k : 20 + 170 * (k - 4), ey = k <= 3 ? 40 : 210;
        return QPointF(ex + 15 * (3 + dx), ey + 15 * (3 - dy));
    };
    const Case cases[] = {
        {"question", "<ShowQues>True</ShowQues>", {QPointF(20 + 45, 40 + 45)}},
        {"correct", "<ShowCorrect>True</ShowCorrect><iCChoice>2</iCChoice>", {QPointF(20 + 0, 210 + 75)}},
        {"choices", "", {at(1, 2, 1), at(2, -3, -2), at(3, 0, 3), at(4, 4, 0), at(5, -1, -1)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name.toStdString());
        auto g = Recorder();
        Paint(g, "Translation", shape + k.extra);
        // Blue outline edges, grouped per diagram by the grid they fall in.
        QMap<int, QRectF> outlines;
        for (const Seg& s : GroupLines(g)) {
            if (s.colour != QColor(0, 0, 255)) continue;
            EXPECT_EQ(s.width, 1);
            // Edges may run in either direction, so they are normalized first. An edge has no
            // width or no height, yet united() still takes it in, because a QRectF is null just
            // when both are 0.
            const QRectF r = QRectF(s.line.p1(), s.line.p2()).normalized();
            // The key is the diagram's column times 10 plus its row. Choice 4 has its corner at
            // (125, 255), which is column 0, row 1, so key 1.
            const int key = int(std::floor((r.left() - 20) / 170)) * 10 + int(std::floor((r.top() - 40) / 170));
            outlines[key] = outlines.contains(key) ? outlines[key].united(r) : r;
        }
        QVector<QPointF> got;
        for (const QRectF& r : outlines) got << r.topLeft();
        QVector<QPointF> want = k.topLefts;
        // The map yields outlines by key, not by choice number, so both lists are sorted the same
        // way before they are compared.
        auto order = [](QPointF a, QPointF b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); };
        std::sort(got.begin(), got.end(), order);
        std::sort(want.begin(), want.end(), order);
        EXPECT_EQ(got, want);
        // Each outline is the L: 2 cells wide and 2 high.
        for (const QRectF& r : outlines) EXPECT_EQ(r.size(), QSizeF(30, 30));
    }
}

// The question shows the shape unmoved and so needs no coordinates. At scale 2 a cell is 30, which
// puts the corner at 3 × 30 = 90, and the line width doubles to 2.
TEST_F(Charts, TranslationAtPrintScale) {
    auto g = Recorder();
    Paint(g, "Translation",
          "<XPos>0</XPos><YPos>0</YPos><nRow>1</nRow><nCol>1</nCol><sBinaryInfo>1</sBinaryInfo><ShowQues>True</ShowQues>",
          2);
    QRectF r;
    for (const Seg& s : GroupLines(g))
        if (s.colour == QColor(0, 0, 255)) {
            EXPECT_EQ(s.width, 2);
            r = r.isNull() ? QRectF(s.line.p1(), s.line.p2()).normalized()
                           : r.united(QRectF(s.line.p1(), s.line.p2()).normalized());
        }
    EXPECT_EQ(r, QRectF(90, 90, 30, 30));
}

TEST_F(Charts, TranslationWithoutItsMoveDrawsNoShape) {
    // A table of three rows: choices 4 and 5 have no move; a correct choice beyond the table neither.
    for (const QString& extra : {QString(), QString("<ShowCorrect>True</ShowCorrect><iCChoice>5</iCChoice>")}) {
        auto g = Recorder();
        Paint(g, "Translation",
              "<nRow>1</nRow><nCol>1</nCol><sBinaryInfo>1</sBinaryInfo><XYCoordDim1>3</XYCoordDim1>"
              "<XYCoordDim2>2</XYCoordDim2><XYCoordinates>1;1;2;2;3;3</XYCoordinates>" +
                  extra);
        int blue = 0;
        for (const Seg& s : GroupLines(g)) blue += s.colour == QColor(0, 0, 255) ? 1 : 0;
        // A single cell has four edges, so the three choices that have a move give 12 blue lines.
        // Correct choice 5 has no row in the table and gives none.
        EXPECT_EQ(blue, extra.isEmpty() ? 3 * 4 : 0);
    }
}

} // namespace
