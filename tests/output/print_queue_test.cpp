// Printing through real print queues of a private print server, through the real Print
// window, chosen and confirmed as a user does: a queue that refuses the job or is removed
// while the window is open gives the print error once; the page setup's paper and
// orientation are what the queue prints on, whatever its default paper, unless the user
// picks another in the window's properties; a new user's Page Setup starts on the queue's
// own paper; the Print and Page Setup windows stay above the window they serve. A print
// server that does not answer, at the start of a print action or later in it, holds no
// print action.
#include "AlgebraCompKestal.h"
#include "DelayedHome.h"
#include "DelayingProxy.h"
#include "Folders.h"
#include "LoopGaps.h"
#include "MessageRecorder.h"
#include "OneExample.h"
#include "PdfContent.h"
#include "PrintDialogs.h"
#include "PrintJob.h"
#include "PrintQueue.h"
#include "PrivatePrintServer.h"
#include "Questions.h"
#include "QueueJob.h"
#include "SignInSettle.h"
#include "StudyGuide.h"
#include "TempDir.h"
#include "Watchdog.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cups/cups.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <ostream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Texts print as text in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace printtest {
extern PrivatePrintServer* theServer;
}

namespace {

using printtest::KeptJob;

const QString kPrintError = QStringLiteral("A Printing Error Occurred.");
const QString kServerSilent = QStringLiteral("The Print Server Is Not Answering.");
const QString kMayHavePrinted = QStringLiteral("The Print Job May Have Reached the Printer.");
const QString kNotPrinted = QStringLiteral("The Print Job Did Not Print.");
// The entry of the Print window's list of printers that prints to a PDF file.
const QString kPdfEntry = QStringLiteral("Print to File (PDF)");
// The two queues every test finds: the server's default, on Letter, and one on A4.
const QString kLetterQueue = QStringLiteral("letter");
const QString kA4Queue = QStringLiteral("a4");

// A page size in points, as a PDF's MediaBox gives it (Qt writes whole points).
QSizeF points(QPageSize::PageSizeId id, QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    const QSizeF size = QPageSize(id).size(QPageSize::Point);
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}

// A print server at a loopback address that never answers: one that takes the connection
// and then says nothing; one whose connections are never made (its queue of connections
// waiting to be taken is full, so the system drops new ones, as a firewall that swallows
// the port does); or none at all (the port is free, so a connection is refused at once).
class SilentServer {
  public:
    enum class Kind { SaysNothing, TakesNoConnection, NotThere };
    explicit SilentServer(Kind kind) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "no loopback port for the silent print server";
            return;
        }
        m_port = ntohs(address.sin_port);
        if (kind == Kind::NotThere) return; // bound, never listening: connections are refused
        // Without room for a connection waiting to be taken, the first one of its own fills
        // the queue.
        const bool full = kind == Kind::TakesNoConnection;
        if (::listen(m_listener, full ? 0 : SOMAXCONN) != 0)
            ADD_FAILURE() << "the silent print server cannot listen";
        if (full) {
            m_waiting = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (::connect(m_waiting, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                ADD_FAILURE() << "the silent print server's queue could not be filled";
        }
    }
    ~SilentServer() {
        if (m_waiting >= 0) ::close(m_waiting);
        if (m_listener >= 0) ::close(m_listener);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    QByteArray Address() const { return "127.0.0.1:" + QByteArray::number(m_port); }

  private:
    int m_listener = -1;
    int m_waiting = -1;
    quint16 m_port = 0;
};

// Names another print server in the settings (CUPS_SERVER) while it lives, as a school
// laptop's settings name the school's print server, and has libcups read them again.
class ServerNamed {
  public:
    explicit ServerNamed(const QByteArray& server) : m_saved(qgetenv("CUPS_SERVER")) {
        qputenv("CUPS_SERVER", server);
        cupsSetServer(nullptr);
    }
    ~ServerNamed() {
        qputenv("CUPS_SERVER", m_saved);
        cupsSetServer(nullptr);
    }
    ServerNamed(const ServerNamed&) = delete;
    ServerNamed& operator=(const ServerNamed&) = delete;

  private:
    QByteArray m_saved;
};

class PrintQueue : public ::testing::Test {
  protected:
    void SetUp() override {
        // A watchdog that ends the test program removes the test's home too.
        homeAtStop = printtest::AtStop([folder = QFile::encodeName(home.path())] {
            std::error_code ignored;
            std::filesystem::remove_all(folder.constData(), ignored);
        });
        if (!server().Start()) GTEST_SKIP() << "no private print server: " << server().Why().toStdString();
        static bool queuesMade = false;
        if (!queuesMade) {
            ASSERT_TRUE(server().AddQueue(kLetterQueue, QStringLiteral("Letter")))
                << server().Why().toStdString();
            ASSERT_TRUE(server().AddQueue(kA4Queue, QStringLiteral("A4"))) << server().Why().toStdString();
            ASSERT_TRUE(server().MakeDefault(kLetterQueue)) << server().Why().toStdString();
            queuesMade = true;
        }
        // The font list is read once per program, on the first text it lays out; beside
        // other programs that rewrite the computer's font cache, that read waits on their
        // locks of it. Read it before any watch of the program's thread starts, so that a
        // watch sees only what the print action itself waits on.
        QFontDatabase::families();
        ChangePresentation1::SetMessagePresenter(&messages);
        AlgebraCompKestal::ResetProperties();
        printtest::LoadOneExample();
        AlgebraCompKestal::P().sPageSetup =
            QStringLiteral("size=A4;orientation=portrait;margins=15,15,15,15");
        // The real dialogs, as the program installs them.
        saved = PrintDialogs::Hooks();
        PrintDialogs::Hooks() = PrintDialogs::Dialogs{};
        PrintDialogs::Install();
    }
    void TearDown() override {
        printtest::ForgetAtStop(homeAtStop);
        PrintDialogs::Hooks() = saved;
        ChangePresentation1::SetMessagePresenter(nullptr);
    }

    static printtest::PrivatePrintServer& server() { return *printtest::theServer; }

    // Acts once on the modal window of the given class when it is on top, as a user would.
    void whenShown(const char* className, std::function<void(QDialog&)> act) {
        auto* timer = new QTimer(&watchers);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, className, act] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!window || !window->isVisible() || !window->inherits(className)) return;
            timer->stop();
            timer->deleteLater();
            act(*window);
        });
        timer->start();
    }

    // Stops waiting for the windows that did not open.
    void forgetWindows() { qDeleteAll(watchers.findChildren<QTimer*>()); }

    // Picks the queue in the Print window's list of printers; a window whose list lacks
    // it is cancelled, so that no test waits on it.
    static bool chooseQueue(QDialog& window, const QString& queue) {
        auto* printers = window.findChild<QComboBox*>(QStringLiteral("printers"));
        const int at = printers ? printers->findText(queue) : -1;
        if (at < 0) {
            ADD_FAILURE() << "the Print window does not list " << queue.toStdString();
            window.reject();
            return false;
        }
        printers->setCurrentIndex(at);
        return true;
    }

    static void press(QDialog& window, QDialogButtonBox::StandardButton which) {
        auto* buttons = window.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (buttons && buttons->button(which)) {
            buttons->button(which)->click();
            return;
        }
        ADD_FAILURE() << "no such button on " << window.metaObject()->className();
        window.reject();
    }

    // Prints the example sheet on `queue`, chosen and printed in the Print window, with
    // `beforePrint` acting on the open window first.
    void printOn(const QString& queue, const std::function<void()>& beforePrint = {}) {
        whenShown("PrintDialogs::PrintWindow", [queue, beforePrint](QDialog& window) {
            if (!chooseQueue(window, queue)) return;
            if (beforePrint) beforePrint();
            press(window, QDialogButtonBox::Ok);
        });
        PrintDialogs::PrintQuestionsAndAnswers();
    }

    // The entries of the Print window's list of printers.
    static QStringList printersListed(QDialog& window) {
        QStringList names;
        if (auto* printers = window.findChild<QComboBox*>(QStringLiteral("printers")))
            for (int i = 0; i < printers->count(); ++i)
                if (!printers->itemText(i).isEmpty()) names << printers->itemText(i);
        return names;
    }

    // Picks the PDF entry in the Print window, names the file and prints.
    static void printToFile(QDialog& window, const QString& pdf) {
        auto* file = window.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!chooseQueue(window, kPdfEntry)) return;
        if (!file) {
            ADD_FAILURE() << "the Print window has no file name";
            window.reject();
            return;
        }
        file->setText(pdf);
        press(window, QDialogButtonBox::Ok);
    }

    // Prints the example sheet on `queue` through the Print window's properties: opened,
    // `pick` chosen there when given, and closed with `close`. Returns the paper the
    // properties showed as they opened.
    QPageSize printThroughProperties(const QString& queue, std::optional<QPageSize::PageSizeId> pick,
                                     QDialogButtonBox::StandardButton close) {
        QPageSize shown;
        whenShown("PrintDialogs::PrintWindow", [&, queue, pick, close](QDialog& window) {
            if (!chooseQueue(window, queue)) return;
            save(window, "print-window.png");
            whenShown("PrintDialogs::PrintProperties", [&, pick, close](QDialog& properties) {
                auto* sizes = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
                if (sizes) {
                    shown = qvariant_cast<QPageSize>(sizes->currentData());
                    save(properties, "print-window-properties.png");
                    for (int i = 0; pick && i < sizes->count(); ++i)
                        if (qvariant_cast<QPageSize>(sizes->itemData(i)).id() == *pick)
                            sizes->setCurrentIndex(i);
                } else {
                    ADD_FAILURE() << "the properties have no paper list";
                }
                press(properties, close);
                whenShown("PrintDialogs::PrintWindow",
                          [](QDialog& back) { press(back, QDialogButtonBox::Ok); });
            });
            auto* open = window.findChild<QPushButton*>(QStringLiteral("properties"));
            if (!open) {
                ADD_FAILURE() << "the Print window has no Properties button";
                window.reject();
                return;
            }
            open->click();
        });
        PrintDialogs::PrintQuestionsAndAnswers();
        return shown;
    }

    // The one job the queue printed.
    KeptJob printedOn(const QString& queue, int before) {
        const QList<KeptJob> jobs = server().WaitForKept(queue, before + 1);
        if (jobs.size() != before + 1) {
            ADD_FAILURE() << queue.toStdString() << " printed " << jobs.size() - before << " jobs, not one";
            return {};
        }
        return jobs.last();
    }

    static void expectPaper(const KeptJob& job, const QSizeF& size, const QString& media) {
        const auto page = job.FirstPageSize();
        ASSERT_TRUE(page.has_value()) << "the kept job has no page size";
        EXPECT_NEAR(page->width(), size.width(), 1.0);
        EXPECT_NEAR(page->height(), size.height(), 1.0);
        EXPECT_EQ(job.Option(QStringLiteral("media")), media) << job.options.toStdString();
    }

    static void save(QWidget& window, const char* png) {
        const QString shots = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
        if (!shots.isEmpty()) window.grab().save(shots + QLatin1Char('/') + QString::fromLatin1(png));
    }

    // Keeps a printed job's PDF beside the pictures, for a look at what the queue printed.
    static void save(const KeptJob& job, const QString& pdf) {
        const QString shots = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
        QFile file(shots + QLatin1Char('/') + pdf);
        if (!shots.isEmpty() && file.open(QIODevice::WriteOnly)) file.write(job.pdf);
    }

    // Acts once, on the program's own thread, when the job's progress window shows that
    // `permille` of the job was handed over.
    void whenHandedOver(int permille, std::function<void()> act) {
        auto* timer = new QTimer(&watchers);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, permille, act] {
            auto* progress = handOverProgress();
            if (!progress || progress->value() < permille) return;
            timer->stop();
            timer->deleteLater();
            act();
        });
        timer->start();
    }

    // The job's progress window, shown or not.
    static QProgressDialog* handOverProgress() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(window))
                if (progress->objectName() == QLatin1String("PrintProgress")) return progress;
        return nullptr;
    }

    // Whether the job's progress window was seen up while the job was on its way, its value
    // growing, until the action ends.
    struct ProgressSeen {
        QSet<int> values;
        bool shown = false;
    };
    void watchProgress(ProgressSeen& seen) {
        auto* timer = new QTimer(&watchers);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, timer, [&seen] {
            auto* progress = handOverProgress();
            if (!progress || !progress->isVisible()) return;
            if (!seen.shown) save(*progress, "print-job-progress.png");
            seen.shown = true;
            seen.values.insert(progress->value());
        });
        timer->start();
    }

    // What became of one print, told and kept, asked of the print server itself past any
    // proxy once it printed or the queue has nothing left to print.
    QString outcome(const QString& queue, int before) {
        const int printed = int(server().WaitForKept(queue, before + 1).size()) - before;
        return QStringLiteral("told \"%1\", printed %2, waiting %3")
            .arg(messages.shown.join(QLatin1Char(',')))
            .arg(printed)
            .arg(server().Waiting(queue));
    }

    // The size of the example sheet as a queue gets it.
    qint64 sheetBytes() {
        const int before = server().Kept(kLetterQueue).size();
        printOn(kLetterQueue);
        forgetWindows();
        return printedOn(kLetterQueue, before).pdf.size();
    }

    velquin::test::TempHome home;
    printtest::MessageRecorder messages;
    PrintDialogs::Dialogs saved;
    QObject watchers;
    int homeAtStop = 0;
};

// The page setup's paper and orientation are what the queue prints on, whatever its
// default paper, also where the page setup's margins are narrower than the queue can
// print (then only the margins give way).
TEST_F(PrintQueue, ThePageSetupsPaperIsThePaperPrintedOn) {
    struct Row {
        const char* name;
        const char* setup;
        QString queue;
        QSizeF page;
        QString media;
    };
    const Row rows[] = {
        {"A4 on a Letter queue", "size=A4;orientation=portrait;margins=15,15,15,15", kLetterQueue,
         points(QPageSize::A4), QStringLiteral("A4")},
        {"A4 on an A4 queue", "size=A4;orientation=portrait;margins=15,15,15,15", kA4Queue,
         points(QPageSize::A4), QStringLiteral("A4")},
        {"Letter on an A4 queue", "size=Letter;orientation=portrait;margins=15,15,15,15", kA4Queue,
         points(QPageSize::Letter), QStringLiteral("Letter")},
        {"A4 landscape on a Letter queue", "size=A4;orientation=landscape;margins=15,15,15,15", kLetterQueue,
         points(QPageSize::A4, QPageLayout::Landscape), QStringLiteral("A4")},
        {"Letter with margins narrower than the queue prints",
         "size=Letter;orientation=portrait;margins=1,1,1,1", kA4Queue, points(QPageSize::Letter),
         QStringLiteral("Letter")},
        {"A4 with margins narrower than the queue prints", "size=A4;orientation=portrait;margins=1,1,1,1",
         kLetterQueue, points(QPageSize::A4), QStringLiteral("A4")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AlgebraCompKestal::P().sPageSetup = QString::fromLatin1(row.setup);
        messages.shown.clear();
        const int before = server().Kept(row.queue).size();
        printOn(row.queue);
        EXPECT_TRUE(messages.shown.isEmpty());
        expectPaper(printedOn(row.queue, before), row.page, row.media);
    }
}

// The Print window's properties start on the page setup's paper, not the queue's default;
// a paper the user picks there and confirms is printed on, one picked and cancelled is not.
TEST_F(PrintQueue, ThePrintWindowsPropertiesStartOnThePageSetupsPaperAndTheUsersChoiceWins) {
    struct Row {
        const char* name;
        bool pickLetter;
        QDialogButtonBox::StandardButton close;
        QSizeF page;
        QString media;
    };
    const Row rows[] = {
        {"looked at and confirmed", false, QDialogButtonBox::Ok, points(QPageSize::A4), QStringLiteral("A4")},
        {"Letter picked and confirmed", true, QDialogButtonBox::Ok, points(QPageSize::Letter),
         QStringLiteral("Letter")},
        {"Letter picked and cancelled", true, QDialogButtonBox::Cancel, points(QPageSize::A4),
         QStringLiteral("A4")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.shown.clear();
        const int before = server().Kept(kLetterQueue).size();
        const QPageSize shown = printThroughProperties(
            kLetterQueue, row.pickLetter ? std::optional(QPageSize::Letter) : std::nullopt, row.close);
        EXPECT_EQ(shown.id(), QPageSize::A4) << "the properties showed " << shown.name().toStdString();
        EXPECT_TRUE(messages.shown.isEmpty());
        expectPaper(printedOn(kLetterQueue, before), row.page, row.media);
    }
}

// Page Setup on a print queue starts on the stored paper, orientation and margins rather
// than the queue's default paper and no margins, and stores what the user confirms there;
// margins narrower than the queue can print are widened to what it can.
TEST_F(PrintQueue, PageSetupStartsOnTheStoredSetupAndStoresWhatTheUserConfirms) {
    const QString stored = QStringLiteral("size=A4;orientation=portrait;margins=15,15,15,15");
    auto margins = [](QDialog& window, double value, std::initializer_list<const char*> sides) {
        for (const char* side : sides)
            if (auto* box = window.findChild<QDoubleSpinBox*>(QString::fromLatin1(side)))
                box->setValue(value);
    };
    struct Row {
        const char* name;
        std::function<void(QDialog&)> change;
        QDialogButtonBox::StandardButton close;
        QString expected;
    };
    const Row rows[] = {
        {"confirmed as it opened", {}, QDialogButtonBox::Ok, stored},
        {"Letter picked",
         [](QDialog& window) {
             auto* sizes = window.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
             for (int i = 0; sizes && i < sizes->count(); ++i)
                 if (qvariant_cast<QPageSize>(sizes->itemData(i)).id() == QPageSize::Letter)
                     sizes->setCurrentIndex(i);
         },
         QDialogButtonBox::Ok, QStringLiteral("size=Letter;orientation=portrait;margins=15,15,15,15")},
        {"landscape picked",
         [](QDialog& window) {
             if (auto* landscape = window.findChild<QRadioButton*>(QStringLiteral("landscape")))
                 landscape->click();
         },
         QDialogButtonBox::Ok, QStringLiteral("size=A4;orientation=landscape;margins=15,15,15,15")},
        {"a wider left margin", [&](QDialog& window) { margins(window, 25, {"leftMargin"}); },
         QDialogButtonBox::Ok, QStringLiteral("size=A4;orientation=portrait;margins=25,15,15,15")},
        {"margins narrower than the queue prints",
         [&](QDialog& window) {
             margins(window, 1, {"leftMargin", "topMargin", "rightMargin", "bottomMargin"});
         },
         QDialogButtonBox::Ok, QStringLiteral("size=A4;orientation=portrait;margins=5,5,5,5")},
        {"Letter picked and cancelled",
         [](QDialog& window) {
             auto* sizes = window.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
             for (int i = 0; sizes && i < sizes->count(); ++i)
                 if (qvariant_cast<QPageSize>(sizes->itemData(i)).id() == QPageSize::Letter)
                     sizes->setCurrentIndex(i);
         },
         QDialogButtonBox::Cancel, stored},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AlgebraCompKestal::P().sPageSetup = stored;
        QString shownPaper;
        double shownLeft = -1;
        whenShown("QPageSetupDialog", [&](QDialog& window) {
            auto* sizes = window.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
            auto* left = window.findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin"));
            if (!sizes || !left) {
                ADD_FAILURE() << "the Page Setup window has no paper list or margins";
                window.reject();
                return;
            }
            shownPaper = qvariant_cast<QPageSize>(sizes->currentData()).key();
            shownLeft = left->value();
            save(window, "page-setup.png");
            if (row.change) row.change(window);
            press(window, row.close);
        });
        EXPECT_EQ(PrintDialogs::DoPageSetup(), row.close == QDialogButtonBox::Ok);
        EXPECT_EQ(shownPaper, QStringLiteral("A4"));
        EXPECT_NEAR(shownLeft, 15, 0.01);
        EXPECT_EQ(AlgebraCompKestal::P().sPageSetup, row.expected);
    }
}

// The Print and Page Setup windows stay above the window whose command opened them (it is
// their transient parent), and above the question window once the window in front has
// stepped aside for the printing (the scorecard hides while its set prints).
TEST_F(PrintQueue, ThePrintAndPageSetupWindowsBelongToTheWindowTheyServe) {
    Questions* questions = Questions::Instance();
    questions->show();
    QWidget front;
    const struct {
        const char* name;
        bool frontStepsAside;
        const char* window;
        std::function<void()> run;
    } rows[] = {
        {"Page Setup", false, "QPageSetupDialog", [] { PrintDialogs::DoPageSetup(); }},
        {"Print", false, "PrintDialogs::PrintWindow", [] { PrintDialogs::PrintQuestionsAndAnswers(); }},
        {"Print once the window in front has stepped aside", true, "PrintDialogs::PrintWindow",
         [] { PrintDialogs::PrintQuestionsAndAnswers(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        front.show();
        QApplication::setActiveWindow(&front);
        QElapsedTimer clock;
        clock.start();
        while (!front.isActiveWindow() && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(front.isActiveWindow());
        if (row.frontStepsAside) front.hide();
        QWindow* belongsTo = nullptr;
        whenShown(row.window, [&belongsTo](QDialog& window) {
            belongsTo = window.windowHandle()->transientParent();
            window.reject();
        });
        row.run();
        EXPECT_EQ(belongsTo, row.frontStepsAside ? questions->windowHandle() : front.windowHandle());
    }
    Questions::CloseInstance();
}

// A job the queue cannot take gives the print error once, with the reason the queue or the
// server gave, never the advice to look at Page Setup (which chooses no printer).
TEST_F(PrintQueue, AJobTheQueueCannotTakeGivesThePrintErrorOnceWithItsReason) {
    struct Row {
        const char* name;
        QString queue;
        std::function<bool()> before;    // done to the queue before the Print window opens
        std::function<bool()> whileOpen; // done to it while the window is open
        QString reason;                  // in the message's explanation
    };
    auto* s = &server();
    const Row rows[] = {
        {"refusing jobs",
         QStringLiteral("refusing"),
         [s] { return s->RefuseJobs(QStringLiteral("refusing"), QStringLiteral("closed for the holidays")); },
         {},
         QStringLiteral("closed for the holidays")},
        {"removed while the window is open",
         QStringLiteral("removed"),
         {},
         [s] { return s->Remove(QStringLiteral("removed")); },
         QStringLiteral("does not exist")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(server().AddQueue(row.queue, QStringLiteral("Letter"))) << server().Why().toStdString();
        if (row.before) {
            ASSERT_TRUE(row.before()) << server().Why().toStdString();
        }
        messages.shown.clear();
        messages.explained.clear();
        bool changed = true;
        printOn(row.queue, [&] {
            if (row.whileOpen) changed = row.whileOpen();
        });
        ASSERT_TRUE(changed) << server().Why().toStdString();
        EXPECT_EQ(messages.shown, QStringList{kPrintError});
        const QString explained = messages.explained.value(0);
        EXPECT_TRUE(explained.contains(row.reason)) << explained.toStdString();
        EXPECT_FALSE(explained.contains(QStringLiteral("Page Setup"))) << explained.toStdString();
        EXPECT_LE(server().Waiting(row.queue), 0);
        EXPECT_TRUE(server().Kept(row.queue).isEmpty());
    }
}

// A stopped queue (stopped by its administrator, or by the server itself when the printer
// cannot be reached) takes a job and keeps it unprinted: the user is asked once, with the
// server's reason, before the job is made. Sent there all the same, the job waits there,
// counts as printed and prints once the queue is started; left for another printer, the
// Print window opens again and the job prints there, nothing left at the stopped queue.
TEST_F(PrintQueue, AStoppedQueueIsToldOnceWithItsReasonAndTheJobGoesWhereTheUserSays) {
    const QString queue = QStringLiteral("jammed");
    ASSERT_TRUE(server().AddQueue(queue, QStringLiteral("Letter"))) << server().Why().toStdString();
    ASSERT_TRUE(server().Stop(queue, QStringLiteral("paper jam"))) << server().Why().toStdString();
    const QString told = QStringLiteral(
        "jammed is stopped (paper jam): your job waits there and prints when the printer is started again");
    {
        SCOPED_TRACE("sent anyway");
        messages.asked.clear();
        messages.shown.clear();
        messages.answerYes = true;
        printOn(queue);
        forgetWindows();
        EXPECT_EQ(messages.asked, QStringList{told});
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(server().Waiting(queue), 1) << "the stopped queue did not keep the job";
    }
    {
        SCOPED_TRACE("another printer chosen");
        messages.asked.clear();
        messages.answerYes = false;
        const int before = server().Kept(kA4Queue).size();
        int windows = 0;
        whenShown("PrintDialogs::PrintWindow", [&](QDialog& window) {
            ++windows;
            if (!chooseQueue(window, queue)) return;
            whenShown("PrintDialogs::PrintWindow", [&](QDialog& again) {
                ++windows;
                if (chooseQueue(again, kA4Queue)) press(again, QDialogButtonBox::Ok);
            });
            press(window, QDialogButtonBox::Ok);
        });
        PrintDialogs::PrintQuestionsAndAnswers();
        forgetWindows();
        EXPECT_EQ(windows, 2);
        EXPECT_EQ(messages.asked, QStringList{told});
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(printedOn(kA4Queue, before).title.isEmpty(), false);
        EXPECT_EQ(server().Waiting(queue), 1) << "a second job was left at the stopped queue";
    }
    messages.answerYes = false;
    ASSERT_TRUE(server().Restart(queue)) << server().Why().toStdString();
    EXPECT_EQ(server().WaitForKept(queue, 1).size(), 1);
}

// A queue whose server wants a user name and password to print (a school's staff printer)
// is told as such, once, and nothing is left at it; never as a print server that does not
// answer, and never asked for on a terminal.
TEST_F(PrintQueue, AQueueThatWantsASignInIsToldSoAndNeverAsAServerNotAnswering) {
    const QString queue = QStringLiteral("staff");
    ASSERT_TRUE(server().AddQueue(queue, QStringLiteral("A4"))) << server().Why().toStdString();
    ASSERT_TRUE(server().RequireSignIn(queue)) << server().Why().toStdString();
    messages.shown.clear();
    {
        const printtest::Watchdog bound(std::chrono::seconds(60), "a queue that wants a sign-in");
        printOn(queue);
    }
    forgetWindows();
    EXPECT_EQ(messages.shown,
              QStringList{QStringLiteral("staff asks for a user name and password to print; ask the network "
                                         "administrator, or choose another printer.")});
    EXPECT_EQ(server().Waiting(queue), 0);
    EXPECT_TRUE(server().Kept(queue).isEmpty());
}

// With a terminal (the program started from one): the job's thread writes nothing there,
// reads nothing there, and so is never left waiting on it; a job cancelled ends within a
// second. Run in a process of its own whose controlling terminal is a pseudo-terminal
// this test reads.
TEST_F(PrintQueue, ASignInIsNeverAskedOnTheProgramsTerminal) {
    const QString queue = QStringLiteral("staffroom");
    ASSERT_TRUE(server().AddQueue(queue, QStringLiteral("A4"))) << server().Why().toStdString();
    ASSERT_TRUE(server().RequireSignIn(queue)) << server().Why().toStdString();
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const QByteArray side = ::ptsname(terminal);
    const QString pdfPath = home.filePath(QStringLiteral("job.pdf"));
    {
        QFile pdf(pdfPath);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n%%EOF\n");
    }
    const ChangePresentation1::PrintServerName named = ChangePresentation1::NamedPrintServer();
    const QByteArray pdfName = QFile::encodeName(pdfPath);
    // Exit codes of the child: 0 told as a sign-in; 2 ended only once cancelled; 3 not
    // ended a second after its Cancel; 4 another outcome; 5 no terminal.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setsid();
        const int own = ::open(side.constData(), O_RDWR); // the session's controlling terminal
        if (own < 0) ::_exit(5);
        // As a program started from a terminal has it: its input and output are the terminal.
        ::dup2(own, STDIN_FILENO);
        ::dup2(own, STDOUT_FILENO);
        ::dup2(own, STDERR_FILENO);
        ChangePresentation1::QueueJob job(named, queue, QStringLiteral("t"),
                                          ::open(pdfName.constData(), O_RDONLY | O_CLOEXEC), {});
        for (int k = 0; k < 300 && !job.Done(); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (job.Done()) ::_exit(job.Outcome() == ChangePresentation1::JobOutcome::SignInWanted ? 0 : 4);
        job.Cancel();
        for (int k = 0; k < 100 && !job.Done(); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::_exit(job.Done() ? 2 : 3);
    }
    // Read while the child runs: what a terminal holds is gone once its last user closes it.
    QByteArray written;
    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    const auto readTerminal = [&] {
        char bytes[256];
        for (ssize_t got = 0; (got = ::read(terminal, bytes, sizeof bytes)) > 0;)
            written.append(bytes, got);
    };
    int status = -1;
    for (int k = 0; k < 1000; ++k) {
        readTerminal();
        if (::waitpid(child, &status, WNOHANG) == child) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (k == 999) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
    }
    readTerminal();
    ::close(terminal);
    EXPECT_TRUE(WIFEXITED(status)) << "the job's process did not end";
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    EXPECT_TRUE(written.isEmpty()) << "written on the terminal: " << written.toStdString();
}

// The queue is asked before any page is drawn, so that no pages are drawn for a queue that
// cannot take them; and since it may still stop taking jobs while they are drawn, the
// print system's answer to the job itself is heard too.
TEST_F(PrintQueue, AQueueThatCannotTakeTheJobFailsThePrintBeforeOrAfterThePagesAreDrawn) {
    struct Row {
        const char* name;
        QString queue;
        bool refuseWhileDrawn; // otherwise before the print starts
    };
    const Row rows[] = {
        {"refusing before the pages are drawn", QStringLiteral("closed"), false},
        {"refusing while the pages are drawn", QStringLiteral("closing"), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(server().AddQueue(row.queue, QStringLiteral("A4"))) << server().Why().toStdString();
        if (!row.refuseWhileDrawn) {
            ASSERT_TRUE(server().RefuseJobs(row.queue)) << server().Why().toStdString();
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(row.queue);
        ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
        ASSERT_EQ(printer.printerName(), row.queue);
        bool drawn = false;
        bool refused = !row.refuseWhileDrawn;
        EXPECT_THROW(ChangePresentation1::PrintPages(printer,
                                                     [&](ChangePresentation1::PrintTarget& target) {
                                                         drawn = true;
                                                         if (row.refuseWhileDrawn)
                                                             refused = server().RefuseJobs(row.queue);
                                                         target.G().DrawString(QStringLiteral("late"), 10,
                                                                               20);
                                                         return ChangePresentation1::PrintReport{1, {}};
                                                     }),
                     ChangePresentation1::PrintFailure);
        EXPECT_TRUE(refused) << server().Why().toStdString();
        EXPECT_EQ(drawn, row.refuseWhileDrawn);
        EXPECT_EQ(server().Waiting(row.queue), 0);
    }
}

// A paper the user picks in the Print window's properties is the paper printed, also at
// the queue's least margins, which a first Page Setup confirmed as offered stores: there
// the queue refuses the whole layout Qt puts on the printer, and the paper picked is put
// on as the page setup's is, its margins widened to what the queue prints.
TEST_F(PrintQueue, APaperPickedInThePrintWindowsPropertiesIsPrintedAtTheLeastMarginsToo) {
    struct Row {
        const char* name;
        QString queue;
        const char* setup;
        QPageSize::PageSizeId pick;
        QString media;
    };
    const Row rows[] = {
        {"Letter picked on the Letter queue, A4 stored", kLetterQueue,
         "size=A4;orientation=portrait;margins=5,5,5,5", QPageSize::Letter, QStringLiteral("Letter")},
        {"A4 picked on the A4 queue, Letter stored", kA4Queue,
         "size=Letter;orientation=portrait;margins=5,5,5,5", QPageSize::A4, QStringLiteral("A4")},
        {"Letter picked at margins the queue cannot print, A4 stored", kLetterQueue,
         "size=A4;orientation=portrait;margins=1,1,1,1", QPageSize::Letter, QStringLiteral("Letter")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AlgebraCompKestal::P().sPageSetup = QString::fromLatin1(row.setup);
        messages.shown.clear();
        const int before = server().Kept(row.queue).size();
        printThroughProperties(row.queue, row.pick, QDialogButtonBox::Ok);
        EXPECT_TRUE(messages.shown.isEmpty());
        const KeptJob job = printedOn(row.queue, before);
        save(job, QStringLiteral("picked-%1-on-%2.pdf").arg(row.media, row.queue));
        expectPaper(job, points(row.pick), row.media);
        EXPECT_EQ(AlgebraCompKestal::P().sPageSetup, QString::fromLatin1(row.setup))
            << "the Print window's choice is not stored";
    }
}

// A new user's Page Setup, with no page setup stored, starts on the default queue's own
// paper and orientation with its least margins, and confirmed as offered that paper is
// printed on.
TEST_F(PrintQueue, ANewUsersPageSetupStartsOnTheQueuesOwnPaper) {
    struct Row {
        const char* name;
        QString queue;
        QPageSize::PageSizeId paper;
        QString media;
    };
    const Row rows[] = {
        {"the Letter queue", kLetterQueue, QPageSize::Letter, QStringLiteral("Letter")},
        {"the A4 queue", kA4Queue, QPageSize::A4, QStringLiteral("A4")},
    };
    // The queues print no nearer the edge than 5 mm.
    const double least = 5.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(server().MakeDefault(row.queue)) << server().Why().toStdString();
        AlgebraCompKestal::P().sPageSetup.clear();
        messages.shown.clear();
        QPageSize shownPaper;
        bool landscape = true;
        double shownLeft = -1;
        whenShown("QPageSetupDialog", [&](QDialog& window) {
            auto* sizes = window.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
            auto* left = window.findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin"));
            auto* across = window.findChild<QRadioButton*>(QStringLiteral("landscape"));
            if (!sizes || !left || !across) {
                ADD_FAILURE() << "the Page Setup window has no paper list, margins or orientation";
                window.reject();
                return;
            }
            shownPaper = qvariant_cast<QPageSize>(sizes->currentData());
            shownLeft = left->value();
            landscape = across->isChecked();
            save(window, "page-setup-new-user.png");
            press(window, QDialogButtonBox::Ok);
        });
        EXPECT_TRUE(PrintDialogs::DoPageSetup());
        EXPECT_EQ(shownPaper.id(), row.paper) << "Page Setup opened on " << shownPaper.name().toStdString();
        EXPECT_FALSE(landscape);
        EXPECT_NEAR(shownLeft, least, 0.01);
        EXPECT_TRUE(AlgebraCompKestal::P().sPageSetup.startsWith(
            QStringLiteral("size=%1;orientation=portrait;").arg(QPageSize::key(row.paper))))
            << AlgebraCompKestal::P().sPageSetup.toStdString();
        const int before = server().Kept(row.queue).size();
        printOn(row.queue);
        EXPECT_TRUE(messages.shown.isEmpty());
        expectPaper(printedOn(row.queue, before), points(row.paper), row.media);
    }
    ASSERT_TRUE(server().MakeDefault(kLetterQueue)) << server().Why().toStdString();
}

// A print server that does not answer holds no print action for more than a few seconds
// (libcups alone would wait a minute for every answer, and Qt asks many times): the user
// is told once, before the first window opens, and the Print window offers the PDF file
// at once, which prints, with a note at its top that no printer can be reached. A print
// server that is not there at all is not waited on either, and no message box is shown: the
// Print window's note says it. Each print action asks again, and once the print server
// answers its queues are used.
TEST_F(PrintQueue, APrintServerThatDoesNotAnswerHoldsNoPrintActionAndThePdfFileStillPrints) {
    constexpr qint64 kFewSecondsMs = 15000;
    struct Row {
        const char* name;
        SilentServer::Kind kind;
        QStringList told;
    };
    const Row rows[] = {
        {"a server that takes the connection and says nothing",
         SilentServer::Kind::SaysNothing,
         {kServerSilent}},
        {"a server whose connections are never made", SilentServer::Kind::TakesNoConnection, {kServerSilent}},
        {"no server at all", SilentServer::Kind::NotThere, {}},
    };
    int printed = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SilentServer silent(row.kind);
        const ServerNamed named(silent.Address());
        // A new user: the first Print... starts with Page Setup, the next goes straight to
        // the Print window.
        AlgebraCompKestal::P().sPageSetup.clear();
        AlgebraCompKestal::P().sProvisionalPageSetup.clear();
        for (const bool first : {true, false}) {
            SCOPED_TRACE(first ? "the first Print..., with Page Setup" : "the next Print...");
            messages.shown.clear();
            const QString pdf = home.filePath(QStringLiteral("sheet-%1.pdf").arg(++printed));
            qsizetype toldBeforeAWindow = -1;
            bool pageSetupShown = false;
            QStringList listed;
            bool noted = false;
            whenShown("QPageSetupDialog", [&](QDialog& window) {
                pageSetupShown = true;
                toldBeforeAWindow = messages.shown.size();
                press(window, QDialogButtonBox::Ok);
            });
            whenShown("PrintDialogs::PrintWindow", [&](QDialog& window) {
                if (toldBeforeAWindow < 0) toldBeforeAWindow = messages.shown.size();
                listed = printersListed(window);
                noted = window.findChild<QLabel*>(QStringLiteral("NoPrinterNote")) != nullptr;
                save(window, "print-window-no-print-server.png");
                printToFile(window, pdf);
            });
            QElapsedTimer clock;
            clock.start();
            {
                const printtest::Watchdog bound(std::chrono::seconds(60),
                                                std::string("Print... with ") + row.name);
                PrintDialogs::PrintQuestionsAndAnswers();
            }
            EXPECT_LT(clock.elapsed(), kFewSecondsMs);
            forgetWindows();
            EXPECT_EQ(messages.shown, row.told);
            EXPECT_EQ(toldBeforeAWindow, row.told.size()) << "the user is told before the first window opens";
            EXPECT_EQ(pageSetupShown, first);
            EXPECT_EQ(listed, QStringList{kPdfEntry});
            EXPECT_TRUE(noted) << "the Print window does not say why it offers only the PDF file";
            EXPECT_EQ(printtest::PageSizes(pdf).size(), 1) << "the PDF file was not printed";
        }
    }
    SCOPED_TRACE("the print server answers again");
    AlgebraCompKestal::P().sPageSetup = QStringLiteral("size=A4;orientation=portrait;margins=15,15,15,15");
    messages.shown.clear();
    const int before = server().Kept(kLetterQueue).size();
    printOn(kLetterQueue);
    EXPECT_TRUE(messages.shown.isEmpty());
    expectPaper(printedOn(kLetterQueue, before), points(QPageSize::A4), QStringLiteral("A4"));
}

// A print server whose answers are late, or that stops answering after its first answer,
// holds no print action either: Qt's print support would ask it many times over, each
// answer waited for up to a minute. Print... gives control back within a few seconds,
// with the message and the Print window offering the PDF file, which prints; meanwhile
// the windows paint and the cursor shows the wait. A server some tenths of a second away
// (a school's over a VPN or a wide link) is printed to, its queues shown within a few
// seconds, and through the same proxy with no delay the queues are used as ever.
TEST_F(PrintQueue, APrintServerThatAnswersLateOrStopsAnsweringHoldsNoPrintAction) {
    // Generous: the bound is what the user waits at most, not how fast it is.
    constexpr qint64 kFewSecondsMs = 10000;
    using Mode = printtest::DelayingProxy::Mode;
    struct Row {
        const char* name;
        Mode mode;
        int delayMs;
        bool answers;
    };
    const Row rows[] = {
        {"every answer 0.1 s late", Mode::Late, 100, true},
        {"every answer 0.2 s late", Mode::Late, 200, true},
        {"every answer 0.3 s late", Mode::Late, 300, true},
        {"every answer 1 s late", Mode::Late, 1000, false},
        {"every answer 2 s late", Mode::Late, 2000, false},
        {"the first answer, then none", Mode::FirstAnswerOnly, 0, false},
        {"every answer at once", Mode::Late, 0, true},
    };
    int printed = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const printtest::DelayingProxy proxy(server().Socket(), row.mode,
                                             std::chrono::milliseconds(row.delayMs));
        ASSERT_TRUE(proxy.Ok()) << "no proxy for the print server";
        const ServerNamed named(proxy.Socket());
        messages.shown.clear();
        const QString pdf = home.filePath(QStringLiteral("late-%1.pdf").arg(++printed));
        const int before = server().Kept(kLetterQueue).size();
        QElapsedTimer clock;
        clock.start();
        qint64 windowAfter = -1;
        QStringList listed;
        whenShown("PrintDialogs::PrintWindow", [&](QDialog& window) {
            windowAfter = clock.elapsed();
            listed = printersListed(window);
            if (row.answers) {
                if (chooseQueue(window, kLetterQueue)) press(window, QDialogButtonBox::Ok);
            } else {
                printToFile(window, pdf);
            }
        });
        // While the print server is asked, the program's timers run (so its windows
        // paint) and the cursor shows the wait.
        int ticks = 0, busyTicks = 0;
        QTimer tick;
        tick.setInterval(100);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            // Until a window of the action is up (it may be up a moment before the test sees it).
            if (windowAfter >= 0 || !messages.shown.isEmpty() || QApplication::activeModalWidget()) return;
            ++ticks;
            if (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor)
                ++busyTicks;
        });
        tick.start();
        {
            const printtest::Watchdog bound(std::chrono::seconds(60),
                                            std::string("Print... with ") + row.name);
            PrintDialogs::PrintQuestionsAndAnswers();
        }
        tick.stop();
        forgetWindows();
        ASSERT_GE(windowAfter, 0) << "the Print window did not open";
        // A server that answers, each answer some tenths of a second late, is waited for
        // through Qt's many questions: longer, still bounded.
        EXPECT_LT(windowAfter, row.answers ? 2 * kFewSecondsMs : kFewSecondsMs)
            << "control came back after " << windowAfter << " ms";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor stayed";
        if (row.answers) {
            EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char(',')).toStdString();
            EXPECT_TRUE(listed.contains(kLetterQueue)) << listed.join(QLatin1Char(',')).toStdString();
            expectPaper(printedOn(kLetterQueue, before), points(QPageSize::A4), QStringLiteral("A4"));
            EXPECT_EQ(busyTicks, ticks) << "the cursor did not show the wait";
        } else {
            EXPECT_EQ(messages.shown, QStringList{kServerSilent});
            EXPECT_EQ(listed, QStringList{kPdfEntry});
            EXPECT_EQ(printtest::PageSizes(pdf).size(), 1) << "the PDF file was not printed";
            EXPECT_GT(ticks, 0) << "nothing ran while the print server was asked";
            EXPECT_EQ(busyTicks, ticks) << "the cursor did not show the wait";
        }
    }
}

// A print server that stops answering once the Print window has closed holds the job's
// hand-over no longer than a few seconds: the user is told, and nothing is printed.
TEST_F(PrintQueue, APrintServerThatStopsAnsweringAfterThePrintWindowHoldsNoJob) {
    constexpr qint64 kFewSecondsMs = 10000;
    printtest::DelayingProxy proxy(server().Socket(), printtest::DelayingProxy::Mode::Late);
    ASSERT_TRUE(proxy.Ok()) << "no proxy for the print server";
    const ServerNamed named(proxy.Socket());
    const int before = server().Kept(kLetterQueue).size();
    QElapsedTimer clock;
    const auto window = PrintDialogs::Hooks().print;
    PrintDialogs::Hooks().print = [&](QPrinter& printer, QString& queue) {
        const bool confirmed = window(printer, queue);
        proxy.StopAnswering();
        clock.start();
        return confirmed;
    };
    {
        const printtest::Watchdog bound(std::chrono::seconds(60), "Print with a server that stops answering");
        printOn(kLetterQueue);
    }
    forgetWindows();
    ASSERT_TRUE(clock.isValid()) << "the Print window did not open";
    EXPECT_LT(clock.elapsed(), kFewSecondsMs);
    EXPECT_EQ(messages.shown, QStringList{kServerSilent});
    EXPECT_EQ(server().Kept(kLetterQueue).size(), before);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor stayed";
}

// A print server that answers the action's first question and then stops answering while
// the Print window is up holds the program no longer than a few seconds when the user
// picks another queue there or opens its properties (the window asks the server nothing:
// it shows what the server answered before it opened), or presses Print: the user is told
// once, when the job finds no answer, no job is handed over, and the next print action,
// told again, prints the PDF file.
TEST_F(PrintQueue, APrintServerThatStopsAnsweringWhileThePrintWindowIsUpHoldsNoPrintAction) {
    // Generous: the bound is what the user waits at most, not how fast it is.
    constexpr qint64 kFewSecondsMs = 12000;
    struct Row {
        const char* name;
        std::function<void(QDialog&)> meetTheSilence;
        bool toldInTheWindow; // the server was asked before Print was pressed
    };
    const Row rows[] = {
        {"the user picks another queue", [](QDialog& window) { chooseQueue(window, kA4Queue); }, false},
        {"the user opens the queue's properties",
         [this](QDialog& window) {
             whenShown("PrintDialogs::PrintProperties",
                       [](QDialog& properties) { press(properties, QDialogButtonBox::Cancel); });
             auto* open = window.findChild<QPushButton*>(QStringLiteral("properties"));
             if (open)
                 open->click();
             else
                 ADD_FAILURE() << "the Print window has no Properties button";
         },
         false},
        {"the user presses Print at once", [](QDialog&) {}, false},
    };
    const int lettersBefore = server().Kept(kLetterQueue).size();
    const int a4sBefore = server().Kept(kA4Queue).size();
    int printed = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        printtest::DelayingProxy proxy(server().Socket(), printtest::DelayingProxy::Mode::Late);
        ASSERT_TRUE(proxy.Ok()) << "no proxy for the print server";
        const ServerNamed named(proxy.Socket());
        messages.shown.clear();
        QElapsedTimer clock;
        qsizetype toldInTheWindow = -1;
        whenShown("PrintDialogs::PrintWindow", [&](QDialog& window) {
            proxy.StopAnswering();
            clock.start();
            row.meetTheSilence(window);
            // The user looks at the window a moment before pressing Print.
            QEventLoop looking;
            QTimer::singleShot(500, &looking, &QEventLoop::quit);
            looking.exec();
            toldInTheWindow = messages.shown.size();
            press(window, QDialogButtonBox::Ok);
        });
        {
            const printtest::Watchdog bound(std::chrono::seconds(40),
                                            std::string("Print with a server that stops answering when ") +
                                                row.name);
            PrintDialogs::PrintQuestionsAndAnswers();
        }
        forgetWindows();
        ASSERT_TRUE(clock.isValid()) << "the Print window did not open";
        EXPECT_LT(clock.elapsed(), kFewSecondsMs) << "control came back after " << clock.elapsed() << " ms";
        EXPECT_EQ(messages.shown, QStringList{kServerSilent});
        EXPECT_EQ(toldInTheWindow, row.toldInTheWindow ? 1 : 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor stayed";

        SCOPED_TRACE("the next print action, the server still silent");
        messages.shown.clear();
        const QString pdf = home.filePath(QStringLiteral("after-the-silence-%1.pdf").arg(++printed));
        QStringList listed;
        whenShown("PrintDialogs::PrintWindow", [&](QDialog& window) {
            listed = printersListed(window);
            printToFile(window, pdf);
        });
        clock.start();
        {
            const printtest::Watchdog bound(std::chrono::seconds(40),
                                            "Print... after the server went silent");
            PrintDialogs::PrintQuestionsAndAnswers();
        }
        forgetWindows();
        EXPECT_LT(clock.elapsed(), kFewSecondsMs);
        EXPECT_EQ(messages.shown, QStringList{kServerSilent});
        EXPECT_EQ(listed, QStringList{kPdfEntry});
        EXPECT_EQ(printtest::PageSizes(pdf).size(), 1) << "the PDF file was not printed";
    }
    // Asked of the print server itself, past the proxy: no job reached a queue.
    EXPECT_EQ(server().Waiting(kA4Queue), 0) << "a job was handed over";
    EXPECT_EQ(server().Waiting(kLetterQueue), 0) << "a job was handed over";
    EXPECT_EQ(server().Kept(kA4Queue).size(), a4sBefore) << "a job was printed";
    EXPECT_EQ(server().Kept(kLetterQueue).size(), lettersBefore) << "a job was printed";
}

// A print server that stops answering while a job is handed over to it holds the program
// not at all (the job goes on a thread of its own, with its progress and Cancel), and what
// the user is told is true. Silent to every connection once part of the document came,
// while it still takes the bytes: asked on another connection, it says nothing either, so
// the user is told the job may have reached the printer. Where only the hand-over's own
// connection hangs (the bytes still reach the server), the server, asked on another one,
// says the job came whole: it prints and nothing is said, also from a busy server slow to
// take the document; such a job is never cancelled by the program. The wait is bounded by
// the job's own bounds, which this test takes as its input.
TEST_F(PrintQueue, APrintServerThatStopsAnsweringWhileTheJobIsHandedOverHoldsNoJob) {
    // The job's own bound on a silence, and a margin for a computer busy with other builds.
    const qint64 kBoundMs = ChangePresentation1::QueueJob::SilenceBoundMs() + 15000;
    static constexpr std::chrono::milliseconds kSlowToTakeTheDocument(500);
    const qint64 jobBytes = sheetBytes();
    ASSERT_GT(jobBytes, 8192);
    struct Row {
        const char* name;
        bool everyConnection;     // otherwise only those open part-way through the document
        bool slowToTakeDocuments; // from then on, over every connection
        QStringList trueOutcomes;
    };
    const Row rows[] = {
        {"silent to every connection",
         true,
         false,
         {QStringLiteral("told \"%1\", printed 0, waiting 0").arg(kMayHavePrinted),
          QStringLiteral("told \"%1\", printed 1, waiting 0").arg(kMayHavePrinted)}},
        {"the hand-over's connection hangs",
         false,
         false,
         {QStringLiteral("told \"\", printed 1, waiting 0")}},
        {"the hand-over's connection hangs and the server is slow to take the document",
         false,
         true,
         {QStringLiteral("told \"\", printed 1, waiting 0")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.shown.clear();
        const int before = server().Kept(kLetterQueue).size();
        // Ended before the print server is asked past it. The link takes the sheet in about
        // three seconds, so that the server falls silent part-way.
        auto proxy = std::make_unique<printtest::DelayingProxy>(server().Socket(),
                                                                printtest::DelayingProxy::Mode::Throttled);
        ASSERT_TRUE(proxy->Ok()) << "no proxy for the print server";
        proxy->SetBytesPerSecond(std::numeric_limits<int>::max());
        auto named = std::make_unique<ServerNamed>(proxy->Socket());
        QElapsedTimer clock;
        printOn(kLetterQueue, [&] {
            proxy->SetBytesPerSecond(int(jobBytes / 3));
            whenHandedOver(300, [&] {
                if (row.everyConnection)
                    proxy->StopAnswering();
                else
                    proxy->StopAnsweringOpenConnections();
                if (row.slowToTakeDocuments) proxy->SlowToTakeDocuments(kSlowToTakeTheDocument);
                clock.start();
            });
        });
        forgetWindows();
        ASSERT_TRUE(clock.isValid()) << "the server never fell silent part-way through the job";
        EXPECT_LT(clock.elapsed(), kBoundMs) << "control came back after " << clock.elapsed() << " ms";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor stayed";
        named.reset();
        proxy.reset();
        const QString seen = outcome(kLetterQueue, before);
        EXPECT_TRUE(row.trueOutcomes.contains(seen)) << seen.toStdString();
    }
}

// The user's Cancel in the job's progress window, part-way through a slow hand-over, by its
// button or by Escape, cancels the job at the server: nothing of it prints, and nothing is
// said.
TEST_F(PrintQueue, CancelWhileTheJobGoesToTheQueueCancelsItAtTheServer) {
    const qint64 jobBytes = sheetBytes();
    ASSERT_GT(jobBytes, 8192);
    struct Row {
        const char* name;
        std::function<void(QProgressDialog&)> cancel;
    };
    const Row rows[] = {
        {"the Cancel button",
         [](QProgressDialog& progress) {
             if (auto* button = progress.findChild<QPushButton*>())
                 button->click();
             else
                 ADD_FAILURE() << "the progress window has no Cancel";
         }},
        {"Escape",
         [](QProgressDialog& progress) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&progress, &escape);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        printtest::DelayingProxy proxy(server().Socket(), printtest::DelayingProxy::Mode::Throttled);
        ASSERT_TRUE(proxy.Ok()) << "no proxy for the print server";
        proxy.SetBytesPerSecond(std::numeric_limits<int>::max());
        const ServerNamed named(proxy.Socket());
        messages.shown.clear();
        const int before = server().Kept(kLetterQueue).size();
        bool pressed = false;
        {
            const printtest::Watchdog bound(std::chrono::seconds(60),
                                            "Cancel while the job goes to the queue");
            printOn(kLetterQueue, [&] {
                // The sheet in about five seconds.
                proxy.SetBytesPerSecond(int(jobBytes / 5));
                auto* look = new QTimer(&watchers);
                look->setInterval(10);
                QObject::connect(look, &QTimer::timeout, look, [&pressed, &row, look] {
                    QProgressDialog* progress = handOverProgress();
                    if (!progress || !progress->isVisible() || progress->value() < 200) return;
                    look->stop();
                    pressed = true;
                    row.cancel(*progress);
                });
                look->start();
            });
        }
        forgetWindows();
        ASSERT_TRUE(pressed) << "the progress window was not seen";
        EXPECT_EQ(outcome(kLetterQueue, before), QStringLiteral("told \"\", printed 0, waiting 0"));
        QProgressDialog* progress = handOverProgress();
        EXPECT_FALSE(progress && progress->isVisible()) << "the progress window stayed";
    }
}

// A print server restarted (a service restart, an update) or killed outright while it
// takes a job: the job prints once with nothing said, or the user is told once, in plain
// words, that it did not print; never silence with no job, never the print error. A job
// left at the server without its document is cancelled, so that nothing of it prints
// later; where the server is not back in time, what reached it has no document and never
// prints either.
TEST_F(PrintQueue, APrintServerRestartedOrKilledMidJobPrintsItOnceOrSaysItDidNot) {
    const qint64 jobBytes = sheetBytes();
    ASSERT_GT(jobBytes, 8192);
    struct Row {
        const char* name;
        bool killOutright;
        bool backAtOnce; // otherwise only once the print action ended
        QStringList trueOutcomes;
    };
    const QStringList printedOrTold = {QStringLiteral("told \"\", printed 1, waiting 0"),
                                       QStringLiteral("told \"%1\", printed 0, waiting 0").arg(kNotPrinted)};
    const Row rows[] = {
        {"restarted", false, true, printedOrTold},
        // Killed, the server may not know the job at first when it is back, and find it later
        // without its document: it never prints (the server aborts it).
        {"killed outright and started again", true, true,
         printedOrTold + QStringList{QStringLiteral("told \"%1\", printed 0, waiting 1").arg(kNotPrinted)}},
        // Nothing answers the job any more, so it cannot be known whether the document came
        // whole before the server went; what it kept has none, and the server aborts that
        // later, unprinted.
        {"killed outright, back only later",
         true,
         false,
         {QStringLiteral("told \"%1\", printed 0, waiting 0").arg(kMayHavePrinted),
          QStringLiteral("told \"%1\", printed 0, waiting 1").arg(kMayHavePrinted)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.shown.clear();
        const int before = server().Kept(kLetterQueue).size();
        bool stopped = false;
        {
            printtest::DelayingProxy proxy(server().Socket(), printtest::DelayingProxy::Mode::Throttled);
            ASSERT_TRUE(proxy.Ok()) << "no proxy for the print server";
            proxy.SetBytesPerSecond(std::numeric_limits<int>::max());
            const ServerNamed named(proxy.Socket());
            const printtest::Watchdog bound(std::chrono::seconds(100),
                                            std::string("a print server ") + row.name + " mid-job");
            printOn(kLetterQueue, [&] {
                // The sheet in about four seconds.
                proxy.SetBytesPerSecond(int(jobBytes / 4));
                whenHandedOver(300, [&] {
                    stopped = true;
                    server().StopScheduler(row.killOutright);
                    if (row.backAtOnce) {
                        EXPECT_TRUE(server().StartScheduler()) << server().Why().toStdString();
                    }
                });
            });
            forgetWindows();
        }
        if (!row.backAtOnce) {
            ASSERT_TRUE(server().StartScheduler()) << server().Why().toStdString();
        }
        ASSERT_TRUE(stopped) << "the server was not stopped part-way through the job";
        const QString seen = outcome(kLetterQueue, before);
        EXPECT_TRUE(row.trueOutcomes.contains(seen)) << seen.toStdString();
        // A job kept without its document goes, so that the next row counts its own.
        server().CancelAll(kLetterQueue);
    }
}

// A server slow to take the document (a buffering proxy in front of it takes the whole job
// at once and passes it on at 3.4 KB/s, as a slow spool disk does) is waited for: the job
// prints once, with nothing said, and is never cancelled by the program.
TEST_F(PrintQueue, APrintServerSlowToTakeTheDocumentIsWaitedForAndPrints) {
    constexpr int kPace = 3400;
    const qint64 jobBytes = sheetBytes();
    ASSERT_GT(jobBytes, 3 * kPace) << "the sheet passes too quickly to be slow";
    printtest::DelayingProxy proxy(server().Socket(), printtest::DelayingProxy::Mode::Buffering);
    ASSERT_TRUE(proxy.Ok()) << "no proxy for the print server";
    proxy.SetBytesPerSecond(std::numeric_limits<int>::max());
    const ServerNamed named(proxy.Socket());
    messages.shown.clear();
    const int before = server().Kept(kLetterQueue).size();
    QElapsedTimer clock;
    {
        const printtest::Watchdog bound(std::chrono::seconds(100), "a server slow to take the document");
        printOn(kLetterQueue, [&] {
            proxy.SetBytesPerSecond(kPace);
            clock.start();
        });
    }
    forgetWindows();
    ASSERT_TRUE(clock.isValid()) << "the Print window did not open";
    EXPECT_GT(clock.elapsed(), jobBytes * 1000 / kPace / 2) << "the server was not slow";
    EXPECT_EQ(outcome(kLetterQueue, before), QStringLiteral("told \"\", printed 1, waiting 0"));
}

// Every way of writing the print server's name that libcups takes reaches the server
// libcups reaches: an IPv6 address in brackets with its port (as libcups itself writes
// one) or bare, an IPv4 address, "localhost" (both loopback addresses at one port), and a
// local socket's path. Each time the Print window offers the queue, says nothing of a
// missing printer, and the sheet prints.
TEST_F(PrintQueue, EveryNameOfThePrintServerThatTheLibraryTakesReachesIt) {
    using Listen = printtest::DelayingProxy::Listen;
    struct Row {
        const char* name;
        Listen listen;
        std::function<QByteArray(const printtest::DelayingProxy&)> written;
    };
    const auto asListed = [](const printtest::DelayingProxy& proxy) { return proxy.Socket(); };
    const Row rows[] = {
        {"[::1]:port", Listen::IPv6, asListed},
        {"::1:port", Listen::IPv6,
         [](const printtest::DelayingProxy& proxy) { return "::1:" + QByteArray::number(proxy.Port()); }},
        {"127.0.0.1:port", Listen::IPv4, asListed},
        {"localhost:port", Listen::Localhost, asListed},
        {"a local socket's path", Listen::LocalSocket, asListed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const printtest::DelayingProxy proxy(server().Socket(), printtest::DelayingProxy::Mode::Late,
                                             std::chrono::milliseconds(0), row.listen);
        ASSERT_TRUE(proxy.Ok()) << "no proxy for the print server";
        const ServerNamed named(row.written(proxy));
        messages.shown.clear();
        const int before = server().Kept(kLetterQueue).size();
        QStringList listed;
        bool noted = true;
        {
            const printtest::Watchdog bound(std::chrono::seconds(60),
                                            std::string("a server named ") + row.name);
            printOn(kLetterQueue, [&] {
                QWidget* window = QApplication::activeModalWidget();
                listed = printersListed(*qobject_cast<QDialog*>(window));
                noted = window->findChild<QLabel*>(QStringLiteral("NoPrinterNote")) != nullptr;
            });
        }
        forgetWindows();
        EXPECT_TRUE(listed.contains(kLetterQueue)) << listed.join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(noted) << "the Print window says no printer can be reached";
        EXPECT_GT(proxy.Passed(), 0) << "the print server was not reached at this name";
        EXPECT_EQ(outcome(kLetterQueue, before), QStringLiteral("told \"\", printed 1, waiting 0"));
    }
}

// A job of a megabyte over a link of 150 KB/s, over IPv4, IPv6 and the local socket, goes
// to the queue on the job's own thread: its progress grows as the bytes go, the thread that
// made it is never waited on, and it prints once, whole.
TEST_F(PrintQueue, AMegabyteJobOverASlowLinkPrintsOnceWithItsProgress) {
    constexpr int kPace = 150000;
    // A PDF of about a megabyte: a page of noise, which nothing compresses.
    const QString file = home.filePath(QStringLiteral("megabyte.pdf"));
    {
        QPdfWriter pdf(file);
        pdf.setResolution(72);
        QImage noise(1000, 1000, QImage::Format_RGB32);
        quint32 seed = 12345;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                noise.setPixel(x, y, seed >> 8);
            }
        QPainter painter(&pdf);
        painter.drawImage(QRect(0, 0, 500, 500), noise);
    }
    const qint64 size = QFileInfo(file).size();
    ASSERT_GT(size, 900000) << "the job is " << size << " bytes";
    using Listen = printtest::DelayingProxy::Listen;
    struct Row {
        const char* name;
        Listen listen;
    };
    const Row rows[] = {{"over IPv4", Listen::IPv4},
                        {"over IPv6", Listen::IPv6},
                        {"over the local socket", Listen::LocalSocket}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        printtest::DelayingProxy proxy(server().Socket(), printtest::DelayingProxy::Mode::Throttled,
                                       std::chrono::milliseconds(0), row.listen);
        ASSERT_TRUE(proxy.Ok()) << "no proxy for the print server";
        proxy.SetBytesPerSecond(kPace);
        const ServerNamed named(proxy.Socket());
        const int before = server().Kept(kLetterQueue).size();
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const printtest::Watchdog bound(std::chrono::seconds(60), std::string("a megabyte ") + row.name);
        LoopGaps gaps;
        QElapsedTimer clock;
        clock.start();
        ChangePresentation1::QueueJob job(ChangePresentation1::NamedPrintServer(), kLetterQueue,
                                          QStringLiteral("A megabyte"), fd,
                                          {qMakePair(QByteArray("media"), QByteArray("A4"))});
        QSet<qint64> progress;
        QEventLoop loop;
        QTimer look;
        look.setInterval(50);
        QObject::connect(&look, &QTimer::timeout, [&] {
            progress.insert(job.Sent());
            if (job.Done()) loop.quit();
        });
        look.start();
        loop.exec();
        EXPECT_EQ(job.Outcome(), ChangePresentation1::JobOutcome::Printed) << job.Reason().toStdString();
        EXPECT_EQ(job.Size(), size);
        EXPECT_EQ(job.Sent(), size);
        EXPECT_GT(clock.elapsed(), size * 1000 / kPace * 3 / 4) << "the link was not slow";
        EXPECT_GT(progress.size(), 10) << "the progress did not grow as the bytes went";
        EXPECT_LT(gaps.LongestHeldMs(), 100) << "the thread that made the job was held";
        const QList<KeptJob> kept = server().WaitForKept(kLetterQueue, before + 1);
        ASSERT_EQ(kept.size(), before + 1) << "the job was not printed once";
        EXPECT_EQ(kept.last().pdf.size(), size) << "the job was not printed whole";
        EXPECT_EQ(server().Waiting(kLetterQueue), 0);
    }
}

// With the print server 0.3 s away for every answer, over IPv4, IPv6 and the local socket,
// the program's thread is never held while a job goes to the queue: from the Print window's
// Print until the action ends, the event loop's longest hold (not counting the time a busy
// computer makes the thread wait its turn) stays under 100 ms; the job's progress is shown,
// and it prints once with nothing said.
TEST_F(PrintQueue, AJobHandedOverToADistantServerHoldsNotTheProgramsThread) {
    using Listen = printtest::DelayingProxy::Listen;
    struct Row {
        const char* name;
        Listen listen;
    };
    const Row rows[] = {{"over IPv4", Listen::IPv4},
                        {"over IPv6", Listen::IPv6},
                        {"over the local socket", Listen::LocalSocket}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        printtest::DelayingProxy proxy(server().Socket(), printtest::DelayingProxy::Mode::Late,
                                       std::chrono::milliseconds(300), row.listen);
        ASSERT_TRUE(proxy.Ok()) << "no proxy for the print server";
        const ServerNamed named(proxy.Socket());
        messages.shown.clear();
        const int before = server().Kept(kLetterQueue).size();
        std::unique_ptr<LoopGaps> gaps;
        const auto window = PrintDialogs::Hooks().print;
        PrintDialogs::Hooks().print = [&](QPrinter& printer, QString& queue) {
            const bool confirmed = window(printer, queue);
            gaps = std::make_unique<LoopGaps>();
            return confirmed;
        };
        ProgressSeen progress;
        watchProgress(progress);
        {
            const printtest::Watchdog bound(std::chrono::seconds(90),
                                            std::string("a distant server ") + row.name);
            printOn(kLetterQueue);
        }
        PrintDialogs::Hooks().print = window;
        forgetWindows();
        ASSERT_TRUE(gaps) << "the Print window did not open";
        ASSERT_TRUE(gaps->Known()) << "the kernel does not say how the thread waits";
        EXPECT_LT(gaps->LongestHeldMs(), 100) << "the longest gap was " << gaps->LongestMs() << " ms";
        EXPECT_TRUE(progress.shown) << "the job's progress was not shown";
        EXPECT_EQ(outcome(kLetterQueue, before), QStringLiteral("told \"\", printed 1, waiting 0"));
    }
}

// Print... on a server that answers each question 0.3 s late: the whole action, from the
// press through the Print window to the job at the queue, leaves the program's thread free
// to answer its window manager; the server is asked on a thread of its own.
TEST_F(PrintQueue, APrintActionOnADistantServerHoldsNotTheProgramsThread) {
    printtest::DelayingProxy proxy(server().Socket(), printtest::DelayingProxy::Mode::Late,
                                   std::chrono::milliseconds(300));
    ASSERT_TRUE(proxy.Ok()) << "no proxy for the print server";
    const ServerNamed named(proxy.Socket());
    const int before = server().Kept(kLetterQueue).size();
    bool shown = false;
    LoopGaps gaps;
    {
        const printtest::Watchdog bound(std::chrono::seconds(90), "a print action on a distant server");
        printOn(kLetterQueue, [&] { shown = true; });
    }
    forgetWindows();
    ASSERT_TRUE(shown) << "the Print window did not offer the queue";
    ASSERT_TRUE(gaps.Known()) << "the kernel does not say how the thread waits";
    EXPECT_LT(gaps.LongestHeldMs(), 100) << "the longest gap was " << gaps.LongestMs() << " ms";
    EXPECT_EQ(outcome(kLetterQueue, before), QStringLiteral("told \"\", printed 1, waiting 0"));
}

// While the print server is asked, a window says so after a moment, and its Cancel, or
// Escape, ends the action at once: no Print window, no message, no job, the cursor back.
TEST_F(PrintQueue, TheWaitForTheServersAnswerCanBeCancelled) {
    const struct {
        const char* name;
        bool byEscape;
    } rows[] = {{"Cancel", false}, {"Escape", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        printtest::DelayingProxy proxy(server().Socket(), printtest::DelayingProxy::Mode::Late,
                                       std::chrono::milliseconds(2000));
        ASSERT_TRUE(proxy.Ok()) << "no proxy for the print server";
        const ServerNamed named(proxy.Socket());
        messages.shown.clear();
        const int before = server().Kept(kLetterQueue).size();
        bool waitShown = false, printWindowShown = false;
        QElapsedTimer clock;
        whenShown("QProgressDialog", [&](QDialog& window) {
            waitShown = window.objectName() == QLatin1String("PrintServerWait");
            clock.start();
            if (row.byEscape) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&window, &escape);
            } else if (auto* cancel = window.findChild<QPushButton*>()) {
                cancel->click();
            } else {
                ADD_FAILURE() << "the wait has no Cancel";
                window.reject();
            }
        });
        whenShown("PrintDialogs::PrintWindow", [&](QDialog& window) {
            printWindowShown = true;
            window.reject();
        });
        {
            const printtest::Watchdog bound(std::chrono::seconds(40), "a cancelled wait for the server");
            PrintDialogs::PrintQuestionsAndAnswers();
        }
        forgetWindows();
        ASSERT_TRUE(waitShown) << "no window said the server is asked";
        EXPECT_LT(clock.elapsed(), 500) << "the action went on after the cancel";
        EXPECT_FALSE(printWindowShown) << "the Print window opened after the cancel";
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor stayed";
        EXPECT_EQ(server().Kept(kLetterQueue).size(), before) << "a cancelled action printed";
    }
}

// A job whose hand-over takes longer than the bound on a silence, through a link that
// passes its bytes slowly (a big job, a school's server over Wi-Fi), or to a busy server
// that takes the document at once and answers some seconds later, is printed once, with
// no message: bytes that move are no silence, and a job whose late answer was cut is
// asked after and found whole.
TEST_F(PrintQueue, AJobHandedOverSlowlyOrAnsweredLatePrintsOnceWithNoMessage) {
    constexpr qint64 kHandOverMs = 4500; // longer than a silence may last
    using Mode = printtest::DelayingProxy::Mode;
    // The sheet's size as the queue gets it, for the pace that takes it kHandOverMs.
    const int before = server().Kept(kLetterQueue).size();
    printOn(kLetterQueue);
    forgetWindows();
    const qint64 jobBytes = printedOn(kLetterQueue, before).pdf.size();
    ASSERT_GT(jobBytes, 8192) << "the sheet is smaller than the proxy's job";
    struct Row {
        const char* name;
        Mode mode;
        int delayMs;
    };
    const Row rows[] = {
        {"handed over slowly", Mode::Throttled, 0},
        {"the job's answer 6 s late", Mode::LateAfterTheJob, 6000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        printtest::DelayingProxy proxy(server().Socket(), row.mode, std::chrono::milliseconds(row.delayMs));
        ASSERT_TRUE(proxy.Ok()) << "no proxy for the print server";
        proxy.SetBytesPerSecond(std::numeric_limits<int>::max());
        const ServerNamed named(proxy.Socket());
        messages.shown.clear();
        const int kept = server().Kept(kLetterQueue).size();
        QElapsedTimer clock;
        // The slow link from the moment the user presses Print.
        printOn(kLetterQueue, [&] {
            proxy.SetBytesPerSecond(int(jobBytes * 1000 / kHandOverMs));
            clock.start();
        });
        forgetWindows();
        ASSERT_TRUE(clock.isValid()) << "the Print window did not open";
        EXPECT_GT(clock.elapsed(), qint64(row.mode == Mode::Throttled ? kHandOverMs * 3 / 4 : 2500))
            << "the hand-over was not slow";
        // The late answer is not waited for: the server, asked, says the job came.
        if (row.mode == Mode::LateAfterTheJob) {
            EXPECT_LT(clock.elapsed(), row.delayMs)
                << "held " << clock.elapsed() << " ms for the late answer";
        }
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(server().WaitForKept(kLetterQueue, kept + 1).size(), kept + 1) << "the job was not printed";
        EXPECT_EQ(server().Waiting(kLetterQueue), 0);
        EXPECT_EQ(server().Kept(kLetterQueue).size(), kept + 1) << "printed more than once";
    }
}

// A wait of the program's thread on something else than the print server (a stalled
// write to a network home, a slow disk) during a print action with a server that answers
// promptly stops nothing: the job prints, and no message says otherwise.
TEST_F(PrintQueue, AStallOfTheProgramsThreadDuringAPrintActionStopsNoPrint) {
    constexpr auto kStall = std::chrono::seconds(4); // longer than a silence may last
    struct Row {
        const char* name;
        bool inTheWindow; // otherwise once the window has closed, before the hand-over
    };
    const Row rows[] = {
        {"while the Print window is up", true},
        {"after the Print window, before the job is handed over", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.shown.clear();
        const int before = server().Kept(kLetterQueue).size();
        const auto window = PrintDialogs::Hooks().print;
        PrintDialogs::Hooks().print = [&](QPrinter& printer, QString& queue) {
            const bool confirmed = window(printer, queue);
            if (!row.inTheWindow) std::this_thread::sleep_for(kStall);
            return confirmed;
        };
        printOn(kLetterQueue, [&] {
            if (row.inTheWindow) std::this_thread::sleep_for(kStall);
        });
        PrintDialogs::Hooks().print = window;
        forgetWindows();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char(',')).toStdString();
        expectPaper(printedOn(kLetterQueue, before), points(QPageSize::A4), QStringLiteral("A4"));
    }
}

// A new user whose first Print... meets a silent print server gets a Page Setup on the
// system locale's paper with margins a printer prints, and a PDF on it; that page setup
// is not kept as the choice for the queue: once the server answers, Page Setup starts on
// the default queue's own paper (Letter) and the sheet prints on Letter.
TEST_F(PrintQueue, ANewUsersPageSetupDuringASilenceStartsOnTheLocalesPaperAndIsNotKept) {
    auto& K = AlgebraCompKestal::P();
    K.sPageSetup.clear();
    K.sProvisionalPageSetup.clear();
    const QPageSize::PageSizeId localePaper = ChangePresentation1::LocalePaper(QLocale::system());
    struct Shown {
        QPageSize::PageSizeId paper = QPageSize::Custom;
        double margins[4] = {-1, -1, -1, -1};
    };
    const auto watchPageSetup = [&](Shown& shown, const char* png) {
        whenShown("QPageSetupDialog", [&shown, png](QDialog& window) {
            auto* sizes = window.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
            if (sizes) shown.paper = qvariant_cast<QPageSize>(sizes->currentData()).id();
            const char* sides[] = {"leftMargin", "topMargin", "rightMargin", "bottomMargin"};
            for (int k = 0; k < 4; ++k)
                if (auto* box = window.findChild<QDoubleSpinBox*>(QString::fromLatin1(sides[k])))
                    shown.margins[k] = box->value();
            save(window, png);
            press(window, QDialogButtonBox::Ok);
        });
    };
    {
        SCOPED_TRACE("the print server is silent");
        const SilentServer silent(SilentServer::Kind::SaysNothing);
        const ServerNamed named(silent.Address());
        const QString pdf = home.filePath(QStringLiteral("silent.pdf"));
        Shown shown;
        watchPageSetup(shown, "page-setup-silent-server.png");
        whenShown("PrintDialogs::PrintWindow", [&](QDialog& window) { printToFile(window, pdf); });
        {
            const printtest::Watchdog bound(std::chrono::seconds(60), "Print... with a silent print server");
            PrintDialogs::PrintQuestionsAndAnswers();
        }
        forgetWindows();
        EXPECT_EQ(messages.shown, QStringList{kServerSilent});
        EXPECT_EQ(shown.paper, localePaper)
            << "Page Setup opened on " << QPageSize(shown.paper).name().toStdString();
        for (const double margin : shown.margins)
            EXPECT_GE(margin, 5.0) << "Page Setup offered no margins";
        const QList<QSizeF> pages = printtest::PageSizes(pdf);
        const QString shots = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
        if (!shots.isEmpty()) QFile::copy(pdf, shots + QStringLiteral("/printed-during-a-silence.pdf"));
        ASSERT_EQ(pages.size(), 1) << "the PDF file was not printed";
        EXPECT_NEAR(pages[0].width(), points(localePaper).width(), 1.0);
        EXPECT_NEAR(pages[0].height(), points(localePaper).height(), 1.0);
        EXPECT_TRUE(K.sPageSetup.isEmpty()) << K.sPageSetup.toStdString();
        QDirIterator stored(home.path(), {QStringLiteral("PrinterSetupPref2*")}, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
        EXPECT_FALSE(stored.hasNext()) << "the page setup was stored: " << stored.next().toStdString();
    }
    SCOPED_TRACE("the print server answers again");
    messages.shown.clear();
    Shown shown;
    watchPageSetup(shown, "page-setup-after-the-silence.png");
    const int before = server().Kept(kLetterQueue).size();
    printOn(kLetterQueue);
    forgetWindows();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(shown.paper, QPageSize::Letter)
        << "Page Setup opened on " << QPageSize(shown.paper).name().toStdString();
    EXPECT_TRUE(K.sPageSetup.startsWith(QStringLiteral("size=Letter;"))) << K.sPageSetup.toStdString();
    expectPaper(printedOn(kLetterQueue, before), points(QPageSize::Letter), QStringLiteral("Letter"));
}

// The copies the user chooses in the Print window go with the job to the queue, as Qt's
// print support would have sent them.
TEST_F(PrintQueue, TheCopiesChosenInThePrintWindowGoWithTheJob) {
    messages.shown.clear();
    const int before = server().Kept(kLetterQueue).size();
    bool chosen = false;
    printOn(kLetterQueue, [&] {
        auto* copies = QApplication::activeModalWidget()->findChild<QSpinBox*>(QStringLiteral("copies"));
        if (!copies) {
            ADD_FAILURE() << "the Print window has no copies to choose";
            return;
        }
        copies->setValue(2);
        chosen = true;
    });
    forgetWindows();
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char(',')).toStdString();
    const KeptJob job = printedOn(kLetterQueue, before);
    EXPECT_EQ(job.Option(QStringLiteral("copies")), QStringLiteral("2")) << job.options.toStdString();
}

// Every job carries the name of its sheet to the queue, and the Print window offers its
// PDF file under that name in the documents folder.
TEST_F(PrintQueue, JobsAndPdfFilesAreNamedAfterTheirSheet) {
    struct Row {
        const char* name;
        bool worksheet, solutions;
        const char* chapter;
        const char* exercise;
        QString job;
        QString file;
    };
    const Row rows[] = {
        {"a worksheet", true, false, "Chapter 1.  Whole Numbers", "1A  Factors",
         QStringLiteral("Chapter 1. Whole Numbers - Worksheet 1A Factors"),
         QStringLiteral("Chapter 1. Whole Numbers - Worksheet 1A Factors.pdf")},
        {"its solutions", false, true, "Chapter 1.  Whole Numbers", "1A  Factors",
         QStringLiteral("Chapter 1. Whole Numbers - Solutions for Worksheet 1A Factors"),
         QStringLiteral("Chapter 1. Whole Numbers - Solutions for Worksheet 1A Factors.pdf")},
        {"a test", true, false, "Test:  Term test 2/3", "Total Test Marks:  11",
         QStringLiteral("Test: Term test 2/3"), QStringLiteral("Test Term test 2 3.pdf")},
    };
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QFileInfo(documents).isDir());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto& K = AlgebraCompKestal::P();
        K.bEg = false;
        K.bWsh = row.worksheet;
        K.bSol = row.solutions;
        K.ChapterHeading = QString::fromLatin1(row.chapter);
        K.SubTopicHeading = QString::fromLatin1(row.exercise);
        messages.shown.clear();
        QString offered;
        const int before = server().Kept(kLetterQueue).size();
        printOn(kLetterQueue, [&] {
            QWidget* window = QApplication::activeModalWidget();
            if (auto* file = window->findChild<QLineEdit*>(QStringLiteral("filename")))
                offered = file->text();
            save(*window, "print-window-named.png");
        });
        EXPECT_TRUE(messages.shown.isEmpty());
        EXPECT_EQ(offered, QDir(documents).filePath(row.file));
        EXPECT_EQ(printedOn(kLetterQueue, before).title, row.job);
    }
}

// What a print to a PDF file on a share does to the program's thread, and what is left.
struct ShareRun {
    qint64 heldMs = 0;    // the longest the program's thread was held
    bool rescued = false; // the share had to be let go for the program to go on
};

// The print window's look at a folder on a share whose server stops answering (a FUSE
// folder whose program is stopped, as a hard network mount whose server went away) never
// holds the program's thread: only the window's bound is waited, with the windows painting.
class PrintOnAShare : public PrintQueue {
  protected:
    void TearDown() override {
        Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
        PrintQueue::TearDown();
    }
    // Runs `print` with the share stopped by `act` (or not at all), under a watch of the
    // program's thread, and lets the share go on afterwards.
    static ShareRun watched(DelayedHome& share, const std::function<void()>& print) {
        ShareRun run;
        Results::SetWindowWaitBound(std::chrono::milliseconds(300));
        {
            HomeRescue rescue(share, std::chrono::seconds(10));
            LoopGaps gaps;
            print();
            run.heldMs = gaps.LongestHeldMs();
            run.rescued = rescue.done();
        }
        share.Resume();
        return run;
    }
    static QStringList namesIn(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

// Print to File into a folder on the share: drawn on this computer, the PDF is put in place
// behind the window. A share that stops answering as the user prints is told once its
// silence reaches the window's bound, and the PDF given up never lands (nothing is left in
// the folder once the share answers again); a slow share that answers is waited for, and
// the PDF lands whole with nothing said.
TEST_F(PrintOnAShare, APrintToAFileOnAStoppedShareIsToldAndNeverLandsAndOnASlowOneLandsWhole) {
    struct Row {
        const char* name;
        int delayMs;
        bool stops;
    };
    for (const Row& row : {Row{"a share that stops", 0, true}, Row{"a slow share", 20, false}}) {
        SCOPED_TRACE(row.name);
        DelayedHome share(row.delayMs);
        if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
        const QString folder = share.Path() + QStringLiteral("/reports");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString pdf = folder + QStringLiteral("/sheet.pdf");
        messages.shown.clear();
        messages.explained.clear();
        const ShareRun run = watched(share, [&] {
            whenShown("PrintDialogs::PrintWindow", [&](QDialog& window) {
                if (row.stops) share.Stop();
                printToFile(window, pdf);
            });
            PrintDialogs::PrintQuestionsAndAnswers();
            forgetWindows();
        });
        EXPECT_FALSE(run.rescued) << "the print waited for the stopped share";
        EXPECT_LT(run.heldMs, 100) << "the program's thread was held, in ms";
        if (row.stops) {
            EXPECT_EQ(messages.shown, QStringList{kPrintError});
            const QString explained = messages.explained.value(0);
            EXPECT_TRUE(explained.contains(QStringLiteral("The PDF could not be saved in ") +
                                           QDir::toNativeSeparators(folder) +
                                           QStringLiteral(": the folder is not answering")))
                << explained.toStdString();
            // The save given up goes on once the share answers: it lands nothing.
            QElapsedTimer since;
            since.start();
            while (since.elapsed() < 3000)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_EQ(namesIn(folder), QStringList{}) << "a PDF given up landed";
        } else {
            EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char(',')).toStdString();
            const int landed = ::open(QFile::encodeName(pdf).constData(), O_RDONLY | O_CLOEXEC);
            EXPECT_TRUE(landed >= 0 && ChangePresentation1::IsWholePdf(landed)) << "the PDF is not whole";
            if (landed >= 0) ::close(landed);
            EXPECT_EQ(namesIn(folder), QStringList{QStringLiteral("sheet.pdf")});
        }
    }
}

// Stops the share as the save sends it one operation: the delayed folder writes down each
// operation it is asked for (its trace) before it waits its delay, and this, watching the
// trace, stops the share within that delay, so that the operation is never answered until
// the share is let go. The trace is set before the share starts (see traced).
class StopAtOperation {
  public:
    StopAtOperation(DelayedHome& share, const QString& trace, const QByteArray& operation)
        : m_thread([this, &share, trace, operation] {
              QFile file(trace);
              QByteArray seen;
              const QByteArray wanted = "delayed folder: " + operation + " /reports/.velquin-print-";
              while (!m_done.load()) {
                  if (!file.isOpen()) (void)file.open(QIODevice::ReadOnly);
                  if (file.isOpen()) seen += file.readAll();
                  if (seen.contains(wanted)) {
                      share.Stop();
                      m_stopped = true;
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          }) {}
    ~StopAtOperation() { Finish(); }
    StopAtOperation(const StopAtOperation&) = delete;
    StopAtOperation& operator=(const StopAtOperation&) = delete;
    void Finish() {
        m_done = true;
        if (m_thread.joinable()) m_thread.join();
    }
    bool Stopped() const { return m_stopped.load(); }

  private:
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_stopped{false};
    std::thread m_thread;
};

// A delayed share whose operations are written down in `trace`.
std::unique_ptr<DelayedHome> traced(int delayMs, const QString& trace) {
    qputenv("VELQUIN_DELAYED_FOLDER_TRACE", QFile::encodeName(trace));
    auto share = std::make_unique<DelayedHome>(delayMs);
    qunsetenv("VELQUIN_DELAYED_FOLDER_TRACE");
    return share;
}

// Hands the program's thread its events until `done` or the time is up.
bool eventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QElapsedTimer since;
    since.start();
    while (!done() && since.elapsed() < limit.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

bool wholePdfAt(const QString& pdf) {
    const int landed = ::open(QFile::encodeName(pdf).constData(), O_RDONLY | O_CLOEXEC);
    const bool whole = landed >= 0 && ChangePresentation1::IsWholePdf(landed);
    if (landed >= 0) ::close(landed);
    return whole;
}

// A share that answers every operation, if slowly (300 ms, 1 s: a rename there is several
// round trips, seconds in all), is waited for with the window's usual bound: the PDF lands
// whole with nothing said and no hidden file left, the save's window shows how far it is,
// saying what it does before the folder it does it in.
TEST_F(PrintOnAShare, APdfLandsWholeOnAShareThatAnswersEveryOperationSlowly) {
    for (const int delayMs : {300, 1000}) {
        SCOPED_TRACE(std::to_string(delayMs) + " ms per operation");
        DelayedHome share(delayMs);
        if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
        const QString folder = share.Path() + QStringLiteral("/reports");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString pdf = folder + QStringLiteral("/sheet.pdf");
        messages.shown.clear();
        QString label;
        int furthest = -1;
        Results::SetWindowWaitBound(std::chrono::milliseconds::zero()); // the usual bound
        qint64 heldMs = 0;
        bool rescued = false;
        {
            HomeRescue rescue(share, std::chrono::seconds(90));
            QTimer progress;
            progress.setInterval(20);
            QObject::connect(&progress, &QTimer::timeout, [&] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    auto* saving = qobject_cast<QProgressDialog*>(top);
                    if (!saving || saving->objectName() != QStringLiteral("PdfSaving") ||
                        !saving->isVisible())
                        continue;
                    label = saving->labelText();
                    furthest = std::max(furthest, saving->value());
                }
            });
            progress.start();
            LoopGaps gaps;
            whenShown("PrintDialogs::PrintWindow", [&](QDialog& window) { printToFile(window, pdf); });
            PrintDialogs::PrintQuestionsAndAnswers();
            forgetWindows();
            heldMs = gaps.LongestHeldMs();
            rescued = rescue.done();
        }
        share.Resume();
        EXPECT_FALSE(rescued);
        EXPECT_LT(heldMs, 100) << "the program's thread was held, in ms";
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(wholePdfAt(pdf)) << "the PDF is not whole";
        EXPECT_EQ(namesIn(folder), QStringList{QStringLiteral("sheet.pdf")});
        EXPECT_TRUE(label.startsWith(QStringLiteral("Saving the PDF \"sheet.pdf\"")) &&
                    label.indexOf(QDir::toNativeSeparators(folder)) > 0)
            << label.toStdString();
        EXPECT_GT(furthest, 0) << "the save's window showed no progress";
    }
}

// The share stops as the save sends one of its operations. Stopped at the hidden file's
// making, a write or the sync: told as a folder not answering once it has said nothing for
// the window's bound, and once it answers again the hidden file goes and nothing lands.
// Stopped at the rename, which nothing can take back: the window goes all the same, the
// user is told the PDF will be saved when the folder answers, and told again once it has.
// Cancel at any of those stages closes the window at once, with the same news.
TEST_F(PrintOnAShare, AShareStoppedAtEachStageOfAPdfSaveHoldsNobodyAndEveryOutcomeIsTold) {
    const QString kNotAnswering = QStringLiteral("not answering");
    const QString kLandsLater = QStringLiteral("The PDF Will Be Saved When the Folder Answers.");
    const QString kSavedAfterAll = QStringLiteral("The PDF Was Saved After All.");
    struct Row {
        const char* operation;
        bool cancel;
        bool lands;
    };
    const Row rows[] = {
        {"create", false, false}, {"write", false, false}, {"fsync", false, false},
        {"rename", false, true},  {"create", true, false}, {"rename", true, true},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("stopped at the ") + row.operation + (row.cancel ? ", then Cancel" : ""));
        const QString trace = home.filePath(QStringLiteral("trace%1.txt").arg(++n));
        const std::unique_ptr<DelayedHome> share = traced(200, trace);
        if (!share->Failure().isEmpty()) GTEST_SKIP() << share->Failure().toStdString();
        const QString folder = share->Path() + QStringLiteral("/reports");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString pdf = folder + QStringLiteral("/sheet.pdf");
        messages.shown.clear();
        messages.explained.clear();
        Results::SetWindowWaitBound(std::chrono::milliseconds(1000));
        qint64 heldMs = 0;
        bool rescued = false;
        bool stopped = false;
        {
            HomeRescue rescue(*share, std::chrono::seconds(15));
            StopAtOperation stop(*share, trace, row.operation);
            LoopGaps gaps;
            whenShown("PrintDialogs::PrintWindow", [&](QDialog& window) {
                if (row.cancel)
                    whenShown("QProgressDialog", [&](QDialog& saving) {
                        // Cancelled once the share has stopped at the operation.
                        eventsUntil([&] { return stop.Stopped(); }, std::chrono::seconds(5));
                        if (auto* cancel = saving.findChild<QPushButton*>())
                            cancel->click();
                        else
                            ADD_FAILURE() << "the save's window has no Cancel";
                    });
                printToFile(window, pdf);
            });
            PrintDialogs::PrintQuestionsAndAnswers();
            forgetWindows();
            heldMs = gaps.LongestHeldMs();
            stopped = stop.Stopped();
            stop.Finish();
            rescued = rescue.done();
        }
        EXPECT_TRUE(stopped) << "the share was never stopped at the operation";
        EXPECT_FALSE(rescued) << "the save's window waited for the stopped share";
        EXPECT_LT(heldMs, 100) << "the program's thread was held, in ms";
        QStringList told;
        if (row.lands)
            told << kLandsLater;
        else if (!row.cancel)
            told << kPrintError;
        EXPECT_EQ(messages.shown, told);
        if (!told.isEmpty())
            EXPECT_TRUE(messages.explained.value(0).contains(row.cancel ? QStringLiteral("cancelled")
                                                                        : kNotAnswering))
                << messages.explained.value(0).toStdString();
        share->Resume();
        if (row.lands) {
            EXPECT_TRUE(eventsUntil([&] { return messages.shown.contains(kSavedAfterAll); },
                                    std::chrono::seconds(10)))
                << messages.shown.join(QLatin1Char(',')).toStdString();
            EXPECT_TRUE(wholePdfAt(pdf)) << "the PDF is not whole";
            EXPECT_EQ(namesIn(folder), QStringList{QStringLiteral("sheet.pdf")});
        } else {
            // The hidden file goes as soon as the share answers: not ten minutes later.
            EXPECT_TRUE(eventsUntil([&] { return namesIn(folder).isEmpty(); }, std::chrono::seconds(10)))
                << namesIn(folder).join(QLatin1Char(',')).toStdString();
            EXPECT_EQ(messages.shown, told) << "more was told once the share answered";
        }
    }
}

// A PDF that the last run's exit noted as not saved (its folder did not answer before the
// program ended) is told once at the next start, from the note in the user's data folder.
TEST_F(PrintQueue, APdfTheLastRunCouldNotFinishSavingIsToldAtTheNextStart) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QLatin1Char('/') + UF::MakerFolderName();
    ASSERT_TRUE(QDir().mkpath(data));
    const QString folder = home.filePath(QStringLiteral("reports"));
    {
        // Whole before it is there, as the last run left it: the start's look (the one the
        // fixture's own start began) may take it at any moment.
        QFile note(data + QStringLiteral("/Unfinished PDF Saves.txt.writing"));
        ASSERT_TRUE(note.open(QIODevice::WriteOnly));
        note.write(folder.toUtf8().toBase64() + '\t' + QByteArray("sheet.pdf").toBase64() + '\t' +
                   QByteArray(".velquin-print-x.tmp").toBase64() + '\n');
        note.close();
        ASSERT_TRUE(note.rename(data + QStringLiteral("/Unfinished PDF Saves.txt")));
    }
    messages.shown.clear();
    messages.explained.clear();
    PrintDialogs::Install();
    const QString told = QStringLiteral("A PDF May Not Have Been Saved.");
    EXPECT_TRUE(eventsUntil([&] { return !messages.shown.isEmpty(); }, std::chrono::seconds(10)));
    EXPECT_EQ(messages.shown, QStringList{told});
    EXPECT_TRUE(
        messages.explained.value(0).contains(QDir::toNativeSeparators(folder + QStringLiteral("/sheet.pdf"))))
        << messages.explained.value(0).toStdString();
    // Told once: the next start has nothing to tell.
    PrintDialogs::Install();
    eventsUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(messages.shown, QStringList{told});
}

// Print... with the home's Documents folder on a share that has stopped answering: the
// Print window comes within the window's bound, offering the PDF in the home folder.
TEST_F(PrintOnAShare, ThePrintWindowComesWithDocumentsOnAStoppedShareOfferingTheHome) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QString documents = share.Path() + QStringLiteral("/Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    // The documents folder as the desktop's settings name it, for settings of their own (the
    // documents folder is looked up again for them).
    const QString config = home.filePath(QStringLiteral("config-of-a-share"));
    ASSERT_TRUE(QDir().mkpath(config));
    {
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n");
    }
    const QByteArray savedDocuments = qgetenv("XDG_DOCUMENTS_DIR");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(documents));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    ASSERT_EQ(UF::CrossPlatDocFolder().Path(), documents) << "the documents folder is not on the share";
    QString offered;
    const ShareRun run = watched(share, [&] {
        share.Stop();
        whenShown("PrintDialogs::PrintWindow", [&](QDialog& window) {
            if (auto* file = window.findChild<QLineEdit*>(QStringLiteral("filename"))) offered = file->text();
            press(window, QDialogButtonBox::Cancel);
        });
        PrintDialogs::PrintQuestionsAndAnswers();
        forgetWindows();
    });
    qputenv("XDG_DOCUMENTS_DIR", savedDocuments);
    qputenv("XDG_CONFIG_HOME", savedConfig);
    EXPECT_FALSE(run.rescued) << "the Print window waited for the stopped share";
    EXPECT_LT(run.heldMs, 100) << "the program's thread was held, in ms";
    EXPECT_EQ(QFileInfo(offered).absolutePath(), QDir::homePath()) << offered.toStdString();
}

// Browse... with the file field naming a folder on a share that has stopped answering: the
// file dialog opens within the window's bound, in the home folder.
TEST_F(PrintOnAShare, BrowseOnAStoppedShareOpensInTheHome) {
    DelayedHome share(0);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QString folder = share.Path() + QStringLiteral("/reports");
    ASSERT_TRUE(QDir().mkpath(folder));
    QString shown;
    const ShareRun run = watched(share, [&] {
        whenShown("PrintDialogs::PrintWindow", [&](QDialog& window) {
            auto* file = window.findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* browse = window.findChild<QPushButton*>(QStringLiteral("BrowseButton"));
            if (!file || !browse || !chooseQueue(window, kPdfEntry)) {
                ADD_FAILURE() << "the Print window has no file to browse for";
                window.reject();
                return;
            }
            file->setText(folder + QStringLiteral("/sheet.pdf"));
            share.Stop();
            whenShown("QFileDialog", [&](QDialog& dialog) {
                shown = static_cast<QFileDialog&>(dialog).directory().absolutePath();
                dialog.reject();
                whenShown("PrintDialogs::PrintWindow",
                          [](QDialog& back) { press(back, QDialogButtonBox::Cancel); });
            });
            browse->click();
        });
        PrintDialogs::PrintQuestionsAndAnswers();
        forgetWindows();
    });
    EXPECT_FALSE(run.rescued) << "Browse... waited for the stopped share";
    EXPECT_LT(run.heldMs, 100) << "the program's thread was held, in ms";
    EXPECT_EQ(QDir(shown).canonicalPath(), QDir::home().canonicalPath());
}

// The Study Guide, which the build writes as a PDF file, asks no print server: a build on
// a computer whose print server does not answer does not wait on it.
TEST_F(PrintQueue, TheStudyGuideIsWrittenWithoutAskingThePrintServer) {
    const SilentServer silent(SilentServer::Kind::SaysNothing);
    const ServerNamed named(silent.Address());
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    const QString pdf = home.filePath(QStringLiteral("Year 7 Study Guide.pdf"));
    {
        const printtest::Watchdog bound(std::chrono::seconds(60),
                                        "Writing the Study Guide with a print server that does not answer");
        EXPECT_EQ(StudyGuide::WritePdf(pdf), QString());
    }
    EXPECT_FALSE(printtest::PageSizes(pdf).isEmpty()) << "the Study Guide was not written";
}

} // namespace
