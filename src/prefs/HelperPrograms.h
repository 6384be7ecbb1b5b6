#pragma once
// Starting the program of a helper-program slot. Only an existing, executable regular
// file is started, directly (no shell, no arguments, no search of the PATH); anything
// else, and a program that fails to start, is reported with a message.
#include "fw_folderitem.h"

#include <QString>

class QObject;

namespace HelperPrograms {

enum class ProgramCheck { Runnable, Missing, NotAProgram };

// Whether the item is an existing, executable regular file named by an absolute path.
ProgramCheck CheckProgram(const fw::FolderItem& program);

// Starts the program detached from this one. False, after the message, when it is not
// a runnable program or could not be started.
bool Launch(const fw::FolderItem& program);

// The message about an item that cannot be a helper program (shown by Launch, and by
// the preferences window when such an item is chosen).
void ReportNotRunnable(QObject* sheetOn, const fw::FolderItem& program, ProgramCheck why);

} // namespace HelperPrograms
