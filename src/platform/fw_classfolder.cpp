#include "fw_classfolder.h"

#include "fw_files_internal.h"
#include "fw_safewrites.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fw {

namespace {

// A default ACL on a folder: what the kernel gives every file and folder made in it.
bool hasDefaultAcl(const QByteArray& folder) {
    return ::getxattr(folder.constData(), "system.posix_acl_default", nullptr, 0) > 0;
}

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

} // namespace

// What files made in shared folders get (fw_files_internal.h says what each does).
namespace {
// What a file made in the folder of that status gets; `looked` false: the look failed.
std::optional<SharedFile> sharedFrom(bool looked, const struct stat& st, const QString& folder) {
    if (!looked || !S_ISDIR(st.st_mode) || (st.st_mode & kWriteOfOthers) == 0) return std::nullopt;
    if (!inClassFolder(folder)) return SharedFile{false, 0, 0};
    return SharedFile{true, mode_t(S_IRUSR | S_IWUSR | (st.st_mode & (S_IRGRP | S_IROTH))), st.st_gid};
}
} // namespace

std::optional<SharedFile> sharedFile(const QString& folder) {
    struct stat st {};
    return sharedFrom(::stat(nativePath(folder).constData(), &st) == 0, st, folder);
}

std::optional<SharedFile> sharedFileAt(int folderFd, const QString& folder) {
    struct stat st {};
    return sharedFrom(::fstat(folderFd, &st) == 0, st, folder);
}

void shareNewFile(int fd, const SharedFile& shared, std::optional<mode_t> keep) {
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

void SetClassFolder(const QString& folder) {
    const QString canonical = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
    const std::lock_guard<std::mutex> lock(classFolderMutex());
    classFolderPath() = canonical;
}

} // namespace fw
