// Areas of squares and rectangles: worked examples from given values through the real
// question cycle (question, choices with the correct one at C, the figure drawn with the
// solution, the working and the rows), and the worksheet and example-sheet forms.
#include "AreaVolumeTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace AreaVolumeTest;

namespace {

// Each unit carries its own leading space and "!i" marks, so the texts below join it straight to a
// number with no space between.
const QString kMm = QStringLiteral("!i mm!i");
const QString kCm = QStringLiteral("!i cm!i");
const QString kM = QStringLiteral("!i m!i");
// The unit of the worded problems: wrapped in "!i" once before the question and once after.
QString Worded(const QString& unit) {
    // The tests compare exact strings, so the number of "!i" marks around a unit matters even
    // where the words look the same. This form has two on each side and is the one used inside the
    // question sentence.
    return QStringLiteral("!i") + unit + QStringLiteral("!i");
}
// The power goes after the closing marks of the unit, so the same helper serves plain and worded
// units.
QString Squared(const QString& unit) {
    return unit + QStringLiteral("^2^^");
}
// Expected diagram text for a square. The drawn length is 75 whatever the side is; only the label
// changes, so squares of side 4 and 25 look the same size.
QString Square(int x, int y, const QString& side, const QString& unit) {
    // Each arg call fills the lowest marker left, so x and y must come first. The last call fills
    // %3 and %4 together, so nothing inside the side or unit text can be taken for a marker.
    return QStringLiteral(
               "<o>Square</o><XPos>%1</XPos><YPos>%2</YPos><Length>75</Length><SideLength>%3</SideLength>"
               "<UnitStr>%4</UnitStr>")
        .arg(x)
        .arg(y)
        .arg(side, unit);
}
// Expected diagram text for a rectangle. The shorter side is drawn 63 long and the other in
// proportion, cut to a whole number: 12 by 8 gives 63 x 12 / 8 = 94.5, so 94, and 110 by 60 gives
// 115.5, so 115.
QString Rectangle(int y, int width, const QString& sideWidth, const QString& sideLength,
                  const QString& unit) {
    // The SideLength label takes the width of the question and SideWidth its length, so for 12 by
    // 8 they read 8 and 12. Callers therefore pass the width first.
    return QStringLiteral(
               "<o>Rectangle</o><XPos>300</XPos><YPos>%1</YPos><Length>63</Length><Width>%2</Width>"
               "<SideLength>%3</SideLength><SideWidth>%4</SideWidth><UnitStr>%5</UnitStr>")
        .arg(y)
        .arg(width)
        .arg(sideWidth, sideLength, unit);
}

class AreaExamples : public Fixture {};

TEST_F(AreaExamples, SquaresFromTheirSide) {
    // With .r = 1 the side is z in tenths, so 47 means 4.7; without it z is the side itself. The
    // wrong choices are the perimeter, twice the side, the side, and the square of a drawn number:
    // for 7 they are 28, 14, 7 and 5^2 = 25. Draw(5, 1, 12) is 4.5 / 12 = 0.375, the random number
    // that picks 5 out of 1 to 12. At side 4 the perimeter equals the area, 16, and another number
    // must take its place.
    const Example examples[] = {
        {"side 7 cm in the first tier",
         "QAOP16",
         3,
         {.z = 7, .u = 2, .s = 1},
         {Draw(5, 1, 12)},
         "!iFind the area of a square of side !i7" + kCm + ".",
         WithUnit({"28", "14", "49", "7", "25"}, Squared(kCm)),
         Square(300, 88, "7", kCm),
         "A = s^2^^& = 7^2^^& = 49@&&!iSo, the area is !i49" + Squared(kCm) + ".@&&",
         10},
        {"side 4: the perimeter equals the area, so the first wrong choice is 169",
         "QAOP16",
         2,
         {.z = 4, .u = 1, .s = 1},
         {Draw(3, 1, 12), Draw(7, 1, 12)},
         "!iFind the area of a square of side !i4" + kMm + ".",
         WithUnit({"169", "8", "16", "4", "9"}, Squared(kMm)),
         Square(300, 88, "4", kMm),
         "A = s^2^^& = 4^2^^& = 16@&&!iSo, the area is !i16" + Squared(kMm) + ".@&&",
         10},
        {"side in tenths: 4.7 m",
         "QAOP16",
         9,
         {.z = 47, .u = 3, .r = 1, .s = 3},
         {Draw(52, 13, 87)},
         "!iFind the area of a square of side !i4.7" + kM + ".",
         WithUnit({"18.8", "9.4", "22.09", "4.7", "27.04"}, Squared(kM)),
         Square(300, 88, "4.7", kM),
         "A = s^2^^& = 4.7^2^^& = 22.09@&&!iSo, the area is !i22.09" + Squared(kM) + ".@&&",
         10},
        {"side 4.0: the perimeter 16 meets the area and is drawn again",
         "QAOP16",
         10,
         {.z = 40, .u = 4, .r = 1, .s = 3},
         {Draw(13, 13, 87), Draw(12, 1, 12)},
         "!iFind the area of a square of side !i4!i km!i.",
         WithUnit({"12", "8", "16", "4", "1.69"}, Squared("!i km!i")),
         Square(300, 88, "4", "!i km!i"),
         "A = s^2^^& = 4^2^^& = 16@&&!iSo, the area is !i16" + Squared("!i km!i") + ".@&&",
         10},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        // The diagram is compared too, as one whole string, so every tag and position in it
        // counts.
        CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive, e.script));
    }
}

TEST_F(AreaExamples, WordedSquares) {
    const QString cm = Worded(kCm);
    const QString m = Worded(kM);
    // The choices and the working come after the question and have one more pair of "!i" than the
    // unit in the sentence, three on each side in all.
    const QString cmAfter = QStringLiteral("!i") + cm + QStringLiteral("!i");
    const QString mAfter = QStringLiteral("!i") + m + QStringLiteral("!i");
    // For the tea box z is in millimetres: 85 mm becomes 8.5 cm, and the area 8.5^2 = 72.25 is in
    // square centimetres. The conversion takes two more rows, so the figure moves from 88 to 132,
    // 22 for each row, and the rows go from 10 to 12. The wrong choices follow the same rule as
    // for plain squares, with 8.3^2 = 68.89 from the draw of 83.
    const Example examples[] = {
        {"tea box lid in millimetres: the conversion first, the figure two rows lower",
         "QAOP17",
         6,
         {.z = 85, .u = 2, .r = 1},
         {Draw(83, 81, 9)},
         "!iFind the area of a tea box lid measuring 85 mm by 85 mm.  Give your answer in square "
         "centimetres.!i",
         WithUnit({"34", "17", "72.25", "8.5", "68.89"}, Squared(cmAfter)),
         Square(400, 132, "8.5", cmAfter),
         "85!i mm = 85#d10 cm !i= 8.5" + cmAfter +
             "#{1!i!b10 mm = 1 cm!i#}1@&&A = s^2^^& = 8.5^2^^& = 72.25@&&" +
             "!iSo, the area of the tea box lid is !i72.25" + Squared(cmAfter) + ".@&&",
         12},
        {"laminated sheet of 4.0 m: the perimeter meets the area and is drawn again",
         "QAOP17",
         3,
         {.z = 40, .u = 3, .r = 1},
         {Draw(45, 31, 19), Draw(12, 1, 12)},
         "!iA square laminated sheet is 4" + m + " by 4" + m + ".  What is the area of the sheet?!i",
         WithUnit({"12", "8", "16", "4", "20.25"}, Squared(mAfter)),
         Square(400, 88, "4", mAfter),
         "A = s^2^^& = 4^2^^& = 16@&&!iSo, the area of the sheet is !i16" + Squared(mAfter) + ".@&&",
         10},
        {"napkin: whole sides, the side itself among the choices",
         "QAOP17",
         1,
         {.z = 25, .u = 2},
         {Draw(12, 10, 21)},
         "!iFind the area of material needed to make a square table napkin of side length 25" + cm + ".!i",
         WithUnit({"100", "50", "625", "25", "144"}, Squared(cmAfter)),
         Square(400, 88, "25", cmAfter),
         "A = s^2^^& = 25^2^^& = 625@&&!iSo, the area of the required material is !i625" + Squared(cmAfter) +
             ".@&&",
         10},
        {"carpet: the unit of the area stands apart from the words",
         "QAOP17",
         5,
         {.z = 65, .u = 3, .r = 1},
         {Draw(70, 61, 20)},
         "!iHow many square metres of carpet is needed to carpet a square room of side length 6.5" + m +
             "?!i",
         WithUnit({"26", "13", "42.25", "6.5", "49"}, Squared(mAfter)),
         Square(400, 88, "6.5", mAfter),
         "A = s^2^^& = 6.5^2^^& = 42.25@&&!iSo, !i42.25" + Squared(mAfter) + "!i of carpet is needed.!i@&&",
         10},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive, e.script));
    }
}

TEST_F(AreaExamples, Rectangles) {
    const QString cmAfter = QStringLiteral("!i") + Worded(kCm) + QStringLiteral("!i");
    const QString mAfter = QStringLiteral("!i") + Worded(kM) + QStringLiteral("!i");
    // z is the width and u the length. Two wrong areas multiply the width by a drawn length: 6 x 8
    // = 48 and 9 x 8 = 72. The first draw of 5 gives 5 x 8 = 40, which is the perimeter, so both
    // lengths are drawn again. The other two are half the perimeter and the perimeter, 20 and 40.
    // QAOP18 keeps 8.5 as a half, but QAOP19 cuts it before doubling: 7 + 5.5 = 12.5 becomes 12
    // and then 24. Two conversions put the figure at 88 + 3 x 22 = 154.
    const Example examples[] = {
        {"12 by 8 cm: a wrong area equal to the perimeter is drawn again; 94.5 units wide is 94",
         "QAOP18",
         1,
         {.z = 8, .u = 12, .v = 2, .s = 1},
         {Draw(5, 3, 10), Draw(9, 3, 10), Draw(6, 3, 10), Draw(9, 3, 10)},
         "!iFind the area of a rectangle of length !i12" + kCm + "!i and width !i8" + kCm + ".",
         WithUnit({"48", "72", "96", "20", "40"}, Squared(kCm)),
         Rectangle(88, 94, "8", "12", kCm),
         "A = lw& = 12#m8& = 96@&&!iSo, the area is !i96" + Squared(kCm) + ".@&&",
         10},
        {"sides in tenths: 6 m by 2.5 m",
         "QAOP18",
         9,
         {.z = 25, .u = 60, .v = 3, .r = 1, .s = 3},
         {Draw(70, 45, 81), Draw(100, 45, 81)},
         "!iFind the area of a rectangle of length !i6" + kM + "!i and width !i2.5" + kM + ".",
         WithUnit({"17.5", "25", "15", "8.5", "17"}, Squared(kM)),
         Rectangle(88, 151, "2.5", "6", kM),
         "A = lw& = 6#m2.5& = 15@&&!iSo, the area is !i15" + Squared(kM) + ".@&&",
         10},
        {"tea box lid 85 mm by 80 mm: two conversions, the figure three rows lower",
         "QAOP19",
         6,
         {.z = 80, .u = 85, .v = 2, .r = 1},
         {Draw(88, 81, 9), Draw(82, 81, 9)},
         "!iFind the area of a rectangular tea box lid in square centimetres if its dimensions are 85 mm by "
         "80 "
         "mm.!i",
         WithUnit({"70.4", "65.6", "68", "16", "32"}, Squared(cmAfter)),
         Rectangle(154, 66, "8", "8.5", cmAfter),
         "85!i mm = 85#d10 cm!i = 8.5" + cmAfter + "#{1!i!b10 mm = 1 cm!i#}1@&80!i mm = 80#d10 cm!i = 8" +
             cmAfter + "@&&A = lw& = 8.5#m8& = 68@&&!iSo, the area of the tea box lid is !i68" +
             Squared(cmAfter) + ".@&&",
         13},
        {"carpet 7 m by 5.5 m: the half perimeter 12.5 is cut to 12",
         "QAOP19",
         4,
         {.z = 55, .u = 70, .v = 3, .r = 1},
         {Draw(65, 61, 20), Draw(75, 61, 20)},
         "!iHow many square metres of carpet is needed to carpet a rectangular floor of length 7" +
             Worded(kM) + " by width 5.5" + Worded(kM) + "?!i",
         WithUnit({"35.75", "41.25", "38.5", "12", "24"}, Squared(mAfter)),
         Rectangle(88, 80, "5.5", "7", mAfter),
         "A = lw& = 7#m5.5& = 38.5@&&!iSo, !i38.5" + Squared(mAfter) + "!i of carpet is needed.!i@&&",
         10},
        {"block of land in whole metres",
         "QAOP19",
         1,
         {.z = 60, .u = 110, .v = 3},
         {Draw(105, 100, 21), Draw(115, 100, 21)},
         "!iA rectangular block of land is 110" + Worded(kM) + " by 60" + Worded(kM) +
             ".  What is the area of the block of land?!i",
         WithUnit({"6300", "6900", "6600", "170", "340"}, Squared(mAfter)),
         Rectangle(88, 115, "60", "110", mAfter),
         "A = lw& = 110#m60& = 6600@&&!iSo, the area of the block of land is !i6600" + Squared(mAfter) +
             ".@&&",
         10},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive, e.script));
    }
}

// On a worksheet nothing is marked, written or drawn, and every code reserves the ten
// rows of its solution (less the worksheet's four), the tea box's extra rows included.
TEST_F(AreaExamples, WorksheetsReserveRowsOnly) {
    // The scripts are still needed here because the choices are built for a worksheet as well.
    struct Case {
        const char* code;
        int item;
        Values values;
        QVector<double> script;
    };
    // The same questions as in the examples above, except that QAOP18 starts with lengths that
    // need no second draw.
    const Case cases[] = {
        {"QAOP16", 3, {.z = 7, .u = 2, .s = 1}, {Draw(5, 1, 12)}},
        {"QAOP17", 6, {.z = 85, .u = 2, .r = 1}, {Draw(83, 81, 9)}},
        {"QAOP18", 1, {.z = 8, .u = 12, .v = 2, .s = 1}, {Draw(6, 3, 10), Draw(9, 3, 10)}},
        {"QAOP19", 6, {.z = 80, .u = 85, .v = 2, .r = 1}, {Draw(88, 81, 9), Draw(82, 81, 9)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Worksheet, c.script);
        // Ten rows less four, plus the 2 added for an answered question too, give 8 for every
        // code. The tea boxes take 12 and 13 rows on screen but reserve no more than the others
        // here.
        EXPECT_EQ(o.correctDown, 10 - 4 + 2);
        EXPECT_EQ(o.count, 0);
        EXPECT_TRUE(o.storedGraphics.isEmpty()) << o.storedGraphics.toStdString();
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:")));
        // Adjdown belongs to the shared program state, so a value left there by the tea box could
        // move whatever is laid out next.
        EXPECT_EQ(AlgebraCompKestal::P().Adjdown, 0);
    }
}

// On an example sheet the figure goes with the solution at the row positions of the
// screen, and the rows are two fewer.
TEST_F(AreaExamples, ExampleSheetKeepsTheFigure) {
    // The tea box is used because its figure stands lower than the others, so a lost row offset
    // would show.
    const Outcome o =
        Run(QStringLiteral("QAOP17"), 6, {.z = 85, .u = 2, .r = 1}, Kind::Example, {Draw(83, 81, 9)});
    const QString cmAfter = QStringLiteral("!i") + Worded(kCm) + QStringLiteral("!i");
    EXPECT_EQ(o.storedGraphics, Square(400, 132, "8.5", cmAfter));
    // The 12 rows of this question on screen, less the example sheet's two, plus the usual 2.
    EXPECT_EQ(o.correctDown, 12 - 2 + 2);
    // Unlike a worksheet, the example sheet does write the working, here in centimetres after the
    // conversion.
    EXPECT_TRUE(o.solution.contains(QStringLiteral("A = s^2^^& = 8.5^2^^& = 72.25")));
}

} // namespace
