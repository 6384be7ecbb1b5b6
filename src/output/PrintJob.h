#pragma once
// A print job on a QPrinter (paper or PDF): the page frame from the printer, the page
// setup kept as one text across runs ("PrinterSetup2"), and the painter target that the
// shared page drawing uses. The dialogs that choose the printer belong to the windows.
#include "PrintLayout.h"

#include <QDateTime>
#include <QLocale>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

class QPdfWriter;
class QPrinter;

namespace ChangePresentation1 {

// A print job that could not be started or finished.
class PrintFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Whether the open file is a PDF written whole: it starts with the header, its last line is
// the end marker, and the cross-reference offset of the trailer lies inside the file at the
// cross-reference table (the PDF engine does not report a failed write).
bool IsWholePdf(int fd);

PrinterGeometry GeometryOf(QPrinter& printer);
PrinterGeometry GeometryOf(const QPageLayout& layout, int resolution);

// The page setup as one line of text: paper size, orientation and margins.
QString PageSetupString(const QPageLayout& layout);
// The page layout a stored text names; nothing for a text that is not one (it is
// outside input: every number is checked).
std::optional<QPageLayout> ParsePageSetup(const QString& text);
// Puts a page layout on the printer. The paper and orientation always hold; where a
// print queue cannot print as near the edge as the margins ask, they are widened to what
// it can. False when the printer takes not even the paper.
bool ApplyPageLayout(QPrinter& printer, const QPageLayout& layout);
// Puts the stored page setup on the printer; false when the text names none.
bool ApplyPageSetup(QPrinter& printer, const QString& text);
// Keeps a confirmed page setup: in sPageSetup and in its preference file, written behind
// the window only when the text changed. Returns true when it changed.
bool StorePageSetup(const QString& setup);

// The paper of the system locale where no print queue says which: Letter where the
// locale's country prints on it, A4 elsewhere.
QPageSize::PageSizeId LocalePaper(const QLocale& locale);
// A page setup on that paper, upright, with margins a printer can print at.
QPageLayout LocalePageLayout(const QLocale& locale);

// The name of a print job of the loaded question set or sheet, as the print queue lists
// it: what the sheet is (worksheet, its solutions, example sheet, test, a student's
// results) with its chapter and exercise.
QString QuestionSetJobName();
// The name of a print job of the analysis report: its title lines.
QString AnalysisJobName(const AnalysisTable& table);
// The name of the PDF file a job is offered as: the job's name with every character a
// file name cannot hold, here or on a memory stick, made a space, no leading dot or
// hyphen, not overlong, and ".pdf".
QString PdfFileName(const QString& jobName);

// Draws the loaded question set or sheet into the printer, one page after another.
// Throws PrintFailure when the printer cannot be drawn on.
PrintReport PrintQuestionSet(QPrinter& printer);
// The same into a PDF file of the program's own (a job for a print queue, drawn at the
// queue's resolution on the page layout of its printer): no print server is asked.
PrintReport PrintQuestionSet(QPdfWriter& pdf);
PrintReport PrintAnalysis(QPdfWriter& pdf, const AnalysisTable& table, const QString& stamp);
// Draws pages of any kind into the printer through the shared print target; a PDF goes
// to a hidden file beside its target and replaces it only when written whole. Throws
// PrintFailure when the printer cannot be drawn on or the PDF cannot be put in place.
PrintReport PrintPages(QPrinter& printer, const std::function<PrintReport(PrintTarget&)>& draw);
// Draws the analysis report; `stamp` is the date and time line of every page.
PrintReport PrintAnalysis(QPrinter& printer, const AnalysisTable& table, const QString& stamp);
// The date and time line of an analysis report printed at `when`, in the default locale.
QString PrintStamp(const QDateTime& when);
// The date and time line of an analysis report printed now.
QString PrintStamp();

} // namespace ChangePresentation1
