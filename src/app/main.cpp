// Velquin: start the framework, wire the windows to the application object, run.
#include "AlgebraCompKestal.h"
#include "App.h"
#include "Controls.h"
#include "DesktopServices.h"
#include "ExerciseOpening.h"
#include "FirstPage.h"
#include "ProgramServices.h"
#include "SessionEnd.h"

#include "TeacherPassword.h"
#include "fw_folderitem.h"

#include <QApplication>
#include <QTextStream>
#include <cstring>

int main(int argc, char* argv[]) {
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
    QApplication framework(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velquin"));
    QApplication::setApplicationVersion(QStringLiteral(VELQUIN_VERSION));
    // The session state and its arrays exist before the application object.
    AlgebraCompKestal::P();
    // Every window's captions are fitted as it opens: the layouts were made for another
    // system font.
    Controls::InstallTextFitting();
    DesktopServices::Install();
    ProgramServices::Install();
    // A logout, SIGTERM or SIGHUP is an Exit that cannot ask: the set and its score are
    // kept and the program quits with status 0.
    SessionEnd::Install();

    AppHooks hooks;
    hooks.showSignInWindow = [] {
        auto* signIn = new FirstPage();
        signIn->show();
        return static_cast<QWidget*>(signIn);
    };
    hooks.showPreferencesWindow = [] { ProgramServices::ShowPreferences(); };
    hooks.importDocument = [](const fw::FolderItem& file) { ChangePresentation1::ImportWindowOutput(file); };
    QStringList documents = QApplication::arguments();
    documents.removeFirst();
    App::StartProgram(hooks, documents);
    return framework.exec();
}
