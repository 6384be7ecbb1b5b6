// The cost of covering an area, the volume of a box and the worked solution of a
// triangle's area: worked examples through the real question cycle, the clashes of their
// choices, and the rows on every output.
#include "MeasureTestSupport.h"

#include "CoreContract.h"
#include "EquationObjects.h"
#include "ExChos.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"

using namespace Measure;

namespace {

// One row holds the input of a run and everything the run must leave. The script lists just the
// numbers after the slot draws, since Run puts those five in front.
struct Example {
    const char* name;
    const char* code;
    int item;
    Values values;
    QVector<double> script;
    QString question;
    // Rectangles are drawn in proportion to a Length of 66: sides 8 and 5 give 66 x 8 / 5 = 105.6,
    // kept as 105, and sides 15 and 10 give 99.
    QString solutionGraphics;
    QStringList choices; // A to E; the correct one at C
    QString working;
    int rows;
    // The text before each amount, with its own space if it has one: "R " gives R 3000 where "$"
    // gives $640. Rows that leave it out use the dollar.
    QString currency = QStringLiteral("$");
};

class AreaVolumeTest : public Fixture {};

// In the cost examples A is one price away from the answer, B is the price times one side, D is
// the area, and E is two or three prices away, as the third scripted number decides. For the
// carpet, 8 x 5 = 40 and 40 x 16 = 640, so A is 624, B is 16 x 8 = 128, D is 40 and E is 640 + 32
// = 672. On the square lawn B is 12 x 12 = 144, which is also the area, so D becomes $7 and takes
// a fourth number.
TEST_F(AreaVolumeTest, WorkedExamplesThroughTheCycle) {
    // In the volume examples A is the surface area, B half of it, and D and E are volumes with the
    // length changed by 2 and by 3, each to a scripted side. The metal box gives 2 x (204 + 119 +
    // 84) = 814, then 407, 15 x 84 = 1260 and 20 x 84 = 1680. For the book, D would be 11 x 6 x 3
    // = 198, equal to its surface area, so it becomes 7 and takes a third number.
    const Example examples[] = {
        {"carpeting a room 8 m by 5 m at $16",
         "QAOP5",
         1,
         {.y = 16, .z = 5, .u = 8, .s = 3},
         {kMinus, kPlus, 0.0},
         "!iWhat is the cost of carpeting a room 8 m long and 5 m wide at $16 per square metre?!i",
         "<o>Rectangle</o><XPos>400</XPos><YPos>110</YPos><Length>66</Length><Width>105</Width>"
         "<SideLength>5</SideLength><SideWidth>8</SideWidth>",
         {"$624", "$128", "$640", "$40", "$672"},
         "!iFor the area of the floor, !il!i = 8 m, !iw!i = 5 m!i@&!t!iArea!i = lw& = 8#m5& = 40@&!t!iArea of "
         "the floor is 40 m^2^^!i@&&!iThe cost of carpet to cover 1 m^2^^!i = $16&!t!iCost of carpet to cover 40 "
         "m^2^^!i = $16#m40& = $640@&&!iSo, the cost of carpeting the room is $640.!i@&&",
         18},
        {"square lawn whose side equals the price: the area choice is replaced",
         "QPER38",
         2,
         {.y = 12, .z = 12, .u = 1, .s = 11},
         {kPlus, kMinus, 0.0, 0.5},
         "!iKevin is a gardener who is laying a square lawn.  The lawn is 12 m by 12 m.!i@&!iIf the cost of the "
         "turf is $12 per square metre, find the total cost of laying the lawn.!i",
         "<o>Square</o><XPos>400</XPos><YPos>132</YPos><Length>75</Length><SideLength>12</SideLength>",
         {"$1740", "$144", "$1728", "$7", "$1704"},
         "!iFor the area of the lawn, !is!i = 12 m!i@&!t!iArea!i = s^2^^& = 12#m12& = 144@&!t!iArea of the lawn "
         "is 144 m^2^^!i@&&!iThe cost of turf to cover 1 m^2^^!i = $12&!t!iCost of turf to cover 144 m^2^^!i = "
         "$12#m144& = $1728@&&!iSo, the cost of laying the lawn is $1728.!i@&&",
         19},
        {"rectangular lawn 15 m by 10 m at R 20",
         "QAOP5",
         3,
         {.y = 20, .z = 10, .u = 15, .s = 1},
         {kPlus, kPlus, 0.9},
         "!iJulie is a gardener who is laying a rectangular lawn.  The lawn is 15 m by 10 m.!i@&!iIf the cost of "
         "the turf is R 20 per square metre, find the total cost of laying the lawn.!i",
         "<o>Rectangle</o><XPos>400</XPos><YPos>132</YPos><Length>66</Length><Width>99</Width>"
         "<SideLength>10</SideLength><SideWidth>15</SideWidth>",
         {"R 3020", "R 300", "R 3000", "R 150", "R 3060"},
         "!iFor the area of the lawn, !il!i = 15 m, !iw!i = 10 m!i@&!t!iArea!i = lw& = 15#m10& = 150@&!t!iArea "
         "of the lawn is 150 m^2^^!i@&&!iThe cost of turf to cover 1 m^2^^!i = R 20&!t!iCost of turf to cover "
         "150 m^2^^!i = R 20#m150& = R 3000@&&!iSo, the cost of laying the lawn is R 3000.!i@&&",
         19,
         "R "},
        {"book 9 by 6 by 3 cm: a surface area equal to a wrong volume is replaced",
         "QVOL2",
         1,
         {.y = 9, .z = 6, .u = 3, .v = 1},
         {kPlus, kMinus, 0.5},
         "!iFind the volume of a book with dimensions 9 cm by 6 cm by 3 cm.!i",
         "<o>Cuboid</o><XPos>360</XPos><YPos>88</YPos><Length>180</Length><Width>50</Width><Height>60</Height>"
         "<SideLength>9</SideLength><SideWidth>6</SideWidth><SideHeight>3</SideHeight>",
         {"198 !icm!i^3^^", "99 !icm!i^3^^", "162 !icm!i^3^^", "7 !icm!i^3^^", "108 !icm!i^3^^"},
         "V = lwh& = 9#m6#m3& = 162@&&!iSo, the volume of the book is !i162 !icm!i^3^^.@&&",
         12},
        {"metal box 17 by 12 by 7 cm",
         "QPER49",
         4,
         {.y = 17, .z = 12, .u = 7, .v = 4},
         {kMinus, kPlus},
         "!iFind the volume of a metal box with dimensions 17 cm by 12 cm by 7 cm.!i",
         "<o>Cuboid</o><XPos>360</XPos><YPos>88</YPos><Length>145</Length><Width>50</Width><Height>60</Height>"
         "<SideLength>17</SideLength><SideWidth>12</SideWidth><SideHeight>7</SideHeight>",
         {"814 !icm!i^3^^", "407 !icm!i^3^^", "1428 !icm!i^3^^", "1260 !icm!i^3^^", "1680 !icm!i^3^^"},
         "V = lwh& = 17#m12#m7& = 1428@&&!iSo, the volume of the metal box is !i1428 !icm!i^3^^.@&&",
         12},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        // This must stand between the two calls: NewSession sets the symbol back to "$", and Run
        // builds the texts that contain it.
        AlgebraCompKestal::P().SC = e.currency;
        const Outcome o =
            Run(QString::fromLatin1(e.code), e.item, e.values, CycleTest::Kind::Interactive, e.script);
        // The item number is also the number shown in the heading, so item 4 reads "Question 4"
        // although it is the only question of its set.
        EXPECT_EQ(o.question, Framed(e.question, e.item));
        EXPECT_TRUE(o.graphics.isEmpty()) << "neither question has a diagram";
        EXPECT_EQ(o.storedGraphics, e.solutionGraphics);
        EXPECT_EQ(o.choices, e.choices);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        // Index 2 is choice C, where the slot draws put the correct answer.
        EXPECT_EQ(o.x, e.choices[2]);
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(Working(o), e.working);
        EXPECT_EQ(o.correctDown, e.rows);
        // Nothing may be left over: a remaining number would mean that a choice took fewer draws
        // than its example describes, for instance that a clash was not replaced.
        EXPECT_EQ(o.scriptLeft, 0);
    }
}

// The object follows the item number and the carpet names no person.
TEST_F(AreaVolumeTest, WordingFollowsTheItemNumber) {
    const char* objects[] = {"book", "jewellery box", "closed box", "metal box", "book"};
    for (int item = 1; item <= 5; ++item) {
        NewSession();
        // Items 1 to 5 give v = 1, 2, 3, 4, 1. The remainder 0 of item 4 has to become 4, and item
        // 5 starts again at the book.
        const int v = item % 4 == 0 ? 4 : item % 4;
        const Outcome o =
            Run(QStringLiteral("QVOL2"), item, {.y = 9, .z = 6, .u = 4, .v = v}, CycleTest::Kind::Example);
        EXPECT_TRUE(
            o.question.contains(QStringLiteral("volume of a %1 with").arg(QLatin1String(objects[item - 1]))))
            << o.question.toStdString();
    }
    // The wordings repeat after three items, so 1, 4 and 7 all ask about the carpet.
    for (int item : {1, 4, 7}) {
        NewSession();
        const Outcome o =
            Run(QStringLiteral("QAOP5"), item, {.y = 16, .z = 5, .u = 8, .s = 12}, CycleTest::Kind::Example);
        EXPECT_TRUE(o.question.contains(QStringLiteral("carpeting a room"))) << item;
        EXPECT_FALSE(o.question.contains(QStringLiteral("Brent"))) << item;
    }
}

TEST_F(AreaVolumeTest, RowsOnEveryOutput) {
    // In each row the example takes 2 rows fewer than the interactive question, the worksheet 4
    // fewer and the solutions 3 fewer: 18, 16, 14, 15 for the carpet. A change to the wording or
    // working of one form should move its four numbers together.
    const struct {
        const char* code;
        int item;
        Values values;
        int interactive, example, worksheet, solutions;
    } cases[] = {
        {"QAOP5", 1, {.y = 16, .z = 5, .u = 8, .s = 3}, 18, 16, 14, 15},
        {"QAOP5", 2, {.y = 12, .z = 12, .u = 1, .s = 11}, 19, 17, 15, 16},
        {"QAOP5", 3, {.y = 20, .z = 10, .u = 15, .s = 1}, 19, 17, 15, 16},
        {"QVOL2", 1, {.y = 9, .z = 6, .u = 3, .v = 1}, 12, 10, 8, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 item %2").arg(QLatin1String(c.code)).arg(c.item).toStdString());
        const QString code = QString::fromLatin1(c.code);
        // Each output kind gets its own session, so that no row count builds on the run before it.
        NewSession();
        EXPECT_EQ(Run(code, c.item, c.values, CycleTest::Kind::Interactive).correctDown, c.interactive);
        NewSession();
        EXPECT_EQ(Run(code, c.item, c.values, CycleTest::Kind::Example).correctDown, c.example);
        NewSession();
        const Outcome sheet = Run(code, c.item, c.values, CycleTest::Kind::Worksheet);
        EXPECT_EQ(sheet.correctDown, c.worksheet);
        EXPECT_TRUE(sheet.graphics.isEmpty()) << "a worksheet draws no solution figure";
        NewSession();
        EXPECT_EQ(Run(code, c.item, c.values, CycleTest::Kind::WorksheetWithSolutions).correctDown,
                  c.solutions);
    }
}

// The worked solution of a triangle's area, behind a question of another layer: the
// stand-ins give what that question and its choices leave.
void TriangleAreaQuestion() {
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // The unit, base and height are left in these fields as text; the expected working and the
    // figure labels repeat them as 7, 5 and cm.
    K.AP1 = QStringLiteral("!i cm!i");
    K.AP7 = QString::number(K.y);
    K.AP8 = QString::number(K.z);
    EquationObjects::QuesF(QStringLiteral("!iFind the area of a triangle with base !i") + K.AP7 + K.AP1 +
                               QStringLiteral("!i and height !i") + K.AP8 + K.AP1 + QStringLiteral("."),
                           QString(), true);
    // A deliberately odd figure at XPos 1, so the test can tell whether the solution replaced the
    // question's figure or kept it.
    K.GraphicsStr = QStringLiteral("<o>AreaTriangle</o><XPos>1</XPos>");
}

void TriangleAreaChoices() {
    auto& K = AlgebraCompKestal::P();
    // Dividing by 2.0 keeps the half: 7 x 5 / 2.0 is 17.5, where a whole-number division would
    // give 17.
    MultipleChoiceAnswers::SetMultAnsNum(K.y * K.z / 2.0, 1, 2, 3, 4, true);
    MultipleChoiceAnswers::CAAS(K.AP1 + QStringLiteral("^2^^"), 12, QString());
}

TEST_F(AreaVolumeTest, TriangleAreaKeepsItsHalfAndDrawsItsOwnFigure) {
    for (const char* code : {"QAOP20", "QAOP7"}) {
        SCOPED_TRACE(code);
        NewSession();
        const QString c = QString::fromLatin1(code);
        ExChos::SetStandIn(ExChos::Kind::Question, c, &TriangleAreaQuestion);
        ExChos::SetStandIn(ExChos::Kind::Choices, QStringLiteral("CAAOPF20"), &TriangleAreaChoices);
        ExChos::SetStandIn(ExChos::Kind::Choices, QStringLiteral("CAAOPF7"), &TriangleAreaChoices);
        const Outcome o = Run(c, 1, {.y = 7, .z = 5}, CycleTest::Kind::Interactive);
        EXPECT_EQ(o.x, QStringLiteral("17.5!i cm!i^2^^"));
        EXPECT_EQ(Working(o),
                  QStringLiteral(
                      "!iFor the area of the triangle, !ib = 7!i cm!i, h = 5!i cm!i.@&A = !f[1]/[2]bh& = "
                      "!f[1]/[2]#m7#m5& = 17.5@&&!iSo, the area is !i17.5!i cm!i^2^^.@&&"));
        EXPECT_EQ(o.correctDown, 15);
        if (c == QStringLiteral("QAOP20"))
            EXPECT_EQ(o.storedGraphics,
                      QStringLiteral("<o>AreaTriangle</o><XPos>400</XPos><YPos>198</YPos><SideA>120</SideA>"
                                     "<SideB>25</SideB><SideC>80</SideC><SideLength>7</SideLength>"
                                     "<SideWidth>5</SideWidth><UnitStr>!i cm!i</UnitStr>"));
        else
            EXPECT_EQ(o.storedGraphics, QStringLiteral("<o>AreaTriangle</o><XPos>1</XPos>"));
    }
}

} // namespace
