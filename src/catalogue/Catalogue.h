#pragma once
// The course contents as the rest of the program asks for them: chapter titles and
// their catalogue columns, catalogue cells, chapter codes, item counts and default
// lengths, the start and end question choices of an exercise, the saved revision
// exercises and the reading page of a question code. The data is in
// catalogue_table.cpp; these routines read the session state (Version, SetQuestion,
// ChapterHeading, aRevise) as the windows do.
#include "fw_folderitem.h"
#include "fw_variant.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace ChangePresentation1 {

// Index 0: the catalogue column (2k - 1 for chapter k) of the chapter title equal to the
// heading ("Chapter 1.  Whole Numbers" gives 1), the current ChapterHeading when the
// heading is empty; an empty Variant when no title matches. Index above 0: the title at
// that position ("Chapter k.  Name" at 2k - 1, the empty text elsewhere).
fw::Variant ChapterNumber(int index, const QString& heading);
// A cell of the edition's catalogue: column 2k - 1 the exercise titles of chapter k,
// column 2k their question codes, rows 1 to 50; the empty text for any other cell.
QString ExerChos(int row, int column);
// "QMIS" for a revision chapter title (but not "Arithmetic Revision"), otherwise the
// first four characters of the first question code of the chapter at the column.
QString ChapCodeSetQues(const QString& chapterTitle, int column);
// Appends "k.  Name" for every chapter of the edition, in order.
void AddChapterNames(QStringList& popup);
// The number of items the code in SetQuestion offers; 50 for codes not in the table.
int MaxNumQues();
// The default number of questions of the exercise in SetQuestion.
int SRec();

// The start and end choices of an exercise. With exercise index -1 the choices are
// disabled and left as they are (refill false); otherwise both lists hold "1" up to the
// number of items, the start is "1" and the end the default number of questions.
struct StartEndQues {
    bool enabled = false;
    bool refill = false;
    QStringList numbers;
    int startIndex = -1;
    int endIndex = -1;
};
// Sets SetQuestion and SubTopicHeading for the exercise at that place of the chapter's
// list (catalogue column `column`), or for revision row `reviseRow` of aRevise when it
// is 0 or more; empties both for index -1.
StartEndQues ResetStartEndQues(int exerciseIndex, int column, int reviseRow);

// Fills aRevise from the revision templates of the program's revision folder and of
// the network revision folder, when the list has not been read yet or `reload` is true.
// A program's revision folder that is there but cannot be read is reported.
void GetSavedMiscExerInfo(bool reload);
// The list as the windows that only show it ask for it: whether it is held. When it is not
// and no read is under way, it is read behind the caller, on a thread of its own (the
// network folder lies on the class share, which may answer late or not at all), and
// installed on the application's thread when read, the reload hook told; a folder that
// cannot be read is told then. A read asked for later (GetSavedMiscExerInfo, or one asked
// for with `reload`) makes its result count for nothing. With `reload` the list is read
// again behind the caller, the list held standing until the new one is installed (a
// template saved to the network folder); it then gives false.
bool BeginSavedMiscExerInfo(bool reload = false);
// Told every time the list is read again on request (reload true: an import, a template
// saved to the network folder) and when a read behind the window is installed, so that
// the contents can offer the chapters that now have revision exercises. The windows
// install it; none by default.
void SetRevisionListReloaded(std::function<void()> handler);
// Appends to aRevise one row per revision template of the folder (every item that is
// not a folder and whose name holds ".txt", decoded, holding the edition's marker and
// a title); `firstRow` is the row the first new template takes (rows before it stay).
// Returns the number of rows aRevise has afterwards. A folder that exists but cannot be
// read is reported.
int GetMiscExerFor_aRevise(const fw::FolderItem& folder, int firstRow);
// File > "Import Exercises...": copies into the program's revision folder every revision
// template of the folder whose name holds ".txt" and "Yr" + YrStr + "Rev" and is not the
// file of a loaded revision exercise, reloads the list and reports "Import Success." or
// why nothing was imported. A template whose name is taken in the revision folder by
// anything else (a file that did not load, a link, a link to nothing) is never written
// there, nor is anything written through a link; the report names every template left
// out that way or because its copy could not be written, with the reason. Returns the
// number of files copied.
int ImportNewExercises(const fw::FolderItem& from);

} // namespace ChangePresentation1

namespace ExChos7 {
// Opens the reading page of SetQuestion ("Support Reading"); a code without a page
// opens nothing.
void RelevantLinks7();
// The page of a code under the book folder of its chapter: "section/page", or empty.
QString RelevantPage(const QString& questionCode);
} // namespace ExChos7

// The link routines of the other editions: nothing to open in this edition.
namespace ExChos8 {
void RelevantLinks8();
}
namespace ExChos9 {
void RelevantLinks9();
}
namespace ExChos10 {
void RelevantLinks10();
}

namespace Catalogue {
// Registers the editions' link routines with ChangePresentation1::RelevantLinks.
void InstallReadingLinks();
// The exercises of a chapter (1-based) of the edition, as "title" and "code" lists.
QStringList ExerciseTitles(int chapter);
QStringList ExerciseCodes(int chapter);
// Fills the question set of questions first to last of the exercise `code`: QuesAry
// (row 0 the exercise code, one row per item with the code and the item number),
// NumberOfQuestions and iQNumAdj. A code whose question takes k items gives k rows per
// question, items k(first - 1) + 1 to k * last, numbered on from 1. False (and nothing
// changed) for an empty code or a range that does not run from 1 upwards.
bool FillExerciseSet(const QString& code, int first, int last);
// Every question code of the edition's catalogue, chapter by chapter.
QStringList AllCodes();
// The marker that makes a decoded text a revision template of this edition.
QString TemplateMarker();
} // namespace Catalogue
