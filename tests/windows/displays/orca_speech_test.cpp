// What Debian's own screen reader says of the windows: Orca on the program's private
// session and accessibility buses (x11_reader_main.cpp) and X server, its speech written
// to a file (each "SPEECH OUTPUT" record an utterance it hands to the speech server). A
// drop-down box changed by the Up key is heard with its new value; the Down key in View
// Questions is heard as the next question; a grouped number of a question is heard as one
// number; the response window and the scorecard say each of their texts once; a password
// typed into any password field is heard as masks, never as its characters; a row of View
// Scores is heard with its columns. Skipped, saying why, where Orca cannot run.
#include "DisplayMain.h"
#include "HistoryTable.h"
#include "ReaderBus.h"
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "AnsResponse2.h"
#include "ButtonAnswerForm.h"
#include "Controls.h"
#include "MLMarkup.h"
#include "PasswordHash.h"
#include "PasswordWindows.h"
#include "QuestionViewer.h"
#include "Questions.h"
#include "ResultsWindow.h"
#include "Scores.h"
#include "fw_date.h"
#include "fw_numbers.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>

using namespace velquin::test;

namespace {

// Orca, for the whole program: one process group, with
// a shell that ends the group as the pipe only this program holds closes, however the
// program ends (as the buses of x11_reader_main.cpp do).
// The Python that runs `script`, from its first line ("#!/usr/bin/python3"): Orca's
// modules are installed for the system's Python, not for another one on the PATH.
QString Interpreter(const QString& script) {
    QFile f(script);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("/usr/bin/python3");
    const QString first = QString::fromUtf8(f.readLine()).trimmed();
    return first.startsWith(QStringLiteral("#!")) ? first.mid(2).trimmed()
                                                  : QStringLiteral("/usr/bin/python3");
}

class Orca {
  public:
    static Orca& The() {
        static Orca orca;
        return orca;
    }
    const QString& Why() const { return m_why; }
    // The utterances said since `from` (an offset into the log).
    QStringList SaidSince(qint64 from) const {
        QFile log(m_log);
        QStringList said;
        if (!log.open(QIODevice::ReadOnly) || !log.seek(from)) return said;
        // One record a line, an utterance of several lines with them.
        static const QRegularExpression record(
            QStringLiteral("^SPEECH OUTPUT: '(.*?)'(?: voice=\\w+)?\\n(?=SPEECH OUTPUT: |\\z)"),
            QRegularExpression::DotMatchesEverythingOption | QRegularExpression::MultilineOption);
        const QString text = QString::fromUtf8(log.readAll());
        for (auto it = record.globalMatch(text); it.hasNext();)
            said << it.next().captured(1);
        return said;
    }
    qint64 End() const { return QFileInfo(m_log).size(); }

  private:
    Orca() {
        const QString orca = QStandardPaths::findExecutable(QStringLiteral("orca"));
        if (!displaytest::WhyNoDisplay().isEmpty()) {
            m_why = QStringLiteral("no X display: ") + displaytest::WhyNoDisplay();
            return;
        }
        if (!displaytest::WhyNoReaderBus().isEmpty()) {
            m_why = displaytest::WhyNoReaderBus();
            return;
        }
        if (orca.isEmpty()) {
            m_why = QStringLiteral("Orca is not installed (Debian's orca)");
            return;
        }
        m_log = m_folder.filePath(QStringLiteral("speech.log"));
        int lifeline[2] = {-1, -1};
        if (::pipe2(lifeline, O_CLOEXEC) != 0) {
            m_why = QStringLiteral("no pipe for Orca");
            return;
        }
        // No speech server runs (there is no sound device to speak on): Orca's speech log,
        // the one its own regression tests read, goes to the file, a record as each
        // utterance would go to the speech server. Orca is pointed at a socket where no
        // server answers and starts none of its own (one would outlive the test). Orca
        // will not start beside another of the user's (another test's, on its own buses
        // and X server), and offers only to kill the others: it is started without that
        // check, and kills nothing.
        const QString socket = m_folder.filePath(QStringLiteral("speechd.sock"));
        const QString launcher = QStringLiteral(
            "import logging, sys; h = logging.FileHandler(sys.argv[1]); "
            "h.setFormatter(logging.Formatter('%(message)s')); logging.getLogger('speech').addHandler(h); "
            "path = sys.argv[2]; sys.argv = [path] + sys.argv[3:]; g = {'__name__': 'orca_launcher', "
            "'__file__': path}; exec(compile(open(path).read(), path, 'exec'), g); "
            "g['otherOrcas'] = lambda: []; sys.exit(g['main']())");
        const QString script =
            QStringLiteral("( '%1' -c \"%2\" '%3' '%4' -u '%5/prefs' >'%5/orca.out' 2>&1 & "
                           "read line <&%6; kill -KILL 0 ) &")
                .arg(Interpreter(orca), launcher, m_log, orca, m_folder.path())
                .arg(lifeline[0]);
        const QStringList environment{
            QStringLiteral("DISPLAY=") + displaytest::XDisplay(),
            QStringLiteral("HOME=") + m_folder.path(),
            QStringLiteral("XDG_CONFIG_HOME=") + m_folder.filePath(QStringLiteral("config")),
            QStringLiteral("XDG_DATA_HOME=") + m_folder.filePath(QStringLiteral("data")),
            QStringLiteral("XDG_CACHE_HOME=") + m_folder.filePath(QStringLiteral("cache")),
            QStringLiteral("XDG_RUNTIME_DIR=") + m_folder.path(),
            QStringLiteral("GSETTINGS_BACKEND=memory"),
            QStringLiteral("SPEECHD_ADDRESS=unix_socket:") + socket,
            QStringLiteral("SPEECHD_CMD=/bin/false"),
        };
        if (!m_group.Start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script},
                           m_folder.filePath(QStringLiteral("group.log")), environment, lifeline[0]))
            m_why = QStringLiteral("Orca did not start");
        ::close(lifeline[0]);
        // Orca says so once it listens: "Screen reader on."
        QElapsedTimer waited;
        waited.start();
        while (m_why.isEmpty() && SaidSince(0).isEmpty()) {
            if (waited.elapsed() > 30000) m_why = QStringLiteral("Orca said nothing within 30 seconds");
            QTest::qWait(50);
        }
        if (m_why.isEmpty()) WaitUntilThisProgramIsHeard();
    }
    // "Screen reader on" comes before Orca has this program in its list: Qt's bridge turns
    // on only as it sees the reader's setting change, and Orca then has to take the new
    // program's windows in. A window shown in between is never spoken of, so a test's first
    // window would be heard on a quiet machine and lost on a loaded one. A window of its own
    // is shown, again each few seconds, until Orca speaks of it. Where it never does, the
    // tests go on and fail on what they do not hear.
    void WaitUntilThisProgramIsHeard() {
        const QString title = QStringLiteral("Reader Check");
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000) {
            const qint64 from = End();
            QWidget probe;
            probe.setWindowTitle(title);
            probe.resize(200, 80);
            probe.show();
            probe.activateWindow();
            QTest::qWaitForWindowActive(&probe, 5000);
            QElapsedTimer shown;
            shown.start();
            while (shown.elapsed() < 5000) {
                for (const QString& s : SaidSince(from))
                    if (s.contains(title)) return;
                QTest::qWait(50);
            }
        }
    }
    QTemporaryDir m_folder;
    displaytest::ServerProcess m_group;
    QString m_log;
    QString m_why;
};

class OrcaHears : public WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        if (!Orca::The().Why().isEmpty()) GTEST_SKIP() << Orca::The().Why().toStdString();
    }
    // Presses `key` as a user does, on the X server (so that Orca knows the key), or
    // through Qt where xdotool is not there.
    static void Press(QWidget* w, Qt::Key key, const char* name) {
        if (displaytest::Xdotool().isEmpty() ||
            !displaytest::OnTheXServer({QStringLiteral("key"), QString::fromLatin1(name)}))
            QTest::keyClick(w, key);
    }
    // Waits until Orca, since `from`, has said something that `heard` accepts.
    // Orca is a Python program beside a loaded build: it may speak seconds late.
    static bool Heard(qint64 from, const std::function<bool(const QString&)>& heard, int ms = 30000) {
        return WaitFor(
            [&] {
                for (const QString& s : Orca::The().SaidSince(from))
                    if (heard(s)) return true;
                return false;
            },
            ms);
    }
    static std::string Said(qint64 from) {
        return Orca::The().SaidSince(from).join(QStringLiteral(" | ")).toStdString();
    }
    static bool HasWord(const QString& s, const QString& word) {
        return QRegularExpression(
                   QStringLiteral("(?<![\\w])%1(?![\\w])").arg(QRegularExpression::escape(word)))
            .match(s)
            .hasMatch();
    }
};

TEST_F(OrcaHears, ARangeBoxChangedByUpIsHeardWithItsNewValue) {
    QWidget w;
    w.setWindowTitle(QStringLiteral("Exercise"));
    auto* label = new QLabel(QStringLiteral("From &question:"), &w);
    auto* box = new CrossPlatPopupMenu(&w);
    auto* other = new QLineEdit(&w);
    label->setGeometry(10, 10, 100, 22);
    box->setGeometry(120, 10, 70, 22);
    other->setGeometry(10, 40, 100, 22);
    Controls::NameByLabel(label, box);
    for (int n = 1; n <= 12; ++n)
        box->addItem(QString::number(n));
    box->setCurrentIndex(8);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const qint64 focus = Orca::The().End();
    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Heard(focus, [](const QString& s) { return s.contains(QStringLiteral("From question")); }))
        << Said(focus);
    const qint64 from = Orca::The().End();
    Press(box, Qt::Key_Up, "Up");
    // The key reaches the box once the reader has seen it.
    ASSERT_TRUE(WaitFor([box] { return box->currentText() == u"8"; }, 30000))
        << box->currentText().toStdString();
    EXPECT_TRUE(Heard(from, [](const QString& s) { return HasWord(s, QStringLiteral("8")); })) << Said(from);
    // And the next: Orca follows the box's row now.
    const qint64 next = Orca::The().End();
    Press(box, Qt::Key_Up, "Up");
    ASSERT_TRUE(WaitFor([box] { return box->currentText() == u"7"; }, 30000));
    EXPECT_TRUE(Heard(next, [](const QString& s) { return HasWord(s, QStringLiteral("7")); })) << Said(next);
}

TEST_F(OrcaHears, DownInViewQuestionsIsHeardAsTheNextQuestion) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 3, CycleTest::Kind::Interactive);
    auto& K = AlgebraCompKestal::P();
    for (int r = 1; r <= 3; ++r) {
        K.QuesAry(r, 6) = QString::number(r);
        K.QuesAry(r, 2) = QStringLiteral("#g000000255#b!iQuestion %1!i#b@#g000000000&!iWhat is %2 + 30?!i")
                              .arg(r)
                              .arg(10 * r + 2);
    }
    K.bScrollOnView = true;
    Questions::Instance();
    ViewQuestions viewer;
    const qint64 opened = Orca::The().End();
    viewer.show();
    viewer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    ASSERT_TRUE(Heard(opened, [](const QString& s) { return s.contains(QStringLiteral("Question 1")); }))
        << Said(opened);
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &viewer;
    const qint64 from = Orca::The().End();
    Press(focused, Qt::Key_Down, "Down");
    ASSERT_TRUE(WaitFor([&viewer] { return viewer.SpinButton1->value() == 2; }, 30000));
    EXPECT_TRUE(Heard(from, [](const QString& s) { return s.contains(QStringLiteral("Question 2")); }))
        << Said(from);
    // And the next, with its question: Orca follows the label now.
    const qint64 next = Orca::The().End();
    Press(focused, Qt::Key_Down, "Down");
    ASSERT_TRUE(WaitFor([&viewer] { return viewer.SpinButton1->value() == 3; }, 30000));
    EXPECT_TRUE(Heard(next, [](const QString& s) {
        return s.contains(QStringLiteral("Question 3")) && s.contains(QStringLiteral("What is 32 plus 30?"));
    })) << Said(next);
    viewer.hide();
    Questions::CloseInstance();
}

TEST_F(OrcaHears, AGroupedNumberIsHeardAsOneNumber) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 1, CycleTest::Kind::Interactive);
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 2) =
        QStringLiteral("#g000000255#b!iQuestion 1!i#b@#g000000000&!iWhat is 40 000 + 12 794?!i");
    K.iLoop = 1;
    Questions::Instance()->ShowRows(1, 1);
    ButtonAnswerForm form;
    form.SetButText(QStringLiteral("Answer"));
    const qint64 opened = Orca::The().End();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(Heard(opened, [](const QString& s) {
        return s.contains(QStringLiteral("What is 40000 plus 12794"));
    })) << Said(opened);
    for (const QString& s : Orca::The().SaidSince(opened))
        EXPECT_FALSE(s.contains(QStringLiteral("40 000")) || s.contains(QStringLiteral("12 794")))
            << s.toStdString();
    form.hide();
    Questions::CloseInstance();
}

// The response window and the scorecard, as they open: each text once, before the
// focused button.
TEST_F(OrcaHears, TheResponseAndTheScorecardAreHeardOnce) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 1, CycleTest::Kind::Interactive);
    auto& K = AlgebraCompKestal::P();
    K.QuesAry(1, 2) = QStringLiteral("#g000000255#b!iQuestion 1!i#b@#g000000000&!iWhat is 12 + 30?!i"
                                     "@&&#g000000255#bSolution:#b#g000000000@&12 + 30 = 42");
    K.iLoop = 1;
    Questions::Instance();
    const auto times = [](qint64 from, const QString& text) {
        int n = 0;
        for (const QString& s : Orca::The().SaidSince(from))
            n += int(s.count(text));
        return n;
    };
    const auto focusHeard = [](const QString& s) { return s.contains(QStringLiteral("push button")); };
    {
        SCOPED_TRACE("the response window");
        AnsResponse2 window;
        const QString response = QStringLiteral("Your answer is correct.");
        window.Label1->setText(response);
        window.SetReading(response);
        const qint64 opened = Orca::The().End();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(Heard(opened, focusHeard)) << Said(opened);
        EXPECT_EQ(times(opened, response), 1) << Said(opened);
        EXPECT_EQ(times(opened, QStringLiteral("12 plus 30 equals 42")), 1) << Said(opened);
        window.hide();
    }
    {
        SCOPED_TRACE("the scorecard");
        K.ChapterHeading = QStringLiteral("Chapter 1 Whole Numbers");
        K.SubTopicHeading = QStringLiteral("Addition");
        K.TimeTaken = fw::Date::FromTotalSeconds(125);
        K.Count = 1;
        ResultsWindow* w = ResultsWindow::Instance();
        const qint64 opened = Orca::The().End();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_TRUE(Heard(opened, focusHeard)) << Said(opened);
        EXPECT_EQ(times(opened, K.ChapterHeading), 1) << Said(opened);
        EXPECT_EQ(times(opened, QStringLiteral("Marks obtained = 1")), 1) << Said(opened);
        w->hide();
        delete w;
    }
    Questions::CloseInstance();
}

// Each password field of the program, a password typed into it on the keyboard: Orca
// says that it is a password text and echoes each character as the mask the field
// shows, and nothing it says holds a character of the password.
TEST_F(OrcaHears, APasswordIsHeardAsAPasswordTextAndNeverItsCharacters) {
    const QString stored = PasswordHash::Hash(QStringLiteral("stored")).value_or(QString());
    ASSERT_FALSE(stored.isEmpty());
    const QString scores = home->filePath(QStringLiteral("Smith_Anna_7B.txt"));
    const QString typed = QStringLiteral("kq79w");
    for (const displaytest::PasswordWindow& f : displaytest::PasswordWindows(scores, stored)) {
        SCOPED_TRACE(f.name);
        const qint64 opened = Orca::The().End();
        const QPointer<QWidget> window = f.open();
        ASSERT_NE(window, nullptr);
        const std::shared_ptr<void> closing(nullptr, [window](void*) { delete window.data(); });
        auto* field = Child<QLineEdit>(window, QString::fromLatin1(f.field));
        ASSERT_NE(field, nullptr);
        // The field has the focus as its window opens, as the first field has. (Orca takes a
        // Qt field reached by Tab as the focus from its caret's event, and does not say it.)
        field->setFocus(Qt::TabFocusReason);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_TRUE(WaitFor([field] { return field->hasFocus(); }));
        ASSERT_TRUE(Heard(opened, [](const QString& s) {
            return s.contains(QStringLiteral("password text"));
        })) << Said(opened);
        const QString mask = Controls::TextForReaders(field, QStringLiteral("x"));
        const qint64 from = Orca::The().End();
        if (displaytest::Xdotool().isEmpty() ||
            !displaytest::OnTheXServer(
                {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("120"), typed}))
            QTest::keyClicks(field, typed);
        ASSERT_TRUE(WaitFor([&] { return field->text() == typed; }, 30000)) << field->text().toStdString();
        // The characters are echoed, as the mask.
        EXPECT_TRUE(Heard(from, [&mask](const QString& s) { return s.contains(mask); })) << Said(from);
        for (const QString& s : Orca::The().SaidSince(opened)) {
            EXPECT_FALSE(s.contains(typed)) << s.toStdString();
            for (const QChar c : typed)
                EXPECT_FALSE(HasWord(s, QString(c))) << "heard " << s.toStdString();
        }
    }
}

// A student's View Scores, Down to the row of a set: Orca reads the row with each figure's
// column ("Correct 1", "Attempts 10", "Score 10 per cent"), an empty cell as "blank".
TEST_F(OrcaHears, ARowOfViewScoresIsHeardWithItsColumns) {
    auto& K = AlgebraCompKestal::P();
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("results/scores"))));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("results/exercises"))));
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    K.sFileExt = QStringLiteral(".vq7");
    K.UserResultsDir = fw::FolderItem(folder.filePath(QStringLiteral("results")));
    K.UserScoresDir = fw::FolderItem(folder.filePath(QStringLiteral("results/scores")));
    K.UserExerDir = fw::FolderItem(folder.filePath(QStringLiteral("results/exercises")));
    K.bStandardSave = true;
    K.bSaveScores = true;
    K.gStudentName = QStringLiteral("Smith_John");
    K.gClassName = QStringLiteral("7A");
    K.ShowAll = false;
    QFile scores(folder.filePath(QStringLiteral("results/scores/yr7Class7AStudentSmith_John.txt")));
    ASSERT_TRUE(scores.open(QIODevice::WriteOnly));
    const QString line = QStringLiteral("QWHO3,1,10,100,%1,3.  Addition")
                             .arg(fw::CStr(fw::Date::FromParts(2020, 9, 1, 12, 0, 0).TotalSeconds()));
    scores.write(UF::EncWrapper(line).toLatin1() + "\r\n");
    scores.close();

    Scores* w = Scores::Instance();
    const std::shared_ptr<void> closing(nullptr, [](void*) { delete Scores::Existing(); });
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->PopChapters->setCurrentIndex(0);
    HistoryTable* history = w->History;
    ASSERT_TRUE(WaitFor([history] { return history->rowCount() > 3; }));
    int scored = -1;
    for (int r = 0; r < history->rowCount() && scored < 0; ++r)
        if (history->Text(r, 3) == QStringLiteral("10%")) scored = r;
    ASSERT_GE(scored, 1);
    const qint64 focus = Orca::The().End();
    history->setCurrentCell(scored - 1, 1);
    history->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Heard(focus, [](const QString& s) { return s.contains(QStringLiteral("table")); }))
        << Said(focus);
    const qint64 from = Orca::The().End();
    Press(history, Qt::Key_Down, "Down");
    ASSERT_TRUE(WaitFor([history, scored] { return history->currentRow() == scored; }, 30000));
    const auto row = [from] { return Orca::The().SaidSince(from).join(QLatin1Char(' ')); };
    EXPECT_TRUE(WaitFor(
        [&] {
            const QString said = row();
            return said.contains(QStringLiteral("Correct 1")) &&
                   said.contains(QStringLiteral("Attempts 10")) &&
                   said.contains(QStringLiteral("Score 10 per cent"));
        },
        8000))
        << Said(from);
    // The row before it, with no score yet: its empty cells are said.
    const qint64 back = Orca::The().End();
    Press(history, Qt::Key_Up, "Up");
    ASSERT_TRUE(WaitFor([history, scored] { return history->currentRow() == scored - 1; }, 30000));
    EXPECT_TRUE(Heard(back, [](const QString& s) { return s.contains(QStringLiteral("Correct blank")); }))
        << Said(back);
}

} // namespace
