#pragma once
// Question sets made by the real cycle, headlessly, and printed into PDF files in the
// build folder; the PDF text and page count come from pdftotext, and pdftoppm keeps the
// pages as PNG files for a person to look at.
#include "PrintLayout.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace printtest {

enum class Kind { Interactive, Example, Worksheet, WorksheetAndSolutions };

// Runs a set of `count` questions of `code` through the cycle. At each scorecard
// (after each pass) `atResult` is called with the state as it then is: a worksheet
// with solutions calls it twice, after the worksheet and after the solutions.
// Returns the cycle's error text, empty on success.
QString RunSet(const QString& code, int count, Kind kind, quint64 seed,
               const std::function<void()>& atResult);
// The same with one question of each code, in order (a set of mixed kinds, as a
// revision set holds).
QString RunSet(const QStringList& codes, Kind kind, quint64 seed, const std::function<void()>& atResult);

// A4 PDF at the printer's high resolution.
struct PdfResult {
    ChangePresentation1::PrintReport report;
    ChangePresentation1::PageFrame frame;
    QString path;
};
PdfResult PrintSetToPdf(const QString& name);
PdfResult PrintAnalysisToPdf(const QString& name, const ChangePresentation1::AnalysisTable& table);
// The same with the date stamp given.
PdfResult PrintAnalysisToPdf(const QString& name, const ChangePresentation1::AnalysisTable& table,
                             const QString& stamp);

// The text of a PDF, pages separated by form feeds, and the number of its pages.
QString PdfText(const QString& path);
int PdfPages(const QString& path);
// Keeps the pages as PNG files beside the PDF (name-1.png, ...).
void KeepPngPages(const QString& path);

QString OutputDir();

} // namespace printtest
