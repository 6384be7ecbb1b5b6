/*
 * A thread beside the step waits on m_over until the destructor sets m_done or the limit passes;
 * on the limit it names the step, runs the registered undos and ends the process. The undos sit in
 * one map for the whole program, under a mutex of its own. A gtest listener holds one such watch
 * from a test's start to its end.
 */
#include "Watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace printtest {

namespace {

std::mutex& stopsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<int, std::function<void()>>& stops() {
    static std::map<int, std::function<void()>> undo;
    return undo;
}

void runStops() {
    // The lock is held while the undos run and is not recursive, so an undo must not call AtStop
    // or ForgetAtStop. They run in ascending id, oldest first.
    const std::lock_guard<std::mutex> lock(stopsMutex());
    for (auto& [id, undo] : stops())
        undo();
}

} // namespace

int AtStop(std::function<void()> undo) {
    const std::lock_guard<std::mutex> lock(stopsMutex());
    static int next = 0;
    stops()[++next] = std::move(undo);
    return next;
}

void ForgetAtStop(int id) {
    const std::lock_guard<std::mutex> lock(stopsMutex());
    stops().erase(id);
}

Watchdog::Watchdog(std::chrono::seconds limit, std::string step) {
    m_thread = std::thread([this, limit, step = std::move(step)] {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate also covers a step that ends before this thread starts waiting: m_done is
        // then already true and it returns at once.
        if (m_over.wait_for(lock, limit, [this] { return m_done; })) return;
        std::fprintf(stderr, "\n%s did not end within %lld s: the test program stops here, failed.\n",
                     step.c_str(), static_cast<long long>(limit.count()));
        std::fflush(stderr);
        runStops();
        std::_Exit(EXIT_FAILURE);
    });
}

Watchdog::~Watchdog() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_over.notify_all();
    m_thread.join();
}

namespace {

class EveryTest final : public ::testing::EmptyTestEventListener {
  public:
    explicit EveryTest(std::chrono::seconds limit) : m_limit(limit) {}
    void OnTestStart(const ::testing::TestInfo& test) override {
        m_watch = std::make_unique<Watchdog>(m_limit, std::string("The test ") + test.test_suite_name() +
                                                          "." + test.name());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { m_watch.reset(); }

  private:
    std::chrono::seconds m_limit;
    std::unique_ptr<Watchdog> m_watch;
};

} // namespace

void WatchEveryTest(std::chrono::seconds limit) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EveryTest(limit));
}

} // namespace printtest
