// Points on the Cartesian plane: the figure named from its corners, the linear pattern
// and the point on its extension, and the coordinates of a lettered point, as the
// question cycle runs them.
#include "GraphsTestSupport.h"

#include "ExChos.h"
#include "FormatModule.h"

#include "AlgebraCompKestal.h"
#include "CoreContract.h"
#include "UF_solution.h"

#include <QRegularExpression>

using namespace Y7Graphs;

namespace {

using Cartesian = Fixture;

// These names are compared whole with the choices the cycle produces, so the !i pairs are part of
// the expected text and a name without them would not match.
const QString kSquare = QStringLiteral("!isquare!i");
const QString kRectangle = QStringLiteral("!irectangle!i");
const QString kParallelogram = QStringLiteral("!iparallelogram!i");
const QString kTrapezium = QStringLiteral("!itrapezium!i");
const QString kTriangle = QStringLiteral("!itriangle!i");

// The corner list is the only part that varies: four lettered points for the first four figures,
// three for a triangle. Framing is left out, so the caller has to pass the result through Framed
// before comparing.
QString FigureQuestion(const QString& points) {
    return QStringLiteral("!iPlot the following points on graph paper:  !i") + points +
           QStringLiteral("&!iJoin the points in alphabetical order to form a plane figure.  What is the name of "
                          "the figure?!i");
}

// The values of "XYCoordinates" in a graphics string.
QString PointText(const QString& graphics) {
    // The group stops at the next "<", so only the content of the first such element is taken.
    // Without a match the result is an empty string, which fails the comparison against a
    // non-empty expected list instead of crashing.
    const auto m = QRegularExpression(QStringLiteral("<XYCoordinates>([^<]*)</XYCoordinates>")).match(graphics);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The first eight values are four corners as x, y pairs and the ninth, a string, selects the
// figure from "1" for the square to "5" for the triangle. The wrong names follow one fixed order,
// rectangle, parallelogram, trapezium, triangle; when the answer is one of those, the square takes
// over its position. For "3" the list is therefore rectangle, square, trapezium, triangle.
TEST_F(Cartesian, EachFigureKindNamesItsFigureAndPutsSquareInItsPlace) {
    struct Case {
        const char* name;
        Values values;
        QString points;
        QString x;
        QStringList wrong;
        // The corners flattened as x;y;x;y in letter order, the form in which the graphics string
        // carries them.
        QString coordinates;
    } cases[] = {
        {"square of side 4", {2, 3, 6, 3, 6, 7, 2, 7, QStringLiteral("1")},
         QStringLiteral("A(2, 3), B(6, 3), C(6, 7), D(2, 7)"), kSquare,
         {kRectangle, kParallelogram, kTrapezium, kTriangle}, QStringLiteral("2;3;6;3;6;7;2;7")},
        {"rectangle", {1, 2, 4, 2, 4, 7, 1, 7, QStringLiteral("2")},
         QStringLiteral("A(1, 2), B(4, 2), C(4, 7), D(1, 7)"), kRectangle,
         {kSquare, kParallelogram, kTrapezium, kTriangle}, QStringLiteral("1;2;4;2;4;7;1;7")},
        {"parallelogram", {1, 2, 3, 2, 5, 5, 3, 5, QStringLiteral("3")},
         QStringLiteral("A(1, 2), B(3, 2), C(5, 5), D(3, 5)"), kParallelogram,
         {kRectangle, kSquare, kTrapezium, kTriangle}, QStringLiteral("1;2;3;2;5;5;3;5")},
        {"trapezium", {1, 1, 7, 1, 5, 6, 2, 6, QStringLiteral("4")},
         QStringLiteral("A(1, 1), B(7, 1), C(5, 6), D(2, 6)"), kTrapezium,
         {kRectangle, kParallelogram, kSquare, kTriangle}, QStringLiteral("1;1;7;1;5;6;2;6")},
        {"triangle lists three corners", {2, 1, 8, 1, 5, 6, 9, 9, QStringLiteral("5")},
         QStringLiteral("A(2, 1), B(8, 1), C(5, 6)"), kTriangle,
         {kRectangle, kParallelogram, kTrapezium, kSquare}, QStringLiteral("2;1;8;1;5;6")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once before the body. Repeating it gives each figure
        // a fresh start, which the count of 1 expected below relies on: it is the result of one
        // question, not a running total.
        SetUp();
        const Outcome o = Ask({QStringLiteral("QSLG16"), 1, c.values});
        EXPECT_EQ(o.question, Framed(FigureQuestion(c.points)));
        EXPECT_EQ(o.x, c.x);
        EXPECT_EQ(o.correct, c.x);
        EXPECT_EQ(o.wrong, c.wrong);
        // The triangle row still supplies a fourth pair, 9 and 9. It must appear neither in the
        // question nor in the plotted points, so three points are expected there and the
        // coordinate list ends at 5;6.
        EXPECT_EQ(o.points, c.x == kTriangle ? 3 : 4);
        // The worked solution draws the corners the question listed, joined in order.
        EXPECT_EQ(PointText(o.graphics), c.coordinates);
        EXPECT_TRUE(o.graphics.contains(QStringLiteral("<YPos>132</YPos>"))) << o.graphics.toStdString();
        EXPECT_EQ(o.solution, Solved(o, QStringLiteral("&&&&&&&&&&&&&!iThe figure is called a !i") + c.x +
                                            QStringLiteral(".@&&")));
        EXPECT_TRUE(o.marking.startsWith(kCorrectLine)) << o.marking.toStdString();
        EXPECT_EQ(o.count, 1);
    }
}

// The second argument of Ask names the choice to pick. Rectangle is one of the wrong choices for
// this square, so the count stays at 0 where the same row answered correctly gives 1.
TEST_F(Cartesian, AWrongFigureNameIsMarkedWrong) {
    const Outcome o = Ask({QStringLiteral("QSLG16"), 1, {2, 3, 6, 3, 6, 7, 2, 7, QStringLiteral("1")}}, kRectangle);
    EXPECT_EQ(o.count, 0);
    EXPECT_FALSE(o.marking.startsWith(kCorrectLine));
}

// One pattern with all the text expected from it. The first two values are the starting point and
// the fourth is the free coordinate of the point on the extension; the last four are the wrong
// values for the fixed coordinate. The horizontal row starts at (2, 3), so 8 gives the answer (8,
// 3) and 1, 6, 9 and 4 give (8, 1), (8, 6), (8, 9) and (8, 4).
struct PatternCase {
    const char* name;
    int item;
    Values values;
    QString points;
    QString x;
    QStringList wrong;
    QString coordinates;
    QString working;
};

// All five choices of a pattern share the coordinate that runs along the line and differ in the
// one that should stay fixed. In the vertical case each has y = 9, and only x = 4 continues A(4,
// 2) to E(4, 6).
TEST_F(Cartesian, LinearPatternsListTheirChoicesInLetterOrder) {
    const PatternCase cases[] = {
        {"horizontal", 2, {2, 3, 1, 8, 1, 6, 9, 4},
         QStringLiteral("A(2, 3), B(3, 3), C(4, 3), D(5, 3), E(6, 3)"), QStringLiteral("(8, 3)"),
         {QStringLiteral("(8, 1)"), QStringLiteral("(8, 6)"), QStringLiteral("(8, 9)"), QStringLiteral("(8, 4)")},
         QStringLiteral("2;3;3;3;4;3;5;3;6;3"),
         QStringLiteral("&&&&&&&&&&&&!iThe !iy!i#-coordinate of any point in this linear pattern is always !i3.&!iIf "
                        "the linear pattern is extended, then (8, 3) lies on the line as all!i&!ipoints on the line "
                        "have a !iy!i#-coordinate of!i 3.@&")},
        {"vertical", 1, {4, 2, -1, 9, 1, 3, 7, 10},
         QStringLiteral("A(4, 2), B(4, 3), C(4, 4), D(4, 5), E(4, 6)"), QStringLiteral("(4, 9)"),
         {QStringLiteral("(1, 9)"), QStringLiteral("(3, 9)"), QStringLiteral("(7, 9)"), QStringLiteral("(10, 9)")},
         QStringLiteral("4;2;4;3;4;4;4;5;4;6"),
         QStringLiteral("&&&&&&&&&&&&!iThe !ix!i#-coordinate of any point in this linear pattern is always !i4.&!iIf "
                        "the linear pattern is extended, then (4, 9) lies on the line as all!i&!ipoints on the line "
                        "have an !ix!i#-coordinate of !i4.@&")},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Outcome o = Ask({QStringLiteral("QSLG17"), c.item, c.values});
        EXPECT_EQ(o.x, c.x);
        EXPECT_EQ(o.correct, c.x);
        EXPECT_EQ(o.wrong, c.wrong);
        // The question lists the five choices as the slots hold them, A to E.
        const QString listed = o.choices[0] + QStringLiteral(", ") + o.choices[1] + QStringLiteral(", ") +
                               o.choices[2] + QStringLiteral(", ") + o.choices[3] + QStringLiteral(" and ") +
                               o.choices[4];
        EXPECT_EQ(o.question,
                  Framed(QStringLiteral("!iPlot the following points on a Cartesian plane:  !i") + c.points +
                         QStringLiteral("&!iUse a ruler to join the points !iA, B, C, D!i and !iE!i.  Describe the "
                                        "linear pattern in words.!i&!iIf the linear pattern is extended, which of the "
                                        "points ") +
                         listed + QStringLiteral(" lie on the line?!i"), c.item));
        EXPECT_EQ(o.points, 5);
        EXPECT_EQ(PointText(o.graphics), c.coordinates);
        EXPECT_TRUE(o.graphics.contains(QStringLiteral("<YPos>143</YPos>"))) << o.graphics.toStdString();
        // Matching the end of the string also requires this element to come last. Its number is
        // taken from the row, so one check serves both directions.
        EXPECT_TRUE(o.graphics.endsWith(QStringLiteral("<PassU>%1</PassU>").arg(c.values.u)));
        EXPECT_EQ(o.solution, Solved(o, c.working));
        EXPECT_EQ(o.count, 1);
    }
}

TEST_F(Cartesian, WorksheetsWriteNoSolutionNorGraph) {
    // These are the square and the horizontal pattern that the interactive tests above answer, so
    // the kind of run is what differs. Zero answer forms means that a worksheet does not stop to
    // ask for a choice.
    for (const Row& row : {Row{QStringLiteral("QSLG16"), 1, {2, 3, 6, 3, 6, 7, 2, 7, QStringLiteral("1")}},
                           Row{QStringLiteral("QSLG17"), 2, {2, 3, 1, 8, 1, 6, 9, 4}}}) {
        SCOPED_TRACE(row.code.toStdString());
        SetUp();
        const Outcome o = Make(row, CycleTest::Kind::Worksheet);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:")));
        EXPECT_FALSE(o.graphics.contains(QStringLiteral("<o>Graph</o>"))) << o.graphics.toStdString();
        EXPECT_EQ(ui.answerForms, 0);
    }
}

// The coordinates question: its text and worked solution belong to another layer, so
// stand-ins that do what they publish (the text alone; marking and closing the row).
void CoordinatesQuestion() {
    // Only the text is supplied here. The points, the choices and the graph that the test checks
    // have to come from the rest of the cycle.
    FormatModule::Format1();
    CoreContract::AskQuestion(QStringLiteral("!iState the coordinates of point !iA!i on the Cartesian plane.!i"));
}
void CoordinatesAnswer() {
    // Only the marking depends on the kind of run. FormPER stays outside the condition, so the row
    // is closed on a worksheet as well.
    if (CoreContract::MarkUnlessWorksheet()) UF::AddToQues(QString());
    FormatModule::FormPER(AlgebraCompKestal::P().L7, 0);
}

// The first two values are A itself, (3, 7), and the other four are the x-coordinates of the
// remaining points. Their y-coordinates are not in the row, so the test can only bound them to 1
// to 10 and then use the plotted ones to work out the expected choices.
TEST_F(Cartesian, CoordinateChoicesAreThePlottedPointsAndOnlyAIsCorrect) {
    ExChos::SetStandIn(ExChos::Kind::Question, QStringLiteral("QSLG15"), &CoordinatesQuestion);
    ExChos::SetStandIn(ExChos::Kind::Answer, QStringLiteral("QSLG15"), &CoordinatesAnswer);
    const Outcome o = Ask({QStringLiteral("QSLG15"), 1, {3, 7, 1, 5, 9, 10}});
    EXPECT_EQ(o.x, QStringLiteral("(3, 7)"));
    EXPECT_EQ(o.correct, QStringLiteral("(3, 7)"));
    // This has to stop the test on failure, because the code below indexes the points up to k + 1
    // = 4.
    ASSERT_EQ(o.points, 5);
    EXPECT_EQ(o.xy[0], qMakePair(3.0, 7.0));
    const double across[4] = {1, 5, 9, 10};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(o.xy[k + 1].first, across[k]);
        EXPECT_GE(o.xy[k + 1].second, 1);
        EXPECT_LE(o.xy[k + 1].second, 10);
        // Wrong choice k belongs to plotted point k + 1, since point 0 is the answer. If the
        // second point were drawn at height 4, the first wrong choice would be "(1, 4)". Whole
        // doubles are formatted without a decimal part, so the texts match.
        EXPECT_EQ(o.wrong[k], QStringLiteral("(%1, %2)").arg(across[k]).arg(o.xy[k + 1].second));
    }
    // Flattening the points in plotting order, starting 3;7;1, shows that the graph and the
    // choices use the same drawn heights.
    QStringList plotted;
    for (const auto& p : o.xy)
        plotted << QString::number(p.first) << QString::number(p.second);
    EXPECT_EQ(PointText(o.graphics), plotted.join(QLatin1Char(';')));
    EXPECT_TRUE(o.graphics.contains(QStringLiteral("<XPos>-370</XPos><YPos>78</YPos>"))) << o.graphics.toStdString();
    EXPECT_TRUE(o.graphics.endsWith(QStringLiteral("<BoxLength>250</BoxLength><ShowCorrect>True</ShowCorrect>"
                                                   "<HorVer>False</HorVer><TickSize>1</TickSize><OneGraph>True</OneGraph>"
                                                   "<ShowArrows>False</ShowArrows><TitleGap>5</TitleGap>")));
    EXPECT_EQ(o.count, 1);
}

} // namespace
