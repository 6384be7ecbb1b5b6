// The benchmarks' delayed folder (velquin-delayed-folder) as a fair model of a class share:
// looks at different names of one folder, asked at once, are answered together, as a
// network file system client asks for them, up to the threads it is given, and each is
// still served (counted) with its delay. Without FUSE the tests skip and say why.
#include "DelayedHome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <latch>
#include <ostream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// How many of `op` the home served, from its counts ("getattr 12" lines).
int servedCount(const QString& counts, const QString& op) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("(?:^|\\n)%1 (\\d+)").arg(op)).match(counts);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

struct AtOnceCase {
    int threads; // what the folder is given
    int looks;   // names of one folder looked at together, each by a thread of its own
    bool shared; // served as a school's file server shares it (root mounts it for all)
};

void PrintTo(const AtOnceCase& c, std::ostream* os) {
    *os << c.looks << " looks, " << c.threads << " threads" << (c.shared ? ", shared" : "");
}

class DelayedFolderAtOnce : public ::testing::TestWithParam<AtOnceCase> {};

// Each name is new to the mount (its first look goes to the server): the kernel asks them
// together only where the folder told it that it takes a folder's looks in parallel.
TEST_P(DelayedFolderAtOnce, FirstLooksAtNamesOfOneFolderAreAnsweredTogether) {
    const AtOnceCase c = GetParam();
    DelayedHome::Share how;
    how.threads = c.threads;
    how.forEveryUser = c.shared;
    DelayedHome home(20, how);
    if (!home.Failure().isEmpty()) GTEST_SKIP() << home.Failure().toStdString();
    ASSERT_TRUE(QDir(home.Source()).mkpath(QStringLiteral("scores")));
    for (int k = 0; k < c.looks; ++k) {
        QFile f(home.Source() + QStringLiteral("/scores/name%1.txt").arg(k));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const int folder = ::open(QFile::encodeName(home.Path() + QStringLiteral("/scores")).constData(),
                              O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    home.Served();
    home.MostAtOnce();

    std::latch ready(c.looks);
    std::vector<int> found(size_t(c.looks), -1);
    std::vector<std::thread> lookers;
    for (int k = 0; k < c.looks; ++k)
        lookers.emplace_back([&, k] {
            const QByteArray name = QStringLiteral("name%1.txt").arg(k).toLatin1();
            struct stat st {};
            ready.arrive_and_wait();
            found[size_t(k)] = ::fstatat(folder, name.constData(), &st, 0);
        });
    for (std::thread& t : lookers)
        t.join();
    ::close(folder);

    for (int k = 0; k < c.looks; ++k)
        EXPECT_EQ(found[size_t(k)], 0) << "name" << k;
    const int most = home.MostAtOnce();
    EXPECT_GT(most, 1) << "the looks at one folder's names were answered one at a time";
    EXPECT_LE(most, c.threads) << "the folder answered more at once than its threads";
    // Each look is still a round trip of its own.
    EXPECT_GE(servedCount(home.Served(), QStringLiteral("getattr")), c.looks);
}

INSTANTIATE_TEST_SUITE_P(Threads, DelayedFolderAtOnce,
                         ::testing::Values(AtOnceCase{16, 48, false}, AtOnceCase{4, 24, false},
                                           AtOnceCase{16, 48, true}),
                         [](const auto& info) {
                             return "threads" + std::to_string(info.param.threads) +
                                    (info.param.shared ? "Shared" : "");
                         });

} // namespace
