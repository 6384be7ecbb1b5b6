#pragma once
// The surface that draws with a QPainter: on a window, an image, a printer or a PDF file.
#include "fw_graphics.h"

#include <QGlyphRun>
#include <QPen>
#include <QRawFont>
#include <QRectF>
#include <memory>

class QFont;
class QPainter;

namespace fw {

// Draws with a QPainter on any paint device (widget, image, printer). The painter is
// owned by the caller and must be active.
class PainterGraphics : public Graphics {
  public:
    PainterGraphics(QPainter* painter, double width, double height);
    ~PainterGraphics() override;
    PainterGraphics(const PainterGraphics&) = delete;
    PainterGraphics& operator=(const PainterGraphics&) = delete;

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
    void DrawObject(const Object2D& shape, double dx, double dy) override;
    // Text from the glyphs kept for it (an image or a window, drawn on Qt's grid) is
    // drawn together as one run of glyphs per font.
    void HoldText() override;
    void ReleaseText() override;

    // Shapes drawn over and over are kept as images for the thread (see
    // fw_shapes.cpp); this forgets them, so the next drawing starts from nothing.
    static void ClearStamps();

    // Whoever draws on the painter directly may change its font: the surface sets its
    // own again before its next text.
    QPainter* painter() const {
        flushText();
        m_appliedFont.reset();
        return m_painter;
    }

    // A font and its metrics, made once per text state and device resolution and kept
    // for the thread (see fw_graphics.cpp).
    struct FontEntry;

  private:
    // True when the painter can draw; the text held back is drawn first, so that what
    // follows is drawn over it.
    bool ready() const;
    void flushText() const;
    QFont currentFont() const;
    FontEntry& fontEntry();
    void applyPen();
    void applyFill();
    void applyFont();
    void drawNatural(const QPointF& at, const QString& text);
    void paintObject(const Object2D& shape, int depth);
    void paintPlaced(const Object2D& shape, int depth); // without saving the painter
    QPointF penShift() const;
    QRectF insetBox(double x, double y, double w, double h) const;
    QPainter* m_painter;
    double m_width;
    double m_height;
    int m_dpi = -1;                                         // the device's vertical resolution, read once
    std::shared_ptr<FontEntry> m_font;                      // the entry of the last text state measured
    mutable std::shared_ptr<const FontEntry> m_appliedFont; // the entry whose font the painter holds
    QPen m_textPen;                                         // the pen of the last text drawn
    QPen m_linePen; // the pen of the last straight line drawn as a shape
    // The text held back (HoldText): glyphs of one font, placed on the device.
    int m_holding = 0;
    mutable QGlyphRun m_heldRun;
    QRawFont m_heldFont;
    QGlyphRun::GlyphRunFlags m_heldFlags;
    mutable QList<quint32> m_heldGlyphs;
    mutable QList<QPointF> m_heldPositions;
};

} // namespace fw
