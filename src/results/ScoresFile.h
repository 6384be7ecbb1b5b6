#pragma once
// The scores file: one per student, class and year level, named by the student stem
// plus ".txt". Every line ends with CR LF and is the Base64 of one line text: either a
// score line of six comma-separated fields (code, correct, answered, seconds taken,
// time of saving in total seconds, exercise name) or a password line, the ML pair
// "Password" around a password hash. Lines are only ever appended.
#include "StudentFilesPass.h"
#include "fw_date.h"
#include "fw_filereads.h"
#include "fw_folderitem.h"

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace Results {

struct AtName;

struct ScoreLine {
    QString code;       // row 0, column 1 of QuesAry
    int correct = 0;    // Count of this working period
    int answered = 0;   // questions answered in this working period
    double seconds = 0; // time taken in this working period
    double savedAt = 0; // total seconds of the time of saving
    QString name;       // SubTopicHeading, commas and all
    bool operator==(const ScoreLine&) const = default;
};

// The line text of a score: the six fields joined by single commas.
QString ScoreLineText(const ScoreLine& line);
// Splits at the first five commas only, so the exercise name keeps its commas.
// Nothing when the text has fewer than six fields.
std::optional<ScoreLine> ParseScoreLine(const QString& text);

struct ScoresFileContents {
    QVector<ScoreLine> scores;
    // The value of the last password line ("" when there is none).
    QString password;
    bool hasPassword = false;
    // Lines that are not Base64 or not a score line; passed over.
    int unreadableLines = 0;
};
// Reads the whole text of a scores file (CR LF, LF or CR line ends).
ScoresFileContents ReadScoresText(const QString& text);

// A student's first password stored in the scores file: the file opened for appending
// and locked, and read again under the lock through a descriptor opened after it, so that
// two computers asking a new student for a password at once store one: the second finds
// the first's line and gives back its hash instead of storing its own.
// Only her own regular file is read or written, as the descriptor it was opened as tells:
// another account's file, a link or anything else at the name is NotHers (what it is in
// *found), and nothing is stored in it or taken from it.
enum class FirstPassword { Stored, AlreadyStored, NotHers, Failed };
// On a failure *errorCode holds the file error code (fw::kNoError when none is known).
FirstPassword StoreFirstPassword(const fw::FolderItem& scoresFile, const QString& lineText,
                                 QString* storedHash, int* errorCode, AtName* found = nullptr);
// For tests: called as a first password's store begins, once the New Password window was
// answered and before the scores file is opened; nothing installed by default.
void SetFirstPasswordStoreHook(std::function<void()> hook);
// For tests: called as a score line's append to her own scores file begins, once what
// stands at its name was looked at and before the file is opened; nothing installed by
// default.
void SetScoreAppendHook(std::function<void()> hook);

} // namespace Results

namespace ChangePresentation1 {

// The score line of this working period (TimeTaken holding its time), saved at
// `savedAt`; nothing with Save Scores off.
std::optional<Results::ScoreLine> PeriodScoreLine(const fw::Date& savedAt);
// Appends that line to the scores file in UserScoresDir and, under the standard
// arrangement with network saving on, to its network copy (Count is left alone); true when
// the local scores file holds it. Reports every failure.
bool SaveScoreLine(const Results::HomeSettled& home, const Results::ScoreLine& line);
// The same for a line text kept from an earlier run of the program.
bool AppendScoreLineText(const Results::HomeSettled& home, const QString& lineText);
// The same at the end of a set, behind the window: the append made on the record's writer
// thread once what was handed to it before is done (after `first`, run there first), the
// network copy handed to the class-copy thread from there, its failures told on the
// window's thread later.
void SaveScoreLineBehind(const Results::HomeSettled& home, const Results::ScoreLine& line,
                         std::function<void()> first);
// The append of that line as a step of other work on the record's writer thread: made on
// the window's thread, run there in its turn; whether the local scores file now holds it.
// The network copy is handed on from the writer's thread and its failures told on the
// window's thread later, as SaveScoreLineBehind does.
std::function<bool()> ScoreLineAppendStep(const Results::HomeSettled& home, const Results::ScoreLine& line);
// Tells "Unexpected Error Saving Scores".
void UnexpectedScoreError();

// The append of a line kept from an earlier run, made at sign-in: the student's own
// scores file opened once through a descriptor of its folder (on a network home every
// look at a path costs a round trip), its size known before anything is written, so
// that where the line goes can be noted first. The line goes in byte for byte as
// AppendScoreLineText writes it, under the same rules (no link, pipe or folder at the
// name; a shared folder's permission rules), synced. It touches nothing of the session
// and tells nothing, so it may run off the window's thread: the caller tells a failure
// (AppFolders::ProbSaveScores) and brings the network copy up (CatchUpNetworkCopy).
class OwnScoresAppend {
  public:
    // Not open when the file cannot be opened so; AppendScoreLineText then does the
    // append and tells why it cannot.
    explicit OwnScoresAppend(const fw::FolderItem& scoresFile);
    ~OwnScoresAppend();
    OwnScoresAppend(const OwnScoresAppend&) = delete;
    OwnScoresAppend& operator=(const OwnScoresAppend&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // The file's length when it was opened.
    qint64 Size() const { return m_size; }
    // Appends the line; false when the file does not hold it.
    bool Append(const QString& lineText);

  private:
    fw::FolderItem m_file;
    int m_folderFd = -1;
    int m_fd = -1;
    bool m_made = false;
    qint64 m_size = 0;
};

// A descriptor for reading the file `name` of the open folder whose descriptor `lockedFd`
// was just locked, opened after the lock (a client cache checks the file again at an
// open); a duplicate of `lockedFd` when the name no longer leads to it.
int ReopenAfterLock(int folderFd, const QString& name, int lockedFd);
// Drops what this computer's client holds of the open file and asks its server for the
// file's attributes again, so that what is read of it next is as the server has it; false
// when the server says the file was removed meanwhile (by another program under its lock).
bool LookAgainAtServer(int fd);

// Tells the student that the whole scores file went to the network for the first time.
void TellFirstNetworkCopy();

// The network copy of the student's scores file brought up to the local file: every score
// line of the local file that the copy in `networkScores` lacks is appended to it once,
// under its lock, or the whole file copied when there is none yet. It touches nothing of
// the session and tells nothing, so it may run off the window's thread (the sign-in's).
// `localRead`, the local file as read a moment before, stands for it while the file is
// unchanged (one look at it in place of an open and a read).
enum class NetworkCatchUp { Nothing, FirstCopy, Caught, Failed };
// `networkName`, the copy's name in the class folder (ClassFolderName), when it is not the
// local file's.
NetworkCatchUp CatchUpNetworkCopy(const fw::FolderItem& localFile, const fw::FolderItem& networkScores,
                                  const fw::FileSnapshot* localRead = nullptr,
                                  const QString& networkName = QString());

// Reports a failed network write and switches network saving off for the run.
void NoNetworkWriteAccess(const QString& extra);

} // namespace ChangePresentation1
