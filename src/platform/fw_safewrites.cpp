#include "fw_safewrites.h"

#include "fw_files_internal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fw {

namespace {

// Why a path cannot be written, found by looking at it: for failures whose errno the
// library did not keep.
int diagnoseWrite(const QString& path) {
    const QFileInfo info(path);
    const QString parent = info.absolutePath();
    struct stat st {};
    if (::stat(nativePath(parent).constData(), &st) != 0) return ErrorCodeFromErrno(errno);
    if (!S_ISDIR(st.st_mode)) return kNotFound;
    if (isDirectoryPath(path)) return kAccessDenied;
    if (::access(nativePath(parent).constData(), W_OK) != 0) return ErrorCodeFromErrno(errno);
    return kAccessDenied;
}

// A temporary file untouched this long, and not locked by a writer, was left by a writer
// that was killed half-way. The age keeps the files of writers on systems whose locks do
// not reach across computers.
constexpr time_t kStaleTempSeconds = 600;
// Left-over temporary files removed at one time, at most.
constexpr int kMaxStaleRemovals = 50;

// Writes every byte to the descriptor; the framework's code of a failure. *written, when
// asked for, tells how many bytes went in, also when the write failed part-way.
int writeAll(int fd, const QByteArray& bytes, qsizetype* written = nullptr) {
    qsizetype done = 0;
    int err = kNoError;
    for (int guard = 0; done < bytes.size() && guard < 1000000; ++guard) {
        const ssize_t got = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            err = got < 0 ? ErrorCodeFromErrno(errno) : kDiskFull;
            break;
        }
        done += got;
    }
    if (written) *written = done;
    if (err == kNoError && done < bytes.size()) err = kDiskFull;
    return err;
}

} // namespace

void IgnoreFileSizeLimitSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

QString NewTempFileName(const QString& prefix) {
    return prefix + QString::number(QRandomGenerator::system()->generate64(), 36) +
           QLatin1String(kTempSuffix);
}

int CreateLockedTempFile(const QString& folder, const QString& prefix, mode_t mode, QString* path) {
    // A name no other writer uses: random, made exclusively, a bounded number of tries.
    int err = EEXIST;
    for (int tries = 0; tries < 20 && err == EEXIST; ++tries) {
        const QString candidate = folder + QLatin1Char('/') + NewTempFileName(prefix);
        const int fd = ::open(nativePath(candidate).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            // Held while the descriptor is open: the mark of a writer at work.
            ::flock(fd, LOCK_EX | LOCK_NB);
            *path = candidate;
            return fd;
        }
        err = errno;
    }
    path->clear();
    errno = err;
    return -1;
}

namespace {

// The folders (with the writers' prefix) a listing of this run found with nothing of the
// writers' left in them: a killed writer leaves its file only by dying, so a later writer
// of this run need not list them again (on a network home a listing is several round
// trips). A folder where a file was left, young or held, is listed again next time.
struct CleanFolders {
    std::mutex lock;
    QSet<QString> names;
};

CleanFolders& cleanFolders() {
    static CleanFolders* folders = new CleanFolders;
    return *folders;
}

} // namespace

void RemoveStaleTempFiles(const QString& folder, const QString& prefix) {
    const QString key = prefix + QLatin1Char('\n') + folder;
    {
        const std::lock_guard held(cleanFolders().lock);
        if (cleanFolders().names.contains(key)) return;
    }
    // A writer holds a lock on its temporary file while it writes it, so a file that can
    // be locked, and is old, has no writer left.
    QDir dir(folder);
    const QStringList names = dir.entryList({prefix + QLatin1Char('*') + QLatin1String(kTempSuffix)},
                                            QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    // Nothing of the writers' there, in a folder that could be listed.
    if (names.isEmpty() && dir.exists()) {
        const std::lock_guard held(cleanFolders().lock);
        cleanFolders().names.insert(key);
    }
    int removed = 0;
    for (const QString& name : names) {
        if (removed >= kMaxStaleRemovals) break;
        // The pattern takes letters of any case; only the writers' own names count.
        if (!name.startsWith(prefix) || !name.endsWith(QLatin1String(kTempSuffix))) continue;
        const QByteArray path = nativePath(folder + QLatin1Char('/') + name);
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::time(nullptr) - held.st_mtime > kStaleTempSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // Only the file that was checked: not one put in its place meanwhile.
            struct stat now {};
            if (::lstat(path.constData(), &now) == 0 && now.st_ino == held.st_ino &&
                now.st_dev == held.st_dev && ::unlink(path.constData()) == 0)
                ++removed;
        }
        ::close(fd); // also lets the lock go
    }
}

int CreateReplacementFile(const QString& file, const QString& prefix, const struct stat* old,
                          QString* tempPath) {
    const QString folder = QFileInfo(file).absolutePath();
    RemoveStaleTempFiles(folder, prefix);
    // Only the user's own old file lends its permissions; a stranger's file at the name
    // says nothing of what the user wants.
    std::optional<mode_t> mode;
    if (old && old->st_uid == ::geteuid()) mode = old->st_mode & 07777;
    const std::optional<SharedFile> shared = sharedFile(folder);
    // Until its permissions are set, nobody else may read the new file.
    const int fd =
        CreateLockedTempFile(folder, prefix, mode || (shared && shared->classFolder) ? 0600 : 0666, tempPath);
    if (fd < 0) return fd;
    if (shared)
        shareNewFile(fd, *shared, mode);
    else if (mode)
        ::fchmod(fd, *mode);
    return fd;
}

int SyncFolder(const QString& folder) {
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) err = errno;
    ::close(fd);
    return err;
}

namespace {
std::function<void(const QString&)>& diskErrorReport() {
    static std::function<void(const QString&)> report;
    return report;
}
} // namespace

void SetDiskErrorReport(std::function<void(const QString& file)> report) {
    diskErrorReport() = std::move(report);
}

int PutInPlace(const QString& tempPath, const QString& file) {
    if (::rename(nativePath(tempPath).constData(), nativePath(file).constData()) != 0) return errno;
    // Renamed is saved: the new file is in place and the old one gone. A folder the user
    // may write to but not list cannot be opened for its sync, and a failed sync cannot
    // bring the old file back; only a disk error is worth telling.
    if (SyncFolder(QFileInfo(file).absolutePath()) == EIO && diskErrorReport()) diskErrorReport()(file);
    return 0;
}

bool RenameNoReplace(FolderItem* item, const QString& newName, int* code) {
    *code = kNoError;
    const FolderItem target = item->Parent().Child(newName);
    if (item->IsNull() || target.IsNull()) {
        *code = kInvalidName;
        return false;
    }
    if (target.Exists()) {
        *code = kAccessDenied;
        return false;
    }
    const QByteArray from = nativePath(item->Path());
    const QByteArray to = nativePath(target.Path());
    // renameat2 with RENAME_NOREPLACE refuses a taken name atomically; where the file
    // system does not offer it, a hard link does the same (it fails on a taken name).
    int rc = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
        rc = ::link(from.constData(), to.constData());
        if (rc == 0) ::unlink(from.constData());
    }
    if (rc != 0) {
        *code = errno == EEXIST ? kAccessDenied : ErrorCodeFromErrno(errno);
        return false;
    }
    *item = target;
    // Renamed is renamed: a folder that then fails to sync leaves the new name in place
    // all the same, and the caller goes on with it.
    SyncFolder(target.Parent().Path());
    return true;
}

int MakeEmptyFile(const FolderItem& file, bool* taken) {
    *taken = false;
    const FolderItem folder = file.Parent();
    if (file.IsNull() || folder.IsNull()) return kInvalidName;
    const std::optional<SharedFile> shared = sharedFile(folder.Path());
    const int fd = ::open(nativePath(file.Path()).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          shared && shared->classFolder ? 0600 : 0666);
    if (fd < 0) {
        *taken = errno == EEXIST;
        return *taken ? kAccessDenied : ErrorCodeFromErrno(errno);
    }
    if (shared) shareNewFile(fd, *shared);
    return ::close(fd) == 0 || errno == EINTR ? kNoError : ErrorCodeFromErrno(errno);
}

int WriteNewFile(const FolderItem& file, const QByteArray& bytes) {
    const FolderItem folder = file.Parent();
    if (file.IsNull() || folder.IsNull()) return kInvalidName;
    // Whatever stands at the name, a file, a link or a named pipe, stays as it is.
    if (file.Exists()) return kAccessDenied;
    QString tempPath;
    const std::optional<SharedFile> shared = sharedFile(folder.Path());
    const int fd = CreateLockedTempFile(folder.Path(), QLatin1String(kSaveTempPrefix),
                                        shared && shared->classFolder ? 0600 : 0666, &tempPath);
    if (fd < 0) return ErrorCodeFromErrno(errno);
    if (shared) shareNewFile(fd, *shared);
    int err = writeAll(fd, bytes);
    if (err == kNoError && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        err = ErrorCodeFromErrno(errno);
    if (err == kNoError) {
        // Renamed while still locked, so no cleanup in the folder ever takes it half-way.
        FolderItem placed(tempPath);
        if (RenameNoReplace(&placed, file.Name(), &err)) {
            ::close(fd);
            return kNoError;
        }
    }
    ::unlink(nativePath(tempPath).constData());
    ::close(fd);
    return err;
}

TextOutputStream::TextOutputStream() = default;
TextOutputStream::~TextOutputStream() {
    // A Create stream that was never closed is dropped: its temporary file is removed
    // and the old file stays, so a writer that stops half-way never leaves half a file.
    dropSave();
}
TextOutputStream::TextOutputStream(TextOutputStream&& other) noexcept {
    *this = std::move(other);
}
TextOutputStream& TextOutputStream::operator=(TextOutputStream&& other) noexcept {
    if (this != &other) {
        dropSave();
        m_saveFd = std::exchange(other.m_saveFd, -1);
        m_tempPath = std::move(other.m_tempPath);
        m_targetPath = std::move(other.m_targetPath);
        other.m_tempPath.clear();
        other.m_targetPath.clear();
        m_append = std::move(other.m_append);
        m_appendFile = std::move(other.m_appendFile);
        m_owner = other.m_owner;
        m_maxSize = other.m_maxSize;
        m_shared = other.m_shared;
        m_delimiter = std::move(other.m_delimiter);
        m_error = other.m_error;
        m_failed = other.m_failed;
        m_endChecked = other.m_endChecked;
        m_refusedOwner = other.m_refusedOwner;
    }
    return *this;
}

void TextOutputStream::dropSave() {
    if (m_saveFd >= 0) {
        ::unlink(nativePath(m_tempPath).constData());
        ::close(m_saveFd);
    }
    m_saveFd = -1;
    m_tempPath.clear();
    m_targetPath.clear();
}

TextOutputStream TextOutputStream::Create(const FolderItem& file, AtLink link) {
    TextOutputStream out;
    auto fail = [&out](int code) {
        out.m_error = code;
        out.m_failed = true;
        return std::move(out);
    };
    if (file.IsNull()) return fail(kInvalidName);
    const bool follow = link == AtLink::Follow;
    const QString target = follow ? FollowLinks(file.Path()) : file.Path();
    const QByteArray targetPath = nativePath(target);
    struct stat old {};
    const bool replacing =
        (follow ? ::stat(targetPath.constData(), &old) : ::lstat(targetPath.constData(), &old)) == 0;
    // A link that may not be followed stays, and so does the file it names. Should one be
    // put there while the file is written, the rename at Close replaces the link itself,
    // never what it names.
    if (replacing && S_ISLNK(old.st_mode)) return fail(kAccessDenied);
    // Only a regular file is replaced: a named pipe, a socket, a device or a folder in
    // its place is refused as a folder always was, and stays where it is.
    if (replacing && !S_ISREG(old.st_mode)) return fail(kAccessDenied);
    // A file that may not be written is not replaced either.
    if (replacing && ::access(targetPath.constData(), W_OK) != 0) return fail(kAccessDenied);
    QString tempPath;
    const int fd =
        CreateReplacementFile(target, QLatin1String(kSaveTempPrefix), replacing ? &old : nullptr, &tempPath);
    if (fd < 0) {
        const int err = errno;
        return fail(err != 0 && err != EEXIST ? ErrorCodeFromErrno(err) : diagnoseWrite(target));
    }
    out.m_saveFd = fd;
    out.m_tempPath = tempPath;
    out.m_targetPath = target;
    return out;
}

namespace {

// Holds an advisory lock on an appended file while one text goes in, so that
// two programs appending to one file (a student on two computers) never interleave
// their checks, writes and cut-backs. Waits a bounded time; an unlocked append still
// goes ahead rather than losing the line.
class AppendLock {
  public:
    explicit AppendLock(int fd) : m_fd(fd) {
        for (int tries = 0; tries < 400; ++tries) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                m_locked = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) return; // no locks on this file system
            ::usleep(5000);
        }
    }
    ~AppendLock() {
        if (m_locked) ::flock(m_fd, LOCK_UN);
    }
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

  private:
    int m_fd;
    bool m_locked = false;
};

// Appends `bytes` under the file's append lock. With `lineEnd`, a file cut short (half a
// line and no line end) first gets one, so that the text starts on a line of its own
// rather than being swallowed. A failed write cuts the file back to its length before
// it, so that half a line never joins onto the next good one.
// *replaced is set when, by the time the lock was had, the file was no longer at its name:
// another program of the user's put a fresh copy of it in its place (freshCopyAt), which
// the text goes to instead; nothing is written then.
int appendLocked(int fd, QByteArray bytes, const QByteArray* lineEnd, bool* replaced = nullptr,
                 const QByteArray* path = nullptr) {
    AppendLock lock(fd);
    if (replaced) {
        struct stat held {
        }, named{};
        *replaced = ::fstat(fd, &held) == 0 &&
                    (held.st_nlink == 0 || (path && ::lstat(path->constData(), &named) == 0 &&
                                            (named.st_dev != held.st_dev || named.st_ino != held.st_ino)));
        if (*replaced) return ErrorCodeFromErrno(ESTALE);
    }
    // The end as the file's server has it: a file share's client checks the size again
    // for a seek to the end, where the size it shows may still be from before another
    // computer's append.
    const off_t before = ::lseek(fd, 0, SEEK_END);
    if (before < 0) return ErrorCodeFromErrno(errno);
    char last = 0;
    if (lineEnd && before > 0 && ::pread(fd, &last, 1, before - 1) == 1 && last != '\n' && last != '\r')
        bytes.prepend(*lineEnd);
    qsizetype done = 0;
    const int err = writeAll(fd, bytes, &done);
    if (err != kNoError && done > 0) {
        // Cut back only what this write put in: its bytes end where the append left the
        // descriptor, whatever the file held before them.
        const off_t after = ::lseek(fd, 0, SEEK_CUR);
        const off_t start = after >= done ? after - done : -1;
        for (int tries = 0; start >= 0 && tries < 100 && ::ftruncate(fd, start) != 0 && errno == EINTR;
             ++tries) {
        }
    }
    return err;
}

// The largest file given a fresh copy of itself; a larger one only loses its write bits.
constexpr off_t kMaxFreshCopyBytes = off_t(64) << 20;

// The user's own file `name` in the open folder `folderFd` (a folder that others may write,
// at `folderPath`), opened as `fd`, whose mode lets others write it: the write bits come
// off, and, as whoever opened it for writing while it let him keeps what he opened (the
// mode is judged at the open), the file itself is replaced by a fresh one of the user's,
// holding the very same bytes, renamed in over it under its lock. What an old descriptor
// writes then goes to a file no name leads to. Returns the fresh file's descriptor, open
// for appending as `fd` was, with `fd` closed; or `fd` itself, its write bits taken away,
// when no fresh copy could be put in place; or -1 with errno ESTALE (`fd` closed) when the
// file was no longer at its name once locked: another program of the user's replaced it a
// moment before, and the name is opened again.
int freshCopyAt(int fd, int folderFd, const QString& folderPath, const QByteArray& name,
                const SharedFile& shared) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (st.st_mode & kWriteOfOthers) == 0) return fd;
    // Where no fresh copy can be had, the file itself loses the write bits of others.
    const auto lessWrite = [fd, &st] {
        (void)::fchmod(fd, st.st_mode & 07777 & ~kWriteOfOthers);
        return fd;
    };
    if (st.st_size > kMaxFreshCopyBytes) return lessWrite();
    // Under the append lock, as long as an append waits for it, so that no line of another
    // program of the user's goes in between the copy and the rename. The mode is left as
    // it is until then: every program of hers that opens the file meanwhile comes here too,
    // and finds the fresh copy once it has the lock.
    bool locked = false;
    for (int tries = 0; tries < 400 && !locked; ++tries) {
        locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (!locked && errno != EWOULDBLOCK && errno != EINTR) return lessWrite();
        if (!locked) ::usleep(5000);
    }
    if (!locked) return lessWrite();
    const auto keep = [fd, &lessWrite] {
        lessWrite();
        ::flock(fd, LOCK_UN);
        return fd;
    };
    struct stat named {};
    if (::fstat(fd, &st) != 0) return keep();
    if (::fstatat(folderFd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_dev != st.st_dev || named.st_ino != st.st_ino) {
        ::flock(fd, LOCK_UN);
        ::close(fd);
        errno = ESTALE;
        return -1;
    }
    if ((st.st_mode & kWriteOfOthers) == 0) {
        ::flock(fd, LOCK_UN);
        return fd;
    }
    QString tempPath;
    const int fresh = CreateLockedTempFile(folderPath, QLatin1String(kSaveTempPrefix), 0600, &tempPath);
    if (fresh < 0) return keep();
    shareNewFile(fresh, shared, st.st_mode & 07777);
    bool copied = true;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (off_t at = 0; copied && at < st.st_size;) {
        const ssize_t n =
            ::pread(fd, chunk.data(), size_t(std::min<off_t>(chunk.size(), st.st_size - at)), at);
        if (n < 0 && errno == EINTR) continue;
        copied = n > 0 && writeAll(fresh, QByteArray::fromRawData(chunk.constData(), n)) == kNoError;
        at += n > 0 ? n : 0;
    }
    const int flags = ::fcntl(fresh, F_GETFL);
    copied = copied && (::fsync(fresh) == 0 || errno == EINVAL || errno == EROFS) && flags >= 0 &&
             ::fcntl(fresh, F_SETFL, flags | O_APPEND) == 0;
    if (!copied || ::renameat(AT_FDCWD, nativePath(tempPath).constData(), folderFd, name.constData()) != 0) {
        ::unlink(nativePath(tempPath).constData());
        ::close(fresh);
        return keep();
    }
    SyncFolder(folderPath);
    ::flock(fresh, LOCK_UN);
    ::flock(fd, LOCK_UN);
    ::close(fd);
    return fresh;
}

} // namespace

TextOutputStream TextOutputStream::Append(const FolderItem& file, AtOwner owner, qint64 maxSize) {
    TextOutputStream out;
    if (file.IsNull()) {
        out.m_error = kInvalidName;
        out.m_failed = true;
        return out;
    }
    // Read access too, to look at the file's last byte; a file that may only be written
    // is appended to without that look. Never blocks: a named pipe put in place of the
    // file would otherwise hold the open until someone reads it. Only a regular file is
    // appended to; a pipe, a socket, a device or a folder is refused as a folder always was.
    // Never through a link at the name: whoever put it there chose the file it names.
    constexpr int kFlags = O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    const QByteArray path = nativePath(file.Path());
    out.m_appendFile = file;
    out.m_owner = owner;
    out.m_maxSize = maxSize;
    // Opened again when another program of the user's put a fresh copy of the file in its
    // place as it was opened (a bounded number of times).
    for (int attempt = 0;; ++attempt) {
        struct stat before {};
        const bool existed = ::lstat(path.constData(), &before) == 0;
        int fd = -1;
        // A file that a file server holds a lease on answers EWOULDBLOCK until the server
        // lets it go, which the refused open has asked for: a bounded wait, as for the lock.
        for (int tries = 0; tries < 400; ++tries) {
            fd = ::open(path.constData(), O_RDWR | kFlags, 0666);
            if (fd < 0 && errno == EACCES) fd = ::open(path.constData(), O_WRONLY | kFlags, 0666);
            if (fd >= 0 || (errno != EWOULDBLOCK && errno != EINTR)) break;
            ::usleep(5000);
        }
        if (fd < 0) {
            // ENXIO: a named pipe without a reader, or a socket; ELOOP: a link at the name.
            out.m_error = errno == ENXIO || errno == ELOOP ? kAccessDenied : ErrorCodeFromErrno(errno);
            out.m_failed = true;
            return out;
        }
        struct stat st {};
        const int flags = ::fcntl(fd, F_GETFL);
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            ::close(fd);
            out.m_error = kAccessDenied;
            out.m_failed = true;
            return out;
        }
        if (owner == AtOwner::Own &&
            (st.st_uid != ::geteuid() || (maxSize >= 0 && qint64(st.st_size) > maxSize))) {
            ::close(fd);
            out.m_error = kAccessDenied;
            out.m_failed = true;
            out.m_refusedOwner = true;
            return out;
        }
        // In a folder that others may write, the user's own file is never writable by
        // them: one just made gets what it gets there, an older one (made under a umask
        // that let the group write) is replaced by a fresh copy that is not.
        if (st.st_uid == ::geteuid()) {
            if (const std::optional<SharedFile> shared = sharedFile(file.Parent().Path())) {
                out.m_shared = true;
                if (!existed) {
                    shareNewFile(fd, *shared);
                } else if ((st.st_mode & kWriteOfOthers) != 0) {
                    const int folderFd = ::open(nativePath(file.Parent().Path()).constData(),
                                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                    if (folderFd < 0) {
                        ::fchmod(fd, st.st_mode & 07777 & ~kWriteOfOthers);
                    } else {
                        fd =
                            freshCopyAt(fd, folderFd, file.Parent().Path(), nativePath(file.Name()), *shared);
                        ::close(folderFd);
                        if (fd < 0 && attempt < 3) continue;
                        if (fd < 0) {
                            out.m_error = kAccessDenied;
                            out.m_failed = true;
                            return out;
                        }
                    }
                }
            }
        }
        // A file just made (empty) is on the disk by its name too before its first line.
        if (st.st_size == 0) SyncFolder(file.Parent().Path());
        auto f = std::make_unique<QFile>();
        if (!f->open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            out.m_error = kAccessDenied;
            out.m_failed = true;
            return out;
        }
        out.m_append = std::move(f);
        return out;
    }
}

bool TextOutputStream::IsOpen() const {
    return m_saveFd >= 0 || (m_append && m_append->isOpen());
}

void TextOutputStream::Write(const QString& text) {
    if (!IsOpen()) {
        if (!m_failed) {
            m_error = kInvalidName;
            m_failed = true;
        }
        return;
    }
    if (m_failed) return;
    QByteArray bytes = text.toUtf8();
    if (m_saveFd >= 0) {
        // Each write reaches the temporary file at once, so a full disk shows at the
        // write that failed.
        const int err = writeAll(m_saveFd, bytes);
        if (err != kNoError) {
            m_error = err;
            m_failed = true;
        }
        return;
    }
    const int err = appendBytes(bytes);
    if (err != kNoError) {
        m_error = err;
        m_failed = true;
    }
}

int TextOutputStream::appendBytes(QByteArray bytes) {
    // Only the first text of this stream is looked at for a line cut short.
    const QByteArray lineEnd = m_delimiter.isEmpty() ? QByteArray("\r\n") : m_delimiter.toUtf8();
    const QByteArray* checkEnd = m_endChecked ? nullptr : &lineEnd;
    m_endChecked = true;
    // Only her own file in a folder others may write is ever replaced by a fresh copy:
    // no other append looks at its name again.
    if (!m_shared) return appendLocked(m_append->handle(), std::move(bytes), checkEnd);
    const QByteArray path = nativePath(m_appendFile.Path());
    bool replaced = false;
    int err = appendLocked(m_append->handle(), bytes, checkEnd, &replaced, &path);
    // Another program of the user's put a fresh copy of the file in its place since it
    // was opened: the text goes to that one, opened again under the same rules.
    for (int tries = 0; replaced && tries < 3; ++tries) {
        TextOutputStream again = Append(m_appendFile, m_owner, m_maxSize);
        if (!again.IsOpen()) {
            m_refusedOwner = again.m_refusedOwner;
            return again.m_error != kNoError ? again.m_error : kAccessDenied;
        }
        m_append = std::move(again.m_append);
        m_shared = again.m_shared;
        err = appendLocked(m_append->handle(), bytes, &lineEnd, &replaced, m_shared ? &path : nullptr);
    }
    return err;
}

int OpenAppendAt(int folderFd, const QString& folderPath, const QString& name, bool* made) {
    if (made) *made = false;
    const QByteArray native = nativePath(name);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String("..")) {
        errno = EINVAL;
        return -1;
    }
    // As Append opens: never blocking on a pipe, never through a link at the name. The
    // name is tried as it is first, so a file that is there costs one open; a missing one
    // is made only while the name stays free, so "made" is known without a look first.
    constexpr int kFlags = O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    // Opened again when another program of the user's put a fresh copy of the file in its
    // place as it was opened (a bounded number of times).
    for (int attempt = 0;; ++attempt) {
        int fd = -1;
        bool created = false;
        for (int tries = 0; tries < 400; ++tries) {
            for (const int create : {0, O_CREAT | O_EXCL}) {
                fd = ::openat(folderFd, native.constData(), O_RDWR | kFlags | create, 0666);
                if (fd < 0 && errno == EACCES)
                    fd = ::openat(folderFd, native.constData(), O_WRONLY | kFlags | create, 0666);
                created = fd >= 0 && create != 0;
                if (fd >= 0 || (create == 0 ? errno != ENOENT : errno != EEXIST)) break;
            }
            // A file server's lease answers EWOULDBLOCK until it lets go: a bounded wait.
            if (fd >= 0 || (errno != EWOULDBLOCK && errno != EINTR && errno != EEXIST)) break;
            ::usleep(5000);
        }
        if (fd < 0) return -1;
        struct stat st {};
        const int flags = ::fcntl(fd, F_GETFL);
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            ::close(fd);
            errno = EINVAL;
            return -1;
        }
        // The rules of a folder that others may write, as for Append; the folder's own mode
        // is read from its descriptor, and only a shared folder asks whether it is the class's.
        struct stat folder {};
        if (st.st_uid == ::geteuid() && ::fstat(folderFd, &folder) == 0 &&
            (folder.st_mode & kWriteOfOthers) != 0) {
            if (const std::optional<SharedFile> shared = sharedFile(folderPath)) {
                if (created) {
                    shareNewFile(fd, *shared);
                } else if ((st.st_mode & kWriteOfOthers) != 0) {
                    fd = freshCopyAt(fd, folderFd, folderPath, native, *shared);
                    if (fd < 0 && attempt < 3) continue;
                    if (fd < 0) return -1;
                }
            }
        }
        if (made) *made = created;
        return fd;
    }
}

int AppendLineToFd(int fd, QByteArray bytes, const QByteArray& lineEnd) {
    // A file replaced by a fresh copy since it was opened is written no more: the caller
    // is told, and opens it again.
    bool replaced = false;
    int err = appendLocked(fd, std::move(bytes), &lineEnd, &replaced);
    if (err == kNoError && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        err = ErrorCodeFromErrno(errno);
    return err;
}

void TextOutputStream::WriteLine(const QString& text) {
    Write(text + m_delimiter);
}

bool TextOutputStream::Close() {
    if (m_saveFd >= 0) {
        if (!m_failed) {
            // Every byte must be on the disk, and the file closed without an error,
            // before the old file is replaced; otherwise the temporary file is dropped
            // and the old one stays.
            int err = 0;
            if (::fsync(m_saveFd) != 0 && errno != EINVAL && errno != EROFS) err = errno;
            const int fd = std::exchange(m_saveFd, -1);
            if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
            if (err == 0) err = PutInPlace(m_tempPath, m_targetPath);
            if (err != 0) {
                m_error = ErrorCodeFromErrno(err);
                m_failed = true;
                ::unlink(nativePath(m_tempPath).constData());
            }
            m_tempPath.clear();
            m_targetPath.clear();
        } else {
            dropSave();
        }
    } else if (m_append) {
        if (!m_append->flush() && !m_failed) {
            m_error = errno ? ErrorCodeFromErrno(errno) : kDiskFull;
            m_failed = true;
        }
        const int fd = m_append->handle();
        // fsync reports write-back failures that a plain close would lose.
        if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && !m_failed) {
            m_error = ErrorCodeFromErrno(errno);
            m_failed = true;
        }
        m_append->close();
        if (m_append->error() != QFileDevice::NoError && !m_failed) {
            m_error = kDiskFull;
            m_failed = true;
        }
        m_append.reset();
    }
    // Closing again gives the same answer as the first Close.
    return !m_failed;
}

} // namespace fw
