#include "HeldDisplayNumber.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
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
    for (int n = from; n <= m_last; ++n) {
        // A server's socket file without a lock: a server that removed its lock, or one of
        // another kind; its number is left alone too.
        if (::access(("/tmp/.X11-unix/X" + QByteArray::number(n)).constData(), F_OK) == 0) continue;
        if (lockNumber(n)) {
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
