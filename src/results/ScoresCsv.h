#pragma once
// The CSV export of the analysis: its cells, lines, file name and the file written whole.
#include "fw_folderitem.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace Results {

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
// Written to a temporary file renamed over the target on success only. What stands at the
// name and bars the save (a link or another account's file in a folder others may write)
// in *refusedAt, when asked for; Free otherwise.
bool WriteCsvFile(const fw::FolderItem& file, const QString& text, int* code,
                  fw::AtSaveName* refusedAt = nullptr);

} // namespace Results
