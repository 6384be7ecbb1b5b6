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
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unicode/uspoof.h>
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
    QVector<NameAccounts> names;
    QHash<QString, int> indexOf;
    QHash<uid_t, QStringList> namesOfOwner;
    QHash<uid_t, QSet<QString>> keysOfOwner;
    QHash<uid_t, QStringList> keyListOfOwner; // the folded names, beside namesOfOwner
    QHash<QString, QList<uid_t>> ownersOf;
    // Every name of the folder by what it reads as.
    const LookAlikeReader reader;
    QHash<QString, QStringList> shownBySkeleton;
    QSet<QString> shownKeys;
    for (const M& m : everyFile) {
        const QString shown = m.parsed.displayName + QStringLiteral(" in ") + m.parsed.className;
        const QString key = folded(shown);
        if (!keysOfOwner[m.owner].contains(key)) {
            keysOfOwner[m.owner].insert(key);
            namesOfOwner[m.owner] << shown;
            keyListOfOwner[m.owner] << key;
        }
        if (!shownKeys.contains(key)) {
            shownKeys.insert(key);
            shownBySkeleton[reader.Skeleton(shown)] << shown;
        }
    }
    // Each account's names in order once, so that every name's list of them is in order.
    for (auto owner = namesOfOwner.begin(); owner != namesOfOwner.end(); ++owner) {
        QStringList& shownNames = owner.value();
        QStringList& keys = keyListOfOwner[owner.key()];
        QVector<int> order(shownNames.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
        QStringList sortedNames, sortedKeys;
        for (const int k : order) {
            sortedNames << shownNames[k];
            sortedKeys << keys[k];
        }
        shownNames = sortedNames;
        keys = sortedKeys;
    }
    for (const M& m : matches) {
        const QString key = folded(m.parsed.className) + QLatin1Char('|') + folded(m.parsed.displayName);
        if (!indexOf.contains(key)) {
            indexOf.insert(key, int(names.size()));
            names.push_back({m.parsed.displayName, m.parsed.className, {}, {}, {}, {}});
        }
        if (!ownersOf[key].contains(m.owner)) ownersOf[key] << m.owner;
    }
    for (auto it = indexOf.constBegin(); it != indexOf.constEnd(); ++it) {
        NameAccounts& n = names[*it];
        const QString shown = n.displayName + QStringLiteral(" in ") + n.className;
        for (const QString& other : shownBySkeleton.value(reader.Skeleton(shown)))
            if (folded(other) != folded(shown)) n.lookAlikes << other;
        const QString shownKey = folded(shown);
        QSet<QString> listed;
        for (const uid_t owner : ownersOf.value(it.key())) {
            const QString account = accountOf(owner);
            n.accounts << account;
            if (owner == 0 || owner == keeper) continue;
            QStringList& own = n.otherNamesOf[account];
            const QStringList& ownerNames = namesOfOwner.value(owner);
            const QStringList& ownerKeys = keyListOfOwner.value(owner);
            for (qsizetype k = 0; k < ownerNames.size(); ++k) {
                if (ownerKeys[k] == shownKey) continue;
                own << ownerNames[k];
                if (!listed.contains(ownerKeys[k])) {
                    listed.insert(ownerKeys[k]);
                    n.otherNames << ownerNames[k];
                }
            }
        }
        n.accounts.sort();
        if (n.otherNamesOf.size() > 1) n.otherNames.sort(Qt::CaseInsensitive);
        n.lookAlikes.sort(Qt::CaseInsensitive);
    }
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
    const QStringList items = folder.EntryNames();
    for (int k = 1; k <= items.size(); ++k) {
        const QString& name = items[k - 1];
        const auto parsed = ParseScoresFileName(name, input.yrStr);
        if (!parsed) continue;
        goingOn();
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
    result.attention = attentionText(result.names, everyFile, keeper, result.notRead);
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
            goingOn();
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
                markOnFile(result.grid, input.exercises, exer.EntryNames(), input, matches.back().parsed);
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
    };
    const auto loading = std::make_shared<Loading>();
    AnalysisInput behind = input;
    // The steps are taken up at the waiting thread's next turn; only the end wakes it.
    behind.progress = nullptr;
    if (input.progress)
        behind.progress = [loading](const QString& text) {
            const std::lock_guard lock(loading->mutex);
            loading->steps.push_back(text);
            loading->heard = Clock::now();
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
