#include "ClassFolderSetUp.h"

#include "AlgebraCompKestal.h"
#include "OutputModes.h"
#include "SaveFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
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

// Gives the held folder root's ownership, the group and the mode (after the owner: a
// change of owner may take the setgid bit away).
bool shape(int fd, gid_t gid, mode_t mode) {
    return ::fchown(fd, 0, gid) == 0 && ::fchmod(fd, mode) == 0;
}

// Makes one of the class's folders in a held folder, or takes it back, and holds it.
HeldFolder prepareOne(int at, const QString& name, const QString& path, gid_t gid, mode_t mode,
                      QStringList& done, QString& error) {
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
        if (!shape(folder.fd(), gid, mode)) {
            why = errno;
            break;
        }
        done << (made && before.st_uid == 0 ? QStringLiteral("made ") + path + QStringLiteral(" (") +
                                                  ownedText(0, gid, mode) + QLatin1Char(')')
                                            : shapedLine(path, before, gid, mode));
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
    if (::fstat(dir.fd(), &before) != 0 || !shape(dir.fd(), gid, mode)) {
        out.error = QStringLiteral("cannot give ") + root + QStringLiteral(" the class's permissions: ") +
                    errorText(errno);
        return out;
    }
    out.done << (made && before.st_uid == 0 ? QStringLiteral("made ") + root + QStringLiteral(" (") +
                                                  ownedText(0, gid, mode) + QLatin1Char(')')
                                            : shapedLine(root, before, gid, mode));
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
        held.push_back(prepareOne(at, tree[k].name, paths[int(k)], gid, mode, out.done, out.error));
        if (!held.back().valid()) return out;
    }
    out.ok = true;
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
            std::fputs(("velquin: no group " + groupText + QLatin1Char('\n')).toLocal8Bit().constData(), err);
            return 2;
        }
    }
    const PrepareOutcome outcome = PrepareClassFolder(classFolder, group);
    for (const QString& line : outcome.done)
        std::fputs(("velquin: " + line + QLatin1Char('\n')).toLocal8Bit().constData(), out);
    std::fflush(out);
    for (const QString& line : outcome.warnings)
        std::fputs(("velquin: " + line + QLatin1Char('\n')).toLocal8Bit().constData(), err);
    if (!outcome.ok)
        std::fputs(("velquin: " + outcome.error + QLatin1Char('\n')).toLocal8Bit().constData(), err);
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
