#pragma once
// The printed page: the frame every print job shares (scale, margins, columns, row
// height, bottom limit), the question set or sheet in the session state flowing down
// the page in up to two columns, and the analysis report as a ruled table in column
// bands. The same drawing code serves paper, PDF and the recording surface of the
// tests: it draws on an fw::Graphics and asks its target for new pages.
#include "fw_graphics.h"
#include "fw_textfonts.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ChangePresentation1 {

// What the printer tells about its page, in device pixels of the printable area
// (origin at its top left); pageLeft is where the paper's left edge lies (0 or less).
struct PrinterGeometry {
    int horizontalResolution = 96;
    int pageLeft = 0;
    int width = 0;     // printable width
    int height = 0;    // printable height
    int pageWidth = 0; // paper width
};

struct PageFrame {
    int s = 1;  // print scale: device pixels per 1/96 inch
    int L = 0;  // left margin: x of the left column
    int W = 0;  // printable width
    int H = 0;  // printable height
    int U = 0;  // usable width
    int C = 0;  // column width
    int M = 0;  // middle
    int R = 0;  // x of the right column
    int P = 0;  // page centre (the footer is centred on it)
    int rh = 0; // one text row
    int B = 0;  // bottom limit: nothing of a question reaches below it
    // The analysis report keeps one more row above the footer than a question set.
    static PageFrame From(const PrinterGeometry& geometry, bool analysisReport);
    // The same frame with its left margin at `left`: the usable width, the columns and
    // the middle follow it.
    PageFrame WithLeft(int left) const;
};

// Where the drawing goes: a surface and the means to start a new page. A target that
// can clip (a painter) keeps every question above the footer even when the renderer
// draws past the rows it measured.
class PrintTarget {
  public:
    virtual ~PrintTarget() = default;
    virtual fw::Graphics& G() = 0;
    virtual void NextPage() = 0;
    // Limits drawing to the rectangle; an empty rectangle lifts the limit.
    virtual void SetClip(const QRect& area) { (void)area; }
};

// One question as it was placed: page from 1, box in device pixels, the scale it was
// drawn at (smaller than the print scale only when it had to shrink to fit the page).
struct QuestionBox {
    int question = 0;
    int page = 0;
    QRect box;
    int scale = 1;
};

struct PrintReport {
    int pages = 0;
    QVector<QuestionBox> boxes;
};

// The class line of the interactive header: "Class:  " + the class name.
QString ShowClassName();
// The header lines of the loaded set, by its kind.
QStringList QuestionSetHeaderLines();
// Draws the loaded question set (header, questions, a footer on every page).
// Reports progress through InformWinMsg and always closes the progress window.
PrintReport DrawQuestionSet(PrintTarget& target, const PageFrame& frame);
// The footer of a question page: the ownership notice and the page number.
void DrawNonScoresFooter(fw::Graphics& g, int page, int centreX, int y, int rowHeight, int scale);

// The analysis report as a table: headings and rows of the printed columns only (the
// columns before the first whose heading holds "Hidden"), bold rows marked, and the
// three title lines. Passed as it is, so no cell text can shift another.
struct AnalysisTable {
    QStringList titles; // up to three lines; may be empty
    QStringList headings;
    QVector<QStringList> rows;
};
// Keeps the printed columns of a list: every column before the first heading that
// holds "Hidden"; a row shorter than the headings is filled with empty cells.
AnalysisTable MakeAnalysisTable(const QStringList& headings, const QVector<QStringList>& rows);

// What the analysis window shows when it prints, to choose the title lines.
struct AnalysisChoices {
    QString level;          // text of the level pop-up
    QString chapter;        // text of the chapter pop-up
    QString popClass;       // text of the class pop-up
    QString popClassStud;   // text of the class-or-student pop-up
    QString attemptsNote;   // " (All Attempts)", " (Last Attempt)" or ""
    bool teacher = false;   // the teacher's view of all students
    bool yearLevel = false; // the year level is on show
    QString studentName;    // the signed-in student's file name
};
QStringList AnalysisTitleLines(const AnalysisChoices& choices);

// Column widths of the table in device pixels, each at most what a band can hold.
QVector<int> AnalysisColumnWidths(fw::Graphics& g, const PageFrame& frame, const AnalysisTable& table);
// The bands: for each, the first and last column (from 0) after the label column.
QVector<QPair<int, int>> AnalysisBands(const QVector<int>& widths, int usableWidth);
// Draws the report, every band with all its row pages; `stamp` is the date and time
// line at the foot of every page. Does not touch the loaded question set.
PrintReport DrawAnalysisReport(PrintTarget& target, const PageFrame& frame, const AnalysisTable& table,
                               const QString& stamp);

// A name typed in a script that no installed font has prints with a mark for each letter
// (fw::kMissingLetterMark), and the user is told once in the program's run why, and
// what gives the computer the letters. The message is posted, as the text is drawn inside
// a paint or a print job; it is shown at the event loop's next turn.
struct Message;
Message MissingLettersMessage();
void InstallMissingLettersNotice();

} // namespace ChangePresentation1
