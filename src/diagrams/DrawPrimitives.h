#pragma once
// The drawing primitives every painter stands on: vector lines, ovals, boxes, regular
// polygons and closed figures; solid and dashed lines, arrowheads, direction marks,
// angle arcs and dimension arrows; tick marks, tallies, upward text and the worksheet
// offset. Each states which of its arguments are design units (multiplied by the scale
// and moved by the origins) and which are device units (used as they come); painters
// are written against exactly these conventions. A line width is always in device
// units: no primitive multiplies a width by the scale unless it says so.
//
// Soundness: a coordinate that is not finite, or lies absurdly far from any surface,
// makes its element draw nothing (ToDevice); counts and sizes are bounded; a zero dash
// period, a zero-length arrowhead and a polygon of fewer than two sides draw nothing.
#include "fw_graphics.h"

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QString>
#include <QVector>
#include <optional>

namespace Diagrams {

// Furthest a device coordinate may lie from 0; beyond it an element is damaged data.
constexpr double kMaxDevice = 1 << 20;
// Most copies, dashes, tally marks or polygon sides one call draws.
constexpr int kMaxRepeats = 20000;

// The one checked conversion of a device value: false (draw nothing) when the value is
// not finite or beyond kMaxDevice; otherwise `out` is its whole part (toward zero).
bool ToDevice(double value, int& out);
// Whole part of a value (toward zero); 0 for a value that is not finite.
int Trunc(double value);
// A colour given as &hRRGGBB.
QColor Rgb(int rgb);

} // namespace Diagrams

namespace ObjectsModule {

// --- Vector shapes ---

// A straight line from (xOrigin + scale × x1, yOrigin + scale × y1) to the same of
// point 2 (design units), in the colour, `lineWidth` wide (not scaled). With a group
// the line is appended to it and not drawn.
void DrawLineObj2D(fw::Graphics& g, int x1, int y1, int x2, int y2, int colour, int lineWidth, int scale,
                   int yOrigin, int xOrigin, fw::Group2D* group = nullptr);
// `count` copies of an oval w × h centred on (x + (n − 1) × w × 5/4, y) (device units),
// 2 × scale smaller each way when lineWidth is not 1; border width lineWidth × scale.
void DrawOval2D(fw::Graphics& g, int x, int y, int w, int h, int borderColour, bool filled, int fillColour,
                int count, int fillPercent, int lineWidth, int scale);
// A w × h box centred on (x, y), device units; the border width as given.
void DrawRightAngle2(fw::Graphics& g, int x, int y, int w, int h, int borderColour, int fillColour,
                     int fillPercent, int borderWidth);
// A box from its top-left corner (device units): line width 1 keeps the size; any other
// width pulls it in (centre + 1, size − 3). Border width lineWidth × scale.
void DrawRect2D(fw::Graphics& g, int left, int top, int w, int h, int borderColour, int fillColour,
                int fillPercent, int lineWidth, int scale);
// A regular polygon of `sides` inscribed in a circle of radius × scale whose enclosing
// square's top-left corner is (x, y) in design units; copies stand 2.5 radii apart.
// Two sides draw a blue-edged white circle. The angle step is exactly 360° / sides and
// the outline closes on its first vertex.
void DrawPolygon(fw::Graphics& g, int x, int y, int sides, int radius, int copies, int fillPercent,
                 int fillColour, int borderColour, int lineWidth, int scale, int yOrigin, int xOrigin);
// A closed triangle through three device points; border width lineWidth × scale.
void DrawTriangle2D(fw::Graphics& g, int x1, int y1, int x2, int y2, int x3, int y3, int borderColour,
                    int fillPercent, int fillColour, int lineWidth, int scale);
// A closed figure through three or four device points (any point may lie at x = 0);
// nothing is scaled.
void DrawPolyShape2D(fw::Graphics& g, int borderColour, int fillColour, int fillPercent, QPoint p1, QPoint p2,
                     QPoint p3, std::optional<QPoint> p4, int borderWidth, int borderPercent);

// --- Lines and arrows ---

// Solid (dashed False): the points are design units, as DrawLineObj2D. Dashed: the
// points are device units with only the x origin added; dashes dashLength × scale long
// start every (dashLength + gapLength) × scale from point 1. The two unnamed Integers
// are accepted and not read.
void DrawLine(fw::Graphics& g, int x1, int y1, int x2, int y2, bool dashed, int dashLength, int gapLength,
              int, int, int colour, int lineWidth, int scale, int yOrigin, int xOrigin);
// The dashes DrawLine draws for a dashed line, as device segments in drawing order.
QVector<QLine> DashedSegments(int x1, int y1, int x2, int y2, int dashLength, int gapLength, int scale,
                              int xOrigin);
// The shaft from point 2 to point 1 (dashes 5 × dashUnit, gaps 3 × dashUnit; x origin
// 0), then the heads asked for: tip at point 1 pointing away from point 2, and tip at
// point 2 pointing away from point 1.
void DrawArrowHead(fw::Graphics& g, int x1, int y1, int x2, int y2, bool headAtPoint2, int colour,
                   int headSize, bool dashed, bool headAtPoint1, bool filled, int lineWidth, int scale,
                   int yOrigin, int dashUnit);
// One arrowhead, tip (scale × x1, yOrigin + scale × y1), pointing away from point 2;
// length size × scale, corners trunc(size / 2) from its base (not scaled).
void ArrowHead(fw::Graphics& g, int x1, int y1, int x2, int y2, int colour, int size, bool filled,
               int lineWidth, int scale, int yOrigin);
// The parallel mark: a line from (x, y) to (x + direction × dx, y − dy) with a filled
// head two thirds along it (device units).
void DrawArrowHeadLine(fw::Graphics& g, int x, int y, double dx, double dy, int direction, int colour,
                       int width);
// An unfilled arc about (x + xOrigin, y), size × scale across, border width scale;
// angles from the positive x axis turning clockwise on the screen (whole degrees when
// inDegrees). With `arrow`, an open head at the arc's end pointing along the arc.
void DrawArc2(fw::Graphics& g, int x, int y, double arcAngle, double startAngle, int colour, int size,
              bool arrow, bool inDegrees, int scale, int xOrigin);
// Blue dimension arrows with black end bars and a label (device units; the line width
// is also the label's scale).
void ArrowHeadLabelHor(fw::Graphics& g, int row, int x, int y, int length, int lineWidth,
                       const QString& label);
void ArrowHeadLabelVer(fw::Graphics& g, int row, int x, int y, int length, int lineWidth,
                       const QString& label);

// --- Marks ---

// A stroke across the sloping side from (x, y) to (x + d1 × h, y − d2 × v) of length d3
// (device units), 2 × n × scale long; returns the side's angle with the horizontal
// (radians), or nothing (and draws nothing) when the three lengths give none.
std::optional<double> DrawTriangleTick1(fw::Graphics& g, int x, int y, double d1, double d2, double d3, int n,
                                        int v, int h, int scale);
// A horizontal stroke centred at (x + d1 × h, y − d2 / 2 × v).
void DrawTriangleTick2(fw::Graphics& g, int x, int y, double d1, double d2, double d3, int n, int v, int h,
                       int scale);
// A vertical stroke centred at (x + d1 / 2 × h, y).
void DrawTriangleTick3(fw::Graphics& g, int x, int y, double d1, double d2, double d3, int n, int v, int h,
                       int scale);
// Equal-side tick and corner squares on the vertical side from (x, y), length long.
void DrawTickLine1(fw::Graphics& g, int x, int y, int length, int halfSize, int offset, int lineWidth);
// A double tick across the middle of the horizontal side from (x, y).
void DrawTickLine3(fw::Graphics& g, int x, int y, int length, int lineWidth);
// `count` blue tally marks in fives, starting 11 line widths right of x.
void DrawTally(fw::Graphics& g, int x, int y, int count, int lineWidth);
// The text turned to read up the page, blue, serif, 15 × scale, on a box of the
// background colour (white in print), centred on (x − 2 × scale, y).
void DrawVerticalString(fw::Graphics& g, const QString& text, int x, int y, int scale, int backgroundColour);
// On worksheets and solution sheets, moves x right by the width of the row's question
// number followed by ".  " (bold, size 15); otherwise leaves x alone.
void AdjXPosWsh(fw::Graphics& g, int& x, int row);

// The outline of an ellipse as points about its centre (width across, height / 2 high,
// y down), from (m, 0) over the top and back; empty for a width below 2.
struct OvalPoints {
    QVector<QPoint> points;
    QString text; // "Dim1" and "XYOvalCoordAry" pairs
};
OvalPoints sDashedOvalXY(int width, int height);

} // namespace ObjectsModule
