/*
 * Prepares the session state for a column-layout test and parses the markup the layout leaves in
 * AnsStr. SetUp resets the properties and installs Record, which appends each closing call to the
 * one list behind ClosingCalls. After a layout has run, Working strips the question and heading,
 * ReadGrid splits what remains into rows, and RowDigits reduces a row to its number.
 */
#include "ColumnTestSupport.h"

namespace column_test {

namespace {
void Record(int rows, int extraRows) {
    ClosingCalls().push_back({rows, extraRows});
}
const QString kHeading = QStringLiteral("@&&#g000000255#bSolution:#b#g000000000@&");
} // namespace

QVector<Closing>& ClosingCalls() {
    static QVector<Closing> calls;
    return calls;
}

// Tests also call this directly inside their loops, so it must clear everything one round leaves
// behind, recorded closing calls included.
void ColumnTest::SetUp() {
    AlgebraCompKestal::ResetProperties();
    auto& k = K();
    int* rows[] = {&k.L1,  &k.L2,  &k.L3,  &k.L4,  &k.L5,  &k.L6,  &k.L7,  &k.L8,  &k.L9,
                   &k.L10, &k.L11, &k.L12, &k.L13, &k.L14, &k.L15, &k.L16, &k.L17, &k.L18,
                   &k.L19, &k.L20, &k.L21, &k.L22, &k.L23, &k.L24, &k.L25};
    // L1 becomes 0 and every other property gets its own number: L2 is 2, L25 is 25.
    for (int j = 0; j < 25; ++j)
        *rows[j] = j == 0 ? 0 : j + 1;
    k.sComma = QStringLiteral(",");
    k.QuesStr = QStringLiteral("Q");
    k.SetQuestion = QStringLiteral("QWHO4");
    k.bQues = true;
    ClosingCalls().clear();
    UserFunc7and8::SetFormPER(&Record);
}

void ColumnTest::TearDown() {
    UserFunc7and8::SetFormPER(nullptr);
}

QString ColumnTest::Working() {
    const QString prefix = K().QuesStr + kHeading;
    const QString& a = K().AnsStr;
    EXPECT_TRUE(a.startsWith(prefix)) << a.toStdString();
    // The failed expectation does not stop the test, so the whole text is handed back for the
    // caller to parse.
    return a.startsWith(prefix) ? a.mid(prefix.size()) : a;
}

// Cells count from 1. A position outside the row yields a shared empty cell whose digit and small
// value are 0, so checks may look one column past either end.
const Cell& Row::at(int cell) const {
    static const Cell empty;
    return cell >= 1 && cell <= cells.size() ? cells[cell - 1] : empty;
}

QVector<Row> ReadGrid(const QString& s, QString* rest) {
    QVector<Row> rows;
    Row row;
    bool inGrid = false;
    bool rowStarted = false;
    int lastRowEnd = 0;
    auto endRow = [&](int at) {
        rows << row;
        row = Row();
        // Inside a block the next row starts at once; after a note it starts when the
        // block opens again.
        rowStarted = inGrid;
        lastRowEnd = at;
    };
    int i = 0;
    const int n = int(s.size());
    auto startsAt = [&](const char* code) { return s.mid(i, int(qstrlen(code))) == QLatin1String(code); };
    while (i < n) {
        if (startsAt("#e")) {
            inGrid = !inGrid;
            i += 2;
            if (inGrid) rowStarted = true;
            continue;
        }
        if (!inGrid) {
            // Tested before the single "&", which would otherwise take the "@" as note text and
            // end a row.
            if (startsAt("@&")) break;
            if (s[i] == QLatin1Char('&')) {
                if (rowStarted) endRow(i + 1);
                ++i;
                continue;
            }
            if (rowStarted) row.note += s[i];
            ++i;
            continue;
        }
        // A mark counts only before the row's first cell: "#L08" gives mark "#L" and count 8.
        if ((startsAt("#L") || startsAt("#y") || startsAt("#z")) && row.cells.isEmpty()) {
            row.mark = s.mid(i, 2);
            row.markCount = s.mid(i + 2, 2).toInt();
            i += 4;
            continue;
        }
        if (startsAt("#s")) {
            const int close = s.indexOf(QLatin1String("#s"), i + 2);
            row.cells.push_back({Cell::Small, s.mid(i + 2, close - i - 2)});
            i = close + 2;
            continue;
        }
        // "^1^^" becomes one raised cell holding "1".
        if (s[i] == QLatin1Char('^')) {
            const int close = s.indexOf(QLatin1String("^^"), i + 1);
            row.cells.push_back({Cell::Raised, s.mid(i + 1, close - i - 1)});
            i = close + 2;
            continue;
        }
        if (startsAt("#m")) {
            row.cells.push_back({Cell::Times, QStringLiteral("x")});
            i += 2;
            continue;
        }
        if (s[i] == QLatin1Char('&')) {
            endRow(i + 1);
            ++i;
            continue;
        }
        row.cells.push_back(s[i] == QLatin1Char(' ') ? Cell{Cell::Empty, QString()}
                                                     : Cell{Cell::Plain, QString(s[i])});
        ++i;
    }
    if (rest) {
        // Searching from the last row's end passes over any "@&" before it.
        const int end = s.indexOf(QLatin1String("@&"), lastRowEnd);
        *rest = end < 0 ? QString() : s.mid(end + 2);
    }
    return rows;
}

QString RowDigits(const Row& row) {
    QString digits;
    for (const Cell& c : row.cells)
        if (c.isDigit() || (c.kind == Cell::Plain && c.text == QLatin1String("."))) digits += c.text;
    return digits;
}

} // namespace column_test
