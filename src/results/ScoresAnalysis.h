#pragma once
// The analysis of past performance without a window: which scores files belong to the
// chosen level, class and student; reading and filtering their score lines into score
// records; the history table in its two layouts (one row per exercise, or one row per
// student); the performance bands, the sort order of its columns, the on-file search
// for saved question sets and the CSV export. The analysis window only shows what
// these routines return and asks the user what they need.
#include "fw_folderitem.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace Results {

// ---- Scores file names -------------------------------------------------------------

// The parts of a scores file name "yr" + year + "Class" + class + "Student" + student
// file name + ".txt". Class and student are checked as typed names are; a name that
// does not have this form, or whose parts fail the check, gives nothing.
struct ScoresFileParts {
    QString className;
    QString studentFileName; // Surname_First
    QString displayName;     // Surname, First
};
std::optional<ScoresFileParts> ParseScoresFileName(const QString& fileName, const QString& yrStr);

// ---- Class and student lists ---------------------------------------------------------

// Puts s into the list in ascending order (ignoring case) unless the list holds it.
void PopUpMenuSort(QStringList& list, const QString& s);

struct StudentClassRow {
    QString displayName;
    QString className;
};
struct RelevantFiles {
    QVector<StudentClassRow> rows; // one per scores file whose name parses
    QStringList classes;           // sorted, each once
};
RelevantFiles GetRelevantFiles(const QStringList& fileNames, const QString& yrStr);
// The display names of the students of a class, sorted, each once.
QStringList StudentsOfClass(const QVector<StudentClassRow>& rows, const QString& className);

// ---- The exercises of a chapter ------------------------------------------------------

// A saved revision exercise: its title (number in the first three characters) and the
// four-character code of the chapter it is filed under.
struct RevisionExercise {
    QString title;
    QString chapterCode;
};

// Exercise i (1-based) is names[i - 1] with codes[i - 1]; a revision exercise carries
// its chapter's four-character code.
struct ChapterExercises {
    QStringList names;
    QStringList codes;
    int Count() const { return int(names.size()); }
    // The key by which exercise i is matched: its code, or its name when the code is
    // exactly four characters long.
    QString Key(int i) const;
};
// The chapter's own exercises (unless it is the revision chapter), then the revision
// exercises filed under chapterCode, in the order of their numbers.
ChapterExercises GetAllChapterExerNames(const QStringList& catalogueNames, const QStringList& catalogueCodes,
                                        bool revisionChapter, const QString& chapterCode,
                                        const QVector<RevisionExercise>& revisions);
// The name when the code is exactly four characters long, otherwise the code.
QString GetCodeOrName2(const QString& code, const QString& name);

// ---- Date range ----------------------------------------------------------------------

// Year text below 2005, not a number or empty counts as 2005; monthIndex 0 is January.
// The first second of the range: day 1 at 00:00:01.
double RangeStartSeconds(const QString& yearText, int monthIndex);
// The last second: the month's last day at 23:59:59.
double RangeEndSeconds(const QString& yearText, int monthIndex);

// ---- Load request --------------------------------------------------------------------

enum class AnalysisLevel { Year, ClassAggregate, ClassIndividual, Student };

// What one load reads. Files are matched on their parsed class and student, letter case
// ignored: a class level takes exactly that class, the student level exactly that class
// and student. A request without the class or student its level needs matches nothing.
struct LoadRequest {
    AnalysisLevel level = AnalysisLevel::Year;
    QString className;
    QString studentFileName;
    QString chapterCode; // "QWHO", "QMIS" for the revision chapter
    int chapterColumn = 0;
    bool allAttempts = true;
    double fromSeconds = 0;
    double toSeconds = 0;
    bool Matches(const ScoresFileParts& name) const;
    bool StudentLayout() const { return level == AnalysisLevel::ClassIndividual; }
};

// ---- Score lines and records ---------------------------------------------------------

struct ScoreLineFields {
    QString code;
    int correct = 0;
    int answered = 0;
    double seconds = 0;
    double savedAt = 0;
    QString heading; // up to its first comma
};
// The fields of a decoded score line; nothing for the password line and for a line
// whose counts are negative, whose correct count exceeds the answered count or whose
// numbers are not finite (such a line would give a score outside 0 to 100 %).
std::optional<ScoreLineFields> ReadScoreLineText(const QString& decoded);

struct ScoreRecord {
    QString code;
    qint64 correct = 0;
    qint64 answered = 0;
    double seconds = 0;
    QString heading;
    // No fraction when no question was answered.
    std::optional<double> Fraction() const;
};

// What merging a line did: stored a new record, added the line to a record (all
// attempts) or made it that record's result (last attempt). `row` is the record's place
// in its entry, from 1.
struct MergeOutcome {
    enum class Kind { Stored, Added, Latest };
    Kind kind = Kind::Stored;
    int row = 0;
    // The progress text of the merge: "Storing score record 2", "Adding to score record 1".
    QString ProgressText() const;
};

// The records one student entry holds (its rows 1 to 50).
constexpr int kMaxScoreRecords = 50;

// One student entry: records in the order first stored, merged by code and heading.
class StudentEntry {
  public:
    QString displayName;
    const QVector<ScoreRecord>& Records() const { return m_records; }
    // All attempts add up; otherwise the record takes the line read last. Scores files
    // are appended in the order of saving, so that is the latest attempt and the saving
    // times are not compared. A line that would need a record beyond the 50 the entry
    // holds is left out (nothing): the entry never grows past its rows.
    std::optional<MergeOutcome> Merge(const ScoreLineFields& line, bool allAttempts);

  private:
    QVector<ScoreRecord> m_records;
    QHash<QString, int> m_index;
};

// ---- History table -------------------------------------------------------------------

// Exercise layout list columns.
enum HistoryColumn : int {
    kColExercise = 0,
    kColCorrect = 1,
    kColAttempts = 2,
    kColScore = 3,
    kColTime = 4,
    kColHiddenTime = 5,
    kColOnFile = 6,
    kColFileName = 7,
};

struct HistoryGrid {
    bool studentLayout = false;
    bool onFile = false;
    // Headings of every list column the rows carry, hidden ones included.
    QStringList headings;
    // The columns the list shows: 5 or 7 in the exercise layout, n + 2 in the other.
    int columnCount = 0;
    // Each row holds a cell for every heading.
    QVector<QStringList> rows;
    // Exercise layout: the exercise (1-based) of each row, 0 for the Overall row.
    QVector<int> exerciseOfRow;
    int exerciseCount = 0;
    // Student layout: the accounts of each student's files (NameAccounts::Text), by the
    // name as its cell holds it, letter case ignored.
    QHash<QString, QString> besideName;
    // Exercise layout of one student, in the teacher's view: the accounts of her files
    // (NameAccounts::Text), shown beside the Overall row's name.
    QString besideOverall;
    QString Cell(int row, int column) const;
    // The cell as the table shows it: a student's name, or the Overall row of one
    // student's exercises, with the account beside it.
    QString ShownCell(int row, int column) const;
    // Every row as the table shows it: what the export and the print carry.
    QVector<QStringList> ShownRows() const;
};

// "##0%" of a fraction; the empty text when there is none.
QString ScoreText(std::optional<double> fraction);

// Progress texts of a load, one at a time; may be empty.
using ProgressFn = std::function<void(const QString&)>;

// The builders tell the progress window which exercise each record fills ("Results for
// exercise 3") or whose row is being made ("Retrieving record 2").
HistoryGrid BuildExerciseLayout(const StudentEntry& entry, const ChapterExercises& exercises, bool onFile,
                                const ProgressFn& progress = {});
HistoryGrid BuildStudentLayout(const QVector<StudentEntry>& entries, const ChapterExercises& exercises,
                               const ProgressFn& progress = {});

// Row order of a sort by a list column: -1, 0 or 1 for row1 against row2. Empty cells
// come first; column 0 orders names as text ignoring case; every other column orders as
// numbers (the "Score" column without its "%"; the time column by the hidden seconds).
int CompareHistoryRows(const HistoryGrid& grid, int row1, int row2, int column);
// Sorts the rows (and their exercise numbers) stably by that column.
void SortHistory(HistoryGrid& grid, int column, bool ascending);

enum class Band { None, Revision, Satisfactory, Outstanding };
// The band of a score text "85%": its number below 50, 50 to 79, 80 and above; an empty
// text has no band.
Band BandOf(const QString& scoreText);
// The text that decides a cell's band: the row's score in the exercise layout, the
// cell's own text in the student layout (the Overall cell for the name column).
QString BandTextOfCell(const HistoryGrid& grid, int row, int column);

// Widths texts of the list ("*" takes what remains).
QString DefaultColumnWidths(bool onFile);
QString StudentLayoutWidths(int exerciseCount);
QString ColWidFunc(int first, int exerciseCount, int exercisesToShow);
// How many exercise columns of 45 pixels fit beside a 200-pixel name column, at least 11.
int ClassExercisesToShow(int listWidth);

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
    // placed, each saved-set item searched and matched, and the table shown.
    ProgressFn progress;
};

enum class LoadStatus { Loaded, FolderMissing, FolderUnreadable, NoMatch, NoRecords };

struct FileFailure {
    fw::FolderItem item;
    int code = 0;
    bool contents = false; // the file was there but its contents could not be read
};

// Whose the files under one student's name are. The account is the file's owner (the
// scores file itself names only the student): a name whose files belong to more than one
// account, or to an account that also keeps files under other students' names, is
// marked, so that no account's answers stand under another's name unsaid.
struct NameAccounts {
    QString displayName; // Surname, First
    QString className;
    QStringList accounts;   // login names of the owners of its files, sorted
    QStringList otherNames; // the other students' names the same accounts keep files under
    bool Marked() const { return accounts.size() > 1 || !otherNames.isEmpty(); }
    // "(login)", or with what marks it.
    QString Text() const;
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
    bool exerciseFolderUnreadable = false;
    int matchedFiles = 0;
};

AnalysisResult LoadAnalysis(const AnalysisInput& input);

// ---- Double clicks -------------------------------------------------------------------

// Tells a double click: the second click on the same row within the interval.
class DoubleClickTracker {
  public:
    bool Click(int row, qint64 atMs, int intervalMs);
    // Forgets the last click: the next one is a first click.
    void Reset() { m_any = false; }

  private:
    int m_row = -1;
    qint64 m_at = 0;
    bool m_any = false;
};

// ---- CSV export ----------------------------------------------------------------------

// One cell as RFC 4180 writes it: quoted when it holds a comma, quote, CR or LF, quotes
// doubled. A text that a spreadsheet would take for a formula (first character "=",
// "+", "-", "@", tab or CR) gets a leading "'"; a plain number stays as it is.
QString CsvCell(const QString& text);
// The columns exported: up to the first heading "Hidden Time", or all.
int ExportedColumnCount(const QStringList& headings);
struct CsvTitles {
    int levelIndex = 0; // 0 year, 1 class aggregate, 2 class individual, 3 student
    QString levelText;
    QString attemptsText; // " (All Attempts)", " (Last Attempt)" or ""
    QString classText;    // PopClass
    QString classStudText;
    QString chapterText;
};
// Every line ended by CR LF: the title lines padded to the column count, an empty line
// of that many fields, the headings, the rows.
QString AnalysisCsvText(const CsvTitles& titles, const QStringList& headings,
                        const QVector<QStringList>& rows);
QString CsvFileName(const QString& yrStr, const CsvTitles& titles);
// Written to a temporary file renamed over the target on success only.
bool WriteCsvFile(const fw::FolderItem& file, const QString& text, int* code);

} // namespace Results
