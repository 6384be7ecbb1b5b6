// A returning sign-in on a student's network home as the program makes it from its start:
// the real program started on the benchmarks' FUSE folder (velquin-delayed-folder), signed in
// by their probe (signin_probe.cpp) until its contents window paints. What the program itself
// asks of the home is counted, fontconfig's and Qt's own asks aside, on a second mount of the
// home: a computer that has seen nothing of it yet and keeps what it sees for the run, so
// that the count does not hang on how fast the run goes (each name looked up once, every
// open, read, listing and close counted). Without FUSE the test skips and says why.
#include "DelayedHome.h"
#include "SignInProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kStudent = QStringLiteral("Sam Lee 7B");
const QString kPassword = QStringLiteral("kiwi-42");

// The operations of the program's own in the trace.
QList<SignInProcess::TracedOperation> programsOwn(const QString& trace, qint64 upTo) {
    QFile log(trace);
    if (!log.open(QIODevice::ReadOnly)) return {};
    QList<SignInProcess::TracedOperation> own;
    for (const SignInProcess::TracedOperation& t : SignInProcess::ReadTrace(log.read(upTo)))
        if (!t.library) own << t;
    return own;
}

// What the Preferences window stores when a student turns every switch away from its
// default, written into the home as her earlier run left it.
void storeChangedSwitches(const QString& home) {
    const QString folder = home + QStringLiteral("/.config/org.velquin/Year 7 Velquin");
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        const char* file;
        const char* line;
    } changed[] = {{"SmoothPref", "<SmoothText>False</SmoothText>\n"},
                   {"SaveScoresPref", "<SaveScores>False</SaveScores>\n"},
                   {"SaveQandAPref", "<SaveQandA>False</SaveQandA>\n"},
                   {"ShowOnFilePref", "<ShowOnFile>False</ShowOnFile>\n"},
                   {"CommaPref", "<Comma>True</Comma>\n"}};
    for (const auto& c : changed) {
        QFile f(folder + QLatin1Char('/') + QLatin1String(c.file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << c.file;
        ASSERT_EQ(f.write(c.line), qint64(qstrlen(c.line))) << c.file;
    }
}

TEST(SignInOnAHome, AReturningSignInAsksTheHomeOnlyWhatItMust) {
    struct Row {
        const char* name;
        bool classFolder;     // her password kept in her scores file, asked and checked
        bool changedSwitches; // her five switches stored away from their defaults
        int most;             // the program's own operations on the home
    };
    // Each counts the 2 looks of the start's file windows into the home's data folder (the
    // icon theme's and the file types' folders there).
    const Row rows[] = {
        {"saving on this computer only", false, false, 18},
        {"saving into a class folder, her password checked", true, false, 27},
        {"every switch of hers changed in the Preferences window", false, true, 47},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        DelayedHome first(0);
        if (!first.Failure().isEmpty()) GTEST_SKIP() << first.Failure().toStdString();
        const QString classFolder = r.classFolder ? work.filePath(QStringLiteral("class")) : QString();
        if (r.classFolder) ASSERT_TRUE(QDir().mkpath(classFolder));
        const QString program = work.filePath(QStringLiteral("program/velquin"));
        ASSERT_TRUE(SignInProcess::InstallProgram(QStringLiteral(VELQUIN_PROGRAM_FILE),
                                                  work.filePath(QStringLiteral("program")), classFolder));
        // Her first sign-in makes her folders (and her password).
        const SignInProcess::Run made = SignInProcess::SignIn(
            program,
            SignInProcess::HomeEnvironment(first.Path(), QStringLiteral(VELQUIN_SIGNIN_PROBE), kStudent,
                                           kPassword),
            first);
        ASSERT_GE(made.seconds, 0) << "the first sign-in did not reach the contents";
        if (r.changedSwitches) storeChangedSwitches(first.Source());

        const QString trace = work.filePath(QStringLiteral("trace"));
        qputenv("VELQUIN_DELAYED_FOLDER_TRACE", QFile::encodeName(trace));
        DelayedHome::Share share;
        share.cacheSeconds = 3600;
        share.source = first.Source();
        DelayedHome again(0, share);
        qunsetenv("VELQUIN_DELAYED_FOLDER_TRACE");
        ASSERT_TRUE(again.Failure().isEmpty()) << again.Failure().toStdString();
        const SignInProcess::Run run = SignInProcess::SignIn(
            program,
            SignInProcess::HomeEnvironment(again.Path(), QStringLiteral(VELQUIN_SIGNIN_PROBE), kStudent,
                                           kPassword),
            again, false, trace);
        ASSERT_GE(run.seconds, 0) << "the sign-in again did not reach the contents";
        EXPECT_EQ(run.messages, QStringList()) << "a sign-in again tells nothing";

        const QList<SignInProcess::TracedOperation> own = programsOwn(trace, run.traced);
        const std::string listed = SignInProcess::Described(own).join(QLatin1Char('\n')).toStdString();
        EXPECT_LE(own.size(), r.most) << listed;
        // What the first sign-in stored is read, not written again.
        for (const SignInProcess::TracedOperation& t : own)
            for (const char* write : {"create", "write", "rename", "unlink", "mkdir", "truncate", "fsync"})
                EXPECT_NE(t.op, QLatin1String(write)) << t.path.toStdString();
        // A switch she changed is read once; one she never changed has no file to read.
        for (const char* file :
             {"SmoothPref", "SaveScoresPref", "SaveQandAPref", "ShowOnFilePref", "CommaPref"}) {
            int opens = 0;
            for (const SignInProcess::TracedOperation& t : own)
                if (t.op == QLatin1String("open") && t.path.endsWith(QLatin1Char('/') + QLatin1String(file)))
                    ++opens;
            EXPECT_EQ(opens, r.changedSwitches ? 1 : 0) << file << "\n" << listed;
        }
    }
}

} // namespace
