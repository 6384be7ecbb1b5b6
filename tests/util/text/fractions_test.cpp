// Fraction, mixed-number and ratio text, and the wrong choices made from them.
#include "UF_fractions.h"
#include "UfTextFixture.h"

namespace {

using FractionText = UfTextTest;

// These functions do no arithmetic on their input: 2 over 4 is not reduced and a whole part of 0
// is written. Whole Doubles lose their decimal point, and FracStr has words for 2 to 12 only, with
// an empty text outside.
TEST_F(FractionText, FixedFormsAreWrittenAsTheyCome) {
    struct Row {
        const char* name;
        QString actual;
        QString expected;
    };
    const Row rows[] = {
        {"Frac keeps any markup", UF::Frac(QStringLiteral("3a"), QStringLiteral("!i4!i")),
         QStringLiteral("!f[3a]/[!i4!i]")},
        {"FracNum is not reduced", UF::FracNum(2, 4), QStringLiteral("!f[2]/[4]")},
        {"FracNum of whole Doubles has no point", UF::FracNum(12.0, -3.0), QStringLiteral("!f[12]/[-3]")},
        {"FracNum of decimals", UF::FracNum(1.5, 2), QStringLiteral("!f[1.5]/[2]")},
        {"MFF writes a whole part of 0", UF::MFF(fw::Variant(0), 2, 4), QStringLiteral("0!f[2]/[4]")},
        {"MFF with a text whole part", UF::MFF(fw::Variant(QStringLiteral("3")), 6, 8),
         QStringLiteral("3!f[6]/[8]")},
        {"FracStr 2", UF::FracStr(2), QStringLiteral("one#-half")},
        {"FracStr 4", UF::FracStr(4), QStringLiteral("one#-quarter")},
        {"FracStr 12", UF::FracStr(12), QStringLiteral("one#-twelfth")},
        {"FracStr below the table", UF::FracStr(1), QString()},
        {"FracStr above the table", UF::FracStr(13), QString()},
        {"RatioF", UF::RatioF(3, 4.5), QStringLiteral("3 : 4.5")},
        {"ScaleF has no separator", UF::ScaleF(50000), QStringLiteral("1 : 50000")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

// One case for AdjIncAns2 or AdjIncAns4. The sign is the scripted random direction, and lowest and
// highest bound the first number after the move.
struct MoveRow {
    const char* name;
    int first, second, step, lowest;
    const char* separator;
    int highest;
    int sign;
    const char* expected;
};

// One random sign moves both numbers by the step. If the first would leave lowest to highest, the
// move is turned round: 1/3 down would give 0, so it goes up to 2/4, and the slash form is then
// reduced to 1/2. Other separators give plain text that is not reduced, such as 6 : 3.
TEST_F(FractionText, AdjIncAns2MovesBothNumbersTogether) {
    const MoveRow rows[] = {
        {"fraction up", 3, 4, 1, 1, "/", 9000000, +1, "!f[4]/[5]"},
        {"fraction down", 3, 4, 1, 1, "/", 9000000, -1, "!f[2]/[3]"},
        {"below lowest turns up, then reduced", 1, 3, 1, 1, "/", 9000000, -1, "!f[1]/[2]"},
        {"upward draw gives the same", 1, 3, 1, 1, "/", 9000000, +1, "!f[1]/[2]"},
        {"ratio text is not reduced", 5, 2, 1, 1, " : ", 7, +1, "6 : 3"},
        {"above highest turns down", 7, 2, 1, 1, " : ", 7, +1, "6 : 1"},
        {"the second number is never tested", 5, 2, 3, 1, "/", 9000000, -1, "!f[2]/[-1]"},
        {"reduced by the common factor", 4, 8, 2, 1, "/", 9000000, +1, "!f[3]/[5]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The script holds a single number. Turning a move round must not draw again, or the
        // random sequence of everything after it would shift.
        NextSigns({row.sign});
        EXPECT_EQ(UF::AdjIncAns2(row.first, row.second, row.step, row.lowest,
                                 QString::fromLatin1(row.separator), QString(), QString(), row.highest),
                  QString::fromLatin1(row.expected));
        // RSign keeps the direction drawn, not the one taken: in the row below lowest it is still
        // -1 although the numbers moved up.
        EXPECT_EQ(K().RSign, row.sign) << "the drawn sign stays in RSign";
        EXPECT_EQ(K().StartRan.ScriptRemaining(), 0) << "exactly one draw";
    }
}

// The prefix stands before the first number and the middle text before the second, after the
// separator: 2 and 5 move up to 3 and 6.
TEST_F(FractionText, AdjIncAns2WritesPrefixAndMiddleOutsideFractions) {
    NextSigns({+1});
    EXPECT_EQ(
        UF::AdjIncAns2(2, 5, 1, 1, QStringLiteral(" : "), QStringLiteral("x = "), QStringLiteral("y "), 99),
        QStringLiteral("x = 3 : y 6"));
}

// With lowest at 0 the move from 1 and 1 down to 0 and 0 is allowed. The common factor of that
// pair is 0, so reducing by it has to be skipped.
TEST_F(FractionText, AdjIncAns2OfAZeroPairDoesNotDivideByZero) {
    // Callers keep the first number at 1 or more; a zero pair still gives a text.
    NextSigns({-1});
    EXPECT_EQ(UF::AdjIncAns2(1, 1, 1, 0, QStringLiteral("/"), QString(), QString(), 9000000),
              QStringLiteral("!f[0]/[0]"));
}

// Here the second number stays put and the result is reduced whatever the separator: 2 : 6 goes up
// to 3 : 6 and is written 1 : 2. The limits turn the move as in AdjIncAns2: 9 : 4 cannot pass 9,
// so it goes to 8 : 4, written 2 : 1. A slash gives plain 2/3, not the fraction markup.
TEST_F(FractionText, AdjIncAns4MovesTheFirstNumberAndReduces) {
    const MoveRow rows[] = {
        {"up then reduced", 2, 6, 1, 1, " : ", 9000000, +1, "1 : 2"},
        {"down", 2, 6, 1, 1, " : ", 9000000, -1, "1 : 6"},
        {"below lowest turns up", 1, 4, 2, 1, " : ", 9000000, -1, "3 : 4"},
        {"above highest turns down", 9, 4, 1, 1, " : ", 9, +1, "2 : 1"},
        {"no special case for a slash", 3, 9, 3, 1, "/", 9000000, +1, "2/3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NextSigns({row.sign});
        EXPECT_EQ(UF::AdjIncAns4(row.first, row.second, row.step, row.lowest,
                                 QString::fromLatin1(row.separator), QString(), QString(), row.highest),
                  QString::fromLatin1(row.expected));
    }
}

// With a move of 0 the fraction is reduced but an improper one is not carried into the whole part:
// 1 and 5/4 stays so. AP3 and AP4 receive the reduced terms. With a numerator of 0 just the whole
// part is written, and the denominator goes to AP4 unreduced, as 5 and not 1.
TEST_F(FractionText, AdjMixedFracNumWithoutMoveWritesLowestTermsAndSetsTheTerms) {
    struct Row {
        const char* name;
        int whole, numerator, denominator;
        QString expected, ap3, ap4;
    };
    const Row rows[] = {
        {"no whole part", 0, 6, 8, QStringLiteral("!f[3]/[4]"), QStringLiteral("3"), QStringLiteral("4")},
        {"improper stays improper", 1, 5, 4, QStringLiteral("1!f[5]/[4]"), QStringLiteral("5"),
         QStringLiteral("4")},
        {"whole part kept", 2, 4, 6, QStringLiteral("2!f[2]/[3]"), QStringLiteral("2"), QStringLiteral("3")},
        {"zero numerator writes no fraction", 3, 0, 5, QStringLiteral("3"), QStringLiteral("0"),
         QStringLiteral("5")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // One number is supplied on purpose and must be left over, which shows that this path
        // takes nothing from the random source.
        K().StartRan.Script({0.3});
        EXPECT_EQ(UF::AdjMixedFracNum(row.whole, row.numerator, row.denominator, 0, false), row.expected);
        EXPECT_EQ(K().AP3, row.ap3);
        EXPECT_EQ(K().AP4, row.ap4);
        EXPECT_EQ(K().StartRan.ScriptRemaining(), 1) << "no draw without a move";
    }
}

// The move is made on the value as a whole, so it can carry or borrow. 2 3/4 up 2 is 11/4 + 2/4 =
// 13/4, written 3 1/4; 2 1/4 down 3 is 9/4 - 3/4 = 6/4, written 1 1/2. A fraction that becomes 0
// is left out, and a value of exactly 0 is written 0.
TEST_F(FractionText, AdjMixedFracNumMovesTheNumeratorIntoAMixedNumber) {
    struct Row {
        const char* name;
        int whole, numerator, denominator, move;
        bool keepPositive;
        int sign;
        QString expected;
    };
    // In the last two rows the value must stay positive. 1/4 down 2 would be -1/4, so it goes up
    // to 3/4 instead; 3/4 down 2 is 1/4 and may go down as drawn.
    const Row rows[] = {
        {"carry: 2 3/4 up 2", 2, 3, 4, 2, false, +1, QStringLiteral("3!f[1]/[4]")},
        {"inside: 2 3/4 down 2", 2, 3, 4, 2, false, -1, QStringLiteral("2!f[1]/[4]")},
        {"numerator reaches 0", 2, 3, 4, 3, false, -1, QStringLiteral("2")},
        {"carry: 2 3/4 up 4", 2, 3, 4, 4, false, +1, QStringLiteral("3!f[3]/[4]")},
        {"numerator reaches the denominator", 2, 3, 4, 1, false, +1, QStringLiteral("3")},
        {"exact multiple of the denominator", 1, 2, 3, 4, false, +1, QStringLiteral("3")},
        {"reduced after the move", 1, 1, 6, 1, false, +1, QStringLiteral("1!f[1]/[3]")},
        {"borrow from the whole part", 2, 1, 4, 3, false, -1, QStringLiteral("1!f[1]/[2]")},
        {"borrow down to no whole part", 1, 1, 4, 3, false, -1, QStringLiteral("!f[1]/[2]")},
        {"negative value: floor then the fraction", 0, 1, 4, 3, false, -1, QStringLiteral("-1!f[1]/[2]")},
        {"exactly zero is written 0", 1, 1, 4, 5, false, -1, QStringLiteral("0")},
        {"no whole part, inside", 0, 1, 5, 2, false, +1, QStringLiteral("!f[3]/[5]")},
        {"keep positive turns the move upward", 0, 1, 4, 2, true, -1, QStringLiteral("!f[3]/[4]")},
        {"keep positive lets a safe move go down", 0, 3, 4, 2, true, -1, QStringLiteral("!f[1]/[4]")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Markers that would show an overwrite. AP3 and AP4 are set on the path without a move, so
        // after a move they still hold whatever an earlier call left.
        K().AP3 = QStringLiteral("kept");
        K().AP4 = QStringLiteral("kept");
        NextSigns({row.sign});
        EXPECT_EQ(UF::AdjMixedFracNum(row.whole, row.numerator, row.denominator, row.move, row.keepPositive),
                  row.expected);
        EXPECT_EQ(K().AP3, QStringLiteral("kept")) << "a move leaves AP3 alone";
        EXPECT_EQ(K().AP4, QStringLiteral("kept"));
    }
}

// Unlike AdjIncAns2, which leaves the drawn sign in RSign, this function stores the direction
// really taken. 1/4 down 2 is turned upward, so RSign is 1 after a draw of -1.
TEST_F(FractionText, AdjMixedFracNumKeepPositiveLeavesRSignUpward) {
    NextSigns({-1});
    UF::AdjMixedFracNum(0, 1, 4, 2, true);
    EXPECT_EQ(K().RSign, 1);
}

TEST_F(FractionText, AdjMixedFracNumSurvivesABadDenominator) {
    // A zero or negative denominator has no parts to write; nothing may divide by it.
    NextSigns({+1});
    // With a move, a denominator of 0 gives an empty text, whole part included. The second call
    // has no move, so it needs no sign from the script, and its numerator of 0 leaves just the
    // whole part 0.
    EXPECT_EQ(UF::AdjMixedFracNum(1, 1, 0, 1, false), QString());
    EXPECT_EQ(UF::AdjMixedFracNum(0, 0, 0, 0, false), QStringLiteral("0"));
}

} // namespace
