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

std::function<void(int)>& settleHook() {
    static std::function<void(int)> hook;
    return hook;
}

void settleStep(int step) {
    if (settleHook()) settleHook()(step);
}

// The check that ends each entry: FNV-1a over the entry's text. It tells an entry that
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
    // The text ends with a line end: the last field is empty, or the entry a death cut.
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

QString OpenSetFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return {};
    return data + QLatin1Char('/') + UF::MakerFolderName() + QStringLiteral("/Year ") +
           AlgebraCompKestal::P().YrStr + QStringLiteral(" Velquin/open sets");
}

namespace {

QString recordStem() {
    const auto& K = AlgebraCompKestal::P();
    if (!IsCheckedClassName(K.gClassName) || !IsCheckedStudentFileName(K.gStudentName)) return {};
    QString stem = ScoresFileName(K.gClassName, K.gStudentName);
    if (stem.endsWith(QStringLiteral(".txt"))) stem.chop(4);
    return stem;
}

bool isRecordNameOf(const QString& name, const QString& stem) {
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

} // namespace

QStringList OpenSetRecordNames() {
    const QString stem = recordStem();
    QStringList names;
    if (stem.isEmpty()) return names;
    // Opened as it is, never made: a missing folder holds no record.
    const int fd = fw::OpenExistingPrivateFolder(OpenSetFolder());
    if (fd < 0) return names;
    for (const QString& name : fw::NamesInFolder(fd))
        if (isRecordNameOf(name, stem)) names << name;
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
    const auto& K = AlgebraCompKestal::P();
    if (!IsUsableFolder(K.UserResultsDir)) return {};
    const QString stem = recordStem();
    if (stem.isEmpty()) return {};
    return K.UserResultsDir.Child(QStringLiteral(".") + stem + QLatin1String(kRecordSuffix));
}

namespace {

constexpr const char* kOldFieldNames[] = {"set",     "keep",     "text",     "scores", "line",
                                          "chapter", "exercise", "finished", "from",   "follow"};
constexpr int kOldFieldCount = int(std::size(kOldFieldNames));

std::optional<OpenSetRecord> parseOldRecord(const QString& text) {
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

} // namespace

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

void SetSettleStepHook(std::function<void(int step)> hook) {
    settleHook() = std::move(hook);
}

} // namespace Results

namespace ChangePresentation1 {

namespace {

using fw::Descriptor;
using Results::OpenSetRecord;
using Results::OpenSetWriter;

fw::FolderItem scoresFile() {
    const auto& K = AlgebraCompKestal::P();
    if (!K.bSaveScores || !Results::IsUsableFolder(K.UserScoresDir)) return {};
    if (!Results::IsCheckedClassName(K.gClassName) || !Results::IsCheckedStudentFileName(K.gStudentName))
        return {};
    return K.UserScoresDir.Child(Results::ScoresFileName(K.gClassName, K.gStudentName));
}

// Whether the file lies in one of the two folders, told by what the folders are, not by
// how their paths are spelled.
bool inFolders(const fw::FolderItem& file, const fw::FolderItem& a, const fw::FolderItem& b) {
    const fw::FolderItem parent = file.Parent();
    if (parent.IsNull()) return false;
    for (const fw::FolderItem& exercises : {a, b}) {
        if (exercises.IsNull()) continue;
        if (parent == exercises || fw::SameFolder(parent, exercises)) return true;
    }
    return false;
}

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
    p.followLink =
        in.bQues && !in.exportItem.IsNull() && !inFolders(in.exportItem, in.userExer, in.networkExer);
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

QString newRecordName(const QString& stem) {
    const quint64 random = QRandomGenerator::system()->generate64();
    return stem + QLatin1Char('.') +
           QString::number(random, 16).rightJustified(Results::kRandomDigits, QLatin1Char('0')) +
           QLatin1String(Results::kRecordSuffix);
}

// The first answer that could not be kept is told, once per set.
void tellIfNotKept() {
    auto& j = journal();
    if (!j.begun || j.toldNotKept || OpenSetWriter::Instance().AnswerLosses() == 0) return;
    j.toldNotKept = true;
    ResComment(
        QStringLiteral("Your Answers Cannot Be Kept at the Moment."), QStringLiteral("Answers Not Kept"),
        QStringLiteral("The program could not keep your last answer on disk, most likely because the "
                       "disk is full.  You may go on with the exercise, but if the program ends before "
                       "you leave it, the answers from here on may be lost.  Please notify your "
                       "teacher or network administrator of this problem."));
}

// A record for the open set, begun when none is: named by the student and a random part,
// one per open set, so two sets open at once never share one.
bool ensureBegun() {
    auto& j = journal();
    if (j.begun) return true;
    const QString stem = Results::recordStem();
    const QString folder = Results::OpenSetFolder();
    if (stem.isEmpty() || folder.isEmpty()) return false;
    static const bool reportInstalled = [] {
        OpenSetWriter::Instance().SetLossReport([] { tellIfNotKept(); });
        return true;
    }();
    (void)reportInstalled;
    OpenSetWriter::Instance().Begin(folder, newRecordName(stem));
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
bool scoresFileHolds(const fw::FolderItem& file, qint64 from, const QString& lineText) {
    if (from < 0 || file.IsNull()) return false;
    QByteArray bytes;
    const int code = fw::ReadWholeFile(file, Results::kMaxResultsFileBytes, &bytes);
    if (code == fw::kNotFound) return false;
    if (code != fw::kNoError) throw std::runtime_error("scores file unreadable");
    // The line starts at `from` when it was appended; a file cut shorter holds nothing new.
    if (from > bytes.size()) return false;
    for (const QString& raw : fw::SplitLines(fw::TextOfFileBytes(bytes.mid(from)))) {
        bool ok = false;
        if (fw::DecodeBase64(raw, &ok) == lineText && ok) return true;
    }
    return false;
}

// A visible file of the edition's exercise data files (their extension `ext`).
bool isExerciseFilePath(const QString& path, const QString& ext) {
    const QString name = QFileInfo(path).fileName();
    return !ext.isEmpty() && !name.startsWith(QLatin1Char('.')) && name.size() > ext.size() &&
           fw::TextEquals(name.right(ext.size()), ext);
}

// What the student is told at one sign-in: each kind of news once.
struct Told {
    bool kept = false;
    bool elsewhere = false;
    bool refused = false;
};

// What the settles of one sign-in need of the session, taken on the window's thread as
// values, so that the settles themselves run on a thread of their own: on a network home
// each look at the disk is a round trip, and the sign-in does not wait for them.
struct Settling {
    QString stem;                 // the student's part of a record's name
    QString folder;               // the private folder of the records
    QString own;                  // the record of this program's open set, never settled
    fw::FolderItem oldRecord;     // where the program kept a record before
    fw::FolderItem scores;        // the scores file; null with no score to keep
    fw::FolderItem networkScores; // the class's scores folder; null without network saving
    fw::FolderItem userExer, networkExer;
    QString ext; // the exercise data files' extension
    // Whether this settle runs on the window's thread, where it may use the session: the
    // shared append, for a scores file its own append cannot open.
    bool windowThread = false;
    Told told;
    // The news the window's thread tells once the settles are over, in order.
    std::vector<std::function<void()>> later;
    // Records left to the window's thread: their lines need the shared append.
    QStringList forWindow;
};

// How a record's set may be written, if at all: only as an exercise data file named by a
// plain absolute path; in one of the student's exercises folders never through a link
// at its name, elsewhere only over the student's own file that the student chose to save
// the set to (the save followed its link then, as it does now).
std::optional<fw::AtLink> setTarget(const Settling& s, const OpenSetRecord& r) {
    const QString& path = r.setPath;
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path || !isExerciseFilePath(path, s.ext))
        return std::nullopt;
    const fw::FolderItem file(path);
    if (inFolders(file, s.userExer, s.networkExer)) return fw::AtLink::Refuse;
    if (!r.followLink) return std::nullopt;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid())
        return std::nullopt;
    return fw::AtLink::Follow;
}

// Whether the set's file holds this text already, or a later state of the same set (a
// save made after the record's last entry): a record never puts a set back.
bool setFileHoldsAsMuch(const QString& path, const OpenSetRecord& r) {
    QByteArray bytes;
    if (fw::ReadWholeFile(fw::FolderItem(path), Results::kMaxResultsFileBytes, &bytes) != fw::kNoError)
        return false;
    const QString text = fw::TextOfFileBytes(bytes);
    if (text == r.setText) return true;
    const Results::ExerciseParse onDisk = Results::ParseExerciseFile(text);
    const Results::ExerciseParse kept = Results::ParseExerciseFile(r.setText);
    if (!onDisk.data || !kept.data || !onDisk.data->bQues) return false;
    const Results::ExerciseData& a = *onDisk.data;
    const Results::ExerciseData& b = *kept.data;
    return a.ChapterHeading == b.ChapterHeading && a.SubTopicHeading == b.SubTopicHeading &&
           a.NumberOfQuestions == b.NumberOfQuestions && a.StudentName == b.StudentName &&
           a.ClassName == b.ClassName && a.Completed > b.Completed;
}

bool writeSetText(const QString& path, const QString& text, fw::AtLink link) {
    const fw::FolderItem file(path);
    if (!Results::CanWriteFile(file, link)) return false;
    fw::TextOutputStream out = fw::TextOutputStream::Create(file, link);
    if (out.LastErrorCode() != fw::kNoError || !out.IsOpen()) return false;
    out.Write(text);
    return out.Close();
}

// News for the student, told once the settles are over.
void tell(Settling& s, QString message, QString title, QString explanation) {
    s.later.push_back([message = std::move(message), title = std::move(title),
                       explanation = std::move(explanation)] { ResComment(message, title, explanation); });
}

void tellRefused(Settling& s) {
    if (std::exchange(s.told.refused, true)) return;
    tell(s, QStringLiteral("A Kept Exercise Was Refused."), QStringLiteral("Unfinished Exercise Not Kept"),
         QStringLiteral("The program found a record of an unfinished exercise among your files that it "
                        "did not write as it stands, so nothing in it was saved or counted.  Please "
                        "notify your teacher if this message appears again."));
}

void tellElsewhere(Settling& s, const QString& exercise) {
    if (std::exchange(s.told.elsewhere, true)) return;
    const QString which =
        exercise.isEmpty() ? QStringLiteral("an exercise") : QStringLiteral("the exercise ") + exercise;
    tell(s, QStringLiteral("Your Exercise Is Open on Another Computer."),
         QStringLiteral("Exercise Open Elsewhere"),
         QStringLiteral("You are signed in on another computer, or in another window of this program, "
                        "with ") +
             which +
             QStringLiteral(" open.  Its answers are kept there and are not saved or counted here.  "
                            "Leave the exercise on that computer, or sign in again once that program "
                            "has ended, and every answer you gave there will be kept."));
}

void tellKept(Settling& s, const OpenSetRecord& r) {
    if (std::exchange(s.told.kept, true)) return;
    tell(s, QStringLiteral("Your Unfinished Exercise Was Kept."),
         QStringLiteral("Information for Resuming Exercise"),
         QStringLiteral("The program ended while you were working on the exercise ") + r.exercise +
             QStringLiteral(".  Every answer you had given was kept, and you may complete the "
                            "exercise now or later by accessing the Results Menu and clicking the "
                            "View Scores menu item.  Then to resume the exercise, simply select ") +
             r.chapter + QStringLiteral(" and double click this exercise's name (") + r.exercise +
             QStringLiteral(").  You will then be asked if you wish to complete the exercise."));
}

// A record that is refused is moved aside under a name no sign-in takes, so the student
// is told once and a teacher can still look at it.
void putAside(int folderFd, const QString& name) {
    const QByteArray from = QFile::encodeName(name);
    const QByteArray to = QFile::encodeName(name + QStringLiteral(".refused"));
    if (::renameat(folderFd, from.constData(), folderFd, to.constData()) != 0)
        ::unlinkat(folderFd, from.constData(), 0);
    ::fsync(folderFd);
}

void settle(int folderFd, const QString& name, Settling& s) {
    const QByteArray native = QFile::encodeName(name);
    const Descriptor fd(fw::OpenOwnFileAt(folderFd, name, O_RDWR));
    if (fd.get() < 0) {
        // Gone since the folder was read, or no regular file of the student's own.
        if (errno == ENOENT) return;
        tellRefused(s);
        putAside(folderFd, name);
        return;
    }
    QByteArray bytes;
    // A record locked is one whose set is still open, in this home's other program (or in
    // this one, begun since the folder was read): read only to name its set.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (name == OpenSetWriter::Instance().Name()) return;
        fw::ReadAllFromFd(fd.get(), Results::kMaxResultsFileBytes, &bytes);
        const Results::OpenSetRead r = Results::ReadOpenSetRecord(bytes);
        tellElsewhere(s, r.record ? r.record->exercise : QString());
        return;
    }
    // Read once, under the lock: nothing adds to it any more.
    if (!fw::ReadAllFromFd(fd.get(), Results::kMaxResultsFileBytes, &bytes)) return;
    const Results::OpenSetRead parsed = Results::ReadOpenSetRecord(bytes);
    std::optional<fw::AtLink> link;
    if (parsed.record && parsed.record->keepSet) link = setTarget(s, *parsed.record);
    if (parsed.refused || (parsed.record && parsed.record->keepSet && !link)) {
        tellRefused(s);
        putAside(folderFd, name);
        return;
    }
    if (!parsed.record) {
        // Cut short in its first entry: it never held a kept answer.
        ::unlinkat(folderFd, native.constData(), 0);
        ::fsync(folderFd);
        return;
    }
    Results::settleStep(1);
    const OpenSetRecord& r = *parsed.record;
    bool kept = false;
    if (r.keepSet) {
        if (!setFileHoldsAsMuch(r.setPath, r)) {
            // Until the set holds these answers, their score waits: the older set would ask
            // them again and count them a second time.
            if (!writeSetText(r.setPath, r.setText, *link)) {
                tell(s, QStringLiteral("The Unfinished Exercise Could Not Be Saved Yet."),
                     QStringLiteral("Save Unfinished Exercise"),
                     QStringLiteral("When the program last ended, the exercise ") + r.exercise +
                         QStringLiteral(" was open.  Its answers are kept, but they cannot be saved to ") +
                         r.setPath +
                         QStringLiteral(" at the moment.  The program will try again the next time you "
                                        "sign in.  Please notify your teacher if this message appears "
                                        "again."));
                return;
            }
        }
        kept = true;
        Results::settleStep(2);
    }
    if (!r.scoreLine.isEmpty()) {
        const bool noted = r.scoresFrom >= 0;
        qint64 from = r.scoresFrom;
        // A line whose place was never noted was never appended (the note always goes
        // first, and only the holder of this lock appends it): the file is read only when
        // an earlier append may have landed.
        if (!noted || !scoresFileHolds(s.scores, from, r.scoreLine)) {
            // The file opened once, through its folder: its size and its append need no
            // further walk of the path. One that cannot be opened so goes to the shared
            // append, which refuses it and tells why, on the window's thread, where it may;
            // the set, written already, is found holding as much there.
            OwnScoresAppend own(s.scores);
            if (!own.IsOpen() && !s.windowThread) {
                s.forWindow << name;
                return;
            }
            if (!noted) {
                // Where the line will go is noted, synced, before it is appended: a death
                // between the two finds it there and adds it no more.
                from = own.IsOpen() ? own.Size() : sizeOf(s.scores);
                if (fw::AppendSynced(fd.get(), Results::fromEntry(from)) != 0) return;
                Results::settleStep(3);
            }
            if (own.IsOpen()) {
                // Its network copy follows once every record is settled (settleAll); a line
                // that did not land is told on the window's thread.
                if (!own.Append(r.scoreLine)) {
                    s.later.push_back([] { AppFolders::ProbSaveScores(); });
                    return;
                }
            } else if (!AppendScoreLineText(r.scoreLine)) {
                return;
            }
        }
        Results::settleStep(4);
    }
    ::unlinkat(folderFd, native.constData(), 0);
    Results::settleStep(5);
    ::fsync(folderFd);
    Results::settleStep(6);
    if (kept && !r.finished) tellKept(s, r);
}

// A record the program kept in the results folder before is moved into the private
// folder, and only when it is the student's own regular file: a class may share the
// results folder, and a file a classmate put there is never read.
void moveOldRecord(const Settling& s) {
    const fw::FolderItem& old = s.oldRecord;
    if (old.IsNull()) return;
    // Nearly always there is none: one look at its name, before any open of the folder.
    struct stat st {};
    if (::fstatat(AT_FDCWD, QFile::encodeName(old.Path()).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 &&
        errno == ENOENT)
        return;
    const Descriptor results(
        ::open(QFile::encodeName(old.Parent().Path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (results.get() < 0) return;
    std::optional<OpenSetRecord> record;
    {
        const Descriptor fd(fw::OpenOwnFileAt(results.get(), old.Name(), O_RDONLY));
        if (fd.get() < 0) return;
        QByteArray bytes;
        if (!fw::ReadAllFromFd(fd.get(), Results::kMaxResultsFileBytes, &bytes)) return;
        record = Results::parseOldRecord(fw::TextOfFileBytes(bytes));
    }
    const QByteArray oldName = QFile::encodeName(old.Name());
    if (record) {
        const Descriptor folder(fw::OpenPrivateFolder(s.folder));
        if (folder.get() < 0) return;
        const Descriptor fd(fw::PlaceNewPrivateFile(folder.get(), newRecordName(s.stem),
                                                    Results::OpenSetRecordText(*record)));
        if (fd.get() < 0) return;
    }
    // A record cut short was never put in place there: only a whole one was renamed in.
    ::unlinkat(results.get(), oldName.constData(), 0);
    ::fsync(results.get());
}

// Removes the file when no program holds it.
void removeUnheld(int folderFd, const QString& name) {
    const Descriptor fd(fw::OpenOwnFileAt(folderFd, name, O_RDWR));
    if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;
    ::unlinkat(folderFd, QFile::encodeName(name).constData(), 0);
}

// The settles of one sign-in, on the thread they were begun on: every record of the
// student's, in the order of their names, each left to the next sign-in if it fails;
// then the teacher's copy of the scores file brought up to it, which also takes any line
// whose copy a death cut off before (the settle's own lines among them).
void settleAll(Settling& s) {
    try {
        moveOldRecord(s);
        // One open of the folder, never made here, and one listing: on a network home each
        // look is a round trip, and a missing folder holds no record.
        const Descriptor folderFd(fw::OpenExistingPrivateFolder(s.folder));
        if (folderFd.get() >= 0) {
            QStringList names;
            for (const QString& name : fw::NamesInFolder(folderFd.get())) {
                if (Results::isRecordNameOf(name, s.stem) && name != s.own) names << name;
                // A record a death cut while it was made, before it had its name: no
                // answer was kept in it, and nobody holds it any more.
                else if (name.startsWith(QLatin1Char('.')) && name.endsWith(QStringLiteral(".new")) &&
                         Results::isRecordNameOf(name.mid(1, name.size() - 5), s.stem))
                    removeUnheld(folderFd.get(), name);
            }
            names.sort();
            for (const QString& name : names) {
                try {
                    settle(folderFd.get(), name, s);
                } catch (const std::exception&) {
                    // Left to settle the next time.
                }
            }
        }
    } catch (const std::exception&) {
        // Left to settle the next time.
    }
    try {
        // A copy that cannot be brought up now is by the next score save, which tells why.
        if (!s.scores.IsNull() && !s.networkScores.IsNull() &&
            CatchUpNetworkCopy(s.scores, s.networkScores) == NetworkCatchUp::FirstCopy)
            s.later.insert(s.later.begin(), [] { TellFirstNetworkCopy(); });
    } catch (const std::exception&) {
    }
}

// The rest of a sign-in's settles, on the window's thread once the settling thread is
// done: the records it left to this thread, then its news in order.
void finishSettling(Settling& s) {
    if (!s.forWindow.isEmpty()) {
        s.windowThread = true;
        try {
            const Descriptor folderFd(fw::OpenExistingPrivateFolder(s.folder));
            for (const QString& name : std::exchange(s.forWindow, {})) {
                try {
                    if (folderFd.get() >= 0) settle(folderFd.get(), name, s);
                } catch (const std::exception&) {
                    // Left to settle the next time.
                }
            }
        } catch (const std::exception&) {
        }
    }
    for (const std::function<void()>& news : std::exchange(s.later, {}))
        news();
}

// The sign-in's settling thread and what it leaves for the window's thread.
struct Recovery {
    std::mutex mutex;
    std::condition_variable over;
    bool running = false;
    std::shared_ptr<Settling> done; // settled, its rest not yet done on the window's thread
    // The program is past its event loop, and its application object may go at any time.
    bool ending = false;
};

Recovery& recovery() {
    // Never destroyed: the settling thread may still finish while the program's statics go.
    static Recovery* r = new Recovery;
    return *r;
}

thread_local bool onSettlingThread = false;

std::function<void()>& recoveryNotice() {
    static std::function<void()> notice;
    return notice;
}

// How long the program's exit waits for a settle still running: one that takes longer
// waits on a stalled disk, and what it has not done is left to the next sign-in.
constexpr auto kSettleExitWait = std::chrono::seconds(3);

std::shared_ptr<Settling> awaitSettled(std::optional<std::chrono::seconds> bound) {
    auto& r = recovery();
    std::unique_lock lock(r.mutex);
    if (bound)
        r.over.wait_for(lock, *bound, [&r] { return !r.running; });
    else
        r.over.wait(lock, [&r] { return !r.running; });
    return std::move(r.done);
}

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
        // own end, never written over.
        if (j.begun && j.haveLast && (row <= j.last.Completed || !Results::sameFrame(data, j.last))) {
            OpenSetWriter::Instance().Release();
            forget();
        }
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
        const bool written = OpenSetWriter::Instance().Flush();
        // Before the box at the exit: an answer lost on the way is told first.
        tellIfNotKept();
        return written;
    } catch (const std::exception&) {
        return false;
    }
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

void BeginRecoverOpenSet() {
    // One sign-in's settles are over, and told, before the next one's begin.
    AwaitOpenSetRecovery();
    auto s = std::make_shared<Settling>();
    s->stem = Results::recordStem();
    s->folder = Results::OpenSetFolder();
    if (s->stem.isEmpty() || s->folder.isEmpty()) return;
    const auto& K = AlgebraCompKestal::P();
    s->own = OpenSetWriter::Instance().Name();
    s->oldRecord = Results::OldOpenSetRecordFile();
    s->scores = scoresFile();
    if (K.bStandardSave && K.bSaveScores && K.bSaveToNetwork) s->networkScores = K.NetworkScoresDir;
    s->userExer = K.UserExerDir;
    s->networkExer = K.NetworkExerDir;
    s->ext = K.sFileExt;
    auto& r = recovery();
    {
        const std::lock_guard lock(r.mutex);
        r.running = true;
    }
    static const bool exitWait = [] {
        std::atexit([] { awaitSettled(kSettleExitWait); });
        return true;
    }();
    (void)exitWait;
    std::thread([s] {
        ::pthread_setname_np(::pthread_self(), "velquin-settle");
        onSettlingThread = true;
        settleAll(*s);
        auto& r = recovery();
        {
            const std::lock_guard lock(r.mutex);
            r.running = false;
            r.done = s;
            // The news is told once the window's thread turns its event loop, when the
            // notice installed says it is a good moment.
            QCoreApplication* app = QCoreApplication::instance();
            if (app && !r.ending)
                QMetaObject::invokeMethod(
                    app, [] { recoveryNotice() ? recoveryNotice()() : AwaitOpenSetRecovery(); },
                    Qt::QueuedConnection);
        }
        r.over.notify_all();
    }).detach();
}

void AwaitOpenSetRecovery() {
    if (onSettlingThread) return;
    if (const std::shared_ptr<Settling> s = awaitSettled(std::nullopt)) finishSettling(*s);
}

void EndOpenSetRecovery() {
    if (onSettlingThread) return;
    awaitSettled(kSettleExitWait);
    {
        // A settle still running past the bound leaves the application object alone.
        auto& r = recovery();
        const std::lock_guard lock(r.mutex);
        r.ending = true;
    }
    // Nothing is told at the exit, and a record left to the window's thread stays for the
    // next sign-in.
}

void SetOpenSetRecoveryNotice(std::function<void()> notice) {
    recoveryNotice() = std::move(notice);
}

void RecoverOpenSet() {
    BeginRecoverOpenSet();
    AwaitOpenSetRecovery();
}

} // namespace ChangePresentation1
