// A class's day on one class folder, as the worst of it goes: several students, each a
// real uid of their own with a home of their own, work sets at once (one of them in two
// programs at once, as on two computers sharing the home), and every program is killed
// at a random moment, over and over, then signed in again. Every marked answer is counted
// exactly once in each student's scores file and in the teacher's copy of it on the class
// folder, whatever the kills cut.
#include "AlgebraCompKestal.h"
#include "ClassFolderSetUp.h"
#include "ExerciseSaving.h"
#include "Messages.h"
#include "OpenSet.h"
#include "PeriodEnd.h"
#include "ResultsFixture.h"
#include "SaveFolders.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "SpecialFiles.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velquin::test;

namespace {

constexpr gid_t kClassGroup = 61730;
constexpr int kStudents = 3;
constexpr int kRounds = 6;

struct Student {
    TestUser user;
    QString first, last;
    QString home;
    QString scoresName() const { return QStringLiteral("yr7Class7BStudent%1_%2.txt").arg(last, first); }
};

// What one program told the test before it was killed, one byte at a time: 's' signed
// in, 'n' a new set begun, '0' + r an answer of row r marked (or the set's end, as row 10),
// 'A' + c the set's record holding c answers on disk. An answer the kill caught between
// its marking and its keeping may or may not be on disk.
struct Told {
    bool signedIn = false;
    int before = 0;  // the answers of the sets before this one
    int current = 0; // the answers of this set on disk
    int marking = 0; // the row being kept, 0 when none

    void take(char c) {
        if (c == 's') {
            signedIn = true;
        } else if (c == 'n') {
            before += current;
            current = 0;
            marking = 0;
        } else if (c >= '1' && c <= '0' + 10) {
            marking = c - '0';
        } else if (c >= 'A' && c <= 'A' + 10) {
            current = c - 'A';
            marking = 0;
        }
    }
    int kept() const { return before + current; }
    int uncertain() const { return marking > current ? marking - current : 0; }
};

// One program of the student, in a child: signs in (settling what a kill left) and, when
// `work`, works sets of 10 until it is killed, telling the test through `out`.
[[noreturn]] void program(const Student& s, const QString& classFolder, int out, unsigned seed, bool work,
                          int id) {
    const pid_t parent = ::getppid();
    ::umask(022);
    if (::setgroups(s.user.groups.size(), s.user.groups.data()) != 0 ||
        ::setresgid(s.user.gid, s.user.gid, s.user.gid) != 0 ||
        ::setresuid(s.user.uid, s.user.uid, s.user.uid) != 0)
        ::_exit(3);
    // Dies with the test: set once the user is changed, which clears it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(3);
    const QByteArray home = QFile::encodeName(s.home);
    ::setenv("HOME", home.constData(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").constData(), 1);
    MessageRecorder messages;
    ChangePresentation1::SetMessagePresenter(&messages);
    SignInWithClassFolder(s.home, classFolder, s.first, s.last);
    if (!AlgebraCompKestal::P().bSaveToNetwork) ::_exit(4);
    ChangePresentation1::RecoverOpenSet();
    auto tell = [out](char c) {
        if (::write(out, &c, 1) != 1) ::_exit(5);
    };
    tell('s');
    if (!work) ::_exit(0);
    std::mt19937 random(seed);
    auto& K = AlgebraCompKestal::P();
    for (int set = 0; set < 1000; ++set) {
        tell('n');
        MakeInteractiveSet(10);
        // Each set's start and end times its own (see the end below).
        K.TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - (30 + 1000 * id + set));
        for (int row = 1; row <= 10; ++row) {
            tell(char('0' + row));
            K.iLoop = row;
            K.Count = row;
            ChangePresentation1::KeepMarkedAnswer();
            // An entry that could not be written (another program's sign-in took the new
            // record before its lock) is kept by the next one, which holds the whole set.
            tell(char('A' + ChangePresentation1::OpenSetRecordCompleted()));
            ::usleep(useconds_t(300 + random() % 2500));
        }
        // The set's end as the cycle makes it: the score saved, then the record dropped.
        tell(char('0' + 10));
        K.iLoop = 11;
        // A time of its own, as at the answers: two programs of one student writing a line
        // in the same second with the same score and time would write the very same line,
        // which no file can tell apart.
        K.TimeTaken = fw::Date::FromTotalSeconds(60 + 1000 * id + set);
        ChangePresentation1::SaveScore();
        ChangePresentation1::AutoSaveQandA();
        tell(char('A' + 10));
    }
    ::_exit(0);
}

int answeredIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    int sum = 0;
    for (const auto& line : Results::ReadScoresText(QString::fromLatin1(file.readAll())).scores)
        sum += line.answered;
    return sum;
}

class ClassDayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as several users";
        ::chmod(QFile::encodeName(base.path()).constData(), 0755);
    }
    TempDir base;
};

TEST_F(ClassDayTest, EveryMarkedAnswerIsCountedOnceWhateverKillsTheClassesPrograms) {
    struct Layout {
        const char* name;
        mode_t mode;
        gid_t group;
    };
    const Layout layouts[] = {{"1777", 01777, 0}, {"2770 class group", 02770, kClassGroup}};
    std::mt19937 random(20261219);
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const QString classFolder = base.filePath(QStringLiteral("class-%1").arg(layout.mode, 0, 8));
        ASSERT_TRUE(QDir().mkpath(classFolder));
        ::chown(QFile::encodeName(classFolder).constData(), 0, layout.group);
        ::chmod(QFile::encodeName(classFolder).constData(), layout.mode);
        // The class's folders, made by the administrator.
        ASSERT_TRUE(AppFolders::PrepareClassFolder(classFolder, AppFolders::ClassGroupOf(classFolder)).ok);
        std::vector<Student> students;
        const char* const firsts[kStudents] = {"Ava", "Bob", "Cai"};
        for (int k = 0; k < kStudents; ++k) {
            Student s;
            s.user = {uid_t(61731 + k), gid_t(61731 + k), {kClassGroup}};
            s.first = QString::fromLatin1(firsts[k]);
            s.last = QStringLiteral("Lee");
            s.home = base.filePath(QStringLiteral("home-%1-%2").arg(layout.mode, 0, 8).arg(k));
            ASSERT_TRUE(QDir().mkpath(s.home));
            ::chown(QFile::encodeName(s.home).constData(), s.user.uid, s.user.gid);
            ::chmod(QFile::encodeName(s.home).constData(), 0700);
            students.push_back(s);
        }
        std::vector<int> kept(kStudents, 0), uncertain(kStudents, 0);
        int programs = 0;
        for (int round = 0; round <= kRounds; ++round) {
            // The last round only signs each student in again, killing nobody at work.
            const bool last = round == kRounds;
            struct Running {
                int student;
                pid_t pid;
                int pipe;
                Told told;
                std::chrono::steady_clock::time_point killAt;
                bool early = false; // killed whenever it is, at its sign-in too
                int waitFor = 0;    // the answers kept before its kill's clock starts
                bool armed = false; // its kill's clock has started
            };
            std::vector<Running> running;
            for (int k = 0; k < kStudents; ++k) {
                // Ava runs two programs at once every other round, as on two computers.
                const int count = (k == 0 && round % 2 == 1) ? 2 : 1;
                for (int p = 0; p < count; ++p) {
                    int fds[2];
                    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
                    const unsigned seed = unsigned(random());
                    const int id = programs++;
                    const pid_t pid = ::fork();
                    ASSERT_GE(pid, 0);
                    if (pid == 0) {
                        ::close(fds[0]);
                        program(students[k], classFolder, fds[1], seed, !last, id);
                    }
                    ::close(fds[1]);
                    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
                    // One program in four is killed at a moment of its own choosing,
                    // inside its sign-in's settle as likely as not.
                    const bool early = !last && random() % 4 == 0;
                    running.push_back(
                        {k,
                         pid,
                         fds[0],
                         {},
                         std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 20000),
                         early,
                         int(random() % 10)});
                }
            }
            // Each program is killed at a random moment once it has signed in and kept a
            // number of answers of its own (none to nine): at an answer, inside its keeping,
            // or inside a set's end. Counting its answers first keeps the kills where they
            // are meant to be however slowly a loaded machine runs the programs.
            const auto start = std::chrono::steady_clock::now();
            size_t open = running.size();
            while (open > 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
                for (Running& r : running) {
                    if (r.pipe < 0) continue;
                    char bytes[256];
                    ssize_t n = 0;
                    const auto take = [&r, &bytes, &n, last, &random] {
                        for (ssize_t i = 0; i < n; ++i) {
                            r.told.take(bytes[i]);
                            if (!r.early && !r.armed && r.told.signedIn && r.told.kept() >= r.waitFor) {
                                r.armed = true;
                                r.killAt = std::chrono::steady_clock::now() +
                                           std::chrono::microseconds(last ? 0 : 2000 + random() % 60000);
                            }
                        }
                    };
                    while ((n = ::read(r.pipe, bytes, sizeof bytes)) > 0)
                        take();
                    int status = 0;
                    const bool ended = ::waitpid(r.pid, &status, WNOHANG) == r.pid;
                    if (ended ||
                        (!last && (r.early || r.armed) && std::chrono::steady_clock::now() >= r.killAt)) {
                        if (!ended) {
                            ::kill(r.pid, SIGKILL);
                            ::waitpid(r.pid, &status, 0);
                        }
                        // What it wrote before its end.
                        while ((n = ::read(r.pipe, bytes, sizeof bytes)) > 0)
                            take();
                        if (last)
                            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
                        else
                            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                                << students[r.student].first.toStdString() << " ended by itself, status "
                                << status << " in round " << round;
                        EXPECT_TRUE(r.told.signedIn || r.early) << "a program never signed in";
                        ::close(r.pipe);
                        r.pipe = -1;
                        --open;
                        kept[r.student] += r.told.kept();
                        uncertain[r.student] += r.told.uncertain();
                    }
                }
                ::usleep(200);
            }
            if (open > 0) {
                // Where each program still running stands, for the one who reads the failure:
                // what it told, and what its threads wait in.
                std::string stuck;
                for (const Running& r : running) {
                    if (r.pipe < 0) continue;
                    stuck += "\n" + students[r.student].first.toStdString() + " (pid " +
                             std::to_string(r.pid) + "): signed in " + (r.told.signedIn ? "yes" : "no") +
                             ", answers kept " + std::to_string(r.told.kept()) + ", threads waiting in:";
                    const QDir tasks(QStringLiteral("/proc/%1/task").arg(r.pid));
                    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                        QFile wchan(tasks.filePath(task + QStringLiteral("/wchan")));
                        stuck += " " + (wchan.open(QIODevice::ReadOnly) ? wchan.readAll().toStdString()
                                                                        : std::string("?"));
                    }
                    ::kill(r.pid, SIGKILL);
                    ::waitpid(r.pid, nullptr, 0);
                }
                FAIL() << "a program was still running after a minute in round " << round << stuck;
            }
        }
        const QString teacher = classFolder + QStringLiteral("/Year 7 Velquin/results/scores/");
        for (int k = 0; k < kStudents; ++k) {
            const Student& s = students[k];
            SCOPED_TRACE(s.first.toStdString());
            const int local = answeredIn(s.home + QStringLiteral("/results/scores/") + s.scoresName());
            // An answer whose keeping a kill cut may or may not be on disk: each such one
            // is counted once or not at all; every other answer exactly once.
            EXPECT_GE(local, kept[k]) << "a kept answer was lost";
            EXPECT_LE(local, kept[k] + uncertain[k]) << "an answer was counted twice";
            EXPECT_GT(kept[k], 0);
            EXPECT_EQ(answeredIn(teacher + s.scoresName()), local) << "the teacher's copy counts otherwise";
            // Nothing left to settle, and nothing refused: a kill never spoils a record.
            const QStringList left =
                QDir(s.home + QStringLiteral("/.local/share/org.velquin/Year 7 Velquin/open sets"))
                    .entryList(QDir::Files | QDir::Hidden);
            EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
        }
    }
}

} // namespace
