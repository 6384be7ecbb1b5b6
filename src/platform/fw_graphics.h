#pragma once
// The drawing surface. Layout code measures and draws only through this interface, so
// one routine serves the screen, the printer, a picture and the tests. The surface that
// draws with a QPainter is fw_painter_graphics.h, the one that records for the layout
// tests fw_recording_graphics.h, and the fonts text is drawn in fw_textfonts.h.
#include "fw_shapes.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QVector>
#include <memory>

namespace fw {

class Picture;

class Graphics {
  public:
    virtual ~Graphics() = default;

    // Text state.
    QString TextFont = QStringLiteral("Times New Roman");
    // The framework's points, where one point is one device pixel (the resolution the
    // program's layouts were made for); 0 means the system size (12).
    double TextSize = 12;
    // The size text is drawn at: TextSize, or the system size (12) where it is 0.
    double DrawnTextSize() const { return TextSize > 0 ? TextSize : 12; }
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor ForeColor = Qt::black;
    double PenWidth = 1;
    double PenHeight = 1;
    bool AntiAlias = true; // shapes and text drawn smoothed

    virtual double Width() const = 0;
    virtual double Height() const = 0;

    // Measures in the current text state.
    virtual double StringWidth(const QString& text) = 0;
    virtual double TextHeight() = 0;
    virtual double TextAscent() = 0;

    // Text drawn with its baseline at y.
    virtual void DrawString(const QString& text, double x, double y) = 0;
    // Text rotated by `degrees` (counter-clockwise) about its baseline start.
    virtual void DrawRotatedString(const QString& text, double x, double y, double degrees) = 0;
    // Lines and outlines use PenWidth; the pen hangs below and to the right of the path
    // (a width-1 line at y covers the pixel row y), and the outline of a box (rect,
    // oval, arc) lies inside the box.
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawRect(double x, double y, double w, double h) = 0;
    virtual void FillRect(double x, double y, double w, double h) = 0;
    virtual void ClearRect(double x, double y, double w, double h) = 0;
    virtual void DrawOval(double x, double y, double w, double h) = 0;
    virtual void FillOval(double x, double y, double w, double h) = 0;
    virtual void DrawPolygon(const QVector<QPointF>& points) = 0;
    virtual void FillPolygon(const QVector<QPointF>& points) = 0;
    // An open path through the points.
    virtual void DrawPolyline(const QVector<QPointF>& points) = 0;
    // Arc of the ellipse in the box (x, y, w, h), from startDegrees sweeping spanDegrees
    // counter-clockwise (0 = 3 o'clock).
    virtual void DrawArc(double x, double y, double w, double h, double startDegrees, double spanDegrees) = 0;
    virtual void FillPie(double x, double y, double w, double h, double startDegrees, double spanDegrees) = 0;
    // Cubic curve from p0 to p3 with control points p1 and p2.
    virtual void DrawCurve(QPointF p0, QPointF p1, QPointF p2, QPointF p3) = 0;
    virtual void DrawPicture(const Picture& picture, double x, double y) = 0;
    virtual void DrawPictureScaled(const Picture& picture, double x, double y, double w, double h) = 0;
    // Draws a vector shape (or a group of them) shifted by (dx, dy). This version
    // draws through the primitives above, curves flattened into polylines; surfaces
    // override it to draw shapes directly. The text and pen state is left unchanged.
    virtual void DrawObject(const Object2D& shape, double dx, double dy);

    // Between HoldText and its ReleaseText (they nest) a surface may keep the text it is
    // asked to draw and draw it at the next other drawing, state change or release, all
    // at once, in the order it was asked for: the pixels are the same, the cost of each
    // call is paid once. A surface that has no use for it draws at once.
    virtual void HoldText() {}
    virtual void ReleaseText() {}

    // Keeps and restores the whole text and pen state.
    struct State {
        QString TextFont;
        double TextSize;
        bool Bold, Italic, Underline;
        QColor ForeColor;
        double PenWidth, PenHeight;
    };
    State SaveState() const {
        return {TextFont, TextSize, Bold, Italic, Underline, ForeColor, PenWidth, PenHeight};
    }
    void RestoreState(const State& s) {
        TextFont = s.TextFont;
        TextSize = s.TextSize;
        Bold = s.Bold;
        Italic = s.Italic;
        Underline = s.Underline;
        ForeColor = s.ForeColor;
        PenWidth = s.PenWidth;
        PenHeight = s.PenHeight;
    }
    // The whole state of another surface, smoothing included, taken without a State in
    // between: a surface that draws through another hands its state on at every call.
    // The family name is copied only when it is another text (nearly always it is the
    // one text), which spares a copy per call.
    void TakeStateOf(const Graphics& o) {
        if (TextFont.constData() != o.TextFont.constData() || TextFont.size() != o.TextFont.size())
            TextFont = o.TextFont;
        TextSize = o.TextSize;
        Bold = o.Bold;
        Italic = o.Italic;
        Underline = o.Underline;
        ForeColor = o.ForeColor;
        PenWidth = o.PenWidth;
        PenHeight = o.PenHeight;
        AntiAlias = o.AntiAlias;
    }
};

// Holds a surface's text for the life of the object (Graphics::HoldText).
class TextHold {
  public:
    explicit TextHold(Graphics& g) : m_g(g) { m_g.HoldText(); }
    ~TextHold() { m_g.ReleaseText(); }
    TextHold(const TextHold&) = delete;
    TextHold& operator=(const TextHold&) = delete;

  private:
    Graphics& m_g;
};

// An off-screen picture with its own drawing surface (the framework's Picture).
class Picture {
  public:
    Picture() = default;
    Picture(int width, int height);
    explicit Picture(const QImage& image) : m_image(image) {}

    bool IsNull() const { return m_image.isNull(); }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    const QImage& image() const { return m_image; }
    QImage& image() { return m_image; }

    // A surface drawing into the picture (a PainterGraphics); valid until the returned
    // object is destroyed.
    std::unique_ptr<Graphics> NewGraphics();

  private:
    QImage m_image;
};

} // namespace fw
