/*
 * Lays out and draws two kinds of print job on the surface a PrintTarget offers: the loaded
 * question set and the analysis table. PageFrame::From turns the printer's geometry into scale,
 * columns and bottom limit, and both jobs place their content from that frame. Questions are
 * measured on a scratch picture, then flow down the page in one or two columns; the analysis is
 * cut into bands of columns, each running over pages of rows. Questions come from the shared
 * AlgebraCompKestal state, and both jobs switch the one shared QuestionsRenderer to printing and
 * back. The event loop gets turns while a job runs.
 */
#include "PrintLayout.h"
#include "fw_textfonts.h"

#include "AlgebraCompKestal.h"
#include "EquationObjects.h"
#include "Folders.h"
#include "Messages.h"
#include "QuestionsRenderer.h"
#include "ResultsHooks.h"
#include "UF_diagram.h"
#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace ChangePresentation1 {

namespace {

// Design units of the scratch picture every question is first measured on.
constexpr int kScratchWidth = 800;
constexpr int kScratchHeight = 600;
// Header and footer texts: bold italic black, and plain italic black centred.
const QString kHeaderOpen = QStringLiteral("#b!i#g000000000");
const QString kHeaderClose = QStringLiteral("#b!i");
// A row that is not in the question set: labels drawn with it record nothing.
constexpr int kNoRow = -1;

// Pending events are handled between drawing steps, so the progress window can repaint during a
// long job. Other handlers can run in that turn too; each call is placed where no clip is set on
// the target.
void yieldTurn() {
    UF::EventLoopTurn(UF::Turn::Now);
}

// The progress window is shown by the first progress line and closed on every way out.
class ProgressGuard {
  public:
    ~ProgressGuard() { close(); }
    void show(const QString& text) {
        m_shown = true;
        InformWinMsg(text);
    }
    void close() {
        const auto& hooks = Results::CurrentHooks();
        if (hooks.closeProgressWindow) hooks.closeProgressWindow();
    }

  private:
    bool m_shown = false;
};

// The renderer draws for paper while one of these lives: black text, white erasing,
// no per-row extents recorded.
class PrintingRenderer {
  public:
    // The earlier value is kept, not assumed false, so a guard made inside another leaves printing
    // on when it ends. Its scope matters: while it lives no widths are recorded, so the measuring
    // pass in DrawQuestionSet must stay outside it.
    PrintingRenderer() : m_saved(QuestionsRenderer::The().bPrinting) {
        QuestionsRenderer::The().bPrinting = true;
    }
    ~PrintingRenderer() { QuestionsRenderer::The().bPrinting = m_saved; }

  private:
    bool m_saved;
};

// Ubound is the last valid index, so a row equal to it is still read. Any index outside the array
// gives empty text instead of an access out of range.
QString quesCell(int row, int column) {
    const auto& q = AlgebraCompKestal::P().QuesAry;
    if (row < 0 || row > q.Ubound(1) || column < 0 || column > q.Ubound(2)) return {};
    return q(row, column);
}

// A cell outside the array reads as 0, so a question without a stored row range counts as zero
// rows high.
int intCell(const fw::Array2<int>& a, int row, int column) {
    if (row < 0 || row > a.Ubound(1) || column < 0 || column > a.Ubound(2)) return 0;
    return a(row, column);
}

int widthOf(int row) {
    const auto& a = AlgebraCompKestal::P().aFinalCanvasWidthForDraw;
    return (row >= 0 && row <= a.Ubound()) ? a(row) : 0;
}

void drawText(fw::Graphics& g, const QString& text, int x, int y, int scale) {
    EquationObjects::Txt(g, kNoRow, text, x, y, scale);
}

// Blue rules under the header and between table rows: a line of its own colour and
// width, as a vector line is, so the pen and colour that the questions drawn after it
// find on the page are the surface's own, never the rule's.
void blueLine(fw::Graphics& g, int x1, int y1, int x2, int y2, int width) {
    const fw::Graphics::State kept = g.SaveState();
    g.ForeColor = QColor(0, 0, 255);
    g.PenWidth = width;
    g.PenHeight = width;
    g.DrawLine(x1, y1, x2, y2);
    g.RestoreState(kept);
}

} // namespace

PageFrame PageFrame::From(const PrinterGeometry& geometry, bool analysisReport) {
    PageFrame f;
    f.s = QuestionsRenderer::PrintScale(geometry.horizontalResolution);
    f.W = std::max(0, geometry.width);
    f.H = std::max(0, geometry.height);
    // WithLeft works from s and W, so both must be set before this call. With pageLeft at -20 the
    // left margin is 180: 200 pixels from the paper's edge, not from the edge of the printable
    // area.
    f = f.WithLeft(std::max(0, geometry.pageLeft + 200));
    // The centre of the paper, expressed in printable coordinates: a paper 850 wide with pageLeft
    // at -25 gives 425 - 25 = 400.
    f.P = geometry.pageWidth / 2 + geometry.pageLeft;
    f.rh = 22 * f.s;
    f.B = fw::ToInteger(f.H - 1.5 * f.rh);
    // A question footer has two rows, notice and page number, and the analysis footer has one.
    // Taking off one more row here leaves both ending half a row above the bottom of the printable
    // area.
    if (!analysisReport) f.B -= f.rh;
    f.B = std::max(0, f.B);
    return f;
}

// Everything that depends on the left margin is worked out again here, with a gutter of 20 units
// between the columns. With W = 800, s = 1 and left = 200: U = 600, C = 290, M = 500 and R = 510,
// so the right column ends exactly at W.
PageFrame PageFrame::WithLeft(int left) const {
    PageFrame f = *this;
    f.L = left;
    f.U = std::max(0, f.W - f.L);
    f.C = std::max(0, (f.U - 20 * f.s) / 2);
    f.M = f.L + f.U / 2;
    f.R = f.L + f.C + 20 * f.s;
    return f;
}

QString ShowClassName() {
    return QStringLiteral("Class:  ") + AlgebraCompKestal::P().gClassName;
}

QStringList QuestionSetHeaderLines() {
    const auto& K = AlgebraCompKestal::P();
    // Drops the first eight characters, the length of "Chapter " with its space, so "Chapter 5"
    // gives "5". Test headings are printed whole and do not use this.
    const QString c = K.ChapterHeading.mid(8);
    // Tests are decided before the other kinds, so a heading that holds "Test" wins even when
    // bQues, bEg or bSol is set.
    const bool test = fw::InStr(K.ChapterHeading, QStringLiteral("Test")) > 0;
    if (test && K.bWsh)
        return {K.ChapterHeading, K.SubTopicHeading, QStringLiteral("Student name:"),
                QStringLiteral("Class:")};
    // The two empty lines still count as a pair in drawHeader, so the solutions of a test get a
    // header as high as that of the test itself.
    if (test)
        return {QStringLiteral("Solutions for ") + K.ChapterHeading, K.SubTopicHeading, QString(), QString()};
    if (K.bQues) {
        // A set of no questions has no percentage to show.
        const QString percentage = K.NumberOfQuestions > 0
                                       ? fw::CStr(fw::Round(double(K.Count) / K.NumberOfQuestions * 100.0))
                                       : QStringLiteral("0");
        // TimeTaken may be null; the time is then shown as zero seconds.
        const double seconds = K.TimeTaken ? K.TimeTaken->TotalSeconds() : 0.0;
        return {QStringLiteral("Chapter ") + c,
                QStringLiteral("Exercise ") + K.SubTopicHeading,
                QStringLiteral("Student name:  ") + UF::SetStudLastFirstName(K.gStudentName),
                ShowClassName(),
                QStringLiteral("Marks obtained = ") + fw::CStr(K.Count),
                QStringLiteral("Total marks = ") + fw::CStr(K.NumberOfQuestions),
                QStringLiteral("Percentage mark = ") + percentage + QStringLiteral("%"),
                QStringLiteral("Time taken = ") + UF::FmtTime(seconds)};
    }
    if (K.bEg) return {QStringLiteral("Chapter ") + c, QStringLiteral("Example Sheet ") + K.SubTopicHeading};
    if (K.bWsh)
        return {QStringLiteral("Chapter ") + c, QStringLiteral("Worksheet ") + K.SubTopicHeading,
                QStringLiteral("Student name:"), QStringLiteral("Class:")};
    if (K.bSol)
        return {QStringLiteral("Chapter ") + c,
                QStringLiteral("Solutions for Worksheet ") + K.SubTopicHeading};
    // With no kind set there are no lines, and drawHeader draws only the rule.
    return {};
}

void DrawNonScoresFooter(fw::Graphics& g, int page, int centreX, int y, int rowHeight, int scale) {
    QString notice = AlgebraCompKestal::P().sCopyright;
    // Only the first hyphen is rewritten: "A-B-C" becomes "A#-B-C".
    const int dash = notice.indexOf(QLatin1Char('-'));
    if (dash >= 0) notice.replace(dash, 1, QStringLiteral("#-"));
    drawText(g, QStringLiteral("#c#g000000000!i") + notice + QStringLiteral("!i#c"), centreX, y, scale);
    drawText(g, QStringLiteral("#c#g000000000!iPage ") + fw::CStr(page) + QStringLiteral("!i#c"), centreX,
             y + rowHeight, scale);
}

namespace {

// Draws the header lines two at a time and the rule under them; returns the y below.
int drawHeader(fw::Graphics& g, const PageFrame& f, const QStringList& lines) {
    int y = 0;
    for (int k = 0; k < lines.size(); k += 2) {
        const QString first = kHeaderOpen + lines[k] + kHeaderClose;
        const QString second = k + 1 < lines.size() ? kHeaderOpen + lines[k + 1] + kHeaderClose : QString();
        // The first pair is stacked on two rows; later pairs share a row, the second text starting
        // 350 units from the printable edge. Two lines therefore take 2 rows, four take 3 and
        // eight take 5.
        if (k == 0) {
            drawText(g, first, f.L, y, f.s);
            y += f.rh;
            if (!second.isEmpty()) drawText(g, second, f.L, y, f.s);
        } else {
            drawText(g, first, f.L, y, f.s);
            if (!second.isEmpty()) drawText(g, second, 350 * f.s, y, f.s);
        }
        y += f.rh;
        yieldTurn();
    }
    blueLine(g, f.L, y + f.rh / 2, f.W, y + f.rh / 2, f.s);
    // The rule lies half a row below this y. The caller starts the first question a full row below
    // it, which keeps the rule clear.
    return y;
}

} // namespace

PrintReport DrawQuestionSet(PrintTarget& target, const PageFrame& f) {
    auto& K = AlgebraCompKestal::P();
    QuestionsRenderer& renderer = QuestionsRenderer::The();
    PrintReport report;
    ProgressGuard progress;
    fw::Graphics& g = target.G();

    int y = 0;
    {
        PrintingRenderer printing;
        y = drawHeader(g, f, QuestionSetHeaderLines());
    }

    // Only rows that exist in the set are printed.
    const int count = std::clamp(K.NumberOfQuestions, 0, std::max(0, K.QuesAry.Ubound(1)));
    fw::Picture scratch(kScratchWidth, kScratchHeight);
    std::unique_ptr<fw::Graphics> pg = scratch.NewGraphics();
    // A plain worksheet prints no answers. Measuring and drawing both test this flag, so the
    // recorded width matches what is printed.
    const bool answerPart = K.bQues || K.bEg || K.bSol;

    int page = 0;
    int columnX = f.L;
    int rowTop = 0;
    int h = 0;
    int previousH = 0;
    bool previousRight = false;
    int previousRightEdge = 0;
    // At least 1, so a page with no usable height still gives a valid limit for the shrinking
    // below.
    const int available = std::max(1, f.B);

    for (int i = 1; i <= count; ++i) {
        if (i == 1) progress.show(QStringLiteral("Printing..."));
        InformWinMsg(QStringLiteral("Spooling ") + fw::CStr(i));

        // Measure at scale 1 on the scratch picture: the renderer records the width.
        const QString answer = UF::RepBlueCol(quesCell(i, 3));
        const QString diagram = UF::RepBlueCol(quesCell(i, 4));
        const QString question = UF::RepBlueCol(quesCell(i, 2));
        if (answerPart) renderer.DrawEq1(*pg, i, answer, 180, -1, -1, 0, false, 0.0, 1, 0, 50, QString());
        renderer.DrawGraphObj1(*pg, diagram, i, 1, 0, 0);
        renderer.DrawEq1(*pg, i, question, -1, -1, 0, 0, false, 0.0, 1, 0, 50, QString());

        // Rows and width at the print scale, which every question of the set is drawn at,
        // so that all of them show text of one size. A measured width only chooses the
        // column: the 800 units a diagram's row records are the canvas it may use, not
        // what it draws. Only a question taller than a whole page is drawn smaller, so
        // that it still fits above the footer.
        const int rows = std::max(0, intCell(K.ArrayRange, i, 2) - intCell(K.ArrayRange, i, 1));
        const int designWidth = std::max(0, widthOf(i));
        int qs = f.s;
        // With B = 2000, s = 6 and 20 rows, the height would be 20 * 22 * 6 = 2640, so the scale
        // falls to 2000 / 440 = 4 and the height to 1760. The scale stops at 1; anything still too
        // tall is cut by the clip.
        if (rows > 0 && rows * 22 * qs > available) qs = std::max(1, available / (rows * 22));
        // Must be taken before h is overwritten: it is the height of the left neighbour when this
        // question goes to the right column.
        previousH = h;
        h = rows * 22 * qs;
        const int w = designWidth * qs;

        // A question goes right only beside a left one that ends before the gutter, and only if it
        // fits the page width itself. With L = 200, M = 500, R = 510, W = 800 and s = 1, a
        // question 280 wide ends at 480, within the limit of 490, and a next one 250 wide reaches
        // 760, so they share a row. After a right question the next always starts a new row.
        const bool right = i > 1 && !previousRight && previousRightEdge <= f.M - 10 * f.s && f.R + w <= f.W;
        columnX = right ? f.R : f.L;
        int questionTop = 0;
        if (!right) {
            previousRightEdge = f.L + w;
            questionTop = y + f.rh;
            rowTop = questionTop;
            y = questionTop + h;
        } else {
            questionTop = rowTop;
            // The next row starts below the taller of the pair: heights 66 and 110 move y to
            // rowTop + 110.
            y = rowTop + std::max(h, previousH);
        }
        // A question that would cross the bottom limit moves whole to the next page. The footer
        // must be drawn before NextPage, while the finished page is still the current one. A
        // right-hand question moves alone and becomes a left one at the top, so the following
        // question may sit beside it.
        if (y > f.B) {
            ++page;
            DrawNonScoresFooter(g, page, f.P, f.B, f.rh, f.s);
            target.NextPage();
            questionTop = 0;
            rowTop = 0;
            columnX = f.L;
            previousRightEdge = f.L + w;
            y = h;
        }
        // Taken from the final columnX, not from `right`, because the page break may have moved
        // the question to the left column.
        previousRight = columnX == f.R;

        {
            PrintingRenderer printing;
            // Nothing of the question reaches the footer, whatever its markup does.
            target.SetClip(QRect(0, questionTop, f.W, std::max(0, f.B - questionTop)));
            if (answerPart && !answer.isEmpty())
                renderer.DrawEq1(g, i, answer, columnX + 180 * qs, -1, -1, -1, false, 0.0, qs, questionTop,
                                 50, QString());
            renderer.DrawGraphObj1(g, diagram, i, qs, questionTop, columnX);
            renderer.DrawEq1(g, i, question, columnX, -1, -1, -1, false, 0.0, qs, questionTop, 50, QString());
            target.SetClip(QRect());
        }
        // `page` counts the pages already finished with a footer, so the current page is one more.
        report.boxes.append({i, page + 1, QRect(columnX, questionTop, w, h), qs});

        // Page breaks finish only the earlier pages; the last page gets its footer here.
        if (i == count) {
            ++page;
            PrintingRenderer printing;
            DrawNonScoresFooter(g, page, f.P, f.B, f.rh, f.s);
        }
        yieldTurn();
    }
    // An empty set never enters the loop but has drawn its header, so it still counts as one page.
    report.pages = std::max(1, page);
    return report;
}

// ---------------------------------------------------------------------------------
// Analysis report

AnalysisTable MakeAnalysisTable(const QStringList& headings, const QVector<QStringList>& rows) {
    AnalysisTable t;
    int printed = int(headings.size());
    for (int c = 0; c < headings.size(); ++c)
        if (fw::InStr(headings[c], QStringLiteral("Hidden")) > 0) {
            // Columns after the first hidden one are dropped as well: "Name", "Mark", "Hidden id",
            // "Extra" keeps only the first two. The titles are left empty for the caller to fill.
            printed = c;
            break;
        }
    t.headings = headings.mid(0, printed);
    t.rows.reserve(rows.size());
    for (const QStringList& row : rows) {
        QStringList cells = row.mid(0, printed);
        while (cells.size() < printed)
            cells.append(QString());
        t.rows.append(cells);
    }
    return t;
}

QStringList AnalysisTitleLines(const AnalysisChoices& a) {
    const QString chapterLine = QStringLiteral("Chapter:  ") + a.chapter;
    const QString analysis = QStringLiteral("Analysis:  ");
    // The order of the tests matters: the year level wins over the student's own view, and the
    // level text is compared only for a teacher.
    if (a.yearLevel) return {analysis + a.level, chapterLine, QString()};
    if (!a.teacher)
        return {QStringLiteral("Student:  ") + UF::SetStudFirstLastName(a.studentName) + a.attemptsNote,
                ShowClassName(), chapterLine};
    if (fw::TextEquals(a.level, QStringLiteral("Class Individual Performance")) ||
        fw::TextEquals(a.level, QStringLiteral("Class Aggregate Performance")))
        return {analysis + a.level + a.attemptsNote, QStringLiteral("Class:  ") + a.popClassStud,
                chapterLine};
    if (fw::TextEquals(a.level, QStringLiteral("Student")))
        return {analysis + a.level + QStringLiteral(" in Class ") + a.popClass + a.attemptsNote,
                QStringLiteral("Student:  ") + a.popClassStud, chapterLine};
    // An unrecognised level gives no title lines; the report then prints its table without them,
    // at the same height.
    return {};
}

namespace {

bool boldRow(const QStringList& row) {
    // Any row whose first cell begins with "Tot" is taken as a totals row. Measuring and drawing
    // both use this test, so a bold row is also measured bold.
    return !row.isEmpty() && fw::TextEquals(row.first().left(3), QStringLiteral("Tot"));
}

QString cellMarkup(const QString& text, bool bold) {
    if (bold) return QStringLiteral("#g000000000!i#b") + text + QStringLiteral("#b!i");
    return QStringLiteral("#g000000000!i") + text + QStringLiteral("!i");
}

QString headingMarkup(const QString& text) {
    return QStringLiteral("#b!i#g000000000") + text + QStringLiteral("!i#b");
}

} // namespace

QVector<int> AnalysisColumnWidths(fw::Graphics& g, const PageFrame& f, const AnalysisTable& t) {
    const int columns = int(t.headings.size());
    QVector<int> widths(columns, 0);
    g.TextFont = QStringLiteral("Times New Roman");
    g.TextSize = 13 * f.s;
    auto measure = [&](int c, const QString& text, bool bold) {
        g.Bold = bold;
        // One scale unit is added for each gap between characters: five letters measuring 300 at s
        // = 6 count as 300 + 6 * 4 = 324.
        const double w = g.StringWidth(text) + f.s * std::max(0, int(text.size()) - 1);
        widths[c] = std::max(widths[c], fw::ToInteger(std::ceil(w)));
    };
    for (int c = 0; c < columns; ++c) {
        measure(c, t.headings[c], true);
        for (const QStringList& row : t.rows)
            measure(c, row.value(c), boldRow(row));
        if (c > 0) widths[c] += 2 * f.s;
    }
    g.Bold = false;
    // A band holds the label column and at least one more: the label column takes at
    // most half the usable width, any other column at most the rest (it is clipped).
    if (columns > 0) widths[0] = std::min(widths[0], f.U / 2);
    // With U = 4600 and a label column of 1000, no other column exceeds 3600. AnalysisBands relies
    // on this: the label column and any one other column fit the usable width together.
    for (int c = 1; c < columns; ++c)
        widths[c] = std::max(1, std::min(widths[c], f.U - widths[0]));
    return widths;
}

// Fills each band greedily, counting the label column again every time because it is repeated.
// Widths 100, 60, 60, 60 in 230 give {1, 2}, as 100 + 60 + 60 = 220 fits and 280 does not, and
// then {3, 3}.
QVector<QPair<int, int>> AnalysisBands(const QVector<int>& widths, int usableWidth) {
    QVector<QPair<int, int>> bands;
    const int columns = int(widths.size());
    int start = 1;
    while (start < columns) {
        int bandWidth = widths[0] + widths[start];
        int end = start;
        while (end + 1 < columns && bandWidth + widths[end + 1] <= usableWidth) {
            ++end;
            bandWidth += widths[end];
        }
        bands.append({start, end});
        start = end + 1; // always moves on: every band takes at least one column
    }
    // The end lies before the start, so loops over the band's columns do nothing and only the
    // label column is drawn.
    if (columns == 1) bands.append({1, 0}); // the label column alone
    return bands;
}

PrintReport DrawAnalysisReport(PrintTarget& target, const PageFrame& f, const AnalysisTable& t,
                               const QString& stamp) {
    PrintReport report;
    ProgressGuard progress;
    PrintingRenderer printing;
    QuestionsRenderer& renderer = QuestionsRenderer::The();
    fw::Graphics& g = target.G();
    progress.show(QStringLiteral("Printing..."));
    // Returns with no pages when there is nothing to list; the guard still closes the progress
    // window shown just before.
    if (t.headings.isEmpty() || t.rows.isEmpty()) return report;

    const QVector<int> widths = AnalysisColumnWidths(g, f, t);
    const QVector<QPair<int, int>> bands = AnalysisBands(widths, f.U);
    const int T = 84 * f.s;
    // A page holds the heading line and at least one list row.
    const int rowsPerPage = std::max(1, (f.B - T) / f.rh - 1);

    bool first = true;
    for (const auto& band : bands) {
        int bandWidth = widths[0];
        for (int c = band.first; c <= band.second; ++c)
            bandWidth += widths[c];
        for (int from = 0; from < t.rows.size(); from += rowsPerPage) {
            // The target starts with a page open, so a new one is asked for before every page
            // except the first. All rows of one band are printed before the next band: 100 rows at
            // 39 a page in two bands make 3 + 3 = 6 pages.
            if (!first) target.NextPage();
            first = false;
            ++report.pages;
            const int to = std::min(int(t.rows.size()), from + rowsPerPage);
            // The rows on this page plus the heading row, which is repeated on every page.
            const int n = to - from + 1;
            for (int k = 0; k < 3 && k < t.titles.size(); ++k)
                drawText(g, kHeaderOpen + t.titles[k] + kHeaderClose, f.L, k * f.rh, f.s);
            blueLine(g, f.L, fw::ToInteger(3.5 * f.rh), f.L + f.U, fw::ToInteger(3.5 * f.rh), f.s);
            g.ForeColor = QColor(255, 255, 255);
            g.FillRect(f.L, T, bandWidth, n * f.rh);
            g.ForeColor = QColor(0, 0, 255);
            g.PenWidth = f.s;
            g.PenHeight = f.s;
            g.DrawRect(f.L, T, bandWidth, n * f.rh);

            auto drawColumn = [&](int c, int x, bool label) {
                // A column wider than the page is clipped at the band's edge.
                target.SetClip(QRect(x, T, widths[c], n * f.rh));
                for (int j = 0; j < n; ++j) {
                    const bool heading = j == 0;
                    const QStringList* row = heading ? nullptr : &t.rows[from + j - 1];
                    const QString field =
                        heading ? headingMarkup(t.headings[c]) : cellMarkup(row->value(c), boldRow(*row));
                    const int ty = T + f.s * (22 * j - 5);
                    if (label)
                        renderer.DrawEq1(g, kNoRow, field, x + 2 * f.s, ty, -1, -1, true, 0.0, f.s, 0, 50,
                                         QString());
                    else
                        renderer.DrawEq1(g, kNoRow, QStringLiteral("#c") + field + QStringLiteral("#c"),
                                         x + widths[c] / 2, ty, -1, -1, true, 0.0, f.s, 0, 50, QString());
                }
                // The clip must be lifted before returning, or the rules and the footer drawn next
                // would be cut to this column.
                target.SetClip(QRect());
            };
            int x = f.L;
            drawColumn(0, x, true);
            x += widths[0];
            for (int c = band.first; c <= band.second; ++c) {
                blueLine(g, x, T + f.s, x, T + n * f.rh, f.s);
                drawColumn(c, x, false);
                x += widths[c];
                yieldTurn();
            }
            // Drawn after the cells, so the rules lie over any text that touches them. The bottom
            // edge comes from the rectangle drawn earlier.
            for (int j = 0; j < n; ++j)
                blueLine(g, f.L, T + f.rh * j, f.L + bandWidth, T + f.rh * j, f.s);
            drawText(g, QStringLiteral("#c#g000000000!i") + stamp + QStringLiteral("!i#c"), f.P, f.B, f.s);
        }
    }
    return report;
}

Message MissingLettersMessage() {
    return {QStringLiteral("Some Letters Cannot Be Shown."), QStringLiteral("Missing Letters"),
            QStringLiteral(
                "This computer has no font with some of the letters of a name, so each of them is shown "
                "and printed as a small box.  An administrator can install a font that has them: for "
                "Chinese, Japanese and Korean names, the package fonts-noto-cjk (sudo apt install "
                "fonts-noto-cjk).  Then start the program again.")};
}

void InstallMissingLettersNotice() {
    fw::SetMissingLettersNotice([] {
        QCoreApplication* app = QCoreApplication::instance();
        // Without an application object there is no event loop to show the message, so the notice
        // is dropped.
        if (!app) return;
        // Passing the application as context ties the call to its lifetime: if it is destroyed
        // first, the message is not shown.
        QTimer::singleShot(0, app, [] { ResComment(MissingLettersMessage()); });
    });
}

} // namespace ChangePresentation1
