// The shared layout of the data displays and transformation diagrams: the coordinate
// table, the construction grid's dashes, the diagram positions, the choice loop's modes
// and titles, and the state every painter puts back.
#include "DiagramTestSupport.h"
#include "DisplayFrame.h"
#include "DrawPrimitives.h"

#include <QPainterPath>

namespace {

using namespace DiagramTest;

DiagramDispatch::Call CallOf(const QString& params, int scale = 1, int yOrigin = 0, int xOrigin = 0) {
    DiagramDispatch::Call c;
    c.row = 1;
    c.scale = scale;
    c.yOrigin = yOrigin;
    c.xOrigin = xOrigin;
    c.tags = DiagramDispatch::TagReader(params);
    return c;
}

struct CoordCase {
    QString params;
    QVector<std::tuple<int, int, int>> cells; // row, column, value
};

TEST(CoordTable, FillsPairsSeriesAfterSeries) {
    const CoordCase cases[] = {
        {"<XYCoordDim1>2</XYCoordDim1><XYCoordDim2>2</XYCoordDim2><XYCoordinates>1;2;3;4</XYCoordinates>",
         {{1, 1, 1}, {1, 2, 2}, {2, 1, 3}, {2, 2, 4}}},
        {"<XYCoordDim1>1</XYCoordDim1><XYCoordDim2>4</XYCoordDim2><XYCoordinates>1;2;3;4</XYCoordinates>",
         {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {1, 4, 4}}},
        {"<XYCoordDim1>1</XYCoordDim1><XYCoordDim2>2</XYCoordDim2><XYCoordinates>2.7;-2.7</XYCoordinates>",
         {{1, 1, 2}, {1, 2, -2}}},
        {"<XYCoordDim1>5</XYCoordDim1><XYCoordDim2>2</XYCoordDim2>"
         "<XYCoordinates>1;0;2;1;-3;-2;0;4;5;5</XYCoordinates>",
         {{1, 1, 1}, {1, 2, 0}, {2, 1, 2}, {2, 2, 1}, {3, 1, -3}, {3, 2, -2}, {4, 2, 4}, {5, 1, 5}}},
    };
    for (const CoordCase& k : cases) {
        SCOPED_TRACE(k.params.toStdString());
        const Diagrams::CoordTable t{DiagramDispatch::TagReader(k.params)};
        for (auto [r, c, v] : k.cells) {
            EXPECT_TRUE(t.Has(r, c));
            EXPECT_EQ(t.At(r, c), v) << r << "," << c;
        }
    }
}

TEST(CoordTable, CellsOutsideTheTableDoNotExist) {
    // More fields than cells, and a table left empty.
    const Diagrams::CoordTable t{DiagramDispatch::TagReader(
        "<XYCoordDim1>1</XYCoordDim1><XYCoordDim2>2</XYCoordDim2><XYCoordinates>1;2;3;4;5;6</XYCoordinates>")};
    EXPECT_FALSE(t.Has(1, 3));
    EXPECT_FALSE(t.Has(2, 1));
    EXPECT_FALSE(t.Has(0, 1));
    EXPECT_EQ(t.At(2, 1), 0);
    const Diagrams::CoordTable empty{DiagramDispatch::TagReader("<XYCoordinates>1;2</XYCoordinates>")};
    EXPECT_EQ(empty.Rows(), 0);
    EXPECT_FALSE(empty.Has(1, 1));
    // A huge size is capped.
    const Diagrams::CoordTable huge{DiagramDispatch::TagReader(
        "<XYCoordDim1>999999</XYCoordDim1><XYCoordDim2>999999</XYCoordDim2><XYCoordinates>1;2</XYCoordinates>")};
    EXPECT_LE(huge.Rows(), Diagrams::CoordTable::kMaxRows);
    EXPECT_LE(huge.Columns(), Diagrams::CoordTable::kMaxColumns);
    EXPECT_EQ(huge.At(1, 2), 2);
}

class Frame : public PainterFixture {};

// The grid's dashes, drawn as one figure: each dash a separate piece of its outline.
QVector<QLineF> GridDashes(const fw::RecordingGraphics& g) {
    QVector<QLineF> out;
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Figure)) {
        EXPECT_EQ(p.shape->BorderColor, QColor(0, 0, 0));
        EXPECT_EQ(p.shape->Fill, 0);
        const QPainterPath path = p.shape->OutlinePath();
        for (int i = 0; i + 1 < path.elementCount(); ++i)
            if (path.elementAt(i).isMoveTo() && path.elementAt(i + 1).isLineTo())
                out << QLineF(QPointF(path.elementAt(i)), QPointF(path.elementAt(i + 1))).translated(p.at);
    }
    return out;
}

TEST_F(Frame, GridLinesAreDashedFromTheFrameEdge) {
    struct Case {
        int dash, gap, count;
        double lastFrom, lastTo;
    };
    for (const Case k : {Case{5, 3, 19, 144, 149}, Case{3, 6, 17, 144, 147}}) {
        auto g = Recorder();
        Objects7and8::DrawGeomConsGrids(g, 0, 0, 150, 150, 1, 170, 15, k.dash, k.gap);
        const auto dashes = GridDashes(g);
        // Nine lines each way.
        EXPECT_EQ(dashes.size(), 18 * k.count);
        // The first vertical line, at x 15, from y 0 down.
        QVector<QLineF> first;
        for (const QLineF& d : dashes)
            if (d.x1() == 15 && d.x2() == 15) first << d;
        ASSERT_EQ(first.size(), k.count) << k.dash << "/" << k.gap;
        EXPECT_EQ(first.first().y1(), 0);
        EXPECT_EQ(first.last().y1(), k.lastFrom);
        EXPECT_EQ(first.last().y2(), k.lastTo);
        // The frame: one white box with a black border, drawn before the lines.
        const auto boxes = Shapes(g, fw::Object2D::Kind::Rect);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].shape->FillColor, QColor(255, 255, 255));
        EXPECT_EQ(boxes[0].at, QPointF(75, 75));
        EXPECT_EQ(g.calls().first().object->kind(), fw::Object2D::Kind::Rect);
    }
}

TEST_F(Frame, WorksheetsGetASecondEmptyGrid) {
    AlgebraCompKestal::P().bWsh = true;
    auto g = Recorder();
    Objects7and8::DrawGeomConsGrids(g, 10, 20, 150, 150, 1, 170, 15, 5, 3);
    const auto boxes = Shapes(g, fw::Object2D::Kind::Rect);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1].at, QPointF(10 + 170 + 75, 20 + 75));
    bool secondLines = false;
    for (const QLineF& d : GridDashes(g))
        secondLines |= d.x1() == 10 + 170 + 15;
    EXPECT_TRUE(secondLines);
    EXPECT_EQ(GridDashes(g).size(), 2 * 18 * 19);
}

TEST(GeomPositions, QuestionCorrectAndFiveChoices) {
    using namespace Objects7and8;
    const int X = 100, Y = 50, p = 170;
    EXPECT_EQ(GeomEXPos1(true, true, X, 4, p), X);
    EXPECT_EQ(GeomEYPos1(true, true, Y, 4, p), Y);
    EXPECT_EQ(GeomEXPos1(false, true, X, 3, p), X);
    EXPECT_EQ(GeomEYPos1(false, true, Y, 3, p), Y + p);
    const int xs[] = {X + 170, X + 340, X + 510, X, X + 170};
    const int ys[] = {Y, Y, Y, Y + 170, Y + 170};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(GeomEXPos1(false, false, X, k, p), xs[k - 1]) << k;
        EXPECT_EQ(GeomEYPos1(false, false, Y, k, p), ys[k - 1]) << k;
    }
}

// The choice loop as a table of modes: which diagrams it visits, where, and the titles.
TEST_F(Frame, ChoiceLoopModes) {
    struct Case {
        QString flags;
        bool example;
        QVector<QPoint> at;
        QStringList titles;
    };
    const QString base = "<XPos>20</XPos><YPos>40</YPos><sAnswer>Yes</sAnswer>";
    const Case cases[] = {
        {"<ShowQues>True</ShowQues><ShowCorrect>True</ShowCorrect><iCChoice>2</iCChoice>",
         false,
         {{20, 40}},
         {}},
        {"<ShowCorrect>True</ShowCorrect><iCChoice>3</iCChoice>", false, {{20, 210}}, {"Yes"}},
        {"<ShowCorrect>True</ShowCorrect><iCChoice>3</iCChoice>", true, {{20, 210}}, {}},
        {"<ShowCorrect>True</ShowCorrect>", false, {}, {}},
        {"<ShowCorrect>True</ShowCorrect><iCChoice>6</iCChoice>", false, {}, {}},
        {"<iCChoice>2</iCChoice>",
         false,
         {{190, 40}, {360, 40}, {530, 40}, {20, 210}, {190, 210}},
         {"Answer A", "Yes", "Answer C", "Answer D", "Answer E"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.flags.toStdString());
        AlgebraCompKestal::P().bEg = k.example;
        auto g = Recorder();
        const auto c = CallOf(base + k.flags);
        Objects7and8::ChoiceLayout L;
        ASSERT_TRUE(Objects7and8::ReadChoiceLayout(g, c, L));
        QVector<QPoint> at;
        Objects7and8::ForEachChoice(g, c, L, 5, 3, [&](int, int ex, int ey) { at << QPoint(ex, ey); });
        EXPECT_EQ(at, k.at);
        // The renderer draws a label in pieces: compare the texts run together.
        QString drawn;
        for (const auto& s : Strings(g))
            drawn += s.text;
        EXPECT_EQ(drawn.remove(' '), k.titles.join("").remove(' '));
    }
}

TEST_F(Frame, TitlesAreCentredOverTheirGrid) {
    auto g = Recorder();
    const auto c =
        CallOf("<XPos>0</XPos><YPos>100</YPos><ShowCorrect>True</ShowCorrect><iCChoice>1</iCChoice>"
               "<sAnswer>Answer A</sAnswer>",
               2);
    Objects7and8::ChoiceLayout L;
    ASSERT_TRUE(Objects7and8::ReadChoiceLayout(g, c, L));
    QuestionsRenderer::DebugOutline = true;
    Objects7and8::ForEachChoice(g, c, L, 5, 3, [](int, int, int) {});
    QuestionsRenderer::DebugOutline = false;
    // Grid at (0, 200 + 340) at scale 2; title centred on 150, row at 540 − 52.
    EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::Centre, 150, 540 - 52}));
}

TEST_F(Frame, KeepStatePutsTheSurfaceBack) {
    auto g = Recorder();
    g.TextFont = "Liberation Serif";
    g.TextSize = 11;
    g.Bold = false;
    g.ForeColor = Qt::red;
    {
        Diagrams::KeepState keep(g);
        g.TextFont = "Other";
        g.TextSize = 30;
        g.Bold = true;
        g.ForeColor = Qt::blue;
    }
    EXPECT_EQ(g.TextFont, "Liberation Serif");
    EXPECT_EQ(g.TextSize, 11);
    EXPECT_FALSE(g.Bold);
    EXPECT_EQ(g.ForeColor, QColor(Qt::red));
}

TEST(Fields, CountedAsTheFrameworkCountsThem) {
    EXPECT_TRUE(Diagrams::Fields("", 10).isEmpty());
    EXPECT_EQ(Diagrams::Fields("a;;b", 10), QStringList({"a", "", "b"}));
    EXPECT_EQ(Diagrams::Fields("a;b;c;d", 2), QStringList({"a", "b"}));
    EXPECT_EQ(Diagrams::FieldAt({"a"}, 1), "");
    EXPECT_EQ(Diagrams::FieldAt({"a"}, -1), "");
}

} // namespace

namespace {

using namespace DiagramTest;

// The frame's reading and placing rules, seen through the inequality line's lines.
class FrameRules : public PainterFixture {};

QVector<QLineF> Lines(const QString& params, int scale = 1, int yOrigin = 0, int xOrigin = 0) {
    auto g = Recorder();
    DiagramDispatch::Dispatch(g, "NumberLine", 1, params, scale, yOrigin, xOrigin);
    QVector<QLineF> out;
    for (const Seg& s : Segments(g))
        out << s.line;
    return out;
}

TEST_F(FrameRules, ReadingAndPlacing) {
    const auto defaults = Lines("");
    ASSERT_FALSE(defaults.isEmpty());
    EXPECT_EQ(defaults[0], QLineF(0, 4, 360, 4)); // all defaults: the line 360 long at YPos + 4
    // A tag given twice keeps its first value; an unknown tag between known ones is skipped.
    EXPECT_EQ(Lines("<XPos>10</XPos><XPos>20</XPos>")[0], QLineF(10, 4, 370, 4));
    EXPECT_EQ(Lines("<XPos>10</XPos><Colour>red</Colour><YPos>6</YPos>")[0], QLineF(10, 10, 370, 10));
    // Scale 3 at origin (30, 40): every position p becomes 30 + 3p across and 40 + 3p down.
    const QString obj = "<XPos>10</XPos><YPos>6</YPos><Num2>1</Num2>";
    const auto one = Lines(obj), three = Lines(obj, 3, 40, 30);
    ASSERT_EQ(one.size(), three.size());
    for (int i = 0; i < one.size(); ++i) {
        EXPECT_EQ(three[i].x1(), 30 + 3 * one[i].x1()) << i;
        EXPECT_EQ(three[i].x2(), 30 + 3 * one[i].x2()) << i;
    }
    // The line and the ticks (the arrow sits one scale above the line, so it is left out).
    for (int i : {0, 1, 11}) {
        EXPECT_EQ(three[i].y1(), 40 + 3 * one[i].y1()) << i;
        EXPECT_EQ(three[i].y2(), 40 + 3 * one[i].y2()) << i;
    }
}

} // namespace
