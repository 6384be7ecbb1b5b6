#pragma once
// The writer of the open set's record: one thread that appends the record's entries in
// the order they were handed to it, each synced before the next, so that the window's
// thread never waits on the disk (or the network a home lies on) while a student
// answers. It falls behind by a bounded number of entries at most; the one who hands it
// more then waits. Whatever ends the program, every entry before the last one written
// whole is on disk.
//
// The object is made once and never destroyed: the program's exit handlers (a lost
// display) still hand it the end of the period after static objects are gone.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Results {

// For tests of a death at each of a period's writes: called on the writer's thread with
// the write just done (1 the period's entry, 2 the score line, 3 the set, 4 the record
// removed).
void SetPeriodWriteHook(std::function<void(int write)> hook);
void PeriodWriteDone(int write);

class OpenSetWriter {
  public:
    static OpenSetWriter& Instance();
    // Whether the caller runs on the writer's own thread (a task handed to Run).
    static bool OnWriterThread();

    // A new record: its folder and name; nothing is made before the first entry. The
    // window's thread goes on at once: the record before it may still be ending on the
    // writer's thread, and the new one follows it there in order.
    void Begin(const QString& folder, const QString& name);
    // An entry as its maker builds it on the writer's thread, with whether it holds the
    // whole set.
    struct Made {
        QByteArray bytes;
        bool whole = false;
    };
    // Hands an entry over, as a maker that builds it on the writer's thread (where the
    // looks at the disk that it needs are made): told whether the entry must hold the
    // whole set (the first one, and after a write failed, since entries of single
    // answers build on the one before). `completed` is what the set holds done once the
    // entry is in; `answer` tells a marked answer's entry from a period's end. It never
    // waits for a writer held by the home: far behind, an answer takes the place of the
    // answer waiting last.
    void Hand(std::function<Made(bool wholeNeeded)> make, int completed, bool answer);
    // Hands over work on the student's files that must follow the entries before it (the
    // end of a period: its score line, its set, the record's removal), run on the
    // writer's thread in order; the window's thread goes on at once. The work may use the
    // three calls below, which are for the writer's thread alone.
    void Run(std::function<void()> task);
    // On the writer's thread: whether the last entry is whole on disk (the record names
    // what it was told last).
    bool LastEntryKept() const { return m_fd >= 0 && !m_needWhole && !m_broken; }
    // On the writer's thread: whether a record file is held, and the questions done that
    // its entries on disk hold.
    bool HasFileHere() const { return m_fd >= 0; }
    int KeptCompletedHere() const { return m_fd >= 0 ? m_keptCompleted : 0; }
    // On the writer's thread: the record removed (its folder synced) or let go, as Remove
    // and Release do.
    void RemoveHere();
    void ReleaseHere();
    // Waits until every entry handed over is written or dropped; whether all of them are
    // on disk.
    bool Flush();
    // The same until `deadline` at most; whether everything handed over is done.
    bool FlushUntil(std::chrono::steady_clock::time_point deadline);
    // Whether a record file was made (entries of it may have been lost since).
    bool HasFile();
    // Whether an entry was lost since the record began (read once the writer is idle).
    int Failures() const { return m_failures.load(); }
    // Of those, the entries of marked answers: on the writer's thread, of the record it
    // writes; elsewhere, of the newest record begun (none while it waits behind the one
    // before it).
    int AnswerLosses();
    // The questions done that the entries on disk hold.
    int KeptCompleted();
    // The same without waiting for the entries still to be written.
    int KeptCompletedSoFar();
    // The record's name, empty when none was begun.
    QString Name();
    // Once every entry is written: the record removed, its folder synced, the lock let go.
    void Remove();
    // Once every entry is written: the lock let go and the file left as it is.
    void Release();
    // What runs on the program's main thread once the first entry of a record is lost.
    void SetLossReport(std::function<void()> report);

  private:
    OpenSetWriter() = default;
    struct Job {
        std::function<void()> task; // work, not an entry
        std::function<Made(bool wholeNeeded)> make;
        int completed = 0;
        bool answer = false;
    };
    void start(); // under the lock
    // On the writer's thread: the record begun takes the writer's side.
    void beginHere(const QString& folder, const QString& name);
    // Under the lock, on the writer's thread: the record written no more.
    void forgetHere();
    void run();
    // At the program's exit: a bounded wait for the entries still to be written, so that
    // the writer is idle, touching nothing of the program's, while its statics go.
    void waitAtExit();
    void write(const Job& job);
    void closeFiles();
    void lost(const Job& job);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_queue;
    bool m_busy = false;
    bool m_started = false;
    // Written by the writer thread only while m_busy, read by others once idle.
    QString m_folder;
    QString m_name;
    // The newest record begun, which entries are handed to: set by Begin at once, under the
    // lock, while m_name is the record the writer's thread has reached.
    QString m_begun;
    int m_folderFd = -1;
    int m_fd = -1;
    bool m_needWhole = false;
    bool m_broken = false;
    int m_keptCompleted = 0;
    // m_keptCompleted as it stood when the writer last went idle, read under the lock.
    int m_keptSoFar = 0;
    std::atomic<int> m_failures{0};
    std::atomic<int> m_answerLosses{0};
    std::function<void()> m_lossReport;
};

} // namespace Results
