// The command line read before the application object: the usage, the version and
// mistakes are answered without the windows; files and Qt's own options start them.
#include "CommandLine.h"
#include "TempDir.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using AppStart::CommandKind;

namespace {

// One row gives the arguments and the two results compared for it. An empty mistake is also an
// expectation: a row that starts the program must come back with no complaint text. For {"a.vq7",
// "-x"} the row wants the kind Mistake and exactly "unknown option -x".
struct Case {
    const char* row;
    QStringList arguments; // after the program's name
    CommandKind kind;
    QString mistake;
};

TEST(CommandLine, WhatEachCommandLineAsksFor) {
    const Case cases[] = {
        {"nothing starts the program", {}, CommandKind::StartProgram, {}},
        {"a saved set to open", {QStringLiteral("/home/sam/Fractions.vq7")}, CommandKind::StartProgram, {}},
        {"two files", {QStringLiteral("a.vq7"), QStringLiteral("b.vq7")}, CommandKind::StartProgram, {}},
        {"the teacher password command",
         {QStringLiteral("--set-teacher-password")},
         CommandKind::SetTeacherPassword,
         {}},
        {"--help", {QStringLiteral("--help")}, CommandKind::Usage, {}},
        {"-h", {QStringLiteral("-h")}, CommandKind::Usage, {}},
        {"--version", {QStringLiteral("--version")}, CommandKind::Version, {}},
        {"-v", {QStringLiteral("-v")}, CommandKind::Version, {}},
        {"help after a file", {QStringLiteral("a.vq7"), QStringLiteral("--help")}, CommandKind::Usage, {}},
        {"help after a mistake",
         {QStringLiteral("--frobnicate"), QStringLiteral("-h")},
         CommandKind::Usage,
         {}},
        {"Qt's platform with its value",
         {QStringLiteral("-platform"), QStringLiteral("offscreen")},
         CommandKind::StartProgram,
         {}},
        {"Qt's platform, two dashes and =",
         {QStringLiteral("--platform=xcb"), QStringLiteral("a.vq7")},
         CommandKind::StartProgram,
         {}},
        {"a value that looks like an option",
         {QStringLiteral("-qwindowtitle"), QStringLiteral("-v-")},
         CommandKind::StartProgram,
         {}},
        {"Qt's display, style and reverse",
         {QStringLiteral("-display"), QStringLiteral(":1"), QStringLiteral("-style=Fusion"),
          QStringLiteral("-reverse")},
         CommandKind::StartProgram,
         {}},
        {"a lone dash is a file name", {QStringLiteral("-")}, CommandKind::StartProgram, {}},
        {"an unknown long option",
         {QStringLiteral("--frobnicate")},
         CommandKind::Mistake,
         QStringLiteral("unknown option --frobnicate")},
        {"an unknown short option after a file",
         {QStringLiteral("a.vq7"), QStringLiteral("-x")},
         CommandKind::Mistake,
         QStringLiteral("unknown option -x")},
        {"the first of two mistakes",
         {QStringLiteral("-x"), QStringLiteral("-y")},
         CommandKind::Mistake,
         QStringLiteral("unknown option -x")},
        {"a near miss of help",
         {QStringLiteral("-help")},
         CommandKind::Mistake,
         QStringLiteral("unknown option -help")},
        {"the teacher password command with a file",
         {QStringLiteral("--set-teacher-password"), QStringLiteral("a.vq7")},
         CommandKind::Mistake,
         QStringLiteral("--set-teacher-password takes no file and no other option")},
        {"the prepare command",
         {QStringLiteral("--prepare-class-folder"), QStringLiteral("/srv/c")},
         CommandKind::PrepareClassFolder,
         {}},
        {"the prepare command with a group",
         {QStringLiteral("--prepare-class-folder"), QStringLiteral("/srv/c"), QStringLiteral("--group"),
          QStringLiteral("class7b")},
         CommandKind::PrepareClassFolder,
         {}},
        {"the prepare command with --group=",
         {QStringLiteral("--prepare-class-folder"), QStringLiteral("/srv/c"),
          QStringLiteral("--group=class7b")},
         CommandKind::PrepareClassFolder,
         {}},
        {"the prepare command without its folder",
         {QStringLiteral("--prepare-class-folder")},
         CommandKind::Mistake,
         QStringLiteral("--prepare-class-folder needs the class folder")},
        {"the prepare command with a group but no name",
         {QStringLiteral("--prepare-class-folder"), QStringLiteral("/srv/c"), QStringLiteral("--group")},
         CommandKind::Mistake,
         QStringLiteral("--prepare-class-folder takes a folder and at most --group and a group")},
        {"the prepare command with more",
         {QStringLiteral("--prepare-class-folder"), QStringLiteral("/srv/c"), QStringLiteral("a.vq7")},
         CommandKind::Mistake,
         QStringLiteral("--prepare-class-folder takes a folder and at most --group and a group")},
        {"the prepare command after a file",
         {QStringLiteral("a.vq7"), QStringLiteral("--prepare-class-folder"), QStringLiteral("/srv/c")},
         CommandKind::Mistake,
         QStringLiteral("--prepare-class-folder comes first, with the class folder after it")},
    };
    for (const auto& c : cases) {
        // The row's text is added to failure messages from this pass. The checks below are EXPECT,
        // so one failing row still lets the later ones run.
        SCOPED_TRACE(c.row);
        // The program's name goes in front, so the list has the shape of argv with the first real
        // argument at index 1. The row "-h" is read as {"velquin", "-h"}.
        const auto choice = AppStart::ReadCommandLine(QStringList{QStringLiteral("velquin")} + c.arguments);
        EXPECT_EQ(choice.kind, c.kind);
        // Compared as std::string so that a failure prints readable text instead of a list of
        // QChar values.
        EXPECT_EQ(choice.mistake.toStdString(), c.mistake.toStdString());
        // Folder and group are checked just for the prepare rows, which share the folder /srv/c.
        // The group follows from the number of arguments: two (command and folder) mean no group,
        // while --group=class7b makes three and --group class7b makes four, and both must give
        // class7b.
        if (c.kind == CommandKind::PrepareClassFolder) {
            EXPECT_EQ(choice.folder, QStringLiteral("/srv/c"));
            EXPECT_EQ(choice.group, c.arguments.size() > 2 ? QStringLiteral("class7b") : QString());
        }
    }
}

// What is printed, where, and the exit status, through real streams.
std::string readBack(std::FILE* f) {
    // The stream was just written to and stands at its end. C requires a flush or a repositioning
    // between writing and reading on the same stream, and rewind does that as well as going back
    // to the start.
    std::rewind(f);
    std::string text;
    char buffer[512];
    // Ends when fread returns 0. The buffer is not null-terminated, so the count goes along to
    // append: 700 bytes arrive as 512, then 188, then 0.
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, f))
        text.append(buffer, n);
    return text;
}

// Passes an argv and two temporary files to AnswerCommandLine, then compares the returned status
// and what landed in either file. An answered command gives a number, 0 for usage and version and
// 2 for a mistake; an empty optional means nothing was answered and the program goes on.
TEST(CommandLine, AnswersPrintTheUsageOrVersionAndGiveTheStatus) {
    struct Answer {
        const char* row;
        std::vector<const char*> argv;
        std::optional<int> status;
        const char* outHas; // nullptr: nothing printed there
        // Unlike outHas, which may stand anywhere in the output, this text has to be the very
        // start of the error output.
        const char* errHas;
    };
    const Answer answers[] = {
        {"usage", {"velquin", "--help"}, 0, "velquin --set-teacher-password", nullptr},
        {"version", {"velquin", "-v"}, 0, "velquin 7.3.1\n", nullptr},
        {"mistake",
         {"velquin", "--frobnicate"},
         2,
         nullptr,
         "velquin: unknown option --frobnicate\n\nUsage: "},
        {"the program starts", {"velquin", "a.vq7"}, std::nullopt, nullptr, nullptr},
        {"the password command runs", {"velquin", "--set-teacher-password"}, std::nullopt, nullptr, nullptr},
        {"the prepare command names an unknown group",
         {"velquin", "--prepare-class-folder", "/nonexistent/class", "--group", "no-such-group-here"},
         2,
         nullptr,
         "velquin: no group no-such-group-here\n"},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.row);
        // New files for each row, so text printed for an earlier row can't satisfy a later one.
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        // ASSERT leaves the test here, because a null stream would otherwise be written to and
        // rewound below.
        ASSERT_TRUE(out && err);
        std::vector<char*> argv;
        // The cast just satisfies the char** type that main's argv has. The pointers lead to
        // string literals, so the called code must not write through them.
        for (const char* arg : a.argv)
            argv.push_back(const_cast<char*>(arg));
        const auto status =
            AppStart::AnswerCommandLine(int(argv.size()), argv.data(), QStringLiteral("7.3.1"), out, err);
        EXPECT_EQ(status, a.status);
        // Read before the fclose calls below, since a tmpfile is deleted when it is closed.
        const std::string printed = readBack(out), complained = readBack(err);
        if (a.outHas)
            EXPECT_NE(printed.find(a.outHas), std::string::npos) << printed;
        else
            EXPECT_EQ(printed, "");
        // rfind with position 0 can match at index 0 alone, so this is a starts-with test:
        // anything printed ahead of "velquin: " fails it.
        if (a.errHas)
            EXPECT_EQ(complained.rfind(a.errHas, 0), 0u) << complained;
        else
            EXPECT_EQ(complained, "");
        std::fclose(out);
        std::fclose(err);
    }
}

// Looks for fragments of the text, so wording and order can change freely while these commands and
// paths stay in it. The fragment is streamed into the failure to name the one that is gone.
TEST(CommandLine, UsageNamesTheCommandAndTheFiles) {
    const QString usage = AppStart::UsageText();
    for (const char* part : {"--set-teacher-password", "--prepare-class-folder DIR [--group CLASS]", "--help",
                             "--version", "/etc/velquin/", "YR7networksettings.txt", "TeacherPassword.txt",
                             "/var/lib/velquin/revision/", "~/.config/org.velquin/", "~/.local/share/org.velquin/",
                             ".vq7"})
        EXPECT_TRUE(usage.contains(QLatin1String(part))) << part;
}

// The prepare command as the administrator runs it (root), and what it says it did; as
// anyone else it makes nothing and says why.
TEST(CommandLine, ThePrepareCommandMakesTheClassFoldersAsRootAndSaysWhatItDid) {
    velquin::test::TempDir base;
    // Kept in a variable of its own because argv stores its constData pointer; the bytes have to
    // live until AnswerCommandLine has returned.
    const QByteArray folder = QFile::encodeName(base.filePath(QStringLiteral("class")));
    // The group is given as a number, and the root branch below expects that same number, 61830,
    // as the folders' group id.
    std::vector<char*> argv{const_cast<char*>("velquin"), const_cast<char*>("--prepare-class-folder"),
                            const_cast<char*>(folder.constData()), const_cast<char*>("--group"),
                            const_cast<char*>("61830")};
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    const auto status =
        AppStart::AnswerCommandLine(int(argv.size()), argv.data(), QStringLiteral("7.3.1"), out, err);
    const std::string printed = readBack(out), complained = readBack(err);
    std::fclose(out);
    std::fclose(err);
    struct stat st {};
    // A run covers one of two branches, depending on the effective user. Without root the status
    // is 1, not the 2 of a mistyped command, and the folder must still be absent afterwards.
    if (::geteuid() != 0) {
        EXPECT_EQ(status, 1);
        EXPECT_NE(complained.find("only root can prepare a class folder"), std::string::npos) << complained;
        EXPECT_NE(::stat(folder.constData(), &st), 0) << "nothing made";
        return;
    }
    EXPECT_EQ(status, 0) << complained;
    EXPECT_EQ(complained, "");
    const QString year = QFile::decodeName(folder) + QStringLiteral("/Year 7 Velquin");
    // Parents are listed along with the folders inside them, so an intermediate folder such as
    // results needs its own printed line, owner and mode too.
    for (const QString& made :
         {QFile::decodeName(folder), year, year + QStringLiteral("/results"),
          year + QStringLiteral("/results/scores"), year + QStringLiteral("/results/exercises"),
          year + QStringLiteral("/files"), year + QStringLiteral("/files/revision")}) {
        SCOPED_TRACE(made.toStdString());
        // The " (root:" right after the path matters: without it the line for results/scores would
        // also satisfy the search for results.
        EXPECT_NE(printed.find("velquin: made " + made.toStdString() + " (root:"), std::string::npos)
            << printed;
        // lstat doesn't follow links, so a symbolic link to a directory would fail the S_ISDIR
        // check. ASSERT, because after a failed call st would still hold the previous folder's
        // values.
        ASSERT_EQ(::lstat(QFile::encodeName(made).constData(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, 0u);
        EXPECT_EQ(st.st_gid, 61830u);
        // The mask drops the file type bits. 03770 is setgid (02000), so new entries inherit the
        // group, plus sticky (01000), so members can't delete each other's entries, plus 0770 for
        // owner and group with nothing for others. The match is exact: a umask of 022 applied to
        // it would leave 03750 and fail.
        EXPECT_EQ(st.st_mode & 07777, mode_t(03770));
    }
}

} // namespace
