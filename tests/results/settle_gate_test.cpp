// The one gate to a student's files: View Scores, a resume and the student's details each
// wait for the sign-in's settle of a set left open (so they see the set and the scores as
// the settle leaves them), and none of them waits for the class copy's catch-up that
// follows it. The settle is held at a step by a latch, never by a sleep.
#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "ExerciseDataFile.h"
#include "ExerciseOpening.h"
#include "ExerciseSaving.h"
#include "OpenSet.h"
#include "PeriodEnd.h"
#include "ResultsFixture.h"
#include "ScoresAnalysis.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "StudentDetails.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

using namespace velquin::test;

namespace {

const QString kSavedRel =
    QStringLiteral("user/results/exercises/yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7");
const QString kScoresRel = QStringLiteral("user/results/scores/yr7Class7BStudentSmith_Anna.txt");
const QString kRenamedScoresRel = QStringLiteral("user/results/scores/yr7Class7BStudentSmith_Hannah.txt");

// A hold of the settling thread at one step: it waits there until let go, or until a bound
// that only a fault reaches (which the test then reports).
class Hold {
  public:
    explicit Hold(int step) : m_step(step) {}
    void at(int step) {
        if (step != m_step) return;
        std::unique_lock lock(m_mutex);
        m_held = true;
        m_changed.notify_all();
        m_timedOut = !m_changed.wait_for(lock, std::chrono::seconds(5), [this] { return m_go; });
        m_held = false;
        m_changed.notify_all();
    }
    void letGo() {
        const std::lock_guard lock(m_mutex);
        m_go = true;
        m_changed.notify_all();
    }
    // Whether the settling thread stands at the step now.
    bool held() {
        const std::lock_guard lock(m_mutex);
        return m_held;
    }
    // Waits until the settling thread reaches the step.
    bool reached() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_held || m_go; });
    }
    bool timedOut() {
        const std::lock_guard lock(m_mutex);
        return m_timedOut;
    }

  private:
    const int m_step;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_go = false;
    bool m_timedOut = false;
};

class SettleGateTest : public ResultsTest {
  protected:
    void SetUp() override {
        ResultsTest::SetUp();
        Results::Hooks hooks;
        hooks.runSavedSet = [this] { resumedAfter = AlgebraCompKestal::P().iCompleted; };
        hooks.scoresWindow = [this] { return &window; };
        hooks.topicsWindow = [this] { return &window; };
        Results::SetHooks(hooks);
    }
    void TearDown() override {
        Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
        Results::SetSettleStepHook(nullptr);
        Results::SetSettleWaitShown(nullptr);
        ResultsTest::TearDown();
    }

    // A home of its own for each case, the record folder with it.
    void freshHome() {
        ChangePresentation1::ReleaseOpenSetRecord();
        dir.reset();
        AlgebraCompKestal::ResetProperties();
        dir = std::make_unique<TempResultsDir>();
        dir->applySession();
        messages.shown.clear();
    }

    // A set of 10 saved after question 3, then worked on to question 6 and the program
    // killed: the saved set holds 3 answers, its record 6, the scores file the first 3.
    void leaveASetOpenAtQuestionSix() {
        MakeInteractiveSet(10);
        auto& K = AlgebraCompKestal::P();
        K.bSaveQandA = true;
        K.iLoop = 4;
        K.Count = 2;
        K.bCallAnswer = false;
        K.TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - 60);
        ChangePresentation1::KeepLeftExercise();
        Results::FinishWritesBehind();
        ASSERT_EQ(Results::ParseExerciseFile(QString::fromUtf8(dir->readFile(kSavedRel))).data->Completed, 3);
        // Resumed: three more answers marked, then the program dies.
        MakeInteractiveSet(10);
        K.iCompleted = 3;
        K.gCount = 2;
        K.TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - 30);
        for (int row = 4; row <= 6; ++row) {
            K.iLoop = row;
            K.Count = row - 3;
            K.QuesAry(row, 6) = QStringLiteral("answer %1").arg(row);
            ChangePresentation1::KeepMarkedAnswer();
        }
        ChangePresentation1::ReleaseOpenSetRecord();
        AlgebraCompKestal::ResetProperties();
        dir->applySession();
        messages.shown.clear();
    }

    int answeredInScores(const QString& rel = kScoresRel) const {
        int sum = 0;
        for (const QString& text : dir->scoresLines(rel))
            if (const auto line = Results::ParseScoreLine(text)) sum += line->answered;
        return sum;
    }

    // The questions answered of each line of the scores file, in its order.
    QList<int> answeredLines() const {
        QList<int> answered;
        for (const QString& text : dir->scoresLines(kScoresRel))
            if (const auto line = Results::ParseScoreLine(text)) answered << line->answered;
        return answered;
    }

    int savedCompleted() const {
        return Results::ParseExerciseFile(QString::fromUtf8(dir->readFile(kSavedRel))).data->Completed;
    }

    // View Scores of the student's chapter: the questions answered that it shows for the
    // exercise (its first row).
    int answeredInViewScores() {
        Results::AnalysisInput in;
        in.request.level = Results::AnalysisLevel::Student;
        in.request.className = QStringLiteral("7B");
        in.request.studentFileName = QStringLiteral("Smith_Anna");
        in.request.chapterCode = QStringLiteral("QWHO");
        in.request.chapterColumn = 1;
        in.request.fromSeconds = 0;
        in.request.toSeconds = 1e12;
        in.exercises.names = {QStringLiteral("3.  Addition, and more")};
        in.exercises.codes = {QStringLiteral("QWHO3")};
        in.scoresFolder = dir->userScores();
        in.exerciseFolder = dir->userExer();
        in.yrStr = QStringLiteral("7");
        in.fileExt = QStringLiteral(".vq7");
        in.chapterPopText = QStringLiteral("1.  Whole Numbers");
        const Results::AnalysisResult r = Results::LoadAnalysis(in);
        lastLoad = r.status;
        if (r.status != Results::LoadStatus::Loaded) return -1;
        return r.grid.Cell(0, Results::kColAttempts).toInt();
    }

    int resumedAfter = -1;
    Results::LoadStatus lastLoad = Results::LoadStatus::Loaded;
    QObject window;
};

} // namespace

TEST_F(SettleGateTest, WhatReadsTheStudentsFilesWaitsForTheSettleAndNotForTheClassCopy) {
    struct Row {
        const char* name;
        std::function<void()> action; // on the window's thread, the settle held
        std::function<void()> check;  // once the settle is over
    };
    int viewed = -1;
    const Row rows[] = {
        {"View Scores", [&] { viewed = answeredInViewScores(); },
         [&] { EXPECT_EQ(viewed, 6) << "the scores shown lack the settled period"; }},
        {"a resume from View Scores",
         [&] {
             messages.answers = {true}; // "Complete Unfinished Exercise."
             ChangePresentation1::ImportWindowOutput(fw::FolderItem(dir->filePath(kSavedRel)));
         },
         [&] {
             EXPECT_EQ(resumedAfter, 6) << "the resume asks questions 4 to 6 again";
             EXPECT_EQ(answeredInScores(), 6);
         }},
    };
    for (const bool holdCatchUp : {false, true}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.name) +
                         (holdCatchUp ? ", the class copy held" : ", the records held"));
            freshHome();
            leaveASetOpenAtQuestionSix();
            resumedAfter = -1;
            // Step 1: a record read and locked; step 7: the records settled, the class copy
            // not yet caught up.
            Hold hold(holdCatchUp ? 7 : 1);
            Results::SetSettleStepHook([&hold](int step) { hold.at(step); });
            int waits = 0;
            Results::SetSettleWaitShown([&](bool waiting) {
                if (!waiting) return;
                ++waits;
                // The window's thread waits at the gate now: the settle may go on.
                if (!holdCatchUp) hold.letGo();
            });
            ChangePresentation1::BeginRecoverOpenSet();
            ASSERT_TRUE(hold.reached());
            r.action();
            if (holdCatchUp) {
                EXPECT_EQ(waits, 0) << "it waited for the class copy";
                EXPECT_TRUE(hold.held()) << "the class copy's catch-up was let go before it ended";
                hold.letGo();
            } else {
                EXPECT_EQ(waits, 1) << "it did not wait for the settle";
            }
            ChangePresentation1::FinishOpenSetRecovery();
            Results::SetSettleStepHook(nullptr);
            Results::SetSettleWaitShown(nullptr);
            EXPECT_FALSE(hold.timedOut());
            r.check();
            EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
        }
    }
}

// What writes the student's files at the window's word (a set's end, a set saved or kept
// when left, a change of her details) never waits there for the sign-in's settle: with the
// settle held, each returns at once without the wait shown, and its writes follow the
// settle's on the writer's thread, as if the settle had been waited for: the settled line
// before this one, the set as this save leaves it, every answer counted once.
TEST_F(SettleGateTest, WhatWritesTheStudentsFilesGoesBehindTheSettleAndNeverHoldsTheWindow) {
    struct Row {
        const char* name;
        std::function<void()> action;           // on the window's thread, the settle held
        std::function<void()> check;            // once the settle and the writes are over
        std::function<void()> before = nullptr; // before the sign-in's settle begins
    };
    // The window open before the sign-in's settle: opening it reads the files, and waits.
    std::optional<Results::StudentDetails> details;
    auto& K = AlgebraCompKestal::P();
    // A new working period of the same exercise, `answered` questions in.
    const auto work = [&K](int answered) {
        MakeInteractiveSet(10);
        K.iLoop = answered + 1;
        K.Count = answered - 1;
        K.bCallAnswer = false;
        K.TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - 20);
    };
    const Row rows[] = {
        {"the end of a set", [&] { work(10), ChangePresentation1::SaveScore(); },
         [&] {
             EXPECT_EQ(answeredLines(), (QList<int>{3, 3, 10}));
         }},
        {"a finished set saved",
         [&] {
             work(10);
             K.bSaveQandA = true;
             ChangePresentation1::AutoSaveQandA();
         },
         [&] { EXPECT_EQ(savedCompleted(), 10); }},
        {"a set kept when left",
         [&] {
             work(2);
             K.bSaveQandA = true;
             ChangePresentation1::KeepLeftExercise();
         },
         [&] {
             EXPECT_EQ(answeredLines(), (QList<int>{3, 3, 2}));
             EXPECT_EQ(savedCompleted(), 2) << "the settle wrote its set over this one";
         }},
        {"the student's details, renaming the student",
         [&] {
             details->EditFirstName = QStringLiteral("Hannah");
             messages.answers = {true}; // "Confirm Changes to Student Details."
             details->PushOK_Action(&window);
         },
         [&] {
             EXPECT_EQ(answeredInScores(kRenamedScoresRel), 6) << "the settled line went elsewhere";
             EXPECT_FALSE(QFile::exists(dir->filePath(kScoresRel))) << "a second scores file at the old name";
         },
         [&] {
             details.emplace();
             details->Open(QStringLiteral("7B"), QStringLiteral("Smith, Anna"));
             ASSERT_TRUE(details->ChangeEnabled);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        freshHome();
        leaveASetOpenAtQuestionSix();
        if (r.before) r.before();
        Hold hold(1); // the settle at its first record
        Results::SetSettleStepHook([&hold](int step) { hold.at(step); });
        int waits = 0;
        Results::SetSettleWaitShown([&waits](bool waiting) { waits += waiting ? 1 : 0; });
        ChangePresentation1::BeginRecoverOpenSet();
        ASSERT_TRUE(hold.reached());
        r.action();
        EXPECT_TRUE(hold.held()) << "the window's thread waited for the settle";
        EXPECT_EQ(waits, 0) << "the wait was shown";
        hold.letGo();
        ChangePresentation1::FinishOpenSetRecovery();
        Results::FinishWritesBehind();
        Results::SetSettleStepHook(nullptr);
        Results::SetSettleWaitShown(nullptr);
        EXPECT_FALSE(hold.timedOut());
        r.check();
        details.reset();
        EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
    }
}

// What reads the student's files on the window's thread waits for her home only within its
// bound: with the sign-in's settle, or the record's writer, held past it (a home that stops
// answering), View Scores, a resume and the student's details each show the wait, give up,
// say so and read nothing; once the home answers, the same action reads everything, each
// answer counted once.
TEST_F(SettleGateTest, WhatReadsTheStudentsFilesWaitsForTheHomeOnlyWithinItsBound) {
    struct Row {
        const char* name;
        std::function<void()> action; // on the window's thread
        std::function<void()> gaveUp; // what it did with the home not answering
        std::function<void()> read;   // what it did once the home answered
    };
    const QString notAnswering = QStringLiteral("Your Home Folder Is Not Answering.");
    int viewed = -1;
    bool detailsOpened = false;
    const Row rows[] = {
        {"View Scores", [&] { viewed = answeredInViewScores(); },
         [&] {
             EXPECT_EQ(lastLoad, Results::LoadStatus::HomeNotAnswering);
             EXPECT_TRUE(messages.shown.isEmpty()) << "the analysis window tells it";
         },
         [&] { EXPECT_EQ(viewed, 6); }},
        {"a resume from View Scores",
         [&] {
             resumedAfter = -1;
             messages.answers = {true}; // "Complete Unfinished Exercise."
             ChangePresentation1::ImportWindowOutput(fw::FolderItem(dir->filePath(kSavedRel)));
         },
         [&] {
             EXPECT_EQ(resumedAfter, -1);
             EXPECT_EQ(messages.headlines(), QStringList{notAnswering});
             messages.answers.clear();
         },
         [&] {
             EXPECT_EQ(resumedAfter, 6) << "the resume asks questions 4 to 6 again";
             EXPECT_EQ(answeredInScores(), 6);
         }},
        {"the student's details",
         [&] {
             Results::StudentDetails d;
             d.Open(QStringLiteral("7B"), QStringLiteral("Smith, Anna"));
             detailsOpened = d.ChangeEnabled;
         },
         [&] {
             EXPECT_FALSE(detailsOpened);
             EXPECT_EQ(
                 messages.headlines(),
                 QStringList{QStringLiteral("The software was unable to access the Network Save Folder to "
                                            "retrieve the password.  Please try again later")});
         },
         [&] {
             EXPECT_TRUE(detailsOpened);
             EXPECT_TRUE(messages.shown.isEmpty());
         }},
    };
    for (const bool holdWriter : {false, true}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.name) + (holdWriter ? ", the writer held" : ", the settle held"));
            freshHome();
            leaveASetOpenAtQuestionSix();
            Hold hold(1); // the settle at its first record
            std::unique_ptr<HeldWriter> writer;
            if (holdWriter) {
                ChangePresentation1::RecoverOpenSet();
                writer = std::make_unique<HeldWriter>();
            } else {
                Results::SetSettleStepHook([&hold](int step) { hold.at(step); });
                ChangePresentation1::BeginRecoverOpenSet();
            }
            ASSERT_TRUE(holdWriter || hold.reached());
            messages.shown.clear();
            QVector<bool> waitShown;
            Results::SetSettleWaitShown([&waitShown](bool waiting) { waitShown << waiting; });
            Results::SetWindowWaitBound(std::chrono::milliseconds(300));
            r.action();
            EXPECT_EQ(waitShown, (QVector<bool>{true, false})) << "the wait shown, then ended";
            EXPECT_FALSE(hold.timedOut()) << "it waited for the settle past its bound";
            EXPECT_FALSE(writer && writer->timedOut()) << "it waited for the writer past its bound";
            r.gaveUp();

            hold.letGo();
            if (writer) writer->letGo();
            ChangePresentation1::FinishOpenSetRecovery();
            Results::FinishWritesBehind();
            Results::SetSettleStepHook(nullptr);
            messages.shown.clear();
            waitShown.clear();
            r.action();
            Results::FinishWritesBehind();
            EXPECT_TRUE(waitShown.isEmpty()) << "it waited with nothing held";
            Results::SetSettleWaitShown(nullptr);
            r.read();
            EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
        }
    }
}
