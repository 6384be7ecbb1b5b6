/*
 * Turns the analysis table into CSV text, proposes a file name for it and writes it to disk.
 * AnalysisCsvText takes its width from ExportedColumnCount once and holds titles, headings and
 * rows to it, passing their texts through CsvCell. CsvFileName reads the same CsvTitles, so
 * levelIndex steers both the title lines and the name. WriteCsvFile knows nothing of the table and
 * takes finished text.
 */
#include "ScoresCsv.h"

#include "fw_strings.h"

#include <QRegularExpression>

namespace Results {

namespace {

const QString kHiddenTime = QStringLiteral("Hidden Time");

// The text before the first "." (the whole text when there is none).
QString beforeDot(const QString& s) {
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    return dot < 0 ? s : s.left(dot);
}

} // namespace

// ---- CSV export ----------------------------------------------------------------------

QString CsvCell(const QString& text) {
    static const QRegularExpression plainNumber(
        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    // Tested before the formula check: "-5" leaves here unchanged, while "-5+2" does not match and
    // becomes "'-5+2".
    if (plainNumber.match(text).hasMatch()) return text;
    QString t = text;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!t.isEmpty() && formulaStarts.contains(t.front())) t.prepend(QLatin1Char('\''));
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\r')) ||
        t.contains(QLatin1Char('\n'))) {
        // Inner quotes are doubled before the outer pair goes on, or that pair would be doubled
        // too: a"b becomes "a""b".
        t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        t = QLatin1Char('"') + t + QLatin1Char('"');
    }
    return t;
}

int ExportedColumnCount(const QStringList& headings) {
    for (qsizetype i = 0; i < headings.size(); ++i)
        if (headings[i] == kHiddenTime) return int(i);
    return int(headings.size());
}

QString AnalysisCsvText(const CsvTitles& titles, const QStringList& headings,
                        const QVector<QStringList>& rows) {
    // At least 1, as "Hidden Time" in first place or an empty heading list gives 0 and the tail's
    // length would be -1.
    const int c = std::max(1, ExportedColumnCount(headings));
    const QString tail(c - 1, QLatin1Char(','));
    const QString crlf = QStringLiteral("\r\n");
    QString out;
    auto titleLine = [&](const QString& text) { out += CsvCell(text) + tail + crlf; };
    QString analysis = QStringLiteral("Analysis:  ") + titles.levelText;
    if (titles.levelIndex == 3) analysis += QStringLiteral(" in Class ") + titles.classText;
    if (titles.levelIndex >= 1) analysis += titles.attemptsText;
    titleLine(analysis);
    if (titles.levelIndex == 1 || titles.levelIndex == 2)
        titleLine(QStringLiteral("Class:  ") + titles.classStudText);
    if (titles.levelIndex == 3) titleLine(QStringLiteral("Student:  ") + titles.classStudText);
    titleLine(QStringLiteral("Chapter:  ") + titles.chapterText);
    out += tail + crlf;
    auto cellsLine = [&](const QStringList& cells) {
        QStringList line;
        // value() gives an empty text past the end, so a short row is padded to c fields; cells
        // from the hidden column on are dropped.
        for (int i = 0; i < c; ++i)
            line << CsvCell(cells.value(i));
        out += line.join(QLatin1Char(',')) + crlf;
    };
    cellsLine(headings);
    for (const QStringList& row : rows)
        cellsLine(row);
    return out;
}

QString CsvFileName(const QString& yrStr, const CsvTitles& titles) {
    QString name = QStringLiteral("yr") + yrStr;
    switch (titles.levelIndex) {
    case 1:
        name += QStringLiteral("_class") + titles.classStudText + QStringLiteral("_aggregate");
        break;
    case 2:
        name += QStringLiteral("_class") + titles.classStudText + QStringLiteral("_individual");
        break;
    case 3:
        name +=
            QStringLiteral("_class") + titles.classText + QStringLiteral("_student") + titles.classStudText;
        break;
    default:
        break;
    }
    // With year 7, level 1, class 7B and chapter "3. Fractions" the name is
    // yr7_class7B_aggregate_chapter_3.csv.
    name += QStringLiteral("_chapter_") + beforeDot(titles.chapterText) + QStringLiteral(".csv");
    // Applied to the whole name, so a student "Lee, Sam" becomes Lee_Sam.
    name.replace(QStringLiteral(", "), QStringLiteral("_"));
    // Only a suggestion for the save dialog, but never a path.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name;
}

bool WriteCsvFile(const fw::FolderItem& file, const QString& text, int* code, fw::AtSaveName* refusedAt) {
    fw::TextOutputStream out = fw::TextOutputStream::Create(file);
    // Taken before the open check, so the caller learns of a refusal on the failing path too.
    if (refusedAt) *refusedAt = out.RefusedAt();
    if (!out.IsOpen()) {
        // A failed open never reports 0: without a code of its own it counts as access denied.
        if (code) *code = out.LastErrorCode() ? out.LastErrorCode() : int(fw::kAccessDenied);
        return false;
    }
    out.Write(text);
    // The result rests on Close, so success is not known before it returns.
    const bool ok = out.Close();
    if (code) *code = ok ? int(fw::kNoError) : out.LastErrorCode();
    return ok;
}

} // namespace Results
