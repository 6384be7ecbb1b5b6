#pragma once
// Year 7-8 generators of percentages and interest. The topic's table (Year7and8Generators::Percentages(), in
// percentages_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
//
// The question generators leave the display pieces AP1 to AP8 (and "QPAI34" its unit
// factor in u) for the builder and the worked solution of the same question; nothing
// clears them between questions, so each reader reads only the pieces its code and item
// were given.
#include "GeneratorTable.h"

namespace Year7and8Question {
// "QPAI30": a fraction as a percentage, to four decimal places; x the text of it.
void QuestionPercentagesAndInterest30();
// "QPAI31": a whole percentage of a quantity; x the Integer y u.
void QuestionPercentagesAndInterest31();
// "QPAI32": five short stories by i mod 5 (deposit, retirement savings, donation,
// library books, cinema); x the Integer answer.
void QuestionPercentagesAndInterest32();
// "QPAI33": a test mark as a percentage; x the rounded percentage as a Double.
void QuestionPercentagesAndInterest33();
// "QPAI34": one quantity as a percentage of another in a larger unit; x the rounded
// percentage as a Double, u the number of small units in the large one.
void QuestionPercentagesAndInterest34();
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
// "CAPAI26": the decimal of the mixed percentage with its numerator moved by 1 to 4.
void CreateAnswersPercentagesAndInterest26();
// "CAPAI30": percentages 0.5 to 2 away, "%" added; x the correct text.
void CreateAnswersPercentagesAndInterest30();
// "CAPAI32": amounts around x by the story's step; money with the currency symbol.
void CreateAnswersPercentagesAndInterest32();
// "CAPAI33": percentages 5 or 2 apart by the wording, kept within 0 to 100.
void CreateAnswersPercentagesAndInterest33();
// "CAPAI34": percentages 2 apart, kept within 0 to 100.
void CreateAnswersPercentagesAndInterest34();
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
void AnswerPercentagesAndInterest26();
void AnswerPercentagesAndInterest30();
void AnswerPercentagesAndInterest31();
void AnswerPercentagesAndInterest32();
void AnswerPercentagesAndInterest33();
void AnswerPercentagesAndInterest34();
} // namespace Year7and8Answer

namespace Year7and8Generators {
Generators::Table Percentages();
} // namespace Year7and8Generators
