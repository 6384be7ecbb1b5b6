#pragma once
// The surface of the layout tests: it records every draw call, measuring text with fixed
// glyph metrics, so that a test asserts numbers and calls, not pixels.
#include "fw_graphics.h"

#include <memory>

namespace fw {

// Records every draw call with fixed glyph metrics, for layout tests: each character
// is `charWidth` × TextSize wide (bold adds `boldExtra` × TextSize), the ascent is
// `ascent` × TextSize and the height `height` × TextSize.
struct FixedMetrics {
    double charWidth = 0.5;
    double boldExtra = 0.0;
    double ascent = 0.8;
    double height = 1.0;
};

struct DrawCall {
    QString op;   // "string", "rotatedstring", "line", "rect", "fillrect", "clear", "oval",
                  // "filloval", "polygon", "fillpolygon", "polyline", "arc", "pie", "curve",
                  // "picture", "object"
    QString text; // the string of a "string" or "rotatedstring" call
    // Coordinates in call order: x, y for "string" (and the degrees for
    // "rotatedstring"); x, y, w, h for boxes and pictures (a picture drawn unscaled
    // records its own size), then start and span degrees for "arc" and "pie".
    QVector<double> args;
    QVector<QPointF> points;
    Graphics::State state; // text and pen state at the call
    // An "object" call: a copy of the shape (args are its X + dx, Y + dy and text its
    // Text when it is a StringShape).
    std::shared_ptr<const Object2D> object;
};

class RecordingGraphics : public Graphics {
  public:
    explicit RecordingGraphics(double width = 1000, double height = 1000, FixedMetrics metrics = {});

    double Width() const override { return m_width; }
    double Height() const override { return m_height; }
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
    void DrawPicture(const Picture& picture, double x, double y) override;
    void DrawPictureScaled(const Picture& picture, double x, double y, double w, double h) override;
    // Records one "object" call; the shape is not broken into primitives.
    void DrawObject(const Object2D& shape, double dx, double dy) override;

    const QVector<DrawCall>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }
    // The "string" calls only, in order.
    QVector<DrawCall> strings() const;
    const FixedMetrics& metrics() const { return m_metrics; }

  private:
    void record(const QString& op, QVector<double> args, const QString& text = {}, QVector<QPointF> pts = {});
    double m_width;
    double m_height;
    FixedMetrics m_metrics;
    QVector<DrawCall> m_calls;
};

} // namespace fw
