#pragma once
// The sign-in's settle: every record of the student's that an end the program was not
// told about left behind (a kill, a crash, a lost display, a power cut), and that no
// program still running holds, is settled: the set saved (never over a set on disk that
// holds more), the scores file's size noted in the record (synced) before the score line
// is appended, the line appended unless what the file gained since holds it, the record
// removed and its folder synced. A death at any step counts nothing twice. The student is
// told once that the unfinished set was kept and can be resumed; a record still locked is
// left alone, and the student told that the set is open on another computer. Then the
// class's copy of the scores file is brought up to the student's own file.
//
// The settles run on a thread of their own, begun at sign-in, so that a sign-in on a
// network home does not wait for their round trips. They are the gate to the student's
// files (StudentFilesPass.h): a pass to the home is had once the records are settled, a
// pass to the class copy once its catch-up is over too, so that what reads only the home
// never waits on the class share.
#include "StudentFilesPass.h"

#include "fw_filereads.h"

#include <chrono>
#include <functional>
#include <memory>

class QObject;

namespace Results {

// Waits, on the caller's thread, for the records' settle of the last sign-in (at once
// when none is running), then settles there what needs the session (a scores file that
// only the shared append may refuse and tell) and tells the records' news.
HomeSettled AwaitHomeSettled();
// The pass for work the window's thread hands to the record's writer (a period's end, a
// set's save, a change of the student's details), which then runs after the settle on the
// writer's thread: a settle that is over is finished here as AwaitHomeSettled finishes it;
// one still running holds the window not at all, as the writer waits for it before what
// is handed to it next, and its news comes when it is over. The pass holds for what is
// handed to the writer after it, never for a read on the window's thread.
HomeSettled HomeSettledBehind();
// Whether the records of the last sign-in are settled, waiting at most `bound` (the wait
// cursor shown while it waits): a home that does not answer for that long is told, and
// the caller leaves what it was to do for later, losing nothing.
bool HomeSettlesWithin(std::chrono::milliseconds bound);
// How long a sign-in waits for the student's home: a few seconds.
std::chrono::milliseconds HomeAnswerBound();
// For tests: another bound (zero or less: the usual one again).
void SetHomeAnswerBound(std::chrono::milliseconds bound);
// Waits for the class copy's catch-up (on the class-copy thread: the window's thread never
// waits on the class share).
ClassCopyCaughtUp AwaitClassCopyCaughtUp();

// Runs with true when the window's thread begins to wait on the gate, with false when it
// goes on (the windows show the wait cursor meanwhile; tests see who waited).
void SetSettleWaitShown(std::function<void(bool waiting)> shown);
// Shows (or ends) the wait on the window's thread as the settle's wait shows it, for any
// other bounded wait of the window's thread on the student's files.
void ShowWindowWait(bool waiting);

// For tests of a death or a hold at each step of a settle: called on the settling thread
// with the step just done (1 the record read and locked, 2 the set written, 3 the scores
// file's size noted, 4 the score line appended, 5 the record removed, 6 its folder synced),
// and with 7 once every record is settled, before the class copy is brought up.
void SetSettleStepHook(std::function<void(int step)> hook);

// For the window's thread: waits for the records' settle of the last sign-in and then for
// what the record's writer still has to write to the home (a finished set's score line and
// set, handed to it at the set's end), so that what reads the student's scores and sets sees
// every set that has ended; but no longer than WindowWaitBound (quietly for kWindowWaitQuiet,
// then with the wait shown). Then runs `read` past the gate. A home that has not answered by then runs
// nothing and gives false: the caller tells so (ChangePresentation1::TellHomeNotAnswering) and loses nothing,
// as the settle and the writer go on behind it.
bool AwaitHomeWrittenBounded(const std::function<void(const HomeSettled&)>& read);
// How long the window's thread waits on the student's files at most, and how long before it
// shows that it waits.
std::chrono::milliseconds WindowWaitBound();
inline constexpr std::chrono::milliseconds kWindowWaitQuiet{50};
// For tests: another bound (zero or less: the usual one again).
void SetWindowWaitBound(std::chrono::milliseconds bound);

} // namespace Results

namespace ChangePresentation1 {

// At sign-in: the settle begun (once the one before is over and told). `scoresRead` is the
// student's scores file as the sign-in read it, when it did: the class copy's catch-up
// takes its lines from it while the file is unchanged, instead of reading it again.
void BeginRecoverOpenSet(std::shared_ptr<const fw::FileSnapshot> scoresRead = nullptr);
// Tells what the settles of the last sign-in found, as far as they are over, without
// waiting for the class copy: what runs on the window's thread when the settling thread is
// done with a part (see SetOpenSetRecoveryNotice).
void TellOpenSetRecoveryNews();
// At the program's exit: a wait, within the exit's one bound, for the settles, the record's
// writer and the class copies its score lines handed over, in that order; nothing told.
// What a stalled disk or share leaves undone is settled and caught up at the next sign-in.
void EndOpenSetRecovery();
// What runs on the window's thread once a part of a sign-in's settles is over, in place of
// TellOpenSetRecoveryNews, which it calls when it judges the moment right to tell their
// news (the windows tell it only with no modal window up, never over a window mid-choice).
void SetOpenSetRecoveryNotice(std::function<void()> notice);
// Waits for the whole of the last sign-in's settles, the class copy's too, and tells their
// news (for what ends the program at the contents, and for tests).
void FinishOpenSetRecovery();
// The settles begun and finished.
void RecoverOpenSet();
// The student's home did not answer within its bound: nothing was done, nothing is lost.
// Told on `window` when there is one; at the sign-in, she is asked to press Start again.
enum class HomeWaitOf { ATask, SignIn };
void TellHomeNotAnswering(QObject* window = nullptr, HomeWaitOf what = HomeWaitOf::ATask);
// The class folder did not answer within the window's bound, on `window`: `cannotYet` says
// what could not be done ("the scores cannot be read").
void TellClassFolderNotAnswering(QObject* window, const QString& cannotYet);
// An item that did not answer within the window's bound, told on `window` as the class
// folder's (it lies in the class folder or its revision folder) or as the home's. A folder
// that does not answer cannot be asked what it is: the paths are compared as spelled, and
// only the wording depends on it.
void TellFolderNotAnswering(QObject* window, const fw::FolderItem& item, const QString& cannotYet);

} // namespace ChangePresentation1
