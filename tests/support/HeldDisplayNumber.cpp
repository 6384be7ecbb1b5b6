#include "HeldDisplayNumber.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velquin::test {

namespace {

QByteArray lockPath(int number) {
    return "/tmp/.X" + QByteArray::number(number) + "-lock";
}

// The lock as an X server writes it: the process id in ten columns and a new line, whole
// before anyone can see it (an X server that reads a short lock takes it for a broken one
// and removes it). It is put in place by link(), which fails where a lock is there already.
bool lockNumber(int number) {
    char temporary[] = "/tmp/.velquin-Xlock-XXXXXX";
    const int fd = ::mkstemp(temporary);
    if (fd < 0) return false;
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%10d\n", int(::getpid()));
    const bool written = ::write(fd, text, size_t(length)) == length && ::fchmod(fd, 0444) == 0;
    ::close(fd);
    const bool linked = written && ::link(temporary, lockPath(number).constData()) == 0;
    ::unlink(temporary);
    return linked;
}

// A lock whose process is gone (its test was killed before it could remove it).
bool staleLock(int number) {
    const int fd = ::open(lockPath(number).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char text[12] = {};
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    char* end = nullptr;
    const long pid = got == 11 ? std::strtol(text, &end, 10) : 0;
    return pid > 0 && end && *end == '\n' && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// The takers of the tests take their turns, so that a lock whose process is gone is taken
// over by one of them alone: one that found it gone never removes the lock another has just
// put in its place. (X servers start from the lowest numbers, far below these.)
class Turn {
  public:
    Turn() {
        const char* path = "/tmp/.velquin-display-numbers";
        m_fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (m_fd < 0 && errno == ENOENT) m_fd = ::open(path, O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
        if (m_fd < 0) m_fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~Turn() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    bool Taken() const { return m_fd >= 0; }

  private:
    int m_fd = -1;
};

} // namespace

HeldDisplayNumber::HeldDisplayNumber(int first, int last) : m_last(last) {
    take(first);
}

HeldDisplayNumber::~HeldDisplayNumber() {
    release();
}

bool HeldDisplayNumber::TakeNext() {
    const int from = m_number + 1;
    release();
    return from > 0 && take(from);
}

bool HeldDisplayNumber::take(int from) {
    const Turn turn;
    for (int n = from; n <= m_last; ++n) {
        // A server's socket file without a lock: a server that removed its lock, or one of
        // another kind; its number is left alone too.
        if (::access(("/tmp/.X11-unix/X" + QByteArray::number(n)).constData(), F_OK) == 0) continue;
        const bool locked = lockNumber(n) || (turn.Taken() && staleLock(n) &&
                                              ::unlink(lockPath(n).constData()) == 0 && lockNumber(n));
        if (locked) {
            m_number = n;
            return true;
        }
    }
    return false;
}

void HeldDisplayNumber::release() {
    if (m_number < 0) return;
    ::unlink(lockPath(m_number).constData());
    m_number = -1;
}

} // namespace velquin::test
