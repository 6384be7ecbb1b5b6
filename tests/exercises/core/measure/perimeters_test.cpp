// Perimeters of a square place, a rectangular place and a drawn triangle: worked examples
// through the real question cycle, the clashes their choice builders settle, and the rows
// on every output.
#include "MeasureTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace Measure;

namespace {

// One worked question: the values put into its row, the draws scripted for its wrong choices, and
// what the cycle must show for them. The diagram shown and the diagram stored are separate fields
// because they can differ: the square and the rectangle show none with the question. The cases
// fill the fields by position, so a new field belongs at the end, with a default like that of
// comma.
struct Example {
    const char* name;
    const char* code;
    Values values;
    QVector<double> script;
    QString question;
    QString graphics;         // the question's diagram
    QString solutionGraphics; // the diagram kept with the answered question
    QStringList choices;      // A to E; the correct one at C
    QString working;
    int rows;
    QString comma = QStringLiteral(" ");
};

class PerimetersTest : public Fixture {};

TEST_F(PerimetersTest, WorkedExamplesThroughTheCycle) {
    // The drawn sides keep the proportions of the lengths: 12 is drawn as 110, so 7 becomes 110 *
    // 7 / 12 = 64.1666666666667. The same text is expected with the question and in the stored
    // row.
    const QString triangle = QStringLiteral(
        "<o>DrawTriangle</o><XPos>267</XPos><YPos>154</YPos><SideA>110</SideA><SideB>110</SideB>"
        "<SideC>64.1666666666667</SideC><SideALength>12</SideALength><SideBLength>12</SideBLength>"
        "<SideCLength>7</SideCLength><UnitStr>!i cm!i</UnitStr><LocalQues>QPER3</LocalQues>");
    // The square's wrong choices are its area, twice the side, the side and a drawn multiple of 4:
    // for side 57 they are 3249, 114, 57 and 280. With side 20 the draw 0.0 gives 80, the
    // perimeter itself, so a second draw is needed and 7 takes its place. A rectangle offers four
    // times each side, their sum and their product; 4 * 20 equals 20 + 60, as happens whenever the
    // length is three times the width. The triangle's signs give 31 + 1, 31 + 2, 31 - 3 and 31 -
    // 4.
    const Example examples[] = {
        {"square paddock of side 57 m",
         "QPER1",
         {.y = 1, .z = 57, .u = 2},
         {0.5},
         "!iFind the perimeter of a square paddock of side 57 m!i.",
         "",
         "<o>Square</o><XPos>250</XPos><YPos>88</YPos><Length>75</Length><SideLength>57</SideLength>",
         {"3249!i m!i", "114!i m!i", "228!i m!i", "57!i m!i", "280!i m!i"},
         "P = 4s& = 4#m57& = 228@&&!iSo, the perimeter is !i228!i m!i.@&&",
         12},
        {"the random multiple of 4 equals the perimeter and is replaced, keeping its unit",
         "QPER1",
         {.y = 1, .z = 20, .u = 7},
         {0.0, 0.5},
         "!iFind the perimeter of a square car#-park of side 20 m!i.",
         "",
         "<o>Square</o><XPos>250</XPos><YPos>88</YPos><Length>75</Length><SideLength>20</SideLength>",
         {"400!i m!i", "40!i m!i", "80!i m!i", "20!i m!i", "7!i m!i"},
         "P = 4s& = 4#m20& = 80@&&!iSo, the perimeter is !i80!i m!i.@&&",
         12},
        {"a five-digit area carries the thousands separator",
         "QPER1",
         {.y = 1, .z = 110, .u = 3},
         {0.5},
         "!iFind the perimeter of a square field of side 110 m!i.",
         "",
         "<o>Square</o><XPos>250</XPos><YPos>88</YPos><Length>75</Length><SideLength>110</SideLength>",
         {"12,100!i m!i", "220!i m!i", "440!i m!i", "110!i m!i", "280!i m!i"},
         "P = 4s& = 4#m110& = 440@&&!iSo, the perimeter is !i440!i m!i.@&&",
         12,
         ","},
        {"rectangle three times as long as wide: length plus width is replaced",
         "QPER2",
         {.y = 1, .z = 20, .u = 60, .v = 1},
         {0.5},
         "!iFind the perimeter of a rectangular orchard of length 60 m and width 20 m.!i",
         "",
         "<o>Rectangle</o><XPos>250</XPos><YPos>110</YPos><Length>63</Length><Width>189</Width>"
         "<SideLength>20</SideLength><SideWidth>60</SideWidth>",
         {"80!i m!i", "240!i m!i", "160!i m!i", "7!i m!i", "1200!i m!i"},
         "P = 2(l + w)& = 2(60 + 20)& = 2#m80& = 160@&&!iSo, the perimeter is !i160!i m!i.@&&",
         13},
        {"rectangle with every choice different",
         "QPER2",
         {.y = 1, .z = 43, .u = 91, .v = 2},
         {},
         "!iFind the perimeter of a rectangular paddock of length 91 m and width 43 m.!i",
         "",
         "<o>Rectangle</o><XPos>250</XPos><YPos>110</YPos><Length>63</Length><Width>133</Width>"
         "<SideLength>43</SideLength><SideWidth>91</SideWidth>",
         {"172!i m!i", "364!i m!i", "268!i m!i", "134!i m!i", "3913!i m!i"},
         "P = 2(l + w)& = 2(91 + 43)& = 2#m134& = 268@&&!iSo, the perimeter is !i268!i m!i.@&&",
         13},
        {"triangle 12, 12 and 7 cm drawn to scale",
         "QPER3",
         {.y = 12, .z = 7, .u = 31, .v = 2},
         {kPlus, kPlus, kMinus, kMinus},
         "!iFind the perimeter, !iP!i, of the given triangle.!i",
         triangle,
         triangle,
         {"32!i cm!i", "33!i cm!i", "31!i cm!i", "28!i cm!i", "27!i cm!i"},
         "P = 12 + 7 + 12& = 31@&&!iSo, the perimeter is !i31!i cm!i.@&&",
         11},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        // NewSession puts the fixture's own separator back, so this must come after it and before
        // Run. The expected texts use it for 12,100 but not for 3249.
        AlgebraCompKestal::P().sComma = e.comma;
        const Outcome o =
            Run(QString::fromLatin1(e.code), 1, e.values, CycleTest::Kind::Interactive, e.script);
        EXPECT_EQ(o.question, Framed(e.question));
        EXPECT_EQ(o.graphics, e.graphics);
        EXPECT_EQ(o.storedGraphics, e.solutionGraphics);
        EXPECT_EQ(o.choices, e.choices);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        // The answer held by the cycle is compared as text with choice C, so number and unit must
        // both agree.
        EXPECT_EQ(o.x, e.choices[2]);
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(Working(o), e.working);
        EXPECT_EQ(o.correctDown, e.rows);
        // A builder that no longer replaced a clash would leave a scripted draw unused and show up
        // here.
        EXPECT_EQ(o.scriptLeft, 0);
    }
}

// A wrong answer is marked wrong and the solution still shows the correct perimeter.
TEST_F(PerimetersTest, AWrongChoiceIsMarkedWrong) {
    // SetUp has already opened the session; a NewSession after this line would replace ui and lose
    // the step.
    ui.script = {Step::Wrong};
    const Outcome o =
        Run(QStringLiteral("QPER1"), 1, {.y = 1, .z = 57, .u = 2}, CycleTest::Kind::Interactive, {0.5});
    EXPECT_EQ(o.count, 0);
    // The wrong step took choice A, the area 57 * 57 = 3249.
    EXPECT_EQ(o.marking, QStringLiteral("!iYour answer, !i3249!i m!i!i, is incorrect.!i"));
    EXPECT_TRUE(o.solution.contains(QStringLiteral("!iSo, the perimeter is !i228!i m!i.@&&")));
}

// The interactive count is two above the example count in each case. Solutions take one row more
// than the worksheet for the square and the rectangle, but the same number for the triangle.
TEST_F(PerimetersTest, RowsOnEveryOutput) {
    const struct {
        const char* code;
        Values values;
        int interactive, example, worksheet, solutions;
    } cases[] = {
        {"QPER1", {.y = 1, .z = 57, .u = 2}, 12, 10, 8, 9},
        {"QPER2", {.y = 1, .z = 43, .u = 91, .v = 2}, 13, 11, 9, 10},
        // One row more on a worksheet for the triangle.
        {"QPER3", {.y = 12, .z = 7, .u = 31, .v = 2}, 11, 9, 8, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        // The row count is read from state shared by the whole program, so each output starts from
        // a fresh session.
        NewSession();
        EXPECT_EQ(Run(code, 1, c.values, CycleTest::Kind::Interactive).correctDown, c.interactive);
        NewSession();
        EXPECT_EQ(Run(code, 1, c.values, CycleTest::Kind::Example).correctDown, c.example);
        NewSession();
        const Outcome sheet = Run(code, 1, c.values, CycleTest::Kind::Worksheet);
        EXPECT_EQ(sheet.correctDown, c.worksheet);
        // For the triangle these two checks hold in any case, since its figure is a DrawTriangle.
        EXPECT_FALSE(sheet.graphics.contains(QStringLiteral("<o>Square</o>")));
        EXPECT_FALSE(sheet.graphics.contains(QStringLiteral("<o>Rectangle</o>")));
        NewSession();
        // For this kind Run also calls ScoresAndResults, so the count is the one left after the
        // solutions pass.
        EXPECT_EQ(Run(code, 1, c.values, CycleTest::Kind::WorksheetWithSolutions).correctDown, c.solutions);
    }
}

// Only the worksheet shows the marks note of the triangle question, with five empty rows
// for the figure; the diagram stands higher there.
TEST_F(PerimetersTest, TriangleOnAWorksheet) {
    const Outcome o =
        Run(QStringLiteral("QPER3"), 1, {.y = 12, .z = 7, .u = 31, .v = 2}, CycleTest::Kind::Worksheet);
    EXPECT_TRUE(o.question.endsWith(QStringLiteral("of the given triangle.!i&&&&&")))
        << o.question.toStdString();
    // YPos is 124 here against 154 in the interactive run, with XPos and SideA unchanged.
    EXPECT_TRUE(o.graphics.startsWith(
        QStringLiteral("<o>DrawTriangle</o><XPos>267</XPos><YPos>124</YPos><SideA>110</SideA>")))
        << o.graphics.toStdString();
}

} // namespace
