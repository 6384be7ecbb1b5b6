#include "ClassFolderSetUp.h"

#include "AlgebraCompKestal.h"
#include "OutputModes.h"
#include "SaveFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <acl/libacl.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <set>
#include <sys/acl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace AppFolders {

QString AccountName(uid_t uid) {
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

QString GroupName(gid_t gid) {
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->gr_name)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(gid);
}

QString ShellQuoted(QString path) {
    path.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + path + QLatin1Char('\'');
}

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

QString modeText(mode_t mode) {
    return QString::number(mode & 07777, 8);
}

QString edition() {
    auto& K = AlgebraCompKestal::P();
    if (K.YrStr.isEmpty()) {
        ChangePresentation1::VerLicense();
        Edition::SetEditionFromVersion();
    }
    return EditionFolderName();
}

QString errorText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Owner, group and mode, as `ls -l` readers know them: "ava:class7b 2770".
QString ownedText(uid_t uid, gid_t gid, mode_t mode) {
    return AccountName(uid) + QLatin1Char(':') + GroupName(gid) + QLatin1Char(' ') + modeText(mode);
}
QString ownedText(const struct stat& st) {
    return ownedText(st.st_uid, st.st_gid, st.st_mode);
}

QString childPath(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// A folder held open for the whole run. Everything below the class folder is reached from
// the descriptors held, never by a path looked up again: whatever a student renames or
// links in the class folder meanwhile, root acts only on the folders it opened.
class HeldFolder {
  public:
    HeldFolder() = default;
    explicit HeldFolder(int fd) : m_fd(fd) {}
    HeldFolder(HeldFolder&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    HeldFolder& operator=(HeldFolder&& other) noexcept {
        if (this != &other) {
            close();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder() { close(); }
    int fd() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

  private:
    void close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }
    int m_fd = -1;
};

// A folder at a name in a held folder, and never what a link there points to.
HeldFolder openFolderAt(int at, const QByteArray& name) {
    return HeldFolder(::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Whether an account other than root may write the folder: its owner (who may change its
// permissions), its group or everyone. Entries of an access list show in the group's bits.
bool othersMayWrite(const struct stat& st) {
    return st.st_uid != 0 || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

constexpr int kMostLinks = 40; // as the kernel follows in one path
constexpr int kMostTries = 10; // of a name that keeps changing under the command

QString linkTarget(int at, const QByteArray& name) {
    char target[PATH_MAX];
    const ssize_t n = ::readlinkat(at, name.constData(), target, sizeof target);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(target, int(n)));
}

// The folders from "/" to the class folder's parent, each opened from the one before.
struct ReachedFolders {
    std::vector<HeldFolder> folders;
    QStringList paths; // each one's path, for what is told
};

// Reaches the folder that holds the class folder, from "/", one name at a time. A link on
// the way is followed only where no account but root could have put it there or can
// change it; a missing folder is made, root's, 0755.
bool reachParent(const QStringList& parts, ReachedFolders& r, PrepareOutcome& out) {
    r.folders.emplace_back(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    r.paths << QStringLiteral("/");
    if (!r.folders.back().valid()) {
        out.error = QStringLiteral("cannot open /: ") + errorText(errno);
        return false;
    }
    std::deque<QString> pending(parts.begin(), parts.end());
    int links = 0;
    int tries = 0;
    while (!pending.empty()) {
        const QString name = pending.front();
        pending.pop_front();
        if (name.isEmpty() || name == QLatin1String(".")) continue;
        if (name == QLatin1String("..")) {
            if (r.folders.size() > 1) {
                r.folders.pop_back();
                r.paths.removeLast();
            }
            continue;
        }
        const int at = r.folders.back().fd();
        const QByteArray n = native(name);
        const QString path = childPath(r.paths.last(), name);
        HeldFolder next = openFolderAt(at, n);
        if (!next.valid() && errno == ENOENT) {
            if (::mkdirat(at, n.constData(), 0755) != 0 && errno != EEXIST) {
                out.error = QStringLiteral("cannot make ") + path + QStringLiteral(": ") + errorText(errno);
                return false;
            }
            next = openFolderAt(at, n);
            struct stat st {};
            // The umask may have taken bits away; a folder someone else put there meanwhile is
            // only passed through.
            if (next.valid() && ::fstat(next.fd(), &st) == 0 && st.st_uid == 0 &&
                ::fchmod(next.fd(), 0755) == 0)
                out.done << QStringLiteral("made ") + path + QStringLiteral(" (") +
                                ownedText(0, st.st_gid, 0755) + QLatin1Char(')');
        }
        if (!next.valid()) {
            const int why = errno;
            struct stat st {};
            if ((why == ELOOP || why == ENOTDIR || why == ENOENT) &&
                ::fstatat(at, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
                struct stat folder {};
                if (::fstat(at, &folder) != 0 || othersMayWrite(folder) || st.st_uid != 0) {
                    out.error = QStringLiteral("refused ") + path + QStringLiteral(": it is a link, in ") +
                                r.paths.last() + QStringLiteral(" (") + ownedText(folder) +
                                QStringLiteral("), that an account other than root could have put there or "
                                               "could change; give the class folder's own path, through "
                                               "folders only root may write");
                    return false;
                }
                const QString target = linkTarget(at, n);
                if (target.isEmpty() || ++links > kMostLinks) {
                    out.error = QStringLiteral("cannot follow ") + path + QStringLiteral(": ") +
                                errorText(target.isEmpty() ? errno : ELOOP);
                    return false;
                }
                const QStringList through = target.split(QLatin1Char('/'), Qt::SkipEmptyParts);
                pending.insert(pending.begin(), through.begin(), through.end());
                if (target.startsWith(QLatin1Char('/'))) {
                    r.folders.resize(1);
                    r.paths = QStringList{r.paths.first()};
                }
                continue;
            }
            if (why == ENOENT && ++tries < kMostTries) {
                pending.push_front(name); // removed again between its making and its opening
                continue;
            }
            out.error = why == ENOTDIR || (why == ELOOP && !S_ISLNK(st.st_mode))
                            ? path + QStringLiteral(" is not a folder")
                            : QStringLiteral("cannot open ") + path + QStringLiteral(": ") + errorText(why);
            return false;
        }
        r.folders.push_back(std::move(next));
        r.paths << path;
    }
    return true;
}

// Says where a student could, after this run, put another folder or a link at the class
// folder's name: in its parent, if any account but root may write it, and in a folder
// further up whose entry on the way one of them may rename.
void warnOfSwaps(const ReachedFolders& r, int classFd, PrepareOutcome& out) {
    const auto warn = [&out](const QString& folder, const struct stat& st) {
        out.warnings << QStringLiteral("warning: ") + folder +
                            QStringLiteral(" may be written by accounts other than root (") + ownedText(st) +
                            QStringLiteral(
                                "): keep the class folder in a folder only root may write, where no "
                                "student could have made it or can put another folder or a link "
                                "in its place");
    };
    const size_t count = r.folders.size();
    for (size_t k = 0; k < count; ++k) {
        struct stat folder {};
        struct stat entry {};
        const int below = k + 1 < count ? r.folders[k + 1].fd() : classFd;
        if (::fstat(r.folders[k].fd(), &folder) != 0 || ::fstat(below, &entry) != 0) continue;
        if (!othersMayWrite(folder)) continue;
        // The sticky bit keeps root's entry in root's folder where it is.
        const bool parent = k + 1 == count;
        const bool kept = (folder.st_mode & S_ISVTX) && folder.st_uid == 0 && entry.st_uid == 0;
        if (parent || !kept) warn(r.paths[int(k)], folder);
    }
}

// Moves whatever is not a folder at the name aside, in the same held folder, never
// following it.
bool moveAside(int at, const QByteArray& name, const QString& path, const struct stat& st,
               QStringList& done) {
    const QString suffix = QStringLiteral(".moved-aside-") +
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QByteArray aside = name + native(suffix);
    int rc = ::renameat2(at, name.constData(), at, aside.constData(), RENAME_NOREPLACE);
    // A share whose server takes no flags (NFS) renames without them.
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS))
        rc = ::renameat(at, name.constData(), at, aside.constData());
    if (rc != 0) return false;
    done << QStringLiteral("moved ") +
                (S_ISLNK(st.st_mode) ? QStringLiteral("a link") : QStringLiteral("a file")) +
                QStringLiteral(" of ") + AccountName(st.st_uid) + QStringLiteral(" at ") + path +
                QStringLiteral(" aside to ") + path + suffix;
    return true;
}

// An entry of an access list that names an account or a group, with its bits (r 4, w 2,
// x 1).
struct NamedEntry {
    acl_tag_t tag = ACL_UNDEFINED_TAG;
    id_t id = 0;
    int bits = 0;
};

// An access list of libacl's, freed with it.
class AccessList {
  public:
    explicit AccessList(acl_t list) : m_list(list) {}
    AccessList(AccessList&& other) noexcept : m_list(std::exchange(other.m_list, nullptr)) {}
    AccessList(const AccessList&) = delete;
    AccessList& operator=(const AccessList&) = delete;
    ~AccessList() {
        if (m_list) ::acl_free(m_list);
    }
    acl_t get() const { return m_list; }
    acl_t* slot() { return &m_list; } // where acl_create_entry may put a larger list
    explicit operator bool() const { return m_list != nullptr; }

  private:
    acl_t m_list = nullptr;
};

constexpr char kDefaultListName[] = "system.posix_acl_default";
constexpr int kMostEntries = 1024; // far above what a file system keeps on one folder

// The path of a held descriptor, for the calls that take only a path (a folder's default
// list): the kernel resolves it to the folder held, whatever is at its name now.
QByteArray heldPath(int fd) {
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}

QString bitsText(int bits) {
    return QString(QLatin1Char(bits & 4 ? 'r' : '-')) + QLatin1Char(bits & 2 ? 'w' : '-') +
           QLatin1Char(bits & 1 ? 'x' : '-');
}

QString entryText(const NamedEntry& e) {
    return (e.tag == ACL_USER ? QStringLiteral("user:") + AccountName(uid_t(e.id))
                              : QStringLiteral("group:") + GroupName(gid_t(e.id))) +
           QLatin1Char(':') + bitsText(e.bits);
}

int entryBits(acl_entry_t entry) {
    acl_permset_t set = nullptr;
    if (::acl_get_permset(entry, &set) != 0) return 0;
    return (::acl_get_perm(set, ACL_READ) == 1 ? 4 : 0) | (::acl_get_perm(set, ACL_WRITE) == 1 ? 2 : 0) |
           (::acl_get_perm(set, ACL_EXECUTE) == 1 ? 1 : 0);
}

// The named entries of a list, and the bits of its group entry.
std::vector<NamedEntry> namedEntries(acl_t list, int* groupBits = nullptr) {
    std::vector<NamedEntry> named;
    acl_entry_t entry = nullptr;
    int which = ACL_FIRST_ENTRY;
    for (int k = 0; k < kMostEntries && ::acl_get_entry(list, which, &entry) == 1; ++k) {
        which = ACL_NEXT_ENTRY;
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        if (::acl_get_tag_type(entry, &tag) != 0) continue;
        if (tag == ACL_GROUP_OBJ && groupBits) *groupBits = entryBits(entry);
        if (tag != ACL_USER && tag != ACL_GROUP) continue;
        void* qualifier = ::acl_get_qualifier(entry);
        if (!qualifier) continue;
        named.push_back({tag, *static_cast<id_t*>(qualifier), entryBits(entry)});
        ::acl_free(qualifier);
    }
    return named;
}

bool addEntry(AccessList& list, acl_tag_t tag, const id_t* id, int bits) {
    acl_entry_t entry = nullptr;
    acl_permset_t set = nullptr;
    if (::acl_create_entry(list.slot(), &entry) != 0 || ::acl_set_tag_type(entry, tag) != 0 ||
        (id && ::acl_set_qualifier(entry, id) != 0) || ::acl_get_permset(entry, &set) != 0 ||
        ::acl_clear_perms(set) != 0)
        return false;
    if (((bits & 4) && ::acl_add_perm(set, ACL_READ) != 0) ||
        ((bits & 2) && ::acl_add_perm(set, ACL_WRITE) != 0) ||
        ((bits & 1) && ::acl_add_perm(set, ACL_EXECUTE) != 0))
        return false;
    return ::acl_set_permset(entry, set) == 0;
}

// The list of a folder with the class's permission bits: its owner's, group's and others'
// entries are the mode's, the named entries are those given, and the mask, with which the
// kernel bounds every named entry and the group's, is the class's group bits.
AccessList classList(mode_t perms, const std::vector<NamedEntry>& named) {
    AccessList list(::acl_init(int(named.size()) + 4));
    if (!list) return list;
    bool ok = addEntry(list, ACL_USER_OBJ, nullptr, int(perms >> 6) & 7) &&
              addEntry(list, ACL_GROUP_OBJ, nullptr, int(perms >> 3) & 7) &&
              addEntry(list, ACL_OTHER, nullptr, int(perms) & 7);
    for (const NamedEntry& e : named)
        ok = ok && addEntry(list, e.tag, &e.id, e.bits);
    if (!named.empty()) ok = ok && addEntry(list, ACL_MASK, nullptr, int(perms >> 3) & 7);
    if (!ok || ::acl_valid(list.get()) != 0) return AccessList(nullptr);
    return list;
}

// Whether a held folder has a default list (what the kernel gives everything made in it);
// `why` is set when that cannot be told. A file system without access lists has none.
bool hasDefaultList(int fd, int& why) {
    why = 0;
    if (::fgetxattr(fd, kDefaultListName, nullptr, 0) >= 0) return true;
    if (errno != ENODATA && errno != ENOTSUP) why = errno;
    return false;
}

// The school's choice for the folders in the class folder's parent: the default list that
// root put on the parent (a teacher's account on every class folder, say), which the kernel
// gives every folder made there. Only root can set a list on a folder of root's; on a
// folder of another account's the list is that account's, and none of it is taken.
struct SchoolList {
    bool present = false;
    std::vector<NamedEntry> named;
};

bool schoolListOf(int parent, const QString& parentPath, SchoolList& school, PrepareOutcome& out) {
    int why = 0;
    if (!hasDefaultList(parent, why)) {
        if (why == 0) return true;
        out.error = QStringLiteral("cannot read the default access list of ") + parentPath +
                    QStringLiteral(": ") + errorText(why);
        return false;
    }
    const AccessList list(::acl_get_file(heldPath(parent).constData(), ACL_TYPE_DEFAULT));
    if (!list) {
        out.error = QStringLiteral("cannot read the default access list of ") + parentPath +
                    QStringLiteral(": ") + errorText(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(parent, &st) != 0) {
        out.error = QStringLiteral("cannot look at ") + parentPath + QStringLiteral(": ") + errorText(errno);
        return false;
    }
    const std::vector<NamedEntry> named = namedEntries(list.get());
    if (st.st_uid != 0) {
        if (!named.empty()) {
            QStringList entries;
            for (const NamedEntry& e : named)
                entries << entryText(e);
            out.warnings << QStringLiteral("warning: the default access list of ") + parentPath +
                                QStringLiteral(" is ") + AccountName(st.st_uid) +
                                QStringLiteral(
                                    "'s, not root's: the class's folders keep none of its entries (") +
                                entries.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        return true;
    }
    school.present = true;
    school.named = named;
    return true;
}

bool sameEntry(const NamedEntry& a, const NamedEntry& b) {
    return a.tag == b.tag && a.id == b.id;
}

// Gives a held folder the class's access lists, as the kernel will judge them: where it has
// a list, or the school chose one on the parent, its group entry, mask and others' entry
// are the class's bits (a chmod changes only the mask of a list, so a group entry the
// folder inherited would stay narrower than the mode says), its named entries are the
// school's and no others (a student's on a tree she made go), and its default list is the
// school's with the class's bits, or none. On a file system without access lists the mode
// alone counts. What changed is added to `told`.
bool giveClassLists(int fd, mode_t perms, const SchoolList& school, QStringList& told, QString& error) {
    const AccessList now(::acl_get_fd(fd));
    if (!now) {
        if (errno == ENOTSUP) return true;
        error = QStringLiteral("cannot read its access list: ") + errorText(errno);
        return false;
    }
    int why = 0;
    const bool hadDefault = hasDefaultList(fd, why);
    if (why != 0) {
        error = QStringLiteral("cannot read its default access list: ") + errorText(why);
        return false;
    }
    const bool extended = ::acl_equiv_mode(now.get(), nullptr) != 0;
    if (!extended && !hadDefault && !school.present) return true;
    const auto chosen = [&school](const NamedEntry& e) {
        return std::any_of(school.named.begin(), school.named.end(),
                           [&e](const NamedEntry& s) { return sameEntry(s, e); });
    };
    QStringList removed;
    int groupBits = -1;
    for (const NamedEntry& e : namedEntries(now.get(), &groupBits))
        if (!chosen(e)) removed << QStringLiteral("removed ") + entryText(e);
    if (hadDefault) {
        const AccessList before(::acl_get_file(heldPath(fd).constData(), ACL_TYPE_DEFAULT));
        QStringList gone;
        if (before)
            for (const NamedEntry& e : namedEntries(before.get()))
                if (!chosen(e)) gone << entryText(e);
        if (!school.present)
            removed << QStringLiteral("removed its default access list") +
                           (gone.isEmpty()
                                ? QString()
                                : QStringLiteral(" (") + gone.join(QStringLiteral(", ")) + QLatin1Char(')'));
        else
            for (const QString& e : gone)
                removed << QStringLiteral("removed default ") + e;
    }
    const AccessList wanted = classList(perms, school.named);
    if (!wanted || ::acl_set_fd(fd, wanted.get()) != 0) {
        error = QStringLiteral("cannot give it the class's access list: ") + errorText(errno);
        return false;
    }
    if (school.present) {
        if (::acl_set_file(heldPath(fd).constData(), ACL_TYPE_DEFAULT, wanted.get()) != 0) {
            error = QStringLiteral("cannot give it the school's default access list: ") + errorText(errno);
            return false;
        }
    } else if (hadDefault && ::fremovexattr(fd, kDefaultListName) != 0 && errno != ENODATA) {
        error = QStringLiteral("cannot remove its default access list: ") + errorText(errno);
        return false;
    }
    if (!school.named.empty()) {
        QStringList entries;
        for (const NamedEntry& e : school.named)
            entries << entryText(e);
        told << QStringLiteral("with the school's ") + entries.join(QStringLiteral(", "));
    }
    const int classBits = int(perms >> 3) & 7;
    if (extended && groupBits >= 0 && groupBits != classBits)
        told << QStringLiteral("its access list's group entry was ") + bitsText(groupBits) +
                    QStringLiteral(", now ") + bitsText(classBits);
    told << removed;
    return true;
}

// What became of a folder given root's ownership, the group and the mode.
QString shapedLine(const QString& path, const struct stat& before, gid_t gid, mode_t mode) {
    const QString now = ownedText(0, gid, mode);
    if (before.st_uid == 0 && before.st_gid == gid && (before.st_mode & 07777) == mode)
        return QStringLiteral("kept ") + path + QStringLiteral(" (") + now + QLatin1Char(')');
    if (before.st_uid != 0)
        return QStringLiteral("took back ") + path + QStringLiteral(" from ") + AccountName(before.st_uid) +
               QStringLiteral(" (") + ownedText(before) + QStringLiteral("), now ") + now;
    return QStringLiteral("shaped ") + path + QStringLiteral(" (") + ownedText(before) +
           QStringLiteral("), now ") + now;
}

// Gives the held folder root's ownership, the group, the class's access lists and the mode
// (after the owner: a change of owner may take the setgid bit away; after the lists, which
// set the mode's permission bits from theirs). What the lists changed is added to `told`.
bool shape(int fd, gid_t gid, mode_t mode, const SchoolList& school, QStringList& told, QString& error) {
    if (::fchown(fd, 0, gid) != 0) {
        error = QStringLiteral("cannot give it to root and the class's group: ") + errorText(errno);
        return false;
    }
    if (!giveClassLists(fd, mode & 0777, school, told, error)) return false;
    if (::fchmod(fd, mode) != 0) {
        error = QStringLiteral("cannot give it the class's permissions: ") + errorText(errno);
        return false;
    }
    return true;
}

// A line of what was done, with what became of the folder's access lists.
QString withLists(const QString& line, const QStringList& told) {
    return told.isEmpty() ? line : line + QStringLiteral("; ") + told.join(QStringLiteral("; "));
}

// Makes one of the class's folders in a held folder, or takes it back, and holds it.
HeldFolder prepareOne(int at, const QString& name, const QString& path, gid_t gid, mode_t mode,
                      const SchoolList& school, QStringList& done, QString& error) {
    const QByteArray n = native(name);
    int why = 0;
    for (int tries = 0; tries < kMostTries; ++tries) {
        struct stat st {};
        bool made = false;
        if (::fstatat(at, n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                why = errno;
                break;
            }
            // Made closed and shaped before it opens: nobody finds it half made.
            if (::mkdirat(at, n.constData(), 0700) != 0) {
                if (errno == EEXIST) continue;
                why = errno;
                break;
            }
            made = true;
        } else if (!S_ISDIR(st.st_mode)) {
            if (!moveAside(at, n, path, st, done)) {
                why = errno;
                break;
            }
            continue;
        }
        HeldFolder folder = openFolderAt(at, n);
        struct stat before {};
        if (!folder.valid() || ::fstat(folder.fd(), &before) != 0) {
            why = errno;
            if (why == ELOOP || why == ENOTDIR || why == ENOENT) continue; // changed meanwhile
            break;
        }
        QStringList told;
        QString failed;
        if (!shape(folder.fd(), gid, mode, school, told, failed)) {
            error = QStringLiteral("cannot prepare ") + path + QStringLiteral(": ") + failed;
            return {};
        }
        done << withLists(made && before.st_uid == 0 ? QStringLiteral("made ") + path + QStringLiteral(" (") +
                                                           ownedText(0, gid, mode) + QLatin1Char(')')
                                                     : shapedLine(path, before, gid, mode),
                          told);
        return folder;
    }
    error = QStringLiteral("cannot make ") + path + QStringLiteral(": ") + errorText(why ? why : ELOOP);
    return {};
}

// Opens the class folder itself in its held parent, making it when missing; a link at its
// name is refused, whoever put it there.
HeldFolder openClassFolder(int parent, const QString& name, const QString& path, bool& made,
                           PrepareOutcome& out) {
    const QByteArray n = native(name);
    made = false;
    for (int tries = 0; tries < kMostTries; ++tries) {
        HeldFolder folder = openFolderAt(parent, n);
        if (folder.valid()) return folder;
        const int why = errno;
        if (why == ENOENT) {
            if (::mkdirat(parent, n.constData(), 0700) == 0)
                made = true;
            else if (errno != EEXIST) {
                out.error = QStringLiteral("cannot make ") + path + QStringLiteral(": ") + errorText(errno);
                return {};
            }
            continue;
        }
        struct stat st {};
        if ((why == ELOOP || why == ENOTDIR) &&
            ::fstatat(parent, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(st.st_mode)) {
                out.error =
                    QStringLiteral("refused ") + path + QStringLiteral(": it is a link of ") +
                    AccountName(st.st_uid) + QStringLiteral(" (to ") + linkTarget(parent, n) +
                    QStringLiteral("), not a folder; a class folder is never taken through a link, so "
                                   "give the folder's own path, in a folder only root may write");
                return {};
            }
            if (!S_ISDIR(st.st_mode)) {
                out.error = path + QStringLiteral(" is not a folder");
                return {};
            }
            continue; // a folder again: changed meanwhile
        }
        out.error = QStringLiteral("cannot open ") + path + QStringLiteral(": ") + errorText(why);
        return {};
    }
    out.error =
        QStringLiteral("cannot open ") + path + QStringLiteral(": it kept changing while it was looked at");
    return {};
}

// The proof that the class can use its folders as the kernel judges them (modes, access
// lists, the share's own rules): a child process with a classmate's credentials makes,
// writes and removes a file in each folder, through the descriptors held.
enum class CheckStep : int { Done, Become, Make, Write, Close, Remove };
struct CheckResult {
    int folder = -1;
    CheckStep step = CheckStep::Done;
    int error = 0;
};
constexpr int kCheckNames = 3;                         // names tried in a folder, should one be taken
constexpr auto kCheckBound = std::chrono::seconds(60); // a share that says nothing for that long
constexpr int kMostListed = 200000;                    // entries of one folder looked at for owners

// Whom the check runs as: an account that is not root, owns nothing in the class's folders
// and is named in none of their entries, with the class group as its only group (open to
// all: a group of none of theirs), so that the kernel judges it as any classmate of no
// special standing.
struct Checker {
    uid_t uid = 0;
    gid_t gid = 0;
    bool inClassGroup = false;
};

std::set<uid_t> ownersIn(const std::vector<int>& folders) {
    std::set<uid_t> owners;
    for (const int fd : folders) {
        const int listing = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (listing < 0) continue;
        DIR* d = ::fdopendir(listing);
        if (!d) {
            ::close(listing);
            continue;
        }
        int seen = 0;
        while (const dirent* e = ::readdir(d)) {
            if (++seen > kMostListed) break;
            struct stat st {};
            if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) owners.insert(st.st_uid);
        }
        ::closedir(d);
    }
    return owners;
}

std::optional<Checker> checkerFor(const std::vector<int>& folders, const std::optional<gid_t>& group,
                                  const SchoolList& school) {
    const std::set<uid_t> owners = ownersIn(folders);
    const auto named = [&school](acl_tag_t tag, id_t id) {
        return std::any_of(school.named.begin(), school.named.end(),
                           [tag, id](const NamedEntry& e) { return e.tag == tag && e.id == id; });
    };
    constexpr id_t kFirst = 65534; // nobody, nogroup
    constexpr id_t kTries = 256;
    Checker c;
    c.inClassGroup = group.has_value();
    bool found = false;
    for (id_t k = 0; k < kTries && !found; ++k) {
        c.uid = uid_t(kFirst - k);
        found = owners.count(c.uid) == 0 && !named(ACL_USER, c.uid);
    }
    if (!found) return std::nullopt;
    if (group) {
        c.gid = *group;
        return c;
    }
    for (id_t k = 0; k < kTries; ++k) {
        c.gid = gid_t(kFirst - k);
        if (c.gid != 0 && !named(ACL_GROUP, c.gid)) return c;
    }
    return std::nullopt;
}

// In the forked child: system calls only, as a child of a process of threads may make.
[[noreturn]] void runCheck(const Checker& c, const std::vector<int>& folders, const char* const* names,
                           int answer) {
    CheckResult r;
    const gid_t groups[1] = {c.gid};
    if (::setgroups(c.inClassGroup ? 1 : 0, groups) != 0 || ::setresgid(c.gid, c.gid, c.gid) != 0 ||
        ::setresuid(c.uid, c.uid, c.uid) != 0) {
        r.step = CheckStep::Become;
        r.error = errno;
    } else {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL); // set once the user is changed, which clears it
        for (size_t k = 0; k < folders.size() && r.step == CheckStep::Done; ++k) {
            r.folder = int(k);
            int file = -1;
            int used = 0;
            for (; used < kCheckNames; ++used) {
                file = ::openat(folders[k], names[used], O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                0600);
                if (file >= 0 || errno != EEXIST) break;
            }
            if (file < 0) {
                r = {int(k), CheckStep::Make, errno};
                break;
            }
            if (::write(file, "v", 1) != 1) {
                r = {int(k), CheckStep::Write, errno ? errno : EIO};
                ::close(file);
                break;
            }
            if (::close(file) != 0) {
                r = {int(k), CheckStep::Close, errno};
                break;
            }
            if (::unlinkat(folders[k], names[used], 0) != 0) r = {int(k), CheckStep::Remove, errno};
        }
        if (r.step == CheckStep::Done) r.folder = -1;
    }
    const ssize_t sent = ::write(answer, &r, sizeof r);
    ::_exit(sent == ssize_t(sizeof r) ? 0 : 1);
}

// Proves, before the folders are told ready, that the class can make, write and remove a
// file in each; where it cannot, says which folder, which step and what the kernel said.
bool proveClassCanUse(const std::vector<int>& folders, const QStringList& paths,
                      const std::optional<gid_t>& group, const SchoolList& school, PrepareOutcome& out) {
    const QString who = group ? QStringLiteral("a member of ") + GroupName(*group)
                              : QStringLiteral("an account other than root");
    const std::optional<Checker> checker = checkerFor(folders, group, school);
    if (!checker) {
        out.error = QStringLiteral(
            "cannot check the class's folders: no account was found that owns nothing in them");
        return false;
    }
    std::vector<QByteArray> names;
    for (int k = 0; k < kCheckNames; ++k)
        names.push_back(QByteArrayLiteral(".velquin-class-check-") + QByteArray::number(::getpid()) + '-' +
                        QByteArray::number(k));
    const char* const namePointers[kCheckNames] = {names[0].constData(), names[1].constData(),
                                                   names[2].constData()};
    int answer[2];
    if (::pipe2(answer, O_CLOEXEC) != 0) {
        out.error = QStringLiteral("cannot check the class's folders: ") + errorText(errno);
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        runCheck(*checker, folders, namePointers, answer[1]);
    }
    const int forkError = errno;
    ::close(answer[1]);
    CheckResult r;
    bool answered = false;
    if (child > 0) {
        const auto end = std::chrono::steady_clock::now() + kCheckBound;
        for (int turns = 0; turns < 1000; ++turns) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{answer[0], POLLIN, 0};
            const int ready = ::poll(&p, 1, int(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            answered = ready == 1 && ::read(answer[0], &r, sizeof r) == ssize_t(sizeof r);
            break;
        }
        if (!answered) ::kill(child, SIGKILL);
        for (int turns = 0; turns < 1000 && ::waitpid(child, nullptr, 0) < 0 && errno == EINTR; ++turns) {
        }
    }
    ::close(answer[0]);
    // Whatever a check cut short left behind goes.
    for (const int fd : folders)
        for (const QByteArray& name : names) {
            struct stat st {};
            if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
                st.st_uid == checker->uid)
                ::unlinkat(fd, name.constData(), 0);
        }
    if (child < 0) {
        out.error = QStringLiteral("cannot check the class's folders: ") + errorText(forkError);
        return false;
    }
    if (!answered) {
        out.error = QStringLiteral("the check that ") + who +
                    QStringLiteral(" can write in the class's folders did not end within ") +
                    QString::number(kCheckBound.count()) +
                    QStringLiteral(" seconds: the share may not be answering");
        return false;
    }
    if (r.step == CheckStep::Done) {
        out.done << QStringLiteral("checked: ") + who +
                        QStringLiteral(" made, wrote and removed a file in each of the class's folders");
        return true;
    }
    if (r.step == CheckStep::Become || r.folder < 0 || r.folder >= paths.size()) {
        out.error = QStringLiteral("cannot check the class's folders: ") + errorText(r.error);
        return false;
    }
    const QString path = paths[r.folder];
    const QString what = r.step == CheckStep::Make    ? QStringLiteral("make a file in it")
                         : r.step == CheckStep::Write ? QStringLiteral("write a file in it")
                         : r.step == CheckStep::Close ? QStringLiteral("finish writing a file in it")
                                                      : QStringLiteral("remove its own file from it");
    out.error = QStringLiteral("refused ") + path + QStringLiteral(": the class cannot use it: ") + who +
                QStringLiteral(" could not ") + what + QStringLiteral(" (") + errorText(r.error) +
                QStringLiteral("), whatever its permissions say; look at its access list (getfacl ") +
                ShellQuoted(path) + QStringLiteral(") and at the share's own rules");
    return false;
}

} // namespace

QStringList ClassFolderPaths(const QString& classFolder) {
    const QString year = classFolder + QLatin1Char('/') + edition();
    return {year,
            year + QStringLiteral("/results"),
            year + QStringLiteral("/results/scores"),
            year + QStringLiteral("/results/exercises"),
            year + QStringLiteral("/files"),
            year + QStringLiteral("/files/revision")};
}

PrepareOutcome PrepareClassFolder(const QString& classFolder, const std::optional<gid_t>& group) {
    PrepareOutcome out;
    if (::geteuid() != 0) {
        out.error = QStringLiteral("only root can prepare a class folder: run it with sudo");
        return out;
    }
    const QString root = QDir::cleanPath(QFileInfo(classFolder).absoluteFilePath());
    QStringList parts = root.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        out.error = QStringLiteral("/ cannot be a class folder");
        return out;
    }
    const QString name = parts.takeLast();
    ReachedFolders reached;
    if (!reachParent(parts, reached, out)) return out;
    bool made = false;
    const HeldFolder dir = openClassFolder(reached.folders.back().fd(), name, root, made, out);
    if (!dir.valid()) return out;
    struct stat before {};
    // The class folder is root's whoever made it, in the class's group and with the class's
    // permissions whatever it had: its owner may rename or remove anything in it, the sticky
    // bit notwithstanding, and a folder only root may write is no class's.
    const gid_t gid = group.value_or(0);
    const mode_t mode = group ? 03770 : 01777;
    SchoolList school;
    if (!schoolListOf(reached.folders.back().fd(), reached.paths.last(), school, out)) return out;
    QStringList told;
    QString failed;
    if (::fstat(dir.fd(), &before) != 0) failed = errorText(errno);
    if (!failed.isEmpty() || !shape(dir.fd(), gid, mode, school, told, failed)) {
        out.error = QStringLiteral("cannot prepare ") + root + QStringLiteral(": ") + failed;
        return out;
    }
    out.done << withLists(made && before.st_uid == 0 ? QStringLiteral("made ") + root + QStringLiteral(" (") +
                                                           ownedText(0, gid, mode) + QLatin1Char(')')
                                                     : shapedLine(root, before, gid, mode),
                          told);
    warnOfSwaps(reached, dir.fd(), out);
    // The class's folders, each held while those in it are made: from the top, each with
    // the folder it is in.
    const QStringList paths = ClassFolderPaths(root);
    const struct {
        int in; // -1: the class folder; else the folder of that row
        QString name;
    } tree[] = {{-1, edition()},
                {0, QStringLiteral("results")},
                {1, QStringLiteral("scores")},
                {1, QStringLiteral("exercises")},
                {0, QStringLiteral("files")},
                {4, QStringLiteral("revision")}};
    std::vector<HeldFolder> held;
    for (size_t k = 0; k < std::size(tree); ++k) {
        const int at = tree[k].in < 0 ? dir.fd() : held[size_t(tree[k].in)].fd();
        held.push_back(prepareOne(at, tree[k].name, paths[int(k)], gid, mode, school, out.done, out.error));
        if (!held.back().valid()) return out;
    }
    std::vector<int> folders{dir.fd()};
    for (const HeldFolder& f : held)
        folders.push_back(f.fd());
    out.ok = proveClassCanUse(folders, QStringList{root} + paths, group, school, out);
    return out;
}

std::optional<gid_t> ClassGroupOf(const QString& classFolder) {
    struct stat st {};
    // A folder of the class group's is written by its group, not by all.
    if (::stat(native(classFolder).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_IWGRP) &&
        !(st.st_mode & S_IWOTH))
        return st.st_gid;
    return std::nullopt;
}

namespace {

// A line as a terminal shows it: a control character (a line break or an escape in a name
// a student chose, a link's target) is written as \n, \r, \t or \xHH, a line or paragraph
// separator as \uHHHH, and a backslash doubled, so that no name starts a line of its own
// ("velquin: made ...") or steers the terminal.
QString printable(const QString& line) {
    QString shown;
    shown.reserve(line.size());
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u == u'\\')
            shown += QStringLiteral("\\\\");
        else if (u == u'\n')
            shown += QStringLiteral("\\n");
        else if (u == u'\r')
            shown += QStringLiteral("\\r");
        else if (u == u'\t')
            shown += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else if (c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            shown += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

void printLine(const QString& line, std::FILE* to) {
    std::fputs((QStringLiteral("velquin: ") + printable(line) + QLatin1Char('\n')).toLocal8Bit().constData(),
               to);
}

} // namespace

int RunPrepareCommand(const QString& classFolder, const QString& groupText, std::FILE* out, std::FILE* err) {
    std::optional<gid_t> group;
    if (!groupText.isEmpty()) {
        std::vector<char> buffer(16384);
        struct group entry {};
        struct group* found = nullptr;
        bool number = false;
        const uint id = groupText.toUInt(&number);
        if (number)
            group = gid_t(id);
        else if (::getgrnam_r(native(groupText).constData(), &entry, buffer.data(), buffer.size(), &found) ==
                     0 &&
                 found)
            group = found->gr_gid;
        if (!group) {
            printLine(QStringLiteral("no group ") + groupText, err);
            return 2;
        }
    }
    const PrepareOutcome outcome = PrepareClassFolder(classFolder, group);
    for (const QString& line : outcome.done)
        printLine(line, out);
    std::fflush(out);
    for (const QString& line : outcome.warnings)
        printLine(line, err);
    if (!outcome.ok) printLine(outcome.error, err);
    std::fflush(err);
    return outcome.ok ? 0 : 1;
}

bool IsClassKeepersFolder(const QString& folder, const QString& classFolder) {
    struct stat root {};
    if (::stat(native(classFolder).constData(), &root) != 0) return false;
    const auto keeper = [&root](uid_t uid) { return uid == 0 || uid == root.st_uid; };
    struct stat st {};
    if (::lstat(native(folder).constData(), &st) != 0) return false;
    // A link counts only when a keeper put it there (a share mounted through a link), and
    // only for a keeper's folder.
    if (S_ISLNK(st.st_mode) && (!keeper(st.st_uid) || ::stat(native(folder).constData(), &st) != 0))
        return false;
    return S_ISDIR(st.st_mode) && keeper(st.st_uid);
}

QString PrepareCommandFor(const QString& classFolder) {
    QString command = QStringLiteral("sudo velquin --prepare-class-folder ") + ShellQuoted(classFolder);
    if (const auto group = ClassGroupOf(classFolder))
        command += QStringLiteral(" --group ") + GroupName(*group);
    return command;
}

} // namespace AppFolders
