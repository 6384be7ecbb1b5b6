// Worded length problems: one worked example of each story through the real question
// cycle (question, choices, worked solution and rows), the pronoun of the growth story,
// and the worksheet form, which keeps the names and writes nothing.
#include "LengthTestSupport.h"

#include "UF_words.h"

#include "AlgebraCompKestal.h"

using namespace LengthTest;

namespace {

// Feeds given variables and scripted random draws to code QPER22 and compares the texts that come
// out with exact expected strings. The two table tests hand their examples to RunExamples, and the
// helpers Name, by and Conversion piece the expected strings together. The other tests call Run
// directly and look at single results, such as the pronoun, the rows or the names left in the
// shared state behind AlgebraCompKestal::P(). Draws are matched by position: each script opens
// with a person sign and kMagnitude, and the signs that move the wrong choices follow.
class ProblemsExamples : public Examples {};

// The name brings its own pair of !i markers, so a story literal has to close its !i before the
// name and open it again after, as in "away from !i" + Name(3) + "!i's home". One marker too many
// or too few makes the exact comparison fail.
QString Name(int index) {
    return "!i" + UF::NameString(index, QStringLiteral("Name")) + "!i";
}

// Joins a person and an amount in a choice, so Name(4) + by + "800" + m is one complete choice,
// markers included.
const QString by = QStringLiteral("!i by !i");

// The first line of the stories that give a quantity in the larger unit.
QString Conversion(const QString& inLarger, const QString& larger, const QString& factor, const QString& smaller,
                   const QString& inSmaller) {
    // Both amounts arrive as text and nothing is calculated, so the caller must pass an inSmaller
    // that equals inLarger times factor. With 1.5, 1000 and 1500 the line starts 1.5 km =
    // 1.5#m1000 m, carries the note 1 km = 1000 m, and ends with = 1500 m after the &.
    return inLarger + larger + " = " + inLarger + "#m" + factor + smaller + "#{1!i!i!b1" + larger + " = " + factor +
           smaller + "!i!i#}1& = " + inSmaller + smaller;
}

// The random sign of the person that the last wrong choice names: + picks the first.
constexpr double kFirstPerson = kPlus;
// Second is counted in the comparison, which puts the larger length first, and not in the story.
// In item 4 the sticks measure 95 cm and 108 cm, so Name(6) is compared first and the minus sign
// makes the last wrong choice name Name(5), although that name opens the question.
constexpr double kSecondPerson = kMinus;
// Takes the second place in every script here, even for stories that compare no people, so the
// step signs start at the third place. Leaving it out would move each later draw forward by one.
constexpr double kMagnitude = 0.5;

// In the comparing stories s is the index of the first name and s + 1 that of the second, while y
// and z are the two lengths in the smaller unit. Item 1 writes y = 1500 as 1.5 km and keeps z =
// 700 m, so the answer is Name(4) by 800 m. The wrong choices are 10 away with either name, the
// right amount with the wrong name, and 20 away: 810, 790, 800 and 780. In the growth story z is
// the growth itself: 130 + 12 = 142 cm, shown as 1.42 m.
TEST_F(ProblemsExamples, PeopleAndDifferences) {
    // The correct choice stands third in each example, and r goes with the pair of units: 3 for km
    // and m, 2 for m and cm.
    RunExamples({
        {"item 1, bus stop: the second person lives closer; the last choice names the first person",
         "QPER22", 1, {.y = 1500, .z = 700, .r = 3, .s = 3}, {kFirstPerson, kMagnitude, kMinus, kPlus, kMinus},
         "!iThe nearest bus stop is !i1.5" + km + "!i away from !i" + Name(3) + "!i's home and !i700" + m +
             "!i away from !i" + Name(4) + "!i's home.!i&!iWho lives closer to the bus stop and by how much?!i",
         {Name(4) + by + "810" + m, Name(3) + by + "790" + m, Name(4) + by + "800" + m, Name(3) + by + "800" + m,
          Name(3) + by + "780" + m},
         "",
         Conversion("1.5", km, "1000", m, "1500") + "@&&!iDifference between the distances!i = 1500 - 700& = 800" + m +
             "@&&1500" + m + "!i is greater than !i700" + m + "@&!t1.5" + km + " > 700" + m + "@&&!iSo, !i" + Name(4) +
             "!i lives closer to the bus stop by !i800" + m + ".",
         18},
        {"item 13, running: the first person ran further",
         "QPER22", 13, {.y = 2500, .z = 1800, .r = 3, .s = 12}, {kSecondPerson, kMagnitude, kPlus, kMinus, kPlus},
         Name(12) + "!i ran a distance of !i2.5" + km + "!i whilst !i" + Name(13) + "!i ran a distance of !i1800" + m +
             ".&!iWho ran furthest and by how much?!i",
         {Name(12) + by + "690" + m, Name(13) + by + "710" + m, Name(12) + by + "700" + m, Name(13) + by + "700" + m,
          Name(13) + by + "720" + m},
         "",
         Conversion("2.5", km, "1000", m, "2500") + "@&&!iDifference between the distances!i = 2500 - 1800& = 700" + m +
             "@&&2500" + m + "!i is greater than !i1800" + m + "@&!t2.5" + km + " > 1800" + m + "@&&!iSo, !i" + Name(12) +
             "!i ran furthest by !i700" + m + ".",
         18},
        {"item 4, walking sticks: the second stick is longer, so it comes first in the comparison",
         "QPER22", 4, {.y = 95, .z = 108, .r = 2, .s = 5}, {kSecondPerson, kMagnitude, kMinus, kPlus, kPlus},
         Name(5) + "!i's walking stick is !i0.95" + m + "!i long and !i" + Name(6) + "!i's walking stick is !i108" + cm +
             "!i long.!i&!iWho has the longest walking stick and by how much is it longer?!i",
         {Name(6) + by + "3" + cm, Name(5) + by + "23" + cm, Name(6) + by + "13" + cm, Name(5) + by + "13" + cm,
          Name(5) + by + "33" + cm},
         "",
         Conversion("0.95", m, "100", cm, "95") + "@&&!iDifference between the lengths!i = 108 - 95& = 13" + cm +
             "@&&108" + cm + "!i is greater than !i95" + cm + "@&!t108" + cm + " > 0.95" + m + "@&&!iSo, !i" + Name(6) +
             "!i has the longest walking stick by !i13" + cm + ".",
         18},
        {"item 2, growth: a woman's name takes she",
         "QPER22", 2, {.y = 130, .z = 12, .r = 2, .s = 10}, {kFirstPerson, kMagnitude, kMinus, kMinus, kMinus, kMinus},
         Name(10) + "!i was !i130" + cm + "!i tall at the beginning of last year and !i1.42" + m +
             "!i tall at the end of last year.!i&!iBy how much did she grow over last year?!i",
         {"11" + cm, "10" + cm, "12" + cm, "9" + cm, "8" + cm}, "",
         Conversion("1.42", m, "100", cm, "142") + "@&&!iDifference between heights!i = 142 - 130& = 12" + cm +
             "@&&!iSo, !i" + Name(10) + "!i grew by !i12" + cm + ".",
         15},
    });
}

// In items 5, 6 and 9 the question shows the product of y and z, so the division comes out whole
// and y is the answer: 25 pieces of 8 cm make the 200 cm written as 2 m. In items 7 and 10 the
// product is the answer: 75 mm × 8 = 600 mm = 60 cm, and 15 cm × 6 = 90 cm = 0.9 m. Wrong choices
// move by 1 to 4 whole units, but by multiples of 0.05 m in item 10.
TEST_F(ProblemsExamples, CountsAndTotals) {
    // Item 8 shows a step that turns: from 4 cm the minus steps give 3, 2 and 1, but 4 - 4 = 0 is
    // below 1, so the last choice becomes 4 + 4 = 8.
    RunExamples({
        {"item 5, brick wall: plain numbers, x stays the number of layers",
         "QPER22", 5, {.y = 20, .z = 10, .r = 2, .s = 1}, {kFirstPerson, kMagnitude, kPlus, kPlus, kPlus, kPlus},
         "!iA builder is contracted to build a !i2" + m + "!i high brick wall.  If each layer of bricks adds !i10" + cm +
             "!i of height,!i&!ifind the number of brick layers which will form the wall.!i",
         {"21", "22", "20", "23", "24"}, "20",
         Conversion("2", m, "100", cm, "200") +
             "@&&!iNo. of layers = !f[Wall height]/[Layer height]& = !f[200]/[10]& = 20!i@&&!iSo, the number of layers "
             "is !i20.",
         18},
        {"item 6, liquorice: the strap length written twice",
         "QPER22", 6, {.y = 25, .z = 8, .r = 2, .s = 1}, {kFirstPerson, kMagnitude, kMinus, kMinus, kMinus, kMinus},
         "!iIf a liquorice strap machine takes !i2" + m + "!i lengths of liquorice and cuts them into !i8" + cm +
             "!i long pieces,!i&!ifind the number of smaller pieces that each !i2" + m + "!i piece will produce.!i",
         {"24", "23", "25", "22", "21"}, "25",
         Conversion("2", m, "100", cm, "200") + "@&&!iNo. of pieces!i = !f[200" + cm + "]/[8" + cm +
             "]#{1!iDrop the units!i#}1& = !f[200]/[8]& = 25@&&!iSo, !i25!i smaller pieces of liquorice are produced.!i",
         18},
        {"item 7, stacked cans: millimetres to centimetres",
         "QPER22", 7, {.y = 75, .z = 8, .s = 1}, {kFirstPerson, kMagnitude, kPlus, kPlus, kPlus, kPlus},
         "!iA shopkeeper stacked identical cans of height !i75" + mm +
             ".&!iHow high would the stack be if it contains !i8!i layers of cans?!i",
         {"61" + cm, "62" + cm, "60" + cm, "63" + cm, "64" + cm}, "",
         "75" + mm + "#m8 = 600" + mm + "@&&600" + mm + " = 600#d10" + cm + "#{1!i!i!b10" + mm + " = 1" + cm +
             "!i!i#}1& = 60" + cm + "@&&!iSo, the stack would be !i60" + cm + ".",
         14},
        {"item 8, thirty CDs: 3.9 cm to the nearest centimetre; every minus step below 1 turns",
         "QPER22", 8, {.y = 30, .z = 13, .s = 1}, {kFirstPerson, kMagnitude, kMinus, kMinus, kMinus, kMinus},
         "!iIf a computer CD is 1.3 mm thick, find the height of a pile of !i30!i CDs.!i"
         "&!iRound your answer to the nearest centimetre.!i",
         {"3" + cm, "2" + cm, "4" + cm, "1" + cm, "8" + cm}, "",
         "1.3" + mm + "#m30 = 39" + mm + "& = 39#d10" + cm + "#{1!i!i!b10" + mm + " = 1" + cm + "!i!i#}1& = 3.9" + cm +
             "& = 4" + cm + "#{1!iTo the nearest centimetre!i#}1@&&!iSo, the height of the pile is !i4" + cm + ".",
         14},
        {"item 9, fence sections",
         "QPER22", 9, {.y = 12, .z = 5, .s = 1}, {kFirstPerson, kMagnitude, kPlus, kPlus, kPlus, kPlus},
         "!iIf !i60" + m + "!i of fencing is divided into !i5!i sections, find the length of each section.!i",
         {"13" + m, "14" + m, "12" + m, "15" + m, "16" + m}, "",
         "!iLength of a section!i = !f[60" + m + "]/[5]& = 12" + m + "@&&!iSo, the length of each section is !i12" + m +
             ".",
         12},
        {"item 10, steel rods: the number of rods in words, the marks note on its own line",
         "QPER22", 10, {.y = 15, .z = 6, .s = 1}, {kFirstPerson, kMagnitude, kPlus, kPlus, kPlus, kPlus},
         "!iSix steel rods of length !i15" + cm + "!i are placed end to end.  What is the total length of the rods in "
         "metres?!i",
         {"0.95" + m, "1" + m, "0.9" + m, "1.05" + m, "1.1" + m}, "",
         "15" + cm + "#m6 = 90" + cm + "& = 90#d100" + m + "#{1!i!i!b100" + cm + " = 1" + m + "!i!i#}1& = 0.9" + m +
             "@&&!iSo, the total length of the rods is !i0.9" + m + ".",
         12, true},
    });
}

// On a worksheet the stories that shorten their working keep the full sixteen rows (the
// sheet takes two fewer than the screen).
TEST_F(ProblemsExamples, WorksheetRowsAreTheSameForEveryStory) {
    // The values are those of item 10 in the table above, and no ui.script is set because a
    // worksheet waits for no answer.
    const Outcome o = Run(QStringLiteral("QPER22"), 10, {.y = 15, .z = 6, .s = 1}, CycleTest::Kind::Worksheet,
                          {kPlus, kMagnitude, kPlus, kPlus, kPlus, kPlus});
    EXPECT_EQ(o.x, "0.9" + m);
    // Item 1 is held to the same 14 in WorksheetKeepsTheNames, although the interactive examples
    // expect 12 rows for item 10 and 18 for item 1.
    EXPECT_EQ(o.correctDown, 14);
}

// The first man's name takes he.
TEST_F(ProblemsExamples, AManGrows) {
    ui.script = {Step::Correct, Step::Continue};
    // Item 12 tells the growth story of item 2 again. Index 11 directly follows the woman's name
    // 10 used there, so the two examples lie on either side of the change from she to he.
    const Outcome o = Run(QStringLiteral("QPER22"), 12, {.y = 125, .z = 7, .r = 2, .s = 11}, CycleTest::Kind::Interactive,
                          {kPlus, kMagnitude, kPlus, kPlus, kPlus, kPlus});
    EXPECT_TRUE(o.question.contains(QStringLiteral("By how much did he grow over last year?"))) << o.question.toStdString();
    EXPECT_EQ(o.x, "7" + cm);
    EXPECT_EQ(o.count, 1);
}

// On a worksheet nothing is worked and the names stay in AP7 and AP8; elsewhere the
// working leaves the digits of y and z there.
TEST_F(ProblemsExamples, WorksheetKeepsTheNames) {
    // The variables and draws equal those of the interactive run further down, so the kind of run
    // is the one thing that can explain different contents of AP7 and AP8.
    const Outcome sheet = Run(QStringLiteral("QPER22"), 1, {.y = 1500, .z = 700, .r = 3, .s = 3},
                              CycleTest::Kind::Worksheet, {kPlus, kMagnitude, kPlus, kPlus, kPlus});
    EXPECT_EQ(sheet.x, Name(4) + by + "800" + m);
    EXPECT_EQ(sheet.correctDown, 14);
    // These words belong to the working that the interactive example of item 1 expects, so their
    // absence shows that the sheet got none.
    EXPECT_FALSE(sheet.solution.contains(QStringLiteral("Difference between"))) << sheet.solution.toStdString();
    EXPECT_EQ(AlgebraCompKestal::P().AP7, Name(3));
    EXPECT_EQ(AlgebraCompKestal::P().AP8, Name(4));
    // Both runs use the same shared state, and the new session separates them.
    NewSession();
    ui.script = {Step::Correct, Step::Continue};
    Run(QStringLiteral("QPER22"), 1, {.y = 1500, .z = 700, .r = 3, .s = 3}, CycleTest::Kind::Interactive,
        {kPlus, kMagnitude, kPlus, kPlus, kPlus});
    // Writing the working has replaced Name(3) and Name(4) by digits, so code that needs the names
    // must read them before the working is built.
    EXPECT_EQ(AlgebraCompKestal::P().AP7, QStringLiteral("1500"));
    EXPECT_EQ(AlgebraCompKestal::P().AP8, QStringLiteral("700"));
}

} // namespace
