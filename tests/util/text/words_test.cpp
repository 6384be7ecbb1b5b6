// Word lists, letters and the small text routines that go with them.
#include "UF_words.h"
#include "UfTextFixture.h"

#include <QSet>

namespace {

using WordLists = UfTextTest;

// Names run from 1 to 22 with the women first, and the pronoun kinds change over at the same
// place, between 10 and 11. The "Name" kind gives an empty text outside the list, while "heshe"
// still answers for index 0. The pronouns carry a space on both sides, so a sentence built around
// them needs none of its own.
TEST_F(WordLists, LookupsByIndex) {
    struct Row {
        const char* name;
        QString actual, expected;
    };
    // The letters form a run of 25 without O, so 15 is P and 26 is A again (26 - 25 = 1). The run
    // stops at 29, and 30 gives nothing instead of E.
    const Row rows[] = {
        {"first name", UF::NameString(1, QStringLiteral("Name")), QStringLiteral("Julie")},
        {"last woman", UF::NameString(10, QStringLiteral("Name")), QStringLiteral("Lucy")},
        {"first man", UF::NameString(11, QStringLiteral("Name")), QStringLiteral("Kevin")},
        {"last name", UF::NameString(22, QStringLiteral("Name")), QStringLiteral("Erwin")},
        {"kind ignores case", UF::NameString(14, QStringLiteral("NAME")), QStringLiteral("Heath")},
        {"her", UF::NameString(10, QStringLiteral("hisher")), QStringLiteral(" her ")},
        {"his", UF::NameString(11, QStringLiteral("hisher")), QStringLiteral(" his ")},
        {"he", UF::NameString(22, QStringLiteral("heshe")), QStringLiteral(" he ")},
        {"she for index 0", UF::NameString(0, QStringLiteral("heshe")), QStringLiteral(" she ")},
        {"unknown kind", UF::NameString(3, QString()), QString()},
        {"name past the list", UF::NameString(23, QStringLiteral("Name")), QString()},
        {"name below the list", UF::NameString(0, QStringLiteral("Name")), QString()},
        {"letter 1", UF::LetterString(1), QStringLiteral("A")},
        {"letter 14 is N", UF::LetterString(14), QStringLiteral("N")},
        {"letter 15 skips O", UF::LetterString(15), QStringLiteral("P")},
        {"letter 25", UF::LetterString(25), QStringLiteral("Z")},
        {"letter 26 starts again", UF::LetterString(26), QStringLiteral("A")},
        {"letter 29", UF::LetterString(29), QStringLiteral("D")},
        {"letter 30 is outside", UF::LetterString(30), QString()},
        {"letter 0 is outside", UF::LetterString(0), QString()},
        {"square place 1", UF::SquareString(1), QStringLiteral("orchard")},
        {"square place 5", UF::SquareString(5), QStringLiteral("swimming pool")},
        {"square place 7", UF::SquareString(7), QStringLiteral("car#-park")},
        {"square place 8", UF::SquareString(8), QString()},
        {"triangle place 1", UF::TriangleString(1), QStringLiteral("flower#-bed")},
        {"triangle place 5", UF::TriangleString(5), QStringLiteral("orchard")},
        {"triangle place 6", UF::TriangleString(6), QString()},
        {"box 2", UF::CuboidStr(2), QStringLiteral("jewellery box")},
        {"box 4", UF::CuboidStr(4), QStringLiteral("metal box")},
        {"box -1", UF::CuboidStr(-1), QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST_F(WordLists, LetterRunNeverHoldsO) {
    for (int k = 1; k <= 29; ++k) {
        SCOPED_TRACE(k);
        // The size check matters because an empty result would also pass the comparison with "O".
        EXPECT_EQ(UF::LetterString(k).size(), 1);
        EXPECT_NE(UF::LetterString(k), QStringLiteral("O"));
    }
}

TEST_F(WordLists, SmallTextRoutines) {
    struct Row {
        const char* name;
        QString actual, expected;
    };
    // ReflectBinaryInfo cuts the text into rows of three and reverses the order of the rows, not
    // the characters within them: 110, 010, 001 becomes 001, 010, 110. A short last row is not
    // padded, so 110, 0 becomes 0, 110. MultipleString lists up to the lowest common multiple, 12
    // for 4 and 6, and lists nothing when either number is 0.
    const Row rows[] = {
        {"plural of 1", UF::PluralStr(1), QString()},
        {"plural of 0", UF::PluralStr(0), QStringLiteral("s")},
        {"plural of 2", UF::PluralStr(2), QStringLiteral("s")},
        {"plural of -1", UF::PluralStr(-1), QStringLiteral("s")},
        {"sorted pair in order", UF::SortLet(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("ab")},
        {"sorted pair swapped", UF::SortLet(QStringLiteral("b"), QStringLiteral("a")), QStringLiteral("ab")},
        {"sorting ignores case", UF::SortLet(QStringLiteral("b"), QStringLiteral("A")), QStringLiteral("Ab")},
        {"equal texts keep their order", UF::SortLet(QStringLiteral("X"), QStringLiteral("x")),
         QStringLiteral("Xx")},
        {"proper case", UF::Proper(QStringLiteral("mARY ann")), QStringLiteral("Mary ann")},
        {"proper of one letter", UF::Proper(QStringLiteral("q")), QStringLiteral("Q")},
        {"proper of nothing", UF::Proper(QString()), QString()},
        {"reflect rows", UF::ReflectBinaryInfo(QStringLiteral("110010001")), QStringLiteral("001010110")},
        {"reflect a short pattern", UF::ReflectBinaryInfo(QStringLiteral("1100")), QStringLiteral("0110")},
        {"reflect nothing", UF::ReflectBinaryInfo(QString()), QString()},
        {"multiples of 4 and 6", UF::MultipleString(4, 6),
         QStringLiteral("Multiples of 4 are:  4, 8, 12, ...")},
        {"multiples of 3 and 3", UF::MultipleString(3, 3), QStringLiteral("Multiples of 3 are:  3, ...")},
        {"multiples of 5 and 10", UF::MultipleString(5, 10),
         QStringLiteral("Multiples of 5 are:  5, 10, ...")},
        {"no multiples of 0", UF::MultipleString(0, 6), QStringLiteral("Multiples of 0 are:  ...")},
        {"no list with a zero other", UF::MultipleString(4, 0), QStringLiteral("Multiples of 4 are:  ...")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

// The counter is the shared field p, not a local. After 4, 8 and 12 it steps once more to 16,
// which ends the loop, and that value stays behind for later code to see.
TEST_F(WordLists, MultipleStringLeavesTheCounterPastTheLimit) {
    UF::MultipleString(4, 6);
    EXPECT_EQ(K().p, 16.0f);
}

TEST_F(WordLists, MultipleStringIsBoundedForCoprimeGiants) {
    const QString text = UF::MultipleString(1, 100000);
    // The common multiple is 100000, but the list breaks off at 10000. A full list up to there
    // takes about 59000 characters, under the limit below, whereas one running to 100000 would
    // take about 689000.
    EXPECT_TRUE(text.endsWith(QStringLiteral("10000, ...")));
    EXPECT_LT(text.size(), 100000);
}

// One number is taken per call and the argument chooses capitals. The third number gives 23 *
// (5/23 + 0.001) = 5.023, so index 5 of a, b, c, d, e, g.
TEST_F(WordLists, IncLetDrawsOnePronumeral) {
    // The draw is uniform over the 23 letters: 0 gives the first, just below 1 the last.
    K().StartRan.Script({0.0, 0.9999, 5.0 / 23 + 0.001});
    EXPECT_EQ(UF::IncLet(false), QStringLiteral("a"));
    EXPECT_EQ(UF::IncLet(true), QStringLiteral("Z"));
    EXPECT_EQ(UF::IncLet(false), QStringLiteral("g")) << "the sixth letter, f being left out";
    // An empty script shows that the three calls took exactly three numbers. The draws below then
    // come from the generator itself.
    EXPECT_EQ(K().StartRan.ScriptRemaining(), 0);

    // With 2000 draws over 23 letters the chance of missing one is negligible, so the exact count
    // of 23 is a stable check.
    QSet<QString> seen;
    for (int k = 0; k < 2000; ++k)
        seen.insert(UF::IncLet(true));
    EXPECT_EQ(seen.size(), 23);
    for (const char* banned : {"F", "L", "O"})
        EXPECT_FALSE(seen.contains(QString::fromLatin1(banned))) << banned;
}

TEST_F(WordLists, SmbleJoinsCharacterCodes) {
    // The bound is inclusive: 2 gives the three places 0 to 2, and the bound of 1 further down
    // gives two.
    fw::Array1<int> codes(2);
    codes(0) = 86;
    codes(1) = 113;
    codes(2) = 33;
    EXPECT_EQ(UF::Smble(codes), QStringLiteral("Vq!"));
    // The count must be read before the next Smble call, which could add turns of its own.
    EXPECT_EQ(turns, 3) << "one event-loop turn a character";
    EXPECT_EQ(UF::Smble(fw::Array1<int>()), QString());

    fw::Array1<int> bad(1);
    bad(0) = -5;
    bad(1) = 65;
    EXPECT_EQ(UF::Smble(bad), QStringLiteral("A")) << "a code that is no character is left out";
}

} // namespace
