// One-step equations: addition and subtraction (symbolic, one-decimal and worded),
// multiplication and division, through the question cycle.
#include "CoreATestSupport.h"

#include "CoreLinEq.h"

#include "AlgebraCompKestal.h"

#include <QSet>

using namespace CoreA;

namespace {

// Sends one-step equations through the question cycle and compares texts, choices and row counts
// with worked examples. The item number matters as much as the values: depending on the code it
// selects whole numbers or one decimal, the wording, and whether the given letter or x is shown.
// Decimal items take their values in tenths, so 37 is shown as 3.7. One code has no generator in
// the cycle, and its test therefore fills the shared state by hand and calls the generators
// directly. Tests that ask more than one question call SetUp in between.
class LinEqTest : public Fixture {};

// Repeated texts collapse in the set, so a size of 5 shows that all choices differ.
QSet<QString> AsSet(const QStringList& texts) {
    return QSet<QString>(texts.begin(), texts.end());
}

// Sets the two numbers and the letter; the other numbers stay 0. Many tests give a letter other
// than x on purpose, to show whether the item uses it.
Values YZ(int y, int z, const QString& letter = QStringLiteral("x")) {
    Values v;
    v.y = y;
    v.z = z;
    v.letter = letter;
    return v;
}

// --- Addition and subtraction ------------------------------------------------------------

struct SymbolicCase {
    const char* name;
    // The item picks the number format: 1 gives whole numbers here, while 5 and 10 read y and z as
    // tenths.
    Row row;
    QString question;
    QStringList choices; // correct first
    QString working;
};

TEST_F(LinEqTest, SymbolicAdditionAndSubtraction) {
    // Wrong choices include the result of the opposite operation and both results with their signs
    // changed: for x + 5 = 12 the answer is 7, beside 17, -17 and -7. In the addition cases the
    // last choice equals the product of the two numbers, 5 * 12 = 60 or 0.5 * 3.7 = 1.85.
    const SymbolicCase cases[] = {
        {"addition",
         {"QFDE1", 1, YZ(5, 12)},
         "!iSolve !ix + 5 = 12!i for !ix.",
         {"7", "17", "-17", "-7", "60"},
         "x + 5 = 12#{1!iSubtract !i5!i from both sides!i#}1&!tx + 5 - 5 = 12 - 5&x + 0 = 7&x = 7@&&"},
        {"subtraction",
         {"QFDE3", 1, YZ(5, 12)},
         "!iSolve !ix - 5 = 12!i for !ix.",
         {"17", "7", "-17", "-7", "180"},
         "x - 5 = 12#{1!iAdd !i5!i to both sides!i#}1&!tx - 5 + 5 = 12 + 5&x + 0 = 17&x = 17@&&"},
        {"addition with one decimal",
         {"QFDE1", 5, YZ(5, 37)},
         "!iSolve !ix + 0.5 = 3.7!i for !ix.",
         {"3.2", "4.2", "-4.2", "-3.2", "1.85"},
         "x + 0.5 = 3.7#{1!iSubtract !i0.5!i from both sides!i#}1&!tx + 0.5 - 0.5 = 3.7 - 0.5&x + 0 = 3.2&x "
         "= "
         "3.2@&&"},
        {"subtraction with one decimal",
         {"QFDE3", 10, YZ(5, 37, "m")},
         "!iSolve !im - 0.5 = 3.7!i for !im.",
         {"4.2", "3.2", "-4.2", "-3.2", "5.55"},
         "m - 0.5 = 3.7#{1!iAdd !i0.5!i to both sides!i#}1&!tm - 0.5 + 0.5 = 3.7 + 0.5&m + 0 = 4.2&m = "
         "4.2@&&"},
        {"a negative answer keeps its sign",
         {"QFDE1", 1, YZ(12, 5)},
         "!iSolve !ix + 12 = 5!i for !ix.",
         {"-7", "17", "-17", "7", "60"},
         "x + 12 = 5#{1!iSubtract !i12!i from both sides!i#}1&!tx + 12 - 12 = 5 - 12&x + 0 = -7&x = -7@&&"},
    };
    for (const SymbolicCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Outcome o = Ask(c.row);
        // The item number is also the number in the question's heading, so Framed needs it
        // whenever it is not 1.
        EXPECT_EQ(o.question, Framed(c.question, c.row.item));
        EXPECT_EQ(o.correct, c.choices[0]);
        EXPECT_EQ(Sorted(o.choices), Sorted(c.choices));
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(o.solution, Solved(o, c.working));
        EXPECT_EQ(o.correctDown, 9 + 2);
    }
}

TEST_F(LinEqTest, WholeResultOfAOneDecimalItemHasNoDecimals) {
    // 17 and 37 are read as 1.7 and 3.7, and their difference is exactly 2. Question, x, choice
    // and solution must all agree on the text 2, since 2.0 would not match in a text comparison.
    const Outcome o = Ask({QStringLiteral("QFDE1"), 10, YZ(17, 37)});
    EXPECT_EQ(o.question, Framed(QStringLiteral("!iSolve !ix + 1.7 = 3.7!i for !ix."), 10));
    EXPECT_EQ(o.x, QStringLiteral("2"));
    EXPECT_EQ(o.correct, QStringLiteral("2"));
    EXPECT_TRUE(o.solution.contains(QStringLiteral("&x = 2@&&")));
}

TEST_F(LinEqTest, WordedIncreaseAndDecreaseByItem) {
    struct Case {
        const char* name;
        Row row;
        QString question;
        // The sentence that opens the solution. It follows the wording of the item, so item 3 says
        // adding where items 1 and 2 say increasing.
        QString lead;
        QString answer;
    } cases[] = {
        {"increase, item 1",
         {"QFDE2", 1, YZ(5, 12)},
         "!iIf a number is increased by !i5!i and the result is !i12!i, and we let !ix!i denote the number, "
         "what "
         "is !ix!i?!i",
         "!iIncreasing !ix!i by !i5!i gives !ix + 5,!i which we are told is !i12.@&",
         "7"},
        {"increase, item 2",
         {"QFDE2", 2, YZ(5, 12, "n")},
         "!iIf !in!i is increased by !i5!i and the result is !i12!i.  Find the value of !in.",
         "!iIncreasing !in!i by !i5!i gives !in + 5,!i which we are told is !i12.@&",
         "7"},
        {"increase, item 3",
         {"QFDE2", 3, YZ(5, 12)},
         "!iIf !i5!i is added to !ix!i and the result is !i12!i.  Find the value of !ix.",
         "!iAdding !i5!i to !ix!i gives !ix + 5,!i which we are told is !i12.@&",
         "7"},
        {"decrease, item 1",
         {"QFDE17", 1, YZ(5, 12)},
         "!iIf a number is decreased by !i5!i and the result is !i12!i, and we let !ix!i denote the number, "
         "what "
         "is !ix!i?!i",
         "!iDecreasing !ix!i by !i5!i gives !ix - 5,!i which we are told is !i12.@&",
         "17"},
        {"decrease, item 6",
         {"QFDE17", 6, YZ(5, 12)},
         "!iIf !i5!i is subtracted from !ix!i and the result is !i12!i.  Find the value of !ix.",
         "!iSubtracting !i5!i from !ix!i gives !ix - 5,!i which we are told is !i12.@&",
         "17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Outcome o = Ask(c.row);
        EXPECT_EQ(o.question, Framed(c.question, c.row.item));
        EXPECT_EQ(o.correct, c.answer);
        const QString& letter = c.row.values.letter;
        // The table has two codes, and whatever is not QFDE2 is taken as a subtraction. A row with
        // a third code would need its own case here and in the two choices below.
        const QString sign =
            c.row.code == QStringLiteral("QFDE2") ? QStringLiteral(" + ") : QStringLiteral(" - ");
        const QString inverse =
            c.row.code == QStringLiteral("QFDE2") ? QStringLiteral(" - ") : QStringLiteral(" + ");
        const QString hint = c.row.code == QStringLiteral("QFDE2")
                                 ? QStringLiteral("#{1!iSubtract !i5!i from both sides!i#}1&")
                                 : QStringLiteral("#{1!iAdd !i5!i to both sides!i#}1&");
        // For the first case this gives x + 5 = 12, then x + 5 - 5 = 12 - 5, x + 0 = 7 and x = 7,
        // followed by a closing sentence. The 5 and 12 are fixed in the text, so a new row has to
        // use the same two values.
        const QString working = c.lead + letter + sign + "5 = 12" + hint + "!t" + letter + sign + "5" +
                                inverse + "5 = 12" + inverse + "5&" + letter + " + 0 = " + c.answer + "&" +
                                letter + " = " + c.answer + "@&&!iSo, !i" + letter + "!i is " + c.answer +
                                ".!i@&&";
        EXPECT_EQ(o.solution, Solved(o, working));
        // Three rows more than the 9 of the symbolic questions.
        EXPECT_EQ(o.correctDown, 12 + 2);
    }
}

// The letter a is given in every row, but the item decides whether it is used. Items 5, 20 and 25
// show x, while 26 and 30 show a. The decimals are chosen separately: 5 and 26 are whole, 20, 25
// and 30 have one decimal.
TEST_F(LinEqTest, GradedExercisesChooseLetterAndVersionByItem) {
    struct Case {
        const char* name;
        Row row;
        QString question;
        QString answer;
    } cases[] = {
        {"item 5: x, whole", {"QFDE28", 5, YZ(5, 12, "a")}, "!iSolve !ix + 5 = 12!i for !ix.", "7"},
        {"item 25: x, one decimal",
         {"QFDE28", 25, YZ(5, 37, "a")},
         "!iSolve !ix + 0.5 = 3.7!i for !ix.",
         "3.2"},
        {"item 26: drawn letter, whole",
         {"QFDE28", 26, YZ(5, 12, "a")},
         "!iSolve !ia + 5 = 12!i for !ia.",
         "7"},
        {"item 30: drawn letter, one decimal",
         {"QFDE28", 30, YZ(5, 37, "a")},
         "!iSolve !ia + 0.5 = 3.7!i for !ia.",
         "3.2"},
        {"subtraction, item 20", {"QFDE29", 20, YZ(5, 37, "a")}, "!iSolve !ix - 0.5 = 3.7!i for !ix.", "4.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Outcome o = Ask(c.row);
        EXPECT_EQ(o.question, Framed(c.question, c.row.item));
        EXPECT_EQ(o.x, c.answer);
        EXPECT_EQ(o.correct, c.answer);
        EXPECT_EQ(o.marking, kCorrectLine);
        EXPECT_EQ(o.correctDown, 9 + 2);
    }
}

TEST_F(LinEqTest, WordedExerciseOfBothKindsFollowsItsTemplate) {
    // No question generator serves it in this edition: the cycle refuses it whole.
    EXPECT_FALSE(RunSet({{QStringLiteral("QFDE34"), 6, YZ(5, 12)}}, CycleTest::Kind::Interactive));
    // Stops the test if there is no message, because the next check reads the first one.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains(QStringLiteral("QFDE34 has no question generator")))
        << ui.messages[0].toStdString();
    EXPECT_EQ(ui.answerForms, 0);

    // Called directly, either generator writes the template of the item, with the
    // answer and signed terms that agree with it, and leaves the code as it was.
    auto& K = AlgebraCompKestal::P();
    struct Case {
        const char* name;
        // A plain function pointer, so the table can name either generator and the loop can call
        // it without the cycle.
        void (*generator)();
        int item;
        QString fragment;
        int answer;
        // The signed term with its spaces, as the generator leaves it in AP1. It has to agree with
        // the answer: - 5 goes with 12 + 5 = 17, and + 5 with 12 - 5 = 7.
        QString term;
    } cases[] = {
        {"item 6 decreases", &CoreQuestion::QuestionLinEq1, 6, "is subtracted from", 17, " - 5"},
        {"item 3 increases", &CoreQuestion::QuestionLinEq2, 3, "is added to", 7, " + 5"},
        {"item 4 decreases", &CoreQuestion::QuestionLinEq1, 4, "is decreased by", 17, " - 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Without the cycle, the test has to prepare what a generator works on: a set of one
        // question, then the loop index, code, item, values and letter. This comes after SetUp and
        // before the call.
        CycleTest::MakeSet(QStringList{QStringLiteral("QFDE34")}, CycleTest::Kind::Interactive);
        K.iLoop = 1;
        K.SetQuestion = QStringLiteral("QFDE34");
        K.i = c.item;
        K.y = 5;
        K.z = 12;
        K.RL = QStringLiteral("x");
        c.generator();
        // The generator must leave the code as it found it, even though the code covers both
        // increases and decreases.
        EXPECT_EQ(K.SetQuestion, QStringLiteral("QFDE34"));
        EXPECT_TRUE(K.QuesStr.contains(c.fragment)) << K.QuesStr.toStdString();
        EXPECT_EQ(K.x.IntegerValue(), c.answer);
        EXPECT_EQ(K.AP1, c.term);
    }
}

TEST_F(LinEqTest, AdditionOnAWorksheetIsNeitherMarkedNorSolved) {
    const Outcome o = Make({QStringLiteral("QFDE2"), 1, YZ(5, 12)}, CycleTest::Kind::Worksheet);
    EXPECT_TRUE(o.solution.isEmpty());
    EXPECT_EQ(o.count, 0);
    // The worksheet count starts from 9 rows, not from the 12 that the same code takes
    // interactively, and then loses 4 like other worksheet questions.
    EXPECT_EQ(o.correctDown, 9 - 4 + 2);
}

// --- Multiplication -------------------------------------------------------------------------

TEST_F(LinEqTest, MultiplicationSymbolic) {
    // z is the answer here and not the right side, which is 3 * 7 = 21. The given k is not shown,
    // because this item writes x.
    const Outcome o = Ask({QStringLiteral("QFDE4"), 1, YZ(3, 7, "k")});
    EXPECT_EQ(o.question, Framed(QStringLiteral("!iSolve !i3x = 21!i for !ix.")));
    EXPECT_EQ(o.correct, QStringLiteral("7"));
    // The wrong choices are 21 * 3 = 63, 21 + 3 = 24, 21 - 3 = 18 and the factor 3 itself.
    EXPECT_EQ(Sorted(o.choices), Sorted({"7", "63", "24", "18", "3"}));
    EXPECT_EQ(o.solution,
              Solved(o, QStringLiteral(
                            "3x = 21#{1!iDivide both sides by !i3#}1&!f[3x]/[3] = !f[21]/[3]&x = 7@&&")));
    EXPECT_EQ(o.correctDown, 9 + 2);
}

TEST_F(LinEqTest, MultiplicationWithOneDecimalHasAWholeAnswer) {
    // Just y is read in tenths: 1.5 * 7 = 10.5, so the answer stays the whole number 7.
    const Outcome o = Ask({QStringLiteral("QFDE4"), 5, YZ(15, 7)});
    EXPECT_EQ(o.question, Framed(QStringLiteral("!iSolve !i1.5x = 10.5!i for !ix."), 5));
    EXPECT_EQ(o.correct, QStringLiteral("7"));
    EXPECT_EQ(AsSet(o.choices).size(), 5);
    for (const QString& choice : o.choices) {
        // toInt gives 0 for a text that is not a whole number, so a choice such as 10.5 fails the
        // range check too.
        const int n = choice.toInt();
        EXPECT_TRUE(n >= 1 && n <= 12) << choice.toStdString();
    }
    EXPECT_EQ(o.solution,
              Solved(o, QStringLiteral("1.5x = 10.5#{1!iDivide both sides by !i1.5#}1&!f[1.5x]/[1.5] = "
                                       "!f[10.5]/[1.5]&x = 7@&&")));
}

TEST_F(LinEqTest, MultiplicationGradedItemsKeepTheDrawnLetter) {
    const Outcome o = Ask({QStringLiteral("QFDE30"), 19, YZ(15, 7, "p")});
    EXPECT_EQ(o.question, Framed(QStringLiteral("!iSolve !i1.5p = 10.5!i for !ip."), 19));
    SetUp();
    // Item 27 goes back to whole numbers but keeps the letter p, so number format and letter are
    // chosen independently.
    const Outcome whole = Ask({QStringLiteral("QFDE30"), 27, YZ(3, 7, "p")});
    EXPECT_EQ(whole.question, Framed(QStringLiteral("!iSolve !i3p = 21!i for !ip."), 27));
}

TEST_F(LinEqTest, MultiplicationWordProblems) {
    struct Case {
        const char* name;
        int item;
        // Odd and even items differ in the wording of the question alone; the expected solution
        // below is the same for both.
        QString question;
    } cases[] = {
        {"odd item", 1, "!iIf 3 times a number is equal to 21, find the number!i."},
        {"even item", 2, "3!i times a certain number is 21.  Find the number!i."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Outcome o = Ask({QStringLiteral("QFDE18"), c.item, YZ(3, 7, "q")});
        EXPECT_EQ(o.question, Framed(c.question, c.item));
        EXPECT_EQ(o.correct, QStringLiteral("7"));
        // The solution introduces x for the unknown number, although the row gives the letter q.
        EXPECT_EQ(o.solution,
                  Solved(o, QStringLiteral("!iLet !ix!i be the number.&3 times !ix!i is !i3x!i, which is "
                                           "given as !i21.@&&3x = 21#{1!iDivide both sides by "
                                           "!i3#}1&!f[3x]/[3] = !f[21]/[3]&x = 7@&&!iSo, the number is "
                                           "!i7.@&&")));
        EXPECT_EQ(o.correctDown, 14 + 2);
    }
}

// --- Division --------------------------------------------------------------------------------

TEST_F(LinEqTest, DivisionSymbolic) {
    // In division z is the right side, so the answer is 4 * 6 = 24. The wrong choices are 6 - 4 =
    // 2, 6 + 4 = 10, 6 / 4 = 1.5 and the right side 6.
    const Outcome o = Ask({QStringLiteral("QFDE5"), 1, YZ(4, 6, "a")});
    EXPECT_EQ(o.question, Framed(QStringLiteral("!iSolve !i!f[a]/[4] = 6!i for !ia.")));
    EXPECT_EQ(o.correct, QStringLiteral("24"));
    EXPECT_EQ(Sorted(o.choices), Sorted({"24", "2", "10", "1.5", "6"}));
    EXPECT_EQ(o.solution,
              Solved(o, QStringLiteral("!f[a]/[4] = 6#{1!iMultiply both sides by !i4#}1&!t!f[a]/[4]#m4 = "
                                       "6#m4&a = 24@&&")));
    EXPECT_EQ(o.correctDown, 11 + 2);
}

TEST_F(LinEqTest, DivisionRepeatedWrongTextIsReplaced) {
    // Wrong values 2, 6, 2 and 4: the quotient repeats the first and is replaced.
    const Outcome o = Ask({QStringLiteral("QFDE31"), 1, YZ(2, 4, "b")});
    // The difference 4 - 2 and the quotient 4 / 2 are both 2, which makes these values a case of
    // repeated texts. The given b is not shown, as this item writes x.
    EXPECT_EQ(o.question, Framed(QStringLiteral("!iSolve !i!f[x]/[2] = 4!i for !ix.")));
    EXPECT_EQ(o.correct, QStringLiteral("8"));
    const QSet<QString> choices = AsSet(o.choices);
    ASSERT_EQ(choices.size(), 5);
    // The three different wrong values must remain, so that just the repeated one makes way for a
    // new number.
    for (const char* kept : {"2", "6", "4"})
        EXPECT_TRUE(choices.contains(QString::fromLatin1(kept))) << kept;
    for (const QString& choice : o.choices) {
        const int n = choice.toInt();
        // The replacement is not fixed, so it is held to a range of whole numbers. A text that
        // does not parse becomes 0 and fails.
        EXPECT_TRUE(n >= 1 && n <= 100) << choice.toStdString();
    }
}

TEST_F(LinEqTest, ConsultantsFeeInMoney) {
    const Outcome o = Ask({QStringLiteral("QFDE21"), 1, YZ(3, 12)});
    EXPECT_EQ(o.question,
              Framed(QStringLiteral("!iIf one#-third of a consultant's hourly fee is spent on office "
                                    "supplies worth $12.00, what is the hourly fee?!i")));
    EXPECT_EQ(o.correct, QStringLiteral("$36.00"));
    // For this code x is the money text, not the number 36, because the choices are written as
    // money and the marking compares texts.
    EXPECT_EQ(o.x, QStringLiteral("$36.00"));
    EXPECT_EQ(AsSet(o.choices).size(), 5);
    EXPECT_EQ(o.marking, kCorrectLine);
    // Money format appears in the sentences alone; the equation works with the plain numbers 12
    // and 36.
    EXPECT_EQ(o.solution,
              Solved(o, QStringLiteral("!iLet !if!i be the hourly fee.!i&!iThe following equation "
                                       "represents one#-third of!i f!i, which we are told is "
                                       "!i$12.00.@&!f[f]/[3] = 12#{1!iMultiply both sides by "
                                       "!i3#}1&!t!f[f]/[3]#m3 = 12#m3&f = 36@&&!iSo, the hourly fee is "
                                       "!i$36.00.@&&")));
    EXPECT_EQ(o.correctDown, 14 + 2);
}

TEST_F(LinEqTest, WorksheetRowsOfMultiplicationAndDivision) {
    // Each count is the starting rows of the code less 4 for a worksheet, plus the fixed 2: 9
    // gives 7, and 12 gives 10.
    EXPECT_EQ(Make({QStringLiteral("QFDE4"), 1, YZ(3, 7)}, CycleTest::Kind::Worksheet).correctDown,
              9 - 4 + 2);
    SetUp();
    EXPECT_EQ(Make({QStringLiteral("QFDE31"), 1, YZ(3, 7)}, CycleTest::Kind::Worksheet).correctDown,
              12 - 4 + 2);
    SetUp();
    const Outcome fee = Make({QStringLiteral("QFDE21"), 1, YZ(3, 12)}, CycleTest::Kind::Worksheet);
    // Starts from 12 rows, where the interactive fee question has 14.
    EXPECT_EQ(fee.correctDown, 12 - 4 + 2);
    EXPECT_TRUE(fee.solution.isEmpty());
}

} // namespace
