#include "fw_folderitem.h"

#include "fw_date.h"
#include "fw_strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace fw {

int ErrorCodeFromErrno(int err) {
    switch (err) {
    case 0:
        return kNoError;
    case ENOENT:
    case ENOTDIR:
        return kNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
        return kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case ENOMEM:
    case EFBIG:
        return kDiskFull;
    case EIO:
        return kIOError;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return kFileInUse;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ELOOP:
        return kInvalidName;
    default:
        return kAccessDenied;
    }
}

namespace {

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

bool isDirectoryPath(const QString& path) {
    struct stat st {};
    return ::stat(nativePath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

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

} // namespace

FolderItem::FolderItem(const QString& path) {
    if (path.isEmpty() || path.contains(QChar(0))) return;
    m_path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString FolderItem::Name() const {
    if (IsNull()) return {};
    return QFileInfo(m_path).fileName();
}

FolderItem FolderItem::Child(const QString& name) const {
    if (IsNull() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return {};
    return FolderItem(m_path == QLatin1String("/") ? m_path + name : m_path + QLatin1Char('/') + name);
}

FolderItem FolderItem::Parent() const {
    if (IsNull() || m_path == QLatin1String("/")) return {};
    return FolderItem(QFileInfo(m_path).absolutePath());
}

bool FolderItem::Exists() const {
    if (IsNull()) return false;
    struct stat st {};
    return ::lstat(nativePath(m_path).constData(), &st) == 0;
}

bool FolderItem::Directory() const {
    return !IsNull() && isDirectoryPath(m_path);
}

bool FolderItem::IsRegularFile() const {
    struct stat st {};
    return !IsNull() && ::stat(nativePath(m_path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderItem::IsLink() const {
    struct stat st {};
    return !IsNull() && ::lstat(nativePath(m_path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool FolderItem::IsOwnRegularFile() const {
    struct stat st {};
    return !IsNull() && ::lstat(nativePath(m_path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_uid == ::geteuid();
}

bool FolderItem::IsReadable() const {
    return !IsNull() && ::access(nativePath(m_path).constData(), R_OK) == 0;
}

bool FolderItem::IsWriteable() const {
    return !IsNull() && ::access(nativePath(m_path).constData(), W_OK) == 0;
}

qint64 FolderItem::Length() const {
    if (IsNull()) return 0;
    struct stat st {};
    if (::stat(nativePath(m_path).constData(), &st) != 0 || S_ISDIR(st.st_mode)) return 0;
    return qint64(st.st_size);
}

double FolderItem::ModificationTotalSeconds() const {
    if (IsNull()) return 0;
    const QFileInfo info(m_path);
    if (!info.exists()) return 0;
    return Date::FromQDateTime(info.lastModified()).TotalSeconds();
}

bool FolderItem::CreateAsFolder() {
    if (IsNull()) {
        m_lastError = kInvalidName;
        return false;
    }
    if (::mkdir(nativePath(m_path).constData(), 0777) == 0) {
        m_lastError = kNoError;
        return true;
    }
    const int err = errno;
    if (err == EEXIST && isDirectoryPath(m_path)) {
        m_lastError = kNoError;
        return true;
    }
    m_lastError = ErrorCodeFromErrno(err);
    return false;
}

namespace {

// A default ACL on a folder: what the kernel gives every file and folder made in it.
bool hasDefaultAcl(const QByteArray& folder) {
    return ::getxattr(folder.constData(), "system.posix_acl_default", nullptr, 0) > 0;
}

constexpr mode_t kWriteOfOthers = S_IWGRP | S_IWOTH;

// What a folder made in a class folder should have, told by the class folder (the model).
struct ModelShare {
    bool acl = false;   // a default ACL: the kernel sets the permission bits
    mode_t perms = 0;   // permission bits a chmod may set (none under a default ACL)
    mode_t special = 0; // setgid and sticky
    gid_t group = 0;
    bool groupCounts = false; // the group bits give more than the bits of others
};

ModelShare modelShare(const struct stat& model, bool acl) {
    ModelShare m;
    m.acl = acl;
    const mode_t perms = model.st_mode & 0777;
    m.perms = acl ? 0 : perms;
    m.special = (model.st_mode & S_ISGID) |
                ((model.st_mode & S_ISVTX) != 0 || (model.st_mode & kWriteOfOthers) != 0 ? S_ISVTX : 0);
    m.group = model.st_gid;
    m.groupCounts = (((perms >> 3) & 07) & ~(perms & 07)) != 0;
    return m;
}

// How a folder of that status stands against the model.
FolderShare shareOf(const struct stat& folder, const ModelShare& m) {
    FolderShare r;
    r.group = m.group;
    r.groupWrong = m.groupCounts && folder.st_gid != m.group;
    const mode_t wanted = m.perms | m.special;
    r.wanted = m.acl ? (folder.st_mode & 0777) | m.special : wanted;
    const bool lacking = (wanted & ~folder.st_mode & 07777) != 0;
    r.state = lacking || r.groupWrong ? FolderShare::NotShared : FolderShare::Shared;
    return r;
}

} // namespace

bool FolderItem::CreateAsFolderLike(const FolderItem& model) {
    if (IsNull()) {
        m_lastError = kInvalidName;
        return false;
    }
    struct stat ms {};
    if (model.IsNull() || ::stat(nativePath(model.m_path).constData(), &ms) != 0 || !S_ISDIR(ms.st_mode))
        return CreateAsFolder();
    // Under a default ACL the kernel shapes the new folder from the ACL, which the mode
    // given to mkdir only narrows; otherwise the folder starts with the model's bits
    // (less the umask) and ShareLike gives it the rest.
    const bool acl = hasDefaultAcl(nativePath(Parent().m_path));
    const mode_t mode = acl ? 0777 : (ms.st_mode & 0777);
    // A whole class signs in at once on the first day: the folder is made under a hidden
    // name of its own and shared there, and only then put in place, never over a folder a
    // classmate put there first, so no classmate ever finds it with the maker's umask.
    // Where the file system cannot rename so, it is made in place and shared at once.
    if (isDirectoryPath(m_path)) {
        m_lastError = kNoError;
        return true;
    }
    const QByteArray target = nativePath(m_path);
    for (int tries = 0; tries < 20; ++tries) {
        const QByteArray temp =
            nativePath(Parent().Child(NewTempFileName(QLatin1String(kFolderTempPrefix))).m_path);
        if (::mkdir(temp.constData(), mode) != 0) {
            if (errno == EEXIST) continue;
            break;
        }
        ShareLike(FolderItem(QFile::decodeName(temp)), model);
        if (::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) {
            SyncFolder(Parent().m_path);
            m_lastError = kNoError;
            return true;
        }
        const int err = errno;
        ::rmdir(temp.constData());
        if (err == EINVAL || err == ENOSYS || err == ENOTSUP) break;
        m_lastError = err == EEXIST && isDirectoryPath(m_path) ? kNoError : ErrorCodeFromErrno(err);
        return m_lastError == kNoError;
    }
    if (::mkdir(target.constData(), mode) != 0) {
        const int err = errno;
        m_lastError = err == EEXIST && isDirectoryPath(m_path) ? kNoError : ErrorCodeFromErrno(err);
        return m_lastError == kNoError;
    }
    ShareLike(*this, model);
    m_lastError = kNoError;
    return true;
}

FolderShare ShareLike(const FolderItem& folder, const FolderItem& model) {
    FolderShare r;
    struct stat ms {};
    if (folder.IsNull() || model.IsNull() || ::stat(nativePath(model.Path()).constData(), &ms) != 0) return r;
    const ModelShare m = modelShare(ms, hasDefaultAcl(nativePath(model.Path())));
    // Never through a link at the folder's own name: anyone who writes the class folder
    // may have put it there, to have an administrator's chmod open up the folder it names.
    const QByteArray path = nativePath(folder.Path());
    struct stat fs {};
    if (::lstat(path.constData(), &fs) != 0 || !S_ISDIR(fs.st_mode)) return r;
    r = shareOf(fs, m);
    if (r.state == FolderShare::Shared) return r;
    if (fs.st_uid != ::geteuid() && ::geteuid() != 0) return r;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return r;
    struct stat now {};
    if (::fstat(fd, &now) == 0 && now.st_ino == fs.st_ino && now.st_dev == fs.st_dev) {
        // The group first: a chmod by an owner outside the folder's group drops setgid.
        if (r.groupWrong) (void)::fchown(fd, uid_t(-1), m.group);
        // Exactly the class folder's bits: a folder made 0755 also let others read
        // what a class folder of the group keeps from them.
        (void)::fchmod(fd, (m.acl ? now.st_mode & 0777 : m.perms) | m.special);
        if (::fstat(fd, &now) == 0) {
            r = shareOf(now, m);
            if (r.state == FolderShare::Shared) r.state = FolderShare::Fixed;
        }
    }
    ::close(fd);
    return r;
}

bool OthersMayWrite(const QString& folder) {
    struct stat st {};
    return ::stat(nativePath(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           (st.st_mode & kWriteOfOthers) != 0;
}

namespace {

std::mutex& classFolderMutex() {
    static std::mutex mutex;
    return mutex;
}
QString& classFolderPath() {
    static QString path;
    return path;
}

// Whether the folder lies in the class folder of this run.
bool inClassFolder(const QString& folder) {
    QString root;
    {
        const std::lock_guard<std::mutex> lock(classFolderMutex());
        root = classFolderPath();
    }
    if (root.isEmpty()) return false;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return !canonical.isEmpty() && (canonical == root || canonical.startsWith(root + QLatin1Char('/')));
}

// What a file this program makes in a folder that others may write gets: never a write
// bit for others; in the class folder also the read bits of the folder and its group
// (which a folder without setgid does not pass on), whatever the umask, as the class's
// teacher reads every student's files. Nothing in a folder nobody else writes, where the
// user's own default (0666 less the umask, or the folder's default ACL) holds.
struct SharedFile {
    bool classFolder;
    mode_t mode; // in the class folder
    gid_t group; // in the class folder
};
std::optional<SharedFile> sharedFile(const QString& folder) {
    struct stat st {};
    if (::stat(nativePath(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        (st.st_mode & kWriteOfOthers) == 0)
        return std::nullopt;
    if (!inClassFolder(folder)) return SharedFile{false, 0, 0};
    return SharedFile{true, mode_t(S_IRUSR | S_IWUSR | (st.st_mode & (S_IRGRP | S_IROTH))), st.st_gid};
}

// Gives a file just made in a shared folder what it gets there; `keep`, the mode of the
// user's own file that it replaces, less the write bits of others. A user outside the
// class folder's group keeps the file's group (the folder's other bits serve the class).
void shareNewFile(int fd, const SharedFile& shared, std::optional<mode_t> keep = std::nullopt) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return;
    if (shared.classFolder && st.st_gid != shared.group) (void)::fchown(fd, uid_t(-1), shared.group);
    if (keep)
        ::fchmod(fd, *keep & ~(kWriteOfOthers | S_ISUID | S_ISGID));
    else if (shared.classFolder)
        ::fchmod(fd, shared.mode);
    else if ((st.st_mode & kWriteOfOthers) != 0)
        ::fchmod(fd, st.st_mode & 07777 & ~kWriteOfOthers);
}

} // namespace

void SetClassFolder(const QString& folder) {
    const QString canonical = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
    const std::lock_guard<std::mutex> lock(classFolderMutex());
    classFolderPath() = canonical;
}

bool FolderItem::CreateAsFolderWithParents() {
    if (IsNull()) {
        m_lastError = kInvalidName;
        return false;
    }
    // Make the missing folders from the outermost in; the depth of a path is bounded
    // by its length.
    QStringList missing;
    FolderItem f = *this;
    while (!f.IsNull() && !f.Exists()) {
        missing.prepend(f.m_path);
        f = f.Parent();
    }
    if (missing.isEmpty()) {
        if (Directory()) {
            m_lastError = kNoError;
            return true;
        }
        m_lastError = kAccessDenied;
        return false;
    }
    for (const QString& path : missing) {
        FolderItem step(path);
        if (!step.CreateAsFolder()) {
            m_lastError = step.LastErrorCode();
            return false;
        }
    }
    m_lastError = kNoError;
    return true;
}

bool FolderItem::Delete() {
    if (IsNull()) {
        m_lastError = kInvalidName;
        return false;
    }
    const QByteArray p = nativePath(m_path);
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0) {
        m_lastError = ErrorCodeFromErrno(errno);
        return false;
    }
    const int rc = S_ISDIR(st.st_mode) ? ::rmdir(p.constData()) : ::unlink(p.constData());
    m_lastError = rc == 0 ? kNoError : ErrorCodeFromErrno(errno);
    return rc == 0;
}

QStringList FolderItem::EntryNames() const {
    if (!Directory()) return {};
    QStringList names = QDir(m_path).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = TextCompare(a, b);
        return c != 0 ? c < 0 : StrCompCase(a, b) < 0;
    });
    return names;
}

int FolderItem::Count() const {
    return int(EntryNames().size());
}

FolderItem FolderItem::Item(int index) const {
    const QStringList names = EntryNames();
    if (index < 1 || index > names.size()) return {};
    return Child(names[index - 1]);
}

FolderItem FolderItem::FromSaveInfo(const QString& info) {
    // Only an absolute path is a stored location; anything else names nothing.
    if (!info.startsWith(QLatin1Char('/'))) return {};
    return FolderItem(info);
}

bool FolderItem::operator==(const FolderItem& other) const {
    return m_path == other.m_path;
}

namespace {

// The device and inode of an item: of what a link at its name names when followed, else
// of the link itself. False when it does not exist.
bool statItem(const FolderItem& item, bool followLink, struct stat* st) {
    if (item.IsNull()) return false;
    const QByteArray path = nativePath(item.Path());
    return (followLink ? ::stat(path.constData(), st) : ::lstat(path.constData(), st)) == 0;
}

bool sameDeviceAndInode(const FolderItem& a, const FolderItem& b, bool followLink) {
    struct stat sa {};
    struct stat sb {};
    if (!statItem(a, followLink, &sa) || !statItem(b, followLink, &sb)) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

bool SameFile(const FolderItem& a, const FolderItem& b) {
    return sameDeviceAndInode(a, b, false);
}

bool SameFolder(const FolderItem& a, const FolderItem& b) {
    return sameDeviceAndInode(a, b, true);
}

// ---------------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------------

namespace {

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

QString FollowLinks(const QString& path) {
    QString target = path;
    for (int depth = 0; depth < 40 && QFileInfo(target).isSymLink(); ++depth)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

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

void RemoveStaleTempFiles(const QString& folder, const QString& prefix) {
    // A writer holds a lock on its temporary file while it writes it, so a file that can
    // be locked, and is old, has no writer left.
    const QStringList names = QDir(folder).entryList({prefix + QLatin1Char('*') + QLatin1String(kTempSuffix)},
                                                     QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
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
        m_delimiter = std::move(other.m_delimiter);
        m_error = other.m_error;
        m_failed = other.m_failed;
        m_endChecked = other.m_endChecked;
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

TextOutputStream TextOutputStream::Append(const FolderItem& file) {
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
    // In a folder that others may write, the user's own file is never writable by
    // them: one just made gets what it gets there, an older one (made under a umask
    // that let the group write) loses the write bits of others.
    if (st.st_uid == ::geteuid()) {
        if (const std::optional<SharedFile> shared = sharedFile(file.Parent().Path())) {
            if (!existed)
                shareNewFile(fd, *shared);
            else if ((st.st_mode & kWriteOfOthers) != 0)
                ::fchmod(fd, st.st_mode & 07777 & ~kWriteOfOthers);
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
int appendLocked(int fd, QByteArray bytes, const QByteArray* lineEnd) {
    AppendLock lock(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return ErrorCodeFromErrno(errno);
    const off_t before = st.st_size;
    char last = 0;
    if (lineEnd && before > 0 && ::pread(fd, &last, 1, before - 1) == 1 && last != '\n' && last != '\r')
        bytes.prepend(*lineEnd);
    qsizetype done = 0;
    const int err = writeAll(fd, bytes, &done);
    if (err != kNoError && done > 0) {
        for (int tries = 0; tries < 100 && ::ftruncate(fd, before) != 0 && errno == EINTR; ++tries) {
        }
    }
    return err;
}

} // namespace

int TextOutputStream::appendBytes(QByteArray bytes) {
    // Only the first text of this stream is looked at for a line cut short.
    if (m_endChecked) return appendLocked(m_append->handle(), std::move(bytes), nullptr);
    m_endChecked = true;
    const QByteArray lineEnd = m_delimiter.isEmpty() ? QByteArray("\r\n") : m_delimiter.toUtf8();
    return appendLocked(m_append->handle(), std::move(bytes), &lineEnd);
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
            if (created)
                shareNewFile(fd, *shared);
            else if ((st.st_mode & kWriteOfOthers) != 0)
                ::fchmod(fd, st.st_mode & 07777 & ~kWriteOfOthers);
        }
    }
    if (made) *made = created;
    return fd;
}

int AppendLineToFd(int fd, QByteArray bytes, const QByteArray& lineEnd) {
    int err = appendLocked(fd, std::move(bytes), &lineEnd);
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
