#pragma once
// The record of the open set: what the program keeps, beside the scores file and the
// saved set, while a student works an interactive set, so that an end it is never told
// about (a kill, a crash, a lost display, a power cut) loses no marked answer. It is
// rewritten whole and synced at each answer marked, and holds the saved set as it
// would be written at that moment, where it goes, and the score line of this working
// period with the scores file it belongs in. It lives, hidden, in the student's results
// folder and is removed once the set ends or is left the normal way.
//
// The score line of a period goes into the scores file only once the saved set that
// holds its answers is on disk (or no set is kept): a set whose save failed is resumed
// at its older state, and its answers asked and counted again, so they must not have
// been counted already. A record found at sign-in is settled in the same order, each
// step done only when it is not done yet: the saved set written, then the score line
// appended unless the part of the scores file written since the record was made holds
// that very line. A death or a failed write at any point leaves the record
// to settle the next time, never an answer counted twice.
#include "ExerciseDataFile.h"
#include "ScoresFile.h"
#include "fw_folderitem.h"

#include <QString>
#include <optional>

namespace Results {

struct OpenSetRecord {
    QString setPath;    // where the set is saved; empty when it has no place
    bool keepSet = false; // whether the set is to be saved at all
    // A link at the set's name is followed, as its save follows it: a file the student
    // chose outside the exercises folders. A name there is never followed.
    bool followLink = false;
    QString setText;    // the saved set's whole text
    QString scoresPath; // the local scores file; empty with no line to add
    QString scoreLine;  // the line text of this period's score (not encoded)
    // The size of the scores file before the line could have been appended: the line is
    // looked for after it. Negative while the line has never been appended (the record
    // of a marked answer): it is then appended without looking.
    qint64 scoresFrom = -1;
    QString chapter;    // the headings, for telling the student
    QString exercise;
    bool finished = false; // every question answered
};

QString OpenSetRecordText(const OpenSetRecord& record);
// Nothing when the text is not a whole record.
std::optional<OpenSetRecord> ParseOpenSetRecord(const QString& text);

// The record file of the signed-in student (gClassName, gStudentName) in the results
// folder; null without a usable results folder.
fw::FolderItem OpenSetRecordFile();

} // namespace Results

namespace ChangePresentation1 {

// The answer of the current row is marked: the record is rewritten with the set as it
// stands once this row counts as done. A record that cannot be written is passed over
// in silence; the saves at the end of the period still report their own failures.
void KeepMarkedAnswer();

// The end of a working period, before its writes: the record holds `data`, the set as
// the save is about to write it (`keepSet` false when no set is to be kept), and
// `line`, the score line about to be appended (nothing when none is). False when it
// could not be written.
bool RecordPeriodEnd(const Results::ExerciseData& data, bool keepSet,
                     const std::optional<Results::ScoreLine>& line);
// Whether the set has a file of its own, the one it was opened from or last saved to.
bool OwnSetFileExists();
// Whether leaving the set now keeps it: an unfinished one as "Yes" keeps it, a finished
// one where its end keeps it (Save Questions & Answers on, or its own file to update).
bool SetKeptWhenLeft(bool unfinished);

// Whether the signed-in student has a record (an answer of the open set was marked).
bool HasOpenSetRecord();
// The record of the signed-in student is removed (the set ended or was left the
// normal way and every write it held is done).
void DropOpenSetRecord();

// At sign-in, before anything reads the student's saved sets: a record left by an end
// the program was not told about is settled (the set saved, the score line appended
// once) and the student told once that the unfinished set was kept and can be resumed.
void RecoverOpenSet();

} // namespace ChangePresentation1
