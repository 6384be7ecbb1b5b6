// A settle at sign-in survives a power cut at any moment as a kill does: each step is on
// the disk before the next one counts on it. The set is in place, its folder synced,
// before the score's place is noted; the note is synced before the line goes in; the
// line (and a new scores file's entry in its folder) is synced before the record goes;
// and the record's removal is synced. Each settle runs in a probe process of its own,
// with every write, sync, rename and removal of the settle logged in order (a library
// preloaded into it).
#include "TempDir.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

using velquin::test::TempDir;

namespace {

struct Settle {
    QHash<QString, QString> path; // what the probe printed: record, set, scores, ...
    QStringList log;
};

Settle runProbe(const TempDir& dir, const char* kind) {
    const QString log = dir.filePath(QStringLiteral("settle.log"));
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SYNC_LOG_LIBRARY));
    env.insert(QStringLiteral("VELQUIN_SETTLE_LOG"), log);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(SETTLE_PROBE), {QString::fromLatin1(kind)});
    EXPECT_TRUE(probe.waitForFinished(30000));
    if (probe.state() != QProcess::NotRunning) {
        probe.kill();
        probe.waitForFinished();
    }
    EXPECT_EQ(probe.exitCode(), 0) << "the settle did not keep the set and its score once";
    Settle out;
    for (const QString& line :
         QString::fromLocal8Bit(probe.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        if (space > 0) out.path.insert(line.left(space), line.mid(space + 1));
    }
    QFile file(log);
    if (file.open(QIODevice::ReadOnly))
        out.log = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return out;
}

// The first line from `from` on that is `line` (or ends with it, for a rename's target);
// -1 when there is none.
qsizetype find(const QStringList& log, const QString& line, qsizetype from = 0, bool target = false) {
    for (qsizetype i = std::max<qsizetype>(from, 0); i < log.size(); ++i)
        if (target ? log[i].endsWith(QLatin1Char(' ') + line) && log[i].startsWith(QStringLiteral("rename "))
                   : log[i] == line)
            return i;
    return -1;
}

// The first sync of the file from `from` on, by fsync or fdatasync (its data and length).
qsizetype findSync(const QStringList& log, const QString& path, qsizetype from) {
    const qsizetype full = find(log, QStringLiteral("fsync ") + path, from);
    const qsizetype data = find(log, QStringLiteral("fdatasync ") + path, from);
    return full < 0 ? data : data < 0 ? full : std::min(full, data);
}

qsizetype findLast(const QStringList& log, const QString& line) {
    for (qsizetype i = log.size() - 1; i >= 0; --i)
        if (log[i] == line) return i;
    return -1;
}

TEST(SettleDurability, EachStepIsOnTheDiskBeforeTheNextCountsOnIt) {
    for (const bool periodEnd : {false, true}) {
        SCOPED_TRACE(periodEnd ? "the record of a period's end" : "the record of marked answers");
        TempDir dir;
        const Settle s = runProbe(dir, periodEnd ? "period" : "answers");
        ASSERT_FALSE(s.log.isEmpty()) << "nothing logged: is the logging library preloaded?";
        const QString all = s.log.join(QLatin1Char('\n'));
        const QString record = s.path.value(QStringLiteral("record"));
        const QString scores = s.path.value(QStringLiteral("scores"));
        ASSERT_FALSE(record.isEmpty());

        // The set, put in place and its folder synced, before anything else of the settle.
        const qsizetype setInPlace = find(s.log, s.path.value(QStringLiteral("set")), 0, true);
        ASSERT_GE(setInPlace, 0) << all.toStdString();
        const qsizetype setSynced =
            find(s.log, QStringLiteral("fsync ") + s.path.value(QStringLiteral("exercises")), setInPlace);
        ASSERT_GE(setSynced, 0) << "the set's folder was not synced:\n" << all.toStdString();

        const qsizetype removed = find(s.log, QStringLiteral("unlink ") + record);
        ASSERT_GE(removed, 0) << all.toStdString();
        EXPECT_GT(removed, setSynced);
        EXPECT_GE(find(s.log, QStringLiteral("fsync ") + s.path.value(QStringLiteral("records")), removed), 0)
            << "the record's removal was not synced:\n"
            << all.toStdString();

        const qsizetype lineWritten = find(s.log, QStringLiteral("write ") + scores);
        if (periodEnd) {
            // Its line was appended before the kill: found there, never written again.
            EXPECT_LT(lineWritten, 0) << all.toStdString();
            EXPECT_LT(find(s.log, QStringLiteral("write ") + record), 0) << all.toStdString();
            continue;
        }
        // The line's place noted in the record and synced, after the set and before the line.
        const qsizetype noted = find(s.log, QStringLiteral("write ") + record);
        ASSERT_GE(noted, 0) << all.toStdString();
        EXPECT_GT(noted, setSynced);
        const qsizetype noteSynced = findSync(s.log, record, noted);
        ASSERT_GE(noteSynced, 0) << all.toStdString();
        ASSERT_GE(lineWritten, 0) << all.toStdString();
        EXPECT_GT(lineWritten, noteSynced) << all.toStdString();
        // The line synced, and the new scores file's entry in its folder, before the
        // record goes.
        const qsizetype lastLineWrite = findLast(s.log, QStringLiteral("write ") + scores);
        const qsizetype lineSynced = findSync(s.log, scores, lastLineWrite);
        ASSERT_GE(lineSynced, 0) << all.toStdString();
        EXPECT_LT(lineSynced, removed) << all.toStdString();
        const qsizetype entrySynced = find(
            s.log, QStringLiteral("fsync ") + s.path.value(QStringLiteral("scores-folder")), lastLineWrite);
        ASSERT_GE(entrySynced, 0) << "the new scores file's folder was not synced:\n" << all.toStdString();
        EXPECT_LT(entrySynced, removed) << all.toStdString();
    }
}

} // namespace
