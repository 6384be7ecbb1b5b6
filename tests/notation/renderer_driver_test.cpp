// Placement of segments and lines, passes, colours and the per-row extents.
#include "NotationTestSupport.h"

using namespace notation_test;

namespace {

// Draws short markup strings on a surface that logs its calls, then compares the logged positions,
// sizes and colours, and the extents kept per row, with sums worked out by hand. At scale 1 a
// character is 9 wide, a plain line is 22 high, and text is drawn 20 below its text row (raise
// offset 5 plus text height 15). In a logged string call args[0] is x and args[1] is y. State is
// shared through the renderer (bPrinting, HorStart, DispRows) and through K(), whose flags and row
// texts must be set before the draw that depends on them. Alignment tests read back what the draw
// stored in K().
class DriverTest : public NotationFixture {};

TEST_F(DriverTest, OneLineWithoutCodesStartsAtRowYInBlue) {
    Surface g;
    draw(g, "ab");
    const auto a = g.first("a");
    EXPECT_EQ(a.args[0], 0);
    EXPECT_EQ(a.args[1], 100 + 5 + 15); // row + raise offset + text height
    EXPECT_EQ(a.state.TextSize, 15);
    EXPECT_TRUE(a.state.Italic);
    EXPECT_EQ(a.state.ForeColor, QColor(0, 0, 255));
    EXPECT_EQ(g.first("b").args[0], 9);
    EXPECT_EQ(renderer->DispRows, 1);
}

// Scale 4 multiplies both parts of the text offset but not the row itself: 15 becomes 60 and 5
// becomes 20, so row 100 gives y 180.
TEST_F(DriverTest, PrintScaleDrawsLargerAndBlackWhenPrinting) {
    Surface g;
    renderer->bPrinting = true;
    draw(g, "ab", 100, -1, 4);
    const auto a = g.first("a");
    EXPECT_EQ(a.state.TextSize, 60);
    EXPECT_EQ(a.args[1], 100 + 20 + 60);
    EXPECT_EQ(a.state.ForeColor, QColor(0, 0, 0));
}

TEST_F(DriverTest, ColourFollowsThePrintingFlagNotTheScale) {
    {
        // A printer of 96 dots per inch prints at scale 1, and still in black.
        Surface g;
        renderer->bPrinting = true;
        draw(g, "a", 100, -1, 1);
        EXPECT_EQ(g.first("a").state.ForeColor, QColor(0, 0, 0));
    }
    {
        Surface g;
        renderer->bPrinting = false;
        draw(g, "a", 100, -1, 3);
        EXPECT_EQ(g.first("a").state.ForeColor, QColor(0, 0, 255));
    }
}

// The quotient is cut to a whole number and then raised to at least 1: 600 / 96 is 6.25 and gives
// 6, 150 / 96 is 1.56 and gives 1, and 72, 0 and -5 end at the lower limit.
TEST_F(DriverTest, PrintScaleIsResolutionOver96AtLeastOne) {
    struct Row {
        int dpi, scale;
    } rows[] = {{600, 6}, {300, 3}, {96, 1}, {150, 1}, {72, 1}, {0, 1}, {-5, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dpi);
        EXPECT_EQ(QuestionsRenderer::PrintScale(r.dpi), r.scale);
    }
}

// The empty third line pushes c to the fourth row: 100 + 3 x 22 = 166, and 20 more for the text.
TEST_F(DriverTest, LinesAre22ApartAndAnEmptyLineTakesARow) {
    Surface g;
    draw(g, "a&b&&c");
    EXPECT_EQ(g.first("a").args[1], 120);
    EXPECT_EQ(g.first("b").args[1], 142);
    EXPECT_EQ(g.first("c").args[1], 186); // text row 166
    EXPECT_EQ(renderer->DispRows, 4);
}

TEST_F(DriverTest, SegmentsContinueOnTheRowWhereThePreviousEnded) {
    {
        Surface g;
        // With no & after the @ the row does not advance, so b is drawn at the same x and y as a.
        draw(g, "a@b");
        EXPECT_EQ(g.first("b").args[1], 120);
        EXPECT_EQ(g.first("b").args[0], 0); // starts again at the line start x
    }
    {
        Surface g;
        // Here the second segment opens with an empty line, and it is that & which moves b down by
        // 22.
        draw(g, "a@&b");
        EXPECT_EQ(g.first("b").args[1], 142);
    }
}

// The fraction's two rows are 100 and 122, and plain text on the same line sits at their middle,
// 111. The line therefore counts twice in DispRows, and y follows at 100 + 2 x 22 = 144.
TEST_F(DriverTest, AFractionLineTakesTwoRows) {
    Surface g;
    draw(g, "x!f[1]/[2]&y");
    EXPECT_EQ(g.first("1").args[1], 100 + 20); // numerator row 100
    EXPECT_EQ(g.first("2").args[1], 122 + 20); // denominator row 22 lower
    EXPECT_EQ(g.first("x").args[1], 111 + 20); // plain text half way
    EXPECT_EQ(g.first("y").args[1], 144 + 20); // next line 44 below the numerator row
    EXPECT_EQ(renderer->DispRows, 3);
}

TEST_F(DriverTest, FractionOnTheSecondLineOfAFramedQuestionIsLifted) {
    // The lift is 111 - 96 = 15 at scale 1 but 444 - 385 = 59 at scale 4, so it is not an exact
    // multiple of the scale. The numerator row stays 11 x scale above the lifted text row in both
    // cases.
    struct Row {
        int scale, rowY, textRow, liftedTextRow, liftedNumeratorRow;
    } rows[] = {{1, 47, 111, 96, 85}, {4, 4 * 47 + 0, 444, 385, 341}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scale);
        Surface g;
        renderer->bPrinting = r.scale > 1;
        const QString text = "#g000000255#b!iQuestion 7!i#b@#g000000000&first&x!f[1]/[2]";
        renderer->DrawEq1(g, 1, text, -1, -1, 0, r.rowY, false, 0.0, r.scale, 0, 50, QString());
        const int s = r.scale;
        // Unlifted the third line's text row would be r.textRow.
        EXPECT_EQ(r.rowY + 9 * s + 22 * s + 22 * s + 11 * s, r.textRow);
        EXPECT_EQ(g.first("x").args[1], r.liftedTextRow + 5 * s + 15 * s);
        EXPECT_EQ(g.first("1").args[1], r.liftedNumeratorRow + 5 * s + 15 * s);
    }
}

// The text rows are 100, 131 and 162. Each gap is 31, which is one full row of 22 plus the short
// heading step of 9.
TEST_F(DriverTest, SolutionHeadingIsAdvancedByNineOnly) {
    Surface g;
    draw(g, "a@&&#g000000255#bSolution:#b#g000000000@&b");
    EXPECT_EQ(g.first("a").args[1], 120);
    EXPECT_EQ(g.first("S").args[1], 131 + 20);
    EXPECT_EQ(g.first("b").args[1], 162 + 20);
}

// The second line lands at 100 + 9 when it is taken for a heading and at 100 + 22 when it is not.
// The lower-case word inside a sentence takes the short step too, while "Solution Set" and a #q
// mark prevent it.
TEST_F(DriverTest, LinesThatAreNoHeadingAdvanceByAFullRow) {
    struct Row {
        const char* name;
        QString line;
        int textRow;
    } rows[] = {
        {"heading", "Solution:", 109},
        {"solution set", "Solution Set", 122},
        {"marked with #q", "#qSolution", 122},
        {"running text counts", "the solution is", 109},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Surface g;
        draw(g, "z&" + r.line);
        const auto calls = g.ops("string");
        ASSERT_GE(calls.size(), 2);
        EXPECT_EQ(calls[1].args[1], r.textRow + 20);
    }
}

// With y given as 40 the & no longer moves the text down: both lines are drawn at 40 + 20.
TEST_F(DriverTest, FixedYPlacesEveryLineOnIt) {
    Surface g;
    renderer->DrawEq1(g, 1, "a&b", 10, 40, -1, -1, false, 0.0, 1, 0, 50, QString());
    EXPECT_EQ(g.first("a").args[1], 60);
    EXPECT_EQ(g.first("b").args[1], 60);
    EXPECT_EQ(g.first("a").args[0], 10);
}

TEST_F(DriverTest, AnswerPartStandsBelowTheRowY) {
    struct Row {
        const char* name;
        bool ques, eg, sol;
        int textRow;
    } rows[] = {{"questions", true, false, false, 105},
                {"example", false, true, false, 105},
                {"solutions", false, false, true, 118},
                {"worksheet", false, false, false, 100}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Surface g;
        K().bQues = r.ques;
        K().bEg = r.eg;
        K().bSol = r.sol;
        // The text drawn below is the same string as this entry of the row. Its offset from row
        // 100 then depends on the mode flag: 5 for questions and example, 18 for solutions, 0 with
        // no flag set.
        K().QuesAry(1, 3) = "ans";
        renderer->DrawEq1(g, 1, "ans", 180, -1, -1, 100, false, 0.0, 1, 0, 50, QString());
        EXPECT_EQ(g.first("a").args[1], r.textRow + 20);
        EXPECT_EQ(g.first("a").args[0], 180);
    }
}

TEST_F(DriverTest, EmptyTextDrawsNothingAndChangesNothing) {
    Surface g;
    // Marker values, so that a reset or a recount by the draw would show. The diagram in column 4
    // serves the same end: a row that is really drawn with one gets a canvas width of 800, not 0.
    renderer->HorStart = 77;
    renderer->DispRows = 5;
    K().QuesAry(1, 4) = "<o>Square</o>";
    draw(g, "");
    EXPECT_TRUE(g.calls().isEmpty());
    EXPECT_EQ(renderer->HorStart, 77);
    EXPECT_EQ(renderer->DispRows, 5);
    EXPECT_EQ(K().aFinalCanvasWidthForDraw(1), 0);
}

TEST_F(DriverTest, ALineThatBeginsWithItsNoteStillTakesItsRow) {
    Surface g;
    draw(g, "#{1!iNote!i#}1&b");
    EXPECT_EQ(g.first("b").args[1], 142);
    EXPECT_EQ(g.drawnStrings("N").size(), 1); // drawn once, by the note pass
}

TEST_F(DriverTest, SlopeLowersALabelByItsWidth) {
    Surface g;
    // Pass 1 ends the one-line label at x 10 + 3 x 9 = 37; pass 2 lowers the row by
    // (37 - 10) x 0.5, whole part.
    renderer->DrawEq1(g, 1, "abc", 10, 40, -1, -1, false, 0.5, 1, 0, 50, QString());
    EXPECT_EQ(g.first("a").args[1], 40 + 13 + 20);
}

TEST_F(DriverTest, UnknownRowDrawsButRecordsNothing) {
    Surface g;
    renderer->DrawEq1(g, 57, "a = 1&b", -1, -1, 0, 100, false, 0.0, 1, 0, 50, QString());
    EXPECT_FALSE(g.drawnStrings("a").isEmpty());
    // "a = " would put the column at 36, so a zero in the rows checked shows that nothing was
    // written to a neighbour of the unknown row.
    for (int r = 0; r <= 2; ++r)
        EXPECT_EQ(K().aEqualsPosForDraw(r), 0);
}

// --- Alignment and extents ---

class AlignmentTest : public NotationFixture {};

// The column is the widest left side of the segment. Shorter lines are shifted right to meet it:
// "d = " is 36 wide, so d starts at 54 - 36 = 18 and both signs stand at 36.
TEST_F(AlignmentTest, RelationSignsOfASegmentEndAtOneColumn) {
    Surface g;
    draw(g, "abc = 1&d = 2&xy");
    // Each character is 9 wide: "abc = " ends at 54, "d = " at 36.
    EXPECT_EQ(K().aEqualsPosForDraw(1), 54);
    EXPECT_EQ(g.drawnStrings("=")[0].args[0], 36);
    EXPECT_EQ(g.drawnStrings("=")[1].args[0], 36);
    EXPECT_EQ(g.first("d").args[0], 18);
    EXPECT_EQ(g.first("x").args[0], 54); // a line without a sign starts at the column
}

// The same text started at x 180 shifts the whole column: 180 + 54 = 234, with the signs two
// characters before it at 216.
TEST_F(AlignmentTest, StartXIsPartOfTheColumn) {
    Surface g;
    draw(g, "abc = 1&d = 2&xy", 100, 180);
    EXPECT_EQ(K().aEqualsPosForDraw(1), 234);
    EXPECT_EQ(g.drawnStrings("=")[0].args[0], 216);
    EXPECT_EQ(g.drawnStrings("=")[1].args[0], 216);
    EXPECT_EQ(g.first("x").args[0], 234);
}

// Both segments have a widest left side of six characters, so each column is at 54 and e starts at
// 54 - 36 = 18.
TEST_F(AlignmentTest, EverySegmentHasItsOwnColumn) {
    Surface g;
    draw(g, "abc = 1&d = 2@&e = 3&fgh = 4");
    const auto eq = g.drawnStrings("=");
    ASSERT_EQ(eq.size(), 4);
    EXPECT_EQ(eq[0].args[0], eq[1].args[0]);
    EXPECT_EQ(eq[2].args[0], eq[3].args[0]);
    EXPECT_EQ(eq[2].args[0], 36); // the second segment's column: "fgh = "
    EXPECT_EQ(eq[0].args[0], 36);
    EXPECT_EQ(g.first("e").args[0], 18);
}

TEST_F(AlignmentTest, SymbolRelationSignsAlignLikeEquals) {
    Surface g;
    draw(g, "ab!l3&c = 4");
    // "!l" ends at 18 + (9 + 9 + 9); "c = " at 36: the column is 45.
    EXPECT_EQ(K().aEqualsPosForDraw(1), 45);
    EXPECT_EQ(g.first("c").args[0], 45 - 36);
}

// The second line has no label of its own but is indented as if it had one, so its sign meets the
// first line's at 90 - 18 = 72.
TEST_F(AlignmentTest, WorksheetRelationLinesHangAfterTheNumberLabel) {
    Surface g;
    K().bWsh = true;
    draw(g, "#g000000255#b3.  #b#g000000000abc = 1&d = 2");
    // The label "3.  " ends at 36 (the hanging indent); line 1's sign ends at 36 + 54.
    EXPECT_EQ(K().aEqualsPosForDraw(1), 90);
    EXPECT_EQ(g.drawnStrings("=")[0].args[0], 72);
    EXPECT_EQ(g.drawnStrings("=")[1].args[0], 72);
}

// The !n line has no sign position to subtract, and the stored column of 90 already contains the
// indent of 36. A therefore starts at 126, to the right of the column.
TEST_F(AlignmentTest, IntersectionMakesARelationLineButNoAlignmentPoint) {
    Surface g;
    K().bWsh = true;
    draw(g, "#b3.  #babc = 1&A!nB");
    // The line starts at the hanging indent + column - 0.
    EXPECT_EQ(g.first("A").args[0], 36 + 90);
}

TEST_F(AlignmentTest, HintsColumnAndCanvasWidth) {
    Surface g;
    g.widths.insert('W', 300);
    draw(g, "W&a");
    EXPECT_EQ(K().aXHintsForDraw(1), 350);
    EXPECT_EQ(K().aFinalCanvasWidthForDraw(1), 355);
}

TEST_F(AlignmentTest, RowWithADiagramIsAtLeast800Wide) {
    Surface g;
    K().QuesAry(1, 4) = "<o>Square</o>";
    // A larger old value must not survive: the draw replaces 1500 and does not keep the maximum of
    // the two.
    K().aFinalCanvasWidthForDraw(1) = 1500;
    draw(g, "a");
    EXPECT_EQ(K().aFinalCanvasWidthForDraw(1), 800);
}

// Three lines, one of them a fraction, count as 4 rows. With bCopy set the same rows give a height
// 20 lower.
TEST_F(AlignmentTest, CopyHeightCountsRowsAndFractionRows) {
    struct Row {
        bool copy;
        int height;
    } rows[] = {{false, 110}, {true, 90}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.copy);
        Surface g;
        K().bCopy = r.copy;
        draw(g, "a&!f[1]/[2]&b");
        EXPECT_EQ(renderer->DispRows, 4);
        EXPECT_EQ(K().aHeightForCopy(1), r.height);
    }
}

TEST_F(AlignmentTest, PrintingKeepsTheRecordedExtents) {
    Surface g;
    draw(g, "a = 1#{1!iNote!i#}1");
    const int minWidth = K().aMinWidthForDraw(1), finalWidth = K().aFinalCanvasWidthForDraw(1),
              height = K().aHeightForCopy(1);
    // The first draw must have recorded something, otherwise the comparisons after printing would
    // only compare zeros.
    ASSERT_GT(minWidth, 0);
    Surface page;
    renderer->bPrinting = true;
    renderer->DrawEq1(page, 1, "a = 1#{1!iNote!i#}1&more&lines", 500, -1, -1, -1, false, 0.0, 2, 300, 50,
                      QString());
    EXPECT_EQ(K().aMinWidthForDraw(1), minWidth);
    EXPECT_EQ(K().aFinalCanvasWidthForDraw(1), finalWidth);
    EXPECT_EQ(K().aHeightForCopy(1), height);
    // The diagram minimum is the exception: with a diagram in the row the canvas width becomes 800
    // even while bPrinting is set.
    K().QuesAry(1, 4) = "<o>Square</o>";
    renderer->DrawEq1(page, 1, "a", 500, -1, -1, -1, false, 0.0, 2, 300, 50, QString());
    EXPECT_EQ(K().aFinalCanvasWidthForDraw(1), 800);
}

} // namespace
