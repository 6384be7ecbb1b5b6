// The wording, list and ratio helpers: their texts, their edge cases, and that they
// leave the shared scratch counters alone.
#include "ColumnTestSupport.h"
#include "UF_numbers.h"
#include "UF_words.h"

using namespace column_test;
using namespace UserFunc7and8;

namespace {

// Pins the exact text each helper returns, along with what it does at the edges of its input.
// Inputs reach the helpers in two ways: as arguments, and through fields of the shared state
// behind K(), which a test has to fill before the call that reads them. Most tests are tables of
// named rows compared in a loop; the sorting test instead reads its result back from StatsArray,
// because AscDesArray works in place.
class WordsTest : public ColumnTest {};

// The third argument of Multiples is the step, and 0 means the first number is its own step: (4,
// 5, 0) counts in fours up to 20, while (4, 5, 3) gives 4, 7, 10, 13, 16. MultString2 with false
// lists multiples of the first number up to the requested common multiple, so 4 and 6 with 1 stop
// at 12 and with 3 stop at 36. The value 16777217 is 2^24 + 1, the first whole number a float
// cannot hold.
TEST_F(WordsTest, ListsOfMultiples) {
    const struct {
        const char* name;
        // Filled while the table is built, so every helper has already run before the loop
        // compares its first row.
        QString actual;
        const char* expected;
    } cases[] = {
        {"multiples_step_zero", Multiples(4, 5, 0), "4, 8, 12, 16, 20"},
        {"multiples_own_step", Multiples(4, 5, 3), "4, 7, 10, 13, 16"},
        {"multiples_none", Multiples(4, 0, 0), ""},
        {"multiples_negative_count", Multiples(4, -3, 0), ""},
        // Whole numbers: a long list keeps every digit of large values.
        {"multiples_large_values", Multiples(16777217, 2, 0), "16777217, 33554434"},
        {"common_multiples", CommMultStr(4, 6, 3), "12, 24, 36,  ..."},
        {"common_multiples_none", CommMultStr(4, 6, 0), " ..."},
        {"multiples_to_lowest_common", MultString2(4, 6, 1, false),
         "!iMultiples of 4 are:& 4, 8, 12,  ...!i&"},
        {"multiples_to_third_common", MultString2(4, 6, 3, false),
         "!iMultiples of 4 are:& 4, 8, 12, 16, 20, 24, 28, 32, 36,  ...!i&"},
        {"common_form", MultString2(4, 6, 3, true),
         "!iSo, the common multiples of 4 and 6 are:  12, 24, 36,  ...!i&"},
        {"multiples_of_zero_end", MultString2(0, 6, 3, false), "!iMultiples of 0 are:&  ...!i&"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Qt treats a null and an empty QString as equal, so the rows expecting "" accept either.
        EXPECT_EQ(c.actual, QString::fromLatin1(c.expected));
    }
}

// The returned texts are dropped on purpose; only the side effects count. A helper that borrowed
// p, q or AP8 as a loop counter or buffer would overwrite the marker values set here.
TEST_F(WordsTest, ListHelpersLeaveTheScratchCountersAlone) {
    K().p = 2.5f;
    K().q = 17;
    K().AP8 = QStringLiteral("kept");
    Multiples(3, 4, 0);
    CommMultStr(4, 6, 3);
    MultString2(4, 6, 3, false);
    MultString2(4, 6, 3, true);
    LRText(3);
    UDText(-1, QStringLiteral(" below"), QStringLiteral(" above"));
    // AscDesArray rearranges StatsArray itself, so the array needs rows and two columns before the
    // call.
    K().StatsArray.Redim(4, 2, 0);
    AscDesArray(true, 4);
    EXPECT_EQ(K().p, 2.5f);
    EXPECT_EQ(K().q, 17);
    EXPECT_EQ(K().AP8, QStringLiteral("kept"));
}

// The first two digits are the tens and ones of the whole part, and the following ones are tenths,
// hundredths and so on. Zero places are skipped, "and" goes before the last place that is written,
// and a whole part of zero disappears: {0, 0, 5, 0, 0, 0} is just "five tenths". A list that ends
// early counts as having no decimals.
TEST_F(WordsTest, DecimalsInWords) {
    const struct {
        const char* name;
        QVector<int> digits;
        const char* expected;
    } cases[] = {
        {"tenths", {2, 5, 3, 0, 0, 0}, "!itwenty#-five and three tenths!i"},
        {"tenths_and_hundredths", {2, 5, 3, 4, 0, 0}, "!itwenty#-five, three tenths and four hundredths!i"},
        {"three_places",
         {2, 5, 1, 2, 3, 0},
         "!itwenty#-five, one tenth, two hundredths and three thousandths!i"},
        {"four_places",
         {2, 5, 1, 2, 3, 7},
         "!itwenty#-five, one tenth, two hundredths, three thousandths and seven ten#-thousandths!i"},
        {"zero_place_skipped", {2, 5, 3, 0, 4, 0}, "!itwenty#-five, three tenths and four thousandths!i"},
        {"one_digit_whole_part", {0, 7, 0, 1, 0, 0}, "!iseven and one hundredth!i"},
        {"whole_part_zero", {0, 0, 5, 0, 0, 0}, "!ifive tenths!i"},
        {"short_list", {1, 2}, "!itwelve!i"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecWords(c.digits), QString::fromLatin1(c.expected));
    }
}

// An index outside a table gives an empty text. In the counted phrases only 1 takes the singular,
// so 0 layers reads "there are". The sign picks the direction and the size is written without it;
// 0 counts as right.
TEST_F(WordsTest, WordTables) {
    const struct {
        const char* name;
        QString actual;
        const char* expected;
    } cases[] = {
        {"quantity_first", PronStr(1), "perimeter of a rectangle (capital letter)"},
        {"quantity_last", PronStr(17), "length of a spiral string"},
        {"quantity_outside", PronStr(18), ""},
        {"food_first", FoodStr(1), "carrots"},
        {"food_last", FoodStr(10), "apples"},
        {"food_outside", FoodStr(0), ""},
        {"shape_circle", CompQuan(2), "circle"},
        {"shape_dodecagon", CompQuan(12), "dodecagon"},
        {"shape_outside", CompQuan(1), ""},
        {"unit_first", WordMeas(1), "millimetres"},
        {"unit_last", WordMeas(3), "metres"},
        {"line_a", WhatLine(1), "!iNumber Line A!i"},
        {"line_e", WhatLine(5), "!iNumber Line E!i"},
        {"line_zero", WhatLine(0), ""},
        {"line_six", WhatLine(6), ""},
        {"one_layer", NumLayer(1), "As there is 1 layer,"},
        {"four_layers", NumLayer(4), "As there are 4 layers,"},
        {"no_layers", NumLayer(0), "As there are 0 layers,"},
        {"right_zero", LRText(0), "0 units to the right"},
        {"left_one", LRText(-1), "1 unit to the left"},
        {"right_three", LRText(3), "3 units to the right"},
        {"below_three", UDText(-3, QStringLiteral(" below"), QStringLiteral(" above")), "3 units below"},
        {"above_one", UDText(1, QStringLiteral(" below"), QStringLiteral(" above")), "1 unit above"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
    }
}

// The numbers are joined as given, neither sorted nor checked: 3.5 < 1.25 is written although it
// is untrue.
TEST_F(WordsTest, LessThanChainKeepsTheGivenOrder) {
    // This separator ends up inside 12,000, so it must be set before the call.
    K().sComma = QStringLiteral(",");
    EXPECT_EQ(LessThanStr(UF::kMaskWhole, UF::kMaskDecimal, {3.5, 1.25, 12000, 7}),
              QStringLiteral("3.5 < 1.25 < 12,000 < 7"));
    EXPECT_EQ(LessThanStr(UF::kMaskWhole, UF::kMaskDecimal, {}), QString());
}

// FCmpStr looks its first argument up among the K() fields, and the field that matches decides the
// unit. 2500 matches y and is divided by 100 to give 25 m; 1800 matches z and v and stays 1800 cm;
// 999 matches nothing and gives an empty text.
TEST_F(WordsTest, LengthsInTheUnitTheQuestionStates) {
    K().y = 2500;
    K().z = 1800;
    K().u = 300;
    K().v = 1800;
    K().w = 4000;
    const QString large = QStringLiteral(" m"), small = QStringLiteral(" cm");
    EXPECT_EQ(FCmpStr(2500, 100, large, small), QStringLiteral("25!i m!i"));
    EXPECT_EQ(FCmpStr(300, 100, large, small), QStringLiteral("3!i m!i"));
    EXPECT_EQ(FCmpStr(1800, 100, large, small), QStringLiteral("1800!i cm!i"));
    EXPECT_EQ(FCmpStr(999, 100, large, small), QString());
    // Equal to both a large-unit and a small-unit value: the large unit is tested first.
    K().z = 2500;
    EXPECT_EQ(FCmpStr(2500, 100, large, small), QStringLiteral("25!i m!i"));
}

// The matching field's position is added to s. 510 is in y, the first field, so the name is number
// 3; 520 is in w, the fifth, so it is 3 + 4 = 7. A result nobody has gives an empty text.
TEST_F(WordsTest, CompetitorNamedByTheirResult) {
    K().s = 3;
    K().y = 510;
    K().z = 495;
    K().u = 530;
    K().v = 470;
    K().w = 520;
    EXPECT_EQ(JumpName(510), UF::NameString(3, QStringLiteral("Name")));
    EXPECT_EQ(JumpName(520), UF::NameString(7, QStringLiteral("Name")));
    EXPECT_EQ(JumpName(1), QString());
}

// Each pair is a base followed by its exponent, in consecutive rows, and pairs are ordered by the
// power's value. The count passed to AscDesArray is in rows, so three pairs need 6.
TEST_F(WordsTest, PowerPairsOrderedByValue) {
    auto& stats = K().StatsArray;
    K().iLoop = 1;
    // Writes the same values to both columns, so that column 1 can later show the original order.
    // Rows start at 1 while the vector starts at 0, hence r - 1.
    auto load = [&](QVector<int> values) {
        stats.Redim(int(values.size()), 2, 1);
        for (int r = 1; r <= values.size(); ++r) {
            stats(r, 1, 1) = values[r - 1];
            stats(r, 2, 1) = values[r - 1];
        }
    };
    auto column = [&](int c) {
        QVector<int> out;
        for (int r = 1; r <= stats.Ubound(1); ++r)
            out << stats(r, c, 1);
        return out;
    };
    // Worth 2^4 = 16, 4^2 = 16 and 3^2 = 9, so ascending order puts the pair 3, 2 first.
    const QVector<int> pairs = {2, 4, 4, 2, 3, 2};
    load(pairs);
    AscDesArray(true, 6);
    // The two pairs worth 16 end in the reverse of their first order.
    EXPECT_EQ(column(2), QVector<int>({3, 2, 4, 2, 2, 4}));
    EXPECT_EQ(column(1), pairs); // the question's order is kept
    // The previous call rearranged column 2, so the unsorted pairs are loaded again.
    load(pairs);
    AscDesArray(false, 6);
    EXPECT_EQ(column(2), pairs);
    // Worth 25, 8, 27 and 4, which descending order turns into 27, 25, 8, 4.
    load({5, 2, 2, 3, 3, 3, 2, 2});
    AscDesArray(false, 8);
    EXPECT_EQ(column(2), QVector<int>({3, 3, 5, 2, 2, 3, 2, 2}));
    load({5, 2, 2, 3});
    // Two rows hold a single pair, so nothing moves even though 25 stands before 8.
    AscDesArray(true, 2);
    EXPECT_EQ(column(2), QVector<int>({5, 2, 2, 3}));
    // Rows past the array are not read.
    load({5, 2, 2, 3});
    AscDesArray(true, 10);
    EXPECT_EQ(column(2), QVector<int>({2, 3, 5, 2}));
}

class RatioTest : public ColumnTest {};

// K().u is the number both terms are divided by: 45 / 15 = 3 and 60 / 15 = 4. A first argument of
// 4 opens the working, while 6 puts a row break before it. With 0 and an empty text at the end,
// the helper uses the left quantity and works out the simplified term itself.
TEST_F(RatioTest, RowsOfSimplifyingARatio) {
    K().u = 15;
    const QString cm45 = QStringLiteral("45!i cm!i"), cm60 = QStringLiteral("60!i cm!i");
    // Depends only on 45, 60 and u, so all three rows share it.
    const QString tail = QStringLiteral("& = 45 : 60#{1!iDivide both terms by 15!i#}1"
                                        "& = !f[45]/[15] : !f[60]/[15]& = 3 : 4");
    const struct {
        const char* name;
        QString actual;
        QString expected;
    } cases[] = {
        {"opens_the_working",
         Rat2Quan(4, cm45, cm60, cm60, 45, 60, QStringLiteral("Drop the units"), 0, QString()),
         QStringLiteral("!iRatio of ") + cm45 + QStringLiteral(" to ") + cm60 + QStringLiteral("!i = !i") +
             cm45 + QStringLiteral(" : ") + cm60 + QStringLiteral("!i#{1!iDrop the units!i#}1") + tail},
        {"follows_earlier_rows", Rat2Quan(6, cm45, cm60, cm60, 45, 60, QString(), 0, QString()),
         QStringLiteral("@&&!t!iRatio of ") + cm45 + QStringLiteral(" to ") + cm60 +
             QStringLiteral("!i = !i") + cm45 + QStringLiteral(" : ") + cm60 + QStringLiteral("!i") + tail},
        {"own_left_term_and_given_simplified_term",
         Rat2Quan(4, cm45, cm60, QStringLiteral("60"), 45, 60, QString(), 3, QStringLiteral("45")),
         QStringLiteral("!iRatio of ") + cm45 + QStringLiteral(" to ") + cm60 +
             QStringLiteral("!i = !i45 : 60!i") + tail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

// Dividing by 2 gives 9 / 2 = 4.5 and 4 / 2 = 2. Only the end of the text is compared, as the
// opening rows are covered above.
TEST_F(RatioTest, AFactorThatDoesNotDivideShowsDecimalsInTheLastRow) {
    K().u = 2;
    const QString text = Rat2Quan(4, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"), 9, 4,
                                  QString(), 0, QString());
    EXPECT_TRUE(text.endsWith(QStringLiteral("& = !f[9]/[2] : !f[4]/[2]& = 4.5 : 2")));
    // With no factor, the working stops at the plain ratio and the division rows are left out.
    K().u = 0;
    EXPECT_TRUE(Rat2Quan(4, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"), 9, 4, QString(), 0,
                         QString())
                    .endsWith(QStringLiteral("& = 9 : 4")));
}

} // namespace
