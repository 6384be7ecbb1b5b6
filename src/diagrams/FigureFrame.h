#pragma once
// What every plane-figure and solid painter shares: placing design values by scale and
// origin, the label lift in print, labels and lines at device positions that may not
// be usable (damaged objects), dashed auxiliary lines, right-angle boxes, guarded
// tangents, vertex letters and keeping the surface's drawing state.
//
// Conventions: a figure's tags are design units (1/96 inch, y down); a device value is
// origin + scale × design. Every helper taking doubles converts them once, through
// Diagrams::ToDevice, and draws nothing when a value is not finite or out of range, so
// a damaged figure loses that element and the rest still draws.
#include "DiagramCall.h"
#include "DrawPrimitives.h"

#include <QString>
#include <optional>

namespace Diagrams::Figure {

// Saves the surface's text and pen state and restores it when it goes out of scope, so
// a figure painter called straight from another painter leaves no trace behind.
class KeepState {
  public:
    explicit KeepState(fw::Graphics& g) : m_g(g), m_kept(g.SaveState()) {}
    ~KeepState() { m_g.RestoreState(m_kept); }
    KeepState(const KeepState&) = delete;
    KeepState& operator=(const KeepState&) = delete;

  private:
    fw::Graphics& m_g;
    fw::Graphics::State m_kept;
};

// Device values of one figure, converted once each through Diagrams::ToDevice: one
// value that is not finite or lies out of range marks the whole figure unusable.
class Device {
  public:
    int operator()(double value) {
        int out = 0;
        if (!ToDevice(value, out)) m_ok = false;
        return out;
    }
    bool ok() const { return m_ok; }

  private:
    bool m_ok = true;
};

// The call's question row, scale (at least 1) and origins.
struct Place {
    int row = 0, s = 1, yOrigin = 0, xOrigin = 0;
    Place() = default;
    explicit Place(const DiagramDispatch::Call& c);
    Place(int row, int scale, int yOrigin, int xOrigin);
    // Device x and y of a design value, and a design length in device units.
    double X(double design) const { return xOrigin + double(s) * design; }
    double Y(double design) const { return yOrigin + double(s) * design; }
    double L(double design) const { return double(s) * design; }
    // The lift of labels that sit one scale step higher in print: 0 on screen, −s.
    int Lift() const { return s > 1 ? -s : 0; }
};

// "#c" + text + "#c" (centred on x) and "#f" + text + "#f" (ending at x).
QString Centred(const QString& text);
QString Ending(const QString& text);

// A label in notation markup at the device point (x, y) through EquationObjects::Txt.
// An empty text draws nothing. Returns whether it was drawn.
bool Label(fw::Graphics& g, int row, const QString& text, double x, double y, int scale);

// A solid line between two device points, `scale` wide, black unless told.
void Line(fw::Graphics& g, double x1, double y1, double x2, double y2, int scale, int colour = 0);
// The dashed line of hidden and auxiliary edges between two device points: dashes
// 5 × scale long, one every 8 × scale, starting at the first point; `scale` wide.
void Dashed(fw::Graphics& g, double x1, double y1, double x2, double y2, int scale, int colour = 0);
// The right-angle box: an opaque white square of side 10 × scale with a black border
// one scale step wide, centred on the device point (cx, cy).
void RightAngle(fw::Graphics& g, double cx, double cy, int scale);

// Radians of an angle in degrees (π = 3.141592653589793).
double Rad(double degrees);
// The tangent of an angle in degrees; nothing when it is 0 (a flat angle: 0°, 180°, …)
// or not a number. At 90° it is the very large finite value of the platform, so a
// length divided by it is 0 (a vertical side).
std::optional<double> TanDeg(double degrees);
// value / tan(degrees), with TanDeg's guard; nothing when the quotient is not finite.
std::optional<double> OverTan(double value, double degrees);

// Whether a figure's first vertex letter index leaves room for four letters: 1 to 26.
bool LetterIndexFits(int first);
// The vertex letter for an index of 1 to 29; empty outside.
QString VertexLetter(int index);

// The worksheet shift of a design-unit x by the question number of row `quesNum`
// (only on worksheets and solution sheets; a row outside the set moves nothing).
int WorksheetX(fw::Graphics& g, int xPos, int quesNum);

// The painter of the objects that name a construction this program does not draw
// ("TangentCircle", "TangentCircle2", "AngleCentre", "AngleCentre2",
// "AngleSameSegment"): it reads nothing and draws nothing.
void PaintNothing(fw::Graphics& g, const DiagramDispatch::Call& call);

} // namespace Diagrams::Figure
