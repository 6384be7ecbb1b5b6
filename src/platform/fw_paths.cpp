/*
 * Turns path text into cleaned absolute paths and asks the file system about them afresh at each
 * call; besides the path, an item holds just the code of its last operation. Unusable text leaves
 * the path empty, and the methods that look at the disk test IsNull first, so such an item answers
 * false, zero or nothing. Looks made with stat follow a link at the item's name, those made with
 * lstat see the link itself. Creating and deleting map errno through ErrorCodeFromErrno, and
 * listings end in EntryNamesOf, which sets the order Item counts by.
 */
#include "fw_paths.h"

#include "fw_date.h"
#include "fw_files_internal.h"
#include "fw_strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // An errno not listed above still has to read as a failure, so it must not fall through to
    // kNoError.
    default:
        return kAccessDenied;
    }
}

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

bool isDirectoryPath(const QString& path) {
    struct stat st {};
    return ::stat(nativePath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

FolderItem::FolderItem(const QString& path) {
    // System calls take the path as a C string and would stop at a NUL, acting on a shorter path
    // than the one given.
    if (path.isEmpty() || path.contains(QChar(0))) return;
    // A relative path is fixed against the current directory now, so a later change of directory
    // does not move the item. Cleaning works on the text alone: "/a/x/../b" becomes "/a/b" even
    // when x is a link to elsewhere.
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
    // The root has no parent; the null item gives a walk upwards its end.
    if (IsNull() || m_path == QLatin1String("/")) return {};
    return FolderItem(QFileInfo(m_path).absolutePath());
}

bool FolderItem::Exists() const {
    if (IsNull()) return false;
    struct stat st {};
    // A link whose target is gone still exists here, though Directory and IsRegularFile are false
    // for it.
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
    // A name that does not exist yet gives false, even where its folder would let it be made.
    return !IsNull() && ::access(nativePath(m_path).constData(), W_OK) == 0;
}

qint64 FolderItem::Length() const {
    if (IsNull()) return 0;
    struct stat st {};
    // Zero also stands for a missing item or a folder, so it does not prove that an empty file is
    // there.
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
    // The process's umask takes bits off this mode: with 022 the folder gets 0755.
    if (::mkdir(nativePath(m_path).constData(), 0777) == 0) {
        m_lastError = kNoError;
        return true;
    }
    // Kept at once, because the stat inside isDirectoryPath may overwrite errno.
    const int err = errno;
    // A folder that is already there, perhaps made by another process a moment ago, counts as
    // success. A file at the name stays an error: EEXIST gives kAccessDenied.
    if (err == EEXIST && isDirectoryPath(m_path)) {
        m_lastError = kNoError;
        return true;
    }
    m_lastError = ErrorCodeFromErrno(err);
    return false;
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
    // With only "/a" there, "/a/b/c" leaves "/a/b" and then "/a/b/c" in the list, since each
    // parent is put in front.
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
        // Each step is an item of its own, so its error code has to be copied back here. Folders
        // made before a failed step stay.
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
    // The lstat above sends a link to a folder to unlink, which removes the link and leaves the
    // folder. rmdir takes only an empty folder; a filled one fails.
    const int rc = S_ISDIR(st.st_mode) ? ::rmdir(p.constData()) : ::unlink(p.constData());
    m_lastError = rc == 0 ? kNoError : ErrorCodeFromErrno(errno);
    return rc == 0;
}

QStringList FolderItem::EntryNames(const std::function<void()>& wentOn) const {
    if (IsNull()) return {};
    const int folder = ::open(nativePath(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return {};
    QStringList names = EntryNamesOf(folder, wentOn);
    ::close(folder);
    return names;
}

QStringList FolderItem::EntryNamesOf(int folderFd, const std::function<void()>& wentOn) {
    // One pass over the folder, its names kept: a folder of many thousand files on a share
    // costs one listing, and a wait on it hears from each name as it comes. The duplicate
    // shares the descriptor's position, so the listing starts from the top.
    const int copy = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return {};
    if (::lseek(copy, 0, SEEK_SET) != 0) {
        ::close(copy);
        return {};
    }
    // From here closedir also closes the duplicate; it is closed by hand only when fdopendir
    // fails.
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return {};
    }
    QStringList names;
    for (const struct dirent* e; (e = ::readdir(dir)) != nullptr;) {
        // Called before the skip below, so "." and ".." count as signs of life too.
        if (wentOn) wentOn();
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
        names.append(QFile::decodeName(n));
    }
    ::closedir(dir);
    // readdir gives names in no set order. The second comparison settles ties of the first, so
    // Item(i) does not hang on the file system's order.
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
    // Needed before the comparison: two failed looks would leave two zeroed structs that match.
    if (!statItem(a, followLink, &sa) || !statItem(b, followLink, &sb)) return false;
    // Inode numbers are unique only within one device, so both must agree; two hard links to one
    // file therefore count as the same.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

bool SameFile(const FolderItem& a, const FolderItem& b) {
    return sameDeviceAndInode(a, b, false);
}

bool SameFolder(const FolderItem& a, const FolderItem& b) {
    return sameDeviceAndInode(a, b, true);
}

QString FollowLinks(const QString& path) {
    QString target = path;
    // The bound ends a ring of links such as a to b to a; the path returned then is still a link.
    for (int depth = 0; depth < 40 && QFileInfo(target).isSymLink(); ++depth)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

} // namespace fw
