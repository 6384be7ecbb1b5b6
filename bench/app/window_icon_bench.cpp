// A dialog's creation and showing on an X server (a private Xvfb), with no icon, with the
// windows' icon the program gives, and with every size of the icon theme: the answer form
// and the Result window are made anew for every question, and each hands the X server its
// icon as it is made, every size converted and sent whole. Goal: the program's icon costs
// a dialog a small part of what the dialog costs with no icon.
#include "PrivateDisplay.h"
#include "ProgramIdentity.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

enum Icon { kNoIcon, kWindowsIcon, kEveryThemeSize };

// The X server and the application object, made once for the whole run; null when this
// machine cannot start an X server.
QApplication* framework(std::string* why) {
    static std::unique_ptr<displaytest::PrivateXServer> server;
    static std::unique_ptr<QApplication> app;
    static std::string failure;
    if (!server) {
        server = std::make_unique<displaytest::PrivateXServer>();
        if (!server->Start(displaytest::kScreenWidth, displaytest::kScreenHeight)) {
            failure = "no X server: " + server->Why().toStdString();
        } else {
            qputenv("DISPLAY", server->Display().toLocal8Bit());
            qputenv("QT_QPA_PLATFORM", "xcb");
            static int argc = 1;
            static char name[] = "velquin_bench_window_icon";
            static char* argv[] = {name, nullptr};
            app = std::make_unique<QApplication>(argc, argv);
        }
    }
    *why = failure;
    return app.get();
}

QIcon everyThemeSize() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(VELQUIN_ICON_FOLDER "/org.velquin.Velquin-%1.png").arg(size),
                     QSize(size, size));
    return icon;
}

void BM_DialogShown(benchmark::State& state) {
    std::string why;
    if (!framework(&why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    const auto kind = Icon(state.range(0));
    QApplication::setWindowIcon(kind == kNoIcon        ? QIcon()
                                : kind == kWindowsIcon ? ProgramIdentity::ProgramIcon()
                                                       : everyThemeSize());
    for (auto _ : state) {
        auto dialog = std::make_unique<QDialog>();
        auto* row = new QHBoxLayout(dialog.get());
        for (const char* caption : {"A", "B", "C", "D", "E"})
            row->addWidget(new QPushButton(QString::fromLatin1(caption)));
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get())) state.SkipWithError("the dialog never showed");
        dialog.reset();
        QCoreApplication::processEvents();
    }
    state.SetLabel(kind == kNoIcon        ? "no icon"
                   : kind == kWindowsIcon ? "the windows' icon"
                                          : "every theme size");
}
BENCHMARK(BM_DialogShown)
    ->Arg(kNoIcon)
    ->Arg(kWindowsIcon)
    ->Arg(kEveryThemeSize)
    ->Unit(benchmark::kMillisecond);

} // namespace
