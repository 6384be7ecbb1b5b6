// The separator rule of FormatC, rounding to places, fixed-place texts and the
// standard number texts.
#include "UfNumbersFixture.h"

namespace {
// The separator belongs to the row because FormatC reads it from the shared sComma and not from
// the mask, where a comma only marks that grouping is wanted.
struct FormatRow {
    const char* name;
    double value;
    const char* mask;
    const char* separator;
    const char* expected;
};
const char* const kWhole = "-#,###,###,###,###,##0";
const char* const kDecimal = "-#,###,###,###,###,##0.0#######";
const char* const kTwo = "-###,###,###,##0.00";
} // namespace

using UfRounding = UfNumbersTest;

// Grouping starts at five digits in the whole part; the sign and the decimals do not count, so
// -1234.5 gives -1234.50 and 12345.5 gives 12,345.50. A mask without a comma turns grouping off at
// any length, as 1234567 shows.
TEST_F(UfRounding, FormatCSeparatorAndFourDigitRule) {
    const FormatRow rows[] = {
        {"three digits", 999, kWhole, ",", "999"},
        {"four digits: no separator", 1234, kWhole, ",", "1234"},
        {"negative four digits", -1234, kWhole, ",", "-1234"},
        {"five digits", 12345, kWhole, ",", "12,345"},
        {"negative five digits", -12345, kWhole, ",", "-12,345"},
        {"seven digits", 1234567, kWhole, ",", "1,234,567"},
        {"comma off: five digits", 12345, kWhole, " ", "12 345"},
        {"comma off: four digits", 1234, kWhole, " ", "1234"},
        {"comma off: negative seven digits", -1234567, kWhole, " ", "-1 234 567"},
        {"four-digit whole part with decimals", 1234.5, kTwo, ",", "1234.50"},
        {"five-digit whole part with decimals", 12345.5, kTwo, ",", "12,345.50"},
        {"negative four-digit whole part with decimals", -1234.5, kTwo, ",", "-1234.50"},
        {"seven digits with decimals", 1234567.25, kTwo, ",", "1,234,567.25"},
        {"mask without separator", 1234567, "#########0", ",", "1234567"},
        {"zero", 0, kWhole, ",", "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before the call on each pass, since the rows switch between comma and space and the
        // previous row's value would otherwise remain.
        K().sComma = QString::fromUtf8(row.separator);
        EXPECT_EQ(UF::FormatC(row.value, QString::fromUtf8(row.mask)), QString::fromUtf8(row.expected));
    }
}

// Halves go away from zero, so 4.5 gives 5 and -2.5 gives -3. A value a tiny amount short of a
// half counts as the half: 57.49999999999 is 0.00000000001 below 57.5 and still gives 58, where
// plain rounding would give 57.
TEST_F(UfRounding, RoundToPlaces) {
    struct Row {
        const char* name;
        double value;
        int places;
        double expected;
    };
    const Row rows[] = {
        {"two places", 2.345678, 2, 2.35},
        {"exact half up", 12.345, 2, 12.35},
        {"three places", 0.8125, 3, 0.813},
        {"whole half", 4.5, 0, 5},
        {"negative half away from zero", -2.5, 0, -3},
        // The decimal a person reads is rounded, not its binary neighbour below.
        {"decimal half stored below", 1.005, 2, 1.01},
        {"noise below a half", 57.49999999999, 0, 58},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(UF::RoundTo(row.value, row.places), row.expected);
    }
}

TEST_F(UfRounding, FixedPlaceTexts) {
    EXPECT_EQ(UF::RoundTo2(3), QStringLiteral("3.00"));
    EXPECT_EQ(UF::RoundTo1(1234.56), QStringLiteral("1234.6"));
    EXPECT_EQ(UF::RoundTo1(12345.66), QStringLiteral("12,345.7"));
    EXPECT_EQ(UF::RoundTo3(0.8125), QStringLiteral("0.813"));
    EXPECT_EQ(UF::RoundTo4(2.00005), QStringLiteral("2.0001"));
    // A number of places outside the supported range gives an empty text, not an unrounded number;
    // 5 and -1 are the nearest misses on either side.
    EXPECT_EQ(UF::RoundSuperFn(7.25, 5), QString());
    EXPECT_EQ(UF::RoundSuperFn(7.25, -1), QString());
    EXPECT_EQ(UF::RoundSuperFn(12345.4, 0), QStringLiteral("12,345"));
    EXPECT_EQ(UF::RoundSuperFn(12.345, 2), QStringLiteral("12.35"));
    // 2.675 is stored slightly below its decimal value, so rounding the binary number would give
    // 2.67.
    EXPECT_EQ(UF::RoundSuperFn(2.675, 2), QStringLiteral("2.68"));
    // The carry lengthens the whole part and the decimal place stays, so the text is 10.0 and not
    // 10.
    EXPECT_EQ(UF::RoundSuperFn(9.99, 1), QStringLiteral("10.0"));
    // The separator changes last because the expectations above need the comma.
    K().sComma = QStringLiteral(" ");
    EXPECT_EQ(UF::RoundTo1(12345.66), QStringLiteral("12 345.7"));
}

// The closeness that counts as whole is much finer than it looks: 2.999999999 is a
// thousand-millionth short of 3, is still treated as a decimal and comes out as 3.0, while the
// computed 83 is off by far less and prints without a point. The 7 passed here does not limit the
// decimals written, as 0.12345678 keeps all eight.
TEST_F(UfRounding, StandardNumberText) {
    struct Row {
        const char* name;
        double value;
        const char* expected;
    };
    const Row rows[] = {
        {"whole", 3, "3"},
        {"half", 2.5, "2.5"},
        {"negative half", -2.5, "-2.5"},
        {"negative whole", -3, "-3"},
        {"eighth", 0.125, "0.125"},
        {"four-digit whole part", 1234.5, "1234.5"},
        {"five digits", 12345, "12,345"},
        {"a little above whole", 3.000000001, "3"},
        {"a little below whole", 2.999999999, "3.0"},
        {"eight decimals", 0.12345678, "0.12345678"},
        {"tenth from a sum", 0.1 + 0.2, "0.3"},
        // A whole number computed in binary lies a hair below or above it: the decimal a
        // person reads is whole, so it is written without a decimal point.
        {"whole with noise below", (166 / 100.0 * 5) * 10, "83"},
        {"three-digit whole with noise below", (825 / 1000.0 * 6) * 100, "495"},
        {"five-digit whole with noise below", (22765 / 10000.0 * 6) * 1000, "13,659"},
        {"negative whole with noise above", -((166 / 100.0 * 5) * 10), "-83"},
        {"negative whole with noise below", -(0.1 * 3 * 10), "-3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UF::RF3(row.value, 7, UF::kMaskWhole, UF::kMaskDecimal), QString::fromUtf8(row.expected));
        // RoundF3 must give the same text as RF3 for the same arguments, so a change to one has to
        // be matched in the other.
        EXPECT_EQ(UF::RoundF3(row.value, 7, UF::kMaskWhole, UF::kMaskDecimal),
                  QString::fromUtf8(row.expected));
    }
}

// Whole values bypass the decimal part of the mask: 0.0### demands one decimal, yet 12345 is
// written without a point. It also has no separator, since this mask contains no comma, whereas
// Fmt1 follows the five-digit grouping rule.
TEST_F(UfRounding, RoundingFunc2AndWholeText) {
    EXPECT_EQ(UF::RoundingFunc2(12345, 4, QStringLiteral("0.0###")), QStringLiteral("12345"));
    EXPECT_EQ(UF::RoundingFunc2(0.12346, 4, QStringLiteral("0.0###")), QStringLiteral("0.1235"));
    EXPECT_EQ(UF::RoundingFunc2(2.5, 5, QStringLiteral("0.0#####")), QStringLiteral("2.5"));
    EXPECT_EQ(UF::RoundingFunc2((166 / 100.0 * 5) * 10, 4, QStringLiteral("0.0###")), QStringLiteral("83"));
    EXPECT_EQ(UF::Fmt1(1234), QStringLiteral("1234"));
    EXPECT_EQ(UF::Fmt1(-1234567), QStringLiteral("-1,234,567"));
}

// The flag matters for -1 alone among these values: true gives a bare spaced minus to put before a
// symbol, false keeps the digit. A 1 vanishes either way, and 0 is still written.
TEST_F(UfRounding, NoOnes) {
    EXPECT_EQ(UF::NoOnes(1, true), QString());
    EXPECT_EQ(UF::NoOnes(1, false), QString());
    EXPECT_EQ(UF::NoOnes(-1, true), QStringLiteral(" - "));
    EXPECT_EQ(UF::NoOnes(-1, false), QStringLiteral("-1"));
    EXPECT_EQ(UF::NoOnes(2.5, true), QStringLiteral("2.5"));
    EXPECT_EQ(UF::NoOnes(0, true), QStringLiteral("0"));
}
