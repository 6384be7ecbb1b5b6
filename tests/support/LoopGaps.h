#pragma once
// A watch of the program's thread, for tests that hold it to a bound whatever the load.
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QtGlobal>
#include <chrono>

// While it lives: the longest the program's thread went without a turn of its event loop,
// and the longest it was held in such a gap, neither running nor waiting its turn to run,
// as a wait on a print server holds it. A busy computer delays every turn, but the thread
// then waits its turn to run, which the kernel counts apart (schedstat): the held time is
// a bound that holds under load.
class LoopGaps {
  public:
    LoopGaps() : m_last(sample()) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }
    qint64 LongestMs() const { return m_longest / 1000000; }
    qint64 LongestHeldMs() const { return m_longestHeld / 1000000; }
    bool Known() const { return m_last.known; }

  private:
    struct Sample {
        qint64 wall = 0, cpu = 0, queued = 0;
        bool known = false;
    };
    static Sample sample() {
        Sample s;
        s.wall = std::chrono::duration_cast<std::chrono::nanoseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
                     .count();
        QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
        if (stat.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
            if (fields.size() >= 2) {
                s.cpu = fields[0].toLongLong();
                s.queued = fields[1].toLongLong();
                s.known = true;
            }
        }
        return s;
    }
    void look() {
        const Sample now = sample();
        const qint64 gap = now.wall - m_last.wall;
        const qint64 held = gap - (now.cpu - m_last.cpu) - (now.queued - m_last.queued);
        m_longest = qMax(m_longest, gap);
        m_longestHeld = qMax(m_longestHeld, held);
        m_last = now;
    }
    QTimer m_timer;
    Sample m_last;
    qint64 m_longest = 0, m_longestHeld = 0;
};
