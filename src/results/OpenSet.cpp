#include "OpenSet.h"

#include "AlgebraCompKestal.h"
#include "ExerciseDataFile.h"
#include "Folders.h"
#include "Messages.h"
#include "OpenSetWriter.h"
#include "ResultsFiles.h"
#include "SaveFolders.h"
#include "ScoresFile.h"
#include "fw_base64.h"
#include "fw_descriptor.h"
#include "fw_numbers.h"
#include "fw_privatefiles.h"
#include "fw_strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Results {

namespace {

constexpr char kFirstLine[] = "Velquin open set 2";
constexpr char kRecordSuffix[] = ".open-set";
// The random part of a record's name: 16 hexadecimal digits.
constexpr int kRandomDigits = 16;

// a death cut short from a whole one; it is no seal against the user, who alone can
// write the folder.
QByteArray checkOf(const QByteArray& text) {
    quint64 h = 14695981039346656037ull;
    for (const char c : text) {
        h ^= quint8(c);
        h *= 1099511628211ull;
    }
    return QByteArray::number(h, 16).rightJustified(16, '0');
}

QByteArray value64(const QString& v) {
    return v.toUtf8().toBase64();
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString number(double v) {
    return QString::number(v, 'g', 17);
}

// An entry under construction: " key=value" pairs, the values in Base64.
class Entry {
  public:
    void add(const QByteArray& key, const QString& v) {
        m_text += ' ';
        m_text += key;
        m_text += '=';
        m_text += value64(v);
    }
    QByteArray finish() const {
        const QByteArray text = QByteArray("e") + m_text;
        return text + " #" + checkOf(text) + '\n';
    }

  private:
    QByteArray m_text;
};

// The parts of a set that no answer changes; a change there is written as a whole set.
bool sameFrame(const ExerciseData& a, const ExerciseData& b) {
    return a.bQues == b.bQues && a.bEg == b.bEg && a.bWsh == b.bWsh && a.bSol == b.bSol &&
           a.ChapterHeading == b.ChapterHeading && a.SubTopicHeading == b.SubTopicHeading &&
           a.NumberOfQuestions == b.NumberOfQuestions && a.StudentName == b.StudentName &&
           a.ClassName == b.ClassName && a.StatsArray.Ubound(1) == b.StatsArray.Ubound(1) &&
           a.StatsArray.Ubound(2) == b.StatsArray.Ubound(2) && a.ModeArray.Ubound(1) == b.ModeArray.Ubound(1);
}

// Cells as the data file holds them: outside the session's array an element reads empty.
template <typename T> T cell2(const fw::Array2<T>& a, int r, int c) {
    if (r < 0 || c < 0 || r > a.Ubound(1) || c > a.Ubound(2)) return T{};
    return a(r, c);
}
int cell1(const fw::Array1<int>& a, int i) {
    return i < 0 || i > a.Ubound() ? 0 : a(i);
}
int cell3(const fw::Array3<int>& a, int i, int j, int k) {
    if (i < 0 || j < 0 || k < 0 || i > a.Ubound(1) || j > a.Ubound(2) || k > a.Ubound(3)) return 0;
    return a(i, j, k);
}
QString modeText(const fw::Array2<fw::Variant>& a, int i, int j) {
    if (i < 0 || j < 0 || i > a.Ubound(1) || j > a.Ubound(2)) return {};
    return a(i, j).StringValue();
}

QByteArray key(const char* name, int a) {
    return QByteArray(name) + '.' + QByteArray::number(a);
}
QByteArray key(const char* name, int a, int b) {
    return key(name, a) + '.' + QByteArray::number(b);
}
QByteArray key(const char* name, int a, int b, int c) {
    return key(name, a, b) + '.' + QByteArray::number(c);
}

// The cells of the file's view of the set that differ between the two: only those of the
// rows an answer touched, in practice; the comparison itself stays in memory.
void addChangedCells(Entry& e, const ExerciseData& now, const ExerciseData& before) {
    const int N = now.NumberOfQuestions;
    for (int r = 0; r <= N; ++r) {
        for (int c = 1; c <= 2; ++c)
            if (cell2(now.ArrayRange, r, c) != cell2(before.ArrayRange, r, c))
                e.add(key("AR", r, c), QString::number(cell2(now.ArrayRange, r, c)));
        if (cell1(now.RememberRow, r) != cell1(before.RememberRow, r))
            e.add(key("RR", r), QString::number(cell1(now.RememberRow, r)));
        for (int c = 1; c <= 7; ++c)
            if (cell2(now.QuesAry, r, c) != cell2(before.QuesAry, r, c))
                e.add(key("QA", r, c), cell2(now.QuesAry, r, c));
        for (int c = 1; c <= 8; ++c)
            if (cell2(now.QuestionAskedBefore, r, c) != cell2(before.QuestionAskedBefore, r, c))
                e.add(key("QB", r, c), QString::number(cell2(now.QuestionAskedBefore, r, c)));
        for (int c = 1; c <= 6; ++c)
            if (cell2(now.LetterAskedBefore, r, c) != cell2(before.LetterAskedBefore, r, c))
                e.add(key("LB", r, c), cell2(now.LetterAskedBefore, r, c));
    }
    for (int i = 0; i <= now.StatsArray.Ubound(1); ++i)
        for (int j = 0; j <= now.StatsArray.Ubound(2); ++j)
            for (int k = 0; k <= N; ++k)
                if (cell3(now.StatsArray, i, j, k) != cell3(before.StatsArray, i, j, k))
                    e.add(key("SA", i, j, k), QString::number(cell3(now.StatsArray, i, j, k)));
    for (int i = 0; i <= now.ModeArray.Ubound(1); ++i)
        for (int j = 0; j <= N; ++j) {
            const QString v = modeText(now.ModeArray, i, j);
            if (v != modeText(before.ModeArray, i, j)) e.add(key("MA", i, j), v);
        }
}

void addProgress(Entry& e, const ExerciseData& d) {
    e.add("count", QString::number(d.Count));
    e.add("done", QString::number(d.Completed));
    e.add("time", number(d.TimePassed));
    e.add("call", flag(d.bCallAnswer));
    e.add("misc", flag(d.bMiscQues));
    e.add("adj", QString::number(d.iQNumAdj));
}

// What every entry says of the set's place and of the period's score.
struct EntryHead {
    QString setPath;
    bool keepSet = false;
    bool followLink = false;
    bool finished = false;
    QString scoreLine;
    std::optional<qint64> scoresFrom;
};

void addHead(Entry& e, const EntryHead& h) {
    e.add("set", h.setPath);
    e.add("keep", flag(h.keepSet));
    e.add("follow", flag(h.followLink));
    e.add("finished", flag(h.finished));
    e.add("line", h.scoreLine);
    if (h.scoresFrom) e.add("from", QString::number(*h.scoresFrom));
}

QByteArray wholeEntry(const EntryHead& h, const QString& setText, const QString& chapter,
                      const QString& exercise) {
    Entry e;
    addHead(e, h);
    e.add("text", setText);
    e.add("chapter", chapter);
    e.add("exercise", exercise);
    return e.finish();
}

QByteArray fromEntry(qint64 from) {
    Entry e;
    e.add("from", QString::number(from));
    return e.finish();
}

// Reading. Every value is checked; anything out of place refuses the record.
struct Refused {};

int intOf(const QString& v) {
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok) throw Refused{};
    return n;
}

bool flagOf(const QString& v) {
    if (v == QStringLiteral("1")) return true;
    if (v == QStringLiteral("0")) return false;
    throw Refused{};
}

// The indices of a cell key ("QA.3.2"): `count` numbers, each within its bound.
QVector<int> indicesOf(const QByteArray& k, int count, std::initializer_list<std::pair<int, int>> bounds) {
    const QList<QByteArray> parts = k.split('.');
    if (parts.size() != count + 1) throw Refused{};
    QVector<int> out;
    auto bound = bounds.begin();
    for (int i = 1; i <= count; ++i, ++bound) {
        bool ok = false;
        const int n = parts[i].toInt(&ok);
        if (!ok || n < bound->first || n > bound->second) throw Refused{};
        out << n;
    }
    return out;
}

template <typename T> void put2(fw::Array2<T>& a, int r, int c, const T& v, int rows, int cols) {
    if (a.Ubound(1) < rows || a.Ubound(2) < cols)
        a.RedimPreserve(std::max(a.Ubound(1), rows), std::max(a.Ubound(2), cols));
    a(r, c) = v;
}

void applyCell(ExerciseData& d, const QByteArray& k, const QString& v) {
    const int N = d.NumberOfQuestions;
    const QByteArray kind = k.left(k.indexOf('.'));
    if (kind == "AR") {
        const auto at = indicesOf(k, 2, {{0, N}, {1, 2}});
        put2(d.ArrayRange, at[0], at[1], intOf(v), N, 2);
    } else if (kind == "RR") {
        const auto at = indicesOf(k, 1, {{0, N}});
        if (d.RememberRow.Ubound() < N) d.RememberRow.RedimPreserve(N);
        d.RememberRow(at[0]) = intOf(v);
    } else if (kind == "QA") {
        const auto at = indicesOf(k, 2, {{0, N}, {1, 7}});
        put2(d.QuesAry, at[0], at[1], v, N, 7);
    } else if (kind == "QB") {
        const auto at = indicesOf(k, 2, {{0, N}, {1, 8}});
        put2(d.QuestionAskedBefore, at[0], at[1], intOf(v), N, 8);
    } else if (kind == "LB") {
        const auto at = indicesOf(k, 2, {{0, N}, {1, 6}});
        put2(d.LetterAskedBefore, at[0], at[1], v, N, 6);
    } else if (kind == "SA") {
        const auto at = indicesOf(k, 3, {{0, d.StatsArray.Ubound(1)}, {0, d.StatsArray.Ubound(2)}, {0, N}});
        if (d.StatsArray.Ubound(3) < N) throw Refused{};
        d.StatsArray(at[0], at[1], at[2]) = intOf(v);
    } else if (kind == "MA") {
        const auto at = indicesOf(k, 2, {{0, d.ModeArray.Ubound(1)}, {0, N}});
        if (d.ModeArray.Ubound(2) < N) throw Refused{};
        const fw::Variant value(fw::Val(v));
        d.ModeArray(at[0], at[1]) = value;
    } else {
        throw Refused{};
    }
}

// One entry's pairs, or nothing when the line is not a whole entry.
std::optional<QVector<std::pair<QByteArray, QString>>> entryPairs(const QByteArray& line) {
    const qsizetype hash = line.lastIndexOf(" #");
    if (hash < 0 || !line.startsWith('e')) return std::nullopt;
    const QByteArray text = line.left(hash);
    if (line.mid(hash + 2) != checkOf(text)) return std::nullopt;
    QVector<std::pair<QByteArray, QString>> pairs;
    const QList<QByteArray> tokens = text.split(' ');
    if (tokens.first() != "e") return std::nullopt;
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        const qsizetype eq = tokens[i].indexOf('=');
        if (eq <= 0) return std::nullopt;
        const auto decoded =
            QByteArray::fromBase64Encoding(tokens[i].mid(eq + 1), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) return std::nullopt;
        pairs.push_back({tokens[i].left(eq), QString::fromUtf8(*decoded)});
    }
    return pairs;
}

} // namespace

QByteArray OpenSetRecordText(const OpenSetRecord& r) {
    EntryHead h{r.setPath, r.keepSet, r.followLink, r.finished, r.scoreLine, std::nullopt};
    if (r.scoresFrom >= 0) h.scoresFrom = r.scoresFrom;
    return QByteArray(kFirstLine) + '\n' + wholeEntry(h, r.setText, r.chapter, r.exercise);
}

OpenSetRead ReadOpenSetRecord(const QByteArray& text) {
    OpenSetRead out;
    // A death between the record's making and its first write, or within that write,
    // leaves it empty or part of its first line: it never held an answer.
    if ((QByteArray(kFirstLine) + '\n').startsWith(text)) return out;
    QList<QByteArray> lines = text.split('\n');
    // The text ends with a line end: the last field is empty, or holds the entry a death cut.
    const bool cutShort = !lines.last().isEmpty();
    lines.removeLast();
    if (lines.isEmpty() || lines.first() != kFirstLine) {
        out.refused = true;
        return out;
    }
    try {
        OpenSetRecord r;
        ExerciseData d;
        bool haveSet = false;
        for (qsizetype n = 1; n < lines.size(); ++n) {
            const auto pairs = entryPairs(lines[n]);
            if (!pairs) {
                // Only the last entry can have been cut short; it was never whole.
                if (n == lines.size() - 1 && !cutShort) break;
                throw Refused{};
            }
            QHash<QByteArray, QString> v;
            for (const auto& [k, value] : *pairs)
                v.insert(k, value);
            if (v.contains("text")) {
                ExerciseParse parsed = ParseExerciseFile(v.value("text"));
                if (!parsed.data || !parsed.data->bQues) throw Refused{};
                d = std::move(*parsed.data);
                r.chapter = v.value("chapter");
                r.exercise = v.value("exercise");
                haveSet = true;
            } else if (!haveSet) {
                throw Refused{};
            }
            if (v.contains("set")) {
                r.setPath = v.value("set");
                r.keepSet = flagOf(v.value("keep"));
                r.followLink = flagOf(v.value("follow"));
                r.finished = flagOf(v.value("finished"));
                r.scoreLine = v.value("line");
                r.scoresFrom = -1;
                if (!r.scoreLine.isEmpty() && !ParseScoreLine(r.scoreLine)) throw Refused{};
            }
            if (v.contains("from")) {
                bool ok = false;
                r.scoresFrom = v.value("from").toLongLong(&ok);
                if (!ok || r.scoresFrom < 0) throw Refused{};
            }
            for (const auto& [k, value] : *pairs) {
                if (k == "count")
                    d.Count = intOf(value);
                else if (k == "done")
                    d.Completed = intOf(value);
                else if (k == "time") {
                    bool ok = false;
                    d.TimePassed = value.toDouble(&ok);
                    if (!ok) throw Refused{};
                } else if (k == "call")
                    d.bCallAnswer = flagOf(value);
                else if (k == "misc")
                    d.bMiscQues = flagOf(value);
                else if (k == "adj")
                    d.iQNumAdj = intOf(value);
                else if (k.contains('.'))
                    applyCell(d, k, value);
                else if (k != "set" && k != "keep" && k != "follow" && k != "finished" && k != "line" &&
                         k != "from" && k != "text" && k != "chapter" && k != "exercise")
                    throw Refused{};
            }
            if (d.Completed < 0 || d.Completed > d.NumberOfQuestions) throw Refused{};
        }
        if (!haveSet) {
            // Nothing whole: a record a death cut in its first entry, never a set's.
            return out;
        }
        r.setText = ExerciseFileText(d, LoopTurns::None);
        r.completed = d.Completed;
        out.record = r;
    } catch (const Refused&) {
        out.refused = true;
    } catch (const std::exception&) {
        out.refused = true;
    }
    return out;
}

// Whether the file lies in one of the two folders, told by what the folders are, not by
// how their paths are spelled.
bool LiesInFolders(const fw::FolderItem& file, const fw::FolderItem& a, const fw::FolderItem& b) {
    const fw::FolderItem parent = file.Parent();
    if (parent.IsNull()) return false;
    for (const fw::FolderItem& exercises : {a, b}) {
        if (exercises.IsNull()) continue;
        if (parent == exercises || fw::SameFolder(parent, exercises)) return true;
    }
    return false;
}

QString OpenSetFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return {};
    return data + QLatin1Char('/') + UF::MakerFolderName() + QStringLiteral("/Year ") +
           AlgebraCompKestal::P().YrStr + QStringLiteral(" Velquin/open sets");
}

QString OpenSetRecordStem() {
    const auto& K = AlgebraCompKestal::P();
    if (!IsCheckedClassName(K.gClassName) || !IsCheckedStudentFileName(K.gStudentName)) return {};
    QString stem = ScoresFileName(K.gClassName, K.gStudentName);
    if (stem.endsWith(QStringLiteral(".txt"))) stem.chop(4);
    return stem;
}

bool IsOpenSetRecordName(const QString& name, const QString& stem) {
    const QString suffix = QLatin1String(kRecordSuffix);
    if (stem.isEmpty() || !name.startsWith(stem + QLatin1Char('.')) || !name.endsWith(suffix)) return false;
    const QString middle = name.mid(stem.size() + 1, name.size() - stem.size() - 1 - suffix.size());
    if (middle.size() != kRandomDigits) return false;
    for (const QChar c : middle)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

QString NewOpenSetRecordName(const QString& stem) {
    const quint64 random = QRandomGenerator::system()->generate64();
    return stem + QLatin1Char('.') +
           QString::number(random, 16).rightJustified(kRandomDigits, QLatin1Char('0')) +
           QLatin1String(kRecordSuffix);
}

QByteArray OpenSetScoresFromEntry(qint64 from) {
    return fromEntry(from);
}

QStringList OpenSetRecordNames() {
    const QString stem = OpenSetRecordStem();
    QStringList names;
    if (stem.isEmpty()) return names;
    // Opened as it is, never made: a missing folder holds no record.
    const int fd = fw::OpenExistingPrivateFolder(OpenSetFolder());
    if (fd < 0) return names;
    for (const QString& name : fw::NamesInFolder(fd))
        if (IsOpenSetRecordName(name, stem)) names << name;
    ::close(fd);
    names.sort();
    return names;
}

fw::FolderItem CurrentOpenSetRecordFile() {
    const QString name = OpenSetWriter::Instance().Name();
    if (name.isEmpty()) return {};
    return fw::FolderItem(OpenSetFolder()).Child(name);
}

fw::FolderItem OldOpenSetRecordFile() {
    if (!IsUsableFolder(AlgebraCompKestal::P().UserResultsDir)) return {};
    return OldOpenSetRecordName();
}

fw::FolderItem OldOpenSetRecordName() {
    const auto& K = AlgebraCompKestal::P();
    if (K.UserResultsDir.IsNull()) return {};
    const QString stem = OpenSetRecordStem();
    if (stem.isEmpty()) return {};
    return K.UserResultsDir.Child(QStringLiteral(".") + stem + QLatin1String(kRecordSuffix));
}

namespace {

constexpr const char* kOldFieldNames[] = {"set",     "keep",     "text",     "scores", "line",
                                          "chapter", "exercise", "finished", "from",   "follow"};
constexpr int kOldFieldCount = int(std::size(kOldFieldNames));

} // namespace

std::optional<OpenSetRecord> ParseOldOpenSetRecord(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() != kOldFieldCount + 2 || lines.first() != QStringLiteral("Velquin open set 1") ||
        lines.last() != QStringLiteral("end"))
        return std::nullopt;
    QStringList values;
    for (int k = 0; k < kOldFieldCount; ++k) {
        const QString head = QString::fromLatin1(kOldFieldNames[k]) + QLatin1Char(' ');
        if (!lines[k + 1].startsWith(head)) return std::nullopt;
        bool ok = false;
        values << fw::DecodeBase64(lines[k + 1].mid(head.size()), &ok);
        if (!ok) return std::nullopt;
    }
    OpenSetRecord r;
    r.setPath = values[0];
    r.keepSet = values[1] == QStringLiteral("1");
    r.setText = values[2];
    r.scoreLine = values[4];
    r.chapter = values[5];
    r.exercise = values[6];
    r.finished = values[7] == QStringLiteral("1");
    bool ok = false;
    r.scoresFrom = values[8].toLongLong(&ok);
    if (!ok) return std::nullopt;
    r.followLink = values[9] == QStringLiteral("1");
    return r;
}

QString OldOpenSetRecordText(const OpenSetRecord& r) {
    const QString values[] = {r.setPath,         flag(r.keepSet),  r.setText,
                              QString(),         r.scoreLine,      r.chapter,
                              r.exercise,        flag(r.finished), QString::number(r.scoresFrom),
                              flag(r.followLink)};
    QString text = QStringLiteral("Velquin open set 1\n");
    for (int k = 0; k < kOldFieldCount; ++k)
        text += QString::fromLatin1(kOldFieldNames[k]) + QLatin1Char(' ') + fw::EncodeBase64(values[k]) +
                QLatin1Char('\n');
    return text + QStringLiteral("end\n");
}

} // namespace Results

namespace ChangePresentation1 {

namespace {

using fw::Descriptor;
using Results::OpenSetRecord;
using Results::OpenSetWriter;

// What decides where the set and its score go, taken from the session on the window's
// thread: values only, no look at the disk.
struct PlaceInput {
    bool bQues = false;
    fw::FolderItem exportItem, userExer, networkExer, userScores;
    bool saveQandA = false;
    bool saveScores = false;
    QString suggestedName;
    QString scoresName; // empty while the student's names do not pass the check
    bool operator==(const PlaceInput& o) const {
        return bQues == o.bQues && exportItem.Path() == o.exportItem.Path() &&
               userExer.Path() == o.userExer.Path() && networkExer.Path() == o.networkExer.Path() &&
               userScores.Path() == o.userScores.Path() && saveQandA == o.saveQandA &&
               saveScores == o.saveScores && suggestedName == o.suggestedName && scoresName == o.scoresName;
    }
};

PlaceInput placeInput() {
    const auto& K = AlgebraCompKestal::P();
    PlaceInput in;
    in.bQues = K.bQues;
    in.exportItem = K.gExportFoldItem;
    in.userExer = K.UserExerDir;
    in.networkExer = K.NetworkExerDir;
    in.userScores = K.UserScoresDir;
    in.saveQandA = K.bSaveQandA;
    in.saveScores = K.bSaveScores;
    in.suggestedName = Results::SuggestedFileName();
    if (Results::IsCheckedClassName(K.gClassName) && Results::IsCheckedStudentFileName(K.gStudentName))
        in.scoresName = Results::ScoresFileName(K.gClassName, K.gStudentName);
    return in;
}

// The places themselves: each a look at the disk (on a network home, a round trip),
// made on the writer's thread.
struct Places {
    QString setPath; // the set's own file, or its name in the exercises folder
    bool ownFile = false;
    bool followLink = false;   // its own file lies outside the exercises folders
    fw::FolderItem scoresFile; // null without a score to keep
};

Places placesOf(const PlaceInput& in) {
    Places p;
    if (in.bQues && !in.exportItem.IsNull())
        p.setPath = in.exportItem.Path();
    else if (Results::IsUsableFolder(in.userExer))
        p.setPath = in.userExer.Child(in.suggestedName).Path();
    p.ownFile = !in.exportItem.IsNull() && in.exportItem.Exists() && !in.exportItem.Directory();
    p.followLink = in.bQues && !in.exportItem.IsNull() &&
                   !Results::LiesInFolders(in.exportItem, in.userExer, in.networkExer);
    if (in.saveScores && !in.scoresName.isEmpty() && Results::IsUsableFolder(in.userScores))
        p.scoresFile = in.userScores.Child(in.scoresName);
    return p;
}

qint64 sizeOf(const fw::FolderItem& file) {
    struct stat st {};
    if (file.IsNull() || ::stat(QFile::encodeName(file.Path()).constData(), &st) != 0) return 0;
    return qint64(st.st_size);
}

// What one entry is to say, from the window's thread.
struct EntryRequest {
    bool periodEnd = false;
    bool keepSet = false;    // at a period's end: whether its save keeps the set
    bool unfinished = false; // at an answer: questions are left
    bool finished = false;
    QString scoreLine;
    QString chapter, exercise;
};

// The writer's side of a record: the places as last found and the set as the last entry
// left it, to which the next answer's entry adds. Touched on the writer's thread only.
struct Builder {
    std::optional<PlaceInput> input;
    Places places;
    bool haveLast = false;
    Results::ExerciseData last;
};

OpenSetWriter::Made build(Builder& b, const Results::ExerciseData& data, const PlaceInput& in,
                          const EntryRequest& req, bool wholeNeeded) {
    // At a period's end the places are looked at again: its saves go by what stands now.
    if (!b.input || !(*b.input == in) || req.periodEnd) {
        b.places = placesOf(in);
        b.input = in;
    }
    const Places& p = b.places;
    Results::EntryHead h;
    h.setPath = p.setPath;
    h.keepSet =
        (req.periodEnd ? req.keepSet : (req.unfinished || in.saveQandA || p.ownFile)) && !h.setPath.isEmpty();
    h.followLink = p.followLink;
    h.finished = req.finished;
    if (!p.scoresFile.IsNull()) h.scoreLine = req.scoreLine;
    // The line is appended next: where it goes is kept.
    if (req.periodEnd && !h.scoreLine.isEmpty()) h.scoresFrom = sizeOf(p.scoresFile);
    OpenSetWriter::Made made;
    made.whole = wholeNeeded || !b.haveLast || !Results::sameFrame(data, b.last);
    if (made.whole) {
        made.bytes = Results::wholeEntry(h, Results::ExerciseFileText(data, Results::LoopTurns::None),
                                         req.chapter, req.exercise);
    } else {
        Results::Entry e;
        Results::addHead(e, h);
        Results::addProgress(e, data);
        Results::addChangedCells(e, data, b.last);
        made.bytes = e.finish();
    }
    b.last = data;
    b.haveLast = true;
    return made;
}

// The open set as the window's thread knows its record: whether one is begun, the set
// as the last answer handed over left it (to tell an answer of another period or set),
// and the writer's side of it.
struct Journal {
    bool begun = false;
    bool haveLast = false;
    Results::ExerciseData last;
    bool toldNotKept = false;
    std::shared_ptr<Builder> builder;
};

Journal& journal() {
    // Never destroyed: the exit handlers still use it.
    static Journal* j = new Journal;
    return *j;
}

// The first answer that could not be kept is told, once per set.
void tellIfNotKept() {
    auto& j = journal();
    if (!j.begun || j.toldNotKept || OpenSetWriter::Instance().AnswerLosses() == 0) return;
    j.toldNotKept = true;
    TellAnswersNotKept();
}

} // namespace

void TellAnswersNotKept() {
    ResComment(
        QStringLiteral("Your Answers Cannot Be Kept at the Moment."), QStringLiteral("Answers Not Kept"),
        QStringLiteral("The program could not keep your last answer on disk, most likely because the "
                       "disk is full.  You may go on with the exercise, but if the program ends before "
                       "you leave it, the answers from here on may be lost.  Please notify your "
                       "teacher or network administrator of this problem."));
}

bool AnswersNotKeptTold() {
    return journal().toldNotKept;
}

namespace {

// A record for the open set, begun when none is: named by the student and a random part,
// one per open set, so two sets open at once never share one.
bool ensureBegun() {
    auto& j = journal();
    if (j.begun) return true;
    const QString stem = Results::OpenSetRecordStem();
    const QString folder = Results::OpenSetFolder();
    if (stem.isEmpty() || folder.isEmpty()) return false;
    static const bool reportInstalled = [] {
        OpenSetWriter::Instance().SetLossReport([] { tellIfNotKept(); });
        return true;
    }();
    (void)reportInstalled;
    OpenSetWriter::Instance().Begin(folder, Results::NewOpenSetRecordName(stem));
    j = Journal{};
    j.begun = true;
    j.builder = std::make_shared<Builder>();
    return true;
}

void forget() {
    journal() = Journal{};
}

// Hands the writer the entry of `data`; the window's thread goes on at once.
void hand(const Results::ExerciseData& data, const EntryRequest& req, bool answer) {
    auto& j = journal();
    j.last = data;
    j.haveLast = true;
    OpenSetWriter::Instance().Hand(
        [builder = j.builder, data, in = placeInput(), req](bool wholeNeeded) {
            return build(*builder, data, in, req, wholeNeeded);
        },
        data.Completed, answer);
}

// Whether the scores file holds the line already, in what was appended to it after
// `from` bytes (lines are only ever appended).
} // namespace

void KeepMarkedAnswer() {
    const auto& K = AlgebraCompKestal::P();
    if (!K.bQues) return;
    try {
        const int row = K.iLoop;
        const int N = K.NumberOfQuestions;
        const double seconds = AlgebraCompKestal::PeriodSeconds();
        Results::ExerciseData data = Results::CaptureExerciseData();
        // The set as leaving it now would save it: this row done.
        data.Completed = row;
        data.Count = K.Count + K.gCount;
        data.TimePassed = seconds + K.dPastTime;
        data.bCallAnswer = row >= N;
        if (row < N && row + 1 <= data.ArrayRange.Ubound(1) && row + 1 <= data.RememberRow.Ubound())
            data.RememberRow(row + 1) = data.ArrayRange(row + 1, 1);
        auto& j = journal();
        // An answer of another period or set than the record's: that record is left to its
        // own end, never written over, let go behind what the writer still has of it.
        if (j.begun && j.haveLast && (row <= j.last.Completed || !Results::sameFrame(data, j.last)))
            ReleaseOpenSetRecordBehind();
        if (!ensureBegun()) return;
        EntryRequest req;
        req.unfinished = row < N;
        req.finished = row >= N;
        req.chapter = K.ChapterHeading;
        req.exercise = K.SubTopicHeading;
        if (row > K.iCompleted && K.bSaveScores) {
            Results::ScoreLine s;
            s.code = K.QuesAry(0, 1);
            s.correct = K.Count;
            s.answered = row - K.iCompleted;
            s.seconds = seconds;
            s.savedAt = fw::Date().TotalSeconds();
            s.name = K.SubTopicHeading;
            req.scoreLine = Results::ScoreLineText(s);
        }
        // A lost answer is told from the writer's report, once the response is up: no
        // event-loop turn is taken here, between the answer's marking and its response.
        hand(data, req, true);
    } catch (const std::exception&) {
        // The record is only a safeguard; the set goes on.
    }
}

bool RecordPeriodEnd(const Results::ExerciseData& data, bool keepSet,
                     const std::optional<Results::ScoreLine>& line) {
    return RecordPeriodEndBehind(data, keepSet, line) && AwaitPeriodEndRecorded();
}

bool AwaitPeriodEndRecorded() {
    const bool written = OpenSetWriter::Instance().Flush();
    // Before the box at the exit: an answer lost on the way is told first.
    tellIfNotKept();
    return written;
}

bool RecordPeriodEndBehind(const Results::ExerciseData& data, bool keepSet,
                           const std::optional<Results::ScoreLine>& line) {
    try {
        if (!ensureBegun()) return false;
        const auto& K = AlgebraCompKestal::P();
        EntryRequest req;
        req.periodEnd = true;
        req.keepSet = keepSet;
        req.finished = data.Completed == data.NumberOfQuestions;
        req.chapter = K.ChapterHeading;
        req.exercise = K.SubTopicHeading;
        if (line) req.scoreLine = Results::ScoreLineText(*line);
        hand(data, req, false);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool OpenSetRecordBegun() {
    return journal().begun;
}

bool OwnSetFileExists() {
    const auto& K = AlgebraCompKestal::P();
    return !K.gExportFoldItem.IsNull() && K.gExportFoldItem.Exists() && !K.gExportFoldItem.Directory();
}

bool SetKeptWhenLeft(bool unfinished) {
    return unfinished || AlgebraCompKestal::P().bSaveQandA || OwnSetFileExists();
}

bool HasOpenSetRecord() {
    return journal().begun && OpenSetWriter::Instance().HasFile();
}

int OpenSetRecordCompleted() {
    return journal().begun ? OpenSetWriter::Instance().KeptCompleted() : 0;
}

int OpenSetRecordCompletedSoFar() {
    return journal().begun ? OpenSetWriter::Instance().KeptCompletedSoFar() : 0;
}

void DropOpenSetRecord() {
    if (journal().begun) OpenSetWriter::Instance().Remove();
    forget();
}

void ReleaseOpenSetRecord() {
    if (journal().begun) OpenSetWriter::Instance().Release();
    forget();
}

void ForgetOpenSetRecord() {
    forget();
}

void DropOpenSetRecordBehind() {
    if (journal().begun) OpenSetWriter::Instance().Run([] { OpenSetWriter::Instance().RemoveHere(); });
    forget();
}

void ReleaseOpenSetRecordBehind() {
    if (journal().begun) OpenSetWriter::Instance().Run([] { OpenSetWriter::Instance().ReleaseHere(); });
    forget();
}

} // namespace ChangePresentation1
