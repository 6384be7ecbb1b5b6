// The teacher password: a hash in the settings folder (the shipped one without the
// file), the command that sets a new one, and the password window that guards the
// teacher's requests.
#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "Folders.h"
#include "MenuModel.h"
#include "Messages.h"
#include "OutputModes.h"
#include "PWord.h"
#include "SpecialFiles.h"
#include "TeacherPassword.h"
#include "TempDir.h"
#include "WindowServices.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Accepted by TeacherPassword::Check as long as no TeacherPassword.txt stands in the settings
// folder, so the tests use it to tell whether a stored password has taken over.
const QString kShipped = QStringLiteral("velquinhub");

// Takes the place of the message windows, so no test waits for a click: messages are kept in the
// order they come, questions get a fixed answer, and progress and plain alerts are dropped.
class RecordingPresenter final : public ChangePresentation1::MessagePresenter {
  public:
    void ShowMessage(QObject*, const ChangePresentation1::Message& m) override { shown << m; }
    std::optional<bool> AskYesNo(QObject*, const ChangePresentation1::Message&, const QString&,
                                 const QString&, bool) override {
        // A definite no, not an empty optional, which would mean that no answer was given.
        return false;
    }
    QString AskThree(QObject*, const ChangePresentation1::Message&, const QString&, const QString&,
                     const QString&) override {
        return QStringLiteral("Cancel");
    }
    void ShowProgress(const QString&) override {}
    void PlainAlert(const QString&) override {}
    // Grows until a test clears it, so a test that counts messages for each row has to empty it
    // first.
    QVector<ChangePresentation1::Message> shown;
};

// A program file with its resources folder in a temporary folder.
class ProgramFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.writeFile(QStringLiteral("bin/velquin"), "program");
        // The .keep file makes the settings folder exist while it holds no password file, the
        // state in which the shipped password counts.
        dir.writeFile(QStringLiteral("bin/resources/settings/.keep"), "");
        // From here on the settings are looked for beside this file, in the temporary folder, and
        // not beside the test program.
        UF::SetExecutableFileForTesting(dir.filePath(QStringLiteral("bin/velquin")));
    }
    // The path is kept outside the fixture, so without this the next test would start with this
    // test's folder.
    void TearDown() override { UF::SetExecutableFileForTesting(QString()); }
    // Relative to dir, as readFile and writeFile take it; a check through QFile needs dir.filePath
    // around it.
    QString settingsFile() const { return QStringLiteral("bin/resources/settings/TeacherPassword.txt"); }
    velquin::test::TempHome dir;
};

using TeacherPasswordSetting = ProgramFolder;

TEST_F(TeacherPasswordSetting, ShippedPasswordHoldsUntilChanged) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    // Capitals and small letters count as the same, but nothing is trimmed or completed: one blank
    // before or after the word, or its last letter missing, and the answer is no.
    const Case cases[] = {{"velquinhub", true},   {"VELQUINHUB", true},   {"VelQuinHub", true},
                          {" velquinhub", false}, {"velquinhub ", false}, {"", false},
                          {"velquinhu", false}};
    for (const Case& c : cases)
        EXPECT_EQ(TeacherPassword::Check(QString::fromLatin1(c.typed)), c.accepted) << c.typed;
}

TEST_F(TeacherPasswordSetting, CommandStoresOnlyAHashAndTheNewPasswordReplacesTheOld) {
    QString input = QStringLiteral("Orchard Lane\n");
    // The stream reads from the string itself and keeps only a pointer to it, so input has to
    // outlive in.
    QTextStream in(&input);
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    ASSERT_EQ(TeacherPassword::RunSetCommand(in, out, err), 0) << errText.toStdString();
    const QByteArray stored = dir.readFile(settingsFile());
    EXPECT_TRUE(stored.contains("$argon2id$"));
    // The bytes are lowered before the search because the password is matched without regard to
    // case: a copy stored as typed or in small letters would be found either way.
    EXPECT_FALSE(stored.toLower().contains("orchard"));
    EXPECT_TRUE(TeacherPassword::Check(QStringLiteral("orchard lane")));
    EXPECT_TRUE(TeacherPassword::Check(QStringLiteral("ORCHARD LANE")));
    // A stored password takes the place of the shipped one; the two are never both accepted.
    EXPECT_FALSE(TeacherPassword::Check(kShipped));
}

TEST_F(TeacherPasswordSetting, CommandRefusesAShortPasswordAndKeepsTheOld) {
    QString input = QStringLiteral("abc\n");
    QTextStream in(&input);
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    EXPECT_EQ(TeacherPassword::RunSetCommand(in, out, err), 1);
    EXPECT_FALSE(errText.isEmpty());
    // This also shows that no spoilt file was left behind, since a setting file without a proper
    // hash turns the shipped password off as well.
    EXPECT_TRUE(TeacherPassword::Check(kShipped));
}

// A teacher without root is told where the file is kept and that an administrator (root)
// can write it; the shipped password still holds.
TEST_F(TeacherPasswordSetting, ARefusedWriteNamesTheFolderAndTheWayOut) {
    // Permission bits do not hold root back, so the refused write has to be tried from an account
    // without root's rights.
    if (!velquin::test::CanRunUnprivileged()) GTEST_SKIP() << "only root can run the command as a student";
    velquin::test::OpenFoldersToAll(dir.path());
    const QString settings = dir.filePath(QStringLiteral("bin/resources/settings"));
    // Owner may write, group and others only read and enter (0755). The folders above were opened
    // to all just before, so the command gets as far as this folder and fails at the write.
    ASSERT_TRUE(QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                    QFile::ExeOther));
    // The command runs in a child process, so its result comes back only as bytes: the exit
    // status, a bar, then the error text, as in "1|The teacher password file ...".
    const auto run = velquin::test::RunInChild(std::chrono::seconds(60), true, [] {
        QString input = QStringLiteral("Orchard Lane\n");
        QTextStream in(&input);
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        const int status = TeacherPassword::RunSetCommand(in, out, err);
        return (QString::number(status) + QLatin1Char('|') + errText).toUtf8();
    });
    ASSERT_TRUE(run.finished) << run.why;
    const QString answer = QString::fromUtf8(run.output);
    EXPECT_TRUE(answer.startsWith(QStringLiteral("1|The teacher password file could not be written")))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains(QStringLiteral("It is kept in ") + settings +
                                QStringLiteral(", which only an administrator (root) may change")))
        << answer.toStdString();
    EXPECT_TRUE(answer.contains(QStringLiteral("sudo velquin --set-teacher-password")))
        << answer.toStdString();
    // Not even an empty file may remain: an empty one counts as damaged and would shut out the
    // shipped password.
    EXPECT_FALSE(QFile::exists(dir.filePath(settingsFile())));
    EXPECT_TRUE(TeacherPassword::Check(kShipped));
}

// The shipped password stands in for a missing file only, never for one that is there but cannot
// be used.
TEST_F(TeacherPasswordSetting, DamagedSettingFileGrantsNothing) {
    // In turn: nothing at all, the plain password where a hash belongs, text without the tag, and
    // a tag whose hash breaks off after its marker.
    const char* damaged[] = {"", "<TeacherPassword>velquinhub</TeacherPassword>", "garbage\r\n",
                             "<TeacherPassword>$argon2id$broken</TeacherPassword>"};
    for (const char* content : damaged) {
        dir.writeFile(settingsFile(), content);
        EXPECT_FALSE(TeacherPassword::Check(kShipped)) << content;
        EXPECT_FALSE(TeacherPassword::Check(QStringLiteral("velquinhub"))) << content;
    }
}

// ---- The password window ------------------------------------------------------------

class PasswordWindow : public ProgramFolder {
  protected:
    void SetUp() override {
        // The base goes first, since the window's password check depends on the folder it sets up.
        ProgramFolder::SetUp();
        ChangePresentation1::SetMessagePresenter(&presenter);
        // The hooks are shared by the whole process; emptying them first leaves only those set
        // below.
        PWord::Hooks() = {};
        PWord::Hooks().showRevisionWindow = [this] { calls << QStringLiteral("revision"); };
        PWord::Hooks().showTeacherAnalysis = [this] {
            // Checked inside the hook because only at this moment can the order be seen; after the
            // click the window is gone either way.
            EXPECT_EQ(PWord::Existing(), nullptr) << "the password window closes first";
            calls << QStringLiteral("analysis");
        };
        PWord::Hooks().toggleOutput = [this](MenuItem* item) {
            calls << QStringLiteral("output ") + item->Name();
        };
        PWord::InstallOpener();
    }
    void TearDown() override {
        // The window goes and its pending events run while the presenter and hooks still stand.
        // Both point into this fixture, so they are taken away before it ends.
        if (PWord* w = PWord::Existing()) w->close();
        QApplication::processEvents();
        ChangePresentation1::SetMessagePresenter(nullptr);
        PWord::Hooks() = {};
        ProgramFolder::TearDown();
    }
    // Needs a window already opened by PWord::ShowFor. The text replaces whatever the field held.
    void type(const QString& text) {
        PWord* w = PWord::Existing();
        ASSERT_NE(w, nullptr);
        w->findChild<QLineEdit*>(QStringLiteral("PassBox"))->setText(text);
    }
    void ok() { PWord::Existing()->findChild<QPushButton*>(QStringLiteral("PushOK"))->click(); }
    static MenuItem* item(const char* name) { return MenuBar1::Shared().Child(QString::fromLatin1(name)); }
    RecordingPresenter presenter;
    QStringList calls;
};

TEST_F(PasswordWindow, EachRequestLeadsWhereItsItemSays) {
    struct Case {
        const char* item;
        bool randBoolean; // set wrongly on purpose: the window does not read it
        const char* expected;
    };
    const Case cases[] = {{"MainMenuMisc", true, "revision"},
                          {"ScoresTeacherAccess", true, "analysis"},
                          {"MainMenuExamplesSheet", false, "output MainMenuExamplesSheet"},
                          {"MainMenuWorksheetsandSolutions", false, "output MainMenuWorksheetsandSolutions"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        calls.clear();
        PWord::ShowFor(item(c.item));
        // Set after ShowFor, so the wrong value is the one in place when OK is pressed, whatever
        // opening the window may have written.
        AlgebraCompKestal::P().RandBoolean = c.randBoolean;
        type(QStringLiteral("VelquinHub"));
        ok();
        QApplication::processEvents();
        // The whole list is compared, so a second call or one to another hook fails too; calls was
        // cleared for this row.
        EXPECT_EQ(calls, QStringList{QString::fromLatin1(c.expected)});
        EXPECT_TRUE(presenter.shown.isEmpty());
    }
}

TEST_F(PasswordWindow, WrongPasswordGrantsNothingAndClosesWithTheMessage) {
    const char* wrong[] = {"", "velquinhub ", "letmein"};
    for (const char* typed : wrong) {
        SCOPED_TRACE(typed);
        presenter.shown.clear();
        PWord::ShowFor(item("MainMenuExamplesSheet"));
        type(QString::fromLatin1(typed));
        ok();
        QApplication::processEvents();
        EXPECT_TRUE(calls.isEmpty());
        // An ASSERT, because the lines below index the first message and must not run on an empty
        // list.
        ASSERT_EQ(presenter.shown.size(), 1);
        EXPECT_EQ(presenter.shown[0].message, QStringLiteral("Incorrect Password."));
        EXPECT_EQ(presenter.shown[0].title, QStringLiteral("Password Confirmation"));
        // A wrong password closes the window too, so each row starts from a newly opened one.
        EXPECT_EQ(PWord::Existing(), nullptr);
    }
}

TEST_F(PasswordWindow, SecondRequestClearsTheTypedTextAndActsOnTheLatestRequest) {
    PWord::ShowFor(item("MainMenuMisc"));
    type(QStringLiteral("velquin"));
    PWord::ShowFor(item("ScoresTeacherAccess"));
    // Looked at before typing again, since setText would hide any text left over from the first
    // request.
    EXPECT_TRUE(PWord::Existing()->findChild<QLineEdit*>(QStringLiteral("PassBox"))->text().isEmpty());
    type(QStringLiteral("velquinhub"));
    ok();
    QApplication::processEvents();
    // Only the second request is carried out; the revision request made first leaves no call.
    EXPECT_EQ(calls, QStringList{QStringLiteral("analysis")});
}

TEST_F(PasswordWindow, CancelDropsTheRequest) {
    PWord::ShowFor(item("MainMenuWorksheetsandSolutions"));
    // The right password is typed, so Cancel alone is what keeps the output from being switched.
    type(QStringLiteral("velquinhub"));
    PWord::Existing()->findChild<QPushButton*>(QStringLiteral("PushCancel"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(PWord::Existing(), nullptr);
}

TEST_F(PasswordWindow, LayoutAndMaskedField) {
    PWord::ShowFor(item("MainMenuMisc"));
    PWord* w = PWord::Existing();
    EXPECT_EQ(w->size(), QSize(278, 92));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Please enter the password"));
    EXPECT_EQ(w->PassBox->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->PushOK->geometry().left(), 190);
    // Cancel stands to the left of OK, their left edges 190 - 110 = 80 pixels apart.
    EXPECT_EQ(w->PushCancel->geometry().left(), 110);
    QImage shot = w->grab().toImage();
    // Saving does not create folders, so the printed folder must already exist or this check
    // fails.
    EXPECT_TRUE(shot.save(QStringLiteral(PRINT_TEST_OUTPUT_DIR) + QStringLiteral("/printed/PWord.png")));
}

} // namespace
