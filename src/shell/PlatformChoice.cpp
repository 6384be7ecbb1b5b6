#include "PlatformChoice.h"

#include "fw_descriptor.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace AppStart {

namespace {

// Waits for `events` on `fd` until `deadline`; false when it ran out first.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int got = ::poll(&p, 1, int(deadline.remainingTime()));
        if (got > 0) return true;
        if (got == 0 || errno != EINTR || deadline.hasExpired()) return false;
    }
}

// Connects without blocking past the deadline. An AF_UNIX socket whose listener's queue
// is full says EAGAIN: nobody is taking connections there in time either.
bool connectBefore(int fd, const sockaddr* address, socklen_t length, const QDeadlineTimer& deadline) {
    if (::connect(fd, address, length) == 0) return true;
    if (errno != EINPROGRESS && errno != EINTR) return false;
    if (!waitFor(fd, POLLOUT, deadline)) return false;
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

// The X11 connection setup with no authorisation, and whether the other end reacts to it
// before the deadline: its first byte (failed, success or authenticate), or a close. A
// close is an answer too: an ssh forward hangs up on a client without its cookie at once,
// and Qt's own connection, with the cookie, then goes through (or fails at once). Only
// silence is what would hold the start.
bool setupAnswered(int fd, const QDeadlineTimer& deadline) {
    // Byte order 'l' (least significant first), protocol 11.0, no authorisation name or
    // data: the 12 bytes every X client sends first.
    static const unsigned char request[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    size_t sent = 0;
    while (sent < sizeof request) {
        if (!waitFor(fd, POLLOUT, deadline)) return false;
        const ssize_t n = ::send(fd, request + sent, sizeof request - sent, MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        // Closed before the request was all sent: it has reacted.
        if (n <= 0) return true;
        sent += size_t(n);
    }
    // Readable: a byte, the end of the stream or an error, each the other end's doing.
    return waitFor(fd, POLLIN, deadline);
}

bool unixAnswers(const QByteArray& path, bool abstract, const QDeadlineTimer& deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;
    if (path.isEmpty() || size_t(path.size()) + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    const socklen_t length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + size_t(path.size()) + (abstract ? 0 : 1));
    const fw::Descriptor s(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (s.get() < 0) return false;
    if (!connectBefore(s.get(), reinterpret_cast<const sockaddr*>(&address), length, deadline)) return false;
    return setupAnswered(s.get(), deadline);
}

bool tcpAnswers(const QByteArray& host, int port, const QDeadlineTimer& deadline) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return false;
    bool answered = false;
    for (addrinfo* a = found; a && !answered && !deadline.hasExpired(); a = a->ai_next) {
        const fw::Descriptor s(
            ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
        if (s.get() < 0) continue;
        answered =
            connectBefore(s.get(), a->ai_addr, a->ai_addrlen, deadline) && setupAnswered(s.get(), deadline);
    }
    ::freeaddrinfo(found);
    return answered;
}

bool probe(const XServerAddress& address, const QDeadlineTimer& deadline) {
    switch (address.kind) {
    case XServerAddress::Kind::Local: {
        // As xcb connects on Linux: the abstract socket first, then the socket file.
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(address.number);
        return unixAnswers(path, true, deadline) || unixAnswers(path, false, deadline);
    }
    case XServerAddress::Kind::Path:
        return unixAnswers(address.host, false, deadline);
    case XServerAddress::Kind::Tcp:
        return tcpAnswers(address.host, 6000 + address.number, deadline);
    case XServerAddress::Kind::Invalid:
        break;
    }
    return false;
}

bool isSocket(const QByteArray& path) {
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// The display number of "number[.screen]", or -1.
int displayNumber(const QByteArray& text) {
    const QByteArray digits = text.left(text.indexOf('.') < 0 ? text.size() : text.indexOf('.'));
    if (digits.isEmpty() || digits.size() > 5) return -1;
    for (char c : digits)
        if (c < '0' || c > '9') return -1;
    return digits.toInt();
}

QByteArray g_setByProgram;      // what the program put into QT_QPA_PLATFORM, if anything
bool g_userHadVariable = false; // the user's variable was there (set, but empty)
QtMessageHandler g_previousHandler = nullptr;
std::atomic<bool> g_starting{false};

// While the application object starts its platform: Qt ends the program on a platform
// that cannot start with advice to reinstall it, which is not the fault; the program
// says what is.
void startingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && g_starting.load()) {
        const QByteArray line = NowhereToShowLine([](const char* name) { return qgetenv(name); });
        std::fputs(line.constData(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        ::_exit(1);
    }
    if (g_previousHandler) {
        g_previousHandler(type, context, message);
        return;
    }
    std::fputs(qPrintable(qFormatLogMessage(type, context, message)), stderr);
    std::fputc('\n', stderr);
}

} // namespace

XServerAddress ParseDisplay(const QByteArray& display) {
    XServerAddress address;
    if (display.isEmpty()) return address;
    if (display.startsWith('/')) {
        // A socket's own path, or one with ":number[.screen]" after it.
        address.kind = XServerAddress::Kind::Path;
        address.host = display;
        const qsizetype colon = display.lastIndexOf(':');
        if (!isSocket(display) && colon > 0 && displayNumber(display.mid(colon + 1)) >= 0) {
            address.host = display.left(colon);
            address.number = displayNumber(display.mid(colon + 1));
        }
        return address;
    }
    QByteArray rest = display;
    QByteArray protocol;
    const qsizetype colon = rest.lastIndexOf(':');
    if (colon < 0) return address;
    const qsizetype slash = rest.left(colon).lastIndexOf('/');
    if (slash >= 0) {
        protocol = rest.left(slash).toLower();
        rest = rest.mid(slash + 1);
    }
    const qsizetype at = rest.lastIndexOf(':');
    QByteArray host = rest.left(at);
    const int number = displayNumber(rest.mid(at + 1));
    // "host::number" is DECnet, which no X client here speaks.
    if (number < 0 || host.endsWith(':')) return address;
    if (host.startsWith('[') && host.endsWith(']')) host = host.mid(1, host.size() - 2);
    address.number = number;
    const bool local = host.isEmpty() || host == "unix";
    const bool unixProtocol = protocol == "unix" || protocol == "local";
    if (unixProtocol || (protocol.isEmpty() && local)) {
        address.kind = XServerAddress::Kind::Local;
        return address;
    }
    if (!protocol.isEmpty() && protocol != "tcp" && protocol != "inet" && protocol != "inet6") return address;
    address.kind = XServerAddress::Kind::Tcp;
    address.host = local ? QByteArray("localhost") : host;
    return address;
}

namespace {

struct ProbeResult {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool answered = false;
};

// Asks on a thread of its own: a host name's lookup has no time-out of its own. A probe
// that outlives its asker is left to finish by itself; its answer no longer matters.
std::shared_ptr<ProbeResult> startProbe(const XServerAddress& address, const QDeadlineTimer& deadline) {
    auto shared = std::make_shared<ProbeResult>();
    std::thread([shared, address, deadline] {
        const bool answered = probe(address, deadline);
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->answered = answered;
        shared->finished = true;
        shared->done.notify_all();
    }).detach();
    return shared;
}

} // namespace

bool XServerAnswers(const QByteArray& display, int boundMs) {
    const XServerAddress address = ParseDisplay(display);
    if (address.kind == XServerAddress::Kind::Invalid) return false;
    const QDeadlineTimer deadline(boundMs);
    const auto shared = startProbe(address, deadline);
    std::unique_lock<std::mutex> lock(shared->mutex);
    shared->done.wait_until(lock, deadline.deadline<std::chrono::steady_clock>(),
                            [&shared] { return shared->finished; });
    return shared->finished && shared->answered;
}

bool XServerAnswersAtAll(const QByteArray& display, int noticeMs, const std::function<void()>& stillWaiting) {
    const XServerAddress address = ParseDisplay(display);
    if (address.kind == XServerAddress::Kind::Invalid) return false;
    const auto shared = startProbe(address, QDeadlineTimer(QDeadlineTimer::Forever));
    std::unique_lock<std::mutex> lock(shared->mutex);
    if (!shared->done.wait_for(lock, std::chrono::milliseconds(noticeMs),
                               [&shared] { return shared->finished; })) {
        lock.unlock();
        if (stillWaiting) stillWaiting();
        lock.lock();
        shared->done.wait(lock, [&shared] { return shared->finished; });
    }
    return shared->answered;
}

QByteArray WaitingForXServerLine(const QByteArray& display) {
    return "Velquin is waiting for the X server at DISPLAY " + display +
           " to answer (it is the only display there is).";
}

bool SessionBusInRuntimeDir(const QByteArray& runtimeDir) {
    return !runtimeDir.isEmpty() && isSocket(runtimeDir + "/bus");
}

bool WaylandListens(const QByteArray& runtimeDir, const QByteArray& name) {
    const QByteArray socketName = name.isEmpty() ? QByteArray("wayland-0") : name;
    QByteArray path = socketName;
    if (!socketName.startsWith('/')) {
        if (runtimeDir.isEmpty()) return false;
        path = runtimeDir + '/' + socketName;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const fw::Descriptor s(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (s.get() < 0) return false;
    if (::connect(s.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    // A full queue: the compositor is there, only busy.
    return errno == EAGAIN || errno == EINPROGRESS;
}

PlatformAsk PlatformToAsk(const std::function<QByteArray(const char*)>& environment,
                          const QStringList& arguments, const DisplayProbes& probes) {
    // The user's own choice stands: the variable, even when it names a platform that
    // cannot start, or Qt's -platform argument (also as --platform). Nothing is asked of
    // the servers then: a silent X server does not hold a start that will not use it.
    const QByteArray display = environment("DISPLAY");
    // No session bus named nor in the runtime folder: libdbus would start one through the
    // X server at DISPLAY, and a silent one would hold that for ever.
    const bool busThroughX = !display.isEmpty() && environment("DBUS_SESSION_BUS_ADDRESS").isEmpty() &&
                             !probes.sessionBusInRuntimeDir(environment("XDG_RUNTIME_DIR"));
    const auto sessionBusFor = [&](bool xAnswered) {
        return busThroughX && !xAnswered ? QByteArray(kNoSessionBus) : QByteArray();
    };
    bool chosen = !environment("QT_QPA_PLATFORM").isEmpty();
    for (qsizetype k = 1; k < arguments.size(); ++k)
        chosen = chosen || arguments[k] == QLatin1String("-platform") ||
                 arguments[k] == QLatin1String("--platform");
    if (chosen) {
        // Nothing is asked of the X server for the platform then: a silent one does not hold
        // a start that will not use it. Only where a bus would be started through it is it
        // asked, under the short bound.
        PlatformAsk ask;
        if (busThroughX) ask.sessionBus = sessionBusFor(probes.xServerAnswers(display));
        return ask;
    }
    // A descriptor handed over by whoever started the program is a compositor's.
    const bool wayland =
        !environment("WAYLAND_SOCKET").isEmpty() ||
        probes.waylandListens(environment("XDG_RUNTIME_DIR"), environment("WAYLAND_DISPLAY"));
    // Beside a compositor the X server has the short bound; alone it is waited for.
    const bool x11 = !display.isEmpty() &&
                     (wayland ? probes.xServerAnswers(display) : probes.xServerAnswersAtAll(display));
    if (x11 && wayland) return {QByteArrayLiteral("xcb;wayland"), false, {}};
    if (x11) return {QByteArrayLiteral("xcb"), false, {}};
    if (wayland) return {QByteArrayLiteral("wayland"), false, sessionBusFor(false)};
    return {QByteArray(), true, {}};
}

QByteArray NowhereToShowLine(const std::function<QByteArray(const char*)>& environment) {
    const QByteArray display = environment("DISPLAY");
    const QByteArray chosen = environment("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && chosen != g_setByProgram)
        return "Velquin cannot show its windows: the platform chosen in QT_QPA_PLATFORM (" + chosen +
               ") could not start.";
    if (display.isEmpty())
        return "Velquin cannot show its windows: no X server is named in DISPLAY and no Wayland compositor "
               "is running.";
    return "Velquin cannot show its windows: neither the X server at DISPLAY " + display +
           " nor a Wayland compositor takes them.";
}

bool AskForPlatform(int argc, char** argv) {
    QStringList arguments;
    for (int k = 0; k < argc && argv[k]; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    const auto environment = [](const char* name) { return qgetenv(name); };
    const DisplayProbes probes{[](const QByteArray& display) { return XServerAnswers(display); },
                               WaylandListens,
                               [](const QByteArray& display) {
                                   return XServerAnswersAtAll(display, kXServerWaitNoticeMs, [display] {
                                       std::fputs(WaitingForXServerLine(display).constData(), stderr);
                                       std::fputc('\n', stderr);
                                       std::fflush(stderr);
                                   });
                               },
                               SessionBusInRuntimeDir};
    const PlatformAsk ask = PlatformToAsk(environment, arguments, probes);
    if (!ask.sessionBus.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", ask.sessionBus);
    if (ask.nowhere) {
        std::fputs(NowhereToShowLine(environment).constData(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        return false;
    }
    if (!ask.platform.isEmpty()) {
        g_userHadVariable = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
        g_setByProgram = ask.platform;
        qputenv("QT_QPA_PLATFORM", ask.platform);
    }
    g_starting.store(true);
    g_previousHandler = qInstallMessageHandler(startingHandler);
    return true;
}

void PlatformStarted() {
    if (g_starting.exchange(false)) qInstallMessageHandler(g_previousHandler);
    if (g_setByProgram.isEmpty()) return;
    if (g_userHadVariable)
        qputenv("QT_QPA_PLATFORM", QByteArray());
    else
        qunsetenv("QT_QPA_PLATFORM");
    g_setByProgram.clear();
}

} // namespace AppStart
