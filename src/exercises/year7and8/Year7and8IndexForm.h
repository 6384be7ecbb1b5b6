#pragma once
// Year 7-8 generators of index notation: a power written in expanded form, and a whole
// number written in simplest index form or as a product of prime factors. Each question
// passes through its question generator, its choice builder and its answer generator, in
// that order; the topic's table (roots_table.cpp) says which codes each one serves.

namespace Year7and8Question {
void QuestionRoots18(); // "QROO18", "QIND30": a power in expanded form
void QuestionRoots23(); // "QROO23", "QROO24", "QIND32", "QIND33": a number in index form
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
void CreateAnswersRoots18(); // "CAROO18": the expanded form with other exponents
void CreateAnswersRoots23(); // "CAROO23": powers with a moved base or exponent
void CreateAnswersRoots24(); // "CAROO24": factorisations with moved exponents
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
void AnswerRoots18();
void AnswerRoots23(); // every index-form code
} // namespace Year7and8Answer
