#pragma once
// Year 7-8 generators of whole numbers. The topic's table (Year7and8Generators::Whole(), in
// whole_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7and8Question {
// "QWHO4": two addends of two to six digits, or four smaller ones, to add in columns.
void QuestionWhole4();
// "QWHO6": the difference of two numbers, the second the smaller.
void QuestionWhole6();
// "QWHO7", "QINT8": a multiplication fact; AP1 and AP2 the two factors.
void QuestionWhole7();
// "QWHO8", "QWHO9", "QWHO10": z times the multiplier y.
void QuestionWhole8();
// "QWHO12", "QINT11": y * z divided by z; AP1 to AP4 the pieces of the check.
void QuestionWhole12();
// "QWHO13": a three-digit y * z divided by the one-digit y.
void QuestionWhole13();
// "QWHO14": division or multiplication before addition.
void QuestionWhole14();
// "QWHO15": brackets first.
void QuestionWhole15();
// "QWHO16": two or three steps in one of five templates by i Mod 5.
void QuestionWhole16();
// "QWHO17": a unit fraction "of" a number, in one of three templates by i Mod 3.
void QuestionWhole17();
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
// Wrong sums and differences at a distance chosen by the item number, written with the
// thousands separator; x becomes the correct text.
void CreateAnswersWhole4();
void CreateAnswersWhole6();
// Products with one factor moved by 1 or 2 within 1 to 9; x is not changed.
void CreateAnswersWhole7();
// Other multiples of the one-digit factor below 100, else steps of 10; x is not changed.
void CreateAnswersWhole8();
// Wrong products at a distance chosen by the item number; x becomes the correct text.
void CreateAnswersWhole9();
void CreateAnswersWhole10();
// Wrong values of the order-of-operations expressions; x is not changed.
void CreateAnswersWhole14();
void CreateAnswersWhole16();
void CreateAnswersWhole17();
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
void AnswerWhole4();
void AnswerWhole6();
void AnswerWhole7();
void AnswerWhole8();
void AnswerWhole10();
void AnswerWhole12();
void AnswerWhole13();
// "QWHO14" and "QWHO15".
void AnswerWhole14();
void AnswerWhole16();
void AnswerWhole17();
} // namespace Year7and8Answer

namespace Year7and8Generators {
Generators::Table Whole();
} // namespace Year7and8Generators
