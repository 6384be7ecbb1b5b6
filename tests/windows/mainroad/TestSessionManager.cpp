/*
 * Plays the manager's side of the session protocol inside the test process, for one current client
 * at a time. Pump does the receiving: it accepts connections and processes their messages, and
 * libSM then runs the callbacks, which record into the shared State that the query methods read.
 * The asking methods only send, so an answer shows up after a later Pump. The usual order is
 * Start, Pump until HasClient, a save request, Pump until SaveDone, then Die and Pump until
 * ClientGone.
 */
#include "TestSessionManager.h"

#include <QStringList>
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <cstdlib>
#include <poll.h>
#include <vector>

namespace velquin::test {

struct TestSessionManager::State {
    QString why;
    QString address;
    int listenCount = 0;
    IceListenObj* listenObjs = nullptr;
    // Holds the accepted connections, registered or not; the client's own ICE connection is among
    // them, so the two must be dropped together.
    std::vector<IceConn> connections;
    SmsConn client = nullptr;
    bool saveDone = false;
    bool saveSucceeded = false;
    bool clientGone = false;
    bool saveAtRegistration = false;
};

namespace {

// Every local client is accepted: the socket is the test's own.
Bool acceptAnyHost(char*) {
    return True;
}

// The newest registration becomes the client, and clientGone is cleared so that it speaks of this
// one. The generated ID is malloc'ed by libSM and is freed here once the reply has been sent.
Status registerClient(SmsConn conn, SmPointer data, char*) {
    auto* s = static_cast<TestSessionManager::State*>(data);
    char* id = SmsGenerateClientID(conn);
    const Status ok = SmsRegisterClientReply(conn, id);
    std::free(id);
    s->client = conn;
    s->clientGone = false;
    // As xsm does for a client it did not start itself: a first save of its state, local
    // only, with no shutdown and no interaction.
    if (ok && s->saveAtRegistration) SmsSaveYourself(conn, SmSaveLocal, False, SmInteractStyleNone, False);
    return ok;
}

void interactRequest(SmsConn conn, SmPointer, int) {
    // A logout lets a client ask its user; the program must not need to.
    SmsInteract(conn);
}

// These messages change nothing that is recorded, but newClient announces a callback for each of
// them in its mask, so a function has to be there.
void interactDone(SmsConn, SmPointer, Bool) {}
void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
// Phase 2 normally waits until the other clients have finished their first phase; with a single
// client it can be granted at once.
void saveYourselfPhase2Request(SmsConn conn, SmPointer) {
    SmsSaveYourselfPhase2(conn);
}

// Runs for the save at registration too, so SaveDone can be true before any logout was asked for.
void saveYourselfDone(SmsConn, SmPointer data, Bool success) {
    auto* s = static_cast<TestSessionManager::State*>(data);
    s->saveDone = true;
    s->saveSucceeded = success;
}

void closeConnection(SmsConn conn, SmPointer data, int count, char** reasons) {
    auto* s = static_cast<TestSessionManager::State*>(data);
    SmFreeReasons(count, reasons);
    if (conn == s->client) {
        s->client = nullptr;
        s->clientGone = true;
    }
    // The ICE connection is fetched before SmsCleanUp frees conn. With negotiation off it closes
    // without asking the peer, and Pump drops the pointer from its list when it sees the closed
    // status.
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
}

// The callback owns the array and every property in it, so both are freed although the values are
// not kept.
void setProperties(SmsConn, SmPointer, int count, SmProp** props) {
    for (int i = 0; i < count; ++i)
        SmFreeProperty(props[i]);
    std::free(props);
}

void deleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

// Nothing was kept from setProperties, so the answer is an empty list; the client still needs a
// reply.
void getProperties(SmsConn conn, SmPointer) {
    SmsReturnProperties(conn, 0, nullptr);
}

Status newClient(SmsConn, SmPointer data, unsigned long* mask, SmsCallbacks* cb, char**) {
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    cb->register_client = {registerClient, data};
    cb->interact_request = {interactRequest, data};
    cb->interact_done = {interactDone, data};
    cb->save_yourself_request = {saveYourselfRequest, data};
    cb->save_yourself_phase2_request = {saveYourselfPhase2Request, data};
    cb->save_yourself_done = {saveYourselfDone, data};
    cb->close_connection = {closeConnection, data};
    cb->set_properties = {setProperties, data};
    cb->delete_properties = {deleteProperties, data};
    cb->get_properties = {getProperties, data};
    // A nonzero status accepts the client.
    return 1;
}

// A client that vanished without closing: its connection is dropped quietly.
void ignoreIOError(IceConn) {}

} // namespace

TestSessionManager::TestSessionManager() : m(std::make_unique<State>()) {}

// Without negotiation the close does not wait for a client that may have stopped answering. The
// listen objects are still null if Start never got as far as listening.
TestSessionManager::~TestSessionManager() {
    for (IceConn c : m->connections) {
        IceSetShutdownNegotiation(c, False);
        IceCloseConnection(c);
    }
    if (m->listenObjs) IceFreeListenObjs(m->listenCount, m->listenObjs);
}

bool TestSessionManager::Start() {
    char error[256] = {};
    // Set before any connection exists: libICE's default handler ends the process on an I/O error,
    // which would take the test down with the client. The handler is process-wide.
    IceSetIOErrorHandler(ignoreIOError);
    if (!SmsInitialize("Velquin tests", "1.0", newClient, m.get(), acceptAnyHost, sizeof error, error)) {
        m->why = QStringLiteral("libSM cannot start a session manager: ") + QString::fromLocal8Bit(error);
        return false;
    }
    if (!IceListenForConnections(&m->listenCount, &m->listenObjs, sizeof error, error) ||
        m->listenCount == 0) {
        m->why = QStringLiteral("libICE cannot listen: ") + QString::fromLocal8Bit(error);
        return false;
    }
    for (int i = 0; i < m->listenCount; ++i)
        IceSetHostBasedAuthProc(m->listenObjs[i], acceptAnyHost);
    // Only the local socket: the clients are on this machine.
    char* ids = IceComposeNetworkIdList(m->listenCount, m->listenObjs);
    const QStringList all = QString::fromLocal8Bit(ids).split(QLatin1Char(','));
    std::free(ids);
    // The IDs come as one comma-separated string: from "tcp/box:5000,local/box:a" the address
    // becomes "local/box:a".
    for (const QString& id : all)
        if (id.startsWith(QStringLiteral("local/"))) m->address = id;
    if (m->address.isEmpty()) {
        m->why = QStringLiteral("libICE listens on no local socket");
        return false;
    }
    return true;
}

QString TestSessionManager::Why() const {
    return m->why;
}

QString TestSessionManager::Address() const {
    return m->address;
}

// The poll list holds the listeners first, then the connections in their stored order, so
// connection k sits at listenCount + k. A timeout or a failed poll returns with nothing changed.
void TestSessionManager::Pump(int ms) {
    std::vector<pollfd> fds;
    for (int i = 0; i < m->listenCount; ++i)
        fds.push_back({IceGetListenConnectionNumber(m->listenObjs[i]), POLLIN, 0});
    for (IceConn c : m->connections)
        fds.push_back({IceConnectionNumber(c), POLLIN, 0});
    if (::poll(fds.data(), fds.size(), ms) <= 0) return;
    for (int i = 0; i < m->listenCount; ++i) {
        if (!(fds[size_t(i)].revents & POLLIN)) continue;
        IceAcceptStatus status;
        IceConn c = IceAcceptConnection(m->listenObjs[i], &status);
        if (c && status == IceAcceptSuccess) m->connections.push_back(c);
    }
    std::vector<IceConn> open;
    for (size_t k = 0; k < m->connections.size(); ++k) {
        IceConn c = m->connections[k];
        const size_t at = size_t(m->listenCount) + k;
        // A connection accepted just above has no poll entry yet: with 2 listeners and 1 old
        // connection there are 3 entries, and the new one gets index 3. The size test must come
        // first; it keeps such a connection for the next Pump.
        if (at >= fds.size() || !(fds[at].revents & (POLLIN | POLLHUP | POLLERR))) {
            open.push_back(c);
            continue;
        }
        const IceProcessMessagesStatus status = IceProcessMessages(c, nullptr, nullptr);
        // Closed by the client's own goodbye: the connection is gone already.
        if (status == IceProcessMessagesConnectionClosed) continue;
        if (status == IceProcessMessagesIOError || IceConnectionStatus(c) == IceConnectRejected) {
            // If the lost connection was the client's, the client is cleared before the close, so
            // that later requests do not send on a freed connection.
            if (m->client && SmsGetIceConnection(m->client) == c) {
                SmsCleanUp(m->client);
                m->client = nullptr;
                m->clientGone = true;
            }
            IceSetShutdownNegotiation(c, False);
            IceCloseConnection(c);
            continue;
        }
        open.push_back(c);
    }
    m->connections = open;
}

bool TestSessionManager::HasClient() const {
    return m->client != nullptr;
}

void TestSessionManager::AskToSaveForShutdown() {
    // Clears the result of an earlier save already received. saveSucceeded keeps its old value, so
    // it means something only once SaveDone is true again.
    m->saveDone = false;
    if (m->client) SmsSaveYourself(m->client, SmSaveBoth, True, SmInteractStyleAny, False);
}

void TestSessionManager::AskToSaveLocallyForShutdown() {
    m->saveDone = false;
    if (m->client) SmsSaveYourself(m->client, SmSaveLocal, True, SmInteractStyleNone, True);
}

bool TestSessionManager::SaveDone() const {
    return m->saveDone;
}

bool TestSessionManager::SaveSucceeded() const {
    return m->saveSucceeded;
}

// Only sends the message; ClientGone turns true in a later Pump, when the client has closed or its
// connection has failed.
void TestSessionManager::Die() {
    if (m->client) SmsDie(m->client);
}

void TestSessionManager::SaveAtRegistration() {
    // Read in registerClient, so it has no effect on a client that has already registered.
    m->saveAtRegistration = true;
}

void TestSessionManager::CancelShutdown() {
    if (m->client) SmsShutdownCancelled(m->client);
}

// Not the opposite of HasClient: before the first registration both are false.
bool TestSessionManager::ClientGone() const {
    return m->clientGone;
}

} // namespace velquin::test
