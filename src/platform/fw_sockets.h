#pragma once
// The far end of this process's connections, and cutting those that lead to one place
// without closing them: a part of the program that waits on such a connection (inside
// a library it does not control) gets an error at once, and the connection stays its own
// to close.
#include <QByteArray>
#include <sys/socket.h>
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
    // it); an IPv4 address matches also as an IPv4-mapped IPv6 address.
    bool Matches(const sockaddr* address, socklen_t length) const;

  private:
    SocketPeer() = default;
    sockaddr_storage m_address{};
    socklen_t m_length = 0;
};

// Shuts down, both ways, every socket of this process connected to one of the peers:
// whoever waits on one gets its end at once, and writes to it fail. No descriptor is
// closed or changed; each is looked at through a copy of its own, so a descriptor closed
// and reused meanwhile is never touched. Returns how many sockets were shut down.
int CutConnectionsTo(const std::vector<SocketPeer>& peers);

} // namespace fw
