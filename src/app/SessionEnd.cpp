#include "SessionEnd.h"

#include "Messages.h"
#include "ProgramExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace SessionEnd {

namespace {

// The pipe from the signal handler to the event loop. Set before the handler is.
int signalPipe[2] = {-1, -1};

// Only what is safe in a signal handler: one write to the pipe, errno kept.
extern "C" void onEndSignal(int signo) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signo);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

struct Keeper {
    std::function<void()> keep;
    KeepAt when;
};

std::vector<Keeper>& keepers() {
    static std::vector<Keeper> list;
    return list;
}

void runKeepers() {
    for (const Keeper& k : keepers())
        if (k.keep) k.keep();
}

// Whether the session manager has asked the program to save: from then on a quit event
// that the program did not send itself is the session manager's order to die.
bool askedToSave = false;
// Set while the program sends its own quit event, and from the closing of the last
// window until the quit event Qt posts for it.
bool quittingItself = false;
bool quittingAfterLastWindow = false;

// Qt hands the session manager's order to die to the application object as a quit
// event, which would close every window as if the user had closed it (each window's
// handler running on, a window deleted under a handler that runs a set). It is taken for
// the end of the session instead, before Qt sees it.
class DieFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Quit || watched != QCoreApplication::instance() || quittingItself)
            return false;
        if (ChangePresentation1::SessionEnding()) return true;
        if (std::exchange(quittingAfterLastWindow, false)) return false;
        if (!askedToSave) return false;
        End();
        return true;
    }
};

// A program ended from within its platform plug-in (Qt ends it with exit(1) when the
// display connection breaks) still keeps what the end of a session keeps, as far as it
// can be kept without windows. A program that ended its own way (its main returned, its
// application object gone, or its session ended already) has nothing left open.
extern "C" void keepAtExit() {
    if (ChangePresentation1::SessionEnding() || !QCoreApplication::instance()) return;
    // Qt's own status for a lost display, kept should the exit have to be cut short.
    AppStart::WatchProgramExit(1);
    ChangePresentation1::BeginSessionEnd();
    runKeepers();
}

// A signal the program was started to ignore (nohup) stays ignored.
void handle(int signo) {
    struct sigaction old {};
    if (::sigaction(signo, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signo, &action, nullptr);
}

} // namespace

void Install() {
    static bool installed = false;
    QCoreApplication* app = QCoreApplication::instance();
    if (installed || !app) return;
    installed = true;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, app);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
            unsigned char bytes[16];
            for (int reads = 0; reads < 64 && ::read(signalPipe[0], bytes, sizeof bytes) > 0; ++reads) {
            }
            End();
        });
        handle(SIGTERM);
        handle(SIGHUP);
        // Ctrl-C in the terminal that started the program (its whole process group).
        handle(SIGINT);
    }
    std::atexit(keepAtExit);
    // A logout through the session manager asks every program to save, then to die; the
    // user may cancel it between the two. The request to save keeps what can be kept and
    // ends nothing; the order to die ends the session.
    if (auto* gui = qobject_cast<QGuiApplication*>(app)) {
        QObject::connect(
            gui, &QGuiApplication::commitDataRequest, gui,
            [](QSessionManager&) {
                askedToSave = true;
                Save();
            },
            Qt::DirectConnection);
        // A save of the program's state alone (a local save: xsm's at a client's start and
        // at its logout on SIGTERM) is a request to save too, though Qt asks the program
        // to commit nothing: the order to die may follow it all the same. Were it not
        // counted, that order would reach Qt as a plain quit, which closes every window
        // as the user would, and a window that asks before it closes holds the program.
        QObject::connect(
            gui, &QGuiApplication::saveStateRequest, gui, [](QSessionManager&) { askedToSave = true; },
            Qt::DirectConnection);
        gui->installEventFilter(new DieFilter(gui));
        // The quit Qt posts when the last window closes is the program's own, also after a
        // logout the user cancelled.
        QObject::connect(gui, &QGuiApplication::lastWindowClosed, gui, [] {
            if (QGuiApplication::quitOnLastWindowClosed()) quittingAfterLastWindow = true;
        });
    }
}

void End() {
    if (ChangePresentation1::SessionEnding()) return;
    // A terminal or pipe gone with the session must not end the program half-way
    // through a save when something is written to it.
    ::signal(SIGPIPE, SIG_IGN);
    ChangePresentation1::BeginSessionEnd();
    runKeepers();
    // Every running event loop ends, and so does every one started from here on: the
    // modal windows return as closed without a choice, and whatever the keepers did not
    // reach (a set between its windows, or asking whether to keep itself) leaves through
    // its own leaving save on the way out, asking nothing.
    QCoreApplication::exit(0);
}

void Save() {
    if (ChangePresentation1::SessionEnding()) return;
    for (const Keeper& k : keepers())
        if (k.keep && k.when == KeepAt::SessionEndAndSaveRequest) k.keep();
}

void AddKeeper(std::function<void()> keeper, KeepAt when) {
    keepers().push_back({std::move(keeper), when});
}

void QuitProgram() {
    quittingItself = true;
    QCoreApplication::quit();
    quittingItself = false;
}

} // namespace SessionEnd
