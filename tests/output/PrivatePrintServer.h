#pragma once
// A print server of the test's own: CUPS's scheduler (cupsd) in the foreground, listening
// only on a socket in a temporary folder, with its own configuration, spool, cache, state
// and log folders, and a backend of its own that keeps every job it prints as files the
// test reads: the PDF and the options the job carried. Its queues are made from small
// PPD files whose default paper is A4 or Letter and which pass PDF straight through.
// Clients (libcups, and so Qt's print support) find it through CUPS_SERVER; the system's
// print server and its settings are never used.
#include <QByteArray>
#include <QProcess>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace printtest {

// One job as the keeping backend got it.
struct KeptJob {
    QByteArray pdf;
    QString options; // the job's copies and options as the backend was given them, "name=value ..."
    QString title;   // the job's name at the queue
    // The size of the first page in points (its MediaBox), or nothing.
    std::optional<QSizeF> FirstPageSize() const;
    // The value of one option, or nothing.
    std::optional<QString> Option(const QString& name) const;
};

class PrivatePrintServer {
  public:
    // Makes the server's folder and points libcups at it (CUPS_SERVER, and CUPS_SERVERROOT
    // so that no system-wide client settings or saved options are read). Must come before
    // anything asks libcups or Qt's print support for a printer.
    PrivatePrintServer();
    // Stops the scheduler; the folder goes with the object.
    ~PrivatePrintServer();
    PrivatePrintServer(const PrivatePrintServer&) = delete;
    PrivatePrintServer& operator=(const PrivatePrintServer&) = delete;

    // Starts the scheduler once and waits (bounded) until it answers; false when this
    // machine cannot run it, with the reason in Why(). The scheduler ends with the test
    // program however that ends (killed, or stopped by a time-out), as long as the thread
    // that started it lives: start it from the main thread.
    bool Start();
    QString Why() const { return m_why; }
    // The socket the server listens on.
    QByteArray Socket() const;

    // Stops the scheduler as a service restart does (told to end), or kills it outright;
    // its queues and the jobs it kept stay in its folders.
    void StopScheduler(bool killOutright);
    // Starts the scheduler again after StopScheduler and waits (bounded) until it answers.
    bool StartScheduler();

    // Adds an accepting, started queue whose default paper is "A4" or "Letter".
    bool AddQueue(const QString& name, const QString& defaultPaper);
    bool MakeDefault(const QString& queue);
    // `reason` is the queue's state message, as an administrator gives it ("paper jam").
    bool RefuseJobs(const QString& queue, const QString& reason = {});
    bool Stop(const QString& queue, const QString& reason = {});
    // The queue then wants a user name and password (HTTP Basic) before it takes a job, as
    // a school's staff printer does; no account is given to the tests.
    bool RequireSignIn(const QString& queue);
    bool Restart(const QString& queue);
    bool Remove(const QString& queue);
    // Cancels every job the queue still holds.
    bool CancelAll(const QString& queue);

    // The jobs the queue printed so far, in order.
    QList<KeptJob> Kept(const QString& queue) const;
    // Waits (bounded) until the queue printed `count` jobs or has no job left to print
    // (none waiting, none printing), then returns all it printed.
    QList<KeptJob> WaitForKept(const QString& queue, int count) const;
    // The jobs waiting in the queue, not yet printed.
    int Waiting(const QString& queue) const;
    // Of those, the ones that print without a release (not held).
    int Printable(const QString& queue) const;

  private:
    bool run(const QString& tool, const QStringList& arguments);
    bool launch();
    QString path(const QString& relative) const { return m_folder.filePath(relative); }
    QString keptFolder(const QString& queue) const { return path(QStringLiteral("kept/") + queue); }

    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_cupsd;
    QString m_why;
    bool m_tried = false;
    int m_atStop = 0;
};

} // namespace printtest
