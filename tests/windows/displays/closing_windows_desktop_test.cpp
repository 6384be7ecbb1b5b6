// Every window of the program closes, on an X11 desktop (the private X server with a
// window manager, which frames, activates and closes windows as the user's desktop does)
// and on Wayland (weston with the X server's keyboard, where the keys alone are tried):
// the message that tells of a silent print server, shown over the Print window the moment
// that window is up, as the print action shows it, and then the Print window itself; the
// worksheet creator's Save... window ("User Folder", then "Save Worksheet As..."). Each is
// ended as a user ends it: its button clicked with the pointer, Return, Escape, Alt+F4
// (the window manager's close) and the close the title bar's button sends
// (WM_DELETE_WINDOW). The boxes are the program's own, not a recorder. With
// VELQUIN_SCREENSHOTS naming a folder, the screen with the message over the Print window
// is saved there.
#include "DisplayMain.h"
#include "MainRoadFixture.h"

#include "AlgebraCompKestal.h"
#include "ClassCopy.h"
#include "MessageBoxes.h"
#include "Messages.h"
#include "PrintDialogs.h"
#include "Questions.h"
#include "ResultsHooks.h"
#include "ResultsWindow.h"
#include "SaveOptions.h"
#include "WindowPlacement.h"

#include "PrintDialogsWindow.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstring>
#include <functional>
#include <memory>
#include <xcb/xcb.h>

using namespace velquin::test;

namespace {

// How a user ends a window.
enum class End { Button, Return, Escape, AltF4, TitleBarClose };

const char* nameOf(End how) {
    switch (how) {
    case End::Button:
        return "its button clicked";
    case End::Return:
        return "Return";
    case End::Escape:
        return "Escape";
    case End::AltF4:
        return "Alt+F4";
    case End::TitleBarClose:
        return "the title bar's close";
    }
    return "";
}

class ClosingWindows : public MainRoadFixture {
  public:
    void SetUp() override {
        MainRoadFixture::SetUp();
        if (!displaytest::WhyNoDisplay().isEmpty())
            GTEST_SKIP() << "no desktop: " << displaytest::WhyNoDisplay().toStdString();
        if (displaytest::Xdotool().isEmpty())
            GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it)";
        // As the program starts: its own boxes, its own file dialogs, its close rule.
        ChangePresentation1::SetMessagePresenter(&m_boxes);
        Results::SetFileDialogs(&m_fileDialogs);
        Placement::RefuseClosesOfBlockedWindows();
        PrintDialogs::Install();
        // No print server: the Print window offers the PDF file.
        m_cupsServer = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", QFile::encodeName(home->filePath(QStringLiteral("no-print-server"))));
    }
    void TearDown() override {
        qputenv("CUPS_SERVER", m_cupsServer);
        ChangePresentation1::SetMessagePresenter(&messages);
        Results::SetFileDialogs(nullptr);
        Questions::CloseInstance();
        Flush();
        MainRoadFixture::TearDown();
    }

    // The question window of a set of three questions of one kind, shown and in front.
    static Questions* questionWindow(CycleTest::Kind kind) {
        QuestionSet(kind, 3);
        AlgebraCompKestal::P().iLoop = 2;
        Questions* q = Questions::Instance();
        q->show();
        q->ShowRows(1, 2);
        return q;
    }

    // The window, on the screen and framed, has the keyboard.
    static bool upAndActive(QWidget* w) {
        return WaitFor(
            [w] {
                return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() &&
                       QApplication::activeWindow() == w &&
                       QGuiApplication::focusWindow() == w->windowHandle();
            },
            5000);
    }

    // The close a window manager sends for the close button of a window's title bar.
    static bool sendTitleBarClose(QWidget* w) {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !w->windowHandle()) return false;
        xcb_connection_t* c = x11->connection();
        auto atom = [c](const char* name) {
            xcb_intern_atom_reply_t* reply =
                xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
            const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            free(reply);
            return a;
        };
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = xcb_window_t(w->winId());
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(c);
        return true;
    }

    // Ends the window as a user would and tells whether it closed. One that stays is
    // hidden by the test, so that the case ends and the next can run.
    static bool endAsAUser(QWidget* w, End how, QAbstractButton* button = nullptr) {
        EXPECT_TRUE(upAndActive(w)) << w->objectName().toStdString() << " never had the keyboard";
        bool asked = false;
        switch (how) {
        case End::Button: {
            if (!button) break;
            const QPoint at = button->mapToGlobal(button->rect().center());
            asked = displaytest::OnTheXServer(
                        {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}) &&
                    displaytest::OnTheXServer({QStringLiteral("click"), QStringLiteral("1")});
            break;
        }
        case End::Return:
            asked = displaytest::OnTheXServer({QStringLiteral("key"), QStringLiteral("Return")});
            break;
        case End::Escape:
            asked = displaytest::OnTheXServer({QStringLiteral("key"), QStringLiteral("Escape")});
            break;
        case End::AltF4:
            asked = displaytest::OnTheXServer({QStringLiteral("key"), QStringLiteral("alt+F4")});
            break;
        case End::TitleBarClose:
            asked = sendTitleBarClose(w);
            break;
        }
        EXPECT_TRUE(asked) << "the window system was not asked";
        const bool closed = WaitFor([w] { return !w->isVisible(); }, 3000);
        if (!closed) w->hide();
        return closed;
    }

    // Acts on the first window `find` gives, once it is visible, from a timer of its own
    // (the act may run a window's own event loop).
    template <typename Find, typename Act> static void whenUp(Find find, Act act) {
        auto* poll = new QTimer(qApp);
        poll->setInterval(10);
        auto waited = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, find, act, waited] {
            QWidget* w = find();
            if (!w || !w->isVisible()) {
                if (++*waited > 1000) {
                    ADD_FAILURE() << "the window never came up";
                    poll->deleteLater();
                }
                return;
            }
            poll->stop();
            poll->deleteLater();
            act(w);
        });
        poll->start();
    }

    // Whether this desktop can end a window that way: on Wayland (weston, whose keyboard
    // is the X server's it runs on) only by keys, as the pointer's place on the screen and
    // a window's close are the compositor's own.
    static bool canEnd(End how) {
        return !displaytest::Compositor() || how == End::Return || how == End::Escape;
    }

    template <typename T> static T* topModal() { return qobject_cast<T*>(QApplication::activeModalWidget()); }

  private:
    WidgetMessagePresenter m_boxes;
    ResultsFileDialogs m_fileDialogs;
    QByteArray m_cupsServer;
};

// Each program names its cases after its desktop (DESKTOP_SUITE, from the build).
class DESKTOP_SUITE : public ClosingWindows {};

// The message that tells of a silent print server comes up inside the Print window's own
// event loop, as soon as that window shows (the print action tells it from a posted event
// there): it stands above the Print window and closes, and then the Print window closes.
TEST_F(DESKTOP_SUITE, TheSilentServersMessageOverThePrintWindowClosesAndSoDoesThePrintWindow) {
    const struct {
        End message;
        End printWindow;
    } rows[] = {
        {End::Button, End::Button},       {End::Return, End::Escape},        {End::Escape, End::AltF4},
        {End::AltF4, End::TitleBarClose}, {End::TitleBarClose, End::Button}, {End::Escape, End::Escape},
    };
    Questions* questions = questionWindow(CycleTest::Kind::Worksheet);
    ASSERT_TRUE(upAndActive(questions));
    bool pictured = false;
    for (const auto& row : rows) {
        if (!canEnd(row.message) || !canEnd(row.printWindow)) continue;
        SCOPED_TRACE(std::string("the message by ") + nameOf(row.message) + ", the Print window by " +
                     nameOf(row.printWindow));
        ASSERT_TRUE(upAndActive(questions));
        bool messageUp = false;
        bool messageAbove = false;
        bool messageClosed = false;
        bool printWindowClosed = false;
        bool printWindowStayed = false;
        QPointer<PrintDialogs::PrintWindow> printWindow;
        // Inside the Print window's loop, at once.
        QTimer::singleShot(0, qApp, [&] {
            printWindow = topModal<PrintDialogs::PrintWindow>();
            whenUp([] { return topModal<QMessageBox>(); },
                   [&](QWidget* w) {
                       auto* box = static_cast<QMessageBox*>(w);
                       messageUp = true;
                       messageAbove = upAndActive(box) && printWindow &&
                                      box->windowHandle()->transientParent() == printWindow->windowHandle();
                       if (!pictured) {
                           displaytest::Look(QStringLiteral("print_server_message_over_the_print_window"));
                           pictured = true;
                       }
                       // The title bar's close of the Print window under the message is
                       // refused, as X11 refuses it for a window a modal window blocks.
                       if (!displaytest::Compositor() && printWindow) sendTitleBarClose(printWindow);
                       messageClosed = endAsAUser(box, row.message, box->buttons().value(0));
                       printWindowStayed = printWindow && printWindow->isVisible();
                   });
            ChangePresentation1::ResComment(
                QStringLiteral("The Print Server Is Not Answering."), QStringLiteral("Printer Problem"),
                QStringLiteral(
                    "The computer that looks after the printers is not answering, so no printer can "
                    "be used just now."));
            // Back in the Print window's loop.
            QTimer::singleShot(0, qApp, [&] {
                if (!printWindow) return;
                QAbstractButton* cancel = nullptr;
                if (auto* buttons = printWindow->findChild<QDialogButtonBox*>())
                    cancel = buttons->button(QDialogButtonBox::Cancel);
                printWindowClosed = endAsAUser(printWindow, row.printWindow, cancel);
            });
        });
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setDocName(QStringLiteral("Worksheet"));
        QString queue;
        const bool printed = PrintDialogs::Hooks().print(printer, queue);
        EXPECT_TRUE(messageUp) << "the message never came up";
        EXPECT_TRUE(messageAbove) << "the message is not the active window above the Print window";
        EXPECT_TRUE(messageClosed) << "the message did not close";
        EXPECT_TRUE(printWindowStayed) << "the Print window closed under the message";
        EXPECT_TRUE(printWindowClosed) << "the Print window did not close";
        EXPECT_FALSE(printed) << "a Print window that was closed printed";
        Flush();
    }
}

// The worksheet creator's Save...: "User Folder", then the save window, ended each way; a
// name typed and Return saves the worksheet under it.
TEST_F(DESKTOP_SUITE, TheWorksheetCreatorsSaveWindowCloses) {
    const struct {
        End saveWindow;
        const char* typed; // a name typed before the window is ended, or none
    } rows[] = {
        {End::Button, nullptr}, {End::Escape, nullptr},        {End::Return, "Fractions sheet"},
        {End::AltF4, nullptr},  {End::TitleBarClose, nullptr},
    };
    for (const auto& row : rows) {
        if (!canEnd(row.saveWindow)) continue;
        SCOPED_TRACE(std::string("the save window by ") + nameOf(row.saveWindow));
        Questions* questions = questionWindow(CycleTest::Kind::Worksheet);
        ASSERT_TRUE(upAndActive(questions));
        bool asked = false;
        bool saveWindowUp = false;
        bool saveWindowClosed = false;
        QString savedIn;
        whenUp([] { return topModal<ResultsWindow>(); },
               [&](QWidget* creator) {
                   // The save window comes up once "User Folder" is chosen.
                   whenUp([] { return topModal<QMessageBox>(); },
                          [&](QWidget* box) {
                              asked = true;
                              auto* userFolder =
                                  box->findChild<QAbstractButton*>(QStringLiteral("CancelButton"));
                              ASSERT_NE(userFolder, nullptr);
                              whenUp([] { return topModal<QFileDialog>(); },
                                     [&](QWidget* w) {
                                         auto* dialog = static_cast<QFileDialog*>(w);
                                         saveWindowUp =
                                             dialog->windowTitle() == QStringLiteral("Save Worksheet As...");
                                         // Above the creator, whose question it answers.
                                         EXPECT_EQ(dialog->windowHandle()->transientParent(),
                                                   creator->windowHandle());
                                         QAbstractButton* cancel = nullptr;
                                         if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
                                             cancel = buttons->button(QDialogButtonBox::Cancel);
                                         if (row.typed && upAndActive(dialog)) {
                                             displaytest::OnTheXServer(
                                                 {QStringLiteral("key"), QStringLiteral("ctrl+a")});
                                             displaytest::OnTheXServer(
                                                 {QStringLiteral("type"), QString::fromLatin1(row.typed)});
                                             WaitFor([&] {
                                                 return dialog->selectedFiles().value(0).contains(
                                                     QString::fromLatin1(row.typed));
                                             });
                                         }
                                         savedIn = dialog->directory().absolutePath();
                                         saveWindowClosed = endAsAUser(dialog, row.saveWindow, cancel);
                                     });
                              userFolder->click();
                          });
                   creator->findChild<QAbstractButton*>(QStringLiteral("PushSave"))->click();
                   // Back in the creator: Exit.
                   QTimer::singleShot(0, qApp, [] {
                       if (ResultsWindow* w = ResultsWindow::Existing())
                           if (auto* exit = w->findChild<QAbstractButton*>(QStringLiteral("PushExit")))
                               exit->click();
                   });
               });
        ResultsWindow::ShowResult();
        // The file chosen is written behind the window.
        Results::FinishWritesBehind();
        EXPECT_TRUE(asked) << "Save... never asked where to save";
        EXPECT_TRUE(saveWindowUp) << "\"Save Worksheet As...\" never came up";
        EXPECT_TRUE(saveWindowClosed) << "the save window did not close";
        const QStringList saved = QDir(savedIn).entryList(QDir::Files);
        if (row.typed)
            EXPECT_EQ(saved.filter(QString::fromLatin1(row.typed)).size(), 1)
                << "saved in " << savedIn.toStdString() << ": " << saved.join(',').toStdString();
        else
            EXPECT_TRUE(saved.isEmpty()) << "a closed save window saved " << saved.join(',').toStdString();
        for (const QString& f : saved)
            QFile::remove(QDir(savedIn).filePath(f));
        Questions::CloseInstance();
        Flush();
    }
}

} // namespace
