#pragma once
// Which of Qt's window-system platforms the program asks for as it starts, before its
// application object is made. A Wayland compositor places a program's windows itself
// (a dialog lands at its parent's top-left, over the question and its choices), so where
// the desktop also runs an X server (GNOME, KDE Plasma and most Wayland desktops start
// Xwayland) the program runs as an X11 client, where its windows stand where it puts
// them, and falls back to Wayland when no X server answers. A platform the user chose
// (QT_QPA_PLATFORM, or -platform on the command line) is kept as it is.
//
// Qt's X11 platform waits without a time-out for the X server's first reply, so a server
// that takes the connection and never answers (a stopped server, a dead ssh forward)
// would hold the start for ever. Where a Wayland compositor is there to fall back on, the
// X server is asked first, here, under a short bound, and one that does not answer counts
// as absent. Where the X server is the only display, it is waited for as long as it takes
// (a slow ssh forward, a loaded thin-client server), and the terminal is told after a few
// seconds that the program is waiting for it.
//
// With no session bus named, libdbus would start one through the X server (its X11
// autolaunch, which Qt's accessibility bridge sets off), and a silent X server would hold
// that for ever: where no bus is named, none is in the runtime folder and the X server
// does not answer, the program names no bus at all.
#include <QByteArray>
#include <QStringList>
#include <functional>

namespace AppStart {

// How long the X server has to answer the connection setup, in milliseconds: a live
// server answers in well under a millisecond, a forward over a slow link in a few
// hundred.
inline constexpr int kXServerAnswerMs = 1500;
// With the X server as the only display: how long the start waits for it before it says
// on the terminal that it is waiting.
inline constexpr int kXServerWaitNoticeMs = 3000;
// The session bus address that names no bus: libdbus refuses it at once, never starting a
// bus through the X server.
inline constexpr char kNoSessionBus[] = "disabled:";

// Where an X client connects for a DISPLAY value.
struct XServerAddress {
    enum class Kind {
        Local,  // the local socket of display `number` (abstract, then /tmp/.X11-unix/X<n>)
        Path,   // the socket file `host` (a DISPLAY that names a socket)
        Tcp,    // `host`, port 6000 + `number`
        Invalid // not a display an X client can reach
    };
    Kind kind = Kind::Invalid;
    QByteArray host;
    int number = 0;
};

// The address a DISPLAY value names ("[protocol/][host]:number[.screen]", or a socket's
// path), as Xlib and xcb read it.
XServerAddress ParseDisplay(const QByteArray& display);

// Whether an X server at `display` answers an X11 connection setup within `boundMs`
// (any answer counts, a refusal for want of a cookie or a hang-up too: the other end is
// there, and Qt's own connection then goes through or fails at once). Returns within the
// bound, whatever the server does.
bool XServerAnswers(const QByteArray& display, int boundMs = kXServerAnswerMs);

// Whether an X server at `display` answers at all: waits as long as the server takes, and
// calls `stillWaiting` once (on the calling thread) when no answer has come after
// `noticeMs`. A server that is not there, or hangs up, is answered at once.
bool XServerAnswersAtAll(const QByteArray& display, int noticeMs, const std::function<void()>& stillWaiting);

// The line the program writes while it waits for the only X server there is.
QByteArray WaitingForXServerLine(const QByteArray& display);

// Whether a session bus listens in the runtime folder (`runtimeDir`/bus), where libdbus
// looks when no bus is named.
bool SessionBusInRuntimeDir(const QByteArray& runtimeDir);

// Whether a Wayland compositor takes connections at `name` (WAYLAND_DISPLAY, "wayland-0"
// when empty; a relative name is in `runtimeDir`, XDG_RUNTIME_DIR).
bool WaylandListens(const QByteArray& runtimeDir, const QByteArray& name);

// The answers of the display servers, asked only where the choice needs them.
struct DisplayProbes {
    // Under the short bound (a compositor to fall back on).
    std::function<bool(const QByteArray& display)> xServerAnswers;
    std::function<bool(const QByteArray& runtimeDir, const QByteArray& name)> waylandListens;
    // As long as it takes (the X server is the only display).
    std::function<bool(const QByteArray& display)> xServerAnswersAtAll;
    std::function<bool(const QByteArray& runtimeDir)> sessionBusInRuntimeDir;
};

struct PlatformAsk {
    // The value for QT_QPA_PLATFORM ("xcb;wayland" is Qt's list of platforms to try in
    // order), or empty to leave Qt's own choice (the user's).
    QByteArray platform;
    // No display server answers: the program has nowhere to show a window.
    bool nowhere = false;
    // The value for DBUS_SESSION_BUS_ADDRESS (kNoSessionBus), or empty to leave it.
    QByteArray sessionBus;
};

// The platform to ask for. `environment` gives a variable's value (empty when unset);
// `arguments` are the program's command-line arguments, the program's own name first.
PlatformAsk PlatformToAsk(const std::function<QByteArray(const char*)>& environment,
                          const QStringList& arguments, const DisplayProbes& probes);

// The line the program writes when it has nowhere to show a window.
QByteArray NowhereToShowLine(const std::function<QByteArray(const char*)>& environment);

// Asks Qt for that platform in this process's environment (QT_QPA_PLATFORM), and names no
// session bus where it must (kept for the whole run, and for the programs it starts: a bus
// started through a silent X server would hold them too), from the real environment and
// `argv`. Called first thing by the program's start-up, before
// the application object. With no display server at all it writes one line to standard
// error and returns false: the program then ends with status 1. Until PlatformStarted,
// a platform that still fails to start (one the user chose, a server that refuses) ends
// the program with that one line too, instead of Qt's own advice.
bool AskForPlatform(int argc, char** argv);

// Called once the application object exists: the environment is given back as the user
// left it (QT_QPA_PLATFORM unset again where the program set it), so that every program
// it starts (the browser, a helper program) makes its own choice.
void PlatformStarted();

} // namespace AppStart
