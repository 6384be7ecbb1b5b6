#pragma once
// Display servers of the test's own, so that windows can be tried as the user's desktop
// shows them: a Wayland compositor (weston with its headless backend, which draws into
// memory, and its desktop shell with the panel along the top) and an X server (Xvfb).
// Each runs in its own process group with its own socket: the compositor in a temporary
// runtime folder (mode 0700), the X server on a display number it chooses itself. A
// server is ended by its process id when its object goes, and by the system when the
// test program dies in any way (it gets SIGKILL as its parent ends), so that no server
// outlives its test. The user's own display is never used.
#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

namespace displaytest {

// A server program in a process group of its own.
class ServerProcess {
  public:
    ServerProcess() = default;
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts `program` with `arguments`, its output into `logFile`, the variables in
    // `environment` ("NAME=value"; a bare "NAME" unsets it) changed in its environment,
    // and the descriptor `keepOpen` (if not -1) handed to it. False when it could not be
    // started.
    bool Start(const QString& program, const QStringList& arguments, const QString& logFile,
               const QStringList& environment, int keepOpen = -1);
    bool Running();
    // Ends the group: asked first, then killed; waits (bounded) for the server.
    void Stop();
    pid_t Pid() const { return m_pid; }
    // The exit status of a program that ended by itself (seen by Running), or -1.
    int ExitCode() const { return m_exitCode; }

  private:
    pid_t m_pid = -1;
    int m_exitCode = -1;
};

class PrivateCompositor {
  public:
    PrivateCompositor();
    // Starts weston (bounded wait until its socket answers); false with the reason in
    // Why() when this machine cannot run it. `screenshots` lets weston-screenshooter
    // take pictures of the screen (weston's debug protocols, for this compositor only).
    // With `xDisplay` (":<number>" of a private X server) weston runs in a window on that
    // server instead of headless, and takes its seat from it: a keyboard and a pointer, so
    // that the compositor activates windows and gives them the keyboard.
    bool Start(int width, int height, bool screenshots, const QString& xDisplay = QString());
    QString Why() const { return m_why; }
    // Where a client finds it: XDG_RUNTIME_DIR and WAYLAND_DISPLAY.
    QString RuntimeDir() const { return m_folder.path(); }
    QString SocketName() const { return QStringLiteral("velquin-wayland"); }
    // A picture of the whole screen into `file` (PNG); false when none could be taken.
    bool Screenshot(const QString& file) const;

  private:
    QTemporaryDir m_folder;
    ServerProcess m_weston;
    QString m_why;
};

class PrivateXServer {
  public:
    // Starts Xvfb on a free display number (bounded wait until it says it is ready).
    bool Start(int width, int height);
    QString Why() const { return m_why; }
    // ":<number>", for DISPLAY.
    QString Display() const { return m_display; }
    // The folder of its log.
    QString Folder() const { return m_folder.path(); }

  private:
    QTemporaryDir m_folder;
    ServerProcess m_xvfb;
    QString m_display;
    QString m_why;
};

// A window manager on an X server: it frames, places and activates windows as a
// desktop's window manager does. Openbox, with its own defaults; or GNOME's, mutter, with
// GNOME Shell's setting that attaches a modal dialog to its parent window (centred on it,
// moved with it), on a session bus of its own.
class PrivateWindowManager {
  public:
    enum class Which { Openbox, Gnome };
    // Starts it on `display` (bounded wait until it manages the screen); false with the
    // reason in Why() when this machine cannot run it.
    bool Start(const QString& display, Which which = Which::Openbox);
    QString Why() const { return m_why; }

  private:
    bool startGnome(const QString& display);

    QTemporaryDir m_folder;
    ServerProcess m_bus;
    ServerProcess m_openbox;
    QString m_why;
};

// The screen size the servers are started with.
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;
// The GNOME desktop's: a laptop's 1280x720, the least height a school's screens have.
inline constexpr int kGnomeScreenWidth = 1280;
inline constexpr int kGnomeScreenHeight = 720;

} // namespace displaytest
