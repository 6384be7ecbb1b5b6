#include "ScoresAnalysis.h"

#include "ClassNames.h"

#include "Folders.h"
#include "MLMarkup.h"
#include "ResultsFiles.h"
#include "SignInSettle.h"
#include "UF_numbers.h"
#include "fw_date.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <sys/stat.h>

namespace Results {

namespace {

const QString kStudent = QStringLiteral("Student");
const QString kOverall = QStringLiteral("Overall");
const QString kScoreHeading = QStringLiteral("Score");
const QString kHiddenTime = QStringLiteral("Hidden Time");
const QString kScoreMask = QStringLiteral("##0%");
constexpr int kFirstYear = 2005;
constexpr int kLastYear = 9999;
constexpr int kExerciseColumnWidth = 45;
constexpr int kOverallColumnWidth = 47;
constexpr int kNameColumnReserve = 200;
constexpr int kFewestExerciseColumns = 11;

QString folded(const QString& s) {
    return s.toCaseFolded();
}

int yearOf(const QString& yearText) {
    const double v = fw::Val(yearText);
    if (!(v >= kFirstYear)) return kFirstYear;
    return v > kLastYear ? kLastYear : int(v);
}

int monthOf(int monthIndex) {
    return std::clamp(monthIndex + 1, 1, 12);
}

// The text before the first "." (the whole text when there is none).
QString beforeDot(const QString& s) {
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    return dot < 0 ? s : s.left(dot);
}

double numberOf(const QString& s) {
    const double v = fw::Val(s);
    return std::isfinite(v) ? v : 0;
}

} // namespace

// ---- Scores file names -------------------------------------------------------------

std::optional<ScoresFileParts> ParseScoresFileName(const QString& fileName, const QString& yrStr) {
    const QString prefix = QStringLiteral("yr") + yrStr + QStringLiteral("Class");
    const QString ext = QStringLiteral(".txt");
    if (fileName.size() <= prefix.size() + ext.size()) return std::nullopt;
    if (!fileName.startsWith(prefix, Qt::CaseInsensitive) || !fileName.endsWith(ext, Qt::CaseInsensitive))
        return std::nullopt;
    const QString body = fileName.mid(prefix.size(), fileName.size() - prefix.size() - ext.size());
    const qsizetype cut = body.indexOf(kStudent, 0, Qt::CaseInsensitive);
    if (cut <= 0) return std::nullopt;
    ScoresFileParts parsed;
    parsed.className = body.left(cut);
    parsed.studentFileName = body.mid(cut + kStudent.size());
    if (!IsCheckedClassName(parsed.className) || !IsCheckedStudentFileName(parsed.studentFileName))
        return std::nullopt;
    parsed.displayName = UF::SetStudLastFirstName(parsed.studentFileName);
    return parsed;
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

RelevantFiles GetRelevantFiles(const QStringList& fileNames, const QString& yrStr) {
    RelevantFiles out;
    for (const QString& name : fileNames) {
        const auto parsed = ParseScoresFileName(name, yrStr);
        if (!parsed) continue;
        out.rows.push_back({parsed->displayName, parsed->className});
        PopUpMenuSort(out.classes, parsed->className);
    }
    return out;
}

QStringList StudentsOfClass(const QVector<StudentClassRow>& rows, const QString& className) {
    QStringList students;
    for (const StudentClassRow& row : rows)
        if (fw::TextEquals(row.className, className)) PopUpMenuSort(students, row.displayName);
    return students;
}

// ---- The exercises of a chapter ------------------------------------------------------

QString GetCodeOrName2(const QString& code, const QString& name) {
    return code.size() == 4 ? name : code;
}

QString ChapterExercises::Key(int i) const {
    if (i < 1 || i > Count()) return {};
    return GetCodeOrName2(codes.value(i - 1), names.value(i - 1));
}

ChapterExercises GetAllChapterExerNames(const QStringList& catalogueNames, const QStringList& catalogueCodes,
                                        bool revisionChapter, const QString& chapterCode,
                                        const QVector<RevisionExercise>& revisions) {
    ChapterExercises out;
    if (!revisionChapter) {
        for (qsizetype r = 0; r < catalogueNames.size() && r < 50; ++r) {
            if (catalogueNames[r].isEmpty()) break;
            out.names << catalogueNames[r];
            out.codes << catalogueCodes.value(r);
        }
    }
    const int own = out.Count();
    for (const RevisionExercise& revision : revisions) {
        if (!fw::TextEquals(revision.chapterCode, chapterCode)) continue;
        const double number = fw::Val(revision.title.left(3));
        qsizetype at = out.names.size();
        for (qsizetype j = own; j < out.names.size(); ++j)
            if (fw::Val(out.names[j].left(3)) > number) {
                at = j;
                break;
            }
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
    if (month > 12) {
        month = 1;
        ++year;
    }
    // Five seconds into the next month less six: the last second of this one.
    return fw::Date::FromParts(year, month, 1, 0, 0, 5).TotalSeconds() - 6;
}

// ---- Load request --------------------------------------------------------------------

bool LoadRequest::Matches(const ScoresFileParts& name) const {
    switch (level) {
    case AnalysisLevel::Year:
        return true;
    case AnalysisLevel::ClassAggregate:
    case AnalysisLevel::ClassIndividual:
        return !className.isEmpty() && fw::TextEquals(name.className, className);
    case AnalysisLevel::Student:
        return !className.isEmpty() && !studentFileName.isEmpty() &&
               fw::TextEquals(name.className, className) &&
               fw::TextEquals(name.studentFileName, studentFileName);
    }
    return false;
}

// ---- Score lines and records ---------------------------------------------------------

std::optional<ScoreLineFields> ReadScoreLineText(const QString& decoded) {
    if (decoded.contains(QStringLiteral("<Password>"), Qt::CaseInsensitive)) return std::nullopt;
    const QStringList f = decoded.split(QLatin1Char(','));
    ScoreLineFields line;
    line.code = f.value(0);
    const double correct = fw::Val(f.value(1));
    const double answered = fw::Val(f.value(2));
    line.seconds = fw::Val(f.value(3));
    line.savedAt = fw::Val(f.value(4));
    line.heading = f.value(5);
    if (!std::isfinite(correct) || !std::isfinite(answered) || !std::isfinite(line.seconds) ||
        !std::isfinite(line.savedAt))
        return std::nullopt;
    line.correct = fw::ToInteger(correct);
    line.answered = fw::ToInteger(answered);
    if (line.correct < 0 || line.answered < 0 || line.correct > line.answered) return std::nullopt;
    // A line stored with a negative time (a set worked across a clock change) is still
    // the student's score: shown, with no time.
    if (line.seconds < 0) line.seconds = 0;
    return line;
}

std::optional<double> ScoreRecord::Fraction() const {
    if (answered <= 0) return std::nullopt;
    return double(correct) / double(answered);
}

QString MergeOutcome::ProgressText() const {
    switch (kind) {
    case Kind::Added:
        return QStringLiteral("Adding to score record ") + QString::number(row);
    case Kind::Latest:
        return QStringLiteral("Latest results for score record ") + QString::number(row);
    case Kind::Stored:
        break;
    }
    return QStringLiteral("Storing score record ") + QString::number(row);
}

std::optional<MergeOutcome> StudentEntry::Merge(const ScoreLineFields& line, bool allAttempts) {
    const QString key = folded(line.code) + QChar(0x1f) + folded(line.heading);
    const auto found = m_index.constFind(key);
    if (found == m_index.constEnd()) {
        if (m_records.size() >= kMaxScoreRecords) return std::nullopt;
        m_index.insert(key, int(m_records.size()));
        m_records.push_back({line.code, line.correct, line.answered, line.seconds, line.heading});
        return MergeOutcome{MergeOutcome::Kind::Stored, int(m_records.size())};
    }
    ScoreRecord& r = m_records[*found];
    if (allAttempts) {
        r.correct += line.correct;
        r.answered += line.answered;
        r.seconds += line.seconds;
        return MergeOutcome{MergeOutcome::Kind::Added, *found + 1};
    }
    r.correct = line.correct;
    r.answered = line.answered;
    r.seconds = line.seconds;
    return MergeOutcome{MergeOutcome::Kind::Latest, *found + 1};
}

// ---- History table -------------------------------------------------------------------

QString HistoryGrid::ShownCell(int row, int column) const {
    const QString cell = Cell(row, column);
    if (column != 0) return cell;
    QString beside;
    if (studentLayout)
        beside = besideName.value(folded(cell));
    else if (exerciseOfRow.value(row, -1) == 0)
        beside = besideOverall;
    return beside.isEmpty() ? cell : cell + QLatin1Char(' ') + beside;
}

QVector<QStringList> HistoryGrid::ShownRows() const {
    QVector<QStringList> shown = rows;
    for (int row = 0; row < shown.size(); ++row)
        if (!shown[row].isEmpty()) shown[row][0] = ShownCell(row, 0);
    return shown;
}

QString HistoryGrid::Cell(int row, int column) const {
    if (row < 0 || row >= rows.size()) return {};
    return rows[row].value(column);
}

QString ScoreText(std::optional<double> fraction) {
    if (!fraction || !std::isfinite(*fraction)) return {};
    return fw::Format(*fraction, kScoreMask);
}

namespace {

// The first exercise (1-based) of each key, case folded.
QHash<QString, int> exerciseIndex(const ChapterExercises& exercises) {
    QHash<QString, int> index;
    for (int r = 1; r <= exercises.Count(); ++r) {
        const QString key = folded(exercises.Key(r));
        if (!key.isEmpty() && !index.contains(key)) index.insert(key, r);
    }
    return index;
}

int exerciseOf(const QHash<QString, int>& index, const ScoreRecord& record) {
    const QString key = folded(GetCodeOrName2(record.code, record.heading));
    return key.isEmpty() ? 0 : index.value(key, 0);
}

void setTimeCells(QStringList& row, double seconds, qint64 answered) {
    if (answered > 0) {
        const double perQuestion = seconds / double(answered);
        row[kColTime] = UF::FmtTime(perQuestion);
        row[kColHiddenTime] = fw::CStr(perQuestion);
    } else {
        // Nothing answered: no time per question, the raw seconds stay.
        row[kColTime] = fw::CStr(seconds);
        row[kColHiddenTime] = fw::CStr(seconds);
    }
}

} // namespace

HistoryGrid BuildExerciseLayout(const StudentEntry& entry, const ChapterExercises& exercises, bool onFile,
                                const ProgressFn& progress) {
    HistoryGrid grid;
    grid.onFile = onFile;
    grid.exerciseCount = exercises.Count();
    grid.headings = {QStringLiteral("Exercise"),      QStringLiteral("Correct"),
                     QStringLiteral("Attempts"),      kScoreHeading,
                     QStringLiteral("Time/Question"), kHiddenTime};
    if (onFile) grid.headings << QStringLiteral("On File") << QString();
    grid.columnCount = onFile ? 7 : 5;
    const int width = int(grid.headings.size());
    const int n = exercises.Count();

    // The record shown for each exercise: a later record of the same key replaces it.
    QVector<const ScoreRecord*> shown(n + 1, nullptr);
    const QHash<QString, int> index = exerciseIndex(exercises);
    for (const ScoreRecord& record : entry.Records())
        if (const int r = exerciseOf(index, record)) {
            if (progress) progress(QStringLiteral("Results for exercise ") + QString::number(r));
            shown[r] = &record;
        }

    qint64 totalCorrect = 0, totalAnswered = 0;
    double totalSeconds = 0;
    bool anyRecord = false;
    for (int r = 1; r <= n; ++r) {
        QStringList row(width);
        const QString name = exercises.names.value(r - 1);
        row[kColExercise] = name.isEmpty() ? exercises.Key(r) : name;
        if (const ScoreRecord* record = shown[r]) {
            anyRecord = true;
            row[kColCorrect] = fw::CStr(record->correct);
            row[kColAttempts] = fw::CStr(record->answered);
            row[kColScore] = ScoreText(record->Fraction());
            setTimeCells(row, record->seconds, record->answered);
            totalCorrect += record->correct;
            totalAnswered += record->answered;
            totalSeconds += record->seconds;
        }
        grid.rows.push_back(row);
        grid.exerciseOfRow.push_back(r);
    }
    QStringList overall(width);
    overall[kColExercise] = kOverall;
    if (anyRecord) {
        overall[kColCorrect] = fw::CStr(totalCorrect);
        overall[kColAttempts] = fw::CStr(totalAnswered);
        overall[kColScore] =
            ScoreText(totalAnswered > 0 ? std::optional<double>(double(totalCorrect) / double(totalAnswered))
                                        : std::nullopt);
        setTimeCells(overall, totalSeconds, totalAnswered);
    }
    grid.rows.push_back(overall);
    grid.exerciseOfRow.push_back(0);
    return grid;
}

HistoryGrid BuildStudentLayout(const QVector<StudentEntry>& entries, const ChapterExercises& exercises,
                               const ProgressFn& progress) {
    HistoryGrid grid;
    grid.studentLayout = true;
    const int n = exercises.Count();
    grid.exerciseCount = n;
    grid.headings << QStringLiteral("Student Name");
    for (int r = 1; r <= n; ++r)
        grid.headings << QStringLiteral("Ex.") + QString::number(r);
    grid.headings << kOverall;
    grid.columnCount = n + 2;
    const QHash<QString, int> index = exerciseIndex(exercises);
    for (qsizetype k = 0; k < entries.size(); ++k) {
        if (progress) progress(QStringLiteral("Retrieving record ") + QString::number(k + 1));
        const StudentEntry& entry = entries[k];
        QStringList row(n + 2);
        row[0] = entry.displayName;
        qint64 correct = 0, answered = 0;
        bool any = false;
        // Every record of an exercise counts in the totals; the last one gives its cell.
        for (const ScoreRecord& record : entry.Records()) {
            const int r = exerciseOf(index, record);
            if (!r) continue;
            row[r] = ScoreText(record.Fraction());
            correct += record.correct;
            answered += record.answered;
            any = true;
        }
        if (any && answered > 0) row[n + 1] = ScoreText(double(correct) / double(answered));
        grid.rows.push_back(row);
        grid.exerciseOfRow.push_back(0);
    }
    SortHistory(grid, 0, true);
    return grid;
}

int CompareHistoryRows(const HistoryGrid& grid, int row1, int row2, int column) {
    int c = column;
    if (!grid.studentLayout && column == kColTime) c = kColHiddenTime;
    const QString s1 = grid.Cell(row1, c);
    const QString s2 = grid.Cell(row2, c);
    if (s1.isEmpty() && s2.isEmpty()) return 0;
    if (s1.isEmpty()) return -1;
    if (s2.isEmpty()) return 1;
    if (column == 0) {
        const int t = fw::TextCompare(s1, s2);
        return t < 0 ? -1 : (t > 0 ? 1 : 0);
    }
    const bool score = grid.headings.value(c) == kScoreHeading;
    const double v1 = numberOf(score ? s1.chopped(1) : s1);
    const double v2 = numberOf(score ? s2.chopped(1) : s2);
    return v1 < v2 ? -1 : (v1 > v2 ? 1 : 0);
}

void SortHistory(HistoryGrid& grid, int column, bool ascending) {
    QVector<int> order(grid.rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = CompareHistoryRows(grid, a, b, column);
        return ascending ? c < 0 : c > 0;
    });
    QVector<QStringList> rows;
    QVector<int> exercises;
    for (const int i : order) {
        rows.push_back(grid.rows[i]);
        exercises.push_back(grid.exerciseOfRow.value(i));
    }
    grid.rows = rows;
    grid.exerciseOfRow = exercises;
}

Band BandOf(const QString& scoreText) {
    if (scoreText.isEmpty()) return Band::None;
    const int p = fw::ToInteger(numberOf(scoreText.chopped(1)));
    if (p < 50) return Band::Revision;
    if (p >= 80) return Band::Outstanding;
    return Band::Satisfactory;
}

QString BandTextOfCell(const HistoryGrid& grid, int row, int column) {
    if (row < 0 || row >= grid.rows.size()) return {};
    if (!grid.studentLayout) return grid.Cell(row, kColScore);
    if (column == 0) return grid.Cell(row, grid.columnCount - 1);
    return grid.Cell(row, column);
}

QString DefaultColumnWidths(bool onFile) {
    const QString standard = QStringLiteral("*,52,62,52,92");
    return onFile ? standard + QStringLiteral(",0,50") : standard;
}

QString StudentLayoutWidths(int exerciseCount) {
    QString w = QStringLiteral("*");
    for (int i = 1; i <= exerciseCount; ++i)
        w += QStringLiteral(",") + QString::number(kExerciseColumnWidth);
    return w + QStringLiteral(",") + QString::number(kOverallColumnWidth);
}

QString ColWidFunc(int first, int exerciseCount, int exercisesToShow) {
    QString w = QStringLiteral("*");
    for (int i = 1; i <= exerciseCount; ++i) {
        const bool shown = i >= first && i <= first + exercisesToShow - 1;
        w += shown ? QStringLiteral(",") + QString::number(kExerciseColumnWidth) : QStringLiteral(",0");
    }
    return w + QStringLiteral(",") + QString::number(kOverallColumnWidth);
}

int ClassExercisesToShow(int listWidth) {
    const double fit = double(listWidth - kNameColumnReserve) / kExerciseColumnWidth - 1;
    return int(std::max(double(kFewestExerciseColumns), fit));
}

// ---- Saved question sets -------------------------------------------------------------

QString ExpectedDataFileName(const QString& yrStr, const QString& className, const QString& studentFileName,
                             const QString& chapterPopText, const QString& exerciseName,
                             const QString& fileExt) {
    const QString chapterPart = fw::Replace(QStringLiteral("Chapter ") + beforeDot(chapterPopText),
                                            QStringLiteral(" "), QStringLiteral("_"));
    const QString number = exerciseName.contains(QLatin1Char('.')) ? beforeDot(exerciseName) : QString();
    return QStringLiteral("yr") + yrStr + QStringLiteral("Class") + className + kStudent + studentFileName +
           chapterPart + QStringLiteral("_Exercise_") + number + fileExt;
}

// ---- Loading -------------------------------------------------------------------------

namespace {

struct ExerciseFilter {
    QString chapterCode;
    QSet<QString> codes;
    QSet<QString> names;
    explicit ExerciseFilter(const AnalysisInput& input) : chapterCode(folded(input.request.chapterCode)) {
        for (const QString& c : input.exercises.codes)
            codes.insert(folded(c));
        for (const QString& n : input.exercises.names)
            names.insert(folded(n));
    }
    bool Passes(const ScoreLineFields& line, double from, double to) const {
        if (line.savedAt < from || line.savedAt > to) return false;
        if (folded(line.code.left(4)) != chapterCode) return false;
        if (line.code.size() <= 4) return names.contains(folded(line.heading));
        return codes.contains(folded(line.code));
    }
};

// A scores file opened for reading: only past the gate, as the settle may be appending to
// the student's own.
fw::TextInputStream openScoresFile(const HomeSettled&, const fw::FolderItem& file) {
    return fw::TextInputStream::Open(file, kMaxResultsFileBytes);
}

// The folder's items are listed once, each named in the progress window; every exercise
// then looks its expected name up in that listing, and a match names the item (from 1)
// that holds it.
void markOnFile(HistoryGrid& grid, const ChapterExercises& exercises, const QStringList& listing,
                const AnalysisInput& input, const ScoresFileParts& student) {
    QHash<QString, int> itemOf;
    for (qsizetype i = 0; i < listing.size(); ++i) {
        if (input.progress) input.progress(QStringLiteral("Q & A file search ") + QString::number(i + 1));
        const QString key = folded(listing[i]);
        if (!itemOf.contains(key)) itemOf.insert(key, int(i + 1));
    }
    for (int row = 0; row < grid.rows.size(); ++row) {
        const int r = grid.exerciseOfRow.value(row);
        if (r < 1) continue;
        const QString name = exercises.names.value(r - 1);
        if (name.isEmpty()) continue;
        const QString expected = ExpectedDataFileName(input.yrStr, student.className, student.studentFileName,
                                                      input.chapterPopText, name, input.fileExt);
        const auto item = itemOf.constFind(folded(expected));
        if (item != itemOf.constEnd()) {
            if (input.progress)
                input.progress(QStringLiteral("Matched Q & A file ") + QString::number(*item));
            grid.rows[row][kColOnFile] = QStringLiteral("Yes");
            grid.rows[row][kColFileName] = expected;
        }
    }
}

} // namespace

QString NameAccounts::Text() const {
    QString text = QLatin1Char('(') + accounts.join(QStringLiteral(", "));
    if (accounts.size() > 1) text += QStringLiteral(": more than one account");
    if (!otherNames.isEmpty())
        text += QStringLiteral(": also keeps ") + otherNames.join(QStringLiteral("; "));
    return text + QLatin1Char(')');
}

namespace {

// The accounts of each name's files, and the other names each account keeps files under.
// The folder's own keeper (root, or the teacher or student whose own folder it is)
// keeping many names is no mark: all of them are the keeper's.
template <typename M>
QVector<NameAccounts> namesAndAccounts(const QVector<M>& matches, const QVector<M>& everyFile, uid_t keeper) {
    QVector<NameAccounts> names;
    QHash<QString, int> indexOf;
    QHash<uid_t, QStringList> namesOfOwner;
    QHash<QString, QList<uid_t>> ownersOf;
    for (const M& m : everyFile) {
        const QString shown = m.parsed.displayName + QStringLiteral(" in ") + m.parsed.className;
        bool known = false;
        for (const QString& n : namesOfOwner.value(m.owner))
            known = known || folded(n) == folded(shown);
        if (!known) namesOfOwner[m.owner] << shown;
    }
    for (const M& m : matches) {
        const QString key = folded(m.parsed.className) + QLatin1Char('|') + folded(m.parsed.displayName);
        if (!indexOf.contains(key)) {
            indexOf.insert(key, int(names.size()));
            names.push_back({m.parsed.displayName, m.parsed.className, {}, {}});
        }
        if (!ownersOf[key].contains(m.owner)) ownersOf[key] << m.owner;
    }
    for (auto it = indexOf.constBegin(); it != indexOf.constEnd(); ++it) {
        NameAccounts& n = names[*it];
        const QString shown = n.displayName + QStringLiteral(" in ") + n.className;
        for (const uid_t owner : ownersOf.value(it.key())) {
            n.accounts << AccountName(owner);
            if (owner == 0 || owner == keeper) continue;
            for (const QString& other : namesOfOwner.value(owner))
                if (folded(other) != folded(shown) && !n.otherNames.contains(other)) n.otherNames << other;
        }
        n.accounts.sort();
        n.otherNames.sort(Qt::CaseInsensitive);
    }
    return names;
}

} // namespace

AnalysisResult LoadAnalysis(const AnalysisInput& input) {
    // The sign-in's settles of sets left open are over first: they write these files too.
    const HomeSettled& home = AwaitHomeWritten();
    AnalysisResult result;
    const fw::FolderItem& folder = input.scoresFolder;
    if (folder.IsNull() || !folder.Exists() || !folder.Directory()) {
        result.status = LoadStatus::FolderMissing;
        return result;
    }
    if (!folder.IsReadable()) {
        result.status = LoadStatus::FolderUnreadable;
        return result;
    }
    // Each match keeps its place among the folder's items, matched or not: the progress
    // window numbers the items it searches, not the files it finds.
    struct Match {
        int item = 0;
        QString fileName;
        ScoresFileParts parsed;
        uid_t owner = 0;
    };
    QVector<Match> matches;
    // Every scores file of the folder with its owner, matched or not: an account that
    // keeps files under other students' names is told beside each of them.
    QVector<Match> everyFile;
    const QStringList items = folder.EntryNames();
    for (int k = 1; k <= items.size(); ++k) {
        const QString& name = items[k - 1];
        const auto parsed = ParseScoresFileName(name, input.yrStr);
        if (!parsed) continue;
        // Only a regular file is a scores file, and it is read as its owner's: a link, a
        // folder, a named pipe, a device or an oversized file that carries a student's
        // scores file name is never read, and is listed.
        const AtName at = LookAtName(folder, name);
        const bool regular = at.kind == AtNameKind::Own || at.kind == AtNameKind::OtherAccount;
        if (regular) everyFile.push_back({k, name, *parsed, at.owner});
        if (!input.request.Matches(*parsed)) continue;
        if (regular)
            matches.push_back({k, name, *parsed, at.owner});
        else
            result.notRead.push_back({name, KindText(at)});
    }
    struct stat folderStat {};
    const uid_t keeper =
        ::stat(QFile::encodeName(folder.Path()).constData(), &folderStat) == 0 ? folderStat.st_uid : 0;
    result.names = namesAndAccounts(matches, everyFile, keeper);
    result.matchedFiles = int(matches.size());
    if (matches.isEmpty()) {
        result.status = LoadStatus::NoMatch;
        return result;
    }

    const bool perStudent = input.request.StudentLayout();
    QVector<StudentEntry> entries(perStudent ? 0 : 1);
    QHash<QString, int> entryOfName;
    const ExerciseFilter filter(input);
    bool stored = false;
    // Names the folder's items up to item `last` in the progress window, each once.
    int searched = 0;
    auto searchUpTo = [&](int last) {
        for (; searched < last; ++searched)
            if (input.progress)
                input.progress(QStringLiteral("Searching scores file ") + QString::number(searched + 1));
    };
    for (const Match& match : matches) {
        searchUpTo(match.item);
        if (input.progress) input.progress(QStringLiteral("Match Found"));
        int e = 0;
        if (perStudent) {
            const QString key = folded(match.parsed.displayName);
            const auto found = entryOfName.constFind(key);
            if (found == entryOfName.constEnd()) {
                e = int(entries.size());
                entries.push_back({});
                entries.back().displayName = match.parsed.displayName;
                entryOfName.insert(key, e);
                if (input.progress)
                    input.progress(QStringLiteral("Adding Student ") + QString::number(e + 1));
            } else {
                e = *found;
                if (input.progress)
                    input.progress(QStringLiteral("Matched file with Student ") + QString::number(e + 1));
            }
        }
        const fw::FolderItem item = folder.Child(match.fileName);
        if (item.IsNull() || !item.Exists() || !item.IsRegularFile() || !item.IsReadable()) {
            result.failures.push_back(
                {item, item.IsNull() ? int(fw::kNotFound) : int(fw::kAccessDenied), false});
            continue;
        }
        fw::TextInputStream in = openScoresFile(home, item);
        if (in.LastErrorCode() != fw::kNoError || !in.IsOpen()) {
            result.failures.push_back({item, in.LastErrorCode(), true});
            continue;
        }
        StudentEntry& entry = entries[e];
        while (!in.EndOfFile()) {
            const QString stored64 = in.ReadLine().trimmed();
            if (stored64.isEmpty()) continue;
            const auto line = ReadScoreLineText(UF::DecWrapper(stored64));
            if (!line || !filter.Passes(*line, input.request.fromSeconds, input.request.toSeconds)) continue;
            const auto merged = entry.Merge(*line, input.request.allAttempts);
            if (!merged) continue;
            if (input.progress) input.progress(merged->ProgressText());
            stored = true;
        }
        in.Close();
    }
    searchUpTo(int(items.size()));
    if (!stored) {
        result.status = LoadStatus::NoRecords;
        return result;
    }

    if (perStudent) {
        result.grid = BuildStudentLayout(entries, input.exercises, input.progress);
        // Each student's account, shown beside the name.
        for (const NameAccounts& n : result.names)
            result.grid.besideName.insert(folded(n.displayName), n.Text());
        if (input.progress)
            for (qsizetype k = 1; k <= entries.size(); ++k)
                input.progress(QStringLiteral("Displaying record ") + QString::number(k));
    } else {
        result.grid = BuildExerciseLayout(entries[0], input.exercises, input.onFileColumn, input.progress);
        // One student's exercises: whose the answers are, beside the Overall row.
        if (input.accountBesideStudent && input.request.level == AnalysisLevel::Student)
            for (const NameAccounts& n : result.names)
                result.grid.besideOverall = n.Text();
        if (input.onFileColumn && input.searchOnFile) {
            const fw::FolderItem& exer = input.exerciseFolder;
            if (!exer.IsNull() && exer.Exists() && exer.Directory() && exer.IsReadable())
                markOnFile(result.grid, input.exercises, exer.EntryNames(), input, matches.back().parsed);
            else
                result.exerciseFolderUnreadable = true;
        }
    }
    if (input.progress) input.progress(QStringLiteral("Displaying data"));
    result.status = LoadStatus::Loaded;
    return result;
}

// ---- Double clicks -------------------------------------------------------------------

bool DoubleClickTracker::Click(int row, qint64 atMs, int intervalMs) {
    const bool second = m_any && row >= 0 && row == m_row && atMs - m_at >= 0 && atMs - m_at <= intervalMs;
    // A double click is used up: a third click starts afresh.
    m_any = !second;
    m_row = row;
    m_at = atMs;
    return second;
}

// ---- CSV export ----------------------------------------------------------------------

QString CsvCell(const QString& text) {
    static const QRegularExpression plainNumber(
        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (plainNumber.match(text).hasMatch()) return text;
    QString t = text;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!t.isEmpty() && formulaStarts.contains(t.front())) t.prepend(QLatin1Char('\''));
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\r')) ||
        t.contains(QLatin1Char('\n'))) {
        t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        t = QLatin1Char('"') + t + QLatin1Char('"');
    }
    return t;
}

int ExportedColumnCount(const QStringList& headings) {
    for (qsizetype i = 0; i < headings.size(); ++i)
        if (headings[i] == kHiddenTime) return int(i);
    return int(headings.size());
}

QString AnalysisCsvText(const CsvTitles& titles, const QStringList& headings,
                        const QVector<QStringList>& rows) {
    const int c = std::max(1, ExportedColumnCount(headings));
    const QString tail(c - 1, QLatin1Char(','));
    const QString crlf = QStringLiteral("\r\n");
    QString out;
    auto titleLine = [&](const QString& text) { out += CsvCell(text) + tail + crlf; };
    QString analysis = QStringLiteral("Analysis:  ") + titles.levelText;
    if (titles.levelIndex == 3) analysis += QStringLiteral(" in Class ") + titles.classText;
    if (titles.levelIndex >= 1) analysis += titles.attemptsText;
    titleLine(analysis);
    if (titles.levelIndex == 1 || titles.levelIndex == 2)
        titleLine(QStringLiteral("Class:  ") + titles.classStudText);
    if (titles.levelIndex == 3) titleLine(QStringLiteral("Student:  ") + titles.classStudText);
    titleLine(QStringLiteral("Chapter:  ") + titles.chapterText);
    out += tail + crlf;
    auto cellsLine = [&](const QStringList& cells) {
        QStringList line;
        for (int i = 0; i < c; ++i)
            line << CsvCell(cells.value(i));
        out += line.join(QLatin1Char(',')) + crlf;
    };
    cellsLine(headings);
    for (const QStringList& row : rows)
        cellsLine(row);
    return out;
}

QString CsvFileName(const QString& yrStr, const CsvTitles& titles) {
    QString name = QStringLiteral("yr") + yrStr;
    switch (titles.levelIndex) {
    case 1:
        name += QStringLiteral("_class") + titles.classStudText + QStringLiteral("_aggregate");
        break;
    case 2:
        name += QStringLiteral("_class") + titles.classStudText + QStringLiteral("_individual");
        break;
    case 3:
        name +=
            QStringLiteral("_class") + titles.classText + QStringLiteral("_student") + titles.classStudText;
        break;
    default:
        break;
    }
    name += QStringLiteral("_chapter_") + beforeDot(titles.chapterText) + QStringLiteral(".csv");
    name.replace(QStringLiteral(", "), QStringLiteral("_"));
    // Only a suggestion for the save dialog, but never a path.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name;
}

bool WriteCsvFile(const fw::FolderItem& file, const QString& text, int* code) {
    fw::TextOutputStream out = fw::TextOutputStream::Create(file);
    if (!out.IsOpen()) {
        if (code) *code = out.LastErrorCode() ? out.LastErrorCode() : int(fw::kAccessDenied);
        return false;
    }
    out.Write(text);
    const bool ok = out.Close();
    if (code) *code = ok ? int(fw::kNoError) : out.LastErrorCode();
    return ok;
}

} // namespace Results
