// The tests' stopped share (DelayedHome::Stop on the benchmarks' FUSE folder) is answered
// only by itself: a look at a file the kernel saw a moment before the stop waits for the
// folder as a look at one it never saw does, so a test of a stopped share sees what the
// program does when the share is gone, never what the kernel kept of it. Without FUSE the
// tests skip and say why.
#include "DelayedHome.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace {

// A stat of `path` on a thread of its own, and whether it has been answered.
class Look {
  public:
    explicit Look(const QString& path)
        : m_thread([this, name = QFile::encodeName(path)] {
              struct stat st {};
              const bool found = ::stat(name.constData(), &st) == 0;
              const std::lock_guard lock(m_mutex);
              m_found = found;
              m_answered = true;
              m_changed.notify_all();
          }) {}
    ~Look() { m_thread.join(); }
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;
    // Whether it was answered within `within`.
    bool AnsweredWithin(std::chrono::milliseconds within) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, within, [this] { return m_answered; });
    }
    bool Found() {
        const std::lock_guard lock(m_mutex);
        return m_found;
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_answered = false;
    bool m_found = false;
    std::thread m_thread;
};

// A stopped folder that answers from nowhere holds a look until it goes on; the time a look
// is given here only has to outlast a cache's answer, which comes at once.
constexpr std::chrono::milliseconds kHeldFor(400);

TEST(StoppedFolder, ALookAtAStoppedFolderWaitsForTheFolderWhateverTheKernelSawBefore) {
    struct StopCase {
        const char* name;
        bool lookedAtFirst; // the file's name and attributes seen through the mount just before
        int delayMs;
    };
    const StopCase cases[] = {
        {"a file just looked at", true, 0},
        {"a file just looked at on a folder that answers late", true, 20},
        // The stop comes before the mount's first request: the folder has answered nothing.
        {"a folder nothing has looked at yet", false, 0},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        DelayedHome home(c.delayMs);
        if (!home.Failure().isEmpty()) GTEST_SKIP() << home.Failure().toStdString();
        {
            QFile made(home.Source() + QStringLiteral("/scores.txt"));
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        const QString file = home.Path() + QStringLiteral("/scores.txt");
        if (c.lookedAtFirst) {
            ASSERT_TRUE(QFile::exists(file));
        }
        HomeRescue rescue(home);
        EXPECT_TRUE(home.Stop()) << "the folder did not say it made the kernel forget what it kept";
        {
            Look look(file);
            EXPECT_FALSE(look.AnsweredWithin(kHeldFor)) << "a look at the stopped folder was answered";
            home.Resume();
            EXPECT_TRUE(look.AnsweredWithin(std::chrono::seconds(30)));
            EXPECT_TRUE(look.Found());
        }
        EXPECT_FALSE(rescue.done());
    }
}

// Once it goes on, the folder is as it was: a stop and a resume leave it working, and a
// second stop holds a look again.
TEST(StoppedFolder, AFolderStoppedAgainAfterItWentOnHoldsALookAgain) {
    DelayedHome home(0);
    if (!home.Failure().isEmpty()) GTEST_SKIP() << home.Failure().toStdString();
    ASSERT_TRUE(QDir(home.Path()).mkpath(QStringLiteral("results")));
    HomeRescue rescue(home);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(QDir(home.Path() + QStringLiteral("/results")).exists());
        EXPECT_TRUE(home.Stop());
        Look look(home.Path() + QStringLiteral("/results"));
        EXPECT_FALSE(look.AnsweredWithin(kHeldFor)) << "a look at the stopped folder was answered";
        home.Resume();
        EXPECT_TRUE(look.AnsweredWithin(std::chrono::seconds(30)));
    }
    EXPECT_FALSE(rescue.done());
}

} // namespace
