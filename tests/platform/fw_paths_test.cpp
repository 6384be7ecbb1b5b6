// Files and folders by their paths: names that never leave their folder, listings in
// name order, one item told by device and inode, and the framework's error codes for
// every failure.
#include "TempDir.h"
#include "fw_paths.h"

#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace fw;
using velquin::test::TempDir;

// Checks path items made from absolute paths: child names, folder making, listing, deletion,
// sameness on disk and the mapping from errno. The disk tests build a small tree in a temporary
// folder of their own, act through FolderItem, and then read LastErrorCode on the same item that
// acted, since the code is kept per item. A refused name or place comes back as a null item
// instead of an error, so callers test IsNull before using it.
TEST(FwFolderItem, ChildNamesStayInsideTheFolder) {
    const FolderItem folder("/tmp/box");
    struct Row {
        const char* name;
        QString child;
    };
    const Row refused[] = {
        {"slash", "a/b"},
        {"parent", ".."},
        {"self", "."},
        {"empty", ""},
        {"leading slash", "/etc"},
        {"NUL", QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
    };
    // Each row would either reach a place other than a direct child or name nothing at all. The
    // NUL row matters because C file calls stop at the NUL, so "a", NUL, "b" would act on "a".
    for (const Row& row : refused) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(folder.Child(row.child).IsNull());
    }
    EXPECT_EQ(folder.Child("Ann Lee's scores").Path(), "/tmp/box/Ann Lee's scores");
    // Only "." and ".." are special to the file system; three dots make an ordinary name and must
    // not be caught with them.
    EXPECT_EQ(folder.Child("...").Path(), "/tmp/box/...");
    EXPECT_EQ(folder.Child("x").Parent(), folder);
    EXPECT_EQ(folder.Child("x").Name(), "x");
    EXPECT_TRUE(FolderItem().Child("x").IsNull());
    EXPECT_TRUE(FolderItem("/").Parent().IsNull());
    // The root already ends in a slash, so joining must not add another: "/" and "tmp" give
    // "/tmp", not "//tmp".
    EXPECT_EQ(FolderItem("/").Child("tmp").Path(), "/tmp");
    // Save info must lead back to an equal item, while a relative or empty text gives null, as it
    // would otherwise depend on the current folder.
    EXPECT_EQ(FolderItem::FromSaveInfo(folder.GetSaveInfo()), folder);
    EXPECT_TRUE(FolderItem::FromSaveInfo("relative/path").IsNull());
    EXPECT_TRUE(FolderItem::FromSaveInfo("").IsNull());
}

TEST(FwFolderItem, FoldersAndListingsInNameOrderIgnoringCase) {
    TempDir tmp;
    FolderItem root(tmp.path());
    FolderItem nested = root.Child("a").Child("b").Child("c");
    // CreateAsFolder makes only the last step of the path. Here "a" and "a/b" are missing too, so
    // it fails until the call that makes the parents.
    EXPECT_FALSE(nested.CreateAsFolder());
    EXPECT_EQ(nested.LastErrorCode(), kNotFound);
    EXPECT_TRUE(nested.CreateAsFolderWithParents());
    EXPECT_TRUE(nested.Directory());
    EXPECT_TRUE(nested.CreateAsFolder()); // already there
    EXPECT_EQ(nested.LastErrorCode(), kNoError);

    tmp.writeFile("list/beta.txt", "b");
    tmp.writeFile("list/Alpha.txt", "a");
    // This name tells the two orders apart: by bytes "ALPHA2.txt" precedes "Alpha.txt", as "L"
    // sorts before "l"; ignoring case the first difference is "." against "2", which puts
    // "Alpha.txt" first.
    tmp.writeFile("list/ALPHA2.txt", "a2");
    tmp.writeFile("list/gamma", "g");
    tmp.writeFile("list/.hidden", "h");
    FolderItem list = root.Child("list");
    EXPECT_EQ(list.EntryNames(), QStringList({".hidden", "Alpha.txt", "ALPHA2.txt", "beta.txt", "gamma"}));
    EXPECT_EQ(list.Count(), 5);
    // Items count from 1 in the order of EntryNames, so 2 is the name after ".hidden". Both ends
    // are tested: 0 and Count() + 1 give null.
    EXPECT_EQ(list.Item(2).Name(), "Alpha.txt");
    EXPECT_EQ(list.Item(2).Length(), 1);
    EXPECT_TRUE(list.Item(0).IsNull());
    EXPECT_TRUE(list.Item(6).IsNull());
    EXPECT_EQ(root.Child("missing").Count(), 0);

    FolderItem file = list.Child("gamma");
    EXPECT_TRUE(file.Exists());
    EXPECT_FALSE(file.Directory());
    EXPECT_GT(file.ModificationTotalSeconds(), 3.7e9); // after 2021 on the 1904 scale
    // Delete does not empty a folder first; a caller has to remove the entries itself.
    EXPECT_FALSE(list.Delete());                       // not empty
    EXPECT_EQ(list.LastErrorCode(), kAccessDenied);
    EXPECT_TRUE(file.Delete());
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(file.Delete());
    EXPECT_EQ(file.LastErrorCode(), kNotFound);

    // A path under a regular file is not a folder that can be made.
    FolderItem underFile = list.Child("beta.txt").Child("sub");
    // "beta.txt" exists but cannot hold entries, and the failure is reported with the same code as
    // a missing parent.
    EXPECT_FALSE(underFile.CreateAsFolderWithParents());
    EXPECT_EQ(underFile.LastErrorCode(), kNotFound);
}

// One item is told by what it is on disk, not by how its path is spelled; a link at an
// item's own name is one file with the file it names only for SameFolder.
TEST(FwFolderItem, SameFileAndSameFolderGoByDeviceAndInode) {
    TempDir tmp;
    tmp.writeFile("share/scores/Anna.txt", "a");
    tmp.writeFile("share/scores/Ben.txt", "b");
    ASSERT_TRUE(QFile::link(tmp.filePath("share"), tmp.filePath("mounted")));
    ASSERT_TRUE(QFile::link(tmp.filePath("share/scores/Anna.txt"), tmp.filePath("share/scores/planted.txt")));
    // A hard link is a second name for one inode, so no path comparison could find it; the
    // symbolic links above have inodes of their own.
    ASSERT_EQ(::link(QFile::encodeName(tmp.filePath("share/scores/Anna.txt")).constData(),
                     QFile::encodeName(tmp.filePath("share/scores/Anna again.txt")).constData()),
              0);
    struct Row {
        const char* name;
        QString a;
        QString b;
        // SameFile takes a link at the last step as itself, while SameFolder follows it. Links
        // earlier in the path are followed by both, so "mounted/scores" equals "share/scores" for
        // either.
        bool sameFile;
        bool sameFolder;
    };
    const Row rows[] = {
        {"one spelling", "share/scores/Anna.txt", "share/scores/Anna.txt", true, true},
        {"through a folder link", "share/scores/Anna.txt", "mounted/scores/Anna.txt", true, true},
        {"a folder and a link to it", "share", "mounted", false, true},
        {"a folder through a link on the way", "share/scores", "mounted/scores", true, true},
        {"a second name of the file", "share/scores/Anna.txt", "share/scores/Anna again.txt", true, true},
        {"a link at the name", "share/scores/Anna.txt", "share/scores/planted.txt", false, true},
        {"two files", "share/scores/Anna.txt", "share/scores/Ben.txt", false, false},
        {"one missing", "share/scores/Anna.txt", "share/scores/Cleo.txt", false, false},
        {"both missing under one name", "share/scores/Cleo.txt", "share/scores/Cleo.txt", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FolderItem a(tmp.filePath(row.a));
        const FolderItem b(tmp.filePath(row.b));
        EXPECT_EQ(SameFile(a, b), row.sameFile);
        // The answer must not depend on which item comes first.
        EXPECT_EQ(SameFile(b, a), row.sameFile);
        EXPECT_EQ(SameFolder(a, b), row.sameFolder);
    }
    // Null items have no device or inode to compare, so two of them are not the same, just as a
    // missing file is not the same as itself.
    EXPECT_FALSE(SameFile(FolderItem(), FolderItem()));
    EXPECT_FALSE(SameFolder(FolderItem(), FolderItem()));
}

// Several errno values may share one code: a read-only file system is told as denied access, like
// missing permission.
TEST(FwErrorCodes, FromErrno) {
    EXPECT_EQ(ErrorCodeFromErrno(0), kNoError);
    EXPECT_EQ(ErrorCodeFromErrno(ENOENT), kNotFound);
    EXPECT_EQ(ErrorCodeFromErrno(EACCES), kAccessDenied);
    EXPECT_EQ(ErrorCodeFromErrno(EROFS), kAccessDenied);
    EXPECT_EQ(ErrorCodeFromErrno(ENOSPC), kDiskFull);
    // An input/output error is no full disk.
    EXPECT_EQ(ErrorCodeFromErrno(EIO), kIOError);
    EXPECT_EQ(ErrorCodeFromErrno(EBUSY), kFileInUse);
    EXPECT_EQ(ErrorCodeFromErrno(ENAMETOOLONG), kInvalidName);
}
