// Linear relationships: the table of y = kx and the six points of y = kx or y = x + c,
// with their choices and worked solutions, as the question cycle runs them.
#include "GraphsTestSupport.h"

#include "AlgebraCompKestal.h"

#include <QSet>

using namespace Y7Graphs;

namespace {

using Linear = Fixture;

// The multiplier does not appear in this text; it shows only in the table, so one constant serves
// as the question for any row.
const QString kTableQuestion = QStringLiteral(
    "!iConsider the following table:&&&&&Describe the relationship between the !iy!i#-coordinate and the !ix!i#-"
    "coordinate in words.&What is the algebraic relationship between !ix!i and !iy?");

// Builds the expected working for multiplier y, its name in words and the final equation x. The
// last lines give the equation twice, first with the multiplier written out and then as the choice
// shows it, so a multiplier of 1 yields "y = 1#mx" followed by "y = x".
QString TableWorking(int y, const QString& words, const QString& x) {
    QString w;
    // One line for each of the table's four value columns. Both %1 markers take n, so n = 2 with
    // multiplier 3 reads "x = 2, y = 6 = 3#m2", apart from the markup.
    for (int n = 1; n <= 4; ++n)
        w += QStringLiteral("!iWhen !ix = %1, y = %2 = %3#m%1@&").arg(n).arg(n * y).arg(y);
    return w +
           QStringLiteral(
               "&!iIn words, the relationship between !ix!i and !iy!i is the !iy!i#-coordinate is &!i!i") +
           words +
           QStringLiteral(
               "!i!i times the !ix!i#-coordinate.!i@&&!iSo, the algebraic relationship between the "
               "!ix!i and !iy!i#-coordinate is:!i@&y = ") +
           QString::number(y) + QStringLiteral("#mx&!t") + x + QStringLiteral("@&");
}

TEST_F(Linear, TableOfAMultiplierAndItsWorking) {
    const Outcome o = Ask({QStringLiteral("QSLG18"), 1, {3}});
    EXPECT_EQ(o.question, Framed(kTableQuestion));
    EXPECT_EQ(o.x, QStringLiteral("y = 3x"));
    EXPECT_EQ(o.correct, o.x);
    // Only the beginning is fixed: three rows of five cells, each a heading followed by four
    // values. Multiplier 3 turns 1;2;3;4 into 3;6;9;12, and the third row pairs the two.
    EXPECT_TRUE(o.graphics.startsWith(QStringLiteral(
        "<o>Table</o><XPos>10</XPos><YPos>72</YPos><nRows>3</nRows><nCols>5</nCols><DataString>#bx#b;1;2;3;4;#by#b;"
        "3;6;9;12;#b(x, y)#b;(1, 3);(2, 6);(3, 9);(4, 12)</DataString><QuesNum>1</QuesNum>")))
        << o.graphics.toStdString();
    EXPECT_EQ(o.solution, Solved(o, TableWorking(3, QStringLiteral("three"), QStringLiteral("y = 3x"))));
    // Wrong multipliers 1 to 4 away, to either side.
    const QString allowed[4][2] = {
        {"y = 2x", "y = 4x"}, {"y = x", "y = 5x"}, {"y = 6x", "y = 6x"}, {"y = 7x", "y = 7x"}};
    // Wrong choice k lies k + 1 away from 3. Steps 1 and 2 can go down to 2 and 1, the latter
    // written "y = x", but steps 3 and 4 would reach 0 and -1, so only 6 and 7 are accepted. Those
    // entries are repeated in the table to keep one two-sided check for all four.
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(o.wrong[k] == allowed[k][0] || o.wrong[k] == allowed[k][1])
            << k << o.wrong[k].toStdString();
    EXPECT_EQ(o.count, 1);
}

// From 1 each step down gives 0 or less, so all four wrong multipliers must lie above it and the
// list is fixed without setting a seed: 2, 3, 4, 5.
TEST_F(Linear, MultiplierOneHasOnlyLargerWrongMultipliers) {
    const Outcome o = Ask({QStringLiteral("QSLG18"), 1, {1}});
    EXPECT_EQ(o.x, QStringLiteral("y = x"));
    EXPECT_TRUE(o.graphics.contains(QStringLiteral("#by#b;1;2;3;4;")));
    EXPECT_EQ(o.wrong, (QStringList{"y = 2x", "y = 3x", "y = 4x", "y = 5x"}));
    // The working keeps the factor 1 that the answer drops. The marking line follows directly, so
    // it closes the solution text.
    EXPECT_TRUE(o.solution.endsWith(QStringLiteral("@&y = 1#mx&!ty = x@&") + o.marking));
    EXPECT_TRUE(o.solution.contains(QStringLiteral("!i!ione!i!i times")));
}

// The largest step down gives 8 - 4 = 4, so both sides stay positive for each wrong choice and
// either may be drawn. Several seeds are tried because a single run shows just one combination of
// sides.
TEST_F(Linear, MultiplierEightStaysWithinItsSteps) {
    for (int seed = 1; seed <= 8; ++seed) {
        SetUp();
        // Seeding comes after SetUp so that this seed is the one in force when the question draws
        // its choices.
        AlgebraCompKestal::P().StartRan.SetSeed(seed);
        const Outcome o = Ask({QStringLiteral("QSLG18"), 1, {8}});
        for (int k = 1; k <= 4; ++k) {
            const QString low = QStringLiteral("y = %1x").arg(8 - k),
                          high = QStringLiteral("y = %1x").arg(8 + k);
            EXPECT_TRUE(o.wrong[k - 1] == low || o.wrong[k - 1] == high) << o.wrong[k - 1].toStdString();
        }
    }
}

QString GraphQuestion(const QString& points) {
    return QStringLiteral("!iPlot the following points on a Cartesian plane:  !i") + points +
           QStringLiteral(
               "&!iUse a ruler to join the points !iA, B, C, D, E !iand!i F.!i  Describe the relationship "
               "between the !iy!i#-coordinate!i&!iand the !ix#-!icoordinate in words.  What is the "
               "algebraic relationship between !ix!i and !iy?");
}

// The first value is the multiplier and a second value of 0 means no constant. The six points then
// take x from 1 to 6, ending at F(6, 30).
TEST_F(Linear, GraphOfAMultiplier) {
    const Outcome o = Ask({QStringLiteral("QSLG19"), 2, {5, 0}});
    EXPECT_EQ(
        o.question,
        Framed(GraphQuestion(QStringLiteral("A(1, 5), B(2, 10), C(3, 15), D(4, 20), E(5, 25), F(6, 30)")),
               2));
    EXPECT_EQ(o.x, QStringLiteral("y = 5x"));
    EXPECT_TRUE(o.graphics.contains(
        QStringLiteral("<XPos>-495</XPos><YPos>135</YPos><XYCoordDim1>6</XYCoordDim1>"
                       "<XYCoordDim2>2</XYCoordDim2><XYCoordinates>1;5;2;10;3;15;4;20;5;25;"
                       "6;30</XYCoordinates>")))
        << o.graphics.toStdString();
    EXPECT_TRUE(o.graphics.endsWith(
        QStringLiteral("<BoxLength>245</BoxLength><ShowCorrect>True</ShowCorrect>"
                       "<HorVer>False</HorVer><TickSize>1</TickSize><OneGraph>True</OneGraph>"
                       "<ShowArrows>False</ShowArrows><TitleGap>5</TitleGap>")));
    EXPECT_EQ(
        o.solution,
        Solved(o, QStringLiteral(
                      "&&&&&&&&&&&!iIn words, the relationship between !ix!i and !iy!i is the !iy!i#-"
                      "coordinate is !i!ifive!i!i times the !ix#-!icoordinate.!i&!iSo, the algebraic "
                      "relationship between the !ix!i and !iy!i#-coordinate is:!i@&y = 5#mx&!ty = 5x@&")));
    // Which wrong choices come up is left open here. Four distinct entries, none of them the
    // answer, are enough to show that the five choices differ.
    const QSet<QString> wrong(o.wrong.begin(), o.wrong.end());
    EXPECT_EQ(wrong.size(), 4);
    EXPECT_FALSE(wrong.contains(o.x));
    EXPECT_EQ(o.count, 1);
}

// A second value of -3 selects y = x - 3. The points start at x = 4 because 4 - 3 = 1 is the first
// height above the x-axis; from there x rises by 1 to F(9, 6).
TEST_F(Linear, GraphOfAConstantStartsPastItsShift) {
    const Outcome withConstant = Ask({QStringLiteral("QSLG19"), 4, {1, -3}});
    EXPECT_EQ(
        withConstant.question,
        Framed(GraphQuestion(QStringLiteral("A(4, 1), B(5, 2), C(6, 3), D(7, 4), E(8, 5), F(9, 6)")), 4));
    EXPECT_EQ(withConstant.x, QStringLiteral("y = x - 3"));
    EXPECT_EQ(
        withConstant.solution,
        Solved(withConstant,
               QStringLiteral(
                   "&&&&&&&&&&&!iIn words, the relationship between !ix!i and !iy!i is the !iy#-"
                   "!icoordinate is !i!ithree!i!i less than the !ix#-!icoordinate.!i&!iSo, the "
                   "algebraic relationship between the !ix!i and !iy#-!icoordinate is:!i@&   y = x - 3@&")));
    // AP2 is shared state left by the question just asked, so it has to be read before the next
    // SetUp and Ask. It holds the end of the sentence in words that the working above contains.
    EXPECT_EQ(AlgebraCompKestal::P().AP2, QStringLiteral("!ithree!i!i less than the !ix#-!icoordinate.!i"));
    // The multiplier's working holds one row more than the constant's.
    SetUp();
    // The first outcome is a separate local object, so its row count can still be compared after
    // the state has been set up again.
    const Outcome withMultiplier = Ask({QStringLiteral("QSLG19"), 2, {5, 0}});
    EXPECT_EQ(withMultiplier.correctDown, withConstant.correctDown + 1);
}

// For a constant k the first three wrong choices are y = kx, y = -kx and y = x - k, in that order.
// A constant of 3 gives 3x, -3x and x - 3, while a coefficient of 1 is not written. The fourth has
// a neighbouring constant: 2 or 4 for 3, and -2 for -3.
TEST_F(Linear, ChoicesOfEachConstant) {
    struct Case {
        int z;
        QString x;
        QStringList wrong3;
        QStringList lastWrong; // the fourth wrong choice: one of these
    } cases[] = {
        {1, "y = x + 1", {"y = x", "y = -x", "y = x - 1"}, {"y = x + 2"}},
        {2, "y = x + 2", {"y = 2x", "y = -2x", "y = x - 2"}, {"y = x + 1", "y = x + 3"}},
        {3, "y = x + 3", {"y = 3x", "y = -3x", "y = x - 3"}, {"y = x + 2", "y = x + 4"}},
        {-1, "y = x - 1", {"y = -x", "y = x", "y = x + 1"}, {"y = x + 0"}},
        {-2, "y = x - 2", {"y = -2x", "y = 2x", "y = x + 2"}, {"y = x - 1"}},
        {-3, "y = x - 3", {"y = -3x", "y = 3x", "y = x + 3"}, {"y = x - 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        SetUp();
        const Outcome o = Ask({QStringLiteral("QSLG19"), 5, {1, c.z}});
        EXPECT_EQ(o.x, c.x);
        EXPECT_EQ(o.correct, c.x);
        EXPECT_EQ(o.wrong.mid(0, 3), c.wrong3);
        EXPECT_TRUE(c.lastWrong.contains(o.wrong[3])) << o.wrong[3].toStdString();
        // The wording follows the sign and gives the size in words, so -3 reads as three less
        // than, not as minus three more than.
        const QString words = c.z < 0 ? QStringLiteral(" less than") : QStringLiteral(" more than");
        EXPECT_TRUE(o.solution.contains(words));
        // Every plotted point lies on the line and above the x-axis.
        for (const auto& p : o.xy) {
            // Coordinates are held as doubles, but they are small whole numbers here, so exact
            // comparison holds. With -3 the first point is x = 4, y = 1.
            EXPECT_EQ(p.second, p.first + c.z);
            EXPECT_GT(p.second, 0);
        }
    }
}

TEST_F(Linear, WorksheetsWriteNoSolutionNorGraphButKeepTheirRows) {
    const Outcome table = Make({QStringLiteral("QSLG18"), 1, {3}}, CycleTest::Kind::Worksheet);
    EXPECT_FALSE(table.solution.contains(QStringLiteral("Solution:")));
    // On a worksheet the table sits one row higher, under the unlabelled question.
    EXPECT_TRUE(table.graphics.contains(QStringLiteral("<YPos>42</YPos>"))) << table.graphics.toStdString();
    // Setting up again keeps the table question's rows and text from running into the graph
    // question; the table outcome is already stored.
    SetUp();
    const Outcome graph = Make({QStringLiteral("QSLG19"), 2, {5, 0}}, CycleTest::Kind::Worksheet);
    EXPECT_FALSE(graph.solution.contains(QStringLiteral("Solution:")));
    EXPECT_FALSE(graph.graphics.contains(QStringLiteral("<o>Graph</o>")));
    // Even without a solution or a graph, each question keeps its own row count, and the table
    // question takes one row more.
    EXPECT_EQ(table.correctDown, graph.correctDown + 1);
}

} // namespace
