// Volumes by counting cubes, of a cube and of worded cuboids: worked examples from given
// values through the real question cycle, and the worksheet forms.
#include "AreaVolumeTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace AreaVolumeTest;

namespace {

// These are units of length, used bare for the sides of a cube and the edges of a cuboid and
// passed through Cubed for volumes.
const QString kMm = QStringLiteral("!i mm!i");
const QString kCm = QStringLiteral("!i cm!i");
const QString kM = QStringLiteral("!i m!i");
// The power follows the closing mark, so Cubed(kCm) is !i cm!i^3^^. Building it from the same
// constant keeps the unit of the sides and that of the volume in step within a row.
QString Cubed(const QString& unit) {
    return unit + QStringLiteral("^3^^");
}
const double P = kPlus, M = kMinus;

// The edges come in as text because they are the labels after conversion, such as 0.08 for a
// thickness of 8 cm. The first arg call fills %1; the call with four strings then fills %2 to %5
// in one pass, so inserted text is not searched for markers again.
QString Cuboid(int y, const QString& l, const QString& w, const QString& h, const QString& unit) {
    return QStringLiteral("<o>Cuboid</o><XPos>360</XPos><YPos>%1</YPos><Length>95</Length><Width>50</Width>"
                          "<Height>63</Height><SideLength>%2</SideLength><SideWidth>%3</SideWidth>"
                          "<SideHeight>%4</SideHeight><UnitStr>%5</UnitStr>")
        .arg(y)
        .arg(l, w, h, unit);
}

class VolumeExamples : public Fixture {};

// The wrong volumes of QVOL15 match blocks with one side changed. For 3 by 2 by 4 = 24 they are 4
// x 2 x 4 = 32, 3 x 1 x 4 = 12, 3 x 2 x 3 = 18 and 1 x 2 x 4 = 8. The cubes of QVOL16 need no
// script: beside 7 x 7 x 7 = 343 stand the surface area 6 x 49 = 294 and the cubes of 3, 4 and 5.
TEST_F(VolumeExamples, CountingCubesAndCubes) {
    // The text stops right after the 1 and its mark; each QVOL15 row appends its unit, the power
    // and the full stop, so the same sentence serves centimetres and metres.
    const QString count = QStringLiteral("!iFind the volume of the following solid by counting cubes.  Note "
                                         "that each small cube represents 1!i");
    // The 2 by 2 by 1 block shows the repeat. One more cube in length or in width gives 6 both
    // times, so the second choice is the scripted 10 instead. One layer fewer would leave nothing,
    // and the choice is two layers, 8. The last choice is the scripted 11. For side 6 the surface
    // area 6 x 36 = 216 equals the volume, and 1 takes its place.
    const Example examples[] = {
        {"a block 3 by 2 by 4 in centimetres",
         "QVOL15",
         1,
         {.y = 3, .z = 2, .u = 4, .v = 2},
         {P, M, M, M},
         count + kCm + "^3^^.",
         WithUnit({"32", "12", "24", "18", "8"}, Cubed(kCm)),
         "<o>CountCube</o><XPos>400</XPos><YPos>88</YPos><Length>3</Length><Width>2</Width><Height>4</"
         "Height>",
         "!iVolume of the top layer = 3#m2& = 6 cubes!i@&&!iAs there are 4 layers,!i@&!iVolume of the solid "
         "= "
         "4#m6& = 24 cubes& = 24 cubic centimetres& = !i24" +
             Cubed(kCm) + "@&&",
         13},
        {"one layer, equal sides: equal wrong volumes are drawn again, none below one cube",
         "QVOL15",
         2,
         {.y = 2, .z = 2, .u = 1, .v = 3},
         {P, P, M, M, Draw(10, 1, 12), Draw(11, 1, 12)},
         count + kM + "^3^^.",
         WithUnit({"6", "10", "4", "8", "11"}, Cubed(kM)),
         "<o>CountCube</o><XPos>400</XPos><YPos>88</YPos><Length>2</Length><Width>2</Width><Height>1</"
         "Height>",
         "!iVolume of the top layer = 2#m2& = 4 cubes!i@&&!iAs there is 1 layer,!i@&!iVolume of the solid = "
         "1#m4& = 4 cubes& = 4 cubic metres& = !i4" +
             Cubed(kM) + "@&&",
         13},
        {"a cube of side 7 cm against its surface area and three other cubes",
         "QVOL16",
         2,
         {.y = 7, .z = 2, .u = 3, .v = 4, .w = 5},
         {},
         "!iFind the volume of a cube of side !i7" + kCm + ".",
         WithUnit({"294", "27", "343", "64", "125"}, Cubed(kCm)),
         "<o>Cube</o><XPos>350</XPos><YPos>88</YPos><Length>68</Length><SideLength>7" + kCm + "</SideLength>",
         "V = l^3^^& = 7^3^^& = 343@&&!iSo, the volume of the cube is !i343" + Cubed(kCm) + ".@&&",
         10},
        {"side 6: surface area equals volume, so that choice reads 1",
         "QVOL16",
         1,
         {.y = 6, .z = 1, .u = 2, .v = 3, .w = 4},
         {},
         "!iFind the volume of a cube of side !i6" + kMm + ".",
         WithUnit({"1", "8", "216", "27", "64"}, Cubed(kMm)),
         "<o>Cube</o><XPos>350</XPos><YPos>88</YPos><Length>68</Length><SideLength>6" + kMm + "</SideLength>",
         "V = l^3^^& = 6^3^^& = 216@&&!iSo, the volume of the cube is !i216" + Cubed(kMm) + ".@&&",
         10},
        {"side 20: four digits without a separator",
         "QVOL16",
         4,
         {.y = 20, .z = 2, .u = 2, .v = 3, .w = 4},
         {},
         "!iFind the volume of a cube of side !i20" + kCm + ".",
         WithUnit({"2400", "8", "8000", "27", "64"}, Cubed(kCm)),
         "<o>Cube</o><XPos>350</XPos><YPos>88</YPos><Length>68</Length><SideLength>20" + kCm +
             "</SideLength>",
         "V = l^3^^& = 20^3^^& = 8000@&&!iSo, the volume of the cube is !i8000" + Cubed(kCm) + ".@&&",
         10},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive, e.script));
    }
}

// The signs set the direction of each wrong choice, and the size of the step depends on the item.
// The brick steps by its smallest side, 8: 2000 gives 2008, 1984, 1976 and 2032. The lunch box
// steps by 1000, the chocolate bar and the cake by 1. The cement block steps by 0.1, and as 1.34 -
// 0.4 = 0.94 is below 1, its last choice is 1.34 + 0.4 = 1.74.
TEST_F(VolumeExamples, WordedCuboids) {
    // Questions give the edges in centimetres or metres, while the drawing and the product use the
    // unit of the answer: 25, 15 and 8 cm become 250, 150 and 80 mm before they are multiplied.
    // The cuboid's position moves by 22 units a row, from 93 at row 4 to 181 for the lunch box.
    // Rounding is applied to the final product, 7.1 x 4.1 x 0.5 = 14.555 to 14.6, or to the cake's
    // share, 6125 / 20 = 306.25 to 306.
    const Example examples[] = {
        {"cement block: 1.3448 is 1.34; 0.94 would be below 1, so 1.74",
         "QVOL17",
         1,
         {.y = 41, .z = 8, .u = 41, .r = 4},
         {P, M, M, M},
         "!iFind the volume of cement used in a 4.1 m square block that is 8 cm thick.!i@&!iExpress your "
         "answer in "
         "cubic metres and round to 2 decimal places.!i",
         WithUnit({"1.44", "1.14", "1.34", "1.04", "1.74"}, Cubed(kM)),
         Cuboid(137, "4.1", "4.1", "0.08", kM),
         "8!i cm = 8#d100 m = !i0.08" + kM +
             "@&&V = lwh& = 4.1#m4.1#m0.08& = 1.34@&&!iSo, the volume of cement "
             "used is !i1.34" +
             Cubed(kM) + ".@&&",
         13},
        {"clay brick: steps of the smallest side, the cuboid at row 4",
         "QVOL17",
         5,
         {.y = 25, .z = 10, .u = 8},
         {P, M, M, P},
         "!iA clay brick is 25 cm long, 10 cm wide and 8 cm high.  Find "
         "the volume of clay in the brick.!i",
         WithUnit({"2008", "1984", "2000", "1976", "2032"}, Cubed(kCm)),
         Cuboid(93, "25", "10", "8", kCm),
         "V = lwh& = 25#m10#m8& = 2000@&&!iSo, the volume of clay is !i2000" + Cubed(kCm) + ".@&&",
         10},
        {"lunch box in cubic millimetres: three conversions, millions grouped",
         "QVOL17",
         6,
         {.y = 25, .z = 15, .u = 8, .r = -3},
         {P, M, P, M},
         "!iThe dimensions of a rectangular lunch box are 25 cm by 15 cm by 8 cm.  Find the volume of the "
         "lunch!i@&!ibox in cubic millimetres.!i",
         WithUnit({"3 001 000", "2 998 000", "3 000 000", "3 003 000", "2 996 000"}, Cubed(kMm)),
         Cuboid(181, "250", "150", "80", kMm),
         "25!i cm = 25#m10 mm!i = 250" + kMm + "@&15!i cm = 15#m10 mm!i = 150" + kMm +
             "@&8!i cm = 8#m10 mm!i = 80" + kMm +
             "@&&V = lwh& = 250#m150#m80& = 3 000 000@&&!iSo, the volume of the lunch box is !i3 000 000" +
             Cubed(kMm) + ".@&&",
         15},
        {"chocolate bar: 14.555 is 14.6 to one place, wrong ones a whole apart",
         "QVOL17",
         8,
         {.y = 71, .z = 41, .u = 5, .r = 3},
         {M, M, M, M},
         "!iFind the volume of a chocolate bar which is 7.1 cm long, 4.1 cm wide and 0.5 cm "
         "high.!i@&!iExpress "
         "your answer in cubic centimetres and round to 1 decimal place.!i",
         WithUnit({"13.6", "12.6", "14.6", "11.6", "10.6"}, Cubed(kCm)),
         Cuboid(115, "7.1", "4.1", "0.5", kCm),
         "V = lwh& = 7.1#m4.1#m0.5& = 14.6@&&!iSo, the volume of the bar is !i14.6" + Cubed(kCm) + ".@&&",
         11},
        {"cake for 20 guests: 306.25 each is 306",
         "QVOL17",
         10,
         {.y = 35, .z = 25, .u = 7},
         {P, P, P, P},
         "!iA cake is 35 cm long, 25 cm wide and 7 cm high.  The cake is to be divided equally amongst 20 "
         "guests.!i@&!iWhat volume of cake to the nearest cubic centimetre will each guest receive?!i",
         WithUnit({"307", "308", "306", "309", "310"}, Cubed(kCm)),
         Cuboid(115, "35", "25", "7", kCm),
         "V = lwh& = 35#m25#m7& = 6125@&!iAmount of cake!i = !f[6125]/[20]& = 306@&&!iSo, each guest will "
         "receive "
         "!i306" +
             Cubed(kCm) + "!i of cake.!i@&&",
         14},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive, e.script));
    }
}

// On a worksheet nothing is marked, written or drawn by the solution; the rows are those
// of the solution less the worksheet's four.
TEST_F(VolumeExamples, WorksheetsReserveRowsOnly) {
    struct Case {
        const char* code;
        int item;
        Values values;
        QVector<double> script;
        int rows;
    };
    // The first two counts equal those of the interactive rows, 13 and 10, but the lunch box with
    // its three conversion lines has 11 here against 15 there.
    const Case cases[] = {
        {"QVOL15", 1, {.y = 3, .z = 2, .u = 4, .v = 2}, {P, M, M, M}, 13},
        {"QVOL16", 2, {.y = 7, .z = 2, .u = 3, .v = 4, .w = 5}, {}, 10},
        {"QVOL17", 6, {.y = 25, .z = 15, .u = 8, .r = -3}, {P, M, P, M}, 11},
    };
    for (const Case& c : cases) {
        // Each code appears once in this table, so the code alone identifies the failing row.
        SCOPED_TRACE(c.code);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Worksheet, c.script);
        // With four rows off and two added back, the expected values are 11, 8 and 9.
        EXPECT_EQ(o.correctDown, c.rows - 4 + 2);
        EXPECT_EQ(o.count, 0);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:")));
        // Adjdown belongs to the shared state rather than to the returned outcome, so it is read
        // after Run and must be 0 once the worksheet question is done.
        EXPECT_EQ(AlgebraCompKestal::P().Adjdown, 0);
    }
}

// The block of cubes sits higher on a worksheet, whose text leaves eight lines for it.
TEST_F(VolumeExamples, CountingCubesOnAWorksheet) {
    const Outcome o =
        Run(QStringLiteral("QVOL15"), 1, {.y = 3, .z = 2, .u = 4, .v = 2}, Kind::Worksheet, {P, M, M, M});
    // The doubled !i!i is where the sentence's closing mark meets the opening mark of the unit;
    // the eight line marks after the full stop are part of the comparison.
    EXPECT_TRUE(o.question.endsWith(QStringLiteral("1!i!i cm!i^3^^.&&&&&&&&"))) << o.question.toStdString();
    // The position is 58 against 88 in the interactive form, 30 units higher, with the block's own
    // measures unchanged.
    EXPECT_EQ(o.storedGraphics, "<o>CountCube</o><XPos>400</XPos><YPos>58</YPos><Length>3</Length><Width>2</"
                                "Width><Height>4</Height>");
}

} // namespace

namespace {

// A working piece that an earlier question left behind never reaches the working: the
// conversion lines are emptied before a template without conversions.
TEST_F(VolumeExamples, LeftOverWorkingPiecesAreEmptiedFirst) {
    // Only the first words of the working are kept, because left-over text would show up in front
    // of them.
    struct Case {
        const char* code;
        int item;
        Values values;
        QVector<double> script;
        const char* start;
    };
    // These three items open their working directly with the formula. QVOL17 item 1 would not do
    // here, since its working properly begins with the conversion of 8 cm to metres.
    const Case cases[] = {
        {"QAOP17", 1, {.z = 25, .u = 2}, {Draw(12, 10, 21)}, "A = s^2^^"},
        {"QAOP19", 1, {.z = 60, .u = 110, .v = 3}, {Draw(105, 100, 21), Draw(115, 100, 21)}, "A = lw"},
        {"QVOL17", 5, {.y = 25, .z = 10, .u = 8}, {P, M, M, P}, "V = lwh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        NewSession();
        // The reference matters: a copy would take the left-over text and the question would never
        // meet it.
        auto& K = AlgebraCompKestal::P();
        // The text is planted after NewSession and before Run, so it is in place when the question
        // starts, whatever a new session does to these fields.
        K.AP5 = K.AP6 = QStringLiteral("left over");
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Interactive, c.script);
        // Comparing the start is enough: a left-over piece before the formula makes it fail, and
        // the rest of the working may change freely.
        EXPECT_TRUE(Working(o).startsWith(QString::fromLatin1(c.start))) << Working(o).toStdString();
    }
}

// With the Comma preference on, millions are grouped with commas; four digits still
// stand alone.
class VolumeWithCommas : public Fixture {
  protected:
    // The separator goes to the base constructor, so it is fixed for the whole life of the
    // fixture. That is why the commas need a class of their own and cannot be one more row in the
    // tables above.
    VolumeWithCommas() : Fixture(QStringLiteral(",")) {}
};

TEST_F(VolumeWithCommas, LunchBoxAndBrick) {
    // The first question runs in the session of the newly built fixture; only the second one needs
    // a NewSession before it.
    Outcome o = Run(QStringLiteral("QVOL17"), 6, {.y = 25, .z = 15, .u = 8, .r = -3}, Kind::Interactive,
                    {P, M, P, M});
    // The values and signs are those of the lunch box in WordedCuboids, so only the separators
    // differ from the choices expected there.
    EXPECT_EQ(o.choices,
              WithUnit({"3,001,000", "2,998,000", "3,000,000", "3,003,000", "2,996,000"}, Cubed(kMm)));
    // The product in the working has to be grouped in the same way as the choices, so it is
    // checked apart from them.
    EXPECT_TRUE(Working(o).contains(QStringLiteral("& = 3,000,000@&&")));
    NewSession();
    o = Run(QStringLiteral("QVOL17"), 5, {.y = 25, .z = 10, .u = 8}, Kind::Interactive, {P, M, M, P});
    EXPECT_EQ(o.x, "2000" + Cubed(kCm));
}

} // namespace
