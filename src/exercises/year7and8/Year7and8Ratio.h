#pragma once
// Year 7-8 generators of ratio and proportion. The topic's table (Year7and8Generators::Ratio(), in
// ratio_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
//
// Every question leaves the correct ratio as text in x ("3 : 5"); the builders put that
// text in the correct slot and leave x as it is, so marking compares the chosen text
// with it.
#include "GeneratorTable.h"

namespace Year7and8Question {
// "QRAP18": a picture of y shapes of u sides and z of v sides (2 a circle); x "y : z".
void QuestionRatioAndProportion18();
// "QRAP22": two lengths in different metric units by item tier; x in lowest terms. The
// metre and kilometre tiers also leave both lengths in metres in v and w.
void QuestionRatioAndProportion22();
// "QRAP23": two quantities of money, time, temperature, capacity or mass by item tier.
void QuestionRatioAndProportion23();
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
// "CARAP18": the counts reversed and both counts moved together.
void CreateAnswersRatioAndProportion18();
// "CARAP22", "CARAP23": the first term moved by 1 to 4, each wrong ratio in lowest
// terms; r and s are left holding the two terms of the correct ratio.
void CreateAnswersRatioAndProportion22();
void CreateAnswersRatioAndProportion23();
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
void AnswerRatioAndProportion18();
void AnswerRatioAndProportion22();
void AnswerRatioAndProportion23();
} // namespace Year7and8Answer

namespace Year7and8Generators {
Generators::Table Ratio();
} // namespace Year7and8Generators
