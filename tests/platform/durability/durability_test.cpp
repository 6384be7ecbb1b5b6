// A file the program says it saved survives a power cut: after a whole-file save puts its
// new file in place by a rename, after a file that must replace nothing is made, and
// after a scores file is made, the folder is synced, so that the folder's entry for the
// new file is on the disk too. Each write runs in a probe process of its own, with every
// rename and sync it makes logged in order (a library preloaded into it).
#include "SpecialFiles.h"
#include "TempDir.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using velquin::test::TempDir;

namespace {

// The log lines of one probe run.
QStringList runProbe(const TempDir& dir, const QString& step) {
    const QString log = dir.filePath(QStringLiteral("sync.log"));
    QFile::remove(log);
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SYNC_LOG_LIBRARY));
    env.insert(QStringLiteral("VELQUIN_SYNC_LOG"), log);
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(SAVE_PROBE), {step, dir.filePath(QStringLiteral("folder"))});
    EXPECT_TRUE(probe.waitForFinished(20000));
    EXPECT_EQ(probe.exitCode(), 0) << "the write failed: " << step.toStdString();
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(Durability, TheFolderIsSyncedAfterAFileIsPutInPlaceOrMade) {
    const struct {
        const char* step;
        const char* file;
        bool renamed; // put in place by a rename (an append makes its file directly)
    } rows[] = {
        {"replace", "old.txt", true},
        {"create", "new.txt", true},
        {"new-file", "made.txt", true},
        {"append", "scores.txt", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.step);
        TempDir dir;
        dir.writeFile(QStringLiteral("folder/old.txt"), "the old text");
        const QString folder = dir.filePath(QStringLiteral("folder"));
        const QString target = folder + QLatin1Char('/') + QString::fromLatin1(r.file);
        const QStringList log = runProbe(dir, QString::fromLatin1(r.step));
        ASSERT_FALSE(log.isEmpty()) << "nothing logged: is the logging library preloaded?";
        qsizetype from = 0;
        if (r.renamed) {
            from = -1;
            for (qsizetype i = 0; i < log.size(); ++i)
                if (log[i].startsWith(QStringLiteral("rename ")) &&
                    log[i].endsWith(QLatin1Char(' ') + target))
                    from = i;
            ASSERT_GE(from, 0) << log.join(QLatin1Char('\n')).toStdString();
        }
        bool synced = false;
        for (qsizetype i = from; i < log.size(); ++i)
            synced = synced || log[i] == QStringLiteral("fsync ") + folder;
        EXPECT_TRUE(synced) << "the folder was not synced after the file was put in place:\n"
                            << log.join(QLatin1Char('\n')).toStdString();
        QFile written(target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_NE(written.readAll(), QByteArray("the old text"));
    }
}

// One probe write into `folder`, with a fault of the preloaded library (none when
// empty); `asNobody` runs it as the unprivileged user "nobody" (uid 65534), from copies
// of the probe and the library under `copies` where nobody cannot reach the build's own.
// The probe's exit status and what it printed.
struct ProbeRun {
    int status = -1;
    QString printed;
};

ProbeRun runFaultyProbe(const QString& step, const QString& folder, const QString& fault, bool asNobody,
                        const QString& copies = {}, const QString& builtProbe = QStringLiteral(SAVE_PROBE),
                        const QString& builtLibrary = QStringLiteral(SYNC_LOG_LIBRARY)) {
    const velquin::test::TestUser nobody{65534, 65534, {65534}};
    const QString program = asNobody ? velquin::test::ReachableFor(nobody, builtProbe, copies) : builtProbe;
    const QString library =
        asNobody ? velquin::test::ReachableFor(nobody, builtLibrary, copies) : builtLibrary;
    EXPECT_FALSE(program.isEmpty() || library.isEmpty()) << "no copy of the probe the user nobody can run";
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), library);
    env.remove(QStringLiteral("VELQUIN_SYNC_LOG"));
    if (!fault.isEmpty()) env.insert(QStringLiteral("VELQUIN_FOLDER_FAULT"), fault);
    probe.setProcessEnvironment(env);
    if (asNobody)
        probe.setChildProcessModifier([] {
            const gid_t group = 65534;
            if (::setgroups(1, &group) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(97);
        });
    probe.start(program, {step, folder});
    ProbeRun run;
    if (!probe.waitForFinished(20000)) {
        probe.kill();
        probe.waitForFinished(5000);
        return run;
    }
    run.status = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    run.printed = QString::fromLocal8Bit(probe.readAllStandardOutput());
    return run;
}

// Once the rename has put the new file in place the save is done, whatever the sync of
// its folder then says: the old file is gone and the new one stands. A disk error (EIO)
// is told as such, apart from the save; a sync the folder refuses is not told at all.
TEST(Durability, ASaveThatLandedIsASaveWhateverTheFolderSyncSays) {
    const struct {
        const char* step;
        const char* file;
        const char* fault;
        bool told;
    } rows[] = {
        {"replace", "old.txt", "sync-eio", true},     {"create", "new.txt", "sync-eio", true},
        {"replace", "old.txt", "sync-denied", false}, {"create", "new.txt", "sync-denied", false},
        {"new-file", "made.txt", "sync-eio", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.step) + " " + r.fault);
        TempDir dir;
        dir.writeFile(QStringLiteral("folder/old.txt"), "the old text");
        const QString folder = dir.filePath(QStringLiteral("folder"));
        const QString target = folder + QLatin1Char('/') + QString::fromLatin1(r.file);
        const ProbeRun run =
            runFaultyProbe(QString::fromLatin1(r.step), folder, QString::fromLatin1(r.fault), false);
        EXPECT_EQ(run.status, 0) << "a file in place was reported as not saved";
        const QByteArray written = dir.readFile(QStringLiteral("folder/") + QString::fromLatin1(r.file));
        EXPECT_TRUE(written == "made" || written.startsWith("the new text"))
            << "the new file is not in place";
        EXPECT_EQ(run.printed.contains(QStringLiteral("disk error ") + target), r.told)
            << run.printed.toStdString();
    }
}

// A "drop box": a folder the user may write to but not list (mode 0333), as class
// folders of students' copies are set up. The user's folder sync cannot even open it;
// the save is done all the same. Run as an unprivileged user, for whom the mode counts.
// Run from the build's own folders, and from a build where the user may not pass (a
// clone in root's 0700 home): the probe and its library are then run from copies she can
// reach, and the folder she may not pass is left as it was.
TEST(Durability, ASaveIntoAFolderTheUserCannotListIsDone) {
    const bool root = ::geteuid() == 0;
    for (const bool buildOnlyRootPasses : {false, true}) {
        SCOPED_TRACE(buildOnlyRootPasses ? "a build only root may pass" : "the build's own folders");
        if (buildOnlyRootPasses && !root) continue; // as a user, the probe runs as herself
        TempDir dir;
        const QString folder = dir.filePath(QStringLiteral("dropbox"));
        dir.writeFile(QStringLiteral("dropbox/.keep"), "");
        QString probe = QStringLiteral(SAVE_PROBE);
        QString library = QStringLiteral(SYNC_LOG_LIBRARY);
        const QString rootHome = dir.filePath(QStringLiteral("root"));
        if (buildOnlyRootPasses) {
            ASSERT_EQ(::mkdir(QFile::encodeName(rootHome).constData(), 0700), 0);
            probe = rootHome + QStringLiteral("/velquin-save-probe");
            library = rootHome + QStringLiteral("/libvelquin_sync_log.so");
            ASSERT_TRUE(QFile::copy(QStringLiteral(SAVE_PROBE), probe));
            ASSERT_TRUE(QFile::copy(QStringLiteral(SYNC_LOG_LIBRARY), library));
        }
        // The unprivileged user passes through the test's own folder to the drop box.
        if (root) {
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0333), 0);
        const ProbeRun run = runFaultyProbe(QStringLiteral("create"), folder, QString(), root,
                                            dir.filePath(QStringLiteral("programs")), probe, library);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        ASSERT_NE(run.status, 97) << "cannot run the probe as the user nobody";
        EXPECT_EQ(run.status, 0) << "a file in place was reported as not saved";
        EXPECT_TRUE(dir.readFile(QStringLiteral("dropbox/new.txt")).startsWith("the new text"));
        EXPECT_FALSE(run.printed.contains(QStringLiteral("disk error"))) << run.printed.toStdString();
        if (buildOnlyRootPasses) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(rootHome).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0700u) << "the folder only root may pass was opened";
        }
    }
}

} // namespace
