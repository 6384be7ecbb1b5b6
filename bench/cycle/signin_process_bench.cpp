// The whole sign-in as a student waits for it on a network home: the program `velquin`
// started as a process with its home (HOME and the XDG folders, the caches too) on a
// folder that answers every operation MS ms late, the student's name typed and Start
// pressed as soon as the sign-in window paints (a probe loaded into the program,
// signin_probe.cpp, does it), until the contents window's first frame is painted.
//
//   Launch/MS/again:A/class:C
//       MS 0, 20, 100; A 0 a student's first sign-in on a new home, 1 a sign-in again on the
//       home a first one left; C 1 with a class folder (on the local disk) holding the
//       class copy and her password, so that her password is asked and checked.
//       home_ops counts the operations the home served per sign-in, library_ops those
//       of them the libraries asked for: fontconfig's files and caches (.cache/fontconfig,
//       .fontconfig, .config/fontconfig, .fonts*, .local/share/fonts) and Qt's own settings
//       (.config/QtProject), with the look-ups of the folders on their way;
//       program_ops the rest, the program's own; after the runs the operations of each row
//       are printed by kind, and with VELQUIN_BENCH_LIST_OPS=1 the program's own of its last
//       run one by one; window_ms is when the sign-in window's first frame was painted.
//       (Aim: program_ops about 20, and at 20 ms per operation the whole sign-in again
//       under 1.5 s.)
//   BareWindowFromTheStart/MS, LabelledWindowFromTheStart/MS
//       a bare Qt window, and one showing a line of text, started the same way on that
//       home, until the first frame: what any Qt program pays there, and what one that
//       draws a word pays (fontconfig's own look-ups in the home among it).
//
// VELQUIN_BENCH_PROGRAM names another build of the program to time in its place. Without
// FUSE the rows skip and say why.
#include "DelayedHome.h"
#include "SignInProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

using SignInProcess::Run;

const QString kPassword = QStringLiteral("kiwi-42");

QString programFile() {
    return qEnvironmentVariable("VELQUIN_BENCH_PROGRAM", QStringLiteral(VELQUIN_PROGRAM_FILE));
}

std::map<std::string, QString>& rowsServed() {
    static std::map<std::string, QString> served;
    return served;
}

void BM_SignInFromTheStart(benchmark::State& state) {
    const int delay = int(state.range(0));
    const bool again = state.range(1) != 0;
    const bool withClass = state.range(2) != 0;
    QTemporaryDir work;
    const QString trace = work.filePath(QStringLiteral("trace"));
    // The folder's own trace of every operation with its path tells the libraries' share.
    qputenv("VELQUIN_DELAYED_FOLDER_TRACE", QFile::encodeName(trace));
    DelayedHome home(delay);
    qunsetenv("VELQUIN_DELAYED_FOLDER_TRACE");
    if (!home.Failure().isEmpty()) {
        state.SkipWithError(("skipped: " + home.Failure()).toStdString().c_str());
        return;
    }
    const QString classFolder = withClass ? work.filePath(QStringLiteral("class")) : QString();
    if (withClass) QDir().mkpath(classFolder);
    if (!SignInProcess::InstallProgram(programFile(), work.filePath(QStringLiteral("program")),
                                       classFolder)) {
        state.SkipWithError("the program could not be put in a folder of its own");
        return;
    }
    const QString program = work.filePath(QStringLiteral("program/velquin"));
    const QProcessEnvironment environment = SignInProcess::HomeEnvironment(
        home.Path(), QStringLiteral(VELQUIN_SIGNIN_PROBE), QStringLiteral("Sam Lee 7B"), kPassword);

    std::map<QString, double> kinds;
    double ops = 0, library = 0, window = 0;
    QStringList told, own;
    for (auto _ : state) {
        state.PauseTiming();
        if (!again) {
            // A new home: everything the last run left goes.
            for (const QString& name :
                 QDir(home.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                QFileInfo(home.Path() + QLatin1Char('/') + name).isDir()
                    ? (void)QDir(home.Path() + QLatin1Char('/') + name).removeRecursively()
                    : (void)QFile::remove(home.Path() + QLatin1Char('/') + name);
            if (withClass) {
                QDir(classFolder).removeRecursively();
                QDir().mkpath(classFolder);
            }
        } else if (!QFileInfo::exists(home.Path() + QStringLiteral("/.config"))) {
            // The first sign-in, not timed, that the runs sign in again after.
            if (SignInProcess::SignIn(program, environment, home).seconds < 0) {
                state.SkipWithError("the first sign-in did not reach the contents");
                return;
            }
        }
        QFile::resize(trace, 0);
        state.ResumeTiming();
        const Run run = SignInProcess::SignIn(program, environment, home, false, trace);
        state.PauseTiming();
        if (run.seconds < 0) {
            state.SkipWithError("the sign-in did not reach the contents");
            return;
        }
        state.SetIterationTime(run.seconds);
        window += run.firstFrame;
        for (const QString& line : run.served.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            kinds[line.section(QLatin1Char(' '), 0, 0)] += line.section(QLatin1Char(' '), 1, 1).toDouble();
            ops += line.section(QLatin1Char(' '), 1, 1).toDouble();
        }
        QFile log(trace);
        if (log.open(QIODevice::ReadOnly)) {
            // The trace as far as the sign-in went (the counts were taken there).
            own.clear();
            for (const SignInProcess::TracedOperation& t : SignInProcess::ReadTrace(log.read(run.traced)))
                if (t.library)
                    ++library;
                else
                    own << QStringLiteral("[%1] %2 %3").arg(t.thread).arg(t.op, t.path);
        }
        for (const QString& m : run.messages)
            if (!told.contains(m)) told << m;
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["home_ops"] = ops / runs;
    state.counters["library_ops"] = library / runs;
    state.counters["program_ops"] = (ops - library) / runs;
    state.counters["window_ms"] = window / runs * 1e3;
    QStringList kindText;
    for (const auto& [kind, n] : kinds)
        kindText << kind + QStringLiteral(" %1").arg(n / runs, 0, 'f', 1);
    rowsServed()["Launch/" + std::to_string(delay) + "/again:" + std::to_string(int(again)) +
                 "/class:" + std::to_string(int(withClass))] =
        kindText.join(QStringLiteral(", ")) +
        (told.isEmpty() ? QString() : QStringLiteral("; told: ") + told.join(QStringLiteral(" | "))) +
        (qEnvironmentVariableIntValue("VELQUIN_BENCH_LIST_OPS") == 1
             ? QStringLiteral("\n  the program's own, last run:\n    ") + own.join(QStringLiteral("\n    "))
             : QString());
    home.Finish();
}

// The floor any Qt program pays on that home: a bare Qt window started as the program is,
// on a home its first start left, until its first frame.
void firstFrameOnHome(benchmark::State& state, const QString& program) {
    const int delay = int(state.range(0));
    DelayedHome home(delay);
    if (!home.Failure().isEmpty()) {
        state.SkipWithError(("skipped: " + home.Failure()).toStdString().c_str());
        return;
    }
    QProcessEnvironment environment = SignInProcess::HomeEnvironment(
        home.Path(), QStringLiteral(VELQUIN_SIGNIN_PROBE), QString(), QString());
    // As before: the bare windows start with fontconfig's own settings where the system has them.
    for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH"})
        if (qEnvironmentVariableIsSet(name))
            environment.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    if (SignInProcess::SignIn(program, environment, home, true).seconds < 0) {
        state.SkipWithError("the bare window painted nothing");
        return;
    }
    double ops = 0;
    for (auto _ : state) {
        const Run run = SignInProcess::SignIn(program, environment, home, true);
        if (run.seconds < 0) {
            state.SkipWithError("the bare window painted nothing");
            return;
        }
        state.SetIterationTime(run.seconds);
        for (const QString& line : run.served.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            ops += line.section(QLatin1Char(' '), 1, 1).toDouble();
    }
    state.counters["home_ops"] = ops / double(state.iterations());
    home.Finish();
}

void BM_BareWindowFromTheStart(benchmark::State& state) {
    firstFrameOnHome(state, QStringLiteral(VELQUIN_BARE_WINDOW));
}
void BM_LabelledWindowFromTheStart(benchmark::State& state) {
    firstFrameOnHome(state, QStringLiteral(VELQUIN_LABELLED_WINDOW));
}
BENCHMARK(BM_BareWindowFromTheStart)
    ->ArgNames({"ms"})
    ->Arg(0)
    ->Arg(20)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_LabelledWindowFromTheStart)
    ->ArgNames({"ms"})
    ->Arg(0)
    ->Arg(20)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// MS by again by class.
BENCHMARK(BM_SignInFromTheStart)
    ->ArgNames({"ms", "again", "class"})
    ->ArgsProduct({{0, 20, 100}, {0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& [row, served] : rowsServed())
        std::printf("%s served: %s\n", row.c_str(), served.toUtf8().constData());
    benchmark::Shutdown();
    return 0;
}
