/*
 * Checks that a file can be started, starts it, and words the message when it cannot. Launch
 * passes CheckProgram's verdict to ReportNotRunnable, so the start itself is tried only for a
 * Runnable item, and a start that still fails gets its own message.
 */
#include "HelperPrograms.h"

#include "Messages.h"

#include <QFileInfo>
#include <QProcess>

namespace HelperPrograms {

namespace {
const QString kTitle = QStringLiteral("Launch Program");
}

ProgramCheck CheckProgram(const fw::FolderItem& program) {
    if (program.IsNull() || !program.Exists()) return ProgramCheck::Missing;
    const QFileInfo info(program.Path());
    // A bare name would make QProcess search the PATH, so relative paths are refused. isFile is
    // needed because a directory can carry the execute permission too.
    if (info.isRelative() || !info.isFile() || !info.isExecutable()) return ProgramCheck::NotAProgram;
    return ProgramCheck::Runnable;
}

void ReportNotRunnable(QObject* sheetOn, const fw::FolderItem& program, ProgramCheck why) {
    const QString name = program.IsNull() ? QString() : program.Name();
    const QString explanation =
        why == ProgramCheck::Missing
            ? QStringLiteral("The program \"") + name +
                  QStringLiteral("\" can no longer be found.  Please choose it again in the preferences.")
            : QStringLiteral("\"") + name +
                  QStringLiteral("\" is not a program that can be started.  Please choose a program file "
                                 "in the preferences.");
    const QString headline = why == ProgramCheck::Missing ? QStringLiteral("Program Not Found.")
                                                          : QStringLiteral("Not a Program.");
    if (sheetOn)
        ChangePresentation1::ResComWithin(sheetOn, headline, kTitle, explanation);
    else
        ChangePresentation1::ResComment(headline, kTitle, explanation);
}

bool Launch(const fw::FolderItem& program) {
    const ProgramCheck check = CheckProgram(program);
    if (check != ProgramCheck::Runnable) {
        // With no object for a sheet, the message goes through ResComment.
        ReportNotRunnable(nullptr, program, check);
        return false;
    }
    // The program itself, with no arguments: no shell ever reads the path.
    if (QProcess::startDetached(program.Path(), QStringList())) return true;
    // CheckProgram looks at the file's attributes, not its contents, so a file the system cannot
    // execute is first noticed here.
    ChangePresentation1::ResComment(
        QStringLiteral("Unable to Launch Program."), kTitle,
        QStringLiteral("The program \"") + program.Name() +
            QStringLiteral("\" could not be started.  It may be damaged or not meant for this computer."));
    return false;
}

} // namespace HelperPrograms
