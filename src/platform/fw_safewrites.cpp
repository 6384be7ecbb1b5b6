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
#include <dirent.h>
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

namespace {

// Makes a new hidden file of that prefix, exclusively, at `dir` + its name from `folderFd`
// (AT_FDCWD with `dir` the folder's path and a slash), locked; its name in *name.
int lockedTempAt(int folderFd, const QString& dir, const QString& prefix, mode_t mode, QString* name) {
    // A name no other writer uses: random, made exclusively, a bounded number of tries.
    int err = EEXIST;
    for (int tries = 0; tries < 20 && err == EEXIST; ++tries) {
        const QString candidate = NewTempFileName(prefix);
        const int fd = ::openat(folderFd, nativePath(dir + candidate).constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            // Held while the descriptor is open: the mark of a writer at work.
            ::flock(fd, LOCK_EX | LOCK_NB);
            *name = candidate;
            return fd;
        }
        err = errno;
    }
    name->clear();
    errno = err;
    return -1;
}

void told(const Answered& answered, int folderFd) {
    if (answered) answered(folderFd);
}

} // namespace

int CreateLockedTempFile(const QString& folder, const QString& prefix, mode_t mode, QString* path) {
    const QString dir = folder + QLatin1Char('/');
    const int fd = lockedTempAt(AT_FDCWD, dir, prefix, mode, path);
    if (fd >= 0) *path = dir + *path;
    return fd;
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

namespace {

// Whether a listing of this run found the folder clean of the writers' files of that prefix.
bool foundClean(const QString& key) {
    const std::lock_guard held(cleanFolders().lock);
    return cleanFolders().names.contains(key);
}

// The most names a listing for left-over files reads: a folder of more is not a class's.
constexpr int kMostListed = 1 << 20;

// RemoveStaleTempFiles in the open folder `folderFd` (whose path is `folder`), each
// operation told.
void removeStaleAt(int folderFd, const QString& folder, const QString& prefix, const Answered& answered) {
    const QString key = prefix + QLatin1Char('\n') + folder;
    if (foundClean(key)) return;
    const int listed = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    told(answered, folderFd);
    // A folder the user may write but not list keeps whatever is in it.
    if (listed < 0) return;
    DIR* dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return;
    }
    const QByteArray start = nativePath(prefix);
    QStringList names;
    bool whole = false;
    for (int seen = 0; seen < kMostListed; ++seen) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        const int error = errno;
        told(answered, folderFd);
        if (!entry) {
            whole = error == 0;
            break;
        }
        const QByteArray name(entry->d_name);
        // Only the writers' own names count.
        if (name.startsWith(start) && name.endsWith(kTempSuffix)) names << QFile::decodeName(name);
    }
    ::closedir(dir);
    // Nothing of the writers' there, in a folder listed to its end.
    if (names.isEmpty() && whole) {
        const std::lock_guard held(cleanFolders().lock);
        cleanFolders().names.insert(key);
    }
    // A writer holds a lock on its temporary file while it writes it, so a file that can
    // be locked, and is old, has no writer left.
    int removed = 0;
    for (const QString& name : names) {
        if (removed >= kMaxStaleRemovals) break;
        const QByteArray native = nativePath(name);
        const int fd =
            ::openat(folderFd, native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        told(answered, folderFd);
        if (fd < 0) continue;
        struct stat held {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::time(nullptr) - held.st_mtime > kStaleTempSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // Only the file that was checked: not one put in its place meanwhile.
            struct stat now {};
            if (::fstatat(folderFd, native.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                now.st_ino == held.st_ino && now.st_dev == held.st_dev &&
                ::unlinkat(folderFd, native.constData(), 0) == 0)
                ++removed;
            told(answered, folderFd);
        }
        ::close(fd); // also lets the lock go
    }
}

} // namespace

void RemoveStaleTempFiles(const QString& folder, const QString& prefix) {
    if (foundClean(prefix + QLatin1Char('\n') + folder)) return;
    const int fd = ::open(nativePath(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    removeStaleAt(fd, folder, prefix, {});
    ::close(fd);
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

namespace {
std::function<void(const QString&)>& diskErrorReport() {
    static std::function<void(const QString&)> report;
    return report;
}
} // namespace

SaveTarget::~SaveTarget() {
    if (m_folderFd >= 0) ::close(m_folderFd);
}

SaveTarget::SaveTarget(SaveTarget&& other) noexcept {
    *this = std::move(other);
}

SaveTarget& SaveTarget::operator=(SaveTarget&& other) noexcept {
    if (this != &other) {
        if (m_folderFd >= 0) ::close(m_folderFd);
        m_folderFd = std::exchange(other.m_folderFd, -1);
        m_folder = std::move(other.m_folder);
        m_name = std::move(other.m_name);
        m_at = other.m_at;
        m_old = other.m_old;
        m_othersMayWrite = other.m_othersMayWrite;
    }
    return *this;
}

bool SaveTarget::Refused() const {
    return m_at == AtSaveName::Link || m_at == AtSaveName::NotAFile ||
           (m_at == AtSaveName::FileOfOthers && m_othersMayWrite);
}

QString SaveNameRefusal(AtSaveName at, const QString& shownName) {
    switch (at) {
    case AtSaveName::FileOfOthers:
        return QStringLiteral("A file of another account's is at %1: choose another name").arg(shownName);
    case AtSaveName::Link:
        return QStringLiteral("A link that someone else may have made is at %1, and a link in a folder "
                              "that others share is never followed: choose another name")
            .arg(shownName);
    case AtSaveName::NotAFile:
        return QStringLiteral("Something that is not a file is at %1: choose another name").arg(shownName);
    case AtSaveName::Free:
    case AtSaveName::OwnFile:
        break;
    }
    return QString();
}

namespace {

// Opens the folder at that absolute path one folder at a time, each a step of its own
// that is told: on a share each folder on the way is a round trip. The descriptor (for
// naming files in it, not for reading it) in *fd, or the errno of the step that failed.
int openFolderByFolder(const QString& folder, const Answered& answered, int* fd) {
    *fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (*fd < 0) return errno;
    const QStringList steps = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        const int next = ::openat(*fd, nativePath(step).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const int error = errno;
        told(answered, next >= 0 ? next : *fd);
        ::close(*fd);
        *fd = next;
        if (next < 0) return error;
    }
    return 0;
}

// How many links at a save's name are followed one after another, at most.
constexpr int kMostLinkSteps = 40;

} // namespace

int OpenSaveTarget(const QString& file, AtLink link, SaveTarget* target, const Answered& answered) {
    *target = SaveTarget();
    QString path = QFileInfo(file).absoluteFilePath();
    for (int step = 0; step < kMostLinkSteps; ++step) {
        const QFileInfo info(path);
        const QString folder = info.absolutePath();
        const QString name = info.fileName();
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return EISDIR;
        int fd = -1;
        if (const int error = openFolderByFolder(folder, answered, &fd); error != 0) return error;
        SaveTarget at;
        at.m_folderFd = fd;
        at.m_folder = folder;
        at.m_name = name;
        struct stat dir {};
        if (::fstat(fd, &dir) != 0) return errno;
        at.m_othersMayWrite = (dir.st_mode & kWriteOfOthers) != 0;
        const QByteArray native = nativePath(name);
        const bool there = ::fstatat(fd, native.constData(), &at.m_old, AT_SYMLINK_NOFOLLOW) == 0;
        const int error = errno;
        told(answered, fd);
        if (!there && error != ENOENT) return error;
        if (!there) {
            at.m_at = AtSaveName::Free;
        } else if (S_ISLNK(at.m_old.st_mode)) {
            at.m_at = AtSaveName::Link;
            // In a folder others may write, whoever may write it may have put the link
            // there to steer the save into a file of the user's: never followed there.
            if (link == AtLink::Follow && !at.m_othersMayWrite) {
                char to[4096];
                const ssize_t length = ::readlinkat(fd, native.constData(), to, sizeof to);
                const int readError = errno;
                told(answered, fd);
                if (length < 0) return readError;
                if (length >= ssize_t(sizeof to)) return ENAMETOOLONG;
                const QString named = QFile::decodeName(QByteArray(to, int(length)));
                path = QDir::isAbsolutePath(named) ? named : folder + QLatin1Char('/') + named;
                continue;
            }
        } else if (!S_ISREG(at.m_old.st_mode)) {
            at.m_at = AtSaveName::NotAFile;
        } else {
            at.m_at = at.m_old.st_uid == ::geteuid() ? AtSaveName::OwnFile : AtSaveName::FileOfOthers;
        }
        *target = std::move(at);
        return 0;
    }
    return ELOOP;
}

AtSaveName SaveRefusedAt(const QString& file) {
    SaveTarget target;
    if (OpenSaveTarget(file, AtLink::Follow, &target) != 0 || !target.Refused()) return AtSaveName::Free;
    return target.At();
}

int CreateReplacementFileAt(const SaveTarget& target, const QString& prefix, QString* tempName,
                            const Answered& answered) {
    const int folderFd = target.FolderFd();
    removeStaleAt(folderFd, target.Folder(), prefix, answered);
    // Only the user's own old file lends its permissions (see CreateReplacementFile).
    std::optional<mode_t> mode;
    if (target.At() == AtSaveName::OwnFile) mode = target.Old()->st_mode & 07777;
    const std::optional<SharedFile> shared = sharedFileAt(folderFd, target.Folder());
    told(answered, folderFd);
    // Until its permissions are set, nobody else may read the new file.
    const int fd = lockedTempAt(folderFd, QString(), prefix,
                                mode || (shared && shared->classFolder) ? 0600 : 0666, tempName);
    if (fd < 0) return fd;
    told(answered, folderFd);
    if (shared)
        shareNewFile(fd, *shared, mode);
    else if (mode)
        ::fchmod(fd, *mode);
    if (shared || mode) told(answered, folderFd);
    return fd;
}

int PutInPlaceAt(const SaveTarget& target, const QString& tempName, const Answered& answered) {
    const int folderFd = target.FolderFd();
    const QByteArray from = nativePath(tempName);
    const QByteArray to = nativePath(target.Name());
    int rc = 0;
    if (target.At() == AtSaveName::Free && target.OthersMayWrite()) {
        // Someone else may have put something at the free name meanwhile: it stays.
        rc = ::renameat2(folderFd, from.constData(), folderFd, to.constData(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            rc = ::linkat(folderFd, from.constData(), folderFd, to.constData(), 0);
            if (rc == 0) ::unlinkat(folderFd, from.constData(), 0);
        }
    } else {
        rc = ::renameat(folderFd, from.constData(), folderFd, to.constData());
    }
    const int error = errno;
    told(answered, folderFd);
    if (rc != 0) return error;
    // Renamed is saved (see PutInPlace); only a disk error is worth telling.
    const int dir = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    told(answered, folderFd);
    if (dir >= 0) {
        const bool failed = ::fsync(dir) != 0 && errno == EIO;
        ::close(dir);
        told(answered, folderFd);
        if (failed && diskErrorReport()) diskErrorReport()(target.Path());
    }
    return 0;
}

int SyncFolder(const QString& folder) {
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) err = errno;
    ::close(fd);
    return err;
}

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
        m_tempName = std::move(other.m_tempName);
        m_target = std::move(other.m_target);
        other.m_tempName.clear();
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
        m_refusedAt = other.m_refusedAt;
    }
    return *this;
}

void TextOutputStream::dropSave() {
    if (m_saveFd >= 0) {
        if (m_target) ::unlinkat(m_target->FolderFd(), nativePath(m_tempName).constData(), 0);
        ::close(m_saveFd);
    }
    m_saveFd = -1;
    m_tempName.clear();
    m_target.reset();
}

TextOutputStream TextOutputStream::Create(const FolderItem& file, AtLink link) {
    TextOutputStream out;
    auto fail = [&out](int code) {
        out.m_error = code;
        out.m_failed = true;
        return std::move(out);
    };
    if (file.IsNull()) return fail(kInvalidName);
    // The file is named from its folder from here on, so no link put on the way later
    // steers the save. A link that may not be followed stays, and so does the file it
    // names; should one be put there while the file is written, the rename at Close
    // replaces the link itself, never what it names.
    auto target = std::make_unique<SaveTarget>();
    if (const int error = OpenSaveTarget(file.Path(), link, target.get()); error != 0)
        return fail(error == ELOOP ? kAccessDenied : ErrorCodeFromErrno(error));
    // Only a regular file is replaced: a named pipe, a socket, a device or a folder in
    // its place is refused as a folder always was, and stays where it is. Another
    // account's file in a folder others may write is that account's.
    if (target->Refused()) {
        out.m_refusedAt = target->At();
        return fail(kAccessDenied);
    }
    // A file that may not be written is not replaced either.
    if (target->Old() &&
        ::faccessat(target->FolderFd(), nativePath(target->Name()).constData(), W_OK, 0) != 0)
        return fail(kAccessDenied);
    QString tempName;
    const int fd = CreateReplacementFileAt(*target, QLatin1String(kSaveTempPrefix), &tempName);
    if (fd < 0) {
        const int err = errno;
        return fail(err != 0 && err != EEXIST ? ErrorCodeFromErrno(err) : diagnoseWrite(target->Path()));
    }
    out.m_saveFd = fd;
    out.m_tempName = tempName;
    out.m_target = std::move(target);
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
            if (err == 0) err = PutInPlaceAt(*m_target, m_tempName);
            if (err != 0) {
                m_error = ErrorCodeFromErrno(err);
                m_failed = true;
                ::unlinkat(m_target->FolderFd(), nativePath(m_tempName).constData(), 0);
            }
            m_tempName.clear();
            m_target.reset();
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
