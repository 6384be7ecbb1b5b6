#pragma once
// The diagram layer's one table of painters by object name. The program's wiring
// installs it once into the notation layer's dispatch with Install().
#include "DiagramCall.h"

#include <QStringView>
#include <span>

namespace Diagrams {

// Every painter, one row per object name (a few objects deliberately draw nothing).
std::span<const DiagramDispatch::Entry> PainterTable();

// Installs PainterTable() into the notation layer's dispatch.
void Install();

} // namespace Diagrams
