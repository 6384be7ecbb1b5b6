/*
 * Runs a small socket server on threads of its own, so that a test can talk to it from the same
 * process. A Listen method binds a socket and hands over to started(), which starts the accept
 * loop in serve() unless the manner is Silent. For Late, serve() gives each client to a relay()
 * thread that copies bytes both ways. One pipe stops them all: the destructor writes to it, then
 * joins the accept thread before the relays.
 */
#include "FakeXServer.h"

#include <QFile>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace velquin::test {

namespace {

// Since a Silent server accepts nothing, this backlog also limits how many of its clients can wait
// as connected.
constexpr int kQueue = 16;

// An abstract name begins with a zero byte, which the cleared struct supplies at offset 0. Its
// length must be exact, because trailing zeros would count as part of the name; a file path counts
// its terminating zero instead. The descriptor stays the caller's, also on failure.
bool bindUnix(int fd, const QByteArray& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;
    if (size_t(path.size()) + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    const socklen_t length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + size_t(path.size()) + (abstract ? 0 : 1));
    return ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
}

// A connection to a local X server's socket: the abstract one first, then the file.
int connectLocal(const QByteArray& path) {
    for (const bool abstract : {true, false}) {
        // Each attempt gets a fresh socket, as one whose connect failed is not reused.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const size_t offset = abstract ? 1 : 0;
        if (size_t(path.size()) + offset >= sizeof address.sun_path) {
            ::close(fd);
            return -1;
        }
        std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
        const socklen_t length =
            socklen_t(offsetof(sockaddr_un, sun_path) + offset + size_t(path.size()) + (abstract ? 0 : 1));
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0) return fd;
        ::close(fd);
    }
    return -1;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return; otherwise SIGPIPE could end the whole test process.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

FakeXServer::~FakeXServer() {
    if (m_thread.joinable()) {
        const char stop = 's';
        (void)!::write(m_stop[1], &stop, 1);
        // serve() appends to m_relays, so it must have ended before the loop below walks that
        // vector.
        m_thread.join();
    }
    // The stop byte is never read, so every connection passed on sees it too.
    for (std::thread& t : m_relays)
        t.join();
    for (int fd : {m_listen, m_stop[0], m_stop[1]})
        if (fd >= 0) ::close(fd);
    // Only a display set by ListenPath can start with a slash. A socket file outlives its socket
    // and has to be removed, while an abstract name vanishes by itself.
    if (m_display.startsWith('/')) QFile::remove(QFile::decodeName(m_display));
    // The number goes only once nothing listens at it.
    m_held.reset();
}

template <typename Bind>
bool FakeXServer::listenAtOwnNumber(int domain, const QByteArray& prefix, Bind bind) {
    m_held = std::make_unique<HeldDisplayNumber>();
    // A number whose lock this object holds, but whose socket someone else has bound
    // without a lock, is given up for the next one.
    for (bool held = m_held->IsHeld(); held; held = m_held->TakeNext()) {
        const int fd = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) break;
        if (bind(fd, m_held->Number())) {
            // From here the object owns the descriptor. If started() fails, no further number is
            // tried, and the destructor closes the socket and frees the number.
            m_listen = fd;
            m_number = m_held->Number();
            m_display = prefix + QByteArray::number(m_number);
            return started();
        }
        ::close(fd);
    }
    m_held.reset();
    return false;
}

bool FakeXServer::ListenLocal() {
    return listenAtOwnNumber(AF_UNIX, ":", [](int fd, int n) {
        return bindUnix(fd, "/tmp/.X11-unix/X" + QByteArray::number(n), true);
    });
}

bool FakeXServer::ListenPath(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Stored before the bind, so the destructor closes the socket even when binding fails. No
    // display number is involved, and Number() stays -1.
    m_listen = fd;
    m_display = QFile::encodeName(path);
    return bindUnix(fd, m_display, false) && started();
}

bool FakeXServer::ListenTcp() {
    return listenAtOwnNumber(AF_INET, "127.0.0.1:", [](int fd, int n) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // Display number 7, for example, listens on port 6007.
        address.sin_port = htons(uint16_t(6000 + n));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    });
}

bool FakeXServer::started() {
    if (::listen(m_listen, kQueue) != 0) return false;
    // A silent server never takes its connections: they wait in the queue, connected.
    if (m_manner == Manner::Silent) return true;
    if (::pipe2(m_stop, O_CLOEXEC) != 0) return false;
    // Started last, because serve() uses the listening socket and the pipe at once.
    m_thread = std::thread([this] { serve(); });
    return true;
}

void FakeXServer::serve() {
    for (;;) {
        pollfd p[2] = {{m_listen, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Looked at before accepting, so a client that arrives together with the stop is not taken
        // on.
        if (p[1].revents) return;
        const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        if (m_manner == Manner::Late) {
            // The relay thread now owns the client and closes it, so the loop must skip its own
            // close.
            m_relays.emplace_back([this, client] { relay(client); });
            continue;
        }
        // HangsUp matches neither branch and goes straight to the close at the end of the loop.
        if (m_manner == Manner::Refuses) {
            // The 12 bytes of the setup, then "failed" with no reason: a server that wants
            // a cookie answers so.
            char request[12];
            size_t got = 0;
            // A stream may deliver the request in pieces, so reading goes on until it is complete
            // or the client stops.
            while (got < sizeof request) {
                const ssize_t n = ::read(client, request + got, sizeof request - got);
                if (n <= 0) break;
                got += size_t(n);
            }
            const unsigned char failed[8] = {0, 0, 11, 0, 0, 0, 0, 0};
            (void)!::write(client, failed, sizeof failed);
        }
        ::close(client);
    }
}

void FakeXServer::relay(int client) {
    using Clock = std::chrono::steady_clock;
    // Without a connection to the real server the loop below never runs, and the client is simply
    // closed.
    const int server = connectLocal(m_realServer);
    const Clock::time_point release = Clock::now() + m_delay;
    QByteArray held; // the server's bytes until the release
    bool released = false, serverOpen = server >= 0;
    char buffer[65536];
    while (server >= 0) {
        int timeout = -1;
        if (!released) {
            // The cast drops fractions: 150.6 ms left becomes 150, and the added 1 makes poll wait
            // 151 ms, past the release. Less than 1 ms left becomes 0 and counts as released.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(release - Clock::now());
            if (left.count() <= 0) {
                released = true;
                // The held bytes must go out before any newer ones, or the client would see the
                // answers out of order.
                if (!writeAll(client, held.constData(), size_t(held.size()))) break;
                held.clear();
                if (!serverOpen) break;
            } else {
                timeout = int(left.count()) + 1;
            }
        }
        // poll ignores a negative descriptor. A server that has hung up would otherwise report
        // ready each time and keep the loop spinning until the release.
        pollfd p[3] = {{client, POLLIN, 0}, {serverOpen ? server : -1, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        const int ready = ::poll(p, 3, timeout);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || p[2].revents) break;
        if (p[0].revents) {
            const ssize_t n = ::read(client, buffer, sizeof buffer);
            // Requests are passed on at once; only answers are delayed. When the client leaves,
            // bytes still held for it are dropped.
            if (n <= 0 || !writeAll(server, buffer, size_t(n))) break;
        }
        if (p[1].revents) {
            const ssize_t n = ::read(server, buffer, sizeof buffer);
            if (n <= 0) {
                // The server's last bytes still wait for the release.
                serverOpen = false;
                if (released) break;
            } else if (released) {
                if (!writeAll(client, buffer, size_t(n))) break;
            } else {
                held.append(buffer, n);
            }
        }
    }
    if (server >= 0) ::close(server);
    ::close(client);
}

} // namespace velquin::test
