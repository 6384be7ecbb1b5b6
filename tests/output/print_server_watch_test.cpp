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
#include <cstring>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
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

} // namespace
