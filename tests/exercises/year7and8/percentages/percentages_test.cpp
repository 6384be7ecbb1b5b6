// Percentages: a fraction or a mixed percentage converted, a percentage of a quantity,
// the five stories, test marks and quantities in two units, each from given values
// through the real question cycle: question, five choices, marking, working and rows.
#include "PercentagesTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace Year7and8PercentagesTest;
using Kind = CycleTest::Kind;

namespace {

using ExerciseCycle::Example;

// Signs for the scripts of the examples, one for each wrong choice in the order shown. The steps
// grow as 1, 2, 3 and 4 times a base step, and the right answer stands third. With P, M, P, M and
// a base step of 0.5, 14.2857% gives 14.7857%, 13.2857%, 15.7857% and 12.2857%. Where a step would
// leave the permitted range, the examples expect the opposite direction.
const double P = kPlus, M = kMinus;

using PercentagesTest = Fixture;

// Wraps a remark in the markers that set it beside a step of the working. It returns a QString,
// which lets the plain literals around it be joined with +; two plain literals cannot be added
// that way.
QString Note(const char* text) {
    return QStringLiteral("#{1!i") + QString::fromUtf8(text) + QStringLiteral("!i#}1");
}

// Expected after a rounded result but not after an exact one: 57.5% becomes 58% with this note,
// while 25% stands without it. A value such as 10.0333...% counts as rounded too, although its cut
// form already reads 10.0%.
const QString kNearest = Note("To the nearest per cent");

TEST_F(PercentagesTest, FractionsAndMixedPercentages) {
    // The base step of the wrong choices differs between the two codes and also within "QPAI26".
    // The fractions move by 0.5, so 71.4286% with M, M, P, P gives 70.9286%, 70.4286%, 72.9286%
    // and 73.4286%. As decimals, 0.125 moves by 0.005 and 0.0475 by 0.0025, which leads to 0.13
    // and 0.045 as first choices.
    const Example examples[] = {
        {"a seventh to four places", "QPAI30", 1, {.y = 1, .z = 7}, {P, M, P, M},
         "!iExpress the fraction !f[1]/[7] as a percentage by using a calculator.  Round your answer to 4 "
         "decimal places.!i",
         {"14.7857%", "13.2857%", "14.2857%", "15.7857%", "12.2857%"},
         "!f[1]/[7] = !f[1]/[7]#m100%" + Note("!b100% = 1") + "& = 14.2857%" + Note("To 4 decimal places") + "@&&",
         9},
        {"five sevenths rounded up at the fourth place", "QPAI30", 12, {.y = 5, .z = 7}, {M, M, P, P},
         "!iExpress the fraction !f[5]/[7] as a percentage by using a calculator.  Round your answer to 4 "
         "decimal places.!i",
         {"70.9286%", "70.4286%", "71.4286%", "72.9286%", "73.4286%"},
         "!f[5]/[7] = !f[5]/[7]#m100%" + Note("!b100% = 1") + "& = 71.4286%" + Note("To 4 decimal places") + "@&&",
         9},
        {"twelve and a half per cent", "QPAI26", 1, {.y = 1, .z = 2, .u = 12}, {P, M, P, M},
         "!iExpress the percentage 12!f[1]/[2]% as a decimal.!i",
         {"0.13", "0.115", "0.125", "0.14", "0.105"},
         "12!f[1]/[2]% = 12.5%& = !f[12.5]/[100]& = 0.125@&&", 11},
        {"four and three quarters per cent", "QPAI26", 2, {.y = 3, .z = 4, .u = 4}, {M, M, M, M},
         "!iExpress the percentage 4!f[3]/[4]% as a decimal.!i",
         {"0.045", "0.0425", "0.0475", "0.04", "0.0375"},
         "4!f[3]/[4]% = 4.75%& = !f[4.75]/[100]& = 0.0475@&&", 11},
    };
    RunExamples(examples);
}

// The first cancelling is within the percentage, the second across the two fractions. For 35% of
// 80, 35 and 100 lose the factor 5 and leave 7 over 20; then 20 and 80 lose the factor 20, which
// leaves 7 times 4 = 28. Both factors are named in the notes, so new values need both worked out.
TEST_F(PercentagesTest, APercentageOfAQuantityCancelsTwice) {
    // The two examples have the same quantity but different base steps. The answer 28 is 7 times 4
    // and moves by 4, giving 32, 20, 40 and 12; the answer 20 is 1 times 20 and moves by 1, giving
    // 21, 18, 23 and 16. In both it is the smaller factor that sets the step.
    const Example examples[] = {
        {"35% of 80", "QPAI31", 1, {.y = 7, .z = 20, .u = 4}, {P, M, P, M}, "!iFind 35% of 80.!i",
         {"32", "20", "28", "40", "12"},
         "35%!i of !i80 = 35%#m80& = !f[35]/[100]#m!f[80]/[1]" +
             Note("Cancel by dividing 35 and 100 by the common factor 5") + "& = !f[7]/[20]#m!f[80]/[1]" +
             Note("Cancel by dividing 20 and 80 by the common factor 20") + "& = !f[7]/[1]#m!f[4]/[1]& = 28@&&",
         13},
        {"25% of 80", "QPAI31", 2, {.y = 1, .z = 4, .u = 20}, {P, M, P, M}, "!iFind 25% of 80.!i",
         {"21", "18", "20", "23", "16"},
         "25%!i of !i80 = 25%#m80& = !f[25]/[100]#m!f[80]/[1]" +
             Note("Cancel by dividing 25 and 100 by the common factor 25") + "& = !f[1]/[4]#m!f[80]/[1]" +
             Note("Cancel by dividing 4 and 80 by the common factor 4") + "& = !f[1]/[1]#m!f[20]/[1]& = 20@&&",
         13},
    };
    RunExamples(examples);
}

// The stories share one calculation and differ in wording, currency sign and scale. In five
// examples the first value counts thousands, so 200 and 10 mean 10% of 200 000 = 20 000. In the
// cinema example it counts hundreds: 10 and 60 mean 60% of 1000 = 600.
TEST_F(PercentagesTest, TheFiveStories) {
    // The base step comes from the smaller of the two values, times ten except in the cinema: 200
    // and 10 give 100, 121 and 45 give 450, and the cinema's 10 and 60 give 10. Amounts of five
    // digits or more are written with a space, as in "$20 100", while four digits stay together,
    // as in "$5100"; the expected texts depend on that.
    const Example examples[] = {
        {"house deposit", "QPAI32", 5, {.y = 200, .z = 10, .s = 3}, {P, M, P, M},
         "!iLaura approached a bank for a home loan to buy a house for $200 000.  The bank requires a deposit&of "
         "10% of the price from Laura.  How much is the deposit?!i",
         {"$20 100", "$19 800", "$20 000", "$20 300", "$19 600"},
         "!iLet !ix!i be the amount of the deposit.!i@&x = 10%!i of !i$200 000& = $!f[10]/[100]#m!f[200 000]/[1]" +
             Note("Cancel by dividing 100 and 200 000 by the common factor 100") +
             "& = $!f[10]/[1]#m!f[2000]/[1]& = $20 000@&&!iSo, the amount of the deposit is $20 000.!i@&&",
         15},
        {"retirement savings", "QPAI32", 6, {.y = 50, .z = 10, .s = 1}, {P, M, P, M},
         "!iJulie's annual salary is $50 000.  If Julie's employer contributes 10% of salary towards her "
         "&retirement savings, find the amount of retirement savings paid this year.!i",
         {"$5100", "$4800", "$5000", "$5300", "$4600"},
         "!iLet!i x !ibe the amount of retirement savings paid this year.!i@&x = 10%!i of !i$50 000"
         "& = $!f[10]/[100]#m!f[50 000]/[1]" +
             Note("Cancel by dividing 100 and 50 000 by the common factor 100") +
             "& = $!f[10]/[1]#m!f[500]/[1]& = $5000@&&!iSo, Julie's employer paid $5000 towards her retirement "
             "savings this year.!i@&&",
         15},
        {"donation", "QPAI32", 2, {.y = 30, .z = 3, .s = 12}, {P, M, P, M},
         "!iBrent decides that he will donate 3% of his savings to charity.  How much will Brent donate if he "
         "&has saved $30 000?!i",
         {"$930", "$840", "$900", "$990", "$780"},
         "!iLet !ix!i be the amount Brent donates.!i@&x = 3%!i of !i$30 000& = $!f[3]/[100]#m!f[30 000]/[1]" +
             Note("Cancel by dividing 100 and 30 000 by the common factor 100") +
             "& = $!f[3]/[1]#m!f[300]/[1]& = $900@&&!iSo, Brent will donate $900.!i@&&",
         15},
        {"library books, fiction", "QPAI32", 3, {.y = 30, .z = 30, .s = 11}, {P, M, P, M},
         "!iThere are 30 000 books in the local library.&If 30% of the books are fiction, how many books are "
         "fiction?!i",
         {"9300", "8400", "9000", "9900", "7800"},
         "!iLet !ix!i be the number of fiction books.!i@&x = 30%!i of !i30 000& = !f[30]/[100]#m!f[30 000]/[1]" +
             Note("Cancel by dividing 100 and 30 000 by the common factor 100") +
             "& = !f[30]/[1]#m!f[300]/[1]& = 9000@&&!iSo, there are 9000 fiction books.!i@&&",
         15},
        {"library books, non-fiction, step by the smaller value", "QPAI32", 8, {.y = 121, .z = 45, .s = 12},
         {P, M, P, M},
         "!iThere are 121 000 books in the local library.&If 45% of the books are non#-fiction, how many books are "
         "non#-fiction?!i",
         {"54 900", "53 550", "54 450", "55 800", "52 650"},
         "!iLet !ix!i be the number of non#-fiction books.!i@&x = 45%!i of !i121 000"
         "& = !f[45]/[100]#m!f[121 000]/[1]" +
             Note("Cancel by dividing 100 and 121 000 by the common factor 100") +
             "& = !f[45]/[1]#m!f[1210]/[1]& = 54 450@&&!iSo, there are 54 450 non#-fiction books.!i@&&",
         15},
        {"cinema", "QPAI32", 4, {.y = 10, .z = 60, .s = 1}, {P, M, P, M},
         "!iA new cinema's maximum seating capacity is !i!ione thousand!i!i.  If the cinema is 60% full during a"
         "&particular movie screening, how many people watched the movie?!i",
         {"610", "580", "600", "630", "560"},
         "!iLet !ix!i be the number of people who watched the movie.!i@&x = 60%!i of !i1000"
         "& = !f[60]/[100]#m!f[1000]/[1]" +
             Note("Cancel by dividing 100 and 1000 by the common factor 100") +
             "& = !f[60]/[1]#m!f[10]/[1]& = 600@&&!iSo, 600 people watched the movie.!i@&&",
         15},
    };
    RunExamples(examples);
}

// Two wordings share this code. Marks out of 20 cancel against 100 and the choices move by 5; the
// calculator wording, here with 15 and 40, multiplies by 100% directly and the choices move by 2.
TEST_F(PercentagesTest, TestMarks) {
    // The ends of the range count as possible marks. From 5% the first step down reaches 0% and is
    // kept, but the next would reach -5%, so the choice becomes 15%. From 85% three steps up reach
    // 100%, and the fourth would be 105%, so it becomes 65%. In the calculator wording 66.666...%
    // is first cut to 66.6% and then rounded to 67%; this takes one row more than an answer that
    // is whole at once.
    const Example examples[] = {
        {"exact wording, 17 out of 20", "QPAI33", 3, {.y = 17, .z = 20}, {P, M, P, M},
         "!iIf a student obtained 17 marks out of 20 in a test, calculate the student's test mark as a "
         "percentage.!i",
         {"90%", "75%", "85%", "100%", "65%"},
         "!iPercentage mark!i = !f[17]/[20]#m!f[100]/[1]%" +
             Note("Cancel by dividing 20 and 100 by the common factor 20") + "& = !f[17]/[1]#m!f[5]/[1]%& = 85%@&&",
         10},
        {"one mark: 0% is a choice, below it goes up", "QPAI33", 11, {.y = 1, .z = 20}, {M, M, M, M},
         "!iIf a student obtained 1 mark out of 20 in a test, calculate the student's test mark as a "
         "percentage.!i",
         {"0%", "15%", "5%", "20%", "25%"},
         "!iPercentage mark!i = !f[1]/[20]#m!f[100]/[1]%" +
             Note("Cancel by dividing 20 and 100 by the common factor 20") + "& = !f[1]/[1]#m!f[5]/[1]%& = 5%@&&",
         10},
        {"above 100 goes down", "QPAI33", 13, {.y = 17, .z = 20}, {P, P, P, P},
         "!iIf a student obtained 17 marks out of 20 in a test, calculate the student's test mark as a "
         "percentage.!i",
         {"90%", "95%", "85%", "100%", "65%"},
         "!iPercentage mark!i = !f[17]/[20]#m!f[100]/[1]%" +
             Note("Cancel by dividing 20 and 100 by the common factor 20") + "& = !f[17]/[1]#m!f[5]/[1]%& = 85%@&&",
         10},
        {"calculator wording: the cut line, then the rounded answer", "QPAI33", 6, {.y = 10, .z = 15},
         {M, M, M, M},
         "!iConvert the test mark of 10 out of 15 to a percentage.  Use a calculator and round to the nearest "
         "per cent.!i",
         {"65%", "63%", "67%", "61%", "59%"},
         "!iPercentage mark!i = !f[10]/[15]#m100%& = 66.6%& = 67%" + kNearest + "@&&", 9},
        {"calculator wording, a whole percentage", "QPAI33", 12, {.y = 10, .z = 40}, {P, P, P, P},
         "!iConvert the test mark of 10 out of 40 to a percentage.  Use a calculator and round to the nearest "
         "per cent.!i",
         {"27%", "29%", "25%", "31%", "33%"},
         "!iPercentage mark!i = !f[10]/[40]#m100%& = 25%@&&", 8},
        {"an exact half rounds up", "QPAI33", 10, {.y = 23, .z = 40}, {P, P, P, P},
         "!iConvert the test mark of 23 out of 40 to a percentage.  Use a calculator and round to the nearest "
         "per cent.!i",
         {"60%", "62%", "58%", "64%", "66%"},
         "!iPercentage mark!i = !f[23]/[40]#m100%& = 57.5%& = 58%" + kNearest + "@&&", 9},
    };
    RunExamples(examples);
}

// Both quantities are brought to the smaller unit before the percentage is taken: 45¢ of $3
// becomes 45 out of 300, which is 15%. When the larger quantity is a single unit, the line that
// multiplies the conversion is left out and the row count falls by one. Angles share a unit and
// have no conversion at all.
TEST_F(PercentagesTest, QuantitiesInTwoUnits) {
    // The choices move by 2, so 15% gives 17%, 11%, 21% and 7%. From 99% the first step up would
    // pass 100, and the four P signs lead to 97%, 95%, 93% and 91% instead. Cents, centimetres and
    // grams cancel against 100, while angles and minutes are multiplied by 100% directly. The
    // texts with ¢ go through fromUtf8 because the sign takes more than one byte in UTF-8.
    const Example examples[] = {
        {"cents of dollars", "QPAI34", 2, {.y = 45, .z = 3}, {P, M, P, M},
         QString::fromUtf8("!iExpress !i45¢!i as a percentage of !i$3!i rounded to the nearest per cent.!i"),
         {"17%", "11%", "15%", "21%", "7%"},
         QString::fromUtf8("$1 = 100¢&!t$3 = 3#m100¢ = 300¢@&&!t!iRequired percentage!i = "
                           "!f[45]/[300]#m!f[100]/[1]%&  = !f[45]/[3]%& = 15%@&&"),
         13},
        {"one dollar: no conversion line, choices below 100", "QPAI34", 26, {.y = 99, .z = 1}, {P, P, P, P},
         QString::fromUtf8("!iExpress !i99¢!i as a percentage of !i$1!i rounded to the nearest per cent.!i"),
         {"97%", "95%", "99%", "93%", "91%"},
         QString::fromUtf8("$1 = 100¢@&&!t!iRequired percentage!i = !f[99]/[100]#m!f[100]/[1]%&  = "
                           "!f[99]/[1]%& = 99%@&&"),
         12},
        {"an angle of an angle", "QPAI34", 7, {.y = 40, .z = 180}, {P, M, P, M},
         "!iExpress !i40!d!i as a percentage of !i180!d!i rounded to the nearest per cent.!i",
         {"24%", "18%", "22%", "28%", "14%"},
         "!t!iRequired percentage = !i!f[40]/[180]#m100%& = 22.2%& = 22%" + kNearest + "@&&", 9},
        {"centimetres of metres", "QPAI34", 12, {.y = 130, .z = 2}, {P, M, P, M},
         "!iExpress !i130!i cm!i!i as a percentage of !i2!i m!i!i rounded to the nearest per cent.!i",
         {"67%", "61%", "65%", "71%", "57%"},
         "1 !im = 100 cm!i&!t2 !im = 2#m100 cm = 200 cm!i@&&!t!iRequired percentage!i = "
         "!f[130]/[200]#m!f[100]/[1]%&  = !f[130]/[2]%& = 65%@&&",
         13},
        {"grams of kilograms with the cut line", "QPAI34", 17, {.y = 301, .z = 3}, {P, M, P, M},
         "!iExpress !i301!i g!i!i as a percentage of !i3!i kg!i!i rounded to the nearest per cent.!i",
         {"12%", "6%", "10%", "16%", "2%"},
         "1 !ikg = 1000 g!i&!t3!i kg = 3#m1000 g = 3000 g!i@&&!t!iRequired percentage!i = "
         "!f[301]/[3000]#m!f[100]/[1]%&  = !f[301]/[30]%& = 10.0%& = 10%" + kNearest + "@&&",
         14},
        {"minutes of hours", "QPAI34", 23, {.y = 50, .z = 2}, {P, M, P, M},
         "!iExpress !i50!i min!i!i as a percentage of !i2!i h!i!i rounded to the nearest per cent.!i",
         {"44%", "38%", "42%", "48%", "34%"},
         "!i1 h = 60 min!i&!t!i2 h = 2#m60 min = 120 min!i@&&!t!iRequired percentage = !i!f[50]/[120]#m100%"
         "& = 41.6%& = 42%" + kNearest + "@&&",
         12},
        {"minutes of one hour", "QPAI34", 30, {.y = 15, .z = 1}, {P, M, P, M},
         "!iExpress !i15!i min!i!i as a percentage of !i1!i h!i!i rounded to the nearest per cent.!i",
         {"27%", "21%", "25%", "31%", "17%"},
         "!i1 h = 60 min!i@&&!t!iRequired percentage = !i!f[15]/[60]#m100%& = 25%@&&", 10},
    };
    RunExamples(examples);
}

// On a worksheet nothing is marked or written, the rows reserved are the base count
// whatever the working would add (a worksheet takes two rows fewer than the count handed
// over), and the values the solutions borrow as scratch keep what they held.
TEST_F(PercentagesTest, WorksheetsWriteNoWorking) {
    // The rows are the base count of the code and can differ either way from the interactive
    // examples. "QPAI31" has 9 here against 13 there, since the cancelling lines are not written,
    // while the angle item of "QPAI34" has 12 here against 9.
    const struct {
        const char* code;
        int item;
        Values values;
        int rows;
        QStringList keptPieces; // of AP1, AP3 and AP7, all set to "kept" before the question
    } cases[] = {
        {"QPAI26", 1, {.y = 1, .z = 2, .u = 12}, 11, {"AP3", "AP7"}},
        {"QPAI30", 1, {.y = 1, .z = 7}, 9, {"AP3", "AP7"}},
        {"QPAI31", 1, {.y = 7, .z = 20, .u = 4}, 9, {"AP3", "AP7"}},
        {"QPAI32", 5, {.y = 200, .z = 10, .s = 3}, 15, {"AP7"}},
        {"QPAI33", 6, {.y = 10, .z = 15}, 8, {"AP1", "AP3", "AP7"}},
        {"QPAI34", 7, {.y = 40, .z = 180}, 12, {"AP3"}},
        {"QPAI34", 17, {.y = 301, .z = 3}, 12, {"AP3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The session is opened before the pieces are set to "kept", so whatever it resets cannot
        // be mistaken for a change made by the question.
        Session();
        auto& K = AlgebraCompKestal::P();
        // A known word in the three pieces makes an overwrite visible after the run, even one that
        // leaves a piece empty.
        K.AP1 = K.AP3 = K.AP7 = QStringLiteral("kept");
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Worksheet);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:")));
        EXPECT_EQ(o.count, 0);
        // Adding 2 brings the outcome back to the count handed over: for the 11 rows of "QPAI26",
        // correctDown has to be 9.
        EXPECT_EQ(o.correctDown + 2, c.rows);
        const QString pieces[] = {K.AP1, K.AP3, K.AP7};
        const char* names[] = {"AP1", "AP3", "AP7"};
        // The comparison works in both directions. A listed piece that was overwritten fails, and
        // so does an unlisted one that still says "kept": for "QPAI34" AP3 must survive, while AP1
        // and AP7 must have been changed. A question that starts or stops using a piece therefore
        // needs its list updated.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(pieces[k] == QStringLiteral("kept"), c.keptPieces.contains(QString::fromLatin1(names[k])))
                << names[k];
        // The cancelling factors of "QPAI31" stay the drawn values.
        EXPECT_EQ(K.v, c.values.v);
        // None of the cases gives v or w, so both are compared with what Values holds by default,
        // and a factor left behind by a solution would show up as a difference.
        EXPECT_EQ(K.w, c.values.w);
    }
}

} // namespace
