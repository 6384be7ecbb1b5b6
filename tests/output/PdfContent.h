#pragma once
// What a printed PDF file draws, read back from its page content streams: the width of
// every stroke and the size of every run of text, in the units the pages were drawn in
// (the printer's device pixels), the words of each page with their boxes, and the box
// of every path a page paints (rules, frames, filled shapes).
#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

namespace printtest {

// The content stream of each page, in page order, inflated where it was compressed.
QVector<QByteArray> PageContents(const QString& pdfPath);

// The line width in force at each stroke of a content stream ("S", "s", "B", "b" and
// their even-odd forms), in stroke order. The graphics state stack ("q", "Q") is kept.
QVector<double> StrokeWidths(const QByteArray& content);

// One word of a page as pdftotext places it (its text as printed, "&" and quotes
// included), its box in points from the page's top left.
struct PdfWord {
    int page = 0; // from 1
    QString text;
    QRectF box;
};
QVector<PdfWord> PdfWords(const QString& pdfPath);

// Checks that the words of one printed line (those of `page` whose boxes stand at `top`)
// show the right-to-left letters of `typed` right to left: within each run of the typed
// text not broken by a left-to-right letter, every right-to-left letter stands left of
// the one typed before it. The font's joined forms are read as the letters they are, and
// a ligature's letters (lam-alef) as standing right to left within its glyph.
// Returns what is wrong, empty when all is in order, and counts the letters found.
QString RightToLeftOrderFault(const QVector<PdfWord>& words, int page, double top, const QString& typed,
                              int* lettersFound = nullptr);

// The size of each page in points (its media box), in page order.
QVector<QSizeF> PageSizes(const QString& pdfPath);

// One path that a page paints (stroked, filled or both), its box in points from the
// page's top left as a PdfWord's is: the points of the path taken through the current
// transformation, a stroke's box grown by half its line width on every side. A path
// that only clips ("n") paints nothing and is not listed.
struct PdfPath {
    int page = 0; // from 1
    QRectF box;
};
QVector<PdfPath> PdfPaths(const QString& pdfPath);

} // namespace printtest
