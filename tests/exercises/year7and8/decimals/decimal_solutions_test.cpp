// The worked solutions of the decimal questions through the real question cycle: the
// column working of the question's own numbers, the chains of equalities of division,
// rounding and recurring decimals, and the rows each answer takes on screen and on a
// worksheet.
#include "DecimalsTestSupport.h"

#include "AlgebraCompKestal.h"

#include <QRegularExpression>

using namespace Year7and8DecimalsTest;

namespace {

// The column working at the head of a solution: what it shows row by row, without
// spaces, carries, rules and notes ("#m" read as "x"), and the notes beside its rows.
struct Grid {
    // Row texts from top to bottom with the operator kept in front, as in "+4.59" or "x5.6".
    // Decimal points and padding zeros stay, so a missing zero shows up as a mismatch.
    QStringList rows;
    // Captured note texts in the order they occur in the working. They are not linked to an entry
    // of `rows`.
    QStringList notes;
};

// Reduces the marked-up grid to plain rows by stripping it in a fixed order: cut off what follows
// the grid, collect and remove the notes, remove the layout marks, then split at "&". A failed
// opening check is recorded, but the parsing still goes on.
Grid ReadGrid(const QString& working) {
    EXPECT_TRUE(working.startsWith(QStringLiteral("#e"))) << working.toStdString();
    // The first "@&" closes the grid. The money problems have further "@&" marks in their
    // conclusion, so searching for the last one would pull sentences into the rows. Without any
    // mark, indexOf gives -1 and left(-1) keeps the whole string.
    QString grid = working.left(working.indexOf(QStringLiteral("@&")));
    Grid out;
    // The lazy `.*?` stops at the nearest closing mark. A greedy match would swallow everything
    // from the first note to the last and return one note instead of three.
    static const QRegularExpression note(QStringLiteral("#\\{1!i(.*?)!i#\\}1"));
    for (auto it = note.globalMatch(grid); it.hasNext();)
        out.notes << it.next().captured(1);
    // Notes have to go before the spaces and marks do. Otherwise their words would stay in the
    // row, and this pattern would no longer be what separates them from the digits.
    grid.remove(note);
    // A carry is dropped together with its digit: the `\d` inside the "^" and "#s" marks belongs
    // to the match. Removing the marks alone would leave an extra digit in the row and change the
    // number read.
    grid.remove(QRegularExpression(QStringLiteral("\\^\\d\\^\\^|#s\\d#s|#[Lyz]\\d\\d|#e| ")));
    grid.replace(QStringLiteral("#m"), QStringLiteral("x"));
    // Rows that held nothing but marks are empty by now and are skipped, so the expected lists
    // name just the rows with figures or an operator.
    for (const QString& row : grid.split(QLatin1Char('&')))
        if (!row.isEmpty()) out.rows << row;
    return out;
}

class DecimalSolutionsTest : public Fixture {
  protected:
    // The rows a question takes as the layout counts them, for a worked solution that
    // reserves `rows` rows, in an output kind: found from a Year 7 question whose answer
    // reserves six.
    int LayoutRows(Kind kind, int rows) {
        // Runs a question of its own, so a caller must work out its expected rows before starting
        // the question under test, and start afresh after it. The difference from a six-row answer
        // is what counts: if that question takes N rows, an answer reserving 11 takes N + 5.
        Fresh();
        const int sixRows = Run(QStringLiteral("QWHO3"), 1, {2, 3}, kind).correctDown;
        return sixRows - 6 + rows;
    }
};

// One sum or difference set out in columns. The expected rows include the result as the last
// entry.
struct ColumnCase {
    const char* name;
    const char* code;
    int item;
    // Whole numbers as drawn; the item decides where the decimal point goes. For example, 123 is
    // 1.23 in QDEC7 item 10 but 12.3 in QDEC8 item 1.
    Values values;
    QStringList rows;
    // Rows reserved for the worked solution, before the two further rows that the interactive
    // checks add.
    int reserved;
};

TEST_F(DecimalSolutionsTest, AdditionInColumns) {
    // clang-format off
    const ColumnCase cases[] = {
        {"tenths", "QDEC7", 2, {4, 5}, {"0.4", "+0.5", "0.9"}, 8},
        {"hundredths with a carry", "QDEC7", 10, {123, 459}, {"1.23", "+4.59", "5.82"}, 8},
        {"ten-thousandths", "QDEC7", 20, {12345, 67891}, {"1.2345", "+6.7891", "8.0236"}, 8},
        {"two numbers padded to hundredths", "QDEC8", 1, {123, 456, 1, 1}, {"12.30", "+4.56", "16.86"}, 8},
        {"item 9: two numbers", "QDEC8", 9, {12345, 67891, 1, 1}, {"123.4500", "+6.7891", "130.2391"}, 8},
        {"item 10: three numbers", "QDEC8", 10, {45, 327, 5678}, {"4.50", "3.27", "+56.78", "64.55"}, 9},
        {"item 12: three numbers", "QDEC8", 12, {45, 327, 5678}, {"4.50", "3.27", "+56.78", "64.55"}, 9},
        {"item 13: four numbers", "QDEC8", 13, {12345, 6789, 12345, 45},
         {"123.450", "67.890", "12.345", "+4.500", "208.185"}, 10},
        {"item 15: four numbers", "QDEC8", 15, {12345, 6789, 12345, 45},
         {"123.450", "67.890", "12.345", "+4.500", "208.185"}, 10},
        {"item 16: two numbers", "QDEC8", 16, {123, 456, 1, 1}, {"12.30", "+4.56", "16.86"}, 8},
        {"item 19: three numbers", "QDEC8", 19, {45, 327, 5678}, {"4.50", "3.27", "+56.78", "64.55"}, 9},
        {"item 20: four numbers", "QDEC8", 20, {12345, 6789, 12345, 45},
         {"123.450", "67.890", "12.345", "+4.500", "208.185"}, 10},
        {"the second code works the same", "QARI25", 10, {45, 327, 5678}, {"4.50", "3.27", "+56.78", "64.55"}, 9},
    };
    // clang-format on
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Interactive);
        const QString working = Working(o);
        // The rows are compared without carries, so this checks the figures and their padding but
        // not the carry digits.
        EXPECT_EQ(ReadGrid(working).rows, c.rows) << working.toStdString();
        // An addition ends with its grid; no concluding sentence follows as in the money problems.
        EXPECT_TRUE(working.endsWith(QStringLiteral("#e@&"))) << working.toStdString();
        EXPECT_EQ(o.correctDown, c.reserved + 2);
        EXPECT_EQ(o.count, 1);
    }
}

// The drawn values play two roles here. In items 1, 6, 7, 22 and 23 the first value is the answer
// and the top number is the sum: 23 and 45 give 6.8 - 4.5 = 2.3. In the other items listed the
// first value is the top number itself: 567 and 1234 give 56.70 - 12.34 = 44.36. Swapping the two
// readings would still give a tidy subtraction, but not the question's.
TEST_F(DecimalSolutionsTest, SubtractionInColumnsShowsTheQuestionsNumbers) {
    // clang-format off
    const ColumnCase cases[] = {
        {"item 1: tenths", "QDEC9", 1, {23, 45}, {"6.8", "-4.5", "2.3"}, 8},
        {"item 6: tenths of y + z", "QDEC9", 6, {123, 234}, {"35.7", "-23.4", "12.3"}, 8},
        {"item 7: hundredths of y + z", "QDEC9", 7, {1234, 2345}, {"35.79", "-23.45", "12.34"}, 8},
        {"item 10: tenths less hundredths", "QDEC9", 10, {567, 1234}, {"56.70", "-12.34", "44.36"}, 8},
        {"item 13: hundredths less tenths", "QDEC9", 13, {12345, 123}, {"123.45", "-12.30", "111.15"}, 8},
        {"item 16: a whole number", "QDEC9", 16, {345, 1234}, {"345.00", "-12.34", "332.66"}, 8},
        {"item 19: thousandths", "QDEC9", 19, {654321, 1234}, {"654.321", "-12.340", "641.981"}, 8},
        {"item 22: tenths again", "QDEC9", 22, {23, 45}, {"6.8", "-4.5", "2.3"}, 8},
        {"item 23: tenths of three-digit numbers", "QDEC9", 23, {123, 234}, {"35.7", "-23.4", "12.3"}, 8},
        {"item 27: the whole number", "QDEC9", 27, {345, 1234}, {"345.00", "-12.34", "332.66"}, 8},
        {"item 28: thousandths", "QDEC9", 28, {654321, 1234}, {"654.321", "-12.340", "641.981"}, 8},
    };
    // clang-format on
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Interactive);
        // The shorter decimal part must be filled with zeros up to the longer one, so the whole
        // number 345 less 12.34 has to appear as 345.00.
        EXPECT_EQ(ReadGrid(Working(o)).rows, c.rows) << Working(o).toStdString();
        EXPECT_EQ(o.correctDown, c.reserved + 2);
    }
}

// The factors are multiplied as whole numbers and the point is placed at the end by adding the
// decimal places. For 2.34 x 5.6 the partial products are 234 x 6 = 1404 and 234 x 50 = 11700,
// their sum is 13104, and 2 + 1 = 3 places give 13.104. A one-digit second factor has no partial
// rows, which is why it reserves 8 rows and not 10.
TEST_F(DecimalSolutionsTest, ProductsByLongMultiplication) {
    const struct {
        const char* name;
        int item;
        Values values;
        QStringList rows;
        // Three notes: the decimal places of the two factors, then their total for the answer. The
        // last case needs leading zeros: 123 x 4 = 492 with 3 + 2 = 5 places is 0.00492.
        QStringList notes;
        int reserved;
        // clang-format off
    } cases[] = {
        {"a one-digit second factor", 1, {23, 4}, {"2.3", "x0.4", "0.92"},
         {"1 decimal place", "1 decimal place", "2 decimal places in the answer"}, 8},
        {"a two-digit second factor", 13, {234, 56}, {"2.34", "x5.6", "1404", "11700", "13.104"},
         {"2 decimal places", "1 decimal place", "3 decimal places in the answer"}, 10},
        {"hundredths of the second factor", 20, {123, 4}, {"0.123", "x0.04", "0.00492"},
         {"3 decimal places", "2 decimal places", "5 decimal places in the answer"}, 8},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const Outcome o = Run(QStringLiteral("QDEC14"), c.item, c.values, Kind::Interactive);
        const QString working = Working(o);
        const Grid grid = ReadGrid(working);
        EXPECT_EQ(grid.rows, c.rows) << working.toStdString();
        // Singular and plural matter in this comparison: "1 decimal place" but "2 decimal places".
        EXPECT_EQ(grid.notes, c.notes);
        EXPECT_TRUE(working.endsWith(QStringLiteral("&@&"))) << working.toStdString();
        EXPECT_EQ(o.correctDown, c.reserved + 2);
        EXPECT_EQ(o.count, 1);
    }
}

// The product keeps the places given by the multiplication, while the sentence uses money. For
// petrol 724 x 356 = 257744 gives 2577.44 cents, shown as $25.77. For carrots $3.80 enters the
// grid as 3.8, so 38 x 235 = 8930 with three places reads 8.930 in the grid and $8.93 in the
// conclusion.
TEST_F(DecimalSolutionsTest, MoneyProblemsMultiplyAndConclude) {
    const QString cent = QStringLiteral("\u00a2");
    const struct {
        const char* name;
        const char* code;
        int item;
        Values values;
        QStringList rows;
        // The text from the end of the grid to the end of the working, markup included.
        QString conclusion;
        // Petrol takes 16 rows against 14 for the carrots, as its conclusion also converts cents
        // to dollars.
        int reserved;
        // clang-format off
    } cases[] = {
        {"petrol: the cost in cents, then in dollars", "QDEC15", 1, {724, 356},
         {"72.4", "x35.6", "4344", "36200", "217200", "2577.44"},
         "!i35.6 L#m72.4" + cent + "/L = 2577.44" + cent + "!i@&2577.44" + cent + " = $25.77" +
             Note("Move the decimal point two places to the left") + "@&&!iSo, $25.77 was paid.!i@&&",
         16},
        {"carrots by the kilogram", "QDEC15", 2, {380, 235, 3, 1}, {"3.8", "x2.35", "190", "1140", "7600", "8.930"},
         "!i2.35 kg#m$3.80/kg = $8.93!i@&!iSo, Laura paid $8.93 for her carrots.!i@&&", 14},
        {"the second code works the same", "QARI28", 2, {380, 235, 3, 1},
         {"3.8", "x2.35", "190", "1140", "7600", "8.930"},
         "!i2.35 kg#m$3.80/kg = $8.93!i@&!iSo, Laura paid $8.93 for her carrots.!i@&&", 14},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Interactive);
        const QString working = Working(o);
        EXPECT_EQ(ReadGrid(working).rows, c.rows) << working.toStdString();
        // Compared as a suffix because the grid, checked row by row above, comes first with its
        // carries and marks.
        EXPECT_TRUE(working.endsWith(c.conclusion)) << working.toStdString();
        EXPECT_EQ(o.correctDown, c.reserved + 2);
    }
}

// Unlike a column case, this holds the complete working as one string, so a changed space, note or
// row break makes the case fail.
struct TextCase {
    const char* name;
    const char* code;
    int item;
    Values values;
    QString working;
    int reserved;
};

// Division draws the answer, the divisor's digits and the divisor's places: 7, 4 and 1 make 7 x 4
// = 28, asked as 2.8 divided by 0.4. Rounding draws the digits, the places to keep and the places
// given: 123457, 1 and 4 make 12.3457 rounded to 12.3. When the places kept match a smaller unit,
// the working first states the conversion and reserves 9 rows instead of 6. The grams case is an
// exact half: 50.0005 must go up to 50.001.
TEST_F(DecimalSolutionsTest, ChainsOfEqualities) {
    // clang-format off
    const TextCase cases[] = {
        {"division: one place", "QDEC20", 3, {7, 4, 1},
         "2.8#d0.4& = !f[2.8]/[0.4]" + Note("Move the decimal point 1 place to the right") + "& = !f[28]/[4]" +
             Note("Divide by 4") + "& = 7@&&",
         11},
        {"division: two places", "QDEC20", 14, {120, 3, 2},
         "3.6#d0.03& = !f[3.6]/[0.03]" + Note("Move the decimal point 2 places to the right") + "& = !f[360]/[3]" +
             Note("Divide by 3") + "& = 120@&&",
         11},
        {"division: a four-digit numerator", "QDEC20", 15, {990, 9, 2},
         "89.1#d0.09& = !f[89.1]/[0.09]" + Note("Move the decimal point 2 places to the right") +
             "& = !f[8910]/[9]" + Note("Divide by 9") + "& = 990@&&",
         11},
        {"rounding to places", "QDEC21", 2, {123457, 1, 4, 0, 3},
         "12.3457!i m!i = 12.3!i m!i" + Note("To 1 decimal place") + "@&&", 6},
        {"rounding to the nearest integer", "QDEC21", 6, {2347, 0, 2, 0, 1},
         "23.47!i cm!i = 23!i cm!i" + Note("To the nearest integer") + "@&&", 6},
        {"rounding to millimetres", "QDEC21", 1, {3456, 1, 2, 0, 1},
         "10!i mm!i = 1!i cm!i@&!i!t1!i mm!i = 0.1!i cm!i@&&34.56!i cm!i = 34.6!i cm!i" +
             Note("To the nearest millimetre") + "@&&",
         9},
        {"rounding to centimetres", "QDEC21", 2, {123457, 2, 4, 0, 3},
         "100!i cm!i = 1!i m!i@&!i!t1!i cm!i = 0.01!i m!i@&&12.3457!i m!i = 12.35!i m!i" +
             Note("To the nearest centimetre") + "@&&",
         9},
        {"rounding metres to millimetres", "QDEC21", 2, {123457, 3, 4, 0, 3},
         "1000!i mm!i = 1!i m!i@&!i!t1!i mm!i = 0.001!i m!i@&&12.3457!i m!i = 12.346!i m!i" +
             Note("To the nearest millimetre") + "@&&",
         9},
        {"rounding to metres", "QDEC21", 3, {456789, 3, 4, 0, 3},
         "1000!i m!i = 1!i km!i@&!i!t1!i m!i = 0.001!i km!i@&&45.6789!i km!i = 45.679!i km!i" +
             Note("To the nearest metre") + "@&&",
         9},
        {"rounding to grams", "QDEC21", 4, {500005, 3, 4, 0, 3},
         "1000!i g!i = 1!i kg!i@&!i!t1!i g!i = 0.001!i kg!i@&&50.0005!i kg!i = 50.001!i kg!i" +
             Note("To the nearest gram") + "@&&",
         9},
        {"rounding to millilitres", "QDEC21", 5, {990009, 3, 4, 0, 3},
         "1000!i mL!i = 1!i L!i@&!i!t1!i mL!i = 0.001!i L!i@&&99.0009!i L!i = 99.001!i L!i" +
             Note("To the nearest millilitre") + "@&&",
         9},
        {"sevenths: twelve digits", "QDEC22", 3, {7, 1, 2},
         "!f[1]/[7]& = 0.142857142857..." + Note("Recurring decimal") + "& = 0.14" +
             Note("Rounded to 2 decimal places") + "@&&",
         10},
        {"thirds: six digits, cut not rounded", "QDEC22", 1, {3, 2, 1},
         "!f[2]/[3]& = 0.666666..." + Note("Recurring decimal") + "& = 0.7" + Note("Rounded to 1 decimal place") +
             "@&&",
         10},
        {"a quotient above 1", "QDEC22", 4, {9, 10, 1},
         "!f[10]/[9]& = 1.111111..." + Note("Recurring decimal") + "& = 1.1" + Note("Rounded to 1 decimal place") +
             "@&&",
         10},
        {"elevenths", "QDEC22", 5, {11, 1, 2},
         "!f[1]/[11]& = 0.090909..." + Note("Recurring decimal") + "& = 0.09" +
             Note("Rounded to 2 decimal places") + "@&&",
         10},
    };
    // clang-format on
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Interactive);
        // The whole string is compared, so the order of the steps is fixed as well as their
        // figures.
        EXPECT_EQ(Working(o), c.working);
        EXPECT_EQ(o.correctDown, c.reserved + 2);
        EXPECT_EQ(o.count, 1);
    }
}

// The recurring decimal shows the true leading digits of the fraction, cut after six
// decimals (twelve for the sevenths): its last shown digit is never rounded up, so the
// repeating pattern stays whole.
TEST_F(DecimalSolutionsTest, RecurringDecimalsShowTheirTrueLeadingDigits) {
    // The sevenths have a period of six digits, so twelve digits show it twice. Cases such as 2/3
    // and 17/9 tell cutting from rounding: 0.666666 and 1.888888 are expected, where rounding the
    // sixth place would give 0.666667 and 1.888889.
    const struct {
        const char* fraction;
        const char* code;
        int item;
        Values values; // denominator y, numerator z, places u
        // Kept as text and not as a number, so that the final zero of "0.909090" survives.
        const char* digits;
        // clang-format off
    } cases[] = {
        {"1/7", "QDEC22", 3, {7, 1, 2}, "0.142857142857"},
        {"2/7", "QDEC22", 3, {7, 2, 2}, "0.285714285714"},
        {"3/7", "QDEC22", 8, {7, 3, 1}, "0.428571428571"},
        {"4/7", "QDEC22", 3, {7, 4, 3}, "0.571428571428"},
        {"5/7", "QDEC22", 3, {7, 5, 4}, "0.714285714285"},
        {"6/7", "QDEC22", 8, {7, 6, 3}, "0.857142857142"},
        {"1/3", "QDEC22", 1, {3, 1, 1}, "0.333333"},
        {"2/3", "QDEC22", 6, {3, 2, 4}, "0.666666"},
        {"1/6", "QDEC22", 2, {6, 1, 2}, "0.166666"},
        {"5/6", "QDEC22", 7, {6, 5, 3}, "0.833333"},
        {"17/9", "QDEC22", 4, {9, 17, 2}, "1.888888"},
        {"10/9", "QDEC22", 9, {9, 10, 1}, "1.111111"},
        {"1/11", "QDEC22", 5, {11, 1, 2}, "0.090909"},
        {"10/11", "QDEC22", 10, {11, 10, 4}, "0.909090"},
        {"6/7 under the second code", "QARI31", 3, {7, 6, 2}, "0.857142857142"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        Fresh();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Interactive);
        // The three dots directly after the digits also fix how many are shown: a seventh digit
        // would stand where the first dot is expected. The values hold the denominator first,
        // hence z before y.
        const QString expected = QStringLiteral("!f[%1]/[%2]& = %3...")
                                     .arg(c.values.z)
                                     .arg(c.values.y)
                                     .arg(QString::fromLatin1(c.digits));
        // Only the beginning is checked, because the rounded value that follows depends on the
        // places drawn.
        EXPECT_TRUE(Working(o).startsWith(expected)) << Working(o).toStdString();
    }
}

// The score stays at 0 and the marking says so, yet the solution is still written to its end, just
// as after a correct answer.
TEST_F(DecimalSolutionsTest, AWrongAnswerIsMarkedWrong) {
    Fresh();
    // One wrong answer, then the step that moves on.
    ui.script = {Step::Wrong, Step::Continue};
    const Outcome o = Run(QStringLiteral("QDEC21"), 1, {3456, 1, 2, 0, 1}, Kind::Interactive);
    EXPECT_EQ(o.count, 0);
    EXPECT_TRUE(o.marking.contains(QStringLiteral("is incorrect"))) << o.marking.toStdString();
    EXPECT_TRUE(Working(o).endsWith(Note("To the nearest millimetre") + "@&&"));
}

// A worksheet marks nothing and writes no working, and reserves the rows of the answer.
TEST_F(DecimalSolutionsTest, WorksheetsReserveTheRowsOfTheAnswer) {
    // These cases reserve fewer rows than their interactive counterparts where the working is
    // long: QDEC14 item 13 takes 8 here against 10, QDEC15 item 1 takes 8 against 16, and QDEC21
    // item 1 takes 6 against 9. Division and recurring decimals keep the same 11 and 10.
    const struct {
        const char* code;
        int item;
        Values values;
        int reserved;
        // clang-format off
    } cases[] = {
        {"QDEC7", 10, {123, 456}, 8},
        {"QDEC8", 1, {123, 456, 1, 1}, 8},
        {"QDEC8", 10, {45, 327, 5678}, 9},
        {"QDEC8", 13, {12345, 6789, 12345, 45}, 10},
        {"QDEC9", 16, {345, 1234}, 8},
        {"QDEC14", 13, {234, 56}, 8},
        {"QDEC15", 1, {724, 356}, 8},
        {"QDEC15", 2, {380, 235, 3, 1}, 8},
        {"QDEC20", 3, {7, 4, 1}, 11},
        {"QDEC21", 1, {3456, 1, 2, 0, 1}, 6},
        {"QDEC21", 2, {123457, 1, 4, 0, 3}, 6},
        {"QDEC22", 3, {7, 1, 2}, 10},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 item %2").arg(c.code).arg(c.item).toStdString());
        // Has to come before the Fresh() below, since it runs a reference question itself.
        const int expected = LayoutRows(Kind::Worksheet, c.reserved);
        Fresh();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Worksheet);
        EXPECT_EQ(o.correctDown, expected);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:")));
        EXPECT_TRUE(o.marking.isEmpty());
        // No row adjustment may be left over in the shared layout state once the question is done.
        EXPECT_EQ(AlgebraCompKestal::P().Adjdown, 0);
    }
}

// The solutions sheet of a worksheet writes the same working, without the marking.
TEST_F(DecimalSolutionsTest, SolutionSheetsShowTheWorking) {
    Fresh();
    const Outcome o = Run(QStringLiteral("QDEC20"), 3, {7, 4, 1}, Kind::WorksheetWithSolutions);
    // Checked on the raw solution text and as a suffix, so whatever the sheet puts in front of the
    // working does not matter here.
    EXPECT_TRUE(o.solution.endsWith(QStringLiteral("& = !f[28]/[4]") + Note("Divide by 4") + "& = 7@&&"))
        << o.solution.toStdString();
}

} // namespace
