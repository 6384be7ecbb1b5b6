// velquin-session-driver: the program as it starts (the same start-up as velquin's main,
// the end of the session included), driven by a script from sign-in into a set, where it
// stops at a chosen point, prints "ready" and waits for the end of the session: a signal
// sent by the test, or "end-session" on standard input, which runs the routine that the
// session manager's request to save runs. Used by the session end tests and the tests of
// the platform the program starts on.
//
//   velquin-session-driver --program FILE --questions N --answers K --stop WHERE
//                          [--save-qanda on|off] [--resume SETFILE] [--revision named|unnamed]
//
// WHERE: answer (the answer form of question K+1), response (the response to answer K),
// scorecard (every question answered), question (Exit pressed on question K+1 and the
// question about the unfinished set up), contents (no set: the contents window, with the
// revision material window when --revision is given), platform (none: once started, it
// prints "platform " and the name of the window-system platform it runs on, and quits),
// analysis (no set: View Scores with another From date chosen, June of its first year),
// started (none: once started, it starts the helper program --helper FILE and opens the
// address --open ADDRESS in the desktop's opener, prints "ready" and waits).
//
// --hold-score-line MS holds the record's writer that long once a period's score line is in
// the scores file, so that the session ends while what the line hands on is still to come.
// "close-windows" on standard input closes the window in front, then every window, as a
// student closes the scorecard and then the program's last window.
//
// --hold-teardown MS holds the process's end that long once the application object is gone,
// as Qt's Wayland client can hold it for ever in its display's teardown; the driver ends as
// velquin ends, within the exit's bound all the same.
//
// For the installed program's test: --report prints what the program found at start-up
// (resources, settings, network folder, Study Guide, revision templates) and whether
// --teacher-password WORD is accepted; --write-template FILE writes a revision template
// (as a teacher's Create Revision Material would) and ends.
#include "AlgebraCompKestal.h"
#include "AnsResponse2.h"
#include "ButtonAnswerForm.h"
#include "Catalogue.h"
#include "Controls.h"
#include "Exercise.h"
#include "ExerciseOpening.h"
#include "FirstPage.h"
#include "Folders.h"
#include "HelpPages.h"
#include "HelperPrograms.h"
#include "HistoryTable.h"
#include "Messages.h"
#include "MultipleChoiceAnswers.h"
#include "OpenSet.h"
#include "OpenSetWriter.h"
#include "PlatformChoice.h"
#include "ProgramExit.h"
#include "ProgramServices.h"
#include "ResultsWindow.h"
#include "RevisionTemplate.h"
#include "RevisionWindow.h"
#include "Scores.h"
#include "SessionEnd.h"
#include "SignInSettle.h"
#include "TeacherPassword.h"
#include "TopicsScreen.h"
#include "fw_safewrites.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

struct Plan {
    int questions = 5;
    int answers = 2;
    QString stop;
    bool saveQandA = true;
    QString resume;
    QString revision;
    bool report = false;
    QString password;
    bool fromScores = false;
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

// What still holds the process once the application object is gone.
struct HeldTeardown {
    int ms = 0;
    ~HeldTeardown() {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

// As velquin's main ends: whatever still holds the process past the exit's bound (Qt's
// Wayland client waiting in its teardown for a read its event thread never gets) ends there.
int endOf(QApplication& framework) {
    const int status = framework.exec();
    AppStart::WatchProgramExit(status);
    return status;
}

// A folder as the program reaches it, with every link on the way followed.
QString realPath(const fw::FolderItem& item) {
    if (item.IsNull()) return QStringLiteral("none");
    const QString real = QFileInfo(item.Path()).canonicalFilePath();
    return real.isEmpty() ? QStringLiteral("missing ") + item.Path() : real;
}

void report(const QString& password) {
    const auto& K = AlgebraCompKestal::P();
    const fw::FolderItem resources = UF::GetMacResourcesFolder();
    std::printf("resources %s\n", qPrintable(realPath(resources)));
    std::printf("settings %s\n", qPrintable(realPath(UF::GetSettingsFolder())));
    std::printf("network %s\n", qPrintable(realPath(K.NetworkRootDir)));
    const fw::FolderItem guide =
        resources.IsNull() ? fw::FolderItem() : resources.Child(QStringLiteral("Year 7 Study Guide.pdf"));
    std::printf("study-guide %s\n",
                !guide.IsNull() && guide.Exists() && guide.IsReadable() ? "found" : "missing");
    std::printf("revision %s\n", qPrintable(realPath(UF::GetRevisionFolder())));
    ChangePresentation1::GetSavedMiscExerInfo(true);
    for (int row = 0; row <= K.aRevise.Ubound(1); ++row)
        std::printf("revision-template %s\n", qPrintable(K.aRevise(row, 0).StringValue()));
    if (!password.isEmpty())
        std::printf("teacher-password %s\n", TeacherPassword::Check(password) ? "accepted" : "refused");
    std::fflush(stdout);
}

int writeTemplate(const QString& file) {
    // The edition and its year are set at sign-in; a template is written without one.
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    AlgebraCompKestal::P().YrStr = QStringLiteral("7");
    RevisionTemplate::Template t;
    t.name = QStringLiteral("End of Term");
    t.assignCode = QStringLiteral("QMIS");
    t.assignNumber = QStringLiteral("1");
    const QStringList chapters = [] {
        QStringList names;
        ChangePresentation1::AddChapterNames(names);
        return names;
    }();
    const QStringList exercises = Catalogue::ExerciseTitles(1);
    const QStringList codes = Catalogue::ExerciseCodes(1);
    if (chapters.isEmpty() || exercises.isEmpty() || codes.isEmpty()) giveUp(QStringLiteral("no chapter 1"));
    t.rows = {{chapters.first(), exercises.first(), 1, 3, codes.first(), 1}};
    if (const auto problem = RevisionTemplate::Write(fw::FolderItem(file), t, false))
        giveUp(QStringLiteral("the template was not written: ") + problem->explanation);
    return 0;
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
            if (!m_ready) giveUp(QStringLiteral("the stop was never reached (in front: %1)").arg(m_inFront));
        });
    }

  private:
    void ready() {
        m_ready = true;
        m_timer.stop();
        if (m_plan.report) report(m_plan.password);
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
            // Start is pressed outside the tick: with a network save folder it asks for the
            // student's password in a modal window, and a message at sign-in (the kept set)
            // waits in a loop of its own; the next ticks go on and deal with either.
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
        m_inFront = name + QLatin1Char(' ') + modal->windowTitle();
        if (name == QStringLiteral("VerifyPassword")) {
            // With a network save folder a new student first records a password.
            if (!firstLook(modal)) return;
            auto* p = static_cast<VerifyPassword*>(modal);
            p->EditPassword->setText(QStringLiteral("sam-password"));
            if (p->EditPassword2) p->EditPassword2->setText(QStringLiteral("sam-password"));
            // Outside the tick too: OK may tell something in a message of its own.
            QTimer::singleShot(0, p, [p] { click(p, QStringLiteral("PushOK")); });
        } else if (name == QStringLiteral("Exercise")) {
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
            if (modal->property("sessionDriverKept").toBool()) return;
            // The answer is marked once its response shows, and kept once the writer of the
            // record of the open set has put it on disk, a moment later, beside the window:
            // only then is it told as marked.
            if (ChangePresentation1::OpenSetRecordCompletedSoFar() < AlgebraCompKestal::P().iLoop) return;
            modal->setProperty("sessionDriverKept", true);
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
            // What a network save folder adds: the new student's password, the scores saved.
            if (box->text().contains(QStringLiteral("Your password has been successfully stored.")) ||
                box->text().contains(QStringLiteral("Save Scores Success.")))
                return box->accept();
            if (box->text().contains(QStringLiteral("Save Unfinished Exercise.")) &&
                m_plan.stop == QStringLiteral("question"))
                return ready();
            if (box->text().contains(QStringLiteral("Your Unfinished Exercise Was Kept."))) {
                say("told kept");
                return box->buttons().first()->click();
            }
            if (box->text().contains(QStringLiteral("Your Exercise Is Open on Another Computer."))) {
                say("told elsewhere");
                return box->buttons().first()->click();
            }
            giveUp(QStringLiteral("an unexpected message: ") + box->text());
        }
    }

    void start() {
        // A student answers what the sign-in tells (the settle's news, told from the event
        // loop over the contents) before going on: the ticks answer it, and then the plan goes on.
        if (QApplication::activeModalWidget()) {
            QTimer::singleShot(10, this, [this] { start(); });
            return;
        }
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
        if (m_plan.stop == QStringLiteral("contents")) return readyAtContents();
        if (m_plan.stop == QStringLiteral("analysis")) {
            Scores* w = Scores::Instance();
            w->show();
            w->PopFromYYYY->setCurrentIndex(0);
            w->PopFromMM->setCurrentIndex(5);
            return ready();
        }
        if (m_plan.fromScores) return startFromScores();
        // The set runs inside these calls, in the modal windows the ticks drive.
        if (!m_plan.resume.isEmpty())
            ChangePresentation1::ImportWindowOutput(fw::FolderItem(m_plan.resume));
        else
            click(contents, QStringLiteral("PushChapter3"));
        if (!m_ready && !ChangePresentation1::SessionEnding())
            giveUp(QStringLiteral("the set ended before the stop"));
    }

    // The settles of a set left open run beside the sign-in: they are over, and their news
    // dealt with (told from the event loop, maybe before this, in a box the ticks answer),
    // before the program is ended at the contents.
    void readyAtContents() {
        ChangePresentation1::FinishOpenSetRecovery();
        if (QApplication::activeModalWidget()) {
            QTimer::singleShot(10, this, [this] { readyAtContents(); });
            return;
        }
        ready();
    }

    // View Scores, chapter 3: the saved set's row is double-clicked as the mouse does it,
    // its events delivered through the event loop.
    void startFromScores() {
        AlgebraCompKestal::P().ShowAll = false;
        Scores* w = Scores::Instance();
        w->show();
        w->PopChapters->setCurrentIndex(2);
        HistoryTable* t = w->History;
        int row = -1;
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->Text(r, 0) == QStringLiteral("8.  Prime Numbers")) row = r;
        if (row < 0) giveUp(QStringLiteral("no row of the saved set in View Scores"));
        QWidget* viewport = t->viewport();
        const QPoint p = t->visualRect(t->model()->index(row, 0)).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                viewport, new QMouseEvent(type, p, viewport->mapToGlobal(p), Qt::LeftButton,
                                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                                          Qt::NoModifier));
    }

    Plan m_plan;
    QTimer m_timer;
    bool m_signedIn = false;
    bool m_ready = false;
    int m_answered = 0;
    QString m_inFront;
};

} // namespace

int main(int argc, char* argv[]) {
    fw::IgnoreFileSizeLimitSignal();
    // As velquin's main asks for its platform.
    if (!AppStart::AskForPlatform(argc, argv)) return 1;
    HeldTeardown heldTeardown; // made before the application object, so it ends after it
    QApplication framework(argc, argv);
    AppStart::PlatformStarted();
    QApplication::setApplicationName(QStringLiteral("Velquin"));

    QCommandLineParser parser;
    const QCommandLineOption program(QStringLiteral("program"), QString(), QStringLiteral("file"));
    const QCommandLineOption questions(QStringLiteral("questions"), QString(), QStringLiteral("n"));
    const QCommandLineOption answers(QStringLiteral("answers"), QString(), QStringLiteral("k"));
    const QCommandLineOption stop(QStringLiteral("stop"), QString(), QStringLiteral("where"));
    const QCommandLineOption saveQandA(QStringLiteral("save-qanda"), QString(), QStringLiteral("on|off"));
    const QCommandLineOption resume(QStringLiteral("resume"), QString(), QStringLiteral("file"));
    const QCommandLineOption revision(QStringLiteral("revision"), QString(), QStringLiteral("named|unnamed"));
    const QCommandLineOption fromScores(QStringLiteral("from-scores"));
    const QCommandLineOption holdScoreLine(QStringLiteral("hold-score-line"), QString(),
                                           QStringLiteral("ms"));
    const QCommandLineOption holdTeardown(QStringLiteral("hold-teardown"), QString(), QStringLiteral("ms"));
    const QCommandLineOption helper(QStringLiteral("helper"), QString(), QStringLiteral("file"));
    const QCommandLineOption open(QStringLiteral("open"), QString(), QStringLiteral("address"));
    const QCommandLineOption reportOption(QStringLiteral("report"));
    const QCommandLineOption password(QStringLiteral("teacher-password"), QString(), QStringLiteral("word"));
    const QCommandLineOption templateFile(QStringLiteral("write-template"), QString(),
                                          QStringLiteral("file"));
    parser.addOptions({program, questions, answers, stop, saveQandA, resume, revision, reportOption, password,
                       templateFile, fromScores, helper, open, holdScoreLine, holdTeardown});
    parser.process(framework);
    heldTeardown.ms = parser.value(holdTeardown).toInt();
    if (parser.isSet(holdScoreLine)) {
        const int ms = parser.value(holdScoreLine).toInt();
        Results::SetPeriodWriteHook([ms](int write) {
            if (write == 2) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        });
    }
    Plan plan;
    plan.questions = parser.value(questions).toInt();
    plan.answers = parser.value(answers).toInt();
    plan.stop = parser.value(stop);
    plan.saveQandA = parser.value(saveQandA) != QStringLiteral("off");
    plan.resume = parser.value(resume);
    plan.revision = parser.value(revision);
    plan.report = parser.isSet(reportOption);
    plan.password = parser.value(password);
    plan.fromScores = parser.isSet(fromScores);
    // The program file as /proc/self/exe names it: a link to it (bin/velquin) followed.
    const QString programFile = QFileInfo(parser.value(program)).canonicalFilePath();
    UF::SetExecutableFileForTesting(programFile.isEmpty() ? parser.value(program) : programFile);

    // The script is there before the program starts: a message the start-up shows (a
    // network folder just made, say) is in front before the event loop runs.
    std::optional<Script> script;
    const bool scripted = plan.stop != QStringLiteral("platform") && plan.stop != QStringLiteral("started");
    if (!parser.isSet(templateFile) && scripted) script.emplace(plan);

    // As velquin's main starts the program.
    ProgramServices::StartProgram({});
    if (parser.isSet(templateFile)) return writeTemplate(parser.value(templateFile));
    if (plan.stop == QStringLiteral("platform")) {
        say(qPrintable(QStringLiteral("platform ") + QGuiApplication::platformName()));
        QTimer::singleShot(0, &framework, &QCoreApplication::quit);
        return endOf(framework);
    }
    if (plan.stop == QStringLiteral("started")) {
        if (parser.isSet(helper)) HelperPrograms::Launch(fw::FolderItem(parser.value(helper)));
        if (parser.isSet(open)) ChangePresentation1::HomePage(parser.value(open));
        say("ready");
        return endOf(framework);
    }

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
        if (QByteArray(line).startsWith("close-windows")) {
            // The window in front first, then, once none is in front, every window left.
            auto* closing = new QTimer(&input);
            QObject::connect(closing, &QTimer::timeout, closing, [] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    modal->close();
                    return;
                }
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible()) w->close();
            });
            closing->start(10);
        }
        if (QByteArray(line).startsWith("where")) {
            QWidget* modal = QApplication::activeModalWidget();
            const QString name = modal && modal->isVisible() ? modal->objectName() : QString();
            say(name == QStringLiteral("ButtonAnswerForm") ? "answer-form"
                : name == QStringLiteral("AnsResponse2")   ? "response"
                                                           : "other");
        }
    });

    return endOf(framework);
}
