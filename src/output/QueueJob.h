#pragma once
// The hand-over of a job to a print queue: a PDF file the program drew, given to the queue
// on a thread of its own (QueueJob), then asked after until the server holds it whole, so
// that a job the server refused, lost or never got whole is reported instead of lost.
#include "PrintQueue.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

namespace ChangePresentation1 {

// What became of a job handed to a print queue by QueueJob.
enum class JobOutcome {
    Printed,        // the queue holds the job whole: it prints (or has printed)
    NotPrinted,     // the server lost it, aborted it, or did not get all of it: nothing of it prints
    MayHavePrinted, // the server took all of it and then stopped answering: it cannot say
    Refused,        // the print system refused the job (Reason() says why): nothing was handed over
    NotAnswering,   // the server did not answer before the job was made: nothing was handed over
    Cancelled,      // the user cancelled it: nothing of it prints
    SignInWanted,   // the server wants a user name and password to print there: nothing was handed over
    QueueStopped,   // the queue is stopped (Reason() is the server's own word, or empty): the job
                    // was not made; one made anyway (QueueJob's evenIfStopped) waits there
};

// A job's state as the print server reports it once the job was handed over.
struct JobStatus {
    bool found = true;   // the server knows the job
    int state = 0;       // IPP job-state
    QStringList reasons; // job-state-reasons
    int documents = -1;  // number-of-documents; -1 where the server does not say
};

// How a job stands at the server after its hand-over.
enum class JobStanding {
    Whole,  // it holds the document and is pending, processing or completed
    NotYet, // it may still come whole: the document is still coming in
    Lost,   // it never prints: unknown to the server, cancelled, aborted, or without its document
};
// A job held with its document is whole: a school that holds every job until it is
// released at the printer, or a hold the user chose, prints it on release.
// `handedOver`: the hand-over is over (answered, or its connection gone); a job that still
// has no document then, and none coming in, has lost it.
JobStanding StandingOf(const JobStatus& status, bool handedOver);

// One job handed to a print queue: a finished PDF file given to the print server on a
// thread of its own through the print library's job calls (the queue asked whether it takes
// jobs, the job made, the document sent, finished), then the job's state asked of the server
// until it holds the document whole. The asker does not wait on it: it looks at Done() from
// an event loop of its own and may show Sent() of Size(). A server slow to take the document
// is waited for as long as it answers a question on another connection, however slowly it
// takes the bytes; one that answers nothing there for some seconds is given up. Only the
// user's Cancel() cancels the job. A server that asks for a user name and password is
// given none (never asked on the program's terminal): that is told, not waited on.
class QueueJob {
  public:
    // `pdf` is an open descriptor of the file, taken over (closed by the job). `options`
    // are the job's options, name and value. A queue that is stopped is not given the job
    // (QueueStopped) unless `evenIfStopped`: the user chose to send it all the same.
    QueueJob(const PrintServerName& server, const QString& queue, const QString& title, int pdf,
             const QList<QPair<QByteArray, QByteArray>>& options, bool evenIfStopped = false);
    ~QueueJob();
    QueueJob(const QueueJob&) = delete;
    QueueJob& operator=(const QueueJob&) = delete;

    // The longest the job waits on a print server that stopped answering, and then for it to
    // come back and say what became of the job, before it gives up: its bounds together.
    static int SilenceBoundMs();

    bool Done() const;
    qint64 Sent() const;
    qint64 Size() const;
    // The user's cancel: the job is cancelled at the server, and Done() follows.
    void Cancel();
    // Once Done().
    JobOutcome Outcome() const;
    QString Reason() const;

    struct State;

  private:
    std::shared_ptr<State> m_state;
};

} // namespace ChangePresentation1
