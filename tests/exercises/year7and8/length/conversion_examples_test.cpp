// Converting metric units of length: worked examples through the real question cycle
// (question, five choices with the correct one at C, the worked solution and the rows it
// takes), the unit boundaries of the item tiers, and the worksheet forms.
#include "LengthTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace LengthTest;

namespace {

// Runs conversions between mm, cm, m and km through the question cycle: down to a smaller unit in
// one step, then in two or three, then up to a larger unit. The tables pass the values together
// with the draws that some wrong choices need, and the inherited RunExamples compares the results.
// The last two tests call Run themselves, to check which units an item asks for and what remains
// of a question on a worksheet.
class ConversionExamples : public Examples {};

// The working of a one-step conversion down: the length times the factor.
QString TimesFactor(const QString& value, const QString& from, const QString& factor, const QString& to,
                    const QString& answer) {
    // For 12.34 km this gives 12.34 km = 12.34 x 1000 m = 12 340 m, with 1 km = 1000 m as the
    // note. The answer comes in as text and is not calculated here, so the grouping of its digits
    // is checked too. The closing @&& is left out because RunExamples adds it.
    return value + from + " = " + value + "#m" + factor + to + "#{1!i!b!i1" + from + " = " + factor + to + "!i!i#}1& = " +
           answer + to;
}

// The wrong choices have the digits of the answer with the decimal point elsewhere. D divides by
// the factor instead of multiplying: 45 / 10 = 4.5 and 45 / 1000 = 0.045. E depends on a draw
// except from metres to centimetres, where the script is empty. Spaces group the digits from five
// up, so 4500 but 45 000. QPER13 gives the unit fact a line of its own and takes 10 rows, against
// 9 with TimesFactor.
TEST_F(ConversionExamples, OneStepDown) {
    RunExamples({
        {"QPER13 item 1: 45 cm to mm; the fourth wrong choice is a hundredth",
         "QPER13", 1, {.y = 45, .z = 1}, {kMinus},
         "!iConvert 45 cm to mm.!i",
         {"4500" + mm, "45 000" + mm, "450" + mm, "4.5" + mm, "0.45" + mm}, "",
         "!i1 cm = 10 mm&!t45 cm = 45#m10 mm& = !i450" + mm, 10},
        {"QPER13 item 12: 45 km to m, five digits grouped; the fourth wrong choice is a power 5",
         "QPER13", 12, {.y = 45, .z = 3}, {kPlus},
         "!iConvert 45 km to m.!i",
         {"4500" + m, "450 000" + m, "45 000" + m, "0.045" + m, "4 500 000" + m}, "",
         "!i1 km = 1000 m&!t45 km = 45#m1000 m& = !i45 000" + m, 10},
        {"QPER13 item 6: metres to centimetres, every wrong power fixed",
         "QPER13", 6, {.y = 7, .z = 2}, {},
         "!iConvert 7 m to cm.!i",
         {"70" + cm, "7000" + cm, "700" + cm, "0.07" + cm, "70 000" + cm}, "",
         "!i1 m = 100 cm&!t7 m = 7#m100 cm& = !i700" + cm, 10},
        {"QPER23 item 4: a three-digit length, solved with the italic units",
         "QPER23", 4, {.y = 345, .z = 1}, {kPlus},
         "!iConvert 345 cm to mm.!i",
         {"34 500" + mm, "345 000" + mm, "3450" + mm, "34.5" + mm, "3 450 000" + mm}, "",
         TimesFactor("345", cm, "10", mm, "3450"), 9},
        {"QPER15 item 3: 12.34 km to m by the all-italic template",
         "QPER15", 3, {.y = 1234, .z = 3, .s = 2}, {kMinus},
         "!iConvert 12.34 km to m.!i",
         {"1234" + m, "123 400" + m, "12 340" + m, "0.01234" + m, "123.4" + m}, "",
         TimesFactor("12.34", km, "1000", m, "12 340"), 9},
        {"QPER15 item 2: 10.03 m is 1003 cm exactly, without decimals",
         "QPER15", 2, {.y = 1003, .z = 2, .s = 2}, {},
         "!iConvert 10.03 m to cm.!i",
         {"100.3" + cm, "10 030" + cm, "1003" + cm, "0.1003" + cm, "100 300" + cm}, "",
         TimesFactor("10.03", m, "100", cm, "1003"), 9},
    });
}

// The powers of ten of the steps must add up to that of the whole conversion. 7 km is 7 x 10^6 mm,
// and 6 = 3 + 2 + 1 leads through 7000 m and 700 000 cm to 7 000 000 mm. The third step takes 2
// more rows, 13 against 11. The scripts are empty because the wrong powers here need no draws.
TEST_F(ConversionExamples, TwoOrThreeStepsDown) {
    RunExamples({
        {"QPER14 item 3: 7 km to mm in three steps",
         "QPER14", 3, {.y = 7, .z = 6, .u = 3, .v = 2, .w = 1}, {},
         "!iConvert !i7" + km + "!i to!i" + mm + ".",
         {"7000" + mm, "70 000" + mm, "7 000 000" + mm, "700 000" + mm, "70 000 000" + mm}, "",
         "7" + km + " = 7#m1000" + m + "#{1!i!b1!i" + km + " = 1000" + m + "!i!i#}1& = 7000" + m + "& = 7000#m100" + cm +
             "#{1!i!i!b1" + m + " = 100" + cm + "!i!i#}1& = 700 000" + cm + "& = 700 000#m10" + mm + "#{1!i!b1!i" + cm +
             " = 10" + mm + "!i!i#}1& = 7 000 000" + mm,
         13},
        {"QPER14 item 1: 5 m to mm in two steps",
         "QPER14", 1, {.y = 5, .z = 3, .u = 2, .v = 1}, {},
         "!iConvert !i5" + m + "!i to!i" + mm + ".",
         {"500" + mm, "50 000" + mm, "5000" + mm, "500 000" + mm, "5 000 000" + mm}, "",
         "5" + m + " = 5#m100" + cm + "#{1!i!b1!i" + m + " = 100" + cm + "!i!i#}1& = 500" + cm + "& = 500#m10" + mm +
             "#{1!i!i!b1" + cm + " = 10" + mm + "!i!i#}1& = 5000" + mm,
         11},
        {"QPER15 item 4: 12.34 m to mm through the two-step template",
         "QPER15", 4, {.y = 1234, .z = 3, .u = 2, .v = 1, .s = 2}, {},
         "!iConvert !i12.34" + m + "!i to!i" + mm + ".",
         {"1234" + mm, "123 400" + mm, "12 340" + mm, "1 234 000" + mm, "12 340 000" + mm}, "",
         "12.34" + m + " = 12.34#m100" + cm + "#{1!i!b1!i" + m + " = 100" + cm + "!i!i#}1& = 1234" + cm +
             "& = 1234#m10" + mm + "#{1!i!i!b1" + cm + " = 10" + mm + "!i!i#}1& = 12 340" + mm,
         11},
        {"QPER15 item 5: 45.67 km to cm",
         "QPER15", 5, {.y = 4567, .z = 5, .u = 3, .v = 2, .s = 2}, {},
         "!iConvert !i45.67" + km + "!i to!i" + cm + ".",
         {"4567" + cm, "45 670" + cm, "4 567 000" + cm, "456 700" + cm, "45 670 000" + cm}, "",
         "45.67" + km + " = 45.67#m1000" + m + "#{1!i!b1!i" + km + " = 1000" + m + "!i!i#}1& = 45 670" + m +
             "& = 45 670#m100" + cm + "#{1!i!i!b1" + m + " = 100" + cm + "!i!i#}1& = 4 567 000" + cm,
         11},
    });
}

// The wrong choices move the power of ten by 1, 2, 3 and 4, and each draw decides the direction.
// For 345 cm to m the right power is 2; plus, minus, plus, minus make it 3, 0, 5 and -2, which
// gives 0.345, 345, 0.00345 and 34 500 m. As the four moves differ in size, no two choices can be
// equal, whatever the draws.
TEST_F(ConversionExamples, UpToALargerUnit) {
    RunExamples({
        {"QPER16 item 2: 345 cm to m in one step; the wrong powers 2 + 1, 2 - 2, 2 + 3, 2 - 4",
         "QPER16", 2, {.y = 345, .z = 2, .u = 2}, {kPlus, kMinus, kPlus, kMinus},
         "!iConvert 345 cm to m.!i",
         {"0.345" + m, "345" + m, "3.45" + m, "0.00345" + m, "34 500" + m}, "",
         "345" + cm + " = !f[345]/[100]" + m + "#{1!i!b!i100" + cm + " = 1" + m + "!i!i#}1& = 3.45" + m, 10},
        {"QPER16 item 4: 250 000 cm to km in two steps",
         "QPER16", 4, {.y = 250000, .z = 5, .u = 2, .v = 3}, {kPlus, kPlus, kPlus, kPlus},
         "!iConvert 250 000 cm to km.!i",
         {"0.25" + km, "0.025" + km, "2.5" + km, "0.0025" + km, "0.00025" + km}, "",
         "250 000" + cm + " = !f[250 000]/[100]" + m + "#{1!i!b!i100" + cm + " = 1" + m + "!i!i#}1& = 2500" + m +
             "& = !f[2500]/[1000]" + km + "#{1!i!b!i1000" + m + " = 1" + km + "!i!i#}1& = 2.5" + km,
         13},
        {"QPER16 item 1: a four-digit length in metres has no separator",
         "QPER16", 1, {.y = 1234, .z = 3, .u = 3}, {kMinus, kMinus, kMinus, kMinus},
         "!iConvert 1234 m to km.!i",
         {"12.34" + km, "123.4" + km, "1.234" + km, "1234" + km, "12 340" + km}, "",
         "1234" + m + " = !f[1234]/[1000]" + km + "#{1!i!b!i1000" + m + " = 1" + km + "!i!i#}1& = 1.234" + km, 10},
        {"QPER16 item 3: 4500 mm to m through centimetres",
         "QPER16", 3, {.y = 4500, .z = 3, .u = 1, .v = 2}, {kPlus, kPlus, kPlus, kPlus},
         "!iConvert 4500 mm to m.!i",
         {"0.45" + m, "0.045" + m, "4.5" + m, "0.0045" + m, "0.00045" + m}, "",
         "4500" + mm + " = !f[4500]/[10]" + cm + "#{1!i!b!i10" + mm + " = 1" + cm + "!i!i#}1& = 450" + cm +
             "& = !f[450]/[100]" + m + "#{1!i!b!i100" + cm + " = 1" + m + "!i!i#}1& = 4.5" + m,
         13},
    });
}

// The unit pair of the one-step items switches exactly at items 5/6, 10/11 and 15/16, and
// by item mod 3 from 16 on.
TEST_F(ConversionExamples, UnitTiersOfTheOneStepItems) {
    // The items stand on both sides of each change. From 16 on the remainder decides: 49 = 3 x 16
    // + 1 asks cm to mm as 16 does, and 50 asks m to cm as 17 does.
    const struct {
        int item;
        int z;
        const char* units;
    } tiers[] = {{5, 1, "cm to mm"}, {6, 2, "m to cm"}, {10, 2, "m to cm"}, {11, 3, "km to m"}, {15, 3, "km to m"},
                 {16, 1, "cm to mm"}, {17, 2, "m to cm"}, {18, 3, "km to m"}, {49, 1, "cm to mm"}, {50, 2, "m to cm"}};
    for (const auto& t : tiers) {
        SCOPED_TRACE(t.item);
        NewSession();
        ui.script = {Step::Correct, Step::Continue};
        // The values are given and not drawn, so the number that goes with the unit pair has to be
        // passed along with the item. The draw is passed for metres to centimetres as well, where
        // the table above has none; leftover draws are not checked here.
        const Outcome o = Run(QStringLiteral("QPER13"), t.item, {.y = 9, .z = t.z}, CycleTest::Kind::Interactive,
                              {kPlus});
        // Looks for the sentence alone, because the question text also holds the frame of the item
        // and the marks note.
        EXPECT_TRUE(o.question.contains(QStringLiteral("!iConvert 9 ") + QString::fromLatin1(t.units) + ".!i"))
            << o.question.toStdString();
        EXPECT_EQ(o.count, 1);
    }
}

// On a worksheet the solutions write nothing and keep their rows; the two halves of
// QPER15 keep the rows of the procedure that solves them.
TEST_F(ConversionExamples, WorksheetForms) {
    // QPER15 item 6 goes from km to mm in three steps and keeps 7 rows like QPER14; item 7 goes
    // from cm to mm in one step and keeps 5 like QPER23.
    const struct {
        const char* code;
        int item;
        Values values;
        QVector<double> script;
        QString answer;
        int rows; // the rows the question takes on the sheet: the worked rows without the extra steps, less 2
    } sheets[] = {
        {"QPER14", 3, {.y = 7, .z = 6, .u = 3, .v = 2, .w = 1}, {}, "7 000 000" + mm, 7},
        {"QPER15", 6, {.y = 1234, .z = 6, .u = 3, .v = 2, .w = 1, .s = 2}, {}, "12 340 000" + mm, 7},
        {"QPER15", 7, {.y = 1234, .z = 1, .s = 2}, {kPlus}, "123.4" + mm, 5},
        {"QPER16", 4, {.y = 250000, .z = 5, .u = 2, .v = 3}, {kPlus, kPlus, kPlus, kPlus}, "2.5" + km, 6},
        {"QPER23", 1, {.y = 12, .z = 1}, {kPlus}, "120" + mm, 5},
    };
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.code);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(s.code), s.item, s.values, CycleTest::Kind::Worksheet, s.script);
        // The answer is still worked out for a sheet, although nobody is asked for it.
        EXPECT_EQ(o.x, s.answer);
        EXPECT_EQ(o.correctDown, s.rows);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("#m"))) << o.solution.toStdString();
        // Needed for QPER16, whose working divides with !f and has no #m in it, but opens its
        // notes with #{1.
        EXPECT_FALSE(o.solution.contains(QStringLiteral("#{1"))) << o.solution.toStdString();
    }
}

} // namespace
