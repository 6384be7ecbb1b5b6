// The windows as a real Wayland client, of a compositor the test starts itself (weston's
// headless backend with its desktop shell: a panel along the top of a 1024 by 768
// screen). A Wayland compositor places the windows itself, tells a program nothing of the
// panel, stacks a window above another only when it knows the window belongs to it, and
// gives the keys to the window under an open list. So:
// - each modal window, and the teacher password window, has the window it serves as its
//   transient parent;
// - each screen-filling window's frame, title bar included, fits the screen, and so does
//   every button of it;
// - a message box on a window is a dialog with a title bar, modal to that window;
// - Escape and Return in an open list act on the list and leave the dialog open.
// With VELQUIN_SCREENSHOTS naming a folder, each case leaves a picture of the screen.
#include "DisplayMain.h"
#include "MainRoadFixture.h"

#include "AlgebraCompKestal.h"
#include "AnsResponse2.h"
#include "ButtonAnswerForm.h"
#include "Controls.h"
#include "Exercise.h"
#include "MenuModel.h"
#include "MessageBoxes.h"
#include "Messages.h"
#include "PWord.h"
#include "PrefsWindow.h"
#include "ProgramServices.h"
#include "QuestionViewer.h"
#include "Questions.h"
#include "ResultsWindow.h"
#include "RevisionWindow.h"
#include "Scores.h"
#include "TopicsScreen.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <dlfcn.h>
#include <functional>

using namespace velquin::test;

namespace {

class WaylandWindows : public MainRoadFixture {
  public:
    using WindowsFixture::home;
    using WindowsFixture::messages;
    using WindowsFixture::script;

  protected:
    void SetUp() override {
        MainRoadFixture::SetUp();
        if (!displaytest::WhyNoDisplay().isEmpty())
            GTEST_SKIP() << "no Wayland display: " << displaytest::WhyNoDisplay().toStdString();
    }
    void TearDown() override {
        ChangePresentation1::SetMessagePresenter(&messages);
        if (PrefsWindow* p = PrefsWindow::Existing()) p->close();
        if (MiscQuestions* m = MiscQuestions::Existing()) {
            m->bHasSavedTemplate = true; // closes without asking to save
            m->close();
        }
        if (Scores* s = Scores::Existing()) delete s;
        delete m_chooser.data();
        Flush();
        MainRoadFixture::TearDown();
    }

    // A window on the screen: the compositor has shown it.
    static bool onScreen(QWidget* window) { return window && QTest::qWaitForWindowExposed(window); }

    // A picture of the screen for a look, only when asked for.
    void look(const QString& name) {
        const QString folder = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
        if (folder.isEmpty() || !displaytest::Compositor()) return;
        // The compositor shows what the program last drew.
        for (int k = 0; k < 5; ++k)
            QApplication::processEvents();
        displaytest::Compositor()->Screenshot(
            QDir(folder).filePath(QStringLiteral("wayland_") + name + QStringLiteral(".png")));
    }

    // The question window of a set of three questions of one kind, shown.
    static Questions* questionWindow(CycleTest::Kind kind) {
        QuestionSet(kind, 3);
        auto& K = AlgebraCompKestal::P();
        K.iLoop = 2;
        Questions* q = Questions::Instance();
        q->show();
        q->ShowRows(1, 2);
        return q;
    }
    Exercise* chooser() {
        AlgebraCompKestal::P().ChapterHeading = QStringLiteral("Chapter 3.  Multiples and Factors");
        m_chooser = new Exercise();
        m_chooser->show();
        m_chooser->ListExercises->setCurrentRow(0);
        return m_chooser;
    }

  public:
    WidgetMessagePresenter widgets;

  private:
    QPointer<Exercise> m_chooser;
};

// A modal window and the window it serves. `open` shows the served window and returns it;
// `run` opens the modal window and hands it to `check` once it is up, then closes it.
struct ModalRow {
    const char* name;
    std::function<QWidget*(WaylandWindows&)> open;
    std::function<void(WaylandWindows&, const std::function<void(QWidget*)>& check)> run;
};

// Runs a modal window to its end through the script: checked, then closed by a button.
std::function<void(WaylandWindows&, const std::function<void(QWidget*)>&)>
modally(const char* dialog, const char* closeButton, std::function<void()> show) {
    return [=](WaylandWindows& t, const std::function<void(QWidget*)>& check) {
        t.script->Then(QString::fromLatin1(dialog), [=](QWidget* w) {
            check(w);
            auto* button =
                closeButton ? w->findChild<QAbstractButton*>(QString::fromLatin1(closeButton)) : nullptr;
            if (button)
                button->click();
            else if (auto* d = qobject_cast<QDialog*>(w))
                d->accept();
        });
        show();
    };
}

TEST_F(WaylandWindows, EachModalWindowBelongsToTheWindowItServes) {
    using Kind = CycleTest::Kind;
    auto questions = [](Kind kind) {
        return [kind](WaylandWindows&) -> QWidget* { return questionWindow(kind); };
    };
    const ModalRow rows[] = {
        {"the answer form above the question window", questions(Kind::Interactive),
         modally("ButtonAnswerForm", "PushExit", [] { ButtonAnswerForm::Ask(); })},
        {"the Result window above the question window", questions(Kind::Interactive),
         modally("AnsResponse2", "PushContinue",
                 [] { AnsResponse2::ShowResponse(QStringLiteral("Your answer is correct.")); })},
        {"the scorecard above the question window", questions(Kind::Interactive),
         modally("ResultsWindow", "PushExit", [] { ResultsWindow::ShowResult(); })},
        {"the Worksheet Creator above its sheet window", questions(Kind::Worksheet),
         modally("ResultsWindow", "PushExit", [] { ResultsWindow::ShowResult(); })},
        {"the Solutions Creator above its sheet window", questions(Kind::Solutions),
         modally("ResultsWindow", "PushExit", [] { ResultsWindow::ShowResult(); })},
        {"View Questions above the question window", questions(Kind::Interactive),
         modally("ViewQuestions", "PushClose", [] { ViewQuestions::ShowModal(); })},
        {"Preferences above the contents window",
         [](WaylandWindows&) -> QWidget* {
             TopicsScreen* contents = TopicsScreen::Instance();
             contents->show();
             return contents;
         },
         [](WaylandWindows&, const std::function<void(QWidget*)>& check) {
             // The application-modal window the Preferences command shows.
             ProgramServices::ShowPreferences();
             check(PrefsWindow::Existing());
             if (PrefsWindow* p = PrefsWindow::Existing()) p->close();
         }},
        {"the teacher password window above the contents window",
         [](WaylandWindows&) -> QWidget* {
             TopicsScreen* contents = TopicsScreen::Instance();
             contents->show();
             return contents;
         },
         [](WaylandWindows&, const std::function<void(QWidget*)>& check) {
             // Not modal, and a dialog of the window it was asked for from.
             PWord::ShowFor(MenuBar1::Shared().Child(QStringLiteral("ScoresTeacherAccess")));
             check(PWord::Existing());
             if (PWord* p = PWord::Existing()) p->close();
         }},
        {"a message on the analysis window above it",
         [](WaylandWindows&) -> QWidget* {
             AlgebraCompKestal::P().ShowAll = true;
             Scores* w = Scores::Instance();
             w->show();
             return w;
         },
         [](WaylandWindows& t, const std::function<void(QWidget*)>& check) {
             // The program's own message boxes, for this message only.
             ChangePresentation1::SetMessagePresenter(&t.widgets);
             modally("MessageDialog", nullptr, [] {
                 ChangePresentation1::ResComWithin(Scores::Existing(), QStringLiteral("Saved Scores"),
                                                   QStringLiteral("Please Note..."),
                                                   QStringLiteral("The scores have been saved."));
             })(t, check);
             ChangePresentation1::SetMessagePresenter(&t.messages);
         }},
    };
    for (const ModalRow& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* served = row.open(*this);
        ASSERT_TRUE(onScreen(served));
        bool checked = false;
        row.run(*this, [&](QWidget* modal) {
            checked = true;
            ASSERT_NE(modal, nullptr);
            ASSERT_TRUE(onScreen(modal));
            look(QString::fromLatin1(row.name).replace(QLatin1Char(' '), QLatin1Char('_')));
            EXPECT_EQ(modal->windowHandle()->transientParent(), served->windowHandle())
                << modal->objectName().toStdString() << " belongs to "
                << (modal->windowHandle()->transientParent()
                        ? modal->windowHandle()->transientParent()->objectName().toStdString()
                        : std::string("no window"));
        });
        EXPECT_TRUE(checked) << "the modal window never came up";
        Flush();
        Questions::CloseInstance();
        CloseContents();
        if (Scores* s = Scores::Existing()) delete s;
        Flush();
    }
}

// Runs `act` as Qt's Wayland platform runs the compositor's close of a window: from the
// Wayland client library's delivery of an event of the compositor (the answer to a sync
// request on a connection of the test's own; weston sends no close of a window itself).
// False when the library or the compositor cannot be reached.
bool fromTheCompositor(const std::function<void()>& act) {
    struct Display;
    struct Proxy;
    struct Interface;
    // The library Qt's Wayland platform loaded.
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return false;
    const auto connect = reinterpret_cast<Display* (*)(const char*)>(dlsym(library, "wl_display_connect"));
    const auto disconnect = reinterpret_cast<void (*)(Display*)>(dlsym(library, "wl_display_disconnect"));
    const auto roundtrip = reinterpret_cast<int (*)(Display*)>(dlsym(library, "wl_display_roundtrip"));
    const auto request = reinterpret_cast<Proxy* (*)(Proxy*, uint32_t, const Interface*, ...)>(
        dlsym(library, "wl_proxy_marshal_constructor"));
    const auto listen =
        reinterpret_cast<int (*)(Proxy*, void (**)(), void*)>(dlsym(library, "wl_proxy_add_listener"));
    const auto destroy = reinterpret_cast<void (*)(Proxy*)>(dlsym(library, "wl_proxy_destroy"));
    const auto* callbackInterface = static_cast<const Interface*>(dlsym(library, "wl_callback_interface"));
    Display* display = connect && disconnect && roundtrip && request && listen && destroy && callbackInterface
                           ? connect(nullptr)
                           : nullptr;
    if (!display) {
        dlclose(library);
        return false;
    }
    struct Listener {
        void (*done)(void*, Proxy*, uint32_t);
    };
    static const Listener listener{[](void* data, Proxy*, uint32_t) {
        auto* pending = static_cast<std::function<void()>*>(data);
        (*pending)();
        *pending = nullptr;
    }};
    std::function<void()> pending = act;
    constexpr uint32_t kSync = 0; // wl_display.sync
    Proxy* callback = request(reinterpret_cast<Proxy*>(display), kSync, callbackInterface, nullptr);
    if (callback) listen(callback, reinterpret_cast<void (**)()>(const_cast<Listener*>(&listener)), &pending);
    const bool answered = callback && roundtrip(display) >= 0 && !pending;
    if (callback) destroy(callback);
    disconnect(display);
    dlclose(library);
    return answered;
}

// The compositor's close of a window under its modal window (KWin's close button, sway's
// close command), which Qt's Wayland platform passes on as QWindow::close(): refused, as
// X11 refuses it; the modal window then closes by its own button and the window stays.
TEST_F(WaylandWindows, ACloseOfAWindowUnderItsModalWindowIsRefused) {
    Placement::RefuseClosesOfBlockedWindows();
    using Kind = CycleTest::Kind;
    const struct {
        const char* name;
        Kind kind;
        const char* dialog;
        const char* closeButton;
        std::function<void()> show;
    } rows[] = {
        {"the question window under the answer form", Kind::Interactive, "ButtonAnswerForm", "PushExit",
         [] { ButtonAnswerForm::Ask(); }},
        {"the sheet window under the Worksheet Creator", Kind::Worksheet, "ResultsWindow", "PushExit",
         [] { ResultsWindow::ShowResult(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QPointer<QWidget> served = questionWindow(row.kind);
        ASSERT_TRUE(onScreen(served));
        bool stayed = false;
        bool checked = false;
        modally(row.dialog, row.closeButton, row.show)(*this, [&](QWidget* modal) {
            checked = true;
            ASSERT_TRUE(onScreen(modal));
            EXPECT_TRUE(fromTheCompositor([&] { served->windowHandle()->close(); }))
                << "the compositor's event never came";
            Flush();
            stayed = served && served->isVisible();
        });
        EXPECT_TRUE(checked) << "the modal window never came up";
        EXPECT_TRUE(stayed) << "the window under the modal window was closed";
        Flush();
        Questions::CloseInstance();
        Flush();
    }
}

// A modal window's own end closes it whatever window is up, and the compositor's close of
// the topmost modal window goes through: the save window of the worksheet creator is a
// dialog of no window shown while the creator, modal too, is up; the program's own close
// of a window under a modal window goes through as well.
TEST_F(WaylandWindows, AModalWindowsOwnEndAndTheProgramsClosesGoThrough) {
    Placement::RefuseClosesOfBlockedWindows();
    const struct {
        const char* name;
        std::function<void(QDialog& top)> end;
    } rows[] = {
        {"reject()", [](QDialog& top) { top.reject(); }},
        {"accept()", [](QDialog& top) { top.accept(); }},
        {"close()", [](QDialog& top) { top.close(); }},
        {"Escape", [](QDialog& top) { QTest::keyClick(&top, Qt::Key_Escape); }},
        {"the compositor's close",
         [](QDialog& top) { fromTheCompositor([&] { top.windowHandle()->close(); }); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.show();
        QDialog under;
        under.setWindowTitle(QStringLiteral("under"));
        under.setWindowModality(Qt::ApplicationModal);
        under.show();
        ASSERT_TRUE(onScreen(&under));
        QDialog top; // as the save window, of no window
        top.setWindowTitle(QStringLiteral("top"));
        bool topUp = false;
        bool otherClosed = false;
        bool topClosed = false;
        QTimer::singleShot(0, &top, [&] {
            topUp = onScreen(&top);
            other.close();
            otherClosed = !other.isVisible();
            row.end(top);
            topClosed = !top.isVisible();
            // A last bound, so that a refused end cannot hold the test.
            if (!topClosed) top.hide();
        });
        top.exec();
        EXPECT_TRUE(topUp);
        EXPECT_TRUE(otherClosed) << "the program's close of a window under the modal windows was refused";
        EXPECT_TRUE(topClosed) << "the modal window stayed";
        under.hide();
        Flush();
    }
}

// A window that fills the screen, shown. The analysis windows stand in place of the
// contents window, which must exist.
struct FillingRow {
    const char* name;
    std::function<QWidget*(WaylandWindows&)> open;
};

TEST_F(WaylandWindows, ScreenFillingWindowsFitTheScreenWithEveryButton) {
    auto analysis = [](bool teacher) {
        return [teacher](WaylandWindows&) -> QWidget* {
            auto& K = AlgebraCompKestal::P();
            K.ShowAll = teacher;
            K.gClassName = QStringLiteral("7A");
            K.gStudentName = QStringLiteral("Smith_John");
            TopicsScreen::Instance()->show();
            Scores* w = Scores::Instance();
            w->show();
            return w;
        };
    };
    const FillingRow rows[] = {
        {"the question window",
         [](WaylandWindows&) -> QWidget* { return questionWindow(CycleTest::Kind::Interactive); }},
        {"View Scores", analysis(false)},
        {"the teacher's analysis", analysis(true)},
        {"Create Revision Material",
         [](WaylandWindows& t) -> QWidget* {
             AlgebraCompKestal::P().UserMiscDir = fw::FolderItem(t.home->filePath(QStringLiteral("misc")));
             QDir().mkpath(t.home->filePath(QStringLiteral("misc")));
             TopicsScreen::Instance()->show();
             MiscQuestions* w = MiscQuestions::Instance();
             w->show();
             return w;
         }},
    };
    for (const FillingRow& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* window = row.open(*this);
        ASSERT_TRUE(onScreen(window));
        const QSize screen = window->screen()->geometry().size();
        // The compositor answers the window's first request with the size it gives it.
        const bool fits = WaitFor([&] {
            const QSize frame = window->frameGeometry().size();
            return frame.width() <= screen.width() && frame.height() <= screen.height();
        });
        look(QString::fromLatin1(row.name).replace(QLatin1Char(' '), QLatin1Char('_')));
        EXPECT_TRUE(fits) << "the frame is " << window->frameGeometry().width() << " by "
                          << window->frameGeometry().height() << ", the screen " << screen.width() << " by "
                          << screen.height();
        // The window lies whole on the screen: so does every button inside it.
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(window) || b->window() != window) continue;
            const QRect inWindow(b->mapTo(window, QPoint(0, 0)), b->size());
            EXPECT_TRUE(window->rect().contains(inWindow))
                << b->objectName().toStdString() << " lies outside the window";
        }
        if (MiscQuestions* m = MiscQuestions::Existing()) {
            m->bHasSavedTemplate = true;
            m->close();
        }
        if (Scores* s = Scores::Existing()) delete s;
        Questions::CloseInstance();
        CloseContents();
        Flush();
    }
}

TEST_F(WaylandWindows, AMessageOnAWindowIsADialogWithItsTitleBarModalToThatWindow) {
    TopicsScreen* contents = TopicsScreen::Instance();
    contents->show();
    ASSERT_TRUE(onScreen(contents));
    QPointer<QMessageBox> box = WidgetMessagePresenter::MakeBox(
        contents, {QStringLiteral("Save Revision Template Data?"), QStringLiteral("Please Note..."),
                   QStringLiteral("The revision template has changed.")});
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->show();
    ASSERT_TRUE(onScreen(box));
    look(QStringLiteral("message_box"));
    QWindow* handle = box->windowHandle();
    EXPECT_EQ(handle->type(), Qt::Dialog);
    EXPECT_EQ(handle->modality(), Qt::WindowModal);
    EXPECT_EQ(handle->transientParent(), contents->windowHandle());
    // The title bar the compositor lets Qt draw: the box can be moved by it.
    EXPECT_GT(handle->frameMargins().top(), 0) << "no title bar";
    delete box.data();
}

// While a list is open the compositor keeps the keyboard with the window under it (the
// list is a pop-up of that window), so the keys go to the dialog, not to the list.
TEST_F(WaylandWindows, EscapeAndReturnInAnOpenListActOnTheListOnly) {
    struct Round {
        const char* name;
        QList<Qt::Key> keys;
        bool chooses;
    } rounds[] = {
        {"Escape", {Qt::Key_Escape}, false},
        {"Down, Return", {Qt::Key_Down, Qt::Key_Return}, true},
    };
    Exercise* dialog = chooser();
    ASSERT_TRUE(onScreen(dialog));
    QComboBox* box = dialog->PopStartQues;
    ASSERT_TRUE(box->isEnabled());
    QWidget* list = box->view()->window();
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.name);
        box->setCurrentIndex(0);
        box->setFocus();
        box->showPopup();
        ASSERT_TRUE(WaitFor([list] { return list->isVisible(); }));
        look(QStringLiteral("open_list"));
        for (Qt::Key key : r.keys)
            QTest::keyClick(dialog->windowHandle(), key);
        Flush();
        EXPECT_TRUE(dialog->isVisible()) << "the key closed the dialog";
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(box->currentIndex(), r.chooses ? 1 : 0);
        // For the next round, even after a failure.
        if (!dialog->isVisible()) {
            dialog->show();
            ASSERT_TRUE(onScreen(dialog));
        }
    }
}

} // namespace
