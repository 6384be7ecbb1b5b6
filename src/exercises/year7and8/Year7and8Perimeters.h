#pragma once
// Year 7-8 generators of perimeters. The topic's table (Year7and8Generators::Perimeters(), in
// perimeters_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7and8Generators {
Generators::Table Perimeters();
} // namespace Year7and8Generators

// Metric lengths: converting between units (QPER13 to QPER16, QPER23), comparing five
// lengths (QPER18, QPER19), adding and subtracting lengths (QPER20, QPER21) and worded
// length problems (QPER22).
namespace Year7and8Question {
void QuestionPerimeters13();
void QuestionPerimeters14();
void QuestionPerimeters15();
void QuestionPerimeters16();
// The five lengths of the comparison questions, their sorted order, the comparison line
// and the answer; the callers frame the question themselves.
void SetPer18Ques();
void QuestionPerimeters19();
void QuestionPerimeters20();
void QuestionPerimeters21();
void QuestionPerimeters22();
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
void CreateAnswersPerimeters13();
void CreateAnswersPerimeters14();
void CreateAnswersPerimeters15();
void CreateAnswersPerimeters16();
void CreateAnswersPerimeters18();
void CreateAnswersPerimeters19();
void CreateAnswersPerimeters20();
void CreateAnswersPerimeters21();
void CreateAnswersPerimeters22();
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
// The working of a conversion to a larger unit, by division in one or two steps.
void ConvMet1();
// The working of a conversion to a smaller unit, by multiplication in two or three steps.
void ConvMet2();
void AnswerPerimeters14();
void AnswerPerimeters15();
void AnswerPerimeters16();
void AnswerPerimeters18();
void AnswerPerimeters20();
void AnswerPerimeters21();
void AnswerPerimeters22();
void AnswerPerimeters23();
} // namespace Year7and8Answer
