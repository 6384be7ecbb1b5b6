#pragma once
// Holds the preference writer, as a network home that answers late holds it, until let go
// (or a generous limit passes: then whoever waited for it waited for the home). Every file
// it was asked to write is noted with the thread that would write it. Header only: for the
// test programs that link the shell.
#include "PreferenceWriter.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace velquin::test {

class HeldPreferenceWriter {
  public:
    HeldPreferenceWriter() {
        ChangePresentation1::SetPreferenceWriteHook([s = m_state](const QString& fileName) {
            std::unique_lock lock(s->mutex);
            s->files << fileName;
            if (std::this_thread::get_id() == s->caller) s->onCallersThread = true;
            s->changed.notify_all();
            s->timedOut |= !s->changed.wait_for(lock, std::chrono::seconds(10), [&s] { return s->go; });
        });
    }
    ~HeldPreferenceWriter() {
        letGo();
        ChangePresentation1::AwaitPreferenceWrites(std::chrono::steady_clock::now() +
                                                   std::chrono::seconds(10));
        ChangePresentation1::SetPreferenceWriteHook({});
    }
    HeldPreferenceWriter(const HeldPreferenceWriter&) = delete;
    HeldPreferenceWriter& operator=(const HeldPreferenceWriter&) = delete;

    void letGo() {
        {
            const std::lock_guard lock(m_state->mutex);
            m_state->go = true;
        }
        m_state->changed.notify_all();
    }
    // Lets go and waits until every file kept is written.
    bool letGoAndAwait() {
        letGo();
        return ChangePresentation1::AwaitPreferenceWrites(std::chrono::steady_clock::now() +
                                                          std::chrono::seconds(10));
    }
    // Waits (a few seconds at most) until the writer has been asked for a file.
    bool awaitAsked() {
        std::unique_lock lock(m_state->mutex);
        return m_state->changed.wait_for(lock, std::chrono::seconds(5),
                                         [this] { return !m_state->files.isEmpty(); });
    }
    QStringList files() const {
        const std::lock_guard lock(m_state->mutex);
        return m_state->files;
    }
    // A write was held on the thread that made this holder: the caller waited for the home.
    bool heldTheCaller() const {
        const std::lock_guard lock(m_state->mutex);
        return m_state->onCallersThread || m_state->timedOut;
    }

  private:
    // Shared with the hook, which may outlive the holder on the writer's thread.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        QStringList files;
        std::thread::id caller = std::this_thread::get_id();
        bool go = false;
        bool timedOut = false;
        bool onCallersThread = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace velquin::test
