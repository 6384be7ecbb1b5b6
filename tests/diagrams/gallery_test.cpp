// Every painter drawn from its fixture into a picture: its ink falls inside its box and
// nowhere else. The pictures stay in the build folder (gallery/) to be looked at.
#include "AlgebraCompKestal.h"
#include "DiagramFixtures.h"
#include "DiagramTestSupport.h"
#include "FigureFrame.h"
#include "fw_painter_graphics.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

using namespace DiagramTest;

// Screen (scale 1) and print (scale 2: every length, offset, width and text doubles,
// so the box does too, give or take the pen and the rounding of text metrics).
class Gallery : public PainterFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Gallery, EveryPainterKeepsItsInkInsideItsBox) {
    const int scale = GetParam();
    // Smoothed, as the program draws by default (the labels' renderer sets the surface's
    // smoothing from this switch, so every part of a diagram follows it).
    AlgebraCompKestal::P().bSmoothText = true;
    const QString folder =
        QStringLiteral(DIAGRAMS_TEST_OUTPUT_DIR) + (scale == 1 ? "/gallery" : "/gallery-print");
    QDir().mkpath(folder);
    QStringList drawnNames;
    for (const Fixture& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.file.toStdString());
        Fixture f = fixture;
        if (scale > 1)
            f.box = QRect(f.box.left() * scale, f.box.top() * scale, f.box.width() * scale,
                          f.box.height() * scale)
                        .adjusted(-2 * scale, -2 * scale, 2 * scale, 2 * scale);
        // Wide layouts (five choice diagrams) get a picture big enough for their box; the
        // pixels are those of the program's own pictures.
        QImage image(std::max(480 * scale, f.box.right() + 10 * scale),
                     std::max(320 * scale, f.box.bottom() + 10 * scale), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            fw::PainterGraphics g(&painter, image.width(), image.height());
            ASSERT_TRUE(DiagramDispatch::Dispatch(g, f.object, 1, f.params, scale, 0, 0));
        }
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) ink = ink.united(QRect(x, y, 1, 1));
        // The box, in a thin grey frame, goes on the saved copy only.
        QImage framed = image;
        {
            QPainter painter(&framed);
            painter.setPen(QColor(200, 200, 200));
            painter.drawRect(f.box);
        }
        framed.save(folder + "/" + f.file + ".png");
        EXPECT_FALSE(ink.isEmpty()) << "nothing drawn";
        EXPECT_TRUE(f.box.contains(ink))
            << "ink " << ink.left() << "," << ink.top() << " to " << ink.right() << "," << ink.bottom();
        drawnNames << f.object;
    }
    // Every painter of the table has a fixture, but for those that draw nothing by design.
    for (const auto& entry : Diagrams::PainterTable())
        if (entry.painter != &Diagrams::Figure::PaintNothing) {
            EXPECT_TRUE(drawnNames.contains(entry.name.toString())) << entry.name.toString().toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(Scales, Gallery, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Screen" : "Print"; });

} // namespace
