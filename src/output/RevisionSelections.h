#pragma once
// The rules of the revision material window, without widgets: the rows of question
// ranges, the overlap rule, the totals and their limit, the chapter the material may be
// assigned to, the chapter code of an assignment, the check of an opened template
// against the course catalogue, and the question set a preview builds from the rows.
#include "RevisionTemplate.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace RevisionSelections {

using Row = RevisionTemplate::Row;

// A set holds at most this many questions.
constexpr int kMaxQuestions = 50;

// Questions and test marks of the rows: end - start + 1 questions a row, each worth its
// marks; a row whose end is below its start counts nothing.
struct Totals {
    int questions = 0;
    int marks = 0;
};
Totals Count(const QVector<Row>& rows);

// Two rows conflict when they name the same question code and their ranges share a
// question; rows of different codes never conflict.
bool Overlaps(const Row& a, const Row& b);
// The first row (from the top, skipping `skipRow`) that the candidate conflicts with,
// or -1.
int FirstConflict(const QVector<Row>& rows, const Row& candidate, int skipRow = -1);

// The chapter assignment: `chap` the entry of the one chapter every row comes from (the
// last entry, Revision, with no rows or mixed rows), `curr` the accepted entry.
struct Assignment {
    int chap = 0;
    int curr = 0;
    bool operator==(const Assignment&) const = default;
};
// Recomputes both after a change of the rows. `entries` are the assignment entries,
// "1.  Whole Numbers" to the Revision chapter last.
Assignment CheckAssignChapter(const QVector<Row>& rows, const QStringList& entries, Assignment now);
// While rows exist only the rows' own chapter or the Revision chapter may be chosen.
bool AssignAllowed(bool hasRows, int index, int chapIndex, int lastIndex);

// "QMIS" for the Revision chapter (the last entry), otherwise the four-letter code of
// the chapter's first exercise ("QWHO" for "1.  Whole Numbers").
QString ChapterCode(int assignIndex, const QStringList& entries);

// The items one question of the code takes (2 for "QRAT8", 3 for "QRAT9", "QSTA1" and
// "QIND40", 1 otherwise) and the items of its graded list.
int ItemsPerQuestion(const QString& code);
int ItemCount(const QString& code);

// An opened template checked against the catalogue and the window's rules: every row a
// chapter of the list, an exercise of that chapter under its own title, a range within
// the exercise's items, no two rows overlapping, and an assignment the window allows.
// Returns the reason it cannot be loaded.
std::optional<RevisionTemplate::Problem> CheckOpened(const RevisionTemplate::Template& t,
                                                     const QStringList& entries);

// The item rows of a preview, in list order: each question of a row becomes as many
// consecutive items as its code takes, with the row's marks.
struct ItemRow {
    QString code;
    int item = 0;
    int marks = 0;
    bool operator==(const ItemRow&) const = default;
};
QVector<ItemRow> ItemRows(const QVector<Row>& rows);

enum class Kind { Interactive, Example, Worksheet, Test };

// What a preview reads from the window.
struct SetRequest {
    Kind kind = Kind::Interactive;
    QVector<Row> rows;
    int assignIndex = 0;
    QStringList entries;     // the assignment entries
    QString number;          // "1" to "50"
    QString title;           // as typed
    QString totalMarksLabel; // "Total Test Marks:  " + marks
};
// Fills the session state with the revision set: QuesAry (row 0 the set's exercise
// code, one row per item), NumberOfQuestions, MarksAry (a test only), the output flags,
// bMiscQues, the headings, the question numbering and, for interactive questions, the
// signed-in user and a fresh start. The drawing arrays are the cycle's to size.
void FillRevisionSet(const SetRequest& request);

} // namespace RevisionSelections
