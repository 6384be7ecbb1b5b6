/*
 * Wraps another drawing surface and passes on only what can show inside its box, which is normally
 * the full size of that surface. Pen, font and similar settings are kept on the wrapper and copied
 * to the target by sync(), which has to run before the target draws or measures. Lines are cut to
 * the box; other shapes are tested by a bounding rectangle and then drawn whole or skipped. Text
 * measurements are cached for each font state, so repeated queries do not reach the target.
 */
#include "BoxedGraphics.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace NotationDraw {

namespace {
bool finite(double v) {
    return std::isfinite(v);
}
} // namespace

BoxedGraphics::BoxedGraphics(fw::Graphics& target)
    : m_target(target), m_box(0, 0, target.Width(), target.Height()) {
    // A surface that does not say its size is not boxed: the device clips alone.
    if (!(target.Width() > 0 && target.Height() > 0)) m_box = QRectF(-1e9, -1e9, 2e9, 2e9);
    // Starts from the target's own settings; otherwise the first sync() would overwrite them with
    // defaults.
    RestoreState(target.SaveState());
    AntiAlias = target.AntiAlias;
}

// Settings changed after the last drawn shape still reach the target here, so the target must
// outlive this object.
BoxedGraphics::~BoxedGraphics() {
    sync();
}

void BoxedGraphics::sync() {
    m_target.TakeStateOf(*this);
}

bool BoxedGraphics::touches(const QRectF& r) const {
    if (!finite(r.x()) || !finite(r.y()) || !finite(r.width()) || !finite(r.height())) return false;
    // A pen of some width reaches a little beyond the geometry; a zero-size shape (a
    // point-length rule) still counts when its point is inside.
    const QRectF shape = r.normalized().adjusted(-PenWidth, -PenHeight, PenWidth, PenHeight);
    // intersects() is false for a rectangle without area, so the corner test keeps a zero-size
    // shape when the pen is zero too.
    return shape.intersects(m_box) || m_box.contains(r.topLeft());
}

bool BoxedGraphics::touches(const QVector<QPointF>& points) const {
    if (points.isEmpty()) return false;
    double x0 = points[0].x(), x1 = x0, y0 = points[0].y(), y1 = y0;
    for (const QPointF& p : points) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    // The box around the points may touch although the shape itself does not; that costs a
    // needless draw but loses nothing.
    return touches(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
}

// Cuts the segment by narrowing the range t0 to t1 of its visible part, edge by edge. With a box
// from 0 to 100, the line (-50,50) to (150,50) gives t0 = 0.25 and t1 = 0.75, hence (0,50) to
// (100,50). The arguments are left unchanged when the result is false.
bool BoxedGraphics::ClipSegment(const QRectF& box, double& x1, double& y1, double& x2, double& y2) {
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2)) return false;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - box.left(), box.right() - x1, y1 - box.top(), box.bottom() - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so it is either wholly outside or not limited by
        // it; this also avoids a division by zero.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
    }
    // The old start is kept because x1 and y1 are overwritten before the new end is worked out
    // from them.
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

double BoxedGraphics::StringWidth(const QString& text) {
    if (text.size() == 1 && text.at(0).unicode() < 0x80) {
        TextMetrics& m = metrics();
        double& w = m.widths[text.at(0).unicode()];
        if (std::isnan(w)) {
            // A cached state may be found without a sync, so the target can still hold other
            // settings at this point.
            sync();
            w = m_target.StringWidth(text);
        }
        return w;
    }
    sync();
    return m_target.StringWidth(text);
}

// Returns the cache slot for the current font state, measuring only when no slot matches. Slots
// are reused in turn, so a returned reference holds its values only until its slot is taken again.
BoxedGraphics::TextMetrics& BoxedGraphics::metrics() {
    auto same = [this](const TextMetrics& m) {
        return m.known && m.size == TextSize && m.bold == Bold && m.italic == Italic &&
               m.underline == Underline && m.antiAlias == AntiAlias &&
               ((m.font.constData() == TextFont.constData() && m.font.size() == TextFont.size()) ||
                m.font == TextFont);
    };
    if (same(m_metrics[m_current])) return m_metrics[m_current];
    for (size_t k = 0; k < std::size(m_metrics); ++k)
        if (same(m_metrics[k])) {
            m_current = k;
            return m_metrics[k];
        }
    // A new state: it takes the place of the one measured longest ago.
    m_current = m_oldest;
    m_oldest = (m_oldest + 1) % std::size(m_metrics);
    TextMetrics& m = m_metrics[m_current];
    sync();
    m.known = true;
    m.font = TextFont;
    m.size = TextSize;
    m.bold = Bold;
    m.italic = Italic;
    m.underline = Underline;
    m.antiAlias = AntiAlias;
    m.height = m_target.TextHeight();
    m.ascent = m_target.TextAscent();
    // NaN marks a width as not yet measured and clears those of the slot's former state.
    std::fill(std::begin(m.widths), std::end(m.widths), std::nan(""));
    return m;
}

double BoxedGraphics::TextHeight() {
    return metrics().height;
}

double BoxedGraphics::TextAscent() {
    return metrics().ascent;
}

void BoxedGraphics::DrawString(const QString& text, double x, double y) {
    sync();
    // Text whose start lies well inside the box is drawn without measuring it; only text
    // near or beyond an edge is measured.
    const double size = TextSize > 0 ? TextSize : 12;
    // With size 10 and a box from 0 to 100, a baseline y from 20 to 90 takes this short way.
    // Non-finite positions fall through and are rejected by touches().
    if (std::isfinite(x) && std::isfinite(y) && x >= m_box.left() && x < m_box.right() &&
        y - 2 * size >= m_box.top() && y + size <= m_box.bottom()) {
        m_target.DrawString(text, x, y);
        return;
    }
    const double w = m_target.StringWidth(text);
    const double ascent = m_target.TextAscent();
    const double height = m_target.TextHeight();
    if (!touches(QRectF(x, y - ascent, w, height))) return;
    m_target.DrawString(text, x, y);
}

void BoxedGraphics::DrawRotatedString(const QString& text, double x, double y, double degrees) {
    sync();
    const double w = m_target.StringWidth(text);
    // A square reaching the text width in all directions serves for any angle.
    if (!touches(QRectF(x - w, y - w, 2 * w, 2 * w))) return;
    m_target.DrawRotatedString(text, x, y, degrees);
}

void BoxedGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    if (!ClipSegment(m_box, x1, y1, x2, y2)) return;
    sync();
    m_target.DrawLine(x1, y1, x2, y2);
}

void BoxedGraphics::DrawRect(double x, double y, double w, double h) {
    if (!touches(QRectF(x, y, w, h))) return;
    sync();
    m_target.DrawRect(x, y, w, h);
}

void BoxedGraphics::FillRect(double x, double y, double w, double h) {
    if (!touches(QRectF(x, y, w, h))) return;
    sync();
    m_target.FillRect(x, y, w, h);
}

void BoxedGraphics::ClearRect(double x, double y, double w, double h) {
    if (!touches(QRectF(x, y, w, h))) return;
    sync();
    m_target.ClearRect(x, y, w, h);
}

void BoxedGraphics::DrawOval(double x, double y, double w, double h) {
    if (!touches(QRectF(x, y, w, h))) return;
    sync();
    m_target.DrawOval(x, y, w, h);
}

void BoxedGraphics::FillOval(double x, double y, double w, double h) {
    if (!touches(QRectF(x, y, w, h))) return;
    sync();
    m_target.FillOval(x, y, w, h);
}

void BoxedGraphics::DrawPolygon(const QVector<QPointF>& points) {
    if (!touches(points)) return;
    sync();
    m_target.DrawPolygon(points);
}

void BoxedGraphics::FillPolygon(const QVector<QPointF>& points) {
    if (!touches(points)) return;
    sync();
    m_target.FillPolygon(points);
}

void BoxedGraphics::DrawPolyline(const QVector<QPointF>& points) {
    if (!touches(points)) return;
    sync();
    m_target.DrawPolyline(points);
}

// The test uses the rectangle of the full ellipse, whatever the span.
void BoxedGraphics::DrawArc(double x, double y, double w, double h, double startDegrees, double spanDegrees) {
    if (!touches(QRectF(x, y, w, h))) return;
    sync();
    m_target.DrawArc(x, y, w, h, startDegrees, spanDegrees);
}

void BoxedGraphics::FillPie(double x, double y, double w, double h, double startDegrees, double spanDegrees) {
    if (!touches(QRectF(x, y, w, h))) return;
    sync();
    m_target.FillPie(x, y, w, h, startDegrees, spanDegrees);
}

void BoxedGraphics::DrawCurve(QPointF p0, QPointF p1, QPointF p2, QPointF p3) {
    if (!touches(QVector<QPointF>{p0, p1, p2, p3})) return;
    sync();
    m_target.DrawCurve(p0, p1, p2, p3);
}

void BoxedGraphics::DrawPicture(const fw::Picture& picture, double x, double y) {
    if (!touches(QRectF(x, y, picture.Width(), picture.Height()))) return;
    sync();
    m_target.DrawPicture(picture, x, y);
}

void BoxedGraphics::DrawPictureScaled(const fw::Picture& picture, double x, double y, double w, double h) {
    if (!touches(QRectF(x, y, w, h))) return;
    sync();
    m_target.DrawPictureScaled(picture, x, y, w, h);
}

} // namespace NotationDraw

namespace NotationDraw {

// Estimates the area a shape covers, in target coordinates; false means it cannot tell, as for a
// rotated group or a null item.
bool BoxedGraphics::extent(const fw::Object2D& shape, double dx, double dy, QRectF& out) {
    QRectF r;
    if (shape.kind() == fw::Object2D::Kind::Group) {
        if (shape.Rotation != 0) return false;
        const auto& group = static_cast<const fw::Group2D&>(shape);
        for (const auto& item : group.Items()) {
            QRectF part;
            // Offsets add up on the way down, so each part is already in target coordinates and
            // the group is not moved again.
            if (!item || !extent(*item, dx + shape.X, dy + shape.Y, part)) return false;
            r = r.isNull() ? part : r.united(part);
        }
        out = r;
        return true;
    }
    if (shape.kind() == fw::Object2D::Kind::String) {
        const auto& text = static_cast<const fw::StringShape&>(shape);
        const double size = text.TextSize > 0 ? text.TextSize : 12;
        // Estimated without a font: size 12 and 10 characters give 90, and the square around the
        // origin covers any rotation.
        const double w = std::max(size, 0.75 * size * text.Text.size());
        r = QRectF(-w, -w, 2 * w, 2 * w);
    } else {
        r = shape.PathBounds();
        const double pen = std::max(0.0, shape.BorderWidth);
        r.adjust(-pen, -pen, pen, pen);
        // Rotation is about the shape's own origin, so it must come before the translation below.
        if (shape.Rotation != 0) r = QTransform().rotateRadians(shape.Rotation).mapRect(r);
    }
    out = r.translated(shape.X + dx, shape.Y + dy);
    return true;
}

void BoxedGraphics::DrawObject(const fw::Object2D& shape, double dx, double dy) {
    QRectF r;
    // A shape of unknown extent is drawn rather than skipped.
    if (extent(shape, dx, dy, r) && !touches(r)) return;
    sync();
    m_target.DrawObject(shape, dx, dy);
}

} // namespace NotationDraw
