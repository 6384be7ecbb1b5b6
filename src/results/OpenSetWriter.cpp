#include "OpenSetWriter.h"

#include "ProgramExit.h"
#include "fw_application.h"
#include "fw_perprocess.h"
#include "fw_privatefiles.h"

#include <QFile>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Results {

namespace {

// How far the writer may fall behind before answers waiting take each other's place: a
// student answers every few seconds, a write takes milliseconds even on a slow network
// home, so this is met only by a home that stalls. The window never waits for it: what
// waits beside the answers (a set's end, a save, a new record) is a few tasks a set.
constexpr size_t kMaxBehind = 32;

constexpr char kFirstLine[] = "Velquin open set 2\n";

} // namespace

namespace {
std::function<void(int)>& periodWriteHook() {
    static std::function<void(int)> hook;
    return hook;
}
} // namespace

void SetPeriodWriteHook(std::function<void(int write)> hook) {
    periodWriteHook() = std::move(hook);
}

void PeriodWriteDone(int write) {
    if (periodWriteHook()) periodWriteHook()(write);
}

OpenSetWriter& OpenSetWriter::Instance() {
    // Never destroyed: see the header.
    return fw::PerProcess<OpenSetWriter>([] { return new OpenSetWriter; });
}

void OpenSetWriter::Begin(const QString& folder, const QString& name) {
    std::unique_lock lock(m_mutex);
    start();
    // The record before may still be ending on the writer's thread (its score line, its set,
    // its removal, each asking what its own entries came to): the new record takes the
    // writer's side in order after that, and the window's thread goes on at once.
    m_begun = name;
    m_keptSoFar = 0;
    m_queue.push_back(Job{[this, folder, name] { beginHere(folder, name); }, {}, 0, false});
    m_changed.notify_all();
}

void OpenSetWriter::beginHere(const QString& folder, const QString& name) {
    const std::lock_guard lock(m_mutex);
    closeFiles();
    m_folder = folder;
    m_name = name;
    m_needWhole = false;
    m_broken = false;
    m_keptCompleted = 0;
    m_failures = 0;
    m_answerLosses = 0;
}

void OpenSetWriter::Hand(std::function<Made(bool)> make, int completed, bool answer) {
    std::unique_lock lock(m_mutex);
    if (m_begun.isEmpty()) return;
    start();
    // A home that does not answer holds the writer: once it is this far behind, the newest
    // answer takes the place of the answer waiting last (an entry adds what changed since
    // the entry written before it), so marking answers never waits for the home.
    if (answer && m_queue.size() >= kMaxBehind && m_queue.back().make && m_queue.back().answer) {
        m_queue.back() = Job{{}, std::move(make), completed, answer};
        m_changed.notify_all();
        return;
    }
    m_queue.push_back(Job{{}, std::move(make), completed, answer});
    m_changed.notify_all();
}

void OpenSetWriter::Run(std::function<void()> task) {
    std::unique_lock lock(m_mutex);
    start();
    m_queue.push_back(Job{std::move(task), {}, 0, false});
    m_changed.notify_all();
}

void OpenSetWriter::start() {
    if (m_started) return;
    m_started = true;
    std::thread([this] { run(); }).detach();
    std::atexit([] { Instance().waitAtExit(); });
}

void OpenSetWriter::RemoveHere() {
    const bool had = m_fd >= 0;
    if (had) {
        ::unlinkat(m_folderFd, QFile::encodeName(m_name).constData(), 0);
        ::fsync(m_folderFd);
    }
    {
        const std::lock_guard lock(m_mutex);
        closeFiles();
        forgetHere();
    }
    if (had) PeriodWriteDone(4);
}

void OpenSetWriter::ReleaseHere() {
    const std::lock_guard lock(m_mutex);
    closeFiles();
    forgetHere();
}

void OpenSetWriter::forgetHere() {
    // A record begun since, behind this one, stays begun.
    if (m_begun == m_name) m_begun.clear();
    m_name.clear();
}

bool OpenSetWriter::Flush() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    return m_fd >= 0 && !m_needWhole && !m_broken;
}

bool OpenSetWriter::FlushUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_until(lock, deadline, [this] { return m_queue.empty() && !m_busy; });
}

bool OpenSetWriter::HasFile() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    return m_fd >= 0;
}

int OpenSetWriter::KeptCompleted() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    return m_fd >= 0 ? m_keptCompleted : 0;
}

int OpenSetWriter::AnswerLosses() {
    if (OnWriterThread()) return m_answerLosses.load();
    std::lock_guard lock(m_mutex);
    return m_name == m_begun ? m_answerLosses.load() : 0;
}

int OpenSetWriter::KeptCompletedSoFar() {
    std::lock_guard lock(m_mutex);
    return m_keptSoFar;
}

QString OpenSetWriter::Name() {
    std::lock_guard lock(m_mutex);
    // The newest record begun: the one the window's thread hands entries to.
    return m_fd >= 0 || !m_queue.empty() || m_busy ? m_begun : QString();
}

void OpenSetWriter::Remove() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    if (m_fd >= 0) {
        ::unlinkat(m_folderFd, QFile::encodeName(m_name).constData(), 0);
        ::fsync(m_folderFd);
    }
    closeFiles();
    m_name.clear();
    m_begun.clear();
}

void OpenSetWriter::Release() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    closeFiles();
    m_name.clear();
    m_begun.clear();
}

void OpenSetWriter::closeFiles() {
    if (m_fd >= 0) ::close(m_fd);
    if (m_folderFd >= 0) ::close(m_folderFd);
    m_fd = m_folderFd = -1;
}

namespace {
thread_local bool onWriterThread = false;
} // namespace

bool OpenSetWriter::OnWriterThread() {
    return onWriterThread;
}

void OpenSetWriter::run() {
    ::pthread_setname_np(::pthread_self(), "velquin-record");
    onWriterThread = true;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_queue.empty(); });
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();
        write(job);
        lock.lock();
        m_busy = false;
        // Only the newest record's: one still ending behind it keeps its count to itself.
        if (m_name == m_begun) m_keptSoFar = m_fd >= 0 ? m_keptCompleted : 0;
        m_changed.notify_all();
    }
}

void OpenSetWriter::waitAtExit() {
    std::unique_lock lock(m_mutex);
    m_changed.wait_until(lock, AppStart::ProgramExitDeadline(),
                         [this] { return m_queue.empty() && !m_busy; });
}

void OpenSetWriter::SetLossReport(std::function<void()> report) {
    std::lock_guard lock(m_mutex);
    m_lossReport = std::move(report);
}

void OpenSetWriter::lost(const Job& job) {
    ++m_failures;
    // The first lost answer of a record is told on the window's thread as soon as its
    // event loop turns (the response window is up by then), not at the next answer only.
    // The end of a period has the box at the exit to tell what became of it.
    if (!job.answer || m_answerLosses++ != 0) return;
    std::function<void()> report;
    {
        std::lock_guard lock(m_mutex);
        report = m_lossReport;
    }
    if (report) fw::PostToApplication(report);
}

void OpenSetWriter::write(const Job& job) {
    if (job.task) {
        try {
            job.task();
        } catch (const std::exception&) {
            // What a task could not do, it tells; the writer goes on.
        }
        return;
    }
    if (m_broken) {
        lost(job);
        return;
    }
    Made made;
    try {
        made = job.make(m_needWhole || m_fd < 0);
    } catch (const std::exception&) {
        lost(job);
        return;
    }
    if (made.bytes.isEmpty() || (m_needWhole && !made.whole)) {
        lost(job);
        return;
    }
    if (m_fd < 0) {
        if (m_folderFd < 0) m_folderFd = fw::OpenPrivateFolder(m_folder);
        if (m_folderFd < 0) {
            lost(job);
            m_needWhole = true;
            return;
        }
        // Whole and locked before it takes its name, and held for the set's life: a sign-in
        // elsewhere never finds it half-made, and leaves it alone while it is held. One
        // that could not be made so leaves nothing behind.
        const int fd = fw::PlaceNewPrivateFile(m_folderFd, m_name, QByteArray(kFirstLine) + made.bytes);
        if (fd < 0) {
            lost(job);
            m_needWhole = true;
            return;
        }
        m_fd = fd;
        m_needWhole = false;
        m_keptCompleted = job.completed;
        if (!job.answer) PeriodWriteDone(1);
        return;
    }
    const off_t before = ::lseek(m_fd, 0, SEEK_END);
    const int err = fw::AppendSynced(m_fd, made.bytes);
    if (err != 0) {
        lost(job);
        m_needWhole = true;
        // A file that could not be cut back to its last whole entry takes no more: an
        // entry after a broken one would make the whole record unreadable.
        if (before < 0 || ::lseek(m_fd, 0, SEEK_END) != before) m_broken = true;
        return;
    }
    m_needWhole = false;
    m_keptCompleted = job.completed;
    if (!job.answer) PeriodWriteDone(1);
}

} // namespace Results
