#include "PrintQueue.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QList>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <cups/cups.h>
#include <dlfcn.h>
#include <functional>
#include <linux/sockios.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace ChangePresentation1 {

namespace {

// The print library's calls, found when the first print action needs them: the program
// never links libcups, so a start that prints nothing maps none of it (Qt's print support
// loads it too only when a printer is made). The same library Qt's print support uses, so
// the settings of a thread (the server it asks) are the same for both.
struct Cups {
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::cupsLastError) lastError;
    decltype(&::httpAddrGetList) addrGetList;
    decltype(&::httpAddrFreeList) addrFreeList;
    decltype(&::httpSetTimeout) setTimeout;
    decltype(&::cupsGetDests2) getDests2;
    decltype(&::cupsGetNamedDest) getNamedDest;
    decltype(&::cupsCopyDestInfo) copyDestInfo;
    decltype(&::cupsFreeDestInfo) freeDestInfo;
    decltype(&::ippGetCollection) getCollection;
    decltype(&::cupsFreeDests) freeDests;
    decltype(&::cupsSetServer) setServer;
    decltype(&::cupsSetEncryption) setEncryption;
    decltype(&::cupsServer) server;
    decltype(&::cupsEncryption) encryption;
    decltype(&::cupsUser) user;
    decltype(&::httpConnect2) connect2;
    decltype(&::httpReconnect2) reconnect2;
    decltype(&::httpClose) close;
    decltype(&::httpError) error;
    decltype(&::httpAssembleURIf) assembleURIf;
    decltype(&::ippPort) port;
    decltype(&::ippNewRequest) newRequest;
    decltype(&::ippAddString) addString;
    decltype(&::ippAddStrings) addStrings;
    decltype(&::ippAddInteger) addInteger;
    decltype(&::ippAddBoolean) addBoolean;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::ippFindAttribute) findAttribute;
    decltype(&::ippGetBoolean) getBoolean;
    decltype(&::ippGetInteger) getInteger;
    decltype(&::ippGetString) getString;
    decltype(&::ippGetCount) getCount;
    decltype(&::ippGetName) getName;
    decltype(&::ippGetGroupTag) getGroupTag;
    decltype(&::ippFirstAttribute) firstAttribute;
    decltype(&::ippNextAttribute) nextAttribute;
    decltype(&::ippDelete) ippDelete;
    decltype(&::cupsCreateJob) createJob;
    decltype(&::cupsStartDocument) startDocument;
    decltype(&::cupsWriteRequestData) writeRequestData;
    decltype(&::cupsGetResponse) getResponse;
    decltype(&::httpGetFd) getFd;
    decltype(&::ippGetStatusCode) getStatusCode;
};

template <typename F> bool found(void* library, const char* name, F& call) {
    call = reinterpret_cast<F>(::dlsym(library, name));
    return call != nullptr;
}

std::optional<Cups> load() {
    // Kept for the life of the program: Qt's print support holds it too.
    void* library = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    Cups c{};
    const bool all =
        found(library, "cupsLastErrorString", c.lastErrorString) &&
        found(library, "cupsLastError", c.lastError) && found(library, "httpAddrGetList", c.addrGetList) &&
        found(library, "httpAddrFreeList", c.addrFreeList) &&
        found(library, "httpSetTimeout", c.setTimeout) && found(library, "cupsGetDests2", c.getDests2) &&
        found(library, "cupsGetNamedDest", c.getNamedDest) &&
        found(library, "cupsCopyDestInfo", c.copyDestInfo) &&
        found(library, "cupsFreeDestInfo", c.freeDestInfo) &&
        found(library, "ippGetCollection", c.getCollection) && found(library, "cupsFreeDests", c.freeDests) &&
        found(library, "cupsSetServer", c.setServer) &&
        found(library, "cupsSetEncryption", c.setEncryption) && found(library, "cupsServer", c.server) &&
        found(library, "cupsEncryption", c.encryption) && found(library, "cupsUser", c.user) &&
        found(library, "httpConnect2", c.connect2) && found(library, "httpReconnect2", c.reconnect2) &&
        found(library, "httpClose", c.close) && found(library, "httpError", c.error) &&
        found(library, "httpAssembleURIf", c.assembleURIf) && found(library, "ippPort", c.port) &&
        found(library, "ippNewRequest", c.newRequest) && found(library, "ippAddString", c.addString) &&
        found(library, "ippAddStrings", c.addStrings) && found(library, "ippAddInteger", c.addInteger) &&
        found(library, "ippAddBoolean", c.addBoolean) && found(library, "cupsDoRequest", c.doRequest) &&
        found(library, "ippFindAttribute", c.findAttribute) &&
        found(library, "ippGetBoolean", c.getBoolean) && found(library, "ippGetInteger", c.getInteger) &&
        found(library, "ippGetString", c.getString) && found(library, "ippGetCount", c.getCount) &&
        found(library, "ippGetName", c.getName) && found(library, "ippGetGroupTag", c.getGroupTag) &&
        found(library, "ippFirstAttribute", c.firstAttribute) &&
        found(library, "ippNextAttribute", c.nextAttribute) && found(library, "ippDelete", c.ippDelete) &&
        found(library, "cupsCreateJob", c.createJob) &&
        found(library, "cupsStartDocument", c.startDocument) &&
        found(library, "cupsWriteRequestData", c.writeRequestData) &&
        found(library, "cupsGetResponse", c.getResponse) && found(library, "httpGetFd", c.getFd) &&
        found(library, "ippGetStatusCode", c.getStatusCode);
    if (!all) return std::nullopt;
    return c;
}

// Nothing where the library is not there (or is too old to have every call).
const Cups* cups() {
    static const std::optional<Cups> loaded = load();
    return loaded ? &*loaded : nullptr;
}

// How long a print action waits for the print server before it goes on without it. A
// print server that works answers in a fraction of a second; libcups itself would wait
// half a minute for a connection and a minute for each answer.
constexpr int kServerWaitMs = 3000;

// Never a socket: a connection to it is refused at once.
constexpr const char* kNoServer = "/dev/null";

// Statuses below this are successes of one kind or another (RFC 8011, 4.1.6).
bool failed(ipp_status_t status) {
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

QString lastReason(const Cups& c) {
    const char* text = c.lastErrorString();
    return text && *text ? QString::fromUtf8(text) : QStringLiteral("the print system refused the request");
}

// The print server's addresses as libcups itself finds them for the name its settings give:
// "[::1]" and "::1", "[v1.::1]", an IPv4 address, a host name, "localhost" (both loopback
// addresses) and a local socket's path alike. Nothing when the name names no computer. The
// lookup may take long (a name server that does not answer): it runs on the question's own
// thread, which the asker does not wait on past its deadline.
http_addrlist_t* serverAddresses(const Cups& c, const QByteArray& server, int port) {
    const QByteArray service = QByteArray::number(port);
    return c.addrGetList(server.constData(), AF_UNSPEC, service.constData());
}

double secondsLeft(const QDeadlineTimer& deadline) {
    return qMax<qint64>(deadline.remainingTime(), 1) / 1000.0;
}

// Whether a request that got no answer ran out of time rather than being turned away.
bool ranOut(const Cups& c, http_t* http, const QDeadlineTimer& deadline) {
    return c.error(http) == ETIMEDOUT || c.error(http) == EAGAIN || deadline.hasExpired();
}

// Every wait for an answer looks at the deadline this often.
constexpr double kWaitStepS = 0.1;
// How often the waiting thread looks whether the answer is in.
constexpr int kPollMs = 10;

// Keeps a wait for an answer going until the deadline.
int keepWaiting(http_t*, void* data) {
    return static_cast<const QDeadlineTimer*>(data)->hasExpired() ? 0 : 1;
}

// Whether the print server took the last request of this thread: any answer counts,
// an error status too (a queue not found is an answer), but no answer in time, a
// connection that broke, or the print server's own failure does not.
bool heard(const Cups& c, const QDeadlineTimer& deadline) {
    return !deadline.hasExpired() && c.lastError() < IPP_STATUS_ERROR_INTERNAL;
}

} // namespace

struct PrintServerQuestion::State {
    QDeadlineTimer deadline{kServerWaitMs};
    PrintServerName name;
    std::atomic<bool> done{false};
    std::atomic<int> answer{0};
    // Written by the asking thread before done, read only once done.
    std::vector<QueueOffer> queues;
};

namespace {

// What a connection is asked; the answer as the question's own number.
using Questions = std::function<int(const Cups&, http_t*, const QDeadlineTimer&)>;

// A whole number of a collection's member, or -1.
int memberOf(const Cups& c, ipp_t* collection, const char* name) {
    ipp_attribute_t* member = c.findAttribute(collection, name, IPP_TAG_INTEGER);
    return member ? c.getInteger(member, 0) : -1;
}

// A queue's default paper, with the least margins it prints on it, in one question; false
// where the server did not answer in time.
bool askPaper(const Cups& c, http_t* http, const cups_dest_t& dest, const QDeadlineTimer& deadline,
              QueueOffer& offer) {
    char uri[HTTP_MAX_URI];
    c.assembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", c.port(),
                   "/printers/%s", dest.name);
    ipp_t* request = c.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"media-default", "media-col-default"};
    c.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    ipp_t* response = c.doRequest(http, request, "/");
    const bool answered = response && heard(c, deadline) && !failed(c.lastError());
    ipp_attribute_t* col =
        answered ? c.findAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t* media = col ? c.getCollection(col, 0) : nullptr;
    ipp_attribute_t* sizeAttr =
        media ? c.findAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t* size = sizeAttr ? c.getCollection(sizeAttr, 0) : nullptr;
    const int width = size ? memberOf(c, size, "x-dimension") : -1;
    const int length = size ? memberOf(c, size, "y-dimension") : -1;
    if (width > 0 && length > 0) {
        if (ipp_attribute_t* named = c.findAttribute(response, "media-default", IPP_TAG_ZERO))
            if (const char* text = c.getString(named, 0, nullptr)) offer.paper = QString::fromUtf8(text);
        // IPP gives lengths in hundredths of a millimetre.
        offer.paperMm = QSizeF(width / 100.0, length / 100.0);
        const auto margin = [&](const char* name) { return qMax(0, memberOf(c, media, name)) / 100.0; };
        offer.leastMarginsMm = QMarginsF(margin("media-left-margin"), margin("media-top-margin"),
                                         margin("media-right-margin"), margin("media-bottom-margin"));
    }
    c.ippDelete(response);
    return answered;
}

// The questions of a print action, asked on the connection, bounded by the deadline: the
// list of queues and the default one, then the default queue's paper. True when all were
// answered in time.
bool askAll(const Cups& c, http_t* http, const QDeadlineTimer& deadline, std::vector<QueueOffer>& queues) {
    c.setTimeout(http, kWaitStepS, keepWaiting, const_cast<QDeadlineTimer*>(&deadline));
    cups_dest_t* dests = nullptr;
    const int count = c.getDests2(http, &dests);
    bool answered = heard(c, deadline);
    // Each queue, and the default one's paper: Page Setup starts on it for a new user.
    // Another queue's properties offer the common papers; asking each would hold the
    // window a question longer per queue.
    std::vector<QueueOffer> offers;
    for (int i = 0; answered && i < count; ++i) {
        QueueOffer offer;
        offer.name = QString::fromUtf8(dests[i].name);
        if (dests[i].instance) offer.name += QLatin1Char('/') + QString::fromUtf8(dests[i].instance);
        offer.isDefault = dests[i].is_default != 0;
        if (offer.isDefault) answered = askPaper(c, http, dests[i], deadline, offer);
        offers.push_back(offer);
    }
    c.freeDests(count, dests);
    // In the order the server lists them.
    queues = std::move(offers);
    return answered;
}

// Points this thread's libcups at the server the asker's settings named.
void useServer(const Cups& c, const PrintServerName& name) {
    QByteArray named = name.server;
    if (!named.startsWith('/')) named += ':' + QByteArray::number(name.port);
    c.setServer(named.constData());
    c.setEncryption(http_encryption_t(name.encryption));
}

// A connection to the server, the name lookup, the connection and an encrypted start all
// bounded by the deadline (libcups's own bound is half a minute, then a minute); nothing
// where it could not be made, with `late` set where the deadline ran out rather than the
// server being refused or not found.
http_t* connected(const Cups& c, const PrintServerName& name, const QDeadlineTimer& deadline, bool& late) {
    late = false;
    http_addrlist_t* addresses = serverAddresses(c, name.server, name.port);
    if (!addresses) {
        late = deadline.hasExpired();
        return nullptr;
    }
    const auto encryption = http_encryption_t(name.encryption);
    // Made without connecting, so that the connection is bounded by the deadline too.
    http_t* http =
        c.connect2(name.server.constData(), name.port, addresses, AF_UNSPEC, encryption, 1, 0, nullptr);
    c.addrFreeList(addresses);
    if (!http) return nullptr;
    c.setTimeout(http, secondsLeft(deadline), nullptr, nullptr);
    if (deadline.hasExpired()) {
        late = true;
    } else if (c.reconnect2(http, int(qMax<qint64>(deadline.remainingTime(), 1)), nullptr) == 0) {
        return http;
    } else {
        late = ranOut(c, http, deadline);
    }
    c.close(http);
    return nullptr;
}

// Connects to the server the state names, all bounded by its deadline, and asks it;
// `missing` and `silent` are the answers where it is not there or not in time.
int askServer(const Cups& c, PrintServerQuestion::State& state, const Questions& questions, int missing,
              int silent) {
    const QDeadlineTimer& deadline = state.deadline;
    useServer(c, state.name);
    bool late = false;
    http_t* http = connected(c, state.name, deadline, late);
    if (!http) return late ? silent : missing;
    const int answer = questions(c, http, deadline);
    c.close(http);
    return answer;
}

// Runs the questions on a thread of their own; without one, or without the print library,
// the answer is `otherwise` at once.
void startAsking(const std::shared_ptr<PrintServerQuestion::State>& state, Questions questions, int missing,
                 int silent, int otherwise) {
    const Cups* c = cups();
    if (!c) {
        state->answer = otherwise;
        state->done = true;
        return;
    }
    try {
        state->answer = otherwise;
        std::thread([state, c, questions = std::move(questions), missing, silent] {
            state->answer = askServer(*c, *state, questions, missing, silent);
            state->done = true;
        }).detach();
    } catch (const std::system_error&) {
        // No thread to ask on: the print server is not waited on.
        state->done = true;
    }
}

// The printer's address for a request about a queue; jobs go to the queue without its
// instance, as Qt sends them.
QByteArray queueUri(const Cups& c, const QString& queue) {
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toUtf8();
    char uri[HTTP_MAX_URI];
    c.assembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", c.port(),
                   "/printers/%s", name.constData());
    return uri;
}

// Cancels a job, so that nothing of it prints; true when the server did.
bool cancelled(const Cups& c, http_t* http, const QByteArray& uri, int id, const QDeadlineTimer& deadline) {
    ipp_t* request = c.newRequest(IPP_OP_CANCEL_JOB);
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    c.addInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, c.user());
    ipp_t* response = c.doRequest(http, request, "/jobs/");
    const bool done = response && heard(c, deadline) && !failed(c.lastError());
    c.ippDelete(response);
    return done;
}

} // namespace

PrintServerName NamedPrintServer() {
    PrintServerName name;
    if (const Cups* c = cups()) {
        // "host:port" and "/version=" taken apart by libcups.
        name.server = c->server();
        name.port = c->port();
        name.encryption = int(c->encryption());
    }
    return name;
}

bool PrintLibraryLoaded() {
    return cups() != nullptr;
}

std::optional<QString> QueueRefusal(const QString& queue) {
    if (queue.section(QLatin1Char('/'), 0, 0).isEmpty()) return QStringLiteral("no print queue was chosen");
    const Cups* c = cups();
    if (!c) return QStringLiteral("the print system's library is not installed");
    const QByteArray uri = queueUri(*c, queue);
    ipp_t* request = c->newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    c->addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    c->addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-is-accepting-jobs");
    ipp_t* response = c->doRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::optional<QString> refusal;
    if (!response || failed(c->lastError())) {
        refusal = lastReason(*c);
    } else {
        ipp_attribute_t* accepting = c->findAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        if (accepting && !c->getBoolean(accepting, 0))
            refusal = QStringLiteral("the print queue is not accepting jobs");
    }
    c->ippDelete(response);
    return refusal;
}

std::optional<QString> SubmissionRefusal() {
    const Cups* c = cups();
    if (!c) return QStringLiteral("the print system's library is not installed");
    if (failed(c->lastError())) return lastReason(*c);
    return std::nullopt;
}

PrintServerQuestion::PrintServerQuestion() : PrintServerQuestion(NamedPrintServer()) {}

PrintServerQuestion::PrintServerQuestion(const PrintServerName& server) : m_state(std::make_shared<State>()) {
    m_state->name = server;
    // Without the print library there is no print server to wait on: Qt prints to files.
    startAsking(
        m_state,
        [state = m_state.get()](const Cups& c, http_t* http, const QDeadlineTimer& deadline) {
            return int(askAll(c, http, deadline, state->queues) ? PrintServerAnswer::Answers
                                                                : PrintServerAnswer::Silent);
        },
        int(PrintServerAnswer::Missing), int(PrintServerAnswer::Silent), int(PrintServerAnswer::Missing));
}

PrintServerQuestion::~PrintServerQuestion() = default;

bool PrintServerQuestion::Done() const {
    return m_state->done.load() || m_state->deadline.hasExpired();
}

PrintServerAnswer PrintServerQuestion::Answer() const {
    if (!m_state->done.load()) return PrintServerAnswer::Silent;
    return PrintServerAnswer(m_state->answer.load());
}

int PrintServerQuestion::MsLeft() const {
    return int(qMax<qint64>(m_state->deadline.remainingTime(), 0));
}

std::vector<QueueOffer> PrintServerQuestion::Queues() const {
    if (Answer() != PrintServerAnswer::Answers) return {};
    return m_state->queues;
}

PrintServerName PrintServerQuestion::Server() const {
    return m_state->name;
}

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
    if (!heard(c, deadline)) {
        c.ippDelete(response);
        return std::nullopt;
    }
    JobStatus status;
    if (c.lastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        status.found = false;
    } else if (!response || failed(c.lastError())) {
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

// Whether the queue takes jobs: nothing when it does, its reason when not; `answered` false
// when the server did not answer in time.
std::optional<QString> askedRefusal(const Cups& c, http_t* http, const QByteArray& uri,
                                    const QDeadlineTimer& deadline, bool& answered) {
    ipp_t* request = c.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                "printer-is-accepting-jobs");
    ipp_t* response = c.doRequest(http, request, "/");
    answered = heard(c, deadline);
    std::optional<QString> refusal;
    if (!answered) {
    } else if (!response || failed(c.lastError())) {
        refusal = lastReason(c);
    } else {
        ipp_attribute_t* accepting = c.findAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        if (accepting && !c.getBoolean(accepting, 0))
            refusal = QStringLiteral("the print queue is not accepting jobs");
    }
    c.ippDelete(response);
    return refusal;
}

// A status the server itself gave in answer (the job or its document refused), not one
// libcups sets for a connection that broke or an answer that did not come.
bool refusedByTheServer(ipp_status_t status) {
    return failed(status) &&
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
        http_t* http = connected(*c, server, deadline, late);
        if (!http) return std::nullopt;
        c->setTimeout(http, kWaitStepS, keepWaiting, const_cast<QDeadlineTimer*>(&deadline));
        std::optional<JobStatus> status = askedStatus(*c, http, uri, jobId, deadline);
        c->close(http);
        return status;
    }

    // Cancels the job at the server; true when the server did.
    bool cancelTheJob() {
        const QDeadlineTimer deadline(kJobAnswerMs);
        bool late = false;
        http_t* http = connected(*c, server, deadline, late);
        if (!http) return false;
        c->setTimeout(http, kWaitStepS, keepWaiting, const_cast<QDeadlineTimer*>(&deadline));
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
        useServer(*c, server);
        uri = queueUri(*c, queue);
        answerBy = QDeadlineTimer(kJobAnswerMs);
        bool late = false;
        http_t* http = connected(*c, server, answerBy, late);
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
        bool answered = false;
        if (const std::optional<QString> refusal = askedRefusal(*c, http, uri, answerBy, answered)) {
            c->close(http);
            return finish(JobOutcome::Refused, *refusal);
        }
        if (!answered || userCancelled) {
            c->close(http);
            return finish(userCancelled ? JobOutcome::Cancelled : JobOutcome::NotAnswering);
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
            const QString why = lastReason(*c);
            c->close(http);
            if (userCancelled) return finish(JobOutcome::Cancelled);
            if (!answerBy.hasExpired() && refusedByTheServer(status)) return finish(JobOutcome::Refused, why);
            return finish(JobOutcome::NotAnswering);
        }
        jobId = id;
        waiting.start();
        bool ok = c->startDocument(http, queueName.constData(), id, title.constData(), CUPS_FORMAT_PDF, 1) ==
                  HTTP_STATUS_CONTINUE;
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
                finishedWhy = lastReason(*c);
            }
            c->ippDelete(answer);
        }
        const bool answeredWhole =
            allSent && !failed(finished) && !userCancelled && !seenMeanwhile && !silentMeanwhile;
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
                   const QList<QPair<QByteArray, QByteArray>>& options)
    : m_state(std::make_shared<State>()) {
    m_state->server = server;
    m_state->queue = queue;
    m_state->queueName = queue.section(QLatin1Char('/'), 0, 0).toUtf8();
    m_state->title = title.toUtf8();
    m_state->fd = pdf;
    m_state->options = options;
    struct stat st {};
    if (pdf >= 0 && ::fstat(pdf, &st) == 0) m_state->size = st.st_size;
    m_state->c = cups();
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

PrintServerAnswer AskPrintServer() {
    const PrintServerQuestion question;
    while (!question.Done())
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    return question.Answer();
}

PrintServerSetAside::PrintServerSetAside() {
    if (const Cups* c = cups()) c->setServer(kNoServer);
}

PrintServerSetAside::~PrintServerSetAside() {
    // Back to the server of CUPS_SERVER or client.conf, read again.
    if (const Cups* c = cups()) c->setServer(nullptr);
}

} // namespace ChangePresentation1
