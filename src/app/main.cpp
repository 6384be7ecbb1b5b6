// Velquin: start the framework, wire the windows to the application object, run.
#include "CommandLine.h"
#include "FontsAhead.h"
#include "PlatformChoice.h"
#include "ProgramExit.h"
#include "ProgramServices.h"
#include "SignInSettle.h"
#include "StoredPictures.h"

#include "TeacherPassword.h"
#include "fw_safewrites.h"

#include <QApplication>
#include <QTextStream>
#include <cstring>

int main(int argc, char* argv[]) {
    // --help, --version and a mistyped option are answered before anything needs a display.
    if (const auto status =
            AppStart::AnswerCommandLine(argc, argv, QStringLiteral(VELQUIN_VERSION), stdout, stderr))
        return *status;
    // A write past a file-size limit fails and is reported instead of ending the program.
    fw::IgnoreFileSizeLimitSignal();
    // velquin --set-teacher-password: an administrator's command that reads the new
    // teacher password from standard input and stores only its hash.
    if (argc == 2 && TeacherPassword::kSetCommand == QLatin1String(argv[1])) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Velquin"));
        QTextStream in(stdin), out(stdout), err(stderr);
        return TeacherPassword::RunSetCommand(in, out, err);
    }
    // The fonts are loaded beside the look for a display and the application object's
    // start (the first frame waits for them), and waited for at the end.
    const FontsAhead::Loading fonts;
    // On a Wayland desktop that also runs an X server: X11 first, Wayland should it fail;
    // an X server that does not answer counts as none, and with no display at all the
    // program says so and ends.
    if (!AppStart::AskForPlatform(argc, argv)) return 1;
    QApplication framework(argc, argv);
    AppStart::PlatformStarted();
    // The sign-in window's picture is drawn beside the rest of the start: it is the first
    // text drawn, so its thread also builds Qt's list of fonts while this one goes on.
    const StoredPictures::DrawingAhead signInPicture(QStringLiteral("year7ball2"));
    QApplication::setApplicationName(QStringLiteral("Velquin"));
    QApplication::setApplicationVersion(QStringLiteral(VELQUIN_VERSION));
    QStringList documents = QApplication::arguments();
    documents.removeFirst();
    ProgramServices::StartProgram(documents);
    const int status = framework.exec();
    // What was handed on behind the window (a set left open that the sign-in is still
    // settling, the last set's score line and its class copy) is finished, under the exit's
    // bound, which nothing holds the process past.
    AppStart::WatchProgramExit(status);
    ChangePresentation1::EndOpenSetRecovery();
    return status;
}
