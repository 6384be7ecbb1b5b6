// The recording surface of the layout tests.
#include "fw_recording_graphics.h"

namespace fw {

// ---------------------------------------------------------------------------------
// RecordingGraphics

RecordingGraphics::RecordingGraphics(double width, double height, FixedMetrics metrics)
    : m_width(width), m_height(height), m_metrics(metrics) {}

// Every UTF-16 unit counts as equally wide, so a width follows from the text's length alone. With
// charWidth 0.5, boldExtra 0.1 and a drawn size of 10, "abcd" is 20 wide, or 24 when Bold is set.
double RecordingGraphics::StringWidth(const QString& text) {
    const double size = DrawnTextSize();
    const double perChar = m_metrics.charWidth * size + (Bold ? m_metrics.boldExtra * size : 0.0);
    return double(text.size()) * perChar;
}

double RecordingGraphics::TextHeight() {
    // The metrics are multiples of the drawn text size, so no font is measured: a height of 1.2 at
    // size 10 gives 12.
    return m_metrics.height * DrawnTextSize();
}
double RecordingGraphics::TextAscent() {
    return m_metrics.ascent * DrawnTextSize();
}

// All drawing methods below end here, so m_calls keeps them in the order they were made.
void RecordingGraphics::record(const QString& op, QVector<double> args, const QString& text,
                               QVector<QPointF> pts) {
    DrawCall call;
    call.op = op;
    call.text = text;
    call.args = std::move(args);
    call.points = std::move(pts);
    // Taken at the time of the call, so a record tells the settings it was drawn with, whatever is
    // set afterwards.
    call.state = SaveState();
    m_calls.append(std::move(call));
}

void RecordingGraphics::DrawString(const QString& text, double x, double y) {
    record(QStringLiteral("string"), {x, y}, text);
}
void RecordingGraphics::DrawRotatedString(const QString& text, double x, double y, double degrees) {
    record(QStringLiteral("rotatedstring"), {x, y, degrees}, text);
}
void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    // Both end points are stored, not a width and height as for the rectangles.
    record(QStringLiteral("line"), {x1, y1, x2, y2});
}
void RecordingGraphics::DrawRect(double x, double y, double w, double h) {
    record(QStringLiteral("rect"), {x, y, w, h});
}
void RecordingGraphics::FillRect(double x, double y, double w, double h) {
    record(QStringLiteral("fillrect"), {x, y, w, h});
}
void RecordingGraphics::ClearRect(double x, double y, double w, double h) {
    // Clearing is one more record; earlier calls inside the area stay in the list.
    record(QStringLiteral("clear"), {x, y, w, h});
}
void RecordingGraphics::DrawOval(double x, double y, double w, double h) {
    record(QStringLiteral("oval"), {x, y, w, h});
}
void RecordingGraphics::FillOval(double x, double y, double w, double h) {
    record(QStringLiteral("filloval"), {x, y, w, h});
}
void RecordingGraphics::DrawPolygon(const QVector<QPointF>& points) {
    // The corners go into points and args stays empty, so a test must look there for shapes made
    // of points.
    record(QStringLiteral("polygon"), {}, {}, points);
}
void RecordingGraphics::FillPolygon(const QVector<QPointF>& points) {
    record(QStringLiteral("fillpolygon"), {}, {}, points);
}
void RecordingGraphics::DrawPolyline(const QVector<QPointF>& points) {
    record(QStringLiteral("polyline"), {}, {}, points);
}
void RecordingGraphics::DrawArc(double x, double y, double w, double h, double startDegrees,
                                double spanDegrees) {
    record(QStringLiteral("arc"), {x, y, w, h, startDegrees, spanDegrees});
}
void RecordingGraphics::FillPie(double x, double y, double w, double h, double startDegrees,
                                double spanDegrees) {
    record(QStringLiteral("pie"), {x, y, w, h, startDegrees, spanDegrees});
}
void RecordingGraphics::DrawCurve(QPointF p0, QPointF p1, QPointF p2, QPointF p3) {
    record(QStringLiteral("curve"), {}, {}, {p0, p1, p2, p3});
}
void RecordingGraphics::DrawPicture(const Picture& picture, double x, double y) {
    // The picture's own size fills the last two places, so a 20 by 10 picture drawn at 5, 5
    // records the same args as DrawPictureScaled with 20 and 10.
    record(QStringLiteral("picture"), {x, y, double(picture.Width()), double(picture.Height())});
}
void RecordingGraphics::DrawPictureScaled(const Picture& picture, double x, double y, double w, double h) {
    record(QStringLiteral("picture"), {x, y, w, h});
}

// Copies in drawing order; rotated strings have an op of their own and are left out.
QVector<DrawCall> RecordingGraphics::strings() const {
    QVector<DrawCall> out;
    for (const DrawCall& c : m_calls)
        if (c.op == QLatin1String("string")) out.append(c);
    return out;
}

} // namespace fw
