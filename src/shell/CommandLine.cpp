/*
 * Sorts the program's arguments into one choice of what to do, and carries out the choices that
 * end before the program starts. AnswerCommandLine turns argv into strings and hands them to
 * ReadCommandLine, which checks for the two administrator's commands before it scans the rest for
 * help, version, Qt's own options, file names and mistakes. AnswerCommandLine then prints or
 * prepares the folder and gives an exit status, or gives none when the caller has to carry on.
 * Nothing is kept between calls: the outcome travels in the CommandChoice.
 */
#include "CommandLine.h"

#include "ClassFolderSetUp.h"

#include <array>

namespace AppStart {

namespace {

// These constants serve both the matching and the messages, so the two cannot drift apart;
// UsageText spells the names out again by hand.
const QString kSetTeacherPassword = QStringLiteral("--set-teacher-password");
const QString kPrepareClassFolder = QStringLiteral("--prepare-class-folder");
const QString kGroup = QStringLiteral("--group");

// velquin --prepare-class-folder DIR [--group CLASS] (or --group=CLASS), and nothing else.
CommandChoice readPrepare(const QStringList& given) {
    // Expects the command's own name at given[0], as ReadCommandLine has checked, so reading
    // starts at 1. Each branch moves i past what it took, and anything left at the end is a
    // mistake: with "--prepare-class-folder /srv/c --group class7b", i goes 1, 2, 4 and meets the
    // size, 4.
    CommandChoice choice{CommandKind::PrepareClassFolder, {}, {}, {}};
    const QString wrong = kPrepareClassFolder + QStringLiteral(" takes a folder and at most ") + kGroup +
                          QStringLiteral(" and a group");
    qsizetype i = 1;
    // The size is tested first, as given[i] past the end is not allowed. A folder whose name
    // starts with a dash is refused here, and has to be written as "./-name".
    if (i >= given.size() || given[i].isEmpty() || given[i].startsWith(QLatin1Char('-')))
        return {
            CommandKind::Mistake, kPrepareClassFolder + QStringLiteral(" needs the class folder"), {}, {}};
    choice.folder = given[i++];
    if (i < given.size()) {
        if (given[i] == kGroup && i + 1 < given.size() && !given[i + 1].isEmpty()) {
            choice.group = given[i + 1];
            i += 2;
        } else if (given[i].startsWith(kGroup + QLatin1Char('=')) && given[i].size() > kGroup.size() + 1) {
            // "--group=class7b" has 15 characters and "--group" 7, so mid(8) leaves "class7b". A
            // bare "--group=" has just 8, fails the length test above and ends as a mistake, so an
            // empty group is never taken for no group.
            choice.group = given[i].mid(kGroup.size() + 1);
            ++i;
        } else {
            return {CommandKind::Mistake, wrong, {}, {}};
        }
    }
    if (i < given.size()) return {CommandKind::Mistake, wrong, {}, {}};
    return choice;
}

// takesValue has to be right for each entry: true on a plain flag would swallow the file name or
// --help after it, and false on an option with a value would have that value read as an argument
// of its own.
struct QtOption {
    const char* name; // without its leading dash
    bool takesValue;  // the value follows as the next argument, or after "="
};

// The options Qt's application objects read and take off the command line themselves
// (QGuiApplication, QApplication and the X11 platform), each given with one dash or two.
constexpr std::array kQtOptions = {
    QtOption{"platform", true},        QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},   QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true}, QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},    QtOption{"session", true},
    QtOption{"display", true},         QtOption{"geometry", true},
    QtOption{"style", true},           QtOption{"stylesheet", true},
    QtOption{"qmljsdebugger", true},   QtOption{"dialogs", true},
    QtOption{"fontengine", true},      QtOption{"reverse", false},
    QtOption{"widgetcount", false},    QtOption{"nograb", false},
    QtOption{"dograb", false},         QtOption{"sync", false},
};

// The Qt option `argument` names, if any.
const QtOption* qtOption(const QString& argument) {
    // The argument must begin with a dash, which the caller sees to; otherwise its first letter
    // would be lost. "--style=fusion" and "-style" both come down to "style", and the whole name
    // must match, case included.
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    if (equals >= 0) name.truncate(equals);
    for (const QtOption& option : kQtOptions)
        if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

} // namespace

// The first argument, the program's name, is dropped. Help and version win even after a mistake,
// so "--set-teacher-password --help" gives the usage; but once --prepare-class-folder comes first,
// readPrepare decides alone and takes --help for a missing folder. File names are passed over and
// not stored in the choice.
CommandChoice ReadCommandLine(const QStringList& arguments) {
    const QStringList given = arguments.mid(1);
    if (given.size() == 1 && given.first() == kSetTeacherPassword)
        return {CommandKind::SetTeacherPassword, {}};
    if (!given.isEmpty() && given.first() == kPrepareClassFolder) return readPrepare(given);
    CommandChoice choice;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString& argument = given.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return {CommandKind::Usage, {}};
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return {CommandKind::Version, {}};
        // A file name begins with anything but a dash; "-" alone names no option either.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) continue;
        if (const QtOption* option = qtOption(argument)) {
            // Steps over the value too, so that in "-title -h" style pairs such as "-qwindowtitle
            // -h" the "-h" is not read as a call for help. If the value is missing, i passes the
            // end and the loop stops.
            if (option->takesValue && !argument.contains(QLatin1Char('='))) ++i;
            continue;
        }
        // The first mistake is the one reported; the scan goes on only because a later --help or
        // --version still overrides it.
        if (choice.kind == CommandKind::Mistake) continue;
        // The teacher password command stands alone; anything else with a dash is unknown.
        choice = {CommandKind::Mistake,
                  argument == kSetTeacherPassword
                      ? kSetTeacherPassword + QStringLiteral(" takes no file and no other option")
                  : argument == kPrepareClassFolder
                      ? kPrepareClassFolder + QStringLiteral(" comes first, with the class folder after it")
                      : QStringLiteral("unknown option ") + argument,
                  {},
                  {}};
    }
    return choice;
}

QString UsageText() {
    return QStringLiteral(
        "Usage: velquin [FILE.vq7 ...]\n"
        "       velquin --set-teacher-password\n"
        "       velquin --prepare-class-folder DIR [--group CLASS]\n"
        "       velquin --help | --version\n"
        "\n"
        "Year 7 Velquin, an interactive maths textbook. Without options it starts the program;\n"
        "a saved question set (.vq7) named on the command line is opened as from File > Open.\n"
        "\n"
        "  --set-teacher-password  read a new teacher password (at least 6 characters) from\n"
        "                          standard input and store its hash; run it as root, e.g.\n"
        "                          echo 'new password' | sudo velquin --set-teacher-password\n"
        "  --prepare-class-folder DIR [--group CLASS]\n"
        "                          make, or take back, the shared class folder DIR and the\n"
        "                          class's folders in it as root's, with the class's\n"
        "                          permissions and the sticky bit (3770 for the group CLASS,\n"
        "                          else 1777), never through a link; DIR must be in a folder\n"
        "                          only root may write; run it as root, e.g.\n"
        "                          sudo velquin --prepare-class-folder /srv/velquin-class --group class7b\n"
        "  -h, --help              print this usage and end\n"
        "  -v, --version           print the version and end\n"
        "\n"
        "Files:\n"
        "  /etc/velquin/              the administrator's settings: YR7networksettings.txt (the\n"
        "                             shared class folder), YR7StandardSave.txt, YR7classes.txt\n"
        "                             (the class names) and TeacherPassword.txt\n"
        "  /usr/lib/velquin/resources/settings-default/\n"
        "                             the shipped settings, used where /etc/velquin has none\n"
        "  /var/lib/velquin/revision/ the revision templates shared by every user\n"
        "  ~/.config/org.velquin/     each user's own preferences and results\n"
        "  ~/.local/share/org.velquin/\n"
        "                             each user's record of a question set still open, read\n"
        "                             and settled into the scores file at the next sign-in\n"
        "\n"
        "See velquin(1).\n");
}

// A number is the exit status to end with; nullopt means the caller goes on, either to start the
// program or to set the teacher password, which is not done here.
std::optional<int> AnswerCommandLine(int argc, char** argv, const QString& version, std::FILE* out,
                                     std::FILE* err) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandChoice choice = ReadCommandLine(arguments);
    // With no default label, a compiler can warn when a new CommandKind is not handled here.
    switch (choice.kind) {
    case CommandKind::Usage:
        std::fputs(UsageText().toLocal8Bit().constData(), out);
        std::fflush(out);
        return 0;
    case CommandKind::Version:
        std::fputs(QStringLiteral("velquin %1\n").arg(version).toLocal8Bit().constData(), out);
        std::fflush(out);
        return 0;
    case CommandKind::Mistake:
        // Usage follows the message, both on err, so out stays empty for a script that reads it;
        // the status is 2.
        std::fputs(QStringLiteral("velquin: %1\n\n").arg(choice.mistake).toLocal8Bit().constData(), err);
        std::fputs(UsageText().toLocal8Bit().constData(), err);
        std::fflush(err);
        return 2;
    case CommandKind::PrepareClassFolder:
        // The group is empty when none was named, and the status is passed on as it comes: 0, 1 or
        // 2.
        return AppFolders::RunPrepareCommand(choice.folder, choice.group, out, err);
    case CommandKind::StartProgram:
    case CommandKind::SetTeacherPassword:
        break;
    }
    return std::nullopt;
}

} // namespace AppStart
