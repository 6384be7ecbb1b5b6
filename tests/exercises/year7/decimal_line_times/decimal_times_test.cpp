// The multiplication of decimals through the real cycle: question, choices, correct
// letter, worked solution and rows, for given draws.
#include "DecimalCycle.h"

#include "AlgebraCompKestal.h"
#include "fw_strings.h"

#include <cmath>

using namespace DecimalCycle;

namespace {

// Works the letter out from the position of the correct text among the choices, as a check on the
// letter that the cycle reports. The first matching slot counts, so the choices need to be
// distinct.
QString Letter(const Outcome& o) {
    return LetterOf(o.choices, o.correct);
}

// The opening shared by the multiplication solutions: the question again, the heading, then the
// given working.
QString Working(const Outcome& o, const QString& working) {
    return o.question + QStringLiteral("@&&") + kHeading + working;
}

// Every wrong choice is the correct number times 10^k or 10^-k (k = 1 to 4, one of
// each), written with `unit` after it.
void ExpectPointMovedOnce(const Outcome& o, double correct, const QString& unit = QString()) {
    // Holds the power of ten of each choice relative to the correct number; the correct choice
    // itself gives 0.
    QList<int> shifts;
    for (const QString& choice : o.choices) {
        // A failed assertion leaves only this helper, and the calling test carries on with its
        // next check.
        ASSERT_TRUE(choice.endsWith(unit)) << choice.toStdString();
        QString number = choice.left(choice.size() - unit.size());
        // Thousands separators go first, because a text such as 1,234,567 must become a plain
        // number before it is divided.
        number.remove(QLatin1Char(','));
        const double ratio = number.toDouble() / correct;
        // With 47 correct, the choice 0.47 has ratio 0.01 and shift -2, while 4700 has ratio 100
        // and shift 2.
        shifts << qRound(std::log10(ratio));
        // The rounded power must reproduce the ratio, otherwise a choice with other digits could
        // pass. The tolerance grows with the ratio because the ratios span several powers of ten.
        EXPECT_NEAR(ratio, std::pow(10.0, shifts.last()), 1e-6 * ratio) << choice.toStdString();
    }
    QList<int> sizes;
    for (int s : shifts)
        sizes << std::abs(s);
    std::sort(sizes.begin(), sizes.end());
    // Sizes 0 to 4 must each occur once. The direction of a shift is left open, so 10 times and a
    // tenth both count as size 1, but having both of them fails.
    EXPECT_EQ(sizes, (QList<int>{0, 1, 2, 3, 4}));
}

// A note in its bracketed hint box.
QString Note(const QString& text) {
    return QStringLiteral("#{1!i") + text + QStringLiteral("!i#}1");
}

// y 47 with item 1 is 4.7, and 4.7 times 3 is 14.1. The wrong choices are near misses here, not
// moved points as in the power of ten questions.
TEST_F(Fixture, DecimalTimesOneDigitIsWorkedByShortMultiplication) {
    const Outcome o = Make({QStringLiteral("QDEC10"), 1, {47, 3}});
    EXPECT_EQ(o.question, Framed(QStringLiteral("!iCalculate 4.7#m3.!i")));
    EXPECT_EQ(o.x, QStringLiteral("14.1"));
    EXPECT_EQ(o.correct, QStringLiteral("14.1"));
    EXPECT_EQ(Letter(o), o.letter);
    for (const QString& choice : o.choices) {
        // Each choice has to lie a whole number from 14.1, at most 4 away: 13.1 and 16.1 pass,
        // 14.6 does not. The small margin absorbs floating point error.
        const double away = std::abs(choice.toDouble() - 14.1);
        EXPECT_TRUE(std::abs(away - qRound(away)) < 1e-9 && away <= 4.0 + 1e-9) << choice.toStdString();
    }
    EXPECT_TRUE(o.solution.startsWith(o.question + QStringLiteral("@&&") + kHeading))
        << o.solution.toStdString();
    // The worked layout spaces its digits and point apart, so the result is searched for in that
    // form.
    EXPECT_GT(fw::InStr(o.solution, QStringLiteral("1 4 . 1")), 0) << o.solution.toStdString();
    EXPECT_EQ(o.correctDown, AlgebraCompKestal::P().L8 + 2);
}

// y holds the decimal's digits and z the whole multiplier. The item decides how many places y has:
// 567 is 5.67 for item 12, while 34567 is 34.567 for item 19.
struct TimesWholeCase {
    int item, y, z;
    QString question, answer;
};

class TimesWholeTest : public Fixture, public ::testing::WithParamInterface<TimesWholeCase> {};

// Covers one to three digit multipliers. A one digit multiplier is expected to give L8 + 2; 34
// adds two rows for L8 + 4, and 231 adds three for L8 + 5.
TEST_P(TimesWholeTest, KindFollowsTheItem) {
    const TimesWholeCase& c = GetParam();
    const Outcome o = Make({QStringLiteral("QDEC10"), c.item, {c.y, c.z}});
    EXPECT_EQ(o.question,
              Framed(QStringLiteral("!iCalculate ") + c.question + QStringLiteral(".!i"), c.item));
    EXPECT_EQ(o.correct, c.answer);
    EXPECT_GT(fw::InStr(o.solution, QStringLiteral("Solution:")), 0);
    // Long multiplications pass a row for each digit of the multiplier.
    const int rows = AlgebraCompKestal::P().L8 + (c.z >= 10 ? int(QString::number(c.z).size()) : 0);
    EXPECT_EQ(o.correctDown, rows + 2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bands, TimesWholeTest, ::testing::Values(
    TimesWholeCase{21, 47, 3, "4.7#m3", "14.1"},
    TimesWholeCase{7, 47, 13, "4.7#m13", "61.1"},
    TimesWholeCase{12, 567, 34, "5.67#m34", "192.78"},
    TimesWholeCase{16, 4567, 34, "45.67#m34", "1552.78"},
    TimesWholeCase{19, 34567, 231, "34.567#m231", "7984.977"},
    TimesWholeCase{25, 34567, 231, "34.567#m231", "7984.977"}));
// clang-format on

struct PowerCase {
    // y holds the digits, z the zeros of the multiplier and u the decimal places. So 45678, 2, 3
    // reads 45.678 times 100, and the answer is y times 10^(z - u), here 4567.8.
    int item, y, z, u;
    QString question, answer, zeros, places;
};

class PowerOfTenTest : public Fixture, public ::testing::WithParamInterface<PowerCase> {};

// The zeros and places texts are given per case because their wording changes between singular and
// plural: 1 zero and 1 place, but 2 zeros and 2 places.
TEST_P(PowerOfTenTest, PointMovesByTheZerosOfTheMultiplier) {
    const PowerCase& c = GetParam();
    const Outcome o = Make({QStringLiteral("QDEC11"), c.item, {c.y, c.z, c.u}});
    EXPECT_EQ(o.question,
              Framed(QStringLiteral("!iCalculate ") + c.question + QStringLiteral(".!i"), c.item));
    EXPECT_EQ(o.correct, c.answer);
    EXPECT_EQ(o.x, c.answer);
    EXPECT_EQ(Letter(o), o.letter);
    ExpectPointMovedOnce(o, QString(c.answer).remove(',').toDouble());
    // Takes what follows the multiplication mark, which is two characters long; 123.4567#m10,000
    // yields 10,000 with its separator, just as the note prints it.
    const QString multiplier = c.question.mid(c.question.indexOf(QStringLiteral("#m")) + 2);
    // The whole solution is compared, so the order matters too: first the note on the multiplier's
    // zeros, then the answer, then the note on the point.
    EXPECT_EQ(o.solution, Working(o, c.question +
                                         Note(QStringLiteral("The multiplier, ") + multiplier +
                                              QStringLiteral(", has ") + c.zeros) +
                                         QStringLiteral("& = ") + c.answer +
                                         Note(QStringLiteral("Move the decimal point ") + c.places +
                                              QStringLiteral(" to the right")) +
                                         QStringLiteral("@&&") + o.marking));
    EXPECT_EQ(o.correctDown, AlgebraCompKestal::P().L7 + 2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, PowerOfTenTest, ::testing::Values(
    PowerCase{1, 47, 1, 1, "4.7#m10", "47", "1 zero", "1 place"},
    PowerCase{6, 307, 2, 2, "3.07#m100", "307", "2 zeros", "2 places"},
    PowerCase{9, 45678, 2, 3, "45.678#m100", "4567.8", "2 zeros", "2 places"},
    PowerCase{11, 1234567, 3, 7, "0.1234567#m1000", "123.4567", "3 zeros", "3 places"},
    PowerCase{16, 1234567, 4, 4, "123.4567#m10,000", "1,234,567", "4 zeros", "4 places"},
    PowerCase{19, 9000009, 3, 8, "0.09000009#m1000", "90.00009", "3 zeros", "3 places"}));
// clang-format on

TEST_F(Fixture, MetresToCentimetres) {
    const Outcome o = Make({QStringLiteral("QDEC12"), 1, {345}});
    EXPECT_EQ(o.question,
              Framed(QStringLiteral(
                  "!iChange 3.45 m into cm.  Note that there are 100 centimetres in 1 metre.!i")));
    EXPECT_EQ(o.correct, QStringLiteral("345!i cm!i"));
    // The unit belongs to the choice text, so x has to carry it as well, or the correct choice
    // would not match when marked.
    EXPECT_EQ(o.x, o.correct);
    EXPECT_EQ(Letter(o), o.letter);
    ExpectPointMovedOnce(o, 345, QStringLiteral("!i cm!i"));
    // The unit changes in the first line of working, where 3.45 m becomes 3.45 times 100 cm. Only
    // the number is left to work out in the second.
    EXPECT_EQ(o.solution,
              Working(o, QStringLiteral("!i3.45 m!i& = 3.45#m100!i cm!i& = 345!i cm!i") +
                             Note(QStringLiteral("Move the decimal point 2 places to the right")) +
                             QStringLiteral("@&&") + o.marking));
    EXPECT_EQ(o.correctDown, AlgebraCompKestal::P().L8 + 2);
}

// y is the amount in the smaller unit, so it equals the answer without its separator: 2305 g is
// asked as 2.305 kg. The item selects the pair of units.
struct UnitCase {
    int item, y;
    QString question, working, answer, unit;
};

class UnitTest : public Fixture, public ::testing::WithParamInterface<UnitCase> {};

// Only the start of the solution is compared, up to the converted amount. Money differs in two
// ways: the question has no note on the units, and $3.40 keeps its final zero in the question but
// is multiplied as 3.4.
TEST_P(UnitTest, AmountInTheSmallerUnit) {
    const UnitCase& c = GetParam();
    const Outcome o = Make({QStringLiteral("QDEC12"), c.item, {c.y}});
    EXPECT_EQ(o.question, Framed(c.question, c.item));
    EXPECT_EQ(o.correct, c.answer + c.unit);
    // Both the separator and the unit need care: 90,000 loses its comma to become a number, and
    // the unit is passed on so that it can be cut from each choice.
    ExpectPointMovedOnce(o, QString(c.answer).remove(',').toDouble(), c.unit);
    EXPECT_TRUE(o.solution.startsWith(Working(o, c.working + QStringLiteral("& = ") + c.answer + c.unit)))
        << o.solution.toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, UnitTest, ::testing::Values(
    UnitCase{6, 5000, "!iChange 5 km into m.  Note that there are 1000 metres in 1 kilometre.!i",
             "!i5 km!i& = 5#m1000!i m!i", "5000", "!i m!i"},
    UnitCase{38, 90000, "!iChange 90 km into m.  Note that there are 1000 metres in 1 kilometre.!i",
             "!i90 km!i& = 90#m1000!i m!i", "90,000", "!i m!i"},
    UnitCase{11, 37, "!iChange 3.7 cm into mm.  Note that there are 10 millimetres in 1 centimetre.!i",
             "!i3.7 cm!i& = 3.7#m10!i mm!i", "37", "!i mm!i"},
    UnitCase{16, 2305, "!iChange 2.305 kg into g.  Note that there are 1000 grams in 1 kilogram.!i",
             "!i2.305 kg!i& = 2.305#m1000!i g!i", "2305", "!i g!i"},
    UnitCase{21, 1250, "!iChange 1.25 L into mL.  Note that there are 1000 millilitres in 1 litre.!i",
             "!i1.25 L!i& = 1.25#m1000!i mL!i", "1250", "!i mL!i"},
    UnitCase{26, 340, "!iChange $3.40 into c.!i", "!i$3.40!i& = 3.4#m100c", "340", "c"},
    UnitCase{36, 25, "!iChange $0.25 into c.!i", "!i$0.25!i& = 0.25#m100c", "25", "c"}));
// clang-format on

TEST_F(Fixture, MoneySymbolKeepsItsSpace) {
    // Replaces the dollar sign that SetUp installed, and must come before Make so that the
    // question is written with it. The space is part of the symbol: 1234 gives R 12.34, where $
    // would give $12.34.
    AlgebraCompKestal::P().SC = QStringLiteral("R ");
    const Outcome o = Make({QStringLiteral("QDEC12"), 30, {1234}});
    EXPECT_EQ(o.question, Framed(QStringLiteral("!iChange R 12.34 into c.!i"), 30));
}

// The values are digits, places, factor and zeros: 47 with 1 place is 4.7, and 5 with 2 zeros is
// 500. The working splits off the power of ten: 4.7 times 5 is 23.5, then times 100 is 2350.
TEST_F(Fixture, MultipleOfPowerOfTenByTheAssociativeLaw) {
    const Outcome o = Make({QStringLiteral("QDEC13"), 6, {47, 1, 5, 2}});
    EXPECT_EQ(o.question, Framed(QStringLiteral("!iCalculate 4.7#m500.!i"), 6));
    EXPECT_EQ(o.correct, QStringLiteral("2350"));
    EXPECT_EQ(Letter(o), o.letter);
    ExpectPointMovedOnce(o, 2350);
    EXPECT_EQ(o.solution,
              Working(o, QStringLiteral("4.7#m500 = 4.7#m5#m100") + Note(QStringLiteral("!b500 = 5#m100")) +
                             QStringLiteral("& = (4.7#m5)#m100") +
                             Note(QStringLiteral("Associate Law for Multiplication")) +
                             QStringLiteral("& = 23.5#m100") +
                             Note(QStringLiteral("Move the decimal point 2 places to the right")) +
                             QStringLiteral("& = 2350@&&") + o.marking));
    EXPECT_EQ(o.correctDown, AlgebraCompKestal::P().L9 + 2);
}

// 1200 with 4 places is 0.1200, which has to appear as 0.12 in the question and in every step.
// Then 0.12 times 3 is 0.36, and moving the point 3 places gives 360.
TEST_F(Fixture, MultipleOfPowerOfTenWithoutTrailingZeros) {
    const Outcome o = Make({QStringLiteral("QDEC13"), 13, {1200, 4, 3, 3}});
    EXPECT_EQ(o.question, Framed(QStringLiteral("!iCalculate 0.12#m3000.!i"), 13));
    EXPECT_EQ(o.correct, QStringLiteral("360"));
    EXPECT_TRUE(o.solution.startsWith(Working(o, QStringLiteral("0.12#m3000 = 0.12#m3#m1000") +
                                                     Note(QStringLiteral("!b3000 = 3#m1000")) +
                                                     QStringLiteral("& = (0.12#m3)#m1000"))))
        << o.solution.toStdString();
    EXPECT_GT(fw::InStr(o.solution, QStringLiteral("& = 0.36#m1000#{1!iMove the decimal point 3 places")), 0);
}

// The factor can have two digits: 23 with 3 zeros is 23,000. 34.57 times 23 is 795.11, and times
// 1000 it is 795,110, so multiplier and answer both show a separator.
TEST_F(Fixture, ThousandsMultiplierWithItsSeparator) {
    const Outcome o = Make({QStringLiteral("QDEC13"), 11, {3457, 2, 23, 3}});
    EXPECT_EQ(o.question, Framed(QStringLiteral("!iCalculate 34.57#m23,000.!i"), 11));
    EXPECT_EQ(o.correct, QStringLiteral("795,110"));
}

// On a worksheet no working is written and the rows are the answered question's.
TEST_F(Fixture, WorksheetsWriteNoWorking) {
    // One row for each multiplication code, with values that the interactive tests also use.
    const Row cases[] = {{QStringLiteral("QDEC10"), 19, {34567, 231}},
                         {QStringLiteral("QDEC11"), 1, {47, 1, 1}},
                         {QStringLiteral("QDEC12"), 1, {345}},
                         {QStringLiteral("QDEC13"), 6, {47, 1, 5, 2}}};
    for (const Row& row : cases) {
        SCOPED_TRACE(row.code.toStdString());
        // Every pass fills row 1 of the same global table, so the state is set up anew before each
        // code.
        SetUp();
        Make(row, CycleTest::Kind::Worksheet);
        EXPECT_EQ(fw::InStr(AlgebraCompKestal::P().QuesAry(1, 2), QStringLiteral("Solution:")), 0);
    }
}

} // namespace
