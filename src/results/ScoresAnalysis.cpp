#include "ScoresAnalysis.h"

#include "ClassNames.h"

#include "Folders.h"
#include "MLMarkup.h"
#include "ResultsFiles.h"
#include "SignInSettle.h"
#include "UF_numbers.h"
#include "fw_strings.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unicode/uchar.h>
#include <unicode/uspoof.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Results {

namespace {

const QString kStudent = QStringLiteral("Student");

QString folded(const QString& s) {
    return s.toCaseFolded();
}

// The text before the first "." (the whole text when there is none).
QString beforeDot(const QString& s) {
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    return dot < 0 ? s : s.left(dot);
}

} // namespace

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

// A scores file of the folder held open, read whole: only past the gate, as the settle may
// be appending to the student's own.
int readScoresFile(const HomeSettled&, int folderFd, const QString& name, QByteArray* bytes) {
    return fw::ReadWholeFileAt(folderFd, name, kMaxResultsFileBytes, bytes);
}

// How many looks and reads of the folder's files go on at once: a share answers many
// callers at once, and a load waits on its round trips only as often as the files
// divided by this. A read is four of them one after another (open, the look at the open
// file, the read, the close), so a folder of 20,000 files on a share at 20 ms takes its
// reads 20,000 * 80 ms / 64 = 25 s; as many as a network client keeps in flight (an NFS
// session's 64 slots).
constexpr int kAtOnce = 64;

// `step(i)` for every i from 0 to n - 1, kAtOnce of them at once, on threads of their
// own; over when all are. The calling thread meanwhile tells how many are done
// (`told(k)`, a few dozen times a second while they go on), so a long step shows its
// progress as it goes.
template <typename Step, typename Told> void atOnce(qsizetype n, const Step& step, const Told& told) {
    if (n <= 0) return;
    std::atomic<qsizetype> next{0};
    std::atomic<qsizetype> done{0};
    std::mutex mutex;
    std::condition_variable over;
    const auto run = [&] {
        for (qsizetype i = next++; i < n; i = next++) {
            step(i);
            if (++done == n) {
                const std::lock_guard lock(mutex);
                over.notify_all();
            }
        }
    };
    std::vector<std::thread> workers;
    for (qsizetype t = 0; t < std::min<qsizetype>(kAtOnce, n); ++t)
        workers.emplace_back(run);
    constexpr std::chrono::milliseconds kTellEvery{20};
    for (qsizetype toldAt = 0;;) {
        {
            std::unique_lock lock(mutex);
            over.wait_for(lock, kTellEvery, [&] { return done.load() == n; });
        }
        const qsizetype now = done.load();
        if (now != toldAt) told(now);
        toldAt = now;
        if (now == n) break;
    }
    for (std::thread& t : workers)
        t.join();
}

// The matched files read ahead of the load, many at once (on a share each read costs a
// few round trips, and a server answers many callers at once), never more than a window
// of them ahead of the file the load takes next, nor more bytes held than a budget (each
// file's size as its look saw it; one file is always let through). The readers are
// joined as it goes: every read is over before the load ends, past the gate that the load
// passed.
class ReadAhead {
  public:
    struct Read {
        int code = fw::kNoError;
        QByteArray bytes;
    };
    ReadAhead(const HomeSettled& home, int folderFd, QStringList names, QVector<qint64> sizes,
              std::function<void()> goingOn)
        : m_home(home), m_folderFd(folderFd), m_names(std::move(names)), m_sizes(std::move(sizes)),
          m_goingOn(std::move(goingOn)), m_reads(m_names.size()), m_done(std::size_t(m_names.size()), false) {
        const int readers = int(std::min<qsizetype>(kAtOnce, m_names.size()));
        for (int r = 0; r < readers; ++r)
            m_readers.emplace_back([this] { readOn(); });
    }
    ~ReadAhead() {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_room.notify_all();
        for (std::thread& t : m_readers)
            t.join();
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The read of file `i` (from 0, taken in order): read here when no reader has come to
    // it yet, else waited for.
    Read Take(qsizetype i) {
        std::unique_lock lock(m_mutex);
        m_taken = i;
        if (!m_done[std::size_t(i)] && m_next <= i) {
            m_next = i + 1;
            m_held += sizeOf(i);
            lock.unlock();
            Read read = readAt(i);
            lock.lock();
            m_held -= sizeOf(i);
            lock.unlock();
            roomMade(i);
            return read;
        }
        m_waitingFor = i;
        m_readable.wait(lock, [&] { return bool(m_done[std::size_t(i)]); });
        m_waitingFor = -1;
        m_held -= sizeOf(i);
        Read read = std::move(m_reads[i]);
        lock.unlock();
        roomMade(i);
        return read;
    }

  private:
    static constexpr qsizetype kAhead = 4 * kAtOnce;
    static constexpr qint64 kHeldBytes = 64 * 1024 * 1024;

    qint64 sizeOf(qsizetype i) const { return std::max<qint64>(0, m_sizes.value(i)); }

    // A file taken makes room for one more read, or for several where it was big: one
    // reader is woken for each, never all of them at every file.
    void roomMade(qsizetype i) {
        constexpr qint64 kBig = 1024 * 1024;
        if (sizeOf(i) > kBig)
            m_room.notify_all();
        else
            m_room.notify_one();
    }

    Read readAt(qsizetype i) const {
        Read read;
        read.code = readScoresFile(m_home, m_folderFd, m_names[i], &read.bytes);
        if (m_goingOn) m_goingOn();
        return read;
    }

    void readOn() {
        for (;;) {
            qsizetype i = 0;
            {
                std::unique_lock lock(m_mutex);
                m_room.wait(lock, [&] {
                    if (m_stop || m_next >= m_names.size()) return true;
                    return m_next < m_taken + kAhead &&
                           (m_held == 0 || m_held + sizeOf(m_next) <= kHeldBytes);
                });
                if (m_stop || m_next >= m_names.size()) return;
                i = m_next++;
                m_held += sizeOf(i);
            }
            Read read = readAt(i);
            bool waited = false;
            {
                const std::lock_guard lock(m_mutex);
                m_reads[i] = std::move(read);
                m_done[std::size_t(i)] = true;
                waited = m_waitingFor == i;
            }
            if (waited) m_readable.notify_one();
        }
    }

    const HomeSettled& m_home;
    const int m_folderFd;
    const QStringList m_names;
    const QVector<qint64> m_sizes;
    const std::function<void()> m_goingOn;
    std::mutex m_mutex;
    std::condition_variable m_readable; // the file the load waits for is read
    std::condition_variable m_room;     // the load took a file, or stopped
    QVector<Read> m_reads;
    std::vector<bool> m_done;
    qsizetype m_next = 0;
    qsizetype m_taken = 0;
    qsizetype m_waitingFor = -1;
    qint64 m_held = 0; // the bytes of files being read or read and not yet taken
    bool m_stop = false;
    std::vector<std::thread> m_readers;
};

// The folder held open for the load's looks and reads, closed as the load ends.
struct HeldFolder {
    int fd = -1;
    explicit HeldFolder(const fw::FolderItem& folder)
        : fd(::open(QFile::encodeName(folder.Path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~HeldFolder() {
        if (fd >= 0) ::close(fd);
    }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
};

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
        const QString expected = ExpectedDataFileName(input.yrStr, student.className, student.FileStudent(),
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

namespace {

// A few names, or how many there are: a mark beside a row stays one short line.
QString namesText(const SomeNames& names, const QString& many) {
    if (names.count <= SomeNames::kFew) return names.names.join(QStringLiteral("; "));
    return QString::number(names.count) + many;
}

QString marks(const QStringList& accounts, const SomeNames& others, const SomeNames& lookAlikes) {
    QString text;
    if (accounts.size() > 1) text += QStringLiteral(": more than one account");
    if (!others.isEmpty())
        text += QStringLiteral(": also keeps ") + namesText(others, QStringLiteral(" other names"));
    if (!lookAlikes.isEmpty())
        text += QStringLiteral(": looks like ") + namesText(lookAlikes, QStringLiteral(" other names"));
    return text;
}

// The characters that show nothing where they stand: joiners, the grapheme joiner,
// variation selectors, soft hyphens, directional marks.
bool showsNothing(char32_t c) {
    return u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// The name as the eye takes it in: without what shows nothing, each run of blanks one.
QString asSeen(const QString& text) {
    QString seen;
    seen.reserve(text.size());
    bool blank = false;
    for (const char32_t c : text.toUcs4()) {
        if (showsNothing(c)) continue;
        if (QChar::isSpace(c)) {
            blank = true;
            continue;
        }
        if (blank && !seen.isEmpty()) seen += QLatin1Char(' ');
        blank = false;
        seen += QString::fromUcs4(&c, 1);
    }
    return seen;
}

// What a name reads as, whatever its letters: ICU's skeleton of the text as typed, so that
// names told apart only by letters that look alike (Latin and Cyrillic "e", a capital
// Cyrillic "М" and a Latin "M", "rn" and "m") read the same; letter case is ignored after
// (a name is the same name in any case). The text itself when ICU cannot say.
class LookAlikeReader {
  public:
    LookAlikeReader() {
        UErrorCode status = U_ZERO_ERROR;
        m_checker = uspoof_open(&status);
        if (U_FAILURE(status)) m_checker = nullptr;
    }
    ~LookAlikeReader() {
        if (m_checker) uspoof_close(m_checker);
    }
    LookAlikeReader(const LookAlikeReader&) = delete;
    LookAlikeReader& operator=(const LookAlikeReader&) = delete;
    QString Key(const QString& text) const {
        const QString seen = asSeen(text);
        if (!m_checker) return seen.toCaseFolded();
        std::vector<UChar> out(size_t(seen.size()) * 4 + 16);
        UErrorCode status = U_ZERO_ERROR;
        const int32_t n = uspoof_getSkeleton(m_checker, 0, reinterpret_cast<const UChar*>(seen.utf16()),
                                             int32_t(seen.size()), out.data(), int32_t(out.size()), &status);
        if (U_FAILURE(status) || n < 0 || size_t(n) > out.size()) return seen.toCaseFolded();
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(out.data()), n).toCaseFolded();
    }

  private:
    USpoofChecker* m_checker = nullptr;
};

} // namespace

QString NameAccounts::Text() const {
    return QLatin1Char('(') + accounts.join(QStringLiteral(", ")) + marks(accounts, otherNames, lookAlikes) +
           QLatin1Char(')');
}

QString NameAccounts::TextFor(const QString& account) const {
    return QLatin1Char('(') + account + marks(accounts, otherNamesOf.value(account), lookAlikes) +
           QLatin1Char(')');
}

namespace {

// The load's progress beside its work, on the load's thread: how far a long step has come,
// a line at most every few hundred items.
// Each line told is heard by the wait too, with or without a progress window.
struct Told {
    const ProgressFn& progress;
    const std::function<void()>& goingOn;
    void operator()(const QString& step, qsizetype k) const {
        goingOn();
        if (progress) progress(step + QString::number(k));
    }
};
constexpr qsizetype kTellEvery = 256;

// The names of a sorted list that holds this one (`key`, folded) but this one, as a mark
// tells them: how many, and which when they are few.
SomeNames othersThan(const QStringList& names, const QString& key) {
    SomeNames some;
    some.count = std::max<qsizetype>(0, names.size() - 1);
    if (some.count <= SomeNames::kFew)
        for (const QString& name : names)
            if (folded(name) != key) some.names << name;
    return some;
}

// The accounts of each name's files, the other names each account keeps files under, and
// the names that read the same as another. The folder's own keeper (root, or the teacher
// or student whose own folder it is) keeping many names is no mark: all of them are the
// keeper's. Each account's names are listed once and sorted once, each name's look-alikes
// are found by one key, and a name keeps only how many others there are (and which, when
// few): the work and the memory grow with the files and the names, never with their pairs.
template <typename M>
QVector<NameAccounts> namesAndAccounts(const QVector<M>& matches, const QVector<M>& everyFile, uid_t keeper,
                                       const QHash<uid_t, QString>& logins, const Told& told) {
    // Each account's names, each once ignoring case, sorted once; where each stands.
    struct Kept {
        QStringList names;
        QHash<QString, qsizetype> at; // by the folded name
    };
    QHash<uid_t, Kept> keptBy;
    // Every name of the folder once.
    QStringList everyName;
    QSet<QString> seen;
    for (const M& m : everyFile) {
        const QString shown = m.parsed.displayName + QStringLiteral(" in ") + m.parsed.className;
        const QString key = folded(shown);
        Kept& kept = keptBy[m.owner];
        if (!kept.at.contains(key)) {
            kept.at.insert(key, -1);
            kept.names << shown;
        }
        if (!seen.contains(key)) {
            seen.insert(key);
            everyName << shown;
        }
    }
    for (Kept& kept : keptBy) {
        kept.names.sort(Qt::CaseInsensitive);
        for (qsizetype k = 0; k < kept.names.size(); ++k)
            kept.at.insert(folded(kept.names[k]), k);
    }
    // The names that read alike, each group under its one key.
    const LookAlikeReader reader;
    QHash<QString, QStringList> shownByKey;
    QHash<QString, QString> keyOf; // by the folded name
    QStringList keys(everyName.size());
    atOnce(
        everyName.size(), [&](qsizetype i) { keys[i] = reader.Key(everyName[i]); },
        [&](qsizetype done) { told(QStringLiteral("Comparing names "), done); });
    for (qsizetype i = 0; i < everyName.size(); ++i) {
        keyOf.insert(folded(everyName[i]), keys[i]);
        shownByKey[keys[i]] << everyName[i];
    }
    for (QStringList& group : shownByKey)
        if (group.size() <= SomeNames::kFew + 1) group.sort(Qt::CaseInsensitive);

    QVector<NameAccounts> names;
    QVector<QList<uid_t>> ownersOf;
    QHash<QString, int> indexOf;
    for (const M& m : matches) {
        const QString key = folded(m.parsed.className) + QLatin1Char('|') + folded(m.parsed.displayName);
        auto at = indexOf.constFind(key);
        if (at == indexOf.constEnd()) {
            at = indexOf.insert(key, int(names.size()));
            names.push_back({m.parsed.displayName, m.parsed.className, {}, {}, {}, {}});
            ownersOf.push_back({});
        }
        if (!ownersOf[*at].contains(m.owner)) ownersOf[*at] << m.owner;
    }
    // The other names of several accounts together, worked out once for each set of them.
    struct Together {
        qsizetype count = 0;  // every name of the accounts, this one among them
        QStringList fewNames; // all of them, sorted, when there are few
    };
    QHash<QString, Together> together;
    const auto namesOfAll = [&](const QList<uid_t>& owners) -> const Together& {
        QList<uid_t> sorted = owners;
        std::sort(sorted.begin(), sorted.end());
        QString setKey;
        for (const uid_t owner : sorted)
            setKey += QString::number(owner) + QLatin1Char(',');
        const auto found = together.constFind(setKey);
        if (found != together.constEnd()) return *found;
        // The most names of one account, and those of the others that it lacks.
        const Kept* most = nullptr;
        for (const uid_t owner : sorted) {
            const Kept& kept = *std::as_const(keptBy).constFind(owner);
            if (!most || kept.names.size() > most->names.size()) most = &kept;
        }
        QSet<QString> extraKeys;
        QStringList extra;
        for (const uid_t owner : sorted) {
            const Kept& kept = *std::as_const(keptBy).constFind(owner);
            if (&kept == most) continue;
            for (auto it = kept.at.constBegin(); it != kept.at.constEnd(); ++it)
                if (!most->at.contains(it.key()) && !extraKeys.contains(it.key())) {
                    extraKeys.insert(it.key());
                    extra << kept.names[it.value()];
                }
        }
        Together t;
        t.count = most->names.size() + extra.size();
        if (t.count <= SomeNames::kFew + 1) {
            t.fewNames = most->names + extra;
            t.fewNames.sort(Qt::CaseInsensitive);
        }
        return *together.insert(setKey, t);
    };
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i % kTellEvery == 0 || i + 1 == names.size()) told(QStringLiteral("Naming accounts "), i + 1);
        NameAccounts& n = names[i];
        const QString shown = n.displayName + QStringLiteral(" in ") + n.className;
        const QString key = folded(shown);
        n.lookAlikes = othersThan(*std::as_const(shownByKey).constFind(keyOf.value(key)), key);
        QList<uid_t> marking; // the owners whose other names count
        for (const uid_t owner : ownersOf[i]) {
            const QString account = logins.value(owner);
            n.accounts << account;
            if (owner == 0 || owner == keeper) continue;
            marking << owner;
            const Kept& kept = *std::as_const(keptBy).constFind(owner);
            n.otherNamesOf.insert(account, othersThan(kept.names, key));
        }
        if (marking.size() == 1) {
            n.otherNames = n.otherNamesOf.value(logins.value(marking.front()));
        } else if (marking.size() > 1) {
            const Together& all = namesOfAll(marking);
            n.otherNames.count = all.count - 1;
            for (const QString& other : all.fewNames)
                if (folded(other) != key) n.otherNames.names << other;
        }
        n.accounts.sort();
    }
    return names;
}

// The teacher's note on the names: a few lines of each kind, each account that keeps files
// under other students' names said once with how many, never every pair.
template <typename M>
QString attentionText(const QVector<NameAccounts>& names, const QVector<M>& everyFile, uid_t keeper,
                      const QHash<uid_t, QString>& logins, const QVector<NotRead>& notRead,
                      const QSet<QString>& alreadyTold, QStringList* newLines) {
    constexpr int kLinesOfAKind = 10;
    // Only what has not been told in this run, each line then counted as told.
    const auto capped = [&](const QStringList& all) {
        QStringList lines;
        for (const QString& line : all)
            if (!alreadyTold.contains(line)) lines << line;
        *newLines << lines;
        if (lines.size() <= kLinesOfAKind) return lines;
        QStringList shown = lines.mid(0, kLinesOfAKind);
        shown << QStringLiteral("and ") + QString::number(lines.size() - kLinesOfAKind) +
                     QStringLiteral(" more.");
        return shown;
    };
    QStringList shared, lookAlike;
    for (const NameAccounts& n : names) {
        const QString shown = n.displayName + QStringLiteral(" in ") + n.className;
        if (n.accounts.size() > 1)
            shared << shown + QStringLiteral(": ") + n.accounts.join(QStringLiteral(", "));
        if (!n.lookAlikes.isEmpty())
            lookAlike << shown + QStringLiteral(" looks like ") +
                             namesText(n.lookAlikes, QStringLiteral(" other names"));
    }
    // Each account once: how many of its files are under names that are not its only one.
    QHash<uid_t, QSet<QString>> keysOfOwner;
    QList<uid_t> owners;
    for (const M& m : everyFile) {
        if (m.owner == 0 || m.owner == keeper) continue;
        if (!keysOfOwner.contains(m.owner)) owners << m.owner;
        keysOfOwner[m.owner].insert(folded(m.parsed.displayName + QLatin1Char('|') + m.parsed.className));
    }
    QStringList keepers;
    for (const uid_t owner : owners) {
        const qsizetype count = keysOfOwner.value(owner).size();
        if (count > 1)
            keepers << logins.value(owner) + QStringLiteral(" keeps ") + QString::number(count - 1) +
                           (count == 2 ? QStringLiteral(" file under another student's name")
                                       : QStringLiteral(" files under other students' names"));
    }
    keepers.sort(Qt::CaseInsensitive);
    QStringList unread;
    for (const NotRead& n : notRead)
        unread << QLatin1Char('"') + n.fileName + QStringLiteral("\" is ") + n.what;
    QStringList parts;
    if (const QStringList shown = capped(shared); !shown.isEmpty())
        parts << QStringLiteral("These names are used by more than one account, each shown with its own row; "
                                "the account is the owner of the file:") +
                     fw::kLineEnd + shown.join(fw::kLineEnd);
    if (const QStringList shown = capped(keepers); !shown.isEmpty())
        parts << QStringLiteral("These accounts keep scores under more than one name:") + fw::kLineEnd +
                     shown.join(fw::kLineEnd);
    if (const QStringList shown = capped(lookAlike); !shown.isEmpty())
        parts << QStringLiteral("These names differ only in letters that look alike:") + fw::kLineEnd +
                     shown.join(fw::kLineEnd);
    if (const QStringList shown = capped(unread); !shown.isEmpty())
        parts << QStringLiteral("These could not be read at students' names and are left out:") +
                     fw::kLineEnd + shown.join(fw::kLineEnd);
    return parts.join(fw::kLineEnd + fw::kLineEnd);
}

// Each account's login name, looked up once for the load, many at once (a directory
// service answers each look-up late).
QHash<uid_t, QString> loginsOf(const QList<uid_t>& owners, const Told& told,
                               const std::function<void()>& goingOn) {
    QVector<QString> found(owners.size());
    atOnce(
        owners.size(),
        [&](qsizetype i) {
            found[i] = AccountName(owners[i]);
            goingOn();
        },
        [&](qsizetype done) { told(QStringLiteral("Looking up account "), done); });
    QHash<uid_t, QString> logins;
    for (qsizetype i = 0; i < owners.size(); ++i)
        logins.insert(owners[i], found[i]);
    return logins;
}

} // namespace

namespace {

// The load itself, on the load's thread; `goingOn` is called as it reads (each item looked
// at, each line read), for whoever waits on it to tell a folder that reads slowly from one
// that stopped answering. Each step (the listing, the looks at the names, the accounts'
// look-ups, the names compared, the reads) tells its progress as it goes.
AnalysisResult loadAnalysis(const HomeSettled& home, const AnalysisInput& input,
                            const std::function<void()>& goingOn) {
    AnalysisResult result;
    const Told told{input.progress, goingOn};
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
        qint64 size = 0;
    };
    QVector<Match> matches;
    // Every scores file of the folder with its owner, matched or not: an account that
    // keeps files under other students' names is told beside each of them.
    QVector<Match> everyFile;
    // The folder is listed once, and held open for the looks at its files and their reads.
    const HeldFolder held(folder);
    if (held.fd < 0) {
        result.status = LoadStatus::FolderUnreadable;
        return result;
    }
    qsizetype listed = 0;
    const QStringList items = fw::FolderItem::EntryNamesOf(held.fd, [&] {
        goingOn();
        if (++listed % kTellEvery == 0) told(QStringLiteral("Listing scores folder item "), listed);
    });
    if (listed % kTellEvery != 0) told(QStringLiteral("Listing scores folder item "), listed);
    const QString folderPath = folder.Path();
    struct Named {
        int item = 0;
        ScoresFileParts parsed;
        AtName at;
    };
    QVector<Named> named;
    for (int k = 1; k <= items.size(); ++k)
        if (auto parsed = ParseScoresFileName(items[k - 1], input.yrStr))
            named.push_back({k, std::move(*parsed), {}});
    // Only a regular file is a scores file, and it is read as its owner's: a link, a
    // folder, a named pipe, a device or an oversized file that carries a student's scores
    // file name is never read, and is listed. Each is looked at many at once.
    atOnce(
        named.size(),
        [&](qsizetype i) {
            named[i].at = LookAtNameIn(held.fd, folderPath, items[named[i].item - 1]);
            goingOn();
        },
        [&](qsizetype done) { told(QStringLiteral("Looking at scores file "), done); });
    const auto regular = [](const Named& n) {
        return n.at.kind == AtNameKind::Own || n.at.kind == AtNameKind::OtherAccount;
    };
    QList<uid_t> owners;
    {
        QSet<uid_t> seen;
        for (const Named& n : named)
            if (regular(n) && !seen.contains(n.at.owner)) {
                seen.insert(n.at.owner);
                owners << n.at.owner;
            }
    }
    const QHash<uid_t, QString> logins = loginsOf(owners, told, goingOn);
    // The teacher's view takes a tagged file as its owner's, under its owner's tag.
    QHash<uid_t, QString> tagOf;
    const auto ownerTag = [&](uid_t owner) {
        auto found = tagOf.constFind(owner);
        if (found == tagOf.constEnd())
            found = tagOf.insert(owner, AccountTagOfLogin(logins.value(owner), owner));
        return *found;
    };
    const bool byOwner = input.request.tagByOwner;
    for (const Named& n : named) {
        const QString& name = items[n.item - 1];
        const bool isFile = regular(n);
        if (isFile) everyFile.push_back({n.item, name, n.parsed, n.at.owner, n.at.size});
        ScoresFileParts asOwners = n.parsed;
        if (isFile && byOwner && !n.parsed.accountTag.isEmpty()) asOwners.accountTag = ownerTag(n.at.owner);
        if (!input.request.Matches(asOwners)) continue;
        if (isFile)
            matches.push_back({n.item, name, n.parsed, n.at.owner, n.at.size});
        else
            result.notRead.push_back({name, KindText(n.at)});
    }
    struct stat folderStat {};
    const uid_t keeper = ::fstat(held.fd, &folderStat) == 0 ? folderStat.st_uid : 0;
    // The matched files are read from here on, beside the work on the names.
    result.matchedFiles = int(matches.size());
    std::optional<ReadAhead> reads;
    if (!matches.isEmpty()) {
        QStringList matchedNames;
        QVector<qint64> matchedSizes;
        matchedNames.reserve(matches.size());
        matchedSizes.reserve(matches.size());
        for (const Match& match : matches) {
            matchedNames << match.fileName;
            matchedSizes << match.size;
        }
        reads.emplace(home, held.fd, matchedNames, matchedSizes, goingOn);
    }
    // Whose the names are, and the teacher's note on them.
    result.names = namesAndAccounts(matches, everyFile, keeper, logins, told);
    goingOn();
    result.attention = attentionText(result.names, everyFile, keeper, logins, result.notRead,
                                     input.alreadyTold, &result.attentionLines);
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
    for (qsizetype m = 0; m < matches.size(); ++m) {
        const Match& match = matches[m];
        searchUpTo(match.item);
        if (input.progress) input.progress(QStringLiteral("Match Found"));
        int e = 0;
        if (perStudent) {
            // One row per account: two students of one name are two rows.
            const QString key =
                folded(match.parsed.displayName) + QLatin1Char('|') + QString::number(match.owner);
            const auto found = entryOfName.constFind(key);
            if (found == entryOfName.constEnd()) {
                e = int(entries.size());
                entries.push_back({});
                entries.back().displayName = match.parsed.displayName;
                entries.back().account = logins.value(match.owner);
                // The student list names a tagged file by its owner's tag in the teacher's view.
                ScoresFileParts listed = match.parsed;
                if (byOwner && !listed.accountTag.isEmpty()) listed.accountTag = ownerTag(match.owner);
                entries.back().listName = UF::SetStudLastFirstName(listed.FileStudent());
                entryOfName.insert(key, e);
                if (input.progress)
                    input.progress(QStringLiteral("Adding Student ") + QString::number(e + 1));
            } else {
                e = *found;
                if (input.progress)
                    input.progress(QStringLiteral("Matched file with Student ") + QString::number(e + 1));
            }
        }
        ReadAhead::Read read = reads->Take(m);
        const int code = read.code;
        if (code != fw::kNoError) {
            // Gone, no longer a regular file or refused: the file could not be read; there
            // but its contents unreadable (too big, an input/output error): its contents.
            const bool notRead = code == fw::kNotFound || code == fw::kAccessDenied;
            result.failures.push_back(
                {folder.Child(match.fileName), notRead ? int(fw::kAccessDenied) : code, !notRead});
            continue;
        }
        StudentEntry& entry = entries[e];
        for (const QString& text : fw::SplitLines(fw::TextOfFileBytes(std::move(read.bytes)))) {
            const QString stored64 = text.trimmed();
            if (stored64.isEmpty()) continue;
            const auto line = ReadScoreLineText(UF::DecWrapper(stored64));
            if (!line || !filter.Passes(*line, input.request.fromSeconds, input.request.toSeconds)) continue;
            const auto merged = entry.Merge(*line, input.request.allAttempts);
            if (!merged) continue;
            if (input.progress) input.progress(merged->ProgressText());
            stored = true;
        }
    }
    searchUpTo(int(items.size()));
    if (!stored) {
        result.status = LoadStatus::NoRecords;
        return result;
    }

    if (perStudent) {
        result.grid = BuildStudentLayout(entries, input.exercises, input.progress);
        // Each row's account, shown beside the name.
        for (const NameAccounts& n : result.names)
            for (const QString& account : n.accounts)
                result.grid.besideName.insert(folded(n.displayName) + QLatin1Char('\n') + account,
                                              n.TextFor(account));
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
                markOnFile(result.grid, input.exercises, exer.EntryNames(goingOn), input,
                           matches.back().parsed);
            else
                result.exerciseFolderUnreadable = true;
        }
    }
    if (input.progress) input.progress(QStringLiteral("Displaying data"));
    result.status = LoadStatus::Loaded;
    return result;
}

} // namespace

namespace {

// The load on a thread of its own, as its files lie on the home or the class share: the
// waiting thread shows each step as the load reaches it (the progress window), and gives up
// on folders that have not answered for the window's bound since the load last went on.
// A load given up ends by itself, and what it found is let go.
AnalysisResult loadBehind(const HomeSettled& home, const AnalysisInput& input) {
    using Clock = std::chrono::steady_clock;
    struct Loading {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<QString> steps;
        std::optional<AnalysisResult> result;
        Clock::time_point heard = Clock::now();
        // The load's own: steps not yet handed over, and when they last were.
        std::vector<QString> pending;
        Clock::time_point handed = Clock::now();
        // With the mutex held.
        void handOver() {
            for (QString& step : pending)
                steps.push_back(std::move(step));
            pending.clear();
            heard = handed = Clock::now();
        }
    };
    const auto loading = std::make_shared<Loading>();
    AnalysisInput behind = input;
    // The steps are taken up at the waiting thread's next turn; only the end wakes it. A
    // big folder gives tens of thousands of them: they are handed over a few hundred at a
    // time, or every few milliseconds.
    behind.progress = nullptr;
    if (input.progress)
        behind.progress = [loading](const QString& text) {
            constexpr std::size_t kHandEvery = 256;
            constexpr std::chrono::milliseconds kHandAfter{5};
            loading->pending.push_back(text);
            if (loading->pending.size() < kHandEvery && Clock::now() - loading->handed < kHandAfter) return;
            const std::lock_guard lock(loading->mutex);
            loading->handOver();
        };
    const std::shared_ptr<const HomeSettled> pass(new HomeSettled(PassedOn(home)));
    std::thread([loading, behind = std::move(behind), pass] {
        const auto goingOn = [&loading] {
            const std::lock_guard lock(loading->mutex);
            loading->heard = Clock::now();
        };
        AnalysisResult result;
        try {
            result = loadAnalysis(*pass, behind, goingOn);
        } catch (const std::exception&) {
            result = AnalysisResult();
            result.status = LoadStatus::FolderUnreadable;
        }
        const std::lock_guard lock(loading->mutex);
        loading->handOver();
        loading->result = std::move(result);
        loading->changed.notify_all();
    }).detach();

    constexpr std::chrono::milliseconds kTurn{20};
    const Clock::time_point began = Clock::now();
    const std::chrono::milliseconds patience = WindowWaitBound();
    bool waitShown = false;
    std::optional<AnalysisResult> out;
    std::unique_lock lock(loading->mutex);
    for (;;) {
        loading->changed.wait_for(lock, kTurn,
                                  [&loading] { return !loading->steps.empty() || loading->result; });
        const std::deque<QString> steps = std::exchange(loading->steps, {});
        if (steps.empty() && loading->result) {
            out = std::move(loading->result);
            break;
        }
        if (steps.empty() && Clock::now() - loading->heard > patience) break;
        lock.unlock();
        for (const QString& step : steps)
            if (input.progress) input.progress(step);
        // A window that shows the progress is painted while the folder is slow to answer.
        if (steps.empty() && input.progress) UF::EventLoopTurn(UF::Turn::PaintOnly);
        if (!waitShown && Clock::now() - began > kWindowWaitQuiet) {
            ShowWindowWait(true);
            waitShown = true;
        }
        lock.lock();
    }
    lock.unlock();
    if (waitShown) ShowWindowWait(false);
    if (out) return std::move(*out);
    AnalysisResult notAnswering;
    notAnswering.status = LoadStatus::FolderNotAnswering;
    return notAnswering;
}

} // namespace

QHash<QString, uid_t> OwnersOfNames(const fw::FolderItem& folder, const QStringList& names,
                                    const std::function<void()>& wentOn) {
    QHash<QString, uid_t> owners;
    const HeldFolder held(folder);
    if (held.fd < 0 || names.isEmpty()) return owners;
    const QString folderPath = folder.Path();
    QVector<AtName> at(names.size());
    atOnce(
        names.size(),
        [&](qsizetype i) {
            at[i] = LookAtNameIn(held.fd, folderPath, names[i]);
            if (wentOn) wentOn();
        },
        [](qsizetype) {});
    for (qsizetype i = 0; i < names.size(); ++i)
        if (at[i].kind == AtNameKind::Own || at[i].kind == AtNameKind::OtherAccount)
            owners.insert(names[i], at[i].owner);
    return owners;
}

AnalysisResult LoadAnalysis(const AnalysisInput& input) {
    // The sign-in's settles of sets left open, and a set's end the record's writer still
    // makes, are over first: they write these files too.
    AnalysisResult result;
    result.status = LoadStatus::HomeNotAnswering;
    AwaitHomeWrittenBounded([&](const HomeSettled& home) { result = loadBehind(home, input); });
    return result;
}

} // namespace Results
