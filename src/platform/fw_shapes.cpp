#include "fw_shapes.h"
#include "fw_graphics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace fw {

namespace {

// A group may hold itself (directly or through another group); drawing stops at this
// depth instead of recursing for ever.
constexpr int kMaxGroupDepth = 32;

constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

QColor withOpacity(QColor c, double percent) {
    c.setAlphaF(float(c.alphaF() * std::clamp(percent, 0.0, 100.0) / 100.0));
    return c;
}

bool drawsOutline(const Object2D& s) {
    return s.Border > 0 && s.BorderWidth > 0;
}
bool drawsInterior(const Object2D& s) {
    return s.Fill > 0;
}

// The shape's own placement: points relative to (X, Y), turned by Rotation (clockwise
// on the screen, which is Qt's positive direction with y growing downwards).
QTransform placement(const Object2D& s) {
    QTransform t;
    t.translate(s.X, s.Y);
    t.rotateRadians(s.Rotation);
    return t;
}

QRectF centredBox(double w, double h) {
    return QRectF(-w / 2, -h / 2, w, h);
}

double effectiveTextSize(double size) {
    return size > 0 ? size : 12;
}

// The framework's angles turn clockwise on the screen; Qt's arcs count degrees
// counter-clockwise, so both angles change sign.
double qtDegrees(double radians) {
    return -radians * kRadToDeg;
}

// Qt's raster engine hands the blending of a half-transparent fill of more than a few
// dozen spans to its worker threads, and waking them costs far more than the blending.
// Into an image, such a fill is rasterized on its own into a transparent scratch image
// (a plain copy of its colour and edge coverage, no blending there), then laid over the
// target in one image blend: the same source-over arithmetic, on the calling thread.
// Anything the shortcut cannot copy exactly (another engine or pixel format, a clip, an
// opacity or composition mode) fills directly.
bool fillThroughScratch(QPainter& painter, const QPainterPath& path, const QColor& colour) {
    constexpr int kLargestScratchPixels = 1024 * 1024;
    QPaintDevice* device = painter.device();
    const QPaintEngine* engine = painter.paintEngine();
    if (!device || !engine || engine->type() != QPaintEngine::Raster || device->devType() != QInternal::Image)
        return false;
    const auto* target = static_cast<const QImage*>(device);
    if (target->format() != QImage::Format_ARGB32_Premultiplied || target->devicePixelRatio() != 1.0 ||
        painter.hasClipping() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform world = painter.combinedTransform();
    // Whole pixels about the path (with a margin for the edge coverage), cut to the target.
    const QRect area =
        world.mapRect(path.controlPointRect()).toAlignedRect().adjusted(-2, -2, 2, 2) & target->rect();
    if (area.isEmpty()) return true;
    if (qint64(area.width()) * area.height() > kLargestScratchPixels) return false;
    thread_local QImage scratch;
    if (scratch.width() < area.width() || scratch.height() < area.height())
        scratch = QImage(std::max(area.width(), scratch.width()), std::max(area.height(), scratch.height()),
                         QImage::Format_ARGB32_Premultiplied);
    if (scratch.isNull()) return false;
    // A view of the scratch exactly the area's size, cleared: the fill's pixels land in it
    // at the same sub-pixel offsets as in the target, moved by whole pixels.
    QImage view(scratch.bits(), area.width(), area.height(), scratch.bytesPerLine(),
                QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < area.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(view.scanLine(y)), area.width(), QRgb(0));
    {
        QPainter p(&view);
        p.setRenderHints(painter.renderHints());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setTransform(world * QTransform::fromTranslate(-area.x(), -area.y()));
        p.fillPath(path, colour);
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(area.topLeft(), view);
    painter.restore();
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------
// Shape geometry

QRectF Object2D::PathBounds() const {
    return OutlinePath().boundingRect().united(InteriorPath().boundingRect());
}

namespace {
// The box of a path through these points alone (straight segments), as QPainterPath
// measures it; false when a point is not one a path takes (not finite or too large: the
// path would leave it out).
bool straightBounds(std::initializer_list<QPointF> points, const QVector<QPointF>* more, QRectF& out) {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    auto take = [&](QPointF p) {
        constexpr double kLargestPathCoordinate = 1e128;
        if (!(std::abs(p.x()) < kLargestPathCoordinate) || !(std::abs(p.y()) < kLargestPathCoordinate)) return false;
        if (first) {
            left = right = p.x();
            top = bottom = p.y();
            first = false;
        } else {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        return true;
    };
    for (QPointF p : points)
        if (!take(p)) return false;
    if (more)
        for (QPointF p : *more)
            if (!take(p)) return false;
    if (first) return false;
    out = QRectF(left, top, right - left, bottom - top);
    return true;
}
} // namespace

QRectF CurveShape::PathBounds() const {
    QRectF r;
    if (Order == 0 && straightBounds({QPointF(0, 0), QPointF(X2 - X, Y2 - Y)}, nullptr, r)) return r;
    return Object2D::PathBounds();
}

QPainterPath CurveShape::OutlinePath() const {
    QPainterPath p(QPointF(0, 0));
    const QPointF end(X2 - X, Y2 - Y);
    const QPointF c0(ControlX[0] - X, ControlY[0] - Y);
    const QPointF c1(ControlX[1] - X, ControlY[1] - Y);
    if (Order == 1)
        p.quadTo(c0, end);
    else if (Order == 2)
        p.cubicTo(c0, c1, end);
    else
        p.lineTo(end);
    return p;
}

QPainterPath RectShape::OutlinePath() const {
    QPainterPath p;
    if (Width > 0 && Height > 0) p.addRect(centredBox(Width, Height));
    return p;
}

QPainterPath OvalShape::OutlinePath() const {
    QPainterPath p;
    if (Width > 0 && Height > 0) p.addEllipse(centredBox(Width, Height));
    return p;
}

QPainterPath ArcShape::OutlinePath() const {
    QPainterPath p;
    if (Width <= 0 || Height <= 0) return p;
    const QRectF box = centredBox(Width, Height);
    p.arcMoveTo(box, qtDegrees(StartAngle));
    p.arcTo(box, qtDegrees(StartAngle), qtDegrees(ArcAngle));
    return p;
}

QPainterPath ArcShape::InteriorPath() const {
    QPainterPath p;
    if (Width <= 0 || Height <= 0) return p;
    p.moveTo(0, 0);
    p.arcTo(centredBox(Width, Height), qtDegrees(StartAngle), qtDegrees(ArcAngle));
    p.closeSubpath();
    return p;
}

void FigureShape::AddLine(double x1, double y1, double x2, double y2) {
    m_segments.append({0, QPointF(x1, y1), QPointF(x2, y2), {}, {}});
}

void FigureShape::AddQuad(double x1, double y1, double x2, double y2, double cx, double cy) {
    m_segments.append({1, QPointF(x1, y1), QPointF(x2, y2), QPointF(cx, cy), {}});
}

void FigureShape::AddCubic(double x1, double y1, double x2, double y2, double cx1, double cy1, double cx2,
                           double cy2) {
    m_segments.append({2, QPointF(x1, y1), QPointF(x2, y2), QPointF(cx1, cy1), QPointF(cx2, cy2)});
}

QPainterPath FigureShape::path(bool forFill) const {
    QPainterPath p;
    QPointF subpathStart;
    bool open = false;
    auto closeIfReturned = [&] {
        // A path that ends where it began is closed, so its last corner is joined.
        if (open && p.currentPosition() == subpathStart && p.elementCount() > 2) p.closeSubpath();
    };
    for (const Segment& s : m_segments) {
        if (!open || p.currentPosition() != s.from) {
            closeIfReturned();
            p.moveTo(s.from);
            subpathStart = s.from;
            open = true;
        }
        if (s.order == 1)
            p.quadTo(s.c1, s.to);
        else if (s.order == 2)
            p.cubicTo(s.c1, s.c2, s.to);
        else
            p.lineTo(s.to);
    }
    closeIfReturned();
    if (forFill) p.setFillRule(Qt::WindingFill);
    return p;
}

QRectF FigureShape::PathBounds() const {
    QVector<QPointF> points;
    points.reserve(2 * m_segments.size());
    for (const Segment& s : m_segments) {
        if (s.order != 0) return Object2D::PathBounds();
        points << s.from << s.to;
    }
    QRectF r;
    if (straightBounds({}, &points, r)) return r;
    return Object2D::PathBounds();
}

QPainterPath FigureShape::OutlinePath() const {
    return path(false);
}
QPainterPath FigureShape::InteriorPath() const {
    return path(true);
}

// ---------------------------------------------------------------------------------
// Drawing through the primitives (any surface)

namespace {

void drawFlattened(Graphics& g, const Object2D& shape, const QTransform& parent, int depth) {
    if (depth > kMaxGroupDepth) return;
    const QTransform t = placement(shape) * parent;
    if (shape.kind() == Object2D::Kind::Group) {
        for (const auto& item : static_cast<const Group2D&>(shape).Items())
            if (item) drawFlattened(g, *item, t, depth + 1);
        return;
    }
    if (shape.kind() == Object2D::Kind::String) {
        const auto& s = static_cast<const StringShape&>(shape);
        if (s.Text.isEmpty() || !drawsInterior(s)) return;
        g.TextFont = s.TextFont;
        g.TextSize = s.TextSize;
        g.Bold = s.Bold;
        g.Italic = s.Italic;
        g.Underline = s.Underline;
        g.ForeColor = withOpacity(s.FillColor, s.Fill);
        const double w = g.StringWidth(s.Text);
        const QPointF start = t.map(QPointF(-w / 2, 0));
        const double degrees = -std::atan2(t.m12(), t.m11()) * kRadToDeg;
        if (std::abs(degrees) < 1e-9)
            g.DrawString(s.Text, start.x(), start.y());
        else
            g.DrawRotatedString(s.Text, start.x(), start.y(), degrees);
        return;
    }
    if (drawsInterior(shape)) {
        const QPainterPath interior = t.map(shape.InteriorPath());
        if (!interior.isEmpty()) {
            g.ForeColor = withOpacity(shape.FillColor, shape.Fill);
            for (const QPolygonF& poly : interior.toFillPolygons())
                g.FillPolygon(QVector<QPointF>(poly));
        }
    }
    if (drawsOutline(shape)) {
        const QPainterPath outline = t.map(shape.OutlinePath());
        if (!outline.isEmpty()) {
            g.ForeColor = withOpacity(shape.BorderColor, shape.Border);
            g.PenWidth = shape.BorderWidth;
            g.PenHeight = shape.BorderWidth;
            for (const QPolygonF& poly : outline.toSubpathPolygons())
                g.DrawPolyline(QVector<QPointF>(poly));
        }
    }
}

} // namespace

void Graphics::DrawObject(const Object2D& shape, double dx, double dy) {
    const State saved = SaveState();
    drawFlattened(*this, shape, QTransform::fromTranslate(dx, dy), 0);
    RestoreState(saved);
}

// ---------------------------------------------------------------------------------
// Drawing with QPainter: true curves, opacity and rotation as the painter does them

void PainterGraphics::DrawObject(const Object2D& shape, double dx, double dy) {
    if (!ready()) return;
    m_painter->save();
    m_painter->translate(dx, dy);
    m_painter->setRenderHint(QPainter::Antialiasing, AntiAlias);
    m_painter->setRenderHint(QPainter::TextAntialiasing, AntiAlias);
    // The outer save already brings back whatever the shape changes.
    paintPlaced(shape, 0);
    m_painter->restore();
}

void PainterGraphics::paintObject(const Object2D& shape, int depth) {
    if (depth > kMaxGroupDepth) return;
    m_painter->save();
    paintPlaced(shape, depth);
    m_painter->restore();
}

void PainterGraphics::paintPlaced(const Object2D& shape, int depth) {
    m_painter->setTransform(placement(shape), true);
    if (shape.kind() == Object2D::Kind::Group) {
        for (const auto& item : static_cast<const Group2D&>(shape).Items())
            if (item) paintObject(*item, depth + 1);
    } else if (shape.kind() == Object2D::Kind::String) {
        const auto& s = static_cast<const StringShape&>(shape);
        if (!s.Text.isEmpty() && drawsInterior(s)) {
            QFont font = TextFontOf(s.TextFont);
            const QPaintDevice* device = m_painter->device();
            const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72;
            font.setPointSizeF(effectiveTextSize(s.TextSize) * 72.0 / dpi);
            font.setBold(s.Bold);
            font.setItalic(s.Italic);
            font.setUnderline(s.Underline);
            const double w = device ? QFontMetricsF(font, device).horizontalAdvance(s.Text)
                                    : QFontMetricsF(font).horizontalAdvance(s.Text);
            m_painter->setFont(font);
            m_painter->setPen(withOpacity(s.FillColor, s.Fill));
            m_painter->drawText(QPointF(-w / 2, 0), s.Text);
        }
    } else {
        if (drawsInterior(shape)) {
            const QPainterPath interior = shape.InteriorPath();
            if (!interior.isEmpty()) {
                const QColor colour = withOpacity(shape.FillColor, shape.Fill);
                if (colour.alpha() == 255 || !fillThroughScratch(*m_painter, interior, colour))
                    m_painter->fillPath(interior, colour);
            }
        }
        if (drawsOutline(shape)) {
            const QPainterPath outline = shape.OutlinePath();
            if (!outline.isEmpty()) {
                QPen pen(withOpacity(shape.BorderColor, shape.Border));
                pen.setWidthF(shape.BorderWidth);
                pen.setCapStyle(Qt::FlatCap);
                pen.setJoinStyle(Qt::MiterJoin);
                m_painter->strokePath(outline, pen);
            }
        }
    }
}

// ---------------------------------------------------------------------------------
// Recording

void RecordingGraphics::DrawObject(const Object2D& shape, double dx, double dy) {
    const QString text =
        shape.kind() == Object2D::Kind::String ? static_cast<const StringShape&>(shape).Text : QString();
    record(QStringLiteral("object"), {shape.X + dx, shape.Y + dy}, text);
    m_calls.last().object = shape.Clone();
}

} // namespace fw
