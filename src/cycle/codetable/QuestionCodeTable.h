#pragma once
// The question-code table: for every question code of the course its multiple-choice
// code (which names the builder of the five choices) and its variable count (how many
// drawn values, in the order y, z, u, v, w, t, r, s, identify one question of that
// code for the acceptance rules). The table is constant data; see
// question_code_table.cpp.
#include <QString>
#include <span>

namespace QuestionCodeTable {

struct Row {
    const char* code;               // "Q" + topic + number, e.g. "QFDE17"
    const char* multipleChoiceCode; // "CA" + letters + number, e.g. "CAEIS1"
    int variableCount;              // 1 to 8
};

// Every row, grouped by topic, in number order within a topic.
std::span<const Row> Rows();

// The row of a question code, or nullptr when the code is not in the table. Codes are
// matched whole ("QFDE1" never matches "QFDE17"); letter case is ignored, as the
// framework's text comparison does.
const Row* Find(const QString& questionCode);

bool Contains(const QString& questionCode);
// The multiple-choice code of a question code, or the empty text when it is unknown.
QString MultipleChoiceCode(const QString& questionCode);
// The variable count of a question code, or 0 when it is unknown.
int VariableCount(const QString& questionCode);

} // namespace QuestionCodeTable
