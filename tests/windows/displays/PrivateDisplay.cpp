/*
 * Runs display servers and window managers as child processes, each with a log file and an edited
 * copy of the environment. One class forks, watches and ends a child; the others look up their
 * executable, start it through that class with its files in a temporary folder, and then poll
 * until it shows that it is ready. A successful fork says nothing about readiness, so each waits
 * for its own sign: a socket that accepts, a number on a pipe, a file that appears or a property
 * on the root window. A start that fails returns false and leaves the reason in m_why. The X
 * server comes first where something runs on it, since its display string is handed to the
 * compositor or window manager.
 */
#include "PrivateDisplay.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace displaytest {

namespace {

// How long a server may take to come up or to end: bounds, not delays.
constexpr int kStartMs = 20000;
// The grace between SIGTERM and SIGKILL in Stop(), and the wait for a screenshot tool that was
// killed.
constexpr int kStopMs = 5000;
constexpr int kPollMs = 20;

// The last 1500 bytes of the log, which may begin in the middle of a line. A log that cannot be
// opened gives an empty string, so the message built from it ends after its colon.
QString lastLines(const QString& logFile) {
    QFile log(logFile);
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(1500)).trimmed()
                                         : QString();
}

// True once a server accepts a connection on the socket. The file alone would not do as a sign: it
// exists from bind() on, while connect() is refused until the server listens.
bool answers(const QString& socketPath) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    // The path needs room for its closing zero, which the zeroed address supplies. On Linux
    // sun_path holds 108 bytes, so a name of 107 bytes passes and one of 108 is turned away.
    if (size_t(name.size()) >= sizeof address.sun_path) {
        ::close(fd);
        return false;
    }
    ::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

} // namespace

ServerProcess::~ServerProcess() {
    Stop();
}

// Each entry of `environment` is either NAME=value, which sets or replaces the variable, or a bare
// NAME, which removes it. `keepOpen` is a descriptor the child keeps across execve, a negative
// value meaning none. True means that the fork succeeded; a program that cannot be executed shows
// up later, as a child that exited with 127.
bool ServerProcess::Start(const QString& program, const QStringList& arguments, const QString& logFile,
                          const QStringList& environment, int keepOpen) {
    // Everything the child needs is made before the fork: after it, only system calls.
    std::vector<QByteArray> argumentBytes{QFile::encodeName(program)};
    for (const QString& a : arguments)
        argumentBytes.push_back(a.toLocal8Bit());
    // The pointers refer into argumentBytes, so they are taken once that vector is complete, and
    // it has to live until the execve.
    std::vector<char*> argv;
    for (QByteArray& a : argumentBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<QByteArray> environmentBytes;
    // Reads the environment as it is at this moment, so variables set earlier with qputenv reach
    // the child too. With the changes DISPLAY=:5 and WAYLAND_DISPLAY, an inherited DISPLAY=:0 and
    // any inherited WAYLAND_DISPLAY are both dropped here; the next loop then adds DISPLAY=:5 and
    // skips the bare name.
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        const QByteArray name = entry.left(entry.indexOf('='));
        bool replaced = false;
        for (const QString& change : environment)
            if (change.section(QLatin1Char('='), 0, 0).toLocal8Bit() == name) replaced = true;
        if (!replaced) environmentBytes.push_back(entry);
    }
    for (const QString& change : environment)
        if (change.contains(QLatin1Char('='))) environmentBytes.push_back(change.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& e : environmentBytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    // O_TRUNC keeps an earlier run's text out of the lines quoted in an error. O_CLOEXEC closes
    // this descriptor at the execve, while the copies dup2 makes for the standard streams stay
    // open.
    const int log =
        ::open(QFile::encodeName(logFile).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (log < 0 || nothing < 0) {
        if (log >= 0) ::close(log);
        if (nothing >= 0) ::close(nothing);
        return false;
    }
    // Taken before the fork for the child's comparison with getppid(). If the parent ended before
    // the child's prctl call, the death signal would not come; the changed parent id shows this
    // and the child exits.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A group of its own, ended as one; and killed as soon as the test program ends,
        // however it ends (a time-out's SIGKILL included).
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        // Clears the close-on-exec flag in the child's own descriptor table, so the parent's copy
        // keeps the flag and does not pass into other programs.
        if (keepOpen >= 0) ::fcntl(keepOpen, F_SETFD, 0);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(log);
    ::close(nothing);
    if (pid < 0) return false;
    m_pid = pid;
    // Stays -1 until Running() sees a normal exit; a child ended by a signal leaves it so.
    m_exitCode = -1;
    return true;
}

// Asks without blocking, and reaps the child if it has ended. The process id is then forgotten,
// since the system may give it to another process that a later Stop() must not signal.
bool ServerProcess::Running() {
    if (m_pid <= 0) return false;
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        if (WIFEXITED(status)) m_exitCode = WEXITSTATUS(status);
        return false;
    }
    return true;
}

// Asks the whole group to end, waits for its leader, and then sends SIGKILL to the group for
// helpers that outlived the leader. Does nothing once the child has been reaped, so it can be
// called again.
void ServerProcess::Stop() {
    if (m_pid <= 0) return;
    // The group: the server and the helpers it started (weston's shell and keyboard).
    ::kill(-m_pid, SIGTERM);
    const QDeadlineTimer deadline(kStopMs);
    int status = 0;
    // waitpid gives 0 while the leader still runs. Its process id, or -1 on an error, ends the
    // loop.
    while (::waitpid(m_pid, &status, WNOHANG) == 0) {
        if (deadline.hasExpired()) {
            ::kill(-m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
            break;
        }
        QThread::msleep(kPollMs);
    }
    ::kill(-m_pid, SIGKILL);
    m_pid = -1;
}

// QTemporaryDir replaces the XXXXXX with characters of its own and removes the folder when it is
// destroyed. The compositor's socket lies in it, so the path has to stay short enough for a socket
// address.
PrivateCompositor::PrivateCompositor() : m_folder(QDir::tempPath() + QStringLiteral("/velquin-wl-XXXXXX")) {}

// An empty `xDisplay` gives a headless compositor; otherwise it opens as a window on that X
// display, whose server must already be up.
bool PrivateCompositor::Start(int width, int height, bool screenshots, const QString& xDisplay) {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) {
        m_why =
            QStringLiteral("weston is not installed (Debian's weston; scripts/install-deps.sh installs it)");
        return false;
    }
    if (!m_folder.isValid()) {
        m_why = QStringLiteral("no temporary folder for the compositor's runtime folder");
        return false;
    }
    // QTemporaryDir makes it 0700, as the runtime folder of a Wayland compositor must be.
    const QString socket = m_folder.filePath(SocketName());
    const QString log = m_folder.filePath(QStringLiteral("weston.log"));
    const QString backend =
        xDisplay.isEmpty() ? QStringLiteral("headless-backend.so") : QStringLiteral("x11-backend.so");
    QStringList arguments{QStringLiteral("--backend=") + backend,  QStringLiteral("--socket=") + SocketName(),
                          QStringLiteral("--width=%1").arg(width), QStringLiteral("--height=%1").arg(height),
                          QStringLiteral("--idle-time=0"),         QStringLiteral("--no-config")};
    // Pictures need pixels: the CPU renderer (the backend draws nothing by default).
    if (screenshots) arguments << QStringLiteral("--debug");
    if (screenshots || !xDisplay.isEmpty()) arguments << QStringLiteral("--use-pixman");
    // The bare names take the surrounding session's Wayland variables away from weston, and
    // DISPLAY as well when it runs headless.
    const QStringList environment{QStringLiteral("XDG_RUNTIME_DIR=") + m_folder.path(),
                                  QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("WAYLAND_SOCKET"),
                                  xDisplay.isEmpty() ? QStringLiteral("DISPLAY")
                                                     : QStringLiteral("DISPLAY=") + xDisplay};
    if (!m_weston.Start(weston, arguments, log, environment)) {
        m_why = QStringLiteral("weston could not be started");
        return false;
    }
    const QDeadlineTimer deadline(kStartMs);
    // Running() is asked on each round, so a weston that exits at once is reported within about
    // one poll instead of after the full 20 s.
    while (!answers(socket)) {
        if (!m_weston.Running() || deadline.hasExpired()) {
            // Ends a weston that is still up at the deadline, before its log is read for the
            // message.
            m_weston.Stop();
            m_why = QStringLiteral("the private compositor (weston --backend=") + backend +
                    QStringLiteral(") did not start: ") + lastLines(log);
            return false;
        }
        QThread::msleep(kPollMs);
    }
    return true;
}

// Blocks the calling thread until the tool ends, without running the event loop. True means that
// the picture is at `file`.
bool PrivateCompositor::Screenshot(const QString& file) const {
    const QString shooter = QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter"));
    if (shooter.isEmpty()) return false;
    // The shooter names its picture after the time, in its working folder.
    QTemporaryDir folder;
    if (!folder.isValid()) return false;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeDir());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), SocketName());
    process.setProcessEnvironment(environment);
    process.start(shooter, {});
    // Also false when the tool could not be started; the kill then has nothing to end.
    if (!process.waitForFinished(kStartMs)) {
        process.kill();
        process.waitForFinished(kStopMs);
        return false;
    }
    // The tool's exit code is not looked at: the folder is new, so a picture in it can only come
    // from this run.
    const QStringList pictures = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    if (pictures.isEmpty()) return false;
    // QFile::rename refuses to replace an existing file, so a picture from an earlier run has to
    // go first.
    QFile::remove(file);
    return QFile::rename(folder.filePath(pictures.first()), file);
}

bool PrivateXServer::Start(int width, int height) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        m_why = QStringLiteral("Xvfb is not installed (Debian's xvfb; scripts/install-deps.sh installs it)");
        return false;
    }
    if (!m_folder.isValid()) {
        m_why = QStringLiteral("no temporary folder for the X server's log");
        return false;
    }
    // Xvfb picks a free display number and writes it into the pipe once it takes clients.
    // It never resets when its last client goes: a reset refuses the next program that
    // connects meanwhile, as one case's program ends and the next one's starts.
    int ready[2];
    // Both ends close on exec, so that other programs do not inherit them. Xvfb gets the write end
    // through the `keepOpen` argument, and its number is passed as the value of -displayfd.
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        m_why = QStringLiteral("no pipe for the X server's display number");
        return false;
    }
    const QString log = m_folder.filePath(QStringLiteral("xvfb.log"));
    const bool started =
        m_xvfb.Start(xvfb,
                     {QStringLiteral("-displayfd"), QString::number(ready[1]), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")},
                     log, {}, ready[1]);
    ::close(ready[1]);
    QByteArray number;
    if (started) {
        const QDeadlineTimer deadline(kStartMs);
        // Reads byte by byte up to the newline that ends the number: for "99" and a newline,
        // `number` grows to "9", "99" and then the whole line. Without the newline a first "9"
        // could be taken for the full number.
        while (!number.endsWith('\n') && !deadline.hasExpired()) {
            pollfd p{ready[0], POLLIN, 0};
            // Nothing to read within 20 ms, or an interrupted poll: the wait goes on as long as
            // Xvfb is alive.
            if (::poll(&p, 1, kPollMs) <= 0) {
                if (!m_xvfb.Running()) break;
                continue;
            }
            char c = 0;
            // End of file is possible because this process closed its own write end above;
            // otherwise the pipe would stay open after Xvfb had gone.
            if (::read(ready[0], &c, 1) != 1) break;
            number += c;
        }
    }
    ::close(ready[0]);
    if (!started || !number.endsWith('\n')) {
        m_xvfb.Stop();
        m_why = QStringLiteral("the private X server (Xvfb) did not start: ") + lastLines(log);
        return false;
    }
    // The trim takes off the newline, so "99" and its newline become ":99", the form DISPLAY
    // takes.
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    return true;
}

// `display` must belong to an X server that is already up. Returns once the window manager has
// taken over the screen, so that windows opened afterwards are managed.
bool PrivateWindowManager::Start(const QString& display, Which which) {
    if (which == Which::Gnome) return startGnome(display);
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) {
        m_why = QStringLiteral(
            "openbox is not installed (Debian's openbox; scripts/install-deps.sh installs it)");
        return false;
    }
    if (!m_folder.isValid()) {
        m_why = QStringLiteral("no temporary folder for the window manager");
        return false;
    }
    // openbox runs its start-up command once it manages the screen: a file that says so.
    const QString ready = m_folder.filePath(QStringLiteral("ready"));
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    const QString log = m_folder.filePath(QStringLiteral("openbox.log"));
    // Its settings and session files in its own folder, never the user's.
    const QStringList environment{
        QStringLiteral("DISPLAY=") + display,
        QStringLiteral("XDG_CONFIG_HOME=") + m_folder.filePath(QStringLiteral("config")),
        QStringLiteral("XDG_CACHE_HOME=") + m_folder.filePath(QStringLiteral("cache")),
        QStringLiteral("XDG_DATA_HOME=") + m_folder.filePath(QStringLiteral("data")),
        QStringLiteral("SESSION_MANAGER")};
    if (touch.isEmpty() || !m_openbox.Start(openbox,
                                            {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                             touch + QLatin1Char(' ') + ready},
                                            log, environment)) {
        m_why = QStringLiteral("openbox could not be started");
        return false;
    }
    const QDeadlineTimer deadline(kStartMs);
    while (!QFileInfo::exists(ready)) {
        // An openbox that exits early, for example because it cannot reach the display, ends the
        // wait before the deadline.
        if (!m_openbox.Running() || deadline.hasExpired()) {
            m_openbox.Stop();
            m_why = QStringLiteral("the window manager (openbox) did not start: ") + lastLines(log);
            return false;
        }
        QThread::msleep(kPollMs);
    }
    return true;
}

// Works in an order that mutter depends on: the bus and the settings file have to be there when it
// starts. All three tools are looked up first, so that nothing is started when one is missing.
bool PrivateWindowManager::startGnome(const QString& display) {
    const QString mutter = QStandardPaths::findExecutable(QStringLiteral("mutter"));
    const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    if (mutter.isEmpty() || bus.isEmpty() || xprop.isEmpty()) {
        m_why = QStringLiteral("GNOME's window manager is not installed (Debian's mutter, dbus-daemon and "
                               "x11-utils)");
        return false;
    }
    if (!m_folder.isValid()) {
        m_why = QStringLiteral("no temporary folder for the window manager");
        return false;
    }
    // Its own session bus, ended by its process id as the servers are.
    const QString busAddress = QStringLiteral("unix:path=") + m_folder.filePath(QStringLiteral("bus"));
    if (!m_bus.Start(bus,
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                      QStringLiteral("--address=") + busAddress},
                     m_folder.filePath(QStringLiteral("bus.log")), {})) {
        m_why = QStringLiteral("no session bus for the window manager");
        return false;
    }
    // One deadline covers both waits: if the bus takes 3 s to appear, about 17 s remain for
    // mutter.
    const QDeadlineTimer deadline(kStartMs);
    while (!QFileInfo::exists(m_folder.filePath(QStringLiteral("bus")))) {
        if (!m_bus.Running() || deadline.hasExpired()) {
            m_why = QStringLiteral("the session bus did not start: ") +
                    lastLines(m_folder.filePath(QStringLiteral("bus.log")));
            return false;
        }
        QThread::msleep(kPollMs);
    }
    // GNOME Shell's own setting, read from a settings file of its own.
    const QString config = m_folder.filePath(QStringLiteral("config"));
    // GLib's keyfile backend reads glib-2.0/settings/keyfile below XDG_CONFIG_HOME, so this path
    // has to match the GSETTINGS_BACKEND and XDG_CONFIG_HOME given to mutter below.
    QDir().mkpath(config + QStringLiteral("/glib-2.0/settings"));
    QFile keyfile(config + QStringLiteral("/glib-2.0/settings/keyfile"));
    if (!keyfile.open(QIODevice::WriteOnly) ||
        keyfile.write("[org/gnome/mutter]\nattach-modal-dialogs=true\n") < 0) {
        m_why = QStringLiteral("no settings file for the window manager");
        return false;
    }
    // QFile buffers what it writes; closing puts the settings on disk before mutter reads them.
    keyfile.close();
    const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    // A runtime folder must be open to its owner alone, which mkpath does not ensure under an
    // ordinary umask.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString log = m_folder.filePath(QStringLiteral("mutter.log"));
    const QStringList environment{
        QStringLiteral("DISPLAY=") + display,
        QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + busAddress,
        QStringLiteral("GSETTINGS_BACKEND=keyfile"),
        QStringLiteral("XDG_CONFIG_HOME=") + config,
        QStringLiteral("XDG_CACHE_HOME=") + m_folder.filePath(QStringLiteral("cache")),
        QStringLiteral("XDG_DATA_HOME=") + m_folder.filePath(QStringLiteral("data")),
        QStringLiteral("XDG_RUNTIME_DIR=") + runtime,
        QStringLiteral("WAYLAND_DISPLAY"),
        QStringLiteral("SESSION_MANAGER")};
    // The member that holds openbox for the other kind holds mutter here.
    if (!m_openbox.Start(
            mutter, {QStringLiteral("--x11"), QStringLiteral("--replace"), QStringLiteral("--sm-disable")},
            log, environment)) {
        m_why = QStringLiteral("mutter could not be started");
        return false;
    }
    // It manages the screen once it names itself on the root window.
    while (true) {
        QProcess ask;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        ask.setProcessEnvironment(env);
        ask.start(xprop, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        ask.waitForFinished(5000);
        // xprop prints "window id" when the property is set and "not found" when it is not, so the
        // text decides and not the exit code.
        if (ask.readAllStandardOutput().contains("window id")) break;
        // Checked after the question, so mutter is asked at least once even if the bus used up the
        // time. One question may take 5 s, so the wait can run past the deadline by about that
        // much.
        if (!m_openbox.Running() || deadline.hasExpired()) {
            m_openbox.Stop();
            m_why = QStringLiteral("the window manager (mutter) did not start: ") + lastLines(log);
            return false;
        }
        QThread::msleep(kPollMs);
    }
    return true;
}

} // namespace displaytest
