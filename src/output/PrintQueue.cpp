#include "PrintQueue.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cups/cups.h>
#include <dlfcn.h>
#include <mutex>
#include <netdb.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <system_error>
#include <thread>
#include <time.h>
#include <unistd.h>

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
    decltype(&::httpAddrLength) addrLength;
    decltype(&::httpAddrFreeList) addrFreeList;
    decltype(&::httpSetTimeout) setTimeout;
    decltype(&::cupsGetDests2) getDests2;
    decltype(&::cupsGetNamedDest) getNamedDest;
    decltype(&::cupsCopyDestInfo) copyDestInfo;
    decltype(&::cupsFreeDestInfo) freeDestInfo;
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
        found(library, "httpAddrLength", c.addrLength) &&
        found(library, "httpAddrFreeList", c.addrFreeList) &&
        found(library, "httpSetTimeout", c.setTimeout) && found(library, "cupsGetDests2", c.getDests2) &&
        found(library, "cupsGetNamedDest", c.getNamedDest) &&
        found(library, "cupsCopyDestInfo", c.copyDestInfo) &&
        found(library, "cupsFreeDestInfo", c.freeDestInfo) && found(library, "cupsFreeDests", c.freeDests) &&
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
        found(library, "ippNextAttribute", c.nextAttribute) && found(library, "ippDelete", c.ippDelete);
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

// The bound on the action's own answers, as they come: what the window's thread may wait on
// the print server's answers in one print action, all told, before the server counts as
// too slow. A server some tenths of a second away (a school's, over a VPN or a wide link)
// answers Qt's 20 to 30 questions of an action well within it.
constexpr int kActionAnswersMs = 15000;

// Statuses below this are successes of one kind or another (RFC 8011, 4.1.6).
bool failed(ipp_status_t status) {
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

QString lastReason(const Cups& c) {
    const char* text = c.lastErrorString();
    return text && *text ? QString::fromUtf8(text) : QStringLiteral("the print system refused the request");
}

// A name lookup that may outlive the wait for it: the C library finishes it on a thread of
// its own and then calls release; whichever of that call and the asker's comes last frees it.
struct Lookup {
    QByteArray host;
    QByteArray service;
    addrinfo hints{};
    gaicb request{};
    std::atomic<int> holders{2};
};

void release(Lookup* lookup) {
    if (lookup->holders.fetch_sub(1) != 1) return;
    if (lookup->request.ar_result) ::freeaddrinfo(lookup->request.ar_result);
    delete lookup;
}

// The addresses in libcups's own list, which libcups frees with free().
http_addrlist_t* addressList(const addrinfo* found) {
    http_addrlist_t* first = nullptr;
    http_addrlist_t** next = &first;
    for (const addrinfo* at = found; at; at = at->ai_next) {
        if (!at->ai_addr || at->ai_addrlen > sizeof(http_addr_t)) continue;
        auto* entry = static_cast<http_addrlist_t*>(std::calloc(1, sizeof(http_addrlist_t)));
        if (!entry) break;
        std::memcpy(&entry->addr, at->ai_addr, at->ai_addrlen);
        *next = entry;
        next = &entry->next;
    }
    return first;
}

// The print server's addresses, looked up before the deadline; nothing when the name
// names no computer, or (with `late` set) when the lookup did not finish in time. A socket
// path and "localhost" need no lookup.
http_addrlist_t* serverAddresses(const Cups& c, const QByteArray& server, int port,
                                 const QDeadlineTimer& deadline, bool& late) {
    const QByteArray service = QByteArray::number(port);
    if (server.startsWith('/') || server.compare("localhost", Qt::CaseInsensitive) == 0)
        return c.addrGetList(server.constData(), AF_UNSPEC, service.constData());
    auto* lookup = new Lookup;
    lookup->host = server;
    lookup->service = service;
    lookup->hints.ai_family = AF_UNSPEC;
    lookup->hints.ai_socktype = SOCK_STREAM;
    lookup->request.ar_name = lookup->host.constData();
    lookup->request.ar_service = lookup->service.constData();
    lookup->request.ar_request = &lookup->hints;
    gaicb* requests[] = {&lookup->request};
    sigevent finished{};
    finished.sigev_notify = SIGEV_THREAD;
    finished.sigev_value.sival_ptr = lookup;
    finished.sigev_notify_function = [](sigval value) { release(static_cast<Lookup*>(value.sival_ptr)); };
    if (::getaddrinfo_a(GAI_NOWAIT, requests, 1, &finished) != 0) {
        delete lookup;
        return nullptr;
    }
    int state = ::gai_error(&lookup->request);
    while (state == EAI_INPROGRESS && !deadline.hasExpired()) {
        const qint64 left = deadline.remainingTime();
        const timespec wait{time_t(left / 1000), long(left % 1000) * 1000000L};
        ::gai_suspend(requests, 1, &wait);
        state = ::gai_error(&lookup->request);
    }
    http_addrlist_t* addresses = nullptr;
    if (state == 0)
        addresses = addressList(lookup->request.ar_result);
    else if (state == EAI_INPROGRESS || state == EAI_AGAIN)
        late = true;
    release(lookup);
    return addresses;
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
    std::vector<fw::SocketPeer> peers;
};

namespace {

// What a connection is asked; the answer as the question's own number.
using Questions = std::function<int(const Cups&, http_t*, const QDeadlineTimer&)>;

// The questions of a print action, asked on the connection, bounded by the deadline: the
// list of queues and the default one, then the default queue's details, as Qt asks them
// for every printer object. True when every one was answered in time.
bool askAll(const Cups& c, http_t* http, const QDeadlineTimer& deadline) {
    c.setTimeout(http, kWaitStepS, keepWaiting, const_cast<QDeadlineTimer*>(&deadline));
    cups_dest_t* dests = nullptr;
    const int count = c.getDests2(http, &dests);
    bool answered = heard(c, deadline);
    const cups_dest_t* queue = nullptr;
    for (int i = 0; i < count && !queue; ++i)
        if (dests[i].is_default) queue = &dests[i];
    if (answered && queue) {
        cups_dest_t* named = c.getNamedDest(http, queue->name, queue->instance);
        answered = heard(c, deadline);
        if (named && answered) {
            cups_dinfo_t* info = c.copyDestInfo(http, named);
            answered = heard(c, deadline) && info;
            c.freeDestInfo(info);
        }
        c.freeDests(named ? 1 : 0, named);
    }
    c.freeDests(count, dests);
    return answered;
}

// Connects to the server the state names, all bounded by its deadline, and asks it;
// `missing` and `silent` are the answers where it is not there or not in time.
int askServer(const Cups& c, PrintServerQuestion::State& state, const Questions& questions, int missing,
              int silent) {
    const QDeadlineTimer& deadline = state.deadline;
    const PrintServerName& name = state.name;
    // This thread's libcups asks the server the asker's settings name.
    QByteArray named = name.server;
    if (!named.startsWith('/')) named += ':' + QByteArray::number(name.port);
    c.setServer(named.constData());
    const auto encryption = http_encryption_t(name.encryption);
    c.setEncryption(encryption);
    bool late = false;
    http_addrlist_t* addresses = serverAddresses(c, name.server, name.port, deadline, late);
    if (!addresses) return late ? silent : missing;
    for (const http_addrlist_t* at = addresses; at; at = at->next)
        state.peers.emplace_back(&at->addr.addr, socklen_t(c.addrLength(&at->addr)));
    // Made without connecting, so that the connection and an encrypted start are bounded
    // by the deadline too (libcups's own bound is half a minute, then a minute).
    http_t* http =
        c.connect2(name.server.constData(), name.port, addresses, AF_UNSPEC, encryption, 1, 0, nullptr);
    c.addrFreeList(addresses);
    if (!http) return missing;
    c.setTimeout(http, secondsLeft(deadline), nullptr, nullptr);
    int answer;
    if (deadline.hasExpired())
        answer = silent;
    else if (c.reconnect2(http, int(qMax<qint64>(deadline.remainingTime(), 1)), nullptr) != 0)
        answer = ranOut(c, http, deadline) ? silent : missing;
    else
        answer = questions(c, http, deadline);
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

// A job as the server lists it.
struct ListedJob {
    int id = 0;
    QString name;
    int state = 0;
    bool incoming = false; // the server still waits for its document
    int createdAt = 0;     // by the server's clock
    int serverNow = 0;     // the same clock when it answered
};

QList<ListedJob> listedJobs(const Cups& c, ipp_t* response) {
    QList<ListedJob> jobs;
    ListedJob job;
    bool inJob = false;
    const auto flush = [&] {
        if (inJob && job.id > 0) jobs.append(job);
        job = ListedJob{};
        inJob = false;
    };
    for (ipp_attribute_t* at = c.firstAttribute(response); at; at = c.nextAttribute(response)) {
        const char* name = c.getName(at);
        if (!name) { // the gap between two jobs
            flush();
            continue;
        }
        if (c.getGroupTag(at) != IPP_TAG_JOB) continue;
        inJob = true;
        const QByteArray key(name);
        if (key == "job-id")
            job.id = c.getInteger(at, 0);
        else if (key == "job-name")
            job.name = QString::fromUtf8(c.getString(at, 0, nullptr));
        else if (key == "job-state")
            job.state = c.getInteger(at, 0);
        else if (key == "time-at-creation")
            job.createdAt = c.getInteger(at, 0);
        else if (key == "job-printer-up-time")
            job.serverNow = c.getInteger(at, 0);
        else if (key == "job-state-reasons")
            for (int k = 0; k < c.getCount(at); ++k)
                job.incoming = job.incoming || qstrcmp(c.getString(at, k, nullptr), "job-incoming") == 0;
    }
    flush();
    return jobs;
}

// Cancels a job that came in part-way, so that it never prints; true when the server did.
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

// A question about the queue's jobs, asked as this user; its answer, or nothing where the
// server did not give one in time or refused.
ipp_t* askedOfTheQueue(const Cups& c, http_t* http, ipp_t* request, const QByteArray& uri,
                       const QDeadlineTimer& deadline) {
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, c.user());
    ipp_t* response = c.doRequest(http, request, "/");
    if (response && heard(c, deadline) && !failed(c.lastError())) return response;
    c.ippDelete(response);
    return nullptr;
}

// This user's jobs at the queue by number, the newest first; nothing where the server did
// not say.
std::optional<QList<int>> jobNumbers(const Cups& c, http_t* http, const QByteArray& uri,
                                     const QDeadlineTimer& deadline) {
    ipp_t* request = c.newRequest(IPP_OP_GET_JOBS);
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    c.addBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-id");
    ipp_t* response = askedOfTheQueue(c, http, request, uri, deadline);
    if (!response) return std::nullopt;
    QList<int> ids;
    for (const ListedJob& job : listedJobs(c, response))
        ids.append(job.id);
    c.ippDelete(response);
    std::sort(ids.begin(), ids.end(), std::greater<int>());
    return ids;
}

// One job as the server keeps it; nothing where the server did not say. Asked of the job
// itself: in a list of jobs the server gives a finished job with neither its name nor the
// time it was made.
std::optional<ListedJob> jobAsKept(const Cups& c, http_t* http, const QByteArray& uri, int id,
                                   const QDeadlineTimer& deadline) {
    ipp_t* request = c.newRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    c.addInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    static const char* const wanted[] = {
        "job-id", "job-name", "job-state", "job-state-reasons", "time-at-creation", "job-printer-up-time"};
    c.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)),
                 nullptr, wanted);
    ipp_t* response = askedOfTheQueue(c, http, request, uri, deadline);
    if (!response) return std::nullopt;
    const QList<ListedJob> jobs = listedJobs(c, response);
    c.ippDelete(response);
    if (jobs.size() != 1 || jobs.front().id != id) return std::nullopt;
    return jobs.front();
}

// How often a job still coming in is looked at again, and what of the deadline is kept for
// cancelling it should it not come whole.
constexpr std::chrono::milliseconds kLookAgain(100);
constexpr qint64 kKeptToCancelMs = 1000;

// This user's newest job named `title` made within the hand-over: arrived when the server
// has it whole and it is not cancelled or aborted. Job numbers grow as jobs are made, so
// the search stops at the first job made before the hand-over. A job still coming in (the
// rest of its document may still be on its way) is looked at again while the deadline
// allows, then cancelled, so that a part never prints.
JobArrival findJob(const Cups& c, http_t* http, const QDeadlineTimer& deadline, const QString& queue,
                   const QString& title, qint64 handedOverForMs) {
    c.setTimeout(http, kWaitStepS, keepWaiting, const_cast<QDeadlineTimer*>(&deadline));
    const QByteArray uri = queueUri(c, queue);
    const std::optional<QList<int>> ids = jobNumbers(c, http, uri, deadline);
    if (!ids) return JobArrival::Unknown;
    // Made since the hand-over began, by the server's own clock, as it stands when the
    // server answers (this question's own time counted too); one second more for the
    // clock's whole-second steps. Any more would take an earlier job of the same sheet,
    // printed a moment before, for this one.
    QElapsedTimer asking;
    asking.start();
    const auto withinS = [&] { return (handedOverForMs + asking.elapsed()) / 1000 + 1; };
    // Another program of the user's may have handed over a job meanwhile.
    constexpr int kNewestLookedAt = 3;
    std::optional<ListedJob> ours;
    for (int k = 0; k < qMin(int(ids->size()), kNewestLookedAt) && !ours; ++k) {
        const std::optional<ListedJob> job = jobAsKept(c, http, uri, ids->at(k), deadline);
        if (!job) return JobArrival::Unknown;
        if (job->serverNow - job->createdAt > withinS()) break;
        // A server that keeps the names of jobs private gives none: the newest then is ours.
        if (job->name.isEmpty() || job->name == title) ours = job;
    }
    if (!ours || ours->state == IPP_JSTATE_CANCELED || ours->state == IPP_JSTATE_ABORTED)
        return JobArrival::NotArrived;
    while (ours->incoming && deadline.remainingTime() > kKeptToCancelMs + kLookAgain.count()) {
        std::this_thread::sleep_for(kLookAgain);
        const std::optional<ListedJob> now = jobAsKept(c, http, uri, ours->id, deadline);
        if (!now) return JobArrival::Unknown;
        ours = now;
    }
    if (ours->state == IPP_JSTATE_CANCELED || ours->state == IPP_JSTATE_ABORTED)
        return JobArrival::NotArrived;
    if (!ours->incoming) return JobArrival::Arrived;
    return cancelled(c, http, uri, ours->id, deadline) ? JobArrival::NotArrived : JobArrival::Unknown;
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
        [](const Cups& c, http_t* http, const QDeadlineTimer& deadline) {
            return int(askAll(c, http, deadline) ? PrintServerAnswer::Answers : PrintServerAnswer::Silent);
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

std::vector<fw::SocketPeer> PrintServerQuestion::Peers() const {
    if (!m_state->done.load()) return {};
    return m_state->peers;
}

PrintServerName PrintServerQuestion::Server() const {
    return m_state->name;
}

JobArrivalQuestion::JobArrivalQuestion(const PrintServerName& server, const QString& queue,
                                       const QString& title, qint64 handedOverForMs)
    : m_state(std::make_shared<PrintServerQuestion::State>()) {
    m_state->name = server;
    startAsking(
        m_state,
        [queue, title, handedOverForMs](const Cups& c, http_t* http, const QDeadlineTimer& deadline) {
            return int(findJob(c, http, deadline, queue, title, handedOverForMs));
        },
        int(JobArrival::Unknown), int(JobArrival::Unknown), int(JobArrival::Unknown));
}

JobArrivalQuestion::~JobArrivalQuestion() = default;

bool JobArrivalQuestion::Done() const {
    return m_state->done.load() || m_state->deadline.hasExpired();
}

int JobArrivalQuestion::MsLeft() const {
    return int(qMax<qint64>(m_state->deadline.remainingTime(), 0));
}

JobArrival JobArrivalQuestion::Answer() const {
    if (!m_state->done.load()) return JobArrival::Unknown;
    return JobArrival(m_state->answer.load());
}

namespace {

// How often the watchdog reads what the watched thread waits on, and, from the silence
// until libcups on that thread is set aside, how often it cuts what it waits on.
constexpr std::chrono::milliseconds kLook(100);
constexpr std::chrono::milliseconds kLookAfterTheSilence(20);
// How often the watched thread's event loop looks whether the server went silent.
constexpr std::chrono::milliseconds kTurn(100);

qint64 steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 cpuNs(clockid_t clock) {
    timespec now{};
    if (::clock_gettime(clock, &now) != 0) return 0;
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// What moved, as far as the watchdog can see: the call the thread waits in, the traffic of
// the server's connections it waits on, and the thread's own processor time (a thread that
// took bytes from a local socket and waits again has used some; one that waits uses none).
struct Movement {
    QByteArray call;
    std::vector<fw::SocketTraffic> traffic;
    qint64 cpu = 0;
    bool operator==(const Movement&) const = default;
};

} // namespace

struct PrintServerWatch::State {
    std::vector<fw::SocketPeer> peers;
    pid_t watched = 0;
    clockid_t watchedCpu{};
    bool cpuKnown = false;
    std::atomic<bool> silent{false};
    std::atomic<bool> setAside{false}; // libcups on the watched thread points at no server
    bool told = false;                 // the watched thread's own
    std::mutex mutex;
    std::condition_variable wake;
    bool ended = false;
    std::thread watchdog;

    void Watch() {
        constexpr qint64 silenceNs = qint64(kServerWaitMs) * 1000000;
        constexpr qint64 answersNs = qint64(kActionAnswersMs) * 1000000;
        qint64 lastLook = steadyNs();
        qint64 lastMove = 0;   // 0: not waiting on the server at the last look
        qint64 answerWait = 0; // the action's waits for answers, all told
        Movement last;
        std::unique_lock<std::mutex> lock(mutex);
        while (!ended) {
            wake.wait_for(lock, silent && !setAside ? kLookAfterTheSilence : kLook);
            if (ended) break;
            const qint64 now = steadyNs();
            const fw::ThreadWait wait = fw::WaitOf(watched);
            if (silent) {
                // Whatever it waits on of the server now fails at once.
                for (const int fd : wait.fds)
                    fw::CutConnection(fd, peers);
                continue;
            }
            Movement seen;
            bool onTheServer = false, sending = false;
            if (wait.kind == fw::ThreadWait::Kind::Reading || wait.kind == fw::ThreadWait::Kind::Writing)
                for (const int fd : wait.fds)
                    if (const std::optional<fw::SocketTraffic> traffic = fw::TrafficTo(fd, peers)) {
                        onTheServer = true;
                        sending = sending || traffic->unsent > 0;
                        seen.traffic.push_back(*traffic);
                    }
            if (!onTheServer) {
                lastMove = 0;
                lastLook = now;
                continue;
            }
            seen.call = wait.call;
            seen.cpu = cpuKnown ? cpuNs(watchedCpu) : 0;
            const bool waitedBefore = lastMove != 0;
            if (!waitedBefore || !(seen == last)) lastMove = now;
            // Waiting for an answer: every byte of the request taken, none of the answer
            // to hand on.
            if (waitedBefore && wait.kind == fw::ThreadWait::Kind::Reading && !sending)
                answerWait += now - lastLook;
            last = std::move(seen);
            lastLook = now;
            if (now - lastMove > silenceNs || answerWait > answersNs) {
                silent = true;
                fw::CutConnectionsTo(peers);
            }
        }
    }
};

PrintServerWatch::PrintServerWatch(std::vector<fw::SocketPeer> peers, std::function<void()> backAfterASilence)
    : m_state(std::make_shared<State>()), m_turns(std::make_unique<QTimer>()) {
    m_state->peers = std::move(peers);
    m_state->watched = pid_t(::syscall(SYS_gettid));
    m_state->cpuKnown = ::pthread_getcpuclockid(::pthread_self(), &m_state->watchedCpu) == 0;
    m_turns->setInterval(kTurn);
    QObject::connect(m_turns.get(), &QTimer::timeout, m_turns.get(),
                     [state = m_state.get(), timer = m_turns.get(), back = std::move(backAfterASilence)] {
                         if (!state->silent.load() || state->told) return;
                         state->told = true;
                         if (const Cups* c = cups()) {
                             c->setServer(kNoServer);
                             state->setAside = true;
                         }
                         // Called from a turn of its own, so that a window it opens does
                         // not hold this timer.
                         if (back) QTimer::singleShot(0, timer, back);
                     });
    m_turns->start();
    if (m_state->peers.empty()) return; // nothing to watch
    try {
        m_state->watchdog = std::thread([state = m_state.get()] { state->Watch(); });
    } catch (const std::system_error&) {
        // No thread to watch on: the action goes on unwatched.
    }
}

PrintServerWatch::~PrintServerWatch() {
    m_turns.reset();
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->ended = true;
    }
    m_state->wake.notify_all();
    if (m_state->watchdog.joinable()) m_state->watchdog.join();
    // Back to the server of CUPS_SERVER or client.conf, read again.
    if (m_state->setAside)
        if (const Cups* c = cups()) c->setServer(nullptr);
}

bool PrintServerWatch::WentSilent() const {
    return m_state->silent.load();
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
