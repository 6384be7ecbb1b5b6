/*
 * Saves preference lines on a background thread, so that a caller normally does not wait for the
 * disk. KeepPreference formats the line and queues it, and a detached thread takes entries from
 * the front and writes them with the lock released. One mutex guards the queue, the entry being
 * written and the busy flag; one condition variable signals both new work and finished work. A
 * reader that needs the latest value asks PreferenceLineWaiting first, as the file may still hold
 * the older line.
 */
#include "PreferenceWriter.h"

#include "Folders.h"
#include "Preferences.h"
#include "ProgramExit.h"
#include "fw_application.h"
#include "fw_perprocess.h"
#include "fw_strings.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace ChangePresentation1 {

namespace {

struct Waiting {
    QString key;
    QString fileName;
    QString line;
};

class Writer {
  public:
    // Its thread may still be writing when the program's statics go.
    static Writer& Instance() {
        return fw::PerProcess<Writer>([] { return new Writer; });
    }

    // At most one entry waits per file: with A and B queued, a new A takes the old A's place and
    // is still written before B. That path needs no notify, since the queue was already not empty.
    void Keep(Waiting w) {
        std::unique_lock lock(m_mutex);
        for (Waiting& queued : m_queue)
            if (fw::TextEquals(queued.fileName, w.fileName)) {
                queued = std::move(w);
                return;
            }
        m_queue.push_back(std::move(w));
        if (!start(lock)) return;
        // Wakes all, because a thread in Await shares this condition variable and could take a
        // single wake-up meant for the writer.
        m_changed.notify_all();
    }

    std::optional<QString> LineWaiting(const QString& fileName) {
        const std::lock_guard lock(m_mutex);
        // The queue comes before m_writing: a line queued during a write of the same file is the
        // newer one.
        for (auto it = m_queue.rbegin(); it != m_queue.rend(); ++it)
            if (fw::TextEquals(it->fileName, fileName)) return it->line;
        if (m_busy && fw::TextEquals(m_writing.fileName, fileName)) return m_writing.line;
        return std::nullopt;
    }

    bool Await(std::chrono::steady_clock::time_point until) {
        std::unique_lock lock(m_mutex);
        // An entry being written has left the queue, so an empty queue alone does not mean
        // finished.
        const auto done = [this] { return m_queue.empty() && !m_busy; };
        if (until == std::chrono::steady_clock::time_point::max()) {
            m_changed.wait(lock, done);
            return true;
        }
        return m_changed.wait_until(lock, until, done);
    }

    void SetHook(std::function<void(const QString&)> hook) {
        const std::lock_guard lock(m_mutex);
        m_hook = std::move(hook);
    }

  private:
    // Starts the thread at the first preference kept; without one to be had, what is kept
    // is written here, now.
    bool start(std::unique_lock<std::mutex>& lock) {
        if (m_started) return true;
        try {
            std::thread([this] { run(); }).detach();
        } catch (const std::system_error&) {
            while (!m_queue.empty()) {
                Waiting w = std::move(m_queue.front());
                m_queue.pop_front();
                lock.unlock();
                write(w);
                lock.lock();
            }
            return false;
        }
        // Stays false when no thread could be had, so the next Keep tries again.
        m_started = true;
        std::atexit([] { Instance().Await(AppStart::ProgramExitDeadline()); });
        return true;
    }

    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return !m_queue.empty(); });
            m_writing = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            // Copied under the lock, so SetHook can replace m_hook while this one runs.
            const std::function<void(const QString&)> hook = m_hook;
            lock.unlock();
            if (hook) hook(m_writing.fileName);
            write(m_writing);
            lock.lock();
            m_busy = false;
            m_changed.notify_all();
        }
    }

    static void write(const Waiting& w) {
        if (WritePreferenceLine(UF::SetMacPrefDir(), w.fileName, w.line)) return;
        // Told on the application's thread, where messages are shown; once the application
        // has gone (a write left to the exit) there is no one to tell.
        const QString key = w.key;
        // The key is captured by value, as m_writing may hold another entry by the time this runs.
        fw::PostToApplication([key] { DispProbPrefSave(key); });
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Waiting> m_queue;
    Waiting m_writing;
    bool m_busy = false;
    bool m_started = false;
    std::function<void(const QString&)> m_hook;
};

} // namespace

void KeepPreference(const QString& key, const QString& fileName, const fw::Variant& value) {
    Writer::Instance().Keep(Waiting{key, fileName, PreferenceLine(key, value)});
}

std::optional<QString> PreferenceLineWaiting(const QString& fileName) {
    return Writer::Instance().LineWaiting(fileName);
}

bool AwaitPreferenceWrites(std::chrono::steady_clock::time_point until) {
    return Writer::Instance().Await(until);
}

void SetPreferenceWriteHook(std::function<void(const QString& fileName)> hook) {
    Writer::Instance().SetHook(std::move(hook));
}

} // namespace ChangePresentation1
