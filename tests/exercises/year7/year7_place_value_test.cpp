// Decimal place value, expanded form and words: worked examples through the real
// question cycle (draws -> question, choices, correct letter, working, rows), the
// place-value table of the digit question, and what a worksheet leaves out.
#include "ExerciseCycleFixture.h"

#include "AlgebraCompKestal.h"

using namespace ExerciseCycle;

namespace {

struct Example {
    const char* name;
    const char* code;
    int item;
    Values values;
    QVector<double> script; // the builder's draws after the slots
    QString question;
    QStringList choices; // A to E; the correct one at C
    QString working;
    int rows;
    QString comma = QStringLiteral(" ");
};

class Year7PlaceValueTest : public Fixture {};

TEST_F(Year7PlaceValueTest, WorkedExamplesThroughTheCycle) {
    // The marking of the digit and expanded-form questions adds one row end before the
    // marking line (it holds no fraction), so their working ends "@&&".
    const Example examples[] = {
        // The first place drawn (3) is the asked one and is drawn again.
        {"digit 7 of 0.407: trailing zeros do not show",
         "QDEC1",
         1,
         {.y = 4, .z = 0, .u = 7, .v = 0, .w = 0, .t = 3, .stats = {4, 0, 7, 0, 0}},
         {0.45, 0.0, 0.2, 0.6, 0.8},
         "!iWhat is the value of the digit 7 in the number 0.407?!i",
         {"!f[7]/[10]", "!f[7]/[100]", "!f[7]/[1000]", "!f[7]/[10 000]", "!f[7]/[100 000]"},
         "&&&!iThe value of the digit 7 is !i!f[7]/[1000].@&&",
         10},
        {"a zero tenths digit stays; ten thousandths with the separator",
         "QDEC1",
         2,
         {.y = 0, .z = 7, .u = 3, .v = 6, .w = 0, .t = 4, .stats = {0, 7, 3, 6, 0}},
         {0.0, 0.2, 0.45, 0.8},
         "!iWhat is the value of the digit 6 in the number 0.0736?!i",
         {"!f[6]/[10]", "!f[6]/[100]", "!f[6]/[10,000]", "!f[6]/[1000]", "!f[6]/[100,000]"},
         "&&&!iThe value of the digit 6 is !i!f[6]/[10,000].@&&",
         10,
         QStringLiteral(",")},
        {"one decimal place as a decimal",
         "QDEC2",
         1,
         {.y = 12, .z = 7},
         {kPlus, 0.0, kMinus, 0.0, kMinus, kPlus},
         "!iWrite the sum 12 + !f[7]/[10] as a decimal number.!i",
         {"19", "12.007", "12.7", "12.6", "12.71"},
         "12 + !f[7]/[10] = 12.7@&&",
         8},
        // No whole part; 0.1 below would be negative, so it is 0.1 above.
        {"no whole part as a decimal",
         "QDEC2",
         10,
         {.y = 0, .z = 0, .u = 5, .v = 0, .w = 3},
         {kMinus, 0.0, kPlus, 0.0, kMinus, kMinus},
         "!iWrite the sum !f[5]/[100] + !f[3]/[10000] as a decimal number.!i",
         {"0.00503", "5.03", "0.0503", "0.1503", "0.0403"},
         "!f[5]/[100] + !f[3]/[10000] = 0.0503@&&",
         8},
        // Zero digits move up to 1 and add a fraction.
        {"one decimal place in expanded form",
         "QDEC3",
         1,
         {.y = 12, .z = 7},
         {kPlus, kMinus, kMinus, kPlus, kPlus, kMinus},
         "!iWrite the decimal number 12.7 in expanded fractional form.!i",
         {"12 + !f[8]/[10]", "12 + !f[7]/[10] + !f[1]/[100]", "12 + !f[7]/[10]",
          "12 + !f[6]/[10] + !f[1]/[1000]", "12 + !f[7]/[10] + !f[1]/[100] + !f[1]/[10000]"},
         "12.7 = 12 + !f[7]/[10]@&&",
         7},
        {"no whole part in expanded form begins with the hundredths",
         "QDEC3",
         10,
         {.y = 0, .z = 0, .u = 5, .v = 0, .w = 3},
         {kMinus, kPlus, kPlus, kMinus, kMinus, kMinus},
         "!iWrite the decimal number 0.0503 in expanded fractional form.!i",
         {"!f[1]/[10] + !f[5]/[100] + !f[3]/[10000]", "!f[6]/[100] + !f[3]/[10000]",
          "!f[5]/[100] + !f[3]/[10000]", "!f[1]/[10] + !f[5]/[100] + !f[1]/[1000] + !f[3]/[10000]",
          "!f[4]/[100] + !f[2]/[10000]"},
         "0.0503 = !f[5]/[100] + !f[3]/[10000]@&&",
         7},
        // A digit 1 moves up to 2; a zero after the last digit names a longer number.
        {"a decimal in words",
         "QDEC4",
         1,
         {.y = 2, .z = 5, .u = 1, .v = 2, .w = 3, .t = 0},
         {kMinus, kPlus, kMinus, kPlus},
         "!iExpress the decimal number 25.123 in words.!i",
         {"!itwenty#-five, two tenths, two hundredths and three thousandths!i",
          "!itwenty#-five, one tenth, three hundredths and three thousandths!i",
          "!itwenty#-five, one tenth, two hundredths and three thousandths!i",
          "!itwenty#-five, one tenth, two hundredths and two thousandths!i",
          "!itwenty#-five, one tenth, two hundredths, three thousandths and one ten#-thousandth!i"},
         "!iIn words, 25.123 is:!i&!itwenty#-five, one tenth, two hundredths and three thousandths!i.@&&",
         7},
        {"a one-digit whole part in words",
         "QDEC4",
         3,
         {.y = 0, .z = 2, .u = 5, .v = 3, .w = 0, .t = 0},
         {kPlus, kMinus, kMinus, kMinus},
         "!iExpress the decimal number 2.53 in words.!i",
         {"!itwo, six tenths and three hundredths!i", "!itwo, five tenths and two hundredths!i",
          "!itwo, five tenths and three hundredths!i",
          "!itwo, five tenths, three hundredths and one thousandth!i",
          "!itwo, five tenths, three hundredths and one ten#-thousandth!i"},
         "!iIn words, 2.53 is:!i&!itwo, five tenths and three hundredths!i.@&&",
         7},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        AlgebraCompKestal::P().sComma = e.comma;
        const Outcome o =
            Run(QString::fromLatin1(e.code), e.item, e.values, CycleTest::Kind::Interactive, e.script);
        EXPECT_EQ(o.question, Framed(e.question, e.item));
        EXPECT_EQ(o.choices, e.choices);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        EXPECT_EQ(o.count, 1);
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(Working(o), e.working);
        EXPECT_EQ(o.correctDown, e.rows + 2);
        EXPECT_EQ(o.scriptLeft, 0);
    }
}

// The digit question's solution carries the place-value table: bold headings, then 0, a
// bold point and all five digits, trailing zeros included, below the fifth text row.
TEST_F(Year7PlaceValueTest, TheDigitSolutionShowsThePlaceValueTable) {
    const Outcome o = Run(QStringLiteral("QDEC1"), 1,
                          {.y = 4, .z = 0, .u = 7, .v = 0, .w = 0, .t = 3, .stats = {4, 0, 7, 0, 0}},
                          CycleTest::Kind::Interactive, {0.0, 0.2, 0.6, 0.8});
    EXPECT_EQ(o.storedGraphics,
              QStringLiteral("<o>Table</o><XPos>10</XPos><YPos>110</YPos><nRows>2</nRows><nCols>7</nCols>"
                             "<DataString>#b!iUnits!i#b;#b!i!i#b;#b!iTenths!i#b;#b!iHundredths!i#b;"
                             "#b!iThousandths!i#b;#b!iTen thousandths!i#b;#b!iHundred thousandths!i#b;"
                             "0;#b.#b;4;0;7;0;0</DataString><QuesNum>1</QuesNum>"));
}

// A question whose row holds no stored digits (a set read back from a file) reads the
// asked digit from its drawn values instead of stopping the set.
TEST_F(Year7PlaceValueTest, TheDigitQuestionRunsWithoutStoredDigits) {
    AlgebraCompKestal::P().StatsArray = {};
    const Outcome o = Run(QStringLiteral("QDEC1"), 1, {.y = 4, .z = 0, .u = 7, .v = 0, .w = 0, .t = 3},
                          CycleTest::Kind::Interactive, {0.0, 0.2, 0.6, 0.8});
    EXPECT_EQ(o.question,
              Framed(QStringLiteral("!iWhat is the value of the digit 7 in the number 0.407?!i")));
    EXPECT_EQ(o.x, QStringLiteral("!f[7]/[1000]"));
    EXPECT_EQ(o.count, 1);
}

// A wrong pick of the sum question is named in the marking line.
TEST_F(Year7PlaceValueTest, AWrongChoiceIsMarkedWrong) {
    ui.script = {Step::Wrong};
    const Outcome o = Run(QStringLiteral("QDEC2"), 1, {.y = 12, .z = 7}, CycleTest::Kind::Interactive,
                          {kPlus, 0.0, kMinus, 0.0, kMinus, kPlus});
    EXPECT_EQ(o.count, 0);
    EXPECT_TRUE(o.marking.contains(QStringLiteral(", is incorrect."))) << o.marking.toStdString();
    EXPECT_TRUE(o.solution.contains(QStringLiteral(" = 12.7@&&")));
}

// On a worksheet nothing is marked, no working is written and no table is added.
TEST_F(Year7PlaceValueTest, WorksheetsWriteNoWorkingAndNoTable) {
    const struct {
        const char* code;
        Values values;
        QVector<double> script;
    } cases[] = {
        {"QDEC1",
         {.y = 4, .z = 0, .u = 7, .v = 0, .w = 0, .t = 3, .stats = {4, 0, 7, 0, 0}},
         {0.0, 0.2, 0.6, 0.8}},
        {"QDEC2", {.y = 12, .z = 7}, {kPlus, 0.0, kMinus, 0.0, kMinus, kPlus}},
        {"QDEC3", {.y = 12, .z = 7}, QVector<double>(6, kPlus)},
        {"QDEC4", {.y = 2, .z = 5, .u = 1, .v = 2, .w = 3}, QVector<double>(4, kPlus)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(c.code), 1, c.values, CycleTest::Kind::Worksheet, c.script);
        EXPECT_EQ(o.count, 0);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:"))) << o.solution.toStdString();
        EXPECT_FALSE(AlgebraCompKestal::P().GraphicsStr.contains(QStringLiteral("<o>Table</o>")));
        EXPECT_FALSE(o.storedGraphics.contains(QStringLiteral("<o>Table</o>")));
    }
}

} // namespace
