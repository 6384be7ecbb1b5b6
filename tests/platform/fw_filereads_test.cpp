// Whole-file reads: any line ends, a cap on the size, and nothing but a regular file read,
// never waiting on one.
#include "FileLines.h"
#include "SpecialFiles.h"
#include "TempDir.h"
#include "fw_filereads.h"

#include <QFile>
#include <chrono>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace fw;
using velquin::test::FinishesWithin;
using velquin::test::kSpecialKinds;
using velquin::test::MakeSpecial;
using velquin::test::ReadLines;
using velquin::test::SpecialKind;
using velquin::test::SpecialKindName;
using velquin::test::TempDir;

TEST(FwTextInputStream, AcceptsEveryLineEnd) {
    struct Row {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    const Row rows[] = {
        {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
        {"LF", "one\ntwo", {"one", "two"}},
        {"CR", "one\rtwo\r", {"one", "two"}},
        {"mixed with empty lines", "a\r\n\rb\n\nc", {"a", "", "b", "", "c"}},
        {"empty file", "", {}},
        {"byte-order mark dropped", "\xEF\xBB\xBFx\r\n", {"x"}},
        {"UTF-8", "caf\xC3\xA9\n", {QString::fromUtf8("café")}},
    };
    TempDir tmp;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FolderItem f(tmp.writeFile("in.txt", row.bytes));
        EXPECT_EQ(ReadLines(f), row.lines);
    }

    const FolderItem f(tmp.writeFile("all.txt", "first\r\nrest\r\nmore"));
    TextInputStream in = TextInputStream::Open(f);
    ASSERT_TRUE(in.IsOpen());
    EXPECT_EQ(in.ReadLine(), "first");
    EXPECT_EQ(in.ReadAll(), "rest\r\nmore");
    EXPECT_TRUE(in.EndOfFile());
    EXPECT_EQ(in.ReadLine(), "");
}

TEST(FwTextInputStream, FailuresGiveCodes) {
    TempDir tmp;
    const FolderItem big(tmp.writeFile("big.txt", QByteArray(1000, 'x')));
    struct Row {
        const char* name;
        FolderItem file;
        qint64 cap;
        int code;
    };
    const Row rows[] = {
        {"missing file", FolderItem(tmp.filePath("none.txt")), 1 << 20, kNotFound},
        {"a folder", FolderItem(tmp.path()), 1 << 20, kAccessDenied},
        {"larger than the cap", big, 999, kDiskFull},
        {"no object", FolderItem(), 1 << 20, kInvalidName},
        {"under a regular file", FolderItem(big.Path() + "/x"), 1 << 20, kNotFound},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TextInputStream in = TextInputStream::Open(row.file, row.cap);
        EXPECT_FALSE(in.IsOpen());
        EXPECT_EQ(in.LastErrorCode(), row.code);
        EXPECT_TRUE(in.EndOfFile());
    }
    EXPECT_TRUE(TextInputStream::Open(big, 1000).IsOpen());
    // A file that reports no size is still read only up to the cap.
    TextInputStream proc = TextInputStream::Open(FolderItem("/proc/self/status"), 16);
    EXPECT_FALSE(proc.IsOpen());
    EXPECT_EQ(proc.LastErrorCode(), kDiskFull);
}

// A named pipe, a socket or a device in place of a file would block a reader for good
// or feed it without end: only regular files are read, and none of them blocks.
TEST(FwTextInputStream, OnlyRegularFilesAreRead) {
    TempDir tmp;
    for (const SpecialKind kind : kSpecialKinds) {
        SCOPED_TRACE(SpecialKindName(kind));
        const QString path = tmp.filePath(QStringLiteral("special-%1.txt").arg(int(kind)));
        MakeSpecial(kind, path);
        const FolderItem file(path);
        EXPECT_TRUE(file.Exists());
        EXPECT_FALSE(file.IsRegularFile());
        TextInputStream in;
        EXPECT_TRUE(
            FinishesWithin(std::chrono::seconds(3), {path}, [&] { in = TextInputStream::Open(file); }));
        EXPECT_FALSE(in.IsOpen());
        EXPECT_EQ(in.LastErrorCode(), kAccessDenied);
        EXPECT_TRUE(in.ReadAll().isEmpty());
    }
    // A link to a regular file is that file.
    const QString plain = tmp.writeFile("plain.txt", "text");
    ASSERT_EQ(::symlink(QFile::encodeName(plain).constData(),
                        QFile::encodeName(tmp.filePath("link.txt")).constData()),
              0);
    for (const char* name : {"plain.txt", "link.txt"}) {
        SCOPED_TRACE(name);
        const FolderItem file(tmp.filePath(name));
        EXPECT_TRUE(file.IsRegularFile());
        TextInputStream in = TextInputStream::Open(file);
        EXPECT_TRUE(in.IsOpen());
        EXPECT_EQ(in.ReadAll(), "text");
    }
    EXPECT_FALSE(FolderItem(tmp.filePath("missing.txt")).IsRegularFile());
    EXPECT_FALSE(FolderItem().IsRegularFile());
}
