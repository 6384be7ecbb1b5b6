#pragma once
// What a printed PDF file draws, read back from its page content streams: the width of
// every stroke and the size of every run of text, in the units the pages were drawn in
// (the printer's device pixels), and the words of each page with their boxes.
#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QVector>

namespace printtest {

// The content stream of each page, in page order, inflated where it was compressed.
QVector<QByteArray> PageContents(const QString& pdfPath);

// The line width in force at each stroke of a content stream ("S", "s", "B", "b" and
// their even-odd forms), in stroke order. The graphics state stack ("q", "Q") is kept.
QVector<double> StrokeWidths(const QByteArray& content);

// One word of a page as pdftotext places it, its box in points from the page's top left.
struct PdfWord {
    int page = 0; // from 1
    QString text;
    QRectF box;
};
QVector<PdfWord> PdfWords(const QString& pdfPath);

} // namespace printtest
