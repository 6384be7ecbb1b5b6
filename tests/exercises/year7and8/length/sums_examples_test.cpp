// Adding and subtracting lengths in one unit and in two units, through the real question
// cycle: the calculation, the choices moved by fixed steps, the conversion line, the
// column working and the closing line.
#include "LengthTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace LengthTest;

namespace {

// Checks what codes QPER20 and QPER21 show for given variables, comparing whole texts in the table
// tests and single results in the others. RunExamples takes the tables, while the comma and
// worksheet tests call Run twice with NewSession between the runs. Each script holds four signs,
// one for each wrong choice, and these lie 5, 10, 15 and 20 away from the answer. SumsWithCommas
// needs a fixture of its own because the separator is handed over when the fixture is constructed.
class SumsExamples : public Examples {};

// The value w goes with the unit (1 mm, 2 cm, 3 m) and t with the operation (1 adds, 2 subtracts).
// In the last example the answer is 56 - 50 = 6 and all four signs are minus: 6 - 5 = 1 is kept,
// but 6 - 10, 6 - 15 and 6 - 20 fall below 1 and become 16, 21 and 26.
TEST_F(SumsExamples, OneUnit) {
    RunExamples({
        {"QPER20 item 1: 34 mm + 58 mm; a wrong step below 1 is never needed",
         "QPER20", 1, {.y = 34, .z = 58, .w = 1, .t = 1}, {kPlus, kMinus, kPlus, kMinus},
         "!iCalculate !i34" + mm + " + 58" + mm + ".",
         {"97" + mm, "82" + mm, "92" + mm, "107" + mm, "72" + mm}, "",
         kGrid + "34" + mm + " + 58" + mm + " = 92" + mm, 12},
        {"QPER20 item 6: a subtraction in metres",
         "QPER20", 6, {.y = 75, .z = 28, .w = 3, .t = 2}, {kPlus, kPlus, kPlus, kPlus},
         "!iCalculate !i75" + m + " - 28" + m + ".",
         {"52" + m, "57" + m, "47" + m, "62" + m, "67" + m}, "",
         kGrid + "75" + m + " - 28" + m + " = 47" + m, 12},
        {"QPER20 item 2: 6 - 5 is still allowed, the steps below 1 turn to plus",
         "QPER20", 2, {.y = 56, .z = 50, .w = 2, .t = 2}, {kMinus, kMinus, kMinus, kMinus},
         "!iCalculate !i56" + cm + " - 50" + cm + ".",
         {"1" + cm, "16" + cm, "6" + cm, "21" + cm, "26" + cm}, "",
         kGrid + "56" + cm + " - 50" + cm + " = 6" + cm, 12},
    });
}

// Both lengths are given in the smaller unit and the first is shown in the larger one, so y = 4567
// appears as 4.567 km beside z = 1234 m. The value r goes with the pair of units: 1 for cm and mm,
// 2 for m and cm, 3 for km and m. Steps are taken in the smaller unit and then converted: 5801 + 5
// gives 5806 m or 5.806 km.
TEST_F(SumsExamples, TwoUnits) {
    const QString orText = QStringLiteral("!i or !i");
    RunExamples({
        {"QPER21 item 1: 4.567 km + 1234 m is 5801 m or 5.801 km",
         "QPER21", 1, {.y = 4567, .z = 1234, .r = 3}, {kPlus, kMinus, kPlus, kMinus},
         "!iCalculate !i4.567" + km + " + 1234" + m + ".",
         {"5806" + m + orText + "5.806" + km, "5791" + m + orText + "5.791" + km, "5801" + m + orText + "5.801" + km,
          "5816" + m + orText + "5.816" + km, "5781" + m + orText + "5.781" + km},
         "",
         "4.567" + km + " = 4.567#m1000" + m + "& = 4567" + m + "@&&" + kGrid + "!t4.567" + km + " + 1234" + m +
             " = 5801" + m + orText + "5.801" + km,
         15},
        {"QPER21 item 6: 7.3 cm - 25 mm is 48 mm or 4.8 cm",
         "QPER21", 6, {.y = 73, .z = 25, .r = 1}, {kMinus, kMinus, kMinus, kMinus},
         "!iCalculate !i7.3" + cm + " - 25" + mm + ".",
         {"43" + mm + orText + "4.3" + cm, "38" + mm + orText + "3.8" + cm, "48" + mm + orText + "4.8" + cm,
          "33" + mm + orText + "3.3" + cm, "28" + mm + orText + "2.8" + cm},
         "",
         "7.3" + cm + " = 7.3#m10" + mm + "& = 73" + mm + "@&&" + kGrid + "!t7.3" + cm + " - 25" + mm + " = 48" + mm +
             orText + "4.8" + cm,
         15},
        {"QPER21 item 2: a whole first length in metres has no decimals",
         "QPER21", 2, {.y = 300, .z = 45, .r = 2}, {kPlus, kPlus, kPlus, kPlus},
         "!iCalculate !i3" + m + " + 45" + cm + ".",
         {"350" + cm + orText + "3.5" + m, "355" + cm + orText + "3.55" + m, "345" + cm + orText + "3.45" + m,
          "360" + cm + orText + "3.6" + m, "365" + cm + orText + "3.65" + m},
         "",
         "3" + m + " = 3#m100" + cm + "& = 300" + cm + "@&&" + kGrid + "!t3" + m + " + 45" + cm + " = 345" + cm + orText +
             "3.45" + m,
         15},
    });
}

// A two-unit sum of five digits in the smaller unit carries the separator, in the answer
// and in the column grid; four digits carry none.
class SumsWithCommas : public ExerciseCycle::Fixture {
  protected:
    // A comma can be searched for in the working, where finding a space would prove nothing about
    // grouping.
    SumsWithCommas() : ExerciseCycle::Fixture(QStringLiteral(",")) {}
};

TEST_F(SumsWithCommas, FiveDigitsAreGrouped) {
    ui.script = {Step::Correct, Step::Continue};
    // 9500 + 1200 = 10700 reaches five digits, while 5500 + 1200 = 6700 in the second run stays at
    // four.
    const Outcome big = Run(QStringLiteral("QPER21"), 7, {.y = 9500, .z = 1200, .r = 3}, CycleTest::Kind::Interactive,
                            {kPlus, kPlus, kPlus, kPlus});
    EXPECT_EQ(big.x, "10,700" + m + "!i or !i10.7" + km);
    EXPECT_TRUE(Working(big).contains(QStringLiteral(","))) << Working(big).toStdString();
    NewSession();
    ui.script = {Step::Correct, Step::Continue};
    const Outcome small = Run(QStringLiteral("QPER21"), 7, {.y = 5500, .z = 1200, .r = 3},
                              CycleTest::Kind::Interactive, {kPlus, kPlus, kPlus, kPlus});
    EXPECT_EQ(small.x, "6700" + m + "!i or !i6.7" + km);
    // This gives the comma check of the first run its meaning: the working holds no comma for any
    // other reason.
    EXPECT_FALSE(Working(small).contains(QStringLiteral(","))) << Working(small).toStdString();
}

// On a worksheet nothing is worked and the choices are still made.
TEST_F(SumsExamples, WorksheetForms) {
    const Outcome o = Run(QStringLiteral("QPER21"), 4, {.y = 5000, .z = 1000, .r = 3}, CycleTest::Kind::Worksheet,
                          {kPlus, kPlus, kPlus, kPlus});
    EXPECT_EQ(o.x, "4000" + m + "!i or !i4" + km);
    // Four rows fewer than the 15 of the interactive examples. The 8 expected of QPER20 below
    // stands in the same relation to its 12.
    EXPECT_EQ(o.correctDown, 11);
    EXPECT_FALSE(o.solution.contains(QStringLiteral("#e"))) << o.solution.toStdString();
    NewSession();
    const Outcome sum = Run(QStringLiteral("QPER20"), 1, {.y = 34, .z = 58, .w = 1, .t = 1}, CycleTest::Kind::Worksheet,
                            {kPlus, kPlus, kPlus, kPlus});
    EXPECT_EQ(sum.x, "92" + mm);
    EXPECT_EQ(sum.correctDown, 8);
    EXPECT_FALSE(sum.solution.contains(QStringLiteral("#e"))) << sum.solution.toStdString();
}

} // namespace
