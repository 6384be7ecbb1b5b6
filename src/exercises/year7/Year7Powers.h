#pragma once
// Year 7 generators of square numbers and powers: the n-th square number, a square in
// expanded form, a sum or difference of two squares or of two powers, and five powers
// put in ascending or descending order. Each question passes through its question
// generator, its choice builder and its answer generator, in that order; the topic's
// table (roots_table.cpp) says which codes each one serves.

namespace Year7Question {
void QuestionRoots12(); // "QROO12": the n-th square number
void QuestionRoots14(); // "QROO14": a square in expanded form
void QuestionRoots16(); // "QROO16": a sum or difference of two squares
void QuestionRoots20(); // "QROO20": a sum or difference of two powers
void QuestionRoots21(); // "QROO21", "QROO22": five powers in ascending or descending order
} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {
void CreateAnswersRoots14(); // "CAROO14"
void CreateAnswersRoots21(); // "CAROO21"
} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {
void AnswerRoots12();
void AnswerRoots14();
void AnswerRoots16();
void AnswerRoots20();
void AnswerRoots21(); // "QROO21" and "QROO22"
} // namespace Year7Answer
