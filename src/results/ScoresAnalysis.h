#pragma once
// The analysis of past performance without a window: one load reads the scores files of
// the chosen level, class and student into the history table, looks for saved question
// sets and names the accounts that keep each name's files. Its parts: the matching of
// files and lines (ScoresMatching), the score records (ScoreRecords), the history table
// with its bands and sorting (ScoresHistory) and the CSV export (ScoresCsv). The analysis
// window only shows what these routines return and asks the user what they need.
#include "ScoreRecords.h"
#include "ScoresCsv.h"
#include "ScoresHistory.h"
#include "ScoresMatching.h"
#include "fw_folderitem.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <sys/types.h>

namespace Results {

// ---- Saved question sets -------------------------------------------------------------

// The name an interactive question set of the exercise was saved under:
// yr7Class7BStudentLee_SamChapter_1_Exercise_3.vq7.
QString ExpectedDataFileName(const QString& yrStr, const QString& className, const QString& studentFileName,
                             const QString& chapterPopText, const QString& exerciseName,
                             const QString& fileExt);

// ---- Loading -------------------------------------------------------------------------

struct AnalysisInput {
    LoadRequest request;
    ChapterExercises exercises;
    fw::FolderItem scoresFolder;
    fw::FolderItem exerciseFolder;
    // Look for saved question sets (the "On File" column is shown).
    bool onFileColumn = false;
    bool searchOnFile = false;
    // The student level names her account beside the Overall row (the teacher's view).
    bool accountBesideStudent = false;
    QString yrStr;
    QString fileExt;
    QString chapterPopText;
    // Progress texts: each file searched and matched, each line merged, each record
    // placed, each saved-set item searched and matched, and the table shown. Called on
    // the thread that asked for the load.
    ProgressFn progress;
    // The note's lines told already in this run of the program: left out of `attention`.
    QSet<QString> alreadyTold;
};

// HomeNotAnswering: the writes before the load (a set's end, the sign-in's settle) were not
// done within the window's bound; nothing was read. FolderNotAnswering: the folders read
// (the home's, or the class folder on the share) stopped answering for the window's bound.
enum class LoadStatus {
    Loaded,
    FolderMissing,
    FolderUnreadable,
    NoMatch,
    NoRecords,
    HomeNotAnswering,
    FolderNotAnswering
};

struct FileFailure {
    fw::FolderItem item;
    int code = 0;
    bool contents = false; // the file was there but its contents could not be read
};

// Some names: how many there are, and which when they are few. A mark beside a row names
// a few names or says how many; an account that keeps many thousand names is not copied
// into each of them.
struct SomeNames {
    static constexpr qsizetype kFew = 3;
    qsizetype count = 0;
    QStringList names; // every one of them, sorted, when count <= kFew; otherwise empty
    bool isEmpty() const { return count == 0; }
};

// Whose the files under one student's name are. The account is the file's owner (the
// scores file itself names only the student): a name whose files belong to more than one
// account, or to an account that also keeps files under other students' names, is
// marked, so that no account's answers stand under another's name unsaid.
struct NameAccounts {
    QString displayName; // Surname, First
    QString className;
    QStringList accounts;                   // login names of the owners of its files, sorted
    SomeNames otherNames;                   // the other students' names the same accounts keep files under
    QHash<QString, SomeNames> otherNamesOf; // each account's own other names
    // Other names of the folder that read the same as this one, told apart only by letters
    // that look alike (a Cyrillic "е" for a Latin "e"), by invisible characters or by
    // doubled blanks: another student to the files, the same one to the eye.
    SomeNames lookAlikes;
    bool Marked() const { return accounts.size() > 1 || !otherNames.isEmpty() || !lookAlikes.isEmpty(); }
    // "(login)", or with what marks it.
    QString Text() const;
    // The same for the row of one account's files under the name.
    QString TextFor(const QString& account) const;
};

// Something at a student's scores file name that is no scores file to read (a link, a
// named pipe, a folder, a device, an oversized file).
struct NotRead {
    QString fileName;
    QString what;
};

struct AnalysisResult {
    LoadStatus status = LoadStatus::NoMatch;
    HistoryGrid grid;
    QVector<FileFailure> failures;
    // Every name matched, in the order first found, with the accounts of its files.
    QVector<NameAccounts> names;
    QVector<NotRead> notRead;
    // What the teacher is told about the names, made by the load: each marked name, each
    // account that keeps files under other students' names (once, with how many) and
    // what could not be read, a few lines of each.
    QString attention;
    // Every line of the note that is new (those `attention` counts but does not show too).
    QStringList attentionLines;
    bool exerciseFolderUnreadable = false;
    int matchedFiles = 0;
};

// The load, read on a thread of its own (its files lie on the home or the class share)
// while the calling thread shows its progress as it comes; a load that has not gone on for
// the window's bound (WindowWaitBound) is left to end by itself and given up.
AnalysisResult LoadAnalysis(const AnalysisInput& input);

// The owner of each of the names in the folder (a name that is no regular file, or has
// gone, is left out), looked at many at once as a share answers many callers; `wentOn`
// is called after each look, on the looks' threads.
QHash<QString, uid_t> OwnersOfNames(const fw::FolderItem& folder, const QStringList& names,
                                    const std::function<void()>& wentOn = {});

} // namespace Results
