// The administrator's command that prepares a class folder, run as root on folders that
// students may write, with real uids of their own (a class group): a link a student puts
// at the class folder's name, or at a folder's name in it, before or while it runs, never
// sends root to a folder of root's elsewhere (the victim); a class folder a student made
// becomes root's; and a class folder that exists, root's and closed (a share mounted
// first), becomes the class's, so that a student of it saves and the teacher reads her
// score. The class can write what the command says is ready as the kernel judges it: under
// the school's default access list, after a student's own lists, and on a share that lets
// only root in, which is refused. What it prints keeps a student's names to one line.
#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "ClassFolderSetUp.h"
#include "ClassNames.h"
#include "DelayedHome.h"
#include "PeriodEnd.h"
#include "ResultsFixture.h"
#include "SaveFolders.h"
#include "ScoresAnalysis.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "SpecialFiles.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <acl/libacl.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velquin::test;

namespace {

constexpr gid_t kClassGroup = 61890;
const TestUser kStudent{61891, 61891, {kClassGroup}};
const TestUser kAvaUser{61892, 61892, {kClassGroup}};
const TestUser kOutsider{61893, 61893, {}}; // an account of the school outside the class
const TestUser kTeacher{61894, 61894, {}};  // the teachers' account, in no class group
constexpr auto kLimit = std::chrono::seconds(30);

QByteArray path8(const QString& path) {
    return QFile::encodeName(path);
}

// Sets a folder's access list, written as setfacl takes it: 0, else the errno.
int setList(const QString& path, acl_type_t type, const char* text) {
    const acl_t list = ::acl_from_text(text);
    if (!list) return errno;
    const int rc = ::acl_set_file(path8(path).constData(), type, list) == 0 ? 0 : errno;
    ::acl_free(list);
    return rc;
}

// A folder's access list as getfacl shows it, with numbers for names, on one line; empty
// for a default list it does not have.
QString listOf(const QString& path, acl_type_t type) {
    const acl_t list = ::acl_get_file(path8(path).constData(), type);
    if (!list) return QStringLiteral("unreadable: ") + QString::fromLocal8Bit(std::strerror(errno));
    char* text = ::acl_to_any_text(list, nullptr, ',', TEXT_NUMERIC_IDS);
    const QString shown = text ? QString::fromLatin1(text) : QStringLiteral("no text");
    ::acl_free(text);
    ::acl_free(list);
    return shown;
}

// What the command printed and its exit status.
struct CommandRun {
    int status = -1;
    QString out;
    QString err;
};

QString readBack(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char chunk[4096];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.append(chunk, qsizetype(n));
    std::fclose(file);
    return QString::fromLocal8Bit(bytes);
}

CommandRun prepare(const QString& classFolder, bool withGroup) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    CommandRun run;
    run.status = AppFolders::RunPrepareCommand(
        classFolder, withGroup ? QString::number(kClassGroup) : QString(), out, err);
    run.out = readBack(out);
    run.err = readBack(err);
    return run;
}

// Every entry of a folder and below it, its own too: name, owner, group, mode, and a
// file's bytes or a link's target, in name order. Two of them differ when anything there
// was made, removed, renamed, written or given another owner or mode.
void snapshotInto(const QString& path, const QString& relative, QStringList& lines) {
    struct stat st {};
    if (::lstat(path8(path).constData(), &st) != 0) {
        lines << relative + QStringLiteral(" missing");
        return;
    }
    QString line =
        QStringLiteral("%1 %2:%3 %4").arg(relative).arg(st.st_uid).arg(st.st_gid).arg(st.st_mode, 0, 8);
    if (S_ISREG(st.st_mode)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            line += QStringLiteral(" ") + QString::fromLatin1(file.readAll().toHex());
    } else if (S_ISLNK(st.st_mode)) {
        line += QStringLiteral(" -> ") + QFile::symLinkTarget(path);
    }
    lines << line;
    if (!S_ISDIR(st.st_mode)) return;
    QStringList names;
    if (DIR* d = ::opendir(path8(path).constData())) {
        while (const dirent* e = ::readdir(d)) {
            const QString name = QFile::decodeName(e->d_name);
            if (name != QLatin1String(".") && name != QLatin1String("..")) names << name;
        }
        ::closedir(d);
    }
    names.sort();
    for (const QString& name : names)
        snapshotInto(path + QLatin1Char('/') + name, relative + QLatin1Char('/') + name, lines);
}
QStringList snapshot(const QString& path) {
    QStringList lines;
    snapshotInto(path, QStringLiteral("."), lines);
    return lines;
}

// A student's program that keeps renaming names in a class folder until the test ends
// it (or a minute has passed), as a student in a shell loop would: it has begun once the
// constructor returns, and it dies with the test.
class Swapper {
  public:
    Swapper(const TestUser& user, const std::function<void()>& step) {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) return;
        const pid_t parent = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            if (!BecomeUserInChild(user, parent)) ::_exit(3);
            const char byte = 1;
            if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
            const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (std::chrono::steady_clock::now() < end)
                step();
            ::_exit(0);
        }
        ::close(ready[1]);
        pollfd p{ready[0], POLLIN, 0};
        char byte = 0;
        m_started = m_pid > 0 && ::poll(&p, 1, 10000) == 1 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~Swapper() { stop(); }
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;
    bool started() const { return m_started; }
    void stop() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

  private:
    pid_t m_pid = -1;
    bool m_started = false;
};

// The student's loop of the class folder swapped for a link: `mv 7B .c; ln -s VICTIM 7B;
// rm 7B; mv .c 7B`, and a folder put back where a new one took its place.
struct SwapNames {
    QByteArray real, aside, victim, old;
    void operator()() const {
        ::rename(real.constData(), aside.constData());
        ::symlink(victim.constData(), real.constData());
        ::unlink(real.constData());
        if (::rename(aside.constData(), real.constData()) != 0) {
            ::rename(real.constData(), old.constData());
            ::rename(aside.constData(), real.constData());
        }
    }
};

class ClassFolderSetUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root: the command is root's, and students are uids of their own";
        ::chmod(path8(base.path()).constData(), 0755);
        AlgebraCompKestal::ResetProperties();
        auto& K = AlgebraCompKestal::P();
        K.Version = QStringLiteral("year7");
        K.YrStr = QStringLiteral("7");
        K.sFileExt = QStringLiteral(".vq7");
    }

    // A folder of root's with the owner, group and mode given.
    QString folder(const QString& relative, uid_t uid, gid_t gid, mode_t mode) const {
        const QString path = base.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(path));
        EXPECT_EQ(::chown(path8(path).constData(), uid, gid), 0);
        EXPECT_EQ(::chmod(path8(path).constData(), mode), 0);
        return path;
    }

    // A folder of root's elsewhere that a student would like the class to write: 0755,
    // with root-only folders named like the class's and a file.
    QString victim(const QString& name) const {
        const QString path = folder(name, 0, 0, 0755);
        folder(name + QStringLiteral("/Year 7 Velquin"), 0, 0, 0700);
        folder(name + QStringLiteral("/results"), 0, 0, 0700);
        folder(name + QStringLiteral("/files"), 0, 0, 0700);
        base.writeFile(name + QStringLiteral("/keep.txt"), "root's own\n");
        ::chmod(path8(path + QStringLiteral("/keep.txt")).constData(), 0600);
        return path;
    }

    // A student's command run as that user: 0 when it worked, else the errno.
    static int asUser(const TestUser& user, const std::function<int()>& body) {
        const ChildRun run = RunAsUser(user, 022, kLimit, [&body] { return QByteArray::number(body()); });
        EXPECT_TRUE(run.finished) << run.why;
        return run.finished ? run.output.toInt() : -1;
    }
    // Whether the user can do in the folder what a save does: make a file of her own, write
    // it and remove it again. 0 when she can, else the errno of the step that failed.
    static int writesIn(const TestUser& user, const QString& folder) {
        return asUser(user, [&] {
            const QByteArray file = path8(folder + QStringLiteral("/.saved-by-") + QString::number(user.uid));
            const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0) return errno;
            const bool written = ::write(fd, "7", 1) == 1;
            const int why = written ? 0 : errno;
            if (::close(fd) != 0 || !written) return why ? why : EIO;
            return ::unlink(file.constData()) == 0 ? 0 : errno;
        });
    }
    // Every name in a folder, hidden ones too.
    static QStringList namesIn(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
    static int renamed(const QString& from, const QString& to) {
        return ::rename(path8(from).constData(), path8(to).constData()) == 0 ? 0 : errno;
    }

    TempDir base;
};

// A link at the class folder's name, in a parent the class may write (open to all, or the
// class group's as a school keeps one class folder per class in it): refused, with a
// plain line and a non-zero status, and the folder it points to unchanged.
TEST_F(ClassFolderSetUpTest, ALinkAtTheClassFoldersNameIsRefusedAndWhatItPointsToIsUnchanged) {
    struct Parent {
        const char* name;
        gid_t group;
        mode_t mode;
    };
    const Parent parents[] = {{"open-1777", 0, 01777}, {"class-2770", kClassGroup, 02770}};
    for (const Parent& p : parents) {
        for (const bool withGroup : {true, false}) {
            const QString tag = QString::fromLatin1(p.name) + (withGroup ? QStringLiteral("-g") : QString());
            SCOPED_TRACE(tag.toStdString());
            const QString parent = folder(tag, 0, p.group, p.mode);
            const QString target = victim(tag + QStringLiteral("-victim"));
            const QStringList before = snapshot(target);
            const QString link = parent + QStringLiteral("/7B");
            ASSERT_EQ(asUser(kStudent,
                             [&] {
                                 return ::symlink(path8(target).constData(), path8(link).constData()) == 0
                                            ? 0
                                            : errno;
                             }),
                      0);
            const CommandRun run = prepare(link, withGroup);
            EXPECT_NE(run.status, 0) << run.out.toStdString();
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("velquin: refused ") + link +
                                           QStringLiteral(": it is a link")))
                << run.err.toStdString();
            EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
            EXPECT_EQ(snapshot(target), before);
            EXPECT_TRUE(QFileInfo(link).isSymLink())
                << "the student's link is left for the administrator to see";
        }
    }
}

// A link on the way to the class folder is followed only where root alone could have put
// it: one in a folder a student may write is refused, one of root's in root's folder is
// the administrator's own (a share mounted elsewhere).
TEST_F(ClassFolderSetUpTest, ALinkOnTheWayIsFollowedOnlyWhereOnlyRootCouldHavePutIt) {
    const QString open = folder(QStringLiteral("way-open"), 0, kClassGroup, 02770);
    const QString target = victim(QStringLiteral("way-victim"));
    folder(QStringLiteral("way-victim/7B"), 0, 0, 0700);
    const QStringList before = snapshot(target);
    ASSERT_EQ(asUser(kStudent,
                     [&] {
                         return ::symlink(path8(target).constData(),
                                          path8(open + QStringLiteral("/term")).constData()) == 0
                                    ? 0
                                    : errno;
                     }),
              0);
    const CommandRun refused = prepare(open + QStringLiteral("/term/7B"), true);
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.startsWith(QStringLiteral("velquin: refused ") + open +
                                       QStringLiteral("/term: it is a link")))
        << refused.err.toStdString();
    EXPECT_EQ(snapshot(target), before);

    const QString closed = folder(QStringLiteral("way-closed"), 0, 0, 0755);
    const QString share = folder(QStringLiteral("mounted-share"), 0, 0, 0755);
    ASSERT_TRUE(QFile::link(share, closed + QStringLiteral("/share")));
    const CommandRun through = prepare(closed + QStringLiteral("/share/7B"), true);
    EXPECT_EQ(through.status, 0) << through.err.toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(path8(share + QStringLiteral("/7B/Year 7 Velquin/results/scores")).constData(), &st),
              0);
    EXPECT_EQ(st.st_mode & 07777, mode_t(03770));
}

// A student's loop that swaps the class folder for a link and back while root runs the
// command again and again on it: whatever moment each run meets, the victim is unchanged.
TEST_F(ClassFolderSetUpTest, AStudentSwappingTheClassFolderForALinkDuringManyRunsNeverReachesTheVictim) {
    const QString parent = folder(QStringLiteral("racing"), 0, kClassGroup, 02770);
    const QString target = victim(QStringLiteral("racing-victim"));
    const QString real = parent + QStringLiteral("/7B");
    ASSERT_EQ(prepare(real, true).status, 0);
    const QStringList before = snapshot(target);
    const SwapNames swap{path8(real), path8(parent + QStringLiteral("/.c")), path8(target),
                         path8(parent + QStringLiteral("/.old"))};
    Swapper student(kStudent, swap);
    ASSERT_TRUE(student.started());
    int refused = 0;
    constexpr int kRuns = 150;
    for (int k = 0; k < kRuns; ++k) {
        const CommandRun run = prepare(real, true);
        refused += run.status != 0 ? 1 : 0;
        if (snapshot(target) != before) {
            ADD_FAILURE() << "run " << k << " changed the victim:\n"
                          << snapshot(target).join('\n').toStdString() << "\n"
                          << run.out.toStdString();
            break;
        }
        EXPECT_FALSE(run.out.contains(target)) << run.out.toStdString();
    }
    student.stop();
    // How many runs met the link at the name, for the log.
    RecordProperty("refused", refused);
}

// A class folder a student made is taken back: root's, in the class group (or open to all)
// with the class's permissions, told with what it was; the student can then no longer
// move the class's folders aside. Where its parent may be written by students, a warning
// says so.
TEST_F(ClassFolderSetUpTest, AClassFolderAStudentMadeBecomesRootsAndHeCanNoLongerMoveItsFolders) {
    struct Case {
        const char* name;
        bool inClassParent; // made by the student in the class's shared parent; else root's 0755
        bool withGroup;
    };
    const Case cases[] = {{"his, in the class parent, group", true, true},
                          {"his, in the class parent, open", true, false},
                          {"his, in root's folder, group", false, true}};
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString tag = QString::number(++id);
        const QString parent = c.inClassParent
                                   ? folder(QStringLiteral("classes") + tag, 0, kClassGroup, 03770)
                                   : folder(QStringLiteral("admin") + tag, 0, 0, 0755);
        const QString dir = parent + QStringLiteral("/7C");
        const QString year = dir + QStringLiteral("/Year 7 Velquin");
        if (c.inClassParent) {
            ASSERT_EQ(asUser(kStudent,
                             [&] {
                                 return ::mkdir(path8(dir).constData(), 0770) == 0 &&
                                                ::chown(path8(dir).constData(), -1, kClassGroup) == 0 &&
                                                ::chmod(path8(dir).constData(), 02770) == 0 &&
                                                ::mkdir(path8(year).constData(), 0777) == 0
                                            ? 0
                                            : errno;
                             }),
                      0);
        } else {
            folder(QStringLiteral("admin") + tag + QStringLiteral("/7C"), kStudent.uid, kClassGroup, 02770);
        }
        const CommandRun run = prepare(dir, c.withGroup);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QString was = QStringLiteral("velquin: took back ") + dir + QStringLiteral(" from ") +
                            QString::number(kStudent.uid) + QStringLiteral(" (") +
                            QString::number(kStudent.uid) + QLatin1Char(':') + QString::number(kClassGroup) +
                            QStringLiteral(" 2770), now root:");
        EXPECT_TRUE(run.out.startsWith(was)) << run.out.toStdString();
        struct stat st {};
        ASSERT_EQ(::lstat(path8(dir).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, 0u);
        EXPECT_EQ(st.st_gid, c.withGroup ? kClassGroup : 0u);
        EXPECT_EQ(st.st_mode & 07777, c.withGroup ? mode_t(03770) : mode_t(01777));
        ASSERT_EQ(::lstat(path8(year).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, 0u);
        // He can move neither the class folder nor a folder of the class's in it aside.
        EXPECT_EQ(asUser(kStudent, [&] { return renamed(year, dir + QStringLiteral("/mine")); }), EPERM);
        EXPECT_NE(asUser(kStudent, [&] { return renamed(dir, parent + QStringLiteral("/7C-old")); }), 0);
        // A class folder in a parent the students may write is named as a risk.
        EXPECT_EQ(run.err.contains(QStringLiteral("velquin: warning: ") + parent +
                                   QStringLiteral(" may be written")),
                  c.inClassParent)
            << run.err.toStdString();
    }
}

// A student who, while the command runs, swaps a folder of his inside his class folder
// for a link to a folder of root's elsewhere and back: root changes nothing there,
// whichever moment of the run he meets.
TEST_F(ClassFolderSetUpTest, AFolderSwappedForALinkInsideTheClassFolderWhileItRunsChangesNothingOutside) {
    folder(QStringLiteral("swaps"), 0, 0, 0755);
    const QString target = victim(QStringLiteral("swaps-victim"));
    const QStringList before = snapshot(target);
    constexpr int kRounds = 60;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // His class folder with his own folders, as an earlier version left them.
        const QString dir =
            folder(QStringLiteral("swaps/7B-%1").arg(round), kStudent.uid, kClassGroup, 02770);
        for (const char* sub : {"/Year 7 Velquin", "/Year 7 Velquin/results", "/Year 7 Velquin/files"})
            folder(QStringLiteral("swaps/7B-%1").arg(round) + QLatin1String(sub), kStudent.uid, kStudent.gid,
                   0755);
        const SwapNames swap{path8(dir + QStringLiteral("/Year 7 Velquin")),
                             path8(dir + QStringLiteral("/.c")), path8(target),
                             path8(dir + QStringLiteral("/.old"))};
        Swapper student(kStudent, swap);
        ASSERT_TRUE(student.started());
        const CommandRun run = prepare(dir, round % 2 == 0);
        student.stop();
        ASSERT_EQ(snapshot(target), before) << run.out.toStdString() << run.err.toStdString();
        EXPECT_FALSE(run.out.contains(target)) << run.out.toStdString();
    }
}

// The class folder exists before the command, root's and closed (a share mounted first):
// with a class group or open to all, the command makes it the class's, so a student of the
// class saves there and the teacher reads her score, in both layouts.
TEST_F(ClassFolderSetUpTest, AnExistingClosedClassFolderBecomesTheClassesAndHerScoreReachesTheTeacher) {
    struct Case {
        const char* name;
        bool withGroup;
        bool standard; // results at home with a copy in the class folder; else in it only
    };
    const Case cases[] = {{"group, README layout", true, true},
                          {"group, network-save layout", true, false},
                          {"open to all, README layout", false, true},
                          {"open to all, network-save layout", false, false}};
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString tag = QString::number(++id);
        const QString dir = folder(QStringLiteral("mounted") + tag, 0, 0, 0755);
        const QString home = folder(QStringLiteral("home") + tag, kAvaUser.uid, kAvaUser.gid, 0700);
        const CommandRun run = prepare(dir, c.withGroup);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("velquin: shaped ") + dir +
                                       QStringLiteral(" (root:root 755), now root:")))
            << run.out.toStdString();
        const ChildRun signedIn = RunAsUser(kAvaUser, 022, kLimit, [&] {
            MessageRecorder messages;
            ChangePresentation1::SetMessagePresenter(&messages);
            SignInThroughFolderSetUp(home, dir, c.standard, QStringLiteral("Ava"), QStringLiteral("Nguyen"));
            auto& K = AlgebraCompKestal::P();
            ChangePresentation1::CheckClassFolderNames();
            MakeInteractiveSet(5);
            K.iLoop = 6;
            K.Count = 5;
            K.TimeTaken = fw::Date::FromTotalSeconds(40);
            ChangePresentation1::SaveScore();
            Results::FinishWritesBehind();
            return (QStringList{K.bSaveToNetwork ? QStringLiteral("network") : QStringLiteral("no network")} +
                    messages.headlines())
                .join(QLatin1Char('|'))
                .toUtf8();
        });
        ASSERT_TRUE(signedIn.finished) << signedIn.why;
        // Told nothing but, where her results are kept at home, that her score is saved.
        EXPECT_EQ(signedIn.output.toStdString(), c.standard ? "network|Save Scores Success." : "network");

        // The teacher's analysis of the class (as root, who reads every file).
        Results::AnalysisInput in;
        in.request.level = Results::AnalysisLevel::ClassIndividual;
        in.request.className = QStringLiteral("7B");
        in.request.chapterCode = QStringLiteral("QWHO");
        in.request.fromSeconds = 0;
        in.request.toSeconds = 1e13;
        in.exercises.names << QStringLiteral("3.  Addition, and more");
        in.exercises.codes << QStringLiteral("QWHO3");
        in.scoresFolder = fw::FolderItem(dir + QStringLiteral("/Year 7 Velquin/results/scores"));
        in.yrStr = QStringLiteral("7");
        const Results::AnalysisResult r = Results::LoadAnalysis(in);
        ASSERT_EQ(r.status, Results::LoadStatus::Loaded);
        ASSERT_EQ(r.grid.rows.size(), 1);
        EXPECT_EQ(r.grid.Cell(0, 0), QStringLiteral("Nguyen, Ava"));
        EXPECT_EQ(r.grid.Cell(0, 1), QStringLiteral("100%"));
    }
}

// A school gives its teachers' account every class folder with one line on the folder that
// holds them (`setfacl -d -m u:teacher:rwx`). Each folder made there inherits that list, whose
// group entry a chmod does not change: the command gives every one of the class's folders
// the class's group entry, mask and default list, keeps the teacher's entry, and a
// classmate makes, writes and removes a file in each, as the check it ran did (which leaves
// nothing behind).
TEST_F(ClassFolderSetUpTest, UnderTheSchoolsDefaultAccessListTheClassWritesEveryFolderAndTheTeacherStays) {
    for (const bool withGroup : {true, false}) {
        SCOPED_TRACE(withGroup ? "class group" : "open to all");
        const QString parent =
            folder(withGroup ? QStringLiteral("school-g") : QStringLiteral("school-o"), 0, 0, 0755);
        ASSERT_EQ(setList(parent, ACL_TYPE_DEFAULT, "u::rwx,u:61894:rwx,g::r-x,m::rwx,o::r-x"), 0);
        const QString dir = parent + QStringLiteral("/7A");
        const CommandRun run = prepare(dir, withGroup);
        ASSERT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("velquin: made ") + dir + QStringLiteral(" (root:")))
            << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("with the school's user:61894:rwx")))
            << run.out.toStdString();
        EXPECT_TRUE(run.out.endsWith(
            QStringLiteral(" made, wrote and removed a file in each of the class's folders\n")))
            << run.out.toStdString();
        const QString others = withGroup ? QStringLiteral("---") : QStringLiteral("rwx");
        const QString expected =
            QStringLiteral("user::rwx,user:61894:rwx,group::rwx,mask::rwx,other::") + others;
        for (const QString& path : QStringList{dir} + AppFolders::ClassFolderPaths(dir)) {
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(listOf(path, ACL_TYPE_ACCESS), expected);
            EXPECT_EQ(listOf(path, ACL_TYPE_DEFAULT), expected);
            EXPECT_TRUE(namesIn(path).filter(QStringLiteral(".velquin")).isEmpty())
                << namesIn(path).join(' ').toStdString();
            EXPECT_EQ(writesIn(kStudent, path), 0);
            EXPECT_EQ(writesIn(kTeacher, path), 0);
        }
    }
}

// A student who made the class's folders gives an account outside the class her own entries
// on them (and a default one on "scores"), or has the class folder made in a folder of hers
// with such a default list. Taken back, every folder has the class's group entry and only the
// school's entries (the teacher's, where root put it on the parent): the outsider writes
// nowhere, a classmate everywhere, and what went is told.
TEST_F(ClassFolderSetUpTest, AStudentsOwnAccessListsGoWhenHerFoldersAreTakenBack) {
    struct Case {
        const char* name;
        bool schoolList; // root's parent has the teacher's default list
        bool herParent;  // the class folder is made in a folder of hers with her default list
    };
    const Case cases[] = {{"her tree, no list on the parent", false, false},
                          {"her tree, under the school's list", true, false},
                          {"made in her folder with her default list", false, true}};
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString tag = QStringLiteral("taken") + QString::number(++id);
        const QString parent =
            c.herParent ? folder(tag, kStudent.uid, kStudent.gid, 0755) : folder(tag, 0, 0, 0755);
        if (c.schoolList) {
            ASSERT_EQ(setList(parent, ACL_TYPE_DEFAULT, "u::rwx,u:61894:rwx,g::r-x,m::rwx,o::r-x"), 0);
        }
        const QString dir = parent + QStringLiteral("/7C");
        const QString year = dir + QStringLiteral("/Year 7 Velquin");
        const QString results = year + QStringLiteral("/results");
        const QString scores = results + QStringLiteral("/scores");
        const QStringList hers{dir, year, results, scores};
        if (c.herParent) {
            ASSERT_EQ(asUser(kStudent,
                             [&] {
                                 return setList(parent, ACL_TYPE_DEFAULT,
                                                "u::rwx,u:61893:rwx,g::r-x,m::rwx,o::r-x");
                             }),
                      0);
        } else {
            folder(tag + QStringLiteral("/7C"), kStudent.uid, kClassGroup, 02770);
            const char* access = c.schoolList ? "u::rwx,u:61893:rwx,u:61894:rwx,g::r-x,m::rwx,o::r-x"
                                              : "u::rwx,u:61893:rwx,g::r-x,m::rwx,o::r-x";
            ASSERT_EQ(asUser(kStudent,
                             [&] {
                                 for (const QString& p : hers) {
                                     if (p != dir && ::mkdir(path8(p).constData(), 0755) != 0) return errno;
                                     if (const int why = setList(p, ACL_TYPE_ACCESS, access)) return why;
                                 }
                                 return setList(scores, ACL_TYPE_DEFAULT, access);
                             }),
                      0);
            ASSERT_EQ(writesIn(kOutsider, scores), 0) << "her lists let the outsider in before";
        }
        const CommandRun run = prepare(dir, true);
        ASSERT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();
        const QString expected =
            c.schoolList ? QStringLiteral("user::rwx,user:61894:rwx,group::rwx,mask::rwx,other::---")
                         : QStringLiteral("user::rwx,group::rwx,other::---");
        for (const QString& path : hers) {
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(listOf(path, ACL_TYPE_ACCESS), expected);
            EXPECT_EQ(listOf(path, ACL_TYPE_DEFAULT), c.schoolList ? expected : QString());
            EXPECT_EQ(writesIn(kOutsider, path), EACCES);
            EXPECT_EQ(writesIn(kAvaUser, path), 0);
            EXPECT_EQ(writesIn(kTeacher, path), c.schoolList ? 0 : EACCES);
        }
        EXPECT_TRUE(run.out.contains(QStringLiteral("removed user:61893:rwx"))) << run.out.toStdString();
        if (c.herParent) {
            EXPECT_TRUE(run.err.contains(QStringLiteral("velquin: warning: the default access list of ") +
                                         parent + QStringLiteral(" is 61891's, not root's")))
                << run.err.toStdString();
        } else {
            EXPECT_TRUE(run.out.contains(QStringLiteral("group entry was r-x, now rwx")))
                << run.out.toStdString();
            EXPECT_TRUE(run.out.contains(
                c.schoolList ? QStringLiteral("removed default user:61893:rwx")
                             : QStringLiteral("removed its default access list (user:61893:rwx)")))
                << run.out.toStdString();
        }
    }
}

// A share whose server lets no account but root's in (mounted for root alone) keeps no access
// lists and shows every folder 3770: the class cannot use it, and the command says so and
// which folder, with a non-zero status, instead of telling it ready. The same share served to
// every user is prepared.
TEST_F(ClassFolderSetUpTest, AShareTheClassCannotWriteIsRefusedWhateverItsModesSay) {
    for (const bool forEveryUser : {true, false}) {
        SCOPED_TRACE(forEveryUser ? "served to every user" : "root's alone");
        DelayedHome::Share served;
        served.forEveryUser = forEveryUser;
        const DelayedHome share(1, served);
        if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
        const QString dir = share.Path() + QStringLiteral("/7D");
        const CommandRun run = prepare(dir, true);
        if (forEveryUser) {
            EXPECT_EQ(run.status, 0) << run.err.toStdString();
            EXPECT_TRUE(run.out.contains(
                QStringLiteral("velquin: checked: a member of 61890 made, wrote and removed")))
                << run.out.toStdString();
            continue;
        }
        EXPECT_EQ(run.status, 1) << run.out.toStdString();
        EXPECT_FALSE(run.out.contains(QStringLiteral("checked"))) << run.out.toStdString();
        EXPECT_EQ(
            run.err.toStdString(),
            (QStringLiteral("velquin: refused ") + dir +
             QStringLiteral(": the class cannot use it: a member of 61890 could not make a file in it "
                            "(Permission denied), whatever its permissions say; look at its access list "
                            "(getfacl '") +
             dir + QStringLiteral("') and at the share's own rules\n"))
                .toStdString());
        struct stat st {};
        ASSERT_EQ(::stat(path8(dir).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode_t(03770)) << "its modes say the class may write";
        EXPECT_TRUE(namesIn(dir) == QStringList{QStringLiteral("Year 7 Velquin")})
            << namesIn(dir).join(' ').toStdString();
    }
}

// A student's link at the class folder's name whose target holds a line break and a
// terminal's escape: the refusal shows them escaped, on its one line, so that nothing she
// wrote reads as a line of the command's own.
TEST_F(ClassFolderSetUpTest, ALinksTargetIsShownEscapedAndForgesNoLineOfTheCommands) {
    const QString parent = folder(QStringLiteral("forged"), 0, kClassGroup, 02770);
    const QString link = parent + QStringLiteral("/7B");
    const QByteArray target = "/nowhere\nvelquin: made /srv/7B (root:class7b 3770)\x1b[2K\\n";
    ASSERT_EQ(asUser(kStudent,
                     [&] { return ::symlink(target.constData(), path8(link).constData()) == 0 ? 0 : errno; }),
              0);
    const CommandRun run = prepare(link, true);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral(
        "(to /nowhere\\nvelquin: made /srv/7B (root:class7b 3770)\\x1b[2K\\\\n), not a folder")))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QChar(0x1b)));
}

} // namespace
