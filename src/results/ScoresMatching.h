#pragma once
// Which scores files and lines a load of the analysis takes: the parts of a scores file
// name, the class and student lists, the exercises of a chapter, the date range and the
// load request that matches the chosen level, class and student.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace Results {

// ---- Scores file names -------------------------------------------------------------

// The parts of a scores file name "yr" + year + "Class" + class + "Student" + student
// file name + ".txt", the student file name followed by "_" and an account's tag where
// another account used the name first. Class and student are checked as typed names are;
// a name that does not have this form, or whose parts fail the check, gives nothing.
struct ScoresFileParts {
    QString className;
    QString studentFileName; // Surname_First
    QString displayName;     // Surname, First
    QString accountTag;      // empty for the name's plain file
    // The student part of the file's names: Surname_First, or Surname_First_tag.
    QString FileStudent() const;
};
// The student part of a file name, "Surname_First" or "Surname_First_tag": the student
// file name and the tag (empty for none); false when it has neither form.
bool SplitTaggedStudent(const QString& part, QString* studentFileName, QString* accountTag);
std::optional<ScoresFileParts> ParseScoresFileName(const QString& fileName, const QString& yrStr);

// ---- Class and student lists ---------------------------------------------------------

// Puts s into the list in ascending order (ignoring case) unless the list holds it.
void PopUpMenuSort(QStringList& list, const QString& s);

struct StudentClassRow {
    QString displayName;
    QString className;
};
struct RelevantFiles {
    QVector<StudentClassRow> rows; // one per scores file whose name parses
    QStringList classes;           // sorted, each once
};
// A tagged file is listed under its owner's tag where `ownerTagOf` (by file name) knows it.
RelevantFiles GetRelevantFiles(const QStringList& fileNames, const QString& yrStr,
                               const QHash<QString, QString>& ownerTagOf = {});
// The display names of the students of a class, sorted, each once.
QStringList StudentsOfClass(const QVector<StudentClassRow>& rows, const QString& className);

// ---- The exercises of a chapter ------------------------------------------------------

// A saved revision exercise: its title (number in the first three characters) and the
// four-character code of the chapter it is filed under.
struct RevisionExercise {
    QString title;
    QString chapterCode;
};

// Exercise i (1-based) is names[i - 1] with codes[i - 1]; a revision exercise carries
// its chapter's four-character code.
struct ChapterExercises {
    QStringList names;
    QStringList codes;
    int Count() const { return int(names.size()); }
    // The key by which exercise i is matched: its code, or its name when the code is
    // exactly four characters long.
    QString Key(int i) const;
};
// The chapter's own exercises (unless it is the revision chapter), then the revision
// exercises filed under chapterCode, in the order of their numbers.
ChapterExercises GetAllChapterExerNames(const QStringList& catalogueNames, const QStringList& catalogueCodes,
                                        bool revisionChapter, const QString& chapterCode,
                                        const QVector<RevisionExercise>& revisions);
// The name when the code is exactly four characters long, otherwise the code.
QString GetCodeOrName2(const QString& code, const QString& name);

// ---- Date range ----------------------------------------------------------------------

// Year text below 2005, not a number or empty counts as 2005; monthIndex 0 is January.
// The first second of the range: day 1 at 00:00:01.
double RangeStartSeconds(const QString& yearText, int monthIndex);
// The last second: the month's last day at 23:59:59.
double RangeEndSeconds(const QString& yearText, int monthIndex);

// ---- Load request --------------------------------------------------------------------

enum class AnalysisLevel { Year, ClassAggregate, ClassIndividual, Student };

// What one load reads. Files are matched on their parsed class and student, letter case
// ignored: a class level takes exactly that class, the student level exactly that class
// and student, an account's tag and all (studentFileName "Surname_First" or
// "Surname_First_tag": one account's files). A request without the class or student its
// level needs matches nothing.
struct LoadRequest {
    AnalysisLevel level = AnalysisLevel::Year;
    QString className;
    QString studentFileName;
    QString chapterCode; // "QWHO", "QMIS" for the revision chapter
    int chapterColumn = 0;
    bool allAttempts = true;
    double fromSeconds = 0;
    double toSeconds = 0;
    // The teacher's view: a tagged file is its owner's, whatever tag its name carries, so a
    // tagged student (Surname_First_tag) takes the tagged files of her name whose owner's
    // tag is that one (AccountTagOf).
    bool tagByOwner = false;
    bool Matches(const ScoresFileParts& name) const;
    bool StudentLayout() const { return level == AnalysisLevel::ClassIndividual; }
};

} // namespace Results
