// The record of the open set: the student's alone (kept in a private folder, a record
// this program did not write refused and told, a file a classmate plants at the old name
// in a class folder taking nothing away), one program per open set (a record another
// program of the student holds is left alone), settled exactly once whatever step a
// death cuts, and a disk that refuses an answer's entry told once, truthfully.
#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "ExerciseDataFile.h"
#include "ExerciseSaving.h"
#include "FullDisk.h"
#include "OpenSet.h"
#include "OpenSetWriter.h"
#include "PeriodEnd.h"
#include "ResultsFixture.h"
#include "ScoresAnalysis.h"
#include "ScoresFile.h"
#include "SignInSettle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace velquin::test;

namespace {

const QString kSavedName = QStringLiteral("yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7");
const QString kSavedRel = QStringLiteral("user/results/exercises/") + kSavedName;
const QString kScoresRel = QStringLiteral("user/results/scores/yr7Class7BStudentSmith_Anna.txt");
const QString kKept = QStringLiteral("Your Unfinished Exercise Was Kept.");
const QString kRefused = QStringLiteral("A Kept Exercise Was Refused.");
const QString kElsewhere = QStringLiteral("Your Exercise Is Open on Another Computer.");
const QString kNotKept = QStringLiteral("Your Answers Cannot Be Kept at the Moment.");

constexpr uid_t kOtherUid = 65534;

// Waits for a child for at most `seconds`, then kills it; its wait status.
int reap(pid_t pid, int seconds = 30) {
    int status = 0;
    for (int waited = 0; waited < seconds * 100; ++waited) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return status;
}

// What the ways a set ends need of the test: the answers marked, paths in its home, the
// save dialog's answer.
struct SetEndTools {
    std::function<void(int answers, int from)> mark;
    std::function<QString(const QString& rel)> path; // in the test's home
    std::function<void(const QString& path)> chooseInSaveDialog;
};

const QString kChosenRel = QStringLiteral("user/chosen/left.vq7");

class OpenSetTest : public ResultsTest {
  protected:
    SetEndTools tools() {
        return {[this](int answers, int from) { markAnswers(answers, from); },
                [this](const QString& rel) { return dir->filePath(rel); },
                [this](const QString& path) { dialogs.saveAnswer = fw::FolderItem(path); }};
    }

    // Rows 1 to `answers` of a set of 10 marked, each answer changing its row's cells as
    // the cycle does, every answer correct; the program then killed (its lock let go).
    void markAnswers(int answers, int from = 1) {
        auto& K = AlgebraCompKestal::P();
        K.TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - 30);
        K.bSaveQandA = false;
        for (int row = from; row < from + answers; ++row) {
            K.iLoop = row;
            K.Count = row - from + 1;
            K.QuesAry(row, 6) = QStringLiteral("answer %1").arg(row);
            K.ArrayRange(row, 2) = 100 + row;
            ChangePresentation1::KeepMarkedAnswer();
        }
    }

    // The end of the period after the marked answers, before its writes: its score line,
    // which the record now names; nothing when it could not be recorded.
    std::optional<Results::ScoreLine> endPeriod() {
        auto& K = AlgebraCompKestal::P();
        K.iLoop = 4;
        K.TimeTaken = fw::Date::FromTotalSeconds(20);
        const auto line = ChangePresentation1::PeriodScoreLine(fw::Date());
        if (!line) return std::nullopt;
        K.Count += K.gCount;
        if (!ChangePresentation1::RecordPeriodEnd(Results::CaptureExerciseData(), true, *line))
            return std::nullopt;
        return line;
    }

    // A new sign-in in the same home, with no set, score or record of the student yet.
    void freshStart() {
        AlgebraCompKestal::ResetProperties();
        dir->applySession();
        QDir(Results::OpenSetFolder()).removeRecursively();
        QFile::remove(dir->filePath(kScoresRel));
        QFile::remove(dir->filePath(kSavedRel));
    }

    // What the student was told, the first network copy's note of a saved score aside.
    QStringList told() const {
        QStringList out = messages.headlines();
        out.removeAll(QStringLiteral("Save Scores Success."));
        return out;
    }

    int answeredInScores() const {
        int sum = 0;
        for (const QString& text : dir->scoresLines(kScoresRel))
            if (const auto line = Results::ParseScoreLine(text)) sum += line->answered;
        return sum;
    }

    std::optional<Results::ExerciseData> savedSet(const QString& rel = kSavedRel) const {
        return Results::ParseExerciseFile(QString::fromUtf8(dir->readFile(rel))).data;
    }

    // A whole record of this student's set of 10 with three answers, saved to `setPath`.
    Results::OpenSetRecord recordOfThreeAnswers(const QString& setPath) const {
        MakeInteractiveSet(10);
        auto& K = AlgebraCompKestal::P();
        K.iLoop = 4;
        K.Count = 3;
        K.bCallAnswer = false;
        Results::OpenSetRecord r;
        r.setPath = setPath;
        r.keepSet = true;
        r.setText = Results::ExerciseFileText(Results::CaptureExerciseData());
        r.scoreLine = QStringLiteral("QWHO3,3,3,20,3800000000,3.  Addition");
        r.chapter = K.ChapterHeading;
        r.exercise = K.SubTopicHeading;
        return r;
    }

    QString privateRecordPath(const QString& random = QStringLiteral("00112233aabbccdd")) const {
        return Results::OpenSetFolder() + QStringLiteral("/yr7Class7BStudentSmith_Anna.") + random +
               QStringLiteral(".open-set");
    }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
};

// A record is used only as this program writes it, in the student's private folder,
// and writes nothing but a set in the student's exercises folders (or the file the
// student chose). Anything else is refused and told, and nothing is written; a file at
// the old name in the results folder, which a class may share, is read only when it is
// the student's own regular file, and then moved and settled as any record.
TEST_F(OpenSetTest, ARecordIsUsedOnlyAsTheProgramWroteItAndWritesOnlyTheStudentsSet) {
    enum class Place { Private, PrivateLink, Old, OldOfAnother, OldLink };
    struct Row {
        const char* name;
        Place place;
        QString setRel;   // where the record says the set goes
        bool forgedEntry; // an entry that fails its check stands before a whole one
        const char* told; // the headline told, or nothing
        bool written;     // the set is written where the record says
    };
    const Row rows[] = {
        {"a whole record in the private folder", Place::Private, kSavedRel, false,
         "Your Unfinished Exercise Was Kept.", true},
        {"the student's own record at the old name", Place::Old, kSavedRel, false,
         "Your Unfinished Exercise Was Kept.", true},
        {"another file of the student", Place::Private, QStringLiteral("user/notes.txt"), false,
         "A Kept Exercise Was Refused.", false},
        {"a hidden data file", Place::Private, QStringLiteral("user/results/exercises/.x.vq7"), false,
         "A Kept Exercise Was Refused.", false},
        {"a name that climbs out of the exercises folder", Place::Private,
         QStringLiteral("user/results/exercises/../../evil.vq7"), false, "A Kept Exercise Was Refused.",
         false},
        {"a data file outside the exercises folders", Place::Private,
         QStringLiteral("user/Documents/evil.vq7"), false, "A Kept Exercise Was Refused.", false},
        {"an entry that fails its check", Place::Private, kSavedRel, true, "A Kept Exercise Was Refused.",
         false},
        {"a link at a record's name", Place::PrivateLink, kSavedRel, false, "A Kept Exercise Was Refused.",
         false},
        {"a record at the old name another user left", Place::OldOfAnother, kSavedRel, false, nullptr, false},
        {"a link at the old name", Place::OldLink, kSavedRel, false, nullptr, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        freshStart();
        QFile::remove(dir->filePath(r.setRel));
        QFile::remove(dir->filePath(QStringLiteral("user/evil.vq7")));
        messages.shown.clear();
        const Results::OpenSetRecord record = recordOfThreeAnswers(dir->filePath(r.setRel));
        // dir->filePath cleans nothing: the ".." stays in the path the record names.
        QByteArray text = Results::OpenSetRecordText(record);
        if (r.forgedEntry) {
            // A line that looks like an entry but whose check fails, then a whole one.
            const QByteArray entry = text.mid(text.indexOf('\n') + 1);
            text += entry.left(entry.size() - 4) + "beef\n" + entry;
        }
        const fw::FolderItem old = Results::OldOpenSetRecordFile();
        ASSERT_FALSE(old.IsNull());
        QFile::remove(old.Path());
        const QString elsewhere = dir->filePath(QStringLiteral("elsewhere.open-set"));
        switch (r.place) {
        case Place::Private:
            writeFile(privateRecordPath(), text);
            break;
        case Place::PrivateLink:
            writeFile(elsewhere, text);
            ASSERT_TRUE(QDir().mkpath(Results::OpenSetFolder()));
            ASSERT_TRUE(QFile::link(elsewhere, privateRecordPath()));
            break;
        case Place::Old:
        case Place::OldOfAnother:
            writeFile(old.Path(), Results::OldOpenSetRecordText(record).toUtf8());
            if (r.place == Place::OldOfAnother) {
                if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
                ASSERT_EQ(::chown(QFile::encodeName(old.Path()).constData(), kOtherUid, kOtherUid), 0);
            }
            break;
        case Place::OldLink:
            writeFile(elsewhere, Results::OldOpenSetRecordText(record).toUtf8());
            ASSERT_TRUE(QFile::link(elsewhere, old.Path()));
            break;
        }
        ChangePresentation1::RecoverOpenSet();
        EXPECT_EQ(QFile::exists(dir->filePath(r.setRel)), r.written);
        EXPECT_FALSE(QFile::exists(dir->filePath(QStringLiteral("user/evil.vq7"))));
        if (r.told) {
            EXPECT_EQ(told(), QStringList{QString::fromUtf8(r.told)});
        } else {
            EXPECT_TRUE(messages.shown.isEmpty())
                << messages.headlines().join(QStringLiteral(", ")).toStdString();
        }
        EXPECT_EQ(answeredInScores(), r.written ? 3 : 0);
        if (r.written) {
            const auto set = savedSet(r.setRel);
            ASSERT_TRUE(set.has_value());
            EXPECT_EQ(set->Completed, 3);
            EXPECT_FALSE(QFile::exists(old.Path())) << "the record at the old name stayed";
        }
        // Settled or refused, nothing is taken up a second time.
        messages.shown.clear();
        ChangePresentation1::RecoverOpenSet();
        EXPECT_TRUE(messages.shown.isEmpty()) << "told a second time";
        EXPECT_EQ(answeredInScores(), r.written ? 3 : 0);
        QFile::remove(old.Path());
    }
}

// A classmate who may write the class's results folder leaves a file (an empty one is
// enough) at the name where the record was kept: the student's answers are counted all
// the same, and the file is left as it is.
TEST_F(OpenSetTest, AFilePlantedAtTheOldNameTakesNoScoreAway) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    for (const bool planted : {false, true}) {
        SCOPED_TRACE(planted ? "a classmate's empty file at the old name" : "nothing planted");
        AlgebraCompKestal::ResetProperties();
        dir->applySession();
        QFile::remove(dir->filePath(kScoresRel));
        QFile::remove(dir->filePath(kSavedRel));
        MakeInteractiveSet(10);
        const fw::FolderItem old = Results::OldOpenSetRecordFile();
        QFile::remove(old.Path());
        if (planted) {
            writeFile(old.Path(), {});
            ASSERT_EQ(::chown(QFile::encodeName(old.Path()).constData(), kOtherUid, kOtherUid), 0);
        }
        markAnswers(2);
        auto& K = AlgebraCompKestal::P();
        K.iLoop = 3;
        K.Count = 2;
        K.bSaveQandA = true;
        messages.shown.clear();
        ChangePresentation1::KeepLeftExercise();
        Results::FinishWritesBehind();
        EXPECT_EQ(answeredInScores(), 2) << messages.headlines().join(QStringLiteral(", ")).toStdString();
        ASSERT_TRUE(savedSet().has_value());
        EXPECT_EQ(savedSet()->Completed, 2);
        EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
        EXPECT_EQ(QFile::exists(old.Path()), planted);
    }
}

// The student's set is open in a second program (on another computer sharing the home):
// its record is locked there. A sign-in here tells so and settles nothing; once that
// program is gone its record is settled once; a set worked here meanwhile keeps its own
// answers in a record of its own.
TEST_F(OpenSetTest, ASetOpenInAnotherProgramIsLeftToItAndEachSetKeepsItsOwnAnswers) {
    MakeInteractiveSet(10);
    markAnswers(3);
    ASSERT_TRUE(ChangePresentation1::HasOpenSetRecord());
    const QString first = Results::CurrentOpenSetRecordFile().Path();
    // That program's end the program is not told about: its lock goes with it...
    ChangePresentation1::ReleaseOpenSetRecord();
    // ... and another program of the student holds the record while its set is open.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const QByteArray recordPath = QFile::encodeName(first);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int fd = ::open(recordPath.constData(), O_RDWR | O_NOFOLLOW);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(2);
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);

    messages.shown.clear();
    ChangePresentation1::RecoverOpenSet();
    EXPECT_EQ(messages.headlines(), QStringList{kElsewhere});
    EXPECT_TRUE(messages.shown.first().m.explanation.contains(QStringLiteral("3.  Addition")))
        << messages.shown.first().m.explanation.toStdString();
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_FALSE(QFile::exists(dir->filePath(kSavedRel)));
    EXPECT_EQ(answeredInScores(), 0);

    // Here the student works another exercise meanwhile: a record of its own.
    auto& K = AlgebraCompKestal::P();
    MakeInteractiveSet(8);
    K.SubTopicHeading = QStringLiteral("4.  Subtraction");
    K.QuesAry(0, 1) = QStringLiteral("QWHO4");
    markAnswers(2);
    ASSERT_TRUE(ChangePresentation1::HasOpenSetRecord());
    const QString second = Results::CurrentOpenSetRecordFile().Path();
    EXPECT_NE(second, first);
    EXPECT_EQ(Results::OpenSetRecordNames().size(), 2);

    // The other program dies; the next sign-in settles its set once, and leaves this one.
    ::kill(holder, SIGKILL);
    reap(holder);
    messages.shown.clear();
    ChangePresentation1::RecoverOpenSet();
    EXPECT_EQ(told(), QStringList{kKept});
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));
    ASSERT_TRUE(savedSet().has_value());
    EXPECT_EQ(savedSet()->Completed, 3);
    EXPECT_TRUE(savedSet()->SubTopicHeading.startsWith(QStringLiteral("3.  Addition")));
    EXPECT_EQ(answeredInScores(), 3);

    // The set here is left the normal way: its two answers counted too, once.
    K.iLoop = 3;
    K.Count = 2;
    K.bSaveQandA = true;
    ChangePresentation1::KeepLeftExercise();
    Results::FinishWritesBehind();
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_EQ(answeredInScores(), 5);
    EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
}

// The settles of a sign-in run beside it: whatever reads or writes the student's sets
// and scores meanwhile waits until they are over, so nothing is counted twice, in the
// wrong order, or put back over a later save.
TEST_F(OpenSetTest, WhatTouchesTheStudentsFilesWaitsForTheSignInsSettles) {
    struct Row {
        const char* name;
        std::function<void()> action; // on the window's thread while the settle is held
        std::function<void()> check;
    };
    auto& K = AlgebraCompKestal::P();
    const Row rows[] = {
        {"a score saved",
         [] {
             ASSERT_TRUE(ChangePresentation1::SaveScoreLine(
                 Results::AwaitHomeSettled(),
                 {QStringLiteral("QWHO5"), 1, 2, 30, 3800000000.0, QStringLiteral("5.  Rounding")}));
         },
         [this] {
             const QStringList lines = dir->scoresLines(kScoresRel);
             ASSERT_EQ(lines.size(), 2);
             EXPECT_TRUE(lines[0].startsWith(QStringLiteral("QWHO3,"))) << "the left set counted after";
             EXPECT_TRUE(lines[1].startsWith(QStringLiteral("QWHO5,")));
         }},
        {"another sign-in", [] { ChangePresentation1::BeginRecoverOpenSet(); },
         [this] {
             EXPECT_EQ(told(), QStringList{kKept});
             EXPECT_EQ(dir->scoresLines(kScoresRel).size(), 1);
         }},
        {"the same exercise worked again and left",
         [this, &K] {
             MakeInteractiveSet(10);
             markAnswers(2);
             K.iLoop = 3;
             K.Count = 2;
             K.bSaveQandA = true;
             ChangePresentation1::KeepLeftExercise();
             Results::FinishWritesBehind();
         },
         [this] {
             ASSERT_TRUE(savedSet().has_value());
             EXPECT_EQ(savedSet()->Completed, 2) << "the later save was put back to the left set";
             EXPECT_EQ(answeredInScores(), 5);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        freshStart();
        MakeInteractiveSet(10);
        markAnswers(3);
        ChangePresentation1::ReleaseOpenSetRecord();
        // The settle holds once it has the record, until a moment after the action began; a
        // bound keeps a settle that is never let go from holding for good.
        std::mutex mutex;
        std::condition_variable changed;
        bool go = false;
        Results::SetSettleStepHook([&](int step) {
            if (step != 1) return;
            std::unique_lock lock(mutex);
            changed.wait_for(lock, std::chrono::seconds(10), [&] { return go; });
        });
        messages.shown.clear();
        ChangePresentation1::BeginRecoverOpenSet();
        std::thread letGo([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            {
                const std::lock_guard lock(mutex);
                go = true;
            }
            changed.notify_all();
        });
        r.action();
        ChangePresentation1::FinishOpenSetRecovery();
        letGo.join();
        Results::SetSettleStepHook(nullptr);
        r.check();
        EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
    }
}

// A death after a period's line went into the scores file and before its network copy:
// the next sign-in finds the line there, adds it no more, and copies it to the teacher's
// copy, once.
TEST_F(OpenSetTest, ALineWhoseNetworkCopyADeathCutOffReachesTheTeacherAtTheNextSignIn) {
    MakeInteractiveSet(10);
    markAnswers(3);
    const auto line = endPeriod();
    ASSERT_TRUE(line.has_value());
    {
        // The local append alone, as a death right after it leaves it.
        ChangePresentation1::OwnScoresAppend own(fw::FolderItem(dir->filePath(kScoresRel)));
        ASSERT_TRUE(own.Append(Results::ScoreLineText(*line)));
    }
    ChangePresentation1::ReleaseOpenSetRecord();
    const QString network =
        QStringLiteral("share/Year 7 Velquin/results/scores/yr7Class7BStudentSmith_Anna.txt");
    ASSERT_TRUE(dir->scoresLines(network).isEmpty());
    ChangePresentation1::RecoverOpenSet();
    ChangePresentation1::RecoverOpenSet();
    EXPECT_EQ(answeredInScores(), 3);
    EXPECT_EQ(dir->scoresLines(network), dir->scoresLines(kScoresRel));
    EXPECT_EQ(dir->scoresLines(network).size(), 1);
}

// A record a death cut while it was made, under its hidden name: the next sign-in removes
// it once nobody holds it, telling nothing; one a live program still makes stays.
TEST_F(OpenSetTest, WhatADeathLeftOfARecordBeingMadeGoesAtTheNextSignIn) {
    const QString left = QFileInfo(privateRecordPath()).path() + QStringLiteral("/.") +
                         QFileInfo(privateRecordPath()).fileName() + QStringLiteral(".new");
    const QString held = QFileInfo(privateRecordPath()).path() + QStringLiteral("/.") +
                         QFileInfo(privateRecordPath(QStringLiteral("00112233aabbccde"))).fileName() +
                         QStringLiteral(".new");
    writeFile(left, "Velquin open set 2\n");
    writeFile(held, "Velquin open set 2\n");
    QFile holder(held);
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::flock(holder.handle(), LOCK_EX) != 0) ::_exit(2);
        for (;;)
            ::pause();
    }
    // The child holds the lock on the shared open file; this process lets go of its copy.
    for (int wait = 0; wait < 500; ++wait) {
        const int probe = ::open(QFile::encodeName(held).constData(), O_RDONLY);
        const bool taken = ::flock(probe, LOCK_EX | LOCK_NB) != 0;
        ::close(probe);
        if (taken) break;
        ::usleep(2000);
    }
    holder.close();
    messages.shown.clear();
    ChangePresentation1::RecoverOpenSet();
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(held));
    EXPECT_TRUE(told().isEmpty()) << told().join(QStringLiteral(", ")).toStdString();
    ::kill(child, SIGKILL);
    reap(child);
}

// A program that ends just after a sign-in finishes the settle begun there, telling
// nothing: its lines are counted once, and the next sign-in finds nothing left.
TEST_F(OpenSetTest, TheProgramsExitFinishesASettleWithoutTellingIt) {
    MakeInteractiveSet(10);
    markAnswers(3);
    ChangePresentation1::ReleaseOpenSetRecord();
    messages.shown.clear();
    ChangePresentation1::BeginRecoverOpenSet();
    ChangePresentation1::EndOpenSetRecovery();
    EXPECT_TRUE(told().isEmpty()) << told().join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(answeredInScores(), 3);
    EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
    ChangePresentation1::RecoverOpenSet();
    EXPECT_EQ(answeredInScores(), 3);
}

// A death at each step of a settle, for the record of marked answers (whose score line
// was never appended) and for the record of a period's end (whose line may have been):
// the next sign-in finishes the settle, and the scores file counts each answer once.
TEST_F(OpenSetTest, ADeathAtAnyStepOfASettleCountsNothingTwice) {
    for (const bool periodEnd : {false, true}) {
        for (int step = 1; step <= 6; ++step) {
            SCOPED_TRACE((periodEnd ? std::string("a period's end, ") : std::string("marked answers, ")) +
                         "killed after step " + std::to_string(step));
            freshStart();
            MakeInteractiveSet(10);
            markAnswers(3);
            if (periodEnd) {
                const auto line = endPeriod();
                ASSERT_TRUE(line.has_value());
                // Killed after the line went in, before the set was saved.
                ASSERT_TRUE(ChangePresentation1::SaveScoreLine(Results::AwaitHomeSettled(), *line));
            }
            ChangePresentation1::ReleaseOpenSetRecord();
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                Results::SetSettleStepHook([step](int done) {
                    if (done == step) ::_exit(0);
                });
                ChangePresentation1::RecoverOpenSet();
                ::_exit(1);
            }
            const int status = reap(child);
            ASSERT_TRUE(WIFEXITED(status));
            // A step that this settle has no need of (a line already placed) is never reached.
            const bool reached = !(periodEnd && step == 3);
            EXPECT_EQ(WEXITSTATUS(status), reached ? 0 : 1);
            ChangePresentation1::RecoverOpenSet();
            ChangePresentation1::RecoverOpenSet();
            ASSERT_TRUE(savedSet().has_value());
            EXPECT_EQ(savedSet()->Completed, 3);
            EXPECT_EQ(answeredInScores(), 3);
            EXPECT_EQ(dir->scoresLines(kScoresRel).size(), 1);
            EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
        }
    }
}

// The record holds each answer as it was marked: what the set file would hold if the
// set were left at that moment, the whole set rebuilt from the first entry and what each
// answer added, the cost of an answer not growing with the set.
TEST_F(OpenSetTest, TheRecordHoldsTheSetAsLeavingItWouldSaveItAndGrowsByWhatEachAnswerAdds) {
    MakeInteractiveSet(40);
    auto& K = AlgebraCompKestal::P();
    K.TimeTaken = fw::Date::FromTotalSeconds(fw::Date().TotalSeconds() - 30);
    QVector<qint64> sizes;
    for (int row = 1; row <= 30; ++row) {
        K.iLoop = row;
        K.Count = row;
        K.QuesAry(row, 6) = QStringLiteral("answer %1").arg(row);
        K.ArrayRange(row, 2) = 100 + row;
        ChangePresentation1::KeepMarkedAnswer();
        ASSERT_TRUE(ChangePresentation1::HasOpenSetRecord());
        sizes << QFileInfo(Results::CurrentOpenSetRecordFile().Path()).size();
    }
    QFile file(Results::CurrentOpenSetRecordFile().Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Results::OpenSetRead read = Results::ReadOpenSetRecord(file.readAll());
    ASSERT_TRUE(read.record.has_value());
    EXPECT_FALSE(read.refused);
    Results::ExerciseData expected = Results::CaptureExerciseData();
    expected.Completed = 30;
    expected.Count = 30;
    expected.bCallAnswer = false;
    expected.RememberRow(31) = expected.ArrayRange(31, 1);
    const auto kept = Results::ParseExerciseFile(read.record->setText);
    ASSERT_TRUE(kept.data.has_value());
    // The time runs on between the two captures: compared apart.
    expected.TimePassed = kept.data->TimePassed;
    EXPECT_EQ(read.record->setText, Results::ExerciseFileText(expected));
    EXPECT_EQ(read.record->completed, 30);
    // The 30th answer adds no more than the 2nd did, give or take a few digits.
    EXPECT_LT(sizes[29] - sizes[28], (sizes[1] - sizes[0]) + 64);
    EXPECT_LT(sizes[29] - sizes[28], sizes[0] / 2);
}

// Answers marked once the disk takes no more: the student is told once, when it is
// found, not at every answer; the box at the exit promises only the answers the record
// holds, and the next sign-in keeps exactly those, counted once. A record whose first
// entry finds no room holds nothing, and nothing is promised of it.
TEST_F(OpenSetTest, AnAnswerThatCannotBeKeptIsToldOnceAndTheExitSaysOnlyWhatIsKept) {
    struct Row {
        const char* name;
        int keptFirst;        // answers kept before the disk is full
        const char* promised; // in the box at the exit
        int answeredLater;    // counted in the scores file once all is settled
        int savedLater;       // questions done in the set saved at the next sign-in (0: none)
    };
    const Row rows[] = {
        {"full after two answers", 2, "up to question 2 are kept", 2, 2},
        {"full from the first answer", 0, nullptr, 5, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        freshStart();
        MakeInteractiveSet(10);
        markAnswers(r.keptFirst);
        // Once the writer has written them.
        EXPECT_EQ(ChangePresentation1::HasOpenSetRecord(), r.keptFirst > 0);
        const qint64 size = r.keptFirst ? QFileInfo(Results::CurrentOpenSetRecordFile().Path()).size() : 0;
        // The set's file cannot be written at the exit either.
        ASSERT_TRUE(QDir().mkpath(dir->filePath(kSavedRel)));
        messages.shown.clear();
        {
            // Room for this record as it stands and a score line, not for one more entry.
            FileSizeLimit limit(rlim_t(std::max<qint64>(size + 8, 400)));
            markAnswers(5 - r.keptFirst, r.keptFirst + 1);
            EXPECT_EQ(ChangePresentation1::OpenSetRecordCompleted(), r.keptFirst);
            auto& K = AlgebraCompKestal::P();
            K.iLoop = 6;
            K.Count = 5;
            messages.answers = {true};
            ChangePresentation1::KeepLeftExercise();
            Results::FinishWritesBehind();
        }
        const QStringList headlines = messages.headlines();
        EXPECT_EQ(headlines.count(kNotKept), 1) << headlines.join(QStringLiteral(", ")).toStdString();
        ASSERT_FALSE(messages.shown.isEmpty());
        EXPECT_EQ(headlines.last(), QStringLiteral("The Unfinished Exercise Was Not Saved."));
        const QString exitBox = messages.shown.last().m.explanation;
        EXPECT_FALSE(exitBox.contains(QStringLiteral("The answers of this session are kept")))
            << exitBox.toStdString();
        if (r.promised) {
            EXPECT_TRUE(exitBox.contains(QString::fromUtf8(r.promised))) << exitBox.toStdString();
        } else {
            EXPECT_FALSE(exitBox.contains(QStringLiteral("kept by the program"))) << exitBox.toStdString();
        }

        // Signed in again, the folder free: what was kept is saved, and counted once.
        ASSERT_TRUE(QDir().rmdir(dir->filePath(kSavedRel)));
        AlgebraCompKestal::ResetProperties();
        dir->applySession();
        messages.shown.clear();
        ChangePresentation1::RecoverOpenSet();
        EXPECT_EQ(savedSet().has_value(), r.savedLater > 0);
        if (r.savedLater > 0) {
            ASSERT_TRUE(savedSet().has_value());
            EXPECT_EQ(savedSet()->Completed, r.savedLater);
        }
        EXPECT_EQ(answeredInScores(), r.answeredLater);
        EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
    }
}

// Room for the set's file but not for the record's next entries: the set saved at the
// exit holds every answer and they are counted then; the record, older, goes, and no
// sign-in puts the set back to it.
TEST_F(OpenSetTest, ASavedSetIsNeverPutBackToTheRecordsOlderState) {
    MakeInteractiveSet(10);
    markAnswers(3);
    ASSERT_TRUE(ChangePresentation1::HasOpenSetRecord());
    const qint64 size = QFileInfo(Results::CurrentOpenSetRecordFile().Path()).size();
    messages.shown.clear();
    {
        FileSizeLimit limit(rlim_t(size + 8));
        markAnswers(2, 4);
        EXPECT_EQ(ChangePresentation1::OpenSetRecordCompleted(), 3);
        auto& K = AlgebraCompKestal::P();
        K.iLoop = 6;
        K.Count = 5;
        K.bSaveQandA = true;
        ChangePresentation1::KeepLeftExercise();
        Results::FinishWritesBehind();
    }
    EXPECT_EQ(told(), QStringList{kNotKept});
    ASSERT_TRUE(savedSet().has_value());
    EXPECT_EQ(savedSet()->Completed, 5);
    EXPECT_EQ(answeredInScores(), 5);
    AlgebraCompKestal::ResetProperties();
    dir->applySession();
    messages.shown.clear();
    ChangePresentation1::RecoverOpenSet();
    EXPECT_TRUE(told().isEmpty()) << told().join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(savedSet().has_value());
    EXPECT_EQ(savedSet()->Completed, 5);
    EXPECT_EQ(answeredInScores(), 5);
    EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
}

// A death while an answer's entry is written leaves it cut short at any byte: the record
// is read with every answer before it, never refused, and settles to just those.
TEST_F(OpenSetTest, AnEntryCutShortAtAnyByteLeavesEveryAnswerBeforeIt) {
    MakeInteractiveSet(10);
    markAnswers(3);
    ASSERT_TRUE(ChangePresentation1::HasOpenSetRecord());
    const QString original = Results::CurrentOpenSetRecordFile().Path();
    QFile file(original);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    ChangePresentation1::ReleaseOpenSetRecord();
    // Cut in its first write, by a death as it was made: no answer, nothing refused.
    const qsizetype firstEntryEnd = whole.indexOf('\n', whole.indexOf('\n') + 1) + 1;
    ASSERT_GT(firstEntryEnd, 0);
    for (qsizetype cut = 0; cut < firstEntryEnd; ++cut) {
        SCOPED_TRACE("its first write cut at byte " + std::to_string(cut));
        const Results::OpenSetRead read = Results::ReadOpenSetRecord(whole.left(cut));
        ASSERT_FALSE(read.refused);
        ASSERT_FALSE(read.record.has_value());
    }
    const qsizetype lastStart = whole.lastIndexOf('\n', whole.size() - 2) + 1;
    ASSERT_GT(lastStart, 0);
    for (qsizetype cut = lastStart; cut <= whole.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut) + " of " + std::to_string(whole.size()));
        const Results::OpenSetRead read = Results::ReadOpenSetRecord(whole.left(cut));
        ASSERT_FALSE(read.refused);
        ASSERT_TRUE(read.record.has_value());
        EXPECT_EQ(read.record->completed, cut == whole.size() ? 3 : 2);
    }
    // A record left empty by a death as it was made goes without a word.
    ASSERT_TRUE(QFile::remove(original));
    writeFile(privateRecordPath(QStringLiteral("0000000000000001")), QByteArray());
    messages.shown.clear();
    ChangePresentation1::RecoverOpenSet();
    EXPECT_TRUE(told().isEmpty()) << told().join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
    EXPECT_TRUE(QDir(Results::OpenSetFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // Settled from the cut record: the set and the scores hold the two whole answers.
    writeFile(privateRecordPath(), whole.left(whole.size() - 5));
    ChangePresentation1::RecoverOpenSet();
    ASSERT_TRUE(savedSet().has_value());
    EXPECT_EQ(savedSet()->Completed, 2);
    EXPECT_EQ(answeredInScores(), 2);
    EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
}

// A settle on a disk that takes no more at one of its writes (the note of the scores
// file's size in the record, the score line itself): nothing is counted and the record
// stays; the next sign-in with room finishes it, each answer counted once.
TEST_F(OpenSetTest, ASettleThatFindsNoRoomCountsNothingUntilItCanFinish) {
    struct Row {
        const char* name;
        bool bigScoresFile; // the scores file is already past the limit: its append fails
    };
    const Row rows[] = {
        {"no room for the note in the record", false},
        {"no room for the score line", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        freshStart();
        MakeInteractiveSet(10);
        markAnswers(3);
        ASSERT_TRUE(ChangePresentation1::HasOpenSetRecord());
        const qint64 size = QFileInfo(Results::CurrentOpenSetRecordFile().Path()).size();
        ChangePresentation1::ReleaseOpenSetRecord();
        int before = 0;
        if (r.bigScoresFile) {
            QStringList lines;
            for (qint64 bytes = 0; bytes < size + 4096; bytes += 60)
                lines << QStringLiteral("QWHO1,1,1,10,3700000000,1.  Counting");
            dir->writeScoresFile(QStringLiteral("Smith_Anna"), lines);
            before = int(lines.size());
        }
        messages.shown.clear();
        {
            FileSizeLimit limit(rlim_t(size + (r.bigScoresFile ? 512 : 8)));
            ChangePresentation1::RecoverOpenSet();
        }
        EXPECT_EQ(answeredInScores(), before);
        EXPECT_EQ(Results::OpenSetRecordNames().size(), 1);
        EXPECT_FALSE(told().contains(kKept));
        // The next sign-in (a failed score save switches saving off for the run).
        AlgebraCompKestal::ResetProperties();
        dir->applySession();
        messages.shown.clear();
        ChangePresentation1::RecoverOpenSet();
        ChangePresentation1::RecoverOpenSet();
        EXPECT_EQ(told().count(kKept), 1) << told().join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(answeredInScores(), before + 3);
        ASSERT_TRUE(savedSet().has_value());
        EXPECT_EQ(savedSet()->Completed, 3);
        EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
    }
}

} // namespace

// The ways a set ends whose writes go behind the window: finished (the period's entry, the
// score line, the set or its erasure, the record's removal); left early and kept, without a question
// (Save Questions & Answers on) or by "Yes" (the period's entry, the set, the score line, the
// record's removal), or where the student chooses in the save dialog (no exercises folder);
// left early and erased by "No" (the period's entry as the question found it, the set's own
// file erased, the entry without the set, the score line, the record's removal). `end`
// marks what the set holds, then ends it as the window does.
struct SetEnd {
    const char* name;
    int answered;              // what the scores hold once it is settled
    std::function<void()> end; // on the window's thread, after the answers are marked
    std::optional<bool> answer; // to the question of the leaving, if one is asked
    QString setRel;             // where the set is kept
    // Whether the set is kept there, holding every answer (`setCompleted` done), after a
    // death at each of the period's writes in turn; the last is the end without a death.
    std::vector<bool> keptAfterDeathAt;
    int setCompleted;
    bool setBefore;   // the set has a file of its own before its end
    bool tellsResume; // the student is told how to resume it
};

// A set of 10 resumed after question 2 from its own file in the exercises folder.
void resumedAfterQuestion2(const SetEndTools& t) {
    MakeInteractiveSet(10);
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 3;
    K.Count = 2;
    QFile out(t.path(kSavedRel));
    if (out.open(QIODevice::WriteOnly))
        out.write(Results::ExerciseFileText(Results::CaptureExerciseData()).toUtf8());
    out.close();
    K.gExportFoldItem = fw::FolderItem(t.path(kSavedRel));
    K.iCompleted = 2;
    K.gCount = 2;
}

std::vector<SetEnd> setEnds(const SetEndTools& t) {
    const auto mark = t.mark;
    const std::vector<bool> keptAlways = {true, true, true, true};
    return {
        {"a finished set", 10,
         [mark] {
             MakeInteractiveSet(10);
             mark(10, 1);
             auto& K = AlgebraCompKestal::P();
             K.iLoop = 11;
             K.bSaveQandA = true;
             K.TimeTaken = fw::Date::FromTotalSeconds(40);
             ChangePresentation1::SaveScore();
             ChangePresentation1::AutoSaveQandA();
         },
         true, kSavedRel, keptAlways, 10, false, false},
        // Resumed after question 2 from its own file and erased at its end by "No": the
        // file goes before the record, so that no death leaves the older set to ask the
        // answers the period's line has counted again.
        {"a resumed set finished, erased by No",
         8,
         [t] {
             resumedAfterQuestion2(t);
             auto& K = AlgebraCompKestal::P();
             t.mark(8, 3);
             K.iLoop = 11;
             K.TimeTaken = fw::Date::FromTotalSeconds(40);
             ChangePresentation1::SaveScore();
             ChangePresentation1::AutoSaveQandA();
         },
         false,
         kSavedRel,
         {true, true, true, false},
         10,
         true,
         false},
        {"a set left early and saved at once", 6,
         [mark] {
             MakeInteractiveSet(10);
             mark(6, 1);
             auto& K = AlgebraCompKestal::P();
             K.iLoop = 7;
             K.bSaveQandA = true;
             ChangePresentation1::KeepLeftExercise();
         },
         true, kSavedRel, keptAlways, 6, false, false},
        {"a set left early, kept by Yes", 4,
         [mark] {
             MakeInteractiveSet(10);
             mark(4, 1);
             AlgebraCompKestal::P().iLoop = 5;
             ChangePresentation1::KeepLeftExercise();
         },
         true, kSavedRel, keptAlways, 4, false, true},
        // The record knows no place for the set before the dialog's answer: a death at its
        // entry counts the answers, with no set to ask them again.
        {"a set left early, saved where the dialog chose",
         4,
         [t] {
             MakeInteractiveSet(10);
             auto& K = AlgebraCompKestal::P();
             K.UserExerDir = fw::FolderItem(t.path(QStringLiteral("gone")));
             QDir().mkpath(QFileInfo(t.path(kChosenRel)).path());
             t.chooseInSaveDialog(t.path(kChosenRel));
             t.mark(4, 1);
             K.iLoop = 5;
             ChangePresentation1::KeepLeftExercise();
         },
         true,
         kChosenRel,
         {false, true, true, true},
         4,
         false,
         false},
        // A death at the period's first entry keeps the set, as a leaving that was never
        // answered keeps it; once the entry without the set is on disk nothing brings it back.
        {"a set left early, erased by No",
         4,
         [mark] {
             MakeInteractiveSet(10);
             mark(4, 1);
             AlgebraCompKestal::P().iLoop = 5;
             ChangePresentation1::KeepLeftExercise();
         },
         false,
         kSavedRel,
         {true, false, false, false},
         4,
         false,
         false},
        // Resumed after question 2 from its own file: the file goes before the record lets
        // the set go, so that no death leaves the older set to ask questions 3 and 4 again
        // after they were counted.
        {"a resumed set left early, erased by No",
         2,
         [t] {
             resumedAfterQuestion2(t);
             auto& K = AlgebraCompKestal::P();
             t.mark(2, 3);
             K.iLoop = 5;
             ChangePresentation1::KeepLeftExercise();
         },
         false,
         kSavedRel,
         {true, true, false, false, false},
         4,
         true,
         false},
    };
}

// The end of a set goes on at once, its writes made behind it on the record's writer
// thread in order: a death after each of them leaves the next sign-in to finish, and the
// scores file counts each answer once.
TEST_F(OpenSetTest, ADeathAtEachOfThePeriodsWritesCountsNothingTwice) {
    for (const SetEnd& e : setEnds(tools())) {
        for (size_t write = 1; write <= e.keptAfterDeathAt.size(); ++write) {
            SCOPED_TRACE(std::string(e.name) + ", killed after the period's write " + std::to_string(write));
            freshStart();
            messages.answers = {e.answer}; // "Save Unfinished Exercise."
            // The whole set in a program of its own (a forked process has no writer thread
            // of its parent's).
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                size_t made = 0;
                Results::SetPeriodWriteHook([write, &made](int) {
                    if (++made == write) ::_exit(0);
                });
                e.end();
                Results::FinishWritesBehind();
                ::_exit(1);
            }
            const int status = reap(child);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was never made";
            ChangePresentation1::RecoverOpenSet();
            ChangePresentation1::RecoverOpenSet();
            if (e.keptAfterDeathAt[write - 1]) {
                ASSERT_TRUE(savedSet(e.setRel).has_value());
                EXPECT_EQ(savedSet(e.setRel)->Completed, e.setCompleted);
            } else {
                EXPECT_FALSE(QFile::exists(dir->filePath(e.setRel))) << "a set that asks its answers again";
            }
            EXPECT_EQ(answeredInScores(), e.answered);
            EXPECT_EQ(dir->scoresLines(kScoresRel).size(), 1);
            EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
        }
    }
}

// The end of a set does not wait for its writes: with the writer held at the period's
// entry (a home that answers late), the end returns, and once the writer goes on
// everything is on disk, counted once, and what the leaving tells is told.
TEST_F(OpenSetTest, TheEndOfASetGoesOnWhileItsWritesAreUnderWay) {
    for (const SetEnd& e : setEnds(tools())) {
        SCOPED_TRACE(e.name);
        freshStart();
        messages.shown.clear();
        messages.answers = {e.answer}; // "Save Unfinished Exercise."
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false, go = false, timedOut = false;
        Results::SetPeriodWriteHook([&](int done) {
            if (done != 1) return;
            std::unique_lock lock(mutex);
            if (held) return;
            held = true;
            changed.notify_all();
            timedOut = !changed.wait_for(lock, std::chrono::seconds(10), [&] { return go; });
        });
        e.end();
        {
            std::unique_lock lock(mutex);
            // The writer stands at the entry, or has not reached it yet: nothing is counted.
            EXPECT_FALSE(timedOut);
            EXPECT_TRUE(dir->scoresLines(kScoresRel).isEmpty());
            EXPECT_EQ(QFile::exists(dir->filePath(e.setRel)), e.setBefore);
            go = true;
        }
        changed.notify_all();
        Results::FinishWritesBehind();
        Results::SetPeriodWriteHook(nullptr);
        EXPECT_FALSE(timedOut) << "the end of the set waited for its writes";
        EXPECT_TRUE(held);
        EXPECT_EQ(answeredInScores(), e.answered);
        if (e.keptAfterDeathAt.back()) {
            ASSERT_TRUE(savedSet(e.setRel).has_value());
            EXPECT_EQ(savedSet(e.setRel)->Completed, e.setCompleted);
        } else {
            EXPECT_FALSE(QFile::exists(dir->filePath(e.setRel)));
        }
        EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
        EXPECT_FALSE(told().contains(QStringLiteral("The Unfinished Exercise Was Not Saved.")));
        // Left by "Yes", the student is told, once the set is on disk, how to resume it.
        EXPECT_EQ(told().contains(QStringLiteral("Resuming the Saved Exercise.")), e.tellsResume)
            << told().join(QStringLiteral(", ")).toStdString();
    }
}

// The next set of the same sign-in: its exercise and where it is kept.
const QString kNextSetRel =
    QStringLiteral("user/results/exercises/yr7Class7BStudentSmith_AnnaChapter_1_Exercise_4.vq7");

// A finished set of `size` ended as the scorecard ends it, then the next set begun and its
// first answer marked, as a student who goes on at once does.
void finishASetAndAnswerTheNextOnesFirst(const std::function<void(int answers, int from)>& mark,
                                         int size = 10) {
    MakeInteractiveSet(size);
    mark(size, 1);
    auto& K = AlgebraCompKestal::P();
    K.iLoop = size + 1;
    K.bSaveQandA = true;
    K.TimeTaken = fw::Date::FromTotalSeconds(40);
    ChangePresentation1::SaveScore();
    ChangePresentation1::AutoSaveQandA();
    MakeInteractiveSet(10);
    K.SubTopicHeading = QStringLiteral("4.  Subtraction");
    mark(1, 1);
}

// The first answer of the next set does not wait for the end of the set before it: with the
// writer held at that end's first write (a home that answers late), the answer is handed
// at once; once the writer goes on, the ended set is counted once, the new record holds
// the new answer, and the sign-in after a death counts it once.
TEST_F(OpenSetTest, TheNextSetsFirstAnswerGoesOnWhileTheLastSetsEndIsWritten) {
    freshStart();
    std::mutex mutex;
    std::condition_variable changed;
    bool go = false, timedOut = false;
    Results::SetPeriodWriteHook([&](int done) {
        if (done != 1) return;
        std::unique_lock lock(mutex);
        timedOut = !changed.wait_for(lock, std::chrono::seconds(10), [&] { return go; });
    });
    finishASetAndAnswerTheNextOnesFirst([this](int answers, int from) { markAnswers(answers, from); });
    {
        const std::lock_guard lock(mutex);
        EXPECT_FALSE(timedOut) << "the next set's first answer waited for the last set's end";
        EXPECT_TRUE(dir->scoresLines(kScoresRel).isEmpty());
        go = true;
    }
    changed.notify_all();
    Results::FinishWritesBehind();
    Results::SetPeriodWriteHook(nullptr);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(answeredInScores(), 10);
    ASSERT_TRUE(savedSet().has_value());
    EXPECT_EQ(savedSet()->Completed, 10);
    EXPECT_EQ(ChangePresentation1::OpenSetRecordCompleted(), 1) << "the new record lacks its answer";
    EXPECT_EQ(Results::OpenSetRecordNames().size(), 1);
    EXPECT_FALSE(told().contains(kNotKept));

    ChangePresentation1::ReleaseOpenSetRecord(); // the program dies
    ChangePresentation1::RecoverOpenSet();
    ChangePresentation1::RecoverOpenSet();
    EXPECT_EQ(answeredInScores(), 11);
    ASSERT_TRUE(savedSet(kNextSetRel).has_value());
    EXPECT_EQ(savedSet(kNextSetRel)->Completed, 1);
    EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
}

// An answer of another set than the record's, with no end between them (the record's set
// left without its end being told), goes on while the writer is still busy: the old record
// is let go behind it and kept for the next sign-in, the new one begun after it.
TEST_F(OpenSetTest, AnAnswerOfAnotherSetGoesOnWhileTheWriterIsBusy) {
    freshStart();
    MakeInteractiveSet(10);
    markAnswers(3, 1);
    auto writer = std::make_unique<HeldWriter>();
    MakeInteractiveSet(10);
    AlgebraCompKestal::P().SubTopicHeading = QStringLiteral("4.  Subtraction");
    markAnswers(1, 1);
    EXPECT_FALSE(writer->timedOut()) << "the answer waited for the writer";
    writer.reset();
    Results::FinishWritesBehind();
    EXPECT_EQ(ChangePresentation1::OpenSetRecordCompleted(), 1) << "the new record lacks its answer";
    EXPECT_EQ(Results::OpenSetRecordNames().size(), 2) << "the first set's record went";

    ChangePresentation1::ReleaseOpenSetRecord(); // the program dies
    ChangePresentation1::RecoverOpenSet();
    EXPECT_EQ(answeredInScores(), 4);
    ASSERT_TRUE(savedSet().has_value());
    EXPECT_EQ(savedSet()->Completed, 3);
    ASSERT_TRUE(savedSet(kNextSetRel).has_value());
    EXPECT_EQ(savedSet(kNextSetRel)->Completed, 1);
    EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
}

// A home that does not answer for a whole set holds the writer, not the window: answers
// marked far past what the writer keeps waiting, the set's end and the next set's first
// answer all go on, and once the home answers each set is kept as its last answer left it,
// counted once.
TEST_F(OpenSetTest, ASetWorkedWhileTheHomeDoesNotAnswerNeverWaitsForIt) {
    freshStart();
    auto writer = std::make_unique<HeldWriter>();
    finishASetAndAnswerTheNextOnesFirst([this](int answers, int from) { markAnswers(answers, from); }, 45);
    EXPECT_FALSE(writer->timedOut()) << "the window's thread waited for the writer";
    writer.reset();
    Results::FinishWritesBehind();
    EXPECT_EQ(answeredInScores(), 45);
    ASSERT_TRUE(savedSet().has_value());
    EXPECT_EQ(savedSet()->Completed, 45);
    for (int row = 1; row <= 45; ++row)
        EXPECT_EQ(savedSet()->QuesAry(row, 6), QStringLiteral("answer %1").arg(row)) << "row " << row;
    EXPECT_EQ(ChangePresentation1::OpenSetRecordCompleted(), 1) << "the new record lacks its answer";

    ChangePresentation1::ReleaseOpenSetRecord(); // the program dies
    ChangePresentation1::RecoverOpenSet();
    EXPECT_EQ(answeredInScores(), 46);
    ASSERT_TRUE(savedSet(kNextSetRel).has_value());
    EXPECT_EQ(savedSet(kNextSetRel)->Completed, 1);
    EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
}

// The next set's first answer lost while the last set's end is still being written (its
// record cannot be made): the student is told once, for the set it belongs to, and the
// last set's end is counted as if nothing had followed it.
TEST_F(OpenSetTest, TheNextSetsFirstAnswerLostBehindTheLastSetsEndIsToldOnce) {
    freshStart();
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false, go = false, timedOut = false;
    Results::SetPeriodWriteHook([&](int done) {
        if (done != 1) return;
        std::unique_lock lock(mutex);
        held = true;
        changed.notify_all();
        timedOut = !changed.wait_for(lock, std::chrono::seconds(10), [&] { return go; });
    });
    finishASetAndAnswerTheNextOnesFirst([this](int answers, int from) { markAnswers(answers, from); });
    // The writer stands at the last set's end: its record stays open where it is, and no
    // folder can be opened for the next one.
    const QString folder = Results::OpenSetFolder();
    bool moved = false;
    {
        std::unique_lock lock(mutex);
        if (changed.wait_for(lock, std::chrono::seconds(10), [&] { return held; }))
            moved = QDir().rename(folder, folder + QStringLiteral(".away"));
        if (moved) dir->writeFile(QDir(dir->path()).relativeFilePath(folder), "not a folder");
        go = true;
    }
    changed.notify_all();
    Results::FinishWritesBehind();
    Results::SetPeriodWriteHook(nullptr);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(answeredInScores(), 10);
    EXPECT_FALSE(told().contains(kNotKept)) << "told before the student goes on";
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 2;
    messages.answers = {true}; // "Save Unfinished Exercise."
    ChangePresentation1::KeepLeftExercise();
    Results::FinishWritesBehind();
    QCoreApplication::processEvents();
    EXPECT_EQ(told().count(kNotKept), 1) << told().join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(answeredInScores(), 11);
    QFile::remove(folder);
    QDir().rename(folder + QStringLiteral(".away"), folder);
    EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
}

// A death at each of the last set's end writes, with the next set's first answer handed
// behind them, and once every one of them and the answer are written: the next sign-in
// counts each answer once, the new answer only once its entry was on disk.
TEST_F(OpenSetTest, ADeathWhileTheNextSetBeginsBehindTheLastOnesEndCountsNothingTwice) {
    struct Row {
        const char* name;
        int killedAfterWrite; // 0: once everything handed over is written
        int answered;
        bool nextSetKept;
    };
    const Row rows[] = {
        {"killed after the period's entry", 1, 10, false},
        {"killed after the score line", 2, 10, false},
        {"killed after the set", 3, 10, false},
        {"killed after the record's removal", 4, 10, false},
        {"killed after the next set's first answer", 0, 11, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        freshStart();
        QFile::remove(dir->filePath(kNextSetRel));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int made = 0;
            Results::SetPeriodWriteHook([&r, &made](int) {
                if (++made == r.killedAfterWrite) ::_exit(0);
            });
            finishASetAndAnswerTheNextOnesFirst(
                [this](int answers, int from) { markAnswers(answers, from); });
            Results::FinishWritesBehind();
            ::_exit(r.killedAfterWrite == 0 ? 0 : 1);
        }
        const int status = reap(child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was never made";
        ChangePresentation1::RecoverOpenSet();
        ChangePresentation1::RecoverOpenSet();
        ASSERT_TRUE(savedSet().has_value());
        EXPECT_EQ(savedSet()->Completed, 10);
        EXPECT_EQ(answeredInScores(), r.answered);
        EXPECT_EQ(dir->scoresLines(kScoresRel).size(), r.nextSetKept ? 2 : 1);
        EXPECT_EQ(savedSet(kNextSetRel).has_value(), r.nextSetKept);
        EXPECT_TRUE(Results::OpenSetRecordNames().isEmpty());
    }
}

// What reads the student's files right after a set's end (View Scores, a resume) sees the
// set: it waits for the period's writes the record's writer still has to make, however
// long the home keeps them.
TEST_F(OpenSetTest, WhatReadsTheScoresRightAfterASetsEndSeesItsLine) {
    MakeInteractiveSet(10);
    markAnswers(10);
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false, go = false;
    Results::SetPeriodWriteHook([&](int done) {
        if (done != 1) return;
        std::unique_lock lock(mutex);
        held = true;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return go; });
    });
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 11;
    K.TimeTaken = fw::Date::FromTotalSeconds(40);
    ChangePresentation1::SaveScore();
    // The writer is let go a moment after it stands at the period's entry: a reader that
    // does not wait for it reads the scores file before the line is there.
    std::thread release([&] {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return held; });
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        lock.lock();
        go = true;
        changed.notify_all();
    });
    Results::AnalysisInput in;
    in.request.level = Results::AnalysisLevel::Year;
    in.request.chapterCode = QStringLiteral("QWHO");
    in.request.chapterColumn = 1;
    in.request.fromSeconds = 0;
    in.request.toSeconds = 1e12;
    in.scoresFolder = dir->userScores();
    in.exerciseFolder = dir->userExer();
    in.yrStr = QStringLiteral("7");
    in.fileExt = QStringLiteral(".vq7");
    in.chapterPopText = QStringLiteral("1.  Whole Numbers");
    const Results::AnalysisResult seen = Results::LoadAnalysis(in);
    release.join();
    Results::FinishWritesBehind();
    Results::SetPeriodWriteHook(nullptr);
    ASSERT_EQ(answeredInScores(), 10);
    const Results::AnalysisResult after = Results::LoadAnalysis(in);
    // The student's scores file is made by the set's line: before it, there is none to match.
    ASSERT_EQ(after.matchedFiles, 1);
    EXPECT_EQ(seen.matchedFiles, after.matchedFiles) << "the analysis read the scores before the set's line";
    EXPECT_EQ(seen.status, after.status);
}
