// Simplest form, improper fractions as mixed numbers and mixed numbers as improper
// fractions: worked examples from given values through the real question cycle.
#include "FractionTestSupport.h"

#include "AlgebraCompKestal.h"

using namespace Year7and8FractionTest;

namespace {

// RunExamples comes from the shared fixture; it starts a new session for each example and runs it
// as item 1.
class FractionFormsTest : public Fixture {};

// The question is y over z with both multiplied by u, and the divisor is u times their highest
// common factor: 4, 6 and 3 give 12 over 18, divided by 3 x 2 = 6. The first choice is the
// question's own fraction. The others add or subtract 1, 2 and 3 on both parts of the answer,
// going up where the numerator would fall below 1.
TEST_F(FractionFormsTest, SimplestForm) {
    RunExamples({
        {"the answer simpler than the drawn fraction",
         "QARI8",
         {.y = 4, .z = 6, .u = 3},
         {P, M, P},
         "!iReduce the fraction !f[12]/[18] to its simplest form.!i",
         {"!f[12]/[18]", "!f[3]/[4]", "!f[2]/[3]", "!f[4]/[5]", "!f[5]/[6]"},
         "!f[12]/[18] = !f[2]/[3]#{1!iDivide both the numerator and denominator by 6!i#}1@&&",
         8},
        {"a numerator of 1: every moved fraction goes up",
         "QARI8",
         {.y = 2, .z = 4, .u = 3},
         {M, M, M},
         "!iReduce the fraction !f[6]/[12] to its simplest form.!i",
         {"!f[6]/[12]", "!f[2]/[3]", "!f[1]/[2]", "!f[3]/[4]", "!f[4]/[5]"},
         "!f[6]/[12] = !f[1]/[2]#{1!iDivide both the numerator and denominator by 6!i#}1@&&",
         8},
        {"drawn in lowest terms: the divisor is u",
         "QARI8",
         {.y = 2, .z = 3, .u = 4},
         {P, P, P},
         "!iReduce the fraction !f[8]/[12] to its simplest form.!i",
         {"!f[8]/[12]", "!f[3]/[4]", "!f[2]/[3]", "!f[4]/[5]", "!f[5]/[6]"},
         "!f[8]/[12] = !f[2]/[3]#{1!iDivide both the numerator and denominator by 4!i#}1@&&",
         8},
    });
}

// The numerator is u times z plus y, so 4, 6 and 3 give 22 over 6. The signs move, in order, the
// whole number of the first choice, both parts of the second, and the fractions of the last two. A
// moved fraction is shown reduced: 1 over 3 becomes 2 over 4, written 1 over 2. A fraction part
// that needs reducing adds a working line and two rows.
TEST_F(FractionFormsTest, ImproperFractionsAsMixedNumbers) {
    RunExamples({
        {"the fraction part reduced on a line of its own",
         "QARI9",
         {.y = 4, .z = 6, .u = 3},
         {P, M, M, P, P},
         "!iExpress the fraction !f[22]/[6] as a mixed number.!i",
         {"4!f[2]/[3]", "2!f[1]/[2]", "3!f[2]/[3]", "3!f[3]/[4]", "3!f[4]/[5]"},
         "!f[22]/[6] = !f[3#m6 + 4]/[6]& = 3!f[4]/[6]& = 3!f[2]/[3]#{1!iExpressed in the simplest "
         "form!i#}1@&&",
         12},
        {"already in lowest terms",
         "QARI9",
         {.y = 1, .z = 3, .u = 2},
         {M, P, M, P, M},
         "!iExpress the fraction !f[7]/[3] as a mixed number.!i",
         {"1!f[1]/[3]", "3!f[1]/[2]", "2!f[1]/[3]", "2!f[1]/[2]", "2!f[3]/[5]"},
         "!f[7]/[3] = !f[2#m3 + 1]/[3]& = 2!f[1]/[3]#{1!iExpressed in the simplest form!i#}1@&&",
         10},
        {"q = 2 from an even pair",
         "QARI9",
         {.y = 2, .z = 6, .u = 4},
         {M, P, P, P, P},
         "!iExpress the fraction !f[26]/[6] as a mixed number.!i",
         {"3!f[1]/[3]", "5!f[1]/[2]", "4!f[1]/[3]", "4!f[1]/[2]", "4!f[3]/[5]"},
         "!f[26]/[6] = !f[4#m6 + 2]/[6]& = 4!f[2]/[6]& = 4!f[1]/[3]#{1!iExpressed in the simplest "
         "form!i#}1@&&",
         12},
    });
}

// The first sign moves the numerator by a whole denominator, as if the whole number were one out:
// 17 + 5 = 22. The other choices shift the numerator by 1, 1 and 2, and the second and last also
// shift the denominator by 1. These fractions stay unreduced, as 12 over 3 and 10 over 4 show.
TEST_F(FractionFormsTest, MixedNumbersAsImproperFractions) {
    RunExamples({
        {"three and two fifths",
         "QARI10",
         {.y = 2, .z = 5, .u = 3},
         {P, M, P, P, M, M},
         "!iExpress the mixed number 3!f[2]/[5] as an improper fraction.!i",
         {"!f[22]/[5]", "!f[16]/[6]", "!f[17]/[5]", "!f[18]/[5]", "!f[15]/[4]"},
         "3!f[2]/[5] = !f[3#m5 + 2]/[5]& = !f[17]/[5]@&&",
         10},
        {"two and three quarters",
         "QARI10",
         {.y = 3, .z = 4, .u = 2},
         {M, P, M, M, P, P},
         "!iExpress the mixed number 2!f[3]/[4] as an improper fraction.!i",
         {"!f[7]/[4]", "!f[12]/[3]", "!f[11]/[4]", "!f[10]/[4]", "!f[13]/[5]"},
         "2!f[3]/[4] = !f[2#m4 + 3]/[4]& = !f[11]/[4]@&&",
         10},
    });
}

TEST_F(FractionFormsTest, WhatTheGeneratorsLeaveForTheirReaders) {
    // This one reference is read after each later session too, so the test relies on NewSession
    // keeping the same object.
    auto& K = AlgebraCompKestal::P();
    Run(QStringLiteral("QARI8"), 1, {.y = 4, .z = 6, .u = 3}, Kind::Interactive, {P, P, P});
    // This is the highest common factor of y and z alone; the working's divisor of 6 is q times u.
    EXPECT_EQ(K.q, 2);
    EXPECT_EQ(K.AP1, QStringLiteral("!f[12]/[18]"));
    NewSession();
    Run(QStringLiteral("QARI9"), 1, {.y = 4, .z = 6, .u = 3}, Kind::Interactive, {P, P, P, P, P});
    EXPECT_EQ(K.q, 2);
    EXPECT_EQ(K.AP1, QStringLiteral("!f[22]/[6]"));
    EXPECT_EQ(K.AP2, QStringLiteral("3"));
    NewSession();
    Run(QStringLiteral("QARI10"), 1, {.y = 2, .z = 5, .u = 3}, Kind::Interactive, {P, P, P, P, P, P});
    // The roles differ from QARI9: here AP1 holds the whole number and AP2 the mixed number in the
    // question, while there AP1 holds the question's fraction and AP2 the whole number.
    EXPECT_EQ(K.AP1, QStringLiteral("3"));
    EXPECT_EQ(K.AP2, QStringLiteral("3!f[2]/[5]"));
}

} // namespace
