// What a sign-in asks of a student's home on a network, counted on a FUSE folder of the
// benchmarks' own (velquin-delayed-folder) that logs every operation with its path: the
// preferences read at the start without a write, each file opened once from one listing of
// the folder; the scores file read once at sign-in, the class copy's catch-up taking its
// lines from that read while the file is unchanged (and reading again once it changed);
// and a home that stops answering (its FUSE program stopped) told within the sign-in's
// bound instead of waited on for ever. Without FUSE the tests skip and say why.
#include "AlgebraCompKestal.h"
#include "DelayedHome.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "MenuModel.h"
#include "OpenSet.h"
#include "Preferences.h"
#include "ResultsFixture.h"
#include "ScoresFile.h"
#include "SignInSettle.h"
#include "Startup.h"
#include "fw_filereads.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <map>
#include <unistd.h>
#include <vector>

using namespace velquin::test;

namespace {

// The home on the FUSE folder, its operations logged to a file of the test's own.
class TracedHome {
  public:
    TracedHome() {
        m_trace = m_log.filePath(QStringLiteral("trace"));
        qputenv("VELQUIN_DELAYED_FOLDER_TRACE", QFile::encodeName(m_trace));
        m_home = std::make_unique<DelayedHome>(0);
        qunsetenv("VELQUIN_DELAYED_FOLDER_TRACE");
    }
    DelayedHome& home() { return *m_home; }
    QString path(const QString& relative = QString()) const {
        return relative.isEmpty() ? m_home->Path() : m_home->Path() + QLatin1Char('/') + relative;
    }
    // Forgets what was logged so far.
    void restart() { QFile::resize(m_trace, 0); }
    // The operations logged since, each "OP /path" (the path in the folder).
    QStringList logged() const {
        QFile log(m_trace);
        QStringList out;
        if (!log.open(QIODevice::ReadOnly)) return out;
        for (const QByteArray& line : log.readAll().split('\n')) {
            const qsizetype at = line.indexOf("folder: ");
            if (at >= 0) out << QString::fromUtf8(line.mid(at + 8));
        }
        return out;
    }
    // The operations one thread asked for ("[TID] delayed folder: ..." in the log).
    int countBy(pid_t thread) const {
        QFile log(m_trace);
        if (!log.open(QIODevice::ReadOnly)) return -1;
        return int(log.readAll().count("[" + QByteArray::number(thread) + "] delayed folder: "));
    }
    int count(const QString& op, const QString& relative) const {
        return int(logged().count(op + QStringLiteral(" /") + relative));
    }

  private:
    QTemporaryDir m_log;
    QString m_trace;
    std::unique_ptr<DelayedHome> m_home;
};

class HomeReads : public ResultsTest {
  protected:
    void SetUp() override {
        ResultsTest::SetUp();
        traced = std::make_unique<TracedHome>();
        if (!traced->home().Failure().isEmpty()) GTEST_SKIP() << traced->home().Failure().toStdString();
    }
    void TearDown() override {
        if (traced) traced->home().Resume();
        ChangePresentation1::FinishOpenSetRecovery();
        traced.reset();
        ResultsTest::TearDown();
    }
    std::unique_ptr<TracedHome> traced;
};

// A score line as the end of a set stores it, told apart by its score.
QString scoreLine(int n) {
    return UF::EncWrapper(Results::ScoreLineText(
        {QStringLiteral("QWHO3"), n, 10, 312, 3849000000.0 + n, QStringLiteral("3.  Addition")}));
}

bool writeLines(const QString& path, const QStringList& lines,
                QIODevice::OpenMode mode = QIODevice::WriteOnly) {
    QFile f(path);
    if (!f.open(mode)) return false;
    for (const QString& l : lines)
        f.write((l + QStringLiteral("\r\n")).toUtf8());
    return f.flush();
}

QStringList linesOf(const QString& path) {
    QFile f(path);
    QStringList out;
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.trimmed().isEmpty()) out << QString::fromUtf8(l.trimmed());
    return out;
}

} // namespace

// The class copy brought up from the scores file as the sign-in read it: while the file is
// unchanged it is looked at once and not opened again; once it changed it is read again,
// and the copy gets every line once either way.
TEST_F(HomeReads, CatchUpTakesTheSignInsReadWhileTheFileIsUnchanged) {
    const QString scoresRel =
        QStringLiteral("results/scores/") + TempResultsDir::scoresName(QStringLiteral("Smith_Anna"));
    ASSERT_TRUE(QDir().mkpath(traced->path(QStringLiteral("results/scores"))));
    const QString classScores = dir->networkScoresPath();
    ASSERT_TRUE(QDir().mkpath(classScores));
    const fw::FolderItem local(traced->path(scoresRel));
    const QString copy = classScores + QLatin1Char('/') + local.Name();
    struct Row {
        const char* name;
        bool copyThere;        // a class copy from before, one line short
        bool changedAfterRead; // a line appended after the sign-in read the file
        int localOpens;        // opens of the local file by the catch-up
    };
    const Row rows[] = {
        {"unchanged, a copy one line short", true, false, 0},
        {"unchanged, no copy yet: the first whole copy", false, false, 0},
        {"a line appended after the read", true, true, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QStringList history = {scoreLine(1), scoreLine(2), scoreLine(3)};
        ASSERT_TRUE(writeLines(local.Path(), history));
        QFile::remove(copy);
        if (r.copyThere) ASSERT_TRUE(writeLines(copy, history.mid(0, 2)));
        fw::FileSnapshot read;
        ASSERT_EQ(fw::ReadWholeFile(local, 1 << 20, &read), fw::kNoError);
        QStringList expected = history;
        if (r.changedAfterRead) {
            ASSERT_TRUE(writeLines(local.Path(), {scoreLine(4)}, QIODevice::Append));
            expected << scoreLine(4);
        }
        traced->restart();
        const auto caught =
            ChangePresentation1::CatchUpNetworkCopy(local, fw::FolderItem(classScores), &read);
        EXPECT_EQ(caught, r.copyThere ? ChangePresentation1::NetworkCatchUp::Caught
                                      : ChangePresentation1::NetworkCatchUp::FirstCopy);
        EXPECT_EQ(linesOf(copy), expected) << "the class copy does not hold every line once";
        EXPECT_EQ(traced->count(QStringLiteral("open"), scoresRel), r.localOpens)
            << traced->logged().join('\n').toStdString();
    }
}

// A start writes nothing: a first start lists the new preferences folder once and reads
// nothing from it. Once the student has changed her five switches, a start reads them and
// still writes nothing: the folder listed once, each Boolean file opened once (an open, a
// read, the close's flush and release: FUSE sends a flush at every close, read-only or not),
// and a text preference that is not there never looked up.
TEST_F(HomeReads, StartReadsEachPreferenceOnceAndWritesNothing) {
    const QString config = traced->path(QStringLiteral(".config"));
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME"),
                     oldData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(traced->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_DATA_HOME", QFile::encodeName(traced->path(QStringLiteral(".local/share"))));
    const auto restart = [] {
        AlgebraCompKestal::ResetProperties();
        MenuBar1::ResetShared();
        AppStart::RestoreSession();
    };
    const auto expectNothingWritten = [](const QStringList& logged, const QString& under) {
        for (const QString& op : logged)
            for (const char* write : {"create", "write", "rename", "unlink", "truncate", "fsync", "fsyncdir",
                                      "chmod", "chown", "utimens", "mknod", "symlink", "link"})
                EXPECT_FALSE(op.startsWith(QLatin1String(write) + QStringLiteral(" /") + under))
                    << op.toStdString();
    };
    const struct {
        const char* key;
        const char* file;
        bool changed;
    } switches[] = {{"SmoothText", "SmoothPref", false},
                    {"SaveScores", "SaveScoresPref", false},
                    {"SaveQandA", "SaveQandAPref", false},
                    {"ShowOnFile", "ShowOnFilePref", false},
                    {"Comma", "CommaPref", true}};
    traced->restart();
    restart(); // the first start: the preferences folder made, nothing in it
    const QString prefs = UF::SetMacPrefDir().Path();
    ASSERT_TRUE(prefs.startsWith(config)) << prefs.toStdString();
    const QString prefsRel = prefs.mid(traced->path().size() + 1);
    EXPECT_EQ(traced->count(QStringLiteral("readdir"), prefsRel), 1)
        << traced->logged().join('\n').toStdString();
    expectNothingWritten(traced->logged(), prefsRel);
    for (const auto& s : switches)
        EXPECT_EQ(traced->count(QStringLiteral("open"), prefsRel + QLatin1Char('/') + s.file), 0) << s.file;

    // Her five switches changed in the Preferences window.
    for (const auto& s : switches)
        ASSERT_TRUE(ChangePresentation1::SetPreference(QLatin1String(s.key), QLatin1String(s.file),
                                                       fw::Variant(s.changed)));
    traced->restart();
    restart();
    const QStringList logged = traced->logged();
    expectNothingWritten(logged, QString());
    for (const QString& op : logged)
        EXPECT_FALSE(op.startsWith(QStringLiteral("mkdir "))) << op.toStdString();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_EQ((std::vector<bool>{K.bSmoothText, K.bSaveScores, K.bSaveQandA, K.bShowOnFile, K.bComma}),
              (std::vector<bool>{false, false, false, false, true}));
    for (const auto& s : switches) {
        SCOPED_TRACE(s.file);
        EXPECT_EQ(traced->count(QStringLiteral("open"), prefsRel + QLatin1Char('/') + s.file), 1);
        EXPECT_EQ(traced->count(QStringLiteral("read"), prefsRel + QLatin1Char('/') + s.file), 1);
    }
    EXPECT_EQ(traced->count(QStringLiteral("opendir"), prefsRel), 1) << logged.join('\n').toStdString();
    EXPECT_EQ(traced->count(QStringLiteral("getattr"), prefsRel + QStringLiteral("/PrinterSetupPref2")), 0)
        << "a preference the listing does not name was looked up";
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    qputenv("XDG_DATA_HOME", oldData);
}

// A home that stops answering while a sign-in's settle works on it: the next sign-in's wait
// for it ends at its bound, with the wait shown, and once the home answers again it goes on.
TEST_F(HomeReads, ASignInsWaitForAHomeThatDoesNotAnswerIsBounded) {
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(traced->path(QStringLiteral(".local/share"))));
    ASSERT_TRUE(Results::OpenSetFolder().startsWith(traced->path()));
    std::vector<bool> shown;
    Results::SetSettleWaitShown([&shown](bool waiting) { shown.push_back(waiting); });
    traced->home().Stop();
    ChangePresentation1::BeginRecoverOpenSet();
    EXPECT_FALSE(Results::HomeSettlesWithin(std::chrono::milliseconds(300)))
        << "the settle went on while the home did not answer";
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    traced->home().Resume();
    EXPECT_TRUE(Results::HomeSettlesWithin(std::chrono::seconds(60)));
    Results::SetSettleWaitShown(nullptr);
    qputenv("XDG_DATA_HOME", oldData);
}

// Start hands the settle every look at the home: the window's thread asks the home nothing
// when it begins it (on a network home each look is a round trip the student waits for).
TEST_F(HomeReads, BeginningTheSettleAsksTheHomeNothingOnTheWindowsThread) {
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(traced->path(QStringLiteral(".local/share"))));
    // Made beside the mount, so that the kernel knows none of the names yet.
    ASSERT_TRUE(QDir().mkpath(traced->home().Source() + QStringLiteral("/results/scores")));
    auto& K = AlgebraCompKestal::P();
    K.UserResultsDir = fw::FolderItem(traced->path(QStringLiteral("results")));
    K.UserScoresDir = fw::FolderItem(traced->path(QStringLiteral("results/scores")));
    K.bSaveToNetwork = false;
    traced->restart();
    ChangePresentation1::BeginRecoverOpenSet();
    const int asked = traced->countBy(::gettid());
    ChangePresentation1::FinishOpenSetRecovery();
    EXPECT_EQ(asked, 0) << traced->logged().join('\n').toStdString();
    EXPECT_GT(traced->logged().size(), 0) << "the settle looked at nothing";
    qputenv("XDG_DATA_HOME", oldData);
}
