#pragma once
// The dispatch of diagram objects to their painters. The notation library knows no
// painter: the program's wiring installs the diagram layer's table once (tests install
// theirs); a name with no painter in the table draws nothing.
#include "DiagramCall.h"

#include <QString>
#include <span>

namespace DiagramDispatch {

// Installs the table of painters by object name; an empty span removes it. The table
// must outlive its use (the diagram layer's is a static array).
void InstallTable(std::span<const Entry> table);
std::span<const Entry> InstalledTable();

// The painter of a name (ignoring case), or nullptr.
Painter Find(QStringView name);

// Draws one object with its painter; false when the name has no painter. The surface's
// text and pen state is put back afterwards, whatever the painter did.
bool Dispatch(fw::Graphics& g, const QString& name, int row, const QString& parameters, int scale,
              int yOrigin, int xOrigin);

} // namespace DiagramDispatch
