#pragma once
// The start of a test program whose windows run as a client of a display server of its
// own: the server is started before the application object, which then connects to it
// (QT_QPA_PLATFORM, WAYLAND_DISPLAY or DISPLAY are set for this process only). Where the
// server or Qt's platform for it cannot start, the application runs on the offscreen
// platform and every test skips, saying why.
#include "PrivateDisplay.h"

#include <QString>

namespace displaytest {

enum class Kind { Wayland, X11 };

int RunTests(Kind kind, int argc, char** argv);

// Why the tests cannot run on the display, empty while it is up.
const QString& WhyNoDisplay();
// The compositor while one runs, for pictures of the screen; nullptr otherwise.
const PrivateCompositor* Compositor();

} // namespace displaytest
