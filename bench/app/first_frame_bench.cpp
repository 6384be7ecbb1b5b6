// From exec to the first painted frame of the first window, for the program (its sign-in
// window) and for a bare Qt window, offscreen and on a private X server (Xvfb): what a
// student waits from the start to the sign-in window beside what any Qt program pays. A
// probe loaded into both (first_frame_probe.cpp) tells when a window's first frame is
// painted. Each run has a home of its own, as a first start; the rows with /again start
// again on the home the runs before left (the caches fontconfig and the program wrote).
// Each row is started 15 times; the median is the figure.
// Goal: the program within 1.2x of the bare window. VELQUIN_BENCH_PROGRAM names another
// build of the program to time in its place (an older one, side by side in one run).
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <csignal>
#include <memory>
#include <sys/prctl.h>

#ifdef VELQUIN_WITH_X_SERVER
#include "PrivateDisplay.h"
#endif

namespace {

enum Platform { kOffscreen, kXServer };

// The display of the X server rows, started once; empty with the reason where none starts.
QString xDisplay(std::string* why) {
#ifdef VELQUIN_WITH_X_SERVER
    static std::unique_ptr<displaytest::PrivateXServer> server;
    static std::string failure;
    if (!server) {
        server = std::make_unique<displaytest::PrivateXServer>();
        if (!server->Start(displaytest::kScreenWidth, displaytest::kScreenHeight))
            failure = "no X server: " + server->Why().toStdString();
    }
    *why = failure;
    return failure.empty() ? server->Display() : QString();
#else
    *why = "built without the X server support of the display tests";
    return QString();
#endif
}

// One start until the first frame; the title of its window in `title`. Seconds, or a
// negative number where no frame came.
double startUntilFirstFrame(const QString& program, const QProcessEnvironment& environment,
                            QByteArray* title) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray said;
    double took = -1;
    if (process.waitForStarted(10000)) {
        while (clock.elapsed() < 20000) {
            process.waitForReadyRead(100);
            said += process.readAllStandardError();
            const qsizetype at = said.indexOf("velquin-first-frame ");
            const qsizetype end = at < 0 ? -1 : said.indexOf('\n', at);
            if (end >= 0) {
                took = double(clock.nsecsElapsed()) / 1e9;
                *title = said.mid(at + 20, end - at - 20);
                break;
            }
            if (process.state() == QProcess::NotRunning) break;
        }
    }
    process.kill();
    process.waitForFinished(10000);
    return took;
}

void startToFirstFrame(benchmark::State& state, const QString& program) {
    const auto platform = Platform(state.range(0));
    const bool again = state.range(1) != 0;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (platform == kOffscreen) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        std::string why;
        const QString display = xDisplay(&why);
        if (display.isEmpty()) {
            state.SkipWithError(why.c_str());
            return;
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VELQUIN_FIRST_FRAME_PROBE));
    // A new home for every start, or one home kept for the whole run and started on once
    // before it is timed.
    static std::unique_ptr<QTemporaryDir> keptHome[2];
    std::unique_ptr<QTemporaryDir> newHome;
    QTemporaryDir* home = nullptr;
    const bool firstOnKept = again && !keptHome[platform];
    if (again) {
        if (!keptHome[platform]) keptHome[platform] = std::make_unique<QTemporaryDir>();
        home = keptHome[platform].get();
    } else {
        newHome = std::make_unique<QTemporaryDir>();
        home = newHome.get();
    }
    for (const auto& [name, sub] : {std::pair{"HOME", ""},
                                    {"XDG_CONFIG_HOME", "/.config"},
                                    {"XDG_CACHE_HOME", "/.cache"},
                                    {"XDG_DATA_HOME", "/.local/share"}})
        environment.insert(QString::fromLatin1(name), home->path() + QString::fromLatin1(sub));
    QByteArray title;
    if (firstOnKept && startUntilFirstFrame(program, environment, &title) < 0) {
        state.SkipWithError("no window was painted");
        return;
    }
    for (auto _ : state) {
        const double took = startUntilFirstFrame(program, environment, &title);
        if (took < 0) {
            state.SkipWithError("no window was painted");
            return;
        }
        state.SetIterationTime(took);
    }
    state.SetLabel(title.toStdString());
}

void BM_FirstFrameOfABareQtWindow(benchmark::State& state) {
    startToFirstFrame(state, QStringLiteral(VELQUIN_BARE_WINDOW));
}
void BM_FirstFrameOfTheProgram(benchmark::State& state) {
    const QString other = qEnvironmentVariable("VELQUIN_BENCH_PROGRAM");
    startToFirstFrame(state, other.isEmpty() ? QStringLiteral(VELQUIN_PROGRAM_FILE) : other);
}

// Platform (0 offscreen, 1 X server) by again (0 a new home each start, 1 the same home).
#define VELQUIN_FIRST_FRAME_ROWS(fn)                                                                         \
    BENCHMARK(fn)                                                                                            \
        ->ArgNames({"x11", "again"})                                                                         \
        ->ArgsProduct({{kOffscreen, kXServer}, {0, 1}})                                                      \
        ->UseManualTime()                                                                                    \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Iterations(1)                                                                                      \
        ->Repetitions(15)                                                                                    \
        ->ReportAggregatesOnly(true)
VELQUIN_FIRST_FRAME_ROWS(BM_FirstFrameOfABareQtWindow);
VELQUIN_FIRST_FRAME_ROWS(BM_FirstFrameOfTheProgram);

} // namespace
