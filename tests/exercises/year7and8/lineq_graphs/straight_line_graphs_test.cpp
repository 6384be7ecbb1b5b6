// The coordinates of a point on the Cartesian plane and the rule of a linear pattern from
// its difference pattern: worked examples from given values through the real question
// cycle.
#include "ExerciseCycleFixture.h"

#include "AlgebraCompKestal.h"
#include "MLMarkup.h"

using namespace ExerciseCycle;
using Kind = CycleTest::Kind;

namespace {

// Short names for the two signs a script can hold, used by the rule questions: P asks for a step
// up from the right number and M for a step down. A sign can be drawn without being followed, as
// the cases with a gradient of 1 or a constant of -1 show.
const double P = kPlus, M = kMinus;
// Stands between the repeated question and the working in an interactive solution. The point test
// compares it character by character, so a change of markup in the heading fails there.
const QString kHeading = QStringLiteral("#g000000255#bSolution:#b#g000000000@&");

// Picks one field out of the stored graphics text, so a test can check a position or a data string
// without fixing the rest of the markup. The result is text, which is why positions are compared
// with "78" and not 78.
QString Tag(const QString& graphics, const char* tag) {
    return ObjectsModule::MLExtractStr(graphics, QString::fromLatin1(tag));
}

class StraightLineGraphsTest : public Fixture {};

// A random number that makes UF.GNum(10, 1, 1) give n.
double Height(int n) {
    // The extra 0.05 puts the number in the middle of its tenth, so rounding cannot tip it into
    // the next height: n = 5 gives 0.45 and n = 10 gives 0.95. n has to stay within 1 to 10 for a
    // number between 0 and 1.
    return (n - 1) / 10.0 + 0.05;
}

// The other x values pair off with the scripted heights in order, and point A takes third place.
// In the first case 1, 2, 4 and 5 meet heights 5, 1, 10 and 7, which gives (1, 5), (2, 1), (4, 10)
// and (5, 7) around the answer (3, 7). Heights may repeat, as 7 does here, because the x values
// differ.
TEST_F(StraightLineGraphsTest, CoordinatesOfAPoint) {
    struct Case {
        const char* name;
        const char* code;
        Values values;
        QVector<double> script; // the heights of B to E
        QStringList choices;
        QString working;
        QString plural; // AP8 after the solution
    };
    const Case cases[] = {
        {"first quadrant, plural distances",
         "QSLG15",
         {.y = 3, .z = 7, .u = 1, .v = 2, .w = 4, .t = 5},
         {Height(5), Height(1), Height(10), Height(7)},
         {"(1, 5)", "(2, 1)", "(3, 7)", "(4, 10)", "(5, 7)"},
         "A!i is 3 units to the right of and 7 units above the origin.!i&!iSo, point !iA!i is !i(3, 7).@&&",
         "s"},
        {"one unit from both axes",
         "QSLG15",
         {.y = 1, .z = 1, .u = 2, .v = 3, .w = 4, .t = 5},
         {Height(1), Height(2), Height(3), Height(4)},
         {"(2, 1)", "(3, 2)", "(1, 1)", "(4, 3)", "(5, 4)"},
         "A!i is 1 unit to the right of and 1 unit above the origin.!i&!iSo, point !iA!i is !i(1, 1).@&&",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewSession();
        // The item number 4 goes to Run and again to Framed below; change both together or the
        // expected question no longer matches.
        const Outcome o = Run(QString::fromLatin1(c.code), 4, c.values, Kind::Interactive, c.script);
        EXPECT_EQ(o.question, Framed("!iState the coordinates of point !iA!i on the Cartesian plane.!i", 4));
        EXPECT_EQ(o.choices, c.choices);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        EXPECT_EQ(o.x, c.choices[2]);
        EXPECT_EQ(o.solution, o.question + "@&&&&&&&&&&&&&&&" + kHeading + c.working + o.marking);
        // The solution check above borrows o.marking from the same outcome, so it would accept a
        // wrong marking line repeated in both places. This check ties the line to the known text.
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(o.correctDown, 22);
        EXPECT_EQ(o.count, 1);
        // Four heights go in and none may be left over, which proves that the question drew a
        // height for each of the points B to E.
        EXPECT_EQ(o.scriptLeft, 0);
        const auto& K = AlgebraCompKestal::P();
        EXPECT_EQ(K.AP8, c.plural);
        // The solution draws the question's points again, at -495 three rows down.
        EXPECT_TRUE(o.storedGraphics.startsWith("<o>Graph</o>")) << o.storedGraphics.toStdString();
        EXPECT_EQ(Tag(o.storedGraphics, "XPos"), "-495");
        EXPECT_EQ(Tag(o.storedGraphics, "YPos"), "78");
        EXPECT_EQ(Tag(o.storedGraphics, "XYCoordDim1"), "5");
        EXPECT_EQ(Tag(o.storedGraphics, "LocalQues"), QString::fromLatin1(c.code));
        EXPECT_EQ(Tag(o.storedGraphics, "BoxLength"), "250");
        // Flattens the points to "x;y;x;y", starting with "3;7" in the first case. The array comes
        // from the run itself, so this shows that the graphics agree with it, not that the points
        // are right; the two checks on row 1 below tie point A to the given values.
        QStringList points;
        for (int k = 1; k <= 5; ++k)
            points << QString::number(K.XYDataArray(k, 1)) + ";" + QString::number(K.XYDataArray(k, 2));
        EXPECT_EQ(Tag(o.storedGraphics, "XYCoordinates"), points.join(";"));
        EXPECT_EQ(K.XYDataArray(1, 1), c.values.y);
        EXPECT_EQ(K.XYDataArray(1, 2), c.values.z);
    }
}

TEST_F(StraightLineGraphsTest, CoordinatesOnAWorksheet) {
    Run("QSLG15", 2, {.y = 3, .z = 7, .u = 1, .v = 2, .w = 4, .t = 5}, Kind::Worksheet);
    const auto& K = AlgebraCompKestal::P();
    // On a worksheet AP8 holds the blank rows that follow the question, where an interactive run
    // leaves the plural ending in it.
    EXPECT_EQ(K.AP8, "&&&&&&&&&&&&&&");
    EXPECT_TRUE(K.QuesStr.contains("on the Cartesian plane.!i&&&&&&&&&&&&&&")) << K.QuesStr.toStdString();
    EXPECT_EQ(K.Count, 0);
    EXPECT_TRUE(K.AnsStr.isEmpty());
    // The question's own plane stays: the solution stores none on a worksheet.
    EXPECT_EQ(Tag(K.GraphicsStr, "XPos"), "-495");
    EXPECT_EQ(Tag(K.GraphicsStr, "YPos"), QString::number(22 * 2 - 8 + 12));
}

// The wrong choices combine two slips: the constant with its sign turned, and a gradient one off.
// For y = 3x - 2 they are 3x + 2, 4x - 2 and 4x + 2, and the last choice, 5x - 1, has a gradient
// two off and a constant one off.
TEST_F(StraightLineGraphsTest, RuleFromADifferencePattern) {
    struct Case {
        const char* name;
        Values values;
        QVector<double> script; // gradient one off, two off, constant one off
        // The table row by row, with the heading first: two rows of five cells, which must agree
        // with nRows and nCols below.
        QString cells;
        QStringList choices;
        QString working;
    };
    // The third sign of the second case is M, yet the constant goes from -1 up to 0 and drops out
    // of "y = 4x". The third case draws M for both gradients and still gets 2 and 3. The signs are
    // used up all the same, since the script must end empty.
    const Case cases[] = {
        {"subtracting a constant",
         {.y = 3, .z = -2},
         {P, P, P},
         "#bx#b;1;2;3;4;#by#b;1;4;7;10",
         {"y = 3x + 2", "y = 4x - 2", "y = 3x - 2", "y = 4x + 2", "y = 5x - 1"},
         "!iPattern difference!i = 4 - 1 = 7 - 4 = 10 - 7 = 3"
         "@&!iAs the values of !ix!i increase by one at a time, the difference between the successive values "
         "of !iy!i "
         "is !i3."
         "@&!iSo, start off with !iy = 3x!i as the rule.!i"
         "@&!iWhen !ix!i = 1 in !iy = 3x, y = 3#m1 = 3"
         "@&!iFrom the table, when !ix!i = 1 the value of !iy!i should be 1.  So, we need to subtract 2.!i"
         "@&!t!iThe rule becomes!i@&     y = 3x - 2@&&!iCheck the rule:!i"
         "@&!iWhen !ix = 1, y = 3#m1 - 2 = 1@&!iWhen !ix = 2, y = 3#m2 - 2 = 4"
         "@&!iWhen !ix = 3, y = 3#m3 - 2 = 7@&!iWhen !ix = 4, y = 3#m4 - 2 = 10@&&"},
        {"constant -1: the last choice has no constant",
         {.y = 2, .z = -1},
         {P, P, M},
         "#bx#b;1;2;3;4;#by#b;1;3;5;7",
         {"y = 2x + 1", "y = 3x - 1", "y = 2x - 1", "y = 3x + 1", "y = 4x"},
         "!iPattern difference!i = 3 - 1 = 5 - 3 = 7 - 5 = 2"
         "@&!iAs the values of !ix!i increase by one at a time, the difference between the successive values "
         "of !iy!i "
         "is !i2."
         "@&!iSo, start off with !iy = 2x!i as the rule.!i"
         "@&!iWhen !ix!i = 1 in !iy = 2x, y = 2#m1 = 2"
         "@&!iFrom the table, when !ix!i = 1 the value of !iy!i should be 1.  So, we need to subtract 1.!i"
         "@&!t!iThe rule becomes!i@&     y = 2x - 1@&&!iCheck the rule:!i"
         "@&!iWhen !ix = 1, y = 2#m1 - 1 = 1@&!iWhen !ix = 2, y = 2#m2 - 1 = 3"
         "@&!iWhen !ix = 3, y = 2#m3 - 1 = 5@&!iWhen !ix = 4, y = 2#m4 - 1 = 7@&&"},
        // A gradient of 1 is not written, and one less would be 0: the wrong gradients
        // are always 2 and 3.
        {"gradient one, adding a constant",
         {.y = 1, .z = 2},
         {M, M, M},
         "#bx#b;1;2;3;4;#by#b;3;4;5;6",
         {"y = x - 2", "y = 2x + 2", "y = x + 2", "y = 2x - 2", "y = 3x + 1"},
         "!iPattern difference!i = 4 - 3 = 5 - 4 = 6 - 5 = 1"
         "@&!iAs the values of !ix!i increase by one at a time, the difference between the successive values "
         "of !iy!i "
         "is !i1."
         "@&!iSo, start off with !iy = x!i as the rule.!i"
         "@&!iWhen !ix!i = 1 in !iy = x, y = 1"
         "@&!iFrom the table, when !ix!i = 1 the value of !iy!i should be 3.  So, we need to add 2.!i"
         "@&!t!iThe rule becomes!i@&     y = x + 2@&&!iCheck the rule:!i"
         "@&!iWhen !ix = 1, y = 1 + 2 = 3@&!iWhen !ix = 2, y = 2 + 2 = 4"
         "@&!iWhen !ix = 3, y = 3 + 2 = 5@&!iWhen !ix = 4, y = 4 + 2 = 6@&&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewSession();
        const Outcome o = Run("QSLG20", 5, c.values, Kind::Interactive, c.script);
        EXPECT_EQ(
            o.question,
            Framed(
                "!iFind a rule using a difference pattern for the ordered pairs in the following table:!i&&&",
                5));
        EXPECT_EQ(o.choices, c.choices);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        EXPECT_EQ(o.x, c.choices[2]);
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(Working(o), c.working);
        EXPECT_EQ(o.correctDown, 23);
        EXPECT_EQ(o.count, 1);
        EXPECT_EQ(o.scriptLeft, 0);
        EXPECT_TRUE(o.storedGraphics.startsWith("<o>Table</o>")) << o.storedGraphics.toStdString();
        EXPECT_EQ(Tag(o.storedGraphics, "DataString"), c.cells);
        EXPECT_EQ(Tag(o.storedGraphics, "XPos"), "10");
        EXPECT_EQ(Tag(o.storedGraphics, "YPos"), "77");
        EXPECT_EQ(Tag(o.storedGraphics, "nRows"), "2");
        EXPECT_EQ(Tag(o.storedGraphics, "nCols"), "5");
    }
}

// The constant of the last wrong choice by the drawn constant: -2 always -1, 1 always 2,
// 2 either 1 or 3.
TEST_F(StraightLineGraphsTest, TheLastChoicesConstant) {
    // The gradient 2 and the first two signs stay fixed, so the last choice begins with 4x
    // throughout and a difference can come only from the constant and the third sign.
    struct Case {
        int z;
        double sign;
        const char* last;
    };
    for (const Case& c : {Case{-2, P, "y = 4x - 1"}, Case{-2, M, "y = 4x - 1"}, Case{1, M, "y = 4x + 2"},
                          Case{2, P, "y = 4x + 3"}, Case{2, M, "y = 4x + 1"}}) {
        SCOPED_TRACE(c.z);
        NewSession();
        const Outcome o = Run("QSLG20", 1, {.y = 2, .z = c.z}, Kind::Interactive, {P, P, c.sign});
        EXPECT_EQ(o.choices[4], QString::fromLatin1(c.last));
    }
}

TEST_F(StraightLineGraphsTest, RuleOnAWorksheet) {
    Run("QSLG20", 1, {.y = 3, .z = 2}, Kind::Worksheet);
    const auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(Tag(K.GraphicsStr, "YPos"), "47");
    // The table follows from y = 3x + 2 at x = 1 to 4, so it can be checked without a script: the
    // worksheet's choices are not compared here.
    EXPECT_EQ(Tag(K.GraphicsStr, "DataString"), "#bx#b;1;2;3;4;#by#b;5;8;11;14");
    EXPECT_EQ(K.Count, 0);
    EXPECT_TRUE(K.AnsStr.isEmpty());
}

} // namespace
