// The home folder itself (with its configuration and documents folders) on a share whose
// server stops answering (the tests' delayed FUSE folder, its program stopped, as a hard
// network mount whose server went away), on an X11 desktop: there the X cursor library
// looks for the cursor theme in the home at a shape's first use, and Qt's file window
// looks at the home as it is made. Print..., the Print window's Browse..., Save... and
// Open... and the PDF's own save each hold the program's thread less than 100 ms: the file
// windows made at the start open in a folder that answers, the user told that the home
// does not; the PDF lands in a folder that answers.
#include "DisplayMain.h"
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "DelayedHome.h"
#include "LoopGaps.h"
#include "OneExample.h"
#include "PrintDialogs.h"
#include "PrintDialogsWindow.h"
#include "PrintJob.h"
#include "SaveOptions.h"
#include "SignInSettle.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace velquin::test;

namespace {

const QString kHomeNotAnswering = QStringLiteral("Your Home Folder Is Not Answering.");

// HOME and the XDG folders of the home pointed into `home` while it lives, as a network
// home is: its configuration, data, cache and documents folders are in it.
class HomeIn {
  public:
    explicit HomeIn(const QString& home) {
        const struct {
            const char* name;
            QString value;
        } moved[] = {
            {"HOME", home},
            {"XDG_CONFIG_HOME", home + QStringLiteral("/.config")},
            {"XDG_DATA_HOME", home + QStringLiteral("/.local/share")},
            {"XDG_CACHE_HOME", home + QStringLiteral("/.cache")},
            {"XDG_DOCUMENTS_DIR", home + QStringLiteral("/Documents")},
        };
        for (const auto& m : moved) {
            QDir().mkpath(m.value);
            m_saved.push_back({m.name, qgetenv(m.name), qEnvironmentVariableIsSet(m.name)});
            qputenv(m.name, QFile::encodeName(m.value));
        }
    }
    ~HomeIn() {
        for (const Saved& s : m_saved)
            if (s.had)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
    }
    HomeIn(const HomeIn&) = delete;
    HomeIn& operator=(const HomeIn&) = delete;

  private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool had;
    };
    std::vector<Saved> m_saved;
};

// How a run went: the longest the program's thread was held, and whether the share had
// to be let go for the program to go on.
struct Held {
    qint64 ms = 0;
    bool rescued = false;
};

class HomeOnAStoppedShare : public WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        if (!displaytest::WhyNoDisplay().isEmpty())
            GTEST_SKIP() << "no desktop: " << displaytest::WhyNoDisplay().toStdString();
        m_share = std::make_unique<DelayedHome>(0);
        if (!m_share->Failure().isEmpty()) GTEST_SKIP() << m_share->Failure().toStdString();
        // The font list is read once per program, before any watch of the thread.
        QFontDatabase::families();
        printtest::LoadOneExample();
        AlgebraCompKestal::P().sPageSetup =
            QStringLiteral("size=A4;orientation=portrait;margins=15,15,15,15");
        m_savedPrint = PrintDialogs::Hooks();
        PrintDialogs::Hooks() = PrintDialogs::Dialogs{};
        PrintDialogs::Install();
        m_installed = true;
        // No print server: the Print window offers the PDF file.
        m_cupsServer = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", QFile::encodeName(home->filePath(QStringLiteral("no-print-server"))));
        Results::SetWindowWaitBound(std::chrono::milliseconds(300));
        // A long wait of the window's thread shows the wait cursor, as the program's wiring
        // has it.
        Results::SetSettleWaitShown([](bool waiting) {
            if (waiting)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QApplication::restoreOverrideCursor();
        });
        m_home = std::make_unique<HomeIn>(m_share->Path());
        // As the program's start makes them, while the home answers.
        ResultsFileDialogs::MakeWindows();
    }
    void TearDown() override {
        if (m_share) m_share->Resume();
        m_home.reset();
        Results::SetWindowWaitBound(std::chrono::milliseconds::zero());
        if (m_installed) {
            Results::SetSettleWaitShown(nullptr);
            PrintDialogs::Hooks() = m_savedPrint;
            qputenv("CUPS_SERVER", m_cupsServer);
        }
        m_share.reset();
        WindowsFixture::TearDown();
    }

    // Runs `act` with the home stopped, under a watch of the program's thread.
    Held withTheHomeStopped(const std::function<void()>& act) {
        Held held;
        m_share->Stop();
        {
            HomeRescue rescue(*m_share, std::chrono::seconds(10));
            LoopGaps gaps;
            act();
            held.ms = gaps.LongestHeldMs();
            held.rescued = rescue.done();
        }
        m_share->Resume();
        return held;
    }

    // Acts once on the Print window when it is the active modal window.
    void whenPrintWindowUp(std::function<void(QDialog&)> act) {
        script->Then(QStringLiteral("PrintWindow"),
                     [act = std::move(act)](QWidget* window) { act(*static_cast<QDialog*>(window)); });
    }

    static void cancel(QDialog& window) {
        auto* buttons = window.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (buttons && buttons->button(QDialogButtonBox::Cancel))
            buttons->button(QDialogButtonBox::Cancel)->click();
        else
            window.reject();
    }
    // Picks the PDF file in the Print window; false (and the window cancelled) without it.
    static bool choosePdf(QDialog& window) {
        auto* printers = window.findChild<QComboBox*>(QStringLiteral("printers"));
        const int at = printers ? printers->findText(QStringLiteral("Print to File (PDF)")) : -1;
        if (at < 0) {
            ADD_FAILURE() << "the Print window offers no PDF file";
            window.reject();
            return false;
        }
        printers->setCurrentIndex(at);
        return true;
    }

    std::unique_ptr<DelayedHome> m_share;
    std::unique_ptr<HomeIn> m_home;
    QByteArray m_cupsServer;
    PrintDialogs::Dialogs m_savedPrint;
    bool m_installed = false;
};

// Print...: its wait cursor is the run's first cursor shown, and the print system's
// settings are read from the home's configuration folder too. The Print window comes.
TEST_F(HomeOnAStoppedShare, PrintBringsThePrintWindow) {
    bool came = false;
    const Held held = withTheHomeStopped([&] {
        whenPrintWindowUp([&](QDialog& window) {
            came = true;
            cancel(window);
        });
        PrintDialogs::PrintQuestionsAndAnswers();
    });
    EXPECT_TRUE(came) << "no Print window";
    EXPECT_FALSE(held.rescued) << "Print... waited for the stopped home";
    EXPECT_LT(held.ms, 100) << "the program's thread was held, in ms";
}

// What a file window offers in its side bar.
QStringList placesOf(const QFileDialog& dialog) {
    QStringList places;
    for (const QUrl& url : dialog.sidebarUrls())
        places << url.toLocalFile();
    return places;
}

// Browse... in the Print window, the file named in a folder that answers: the file window
// opens there, the user told that the home does not answer, and the file chosen in it is
// the Print window's; the home is not offered while it does not answer.
TEST_F(HomeOnAStoppedShare, BrowseOpensInTheFilesFolderAndTellsTheHomeIsNotAnswering) {
    const QString answering = home->filePath(QStringLiteral("reports"));
    ASSERT_TRUE(QDir().mkpath(answering));
    QString openedIn;
    QStringList places;
    QString fileAfter;
    const Held held = withTheHomeStopped([&] {
        whenPrintWindowUp([&](QDialog& window) {
            auto* file = window.findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* browse = window.findChild<QPushButton*>(QStringLiteral("BrowseButton"));
            if (!file || !browse || !choosePdf(window)) {
                ADD_FAILURE() << "the Print window has no file to browse for";
                window.reject();
                return;
            }
            file->setText(answering + QStringLiteral("/sheet.pdf"));
            WhenFileDialogUp([&](QFileDialog* dialog) {
                openedIn = dialog->directory().absolutePath();
                places = placesOf(*dialog);
                TypeFileName(dialog, QStringLiteral("week 3"));
                static_cast<QDialog*>(dialog)->accept();
                if (dialog->isVisible()) dialog->reject();
            });
            browse->click();
            fileAfter = file->text();
            cancel(window);
        });
        PrintDialogs::PrintQuestionsAndAnswers();
    });
    EXPECT_FALSE(held.rescued) << "Browse... waited for the stopped home";
    EXPECT_LT(held.ms, 100) << "the program's thread was held, in ms";
    EXPECT_EQ(openedIn, answering);
    EXPECT_FALSE(places.contains(m_share->Path())) << places.join(u' ').toStdString();
    EXPECT_EQ(fileAfter, answering + QStringLiteral("/week 3.pdf"));
    EXPECT_EQ(messages.headlines(), QStringList{kHomeNotAnswering});
}

// Save..., Open... and the choice of a folder: each opens in the folder asked for where
// that answers, else in the computer's top folder, told, the thread free; what is chosen
// in it is given back.
TEST_F(HomeOnAStoppedShare, TheFileWindowsOpenInAFolderThatAnswersAndTellTheHomeIsNotAnswering) {
    const fw::FolderItem answering(home->path());
    ASSERT_TRUE(QFile(home->filePath(QStringLiteral("set.vq7"))).open(QIODevice::WriteOnly));
    // The window whose command opens them, which shows the wait cursor meanwhile.
    QWidget window;
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(WaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    ResultsFileDialogs dialogs;
    const QString top = QDir::rootPath();
    const struct {
        const char* name;
        QString folder; // where the window is to open
        QString typed;  // the name then typed and accepted ("" cancels)
        QString chosen; // what the call gives
        std::function<fw::FolderItem()> open;
    } rows[] = {
        {"save", home->path(), QStringLiteral("new.vq7"), home->filePath(QStringLiteral("new.vq7")),
         [&] {
             Results::SaveFileRequest r;
             r.initialFolder = answering;
             r.suggestedName = QStringLiteral("set.vq7");
             r.title = QStringLiteral("Save Questions and Answers As...");
             r.filterName = QStringLiteral("Velquin sets");
             r.extension = QStringLiteral(".vq7");
             return dialogs.ChooseSaveFile(r);
         }},
        {"open", home->path(), QStringLiteral("set.vq7"), home->filePath(QStringLiteral("set.vq7")),
         [&] {
             Results::OpenFileRequest r;
             r.initialFolder = answering;
             r.title = QStringLiteral("Open");
             r.filterName = QStringLiteral("Velquin sets");
             r.extension = QStringLiteral(".vq7");
             return dialogs.ChooseOpenFile(r);
         }},
        {"open in the home", top, QString(), QString(),
         [&] {
             Results::OpenFileRequest r;
             r.title = QStringLiteral("Open");
             return dialogs.ChooseOpenFile(r);
         }},
        {"open in a folder of the home", top, QString(), QString(),
         [&] {
             Results::OpenFileRequest r;
             r.initialFolder = fw::FolderItem(m_share->Path() + QStringLiteral("/Documents"));
             r.title = QStringLiteral("Open");
             return dialogs.ChooseOpenFile(r);
         }},
        {"select a folder", top, QString(), QString(),
         [&] {
             Results::SelectFolderRequest r;
             r.title = QStringLiteral("Import Exercises");
             return dialogs.SelectFolder(r);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        messages.shown.clear();
        QString openedIn;
        QStringList places;
        fw::FolderItem chosen(QStringLiteral("/not chosen"));
        const Held held = withTheHomeStopped([&] {
            WhenFileDialogUp([&](QFileDialog* dialog) {
                openedIn = dialog->directory().absolutePath();
                places = placesOf(*dialog);
                if (row.typed.isEmpty()) return dialog->reject();
                TypeFileName(dialog, row.typed);
                static_cast<QDialog*>(dialog)->accept();
                if (dialog->isVisible()) dialog->reject();
            });
            chosen = row.open();
        });
        EXPECT_FALSE(held.rescued) << "the file window waited for the stopped home";
        EXPECT_LT(held.ms, 100) << "the program's thread was held, in ms";
        EXPECT_EQ(openedIn, row.folder);
        EXPECT_FALSE(places.contains(m_share->Path())) << places.join(u' ').toStdString();
        EXPECT_EQ(chosen.IsNull() ? QString() : chosen.Path(), row.chosen);
        EXPECT_EQ(messages.headlines(), QStringList{kHomeNotAnswering});
    }
}

// A file window asked for while the kept one is up (a question of a file window asks for
// another), the home stopped: none can be made then; the user is told so, never that one
// opens, and the thread stays free.
TEST_F(HomeOnAStoppedShare, AFileWindowAskedForWhileTheKeptOneIsUpIsToldNotOpened) {
    ResultsFileDialogs dialogs;
    Results::OpenFileRequest request;
    request.initialFolder = fw::FolderItem(home->path());
    request.title = QStringLiteral("Open");
    int windows = 0;
    fw::FolderItem inner(QStringLiteral("/not chosen"));
    QList<ChangePresentation1::Message> told;
    const Held held = withTheHomeStopped([&] {
        WhenFileDialogUp([&](QFileDialog* outer) {
            ++windows;
            messages.shown.clear();
            // Another file window over it, were one made, is counted and closed.
            QTimer other;
            other.setInterval(5);
            QObject::connect(&other, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (dialog && dialog != outer && dialog->isVisible()) {
                    ++windows;
                    dialog->reject();
                }
            });
            other.start();
            inner = dialogs.ChooseOpenFile(request);
            other.stop();
            told = messages.shown;
            outer->reject();
        });
        (void)dialogs.ChooseOpenFile(request);
    });
    EXPECT_FALSE(held.rescued) << "the file window waited for the stopped home";
    EXPECT_LT(held.ms, 100) << "the program's thread was held, in ms";
    EXPECT_EQ(windows, 1);
    EXPECT_TRUE(inner.IsNull());
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].message, kHomeNotAnswering);
    EXPECT_FALSE(told[0].explanation.contains(QStringLiteral("opens in")))
        << told[0].explanation.toStdString();
}

// The PDF's own save, into a folder that answers: it lands whole, nothing told.
TEST_F(HomeOnAStoppedShare, APdfLandsInAFolderThatAnswers) {
    const QString folder = home->filePath(QStringLiteral("reports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pdf = folder + QStringLiteral("/sheet.pdf");
    const Held held = withTheHomeStopped([&] {
        whenPrintWindowUp([&](QDialog& window) {
            auto* file = window.findChild<QLineEdit*>(QStringLiteral("filename"));
            if (!file || !choosePdf(window)) {
                ADD_FAILURE() << "the Print window has no file name";
                window.reject();
                return;
            }
            file->setText(pdf);
            auto* buttons = window.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
            if (buttons && buttons->button(QDialogButtonBox::Ok))
                buttons->button(QDialogButtonBox::Ok)->click();
            else
                window.reject();
        });
        PrintDialogs::PrintQuestionsAndAnswers();
        // The save goes on behind the window; waited for here with the home still stopped.
        WaitFor([&] { return QFile::exists(pdf); }, 5000);
    });
    EXPECT_FALSE(held.rescued) << "the PDF's save waited for the stopped home";
    EXPECT_LT(held.ms, 100) << "the program's thread was held, in ms";
    EXPECT_EQ(messages.headlines(), QStringList{});
    const int landed = ::open(QFile::encodeName(pdf).constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_TRUE(landed >= 0 && ChangePresentation1::IsWholePdf(landed)) << "the PDF did not land whole";
    if (landed >= 0) ::close(landed);
}

} // namespace
