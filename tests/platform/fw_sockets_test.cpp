// Cutting the connections that lead to one place: a connected socket whose far end is
// the named local socket or address and port is shut down (whoever waits on it gets its
// end at once) and stays open; every other socket is left working.
#include "TempDir.h"
#include "fw_sockets.h"

#include <QFile>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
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

} // namespace
