#pragma once
// The table from diagram object names to their painters. The notation library knows
// the 69 object names of a graphics string but none of the painters: the diagram code
// fills the table once at wiring time (from the program's start-up and from test set-up)
// with RegisterPainter; a name whose painter has not been registered draws nothing.
#include "fw_graphics.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <functional>

namespace DiagramDispatch {

// A painter: g, question row, parameters (the object's ML markup after its tag), scale,
// y origin, x origin.
using Painter = std::function<void(fw::Graphics&, int, const QString&, int, int, int)>;
// The triangle painter takes a line width between the y origin and the x origin.
using PainterWithLineWidth = std::function<void(fw::Graphics&, int, const QString&, int, int, int, int)>;

struct ObjectName {
    QStringView name;
    QStringView painter; // the painter's name, for reading and for wiring checks
    bool lineWidth;      // the painter takes the extra line width (passed as 1)
};

// The object names in the order in which they are tested.
extern const std::array<ObjectName, 69> kObjectNames;

// Binds a painter to an object name of the table; false (and nothing bound) for a name
// that is not in the table or a painter of the wrong form for the name.
bool RegisterPainter(const QString& name, Painter painter);
bool RegisterPainter(const QString& name, PainterWithLineWidth painter);
// Forgets every painter (tests).
void ClearPainters();
// Names of the table that have no painter yet.
QStringList UnregisteredNames();

// Draws one object with its painter; false when the name has no painter.
bool Dispatch(fw::Graphics& g, const QString& name, int row, const QString& parameters, int scale,
              int yOrigin, int xOrigin);

} // namespace DiagramDispatch
