// Every painter drawn from its fixture into a picture: its ink falls inside its box and
// nowhere else. The pictures stay in the build folder (gallery/) to be looked at.
#include "DiagramFixtures.h"
#include "DiagramTestSupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

using namespace DiagramTest;

class Gallery : public PainterFixture {};

TEST_F(Gallery, EveryPainterKeepsItsInkInsideItsBox) {
    const QString folder = QStringLiteral(DIAGRAMS_TEST_OUTPUT_DIR) + "/gallery";
    QDir().mkpath(folder);
    QStringList drawnNames;
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.file.toStdString());
        QImage image(480, 320, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            fw::PainterGraphics g(&painter, image.width(), image.height());
            ASSERT_TRUE(DiagramDispatch::Dispatch(g, f.object, 1, f.params, 1, 0, 0));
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
        EXPECT_TRUE(f.box.contains(ink)) << "ink " << ink.left() << "," << ink.top() << " to " << ink.right() << ","
                                         << ink.bottom();
        drawnNames << f.object;
    }
    // Every painter of the table has a fixture.
    for (const auto& entry : Diagrams::PainterTable())
        EXPECT_TRUE(drawnNames.contains(entry.name.toString())) << entry.name.toString().toStdString();
}

} // namespace
