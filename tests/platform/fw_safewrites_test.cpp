// Safe writes: whole files replaced only once the new one is whole, flushed appends that
// never leave half a line, new files that never replace anything, and the failures of
// each reported with the framework's error codes.
#include "FileLines.h"
#include "FullDisk.h"
#include "SpecialFiles.h"
#include "TempDir.h"
#include "fw_filereads.h"
#include "fw_safewrites.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace fw;
using velquin::test::FileSizeLimit;
using velquin::test::FullDisk;
using velquin::test::kSpecialKinds;
using velquin::test::MakeSpecial;
using velquin::test::ReadLines;
using velquin::test::SpecialKind;
using velquin::test::SpecialKindName;
using velquin::test::TempDir;

TEST(FwTextOutputStream, CreateReplacesTheFileOnlyOnASuccessfulClose) {
    TempDir tmp;
    const FolderItem f(tmp.writeFile("data.txt", "old"));

    TextOutputStream out = TextOutputStream::Create(f);
    ASSERT_TRUE(out.IsOpen());
    out.WriteLine("line 1");
    out.Write("line 2");
    EXPECT_EQ(tmp.readFile("data.txt"), "old"); // nothing replaced before Close
    EXPECT_TRUE(out.Close());
    EXPECT_EQ(out.LastErrorCode(), kNoError);
    EXPECT_EQ(tmp.readFile("data.txt"), "line 1\r\nline 2");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList({"data.txt"})); // no temporary left

    TextOutputStream lf = TextOutputStream::Create(f);
    lf.SetDelimiter("\n");
    lf.WriteLine("x");
    EXPECT_TRUE(lf.Close());
    EXPECT_EQ(tmp.readFile("data.txt"), "x\n");

    // A writer that stops without closing leaves the old file.
    {
        TextOutputStream dropped = TextOutputStream::Create(f);
        dropped.WriteLine("half");
    }
    EXPECT_EQ(tmp.readFile("data.txt"), "x\n");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList({"data.txt"}));
}

// A new file (the first network copy of a scores file, an imported template) is put
// in place whole and only under a free name: whatever stands there already stays.
TEST(FwWriteNewFile, PutsTheBytesInPlaceOnlyUnderAFreeName) {
    TempDir tmp;
    const QByteArray bytes("line 1\r\n\xEF\xBB\xBFline 2\r\n", 19);
    EXPECT_EQ(WriteNewFile(FolderItem(tmp.filePath("new.txt")), bytes), kNoError);
    EXPECT_EQ(tmp.readFile("new.txt"), bytes);

    tmp.writeFile("taken.txt", "someone else's");
    EXPECT_EQ(WriteNewFile(FolderItem(tmp.filePath("taken.txt")), bytes), kAccessDenied);
    EXPECT_EQ(tmp.readFile("taken.txt"), "someone else's");

    // A link whose file is gone is not followed to make that file.
    ASSERT_EQ(::symlink(QFile::encodeName(tmp.filePath("gone.txt")).constData(),
                        QFile::encodeName(tmp.filePath("link.txt")).constData()),
              0);
    EXPECT_EQ(WriteNewFile(FolderItem(tmp.filePath("link.txt")), bytes), kAccessDenied);
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("gone.txt")));

    EXPECT_EQ(WriteNewFile(FolderItem(tmp.filePath("missing/new.txt")), bytes), kNotFound);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
              QStringList({"link.txt", "new.txt", "taken.txt"}))
        << "a temporary file was left";
}

// An empty file is made only under a free name, and what stands at a taken name (a file,
// a link to nothing, a named pipe) is told as taken and left as it is, never followed or
// waited on; a folder that is not there is a failure, not a taken name.
TEST(FwMakeEmptyFile, MakesAnEmptyFileOnlyUnderAFreeName) {
    TempDir tmp;
    bool taken = true;
    EXPECT_EQ(MakeEmptyFile(FolderItem(tmp.filePath("new.txt")), &taken), kNoError);
    EXPECT_FALSE(taken);
    EXPECT_TRUE(QFileInfo(tmp.filePath("new.txt")).isFile());
    EXPECT_EQ(tmp.readFile("new.txt"), QByteArray());

    tmp.writeFile("taken.txt", "someone else's");
    ASSERT_EQ(::symlink(QFile::encodeName(tmp.filePath("gone.txt")).constData(),
                        QFile::encodeName(tmp.filePath("link.txt")).constData()),
              0);
    velquin::test::MakeFifo(tmp.filePath("pipe.txt"), 0666);
    for (const char* name : {"taken.txt", "link.txt", "pipe.txt"}) {
        SCOPED_TRACE(name);
        taken = false;
        EXPECT_EQ(MakeEmptyFile(FolderItem(tmp.filePath(name)), &taken), kAccessDenied);
        EXPECT_TRUE(taken);
    }
    EXPECT_EQ(tmp.readFile("taken.txt"), "someone else's");
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("gone.txt"))) << "the link was followed";

    taken = true;
    EXPECT_EQ(MakeEmptyFile(FolderItem(tmp.filePath("missing/new.txt")), &taken), kNotFound);
    EXPECT_FALSE(taken);
}

// A link at a file's name: a save to a name the user chose follows it and replaces the
// file it names, keeping the link; a save that refuses links, and every append (they
// write scores files, named by the program in folders others may write), leave the link
// and what it names byte for byte, and a link whose file is gone makes no file. The
// folders on the way are followed either way.
TEST(FwTextOutputStream, ALinkAtTheNameIsWrittenThroughOnlyByASaveThatFollowsIt) {
    TempDir tmp;
    const QByteArray kept("someone's own file\r\n");
    enum class Writer { CreateFollowing, CreateRefusing, Append };
    struct Row {
        const char* name;
        Writer writer;
        bool dangling;
        int code;
    };
    const Row rows[] = {
        {"save that follows, link to a file", Writer::CreateFollowing, false, kNoError},
        {"save that follows, link to a file that is gone", Writer::CreateFollowing, true, kNoError},
        {"save that refuses, link to a file", Writer::CreateRefusing, false, kAccessDenied},
        {"save that refuses, link to a file that is gone", Writer::CreateRefusing, true, kAccessDenied},
        {"append, link to a file", Writer::Append, false, kAccessDenied},
        {"append, link to a file that is gone", Writer::Append, true, kAccessDenied},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDir(tmp.filePath("shared")).removeRecursively();
        QDir(tmp.filePath("own")).removeRecursively();
        QDir().mkpath(tmp.filePath("shared"));
        QDir().mkpath(tmp.filePath("own"));
        const QString target =
            row.dangling ? tmp.filePath("own/gone.txt") : tmp.writeFile("own/notes.txt", kept);
        // A relative link, as `ln -s ../own/notes.txt` makes it.
        const QByteArray linkText = "../own/" + QFileInfo(target).fileName().toUtf8();
        const QString link = tmp.filePath("shared/scores.txt");
        ASSERT_EQ(::symlink(linkText.constData(), QFile::encodeName(link).constData()), 0);

        TextOutputStream out =
            row.writer == Writer::Append
                ? TextOutputStream::Append(FolderItem(link))
                : TextOutputStream::Create(FolderItem(link), row.writer == Writer::CreateFollowing
                                                                 ? AtLink::Follow
                                                                 : AtLink::Refuse);
        out.WriteLine("new line");
        EXPECT_EQ(out.Close(), row.code == kNoError);
        EXPECT_EQ(out.LastErrorCode(), row.code);

        EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link was replaced";
        EXPECT_EQ(QFile::symLinkTarget(link), target);
        if (row.code == kNoError)
            EXPECT_EQ(tmp.readFile(row.dangling ? "own/gone.txt" : "own/notes.txt"), "new line\r\n");
        else if (row.dangling)
            EXPECT_FALSE(QFileInfo::exists(target)) << "the link made the file it names";
        else
            EXPECT_EQ(tmp.readFile("own/notes.txt"), kept);
        const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        EXPECT_EQ(QDir(tmp.filePath("shared")).entryList(all), QStringList{"scores.txt"});
        EXPECT_EQ(QDir(tmp.filePath("own")).entryList(all).size(),
                  row.dangling && row.code != kNoError ? 0 : 1)
            << "a temporary file was left";
    }

    // A folder reached through a link (a share mounted through one) takes both writes.
    QDir().mkpath(tmp.filePath("mount/results"));
    ASSERT_EQ(::symlink("mount/results", QFile::encodeName(tmp.filePath("share")).constData()), 0);
    TextOutputStream append = TextOutputStream::Append(FolderItem(tmp.filePath("share/scores.txt")));
    append.WriteLine("score");
    EXPECT_TRUE(append.Close());
    TextOutputStream save =
        TextOutputStream::Create(FolderItem(tmp.filePath("share/set.vq7")), AtLink::Refuse);
    save.WriteLine("set");
    EXPECT_TRUE(save.Close());
    EXPECT_EQ(tmp.readFile("mount/results/scores.txt"), "score\r\n");
    EXPECT_EQ(tmp.readFile("mount/results/set.vq7"), "set\r\n");
    EXPECT_TRUE(QFileInfo(tmp.filePath("share")).isSymLink());
}

TEST(FwTextOutputStream, FailedWriteKeepsTheOldFile) {
    TempDir tmp;
    const FolderItem f(tmp.writeFile("scores.txt", "old scores"));
    {
        FileSizeLimit limit(4096);
        TextOutputStream out = TextOutputStream::Create(f);
        ASSERT_TRUE(out.IsOpen());
        const QString line(1000, QLatin1Char('y'));
        for (int i = 0; i < 100; ++i)
            out.WriteLine(line);
        EXPECT_FALSE(out.Close());
        EXPECT_EQ(out.LastErrorCode(), kDiskFull);
    }
    EXPECT_EQ(tmp.readFile("scores.txt"), "old scores");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList({"scores.txt"}));
}

TEST(FwTextOutputStream, FailureAtCloseIsAFailure) {
    TempDir tmp;
    QDir().mkpath(tmp.filePath("sub"));
    const FolderItem f(tmp.filePath("sub/data.txt"));
    TextOutputStream out = TextOutputStream::Create(f);
    ASSERT_TRUE(out.IsOpen());
    out.WriteLine("content");
    // The folder goes away before the rename that commits the file.
    QDir(tmp.filePath("sub")).removeRecursively();
    EXPECT_FALSE(out.Close());
    EXPECT_NE(out.LastErrorCode(), kNoError);
    EXPECT_FALSE(out.Close()); // the answer stays
}

TEST(FwTextOutputStream, UnwritablePlacesAreRefused) {
    TempDir tmp;
    const QString regular = tmp.writeFile("plain.txt", "p");
    struct Row {
        const char* name;
        FolderItem file;
        QList<int> codes;
    };
    const Row rows[] = {
        {"parent is a regular file", FolderItem(regular + "/x.txt"), {kNotFound}},
        {"missing parent", FolderItem(tmp.filePath("no/such/x.txt")), {kNotFound}},
        {"a folder", FolderItem(tmp.path()), {kAccessDenied}},
        {"kernel folder", FolderItem("/proc/velquin-test.txt"), {kAccessDenied, kNotFound}},
        {"no object", FolderItem(), {kInvalidName}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int kind = 0; kind < 2; ++kind) {
            SCOPED_TRACE(kind == 0 ? "Create" : "Append");
            TextOutputStream out =
                kind == 0 ? TextOutputStream::Create(row.file) : TextOutputStream::Append(row.file);
            EXPECT_FALSE(out.IsOpen());
            EXPECT_TRUE(row.codes.contains(out.LastErrorCode())) << out.LastErrorCode();
            out.WriteLine("ignored");
            EXPECT_FALSE(out.Close());
        }
    }
    EXPECT_EQ(tmp.readFile("plain.txt"), "p");
}

TEST(FwTextOutputStream, AppendAddsFlushedLinesAndReportsFailures) {
    TempDir tmp;
    const FolderItem f(tmp.filePath("scores.txt"));
    for (const char* line : {"first", "second"}) {
        TextOutputStream out = TextOutputStream::Append(f);
        ASSERT_TRUE(out.IsOpen());
        out.WriteLine(line);
        // Flushed at once: another reader sees the line before Close.
        EXPECT_TRUE(tmp.readFile("scores.txt").endsWith(QByteArray(line) + "\r\n"));
        EXPECT_TRUE(out.Close());
    }
    EXPECT_EQ(tmp.readFile("scores.txt"), "first\r\nsecond\r\n");

    {
        FileSizeLimit limit(64);
        TextOutputStream out = TextOutputStream::Append(f);
        ASSERT_TRUE(out.IsOpen());
        out.WriteLine(QString(200, QLatin1Char('z')));
        EXPECT_EQ(out.LastErrorCode(), kDiskFull);
        EXPECT_FALSE(out.Close());
    }
}

TEST(FwTextOutputStream, ASmallSaveOnAFullDiskKeepsTheOldFileAndFails) {
    FullDisk disk;
    if (!disk.Ready()) GTEST_SKIP() << disk.Why();
    const FolderItem f(disk.Folder() + "/set.txt");
    {
        TextOutputStream first = TextOutputStream::Create(f);
        first.WriteLine("old set");
        ASSERT_TRUE(first.Close());
    }
    disk.Fill();
    // A few bytes: they stay in a buffer until the save is committed.
    TextOutputStream out = TextOutputStream::Create(f);
    ASSERT_TRUE(out.IsOpen());
    out.WriteLine("new set of twelve questions");
    EXPECT_FALSE(out.Close());
    EXPECT_EQ(out.LastErrorCode(), kDiskFull);
    QFile kept(f.Path());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old set\r\n");
    EXPECT_EQ(QDir(disk.Folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"filler", "set.txt"})); // no temporary left
}

TEST(FwTextOutputStream, ASmallSaveOverTheSizeLimitKeepsTheOldFileAndFails) {
    TempDir tmp;
    const FolderItem f(tmp.writeFile("pref", "old"));
    {
        FileSizeLimit limit(4);
        TextOutputStream out = TextOutputStream::Create(f);
        ASSERT_TRUE(out.IsOpen());
        out.WriteLine("<Comma>,</Comma>");
        EXPECT_FALSE(out.Close());
        EXPECT_EQ(out.LastErrorCode(), kDiskFull);
    }
    EXPECT_EQ(tmp.readFile("pref"), "old");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"pref"}));
}

TEST(FwTextOutputStream, AFailedAppendLeavesTheFileAsItWas) {
    TempDir tmp;
    const FolderItem f(tmp.writeFile("scores.txt", "first\r\n"));
    {
        // Room for part of the line only: the part that was written is cut off again.
        FileSizeLimit limit(20);
        TextOutputStream out = TextOutputStream::Append(f);
        ASSERT_TRUE(out.IsOpen());
        out.WriteLine("a line longer than the room left");
        EXPECT_EQ(out.LastErrorCode(), kDiskFull);
        EXPECT_FALSE(out.Close());
    }
    EXPECT_EQ(tmp.readFile("scores.txt"), "first\r\n");
    TextOutputStream next = TextOutputStream::Append(f);
    next.WriteLine("second");
    EXPECT_TRUE(next.Close());
    EXPECT_EQ(ReadLines(f), QStringList({"first", "second"}));
}

TEST(FwTextOutputStream, AppendFirstEndsALastLineThatHasNoLineEnd) {
    TempDir tmp;
    struct Row {
        const char* name;
        QByteArray before;
        QByteArray after;
    };
    const Row rows[] = {
        {"cut short", "good\r\nhalf a li", "good\r\nhalf a li\r\nnew\r\n"},
        {"ends with CR LF", "good\r\n", "good\r\nnew\r\n"},
        {"ends with LF", "good\n", "good\nnew\r\n"},
        {"ends with CR", "good\r", "good\rnew\r\n"},
        {"empty", "", "new\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FolderItem f(tmp.writeFile("scores.txt", row.before));
        TextOutputStream out = TextOutputStream::Append(f);
        out.WriteLine("new");
        EXPECT_TRUE(out.Close());
        EXPECT_EQ(tmp.readFile("scores.txt"), row.after);
    }
    // A missing file is made with the line alone.
    const FolderItem fresh(tmp.filePath("fresh.txt"));
    TextOutputStream out = TextOutputStream::Append(fresh);
    out.WriteLine("new");
    EXPECT_TRUE(out.Close());
    EXPECT_EQ(tmp.readFile("fresh.txt"), "new\r\n");
}

namespace {

// The names other than `kept` in a folder, hidden ones included.
QStringList otherNames(const TempDir& tmp, const QString& kept) {
    QStringList names =
        QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(kept);
    return names;
}

// Sets a file's modification time `seconds` into the past.
void ageFile(const QString& path, int seconds) {
    const QDateTime when = QDateTime::currentDateTime().addSecs(-seconds);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

TEST(FwTextOutputStream, ASaveInProgressIsHiddenFromEveryLoader) {
    TempDir tmp;
    // The names loaders take: templates (".txt"), data files (".vq" + year digit).
    for (const char* target : {"Yr7Rev_Ch1_Topic2_Fractions.txt", "Smith_Jo.vq7", "SmoothPref"}) {
        SCOPED_TRACE(target);
        const FolderItem f(tmp.writeFile(target, "old"));
        TextOutputStream out = TextOutputStream::Create(f);
        ASSERT_TRUE(out.IsOpen());
        out.WriteLine("new");
        const QStringList during = otherNames(tmp, target);
        ASSERT_EQ(during.size(), 1) << during.join(' ').toStdString();
        EXPECT_TRUE(during[0].startsWith('.')) << during[0].toStdString();
        EXPECT_FALSE(during[0].contains(".txt", Qt::CaseInsensitive)) << during[0].toStdString();
        EXPECT_FALSE(during[0].contains(".vq", Qt::CaseInsensitive)) << during[0].toStdString();
        EXPECT_FALSE(during[0].contains(target, Qt::CaseInsensitive)) << during[0].toStdString();
        EXPECT_TRUE(out.Close());
        EXPECT_EQ(tmp.readFile(target), "new\r\n");
        EXPECT_TRUE(otherNames(tmp, target).isEmpty());
        QFile::remove(f.Path());
    }
}

TEST(FwTextOutputStream, SavesKeepTheFilesPermissions) {
    TempDir tmp;
    const FolderItem f(tmp.writeFile("shared.txt", "old"));
    ASSERT_TRUE(QFile::setPermissions(f.Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QFileDevice::Permissions before = QFile::permissions(f.Path());
    TextOutputStream out = TextOutputStream::Create(f);
    out.WriteLine("new");
    ASSERT_TRUE(out.Close());
    EXPECT_EQ(QFile::permissions(f.Path()), before);
}

TEST(FwTextOutputStream, ATemporaryFileLeftByAKilledSaveIsRemovedWhenSafe) {
    TempDir tmp;
    const FolderItem f(tmp.writeFile("Yr7Rev_Ch1.txt", "old"));
    // A save killed half-way: its process ends between a write and the commit.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TextOutputStream out = TextOutputStream::Create(f);
        out.WriteLine("half");
        ::_exit(out.IsOpen() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(tmp.readFile("Yr7Rev_Ch1.txt"), "old");
    const QStringList left = otherNames(tmp, "Yr7Rev_Ch1.txt");
    ASSERT_EQ(left.size(), 1);
    const QString stale = tmp.filePath(left[0]);
    EXPECT_TRUE(left[0].startsWith('.'));
    EXPECT_FALSE(left[0].contains(".txt", Qt::CaseInsensitive));

    // Young, it may still be a save in progress elsewhere: the next save leaves it.
    {
        TextOutputStream out = TextOutputStream::Create(f);
        out.WriteLine("second");
        ASSERT_TRUE(out.Close());
    }
    EXPECT_TRUE(QFile::exists(stale));

    // A save that is still writing keeps its file however old it is.
    TextOutputStream slow = TextOutputStream::Create(FolderItem(tmp.filePath("other.txt")));
    ASSERT_TRUE(slow.IsOpen());
    slow.WriteLine("slow");
    QStringList slowNames = otherNames(tmp, "Yr7Rev_Ch1.txt");
    slowNames.removeAll(left[0]);
    ASSERT_EQ(slowNames.size(), 1);
    const QString inFlight = tmp.filePath(slowNames[0]);
    ageFile(inFlight, 3600);
    ageFile(stale, 3600);

    // Old and no longer written by anyone: the next save in the folder removes it.
    {
        TextOutputStream out = TextOutputStream::Create(f);
        out.WriteLine("third");
        ASSERT_TRUE(out.Close());
    }
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(inFlight));
    EXPECT_TRUE(slow.Close());
    EXPECT_EQ(tmp.readFile("other.txt"), "slow\r\n");
    EXPECT_EQ(tmp.readFile("Yr7Rev_Ch1.txt"), "third\r\n");
    EXPECT_EQ(otherNames(tmp, "Yr7Rev_Ch1.txt"), QStringList({"other.txt"}));
}

// A named pipe, a socket, a device or a folder where a file is written: anyone who may
// write the shared scores folder can put one there. No writer waits on it (a pipe that
// may only be written would hold an open for good, waiting for a reader), none writes
// into it, and a whole-file save never puts a file in its place: each is refused as a
// folder always was. The pipe that may only be written counts only for a user whose
// permission bits count, so that row runs as the user nobody.
TEST(FwTextOutputStream, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
    TempDir tmp;
    struct Place {
        const char* name;
        std::function<void(const QString&)> make;
        bool unprivileged;
    };
    std::vector<Place> places = {{"named pipe that may only be written",
                                  [](const QString& p) { velquin::test::MakeFifo(p, 0622); }, true}};
    for (const SpecialKind kind : kSpecialKinds)
        places.push_back({SpecialKindName(kind), [kind](const QString& p) { MakeSpecial(kind, p); }, false});
    const bool canDrop = velquin::test::CanRunUnprivileged();
    if (canDrop) velquin::test::OpenFoldersToAll(tmp.path());
    int skipped = 0;
    for (const Place& place : places) {
        for (const char* writer : {"Append", "Create", "WriteNewFile"}) {
            SCOPED_TRACE(std::string(writer) + " on a " + place.name);
            if (place.unprivileged && !canDrop) {
                ++skipped;
                continue;
            }
            const QString path = tmp.filePath("yr7Class7BStudentSmith_Anna.txt");
            place.make(path);
            struct stat before {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
            const velquin::test::ChildRun run =
                velquin::test::RunInChild(std::chrono::seconds(5), place.unprivileged, [&] {
                    if (std::string(writer) == "WriteNewFile")
                        return "0 " + QByteArray::number(WriteNewFile(FolderItem(path), "line\r\n"));
                    TextOutputStream out = std::string(writer) == "Create"
                                               ? TextOutputStream::Create(FolderItem(path))
                                               : TextOutputStream::Append(FolderItem(path));
                    // An opened stream is only dropped: nothing is written into the item.
                    return QByteArray::number(out.IsOpen()) + ' ' + QByteArray::number(out.LastErrorCode());
                });
            EXPECT_TRUE(run.finished) << run.why;
            EXPECT_EQ(run.output, "0 " + QByteArray::number(kAccessDenied));
            struct stat after {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino) << "the item was replaced";
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(otherNames(tmp, QFileInfo(path).fileName()), QStringList())
                << "a temporary file was left";
            if (S_ISDIR(before.st_mode))
                QDir().rmdir(path);
            else
                QFile::remove(path);
        }
    }
    if (skipped > 0) GTEST_SKIP() << "the pipe that may only be written needs root to run as another user";
}

namespace {

// The descriptor on which the test holds a lease, let go when the kernel asks.
int g_leased = -1;
void letLeaseGo(int) {
    ::fcntl(g_leased, F_SETLEASE, F_UNLCK);
}

} // namespace

// A file server (Samba with kernel oplocks) holds a lease on a file a client has open;
// an open for writing that may not wait is answered EWOULDBLOCK until the server lets
// it go. The append waits a bounded time for that instead of failing the save.
TEST(FwTextOutputStream, AnAppendWaitsForAFileServersLeaseToBeLetGo) {
    TempDir tmp;
    const QString path = tmp.writeFile("scores.txt", "first\r\n");
    g_leased = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(g_leased, 0);
    struct sigaction onBreak {
    }, before{};
    onBreak.sa_handler = letLeaseGo;
    onBreak.sa_flags = SA_RESTART;
    ASSERT_EQ(::sigaction(SIGIO, &onBreak, &before), 0);
    if (::fcntl(g_leased, F_SETLEASE, F_RDLCK) != 0) {
        ::sigaction(SIGIO, &before, nullptr);
        ::close(g_leased);
        GTEST_SKIP() << "no lease on this file system";
    }
    const velquin::test::ChildRun run = velquin::test::RunInChild(std::chrono::seconds(10), false, [&] {
        TextOutputStream out = TextOutputStream::Append(FolderItem(path));
        out.WriteLine("second");
        return QByteArray::number(out.Close()) + ' ' + QByteArray::number(out.LastErrorCode());
    });
    ::sigaction(SIGIO, &before, nullptr);
    ::close(g_leased);
    EXPECT_TRUE(run.finished) << run.why;
    EXPECT_EQ(run.output, "1 0");
    EXPECT_EQ(tmp.readFile("scores.txt"), "first\r\nsecond\r\n");
}

// An append as the user's own results adds only to a regular file of the user's own
// account no larger than the size it is given, as the opened descriptor tells: another
// account's file, or one of hers past the size (a file that is no results file of hers),
// is refused as not hers and left byte for byte as it was.
TEST(FwTextOutputStream, AnAppendOfHerOwnAddsOnlyToHerOwnFileOfTheSizeGiven) {
    TempDir tmp;
    constexpr qint64 kCap = 1024;
    struct Case {
        const char* what;
        qint64 size;   // of the file there first
        uid_t owner;   // its owner
        bool appended; // the append goes in
    };
    const Case cases[] = {
        {"her own file within the size", 100, ::geteuid(), true},
        {"her own file of the size exactly", kCap, ::geteuid(), true},
        {"her own file past the size", kCap + 1, ::geteuid(), false},
        {"another account's file", 100, 61899, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner != ::geteuid() && ::geteuid() != 0) {
            std::printf("skipped \"%s\": needs root to give the file to another account\n", c.what);
            continue;
        }
        const QString path = tmp.filePath("results.txt");
        QFile::remove(path);
        const QByteArray before(int(c.size), 'x');
        tmp.writeFile("results.txt", before);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), c.owner, gid_t(-1)), 0);
        TextOutputStream out = TextOutputStream::Append(FolderItem(path), AtOwner::Own, kCap);
        EXPECT_EQ(out.IsOpen(), c.appended);
        EXPECT_EQ(out.RefusedOwner(), !c.appended);
        out.WriteLine("line");
        EXPECT_EQ(out.Close(), c.appended);
        EXPECT_EQ(tmp.readFile("results.txt"), c.appended ? before + "\r\nline\r\n" : before);
        // Anyone's file is appended to when the caller does not ask for her own.
        if (!c.appended) {
            TextOutputStream anyone = TextOutputStream::Append(FolderItem(path));
            EXPECT_TRUE(anyone.IsOpen());
        }
    }
}

// In a folder others may write, an append replaces the user's own file that others may
// write by a fresh copy of hers, the same bytes under the same name; another append of
// hers that opened the old file just before (when it already let no one else write)
// finds the fresh copy once it holds the lock and writes there: no line goes to a file no
// name leads to.
TEST(FwTextOutputStream, AnAppendOpenedBeforeAFreshCopyWritesToTheFreshCopy) {
    TempDir tmp;
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.path()).constData(), 0777), 0);
    const QString path = tmp.filePath("results.txt");
    const QByteArray native = QFile::encodeName(path);
    tmp.writeFile("results.txt", "kept\r\n");
    ASSERT_EQ(::chmod(native.constData(), 0644), 0);
    struct stat old {};
    ASSERT_EQ(::stat(native.constData(), &old), 0);

    TextOutputStream early = TextOutputStream::Append(FolderItem(path));
    ASSERT_TRUE(early.IsOpen());
    ASSERT_EQ(::chmod(native.constData(), 0666), 0);
    TextOutputStream late = TextOutputStream::Append(FolderItem(path));
    ASSERT_TRUE(late.IsOpen());
    struct stat fresh {};
    ASSERT_EQ(::stat(native.constData(), &fresh), 0);
    EXPECT_NE(fresh.st_ino, old.st_ino) << "no fresh copy was put in place";
    EXPECT_EQ(fresh.st_mode & 07777, 0644u);
    EXPECT_EQ(tmp.readFile("results.txt"), "kept\r\n");

    early.WriteLine("early");
    late.WriteLine("late");
    EXPECT_TRUE(early.Close());
    EXPECT_TRUE(late.Close());
    EXPECT_EQ(tmp.readFile("results.txt"), "kept\r\nearly\r\nlate\r\n");
    QStringList left = QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{QStringLiteral("results.txt")}) << "the fresh copy's temporary file stayed";
}

// Several programs of the user's appending at once to her file that others may write, in a
// folder others may write: one of them puts the fresh copy in place, the others find it
// under the lock, and every line is in the file at the name once, after the very same
// bytes it held, round after round.
TEST(FwTextOutputStream, AppendsAtOnceToAFileOthersMayWriteEachLandOnceInTheFreshCopy) {
    TempDir tmp;
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.path()).constData(), 0777), 0);
    const QString path = tmp.filePath("results.txt");
    const QByteArray native = QFile::encodeName(path);
    constexpr int kPrograms = 6;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QFile::remove(path);
        tmp.writeFile("results.txt", "kept\r\n");
        ASSERT_EQ(::chmod(native.constData(), 0666), 0);
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> programs;
        for (int k = 0; k < kPrograms; ++k) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(go[1]);
                char byte = 0;
                if (::read(go[0], &byte, 1) != 0) ::_exit(3); // released when the test closes its end
                TextOutputStream out = TextOutputStream::Append(FolderItem(path));
                out.WriteLine(QStringLiteral("line %1").arg(k));
                ::_exit(out.Close() ? 0 : 4);
            }
            programs.push_back(pid);
        }
        ::close(go[0]);
        ::close(go[1]);
        for (const pid_t pid : programs) {
            int status = -1;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
        const QByteArray bytes = tmp.readFile("results.txt");
        EXPECT_TRUE(bytes.startsWith("kept\r\n")) << bytes.constData();
        for (int k = 0; k < kPrograms; ++k)
            EXPECT_EQ(bytes.count(QByteArray("line ") + QByteArray::number(k) + "\r\n"), 1)
                << bytes.constData();
        EXPECT_EQ(bytes.count('\n'), kPrograms + 1) << bytes.constData();
        struct stat st {};
        ASSERT_EQ(::stat(native.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & (S_IWGRP | S_IWOTH), 0u);
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("results.txt")});
}
