#include "PrintQueue.h"
#include "PrintSystemCalls.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <pwd.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ChangePresentation1 {

using namespace PrintSystem;

namespace {

// How long a print action waits for the print server before it goes on without it. A
// print server that works answers in a fraction of a second; libcups itself would wait
// half a minute for a connection and a minute for each answer.
constexpr int kServerWaitMs = 3000;

// Never a socket: a connection to it is refused at once.
constexpr const char* kNoServer = "/dev/null";

} // namespace

struct PrintServerQuestion::State {
    QDeadlineTimer deadline{kServerWaitMs};
    PrintServerName name;
    // The name was given, or read from the settings by the asking thread (libcups reads
    // them from the home's configuration folder too, so never on the window's thread).
    // `name` is written before this and read only once it is true.
    std::atomic<bool> named{false};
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
    const bool answered = response && Heard(c, deadline) && !Failed(c.lastError());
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
    c.setTimeout(http, kWaitStepS, KeepWaiting, const_cast<QDeadlineTimer*>(&deadline));
    cups_dest_t* dests = nullptr;
    const int count = c.getDests2(http, &dests);
    bool answered = Heard(c, deadline);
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
// Connects to the server the state names, all bounded by its deadline, and asks it;
// `missing` and `silent` are the answers where it is not there or not in time.
int askServer(const Cups& c, PrintServerQuestion::State& state, const Questions& questions, int missing,
              int silent) {
    const QDeadlineTimer& deadline = state.deadline;
    if (!state.named) {
        state.name = NamedPrintServer();
        state.named = true;
    }
    NoSignInOnATerminal(c);
    UseServer(c, state.name);
    bool late = false;
    http_t* http = Connected(c, state.name, deadline, late);
    if (!http) return late ? silent : missing;
    const int answer = questions(c, http, deadline);
    c.close(http);
    return answer;
}

// Runs the questions on a thread of their own; without one, or without the print library,
// the answer is `otherwise` at once.
void startAsking(const std::shared_ptr<PrintServerQuestion::State>& state, Questions questions, int missing,
                 int silent, int otherwise) {
    const Cups* c = Library();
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

// The user's name as libcups takes it by default, from the user database.
QByteArray userName() {
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> text(16384);
    if (::getpwuid_r(::getuid(), &entry, text.data(), text.size(), &found) == 0 && found && found->pw_name)
        return QByteArray(found->pw_name);
    return QByteArrayLiteral("anonymous");
}

} // namespace

PrintServerName NamedPrintServer() {
    PrintServerName name;
    if (const Cups* c = Library()) {
        // "host:port" and "/version=" taken apart by libcups.
        name.server = c->server();
        name.port = c->port();
        name.encryption = int(c->encryption());
    }
    return name;
}

bool PrintLibraryLoaded() {
    return Library() != nullptr;
}

std::optional<QString> QueueRefusal(const QString& queue) {
    if (queue.section(QLatin1Char('/'), 0, 0).isEmpty()) return QStringLiteral("no print queue was chosen");
    const Cups* c = Library();
    if (!c) return QStringLiteral("the print system's library is not installed");
    NoSignInOnATerminal(*c);
    const QByteArray uri = QueueUri(*c, queue);
    ipp_t* request = c->newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    c->addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    c->addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-is-accepting-jobs");
    ipp_t* response = c->doRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::optional<QString> refusal;
    if (!response || Failed(c->lastError())) {
        refusal = LastReason(*c);
    } else {
        ipp_attribute_t* accepting = c->findAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        if (accepting && !c->getBoolean(accepting, 0))
            refusal = QStringLiteral("the print queue is not accepting jobs");
    }
    c->ippDelete(response);
    return refusal;
}

std::optional<QString> SubmissionRefusal() {
    const Cups* c = Library();
    if (!c) return QStringLiteral("the print system's library is not installed");
    if (Failed(c->lastError())) return LastReason(*c);
    return std::nullopt;
}

PrintServerQuestion::PrintServerQuestion() : m_state(std::make_shared<State>()) {
    ask(m_state);
}

PrintServerQuestion::PrintServerQuestion(const PrintServerName& server) : m_state(std::make_shared<State>()) {
    m_state->name = server;
    m_state->named = true;
    ask(m_state);
}

void PrintServerQuestion::ask(const std::shared_ptr<State>& state) {
    // Without the print library there is no print server to wait on: Qt prints to files.
    startAsking(
        state,
        [state = state.get()](const Cups& c, http_t* http, const QDeadlineTimer& deadline) {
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
    // Settings that did not answer name no server: only a PDF file can be printed.
    if (!m_state->done.load()) return m_state->named ? PrintServerAnswer::Silent : PrintServerAnswer::Missing;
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
    return m_state->named ? m_state->name : PrintServerName();
}

PrintServerAnswer AskPrintServer() {
    const PrintServerQuestion question;
    while (!question.Done())
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    return question.Answer();
}

PrintServerSetAside::PrintServerSetAside() {
    const Cups* c = Library();
    if (!c) return;
    c->setServer(kNoServer);
    // Every setting libcups would otherwise read on this thread from the settings files,
    // the one in the home's configuration folder among them, at the first call of the
    // action that wants one (Qt's print support makes such calls as its printers are made).
    // Nothing is sent anywhere from this thread meanwhile.
    c->setEncryption(HTTP_ENCRYPTION_IF_REQUESTED);
    c->setUser(userName().constData());
}

PrintServerSetAside::~PrintServerSetAside() {
    // Back to the server of CUPS_SERVER or client.conf, read again.
    if (const Cups* c = Library()) c->setServer(nullptr);
}

} // namespace ChangePresentation1
