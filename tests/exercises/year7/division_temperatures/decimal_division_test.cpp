// Division of decimals: the worked examples, each through the real question cycle with
// its drawn values given and the random signs of the wrong choices scripted.
#include "DivisionTemperaturesSupport.h"

#include "AlgebraCompKestal.h"
#include "UF_solution.h"

namespace DivTemp {
namespace {

using CycleTest::Kind;

// The question as the interactive cycle frames it; its number is the item number.
QString Asked(const QString& text, int item = 1) {
    // The marks note is part of the text the cycle stores, so it is added before framing. Item 16
    // is therefore expected under the heading "Question 16".
    return Framed(text + UF::ShowMarks(false), item);
}
// UF.Ans2L closes the working with an empty row.
const QString kAns2L = QStringLiteral("@&&");

// One row of the table: the input of Run, then what the cycle must leave. The same row serves two
// tests, because rows is the count before the output kind adjusts it: 9 becomes 11 in an
// interactive set and 7 on a worksheet.
struct Example {
    const char* name;
    QString code;
    int item;
    Values values;
    QVector<double> signs;  // one random sign a wrong choice
    QString question;       // before framing and the marks note
    QStringList choices;    // slots A to E; the correct one at C
    QString working;        // empty: checked by the contained closing sentence
    QString contains;
    int rows;               // the rows the answer generator closes with
};

// The note is a superscript-like suffix of the working, shared by the rows whose divisor has one
// or two zeros; larger shifts are spelled out in the table.
const QString kMove1 = QStringLiteral("#{1!iMove the decimal point 1 place to the left!i#}1");
const QString kMove2 = QStringLiteral("#{1!iMove the decimal point 2 places to the left!i#}1");

const Example kExamples[] = {
    {"whole dividend written plainly", "QDEC16", 1, {35, 2, 10}, {kMinus, kPlus, kMinus, kPlus},
     "!iCalculate 7 ÷ 2.!i", {"3.4", "3.7", "3.5", "3.2", "3.9"}, "", "!iSo, 7#d2 = 3.5.!i", 9},
    {"two places from a hundredths draw", "QDEC16", 22, {345, 3, 100}, {kPlus, kPlus, kPlus, kPlus},
     "!iCalculate 10.35 ÷ 3.!i", {"3.55", "3.65", "3.45", "3.75", "3.85"}, "", "!iSo, 10.35#d3 = 3.45.!i", 9},
    {"point moved one place", "QDEC17", 1, {345, 1, 1}, {kPlus, kPlus, kPlus, kPlus},
     "!iCalculate 34.5#d10.!i", {"0.345", "0.0345", "3.45", "0.00345", "0.000345"},
     "34.5#d10#{1!iThe divisor, 10, has 1 zero!i#}1& = 3.45" + kMove1, "", 7},
    {"wrong choices that multiply", "QDEC17", 1, {345, 1, 1}, {kMinus, kMinus, kMinus, kMinus},
     "!iCalculate 34.5#d10.!i", {"34.5", "345", "3.45", "3450", "34 500"},
     "34.5#d10#{1!iThe divisor, 10, has 1 zero!i#}1& = 3.45" + kMove1, "", 7},
    {"divisor of five digits", "QDEC17", 16, {345, 1, 4}, {kMinus, kMinus, kMinus, kMinus},
     "!iCalculate 34.5#d10 000.!i", {"0.0345", "0.345", "0.00345", "3.45", "34.5"},
     "34.5#d10 000#{1!iThe divisor, 10 000, has 4 zeros!i#}1& = 0.00345"
     "#{1!iMove the decimal point 4 places to the left!i#}1",
     "", 7},
    {"a wrong choice too small to show", "QDEC17", 30, {45, 1, 4}, {kMinus, kMinus, kMinus, kPlus},
     "!iCalculate 4.5#d10 000.!i", {"0.0045", "0.045", "0.00045", "0.45", "0"},
     "4.5#d10 000#{1!iThe divisor, 10 000, has 4 zeros!i#}1& = 0.00045"
     "#{1!iMove the decimal point 4 places to the left!i#}1",
     "", 7},
    {"centimetres to metres", "QDEC18", 1, {350, 2}, {kPlus, kPlus, kPlus, kPlus},
     "!iChange 350 cm into m.  Note that there are 100 cm in 1 m.!i",
     {"0.35!i m!i", "0.035!i m!i", "3.5!i m!i", "0.0035!i m!i", "0.00035!i m!i"},
     "350!i cm!i& = 350#d100!i m!i& = 3.5!i m!i" + kMove2, "", 8},
    {"millimetres to centimetres", "QDEC18", 9, {45, 1}, {kMinus, kMinus, kPlus, kPlus},
     "!iChange 45 mm into cm.  Note that there are 10 mm in 1 cm.!i",
     {"45!i cm!i", "450!i cm!i", "4.5!i cm!i", "0.0045!i cm!i", "0.00045!i cm!i"},
     "45!i mm!i& = 45#d10!i cm!i& = 4.5!i cm!i" + kMove1, "", 8},
    {"whole number of kilograms", "QDEC18", 12, {3000, 3}, {kPlus, kPlus, kPlus, kPlus},
     "!iChange 3000 g into kg.  Note that there are 1000 g in 1 kg.!i",
     {"0.3!i kg!i", "0.03!i kg!i", "3!i kg!i", "0.003!i kg!i", "0.0003!i kg!i"},
     "3000!i g!i& = 3000#d1000!i kg!i& = 3!i kg!i#{1!iMove the decimal point 3 places to the left!i#}1", "", 8},
    {"cents to dollars", "QDEC18", 18, {350, 2}, {kMinus, kPlus, kMinus, kMinus},
     "!iChange 350¢ into dollars.  Note that there are 100¢ in 1 dollar.!i",
     {"$35.00", "$0.035", "$3.50", "$3500.00", "$35 000.00"},
     "350¢& = $350#d100& = $3.50" + kMove2, "", 8},
    {"divisor ten times a digit", "QDEC19", 1, {4, 1, 253, 100}, {kPlus, kPlus, kPlus, kPlus},
     "!iCalculate 101.2#d40.!i", {"2.63", "2.73", "2.53", "2.83", "2.93"},
     "101.2#d40& = !f[101.2]/[40]#{1!i40 = 4#m10!i#}1& = !f[101.2]/[4#m10]"
     "#{1!iTo divide by 10, move the decimal point 1 place to the left!i#}1& = !f[10.12]/[4]"
     "#{1!iDivide by 4!i#}1& = 2.53",
     "", 13},
    {"quotient below one keeps its wrong choices above", "QDEC19", 5, {3, 2, 501, 1000},
     {kMinus, kMinus, kMinus, kMinus}, "!iCalculate 150.3#d300.!i", {"0.511", "0.521", "0.501", "0.531", "0.541"},
     "150.3#d300& = !f[150.3]/[300]#{1!i300 = 3#m100!i#}1& = !f[150.3]/[3#m100]"
     "#{1!iTo divide by 100, move the decimal point 2 places to the left!i#}1& = !f[1.503]/[3]"
     "#{1!iDivide by 3!i#}1& = 0.501",
     "", 13},
};

class DecimalDivision : public Fixture {};

TEST_F(DecimalDivision, WorkedExamplesThroughTheCycle) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.name);
        // A fresh session per row keeps the count, the script and the stored texts of one example
        // out of the next.
        NewSession();
        const Outcome o = Run(e.code, e.item, e.values, Kind::Interactive, e.signs);
        EXPECT_EQ(o.question, Asked(e.question, e.item));
        EXPECT_EQ(o.choices, e.choices);
        // kSlotsAtC fixes the place of the correct choice, which is why the table can list its
        // choices in slot order and index 2 is the answer.
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        EXPECT_EQ(o.x, e.choices[2]);
        // Nothing left over shows that the question used all nine scripted numbers, five for the
        // slots and four for the signs. A generator that drew fewer would leave some behind.
        EXPECT_EQ(o.scriptLeft, 0);
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(o.count, 1);
        // An empty expectation switches its check off. The QDEC16 rows leave working empty and pin
        // the closing sentence instead; the others compare the whole working.
        if (!e.working.isEmpty()) {
            EXPECT_EQ(Working(o), e.working + kAns2L);
        }
        if (!e.contains.isEmpty()) {
            EXPECT_TRUE(Working(o).contains(e.contains)) << Working(o).toStdString();
        }
        // An interactive question takes two rows more than the generator closes with, so 7 is
        // stored as 9.
        EXPECT_EQ(o.correctDown, e.rows + 2);
    }
}

TEST_F(DecimalDivision, WrongChoiceIsMarkedWrong) {
    // Slot 1 is A, which holds 3.45 / 10 = 0.345 when the first sign is plus. Run does not renew
    // ui, so the slot set here survives until the question is asked.
    ui.answerSlot = 1;
    const Outcome o = Run("QDEC17", 1, {345, 1, 1}, Kind::Interactive, {kPlus, kPlus, kPlus, kPlus});
    EXPECT_EQ(o.count, 0);
    EXPECT_NE(o.marking, kCorrectLine);
    // The marking has to name 0.345, a text that does not occur within the correct 3.45.
    EXPECT_TRUE(o.marking.contains(QStringLiteral("0.345"))) << o.marking.toStdString();
}

TEST_F(DecimalDivision, ShortDivisionCarriesTheRemainders) {
    // 10.35 / 3: 1 into 3 goes 0 remainder 1, 10 into 3 goes 3 remainder 1, ... = 3.45.
    const Outcome o = Run("QDEC16", 22, {345, 3, 100}, Kind::Example, {kPlus, kPlus, kPlus, kPlus});
    // The markup of the short division is looked for by its opening code alone; the carried digits
    // themselves are not compared.
    EXPECT_TRUE(o.solution.contains(QStringLiteral("#e"))) << o.solution.toStdString();
    EXPECT_TRUE(o.solution.contains(QStringLiteral("!iSo, 10.35#d3 = 3.45.!i"))) << o.solution.toStdString();
    // The list must hold exactly one entry, so this also shows that the closing call was made
    // once, with the row count that L9 holds after the run.
    EXPECT_EQ(o.closingRows, QList<int>{AlgebraCompKestal::P().L9});
}

TEST_F(DecimalDivision, WorksheetsWriteNoWorkingAndKeepTheirRows) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.name);
        NewSession();
        // The signs are still supplied, although this test looks at neither the choices nor what
        // is left of the script.
        const Outcome o = Run(e.code, e.item, e.values, Kind::Worksheet, e.signs);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:"))) << o.solution.toStdString();
        // The same rows as interactive, less the worksheet's two.
        EXPECT_EQ(o.correctDown, e.rows - 2);
    }
}

TEST_F(DecimalDivision, CommaPreferenceSeparatesTheDivisor) {
    // Set after SetUp, which puts a space here, and before Run, which leaves the preferences
    // alone. A NewSession in between would bring the space back.
    AlgebraCompKestal::P().sComma = QStringLiteral(",");
    const Outcome o = Run("QDEC17", 16, {345, 1, 4}, Kind::Interactive, {kPlus, kPlus, kPlus, kPlus});
    EXPECT_EQ(o.question, Asked(QStringLiteral("!iCalculate 34.5#d10,000.!i"), 16));
    EXPECT_TRUE(Working(o).contains(QStringLiteral("The divisor, 10,000, has 4 zeros")));
}

TEST_F(DecimalDivision, PoundsAndPence) {
    auto& K = AlgebraCompKestal::P();
    // Both symbols are needed: SmC appears in the amount to change and SC in the answer. The
    // expected text shows that the unit's name follows them, with "pounds" in place of "dollars".
    K.SC = QStringLiteral("£");
    K.SmC = QStringLiteral("p");
    const Outcome o = Run("QDEC18", 18, {350, 2}, Kind::Interactive, {kPlus, kPlus, kPlus, kPlus});
    EXPECT_EQ(o.question, Asked(QStringLiteral("!iChange 350p into pounds.  Note that there are 100p in 1 pound.!i"), 18));
    EXPECT_EQ(o.x, QStringLiteral("£3.50"));
    // 350 / 100 = 3.50 keeps its two decimals as money, where the same values in centimetres give
    // a plain 3.5.
    EXPECT_EQ(Working(o), QStringLiteral("350p& = £350#d100& = £3.50") + kMove2 + kAns2L);
}

} // namespace
} // namespace DivTemp
