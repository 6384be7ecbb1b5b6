#include "fw_filereads.h"

#include "fw_files_internal.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fw {

int ReadWholeFile(const FolderItem& file, qint64 maxBytes, QByteArray* bytes) {
    bytes->clear();
    if (file.IsNull()) return kInvalidName;
    // Never blocks: a named pipe put in place of a file would otherwise hold the open
    // until someone writes to it. Only a regular file is read; a pipe, a socket, a
    // device or a folder is refused as a folder always was.
    const int fd = ::open(nativePath(file.Path()).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENXIO ? kAccessDenied : ErrorCodeFromErrno(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return kAccessDenied;
    }
    if (maxBytes < 0) maxBytes = 0;
    if (st.st_size > maxBytes) {
        ::close(fd);
        return kDiskFull;
    }
    // Read until the end, never more than the cap: some files (/proc) report no size,
    // and a file may grow while it is read.
    QByteArray read;
    read.reserve(qsizetype(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return ErrorCodeFromErrno(err);
        }
        if (got == 0) break;
        if (read.size() + got > maxBytes) {
            ::close(fd);
            return kDiskFull;
        }
        read.append(buffer, qsizetype(got));
    }
    ::close(fd);
    *bytes = std::move(read);
    return kNoError;
}

QString TextOfFileBytes(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

TextInputStream TextInputStream::Open(const FolderItem& file, qint64 maxBytes) {
    TextInputStream in;
    QByteArray bytes;
    in.m_error = ReadWholeFile(file, maxBytes, &bytes);
    if (in.m_error != kNoError) return in;
    in.m_all = TextOfFileBytes(bytes);
    in.m_open = true;
    return in;
}

QString TextInputStream::ReadLine() {
    const qsizetype n = m_all.size();
    if (m_pos >= n) return {};
    qsizetype end = m_pos;
    while (end < n && m_all[end] != QLatin1Char('\r') && m_all[end] != QLatin1Char('\n'))
        ++end;
    const QString line = m_all.mid(m_pos, end - m_pos);
    if (end < n) {
        if (m_all[end] == QLatin1Char('\r') && end + 1 < n && m_all[end + 1] == QLatin1Char('\n')) ++end;
        ++end;
    }
    m_pos = end;
    return line;
}

QString TextInputStream::ReadAll() {
    const QString rest = m_all.mid(m_pos);
    m_pos = m_all.size();
    return rest;
}

bool TextInputStream::EndOfFile() const {
    return m_pos >= m_all.size();
}

} // namespace fw
