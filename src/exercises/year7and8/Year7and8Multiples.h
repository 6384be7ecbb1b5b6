#pragma once
// Year 7-8 generators of multiples and factors: the first five multiples of a number,
// common multiples, the lowest common multiple of two or three numbers and the highest
// common factor of two. Each question passes through its question generator, its choice
// builder and its answer generator, in that order; the topic's table (factors_table.cpp)
// says which codes each one serves.

namespace Year7and8Question {
void QuestionFactors36(); // "QFAC36", "QWHO18": the first five multiples
void QuestionFactors37(); // "QFAC37", "QWHO19": common multiples of two numbers
void QuestionFactors38(); // "QFAC38", "QWHO20": lowest common multiple of two numbers
void QuestionFactors39(); // "QFAC39", "QWHO21": lowest common multiple of three numbers
void QuestionFactors42(); // "QFAC42", "QWHO23", "QTDL54": highest common factor
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
void CreateAnswersFactors36(); // "CAF36"
void CreateAnswersFactors37(); // "CAF37"
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
void AnswerFactors36();
void AnswerFactors37();
void AnswerFactors38();
void AnswerFactors39();
void AnswerFactors42();
} // namespace Year7and8Answer
