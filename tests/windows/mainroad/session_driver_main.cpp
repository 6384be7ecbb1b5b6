// velquin-session-driver: the program as it starts (the same start-up as velquin's main,
// the end of the session included), driven by a script from sign-in into a set, where it
// stops at a chosen point, prints "ready" and waits for the end of the session: a signal
// sent by the test, or "end-session" on standard input, which runs the routine that the
// session manager's request to save runs. Used by the session end tests only.
//
//   velquin-session-driver --program FILE --questions N --answers K --stop WHERE
//                          [--save-qanda on|off] [--resume SETFILE] [--revision named|unnamed]
//
// WHERE: answer (the answer form of question K+1), response (the response to answer K),
// scorecard (every question answered), question (Exit pressed on question K+1 and the
// question about the unfinished set up), contents (no set: the contents window, with the
// revision material window when --revision is given).
#include "AlgebraCompKestal.h"
#include "AnsResponse2.h"
#include "Controls.h"
#include "ButtonAnswerForm.h"
#include "Exercise.h"
#include "ExerciseOpening.h"
#include "FirstPage.h"
#include "Folders.h"
#include "Messages.h"
#include "MultipleChoiceAnswers.h"
#include "ProgramServices.h"
#include "ResultsWindow.h"
#include "RevisionWindow.h"
#include "SessionEnd.h"
#include "TopicsScreen.h"
#include "fw_folderitem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

struct Plan {
    int questions = 5;
    int answers = 2;
    QString stop;
    bool saveQandA = true;
    QString resume;
    QString revision;
};

void say(const char* line) {
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

[[noreturn]] void giveUp(const QString& why) {
    std::fprintf(stderr, "driver: %s\n", qPrintable(why));
    std::fflush(stderr);
    ::_exit(3);
}

void click(QWidget* window, const QString& name) {
    auto* button = window ? window->findChild<QAbstractButton*>(name) : nullptr;
    if (!button) giveUp(QStringLiteral("no button ") + name);
    button->click();
}

// The script: each tick looks at what is in front and takes the next step of the plan.
class Script : public QObject {
  public:
    explicit Script(Plan plan) : m_plan(std::move(plan)) {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
        // Nothing should take this long; a broken flow ends instead of hanging.
        QTimer::singleShot(60000, this, [this] {
            if (!m_ready) giveUp(QStringLiteral("the stop was never reached"));
        });
    }

  private:
    void ready() {
        m_ready = true;
        m_timer.stop();
        say("ready");
    }

    // Whether the window is new to the script (a new window may take the address of one
    // just deleted, so each is marked as it is seen).
    static bool firstLook(QWidget* window) {
        if (window->property("sessionDriverSeen").toBool()) return false;
        window->setProperty("sessionDriverSeen", true);
        return true;
    }

    void tick() {
        if (m_ready) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!m_signedIn) {
            auto* signIn = qobject_cast<FirstPage*>(QApplication::activeWindow());
            if (!signIn) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* f = qobject_cast<FirstPage*>(w); f && f->isVisible()) signIn = f;
            }
            if (!signIn || modal) return;
            m_signedIn = true;
            signIn->EditFirstName->setText(QStringLiteral("Sam"));
            signIn->EditSurname->setText(QStringLiteral("Lee"));
            signIn->ComboClass->setEditText(QStringLiteral("7B"));
            // Clicked outside the tick: a message at sign-in (the kept set) waits in a loop
            // of its own, where the ticks must go on.
            QTimer::singleShot(0, this, [this, signIn = QPointer<FirstPage>(signIn)] {
                if (!signIn) giveUp(QStringLiteral("the sign-in window went"));
                click(signIn, QStringLiteral("StartButton"));
                AlgebraCompKestal::P().bSaveQandA = m_plan.saveQandA;
                QTimer::singleShot(0, this, [this] { start(); });
            });
            return;
        }
        if (!modal || !modal->isVisible()) return;
        const QString name = modal->objectName();
        if (name == QStringLiteral("Exercise")) {
            auto* e = static_cast<Exercise*>(modal);
            for (int row = 0; row < e->ListExercises->count(); ++row)
                if (e->ListExercises->item(row)->text() == QStringLiteral("8.  Prime Numbers"))
                    e->ListExercises->setCurrentRow(row);
            e->PopStartQues->setCurrentIndex(0);
            e->PopEndQues->setCurrentIndex(m_plan.questions - 1);
            click(e, QStringLiteral("PushOK"));
        } else if (name == QStringLiteral("ButtonAnswerForm")) {
            if (!firstLook(modal)) return;
            if (m_answered == m_plan.answers && m_plan.stop == QStringLiteral("answer")) return ready();
            if (m_answered == m_plan.answers && m_plan.stop == QStringLiteral("question"))
                return click(modal, QStringLiteral("PushExit"));
            ++m_answered;
            const int slot = MultipleChoiceAnswers::P().CChoice;
            click(modal, QStringLiteral("PushAnswer") + QString(QChar('A' + slot - 1)));
        } else if (name == QStringLiteral("AnsResponse2")) {
            if (!firstLook(modal)) return;
            // The answer is marked once its response shows.
            say(qPrintable(QStringLiteral("marked %1").arg(m_answered)));
            if (m_answered == m_plan.answers && m_plan.stop == QStringLiteral("response")) return ready();
            click(modal, QStringLiteral("PushContinue"));
        } else if (name == QStringLiteral("ResultsWindow")) {
            if (m_plan.stop == QStringLiteral("scorecard")) return ready();
            giveUp(QStringLiteral("the scorecard came before the stop"));
        } else if (name == QStringLiteral("MessageDialog")) {
            auto* box = static_cast<QMessageBox*>(modal);
            if (box->text().contains(QStringLiteral("Complete Unfinished Exercise.")))
                return click(box, QStringLiteral("ActionButton"));
            if (box->text().contains(QStringLiteral("Save Unfinished Exercise.")) &&
                m_plan.stop == QStringLiteral("question"))
                return ready();
            if (box->text().contains(QStringLiteral("Your Unfinished Exercise Was Kept."))) {
                say("told kept");
                return box->buttons().first()->click();
            }
            giveUp(QStringLiteral("an unexpected message: ") + box->text());
        }
    }

    void start() {
        TopicsScreen* contents = TopicsScreen::Existing();
        if (!contents || !contents->isVisible()) giveUp(QStringLiteral("no contents window after sign-in"));
        if (!m_plan.revision.isEmpty()) {
            MiscQuestions* w = MiscQuestions::Instance();
            w->show();
            if (m_plan.revision == QStringLiteral("named")) {
                w->PopupAssNumber->setCurrentIndex(17);
                w->EditHeading1->setText(QStringLiteral("End of Term"));
            }
            w->PopupChapter->setCurrentIndex(0);
            w->PopupExer->setCurrentIndex(2);
            w->PopStartQues->setCurrentIndex(0);
            w->PopEndQues->setCurrentIndex(4);
            click(w, QStringLiteral("PushAdd"));
        }
        if (m_plan.stop == QStringLiteral("contents")) return ready();
        // The set runs inside these calls, in the modal windows the ticks drive.
        if (!m_plan.resume.isEmpty())
            ChangePresentation1::ImportWindowOutput(fw::FolderItem(m_plan.resume));
        else
            click(contents, QStringLiteral("PushChapter3"));
        if (!m_ready && !ChangePresentation1::SessionEnding())
            giveUp(QStringLiteral("the set ended before the stop"));
    }

    Plan m_plan;
    QTimer m_timer;
    bool m_signedIn = false;
    bool m_ready = false;
    int m_answered = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    fw::IgnoreFileSizeLimitSignal();
    QApplication framework(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velquin"));

    QCommandLineParser parser;
    const QCommandLineOption program(QStringLiteral("program"), QString(), QStringLiteral("file"));
    const QCommandLineOption questions(QStringLiteral("questions"), QString(), QStringLiteral("n"));
    const QCommandLineOption answers(QStringLiteral("answers"), QString(), QStringLiteral("k"));
    const QCommandLineOption stop(QStringLiteral("stop"), QString(), QStringLiteral("where"));
    const QCommandLineOption saveQandA(QStringLiteral("save-qanda"), QString(), QStringLiteral("on|off"));
    const QCommandLineOption resume(QStringLiteral("resume"), QString(), QStringLiteral("file"));
    const QCommandLineOption revision(QStringLiteral("revision"), QString(), QStringLiteral("named|unnamed"));
    parser.addOptions({program, questions, answers, stop, saveQandA, resume, revision});
    parser.process(framework);
    Plan plan;
    plan.questions = parser.value(questions).toInt();
    plan.answers = parser.value(answers).toInt();
    plan.stop = parser.value(stop);
    plan.saveQandA = parser.value(saveQandA) != QStringLiteral("off");
    plan.resume = parser.value(resume);
    plan.revision = parser.value(revision);
    UF::SetExecutableFileForTesting(parser.value(program));

    // As velquin's main starts the program.
    ProgramServices::StartProgram({});

    // "end-session" on standard input: the routine the session manager's request runs.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &input, [&input] {
        char line[64] = {};
        const ssize_t got = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (got <= 0) {
            input.setEnabled(false);
            return;
        }
        if (QByteArray(line).startsWith("end-session")) SessionEnd::End();
    });

    Script script(plan);
    return framework.exec();
}
