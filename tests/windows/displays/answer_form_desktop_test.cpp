// The answer form on a desktop, through a real set of the prime-number exercise from
// sign-in: on X11 (the private X server with a window manager, which frames, places and
// activates windows as the user's desktop does) and on Wayland (weston with a seat: a
// keyboard and a pointer, taken from the X server it runs on). The first form of the set
// has the keyboard, so a key pressed on the X server (the desktop's, or the one the
// compositor takes its keyboard from) reaches the form's focused button; on X11 the
// form's frame stands clear of the question's text and its choices. With
// VELQUIN_SCREENSHOTS naming a folder, the screen with the first form up is saved there.
#include "DisplayMain.h"
#include "MainRoadFixture.h"

#include "ButtonAnswerForm.h"
#include "Controls.h"
#include "DiagramPainters.h"
#include "DoubleBufferCanvas.h"
#include "Exercise.h"
#include "FirstPage.h"
#include "MultipleChoiceAnswers.h"
#include "Questions.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>

using namespace velquin::test;

namespace {

class AnswerFormOnADesktop : public MainRoadFixture {
  public:
    void SetUp() override {
        MainRoadFixture::SetUp();
        if (!displaytest::WhyNoDisplay().isEmpty())
            GTEST_SKIP() << "no X11 desktop: " << displaytest::WhyNoDisplay().toStdString();
    }
    void TearDown() override {
        delete m_signIn.data();
        CloseContents();
        Flush();
        MainRoadFixture::TearDown();
    }

    // Signs in and runs a set of `questions` prime-number questions; `atForm` sees each
    // answer form once it is up (k from 1) and answers it itself, or leaves it to the
    // script, which presses the correct answer.
    void runSet(int questions, const std::function<void(ButtonAnswerForm*, int)>& atForm) {
        runSetOf(QStringLiteral("PushChapter3"), QStringLiteral("8.  Prime Numbers"), questions, atForm);
    }
    // The same with the exercise `title` of the chapter behind the contents' `chapter` button.
    void runSetOf(const QString& chapter, const QString& title, int questions,
                  const std::function<void(ButtonAnswerForm*, int)>& atForm) {
        m_signIn = new FirstPage();
        m_signIn->show();
        m_signIn->EditFirstName->setText(QStringLiteral("Sam"));
        m_signIn->EditSurname->setText(QStringLiteral("Lee"));
        m_signIn->ComboClass->setEditText(QStringLiteral("7B"));
        Click(m_signIn, QStringLiteral("StartButton"));
        TopicsScreen* contents = TopicsScreen::Existing();
        ASSERT_NE(contents, nullptr);
        script->Then(QStringLiteral("Exercise"), [questions, title](QWidget* w) {
            auto* e = static_cast<Exercise*>(w);
            for (int row = 0; row < e->ListExercises->count(); ++row)
                if (e->ListExercises->item(row)->text() == title) e->ListExercises->setCurrentRow(row);
            e->PopStartQues->setCurrentIndex(0);
            e->PopEndQues->setCurrentIndex(questions - 1);
            Click(w, QStringLiteral("PushOK"));
        });
        for (int k = 1; k <= questions; ++k) {
            script->Then(QStringLiteral("ButtonAnswerForm"), [k, atForm](QWidget* w) {
                auto* form = static_cast<ButtonAnswerForm*>(w);
                atForm(form, k);
                if (ButtonAnswerForm::Existing() == form && form->isVisible()) {
                    const int slot = MultipleChoiceAnswers::P().CChoice;
                    Click(form, QStringLiteral("PushAnswer") + QString(QChar('A' + slot - 1)));
                }
            });
            script->Then(QStringLiteral("AnsResponse2"),
                         [](QWidget* w) { Click(w, QStringLiteral("PushContinue")); });
        }
        script->Then(QStringLiteral("ResultsWindow"),
                     [](QWidget* w) { Click(w, QStringLiteral("PushExit")); });
        Click(contents, chapter);
        EXPECT_TRUE(script->Done()) << script->seen.join(QLatin1Char(',')).toStdString() << " / "
                                    << script->failures.join(QLatin1Char('|')).toStdString();
    }

    // The form, shown on the screen and framed by the window manager, is the window in front.
    static bool upAndActive(ButtonAnswerForm* form) {
        return WaitFor([form] {
            return form->windowHandle() && form->windowHandle()->isExposed() &&
                   QApplication::activeWindow() == form &&
                   QGuiApplication::focusWindow() == form->windowHandle();
        });
    }

    // The window's frame as the window system has it now (the widget's own copy is brought
    // up to date only as the window moves, which a window put where it asked need not).
    static QRect frameOf(const QWidget* window) {
        return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
    }

    // What the question window shows of the question: the part of its canvas not in the
    // window's own ground (the question's text and its five choices), on the screen.
    static QRect questionArea() {
        Questions* q = Questions::Existing();
        if (!q) return {};
        const QImage drawn = q->Canvas1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb ground = Questions::Background().rgb();
        QRect area;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if ((drawn.pixel(x, y) & 0xffffff) != (ground & 0xffffff)) area |= QRect(x, y, 1, 1);
        return area.isNull() ? area : QRect(q->Canvas1->mapToGlobal(area.topLeft()), area.size());
    }

  private:
    QPointer<FirstPage> m_signIn;

  public:
    using MainRoadFixture::WaitFor;
};

// Each program names its cases after its desktop (DESKTOP_SUITE, from the build).
class DESKTOP_SUITE : public AnswerFormOnADesktop {};

TEST_F(DESKTOP_SUITE, EachFormStandsClearOfTheQuestionAndItsChoices) {
    if (!Placement::PlatformPlacesWindows())
        GTEST_SKIP() << "a Wayland compositor places the form itself (QT_QPA_PLATFORM=wayland only)";
    int checked = 0;
    runSet(2, [&checked](ButtonAnswerForm* form, int k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(upAndActive(form)) << "the form never came up in front";
        // The window manager has framed the form where the program put it.
        ASSERT_TRUE(WaitFor([form] { return frameOf(form) != form->geometry(); }));
        const QRect question = questionArea();
        const QRect frame = frameOf(form);
        if (k == 1) displaytest::Look(QStringLiteral("answer_form"));
        ASSERT_FALSE(question.isEmpty()) << "the question window shows nothing";
        EXPECT_FALSE(frame.intersects(question))
            << "the form's frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height() << " covers the question's text and choices " << question.x() << ","
            << question.y() << " " << question.width() << "x" << question.height();
        ++checked;
    });
    EXPECT_EQ(checked, 2);
}

// The angle exercises, whose questions are a diagram with its given values: the form's
// frame stands clear of all the question window draws, the diagram's lines and values too.
TEST_F(DESKTOP_SUITE, NoFormCoversADiagramsGivenValues) {
    if (!Placement::PlatformPlacesWindows())
        GTEST_SKIP() << "a Wayland compositor places the form itself (QT_QPA_PLATFORM=wayland only)";
    // As the program's wiring installs them: the diagrams drawn.
    Diagrams::Install();
    for (const char* title : {"3.  Supplementary Angles", "5.  Vertically Opposite Angles",
                              "7.  Alternate Angles", "9.  Allied Angles"}) {
        SCOPED_TRACE(title);
        int checked = 0;
        runSetOf(QStringLiteral("PushChapter8"), QString::fromLatin1(title), 2,
                 [&checked, title](ButtonAnswerForm* form, int k) {
                     SCOPED_TRACE(k);
                     ASSERT_TRUE(upAndActive(form)) << "the form never came up in front";
                     ASSERT_TRUE(WaitFor([form] { return frameOf(form) != form->geometry(); }));
                     const QRect question = questionArea();
                     const QRect frame = frameOf(form);
                     if (k == 1)
                         displaytest::Look(QStringLiteral("diagram_") +
                                           QString::fromLatin1(title).left(2).trimmed());
                     ASSERT_FALSE(question.isEmpty()) << "the question window shows nothing";
                     EXPECT_FALSE(frame.intersects(question))
                         << "the form's frame " << frame.x() << "," << frame.y() << " " << frame.width()
                         << "x" << frame.height() << " covers the question's drawing " << question.x() << ","
                         << question.y() << " " << question.width() << "x" << question.height();
                     ++checked;
                 });
        EXPECT_EQ(checked, 2);
    }
}

// The program's windows from bottom to top, as the window manager stacks them.
QList<WId> stacking() {
    QProcess xprop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displaytest::XDisplay());
    xprop.setProcessEnvironment(environment);
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished(10000);
    QList<WId> windows;
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    for (const QString& id : out.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        windows << WId(id.trimmed().toULongLong(nullptr, 16));
    return windows;
}

// The question window raised, as a click on it raises it: the form stays above it; the
// form moved by the window manager (as the user drags it): the question window stays.
TEST_F(DESKTOP_SUITE, TheFormStaysAboveItsQuestionAndMovesAlone) {
    if (!Placement::PlatformPlacesWindows())
        GTEST_SKIP() << "a Wayland compositor places the form itself (QT_QPA_PLATFORM=wayland only)";
    if (displaytest::Xdotool().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "xdotool or xprop is not installed";
    bool checked = false;
    runSet(1, [&checked](ButtonAnswerForm* form, int) {
        ASSERT_TRUE(upAndActive(form)) << "the form never came up in front";
        Questions* questions = Questions::Existing();
        ASSERT_NE(questions, nullptr);
        const WId formId = form->winId(), questionId = questions->winId();
        EXPECT_TRUE(displaytest::OnTheXServer({QStringLiteral("windowraise"), QString::number(questionId)}));
        const auto formAbove = [&] {
            const QList<WId> order = stacking();
            return order.contains(formId) && order.contains(questionId) &&
                   order.indexOf(formId) > order.indexOf(questionId);
        };
        EXPECT_TRUE(WaitFor(formAbove)) << "the question window came above its form";

        const QRect questionBefore = frameOf(questions);
        const QPoint to = frameOf(form).topLeft() - QPoint(200, 150);
        EXPECT_TRUE(displaytest::OnTheXServer({QStringLiteral("windowmove"), QString::number(formId),
                                               QString::number(to.x()), QString::number(to.y())}));
        EXPECT_TRUE(WaitFor([&] { return (frameOf(form).topLeft() - to).manhattanLength() <= 40; }))
            << "the form did not move: " << frameOf(form).x() << "," << frameOf(form).y();
        EXPECT_EQ(frameOf(questions), questionBefore) << "the question window moved with its form";
        checked = true;
    });
    EXPECT_TRUE(checked);
}

// The first form of a set is in front; `meanwhile` may take the keyboard from it (as the
// window system does); then a space pressed on the server must press its focused button.
void theKeyReachesTheFormsFocusedButton(AnswerFormOnADesktop& t,
                                        const std::function<void(ButtonAnswerForm*)>& meanwhile) {
    bool pressed = false;
    t.runSet(1, [&](ButtonAnswerForm* form, int) {
        bool active = AnswerFormOnADesktop::upAndActive(form);
        if (active && meanwhile) {
            meanwhile(form);
            active = AnswerFormOnADesktop::upAndActive(form);
        }
        displaytest::Look(QStringLiteral("first_answer_form"));
        ASSERT_TRUE(active) << "the form is not the active window: "
                            << (QGuiApplication::focusWindow()
                                    ? QGuiApplication::focusWindow()->objectName().toStdString()
                                    : std::string("none is"));
        auto* focused = qobject_cast<QAbstractButton*>(form->focusWidget());
        ASSERT_NE(focused, nullptr) << "no button of the form has the focus";
        QObject::connect(focused, &QAbstractButton::clicked, form, [&pressed] { pressed = true; });
        // A key pressed on the X server goes where the keyboard focus is.
        EXPECT_TRUE(displaytest::OnTheXServer({QStringLiteral("key"), QStringLiteral("space")}));
        EXPECT_TRUE(AnswerFormOnADesktop::WaitFor([&] { return pressed; }))
            << "the form's focused button " << focused->objectName().toStdString() << " never got the key";
    });
    EXPECT_TRUE(pressed);
}

TEST_F(DESKTOP_SUITE, TheFirstFormOfASetHasTheKeyboard) {
    if (displaytest::Xdotool().isEmpty())
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it)";
    theKeyReachesTheFormsFocusedButton(*this, nullptr);
}

// The question window is activated while the form is up (a pager asks the window manager;
// a click on it on Wayland), as GNOME's compositor gives the question window the keyboard
// after the form has come up: the keyboard stays with the form, or comes back to it.
TEST_F(DESKTOP_SUITE, TheFormTakesTheKeyboardBackFromItsQuestionWindow) {
    if (displaytest::Xdotool().isEmpty())
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it)";
    theKeyReachesTheFormsFocusedButton(*this, [](ButtonAnswerForm*) {
        Questions* q = Questions::Existing();
        ASSERT_NE(q, nullptr);
        // On Wayland a click on the question window, clear of the form: the pointer comes
        // into the compositor's window (which fills the X server's screen but for a strip
        // below) from that strip. On X11 the window manager is asked to activate the
        // question window, as a pager asks.
        const QPoint at = q->mapToGlobal(QPoint(40, q->height() - 40));
        const QString x = QString::number(at.x());
        const QList<QStringList> steps =
            displaytest::Compositor()
                ? QList<QStringList>{{QStringLiteral("mousemove"), x,
                                      QString::number(displaytest::kScreenHeight +
                                                      displaytest::kBelowCompositor / 2)},
                                     {QStringLiteral("mousemove"), x, QString::number(at.y())},
                                     {QStringLiteral("mousedown"), QStringLiteral("1")},
                                     {QStringLiteral("mouseup"), QStringLiteral("1")}}
                : QList<QStringList>{{QStringLiteral("windowactivate"), QString::number(q->winId())}};
        for (const QStringList& step : steps)
            EXPECT_TRUE(displaytest::OnTheXServer(step)) << step.join(QLatin1Char(' ')).toStdString();
        // The window system's answer has no sign of its own to wait on: a few turns of the
        // event loop let it arrive before the form is looked at again.
        for (int k = 0; k < 20; ++k)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    });
}

// Another program of the student's on the X server (velquin-test-other-program): one small
// window with a text field, its output read back from its log. Ended with the test.
class OtherProgram {
  public:
    bool Start() {
        return m_folder.isValid() &&
               m_process.Start(QStringLiteral(OTHER_PROGRAM), {}, log(),
                               {QStringLiteral("DISPLAY=") + displaytest::XDisplay(),
                                QStringLiteral("QT_QPA_PLATFORM=xcb")}) &&
               AnswerFormOnADesktop::WaitFor(
                   [this] { return !lastLine(QStringLiteral("window ")).isEmpty(); }, 20000);
    }
    // Its window once on the screen.
    QString Window() const { return lastLine(QStringLiteral("window ")); }
    // What its text field holds now.
    QString Text() const { return lastLine(QStringLiteral("text ")); }
    // Whether a Return was typed into its field.
    bool GotReturn() const { return lines().contains(QStringLiteral("return")); }

  private:
    QString log() const { return m_folder.filePath(QStringLiteral("other-program.log")); }
    QStringList lines() const {
        QFile file(log());
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'))
                   : QStringList();
    }
    QString lastLine(const QString& start) const {
        QString found;
        for (const QString& line : lines())
            if (line.startsWith(start)) found = line.mid(start.size());
        return found;
    }

    QTemporaryDir m_folder;
    displaytest::ServerProcess m_process;
};

// The student switches to another program while a fresh answer form is up, before touching
// the form (its window activated as a click on it does): the keyboard stays with that
// program, what she types there reaches its text field, and her Return presses no button
// of the form. A form left untouched takes the keyboard back only from its own question
// window, never from another program.
TEST_F(DESKTOP_SUITE, AnotherProgramSwitchedToKeepsTheKeyboard) {
    if (displaytest::Compositor())
        GTEST_SKIP() << "on Wayland the compositor decides where the keyboard goes";
    if (displaytest::Xdotool().isEmpty())
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it)";
    OtherProgram other;
    ASSERT_TRUE(other.Start()) << "the other program did not come up";
    bool checked = false;
    runSet(1, [&](ButtonAnswerForm* form, int) {
        ASSERT_TRUE(upAndActive(form)) << "the form never came up in front";
        // Watched for as long as the form is looked at here (the script answers it after).
        QObject watching;
        QStringList pressed;
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
            QObject::connect(button, &QAbstractButton::clicked, &watching,
                             [&pressed, button] { pressed << button->objectName(); });
        bool left = false;
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &watching, [&left](QWindow* now) {
            if (!now) left = true;
        });
        // The window manager may turn a request down while it is busy with the form's own
        // (xdotool then gives up): asked again, as a user clicks again.
        bool switched = false;
        for (int k = 0; k < 5 && !switched; ++k) {
            if (k > 0) QTest::qWait(200);
            switched = displaytest::OnTheXServer(
                {QStringLiteral("windowactivate"), QStringLiteral("--sync"), other.Window()});
        }
        ASSERT_TRUE(switched) << "the window manager never gave the other program the keyboard";
        // The program is told that it lost the keyboard a moment after the window system
        // moved it; a form that took it back would ask at once: given time to, it must not
        // have it again.
        EXPECT_TRUE(WaitFor([&left] { return left; })) << "the program was never told it lost the keyboard";
        EXPECT_FALSE(WaitFor([form] { return QGuiApplication::focusWindow() == form->windowHandle(); }, 2000))
            << "the form took the keyboard back from the other program";
        EXPECT_TRUE(displaytest::OnTheXServer({QStringLiteral("type"), QStringLiteral("--delay"),
                                               QStringLiteral("30"), QStringLiteral("seven")}));
        EXPECT_TRUE(displaytest::OnTheXServer({QStringLiteral("key"), QStringLiteral("Return")}));
        EXPECT_TRUE(WaitFor([&other] { return other.Text() == QStringLiteral("seven"); }))
            << "the other program's field has \"" << other.Text().toStdString() << "\"";
        EXPECT_TRUE(WaitFor([&other] { return other.GotReturn(); })) << "the Return went elsewhere";
        EXPECT_TRUE(pressed.isEmpty())
            << "the form's " << pressed.join(QLatin1Char(' ')).toStdString() << " was pressed";
        EXPECT_EQ(ButtonAnswerForm::Existing(), form) << "the form went";
        checked = true;
    });
    EXPECT_TRUE(checked);
}

} // namespace
