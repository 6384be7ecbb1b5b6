// Numbers in words and ordinal words.
#include "UfNumbersFixture.h"

namespace {
struct WordsRow {
    int value;
    const char* expected;
};
} // namespace

using UfNumberWords = UfNumbersTest;

// The "and" appears only when something follows the hundreds: 100 gives "one hundred", 105 gives
// "one hundred and five". Zero gives an empty text, which lets a caller leave out an empty group.
// The sign is dropped.
TEST_F(UfNumberWords, HundredsInWords) {
    const WordsRow rows[] = {
        {0, ""},
        {7, "seven"},
        {15, "fifteen"},
        {19, "nineteen"},
        {20, "twenty"},
        {40, "forty"},
        {42, "forty#-two"},
        {100, "one hundred"},
        {105, "one hundred and five"},
        {110, "one hundred and ten"},
        {342, "three hundred and forty#-two"},
        {999, "nine hundred and ninety#-nine"},
        // Above 999 only the last two digits are read.
        {1234, "thirty#-four"},
        {-42, "forty#-two"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(UF::HunWords(row.value), QString::fromUtf8(row.expected));
    }
}

// Groups of three digits are joined so that the last link reads naturally: "and" if the last group
// has none of its own, otherwise a comma. So 1200 gives "one thousand and two hundred", but 2345
// gives "two thousand, three hundred and forty#-five". Empty groups are skipped, as in 1000001,
// and zero leaves the markers around nothing.
TEST_F(UfNumberWords, WholeNumbersInWords) {
    const WordsRow rows[] = {
        {0, "!i!i"},
        {42, "!iforty#-two!i"},
        {1000, "!ione thousand!i"},
        {1005, "!ione thousand and five!i"},
        {1200, "!ione thousand and two hundred!i"},
        {2005, "!itwo thousand and five!i"},
        {2345, "!itwo thousand, three hundred and forty#-five!i"},
        {2500, "!itwo thousand and five hundred!i"},
        {20000, "!itwenty thousand!i"},
        {1000000, "!ione million!i"},
        {1000001, "!ione million and one!i"},
        {3002000, "!ithree million and two thousand!i"},
        {1200345, "!ione million, two hundred thousand, three hundred and forty#-five!i"},
        {999999999,
         "!inine hundred and ninety#-nine million, nine hundred and ninety#-nine thousand, nine hundred "
         "and ninety#-nine!i"},
        // Digits above the ninth are not read; the sign is not read either.
        {1000000042, "!iforty#-two!i"},
        {-1005, "!ione thousand and five!i"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(UF::NumWords(row.value), QString::fromUtf8(row.expected));
    }
    // The absolute value of this number does not fit an int; the call has no expected text and
    // only has to return.
    UF::NumWords(std::numeric_limits<int>::min());
}

TEST_F(UfNumberWords, OrdinalWords) {
    EXPECT_EQ(UF::NthStr(1), QStringLiteral("first"));
    EXPECT_EQ(UF::NthStr(3), QStringLiteral("third"));
    EXPECT_EQ(UF::NthStr(12), QStringLiteral("twelfth"));
    // The words end at twelfth; 0 and 13, the neighbours of the range, give an empty text, so a
    // caller has to handle that case itself.
    EXPECT_EQ(UF::NthStr(0), QString());
    EXPECT_EQ(UF::NthStr(13), QString());
}
