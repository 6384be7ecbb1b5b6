// An open drop-down list keeps its own keys: Escape closes the list, Down and Return (or
// Enter) choose a row, and the keys of the window behind it (Exit on Escape, Return,
// Enter and Alt+X in the analysis window, Start on Return in the sign-in, Cancel on
// Escape and OK on Return in the exercise chooser) act only once no list is open. Each
// window is reached as a user reaches it and its list is opened on the offscreen
// platform. The keys come as the window system gives them: to the open list, which an X
// server gives the keyboard, or to the window under the list, which keeps the keyboard on
// a Wayland desktop.
#include "MainRoadFixture.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "Exercise.h"
#include "FirstPage.h"
#include "ProgramServices.h"
#include "ResultsHooks.h"
#include "Scores.h"
#include "TopicsScreen.h"
#include "WindowServices.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <functional>

using namespace velquin::test;

namespace {

class ListKeysTest : public MainRoadFixture {
  protected:
    void SetUp() override {
        MainRoadFixture::SetUp();
        m_hooks = Results::CurrentHooks();
        ProgramServices::Install();
        ChangePresentation1::SetMessagePresenter(&messages);
    }
    void TearDown() override {
        if (Scores* w = Scores::Existing()) delete w;
        delete signIn.data();
        delete chooser.data();
        Flush();
        Results::SetHooks(m_hooks);
        MainRoadFixture::TearDown();
    }

    // The sign-in with both names typed, so that a Start would go through.
    FirstPage* openSignIn() {
        delete signIn.data();
        signIn = new FirstPage();
        signIn->show();
        signIn->EditFirstName->setText(QStringLiteral("Anna"));
        signIn->EditSurname->setText(QStringLiteral("Smith"));
        return signIn;
    }
    // Results > View Scores from the contents window of a signed-in student.
    Scores* viewScores() {
        FirstPage* page = openSignIn();
        page->ComboClass->setEditText(QStringLiteral("7B"));
        Click(page, QStringLiteral("StartButton"));
        TopicsScreen* contents = TopicsScreen::Existing();
        EXPECT_NE(contents, nullptr);
        if (!contents) return nullptr;
        contents->_ScoresViewScores_Action();
        return Scores::Existing();
    }
    Scores* teacherAnalysis() {
        ChangePresentation1::CallScores(true);
        return Scores::Existing();
    }
    // The exercise chooser of a chapter with its first exercise chosen, so that the range
    // of questions can be chosen.
    Exercise* openChooser() {
        delete chooser.data();
        AlgebraCompKestal::P().ChapterHeading = QStringLiteral("Chapter 3.  Multiples and Factors");
        chooser = new Exercise();
        chooser->show();
        chooser->ListExercises->setCurrentRow(0);
        return chooser;
    }

    static bool activate(QWidget* window) {
        QApplication::setActiveWindow(window);
        return WaitFor([window] { return window->isActiveWindow(); });
    }
    // Opens the list as a click would: the box takes the focus, then its list shows.
    static bool openList(QComboBox* box) {
        box->setFocus();
        box->showPopup();
        QWidget* list = box->view()->window();
        return WaitFor([list] { return list->isVisible(); }) && QApplication::focusWidget() &&
               QApplication::focusWidget()->window() == list;
    }

    QPointer<FirstPage> signIn;
    QPointer<Exercise> chooser;

  private:
    Results::Hooks m_hooks;
};

struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

TEST_F(ListKeysTest, AnOpenListTakesItsKeysBeforeTheWindow) {
    struct Window {
        const char* name;
        std::function<QWidget*()> open;
        const char* list;
        // The window's own key, pressed at the end with the list closed.
        Press windowKey;
    } windows[] = {
        {"View Scores", [this]() -> QWidget* { return viewScores(); }, "PopChapters", {Qt::Key_Escape}},
        {"Teacher Analysis",
         [this]() -> QWidget* { return teacherAnalysis(); },
         "ScoreLevel",
         {Qt::Key_Return}},
        {"Sign-in", [this]() -> QWidget* { return openSignIn(); }, "ComboClass", {Qt::Key_Enter}},
        {"Exercise chooser",
         [this]() -> QWidget* { return openChooser(); },
         "PopStartQues",
         {Qt::Key_Escape}},
    };
    // Where the window system sends the keys while the list is open.
    struct Delivery {
        const char* name;
        std::function<void(QWidget* window, const Press& p)> press;
    } deliveries[] = {
        {"to the open list",
         [](QWidget*, const Press& p) { QTest::keyClick(QApplication::focusWidget(), p.key, p.modifiers); }},
        {"to the window under the list",
         [](QWidget* window, const Press& p) {
             QTest::keyClick(window->windowHandle(), p.key, p.modifiers);
         }},
    };
    struct Round {
        const char* name;
        std::vector<Press> keys;
        bool chooses;    // the row under Down is chosen
        bool closesList; // the list closes
    } rounds[] = {
        {"Escape", {{Qt::Key_Escape}}, false, true},
        {"Down, Return", {{Qt::Key_Down}, {Qt::Key_Return}}, true, true},
        {"Down, Enter", {{Qt::Key_Down}, {Qt::Key_Enter}}, true, true},
        {"Alt+X", {{Qt::Key_X, Qt::AltModifier}}, false, false},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        QPointer<QWidget> window = w.open();
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->isVisible());
        ASSERT_TRUE(activate(window));
        auto* box = Child<QComboBox>(window, QString::fromLatin1(w.list));
        ASSERT_NE(box, nullptr);
        QWidget* list = box->view()->window();
        for (const Delivery& d : deliveries) {
            SCOPED_TRACE(d.name);
            // Room for the rows Down chooses.
            box->setCurrentIndex(0);
            for (const Round& r : rounds) {
                SCOPED_TRACE(r.name);
                ASSERT_TRUE(openList(box));
                int before = box->currentIndex();
                int underDown = before;
                for (const Press& p : r.keys) {
                    d.press(window, p);
                    if (p.key == Qt::Key_Down) underDown = box->view()->currentIndex().row();
                }
                Flush();
                ASSERT_TRUE(window && window->isVisible()) << "the window closed";
                EXPECT_EQ(list->isVisible(), !r.closesList);
                if (r.chooses) {
                    EXPECT_NE(underDown, before) << "Down moved nowhere";
                    EXPECT_EQ(box->currentIndex(), underDown);
                } else {
                    EXPECT_EQ(box->currentIndex(), before);
                }
                if (list->isVisible()) box->hidePopup();
                ASSERT_TRUE(WaitFor([list] { return !list->isVisible(); }));
            }
        }
        // With no list open the window's own key acts again: Exit, or Start.
        if (!window || !window->isVisible()) continue;
        ASSERT_TRUE(activate(window));
        box->setFocus();
        QTest::keyClick(box, w.windowKey.key, w.windowKey.modifiers);
        EXPECT_TRUE(WaitFor([&window] { return !window || !window->isVisible(); }));
        if (Scores* s = Scores::Existing()) delete s;
        CloseContents();
    }
}

} // namespace
