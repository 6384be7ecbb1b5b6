// The progress window: one centred line, updated through InformWinMsg.
#include "WindowsFixture.h"
#include "fw_recording_graphics.h"

#include "DoubleBufferCanvas.h"
#include "InformWindow.h"
#include "MessageBoxes.h"
#include "Messages.h"
#include "fw_graphics.h"

using namespace velquin::test;

namespace {

// Checks the small progress window in three ways: its state straight after opening, what its paint
// handler draws, and how its single instance is created, reused and replaced. The drawing tests
// call the handler directly on a recording graphics object, so they compare text, position and
// style instead of pixels. Instance() opens the window on demand, while Existing() only reports
// it, which lets a test tell whether a window is there without creating one.
class InformWindowTest : public WindowsFixture {};

TEST_F(InformWindowTest, OpensVisibleFixedAndEmpty) {
    InformWindow* w = InformWindow::Instance();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(186, 54));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Generating..."));
    EXPECT_TRUE(w->sMessage.isEmpty());
    EXPECT_EQ(w->QuesNoCanv->geometry(), QRect(0, 0, 186, 54));
    EXPECT_EQ(w->QuesNoCanv->Color1, QColor(255, 255, 128));
    fw::RecordingGraphics g(186, 54);
    // With an empty message the handler records no call at all, not even a background fill.
    w->QuesNoCanv_Paint(g, 186, 54);
    EXPECT_TRUE(g.calls().isEmpty());
}

TEST_F(InformWindowTest, TheMessageIsCentredOnBaseline32InBoldBlue) {
    InformWindow* w = InformWindow::Instance();
    w->SetMessage(QStringLiteral("Variable set ") + QStringLiteral("12"));
    // Fixed glyph widths: 15 characters of 6 pixels at size 12 are 90 wide.
    fw::RecordingGraphics g(186, 54, fw::FixedMetrics{0.5, 0.0, 0.8, 1.0});
    w->QuesNoCanv_Paint(g, 186, 54);
    const auto strings = g.strings();
    ASSERT_EQ(strings.size(), 1);
    const double width = 15 * 12 * 0.5;
    EXPECT_EQ(strings[0].text, QStringLiteral("Variable set 12"));
    // The left edge is half the space left over, cut to a whole pixel: (186 - 90) / 2 gives 48.
    EXPECT_DOUBLE_EQ(strings[0].args.value(0), double(int((186 - width) / 2)));
    EXPECT_DOUBLE_EQ(strings[0].args.value(1), 32);
    EXPECT_TRUE(strings[0].state.Bold);
    EXPECT_EQ(strings[0].state.ForeColor, QColor(0, 0, 255));
    EXPECT_DOUBLE_EQ(strings[0].state.TextSize, 12);
}

TEST_F(InformWindowTest, InformWinMsgNamesTheWindowAndTheLastLineWins) {
    WidgetMessagePresenter widgets;
    ChangePresentation1::SetMessagePresenter(&widgets);
    ChangePresentation1::InstallProgressWindow();
    // Installing the progress window must not open it; the first message does that.
    ASSERT_EQ(InformWindow::Existing(), nullptr);
    ChangePresentation1::InformWinMsg(QStringLiteral("Variable set 1"));
    ChangePresentation1::InformWinMsg(QStringLiteral("Variable set 2"));
    ASSERT_NE(InformWindow::Existing(), nullptr);
    EXPECT_TRUE(InformWindow::Existing()->isVisible());
    EXPECT_EQ(InformWindow::Existing()->sMessage, QStringLiteral("Variable set 2"));
    // The presenter above is a local object, so the fixture's own is put back before it goes out
    // of scope.
    ChangePresentation1::SetMessagePresenter(&messages);
}

TEST_F(InformWindowTest, ClosedAndNamedAgainStartsAfresh) {
    InformWindow* first = InformWindow::Instance();
    // Title and message are both moved off their defaults, so state carried over into the second
    // window would show.
    first->setWindowTitle(QStringLiteral("Printing..."));
    first->SetMessage(QStringLiteral("Spooling 3"));
    InformWindow::CloseInstance();
    InformWindow* second = InformWindow::Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Generating..."));
    EXPECT_TRUE(second->sMessage.isEmpty());
}

} // namespace
