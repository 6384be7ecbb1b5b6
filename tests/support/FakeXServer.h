#pragma once
// A stand-in for an X server at a display address of the test's own: it takes
// connections and then stays silent (a stopped server, a dead forward), answers the
// connection setup with a refusal (a server that wants a cookie: alive), hangs up, or
// passes each connection on to a real X server and holds that server's answers back until
// a time after the connection (a slow ssh forward, a loaded thin-client server).
// Its socket goes with the object, and so do the connections it passes on; a silent one's
// connections wait in its queue.
#include "HeldDisplayNumber.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace velquin::test {

class FakeXServer {
  public:
    enum class Manner { Silent, Refuses, HangsUp, Late };
    // Late passes on to the X server whose local socket is `realServer`
    // ("/tmp/.X11-unix/X<n>": its abstract socket, else the file), its answers held back
    // until `delay` after each connection, then passed on as they come.
    explicit FakeXServer(Manner manner, QByteArray realServer = {}, std::chrono::milliseconds delay = {})
        : m_manner(manner), m_realServer(std::move(realServer)), m_delay(delay) {}
    ~FakeXServer();
    FakeXServer(const FakeXServer&) = delete;
    FakeXServer& operator=(const FakeXServer&) = delete;

    // Listens at a display number of its own (its lock held while the object lives: see
    // HeldDisplayNumber), on the abstract socket an X client tries first
    // ("@/tmp/.X11-unix/X<n>"), leaving the shared folder alone.
    bool ListenLocal();
    // Listens on the socket file `path`.
    bool ListenPath(const QString& path);
    // Listens on 127.0.0.1, port 6000 + a display number of its own (its lock held too, so
    // that no test takes that number for one where nothing answers).
    bool ListenTcp();
    // For DISPLAY: ":<n>", the path, or "127.0.0.1:<n>".
    QByteArray Display() const { return m_display; }
    int Number() const { return m_number; }

  private:
    void serve();
    void relay(int client);
    bool started();
    // Listens where `bind(fd, n)` binds a socket of `domain` for a display number n of its
    // own; the display is `prefix` and n.
    template <typename Bind> bool listenAtOwnNumber(int domain, const QByteArray& prefix, Bind bind);

    Manner m_manner;
    QByteArray m_realServer;
    std::chrono::milliseconds m_delay;
    std::vector<std::thread> m_relays;
    int m_listen = -1;
    int m_stop[2] = {-1, -1};
    int m_number = -1;
    QByteArray m_display;
    std::thread m_thread;
    std::unique_ptr<HeldDisplayNumber> m_held;
};

} // namespace velquin::test
