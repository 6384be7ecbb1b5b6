// The end of the desktop session while a student works: the program (the session driver,
// which starts as velquin starts) runs as a process of its own, signs in and works into
// a set; then the session ends by SIGTERM, SIGHUP, SIGINT or the session manager's order
// to die. Whatever the program was showing, it quits with status 0 within a few seconds,
// this period's score line is in the scores file, and the set is saved so that it
// resumes with every answer, its own file updated and never erased.
#include "ClassFolderSetUp.h"
#include "DriverProcessTest.h"
#include "ExerciseDataFile.h"
#include "PrivateDisplay.h"
#include "ScoresFile.h"
#include "SpecialFiles.h"
#include "TempDir.h"
#include "TestSessionManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using velquin::test::TestSessionManager;

using velquin::test::DriverProcessTest;
using velquin::test::TempHome;

namespace {

// SessionManager: the routine the session manager's order to die runs, asked for on the
// driver's standard input; Logout: a real logout through the test's own session manager,
// with the driver on a private X display; CancelledLogout: the same logout cancelled
// after the request to save (the driver must go on where it was, and is then ended by
// SIGTERM); DisplayLost: that display ends under the driver; Interrupt: SIGINT, as
// Ctrl-C in the terminal that started it. XsmLogout and XsmImmediateLogout: a logout as
// Debian's xsm makes it, whose client is asked to save locally as it registers; at the
// logout it is asked to save locally only, for a shutdown, with no interaction, and to die
// (xsm sent SIGTERM, or its Shutdown with a local save), or only told to die ("Shutdown
// Immediately").
enum class Ending {
    Term,
    Hangup,
    SessionManager,
    Logout,
    CancelledLogout,
    DisplayLost,
    Interrupt,
    XsmLogout,
    XsmImmediateLogout,
    RealXsm,
    RealXsmShutdown,
    LastWindowClosed
};

struct DriverRun {
    int questions = 5;
    int answers = 2;
    const char* stop = "answer";
    bool saveQandA = true;
    QString resume;
    const char* revision = nullptr;
    Ending ending = Ending::Term;
    bool fromScores = false;
    // Held once the period's score line is in (0: not held), and the student's own uid
    // the program runs as (0: the test's).
    int holdScoreLineMs = 0;
    uid_t uid = 0;
};

class SessionEndTest : public DriverProcessTest {
  protected:
    velquin::test::TempDir programs;
    QString studentDriver;
    // Runs the driver to its stop, ends the session there and waits for it to quit.
    void endSessionDuring(const DriverRun& run) {
        // The student runs the driver from a copy she can reach where the build's own
        // folders do not let her pass (made once for the test).
        if (run.uid != 0 && studentDriver.isEmpty())
            studentDriver =
                velquin::test::ReachableFor({run.uid, gid_t(run.uid), {}}, QStringLiteral(SESSION_DRIVER),
                                            programs.filePath(QStringLiteral("programs")));
        const QString program = run.uid == 0 ? QStringLiteral(SESSION_DRIVER) : studentDriver;
        ASSERT_FALSE(program.isEmpty()) << "no copy of the driver the student can run";
        QProcess driver;
        driver.setProgram(program);
        QStringList args{
            QStringLiteral("--program"),    home->filePath(QStringLiteral("prog/velquin")),
            QStringLiteral("--questions"),  QString::number(run.questions),
            QStringLiteral("--answers"),    QString::number(run.answers),
            QStringLiteral("--stop"),       QString::fromLatin1(run.stop),
            QStringLiteral("--save-qanda"), run.saveQandA ? QStringLiteral("on") : QStringLiteral("off")};
        if (!run.resume.isEmpty()) args << QStringLiteral("--resume") << run.resume;
        if (run.revision) args << QStringLiteral("--revision") << QString::fromLatin1(run.revision);
        if (run.fromScores) args << QStringLiteral("--from-scores");
        if (run.holdScoreLineMs > 0)
            args << QStringLiteral("--hold-score-line") << QString::number(run.holdScoreLineMs);
        driver.setArguments(args);
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A test run in the background of a shell without job control inherits SIGINT
        // ignored; the driver gets it as a program started from a terminal does.
        driver.setChildProcessModifier([uid = run.uid] {
            ::signal(SIGINT, SIG_DFL);
            if (uid != 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0 ||
                             ::setresuid(uid, uid, uid) != 0))
                ::_exit(121);
        });
        const bool asXsm = run.ending == Ending::XsmLogout || run.ending == Ending::XsmImmediateLogout;
        const bool onDesktop = run.ending == Ending::Logout || run.ending == Ending::CancelledLogout ||
                               run.ending == Ending::DisplayLost || asXsm;
        if (asXsm) manager->SaveAtRegistration();
        displaytest::ServerProcess xsm;
        QString sessionManager = manager ? manager->Address() : QString();
        const bool realXsm = run.ending == Ending::RealXsm || run.ending == Ending::RealXsmShutdown;
        if (realXsm) {
            const QString xsmProgram = QStandardPaths::findExecutable(QStringLiteral("xsm"));
            for (const char* tool : {"xsm", "iceauth", "xdotool", "xwininfo", "xprop"})
                if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                    GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";
            // xsm starts the commands of ~/.xsmstartup with SESSION_MANAGER set: the one
            // command here writes it down, for the driver.
            const QString address = home->filePath(QStringLiteral("xsm-address"));
            home->writeFile(QStringLiteral(".xsmstartup"), "sh -c 'printf %s \"$SESSION_MANAGER\" > " +
                                                               QFile::encodeName(address) + ".part && mv " +
                                                               QFile::encodeName(address) + ".part " +
                                                               QFile::encodeName(address) + "'\n");
            // Its account of what it sent, line by line (stdbuf), for a failure to show.
            ASSERT_TRUE(
                xsm.Start(QStringLiteral("/usr/bin/stdbuf"),
                          {QStringLiteral("-oL"), xsmProgram, QStringLiteral("-verbose")},
                          home->filePath(QStringLiteral("xsm.log")),
                          {QStringLiteral("HOME=") + home->path(), QStringLiteral("DISPLAY=") + display}));
            QElapsedTimer waited;
            waited.start();
            while (!QFile::exists(address) && xsm.Running() && waited.elapsed() < 15000)
                QThread::msleep(20);
            ASSERT_TRUE(QFile::exists(address))
                << "xsm gave no address: " << home->readFile(QStringLiteral("xsm.log")).toStdString();
            sessionManager = QString::fromLocal8Bit(home->readFile(QStringLiteral("xsm-address")));
        }
        if (onDesktop || realXsm) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), display);
            env.insert(QStringLiteral("SESSION_MANAGER"), sessionManager);
            driver.setProcessEnvironment(env);
        }
        driver.start();
        ASSERT_TRUE(driver.waitForStarted(10000));
        // The session manager is served while the program starts (it registers as it
        // starts) and works into the set.
        auto serve = [this](int ms) {
            if (manager) manager->Pump(ms);
        };
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        while (!out.contains("ready\n") && driver.state() != QProcess::NotRunning &&
               clock.elapsed() < 60000) {
            serve(10);
            driver.waitForReadyRead(10);
            out += driver.readAllStandardOutput();
        }
        if (!out.contains("ready\n")) {
            driver.kill();
            driver.waitForFinished(5000);
            FAIL() << "the driver never reached its stop: " << out.toStdString();
        }
        // Only to the driver while it runs: a process id of 0 would reach the test's group.
        auto sendSignal = [&driver](int signo) {
            const qint64 pid = driver.state() == QProcess::Running ? driver.processId() : 0;
            if (pid > 0) ::kill(pid_t(pid), signo);
        };
        // A logout's first step: the session manager asks the program to save, and waits
        // for its answer.
        auto askToSaveForShutdown = [&] {
            ASSERT_TRUE(manager->HasClient()) << "the program never registered with the session manager";
            if (run.ending == Ending::XsmLogout)
                manager->AskToSaveLocallyForShutdown();
            else
                manager->AskToSaveForShutdown();
            clock.restart();
            while (!manager->SaveDone() && !manager->ClientGone() && clock.elapsed() < 15000)
                serve(20);
            EXPECT_TRUE(manager->SaveDone()) << "no answer to the request to save";
            EXPECT_TRUE(manager->SaveSucceeded());
        };
        switch (run.ending) {
        case Ending::Term:
            sendSignal(SIGTERM);
            break;
        case Ending::Hangup:
            sendSignal(SIGHUP);
            break;
        case Ending::Interrupt:
            sendSignal(SIGINT);
            break;
        case Ending::SessionManager:
            driver.write("end-session\n");
            break;
        case Ending::LastWindowClosed:
            driver.write("close-windows\n");
            break;
        case Ending::RealXsm:
            // xsm's own logout on SIGTERM: a local save for a shutdown, then the order to die.
            ::kill(xsm.Pid(), SIGTERM);
            break;
        case Ending::RealXsmShutdown: {
            // Its Shutdown button, as the user presses it.
            QProcess press;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), display);
            press.setProcessEnvironment(env);
            press.setProcessChannelMode(QProcess::ForwardedChannels);
            press.start(QStringLiteral("/bin/sh"), {QStringLiteral(XSM_LOGOUT)});
            clock.restart();
            while (press.state() != QProcess::NotRunning && clock.elapsed() < 20000) {
                serve(10);
                press.waitForFinished(10);
            }
            if (press.state() != QProcess::NotRunning) press.kill();
            press.waitForFinished(2000);
            EXPECT_EQ(press.exitCode(), 0) << "xsm's Shutdown could not be pressed";
            break;
        }
        case Ending::XsmImmediateLogout:
            ASSERT_TRUE(manager->HasClient()) << "the program never registered with the session manager";
            manager->Die();
            serve(20);
            break;
        case Ending::Logout:
        case Ending::XsmLogout:
            askToSaveForShutdown();
            if (HasFatalFailure()) return;
            manager->Die();
            serve(20);
            break;
        case Ending::CancelledLogout: {
            askToSaveForShutdown();
            if (HasFatalFailure()) return;
            manager->CancelShutdown();
            clock.restart();
            while (driver.state() != QProcess::NotRunning && clock.elapsed() < 1500) {
                serve(10);
                driver.waitForFinished(10);
            }
            EXPECT_EQ(driver.state(), QProcess::Running) << "a cancelled logout ended the program";
            if (driver.state() == QProcess::Running) {
                out.clear();
                driver.write("where\n");
                clock.restart();
                while (!out.contains('\n') && driver.state() == QProcess::Running &&
                       clock.elapsed() < 10000) {
                    serve(10);
                    driver.waitForReadyRead(10);
                    out += driver.readAllStandardOutput();
                }
                EXPECT_EQ(out.trimmed().toStdString(), "answer-form") << "the set is no longer where it was";
            }
            sendSignal(SIGTERM);
            break;
        }
        case Ending::DisplayLost:
            x.reset();
            break;
        }
        clock.restart();
        while (driver.state() != QProcess::NotRunning && clock.elapsed() < 15000) {
            serve(10);
            driver.waitForFinished(10);
        }
        const bool finished = driver.state() == QProcess::NotRunning;
        if (!finished) {
            driver.kill();
            driver.waitForFinished(5000);
        }
        ASSERT_TRUE(finished) << "still running after the end of the session"
                              << (realXsm
                                      ? "; xsm: " + home->readFile(QStringLiteral("xsm.log")).toStdString()
                                      : "");
        EXPECT_EQ(driver.exitStatus(), QProcess::NormalExit) << "ended by its signal, or crashed";
        // Without its display the program is ended by Qt, with Qt's status.
        if (run.ending != Ending::DisplayLost) {
            EXPECT_EQ(driver.exitCode(), 0);
        }
    }

    // Files under the home folder whose names match.
    QStringList found(const QString& pattern) const {
        QStringList files;
        QDirIterator it(home->path(), {pattern}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

    QVector<Results::ScoreLine> scores() const {
        const QStringList files = found(QStringLiteral("yr7Class7BStudentLee_Sam.txt"));
        if (files.size() != 1) return {};
        QFile file(files[0]);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return Results::ReadScoresText(QString::fromLatin1(file.readAll())).scores;
    }

    // The saved set, read as the program reads it to resume it.
    std::optional<Results::ExerciseData> savedSet(QString* path = nullptr) const {
        const QStringList files = found(QStringLiteral("*.vq7"));
        if (files.size() != 1) return std::nullopt;
        if (path) *path = files[0];
        QFile file(files[0]);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return Results::ParseExerciseFile(QString::fromUtf8(file.readAll())).data;
    }

    // A new private X display and session manager (the earlier ones ended), with a window
    // manager (openbox) on the display when `windowManager`; false with the reason when this
    // machine cannot give them.
    bool startDesktop(QString* why, bool windowManager = false) {
        stopDesktop();
        x = std::make_unique<displaytest::PrivateXServer>();
        if (!x->Start(displaytest::kScreenWidth, displaytest::kScreenHeight)) {
            *why = x->Why();
            return false;
        }
        display = x->Display();
        if (windowManager) {
            manages = std::make_unique<displaytest::PrivateWindowManager>();
            if (!manages->Start(display)) {
                *why = manages->Why();
                return false;
            }
        }
        manager = std::make_unique<TestSessionManager>();
        if (!manager->Start()) {
            *why = manager->Why();
            return false;
        }
        return true;
    }

    void stopDesktop() {
        manager.reset();
        manages.reset();
        x.reset();
    }

    void TearDown() override { stopDesktop(); }

    std::unique_ptr<displaytest::PrivateXServer> x;
    std::unique_ptr<displaytest::PrivateWindowManager> manages;
    QString display;
    std::unique_ptr<TestSessionManager> manager;
};

TEST_F(SessionEndTest, WhereverTheSetIsTheScoreAndTheSetAreKept) {
    struct Row {
        const char* name;
        DriverRun run;
        int answered;  // in this period's score line
        bool setSaved; // Exit keeps no file of a new set finished with the preference off
    };
    const Row rows[] = {
        {"SIGTERM at the answer form, saving on", {5, 2, "answer", true, {}, nullptr, Ending::Term}, 2, true},
        {"SIGTERM at the answer form, saving off",
         {5, 2, "answer", false, {}, nullptr, Ending::Term},
         2,
         true},
        {"SIGHUP at the response", {5, 2, "response", false, {}, nullptr, Ending::Hangup}, 2, true},
        {"SIGHUP at the answer form, saving on",
         {5, 2, "answer", true, {}, nullptr, Ending::Hangup},
         2,
         true},
        {"SIGINT at the answer form", {5, 2, "answer", true, {}, nullptr, Ending::Interrupt}, 2, true},
        {"SIGINT at the response, saving off",
         {5, 2, "response", false, {}, nullptr, Ending::Interrupt},
         2,
         true},
        {"the session manager at the answer form",
         {5, 3, "answer", false, {}, nullptr, Ending::SessionManager},
         3,
         true},
        {"SIGTERM with the unfinished-set question up",
         {5, 2, "question", false, {}, nullptr, Ending::Term},
         2,
         true},
        {"SIGTERM at the scorecard, saving on",
         {4, 4, "scorecard", true, {}, nullptr, Ending::Term},
         4,
         true},
        {"SIGTERM at the scorecard, saving off",
         {4, 4, "scorecard", false, {}, nullptr, Ending::Term},
         4,
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        freshHome();
        endSessionDuring(r.run);
        const auto lines = scores();
        ASSERT_EQ(lines.size(), 1) << "one score line for the period";
        EXPECT_EQ(lines[0].answered, r.answered);
        EXPECT_EQ(lines[0].correct, r.answered);
        const auto set = savedSet();
        ASSERT_EQ(set.has_value(), r.setSaved);
        if (!set) continue;
        EXPECT_EQ(set->Completed, r.answered) << "the set resumes after every answer";
        EXPECT_EQ(set->Count, r.answered);
    }
}

// A set resumed from its file in a later period, its session ended each time: the file
// is updated with every answer, never erased, and each period has its score line.
TEST_F(SessionEndTest, AResumedSetIsUpdatedEveryTimeAndNeverErased) {
    endSessionDuring({6, 2, "answer", false, {}, nullptr, Ending::Term});
    QString file;
    ASSERT_TRUE(savedSet(&file).has_value());
    endSessionDuring({6, 1, "answer", false, file, nullptr, Ending::Term});
    auto set = savedSet();
    ASSERT_TRUE(set.has_value()) << "the saved set was erased";
    EXPECT_EQ(set->Completed, 3);
    endSessionDuring({6, 1, "question", false, file, nullptr, Ending::SessionManager});
    set = savedSet();
    ASSERT_TRUE(set.has_value()) << "the saved set was erased";
    EXPECT_EQ(set->Completed, 4);
    EXPECT_EQ(set->Count, 4);
    const auto lines = scores();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].answered, 2);
    EXPECT_EQ(lines[1].answered, 1);
    EXPECT_EQ(lines[2].answered, 1);
}

// The revision material window keeps unsaved rows as a new file where a save would put
// them; rows not numbered or named yet are kept under a name the program gives them,
// never over another file; a user with no Documents folder yet gets one, as the desktop
// makes it. The program still quits at once, showing nothing.
// The revision window with unsaved rows at xsm's logouts, whose requests to save are
// local only or missing: the order to die still ends the session as every other ending
// does, the rows kept, nothing asked.
TEST_F(SessionEndTest, XsmsLogoutsKeepUnsavedRevisionRowsAndEndTheProgram) {
    for (const Ending logout :
         {Ending::XsmLogout, Ending::XsmImmediateLogout, Ending::RealXsm, Ending::RealXsmShutdown}) {
        SCOPED_TRACE(int(logout));
        freshHome();
        QString why;
        if (!startDesktop(&why)) GTEST_SKIP() << why.toStdString();
        endSessionDuring({5, 0, "contents", true, {}, "named", logout});
        const QStringList kept = found(QStringLiteral("Yr7Rev_*.txt"));
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(kept[0].endsWith(QStringLiteral("_End_of_Term.txt"))) << kept[0].toStdString();
    }
}

TEST_F(SessionEndTest, UnsavedRevisionRowsAreKeptWhereASaveWouldPutThem) {
    endSessionDuring({5, 0, "contents", true, {}, "named", Ending::Term});
    QStringList kept = found(QStringLiteral("Yr7Rev_*.txt"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].endsWith(QStringLiteral("_End_of_Term.txt"))) << kept[0].toStdString();

    // Not numbered or named, and a file of the name the program gives is there already.
    freshHome();
    const QString madeUp = QStringLiteral("Documents/Yr7Rev_Ch1_Topic1_Unsaved_Template.txt");
    home->writeFile(madeUp, "someone else's template");
    endSessionDuring({5, 0, "contents", true, {}, "unnamed", Ending::Hangup});
    kept = found(QStringLiteral("Yr7Rev_*Unsaved_Template*.txt"));
    ASSERT_EQ(kept.size(), 2) << kept.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(home->readFile(madeUp), QByteArray("someone else's template")) << "a file was replaced";

    // No Documents folder yet.
    freshHome();
    ASSERT_TRUE(QDir(home->filePath(QStringLiteral("Documents"))).removeRecursively());
    endSessionDuring({5, 0, "contents", true, {}, "named", Ending::Term});
    kept = found(QStringLiteral("Yr7Rev_*.txt"));
    ASSERT_EQ(kept.size(), 1) << "the rows were lost";
    EXPECT_TRUE(kept[0].startsWith(home->filePath(QStringLiteral("Documents/")))) << kept[0].toStdString();
}

// The analysis window's From date is kept at the end of the session as its Exit keeps it.
TEST_F(SessionEndTest, TheAnalysisWindowsFromDateIsKept) {
    endSessionDuring({5, 0, "analysis", true, {}, nullptr, Ending::Term});
    EXPECT_EQ(found(QStringLiteral("LastDatePref")).size(), 1) << "the From date was not kept";
}

// A logout through a session manager, with the program on an X display as on a desktop:
// it is asked to save for a shutdown, answers, and dies. A new set and the same set
// resumed in a later period, with Save Questions & Answers off (where the old program
// lost the new set and erased the resumed one) and on.
TEST_F(SessionEndTest, ALogoutThroughTheSessionManagerKeepsTheSetAndTheScore) {
    for (const bool saving : {false, true}) {
        SCOPED_TRACE(saving ? "Save Questions & Answers on" : "Save Questions & Answers off");
        freshHome();
        QString why;
        if (!startDesktop(&why)) GTEST_SKIP() << why.toStdString();
        endSessionDuring({6, 2, "answer", saving, {}, nullptr, Ending::Logout});
        QString file;
        auto set = savedSet(&file);
        ASSERT_TRUE(set.has_value()) << "the new set was not saved";
        EXPECT_EQ(set->Completed, 2);
        endSessionDuring({6, 2, "response", saving, file, nullptr, Ending::Logout});
        set = savedSet();
        ASSERT_TRUE(set.has_value()) << "the resumed set was erased";
        EXPECT_EQ(set->Completed, 4);
        const auto lines = scores();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0].answered, 2);
        EXPECT_EQ(lines[1].answered, 2);
    }
}

// A logout the user cancels after the session manager's request to save: the program
// answers the request and goes on where it was, the set open at its answer form; ended
// later (here by SIGTERM), it keeps the set and this period's score as ever.
TEST_F(SessionEndTest, ACancelledLogoutLeavesTheProgramRunningWithTheSetOpen) {
    QString why;
    if (!startDesktop(&why)) GTEST_SKIP() << why.toStdString();
    endSessionDuring({6, 2, "answer", true, {}, nullptr, Ending::CancelledLogout});
    const auto lines = scores();
    ASSERT_EQ(lines.size(), 1) << "one score line for the period";
    EXPECT_EQ(lines[0].answered, 2);
    const auto set = savedSet();
    ASSERT_TRUE(set.has_value());
    EXPECT_EQ(set->Completed, 2);
}

// A set resumed from View Scores runs inside that window's double-click handler, which
// loads the scores again once the set ends. A logout there (the request to save, then
// the order to die; or, as xsm's "Shutdown Immediately", the order to die alone) ends the
// program with status 0, the set and the score kept; no window is deleted under the
// handler. xsm's Shutdown is pressed while a fresh answer form is up, and the session's
// name typed into xsm's own window on the keyboard: with a window manager, which gives the
// keyboard to a program that asks for it, the name and its Return reach xsm, not the form.
TEST_F(SessionEndTest, ALogoutDuringASetStartedFromViewScoresEndsCleanly) {
    const struct {
        const char* name;
        Ending logout;
        bool windowManager;
    } logouts[] = {
        {"a logout", Ending::Logout, false},
        {"xsm's logout with a local save", Ending::XsmLogout, false},
        {"xsm's logout without one", Ending::XsmImmediateLogout, false},
        {"Debian's xsm, sent SIGTERM", Ending::RealXsm, false},
        {"Debian's xsm, its Shutdown pressed", Ending::RealXsmShutdown, false},
        {"Debian's xsm under openbox, its Shutdown pressed", Ending::RealXsmShutdown, true},
    };
    for (const auto& [name, logout, windowManager] : logouts) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(name);
            SCOPED_TRACE(round);
            freshHome();
            QString why;
            if (!startDesktop(&why, windowManager)) GTEST_SKIP() << why.toStdString();
            endSessionDuring({6, 2, "answer", true, {}, nullptr, Ending::Term});
            ASSERT_TRUE(savedSet().has_value());
            endSessionDuring({6, 1, "answer", true, {}, nullptr, logout, true});
            const auto set = savedSet();
            ASSERT_TRUE(set.has_value()) << "the resumed set was erased";
            EXPECT_EQ(set->Completed, 3);
            const auto lines = scores();
            ASSERT_EQ(lines.size(), 2);
            EXPECT_EQ(lines[1].answered, 1);
        }
    }
}

// The display goes away under the program (the X server ends): Qt ends the program
// from inside its platform plug-in, and what was answered is still kept, whether the
// answer form or the response was up.
TEST_F(SessionEndTest, ALostDisplayStillKeepsTheScoreAndTheSet) {
    QString why;
    for (const char* stop : {"answer", "response"}) {
        SCOPED_TRACE(stop);
        freshHome();
        if (!startDesktop(&why)) GTEST_SKIP() << why.toStdString();
        endSessionDuring({5, 2, stop, false, {}, nullptr, Ending::DisplayLost});
        const auto lines = scores();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].answered, 2);
        const auto set = savedSet();
        ASSERT_TRUE(set.has_value());
        EXPECT_EQ(set->Completed, 2);
    }
}

// The session ends right after a set's end (the scorecard up) or in the middle of a set,
// while the record's writer is still putting the period's score line in her scores file:
// by the session manager, SIGTERM, or the student closing the scorecard and then the last
// window. With the class folder answering, what the line hands on is handed on before the
// program ends: her class copy holds every line her own file holds, in both layouts, the
// program run as the student's own uid (as root; as a user, as that user).
TEST_F(SessionEndTest, TheLastSetsScoreReachesTheClassCopyBeforeTheProgramEnds) {
    const struct {
        const char* name;
        const char* stop;
        int questions;
        int answers;
        Ending ending;
    } endings[] = {
        {"SIGTERM at the scorecard", "scorecard", 3, 3, Ending::Term},
        {"the session manager at the scorecard", "scorecard", 3, 3, Ending::SessionManager},
        {"the scorecard and the last window closed", "scorecard", 3, 3, Ending::LastWindowClosed},
        {"SIGTERM in the middle of a set", "answer", 6, 2, Ending::Term},
        {"the session manager in the middle of a set", "answer", 6, 2, Ending::SessionManager},
    };
    const uid_t student = ::geteuid() == 0 ? 61791 : 0;
    for (const bool standard : {true, false}) {
        for (const auto& e : endings) {
            SCOPED_TRACE(std::string(standard ? "standard layout, " : "network-save layout, ") + e.name);
            freshHome();
            const QString classFolder = home->filePath(QStringLiteral("class"));
            ASSERT_TRUE(QDir().mkpath(classFolder));
            home->writeFile(QStringLiteral("prog/resources/settings/YR7networksettings.txt"),
                            "<SaveInDirectory>" + QFile::encodeName(classFolder).toBase64() +
                                "</SaveInDirectory>");
            home->writeFile(QStringLiteral("prog/resources/settings/YR7StandardSave.txt"),
                            standard ? "<bStandardSave>True</bStandardSave>"
                                     : "<bStandardSave>False</bStandardSave>");
            if (student != 0) {
                // Her home is hers; the class folder is the administrator's, prepared for
                // the class.
                QDirIterator it(home->path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
                ASSERT_EQ(::chown(QFile::encodeName(home->path()).constData(), student, student), 0);
                while (it.hasNext())
                    ASSERT_EQ(::lchown(QFile::encodeName(it.next()).constData(), student, student), 0);
                ASSERT_EQ(::chown(QFile::encodeName(classFolder).constData(), 0, 0), 0);
                ASSERT_EQ(::chmod(QFile::encodeName(classFolder).constData(), 01777), 0);
                ASSERT_TRUE(AppFolders::PrepareClassFolder(classFolder, std::nullopt).ok);
            }
            DriverRun run;
            run.questions = e.questions;
            run.answers = e.answers;
            run.stop = e.stop;
            run.ending = e.ending;
            run.holdScoreLineMs = 500;
            run.uid = student;
            endSessionDuring(run);
            if (HasFatalFailure()) return;
            const QString name = QStringLiteral("yr7Class7BStudentLee_Sam.txt");
            const QString copy = classFolder + QStringLiteral("/Year 7 Velquin/results/scores/") + name;
            QString own = copy;
            if (standard) {
                QDirIterator it(home->filePath(QStringLiteral(".config")), {name}, QDir::Files,
                                QDirIterator::Subdirectories);
                ASSERT_TRUE(it.hasNext()) << "no scores file of her own";
                own = it.next();
            }
            auto linesOf = [](const QString& path) {
                QFile file(path);
                return file.open(QIODevice::ReadOnly)
                           ? Results::ReadScoresText(QString::fromLatin1(file.readAll())).scores
                           : QVector<Results::ScoreLine>();
            };
            const QVector<Results::ScoreLine> lines = linesOf(own);
            ASSERT_EQ(lines.size(), 1) << "one score line for the period";
            EXPECT_EQ(lines[0].answered, e.answers);
            EXPECT_EQ(linesOf(copy), lines) << "the class copy lacks what her own file holds";
        }
    }
}

} // namespace
