#pragma once
// Year 7 angle and bearing generators: naming an angle from its letters, the type of an
// angle, and true and conventional bearings read from a compass. Each question passes
// through its question generator, its choice builder and its worked solution, in that
// order; they talk only through AlgebraCompKestal::P() and MultipleChoiceAnswers::P().
// The rows of geometry_table.cpp name each of them with the codes it serves.

namespace Year7Question {
// The angle marked in a lettered diagram, named by its three letters ("QGEO27").
void QuestionGeometry27();
// Acute, right, obtuse, straight, reflex or a perigon ("QGEO28").
void QuestionGeometry28();
// The true bearing of P read from a compass diagram ("QGEO36").
void QuestionGeometry36();
// A three-figure bearing described as a compass direction ("QGEO37").
void QuestionGeometry37();
// A conventional bearing written as a true bearing ("QGEO38").
void QuestionGeometry38();
} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {
void CreateAnswersGeometry27(); // "CAG27": the orders of the three letters
void CreateAnswersGeometry28(); // "CAG28": five of the six type names
void CreateAnswersGeometry36(); // "CAG36": three-figure bearings with the degree sign
void CreateAnswersGeometry37(); // "CAG37": conventional bearings
} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {
void AnswerGeometry27();
void AnswerGeometry28();
void AnswerGeometry36();
void AnswerGeometry37();
void AnswerGeometry38();
} // namespace Year7Answer
