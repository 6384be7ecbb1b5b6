// Time from program start (file types, application object, menus, handlers) through
// Open (settings, helper slots, remembered folders) to a shown sign-in window whose
// Open has set up the results folders. Goal: well under 300 ms.
#include "AlgebraCompKestal.h"
#include "App.h"
#include "Controls.h"
#include "FirstPage.h"
#include "Folders.h"
#include "MenuModel.h"
#include "Messages.h"
#include "SilentPresenter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// QApplication keeps a reference to argc and the argv pointer for as long as it lives, so they are
// static like the object itself. The platform goes into the environment before the constructor
// reads it.
QApplication& framework() {
    static int argc = 1;
    static char name[] = "velquin_bench_app_startup";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    // As the program starts: the sign-in window's captions are fitted as it opens.
    Controls::InstallTextFitting();
    Controls::InstallButtonKeys();
    return app;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// Lays out a small installation in a temporary folder, the program file with its resources beside
// it, and names that file as the executable, with HOME and the settings folder in the same
// temporary place.
void BM_StartToSignInWindow(benchmark::State& state) {
    framework();
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    writeFile(home.filePath(QStringLiteral("inst/velquin")), "#!/bin/sh\n");
    writeFile(home.filePath(QStringLiteral("inst/resources/settings/YR7StandardSave.txt")),
              "<bStandardSave>True</bStandardSave>\n");
    writeFile(home.filePath(QStringLiteral("inst/resources/settings/YR7networksettings.txt")),
              "<SaveInDirectory>Nil</SaveInDirectory>\n");
    UF::SetExecutableFileForTesting(home.filePath(QStringLiteral("inst/velquin")));
    SilentPresenter silent;
    ChangePresentation1::SetMessagePresenter(&silent);

    for (auto _ : state) {
        AlgebraCompKestal::ResetProperties();
        QPointer<FirstPage> signIn;
        AppHooks hooks;
        hooks.showSignInWindow = [&signIn] {
            signIn = new FirstPage();
            signIn->show();
            return static_cast<QWidget*>(signIn.data());
        };
        App::StartProgram(hooks);
        QElapsedTimer guard;
        guard.start();
        // The hook may have run inside StartProgram already or may still wait for an event; the
        // loop turns only in the second case and gives up after 5 s.
        while (!signIn && guard.elapsed() < 5000)
            QCoreApplication::processEvents();
        if (!signIn) state.SkipWithError("the sign-in window did not open");
        QCoreApplication::processEvents();
        // Taking the window down is no part of a start, so it stays out of the time. Where no
        // window came the QPointer is null, and deleting null does nothing.
        state.PauseTiming();
        delete signIn;
        App::Destroy();
        state.ResumeTiming();
    }
    state.counters["messages"] = silent.count;
    // The presenter is a local of this function, so the pointer to it is taken back before it goes
    // out of scope.
    ChangePresentation1::SetMessagePresenter(nullptr);
    UF::SetExecutableFileForTesting(QString());
}
BENCHMARK(BM_StartToSignInWindow)->Unit(benchmark::kMillisecond);

} // namespace
