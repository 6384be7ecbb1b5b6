#include "QueueJob.h"
#include "PrintSystemCalls.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <linux/sockios.h>
#include <optional>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ChangePresentation1 {

using namespace PrintSystem;

JobStanding StandingOf(const JobStatus& status, bool handedOver) {
    if (!status.found) return JobStanding::Lost;
    switch (status.state) {
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
        return JobStanding::Lost;
    case IPP_JSTATE_COMPLETED:
        return JobStanding::Whole;
    default:
        break;
    }
    if (status.reasons.contains(QStringLiteral("job-incoming"))) return JobStanding::NotYet;
    // A job the server keeps without its document (it lost the document, restarting while
    // the document came in) is aborted by the server later ("no files"): it never prints.
    if (status.documents == 0) return handedOver ? JobStanding::Lost : JobStanding::NotYet;
    switch (status.state) {
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD:
    case IPP_JSTATE_PROCESSING:
    case IPP_JSTATE_STOPPED:
        return JobStanding::Whole;
    default:
        return JobStanding::NotYet;
    }
}

namespace {

// Cancels a job, so that nothing of it prints; true when the server did.
bool cancelled(const Cups& c, http_t* http, const QByteArray& uri, int id, const QDeadlineTimer& deadline) {
    ipp_t* request = c.newRequest(IPP_OP_CANCEL_JOB);
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    c.addInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, c.user());
    ipp_t* response = c.doRequest(http, request, "/jobs/");
    const bool done = response && Heard(c, deadline) && !Failed(c.lastError());
    c.ippDelete(response);
    return done;
}

// A question about the job, on a connection of its own, is answered within this.
constexpr int kJobAnswerMs = 5000;
// A wait of the hand-over's connection this long, with no byte taken and no answer, has the
// server asked about the job on another connection.
constexpr int kAskAfterMs = 2000;
// Every wait of the hand-over's connection looks at the job this often (seconds).
constexpr double kHandOverStepS = 0.5;
// How long the job may take, once handed over, to hold its document; and how long a server
// that closed the connection mid-job (restarting) is waited for to say what became of it.
constexpr int kSettleMs = 10000;
constexpr int kBackWithinMs = 8000;
// Between two looks at the job.
constexpr std::chrono::milliseconds kLookAtTheJob(200);
// The document goes in pieces of this size, so that progress and Cancel are seen.
constexpr qint64 kPiece = 16384;

// The job's state as the server says; nothing where it did not answer.
std::optional<JobStatus> askedStatus(const Cups& c, http_t* http, const QByteArray& uri, int id,
                                     const QDeadlineTimer& deadline) {
    ipp_t* request = c.newRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    c.addInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, c.user());
    static const char* const wanted[] = {"job-state", "job-state-reasons", "number-of-documents"};
    c.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)),
                 nullptr, wanted);
    ipp_t* response = c.doRequest(http, request, "/");
    if (!Heard(c, deadline)) {
        c.ippDelete(response);
        return std::nullopt;
    }
    JobStatus status;
    if (c.lastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        status.found = false;
    } else if (!response || Failed(c.lastError())) {
        c.ippDelete(response);
        return std::nullopt;
    } else {
        if (ipp_attribute_t* at = c.findAttribute(response, "job-state", IPP_TAG_ENUM))
            status.state = c.getInteger(at, 0);
        if (ipp_attribute_t* at = c.findAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD))
            for (int k = 0; k < c.getCount(at); ++k)
                status.reasons << QString::fromUtf8(c.getString(at, k, nullptr));
        if (ipp_attribute_t* at = c.findAttribute(response, "number-of-documents", IPP_TAG_INTEGER))
            status.documents = c.getInteger(at, 0);
    }
    c.ippDelete(response);
    return status;
}

// How the queue stands before a job is made for it, in one question.
struct QueueStanding {
    bool answered = false;          // the server answered in time
    bool signInWanted = false;      // it wants a user name and password first
    std::optional<QString> refusal; // it takes no job, and why
    bool stopped = false;           // it takes jobs but prints none until it is started
    QString stoppedBecause;         // the server's own word for the stop (its state message)
};

// Whether the queue takes jobs, and whether it prints them now.
QueueStanding askedStanding(const Cups& c, http_t* http, const QByteArray& uri,
                            const QDeadlineTimer& deadline) {
    ipp_t* request = c.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state",
                                         "printer-state-message"};
    c.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)),
                 nullptr, wanted);
    ipp_t* response = c.doRequest(http, request, "/");
    QueueStanding standing;
    standing.answered = Heard(c, deadline);
    if (!standing.answered) {
    } else if (SignInWanted(c)) {
        standing.signInWanted = true;
    } else if (!response || Failed(c.lastError())) {
        standing.refusal = LastReason(c);
    } else {
        // The queue's own word for its state: why it is stopped, or takes no jobs.
        QString because;
        if (ipp_attribute_t* message = c.findAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            if (const char* text = c.getString(message, 0, nullptr))
                because = QString::fromUtf8(text).simplified();
        ipp_attribute_t* accepting = c.findAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        if (accepting && !c.getBoolean(accepting, 0))
            standing.refusal =
                because.isEmpty() ? QStringLiteral("the print queue is not accepting jobs")
                                  : QStringLiteral("the print queue is not accepting jobs (%1)").arg(because);
        ipp_attribute_t* state = c.findAttribute(response, "printer-state", IPP_TAG_ENUM);
        standing.stopped = state && c.getInteger(state, 0) == IPP_PSTATE_STOPPED;
        if (standing.stopped) standing.stoppedBecause = because;
    }
    c.ippDelete(response);
    return standing;
}

// A status the server itself gave in answer (the job or its document refused), not one
// libcups sets for a connection that broke or an answer that did not come.
bool refusedByTheServer(ipp_status_t status) {
    return Failed(status) &&
           (status < IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
}

int whileHandingOver(http_t*, void* data);

} // namespace

struct QueueJob::State {
    PrintServerName server;
    QString queue;
    QByteArray queueName, title;
    int fd = -1;
    qint64 size = 0;
    QList<QPair<QByteArray, QByteArray>> options;
    bool evenIfStopped = false;
    std::atomic<qint64> sent{0};
    std::atomic<bool> userCancelled{false};
    std::atomic<bool> done{false};
    std::atomic<int> outcome{int(JobOutcome::NotAnswering)};
    QString reason; // written before done

    // The worker's own.
    const Cups* c = nullptr;
    QByteArray uri;
    int jobId = 0;
    http_t* handOver = nullptr; // the hand-over's connection
    qint64 written = 0;         // the bytes of the document written to it
    bool overTcp = false;
    QDeadlineTimer answerBy; // until the job is made: the bound on each answer
    QElapsedTimer waiting;   // since a byte of the document was last taken
    qint64 sentAtLastLook = 0;
    std::optional<JobStanding> seenMeanwhile; // the job as asked while the hand-over waited
    bool silentMeanwhile = false;             // asked then, the server did not answer
    bool keptUnprinted = false;               // the job then seen lost is still at the queue

    // A job the server still keeps to print (not cancelled, aborted or completed).
    static bool stillKept(const JobStatus& status) {
        return status.found && status.state != IPP_JSTATE_CANCELED && status.state != IPP_JSTATE_ABORTED &&
               status.state != IPP_JSTATE_COMPLETED;
    }

    void finish(JobOutcome result, const QString& why = {}) {
        if (result == JobOutcome::Printed) sent = written;
        reason = why;
        outcome = int(result);
        done = true;
    }

    // The job as the server says on a connection of its own; nothing without an answer.
    std::optional<JobStatus> askAboutTheJob() {
        const QDeadlineTimer deadline(kJobAnswerMs);
        bool late = false;
        http_t* http = Connected(*c, server, deadline, late);
        if (!http) return std::nullopt;
        c->setTimeout(http, kWaitStepS, KeepWaiting, const_cast<QDeadlineTimer*>(&deadline));
        std::optional<JobStatus> status = askedStatus(*c, http, uri, jobId, deadline);
        c->close(http);
        return status;
    }

    // Cancels the job at the server; true when the server did.
    bool cancelTheJob() {
        const QDeadlineTimer deadline(kJobAnswerMs);
        bool late = false;
        http_t* http = Connected(*c, server, deadline, late);
        if (!http) return false;
        c->setTimeout(http, kWaitStepS, KeepWaiting, const_cast<QDeadlineTimer*>(&deadline));
        const bool gone = cancelled(*c, http, uri, jobId, deadline);
        c->close(http);
        return gone;
    }

    // The user's Cancel: the bytes already on their way may still reach the server after
    // the connection is closed, so the job is cancelled, and looked at, until the server
    // says it is gone; one that printed meanwhile counts as printed.
    void cancelAsAsked() {
        const QDeadlineTimer deadline(kBackWithinMs);
        for (;;) {
            cancelTheJob();
            if (const std::optional<JobStatus> status = askAboutTheJob()) {
                if (status->state == IPP_JSTATE_COMPLETED) return finish(JobOutcome::Printed);
                if (!stillKept(*status)) return finish(JobOutcome::Cancelled);
            }
            if (deadline.hasExpired()) return finish(JobOutcome::Cancelled);
            std::this_thread::sleep_for(kLookAtTheJob);
        }
    }

    // Called by libcups while the hand-over's connection waits (kHandOverStepS each time);
    // 0 ends the wait.
    // What the server took of the document: what was written, less what still waits in this
    // computer to go (the system holds a good part of a job itself over a slow link).
    // Over TCP the system says it in bytes; over a local socket only in what its buffers
    // hold, which is no count of bytes (and little: what was written is taken as taken).
    void countTaken() {
        int waiting = 0;
        if (!handOver || !overTcp || ::ioctl(c->getFd(handOver), SIOCOUTQ, &waiting) != 0) waiting = 0;
        sent = qMax<qint64>(0, written - waiting);
    }

    int WhileWaiting() {
        if (userCancelled) return 0;
        countTaken();
        if (jobId <= 0) return answerBy.hasExpired() ? 0 : 1;
        if (sent != sentAtLastLook) {
            sentAtLastLook = sent;
            waiting.restart();
            return 1;
        }
        if (waiting.elapsed() < kAskAfterMs) return 1;
        const std::optional<JobStatus> status = askAboutTheJob();
        waiting.restart();
        if (!status) {
            silentMeanwhile = true;
            return 0;
        }
        const JobStanding standing = StandingOf(*status, false);
        if (standing == JobStanding::NotYet) return 1; // still coming in: a slow server, waited for
        seenMeanwhile = standing;
        keptUnprinted = stillKept(*status);
        return 0;
    }

    void Run() {
        NoSignInOnATerminal(*c);
        UseServer(*c, server);
        uri = QueueUri(*c, queue);
        answerBy = QDeadlineTimer(kJobAnswerMs);
        bool late = false;
        http_t* http = Connected(*c, server, answerBy, late);
        if (!http) {
            if (late) return finish(JobOutcome::NotAnswering);
            return finish(JobOutcome::Refused, QStringLiteral("the print server could not be reached"));
        }
        c->setTimeout(http, kHandOverStepS, whileHandingOver, this);
        handOver = http;
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        overTcp = ::getsockname(c->getFd(http), reinterpret_cast<sockaddr*>(&local), &length) == 0 &&
                  (local.ss_family == AF_INET || local.ss_family == AF_INET6);
        const QueueStanding standing = askedStanding(*c, http, uri, answerBy);
        if (standing.signInWanted) {
            c->close(http);
            return finish(JobOutcome::SignInWanted);
        }
        if (standing.refusal) {
            c->close(http);
            return finish(JobOutcome::Refused, *standing.refusal);
        }
        if (!standing.answered || userCancelled) {
            c->close(http);
            return finish(userCancelled ? JobOutcome::Cancelled : JobOutcome::NotAnswering);
        }
        // Told before the job is made: a job given to a stopped queue waits there unprinted.
        if (standing.stopped && !evenIfStopped) {
            c->close(http);
            return finish(JobOutcome::QueueStopped, standing.stoppedBecause);
        }
        std::vector<QByteArray> held; // the texts the options point at
        std::vector<cups_option_t> opts;
        for (const auto& [name, value] : options) {
            held.push_back(name);
            held.push_back(value);
        }
        for (size_t k = 0; k + 1 < held.size(); k += 2)
            opts.push_back(
                {const_cast<char*>(held[k].constData()), const_cast<char*>(held[k + 1].constData())});
        answerBy = QDeadlineTimer(kJobAnswerMs);
        const int id =
            c->createJob(http, queueName.constData(), title.constData(), int(opts.size()), opts.data());
        if (id <= 0) {
            const ipp_status_t status = c->lastError();
            const QString why = LastReason(*c);
            const bool signIn = SignInWanted(*c);
            c->close(http);
            if (userCancelled) return finish(JobOutcome::Cancelled);
            if (signIn) return finish(JobOutcome::SignInWanted);
            if (!answerBy.hasExpired() && refusedByTheServer(status)) return finish(JobOutcome::Refused, why);
            return finish(JobOutcome::NotAnswering);
        }
        jobId = id;
        waiting.start();
        bool ok = c->startDocument(http, queueName.constData(), id, title.constData(), CUPS_FORMAT_PDF, 1) ==
                  HTTP_STATUS_CONTINUE;
        // A server that lets anyone make a job but wants a sign-in for its document.
        if (!ok && SignInWanted(*c)) {
            handOver = nullptr;
            c->close(http);
            cancelTheJob();
            return finish(JobOutcome::SignInWanted);
        }
        bool readFailed = false, allSent = false;
        std::vector<char> piece(kPiece);
        while (ok && !userCancelled) {
            const ssize_t n = ::read(fd, piece.data(), piece.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) readFailed = true;
            if (n <= 0) {
                allSent = n == 0;
                break;
            }
            ok = c->writeRequestData(http, piece.data(), size_t(n)) == HTTP_STATUS_CONTINUE;
            if (ok) written += n;
            countTaken();
        }
        // The server's answer to the document, read as such: libcups's status of the thread
        // keeps an earlier success where a connection breaks before the answer.
        ipp_status_t finished = IPP_STATUS_ERROR_INTERNAL;
        QString finishedWhy;
        if (allSent && !userCancelled) {
            ipp_t* answer = c->getResponse(http, ("/printers/" + queueName).constData());
            if (answer) {
                finished = c->getStatusCode(answer);
                finishedWhy = LastReason(*c);
            }
            c->ippDelete(answer);
        }
        const bool answeredWhole =
            allSent && !Failed(finished) && !userCancelled && !seenMeanwhile && !silentMeanwhile;
        if (answeredWhole) sent = written;
        handOver = nullptr;
        c->close(http);
        if (userCancelled) return cancelAsAsked();
        if (seenMeanwhile == JobStanding::Whole) return finish(JobOutcome::Printed);
        if (seenMeanwhile == JobStanding::Lost) {
            if (keptUnprinted) cancelTheJob();
            return finish(JobOutcome::NotPrinted);
        }
        if (readFailed) {
            cancelTheJob();
            return finish(JobOutcome::Refused, QStringLiteral("the print file could not be read"));
        }
        if (allSent && !silentMeanwhile && refusedByTheServer(finished)) {
            cancelTheJob();
            return finish(JobOutcome::Refused, finishedWhy);
        }
        Settle(answeredWhole, allSent);
    }

    // After the hand-over: the job is asked after until it holds its document whole, or is
    // known to be lost. A server that closed the connection mid-job (restarting) is given
    // some seconds to come back and say.
    void Settle(bool answeredWhole, bool allSent) {
        const QDeadlineTimer deadline(answeredWhole ? kSettleMs : kBackWithinMs);
        std::optional<JobStanding> last;
        for (;;) {
            if (userCancelled) return cancelAsAsked();
            if (const std::optional<JobStatus> status = askAboutTheJob()) {
                // The hand-over is over: a document not there now never comes. A server that
                // closed the connection mid-job may not know its jobs again at once after a
                // restart: it is asked again until it does, or the time is up.
                last = StandingOf(*status, true);
                if (!status->found && !answeredWhole && !deadline.hasExpired()) {
                    std::this_thread::sleep_for(kLookAtTheJob);
                    continue;
                }
                if (*last == JobStanding::Whole) return finish(JobOutcome::Printed);
                if (*last == JobStanding::Lost) {
                    // Kept without its document, it would wait at the queue until the
                    // server aborts it.
                    if (stillKept(*status)) cancelTheJob();
                    return finish(JobOutcome::NotPrinted);
                }
                // Not all of the document reached the server: it never comes whole.
                if (!allSent) break;
            }
            if (deadline.hasExpired()) break;
            std::this_thread::sleep_for(kLookAtTheJob);
        }
        // Still without its document, or held: cancelled, so that what the user is told holds.
        if (last)
            return finish(cancelTheJob() || !allSent ? JobOutcome::NotPrinted : JobOutcome::MayHavePrinted);
        // The server said nothing since: a job that did not get all of its document never
        // prints; one that did may.
        finish(allSent ? JobOutcome::MayHavePrinted : JobOutcome::NotPrinted);
    }
};

namespace {

int whileHandingOver(http_t*, void* data) {
    return static_cast<QueueJob::State*>(data)->WhileWaiting();
}

} // namespace

QueueJob::QueueJob(const PrintServerName& server, const QString& queue, const QString& title, int pdf,
                   const QList<QPair<QByteArray, QByteArray>>& options, bool evenIfStopped)
    : m_state(std::make_shared<State>()) {
    m_state->evenIfStopped = evenIfStopped;
    m_state->server = server;
    m_state->queue = queue;
    m_state->queueName = queue.section(QLatin1Char('/'), 0, 0).toUtf8();
    m_state->title = title.toUtf8();
    m_state->fd = pdf;
    m_state->options = options;
    struct stat st {};
    if (pdf >= 0 && ::fstat(pdf, &st) == 0) m_state->size = st.st_size;
    m_state->c = Library();
    if (!m_state->c || pdf < 0 || m_state->queueName.isEmpty()) {
        if (pdf >= 0) ::close(std::exchange(m_state->fd, -1));
        m_state->finish(JobOutcome::Refused,
                        !m_state->c ? QStringLiteral("the print system's library is not installed")
                                    : QStringLiteral("no print queue was chosen"));
        return;
    }
    try {
        std::thread([state = m_state] {
            // A connection the server closes fails the write that meets it; it does not end
            // the program.
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            ::pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            state->Run();
            ::close(std::exchange(state->fd, -1));
        }).detach();
    } catch (const std::system_error&) {
        ::close(std::exchange(m_state->fd, -1));
        m_state->finish(JobOutcome::Refused, QStringLiteral("no thread to hand the job over on"));
    }
}

// A job still being handed over when its asker goes goes on to its end on its own thread.
QueueJob::~QueueJob() = default;

int QueueJob::SilenceBoundMs() {
    // A wait with nothing moving, the question on another connection, then the last look:
    // a question started just before the deadline of coming back runs to its own bound.
    return kAskAfterMs + kJobAnswerMs + kBackWithinMs + kJobAnswerMs + kJobAnswerMs;
}

bool QueueJob::Done() const {
    return m_state->done.load();
}

qint64 QueueJob::Sent() const {
    return m_state->sent.load();
}

qint64 QueueJob::Size() const {
    return m_state->size;
}

void QueueJob::Cancel() {
    m_state->userCancelled = true;
}

JobOutcome QueueJob::Outcome() const {
    return JobOutcome(m_state->outcome.load());
}

QString QueueJob::Reason() const {
    return m_state->done.load() ? m_state->reason : QString();
}
} // namespace ChangePresentation1
