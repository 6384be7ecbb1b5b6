#pragma once
// The drawing surface. Layout code measures and draws only through this interface, so
// one routine serves the screen, the printer, a picture and the tests.
#include "fw_shapes.h"

#include <QColor>
#include <QGlyphRun>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QPen>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class QFont;
class QPainter;
class QPaintDevice;

namespace fw {

class Picture;

// The family text of `family` is drawn in: the named family where it is installed,
// otherwise the one serif family the system resolves for the program's own text font
// ("Times New Roman"), so that a missing font never turns a line to the system's sans.
// "System" is the platform's system font, the one the controls use.
QString ResolvedTextFamily(const QString& family);
// A font of that family with a serif fallback for the characters it lacks.
QFont TextFontOf(const QString& family);

// A character that neither a font nor any installed font it falls back to has a glyph
// for would be drawn as nothing: a name in a script the computer has no font for would
// print blank. The surface draws this mark in its place, on the screen and on paper.
inline constexpr char16_t kMissingLetterMark = u'\u25A1'; // WHITE SQUARE
// The text as `font` can draw it: each letter, digit, sign or symbol that no installed
// font has is the mark ("?" where not even the mark has a glyph). Spaces, controls,
// direction marks and combining marks are kept as they are. `marked`, when given, says
// whether any character was replaced.
QString WithMissingLettersMarked(const QString& text, const QFont& font, bool* marked = nullptr);
// Called once in the program's run, the first time the surface draws a text with a
// mark. It runs wherever that text is drawn (inside a paint, during a print job): it
// must not open a window there, but may post one.
void SetMissingLettersNotice(std::function<void()> notice);

class Graphics {
  public:
    virtual ~Graphics() = default;

    // Text state.
    QString TextFont = QStringLiteral("Times New Roman");
    // The framework's points, where one point is one device pixel (the resolution the
    // program's layouts were made for); 0 means the system size (12).
    double TextSize = 12;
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
    int m_dpi = -1;                              // the device's vertical resolution, read once
    std::shared_ptr<FontEntry> m_font;           // the entry of the last text state measured
    mutable std::shared_ptr<const FontEntry> m_appliedFont; // the entry whose font the painter holds
    QPen m_textPen;                              // the pen of the last text drawn
    QPen m_linePen;                              // the pen of the last straight line drawn as a shape
    // The text held back (HoldText): glyphs of one font, placed on the device.
    int m_holding = 0;
    mutable QGlyphRun m_heldRun;
    mutable QList<quint32> m_heldGlyphs;
    mutable QList<QPointF> m_heldPositions;
};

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

    // A surface drawing into the picture; valid until the returned object is destroyed.
    std::unique_ptr<Graphics> NewGraphics();

  private:
    QImage m_image;
};

} // namespace fw
