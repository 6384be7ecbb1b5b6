#pragma once
// The canvas of the views that are repainted most. The holding window draws in its
// Paint event. On a system that does not buffer windows itself the drawing goes first
// into a back-buffer picture that is copied to the screen in one step; this platform's
// windows are buffered already, so unless a system version below 10.0 is reported the
// canvas paints directly.
#include "fw_graphics.h"

#include <QColor>
#include <QWidget>
#include <optional>

class DoubleBufferCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit DoubleBufferCanvas(QWidget* parent = nullptr);

    // Asks for a repaint of the whole canvas.
    void Redraw();
    // Paints the whole canvas at once: on the screen when this returns, though the caller
    // goes on without handing the event loop a turn (the window must be on the screen).
    void RedrawNow();

    bool mDoubleBuffer = false;
    QColor Color1 = QColor(0, 0, 0);
    const fw::Picture& BackBuffer() const { return mBackBuffer; }
    bool EraseBackground() const { return !testAttribute(Qt::WA_OpaquePaintEvent); }

    // The system version the canvas asks for when it opens ("sysv"); none where the
    // system has no such call. Tests set one to exercise the buffered path.
    static void SetSystemVersionForTesting(std::optional<int> version);

  signals:
    void Open();
    // Draw into g: the canvas itself, or the back buffer cleared to Color1.
    void Paint(fw::Graphics* g);

  protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void CheckBackBuffer();
    fw::Picture mBackBuffer;
    bool m_opened = false;
};
