// The progress window on a real X server: each text is on the screen as its step starts,
// the first one too, although the loop hands the event loop no turn in between (the loops
// that show progress hand it none before their first step, and may never hand it one). The
// window is read back from the X server's screen, not painted again by the widget, which
// paints whatever it is asked.
#include "DisplayMain.h"
#include "WindowsFixture.h"

#include "DoubleBufferCanvas.h"
#include "InformWindow.h"
#include "MessageBoxes.h"
#include "Messages.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

using namespace velquin::test;

namespace {

class ProgressOnScreen : public WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        if (!displaytest::WhyNoDisplay().isEmpty())
            GTEST_SKIP() << "no X display: " << displaytest::WhyNoDisplay().toStdString();
        // The program's own presenter: progress text goes to the progress window.
        ChangePresentation1::SetMessagePresenter(&widgets);
        ChangePresentation1::InstallProgressWindow();
    }
    void TearDown() override {
        ChangePresentation1::SetMessagePresenter(&messages);
        WindowsFixture::TearDown();
    }
    WidgetMessagePresenter widgets;
};

// The window's part of the screen as the X server holds it (the server shows the window
// where it was placed: there is no window manager to move it).
QImage fromScreen(const QWidget* window) {
    const QRect r = window->geometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The pixels in which two pictures of one size differ.
int differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++count;
    return count;
}

TEST_F(ProgressOnScreen, EachTextIsOnTheScreenAsItsStepStarts) {
    const QStringList steps = {QStringLiteral("Variable set 1"), QStringLiteral("Variable set 2"),
                               QStringLiteral("Generating..."), QStringLiteral("Question 12")};
    for (const QString& text : steps) {
        SCOPED_TRACE(text.toStdString());
        // A step of a loop: its text, then at once the screen, with no event loop turn.
        ChangePresentation1::InformWinMsg(text);
        InformWindow* window = InformWindow::Existing();
        ASSERT_NE(window, nullptr);
        const QImage shown = fromScreen(window);
        // What the window draws for the text: the yellow ground, the blue line.
        const QImage drawn = window->QuesNoCanv->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), drawn.size());
        EXPECT_EQ(differing(shown, drawn), 0)
            << "the screen does not show the text: its middle pixel is "
            << QColor(shown.pixel(shown.width() / 2, shown.height() / 2)).name().toStdString();
        const QString folder = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
        if (!folder.isEmpty())
            shown.save(folder + QStringLiteral("/x11_progress_") + QString(text).remove(QLatin1Char('.')) +
                       QStringLiteral(".png"));
    }
    InformWindow::CloseInstance();
}

} // namespace
