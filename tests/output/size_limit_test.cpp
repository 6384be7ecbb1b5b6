// The programs under a limit on the size of files (ulimit -f, which an administrator may
// set for every login): a write past the limit fails and is reported, the program ends
// with a status and a message of its own instead of being ended by the signal such a
// write raises, and the old file stays byte for byte with nothing left beside it.
#include "TeacherPassword.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

struct Limited {
    QString name;
    QString program;
    QStringList arguments;
    QByteArray input;
    QString file;       // the file the program writes, kept as it was
    QByteArray oldFile; // what that file, or the standard output file, holds before
    QString stdoutFile; // standard output goes to the end of this file when set
    int status;
    QString message;
};

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Copies the program into a folder of its own, so that the resources folder beside it
// is the test's.
QString installedProgram(const velquin::test::TempDir& tmp) {
    const QString copy = tmp.filePath(QStringLiteral("install/velquin"));
    QDir().mkpath(tmp.filePath(QStringLiteral("install/resources/settings")));
    if (!QFile::copy(QStringLiteral(VELQUIN_PROGRAM_FILE), copy)) return {};
    QFile::setPermissions(copy, QFile::permissions(QStringLiteral(VELQUIN_PROGRAM_FILE)));
    return copy;
}

} // namespace

TEST(SizeLimit, EveryProgramReportsAWritePastTheLimitAndKeepsTheOldFile) {
    velquin::test::TempDir tmp;
    const QString program = installedProgram(tmp);
    ASSERT_FALSE(program.isEmpty());
    const Limited runs[] = {
        {"the Study Guide printed over an old one",
         QStringLiteral(VELQUIN_STUDY_GUIDE_TOOL),
         {tmp.filePath(QStringLiteral("guide/guide.pdf"))},
         {},
         tmp.filePath(QStringLiteral("guide/guide.pdf")),
         "%PDF-1.4\n% the guide printed last year\n%%EOF\n",
         {},
         1,
         QStringLiteral("cannot write")},
        {"a new teacher password saved over the old one",
         program,
         {TeacherPassword::kSetCommand},
         "a new password 2027\n",
         tmp.filePath(QStringLiteral("install/resources/settings/")) + TeacherPassword::kFileName,
         "<TeacherPassword>old</TeacherPassword>\r\n",
         {},
         1,
         QStringLiteral("could not be written")},
        {"question pictures",
         QStringLiteral(VELQUIN_SETS_TOOL),
         {"--code", "QWHO1", "--count", "1", "--png", tmp.filePath(QStringLiteral("pictures"))},
         {},
         {},
         {},
         {},
         3,
         QStringLiteral("could not write")},
        {"the record of drawn sets added to a file",
         QStringLiteral(VELQUIN_DRAW_DUMP_TOOL),
         {"--hashes", "QWHO1"},
         {},
         {},
         "QWHO0 0\n",
         tmp.filePath(QStringLiteral("record/hashes.txt")),
         3,
         QStringLiteral("could not be written")},
    };
    for (const Limited& run : runs) {
        SCOPED_TRACE(run.name.toStdString());
        QDir().mkpath(tmp.filePath(QStringLiteral("pictures")));
        for (const QString& file : {run.file, run.stdoutFile}) {
            if (file.isEmpty()) continue;
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(old.write(run.oldFile), run.oldFile.size());
        }
        // Just above the old file: whatever is written whole goes past it.
        const rlim_t limit = rlim_t(run.oldFile.size()) + 16;
        QProcess process;
        process.setChildProcessModifier([limit] {
            // As a login with `ulimit -f` starts a program: the signal at its default action.
            ::signal(SIGXFSZ, SIG_DFL);
            const rlimit bytes{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &bytes);
        });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), tmp.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        if (!run.stdoutFile.isEmpty()) process.setStandardOutputFile(run.stdoutFile, QIODevice::Append);
        process.start(run.program, run.arguments);
        ASSERT_TRUE(process.waitForStarted(30000)) << process.errorString().toStdString();
        process.write(run.input);
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(120000));
        const QString said = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit)
            << "ended by signal " << process.exitCode()
            << (process.exitCode() == SIGXFSZ ? " (SIGXFSZ)" : "");
        EXPECT_EQ(process.exitCode(), run.status) << said.toStdString();
        EXPECT_TRUE(said.contains(run.message)) << said.toStdString();
        if (!run.file.isEmpty()) {
            QFile kept(run.file);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), run.oldFile);
            EXPECT_EQ(entriesOf(QFileInfo(run.file).absolutePath()),
                      QStringList{QFileInfo(run.file).fileName()})
                << "something was left beside the file";
        }
    }
}
