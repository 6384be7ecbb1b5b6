// The double-buffered canvas: direct painting on this platform, and the back buffer
// where a system without window buffering is reported.
#include "DoubleBufferCanvas.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

class Canvas : public ::testing::Test {
  protected:
    void TearDown() override { DoubleBufferCanvas::SetSystemVersionForTesting(std::nullopt); }
};

TEST_F(Canvas, PaintsDirectlyWithoutABuffer) {
    DoubleBufferCanvas canvas;
    canvas.resize(120, 80);
    int opens = 0, paints = 0;
    QObject::connect(&canvas, &DoubleBufferCanvas::Open, [&] { ++opens; });
    QObject::connect(&canvas, &DoubleBufferCanvas::Paint, [&](fw::Graphics* g) {
        ++paints;
        EXPECT_EQ(g->Width(), 120);
        g->ForeColor = QColor(0, 0, 255);
        g->FillRect(0, 0, 10, 10);
    });
    canvas.show();
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(canvas.mDoubleBuffer);
    EXPECT_TRUE(canvas.EraseBackground());
    const QImage shot = canvas.grab().toImage();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(0, 0, 255));
    EXPECT_TRUE(canvas.BackBuffer().IsNull());
}

TEST_F(Canvas, SystemsAtOrAboveVersion10PaintDirectly) {
    DoubleBufferCanvas::SetSystemVersionForTesting(0x1000);
    DoubleBufferCanvas canvas;
    canvas.show();
    EXPECT_FALSE(canvas.mDoubleBuffer);
}

TEST_F(Canvas, BufferStartsBlackAndOnlyGrows) {
    DoubleBufferCanvas::SetSystemVersionForTesting(0x0922);
    DoubleBufferCanvas canvas;
    canvas.resize(400, 300);
    QObject::connect(&canvas, &DoubleBufferCanvas::Paint, [&](fw::Graphics* g) {
        g->FillRect(390, 290, 10, 10); // drawing colour black, on the black fill
    });
    canvas.show();
    EXPECT_TRUE(canvas.mDoubleBuffer);
    EXPECT_FALSE(canvas.EraseBackground());
    QImage shot = canvas.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(200, 150)), QColor(0, 0, 0)) << "filled with Color1";
    EXPECT_EQ(canvas.BackBuffer().Width(), 400);

    canvas.resize(500, 300);
    shot = canvas.grab().toImage();
    EXPECT_EQ(canvas.BackBuffer().Width(), 500);
    EXPECT_EQ(canvas.BackBuffer().Height(), 300);
    canvas.resize(400, 300);
    shot = canvas.grab().toImage();
    EXPECT_EQ(canvas.BackBuffer().Width(), 500) << "a shrinking canvas keeps its buffer";

    canvas.Color1 = QColor(255, 255, 255);
    shot = canvas.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(200, 150)), QColor(255, 255, 255));
}

} // namespace
