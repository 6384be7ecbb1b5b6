// The distributive law and ratios: worked examples draw by draw, and the rules of their
// wrong choices.
#include "CoreBTestSupport.h"
#include "CoreDistributive.h"
#include "CoreRatio.h"

using namespace CoreBTest;

namespace {

// One bracket takes two drawn values, the multiplier and the number inside: 3 and -4 give 3(x -
// 4).
const Triple kOneBracket{&CoreQuestion::QuestionTheDistributiveLaw1,
                         &CoreMultipleChoiceAnswers::CreateAnswersTheDistributiveLaw1,
                         &CoreAnswer::AnswerTheDistributiveLaw1};
// Two brackets take both multipliers first and then both inner numbers: 2, 5, 3, -4 give 2(x + 3)
// + 5(x - 4).
const Triple kTwoBrackets{&CoreQuestion::QuestionTheDistributiveLaw4,
                          &CoreMultipleChoiceAnswers::CreateAnswersTheDistributiveLaw4,
                          &CoreAnswer::AnswerTheDistributiveLaw4};
// Here the second drawn value is a factor, not a term: 4 and 3 give the ratio 4 : 12.
const Triple kRatioByFactor{&CoreQuestion::QuestionRatioAndProportion1,
                            &CoreMultipleChoiceAnswers::CreateAnswersRatioAndProportion1,
                            &CoreAnswer::AnswerRatioAndProportion1};
// Here both terms are drawn as they stand, followed by their common factor: 12, 18, 6 give 12 :
// 18, which reduces to 2 : 3.
const Triple kRatio{&CoreQuestion::QuestionRatioAndProportion2,
                    &CoreMultipleChoiceAnswers::CreateAnswersRatioAndProportion2,
                    &CoreAnswer::AnswerRatioAndProportion2};

// The two empty classes give the suites different names, which lets both have a test called
// WorkedExamples.
class CoreBDistributiveLawTest : public ExampleTest {};
class CoreBRatioTest : public ExampleTest {};

TEST_F(CoreBDistributiveLawTest, WorkedExamples) {
    // Fields are filled by position, and an example that ends at the row count keeps the defaults
    // year7 and item 1. In the first two-bracket example the right answer is (2 + 5)x + (2 x 3 - 5
    // x 4) = 7x - 14; the wrong ones multiply 2 by 5, square the letter, drop the number or turn
    // its sign.
    const Example examples[] = {
        {"negative number in the bracket",
         kOneBracket,
         "QTDL45",
         3,
         -4,
         0,
         0,
         "x",
         {},
         "!iExpand !i3(x - 4).",
         {"3x - 12", "3x - 4", "x - 12", "3 + x - 12", "3 + x - 1"},
         "3(x - 4)#{1!iUse Distributive Law!i#}1& = 3x - 12@&&",
         7},
        {"bracket number 1 written with its digit",
         kOneBracket,
         "QTDL44",
         5,
         1,
         0,
         0,
         "x",
         {},
         "!iExpand !i5(x + 1).",
         {"5x + 5", "5x + 1", "x + 5", "5 + x + 5", "5 + x + 6"},
         "5(x + 1)#{1!iUse Distributive Law!i#}1& = 5x + 5@&&",
         7},
        {"drawn letter",
         kOneBracket,
         "QTDL1",
         7,
         2,
         0,
         0,
         "p",
         {},
         "!iExpand !i7(p + 2).",
         {"7p + 14", "7p + 2", "p + 14", "7 + p + 14", "7 + p + 9"},
         "7(p + 2)#{1!iUse Distributive Law!i#}1& = 7p + 14@&&",
         7},
        {"two brackets take the letter x in Year 7",
         kTwoBrackets,
         "QTDL4",
         2,
         5,
         3,
         -4,
         "m",
         {},
         "!iExpand !i2(x + 3) + 5(x - 4).",
         {"7x - 14", "10x^2^^ - 14", "7x^2^^ - 14", "7x", "7x + 14"},
         "2(x + 3) + 5(x - 4)#{1!iUse Distributive Law!i#}1& = 2x + 6 + 5x - 20#{1!iAdd like terms!i#}1& = "
         "7x - 14@&&",
         8},
        {"two brackets keep the drawn letter in Year 8",
         kTwoBrackets,
         "QTDL4",
         3,
         4,
         -1,
         1,
         "m",
         {},
         "!iExpand !i3(m - 1) + 4(m + 1).",
         {"7m + 1", "12m^2^^ + 1", "7m^2^^ + 1", "7m", "7m - 1"},
         "3(m - 1) + 4(m + 1)#{1!iUse Distributive Law!i#}1& = 3m - 3 + 4m + 4#{1!iAdd like terms!i#}1& = "
         "7m + 1@&&",
         8,
         "year8"},
    };
    // Check calls SetUp for every example, so nothing carries over from one to the next and their
    // order is free.
    for (const Example& e : examples)
        Check(e);
}

TEST_F(CoreBRatioTest, WorkedExamples) {
    // The four scripted numbers are signs for the steps 1, 2, 3 and 4 that lead from the right
    // value to the wrong ones. For a factor of 3 with + - + - the expected values are 3 + 1 = 4, 3
    // - 2 = 1, 3 + 3 = 6 and, as 3 - 4 would fall below 1, 3 + 4 = 7. In a ratio of two numbers
    // both terms take the same step: 5 : 8 less 1 is 4 : 7.
    const Example examples[] = {
        {"simplest form of 4 : 12",
         kRatioByFactor,
         "QRAP19",
         4,
         3,
         0,
         0,
         "",
         {kPlus, kMinus, kPlus, kMinus},
         "!iExpress the ratio 4 : 12 in its simplest form.!i",
         {"1 : 3", "1 : 4", "1 : 1", "1 : 6", "1 : 7"},
         "4 : 12#{1!iDivide both terms by !i4#}1& = 1 : 3@&&",
         7},
        {"scale factor of 4 : 12",
         kRatioByFactor,
         "QRAP21",
         4,
         3,
         0,
         0,
         "",
         {kPlus, kMinus, kPlus, kMinus},
         "!iExpress the ratio 4 : 12 in the form 1 : !in!i.  What is the scale factor?!i",
         {"3", "4", "1", "6", "7"},
         "4 : 12#{1!iDivide both terms by !i4#}1& = 1 : 3@&&!iSo the scale factor is !i3.@&&",
         9},
        {"wrong scale factors of 2 never fall below 1",
         kRatioByFactor,
         "QRAP1",
         5,
         2,
         0,
         0,
         "",
         {kMinus, kMinus, kMinus, kMinus},
         "!iExpress the ratio 5 : 10 in its simplest form.!i",
         {"1 : 2", "1 : 1", "1 : 4", "1 : 5", "1 : 6"},
         "5 : 10#{1!iDivide both terms by !i5#}1& = 1 : 2@&&",
         7},
        {"simplest form of 12 : 18",
         kRatio,
         "QRAP20",
         12,
         18,
         6,
         0,
         "",
         {kPlus, kMinus, kPlus, kMinus},
         "!iExpress the ratio 12 : 18 in its simplest form.!i",
         {"2 : 3", "3 : 4", "4 : 5", "5 : 6", "6 : 7"},
         "12 : 18#{1!iDivide both terms by !i6#}1& = 2 : 3@&&",
         7},
        {"both terms move down together",
         kRatio,
         "QRAP2",
         35,
         56,
         7,
         0,
         "",
         {kMinus, kMinus, kPlus, kPlus},
         "!iExpress the ratio 35 : 56 in its simplest form.!i",
         {"5 : 8", "4 : 7", "3 : 6", "8 : 11", "9 : 12"},
         "35 : 56#{1!iDivide both terms by !i7#}1& = 5 : 8@&&",
         7},
    };
    for (const Example& e : examples)
        Check(e);
}

// The scale factor is a number; the choice with its number text marks correct.
TEST_F(CoreBRatioTest, ScaleFactorIsANumberMarkedThroughItsText) {
    // The values 6 and 5 ask about 6 : 30, so the factor is 5. No signs are scripted, so the wrong
    // choices come from the seeded source; they do not matter here, as the answer is set directly.
    Draw("QRAP3", 6, 5);
    kRatioByFactor.question();
    EXPECT_EQ(K().x.kind(), fw::Variant::Kind::Integer);
    kRatioByFactor.choices();
    K().Answer = QStringLiteral("5");
    kRatioByFactor.answer();
    EXPECT_EQ(K().Count, 1);
}

// A common factor of 0 can only come from outside data: it is found again instead of
// dividing by 0.
TEST_F(CoreBRatioTest, ZeroCommonFactorIsFoundAgain) {
    // The highest common factor of 12 and 18 is 6, so the working must name 6 although 0 was
    // passed in.
    Draw("QRAP20", 12, 18, 0);
    Run(kRatio);
    EXPECT_EQ(K().x.StringValue(), QStringLiteral("2 : 3"));
    EXPECT_EQ(Working(), QStringLiteral("12 : 18#{1!iDivide both terms by !i6#}1& = 2 : 3@&&"));
}

// Has no fields for expected texts, because on worksheets only the row count differs from case to
// case.
struct WorksheetRow {
    const char* name;
    Triple triple;
    const char* code;
    int y, z, u, v;
    int rows;
};

// On an example sheet QRAP21 takes 9 rows, as its working ends with a sentence on the scale
// factor; a worksheet leaves the working out, so 7 are expected.
TEST_F(CoreBRatioTest, WorksheetsHaveNoMarkingOrWorking) {
    const WorksheetRow rows[] = {
        {"one bracket", kOneBracket, "QTDL44", 3, 4, 0, 0, 7},
        {"two brackets", kTwoBrackets, "QTDL4", 3, 4, 2, -1, 8},
        {"ratio simplest form", kRatioByFactor, "QRAP19", 3, 4, 0, 0, 7},
        {"scale factor keeps 7 rows", kRatioByFactor, "QRAP21", 3, 4, 0, 0, 7},
        {"ratio of two numbers", kRatio, "QRAP20", 6, 9, 3, 0, 7},
    };
    for (const WorksheetRow& row : rows) {
        SCOPED_TRACE(row.name);
        // SetUp resets the properties and switches the example sheet on, so Worksheet() and the
        // values below must come after it.
        SetUp();
        Worksheet();
        Draw(row.code, row.y, row.z, row.u, row.v);
        K().RL = QStringLiteral("x");
        K().Adjdown = 5;
        // A marker text: if the answer function wrote any working, the comparison after Run would
        // fail.
        K().AnsStr = QStringLiteral("untouched");
        // Run picks slot A, the correct choice, so a count of 0 afterwards shows that no marking
        // took place and not that the pick was wrong.
        Run(row.triple);
        EXPECT_EQ(K().AnsStr, QStringLiteral("untouched"));
        EXPECT_EQ(K().Count, 0);
        // RowsPassed adds back 4 for a worksheet instead of 2, so 7 rows mean that the last row
        // lies 7 + 1 - 4 = 4 below the first.
        EXPECT_EQ(RowsPassed(), row.rows);
    }
}

} // namespace
