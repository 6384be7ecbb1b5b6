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
#include <mutex>
#include <netdb.h>
#include <pthread.h>
#include <system_error>
#include <thread>
#include <time.h>

namespace ChangePresentation1 {

namespace {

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

QString lastReason() {
    const char* text = cupsLastErrorString();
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
http_addrlist_t* serverAddresses(const QByteArray& server, int port, const QDeadlineTimer& deadline,
                                 bool& late) {
    const QByteArray service = QByteArray::number(port);
    if (server.startsWith('/') || server.compare("localhost", Qt::CaseInsensitive) == 0)
        return httpAddrGetList(server.constData(), AF_UNSPEC, service.constData());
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
bool ranOut(http_t* http, const QDeadlineTimer& deadline) {
    return httpError(http) == ETIMEDOUT || httpError(http) == EAGAIN || deadline.hasExpired();
}

// Every wait for an answer looks at the deadline this often.
constexpr double kWaitStepS = 0.1;
// How often the waiting thread looks whether the answer is in.
constexpr int kPollMs = 10;
// About as many requests as Qt's print support makes to the print server for the Print
// window of one print and the job (its list of queues and the default one, then the
// details of each queue it opens, once for the printer object and again for the window).
constexpr int kRequestsOfAnAction = 30;
// Queues whose details are asked besides the default one: Qt asks only of those it opens.
constexpr int kOtherQueuesAsked = 3;

// Keeps a wait for an answer going until the deadline.
int keepWaiting(http_t*, void* data) {
    return static_cast<const QDeadlineTimer*>(data)->hasExpired() ? 0 : 1;
}

// Whether the print server took the last request of this thread: any answer counts,
// an error status too (a queue not found is an answer), but no answer in time, a
// connection that broke, or the print server's own failure does not.
bool heard(const QDeadlineTimer& deadline) {
    return !deadline.hasExpired() && cupsLastError() < IPP_STATUS_ERROR_INTERNAL;
}

} // namespace

struct PrintServerQuestion::State {
    QDeadlineTimer deadline{kServerWaitMs};
    QByteArray server;
    int port = 0;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
    std::atomic<bool> done{false};
    std::atomic<int> answer{int(PrintServerAnswer::Silent)};
    // Written by the asking thread before done, read only once done.
    std::vector<fw::SocketPeer> peers;
};

namespace {

// The questions of a print action, asked on the connection, bounded by the deadline;
// true when every one was answered in time and quickly enough.
bool askAll(http_t* http, const QDeadlineTimer& deadline) {
    QElapsedTimer clock;
    clock.start();
    httpSetTimeout(http, kWaitStepS, keepWaiting, const_cast<QDeadlineTimer*>(&deadline));
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http, &dests);
    int asked = 2; // the list of queues and the default queue
    bool answered = heard(deadline);
    // The default queue first (Qt opens it for every printer object), then a few others.
    QList<const cups_dest_t*> queues, others;
    for (int i = 0; i < count; ++i)
        if (dests[i].is_default)
            queues.append(&dests[i]);
        else if (others.size() < kOtherQueuesAsked)
            others.append(&dests[i]);
    queues += others;
    for (const cups_dest_t* queue : queues) {
        if (!answered) break;
        cups_dest_t* named = cupsGetNamedDest(http, queue->name, queue->instance);
        ++asked;
        answered = heard(deadline);
        if (named && answered) {
            cups_dinfo_t* info = cupsCopyDestInfo(http, named);
            ++asked;
            answered = heard(deadline) && info;
            cupsFreeDestInfo(info);
        }
        cupsFreeDests(named ? 1 : 0, named);
    }
    cupsFreeDests(count, dests);
    if (!answered) return false;
    // Answers in time but slow: Qt's own questions, asked one after another, would take
    // longer than the deadline.
    return clock.elapsed() * kRequestsOfAnAction <= qint64(kServerWaitMs) * asked;
}

PrintServerAnswer askServer(PrintServerQuestion::State& state) {
    const QDeadlineTimer& deadline = state.deadline;
    // This thread's libcups asks the server the asker's settings name.
    QByteArray named = state.server;
    if (!named.startsWith('/')) named += ':' + QByteArray::number(state.port);
    cupsSetServer(named.constData());
    cupsSetEncryption(state.encryption);
    bool late = false;
    http_addrlist_t* addresses = serverAddresses(state.server, state.port, deadline, late);
    if (!addresses) return late ? PrintServerAnswer::Silent : PrintServerAnswer::Missing;
    for (const http_addrlist_t* at = addresses; at; at = at->next)
        state.peers.emplace_back(&at->addr.addr, socklen_t(httpAddrLength(&at->addr)));
    // Made without connecting, so that the connection and an encrypted start are bounded
    // by the deadline too (libcups's own bound is half a minute, then a minute).
    http_t* http = httpConnect2(state.server.constData(), state.port, addresses, AF_UNSPEC, state.encryption,
                                1, 0, nullptr);
    httpAddrFreeList(addresses);
    if (!http) return PrintServerAnswer::Missing;
    httpSetTimeout(http, secondsLeft(deadline), nullptr, nullptr);
    PrintServerAnswer answer;
    if (deadline.hasExpired())
        answer = PrintServerAnswer::Silent;
    else if (httpReconnect2(http, int(qMax<qint64>(deadline.remainingTime(), 1)), nullptr) != 0)
        answer = ranOut(http, deadline) ? PrintServerAnswer::Silent : PrintServerAnswer::Missing;
    else
        answer = askAll(http, deadline) ? PrintServerAnswer::Answers : PrintServerAnswer::Silent;
    httpClose(http);
    return answer;
}

void ask(PrintServerQuestion::State& state) {
    state.answer = int(askServer(state));
    state.done = true;
}

} // namespace

std::optional<QString> QueueRefusal(const QString& queue) {
    // Jobs go to the queue without its instance, as Qt sends them.
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toUtf8();
    if (name.isEmpty()) return QStringLiteral("no print queue was chosen");
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", name.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-is-accepting-jobs");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::optional<QString> refusal;
    if (!response || failed(cupsLastError())) {
        refusal = lastReason();
    } else {
        ipp_attribute_t* accepting = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        if (accepting && !ippGetBoolean(accepting, 0))
            refusal = QStringLiteral("the print queue is not accepting jobs");
    }
    ippDelete(response);
    return refusal;
}

std::optional<QString> SubmissionRefusal() {
    if (failed(cupsLastError())) return lastReason();
    return std::nullopt;
}

PrintServerQuestion::PrintServerQuestion() : m_state(std::make_shared<State>()) {
    // The server, port and encryption as this thread's settings give them ("host:port"
    // and "/version=" taken apart); the thread that asks is pointed at the same.
    m_state->server = cupsServer();
    m_state->port = ippPort();
    m_state->encryption = cupsEncryption();
    try {
        std::thread([state = m_state] { ask(*state); }).detach();
    } catch (const std::system_error&) {
        // No thread to ask on: the print server is not waited on.
        m_state->done = true;
    }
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

namespace {

// How often the watched thread gives its heartbeat, and how often the watchdog looks at
// it; once the server went silent, how often the watchdog looks for new connections.
constexpr std::chrono::milliseconds kHeartbeat(100);
constexpr std::chrono::milliseconds kLookForNewConnections(20);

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

} // namespace

struct PrintServerWatch::State {
    std::vector<fw::SocketPeer> peers;
    // The watched thread's own processor time: a thread waiting on the print server
    // uses none, one drawing a long job without a turn of its event loop uses it all.
    clockid_t watchedCpu{};
    bool cpuKnown = false;
    std::atomic<qint64> beatNs{0};
    std::atomic<bool> silent{false};
    bool told = false; // the watched thread's own
    std::mutex mutex;
    std::condition_variable wake;
    bool ended = false;
    std::thread watchdog;

    void Beat() { beatNs = steadyNs(); }

    void Watch() {
        constexpr qint64 deadlineNs = qint64(kServerWaitMs) * 1000000;
        qint64 lastLook = steadyNs();
        qint64 lastCpu = cpuKnown ? cpuNs(watchedCpu) : 0;
        qint64 waitingSince = 0; // since when the thread has used hardly any processor time
        std::unique_lock<std::mutex> lock(mutex);
        while (!ended) {
            wake.wait_for(lock, silent ? kLookForNewConnections : kHeartbeat);
            if (ended) break;
            const qint64 now = steadyNs();
            const qint64 cpu = cpuKnown ? cpuNs(watchedCpu) : 0;
            if (!cpuKnown || (cpu - lastCpu) * 2 < now - lastLook) {
                if (waitingSince == 0) waitingSince = lastLook;
            } else {
                waitingSince = 0;
            }
            lastLook = now;
            lastCpu = cpu;
            // Held: waiting, with no heartbeat, for longer than the deadline.
            if (!silent && waitingSince != 0 && now - std::max(waitingSince, beatNs.load()) > deadlineNs)
                silent = true;
            if (silent) fw::CutConnectionsTo(peers);
        }
    }
};

PrintServerWatch::PrintServerWatch(std::vector<fw::SocketPeer> peers, std::function<void()> backAfterASilence)
    : m_state(std::make_shared<State>()), m_heartbeat(std::make_unique<QTimer>()) {
    m_state->peers = std::move(peers);
    m_state->cpuKnown = ::pthread_getcpuclockid(::pthread_self(), &m_state->watchedCpu) == 0;
    m_state->Beat();
    m_heartbeat->setInterval(kHeartbeat);
    QObject::connect(m_heartbeat.get(), &QTimer::timeout, m_heartbeat.get(),
                     [state = m_state.get(), timer = m_heartbeat.get(), back = std::move(backAfterASilence)] {
                         state->Beat();
                         if (!state->silent.load() || state->told) return;
                         state->told = true;
                         // Called from a turn of its own, so that a window it opens does
                         // not hold the heartbeat.
                         if (back) QTimer::singleShot(0, timer, back);
                     });
    m_heartbeat->start();
    if (m_state->peers.empty()) return; // nothing to cut
    try {
        m_state->watchdog = std::thread([state = m_state.get()] { state->Watch(); });
    } catch (const std::system_error&) {
        // No thread to watch on: the action goes on unwatched, as before.
    }
}

PrintServerWatch::~PrintServerWatch() {
    m_heartbeat.reset();
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->ended = true;
    }
    m_state->wake.notify_all();
    if (m_state->watchdog.joinable()) m_state->watchdog.join();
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
    cupsSetServer(kNoServer);
}

PrintServerSetAside::~PrintServerSetAside() {
    // Back to the server of CUPS_SERVER or client.conf, read again.
    cupsSetServer(nullptr);
}

} // namespace ChangePresentation1
