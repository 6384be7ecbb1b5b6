#pragma once
// Year 7-8 generators of angles between lines and in triangles: vertically opposite,
// alternate, corresponding and allied angles; classifying a triangle; the missing angle,
// isosceles and equilateral triangles, and an exterior angle. Each question passes
// through its question generator, its choice builder and its answer generator, in that
// order; the topic's tables (geometry_table.cpp, polygons_table.cpp) say which codes each
// one serves.

namespace Year7and8Question {
// The question sentence of the lettered-angle questions, with its working space.
void AskRL2();
void QuestionGeometry31(); // "QGEO31": vertically opposite angles
void QuestionGeometry33(); // "QGEO33", "QGEO34", "QGEO35": angles at parallel lines
void QuestionPol1();       // "QPOL1", "QGEO39": classify a triangle
void QuestionPol2();       // "QPOL2", "QGEO40": the missing angle
void QuestionPol4();       // "QPOL4", "QGEO41": an isosceles triangle
void QuestionPol5();       // "QPOL5", "QGEO42": an equilateral triangle
void QuestionPol8();       // "QPOL8", "QGEO43": an exterior angle
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
void CreateAnswersGeometry31(); // "CAG31"
void CreateAnswersGeometry33(); // "CAG33"
void CreateAnswersPol2();       // "CAPOL2"
void CreateAnswersPol8();       // "CAPOL8"
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
void AnswerGeometry31();
void AnswerGeometry33(); // "QGEO33", "QGEO34"
void AnswerGeometry35();
void AnswerPol1();
void AnswerPol2();
void AnswerPol4();
void AnswerPol5();
void AnswerPol8();
} // namespace Year7and8Answer
