#pragma once
// Core generators of square roots, index notation, powers of ten and standard form, the
// distributive law, percentages and ratios. Each question code runs its three
// procedures in this order: the question generator (CoreQuestion), the choice builder
// (CoreMultipleChoiceAnswers) and the answer generator (CoreAnswer); they share only
// AlgebraCompKestal::P() and MultipleChoiceAnswers::P() (see CoreContract.h).
#include <QString>

namespace CoreQuestion {

// Square roots: the exact root of a perfect square ("QROO1", "QPTH10"; the negative
// root for "QROO11", "QPTH11") and a root to two decimal places ("QROO2", "QPTH12").
void QuestionRootsAndTheirApplications1();
void QuestionRootsAndTheirApplications2();

// Index notation: a repeated product in index form ("QIND1", "QROO13", "QROO17",
// "QIND29") and the value of a power ("QIND2", "QROO19", "QIND31").
void QuestionIndices1();
void QuestionIndices2();

// Powers of ten, four variants by y ("QIND19", "QROO25"), and standard form ("QIND21",
// "QROO26").
void QuestionIndices19();
void QuestionIndices21();

// One bracket ("QTDL1", "QTDL44", "QTDL45") and two brackets with like terms ("QTDL4").
void QuestionTheDistributiveLaw1();
void QuestionTheDistributiveLaw4();

// Percentages as fractions and decimals: whole percentage as a fraction ("QPAI1",
// "QPAI23"), mixed-number percentage as a fraction ("QPAI2", "QPAI24"), percentage as
// a decimal ("QPAI3", "QPAI25"), mixed-number percentage as a decimal ("QPAI4",
// "QPAI26").
void QuestionPercentagesAndInterest1();
void QuestionPercentagesAndInterest2();
void QuestionPercentagesAndInterest3();
void QuestionPercentagesAndInterest4();
// Fractions and decimals as percentages ("QPAI5", "QPAI27", "QPAI28"; "QPAI6",
// "QPAI29") and a percentage of an amount of money ("QPAI7").
void QuestionPercentagesAndInterest5();
void QuestionPercentagesAndInterest6();
void QuestionPercentagesAndInterest7();

// Ratios: y : y*z simplified or as a scale factor ("QRAP1", "QRAP3", "QRAP19",
// "QRAP21") and y : z simplified ("QRAP2", "QRAP20").
void QuestionRatioAndProportion1();
void QuestionRatioAndProportion2();

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersRootsAndTheirApplication1(); // "CAROO1"
void CreateAnswersRootsAndTheirApplication2(); // "CAROO2"

// "CAI1": the index form base^exponent with four wrong exponents from 1 to 12.
void CreateAnswersIndices1(int exponent, const QString& base);
void CreateAnswersIndices2();  // "CAI2"
void CreateAnswersIndices19(); // "CAI19"
void CreateAnswersIndices21(); // "CAI21"

void CreateAnswersTheDistributiveLaw1(); // "CATDL1"
void CreateAnswersTheDistributiveLaw4(); // "CATDL4"

// "CAPAI1" (y, 100) and "CAPAI2" (u*z + y, 100*z): the fraction in lowest terms and
// four fractions whose numerator is moved by 1 to 4.
void CreateAnswersPercentagesAndInterest1(int numerator, int denominator);
void CreateAnswersPercentagesAndInterest3(); // "CAPAI3"
void CreateAnswersPercentagesAndInterest4(); // "CAPAI4"
// The correct text of x and four texts factor * (n moved by 1, 2, 5, 10) + suffix.
void CreateAnswersPercentagesAndInterest5(int n, const QString& suffix, float factor);
void CreateAnswersPercentagesAndInterest7(); // "CAPAI7"

void CreateAnswersRatioAndProportion1(); // "CARAP1"
void CreateAnswersRatioAndProportion2(); // "CARAP2", "CARAP4"

// The builders that take arguments, as the multiple-choice setup calls them for their
// codes: parameterless entries for the dispatch table.
void ChoicesCAI1();    // CreateAnswersIndices1(z, AP6)
void ChoicesCAPAI1();  // CreateAnswersPercentagesAndInterest1(y, 100)
void ChoicesCAPAI2();  // CreateAnswersPercentagesAndInterest1(u * z + y, 100 * z)
void ChoicesCAPAI5();  // CreateAnswersPercentagesAndInterest5(y, "%", 1)
void ChoicesCAPAI6();  // CreateAnswersPercentagesAndInterest5(y * 100 / z as an Integer, "%", 1)
void ChoicesCAPAI9();  // CreateAnswersPercentagesAndInterest5(z, "%", 1)
void ChoicesCAPAI11(); // CreateAnswersPercentagesAndInterest5(y, "", 1)

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerRootsAndTheirApplications1(); // all six square-root codes
void AnswerIndices1();
void AnswerIndices2();
void AnswerIndices19();
void AnswerIndices21();
void AnswerTheDistributiveLaw1();
void AnswerTheDistributiveLaw4();
void AnswerPercentagesAndInterest1();
void AnswerPercentagesAndInterest2();
void AnswerPercentagesAndInterest3();
void AnswerPercentagesAndInterest4();
void AnswerPercentagesAndInterest5();
void AnswerPercentagesAndInterest6();
void AnswerPercentagesAndInterest7();
void AnswerRatioAndProportion1();
void AnswerRatioAndProportion2();

} // namespace CoreAnswer
