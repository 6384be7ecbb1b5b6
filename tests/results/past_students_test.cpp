// The past students of a shared scores folder: a student sees only her own account's files,
// whoever keeps the class folder sees every name, and a listing given up gives none. The
// files belong to real accounts of their own (the test runs as root and gives a classmate's
// file to another uid).
#include "ClassNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr uid_t kClassmate = 61803;

TEST(PastStudentsNames, AStudentSeesHerOwnFilesAKeeperEveryNameAndAListingGivenUpNone) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another account";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* name;
        bool own;
    } files[] = {{"yr7Class7AStudentAdams_Kim.txt", true},
                 {"yr7Class7AStudentBrown_Lu.txt", false},
                 {"yr7Class7BStudentLee_Sam.txt", true}};
    for (const auto& f : files) {
        QFile out(folder.filePath(QString::fromLatin1(f.name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.close();
        if (!f.own)
            ASSERT_EQ(::chown(QFile::encodeName(out.fileName()).constData(), kClassmate, kClassmate), 0);
    }
    // A link at a name is no file of hers, whoever made it.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("yr7Class7AStudentAdams_Kim.txt")),
                            folder.filePath(QStringLiteral("yr7Class7CStudentLink_To.txt"))));
    const fw::FolderItem scores(folder.path());
    const QStringList own{QStringLiteral("yr7Class7AStudentAdams_Kim.txt"),
                          QStringLiteral("yr7Class7BStudentLee_Sam.txt")};
    const QStringList every{
        QStringLiteral("yr7Class7AStudentAdams_Kim.txt"), QStringLiteral("yr7Class7AStudentBrown_Lu.txt"),
        QStringLiteral("yr7Class7BStudentLee_Sam.txt"), QStringLiteral("yr7Class7CStudentLink_To.txt")};
    int steps = 0;
    EXPECT_EQ(Results::OwnEntryNames(scores, false, [&steps] { ++steps; }), own);
    EXPECT_GE(steps, 4 + 4) << "each name listed and each look is heard";
    EXPECT_EQ(Results::OwnEntryNames(scores, true), every);
    const std::atomic<bool> givenUp{true};
    EXPECT_EQ(Results::OwnEntryNames(scores, false, {}, &givenUp), QStringList());
    EXPECT_EQ(Results::OwnEntryNames(fw::FolderItem(folder.filePath(QStringLiteral("missing"))), false),
              QStringList());
}

// On a share each open of the folder is a round trip: a student's listing, which looks at
// each name's owner, opens the folder once and looks at the names through it.
TEST(PastStudentsNames, TheFolderIsOpenedOnceForTheListingAndTheLooks) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"yr7Class7AStudentAdams_Kim.txt", "yr7Class7BStudentLee_Sam.txt"}) {
        QFile out(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* name;
        bool keeper;
    } rows[] = {{"a student, who sees her own names", false}, {"a keeper, who sees every name", true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(folder.path()).constData(),
                                      IN_OPEN | IN_CLOSE_NOWRITE),
                  0);
        EXPECT_EQ(Results::OwnEntryNames(fw::FolderItem(folder.path()), r.keeper).size(), 2);
        // Each open is seen with its close, so that two opens are not told as one.
        int opens = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
            for (char* at = events; at < events + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(at);
                if ((e->mask & IN_OPEN) && (e->mask & IN_ISDIR) && e->len == 0) ++opens;
                at += sizeof(inotify_event) + e->len;
            }
        ::close(watch);
        EXPECT_EQ(opens, 1);
    }
}

} // namespace
