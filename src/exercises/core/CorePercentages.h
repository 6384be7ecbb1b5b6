#pragma once
// Core generators of percentages: as fractions and decimals, fractions and decimals as
// percentages, and a percentage of an amount of money.
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order (CoreContract.h). The topic's table
// (CoreGenerators::Percentages(), in percentages_table.cpp) is the one place that says which codes each one
// serves.
#include "GeneratorTable.h"
#include <QString>

namespace CoreQuestion {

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

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

// "CAPAI1" (y, 100) and "CAPAI2" (u*z + y, 100*z): the fraction in lowest terms and
// four fractions whose numerator is moved by 1 to 4.
void CreateAnswersPercentagesAndInterest1(int numerator, int denominator);
void CreateAnswersPercentagesAndInterest3(); // "CAPAI3"
void CreateAnswersPercentagesAndInterest4(); // "CAPAI4"
// The correct text of x and four texts factor * (n moved by 1, 2, 5, 10) + suffix.
void CreateAnswersPercentagesAndInterest5(int n, const QString& suffix, float factor);
void CreateAnswersPercentagesAndInterest7(); // "CAPAI7"

// The builders that take arguments, as the multiple-choice setup calls them for their
// codes: parameterless procedures for the table.
void ChoicesCAPAI1();  // CreateAnswersPercentagesAndInterest1(y, 100)
void ChoicesCAPAI2();  // CreateAnswersPercentagesAndInterest1(u * z + y, 100 * z)
void ChoicesCAPAI5();  // CreateAnswersPercentagesAndInterest5(y, "%", 1)
void ChoicesCAPAI6();  // CreateAnswersPercentagesAndInterest5(y * 100 / z as an Integer, "%", 1)
void ChoicesCAPAI9();  // CreateAnswersPercentagesAndInterest5(z, "%", 1)
void ChoicesCAPAI11(); // CreateAnswersPercentagesAndInterest5(y, "", 1)

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerPercentagesAndInterest1();
void AnswerPercentagesAndInterest2();
void AnswerPercentagesAndInterest3();
void AnswerPercentagesAndInterest4();
void AnswerPercentagesAndInterest5();
void AnswerPercentagesAndInterest6();
void AnswerPercentagesAndInterest7();

} // namespace CoreAnswer

namespace CoreGenerators {
Generators::Table Percentages();
} // namespace CoreGenerators
