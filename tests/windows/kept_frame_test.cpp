// The question window repaints its canvas over the screen before, clearing only what that
// screen drew on: every screen of a set (each question with its choices, then with its
// worked solution, over the question before), for every question code of the contents,
// gives the very pixels of the same screen painted on a canvas cleared whole, on an image
// and through the shown window's own buffer.
#include "ExerciseCycleFixture.h"

#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "DiagramDispatch.h"
#include "DiagramPainters.h"
#include "DoubleBufferCanvas.h"
#include "Questions.h"
#include "fw_graphics.h"
#include "fw_painter_graphics.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <functional>
#include <string>

using namespace ExerciseCycle;

namespace {

// The box of the pixels in which two images differ, for the message of a failure.
std::string Differing(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return QStringLiteral("pixels differ in %1,%2 %3x%4")
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height())
        .toStdString();
}

class KeptFrameTest : public Fixture {
  protected:
    void SetUp() override {
        Fixture::SetUp();
        Diagrams::Install();
    }
    void TearDown() override {
        Questions::CloseInstance();
        QApplication::processEvents();
        DiagramDispatch::InstallTable({});
        Fixture::TearDown();
    }

    // The canvas of the question window painted cleared whole, as a fresh window paints it.
    static QImage PaintedWhole(Questions* q) {
        QImage image(q->Canvas1->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Questions::Background());
        QPainter painter(&image);
        fw::PainterGraphics g(&painter, image.width(), image.height());
        q->Canvas1_Paint(g, image.height());
        return image;
    }

    // Runs `count` questions of `code`; `screen` is called with the range of each screen
    // the student sees, in order: a question with its choices, then with its solution.
    bool RunScreens(const QString& code, int count, const std::function<void(int first, int last)>& screen) {
        NewSession(11);
        int asked = 0;
        ui.onAnswerForm = [&] {
            const int row = AlgebraCompKestal::P().iLoop;
            // The question before now holds its worked solution.
            if (row > 1) screen(row - 1, row - 1);
            screen(row, row);
            ++asked;
        };
        const bool ran = RunDrawnSet(code, count, 1, CycleTest::Kind::Interactive);
        if (ran && asked > 0) screen(asked, asked);
        return ran && asked > 0;
    }
};

TEST_F(KeptFrameTest, EveryScreenOfEveryCodeGivesThePixelsOfAScreenClearedWhole) {
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList codes = Catalogue::AllCodes();
    ASSERT_FALSE(codes.isEmpty());
    Questions* q = Questions::Instance();
    QImage kept(q->Canvas1->size(), QImage::Format_ARGB32_Premultiplied);
    kept.fill(Qt::magenta);
    q->Canvas1->FrameLost();
    int screens = 0, cleared = 0;
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        const bool ran = RunScreens(code, 2, [&](int first, int last) {
            q->iDrawStart = first;
            q->iDrawEnd = last;
            const QRect before = q->Canvas1->FrameInk();
            {
                QPainter painter(&kept);
                q->Canvas1->PaintOnKeptFrame(painter, QRegion(q->Canvas1->rect()));
            }
            const QImage whole = PaintedWhole(q);
            ASSERT_TRUE(kept == whole)
                << "rows " << first << " to " << last << ": " << Differing(kept, whole);
            ++screens;
            if (before.isValid() && before != q->Canvas1->rect()) ++cleared;
        });
        EXPECT_TRUE(ran) << ui.messages.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GE(screens, 4 * int(codes.size()));
    // Most screens clear less than the whole canvas, which is the point of keeping it.
    EXPECT_GT(cleared, screens / 2);
}

TEST_F(KeptFrameTest, TheShownWindowsBufferHoldsTheScreenClearedWhole) {
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    Questions* q = Questions::Instance();
    q->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(q));
    QScreen* screen = q->screen();
    ASSERT_NE(screen, nullptr);
    // Codes of text, of text with pictures of their own, and of diagrams of every kind.
    for (const char* c : {"QWHO24", "QSLG19", "QFRA1", "QDEC3", "QANG5", "QARE1", "QSTA1", "QGRA1"}) {
        const QString code = QString::fromLatin1(c);
        if (!Catalogue::AllCodes().contains(code)) continue;
        SCOPED_TRACE(c);
        RunScreens(code, 2, [&](int first, int last) {
            q->ShowRows(first, last);
            q->Canvas1->RedrawNow();
            // Painted on the window's buffer, over the screen before.
            ASSERT_TRUE(q->Canvas1->FrameInk().isValid());
            const QPoint at = q->Canvas1->mapTo(q, QPoint(0, 0));
            const QImage shown =
                screen->grabWindow(q->winId(), at.x(), at.y(), q->Canvas1->width(), q->Canvas1->height())
                    .toImage()
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage whole = PaintedWhole(q);
            ASSERT_EQ(shown.size(), whole.size());
            ASSERT_TRUE(shown == whole)
                << "rows " << first << " to " << last << ": " << Differing(shown, whole);
        });
    }
}

} // namespace
