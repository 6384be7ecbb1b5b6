#pragma once
// A session manager of the test's own, speaking the X Session Management Protocol through
// libSM and libICE as a desktop's session manager does: it listens on a local socket
// (SESSION_MANAGER names it), registers the clients that connect, and at a logout asks
// them to save for a shutdown and then to die. It runs only while the test pumps it, and
// accepts any local client (host-based authentication), so no authority file is needed.
#include <QString>
#include <memory>

namespace velquin::test {

class TestSessionManager {
  public:
    TestSessionManager();
    ~TestSessionManager();
    TestSessionManager(const TestSessionManager&) = delete;
    TestSessionManager& operator=(const TestSessionManager&) = delete;

    // Starts listening; false with the reason in Why() when this machine cannot.
    bool Start();
    QString Why() const;
    // The value of SESSION_MANAGER for the clients.
    QString Address() const;

    // Handles what arrived from clients, waiting up to `ms` for something to arrive.
    void Pump(int ms);
    // Whether a client has registered (and not closed its connection since).
    bool HasClient() const;
    // A logout: SaveYourself (save both, shutdown, any interaction) to the client.
    void AskToSaveForShutdown();
    // The logout xsm makes when it is sent SIGTERM: SaveYourself with a local save only,
    // shutdown, no interaction, fast.
    void AskToSaveLocallyForShutdown();
    // Whether the client said it saved, and with what success.
    bool SaveDone() const;
    bool SaveSucceeded() const;
    // After the save, or without one (xsm's "Shutdown Immediately"): the client is told
    // to die.
    void Die();
    // From now on a client that registers is first asked to save its state locally, as
    // xsm asks every client it did not start.
    void SaveAtRegistration();
    // After the save: the user cancelled the logout, and the client is told so.
    void CancelShutdown();
    // Whether the client closed its connection.
    bool ClientGone() const;

    // What libSM's callbacks record.
    struct State;

  private:
    std::unique_ptr<State> m;
};

} // namespace velquin::test
