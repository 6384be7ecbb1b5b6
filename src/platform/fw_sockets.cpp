#include "fw_sockets.h"

#include "fw_descriptor.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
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

QByteArray lastName(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// Two paths of one socket file. Only paths that end in the same name are looked up, so
// that no other socket's path (which may lie on a network file system that hangs) is.
bool sameFile(const QByteArray& one, const QByteArray& other) {
    if (!one.startsWith('/') || !other.startsWith('/') || lastName(one) != lastName(other)) return false;
    struct stat a = {};
    struct stat b = {};
    return ::stat(one.constData(), &a) == 0 && ::stat(other.constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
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

namespace {

// The socket inode proc names for a descriptor ("socket:[1234]"); nothing for a
// descriptor of anything else, which is then never opened, copied or looked at further.
// The link is made by proc from its own record: no file system behind it is asked.
std::optional<ino_t> socketInode(int dirFd, const char* entry) {
    char target[64];
    const ssize_t n = ::readlinkat(dirFd, entry, target, sizeof target - 1);
    if (n <= 0) return std::nullopt;
    target[n] = '\0';
    unsigned long long inode = 0;
    char close = 0;
    if (std::sscanf(target, "socket:[%llu%c", &inode, &close) != 2 || close != ']') return std::nullopt;
    return ino_t(inode);
}

// A copy of the descriptor, held only while it is looked at, when it is the socket proc
// named: the copy is checked again, by its own entry in proc and then by its inode, since
// the descriptor may have been closed and reused meanwhile.
class SocketCopy {
  public:
    SocketCopy(int dirFd, const char* entry, int fd) {
        const std::optional<ino_t> inode = socketInode(dirFd, entry);
        if (!inode) return;
        const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (copy < 0) return;
        const QByteArray copyEntry = QByteArray::number(copy);
        struct stat kind {};
        if (socketInode(dirFd, copyEntry.constData()) == inode && ::fstat(copy, &kind) == 0 &&
            S_ISSOCK(kind.st_mode) && kind.st_ino == *inode) {
            m_fd = copy;
            return;
        }
        // The descriptor was reused in the instant between the two looks: the copy is let
        // go at once, never looked at.
        ::close(copy);
    }
    ~SocketCopy() {
        if (m_fd >= 0) ::close(m_fd);
    }
    SocketCopy(const SocketCopy&) = delete;
    SocketCopy& operator=(const SocketCopy&) = delete;

    int Fd() const { return m_fd; }
    // Connected to one of the peers; `family` is then the address family of the far end.
    bool LeadsTo(const std::vector<SocketPeer>& peers, sa_family_t& family) const {
        if (m_fd < 0) return false;
        sockaddr_storage far{};
        socklen_t length = sizeof far;
        if (::getpeername(m_fd, reinterpret_cast<sockaddr*>(&far), &length) != 0) return false;
        family = far.ss_family;
        for (const SocketPeer& peer : peers)
            if (peer.Matches(reinterpret_cast<const sockaddr*>(&far), length)) return true;
        return false;
    }

  private:
    int m_fd = -1;
};

// proc's folder of this process's descriptors, for the links of its entries.
int openDescriptorFolder() {
    return ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool cutOne(int dirFd, const char* entry, int fd, const std::vector<SocketPeer>& peers) {
    const SocketCopy socket(dirFd, entry, fd);
    sa_family_t family = AF_UNSPEC;
    return socket.LeadsTo(peers, family) && ::shutdown(socket.Fd(), SHUT_RDWR) == 0;
}

} // namespace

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
        if (cutOne(own, entry->d_name, int(number), peers)) ++cut;
    }
    ::closedir(folder);
    return cut;
}

bool CutConnection(int fd, const std::vector<SocketPeer>& peers) {
    if (fd < 0 || peers.empty()) return false;
    const Descriptor folder(openDescriptorFolder());
    if (folder.get() < 0) return false;
    const QByteArray entry = QByteArray::number(fd);
    return cutOne(folder.get(), entry.constData(), fd, peers);
}

std::optional<SocketTraffic> TrafficTo(int fd, const std::vector<SocketPeer>& peers) {
    if (fd < 0 || peers.empty()) return std::nullopt;
    const Descriptor folder(openDescriptorFolder());
    if (folder.get() < 0) return std::nullopt;
    const QByteArray entry = QByteArray::number(fd);
    const SocketCopy socket(folder.get(), entry.constData(), fd);
    sa_family_t family = AF_UNSPEC;
    if (!socket.LeadsTo(peers, family)) return std::nullopt;
    SocketTraffic traffic;
    int bytes = 0;
    if (::ioctl(socket.Fd(), SIOCOUTQ, &bytes) == 0) traffic.unsent = bytes;
    bytes = 0;
    if (::ioctl(socket.Fd(), SIOCINQ, &bytes) == 0) traffic.unread = bytes;
    if (family == AF_INET || family == AF_INET6) {
        tcp_info info{};
        socklen_t length = sizeof info;
        if (::getsockopt(socket.Fd(), IPPROTO_TCP, TCP_INFO, &info, &length) == 0) {
            traffic.tcp = true;
            // Older systems give a shorter record, without the byte counts: those stay 0
            // and the queues alone tell.
            if (length >= offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received) {
                traffic.acked = info.tcpi_bytes_acked;
                traffic.received = info.tcpi_bytes_received;
            }
        }
    }
    return traffic;
}

namespace {

// The system calls a thread waits for descriptors in, by the way their descriptors are
// given; their numbers differ between machines, so only those the machine has are named.
enum class CallKind { Other, Poll, ReadFd, WriteFd };

CallKind kindOf(long call) {
    switch (call) {
#ifdef SYS_poll
    case SYS_poll:
#endif
#ifdef SYS_ppoll
    case SYS_ppoll:
#endif
        return CallKind::Poll;
#ifdef SYS_read
    case SYS_read:
#endif
#ifdef SYS_readv
    case SYS_readv:
#endif
#ifdef SYS_recvfrom
    case SYS_recvfrom:
#endif
#ifdef SYS_recvmsg
    case SYS_recvmsg:
#endif
        return CallKind::ReadFd;
#ifdef SYS_write
    case SYS_write:
#endif
#ifdef SYS_writev
    case SYS_writev:
#endif
#ifdef SYS_sendto
    case SYS_sendto:
#endif
#ifdef SYS_sendmsg
    case SYS_sendmsg:
#endif
        return CallKind::WriteFd;
    default:
        return CallKind::Other;
    }
}

// A poll of more descriptors than this waits on something else than one connection.
constexpr unsigned long kMostPolled = 16;

} // namespace

ThreadWait WaitOf(pid_t thread) {
    ThreadWait wait;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/syscall", int(thread));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return wait;
    char line[256];
    ssize_t n = -1;
    for (int guard = 0; guard < 10; ++guard) {
        n = ::read(fd, line, sizeof line - 1);
        if (n >= 0 || errno != EINTR) break;
    }
    ::close(fd);
    if (n <= 0) return wait;
    line[n] = '\0';
    wait.call = QByteArray(line, int(n)).trimmed();
    if (wait.call.startsWith("running")) {
        wait.kind = ThreadWait::Kind::Running;
        return wait;
    }
    long call = -1;
    unsigned long args[6] = {};
    if (std::sscanf(line, "%ld %lx %lx %lx %lx %lx %lx", &call, &args[0], &args[1], &args[2], &args[3],
                    &args[4], &args[5]) < 1)
        return wait;
    wait.kind = ThreadWait::Kind::Other;
    switch (kindOf(call)) {
    case CallKind::Other:
        return wait;
    case CallKind::ReadFd:
    case CallKind::WriteFd:
        wait.kind = kindOf(call) == CallKind::ReadFd ? ThreadWait::Kind::Reading : ThreadWait::Kind::Writing;
        wait.fds.push_back(int(args[0]));
        return wait;
    case CallKind::Poll:
        break;
    }
    // The descriptors polled, read from the thread's own memory without touching it: the
    // system copies them, and fails rather than faults should the thread have moved on.
    const unsigned long count = args[1];
    if (count == 0 || count > kMostPolled) return wait;
    pollfd polled[kMostPolled];
    const iovec into{polled, count * sizeof(pollfd)};
    const iovec from{reinterpret_cast<void*>(args[0]), count * sizeof(pollfd)};
    const ssize_t size = ssize_t(count * sizeof(pollfd));
    if (::process_vm_readv(::getpid(), &into, 1, &from, 1, 0) != size) {
        // Where that call is filtered out (some containers), the process's memory as proc
        // gives it, which fails the same way.
        const int memory = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
        if (memory < 0) return wait;
        const ssize_t got = ::pread(memory, polled, size_t(size), off_t(args[0]));
        ::close(memory);
        if (got != size) return wait;
    }
    bool writing = false;
    for (unsigned long i = 0; i < count; ++i) {
        if (polled[i].fd < 0) continue;
        wait.fds.push_back(polled[i].fd);
        writing = writing || (polled[i].events & POLLOUT);
    }
    if (!wait.fds.empty()) wait.kind = writing ? ThreadWait::Kind::Writing : ThreadWait::Kind::Reading;
    return wait;
}

} // namespace fw
