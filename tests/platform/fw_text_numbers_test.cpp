// Text and number stand-ins: 1-based positions, case-blind searches and fields,
// default number text, rounding on the decimal a person sees, Val and number masks.
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QStringList>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace fw;

namespace {

// Runs the text and number functions against tables, where one row names a case, gives the input
// and states the result. The text tests hold calls wrapped in lambdas or finished results; the
// number tests hold inputs, and the call sits in the loop. The loops name the row through
// SCOPED_TRACE before checking it with EXPECT_EQ, so a failure tells which row broke and the
// remaining rows still run. No state passes from one test to another, so they may run in any
// order.
struct TextRow {
    const char* name;
    // The call is stored, not its result, so it runs in the loop while the row's name is on the
    // trace. std::function also lets the one lambda that captures a local sit beside those that
    // capture nothing.
    std::function<QString()> actual;
    QString expected;
};

// The same shape for functions that give a position, a count or a code; a truth value has to be
// turned into an int to fit here.
struct IntRow {
    const char* name;
    std::function<int()> actual;
    int expected;
};

} // namespace

TEST(FwStrings, TextResults) {
    // Joined from pieces because a plain C string ends at its first NUL. The text has three
    // characters, so Mid from 2 for 1 must give the NUL itself, and the expected value is built
    // from QChar(0) for the same reason.
    const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    // A start below 1 is raised to 1 without shortening the length: Mid("abcdef", 0, 2) gives
    // "ab", not "a". NthField gives an empty text both for an empty field and for a field number
    // out of range, so a caller that must tell them apart needs CountFields. ReplaceAll goes on
    // after the text it has put in: "aaa" with "a" to "aa" gives six letters, where a rescan would
    // find a new "a" each time and never end.
    const TextRow rows[] = {
        {"Mid from 2 for 3", [] { return Mid("abcdef", 2, 3); }, "bcd"},
        {"Mid to the end", [] { return Mid("abcdef", 4); }, "def"},
        {"Mid start below 1 acts as 1", [] { return Mid("abcdef", 0, 2); }, "ab"},
        {"Mid negative start acts as 1", [] { return Mid("abcdef", -5, 2); }, "ab"},
        {"Mid start past the end", [] { return Mid("abc", 4, 2); }, ""},
        {"Mid length past the end", [] { return Mid("abc", 2, 10); }, "bc"},
        {"Mid length 0", [] { return Mid("abc", 1, 0); }, ""},
        {"Left more than the text", [] { return Left("abc", 5); }, "abc"},
        {"Left negative", [] { return Left("abc", -1); }, ""},
        {"Right 2", [] { return Right("abcdef", 2); }, "ef"},
        {"Right negative", [] { return Right("abc", -2); }, ""},
        {"NthField ignores delimiter case", [] { return NthField("oneANDtwoandthree", "and", 2); }, "two"},
        {"NthField last field", [] { return NthField("a~b~c", "~", 3); }, "c"},
        {"NthField past the end", [] { return NthField("a~b~c", "~", 4); }, ""},
        {"NthField field 0", [] { return NthField("a~b", "~", 0); }, ""},
        {"NthField empty middle field", [] { return NthField("a~~c", "~", 2); }, ""},
        {"NthField of empty text", [] { return NthField("", "~", 1); }, ""},
        {"NthField multi-character delimiter", [] { return NthField("x<br>y<BR>z", "<br>", 3); }, "z"},
        {"Replace first only, ignoring case", [] { return Replace("Cat cat CAT", "CAT", "dog"); },
         "dog cat CAT"},
        {"Replace absent", [] { return Replace("abc", "x", "y"); }, "abc"},
        {"ReplaceAll ignoring case", [] { return ReplaceAll("Cat cat CAT", "cat", "dog"); }, "dog dog dog"},
        {"ReplaceAll does not rescan its output", [] { return ReplaceAll("aaa", "a", "aa"); }, "aaaaaa"},
        {"ReplaceAll empty find", [] { return ReplaceAll("abc", "", "x"); }, "abc"},
        {"ReplaceAll to nothing", [] { return ReplaceAll("a-b-c", "-", ""); }, "abc"},
        {"Trim spaces, tabs and line ends", [] { return Trim(" \t ab c \r\n"); }, "ab c"},
        {"LTrim", [] { return LTrim("  ab  "); }, "ab  "},
        {"RTrim", [] { return RTrim("  ab  "); }, "  ab"},
        {"Chr 65", [] { return Chr(65); }, "A"},
        {"Chr outside Unicode", [] { return Chr(-1); }, ""},
        {"Titlecase keeps the rest", [] { return Titlecase("the nILE river"); }, "The NILE River"},
        {"Join",
         [] {
             return Join({"a", "b", "c"}, ",");
         },
         "a,b,c"},
        {"Mid keeps a NUL", [nul] { return Mid(nul, 2, 1); }, QString(QChar(0))},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        // QString treats a null and an empty text as equal, so a row that expects "" accepts
        // either one.
        EXPECT_EQ(row.actual(), row.expected);
    }
}

TEST(FwStrings, PositionsAndCounts) {
    // Positions count from 1 at the start of the text, even when the search starts later: InStr(4,
    // "abcabc", "ABC") is 4, not 1. That leaves 0 free to mean absent, and an empty find counts as
    // absent too. A delimiter at the end opens one more field, so "a,b," has 3, while an empty
    // text has none. Asc must join the two UTF-16 units of a character above 0xFFFF into one code.
    // The StrCompCase row checks only that the result is not 0, not its sign.
    const IntRow rows[] = {
        {"InStr ignores case", [] { return InStr("Hello World", "WORLD"); }, 7},
        {"InStr absent", [] { return InStr("Hello", "z"); }, 0},
        {"InStr empty find", [] { return InStr("Hello", ""); }, 0},
        {"InStr from a start", [] { return InStr(4, "abcabc", "ABC"); }, 4},
        {"InStr start below 1", [] { return InStr(-3, "abc", "c"); }, 3},
        {"InStr start past the end", [] { return InStr(9, "abc", "c"); }, 0},
        {"InStrB counts case", [] { return InStrB(1, "aAa", "A"); }, 2},
        {"InStrB absent in that case", [] { return InStrB(1, "abc", "B"); }, 0},
        {"CountFields of empty text is 0", [] { return CountFields("", ","); }, 0},
        {"CountFields without delimiter", [] { return CountFields("abc", ","); }, 1},
        {"CountFields trailing delimiter", [] { return CountFields("a,b,", ","); }, 3},
        {"CountFields ignores case", [] { return CountFields("1x2X3", "x"); }, 3},
        {"Len", [] { return Len("abc"); }, 3},
        {"Asc", [] { return Asc("A"); }, 65},
        {"Asc of empty", [] { return Asc(""); }, 0},
        {"Asc beyond the basic plane", [] { return Asc(Chr(0x1F600)); }, 0x1F600},
        {"TextCompare ignores case", [] { return TextCompare("apple", "APPLE"); }, 0},
        {"TextCompare order", [] { return TextCompare("apple", "Banana"); }, -1},
        {"StrCompCase counts case", [] { return StrCompCase("a", "A") == 0 ? 0 : 1; }, 1},
        {"TextEquals", [] { return int(TextEquals("True", "TRUE")); }, 1},
    };
    for (const IntRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual(), row.expected);
    }
}

// The search takes shortcuts for texts without letters and for ASCII texts; every case
// must find what Qt's case-blind search finds, letters that fold to ASCII ones included.
TEST(FwStrings, CaseBlindSearchFindsWhatQtFinds) {
    // Under case folding the Kelvin sign matches "k" and the long s matches "s", though neither is
    // ASCII. A search that folded only A to Z would miss them. The accented letter has its own
    // capital outside ASCII.
    const QString kelvin(QChar(0x212A)), longS(QChar(0x017F)), eAcute(QChar(0x00E9));
    const struct {
        QString text, find;
        // A 0-based index, as Qt counts. The rows with 5 and 6 on "a@b@c" start exactly at the end
        // and one past it.
        qsizetype from;
    } rows[] = {
        {"a@b@c", "@", 0},
        {"a@b@c", "@", 2},
        {"a@b@c", "@", 5},
        {"a@b@c", "@", 6},
        {eAcute + "&x&", "&", 0},
        {"#g000#{1", "#{", 0},
        {"Question 1.  x", ".  ", 0},
        {"The SOLUTION is", "Solution", 0},
        {"solutio", "Solution", 0},
        {"abcABC", "bc", 2},
        {"x !F[1]/[2]", "!f[", 0},
        {"Key " + kelvin + "ey", "key", 1},
        {"Key " + kelvin + "ey", "KEY", 1},
        {"as " + longS, "S", 1},
        {eAcute + " Caf" + eAcute.toUpper(), "caf" + eAcute, 0},
        {"", "a", 0},
        {"abc", "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(qPrintable(row.text + " / " + row.find));
        // Qt finds an empty text at the place where the search starts, while these functions
        // report it as absent, so that case is set to -1 by hand.
        const qsizetype qt =
            row.find.isEmpty() ? -1 : row.text.indexOf(row.find, row.from, Qt::CaseInsensitive);
        EXPECT_EQ(IndexOfNoCase(row.text, row.find, row.from), qt);
        // One expected value serves both functions, since InStr is the same search moved up by
        // one. For "a@b@c" from index 2, Qt gives 3, so InStr from 3 must give 4; when nothing is
        // found, -1 becomes 0.
        EXPECT_EQ(InStr(int(row.from) + 1, row.text, row.find), int(qt + 1));
    }
    // The Kelvin sign is found by a search for "k", which only the folding search does.
    EXPECT_EQ(IndexOfNoCase(QString("Key " + kelvin + "ey"), u"key", 1), 4);
}

TEST(FwStrings, SplitAndLines) {
    // The results here are plain values, so every call has already run when the table is built,
    // before any row's name is on the trace.
    struct Row {
        const char* name;
        QStringList actual;
        QStringList expected;
    };
    // CR LF counts as one line end, but a CR or LF alone is one too. "a\r\n\rb\n\nc" therefore
    // reads as "a", an empty line ended by the lone CR, "b", an empty line between the two LFs,
    // and "c". A line end at the very end starts no further line, whereas Split keeps its empty
    // fields. Splitting an empty text gives no fields, in step with CountFields giving 0.
    const Row rows[] = {
        {"Split empty text", Split("", ","), {}},
        {"Split keeps empty fields", Split("a,,b", ","), {"a", "", "b"}},
        {"Split ignores delimiter case", Split("1x2X3", "x"), {"1", "2", "3"}},
        {"Split default is a space", Split("a b"), {"a", "b"}},
        {"Split empty delimiter gives characters", Split("abc", ""), {"a", "b", "c"}},
        {"SplitLines CR LF", SplitLines("a\r\nb\r\n"), {"a", "b"}},
        {"SplitLines LF", SplitLines("a\nb"), {"a", "b"}},
        {"SplitLines CR", SplitLines("a\rb\r"), {"a", "b"}},
        {"SplitLines mixed with an empty line", SplitLines("a\r\n\rb\n\nc"), {"a", "", "b", "", "c"}},
        {"SplitLines empty", SplitLines(""), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST(FwNumbers, CStrDefaultText) {
    struct Row {
        const char* name;
        double value;
        const char* expected;
    };
    // At most 15 significant digits are shown, which turns 0.30000000000000004 into "0.3" and
    // 2.9999999999999996 into "3". Plain notation runs from 1e-7 up to just below 1e15; outside
    // that range the exponent has a sign and at least two digits. The minus of negative zero is
    // dropped.
    const Row rows[] = {
        {"whole", 1003, "1003"},
        {"negative whole", -4, "-4"},
        {"zero", 0, "0"},
        {"negative zero", -0.0, "0"},
        {"half", 2.5, "2.5"},
        {"binary noise hidden", 0.1 + 0.2, "0.3"},
        {"third has 15 digits", 1.0 / 3.0, "0.333333333333333"},
        {"two thirds rounds the 15th digit", 2.0 / 3.0, "0.666666666666667"},
        {"just below a whole number reads whole", 2.9999999999999996, "3"},
        {"small without exponent", 0.000123, "0.000123"},
        {"1e-7 without exponent", 1e-7, "0.0000001"},
        {"below 1e-7 with exponent", 1e-8, "1e-08"},
        {"large whole without exponent", 123456789012345.0, "123456789012345"},
        {"1e15 with exponent", 1e15, "1e+15"},
        {"above 1e15 with exponent", 1.5e16, "1.5e+16"},
        {"negative with exponent", -2.25e-9, "-2.25e-09"},
        {"large exponent", 1e300, "1e+300"},
        {"negative decimal", -12.75, "-12.75"},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {"infinity", std::numeric_limits<double>::infinity(), "INF"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CStr(row.value), QString::fromLatin1(row.expected));
    }
    EXPECT_EQ(CStr(-7), "-7");
    // This value is too large for a 32-bit int, so it shows that the 64-bit overload keeps every
    // digit.
    EXPECT_EQ(CStr(qint64(9000000000)), "9000000000");
    EXPECT_EQ(CStr(true), "True");
    EXPECT_EQ(CStr(false), "False");
}

TEST(FwNumbers, RoundingHalfAwayFromZeroAfterNoise) {
    struct Row {
        const char* name;
        double value;
        int places; // -1 000 means Round()
        double expected;
    };
    // Places may be negative, with -1 for tens and -2 for hundreds, so the marker for Round() has
    // to lie far from any count of places a row uses.
    constexpr int kRound = -1000;
    // Rounding works on the decimal a person reads, not on the stored binary value: 2.675 is
    // stored slightly below that, yet must give 2.68. Noise is removed first, so 57.49999999999
    // becomes 57.5 and then 58, while 57.4999999 is a real difference and stays at 57. The
    // 15-digit whole number must come through unchanged; cutting it to 12 digits would give
    // 123456789012000.
    const Row rows[] = {
        {"half up", 2.5, kRound, 3},
        {"negative half away from zero", -2.5, kRound, -3},
        {"below half", 2.49, kRound, 2},
        {"noise below a half", 57.49999999999, kRound, 58},
        {"real value below a half", 57.4999999, kRound, 57},
        {"negative rounds to zero", -0.4, kRound, 0},
        {"large whole kept", 123456789012345.0, kRound, 123456789012345.0},
        {"2.675 to two places", 2.675, 2, 2.68},
        {"12.345 to two places", 12.345, 2, 12.35},
        {"1.005 to two places after noise", 1.005, 2, 1.01},
        {"0.8125 to three places", 0.8125, 3, 0.813},
        {"2.345678 to two places", 2.345678, 2, 2.35},
        {"4.5 to no places", 4.5, 0, 5},
        {"negative to one place", -1.25, 1, -1.3},
        {"carry through nines", 9.9996, 3, 10},
        {"to tens", 1250, -1, 1250},
        {"to hundreds", 1250, -2, 1300},
        {"tiny to zero", 0.0004, 3, 0},
        {"noise sum", 0.1 + 0.2, 1, 0.3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double got = row.places == kRound ? Round(row.value) : RoundTo(row.value, row.places);
        // The comparison is exact, so a result must be the very double that the decimal literal
        // gives; 0.30000000000000004 would fail against 0.3.
        EXPECT_EQ(got, row.expected);
    }
    // CleanNoise keeps 12 significant digits, as the twelve threes expected for one third show.
    EXPECT_EQ(CleanNoise(57.49999999999), 57.5);
    EXPECT_EQ(CleanNoise(0.1 + 0.2), 0.3);
    EXPECT_EQ(CleanNoise(1.0 / 3.0), 0.333333333333);
    // NaN is unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(Round(std::numeric_limits<double>::quiet_NaN())));
}

TEST(FwNumbers, ToIntegerTruncatesAndClamps) {
    struct Row {
        const char* name;
        double value;
        int expected;
    };
    // Converting a double outside the int range is undefined in C++, so the range has to be
    // checked before the cast. Values too large or too small stop at the nearest limit, but an
    // infinity gives 0 like NaN, so it must be told apart before the clamping.
    const Row rows[] = {
        {"positive truncates", 3.99, 3},
        {"negative truncates toward zero", -3.99, -3},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
        {"infinity", std::numeric_limits<double>::infinity(), 0},
        {"minus infinity", -std::numeric_limits<double>::infinity(), 0},
        {"above range", 1e12, std::numeric_limits<int>::max()},
        {"below range", -1e12, std::numeric_limits<int>::min()},
        {"largest int", 2147483647.0, 2147483647},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ToInteger(row.value), row.expected);
    }
}

TEST(FwNumbers, IntegerDivisionAndMod) {
    struct Row {
        const char* name;
        int a, b, div, mod;
    };
    // The quotient is cut toward zero and the remainder takes the sign of the dividend: -17 is 5
    // times -3, plus -2. The last two rows are the ones where plain C++ division is undefined. A
    // zero divisor gives 0 for both results, and the lowest int divided by -1 would be 2147483648,
    // one more than an int holds. In those two rows divisor times quotient plus remainder does not
    // give the dividend back.
    const Row rows[] = {
        {"plain", 17, 5, 3, 2},
        {"negative dividend truncates", -17, 5, -3, -2},
        {"negative divisor", 17, -5, -3, 2},
        {"zero divisor gives 0", 17, 0, 0, 0},
        {"overflowing quotient clamps", std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max(),
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IntDiv(row.a, row.b), row.div);
        EXPECT_EQ(Mod(row.a, row.b), row.mod);
    }
}

TEST(FwNumbers, ValReadsTheLeadingNumber) {
    struct Row {
        const char* name;
        const char* text;
        double expected;
    };
    // Reading stops at the first character that cannot continue the number, and what was read so
    // far counts. "  -3.5e2x" skips the spaces, reads -3.5e2 and stops at the x, giving -350. An
    // "e" counts only with digits after it, so "2e" is 2, and a comma ends the number, so "1,234"
    // is 1.
    const Row rows[] = {
        {"trailing letters", "12abc", 12},
        {"spaces, sign, exponent, trailing letter", "  -3.5e2x", -350},
        {"no number", "abc", 0},
        {"empty", "", 0},
        {"hex", "&hFF", 255},
        {"hex lower case", "&hff", 255},
        {"binary", "&b101", 5},
        {"octal", "&o17", 15},
        {"leading point", ".5", 0.5},
        {"plus sign", "+7", 7},
        {"trailing point", "3.", 3},
        {"e without digits is not an exponent", "2e", 2},
        {"sign alone", "-", 0},
        {"stops at a comma", "1,234", 1},
        {"second point ends it", "1.2.3", 1.2},
        {"tab before", "\t42", 42},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Val(QString::fromLatin1(row.text)), row.expected);
    }
}

TEST(FwNumbers, IsNumericNeedsTheWholeTrimmedText) {
    struct Row {
        const char* text;
        bool numeric;
        double value;
    };
    // "12abc" and "1,000" are refused here although Val would read 12 and 1 from them, because
    // nothing may be left over but spaces around the number.
    const Row rows[] = {
        {" 42 ", true, 42}, {"-0.5", true, -0.5}, {"1e3", true, 1000}, {"12abc", false, 0},
        {"", false, 0},     {"  ", false, 0},     {".", false, 0},     {"1,000", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Set afresh for each row, so the 1000 read from "1e3" cannot stand in for a value at the
        // next row, "12abc".
        double v = 0;
        EXPECT_EQ(IsNumeric(QString::fromLatin1(row.text), &v), row.numeric);
        EXPECT_EQ(v, row.value); // left at 0 when the text is not a number
    }
}

// Every mask case in one table: placeholders, grouping, the decimal point, percent,
// the leading minus, literal text and the rounding of the shown digits.
TEST(FwNumbers, FormatMasks) {
    struct Row {
        const char* name;
        double value;
        const char* mask;
        const char* expected;
    };
    // A "#" shows a digit only when there is one, while "0" always shows one, so the single "0" at
    // the end makes zero read "0" instead of nothing. The leading "-" appears only for negative
    // values.
    const char* whole = "-#,###,###,###,###,##0";
    // One forced and seven optional decimals: 3 gives "3.0", and one third stops after eight
    // places.
    const char* decimal = "-#,###,###,###,###,##0.0#######";
    const char* two = "-###,###,###,##0.00";
    // The sign is settled after rounding: with two places -0.005 gives "-0.01", but -0.004 gives
    // "0.00" with no minus. Percent multiplies before it rounds, so 0.125 becomes 12.5 and then
    // "13%". A mask without its own "-" puts the sign right before the digits, after any literal
    // text, as in "$-5.00". Too few whole placeholders never cut digits off: 123456 under "0" is
    // shown in full. The point goes when only optional decimals follow and none is needed, so 3
    // under "#.##" is "3".
    const Row rows[] = {
        {"whole mask, three digits", 999, whole, "999"},
        {"whole mask groups four digits", 1234, whole, "1,234"},
        {"whole mask negative", -12345, whole, "-12,345"},
        {"whole mask millions", 1234567, whole, "1,234,567"},
        {"whole mask zero", 0, whole, "0"},
        {"whole mask half rounds up", 2.5, whole, "3"},
        {"whole mask negative half away from zero", -2.5, whole, "-3"},
        {"whole mask noise below a half", 57.49999999999, whole, "58"},
        {"whole mask negative rounding to zero has no minus", -0.4, whole, "0"},
        {"whole mask fifteen digits", 123456789012345.0, whole, "123,456,789,012,345"},
        {"decimal mask keeps one zero", 3, decimal, "3.0"},
        {"decimal mask half", 2.5, decimal, "2.5"},
        {"decimal mask negative", -2.5, decimal, "-2.5"},
        {"decimal mask three places", 0.125, decimal, "0.125"},
        {"decimal mask grouped", 1234.5, decimal, "1,234.5"},
        {"decimal mask just below whole", 2.999999999, decimal, "3.0"},
        {"decimal mask eight places at most", 1.0 / 3.0, decimal, "0.33333333"},
        {"decimal mask hides noise", 0.1 + 0.2, decimal, "0.3"},
        {"decimal mask tiny negative", -1e-12, decimal, "0.0"},
        {"two places grouped", 12345.5, two, "12,345.50"},
        {"two places negative", -1234.5, two, "-1,234.50"},
        {"two places of 2.675", 2.675, two, "2.68"},
        {"two places of a whole", 3, two, "3.00"},
        {"two places negative half away from zero", -0.005, two, "-0.01"},
        {"two places negative rounding to zero", -0.004, two, "0.00"},
        {"optional fraction digits round", 0.12346, "0.0###", "0.1235"},
        {"optional fraction digits drop zeros", 12345, "0.0###", "12345.0"},
        {"no whole zero placeholder", 0.5, "#.##", ".5"},
        {"only optional fraction drops the point", 3, "#.##", "3"},
        {"leading zero placeholders pad", 3, "00.0", "03.0"},
        {"grouping without a fraction placeholder", 1234567.891, "#,##0", "1,234,568"},
        {"no minus in mask still shows the sign", -5, "0.00", "-5.00"},
        {"no minus in mask, sign before the digits", -5, "$#,##0.00", "$-5.00"},
        {"percent multiplies by 100", 0.125, "0%", "13%"},
        {"percent with decimals", -0.05, "0.0%", "-5.0%"},
        {"percent exact tenths", 0.07, "0%", "7%"},
        {"literal text after", 1234.5, "#,##0.00 km", "1,234.50 km"},
        {"literal text before", 7, "x = 0", "x = 7"},
        {"mask without a comma never groups", 1234567, "#########0", "1234567"},
        {"more digits than placeholders", 123456, "0", "123456"},
        {"empty mask is the default text", 2.5, "", "2.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Format(row.value, QString::fromLatin1(row.mask)), QString::fromLatin1(row.expected));
    }
}
