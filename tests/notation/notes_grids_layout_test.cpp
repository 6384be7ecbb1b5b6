// Notes and hint brackets, the cross-multiplication figure, column-arithmetic grids and
// the layout, colour and spacing codes.
#include "EquationObjects.h"
#include "NotationTestSupport.h"

using namespace notation_test;

namespace {

class NotesTest : public NotationFixture {};

TEST_F(NotesTest, NoteStandsInTheHintsColumnOnTheLinesBaseline) {
    Surface g;
    draw(g, "x = 1#{1!iSubtract 1!i#}1", 100, -1);
    // "x = 1" is five characters of 9, so the line ends at 45, and the notes stand 50 to the right
    // of it.
    EXPECT_EQ(K().aXHintsForDraw(1), 45 + 50);
    const auto open = g.first("{");
    EXPECT_EQ(open.args[0], 95);
    EXPECT_EQ(open.args[1], 120);
    const auto S = g.first("S");
    EXPECT_EQ(S.args[0], 95 + 9); // a brace advances by the width of "#"
    EXPECT_FALSE(S.state.Italic);
    EXPECT_EQ(g.drawnStrings("}").size(), 1);
    EXPECT_EQ(g.drawnStrings("x").size(), 1); // the working is drawn once
}

TEST_F(NotesTest, NotesOfASegmentShareOneColumnRightOfTheLongestLine) {
    Surface g;
    // "xxxxx = " is eight characters of 9, which puts the right-hand sides at 72. The third line
    // has no sign and starts there, so it reaches 72 + 126 = 198 and sets the column to 248 for
    // both notes, although their own lines are shorter.
    draw(g, "x = 1#{1!iA!i#}1&xxxxx = 1#{1!iB!i#}1&yyyyyyyyyyyyyy", 100, -1);
    const auto braces = g.drawnStrings("{");
    ASSERT_EQ(braces.size(), 2);
    // The third line starts under the aligned signs (72) and ends 14 characters on.
    const int column = 72 + 14 * 9 + 50;
    EXPECT_EQ(braces[0].args[0], column);
    EXPECT_EQ(braces[1].args[0], column);
    EXPECT_EQ(braces[1].args[1], 142);
}

TEST_F(NotesTest, TwoNotesBesideAFractionLine) {
    Surface g;
    // "#1" puts its note on the upper row and "#2" on the lower. Both start at the same x, so the
    // second note must not begin where the first one ended. The least width follows the longer
    // note: 61 + 45 + 5 = 111.
    draw(g, "!f[1]/[2]#1#{1!iAAA!i#}1#2#{1!iB!i#}1", 100, -1);
    const int column = 11 + 50; // the fraction's bar and 2
    const auto braces = g.drawnStrings("{");
    ASSERT_EQ(braces.size(), 2);
    EXPECT_EQ(braces[0].args[0], column);
    EXPECT_EQ(braces[0].args[1], 120); // upper row
    EXPECT_EQ(braces[1].args[0], column);
    EXPECT_EQ(braces[1].args[1], 142); // lower row
    // The first note is the longer: "{", "AAA" and "}" end at the column + 45.
    EXPECT_EQ(K().aMinWidthForDraw(1), column + 45 + 5);
}

TEST_F(NotesTest, EnlargedBraceSpansRows) {
    Surface g;
    draw(g, "x = 1#{2!iLCM!i#}2", 100, -1);
    const auto open = g.first("{");
    EXPECT_EQ(open.state.TextSize, 38);
    // The larger brace sits 17 below the usual baseline of 120, so that it reaches over more than
    // one row.
    EXPECT_EQ(open.args[1], 100 + 37);
    EXPECT_EQ(g.first("}").state.TextSize, 38);
}

TEST_F(NotesTest, EnlargedParenthesesInTheWorking) {
    struct Row {
        const char* code;
        double parenBaseline; // -1: nothing drawn
        // The x of the "b", which shows the width taken by the code: 9 is directly after the "a",
        // and 9 + 22 means a parenthesis 22 wide.
        int bAt;
    } rows[] = {{"#(0", -1, 9}, {"#(1", -1, 9}, {"#(2", 120 + 5, 9 + 22}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        Surface g;
        draw(g, QString("a") + r.code + "b", 100, 0);
        const auto paren = g.drawnStrings("(");
        // The -1 stands for an empty list, so the first element is read only when there is one.
        EXPECT_EQ(paren.isEmpty() ? -1.0 : paren[0].args[1], r.parenBaseline);
        EXPECT_EQ(g.first("b").args[0], r.bAt);
    }
}

TEST_F(NotesTest, NoteWithoutItsLineBracketsIsNeverDrawnBeyondTheLine) {
    Surface g;
    // No "#{" follows the "#1", so the text after it is not drawn as working either. Only the "x"
    // before it remains.
    draw(g, "x#1rest", 100, 0);
    EXPECT_TRUE(g.drawnStrings("r").isEmpty());
    EXPECT_EQ(g.drawnStrings("x").size(), 1);
}

// --- Cross-multiplication figure ---

TEST_F(NotesTest, CrossFigureOfTwoPositiveFactors) {
    Surface g;
    // After the letter come two signed numbers of three characters each. "x002003" gives the
    // factors x + 2 and x + 3, whose sum term is 5x.
    draw(g, "#{3x002003#}3", 100, -1);
    // The enlarged "{" (57 high, 34 wide) stands at the hints column 50.
    const auto open = g.first("{");
    EXPECT_EQ(open.args[0], 50);
    EXPECT_EQ(open.args[1], 100 + 59);
    const auto xs = g.drawnStrings("x");
    ASSERT_EQ(xs.size(), 3); // the letter twice and the sum term
    // The enlarged brace starts at 50 and is 34 wide, so the factors begin at 84. Their two rows
    // are 20 apart, at 126 and 146.
    EXPECT_EQ(xs[0].args[0], 84);
    EXPECT_EQ(xs[0].args[1], 126);
    EXPECT_EQ(xs[1].args[1], 146);
    EXPECT_EQ(g.first("+").args[0], 128);
    EXPECT_EQ(g.first("+").args[1], 126);
    // The sum stands at 168, below the rule at 153.
    EXPECT_EQ(g.first("5").args[1], 168);
    EXPECT_TRUE(g.hasLine(123, 153, 150, 153));
    // The two strokes of the cross share their x range and swap their heights, 121 and 141.
    EXPECT_TRUE(g.hasLine(96, 121, 123, 141));
    EXPECT_TRUE(g.hasLine(96, 141, 123, 121));
    EXPECT_EQ(g.first("}").args[0], 147); // the pen ends at the column end
}

TEST_F(NotesTest, CrossFigureWithAZeroSum) {
    Surface g;
    draw(g, "#{3x-02002#}3", 100, -1);
    EXPECT_TRUE(g.drawnStrings("-").isEmpty()); // the minus is a drawn line
    // Each factor shows its own 2. Since -2 + 2 is 0, nothing is written under the rule, which
    // leaves the letter in the two factors only.
    EXPECT_EQ(g.drawnStrings("2").size(), 2);
    EXPECT_EQ(g.drawnStrings("x").size(), 2); // no sum term
}

TEST_F(NotesTest, CrossFigureSumTerms) {
    struct Row {
        const char* fields;
        // The glyphs expected in the sum row. A sum of 1 is written as the letter alone, and -1 -
        // 2 gives a 3 and the letter, with the minus counted in sumLines.
        QStringList sumGlyphs;
        int sumLines; // a drawn minus
    } rows[] = {{"x001000", {"x"}, 0}, {"x-01-02", {"3", "x"}, 1}, {"y004-07", {"3", "y"}, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fields);
        Surface g;
        draw(g, QString("#{3") + r.fields + "#}3", 100, -1);
        for (const QString& glyph : r.sumGlyphs) {
            // The same glyph can also occur in a factor row, so every drawing of it is searched
            // for one on the sum's baseline, 48 below the upper factor's text row.
            bool underTheRule = false;
            for (const auto& c : g.drawnStrings(glyph))
                underTheRule = underTheRule || c.args[1] == 120 + 48;
            EXPECT_TRUE(underTheRule) << glyph.toStdString();
        }
        // Counts level lines strictly between the rule at 153 and the sum's baseline at 168. The
        // strict comparison leaves out the rule itself, and the slanted strokes of the cross fail
        // the test for equal heights.
        int minusUnderRule = 0;
        for (const auto& l : g.ops("line"))
            minusUnderRule += l.args[1] == l.args[3] && l.args[1] > 120 + 33 && l.args[1] < 120 + 48;
        EXPECT_EQ(minusUnderRule, r.sumLines);
    }
}

TEST_F(NotesTest, FactorWidthsAndDrawing) {
    Surface g;
    g.TextSize = 15;
    // The minus counts 8 and the digit its 9 and 1 more, 18 in all. In "2x" both characters count
    // 10.
    EXPECT_EQ(EquationObjects::StrWidFac(g, "-3", 1), 8 + 9 + 1);
    EXPECT_EQ(EquationObjects::StrWidFac(g, "2x", 1), 10 + 10);
    // While this flag is set the renderer is measuring, and DrawFactor must leave the surface
    // untouched.
    renderer->CalcEqualsPos = true;
    EquationObjects::DrawFactor(g, "-3x", 10, 100, 22, 1);
    EXPECT_TRUE(g.calls().isEmpty());
    renderer->CalcEqualsPos = false;
    // DrawFactor is called directly here, not in the course of a whole drawing, so the test sets
    // these renderer values itself.
    renderer->TGap = 5;
    renderer->FSize = 15;
    EquationObjects::DrawFactor(g, "-3x", 10, 100, 22, 1);
    // The minus is a line and not a character. The "x" follows the "3" by 10, the same step that
    // StrWidFac counts.
    ASSERT_EQ(g.ops("line").size(), 1);
    EXPECT_EQ(g.first("3").args[0], 16);
    EXPECT_EQ(g.first("x").args[0], 26);
    EXPECT_TRUE(g.first("x").state.Italic);
    // The slant is set for the letter only and must not leak into what is drawn next.
    EXPECT_FALSE(g.Italic);
}

// --- Column-arithmetic grids ---

class GridTest : public NotationFixture {
  protected:
    // A surface with the glyph widths for scale 1, where a cell is 9 wide. The tests at scale 2
    // set both widths to twice these values and get cells of 18.
    Surface grid() {
        Surface g;
        g.widths.insert('+', 9);
        g.widths.insert('4', 8);
        return g;
    }
};

TEST_F(GridTest, RuleUnderTheRow) {
    Surface g = grid();
    draw(g, "#e#L03 12#e", 100, 0);
    EXPECT_EQ(g.first("1").args[0], 9);
    EXPECT_EQ(g.first("2").args[0], 18);
    ASSERT_EQ(g.ops("line").size(), 1);
    // "#L03" rules three cells of 9, from 0 to 27, with the leading space counted as a cell.
    EXPECT_TRUE(g.hasLine(0, 129, 27, 129));
    EXPECT_EQ(g.ops("line")[0].state.ForeColor, QColor(0, 0, 0));
    EXPECT_EQ(g.ops("line")[0].state.PenWidth, 1);
}

TEST_F(GridTest, LongDivisionBracketAtScaleTwo) {
    Surface g;
    g.widths.insert('+', 18);
    g.widths.insert('4', 16);
    renderer->bPrinting = true;
    draw(g, "#e#y0512345#e", 100, 0, 2);
    ASSERT_EQ(g.ops("line").size(), 1);
    // The bar starts after the first cell and ends with the fifth, the number in "#y05": 18 to 5 *
    // 18 = 90.
    EXPECT_TRUE(g.hasLine(18, 152, 90, 152));
    EXPECT_EQ(g.ops("line")[0].state.PenWidth, 2);
    const auto curves = g.ops("curve");
    ASSERT_EQ(curves.size(), 1);
    EXPECT_EQ(curves[0].points[0], QPointF(18, 152));
    EXPECT_EQ(curves[0].points[3], QPointF(18, 196));
    // The cubic form of the quadratic whose control point is (36, 174).
    EXPECT_NEAR(curves[0].points[1].x(), 30, 1e-9);
    // A control point of the cubic lies two thirds of the way to that of the quadratic: 18 + 12 =
    // 30 across and 22 * 2 / 3 = 44 / 3 down.
    EXPECT_NEAR(curves[0].points[1].y(), 152 + 44.0 / 3, 1e-9);
    // The bracket is as heavy as the bar.
    EXPECT_EQ(curves[0].state.PenWidth, 2);
    // The wider pen is put back after the grid, so later lines keep their own width.
    EXPECT_EQ(g.PenWidth, 1);
}

// A ruled row at a print scale: the rule is as heavy as the other lines of the working.
TEST_F(GridTest, RuleAtScaleTwoIsTwoPixelsWide) {
    Surface g;
    g.widths.insert('+', 18);
    g.widths.insert('4', 16);
    renderer->bPrinting = true;
    draw(g, "#e#L03 12#e", 100, 0, 2);
    ASSERT_EQ(g.ops("line").size(), 1);
    // Distances from the start row at 100 double with the scale: the rule is 29 below it at scale
    // 1 and 58 here. Three cells of 18 make the length 54.
    EXPECT_TRUE(g.hasLine(0, 158, 54, 158));
    EXPECT_EQ(g.ops("line")[0].state.PenWidth, 2);
    EXPECT_EQ(g.ops("line")[0].state.PenHeight, 2);
    EXPECT_EQ(g.PenWidth, 1);
}

TEST_F(GridTest, BarWithoutBracket) {
    Surface g = grid();
    draw(g, "#e#z0412#e", 100, 0);
    // As with "#y", the bar runs from the end of the first cell to the end of the numbered one,
    // here 4 * 9 = 36, but no curve is drawn.
    EXPECT_TRUE(g.hasLine(9, 126, 36, 126));
    EXPECT_TRUE(g.ops("curve").isEmpty());
}

TEST_F(GridTest, AnUnclosedBlockIsDrawnAsItWasMeasured) {
    Surface g = grid();
    // A "1" narrower than its cell tells the grid from plain text: the "2" stands in the third
    // cell at 18, while running text would put it at 5 + 9 = 14.
    g.widths.insert('1', 5);
    draw(g, "#e1 2&34", 100, 0);
    EXPECT_EQ(g.first("2").args[0], 18);
    EXPECT_EQ(g.first("4").args[0], 9); // the block runs on to the end of the text
}

TEST_F(GridTest, CarryMarkersTakeNoCellButTheirDigitsDo) {
    Surface g = grid();
    // The digits fill five cells in a row, at 0, 9, 18, 27 and 36. Neither "#s" nor the marks of
    // the power use up a cell, though the power's digit does.
    draw(g, "#e3#s1#s4^2^^5#e", 100, 0);
    EXPECT_EQ(g.first("3").args[0], 0);
    EXPECT_EQ(g.first("1").args[0], 9);
    EXPECT_EQ(g.first("1").state.TextSize, 11);
    EXPECT_EQ(g.first("4").args[0], 18);
    EXPECT_EQ(g.first("2").args[0], 27);
    EXPECT_EQ(g.first("5").args[0], 36);
}

// --- Layout, colour and spacing codes ---

class LayoutTest : public NotationFixture {};

TEST_F(LayoutTest, CentringAndRightAlignmentOnTheStartX) {
    struct Row {
        const char* name;
        QString text;
        QString glyph;
        int width;
        // With the start x at 100, a width of 8 that ends there begins at 92, and a width of 9
        // centred there begins at 95. The colour code in the last row must not change the measured
        // width, so it gives 92 as well.
        double x;
    } rows[] = {{"centred", "#cO#c", "O", 9, 95},
                {"ends at the start x", "#fB#f", "B", 8, 92},
                {"opening mark only", "#cO", "O", 9, 200},
                {"closing mark only", "O#c", "O", 9, 45},
                {"colour before the mark", "#g000000000#fB#f", "B", 8, 92}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Surface g;
        g.widths.insert(r.glyph[0], r.width);
        renderer->DrawEq1(g, 1, r.text, 100, 40, -1, -1, false, 0.0, 1, 0, 50, QString());
        EXPECT_EQ(g.first(r.glyph).args[0], r.x);
    }
}

TEST_F(LayoutTest, ColourCodes) {
    Surface g;
    draw(g, "ab#g255000000c&d#g999000000e", 100, 0);
    // Text before the segment's first colour code keeps the colour the segment began with.
    EXPECT_EQ(g.first("a").state.ForeColor, QColor(0, 0, 255));
    EXPECT_EQ(g.first("c").state.ForeColor, QColor(255, 0, 0));
    // The colour set on the first line carries on over the line break.
    EXPECT_EQ(g.first("d").state.ForeColor, QColor(255, 0, 0));
    EXPECT_EQ(g.first("e").state.ForeColor, QColor(255, 0, 0)); // a field above 255 reads 255
    EXPECT_EQ(g.first("c").args[0], 18);                        // the code takes no space
}

TEST_F(LayoutTest, RootDegreeLastsForTheCall) {
    Surface g;
    draw(g, "!r8!r#w3", 100, 0);
    // The degree comes after its root here and must still be written, and only once.
    EXPECT_EQ(g.drawnStrings("3").size(), 1);
}

TEST_F(LayoutTest, MovesOfThePenAndTheRows) {
    {
        Surface g;
        draw(g, "a#k-10b", 100, 50);
        // The "a" leaves the pen at 59, and the signed field moves it back by 10.
        EXPECT_EQ(g.first("b").args[0], 49);
    }
    {
        Surface g;
        draw(g, "a#k002b", 100, 50);
        EXPECT_EQ(g.first("b").args[0], 61);
    }
    {
        Surface g;
        draw(g, "a#r-11b&c", 100, 0);
        EXPECT_EQ(g.first("a").args[1], 120);
        // The row rises by 11, from 120 to 109, and the following line keeps that shift: 109 + 22
        // = 131.
        EXPECT_EQ(g.first("b").args[1], 109);
        EXPECT_EQ(g.first("c").args[1], 131);
    }
    {
        Surface g;
        draw(g, "a#h010b&c", 100, 0);
        EXPECT_EQ(g.first("b").args[1], 130);
        EXPECT_EQ(g.first("b").args[0], 9);
        EXPECT_EQ(g.first("c").args[1], 142); // the move ends with its line
    }
    {
        Surface g;
        draw(g, "a#o010b&c", 100, 0);
        EXPECT_EQ(g.first("b").args[0], 9);
        // The extra 10 goes under the current line, so the "b" stays in place and the next row
        // moves from 142 to 152.
        EXPECT_EQ(g.first("c").args[1], 152);
    }
    {
        Surface g;
        draw(g, "abc#j000d#qe", 100, 0);
        // The "d" returns to column 0 although "abc" has reached 27, and the "e" follows directly
        // after it.
        EXPECT_EQ(g.first("d").args[0], 0);
        EXPECT_EQ(g.first("e").args[0], 9);
    }
}

TEST_F(LayoutTest, NewAlignmentStartsTheColumnAgain) {
    Surface g;
    draw(g, "abcdef = 1#n&x = 2", 100, -1);
    // "#n" clears the column captured for line 1, so line 2's sign sets it.
    EXPECT_EQ(K().aEqualsPosForDraw(1), 36);
}

TEST_F(LayoutTest, CodesNearTheLineEndReadWhatIsThere) {
    // Each text stops inside a code, such as "#g" with two of its nine digits. Reading the missing
    // fields must not fail or disturb the "a" that was placed before them.
    for (const QString& text : {QString("a#g12"), QString("a#k"), QString("a#L"), QString("a#w"),
                                QString("a#{"), QString("a#(9"), QString("a!f["), QString("a#y9")}) {
        SCOPED_TRACE(text.toStdString());
        Surface g;
        draw(g, text, 100, 0);
        EXPECT_EQ(g.first("a").args[0], 0);
    }
}

} // namespace
