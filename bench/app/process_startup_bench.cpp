// From exec to the window system's plugin loaded, for the program and for a bare Qt
// window: what the program's own shared libraries cost a start beside what any Qt program
// pays. The print library is not among them (it is loaded at the first print), and a start
// should stay within a few milliseconds of the bare window's.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <csignal>
#include <sys/prctl.h>

namespace {

bool pluginLoaded(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("qoffscreen");
}

void startUntilUp(benchmark::State& state, const QString& program) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        QElapsedTimer clock;
        clock.start();
        process.start(program, {});
        if (!process.waitForStarted(10000)) {
            state.SkipWithError("the program did not start");
            break;
        }
        while (!pluginLoaded(process.processId()) && clock.elapsed() < 20000)
            QThread::usleep(200);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        process.kill();
        process.waitForFinished(10000);
    }
}

void BM_StartABareQtWindow(benchmark::State& state) {
    startUntilUp(state, QStringLiteral(VELQUIN_BARE_WINDOW));
}
BENCHMARK(BM_StartABareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartTheProgram(benchmark::State& state) {
    startUntilUp(state, QStringLiteral(VELQUIN_PROGRAM_FILE));
}
BENCHMARK(BM_StartTheProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
