/*
 * Splits CSV text into rows of cells in one pass, with a flag that tells whether the current
 * character lies inside quotes. Malformed endings are reported as test failures, yet the rows
 * completed so far are still returned.
 */
#pragma once
// The analysis tests read exported CSV back the way spreadsheet programs do.
#include <QString>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>

// A strict RFC 4180 reader, as spreadsheet programs read the file.
inline QVector<QStringList> parseCsv(const QString& text) {
    QVector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            // Tested before the closing quote: in "say ""hi""" the pair gives one quote character
            // and the cell stays open.
            if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                cell += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            row << cell;
            cell.clear();
        } else if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            ++i;
        } else {
            // A CR with no LF after it, or an LF by itself, also lands here as cell text and ends
            // no row.
            cell += ch;
        }
    }
    EXPECT_FALSE(quoted);
    EXPECT_TRUE(cell.isEmpty() && row.isEmpty()) << "the last line has no CR LF";
    return rows;
}
