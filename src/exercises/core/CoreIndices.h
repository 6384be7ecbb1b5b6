#pragma once
// Core generators of index notation, powers of ten and standard form.
// Each question passes through its question generator, its choice builder and its answer
// generator, in that order (CoreContract.h). The topic's table
// (CoreGenerators::Indices(), in indices_table.cpp) is the one place that says which codes each one serves.
#include "GeneratorTable.h"
#include <QString>

namespace CoreQuestion {

// Index notation: a repeated product in index form ("QIND1", "QROO13", "QROO17",
// "QIND29") and the value of a power ("QIND2", "QROO19", "QIND31").
void QuestionIndices1();
void QuestionIndices2();

// Powers of ten, four variants by y ("QIND19", "QROO25"), and standard form ("QIND21",
// "QROO26").
void QuestionIndices19();
void QuestionIndices21();

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

// "CAI1": the index form base^exponent with four wrong exponents from 1 to 12.
void CreateAnswersIndices1(int exponent, const QString& base);
void CreateAnswersIndices2();  // "CAI2"
void CreateAnswersIndices19(); // "CAI19"
void CreateAnswersIndices21(); // "CAI21"

// CreateAnswersIndices1(z, AP6), as the multiple-choice setup calls it for "CAI1".
void ChoicesCAI1();

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerIndices1();
void AnswerIndices2();
void AnswerIndices19();
void AnswerIndices21();

} // namespace CoreAnswer

namespace CoreGenerators {
Generators::Table Indices();
} // namespace CoreGenerators
