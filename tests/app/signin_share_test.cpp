// The sign-in window of the real program beside a class folder on a share that stops
// answering or is big and slow: the program started as a student's own uid, her class
// folder on the benchmarks' FUSE folder (velquin-delayed-folder) served to every user as a
// school's server serves it and prepared by the program's own command, in the standard
// layout (her results at home, a copy in the class folder) and in the network-save layout
// (her results in the class folder). The probe loaded into the program (signin_probe.cpp)
// tells when the sign-in window paints, what its past students and the note beside them
// show, and answers the boxes. The window is up while the share is still stopped, before
// any box about it; a big class folder's past students fill in behind the window, and a
// share that stops in the middle of the listing is told beside them and fills in once it
// answers. Without FUSE or root the tests skip and say why.
#include "DelayedHome.h"
#include "SignInProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The student and her classmates: accounts of their own, none of them the test's.
constexpr uid_t kHer = 61801;
constexpr uid_t kClassmate = 61802;

const QByteArray kSignInPainted = "velquin-signin-painted";
// A box's text is told as it stands, its headline in bold.
bool toldNoNetwork(const QByteArray& line) {
    return line.startsWith("velquin-message ") &&
           line.contains("Unable to Establish Network Save Directory.");
}

// Generous bounds on events, never on how fast: each holds under a loaded machine.
constexpr int kWindowWaitMs = 20000;
constexpr int kListWaitMs = 120000;

// Each start on a share of its own, in a folder of its own under the test's.
class SignInShare : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as a student's own uid";
        ASSERT_TRUE(work.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(work.path()).constData(), 0755), 0);
    }
    // A class share at `delayMs` a round trip, its every operation traced; false (the test
    // skips) without FUSE.
    bool mountShare(int delayMs) {
        share.reset();
        trace = work.filePath(QStringLiteral("trace-%1").arg(++starts));
        qputenv("VELQUIN_DELAYED_FOLDER_TRACE", QFile::encodeName(trace));
        share = std::make_unique<SignInProcess::ClassShareStart>(
            QStringLiteral(VELQUIN_PROGRAM_FILE), QStringLiteral(VELQUIN_SIGNIN_PROBE),
            work.filePath(QString::number(starts)), delayMs);
        qunsetenv("VELQUIN_DELAYED_FOLDER_TRACE");
        return share->Failure().isEmpty();
    }
    // Waits until the share has been asked about a path holding `part`, for at most `ms`.
    bool askedAbout(const QByteArray& part, int ms) const {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            QFile log(trace);
            if (log.open(QIODevice::ReadOnly) && log.readAll().contains(part)) return true;
            if (waited.elapsed() > ms) return false;
            QThread::msleep(20);
        }
    }

    QTemporaryDir work;
    QString trace;
    int starts = 0;
    std::unique_ptr<SignInProcess::ClassShareStart> share;
};

TEST_F(SignInShare, TheSignInWindowIsUpWhileTheClassShareIsStoppedInBothLayouts) {
    struct Row {
        const char* name;
        bool standardSave;
        bool pastStudentAtHome; // listed from each one's home while the share is stopped
    };
    const Row rows[] = {
        {"the standard layout, a past student at home", true, true},
        {"the network-save layout", false, false},
    };
    // She and a classmate start at once, each as their own account on their own home.
    const struct {
        uid_t uid;
        const char* home;
    } students[] = {{kHer, "home"}, {kClassmate, "home-classmate"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        if (!mountShare(0)) GTEST_SKIP() << share->Failure().toStdString();
        for (const auto& s : students) {
            const QString name = QStringLiteral("/yr7Class7BStudentLee_Sam%1.txt").arg(s.uid);
            if (r.pastStudentAtHome)
                ASSERT_TRUE(
                    SignInProcess::WriteOwned(share->HomeScores(QLatin1String(s.home)) + name, s.uid));
            ASSERT_TRUE(SignInProcess::WriteOwned(share->ServerScores() + name, s.uid));
        }
        share->Share().Stop();
        HomeRescue rescue(share->Share(), std::chrono::seconds(60));
        std::vector<std::unique_ptr<SignInProcess::Program>> programs;
        for (const auto& s : students) {
            programs.push_back(share->Start(r.standardSave, s.uid, {}, {}, QLatin1String(s.home)));
            ASSERT_TRUE(programs.back());
        }
        for (const auto& program : programs) {
            bool toldBefore = false;
            const double painted = program->WaitFor(
                [&toldBefore](const QByteArray& line) {
                    if (line.startsWith("velquin-message ")) toldBefore = true;
                    return line == kSignInPainted;
                },
                kWindowWaitMs);
            ASSERT_GE(painted, 0) << "no sign-in window while the share was stopped\n"
                                  << program->Said().toStdString();
            EXPECT_FALSE(toldBefore) << "a box about the share came before the window";
            if (r.pastStudentAtHome)
                EXPECT_GE(program->WaitFor("velquin-past-students 1", kWindowWaitMs), 0)
                    << "the past students at home wait for the class folder";
            // The share said nothing for the bound of a look: a network that is down for the
            // session, told over the window.
            EXPECT_GE(program->WaitFor(toldNoNetwork, kWindowWaitMs), 0) << program->Said().toStdString();
        }
        EXPECT_FALSE(rescue.done()) << "the share had to be let go for the windows to come";
        share->Share().Resume();
        programs.clear();
    }
}

TEST_F(SignInShare, ABigClassFoldersPastStudentsFillInBehindTheWindowAndAfterTheShareStopsMidway) {
    // The network-save layout lists her past students in the class folder: a thousand of her
    // classmates' files, one look each, at a round trip of 20 ms.
    if (!mountShare(20)) GTEST_SKIP() << share->Failure().toStdString();
    constexpr int kClassmatesFiles = 1000;
    for (int k = 0; k < kClassmatesFiles; ++k)
        ASSERT_TRUE(SignInProcess::WriteOwned(
            share->ServerScores() + QStringLiteral("/yr7Class7AStudentPupil_No%1.txt").arg(k), kClassmate));
    for (const char* name : {"yr7Class7BStudentLee_Sam.txt", "yr7Class7CStudentLee_Sam.txt"})
        ASSERT_TRUE(
            SignInProcess::WriteOwned(share->ServerScores() + QLatin1Char('/') + QLatin1String(name), kHer));
    HomeRescue rescue(share->Share(), std::chrono::seconds(90));
    auto program = share->Start(false, kHer);
    ASSERT_TRUE(program);
    ASSERT_GE(program->WaitFor(kSignInPainted, kWindowWaitMs), 0)
        << "no sign-in window while the class folder was listed\n"
        << program->Said().toStdString();
    // What the window first showed of its past students: none yet, the listing going on.
    ASSERT_GE(
        program->WaitFor([](const QByteArray& line) { return line.startsWith("velquin-past-students "); },
                         kWindowWaitMs),
        0);
    EXPECT_EQ(program->Told("velquin-past-students ").first(), QStringLiteral("0"))
        << "the window waited for the whole listing";
    // The share stops in the middle of the listing, once its names are being looked at:
    // told beside the past students.
    ASSERT_TRUE(askedAbout("/class/Year 7 Velquin/results/scores/yr7Class7AStudentPupil_No", kWindowWaitMs));
    share->Share().Stop();
    EXPECT_GE(
        program->WaitFor(
            "velquin-note The Class Folder Is Not Answering.  Past students are listed once it answers.",
            kWindowWaitMs),
        0)
        << program->Said().toStdString();
    EXPECT_FALSE(program->Told("velquin-past-students ").contains(QStringLiteral("2")))
        << "listed although the share was stopped";
    share->Share().Resume();
    // Only her own two names, once the share answers again; the note goes.
    EXPECT_GE(program->WaitFor("velquin-past-students 2", kListWaitMs), 0) << program->Said().toStdString();
    bool toldStopped = false;
    EXPECT_GE(program->WaitFor(
                  [&toldStopped](const QByteArray& line) {
                      if (line.startsWith("velquin-note The Class Folder Is Not Answering."))
                          toldStopped = true;
                      return toldStopped && line == "velquin-note ";
                  },
                  kWindowWaitMs),
              0);
    EXPECT_EQ(program->Told("velquin-past-students ").last(), QStringLiteral("2"));
    EXPECT_FALSE(rescue.done());
}

} // namespace

namespace {

TEST_F(SignInShare, AStartPressedBeforeTheClassFolderAnsweredSignsHerInToTheClassFolder) {
    // A round trip of 100 ms: the class folder's own folders answer after the window is up,
    // and the probe presses Start as the window first paints.
    if (!mountShare(100)) GTEST_SKIP() << share->Failure().toStdString();
    auto program = share->Start(false, kHer, QStringLiteral("Sam Lee 7B"), QStringLiteral("kiwi-42"));
    ASSERT_TRUE(program);
    ASSERT_GE(program->WaitFor("velquin-contents-painted", kListWaitMs), 0) << program->Said().toStdString();
    // Her first password went where her results go, the class folder, not her home.
    const QString name = QStringLiteral("/yr7Class7BStudentLee_Sam.txt");
    QFile scores(share->ServerScores() + name);
    ASSERT_TRUE(scores.open(QIODevice::ReadOnly)) << program->Said().toStdString();
    EXPECT_GT(scores.size(), 0);
    EXPECT_FALSE(QFile::exists(share->HomeScores() + name));
    EXPECT_EQ(program->Told("velquin-message "),
              QStringList{QStringLiteral("<b>Your password has been successfully stored.</b>")});
}

} // namespace
