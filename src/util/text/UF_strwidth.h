#pragma once
// Text width at the diagram text size. Kept header-only so that the utilities stay a
// Core-only library: only layers that already draw (Gui) include this header.
#include "fw_graphics.h"
#include "fw_numbers.h"

#include <QString>

namespace UF {

// Sets g's text size to 15 × scale (it stays set) and returns the width of the plain text.
inline int GetStrWid(const QString& text, fw::Graphics& g, int scale) {
    g.TextSize = 15.0 * scale;
    return fw::ToInteger(g.StringWidth(text));
}

} // namespace UF
