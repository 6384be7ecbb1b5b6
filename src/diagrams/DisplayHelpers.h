#pragma once
// Small pieces shared by the data-display and triangle-figure painters: a checked label,
// a checked device line, a checked field of a ";" list, and the keeping of the surface's
// text and pen state across one painter.
#include "DrawPrimitives.h"
#include "EquationObjects.h"
#include "fw_graphics.h"

#include <QString>
#include <QStringList>

namespace Diagrams::Display {

constexpr int kBlue = 0x0000FF;
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

// Puts back the colour, font, size, boldness and pen a painter changed, however it ends.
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

// A label at a device position; nothing when the position is damaged.
inline void Label(fw::Graphics& g, int row, const QString& text, double x, double y, int s) {
    int ix, iy;
    if (!ToDevice(x, ix) || !ToDevice(y, iy)) return;
    EquationObjects::Txt(g, row, text, ix, iy, s);
}

// A straight line between device points, `width` device pixels wide.
inline void Line(fw::Graphics& g, double x1, double y1, double x2, double y2, int colour, int width) {
    int a, b, c, d;
    if (!ToDevice(x1, a) || !ToDevice(y1, b) || !ToDevice(x2, c) || !ToDevice(y2, d)) return;
    ObjectsModule::DrawLineObj2D(g, a, b, c, d, colour, width, 1, 0, 0);
}

// Field `index` (from 0) of a split list, or the empty text past its end.
inline QString Field(const QStringList& list, int index) {
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

} // namespace Diagrams::Display
