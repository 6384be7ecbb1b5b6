#pragma once
// The start of a test program whose windows run as a client of a display server of its
// own: the server is started before the application object, which then connects to it
// (QT_QPA_PLATFORM, WAYLAND_DISPLAY or DISPLAY are set for this process only). Where the
// server or Qt's platform for it cannot start, the application runs on the offscreen
// platform and every test skips, saying why.
#include "PrivateDisplay.h"

#include <QString>
#include <QStringList>

namespace displaytest {

// WaylandWithKeyboard: the compositor in a window of a private X server, whose keyboard
// and pointer it takes as its seat (the headless one has none, so it activates no window);
// X11Desktop: the X server with a window manager on it; X11Gnome: the X server at GNOME's
// size with GNOME's window manager on it.
enum class Kind { Wayland, WaylandWithKeyboard, X11, X11Desktop, X11Gnome };

int RunTests(Kind kind, int argc, char** argv);

// WaylandWithKeyboard: the height of the X server's strip below the compositor's window.
inline constexpr int kBelowCompositor = 32;

// Why the tests cannot run on the display, empty while it is up.
const QString& WhyNoDisplay();
// The compositor while one runs, for pictures of the screen; nullptr otherwise.
const PrivateCompositor* Compositor();
// ":<number>" of the X server while one runs, the program's own or the one its compositor
// runs on (for programs that press its keys); empty otherwise.
const QString& XDisplay();

// xdotool, or empty when it is not installed.
QString Xdotool();
// Runs xdotool with `arguments` on XDisplay() (keys and the pointer as a user's), while
// the program's event loop runs; true when it ran and succeeded.
bool OnTheXServer(const QStringList& arguments);

// A picture of the whole screen, as the user sees it, saved as "<name>.png" (after the
// platform's own prefix) in the folder VELQUIN_SCREENSHOTS names; nothing without it.
void Look(const QString& name);

} // namespace displaytest
