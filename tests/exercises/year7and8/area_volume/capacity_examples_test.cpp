// Capacity conversions and worded capacity problems: worked examples from given values
// through the real question cycle, and the worksheet forms.
#include "AreaVolumeTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace AreaVolumeTest;

namespace {

// The leading space sits inside the unit's own pair of !i marks, so a unit is joined straight onto
// its number: "4.7" + kL reads 4.7!i L!i. Adding another space at the join would change the
// expected text.
const QString kL = QStringLiteral("!i L!i");
const QString kMl = QStringLiteral("!i mL!i");
// The power stands before the closing mark here, while the choices of QVOL18 item 21 close the
// marks first, as in !i cm!i^3^^. These are different strings, so this constant cannot be used for
// those choices.
const QString kCubic = QStringLiteral("!i cm^3^^!i");
// A script is a list of doubles, as Case::script further down shows, so the two signs are kept as
// doubles as well.
const double P = kPlus, M = kMinus;

// Nothing is added to the base. GoogleTest builds a new fixture object for each TEST_F, but the
// rows looped over inside one test share that object, hence the NewSession call at the start of
// each pass.
class CapacityExamples : public Fixture {};

// In each row the third choice is the answer, the first is ten times it and the second a tenth of
// it. The fourth and fifth are 100 and 1000 times the answer here whatever the two scripted signs
// say: 4.7 L runs with two minus signs, yet 4700 is still joined by 470 000 and 4 700 000.
TEST_F(CapacityExamples, LitresMillilitresAndCubicCentimetres) {
    // Rows are filled by position: name, code, item, values, script, question, choices, drawing,
    // working and a row count. Inside the braces of the values the named members must keep their
    // declaration order, or the row does not compile; a member that is not named takes its
    // default.
    const Example examples[] = {
        {"4.7 L in mL: wrong exponents below 1 are taken upwards",
         "QVOL18",
         1,
         {.y = 47, .r = 1, .s = 3},
         {M, M},
         "!iExpress 4.7 L in mL.!i",
         WithUnit({"47 000", "470", "4700", "470 000", "4 700 000"}, kMl),
         "",
         "1" + kL + " = 1000" + kMl + "&!t4.7" + kL + " = 4.7#m1000" + kMl + "& = 4700" + kMl + "@&&",
         8},
        {"750 mL in L",
         "QVOL18",
         12,
         {.y = 750, .s = 3},
         {P, P},
         "!iExpress 750 mL in L.!i",
         WithUnit({"7.5", "0.075", "0.75", "75", "750"}, kL),
         "",
         "1000" + kMl + " = 1" + kL + "&!t750" + kMl + " = !f[750]/[1000]" + kL + "& = 0.75" + kL + "@&&",
         9},
        {"125 cubic centimetres in mL: the amount itself",
         "QVOL18",
         20,
         {.y = 125},
         {P, M},
         "!iExpress 125 cm^3^^ in mL.!i",
         WithUnit({"1250", "12.5", "125", "12 500", "125 000"}, kMl),
         "",
         "1" + kCubic + " = 1" + kMl + "&!t125" + kCubic + " = 125" + kMl + "@&&",
         7},
        {"1.25 L in cubic centimetres, the unit of the choices in its own marks",
         "QVOL18",
         21,
         {.y = 1250, .r = 3, .s = 3},
         {M, P},
         "!iExpress 1.25 L in cm^3^^.!i",
         WithUnit({"12 500", "125", "1250", "125 000", "1 250 000"}, "!i cm!i^3^^"),
         "",
         "1" + kL + " = 1000!i mL!i& = 1000" + kCubic + "&!t1.25" + kL + " = 1.25#m1000" + kCubic +
             "& = 1250" + kCubic + "@&&",
         9},
        {"item 26 repeats the cubic centimetres in mL",
         "QVOL18",
         26,
         {.y = 80},
         {P, P},
         "!iExpress 80 cm^3^^ in mL.!i",
         WithUnit({"800", "8", "80", "8000", "80 000"}, kMl),
         "",
         "1" + kCubic + " = 1" + kMl + "&!t80" + kCubic + " = 80" + kMl + "@&&",
         7},
    };
    for (const Example& e : examples) {
        // The trace lasts for one pass of the loop, so a failure raised inside CheckExample is
        // reported with the name of its row.
        SCOPED_TRACE(e.name);
        // This has to come before Run: the session would otherwise still be the one in which the
        // previous row was asked and answered.
        NewSession();
        // Run puts the given values and the scripted signs through one interactive question, and
        // CheckExample compares the outcome with the texts of the same row.
        CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive, e.script));
    }
}

// The scripted signs show in the fourth and fifth choices when there is room to go down: with two
// minus signs 3 000 000 is joined by 30 000 and 3000, a hundredth and a thousandth of it. The
// answer 4.5 has a plus and a minus but still gets 450 and 4500, both upwards. Going from 250
// cubic centimetres to litres takes two steps, 250 mL and then 250 / 1000 = 0.25, and its row
// count is 10 against 9 for 4500 L in kL.
TEST_F(CapacityExamples, KilolitresMegalitresAndLitres) {
    const QString kKl = QStringLiteral("!i kL!i");
    const Example examples[] = {
        {"3 ML in L: the random wrong exponents go down from 6",
         "QVOL19",
         9,
         {.y = 3, .s = 6},
         {M, M},
         "!iExpress 3 ML in L.!i",
         WithUnit({"30 000 000", "300 000", "3 000 000", "30 000", "3000"}, kL),
         "",
         "1!i ML!i = 1 000 000" + kL + "&!t3!i ML!i = 3#m1 000 000" + kL + "& = 3 000 000" + kL + "@&&",
         8},
        {"4500 L in kL",
         "QVOL19",
         18,
         {.y = 45, .r = 2, .s = 3},
         {P, M},
         "!iExpress 4500 L in kL.!i",
         WithUnit({"45", "0.45", "4.5", "450", "4500"}, kKl),
         "",
         "1000" + kL + " = 1" + kKl + "&!t4500" + kL + " = !f[4500]/[1000]" + kKl + "& = 4.5" + kKl + "@&&",
         9},
        {"250 cubic centimetres in L, by way of mL",
         "QVOL19",
         23,
         {.y = 250, .s = 3},
         {M, P},
         "!iExpress 250 cm^3^^ in L.!i",
         WithUnit({"2.5", "0.025", "0.25", "25", "250"}, kL),
         "",
         "1" + kCubic + " = 1!i mL!i&!t250" + kCubic + " = 250!i mL!i& = !f[250]/[1000]" + kL + "& = 0.25" +
             kL + "@&&",
         10},
        {"kL to L with the decimal point: 2.35 kL",
         "QVOL19",
         5,
         {.y = 235, .r = 2, .s = 3},
         {P, P},
         "!iExpress 2.35 kL in L.!i",
         WithUnit({"23 500", "235", "2350", "235 000", "2 350 000"}, kL),
         "",
         "1" + kKl + " = 1000" + kL + "&!t2.35" + kKl + " = 2.35#m1000" + kL + "& = 2350" + kL + "@&&",
         8},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive, e.script));
    }
}

// Four signs are scripted, one for each wrong choice, which lie one, two, three and four steps
// from the answer. For the dish wash the step is 50 and the signs plus, minus, plus, minus turn
// 1250 into 1300, 1150, 1400 and 1050. For the bottles the step is 1: 4 gives 3, 6 and 1, and as 4
// - 4 would leave no bottles, the last choice is 4 + 4 = 8 in spite of its minus sign.
TEST_F(CapacityExamples, BottlesDosesAndMixing) {
    // Counts of bottles and doses are bare numbers, so those two rows list their choices without
    // WithUnit, while the litres and millilitres are wrapped in it. The amounts are brought to one
    // unit before the division: 0.15 L is 150 mL, and 150 / 5 = 30 doses.
    const Example examples[] = {
        {"bottles: the choices are plain numbers and x stays the count",
         "QVOL20",
         1,
         {.y = 250, .z = 4, .r = 3},
         {M, P, M, M},
         "!iHow many 250 mL bottles of water are needed to drink 1 L of water?!i",
         {"3", "6", "4", "1", "8"},
         "",
         "1" + kL + " = 1#m1000" + kMl + "& = 1000" + kMl + "@&&!t!iNo. of bottles!i = !f[1000" + kMl +
             "]/[250" + kMl +
             "]#{1!iDrop the units!i#}1& = !f[1000]/[250]& = 4@&&!iSo, 4 bottles are needed.!i@&&",
         15},
        {"litres in two bottles: every wrong value above 0.3",
         "QVOL20",
         2,
         {.y = 150, .z = 2, .r = 3},
         {M, M, P, M},
         "!iA company sells mineral water in 150 mL bottles.  How many litres of water are there in "
         "!i!itwo!i!i "
         "bottles?!i",
         WithUnit({"0.4", "0.5", "0.3", "0.6", "0.7"}, kL),
         "",
         "2#m150" + kMl + " = 300" + kMl + "@&&1000" + kMl + " = 1 !iL!i&!t300" + kMl + " = !f[300]/[1000]" +
             kL + "& = 0.3" + kL + "@&&!iSo, there are !i0.3" + kL + "!i of water in 2 bottles.!i@&&",
         13},
        {"doses of 5 mL",
         "QVOL20",
         4,
         {.y = 5, .z = 30, .r = 3},
         {P, P, P, P},
         "!iA medicine bottle contains 0.15 L of dry cough mixture.  Find the number of 5 mL doses that can "
         "be!i&!iadministered from the bottle?!i",
         {"31", "32", "30", "33", "34"},
         "",
         "0.15" + kL + " = 0.15#m1000" + kMl + "& = 150" + kMl + "@&&!t!iNo. of doses!i = !f[150" + kMl +
             "]/[5" + kMl +
             "]#{1!iDrop the units!i#}1& = !f[150]/[5]& = 30@&&!iSo, 30 doses can be administered from the "
             "bottle.!i@&&",
         16},
        {"water to add to a concentrate: the subtraction without units",
         "QVOL20",
         5,
         {.y = 250, .z = 1500, .r = 3},
         {P, M, P, M},
         "!iA bottle contains 250 mL of antibacterial concentrated dish wash.  How many mL of water should "
         "be!i&!iadded to make up 1.5 L of dish wash from the concentrate?!i",
         WithUnit({"1300", "1150", "1250", "1400", "1050"}, kMl),
         "",
         "1.5" + kL + " = 1.5#m1000" + kMl + "& = 1500" + kMl +
             "@&&!t!iWater to be added!i = 1500 - 250& = 1250@&&!iSo, !i1250" + kMl +
             "!i of water needs to be added.!i@&&",
         13},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive, e.script));
    }
}

// The three rectangular containers go through the volume first: 35 x 30 x 15 = 15 750 cubic
// centimetres, then 15 750 / 1000 = 15.75 L. Their wrong choices are one to four steps away, 10
// for the millilitres and 0.5 for the litres, so 216 gives 226, 196, 246 and 176. The two engine
// rows script only two signs, because their wrong choices are powers of ten away from the answer:
// 2500 stands beside 250, 25 000, 250 000 and 2 500 000.
TEST_F(CapacityExamples, ContainersTanksAndEngines) {
    // The drawn box is always 95 by 50 by 63 units; only its height on the page and the three edge
    // labels change. Each arg call fills the lowest numbered marker still open, so the calls must
    // run in the order YPos, length, width, height.
    const QString container = QStringLiteral(
        "<o>Cuboid</o><XPos>360</XPos><YPos>%1</YPos><Length>95</Length><Width>50</Width><Height>63</Height>"
        "<SideLength>%2</SideLength><SideWidth>%3</SideWidth><SideHeight>%4</SideHeight>");
    // The drawing moves down 22 units for each text row above it: 110 at row 5 and 132 at row 6.
    // Item 2 is the lower one, and its question has a line break before "How many".
    const Example examples[] = {
        {"the drawn container in mL: its own diagram stays",
         "QVOL21",
         1,
         {.y = 9, .z = 6, .u = 4, .r = 3},
         {P, M, P, M},
         "!iFind the capacity of the following container in mL.!i",
         WithUnit({"226", "196", "216", "246", "176"}, kMl),
         container.arg(110).arg(9).arg(6).arg(4),
         "V = lwh& = 9#m6#m4& = 216@&&!iSo, the volume of the container is 216 cm^3^^.!i@&&!i1 cm^3^^ = 1 "
         "mL!i&!t!i216 "
         "cm^3^^ = 216 mL!i@&&!iSo, the capacity of the container is !i216" +
             kMl + ".@&&",
         15},
        {"a petrol tank drawn at row 6; the volume grouped, the edges plain",
         "QVOL21",
         2,
         {.y = 35, .z = 30, .u = 15, .r = 3},
         {P, M, P, M},
         "!iA petrol tank has the shape of a rectangular prism with dimensions of 35 cm by 30 cm by 15 "
         "cm.!i&!iHow "
         "many litres of petrol will it hold?!i",
         WithUnit({"16.25", "14.75", "15.75", "17.25", "13.75"}, kL),
         container.arg(132).arg(35).arg(30).arg(15),
         "V = lwh& = 35#m30#m15& = 15 750@&&!iSo, the volume of the tank is 15 750 cm^3^^.!i@&&!i1 cm^3^^ = "
         "1 "
         "mL!i&!t!i15 750 cm^3^^ = 15 750 mL!i& = !i!f[15 750]/[1000] L& = 15.75 L!i@&&!iSo, the petrol tank "
         "will "
         "hold !i15.75" +
             kL + ".@&&",
         19},
        {"a petrol tank drawn at row 5",
         "QVOL21",
         3,
         {.y = 30, .z = 25, .u = 12, .r = 3},
         {M, M, M, M},
         "!iWhat is the capacity (in litres) of a rectangular petrol tank with length 30 cm, width 25 cm and "
         "height "
         "12 cm?!i",
         WithUnit({"8.5", "8", "9", "7.5", "7"}, kL),
         container.arg(110).arg(30).arg(25).arg(12),
         "V = lwh& = 30#m25#m12& = 9000@&&!iSo, the volume of the tank is 9000 cm^3^^.!i@&&!i1 cm^3^^ = 1 "
         "mL!i&!t!i9000 cm^3^^ = 9000 mL!i& = !i!f[9000]/[1000] L& = 9 L!i@&&!iSo, the capacity of the tank "
         "is !i9" +
             kL + ".@&&",
         18},
        {"an engine of 2.5 L in cc",
         "QVOL21",
         4,
         {.y = 25, .z = 1, .u = 3, .r = 3},
         {P, M},
         "!iThe capacity of a car's engine is 2.5 L.  What is the engine's capacity in cc (ie. cubic "
         "centimetres)?!i",
         WithUnit({"250", "25 000", "2500", "250 000", "2 500 000"}, "!i cc!i"),
         "",
         "!i1 L = 1000 cm^3^^&!t2.5 L = 2.5#m1000 cm^3^^& = 2500 cm^3^^& = 2500 cc!i@&&!iSo, the engine's "
         "capacity is "
         "!i2500!i cc!i.@&&",
         11},
        {"an engine of 2500 cc in litres",
         "QVOL21",
         5,
         {.y = 25, .z = 3, .u = 2, .r = 3},
         {M, P},
         "!iThe capacity of a car's engine is 2500 cc (ie. cubic centimetres).  What is the engine's "
         "capacity in "
         "litres?!i",
         WithUnit({"25", "0.25", "2.5", "0.025", "0.0025"}, kL),
         "",
         "2500!i cc = 2500 cm^3^^!i@&&!i1000 cm^3^^ = 1 L&!t2500 cm^3^^ = !f[2500]/[1000] L& = 2.5 "
         "L!i@&&!iSo, the "
         "engine's capacity is !i2.5" +
             kL + ".@&&",
         13},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive, e.script));
    }
}

// On a worksheet nothing is marked, written or drawn by the solution; the rows are those
// the solution would start from less the worksheet's four, and the drawn container keeps
// two more.
TEST_F(CapacityExamples, WorksheetsReserveRowsOnly) {
    // No question, choice or working text is held here, since the loop checks only the reserved
    // rows and that the solution has stayed silent.
    struct Case {
        const char* code;
        int item;
        Values values;
        QVector<double> script;
        int rows;
    };
    // The counts are not those of the interactive rows above: the first container has 13 here
    // against 15 there, and the tank 11 against 19. A changed layout therefore means adjusting
    // both tables.
    const Case cases[] = {
        {"QVOL18", 1, {.y = 47, .r = 1, .s = 3}, {M, M}, 7},
        {"QVOL19", 23, {.y = 250, .s = 3}, {M, P}, 8},
        {"QVOL20", 4, {.y = 5, .z = 30, .r = 3}, {P, P, P, P}, 12},
        {"QVOL21", 1, {.y = 9, .z = 6, .u = 4, .r = 3}, {P, M, P, M}, 13},
        {"QVOL21", 2, {.y = 35, .z = 30, .u = 15, .r = 3}, {P, M, P, M}, 11},
    };
    for (const Case& c : cases) {
        // QVOL21 appears twice in the table, so the code alone would not tell which row failed;
        // the item is added to the trace.
        SCOPED_TRACE(QStringLiteral("%1 item %2").arg(c.code).arg(c.item).toStdString());
        NewSession();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Worksheet, c.script);
        // Four rows come off and two are added back, so the 7 of the first row becomes an expected
        // 5 and the 13 of the container becomes 11.
        EXPECT_EQ(o.correctDown, c.rows - 4 + 2);
        EXPECT_EQ(o.count, 0);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:")));
    }
}

// The drawn container sits higher on a worksheet, whose text leaves seven lines for it.
TEST_F(CapacityExamples, ContainerOnAWorksheet) {
    const Outcome o =
        Run(QStringLiteral("QVOL21"), 1, {.y = 9, .z = 6, .u = 4, .r = 3}, Kind::Worksheet, {P, M, P, M});
    // Only the end of the question is compared, which pins the closing words together with all
    // seven trailing line marks.
    EXPECT_TRUE(o.question.endsWith(QStringLiteral("in mL.!i&&&&&&&"))) << o.question.toStdString();
    // The drawing is at 80, 30 units above the 110 of the interactive form; size and edge labels
    // are the same as there.
    EXPECT_EQ(o.storedGraphics,
              "<o>Cuboid</o><XPos>360</XPos><YPos>80</YPos><Length>95</Length><Width>50</Width>"
              "<Height>63</Height><SideLength>9</SideLength><SideWidth>6</SideWidth>"
              "<SideHeight>4</SideHeight>");
}

} // namespace

namespace {

// A solutions sheet draws the tank one row's height (less eight units) higher than the
// screen and the example sheet, and counts three rows fewer.
TEST_F(CapacityExamples, TankOnTheSheets) {
    struct Case {
        Kind kind;
        int y;
        int rows;
    };
    // Both counts start from the 19 of the interactive tank. With the two added in the check
    // below, the example sheet must reach 19 and the solutions sheet 18.
    const Case cases[] = {{Kind::Example, 132, 19 - 2}, {Kind::Solutions, 102, 19 - 3}};
    for (const Case& c : cases) {
        NewSession();
        const Outcome o =
            Run(QStringLiteral("QVOL21"), 2, {.y = 35, .z = 30, .u = 15, .r = 3}, c.kind, {P, M, P, M});
        // The comparison stops after YPos, the one part of the drawing that differs between the
        // two kinds; ContainersTanksAndEngines already compares the edge labels.
        EXPECT_TRUE(o.storedGraphics.startsWith(
            QStringLiteral("<o>Cuboid</o><XPos>360</XPos><YPos>%1</YPos>").arg(c.y)))
            << o.storedGraphics.toStdString();
        EXPECT_EQ(o.correctDown, c.rows + 2);
        EXPECT_TRUE(o.solution.contains(QStringLiteral("So, the petrol tank will hold !i15.75!i L!i.")));
    }
}

} // namespace
