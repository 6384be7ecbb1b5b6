// Square roots, index notation, powers of ten and standard form: worked examples draw
// by draw, and the rules of their wrong choices.
#include "CoreBTestSupport.h"
#include "CoreIndices.h"
#include "CoreRoots.h"

using namespace CoreBTest;

namespace {

// y is the root itself and the question shows its square, so 12 asks for the root of 144 and the
// answer is exact.
const Triple kExactRoot{&CoreQuestion::QuestionRootsAndTheirApplications1,
                        &CoreMultipleChoiceAnswers::CreateAnswersRootsAndTheirApplication1,
                        &CoreAnswer::AnswerRootsAndTheirApplications1};
// Unlike the exact root, y is the number under the root and z the coefficient, 1 or -1 in these
// examples. The answer method is shared with the exact root, so a change to it affects both kinds
// of question.
const Triple kDecimalRoot{&CoreQuestion::QuestionRootsAndTheirApplications2,
                          &CoreMultipleChoiceAnswers::CreateAnswersRootsAndTheirApplication2,
                          &CoreAnswer::AnswerRootsAndTheirApplications1};
// y is the base, z the exponent and u chooses the kind of base: 1 writes the number y, -1 writes
// the letter passed in the example.
const Triple kIndexForm{&CoreQuestion::QuestionIndices1, &CoreMultipleChoiceAnswers::ChoicesCAI1,
                        &CoreAnswer::AnswerIndices1};
const Triple kPowerValue{&CoreQuestion::QuestionIndices2, &CoreMultipleChoiceAnswers::CreateAnswersIndices2,
                         &CoreAnswer::AnswerIndices2};
// In these examples y picks one of four wordings, z is the exponent and u the leading digit. With
// exponent 3, y 1 asks for the value of 10^3, y 2 for 1000 as a power, y 3 for the value of 4 x
// 10^3 and y 4 for 4000 as a digit times a power.
const Triple kPowersOfTen{&CoreQuestion::QuestionIndices19,
                          &CoreMultipleChoiceAnswers::CreateAnswersIndices19, &CoreAnswer::AnswerIndices19};
// Here z holds the digits of the number to convert, while y, the edition and the item decide how
// it is shown: 345 appears as 345 or, for Year 9 with y 4, as 34.5.
const Triple kStandardForm{&CoreQuestion::QuestionIndices21,
                           &CoreMultipleChoiceAnswers::CreateAnswersIndices21, &CoreAnswer::AnswerIndices21};

// The three fixtures add nothing to ExampleTest. TEST_F needs a class for each group name, and
// separate names let a test filter run roots, indices or powers of ten alone.
class CoreBRootsTest : public ExampleTest {};
class CoreBIndicesTest : public ExampleTest {};
class CoreBPowersOfTenTest : public ExampleTest {};

TEST_F(CoreBRootsTest, WorkedExamples) {
    // Exact roots move by 1, 2, 3 and 4, so 12 gives 13, 10, 15 and 8. A step that would take a
    // positive root below 1 goes up, which is why four minuses on root 1 give 2 to 5; the negative
    // root has no such limit and may reach 0 or 3. Decimal roots move the number under the root by
    // 1, 2, 8 and 10: for 534 the choices are the roots of 535, 532, 542 and 524, rounded to two
    // places.
    const Example examples[] = {
        {"exact root of 144",
         kExactRoot,
         "QROO1",
         12,
         0,
         0,
         0,
         "",
         {kPlus, kMinus, kPlus, kMinus},
         "!iFind the value of !i!r144!r.",
         {"12", "13", "10", "15", "8"},
         "!r144!r = 12#{1!b12#m12 = 144#}1@&&",
         6},
        {"negative root of 144",
         kExactRoot,
         "QROO11",
         12,
         0,
         0,
         0,
         "",
         {kPlus, kMinus, kPlus, kMinus},
         "!iFind the value of !i-!r144!r.",
         {"-12", "-11", "-14", "-9", "-16"},
         "-!r144!r = -12#{1!b12#m12 = 144#}1@&&",
         6},
        {"root of 1 has only larger wrong roots",
         kExactRoot,
         "QPTH10",
         1,
         0,
         0,
         0,
         "",
         {kMinus, kMinus, kMinus, kMinus},
         "!iFind the value of !i!r1!r.",
         {"1", "2", "3", "4", "5"},
         "!r1!r = 1#{1!b1#m1 = 1#}1@&&",
         6},
        {"negative root of 1 may offer zero and positive numbers",
         kExactRoot,
         "QPTH11",
         1,
         0,
         0,
         0,
         "",
         {kPlus, kPlus, kMinus, kPlus},
         "!iFind the value of !i-!r1!r.",
         {"-1", "0", "1", "-4", "3"},
         "-!r1!r = -1#{1!b1#m1 = 1#}1@&&",
         6},
        {"root of 534 to two places",
         kDecimalRoot,
         "QROO2",
         534,
         1,
         0,
         0,
         "",
         {kPlus, kMinus, kPlus, kMinus},
         "!iUse a calculator to evaluate !r534!r correct to 2 decimal places.!i",
         {"23.11", "23.13", "23.07", "23.28", "22.89"},
         "!r534!r = 23.11@&&",
         6},
        {"whole root keeps two decimals",
         kDecimalRoot,
         "QPTH12",
         441,
         1,
         0,
         0,
         "",
         {kPlus, kPlus, kPlus, kPlus},
         "!iUse a calculator to evaluate !r441!r correct to 2 decimal places.!i",
         {"21.00", "21.02", "21.05", "21.19", "21.24"},
         "!r441!r = 21.00@&&",
         6},
        {"coefficient -1 of other editions",
         kDecimalRoot,
         "QROO2",
         534,
         -1,
         0,
         0,
         "",
         {kPlus, kMinus, kPlus, kMinus},
         "!iUse a calculator to evaluate -!r534!r correct to 2 decimal places.!i",
         {"-23.11", "-23.13", "-23.07", "-23.28", "-22.89"},
         "-!r534!r = -23.11@&&",
         6,
         "year9"},
    };
    for (const Example& e : examples)
        Check(e);
}

TEST_F(CoreBRootsTest, PickingTheNumberTextOfAnExactRootMarksItCorrect) {
    Draw("QROO1", 7);
    // The three steps are called one at a time so that x can be inspected after the question and
    // the answer replaced before marking.
    kExactRoot.question();
    EXPECT_EQ(K().x.kind(), fw::Variant::Kind::Integer) << "the exact root stays a number";
    kExactRoot.choices();
    // The pick arrives as text while x is an Integer, so marking has to treat "7" and 7 as the
    // same answer.
    K().Answer = QStringLiteral("7");
    kExactRoot.answer();
    EXPECT_EQ(K().Count, 1);
}

TEST_F(CoreBRootsTest, AWrongPickIsNamedInTheMarkingLine) {
    Script({kPlus, kPlus, kPlus, kPlus});
    Draw("QROO1", 7);
    // The 2 picks the second choice instead of the correct first one. With plus signs that choice
    // is 7 + 1 = 8, the number the marking line has to quote.
    Run(kExactRoot, 2);
    EXPECT_EQ(K().Count, 0);
    EXPECT_EQ(K().AnsResString, QStringLiteral("!iYour answer, !i8!i, is incorrect.!i"));
}

TEST_F(CoreBIndicesTest, WorkedExamples) {
    // With 12r + 1 cut to a whole number, 0.0, 0.55, 0.95 and 0.2 give the exponents 1, 7, 12 and
    // 3, and exponent 1 is written as the bare base. In the letter example 3 is the right
    // exponent, so a fifth draw, 0.3, replaces it with 4. Values of powers change the exponent by
    // 1 and 2, then the base by 1 and 2: 3^4 gives 3^5, 3^2, 4^4 and 1^4. For 2^2 the step of 2
    // down would reach exponent 0, so it goes up to 2^4 = 16.
    const Example examples[] = {
        // The four wrong exponents are drawn from 1 to 12 (12r + 1), never the right one.
        {"number base in index form",
         kIndexForm,
         "QROO17",
         3,
         4,
         1,
         0,
         "",
         {0.0, 0.55, 0.95, 0.2},
         "!iWrite !i3#m3#m3#m3!i in index form.!i",
         {"3^4^^", "3", "3^7^^", "3^12^^", "3^3^^"},
         "3#m3#m3#m3 = 3^4^^@&&",
         6},
        {"letter base as a power",
         kIndexForm,
         "QIND1",
         1,
         3,
         -1,
         0,
         "a",
         {0.0, 0.55, 0.95, 0.2, 0.3},
         "!iExpress !ia#ma#ma!i as a power.!i",
         {"a^3^^", "a", "a^7^^", "a^12^^", "a^4^^"},
         "a#ma#ma = a^3^^@&&",
         6},
        {"square in index form",
         kIndexForm,
         "QROO13",
         9,
         2,
         1,
         0,
         "",
         {0.0, 0.2, 0.3, 0.4},
         "!iWrite !i9#m9!i in index form.!i",
         {"9^2^^", "9", "9^3^^", "9^4^^", "9^5^^"},
         "9#m9 = 9^2^^@&&",
         6},
        {"value of 3 to the 4",
         kPowerValue,
         "QIND2",
         3,
         4,
         0,
         0,
         "",
         {kPlus, kMinus, kPlus, kMinus},
         "!iEvaluate !i3^4^^.",
         {"81", "243", "9", "256", "1"},
         "3^4^^ = 3#m3#m3#m3& = 81@&&",
         7},
        // 4 squared repeats 2 to the 4; its replacement 4 repeats the answer and is drawn again.
        {"repeated wrong value replaced",
         kPowerValue,
         "QROO19",
         2,
         2,
         0,
         0,
         "",
         {kPlus, kMinus, kMinus, kPlus, 0.3, 0.45},
         "!iEvaluate !i2^2^^.",
         {"4", "8", "16", "1", "6"},
         "2^2^^ = 2#m2& = 4@&&",
         7},
        {"six digits grouped",
         kPowerValue,
         "QIND31",
         7,
         6,
         0,
         0,
         "",
         {kPlus, kPlus, kPlus, kPlus},
         "!iFind the value of !i7^6^^.",
         {"117 649", "823 543", "5 764 801", "262 144", "531 441"},
         "7^6^^ = 7#m7#m7#m7#m7#m7& = 117 649@&&",
         7},
    };
    for (const Example& e : examples)
        Check(e);
}

TEST_F(CoreBPowersOfTenTest, WorkedExamples) {
    // Exponents move by 1, 2, 3 and 4, and a step that would fall below 1 goes up: from 3 the
    // signs plus, minus, plus, minus give 4, 1, 6 and 7. Below 1 the same steps act on the size of
    // the exponent, so -3 gives -4, -1, -6 and -7. In standard form most wrong choices for 45,
    // such as 0.45 x 10^2, equal 45 and are wrong only because the first factor is not from 1 up
    // to 10. 10^9 with four pluses reaches 10^13, far beyond a 32-bit integer.
    const Example examples[] = {
        {"value of a power of ten",
         kPowersOfTen,
         "QROO25",
         1,
         3,
         1,
         0,
         "",
         {kPlus, kMinus, kPlus, kMinus},
         "!iWrite the value of !i10^3^^.",
         {"1000", "10 000", "10", "1 000 000", "10 000 000"},
         "10^3^^ = 1000@&&",
         6},
        {"number as a power of ten",
         kPowersOfTen,
         "QIND19",
         2,
         3,
         1,
         0,
         "",
         {kPlus, kMinus, kPlus, kMinus},
         "!iWrite 1000 as a power of 10.!i",
         {"10^3^^", "10^4^^", "10^1^^", "10^6^^", "10^7^^"},
         "1000 = 10^3^^@&&",
         6},
        {"digit times a power of ten",
         kPowersOfTen,
         "QROO25",
         3,
         3,
         4,
         0,
         "",
         {kPlus, kMinus, kPlus, kMinus},
         "!iEvaluate !i4#m10^3^^.",
         {"4000", "40 000", "40", "4 000 000", "40 000 000"},
         "4#m10^3^^ = 4000@&&",
         6},
        {"number as a digit times a power",
         kPowersOfTen,
         "QROO25",
         4,
         3,
         4,
         0,
         "",
         {kPlus, kMinus, kPlus, kMinus},
         "!iExpress 4000 as a number less than 10 multiplied by a power of 10.!i",
         {"4#m10^3^^", "4#m10^4^^", "4#m10^1^^", "4#m10^6^^", "4#m10^7^^"},
         "4000 = 4#m10^3^^@&&",
         6},
        {"exponent 1 moves only up",
         kPowersOfTen,
         "QROO25",
         3,
         1,
         5,
         0,
         "",
         {kMinus, kMinus, kMinus, kMinus},
         "!iEvaluate !i5#m10^1^^.",
         {"50", "500", "5000", "50 000", "500 000"},
         "5#m10^1^^ = 50@&&",
         6},
        {"ten to the 9 written in full",
         kPowersOfTen,
         "QROO25",
         1,
         9,
         1,
         0,
         "",
         {kPlus, kPlus, kPlus, kPlus},
         "!iWrite the value of !i10^9^^.",
         {"1 000 000 000", "10 000 000 000", "100 000 000 000", "1 000 000 000 000", "10 000 000 000 000"},
         "10^9^^ = 1 000 000 000@&&",
         6},
        // The choice with the exponent y repeats the answer: replaced (one draw), then
        // written again with a neighbouring exponent (a sign, and the size 1).
        {"standard form of a two-digit number",
         kStandardForm,
         "QROO26",
         1,
         45,
         1,
         0,
         "",
         {0.0, kMinus, 0.5},
         "!IWrite 45 in standard form.!I",
         {"4.5#M10^1^^", "45#M10^0^^", "4.5#M10^0^^", "0.45#M10^2^^", "0.045#M10^3^^"},
         "45 = 4.5#M10^1^^@&&",
         6},
        {"standard form of a three-digit number",
         kStandardForm,
         "QIND21",
         2,
         345,
         1,
         0,
         "",
         {0.0, kPlus},
         "!IWrite 345 in standard form.!I",
         {"3.45#M10^2^^", "345#M10^0^^", "34.5#M10^1^^", "3.45#M10^3^^", "0.345#M10^3^^"},
         "345 = 3.45#M100& = 3.45#M10^2^^@&&",
         7},
        {"four digits without a separator and a whole mantissa",
         kStandardForm,
         "QROO26",
         3,
         3000,
         1,
         0,
         "",
         {0.0, kMinus},
         "!IWrite 3000 in standard form.!I",
         {"3.0#M10^3^^", "3000#M10^0^^", "300.0#M10^1^^", "30.0#M10^2^^", "3.0#M10^2^^"},
         "3000 = 3.0#M1000& = 3.0#M10^3^^@&&",
         7},
        {"whole mantissa of 40",
         kStandardForm,
         "QROO26",
         1,
         40,
         1,
         0,
         "",
         {0.0, kPlus, 0.5},
         "!IWrite 40 in standard form.!I",
         {"4.0#M10^1^^", "40#M10^0^^", "4.0#M10^2^^", "0.4#M10^2^^", "0.04#M10^3^^"},
         "40 = 4.0#M10^1^^@&&",
         6},
        {"number with one decimal (Year 9)",
         kStandardForm,
         "QROO26",
         4,
         345,
         1,
         0,
         "",
         {kPlus, 0.5},
         "!IWrite 34.5 in standard form.!I",
         {"3.45#M10^1^^", "34.5#M10^0^^", "3.45#M10^2^^", "0.345#M10^2^^", "0.0345#M10^3^^"},
         "34.5 = 3.45#M10^1^^@&&",
         6,
         "year9"},
        {"number below 1 on an even item (Year 8)",
         kStandardForm,
         "QROO26",
         2,
         45,
         1000,
         0,
         "",
         {kPlus, kMinus, kPlus, kMinus},
         "!IWrite 0.0045 in standard form.!I",
         {"4.5#M10^-3^^", "4.5#M10^-4^^", "4.5#M10^-1^^", "4.5#M10^-6^^", "4.5#M10^-7^^"},
         "0.0045 = 4.5#M10^-3^^@&&",
         6,
         "year8",
         2},
    };
    for (const Example& e : examples)
        Check(e);
}

// The form test of standard form is made alike by the three procedures: an odd item
// of Year 8 takes the positive form.
TEST_F(CoreBPowersOfTenTest, OddItemsOfOtherEditionsTakeThePositiveForm) {
    // Edition and item are set before the run because the choice of form depends on both. The even
    // item 2 of the same edition gives a number below 1 in the examples above.
    K().Version = QStringLiteral("year8");
    K().i = 3;
    Draw("QIND21", 2, 345, 100);
    // These are the draws the positive three-digit form uses: one for a replacement and one sign.
    // The below-1 form takes four signs instead.
    Script({0.0, kPlus});
    Run(kStandardForm);
    EXPECT_EQ(K().x.StringValue(), QStringLiteral("3.45#M10^2^^"));
    EXPECT_EQ(Working(), QStringLiteral("345 = 3.45#M100& = 3.45#M10^2^^@&&"));
}

struct WorksheetRow {
    const char* name;
    Triple triple;
    const char* code;
    int y, z, u;
    int rows;
};

// On a worksheet the answer generators neither mark nor write a working, and still hand
// their row count on.
TEST_F(CoreBPowersOfTenTest, WorksheetsHaveNoMarkingOrWorking) {
    // The counts equal those of the matching worked examples, for instance 7 for the value of a
    // power, so leaving out the working must not shift the layout. The standard form row uses a
    // three-digit number with y 2, yet takes 6 here against 7 with its working.
    const WorksheetRow rows[] = {
        {"exact root", kExactRoot, "QROO1", 5, 0, 0, 6},
        {"decimal root", kDecimalRoot, "QROO2", 200, 1, 0, 6},
        {"index form", kIndexForm, "QROO17", 2, 5, 1, 6},
        {"value of a power", kPowerValue, "QROO19", 2, 5, 0, 7},
        {"powers of ten", kPowersOfTen, "QROO25", 3, 2, 6, 6},
        {"standard form, two lines", kStandardForm, "QROO26", 2, 345, 1, 6},
    };
    for (const WorksheetRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The framework calls SetUp once per test, not once per row, so it is called again here to
        // keep the state of one row from reaching the next. Worksheet mode is switched on after
        // it.
        SetUp();
        Worksheet();
        Draw(row.code, row.y, row.z, row.u);
        // The marker must survive the run unchanged, which shows that the answer step did not
        // write to AnsStr, not even an empty text.
        K().AnsStr = QStringLiteral("untouched");
        Run(row.triple);
        EXPECT_EQ(K().AnsStr, QStringLiteral("untouched"));
        EXPECT_EQ(K().Count, 0);
        // AnsResString holds the line that tells the pupil whether the pick was right; with no
        // marking there is nothing to say.
        EXPECT_TRUE(K().AnsResString.isEmpty());
        EXPECT_EQ(RowsPassed(), row.rows);
    }
}

} // namespace
