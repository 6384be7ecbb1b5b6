#include "DelayingProxy.h"

#include "Watchdog.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace printtest {

namespace {

using Clock = std::chrono::steady_clock;

bool fillAddress(sockaddr_un& address, const QByteArray& path) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= int(sizeof address.sun_path)) return false;
    ::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

int connectTo(const QByteArray& path) {
    sockaddr_un address{};
    if (!fillAddress(address, path)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// Writes all of it; false when the other end is gone.
bool writeAll(int fd, const char* data, size_t size) {
    for (int guard = 0; size > 0 && guard < 100000; ++guard) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return size == 0;
}

} // namespace

namespace {

// A loopback TCP listener of the family at `port` (0: any free port); -1 where none.
int tcpListener(int family, int port) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_storage address{};
    socklen_t length = 0;
    if (family == AF_INET6) {
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
        auto* six = reinterpret_cast<sockaddr_in6*>(&address);
        six->sin6_family = AF_INET6;
        six->sin6_addr = in6addr_loopback;
        six->sin6_port = htons(quint16(port));
        length = sizeof(sockaddr_in6);
    } else {
        auto* four = reinterpret_cast<sockaddr_in*>(&address);
        four->sin_family = AF_INET;
        four->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        four->sin_port = htons(quint16(port));
        length = sizeof(sockaddr_in);
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int portOf(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

} // namespace

DelayingProxy::DelayingProxy(const QByteArray& serverSocket, Mode mode, std::chrono::milliseconds delay,
                             Listen listen)
    : m_server(serverSocket), m_mode(mode), m_delay(delay),
      m_folder(QDir::tempPath() + QStringLiteral("/velquin-proxy-XXXXXX")) {
    if (!m_folder.isValid() || ::pipe2(m_wake, O_CLOEXEC) != 0) return;
    switch (listen) {
    case Listen::LocalSocket: {
        m_socket = QFile::encodeName(m_folder.filePath(QStringLiteral("s")));
        sockaddr_un address{};
        if (!fillAddress(address, m_socket)) return;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd, SOMAXCONN) != 0) {
            ::close(fd);
            return;
        }
        m_listeners.push_back(fd);
        break;
    }
    case Listen::IPv4:
    case Listen::IPv6: {
        const int fd = tcpListener(listen == Listen::IPv4 ? AF_INET : AF_INET6, 0);
        if (fd < 0) return;
        m_listeners.push_back(fd);
        m_port = portOf(fd);
        m_socket = (listen == Listen::IPv4 ? "127.0.0.1:" : "[::1]:") + QByteArray::number(m_port);
        break;
    }
    case Listen::Localhost:
        // The same port free on both: a few tries.
        for (int attempt = 0; attempt < 20 && m_listeners.empty(); ++attempt) {
            const int six = tcpListener(AF_INET6, 0);
            if (six < 0) return;
            const int four = tcpListener(AF_INET, portOf(six));
            if (four < 0) {
                ::close(six);
                continue;
            }
            m_listeners = {six, four};
            m_port = portOf(six);
        }
        if (m_listeners.empty()) return;
        m_socket = "localhost:" + QByteArray::number(m_port);
        break;
    }
    // A watchdog that ends the test program removes the folder.
    m_atStop = AtStop([folder = QFile::encodeName(m_folder.path())] {
        std::error_code ignored;
        std::filesystem::remove_all(folder.constData(), ignored);
    });
    m_thread = std::thread([this] { run(); });
}

DelayingProxy::~DelayingProxy() {
    if (m_atStop) ForgetAtStop(m_atStop);
    if (m_thread.joinable()) {
        const char stop = 's';
        (void)!::write(m_wake[1], &stop, 1);
        m_thread.join();
    }
    for (const int fd : m_listeners)
        ::close(fd);
    for (const int fd : {m_wake[0], m_wake[1]})
        if (fd >= 0) ::close(fd);
}

void DelayingProxy::run() {
    struct Held {
        int client;
        QByteArray bytes; // empty: the server closed, so the client is closed
        Clock::time_point due;
    };
    std::map<int, int> serverOf; // client -> server
    std::map<int, int> clientOf; // server -> client
    std::deque<Held> held;
    // Throttled and Buffering: each client's bytes passed so far this window, and when it
    // began: each connection has a link of that pace of its own.
    std::map<int, qint64> pacedBy;
    Clock::time_point paceFrom = Clock::now();
    // LateAfterTheJob: what each client has sent.
    std::map<int, qint64> sentBy;
    // The clients that get no answer any more.
    std::set<int> silenced;
    // Buffering: what each client sent that is not yet passed on.
    std::map<int, QByteArray> pendingFor;
    // The clients whose request now carries a document.
    std::set<int> sendingDocuments;
    bool answered = false; // the first answer came
    bool silent = false;   // no more answers (FirstAnswerOnly, once the next request came)
    const auto drop = [&](int client) {
        const auto at = serverOf.find(client);
        if (at == serverOf.end()) return;
        ::close(at->second);
        clientOf.erase(at->second);
        ::close(client);
        serverOf.erase(at);
        sentBy.erase(client);
        pendingFor.erase(client);
        pacedBy.erase(client);
        silenced.erase(client);
        sendingDocuments.erase(client);
        for (auto& h : held)
            if (h.client == client) h.client = -1;
    };
    for (;;) {
        // Held answers now due go out.
        const Clock::time_point now = Clock::now();
        while (!held.empty() && held.front().due <= now) {
            const Held h = held.front();
            held.pop_front();
            if (h.client < 0) continue;
            if (h.bytes.isEmpty() || !writeAll(h.client, h.bytes.constData(), size_t(h.bytes.size())))
                drop(h.client);
        }
        // Throttled: the client's bytes this window may still carry; none left, the client
        // is not read until the next window (its system holds the bytes meanwhile).
        constexpr auto kPaceStep = std::chrono::milliseconds(50);
        const bool paced = m_mode == Mode::Throttled || m_mode == Mode::Buffering;
        if (paced && Clock::now() - paceFrom >= kPaceStep) {
            paceFrom = Clock::now();
            pacedBy.clear();
        }
        const auto allowanceOf = [&](int client) {
            if (!paced) return std::numeric_limits<qint64>::max();
            return qMax<qint64>(0, qint64(m_bytesPerSecond) * kPaceStep.count() / 1000 - pacedBy[client]);
        };
        bool someoneWaits = false; // a client with no allowance left this window
        // Buffering: what was taken goes on at the pace.
        bool stillPending = false;
        for (auto& [client, pending] : pendingFor) {
            const qint64 step = qMin<qint64>(allowanceOf(client), pending.size());
            if (step > 0 && serverOf.count(client) && serverOf[client] >= 0) {
                if (!writeAll(serverOf[client], pending.constData(), size_t(step))) continue;
                m_passed += step;
                pending.remove(0, step);
                pacedBy[client] += step;
            }
            stillPending = stillPending || !pending.isEmpty();
        }
        if (m_silenceOpen.exchange(false))
            for (const auto& [client, server] : serverOf)
                silenced.insert(client);
        std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}};
        for (const int listener : m_listeners)
            fds.push_back({listener, POLLIN, 0});
        const size_t first = fds.size(); // the connections' pairs from here
        for (const auto& [client, server] : serverOf) {
            const bool room = allowanceOf(client) > 0 || m_mode == Mode::Buffering;
            someoneWaits = someoneWaits || !room;
            fds.push_back({client, short(room ? POLLIN : 0), 0});
            fds.push_back({server, POLLIN, 0});
        }
        int wait = 1000;
        if (someoneWaits || stillPending) wait = int(kPaceStep.count());
        if (!held.empty())
            wait = int(std::max<qint64>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(held.front().due - Clock::now())
                       .count()));
        if (::poll(fds.data(), nfds_t(fds.size()), wait) < 0 && errno != EINTR) break;
        if (fds[0].revents) break;
        for (size_t l = 1; l < first; ++l) {
            if (!(fds[l].revents & POLLIN)) continue;
            const int client = ::accept4(fds[l].fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                const int server = connectTo(m_server);
                if (server < 0) {
                    ::close(client);
                } else {
                    serverOf[client] = server;
                    clientOf[server] = client;
                    sentBy[client] = 0;
                }
            }
        }
        char buffer[65536];
        for (size_t i = first; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const bool fromClient = (i - first) % 2 == 0;
            const int fd = fds[i].fd;
            const int client = fromClient ? fd : (clientOf.count(fd) ? clientOf[fd] : -1);
            if (client < 0 || !serverOf.count(client)) continue;
            const size_t most = fromClient && m_mode == Mode::Throttled
                                    ? size_t(qMin<qint64>(allowanceOf(client), qint64(sizeof buffer)))
                                    : sizeof buffer;
            if (most == 0) continue;
            const ssize_t n = ::read(fd, buffer, most);
            if (n < 0 && errno == EINTR) continue;
            if (fromClient && n > 0 && m_mode == Mode::Throttled) {
                pacedBy[client] += n;
            }
            if (fromClient && n > 0) sentBy[client] += n;
            // A request starts a read of its own: the client sends the next one only once
            // the last was answered. A document comes in chunks.
            if (fromClient && n > 0 && QByteArray::fromRawData(buffer, int(n)).startsWith("POST ")) {
                const QByteArray head = QByteArray::fromRawData(buffer, int(n)).left(4096).toLower();
                if (head.contains("transfer-encoding: chunked"))
                    sendingDocuments.insert(client);
                else
                    sendingDocuments.erase(client);
            }
            if (fromClient) {
                if (n <= 0) {
                    drop(client);
                    continue;
                }
                // A request after the first answer: from now on nothing is answered.
                if (m_mode == Mode::FirstAnswerOnly && answered) silent = true;
                if (m_mode == Mode::Buffering) {
                    pendingFor[client].append(buffer, qsizetype(n));
                    continue;
                }
                if (!writeAll(serverOf[client], buffer, size_t(n))) {
                    drop(client);
                    continue;
                }
                m_passed += n;
                continue;
            }
            // Swallowed; a closed server side stays unnoticed too.
            if (silent || m_stopped || silenced.count(client)) continue;
            answered = true;
            // Sent since the last answer: more than any request but one that carries a job.
            constexpr qint64 kJobBytes = 8192;
            const bool late =
                m_mode == Mode::Late || (m_mode == Mode::LateAfterTheJob && sentBy[client] > kJobBytes);
            if (!late) sentBy[client] = 0;
            std::chrono::milliseconds wait = late ? m_delay : std::chrono::milliseconds(0);
            if (m_documentDelayMs > 0 && sendingDocuments.count(client))
                wait = std::max(wait, std::chrono::milliseconds(m_documentDelayMs.load()));
            // In the order they are due; a connection's answers keep their order, as each
            // is due no sooner than the one before.
            const Held answer{client, n > 0 ? QByteArray(buffer, int(n)) : QByteArray(), Clock::now() + wait};
            held.insert(std::upper_bound(held.begin(), held.end(), answer,
                                         [](const Held& a, const Held& b) { return a.due < b.due; }),
                        answer);
            if (n <= 0) {
                // The server closed: its side is not read again.
                ::close(fd);
                clientOf.erase(fd);
                serverOf[client] = -1;
            }
        }
        // Connections whose server side closed stay until their last answer went out.
        for (auto it = serverOf.begin(); it != serverOf.end();) {
            if (it->second == -1) {
                bool pending = false;
                for (const auto& h : held)
                    pending = pending || h.client == it->first;
                if (!pending) {
                    ::close(it->first);
                    it = serverOf.erase(it);
                    continue;
                }
            }
            ++it;
        }
    }
    for (const auto& [client, server] : serverOf) {
        ::close(client);
        if (server >= 0) ::close(server);
    }
}

} // namespace printtest
