// Fractions, roots inside and over fractions, and the radical sign.
#include "NotationTestSupport.h"

using namespace notation_test;

namespace {

class FractionTest : public NotationFixture {};

TEST_F(FractionTest, OneDigitOverOneDigit) {
    Surface g;
    g.widths.insert('8', 8);
    draw(g, "!f[8]/[8]x", 100, 50);
    EXPECT_TRUE(g.hasLine(50, 122 + 5, 58, 122 + 5)); // bar at denominator row + 5
    const auto eights = g.drawnStrings("8");
    ASSERT_EQ(eights.size(), 2);
    EXPECT_EQ(eights[0].args[0], 51);
    EXPECT_EQ(eights[1].args[0], 51);
    EXPECT_EQ(g.first("x").args[0], 60); // bar + 2
}

TEST_F(FractionTest, PartsAreCentredOnTheBarOneRightOfCentre) {
    Surface g;
    g.widths.insert('1', 7);
    g.widths.insert('0', 30);
    draw(g, "!f[111]/[0]", 100, 50);
    EXPECT_EQ(g.first("1").args[0], 55); // 50 + 4.5 + 1, whole part
    EXPECT_EQ(g.first("0").args[0], 51);
    EXPECT_TRUE(g.hasLine(50, 127, 80, 127));
}

TEST_F(FractionTest, BarGapDependsOnTheParts) {
    struct Row {
        const char* name;
        QString text;
        int gap;
    } rows[] = {{"plain", "!f[1]/[2]", 5},
                {"small text anywhere", "!f[#s1#s]/[2]", 8},
                {"root in denominator", "!f[1]/[!r2!r]", 2},
                {"power in denominator", "!f[1]/[2^2^^]", 4}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Surface g;
        draw(g, r.text, 100, 0);
        bool found = false;
        for (const auto& l : g.ops("line"))
            found = found || (l.args[1] == 122 + r.gap && l.args[3] == 122 + r.gap && l.args[0] == 0);
        EXPECT_TRUE(found);
    }
}

TEST_F(FractionTest, AMalformedFractionIsDroppedAndItsTextDrawnPlain) {
    Surface g;
    draw(g, "!f[a]", 100, 0);
    EXPECT_EQ(g.first("[").args[0], 0);
    EXPECT_EQ(g.first("a").args[0], 9);
    EXPECT_EQ(g.first("]").args[0], 18);
    EXPECT_TRUE(g.drawnStrings("!").isEmpty());
    EXPECT_TRUE(g.drawnStrings("f").isEmpty());
    EXPECT_EQ(g.first("a").args[1], 120); // one row only
}

TEST_F(FractionTest, EveryFractionOfALineIsDrawn) {
    Surface g;
    draw(g, "!f[1]/[2] + !f[3]/[4] = !f[5]/[6]", 100, 0);
    for (const char* digit : {"1", "2", "3", "4", "5", "6"}) {
        SCOPED_TRACE(digit);
        EXPECT_EQ(g.drawnStrings(digit).size(), 1);
    }
    int bars = 0;
    for (const auto& l : g.ops("line"))
        bars += l.args[1] == 127 && l.args[3] == 127;
    EXPECT_EQ(bars, 3);
}

TEST_F(FractionTest, AFractionInsideANumeratorEndsTheOuterAtItsSeparator) {
    Surface g;
    draw(g, "!f[!f[1]/[2]]/[3]x", 100, 0);
    // The outer fraction is "!f[!f[1]/[2]"; "]/[3]x" follows as plain text.
    EXPECT_EQ(g.drawnStrings("x").size(), 1);
    EXPECT_EQ(g.drawnStrings("3").size(), 1);
    EXPECT_EQ(g.first("3").args[1], 131); // on the text row of the two-row line
    EXPECT_EQ(g.drawnStrings("2").size(), 1);
    EXPECT_EQ(g.first("2").args[1], 142); // the outer denominator
}

TEST_F(FractionTest, ExponentOfAnFIsKeptClearOfTheHook) {
    auto minusX = [&](const QString& letter) {
        Surface g;
        draw(g, "!f[" + letter + "^-2^^]/[1]", 100, 0);
        const auto lines = g.ops("line");
        EXPECT_FALSE(lines.isEmpty());
        return lines.isEmpty() ? -1.0 : lines.first().args[0];
    };
    EXPECT_EQ(minusX("f") - minusX("g"), 4);
}

TEST_F(FractionTest, RootInsideANumerator) {
    Surface g;
    // The pen at 49 puts the numerator at XFrac 50 (it is the wider part).
    draw(g, "!f[!r4!r]/[1]", 100, 49);
    const int w = 9 + 9; // the measured content: the marker's "!" and the "4"
    EXPECT_TRUE(g.hasLine(59, 105, 59 + w, 105));
    EXPECT_TRUE(g.hasLine(59, 105, 55, 121));
    EXPECT_TRUE(g.hasLine(55, 121, 51, 115));
    EXPECT_TRUE(g.hasLine(51, 115, 50, 116));
    EXPECT_EQ(g.first("4").args[0], 59);
}

TEST_F(FractionTest, RootOverAWholeFraction) {
    Surface g;
    draw(g, "!r!f[1]/[2]", 100, 50);
    // top 105, bottom 143, slant 10, knee y 130, tick y 133; the bar starts at 73.
    EXPECT_TRUE(g.hasLine(73, 105, 73 + 9, 105)); // as long as the fraction bar
    EXPECT_TRUE(g.hasLine(73, 105, 63, 143));
    EXPECT_TRUE(g.hasLine(63, 143, 53, 130));
    EXPECT_TRUE(g.hasLine(53, 130, 50, 133));
    EXPECT_TRUE(g.hasLine(73, 127, 82, 127)); // the fraction bar starts at 73 too
}

TEST_F(FractionTest, BarTakesTheTextColourAndTheRadicalIsBlack) {
    Surface g;
    draw(g, "!r!f[1]/[2]", 100, 50);
    const auto lines = g.ops("line");
    ASSERT_EQ(lines.size(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i].state.ForeColor, QColor(0, 0, 0)); // the radical
    EXPECT_EQ(lines[4].args[1], 127);                         // the fraction bar
    EXPECT_EQ(lines[4].state.ForeColor, QColor(0, 0, 255));
}

// A colour code takes no width: a coloured fraction has the bar, the parts and what
// follows it where the same fraction without colour has them.
TEST_F(FractionTest, ColourCodesInAFractionTakeNoWidth) {
    struct Row {
        const char* name;
        QString coloured;
        QString plain;
        QColor digitColour; // the colour of the "3"
    } rows[] = {
        {"numerator starts coloured", "!f[#g0000000001234]/[1]x", "!f[1234]/[1]x", QColor(0, 0, 0)},
        {"colour inside the numerator", "!f[12#g2550000003456]/[1]x", "!f[123456]/[1]x", QColor(255, 0, 0)},
        {"denominator coloured", "!f[1]/[#g0002550001234]x", "!f[1]/[1234]x", QColor(0, 255, 0)},
        {"both parts coloured", "!f[#g255000000123]/[#g0000002553456]x", "!f[123]/[3456]x",
         QColor(255, 0, 0)},
    };
    const auto bar = [](const Surface& g) {
        const auto lines = g.ops("line");
        return lines.isEmpty() ? QVector<double>{} : lines.last().args;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Surface plain, coloured;
        draw(plain, r.plain, 100, 50);
        draw(coloured, r.coloured, 100, 50);
        const QVector<double> plainBar = bar(plain);
        ASSERT_EQ(plainBar.size(), 4);
        EXPECT_GT(plainBar[2] - plainBar[0], 30);
        EXPECT_EQ(bar(coloured), plainBar);
        EXPECT_EQ(coloured.first("x").args, plain.first("x").args);
        for (const char* digit : {"1", "3", "4"})
            EXPECT_EQ(coloured.first(digit).args, plain.first(digit).args) << digit;
        EXPECT_EQ(coloured.first("3").state.ForeColor, r.digitColour);
        EXPECT_TRUE(coloured.drawnStrings("#").isEmpty());
        EXPECT_TRUE(coloured.drawnStrings("g").isEmpty());
    }
}

TEST_F(FractionTest, SignsInsideAFraction) {
    Surface g;
    draw(g, "!f[2#m3]/[1]", 100, 0);
    // Measured as 9 + 16 + 9: the bar is 34 long and the times sign is drawn 22 below
    // the numerator row, 4 right of its pen.
    EXPECT_TRUE(g.hasLine(0, 127, 34, 127));
    EXPECT_TRUE(g.hasLine(1 + 9 + 4, 100 + 22 - 2, 1 + 9 + 10, 100 + 22 - 8));
    EXPECT_EQ(g.first("3").args[0], 1 + 9 + 16);
    EXPECT_TRUE(g.drawnStrings("#").isEmpty());
}

TEST_F(FractionTest, MainLineOnlySignsAreTextInsideAFraction) {
    Surface g;
    draw(g, "!f[!t]/[#p]", 100, 0);
    EXPECT_EQ(g.drawnStrings("!").size(), 1);
    EXPECT_EQ(g.drawnStrings("t").size(), 1);
    EXPECT_EQ(g.drawnStrings("#").size(), 1);
    EXPECT_EQ(g.drawnStrings("p").size(), 1);
}

// --- Main-line roots and the radical sign ---

TEST_F(FractionTest, RootOverOneDigitInTheMainLine) {
    Surface g;
    draw(g, "!r5!rx", 100, 0);
    // Sign: top 105, bottom 121, slant 4, knee x 1, bar from 9 over the digit's 9.
    EXPECT_TRUE(g.hasLine(9, 105, 18, 105));
    EXPECT_EQ(g.first("5").args[0], 9);
    EXPECT_EQ(g.first("x").args[0], 9 + 9 + 3);
}

TEST_F(FractionTest, RadicalSignAtScaleTwo) {
    Surface g;
    int x = 40;
    renderer->CalcEqualsPos = false;
    renderer->DrawSquareRoot(g, 30, 100, 144, x, 2, 11, 2);
    // top 110, bottom 144, slant 9, knee x 43: the pen moves 21.
    EXPECT_EQ(x, 61);
    EXPECT_TRUE(g.hasLine(61, 110, 91, 110));
    EXPECT_TRUE(g.hasLine(61, 110, 52, 144));
    const auto lines = g.ops("line");
    ASSERT_EQ(lines.size(), 4);
    for (const auto& l : lines)
        EXPECT_EQ(l.state.PenWidth, 2);
}

TEST_F(FractionTest, RadicalDrawsNothingWhileMeasuringButMovesThePen) {
    Surface g;
    int x = 40;
    renderer->CalcEqualsPos = true;
    renderer->DrawSquareRoot(g, 30, 100, 144, x, 3, 11, 2);
    EXPECT_EQ(x, 61);
    EXPECT_TRUE(g.calls().isEmpty());
}

TEST_F(FractionTest, RootDegreeIsWrittenBesideTheSign) {
    Surface g;
    draw(g, "#w3!r8!r", 100, 0);
    const auto three = g.first("3");
    EXPECT_EQ(three.args[0], 0);
    EXPECT_EQ(three.args[1], 100 + 13);
    EXPECT_EQ(three.state.TextSize, 11);
    EXPECT_EQ(three.state.ForeColor, QColor(0, 0, 255)); // the text colour; the strokes are black
}

TEST_F(FractionTest, AnUnclosedRootIsDrawnAsItWasMeasured) {
    Surface g;
    draw(g, "!r5&x", 100, 0);
    // The drawing pass opens the root just as the measuring pass did: the sign is drawn
    // and the digit stands after it.
    EXPECT_EQ(g.ops("line").size(), 4);
    EXPECT_EQ(g.first("5").args[0], 9);
}

TEST_F(FractionTest, UnclosedRootInAFractionStaysOpenUntilTheNextMarker) {
    Surface g;
    draw(g, "!f[!r2]/[3]&!r", 100, 0);
    // The second line's marker closes the root: the pen moves 3 and nothing is drawn.
    EXPECT_EQ(g.drawnStrings("2").size(), 1);
    EXPECT_EQ(g.drawnStrings("!").size(), 0);
}

} // namespace
