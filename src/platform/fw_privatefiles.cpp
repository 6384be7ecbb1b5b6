#include "fw_privatefiles.h"

#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace {

bool plainName(const QString& name) {
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

namespace {

// The checks on a folder just opened: the user's own, and made private when others may
// enter it. Returns the descriptor, or -1 (closed) with errno set.
int checkedPrivateFolder(int fd) {
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) {
        const int err = errno ? errno : ENOTDIR;
        ::close(fd);
        errno = err;
        return -1;
    }
    if (st.st_uid != ::geteuid()) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

} // namespace

int OpenPrivateFolder(const QString& path) {
    if (path.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    const QByteArray native = QFile::encodeName(path);
    // Opened first: the folder is there nearly always, and on a network home every look
    // is a round trip.
    int fd = ::open(native.constData(), kFolderFlags);
    if (fd < 0 && errno == ENOENT) {
        // Each missing parent in turn, from the top, private as the data folders of a home
        // are meant to be; then the folder itself.
        for (int at = native.indexOf('/', 1); at > 0; at = native.indexOf('/', at + 1)) {
            const QByteArray part = native.left(at);
            if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) return -1;
        }
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return -1;
        fd = ::open(native.constData(), kFolderFlags);
    }
    return checkedPrivateFolder(fd);
}

int OpenExistingPrivateFolder(const QString& path) {
    if (path.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    return checkedPrivateFolder(::open(QFile::encodeName(path).constData(), kFolderFlags));
}

bool IsOwnRegularFile(int fd) {
    struct stat st {};
    return fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
           st.st_nlink == 1;
}

int OpenOwnFileAt(int folderFd, const QString& name, int flags) {
    if (!plainName(name)) {
        errno = EINVAL;
        return -1;
    }
    // O_NONBLOCK: a named pipe planted at the name is never waited on; it is refused below.
    const int fd = ::openat(folderFd, QFile::encodeName(name).constData(),
                            flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) return -1;
    struct stat st {};
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (!S_ISREG(st.st_mode) || st.st_nlink != 1)
        err = EINVAL;
    else if (st.st_uid != ::geteuid())
        err = EPERM;
    if (err == 0) {
        // Regular files do not block; the flag is taken off so writes behave as usual.
        const int fl = ::fcntl(fd, F_GETFL);
        if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
        return fd;
    }
    ::close(fd);
    errno = err;
    return -1;
}

QString NewPrivateFileTempName(const QString& name) {
    return QLatin1Char('.') + name + QStringLiteral(".new");
}

int PlaceNewPrivateFile(int folderFd, const QString& name, const QByteArray& bytes) {
    if (!plainName(name)) {
        errno = EINVAL;
        return -1;
    }
    const QString temp = NewPrivateFileTempName(name);
    const QByteArray tempNative = QFile::encodeName(temp);
    const QByteArray native = QFile::encodeName(name);
    const int fd = OpenOwnFileAt(folderFd, temp, O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0) return -1;
    int err = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? AppendSynced(fd, bytes) : errno;
    bool placed = false;
    if (err == 0) {
        if (::renameat2(folderFd, tempNative.constData(), folderFd, native.constData(), RENAME_NOREPLACE) ==
            0) {
            placed = true;
        } else if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
            // A file system without the flag: the name is the caller's own new one.
            struct stat st {};
            if (::fstatat(folderFd, native.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                err = EEXIST;
            else if (::renameat(folderFd, tempNative.constData(), folderFd, native.constData()) == 0)
                placed = true;
            else
                err = errno;
        } else {
            err = errno;
        }
    }
    if (err == 0 && ::fsync(folderFd) != 0 && errno != EINVAL && errno != EROFS) err = errno;
    if (err != 0) {
        ::unlinkat(folderFd, placed ? native.constData() : tempNative.constData(), 0);
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

namespace {

// The names in the open folder, as far as they could be read; `whole` tells whether that
// was every one.
QStringList listNames(int folderFd, bool* whole) {
    QStringList names;
    *whole = false;
    // A duplicate, not a second open of the folder: on a network home an open is a round
    // trip. The duplicate shares the position, so the listing starts from the top.
    const int copy = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return names;
    if (::lseek(copy, 0, SEEK_SET) != 0) {
        ::close(copy);
        return names;
    }
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return names;
    }
    // A folder of the user's own holds a handful of files; the bound only stops a folder
    // filled by some mishap from taking the sign-in's time.
    constexpr int kMaxEntries = 4096;
    errno = 0;
    while (names.size() < kMaxEntries) {
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            *whole = errno == 0;
            break;
        }
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QStringLiteral(".") && name != QStringLiteral("..")) names << name;
    }
    ::closedir(dir);
    return names;
}

} // namespace

QStringList NamesInFolder(int folderFd) {
    bool whole = false;
    return listNames(folderFd, &whole);
}

std::optional<QStringList> WholeListingOf(int folderFd) {
    bool whole = false;
    QStringList names = listNames(folderFd, &whole);
    if (!whole) return std::nullopt;
    return names;
}

bool ReadAllFromFd(int fd, qint64 maxBytes, QByteArray* bytes) {
    bytes->clear();
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size > maxBytes) return false;
    bytes->resize(qsizetype(st.st_size));
    qint64 done = 0;
    while (done < st.st_size) {
        const ssize_t n = ::pread(fd, bytes->data() + done, size_t(st.st_size - done), done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += n;
    }
    bytes->resize(qsizetype(done));
    return true;
}

int AppendSynced(int fd, const QByteArray& bytes) {
    const off_t start = ::lseek(fd, 0, SEEK_END);
    if (start < 0) return errno;
    qint64 done = 0;
    int err = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), start + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
            break;
        }
        done += n;
    }
    if (err == 0 && ::fdatasync(fd) != 0) err = errno;
    if (err != 0) {
        // Cut back to where the file ended, so no half line stands before a later one.
        if (::ftruncate(fd, start) == 0) ::fdatasync(fd);
    }
    return err;
}

} // namespace fw
