#pragma once
// The far end of this process's connections, how their traffic goes, what a thread of it
// waits on, and cutting those connections that lead to one place without closing them: a
// part of the program that waits on such a connection (inside a library it does not
// control) gets an error at once, and the connection stays its own to close.
// Nothing here opens, holds or closes a descriptor of anything but a socket (closing any
// descriptor of a file drops the process's record locks on it), and nothing waits on a
// file system: sockets are told apart by their entries in proc before they are touched.
#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <sys/socket.h>
#include <sys/types.h>
#include <vector>

namespace fw {

// Where a connection leads: a local socket's path, or an IP address with its port.
class SocketPeer {
  public:
    // The address as the system gives it (a socket's address list, getpeername).
    SocketPeer(const sockaddr* address, socklen_t length);
    // A local socket's path.
    static SocketPeer LocalSocket(const QByteArray& path);

    // Whether a connection whose far end is `address` leads here. A local socket matches
    // by its path, or by the same file where the path is named another way (a link in
    // the folders above it); an IPv4 address matches also as an IPv4-mapped IPv6 address.
    bool Matches(const sockaddr* address, socklen_t length) const;

  private:
    SocketPeer() = default;
    sockaddr_storage m_address{};
    socklen_t m_length = 0;
};

// Shuts down, both ways, every socket of this process connected to one of the peers:
// whoever waits on one gets its end at once, and writes to it fail. No descriptor is
// closed or changed; each socket is looked at through a copy of its own, so a descriptor
// closed and reused meanwhile is never touched. Returns how many sockets were shut down.
int CutConnectionsTo(const std::vector<SocketPeer>& peers);

// The same for the one descriptor `fd`: true when it named a socket connected to one of
// the peers, which is now shut down.
bool CutConnection(int fd, const std::vector<SocketPeer>& peers);

// What the system counts of a connection's traffic. Counters only grow while bytes move;
// a connection whose counters stand still has moved nothing.
struct SocketTraffic {
    bool tcp = false;
    quint64 acked = 0;    // TCP: bytes the far end acknowledged
    quint64 received = 0; // TCP: bytes that came from the far end
    int unsent = 0;       // bytes written and not yet taken by the far end
    int unread = 0;       // bytes come and not yet read here

    bool operator==(const SocketTraffic&) const = default;
};

// The traffic of the socket `fd` names, when it is connected to one of the peers.
std::optional<SocketTraffic> TrafficTo(int fd, const std::vector<SocketPeer>& peers);

// What a thread of this process is blocked on in the system, read from proc.
struct ThreadWait {
    enum class Kind {
        Unknown, // the system does not say
        Running, // on a processor, or in no call that waits
        Other,   // in a call that waits on something else than descriptors (a sleep, a lock)
        Reading, // waiting for bytes on `fds`
        Writing, // waiting to hand bytes to `fds`
    };
    Kind kind = Kind::Unknown;
    std::vector<int> fds;
    QByteArray call; // the call and its arguments as proc gives them: another call, another line
};

// `thread` is a thread id of this process (gettid).
ThreadWait WaitOf(pid_t thread);

} // namespace fw
