// Ends the program (the session driver, which starts as velquin starts) where it is never
// told it ends: SIGKILL at random moments of a set, between and during the writes of an
// answer, and the Wayland compositor going away. Then the same student signs in again:
// the set is there to resume with every answer that had been marked, and the scores file
// counts each marked answer exactly once. A set whose save fails (its file cannot be
// written, or every file is cut at a size limit) never has its answers counted twice.
#include "DriverProcessTest.h"
#include "ExerciseDataFile.h"
#include "PrivateDisplay.h"
#include "ScoresFile.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sys/prctl.h>
#include <unistd.h>

using velquin::test::DriverProcessTest;
using velquin::test::TempHome;

namespace {

struct Run {
    QByteArray out;
    bool finished = false;
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::NormalExit;
};

class SetKillTest : public DriverProcessTest {
  protected:
    QStringList args(int questions, int answers, const char* stop, bool saveQandA,
                     const QString& resume = {}) const {
        QStringList a{
            QStringLiteral("--program"),    home->filePath(QStringLiteral("prog/velquin")),
            QStringLiteral("--questions"),  QString::number(questions),
            QStringLiteral("--answers"),    QString::number(answers),
            QStringLiteral("--stop"),       QString::fromLatin1(stop),
            QStringLiteral("--save-qanda"), saveQandA ? QStringLiteral("on") : QStringLiteral("off")};
        if (!resume.isEmpty()) a << QStringLiteral("--resume") << resume;
        return a;
    }

    // Starts the driver; it is killed when the QProcess goes, and by the kernel when this
    // test program ends however it ends.
    void start(QProcess& driver, const QStringList& arguments,
               const std::optional<QProcessEnvironment>& env = std::nullopt) {
        driver.setProgram(QStringLiteral(SESSION_DRIVER));
        driver.setChildProcessModifier([parent = ::getpid()] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(1);
        });
        driver.setArguments(arguments);
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (env) driver.setProcessEnvironment(*env);
        driver.start();
        ASSERT_TRUE(driver.waitForStarted(10000));
    }

    // Reads the driver's output until it holds `what` (or the driver ended, or 30 s).
    static bool waitFor(QProcess& driver, QByteArray& out, const QByteArray& what) {
        QElapsedTimer clock;
        clock.start();
        while (!out.contains(what) && driver.state() != QProcess::NotRunning && clock.elapsed() < 30000) {
            driver.waitForReadyRead(5);
            out += driver.readAllStandardOutput();
        }
        out += driver.readAllStandardOutput();
        return out.contains(what);
    }

    static void finish(QProcess& driver, QByteArray& out, int signal) {
        if (driver.state() != QProcess::NotRunning) ::kill(pid_t(driver.processId()), signal);
        if (!driver.waitForFinished(15000)) {
            driver.kill();
            driver.waitForFinished(5000);
        }
        out += driver.readAllStandardOutput();
    }

    // The last answer the driver saw marked.
    static int marked(const QByteArray& out) {
        int last = 0;
        const QRegularExpression re(QStringLiteral("marked (\\d+)"));
        auto it = re.globalMatch(QString::fromLatin1(out));
        while (it.hasNext())
            last = std::max(last, it.next().captured(1).toInt());
        return last;
    }

    // The student signs in again and the program is ended at the contents window; its
    // output (whether it said the set was kept).
    QByteArray signInAgain() {
        QProcess driver;
        QByteArray out;
        start(driver, args(5, 0, "contents", true));
        EXPECT_TRUE(waitFor(driver, out, "ready\n")) << out.toStdString();
        finish(driver, out, SIGKILL);
        return out;
    }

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

    int answeredInScores() const {
        int sum = 0;
        for (const auto& line : scores())
            sum += line.answered;
        return sum;
    }

    std::optional<Results::ExerciseData> savedSet(QString* path = nullptr) const {
        const QStringList files = found(QStringLiteral("*.vq7"));
        if (files.size() != 1) return std::nullopt;
        if (path) *path = files[0];
        QFile file(files[0]);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return Results::ParseExerciseFile(QString::fromUtf8(file.readAll())).data;
    }

    // After a sign-in: the set holds at least `atLeast` answers and the scores file counts
    // each answer of the set exactly once; the record is gone.
    void expectKept(int atLeast) {
        const auto set = savedSet();
        ASSERT_TRUE(set.has_value()) << "no saved set to resume";
        EXPECT_GE(set->Completed, atLeast) << "a marked answer was lost";
        EXPECT_EQ(answeredInScores(), set->Completed) << "the scores file does not count each answer once";
        EXPECT_EQ(set->Count, set->Completed) << "every answer given was correct";
        EXPECT_TRUE(found(QStringLiteral("*.open-set")).isEmpty()) << "the record of the open set stayed";
    }
};

// SIGKILL at fixed places of a set: at the answer form, at a response, with the
// question about the unfinished set up, and in a resumed set.
TEST_F(SetKillTest, AKillAtAnyPlaceOfASetLosesNoMarkedAnswer) {
    struct Row {
        const char* name;
        int answers;
        const char* stop;
        bool saveQandA;
    };
    const Row rows[] = {
        {"at the answer form, saving on", 3, "answer", true},
        {"at the answer form, saving off", 2, "answer", false},
        {"at the response", 2, "response", false},
        {"with the unfinished-set question up", 2, "question", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        freshHome();
        QProcess driver;
        QByteArray out;
        start(driver, args(6, r.answers, r.stop, r.saveQandA));
        ASSERT_TRUE(waitFor(driver, out, "ready\n")) << out.toStdString();
        finish(driver, out, SIGKILL);
        const QByteArray again = signInAgain();
        expectKept(r.answers);
        EXPECT_TRUE(again.contains("told kept")) << "the student was not told the set was kept";
        const auto set = savedSet();
        ASSERT_TRUE(set.has_value());
        EXPECT_EQ(set->Completed, r.answers);
        EXPECT_FALSE(signInAgain().contains("told kept")) << "told a second time";
    }

    // A resumed set, killed again: it resumes where the kill left it, and the scores file
    // counts the two periods once each.
    QString file;
    ASSERT_TRUE(savedSet(&file).has_value());
    QProcess driver;
    QByteArray out;
    start(driver, args(6, 2, "answer", false, file));
    ASSERT_TRUE(waitFor(driver, out, "ready\n")) << out.toStdString();
    finish(driver, out, SIGKILL);
    const QByteArray resumed = signInAgain();
    SCOPED_TRACE("the resumed run: " + out.toStdString() +
                 "; the sign-in after it: " + resumed.toStdString());
    expectKept(4);
    ASSERT_TRUE(savedSet().has_value());
    EXPECT_EQ(savedSet()->Completed, 4);
    EXPECT_EQ(scores().size(), 2);
}

// SIGKILL at a random moment of a set worked straight through, many rounds: between
// the answers, during the writes of an answer, at its end.
TEST_F(SetKillTest, AKillAtARandomMomentLosesNoMarkedAnswerAndCountsNoneTwice) {
    std::mt19937 draw(std::random_device{}());
    std::uniform_int_distribution<int> delay(0, 400);
    for (int round = 0; round < 10; ++round) {
        const int wait = delay(draw);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed " + std::to_string(wait) +
                     " ms after the first answer");
        freshHome();
        QProcess driver;
        QByteArray out;
        const bool saveQandA = round % 2 == 0;
        start(driver, args(8, 8, "scorecard", saveQandA));
        ASSERT_TRUE(waitFor(driver, out, "marked 1")) << out.toStdString();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < wait && driver.state() != QProcess::NotRunning) {
            driver.waitForReadyRead(1);
            out += driver.readAllStandardOutput();
        }
        finish(driver, out, SIGKILL);
        const int kept = marked(out);
        signInAgain();
        if (!saveQandA && !savedSet() && kept >= 7) {
            // Every question answered with the preference off: no set is kept, each
            // answer is counted once. (The last answer's entry may be on disk a moment
            // before the driver sees it kept and tells it marked.)
            EXPECT_EQ(answeredInScores(), 8);
            EXPECT_TRUE(found(QStringLiteral("*.open-set")).isEmpty());
            continue;
        }
        expectKept(kept);
    }
}

// The Wayland compositor goes away under the program: Qt ends it from its own event
// thread, and no handler of the program runs.
TEST_F(SetKillTest, ALostWaylandCompositorLosesNoMarkedAnswer) {
    auto weston = std::make_unique<displaytest::PrivateCompositor>();
    if (!weston->Start(displaytest::kScreenWidth, displaytest::kScreenHeight, false))
        GTEST_SKIP() << weston->Why().toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), weston->RuntimeDir());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), weston->SocketName());
    QProcess driver;
    QByteArray out;
    start(driver, args(6, 3, "answer", false), env);
    ASSERT_TRUE(waitFor(driver, out, "ready\n")) << out.toStdString();
    weston.reset();
    ASSERT_TRUE(driver.waitForFinished(15000)) << "still running without its compositor";
    signInAgain();
    expectKept(3);
    ASSERT_TRUE(savedSet().has_value());
    EXPECT_EQ(savedSet()->Completed, 3);
}

// A resumed set whose save fails at the end of the period, the score line still fitting:
// the set's file blocked (a folder put in its place), or every file cut at a size limit
// smaller than the set (a full disk). The answers are never counted twice: once the
// file can be written again, the set and the scores agree.
TEST_F(SetKillTest, ASaveThatFailsBetweenTheWritesCountsNoAnswerTwice) {
    for (const bool sizeLimit : {false, true}) {
        SCOPED_TRACE(sizeLimit ? "files cut at a size limit" : "the set's file blocked");
        freshHome();
        {
            QProcess driver;
            QByteArray out;
            start(driver, args(10, 3, "answer", false));
            ASSERT_TRUE(waitFor(driver, out, "ready\n")) << out.toStdString();
            finish(driver, out, SIGTERM);
        }
        QString file;
        ASSERT_TRUE(savedSet(&file).has_value());
        ASSERT_EQ(savedSet()->Completed, 3);
        QProcess driver;
        QByteArray out;
        start(driver, args(10, 2, "question", false, file));
        ASSERT_TRUE(waitFor(driver, out, "ready\n")) << out.toStdString();
        const QString kept = file + QStringLiteral(".kept");
        if (sizeLimit) {
            // Room for a score line, not for a set.
            QProcess limit;
            limit.start(QStringLiteral("prlimit"),
                        {QStringLiteral("--pid"), QString::number(driver.processId()),
                         QStringLiteral("--fsize=%1").arg(QFileInfo(file).size() / 2)});
            ASSERT_TRUE(limit.waitForFinished(5000));
            ASSERT_EQ(limit.exitCode(), 0);
        } else {
            ASSERT_TRUE(QFile::rename(file, kept));
            ASSERT_TRUE(QDir().mkdir(file));
        }
        finish(driver, out, SIGTERM);
        if (!sizeLimit) {
            ASSERT_TRUE(QDir().rmdir(file));
            ASSERT_TRUE(QFile::rename(kept, file));
        }
        signInAgain();
        const auto set = savedSet();
        ASSERT_TRUE(set.has_value());
        EXPECT_GE(set->Completed, 3);
        EXPECT_EQ(answeredInScores(), set->Completed) << "answers counted twice or lost from the set's count";
    }
}

// The student's set is open in one program when the student signs in with a second on
// the same home (another computer, or the program started twice): the second is told so
// and settles nothing of it; once the first is killed, the next sign-in keeps its set,
// each answer counted once.
TEST_F(SetKillTest, ASecondProgramOfTheStudentLeavesTheOpenSetToTheFirst) {
    QProcess first;
    QByteArray out;
    start(first, args(6, 3, "answer", false));
    ASSERT_TRUE(waitFor(first, out, "ready\n")) << out.toStdString();
    const QByteArray second = signInAgain();
    EXPECT_TRUE(second.contains("told elsewhere")) << second.toStdString();
    EXPECT_FALSE(second.contains("told kept")) << "the open set was settled under the program holding it";
    EXPECT_FALSE(savedSet().has_value());
    EXPECT_EQ(answeredInScores(), 0);
    finish(first, out, SIGKILL);
    const QByteArray again = signInAgain();
    EXPECT_TRUE(again.contains("told kept")) << again.toStdString();
    EXPECT_FALSE(again.contains("told elsewhere"));
    expectKept(3);
    ASSERT_TRUE(savedSet().has_value());
    EXPECT_EQ(savedSet()->Completed, 3);
}

} // namespace
