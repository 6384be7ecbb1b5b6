#pragma once
// Which of Qt's window-system platforms the program asks for as it starts, before its
// application object is made. A Wayland compositor places a program's windows itself
// (a dialog lands at its parent's top-left, over the question and its choices), so where
// the desktop also runs an X server (GNOME, KDE Plasma and most Wayland desktops start
// Xwayland) the program runs as an X11 client, where its windows stand where it puts
// them, and falls back to Wayland when no X server answers. A platform the user chose
// (QT_QPA_PLATFORM, or -platform on the command line) is kept as it is.
#include <QByteArray>
#include <QStringList>
#include <functional>

namespace AppStart {

// The value for QT_QPA_PLATFORM ("xcb;wayland", Qt's list of platforms to try in order),
// or the empty text to leave Qt's own choice. `environment` gives a variable's value
// (empty when unset); `arguments` are the program's command-line arguments, the
// program's own name first.
QByteArray PlatformToAsk(const std::function<QByteArray(const char*)>& environment,
                         const QStringList& arguments);

// Asks Qt for that platform in this process's environment (QT_QPA_PLATFORM), from the
// real environment and `argv`. Called first thing by the program's start-up, before
// the application object.
void AskForPlatform(int argc, char** argv);

} // namespace AppStart
