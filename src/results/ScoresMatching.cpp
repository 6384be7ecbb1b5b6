/*
 * Turns scores file names into class, student and account tag, and builds the lists and limits a
 * load works with. ParseScoresFileName splits a name, with SplitTaggedStudent taking the student
 * part; GetRelevantFiles runs it over a folder's names, and StudentsOfClass filters the rows that
 * come out. LoadRequest::Matches tests parsed parts against a chosen level. The chapter list and
 * the date range stand apart from the file names. Nothing here keeps state between calls, and
 * texts are compared ignoring case.
 */
#include "ScoresMatching.h"

#include "Folders.h"
#include "ResultsFiles.h"
#include "fw_date.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>

namespace Results {

namespace {

const QString kStudent = QStringLiteral("Student");
constexpr int kFirstYear = 2005;
constexpr int kLastYear = 9999;

// The negated test also catches a value that compares false with everything. The upper limit is
// applied before the conversion to int, so a huge number cannot overflow it: "1999" gives 2005,
// "123456" gives 9999.
int yearOf(const QString& yearText) {
    const double v = fw::Val(yearText);
    if (!(v >= kFirstYear)) return kFirstYear;
    return v > kLastYear ? kLastYear : int(v);
}

// Index 0 gives 1 and 11 gives 12; an index of -1, as a list without a selection reports, counts
// as January.
int monthOf(int monthIndex) {
    return std::clamp(monthIndex + 1, 1, 12);
}

} // namespace

// ---- Scores file names -------------------------------------------------------------

std::optional<ScoresFileParts> ParseScoresFileName(const QString& fileName, const QString& yrStr) {
    const QString prefix = QStringLiteral("yr") + yrStr + QStringLiteral("Class");
    const QString ext = QStringLiteral(".txt");
    // Ensures at least one character between prefix and extension, so the two cannot overlap and
    // the length passed to mid below stays positive.
    if (fileName.size() <= prefix.size() + ext.size()) return std::nullopt;
    if (!fileName.startsWith(prefix, Qt::CaseInsensitive) || !fileName.endsWith(ext, Qt::CaseInsensitive))
        return std::nullopt;
    const QString body = fileName.mid(prefix.size(), fileName.size() - prefix.size() - ext.size());
    // The first "Student" ends the class: the body "9AStudentSmith_Ann" is cut at 2, into "9A" and
    // "Smith_Ann". A cut of -1 means the word is absent, 0 that the class is empty.
    const qsizetype cut = body.indexOf(kStudent, 0, Qt::CaseInsensitive);
    if (cut <= 0) return std::nullopt;
    ScoresFileParts parsed;
    parsed.className = body.left(cut);
    if (!IsCheckedClassName(parsed.className) ||
        !SplitTaggedStudent(body.mid(cut + kStudent.size()), &parsed.studentFileName, &parsed.accountTag))
        return std::nullopt;
    parsed.displayName = UF::SetStudLastFirstName(parsed.studentFileName);
    return parsed;
}

QString ScoresFileParts::FileStudent() const {
    return accountTag.isEmpty() ? studentFileName : studentFileName + kAccountTagMark + accountTag;
}

// The first mark belongs to the name itself and only the second starts the tag, so "Smith_Ann" has
// no tag, and any further mark stays in the tag for IsAccountTag to judge. The outputs are written
// only on success.
bool SplitTaggedStudent(const QString& part, QString* studentFileName, QString* accountTag) {
    const qsizetype first = part.indexOf(kAccountTagMark);
    const qsizetype second = first < 0 ? -1 : part.indexOf(kAccountTagMark, first + 1);
    const QString student = second < 0 ? part : part.left(second);
    const QString tag = second < 0 ? QString() : part.mid(second + 1);
    if (!IsCheckedStudentFileName(student) || (second >= 0 && !IsAccountTag(tag))) return false;
    *studentFileName = student;
    *accountTag = tag;
    return true;
}

// ---- Class and student lists ---------------------------------------------------------

void PopUpMenuSort(QStringList& list, const QString& s) {
    for (const QString& row : list)
        if (fw::TextEquals(row, s)) return;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (fw::TextCompare(s, list[i]) < 0) {
            list.insert(i, s);
            return;
        }
    list.append(s);
}

namespace {

// The texts sorted once, ignoring case, each once (the first of texts equal but for
// case): what PopUpMenuSort gives text by text, for a list of many thousand.
QStringList sortedOnce(QStringList texts) {
    // Stable, so that of texts differing only in case the earliest given stays in front and is the
    // one kept; std::unique drops only neighbours, hence the sort first.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return fw::TextCompare(a, b) < 0; });
    const auto end = std::unique(texts.begin(), texts.end(),
                                 [](const QString& a, const QString& b) { return fw::TextEquals(a, b); });
    texts.erase(end, texts.end());
    return texts;
}

} // namespace

RelevantFiles GetRelevantFiles(const QStringList& fileNames, const QString& yrStr,
                               const QHash<QString, QString>& ownerTagOf) {
    RelevantFiles out;
    QStringList classes;
    for (const QString& name : fileNames) {
        auto parsed = ParseScoresFileName(name, yrStr);
        if (!parsed) continue;
        // Another account's files of a name are a student of their own to choose: the name
        // with the account's tag. A tagged file is its owner's, under the owner's tag,
        // whatever tag a classmate gave its name.
        if (!parsed->accountTag.isEmpty()) {
            // Looked up by the whole file name as given. A tagged file the hash does not know
            // keeps the tag in its name.
            const auto owner = ownerTagOf.constFind(name);
            if (owner != ownerTagOf.constEnd()) parsed->accountTag = *owner;
        }
        // Rows stay in the order of the files, and a student with several files gets several;
        // StudentsOfClass removes the repeats.
        out.rows.push_back({UF::SetStudLastFirstName(parsed->FileStudent()), parsed->className});
        classes << parsed->className;
    }
    out.classes = sortedOnce(std::move(classes));
    return out;
}

QStringList StudentsOfClass(const QVector<StudentClassRow>& rows, const QString& className) {
    QStringList students;
    for (const StudentClassRow& row : rows)
        if (fw::TextEquals(row.className, className)) students << row.displayName;
    return sortedOnce(std::move(students));
}

// ---- The exercises of a chapter ------------------------------------------------------

QString GetCodeOrName2(const QString& code, const QString& name) {
    return code.size() == 4 ? name : code;
}

// An index outside 1 to Count() gives an empty key.
QString ChapterExercises::Key(int i) const {
    if (i < 1 || i > Count()) return {};
    return GetCodeOrName2(codes.value(i - 1), names.value(i - 1));
}

ChapterExercises GetAllChapterExerNames(const QStringList& catalogueNames, const QStringList& catalogueCodes,
                                        bool revisionChapter, const QString& chapterCode,
                                        const QVector<RevisionExercise>& revisions) {
    ChapterExercises out;
    if (!revisionChapter) {
        // Takes at most 50 names and stops at the first empty one. A missing code is stored as
        // empty, which keeps both lists the same length.
        for (qsizetype r = 0; r < catalogueNames.size() && r < 50; ++r) {
            if (catalogueNames[r].isEmpty()) break;
            out.names << catalogueNames[r];
            out.codes << catalogueCodes.value(r);
        }
    }
    // Insertion never goes before this index, so revision exercises cannot land among the
    // chapter's own.
    const int own = out.Count();
    for (const RevisionExercise& revision : revisions) {
        if (!fw::TextEquals(revision.chapterCode, chapterCode)) continue;
        const double number = fw::Val(revision.title.left(3));
        qsizetype at = out.names.size();
        // Looks for the first revision with a larger number: 2 goes between 1 and 3. Equal numbers
        // keep the order they were given in, as the test is strict.
        for (qsizetype j = own; j < out.names.size(); ++j)
            if (fw::Val(out.names[j].left(3)) > number) {
                at = j;
                break;
            }
        // Both lists take the entry at the same index, or names and codes would no longer pair up.
        out.names.insert(at, revision.title);
        out.codes.insert(at, chapterCode);
    }
    return out;
}

// ---- Date range ----------------------------------------------------------------------

double RangeStartSeconds(const QString& yearText, int monthIndex) {
    return fw::Date::FromParts(yearOf(yearText), monthOf(monthIndex), 1, 0, 0, 1).TotalSeconds();
}

double RangeEndSeconds(const QString& yearText, int monthIndex) {
    int year = yearOf(yearText);
    int month = monthOf(monthIndex) + 1;
    // December 2024 becomes January 2025, from which the subtraction below steps back to 31
    // December, 23:59:59. Working back from the next month needs no month lengths or leap years.
    if (month > 12) {
        month = 1;
        ++year;
    }
    // Five seconds into the next month less six: the last second of this one.
    return fw::Date::FromParts(year, month, 1, 0, 0, 5).TotalSeconds() - 6;
}

// ---- Load request --------------------------------------------------------------------

bool LoadRequest::Matches(const ScoresFileParts& name) const {
    // Only level, class and student decide here; the chapter, the dates and tagByOwner are not
    // consulted.
    switch (level) {
    case AnalysisLevel::Year:
        return true;
    case AnalysisLevel::ClassAggregate:
    case AnalysisLevel::ClassIndividual:
        return !className.isEmpty() && fw::TextEquals(name.className, className);
    case AnalysisLevel::Student:
        // FileStudent includes the tag, so a request for "Smith_Ann" does not take a tagged file
        // of that name.
        return !className.isEmpty() && !studentFileName.isEmpty() &&
               fw::TextEquals(name.className, className) &&
               fw::TextEquals(name.FileStudent(), studentFileName);
    }
    return false;
}

} // namespace Results
