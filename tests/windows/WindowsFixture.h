#pragma once
// A clean session for the window tests: temporary home, the session and cycle state
// reset, message boxes and document opening recorded, the widget user interface and a
// counting saver installed; and a script that drives the modal dialogs as they come up.
#include "CycleTestSupport.h"
#include "Messages.h"
#include "TempDir.h"
#include "WidgetCycleUi.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include <QAbstractButton>
#include <QWidget>

class QFileDialog;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace velquin::test {

class RecordingMessages : public ChangePresentation1::MessagePresenter {
  public:
    QList<ChangePresentation1::Message> shown;
    QStringList progress;
    QStringList alerts;
    void ShowMessage(QObject*, const ChangePresentation1::Message& m) override { shown << m; }
    // The answer to every Yes/No question.
    std::optional<bool> yesNoAnswer = false; // nothing: the box closed without a choice
    std::optional<bool> AskYesNo(QObject*, const ChangePresentation1::Message& m, const QString&,
                                 const QString&, bool) override {
        shown << m;
        return yesNoAnswer;
    }
    QString AskThree(QObject*, const ChangePresentation1::Message& m, const QString&, const QString&,
                     const QString&) override {
        shown << m;
        return QStringLiteral("Cancel");
    }
    void ShowProgress(const QString& text) override { progress << text; }
    void PlainAlert(const QString& text) override { alerts << text; }
    QStringList headlines() const;
};

// Steps run against modal dialogs in turn: each waits (on the event loop, never a fixed
// sleep) until the dialog of its name is the active modal window, then acts on it. A
// step that does not come up in time is recorded as a failure and the dialog in the way
// is closed, so that a broken flow ends instead of hanging.
class ModalScript : public QObject {
  public:
    ModalScript();
    ~ModalScript() override;
    void Then(const QString& dialogName, std::function<void(QWidget*)> action);
    bool Done() const { return m_steps.empty(); }
    QStringList failures;
    QStringList seen; // names of the dialogs acted on, in order

  private:
    void tick();
    struct StepItem {
        QString name;
        std::function<void(QWidget*)> action;
    };
    std::deque<StepItem> m_steps;
    QTimer m_timer;
    int m_waited = 0;
};

// Closes the teacher's windows a test left up (the password window, the analysis, the
// revision material window, without asking to save its rows).
void CloseTeacherWindows();

class WindowsFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Child of a window by object name (fails the test when missing).
    template <typename T = QWidget> static T* Child(QWidget* window, const QString& name);
    static void Click(QWidget* window, const QString& buttonName);
    static void Key(QWidget* window, int key);
    // Runs the event loop until the condition holds (or a generous time passes).
    static bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
    // Acts once on the file dialog when it is the active modal window, looked for on each
    // turn of the event loop and never waited for inside one: the program turns the loop
    // itself while it looks at the folders, before the dialog is made. Gives up after a
    // generous time, or as the test ends.
    void WhenFileDialogUp(std::function<void(QFileDialog*)> act);
    // Types `name` (a file's name, or a whole path) into the file window's name field, as a
    // user does: into the field once it has the keyboard.
    static void TypeFileName(QFileDialog* dialog, const QString& name);
    // Lets deferred deletes of closed windows run.
    static void Flush();
    // A set of n questions of one kind, answered, as the scorecard and the viewer find it.
    static void QuestionSet(CycleTest::Kind kind, int n = 10);
    // The first question of a set of the given code, with its five choices "choice 1" to
    // "choice 5" and no helper programs, as the answer form finds it.
    static void AnswerFormQuestion(const QString& code = QStringLiteral("QWHO3"));

    std::unique_ptr<TempHome> home;
    RecordingMessages messages;
    WidgetCycleUi ui;
    CountingSaving saving;
    QStringList openedDocuments;
    ModalScript* script = nullptr;
};

template <typename T> T* WindowsFixture::Child(QWidget* window, const QString& name) {
    T* child = window ? window->findChild<T*>(name) : nullptr;
    EXPECT_NE(child, nullptr) << "no control " << name.toStdString();
    return child;
}

} // namespace velquin::test
