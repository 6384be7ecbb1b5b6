#pragma once
// The history table of the analysis in its two layouts (one row per exercise, or one row
// per student), the sort order of its columns, the performance bands, the column widths
// and the double clicks on its rows.
#include "ScoreRecords.h"
#include "ScoresMatching.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace Results {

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
    // Student layout: the account of each row (one row per account of a name), and what
    // is shown beside each row's name (NameAccounts::TextFor), by the name as its cell holds
    // it, letter case ignored, a line end and the account.
    QStringList accountOfRow;
    // Student layout: each row's student as the student level's list names her (the name,
    // with an account's tag where its files have one).
    QStringList studentOfRow;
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

} // namespace Results
