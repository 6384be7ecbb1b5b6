#include "PrintDialogs.h"
#include "PrintDialogsWindow.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "Folders.h"
#include "HistoryTable.h"
#include "Messages.h"
#include "PdfFileSave.h"
#include "PrintJob.h"
#include "PrintQueue.h"
#include "Questions.h"
#include "QueueJob.h"
#include "Scores.h"
#include "SignInSettle.h"
#include "WindowPlacement.h"
#include "fw_application.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace PrintDialogs {

namespace {

// The print error, with what the queue, the print server or the folder said where it is
// known: the advice to look at Page Setup only where nothing better is known.
void printError(const QString& why = {}) {
    if (why.trimmed().isEmpty()) {
        ChangePresentation1::ResComment(
            QStringLiteral("A Printing Error Occurred."), QStringLiteral("Print Error..."),
            QStringLiteral(
                "A printing error has occurred.  Please check that you have a valid printer selected under "
                "File-Page Setup and adjust your settings if necessary.  You may wish to save the print "
                "output to a file and attempt printing later."));
        return;
    }
    QString reason = why.trimmed();
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    ChangePresentation1::ResComment(
        QStringLiteral("A Printing Error Occurred."), QStringLiteral("Print Error..."),
        QStringLiteral("Nothing was printed: %1.  You may choose another printer, or print to a PDF file: in "
                       "the Print window choose \"Print to File (PDF)\".")
            .arg(reason));
}

// A PDF that could not be put in the folder chosen; the old file there, if any, stays.
void pdfNotSaved(const QString& folder, const QString& why) {
    ChangePresentation1::ResComment(
        QStringLiteral("A Printing Error Occurred."), QStringLiteral("Print Error..."),
        QStringLiteral("The PDF could not be saved in %1: %2.  You may print it again into another folder.")
            .arg(folder, why));
}

// A queue whose server wants a user name and password to print: none is asked here (the
// server's own accounts are the school's business), and nothing was printed.
void signInWanted(const QString& queue) {
    ChangePresentation1::ResComment(
        QStringLiteral("%1 asks for a user name and password to print; ask the network administrator, or "
                       "choose another printer.")
            .arg(queue),
        QStringLiteral("Printer Problem"), QStringLiteral("Nothing was printed."));
}

// A stopped queue takes a job and keeps it unprinted until someone starts it: asked once,
// before the job is made. True to send it there all the same.
bool sendToStoppedQueue(const QString& queue, const QString& because) {
    const QString stopped = because.isEmpty() ? queue + QStringLiteral(" is stopped")
                                              : QStringLiteral("%1 is stopped (%2)").arg(queue, because);
    return ChangePresentation1::DialogYesNo(
        stopped + QStringLiteral(": your job waits there and prints when the printer is started again"),
        QStringLiteral("You may send the job to it all the same, or choose another printer."),
        QStringLiteral("Printer Problem"), QStringLiteral("Send Anyway"),
        QStringLiteral("Choose Another Printer"), false, nullptr);
}

void printServerSilent() {
    ChangePresentation1::ResComment(
        QStringLiteral("The Print Server Is Not Answering."), QStringLiteral("Printer Problem"),
        QStringLiteral(
            "The computer that looks after the printers is not answering, so no printer can be used just "
            "now.  You can still print to a PDF file: in the Print window choose \"Print to File (PDF)\", "
            "then print that file later or from another computer.  If this keeps happening, ask the person "
            "who looks after your school's computers to check the print settings."));
}

// After the print server stopped answering while a job was handed over and did not say,
// when asked, whether the job came.
void jobMayHavePrinted() {
    ChangePresentation1::ResComment(
        QStringLiteral("The Print Job May Have Reached the Printer."), QStringLiteral("Printer Problem"),
        QStringLiteral(
            "The computer that looks after the printers stopped answering while the job was being sent to "
            "it, and cannot say whether the job arrived.  The job may have reached the printer; check before "
            "printing again.  If it did not print, you can print it again later, or print to a PDF file: in "
            "the Print window choose \"Print to File (PDF)\"."));
}

// After the print server lost a job, or did not get all of it: nothing of it prints.
void jobNotPrinted() {
    ChangePresentation1::ResComment(
        QStringLiteral("The Print Job Did Not Print."), QStringLiteral("Printer Problem"),
        QStringLiteral(
            "The computer that looks after the printers lost the print job while it was being sent "
            "(it may have been restarted, or the connection to it broke), so nothing of it will "
            "print.  You can print it again now, or print to a PDF file: in the Print window choose "
            "\"Print to File (PDF)\"."));
}

// The wait cursor of a print action, from the press until the first window of the action
// shows (Page Setup, the Print window, or a message's box) or the action ends.
class BusyUntilAWindow final : public QObject {
  public:
    BusyUntilAWindow() {
        if (!qApp) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busy = true;
        qApp->installEventFilter(this);
    }
    ~BusyUntilAWindow() override { End(); }
    BusyUntilAWindow(const BusyUntilAWindow&) = delete;
    BusyUntilAWindow& operator=(const BusyUntilAWindow&) = delete;

    void End() {
        if (!m_busy) return;
        m_busy = false;
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window of the action is a dialog (a tooltip is a window too, but says nothing).
        if (event->type() == QEvent::Show && watched->inherits("QDialog")) End();
        return false;
    }

  private:
    bool m_busy = false;
};

QWidget* servedWindow();

// How long a wait on the print server goes before its window with Cancel shows.
constexpr int kWaitShownAfterMs = 300;

// Waits for the print server's answer with the windows painting and the wait cursor,
// never past the question's deadline; after a moment a window says what is waited on, with
// a Cancel that ends the wait (and the action). False when the user cancelled.
template <typename Question> bool waitFor(const Question& question) {
    if (question.Done()) return true;
    QProgressDialog waiting(QApplication::activeWindow());
    waiting.setObjectName(QStringLiteral("PrintServerWait"));
    waiting.setWindowTitle(QStringLiteral("Printing..."));
    waiting.setLabelText(QStringLiteral("Asking the computer that looks after the printers..."));
    waiting.setRange(0, 0);
    waiting.setAutoClose(false);
    waiting.setAutoReset(false);
    waiting.setMinimumDuration(std::numeric_limits<int>::max()); // shown by the timer below
    waiting.setWindowModality(Qt::ApplicationModal);
    Placement::BelongTo(&waiting, servedWindow());
    waiting.cancel(); // no show of its own
    waiting.reset();
    bool cancelled = false;
    QEventLoop loop;
    QElapsedTimer since;
    since.start();
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (question.Done()) {
            loop.quit();
            return;
        }
        if (!waiting.isVisible() && since.elapsed() >= kWaitShownAfterMs) waiting.show();
    });
    const auto cancel = [&] {
        cancelled = true;
        loop.quit();
    };
    QObject::connect(&waiting, &QProgressDialog::canceled, &loop, cancel);
    QObject::connect(&waiting, &QDialog::rejected, &loop, cancel);
    look.start();
    // A last bound of its own, should the timer not come round.
    QTimer::singleShot(question.MsLeft() + 1000, &loop, &QEventLoop::quit);
    // Until the window shows, the user's clicks and keys wait for the answer.
    loop.exec();
    look.stop();
    waiting.hide();
    return !cancelled;
}

// One print action: Page Setup, or Print... with the Page Setup it may start. Before its
// first print object is made, the print server is asked, on a thread of its own and with
// one deadline of a few seconds for it all, for what the windows show: the queues, the
// default one, and their default paper. Meanwhile the windows paint, the cursor shows the
// wait, and after a moment a window with Cancel says what is waited on. For the whole
// action libcups on this thread is then pointed at no print server, so no print object of
// the action asks it anything: the printers are PDF printers, the Print window is the
// program's own (PrintWindow) made from the answer, and a job for a queue is drawn into a
// PDF file and handed over on a thread of its own (handOver). Where not all came in time,
// the Print window offers only the PDF file; a server that is there but did not answer in
// time is told once. The next action asks again.
class PrintAction {
  public:
    PrintAction() {
        if (s_open++ > 0) return;
        m_outermost = true;
        s_cancelled = false;
        s_queues.clear();
        m_busy.emplace();
        const ChangePresentation1::PrintServerQuestion question;
        const bool waited = waitFor(question);
        // Named by the settings as the question's thread read them.
        s_server = question.Server();
        m_aside.emplace();
        if (!waited) {
            s_cancelled = true;
            s_answer = ChangePresentation1::PrintServerAnswer::Missing;
            return;
        }
        const ChangePresentation1::PrintServerAnswer answer = question.Answer();
        s_answer = answer;
        s_queues = question.Queues();
        if (answer == ChangePresentation1::PrintServerAnswer::Silent) {
            m_busy->End();
            printServerSilent();
        }
    }
    ~PrintAction() {
        --s_open;
        if (!m_outermost) return;
        m_busy.reset();
        s_cancelled = false;
    }
    PrintAction(const PrintAction&) = delete;
    PrintAction& operator=(const PrintAction&) = delete;

    // The print queues could be asked in the action open now.
    static bool QueuesAsked() { return s_answer == ChangePresentation1::PrintServerAnswer::Answers; }
    // The print server is there but did not answer in time in the action open now.
    static bool ServerSilent() { return s_answer == ChangePresentation1::PrintServerAnswer::Silent; }
    // The user cancelled the wait for the print server: the action ends.
    static bool Cancelled() { return s_cancelled; }
    // The queues the print server offered at the start of the action open now.
    static const std::vector<ChangePresentation1::QueueOffer>& Queues() { return s_queues; }
    // The print server as the settings named it at the start of the action open now.
    static const ChangePresentation1::PrintServerName& Server() { return s_server; }

  private:
    static inline int s_open = 0; // actions open now: Print... opens Page Setup inside it
    static inline ChangePresentation1::PrintServerAnswer s_answer =
        ChangePresentation1::PrintServerAnswer::Answers;
    static inline bool s_cancelled = false;
    static inline std::vector<ChangePresentation1::QueueOffer> s_queues;
    static inline ChangePresentation1::PrintServerName s_server;
    bool m_outermost = false;
    std::optional<BusyUntilAWindow> m_busy;
    std::optional<ChangePresentation1::PrintServerSetAside> m_aside;
};

// A new user's page setup confirmed while the print server did not answer was made on
// no queue's say, so it is not stored as the user's choice (the next Page Setup with the
// server answering starts on the queue's own paper, as a first one does); the prints of
// the run use it while the server stays silent (sProvisionalPageSetup).
// The page setup a print of the action starts from: the stored one, or while the print
// server is silent a provisional one; empty when there is none yet.
QString setupToPrintOn() {
    const QString& stored = AlgebraCompKestal::P().sPageSetup;
    if (!stored.isEmpty() || !PrintAction::ServerSilent()) return stored;
    return AlgebraCompKestal::P().sProvisionalPageSetup;
}

// The options Qt's print support gives a job for a queue, read from the printer the Print
// window set up: the paper, the copies, two-sided printing, the orientation, and what the
// user chose in the window's properties and job options (the pages among them).
QList<QPair<QByteArray, QByteArray>> jobOptions(QPrinter& printer) {
    QList<QPair<QByteArray, QByteArray>> options;
    const auto add = [&](const QByteArray& key, const QByteArray& value) {
        options.append(qMakePair(key, value));
    };
    const QPageLayout layout = printer.pageLayout();
    add("media", layout.pageSize().key().toUtf8());
    const int copies = printer.copyCount();
    if (copies > 1) add("copies", QByteArray::number(copies));
    if (copies > 1 && printer.collateCopies()) add("Collate", "True");
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        add("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        add("sides",
            layout.orientation() == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        add("sides", "two-sided-short-edge");
        break;
    }
    if (layout.orientation() == QPageLayout::Landscape) add("landscape", "");
    // Qt keeps the choices of the properties and job options for the print system as pairs
    // of texts, name and value, under its first property of its own.
    bool pagesChosen = false;
    if (QPrintEngine* engine = printer.printEngine()) {
        const QStringList chosen =
            engine->property(QPrintEngine::PrintEnginePropertyKey(QPrintEngine::PPK_CustomBase))
                .toStringList();
        for (qsizetype k = 0; k + 1 < chosen.size(); k += 2) {
            add(chosen[k].toUtf8(), chosen[k + 1].toUtf8());
            pagesChosen = pagesChosen || chosen[k] == QLatin1String("page-ranges");
        }
    }
    if (!pagesChosen && !printer.pageRanges().isEmpty())
        add("page-ranges", printer.pageRanges().toString().toUtf8());
    return options;
}

// The job's progress on its way to the queue, with Cancel; shown once the hand-over takes
// longer than a moment.
constexpr int kProgressAfterMs = 300;
// After Cancel, how long the job's own thread is given to say it is cancelled.
constexpr int kCancelledWithinMs = 8000;

using JobOptions = QList<QPair<QByteArray, QByteArray>>;

// What a job handed to a queue came to.
struct JobEnd {
    ChangePresentation1::JobOutcome outcome;
    QString reason;
};

// The progress window of work done behind the window: shown by its watch's timer after a
// moment, never by itself, and over the window it serves. A `maximum` of 0 shows work
// going on without a measure.
void setUpWatch(QProgressDialog& progress, const QString& objectName, const QString& label, int maximum) {
    progress.setObjectName(objectName);
    progress.setWindowTitle(QStringLiteral("Printing..."));
    progress.setLabelText(label);
    progress.setRange(0, maximum);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(std::numeric_limits<int>::max()); // shown by the timer below
    progress.setWindowModality(Qt::ApplicationModal);
    Placement::BelongTo(&progress, servedWindow());
    progress.cancel(); // no show of its own
    progress.reset();
}

// Hands the drawn PDF file (`pdf`, an open descriptor, taken over) to the queue on a
// thread of its own, and waits for it in an event loop of its own with its progress shown
// and the windows painting: this thread never waits on the print server. Nothing when the
// user cancelled and the job's thread is still on its way.
std::optional<JobEnd> sentAndWatched(const QString& queue, const QString& name, int pdf,
                                     const JobOptions& options, bool evenIfStopped) {
    ChangePresentation1::QueueJob job(PrintAction::Server(), queue, name, pdf, options, evenIfStopped);
    QProgressDialog progress(QApplication::activeWindow());
    setUpWatch(progress, QStringLiteral("PrintProgress"),
               QStringLiteral("Sending \"%1\" to %2...").arg(name, queue), 1000);
    bool cancelled = false;
    QEventLoop loop;
    QElapsedTimer since;
    since.start();
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (job.Done() || (cancelled && since.elapsed() > kCancelledWithinMs)) {
            loop.quit();
            return;
        }
        if (job.Size() > 0) progress.setValue(int(job.Sent() * 1000 / job.Size()));
        if (!progress.isVisible() && !cancelled && since.elapsed() >= kProgressAfterMs) progress.show();
    });
    // Cancel, Escape and the title bar's close all cancel the job. Connected after the
    // window's own answer to its Cancel, which hides it: shown again until the job is gone.
    const auto cancel = [&] {
        if (cancelled) return;
        cancelled = true;
        since.restart();
        job.Cancel();
        progress.setLabelText(QStringLiteral("Cancelling..."));
        progress.setCancelButton(nullptr);
        progress.show();
    };
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, cancel);
    QObject::connect(&progress, &QDialog::rejected, &loop, cancel);
    look.start();
    loop.exec();
    look.stop();
    progress.hide();
    if (!job.Done()) return std::nullopt; // cancelled, its thread still on its way
    return JobEnd{job.Outcome(), job.Reason()};
}

// What became of the job is told once: nothing when it prints or the user cancelled it.
void tell(const JobEnd& end, const QString& queue) {
    using ChangePresentation1::JobOutcome;
    switch (end.outcome) {
    case JobOutcome::Printed:
    case JobOutcome::Cancelled:
    case JobOutcome::QueueStopped:
        return;
    case JobOutcome::NotPrinted:
        jobNotPrinted();
        return;
    case JobOutcome::MayHavePrinted:
        jobMayHavePrinted();
        return;
    case JobOutcome::NotAnswering:
        printServerSilent();
        return;
    case JobOutcome::SignInWanted:
        signInWanted(queue);
        return;
    case JobOutcome::Refused:
        printError(end.reason);
        return;
    }
}

// What a hand-over leaves the print action to do.
enum class HandedOver { Ended, ChooseAnotherPrinter };

// Hands the drawn PDF file (`pdf`, taken over) to the queue and tells what became of it. A
// stopped queue is told once before the job is made: the user sends it there all the same,
// or chooses another printer.
HandedOver handOver(const QString& queue, const QString& name, int pdf, const JobOptions& options) {
    using ChangePresentation1::JobOutcome;
    // The drawn file once more, for a job sent to a stopped queue after all.
    const int again = ::fcntl(pdf, F_DUPFD_CLOEXEC, 0);
    const std::optional<JobEnd> first = sentAndWatched(queue, name, pdf, options, false);
    if (!first || first->outcome != JobOutcome::QueueStopped) {
        if (again >= 0) ::close(again);
        if (first) tell(*first, queue);
        return HandedOver::Ended;
    }
    if (!sendToStoppedQueue(queue, first->reason)) {
        if (again >= 0) ::close(again);
        return HandedOver::ChooseAnotherPrinter;
    }
    if (again < 0 || ::lseek(again, 0, SEEK_SET) != 0) {
        if (again >= 0) ::close(again);
        printError(QStringLiteral("the drawn job could not be read again"));
        return HandedOver::Ended;
    }
    if (const std::optional<JobEnd> sent = sentAndWatched(queue, name, again, options, true))
        tell(*sent, queue);
    return HandedOver::Ended;
}

// A job for a queue is drawn into a PDF file of its own, as Qt's print support would draw
// it for the queue (at the queue's resolution, on the page layout the Print window
// settled), in a private folder; the open file, or -1 where it could not be opened. The
// drawing's failures reach the caller as exceptions.
template <typename Draw> int drawnForTheQueue(QPrinter& printer, const QString& name, Draw& draw) {
    const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/velquin-job-XXXXXX"));
    if (!folder.isValid()) throw ChangePresentation1::PrintFailure("no folder to draw the job in");
    const QString file = folder.filePath(QStringLiteral("job.pdf"));
    {
        // A PDF writer, not a printer: a printer asks the print server for its default queue
        // as it is made.
        QPdfWriter pdf(file);
        pdf.setResolution(printer.resolution());
        if (!pdf.setPageLayout(printer.pageLayout()))
            throw ChangePresentation1::PrintFailure("the page layout was refused");
        pdf.setTitle(name);
        pdf.setCreator(QStringLiteral("Velquin"));
        draw(pdf);
    }
    // Open before the folder goes with the file's name: the job reads it through this.
    return ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
}

// How long a print to a PDF file goes before its window shows.
constexpr int kSavingShownAfterMs = 300;

// A PDF left to land when the folder answers again: told once it has, or why it has not.
// Called on the save's thread.
void toldWhenLanded(const QString& folder, const QString& shown, const std::optional<QString>& failure) {
    fw::PostToApplication([folder, shown, failure] {
        if (failure) return pdfNotSaved(folder, *failure);
        ChangePresentation1::ResComment(
            QStringLiteral("The PDF Was Saved After All."), QStringLiteral("Note"),
            QStringLiteral("The folder answered again, and the PDF was saved as %1.").arg(shown));
    });
}

// The PDF was being renamed into place when the folder stopped answering or the user
// cancelled: nothing can take the rename back, so it lands once the folder answers.
void pdfLandsLater(const QString& folder, const QString& shown, bool cancelled) {
    ChangePresentation1::ResComment(
        QStringLiteral("The PDF Will Be Saved When the Folder Answers."), QStringLiteral("Print Note"),
        QStringLiteral("%1  The PDF was already being put in place as %2, so it will be saved there once the "
                       "folder answers again; you will be told when it has.")
            .arg(cancelled
                     ? QStringLiteral("The print was cancelled as the PDF was being put in place in %1.")
                           .arg(folder)
                     : QStringLiteral("The folder %1 is not answering.").arg(folder),
                 shown));
}

// Puts the drawn PDF (`drawn`, an open descriptor of a private file, taken over) in place
// as `target` on a thread of its own, and waits for it in an event loop of its own with
// the windows painting, so that a folder on a share that is slow or stopped holds nobody.
// A folder silent for the window's bound (no operation of the save, and no look at the
// folder, answered for that long) is given up and told, and so is a cancel, at any stage:
// the window goes at once. A save given up before its rename never lands; one given up
// during its rename lands when the folder answers, and the user is told so now and again
// then. A failure is told with its reason.
void savedBehind(int drawn, const QString& target) {
    ChangePresentation1::PdfFileSave save(drawn, target);
    const QString shown = QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath());
    QProgressDialog saving(QApplication::activeWindow());
    // What it does first, the folder after: a screen reader speaks the label in its order.
    const QString doing = QStringLiteral("Saving the PDF \"%1\"...").arg(save.FileName());
    setUpWatch(saving, QStringLiteral("PdfSaving"), doing + QStringLiteral("\nin ") + save.Folder(), 1000);
    saving.setAccessibleName(QStringLiteral("Saving the PDF"));
    saving.setAccessibleDescription(
        QStringLiteral("Saving the PDF \"%1\" in %2").arg(save.FileName(), save.Folder()));
    const qint64 bound = Results::WindowWaitBound().count();
    using Left = ChangePresentation1::PdfFileSave::Left;
    enum class Ended { Done, NotAnswering, Cancelled } ended = Ended::Done;
    Left left = Left::Over;
    QEventLoop loop;
    QElapsedTimer since;
    since.start();
    QTimer look;
    look.setInterval(10);
    const auto giveUp = [&](Ended why) {
        left = save.GiveUp([folder = save.Folder(), shown](const std::optional<QString>& failure) {
            toldWhenLanded(folder, shown, failure);
        });
        if (left != Left::Over) ended = why;
        loop.quit();
    };
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (save.Done()) {
            loop.quit();
            return;
        }
        // Given up only while the folder is silent: a slow folder that answers is waited for.
        if (save.SilentMs() >= bound) return giveUp(Ended::NotAnswering);
        if (save.Size() > 0)
            saving.setValue(int(std::min<qint64>(1000, save.Written() * 1000 / save.Size())));
        if (!saving.isVisible() && since.elapsed() >= kSavingShownAfterMs) saving.show();
    });
    // Cancel, Escape and the title bar's close: the window goes at once, whatever stage.
    QObject::connect(&saving, &QProgressDialog::canceled, &loop, [&] { giveUp(Ended::Cancelled); });
    QObject::connect(&saving, &QDialog::rejected, &loop, [&] { giveUp(Ended::Cancelled); });
    look.start();
    loop.exec();
    look.stop();
    saving.hide();
    if (ended != Ended::Done) {
        if (left == Left::Lands) return pdfLandsLater(save.Folder(), shown, ended == Ended::Cancelled);
        if (ended == Ended::NotAnswering)
            pdfNotSaved(save.Folder(), QStringLiteral("the folder is not answering"));
        return;
    }
    const std::optional<QString> failure = save.Failure();
    if (!failure) return;
    if (save.NameRefused())
        return ChangePresentation1::ResComment(
            QStringLiteral("A Printing Error Occurred."), QStringLiteral("Print Error..."),
            QStringLiteral("%1.  The PDF was not saved in %2.").arg(*failure, save.Folder()));
    pdfNotSaved(save.Folder(), *failure);
}

// Page setup when none is stored, the print dialog, then the drawing; every failure
// ends in the one print error message, with its reason where it is known. The job carries
// `name` at the print queue and is offered under it as a PDF file.
// Once the print server went silent in the action, only a print to a file is made: Qt's
// printer for a queue has by then lost its queue. Either way the action tells of the
// silence, not the print error. A job is drawn into a private PDF file here; for a queue it
// is handed over on a thread of its own (handOver), which tells what became of it; for a
// PDF file it is put in place behind the window (savedBehind). A queue the user was told is
// stopped may be left for another: the Print window opens again.
template <typename Draw> void runPrint(const QString& name, Draw draw) {
    const PrintAction action;
    if (PrintAction::Cancelled()) return;
    int pdf = -1;
    try {
        if (setupToPrintOn().isEmpty() && !DoPageSetup()) return;
        // With the print server set aside for the action: a PDF printer.
        QPrinter printer(QPrinter::HighResolution);
        ChangePresentation1::ApplyPageSetup(printer, setupToPrintOn());
        printer.setDocName(name);
        // Each stopped queue left for another opens the Print window again.
        for (int tries = 0; tries < 100; ++tries) {
            QString queue;
            if (!Hooks().print || !Hooks().print(printer, queue)) return;
            const QString target = printer.outputFileName();
            const JobOptions options = jobOptions(printer);
            pdf = drawnForTheQueue(printer, name, draw);
            if (pdf < 0) throw ChangePresentation1::PrintFailure("the drawn pages could not be read");
            if (!ChangePresentation1::IsWholePdf(pdf))
                throw ChangePresentation1::PrintFailure(
                    "the pages could not be drawn whole on this computer's disk");
            if (queue.isEmpty()) {
                if (target.isEmpty()) throw ChangePresentation1::PrintFailure("no PDF file was named");
                savedBehind(std::exchange(pdf, -1), target);
                return;
            }
            if (handOver(queue, name, std::exchange(pdf, -1), options) == HandedOver::Ended) return;
        }
    } catch (const ChangePresentation1::PrintFailure& failure) {
        if (pdf >= 0) ::close(pdf);
        printError(QString::fromStdString(failure.what()));
    } catch (const std::exception&) {
        if (pdf >= 0) ::close(pdf);
        printError();
    }
}

// Where a print to a PDF file is offered: the documents folder the program saves in, or
// the home folder where there is none, under the job's name. The documents folder may lie
// on a share that has stopped answering: looked at within the window's bound, with the
// windows painting, and the home folder offered where it has not answered.
QString offeredPdfFile(const QString& jobName) {
    const std::optional<QString> documents = LookedAtWithin<QString>(
        [] {
            const fw::FolderItem folder = UF::CrossPlatDocFolder();
            return !folder.IsNull() && folder.Directory() ? folder.Path() : QString();
        },
        Results::WindowWaitBound());
    const QString folder = documents && !documents->isEmpty() ? *documents : QDir::homePath();
    return QDir(folder).filePath(ChangePresentation1::PdfFileName(jobName));
}

// The page controls of Qt's page windows: the Page Setup window, and the page tab of the
// Print window's properties. Both start on a print queue's default paper with its least
// margins, whatever the printer was given. They are found by the names Qt gives them;
// where a Qt version names them otherwise they are left as Qt shows them.
QComboBox* paperList(QWidget* page) {
    return page->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
}

QDoubleSpinBox* marginBox(QWidget* page, const char* side) {
    return page->findChild<QDoubleSpinBox*>(QString::fromLatin1(side));
}

constexpr const char* kMarginSides[] = {"leftMargin", "topMargin", "rightMargin", "bottomMargin"};

// The unit the controls show lengths in.
std::optional<QPageLayout::Unit> unitShown(QWidget* page) {
    auto* units = page->findChild<QComboBox*>(QStringLiteral("unitCombo"));
    if (!units || !units->currentData().isValid()) return std::nullopt;
    return qvariant_cast<QPageLayout::Unit>(units->currentData());
}

// Sets the controls to the layout, as a user would: the paper first (a new paper puts the
// margins back to the least), then the orientation, then the margins.
void showLayout(QWidget* page, const QPageLayout& layout) {
    if (QComboBox* sizes = paperList(page))
        for (int i = 0; i < sizes->count(); ++i) {
            const QPageSize size = qvariant_cast<QPageSize>(sizes->itemData(i));
            if (size.isValid() && size.isEquivalentTo(layout.pageSize())) {
                sizes->setCurrentIndex(i);
                break;
            }
        }
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    auto* orientation =
        page->findChild<QRadioButton*>(landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    if (orientation && !orientation->isChecked()) orientation->click();
    const std::optional<QPageLayout::Unit> unit = unitShown(page);
    if (!unit) return;
    const QMarginsF m = layout.margins(*unit);
    const double values[] = {m.left(), m.top(), m.right(), m.bottom()};
    for (int k = 0; k < 4; ++k)
        if (QDoubleSpinBox* box = marginBox(page, kMarginSides[k])) box->setValue(values[k]);
}

// The layout the controls show; nothing where they cannot be read.
std::optional<QPageLayout> layoutShown(QWidget* page) {
    QComboBox* sizes = paperList(page);
    auto* landscape = page->findChild<QRadioButton*>(QStringLiteral("landscape"));
    const std::optional<QPageLayout::Unit> unit = unitShown(page);
    if (!sizes || !landscape || !unit) return std::nullopt;
    QPageSize size = qvariant_cast<QPageSize>(sizes->currentData());
    if (!size.isValid()) {
        // The list's "Custom": the width and height as typed, upright.
        auto* width = page->findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
        auto* height = page->findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
        if (!width || !height) return std::nullopt;
        QSizeF typed(width->value(), height->value());
        if (landscape->isChecked()) typed.transpose();
        size = QPageSize(typed, QPageSize::Unit(*unit));
    }
    double values[4];
    for (int k = 0; k < 4; ++k) {
        QDoubleSpinBox* box = marginBox(page, kMarginSides[k]);
        if (!box) return std::nullopt;
        values[k] = box->value();
    }
    const QPageLayout layout(size, landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(values[0], values[1], values[2], values[3]), *unit);
    if (!layout.isValid()) return std::nullopt;
    return layout;
}

// The window a print or page setup dialog serves: the window whose command opened it,
// or the question window when that window has stepped aside for the printing (the
// scorecard hides while its set prints).
QWidget* servedWindow() {
    return Placement::WindowInFront(Questions::Existing());
}

// Puts on the printer the layout the user confirmed in one of Qt's page windows. Qt
// applies it itself only where the print queue takes the whole layout, and a queue
// refuses one whose margins are narrower than it prints, keeping the paper it had: Qt
// checks the margins in whole points, so a queue's least margins that are not a whole
// number of points (5 mm is 14.17) are refused too. The layout then goes on as the stored
// page setup does, its margins widened to what the queue prints.
void settleLayout(QPrinter& printer, const QPageLayout& confirmed) {
    if (!printer.pageLayout().isEquivalentTo(confirmed))
        ChangePresentation1::ApplyPageLayout(printer, confirmed);
}

// Qt's Page Setup window, on the action's PDF printer, starts on the printer's layout: the
// stored page setup, or for a new user the default queue's own paper (see DoPageSetup).
// Once confirmed, the layout it shows is put on the printer.
bool runPageSetup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    Placement::BelongTo(&dialog, servedWindow());
    showLayout(&dialog, printer.pageLayout());
    if (dialog.exec() != QDialog::Accepted) return false;
    if (const std::optional<QPageLayout> shown = layoutShown(&dialog)) settleLayout(printer, *shown);
    return true;
}

// The default queue's own paper, upright, at the least margins it prints; nothing where
// the print server did not say.
std::optional<QPageLayout> defaultQueuesLayout() {
    for (const ChangePresentation1::QueueOffer& queue : PrintAction::Queues()) {
        if (!queue.isDefault || queue.paperMm.isEmpty()) continue;
        const QPageSize paper(queue.paperMm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
        return QPageLayout(paper, QPageLayout::Portrait, queue.leastMarginsMm, QPageLayout::Millimeter);
    }
    return std::nullopt;
}

} // namespace

Dialogs& Hooks() {
    static Dialogs dialogs;
    return dialogs;
}

bool DoPageSetup() {
    const PrintAction action;
    if (PrintAction::Cancelled()) return false;
    // With the print server set aside for the action: a PDF printer.
    QPrinter printer(QPrinter::HighResolution);
    const QString stored = AlgebraCompKestal::P().sPageSetup;
    if (!stored.isEmpty()) {
        ChangePresentation1::ApplyPageSetup(printer, stored);
    } else if (const std::optional<QPageLayout> own = defaultQueuesLayout()) {
        ChangePresentation1::ApplyPageLayout(printer, *own);
    } else if (!(PrintAction::ServerSilent() && ChangePresentation1::ApplyPageSetup(
                                                    printer, AlgebraCompKestal::P().sProvisionalPageSetup))) {
        // No queue to say which paper: the locale's, at margins any printer prints (the
        // PDF printer's own are none).
        ChangePresentation1::ApplyPageLayout(printer,
                                             ChangePresentation1::LocalePageLayout(QLocale::system()));
    }
    if (!Hooks().pageSetup || !Hooks().pageSetup(printer)) return false;
    // No nearer the edge than the default queue prints.
    if (const std::optional<QPageLayout> own = defaultQueuesLayout()) {
        const QMarginsF least = own->margins(QPageLayout::Millimeter);
        const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Millimeter);
        const QMarginsF widened(qMax(chosen.left(), least.left()), qMax(chosen.top(), least.top()),
                                qMax(chosen.right(), least.right()), qMax(chosen.bottom(), least.bottom()));
        if (widened != chosen) {
            QPageLayout layout = printer.pageLayout();
            layout.setUnits(QPageLayout::Millimeter);
            layout.setMinimumMargins(QMarginsF());
            layout.setMargins(widened);
            ChangePresentation1::ApplyPageLayout(printer, layout);
        }
    }
    const QString confirmed = ChangePresentation1::PageSetupString(printer.pageLayout());
    if (stored.isEmpty() && PrintAction::ServerSilent())
        AlgebraCompKestal::P().sProvisionalPageSetup = confirmed;
    else
        ChangePresentation1::StorePageSetup(confirmed);
    return true;
}

void PrintQuestionsAndAnswers() {
    runPrint(ChangePresentation1::QuestionSetJobName(),
             [](auto& printer) { ChangePresentation1::PrintQuestionSet(printer); });
}

void PrintAnalysis(const ChangePresentation1::AnalysisTable& table) {
    const QString stamp = ChangePresentation1::PrintStamp();
    runPrint(ChangePresentation1::AnalysisJobName(table),
             [&](auto& printer) { ChangePresentation1::PrintAnalysis(printer, table, stamp); });
}

ChangePresentation1::AnalysisTable AnalysisTableOf(Scores* w) {
    QStringList headings;
    QVector<QStringList> rows;
    const HistoryTable* list = w->History;
    for (int c = 0; c < list->columnCount(); ++c)
        headings << list->Heading(c);
    for (int r = 0; r < list->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->Text(r, c);
        rows << cells;
    }
    ChangePresentation1::AnalysisTable table = ChangePresentation1::MakeAnalysisTable(headings, rows);
    const auto& K = AlgebraCompKestal::P();
    ChangePresentation1::AnalysisChoices choices;
    choices.level = w->ScoreLevel->currentText();
    choices.chapter = w->PopChapters->currentText();
    choices.popClass = w->PopClass->currentText();
    choices.popClassStud = w->PopClassStud->currentText();
    choices.attemptsNote = w->RadioText();
    choices.teacher = w->ShowAllView;
    choices.yearLevel =
        choices.level == QStringLiteral("Year ") + K.YrStr + QStringLiteral(" Aggregate Performance");
    choices.studentName = K.gStudentName;
    table.titles = ChangePresentation1::AnalysisTitleLines(choices);
    return table;
}

void SendScoresToPrinter(Scores* window) {
    if (!window || !window->History) {
        ChangePresentation1::ResComment(
            QStringLiteral("Cannot Print.  Please check your printer and cabling."),
            QStringLiteral("Printer Problem"), QString());
        return;
    }
    const ChangePresentation1::AnalysisTable table = AnalysisTableOf(window);
    if (table.rows.isEmpty()) return;
    PrintAnalysis(table);
}

namespace {

// Where the exit notes the PDF saves it could not finish: this user's own data folder of
// the program, on this computer's own disk as a rule.
QString unfinishedSavesNote() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return {};
    return data + QLatin1Char('/') + UF::MakerFolderName() + QStringLiteral("/Unfinished PDF Saves.txt");
}

// What the last run's exit could not finish is told once at this start, read behind the
// window: the note lies in the home, which may be on a share.
void tellUnfinishedSaves(const QString& note) {
    try {
        std::thread([note] {
            const QStringList pdfs = ChangePresentation1::SettleUnfinishedPdfSaves(note);
            if (pdfs.isEmpty()) return;
            fw::PostToApplication([pdfs] {
                ChangePresentation1::ResComment(
                    QStringLiteral("A PDF May Not Have Been Saved."), QStringLiteral("Print Note"),
                    QStringLiteral(
                        "The program ended while %1 was being saved, and its folder had not answered "
                        "in time.  Print it again if it is not there.")
                        .arg(pdfs.join(QStringLiteral(", "))));
            });
        }).detach();
    } catch (const std::system_error&) {
        // No thread: the note stays for the next start.
    }
}

} // namespace

void Install() {
    // Installed before the exit's other waits, so that it runs after them: a PDF waits last.
    if (const QString note = unfinishedSavesNote(); !note.isEmpty()) {
        ChangePresentation1::InstallPdfSavesExitWait(note);
        tellUnfinishedSaves(note);
    }
    Dialogs& d = Hooks();
    if (!d.pageSetup) d.pageSetup = [](QPrinter& printer) { return runPageSetup(printer); };
    if (!d.print)
        d.print = [](QPrinter& printer, QString& queue) {
            // A print to a PDF file is offered under the job's name.
            PrintWindow window(printer, PrintAction::Queues(), offeredPdfFile(printer.docName()),
                               QApplication::activeWindow());
            Placement::BelongTo(&window, servedWindow());
            if (window.exec() != QDialog::Accepted) return false;
            window.Settle();
            queue = window.Queue();
            return true;
        };
    Questions::Printing().doPageSetup = [] { return DoPageSetup(); };
    Questions::Printing().printQuestionsAndAnswers = [](const QString&) { PrintQuestionsAndAnswers(); };
    Scores::Hooks().sendScoresToPrinter = [](Scores* w) { SendScoresToPrinter(w); };
    Scores::Hooks().doPageSetup = [] { return DoPageSetup(); };
}

} // namespace PrintDialogs
