// The command line read before the application object: the usage, the version and
// mistakes are answered without the windows; files and Qt's own options start them.
#include "CommandLine.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using AppStart::CommandKind;

namespace {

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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto choice = AppStart::ReadCommandLine(QStringList{QStringLiteral("velquin")} + c.arguments);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.mistake.toStdString(), c.mistake.toStdString());
    }
}

// What is printed, where, and the exit status, through real streams.
std::string readBack(std::FILE* f) {
    std::rewind(f);
    std::string text;
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, f))
        text.append(buffer, n);
    return text;
}

TEST(CommandLine, AnswersPrintTheUsageOrVersionAndGiveTheStatus) {
    struct Answer {
        const char* row;
        std::vector<const char*> argv;
        std::optional<int> status;
        const char* outHas; // nullptr: nothing printed there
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
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.row);
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        ASSERT_TRUE(out && err);
        std::vector<char*> argv;
        for (const char* arg : a.argv)
            argv.push_back(const_cast<char*>(arg));
        const auto status =
            AppStart::AnswerCommandLine(int(argv.size()), argv.data(), QStringLiteral("7.3.1"), out, err);
        EXPECT_EQ(status, a.status);
        const std::string printed = readBack(out), complained = readBack(err);
        if (a.outHas)
            EXPECT_NE(printed.find(a.outHas), std::string::npos) << printed;
        else
            EXPECT_EQ(printed, "");
        if (a.errHas)
            EXPECT_EQ(complained.rfind(a.errHas, 0), 0u) << complained;
        else
            EXPECT_EQ(complained, "");
        std::fclose(out);
        std::fclose(err);
    }
}

TEST(CommandLine, UsageNamesTheCommandAndTheFiles) {
    const QString usage = AppStart::UsageText();
    for (const char* part :
         {"--set-teacher-password", "--help", "--version", "/etc/velquin/", "YR7networksettings.txt",
          "TeacherPassword.txt", "/var/lib/velquin/revision/", "~/.config/org.velquin/", ".vq7"})
        EXPECT_TRUE(usage.contains(QLatin1String(part))) << part;
}

} // namespace
