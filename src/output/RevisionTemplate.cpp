/*
 * Turns a Template into the encoded line of a template file and back, and suggests a name for that
 * file. Saving runs from Write through FileContent to TemplateText; opening runs from Read to
 * Parse, where pair cuts each value out by its tag and number or boolean converts it. Both
 * directions rely on the same tag names and the same order of six cells a row, so a change on one
 * side needs its match on the other. Failures come back as a Problem to show the user: an empty
 * optional means there is nothing to report, and a ReadResult without a value has been refused. No
 * state is kept between calls.
 */
#include "RevisionTemplate.h"

#include "Catalogue.h"
#include "MLMarkup.h"
#include "QuestionCodeTable.h"
#include "fw_numbers.h"
#include "fw_safewrites.h"
#include "fw_strings.h"

#include <QRegularExpression>

namespace RevisionTemplate {

namespace {

const QString kTitleInvalid = QStringLiteral("Invalid File");

// Writes exactly the two words that boolean reads back.
QString boolText(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// The year is whatever stands before "Template" in the edition's marker, so the headline follows
// the catalogue. `why` is appended to a fixed sentence that already ends in two blanks, and so
// must be a full sentence itself.
Problem invalid(const QString& why) {
    const QString year = Catalogue::TemplateMarker().section(QStringLiteral("Template"), 0, 0);
    return {QStringLiteral("Not A Year ") + year + QStringLiteral(" Template File."), kTitleInvalid,
            QStringLiteral("The file you attempted to open is not a valid Template File.  ") + why};
}

// A whole decimal number within its bounds, nothing else.
std::optional<int> number(const QString& text, int low, int high) {
    // At most six digits, so toInt cannot overflow. A sign, a decimal point or an inner blank
    // fails the match; blanks around the number are trimmed first, and leading zeros pass: " 07 "
    // gives 7.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    const QString t = text.trimmed();
    if (!digits.match(t).hasMatch()) return std::nullopt;
    const int v = t.toInt();
    if (v < low || v > high) return std::nullopt;
    return v;
}

std::optional<bool> boolean(const QString& text) {
    if (fw::TextEquals(text, QStringLiteral("True"))) return true;
    if (fw::TextEquals(text, QStringLiteral("False"))) return false;
    return std::nullopt;
}

// Holds the value of a pair, or nothing when the pair is missing.
std::optional<QString> pair(const QString& text, const QString& tag) {
    // The closing tag is searched for only after the opening one, and the first pair of that name
    // wins. A pair with nothing between its tags gives an empty string, which differs from the
    // nullopt of a missing pair.
    const QString open = QStringLiteral("<") + tag + QStringLiteral(">");
    const QString close = QStringLiteral("</") + tag + QStringLiteral(">");
    const int a = text.indexOf(open);
    if (a < 0) return std::nullopt;
    const int from = a + int(open.size());
    const int b = text.indexOf(close, from);
    if (b < 0) return std::nullopt;
    return text.mid(from, b - from);
}

// "<" and ">" would be taken for tags when pair searches the text, and "~" separates the cells of
// the row list. Most of the others have a meaning in paths or file names.
bool badCharacter(QChar c) {
    return c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('~') || c == QLatin1Char('/') ||
           c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('*') ||
           c == QLatin1Char('?') || c == QLatin1Char('"') || c == QLatin1Char('|') ||
           c.category() == QChar::Other_Control;
}

} // namespace

// Six cells a row, in the order Parse picks them up by offset: chapter, exercise, start, end,
// code, marks. Nothing is escaped here, so the caller's titles must be free of "~" and of tags.
QString TemplateText(const Template& t) {
    QStringList cells;
    for (const Row& r : t.rows)
        cells << r.chapter << r.exercise << fw::CStr(r.start) << fw::CStr(r.end) << r.code
              << fw::CStr(r.marks);
    auto ml = [](const QString& tag, const QString& value) {
        return QStringLiteral("<") + tag + QStringLiteral(">") + value + QStringLiteral("</") + tag +
               QStringLiteral(">");
    };
    return Catalogue::TemplateMarker() + ml(QStringLiteral("Exercise"), boolText(t.interactive)) +
           ml(QStringLiteral("Example"), boolText(t.example)) +
           ml(QStringLiteral("Worksheet"), boolText(t.worksheet)) +
           ml(QStringLiteral("Test"), boolText(t.test)) + ml(QStringLiteral("EditHeading1"), t.name) +
           ml(QStringLiteral("AssignToChapterIndex"), fw::CStr(t.assignIndex)) +
           ml(QStringLiteral("AssignToChapterName"), t.assignCode) +
           ml(QStringLiteral("AssNumber"), t.assignNumber) +
           ml(QStringLiteral("ListSelections"), cells.join(QLatin1Char('~'))) +
           ml(QStringLiteral("iChapAssignIndex"), fw::CStr(t.chapAssignIndex)) +
           ml(QStringLiteral("iCurrAssignIndex"), fw::CStr(t.currAssignIndex));
}

QString FileContent(const Template& t) {
    return UF::EncWrapper(TemplateText(t)) + QStringLiteral("\r\n");
}

// Also applied by Parse to the name in a file, so a name accepted here is accepted again on
// opening. Trimming serves the empty test only: the length is taken with the outer blanks, so 200
// characters pass and 201 do not.
std::optional<Problem> CheckTypedName(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return Problem{QStringLiteral("Please type a name."), QStringLiteral("Revision Material"),
                       QStringLiteral("The revision material needs a name before it can be saved.")};
    if (name.size() > kMaxTextLength)
        return Problem{QStringLiteral("Name Too Long."), QStringLiteral("Revision Material"),
                       QStringLiteral("Please shorten the name to at most 200 characters.")};
    for (const QChar c : name)
        if (badCharacter(c))
            return Problem{
                QStringLiteral("Invalid Name."), QStringLiteral("Revision Material"),
                QStringLiteral("The name may not hold the characters < > ~ / \\ : * ? \" | .  Please "
                               "use letters, digits, blanks and ordinary punctuation only.")};
    return std::nullopt;
}

// Fills a local Template and hands it over only after the last check, so a refusal at any step
// leaves `value` empty and the caller never sees half a template.
ReadResult Parse(const QString& content) {
    ReadResult r;
    if (content.size() > kMaxFileBytes) {
        r.problem = invalid(QStringLiteral("The file is too large to be a template."));
        return r;
    }
    // Only the text before the first carriage return or line feed is decoded, which drops the line
    // end FileContent adds; later lines are ignored.
    const QString text =
        UF::DecWrapper(fw::Trim(content.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0)));
    // InStr gives 0 when the marker is absent. Testing it before any pair gives a file of another
    // edition its own message.
    if (fw::InStr(text, Catalogue::TemplateMarker()) == 0) {
        r.problem = invalid(QStringLiteral("Please attempt to open Template Files of this edition only."));
        return r;
    }
    Template t;
    // The two arrays run in parallel: the tag at k sets the flag at k, so their order must stay
    // the same.
    const char* kinds[] = {"Exercise", "Example", "Worksheet", "Test"};
    bool* flags[] = {&t.interactive, &t.example, &t.worksheet, &t.test};
    int on = 0;
    for (int k = 0; k < 4; ++k) {
        const auto v = pair(text, QString::fromLatin1(kinds[k]));
        const auto b = v ? boolean(*v) : std::nullopt;
        // Tests whether a value was read, not whether it is true: "False" passes, while a missing
        // pair or any other word refuses the file.
        if (!b) {
            r.problem = invalid(QStringLiteral("Its kind of material is missing or damaged."));
            return r;
        }
        *flags[k] = *b;
        on += *b ? 1 : 0;
    }
    // Four times "False" gives 0 and two times "True" gives 2; both are refused.
    if (on != 1) {
        r.problem = invalid(QStringLiteral("It must be of exactly one kind of material."));
        return r;
    }
    // The Problem from CheckTypedName is used only as a yes or no, since its wording addresses
    // someone typing a name.
    const auto name = pair(text, QStringLiteral("EditHeading1"));
    if (!name || CheckTypedName(*name)) {
        r.problem = invalid(QStringLiteral("Its name is missing or holds characters that are not allowed."));
        return r;
    }
    t.name = *name;
    // A missing pair becomes an empty string, which number refuses, so missing, malformed and out
    // of range values all end in the one refusal below.
    const auto assignIndex =
        number(pair(text, QStringLiteral("AssignToChapterIndex")).value_or(QString()), 0, kMaxAssignIndex);
    const auto chapIndex =
        number(pair(text, QStringLiteral("iChapAssignIndex")).value_or(QString()), 0, kMaxAssignIndex);
    const auto currIndex =
        number(pair(text, QStringLiteral("iCurrAssignIndex")).value_or(QString()), 0, kMaxAssignIndex);
    const auto assNumber =
        number(pair(text, QStringLiteral("AssNumber")).value_or(QString()), 1, kMaxAssignNumber);
    static const QRegularExpression chapterCode(QStringLiteral("^Q[A-Z]{3}$"));
    const QString code = pair(text, QStringLiteral("AssignToChapterName")).value_or(QString());
    if (!assignIndex || !chapIndex || !currIndex || !assNumber || !chapterCode.match(code).hasMatch()) {
        r.problem = invalid(QStringLiteral("Its chapter or number is missing or out of range."));
        return r;
    }
    t.assignIndex = *assignIndex;
    t.chapAssignIndex = *chapIndex;
    t.currAssignIndex = *currIndex;
    // Rebuilt from the parsed number, so "07" in a file becomes "7".
    t.assignNumber = fw::CStr(*assNumber);
    t.assignCode = code;

    const QString selections = pair(text, QStringLiteral("ListSelections")).value_or(QString());
    // Empty cells are kept by the split, so the offsets hold: 12 fields are two rows, and 13 are
    // refused because a cell is missing or one too many.
    const QStringList fields = selections.split(QLatin1Char('~'));
    if (selections.isEmpty() || fields.size() % 6 != 0) {
        r.problem = invalid(QStringLiteral("Its list of exercises is empty or incomplete."));
        return r;
    }
    if (fields.size() / 6 > kMaxRows) {
        r.problem = invalid(QStringLiteral("Its list of exercises is too long."));
        return r;
    }
    int total = 0;
    for (int k = 0; k < fields.size(); k += 6) {
        Row row;
        row.chapter = fields[k];
        row.exercise = fields[k + 1];
        // Start and end are item numbers and may go up to 2000; the length of the range is limited
        // separately below.
        const auto start = number(fields[k + 2], 1, kMaxQuestionsPerRow * 10);
        const auto end = number(fields[k + 3], 1, kMaxQuestionsPerRow * 10);
        row.code = fields[k + 4].trimmed();
        const auto marks = number(fields[k + 5], 1, kMaxMarks);
        // Blanks alone count as empty, but the titles are stored as they came; only the code is
        // trimmed.
        const bool emptyCell = row.chapter.trimmed().isEmpty() || row.exercise.trimmed().isEmpty();
        if (emptyCell || row.chapter.size() > kMaxTextLength || row.exercise.size() > kMaxTextLength) {
            r.problem =
                invalid(QStringLiteral("A row of its list of exercises has an empty or damaged title."));
            return r;
        }
        if (!QuestionCodeTable::Contains(row.code)) {
            r.problem =
                invalid(QStringLiteral("A row names a question code that this edition does not have."));
            return r;
        }
        // The three presence tests must come first, as the comparisons read the values. The range
        // counts both ends: 1801 to 2000 is 200 questions and passes, 1800 to 2000 is 201 and is
        // refused.
        if (!start || !end || !marks || *end < *start || *end - *start + 1 > kMaxQuestionsPerRow) {
            r.problem = invalid(
                QStringLiteral("A row's start, end or marks are missing, out of range or out of order."));
            return r;
        }
        row.start = *start;
        row.end = *end;
        row.marks = *marks;
        // Summed row by row, so loading stops at the row that passes the limit: with three rows of
        // 200 the third brings 600, over 500.
        total += row.end - row.start + 1;
        if (total > kMaxTotalQuestions) {
            r.problem = invalid(QStringLiteral("It asks for more questions than a set can hold."));
            return r;
        }
        t.rows.append(row);
    }
    r.value = t;
    return r;
}

ReadResult Read(const fw::FolderItem& file) {
    ReadResult r;
    // Only a regular file is read: a named pipe or a device in its place is not readable.
    if (file.IsNull() || !file.Exists() || !file.IsRegularFile() || !file.IsReadable()) {
        r.problem = {
            QStringLiteral("File Read Error."), QStringLiteral("File Access..."),
            QStringLiteral("The software can't read the revision template file at the moment.  Another "
                           "teacher or student may have read access to the file at the moment or you do "
                           "not have read privileges to the folder in which the file is stored.  Please "
                           "try again soon.")};
        return r;
    }
    fw::TextInputStream in = fw::TextInputStream::Open(file, kMaxFileBytes);
    if (!in.IsOpen() || in.LastErrorCode() != fw::kNoError) {
        // This code from a failed open is told as a file over the size limit passed to Open, so it
        // needs testing before the general message.
        if (in.LastErrorCode() == fw::kDiskFull) {
            r.problem = invalid(QStringLiteral("The file is too large to be a template."));
            return r;
        }
        r.problem = {
            QStringLiteral("File Open Error."), QStringLiteral("File Access..."),
            QStringLiteral("The software can't read the contents of the revision template file at the "
                           "moment.  Another teacher or student may have read access to the file at the "
                           "moment.  Please try again soon.")};
        return r;
    }
    return Parse(in.ReadAll());
}

// With year "7", entry 0, number "3" and the name "St. Mary's  Quiz 1" the result is
// "Yr7Rev_Ch1_Topic3_St_Mary's_Quiz_1.txt": the dot goes, each blank becomes "_", and the double
// blank is reduced at the end.
QString SuggestedFileName(const Template& t, const QString& year) {
    QString cleaned;
    // Whole characters, so that a letter beyond the basic plane stays; a combining mark
    // (an accent, a vowel sign) stays with the letter it belongs to.
    bool afterLetter = false;
    for (const uint u : t.name.toUcs4()) {
        const QChar::Category category = QChar::category(char32_t(u));
        const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                          category == QChar::Mark_Enclosing;
        if (u == '.' || u == ',') continue;
        if (u == ' ')
            cleaned += QLatin1Char('_');
        else if (QChar::isLetterOrNumber(char32_t(u)) || u == '-' || u == '\'' || (mark && afterLetter))
            cleaned += QStringView(QChar::fromUcs4(char32_t(u)));
        // Stays true through a run of marks, so a letter with two accents keeps both. A digit sets
        // it false, so a mark after a digit is dropped.
        afterLetter = QChar::isLetter(char32_t(u)) || (mark && afterLetter);
    }
    // The chapter number is that of the assigned chapter entry (entry 0 is chapter 1).
    QString name = QStringLiteral("Yr") + year + QStringLiteral("Rev_Ch") + fw::CStr(t.assignIndex + 1) +
                   QStringLiteral("_Topic") + t.assignNumber + QStringLiteral("_") + cleaned +
                   QStringLiteral(".txt");
    // Done on the whole name, so a blank at the start of the typed name also merges with the "_"
    // after the topic number.
    name.replace(QStringLiteral("__"), QStringLiteral("_"));
    return name;
}

namespace {
Problem refusal(fw::AtSaveName at, const fw::FolderItem& file) {
    return Problem{QStringLiteral("Save Error Occurred."), QStringLiteral("File Save Error"),
                   fw::SaveNameRefusal(at, QStringLiteral("\"%1\"").arg(file.Name())) +
                       QStringLiteral(".  The revision template was not saved.")};
}
} // namespace

// A null file gives nothing here; Write reports that case with its own message.
std::optional<Problem> RefusedAtName(const fw::FolderItem& file) {
    if (file.IsNull()) return std::nullopt;
    const fw::AtSaveName at = fw::SaveRefusedAt(file.Path());
    // Something that is not a file is refused as the window always refused it.
    if (at == fw::AtSaveName::Free || at == fw::AtSaveName::NotAFile) return std::nullopt;
    return refusal(at, file);
}

std::optional<Problem> Write(const fw::FolderItem& file, const Template& t, bool replace) {
    return Write(file, t, replace, [] { return true; });
}

// An empty result means either that the file was saved or that `landing` said no, so a caller that
// needs to tell them apart must remember what its `landing` answered.
std::optional<Problem> Write(const fw::FolderItem& file, const Template& t, bool replace,
                             const std::function<bool()>& landing) {
    const Problem saveError{
        QStringLiteral("Save Error Occurred."), QStringLiteral("File Save Error"),
        QStringLiteral(
            "An error has occurred.  Cannot export scores to specified directory.  The likely cause of "
            "this error is the current user login does not have write permission access to the "
            "directory specified.")};
    if (file.IsNull()) return saveError;
    if (file.Exists() && !replace)
        return Problem{
            QStringLiteral("File Already Exists."), QStringLiteral("Warning"),
            QStringLiteral("A file of that name is already in the folder.  Please choose another name "
                           "or confirm that it should be replaced.")};
    fw::TextOutputStream out = fw::TextOutputStream::Create(file);
    // The specific refusal is tested before the general one, since both find the stream not open
    // and only this one can name what stands in the way.
    if (!out.IsOpen() && out.RefusedAt() != fw::AtSaveName::Free) return refusal(out.RefusedAt(), file);
    if (!out.IsOpen()) return saveError;
    out.Write(FileContent(t));
    // Not closed, the stream drops what it wrote and the old file stays.
    if (!landing()) return std::nullopt;
    // The save counts only once Close succeeds, so its failure is reported like a failed open.
    if (!out.Close()) return saveError;
    return std::nullopt;
}

// A row from 3 to 5 gives items 3, 4 and 5 of its code; a row whose end is below its start gives
// none. The cap of 500 also holds for a Template that did not come through Parse: the list is cut
// there without a message.
QVector<QPair<QString, int>> Questions(const Template& t) {
    QVector<QPair<QString, int>> list;
    for (const Row& r : t.rows)
        for (int item = r.start; item <= r.end && list.size() < kMaxTotalQuestions; ++item)
            list.append({r.code, item});
    return list;
}

} // namespace RevisionTemplate
