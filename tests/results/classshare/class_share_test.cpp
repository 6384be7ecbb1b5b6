// A class folder whose server stops answering, as a hard network mount whose server went
// away: the share is a FUSE folder whose program is stopped (SIGSTOP). While it is stopped
// every save of a set goes on at once (the window's thread never waits on the share), the
// student is told once that the class folder is not answering, and once it answers again
// the teacher's copy holds every line once. The class folder's revision exercises are read
// behind the window too, a revision exercise's template and the teacher's analysis of the
// class within the window's bound. A program ending with the share stopped (its
// record's writer, its settle and its class copy all held) ends within the exit's bound.
#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "ClassCopy.h"
#include "ClassFolderSetUp.h"
#include "ClassNames.h"
#include "DelayedHome.h"
#include "Exercise.h"
#include "ExerciseDataFile.h"
#include "ExerciseOpening.h"
#include "ExerciseSaving.h"
#include "Folders.h"
#include "HistoryTable.h"
#include "LoopGaps.h"
#include "MLMarkup.h"
#include "MenuModel.h"
#include "OpenSet.h"
#include "OutputModes.h"
#include "PeriodEnd.h"
#include "ResultsFixture.h"
#include "RevisionRun.h"
#include "RevisionTemplate.h"
#include "SaveFolders.h"
#include "SaveOptionsModel.h"
#include "Scores.h"
#include "ScoresAnalysis.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "StudentDetails.h"
#include "fw_date.h"
#include "fw_numbers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace velquin::test;

namespace {

const QString kNotAnswering = QStringLiteral("The Class Folder Is Not Answering.");
const QString kScoresName = QStringLiteral("yr7Class7BStudentSmith_Anna.txt");

// A step of the window's thread run while the share is stopped: how long it took, whether
// the share had to be let go for it to end, and the longest the thread was held in it.
struct StoppedStep {
    std::chrono::steady_clock::duration took{};
    bool rescued = false;
    qint64 heldMs = 0;
};
StoppedStep RunWhileStopped(DelayedHome& share, const std::function<void()>& step) {
    StoppedStep out;
    HomeRescue rescue(share);
    const LoopGaps gaps;
    const auto from = std::chrono::steady_clock::now();
    step();
    out.took = std::chrono::steady_clock::now() - from;
    out.rescued = rescue.done();
    // The watch's next turn measures the last gap.
    QElapsedTimer turn;
    turn.start();
    while (turn.elapsed() < 20)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    out.heldMs = gaps.LongestHeldMs();
    return out;
}

// File dialogs that give their scripted answers, the share stopping as they give them when
// asked to (a share that stops after the dialog has shown its folder).
struct StoppingDialogs : ScriptedDialogs {
    DelayedHome* stopsAtAnswer = nullptr;
    fw::FolderItem ChooseOpenFile(const Results::OpenFileRequest& r) override {
        return stopping(ScriptedDialogs::ChooseOpenFile(r));
    }
    fw::FolderItem SelectFolder(const Results::SelectFolderRequest& r) override {
        return stopping(ScriptedDialogs::SelectFolder(r));
    }
    fw::FolderItem stopping(const fw::FolderItem& answer) const {
        if (stopsAtAnswer) stopsAtAnswer->Stop();
        return answer;
    }
};

// A class revision exercise of four questions, "Term 4 Review", in the share's revision
// folder, named as the class's revision folder for the year 7 edition; the list of
// revision exercises is left to be read.
constexpr int kRevisionColumn = 31; // chapter 16, Revision
bool WriteClassRevisionExercise(DelayedHome& share) {
    RevisionTemplate::Template t;
    t.name = QStringLiteral("Term 4 Review");
    t.assignIndex = 15;
    t.assignCode = QStringLiteral("QMIS");
    t.assignNumber = QStringLiteral("1");
    t.rows = {{QStringLiteral("1.  Whole Numbers"), QStringLiteral("3.  Addition"), 1, 4,
               QStringLiteral("QWHO3"), 1}};
    if (!QDir().mkpath(share.Path() + QStringLiteral("/revision"))) return false;
    QFile out(share.Path() + QStringLiteral("/revision/Yr7Rev_Term4.txt"));
    if (!out.open(QIODevice::WriteOnly) || out.write(RevisionTemplate::FileContent(t).toUtf8()) < 0)
        return false;
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7"); // the edition whose chapters ask
    K.aRevise.Redim(-1, -1);             // not read yet
    K.NetworkMiscDir = fw::FolderItem(share.Path() + QStringLiteral("/revision"));
    return true;
}

// Three students' scores in the share's scores folder: Smith_John and Smith_Jo of 7A, Lee_Kim
// of 7B, one score each in exercise 1 of chapter 1.
bool WriteClassScores(DelayedHome& share) {
    const QString folder = share.Path() + QStringLiteral("/scores");
    if (!QDir().mkpath(folder) || !QDir().mkpath(share.Path() + QStringLiteral("/exercises"))) return false;
    const double savedAt = fw::Date::FromParts(2026, 9, 10, 12, 0, 0).TotalSeconds();
    const struct {
        const char* file;
        int correct;
    } students[] = {{"yr7Class7AStudentSmith_John.txt", 8},
                    {"yr7Class7AStudentSmith_Jo.txt", 5},
                    {"yr7Class7BStudentLee_Kim.txt", 10}};
    for (const auto& student : students) {
        QFile out(folder + QLatin1Char('/') + QString::fromLatin1(student.file));
        const QString line = QStringLiteral("QWHO1,%1,10,100,%2,1.  Whole Numbers")
                                 .arg(student.correct)
                                 .arg(fw::CStr(savedAt));
        if (!out.open(QIODevice::WriteOnly) || out.write(UF::EncWrapper(line).toLatin1() + "\r\n") < 0)
            return false;
    }
    auto& K = AlgebraCompKestal::P();
    K.NetworkScoresDir = fw::FolderItem(folder);
    K.NetworkExerDir = fw::FolderItem(share.Path() + QStringLiteral("/exercises"));
    return true;
}

class ClassShareTest : public ResultsTest {
  protected:
    void SetUp() override {
        ResultsTest::SetUp();
        Results::SetClassFolderPatience(std::chrono::milliseconds(200));
    }
    void TearDown() override {
        Results::FinishWritesBehind();
        Results::SetClassFolderPatience(std::chrono::milliseconds(4000));
        ResultsTest::TearDown();
    }

    // The event loop turned until `done` holds, for at most `ms` of the clock.
    template <typename Done> bool turnUntil(Done done, int ms) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > ms) return false;
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        return true;
    }

    QStringList lines(const QString& path) const {
        QStringList out;
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) return out;
        for (const QByteArray& raw : in.readAll().split('\n'))
            if (!raw.trimmed().isEmpty()) out << QString::fromLatin1(raw.trimmed());
        return out;
    }
};

} // namespace

TEST_F(ClassShareTest, AStoppedClassFolderNeverHoldsTheWindowAndGetsEveryLineOnceWhenItAnswersAgain) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    auto& K = AlgebraCompKestal::P();
    ASSERT_TRUE(QDir().mkpath(share.Path() + QStringLiteral("/scores")));
    ASSERT_TRUE(QDir().mkpath(share.Path() + QStringLiteral("/exercises")));
    K.NetworkScoresDir = fw::FolderItem(share.Path() + QStringLiteral("/scores"));
    K.NetworkExerDir = fw::FolderItem(share.Path() + QStringLiteral("/exercises"));
    const QString local = dir->userScores().Child(kScoresName).Path();
    const QString copy = share.Path() + QStringLiteral("/scores/") + kScoresName;
    auto scoreOf = [](int n) {
        return Results::ScoreLine{QStringLiteral("QWHO3"),       n, 10, 30, 3800000000.0 + n,
                                  QStringLiteral("3.  Addition")};
    };
    ASSERT_TRUE(ChangePresentation1::SaveScoreLine(Results::AwaitHomeSettled(), scoreOf(1)));
    Results::FinishWritesBehind();
    ASSERT_EQ(lines(copy).size(), 1);

    share.Stop();
    std::chrono::steady_clock::duration longest{};
    auto timed = [&longest](const std::function<void()>& step) {
        const auto from = std::chrono::steady_clock::now();
        step();
        longest = std::max(longest, std::chrono::steady_clock::now() - from);
    };
    {
        HomeRescue rescue(share);
        // A set answered and finished with the share stopped: its answers kept, its score
        // saved, the finished set saved with its copy for the class.
        MakeInteractiveSet(10);
        K.TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - 30);
        for (int row = 1; row <= 10; ++row) {
            K.iLoop = row;
            K.Count = row;
            timed([] { ChangePresentation1::KeepMarkedAnswer(); });
        }
        K.iLoop = 11;
        K.bSaveQandA = true;
        timed([&] {
            ASSERT_TRUE(ChangePresentation1::SaveScoreLine(Results::AwaitHomeSettled(), scoreOf(2)));
        });
        timed([] { ChangePresentation1::AutoSaveQandA(); });
        // Told once, a moment after the copy should have been done.
        EXPECT_TRUE(turnUntil([this] { return messages.saw(kNotAnswering); }, 20000));
        timed([&] {
            ASSERT_TRUE(ChangePresentation1::SaveScoreLine(Results::AwaitHomeSettled(), scoreOf(3)));
        });
        turnUntil([] { return false; }, 600);
        EXPECT_FALSE(rescue.done()) << "the window waited for the stopped share";
    }
    EXPECT_LT(longest, std::chrono::seconds(1)) << "the window's longest wait";
    EXPECT_EQ(messages.headlines().count(kNotAnswering), 1);

    share.Resume();
    Results::FinishWritesBehind();
    EXPECT_EQ(lines(copy), lines(local)) << "every line once, in the order saved";
    EXPECT_EQ(lines(local).size(), 3);
    EXPECT_TRUE(QFile::exists(share.Path() + QStringLiteral("/exercises/") + Results::SuggestedFileName()));
    EXPECT_EQ(messages.headlines().count(kNotAnswering), 1);
}

TEST_F(ClassShareTest, TheExitWithEveryWriterHeldByAStoppedShareEndsWithinItsBound) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    for (const char* folder : {"/scores", "/exercises", "/data", "/config"})
        ASSERT_TRUE(QDir().mkpath(share.Path() + QLatin1String(folder)));
    // However the stopped share holds the program's threads (each run stops it at another
    // moment of their work), the process is gone within the exit's bound of 3 s and a
    // margin for its own end.
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(EXIT_PROBE), {share.Path()});
        ASSERT_TRUE(probe.waitForStarted(10000));
        auto readLine = [&probe]() -> QByteArray {
            for (int turn = 0; turn < 200 && !probe.canReadLine(); ++turn)
                probe.waitForReadyRead(100);
            return probe.readLine().trimmed();
        };
        ASSERT_EQ(readLine(), QByteArray("ready"));
        share.Stop();
        HomeRescue rescue(share);
        probe.write("g");
        probe.waitForBytesWritten(1000);
        ASSERT_EQ(readLine(), QByteArray("exit"));
        QElapsedTimer clock;
        clock.start();
        const bool ended = probe.waitForFinished(20000);
        const qint64 took = clock.elapsed();
        EXPECT_TRUE(ended);
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        EXPECT_LT(took, 3500) << "the exit took " << took << " ms";
        if (!ended) probe.kill();
        probe.waitForFinished(5000);
        EXPECT_FALSE(rescue.done());
        share.Resume();
    }
}

// A set opened from its own file on the share, finished while the share does not answer:
// whether that file may be updated is looked at off the window's thread, which waits at
// most its bound with the wait cursor shown, then asks; the update is made once the share
// answers again. Erasing it ("No") goes behind the window too.
TEST_F(ClassShareTest, TheEndOfASetWhoseOwnFileIsOnAStoppedShareWaitsOnlyItsBound) {
    for (const bool update : {true, false}) {
        SCOPED_TRACE(update ? "updated" : "erased");
        DelayedHome share(0);
        if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
        auto& K = AlgebraCompKestal::P();
        const QString own = share.Path() + QStringLiteral("/") + Results::SuggestedFileName();
        MakeInteractiveSet(10);
        K.iLoop = 4;
        K.Count = 3;
        {
            QFile out(own);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(Results::ExerciseFileText(Results::CaptureExerciseData()).toUtf8());
        }
        K.gExportFoldItem = fw::FolderItem(own);
        K.bQues = true;
        K.bSaveQandA = false;
        KeepAnswersOfThisPeriod(4, 10);
        int waits = 0;
        Results::SetSettleWaitShown([&waits](bool waiting) { waits += waiting ? 1 : 0; });
        messages.shown.clear();
        messages.answers = {update}; // "Save Questions & Answers.": update the saved set?
        share.Stop();
        const StoppedStep step = RunWhileStopped(share, [] { ChangePresentation1::AutoSaveQandA(); });
        Results::SetSettleWaitShown(nullptr);
        EXPECT_FALSE(step.rescued) << "the window waited for the stopped share";
        EXPECT_LT(step.took, std::chrono::seconds(10)) << "the window's wait";
        // Shown once when the look had to be waited for (the kernel may answer it from
        // what it cached of the file, and then nothing is waited for).
        EXPECT_LE(waits, 1);
        EXPECT_TRUE(messages.saw(QStringLiteral("Save Questions & Answers.")));
        share.Resume();
        Results::FinishWritesBehind();
        if (update) {
            QFile in(own);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            const auto saved = Results::ParseExerciseFile(QString::fromUtf8(in.readAll())).data;
            ASSERT_TRUE(saved.has_value());
            EXPECT_EQ(saved->Completed, 10);
        } else {
            EXPECT_FALSE(QFile::exists(own)) << "the set was not erased";
        }
        EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
        K.gExportFoldItem = fw::FolderItem();
    }
}

// A set that ends, or is left early, while the student's exercises folder lies on a share
// that stops answering: a set left early has whether the folder is there looked at once, off
// the window's thread, which waits at most its bound with the wait cursor shown and opens no
// save dialog over it; a finished set has it looked at behind the window and never waits;
// kept or erased, the set's writes go behind the window and are made once the share
// answers again.
TEST_F(ClassShareTest, ASetEndingWhileItsExercisesFolderIsOnAStoppedShareWaitsOnlyItsBound) {
    const struct {
        const char* name;
        int answered;
        bool saveQandA;             // the preference; off: the leaving asks
        std::optional<bool> answer; // to "Save Unfinished Exercise."
        bool kept;
        int waitShown; // the window waited for the look at the folder, the wait cursor shown
    } rows[] = {
        {"left early, kept by Yes", 4, false, true, true, 1},
        {"left early, erased by No", 4, false, false, false, 0},
        {"finished, saving on", 10, true, std::nullopt, true, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        DelayedHome share(0);
        if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
        auto& K = AlgebraCompKestal::P();
        // Made beside the share's program, not through the mount: the kernel has cached
        // nothing of it, so the first look at it must ask the share.
        ASSERT_TRUE(QDir(share.Path() + QStringLiteral("/../source")).mkpath(QStringLiteral("exercises")));
        const QString exercises = share.Path() + QStringLiteral("/exercises");
        K.UserExerDir = fw::FolderItem();
        MakeInteractiveSet(10);
        const QString saved = exercises + QStringLiteral("/") + Results::SuggestedFileName();
        K.bQues = true;
        K.bSaveQandA = r.saveQandA;
        KeepAnswersOfThisPeriod(1, r.answered);
        int waits = 0;
        Results::SetSettleWaitShown([&waits](bool waiting) { waits += waiting ? 1 : 0; });
        messages.shown.clear();
        messages.answers = {r.answer};
        share.Stop();
        K.UserExerDir = fw::FolderItem(exercises);
        const StoppedStep step = RunWhileStopped(share, [&] {
            if (r.answered == 10) {
                K.TimeTaken = fw::Date::FromTotalSeconds(40);
                ChangePresentation1::SaveScore();
                ChangePresentation1::AutoSaveQandA();
            } else {
                ChangePresentation1::KeepLeftExercise();
            }
        });
        Results::SetSettleWaitShown(nullptr);
        EXPECT_FALSE(step.rescued) << "the window waited for the stopped share";
        EXPECT_LT(step.took, std::chrono::seconds(10)) << "the window's wait";
        EXPECT_EQ(waits, r.waitShown) << "the wait cursor shown";
        EXPECT_EQ(messages.saw(QStringLiteral("Save Unfinished Exercise.")), !r.saveQandA);
        EXPECT_TRUE(dialogs.saves.isEmpty()) << "a save dialog over a folder that does not answer";
        share.Resume();
        Results::FinishWritesBehind();
        if (r.kept) {
            QFile in(saved);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            const auto set = Results::ParseExerciseFile(QString::fromUtf8(in.readAll())).data;
            ASSERT_TRUE(set.has_value());
            EXPECT_EQ(set->Completed, r.answered);
        } else {
            EXPECT_FALSE(QFile::exists(saved));
        }
        EXPECT_EQ(lines(dir->userScores().Child(kScoresName).Path()).size(), 1);
        EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
        QFile::remove(dir->userScores().Child(kScoresName).Path());
    }
}

// A set left as the session ends while the student's exercises folder lies on a share that
// stops answering: the look at the folder is within the exit's one bound, so that the
// leaving with its writes ends within 3 s in all (in a program of its own, whose exit's bound
// starts there).
TEST_F(ClassShareTest, ASetLeftAtTheExitOnAStoppedShareEndsWithinTheExitsBound) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    ASSERT_TRUE(QDir(share.Path() + QStringLiteral("/../source")).mkpath(QStringLiteral("exercises")));
    const QString exercises = share.Path() + QStringLiteral("/exercises");
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    share.Stop();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(out[0]);
        auto& K = AlgebraCompKestal::P();
        K.UserExerDir = fw::FolderItem();
        MakeInteractiveSet(10);
        K.bSaveQandA = false;
        KeepAnswersOfThisPeriod(1, 4);
        K.UserExerDir = fw::FolderItem(exercises);
        messages.answers = {std::nullopt}; // the question cannot be asked as the session ends
        const auto from = std::chrono::steady_clock::now();
        ChangePresentation1::KeepLeftExerciseAtExit();
        const qint64 took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - from)
                .count();
        (void)!::write(out[1], &took, sizeof took);
        ::_exit(0);
    }
    ::close(out[1]);
    qint64 took = -1;
    {
        HomeRescue rescue(share);
        // The child's writes hang on the share until it answers: what it says is read with
        // a bound, and the child ended by its id however it went.
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 20000) == 1 && ::read(out[0], &took, sizeof took) != sizeof took) took = -1;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        EXPECT_FALSE(rescue.done());
    }
    ::close(out[0]);
    share.Resume();
    ASSERT_GE(took, 0) << "the leaving never ended";
    // The exit's bound is 3 s in all, whatever waits.
    EXPECT_LT(took, 4500) << "the leaving at the exit took " << took << " ms";
}

// The class folder's revision templates lie on the share, and the contents ask for them as
// they show (every chapter's button, then its chooser): a stopped share never holds the
// window for them, the chapters offer their own exercises meanwhile, and the saved
// exercise joins its chapter once the share answers again.
TEST_F(ClassShareTest, TheRevisionExercisesOfAStoppedClassFolderNeverHoldTheWindow) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    ASSERT_TRUE(WriteClassRevisionExercise(share));
    const auto titles = [] {
        QStringList out;
        for (const Exercise::Offered& e : Exercise::OfferedExercises(kRevisionColumn))
            out << e.title;
        return out;
    };
    share.Stop();
    QStringList whileStopped;
    const StoppedStep step = RunWhileStopped(share, [&] {
        for (int column = 1; column <= kRevisionColumn; column += 2)
            (void)Exercise::OfferedExercises(column);
        whileStopped = titles();
    });
    EXPECT_FALSE(step.rescued) << "the window waited for the stopped share";
    EXPECT_LT(step.heldMs, 100) << "the program's thread was held, in ms";
    EXPECT_LT(step.took, std::chrono::milliseconds(100)) << "the window's wait";
    EXPECT_TRUE(whileStopped.isEmpty());
    share.Resume();
    EXPECT_TRUE(turnUntil([] { return ChangePresentation1::BeginSavedMiscExerInfo(); }, 20000));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("1.  Term 4 Review")});
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A student's revision exercise is read again from its template as it starts, and the
// class's template lies on the share: a share that has stopped answering holds the window
// no longer than its bound, with the wait shown, the student is told and the set is left as
// it was; once the share answers, the exercise starts.
TEST_F(ClassShareTest, ARevisionExerciseStartedWhileTheClassFolderIsStoppedWaitsOnlyItsBound) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    ASSERT_TRUE(WriteClassRevisionExercise(share));
    auto& K = AlgebraCompKestal::P();
    (void)Exercise::OfferedExercises(kRevisionColumn);
    ASSERT_TRUE(turnUntil([] { return ChangePresentation1::BeginSavedMiscExerInfo(); }, 20000));
    int row = -1;
    for (int r = 0; r <= K.aRevise.Ubound(1); ++r)
        if (K.aRevise(r, 0).StringValue().contains(QStringLiteral("Term 4 Review"))) row = r;
    ASSERT_GE(row, 0) << "the class's revision exercise was not listed";
    K.NumberOfQuestions = 7; // the set before it
    int waits = 0;
    Results::SetSettleWaitShown([&waits](bool waiting) { waits += waiting ? 1 : 0; });
    Results::SetWindowWaitBound(std::chrono::milliseconds(300));
    share.Stop();
    std::optional<RevisionTemplate::Problem> problem;
    const StoppedStep step =
        RunWhileStopped(share, [&] { problem = RevisionRun::LoadRevisionExercise(row); });
    Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
    Results::SetSettleWaitShown(nullptr);
    EXPECT_FALSE(step.rescued) << "the window waited for the stopped share";
    EXPECT_LT(step.heldMs, 100) << "the program's thread was held, in ms";
    EXPECT_LT(step.took, std::chrono::seconds(5)) << "the window's wait";
    EXPECT_GE(step.took, std::chrono::milliseconds(250)) << "the bound was not waited";
    EXPECT_EQ(waits, 1) << "the wait was not shown";
    ASSERT_TRUE(problem.has_value()) << "the set started from a template that was not read";
    EXPECT_EQ(problem->message, kNotAnswering);
    EXPECT_EQ(K.NumberOfQuestions, 7) << "the set was changed";
    share.Resume();
    problem = RevisionRun::LoadRevisionExercise(row);
    EXPECT_FALSE(problem.has_value()) << (problem ? problem->explanation.toStdString() : std::string());
    EXPECT_EQ(K.NumberOfQuestions, 4);
}

// The teacher's analysis of a class reads the students' scores files in the class folder on
// the share, on a thread of its own: a share that has stopped answering, before the load or
// during it, holds the window no longer than its bound since the load last went on; the
// load is given up as not answering, and once the share answers it reads every file.
TEST_F(ClassShareTest, TheAnalysisOfAClassOnAStoppedShareWaitsOnlyItsBound) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    ASSERT_TRUE(WriteClassScores(share));
    Results::AnalysisInput input;
    input.request.level = Results::AnalysisLevel::ClassAggregate;
    input.request.className = QStringLiteral("7A");
    input.request.chapterCode = QStringLiteral("QWHO");
    input.request.chapterColumn = 1;
    input.request.fromSeconds = fw::Date::FromParts(2005, 1, 1, 0, 0, 0).TotalSeconds();
    input.request.toSeconds = fw::Date::FromParts(2030, 1, 1, 0, 0, 0).TotalSeconds();
    input.exercises.names = {QStringLiteral("1.  Whole Numbers")};
    input.exercises.codes = {QStringLiteral("QWHO1")};
    input.yrStr = QStringLiteral("7");
    input.scoresFolder = AlgebraCompKestal::P().NetworkScoresDir;
    input.exerciseFolder = AlgebraCompKestal::P().NetworkExerDir;
    QStringList progress;
    input.progress = [&progress](const QString& text) { progress << text; };
    Results::SetWindowWaitBound(std::chrono::milliseconds(300));
    share.Stop();
    Results::AnalysisResult stopped;
    const StoppedStep step = RunWhileStopped(share, [&] { stopped = Results::LoadAnalysis(input); });
    EXPECT_FALSE(step.rescued) << "the window waited for the stopped share";
    EXPECT_LT(step.heldMs, 100) << "the program's thread was held, in ms";
    EXPECT_LT(step.took, std::chrono::seconds(5)) << "the window's wait";
    EXPECT_EQ(stopped.status, Results::LoadStatus::FolderNotAnswering);
    share.Resume();
    Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
    progress.clear();
    const Results::AnalysisResult loaded = Results::LoadAnalysis(input);
    ASSERT_EQ(loaded.status, Results::LoadStatus::Loaded);
    EXPECT_EQ(loaded.matchedFiles, 2);
    EXPECT_EQ(loaded.grid.Cell(0, Results::kColCorrect), QStringLiteral("13"));
    // The progress of a load read behind the window still comes in order, on this thread:
    // the listing first, the search through the files from its first item.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_TRUE(progress.front().startsWith(QStringLiteral("Listing scores folder item ")))
        << progress.front().toStdString();
    EXPECT_EQ(progress.filter(QStringLiteral("Searching scores file ")).value(0),
              QStringLiteral("Searching scores file 1"));
    EXPECT_EQ(progress.back(), QStringLiteral("Displaying data"));
}

// The same from the analysis window: a teacher who chooses a level, then a chapter, while
// the class folder does not answer is told so each time, and the window waits no longer
// than its bound; once the share answers, the class's table loads.
TEST_F(ClassShareTest, TheTeachersAnalysisWindowIsToldOfAStoppedShareAndNeverHeld) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    ASSERT_TRUE(WriteClassScores(share));
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7");
    K.ShowAll = true;
    K.bSaveToNetwork = true;
    Scores* w = Scores::Instance();
    w->show();
    auto* level = w->findChild<QComboBox*>(QStringLiteral("ScoreLevel"));
    auto* classes = w->findChild<QComboBox*>(QStringLiteral("PopClassStud"));
    auto* chapters = w->findChild<QComboBox*>(QStringLiteral("PopChapters"));
    auto* history = w->findChild<HistoryTable*>(QStringLiteral("History"));
    ASSERT_TRUE(level && classes && chapters && history);
    const int classLevel = level->findText(QStringLiteral("Class Aggregate Performance"));
    ASSERT_GE(classLevel, 0);
    // Each choice made while the share is stopped, the window's bound shortened for it.
    const auto toldWhileStopped = [&](const std::function<void()>& choice) {
        messages.shown.clear();
        Results::SetWindowWaitBound(std::chrono::milliseconds(300));
        share.Stop();
        const StoppedStep step = RunWhileStopped(share, choice);
        EXPECT_FALSE(step.rescued) << "the window waited for the stopped share";
        EXPECT_LT(step.took, std::chrono::seconds(5)) << "the window's wait";
        EXPECT_LT(step.heldMs, 100) << "the program's thread was held, in ms";
        EXPECT_EQ(messages.headlines().count(kNotAnswering), 1)
            << messages.headlines().join(" | ").toStdString();
        share.Resume();
        Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
    };
    {
        SCOPED_TRACE("the level");
        toldWhileStopped([&] { level->setCurrentIndex(classLevel); });
        EXPECT_EQ(classes->count(), 0);
        EXPECT_EQ(level->currentIndex(), -1) << "chosen again, the level is to be listed again";
    }
    level->setCurrentIndex(classLevel);
    ASSERT_GE(classes->findText(QStringLiteral("7A")), 0);
    classes->setCurrentIndex(classes->findText(QStringLiteral("7A")));
    {
        SCOPED_TRACE("the chapter");
        toldWhileStopped([&] { chapters->setCurrentIndex(0); });
        EXPECT_EQ(history->rowCount(), 0);
        EXPECT_EQ(chapters->currentIndex(), -1) << "chosen again, the chapter is to load again";
    }
    messages.shown.clear();
    chapters->setCurrentIndex(0);
    ASSERT_GT(history->rowCount(), 0) << messages.headlines().join(" | ").toStdString();
    EXPECT_EQ(history->Text(0, 1), QStringLiteral("13"));

    // A student's saved set, found in the class's exercises folder, is looked for there
    // again as the teacher opens it.
    const QString saved = QStringLiteral("yr7Class7AStudentSmith_JohnChapter_1_Exercise_1.vq7");
    {
        QFile out(share.Path() + QStringLiteral("/exercises/") + saved);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
    }
    K.bShowOnFile = true;
    QStringList opened;
    Scores::Hooks().openSavedSet = [&opened](const fw::FolderItem& f) { opened << f.Name(); };
    level->setCurrentIndex(level->findText(QStringLiteral("Student")));
    auto* ofClass = w->findChild<QComboBox*>(QStringLiteral("PopClass"));
    ASSERT_TRUE(ofClass);
    ofClass->setCurrentIndex(ofClass->findText(QStringLiteral("7A")));
    classes->setCurrentIndex(classes->findText(QStringLiteral("Smith, John")));
    chapters->setCurrentIndex(-1);
    chapters->setCurrentIndex(0);
    int onFile = -1;
    for (int r = 0; r < history->rowCount(); ++r)
        if (history->Text(r, 6) == QStringLiteral("Yes")) onFile = r;
    ASSERT_GE(onFile, 0) << "the saved set was not found on file";
    {
        SCOPED_TRACE("the saved set");
        toldWhileStopped([&] {
            w->History_CellClick(onFile, 0);
            w->History_CellClick(onFile, 0);
        });
        EXPECT_TRUE(opened.isEmpty());
    }
    w->History_CellClick(onFile, 0);
    w->History_CellClick(onFile, 0);
    EXPECT_EQ(opened, QStringList{saved});
    Scores::Hooks().openSavedSet = nullptr;
    delete w;
}

// Whose her name is in the class folder is looked at as she presses Start: a class folder on
// a share that has stopped answering holds the sign-in no longer than the window's bound.
// Under the standard layout (her work kept at home) she goes on, told once that the class
// folder is not answering; where the class folder is her save folder nothing more is asked of
// it here, and the read of her password that follows tells her (within a bound of its own).
TEST_F(ClassShareTest, WhoseTheNameIsInAStoppedClassFolderIsLookedAtWithinTheSignInsBound) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const struct {
        const char* layout;
        bool standard;
        int told;
    } rows[] = {{"her work kept at home", true, 1}, {"the class folder her save folder", false, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.layout);
        SignInWithClassFolder(dir->filePath(QStringLiteral("home")), share.Path(), QStringLiteral("Anna"),
                              QStringLiteral("Smith"));
        auto& K = AlgebraCompKestal::P();
        ASSERT_TRUE(K.bSaveToNetwork);
        K.bStandardSave = row.standard;
        messages.shown.clear();
        Results::SetWindowWaitBound(std::chrono::milliseconds(300));
        share.Stop();
        const StoppedStep step = RunWhileStopped(share, [] { ChangePresentation1::CheckClassFolderNames(); });
        share.Resume();
        Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
        EXPECT_FALSE(step.rescued) << "the sign-in waited for the stopped share";
        EXPECT_LT(step.heldMs, 100) << "the program's thread was held, in ms";
        EXPECT_LT(step.took, std::chrono::seconds(5)) << "the sign-in's wait";
        EXPECT_EQ(messages.headlines().count(kNotAnswering), row.told)
            << messages.headlines().join(" | ").toStdString();
    }
}

// The class folder is looked at as the program starts, and again as the sign-in window
// opens: a share that has stopped answering holds that no longer than its bound, and counts
// as a network that is down for the session (the student told so, her work kept on this
// computer); once it answers, the class folder is established again.
TEST_F(ClassShareTest, AClassFolderOnAStoppedShareCountsAsANetworkThatIsDownWhenTheFoldersAreSet) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    // Made on the server's own disk: this computer has seen nothing of it yet.
    ASSERT_TRUE(QDir().mkpath(share.Source() + QStringLiteral("/classes")));
    auto& K = AlgebraCompKestal::P();
    K.NetworkRootDir = fw::FolderItem(share.Path() + QStringLiteral("/classes"));
    K.bSaveToNetwork = false;
    messages.shown.clear();
    share.Stop();
    const StoppedStep step = RunWhileStopped(share, [] { AppFolders::CheckNetworkExists(); });
    share.Resume();
    EXPECT_FALSE(step.rescued) << "the start waited for the stopped share";
    EXPECT_LT(step.took, std::chrono::seconds(8)) << "the start's wait";
    EXPECT_FALSE(K.bSaveToNetwork);
    EXPECT_EQ(messages.headlines().count(QStringLiteral("Unable to Establish Network Save Directory.")), 1)
        << messages.headlines().join(" | ").toStdString();
    messages.shown.clear();
    AppFolders::CheckNetworkExists();
    EXPECT_TRUE(K.bSaveToNetwork) << messages.headlines().join(" | ").toStdString();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.headlines().join(" | ").toStdString();
}

// Once the class folder has answered, its own folders (the year's, its results, scores,
// exercises and revision folders) are looked at, and made where this user keeps the class
// folder, one after another: a share that stops answering among them holds the start no
// longer than the bound of one step, and counts as a network that is down; a slow share
// that answers every step is waited for to the end.
TEST_F(ClassShareTest, TheClassFoldersOwnFoldersOnAStoppedShareAreSetUpWithinTheBoundOfAStep) {
    const struct {
        const char* name;
        int lateMs;
        bool stopped;
    } rows[] = {{"the share stopped", 0, true}, {"every operation of the share 200 ms late", 200, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        DelayedHome share(r.lateMs);
        if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
        // Made on the server's own disk: this computer has seen nothing of it yet.
        ASSERT_TRUE(QDir().mkpath(share.Source() + QStringLiteral("/classes")));
        // The class's folders, as its administrator made them.
        for (const QString& folder :
             AppFolders::ClassFolderPaths(share.Source() + QStringLiteral("/classes")))
            ASSERT_TRUE(QDir().mkpath(folder));
        const fw::FolderItem root(share.Path() + QStringLiteral("/classes"));
        auto& K = AlgebraCompKestal::P();
        K.bSaveToNetwork = K.bSaveFilesToNetwork = false;
        messages.shown.clear();
        if (r.stopped) share.Stop();
        const StoppedStep step = RunWhileStopped(share, [&root] { AppFolders::EstablishNetworkDir(root); });
        if (r.stopped) share.Resume();
        EXPECT_FALSE(step.rescued) << "the start waited for the stopped share";
        if (!r.stopped) {
            EXPECT_GT(step.took, std::chrono::seconds(2))
                << "the slow share was not slower in all than one step's bound";
        } else {
            EXPECT_LT(step.took, std::chrono::seconds(8)) << "the start's wait";
            EXPECT_FALSE(K.bSaveToNetwork);
            EXPECT_FALSE(K.bSaveFilesToNetwork);
            EXPECT_EQ(messages.headlines(),
                      QStringList{QStringLiteral("Unable to Establish Network Save Directory.")});
            // Once it answers, the class folder is established again.
            messages.shown.clear();
            AppFolders::EstablishNetworkDir(root);
        }
        EXPECT_TRUE(K.bSaveToNetwork) << messages.headlines().join(" | ").toStdString();
        EXPECT_TRUE(K.bSaveFilesToNetwork);
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.headlines().join(" | ").toStdString();
        EXPECT_EQ(K.NetworkScoresDir.Path(), root.Path() + QStringLiteral("/Year 7 Velquin/results/scores"));
    }
}

// A set opened through the Open dialog with its folder on a share that stops answering: the
// look at the folder the dialog is to open in, and the look at and the read of the file the
// dialog gives, each wait no longer than the window's bound. A file in the class folder that
// cannot be read is told as the class folder not answering, and nothing is opened.
TEST_F(ClassShareTest, ASetOpenedFromAStoppedShareWaitsOnlyTheWindowsBound) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QString setName = QStringLiteral("yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7");
    // Made on the server's own disk: this computer has seen nothing of them yet.
    ASSERT_TRUE(QDir().mkpath(share.Source() + QStringLiteral("/sets")));
    {
        QFile set(share.Source() + QStringLiteral("/sets/") + setName);
        ASSERT_TRUE(set.open(QIODevice::WriteOnly));
        ASSERT_GT(set.write("a set of hers\r\n"), 0);
    }
    int runs = 0;
    Results::Hooks hooks;
    hooks.runSavedSet = [&runs] { ++runs; };
    Results::SetHooks(hooks);
    StoppingDialogs open;
    Results::SetFileDialogs(&open);
    auto& K = AlgebraCompKestal::P();
    K.NetworkRootDir = fw::FolderItem(share.Path());
    const struct {
        const char* name;
        bool stoppedBeforeTheDialog; // else as the dialog gives its file
        int told;
    } rows[] = {{"the folder the dialog opens in", true, 0}, {"the file the dialog gave", false, 1}};
    // File > Open asks no location question with Interactive Questions checked.
    ChangePresentation1::ToggleOutput(MainMenuInteractiveQuestions());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        K.UserCustomExerDir = fw::FolderItem(share.Path() + QStringLiteral("/sets"));
        open.opens.clear();
        open.openAnswer = r.stoppedBeforeTheDialog
                              ? fw::FolderItem()
                              : fw::FolderItem(share.Path() + QStringLiteral("/sets/") + setName);
        open.stopsAtAnswer = r.stoppedBeforeTheDialog ? nullptr : &share;
        messages.shown.clear();
        Results::SetWindowWaitBound(std::chrono::milliseconds(300));
        if (r.stoppedBeforeTheDialog) share.Stop();
        const StoppedStep step =
            RunWhileStopped(share, [] { ChangePresentation1::ImportWindowOutput(fw::FolderItem()); });
        share.Resume();
        Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
        EXPECT_FALSE(step.rescued) << "the window waited for the stopped share";
        EXPECT_LT(step.heldMs, 100) << "the program's thread was held, in ms";
        EXPECT_LT(step.took, std::chrono::seconds(5)) << "the window's wait";
        EXPECT_EQ(open.opens.size(), 1);
        EXPECT_EQ(messages.headlines().count(kNotAnswering), r.told)
            << messages.headlines().join(" | ").toStdString();
        EXPECT_EQ(runs, 0);
    }
    Results::SetFileDialogs(&dialogs);
}

// The save options show the class folder as they open, marked when it is not there: a share
// that has stopped answering holds the opening no longer than the window's bound, and the
// folder is marked as not answering, never as deleted.
TEST_F(ClassShareTest, TheSaveOptionsOfAClassFolderOnAStoppedShareOpenWithinTheBound) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    // Made on the server's own disk: this computer has seen nothing of it yet.
    ASSERT_TRUE(QDir().mkpath(share.Source() + QStringLiteral("/classes")));
    AlgebraCompKestal::P().NetworkRootDir = fw::FolderItem(share.Path() + QStringLiteral("/classes"));
    Results::SaveOptionsModel options;
    Results::SetWindowWaitBound(std::chrono::milliseconds(300));
    share.Stop();
    const StoppedStep step = RunWhileStopped(share, [&options] { options.Open(); });
    share.Resume();
    Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
    EXPECT_FALSE(step.rescued) << "the window waited for the stopped share";
    EXPECT_LT(step.heldMs, 100) << "the program's thread was held, in ms";
    EXPECT_LT(step.took, std::chrono::seconds(5)) << "the window's wait";
    EXPECT_TRUE(options.EditDirSaveName.contains(QStringLiteral("not answering")))
        << options.EditDirSaveName.toStdString();
    EXPECT_FALSE(options.EditDirSaveName.contains(QStringLiteral("deleted")));
    Results::SaveOptionsModel again;
    again.Open();
    EXPECT_FALSE(again.EditDirSaveName.contains(QStringLiteral("Warning")))
        << again.EditDirSaveName.toStdString();
}

// A class folder chosen in the save options on a share that stops answering as the dialog
// gives it: the look at it waits no longer than the window's bound, the teacher is told, and
// nothing is changed; once it answers, the same choice is taken.
TEST_F(ClassShareTest, AClassFolderChosenOnAStoppedShareIsLookedAtWithinTheBound) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    // Made on the server's own disk: this computer has seen nothing of it yet.
    ASSERT_TRUE(QDir().mkpath(share.Source() + QStringLiteral("/classes")));
    StoppingDialogs select;
    select.folderAnswer = fw::FolderItem(share.Path() + QStringLiteral("/classes"));
    select.stopsAtAnswer = &share;
    Results::SetFileDialogs(&select);
    auto& K = AlgebraCompKestal::P();
    K.NetworkRootDir = fw::FolderItem();
    Results::SaveOptionsModel options;
    options.Open();
    messages.shown.clear();
    Results::SetWindowWaitBound(std::chrono::milliseconds(300));
    const StoppedStep step = RunWhileStopped(share, [&options] { options.PushSelectFolder_Action(nullptr); });
    share.Resume();
    Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
    EXPECT_FALSE(step.rescued) << "the window waited for the stopped share";
    EXPECT_LT(step.heldMs, 100) << "the program's thread was held, in ms";
    EXPECT_LT(step.took, std::chrono::seconds(5)) << "the window's wait";
    EXPECT_EQ(messages.headlines(), QStringList{kNotAnswering});
    EXPECT_TRUE(K.NetworkRootDir.IsNull()) << "a folder that did not answer was taken";
    EXPECT_FALSE(options.PushSaveChangesEnabled);

    select.stopsAtAnswer = nullptr;
    messages.shown.clear();
    options.PushSelectFolder_Action(nullptr);
    EXPECT_EQ(K.NetworkRootDir.Path(), share.Path() + QStringLiteral("/classes"));
    EXPECT_TRUE(options.PushSaveChangesEnabled) << messages.headlines().join(" | ").toStdString();
    Results::SetFileDialogs(&dialogs);
}

// The teacher opens a student's details, which read the password line of her scores file in
// the class folder (the class folder her save folder): a share that has stopped answering
// holds that no longer than the window's bound, the teacher is told the folder could not be
// reached and Change stays off; once it answers, the details open with the stored password.
TEST_F(ClassShareTest, AStudentsDetailsInAStoppedClassFolderOpenWithinTheBound) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    // Made on the server's own disk: this computer has seen nothing of it yet.
    const QString scores = share.Source() + QStringLiteral("/scores");
    ASSERT_TRUE(QDir().mkpath(scores));
    {
        QFile out(scores + QStringLiteral("/") + kScoresName);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(UF::EncWrapper(QStringLiteral("<Password>stored</Password>")).toLatin1() + "\r\n");
    }
    auto& K = AlgebraCompKestal::P();
    K.UserScoresDir = fw::FolderItem(share.Path() + QStringLiteral("/scores"));
    K.YrStr = QStringLiteral("7");
    Results::StudentDetails details;
    messages.shown.clear();
    Results::SetWindowWaitBound(std::chrono::milliseconds(300));
    share.Stop();
    const StoppedStep step = RunWhileStopped(
        share, [&details] { details.Open(QStringLiteral("7B"), QStringLiteral("Smith, Anna")); });
    share.Resume();
    Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
    EXPECT_FALSE(step.rescued) << "the window waited for the stopped share";
    EXPECT_LT(step.heldMs, 100) << "the program's thread was held, in ms";
    EXPECT_LT(step.took, std::chrono::seconds(5)) << "the window's wait";
    EXPECT_FALSE(details.ChangeEnabled);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.headlines().front().startsWith(QStringLiteral("The software was unable to access")))
        << messages.headlines().join(" | ").toStdString();
    messages.shown.clear();
    Results::StudentDetails again;
    again.Open(QStringLiteral("7B"), QStringLiteral("Smith, Anna"));
    EXPECT_TRUE(again.ChangeEnabled) << messages.headlines().join(" | ").toStdString();
    EXPECT_EQ(again.sInitialPassword, QStringLiteral("stored"));
}

// In the network-save layout, her scores kept on this computer while her name in the class
// folder was not hers are caught up in the class folder at Start on a thread of its own,
// which the window waits for only within its bound, as for the look at her names: the
// window's thread asks the share nothing for that copy (the share's log names the thread
// of each operation), and the class folder holds every kept line.
TEST_F(ClassShareTest, HerScoresKeptAtHomeAreCaughtUpInTheClassFolderOffTheWindowsThreadAtStart) {
    const QString trace = dir->filePath(QStringLiteral("share-operations.log"));
    qputenv("VELQUIN_DELAYED_FOLDER_TRACE", QFile::encodeName(trace));
    DelayedHome share(0);
    qunsetenv("VELQUIN_DELAYED_FOLDER_TRACE");
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    for (const char* folder : {"/results/scores", "/results/exercises"})
        ASSERT_TRUE(QDir().mkpath(share.Path() + QLatin1String(folder)));
    auto& K = AlgebraCompKestal::P();
    K.bStandardSave = false;
    K.NetworkResultsDir = fw::FolderItem(share.Path() + QStringLiteral("/results"));
    K.NetworkScoresDir = fw::FolderItem(share.Path() + QStringLiteral("/results/scores"));
    K.NetworkExerDir = fw::FolderItem(share.Path() + QStringLiteral("/results/exercises"));
    // Where the program keeps her scores on this computer while her name is not hers.
    const fw::FolderItem keptFolder = UF::PreferencesFolder()
                                          .Child(UF::MakerFolderName())
                                          .Child(AppFolders::EditionFolderName())
                                          .Child(QStringLiteral("results"))
                                          .Child(QStringLiteral("scores"));
    ASSERT_TRUE(QDir().mkpath(keptFolder.Path()));
    const QString kept = keptFolder.Child(kScoresName).Path();
    QStringList keptLines;
    for (int n = 1; n <= 2; ++n)
        keptLines << UF::EncWrapper(
            QStringLiteral("QWHO1,%1,10,100,%2,1.  Whole Numbers").arg(n).arg(3800000000 + n));
    {
        QFile out(kept);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write((keptLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }

    ChangePresentation1::CheckClassFolderNames();
    const QByteArray windowsThread = "[" + QByteArray::number(::getpid()) + "]";
    QFile log(trace);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QStringList asked;
    for (const QByteArray& line : log.readAll().split('\n'))
        if (line.contains(windowsThread) && line.contains(kScoresName.toLatin1()))
            asked << QString::fromLatin1(line);
    // The look at her names, on a thread of its own, is what comes before.
    EXPECT_TRUE(asked.isEmpty()) << "asked of the share on the window's thread:\n"
                                 << asked.join(QLatin1Char('\n')).toStdString();

    Results::FinishWritesBehind();
    EXPECT_EQ(lines(share.Path() + QStringLiteral("/results/scores/") + kScoresName), keptLines);
    EXPECT_EQ(lines(kept), keptLines);
}
