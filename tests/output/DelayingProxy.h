#pragma once
// A print server seen through a proxy of the test's own: a socket in a temporary folder
// of its own whose connections are passed on to the print server's socket, with the
// server's answers held back for a time, or only the first answer passed on and then
// nothing more (the connections stay open, silent). It runs on a thread of its own,
// ended with the object, which closes every connection and removes the folder.
#include <QByteArray>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace printtest {

class DelayingProxy {
  public:
    enum class Mode {
        Late,            // every answer `delay` late
        FirstAnswerOnly, // the first answer passed on at once, then none
        Throttled,       // the client's bytes passed on at `bytesPerSecond`, answers at once
        Buffering,       // the client's bytes all taken at once, passed on at `bytesPerSecond` (a
                         // buffering proxy in front of a slow server), answers at once
        LateAfterTheJob, // answers at once, but an answer to a request that carried a job's
                         // bytes (more than 8 KB since the last answer) comes `delay` late
    };
    // Where the proxy takes connections: a local socket of its own, or a loopback TCP port
    // over IPv4, IPv6, or both at the same port (as "localhost" names both).
    enum class Listen { LocalSocket, IPv4, IPv6, Localhost };
    DelayingProxy(const QByteArray& serverSocket, Mode mode, std::chrono::milliseconds delay = {},
                  Listen listen = Listen::LocalSocket);
    ~DelayingProxy();
    DelayingProxy(const DelayingProxy&) = delete;
    DelayingProxy& operator=(const DelayingProxy&) = delete;

    // False when the proxy could not be set up.
    bool Ok() const { return !m_listeners.empty(); }
    // From now on no answer is passed on, as in FirstAnswerOnly once the first came.
    void StopAnswering() { m_stopped = true; }
    // From now on the connections open now get no answer; new ones are answered as before
    // (a server whose one connection hangs).
    void StopAnsweringOpenConnections() { m_silenceOpen = true; }
    // From now on, on every connection, the answers to a request that carries a document
    // (sent in chunks, as the print library sends a job's pages) come `delay` late, the
    // server's go-ahead for the document too: a busy server slow to take a job.
    void SlowToTakeDocuments(std::chrono::milliseconds delay) { m_documentDelayMs = int(delay.count()); }
    // The pace of Throttled and Buffering.
    void SetBytesPerSecond(int bytesPerSecond) { m_bytesPerSecond = bytesPerSecond; }
    // The proxy as CUPS_SERVER names it: its socket's path, "127.0.0.1:port", "[::1]:port"
    // or "localhost:port".
    QByteArray Socket() const { return m_socket; }
    // The TCP port (0 on a local socket).
    int Port() const { return m_port; }
    // The client's bytes passed on so far.
    qint64 Passed() const { return m_passed; }

  private:
    void run();

    QByteArray m_server;
    Mode m_mode;
    std::chrono::milliseconds m_delay;
    QTemporaryDir m_folder;
    QByteArray m_socket;
    std::vector<int> m_listeners;
    int m_port = 0;
    std::atomic<qint64> m_passed{0};
    int m_wake[2] = {-1, -1};
    int m_atStop = 0;
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_silenceOpen{false};
    std::atomic<int> m_bytesPerSecond{150000};
    std::atomic<int> m_documentDelayMs{0};
    std::thread m_thread;
};

} // namespace printtest
