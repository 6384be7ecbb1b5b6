// Ordinary characters, the minus sign, the width rule, text levels and the symbol
// painters.
#include "EquationObjects.h"
#include "NotationTestSupport.h"

#include <functional>

using namespace notation_test;

namespace {

class CharacterTest : public NotationFixture {};

TEST_F(CharacterTest, LetterMinusDigit) {
    Surface g;
    draw(g, "a-2", 100, 0);
    EXPECT_TRUE(g.first("a").state.Italic);
    EXPECT_TRUE(g.hasLine(9, 115, 13, 115)); // baseline 120 - 5
    EXPECT_TRUE(g.drawnStrings("-").isEmpty());
    const auto two = g.first("2");
    EXPECT_EQ(two.args[0], 15);
    EXPECT_FALSE(two.state.Italic);
}

TEST_F(CharacterTest, MinusAtTheSmallLabelSizeAtScaleTwo) {
    Surface g;
    // Label size 10 x scale (a listed question code): raise offset 14, text height 20.
    renderer->DrawEq1(g, 1, "-", 0, 40, -1, -1, true, 0.0, 2, 0, 50, "QPAR1");
    ASSERT_EQ(g.ops("line").size(), 1);
    EXPECT_EQ(g.ops("line")[0].args[1], 40 + 14 + 20 - 6);
    EXPECT_EQ(g.ops("line")[0].state.PenWidth, 2);
}

TEST_F(CharacterTest, MinusInsideRaisedText) {
    Surface g;
    draw(g, "x^-2^^", 100, 0);
    ASSERT_EQ(g.ops("line").size(), 1);
    EXPECT_EQ(g.ops("line")[0].args[1], 100 + 3 + 11 - 5 + 1);
}

TEST_F(CharacterTest, HyphenIsTheFontCharacter) {
    Surface g;
    draw(g, "a#-b", 100, 0);
    EXPECT_EQ(g.first("-").args[0], 9);
    EXPECT_EQ(g.first("b").args[0], 18);
    EXPECT_TRUE(g.ops("line").isEmpty());
}

TEST_F(CharacterTest, GridCellsAdvanceByOneCell) {
    Surface g;
    g.widths.insert('+', 9);
    g.widths.insert('4', 8);
    g.widths.insert('z', 0);
    draw(g, "#e7-2z5#-#e8", 100, 0);
    EXPECT_EQ(g.first("7").args[0], 0);
    EXPECT_TRUE(g.hasLine(9, 115, 13, 115));
    EXPECT_EQ(g.first("2").args[0], 18);
    EXPECT_EQ(g.first("5").args[0], 27); // "z" has no width and takes no cell
    EXPECT_EQ(g.first("-").args[0], 36);
    EXPECT_EQ(g.first("8").args[0], 45); // after the closing "#e", ordinary widths
}

TEST_F(CharacterTest, SetHorAdjust) {
    struct Row {
        int width, cell, advance;
    } rows[] = {{7, 0, 7}, {7, 9, 9}, {0, 9, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.width);
        EXPECT_EQ(QuestionsRenderer::SetHorAdjust(r.width, r.cell), r.advance);
    }
}

TEST_F(CharacterTest, IndentPutsTheChoiceTextAt25) {
    for (const QString& letter : {QString("A"), QString("ABCDEF")}) {
        SCOPED_TRACE(letter.toStdString());
        Surface g;
        draw(g, letter + "#ib", 100, 0);
        EXPECT_EQ(g.first("b").args[0], 25);
    }
}

TEST_F(CharacterTest, BoldSwitches) {
    Surface g;
    draw(g, "a#bb#bc&#bd&e", 100, 0);
    EXPECT_FALSE(g.first("a").state.Bold);
    EXPECT_TRUE(g.first("b").state.Bold);
    EXPECT_FALSE(g.first("c").state.Bold);
    EXPECT_TRUE(g.first("d").state.Bold);
    EXPECT_TRUE(g.first("e").state.Bold); // a single "#b" holds for the later lines
}

TEST_F(CharacterTest, LettersAreItalicUnlessBetweenTwoItalicSwitches) {
    Surface g;
    draw(g, "!iQuestion 1!i x2", 100, 0);
    EXPECT_FALSE(g.first("Q").state.Italic);
    EXPECT_TRUE(g.first("x").state.Italic);
    EXPECT_FALSE(g.first("2").state.Italic);
}

// Glyph widths with a fraction, as a real font has them: upright digits 9 wide, the
// italic letters x and y 8.6, a raised digit 0.6 x 11 = 6.6. An italic letter leans
// past its width and a raised run is set small, so each advances by its width to the
// nearest pixel: the space after it keeps its full width, as after a digit, and
// "x - y" is laid out exactly as "1 - 2".
class SpacingTest : public NotationFixture {
  protected:
    void SetUp() override {
        NotationFixture::SetUp();
        g.widths.insert('x', 8.6);
        g.widths.insert('y', 8.6);
    }
    Surface g;
};

TEST_F(SpacingTest, SpaceAfterAnItalicLetterOrARaisedRunKeepsItsWidth) {
    struct Row {
        const char* name;
        QString text;
        double signStart; // x of the sign's first stroke (a times sign starts 4 in)
        int end;          // the pen after the text
    } rows[] = {
        {"digits around a minus", "1 - 2", 9 + 9, 9 + 9 + 6 + 9 + 9},
        {"italic letters around a minus", "x - y", 9 + 9, 9 + 9 + 6 + 9 + 9},
        {"digits around a times sign", "1 #m 2", 9 + 9 + 4, 9 + 9 + 16 + 9 + 9},
        {"italic letters around a times sign", "x #m y", 9 + 9 + 4, 9 + 9 + 16 + 9 + 9},
        {"raised run before a times sign", "2^3^^ #m 3", 9 + 7 + 9 + 4, 9 + 7 + 9 + 16 + 9 + 9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        g.clear();
        draw(g, r.text, 100, 0);
        const auto strokes = g.ops("line");
        EXPECT_FALSE(strokes.isEmpty());
        EXPECT_EQ(strokes.value(0).args.value(0), r.signStart);
        EXPECT_EQ(renderer->HorStart, r.end);
    }
}

TEST_F(SpacingTest, ItalicLettersInAFractionTakeTheWidthsOfTheMainLine) {
    // Numerator and denominator are measured alike, so "x - y" over "1 - 2" is one
    // column: each letter stands over its digit.
    draw(g, "!f[x - y]/[1 - 2]", 100, 0);
    EXPECT_EQ(g.first("x").args[0], g.first("1").args[0]);
    EXPECT_EQ(g.first("y").args[0], g.first("2").args[0]);
}

// Diagram labels that end in a degree sign, on a surface with the label font's own
// widths: brackets 4.98, digits and the italic letters 7.5. Where a glyph's ink ends
// is the font's too: a closing bracket's at 4 (it is advanced by 4), an italic letter's
// at 8, leaning past its width at the top, where the ring stands (it is advanced by 8),
// a digit's at 6. Ink that meets the ring in the next pixel column runs into it, so the
// ring has to stand at least one pixel clear of the ink before it.
TEST_F(SpacingTest, DegreeRingStandsClearOfTheInkBeforeIt) {
    for (QChar c : QStringLiteral("()"))
        g.widths.insert(c, 4.984);
    for (QChar c : QStringLiteral("0123456789bdh"))
        g.widths.insert(c, 7.5);
    g.widths.insert('+', 8.46);
    g.widths.insert(' ', 3.75);
    const QHash<QString, double> inkEnd = {{")", 4}, {"b", 8}, {"d", 8}, {"0", 6}, {"3", 6}};
    struct Row {
        const char* name;
        QString label;
        QString before; // the glyph the ring follows
    } rows[] = {
        {"after a bracket", "(3b + 30)!d", ")"}, {"after another bracket", "(2h + 50)!d", ")"},
        {"after an italic b", "10b!d", "b"},     {"after an italic d", "d!d", "d"},
        {"after a digit", "63!d", "3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        g.clear();
        EquationObjects::Txt(g, 1, r.label, 100, 40, 1);
        // The drawn glyph just before the ring.
        const auto& calls = g.calls();
        qsizetype ring = -1;
        for (qsizetype k = 0; k < calls.size(); ++k)
            if (calls[k].op == QLatin1String("oval")) ring = k;
        ASSERT_GT(ring, 0);
        qsizetype glyph = ring - 1;
        while (glyph >= 0 && calls[glyph].op != QLatin1String("string"))
            --glyph;
        ASSERT_GE(glyph, 0);
        ASSERT_EQ(calls[glyph].text, r.before);
        const double ink = calls[glyph].args[0] + inkEnd.value(r.before);
        EXPECT_GE(calls[ring].args[0] - ink, 1)
            << "glyph at " << calls[glyph].args[0] << ", ring at " << calls[ring].args[0];
    }
}

TEST_F(CharacterTest, RaisedDigitAfterAnFIsMovedRight) {
    auto digitX = [&](const QString& letter) {
        Surface g;
        draw(g, letter + "^2^^", 100, 0);
        return g.first("2").args[0];
    };
    EXPECT_EQ(digitX("f") - digitX("g"), 4);
}

TEST_F(CharacterTest, ItalicLeadInOnScreenOnly) {
    struct Row {
        const char* name;
        bool ques, wsh;
        double x;
    } rows[] = {{"questions", true, false, 2}, {"worksheet", false, true, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Surface g;
        K().bQues = r.ques;
        K().bWsh = r.wsh;
        draw(g, "a&b", 100, -1);
        EXPECT_EQ(g.first("a").args[0], r.x);
        EXPECT_EQ(g.first("b").args[0], r.x);
    }
}

TEST_F(CharacterTest, WidthRuleOfFractionContents) {
    struct Row {
        const char* name;
        QString c, t, t3;
        int s, fsize, width, moved;
    } rows[] = {
        {"separator", "]", "]/", "]/[", 1, 15, 0, 2},
        {"fraction code", "!", "!f", "!f[", 1, 15, 0, 1},
        {"root marker", "!", "!r", "!r2", 1, 15, 0, 1},
        {"note", "#", "#{", "#{1", 1, 15, 0, 2},
        {"sigma", "!", "!s", "!s", 2, 30, 32, 0},
        {"times", "#", "#m", "#m2", 1, 15, 16, 0},
        {"degree at 1", "!", "!d", "!d", 1, 15, 7, 0},
        {"degree at 2", "!", "!d", "!d", 2, 30, 14, 0},
        {"minute", "!", "!q", "!q", 1, 15, 4, 0},
        {"plus-minus", "!", "!p", "!p3", 1, 15, 9 + 2, 0},
        {"intersection", "!", "!n", "!nB", 2, 30, 38, 0},
        {"colour", "#", "#g", "#g0", 1, 15, 0, 10},
        {"caret", "^", "^2", "^2^", 1, 15, 0, 0},
        {"minus before space", "-", "- ", "- 2", 1, 15, 6, 0},
        {"minus before space, raised", "-", "- ", "- 2", 1, 11, 8, 0},
        {"minus before digit", "-", "-2", "-2", 1, 15, 8, 0},
        {"ordinary", "a", "ab", "abc", 1, 15, 9, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Surface g;
        g.TextSize = 15 * r.s;
        renderer->FSize = r.fsize;
        int pos = 5;
        EXPECT_EQ(renderer->CheckWidth(g, pos, r.c, r.t, r.t3, r.s), r.width);
        EXPECT_EQ(pos - 5, r.moved);
    }
    EXPECT_EQ(QuestionsRenderer::AddCharSpace("a", "= ", 3), 0);
}

// --- Text levels ---

TEST_F(CharacterTest, RaisedAndSmallTextLevels) {
    Surface g;
    draw(g, "a^2^^ + 3&b#s1#s", 100, 0);
    const auto two = g.first("2");
    EXPECT_EQ(two.state.TextSize, 11);
    EXPECT_EQ(two.args[1], 100 + 3 + 11);
    EXPECT_EQ(g.first("+").state.TextSize, 15);
    EXPECT_EQ(g.first("3").args[1], 120);
    EXPECT_TRUE(g.drawnStrings("^").isEmpty());
    const auto one = g.first("1");
    EXPECT_EQ(one.state.TextSize, 11);
    EXPECT_EQ(one.args[1], 122 + 14 + 11);
    EXPECT_EQ(one.args[0], 9); // the markers take no space
    EXPECT_TRUE(g.drawnStrings("#").isEmpty());
}

TEST_F(CharacterTest, SmallMarkerInsideRaisedTextIsARaisedLetter) {
    Surface g;
    draw(g, "x^#s^^", 100, 0);
    EXPECT_TRUE(g.drawnStrings("#").isEmpty());
    EXPECT_EQ(g.first("s").state.TextSize, 11);
    EXPECT_EQ(g.first("s").args[1], 100 + 3 + 11);
}

TEST_F(CharacterTest, LabelSizesByQuestionCode) {
    struct Row {
        const char* code;
        int size, gap;
    } rows[] = {{"QPAR1", 10, 7}, {"qpar1", 10, 7}, {"QWHO24", 13, 5}, {"", 13, 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        Surface g;
        renderer->DrawEq1(g, 1, "a^2^^b", 0, 40, -1, -1, true, 0.0, 1, 0, 50, r.code);
        EXPECT_EQ(g.first("a").state.TextSize, r.size);
        EXPECT_EQ(g.first("a").args[1], 40 + r.gap + r.size);
        EXPECT_EQ(g.first("b").state.TextSize, r.size); // raised text ended at "^^"
        EXPECT_EQ(g.first("2").state.TextSize, 11);
    }
}

TEST_F(CharacterTest, UnclosedRaiseOrLowerEndsWithItsLine) {
    for (const QString& marker : {QString("^"), QString("#s")}) {
        SCOPED_TRACE(marker.toStdString());
        Surface g;
        draw(g, "x" + marker + "2&y", 100, 0);
        EXPECT_EQ(g.first("y").state.TextSize, 15);
        EXPECT_EQ(g.first("y").args[1], 142);
        // Nor does it carry into the next text.
        Surface next;
        draw(next, "z", 100, 0);
        EXPECT_EQ(next.first("z").state.TextSize, 15);
        EXPECT_EQ(next.first("z").args[1], 120);
    }
}

TEST_F(CharacterTest, SetTGAndSetItalics) {
    int pos = 4;
    renderer->bPowerOn = false;
    renderer->bSubscriptOn = false;
    EXPECT_EQ(EquationObjects::SetTG("^2", pos, false, 1, ""), 3);
    EXPECT_TRUE(renderer->bPowerOn);
    EXPECT_EQ(EquationObjects::SetTG("^^", pos, false, 1, ""), 5);
    EXPECT_EQ(pos, 5);
    EXPECT_FALSE(renderer->bPowerOn);
    EXPECT_EQ(EquationObjects::SetTG("#s", pos, false, 2, ""), 0);
    EXPECT_EQ(renderer->FSize, 22);
    EXPECT_EQ(EquationObjects::SetTG("1#", pos, false, 2, ""), 28);
    EXPECT_EQ(EquationObjects::SetTG("#S", pos, false, 2, ""), 0);
    EXPECT_EQ(renderer->FSize, 30);
    EXPECT_FALSE(renderer->bSubscriptOn);
    EXPECT_TRUE(EquationObjects::SetItalics("3x"));
    EXPECT_FALSE(EquationObjects::SetItalics("3+4"));
    EXPECT_EQ(EquationObjects::MaxInt(3, 7), 7);
    EXPECT_EQ(EquationObjects::MaxInt(7, 3), 7);
}

TEST_F(CharacterTest, CodesIgnoreLetterCase) {
    Surface g;
    draw(g, "3#M4!Ia", 100, 0);
    EXPECT_TRUE(g.drawnStrings("#").isEmpty());
    EXPECT_TRUE(g.drawnStrings("M").isEmpty());
    EXPECT_EQ(g.first("4").args[0], 9 + 16);
    EXPECT_FALSE(g.first("a").state.Italic);
}

TEST_F(CharacterTest, UnknownCodesAreOrdinaryCharacters) {
    Surface g;
    draw(g, "#X!s", 100, 0);
    EXPECT_EQ(g.first("#").args[0], 0);
    EXPECT_EQ(g.first("X").args[0], 9);
    EXPECT_EQ(g.first("!").args[0], 18); // the sigma code is a fraction code only
    EXPECT_EQ(g.first("s").args[0], 27);
}

// --- Symbol painters ---

using Painter = std::function<void(fw::Graphics&, int&, int, int)>;

struct SymbolRow {
    const char* name;
    Painter paint;
    int advance1;
    int advance2;
};

std::vector<SymbolRow> symbolRows() {
    using namespace EquationObjects;
    return {
        {"variation", DrawVariation, 17, 34},
        {"therefore", DrawTherefore, 12, 24},
        {"because", DrawBecause, 12, 24},
        {"union", [](fw::Graphics& g, int& x, int y, int s) { DrawUnionIntersection(g, true, x, y, s); }, 19,
         38},
        {"intersection",
         [](fw::Graphics& g, int& x, int y, int s) { DrawUnionIntersection(g, false, x, y, s); }, 19, 38},
        {"angle", DrawAngle, 13, 26},
        {"triangle", DrawTriSymbol, 12, 24},
        {"perpendicular", DrawPerpendicular, 18, 36},
        {"less or equal", [](fw::Graphics& g, int& x, int y, int s) { DrawLEGE(g, true, x, y, s); }, 27, 54},
        {"greater or equal", [](fw::Graphics& g, int& x, int y, int s) { DrawLEGE(g, false, x, y, s); }, 27,
         54},
        {"not equal", DrawNE, 27, 54},
        {"element", DrawElement, 16, 32},
        {"mean", [](fw::Graphics& g, int& x, int y, int s) { DrawMean(g, "x", x, y, s); }, 12, 24},
        {"null set", DrawNullSet, 10, 20},
        {"degree", DrawDegreeSymbol, 7, 14},
        {"minute", DrawMinuteSymbol, 4, 8},
        {"congruent", DrawCongruentSymbol, 18, 36},
        {"approximately", DrawApproxEqual, 28, 56},
        {"plus-minus", DrawPlusMinus, 11, 22},
        {"theta", DrawTheta, 11, 20},
        {"pi", DrawPi, 11, 22},
        {"universal set", DrawUniversalSymbol, 9, 18},
        {"times", [](fw::Graphics& g, int& x, int y, int s) { DrawMultSign(g, x, y, 0, s); }, 16, 32},
        {"division", DrawDivisionSign, 16, 32},
        {"sigma", DrawSumSign, 16, 32},
    };
}

// At a print scale every outline of a sign is drawn with a pen of the scale in both
// directions, whatever pen the sign found (a one-pixel pen, as every other sign leaves
// it, or a wider one left by a rule); a dot is a filled circle with no outline of its own.
TEST_F(CharacterTest, EverySignStrokesWithAPenOfTheScale) {
    const int s = 3;
    for (const SymbolRow& r : symbolRows()) {
        for (double found : {1.0, 7.0}) {
            SCOPED_TRACE(std::string(r.name) + " found with a pen of " + std::to_string(int(found)));
            Surface g;
            g.TextSize = 15 * s;
            g.PenWidth = found;
            g.PenHeight = found;
            renderer->CalcEqualsPos = false;
            int x = 100;
            r.paint(g, x, 200, s);
            for (const fw::DrawCall& c : g.calls()) {
                if (c.op == QLatin1String("string") || c.op == QLatin1String("fillrect") ||
                    c.op == QLatin1String("filloval"))
                    continue;
                EXPECT_EQ(c.state.PenWidth, s) << c.op.toStdString();
                EXPECT_EQ(c.state.PenHeight, s) << c.op.toStdString();
            }
        }
    }
}

TEST_F(CharacterTest, EverySignAdvancesAlikeMeasuredAndDrawnAndDrawsOnlyWhenDrawing) {
    for (const SymbolRow& r : symbolRows()) {
        for (int s : {1, 2}) {
            SCOPED_TRACE(std::string(r.name) + " at scale " + std::to_string(s));
            Surface g;
            g.TextSize = 15 * s;
            g.ForeColor = QColor(0, 0, 255);
            g.PenWidth = 3;
            renderer->CalcEqualsPos = true;
            int x = 100;
            r.paint(g, x, 200, s);
            EXPECT_EQ(x - 100, s == 1 ? r.advance1 : r.advance2);
            EXPECT_TRUE(g.calls().isEmpty());
            EXPECT_EQ(g.PenWidth, 3);
            EXPECT_EQ(g.ForeColor, QColor(0, 0, 255));
            EXPECT_FALSE(g.Italic);

            renderer->CalcEqualsPos = false;
            x = 100;
            r.paint(g, x, 200, s);
            EXPECT_EQ(x - 100, s == 1 ? r.advance1 : r.advance2);
            EXPECT_FALSE(g.calls().isEmpty());
            // The colour in force comes back after every sign.
            EXPECT_EQ(g.ForeColor, QColor(0, 0, 255));
        }
    }
}

TEST_F(CharacterTest, ErasingSignsUseTheBackgroundOnScreenAndWhiteElsewhere) {
    struct Row {
        const char* name;
        bool copy, printing;
        QColor erase;
    } rows[] = {{"screen", false, false, QColor(128, 255, 255)},
                {"clipboard copy", true, false, QColor(255, 255, 255)},
                {"print", false, true, QColor(255, 255, 255)}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Surface g;
        K().bCopy = r.copy;
        renderer->bPrinting = r.printing;
        draw(g, "#g255000000a!ub!vc", 100, 0);
        const auto fills = g.ops("fillrect");
        ASSERT_EQ(fills.size(), 2);
        for (const auto& f : fills)
            EXPECT_EQ(f.state.ForeColor, r.erase);
        // Text after the signs keeps its colour.
        EXPECT_EQ(g.first("b").state.ForeColor, QColor(255, 0, 0));
        EXPECT_EQ(g.first("c").state.ForeColor, QColor(255, 0, 0));
    }
}

TEST_F(CharacterTest, UnionAndIntersectionShapes) {
    struct Row {
        bool isUnion;
        int s, points, eraseY;
    } rows[] = {{true, 1, 6, -10}, {false, 1, 6, -1}, {true, 2, 8, -20}, {false, 3, 8, -3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.points);
        Surface g;
        renderer->CalcEqualsPos = false;
        int x = 0;
        EquationObjects::DrawUnionIntersection(g, r.isUnion, x, 100, r.s);
        ASSERT_EQ(g.ops("polygon").size(), 1);
        EXPECT_EQ(g.ops("polygon")[0].points.size(), r.points);
        ASSERT_EQ(g.ops("fillrect").size(), 1);
        EXPECT_EQ(g.ops("fillrect")[0].args[0], 5 * r.s);
        EXPECT_EQ(g.ops("fillrect")[0].args[1], 100 + r.eraseY);
    }
}

TEST_F(CharacterTest, TimesSignInAGridCell) {
    Surface g;
    g.widths.insert('+', 9);
    g.widths.insert('4', 8);
    draw(g, "#e3#m4#e", 100, 0);
    const auto lines = g.ops("line");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].args[0], 9); // no margin in a cell
    EXPECT_EQ(g.first("4").args[0], 18);
    Surface outside;
    draw(outside, "3#m4", 100, 0);
    EXPECT_EQ(outside.ops("line")[0].args[0], 9 + 4);
    EXPECT_EQ(outside.first("4").args[0], 9 + 16);
}

TEST_F(CharacterTest, SignGeometry) {
    renderer->CalcEqualsPos = false;
    {
        Surface g;
        int x = 10;
        EquationObjects::DrawDegreeSymbol(g, x, 100, 3);
        EXPECT_EQ(x, 10 + 21);
        ASSERT_EQ(g.ops("oval").size(), 1);
        EXPECT_EQ(g.ops("oval")[0].args[0], 13);
        EXPECT_EQ(g.ops("oval")[0].args[1], 70);
    }
    {
        Surface g;
        g.TextSize = 45;
        int x = 10;
        EquationObjects::DrawTheta(g, x, 100, 3);
        EXPECT_EQ(x, 10 + 27 + 2); // the width of "0" and 2 pixels
    }
    {
        Surface g;
        g.ForeColor = QColor(0, 0, 255);
        int x = 0;
        EquationObjects::DrawTherefore(g, x, 100, 1);
        EquationObjects::DrawBecause(g, x, 100, 1);
        const auto dots = g.ops("fillrect");
        ASSERT_EQ(dots.size(), 6);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dots[i].state.ForeColor, QColor(0, 0, 0));
        for (int i = 3; i < 6; ++i)
            EXPECT_EQ(dots[i].state.ForeColor, QColor(0, 0, 255));
        EXPECT_EQ(dots[2].args[1], 92); // the upper dot of the therefore sign
    }
    {
        Surface g;
        int x = 0;
        EquationObjects::DrawDivisionSign(g, x, 100, 1);
        const auto dots = g.ops("fillrect");
        ASSERT_EQ(dots.size(), 2);
        EXPECT_EQ(dots[1].args[0], 7);
        EXPECT_EQ(dots[1].args[1], 91); // 9 above the baseline
    }
    {
        Surface g;
        int x = 0;
        EquationObjects::DrawDivisionSign(g, x, 100, 2);
        const auto dots = g.ops("filloval");
        ASSERT_EQ(dots.size(), 2);
        EXPECT_EQ(dots[1].args[0] + dots[1].args[2] / 2, 14);
        EXPECT_EQ(dots[1].args[1] + dots[1].args[3] / 2, 84); // centred 16 above
    }
    {
        Surface g;
        g.TextSize = 15;
        int x = 0;
        EquationObjects::DrawLEGE(g, true, x, 100, 2);
        // Space and "<" 9 wide at the surface's size: the rule runs from 10 to 15.
        EXPECT_TRUE(g.hasLine(10, 98, 15, 98));
        EXPECT_EQ(g.first("<").args[0], 9);
    }
}

// Text in a script whose letters join, reorder or take marks goes to the surface as one
// run, laid out by Qt; Latin letters, digits and signs around it keep their places, one
// character at a time. A line whose first letter is right to left is a right-to-left
// line: its run takes the Latin words after it too.
TEST_F(CharacterTest, RunsOfShapedScriptsAreDrawnWhole) {
    const QString arabic = QString::fromUtf8("\u0645\u062D\u0645\u062F");     // محمد
    const QString arabic2 = QString::fromUtf8("\u0639\u0644\u064A");          // علي
    const QString devanagari = QString::fromUtf8("\u0905\u0928\u093F\u0932"); // अनिल
    const QString hebrew = QString::fromUtf8("\u05D3\u05D5\u05D3");           // דוד
    struct Piece {
        QString text;
        int x;
    };
    const struct {
        const char* row;
        QString line;
        QVector<Piece> pieces; // text calls expected, at their x
    } cases[] = {
        {"Arabic words with a number between, inside a Latin line",
         "ab " + arabic + " 12 " + arabic2 + ", cd",
         {{"a", 0},
          {"b", 9},
          {" ", 18},
          {arabic + " 12 " + arabic2, 27},
          {",", 126},
          {" ", 135},
          {"c", 144}}},
        {"a number after Arabic words is read with them",
         "x " + arabic + " 12 = 3",
         {{"x", 0}, {arabic + " 12", 18}, {" ", 81}, {"3", 108}}},
        {"a Latin name before",
         "O'Brien, " + arabic,
         {{"O", 0}, {"'", 9}, {"n", 54}, {",", 63}, {" ", 72}, {arabic, 81}}},
        {"a right-to-left line takes its Latin words", arabic + " O'Brien", {{arabic + " O'Brien", 0}}},
        {"a right-to-left line ends at a sign",
         hebrew + " Levi = 3",
         {{hebrew + " Levi", 0}, {" ", 72}, {"3", 99}}},
        {"Devanagari", "Anil " + devanagari + ".", {{"A", 0}, {" ", 36}, {devanagari, 45}, {".", 81}}},
        {"a Latin letter with a combining mark",
         QString::fromUtf8("Zoe\u0308y"),
         {{"Z", 0}, {"o", 9}, {QString::fromUtf8("e\u0308"), 18}, {"y", 36}}},
        {"a character beyond the basic plane",
         QString::fromUtf8("a\U00020BB7b"),
         {{"a", 0}, {QString::fromUtf8("\U00020BB7"), 9}, {"b", 27}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Surface g;
        draw(g, c.line, 100, 0);
        for (const Piece& p : c.pieces) {
            const auto calls = g.drawnStrings(p.text);
            ASSERT_FALSE(calls.isEmpty()) << "no text call for \"" << p.text.toStdString() << "\"";
            bool at = false;
            for (const auto& call : calls)
                at = at || call.args[0] == p.x;
            EXPECT_TRUE(at) << "\"" << p.text.toStdString() << "\" is not at " << p.x << " (first at "
                            << calls.first().args[0] << ")";
        }
        // Nothing of the shaped runs is drawn character by character.
        for (const fw::DrawCall& call : g.ops("string")) {
            if (call.text.size() != 1) continue;
            const QChar ch = call.text.at(0);
            EXPECT_TRUE(ch.script() == QChar::Script_Latin || ch.script() == QChar::Script_Common)
                << "U+" << QString::number(ch.unicode(), 16).toStdString() << " drawn alone";
        }
    }
}

} // namespace
