// Angles between lines and in triangles: worked examples through the real question cycle
// (draws -> question, diagram, choices, correct letter, working), the rows on a worksheet
// and the marking of a wrong choice.
#include "ExerciseCycleFixture.h"

#include "AlgebraCompKestal.h"
#include "MLMarkup.h"

using namespace ExerciseCycle;

namespace {

// The lettered-angle answers end with the empty lines the row layout adds below their
// diagrams (two for vertically opposite angles, four at parallel lines).
struct Example {
    // Shown by SCOPED_TRACE with each failure, since all examples run inside one test.
    const char* name;
    const char* code;
    // For the missing angle and the exterior angle the item decides which angle is hidden. QPOL8
    // at item 1 asks for u and shows y; QGEO43 at item 2 asks for y and shows u.
    int item;
    // Where y, z and u are the three angles of a triangle they must add up to 180, as 50 + 60 + 70
    // do, because the working subtracts two of them from 180 and must arrive at the third.
    Values values;
    // Mostly one sign for each wrong choice in the order A, B, D, E. The exterior angle takes a
    // sign and a size for each, eight draws in all. The alternate angle itself takes two, for D
    // and E only, and the acute vertically opposite pair takes none.
    QVector<double> script; // the builder's draws after the slots
    QString question;
    // Angles in degrees mostly move by 5, 10, 15 and 20: 60 with minus, plus, minus, plus gives
    // 55, 70, 45 and 80. Values of a letter move by 1, 2, 3 and 4: 20 with plus, minus, plus,
    // minus gives 21, 18, 23 and 16. A step down that falls below 1 goes up instead, so 2 gives 7,
    // 12, 17 and 22.
    QStringList choices;    // A to E; the correct one at C
    // Compared as exact text, so the run of "&" at the end counts: the usual ending is "@&&", with
    // two more after vertically opposite angles and four more at parallel lines.
    QString working;
    // Only the listed tags are compared; any other tag in the diagram may change without failing
    // the example.
    QStringList graphics;   // "Tag=value" pairs the diagram must carry
};

// The letter a is fixed in this text, so every example that uses it must pass .rl = "a".
const QString kLetterQuestion = QStringLiteral("!iFind the value of !ia!i in the given diagram.!i");
// The pronumeral is x whatever the values are, so the isosceles and equilateral examples pass no
// letter.
const QString kPronumeralQuestion =
    QStringLiteral("!iFind the value of the pronumeral !ix!i in the given diagram.!i!i  Give reasons for your answer.!i");
// These six names serve both as choices and inside the expected reasons, so a change to one alters
// both expectations together.
const QString kScalene = QStringLiteral("!iscalene triangle!i");
const QString kIsosceles = QStringLiteral("!iisosceles triangle!i");
const QString kEquilateral = QStringLiteral("!iequilateral triangle!i");
const QString kRight = QStringLiteral("!iright#-angled triangle!i");
const QString kAcute = QStringLiteral("!iacute#-angled triangle!i");
const QString kObtuse = QStringLiteral("!iobtuse#-angled triangle!i");

// Looks up each tag in the stored diagram text and compares its value as a string: "AngleTheta=40"
// is split into the tag AngleTheta and the value 40, and "40.0" would not match it.
void ExpectTags(const QString& graphics, const QStringList& pairs) {
    for (const QString& pair : pairs) {
        // The split is at the first "=", so a value could itself contain one, but every pair must
        // have at least one to be split into tag and value. The cast narrows the wider index type
        // that Qt 6 returns.
        const int equals = int(pair.indexOf(QLatin1Char('=')));
        EXPECT_EQ(ObjectsModule::MLExtractStr(graphics, pair.left(equals)), pair.mid(equals + 1))
            << pair.toStdString() << " in " << graphics.toStdString();
    }
}

class AnglesTest : public Fixture {};

TEST_F(AnglesTest, WorkedExamplesThroughTheCycle) {
    // The wrong choices for vertically opposite angles are worked out from y, not from the answer.
    // With y = 40 they are 2 x 40 = 80, 180 - 40 = 140, 90 - 40 = 50 and 280 for both pairs. When
    // the answer is the obtuse 140, the second would repeat it, so the scripted 0.5 supplies 7 in
    // its place. The alternate angle of 50 has 180 - 50 = 130 and 360 - 50 = 310 at A and B, then
    // 50 + 2 = 52 and 130 - 2 = 128.
    const Example examples[] = {
        {"vertically opposite, the acute pair",
         "QGEO31", 1, {.y = 40, .z = 1, .rl = "a"}, {},
         kLetterQuestion,
         {"80!d", "140!d", "40!d", "50!d", "280!d"},
         "a = 40!d#{1!iVertically opposite angles!i#}1@&&&&",
         {"ShowAngle1=True", "ShowAngle2=True", "Label1=a", "AngleTheta=40"}},
        // 180 - 40 is the answer itself: that wrong choice becomes a small number.
        {"vertically opposite, the obtuse pair",
         "QGEO31", 1, {.y = 40, .z = 2, .rl = "a"}, {0.5},
         kLetterQuestion,
         {"80!d", "7!d", "140!d", "50!d", "280!d"},
         "a = 140!d#{1!iVertically opposite angles!i#}1@&&&&",
         {"ShowAngle3=True", "ShowAngle4=True", "Label4=a"}},
        {"alternate angle itself",
         "QGEO33", 1, {.y = 1, .z = 50, .u = 40, .v = 1, .rl = "a"}, {kPlus, kMinus},
         kLetterQuestion,
         {"130", "310", "50", "52", "128"},
         "a = 50#{1!iAlternate angles!i#}1@&&&&&&",
         {"ShowAngle1=True", "ShowAngle3=True", "Label1=a", "XPos=400"}},
        {"corresponding angle, a multiple of the letter",
         "QGEO34", 4, {.y = 3, .z = 60, .u = -40, .v = 2, .rl = "a"}, {kPlus, kMinus, kPlus, kMinus},
         kLetterQuestion,
         {"21", "18", "20", "23", "16"},
         "3a = 60#{1!iCorresponding angles!i#}1&!f[3a]/[3] = !f[60]/[3]#{1!iDivide both sides by !i3#}1&a = 20@&&&&&&",
         {"ShowAngle3=True", "ShowAngle7=True", "Label3=3a", "AngleTheta=-40"}},
        {"allied angles",
         "QGEO35", 4, {.y = 2, .z = 70, .u = 45, .v = 1, .rl = "a"}, {kPlus, kPlus, kPlus, kPlus},
         kLetterQuestion,
         {"56", "57", "55", "58", "59"},
         "2a + 70 = 180#{1!iAllied angles!i#}1&2a + 70 - 70 = 180 - 70#{1!iSubtract !i70!i from both sides!i#}1&"
         "2a = 110#{1!iDivide both sides by !i2#}1&!f[2a]/[2] = !f[110]/[2]&a = 55@&&&&&&",
         {"ShowAngle1=True", "ShowAngle4=True", "Label1=2a", "XPos=450"}},
        {"missing apex angle",
         "QPOL2", 1, {.y = 55, .z = 70, .u = 55}, {kPlus, kPlus, kPlus, kPlus},
         QStringLiteral("!iCalculate the size of the missing angle in the given triangle.!i"
                        "!i  Give reasons for your answer.!i"),
         {"60!d", "65!d", "55!d", "70!d", "75!d"},
         "!iLet the missing angle be !ix.@&!tx + 55!d + 70!d = 180!d#{1!i!bAngle sum of a triangle is 180!d!i#}1&"
         "x + 125!d = 180!d#{1!iSubtract !i125!d!i from both sides!i#}1&x + 125!d - 125!d = 180!d - 125!d&"
         "x = 55!d@&&!iSo, the missing angle is 55!d.!i@&&",
         {"LabelAngleB=55!d", "LabelAngleC=70!d", "ShowTicks=False", "ShowVertLabels=False"}},
        // Item 3 leaves the second base angle unlabelled; the known angles are y then u.
        {"missing second base angle",
         "QGEO40", 3, {.y = 40, .z = 60, .u = 80}, {kMinus, kPlus, kMinus, kPlus},
         QStringLiteral("!iCalculate the size of the missing angle in the given triangle.!i"
                        "!i  Give reasons for your answer.!i"),
         {"55!d", "70!d", "60!d", "45!d", "80!d"},
         "!iLet the missing angle be !ix.@&!tx + 40!d + 80!d = 180!d#{1!i!bAngle sum of a triangle is 180!d!i#}1&"
         "x + 120!d = 180!d#{1!iSubtract !i120!d!i from both sides!i#}1&x + 120!d - 120!d = 180!d - 120!d&"
         "x = 60!d@&&!iSo, the missing angle is 60!d.!i@&&",
         {"LabelAngleA=80!d", "LabelAngleB=40!d"}},
        {"isosceles base angles",
         "QPOL4", 1, {.y = 2, .z = 70, .u = 70}, {kPlus, kPlus, kPlus, kPlus},
         kPronumeralQuestion,
         {"40!d", "45!d", "35!d", "50!d", "55!d"},
         "!iIn !i!3ABC, AC = BC&!t2x = 70!d#{1!iBase angles of isosceles triangle!i#}1&"
         "!f[2x]/[2] = !f[70!d]/[2]#{1!iDivide both sides by !i2#}1&x = 35!d@&&",
         {"LabelAngleB=2x", "LabelAngleC=70!d"}},
        // Every step down falls below 1, so the wrong values all lie above.
        {"isosceles, a small value",
         "QGEO41", 1, {.y = 15, .z = 30, .u = 30}, {kMinus, kMinus, kMinus, kMinus},
         kPronumeralQuestion,
         {"7!d", "12!d", "2!d", "17!d", "22!d"},
         "!iIn !i!3ABC, AC = BC&!t15x = 30!d#{1!iBase angles of isosceles triangle!i#}1&"
         "!f[15x]/[15] = !f[30!d]/[15]#{1!iDivide both sides by !i15#}1&x = 2!d@&&",
         {"LabelAngleB=15x"}},
        {"equilateral triangle",
         "QPOL5", 1, {.y = 10}, {kPlus, kPlus, kPlus, kPlus},
         kPronumeralQuestion,
         {"7", "8", "6", "9", "10"},
         "!iIn !3!iABC, AB = BC = CA#{1!iGiven!i#}1@&!t!aA = !aB = !aC = 60!d"
         "#{1!i!bEach angle = 60!d in an equilateral triangle!i#}1@&!t"
         "10x = 60#{1!iDivide both sides by !i10#}1&!f[10x]/[10] = !f[60]/[10]&x = 6@&&",
         {"LabelAngleB=10x!d", "AngleA=60"}},
        // The flip is drawn first (1: upside down and mirrored), then each offset's sign and size.
        {"exterior angle, odd item",
         "QPOL8", 1, {.y = 50, .z = 60, .u = 70, .rl1 = "a", .rl2 = "b", .generatorDraws = {0.2}},
         {kPlus, 0.5, kMinus, 0.5, kPlus, 0.5, kMinus, 0.5},
         QStringLiteral("!iFind the value of each of the pronumerals in the given diagram.!i"
                        "!i  Give reasons for your answers.!i"),
         {"a = 125!d, b = 75!d", "a = 110!d, b = 60!d", "a = 120!d, b = 70!d", "a = 135!d, b = 85!d",
          "a = 100!d, b = 50!d"},
         "a + 60!d = 180!d#{1!iSum of adjacent angles forming a straight line!i#}1&"
         "a + 60!d - 60!d = 180!d - 60!d#{1!iSubtract !i60!d!i from both sides!i#}1&a = 120!d@&&"
         "!iAlso, !ib + 50!d + 60!d = 180!d#{1!iAngle sum of a triangle!i#}1&b + 110!d = 180!d&"
         "b + 110!d - 110!d = 180!d - 110!d#{1!iSubtract !i110!d!i from both sides!i#}1&b = 70!d@&&"
         "!iThus, !ia = 120!d, b = 70!d.@&&",
         {"LabelAngleA=b", "LabelAngleB=50!d", "LabelAngleC=a", "IntLabelAngleC=60!d", "VFlipHdl=-1",
          "HFlipHdl=-1", "ShowAngleSum=True"}},
        {"exterior angle, even item",
         "QGEO43", 2, {.y = 50, .z = 60, .u = 70, .rl1 = "p", .rl2 = "q", .generatorDraws = {0.7}},
         {kPlus, 0.5, kPlus, 0.5, kPlus, 0.5, kPlus, 0.5},
         QStringLiteral("!iFind the value of each of the pronumerals in the given diagram.!i"
                        "!i  Give reasons for your answers.!i"),
         {"p = 125!d, q = 55!d", "p = 130!d, q = 60!d", "p = 120!d, q = 50!d", "p = 135!d, q = 65!d",
          "p = 140!d, q = 70!d"},
         "p + 60!d = 180!d#{1!iSum of adjacent angles forming a straight line!i#}1&"
         "p + 60!d - 60!d = 180!d - 60!d#{1!iSubtract !i60!d!i from both sides!i#}1&p = 120!d@&&"
         "!iAlso, !iq + 70!d + 60!d = 180!d#{1!iAngle sum of a triangle!i#}1&q + 130!d = 180!d&"
         "q + 130!d - 130!d = 180!d - 130!d#{1!iSubtract !i130!d!i from both sides!i#}1&q = 50!d@&&"
         "!iThus, !ip = 120!d, q = 50!d.@&&",
         {"LabelAngleA=70!d", "LabelAngleB=q", "VFlipHdl=1", "HFlipHdl=-1"}},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(e.code), e.item, e.values, CycleTest::Kind::Interactive, e.script);
        EXPECT_EQ(o.question, Framed(e.question, e.item));
        EXPECT_EQ(o.choices, e.choices);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        EXPECT_EQ(o.count, 1);
        EXPECT_EQ(o.marking, kCorrectLine);
        // Working(o) leaves the comparison to the solution steps alone; the classifying test below
        // checks the question and heading that stand before them.
        EXPECT_EQ(Working(o), e.working);
        // The exterior angle would leave draws behind if it stopped asking for a size after each
        // sign, and this would show it.
        EXPECT_EQ(o.scriptLeft, 0);
        // The diagram is read from the graphics stored with the question, after the whole cycle
        // has run.
        ExpectTags(o.storedGraphics, e.graphics);
    }
}

// The six triangles: the sentence (sides or angles), the correct class among five
// different names, and the one-sentence reason after the heading.
TEST_F(AnglesTest, ClassifyingTriangles) {
    const QString sides =
        QStringLiteral("!iClassify the following triangle according to the lengths of its sides.!i");
    const QString angles = QStringLiteral("!iClassify the following triangle according to the size of its angles.!i");
    const struct {
        // Picks the triangle and also serves as the item number, so question 3 is always the
        // right-angled one. Triangles 1, 2 and 4 are classified by sides, 3, 5 and 6 by angles.
        int y;
        QString question;
        // Five of the six names, each once, with the correct one at C. Wrong names come from both
        // kinds of classification, so a question about sides also offers angle names.
        QStringList choices;
        // The article is part of the text and follows the name: "a" before scalene and
        // right-angled, "an" before the other four.
        QString reason;
    } cases[] = {
        {1, sides, {kObtuse, kIsosceles, kScalene, kEquilateral, kRight},
         "!3ABC!i is a !i" + kScalene + "!i because all three sides are of different length.!i"},
        {2, sides, {kScalene, kObtuse, kIsosceles, kEquilateral, kRight},
         "!3ABC!i is an !i" + kIsosceles + "!i because it has two equal sides.!i"},
        {3, angles, {kAcute, kIsosceles, kRight, kEquilateral, kObtuse},
         "!3ABC!i is a !i" + kRight + "!i because !i!aABC!i is a right angle.!i"},
        {4, sides, {kScalene, kIsosceles, kEquilateral, kObtuse, kRight},
         "!3ABC!i is an !i" + kEquilateral + "!i because all three sides are equal in length.!i"},
        {5, angles, {kAcute, kIsosceles, kObtuse, kEquilateral, kRight},
         "!3ABC!i is an !i" + kObtuse + "!i because !i!aACB!i is an obtuse angle.!i"},
        {6, angles, {kScalene, kObtuse, kAcute, kEquilateral, kRight},
         "!3ABC!i is an !i" + kAcute + "!i because all of its angles are less than 90!d.!i"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        NewSession();
        Values values{.y = c.y};
        // These draws feed the generator that makes the triangle, not the builder's script. The
        // third angle follows from them: 180 - 101 - 35 = 44.
        if (c.y == 5) values.generatorDraws = {0.5, 0.5}; // the obtuse angle 101, then 35
        // No script is passed because the choices are fixed names and need no random steps;
        // scriptLeft must then be 0 as well.
        const Outcome o = Run(QStringLiteral("QPOL1"), c.y, values, CycleTest::Kind::Interactive);
        EXPECT_EQ(o.question, Framed(c.question, c.y));
        EXPECT_EQ(o.choices, c.choices);
        EXPECT_EQ(o.count, 1);
        EXPECT_EQ(o.scriptLeft, 0);
        // The stored solution repeats the question before the "Solution:" heading, so the expected
        // start is built from o.question, already checked above.
        const QString head = o.question + QStringLiteral("@&&@&&&&&#g000000255#bSolution:#b#g000000000@&");
        EXPECT_TRUE(o.solution.startsWith(head + c.reason + QStringLiteral("@&&"))) << o.solution.toStdString();
        // The angle measures are compared for the obtuse triangle because its draws are fixed
        // above. AngleA holds the bare number used for the shape, while the labels carry the "!d"
        // of the printed text.
        if (c.y == 5)
            ExpectTags(o.storedGraphics, {"LabelAngleA=101!d", "LabelAngleB=35!d", "LabelAngleC=44!d", "AngleA=101"});
        // The right angle must appear both as a mark and as the measure of angle C.
        if (c.y == 3) ExpectTags(o.storedGraphics, {"ShowRightAngle=True", "AngleC=90"});
    }
}

// In the "year8" edition the lettered-angle questions ask for reasons, and the marks
// note moves to a line of its own.
TEST_F(AnglesTest, YearEightAsksForReasons) {
    // The edition is held in the shared program state, so it must be set before Run builds the
    // question.
    AlgebraCompKestal::P().Version = QStringLiteral("year8");
    const Outcome o =
        Run(QStringLiteral("QGEO31"), 1, {.y = 40, .z = 1, .rl = "b"}, CycleTest::Kind::Interactive);
    // The letter b, where the other examples use a, shows that the sentence takes its letter from
    // .rl. Framed is called without an item here because the frame differs in this edition.
    EXPECT_EQ(o.question, Framed("!iFind the value of !ib!i in the given diagram.  Give reasons for your answer.!i"));
}

// On a worksheet nothing is marked or written, the sentence leaves room for the working,
// and the rows reserved keep the differences the answers give.
TEST_F(AnglesTest, WorksheetsLeaveRoomAndWriteNoWorking) {
    const struct {
        const char* code;
        Values values;
        // Rows before the worksheet's reduction. They are not always those of an answered
        // question: QPOL4 and QPOL5 have 12 here but 10 and 11 once answered.
        int rows;
        // The "&" run that must end the question. The test uses endsWith, so this is the least
        // room required and a longer run would also pass.
        const char* room;
    } cases[] = {
        {"QPOL2", {.y = 55, .z = 70, .u = 55}, 12, "&&&&&&&"},
        {"QPOL1", {.y = 1}, 11, "&&&&&&"},
        {"QPOL4", {.y = 2, .z = 70, .u = 70}, 12, "&&&&&&&&"},
        {"QPOL5", {.y = 10}, 12, "&&&&&&&&"},
        {"QPOL8", {.y = 50, .z = 60, .u = 70, .rl1 = "a", .rl2 = "b", .generatorDraws = {0.2}}, 15, "&&&&&&&&"},
    };
    // A negative value means not yet known. The first case sets it and so passes by itself; the
    // later cases do the real checking.
    int reduction = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NewSession();
        // Eight draws cover the longest need, the sign and size pairs of QPOL8. The other codes
        // take fewer, so leftover draws are not checked.
        const Outcome o =
            Run(QString::fromLatin1(c.code), 1, c.values, CycleTest::Kind::Worksheet, QVector<double>(8, kPlus));
        EXPECT_EQ(o.count, 0);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:"))) << o.solution.toStdString();
        EXPECT_TRUE(o.question.endsWith(QString::fromLatin1(c.room))) << o.question.toStdString();
        if (reduction < 0) reduction = c.rows - o.correctDown;
        // If QPOL2 came out at 10 instead of 12, the reduction would be 2, and QPOL1 would have to
        // give 9 and QPOL8 13.
        EXPECT_EQ(o.correctDown, c.rows - reduction);
    }
    // The isosceles and equilateral answers take fewer rows once answered than on the sheet.
    for (const char* code : {"QPOL4", "QPOL5"}) {
        NewSession();
        const Values values = QString::fromLatin1(code) == "QPOL4" ? Values{.y = 2, .z = 70, .u = 70} : Values{.y = 10};
        const int interactive =
            Run(QString::fromLatin1(code), 1, values, CycleTest::Kind::Interactive, QVector<double>(8, kPlus)).correctDown;
        // The 2 is the same addition as for other answered questions: QPOL4 must give 10 + 2 = 12
        // and QPOL5 11 + 2 = 13.
        EXPECT_EQ(interactive, (QString::fromLatin1(code) == "QPOL4" ? 10 : 11) + 2) << code;
    }
}

// A wrong pick is marked wrong; the working still ends with the right values.
TEST_F(AnglesTest, AWrongChoiceIsMarkedWrong) {
    // Must be set before Run, since the choice is made and marked inside it.
    ui.script = {Step::Wrong};
    const Outcome o = Run(QStringLiteral("QPOL2"), 1, {.y = 55, .z = 70, .u = 55}, CycleTest::Kind::Interactive,
                          QVector<double>(4, kPlus));
    EXPECT_EQ(o.count, 0);
    EXPECT_TRUE(o.marking.startsWith(QStringLiteral("!iYour answer, !i"))) << o.marking.toStdString();
    // 180 - 55 - 70 = 55 is the right angle, not the one picked, so the solution must not depend
    // on the user's choice.
    EXPECT_TRUE(o.solution.contains(QStringLiteral("So, the missing angle is 55!d."))) << o.solution.toStdString();
}

} // namespace
