// Kites and rhombuses: worked examples of every form through the real question cycle
// (question, diagram, choices, correct letter, working and rows), the form each item
// number gives, and the Pythagoras choice builder.
#include "MeasureTestSupport.h"

#include "CorePythagoras.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"

using namespace Measure;

namespace {

// The placeholder takes the pronumeral, which varies between examples, so a letter fixed in the
// wording would show up as a mismatch.
const QString kKiteQuestion = QStringLiteral("!iWhat is the value of !i%1!i in the given kite?!i");
const QString kRhombusQuestion = QStringLiteral("!iWhat is the value of !i%1!i in the given rhombus?!i");

struct Example {
    const char* name;
    const char* code;
    int item;
    Values values;
    // Every example gives four numbers here, one for each wrong choice, which makes nine with the
    // slots.
    QVector<double> script; // the builder's random numbers, after the slots
    QString question;
    QString graphics;       // the question's diagram
    // Left empty, it means that the answered question keeps the same diagram as the unanswered
    // one.
    QString solutionGraphics; // the diagram kept with the answered question
    QStringList choices;    // A to E; the correct one at C
    QString working;        // after "Solution:", before the marking line
    int rows;               // the rows of the answered question
};

class KiteRhombusTest : public Fixture {};

TEST_F(KiteRhombusTest, WorkedExamplesThroughTheCycle) {
    // The part common to both kite angle examples. Its angles are y = 20 and z = 40, and their sum
    // is the 60 degrees of the right-hand label; the two angle labels are added in each example.
    const QString kite1 = QStringLiteral(
        "<o>Kite</o><XPos>550</XPos><YPos>110</YPos><SideA>75</SideA><TopLeftAngle>20</TopLeftAngle>"
        "<TopBottomAngle>40</TopBottomAngle>");
    // The triple is t = 17, r = 15 and s = 8. The sides 17 and 8 are labelled and the letter
    // stands for 15, since 17 squared less 8 squared is 289 - 64 = 225.
    const QString kitePythag = QStringLiteral(
        "<o>Kite</o><XPos>550</XPos><YPos>110</YPos><SideA>75</SideA><TopLeftAngle>28</TopLeftAngle>"
        "<TopBottomAngle>50</TopBottomAngle><TopLeftLength>17!i cm!i</TopLeftLength><SideALength>h!i "
        "cm!i</SideALength><SideBLength>8!i cm!i</SideBLength><ShowDash>True</ShowDash><KiteAdjLbl>5</KiteAdjLbl>");
    // The same layout for t = 13, r = 12 and s = 5: the letter stands for 12, as 169 - 25 = 144.
    // The unit in the labels is the one passed in the values, here mm.
    const QString rhombusPythag = QStringLiteral(
        "<o>Rhombus</o><XPos>550</XPos><YPos>154</YPos><SideA>75</SideA><AngleB>22</AngleB><SideALength>k!i "
        "mm!i</SideALength><SideBLength>5!i mm!i</SideBLength><TopLeftLength>13!i mm!i</TopLeftLength>"
        "<ShowDash>True</ShowDash><RhombusTicks>True</RhombusTicks><KiteAdjLbl>5</KiteAdjLbl>");
    // The question adds AdjForRhomRgtAng to this and the stored solution does not, so that tag is
    // kept out of the common part.
    const QString rhombusAngle = QStringLiteral(
        "<o>Rhombus</o><XPos>550</XPos><YPos>154</YPos><SideA>75</SideA><AngleB>55</AngleB>"
        "<LabelAngleA>35!d</LabelAngleA><LabelAngleB>m!d</LabelAngleB><ShowDash>True</ShowDash>"
        "<RhombusTicks>True</RhombusTicks>");
    // Added to the stored diagram of the forms whose working speaks of angle ABC: the reader needs
    // the vertex letters and the right angle to follow it. The question's own diagram must not
    // have them.
    const QString shown = QStringLiteral("<ShowRightAngle>True</ShowRightAngle><ShowVertLabels>True</ShowVertLabels>");
    // In the angle form of the kite u is the answer, v the coefficient, and the constant makes
    // both sides equal y + z. With v = 5 it is 60 - 5 x 8 = 20; with v = 9 it is 60 - 9 x 8 = -12,
    // which turns the working from subtracting to adding. In the side forms y is the coefficient
    // and z the answer, so 6 and 9 give 6p = 54. For the kite, s = -1 labels the bottom pair and s
    // = 1 the top pair.
    const Example examples[] = {
        {"kite angle, positive constant",
         "QPOL12",
         1,
         {.y = 20, .z = 40, .u = 8, .v = 5},
         {0.0, 0.1, 0.2, 0.3},
         kKiteQuestion.arg("x"),
         kite1 + QStringLiteral("<LabelLeftAngle>(5x + 20)!d</LabelLeftAngle><LabelRightAngle>60!d</LabelRightAngle>"),
         kite1 + QStringLiteral("<LabelLeftAngle>(5x + 20)!d</LabelLeftAngle><LabelRightAngle>60!d</LabelRightAngle>"),
         {"1", "2", "8", "3", "4"},
         "5x + 20 = 60#{1!iOne pair of opposite angles are equal!i#}1&5x + 20 - 20 = 60 - 20#{1!iSubtract !i20!i "
         "from both sides!i#}1&5x = 40#{1!iDivide both sides by !i5#}1&!f[5x]/[5] = !f[40]/[5]&x = 8@&&&&",
         13},
        {"kite angle, negative constant",
         "QGEO25",
         7,
         {.y = 20, .z = 40, .u = 8, .v = 9},
         {0.0, 0.1, 0.2, 0.3},
         kKiteQuestion.arg("x"),
         kite1 + QStringLiteral("<LabelLeftAngle>(9x - 12)!d</LabelLeftAngle><LabelRightAngle>60!d</LabelRightAngle>"),
         kite1 + QStringLiteral("<LabelLeftAngle>(9x - 12)!d</LabelLeftAngle><LabelRightAngle>60!d</LabelRightAngle>"),
         {"1", "2", "8", "3", "4"},
         "9x - 12 = 60#{1!iOne pair of opposite angles are equal!i#}1&9x - 12 + 12 = 60 + 12#{1!iAdd !i12!i to "
         "both sides!i#}1&9x = 72#{1!iDivide both sides by !i9#}1&!f[9x]/[9] = !f[72]/[9]&x = 8@&&&&",
         13},
        {"kite sides, the bottom pair",
         "QPOL12",
         2,
         {.y = 6, .z = 9, .u = 1, .v = 1, .s = -1, .letter = "p"},
         {0.0, 0.1, 0.2, 0.3},
         kKiteQuestion.arg("p"),
         QStringLiteral("<o>Kite</o><XPos>400</XPos><YPos>110</YPos><SideA>70</SideA><TopLeftAngle>30</TopLeftAngle>"
                        "<TopBottomAngle>60</TopBottomAngle><BotLeftLength>6p!i cm!i</BotLeftLength>"
                        "<BotRightLength>54!i cm!i</BotRightLength>"),
         {},
         {"1", "2", "9", "3", "4"},
         "6p = 54#{1!iDivide both sides by !i6#}1&!f[6p]/[6] = !f[54]/[6]&p = 9@&&&&",
         11},
        {"kite sides, the top pair",
         "QGEO45",
         2,
         {.y = 2, .z = 12, .u = 1, .v = 1, .s = 1, .letter = "a"},
         {0.0, 0.1, 0.2, 0.3},
         kKiteQuestion.arg("a"),
         QStringLiteral("<o>Kite</o><XPos>400</XPos><YPos>110</YPos><SideA>70</SideA><TopLeftAngle>30</TopLeftAngle>"
                        "<TopBottomAngle>60</TopBottomAngle><TopLeftLength>2a!i cm!i</TopLeftLength>"
                        "<TopRightLength>24!i cm!i</TopRightLength>"),
         {},
         {"1", "2", "12", "3", "4"},
         "2a = 24#{1!iDivide both sides by !i2#}1&!f[2a]/[2] = !f[24]/[2]&a = 12@&&&&",
         11},
        {"kite by Pythagoras, 8 15 17 in cm",
         "QGEO25",
         3,
         {.y = 18, .z = 1, .u = 1, .v = 1, .w = 4, .t = 17, .r = 15, .s = 8, .letter = "h", .unit = "!i cm!i"},
         {kPlus, kMinus, kPlus, kMinus},
         kKiteQuestion.arg("h"),
         kitePythag,
         kitePythag + shown,
         {"16", "13", "15", "18", "11"},
         "!aABC = 90!d!i as the diagonals of a kite intersect at right angles.!i@&!iBy Pythagoras' Theorem and "
         "!3!iABC,@&&h^2^^ + 8^2^^ = 17^2^^&h^2^^ + 64 = 289&h^2^^ + 64 - 64 = 289 - 64&h^2^^ = 225&h = "
         "!r225!r& = 15@&&&&",
         16},
        {"rhombus angle from the right-angled diagonals",
         "QPOL12",
         3,
         {.y = 35, .z = 55, .u = 1, .v = 1, .letter = "m", .unit = "!i cm!i"},
         {kPlus, kMinus, kPlus, kMinus},
         kRhombusQuestion.arg("m"),
         rhombusAngle + QStringLiteral("<AdjForRhomRgtAng>True</AdjForRhomRgtAng>"),
         rhombusAngle + shown,
         {"56", "53", "55", "58", "51"},
         "!aABC = 90!d!i as the diagonals of a rhombus intersect at right angles.!i@&&35 + m + 90 = 180#{1!iAngle "
         "sum of a triangle is !i180!d#}1&m + 125 = 180#{1!iSubtract !i125!i from both sides!i#}1&m + 125 - 125 = "
         "180 - 125&m = 55@&&&&",
         13},
        {"rhombus sides, top left and bottom right",
         "QPOL12",
         4,
         {.y = 4, .z = 7, .u = 1, .v = 1, .s = 3},
         {0.0, 0.1, 0.2, 0.3},
         kRhombusQuestion.arg("x"),
         QStringLiteral("<o>Rhombus</o><XPos>400</XPos><YPos>154</YPos><SideA>75</SideA><AngleB>30</AngleB>"
                        "<TopLeftLength>4x!i cm!i</TopLeftLength><BotRightLength>28!i cm!i</BotRightLength>"
                        "<RhombusTicks>True</RhombusTicks>"),
         {},
         {"1", "2", "7", "3", "4"},
         "4x = 28#{1!iDivide both sides by !i4#}1&!f[4x]/[4] = !f[28]/[4]&x = 7@&&&&",
         11},
        {"rhombus by Pythagoras, 5 12 13 in mm",
         "QGEO25",
         6,
         {.y = 12, .z = 1, .u = 1, .v = 1, .w = 3, .t = 13, .r = 12, .s = 5, .letter = "k", .unit = "!i mm!i"},
         {kMinus, kMinus, kMinus, kMinus},
         kRhombusQuestion.arg("k"),
         rhombusPythag,
         rhombusPythag + shown,
         {"11", "10", "12", "9", "8"},
         "!aABC = 90!d!i as the diagonals of a rhombus intersect at right angles.!i@&!iBy Pythagoras' Theorem and "
         "!3!iABC,@&&k^2^^ + 5^2^^ = 13^2^^&k^2^^ + 25 = 169&k^2^^ + 25 - 25 = 169 - 25&k^2^^ = 144&k = "
         "!r144!r& = 12@&&&&",
         16},
    };
    // Two kinds of script appear. The numbers 0.0, 0.1, 0.2 and 0.3 give the small wrong choices
    // 1, 2, 3 and 4. The signs move the answer by 1, 2, 3 and 4 in turn: for 15 with plus, minus,
    // plus, minus they give 16, 13, 18 and 11, at A, B, D and E.
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(e.code), e.item, e.values, CycleTest::Kind::Interactive, e.script);
        // The heading shows the item number, so the expected frame has to use it as well; item 7
        // reads "Question 7".
        EXPECT_EQ(o.question, Framed(e.question, e.item));
        EXPECT_EQ(o.graphics, e.graphics);
        // The fallback serves the side forms, whose solution adds nothing to the figure.
        EXPECT_EQ(o.storedGraphics, e.solutionGraphics.isEmpty() ? e.graphics : e.solutionGraphics);
        EXPECT_EQ(o.choices, e.choices);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        // x must hold the very text of choice C, since the slot draws place the correct answer
        // there.
        EXPECT_EQ(o.x, e.choices[2]);
        EXPECT_EQ(o.marking, kCorrectLine);
        // An answered interactive question leaves 1 here; the worksheet runs of the rows test
        // leave 0.
        EXPECT_EQ(o.count, 1);
        EXPECT_EQ(Working(o), e.working);
        EXPECT_EQ(o.correctDown, e.rows);
        // Four numbers must all have been used, so a builder that stopped drawing for one of its
        // wrong choices fails here even if the texts happened to agree.
        EXPECT_EQ(o.scriptLeft, 0);
    }
}

// Items 1 to 7 of "QGEO25" take the forms 1, 2, 3, 4, 5, 0, 1; the two codes without
// Pythagoras take 1, 2, 4, 5, 1 for items 1 to 5.
TEST_F(KiteRhombusTest, TheItemNumberChoosesTheForm) {
    // Form 0 is a real form, the rhombus by Pythagoras, and not a sign of failure: item 6 reaches
    // it because the forms follow the remainder after division by 6, and item 7 begins again at 1.
    const QVector<int> allSix = {1, 2, 3, 4, 5, 0, 1};
    for (int item = 1; item <= 7; ++item)
        EXPECT_EQ(KiteRhombus::Form(QStringLiteral("QGEO25"), item), allSix[item - 1]) << item;
    // Forms 3 and 0 are left out, so item 3 is the kite by Pythagoras under QGEO25 but the rhombus
    // angle under these two codes. The same item number must therefore not be carried from one
    // code to another.
    const QVector<int> four = {1, 2, 4, 5, 1};
    for (const char* code : {"QPOL12", "QGEO45"})
        for (int item = 1; item <= 5; ++item)
            EXPECT_EQ(KiteRhombus::Form(QString::fromLatin1(code), item), four[item - 1]) << code << item;
}

// On a worksheet the question keeps its marks note and eight empty rows for the figure,
// the diagram stays the question's, and every form reserves the rows of its working; on
// example and solution sheets the extra rows of the sides and angle forms are added.
TEST_F(KiteRhombusTest, RowsOfEveryFormOnEveryOutput) {
    // Items 1 to 6 of this code reach all six forms. The counts do not differ by a fixed step
    // between outputs: the side forms take 11 rows interactively and 12 as an example, the
    // Pythagoras forms 16 and 14. Each number has to be checked by itself when a layout changes.
    const struct {
        const char* code;
        int item;
        Values values;
        int interactive, example, worksheet, solutions;
    } cases[] = {
        {"QGEO25", 1, {.y = 20, .z = 40, .u = 8, .v = 5}, 13, 11, 11, 10},
        {"QGEO25", 2, {.y = 6, .z = 9, .u = 1, .v = 1, .s = 1}, 11, 12, 11, 11},
        {"QGEO25", 3, {.y = 18, .z = 1, .u = 1, .v = 1, .t = 17, .r = 15, .s = 8, .unit = "!i cm!i"}, 16, 14, 12, 13},
        {"QGEO25", 4, {.y = 35, .z = 55, .u = 1, .v = 1, .unit = "!i cm!i"}, 13, 13, 11, 12},
        {"QGEO25", 5, {.y = 4, .z = 7, .u = 1, .v = 1, .s = 2}, 11, 12, 10, 11},
        {"QGEO25", 6, {.y = 12, .z = 1, .u = 1, .v = 1, .t = 13, .r = 12, .s = 5, .unit = "!i mm!i"}, 16, 14, 12, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const QString code = QString::fromLatin1(c.code);
        // A new session before each run keeps the counts of the four outputs independent of each
        // other.
        NewSession();
        EXPECT_EQ(Run(code, c.item, c.values, CycleTest::Kind::Interactive).correctDown, c.interactive);
        NewSession();
        EXPECT_EQ(Run(code, c.item, c.values, CycleTest::Kind::Example).correctDown, c.example);
        NewSession();
        const Outcome sheet = Run(code, c.item, c.values, CycleTest::Kind::Worksheet);
        EXPECT_EQ(sheet.correctDown, c.worksheet);
        EXPECT_TRUE(sheet.question.endsWith(QStringLiteral("?!i&&&&&&&&"))) << sheet.question.toStdString();
        // This tag comes in with the stored solution diagrams, so finding it would mean that the
        // worksheet figure had been exchanged for the answered one.
        EXPECT_FALSE(sheet.graphics.contains(QStringLiteral("ShowVertLabels")));
        EXPECT_EQ(sheet.count, 0);
        NewSession();
        EXPECT_EQ(Run(code, c.item, c.values, CycleTest::Kind::WorksheetWithSolutions).correctDown, c.solutions);
    }
}

// The Pythagoras builder: the correct choice is x as it stands, the wrong ones k away
// from it to a random side, and up instead of down where down would fall below 1.
TEST_F(KiteRhombusTest, PythagorasChoicesStayPositiveAndKeepTheirUnit) {
    auto& K = AlgebraCompKestal::P();
    auto& M = MultipleChoiceAnswers::P();
    // The builder is called without the cycle, so the test chooses the slots itself: the correct
    // choice in slot 1 and the wrong ones in order in slots 2 to 5.
    M.CChoice = 1;
    M.IChoice1 = 2;
    M.IChoice2 = 3;
    M.IChoice3 = 4;
    M.IChoice4 = 5;
    // The answer tables need their size before the builder writes to them: one row for each of the
    // five choices, with the text in column 1.
    M.ArAnsNum.Redim(5);
    M.ArAns.Redim(5, 4);
    // The correct text comes from x, which is a bare 4 here, so it shows no unit; the wrong
    // choices get theirs from the second argument.
    K.x = 4;
    // All four signs point down. From 4 that gives 3, 2 and 1, and the last would be 0, so it goes
    // up to 4 + 4 = 8 instead. The 1 stays, as the limit itself is allowed.
    K.StartRan.Script({kMinus, kMinus, kMinus, kMinus});
    CoreMultipleChoiceAnswers::CreateAnswersPythag1(4, QStringLiteral("!i mm!i"));
    QStringList texts;
    for (int slot = 1; slot <= 5; ++slot)
        texts << M.ArAns(slot, 1);
    EXPECT_EQ(texts, (QStringList{"4", "3!i mm!i", "2!i mm!i", "1!i mm!i", "8!i mm!i"}));
}

} // namespace
