// The About window's contents and layout.
#include "AboutWindow.h"
#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "OutputModes.h"
#include "Placement.h"
#include "ShellFixture.h"
#include "StoredPictures.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

using velquin::test::ShellFixture;

namespace {

// The window is held by a QPointer, which turns null when the window is deleted, so TearDown can
// ask whether there is still one to close, even after a test that closed it itself.
class About : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        AlgebraCompKestal::P().sCopyright = Edition::CopyrightLine(QStringLiteral("year7"));
    }
    void TearDown() override {
        if (window) window->close();
        ShellFixture::TearDown();
    }
    QPointer<AboutWindow> window;
};

TEST_F(About, TextsOfTheEdition) {
    window = AboutWindow::Instance();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("About Year 7 Velquin"));
    EXPECT_EQ(window->StaticTitle->text(), QStringLiteral("Year 7 Velquin (Second Edition)"));
    EXPECT_EQ(window->StaticVersion->text(), QStringLiteral("Version ") + AboutWindow::LongVersion());
    EXPECT_FALSE(AboutWindow::LongVersion().isEmpty());
    EXPECT_EQ(window->StaticCopyright->text(), AlgebraCompKestal::P().sCopyright);
    EXPECT_EQ(window->StaticTitle->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(window->StaticTitle->font().pointSize(), 15);
    EXPECT_EQ(window->StaticVersion->font().pointSize(), 11);
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("Canvas1")), window->Canvas1);
}

TEST_F(About, LayoutAfterOpening) {
    window = AboutWindow::Instance();
    window->show();
    EXPECT_EQ(window->size(), QSize(510, 499));
    const Placement::Screen s = Placement::MainScreen();
    EXPECT_EQ(window->geometry().left(), Placement::AboutWindowRect(s, 0).Left);
    EXPECT_EQ(window->Canvas1->size(), QSize(year7ball2().Width(), year7ball2().Height()));
    // The picture is centred across the width: one 300 wide would start at (510 - 300) / 2 = 105.
    EXPECT_EQ(window->Canvas1->x(), (510 - year7ball2().Width()) / 2);
    EXPECT_EQ(window->Canvas1->y(), -18);
    // The band starts at 469 and is 30 high, which ends it at the window height of 499.
    EXPECT_EQ(window->Rectangle1->geometry(), QRect(0, 469, 510, 30))
        << "the blue band follows the bottom edge";
    EXPECT_EQ(window->StaticTitle->geometry(), QRect(0, 275, 510, 20));
    EXPECT_EQ(window->StaticVersion->geometry(), QRect(0, 385, 510, 20));
    EXPECT_EQ(window->StaticCopyright->geometry(), QRect(0, 405, 510, 20));
    const QImage shot = window->grab().toImage();
    // The first point is the middle of the band, 510 / 2 across and 469 + 15 down. The second lies
    // near the left edge, below the title row, which ends at 294.
    EXPECT_EQ(QColor(shot.pixel(255, 484)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(shot.pixel(5, 300)), QColor(255, 255, 255)) << "white background";
}

TEST_F(About, SecondRequestBringsTheSameWindow) {
    window = AboutWindow::Instance();
    window->show();
    EXPECT_EQ(AboutWindow::Instance(), window.data());
    window->close();
    // Closing only posts the deletion, so the event has to be delivered by hand before the pointer
    // can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "a closed About window is released";
    window = AboutWindow::Instance();
    EXPECT_FALSE(window.isNull());
}

} // namespace
