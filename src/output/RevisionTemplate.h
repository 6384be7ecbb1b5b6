#pragma once
// The revision template file: one selection of the revision material window (kind,
// name, number, chapter assignment, ranges of exercises with their marks) as one line
// of Base64 of the edition's marker and eleven ML pairs. Templates in the shared
// revision folder come from anyone: the reader checks every value and refuses a file
// with a message rather than load part of it.
#include "fw_folderitem.h"

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace RevisionTemplate {

struct Row {
    QString chapter;  // the chapter entry, "1.  Whole Numbers"
    QString exercise; // the exercise entry, "3.  Addition"
    int start = 1;
    int end = 1;
    QString code; // question code of the exercise
    int marks = 1;
    bool operator==(const Row&) const = default;
};

struct Template {
    bool interactive = true;
    bool example = false;
    bool worksheet = false;
    bool test = false;
    QString name;
    int assignIndex = 0;  // entry of the chapter-assignment list, 0 to 15
    QString assignCode;   // four-letter chapter code, "QMIS" for the Revision chapter
    QString assignNumber; // "1" to "50"
    QVector<Row> rows;
    int chapAssignIndex = 0;
    int currAssignIndex = 0;
    bool operator==(const Template&) const = default;
};

// Limits of what a template may hold.
constexpr int kMaxRows = 100;
constexpr int kMaxQuestionsPerRow = 200;
constexpr int kMaxTotalQuestions = 500;
constexpr int kMaxAssignIndex = 15;
constexpr int kMaxAssignNumber = 50;
constexpr int kMaxMarks = 10;
constexpr int kMaxTextLength = 200;
constexpr qint64 kMaxFileBytes = 256 * 1024;

// A message for the user: headline, title and explanation.
struct Problem {
    QString message;
    QString title;
    QString explanation;
};

// The decoded template text (marker and pairs) and the file's content (its Base64
// and a line end).
QString TemplateText(const Template& t);
QString FileContent(const Template& t);

// The template a file's content holds, or the reason it is refused. Every value is
// checked: the marker, exactly one kind, the name, the chapter index, code and number,
// and each row (known question code, start and end in order and in range, marks,
// no empty cell), with caps on rows and questions.
struct ReadResult {
    std::optional<Template> value;
    Problem problem;
};
ReadResult Parse(const QString& content);
// Reads a file (size capped) and parses it.
ReadResult Read(const fw::FolderItem& file);

// A typed name is refused when it holds "<", ">", "~", a path character or a control
// character, or is empty after trimming; the message says why.
std::optional<Problem> CheckTypedName(const QString& name);

// "Yr" + year + "Rev_Ch" + chapter number + "_Topic" + number + "_" + cleaned name +
// ".txt", with "__" made "_"; only letters (with their combining marks), digits, "-",
// "'" and "_" stay in the name.
QString SuggestedFileName(const Template& t, const QString& year);

// What stands at the file's name in a folder others may write bars its save, told as what
// it is: a link (never followed there) or another account's file. Nothing otherwise.
std::optional<Problem> RefusedAtName(const fw::FolderItem& file);

// Writes the template into the file (whole, through a temporary file). Refuses to
// replace an existing file unless `replace` is true, and what RefusedAtName refuses.
// Returns the problem, if any.
std::optional<Problem> Write(const fw::FolderItem& file, const Template& t, bool replace);
// The same for a save its asker may give up on while the folder does not answer: once the
// file is written whole beside its target, `landing` is asked whether it is still wanted;
// false drops it (the old file stays) and gives nothing.
std::optional<Problem> Write(const fw::FolderItem& file, const Template& t, bool replace,
                             const std::function<bool()>& landing);

// The questions the template sets, in order: (question code, item number).
QVector<QPair<QString, int>> Questions(const Template& t);

} // namespace RevisionTemplate
