// Percentages as fractions and decimals, fractions and decimals as percentages, and a
// percentage of an amount: worked examples draw by draw, the forms chosen by item and
// code, and worksheets.
#include "CoreBTestSupport.h"
#include "CorePercentages.h"

#include <QSet>

using namespace CoreBTest;

namespace {

// Members are filled by position: question, choices, answer. That is also the order a run needs,
// because the question sets the correct answer x, the choices are built round it, and the answer
// step marks the pick and writes the working.
const Triple kPercentToFraction{&CoreQuestion::QuestionPercentagesAndInterest1,
                                &CoreMultipleChoiceAnswers::ChoicesCAPAI1,
                                &CoreAnswer::AnswerPercentagesAndInterest1};
// Here y over z is the fraction part and u the whole part of the percentage, so 1, 2, 2 asks for 2
// 1/2 %. The fraction is (2 x 2 + 1) / (2 x 100) = 5/200 = 1/40.
const Triple kMixedToFraction{&CoreQuestion::QuestionPercentagesAndInterest2,
                              &CoreMultipleChoiceAnswers::ChoicesCAPAI2,
                              &CoreAnswer::AnswerPercentagesAndInterest2};
// The examples feed y at two scales: with z 1 it counts whole per cents, so 40 asks for 40%, and
// with z 2 it counts hundredths of a per cent, so 1250 asks for 12.5%.
const Triple kPercentToDecimal{&CoreQuestion::QuestionPercentagesAndInterest3,
                               &CoreMultipleChoiceAnswers::CreateAnswersPercentagesAndInterest3,
                               &CoreAnswer::AnswerPercentagesAndInterest3};
const Triple kMixedToDecimal{&CoreQuestion::QuestionPercentagesAndInterest4,
                             &CoreMultipleChoiceAnswers::CreateAnswersPercentagesAndInterest4,
                             &CoreAnswer::AnswerPercentagesAndInterest4};
// One triple serves both forms of the same number: y 35 is shown as 35/100 or as 0.35, while the
// correct answer stays 35%.
const Triple kToPercent{&CoreQuestion::QuestionPercentagesAndInterest5,
                        &CoreMultipleChoiceAnswers::ChoicesCAPAI5,
                        &CoreAnswer::AnswerPercentagesAndInterest5};
const Triple kFractionToPercent{&CoreQuestion::QuestionPercentagesAndInterest6,
                                &CoreMultipleChoiceAnswers::ChoicesCAPAI6,
                                &CoreAnswer::AnswerPercentagesAndInterest6};
// y counts half per cents, which lets whole-number draws reach 12.5%: y 25 with z 40 asks for
// 12.5% of $40, and y 24 with z 50 for 12% of $50.
const Triple kPercentOfAmount{&CoreQuestion::QuestionPercentagesAndInterest7,
                              &CoreMultipleChoiceAnswers::CreateAnswersPercentagesAndInterest7,
                              &CoreAnswer::AnswerPercentagesAndInterest7};

// A plus moves a wrong value up and a minus moves it down, and the draws are used in order, so
// this script shows both directions in one example. For 35% the steps 1, 2, 3, 4 give 36, 33, 38
// and 31 over 100, which appear reduced as 9/25, 33/100, 19/50 and 31/100.
const QVector<double> kSigns{kPlus, kMinus, kPlus, kMinus};

class CoreBPercentagesTest : public ExampleTest {};

// The percentage-to-decimal rows script a single sign, which moves the second choice: 5% goes up
// to 0.07, 40% down to 0.38, and the finer 12.5% only by 0.001 to 0.126. Its last two choices,
// 1.25 and 125, misplace the decimal point.
TEST_F(CoreBPercentagesTest, PercentagesAsFractionsAndDecimals) {
    // Mixed percentages move the numerator before reducing or rounding. For 2 1/2 %, 5/200 becomes
    // 6, 3, 8 and 1 over 200; for 3 1/3 %, 10/300 becomes 11, 8, 13 and 6 over 300, giving 0.0367,
    // 0.0267, 0.0433 and 0.02. In the decimal rows 5/100 and 1/20 equal 0.05 but count as wrong
    // choices, because the question asks for a decimal; the form of a choice matters, not just its
    // value.
    const Example examples[] = {
        {"35% as a fraction",
         kPercentToFraction,
         "QPAI23",
         35,
         0,
         0,
         0,
         "",
         kSigns,
         "!iExpress 35% as a fraction in its simplest form.!i",
         {"!f[7]/[20]", "!f[9]/[25]", "!f[33]/[100]", "!f[19]/[50]", "!f[31]/[100]"},
         "35% = !f[35]/[100]#{1!iDivide both numerator and denominator by 5!i#}1& = !f[7]/[20]@&",
         9},
        {"2 1/2 % as a fraction",
         kMixedToFraction,
         "QPAI24",
         1,
         2,
         2,
         0,
         "",
         kSigns,
         "!iExpress the percentage 2!f[1]/[2]% as a fraction in its simplest form.!i",
         {"!f[1]/[40]", "!f[3]/[100]", "!f[3]/[200]", "!f[1]/[25]", "!f[1]/[200]"},
         "2!f[1]/[2]% = !f[2#m2 + 1]/[2]%& = !f[5]/[2]#d100& = !f[5]/[2]#m!f[1]/[100]& = "
         "!f[5]/[200]#{1!iDivide both numerator and denominator by 5!i#}1& = !f[1]/[40]@&",
         16},
        {"5% as a decimal",
         kPercentToDecimal,
         "QPAI25",
         5,
         1,
         0,
         0,
         "",
         {kPlus},
         "!iExpress !i5%!i as a decimal.!i",
         {"0.05", "0.07", "!f[5]/[100]", "!f[1]/[20]", "0.01"},
         "5% = !f[5]/[100]& = 0.05@&",
         8},
        {"40% as a decimal",
         kPercentToDecimal,
         "QPAI25",
         40,
         1,
         0,
         0,
         "",
         {kMinus},
         "!iExpress !i40%!i as a decimal.!i",
         {"0.4", "0.38", "!f[40]/[100]", "!f[2]/[5]", "0.02"},
         "40% = !f[40]/[100]& = 0.4@&",
         8},
        {"12.5% as a decimal",
         kPercentToDecimal,
         "QPAI3",
         1250,
         2,
         0,
         0,
         "",
         {kPlus},
         "!iExpress !i12.5%!i as a decimal.!i",
         {"0.125", "0.126", "!f[12.5]/[100]", "1.25", "125"},
         "12.5% = !f[12.5]/[100]& = 0.125@&",
         8},
        {"12.25% as a decimal",
         kPercentToDecimal,
         "QPAI3",
         1225,
         2,
         0,
         0,
         "",
         {kMinus},
         "!iExpress !i12.25%!i as a decimal.!i",
         {"0.1225", "0.1215", "!f[12.25]/[100]", "1.225", "122.5"},
         "12.25% = !f[12.25]/[100]& = 0.1225@&",
         8},
        {"3 1/3 % to four places",
         kMixedToDecimal,
         "QPAI4",
         1,
         3,
         3,
         0,
         "",
         kSigns,
         "!iExpress the percentage 3!f[1]/[3]% as a decimal.  Round to 4 decimal places if necessary.!i",
         {"0.0333", "0.0367", "0.0267", "0.0433", "0.02"},
         "3!f[1]/[3]% = 3.3333%& = !f[3.3333]/[100]& = 0.0333@&&",
         11},
    };
    for (const Example& e : examples)
        Check(e);
}

TEST_F(CoreBPercentagesTest, FractionsAndDecimalsAsPercentages) {
    // Wrong percentages lie 1, 2, 5 and 10 steps from the right one: 35% gives 36, 33, 40 and 25.
    // For a percentage of an amount a step is half a per cent, so 12.5% of $40 is set beside 13%,
    // 11.5%, 15% and 7.5% of $40. In the last row the step of 10 down from 5% would reach 0%, so
    // it goes up to 10% instead and offers $10.00.
    const Example examples[] = {
        {"fraction over 100",
         kToPercent,
         "QPAI28",
         35,
         0,
         0,
         0,
         "",
         kSigns,
         "!iExpress the fraction !f[35]/[100] as a percentage.!i",
         {"35%", "36%", "33%", "40%", "25%"},
         "!f[35]/[100] = !f[35]/[100]#m100%#{1!b100% = 1#}1& = 35%@&&",
         9},
        {"decimal",
         kToPercent,
         "QPAI27",
         35,
         0,
         0,
         0,
         "",
         kSigns,
         "!iExpress 0.35 as a percentage.!i",
         {"35%", "36%", "33%", "40%", "25%"},
         "0.35 = 0.35#m100%#{1!b100% = 1#}1& = 35%@&&",
         7},
        {"decimal ending in 0",
         kToPercent,
         "QPAI27",
         40,
         0,
         0,
         0,
         "",
         kSigns,
         "!iExpress 0.4 as a percentage.!i",
         {"40%", "41%", "38%", "45%", "30%"},
         "0.4 = 0.4#m100%#{1!b100% = 1#}1& = 40%@&&",
         7},
        {"first item of the mixed exercise is a decimal",
         kToPercent,
         "QPAI5",
         35,
         0,
         0,
         0,
         "",
         kSigns,
         "!iExpress 0.35 as a percentage.!i",
         {"35%", "36%", "33%", "40%", "25%"},
         "0.35 = 0.35#m100%#{1!b100% = 1#}1& = 35%@&&",
         7,
         "year7",
         1},
        {"second item of the mixed exercise is a fraction",
         kToPercent,
         "QPAI5",
         35,
         0,
         0,
         0,
         "",
         kSigns,
         "!iExpress the fraction !f[35]/[100] as a percentage.!i",
         {"35%", "36%", "33%", "40%", "25%"},
         "!f[35]/[100] = !f[35]/[100]#m100%#{1!b100% = 1#}1& = 35%@&&",
         9,
         "year7",
         2},
        {"fraction with a divisor of 100",
         kFractionToPercent,
         "QPAI29",
         3,
         20,
         0,
         0,
         "",
         kSigns,
         "!iExpress the fraction !f[3]/[20] as a percentage.!i",
         {"15%", "16%", "13%", "20%", "5%"},
         "!f[3]/[20] = !f[3]/[20]#m100%#{1!b100% = 1#}1& = 15%@&&",
         9},
        {"12.5% of $40",
         kPercentOfAmount,
         "QPAI7",
         25,
         40,
         0,
         0,
         "",
         kSigns,
         "!iUsing a calculator, find the value of 12.5% of $40!i.",
         {"$5.00", "$5.20", "$4.60", "$6.00", "$3.00"},
         "12.5%!i of !i$40 = $12.5%#m40& = $!f[12.5]/[100]#m40& = $0.125#m40& = $5.00@&&",
         10},
        {"even y gives a whole percentage",
         kPercentOfAmount,
         "QPAI7",
         24,
         50,
         0,
         0,
         "",
         kSigns,
         "!iUsing a calculator, find the value of 12% of $50!i.",
         {"$6.00", "$6.25", "$5.50", "$7.25", "$3.50"},
         "12%!i of !i$50 = $12%#m50& = $!f[12]/[100]#m50& = $0.12#m50& = $6.00@&&",
         10},
        {"wrong percentages never below 1/2 %",
         kPercentOfAmount,
         "QPAI7",
         10,
         100,
         0,
         0,
         "",
         {kMinus, kMinus, kMinus, kMinus},
         "!iUsing a calculator, find the value of 5% of $100!i.",
         {"$5.00", "$4.50", "$4.00", "$2.50", "$10.00"},
         "5%!i of !i$100 = $5%#m100& = $!f[5]/[100]#m100& = $0.05#m100& = $5.00@&&",
         10},
    };
    for (const Example& e : examples)
        Check(e);
}

// "QPAI26" asks the "QPAI4" question without the rounding sentence, even right after a
// "QPAI4" question, and its answer is not rounded.
TEST_F(CoreBPercentagesTest, UnroundedMixedPercentageHasNoRoundingSentence) {
    Draw("QPAI4", 1, 3, 3);
    CoreQuestion::QuestionPercentagesAndInterest4();
    EXPECT_EQ(K().x.StringValue(), QStringLiteral("0.0333"));
    // SetUp is not called between the two draws, so whatever the first question stored is still
    // there. This is what makes the test able to notice a rounding sentence carried over.
    Draw("QPAI26", 1, 8, 3);
    CoreQuestion::QuestionPercentagesAndInterest4();
    EXPECT_EQ(Question(), QStringLiteral("!iExpress the percentage 3!f[1]/[8]% as a decimal.!i"));
    // 3 1/8 % is 3.125%, or 0.03125. Its five decimals make the check meaningful, since rounding
    // to four places could not give this text.
    EXPECT_EQ(K().x.StringValue(), QStringLiteral("0.03125"));
    EXPECT_TRUE(K().AP8.isEmpty());
    EXPECT_EQ(K().AP1, QStringLiteral("3!f[1]/[8]%"));
}

// "QPAI27" is always a decimal and "QPAI28" always a fraction, whatever z was drawn; the
// mixed exercise from item 3 on gives the same form every time the question is made
// again from the same values, whatever the random source holds meanwhile.
TEST_F(CoreBPercentagesTest, FormOfTheQuestionIsFixedByCodeItemAndValues) {
    // A drawn z must not influence the form for these two codes, so both questions are made again
    // for several values of it, with y held at 35.
    for (int drawnZ : {0, 1, 2, 7}) {
        SCOPED_TRACE(drawnZ);
        Draw("QPAI27", 35, drawnZ);
        CoreQuestion::QuestionPercentagesAndInterest5();
        EXPECT_EQ(Question(), QStringLiteral("!iExpress 0.35 as a percentage.!i"));
        Draw("QPAI28", 35, drawnZ);
        CoreQuestion::QuestionPercentagesAndInterest5();
        EXPECT_EQ(Question(), QStringLiteral("!iExpress the fraction !f[35]/[100] as a percentage.!i"));
    }
    QStringList forms;
    // Neighbouring items share a value, for example items 4 and 5 both use y 42, because item / 2
    // drops the remainder. Items 1 and 2 are left out here; their fixed forms, decimal then
    // fraction, are covered by the examples above.
    for (int item = 3; item <= 12; ++item) {
        SCOPED_TRACE(item);
        // The item has to be in place before the question is made, since the form depends on it.
        K().i = item;
        Draw("QPAI5", 40 + item / 2);
        CoreQuestion::QuestionPercentagesAndInterest5();
        const QString first = K().QuesStr;
        // AP1 starts with the number to convert, so its first two characters tell the forms apart:
        // "!f" for 42/100 written as a fraction, "0." for 0.42.
        forms << K().AP1.left(2);
        for (quint64 seed : {1, 2, 3}) {
            // Reseeding changes what the next random draws would be while item and y stay the
            // same. If the question method took its form from the random source, the text could
            // differ from the first one.
            K().StartRan.SetSeed(seed);
            Draw("QPAI5", 40 + item / 2);
            CoreQuestion::QuestionPercentagesAndInterest5();
            EXPECT_EQ(K().QuesStr, first);
        }
    }
    // Repeating the same question is not enough, because a method stuck on one form would pass
    // that too. The ten collected prefixes must therefore include both.
    EXPECT_TRUE(forms.contains(QStringLiteral("!f")) && forms.contains(QStringLiteral("0.")))
        << "both forms occur from item 3 on";
}

// The percentage builder also serves the choice codes whose questions come from other
// editions: "CAPAI9" moves z and writes a per cent sign, "CAPAI11" moves y and writes
// the bare number.
TEST_F(CoreBPercentagesTest, BuilderServesOtherChoiceCodes) {
    // The two rows use different y and z so that moving the wrong one shows. With y 7 and z 3,
    // "CAPAI11" gives 8, 5 and 12 from y, and its last step of 10 down would be -3, so it goes up
    // to 17.
    struct Row {
        const char* name;
        Procedure builder;
        int y, z;
        const char* x;
        QStringList choices;
    } rows[] = {
        {"CAPAI9",
         &CoreMultipleChoiceAnswers::ChoicesCAPAI9,
         3,
         20,
         "20%",
         {"20%", "21%", "18%", "25%", "10%"}},
        {"CAPAI11", &CoreMultipleChoiceAnswers::ChoicesCAPAI11, 7, 3, "7", {"7", "8", "5", "12", "17"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        Draw("QPAI9", row.y, row.z);
        // No question method runs in this test, so the correct answer the builder starts from is
        // set by hand, with the per cent sign only where the builder writes one.
        K().x = QString::fromLatin1(row.x);
        K().StartRan.Script(kSigns);
        row.builder();
        EXPECT_EQ(Choices(), row.choices);
    }
}

// The item is part of the row because "QPAI5" picks its form by item, and the form changes the
// number of rows.
struct WorksheetRow {
    const char* name;
    Triple triple;
    const char* code;
    int y, z, u;
    int item;
    int rows;
};

TEST_F(CoreBPercentagesTest, WorksheetsHaveNoMarkingOrWorking) {
    // The row counts follow the form: a decimal takes 7 and the same number over 100 takes 9, also
    // when item 2 of the mixed exercise produces it. "QPAI29" takes 10 here but 9 when a working
    // is written, so this count cannot be copied from the examples.
    const WorksheetRow rows[] = {
        {"percentage as a fraction", kPercentToFraction, "QPAI23", 35, 0, 0, 1, 9},
        {"mixed percentage as a fraction", kMixedToFraction, "QPAI24", 1, 2, 2, 1, 16},
        {"percentage as a decimal", kPercentToDecimal, "QPAI25", 5, 1, 0, 1, 8},
        {"mixed percentage as a decimal", kMixedToDecimal, "QPAI4", 1, 3, 3, 1, 11},
        {"fraction over 100 takes a row more", kToPercent, "QPAI28", 35, 0, 0, 1, 9},
        {"decimal", kToPercent, "QPAI27", 35, 0, 0, 1, 7},
        {"mixed exercise, fraction item", kToPercent, "QPAI5", 35, 0, 0, 2, 9},
        {"fraction takes a row more on a worksheet", kFractionToPercent, "QPAI29", 3, 20, 0, 1, 10},
        {"percentage of an amount", kPercentOfAmount, "QPAI7", 25, 40, 0, 1, 10},
    };
    for (const WorksheetRow& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        Worksheet();
        K().i = row.item;
        Draw(row.code, row.y, row.z, row.u);
        K().Adjdown = 4;
        // A marker text shows whether the answer step wrote to AnsStr at all. An empty start value
        // could not tell "left alone" from "cleared".
        K().AnsStr = QStringLiteral("untouched");
        Run(row.triple);
        EXPECT_EQ(K().AnsStr, QStringLiteral("untouched"));
        EXPECT_EQ(K().Count, 0);
        EXPECT_EQ(RowsPassed(), row.rows);
    }
}

// Bad values from outside data: a zero denominator or amount never divides by 0, and
// the five choices still differ.
TEST_F(CoreBPercentagesTest, ZeroDenominatorsAreGuarded) {
    // Each row sets z to 0, which is the denominator in the first three and the amount of money in
    // the last.
    struct Row {
        const char* name;
        Triple triple;
        const char* code;
        int y, z, u;
    } rows[] = {
        {"mixed percentage as a fraction", kMixedToFraction, "QPAI24", 1, 0, 2},
        {"mixed percentage as a decimal", kMixedToDecimal, "QPAI4", 1, 0, 3},
        {"fraction as a percentage", kFractionToPercent, "QPAI29", 3, 0, 0},
        {"percentage of nothing", kPercentOfAmount, "QPAI7", 25, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        Draw(row.code, row.y, row.z, row.u);
        // No draws are scripted for these rows, so the checks below test properties of the choices
        // and not exact texts.
        Run(row.triple);
        const QStringList texts = Choices();
        // A set drops repeats, so its size falls below 5 as soon as two of five choices share a
        // text.
        EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), 5) << texts.join(" | ").toStdString();
        for (const QString& text : texts) {
            EXPECT_FALSE(text.isEmpty());
            // Floating-point division by zero does not stop the program but yields infinity or
            // not-a-number, which Qt prints as "inf" or "nan". Searching the texts catches a
            // result that would otherwise pass as an ordinary, distinct choice.
            EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << text.toStdString();
        }
        // Even with a zero value the correct choice must still be marked correct, so the
        // question's x and the choice text have to agree.
        EXPECT_EQ(K().Count, 1);
    }
}

} // namespace
