#include "DoubleBufferCanvas.h"
#include "fw_painter_graphics.h"

#include <QPainter>

namespace {

std::optional<int>& versionOverride() {
    static std::optional<int> version;
    return version;
}

// The system version of the platform's "sysv" call: this platform has none.
std::optional<int> systemVersion() {
    return versionOverride();
}

// Version numbers from 0x1000 on are systems that buffer their windows themselves.
constexpr int kFirstBufferedSystem = 0x1000;

} // namespace

void DoubleBufferCanvas::SetSystemVersionForTesting(std::optional<int> version) {
    versionOverride() = version;
}

DoubleBufferCanvas::DoubleBufferCanvas(QWidget* parent) : QWidget(parent) {}

void DoubleBufferCanvas::showEvent(QShowEvent* e) {
    if (!m_opened) {
        m_opened = true;
        const std::optional<int> version = systemVersion();
        if (version && *version < kFirstBufferedSystem) mDoubleBuffer = true;
        if (mDoubleBuffer) setAttribute(Qt::WA_OpaquePaintEvent, true);
        emit Open();
    }
    QWidget::showEvent(e);
}

void DoubleBufferCanvas::Redraw() {
    update();
}

void DoubleBufferCanvas::RedrawNow() {
    repaint();
}

void DoubleBufferCanvas::CheckBackBuffer() {
    // The buffer only grows: a canvas that shrinks keeps its larger buffer.
    if (mBackBuffer.IsNull() || mBackBuffer.Width() < width() || mBackBuffer.Height() < height())
        mBackBuffer = fw::Picture(width(), height());
}

void DoubleBufferCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!mDoubleBuffer) {
        fw::PainterGraphics g(&painter, width(), height());
        emit Paint(&g);
        return;
    }
    CheckBackBuffer();
    {
        QPainter bufferPainter(&mBackBuffer.image());
        fw::PainterGraphics g(&bufferPainter, mBackBuffer.Width(), mBackBuffer.Height());
        g.ForeColor = Color1;
        g.FillRect(0, 0, width(), height());
        g.ForeColor = QColor(0, 0, 0);
        emit Paint(&g);
    }
    painter.drawImage(QRect(0, 0, width(), height()), mBackBuffer.image(), QRect(0, 0, width(), height()));
}
