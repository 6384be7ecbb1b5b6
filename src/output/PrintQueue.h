#pragma once
// What the print system (CUPS, through its own library) says of a print queue and of the
// job handed to it. Qt gives a finished job to the print system while the painter ends
// and drops the print system's answer; these read that answer, so that a job the queue
// refused, or a queue that is gone, is reported instead of lost. And whether the print
// server answers at all, asked with a short time-out before a print action makes its
// first print object, so that a server that is silent cannot hold the program.
#include <QString>
#include <optional>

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
// took one request.
enum class PrintServerAnswer {
    Answers, // it answered in time
    Missing, // nothing is there: the connection was refused, or the name names no computer
    Silent,  // no answer came within the time-out: the name, the connection or the request
             // would have held every question to the server for a minute or more
};
// Asks the print server one small request; the name lookup, the connection and the answer
// together take at most a few seconds.
PrintServerAnswer AskPrintServer();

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
