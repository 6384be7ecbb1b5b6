#include "OpenSet.h"

#include "AlgebraCompKestal.h"
#include "ExerciseDataFile.h"
#include "Folders.h"
#include "Messages.h"
#include "OpenSetWriter.h"
#include "ResultsFiles.h"
#include "SaveFolders.h"
#include "ScoresFile.h"
#include "fw_base64.h"
#include "fw_descriptor.h"
#include "fw_numbers.h"
#include "fw_privatefiles.h"
#include "fw_strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ChangePresentation1 {

namespace {

using fw::Descriptor;
using Results::OpenSetRecord;
using Results::OpenSetWriter;

// What decides where the set and its score go, taken from the session on the window's
// thread: values only, no look at the disk.
struct PlaceInput {
    bool bQues = false;
    fw::FolderItem exportItem, userExer, networkExer, userScores;
    bool saveQandA = false;
    bool saveScores = false;
    QString suggestedName;
    QString scoresName; // empty while the student's names do not pass the check
    bool operator==(const PlaceInput& o) const {
        return bQues == o.bQues && exportItem.Path() == o.exportItem.Path() &&
               userExer.Path() == o.userExer.Path() && networkExer.Path() == o.networkExer.Path() &&
               userScores.Path() == o.userScores.Path() && saveQandA == o.saveQandA &&
               saveScores == o.saveScores && suggestedName == o.suggestedName && scoresName == o.scoresName;
    }
};

PlaceInput placeInput() {
    const auto& K = AlgebraCompKestal::P();
    PlaceInput in;
    in.bQues = K.bQues;
    in.exportItem = K.gExportFoldItem;
    in.userExer = K.UserExerDir;
    in.networkExer = K.NetworkExerDir;
    in.userScores = K.UserScoresDir;
    in.saveQandA = K.bSaveQandA;
    in.saveScores = K.bSaveScores;
    in.suggestedName = Results::SuggestedFileName();
    if (Results::IsCheckedClassName(K.gClassName) && Results::IsCheckedStudentFileName(K.gStudentName))
        in.scoresName = Results::SessionScoresFileName();
    return in;
}

// The places themselves: each a look at the disk (on a network home, a round trip),
// made on the writer's thread.
struct Places {
    QString setPath; // the set's own file, or its name in the exercises folder
    bool ownFile = false;
    bool followLink = false;   // its own file lies outside the exercises folders
    fw::FolderItem scoresFile; // null without a score to keep
};

Places placesOf(const PlaceInput& in) {
    Places p;
    if (in.bQues && !in.exportItem.IsNull())
        p.setPath = in.exportItem.Path();
    else if (Results::IsUsableFolder(in.userExer))
        p.setPath = in.userExer.Child(in.suggestedName).Path();
    p.ownFile = !in.exportItem.IsNull() && in.exportItem.Exists() && !in.exportItem.Directory();
    p.followLink = in.bQues && !in.exportItem.IsNull() &&
                   !Results::LiesInFolders(in.exportItem, in.userExer, in.networkExer);
    if (in.saveScores && !in.scoresName.isEmpty() && Results::IsUsableFolder(in.userScores))
        p.scoresFile = in.userScores.Child(in.scoresName);
    return p;
}

qint64 sizeOf(const fw::FolderItem& file) {
    struct stat st {};
    if (file.IsNull() || ::stat(QFile::encodeName(file.Path()).constData(), &st) != 0) return 0;
    return qint64(st.st_size);
}

// What one entry is to say, from the window's thread.
struct EntryRequest {
    bool periodEnd = false;
    bool keepSet = false;    // at a period's end: whether its save keeps the set
    bool unfinished = false; // at an answer: questions are left
    bool finished = false;
    QString scoreLine;
    QString chapter, exercise;
};

// The writer's side of a record: the places as last found and the set as the last entry
// left it, to which the next answer's entry adds. Touched on the writer's thread only.
struct Builder {
    std::optional<PlaceInput> input;
    Places places;
    bool haveLast = false;
    Results::ExerciseData last;
};

OpenSetWriter::Made build(Builder& b, const Results::ExerciseData& data, const PlaceInput& in,
                          const EntryRequest& req, bool wholeNeeded) {
    // At a period's end the places are looked at again: its saves go by what stands now.
    if (!b.input || !(*b.input == in) || req.periodEnd) {
        b.places = placesOf(in);
        b.input = in;
    }
    const Places& p = b.places;
    Results::EntryHead h;
    h.setPath = p.setPath;
    h.keepSet =
        (req.periodEnd ? req.keepSet : (req.unfinished || in.saveQandA || p.ownFile)) && !h.setPath.isEmpty();
    h.followLink = p.followLink;
    h.finished = req.finished;
    if (!p.scoresFile.IsNull()) h.scoreLine = req.scoreLine;
    // The line is appended next: where it goes is kept.
    if (req.periodEnd && !h.scoreLine.isEmpty()) h.scoresFrom = sizeOf(p.scoresFile);
    OpenSetWriter::Made made;
    made.bytes = Results::OpenSetEntry(h, data, wholeNeeded || !b.haveLast ? nullptr : &b.last, req.chapter,
                                       req.exercise, &made.whole);
    b.last = data;
    b.haveLast = true;
    return made;
}

// The open set as the window's thread knows its record: whether one is begun, the set
// as the last answer handed over left it (to tell an answer of another period or set),
// and the writer's side of it.
struct Journal {
    bool begun = false;
    bool haveLast = false;
    Results::ExerciseData last;
    bool toldNotKept = false;
    std::shared_ptr<Builder> builder;
};

Journal& journal() {
    // Never destroyed: the exit handlers still use it.
    static Journal* j = new Journal;
    return *j;
}

// The first answer that could not be kept is told, once per set.
void tellIfNotKept() {
    auto& j = journal();
    if (!j.begun || j.toldNotKept || OpenSetWriter::Instance().AnswerLosses() == 0) return;
    j.toldNotKept = true;
    TellAnswersNotKept();
}

} // namespace

void TellAnswersNotKept() {
    ResComment(
        QStringLiteral("Your Answers Cannot Be Kept at the Moment."), QStringLiteral("Answers Not Kept"),
        QStringLiteral("The program could not keep your last answer on disk, most likely because the "
                       "disk is full.  You may go on with the exercise, but if the program ends before "
                       "you leave it, the answers from here on may be lost.  Please notify your "
                       "teacher or network administrator of this problem."));
}

bool AnswersNotKeptTold() {
    return journal().toldNotKept;
}

namespace {

// A record for the open set, begun when none is: named by the student and a random part,
// one per open set, so two sets open at once never share one.
bool ensureBegun() {
    auto& j = journal();
    if (j.begun) return true;
    const QString stem = Results::OpenSetRecordStem();
    const QString folder = Results::OpenSetFolder();
    if (stem.isEmpty() || folder.isEmpty()) return false;
    static const bool reportInstalled = [] {
        OpenSetWriter::Instance().SetLossReport([] { tellIfNotKept(); });
        return true;
    }();
    (void)reportInstalled;
    OpenSetWriter::Instance().Begin(folder, Results::NewOpenSetRecordName(stem));
    j = Journal{};
    j.begun = true;
    j.builder = std::make_shared<Builder>();
    return true;
}

void forget() {
    journal() = Journal{};
}

// Hands the writer the entry of `data`; the window's thread goes on at once.
void hand(const Results::ExerciseData& data, const EntryRequest& req, bool answer) {
    auto& j = journal();
    j.last = data;
    j.haveLast = true;
    OpenSetWriter::Instance().Hand(
        [builder = j.builder, data, in = placeInput(), req](bool wholeNeeded) {
            return build(*builder, data, in, req, wholeNeeded);
        },
        data.Completed, answer);
}

// Whether the scores file holds the line already, in what was appended to it after
// `from` bytes (lines are only ever appended).
} // namespace

void KeepMarkedAnswer() {
    const auto& K = AlgebraCompKestal::P();
    if (!K.bQues) return;
    try {
        const int row = K.iLoop;
        const int N = K.NumberOfQuestions;
        const double seconds = AlgebraCompKestal::PeriodSeconds();
        Results::ExerciseData data = Results::CaptureExerciseData();
        // The set as leaving it now would save it: this row done.
        data.Completed = row;
        data.Count = K.Count + K.gCount;
        data.TimePassed = seconds + K.dPastTime;
        data.bCallAnswer = row >= N;
        if (row < N && row + 1 <= data.ArrayRange.Ubound(1) && row + 1 <= data.RememberRow.Ubound())
            data.RememberRow(row + 1) = data.ArrayRange(row + 1, 1);
        auto& j = journal();
        // An answer of another period or set than the record's: that record is left to its
        // own end, never written over, let go behind what the writer still has of it.
        if (j.begun && j.haveLast && (row <= j.last.Completed || !Results::SameSetFrame(data, j.last)))
            ReleaseOpenSetRecordBehind();
        if (!ensureBegun()) return;
        EntryRequest req;
        req.unfinished = row < N;
        req.finished = row >= N;
        req.chapter = K.ChapterHeading;
        req.exercise = K.SubTopicHeading;
        if (row > K.iCompleted && K.bSaveScores) {
            Results::ScoreLine s;
            s.code = K.QuesAry(0, 1);
            s.correct = K.Count;
            s.answered = row - K.iCompleted;
            s.seconds = seconds;
            s.savedAt = fw::Date().TotalSeconds();
            s.name = K.SubTopicHeading;
            req.scoreLine = Results::ScoreLineText(s);
        }
        // A lost answer is told from the writer's report, once the response is up: no
        // event-loop turn is taken here, between the answer's marking and its response.
        hand(data, req, true);
    } catch (const std::exception&) {
        // The record is only a safeguard; the set goes on.
    }
}

bool RecordPeriodEnd(const Results::ExerciseData& data, bool keepSet,
                     const std::optional<Results::ScoreLine>& line) {
    return RecordPeriodEndBehind(data, keepSet, line) && AwaitPeriodEndRecorded();
}

bool AwaitPeriodEndRecorded() {
    const bool written = OpenSetWriter::Instance().Flush();
    // Before the box at the exit: an answer lost on the way is told first.
    tellIfNotKept();
    return written;
}

bool RecordPeriodEndBehind(const Results::ExerciseData& data, bool keepSet,
                           const std::optional<Results::ScoreLine>& line) {
    try {
        if (!ensureBegun()) return false;
        const auto& K = AlgebraCompKestal::P();
        EntryRequest req;
        req.periodEnd = true;
        req.keepSet = keepSet;
        req.finished = data.Completed == data.NumberOfQuestions;
        req.chapter = K.ChapterHeading;
        req.exercise = K.SubTopicHeading;
        if (line) req.scoreLine = Results::ScoreLineText(*line);
        hand(data, req, false);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool OpenSetRecordBegun() {
    return journal().begun;
}

bool OwnSetFileExists() {
    const auto& K = AlgebraCompKestal::P();
    return !K.gExportFoldItem.IsNull() && K.gExportFoldItem.Exists() && !K.gExportFoldItem.Directory();
}

bool SetKeptWhenLeft(bool unfinished) {
    return unfinished || AlgebraCompKestal::P().bSaveQandA || OwnSetFileExists();
}

bool HasOpenSetRecord() {
    return journal().begun && OpenSetWriter::Instance().HasFile();
}

int OpenSetRecordCompleted() {
    return journal().begun ? OpenSetWriter::Instance().KeptCompleted() : 0;
}

int OpenSetRecordCompletedSoFar() {
    return journal().begun ? OpenSetWriter::Instance().KeptCompletedSoFar() : 0;
}

void DropOpenSetRecord() {
    if (journal().begun) OpenSetWriter::Instance().Remove();
    forget();
}

void ReleaseOpenSetRecord() {
    if (journal().begun) OpenSetWriter::Instance().Release();
    forget();
}

void ForgetOpenSetRecord() {
    forget();
}

void DropOpenSetRecordBehind() {
    if (journal().begun) OpenSetWriter::Instance().Run([] { OpenSetWriter::Instance().RemoveHere(); });
    forget();
}

void ReleaseOpenSetRecordBehind() {
    if (journal().begun) OpenSetWriter::Instance().Run([] { OpenSetWriter::Instance().ReleaseHere(); });
    forget();
}

} // namespace ChangePresentation1
