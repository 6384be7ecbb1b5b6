#pragma once
// The canvas of the views that are repainted most. The holding window draws in its
// Paint event. On a system that does not buffer windows itself the drawing goes first
// into a back-buffer picture that is copied to the screen in one step; this platform's
// windows are buffered already, so unless a system version below 10.0 is reported the
// canvas paints directly.
//
// A canvas that keeps its frame (KeepFrame) paints where the last frame still is: the
// window's own buffer, or an image its caller keeps. A repaint then clears to Color1 only
// what the last paint drew on, as far as the surface saw it draw, and draws the new frame
// over the rest, which is already Color1: the same pixels as a canvas cleared whole.
#include "fw_graphics.h"

#include <QColor>
#include <QRegion>
#include <QWidget>
#include <optional>

class QPainter;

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

    // The canvas keeps its frame: it paints its whole area itself (the window clears
    // nothing under it) and a repaint clears only what the last frame drew on.
    void KeepFrame();
    bool KeepsFrame() const { return m_keepFrame; }
    // Paints `area` of the canvas with `painter` on a device that holds, under the canvas,
    // what the last PaintOnKeptFrame painted (or anything, after FrameLost): the window's
    // buffer in a paint event, a caller's image elsewhere.
    void PaintOnKeptFrame(QPainter& painter, const QRegion& area);
    // The device's pixels under the canvas are no longer its last frame: the next paint
    // clears its whole area. Sizes, showings and screens of the canvas call it themselves.
    void FrameLost();
    // The box of where the last frame drew, in the canvas's coordinates (empty after
    // FrameLost): every pixel outside it is Color1. A repaint clears less: only the boxes
    // of the bands of rows the frame drew in, where a screen's lines are.
    QRect FrameInk() const { return m_frameKept ? m_ink.boundingRect() : QRect(); }

    // The system version the canvas asks for when it opens ("sysv"); none where the
    // system has no such call. Tests set one to exercise the buffered path.
    static void SetSystemVersionForTesting(std::optional<int> version);

  signals:
    void Open();
    // Draw into g: the canvas itself, or the back buffer cleared to Color1.
    void Paint(fw::Graphics* g);

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void CheckBackBuffer();
    void paintFrame(QPainter& painter, const QRect& area, QRegion* ink);
    fw::Picture mBackBuffer;
    bool m_opened = false;
    bool m_keepFrame = false;
    bool m_frameKept = false; // the device holds the last frame; outside m_ink all Color1
    QRegion m_ink;
    QSize m_frameSize; // the canvas's size when its frame was kept
};
