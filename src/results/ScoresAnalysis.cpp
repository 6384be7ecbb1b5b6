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
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <utility>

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
