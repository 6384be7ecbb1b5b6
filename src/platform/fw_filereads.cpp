#include "fw_filereads.h"

#include "fw_files_internal.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fw {

namespace {

qint64 changedNsOf(const struct stat& st) {
    const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    const qint64 status = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return std::max(modified, status);
}

int readWhole(const FolderItem& file, qint64 maxBytes, QByteArray* bytes, struct stat* seen);
int readWholeAt(int folder, const QByteArray& path, qint64 maxBytes, QByteArray* bytes, struct stat* seen);
int readOpened(int fd, qint64 maxBytes, QByteArray* bytes, struct stat* seen);

} // namespace

int ReadWholeFile(const FolderItem& file, qint64 maxBytes, QByteArray* bytes) {
    struct stat seen {};
    return readWhole(file, maxBytes, bytes, &seen);
}

int ReadWholeFileAt(int folder, const QString& name, qint64 maxBytes, QByteArray* bytes) {
    bytes->clear();
    if (folder < 0) return kNotFound;
    // One name in the folder, never a path that leaves it.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return kInvalidName;
    struct stat seen {};
    return readWholeAt(folder, nativePath(name), maxBytes, bytes, &seen);
}

namespace {
// What the file was when its bytes were read. The size is the size read: a file that
// changed while it was read has a later change time than the one noted before the read,
// and no longer matches.
void noteWhatWasRead(const struct stat& seen, FileSnapshot* snapshot) {
    snapshot->device = quint64(seen.st_dev);
    snapshot->inode = quint64(seen.st_ino);
    snapshot->size = snapshot->bytes.size();
    snapshot->changedNs = changedNsOf(seen);
}
} // namespace

int ReadWholeFile(const FolderItem& file, qint64 maxBytes, FileSnapshot* snapshot) {
    *snapshot = FileSnapshot();
    struct stat seen {};
    const int code = readWhole(file, maxBytes, &snapshot->bytes, &seen);
    if (code != kNoError) return code;
    noteWhatWasRead(seen, snapshot);
    return kNoError;
}

int ReadWholeFd(int fd, qint64 maxBytes, FileSnapshot* snapshot) {
    *snapshot = FileSnapshot();
    if (fd < 0) return kNotFound;
    struct stat seen {};
    const int code = readOpened(fd, maxBytes, &snapshot->bytes, &seen);
    if (code != kNoError) return code;
    noteWhatWasRead(seen, snapshot);
    return kNoError;
}

bool FileSnapshot::StillHolds(const FolderItem& file) const {
    if (size < 0 || file.IsNull()) return false;
    struct stat st {};
    return ::stat(nativePath(file.Path()).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           quint64(st.st_dev) == device && quint64(st.st_ino) == inode && qint64(st.st_size) == size &&
           changedNsOf(st) == changedNs;
}

namespace {

int readWhole(const FolderItem& file, qint64 maxBytes, QByteArray* bytes, struct stat* seen) {
    bytes->clear();
    if (file.IsNull()) return kInvalidName;
    return readWholeAt(AT_FDCWD, nativePath(file.Path()), maxBytes, bytes, seen);
}

int readWholeAt(int folder, const QByteArray& path, qint64 maxBytes, QByteArray* bytes, struct stat* seen) {
    // Never blocks: a named pipe put in place of a file would otherwise hold the open
    // until someone writes to it. Only a regular file is read; a pipe, a socket, a
    // device or a folder is refused as a folder always was.
    const int fd = ::openat(folder, path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENXIO ? kAccessDenied : ErrorCodeFromErrno(errno);
    const int code = readOpened(fd, maxBytes, bytes, seen);
    ::close(fd);
    return code;
}

int readOpened(int fd, qint64 maxBytes, QByteArray* bytes, struct stat* seen) {
    bytes->clear();
    struct stat& st = *seen;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return kAccessDenied;
    if (maxBytes < 0) maxBytes = 0;
    if (st.st_size > maxBytes) return kDiskFull;
    // Read until the end, never more than the cap: some files (/proc) report no size,
    // and a file may grow while it is read. From the start, wherever the descriptor is.
    QByteArray read;
    read.reserve(qsizetype(st.st_size));
    char buffer[65536];
    off_t at = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0) {
            if (errno == EINTR) continue;
            return ErrorCodeFromErrno(errno);
        }
        if (got == 0) break;
        if (read.size() + got > maxBytes) return kDiskFull;
        read.append(buffer, qsizetype(got));
        at += got;
    }
    *bytes = std::move(read);
    return kNoError;
}

} // namespace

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
