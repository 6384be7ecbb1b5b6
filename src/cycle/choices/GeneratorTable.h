#pragma once
// The row type of the generator tables. Every topic's exercise library exports one
// table of rows; the cycle's dispatch (ExChos) reads the topics' tables in order.
//
// A row names the question codes it serves and the multiple-choice codes whose builder
// it holds, with three procedures: the question generator and the answer generator of
// its question codes, and the choice builder of its multiple-choice codes. Which
// multiple-choice code a question uses comes from the question-code table, not from the
// row.
//
// A procedure slot is in one of three states:
//  - empty ({}): this row does not supply it; another row or layer does;
//  - named, not built ({"Year7Question.QuestionWhole1", nullptr}): this row is where it
//    goes, but it is not written yet, so codes that need it are refused;
//  - built ({"CoreAnswer.AnswerIndices1", &CoreAnswer::AnswerIndices1}).
#include <span>

namespace Generators {

using Run = void (*)();

struct Procedure {
    const char* procedure = nullptr; // the procedure's name (or its generic calls), for messages
    Run run = nullptr;               // nullptr until the procedure is built

    constexpr bool Listed() const { return procedure != nullptr; }
};

struct Row {
    const char* codes = "";       // question codes, separated by spaces
    const char* choiceCodes = ""; // multiple-choice codes, separated by spaces
    Procedure question;
    Procedure choices;
    Procedure answer;
};

using Table = std::span<const Row>;

} // namespace Generators
