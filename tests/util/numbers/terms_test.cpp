// Signed terms, coefficients, working-line notes, powers, roots, degrees, points and
// table cells.
#include "UfNumbersFixture.h"

namespace {
// actual holds a finished text: all the calls in a row list run while the list is being built,
// before expectRows starts. Shared settings such as sComma must therefore be in place before the
// list, and a crash inside a call is reported without a row name.
struct TextRow {
    const char* name;
    QString actual;
    const char* expected;
};

void expectRows(std::initializer_list<TextRow> rows) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, QString::fromUtf8(row.expected));
    }
}
} // namespace

using UfTerms = UfNumbersTest;

// The sign becomes a spaced operator followed by the absolute value, ready to be appended to an
// expression: -2.5 gives " - 2.5". InvSignStr swaps the operator and counts zero as positive, so a
// shown zero reads " - 0". The flag affects zero only.
TEST_F(UfTerms, SignedNumberTerms) {
    expectRows({
        {"RSS positive", UF::RSS(3, false), " + 3"},
        {"RSS negative decimal", UF::RSS(-2.5, false), " - 2.5"},
        {"RSS four digits: no separator", UF::RSS(1234, false), " + 1234"},
        {"RSS five digits", UF::RSS(-12345, false), " - 12,345"},
        {"RSS zero hidden", UF::RSS(0, false), ""},
        {"RSS zero shown", UF::RSS(0, true), " + 0"},
        {"InvSignStr positive", UF::InvSignStr(3, false), " - 3"},
        {"InvSignStr negative", UF::InvSignStr(-0.25, false), " + 0.25"},
        {"InvSignStr zero hidden", UF::InvSignStr(0, false), ""},
        {"InvSignStr zero shown", UF::InvSignStr(0, true), " - 0"},
    });
}

// A coefficient of 1 or -1 leaves just the operator and the symbol. For the smallest int the
// magnitude 2147483648 does not fit an int, so it cannot be formed by negating the argument in
// that type. The same row shows that no separators are written here, unlike in RSS.
TEST_F(UfTerms, SignedCoefficientTerms) {
    const QString x = QStringLiteral("x"), y = QStringLiteral("y");
    expectRows({
        {"RSS2 1", UF::RSS2(1, x), " + x"},
        {"RSS2 -1", UF::RSS2(-1, x), " - x"},
        {"RSS2 3", UF::RSS2(3, x), " + 3x"},
        {"RSS2 -4", UF::RSS2(-4, y), " - 4y"},
        {"RSS2 0: the term disappears", UF::RSS2(0, x), ""},
        {"InvSignStr2 1", UF::InvSignStr2(1, x), " - x"},
        {"InvSignStr2 -1", UF::InvSignStr2(-1, y), " + y"},
        {"InvSignStr2 5", UF::InvSignStr2(5, x), " - 5x"},
        {"InvSignStr2 -5", UF::InvSignStr2(-5, x), " + 5x"},
        {"InvSignStr2 0", UF::InvSignStr2(0, x), ""},
        {"RSS2 smallest Integer", UF::RSS2(std::numeric_limits<int>::min(), x), " - 2147483648x"},
    });
}

// FE writes the first term of an expression, so it has no plus sign and no spaces, and a zero term
// leaves nothing. CrossMultSignedFactor differs on both counts: 5 keeps its plus and 0 is written.
TEST_F(UfTerms, LeadingCoefficientsAndFactors) {
    const QString x = QStringLiteral("x");
    expectRows({
        {"FE 1", UF::FE(1, x), "x"},
        {"FE -1", UF::FE(-1, x), "-x"},
        {"FE 3", UF::FE(3, x), "3x"},
        {"FE -3", UF::FE(-3, x), "-3x"},
        {"FE 0", UF::FE(0, x), ""},
        {"cross factor positive", UF::CrossMultSignedFactor(5), "+5"},
        {"cross factor negative", UF::CrossMultSignedFactor(-5), "-5"},
        {"cross factor zero", UF::CrossMultSignedFactor(0), "0"},
    });
}

// The note names the operation that removes the term, so a positive coefficient is subtracted and
// a negative one is added by its absolute value: -4 gives "Add 4x". Zero separates the two
// routines: AddSubStr takes the add branch and writes 0x, while AddSubStr2 returns an empty text.
TEST_F(UfTerms, WorkingLineNotes) {
    const QString x = QStringLiteral("x");
    expectRows({
        {"subtract term", UF::AddSubStr(1, x), "#{1!iSubtract !ix!i from both sides!i#}1&"},
        {"subtract 3x", UF::AddSubStr(3, x), "#{1!iSubtract !i3x!i from both sides!i#}1&"},
        {"add term", UF::AddSubStr(-1, x), "#{1!iAdd !ix!i to both sides!i#}1&"},
        {"add 4x", UF::AddSubStr(-4, x), "#{1!iAdd !i4x!i to both sides!i#}1&"},
        {"zero is the add note with 0", UF::AddSubStr(0, x), "#{1!iAdd !i0x!i to both sides!i#}1&"},
        {"subtract number", UF::AddSubStr2(7.5), "#{1!iSubtract !i7.5!i from both sides!i#}1&"},
        {"add number", UF::AddSubStr2(-12345), "#{1!iAdd !i12,345!i to both sides!i#}1&"},
        {"number zero", UF::AddSubStr2(0), ""},
        {"divide terms", UF::DivTerms(4), "#{1!iDivide both terms by !i4#}1&"},
        {"divide terms decimal", UF::DivTerms(2.5), "#{1!iDivide both terms by !i2.5#}1&"},
    });
}

// Pwr1 hides an exponent of 1 and reduces -1 to the spaced minus that NoOnes(-1, true) also gives;
// Pwr2 writes the exponent in full, so 1 stays visible. ExpandPower2 treats a count below 1 as one
// copy and never returns an empty product for these inputs.
TEST_F(UfTerms, PowersRootsDegreesAndPoints) {
    expectRows({
        {"Pwr1 1", UF::Pwr1(1), ""},
        {"Pwr1 2", UF::Pwr1(2), "^2^^"},
        {"Pwr1 -1", UF::Pwr1(-1), "^ - ^^"},
        {"Pwr1 -3", UF::Pwr1(-3), "^-3^^"},
        {"Pwr2 1", UF::Pwr2(1), "^1^^"},
        {"Pwr2 -2", UF::Pwr2(-2), "^-2^^"},
        {"Pwr2 decimal", UF::Pwr2(0.5), "^0.5^^"},
        {"ExpandPower2 three copies", UF::ExpandPower2(7, 3), "7#m7#m7"},
        {"ExpandPower2 one copy", UF::ExpandPower2(7, 1), "7"},
        {"ExpandPower2 zero", UF::ExpandPower2(7, 0), "7"},
        {"ExpandPower2 negative count", UF::ExpandPower2(7, -2), "7"},
        {"ExpandPower2 text base", UF::ExpandPower2(QStringLiteral("a"), 2), "a#ma"},
        {"Root", UF::Root(12), "!r12!r"},
        {"Root five digits", UF::Root(12345), "!r12,345!r"},
        {"DegStr", UF::DegStr(45), "45!d"},
        {"CoordStr2", UF::CoordStr2(-2, 3.5), "(-2, 3.5)"},
    });
}

// Cells are joined with semicolons, so an empty heading must still produce its markup; leaving it
// out would move the later headings one column to the left. An empty list has no cells and gives
// an empty text.
TEST_F(UfTerms, TableCells) {
    expectRows({
        {"bold headings", UF::BoldStr(QVector<QString>{QStringLiteral("Hundreds"), QStringLiteral("Tens")}),
         "#b!iHundreds!i#b;#b!iTens!i#b"},
        {"empty first heading keeps its cell", UF::BoldStr(QVector<QString>{QString(), QStringLiteral("B")}),
         "#b!i!i#b;#b!iB!i#b"},
        {"no headings", UF::BoldStr(QVector<QString>{}), ""},
        {"absent framework array", UF::BoldStr(fw::Array1<QString>()), ""},
        {"numbers", UF::TblNum(QVector<int>{3, -4, 0}), "3;-4;0"},
        {"no numbers", UF::TblNum(QVector<int>{}), ""},
    });
    // The constructor argument is the highest index, not the number of elements: 1 gives the two
    // elements 0 and 1, and both appear in the joined text.
    fw::Array1<int> digits(1);
    digits(0) = 7;
    digits(1) = 12;
    EXPECT_EQ(UF::TblNum(digits), QStringLiteral("7;12"));
}

TEST_F(UfTerms, RepeatedProductsHandOverTheEventLoop) {
    UF::ExpandPower2(2, 5);
    // The event loop is offered a turn for each copy added after the first, so five copies make
    // four turns.
    EXPECT_EQ(turns, 4);
}
