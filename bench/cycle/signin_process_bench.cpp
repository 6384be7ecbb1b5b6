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
//       home_ops counts the operations the home served per sign-in, fonts_ops those
//       of them on fontconfig's files and caches (.cache/fontconfig, .fontconfig,
//       .config/fontconfig, .fonts*, .local/share/fonts), program_ops the rest; after the
//       runs the operations of each row are printed by kind; window_ms is when the sign-in
//       window's first frame was painted. (Aim: program_ops about 20, and at 20 ms per
//       operation the whole sign-in again under 1.5 s.)
//   BareWindowFromTheStart/MS, LabelledWindowFromTheStart/MS
//       a bare Qt window, and one showing a line of text, started the same way on that
//       home, until the first frame: what any Qt program pays there, and what one that
//       draws a word pays (fontconfig's own look-ups in the home among it).
//
// VELQUIN_BENCH_PROGRAM names another build of the program to time in its place. Without
// FUSE the rows skip and say why.
#include "DelayedHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <csignal>
#include <map>
#include <memory>
#include <sys/prctl.h>

namespace {

const QString kPassword = QStringLiteral("kiwi-42");

// The program's own folder as installed: the program file and its resources, with settings
// of the row's own (network saving off, or into the class folder).
bool installProgram(const QString& at, const QString& classFolder) {
    const QString program =
        qEnvironmentVariable("VELQUIN_BENCH_PROGRAM", QStringLiteral(VELQUIN_PROGRAM_FILE));
    const QString resources = QFileInfo(program).absolutePath() + QStringLiteral("/resources");
    QDir dir(at);
    if (!QFile::copy(program, dir.filePath(QStringLiteral("velquin"))) ||
        !dir.mkpath(QStringLiteral("resources/settings")) ||
        !dir.mkpath(QStringLiteral("resources/revision")))
        return false;
    QFile::setPermissions(dir.filePath(QStringLiteral("velquin")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString& name : QDir(resources).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (name != QLatin1String("settings") && name != QLatin1String("revision"))
            QFile::link(resources + QLatin1Char('/') + name,
                        dir.filePath(QStringLiteral("resources/") + name));
    auto write = [&dir](const QString& name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    const QByteArray network =
        classFolder.isEmpty() ? QByteArray("Nil") : QFile::encodeName(classFolder).toBase64();
    return write(QStringLiteral("resources/settings/YR7StandardSave.txt"),
                 "<bStandardSave>True</bStandardSave>\n") &&
           write(QStringLiteral("resources/settings/YR7networksettings.txt"),
                 "<SaveInDirectory>" + network + "</SaveInDirectory>\n");
}

// What one start told and cost.
struct Run {
    double seconds = -1;
    double firstFrame = -1; // the first window's first frame
    QString served;
    qint64 traced = 0; // how much of the folder's trace the sign-in made
    QStringList messages;
};

// Until the contents are painted, or with `firstFrameOnly` until any window's first frame.
Run signIn(const QString& program, const QProcessEnvironment& environment, DelayedHome& home,
           const QString& trace = QString(), bool firstFrameOnly = false) {
    Run run;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    home.Served();
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray said;
    if (process.waitForStarted(10000)) {
        while (clock.elapsed() < 30000) {
            process.waitForReadyRead(50);
            said += process.readAllStandardError();
            if (run.firstFrame < 0 && said.contains("velquin-first-frame\n"))
                run.firstFrame = double(clock.nsecsElapsed()) / 1e9;
            if (firstFrameOnly && run.firstFrame >= 0) {
                run.seconds = run.firstFrame;
                break;
            }
            if (said.contains("velquin-contents-painted\n")) {
                run.seconds = double(clock.nsecsElapsed()) / 1e9;
                break;
            }
            if (process.state() == QProcess::NotRunning) break;
        }
    }
    // Counted before the end, which the program's own exit does not reach.
    run.served = home.Served();
    if (!trace.isEmpty()) run.traced = QFileInfo(trace).size();
    for (const QByteArray& line : said.split('\n'))
        if (line.startsWith("velquin-message ")) run.messages << QString::fromUtf8(line.mid(16));
    process.kill();
    process.waitForFinished(10000);
    return run;
}

// Fontconfig's places in a home; a missing cache folder is looked up by its own name.
bool isFontconfigPath(const QString& path) {
    static const char* const kFontPlaces[] = {"/.cache/fontconfig", "/.fontconfig", "/.config/fontconfig",
                                              "/.fonts", "/.local/share/fonts"};
    for (const char* place : kFontPlaces)
        if (path.startsWith(QLatin1String(place))) return true;
    return path == QLatin1String("/.cache");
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
    // The folder's own trace of every operation with its path tells the fonts' share.
    qputenv("VELQUIN_DELAYED_FOLDER_TRACE", QFile::encodeName(trace));
    DelayedHome home(delay);
    qunsetenv("VELQUIN_DELAYED_FOLDER_TRACE");
    if (!home.Failure().isEmpty()) {
        state.SkipWithError(("skipped: " + home.Failure()).toStdString().c_str());
        return;
    }
    const QString classFolder = withClass ? work.filePath(QStringLiteral("class")) : QString();
    if (withClass) QDir().mkpath(classFolder);
    QDir().mkpath(work.filePath(QStringLiteral("program")));
    if (!installProgram(work.filePath(QStringLiteral("program")), classFolder)) {
        state.SkipWithError("the program could not be put in a folder of its own");
        return;
    }
    const QString program = work.filePath(QStringLiteral("program/velquin"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto& [name, sub] : {std::pair{"HOME", ""},
                                    {"XDG_CONFIG_HOME", "/.config"},
                                    {"XDG_CACHE_HOME", "/.cache"},
                                    {"XDG_DATA_HOME", "/.local/share"}})
        environment.insert(QString::fromLatin1(name), home.Path() + QString::fromLatin1(sub));
    environment.remove(QStringLiteral("FONTCONFIG_FILE"));
    environment.remove(QStringLiteral("FONTCONFIG_PATH"));
    environment.insert(QStringLiteral("VELQUIN_PROBE_STUDENT"), QStringLiteral("Sam Lee 7B"));
    environment.insert(QStringLiteral("VELQUIN_PROBE_PASSWORD"), kPassword);
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VELQUIN_SIGNIN_PROBE));

    std::map<QString, double> kinds;
    double ops = 0, fonts = 0, window = 0;
    QStringList told;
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
            if (signIn(program, environment, home).seconds < 0) {
                state.SkipWithError("the first sign-in did not reach the contents");
                return;
            }
        }
        QFile::resize(trace, 0);
        state.ResumeTiming();
        const Run run = signIn(program, environment, home, trace);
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
        if (log.open(QIODevice::ReadOnly))
            for (const QByteArray& line : log.read(run.traced).split('\n')) {
                // "TIME [THREAD] delayed folder: OP PATH"
                const qsizetype op = line.indexOf("folder: ");
                const qsizetype path = op < 0 ? -1 : line.indexOf(' ', op + 8);
                if (path > 0 && isFontconfigPath(QString::fromUtf8(line.mid(path + 1)))) ++fonts;
            }
        for (const QString& m : run.messages)
            if (!told.contains(m)) told << m;
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["home_ops"] = ops / runs;
    state.counters["fonts_ops"] = fonts / runs;
    state.counters["program_ops"] = (ops - fonts) / runs;
    state.counters["window_ms"] = window / runs * 1e3;
    QStringList kindText;
    for (const auto& [kind, n] : kinds)
        kindText << kind + QStringLiteral(" %1").arg(n / runs, 0, 'f', 1);
    rowsServed()["Launch/" + std::to_string(delay) + "/again:" + std::to_string(int(again)) +
                 "/class:" + std::to_string(int(withClass))] =
        kindText.join(QStringLiteral(", ")) +
        (told.isEmpty() ? QString() : QStringLiteral("; told: ") + told.join(QStringLiteral(" | ")));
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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto& [name, sub] : {std::pair{"HOME", ""},
                                    {"XDG_CONFIG_HOME", "/.config"},
                                    {"XDG_CACHE_HOME", "/.cache"},
                                    {"XDG_DATA_HOME", "/.local/share"}})
        environment.insert(QString::fromLatin1(name), home.Path() + QString::fromLatin1(sub));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VELQUIN_SIGNIN_PROBE));
    if (signIn(program, environment, home, QString(), true).seconds < 0) {
        state.SkipWithError("the bare window painted nothing");
        return;
    }
    double ops = 0;
    for (auto _ : state) {
        const Run run = signIn(program, environment, home, QString(), true);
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
