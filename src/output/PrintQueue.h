#pragma once
// What the print system (CUPS, through its own library) says of a print queue and of the
// job handed to it. Qt gives a finished job to the print system while the painter ends
// and drops the print system's answer; these read that answer, so that a job the queue
// refused, or a queue that is gone, is reported instead of lost. And whether the print
// server answers at all, asked with a short time-out before a print action makes its
// first print object, so that a server that is silent, slow, or stops answering part-way
// cannot hold the program.
#include "fw_sockets.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace ChangePresentation1 {

// Nothing when the queue exists and takes jobs (a stopped queue still takes them and
// keeps them until it is started); otherwise the print system's reason. `queue` is the
// printer name Qt uses, "name" or "name/instance".
std::optional<QString> QueueRefusal(const QString& queue);

// After a job was handed to the print system on this thread: nothing when it took the
// job, otherwise its reason. The print system keeps the status of the last request per
// thread, so this holds only right after the hand-over, with QueueRefusal asked first on
// the same thread (its request leaves a success status behind when the queue is fine).
std::optional<QString> SubmissionRefusal();

// How the print server the settings name (CUPS_SERVER, client.conf, or the local one)
// took the questions of a print action.
enum class PrintServerAnswer {
    Answers, // it answered them all in time
    Missing, // nothing is there: the connection was refused, or the name names no computer
    Silent,  // not all in within the time-out: the name, the connection or an answer was
             // late, or answers stopped coming part-way; Qt's print support, which asks
             // the server many times over, would have held the program for that long each time
};

// Asks the print server, on a thread of its own, what Qt's print support asks it for
// the Page Setup and Print windows (the list of queues, the default one, and the
// details of the queues it opens), all under one deadline of a few seconds: the name
// lookup, the connection and every answer together. Answers that come in time but each
// so slowly that Qt's many questions would together take longer than that count as
// Silent too. The asker does not wait on it: it looks at Done() (from an event loop of
// its own) and goes on at the deadline, which Done() keeps to; a thread still waiting
// on the server then ends on its own shortly after, its answer unused.
class PrintServerQuestion {
  public:
    PrintServerQuestion();
    ~PrintServerQuestion();
    PrintServerQuestion(const PrintServerQuestion&) = delete;
    PrintServerQuestion& operator=(const PrintServerQuestion&) = delete;

    // The answer is in, or the deadline has passed.
    bool Done() const;
    // The answer; Silent when it was not all in by the deadline.
    PrintServerAnswer Answer() const;
    // Milliseconds until the deadline (0 once passed).
    int MsLeft() const;
    // Where the print server was reached: the addresses of the connection once the answer
    // is in (empty before, and where it was not reached).
    std::vector<fw::SocketPeer> Peers() const;

    struct State;

  private:
    std::shared_ptr<State> m_state;
};

// The same question, waited for on this thread (a program without an event loop, and
// tests of the answer itself).
PrintServerAnswer AskPrintServer();

// For the life of a print action whose print server answered at its start: should the
// server then go silent while this thread (the program's own, where Qt's print support
// asks it, each answer waited for up to a minute) waits on it, the wait is ended after a
// few seconds. The thread gives a heartbeat from its event loop (a modal window runs one,
// so a user looking at a window keeps it going); when the heartbeat is a few seconds old
// and the thread is waiting rather than working, a watchdog of the action's own cuts the
// process's connections to the print server (`peers`), so that the wait ends at once
// with no answer, and from then on cuts every new one as it is made, for the rest of the
// action: each further question fails at once. `backAfterASilence` is called on this
// thread, once, when its event loop runs again after the first cut. A server that answers
// promptly is never cut. Made and ended on the thread it watches, which needs an event loop.
class PrintServerWatch {
  public:
    PrintServerWatch(std::vector<fw::SocketPeer> peers, std::function<void()> backAfterASilence);
    ~PrintServerWatch();
    PrintServerWatch(const PrintServerWatch&) = delete;
    PrintServerWatch& operator=(const PrintServerWatch&) = delete;

    // The print server went silent during the action and its connections are cut.
    bool WentSilent() const;

    struct State;

  private:
    std::shared_ptr<State> m_state;
    std::unique_ptr<QTimer> m_heartbeat;
};

// While one lives, libcups on this thread, and so Qt's print support, is pointed at no
// print server: every question to the print server fails at once, so Qt lists no queue
// and offers only printing to a PDF file. When it ends, the print server the settings
// name is used again.
class PrintServerSetAside {
  public:
    PrintServerSetAside();
    ~PrintServerSetAside();
    PrintServerSetAside(const PrintServerSetAside&) = delete;
    PrintServerSetAside& operator=(const PrintServerSetAside&) = delete;
};

} // namespace ChangePresentation1
