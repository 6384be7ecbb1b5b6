/*
 * Turns an open set into journal text and back, and works out the names and folders its records go
 * by. An entry is built as keyed Base64 values: either the set's whole file text, or the progress
 * and the cells that differ from an earlier state. Reading replays the entries in order onto one
 * ExerciseData, so an entry of changes means something only after a whole one, and then makes file
 * text of the result. The keys, index ranges and value forms are produced by one group of
 * functions and checked by another, so both sides must change together. The writing of files is
 * left to the callers.
 */
#include "OpenSetRecord.h"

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

// OpenSetWriter.cpp has this same line, with its line end, and puts it before a new record's first
// entry. The two must stay equal, or ReadOpenSetRecord refuses what the writer makes.
constexpr char kFirstLine[] = "Velquin open set 2";
constexpr char kRecordSuffix[] = ".open-set";
// The random part of a record's name: 16 hexadecimal digits.
constexpr int kRandomDigits = 16;

// a death cut short from a whole one; it is no seal against the user, who alone can
// write the folder.
QByteArray checkOf(const QByteArray& text) {
    // This is the 64-bit FNV-1a hash: each byte is XORed in, then the sum is multiplied, wrapping
    // modulo 2^64. Changing either constant makes existing records fail their checks.
    quint64 h = 14695981039346656037ull;
    for (const char c : text) {
        // The cast keeps a byte above 127 from being sign-extended, which would alter the upper
        // bits of the hash where char is signed.
        h ^= quint8(c);
        h *= 1099511628211ull;
    }
    // Padding gives every check the same 16 digits, since number() drops leading zeros.
    return QByteArray::number(h, 16).rightJustified(16, '0');
}

// Base64 holds no space, '#' or line end, so any text, even a whole set with its line ends, fits
// in one token of one line.
QByteArray value64(const QString& v) {
    return v.toUtf8().toBase64();
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// 17 significant digits are enough for a double to read back as exactly the same value.
QString number(double v) {
    return QString::number(v, 'g', 17);
}

// An entry under construction: " key=value" pairs, the values in Base64.
class Entry {
  public:
    // The key goes in as it is, so it must hold no space and no '='. For example, add("done", "1")
    // appends " done=MQ==".
    void add(const QByteArray& key, const QString& v) {
        m_text += ' ';
        m_text += key;
        m_text += '=';
        m_text += value64(v);
    }
    // The check covers the leading "e" and all the pairs, but not the " #" before it. The line end
    // comes last, so an entry without one was not written to its end.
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
            // Modes are compared and written as text, so two variants that give the same text
            // count as unchanged.
            const QString v = modeText(now.ModeArray, i, j);
            if (v != modeText(before.ModeArray, i, j)) e.add(key("MA", i, j), v);
        }
}

// These are written in each entry of changes without comparison. They are full values, not
// differences, so a later entry simply replaces what an earlier one said.
void addProgress(Entry& e, const ExerciseData& d) {
    e.add("count", QString::number(d.Count));
    e.add("done", QString::number(d.Completed));
    e.add("time", number(d.TimePassed));
    e.add("call", flag(d.bCallAnswer));
    e.add("misc", flag(d.bMiscQues));
    e.add("adj", QString::number(d.iQNumAdj));
}

void addHead(Entry& e, const EntryHead& h) {
    e.add("set", h.setPath);
    e.add("keep", flag(h.keepSet));
    e.add("follow", flag(h.followLink));
    e.add("finished", flag(h.finished));
    e.add("line", h.scoreLine);
    // Leaving the key out has a meaning: the reader sets scoresFrom back to -1 at each head, so an
    // offset noted by an earlier entry lasts only if the head carries it again.
    if (h.scoresFrom) e.add("from", QString::number(*h.scoresFrom));
}

// No separate progress is added, because the reader takes the whole state from the parsed set
// text.
QByteArray wholeEntry(const EntryHead& h, const QString& setText, const QString& chapter,
                      const QString& exercise) {
    Entry e;
    addHead(e, h);
    e.add("text", setText);
    e.add("chapter", chapter);
    e.add("exercise", exercise);
    return e.finish();
}

// Without a "set" key the reader leaves the rest of the head as it was and changes only the
// offset.
QByteArray fromEntry(qint64 from) {
    Entry e;
    e.add("from", QString::number(from));
    return e.finish();
}

// Reading. Every value is checked; anything out of place refuses the record.
struct Refused {};

// Text that is empty, not a number or too large for an int throws rather than reading as 0.
int intOf(const QString& v) {
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok) throw Refused{};
    return n;
}

// Only the two forms flag() writes are taken. A key the entry lacks gives an empty text, so a head
// without its flags is refused too.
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

// The array is enlarged at once to the full size the cell's kind may need, and the maximum keeps a
// dimension that is already larger from shrinking. The caller must have checked r and c against
// rows and cols.
template <typename T> void put2(fw::Array2<T>& a, int r, int c, const T& v, int rows, int cols) {
    if (a.Ubound(1) < rows || a.Ubound(2) < cols)
        a.RedimPreserve(std::max(a.Ubound(1), rows), std::max(a.Ubound(2), cols));
    a(r, c) = v;
}

// The row bound comes from the set loaded so far, so the whole entry must have been taken before
// any cell is applied. A cell holds its new value, not a difference.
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
        // Unlike the tables that put2 enlarges, this array must already reach the last question;
        // otherwise the write could fall outside it.
        if (d.StatsArray.Ubound(3) < N) throw Refused{};
        d.StatsArray(at[0], at[1], at[2]) = intOf(v);
    } else if (kind == "MA") {
        const auto at = indicesOf(k, 2, {{0, d.ModeArray.Ubound(1)}, {0, N}});
        if (d.ModeArray.Ubound(2) < N) throw Refused{};
        // The entry carries the mode as text, which goes through Val before it is stored as a
        // variant.
        const fw::Variant value(fw::Val(v));
        d.ModeArray(at[0], at[1]) = value;
    } else {
        throw Refused{};
    }
}

// One entry's pairs, or nothing when the line is not a whole entry.
std::optional<QVector<std::pair<QByteArray, QString>>> entryPairs(const QByteArray& line) {
    // No Base64 value can hold '#', so the last " #" is the one before the check.
    const qsizetype hash = line.lastIndexOf(" #");
    if (hash < 0 || !line.startsWith('e')) return std::nullopt;
    const QByteArray text = line.left(hash);
    if (line.mid(hash + 2) != checkOf(text)) return std::nullopt;
    QVector<std::pair<QByteArray, QString>> pairs;
    const QList<QByteArray> tokens = text.split(' ');
    // The test above saw only the first letter; this one refuses a longer first word such as "ex".
    if (tokens.first() != "e") return std::nullopt;
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        const qsizetype eq = tokens[i].indexOf('=');
        // The first '=' ends the key, so the padding at the end of a Base64 value stays with the
        // value. A token with no '=' or with an empty key is refused.
        if (eq <= 0) return std::nullopt;
        // The option matters: without it the decoder would skip characters that are not Base64 and
        // return a shortened value.
        const auto decoded =
            QByteArray::fromBase64Encoding(tokens[i].mid(eq + 1), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) return std::nullopt;
        pairs.push_back({tokens[i].left(eq), QString::fromUtf8(*decoded)});
    }
    return pairs;
}

} // namespace

// `before` must be the state the record already holds, as only differences from it are written. If
// question 3 alone was answered since, the entry has the head, the progress and just the cells
// that answer changed. `whole` must not be null.
QByteArray OpenSetEntry(const EntryHead& h, const ExerciseData& now, const ExerciseData* before,
                        const QString& chapter, const QString& exercise, bool* whole) {
    *whole = !before || !sameFrame(now, *before);
    if (*whole) return wholeEntry(h, ExerciseFileText(now, LoopTurns::None), chapter, exercise);
    Entry e;
    addHead(e, h);
    addProgress(e, now);
    addChangedCells(e, now, *before);
    return e.finish();
}

bool SameSetFrame(const ExerciseData& a, const ExerciseData& b) {
    return sameFrame(a, b);
}

QByteArray OpenSetRecordText(const OpenSetRecord& r) {
    EntryHead h{r.setPath, r.keepSet, r.followLink, r.finished, r.scoreLine, std::nullopt};
    // A negative offset is left out because the reader refuses a negative "from"; without the key
    // it arrives at -1 by itself.
    if (r.scoresFrom >= 0) h.scoresFrom = r.scoresFrom;
    return QByteArray(kFirstLine) + '\n' + wholeEntry(h, r.setText, r.chapter, r.exercise);
}

// There are three outcomes: a record, a refusal, or neither of them when no whole entry was found.
// Callers must tell the last two apart.
OpenSetRead ReadOpenSetRecord(const QByteArray& text) {
    OpenSetRead out;
    // A death between the record's making and its first write, or within that write,
    // leaves it empty or part of its first line: it never held an answer.
    if ((QByteArray(kFirstLine) + '\n').startsWith(text)) return out;
    QList<QByteArray> lines = text.split('\n');
    // The text ends with a line end: the last field is empty, or holds the entry a death cut.
    const bool cutShort = !lines.last().isEmpty();
    // The last field is dropped whether or not it is empty, so a half-written entry is never
    // parsed. "A\nB\n" splits into "A", "B" and an empty field; "A\nB" leaves only "A".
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
            // A failed check is forgiven only on the final line, and only when nothing follows it.
            // If a cut piece comes after it, a later write had begun, so the damage is not at the
            // end and the record is refused.
            if (!pairs) {
                // Only the last entry can have been cut short; it was never whole.
                if (n == lines.size() - 1 && !cutShort) break;
                throw Refused{};
            }
            // If a key occurs twice the later value wins here, as it also does in the ordered pass
            // below.
            QHash<QByteArray, QString> v;
            for (const auto& [k, value] : *pairs)
                v.insert(k, value);
            if (v.contains("text")) {
                ExerciseParse parsed = ParseExerciseFile(v.value("text"));
                if (!parsed.data || !parsed.data->bQues) throw Refused{};
                // A later whole entry replaces everything gathered so far, including cells changed
                // by the entries before it.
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
                // The offset is cleared with each new head, so this must come before "from" is
                // read below.
                r.scoresFrom = -1;
                // An empty line means there is no score yet and is accepted; any other must read
                // as a score line.
                if (!r.scoreLine.isEmpty() && !ParseScoreLine(r.scoreLine)) throw Refused{};
            }
            if (v.contains("from")) {
                bool ok = false;
                r.scoresFrom = v.value("from").toLongLong(&ok);
                if (!ok || r.scoresFrom < 0) throw Refused{};
            }
            // This pass runs after the set text has been taken, so cells land in the new set
            // wherever "text" stands in the entry. The keys handled above are let through, and an
            // unknown one refuses the record.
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
            // Tested after each entry, not only at the end: with 20 questions, an entry saying 21
            // are done refuses the record even if a later one says 20.
            if (d.Completed < 0 || d.Completed > d.NumberOfQuestions) throw Refused{};
        }
        if (!haveSet) {
            // Nothing whole: a record a death cut in its first entry, never a set's.
            return out;
        }
        // The text is made afresh from the replayed set, so it includes every change and not just
        // what the last whole entry held.
        r.setText = ExerciseFileText(d, LoopTurns::None);
        r.completed = d.Completed;
        // The record is handed over only once every entry has passed, so a refusal never comes
        // with a partly filled one.
        out.record = r;
    } catch (const Refused&) {
        // Refused does not derive from std::exception, so the handler below would not catch it.
        out.refused = true;
    } catch (const std::exception&) {
        out.refused = true;
    }
    return out;
}

// Whether the file lies in one of the two folders, told by what the folders are, not by
// how their paths are spelled.
bool LiesInFolders(const fw::FolderItem& file, const fw::FolderItem& a, const fw::FolderItem& b) {
    // Only the immediate parent counts: a file in a subfolder of either folder gives false.
    const fw::FolderItem parent = file.Parent();
    if (parent.IsNull()) return false;
    for (const fw::FolderItem& exercises : {a, b}) {
        if (exercises.IsNull()) continue;
        // Equal items settle it first; SameFolder is asked only when they differ, as when one
        // folder is reached by two paths.
        if (parent == exercises || fw::SameFolder(parent, exercises)) return true;
    }
    return false;
}

// Only the path is put together here; nothing is created. The year is part of it, so each year's
// records are kept apart.
QString OpenSetFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return {};
    return data + QLatin1Char('/') + UF::MakerFolderName() + QStringLiteral("/Year ") +
           AlgebraCompKestal::P().YrStr + QStringLiteral(" Velquin/open sets");
}

// The stem is the name of the student's scores file without ".txt". Both names are checked first,
// as they become part of a file name.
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
    // For stem "S" and "S.00000000000000ff.open-set", 27 characters, this takes 27 - 1 - 1 - 9 =
    // 16 from position 2. For "S.open-set" the length comes to -1, which mid() reads as "to the
    // end"; the 8 characters it gives fail the size test.
    const QString middle = name.mid(stem.size() + 1, name.size() - stem.size() - 1 - suffix.size());
    // The exact length also keeps students apart: for stem "a", a record of stem "a.b" has a
    // middle of 18 characters and is not taken.
    if (middle.size() != kRandomDigits) return false;
    for (const QChar c : middle)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

QString NewOpenSetRecordName(const QString& stem) {
    // 64 random bits fill at most 16 hexadecimal digits. Smaller numbers are padded, so 255
    // becomes 00000000000000ff, and the digits are lower case, as IsOpenSetRecordName requires.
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
    // This makes the order repeatable, but it follows the random part and says nothing of which
    // record is newer.
    names.sort();
    return names;
}

// Name() does not wait for the writer, so the file named here may still be waiting to be made.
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
    // There is no random part, so a student has one such name in the folder. The leading dot is
    // what hides it.
    return K.UserResultsDir.Child(QStringLiteral(".") + stem + QLatin1String(kRecordSuffix));
}

namespace {

// The order is the format: the parser and the writer below both match these names to values by
// position, so one moved or added here must move in both.
constexpr const char* kOldFieldNames[] = {"set",     "keep",     "text",     "scores", "line",
                                          "chapter", "exercise", "finished", "from",   "follow"};
constexpr int kOldFieldCount = int(std::size(kOldFieldNames));

} // namespace

std::optional<OpenSetRecord> ParseOldOpenSetRecord(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Ten fields, the first line and "end" make 12 lines. A field with an empty value still has
    // its name and a space, so skipping empty parts drops only the piece after the last line end.
    // A file cut short lacks "end" and is refused.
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
    // Anything but "1" reads as false here, where flagOf would refuse it.
    r.keepSet = values[1] == QStringLiteral("1");
    r.setText = values[2];
    // values[3], the "scores" field, is decoded like the rest but not used.
    r.scoreLine = values[4];
    r.chapter = values[5];
    r.exercise = values[6];
    r.finished = values[7] == QStringLiteral("1");
    bool ok = false;
    // A negative number is accepted, since this format writes -1 out while the journal leaves the
    // key away.
    r.scoresFrom = values[8].toLongLong(&ok);
    if (!ok) return std::nullopt;
    r.followLink = values[9] == QStringLiteral("1");
    // `completed` stays 0, as this format has no field for it.
    return r;
}

QString OldOpenSetRecordText(const OpenSetRecord& r) {
    // These must stand in the order of kOldFieldNames and be as many. The fourth, "scores", is
    // written empty to keep the later ones in place.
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
