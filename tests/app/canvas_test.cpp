// The double-buffered canvas: direct painting on this platform, the back buffer where a
// system without window buffering is reported, and the kept frame of a canvas repainted
// often, which clears only what its last frame drew on.
#include "DoubleBufferCanvas.h"

#include "fw_painter_graphics.h"
#include "fw_shapes.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The reported system version is shared by all canvases, so it is taken back after each test;
// otherwise a later canvas would choose its way of painting by the version set here.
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
    // Showing raises Open at once, while painting waits for the grab below, which is why exactly
    // one paint is counted.
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(canvas.mDoubleBuffer);
    EXPECT_TRUE(canvas.EraseBackground());
    const QImage shot = canvas.grab().toImage();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(0, 0, 255));
    EXPECT_TRUE(canvas.BackBuffer().IsNull());
}

TEST_F(Canvas, SystemsAtOrAboveVersion10PaintDirectly) {
    // The boundary value itself: at 0x1000 the canvas paints directly, while the lower 0x0922 in
    // the next test gets a buffer.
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
        // Draws in the bottom right corner, well away from the pixel at (200, 150), which
        // therefore shows the fill alone.
        g->FillRect(390, 290, 10, 10); // drawing colour black, on the black fill
    });
    canvas.show();
    EXPECT_TRUE(canvas.mDoubleBuffer);
    EXPECT_FALSE(canvas.EraseBackground());
    QImage shot = canvas.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(200, 150)), QColor(0, 0, 0)) << "filled with Color1";
    EXPECT_EQ(canvas.BackBuffer().Width(), 400);

    // The buffer follows a wider canvas from 400 to 500, but going back to 400 leaves it at 500.
    canvas.resize(500, 300);
    shot = canvas.grab().toImage();
    EXPECT_EQ(canvas.BackBuffer().Width(), 500);
    EXPECT_EQ(canvas.BackBuffer().Height(), 300);
    canvas.resize(400, 300);
    shot = canvas.grab().toImage();
    EXPECT_EQ(canvas.BackBuffer().Width(), 500) << "a shrinking canvas keeps its buffer";

    // The new colour shows at the next paint although the buffer is kept, so the fill is done
    // again for each paint.
    canvas.Color1 = QColor(255, 255, 255);
    shot = canvas.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(200, 150)), QColor(255, 255, 255));
}

} // namespace

// A canvas that keeps its frame, painted frame after frame on one image as the window's
// buffer holds it, gives at each frame the very pixels of the same frame painted on an
// image cleared whole.
class KeptFrame : public ::testing::Test {
  protected:
    using Frame = std::function<void(fw::Graphics&)>;
    static constexpr int kWidth = 400, kHeight = 300;
    const QColor ground = QColor(128, 255, 255);

    // The Paint handler draws whatever frame holds at that moment, so a test changes the picture
    // by assigning to it; an empty function stands for a frame that draws nothing.
    KeptFrame() {
        canvas.resize(kWidth, kHeight);
        canvas.Color1 = ground;
        canvas.KeepFrame();
        QObject::connect(&canvas, &DoubleBufferCanvas::Paint, [this](fw::Graphics* g) {
            if (frame) frame(*g);
        });
        // Magenta differs from the ground colour, so a pixel that the first paint failed to clear
        // shows up in the comparison.
        kept.fill(Qt::magenta); // what the device held before the canvas painted on it
    }
    // Passes the whole canvas as the region, so what gets cleared is the canvas's own choice. The
    // painter ends with the method, and the image can then be read and marked.
    void PaintKept() {
        QPainter painter(&kept);
        canvas.PaintOnKeptFrame(painter, QRegion(canvas.rect()));
    }
    // The reference picture: a fresh image of the same size and format, filled with the ground and
    // given the same frame. It carries nothing over from earlier frames.
    QImage PaintedWhole() {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(ground);
        QPainter painter(&image);
        fw::PainterGraphics g(&painter, kWidth, kHeight);
        if (frame) frame(g);
        return image;
    }
    DoubleBufferCanvas canvas;
    Frame frame;
    QImage kept = QImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
};

// The box of the pixels in which two images of one size differ; empty where none do.
QRect Differing(const QImage& a, const QImage& b) {
    // A null rectangle joined with a pixel becomes that pixel's box. Differences at (3, 4) and
    // (10, 6) give a box at (3, 4), 8 wide and 3 high; equal images give QRect(), which the tests
    // compare against.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// Nests one turned group in another, so the area drawn on has to be worked out through both. The
// turns add up: 0.7 - 1.1 + 2.4 = 2.0 for the label and -1.1 + 2.4 = 1.3 for the rectangle.
std::shared_ptr<fw::Group2D> TurnedGroup() {
    auto inner = std::make_shared<fw::Group2D>();
    auto label = std::make_shared<fw::StringShape>();
    label->Text = QStringLiteral("Label W");
    label->TextSize = 20;
    label->X = 30;
    label->Rotation = 0.7;
    inner->Append(label);
    auto box = std::make_shared<fw::RectShape>();
    box->Width = 80;
    box->Height = 20;
    box->BorderWidth = 6;
    box->FillColor = Qt::red;
    box->Y = -30;
    inner->Append(box);
    inner->X = 10;
    inner->Rotation = -1.1;
    auto outer = std::make_shared<fw::Group2D>();
    outer->Append(inner);
    auto arc = std::make_shared<fw::ArcShape>();
    arc->Width = 60;
    arc->Height = 40;
    arc->ArcAngle = 2.5;
    arc->BorderWidth = 4;
    outer->Append(arc);
    // Drawn at 0, 0 the group has its origin at (250, 150); the later frame shifted by -120, 60
    // puts it at (130, 210), partly over the ink of the one before.
    outer->X = 250;
    outer->Y = 150;
    outer->Rotation = 2.4;
    return outer;
}

TEST_F(KeptFrame, EveryFrameGivesThePixelsOfAFrameClearedWhole) {
    fw::Picture picture(30, 20);
    picture.image().fill(Qt::darkGreen);
    // The order matters: each frame is painted over the one before it, so ink that the canvas did
    // not account for stays behind and differs from the reference. The frame that draws nothing
    // has to wipe out the groups completely.
    const std::vector<std::pair<const char*, Frame>> frames = {
        {"large text at the top",
         [](fw::Graphics& g) {
             g.TextSize = 40;
             g.Italic = true;
             g.DrawString(QStringLiteral("Question 1 fy"), 0, 40);
         }},
        {"small text lower down",
         [](fw::Graphics& g) {
             g.TextSize = 12;
             g.DrawString(QStringLiteral("A  y = 2x"), 5, 200);
         }},
        {"right-to-left text and a rotated text",
         [](fw::Graphics& g) {
             g.TextSize = 18;
             g.DrawString(QStringLiteral("\u0633\u0644\u0627\u0645 abc"), 200, 100);
             g.DrawRotatedString(QStringLiteral("rotated"), 100, 250, 60);
         }},
        {"thick pens, a sharp corner and a curve",
         [](fw::Graphics& g) {
             g.PenWidth = g.PenHeight = 9;
             g.DrawPolygon({{20, 20}, {380, 40}, {30, 60}});
             g.DrawLine(390, 0, 390, 290);
             g.PenWidth = g.PenHeight = 3;
             // One point lies at 400, below a canvas 300 high, and the thick line under it runs
             // along the last row, so the recorded ink has to be cut off at the canvas edge.
             g.DrawCurve({50, 280}, {100, 150}, {200, 400}, {300, 200});
             g.DrawPolyline({{0, 299}, {399, 299}});
         }},
        {"ovals, an arc, a pie, a picture and shapes",
         [&picture](fw::Graphics& g) {
             g.PenWidth = g.PenHeight = 4;
             g.DrawOval(300, 200, 90, 90);
             g.FillOval(10, 10, 20, 30);
             g.DrawArc(100, 100, 80, 40, 30, 200);
             g.FillPie(150, 150, 60, 60, 0, 90);
             g.DrawRect(5, 150, 40, 40);
             g.ClearRect(60, 60, 10, 10);
             g.DrawPictureScaled(picture, 200, 20, 45, 33);
             g.DrawPicture(picture, 360, 270);
         }},
        {"a turned group of shapes and a text shape",
         [](fw::Graphics& g) { g.DrawObject(*TurnedGroup(), 0, 0); }},
        {"another group, shifted", [](fw::Graphics& g) { g.DrawObject(*TurnedGroup(), -120, 60); }},
        {"nothing", [](fw::Graphics&) {}},
        {"large text again", [](fw::Graphics& g) {
             g.TextSize = 60;
             g.DrawString(QStringLiteral("Wg"), 300, 290);
         }}};
    for (const auto& [name, draw] : frames) {
        SCOPED_TRACE(name);
        frame = draw;
        PaintKept();
        EXPECT_EQ(Differing(kept, PaintedWhole()), QRect());
        // The second condition serves the frame that draws nothing: Qt's contains answers false
        // for a null rectangle.
        EXPECT_TRUE(canvas.rect().contains(canvas.FrameInk()) || canvas.FrameInk().isEmpty());
    }
    EXPECT_TRUE(canvas.FrameInk().isValid());
    frame = nullptr;
    PaintKept();
    EXPECT_TRUE(canvas.FrameInk().isEmpty());
    EXPECT_EQ(Differing(kept, PaintedWhole()), QRect());
}

TEST_F(KeptFrame, ARepaintClearsOnlyWhatTheLastFrameDrewOnUntilTheFrameIsLost) {
    // Covers the pixels 10 to 29 each way, so (15, 15) is inside it and (200, 150) is not.
    frame = [](fw::Graphics& g) { g.FillRect(10, 10, 20, 20); };
    PaintKept();
    EXPECT_EQ(QColor(kept.pixel(200, 150)), ground) << "the first paint clears the whole canvas";
    // A mark far from anything the frame drew stands for what the device still holds.
    kept.setPixel(300, 250, QColor(Qt::magenta).rgba());
    // The square moves to 100 to 119 across. This paint has to clear the old square and leave the
    // mark at (300, 250) alone.
    frame = [](fw::Graphics& g) { g.FillRect(100, 10, 20, 20); };
    PaintKept();
    EXPECT_EQ(QColor(kept.pixel(300, 250)), QColor(Qt::magenta)) << "cleared beyond the last frame";
    EXPECT_EQ(QColor(kept.pixel(15, 15)), ground) << "the last frame was not cleared";
    EXPECT_EQ(QColor(kept.pixel(105, 15)), QColor(Qt::black));

    // After either event the record of the last frame no longer describes the device, so the next
    // paint has to clear everything, the distant mark included.
    for (const char* why : {"FrameLost", "a new size"}) {
        SCOPED_TRACE(why);
        // The mark is set anew in each round, as the whole clearing of the round before removed
        // it.
        kept.setPixel(300, 250, QColor(Qt::magenta).rgba());
        if (QLatin1String(why) == QLatin1String("FrameLost"))
            canvas.FrameLost();
        else
            canvas.resize(kWidth - 1, kHeight);
        PaintKept();
        EXPECT_EQ(QColor(kept.pixel(300, 250)), ground);
        // Back to full size for the next round. In the round with the new size this is a second
        // change, and the paint after it leaves a recorded frame to start from.
        canvas.resize(kWidth, kHeight);
        PaintKept();
    }
}

// A screen is lines one under another; what lies between its lines, and beside its
// shorter lines, was never drawn on, and a repaint leaves it as it is.
TEST_F(KeptFrame, ARepaintLeavesWhatNoLineOfTheLastFrameCrossed) {
    // Two lines with baselines at 30 and 200. A single box around the whole frame would take in
    // the empty space between them, so the test tells clearing by line from clearing by one box.
    frame = [](fw::Graphics& g) {
        g.TextSize = 12;
        g.DrawString(QStringLiteral("A long first line of the question, with more"), 5, 30);
        g.DrawString(QStringLiteral("B"), 5, 200);
    };
    PaintKept();
    // Marks where the device still holds what it held: between the lines, and beside the
    // short second line under the long first one.
    const QPoint between(20, 110), beside(300, 198);
    kept.setPixel(between, QColor(Qt::magenta).rgba());
    kept.setPixel(beside, QColor(Qt::magenta).rgba());
    frame = nullptr;
    PaintKept();
    EXPECT_EQ(QColor(kept.pixel(between)), QColor(Qt::magenta)) << "cleared between the lines";
    EXPECT_EQ(QColor(kept.pixel(beside)), QColor(Qt::magenta)) << "cleared beside the short line";
    // Both points lie 3 to the right of a line's start and 4 above its baseline, within the band
    // of that line.
    EXPECT_EQ(QColor(kept.pixel(8, 26)), ground) << "the first line was not cleared";
    EXPECT_EQ(QColor(kept.pixel(8, 196)), ground) << "the second line was not cleared";
    // Lines that overlap, and a turned text that reaches across both, are cleared whole.
    frame = [](fw::Graphics& g) {
        // The large text has its baseline at 60 and the small one at 75, close enough for the tail
        // of the g to reach into the second line.
        g.TextSize = 30;
        g.DrawString(QStringLiteral("Wg"), 100, 60);
        g.TextSize = 12;
        g.DrawString(QStringLiteral("x"), 100, 75);
        g.DrawRotatedString(QStringLiteral("turned"), 200, 150, 90);
    };
    PaintKept();
    // Compares the top 100 rows only, because the marks at heights 110 and 198 may still be
    // magenta and would count as differences.
    EXPECT_EQ(Differing(kept, PaintedWhole()) & QRect(0, 0, kWidth, 100), QRect());
    frame = [](fw::Graphics& g) { g.DrawLine(0, 299, 399, 299); };
    PaintKept();
    // The marks are painted over by hand, so that the whole image can be compared and a difference
    // can come only from ink the last repaint left behind.
    kept.setPixel(between, QColor(ground).rgba());
    kept.setPixel(beside, QColor(ground).rgba());
    EXPECT_EQ(Differing(kept, PaintedWhole()), QRect());
}

TEST_F(KeptFrame, TheCanvasPaintsItsWholeAreaOnTheWindowAndAGrabIsClearedWhole) {
    EXPECT_TRUE(canvas.KeepsFrame());
    EXPECT_FALSE(canvas.EraseBackground()) << "the window clears nothing under the canvas";
    frame = [](fw::Graphics& g) { g.FillRect(10, 10, 20, 20); };
    canvas.show();
    QImage shot = canvas.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(200, 150)), ground);
    EXPECT_EQ(QColor(shot.pixel(15, 15)), QColor(Qt::black));
    // A grab paints on a new image that does not hold the last frame, so clearing just the old
    // square would not do: the ground has to be filled everywhere each time.
    frame = [](fw::Graphics& g) { g.FillRect(100, 10, 20, 20); };
    shot = canvas.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(15, 15)), ground);
    EXPECT_EQ(QColor(shot.pixel(105, 15)), QColor(Qt::black));
}
