// Equation-step layouts and the factor-pair column.
#include "UF_equations.h"
#include "UfTextFixture.h"

namespace {

using EquationLayout = UfTextTest;

const QString kDivideNote3 = QStringLiteral("#{1!iDivide both sides by !i3#}1");

TEST_F(EquationLayout, MultiplyBothSides) {
    // The thousands separator is read from the session, so it must be set before a product of five
    // digits or more is written.
    K().sComma = QStringLiteral(",");
    // An & starts a new line of the layout. These two lines come out whether or not the function
    // goes on to the third.
    const QString lines12 =
        QStringLiteral("!f[x]/[3] = 4#{1!iMultiply both sides by !i3#}1&!t!f[x]/[3]#m3 = 4#m3");
    struct Row {
        const char* name;
        int k, v;
        bool stop;
        QString expected;
    };
    // The third line is k × v: 5 × 2469 = 12345 is written 12,345, but 2 × 617 = 1234 stays plain.
    // The numbers in the first two lines carry no separator at any size. 100000 × 100000 =
    // 10,000,000,000 exceeds a 32-bit int, so the product has to be formed in a wider type.
    const Row rows[] = {
        {"stops after the second line", 3, 4, true, lines12},
        {"third line holds the product", 3, 4, false, lines12 + QStringLiteral("&x = 12")},
        {"four digits carry no separator", 2, 617, false,
         QStringLiteral(
             "!f[x]/[2] = 617#{1!iMultiply both sides by !i2#}1&!t!f[x]/[2]#m2 = 617#m2&x = 1234")},
        {"five digits carry the separator", 5, 2469, false,
         QStringLiteral(
             "!f[x]/[5] = 2469#{1!iMultiply both sides by !i5#}1&!t!f[x]/[5]#m5 = 2469#m5&x = 12,345")},
        {"a product past the Integer range", 100000, 100000, false,
         QStringLiteral(
             "!f[x]/[100000] = 100000#{1!iMultiply both sides by !i100000#}1&!t!f[x]/[100000]#m100000 = "
             "100000#m100000&x = 10,000,000,000")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(UF::MultiplyEqFormat(QStringLiteral("x"), row.k, row.v, row.stop), row.expected);
    }
}

TEST_F(EquationLayout, DivideBothSides) {
    const QString e;
    const QString eq = QStringLiteral(" = ");
    struct Row {
        const char* name;
        QString actual, expected;
    };
    const Row rows[] = {
        {"worked example: note on line 1",
         UF::DivideEqFormat(QStringLiteral("3"), QStringLiteral("a"), QStringLiteral("12"),
                            QStringLiteral("4"), eq, e, e, e, e, e, e, true),
         QStringLiteral("3a = 12") + kDivideNote3 + QStringLiteral("&!f[3a]/[3] = !f[12]/[3]&a = 4")},
        {"no note when not asked",
         UF::DivideEqFormat(QStringLiteral("3"), QStringLiteral("a"), QStringLiteral("12"),
                            QStringLiteral("4"), eq, e, e, e, e, e, e, false),
         QStringLiteral("3a = 12&!f[3a]/[3] = !f[12]/[3]&a = 4")},
        {"a reason keeps line 1, the note moves to line 2",
         UF::DivideEqFormat(QStringLiteral("3"), QStringLiteral("a"), QStringLiteral("12"),
                            QStringLiteral("4"), eq, e, QStringLiteral("#{1!iR!i#}1"),
                            QStringLiteral("dropped"), e, e, e, true),
         QStringLiteral("3a = 12#{1!iR!i#}1&!f[3a]/[3] = !f[12]/[3]") + kDivideNote3 +
             QStringLiteral("&a = 4")},
        {"every slot in its place",
         UF::DivideEqFormat(QStringLiteral("3"), QStringLiteral("a"), QStringLiteral("12"),
                            QStringLiteral("4"), QStringLiteral(" < "), QStringLiteral("[6]"),
                            QStringLiteral("[7]"), QStringLiteral("[8]"), QStringLiteral(" <= "),
                            QStringLiteral("[10]"), QStringLiteral("[11]"), false),
         QStringLiteral("3a < 12[7][10]&[11][6]!f[3a]/[3] <= !f[12]/[3][8][10]&[11]a <= 4")},
        {"integer form", UF::DivideEqFormat2(5, QStringLiteral("n"), -35, -7, eq, e, e, e, e, e, e, true),
         QStringLiteral("5n = -35#{1!iDivide both sides by !i5#}1&!f[5n]/[5] = !f[-35]/[5]&n = -7")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

// The answer is not worked out from 2a = 5. The stored value is written as it stands, so 4.0 gives
// a = 4 here, and a caller that leaves the fourth argument empty must have set it beforehand.
TEST_F(EquationLayout, DivideTakesTheAnswerFromXWhenNoneIsGiven) {
    const QString e;
    const QString eq = QStringLiteral(" = ");
    struct Row {
        const char* name;
        fw::Variant x;
        QString lastLine;
    };
    const Row rows[] = {
        {"whole Double", fw::Variant(4.0), QStringLiteral("&a = 4")},
        {"decimal", fw::Variant(2.5), QStringLiteral("&a = 2.5")},
        {"Integer", fw::Variant(-3), QStringLiteral("&a = -3")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        K().x = row.x;
        const QString text = UF::DivideEqFormat(QStringLiteral("2"), QStringLiteral("a"), QStringLiteral("5"),
                                                e, eq, e, e, e, e, e, e, false);
        EXPECT_TRUE(text.endsWith(row.lastLine)) << text.toStdString();
    }
    // The integer form never reads x.
    K().x = fw::Variant(99.5);
    EXPECT_TRUE(UF::DivideEqFormat2(2, QStringLiteral("a"), 10, 5, eq, e, e, e, e, e, e, false)
                    .endsWith(QStringLiteral("&a = 5")));
}

TEST_F(EquationLayout, FactorPairsOneALine) {
    // 6 is the upper bound. Index 0 is not part of a pair; the pairs sit at 1-2, 3-4 and 5-6.
    K().FactorsPairs.Redim(6);
    const int pairs[] = {0, 1, 12, 2, 6, 3, 4};
    for (int k = 0; k <= 6; ++k)
        K().FactorsPairs(k) = pairs[k];
    K().y = 12;
    // A stale value, to show that the function sets Adjdown afresh instead of adding to it.
    K().Adjdown = 99;

    // Two leading breaks come first, then the number, then one line per pair, each closed by a
    // break. Without a text of its own the call writes the session's 12; the second call passes n,
    // which takes its place.
    EXPECT_EQ(UF::VertDispFactors(2, QString()), QStringLiteral("&&12 = 1#m12& = 2#m6& = 3#m4&"));
    // Adjdown is the leading rows plus the pairs: 2 + 3 = 5 here, and 0 + 3 = 3 in the second
    // call.
    EXPECT_EQ(K().Adjdown, 5);
    // The last pair starts at index 5, and the counter ends one pair further on, at 7.
    EXPECT_EQ(K().p, 7.0f);
    EXPECT_EQ(turns, 3) << "one event-loop turn a pair";

    EXPECT_EQ(UF::VertDispFactors(0, QStringLiteral("n")), QStringLiteral("n = 1#m12& = 2#m6& = 3#m4&"));
    EXPECT_EQ(K().Adjdown, 3);
}

TEST_F(EquationLayout, FactorColumnWithoutWholePairs) {
    K().y = 7;
    struct Row {
        const char* name;
        int upperBound;
        QString expected;
        int adjdown;
    };
    // Only whole pairs count. Bound 1 holds half a pair and gives the number alone; bound 3 holds
    // one pair and a half and gives one line, so Adjdown is 1 leading row + 1 pair = 2.
    const Row rows[] = {
        {"no pair at all", 0, QStringLiteral("&7"), 1},
        {"half a pair is not read", 1, QStringLiteral("&7"), 1},
        {"a pair and a half", 3, QStringLiteral("&7 = 1#m7&"), 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        K().FactorsPairs.Redim(row.upperBound);
        // Indexes 1 and 2 exist only from bound 2 on, so the smaller arrays are left unfilled. The
        // third element of the last row is not set either, as it must not be read.
        if (row.upperBound >= 2) {
            K().FactorsPairs(1) = 1;
            K().FactorsPairs(2) = 7;
        }
        EXPECT_EQ(UF::VertDispFactors(1, QString()), row.expected);
        EXPECT_EQ(K().Adjdown, row.adjdown);
    }
}

// A negative count of leading rows acts like 0, and with bound 0 there is no pair to add, so the
// text comes back unchanged.
TEST_F(EquationLayout, NegativeLeadingRowsWriteNoBreaks) {
    K().FactorsPairs.Redim(0);
    EXPECT_EQ(UF::VertDispFactors(-3, QStringLiteral("6")), QStringLiteral("6"));
}

} // namespace
