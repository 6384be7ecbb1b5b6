/*
 * Turns a student's or a class's score records into table grids of text cells, and sorts, bands
 * and sizes those tables for display. The two builders match each record to an exercise of the
 * chapter by its case-folded key and leave out records that match none. Cells hold finished text,
 * so sorting and banding read their numbers back from that text, and a change of cell format must
 * be carried through to them. The per-row lists of a grid run parallel to its rows and have to be
 * moved together with them. Text set beside a name is joined on only when rows are shown, so the
 * stored cells stay bare.
 */
#include "ScoresHistory.h"

#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Results {

namespace {

const QString kOverall = QStringLiteral("Overall");
const QString kScoreHeading = QStringLiteral("Score");
const QString kHiddenTime = QStringLiteral("Hidden Time");
// The mask ends in one percent sign, which sortKeyOf and BandOf cut off again to reach the number.
const QString kScoreMask = QStringLiteral("##0%");
constexpr int kExerciseColumnWidth = 45;
constexpr int kOverallColumnWidth = 47;
constexpr int kNameColumnReserve = 200;
constexpr int kFewestExerciseColumns = 11;

QString folded(const QString& s) {
    return s.toCaseFolded();
}

// Infinity and NaN become 0: a NaN among the sort keys would break the strict ordering
// std::stable_sort needs.
double numberOf(const QString& s) {
    const double v = fw::Val(s);
    return std::isfinite(v) ? v : 0;
}

} // namespace

// ---- History table -------------------------------------------------------------------

QString HistoryGrid::ShownCell(int row, int column) const {
    const QString cell = Cell(row, column);
    if (column != 0) return cell;
    QString beside;
    // The account is part of the key, so two students of the same name keep separate texts. This
    // layout must be tested first, because its rows all carry 0 in exerciseOfRow, which in the
    // other layout marks the Overall row.
    if (studentLayout)
        beside = besideName.value(folded(cell) + QLatin1Char('\n') + accountOfRow.value(row));
    else if (exerciseOfRow.value(row, -1) == 0)
        beside = besideOverall;
    return beside.isEmpty() ? cell : cell + QLatin1Char(' ') + beside;
}

// Works on a copy: sorting and the besideName lookup need column 0 without the added text.
QVector<QStringList> HistoryGrid::ShownRows() const {
    QVector<QStringList> shown = rows;
    for (int row = 0; row < shown.size(); ++row)
        if (!shown[row].isEmpty()) shown[row][0] = ShownCell(row, 0);
    return shown;
}

// A row or column outside the grid gives empty text, so callers may pass a row of -1 or a column
// that a short row lacks.
QString HistoryGrid::Cell(int row, int column) const {
    if (row < 0 || row >= rows.size()) return {};
    return rows[row].value(column);
}

// A missing or non-finite fraction gives empty text, not a zero score; BandOf turns that into
// Band::None and an ascending sort puts it first.
QString ScoreText(std::optional<double> fraction) {
    if (!fraction || !std::isfinite(*fraction)) return {};
    return fw::Format(*fraction, kScoreMask);
}

namespace {

// The first exercise (1-based) of each key, case folded.
QHash<QString, int> exerciseIndex(const ChapterExercises& exercises) {
    QHash<QString, int> index;
    for (int r = 1; r <= exercises.Count(); ++r) {
        const QString key = folded(exercises.Key(r));
        // With duplicate keys the first exercise gets all the records and the later one stays
        // blank. Empty keys are left out, so a record without a key cannot match an exercise
        // without one.
        if (!key.isEmpty() && !index.contains(key)) index.insert(key, r);
    }
    return index;
}

// Gives 0 for a record that belongs to no exercise here; exercises count from 1, so callers can
// test the result as a condition.
int exerciseOf(const QHash<QString, int>& index, const ScoreRecord& record) {
    const QString key = folded(GetCodeOrName2(record.code, record.heading));
    return key.isEmpty() ? 0 : index.value(key, 0);
}

// Writes the time twice, formatted for reading and as a plain number for sorting. For 90 seconds
// over 12 questions the hidden cell holds 7.5 and the visible one the same value through
// UF::FmtTime. The row must already reach kColHiddenTime, since cells are assigned and not
// appended.
void setTimeCells(QStringList& row, double seconds, qint64 answered) {
    if (answered > 0) {
        const double perQuestion = seconds / double(answered);
        row[kColTime] = UF::FmtTime(perQuestion);
        row[kColHiddenTime] = fw::CStr(perQuestion);
    } else {
        // Nothing answered: no time per question, the raw seconds stay.
        row[kColTime] = fw::CStr(seconds);
        row[kColHiddenTime] = fw::CStr(seconds);
    }
}

} // namespace

HistoryGrid BuildExerciseLayout(const StudentEntry& entry, const ChapterExercises& exercises, bool onFile,
                                const ProgressFn& progress) {
    HistoryGrid grid;
    grid.onFile = onFile;
    grid.exerciseCount = exercises.Count();
    grid.headings = {QStringLiteral("Exercise"),      QStringLiteral("Correct"),
                     QStringLiteral("Attempts"),      kScoreHeading,
                     QStringLiteral("Time/Question"), kHiddenTime};
    if (onFile) grid.headings << QStringLiteral("On File") << QString();
    // One less than the number of headings in both cases. Without On File, Hidden Time lies just
    // past the last counted column; with it, the hidden column is counted and gets width 0 in
    // DefaultColumnWidths, while the unnamed last heading is not counted.
    grid.columnCount = onFile ? 7 : 5;
    const int width = int(grid.headings.size());
    const int n = exercises.Count();

    // The record shown for each exercise: a later record of the same key replaces it.
    QVector<const ScoreRecord*> shown(n + 1, nullptr);
    const QHash<QString, int> index = exerciseIndex(exercises);
    for (const ScoreRecord& record : entry.Records())
        if (const int r = exerciseOf(index, record)) {
            if (progress) progress(QStringLiteral("Results for exercise ") + QString::number(r));
            shown[r] = &record;
        }

    qint64 totalCorrect = 0, totalAnswered = 0;
    double totalSeconds = 0;
    bool anyRecord = false;
    for (int r = 1; r <= n; ++r) {
        QStringList row(width);
        const QString name = exercises.names.value(r - 1);
        // The names list counts from 0 and the keys from 1. An exercise with no name, or beyond
        // the end of the list, shows its key instead.
        row[kColExercise] = name.isEmpty() ? exercises.Key(r) : name;
        if (const ScoreRecord* record = shown[r]) {
            anyRecord = true;
            row[kColCorrect] = fw::CStr(record->correct);
            row[kColAttempts] = fw::CStr(record->answered);
            row[kColScore] = ScoreText(record->Fraction());
            setTimeCells(row, record->seconds, record->answered);
            // Only the record shown for an exercise enters these totals, so replaced records don't
            // count here, unlike in BuildStudentLayout.
            totalCorrect += record->correct;
            totalAnswered += record->answered;
            totalSeconds += record->seconds;
        }
        grid.rows.push_back(row);
        grid.exerciseOfRow.push_back(r);
    }
    QStringList overall(width);
    overall[kColExercise] = kOverall;
    // Without any record the Overall figures stay blank instead of reading 0. With records but
    // nothing answered, the counts appear, the score stays blank and the time is the plain sum of
    // seconds.
    if (anyRecord) {
        overall[kColCorrect] = fw::CStr(totalCorrect);
        overall[kColAttempts] = fw::CStr(totalAnswered);
        overall[kColScore] =
            ScoreText(totalAnswered > 0 ? std::optional<double>(double(totalCorrect) / double(totalAnswered))
                                        : std::nullopt);
        setTimeCells(overall, totalSeconds, totalAnswered);
    }
    grid.rows.push_back(overall);
    grid.exerciseOfRow.push_back(0);
    return grid;
}

HistoryGrid BuildStudentLayout(const QVector<StudentEntry>& entries, const ChapterExercises& exercises,
                               const ProgressFn& progress) {
    HistoryGrid grid;
    grid.studentLayout = true;
    const int n = exercises.Count();
    grid.exerciseCount = n;
    grid.headings << QStringLiteral("Student Name");
    for (int r = 1; r <= n; ++r)
        grid.headings << QStringLiteral("Ex.") + QString::number(r);
    grid.headings << kOverall;
    // Column 0 is the name, columns 1 to n are the exercises by number, and n + 1 is Overall.
    grid.columnCount = n + 2;
    const QHash<QString, int> index = exerciseIndex(exercises);
    for (qsizetype k = 0; k < entries.size(); ++k) {
        if (progress) progress(QStringLiteral("Retrieving record ") + QString::number(k + 1));
        const StudentEntry& entry = entries[k];
        QStringList row(n + 2);
        row[0] = entry.displayName;
        qint64 correct = 0, answered = 0;
        bool any = false;
        // Every record of an exercise counts in the totals; the last one gives its cell.
        for (const ScoreRecord& record : entry.Records()) {
            // Two records of one exercise, 5 of 10 and then 8 of 10, leave 8 of 10 in its cell but
            // add 13 of 20 to Overall.
            const int r = exerciseOf(index, record);
            if (!r) continue;
            row[r] = ScoreText(record.Fraction());
            correct += record.correct;
            answered += record.answered;
            any = true;
        }
        if (any && answered > 0) row[n + 1] = ScoreText(double(correct) / double(answered));
        grid.rows.push_back(row);
        // No row stands for an exercise here; the 0 only keeps this list as long as the rows.
        grid.exerciseOfRow.push_back(0);
        grid.accountOfRow << entry.account;
        grid.studentOfRow << (entry.listName.isEmpty() ? entry.displayName : entry.listName);
    }
    SortHistory(grid, 0, true);
    return grid;
}

namespace {

// What a row is ordered by in a column: an empty cell before any other, a name as text, a
// figure as its number. Worked out once a row, so that a sort of thousands of rows reads
// and parses each cell once, not at every comparison.
struct SortKey {
    bool empty = true;
    QString text;
    double number = 0;
};

SortKey sortKeyOf(const HistoryGrid& grid, int row, int column) {
    // Time/Question is ordered by the plain number in the hidden column, as its visible text is
    // formatted for reading.
    const int c = !grid.studentLayout && column == kColTime ? kColHiddenTime : column;
    SortKey key;
    key.text = grid.Cell(row, c);
    key.empty = key.text.isEmpty();
    if (!key.empty && column != 0) {
        const bool score = grid.headings.value(c) == kScoreHeading;
        // The Score heading occurs only in the exercise layout, where the percent sign is cut
        // before parsing. The cut has a character to take, as empty cells were excluded above.
        key.number = numberOf(score ? key.text.chopped(1) : key.text);
        key.text.clear();
    }
    return key;
}

// Two empty cells count as equal, and zero is not empty: a score of 0 sorts after a blank one when
// ascending.
int compareKeys(const SortKey& k1, const SortKey& k2, int column) {
    if (k1.empty && k2.empty) return 0;
    if (k1.empty) return -1;
    if (k2.empty) return 1;
    if (column == 0) {
        const int t = fw::TextCompare(k1.text, k2.text);
        return t < 0 ? -1 : (t > 0 ? 1 : 0);
    }
    return k1.number < k2.number ? -1 : (k1.number > k2.number ? 1 : 0);
}

} // namespace

int CompareHistoryRows(const HistoryGrid& grid, int row1, int row2, int column) {
    return compareKeys(sortKeyOf(grid, row1, column), sortKeyOf(grid, row2, column), column);
}

void SortHistory(HistoryGrid& grid, int column, bool ascending) {
    QVector<SortKey> keys;
    keys.reserve(grid.rows.size());
    for (int r = 0; r < grid.rows.size(); ++r)
        keys.push_back(sortKeyOf(grid, r, column));
    QVector<int> order(grid.rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = compareKeys(keys[a], keys[b], column);
        // Descending tests for greater instead of reversing the finished order, so rows with equal
        // keys keep their earlier order in both directions. Blank cells then come last.
        return ascending ? c < 0 : c > 0;
    });
    QVector<QStringList> rows;
    QVector<int> exercises;
    QStringList accounts, students;
    rows.reserve(order.size());
    exercises.reserve(order.size());
    accounts.reserve(order.size());
    students.reserve(order.size());
    for (const int i : order) {
        rows.push_back(grid.rows[i]);
        // The lookups by value() give a default where a list is shorter than the rows, as the
        // account and student lists are in the exercise layout. The Overall row is sorted like any
        // other and is still known afterwards by its 0.
        exercises.push_back(grid.exerciseOfRow.value(i));
        accounts << grid.accountOfRow.value(i);
        students << grid.studentOfRow.value(i);
    }
    grid.rows = rows;
    grid.exerciseOfRow = exercises;
    grid.accountOfRow = accounts;
    grid.studentOfRow = students;
}

// Judges the percentage as shown, not the exact fraction: "49%" is Revision, "50%" and "79%" are
// Satisfactory, "80%" is Outstanding. The last character is dropped unseen, so the text must come
// from ScoreText.
Band BandOf(const QString& scoreText) {
    if (scoreText.isEmpty()) return Band::None;
    const int p = fw::ToInteger(numberOf(scoreText.chopped(1)));
    if (p < 50) return Band::Revision;
    if (p >= 80) return Band::Outstanding;
    return Band::Satisfactory;
}

// In the exercise layout every column takes the band of the row's score. In the student layout the
// name takes that of the Overall cell, the last column, and other cells their own.
QString BandTextOfCell(const HistoryGrid& grid, int row, int column) {
    if (row < 0 || row >= grid.rows.size()) return {};
    if (!grid.studentLayout) return grid.Cell(row, kColScore);
    if (column == 0) return grid.Cell(row, grid.columnCount - 1);
    return grid.Cell(row, column);
}

QString DefaultColumnWidths(bool onFile) {
    const QString standard = QStringLiteral("*,52,62,52,92");
    return onFile ? standard + QStringLiteral(",0,50") : standard;
}

QString StudentLayoutWidths(int exerciseCount) {
    QString w = QStringLiteral("*");
    for (int i = 1; i <= exerciseCount; ++i)
        w += QStringLiteral(",") + QString::number(kExerciseColumnWidth);
    return w + QStringLiteral(",") + QString::number(kOverallColumnWidth);
}

// Exercises outside the window get width 0 instead of being left out, so column numbers still
// equal exercise numbers. With first 3, five exercises and two to show, the result is
// "*,0,0,45,45,0,47".
QString ColWidFunc(int first, int exerciseCount, int exercisesToShow) {
    QString w = QStringLiteral("*");
    for (int i = 1; i <= exerciseCount; ++i) {
        const bool shown = i >= first && i <= first + exercisesToShow - 1;
        w += shown ? QStringLiteral(",") + QString::number(kExerciseColumnWidth) : QStringLiteral(",0");
    }
    return w + QStringLiteral(",") + QString::number(kOverallColumnWidth);
}

int ClassExercisesToShow(int listWidth) {
    // A width of 1000 gives 800 / 45 - 1 = 16.8, cut to 16 exercises; a width of 500 gives 5.7 and
    // is raised to the minimum of 11.
    const double fit = double(listWidth - kNameColumnReserve) / kExerciseColumnWidth - 1;
    return int(std::max(double(kFewestExerciseColumns), fit));
}

// ---- Double clicks -------------------------------------------------------------------

bool DoubleClickTracker::Click(int row, qint64 atMs, int intervalMs) {
    // The pair must fall on the same real row, with the interval's end included. A time earlier
    // than the last click does not count, nor do two clicks on row -1.
    const bool second = m_any && row >= 0 && row == m_row && atMs - m_at >= 0 && atMs - m_at <= intervalMs;
    // A double click is used up: a third click starts afresh.
    m_any = !second;
    // Stored after every click, paired or not. With an interval of 500, clicks on one row at 0,
    // 300, 400 and 700 give false, true, false, true.
    m_row = row;
    m_at = atMs;
    return second;
}

} // namespace Results
