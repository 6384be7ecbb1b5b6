// Cutting the connections that lead to one place: a connected socket whose far end is
// the named local socket or address and port is shut down (whoever waits on it gets its
// end at once) and stays open; every other socket is left working.
#include "TempDir.h"
#include "fw_sockets.h"

#include <QFile>
#include <algorithm>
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
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A descriptor of the test's own, closed with it.
struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int value) : fd(value) {}
    Fd(Fd&& other) noexcept : fd(other.fd) { other.fd = -1; }
    Fd& operator=(Fd&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// A listening socket and the two ends of one connection to it.
struct Connection {
    Fd listener, client, served;
};

sockaddr_un localAddress(const QByteArray& path) {
    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    std::memcpy(local.sun_path, path.constData(), size_t(path.size()));
    return local;
}

Connection localConnection(const QByteArray& path) {
    Connection c;
    const sockaddr_un local = localAddress(path);
    c.listener = Fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    EXPECT_EQ(::bind(c.listener.fd, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
    EXPECT_EQ(::listen(c.listener.fd, 4), 0);
    c.client = Fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    EXPECT_EQ(::connect(c.client.fd, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
    c.served = Fd(::accept4(c.listener.fd, nullptr, nullptr, SOCK_CLOEXEC));
    return c;
}

// A connection to a loopback port; `address` is where it leads.
Connection loopbackConnection(sockaddr_in& address) {
    Connection c;
    address = sockaddr_in{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    c.listener = Fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    EXPECT_EQ(::bind(c.listener.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::getsockname(c.listener.fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    EXPECT_EQ(::listen(c.listener.fd, 4), 0);
    c.client = Fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    EXPECT_EQ(::connect(c.client.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    c.served = Fd(::accept4(c.listener.fd, nullptr, nullptr, SOCK_CLOEXEC));
    return c;
}

// Whether the connection still carries a byte from the far end to `to`, at once.
bool carries(int from, int to) {
    const char sent = 'x';
    if (::send(from, &sent, 1, MSG_NOSIGNAL) != 1) return false;
    pollfd ready{to, POLLIN, 0};
    char got = 0;
    return ::poll(&ready, 1, 2000) == 1 && ::recv(to, &got, 1, MSG_DONTWAIT) == 1 && got == sent;
}

// Whether a wait for an answer on the socket ends at once with its end, as a cut one does.
bool cut(int fd) {
    pollfd ready{fd, POLLIN, 0};
    char got = 0;
    return ::poll(&ready, 1, 0) == 1 && ::recv(fd, &got, 1, MSG_DONTWAIT) == 0;
}

bool stillOpen(int fd) {
    return ::fcntl(fd, F_GETFD) != -1;
}

TEST(CutConnections, OnlySocketsConnectedToTheNamedPeerAreShutDownAndNoneIsClosed) {
    const velquin::test::TempDir dir;
    const QByteArray serverPath = QFile::encodeName(dir.filePath(QStringLiteral("server.sock")));
    const QByteArray otherPath = QFile::encodeName(dir.filePath(QStringLiteral("other.sock")));
    ASSERT_LT(serverPath.size(), qsizetype(sizeof(sockaddr_un::sun_path))) << "the folder's path is too long";
    Connection toServer = localConnection(serverPath);
    Connection toServerAgain = localConnection(serverPath + "2");
    Connection toOther = localConnection(otherPath);
    sockaddr_in serverAddress{}, otherAddress{};
    Connection overTcp = loopbackConnection(serverAddress);
    Connection overTcpElsewhere = loopbackConnection(otherAddress);
    int pair[2] = {-1, -1};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    const Fd pairOne(pair[0]), pairOther(pair[1]);
    ASSERT_TRUE(carries(toServer.served.fd, toServer.client.fd)) << "the fixture's connection does not work";

    const std::vector<fw::SocketPeer> peers = {
        fw::SocketPeer::LocalSocket(serverPath),
        fw::SocketPeer(reinterpret_cast<const sockaddr*>(&serverAddress), sizeof serverAddress)};
    // The client ends of the two connections to the named peers.
    EXPECT_EQ(fw::CutConnectionsTo(peers), 2);

    struct Row {
        const char* name;
        const Connection& connection;
        bool isCut;
    };
    const Row rows[] = {
        {"a connection to the named local socket", toServer, true},
        {"a connection to another local socket", toServerAgain, false},
        {"a connection to a third local socket", toOther, false},
        {"a connection to the named address and port", overTcp, true},
        {"a connection to another port of the same address", overTcpElsewhere, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(stillOpen(row.connection.client.fd)) << "a descriptor was closed";
        EXPECT_TRUE(stillOpen(row.connection.listener.fd)) << "a descriptor was closed";
        EXPECT_TRUE(stillOpen(row.connection.served.fd)) << "a descriptor was closed";
        EXPECT_EQ(cut(row.connection.client.fd), row.isCut);
        if (row.isCut) {
            const char byte = 'x';
            EXPECT_EQ(::send(row.connection.client.fd, &byte, 1, MSG_NOSIGNAL), -1) << "a write got through";
        } else {
            EXPECT_TRUE(carries(row.connection.served.fd, row.connection.client.fd));
            EXPECT_TRUE(carries(row.connection.client.fd, row.connection.served.fd));
        }
    }
    SCOPED_TRACE("an unnamed socket pair");
    EXPECT_TRUE(carries(pairOne.fd, pairOther.fd));
    EXPECT_TRUE(carries(pairOther.fd, pairOne.fd));
}

// A local socket named another way (through a link to its folder) is the same peer; a
// peer list that names nothing cuts nothing.
TEST(CutConnections, ALocalSocketNamedThroughALinkIsTheSamePeer) {
    const velquin::test::TempDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray link = folder + "/through-a-link";
    ASSERT_EQ(::symlink(folder.constData(), link.constData()), 0);
    Connection connection = localConnection(folder + "/server.sock");
    EXPECT_EQ(fw::CutConnectionsTo({}), 0);
    EXPECT_FALSE(cut(connection.client.fd));
    EXPECT_EQ(fw::CutConnectionsTo({fw::SocketPeer::LocalSocket(link + "/server.sock")}), 1);
    EXPECT_TRUE(cut(connection.client.fd));
    EXPECT_TRUE(stillOpen(connection.client.fd));
}

// Whether another process finds the file's whole-file write lock taken (a lock of this
// process shows only to another one).
bool lockedForOthers(const QByteArray& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        const bool taken = fd >= 0 && ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
        ::_exit(taken ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// A cut closes nothing of a file: closing any descriptor of a file drops the process's
// record locks on it (the settings files' locks are such locks), so a file's descriptor is
// never copied, let alone closed; a descriptor asked for by number that is a file is left
// alone too.
TEST(CutConnections, ARecordLockOfTheProgramSurvivesACut) {
    const velquin::test::TempDir dir;
    const QByteArray lockPath = QFile::encodeName(dir.filePath(QStringLiteral("settings.lock")));
    const Fd file(::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_GE(file.fd, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(file.fd, F_SETLK, &lock), 0);
    ASSERT_TRUE(lockedForOthers(lockPath)) << "the fixture's lock does not show";
    const QByteArray serverPath = QFile::encodeName(dir.filePath(QStringLiteral("server.sock")));
    Connection toServer = localConnection(serverPath);
    const std::vector<fw::SocketPeer> peers = {fw::SocketPeer::LocalSocket(serverPath)};
    struct Row {
        const char* name;
        std::function<bool()> cutIt;
    };
    const Row rows[] = {
        {"every connection to the server", [&] { return fw::CutConnectionsTo(peers) == 1; }},
        {"the file's descriptor asked for", [&] { return !fw::CutConnection(file.fd, peers); }},
        {"the connection asked for", [&] { return fw::CutConnection(toServer.client.fd, peers); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.cutIt());
        EXPECT_TRUE(lockedForOthers(lockPath)) << "the program's lock was dropped";
        EXPECT_TRUE(stillOpen(file.fd));
    }
    EXPECT_TRUE(cut(toServer.client.fd));
}

// What a connection's counters show: bytes the far end has not taken stay unsent, bytes
// come and not read stay unread; a descriptor that is no connection to the peer shows
// nothing.
TEST(SocketTraffic, ShowsWhatTheFarEndHasNotTakenAndWhatHasComeUnread) {
    const velquin::test::TempDir dir;
    const QByteArray serverPath = QFile::encodeName(dir.filePath(QStringLiteral("server.sock")));
    Connection local = localConnection(serverPath);
    sockaddr_in address{};
    Connection tcp = loopbackConnection(address);
    const std::vector<fw::SocketPeer> peers = {
        fw::SocketPeer::LocalSocket(serverPath),
        fw::SocketPeer(reinterpret_cast<const sockaddr*>(&address), sizeof address)};
    for (const Connection* c : {&local, &tcp}) {
        const bool overTcp = c == &tcp;
        SCOPED_TRACE(overTcp ? "over TCP" : "over a local socket");
        const std::optional<fw::SocketTraffic> idle = fw::TrafficTo(c->client.fd, peers);
        ASSERT_TRUE(idle.has_value());
        EXPECT_EQ(idle->tcp, overTcp);
        EXPECT_EQ(idle->unsent, 0);
        EXPECT_EQ(idle->unread, 0);
        const char request[100] = {};
        ASSERT_EQ(::send(c->client.fd, request, sizeof request, MSG_NOSIGNAL), ssize_t(sizeof request));
        ASSERT_EQ(::send(c->served.fd, request, 7, MSG_NOSIGNAL), 7);
        pollfd ready{c->client.fd, POLLIN, 0};
        ASSERT_EQ(::poll(&ready, 1, 2000), 1);
        const std::optional<fw::SocketTraffic> busy = fw::TrafficTo(c->client.fd, peers);
        ASSERT_TRUE(busy.has_value());
        EXPECT_EQ(busy->unread, 7);
        if (overTcp) {
            // Taken by the far end's system, unread by the server: acknowledged.
            EXPECT_EQ(busy->acked, idle->acked + sizeof request);
            EXPECT_EQ(busy->received, idle->received + 7);
        } else {
            EXPECT_GT(busy->unsent, 0);
        }
        EXPECT_NE(*busy, *idle);
    }
    const Fd file(::open(QFile::encodeName(dir.filePath(QStringLiteral("plain"))).constData(),
                         O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    EXPECT_FALSE(fw::TrafficTo(file.fd, peers).has_value()) << "a file";
    EXPECT_FALSE(fw::TrafficTo(local.listener.fd, peers).has_value()) << "a listening socket";
    EXPECT_FALSE(fw::TrafficTo(local.served.fd, peers).has_value()) << "the server's own end";
}

// What a thread is blocked on: a poll or a read of a connection names its descriptor and
// the way it waits; a sleep waits on no descriptor.
TEST(ThreadWait, NamesTheDescriptorsAThreadWaitsOn) {
    const velquin::test::TempDir dir;
    Connection c = localConnection(QFile::encodeName(dir.filePath(QStringLiteral("server.sock"))));
    struct Row {
        const char* name;
        std::function<void()> wait; // returns once the connection carries a byte
        fw::ThreadWait::Kind kind;
        bool onTheConnection;
    };
    const int fd = c.client.fd;
    const Row rows[] = {
        {"a poll for an answer",
         [fd] {
             pollfd ready{fd, POLLIN, 0};
             ::poll(&ready, 1, 10000);
         },
         fw::ThreadWait::Kind::Reading, true},
        {"a read of an answer",
         [fd] {
             char got = 0;
             (void)!::read(fd, &got, 1);
         },
         fw::ThreadWait::Kind::Reading, true},
        {"a sleep", [] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); },
         fw::ThreadWait::Kind::Other, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::atomic<pid_t> id{0};
        std::thread waiting([&] {
            id = pid_t(::syscall(SYS_gettid));
            row.wait();
        });
        fw::ThreadWait seen;
        for (int i = 0; i < 100 && seen.kind != row.kind; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (id) seen = fw::WaitOf(id);
        }
        EXPECT_EQ(seen.kind, row.kind) << seen.call.toStdString();
        EXPECT_EQ(std::find(seen.fds.begin(), seen.fds.end(), fd) != seen.fds.end(), row.onTheConnection)
            << seen.call.toStdString();
        char byte = 'x';
        char got = 0;
        if (row.onTheConnection) {
            ASSERT_EQ(::send(c.served.fd, &byte, 1, MSG_NOSIGNAL), 1);
        }
        waiting.join();
        (void)!::recv(fd, &got, 1, MSG_DONTWAIT);
    }
}

} // namespace
