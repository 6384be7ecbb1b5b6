// The rotation and reflection diagrams: their worked examples on the recording surface,
// the display modes, and what objects with missing or damaged data draw.
#include "DiagramFixtures.h"
#include "DiagramTestSupport.h"

#include <algorithm>

namespace {

using namespace DiagramTest;

class RotationReflection : public PainterFixture {};

// The corners of a closed figure, in drawing order (without the closing point).
QVector<QPointF> Corners(const DiagramTest::Placed& p) {
    QVector<QPointF> out;
    const QPainterPath path = p.shape->OutlinePath();
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF at =
            QPointF(path.elementAt(i).x, path.elementAt(i).y) + p.at - QPointF(p.shape->X, p.shape->Y);
        if (out.isEmpty() || (at != out.last() && at != out.first())) out << at;
    }
    return out;
}

// Lines of the cell outlines: members of the shape groups, placed where the group was
// drawn (the cell patterns here are not turned).
QVector<QLineF> CellLines(const fw::RecordingGraphics& g) {
    QVector<QLineF> out;
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Group)) {
        const auto& group = static_cast<const fw::Group2D&>(*p.shape);
        const QPointF origin = p.at - QPointF(group.X, group.Y);
        for (const auto& item : group.Items())
            if (item && item->kind() == fw::Object2D::Kind::Curve) {
                const auto& c = static_cast<const fw::CurveShape&>(*item);
                out << QLineF(origin + QPointF(c.X, c.Y), origin + QPointF(c.X2, c.Y2));
            }
    }
    return out;
}

// The filled figures (the grids' dashes are unfilled figures too).
QVector<Placed> FilledFigures(const fw::RecordingGraphics& g) {
    QVector<Placed> out;
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Figure))
        if (p.shape->Fill > 0) out << p;
    return out;
}

QRectF Extent(const QVector<QLineF>& lines) {
    QRectF r;
    for (const QLineF& l : lines)
        r = r.united(QRectF(l.p1(), l.p2()).normalized().adjusted(0, 0, 0.001, 0.001));
    return r;
}

QVector<QRectF> Rects(const fw::RecordingGraphics& g) {
    QVector<QRectF> out;
    for (const Placed& p : Shapes(g, fw::Object2D::Kind::Rect)) {
        const auto& r = static_cast<const fw::RectShape&>(*p.shape);
        out << QRectF(p.at.x() - r.Width / 2, p.at.y() - r.Height / 2, r.Width, r.Height);
    }
    return out;
}

const QString kFigures = "<XYCoordDim1>4</XYCoordDim1><XYCoordDim2>10</XYCoordDim2><XYCoordinates>"
                         "1;1;4;1;1;5;0;0;"    // figure 1
                         "1;9;1;6;5;9;0;0;"    // figure 2
                         "9;9;6;9;9;5;0;0;"    // figure 3
                         "0;0;10;10;5;5;0;10;" // figure 4
                         "2;2;5;2;2;6;2;2</XYCoordinates>";

TEST_F(RotationReflection, RotationQuestionFigure) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "Rotation",
          "<XPos>0</XPos><YPos>0</YPos><ShowQues>True</ShowQues><IntIChoice1>1</IntIChoice1>" + kFigures, 1,
          30, 40);
    const auto figures = FilledFigures(g);
    ASSERT_EQ(figures.size(), 1);
    EXPECT_EQ(Corners(figures[0]), (QVector<QPointF>{{55, 165}, {100, 165}, {55, 105}}));
    EXPECT_EQ(figures[0].shape->BorderColor, QColor(255, 0, 0));
    EXPECT_EQ(figures[0].shape->FillColor, QColor(255, 255, 0));
    EXPECT_EQ(figures[0].shape->Fill, 50);
    const auto dots = Shapes(g, fw::Object2D::Kind::Oval);
    ASSERT_EQ(dots.size(), 1);
    EXPECT_EQ(dots[0].at, QPointF(115, 105));
    EXPECT_EQ(static_cast<const fw::OvalShape&>(*dots[0].shape).Width, 6);
    EXPECT_EQ(dots[0].shape->FillColor, QColor(0, 0, 0));
    EXPECT_TRUE(g.strings().isEmpty()); // no title
}

TEST_F(RotationReflection, RotationModesAndKinds) {
    struct Case {
        const char* name;
        QString params;
        int scale;
        QVector<QPointF> firstCorners; // of the first figure drawn
        int figures;
    };
    const Case cases[] = {
        {"counter 3 draws quadrilaterals",
         "<ShowQues>True</ShowQues><IntIChoice1>4</IntIChoice1><iCounter>3</iCounter>",
         1,
         {{0, 150}, {150, 0}, {75, 75}, {0, 0}},
         1},
        {"counter 4 draws triangles",
         "<ShowQues>True</ShowQues><IntIChoice1>4</IntIChoice1><iCounter>4</iCounter>",
         1,
         {{0, 150}, {150, 0}, {75, 75}},
         1},
        {"counter -1 draws triangles",
         "<ShowQues>True</ShowQues><IntIChoice1>4</IntIChoice1><iCounter>-1</iCounter>",
         1,
         {{0, 150}, {150, 0}, {75, 75}},
         1},
        {"the correct choice alone, under the question figure",
         "<ShowCorrect>True</ShowCorrect><iCChoice>3</iCChoice>",
         1,
         {{135, 185}, {90, 185}, {135, 245}},
         1},
        {"all five choices, the first right of the question figure",
         "",
         1,
         {{185, 135}, {230, 135}, {185, 75}},
         5},
        {"scale 2",
         "<ShowQues>True</ShowQues><IntIChoice1>1</IntIChoice1>",
         2,
         {{30, 270}, {120, 270}, {30, 150}},
         1},
        {"a correct choice outside 1 to 5 draws nothing",
         "<ShowCorrect>True</ShowCorrect><iCChoice>6</iCChoice>",
         1,
         {},
         0},
        {"a question figure the table does not hold has no figure",
         "<ShowQues>True</ShowQues><IntIChoice1>9</IntIChoice1>",
         1,
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Rotation", "<XPos>0</XPos><YPos>0</YPos>" + c.params + kFigures, c.scale);
        const auto figures = FilledFigures(g);
        ASSERT_EQ(figures.size(), c.figures);
        if (c.figures > 0) {
            EXPECT_EQ(Corners(figures[0]), c.firstCorners);
        }
    }
    // A table without the fourth corners draws no quadrilateral, but still the grid.
    fw::RecordingGraphics g = Recorder();
    Paint(g, "Rotation",
          "<ShowQues>True</ShowQues><IntIChoice1>1</IntIChoice1><iCounter>1</iCounter><XYCoordDim1>3</"
          "XYCoordDim1>"
          "<XYCoordDim2>2</XYCoordDim2><XYCoordinates>1;1;4;1;1;5</XYCoordinates>");
    EXPECT_TRUE(FilledFigures(g).isEmpty());
    EXPECT_FALSE(Rects(g).isEmpty());
}

TEST_F(RotationReflection, ReflectionWorkedExample) {
    // Correct choice alone at (0, 0), moved 100 down so that the title's row stays on the
    // surface; the title is not "!iAnswer!i", so the frame is 110 high.
    fw::RecordingGraphics g = Recorder();
    Paint(g, "Reflection",
          "<XPos>0</XPos><YPos>0</YPos><nRow>3</nRow><nCol>3</nCol><sBinaryInfo>111010000</sBinaryInfo>"
          "<ShowCorrect>True</ShowCorrect><iCChoice>1</iCChoice><sAnswer>!iAnswer A!i</sAnswer>",
          1, 100, 0);
    const auto frames = Rects(g);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0], QRectF(0, 100, 178, 110));
    const auto cells = CellLines(g);
    QVector<QLineF> shape, image;
    for (const QLineF& l : cells)
        (std::min(l.x1(), l.x2()) < 89 ? shape : image) << l;
    // The blocks span 19 to 70 and 108 to 159; this pattern fills two of their columns.
    EXPECT_EQ(Extent(shape), QRectF(19, 140, 34, 51).adjusted(0, 0, 0.001, 0.001));
    EXPECT_EQ(Extent(image), QRectF(125, 140, 34, 51).adjusted(0, 0, 0.001, 0.001));
    // The shape's full column is its left one; the image's is its right one.
    EXPECT_TRUE(shape.contains(QLineF(19, 140, 19, 157)));
    EXPECT_TRUE(image.contains(QLineF(159, 140, 159, 157)) || image.contains(QLineF(159, 157, 159, 140)));
    // The mirror line: dashes of 5 every 8 at x 89 from 130 (100 + 30.5) down to 200.
    double top = 1e9, bottom = -1e9;
    int dashes = 0;
    for (const Seg& s : Segments(g))
        if (s.line.x1() == 89 && s.line.x2() == 89) {
            ++dashes;
            top = std::min({top, s.line.y1(), s.line.y2()});
            bottom = std::max({bottom, s.line.y1(), s.line.y2()});
        }
    EXPECT_EQ(top, 130);
    EXPECT_LE(bottom, 200);
    EXPECT_GE(bottom, 195);
    EXPECT_EQ(dashes, 9);
    EXPECT_TRUE(HasLabel(LabelBoxes(g), {Align::Centre, 89, 98}));
}

TEST_F(RotationReflection, ReflectionModes) {
    const QString shape =
        "<XPos>0</XPos><YPos>0</YPos><nRow>3</nRow><nCol>3</nCol><sBinaryInfo>111010000</sBinaryInfo>";
    // The question figure: one frame 96 high, the shape and the mirror line, no image and
    // no title.
    fw::RecordingGraphics g = Recorder();
    Paint(g, "Reflection", shape + "<ShowQues>True</ShowQues><sAnswer>!iAnswer A!i</sAnswer>", 1, 100, 0);
    ASSERT_EQ(Rects(g).size(), 1);
    EXPECT_EQ(Rects(g)[0].height(), 96);
    EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Group).size(), 1);
    EXPECT_TRUE(g.strings().isEmpty());

    // "!iAnswer!i" as the title also gives a frame 96 high.
    g.clear();
    Paint(g, "Reflection",
          shape + "<ShowCorrect>True</ShowCorrect><iCChoice>2</iCChoice><sAnswer>!iAnswer!i</sAnswer>", 1,
          100, 0);
    ASSERT_EQ(Rects(g).size(), 1);
    EXPECT_EQ(Rects(g)[0].height(), 96);

    // All choices: five frames in two columns 190 apart; the wrong choices show the
    // patterns the object carries, a choice it carries none for shows no image.
    g.clear();
    Paint(g, "Reflection",
          shape + "<iCChoice>2</iCChoice><sAnswer>!iAnswer B!i</sAnswer><ArAns>000010111;x;111010000</ArAns>",
          1, 200, 0);
    QVector<QPointF> corners;
    for (const QRectF& r : Rects(g))
        corners << r.topLeft();
    EXPECT_EQ(corners, (QVector<QPointF>{{190, 98}, {0, 220}, {190, 220}, {0, 342}, {190, 342}}));
    // Shapes in every frame; images for choices 1 (carried), 2 (the true image) and 3.
    EXPECT_EQ(Shapes(g, fw::Object2D::Kind::Group).size(), 5 + 3);
    const QString titles = [&] {
        QString t;
        for (const fw::DrawCall& c : g.strings())
            t += c.text;
        return t;
    }();
    EXPECT_TRUE(titles.contains("Answer")); // "Answer A", "Answer B", ... in pieces
}

// A choice's pattern is cells, nothing else: markup in it adds no pairs (here a cell
// size) to the cell painter's object.
TEST_F(RotationReflection, ChoicePatternsCarryNoMarkup) {
    fw::RecordingGraphics g = Recorder();
    Paint(g, "Reflection",
          "<XPos>0</XPos><YPos>0</YPos><nRow>3</nRow><nCol>3</nCol><sBinaryInfo>111010000</sBinaryInfo>"
          "<ShowCorrect>True</ShowCorrect><iCChoice>2</iCChoice><sAnswer>B</sAnswer>"
          "<ArAns>x;x</ArAns>",
          1, 100, 0);
    const QRectF plain = Extent(CellLines(g));
    g.clear();
    Paint(g, "Reflection",
          "<XPos>0</XPos><YPos>0</YPos><nRow>3</nRow><nCol>3</nCol>"
          "<sBinaryInfo>111010000<StepSize>90</StepSize></sBinaryInfo>"
          "<ShowCorrect>True</ShowCorrect><iCChoice>2</iCChoice><sAnswer>B</sAnswer>"
          "<ArAns>x;x</ArAns>",
          1, 100, 0);
    EXPECT_EQ(Extent(CellLines(g)), plain);
}

TEST_F(RotationReflection, DamagedReflectionsDrawNothing) {
    for (const char* params :
         {"<nRow>1000</nRow><nCol>3</nCol><sBinaryInfo>1</sBinaryInfo>",
          "<nRow>3</nRow><nCol>99999</nCol><sBinaryInfo>1</sBinaryInfo>",
          "<ShowCorrect>True</ShowCorrect><iCChoice>0</iCChoice><nRow>3</nRow><nCol>3</nCol>"}) {
        fw::RecordingGraphics g = Recorder();
        Paint(g, "Reflection", params);
        EXPECT_TRUE(g.calls().isEmpty()) << params;
    }
}

} // namespace
