#pragma once
// What the print system (CUPS, through its own library) says of a print queue, and whether
// the print server answers at all, asked with a short time-out before a print action makes
// its first print object, so that a server that is silent, slow, or stops answering
// part-way cannot hold the program. The hand-over of a job is QueueJob's (QueueJob.h).
#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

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

// The print server as the settings of the thread that asks name it (CUPS_SERVER,
// client.conf, or the local one), taken down before a print action can set it aside.
struct PrintServerName {
    QByteArray server; // a host name, an address, or a local socket's path
    int port = 0;
    int encryption = 0; // libcups's http_encryption_t
};
PrintServerName NamedPrintServer();

// A print queue as the print server offers it, with its default paper where it said.
struct QueueOffer {
    QString name; // "name" or "name/instance"
    bool isDefault = false;
    QString paper;            // the paper's own name (PWG); empty where not said
    QSizeF paperMm;           // upright
    QMarginsF leastMarginsMm; // the least margins the queue prints on it
};

// How the print server the settings name took the questions of a print action.
enum class PrintServerAnswer {
    Answers, // it answered them all in time
    Missing, // nothing is there: the connection was refused, or the name names no computer
    Silent,  // not all in within the time-out: the name, the connection or an answer was
             // late, or answers stopped coming part-way; Qt's print support, which asks
             // the server many times over, would have held the program for that long each time
};

// Asks the print server, on a thread of its own, what Qt's print support asks it first for
// the Page Setup and Print windows (the list of queues, the default one, and the details
// of the default queue), all under one deadline of a few seconds: the name lookup, the
// connection and every answer together. A server that answers them in time is used, however
// slowly it answers each. The asker does not wait on it: it looks at Done() (from an event
// loop of its own) and goes on at the deadline, which Done() keeps to; a thread still
// waiting on the server then ends on its own shortly after, its answer unused.
class PrintServerQuestion {
  public:
    // The server as the settings name it now, read on the asking thread: the settings lie
    // in the home's configuration folder too, which may not answer.
    PrintServerQuestion();
    explicit PrintServerQuestion(const PrintServerName& server);
    ~PrintServerQuestion();
    PrintServerQuestion(const PrintServerQuestion&) = delete;
    PrintServerQuestion& operator=(const PrintServerQuestion&) = delete;

    // The answer is in, or the deadline has passed.
    bool Done() const;
    // The answer; Silent when it was not all in by the deadline.
    PrintServerAnswer Answer() const;
    // Milliseconds until the deadline (0 once passed).
    int MsLeft() const;
    // The server asked; none while the settings have not named it.
    PrintServerName Server() const;
    // The queues the server offers, by name; empty unless it answered in time.
    std::vector<QueueOffer> Queues() const;

    struct State;

  private:
    static void ask(const std::shared_ptr<State>& state);
    std::shared_ptr<State> m_state;
};

// The same question, waited for on this thread (a program without an event loop, and
// tests of the answer itself).
PrintServerAnswer AskPrintServer();

// Whether the print library could be loaded: it is loaded at the first print action, not
// at start. Without it nothing can be asked of a print server, and Qt prints only to files.
bool PrintLibraryLoaded();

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
