#include "ClassCopy.h"

#include "Messages.h"
#include "OpenSetWriter.h"
#include "PreferenceWriter.h"
#include "ProgramExit.h"
#include "fw_application.h"
#include "fw_perprocess.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Results {

namespace {

struct Copier {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<ClassCopyWork> queue;
    bool busy = false;
    bool started = false;
    // Counts of copies handed over and done, to tell a copy that takes too long.
    quint64 handed = 0;
    quint64 done = 0;
    std::deque<std::function<void()>> news;
    std::chrono::milliseconds patience{4000};
    // Told that the class folder does not answer, until a copy gets through again.
    bool toldNotAnswering = false;
};

Copier& copier() {
    // Its thread may still be held by a share while the statics go.
    return fw::PerProcess<Copier>([] { return new Copier; });
}

void run() {
    ::pthread_setname_np(::pthread_self(), "velquin-class");
    auto& c = copier();
    std::unique_lock lock(c.mutex);
    for (;;) {
        c.changed.wait(lock, [&c] { return !c.queue.empty(); });
        ClassCopyWork work = std::move(c.queue.front());
        c.queue.pop_front();
        c.busy = true;
        lock.unlock();
        std::function<void()> tell;
        try {
            tell = work();
        } catch (const std::exception&) {
            // A copy is only a copy: the next one brings what this one missed.
        }
        lock.lock();
        c.busy = false;
        ++c.done;
        c.toldNotAnswering = false;
        if (tell) {
            c.news.push_back(std::move(tell));
            fw::PostToApplication([] { TellClassCopyNews(); });
        }
        c.changed.notify_all();
    }
}

// On the window's thread, a while after a copy was handed over: still not done, the
// class folder is not answering.
void checkAnswered(quint64 number) {
    {
        const std::lock_guard lock(copier().mutex);
        if (copier().done >= number) return;
    }
    TellClassFolderNotAnswering();
}

} // namespace

void TellClassFolderNotAnswering() {
    auto& c = copier();
    {
        const std::lock_guard lock(c.mutex);
        if (c.toldNotAnswering) return;
        c.toldNotAnswering = true;
    }
    ChangePresentation1::ResComment(
        QStringLiteral("The Class Folder Is Not Answering."), QStringLiteral("Class Folder Not Answering"),
        QStringLiteral("The class folder on the network is not answering at the moment.  Your work is kept "
                       "on this computer, and it will reach the class folder as soon as the folder answers "
                       "again.  You may go on working."));
}

void HandClassCopy(ClassCopyWork work) {
    auto& c = copier();
    quint64 number = 0;
    std::chrono::milliseconds patience;
    {
        const std::lock_guard lock(c.mutex);
        if (!c.started) {
            c.started = true;
            std::thread(run).detach();
            std::atexit([] { AwaitClassCopies(AppStart::ProgramExitDeadline()); });
        }
        c.queue.push_back(std::move(work));
        number = ++c.handed;
        patience = c.patience;
        c.changed.notify_all();
    }
    // Handed over from the record's writer too: the watch is set on the window's thread.
    const auto watch = [number, patience] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QTimer::singleShot(patience, app, [number] { checkAnswered(number); });
    };
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        watch();
    else
        fw::PostToApplication(watch);
}

void TellClassCopyNews() {
    auto& c = copier();
    for (;;) {
        std::function<void()> tell;
        {
            const std::lock_guard lock(c.mutex);
            if (c.news.empty()) return;
            tell = std::move(c.news.front());
            c.news.pop_front();
        }
        tell();
    }
}

bool AwaitClassCopies(std::chrono::steady_clock::time_point deadline) {
    auto& c = copier();
    std::unique_lock lock(c.mutex);
    return c.changed.wait_until(lock, deadline, [&c] { return c.queue.empty() && !c.busy; });
}

void TellLater(std::function<void()> tell) {
    auto& c = copier();
    {
        const std::lock_guard lock(c.mutex);
        c.news.push_back(std::move(tell));
    }
    fw::PostToApplication([] { TellClassCopyNews(); });
}

void FinishWritesBehind() {
    ChangePresentation1::AwaitPreferenceWrites(std::chrono::steady_clock::time_point::max());
    // The writer's news may hand copies over, and a copy's news nothing more.
    OpenSetWriter::Instance().Flush();
    TellClassCopyNews();
    auto& c = copier();
    {
        std::unique_lock lock(c.mutex);
        c.changed.wait(lock, [&c] { return c.queue.empty() && !c.busy; });
    }
    TellClassCopyNews();
}

void SetClassFolderPatience(std::chrono::milliseconds patience) {
    const std::lock_guard lock(copier().mutex);
    copier().patience = patience;
}

} // namespace Results
