#pragma once
// The diagram layer's one table of painters by object name, and the names that a
// graphics string may carry whose painters are not built yet. The program's wiring
// installs the table once into the notation layer's dispatch with Install().
#include "DiagramCall.h"

#include <QStringView>
#include <span>

namespace Diagrams {

// Every built painter, one row per object name.
std::span<const DiagramDispatch::Entry> PainterTable();
// Object names that graphics strings may name but that have no painter yet (they draw
// nothing). A name is in exactly one of the two lists.
std::span<const QStringView> NotYetBuilt();

// Installs PainterTable() into the notation layer's dispatch.
void Install();

} // namespace Diagrams
