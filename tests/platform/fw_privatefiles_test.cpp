// Files of the user's own in a private folder: the folder made or made private, and
// refused when it is another user's or a link; a file opened by name only when it is a
// regular file of the user's with one name, never through a link and never waiting on a
// named pipe; an append that fails leaves the file as it was.
#include "FullDisk.h"
#include "SpecialFiles.h"
#include "TempDir.h"
#include "fw_privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velquin::test;

namespace {

constexpr uid_t kOtherUid = 65534;

mode_t modeOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

TEST(PrivateFiles, TheFolderIsTheUsersOwnAndPrivate) {
    enum class Before { Missing, Open, OfAnother, Link, File };
    const struct {
        const char* name;
        Before before;
        bool opened;         // by the opener that makes a missing folder
        bool openedExisting; // by the one that only opens a folder already there
    } rows[] = {
        {"missing, with its parents", Before::Missing, true, false},
        {"there, open to others", Before::Open, true, true},
        {"another user's", Before::OfAnother, false, false},
        {"a link to a folder of the user's", Before::Link, false, false},
        {"a file at its name", Before::File, false, false},
    };
    for (const bool existingOnly : {false, true}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(r.name) + (existingOnly ? ", opened as it is" : ", made when missing"));
            TempDir dir;
            const QString folder = dir.filePath(QStringLiteral("a/b/private"));
            if (r.before == Before::Open || r.before == Before::OfAnother) {
                ASSERT_TRUE(QDir().mkpath(folder));
                ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
            }
            if (r.before == Before::OfAnother) {
                if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
                ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kOtherUid, kOtherUid), 0);
            }
            if (r.before == Before::Link) {
                ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
                ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("a/b"))));
                ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("elsewhere")), folder));
            }
            if (r.before == Before::File) {
                ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("a/b"))));
                QFile file(folder);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            }
            errno = 0;
            const int fd =
                existingOnly ? fw::OpenExistingPrivateFolder(folder) : fw::OpenPrivateFolder(folder);
            const int err = errno;
            EXPECT_EQ(fd >= 0, existingOnly ? r.openedExisting : r.opened) << std::strerror(err);
            if (fd >= 0) {
                ::close(fd);
                EXPECT_EQ(modeOf(folder), mode_t(0700));
            }
            if (r.before == Before::OfAnother) {
                EXPECT_EQ(err, EPERM);
                EXPECT_EQ(modeOf(folder), mode_t(0777)) << "another user's folder was changed";
            }
            if (existingOnly && r.before == Before::Missing) {
                EXPECT_EQ(err, ENOENT);
                EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("a"))))
                    << "a missing folder was made";
            }
        }
    }
}

// The names are read through the descriptor the caller holds, which stays usable: a
// second listing sees every name again, and files still open by name through it.
TEST(PrivateFiles, TheFolderIsListedAgainAndStillOpensFiles) {
    TempDir dir;
    const int folderFd = fw::OpenPrivateFolder(dir.filePath(QStringLiteral("private")));
    ASSERT_GE(folderFd, 0);
    QStringList made;
    for (int n = 0; n < 40; ++n) {
        const QString name = QStringLiteral("record-%1").arg(n);
        const int fd = fw::OpenOwnFileAt(folderFd, name, O_RDWR | O_CREAT | O_EXCL);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        ::close(fd);
        made << name;
    }
    made.sort();
    for (int listing = 1; listing <= 3; ++listing) {
        SCOPED_TRACE(listing);
        QStringList names = fw::NamesInFolder(folderFd);
        names.sort();
        EXPECT_EQ(names, made);
    }
    const int fd = fw::OpenOwnFileAt(folderFd, QStringLiteral("record-7"), O_RDONLY);
    EXPECT_GE(fd, 0) << std::strerror(errno);
    if (fd >= 0) ::close(fd);
    ::close(folderFd);
}

TEST(PrivateFiles, AFileIsOpenedOnlyAsARegularFileOfTheUsersOwnWithOneName) {
    enum class Kind { Regular, New, Link, Fifo, Folder, TwoNames, OfAnother, Climbing };
    const struct {
        const char* name;
        Kind kind;
        int err; // 0: opened
    } rows[] = {
        {"a regular file", Kind::Regular, 0},
        {"a new file", Kind::New, 0},
        {"a link to a file of the user's", Kind::Link, ELOOP},
        {"a named pipe", Kind::Fifo, EINVAL},
        {"a folder", Kind::Folder, EINVAL},
        {"a file with a second name", Kind::TwoNames, EINVAL},
        {"another user's file", Kind::OfAnother, EPERM},
        {"a name that climbs out", Kind::Climbing, EINVAL},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TempDir dir;
        const QString folder = dir.filePath(QStringLiteral("private"));
        const int folderFd = fw::OpenPrivateFolder(folder);
        ASSERT_GE(folderFd, 0);
        const QString path = folder + QStringLiteral("/record");
        const QString outside = dir.writeFile(QStringLiteral("outside"), "the user's other file");
        QString name = QStringLiteral("record");
        int flags = O_RDWR;
        switch (r.kind) {
        case Kind::Regular:
            dir.writeFile(QStringLiteral("private/record"), "text");
            break;
        case Kind::New:
            flags |= O_CREAT | O_EXCL;
            break;
        case Kind::Link:
            ASSERT_TRUE(QFile::link(outside, path));
            break;
        case Kind::Fifo:
            MakeFifo(path, 0600);
            break;
        case Kind::Folder:
            flags = O_RDONLY;
            ASSERT_TRUE(QDir().mkpath(path));
            break;
        case Kind::TwoNames:
            ASSERT_EQ(::link(QFile::encodeName(outside).constData(), QFile::encodeName(path).constData()), 0);
            break;
        case Kind::OfAnother:
            if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
            dir.writeFile(QStringLiteral("private/record"), "text");
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kOtherUid, kOtherUid), 0);
            break;
        case Kind::Climbing:
            name = QStringLiteral("../outside");
            break;
        }
        int fd = -1;
        int err = 0;
        EXPECT_TRUE(FinishesWithin(std::chrono::milliseconds(5000),
                                   r.kind == Kind::Fifo ? QStringList{path} : QStringList{},
                                   [&] {
                                       fd = fw::OpenOwnFileAt(folderFd, name, flags);
                                       err = fd < 0 ? errno : 0;
                                   }))
            << "waited on the named pipe";
        EXPECT_EQ(err, r.err) << std::strerror(err);
        if (fd >= 0) {
            EXPECT_EQ(fw::AppendSynced(fd, "more\n"), 0);
            EXPECT_TRUE(fw::IsOwnRegularFile(fd));
            ::close(fd);
        }
        QFile other(outside);
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        EXPECT_EQ(other.readAll(), QByteArray("the user's other file"));
        ::close(folderFd);
    }
}

// An append past a size limit (a full disk) fails and is cut back: the file ends where
// it did, so no half entry stands before a later one.
TEST(PrivateFiles, AnAppendThatFailsLeavesTheFileAsItWas) {
    TempDir dir;
    const int folderFd = fw::OpenPrivateFolder(dir.filePath(QStringLiteral("private")));
    ASSERT_GE(folderFd, 0);
    const int fd = fw::OpenOwnFileAt(folderFd, QStringLiteral("record"), O_RDWR | O_CREAT | O_EXCL);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(fw::AppendSynced(fd, "first line\n"), 0);
    {
        FileSizeLimit limit(16);
        EXPECT_NE(fw::AppendSynced(fd, "a second line that does not fit\n"), 0);
    }
    QByteArray bytes;
    ASSERT_TRUE(fw::ReadAllFromFd(fd, 1024, &bytes));
    EXPECT_EQ(bytes, QByteArray("first line\n"));
    ::close(fd);
    ::close(folderFd);
}

// A file placed whole: under its name it holds all its bytes and is held locked from the
// first moment anyone can find it, a taken name is refused and left as it is, and
// nothing hidden is left behind either way.
TEST(PrivateFiles, AFilePlacedWholeIsFoundOnlyWholeAndHeld) {
    TempDir dir;
    const int folderFd = fw::OpenPrivateFolder(dir.filePath(QStringLiteral("private")));
    ASSERT_GE(folderFd, 0);
    const QByteArray bytes(3000, 'x');
    const int fd = fw::PlaceNewPrivateFile(folderFd, QStringLiteral("record"), bytes);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const QString path = dir.filePath(QStringLiteral("private/record"));
    EXPECT_EQ(QFileInfo(path).size(), bytes.size());
    struct stat placed {};
    ASSERT_EQ(::fstat(fd, &placed), 0);
    EXPECT_EQ(placed.st_mode & 07777, 0600u);
    {
        const int other = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        ASSERT_GE(other, 0);
        EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "placed without its lock";
        ::close(other);
    }
    EXPECT_EQ(fw::PlaceNewPrivateFile(folderFd, QStringLiteral("record"), QByteArray("other")), -1);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(QFileInfo(path).size(), bytes.size());
    EXPECT_EQ(fw::NamesInFolder(folderFd), QStringList{QStringLiteral("record")});
    EXPECT_EQ(fw::WholeListingOf(folderFd), QStringList{QStringLiteral("record")});
    EXPECT_EQ(fw::WholeListingOf(fd), std::nullopt) << "a file is no folder to list";
    ::close(fd);

    // Another program looking all the while never finds a name before it is whole and held.
    const pid_t maker = ::fork();
    ASSERT_GE(maker, 0);
    if (maker == 0) {
        for (int n = 0; n < 300; ++n)
            if (fw::PlaceNewPrivateFile(folderFd, QStringLiteral("placed-%1").arg(n), bytes) < 0) ::_exit(1);
        ::pause(); // the descriptors, and their locks, stay held until the test ends it
        ::_exit(0);
    }
    int found = 0;
    for (int look = 0; look < 100000 && found < 300; ++look) {
        found = 0;
        for (const QString& name : fw::NamesInFolder(folderFd)) {
            if (!name.startsWith(QStringLiteral("placed-"))) continue;
            ++found;
            const int seen = fw::OpenOwnFileAt(folderFd, name, O_RDONLY);
            if (seen < 0) continue;
            struct stat st {};
            ASSERT_EQ(::fstat(seen, &st), 0);
            EXPECT_EQ(st.st_size, bytes.size()) << name.toStdString() << " found before it was whole";
            EXPECT_NE(::flock(seen, LOCK_EX | LOCK_NB), 0)
                << name.toStdString() << " found before it was held";
            ::close(seen);
        }
    }
    ::kill(maker, SIGKILL);
    int status = 0;
    ::waitpid(maker, &status, 0);
    EXPECT_EQ(found, 300);
    ::close(folderFd);
}

} // namespace
