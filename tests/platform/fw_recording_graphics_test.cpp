// The recording surface: its fixed metrics and the calls it keeps.
#include "GraphicsTestSupport.h"
#include "fw_recording_graphics.h"

#include <gtest/gtest.h>

using namespace fw;
using namespace velquin::test;

namespace {

// Exercises a drawing surface that measures text by plain arithmetic instead of real fonts and
// keeps a list of the calls made on it. Measures follow the text settings in force when asked, and
// each kept call carries its own copy of the settings, so later changes cannot alter it.
TEST_F(FwGraphics, RecorderMeasuresWithFixedMetrics) {
    // The factors scale with text size: width per character, extra width when bold, ascent and
    // height. Four bold characters at size 10 measure 4 * 10 * (0.5 + 0.1) = 24, and size 0 counts
    // as 12, so its ascent is 12 * 0.8 = 9.6.
    RecordingGraphics g(400, 300, FixedMetrics{0.5, 0.1, 0.8, 1.2});
    EXPECT_EQ(g.Width(), 400);
    EXPECT_EQ(g.Height(), 300);
    struct Row {
        const char* name;
        double size;
        bool bold;
        const char* text;
        double width, ascent, height;
    };
    const Row rows[] = {
        {"size 10", 10, false, "abcd", 20, 8, 12},
        {"size 0 means 12", 0, false, "ab", 12, 9.6, 14.4},
        {"bold adds per character", 10, true, "abcd", 24, 8, 12},
        {"empty text", 20, true, "", 0, 16, 24},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g.TextSize = row.size;
        g.Bold = row.bold;
        EXPECT_DOUBLE_EQ(g.StringWidth(QString::fromLatin1(row.text)), row.width);
        EXPECT_DOUBLE_EQ(g.TextAscent(), row.ascent);
        EXPECT_DOUBLE_EQ(g.TextHeight(), row.height);
    }
}

TEST_F(FwGraphics, RecorderKeepsCoordinatesAndStateOfEachCall) {
    RecordingGraphics g;
    g.TextSize = 18;
    g.Bold = true;
    g.ForeColor = Qt::red;
    g.DrawString("x = 3", 10, 20);
    // Changed after the first string is drawn, so calls[0] must still show size 18, bold and red.
    g.TextSize = 9;
    g.Bold = false;
    g.PenWidth = 3;
    g.ForeColor = Qt::blue;
    g.DrawLine(1, 2, 3, 4);
    g.DrawArc(0, 0, 50, 40, 90, 180);
    g.DrawPolyline({QPointF(0, 0), QPointF(5, 5)});
    g.DrawRotatedString("axis", 5, 6, 90);
    g.DrawString("y", 30, 40);
    Picture pic(7, 8);
    g.DrawPicture(pic, 2, 3);

    const QVector<DrawCall>& calls = g.calls();
    // Stops the test here if a call is missing, before the indexes below run past the end.
    ASSERT_EQ(calls.size(), 7);
    EXPECT_EQ(calls[0].op, "string");
    EXPECT_EQ(calls[0].text, "x = 3");
    EXPECT_EQ(calls[0].args, QVector<double>({10, 20}));
    EXPECT_EQ(calls[0].state.TextSize, 18);
    EXPECT_TRUE(calls[0].state.Bold);
    EXPECT_EQ(calls[0].state.ForeColor, QColor(Qt::red));
    EXPECT_EQ(calls[1].op, "line");
    EXPECT_EQ(calls[1].args, QVector<double>({1, 2, 3, 4}));
    EXPECT_EQ(calls[1].state.PenWidth, 3);
    EXPECT_EQ(calls[1].state.ForeColor, QColor(Qt::blue));
    EXPECT_EQ(calls[2].args, QVector<double>({0, 0, 50, 40, 90, 180}));
    EXPECT_EQ(calls[3].points, QVector<QPointF>({QPointF(0, 0), QPointF(5, 5)}));
    EXPECT_EQ(calls[4].op, "rotatedstring");
    EXPECT_EQ(calls[4].args, QVector<double>({5, 6, 90}));
    EXPECT_EQ(calls[6].op, "picture");
    // The picture's own size follows its position: drawn at 2, 3 and measuring 7 by 8.
    EXPECT_EQ(calls[6].args, QVector<double>({2, 3, 7, 8}));

    // Only plain strings are picked out; the rotated "axis" is left out, so "y" comes second.
    const QVector<DrawCall> strings = g.strings();
    ASSERT_EQ(strings.size(), 2);
    EXPECT_EQ(strings[1].text, "y");
    EXPECT_FALSE(strings[1].state.Bold);
    g.clear();
    EXPECT_TRUE(g.calls().isEmpty());

    const Graphics::State saved = g.SaveState();
    g.TextFont = "Arial";
    g.Italic = true;
    g.RestoreState(saved);
    // Nothing in this test set a font before the save, so this is the surface's starting font.
    EXPECT_EQ(g.TextFont, "Times New Roman");
    EXPECT_FALSE(g.Italic);
}

} // namespace
