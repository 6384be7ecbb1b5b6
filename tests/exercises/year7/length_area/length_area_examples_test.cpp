// The metric conversion word problems, the areas of figures on grid paper and the area of
// a triangle from base and height: worked examples through the real question cycle (the
// question, the five choices with the correct one at C, the worked solution and the rows
// the question takes), and the worksheet forms.
#include "MeasureTestSupport.h"

#include "EquationObjects.h"
#include "ExChos.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"
#include "UF_fractions.h"
#include "UF_solution.h"

#include "AlgebraCompKestal.h"

using namespace Measure;

namespace {

// One worked example and everything it must produce. Empty graphics and a row count of 0 are not
// expectations; they mean that the check is skipped.
struct Example {
    const char* name;
    const char* code;
    int item;
    Values values;
    // For the conversions, number k decides on which side wrong choice k lies, k powers of ten
    // from the answer. When the working multiplies, kPlus multiplies too: 523 400 gives 5 234 000,
    // 5234, 523 400 000 and 52.34 for plus, minus, plus, minus. When it divides, the sides swap:
    // 0.452 with kMinus first gives 4.52, and the following kPlus gives 0.00452.
    QVector<double> script; // the builder's random numbers after the slot draws
    QString question;       // before the marks note
    bool marksBelow;        // the marks note on a line of its own
    QString graphics;
    // Grid areas place wrong choice k at 4k from the answer, so 36 gives 40, 28, 48 and 20. A
    // result of 0 is turned to the other side: 8 - 8 becomes 8 + 8 = 16. The base and height
    // questions use typical slips instead. For base 3 and height 2 these are 6, the product
    // without the half; 1.5, half the base; 1, half the height; and 4.5, the area with another
    // height, 3.
    QStringList choices; // A to E; the correct one at C
    QString working;
    int rows;
};

// The note comes from ShowMarks, so the examples fix whether it stands on its own line and not how
// it is worded.
QString Marks(bool below) {
    return UF::ShowMarks(below);
}

class LengthAreaExamples : public Fixture {};

// Each example runs a single question from start to finish and compares nearly all its output at
// once. The rows are chosen for differing paths: dividing or multiplying, one step or two, digits
// grouped or not, exact or rounded areas, and random values that have to be refused.
TEST_F(LengthAreaExamples, WorkedExamplesThroughTheCycle) {
    // The unit strings carry their own leading space and markers, so a bare number can be joined
    // directly in front of them.
    const QString km = QStringLiteral("!i km!i");
    const QString m = QStringLiteral("!i m!i");
    const QString cm = QStringLiteral("!i cm!i");
    const QString mm = QStringLiteral("!i mm!i");
    // Only the square centimetre has a name of its own; the example in metres adds the same
    // exponent markup to m by hand.
    const QString sq = QStringLiteral("!i cm!i^2^^");
    // Built by the same helper as other fraction text, so the expected working does not spell out
    // the fraction's markup.
    const QString half = UF::FracNum(1, 2);
    // Values are given by field name, so fields left out keep their defaults. The answer is the
    // middle entry of each choices list, and the working has to reach it: 5.234 km becomes 5234 m
    // after the first step and 523 400 cm after the second. The grouping space appears there
    // because the number has six digits, while 5234 is written without one.
    const Example examples[] = {
        {"towers of 452 m in km, one step by division, marks note below",
         "QPER17",
         1,
         {.y = 452, .z = 3, .u = 3},
         {kMinus, kPlus, kMinus, kPlus},
         "!iThe Petronas Twin Towers in Kuala Lumpur, Malaysia, are 452 m high.  How high are the towers in km?!i",
         true,
         "",
         {"4.52" + km, "0.00452" + km, "0.452" + km, "452" + km, "0.0000452" + km},
         "452" + m + " = !f[452]/[1000]" + km + "#{1!i!b!i1000" + m + " = 1" + km + "!i!i#}1& = 0.452" + km +
             "@&&!iSo, the towers are !i0.452" + km + "!i high.!i",
         12},
        {"Mt. Everest: a four-digit height has no separator",
         "QPER17",
         2,
         {.y = 8850, .z = 3, .u = 3},
         {kPlus, kPlus, kPlus, kPlus},
         "!iMt. Everest is 8850 m high.  How high is Mt. Everest in km?!i",
         false,
         "",
         {"0.885" + km, "0.0885" + km, "8.85" + km, "0.00885" + km, "0.000885" + km},
         "8850" + m + " = !f[8850]/[1000]" + km + "#{1!i!b!i1000" + m + " = 1" + km + "!i!i#}1& = 8.85" + km +
             "@&&!iSo, Mt. Everest is !i8.85" + km + "!i high.!i",
         12},
        {"Empire State Building of 0.381 km in m, one step by multiplication",
         "QPER17",
         3,
         {.y = 381, .z = 3, .s = 3},
         {kMinus, kMinus, kPlus, kPlus},
         "!iNew York's Empire State Building is 0.381 km high.  How high is the building in m?!i",
         false,
         "",
         {"38.1" + m, "3.81" + m, "381" + m, "381 000" + m, "3 810 000" + m},
         "0.381" + km + " = 0.381#m1000" + m + "#{1!i!b!i1" + km + " = 1000" + m + "!i!i#}1& = 381" + m +
             "@&&!iSo, the building is !i381" + m + "!i high.!i",
         11},
        {"golf course of 5.234 km in cm: two steps, a six-digit answer grouped",
         "QPER17",
         5,
         {.y = 5234, .z = 5, .u = 3, .v = 2, .s = 3},
         {kPlus, kMinus, kPlus, kMinus},
         "!iA golf course is 5.234 km long.  How long is the golf course in cm?!i",
         false,
         "",
         {"5 234 000" + cm, "5234" + cm, "523 400" + cm, "523 400 000" + cm, "52.34" + cm},
         "5.234" + km + " = 5.234#m1000" + m + "#{1!i!b1!i" + km + " = 1000" + m + "!i!i#}1& = 5234" + m +
             "& = 5234#m100" + cm + "#{1!i!i!b1" + m + " = 100" + cm + "!i!i#}1& = 523 400" + cm +
             "@&&!iSo, the golf course is !i523 400" + cm + "!i long.!i",
         13},
        {"tunnel of 4.6 m in mm: two steps, four digits without separator",
         "QPER17",
         6,
         {.y = 4600, .z = 3, .u = 2, .v = 1, .s = 3},
         {kPlus, kPlus, kPlus, kPlus},
         "!iA tunnel is 4.6 m high.  What is its height in mm?!i",
         false,
         "",
         {"46 000" + mm, "460 000" + mm, "4600" + mm, "4 600 000" + mm, "46 000 000" + mm},
         "4.6" + m + " = 4.6#m100" + cm + "#{1!i!b1!i" + m + " = 100" + cm + "!i!i#}1& = 460" + cm +
             "& = 460#m10" + mm + "#{1!i!i!b1" + cm + " = 10" + mm + "!i!i#}1& = 4600" + mm +
             "@&&!iSo, the tunnel's height is !i4600" + mm + ".",
         13},
        {"triangle 4 by 4 on the grid: 8 - 8 would be 0, so 8 + 8",
         "QAOP15",
         2,
         {.y = 2, .z = 4, .u = 4},
         {kMinus, kMinus, kPlus, kPlus},
         "!iAssume the following triangle has been drawn on centimetre grid paper.!i&!iFind the area of the "
         "triangle in cm^2^^.!i",
         false,
         "<o>PlaneFig</o><XPos>550</XPos><YPos>44</YPos><PolyName>triangle</PolyName><Length>4</Length>"
         "<Width>4</Width>",
         {"4" + sq, "16" + sq, "8" + sq, "20" + sq, "24" + sq},
         "!iThe area is !i8" + sq + ".",
         0},
        {"circle 4 across: 12.566... to the nearest square centimetre",
         "QAOP15",
         1,
         {.y = 1, .z = 4, .u = 4},
         {kPlus, kPlus, kPlus, kPlus},
         "!iAssume the following circle has been drawn on centimetre grid paper.!i&!iFind the approximate area "
         "of the circle to the nearest cm^2^^.!i",
         false,
         "<o>PlaneFig</o><XPos>550</XPos><YPos>44</YPos><PolyName>circle</PolyName><Length>4</Length>"
         "<Width>4</Width>",
         {"17" + sq, "21" + sq, "13" + sq, "25" + sq, "29" + sq},
         "!iThe area is approximately !i13" + sq + ".",
         0},
        {"hexagon 8 across its corners: 41.569... is 42",
         "QAOP15",
         5,
         {.y = 0, .z = 8, .u = 8},
         {kMinus, kMinus, kMinus, kMinus},
         "!iAssume the following hexagon has been drawn on centimetre grid paper.!i&!iFind the approximate area "
         "of the hexagon to the nearest cm^2^^.!i",
         false,
         "<o>PlaneFig</o><XPos>550</XPos><YPos>44</YPos><PolyName>hexagon</PolyName><Length>8</Length>"
         "<Width>8</Width>",
         {"38" + sq, "34" + sq, "42" + sq, "30" + sq, "26" + sq},
         "!iThe area is approximately !i42" + sq + ".",
         0},
        {"square of side 6: the area is 36",
         "QAOP15",
         4,
         {.y = 4, .z = 6, .u = 6},
         {kPlus, kMinus, kPlus, kMinus},
         "!iAssume the following square has been drawn on centimetre grid paper.!i&!iFind the area of the "
         "square in cm^2^^.!i",
         false,
         "<o>PlaneFig</o><XPos>550</XPos><YPos>44</YPos><PolyName>square</PolyName><Length>6</Length>"
         "<Width>6</Width>",
         {"40" + sq, "28" + sq, "36" + sq, "48" + sq, "20" + sq},
         "!iThe area is !i36" + sq + ".",
         0},
        {"triangle of base 3 cm and height 2 cm: heights 1, 2 and 4 refused for the fifth choice",
         "QAOP20",
         1,
         {.y = 3, .z = 2, .u = 2},
         {0.0, 0.2, 0.5, 0.4},
         "!iFind the area of a triangle with base !i3" + cm + "!i and height !i2" + cm + ".",
         false,
         "",
         {"6" + sq, "1.5" + sq, "3" + sq, "1" + sq, "4.5" + sq},
         "!iFor the area of the triangle, !ib = 3" + cm + ", h = 2" + cm + ".@&A = " + half +
             "bh& = " + half + "#m3#m2& = 3@&&!iSo, the area is !i3" + sq + ".",
         0},
        {"triangle of base 5 m and height 3 m: a half in the answer",
         "QAOP20",
         9,
         {.y = 5, .z = 3, .u = 3},
         {0.5},
         "!iFind the area of a triangle with base !i5" + m + "!i and height !i3" + m + ".",
         false,
         "",
         {"15" + m + "^2^^", "2.5" + m + "^2^^", "7.5" + m + "^2^^", "1.5" + m + "^2^^", "12.5" + m + "^2^^"},
         "!iFor the area of the triangle, !ib = 5" + m + ", h = 3" + m + ".@&A = " + half + "bh& = " + half +
             "#m5#m3& = 7.5@&&!iSo, the area is !i7.5" + m + "^2^^.",
         0},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        // Each example starts from a new session, so the count of 1 and the number of rows used
        // belong to that example alone.
        NewSession();
        // The simulated user picks the correct choice and then moves on, the two steps that an
        // interactive question needs here.
        ui.script = {Step::Correct, Step::Continue};
        const Outcome o =
            Run(QString::fromLatin1(e.code), e.item, e.values, CycleTest::Kind::Interactive, e.script);
        // The grid code differs twice in this test: its question has no marks note, and its
        // solution ends with extra row breaks.
        const bool grid = QString::fromLatin1(e.code) == QStringLiteral("QAOP15");
        // The grid questions carry no marks note outside worksheets.
        EXPECT_EQ(o.question, Framed(e.question + (grid ? QString() : Marks(e.marksBelow)), e.item));
        if (!e.graphics.isEmpty()) {
            EXPECT_EQ(o.storedGraphics, e.graphics);
        }
        EXPECT_EQ(o.choices, e.choices);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        // Index 2 is slot C, so the answer text, its letter and its place in the list must all
        // agree.
        EXPECT_EQ(o.x, e.choices[2]);
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(o.count, 1);
        // The grid code keeps two more empty rows under its solution.
        EXPECT_EQ(Working(o), e.working + (grid ? QStringLiteral("@&&&&") : QStringLiteral("@&&")))
            << Working(o).toStdString();
        // Row counts are given only for the conversions: 12 for a division, 11 for a single
        // multiplication and 13 for two steps.
        if (e.rows) {
            EXPECT_EQ(o.correctDown, e.rows);
        }
        // Having nothing left over fixes the number of draws as well as their effect. The triangle
        // with base 3 and height 2 must use all four numbers, three refused heights and the
        // accepted one, while base 5 with height 3 is settled by a single number.
        EXPECT_EQ(o.scriptLeft, 0);
    }
}

// A wrong choice is marked wrong and named in the marking line.
TEST_F(LengthAreaExamples, AWrongChoiceIsMarkedWrong) {
    ui.script = {Step::Wrong, Step::Continue};
    // The single scripted number serves the one choice that needs a draw. The answer is half of 10
    // times 7, or 35, and it stays the expected result although another choice is picked.
    const Outcome o =
        Run(QStringLiteral("QAOP20"), 1, {.y = 10, .z = 7, .u = 2}, CycleTest::Kind::Interactive, {0.5});
    EXPECT_EQ(o.count, 0);
    EXPECT_TRUE(o.marking.startsWith(QStringLiteral("!iYour answer, !i"))) << o.marking.toStdString();
    EXPECT_EQ(o.x, QStringLiteral("35!i cm!i^2^^"));
}

// A base from outside the draw that leaves only refused heights for the fifth choice: the
// draws give up and the smallest free height (3, since 2 is the height) is taken.
TEST_F(LengthAreaExamples, FifthTriangleChoiceEndsOnValuesFromOutside) {
    ui.script = {Step::Correct, Step::Continue};
    // No random numbers are scripted, because the result must not depend on which heights are
    // tried. Height 3 gives half of -4 times 3, or -6, beside the answer -4 from height 2. The
    // test also shows that the search ends.
    const Outcome o =
        Run(QStringLiteral("QAOP20"), 1, {.y = -4, .z = 2, .u = 2}, CycleTest::Kind::Interactive);
    EXPECT_EQ(o.choices[4], QStringLiteral("-6!i cm!i^2^^"));
    EXPECT_EQ(o.x, QStringLiteral("-4!i cm!i^2^^"));
}

// On a worksheet the grid question ends with the marks note and six empty rows, and the
// worked solutions write nothing.
TEST_F(LengthAreaExamples, WorksheetForms) {
    // The rectangle measures 4 by 8, which gives the 32 checked below. The marks note is expected
    // here although the interactive form of the same code leaves it out.
    const Outcome grid = Run(QStringLiteral("QAOP15"), 3, {.y = 3, .z = 4, .u = 8},
                             CycleTest::Kind::Worksheet, {kPlus, kPlus, kPlus, kPlus});
    EXPECT_TRUE(grid.question.endsWith(QStringLiteral("!iFind the area of the rectangle in cm^2^^.!i") +
                                       Marks(false) + QStringLiteral("&&&&&&")))
        << grid.question.toStdString();
    EXPECT_EQ(grid.x, QStringLiteral("32!i cm!i^2^^"));
    EXPECT_FALSE(grid.solution.contains(QStringLiteral("The area is")));
    // The second worksheet gets a session of its own, so no text from the grid question can be
    // mistaken for its solution.
    NewSession();
    const Outcome length = Run(QStringLiteral("QPER17"), 5, {.y = 5000, .z = 5, .u = 3, .v = 2, .s = 3},
                               CycleTest::Kind::Worksheet, {kPlus, kPlus, kPlus, kPlus});
    // The answer is still worked out on a worksheet: 5 km is 5 times 1000 times 100, or 500 000
    // cm. Only the written solution is missing.
    EXPECT_EQ(length.x, QStringLiteral("500 000!i cm!i"));
    EXPECT_FALSE(length.solution.contains(QStringLiteral("So, the golf course")));
}

// The one-step conversion's worked solution, behind a question and choices of another
// layer: the stand-ins leave what those leave (the plain unit pair, the factor's text and
// the correct choice with its italic unit).
void ConversionQuestion() {
    // Question, choices and solution pass data through this shared state, so the question has to
    // run first. The units and the factor's text are left here for the real solution step, and the
    // product, 450 for 45 cm, is picked up by ConversionChoices.
    auto& K = AlgebraCompKestal::P();
    FormatModule::Format1();
    // The leading spaces are needed because the units are joined straight onto the number and the
    // word "to" below.
    K.AP1 = QStringLiteral(" cm");
    K.AP2 = QStringLiteral(" mm");
    K.AP3 = QStringLiteral("10");
    K.x = QString::number(K.y * 10);
    EquationObjects::QuesF(QStringLiteral("!iConvert ") + QString::number(K.y) + K.AP1 +
                               QStringLiteral(" to") + K.AP2 + QStringLiteral(".!i"),
                           QString(), true);
}

void ConversionChoices() {
    auto& K = AlgebraCompKestal::P();
    // The correct text is read from the shared state that ConversionQuestion filled. The four
    // wrong texts are fixed for 450, at a hundredth, a tenth, ten times and a hundred times its
    // value, so a row with a number other than 45 would need other texts.
    MultipleChoiceAnswers::SetMultAnsStr(K.x.StringValue(), QStringLiteral("4.5"), QStringLiteral("45"),
                                         QStringLiteral("4500"), QStringLiteral("45 000"), 1);
    MultipleChoiceAnswers::CAAS(QStringLiteral("!i mm!i"), 12, QString());
}

TEST_F(LengthAreaExamples, OneStepConversionSolution) {
    ExChos::SetStandIn(ExChos::Kind::Question, QStringLiteral("QPER13"), &ConversionQuestion);
    ExChos::SetStandIn(ExChos::Kind::Choices, QStringLiteral("CAP13"), &ConversionChoices);
    ui.script = {Step::Correct, Step::Continue};
    const Outcome o = Run(QStringLiteral("QPER13"), 1, {.y = 45, .z = 1}, CycleTest::Kind::Interactive);
    EXPECT_EQ(o.x, QStringLiteral("450!i mm!i"));
    EXPECT_EQ(o.count, 1);
    // The solution first states the unit relation and then applies it: 45 times 10 is 450. The
    // units of the working are the plain ones left by the question, while the result carries the
    // italic unit of the chosen answer.
    EXPECT_EQ(Working(o), QStringLiteral("!i1 cm = 10 mm&!t45 cm = 45#m10 mm& = !i450!i mm!i@&&"));
    EXPECT_EQ(o.correctDown, 10);
    NewSession();
    ExChos::SetStandIn(ExChos::Kind::Question, QStringLiteral("QPER13"), &ConversionQuestion);
    ExChos::SetStandIn(ExChos::Kind::Choices, QStringLiteral("CAP13"), &ConversionChoices);
    // The same row is run as a worksheet, so the missing unit relation is down to the kind of run
    // and not to the values.
    const Outcome sheet = Run(QStringLiteral("QPER13"), 1, {.y = 45, .z = 1}, CycleTest::Kind::Worksheet);
    EXPECT_FALSE(sheet.solution.contains(QStringLiteral("1 cm = 10 mm")));
}

} // namespace
