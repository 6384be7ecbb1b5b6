// The watch of a print action over the print server's connections, with a local socket
// standing in for the print server: a thread whose event loop runs, or that works for a
// while without a turn of it, is never cut off; a thread held waiting on the server is
// freed within a few seconds, told once when its event loop runs again, and every later
// connection to the server is cut as it is made; a connection elsewhere is left alone.
#include "PrintQueue.h"
#include "TempDir.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

struct Fd {
    int fd = -1;
    explicit Fd(int value = -1) : fd(value) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// A listening local socket standing in for a server.
class LocalServer {
  public:
    explicit LocalServer(const QByteArray& path)
        : m_path(path), m_listener(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        const sockaddr_un local = address();
        EXPECT_EQ(::bind(m_listener.fd, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
        EXPECT_EQ(::listen(m_listener.fd, 8), 0);
    }
    // A new connection to it; the served end is kept open with the server.
    int Connect() {
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un local = address();
        EXPECT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
        m_served.push_back(std::make_unique<Fd>(::accept(m_listener.fd, nullptr, nullptr)));
        return client;
    }
    int LastServed() const { return m_served.back()->fd; }
    QByteArray Path() const { return m_path; }

  private:
    sockaddr_un address() const {
        sockaddr_un local{};
        local.sun_family = AF_UNIX;
        std::memcpy(local.sun_path, m_path.constData(), size_t(m_path.size()));
        return local;
    }
    QByteArray m_path;
    Fd m_listener;
    std::vector<std::unique_ptr<Fd>> m_served;
};

void runEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits, as libcups does for an answer, on the connection: true when the wait ended with
// the connection's end (cut), false when it ran out or an answer came.
bool waitEndsCut(int fd, int boundMs) {
    pollfd ready{fd, POLLIN, 0};
    char got = 0;
    return ::poll(&ready, 1, boundMs) == 1 && ::recv(fd, &got, 1, MSG_DONTWAIT) == 0;
}

bool carries(int from, int to) {
    const char sent = 'x';
    if (::send(from, &sent, 1, MSG_NOSIGNAL) != 1) return false;
    pollfd ready{to, POLLIN, 0};
    char got = 0;
    return ::poll(&ready, 1, 2000) == 1 && ::recv(to, &got, 1, MSG_DONTWAIT) == 1;
}

TEST(PrintServerWatch, FreesAThreadHeldWaitingOnTheServerAndLeavesALiveOneAlone) {
    constexpr int kDeadlineMs = 3000; // the print action's deadline
    const velquin::test::TempDir dir;
    LocalServer server(QFile::encodeName(dir.filePath(QStringLiteral("server.sock"))));
    LocalServer elsewhere(QFile::encodeName(dir.filePath(QStringLiteral("elsewhere.sock"))));
    const Fd first(server.Connect());
    const Fd other(elsewhere.Connect());
    int told = 0;
    ChangePresentation1::PrintServerWatch watch({fw::SocketPeer::LocalSocket(server.Path())},
                                                [&] { ++told; });

    SCOPED_TRACE("a window is up: the event loop runs past the deadline");
    runEventLoopFor(kDeadlineMs + 700);
    EXPECT_FALSE(watch.WentSilent());
    EXPECT_TRUE(carries(server.LastServed(), first.fd));

    SCOPED_TRACE("working past the deadline without a turn of the event loop");
    QElapsedTimer clock;
    clock.start();
    volatile unsigned spin = 0;
    while (clock.elapsed() < kDeadlineMs + 700)
        spin = spin + 1;
    EXPECT_FALSE(watch.WentSilent());
    EXPECT_TRUE(carries(server.LastServed(), first.fd));

    SCOPED_TRACE("held waiting on a server that does not answer");
    clock.restart();
    EXPECT_TRUE(waitEndsCut(first.fd, 20000));
    EXPECT_LT(clock.elapsed(), kDeadlineMs + 3000) << "the wait ended after " << clock.elapsed() << " ms";
    EXPECT_TRUE(watch.WentSilent());
    EXPECT_EQ(told, 0) << "told before the event loop ran again";
    runEventLoopFor(300);
    EXPECT_EQ(told, 1);

    SCOPED_TRACE("every later connection to the server is cut as it is made");
    for (int i = 0; i < 3; ++i) {
        const Fd again(server.Connect());
        clock.restart();
        EXPECT_TRUE(waitEndsCut(again.fd, 5000));
        EXPECT_LT(clock.elapsed(), 1000);
    }
    runEventLoopFor(300);
    EXPECT_EQ(told, 1) << "told more than once";

    SCOPED_TRACE("a connection elsewhere");
    EXPECT_TRUE(carries(elsewhere.LastServed(), other.fd));
    EXPECT_TRUE(carries(other.fd, elsewhere.LastServed()));
}

// A connection over TCP to a loopback port, with small buffers, so that a large write
// waits on the far end taking it.
struct TcpConnection {
    Fd listener, client, served;
    sockaddr_in address{};
    // The buffers the client sends from and the served end takes into.
    explicit TcpConnection(int sendBuffer = 32768, int receiveBuffer = 32768) {
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        listener.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::bind(listener.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::getsockname(listener.fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
        EXPECT_EQ(::setsockopt(listener.fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer), 0);
        EXPECT_EQ(::listen(listener.fd, 4), 0);
        client.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::setsockopt(client.fd, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer), 0);
        EXPECT_EQ(::connect(client.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        served.fd = ::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC);
    }
    fw::SocketPeer Peer() const {
        return fw::SocketPeer(reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
};

// Writes all of `bytes`, waiting as a library does for the far end to take them; false
// when the connection was cut.
bool sendAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    for (int guard = 0; done < bytes.size() && guard < 1000000; ++guard) {
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return done == bytes.size();
}

// Takes a connection's bytes at a slow pace on a thread of its own, until `total` came
// or the connection ended.
class SlowReader {
  public:
    SlowReader(int fd, qint64 total, int bytesPerSecond)
        : m_thread([this, fd, total, bytesPerSecond] {
              char buffer[4096];
              const int perStep = qMax(1, bytesPerSecond / 20); // every 50 ms
              while (m_got < total) {
                  int step = 0;
                  while (step < perStep) {
                      const ssize_t n =
                          ::recv(fd, buffer, size_t(qMin<int>(perStep - step, sizeof buffer)), 0);
                      if (n <= 0) return;
                      step += int(n);
                      m_got += n;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          }) {}
    ~SlowReader() { m_thread.join(); }
    qint64 Got() const { return m_got; }

  private:
    std::atomic<qint64> m_got{0};
    std::thread m_thread;
};

// Fills the connection's queue of bytes to send, then waits, as a library waits for room to
// write the next piece, until the far end took enough of them: one wait all along, using
// no processor time, while only the connection's bytes move. True when there was room.
bool waitForRoom(int fd, int boundMs) {
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const QByteArray piece(65536, 'r');
    for (int guard = 0; guard < 10000; ++guard)
        if (::send(fd, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL) <= 0) break;
    ::fcntl(fd, F_SETFL, flags);
    pollfd room{fd, POLLOUT, 0};
    return ::poll(&room, 1, boundMs) == 1 && !(room.revents & (POLLHUP | POLLERR));
}

// Takes a connection's bytes at a slow pace on a thread of its own until it is ended.
class TricklingReader {
  public:
    TricklingReader(int fd, int bytesPerSecond)
        : m_thread([this, fd, bytesPerSecond] {
              char buffer[4096];
              const int perStep = qMax(1, bytesPerSecond / 20); // every 50 ms
              while (!m_stop) {
                  if (::recv(fd, buffer, size_t(qMin<int>(perStep, sizeof buffer)), MSG_DONTWAIT) == 0)
                      return;
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          }) {}
    ~TricklingReader() {
        m_stop = true;
        m_thread.join();
    }

  private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The server is judged by its connection, not by the thread: bytes that move, however
// slowly, are no silence, over a local socket or TCP, and a wait of the thread on anything
// else while a connection to the server is open is none either; a wait for an answer that
// does not come over TCP is cut as over a local socket.
TEST(PrintServerWatch, JudgesTheServerByTheBytesOfItsConnection) {
    constexpr int kDeadlineMs = 3000; // the print action's deadline
    constexpr qint64 kLongerMs = kDeadlineMs + 600;
    const velquin::test::TempDir dir;
    LocalServer local(QFile::encodeName(dir.filePath(QStringLiteral("server.sock"))));
    const Fd localClient(local.Connect());
    TcpConnection tcp;
    // A queue of some hundred kilobytes to send, taken in a few kilobytes at a time: the wait
    // for room lasts some seconds at the pace below.
    TcpConnection trickled(212992, 4096);
    struct Row {
        const char* name;
        int client, served;
        fw::SocketPeer peer;
        std::function<bool(int client, int served)> act; // true when the connection still works
        bool silent;
    };
    // Bytes for about kLongerMs at the pace the far end takes them.
    constexpr int kPace = 200000;
    const QByteArray job(int(kPace * kLongerMs / 1000), 'j');
    const auto slowHandOver = [&](int client, int served) {
        SlowReader reader(served, job.size(), kPace);
        const bool sent = sendAll(client, job);
        return sent;
    };
    const Row rows[] = {
        {"a sleep with the connection open, over a local socket", localClient.fd, local.LastServed(),
         fw::SocketPeer::LocalSocket(local.Path()),
         [&](int client, int served) {
             std::this_thread::sleep_for(std::chrono::milliseconds(kLongerMs));
             return carries(served, client);
         },
         false},
        {"a job handed over slowly, over a local socket", localClient.fd, local.LastServed(),
         fw::SocketPeer::LocalSocket(local.Path()), slowHandOver, false},
        {"a job handed over slowly, over TCP", tcp.client.fd, tcp.served.fd, tcp.Peer(), slowHandOver, false},
        // The thread sits in one wait for room for seconds; only the bytes it sent before
        // move on, slowly: no silence either.
        {"a wait for room to send while the far end takes the bytes slowly, over TCP", trickled.client.fd,
         trickled.served.fd, trickled.Peer(),
         [&](int client, int served) {
             const TricklingReader reader(served, 20000);
             return waitForRoom(client, 20000);
         },
         false},
        {"an answer that does not come, over TCP", tcp.client.fd, tcp.served.fd, tcp.Peer(),
         [&](int client, int) { return !waitEndsCut(client, 20000); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int told = 0;
        ChangePresentation1::PrintServerWatch watch({row.peer}, [&] { ++told; });
        QElapsedTimer clock;
        clock.start();
        const bool works = row.act(row.client, row.served);
        EXPECT_EQ(watch.WentSilent(), row.silent);
        EXPECT_EQ(works, !row.silent);
        if (row.silent)
            EXPECT_LT(clock.elapsed(), kDeadlineMs + 3000) << "cut after " << clock.elapsed() << " ms";
        else
            EXPECT_GE(clock.elapsed(), kDeadlineMs) << "the row took no longer than a silence may last";
        runEventLoopFor(300);
        EXPECT_EQ(told, row.silent ? 1 : 0);
    }
}

} // namespace
