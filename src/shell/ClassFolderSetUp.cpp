#include "ClassFolderSetUp.h"

#include "AlgebraCompKestal.h"
#include "OutputModes.h"
#include "SaveFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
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

// Gives the folder at the open descriptor root's ownership, the group and the mode.
bool shape(int fd, gid_t gid, mode_t mode) {
    return ::fchown(fd, 0, gid) == 0 && ::fchmod(fd, mode) == 0;
}

// Makes one of the class's folders, or takes it back; one line of what was done.
bool prepareOne(const QString& path, gid_t gid, mode_t mode, QStringList& done, QString& error) {
    const QByteArray p = native(path);
    const QString owned =
        QStringLiteral(" (root:") + GroupName(gid) + QLatin1Char(' ') + modeText(mode) + QLatin1Char(')');
    for (int tries = 0; tries < 10; ++tries) {
        struct stat st {};
        if (::lstat(p.constData(), &st) != 0) {
            if (errno != ENOENT) break;
            // Made closed and shaped before it opens: nobody finds it half made.
            if (::mkdir(p.constData(), 0700) != 0) {
                if (errno == EEXIST) continue;
                break;
            }
            const int fd = ::open(p.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            const bool ok = fd >= 0 && shape(fd, gid, mode);
            if (fd >= 0) ::close(fd);
            if (!ok) break;
            done << QStringLiteral("made ") + path + owned;
            return true;
        }
        if (!S_ISDIR(st.st_mode)) {
            // A link or a file in a folder's place: moved aside, never followed.
            const QString aside = path + QStringLiteral(".moved-aside-") +
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
            if (::rename(p.constData(), native(aside).constData()) != 0) break;
            done << QStringLiteral("moved ") +
                        (S_ISLNK(st.st_mode) ? QStringLiteral("a link") : QStringLiteral("a file")) +
                        QStringLiteral(" of ") + AccountName(st.st_uid) + QStringLiteral(" at ") + path +
                        QStringLiteral(" aside to ") + aside;
            continue;
        }
        const int fd = ::open(p.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ELOOP || errno == ENOTDIR) continue;
            break;
        }
        struct stat now {};
        bool ok = ::fstat(fd, &now) == 0 && now.st_ino == st.st_ino && now.st_dev == st.st_dev;
        if (ok && now.st_uid == 0 && now.st_gid == gid && (now.st_mode & 07777) == mode) {
            ::close(fd);
            done << QStringLiteral("kept ") + path + owned;
            return true;
        }
        ok = ok && shape(fd, gid, mode);
        ::close(fd);
        if (!ok) break;
        done << QStringLiteral("took back ") + path + owned + QStringLiteral(", which was ") +
                    AccountName(now.st_uid) + QStringLiteral("'s, ") + GroupName(now.st_gid) +
                    QLatin1Char(' ') + modeText(now.st_mode);
        return true;
    }
    error = QStringLiteral("cannot make ") + path + QStringLiteral(": ") +
            QString::fromLocal8Bit(std::strerror(errno));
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
    const QByteArray r = native(root);
    struct stat st {};
    if (::stat(r.constData(), &st) != 0) {
        // A class folder open to all, or the class group's: either way the sticky bit.
        const mode_t mode = group ? 03770 : 01777;
        if (errno != ENOENT || !QDir().mkpath(root) || ::chown(r.constData(), 0, group.value_or(0)) != 0 ||
            ::chmod(r.constData(), mode) != 0) {
            out.error = QStringLiteral("cannot make ") + root + QStringLiteral(": ") +
                        QString::fromLocal8Bit(std::strerror(errno));
            return out;
        }
        out.done << QStringLiteral("made ") + root + QStringLiteral(" (root:") +
                        GroupName(group.value_or(0)) + QLatin1Char(' ') + modeText(mode) + QLatin1Char(')');
    } else if (!S_ISDIR(st.st_mode)) {
        out.error = root + QStringLiteral(" is not a folder");
        return out;
    } else {
        // The class folder keeps its owner (a teacher's own folder stays the teacher's);
        // with a group it is the group's, and whoever may write it, the sticky bit keeps
        // the class's folders in it where they are.
        const mode_t before = st.st_mode & 07777;
        mode_t mode = group ? mode_t(03770) : before;
        if ((mode & 0022) != 0) mode |= S_ISVTX;
        const bool regroup = group && st.st_gid != *group;
        // The mode after the group: a change of group may take the setgid bit away.
        if ((regroup && ::chown(r.constData(), uid_t(-1), *group) != 0) ||
            ((mode != before || regroup) && ::chmod(r.constData(), mode) != 0)) {
            out.error = QStringLiteral("cannot give ") + root + QStringLiteral(" the class's permissions: ") +
                        QString::fromLocal8Bit(std::strerror(errno));
            return out;
        }
        out.done << (mode != before || regroup ? QStringLiteral("shaped ") : QStringLiteral("kept ")) + root +
                        QStringLiteral(" (") + AccountName(st.st_uid) + QLatin1Char(':') +
                        GroupName(group.value_or(st.st_gid)) + QLatin1Char(' ') + modeText(mode) +
                        QLatin1Char(')');
    }
    if (::stat(r.constData(), &st) != 0) {
        out.error = QStringLiteral("cannot read ") + root;
        return out;
    }
    // The class's permissions: the class folder's bits and setgid, and always the sticky bit.
    const mode_t mode = (st.st_mode & (0777 | S_ISGID)) | S_ISVTX;
    for (const QString& path : ClassFolderPaths(root))
        if (!prepareOne(path, st.st_gid, mode, out.done, out.error)) return out;
    out.ok = true;
    return out;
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
    if (!outcome.ok) {
        std::fputs(("velquin: " + outcome.error + QLatin1Char('\n')).toLocal8Bit().constData(), err);
        std::fflush(err);
        return 1;
    }
    return 0;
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
    struct stat st {};
    // A folder of the class group's (written by its group, not by all) names its group.
    if (::stat(native(classFolder).constData(), &st) == 0 && (st.st_mode & S_IWGRP) &&
        !(st.st_mode & S_IWOTH))
        command += QStringLiteral(" --group ") + GroupName(st.st_gid);
    return command;
}

} // namespace AppFolders
