#pragma once
// The record of the open set: what the program keeps, beside the scores file and the
// saved set, while a student works an interactive set, so that an end it is never told
// about (a kill, a crash, a lost display, a power cut) loses no marked answer.
//
// The record is the student's alone. It lives in the student's own private folder of
// the program's data (mode 0700, never the class's shared folders), one file per open
// set, named by the student and a random part, and is opened only through that folder's
// descriptor, never through a link, and used only when it is a regular file of the
// student's own. While its set is open the program holds it locked (flock), so a second
// program of the same student (on another computer sharing the home, or a second window)
// never settles a record that is still being written.
//
// It is a journal: a first line, then one line per entry, each ended by a check of its
// own. The first entry holds the whole saved set as it would be written then; each
// marked answer appends one synced entry with what that answer changed (the progress,
// the period's score line and the cells of the set that changed), so the cost of an
// answer does not grow with the set. The appends are made by one writer thread, in
// order: the window's thread only builds the entry from values and goes on. A death
// cuts at most the last entry short; one cut short is passed over, and every answer
// whose entry was whole is kept.
//
// The score line of a period goes into the scores file only once the saved set that
// holds its answers is on disk (or no set is kept): a set whose save failed is resumed
// at its older state, and its answers asked and counted again, so they must not have
// been counted already. A record found at sign-in is settled in the same order
// (SignInSettle.h).
#include "ExerciseDataFile.h"
#include "ScoresFile.h"
#include "fw_folderitem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Results {

// The record as it stands once its entries are taken in order.
struct OpenSetRecord {
    QString setPath;      // where the set is saved; empty when it has no place
    bool keepSet = false; // whether the set is to be saved at all
    // The set's own file is one the student chose outside the exercises folders: its save
    // follows a link at its name, as the save the student asked for did.
    bool followLink = false;
    QString setText;   // the saved set's whole text
    QString scoreLine; // the line text of this period's score (not encoded)
    // The size of the scores file before the line could have been appended: the line is
    // looked for after it. Negative while the line has never been appended.
    qint64 scoresFrom = -1;
    QString chapter; // the headings, for telling the student
    QString exercise;
    bool finished = false; // every question answered
    int completed = 0;     // the questions the saved set holds as done
};

// The text of a record holding `record` in one entry (the first line and that entry).
QByteArray OpenSetRecordText(const OpenSetRecord& record);

struct OpenSetRead {
    std::optional<OpenSetRecord> record;
    // The text is not one this program writes (a line that is no entry, a check that
    // fails before the last line, a value out of range): nothing of it is used.
    bool refused = false;
};
// Takes a record's entries in order. A last entry cut short by a death is passed over.
OpenSetRead ReadOpenSetRecord(const QByteArray& text);

// The private folder the records are kept in; empty without a data folder.
QString OpenSetFolder();
// The names of the signed-in student's records in that folder (any that are left,
// this program's own open one included).
QStringList OpenSetRecordNames();
// The file of the record the open set is kept in; null while none was made.
fw::FolderItem CurrentOpenSetRecordFile();

// Where the program kept the record before: hidden in the student's results folder,
// which a class may share. Read once, only when the student's own regular file (not a
// link), and moved into the private folder.
fw::FolderItem OldOpenSetRecordFile();
// Where that record would be, its folder not looked at (no round trip).
fw::FolderItem OldOpenSetRecordName();
// The text the program wrote there.
QString OldOpenSetRecordText(const OpenSetRecord& record);

// What the settle of a sign-in needs of the record's names and format.
// The student's part of a record's name; empty while the names do not pass the check.
QString OpenSetRecordStem();
// Whether `name` is one of a record of the student of `stem`.
bool IsOpenSetRecordName(const QString& name, const QString& stem);
// A new record's name: the student's part and a random part.
QString NewOpenSetRecordName(const QString& stem);
// The entry that notes the scores file's size before the line is appended.
QByteArray OpenSetScoresFromEntry(qint64 from);
// A record as the program kept it before, in the results folder.
std::optional<OpenSetRecord> ParseOldOpenSetRecord(const QString& text);
// Whether the file lies in one of the two folders, told by what the folders are, not by
// how their paths are spelled.
bool LiesInFolders(const fw::FolderItem& file, const fw::FolderItem& a, const fw::FolderItem& b);

} // namespace Results

namespace ChangePresentation1 {

// The answer of the current row is marked: the entry of what it changed, taken here from
// the session's values, is handed to the record's writer; the window goes on at once.
// The first answer that could not be kept is told as soon as the writer finds it (in the
// event loop of the response that follows), once per set, and before the box at the exit.
void KeepMarkedAnswer();

// The end of a working period, before its writes: the record takes `data`, the set as
// the save is about to write it (`keepSet` false when no set is to be kept), and `line`,
// the score line about to be appended (nothing when none is), with the scores file's
// size. Waits for every entry before it (for what must know before it goes on, off the
// window's thread: a probe, a test). False when it could not be written.
bool RecordPeriodEnd(const Results::ExerciseData& data, bool keepSet,
                     const std::optional<Results::ScoreLine>& line);
// The same without waiting: the entry is handed to the writer, and whatever is handed to
// it after (OpenSetWriter::Run) follows it. False when no record could be begun.
bool RecordPeriodEndBehind(const Results::ExerciseData& data, bool keepSet,
                           const std::optional<Results::ScoreLine>& line);
// Once the writer has made what was handed to it: whether the period's entry handed
// last is on disk (an answer lost on the way told first).
bool AwaitPeriodEndRecorded();
// Whether the open set has a record begun (an answer or a period's end was handed over).
bool OpenSetRecordBegun();
// Whether the set has a file of its own, the one it was opened from or last saved to.
bool OwnSetFileExists();
// Whether leaving the set now keeps it: an unfinished one as "Yes" keeps it, a finished
// one where its end keeps it (Save Questions & Answers on, or its own file to update).
bool SetKeptWhenLeft(bool unfinished);

// Whether the open set has a record on disk (an answer of it was kept); waits for the
// entries handed to the writer.
bool HasOpenSetRecord();
// The questions done that the open set's record holds, as far as its entries were
// written (0 without a record).
int OpenSetRecordCompleted();
// The same as far as the writer has gone, without waiting for it.
int OpenSetRecordCompletedSoFar();
// The open set's record is removed, durably (the set ended or was left the normal way
// and every write it held is done), and its lock let go.
void DropOpenSetRecord();
// The open set's record is let go as a death lets it go: its lock released, the file
// left to settle at the next sign-in.
void ReleaseOpenSetRecord();
// The same two once the writer has done what was handed to it before; the window's thread
// goes on at once.
void DropOpenSetRecordBehind();
// Whether the student was told this record could not keep an answer; the telling itself.
bool AnswersNotKeptTold();
void TellAnswersNotKept();
void ReleaseOpenSetRecordBehind();
// The record left to what was handed to the writer (which removes or lets it go itself);
// the next answer begins a record of its own.
void ForgetOpenSetRecord();

} // namespace ChangePresentation1
