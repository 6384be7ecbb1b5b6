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
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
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

// How many looks and reads of the folder's files go on at once.
constexpr int kAtOnce = 8;

// `step(i)` for every i from 0 to n - 1, kAtOnce of them at once; over when all are.
template <typename Step> void atOnce(qsizetype n, const Step& step) {
    std::atomic<qsizetype> next{0};
    const auto run = [&] {
        for (qsizetype i = next++; i < n; i = next++)
            step(i);
    };
    std::vector<std::thread> others;
    for (qsizetype t = 1; t < std::min<qsizetype>(kAtOnce, n); ++t)
        others.emplace_back(run);
    run();
    for (std::thread& t : others)
        t.join();
}

// The matched files read ahead of the load, a few at once (on a share each read costs a
// few round trips, and a server answers several callers at once), never more than a
// window of them ahead of the file the load takes next. The readers are joined as it goes:
// every read is over before the load ends, past the gate that the load passed.
class ReadAhead {
  public:
    struct Read {
        int code = fw::kNoError;
        QByteArray bytes;
    };
    ReadAhead(const HomeSettled& home, int folderFd, QStringList names, std::function<void()> goingOn)
        : m_home(home), m_folderFd(folderFd), m_names(std::move(names)), m_goingOn(std::move(goingOn)),
          m_reads(m_names.size()), m_done(std::size_t(m_names.size()), false) {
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
        if (i % kRoomStep == 0) m_room.notify_all();
        if (!m_done[std::size_t(i)] && m_next <= i) {
            m_next = i + 1;
            lock.unlock();
            return readAt(i);
        }
        m_waitingFor = i;
        m_readable.wait(lock, [&] { return bool(m_done[std::size_t(i)]); });
        m_waitingFor = -1;
        return std::move(m_reads[i]);
    }

  private:
    static constexpr qsizetype kAhead = 64;
    static constexpr qsizetype kRoomStep = 16;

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
                m_room.wait(lock,
                            [&] { return m_stop || m_next >= m_names.size() || m_next < m_taken + kAhead; });
                if (m_stop || m_next >= m_names.size()) return;
                i = m_next++;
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
    const std::function<void()> m_goingOn;
    std::mutex m_mutex;
    std::condition_variable m_readable; // the file the load waits for is read
    std::condition_variable m_room;     // the load took more files, or stopped
    QVector<Read> m_reads;
    std::vector<bool> m_done;
    qsizetype m_next = 0;
    qsizetype m_taken = 0;
    qsizetype m_waitingFor = -1;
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
QString namesText(const QStringList& names) {
    constexpr int kListedNames = 3;
    if (names.size() <= kListedNames) return names.join(QStringLiteral("; "));
    return QString::number(names.size()) + QStringLiteral(" other names");
}

QString marks(const QStringList& accounts, const QStringList& others, const QStringList& lookAlikes) {
    QString text;
    if (accounts.size() > 1) text += QStringLiteral(": more than one account");
    if (!others.isEmpty()) text += QStringLiteral(": also keeps ") + namesText(others);
    if (!lookAlikes.isEmpty()) text += QStringLiteral(": looks like ") + namesText(lookAlikes);
    return text;
}

// What a name reads as, whatever its letters: ICU's skeleton of the text, so that names
// told apart only by letters that look alike (Latin and Cyrillic "e", "rn" and "m") read
// the same. The text itself when ICU cannot say.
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
    QString Skeleton(const QString& text) const {
        const QString folded = text.toCaseFolded();
        if (!m_checker) return folded;
        std::vector<UChar> out(size_t(folded.size()) * 4 + 16);
        UErrorCode status = U_ZERO_ERROR;
        const int32_t n =
            uspoof_getSkeleton(m_checker, 0, reinterpret_cast<const UChar*>(folded.utf16()),
                               int32_t(folded.size()), out.data(), int32_t(out.size()), &status);
        if (U_FAILURE(status) || n < 0 || size_t(n) > out.size()) return folded;
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(out.data()), n).toCaseFolded();
    }

  private:
    USpoofChecker* m_checker = nullptr;
};

} // namespace

namespace {

// An account's login name, asked of the system once per account for each load: every load
// runs on a thread of its own, and a folder of many files of one account asks for it at
// each of them.
QString accountOf(uid_t uid) {
    thread_local QHash<uid_t, QString> known;
    const auto found = known.constFind(uid);
    if (found != known.constEnd()) return *found;
    return *known.insert(uid, AccountName(uid));
}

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

// The accounts of each name's files, the other names each account keeps files under, and
// the names that read the same as another. The folder's own keeper (root, or the teacher
// or student whose own folder it is) keeping many names is no mark: all of them are the
// keeper's. Each account's names are counted once, so many files of one account cost a
// pass over them, not one per pair.
template <typename M>
QVector<NameAccounts> namesAndAccounts(const QVector<M>& matches, const QVector<M>& everyFile, uid_t keeper) {
    // Each account's names, each once ignoring case, sorted once; where each stands.
    struct Kept {
        QStringList names;
        QHash<QString, qsizetype> at; // by the folded name
    };
    QHash<uid_t, Kept> keptBy;
    // Every name of the folder once, with what it reads as (worked out a few at once).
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
    const LookAlikeReader reader;
    QStringList skeletons(everyName.size());
    atOnce(everyName.size(), [&](qsizetype i) { skeletons[i] = reader.Skeleton(everyName[i]); });
    QHash<QString, QStringList> shownBySkeleton;
    QHash<QString, QString> skeletonOf; // by the folded name
    for (qsizetype i = 0; i < everyName.size(); ++i) {
        skeletonOf.insert(folded(everyName[i]), skeletons[i]);
        shownBySkeleton[skeletons[i]] << everyName[i];
    }
    for (Kept& kept : keptBy) {
        kept.names.sort(Qt::CaseInsensitive);
        for (qsizetype k = 0; k < kept.names.size(); ++k)
            kept.at.insert(folded(kept.names[k]), k);
    }
    // Each account's login name, looked up once.
    QHash<uid_t, QString> logins;
    for (auto it = keptBy.constBegin(); it != keptBy.constEnd(); ++it)
        logins.insert(it.key(), accountOf(it.key()));
    for (const M& m : matches)
        if (!logins.contains(m.owner)) logins.insert(m.owner, accountOf(m.owner));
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
    // Each name on its own, a few at once: an account of many names gives each of them a
    // long list.
    NameAccounts* const each = names.data();
    const QList<uid_t>* const ownersOfEach = ownersOf.constData();
    atOnce(names.size(), [&](qsizetype i) {
        NameAccounts& n = each[i];
        const QString shown = n.displayName + QStringLiteral(" in ") + n.className;
        const QString key = folded(shown);
        const auto skeleton = skeletonOf.constFind(key);
        for (const QString& other :
             shownBySkeleton.value(skeleton != skeletonOf.constEnd() ? *skeleton : reader.Skeleton(shown)))
            if (folded(other) != key) n.lookAlikes << other;
        const QList<uid_t>& owners = ownersOfEach[i];
        for (const uid_t owner : owners) {
            const QString account = logins.value(owner);
            n.accounts << account;
            if (owner == 0 || owner == keeper) continue;
            // The account's names but this one, still sorted.
            const Kept& kept = *std::as_const(keptBy).constFind(owner);
            QStringList own = kept.names;
            if (const qsizetype self = kept.at.value(key, -1); self >= 0) own.removeAt(self);
            if (owners.size() == 1) {
                n.otherNames = own;
            } else {
                for (const QString& other : own)
                    if (!n.otherNames.contains(other)) n.otherNames << other;
            }
            n.otherNamesOf.insert(account, own);
        }
        n.accounts.sort();
        // One account's names come sorted; those of several are sorted together.
        if (owners.size() > 1) n.otherNames.sort(Qt::CaseInsensitive);
        n.lookAlikes.sort(Qt::CaseInsensitive);
    });
    return names;
}

// The teacher's note on the names: a few lines of each kind, each account that keeps files
// under other students' names said once with how many, never every pair.
template <typename M>
QString attentionText(const QVector<NameAccounts>& names, const QVector<M>& everyFile, uid_t keeper,
                      const QVector<NotRead>& notRead) {
    constexpr int kLinesOfAKind = 10;
    const auto capped = [](const QStringList& lines) {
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
            lookAlike << shown + QStringLiteral(" looks like ") + namesText(n.lookAlikes);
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
            keepers << accountOf(owner) + QStringLiteral(" keeps ") + QString::number(count - 1) +
                           (count == 2 ? QStringLiteral(" file under another student's name")
                                       : QStringLiteral(" files under other students' names"));
    }
    keepers.sort(Qt::CaseInsensitive);
    QStringList unread;
    for (const NotRead& n : notRead)
        unread << QLatin1Char('"') + n.fileName + QStringLiteral("\" is ") + n.what;
    QStringList parts;
    if (!shared.isEmpty())
        parts << QStringLiteral("These names are used by more than one account, each shown with its own row; "
                                "the account is the owner of the file:") +
                     fw::kLineEnd + capped(shared).join(fw::kLineEnd);
    if (!keepers.isEmpty())
        parts << QStringLiteral("These accounts keep scores under more than one name:") + fw::kLineEnd +
                     capped(keepers).join(fw::kLineEnd);
    if (!lookAlike.isEmpty())
        parts << QStringLiteral("These names differ only in letters that look alike:") + fw::kLineEnd +
                     capped(lookAlike).join(fw::kLineEnd);
    if (!unread.isEmpty())
        parts << QStringLiteral("These could not be read at students' names and are left out:") +
                     fw::kLineEnd + capped(unread).join(fw::kLineEnd);
    return parts.join(fw::kLineEnd + fw::kLineEnd);
}

} // namespace

namespace {

// The load itself, on the load's thread; `goingOn` is called as it reads (each item looked
// at, each line read), for whoever waits on it to tell a folder that reads slowly from one
// that stopped answering.
AnalysisResult loadAnalysis(const HomeSettled& home, const AnalysisInput& input,
                            const std::function<void()>& goingOn) {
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
    // The folder is listed once, and held open for the looks at its files and their reads.
    const QStringList items = folder.EntryNames(goingOn);
    const HeldFolder held(folder);
    if (held.fd < 0) {
        result.status = LoadStatus::FolderUnreadable;
        return result;
    }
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
    // file name is never read, and is listed. Each is looked at a few at once.
    atOnce(named.size(), [&](qsizetype i) {
        named[i].at = LookAtNameIn(held.fd, folderPath, items[named[i].item - 1]);
        goingOn();
    });
    for (const Named& n : named) {
        const QString& name = items[n.item - 1];
        const bool regular = n.at.kind == AtNameKind::Own || n.at.kind == AtNameKind::OtherAccount;
        if (regular) everyFile.push_back({n.item, name, n.parsed, n.at.owner});
        if (!input.request.Matches(n.parsed)) continue;
        if (regular)
            matches.push_back({n.item, name, n.parsed, n.at.owner});
        else
            result.notRead.push_back({name, KindText(n.at)});
    }
    struct stat folderStat {};
    const uid_t keeper =
        ::stat(QFile::encodeName(folder.Path()).constData(), &folderStat) == 0 ? folderStat.st_uid : 0;
    // Whose the names are, and the teacher's note on them, are worked out beside the reads:
    // a year folder of many thousand files has many names to look at.
    struct Names {
        QVector<NameAccounts> names;
        QString attention;
    };
    std::future<Names> names =
        std::async(std::launch::async, [&matches, &everyFile, keeper, notRead = result.notRead] {
            Names n;
            n.names = namesAndAccounts(matches, everyFile, keeper);
            n.attention = attentionText(n.names, everyFile, keeper, notRead);
            return n;
        });
    const auto namesKnown = [&names, &result] {
        Names n = names.get();
        result.names = std::move(n.names);
        result.attention = std::move(n.attention);
    };
    result.matchedFiles = int(matches.size());
    if (matches.isEmpty()) {
        namesKnown();
        result.status = LoadStatus::NoMatch;
        return result;
    }

    QStringList matchedNames;
    matchedNames.reserve(matches.size());
    for (const Match& match : matches)
        matchedNames << match.fileName;
    ReadAhead reads(home, held.fd, matchedNames, goingOn);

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
                entries.back().account = accountOf(match.owner);
                entries.back().listName = UF::SetStudLastFirstName(match.parsed.FileStudent());
                entryOfName.insert(key, e);
                if (input.progress)
                    input.progress(QStringLiteral("Adding Student ") + QString::number(e + 1));
            } else {
                e = *found;
                if (input.progress)
                    input.progress(QStringLiteral("Matched file with Student ") + QString::number(e + 1));
            }
        }
        ReadAhead::Read read = reads.Take(m);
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
    namesKnown();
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

AnalysisResult LoadAnalysis(const AnalysisInput& input) {
    // The sign-in's settles of sets left open, and a set's end the record's writer still
    // makes, are over first: they write these files too.
    AnalysisResult result;
    result.status = LoadStatus::HomeNotAnswering;
    AwaitHomeWrittenBounded([&](const HomeSettled& home) { result = loadBehind(home, input); });
    return result;
}

} // namespace Results
