// The sign-in window beside a class share, as a student meets it at the start: the real
// program started as her own uid, its class folder on a share that answers every operation
// MS ms late (velquin-delayed-folder, served to every user and prepared by the program's
// own command), the probe loaded into it (signin_probe.cpp) telling when the sign-in window
// paints and how long its thread was held.
//
//   SignInWindowBesideABigClassFolder/files:N/ms:MS
//       the network-save layout (her results in the class folder), N scores files of her
//       classmates and one of hers in the class's scores folder: the time is from the start
//       to the sign-in window's first frame; listed_s is when her past students were listed
//       (-1: not within kListedMs of the first frame; kWatchMs in the stopped rows), stall_ms the longest the
//       window's thread went without turning, from the first frame to the end of the watch (kWatchMs after
//       it, or the listing where that came later).
//   SignInWindowBesideAStoppedShare/standard:S
//       the share stopped (SIGSTOP) before the start, S 1 the standard layout (her results
//       at home), 0 the network-save layout; the watch lasts past the look's bound, so
//       stall_ms takes in the box that tells the network is down.
//       (Aim: the window within 1 s in every row, stall_ms under 100 apart from a box the
//       student answers.)
//
// VELQUIN_BENCH_PROGRAM names another build of the program to time in its place. Needs root
// (the program runs as a student's uid) and FUSE; without them the rows skip.
#include "DelayedHome.h"
#include "SignInProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kHer = 61791;
constexpr uid_t kClassmate = 61792;
// How long after the first frame the window's thread is watched.
constexpr int kWatchMs = 4000;
// How many requests the share answers at once: as a school's file server grants one client
// many in flight, more than the program's own looks, so that the rows time the program.
constexpr int kShareThreads = 128;
// How long after the first frame the past students' listing is waited for: a big class
// folder's looks take their round trips divided by those in flight, many seconds.
constexpr int kListedMs = 120000;

// Times one start to the sign-in window and watches it, setting the row's counters.
// The past students' listing is waited for up to `listedMs` after the first frame.
bool timeStart(benchmark::State& state, SignInProcess::ClassShareStart& share, bool standardSave,
               int listedMs = kWatchMs) {
    auto program = share.Start(standardSave, kHer);
    if (!program) {
        state.SkipWithError("the program could not be started");
        return false;
    }
    const double painted = program->WaitFor("velquin-signin-painted", 60000);
    if (painted < 0) {
        state.SkipWithError("no sign-in window within a minute");
        return false;
    }
    state.SetIterationTime(painted);
    const double listed = program->WaitFor("velquin-past-students 1", listedMs);
    // The rest of the watch, whatever the list did.
    const int rest = int((painted + kWatchMs / 1000.0 - program->Seconds()) * 1000);
    if (rest > 0) program->WaitFor([](const QByteArray&) { return false; }, rest);
    double stall = 0;
    for (const QString& ms : program->Told("velquin-stall "))
        stall = std::max(stall, ms.toDouble());
    state.counters["listed_s"] = listed;
    state.counters["stall_ms"] = stall;
    return true;
}

// A class share at `delayMs` a round trip for one start, in `work` (opened to every user);
// null when it could not be had, the row skipped and told why.
std::unique_ptr<SignInProcess::ClassShareStart> shareFor(benchmark::State& state, const QTemporaryDir& work,
                                                         int delayMs) {
    if (!work.isValid() || ::chmod(QFile::encodeName(work.path()).constData(), 0755) != 0) {
        state.SkipWithError("no folder for the start");
        return nullptr;
    }
    auto share = std::make_unique<SignInProcess::ClassShareStart>(
        qEnvironmentVariable("VELQUIN_BENCH_PROGRAM", QStringLiteral(VELQUIN_PROGRAM_FILE)),
        QStringLiteral(VELQUIN_SIGNIN_PROBE), work.filePath(QStringLiteral("start")), delayMs, kShareThreads);
    if (share->Failure().isEmpty()) return share;
    state.SkipWithError(share->Failure().toStdString().c_str());
    return nullptr;
}

bool canRun(benchmark::State& state) {
    if (::geteuid() == 0) return true;
    state.SkipWithError("needs root to run the program as a student's own uid");
    return false;
}

void BM_SignInWindowBesideABigClassFolder(benchmark::State& state) {
    if (!canRun(state)) return;
    const int files = int(state.range(0));
    const int delay = int(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir work;
        const auto share = shareFor(state, work, delay);
        if (!share) return;
        bool written = SignInProcess::WriteOwned(
            share->ServerScores() + QStringLiteral("/yr7Class7BStudentLee_Sam.txt"), kHer);
        for (int k = 0; k < files && written; ++k)
            written = SignInProcess::WriteOwned(share->ServerScores() +
                                                    QStringLiteral("/yr7Class7AStudentPupil_No%1.txt").arg(k),
                                                kClassmate);
        if (!written) {
            state.SkipWithError("the class's files could not be written");
            return;
        }
        state.ResumeTiming();
        if (!timeStart(state, *share, false, kListedMs)) return;
    }
}

void BM_SignInWindowBesideAStoppedShare(benchmark::State& state) {
    if (!canRun(state)) return;
    const bool standardSave = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir work;
        const auto share = shareFor(state, work, 0);
        if (!share) return;
        // Her past student at home, for the standard layout to list.
        if (!SignInProcess::WriteOwned(share->HomeScores() + QStringLiteral("/yr7Class7BStudentLee_Sam.txt"),
                                       kHer)) {
            state.SkipWithError("her home could not be written");
            return;
        }
        share->Share().Stop();
        // A fault that held the program on the share fails the row, never the machine.
        HomeRescue rescue(share->Share(), std::chrono::seconds(90));
        state.ResumeTiming();
        if (!timeStart(state, *share, standardSave)) return;
        state.PauseTiming();
        share->Share().Resume();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_SignInWindowBesideABigClassFolder)
    ->ArgNames({"files", "ms"})
    ->Args({5000, 20})
    ->Args({20000, 20})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_SignInWindowBesideAStoppedShare)
    ->ArgNames({"standard"})
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
