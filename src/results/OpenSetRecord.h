#pragma once
// The record of the open set as it lies on disk: its format, its names and its folder.
//
// The record is the student's alone. It lives in the student's own private folder of
// the program's data (mode 0700, never the class's shared folders), one file per open
// set, named by the student and a random part, and is opened only through that folder's
// descriptor, never through a link, and used only when it is a regular file of the
// student's own.
//
// It is a journal: a first line, then one line per entry, each ended by a check of its
// own. The first entry holds the whole saved set as it would be written then; each
// marked answer appends one entry with what that answer changed (the progress, the
// period's score line and the cells of the set that changed), so the cost of an answer
// does not grow with the set. A death cuts at most the last entry short; one cut short
// is passed over, and every answer whose entry was whole is kept.
#include "ExerciseDataFile.h"
#include "fw_folderitem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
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

// What every entry says of the set's place and of the period's score.
struct EntryHead {
    QString setPath;
    bool keepSet = false;
    bool followLink = false;
    bool finished = false;
    QString scoreLine;
    std::optional<qint64> scoresFrom;
};
// One entry of the record for the set `now`: the whole set (with its headings) when there
// is no entry `before` it to build on or the set's frame changed since, *whole then set;
// otherwise what changed since `before`.
QByteArray OpenSetEntry(const EntryHead& head, const ExerciseData& now, const ExerciseData* before,
                        const QString& chapter, const QString& exercise, bool* whole);
// Whether nothing of the set that no answer changes differs between the two.
bool SameSetFrame(const ExerciseData& a, const ExerciseData& b);

} // namespace Results
