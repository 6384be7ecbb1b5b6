#pragma once
// Core generators of geometry: angles of isosceles, right and equilateral triangles;
// sides and angles of parallelograms, rectangles, squares and quadrilaterals;
// complements, supplements and angles at a point. Each question passes through its
// question generator, its choice builder and its answer generator, in that order
// (CoreContract.h). The topic's table (CoreGenerators::Geometry(), in
// geometry_table.cpp) names each generator with the codes it serves; rows whose
// procedure is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace CoreQuestion {

// Isosceles triangle with two pronumeral angles; the answer is a pair ("QGEO1", "QPOL3").
void QuestionGeometry1();
// Right triangle whose acute angles are multiples of one pronumeral ("QGEO3", "QPOL7").
void QuestionGeometry3();
// Equilateral triangle with two sides as multiples of two pronumerals ("QGEO5", "QPOL6").
void QuestionGeometry5();
// Parallelogram with a pronumeral angle and side ("QGEO14", "QPOL10").
void QuestionGeometry14();
// Rectangle with two pronumeral sides, or square with one ("QGEO15", "QPOL11", "QGEO44").
void QuestionGeometry15();
// One angle of a quadrilateral is a pronumeral ("QGEO21", "QPOL9").
void QuestionGeometry21();
// Complement, supplement or angles at a point ("QGEO22", "QGEO29", "QGEO30", "QGEO32").
void QuestionGeometry22();
// The sentence of the diagram forms of QuestionGeometry22.
void AskRL();

} // namespace CoreQuestion

namespace CoreMultipleChoiceAnswers {

void CreateAnswersGeometry1();  // "CAG1": pairs
void CreateAnswersGeometry3();  // "CAG3", "CAFUR4": factor-table entries of 90
void CreateAnswersGeometry5();  // "CAG5": pairs
void CreateAnswersGeometry14(); // "CAG14": pairs
void CreateAnswersGeometry15(); // "CAG15": pairs (rectangle) or numbers (square)
void CreateAnswersGeometry22(); // "CAG22": degrees in words, plain numbers on diagrams

} // namespace CoreMultipleChoiceAnswers

namespace CoreAnswer {

void AnswerGeometry1();
void AnswerGeometry3();
void AnswerGeometry5();
void AnswerGeometry14();
void AnswerGeometry15();
void AnswerGeometry21();
void AnswerGeometry22();

} // namespace CoreAnswer

namespace CoreGenerators {
Generators::Table Geometry();
} // namespace CoreGenerators
