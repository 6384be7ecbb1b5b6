// A file the program says it saved survives a power cut: after a whole-file save puts its
// new file in place by a rename, after a file that must replace nothing is made, and
// after a scores file is made, the folder is synced, so that the folder's entry for the
// new file is on the disk too. Each write runs in a probe process of its own, with every
// rename and sync it makes logged in order (a library preloaded into it).
#include "TempDir.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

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
                if (log[i].startsWith(QStringLiteral("rename ")) && log[i].endsWith(QLatin1Char(' ') + target))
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

} // namespace
