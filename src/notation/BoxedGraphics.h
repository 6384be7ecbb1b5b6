#pragma once
// A drawing surface that keeps everything inside a box: lines are clipped to it and any
// other shape or text that lies wholly outside it is dropped (the device clips the rest
// of a shape that overlaps the edge). The renderer draws through it, so that a damaged
// markup field that moves the pen far away cannot draw outside the surface it was given.
// Measuring and the text and pen state pass through to the wrapped surface.
#include "fw_graphics.h"

#include <QRectF>

namespace NotationDraw {

class BoxedGraphics : public fw::Graphics {
  public:
    // The box is the whole of the wrapped surface (its Width and Height); a surface of
    // no size is not boxed.
    explicit BoxedGraphics(fw::Graphics& target);
    // Copies the state back to the wrapped surface, which keeps it after the call.
    ~BoxedGraphics() override;

    double Width() const override { return m_target.Width(); }
    double Height() const override { return m_target.Height(); }
    double StringWidth(const QString& text) override;
    double TextHeight() override;
    double TextAscent() override;
    void DrawString(const QString& text, double x, double y) override;
    void DrawRotatedString(const QString& text, double x, double y, double degrees) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRect(double x, double y, double w, double h) override;
    void FillRect(double x, double y, double w, double h) override;
    void ClearRect(double x, double y, double w, double h) override;
    void DrawOval(double x, double y, double w, double h) override;
    void FillOval(double x, double y, double w, double h) override;
    void DrawPolygon(const QVector<QPointF>& points) override;
    void FillPolygon(const QVector<QPointF>& points) override;
    void DrawPolyline(const QVector<QPointF>& points) override;
    void DrawArc(double x, double y, double w, double h, double startDegrees, double spanDegrees) override;
    void FillPie(double x, double y, double w, double h, double startDegrees, double spanDegrees) override;
    void DrawCurve(QPointF p0, QPointF p1, QPointF p2, QPointF p3) override;
    void DrawPicture(const fw::Picture& picture, double x, double y) override;
    void DrawPictureScaled(const fw::Picture& picture, double x, double y, double w, double h) override;
    // A vector shape goes to the wrapped surface whole (so that it stays one shape)
    // unless it lies wholly outside the box.
    void DrawObject(const fw::Object2D& shape, double dx, double dy) override;
    void HoldText() override { m_target.HoldText(); }
    void ReleaseText() override { m_target.ReleaseText(); }

    fw::Graphics& target() { return m_target; }
    const QRectF& box() const { return m_box; }

    // Clips the segment to the box (Liang-Barsky); false when nothing of it is inside.
    static bool ClipSegment(const QRectF& box, double& x1, double& y1, double& x2, double& y2);

  private:
    void sync();
    bool touches(const QRectF& r) const;
    bool touches(const QVector<QPointF>& points) const;
    // The device area a shape covers, its outline's width included; false when it
    // cannot be told (the shape then counts as touching).
    bool extent(const fw::Object2D& shape, double dx, double dy, QRectF& out);
    // What was measured in a text state: its height and ascent, and the widths of the
    // ASCII characters asked for (NaN until asked). The renderer asks for the height and
    // a character's width at every character, going back and forth between a few states
    // (a letter in italics, a digit upright, a raised one smaller).
    struct TextMetrics {
        bool known = false;
        QString font;
        double size = 0;
        bool bold = false, italic = false, underline = false, antiAlias = false;
        double height = 0, ascent = 0;
        double widths[0x80];
    };
    // The measures of the current state, measured now where none of the kept ones is.
    TextMetrics& metrics();
    fw::Graphics& m_target;
    QRectF m_box;
    // The states measured last: the current one, and the one a new state replaces.
    TextMetrics m_metrics[4];
    size_t m_current = 0, m_oldest = 0;
};

} // namespace NotationDraw
