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
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The student and her classmates: accounts of their own, none of them the test's.
constexpr uid_t kHer = 61791;
constexpr uid_t kClassmate = 61792;

const QByteArray kSignInPainted = "velquin-signin-painted";
// A box's text is told as it stands, its headline in bold.
bool toldNoNetwork(const QByteArray& line) {
    return line.startsWith("velquin-message ") &&
           line.contains("Unable to Establish Network Save Directory.");
}

// Generous bounds on events, never on how fast: each holds under a loaded machine.
constexpr int kWindowWaitMs = 20000;
constexpr int kListWaitMs = 120000;

// A file of `owner` at `path`, its folders made.
void writeOwned(const QString& path, uid_t owner) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0) << path.toStdString();
}

// Everything one start of the program needs: the program installed for every user, her
// home (hers alone), and the class folder on the share, prepared as the administrator does.
class SignInShare : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as a student's own uid";
        ASSERT_TRUE(work.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(work.path()).constData(), 0755), 0);
    }

    // A start's own folder under the test's: each row of a table starts afresh.
    QString at(const QString& relative) const {
        return work.filePath(QString::number(starts) + QLatin1Char('/') + relative);
    }

    // The share at `delayMs` a round trip, its class folder ready; false (skipped) without FUSE.
    bool mountShare(int delayMs) {
        DelayedHome::Share everyone;
        everyone.forEveryUser = true;
        ++starts;
        const QString own = work.filePath(QString::number(starts));
        EXPECT_TRUE(QDir().mkpath(own));
        ::chmod(QFile::encodeName(own).constData(), 0755);
        share = std::make_unique<DelayedHome>(delayMs, everyone);
        if (!share->Failure().isEmpty()) return false;
        const QString server = share->Source() + QStringLiteral("/class");
        EXPECT_TRUE(QDir().mkpath(server));
        EXPECT_EQ(::chmod(QFile::encodeName(server).constData(), 01777), 0);
        const int prepared = QProcess::execute(QStringLiteral(VELQUIN_PROGRAM_FILE),
                                               {QStringLiteral("--prepare-class-folder"), server});
        EXPECT_EQ(prepared, 0);
        return true;
    }

    // The class's scores folder as the server's own disk holds it.
    QString serverScores() const {
        return share->Source() + QStringLiteral("/class/Year 7 Velquin/results/scores");
    }
    QString homeScores() const {
        return at(QStringLiteral("home/.config/org.velquin/Year 7 Velquin/results/scores"));
    }

    // Installs the program in the layout and starts it as her uid, signing nobody in.
    std::unique_ptr<SignInProcess::Program> start(bool standardSave) {
        const QString program = at(QStringLiteral("program/velquin"));
        EXPECT_TRUE(SignInProcess::InstallProgram(QStringLiteral(VELQUIN_PROGRAM_FILE),
                                                  at(QStringLiteral("program")),
                                                  share->Path() + QStringLiteral("/class"), standardSave));
        const QString home = at(QStringLiteral("home"));
        EXPECT_TRUE(QDir().mkpath(home));
        // Her own home, down to every folder a file was put in for her.
        QProcess::execute(QStringLiteral("chown"),
                          {QStringLiteral("-R"), QStringLiteral("%1:%1").arg(kHer), home});
        ::chmod(QFile::encodeName(home).constData(), 0700);
        return std::make_unique<SignInProcess::Program>(
            program, SignInProcess::HomeEnvironment(home, QStringLiteral(VELQUIN_SIGNIN_PROBE), {}, {}),
            kHer);
    }

    QTemporaryDir work;
    int starts = 0;
    std::unique_ptr<DelayedHome> share;
};

TEST_F(SignInShare, TheSignInWindowIsUpWhileTheClassShareIsStoppedInBothLayouts) {
    struct Row {
        const char* name;
        bool standardSave;
        int homePastStudents; // listed from her home while the share is stopped
    };
    const Row rows[] = {
        {"the standard layout, her past student at home", true, 1},
        {"the network-save layout", false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        if (!mountShare(0)) GTEST_SKIP() << share->Failure().toStdString();
        if (r.homePastStudents > 0)
            writeOwned(homeScores() + QStringLiteral("/yr7Class7BStudentLee_Sam.txt"), kHer);
        writeOwned(serverScores() + QStringLiteral("/yr7Class7BStudentLee_Sam.txt"), kHer);
        share->Stop();
        HomeRescue rescue(*share, std::chrono::seconds(60));
        auto program = start(r.standardSave);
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
        if (r.homePastStudents > 0)
            EXPECT_GE(program->WaitFor("velquin-past-students " + QByteArray::number(r.homePastStudents),
                                       kWindowWaitMs),
                      0)
                << "her past students at home wait for the class folder";
        // The share said nothing for the bound of a look: a network that is down for the
        // session, told over the window.
        EXPECT_GE(program->WaitFor(toldNoNetwork, kWindowWaitMs), 0) << program->Said().toStdString();
        EXPECT_FALSE(rescue.done()) << "the share had to be let go for the window to come";
        share->Resume();
        program.reset();
        share.reset();
    }
}

TEST_F(SignInShare, ABigClassFoldersPastStudentsFillInBehindTheWindowAndAfterTheShareStopsMidway) {
    // The network-save layout lists her past students in the class folder: a thousand of her
    // classmates' files, one look each, at a round trip of 20 ms.
    if (!mountShare(20)) GTEST_SKIP() << share->Failure().toStdString();
    constexpr int kClassmatesFiles = 1000;
    for (int k = 0; k < kClassmatesFiles; ++k)
        writeOwned(serverScores() + QStringLiteral("/yr7Class7AStudentPupil_No%1.txt").arg(k), kClassmate);
    writeOwned(serverScores() + QStringLiteral("/yr7Class7BStudentLee_Sam.txt"), kHer);
    writeOwned(serverScores() + QStringLiteral("/yr7Class7CStudentLee_Sam.txt"), kHer);
    HomeRescue rescue(*share, std::chrono::seconds(90));
    auto program = start(false);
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
    // The share stops in the middle of the listing: told beside the past students.
    share->Stop();
    EXPECT_GE(program->WaitFor("velquin-note The Class Folder Is Not Answering.  Listed once it answers.",
                               kWindowWaitMs),
              0)
        << program->Said().toStdString();
    EXPECT_FALSE(program->Told("velquin-past-students ").contains(QStringLiteral("2")))
        << "listed although the share was stopped";
    share->Resume();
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
