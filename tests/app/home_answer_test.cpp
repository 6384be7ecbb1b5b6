// The sign-in on a home, or a class share, that stops answering (the benchmarks' FUSE
// folder with its program stopped, as a network home whose server went away): Start's
// reads and writes there are waited for within their bounds, the windows painted
// meanwhile; the student is told plainly, and once the home answers again Start goes on
// from the file as it stands. Without FUSE the test skips.
#include "AlgebraCompKestal.h"
#include "ClassNames.h"
#include "Controls.h"
#include "DelayedHome.h"
#include "FirstPage.h"
#include "LoopGaps.h"
#include "OpenSet.h"
#include "ResultsFiles.h"
#include "ShellFixture.h"
#include "SignInSettle.h"
#include "StudentDetails.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

using velquin::test::ShellFixture;

namespace {

const QString kNotAnswering = QStringLiteral("Your Home Folder Is Not Answering.");

class HomeAnswer : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        writeResource(QStringLiteral("settings/YR7networksettings.txt"),
                      "<SaveInDirectory>Nil</SaveInDirectory>");
        Results::SetHomeAnswerBound(std::chrono::milliseconds(300));
    }
    void TearDown() override {
        Results::SetHomeAnswerBound(std::chrono::milliseconds(0));
        ShellFixture::TearDown();
    }
};

TEST_F(HomeAnswer, APasswordsReadOnAHomeThatDoesNotAnswerIsToldAndStartWorksOnceItAnswers) {
    DelayedHome home(0);
    if (!home.Failure().isEmpty()) GTEST_SKIP() << home.Failure().toStdString();
    const QString scores = home.Path() + QStringLiteral("/results/scores");
    ASSERT_TRUE(QDir().mkpath(scores));
    // A password in the old clear form: once read, the sign-in stops with its own message
    // and no password window.
    QFile file(scores + QLatin1Char('/') + Results::ScoresFileName("7B", "Smith_Anna"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PFBhc3N3b3JkPmtpd2k8L1Bhc3N3b3JkPg==\r\n");
    file.close();
    FirstPage page;
    auto& K = AlgebraCompKestal::P();
    K.bSaveToNetwork = true;
    K.UserScoresDir = fw::FolderItem(scores);
    K.gClassName = QStringLiteral("7B");
    K.gStudentName = QStringLiteral("Smith_Anna");
    recorder.shown.clear();
    home.Stop();
    {
        const HomeRescue rescue(home, std::chrono::seconds(20));
        const LoopGaps gaps;
        EXPECT_FALSE(page.CheckStudentPassword(Results::AwaitHomeSettled()));
        QTest::qWait(20); // the watch's next turn measures the last gap
        EXPECT_LT(gaps.LongestHeldMs(), 100) << "the program's thread was held, in ms";
        EXPECT_EQ(recorder.headlines(), QStringList{kNotAnswering});
        home.Resume();
    }
    recorder.shown.clear();
    EXPECT_FALSE(page.CheckStudentPassword(Results::AwaitHomeSettled()));
    EXPECT_EQ(recorder.headlines(), QStringList{QStringLiteral("Your Password Must Be Reset.")});
}

// The waits for the settle of the sets a sign-in before left open, on a home that has
// stopped answering: Start's, and that of a read of her files (View Scores, a resume, her
// details). Each ends within its bound, the windows painted meanwhile; once the home
// answers the settle ends.
TEST_F(HomeAnswer, AWaitForTheSettleOnAHomeThatDoesNotAnswerPaintsTheWindows) {
    const struct {
        const char* name;
        std::function<bool()> wait; // whether the settle was over within the bound
    } waits[] = {
        {"Start's", [] { return Results::HomeSettlesWithin(std::chrono::milliseconds(300)); }},
        {"a read of her files'",
         [] { return Results::AwaitHomeWrittenBounded([](const Results::HomeSettled&) {}); }},
    };
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    auto& K = AlgebraCompKestal::P();
    K.gClassName = QStringLiteral("7B");
    K.gStudentName = QStringLiteral("Smith_Anna");
    Results::SetWindowWaitBound(std::chrono::milliseconds(300));
    for (const auto& w : waits) {
        SCOPED_TRACE(w.name);
        DelayedHome home(0);
        if (!home.Failure().isEmpty()) GTEST_SKIP() << home.Failure().toStdString();
        const QString data = home.Path() + QStringLiteral("/.local/share");
        ASSERT_TRUE(QDir().mkpath(data));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        ASSERT_TRUE(Results::OpenSetFolder().startsWith(home.Path()));
        home.Stop();
        ChangePresentation1::BeginRecoverOpenSet();
        {
            const HomeRescue rescue(home, std::chrono::seconds(20));
            const LoopGaps gaps;
            EXPECT_FALSE(w.wait()) << "the settle went on while the home did not answer";
            QTest::qWait(20); // the watch's next turn measures the last gap
            EXPECT_LT(gaps.LongestHeldMs(), 100) << "the program's thread was held, in ms";
            home.Resume();
        }
        EXPECT_TRUE(Results::HomeSettlesWithin(std::chrono::seconds(60)));
    }
    Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
    qputenv("XDG_DATA_HOME", oldData);
}

// Start in the layout that saves into the class folder, the class share stopped: its look at
// her names there is waited for within the window's bound, the windows painted meanwhile.
TEST_F(HomeAnswer, StartsLookAtHerNamesOnAStoppedClassSharePaintsTheWindows) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QString results = share.Path() + QStringLiteral("/Year 7 Velquin/results");
    ASSERT_TRUE(QDir().mkpath(results + QStringLiteral("/scores")));
    ASSERT_TRUE(QDir().mkpath(results + QStringLiteral("/exercises")));
    auto& K = AlgebraCompKestal::P();
    K.bSaveToNetwork = true;
    K.bStandardSave = false;
    K.NetworkResultsDir = fw::FolderItem(results);
    K.NetworkScoresDir = fw::FolderItem(results + QStringLiteral("/scores"));
    K.NetworkExerDir = fw::FolderItem(results + QStringLiteral("/exercises"));
    K.gClassName = QStringLiteral("7B");
    K.gStudentName = QStringLiteral("Smith_Anna");
    Results::SetWindowWaitBound(std::chrono::milliseconds(300));
    share.Stop();
    {
        const HomeRescue rescue(share, std::chrono::seconds(20));
        const LoopGaps gaps;
        ChangePresentation1::CheckClassFolderNames();
        QTest::qWait(20); // the watch's next turn measures the last gap
        EXPECT_LT(gaps.LongestHeldMs(), 100) << "the program's thread was held, in ms";
        share.Resume();
    }
    Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
}

// A student's details opened by her teacher, the class share stopped: her scores file there
// is read within the window's bound, the windows painted meanwhile, and the teacher is told.
TEST_F(HomeAnswer, HerDetailsOnAStoppedClassSharePaintTheWindowsAndAreTold) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QString scores = share.Path() + QStringLiteral("/scores");
    ASSERT_TRUE(QDir().mkpath(scores));
    auto& K = AlgebraCompKestal::P();
    K.UserScoresDir = fw::FolderItem(scores);
    Results::SetWindowWaitBound(std::chrono::milliseconds(300));
    recorder.shown.clear();
    share.Stop();
    bool opened = true;
    {
        const HomeRescue rescue(share, std::chrono::seconds(20));
        const LoopGaps gaps;
        Results::StudentDetails details;
        details.Open(QStringLiteral("7B"), QStringLiteral("Smith, Anna"));
        opened = details.ChangeEnabled;
        QTest::qWait(20); // the watch's next turn measures the last gap
        EXPECT_LT(gaps.LongestHeldMs(), 100) << "the program's thread was held, in ms";
        share.Resume();
    }
    Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
    EXPECT_FALSE(opened);
    EXPECT_EQ(recorder.headlines(),
              QStringList{QStringLiteral("The software was unable to access the Network Save Folder to "
                                         "retrieve the password.  Please try again later")});
}

// A new student's first password is stored on a home that stops answering: the store is
// waited for within the sign-in's bound, the windows painted meanwhile, and told, the
// password window stays; once the home answers, OK goes on, and the file holds the one
// password whichever store wrote it.
TEST_F(HomeAnswer, ANewPasswordStoredOnAHomeThatDoesNotAnswerIsToldAndStoredOnceItAnswers) {
    DelayedHome home(0);
    if (!home.Failure().isEmpty()) GTEST_SKIP() << home.Failure().toStdString();
    const QString scores = home.Path() + QStringLiteral("/results/scores");
    ASSERT_TRUE(QDir().mkpath(scores));
    const QString path = scores + QLatin1Char('/') + Results::ScoresFileName("7B", "Smith_Anna");
    VerifyPassword window(path, QString());
    window.EditPassword->setText(QStringLiteral("kiwi fruit"));
    window.EditPassword2->setText(QStringLiteral("kiwi fruit"));
    recorder.shown.clear();
    home.Stop();
    {
        const HomeRescue rescue(home, std::chrono::seconds(20));
        const LoopGaps gaps;
        window.PushOK_Action();
        QTest::qWait(20); // the watch's next turn measures the last gap
        EXPECT_LT(gaps.LongestHeldMs(), 100) << "the program's thread was held, in ms";
        EXPECT_EQ(recorder.headlines(), QStringList{kNotAnswering});
        EXPECT_NE(window.result(), int(QDialog::Accepted));
        home.Resume();
    }
    recorder.shown.clear();
    window.PushOK_Action();
    EXPECT_EQ(window.result(), int(QDialog::Accepted));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const QByteArray& l) { return !l.trimmed().isEmpty(); }),
        1)
        << "one password line";
}

} // namespace
