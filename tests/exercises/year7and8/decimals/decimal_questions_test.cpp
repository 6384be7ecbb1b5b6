// The decimal questions through the real question cycle: the question text, the correct
// choice and the carriers each generator leaves for its builder and worked solution, for
// the values of every item band.
#include "DecimalsTestSupport.h"

#include "Year7and8Decimals.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

#include <QMap>
#include <functional>

using namespace Year7and8DecimalsTest;

namespace {

// The carriers a question leaves, as "name=value", for the names asked.
QStringList Carriers(const QStringList& names) {
    const auto& K = AlgebraCompKestal::P();
    // Built anew from the shared state at each call, so it shows what the last run left. Numbers
    // go through CStr, which lets a row state numbers, texts and the flag alike as plain text.
    const QMap<QString, QString> carriers = {
        {"u", fw::CStr(K.u)}, {"v", fw::CStr(K.v)},
        {"s", fw::CStr(K.s)}, {"AP1", K.AP1},
        {"AP2", K.AP2},       {"AP3", K.AP3},
        {"AP4", K.AP4},       {"AP5", K.AP5},
        {"AP7", K.AP7},       {"RandBoolean", K.RandBoolean ? "True" : "False"},
    };
    QStringList out;
    for (const QString& name : names) {
        // A misspelt name in a row fails here with its name; the loop still goes on and adds the
        // pair with an empty value.
        EXPECT_TRUE(carriers.contains(name)) << "no carrier " << name.toStdString();
        out << name + "=" + carriers.value(name);
    }
    return out;
}

// Takes the names back out of a row's expected pairs, so that Carriers reads just those and in the
// same order. A row therefore checks only the carriers it lists, and an empty list checks none.
QStringList Names(const QStringList& pairs) {
    QStringList names;
    // The name ends at the first equals sign. Spaces after it belong to the value, as in "AP3= her
    // ", which gives the name AP3.
    for (const QString& pair : pairs)
        names << pair.section(QLatin1Char('='), 0, 0);
    return names;
}

// One table row: the question to run with its values, then the wording, the answer text and the
// carriers expected from it.
struct QuestionCase {
    const char* name;
    const char* code;
    int item;
    // The digits of the numbers without their decimal points, in the order y, z, u, v, w; the
    // generator places the points. Some questions also take a number of places or a choice of
    // wording from here.
    Values values;
    QString question;     // without the frame
    // The text as displayed, so it includes the currency sign or the unit with its markup, as in
    // "56.8!i cm!i".
    QString correct;      // the correct choice's text
    QStringList carriers; // what the question leaves, "name=value"
};

class DecimalQuestionsTest : public Fixture {
  protected:
    // Runs one row without a sign script, so the wrong choices are not compared here; only the
    // question, the correct choice, the marking and the carriers are.
    void Check(const QuestionCase& c) {
        // Puts the row's name into each failure message, since all rows of a table fail at the
        // same source lines.
        SCOPED_TRACE(c.name);
        Fresh();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Interactive);
        // The frame depends on the item number, so both sides must use the same one.
        EXPECT_EQ(o.question, Framed(c.question, c.item));
        EXPECT_EQ(o.choices[2], c.correct);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        // The marking compares with x, so x must equal the displayed text of choice C to the
        // character.
        EXPECT_EQ(o.x, c.correct);
        EXPECT_EQ(o.marking, kCorrectLine);
        // Must come after Run, because the carriers are read from the state that the question
        // leaves behind. Comparing whole lists shows the name and the value of a pair that
        // differs.
        EXPECT_EQ(Carriers(Names(c.carriers)), c.carriers);
    }
};

// The same sign that SessionSettings installs as the small unit; the petrol wording and AP5 are
// expected to contain it.
const QString kCent = QStringLiteral("\u00a2");

// Both numbers get the same number of places from the item: s is the power of ten that divides the
// digits, and u is a tenth of it. At item 10, 123 and 456 with s=100 become 1.23 and 4.56, with
// the sum 5.79 and u=10. Items 17 to 20 go through the four scales again, one item for each, so
// the rows test both the long bands and this second pass.
TEST_F(DecimalQuestionsTest, SumsWithTheSamePlaces) {
    // clang-format off
    const QuestionCase cases[] = {
        {"tenths of one-digit numbers", "QDEC7", 2, {4, 5}, "!iCalculate 0.4 + 0.5.!i", "0.9", {"u=1", "s=10"}},
        {"tenths, last item of the band", "QDEC7", 8, {47, 85}, "!iCalculate 4.7 + 8.5.!i", "13.2",
         {"u=1", "s=10"}},
        {"hundredths", "QDEC7", 10, {123, 456}, "!iCalculate 1.23 + 4.56.!i", "5.79", {"u=10", "s=100"}},
        {"thousandths", "QDEC7", 13, {1234, 5678}, "!iCalculate 1.234 + 5.678.!i", "6.912", {"u=100", "s=1000"}},
        {"ten-thousandths", "QDEC7", 16, {12345, 67891}, "!iCalculate 1.2345 + 6.7891.!i", "8.0236",
         {"u=1000", "s=10000"}},
        {"item 17 cycles back to tenths", "QDEC7", 17, {47, 85}, "!iCalculate 4.7 + 8.5.!i", "13.2",
         {"u=1", "s=10"}},
        {"item 18: hundredths", "QDEC7", 18, {123, 456}, "!iCalculate 1.23 + 4.56.!i", "5.79", {"u=10", "s=100"}},
        {"item 19: thousandths", "QDEC7", 19, {1234, 5678}, "!iCalculate 1.234 + 5.678.!i", "6.912",
         {"u=100", "s=1000"}},
        {"item 20: ten-thousandths", "QDEC7", 20, {12345, 67891}, "!iCalculate 1.2345 + 6.7891.!i", "8.0236",
         {"u=1000", "s=10000"}},
        {"the second code asks the same", "QARI24", 10, {123, 456}, "!iCalculate 1.23 + 4.56.!i", "5.79",
         {"u=10", "s=100"}},
    };
    // clang-format on
    for (const QuestionCase& c : cases)
        Check(c);
}

// The places follow the position of a value and not its digits: at item 13 the first 12345 becomes
// 123.45 and the third value, also 12345, becomes 12.345, and with 67.89 and 4.5 the sum is
// 208.185. The two-number rows also give a third and a fourth value, which do not appear in the
// question. No carriers are listed, so these rows check the wording and the answer.
TEST_F(DecimalQuestionsTest, SumsWithDifferentPlaces) {
    // clang-format off
    const QuestionCase cases[] = {
        {"tenths and hundredths", "QDEC8", 1, {123, 456, 1, 1}, "!iCalculate 12.3 + 4.56.!i", "16.86", {}},
        {"hundredths and thousandths", "QDEC8", 4, {1234, 5678, 1, 1}, "!iCalculate 12.34 + 5.678.!i", "18.018",
         {}},
        {"hundredths and ten-thousandths", "QDEC8", 9, {12345, 67891, 1, 1},
         "!iCalculate 123.45 + 6.7891.!i", "130.2391", {}},
        {"three numbers", "QDEC8", 12, {45, 327, 5678}, "!iCalculate 4.5 + 3.27 + 56.78.!i", "64.55", {}},
        {"four numbers", "QDEC8", 13, {12345, 6789, 12345, 45},
         "!iCalculate 123.45 + 67.89 + 12.345 + 4.5.!i", "208.185", {}},
        {"item 16 cycles back to two numbers", "QDEC8", 16, {123, 456, 1, 1}, "!iCalculate 12.3 + 4.56.!i",
         "16.86", {}},
        {"item 20: four numbers", "QDEC8", 20, {12345, 6789, 12345, 45},
         "!iCalculate 123.45 + 67.89 + 12.345 + 4.5.!i", "208.185", {}},
        {"the second code asks the same", "QARI25", 12, {45, 327, 5678}, "!iCalculate 4.5 + 3.27 + 56.78.!i",
         "64.55", {}},
    };
    // clang-format on
    for (const QuestionCase& c : cases)
        Check(c);
}

// In the rows for items 1, 6, 7 and 22 the first value is the answer and the larger number is made
// from the sum: 23 + 45 = 68 gives 6.8 - 4.5 = 2.3. The other rows use both values directly, as in
// 56.7 - 12.34 = 44.36. AP1 and AP2 hold the two numbers as the question writes them, so a whole
// number stays 345 without a point.
TEST_F(DecimalQuestionsTest, Differences) {
    // clang-format off
    const QuestionCase cases[] = {
        {"tenths from y + z", "QDEC9", 1, {23, 45}, "!iCalculate 6.8 - 4.5.!i", "2.3", {"AP1=6.8", "AP2=4.5"}},
        {"tenths of three-digit numbers", "QDEC9", 6, {123, 234}, "!iCalculate 35.7 - 23.4.!i", "12.3",
         {"AP1=35.7", "AP2=23.4"}},
        {"hundredths from y + z", "QDEC9", 7, {1234, 2345}, "!iCalculate 35.79 - 23.45.!i", "12.34",
         {"AP1=35.79", "AP2=23.45"}},
        {"tenths less hundredths", "QDEC9", 10, {567, 1234}, "!iCalculate 56.7 - 12.34.!i", "44.36",
         {"AP1=56.7", "AP2=12.34"}},
        {"hundredths less tenths", "QDEC9", 13, {12345, 123}, "!iCalculate 123.45 - 12.3.!i", "111.15",
         {"AP1=123.45", "AP2=12.3"}},
        {"a whole number less hundredths", "QDEC9", 16, {345, 1234}, "!iCalculate 345 - 12.34.!i", "332.66",
         {"AP1=345", "AP2=12.34"}},
        {"a whole number ending in 0", "QDEC9", 17, {300, 1234}, "!iCalculate 300 - 12.34.!i", "287.66",
         {"AP1=300", "AP2=12.34"}},
        {"thousandths less hundredths", "QDEC9", 19, {654321, 1234}, "!iCalculate 654.321 - 12.34.!i",
         "641.981", {"AP1=654.321", "AP2=12.34"}},
        {"item 22 cycles back to tenths", "QDEC9", 22, {23, 45}, "!iCalculate 6.8 - 4.5.!i", "2.3",
         {"AP1=6.8", "AP2=4.5"}},
        {"item 27: the whole number", "QDEC9", 27, {345, 1234}, "!iCalculate 345 - 12.34.!i", "332.66",
         {"AP1=345", "AP2=12.34"}},
        {"item 28: thousandths", "QDEC9", 28, {654321, 1234}, "!iCalculate 654.321 - 12.34.!i", "641.981",
         {"AP1=654.321", "AP2=12.34"}},
        {"the second code asks the same", "QARI26", 1, {23, 45}, "!iCalculate 6.8 - 4.5.!i", "2.3",
         {"AP1=6.8", "AP2=4.5"}},
    };
    // clang-format on
    for (const QuestionCase& c : cases)
        Check(c);
}

// The rows give only the digits; the generator itself leaves the places of the two factors in u
// and v. At item 20, 123 with u=3 and 4 with v=2 become 0.123 and 0.04, and 123 x 4 = 492 with 3 +
// 2 = 5 places is 0.00492. Zeros at the end are dropped: 2.5 x 0.4 has two places but is shown as
// 1.
TEST_F(DecimalQuestionsTest, Products) {
    // clang-format off
    const QuestionCase cases[] = {
        {"a whole product", "QDEC14", 5, {25, 4}, "!iCalculate 2.5#m0.4.!i", "1", {"u=1", "v=1"}},
        {"hundredths times tenths", "QDEC14", 8, {234, 8}, "!iCalculate 2.34#m0.8.!i", "1.872", {"u=2", "v=1"}},
        {"thousandths times tenths", "QDEC14", 10, {1234, 5}, "!iCalculate 1.234#m0.5.!i", "0.617",
         {"u=3", "v=1"}},
        {"a two-digit second factor", "QDEC14", 13, {234, 56}, "!iCalculate 2.34#m5.6.!i", "13.104",
         {"u=2", "v=1"}},
        {"thousandths times hundredths", "QDEC14", 20, {123, 4}, "!iCalculate 0.123#m0.04.!i", "0.00492",
         {"u=3", "v=2"}},
        {"a first factor below a hundredth", "QDEC14", 22, {7, 45}, "!iCalculate 0.007#m4.5.!i", "0.0315",
         {"u=3", "v=1"}},
        {"item 26: thousandths times tenths", "QDEC14", 26, {1234, 5}, "!iCalculate 1.234#m0.5.!i", "0.617",
         {"u=3", "v=1"}},
        {"item 27: hundredths times tenths", "QDEC14", 27, {234, 56}, "!iCalculate 2.34#m5.6.!i", "13.104",
         {"u=2", "v=1"}},
        {"item 29: thousandths times hundredths", "QDEC14", 29, {123, 4}, "!iCalculate 0.123#m0.04.!i",
         "0.00492", {"u=3", "v=2"}},
        {"item 30: thousandths times tenths", "QDEC14", 30, {7, 45}, "!iCalculate 0.007#m4.5.!i", "0.0315",
         {"u=3", "v=1"}},
        {"the second code asks the same", "QARI27", 20, {123, 4}, "!iCalculate 0.123#m0.04.!i", "0.00492",
         {"u=3", "v=2"}},
    };
    // clang-format on
    for (const QuestionCase& c : cases)
        Check(c);
}

TEST_F(DecimalQuestionsTest, Quotients) {
    // clang-format off
    const QuestionCase cases[] = {
        {"one-digit quotient", "QDEC20", 3, {7, 3, 1}, "!iCalculate 2.1#d0.3.!i", "7",
         {"AP1=2.1#d0.3", "AP2=2.1", "AP3=0.3"}},
        {"two-digit quotient", "QDEC20", 8, {56, 7, 1}, "!iCalculate 39.2#d0.7.!i", "56",
         {"AP1=39.2#d0.7", "AP2=39.2", "AP3=0.7"}},
        {"hundredths", "QDEC20", 14, {120, 3, 2}, "!iCalculate 3.6#d0.03.!i", "120",
         {"AP1=3.6#d0.03", "AP2=3.6", "AP3=0.03"}},
        {"the second code asks the same", "QARI29", 3, {7, 3, 1}, "!iCalculate 2.1#d0.3.!i", "7",
         {"AP1=2.1#d0.3", "AP2=2.1", "AP3=0.3"}},
    };
    // clang-format on
    for (const QuestionCase& c : cases)
        Check(c);
}

TEST_F(DecimalQuestionsTest, MoneyProblems) {
    // clang-format off
    const QuestionCase cases[] = {
        {"petrol", "QDEC15", 1, {785, 352},
         "!iA motorist bought 35.2 litres of petrol at 78.5" + kCent + " per litre. How much was paid in dollars?!i",
         "$27.63", {"AP7=35.2", "AP4=35.2 L", "AP5=78.5" + kCent}},
        {"carrots for Laura", "QDEC15", 2, {240, 151, 3, 1},
         "!iLaura bought 1.51 kg of carrots at $2.40 per kilogram. How much did she pay for her carrots?!i", "$3.62",
         {"AP1=Laura", "AP2=carrots", "AP3= her ", "AP4=1.51 kg", "AP5=$2.40"}},
        {"a boy's name", "QDEC15", 5, {150, 509, 12, 10},
         "!iBrent bought 5.09 kg of apples at $1.50 per kilogram. How much did he pay for his apples?!i", "$7.64",
         {"AP1=Brent", "AP2=apples", "AP3= his ", "AP4=5.09 kg", "AP5=$1.50"}},
        {"item 6 is petrol again", "QDEC15", 6, {601, 201},
         "!iA motorist bought 20.1 litres of petrol at 60.1" + kCent + " per litre. How much was paid in dollars?!i",
         "$12.08", {"AP7=20.1", "AP4=20.1 L", "AP5=60.1" + kCent}},
        {"the second code asks the same", "QARI28", 1, {785, 352},
         "!iA motorist bought 35.2 litres of petrol at 78.5" + kCent + " per litre. How much was paid in dollars?!i",
         "$27.63", {"AP7=35.2", "AP4=35.2 L", "AP5=78.5" + kCent}},
    };
    // clang-format on
    for (const QuestionCase& c : cases)
        Check(c);
}

// Uses the values of the first petrol row, so the amount stays 27.63 and only the currency words
// and signs differ.
TEST_F(DecimalQuestionsTest, PetrolInPoundsAndPence) {
    Fresh();
    // Must follow Fresh, because each new session sets the dollar and the cent again through
    // SessionSettings.
    Currency(QStringLiteral("\u00a3"), QStringLiteral("p"));
    const Outcome o = Run(QStringLiteral("QDEC15"), 1, {785, 352}, Kind::Interactive);
    // The word for the currency in the sentence follows the symbol: the pound sign turns "dollars"
    // into "pounds", and the small unit stands directly after 78.5.
    EXPECT_EQ(o.question,
              Framed("!iA motorist bought 35.2 litres of petrol at 78.5p per litre. How much was paid in "
                     "pounds?!i"));
    EXPECT_EQ(o.x, QStringLiteral("\u00a327.63"));
}

// The values start with the digits, the places to round to and the places of the given number:
// 123457, 2 and 4 ask for 12.3457 to 2 places, so 12.35. Where that place is a smaller unit, the
// question names it, RandBoolean is True and AP3 holds the unit: 2 places of a metre are the
// nearest centimetre. With 0 places it asks for the nearest integer. A half goes up, 50.0005 to
// 50.001, and zeros at the end stay, as in 12.00 and 99.0.
TEST_F(DecimalQuestionsTest, Rounding) {
    // clang-format off
    const QuestionCase cases[] = {
        {"centimetres to the nearest millimetre", "QDEC21", 1, {5678, 1, 2, 0, 1},
         "!iRound 56.78 cm to the nearest millimetre.!i", "56.8!i cm!i",
         {"AP1=the nearest millimetre", "AP2=!i cm!i", "AP3=!i mm!i", "AP4=56.78", "RandBoolean=True"}},
        {"centimetres to the nearest integer", "QDEC21", 6, {2347, 0, 2, 0, 1},
         "!iRound 23.47 cm to the nearest integer.!i", "23!i cm!i",
         {"AP1=the nearest integer", "AP2=!i cm!i", "AP4=23.47", "RandBoolean=False"}},
        {"metres to 1 place", "QDEC21", 2, {123457, 1, 4, 0, 3}, "!iRound 12.3457 m to 1 decimal place.!i",
         "12.3!i m!i", {"AP1=1 decimal place", "AP2=!i m!i", "RandBoolean=False"}},
        {"metres to the nearest centimetre", "QDEC21", 2, {123457, 2, 4, 0, 3},
         "!iRound 12.3457 m to the nearest centimetre.!i", "12.35!i m!i",
         {"AP1=the nearest centimetre", "AP3=!i cm!i", "RandBoolean=True"}},
        {"metres to the nearest millimetre", "QDEC21", 7, {123457, 3, 4, 0, 3},
         "!iRound 12.3457 m to the nearest millimetre.!i", "12.346!i m!i",
         {"AP1=the nearest millimetre", "AP3=!i mm!i", "RandBoolean=True"}},
        {"kilometres to 2 places", "QDEC21", 3, {456789, 2, 4, 0, 3}, "!iRound 45.6789 km to 2 decimal places.!i",
         "45.68!i km!i", {"AP1=2 decimal places", "AP2=!i km!i", "RandBoolean=False"}},
        {"kilometres to the nearest integer", "QDEC21", 3, {456789, 0, 4, 0, 3},
         "!iRound 45.6789 km to the nearest integer.!i", "46!i km!i", {"AP1=the nearest integer"}},
        {"kilometres to the nearest metre", "QDEC21", 3, {456789, 3, 4, 0, 3},
         "!iRound 45.6789 km to the nearest metre.!i", "45.679!i km!i",
         {"AP1=the nearest metre", "AP3=!i m!i", "RandBoolean=True"}},
        {"trailing zeros are kept", "QDEC21", 8, {120001, 2, 4, 0, 3}, "!iRound 12.0001 km to 2 decimal places.!i",
         "12.00!i km!i", {"RandBoolean=False"}},
        {"kilograms to the nearest gram", "QDEC21", 4, {500005, 3, 4, 0, 3},
         "!iRound 50.0005 kg to the nearest gram.!i", "50.001!i kg!i",
         {"AP1=the nearest gram", "AP2=!i kg!i", "AP3=!i g!i", "RandBoolean=True"}},
        {"litres to the nearest millilitre", "QDEC21", 5, {990009, 3, 4, 0, 3},
         "!iRound 99.0009 L to the nearest millilitre.!i", "99.001!i L!i",
         {"AP1=the nearest millilitre", "AP2=!i L!i", "AP3=!i mL!i", "RandBoolean=True"}},
        {"litres to 1 place", "QDEC21", 10, {990009, 1, 4, 0, 3}, "!iRound 99.0009 L to 1 decimal place.!i",
         "99.0!i L!i", {"AP1=1 decimal place", "RandBoolean=False"}},
        {"the second code asks the same", "QARI30", 1, {5678, 1, 2, 0, 1},
         "!iRound 56.78 cm to the nearest millimetre.!i", "56.8!i cm!i",
         {"AP1=the nearest millimetre", "AP3=!i mm!i", "RandBoolean=True"}},
    };
    // clang-format on
    for (const QuestionCase& c : cases)
        Check(c);
}

// The values are the denominator, the numerator and the number of places, so 11, 1 and 2 ask for
// 1/11 = 0.0909... to 2 places, which is 0.09. The same fraction to 1 place is 0.1, and there AP1
// must use the singular "place". A numerator above the denominator stays an improper fraction:
// 17/9 = 1.888... gives 1.889.
TEST_F(DecimalQuestionsTest, RecurringDecimals) {
    // clang-format off
    const QuestionCase cases[] = {
        {"two thirds", "QDEC22", 1, {3, 2, 2}, "!iRound !f[2]/[3] to 2 decimal places.!i", "0.67",
         {"AP1=2 decimal places"}},
        {"one eleventh to 1 place", "QDEC22", 5, {11, 1, 1}, "!iRound !f[1]/[11] to 1 decimal place.!i", "0.1",
         {"AP1=1 decimal place"}},
        {"one eleventh to 2 places", "QDEC22", 10, {11, 1, 2}, "!iRound !f[1]/[11] to 2 decimal places.!i", "0.09",
         {"AP1=2 decimal places"}},
        {"a fraction above 1, not simplified", "QDEC22", 4, {9, 17, 3}, "!iRound !f[17]/[9] to 3 decimal places.!i",
         "1.889", {"AP1=3 decimal places"}},
        {"sevenths to 4 places", "QDEC22", 3, {7, 6, 4}, "!iRound !f[6]/[7] to 4 decimal places.!i", "0.8571",
         {"AP1=4 decimal places"}},
        {"the second code asks the same", "QARI31", 1, {3, 2, 2}, "!iRound !f[2]/[3] to 2 decimal places.!i",
         "0.67", {"AP1=2 decimal places"}},
    };
    // clang-format on
    for (const QuestionCase& c : cases)
        Check(c);
}

// What each generator leaves in x before any builder sees it: the sums and differences
// as Doubles exactly as computed, the product, cost and rounded values as text, the
// quotient as an Integer.
TEST_F(DecimalQuestionsTest, TheAnswerAsTheGeneratorLeavesIt) {
    const struct {
        const char* name;
        const char* code;
        int item;
        Values values;
        // The generator is called directly here, outside the cycle, and must be the one that
        // belongs to the code in the same row.
        std::function<void()> generator;
        // Checked apart from the value, since the quotient 7 and the text "7" would look the same
        // once both are turned into strings.
        fw::Variant::Kind kind;
        // The expected sums repeat the additions in the generator's order, because adding Doubles
        // in another order can change the last bits. 1.23 + 4.56 must stay the value just below
        // 5.79 and not be replaced by the constant 5.79.
        fw::Variant x;
        // clang-format off
    } cases[] = {
        {"a sum of hundredths, just below 5.79", "QDEC7", 10, {123, 456}, &Year7and8Question::QuestionDec7,
         fw::Variant::Kind::Double, fw::Variant(1.23 + 4.56)},
        {"three terms added from the left", "QDEC8", 12, {45, 327, 5678}, &Year7and8Question::QuestionDec8,
         fw::Variant::Kind::Double, fw::Variant((4.5 + 3.27) + 56.78)},
        {"y with its point moved", "QDEC9", 1, {23, 45}, &Year7and8Question::QuestionDec9,
         fw::Variant::Kind::Double, fw::Variant(2.3)},
        {"a whole number less hundredths", "QDEC9", 16, {345, 1234}, &Year7and8Question::QuestionDec9,
         fw::Variant::Kind::Double, fw::Variant(345 - 12.34)},
        {"the product's text", "QDEC14", 20, {123, 4}, &Year7and8Question::QuestionDec14,
         fw::Variant::Kind::String, fw::Variant("0.00492")},
        {"the cost's text", "QDEC15", 1, {785, 352}, &Year7and8Question::QuestionDec15,
         fw::Variant::Kind::String, fw::Variant("27.63")},
        {"the quotient", "QDEC20", 3, {7, 3, 1}, &Year7and8Question::QuestionDec20, fw::Variant::Kind::Integer,
         fw::Variant(7)},
        {"the rounded value's text", "QDEC21", 8, {120001, 2, 4, 0, 3}, &Year7and8Question::QuestionDec21,
         fw::Variant::Kind::String, fw::Variant("12.00")},
        {"the rounded fraction's text", "QDEC22", 1, {3, 2, 2}, &Year7and8Question::QuestionDec22,
         fw::Variant::Kind::String, fw::Variant("0.67")},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Takes the question through the whole cycle first; by its end x is the display text, so
        // the generator has to run once more to show its own result.
        Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Interactive);
        auto& K = AlgebraCompKestal::P();
        // The generator takes no arguments and returns nothing, so the item and the values reach
        // it, and x comes back, through the shared state.
        K.iLoop = 1;
        K.i = c.item;
        // The values are put back because a question may overwrite them: QDEC14 at item 20 leaves
        // u=3 and v=2, its numbers of places.
        K.y = c.values.y, K.z = c.values.z, K.u = c.values.u, K.v = c.values.v, K.w = c.values.w;
        c.generator();
        EXPECT_EQ(K.x.kind(), c.kind);
        // Doubles are compared exactly, without a tolerance, so a result rounded too early fails.
        // The other kinds are compared by their text, which for the Integer 7 is "7".
        if (c.kind == fw::Variant::Kind::Double)
            EXPECT_EQ(K.x.DoubleValue(), c.x.DoubleValue());
        else
            EXPECT_EQ(K.x.StringValue(), c.x.StringValue());
    }
}

// With marks set, the three-term sum at item 12 of QDEC8 ends without the note, while the
// four-term sum at item 13 carries it. The rows of the other codes carry it too; the money
// questions put @& before it where the others have spaces.
TEST_F(DecimalQuestionsTest, OnlyTheFourTermSumsCarryTheMarksNote) {
    const struct {
        const char* code;
        int item;
        Values values;
        // The whole end of the question from its last punctuation mark on, so the separator before
        // the note is compared as well.
        QString ending;
        // clang-format off
    } cases[] = {
        {"QDEC8", 12, {45, 327, 5678}, ".!i"},
        {"QDEC8", 13, {12345, 6789, 12345, 45}, ".!i     (2 !imarks!i)"},
        {"QDEC7", 2, {4, 5}, ".!i     (2 !imarks!i)"},
        {"QDEC22", 1, {3, 2, 2}, ".!i     (2 !imarks!i)"},
        {"QDEC15", 1, {785, 352}, "?!i@&(2 !imarks!i)"},
        {"QDEC15", 2, {240, 151, 3, 1}, "?!i@&(2 !imarks!i)"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // These rows have no name, so the code and the item identify them in a failure message.
        SCOPED_TRACE(QStringLiteral("%1 item %2").arg(c.code).arg(c.item).toStdString());
        Fresh();
        auto& K = AlgebraCompKestal::P();
        // The array must have its size before the write, since index 1 has to exist. The 2 stored
        // there is the number expected in the note.
        K.MarksAry.Redim(1);
        K.MarksAry(1) = 2;
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Interactive);
        EXPECT_TRUE(o.question.endsWith(c.ending)) << o.question.toStdString();
        // Cuts off the expected ending and looks through the rest, so a second note fails, and so
        // does one placed earlier in the question that is meant to have none.
        EXPECT_FALSE(o.question.chopped(c.ending.size()).contains(QStringLiteral("mark")));
    }
}

} // namespace
