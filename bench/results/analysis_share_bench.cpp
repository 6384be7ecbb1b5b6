// The teacher's analysis of a class folder on a share that answers every operation late
// (the benchmarks' FUSE folder, velquin-delayed-folder, answering up to 128 operations at
// once, as a school's file server grants one client many requests in flight: the load's
// own 64 and the closes it does not wait for), read behind the waiting thread as the
// window reads it. Each row prints the load's time, the peak memory of the process during
// the load ("peak_mib"), the waiting thread's longest stall between its turns of the event
// loop ("stall_ms"), when the first progress text came ("first_progress_ms") and the
// longest wait between two of them ("progress_gap_ms").
//
// Aims: 20,000 files of 100 accounts under 10 s at 5 ms a round trip (under 40 s at
// 20 ms), 5,000 files under 10 s at 20 ms; one account's 20,000 names and 2,000 accounts
// under 300 MiB; 2,000 spellings of one name that read alike loaded without a pause; a
// classmate's 20,000 files and a 1 GB file beside a class of 30 within twice the time of
// the same folder without the 1 GB file; the first progress text within 1 s, one at least
// every 2 s, and the longest stall under 100 ms. As root the files are given to the
// accounts named; as another user they are all hers, and the rows say so.
#include "DelayedHome.h"
#include "MLMarkup.h"
#include "ScoresAnalysis.h"
#include "SignInSettle.h"
#include "UF_numbers.h"
#include "fw_date.h"
#include "fw_numbers.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr uid_t kFirstUid = 63000;

double rssMib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The highest resident memory of the process while it lives, looked at every 5 ms.
class PeakMemory {
  public:
    PeakMemory()
        : m_watch([this] {
              while (!m_stop) {
                  const double now = rssMib();
                  double seen = m_peak.load();
                  while (now > seen && !m_peak.compare_exchange_weak(seen, now)) {
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          }) {}
    ~PeakMemory() { Stop(); }
    double Stop() {
        m_stop = true;
        if (m_watch.joinable()) m_watch.join();
        return m_peak;
    }

  private:
    std::atomic<bool> m_stop{false};
    std::atomic<double> m_peak{0};
    std::thread m_watch;
};

QByteArray scoreBytes(int k) {
    const double at = fw::Date::FromParts(2026, 9, 1).TotalSeconds() + (k % 200) * 86400.0;
    const QString text =
        QStringLiteral("QWHO1,%1,10,%2,%3,1.  Whole Numbers").arg(k % 11).arg(60 + k % 300).arg(fw::CStr(at));
    return UF::EncWrapper(text).toLatin1() + "\r\n";
}

// One scores file on the server's own disk, given to `owner` as root.
bool writeFile(const QString& folder, const QString& name, const QByteArray& bytes, uid_t owner) {
    const QString path = folder + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
    f.close();
    if (::geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), owner, gid_t(kFirstUid)) != 0)
        return false;
    return true;
}

// The share: a folder of its own on the delayed folder, filled on the server's disk.
struct Share {
    std::unique_ptr<DelayedHome> home;
    QString scores;
    explicit Share(int delayMs) {
        DelayedHome::Share how;
        how.threads = 128;
        home = std::make_unique<DelayedHome>(delayMs, how);
        if (!home->Failure().isEmpty()) return;
        QDir(home->Source()).mkpath(QStringLiteral("scores"));
        scores = home->Path() + QStringLiteral("/scores");
    }
    QString OnDisk() const { return home->Source() + QStringLiteral("/scores"); }
};

// Whether the share is mounted; the row says why not.
bool ready(benchmark::State& state, const Share& share) {
    if (share.home->Failure().isEmpty()) return true;
    state.SkipWithError(share.home->Failure().toStdString().c_str());
    return false;
}

// The load waits on a share that answers late as the window does, but a loaded machine
// is given longer before a step is taken for a share that stopped.
struct PatientWait {
    PatientWait() { Results::SetWindowWaitBound(std::chrono::seconds(30)); }
    ~PatientWait() { Results::SetWindowWaitBound(std::chrono::milliseconds::zero()); }
    PatientWait(const PatientWait&) = delete;
    PatientWait& operator=(const PatientWait&) = delete;
};

struct Measured {
    Results::AnalysisResult result;
    double seconds = 0;
    double peakMib = 0;
    double stallMs = 0;
    double firstProgressMs = -1;
    double progressGapMs = 0;
    double looksOverS = -1; // when the looks at the names were over (the accounts' look-ups began)
    double searchS = -1;    // when the search through the files (their reads) began
};

// One load as the window makes it: the progress texts come on the waiting thread, which
// turns its event loop at each of them and while nothing new came.
Measured load(const Results::AnalysisInput& base) {
    Measured m;
    Results::AnalysisInput in = base;
    const std::thread::id waiting = std::this_thread::get_id();
    const Clock::time_point began = Clock::now();
    Clock::time_point lastTurn = began, lastProgress = began;
    Clock::duration stall{}, gap{};
    bool anyProgress = false;
    UF::SetEventLoopTurn([&] {
        if (std::this_thread::get_id() != waiting) return;
        const Clock::time_point now = Clock::now();
        stall = std::max(stall, now - lastTurn);
        lastTurn = now;
    });
    in.progress = [&](const QString& text) {
        const Clock::time_point now = Clock::now();
        const double sinceStart = std::chrono::duration<double>(now - began).count();
        if (m.looksOverS < 0 && text.startsWith(QStringLiteral("Looking up account ")))
            m.looksOverS = sinceStart;
        if (m.searchS < 0 && text.startsWith(QStringLiteral("Searching scores file ")))
            m.searchS = sinceStart;
        if (!anyProgress) {
            anyProgress = true;
            m.firstProgressMs = std::chrono::duration<double, std::milli>(now - began).count();
        }
        gap = std::max(gap, now - lastProgress);
        lastProgress = now;
        UF::EventLoopTurn(UF::Turn::PaintOnly);
    };
    PeakMemory peak;
    m.result = Results::LoadAnalysis(in);
    const Clock::time_point ended = Clock::now();
    m.peakMib = peak.Stop();
    UF::SetEventLoopTurn(nullptr);
    stall = std::max(stall, ended - lastTurn);
    m.seconds = std::chrono::duration<double>(ended - began).count();
    m.stallMs = std::chrono::duration<double, std::milli>(stall).count();
    m.progressGapMs = std::chrono::duration<double, std::milli>(gap).count();
    return m;
}

Results::AnalysisInput input(Results::AnalysisLevel level, const QString& folder, const QString& cls = {}) {
    Results::AnalysisInput in;
    in.request.level = level;
    in.request.className = cls;
    in.request.chapterCode = QStringLiteral("QWHO");
    in.request.fromSeconds = fw::Date::FromParts(2005, 1, 1).TotalSeconds();
    in.request.toSeconds = fw::Date::FromParts(2030, 1, 1).TotalSeconds();
    in.exercises.names << QStringLiteral("1.  Whole Numbers");
    in.exercises.codes << QStringLiteral("QWHO1");
    in.scoresFolder = fw::FolderItem(folder);
    in.yrStr = QStringLiteral("7");
    return in;
}

void report(benchmark::State& state, const Measured& m, int expectedFiles) {
    if (m.result.status != Results::LoadStatus::Loaded)
        state.SkipWithError(("not loaded: status " + std::to_string(int(m.result.status))).c_str());
    else if (expectedFiles >= 0 && m.result.matchedFiles != expectedFiles)
        state.SkipWithError(("matched " + std::to_string(m.result.matchedFiles) + " files").c_str());
    state.counters["load_s"] = m.seconds;
    state.counters["peak_mib"] = m.peakMib;
    state.counters["stall_ms"] = m.stallMs;
    state.counters["first_progress_ms"] = m.firstProgressMs;
    state.counters["progress_gap_ms"] = m.progressGapMs;
    state.counters["looks_over_s"] = m.looksOverS;
    state.counters["search_s"] = m.searchS;
    state.counters["as_root"] = ::geteuid() == 0 ? 1 : 0;
}

// Files under names that parse, `files` of them kept by `accounts` accounts, as a year
// folder holds them: each name a student of one of 26 classes.
void fill(const QString& onDisk, int files, int accounts) {
    for (int k = 0; k < files; ++k)
        writeFile(onDisk,
                  QStringLiteral("yr7Class7%1StudentSurname%2_First%3.txt")
                      .arg(QChar('A' + k % 26))
                      .arg(k / 26)
                      .arg(k % 7),
                  scoreBytes(k), uid_t(kFirstUid + k % accounts));
}

// The year's analysis of a folder of `range(0)` files kept by `range(2)` accounts on a
// share that answers each operation `range(1)` ms late.
void BM_YearOnAShare(benchmark::State& state) {
    const int files = int(state.range(0));
    const int accounts = int(state.range(2));
    Share share(int(state.range(1)));
    if (!ready(state, share)) return;
    fill(share.OnDisk(), files, accounts);
    const PatientWait patient;
    for (auto _ : state) {
        const Measured m = load(input(Results::AnalysisLevel::Year, share.scores));
        report(state, m, files);
        // The same load again, the names now known to this computer's client (as after a
        // teacher's first look at the class).
        state.counters["again_s"] = load(input(Results::AnalysisLevel::Year, share.scores)).seconds;
    }
}
BENCHMARK(BM_YearOnAShare)
    ->ArgNames({"files", "delay_ms", "accounts"})
    ->Args({20000, 5, 100})
    ->Args({5000, 20, 100})
    ->Args({20000, 20, 100})
    ->Args({20000, 0, 100})
    ->Args({20000, 5, 2000})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

// One account keeping 20,000 files under 20,000 names of one class (a teacher's account
// that copied a class folder, or a classmate): the class's table of every student.
void BM_OneAccountsNames(benchmark::State& state) {
    const int files = int(state.range(0));
    Share share(int(state.range(1)));
    if (!ready(state, share)) return;
    for (int k = 0; k < files; ++k)
        writeFile(share.OnDisk(), QStringLiteral("yr7Class7AStudentPupil%1_Kid.txt").arg(k), scoreBytes(k),
                  kFirstUid + 1);
    const PatientWait patient;
    for (auto _ : state)
        report(state,
               load(input(Results::AnalysisLevel::ClassIndividual, share.scores, QStringLiteral("7A"))),
               files);
}
BENCHMARK(BM_OneAccountsNames)
    ->ArgNames({"files", "delay_ms"})
    ->Args({20000, 5})
    ->Args({5000, 5})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

// 2,000 spellings of one name that read alike (Latin and Cyrillic letters mixed, each
// its own account's), in one class: each is marked with the others.
void BM_LookAlikeSpellings(benchmark::State& state) {
    const int spellings = int(state.range(0));
    Share share(int(state.range(1)));
    if (!ready(state, share)) return;
    // "Aaaaaaaaaaa" with each of its letters Latin a or Cyrillic а: 2^11 spellings.
    for (int k = 0; k < spellings; ++k) {
        QString surname = QStringLiteral("A");
        for (int bit = 0; bit < 11; ++bit)
            surname += (k >> bit) & 1 ? QChar(0x0430) : QChar('a');
        writeFile(share.OnDisk(), QStringLiteral("yr7Class7AStudent") + surname + QStringLiteral("_Kid.txt"),
                  scoreBytes(k), uid_t(kFirstUid + k));
    }
    const PatientWait patient;
    for (auto _ : state) {
        const Measured m =
            load(input(Results::AnalysisLevel::ClassIndividual, share.scores, QStringLiteral("7A")));
        report(state, m, spellings);
        const bool marked = !m.result.names.isEmpty() && m.result.names.front().Marked();
        if (!marked) state.SkipWithError("the look-alike names were not marked");
    }
}
BENCHMARK(BM_LookAlikeSpellings)
    ->ArgNames({"spellings", "delay_ms"})
    ->Args({2000, 5})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

// A class of 30, each student her own account, and a classmate's 20,000 files under tags
// of his name, with (range(1) = 1) or without a 1 GB file (sparse) at a student's name:
// the class's table of every student.
void BM_ClassmatesFlood(benchmark::State& state) {
    const bool bigFile = state.range(1) != 0;
    Share share(int(state.range(0)));
    if (!ready(state, share)) return;
    constexpr int kClass = 30, kFlood = 20000;
    for (int k = 0; k < kClass; ++k)
        writeFile(share.OnDisk(), QStringLiteral("yr7Class7AStudentPupil%1_Kid.txt").arg(k), scoreBytes(k),
                  uid_t(kFirstUid + k));
    const uid_t his = kFirstUid + kClass;
    for (int k = 0; k < kFlood; ++k)
        writeFile(share.OnDisk(), QStringLiteral("yr7Class7AStudentFlood_Him_f%1.txt").arg(k), scoreBytes(k),
                  his);
    if (bigFile) {
        const QString big = share.OnDisk() + QStringLiteral("/yr7Class7AStudentBig_File.txt");
        writeFile(share.OnDisk(), QStringLiteral("yr7Class7AStudentBig_File.txt"), scoreBytes(0), his);
        if (::truncate(QFile::encodeName(big).constData(), qint64(1) << 30) != 0)
            state.SkipWithError("no 1 GB file");
    }
    const PatientWait patient;
    for (auto _ : state) {
        const Measured m =
            load(input(Results::AnalysisLevel::ClassIndividual, share.scores, QStringLiteral("7A")));
        report(state, m, kClass + kFlood);
        state.counters["rows"] = double(m.result.grid.rows.size());
    }
}
BENCHMARK(BM_ClassmatesFlood)
    ->ArgNames({"delay_ms", "big_file"})
    ->Args({5, 0})
    ->Args({5, 1})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
