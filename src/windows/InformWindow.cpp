#include "InformWindow.h"

#include "Controls.h"
#include "DoubleBufferCanvas.h"
#include "MessageBoxes.h"
#include "Messages.h"
#include "WindowPlacement.h"
#include "fw_graphics.h"
#include "fw_numbers.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

QPointer<InformWindow>& instanceSlot() {
    static QPointer<InformWindow> slot;
    return slot;
}

// Light yellow behind the blue message.
const QColor kCanvasColour(255, 255, 128);
const QColor kMessageColour(0, 0, 255);
constexpr int kMessageSize = 12;
// The baseline sits this far below the canvas's middle.
constexpr double kBaselineBelowMiddle = 5;
// How long a new window may take to come on the screen: a bound, not a delay.
constexpr int kShowWaitMs = 2000;
constexpr int kShowPollMs = 5;

bool onScreen(const QWidget* window) {
    return window->windowHandle() && window->windowHandle()->isExposed();
}

// The loops that show progress hand the event loop no turn before their first step, and
// the window system shows a new window only once it has been handed the request and has
// answered. So the window is brought on the screen here, once, taking only the window
// system's events meanwhile (no input).
void WaitUntilOnScreen(QWidget* window) {
    // Once the session ends no handler turns the event loop: the progress window is not
    // waited for.
    if (onScreen(window) || ChangePresentation1::SessionEnding()) return;
    const QPointer<QWidget> shown(window);
    const QDeadlineTimer deadline(kShowWaitMs);
    QEventLoop wait;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
        if (!shown || onScreen(shown) || deadline.hasExpired()) wait.quit();
    });
    poll.start(kShowPollMs);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

InformWindow* InformWindow::Instance() {
    if (!instanceSlot()) {
        instanceSlot() = new InformWindow();
        instanceSlot()->show();
        WaitUntilOnScreen(instanceSlot());
        // Closed while it came up: the caller still gets an open window.
        if (!instanceSlot()) {
            instanceSlot() = new InformWindow();
            instanceSlot()->show();
        }
    }
    return instanceSlot();
}

InformWindow* InformWindow::Existing() {
    return instanceSlot();
}

void InformWindow::CloseInstance() {
    if (InformWindow* w = instanceSlot()) {
        instanceSlot() = nullptr;
        w->close();
    }
}

InformWindow::InformWindow() : QWidget(nullptr, Qt::Tool) {
    setObjectName(QStringLiteral("InformWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Generating..."));
    setFixedSize(kWidth, kHeight);

    QuesNoCanv = new DoubleBufferCanvas(this);
    QuesNoCanv->setObjectName(QStringLiteral("QuesNoCanv"));
    QuesNoCanv->setGeometry(0, 0, kWidth, kHeight);
    QuesNoCanv->Color1 = kCanvasColour;
    Controls::SetOwnGround(QuesNoCanv, kCanvasColour);
    connect(QuesNoCanv, &DoubleBufferCanvas::Open, this, [this] { QuesNoCanv->Color1 = kCanvasColour; });
    connect(QuesNoCanv, &DoubleBufferCanvas::Paint, this,
            [this](fw::Graphics* g) { QuesNoCanv_Paint(*g, QuesNoCanv->width(), QuesNoCanv->height()); });
    Open();
}

void InformWindow::Open() {
    PositionObjects::CentreFormRelToScreen(this);
}

void InformWindow::SetMessage(const QString& text) {
    sMessage = text;
    // On the screen as the step it names starts: the loop goes on at once.
    QuesNoCanv->RedrawNow();
}

void InformWindow::QuesNoCanv_Paint(fw::Graphics& g, int width, int height) const {
    if (sMessage.isEmpty()) return;
    g.TextSize = kMessageSize;
    g.TextFont = QStringLiteral("System");
    g.Bold = true;
    g.ForeColor = kMessageColour;
    const double w = g.StringWidth(sMessage);
    // Centred across; a message wider than the window is cut on both sides.
    const int x = fw::ToInteger((width - w) / 2.0);
    const int y = fw::ToInteger(height / 2.0 + kBaselineBelowMiddle);
    g.DrawString(sMessage, x, y);
}

namespace ChangePresentation1 {

void InstallProgressWindow() {
    if (auto* widgets = dynamic_cast<WidgetMessagePresenter*>(CurrentMessagePresenter()))
        widgets->SetProgressSink([](const QString& text) { InformWindow::Instance()->SetMessage(text); });
}

} // namespace ChangePresentation1
