// Word problems solved by one-step equations, and the choices of the addition and
// subtraction equations: worked examples from given values through the real question
// cycle.
#include "ExerciseCycleFixture.h"

#include "AlgebraCompKestal.h"
#include "UF_words.h"

using namespace ExerciseCycle;
using Kind = CycleTest::Kind;

namespace {

// Drives the word problems of QFDE32 and QFDE33 and the equations of QFDE28 and QFDE29 with given
// variables, and compares questions, choices, working and rows. Tables of Story or Case feed loops
// that start a new session for each entry, so that entries can be added or moved without affecting
// each other. Interactive results come back in the Outcome of Run, while the worksheet test reads
// the shared state behind AlgebraCompKestal::P(). P and M are the scripted draws that move a wrong
// choice up or down.
const double P = kPlus, M = kMinus;

// One entry of the QFDE33 table. The correct choice stands third, and script holds one sign for
// each wrong choice in the order A, B, D, E.
struct Story {
    const char* name;
    int item;
    Values values;
    QVector<double> script;
    QString question;
    QStringList choices;
    QString working;
    // Rows handed over by the question, without the two more that an interactive run adds.
    int rows;
};

class EquationProblemsTest : public Fixture {};

TEST_F(EquationProblemsTest, ANumberDividedGivesAnother) {
    // Here y is the divisor and z the result, so x = 4 × 9 = 36. The question spells both numbers
    // as words, while the working shows them as digits.
    const Outcome o = Run("QFDE32", 7, {.y = 4, .z = 9}, Kind::Interactive);
    EXPECT_EQ(o.question,
              Framed("!iA number is divided by four, and the result is nine.  Find the number.!i", 7));
    EXPECT_EQ(o.x, QStringLiteral("36"));
    EXPECT_EQ(o.choices[2], QStringLiteral("36"));
    EXPECT_EQ(o.marking, kCorrectLine);
    EXPECT_EQ(Working(o),
              "!iLet the number be !ix.@&!t!f[x]/[4] = 9#{1!iMultiply both sides by !i4#}1&!t!f[x]/[4]#m4 "
              "= 9#m4&x = 36@&!iSo, the number is 36.!i@&&");
    // 12 rows are handed over and the interactive run adds two.
    EXPECT_EQ(o.correctDown, 12 + 2);
    EXPECT_EQ(o.count, 1);
}

TEST_F(EquationProblemsTest, FourStories) {
    // Indices 10 and 11 match the u of the two gambling entries, and the pronoun changes with
    // them: she for 10, he for 11.
    const QString kate = UF::NameString(10, "Name");
    const QString sam = UF::NameString(11, "Name");
    // The amounts in the texts are worked out from y and z: 6 × 15 = 90 people, 1230 + 980 = 2210
    // dollars. Wrong choices lie one to four steps from the answer, and the step depends on the
    // story: one table, $10 for wages and gambling, and y = $30 for the raffle, where 750 gives
    // 780, 690, 840 and 630. Items 5 and 8 tell the stories of items 1 and 4 again.
    const Story stories[] = {
        {"wedding tables",
         1,
         {.y = 6, .z = 15},
         {P, P, P, P},
         "!iA booking for a wedding reception is made to cater for ninety people.&If each table seats six "
         "people, how "
         "many tables should be set up?!i",
         {"16", "17", "15", "18", "19"},
         "!iLet the number of tables be !ix.@&!t6x = 90#{1!iDivide both sides by !i6#}1&!f[6x]/[6] = "
         "!f[90]/[6]&x = "
         "15@&&!iSo, the number of tables is 15.!i@&&",
         13},
        {"wedding of more than a hundred people",
         5,
         {.y = 10, .z = 12},
         {M, M, M, M},
         "!iA booking for a wedding reception is made to cater for one hundred and twenty people.&If each "
         "table seats "
         "ten people, how many tables should be set up?!i",
         {"11", "10", "12", "9", "8"},
         "!iLet the number of tables be !ix.@&!t10x = 120#{1!iDivide both sides by !i10#}1&!f[10x]/[10] = "
         "!f[120]/[10]&x = 12@&&!iSo, the number of tables is 12.!i@&&",
         13},
        {"raffle funds: steps of the amount one book raised",
         2,
         {.y = 30, .z = 25},
         {P, M, P, M},
         "!iA tennis club sold raffle tickets to raise funds.  If the funds raised are divided by the "
         "twenty#-five "
         "raffle&books sold, we find that each book raised $30.  How much was raised?!i",
         {"$780", "$690", "$750", "$840", "$630"},
         "!iLet $!if!i be the funds raised.!i@&!t!f[f]/[25] = 30#{1!iMultiply both sides by "
         "!i25#}1&!t!f[f]/[25]#m25 "
         "= 30#m25&f = 750@&&!iSo, $750 was raised.!i@&&",
         14},
        {"weekly wages",
         3,
         {.y = 1230, .z = 980},
         {P, P, P, P},
         "!iA married couple's total weekly wages are $2210.&If the wife earns $980, how much does the "
         "husband "
         "earn?!i",
         {"$1240", "$1250", "$1230", "$1260", "$1270"},
         "!iLet the husband's weekly wage be $!ix.@&!tx + 980 = 2210#{1!iSubtract !i980!i from both "
         "sides!i#}1&x + 980 "
         "- 980 = 2210 - 980&x = 1230@&&!iSo, the husband's weekly wage is $1230.!i@&&",
         12},
        {"gambling, a woman",
         4,
         {.y = 600, .z = 700, .u = 10},
         {M, M, M, M},
         "!i" + kate +
             " has a chronic gambling problem and doesn't realise that gamblers lose their money in the "
             "long#-run.&If " +
             kate +
             " lost $700 by gambling last week and is left with only $600, how much did she have at "
             "the&start of last "
             "week?!i",
         {"$1290", "$1280", "$1300", "$1270", "$1260"},
         "!iLet $!ix!i be the amount of " + kate +
             "'s money at the start of last week.!i@&!tx - 700 = 600#{1!iAdd !i700!i to both sides!i#}1&x - "
             "700 + 700 = "
             "600 + 700&x = 1300@&&!iSo, " +
             kate + " had $1300 at the start of last week.!i@&&",
         13},
        {"gambling, a man; five-digit amounts grouped",
         8,
         {.y = 9990, .z = 2350, .u = 11},
         {P, P, P, P},
         "!i" + sam +
             " has a chronic gambling problem and doesn't realise that gamblers lose their money in the "
             "long#-run.&If " +
             sam +
             " lost $2350 by gambling last week and is left with only $9990, how much did he have at "
             "the&start of last "
             "week?!i",
         {"$12 350", "$12 360", "$12 340", "$12 370", "$12 380"},
         "!iLet $!ix!i be the amount of " + sam +
             "'s money at the start of last week.!i@&!tx - 2350 = 9990#{1!iAdd !i2350!i to both sides!i#}1&x "
             "- 2350 + "
             "2350 = 9990 + 2350&x = 12 340@&&!iSo, " +
             sam + " had $12 340 at the start of last week.!i@&&",
         13},
    };
    for (const Story& s : stories) {
        SCOPED_TRACE(s.name);
        // Every run works on the same shared state, so each story begins with a new session.
        NewSession();
        ExpectShown({s.name, "QFDE33", s.item, s.values, s.script, s.question, s.choices, s.working, s.rows},
                    Run("QFDE33", s.item, s.values, Kind::Interactive, s.script));
    }
}

// Few tables: wrong values never fall below one, so the lower ones turn upward.
TEST_F(EquationProblemsTest, TablesNeverFallBelowOne) {
    // 4 × 3 = 12 people need 3 tables. The minus steps give 3 - 1 = 2 and 3 - 2 = 1, but 3 - 3 and
    // 3 - 4 fall below one and become 3 + 3 = 6 and 3 + 4 = 7.
    const Outcome o = Run("QFDE33", 9, {.y = 4, .z = 3}, Kind::Interactive, {M, M, M, M});
    EXPECT_EQ(o.choices, (QStringList{"2", "1", "3", "6", "7"}));
}

// On a worksheet nothing is marked or written; the stories hand over 13, 14, 12 and 13
// rows, so the rows differ from the first story's by 1, -1 and 0.
TEST_F(EquationProblemsTest, WorksheetRows) {
    // Offset between CorrectDown and the rows of the story itself. It is measured on the first
    // item rather than written down as a number.
    int base = 0;
    const int rows[] = {13, 14, 12, 13};
    for (int item = 1; item <= 4; ++item) {
        SCOPED_TRACE(item);
        NewSession();
        // The same values serve all four stories, as no question text or choice is compared here.
        Run("QFDE33", item, {.y = 600, .z = 700, .u = 3}, Kind::Worksheet);
        const auto& K = AlgebraCompKestal::P();
        EXPECT_EQ(K.Count, 0);
        EXPECT_TRUE(K.AnsStr.isEmpty());
        // Item 1 has to run first. Its own row check then holds by construction, and the real test
        // is in items 2 to 4: if item 1 leaves 13 + k, item 2 must leave 14 + k.
        if (item == 1) base = K.CorrectDown - rows[0];
        EXPECT_EQ(K.CorrectDown, base + rows[item - 1]);
    }
}

TEST_F(EquationProblemsTest, AdditionAndSubtractionChoices) {
    struct Case {
        const char* name;
        const char* code;
        int item;
        Values values;
        QStringList choices; // A to E, the correct one at C
    };
    // An addition equation has the answer z - y and a subtraction equation y + z. With 4 and 9 the
    // addition shows 13, -13, 5, -5 and the product 36, while the subtraction shows 5, -13, 13, -5
    // and three times the product, 108. Decimal items take the values as tenths: 23 and 37 stand
    // for 2.3 and 3.7, with sum 6, difference 1.4 and product 8.51, which becomes 25.53 in the
    // subtraction.
    const Case cases[] = {
        {"addition, whole item", "QFDE28", 3, {.y = 4, .z = 9}, {"13", "-13", "5", "-5", "36"}},
        {"subtraction, decimal item", "QFDE29", 20, {.y = 23, .z = 37}, {"1.4", "-6", "6", "-1.4", "25.53"}},
        {"addition, decimal item", "QFDE28", 25, {.y = 23, .z = 37}, {"6", "-6", "1.4", "-1.4", "8.51"}},
        {"subtraction, whole item after the decimals",
         "QFDE29",
         31,
         {.y = 4, .z = 9},
         {"5", "-13", "13", "-5", "108"}},
        {"subtraction, whole item 18", "QFDE29", 18, {.y = 2, .z = 5}, {"3", "-7", "7", "-3", "30"}},
        {"addition, decimal item 50",
         "QFDE28",
         50,
         {.y = 12, .z = 20},
         {"3.2", "-3.2", "0.8", "-0.8", "2.4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewSession();
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Interactive);
        EXPECT_EQ(o.choices, c.choices);
        // The answer kept in x must be the very text shown as choice C.
        EXPECT_EQ(o.x, c.choices[2]);
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(o.count, 1);
    }
}

// A wrong value equal to the correct one is replaced by a whole number from 1 to 12.
TEST_F(EquationProblemsTest, ARepeatedValueIsReplaced) {
    // With y equal to z the answer is 0, and so is its negative, which would be choice D. The draw
    // 0.45 picks the replacement: 0.45 × 12 = 5.4, cut to 5, plus 1 gives 6. The sum 8, its
    // negative and the product 16 stay as they are.
    const Outcome o = Run("QFDE28", 3, {.y = 4, .z = 4}, Kind::Interactive, {0.45});
    EXPECT_EQ(o.choices, (QStringList{"8", "-8", "0", "6", "16"}));
    // An empty script shows that the replacement really used the scripted draw.
    EXPECT_EQ(o.scriptLeft, 0);
}

} // namespace
