#pragma once
// The worked-solution text of the current question (AnsStr) and the pieces that go
// around the question text: marks notes, worksheet room, diagram positions and the
// fixed phrases of the working.
#include <QString>

namespace ObjectsModule {
// Design units of one row of question text.
inline constexpr int kRowHeight = 22;
// Height in design units of `rows` rows of question text.
int SetRH(int rows);
} // namespace ObjectsModule

namespace UF {

// AnsStr := QuesStr, an empty row, the blue bold heading "Solution:", a new line, working.
void AddToQues(const QString& working);
// The same with a lead text between the question and the heading.
void AddToQues2(const QString& lead, const QString& working);
void AddToAns(const QString& text);
// Ends the line ("@&"), or ends it and leaves an empty row ("@&&").
void Ans1L();
void Ans2L();

// "(n !imark(s)!i)" of question iLoop while a test carries marks; else the empty text.
QString ShowMarks(bool onNewLine);
// Vertical position of a diagram under `rows` rows of question text. Worksheets and
// solution sheets have no heading row, so their diagrams sit higher.
int SetYPos1L(int rows);
int SetYPos2L(int rows);
// Room for a diagram on a worksheet: eight or nine row breaks, only in the worksheet pass.
QString WshPic8CR();
QString WshPic9CR();

QString GiveReas(const QString& ending);
// An italic note at the end of a working line.
QString Brack(const QString& text);
// "a = 30!d, b = 150!d"
QString TwoAns(const QString& firstName, int firstValue, const QString& secondName, int secondValue,
               const QString& unit);

} // namespace UF
