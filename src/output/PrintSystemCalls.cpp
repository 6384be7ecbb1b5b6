/*
 * Loads libcups at run time into a table of function pointers and builds on it the connection,
 * waiting and status helpers that the print server questions use. Library() supplies the table,
 * which the other helpers take by reference. A caller sets the thread's sign-in rule and server
 * first, then connects, sends requests, and reads the outcome through Heard() or Failed(). Server
 * choice and last status are libcups's per-thread state, so these steps belong on one thread. One
 * deadline object bounds the lookup, the connection and the answers.
 */
#include "PrintSystemCalls.h"

#include <QtGlobal>
#include <cerrno>
#include <dlfcn.h>
#include <optional>
#include <sys/socket.h>

namespace ChangePresentation1::PrintSystem {

namespace {

// F is deduced from the table member, so the untyped symbol is cast to the signature the CUPS
// headers declare for it.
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
        found(library, "cupsSetEncryption", c.setEncryption) && found(library, "cupsSetUser", c.setUser) &&
        found(library, "cupsServer", c.server) && found(library, "cupsEncryption", c.encryption) &&
        found(library, "cupsUser", c.user) && found(library, "httpConnect2", c.connect2) &&
        found(library, "httpReconnect2", c.reconnect2) && found(library, "httpClose", c.close) &&
        found(library, "httpError", c.error) && found(library, "httpAssembleURIf", c.assembleURIf) &&
        found(library, "ippPort", c.port) && found(library, "ippNewRequest", c.newRequest) &&
        found(library, "ippAddString", c.addString) && found(library, "ippAddStrings", c.addStrings) &&
        found(library, "ippAddInteger", c.addInteger) && found(library, "ippAddBoolean", c.addBoolean) &&
        found(library, "cupsDoRequest", c.doRequest) && found(library, "ippFindAttribute", c.findAttribute) &&
        found(library, "ippGetBoolean", c.getBoolean) && found(library, "ippGetInteger", c.getInteger) &&
        found(library, "ippGetString", c.getString) && found(library, "ippGetCount", c.getCount) &&
        found(library, "ippGetName", c.getName) && found(library, "ippGetGroupTag", c.getGroupTag) &&
        found(library, "ippFirstAttribute", c.firstAttribute) &&
        found(library, "ippNextAttribute", c.nextAttribute) && found(library, "ippDelete", c.ippDelete) &&
        found(library, "cupsCreateJob", c.createJob) &&
        found(library, "cupsStartDocument", c.startDocument) &&
        found(library, "cupsWriteRequestData", c.writeRequestData) &&
        found(library, "cupsGetResponse", c.getResponse) && found(library, "httpGetFd", c.getFd) &&
        found(library, "ippGetStatusCode", c.getStatusCode) &&
        found(library, "cupsSetPasswordCB2", c.setPasswordCB2);
    // All or nothing: one missing symbol discards the whole table, so callers may use every member
    // without a null check.
    if (!all) return std::nullopt;
    return c;
}

// The server's addresses as libcups itself finds them for the name its settings give:
// "[::1]" and "::1", "[v1.::1]", an IPv4 address, a host name, "localhost" (both loopback
// addresses) and a local socket's path alike. Nothing when the name names no computer. The
// lookup may take long (a name server that does not answer): it runs on the asking thread,
// which the window's thread does not wait on past its deadline.
http_addrlist_t* serverAddresses(const Cups& c, const QByteArray& server, int port) {
    const QByteArray service = QByteArray::number(port);
    // AF_UNSPEC admits IPv4 and IPv6 alike. The caller owns the list and releases it with
    // addrFreeList.
    return c.addrGetList(server.constData(), AF_UNSPEC, service.constData());
}

// No password for a server that asks: the request is turned away, and the asker tells
// the user why.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) {
    return nullptr;
}

} // namespace

const Cups* Library() {
    // Loaded once, even if threads arrive together. A failure is remembered too, so a later call
    // does not try again. The static storage lets a detached asking thread keep the pointer.
    static const std::optional<Cups> loaded = load();
    return loaded ? &*loaded : nullptr;
}

bool Failed(ipp_status_t status) {
    // Successes run up to 0x0007, so 0x0406 (not found) counts as failed.
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

QString LastReason(const Cups& c) {
    // The text may be null or empty; the fixed sentence then keeps a refusal from being shown
    // without a reason.
    const char* text = c.lastErrorString();
    return text && *text ? QString::fromUtf8(text) : QStringLiteral("the print system refused the request");
}

bool SignInWanted(const Cups& c) {
    const ipp_status_t status = c.lastError();
    return status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED ||
           status == IPP_STATUS_ERROR_NOT_AUTHENTICATED;
}

bool Heard(const Cups& c, const QDeadlineTimer& deadline) {
    // A missing queue (0x0406) lies below the internal error (0x0500) and counts as heard. A
    // cancelled sign-in has libcups's own status 0x1000, above that limit, hence the separate
    // test.
    return !deadline.hasExpired() && (c.lastError() < IPP_STATUS_ERROR_INTERNAL || SignInWanted(c));
}

bool RanOut(const Cups& c, http_t* http, const QDeadlineTimer& deadline) {
    return c.error(http) == ETIMEDOUT || c.error(http) == EAGAIN || deadline.hasExpired();
}

double SecondsLeft(const QDeadlineTimer& deadline) {
    // 2500 ms left gives 2.5. A passed deadline gives 0.001, since the floor of 1 ms keeps the
    // time-out above zero.
    return qMax<qint64>(deadline.remainingTime(), 1) / 1000.0;
}

int KeepWaiting(http_t*, void* data) {
    // libcups calls this each time a wait step ends: 1 waits another step, 0 gives up. The
    // deadline behind the pointer must outlive its use by the connection.
    return static_cast<const QDeadlineTimer*>(data)->hasExpired() ? 0 : 1;
}

void NoSignInOnATerminal(const Cups& c) {
    c.setPasswordCB2(noPassword, nullptr);
}

void UseServer(const Cups& c, const PrintServerName& name) {
    QByteArray named = name.server;
    // "localhost" with port 631 becomes "localhost:631"; a socket path starts with a slash and
    // takes no port.
    if (!named.startsWith('/')) named += ':' + QByteArray::number(name.port);
    c.setServer(named.constData());
    c.setEncryption(http_encryption_t(name.encryption));
}

http_t* Connected(const Cups& c, const PrintServerName& name, const QDeadlineTimer& deadline, bool& late) {
    late = false;
    http_addrlist_t* addresses = serverAddresses(c, name.server, name.port);
    if (!addresses) {
        // A lookup that fails before the deadline means no such server; one that ends after it
        // counts as late.
        late = deadline.hasExpired();
        return nullptr;
    }
    const auto encryption = http_encryption_t(name.encryption);
    // Made without connecting, so that the connection is bounded by the deadline too.
    http_t* http =
        c.connect2(name.server.constData(), name.port, addresses, AF_UNSPEC, encryption, 1, 0, nullptr);
    // Released before the handle is checked, so the early return below does not leak it.
    c.addrFreeList(addresses);
    if (!http) return nullptr;
    c.setTimeout(http, SecondsLeft(deadline), nullptr, nullptr);
    // The lookup may have used up the time, so the deadline is checked again before connecting.
    if (deadline.hasExpired()) {
        late = true;
    } else if (c.reconnect2(http, int(qMax<qint64>(deadline.remainingTime(), 1)), nullptr) == 0) {
        return http;
    } else {
        // Must come before the close, because RanOut reads the error from the connection.
        late = RanOut(c, http, deadline);
    }
    c.close(http);
    return nullptr;
}

QByteArray QueueUri(const Cups& c, const QString& queue) {
    // "office/draft" gives "office", so the address ends in "/printers/office".
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toUtf8();
    char uri[HTTP_MAX_URI];
    c.assembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", c.port(),
                   "/printers/%s", name.constData());
    return uri;
}

} // namespace ChangePresentation1::PrintSystem
