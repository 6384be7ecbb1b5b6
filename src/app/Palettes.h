#pragma once
// Grounds of their own: a control that draws a ground of its own keeps the light palette
// that ground belongs to, on a dark desktop as on a light one.
#include <QColor>
#include <QPalette>

class QWidget;

namespace Controls {
// Gives a control that draws a ground of its own the whole light palette that ground
// belongs to, so that everything drawn on it (captions, the indicators of check and radio
// boxes, fields, pop-ups and their lists, tables with their headings and empty part) keeps
// the colours the window was made with, on a dark desktop as on a light one; the open list
// of a pop-up, a window of its own, takes its box's light palette as it opens. On a light
// desktop that is the desktop's own palette, so nothing changes there; on a dark one it
// is the style's standard light palette. The desktop's selection colours stay: they are a
// ground and a text of their own. Without a ground colour the control takes the light
// palette's window colour: the ground for a text given a colour of its own.
void SetOwnGround(QWidget* control, const QColor& ground = QColor());
// A palette is light when its text is darker than its ground.
bool IsLightPalette(const QPalette& palette);
} // namespace Controls
