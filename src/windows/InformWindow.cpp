#include "InformWindow.h"

#include "Controls.h"
#include "DoubleBufferCanvas.h"
#include "MessageBoxes.h"
#include "Messages.h"
#include "WindowPlacement.h"
#include "fw_graphics.h"
#include "fw_numbers.h"

#include <QPointer>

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

} // namespace

InformWindow* InformWindow::Instance() {
    if (!instanceSlot()) {
        instanceSlot() = new InformWindow();
        instanceSlot()->show();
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
    QuesNoCanv->Redraw();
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
