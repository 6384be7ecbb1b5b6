// One new student on two computers at once, her home and the class folder on one share
// whose clients cache what they read, as a school's network file system does. The share
// is the benchmarks' FUSE folder mounted twice from one folder of the server (one mount a
// computer), each mount keeping names, attributes and pages and looking at a file again
// only when it is opened, its locks held on the server. Each computer is a program of its
// own, run as the student's uid; the two take each step at nearly the same moment (0 to
// 0.35 s apart): the sign-in with her first password, a set and its end, a sign-in once
// more. Her scores file and the teacher's copy of it then hold one password and each
// score line once.
#include "ClassCopy.h"
#include "ClassFolderSetUp.h"
#include "ClassShareFixture.h"
#include "DelayedHome.h"
#include "ExerciseDataFile.h"
#include "MLMarkup.h"
#include "OpenSet.h"
#include "OpenSetRecord.h"
#include "PasswordHash.h"
#include "ResultsFixture.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "fw_descriptor.h"
#include "fw_strings.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <random>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using velquin::test::CachingShare;
using velquin::test::Computer;
using velquin::test::Held;
using velquin::test::heldIn;
using velquin::test::makeClassFolder;
using velquin::test::makeHome;
using velquin::test::StudentPrograms;
using Clock = std::chrono::steady_clock;

// Every operation of the share a round trip late, as on a school's network.
constexpr int kDelayMs = 20;
// How long a mount that answers from its cache goes on showing a file as it saw it, after
// another computer changed it: longer than the two computers' steps are apart.
constexpr int kStaleMs = 3000;

// Each student's second computer takes each step this much after her first.
struct Student {
    const char* first;
    int lagMs;
    uid_t uid;
};
const Student kStudents[] = {
    {"Ada", 0, 61781}, {"Ben", 20, 61782}, {"Cleo", 100, 61783}, {"Dev", 350, 61784}};

QList<int> answeredIn(const Held& held) {
    QList<int> answered;
    for (const QString& line : held.scores)
        answered << Results::ParseScoreLine(line)->answered;
    std::sort(answered.begin(), answered.end());
    return answered;
}

// The student's program on one computer, her home and the class folder as its mount shows
// them, for her set of `answers` questions.
std::unique_ptr<Computer> startOn(const DelayedHome& mount, const char* computer, const char* first,
                                  uid_t uid, const QByteArray& answers, StudentPrograms& programs) {
    const QByteArray home = QFile::encodeName(mount.Path() + QStringLiteral("/home-") + QLatin1String(first));
    std::vector<QByteArray> environment{"HOME=" + home,
                                        "XDG_DATA_HOME=" + home + "/.local/share",
                                        "XDG_CONFIG_HOME=" + home + "/.config",
                                        "XDG_CACHE_HOME=" + home + "/.cache",
                                        "PATH=/usr/bin:/bin",
                                        "LANG=C.UTF-8"};
    if (const char* zone = std::getenv("TZ")) environment.push_back(QByteArray("TZ=") + zone);
    return std::make_unique<Computer>(
        std::vector<QByteArray>{programs.For(COMPUTER_PROBE, uid), home,
                                QFile::encodeName(mount.Path() + QStringLiteral("/class")), first, "Lee",
                                computer, answers},
        environment, uid);
}

} // namespace

TEST(TwoComputersTest, ANewStudentOnTwoComputersOfACachingShareKeepsOnePasswordAndEachLineOnce) {
    if (::geteuid() != 0)
        GTEST_SKIP()
            << "needs root: the share is mounted for every user, and each student is a uid of her own";
    const CachingShare share(kDelayMs);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QString server = share.A().Source();

    // The class folder as the administrator makes it, and each student's home.
    const QString classFolder = server + QStringLiteral("/class");
    ASSERT_NO_FATAL_FAILURE(makeClassFolder(classFolder));
    for (const Student& s : kStudents)
        ASSERT_NO_FATAL_FAILURE(makeHome(server, s.first, s.uid));

    // Each student's first computer ([2k]) and second ([2k + 1]).
    std::vector<std::unique_ptr<Computer>> computers;
    StudentPrograms programs;
    for (const Student& s : kStudents) {
        computers.push_back(startOn(share.A(), "A", s.first, s.uid, "2", programs));
        ASSERT_TRUE(computers.back()->Started());
        computers.push_back(startOn(share.B(), "B", s.first, s.uid, "3", programs));
        ASSERT_TRUE(computers.back()->Started());
    }
    // A bound for the whole day, so that a fault fails the test instead of holding it.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
    for (const auto& computer : computers)
        ASSERT_EQ(computer->NextLine(deadline), QByteArray("ready"));

    struct Step {
        char step;
        const char* told;
    };
    const Step steps[] = {{'p', "signed"}, {'e', "ended"}, {'s', "done"}};
    QByteArray passwords(int(computers.size()), ' ');
    for (const Step& step : steps) {
        SCOPED_TRACE(step.told);
        const Clock::time_point start = Clock::now();
        for (size_t k = 0; k < std::size(kStudents); ++k)
            computers[2 * k]->Take(step.step);
        for (size_t k = 0; k < std::size(kStudents); ++k) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(kStudents[k].lagMs));
            computers[2 * k + 1]->Take(step.step);
        }
        for (size_t c = 0; c < computers.size(); ++c) {
            const QByteArray line = computers[c]->NextLine(deadline);
            ASSERT_TRUE(line.startsWith(step.told))
                << kStudents[c / 2].first
                << (c % 2 == 0 ? " on her first computer" : " on her second computer") << " told \""
                << line.constData() << '"';
            if (step.step == 'p') passwords[int(c)] = line.back();
        }
    }
    for (const auto& computer : computers)
        EXPECT_EQ(computer->Ended(deadline), 0);

    for (size_t k = 0; k < std::size(kStudents); ++k) {
        const Student& s = kStudents[k];
        SCOPED_TRACE(std::string(s.first) + ", her second computer " + std::to_string(s.lagMs) + " ms after");
        const QString name = QStringLiteral("yr7Class7BStudentLee_%1.txt").arg(QLatin1String(s.first));
        const Held own =
            heldIn(server + QStringLiteral("/home-%1/results/scores/").arg(QLatin1String(s.first)) + name);
        const Held copy = heldIn(classFolder + QStringLiteral("/Year 7 Velquin/results/scores/") + name);
        // One computer stored her password; the other was given it (or found it there).
        const QByteArray told = passwords.mid(int(2 * k), 2);
        EXPECT_EQ(told.count('S'), 1) << "passwords stored: " << told.constData();
        EXPECT_EQ(told.count('F'), 0) << told.constData();
        EXPECT_EQ(own.passwords, 1) << "password lines in her scores file";
        EXPECT_EQ(copy.passwords, 1) << "password lines in the teacher's copy";
        EXPECT_EQ(answeredIn(own), QList<int>({2, 3})) << "her sets' lines in her scores file";
        EXPECT_EQ(copy.scores, own.scores) << "the teacher's copy holds her lines otherwise";
    }
}

// The share of the test above behaves as a caching client's: on the second computer a
// descriptor opened before the first computer's append still sees the file as it was,
// one opened after sees the append, and a lock taken through one mount holds against the
// other. Without the first, the test above would pass whatever the program reads under
// its lock; without the others it could not pass at all.
TEST(TwoComputersTest, TheCachingShareShowsTheOtherComputersAppendOnlyToAnOpenAfterIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the share is mounted for every user";
    const CachingShare share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QByteArray onA = QFile::encodeName(share.A().Path() + QStringLiteral("/copy.txt"));
    const QByteArray onB = QFile::encodeName(share.B().Path() + QStringLiteral("/copy.txt"));
    const fw::Descriptor first(
        ::open(onA.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    ASSERT_GE(first.get(), 0);
    ASSERT_EQ(::write(first.get(), "one\r\n", 5), 5);
    const fw::Descriptor early(::open(onB.constData(), O_RDWR | O_APPEND | O_CLOEXEC));
    ASSERT_GE(early.get(), 0);
    struct stat seen {};
    ASSERT_EQ(::fstat(early.get(), &seen), 0);
    EXPECT_EQ(seen.st_size, 5);

    ASSERT_EQ(::flock(first.get(), LOCK_EX), 0);
    EXPECT_NE(::flock(early.get(), LOCK_EX | LOCK_NB), 0) << "both computers held the lock at once";
    ASSERT_EQ(::write(first.get(), "two\r\n", 5), 5);
    ASSERT_EQ(::flock(first.get(), LOCK_UN), 0);
    ASSERT_EQ(::flock(early.get(), LOCK_EX), 0);
    ASSERT_EQ(::fstat(early.get(), &seen), 0);
    EXPECT_EQ(seen.st_size, 5)
        << "the earlier open saw the other computer's append: the share caches nothing";

    const fw::Descriptor late(::open(onB.constData(), O_RDONLY | O_CLOEXEC));
    ASSERT_GE(late.get(), 0);
    ASSERT_EQ(::fstat(late.get(), &seen), 0);
    ASSERT_EQ(seen.st_size, 10) << "an open after the append did not see it";
    char text[16] = {};
    EXPECT_EQ(::pread(late.get(), text, 10, 0), 10);
    EXPECT_STREQ(text, "one\r\ntwo\r\n");
    ::flock(early.get(), LOCK_UN);
}

// The mounts of the last test below: on the second computer, an open and a lock made just
// after the first computer's append still show the file without it; a forced look at its
// attributes shows the append, and the file's text is then read as it stands. Without the
// first that test could pass whatever the program reads; without the second no program
// could.
TEST(TwoComputersTest, TheStaleShareAnswersFromItsCacheUntilAForcedLook) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the share is mounted for every user";
    const CachingShare share(0, kStaleMs);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QByteArray onA = QFile::encodeName(share.A().Path() + QStringLiteral("/copy.txt"));
    const QByteArray onB = QFile::encodeName(share.B().Path() + QStringLiteral("/copy.txt"));
    const fw::Descriptor first(
        ::open(onA.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    ASSERT_GE(first.get(), 0);
    ASSERT_EQ(::write(first.get(), "one\r\n", 5), 5);
    {
        // The second computer reads the file whole, then looks at it again.
        const fw::Descriptor seen(::open(onB.constData(), O_RDONLY | O_CLOEXEC));
        ASSERT_GE(seen.get(), 0);
        char text[16] = {};
        ASSERT_EQ(::read(seen.get(), text, sizeof text), 5);
        struct stat st {};
        ASSERT_EQ(::fstat(seen.get(), &st), 0);
        ASSERT_EQ(st.st_size, 5);
    }
    ASSERT_EQ(::write(first.get(), "two\r\n", 5), 5);

    const fw::Descriptor late(::open(onB.constData(), O_RDWR | O_APPEND | O_CLOEXEC));
    ASSERT_GE(late.get(), 0);
    ASSERT_EQ(::flock(late.get(), LOCK_EX), 0);
    struct stat st {};
    ASSERT_EQ(::fstat(late.get(), &st), 0);
    EXPECT_EQ(st.st_size, 5) << "an open and a lock just after the append saw it: the share caches nothing";
    char text[16] = {};
    EXPECT_EQ(::pread(late.get(), text, sizeof text, 0), 5);
    struct statx fresh {};
    ASSERT_EQ(::statx(late.get(), "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &fresh), 0);
    EXPECT_EQ(fresh.stx_size, 10u) << "a forced look did not see the append";
    std::memset(text, 0, sizeof text);
    EXPECT_EQ(::pread(late.get(), text, sizeof text, 0), 10);
    EXPECT_STREQ(text, "one\r\ntwo\r\n");
    ::flock(late.get(), LOCK_UN);
}

namespace {

// One student's two programs, on two computers whose mounts of the share cache what they
// saw (for `staleMs` past another computer's change, where it is not 0), each set of hers
// killed at a random moment of its end (or not at all), round after round, then signed in
// once more on each: the teacher's copy holds each line of her scores file once, whichever
// computer's catch-up or save brought it.
void copiesEachLineOnceThroughKills(int staleMs) {
    if (::geteuid() != 0)
        GTEST_SKIP()
            << "needs root: the share is mounted for every user, and the student is a uid of her own";
    const CachingShare share(kDelayMs, staleMs);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QString server = share.A().Source();
    const QString classFolder = server + QStringLiteral("/class");
    ASSERT_NO_FATAL_FAILURE(makeClassFolder(classFolder));
    const uid_t uid = 61786;
    ASSERT_NO_FATAL_FAILURE(makeHome(server, "Eve", uid));
    StudentPrograms programs;
    // Seeded from the clock, and said, so that a failing run can be told again.
    const unsigned seed = unsigned(Clock::now().time_since_epoch().count());
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 draw(seed);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(150);
    constexpr int kRounds = 8;
    for (int round = 0; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        // Sets of a size of their own each round and computer: no two of her lines are alike.
        std::unique_ptr<Computer> a =
            startOn(share.A(), "A", "Eve", uid, QByteArray::number(2 * round + 2), programs);
        std::unique_ptr<Computer> b =
            startOn(share.B(), "B", "Eve", uid, QByteArray::number(2 * round + 3), programs);
        ASSERT_TRUE(a->Started() && b->Started());
        for (Computer* c : {a.get(), b.get()})
            ASSERT_EQ(c->NextLine(deadline), QByteArray("ready"));
        for (Computer* c : {a.get(), b.get()})
            c->Take('p');
        for (Computer* c : {a.get(), b.get()})
            ASSERT_TRUE(c->NextLine(deadline).startsWith("signed"));
        a->Take('e');
        b->Take('e');
        if (round == kRounds) {
            // The last round ends as a day ends: each set saved, each computer signed in again.
            for (Computer* c : {a.get(), b.get()})
                ASSERT_EQ(c->NextLine(deadline), QByteArray("ended"));
            for (Computer* c : {a.get(), b.get()})
                c->Take('s');
            for (Computer* c : {a.get(), b.get()})
                ASSERT_EQ(c->NextLine(deadline), QByteArray("done"));
            for (Computer* c : {a.get(), b.get()})
                EXPECT_EQ(c->Ended(deadline), 0);
            break;
        }
        // Each killed (as the Computer goes) a random moment into its set's end.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 600)(draw)));
        a.reset();
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 300)(draw)));
        b.reset();
    }
    const QString name = QStringLiteral("yr7Class7BStudentLee_Eve.txt");
    const Held own = heldIn(server + QStringLiteral("/home-Eve/results/scores/") + name);
    const Held copy = heldIn(classFolder + QStringLiteral("/Year 7 Velquin/results/scores/") + name);
    EXPECT_GE(own.scores.size(), 2) << "the last round's sets";
    EXPECT_EQ(copy.scores, own.scores) << "the teacher's copy holds her lines otherwise";
    EXPECT_EQ(QSet<QString>(own.scores.begin(), own.scores.end()).size(), own.scores.size())
        << "her scores file holds a line twice: " << own.scores.join(QStringLiteral("\n")).toStdString();
}

} // namespace

TEST(TwoComputersTest, TwoProgramsOfOneStudentKilledAtRandomOnTwoCachingMountsCopyEachLineOnce) {
    copiesEachLineOnceThroughKills(0);
}

// A client that answers an open and a lock from its cache for a while after the other
// computer wrote: what the copy lacks is told from a fresh look at the share, never from
// what this computer saw last.
TEST(TwoComputersTest, TwoProgramsOfOneStudentOnMountsThatAnswerFromTheirCacheCopyEachLineOnce) {
    copiesEachLineOnceThroughKills(kStaleMs);
}

// A set left open on her first computer, its line noted and appended to her scores file
// just before that program died; her second computer, whose client still shows the file
// as it read it a moment before, settles the set: the line is there once.
TEST(TwoComputersTest, ASetLeftOpenIsScoredOnceWhereTheOtherComputerAppendedItAMomentAgo) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the share is mounted for every user";
    const CachingShare share(0, kStaleMs);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    // This computer's own data folder, where the program keeps its records of open sets.
    const QByteArray dataHome = QFile::encodeName(local.filePath(QStringLiteral("data")));
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    ::setenv("XDG_DATA_HOME", dataHome.constData(), 1);
    struct Restore {
        QByteArray value;
        bool had;
        ~Restore() {
            if (had)
                ::setenv("XDG_DATA_HOME", value.constData(), 1);
            else
                ::unsetenv("XDG_DATA_HOME");
        }
    } restore{savedDataHome, hadDataHome};
    const QString classFolder = local.filePath(QStringLiteral("class"));
    ASSERT_NO_FATAL_FAILURE(makeClassFolder(classFolder));
    velquin::test::MessageRecorder messages;
    ChangePresentation1::MessagePresenter* const before = ChangePresentation1::SetMessagePresenter(&messages);
    velquin::test::SignInWithClassFolder(share.B().Path() + QStringLiteral("/home-Eve"), classFolder,
                                         QStringLiteral("Eve"), QStringLiteral("Lee"));
    const QString rel = QStringLiteral("/home-Eve/results/scores/yr7Class7BStudentLee_Eve.txt");
    const QString earlier = QStringLiteral("QWHO3,2,2,40,3800000000,3.  Addition");
    const QString left = QStringLiteral("QWHO3,3,3,20,3800000100,3.  Addition");

    const fw::Descriptor onA(::open(QFile::encodeName(share.A().Path() + rel).constData(),
                                    O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_GE(onA.get(), 0);
    const QByteArray first = (UF::EncWrapper(earlier) + QStringLiteral("\r\n")).toUtf8();
    ASSERT_EQ(::write(onA.get(), first.constData(), size_t(first.size())), first.size());
    {
        // Her second computer reads the file as it stands, and looks at it.
        QFile onB(share.B().Path() + rel);
        ASSERT_TRUE(onB.open(QIODevice::ReadOnly));
        ASSERT_EQ(onB.readAll(), first);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(share.B().Path() + rel).constData(), &st), 0);
        ASSERT_EQ(st.st_size, first.size());
    }
    // The first computer's program notes where the line goes, appends it and dies.
    velquin::test::MakeInteractiveSet(3);
    Results::OpenSetRecord record;
    record.setText = Results::ExerciseFileText(Results::CaptureExerciseData());
    record.scoreLine = left;
    record.scoresFrom = first.size();
    record.chapter = QStringLiteral("Chapter 1");
    record.exercise = QStringLiteral("3.  Addition");
    const QByteArray line = (UF::EncWrapper(left) + QStringLiteral("\r\n")).toUtf8();
    ASSERT_EQ(::write(onA.get(), line.constData(), size_t(line.size())), line.size());
    ASSERT_TRUE(QDir().mkpath(Results::OpenSetFolder()));
    ASSERT_EQ(::chmod(QFile::encodeName(Results::OpenSetFolder()).constData(), 0700), 0);
    {
        QFile out(Results::OpenSetFolder() + QLatin1Char('/') +
                  Results::NewOpenSetRecordName(Results::OpenSetRecordStem()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        out.write(Results::OpenSetRecordText(record));
    }

    ChangePresentation1::RecoverOpenSet();
    Results::FinishWritesBehind();
    ChangePresentation1::SetMessagePresenter(before);
    const Held own = heldIn(share.A().Source() + rel);
    EXPECT_EQ(own.scores, QStringList({earlier, left})) << "her scores file";
    EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty()) << "the record was not settled";
}
