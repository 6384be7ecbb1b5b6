#pragma once
// The window placement rules applied to real windows: every window places and sizes
// itself once, in its Open event, with these routines.
#include "Placement.h"

class QWidget;
class QAbstractButton;

namespace Placement {
// Screen 0 as the placement rules see it.
Screen MainScreen();
Rect RectOf(const QWidget* window);
// Sets the content-area geometry of a window (Left before Top, as the rules do).
void Apply(QWidget* window, const Rect& r);
// Whether the window system lets the program place its windows and tells it the work
// area (X11 does; a Wayland compositor does neither: there a window's position is
// ignored and the available area is the whole screen).
bool PlatformPlacesWindows();
// Makes a window belong to the window it serves: its transient parent, from every show
// on, so that any window system keeps it above that window (a Wayland compositor knows
// no other tie between two windows of a program). Neither the window's owner nor its
// placement changes: it stays where its Open event puts it and lives as long as before.
// Without a window to serve it belongs to none (a window shown again drops its earlier tie).
void BelongTo(QWidget* window, const QWidget* served);
// Makes a modal window take the keyboard as it comes up: once it is on the screen it asks
// the window system to make it the active window, and while it is shown and not yet used,
// should the window it belongs to (its transient parent) take the keyboard from it, as a
// compositor may do right after a dialog appears over a window just shown, or the window
// system give it to nothing, it asks again (a few times at most, so that it never fights
// the window system). The keyboard gone to another program's window (on X11 as the X
// server and the window manager tell) stays there: that is the user's choice.
void TakeKeyboard(QWidget* window);
// From here on a close that the window system asks for (a compositor's close button or
// close command) is refused for a window that a modal window blocks, as X11 refuses it:
// on Wayland Qt passes such a close on, and closing the question window under its answer
// form would end the program. Only that close is refused: a modal window's own end (OK,
// Cancel, Escape, done(), close()) and every close the program makes go through, whatever
// window is up. Installed once at start-up; on X11, where Qt itself refuses the window
// manager's close of a blocked window, nothing is installed.
void RefuseClosesOfBlockedWindows();
// The topmost modal window shown, when it blocks `window` (with none given, whenever one
// is shown): a window that asks something of the user must stand above it, as nothing
// below it can be answered.
QWidget* ModalInFront(const QWidget* window = nullptr);
// The window the user works in, which a window opened by a command serves: the active
// window while it is shown, or the modal window that has just come up over it and blocks
// it; without a shown active window the topmost modal window, otherwise `otherwise` (the
// active window may have just stepped aside, the window system not having moved the
// focus yet, and a compositor with no keyboard activates no window at all).
QWidget* WindowInFront(QWidget* otherwise = nullptr);
} // namespace Placement

namespace UF {
// Height of the window's title bar: the frame's top edge to the content's once the
// window is shown and framed, the style's title-bar height before; 0 for a frameless
// window.
int GetTitleHeight(const QWidget* window);
// The double-click interval in ticks (sixtieths of a second).
int RetrieveDbleClickTime();
} // namespace UF

namespace PositionObjects {
// Right and bottom edges on those of the question window.
void PosUserForm(QWidget* window, const QWidget* questions);
void CenterUserForm(QWidget* window, const QWidget* reference);
void CentreFormRelToScreen(QWidget* window);
} // namespace PositionObjects

namespace ChangePresentation1 {
void SetWin800by600(QWidget* window, bool flag);
void SetWinFitEntire(QWidget* window);
void SetWinFitVert(QWidget* window);
// The start-up warning of a small screen.
void CheckAvailableHeightWidth();
void PushButOKPos(QWidget* button, const QWidget* window);
void PushButCancelPos(QWidget* button, const QWidget* window);
// The standard push-button size and the system's text size.
void CrossPlatStanPushButDim(QWidget* button);
} // namespace ChangePresentation1
