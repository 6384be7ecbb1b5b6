#pragma once
// Year 7 generator of temperatures on a number line ("QSLG14"): four cities' temperatures,
// five drawn number lines to choose from, and the correct line as the worked solution.
// Its row is in graphs_table.cpp.

namespace Year7Question {
void QuestionStraightLineGraphs14();
} // namespace Year7Question

namespace Year7MultipleChoiceAnswers {
void CreateAnswersStraightLineGraphs14(); // "CASLG14"
} // namespace Year7MultipleChoiceAnswers

namespace Year7Answer {
void AnswerStraightLineGraphs14();
} // namespace Year7Answer
