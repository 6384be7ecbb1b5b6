#include "fw_shapes.h"
#include "fw_graphics.h"
#include "fw_painter_graphics.h"
#include "fw_recording_graphics.h"
#include "fw_textfonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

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

// The target image when the painter draws on a plain image as it is: raster engine,
// premultiplied pixels at scale 1, no clip, full opacity, source-over.
const QImage* plainImageTarget(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const QPaintEngine* engine = painter.paintEngine();
    if (!device || !engine || engine->type() != QPaintEngine::Raster || device->devType() != QInternal::Image)
        return nullptr;
    const auto* target = static_cast<const QImage*>(device);
    if (target->format() != QImage::Format_ARGB32_Premultiplied || target->devicePixelRatio() != 1.0 ||
        painter.hasClipping() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return target;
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
    const QImage* target = plainImageTarget(painter);
    if (!target) return false;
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
        if (!(std::abs(p.x()) < kLargestPathCoordinate) || !(std::abs(p.y()) < kLargestPathCoordinate))
            return false;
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

namespace {
// The box a rectangle or an oval fills, without making its path; false where the path
// would come out empty or be refused (a size that is not positive, finite and moderate).
bool centredBounds(double w, double h, QRectF& out) {
    constexpr double kLargestSize = 1e100;
    if (!(w > 0 && h > 0 && w < kLargestSize && h < kLargestSize)) return false;
    out = centredBox(w, h);
    return true;
}
} // namespace

QRectF RectShape::PathBounds() const {
    QRectF r;
    return centredBounds(Width, Height, r) ? r : Object2D::PathBounds();
}

QRectF OvalShape::PathBounds() const {
    QRectF r;
    return centredBounds(Width, Height, r) ? r : Object2D::PathBounds();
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
    if (shape.kind() == Object2D::Kind::Curve && static_cast<const CurveShape&>(shape).Order == 0 &&
        shape.Rotation == 0) {
        // A straight line, the commonest shape by far (every dash of a dashed line is
        // one): stroked where it lies, without moving the painter, and with the pen of the
        // line before when it is the same (the engine then keeps its prepared pen).
        if (!drawsOutline(shape)) return;
        const auto& line = static_cast<const CurveShape&>(shape);
        const QColor colour = withOpacity(shape.BorderColor, shape.Border);
        if (m_linePen.color() != colour || m_linePen.widthF() != shape.BorderWidth ||
            m_linePen.capStyle() != Qt::FlatCap) {
            m_linePen = QPen(colour);
            m_linePen.setWidthF(shape.BorderWidth);
            m_linePen.setCapStyle(Qt::FlatCap);
            m_linePen.setJoinStyle(Qt::MiterJoin);
        }
        const bool antialiased = m_painter->testRenderHint(QPainter::Antialiasing);
        if (antialiased != AntiAlias) m_painter->setRenderHint(QPainter::Antialiasing, AntiAlias);
        QPainterPath path(QPointF(dx + line.X, dy + line.Y));
        path.lineTo(dx + line.X2, dy + line.Y2);
        m_painter->strokePath(path, m_linePen);
        if (antialiased != AntiAlias) m_painter->setRenderHint(QPainter::Antialiasing, antialiased);
        return;
    }
    if (shape.kind() != Object2D::Kind::Group && shape.kind() != Object2D::Kind::String &&
        shape.Rotation == 0) {
        // A lone shape moves the painter and sets its hints (the stroke and the fill bring
        // their own pen and brush): putting those two back is cheaper than a whole save.
        const QTransform placed = m_painter->worldTransform();
        const bool antialiased = m_painter->testRenderHint(QPainter::Antialiasing);
        const bool textAntialiased = m_painter->testRenderHint(QPainter::TextAntialiasing);
        m_painter->translate(dx, dy);
        if (antialiased != AntiAlias) m_painter->setRenderHint(QPainter::Antialiasing, AntiAlias);
        if (textAntialiased != AntiAlias) m_painter->setRenderHint(QPainter::TextAntialiasing, AntiAlias);
        paintPlaced(shape, 0);
        m_painter->setWorldTransform(placed);
        if (antialiased != AntiAlias) m_painter->setRenderHint(QPainter::Antialiasing, antialiased);
        if (textAntialiased != AntiAlias)
            m_painter->setRenderHint(QPainter::TextAntialiasing, textAntialiased);
        return;
    }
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

namespace {

// The interior, then the outline, of a shape that is neither a group nor a string, in
// the painter's current placement. Into a cleared image of its own the interior is a
// plain copy of its colour and coverage, which is what blending it there would give,
// without Qt waking its worker threads for a half-transparent fill.
void paintBody(QPainter& painter, const Object2D& shape, bool intoClearImage) {
    if (drawsInterior(shape)) {
        const QPainterPath interior = shape.InteriorPath();
        if (!interior.isEmpty()) {
            const QColor colour = withOpacity(shape.FillColor, shape.Fill);
            // A rectangle fills as one (Qt's rectangle fill skips the general path's set-up).
            auto fill = [&] {
                if (shape.kind() == Object2D::Kind::Rect)
                    painter.fillRect(centredBox(static_cast<const RectShape&>(shape).Width,
                                                static_cast<const RectShape&>(shape).Height),
                                     colour);
                else
                    painter.fillPath(interior, colour);
            };
            if (intoClearImage) {
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                fill();
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            } else if (colour.alpha() == 255 || !fillThroughScratch(painter, interior, colour)) {
                fill();
            }
        }
    }
    if (drawsOutline(shape)) {
        const QPainterPath outline = shape.OutlinePath();
        if (!outline.isEmpty()) {
            QPen pen(withOpacity(shape.BorderColor, shape.Border));
            pen.setWidthF(shape.BorderWidth);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.strokePath(outline, pen);
        }
    }
}

// Stamps: a diagram draws the same shape many times over (the dots that shade a region,
// the points of a scatter, the frame and dashed grid under each of five choices), each
// time rasterizing it again. A shape seen again at the same sub-pixel offset (a small one
// a third time, a frame a second, a grid from the first) is rasterized once into a
// transparent image and from then on laid over the target with one image blend: the
// same pixels (source-over is associative), found in a table instead of made again.
// Only a plain image target without clip, opacity or other composition, and a placement
// that only moves the shape, qualify; anything else draws directly.
class StampCache {
  public:
    struct Entry {
        std::vector<double> key;
        int sightings = 0;
        QImage stamp;         // null until the shape has been seen often enough
        QPoint origin;        // the stamp's top left, from the whole-pixel device position of the key
        bool refused = false; // too large to stamp
    };

    // The entry of this key (made on first sight), counting this sighting; null when
    // another key has taken its place in the table.
    Entry* find(const std::vector<double>& key) {
        const quint64 h = hashOf(key);
        auto it = m_entries.find(h);
        if (it != m_entries.end()) {
            if (it->second.key != key) return nullptr;
            ++it->second.sightings;
            return &it->second;
        }
        // Bounded: past its size the table starts again from nothing.
        if (m_entries.size() >= kMostEntries || m_pixels > kMostPixels || m_keyWords > kMostKeyWords) clear();
        m_keyWords += key.size();
        Entry& e = m_entries[h];
        e.key = key;
        e.sightings = 1;
        return &e;
    }
    void remember(Entry& e, QImage stamp, QPoint origin) {
        m_pixels += qint64(stamp.width()) * stamp.height();
        e.stamp = std::move(stamp);
        e.origin = origin;
    }
    void clear() {
        m_entries.clear();
        m_pixels = 0;
        m_keyWords = 0;
    }

  private:
    static constexpr size_t kMostEntries = 2048;
    static constexpr qint64 kMostPixels = 1024 * 1024;  // 4 MB of images
    static constexpr size_t kMostKeyWords = 256 * 1024; // 2 MB of keys
    static quint64 hashOf(const std::vector<double>& key) {
        // The key's words, each mixed in with a multiply and a shift.
        quint64 h = 0x9E3779B97F4A7C15ull ^ key.size();
        for (double v : key) {
            quint64 bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            h = (h ^ bits) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        return h;
    }
    std::unordered_map<quint64, Entry> m_entries;
    qint64 m_pixels = 0;
    size_t m_keyWords = 0;
};

StampCache& stampCache() {
    thread_local StampCache cache;
    return cache;
}

// Draws the shape through its stamp; false when it is to be drawn directly.
bool drawThroughStamp(QPainter& painter, const Object2D& shape) {
    constexpr int kMostFigureSegments = 4096;
    constexpr double kFarthestPosition = 1e6;
    const Object2D::Kind kind = shape.kind();
    if (kind == Object2D::Kind::Group || kind == Object2D::Kind::String) return false;
    if (!plainImageTarget(painter)) return false;
    // Only a painter without a window or viewport of its own: the stamp is laid down in
    // device pixels by clearing the world placement alone, which the caller puts back.
    const QTransform world = painter.worldTransform();
    if (world.type() > QTransform::TxTranslate || painter.combinedTransform() != world) return false;

    // Only what a stamp saves on. Qt's filling of a curved or many-sided shape, even a
    // small one, has a set-up costing far more than laying down a small image; a figure of
    // many segments (a dashed grid) and the outline of a rectangle (a frame) cost more to
    // rasterize than to lay down, even large. A straight line and a rectangle without an
    // outline are drawn faster than any look-up, and laying down a large image costs more
    // than filling a large simple shape.
    enum class Worth { Small, Frame, Intricate };
    Worth worth = Worth::Small;
    {
        constexpr double kLargestSmallShape = 40, kLargestFrame = 300;
        double w = 0, h = 0;
        switch (kind) {
        case Object2D::Kind::Oval:
            w = static_cast<const OvalShape&>(shape).Width;
            h = static_cast<const OvalShape&>(shape).Height;
            break;
        case Object2D::Kind::Arc:
            w = static_cast<const ArcShape&>(shape).Width;
            h = static_cast<const ArcShape&>(shape).Height;
            break;
        case Object2D::Kind::Rect:
            if (!drawsOutline(shape)) return false;
            w = static_cast<const RectShape&>(shape).Width;
            h = static_cast<const RectShape&>(shape).Height;
            if (!(w <= kLargestFrame && h <= kLargestFrame)) return false;
            worth = Worth::Frame;
            break;
        case Object2D::Kind::Figure:
            if (static_cast<const FigureShape&>(shape).Count() >= 32) {
                worth = Worth::Intricate;
                break;
            }
            if (!drawsInterior(shape)) return false;
            [[fallthrough]];
        case Object2D::Kind::Curve: {
            if (kind == Object2D::Kind::Curve && static_cast<const CurveShape&>(shape).Order == 0)
                return false;
            const QRectF box = shape.PathBounds();
            w = box.width();
            h = box.height();
            break;
        }
        default:
            return false;
        }
        if (worth == Worth::Small && !(w <= kLargestSmallShape && h <= kLargestSmallShape)) return false;
    }

    thread_local std::vector<double> key;
    key.clear();
    key.push_back(double(int(kind)));
    key.push_back(painter.testRenderHint(QPainter::Antialiasing) ? 1 : 0);
    if (drawsInterior(shape))
        key.insert(key.end(), {double(shape.FillColor.rgba()), shape.Fill});
    else
        key.push_back(-1);
    if (drawsOutline(shape))
        key.insert(key.end(), {double(shape.BorderColor.rgba()), shape.Border, shape.BorderWidth});
    else
        key.push_back(-1);
    // The geometry, relative to a whole-pixel reference point so that the same shape
    // moved by whole pixels has the same key.
    QPointF ref(0, 0);
    switch (kind) {
    case Object2D::Kind::Rect: {
        const auto& r = static_cast<const RectShape&>(shape);
        key.insert(key.end(), {r.Width, r.Height});
        break;
    }
    case Object2D::Kind::Oval: {
        const auto& o = static_cast<const OvalShape&>(shape);
        key.insert(key.end(), {o.Width, o.Height});
        break;
    }
    case Object2D::Kind::Arc: {
        const auto& a = static_cast<const ArcShape&>(shape);
        key.insert(key.end(), {a.Width, a.Height, a.StartAngle, a.ArcAngle});
        break;
    }
    case Object2D::Kind::Curve: {
        const auto& c = static_cast<const CurveShape&>(shape);
        key.insert(key.end(), {double(c.Order), c.X2 - c.X, c.Y2 - c.Y, c.ControlX[0] - c.X,
                               c.ControlY[0] - c.Y, c.ControlX[1] - c.X, c.ControlY[1] - c.Y});
        break;
    }
    case Object2D::Kind::Figure: {
        const auto& segments = static_cast<const FigureShape&>(shape).Segments();
        if (segments.isEmpty() || segments.size() > kMostFigureSegments) return false;
        ref = QPointF(std::floor(segments.first().from.x()), std::floor(segments.first().from.y()));
        if (!(std::abs(ref.x()) < kFarthestPosition && std::abs(ref.y()) < kFarthestPosition)) return false;
        for (const FigureShape::Segment& sg : segments) {
            key.push_back(double(sg.order));
            key.insert(key.end(), {sg.from.x() - ref.x(), sg.from.y() - ref.y(), sg.to.x() - ref.x(),
                                   sg.to.y() - ref.y()});
            if (sg.order >= 1) key.insert(key.end(), {sg.c1.x() - ref.x(), sg.c1.y() - ref.y()});
            if (sg.order == 2) key.insert(key.end(), {sg.c2.x() - ref.x(), sg.c2.y() - ref.y()});
        }
        break;
    }
    default:
        return false;
    }
    for (double v : key)
        if (!std::isfinite(v)) return false;
    // Where the reference point lands on the device: whole pixels and the fraction left.
    const double dx = world.dx() + ref.x(), dy = world.dy() + ref.y();
    if (!(std::abs(dx) < kFarthestPosition && std::abs(dy) < kFarthestPosition)) return false;
    const double wholeX = std::floor(dx), wholeY = std::floor(dy);
    key.insert(key.end(), {dx - wholeX, dy - wholeY});

    // An intricate figure costs little more through a stamp than directly, and a grid's
    // stamp serves its next drawing at once; a frame is drawn directly once, a small shape
    // twice (a shape drawn only once or twice costs no more than without stamps).
    const int sightingsBeforeStamp = worth == Worth::Intricate ? 0 : worth == Worth::Frame ? 1 : 2;
    const int largestStampSide = worth == Worth::Small ? 64 : 512;
    StampCache::Entry* entry = stampCache().find(key);
    if (!entry || entry->sightings <= sightingsBeforeStamp || entry->refused) return false;
    if (entry->stamp.isNull()) {
        // Seen once more: rasterize it once, with room for the pen (and its mitres) and the
        // edge coverage about the shape's box.
        const QRectF box = shape.PathBounds().translated(-ref);
        const double pen = drawsOutline(shape) ? shape.BorderWidth : 0;
        const int margin = int(std::ceil(2 * pen)) + 2;
        if (!std::isfinite(box.left()) || !std::isfinite(box.top()) || !std::isfinite(box.right()) ||
            !std::isfinite(box.bottom()))
            return false;
        const int left = int(std::floor(box.left())) - margin, top = int(std::floor(box.top())) - margin;
        const int right = int(std::ceil(box.right())) + margin + 1,
                  bottom = int(std::ceil(box.bottom())) + margin + 1;
        if (right - left > largestStampSide || bottom - top > largestStampSide) {
            entry->refused = true;
            return false;
        }
        // Clearing and laying down a large image is no longer cheap: a large figure waits
        // for its second drawing, as it may never come again.
        constexpr int kLargestFirstStamp = 256 * 256;
        if (entry->sightings == 1 && (right - left) * (bottom - top) > kLargestFirstStamp) return false;
        QImage stamp(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
        if (stamp.isNull()) return false;
        stamp.fill(Qt::transparent);
        {
            QPainter p(&stamp);
            p.setRenderHints(painter.renderHints());
            p.setTransform(
                QTransform::fromTranslate(dx - wholeX - left - ref.x(), dy - wholeY - top - ref.y()));
            paintBody(p, shape, true);
        }
        stampCache().remember(*entry, std::move(stamp), QPoint(left, top));
    }
    // The caller restores the painter's placement.
    painter.setWorldTransform(QTransform());
    painter.drawImage(QPoint(int(wholeX) + entry->origin.x(), int(wholeY) + entry->origin.y()), entry->stamp);
    return true;
}

} // namespace

void PainterGraphics::ClearStamps() {
    stampCache().clear();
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
    } else if (!drawThroughStamp(*m_painter, shape)) {
        paintBody(*m_painter, shape, false);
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
