#include "DoubleBufferCanvas.h"
#include "fw_painter_graphics.h"

#include "fw_shapes.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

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

// How far what a call draws may reach beyond the box its numbers give, kept generous:
// smoothing spreads a pixel, a pen is widened by its joins (a miter reaches twice the
// pen's width past a corner), and a text's letters come from whatever font has them.
constexpr double kSmoothingReach = 2;
constexpr double kMiterReach = 3;
// A letter of a text, in its size: at most two sizes wide, reaching two sizes above its
// baseline and one below (the tallest signs of the fonts a text falls back on stay well
// inside); a text may run either way from its start (the direction of its first letter).
constexpr double kLetterWidths = 2;
constexpr double kAboveBaseline = 2;
constexpr double kBelowBaseline = 1;
// Groups nest no deeper than this before their reach is taken as the whole canvas.
constexpr int kDeepestGroup = 32;

double sizeOf(double textSize) {
    return textSize > 0 ? textSize : 12;
}

// The box a text drawn at (x, y) may touch, turned by `degrees` about its start.
QRectF textReach(const QString& text, double size, double x, double y, double degrees) {
    const double run = (double(text.size()) + 1) * kLetterWidths * size;
    if (degrees == 0)
        return QRectF(QPointF(x - run, y - kAboveBaseline * size),
                      QPointF(x + run, y + kBelowBaseline * size));
    const double r = run + kAboveBaseline * size;
    return QRectF(x - r, y - r, 2 * r, 2 * r);
}

// The box spanning two boxes, either of them flat or empty (QRectF::united passes over those).
QRectF spanning(const QRectF& a, const QRectF& b) {
    return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                  QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// The box of a box's corners turned about the origin by `radians` (clockwise on the screen).
QRectF turned(const QRectF& box, double radians) {
    if (radians == 0) return box;
    const double c = std::cos(radians), s = std::sin(radians);
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    for (const QPointF& p : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const double x = p.x() * c - p.y() * s, y = p.x() * s + p.y() * c;
        l = std::min(l, x);
        r = std::max(r, x);
        t = std::min(t, y);
        b = std::max(b, y);
    }
    return QRectF(QPointF(l, t), QPointF(r, b));
}

// Where a shape (a group with its members) may draw, relative to the point it is drawn at;
// nullopt where that cannot be told (groups nested past kDeepestGroup).
std::optional<QRectF> shapeReach(const fw::Object2D& shape, int depth) {
    if (depth > kDeepestGroup) return std::nullopt;
    QRectF own;
    if (shape.kind() == fw::Object2D::Kind::Group) {
        const auto& group = static_cast<const fw::Group2D&>(shape);
        bool any = false;
        for (const auto& item : group.Items()) {
            if (!item) continue;
            const std::optional<QRectF> r = shapeReach(*item, depth + 1);
            if (!r) return std::nullopt;
            own = any ? spanning(own, *r) : *r;
            any = true;
        }
        if (!any) return QRectF();
    } else if (shape.kind() == fw::Object2D::Kind::String) {
        const auto& text = static_cast<const fw::StringShape&>(shape);
        own = textReach(text.Text, sizeOf(text.TextSize), 0, 0, 0);
    } else {
        const double pen = std::max(0.0, shape.BorderWidth);
        const double m = kMiterReach * pen + kSmoothingReach;
        own = shape.PathBounds().normalized().adjusted(-m, -m, m, m);
    }
    return turned(own, shape.Rotation).translated(shape.X, shape.Y);
}

// The surface of a kept frame: it draws as the painter's surface does and notes the box
// of everything it draws, so that the next frame clears only that.
class InkGraphics final : public fw::PainterGraphics {
  public:
    InkGraphics(QPainter* painter, double width, double height) : PainterGraphics(painter, width, height) {}

    // What was drawn on, in whole pixels: the boxes of its bands (see note); the whole
    // canvas where a call's reach is unknown.
    QRegion Ink() const {
        if (m_unknown) return QRegion(0, 0, int(std::ceil(Width())), int(std::ceil(Height())));
        QRegion ink;
        for (const QRectF& band : m_bands)
            ink |= pixelsOf(band);
        return ink;
    }

    void DrawString(const QString& text, double x, double y) override {
        note(textReach(text, sizeOf(TextSize), x, y, 0));
        PainterGraphics::DrawString(text, x, y);
    }
    void DrawRotatedString(const QString& text, double x, double y, double degrees) override {
        note(textReach(text, sizeOf(TextSize), x, y, degrees));
        PainterGraphics::DrawRotatedString(text, x, y, degrees);
    }
    void DrawLine(double x1, double y1, double x2, double y2) override {
        notePen(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
        PainterGraphics::DrawLine(x1, y1, x2, y2);
    }
    void DrawRect(double x, double y, double w, double h) override {
        notePen(QRectF(x, y, w, h).normalized());
        PainterGraphics::DrawRect(x, y, w, h);
    }
    void FillRect(double x, double y, double w, double h) override {
        notePen(QRectF(x, y, w, h).normalized());
        PainterGraphics::FillRect(x, y, w, h);
    }
    void ClearRect(double x, double y, double w, double h) override {
        notePen(QRectF(x, y, w, h).normalized());
        PainterGraphics::ClearRect(x, y, w, h);
    }
    void DrawOval(double x, double y, double w, double h) override {
        notePen(QRectF(x, y, w, h).normalized());
        PainterGraphics::DrawOval(x, y, w, h);
    }
    void FillOval(double x, double y, double w, double h) override {
        notePen(QRectF(x, y, w, h).normalized());
        PainterGraphics::FillOval(x, y, w, h);
    }
    void DrawPolygon(const QVector<QPointF>& points) override {
        notePoints(points);
        PainterGraphics::DrawPolygon(points);
    }
    void FillPolygon(const QVector<QPointF>& points) override {
        notePoints(points);
        PainterGraphics::FillPolygon(points);
    }
    void DrawPolyline(const QVector<QPointF>& points) override {
        notePoints(points);
        PainterGraphics::DrawPolyline(points);
    }
    void DrawArc(double x, double y, double w, double h, double start, double span) override {
        notePen(QRectF(x, y, w, h).normalized());
        PainterGraphics::DrawArc(x, y, w, h, start, span);
    }
    void FillPie(double x, double y, double w, double h, double start, double span) override {
        notePen(QRectF(x, y, w, h).normalized());
        PainterGraphics::FillPie(x, y, w, h, start, span);
    }
    void DrawCurve(QPointF p0, QPointF p1, QPointF p2, QPointF p3) override {
        // A cubic curve stays inside the box of its four points.
        notePoints({p0, p1, p2, p3});
        PainterGraphics::DrawCurve(p0, p1, p2, p3);
    }
    void DrawPicture(const fw::Picture& picture, double x, double y) override {
        note(QRectF(x, y, picture.Width(), picture.Height()));
        PainterGraphics::DrawPicture(picture, x, y);
    }
    void DrawPictureScaled(const fw::Picture& picture, double x, double y, double w, double h) override {
        note(QRectF(x, y, w, h).normalized());
        PainterGraphics::DrawPictureScaled(picture, x, y, w, h);
    }
    void DrawObject(const fw::Object2D& shape, double dx, double dy) override {
        if (const std::optional<QRectF> r = shapeReach(shape, 0))
            note(r->translated(dx, dy));
        else
            m_unknown = true;
        PainterGraphics::DrawObject(shape, dx, dy);
    }

  private:
    static QRect pixelsOf(const QRectF& box) {
        const QRectF r = box.adjusted(-kSmoothingReach, -kSmoothingReach, kSmoothingReach, kSmoothingReach);
        return QRect(QPoint(int(std::floor(r.left())), int(std::floor(r.top()))),
                     QPoint(int(std::ceil(r.right())), int(std::ceil(r.bottom()))));
    }
    // A screen is lines of text one under another: what a call draws joins the band of
    // the call before when it lies across the same rows (the characters of one line), or
    // begins a band of its own. Between the bands, and beside the short lines, nothing
    // was drawn, so nothing there needs clearing.
    void note(const QRectF& r) {
        if (!std::isfinite(r.left()) || !std::isfinite(r.top()) || !std::isfinite(r.right()) ||
            !std::isfinite(r.bottom())) {
            m_unknown = true;
            return;
        }
        if (!m_bands.empty()) {
            QRectF& last = m_bands.back();
            const double shared = std::min(last.bottom(), r.bottom()) - std::max(last.top(), r.top());
            if (shared >= 0.5 * std::min(last.height(), r.height()) || m_bands.size() >= kMostBands) {
                last = spanning(last, r);
                return;
            }
        }
        m_bands.push_back(r);
    }
    void notePen(const QRectF& box) {
        const double m = kMiterReach * std::max({PenWidth, PenHeight, 1.0});
        note(box.adjusted(-m, -m, m, m));
    }
    void notePoints(const QVector<QPointF>& points) {
        if (points.isEmpty()) return;
        double l = points[0].x(), r = l, t = points[0].y(), b = t;
        for (const QPointF& p : points) {
            l = std::min(l, p.x());
            r = std::max(r, p.x());
            t = std::min(t, p.y());
            b = std::max(b, p.y());
        }
        notePen(QRectF(QPointF(l, t), QPointF(r, b)));
    }
    // Past this many bands the last one takes in the rest.
    static constexpr size_t kMostBands = 64;
    std::vector<QRectF> m_bands;
    bool m_unknown = false;
};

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
    // The window's buffer may be a new one.
    FrameLost();
    QWidget::showEvent(e);
}

void DoubleBufferCanvas::hideEvent(QHideEvent* e) {
    FrameLost();
    QWidget::hideEvent(e);
}

void DoubleBufferCanvas::resizeEvent(QResizeEvent* e) {
    FrameLost();
    QWidget::resizeEvent(e);
}

void DoubleBufferCanvas::changeEvent(QEvent* e) {
    // A palette, style or font change repaints the window around the canvas.
    FrameLost();
    QWidget::changeEvent(e);
}

bool DoubleBufferCanvas::event(QEvent* e) {
    // Another screen may give the window another buffer.
    if (e->type() == QEvent::ScreenChangeInternal) FrameLost();
    return QWidget::event(e);
}

void DoubleBufferCanvas::KeepFrame() {
    m_keepFrame = true;
    // The canvas paints every pixel of its area itself.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    FrameLost();
}

void DoubleBufferCanvas::FrameLost() {
    m_frameKept = false;
    m_ink = QRegion();
}

void DoubleBufferCanvas::paintFrame(QPainter& painter, const QRect& area, QRegion* ink) {
    if (area != rect()) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    if (ink) {
        InkGraphics g(&painter, width(), height());
        g.ForeColor = QColor(0, 0, 0);
        emit Paint(&g);
        *ink = g.Ink() & rect();
    } else {
        fw::PainterGraphics g(&painter, width(), height());
        g.ForeColor = QColor(0, 0, 0);
        emit Paint(&g);
    }
    if (area != rect()) painter.restore();
}

void DoubleBufferCanvas::PaintOnKeptFrame(QPainter& painter, const QRegion& area) {
    const QRect part = area.boundingRect().intersected(rect());
    if (part.isEmpty()) return;
    // The painter may draw only in the area (a paint event's region): only an area that
    // holds the whole canvas replaces the whole frame.
    const bool whole = (QRegion(rect()) - area).isEmpty();
    // Clear what the last frame drew on; where the device's pixels are not known to be
    // the last frame, all of the part.
    // A canvas resized while hidden is told of it only when shown.
    if (m_frameKept && m_frameSize != size()) FrameLost();
    const QRegion clear = m_frameKept ? m_ink & part : QRegion(part);
    for (const QRect& r : clear)
        painter.fillRect(r, Color1);
    QRegion ink;
    paintFrame(painter, part, &ink);
    if (whole) {
        m_frameKept = true;
        m_frameSize = size();
        m_ink = ink;
    } else {
        // The old frame's drawing outside the part is still there.
        m_ink |= ink;
    }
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

void DoubleBufferCanvas::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    if (m_keepFrame && !mDoubleBuffer) {
        // Only the window's own buffer keeps the last frame; a grab or a render paints on
        // a device of its own, cleared whole.
        QBackingStore* store = backingStore();
        const QPaintEngine* engine = painter.paintEngine();
        if (store && engine && engine->paintDevice() == store->paintDevice()) {
            PaintOnKeptFrame(painter, e->region());
        } else {
            painter.fillRect(e->rect(), Color1);
            paintFrame(painter, e->rect().intersected(rect()), nullptr);
        }
        return;
    }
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
