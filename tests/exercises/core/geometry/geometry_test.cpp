// The geometry questions through the real question cycle: worked examples from the
// drawn values to the question, the five lettered choices, the correct letter, the
// worked solution with its marking and the rows the answer takes; the row counts every
// output mode reserves; and the codes that have choices but no question.
#include "GeometryTestSupport.h"

#include "Catalogue.h"
#include "ControlStructure.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"

#include <QRegularExpression>
#include <QSet>

using namespace GeometryTest;

namespace {

// The stored text is compared character for character, so the colour and style codes here must
// match what the cycle writes. The heading stands between the question, or the lead where an
// example has one, and the working.
const QString kHeading = QStringLiteral("#g000000255#bSolution:#b#g000000000@&");
// Ends the stored text of a question answered correctly, directly after the working. Every worked
// example expects it, because each is answered with its correct choice.
const QString kCorrectLine = QStringLiteral("!iWell done.  Your answer is correct.!i");

// The question as the interactive cycle frames it; its number is the item number.
QString Framed(const QString& text, int item) {
    // The text is joined on after arg() has filled in the number, so a percent sign inside a
    // question could not be taken for a placeholder. Item 2 gives "Question 2" even when the
    // question is the first row of its set.
    return QStringLiteral("#g000000255#b!iQuestion %1!i#b@#g000000000&").arg(item) + text;
}

// Both sides divided by k, three working lines.
QString Divided(const QString& k, const QString& p, const QString& r, const QString& a) {
    // Only text is put together here, nothing is calculated: the caller must pass numbers with r /
    // k = a. For 7, a, 84 and 12 the lines read 7a = 84, then 7a over 7 = 84 over 7, then a = 12.
    return k + p + QStringLiteral(" = ") + r + QStringLiteral("#{1!iDivide both sides by !i") + k +
           QStringLiteral("#}1&!f[") + k + p + QStringLiteral("]/[") + k + QStringLiteral("] = !f[") + r +
           QStringLiteral("]/[") + k + QStringLiteral("]&") + p + QStringLiteral(" = ") + a;
}

// One question with fixed values and fixed random numbers, together with everything the cycle
// should produce from it. The examples fill the fields by position, so a field added or moved here
// shifts the meaning of the entries below unless they are changed too.
struct Example {
    const char* name;
    // Code, item number and drawn values; the item becomes the number shown in the question's
    // frame.
    Row row;
    // Random numbers the builder takes after the slots: signs (below 0.5 minus) and
    // whole numbers (1 + Floor(n r) from 1 to n).
    QVector<double> builder;
    // Turned into the first five scripted random numbers by SlotScript, and also the letter the
    // interface is expected to record as correct.
    QString letter; // slot of the correct choice
    QString question;
    // The order is that of the builder and not of the screen; the test moves the correct text to
    // its letter before comparing.
    QStringList choices;      // the correct text, then wrong 1 to 4
    // Compared as one whole string, so the order of the tags counts as well as their values.
    QString graphics;         // the diagram stored with the answered question
    // Stops before the closing line about the correct answer, which the test adds itself.
    QString working;          // after the heading "Solution:"
    // Matches the interactive figure, because the worked examples run in that mode; the table of
    // row counts further down covers the other modes.
    int rows;                 // rows the answered question takes
    // Empty by default, so an example names it only when something comes between question and
    // heading. The quadrilateral does: its five line marks stand there.
    QString lead = QString(); // text between the question and the heading
};

// Takes the values in the order of the fields of Values and leaves r and s at 0. The letters are
// optional: rl1 and rl2 serve questions with two pronumerals, such as "j" and "p", and rl those
// with a single one, such as "n". A question that is given no letters here can still show some, as
// QPOL3 does with a and b.
Values V(int y, int z, int u, int v, int w, int t, const char* rl1 = "", const char* rl2 = "",
         const char* rl = "") {
    Values values;
    values.y = y;
    values.z = z;
    values.u = u;
    values.v = v;
    values.w = w;
    values.t = t;
    values.rl1 = QString::fromLatin1(rl1);
    values.rl2 = QString::fromLatin1(rl2);
    values.rl = QString::fromLatin1(rl);
    return values;
}

// Works on a copy, so the call can wrap V() directly. The parallelogram needs it: with the same
// angle of 84 degrees, r = 1 expects the label at the lower left and a figure angle of 84, while r
// = 2 expects the lower right and 180 - 84 = 96.
Values WithR(Values values, int r) {
    values.r = r;
    return values;
}

// Fits only the examples whose triangle is lettered ABC and that seek more than one pronumeral;
// those on DEF or HIJ spell out their own wording.
const QString kTriangleQuestion = QStringLiteral(
    "!iFind the values of the pronumerals in triangle !iABC.!i  Give reasons for your answers.!i");
const QString kPairsQuestion =
    QStringLiteral("!iFind the value of each of the pronumerals in the given diagram.!i");

// Builds the whole table on each call. The texts used by both parallelogram examples are made once
// at the top, since those two differ only in item, in r, in the slot of the correct choice and in
// the diagram.
QList<Example> Examples() {
    // Follows from the values 12, 5, 7 and 8: the angle is 7 x 12 = 84 and the side is 8 x 5 = 40,
    // so the two divisions lead back to a = 12 and b = 5.
    const QString parallelogramWorking =
        QStringLiteral("!iOpposite angles of a parallelogram are equal.!i@&!t") +
        Divided(QStringLiteral("7"), QStringLiteral("a"), QStringLiteral("84"), QStringLiteral("12")) +
        QStringLiteral("@&&!iOpposite sides of a parallelogram are equal.!i@&!t") +
        Divided(QStringLiteral("8"), QStringLiteral("b"), QStringLiteral("40"), QStringLiteral("5")) +
        QStringLiteral("@&&!iSo, !ia = 12, b = 5.@&&");
    // The first entry is the answer. The second value 5 also occurs in the wrong pair a = 5, b =
    // 5, which is allowed because the choices have to differ as pairs and not in each number.
    const QStringList parallelogramChoices{"a = 12, b = 5", "a = 4, b = 4", "a = 5, b = 5", "a = 6, b = 6",
                                           "a = 7, b = 7"};
    // Wrong first values 4, 5, 6 and 12 (12 is the answer, redrawn as 7), then the
    // second values 4 to 7.
    const QVector<double> parallelogramDraws{0.0, 0.1, 0.2, 0.8, 0.5, 0.0, 0.1, 0.2, 0.3};
    // The entries can be checked by hand from the numbers given to V. QPOL3 with 50, 50, 80: the
    // wrong pairs 40 and 60, 100 and 0, 0 and 100, 55 and 45 all keep the sum 100. QPOL7 with 5,
    // 8, 10: 8n + 10n + 90 = 180 gives n = 5 and angles of 40 and 50. QPOL6 with 3, 7, 21: 21 / 3
    // = 7 and 21 / 7 = 3. QGEO32 with 40 and 50: angles of 130 and 140 leave 360 - 270 = 90.
    return {
        {"isosceles, both base angles sought; no sign drawn yet, so one is drawn",
         {"QPOL3", 1, V(50, 50, 80, 1, 1, 1)},
         {0.9, 0.1, 0.5, 0.9},
         "C",
         kTriangleQuestion,
         {"a = 50, b = 50", "a = 40, b = 60", "a = 100, b = 0", "a = 0, b = 100", "a = 55, b = 45"},
         "<o>CongruentDegreeTriangle</o><XPos>510</XPos><YPos>220</YPos><SideA>125</SideA><AngleB>50</AngleB>"
         "<AngleC>50</AngleC><AngleA>80</AngleA><GetIndex>1</GetIndex><LocalQues>QPOL3</LocalQues>"
         "<LabelAngleA>80!d</LabelAngleA><LabelAngleB>a!d</LabelAngleB><LabelAngleC>b!d</LabelAngleC>",
         QStringLiteral(
             "!iIn !i!3ABC, AC = BC&!ta = b#{1!iBase angles of isosceles triangle!i#}1@&&!iAlso, !ia + b + "
             "80 = 180#{1!iAngle sum of a triangle is !i180!d#}1&a + a + 80 = 180#{1!ba = b#}1&2a + 80 = "
             "180#{1!iSubtract !i80!i from both sides!i#}1&2a + 80 - 80 = 180 - 80&") +
             Divided(QStringLiteral("2"), QStringLiteral("a"), QStringLiteral("100"), QStringLiteral("50")) +
             QStringLiteral("@&&!iSo, !ia = 50, b = 50.@&&"),
         18},
        {"isosceles, apex and one base angle sought",
         {"QPOL3", 1, V(40, 40, 100, 3, 4, 4)},
         {0.1, 0.9, 0.0, 0.9},
         "A",
         QStringLiteral(
             "!iFind the values of the pronumerals in triangle !iDEF.!i  Give reasons for your answers.!i"),
         {"e = 40, g = 100", "e = 100, g = 40", "e = 140, g = 0", "e = 0, g = 140", "e = 30, g = 110"},
         "<o>CongruentDegreeTriangle</o><XPos>510</XPos><YPos>220</YPos><SideA>125</SideA><AngleB>40</AngleB>"
         "<AngleC>40</AngleC><AngleA>100</AngleA><GetIndex>4</GetIndex><LocalQues>QPOL3</LocalQues>"
         "<LabelAngleA>g!d</LabelAngleA><LabelAngleB>40!d</LabelAngleB><LabelAngleC>e!d</LabelAngleC>",
         "!iIn !i!3DEF, DF = EF&!te = 40#{1!iBase angles of isosceles triangle!i#}1@&&!iAlso, !ie + g + 40 = "
         "180#{1!iAngle sum of a triangle is !i180!d#}1&40 + g + 40 = 180#{1!be = 40#}1&g + 80 = "
         "180#{1!iSubtract "
         "!i80!i from both sides!i#}1&g + 80 - 80 = 180 - 80&g = 100@&&!iSo, !ie = 40, g = 100.@&&",
         15},
        {"right triangle; the factor entry equal to the answer is redrawn",
         {"QPOL7", 1, V(5, 8, 10, 0, 0, 1, "", "", "n")},
         // Indexes 1, 2, 3 and 7 (entries 1, 90, 2 and 5), then 11 for the entry 5.
         {0.0, 0.1, 0.2, 0.6, 0.9},
         "E",
         "!iFind the value of !in!i in triangle !iABC.!i  Give reasons for your answer.!i",
         {"5", "1", "90", "2", "11"},
         "<o>CongruentDegreeTriangle</o><XPos>550</XPos><YPos>220</YPos><SideA>90</SideA><AngleB>40</AngleB>"
         "<AngleC>90</AngleC><AngleA>50</AngleA><LocalQues>QPOL7</LocalQues><ShowTicks>False</ShowTicks>"
         "<GetIndex>1</GetIndex><LabelAngleA>10n!d</LabelAngleA><LabelAngleB>8n!d</LabelAngleB>"
         "<ShowRightAngle>True</ShowRightAngle>",
         QStringLiteral(
             "!iIn !i!3ABC, 8n + 10n + 90 = 180#{1!iAngle sum of a triangle is !i180!d#}1&18n + 90 = "
             "180#{1!iSubtract !i90!i from both sides!i#}1&18n + 90 - 90 = 180 - 90&") +
             Divided(QStringLiteral("18"), QStringLiteral("n"), QStringLiteral("90"), QStringLiteral("5")) +
             QStringLiteral("@&&!iSo, !in!i equals !i5.@&&"),
         14},
        {"equilateral, sides only",
         {"QPOL6", 1, V(3, 7, 21, 1, 0, 8, "j", "p")},
         // First values 1, 2, 3 and 7 (the answer, redrawn as 11), second values 1, 4, 7, 10.
         {0.0, 0.1, 0.2, 0.5, 0.9, 0.0, 0.25, 0.5, 0.75},
         "B",
         "!iFind the value of the pronumerals in triangle !iHIJ.!i  Give reasons for your answers.!i",
         {"j = 7, p = 3", "j = 1, p = 1", "j = 2, p = 4", "j = 3, p = 7", "j = 11, p = 10"},
         "<o>CongruentDegreeTriangle</o><XPos>450</XPos><YPos>220</YPos><SideA>100</SideA><AngleB>60</AngleB>"
         "<AngleC>60</AngleC><AngleA>60</AngleA><LocalQues>QPOL6</LocalQues><SideALength>21</SideALength>"
         "<SideBLength>7p</SideBLength><SideCLength>3j</SideCLength><UnitStr>!i "
         "cm!i</UnitStr><GetIndex>8</GetIndex>",
         QStringLiteral("!iIn !i!3HIJ, HI = IJ = HJ#{1!iGiven!i#}1@&HJ = HI&!t") +
             Divided(QStringLiteral("3"), QStringLiteral("j"), QStringLiteral("21"), QStringLiteral("7")) +
             QStringLiteral("@&&!iAlso, !iIJ = HI&!t") +
             Divided(QStringLiteral("7"), QStringLiteral("p"), QStringLiteral("21"), QStringLiteral("3")) +
             QStringLiteral("@&&!iSo, !ij = 7, p = 3.@&&"),
         19},
        {"equilateral, angles marked",
         {"QPOL6", 2, V(3, 7, 21, 2, 0, 8, "j", "p")},
         {0.0, 0.1, 0.2, 0.5, 0.9, 0.0, 0.25, 0.5, 0.75},
         "D",
         "!iFind the value of the pronumerals in triangle !iHIJ.!i  Give reasons for your answers.!i",
         {"j = 7, p = 3", "j = 1, p = 1", "j = 2, p = 4", "j = 3, p = 7", "j = 11, p = 10"},
         "<o>CongruentDegreeTriangle</o><XPos>450</XPos><YPos>220</YPos><SideA>100</SideA><AngleB>60</AngleB>"
         "<AngleC>60</AngleC><AngleA>60</AngleA><LocalQues>QPOL6</LocalQues><ShowTicks>False</ShowTicks>"
         "<SideALength>21</SideALength><SideBLength>7p</SideBLength><SideCLength>3j</SideCLength>"
         "<UnitStr>!i cm!i</UnitStr><GetIndex>8</GetIndex><LabelAngleA>60!d</LabelAngleA>"
         "<LabelAngleB>60!d</LabelAngleB><LabelAngleC>60!d</LabelAngleC>",
         QStringLiteral("!iIn !i!3HIJ, !aH = !aI = !aJ = 60!d#{1!iGiven!i#}1@&!tHJ = HI#{1!iAs !iHIJ!i is an "
                        "equilateral triangle!i#}1&!t") +
             Divided(QStringLiteral("3"), QStringLiteral("j"), QStringLiteral("21"), QStringLiteral("7")) +
             QStringLiteral("@&&!iAlso, !iIJ = HI#{1!iAs !iHIJ!i is an equilateral triangle!i#}1&!t") +
             Divided(QStringLiteral("7"), QStringLiteral("p"), QStringLiteral("21"), QStringLiteral("3")) +
             QStringLiteral("@&&!iSo, !ij = 7, p = 3.@&&"),
         19},
        {"parallelogram, lower left angle labelled",
         {"QPOL10", 1, WithR(V(12, 5, 7, 8, 0, 1, "a", "b"), 1)},
         parallelogramDraws,
         "A",
         kPairsQuestion,
         parallelogramChoices,
         "<o>Trapezium</o><XPos>420</XPos><YPos>231</YPos><SideA>180</SideA><Height>66</Height>"
         "<AngleTheta>84</AngleTheta><AngleBeta>84</AngleBeta><ShowBaseAngle2>False</ShowBaseAngle2>"
         "<ShowRoofAngle1>False</ShowRoofAngle1><BaseLabel1>7a!d</BaseLabel1><SideLabel1>8b!i "
         "cm!i</SideLabel1>"
         "<SideLabel2>40!i cm!i</SideLabel2><GetIndex>1</GetIndex>",
         parallelogramWorking,
         18},
        {"parallelogram, lower right angle labelled, the figure's angle its supplement",
         {"QPOL10", 2, WithR(V(12, 5, 7, 8, 0, 1, "a", "b"), 2)},
         parallelogramDraws,
         "E",
         kPairsQuestion,
         parallelogramChoices,
         "<o>Trapezium</o><XPos>420</XPos><YPos>231</YPos><SideA>180</SideA><Height>66</Height>"
         "<AngleTheta>96</AngleTheta><AngleBeta>96</AngleBeta><ShowBaseAngle1>False</ShowBaseAngle1>"
         "<ShowRoofAngle2>False</ShowRoofAngle2><BaseLabel2>7a!d</BaseLabel2><SideLabel3>8b!i "
         "cm!i</SideLabel3>"
         "<SideLabel4>40!i cm!i</SideLabel4><GetIndex>1</GetIndex>",
         parallelogramWorking,
         18},
        {"rectangle drawn in the proportions of its sides",
         {"QPOL11", 1, V(10, 8, 7, 6, 1, 0, "a", "b")},
         // First values 6, 7, 8 and 10 (the answer, redrawn as 12), second values 6, 7, 8, 10.
         {0.0, 0.13, 0.26, 0.5, 0.95, 0.0, 0.13, 0.26, 0.5},
         "C",
         kPairsQuestion,
         {"a = 10, b = 8", "a = 6, b = 6", "a = 7, b = 7", "a = 8, b = 8", "a = 12, b = 10"},
         "<o>Rectangle</o><XPos>400</XPos><YPos>110</YPos><Length>66</Length><Width>96</Width>"
         "<SideLength>8</SideLength><SideWidth>7</SideWidth><Label1>6b!i m!i</Label1><Label2>70!i "
         "m!i</Label2>"
         "<Label3>7a!i m!i</Label3><Label4>48!i m!i</Label4>",
         QStringLiteral("!iOpposite sides of a rectangle are equal.!i@&!t") +
             Divided(QStringLiteral("7"), QStringLiteral("a"), QStringLiteral("70"), QStringLiteral("10")) +
             QStringLiteral("@&&!iAlso, !i") +
             Divided(QStringLiteral("6"), QStringLiteral("b"), QStringLiteral("48"), QStringLiteral("8")) +
             QStringLiteral("@&&!iSo, !ia = 10, b = 8.@&&"),
         17},
        {"square, one side sought, plain numbers",
         {"QPOL11", 2, V(1, 9, 1, 7, -1, 0, "a", "b")},
         {0.0, 0.13, 0.26, 0.38, 0.95},
         "B",
         "!iFind the value of !ib!i in the given diagram.!i",
         {"9", "6", "7", "8", "12"},
         "<o>Square</o><XPos>400</XPos><YPos>110</YPos><Length>66</Length><SideLength>9</SideLength>"
         "<Label1></Label1><Label2>63!i m!i</Label2><Label3></Label3><Label4>7b!i m!i</Label4>",
         QStringLiteral("!iAll sides of a square are equal.!i@&!t") +
             Divided(QStringLiteral("7"), QStringLiteral("b"), QStringLiteral("63"), QStringLiteral("9")) +
             QStringLiteral("@&&"),
         10},
        {"fourth angle of a quadrilateral; the solution moves the figure left",
         {"QPOL9", 1, V(76, 77, 1, 0, 0, 0, "", "", "k")},
         {0.9, 0.1, 0.9, 0.1},
         "D",
         "!iFind the value of !ik!i in the following quadrilateral.!i",
         {"76", "86", "56", "106", "36"},
         "<o>Quadrilateral2</o><XPos>50</XPos><YPos>169</YPos><SideA>125</SideA><Height1>62</Height1>"
         "<Height2>37</Height2><BaseInner>76</BaseInner><BaseOuter>77</BaseOuter><LeftAdj>15</LeftAdj>"
         "<RightAdj2>22</RightAdj2><AngBaseL>k</AngBaseL><AngBaseR>103</AngBaseR><AngTopR>64</AngTopR>"
         "<AngTopL>117</AngTopL><QuesNum>1</QuesNum>",
         "k + 103 + 64 + 117 = 360#{1!iAngle sum of a quadrilateral is!i 360!d#}1&k + 284 = 360#{1!iSubtract "
         "!i284!i from both sides!i#}1&k + 284 - 284 = 360 - 284&k = 76@&&!iSo, !ik = 76.@&&",
         16,
         "&&&&&"},
        {"complement in words, with the solution's own diagram",
         {"QGEO30", 1, V(35, 1, 1, 1, 0, 0)},
         {0.9, 0.1, 0.9},
         "C",
         "!iWhat is the complement of 35!d?!i",
         {"55!d", "56!d", "145!d", "34!d", "146!d"},
         "<o>CompAngles</o><XPos>500</XPos><YPos>198</YPos><SideA>100</SideA><QuesNum>1</QuesNum>"
         "<AngleB>35</AngleB><LabelAngleB>x!d</LabelAngleB><LblAngleHor>True</LblAngleHor>",
         "!iLet !ix!d !ibe the complement of 35!d.!i@&!tx + 35 = 90#{1!iComplementary angles!i#}1&x + 35 - "
         "35 = 90 - "
         "35#{1!iSubtract !i35!i from both sides!i#}1&x = 55@&&!iSo, the complement of 35!d is 55!d.!i@&&",
         11},
        {"complement in words where two wrong angles coincide: the repeat stays an angle",
         {"QGEO30", 1, V(45, 1, 1, 2, 0, 0)},
         // 46 twice, then 136; the repeated 46 becomes 4 degrees.
         {0.9, 0.9, 0.9, 0.25},
         "A",
         "!iWhat is the complement of 45!d?!i",
         {"45!d", "46!d", "135!d", "4!d", "136!d"},
         "<o>CompAngles</o><XPos>500</XPos><YPos>198</YPos><SideA>100</SideA><QuesNum>1</QuesNum>"
         "<AngleB>45</AngleB><LabelAngleB>x!d</LabelAngleB><LblAngleHor>True</LblAngleHor>",
         "!iLet !ix!d !ibe the complement of 45!d.!i@&!tx + 45 = 90#{1!iComplementary angles!i#}1&x + 45 - "
         "45 = 90 - "
         "45#{1!iSubtract !i45!i from both sides!i#}1&x = 45@&&!iSo, the complement of 45!d is 45!d.!i@&&",
         11},
        {"complement on a diagram, the pronumeral on the other angle",
         {"QGEO30", 1, V(35, 1, 2, 2, 0, 0, "", "", "m")},
         {0.9, 0.1, 0.9},
         "E",
         "!iWhat is the value of !im!i in the given diagram?!i",
         {"55", "56", "145", "34", "146"},
         "<o>CompAngles</o><XPos>500</XPos><YPos>176</YPos><SideA>100</SideA><QuesNum>1</QuesNum>"
         "<AngleB>35</AngleB><LabelAngleB>m!d</LabelAngleB><LblAngleHor>True</LblAngleHor>",
         "m + 35 = 90#{1!iComplementary angles!i#}1&m + 35 - 35 = 90 - 35#{1!iSubtract !i35!i from both "
         "sides!i#}1&m = 55@&&",
         8},
        {"supplement in words of 135 degrees: the repeated 45 degrees stays an angle",
         {"QGEO29", 2, V(45, 2, 1, 3, 0, 0)},
         {0.9, 0.1, 0.5},
         "B",
         "!iWhat is the supplement of 135!d?!i",
         {"45!d", "135!d", "7!d", "46!d", "44!d"},
         "<o>SuppAngles</o><XPos>550</XPos><YPos>198</YPos><SideA>100</SideA><QuesNum>1</QuesNum>"
         "<AngleB>45</AngleB><LabelAngleB>x!d</LabelAngleB><LeftAngle>True</LeftAngle>",
         "!iLet !ix!d!i be the supplement of 135!d.!i@&!tx + 135 = 180#{1!iSubtract !i135!i from both "
         "sides!i#}1&x + 135 - 135 = 180 - 135&x = 45@&&!iSo, the supplement of 135!d is 45!d.!i@&&",
         11},
        {"supplement on a diagram, given angle at the right",
         {"QGEO29", 2, V(50, 2, 2, 3, 0, 0, "", "", "t")},
         {0.9, 0.1},
         "A",
         "!iWhat is the value of !it!i in the given diagram?!i",
         {"50", "130", "40", "41", "49"},
         "<o>SuppAngles</o><XPos>450</XPos><YPos>176</YPos><SideA>100</SideA><QuesNum>1</QuesNum>"
         "<AngleC>50</AngleC><LabelAngleC>t!d</LabelAngleC><LeftAngle>False</LeftAngle>",
         "t + 130 = 180#{1!iSupplementary angles!i#}1&t + 130 - 130 = 180 - 130#{1!iSubtract !i130!i from "
         "both "
         "sides!i#}1&t = 50@&&",
         8},
        {"angles at a point",
         {"QGEO32", 3, V(40, 0, 50, 1, 0, 0, "", "", "p")},
         {0.9, 0.1, 0.9},
         "D",
         "!iWhat is the value of !ip!i in the given diagram?!i",
         {"90", "270", "271", "89", "92"},
         "<o>PointAngles</o><XPos>450</XPos><YPos>132</YPos><SideA>65</SideA><AngleB>40</AngleB><AngleC>50</"
         "AngleC>"
         "<LabelAngleA>p!d</LabelAngleA><LabelAngleB>130!d</LabelAngleB><LabelAngleC>140!d</LabelAngleC>"
         "<QuesNum>1</QuesNum>",
         "p + 130 + 140 = 360#{1!iSum of angles at a point!i#}1&p + 270 = 360&p + 270 - 270 = 360 - 270&p = "
         "90@&&",
         9},
    };
}

// Combines the fixture with a parameter, so every example becomes a test of its own with a fresh
// SetUp and TearDown.
class WorkedExampleTest : public Fixture, public ::testing::WithParamInterface<Example> {};

// Follows one question through its whole life: script the random numbers, run the set, then
// compare the question as asked, the choices, the marking, the diagram, the stored solution and
// the rows used.
TEST_P(WorkedExampleTest, RunsThroughTheCycleAsWorked) {
    const Example& e = GetParam();
    auto& K = AlgebraCompKestal::P();
    // The script has to be in place before RunSet, which generates the question. The five slot
    // numbers come first and the builder's numbers after them; in the other order the correct
    // choice would land at a different letter and the wrong values would change.
    K.StartRan.Script(SlotScript(e.letter) + e.builder);
    // Later checks read what the run left behind, so a failed run ends the test here and prints
    // the messages of the interface.
    ASSERT_TRUE(RunSet({e.row}, CycleTest::Kind::Interactive))
        << ui.messages.join(QLatin1Char('\n')).toStdString();

    const QString question = Framed(e.question, e.row.item);
    EXPECT_EQ(K.QuesStr, question);
    // Asserted rather than expected, because the next line reads element 0.
    ASSERT_EQ(ui.correctLetters.size(), 1);
    EXPECT_EQ(ui.correctLetters[0], e.letter);
    // The wrong choices fill the other letters in order.
    QStringList byLetter;
    // Starts at 1 since entry 0 is the correct text. For letter C the order becomes entries 1, 2,
    // 0, 3, 4.
    int wrong = 1;
    for (const QString letter : {"A", "B", "C", "D", "E"})
        byLetter << (letter == e.letter ? e.choices[0] : e.choices[wrong++]);
    // value(0) gives an empty list when no choices were recorded, so the comparison fails cleanly
    // instead of reading past the end.
    EXPECT_EQ(ui.choiceSets.value(0), byLetter);
    // Empty when the value the marking accepts equalled the correct choice at the moment the
    // answer was asked for. The texts alone could not show this.
    EXPECT_TRUE(ui.contractBreaks.isEmpty()) << ui.contractBreaks.join(QLatin1Char('\n')).toStdString();
    // The one question was answered correctly and counted once.
    EXPECT_EQ(K.Count, 1);
    // Column 4 of the question's row holds the diagram description.
    EXPECT_EQ(K.QuesAry(1, 4), e.graphics);
    // Column 2 holds the full text of the answered question. It is rebuilt from its parts in
    // order: framed question, line marks, lead, heading, working and the closing line, so a piece
    // that is absent or doubled shows up as a difference.
    EXPECT_EQ(K.QuesAry(1, 2),
              question + QStringLiteral("@&&") + e.lead + kHeading + e.working + kCorrectLine);
    // The position lies two above the number of rows taken: the first example takes 18 rows and so
    // expects CorrectDown to be 20.
    EXPECT_EQ(K.CorrectDown - 2, e.rows);
}

INSTANTIATE_TEST_SUITE_P(Geometry, WorkedExampleTest, ::testing::ValuesIn(Examples()),
                         [](const ::testing::TestParamInfo<Example>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             // Test names may hold only letters, digits and underscores. Each run
                             // of other characters becomes a single underscore, so "equilateral,
                             // sides only" turns into "equilateral_sides_only". Two examples must
                             // therefore differ in more than punctuation, or their names would
                             // clash.
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                          QStringLiteral("_"));
                             return name.toStdString();
                         });

// --- Rows reserved in each output mode ----------------------------------------------------

struct RowCase {
    // Used unchanged as the test name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    Row row;
    // Given in this order in the table: the isosceles entry 18, 16, 14 means 18 rows when
    // answered, 16 as an example and 14 on a worksheet.
    int interactive, example, worksheet; // rows the question takes in each mode
};

// Runs the same row once per output mode inside a single test, and therefore has to reset the
// state itself between the runs.
class RowsTest : public Fixture, public ::testing::WithParamInterface<RowCase> {
  protected:
    // Returns the rows taken by the single question of a new set in the given mode.
    int RowsIn(CycleTest::Kind kind) {
        // The framework calls SetUp only once per test. Without this second call a later mode
        // would start from the values and the row position the previous mode left.
        SetUp();
        // EXPECT is needed here because the fatal ASSERT macros cannot be used in a function that
        // returns a value. After a failed run the count is still returned and compared.
        EXPECT_TRUE(RunSet({GetParam().row}, kind)) << ui.messages.join(QLatin1Char('\n')).toStdString();
        return AlgebraCompKestal::P().CorrectDown - 2;
    }
};

// No random numbers are scripted, so the slots and wrong choices come from the source as SetUp
// leaves it; the expected counts depend on the layout of the question and not on the letter of the
// answer.
TEST_P(RowsTest, EveryModeReservesTheRowsOfItsWorking) {
    const RowCase& c = GetParam();
    EXPECT_EQ(RowsIn(CycleTest::Kind::Interactive), c.interactive);
    EXPECT_EQ(RowsIn(CycleTest::Kind::Example), c.example);
    // A worksheet writes no working but leaves the room for it: the rows handed over,
    // less the four every worksheet row gives back, plus the extra rows of the diagram.
    EXPECT_EQ(RowsIn(CycleTest::Kind::Worksheet), c.worksheet);
}

// clang-format off
const RowCase kRowCases[] = {
    {"isosceles_base_angles", {"QPOL3", 1, V(50, 50, 80, 1, 1, 1)}, 18, 16, 14},
    // Three rows fewer in every mode, the worksheet included.
    {"isosceles_apex_angle", {"QPOL3", 1, V(40, 40, 100, 2, 4, 4)}, 15, 13, 11},
    {"right_triangle", {"QPOL7", 1, V(5, 8, 10, 0, 0, 1, "", "", "n")}, 14, 12, 10},
    {"equilateral", {"QPOL6", 1, V(3, 7, 21, 1, 0, 8, "j", "p")}, 19, 17, 15},
    {"parallelogram", {"QPOL10", 1, WithR(V(12, 5, 7, 8, 0, 1, "a", "b"), 1)}, 18, 16, 14},
    {"rectangle", {"QPOL11", 1, V(10, 8, 7, 6, 1, 0, "a", "b")}, 17, 15, 13},
    // The square's shorter working; a worksheet leaves the rectangle's room.
    {"square", {"QPOL11", 2, V(1, 9, 1, 7, -1, 0, "a", "b")}, 10, 8, 13},
    {"quadrilateral", {"QPOL9", 1, V(76, 77, 1, 0, 0, 0, "", "", "k")}, 16, 14, 12},
    {"complement_in_words", {"QGEO30", 1, V(35, 1, 1, 1, 0, 0)}, 11, 9, 7},
    {"complement_diagram", {"QGEO30", 1, V(35, 1, 2, 2, 0, 0, "", "", "m")}, 8, 8, 6},
    {"supplement_in_words", {"QGEO29", 1, V(45, 2, 1, 3, 0, 0)}, 11, 9, 7},
    {"supplement_diagram", {"QGEO29", 1, V(50, 2, 2, 3, 0, 0, "", "", "t")}, 8, 9, 7},
    // Angles at a point keep their extra rows only on worksheets.
    {"angles_at_a_point", {"QGEO32", 3, V(40, 0, 50, 1, 0, 0, "", "", "p")}, 9, 7, 7},
    {"mixed_angles_at_a_point", {"QGEO22", 3, V(40, 0, 50, 1, 0, 0, "", "", "p")}, 9, 9, 7},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Geometry, RowsTest, ::testing::ValuesIn(kRowCases),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             // The names in this table already have the permitted form, so they
                             // need no replacing.
                             return std::string(info.param.name);
                         });

// --- Faults kept out --------------------------------------------------------------------------

class GeometryFaultTest : public Fixture {};

// A set resumed from its file has drawn no random sign since the program started; the
// pair builder draws one, so its offsets are never 0 and no wrong pair is the answer.
TEST_F(GeometryFaultTest, PairBuilderDrawsASignWhenNoneWasDrawnYet) {
    // One number on each side of 0.5, so that both signs are tried.
    for (const double sign : {0.1, 0.9}) {
        SCOPED_TRACE(sign);
        // Each pass needs the state of a fresh start; otherwise the second would find the sign
        // drawn by the first.
        SetUp();
        // Clears what the previous pass recorded, so that value(0) is this pass's set of choices.
        // Assigning keeps the same object, and the pointer registered by SetUp stays valid.
        ui = AnsweringUi();
        auto& K = AlgebraCompKestal::P();
        // Checks the starting point of the test: 0 stands for no sign drawn. With any other value
        // the passes would not exercise the case they are meant for.
        ASSERT_EQ(K.RSign, 0);
        // Five numbers for the slots with the correct choice at A, then the sign, then middle
        // values for the builder's remaining draws.
        K.StartRan.Script(SlotScript(QStringLiteral("A")) + QVector<double>{sign, 0.5, 0.5, 0.5});
        ASSERT_TRUE(RunSet({{"QPOL3", 1, V(50, 50, 80, 1, 1, 1)}}, CycleTest::Kind::Interactive));
        const QStringList choices = ui.choiceSets.value(0);
        ASSERT_EQ(choices.size(), 5);
        // Choice B is the first wrong pair. The number 0.1 gives minus and the pair 60 and 40; 0.9
        // gives plus and the pair 40 and 60.
        EXPECT_EQ(choices[1],
                  sign < 0.5 ? QStringLiteral("a = 60, b = 40") : QStringLiteral("a = 40, b = 60"));
        // The answer must appear exactly once: a second 50 and 50 would be a wrong choice that
        // reads the same as the correct one.
        EXPECT_EQ(choices.count(QStringLiteral("a = 50, b = 50")), 1);
    }
}

// The first sign is drawn with the question whatever sign an earlier question left, so the
// solutions of a worksheet and a resumed set offer the wrong pairs the question offered.
TEST_F(GeometryFaultTest, PairBuilderDrawsItsFirstSignWhateverWasLeftBefore) {
    // Tries both signs an earlier question can leave, with the same script each time, so the
    // expected pair is the same in both passes.
    for (const int left : {-1, 1}) {
        SCOPED_TRACE(left);
        SetUp();
        ui = AnsweringUi();
        auto& K = AlgebraCompKestal::P();
        // Has to follow SetUp, which puts the sign back to 0.
        K.RSign = left;
        // The sign number 0.1 means minus in both passes, whatever was left.
        K.StartRan.Script(SlotScript(QStringLiteral("A")) + QVector<double>{0.1, 0.5, 0.5, 0.5});
        ASSERT_TRUE(RunSet({{"QPOL3", 1, V(50, 50, 80, 1, 1, 1)}}, CycleTest::Kind::Interactive));
        const QStringList choices = ui.choiceSets.value(0);
        ASSERT_EQ(choices.size(), 5);
        // A plus sign carried over from before would give a = 40, b = 60 instead, so the pass that
        // starts with 1 is the one that tells a new draw from a reused sign.
        EXPECT_EQ(choices[1], QStringLiteral("a = 60, b = 40"));
    }
}

// Codes that name a choice builder of these questions but have no question of their own
// are not offered, and a set that names one (a file) stops with the reason instead of
// showing the previous question again.
TEST_F(GeometryFaultTest, CodesWithoutAQuestionAreRefused) {
    // Fetched once, as the list of codes on offer does not depend on the set being run.
    const QStringList offered = Catalogue::AllCodes();
    for (const char* code : {"QGEO49", "QFUR4"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(offered.contains(QString::fromLatin1(code)));
        SetUp();
        ui = AnsweringUi();
        // A valid question is placed first on purpose. If the codes were checked only on reaching
        // each row, that question would be asked before the set stopped, and the count of answer
        // forms would not be 0.
        EXPECT_FALSE(RunSet(
            {{"QPOL3", 1, V(50, 50, 80, 1, 1, 1)}, {QString::fromLatin1(code), 2, V(5, 8, 10, 0, 0, 1)}},
            CycleTest::Kind::Interactive));
        // The whole set is checked before its first question is shown.
        EXPECT_EQ(ui.answerForms, 0);
        // The messages are joined and searched, so the test does not depend on which of them
        // carries the reason.
        EXPECT_TRUE(ui.messages.join(QLatin1Char('\n'))
                        .contains(QStringLiteral("Question %1 has no question generator in this edition.")
                                      .arg(QString::fromLatin1(code))))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        // Row 2 belongs to the refused code. Its text must stay empty and not hold a copy of the
        // question before it.
        EXPECT_TRUE(AlgebraCompKestal::P().QuesAry(2, 2).isEmpty());
    }
}

// --- Values from a damaged saved set ------------------------------------------------------

struct DamagedCase {
    // Serves as the test name without any change, so the same limits on characters apply.
    const char* name;
    // The values are written directly into the arrays by RunSet and skip the drawing rules, which
    // is how numbers such as a negative side or an unknown layout reach the generators.
    Row row;
};

// Checks general properties instead of exact texts, since such values have no worked answer to
// compare with.
class DamagedValuesTest : public Fixture, public ::testing::WithParamInterface<DamagedCase> {};

// Values restored from a file may lie outside every drawing rule: the question is still
// written (never the previous one), its choices are five different texts and the
// correct one is marked correct.
TEST_P(DamagedValuesTest, StillAsksAndMarksTheQuestion) {
    const DamagedCase& c = GetParam();
    // Out-of-range values must not stop the set, unlike a code that has no generator.
    ASSERT_TRUE(RunSet({c.row}, CycleTest::Kind::Interactive))
        << ui.messages.join(QLatin1Char('\n')).toStdString();
    const auto& K = AlgebraCompKestal::P();
    // An empty text leaves just the frame, so this checks the item number and that the wording of
    // a question follows it, without fixing the wording itself.
    EXPECT_TRUE(K.QuesStr.startsWith(Framed(QString(), c.row.item) + QStringLiteral("!i")))
        << K.QuesStr.toStdString();
    // Exactly one set of choices must be recorded, and element 0 is read next.
    ASSERT_EQ(ui.choiceSets.size(), 1);
    const QStringList& choices = ui.choiceSets[0];
    // A set drops repeated texts, so a size of 5 proves that five different choices were offered.
    // With values that are all zero, wrong choices worked out from the answer could easily
    // coincide.
    EXPECT_EQ(QSet<QString>(choices.begin(), choices.end()).size(), 5) << choices.join(" | ").toStdString();
    // The accepted value has to agree with the correct choice for these values as well.
    EXPECT_TRUE(ui.contractBreaks.isEmpty()) << ui.contractBreaks.join(QLatin1Char('\n')).toStdString();
    // Shows that the answer given was marked correct, and only once.
    EXPECT_EQ(K.Count, 1);
}

// clang-format off
const DamagedCase kDamagedCases[] = {
    {"isosceles_layout_out_of_range", {"QPOL3", 1, V(50, 50, 80, 7, 40, 30)}},
    {"isosceles_all_zero", {"QPOL3", 1, V(0, 0, 0, 0, 0, 0)}},
    {"right_triangle_zero_pronumeral", {"QPOL7", 1, V(0, 0, 0, 0, 0, 0, "", "", "n")}},
    {"equilateral_zero_multipliers", {"QPOL6", 1, V(0, 0, 12, 5, 0, 0, "j", "p")}},
    {"parallelogram_negative_values", {"QPOL10", 1, WithR(V(-3, -4, 0, 0, 0, 0, "a", "b"), 9)}},
    {"rectangle_zero_sides", {"QPOL11", 1, V(10, 0, 7, 0, 1, 0, "a", "b")}},
    {"quadrilateral_angle_out_of_range", {"QPOL9", 1, V(0, 0, 9, 0, 0, 0, "", "", "k")}},
    {"angle_kind_out_of_range", {"QGEO22", 1, V(45, 9, 9, 9, 0, 0, "", "", "p")}},
    {"complement_layout_out_of_range", {"QGEO30", 1, V(35, 1, 2, 0, 0, 0, "", "", "m")}},
    {"supplement_words_layout_out_of_range", {"QGEO29", 1, V(35, 2, 1, 8, 0, 0)}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Geometry, DamagedValuesTest, ::testing::ValuesIn(kDamagedCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
