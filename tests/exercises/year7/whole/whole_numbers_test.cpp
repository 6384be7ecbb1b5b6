// Numbers in words, place value, sums, differences and the associative law: worked
// examples from given values through the real question cycle.
#include "WholeTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace Year7WholeTest;
using Kind = CycleTest::Kind;

namespace {

// One question with its draws and scripted random numbers, and all it should show: the
// question, the five choices A to E (the correct one at C), the working and the rows.
struct Example {
    const char* name;
    const char* code;
    int item;
    Values values;
    // Random numbers the question builder takes in order while it forms the wrong choices.
    // CheckExample requires none to be left over, so the list must be as long as the number of
    // draws really made, repeats included.
    QVector<double> script;
    QString question;
    QStringList choices;
    // Compared in full with what Working(o) returns, so the row ends "@" and "&" at its end count
    // too.
    QString working;
    // Two fewer than the correctDown value the cycle reports: a row count of 7 here is checked as
    // 9.
    int rows;
};

// Holds one interactive outcome against its example. The EXPECT macros let a single run list all
// the mismatches. Needs at least three choices, since x is compared with choices[2], and an
// outcome from a correct answer, since the count must be 1.
void CheckExample(const Example& e, const Outcome& o) {
    EXPECT_EQ(o.question, Framed(e.question, e.item));
    EXPECT_EQ(o.choices, e.choices);
    EXPECT_EQ(o.letter, QStringLiteral("C"));
    EXPECT_EQ(o.x, e.choices[2]);
    EXPECT_EQ(o.marking, kCorrectLine);
    EXPECT_EQ(Working(o), e.working);
    EXPECT_EQ(o.correctDown, e.rows + 2);
    EXPECT_EQ(o.count, 1);
    EXPECT_EQ(o.scriptLeft, 0);
}

// Directions for the wrong answers: P asks for a number above the correct one and M for one below.
// The builder takes the other direction when the result would leave the allowed range.
const double P = kPlus, M = kMinus;

// Puts the italic markers "!i" around a number's name, as the choices show it. The question and
// working strings carry their own markers and don't go through here.
QString Words(const char* words) {
    return QStringLiteral("!i") + QString::fromUtf8(words) + QStringLiteral("!i");
}

class WholeNumbersTest : public Fixture {};

// At the bounds the scripted direction is overruled: 10 with four M still gives 11 to 14, and 99
// with four P gives 98 down to 95. For 9,890,000 the last P adds 110,000 and reaches exactly
// 10,000,000, which is kept.
TEST_F(WholeNumbersTest, NumbersInWords) {
    const Example examples[] = {
        {"two digits at the lower bound: every wrong number above", "QWHO1", 5, {10}, {M, M, M, M},
         "!iExpress the number 10 in words.!i",
         {Words("eleven"), Words("twelve"), Words("ten"), Words("thirteen"), Words("fourteen")},
         "!iThe number 10 expressed in words is:!i&!iten!i@&&", 7},
        {"two digits at the upper bound: every wrong number below", "QWHO1", 5, {99}, {P, P, P, P},
         "!iExpress the number 99 in words.!i",
         {Words("ninety#-eight"), Words("ninety#-seven"), Words("ninety#-nine"), Words("ninety#-six"),
          Words("ninety#-five")},
         "!iThe number 99 expressed in words is:!i&!ininety#-nine!i@&&", 7},
        {"four digits: no separator, groups joined by and", "QWHO1", 12, {5300}, {P, M, P, M},
         "!iExpress the number 5300 in words.!i",
         {Words("five thousand, three hundred and ten"), Words("five thousand and two hundred"),
          Words("five thousand and three hundred"), Words("five thousand, four hundred and ten"),
          Words("four thousand, two hundred and eighty")},
         "!iThe number 5300 expressed in words is:!i&!ifive thousand and three hundred!i@&&", 7},
        {"seven digits: a sum equal to the upper bound stays", "QWHO1", 35, {9890000}, {M, M, M, P},
         "!iExpress the number 9,890,000 in words.!i",
         {Words("nine million, eight hundred and eighty thousand"),
          Words("nine million, seven hundred and ninety thousand"),
          Words("nine million, eight hundred and ninety thousand"),
          Words("nine million, eight hundred and seventy#-nine thousand"), Words("ten million")},
         "!iThe number 9,890,000 expressed in words is:!i&!inine million, eight hundred and ninety thousand!i@&&",
         7},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive, e.script));
    }
}

// The last of the eight values is the asked digit's place, counted from the left of seven: 5 picks
// the 2 in 0047295. With seven digits a draw is scaled to an exponent 0 to 6: 0.0 gives 0, the
// second 0.0 repeats it, 0.99 gives 6, the correct one, and both are drawn again; 0.5, 0.3 and
// 0.75 then give 3, 2 and 5. Hence six numbers for four wrong choices.
TEST_F(WholeNumbersTest, TheValueOfADigit) {
    // Five digits (items 1, 4, ...): the exponent draws 0, 1, 3 and 4 of 0 to 4; seven
    // digits (items 3, 6, ...): the millions digit, and a repeated exponent drawn again.
    const Example examples[] = {
        {"five digits", "QWHO2", 4, {0, 0, 4, 7, 2, 9, 5, 5}, {0.0, 0.2, 0.6, 0.8},
         "!iWhat number does the digit 2 represent in the number 47,295?!i",
         {"2", "20", "200", "2000", "20,000"},
         "&&&!iThe number represented by the digit 2 is !i200.@&&", 9},
        {"seven digits, the millions digit", "QWHO2", 3, {6, 1, 0, 3, 8, 2, 4, 1}, {0.0, 0.0, 0.99, 0.5, 0.3, 0.75},
         "!iWhat number does the digit 6 represent in the number 6,103,824?!i",
         {"6", "6000", "6,000,000", "600", "600,000"},
         "&&&!iThe number represented by the digit 6 is !i6,000,000.@&&", 9},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive, e.script);
        CheckExample(e, o);
    }
}

// The cells are one list joined by ";", seven headings and then seven digits. Leading zeros become
// empty cells, so 47,295 starts with two blanks, while the 0 inside 6,103,824 is written. The
// eighth value, the asked place, doesn't appear in the table.
TEST_F(WholeNumbersTest, ThePlaceValueTableUnderTheSolution) {
    const QString headings = QStringLiteral(
        "#b!iMillion!i#b;#b!iHundred thousand!i#b;#b!iTen thousand!i#b;#b!iThousand!i#b;#b!iHundred!i#b;"
        "#b!iTens!i#b;#b!iUnits!i#b");
    const struct {
        int item;
        Values values;
        // The whole data string, headings included; each digit part starts with ";" because the
        // headings end without one.
        QString cells;
    } cases[] = {
        {1, {0, 0, 4, 7, 2, 9, 5, 5}, headings + ";;;4;7;2;9;5"},
        {2, {0, 3, 4, 7, 2, 9, 5, 2}, headings + ";;3;4;7;2;9;5"},
        {3, {6, 1, 0, 3, 8, 2, 4, 1}, headings + ";6;1;0;3;8;2;4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        NewSession();
        // No random numbers are scripted, so the wrong choices aren't fixed here and only the
        // stored table is compared.
        const Outcome o = Run(QStringLiteral("QWHO2"), c.item, c.values, Kind::Interactive);
        EXPECT_EQ(o.storedGraphics,
                  QStringLiteral("<o>Table</o><XPos>10</XPos><YPos>110</YPos><nRows>2</nRows><nCols>7</nCols>"
                                 "<DataString>%1</DataString><QuesNum>1</QuesNum>")
                      .arg(c.cells));
    }
}

// Wrong sums lie 1, 2, 3 and 4 away: 15 gives 16, 13, 18 and 11. The difference is given as answer
// and subtrahend, so {4, 9} asks 13 - 9; its last wrong choice would be 4 - 4 = 0 and becomes 4 +
// 4 = 8. The product moves in steps of 5: 360 gives 365, 370, 345 and 340.
TEST_F(WholeNumbersTest, SumsDifferencesAndTheAssociativeLaw) {
    const Example examples[] = {
        {"a sum", "QWHO3", 1, {7, 8}, {P, M, P, M}, "!iFind the sum of 7 and 8.!i",
         {"16", "13", "15", "18", "11"}, "7 + 8 = 15@&&", 6},
        {"a difference", "QWHO5", 1, {4, 9}, {M, M, M, M}, "!iSubtract 9 from 13.!i",
         {"3", "2", "4", "1", "8"}, "13 - 9 = 4@&&", 6},
        {"the associative law", "QWHO11", 1, {8, 5, 9}, {P, P, M, M},
         "!iUsing the Associate Law for Multiplication, calculate 8#m5#m9.!i",
         {"365", "370", "360", "345", "340"},
         "8#m5#m9 = (8#m5)#m9#{1!iAssociate Law for Multiplication!i#}1& = 40#m9& = 360@&&", 8},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive, e.script));
    }
}

// The step must be scripted before Run, which plays the whole question. Only the end of the
// marking line is compared, and the working must still reach 360.
TEST_F(WholeNumbersTest, AWrongChoiceIsMarkedWrongAndStillSolved) {
    ui.script = {Step::Wrong};
    const Outcome o = Run(QStringLiteral("QWHO11"), 1, {8, 5, 9}, Kind::Interactive, {P, P, M, M});
    EXPECT_EQ(o.count, 0);
    EXPECT_TRUE(o.marking.endsWith(QStringLiteral(", is incorrect.!i"))) << o.marking.toStdString();
    EXPECT_TRUE(Working(o).endsWith(QStringLiteral("& = 360@&&")));
}

// A worksheet must leave space for working, so correctDown stays above 0 although no "Solution:"
// heading is written, and no answer form may open.
TEST_F(WholeNumbersTest, WorksheetsReserveTheRowsWithoutASolution) {
    const struct {
        const char* code;
        int item;
        Values values;
    } cases[] = {{"QWHO1", 5, {10}}, {"QWHO2", 1, {0, 0, 4, 7, 2, 9, 5, 5}}, {"QWHO3", 1, {7, 8}},
                 {"QWHO5", 1, {4, 9}}, {"QWHO11", 1, {8, 5, 9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Worksheet);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:"))) << o.solution.toStdString();
        EXPECT_GT(o.correctDown, 0);
        EXPECT_EQ(ui.answerForms, 0);
    }
}

} // namespace
