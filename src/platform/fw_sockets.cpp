#include "fw_sockets.h"

#include <arpa/inet.h>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fw {

namespace {

// A local socket's path within its address (empty for an unnamed one).
QByteArray localPath(const sockaddr* address, socklen_t length) {
    constexpr socklen_t pathAt = offsetof(sockaddr_un, sun_path);
    if (length <= pathAt) return {};
    const auto* local = reinterpret_cast<const sockaddr_un*>(address);
    const size_t room = qMin<size_t>(length - pathAt, sizeof local->sun_path);
    return QByteArray(local->sun_path, qsizetype(::strnlen(local->sun_path, room)));
}

bool sameFile(const QByteArray& one, const QByteArray& other) {
    struct stat a = {};
    struct stat b = {};
    return one.startsWith('/') && other.startsWith('/') && ::stat(one.constData(), &a) == 0 &&
           ::stat(other.constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// An IPv4 address written as an IPv6 one (::ffff:a.b.c.d), as IPv4.
bool mappedToV4(const sockaddr_in6& v6, sockaddr_in& v4) {
    if (!IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) return false;
    v4 = sockaddr_in{};
    v4.sin_family = AF_INET;
    v4.sin_port = v6.sin6_port;
    std::memcpy(&v4.sin_addr, &v6.sin6_addr.s6_addr[12], sizeof v4.sin_addr);
    return true;
}

} // namespace

SocketPeer::SocketPeer(const sockaddr* address, socklen_t length) {
    m_length = qMin<socklen_t>(length, sizeof m_address);
    if (address) std::memcpy(&m_address, address, m_length);
}

SocketPeer SocketPeer::LocalSocket(const QByteArray& path) {
    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    std::memcpy(local.sun_path, path.constData(), qMin<size_t>(path.size(), sizeof local.sun_path - 1));
    return SocketPeer(reinterpret_cast<const sockaddr*>(&local), sizeof local);
}

bool SocketPeer::Matches(const sockaddr* address, socklen_t length) const {
    if (!address || length < socklen_t(sizeof(sa_family_t)) || m_length < socklen_t(sizeof(sa_family_t)))
        return false;
    const auto* wanted = reinterpret_cast<const sockaddr*>(&m_address);
    if (wanted->sa_family == AF_UNIX) {
        if (address->sa_family != AF_UNIX) return false;
        const QByteArray path = localPath(address, length);
        const QByteArray want = localPath(wanted, m_length);
        return !path.isEmpty() && !want.isEmpty() && (path == want || sameFile(path, want));
    }
    sockaddr_in v4{};
    if (address->sa_family == AF_INET6 && length >= socklen_t(sizeof(sockaddr_in6))) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        if (wanted->sa_family == AF_INET6) {
            const auto* want = reinterpret_cast<const sockaddr_in6*>(wanted);
            return v6->sin6_port == want->sin6_port &&
                   std::memcmp(&v6->sin6_addr, &want->sin6_addr, sizeof v6->sin6_addr) == 0;
        }
        if (!mappedToV4(*v6, v4)) return false;
    } else if (address->sa_family == AF_INET && length >= socklen_t(sizeof(sockaddr_in))) {
        std::memcpy(&v4, address, sizeof v4);
    } else {
        return false;
    }
    if (wanted->sa_family != AF_INET) return false;
    const auto* want = reinterpret_cast<const sockaddr_in*>(wanted);
    return v4.sin_port == want->sin_port && v4.sin_addr.s_addr == want->sin_addr.s_addr;
}

int CutConnectionsTo(const std::vector<SocketPeer>& peers) {
    if (peers.empty()) return 0;
    DIR* folder = ::opendir("/proc/self/fd");
    if (!folder) return 0;
    const int own = ::dirfd(folder);
    int cut = 0;
    // A process has a bounded number of descriptors, so the listing ends.
    while (const dirent* entry = ::readdir(folder)) {
        char* end = nullptr;
        const long number = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || number < 0 || number == own) continue;
        // A copy of the descriptor holds the socket it names now, whatever the owner does.
        const int copy = ::fcntl(int(number), F_DUPFD_CLOEXEC, 0);
        if (copy < 0) continue;
        struct stat kind {};
        sockaddr_storage far{};
        socklen_t length = sizeof far;
        if (::fstat(copy, &kind) == 0 && S_ISSOCK(kind.st_mode) &&
            ::getpeername(copy, reinterpret_cast<sockaddr*>(&far), &length) == 0)
            for (const SocketPeer& peer : peers)
                if (peer.Matches(reinterpret_cast<const sockaddr*>(&far), length)) {
                    if (::shutdown(copy, SHUT_RDWR) == 0) ++cut;
                    break;
                }
        ::close(copy);
    }
    ::closedir(folder);
    return cut;
}

} // namespace fw
