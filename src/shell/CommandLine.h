#pragma once
// What the program's command line asks for, read before the application object is made,
// so that asking for the usage or the version needs no display, and a mistyped option is
// told as one instead of being taken for a file to open. Qt's own options (-platform,
// -display, -style, ...) pass through to Qt untouched.
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace AppStart {

enum class CommandKind {
    StartProgram,       // the windows, opening any files named
    SetTeacherPassword, // velquin --set-teacher-password
    PrepareClassFolder, // velquin --prepare-class-folder DIR [--group CLASS]
    Usage,              // --help, -h
    Version,            // --version, -v
    Mistake,            // an option the program does not know, or one out of place
};

struct CommandChoice {
    CommandKind kind = CommandKind::StartProgram;
    QString mistake; // what is wrong, for a Mistake: "unknown option -x"
    QString folder;  // the class folder to prepare
    QString group;   // its class group, by name or number; empty for none
};

// `arguments` as the program got them, its own name first.
CommandChoice ReadCommandLine(const QStringList& arguments);

// The short usage: the program, the teacher password command and the files it uses.
QString UsageText();

// Answers the command line where it asks for the usage or the version or holds a
// mistake: prints to `out` (the usage, the version) or `err` (the mistake and the usage)
// and gives the exit status (0, or 2 for a mistake). It prepares a class folder itself,
// which needs no display either, and gives that command's status. Nothing for a command
// line that starts the program or sets the teacher password, which the caller runs.
std::optional<int> AnswerCommandLine(int argc, char** argv, const QString& version, std::FILE* out,
                                     std::FILE* err);

} // namespace AppStart
