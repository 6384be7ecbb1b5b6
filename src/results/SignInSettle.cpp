#include "SignInSettle.h"

#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "ExerciseDataFile.h"
#include "Messages.h"
#include "OpenSet.h"
#include "OpenSetWriter.h"
#include "ProgramExit.h"
#include "ResultsFiles.h"
#include "SaveFolders.h"
#include "ScoresFile.h"
#include "WindowWait.h"
#include "fw_application.h"
#include "fw_base64.h"
#include "fw_descriptor.h"
#include "fw_privatefiles.h"
#include "fw_strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <fcntl.h>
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

std::function<void(int)>& settleHook() {
    static std::function<void(int)> hook;
    return hook;
}

void settleStep(int step) {
    if (settleHook()) settleHook()(step);
}

std::function<void(bool)>& waitShown() {
    static std::function<void(bool)> shown;
    return shown;
}

qint64 sizeOf(const fw::FolderItem& file) {
    struct stat st {};
    if (file.IsNull() || ::stat(QFile::encodeName(file.Path()).constData(), &st) != 0) return 0;
    return qint64(st.st_size);
}

// The student's scores file as the session names it, before its folder is looked at (the
// settling thread looks: on a network home each look is a round trip).
fw::FolderItem scoresFile() {
    const auto& K = AlgebraCompKestal::P();
    if (!K.bSaveScores || K.UserScoresDir.IsNull()) return {};
    if (!Results::IsCheckedClassName(K.gClassName) || !Results::IsCheckedStudentFileName(K.gStudentName))
        return {};
    return K.UserScoresDir.Child(Results::SessionScoresFileName());
}

bool scoresFileHolds(const fw::FolderItem& file, qint64 from, const QString& lineText) {
    if (from < 0 || file.IsNull()) return false;
    // Read as the server has it: another computer's program of hers may have appended the
    // line a moment ago, which a client's cache would not show yet.
    const Descriptor fd(
        ::open(QFile::encodeName(file.Path()).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.get() < 0 && errno == ENOENT) return false;
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw std::runtime_error("scores file unreadable");
    ChangePresentation1::LookAgainAtServer(fd.get());
    QByteArray bytes;
    if (!fw::ReadAllFromFd(fd.get(), Results::kMaxResultsFileBytes, &bytes))
        throw std::runtime_error("scores file unreadable");
    // The line starts at `from` when it was appended; a file cut shorter holds nothing new.
    if (from > bytes.size()) return false;
    for (const QString& raw : fw::SplitLines(fw::TextOfFileBytes(bytes.mid(from)))) {
        bool ok = false;
        if (fw::DecodeBase64(raw, &ok) == lineText && ok) return true;
    }
    return false;
}

// A visible file of the edition's exercise data files (their extension `ext`).
bool isExerciseFilePath(const QString& path, const QString& ext) {
    const QString name = QFileInfo(path).fileName();
    return !ext.isEmpty() && !name.startsWith(QLatin1Char('.')) && name.size() > ext.size() &&
           fw::TextEquals(name.right(ext.size()), ext);
}

// What the student is told at one sign-in: each kind of news once.
struct Told {
    bool kept = false;
    bool elsewhere = false;
    bool refused = false;
};

// What the settles of one sign-in need of the session, taken on the window's thread as
// values, so that the settles themselves run on a thread of their own: on a network home
// each look at the disk is a round trip, and the sign-in does not wait for them.
struct Settling {
    QString stem;                 // the student's part of a record's name
    QString folder;               // the private folder of the records
    QString own;                  // the record of this program's open set, never settled
    fw::FolderItem oldRecord;     // where the program kept a record before
    fw::FolderItem scores;        // the scores file; null with no score to keep
    fw::FolderItem networkScores; // the class's scores folder; null without network saving
    fw::FolderItem userExer, networkExer;
    QString ext; // the exercise data files' extension
    // The pass of the window's thread, when the settle runs there, where it may use the
    // session: the shared append, for a scores file its own append cannot open.
    const Results::HomeSettled* home = nullptr;
    Told told;
    // The news the window's thread tells once the settles are over, in order.
    std::vector<std::function<void()>> later;
    // Records left to the window's thread: their lines need the shared append.
    QStringList forWindow;
};

// How a record's set may be written, if at all: only as an exercise data file named by a
// plain absolute path; in one of the student's exercises folders never through a link
// at its name, elsewhere only over the student's own file that the student chose to save
// the set to (the save followed its link then, as it does now).
std::optional<fw::AtLink> setTarget(const Settling& s, const OpenSetRecord& r) {
    const QString& path = r.setPath;
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path || !isExerciseFilePath(path, s.ext))
        return std::nullopt;
    const fw::FolderItem file(path);
    if (Results::LiesInFolders(file, s.userExer, s.networkExer)) return fw::AtLink::Refuse;
    if (!r.followLink) return std::nullopt;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid())
        return std::nullopt;
    return fw::AtLink::Follow;
}

// Whether the set's file holds this text already, or a later state of the same set (a
// save made after the record's last entry): a record never puts a set back.
bool setFileHoldsAsMuch(const QString& path, const OpenSetRecord& r) {
    QByteArray bytes;
    if (fw::ReadWholeFile(fw::FolderItem(path), Results::kMaxResultsFileBytes, &bytes) != fw::kNoError)
        return false;
    const QString text = fw::TextOfFileBytes(bytes);
    if (text == r.setText) return true;
    const Results::ExerciseParse onDisk = Results::ParseExerciseFile(text);
    const Results::ExerciseParse kept = Results::ParseExerciseFile(r.setText);
    if (!onDisk.data || !kept.data || !onDisk.data->bQues) return false;
    const Results::ExerciseData& a = *onDisk.data;
    const Results::ExerciseData& b = *kept.data;
    return a.ChapterHeading == b.ChapterHeading && a.SubTopicHeading == b.SubTopicHeading &&
           a.NumberOfQuestions == b.NumberOfQuestions && a.StudentName == b.StudentName &&
           a.ClassName == b.ClassName && a.Completed > b.Completed;
}

bool writeSetText(const QString& path, const QString& text, fw::AtLink link) {
    const fw::FolderItem file(path);
    if (!Results::CanWriteFile(file, link)) return false;
    fw::TextOutputStream out = fw::TextOutputStream::Create(file, link);
    if (out.LastErrorCode() != fw::kNoError || !out.IsOpen()) return false;
    out.Write(text);
    return out.Close();
}

// News for the student, told once the settles are over.
void tell(Settling& s, QString message, QString title, QString explanation) {
    s.later.push_back([message = std::move(message), title = std::move(title),
                       explanation = std::move(explanation)] { ResComment(message, title, explanation); });
}

void tellRefused(Settling& s) {
    if (std::exchange(s.told.refused, true)) return;
    tell(s, QStringLiteral("A Kept Exercise Was Refused."), QStringLiteral("Unfinished Exercise Not Kept"),
         QStringLiteral("The program found a record of an unfinished exercise among your files that it "
                        "did not write as it stands, so nothing in it was saved or counted.  Please "
                        "notify your teacher if this message appears again."));
}

void tellElsewhere(Settling& s, const QString& exercise) {
    if (std::exchange(s.told.elsewhere, true)) return;
    const QString which =
        exercise.isEmpty() ? QStringLiteral("an exercise") : QStringLiteral("the exercise ") + exercise;
    tell(s, QStringLiteral("Your Exercise Is Open on Another Computer."),
         QStringLiteral("Exercise Open Elsewhere"),
         QStringLiteral("You are signed in on another computer, or in another window of this program, "
                        "with ") +
             which +
             QStringLiteral(" open.  Its answers are kept there and are not saved or counted here.  "
                            "Leave the exercise on that computer, or sign in again once that program "
                            "has ended, and every answer you gave there will be kept."));
}

void tellKept(Settling& s, const OpenSetRecord& r) {
    if (std::exchange(s.told.kept, true)) return;
    tell(s, QStringLiteral("Your Unfinished Exercise Was Kept."),
         QStringLiteral("Information for Resuming Exercise"),
         QStringLiteral("The program ended while you were working on the exercise ") + r.exercise +
             QStringLiteral(".  Every answer you had given was kept, and you may complete the "
                            "exercise now or later by accessing the Results Menu and clicking the "
                            "View Scores menu item.  Then to resume the exercise, simply select ") +
             r.chapter + QStringLiteral(" and double click this exercise's name (") + r.exercise +
             QStringLiteral(").  You will then be asked if you wish to complete the exercise."));
}

// A record that is refused is moved aside under a name no sign-in takes, so the student
// is told once and a teacher can still look at it.
void putAside(int folderFd, const QString& name) {
    const QByteArray from = QFile::encodeName(name);
    const QByteArray to = QFile::encodeName(name + QStringLiteral(".refused"));
    if (::renameat(folderFd, from.constData(), folderFd, to.constData()) != 0)
        ::unlinkat(folderFd, from.constData(), 0);
    ::fsync(folderFd);
}

void settle(int folderFd, const QString& name, Settling& s) {
    const QByteArray native = QFile::encodeName(name);
    const Descriptor fd(fw::OpenOwnFileAt(folderFd, name, O_RDWR));
    if (fd.get() < 0) {
        // Gone since the folder was read, or no regular file of the student's own.
        if (errno == ENOENT) return;
        tellRefused(s);
        putAside(folderFd, name);
        return;
    }
    QByteArray bytes;
    // A record locked is one whose set is still open, in this home's other program (or in
    // this one, begun since the folder was read): read only to name its set.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (name == OpenSetWriter::Instance().Name()) return;
        fw::ReadAllFromFd(fd.get(), Results::kMaxResultsFileBytes, &bytes);
        const Results::OpenSetRead r = Results::ReadOpenSetRecord(bytes);
        tellElsewhere(s, r.record ? r.record->exercise : QString());
        return;
    }
    // Read once, under the lock: nothing adds to it any more. Read as the server has it: the
    // home's program on another computer may have settled it and removed it just before.
    if (!ChangePresentation1::LookAgainAtServer(fd.get())) return;
    if (!fw::ReadAllFromFd(fd.get(), Results::kMaxResultsFileBytes, &bytes)) return;
    const Results::OpenSetRead parsed = Results::ReadOpenSetRecord(bytes);
    std::optional<fw::AtLink> link;
    if (parsed.record && parsed.record->keepSet) link = setTarget(s, *parsed.record);
    if (parsed.refused || (parsed.record && parsed.record->keepSet && !link)) {
        tellRefused(s);
        putAside(folderFd, name);
        return;
    }
    if (!parsed.record) {
        // Cut short in its first entry: it never held a kept answer.
        ::unlinkat(folderFd, native.constData(), 0);
        ::fsync(folderFd);
        return;
    }
    settleStep(1);
    const OpenSetRecord& r = *parsed.record;
    bool kept = false;
    if (r.keepSet) {
        if (!setFileHoldsAsMuch(r.setPath, r)) {
            // Until the set holds these answers, their score waits: the older set would ask
            // them again and count them a second time.
            if (!writeSetText(r.setPath, r.setText, *link)) {
                tell(s, QStringLiteral("The Unfinished Exercise Could Not Be Saved Yet."),
                     QStringLiteral("Save Unfinished Exercise"),
                     QStringLiteral("When the program last ended, the exercise ") + r.exercise +
                         QStringLiteral(" was open.  Its answers are kept, but they cannot be saved to ") +
                         r.setPath +
                         QStringLiteral(" at the moment.  The program will try again the next time you "
                                        "sign in.  Please notify your teacher if this message appears "
                                        "again."));
                return;
            }
        }
        kept = true;
        settleStep(2);
    }
    if (!r.scoreLine.isEmpty()) {
        const bool noted = r.scoresFrom >= 0;
        qint64 from = r.scoresFrom;
        // A line whose place was never noted was never appended (the note always goes
        // first, and only the holder of this lock appends it): the file is read only when
        // an earlier append may have landed.
        if (!noted || !scoresFileHolds(s.scores, from, r.scoreLine)) {
            // The file opened once, through its folder: its size and its append need no
            // further walk of the path. One that cannot be opened so goes to the shared
            // append, which refuses it and tells why, on the window's thread, where it may;
            // the set, written already, is found holding as much there.
            OwnScoresAppend own(s.scores);
            if (!own.IsOpen() && !s.home) {
                s.forWindow << name;
                return;
            }
            if (!noted) {
                // Where the line will go is noted, synced, before it is appended: a death
                // between the two finds it there and adds it no more.
                from = own.IsOpen() ? own.Size() : sizeOf(s.scores);
                if (fw::AppendSynced(fd.get(), Results::OpenSetScoresFromEntry(from)) != 0) return;
                settleStep(3);
            }
            if (own.IsOpen()) {
                // Its network copy follows once every record is settled (settleRecords); a line
                // that did not land is told on the window's thread.
                if (!own.Append(r.scoreLine)) {
                    s.later.push_back([] { AppFolders::ProbSaveScores(); });
                    return;
                }
            } else if (!AppendScoreLineText(*s.home, r.scoreLine)) {
                return;
            }
        }
        settleStep(4);
    }
    ::unlinkat(folderFd, native.constData(), 0);
    settleStep(5);
    ::fsync(folderFd);
    settleStep(6);
    if (kept && !r.finished) tellKept(s, r);
}

// A record the program kept in the results folder before is moved into the private
// folder, and only when it is the student's own regular file: a class may share the
// results folder, and a file a classmate put there is never read.
void moveOldRecord(const Settling& s) {
    const fw::FolderItem& old = s.oldRecord;
    if (old.IsNull()) return;
    // Nearly always there is none: one look at its name, before any open of the folder.
    struct stat st {};
    if (::fstatat(AT_FDCWD, QFile::encodeName(old.Path()).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 &&
        errno == ENOENT)
        return;
    if (!Results::IsUsableFolder(old.Parent())) return;
    const Descriptor results(
        ::open(QFile::encodeName(old.Parent().Path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (results.get() < 0) return;
    std::optional<OpenSetRecord> record;
    {
        const Descriptor fd(fw::OpenOwnFileAt(results.get(), old.Name(), O_RDONLY));
        if (fd.get() < 0) return;
        QByteArray bytes;
        if (!fw::ReadAllFromFd(fd.get(), Results::kMaxResultsFileBytes, &bytes)) return;
        record = Results::ParseOldOpenSetRecord(fw::TextOfFileBytes(bytes));
    }
    const QByteArray oldName = QFile::encodeName(old.Name());
    if (record) {
        const Descriptor folder(fw::OpenPrivateFolder(s.folder));
        if (folder.get() < 0) return;
        const Descriptor fd(fw::PlaceNewPrivateFile(folder.get(), Results::NewOpenSetRecordName(s.stem),
                                                    Results::OpenSetRecordText(*record)));
        if (fd.get() < 0) return;
    }
    // A record cut short was never put in place there: only a whole one was renamed in.
    ::unlinkat(results.get(), oldName.constData(), 0);
    ::fsync(results.get());
}

// Removes the file when no program holds it.
void removeUnheld(int folderFd, const QString& name) {
    const Descriptor fd(fw::OpenOwnFileAt(folderFd, name, O_RDWR));
    if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;
    ::unlinkat(folderFd, QFile::encodeName(name).constData(), 0);
}

// The records' settles of one sign-in, on the thread they were begun on: every record of
// the student's, in the order of their names, each left to the next sign-in if it fails.
void settleRecords(Settling& s) {
    try {
        moveOldRecord(s);
        // One open of the folder, never made here, and one listing: on a network home each
        // look is a round trip, and a missing folder holds no record.
        const Descriptor folderFd(fw::OpenExistingPrivateFolder(s.folder));
        if (folderFd.get() >= 0) {
            QStringList names;
            for (const QString& name : fw::NamesInFolder(folderFd.get())) {
                if (Results::IsOpenSetRecordName(name, s.stem) && name != s.own) names << name;
                // A record a death cut while it was made, before it had its name: no
                // answer was kept in it, and nobody holds it any more.
                else if (name.startsWith(QLatin1Char('.')) && name.endsWith(QStringLiteral(".new")) &&
                         Results::IsOpenSetRecordName(name.mid(1, name.size() - 5), s.stem))
                    removeUnheld(folderFd.get(), name);
            }
            names.sort();
            for (const QString& name : names) {
                try {
                    settle(folderFd.get(), name, s);
                } catch (const std::exception&) {
                    // Left to settle the next time.
                }
            }
        }
    } catch (const std::exception&) {
        // Left to settle the next time.
    }
}

// The teacher's copy of the scores file brought up to the student's own, which also takes
// any line whose copy a death cut off before (the settle's own lines among them). Whether
// the whole file went there for the first time.
bool catchUpClassCopy(const fw::FolderItem& scores, const fw::FolderItem& networkScores,
                      const fw::FileSnapshot* scoresRead, const QString& networkName) {
    try {
        // A copy that cannot be brought up now is by the next score save, which tells why.
        return !scores.IsNull() && !networkScores.IsNull() &&
               CatchUpNetworkCopy(scores, networkScores, scoresRead, networkName) ==
                   NetworkCatchUp::FirstCopy;
    } catch (const std::exception&) {
        return false;
    }
}

// The rest of a sign-in's records, on the window's thread once the settling thread is
// done with them: the records it left to this thread, then their news in order.
void finishSettling(Settling& s, const Results::HomeSettled& home) {
    if (!s.forWindow.isEmpty()) {
        s.home = &home;
        try {
            const Descriptor folderFd(fw::OpenExistingPrivateFolder(s.folder));
            for (const QString& name : std::exchange(s.forWindow, {})) {
                try {
                    if (folderFd.get() >= 0) settle(folderFd.get(), name, s);
                } catch (const std::exception&) {
                    // Left to settle the next time.
                }
            }
        } catch (const std::exception&) {
        }
        s.home = nullptr;
    }
    for (const std::function<void()>& news : std::exchange(s.later, {}))
        news();
}

// The sign-in's settling thread and what it leaves for the window's thread: two latches,
// one for the records (the home), one for the class copy after them.
struct Recovery {
    std::mutex mutex;
    std::condition_variable over;
    bool settlingHome = false;
    int catchingUp = 0; // catch-ups begun and not over
    // Held by the catch-up running: one sign-in's catch-up waits for the one before, on
    // its own thread.
    std::mutex catchUpTurn;
    std::shared_ptr<Settling> settled; // its rest not yet done on the window's thread
    bool firstCopyNews = false;        // the whole scores file went to the class folder
    // The program is past its event loop, and its application object may go at any time.
    bool ending = false;
};

Recovery& recovery() {
    // Never destroyed: the settling thread may still finish while the program's statics go.
    static Recovery* r = new Recovery;
    return *r;
}

thread_local bool onSettlingThread = false;

std::function<void()>& recoveryNotice() {
    static std::function<void()> notice;
    return notice;
}

// A part of the settle is over: its news is told once the window's thread turns its event
// loop, when the notice installed says it is a good moment. Called under the lock.
void postNotice(Recovery& r) {
    if (!r.ending)
        fw::PostToApplication([] { recoveryNotice() ? recoveryNotice()() : TellOpenSetRecoveryNews(); });
}

// Waits until `running` is false, or until the deadline when there is one; shows the wait
// when `show` (on the window's thread) and it has to wait at all, and paints the windows
// meanwhile, a slice at a time, when `painted` (a wait of the window's thread).
template <typename Running>
void awaitLatch(std::unique_lock<std::mutex>& lock, Running running,
                std::optional<std::chrono::steady_clock::time_point> deadline, bool show = false,
                bool painted = false) {
    auto& r = recovery();
    if (!running(r)) return;
    show = show && waitShown();
    if (show) {
        lock.unlock();
        waitShown()(true);
        lock.lock();
    }
    const auto over = [&r, running] { return !running(r); };
    if (painted && deadline)
        Results::WaitPainted(
            *deadline,
            [&](std::chrono::steady_clock::time_point until) { return r.over.wait_until(lock, until, over); },
            &lock);
    else if (deadline)
        r.over.wait_until(lock, *deadline, over);
    else
        r.over.wait(lock, over);
    if (show) {
        lock.unlock();
        waitShown()(false);
        lock.lock();
    }
}

bool settlingHome(const Recovery& r) {
    return r.settlingHome;
}
bool catchingUp(const Recovery& r) {
    return r.catchingUp > 0;
}

void tellFirstCopyIfOver() {
    auto& r = recovery();
    bool tell = false;
    {
        const std::lock_guard lock(r.mutex);
        if (r.catchingUp == 0) tell = std::exchange(r.firstCopyNews, false);
    }
    if (tell) TellFirstNetworkCopy();
}

} // namespace

void BeginRecoverOpenSet(std::shared_ptr<const fw::FileSnapshot> scoresRead) {
    // One sign-in's settles are over, and told, before the next one's begin.
    (void)Results::AwaitHomeSettled();
    tellFirstCopyIfOver();
    auto s = std::make_shared<Settling>();
    s->stem = Results::OpenSetRecordStem();
    s->folder = Results::OpenSetFolder();
    if (s->stem.isEmpty() || s->folder.isEmpty()) return;
    const auto& K = AlgebraCompKestal::P();
    s->own = OpenSetWriter::Instance().Name();
    // Its folder is looked at on the settling thread, only where something is at the name.
    s->oldRecord = Results::OldOpenSetRecordName();
    s->scores = scoresFile();
    fw::FolderItem networkScores;
    if (K.bStandardSave && K.bSaveScores && K.bSaveToNetwork) networkScores = K.NetworkScoresDir;
    const QString networkName = s->scores.IsNull() ? QString() : Results::ClassFolderName(s->scores.Name());
    s->userExer = K.UserExerDir;
    s->networkExer = K.NetworkExerDir;
    s->ext = K.sFileExt;
    auto& r = recovery();
    {
        const std::lock_guard lock(r.mutex);
        r.settlingHome = true;
        ++r.catchingUp;
    }
    static const bool exitWait = [] {
        std::atexit([] {
            auto& r = recovery();
            std::unique_lock lock(r.mutex);
            awaitLatch(lock, settlingHome, AppStart::ProgramExitDeadline());
            awaitLatch(lock, catchingUp, AppStart::ProgramExitDeadline());
        });
        return true;
    }();
    (void)exitWait;
    std::thread([s, networkScores, networkName, scoresRead = std::move(scoresRead)] {
        ::pthread_setname_np(::pthread_self(), "velquin-settle");
        onSettlingThread = true;
        // A scores folder that is not there keeps no score.
        if (!s->scores.IsNull() && !Results::IsUsableFolder(s->scores.Parent())) s->scores = fw::FolderItem();
        const fw::FolderItem scores = s->scores;
        settleRecords(*s);
        auto& r = recovery();
        {
            const std::lock_guard lock(r.mutex);
            r.settlingHome = false;
            r.settled = s;
            postNotice(r);
        }
        r.over.notify_all();
        settleStep(7);
        bool firstCopy = false;
        {
            const std::lock_guard turn(r.catchUpTurn);
            firstCopy = catchUpClassCopy(scores, networkScores, scoresRead.get(), networkName);
        }
        {
            const std::lock_guard lock(r.mutex);
            --r.catchingUp;
            r.firstCopyNews = r.firstCopyNews || firstCopy;
            if (firstCopy) postNotice(r);
        }
        r.over.notify_all();
    }).detach();
}

void TellOpenSetRecoveryNews() {
    if (onSettlingThread) return;
    {
        auto& r = recovery();
        const std::lock_guard lock(r.mutex);
        if (r.settlingHome) return;
    }
    // The first copy is said first: the news of a kept set ends with how to resume it.
    tellFirstCopyIfOver();
    (void)Results::AwaitHomeSettled();
}

void EndOpenSetRecovery() {
    if (onSettlingThread) return;
    const auto deadline = AppStart::ProgramExitDeadline();
    auto& r = recovery();
    std::unique_lock lock(r.mutex);
    // In the order the work is handed on: the settle, whose records the writer's work
    // waits for; the record's writer, whose score lines hand their class copies over as
    // they land; the sign-in's catch-up of the class copy, which the class copies wait for;
    // then the class copies. All within the exit's one bound.
    awaitLatch(lock, settlingHome, deadline);
    lock.unlock();
    OpenSetWriter::Instance().FlushUntil(deadline);
    lock.lock();
    awaitLatch(lock, catchingUp, deadline);
    lock.unlock();
    Results::AwaitClassCopies(deadline);
    lock.lock();
    // A settle still running past the bound leaves the application object alone. Nothing
    // is told at the exit, and a record left to the window's thread stays for the next
    // sign-in.
    r.ending = true;
}

void SetOpenSetRecoveryNotice(std::function<void()> notice) {
    recoveryNotice() = std::move(notice);
}

void RecoverOpenSet() {
    BeginRecoverOpenSet();
    FinishOpenSetRecovery();
}

void FinishOpenSetRecovery() {
    if (onSettlingThread) return;
    {
        auto& r = recovery();
        std::unique_lock lock(r.mutex);
        awaitLatch(lock, settlingHome, std::nullopt, true);
        awaitLatch(lock, catchingUp, std::nullopt);
    }
    TellOpenSetRecoveryNews();
}

} // namespace ChangePresentation1

namespace Results {

HomeSettled AwaitHomeSettled() {
    using namespace ChangePresentation1;
    if (onSettlingThread) return HomeSettled();
    std::shared_ptr<Settling> s;
    {
        auto& r = recovery();
        std::unique_lock lock(r.mutex);
        awaitLatch(lock, settlingHome, std::nullopt, true);
        s = std::move(r.settled);
    }
    if (s) {
        const HomeSettled pass;
        finishSettling(*s, pass);
    }
    return HomeSettled();
}

HomeSettled HomeSettledBehind() {
    using namespace ChangePresentation1;
    if (onSettlingThread || OpenSetWriter::OnWriterThread()) return HomeSettled();
    bool running = false;
    {
        auto& r = recovery();
        const std::lock_guard lock(r.mutex);
        running = r.settlingHome;
    }
    if (!running) return AwaitHomeSettled();
    // A settle over meanwhile lets the writer straight on; its rest is done on the window's
    // thread with its news, as for any settle.
    OpenSetWriter::Instance().Run([] {
        auto& r = recovery();
        std::unique_lock lock(r.mutex);
        r.over.wait(lock, [&r] { return !r.settlingHome; });
    });
    return HomeSettled();
}

namespace {
std::chrono::milliseconds& homeAnswerBound() {
    static std::chrono::milliseconds bound{0};
    return bound;
}
} // namespace

bool HomeSettlesWithin(std::chrono::milliseconds bound) {
    using namespace ChangePresentation1;
    if (onSettlingThread) return true;
    auto& r = recovery();
    std::unique_lock lock(r.mutex);
    awaitLatch(lock, settlingHome, std::chrono::steady_clock::now() + bound, true, true);
    return !r.settlingHome;
}

std::chrono::milliseconds HomeAnswerBound() {
    constexpr std::chrono::milliseconds kUsual{5000};
    return homeAnswerBound() > std::chrono::milliseconds::zero() ? homeAnswerBound() : kUsual;
}

void SetHomeAnswerBound(std::chrono::milliseconds bound) {
    homeAnswerBound() = bound;
}

ClassCopyCaughtUp AwaitClassCopyCaughtUp() {
    using namespace ChangePresentation1;
    if (!onSettlingThread) {
        auto& r = recovery();
        std::unique_lock lock(r.mutex);
        awaitLatch(lock, catchingUp, std::nullopt);
    }
    return ClassCopyCaughtUp();
}

void ShowWindowWait(bool waiting) {
    if (ChangePresentation1::waitShown()) ChangePresentation1::waitShown()(waiting);
}

void SetSettleWaitShown(std::function<void(bool waiting)> shown) {
    ChangePresentation1::waitShown() = std::move(shown);
}

void SetSettleStepHook(std::function<void(int step)> hook) {
    ChangePresentation1::settleHook() = std::move(hook);
}

} // namespace Results

namespace Results {

namespace {

std::chrono::milliseconds& windowWaitBound() {
    static std::chrono::milliseconds bound{0};
    return bound;
}

} // namespace

std::chrono::milliseconds WindowWaitBound() {
    constexpr std::chrono::milliseconds kUsual{2000};
    return windowWaitBound() > std::chrono::milliseconds::zero() ? windowWaitBound() : kUsual;
}

void SetWindowWaitBound(std::chrono::milliseconds bound) {
    windowWaitBound() = bound;
}

bool AwaitHomeWrittenBounded(const std::function<void(const HomeSettled&)>& read) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + WindowWaitBound();
    // Waits until `over` gives true: quietly for a moment, then with the wait shown until
    // the bound, the windows painted a slice at a time. Each wait ends its own showing, so
    // the settle's news is never told under it.
    const auto within = [deadline](const std::function<bool(Clock::time_point)>& over) {
        if (over(std::min(Clock::now() + kWindowWaitQuiet, deadline))) return true;
        ShowWindowWait(true);
        const bool done = WaitPainted(deadline, over);
        ShowWindowWait(false);
        return done;
    };
    const bool settled = ChangePresentation1::onSettlingThread || within([](Clock::time_point until) {
                             auto& r = ChangePresentation1::recovery();
                             std::unique_lock lock(r.mutex);
                             return r.over.wait_until(lock, until, [&r] { return !r.settlingHome; });
                         });
    if (!settled) return false;
    // At once now: what the settle left to the window's thread, and its news.
    (void)AwaitHomeSettled();
    if (!OpenSetWriter::OnWriterThread() &&
        !within([](Clock::time_point until) { return OpenSetWriter::Instance().FlushUntil(until); }))
        return false;
    read(HomeSettled());
    return true;
}

} // namespace Results

namespace ChangePresentation1 {

void TellHomeNotAnswering(QObject* window, HomeWaitOf what) {
    const bool signIn = what == HomeWaitOf::SignIn;
    ResComWithin(window, QStringLiteral("Your Home Folder Is Not Answering."),
                 QStringLiteral("Home Folder Not Answering"),
                 QStringLiteral("Your folder on the network is not answering at the moment, so %1 yet.  "
                                "Nothing of your work is lost: what was saved before stays saved.  Please %2 "
                                "in a moment, and tell your teacher if this goes on.")
                     .arg(signIn ? QStringLiteral("you cannot start") : QStringLiteral("this cannot be done"),
                          signIn ? QStringLiteral("press Start again") : QStringLiteral("try again")));
}

void TellClassFolderNotAnswering(QObject* window, const QString& cannotYet) {
    ResComWithin(window, QStringLiteral("The Class Folder Is Not Answering."),
                 QStringLiteral("Class Folder Not Answering"),
                 QStringLiteral("The class folder on the network is not answering at the moment, so %1 yet.  "
                                "Nothing is lost.  Please try again in a moment, and tell the network "
                                "administrator if this goes on.")
                     .arg(cannotYet));
}

void TellFolderNotAnswering(QObject* window, const fw::FolderItem& item, const QString& cannotYet) {
    const auto& K = AlgebraCompKestal::P();
    const QString path = QDir::cleanPath(item.Path());
    const auto lies = [&path](const fw::FolderItem& folder) {
        return !folder.IsNull() && path.startsWith(QDir::cleanPath(folder.Path()) + QLatin1Char('/'));
    };
    if (lies(K.NetworkRootDir) || lies(K.NetworkMiscDir))
        TellClassFolderNotAnswering(window, cannotYet);
    else
        TellHomeNotAnswering(window);
}

} // namespace ChangePresentation1
