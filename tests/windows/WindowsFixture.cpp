/*
 * Sets up and clears away the session that each window test runs in, and acts on modal dialogs
 * while the tested code is still held inside their event loop. SetUp points the program's message,
 * document, user interface and saving hooks at members of the fixture. A test queues steps on the
 * script before it opens a dialog, and the script's timer finds the dialog and runs the step.
 * TearDown checks the script first, then closes windows, takes the hooks out and drops the
 * temporary home last.
 */
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "DrawServices.h"
#include "EquationEditor.h"
#include "ExChos.h"
#include "HelpPages.h"
#include "InformWindow.h"
#include "MultipleChoiceAnswers.h"
#include "PWord.h"
#include "PreferenceWriter.h"
#include "Questions.h"
#include "RevisionWindow.h"
#include "Scores.h"
#include "WindowServices.h"
#include "fw_date.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace velquin::test {

namespace {
// How long a step may wait for its dialog, counted in timer ticks of 5 ms.
constexpr int kTickMs = 5;
// With 5 ms ticks this is about 10 seconds for one step, since the count starts again for each
// step.
constexpr int kMaxTicks = 2000;
} // namespace

QStringList RecordingMessages::headlines() const {
    QStringList h;
    for (const auto& m : shown)
        h << m.message;
    return h;
}

ModalScript::ModalScript() {
    m_timer.setInterval(kTickMs);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

ModalScript::~ModalScript() = default;

// Must be called before the code that opens the dialog, because that call does not return until
// the dialog closes. Adding a step also restarts the wait of the step now at the front.
void ModalScript::Then(const QString& dialogName, std::function<void(QWidget*)> action) {
    m_steps.push_back({dialogName, std::move(action)});
    m_waited = 0;
    if (!m_timer.isActive()) m_timer.start();
}

void ModalScript::tick() {
    if (m_steps.empty()) {
        m_timer.stop();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && modal->objectName() == m_steps.front().name) {
        // The step leaves the queue before its action runs, so an action that calls Then or Done
        // sees only the steps still to come.
        StepItem step = std::move(m_steps.front());
        m_steps.pop_front();
        m_waited = 0;
        seen << step.name;
        step.action(modal);
        return;
    }
    if (++m_waited > kMaxTicks) {
        failures << QStringLiteral("%1 never came up (%2 was up)")
                        .arg(m_steps.front().name, modal ? modal->objectName() : QStringLiteral("nothing"));
        // The later steps are dropped too, as they would wait for dialogs that a broken flow may
        // never reach. Done() is then true, so the failure shows only through `failures`.
        m_steps.clear();
        m_timer.stop();
        if (modal) modal->close();
    }
}

void WindowsFixture::SetUp() {
    home = std::make_unique<TempHome>();
    CycleTest::ResetAll(11);
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    ChangePresentation1::SetMessagePresenter(&messages);
    ChangePresentation1::SetDocumentOpener([this](const QString& target, bool, std::function<void()>) {
        openedDocuments << target;
        return true;
    });
    CycleServices::SetUi(&ui);
    CycleServices::SetSaving(&saving);
    WidgetCycleUi::InstallWindowServices();
    script = new ModalScript();
}

void WindowsFixture::TearDown() {
    if (script) {
        // Both checks are needed: a step that timed out empties the queue and leaves a failure,
        // while a step whose time had not run out leaves no failure but is still queued.
        EXPECT_TRUE(script->failures.isEmpty()) << script->failures.join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(script->Done()) << "steps left in the script";
        delete script;
        script = nullptr;
    }
    Questions::CloseInstance();
    InformWindow::CloseInstance();
    if (EquationEditor* e = EquationEditor::Existing()) e->close();
    // Closed windows are deleted here, while the hooks are still in place. The hooks point at
    // members of this fixture, so they must be cleared before it is destroyed.
    Flush();
    ChangePresentation1::Openers() = ChangePresentation1::WindowOpeners();
    Questions::Printing() = Questions::PrintHooks();
    CycleServices::SetUi(nullptr);
    CycleServices::SetSaving(nullptr);
    ChangePresentation1::SetMessagePresenter(nullptr);
    ChangePresentation1::SetDocumentOpener(nullptr);
    ExChos::ClearStandIns();
    AlgebraCompKestal::DrawServicesReset();
    // What the test kept goes to its own home, never to the next test's.
    ChangePresentation1::AwaitPreferenceWrites(std::chrono::steady_clock::time_point::max());
    home.reset();
}

// A missing button ends only this helper, not the calling test. Qt ignores click() on a disabled
// button, so the enabled check explains why nothing followed.
void WindowsFixture::Click(QWidget* window, const QString& buttonName) {
    auto* button = Child<QAbstractButton>(window, buttonName);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled()) << buttonName.toStdString() << " is disabled";
    button->click();
}

// The press goes straight to the window given, whichever control has the focus, and passes by Qt's
// shortcut handling. No release is sent.
void WindowsFixture::Key(QWidget* window, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
}

// The condition is tested before the clock, so one that already holds returns true without turning
// the event loop.
bool WindowsFixture::WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void WindowsFixture::WhenFileDialogUp(std::function<void(QFileDialog*)> act) {
    // As a child of the script the timer is deleted in TearDown, so a dialog that never came
    // cannot be acted on in a later test.
    auto* look = new QTimer(script ? static_cast<QObject*>(script) : qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    look->setInterval(5);
    // The clock is freed with the timer, which covers both ways out: the timer finished its work,
    // or the script was deleted first.
    QObject::connect(look, &QTimer::destroyed, [clock] { delete clock; });
    QObject::connect(look, &QTimer::timeout, look, [look, clock, act = std::move(act)] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        const bool up = dialog && dialog->isVisible();
        if (!up && clock->elapsed() < 30000) return;
        // Stopped before `act` runs, so that it acts at most once even when `act` turns the event
        // loop, as TypeFileName does.
        look->stop();
        look->deleteLater();
        if (up) act(dialog);
    });
    look->start();
}

void WindowsFixture::TypeFileName(QFileDialog* dialog, const QString& name) {
    // This is the field's object name in Qt's own file dialog; a native dialog has no such child.
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr) << "the file window has no name field";
    // Qt drops the file selected before from the window's choice only as the field that has
    // the keyboard changes.
    dialog->activateWindow();
    field->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(WaitFor([field] { return field->hasFocus(); })) << "the name field never had the keyboard";
    field->setText(name);
}

void WindowsFixture::QuestionSet(CycleTest::Kind kind, int n) {
    auto& K = AlgebraCompKestal::P();
    CycleTest::MakeSet(QStringLiteral("QWHO3"), n, kind);
    for (int r = 1; r <= n; ++r) {
        K.QuesAry(r, 2) = QStringLiteral("#g000000255#b%1.  #b#g000000000Find the sum.").arg(r);
        // Rows start at 0 and lie 4 apart: question 3 gets row 8.
        K.RememberRow(r) = 4 * (r - 1);
        K.aYPosForDraw(r) = 11;
    }
    K.ChapterHeading = QStringLiteral("Chapter 12.  Length and Perimeter");
    K.SubTopicHeading = QStringLiteral("11.  Perimeters of Composite Shapes");
    K.Count = 7;
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds, so each part of the time is different and
    // not zero.
    K.TimeTaken = fw::Date::FromTotalSeconds(3725);
    K.bScrollOnView = true;
}

void WindowsFixture::AnswerFormQuestion(const QString& code) {
    auto& M = MultipleChoiceAnswers::P();
    M.ArAns.Redim(5, 4);
    for (int k = 1; k <= 5; ++k)
        M.ArAns(k, 1) = QStringLiteral("choice %1").arg(k);
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 1;
    K.LaunchFold.Redim(4);
    K.SetQuestion = code;
}

// Deferred deletes are sent by name because processEvents alone may leave them waiting. Repeating
// it three times catches deletes that the earlier rounds give rise to.
void WindowsFixture::Flush() {
    for (int k = 0; k < 3; ++k) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

} // namespace velquin::test

namespace velquin::test {

void CloseTeacherWindows() {
    if (PWord* p = PWord::Existing()) p->close();
    if (Scores* s = Scores::Existing()) s->close();
    if (MiscQuestions* m = MiscQuestions::Existing()) {
        m->bHasSavedTemplate = true; // closes without asking to save
        m->close();
    }
}

} // namespace velquin::test
