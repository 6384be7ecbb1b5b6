// A class folder shared by many students: folders made in it serve everyone the class
// folder serves, whoever makes them first; what a student writes there stays that
// student's (no classmate changes or removes it) and the teacher reads it all; a file
// saved over another never takes its permissions from a stranger. Every case runs with
// real distinct uids in child processes (the tests run as root).
#include "SpecialFiles.h"
#include "TempDir.h"
#include "fw_classfolder.h"
#include "fw_filereads.h"
#include "fw_safewrites.h"

#include <QDir>
#include <array>
#include <QFile>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace fw;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
using velquin::test::ChildRun;
using velquin::test::RunAsUser;
using velquin::test::TempDir;
using velquin::test::TestUser;

namespace {

// Ids no account of the machine needs: a class group, two students and their teacher
// in it, and a stranger outside it.
constexpr gid_t kClass = 61700;
const TestUser kAva{61701, 61701, {kClass}};
const TestUser kBob{61702, 61702, {kClass}};
const TestUser kTeacher{61703, 61703, {kClass}};
const TestUser kRoot{0, 0, {0}};

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

struct stat statOf(const QString& path) {
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0) st.st_mode = 0;
    return st;
}

// Runs the body as the user, with the umask; its text, or why the child failed.
QString as(const TestUser& user, const std::function<QString()>& body, mode_t umask = 022) {
    const ChildRun run =
        RunAsUser(user, umask, std::chrono::seconds(20), [&] { return body().toUtf8(); });
    if (!run.finished) return QStringLiteral("child: ") + QString::fromStdString(run.why);
    return QString::fromUtf8(run.output);
}

const QString kOk = QStringLiteral("ok");

// The results folders under the class folder, made as the program makes them.
QString makeResultsFolders(const FolderItem& classFolder) {
    FolderItem f = classFolder;
    for (const char* name : {"Year 7 Velquin", "results", "scores"}) {
        f = f.Child(QString::fromLatin1(name));
        if (!f.Exists() && !f.CreateAsFolderLike(classFolder))
            return QStringLiteral("cannot make ") + f.Path();
    }
    FolderItem exercises = f.Parent().Child(QStringLiteral("exercises"));
    if (!exercises.Exists() && !exercises.CreateAsFolderLike(classFolder))
        return QStringLiteral("cannot make ") + exercises.Path();
    return kOk;
}

// A scores line appended and a saved set written, as a student's save does.
QString saveWork(const QString& scores, const QString& set, const QString& text) {
    TextOutputStream line = TextOutputStream::Append(FolderItem(scores));
    line.WriteLine(text);
    if (!line.Close()) return QStringLiteral("scores line refused: ") + QString::number(line.LastErrorCode());
    TextOutputStream whole = TextOutputStream::Create(FolderItem(set), AtLink::Refuse);
    whole.WriteLine(text);
    if (!whole.Close()) return QStringLiteral("set refused: ") + QString::number(whole.LastErrorCode());
    return kOk;
}

// Every way a classmate might change or remove a file; what got through.
QString tamper(const QString& path) {
    QStringList through;
    const QByteArray p = native(path);
    const int fd = ::open(p.constData(), O_WRONLY | O_APPEND | O_NOFOLLOW);
    if (fd >= 0) {
        through << QStringLiteral("opened for writing");
        ::close(fd);
    }
    TextOutputStream append = TextOutputStream::Append(FolderItem(path));
    append.WriteLine(QStringLiteral("forged"));
    if (append.Close()) through << QStringLiteral("appended");
    TextOutputStream replace = TextOutputStream::Create(FolderItem(path));
    replace.WriteLine(QStringLiteral("forged"));
    if (replace.Close()) through << QStringLiteral("replaced");
    if (::rename(p.constData(), (p + ".moved").constData()) == 0) {
        through << QStringLiteral("renamed");
        ::rename((p + ".moved").constData(), p.constData());
    }
    if (::unlink(p.constData()) == 0) through << QStringLiteral("removed");
    return through.isEmpty() ? kOk : through.join(QLatin1Char(','));
}

QString readsAll(const QStringList& paths) {
    for (const QString& path : paths) {
        QByteArray bytes;
        if (ReadWholeFile(FolderItem(path), 1 << 20, &bytes) != kNoError || bytes.isEmpty())
            return QStringLiteral("cannot read ") + path;
    }
    return kOk;
}

struct Layout {
    const char* name;
    mode_t mode;
    gid_t group;
};
// The share as a school makes it: open to all with the sticky bit, or the class group's
// with setgid, or the class group's without it.
const Layout kLayouts[] = {
    {"1777 open to all", 01777, 0},
    {"2770 of the class group", 02770, kClass},
    {"0770 of the class group, no setgid", 0770, kClass},
};

class ClassFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as several users";
        // The temporary folder itself lets everyone through, as the mount point does.
        ::chmod(native(tmp.path()).constData(), 0755);
    }
    void TearDown() override { SetClassFolder({}); }
    // A folder of that layout made by the administrator; the class folder of the run
    // (as the folder set-up names it) unless told otherwise.
    FolderItem classFolder(const Layout& layout, const QString& name = QStringLiteral("class"),
                           bool ofTheClass = true) const {
        const QString path = tmp.filePath(name);
        QDir().mkpath(path);
        ::chown(native(path).constData(), 0, layout.group);
        ::chmod(native(path).constData(), layout.mode);
        if (ofTheClass) SetClassFolder(path);
        return FolderItem(path);
    }
    TempDir tmp;
};

TEST_F(ClassFolder, FoldersMadeByWhoeverComesFirstServeTheWholeClass) {
    struct First {
        const char* name;
        TestUser user;
        mode_t umask;
    };
    const First firsts[] = {{"Ava first", kAva, 022}, {"Bob first", kBob, 077}, {"root first", kRoot, 022}};
    for (const Layout& layout : kLayouts) {
        for (const First& first : firsts) {
            SCOPED_TRACE(std::string(layout.name) + ", " + first.name);
            const FolderItem root = classFolder(layout, QString::fromLatin1(first.name).replace(' ', '_') +
                                                            QString::number(layout.mode, 8));
            ASSERT_EQ(as(first.user, [&] { return makeResultsFolders(root); }, first.umask), kOk);

            const QString base = root.Path() + QStringLiteral("/Year 7 Velquin/results");
            for (const QString& made : {root.Path() + QStringLiteral("/Year 7 Velquin"), base,
                                        base + QStringLiteral("/scores"), base + QStringLiteral("/exercises")}) {
                SCOPED_TRACE(made.toStdString());
                const struct stat st = statOf(made);
                EXPECT_EQ(st.st_mode & 0777, layout.mode & 0777);
                EXPECT_TRUE(st.st_mode & S_ISVTX) << "others may write it: it must keep each one's files";
                EXPECT_EQ(st.st_mode & S_ISGID, layout.mode & S_ISGID);
                if (layout.group != 0) {
                    EXPECT_EQ(st.st_gid, layout.group);
                }
            }
            // Both students, the one who came first and the other, save into it.
            const QString ava = base + QStringLiteral("/scores/yr7Class7BStudentAva.txt");
            const QString bob = base + QStringLiteral("/scores/yr7Class7BStudentBob.txt");
            const QString avaSet = base + QStringLiteral("/exercises/Ava set.vq7");
            const QString bobSet = base + QStringLiteral("/exercises/Bob set.vq7");
            for (const TestUser& student : {kAva, kBob})
                EXPECT_EQ(as(student, [&] { return makeResultsFolders(root); }), kOk);
            EXPECT_EQ(as(kAva, [&] { return saveWork(ava, avaSet, QStringLiteral("Ava 3 of 5")); }), kOk);
            EXPECT_EQ(as(kBob, [&] { return saveWork(bob, bobSet, QStringLiteral("Bob 4 of 5")); }), kOk);
        }
    }
}

TEST_F(ClassFolder, AStudentsFilesStayTheStudentsAndTheTeacherReadsThemAll) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        const FolderItem root = classFolder(layout, QStringLiteral("class") + QString::number(layout.mode, 8));
        ASSERT_EQ(as(kAva, [&] { return makeResultsFolders(root); }), kOk);
        const QString base = root.Path() + QStringLiteral("/Year 7 Velquin/results");
        const QString ava = base + QStringLiteral("/scores/yr7Class7BStudentAva.txt");
        const QString avaSet = base + QStringLiteral("/exercises/Ava set.vq7");
        const QString bob = base + QStringLiteral("/scores/yr7Class7BStudentBob.txt");
        // A umask that lets the group write (Debian's for private user groups) or one
        // that lets nobody read: the class folder decides, not the umask.
        ASSERT_EQ(as(kAva, [&] { return saveWork(ava, avaSet, QStringLiteral("Ava")); }, 002), kOk);
        ASSERT_EQ(as(kBob, [&] { return saveWork(bob, base + QStringLiteral("/exercises/Bob.vq7"),
                                                 QStringLiteral("Bob")); },
                     077),
                  kOk);
        for (const QString& file : {ava, avaSet}) {
            SCOPED_TRACE(file.toStdString());
            EXPECT_EQ(statOf(file).st_mode & 07777, 0600 | (layout.mode & 0044));
            const QByteArray before = tmp.readFile(QDir(tmp.path()).relativeFilePath(file));
            EXPECT_EQ(as(kBob, [&] { return tamper(file); }), kOk);
            EXPECT_EQ(tmp.readFile(QDir(tmp.path()).relativeFilePath(file)), before);
        }
        // The teacher is another uid of the class; the administrator is root.
        EXPECT_EQ(as(kTeacher, [&] { return readsAll({ava, avaSet, bob}); }), kOk);
        EXPECT_EQ(as(kRoot, [&] { return readsAll({ava, avaSet, bob}); }), kOk);
    }
}

// A save over a file keeps its mode only when it was the user's own; a classmate's file in a
// folder others may write is hers and is never saved over (it stays, mode and owner).
TEST_F(ClassFolder, AFileSavedOverAnotherKeepsItsModeOnlyWhenItWasTheUsersOwn) {
    // Ava's own folder, and a class folder of the group without the sticky bit, where
    // a classmate can leave a file at her name.
    const QString own = tmp.filePath(QStringLiteral("ava-home"));
    QDir().mkpath(own);
    ::chown(native(own).constData(), kAva.uid, kAva.gid);
    ::chmod(native(own).constData(), 0755);
    const FolderItem shared = classFolder({"2770", 02770, kClass}, QStringLiteral("group-class"));
    // A folder open to all that is no class folder (as /tmp, without its sticky bit).
    const FolderItem open = classFolder({"0777", 0777, 0}, QStringLiteral("open"), false);
    struct Row {
        const char* name;
        QString folder;
        const TestUser* oldOwner; // none: no file there yet
        mode_t oldMode;
        mode_t umask;
        mode_t expected; // 0: the save is refused
    };
    const Row rows[] = {
        {"stranger's 0666 file in her own folder", own, &kBob, 0666, 022, 0644},
        {"stranger's 0666 file, private umask", own, &kBob, 0666, 077, 0600},
        {"her own 0600 file", own, &kAva, 0600, 022, 0600},
        {"her own 0664 file", own, &kAva, 0664, 022, 0664},
        {"a classmate's 0666 file in the class folder", shared.Path(), &kBob, 0666, 022, 0},
        {"her own 0666 file in the class folder", shared.Path(), &kAva, 0666, 022, 0644},
        {"a new file in the class folder, private umask", shared.Path(), nullptr, 0, 077, 0640},
        {"a new file in the class folder, group umask", shared.Path(), nullptr, 0, 002, 0640},
        {"a classmate's 0666 file in a folder open to all", open.Path(), &kBob, 0666, 002, 0},
        {"a new file in a folder open to all, private umask", open.Path(), nullptr, 0, 077, 0600},
        {"a new file in a folder open to all, group umask", open.Path(), nullptr, 0, 002, 0644},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = row.folder + QStringLiteral("/saved") + QString::number(++n) + QStringLiteral(".vq7");
        if (row.oldOwner) {
            tmp.writeFile(QDir(tmp.path()).relativeFilePath(path), "old\r\n");
            ::chown(native(path).constData(), row.oldOwner->uid, row.oldOwner->gid);
            ::chmod(native(path).constData(), row.oldMode);
        }
        EXPECT_EQ(as(kAva,
                     [&] {
                         TextOutputStream out = TextOutputStream::Create(FolderItem(path));
                         out.WriteLine(QStringLiteral("Ava's set"));
                         return out.Close() ? kOk : QStringLiteral("refused");
                     },
                     row.umask),
                  row.expected == 0 ? QStringLiteral("refused") : kOk);
        const struct stat st = statOf(path);
        // Expected 0: refused, the classmate's file as it was.
        EXPECT_EQ(st.st_uid, row.expected == 0 ? row.oldOwner->uid : kAva.uid);
        EXPECT_EQ(st.st_mode & 07777, row.expected == 0 ? row.oldMode : row.expected);
    }
}

TEST_F(ClassFolder, ScoresFilesAndFirstCopiesInAClassFolderAreWritableByTheirOwnerAlone) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        const FolderItem root = classFolder(layout, QStringLiteral("scores") + QString::number(layout.mode, 8));
        FolderItem folder = root.Child(QStringLiteral("scores"));
        ASSERT_TRUE(folder.CreateAsFolderLike(root));
        const mode_t shared = 0600 | (layout.mode & 0044);
        const QString fresh = folder.Path() + QStringLiteral("/fresh.txt");
        const QString copy = folder.Path() + QStringLiteral("/copy.txt");
        const QString older = folder.Path() + QStringLiteral("/older.txt");
        tmp.writeFile(QDir(tmp.path()).relativeFilePath(older), "line\r\n");
        ::chown(native(older).constData(), kAva.uid, kClass);
        ::chmod(native(older).constData(), 0664); // made under a umask of 002
        EXPECT_EQ(as(kAva,
                     [&] {
                         TextOutputStream out = TextOutputStream::Append(FolderItem(fresh));
                         out.WriteLine(QStringLiteral("a"));
                         TextOutputStream more = TextOutputStream::Append(FolderItem(older));
                         more.WriteLine(QStringLiteral("b"));
                         const bool copied = WriteNewFile(FolderItem(copy), "c\r\n") == kNoError;
                         return out.Close() && more.Close() && copied ? kOk : QStringLiteral("refused");
                     },
                     002),
                  kOk);
        EXPECT_EQ(statOf(fresh).st_mode & 07777, shared);
        EXPECT_EQ(statOf(copy).st_mode & 07777, shared);
        if (layout.group != 0) {
            // Of the class group, also where the folder does not pass its group on.
            EXPECT_EQ(statOf(fresh).st_gid, kClass);
            EXPECT_EQ(statOf(copy).st_gid, kClass);
        }
        EXPECT_EQ(statOf(older).st_mode & 07777, mode_t(0644));
        EXPECT_EQ(as(kBob, [&] { return tamper(older); }), kOk);
    }
    // In a folder nobody else writes, the user's umask holds as ever.
    const QString own = tmp.filePath(QStringLiteral("own"));
    QDir().mkpath(own);
    ::chown(native(own).constData(), kAva.uid, kAva.gid);
    ::chmod(native(own).constData(), 0755);
    EXPECT_EQ(as(kAva,
                 [&] {
                     TextOutputStream out = TextOutputStream::Append(FolderItem(own + QStringLiteral("/s.txt")));
                     out.WriteLine(QStringLiteral("a"));
                     return out.Close() ? kOk : QStringLiteral("refused");
                 },
                 002),
              kOk);
    EXPECT_EQ(statOf(own + QStringLiteral("/s.txt")).st_mode & 07777, mode_t(0664));
}

TEST_F(ClassFolder, AFolderMadeByAnEarlierVersionIsFixedByItsOwnerOrAnAdministratorOnly) {
    struct Row {
        const char* name;
        const TestUser* runner;
        FolderShare::State state;
        mode_t after;
    };
    const Row rows[] = {
        {"a classmate cannot", &kBob, FolderShare::NotShared, 0755},
        {"its owner can", &kAva, FolderShare::Fixed, 01777},
        {"an administrator can", &kRoot, FolderShare::Fixed, 01777},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FolderItem root = classFolder({"1777", 01777, 0}, QStringLiteral("old") + QString::number(++n));
        // As an earlier version left it: 0755, the first student's.
        const QString scores = root.Path() + QStringLiteral("/scores");
        ::mkdir(native(scores).constData(), 0755);
        ::chown(native(scores).constData(), kAva.uid, kAva.gid);
        const QString got = as(*row.runner, [&] {
            const FolderShare s = ShareLike(FolderItem(scores), root);
            return QString::number(int(s.state)) + QLatin1Char(' ') + QString::number(s.wanted, 8);
        });
        EXPECT_EQ(got, QString::number(int(row.state)) + QStringLiteral(" 1777"));
        EXPECT_EQ(statOf(scores).st_mode & 07777, row.after);
    }
    // In a group folder the group is set right too, and the message's numbers say what.
    const FolderItem group = classFolder({"2770", 02770, kClass}, QStringLiteral("oldgroup"));
    const QString scores = group.Path() + QStringLiteral("/scores");
    ::mkdir(native(scores).constData(), 0755);
    ::chown(native(scores).constData(), kAva.uid, kAva.gid);
    EXPECT_EQ(as(kBob,
                 [&] {
                     const FolderShare s = ShareLike(FolderItem(scores), group);
                     return QString::number(s.wanted, 8) + (s.groupWrong ? QStringLiteral(" group") : QString()) +
                            QLatin1Char(' ') + QString::number(s.group);
                 }),
              QStringLiteral("3770 group ") + QString::number(kClass));
    EXPECT_EQ(as(kAva, [&] { return QString::number(int(ShareLike(FolderItem(scores), group).state)); }),
              QString::number(int(FolderShare::Fixed)));
    EXPECT_EQ(statOf(scores).st_mode & 07777, mode_t(03770));
    EXPECT_EQ(statOf(scores).st_gid, kClass);
}

TEST_F(ClassFolder, AnAdministratorNeverChangesTheFolderThatAPlantedLinkNames) {
    const FolderItem root = classFolder({"1777", 01777, 0});
    const QString elsewhere = tmp.filePath(QStringLiteral("system"));
    QDir().mkpath(elsewhere);
    ::chmod(native(elsewhere).constData(), 0755);
    const QString link = root.Path() + QStringLiteral("/scores");
    ASSERT_EQ(as(kBob, [&] { return ::symlink(native(elsewhere).constData(), native(link).constData()) == 0
                                        ? kOk
                                        : QStringLiteral("no link"); }),
              kOk);
    const FolderShare s = ShareLike(FolderItem(link), root);
    EXPECT_EQ(s.state, FolderShare::Shared); // left alone: no folder of the class
    EXPECT_EQ(statOf(elsewhere).st_mode & 07777, mode_t(0755));
}

// A POSIX ACL as the kernel stores it in its extended attribute: (tag, permissions, id).
QByteArray aclEntries(std::initializer_list<std::array<uint32_t, 3>> entries) {
    QByteArray bytes;
    const uint32_t version = 2;
    bytes.append(reinterpret_cast<const char*>(&version), 4);
    for (const auto& e : entries) {
        const uint16_t tag = uint16_t(e[0]), perm = uint16_t(e[1]);
        const uint32_t id = e[2];
        bytes.append(reinterpret_cast<const char*>(&tag), 2);
        bytes.append(reinterpret_cast<const char*>(&perm), 2);
        bytes.append(reinterpret_cast<const char*>(&id), 4);
    }
    return bytes;
}

TEST_F(ClassFolder, AClassFolderWithADefaultAclKeepsItInEveryFolderMade) {
    // root's 0770 folder whose ACL gives the class group everything, by default too.
    const FolderItem root = classFolder({"0770 with ACL", 0770, 0}, QStringLiteral("acl"));
    constexpr uint32_t kUserObj = 0x01, kGroupObj = 0x04, kGroup = 0x08, kMask = 0x10, kOther = 0x20;
    const QByteArray acl = aclEntries(
        {{kUserObj, 7, 0xFFFFFFFF}, {kGroupObj, 0, 0xFFFFFFFF}, {kGroup, 7, kClass}, {kMask, 7, 0xFFFFFFFF},
         {kOther, 0, 0xFFFFFFFF}});
    const QByteArray path = native(root.Path());
    if (::setxattr(path.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) != 0 ||
        ::setxattr(path.constData(), "system.posix_acl_default", acl.constData(), size_t(acl.size()), 0) != 0)
        GTEST_SKIP() << "no ACLs on this file system: " << std::strerror(errno);
    ASSERT_EQ(as(kAva, [&] { return makeResultsFolders(root); }), kOk);
    const QString scores = root.Path() + QStringLiteral("/Year 7 Velquin/results/scores");
    EXPECT_GT(::getxattr(native(scores).constData(), "system.posix_acl_default", nullptr, 0), 0);
    EXPECT_TRUE(statOf(scores).st_mode & S_ISVTX);
    EXPECT_EQ(statOf(scores).st_mode & 0070, mode_t(0070)) << "the ACL's mask still gives the class all";
    const QString ava = scores + QStringLiteral("/ava.txt");
    EXPECT_EQ(as(kAva, [&] { return saveWork(ava, scores + QStringLiteral("/../exercises/a.vq7"), QStringLiteral("Ava")); }), kOk);
    EXPECT_EQ(as(kBob, [&] { return saveWork(scores + QStringLiteral("/bob.txt"),
                                             scores + QStringLiteral("/../exercises/b.vq7"), QStringLiteral("Bob")); }),
              kOk);
    EXPECT_EQ(as(kBob, [&] { return tamper(ava); }), kOk);
    EXPECT_EQ(as(kTeacher, [&] { return readsAll({ava, scores + QStringLiteral("/bob.txt")}); }), kOk);
}

} // namespace
