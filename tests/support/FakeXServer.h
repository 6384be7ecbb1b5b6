#pragma once
// A stand-in for an X server at a display address of the test's own: it takes
// connections and then stays silent (a stopped server, a dead forward), answers the
// connection setup with a refusal (a server that wants a cookie: alive), or hangs up.
// Its socket goes with the object; a silent one's connections wait in its queue.
#include <QByteArray>
#include <QString>
#include <thread>

namespace velquin::test {

class FakeXServer {
  public:
    enum class Manner { Silent, Refuses, HangsUp };
    explicit FakeXServer(Manner manner) : m_manner(manner) {}
    ~FakeXServer();
    FakeXServer(const FakeXServer&) = delete;
    FakeXServer& operator=(const FakeXServer&) = delete;

    // Listens at a free local display number, on the abstract socket an X client tries
    // first ("@/tmp/.X11-unix/X<n>"), leaving the shared folder alone.
    bool ListenLocal();
    // Listens on the socket file `path`.
    bool ListenPath(const QString& path);
    // Listens on 127.0.0.1, port 6000 + a free display number.
    bool ListenTcp();
    // For DISPLAY: ":<n>", the path, or "127.0.0.1:<n>".
    QByteArray Display() const { return m_display; }
    int Number() const { return m_number; }

  private:
    void serve();
    bool started();

    Manner m_manner;
    int m_listen = -1;
    int m_stop[2] = {-1, -1};
    int m_number = -1;
    QByteArray m_display;
    std::thread m_thread;
};

} // namespace velquin::test
