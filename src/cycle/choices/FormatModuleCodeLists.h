#pragma once
// The question codes that the layout and row rules treat apart (data in
// format_code_lists_table.cpp). Codes compare whole, ignoring letter case.
#include <QString>
#include <span>

namespace FormatModuleCodes {

using CodeList = std::span<const char* const>;

bool InList(CodeList list, const QString& code);

// Layout of the choices.
CodeList EmptyLineBeforeChoices(); // always "&&" before the choices
CodeList ChoicesKeptOnSheets();    // choices follow the question on sheets, unlettered
CodeList OwnChoices();             // no choices prepared by the layout
CodeList ThreeBlankRows();         // "&&&" after the choices
CodeList FiveBlankRows();          // "&&&&&"
CodeList SevenBlankRows();         // "&&&&&&&"
CodeList DrawnChoices18Rows();     // the question, then 18 empty rows
CodeList DrawnChoices19Rows();     // the question, then 19 empty rows

// Rows and storage of an answered question.
CodeList ResponseOnNewLine(); // a line break before the response unless it holds a fraction
CodeList AlignedAnswerPart(); // "#g000000000" + AP7 into QuesAry column 3

} // namespace FormatModuleCodes
