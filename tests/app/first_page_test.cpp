// The sign-in window: its Open sets up the results folders before it fills the class
// choices, and Start stores the student.
#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "ExerciseDataFile.h"
#include "FirstPage.h"
#include "OpenSet.h"
#include "ResultsFiles.h"
#include "ScoresFile.h"
#include "ShellFixture.h"
#include "SignInSettle.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>

using velquin::test::ShellFixture;

namespace {

class SignIn : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        auto& K = AlgebraCompKestal::P();
        K.bSaveScores = true;
        K.bSaveQandA = true;
        writeResource(QStringLiteral("settings/YR7networksettings.txt"),
                      "<SaveInDirectory>Nil</SaveInDirectory>");
    }
    QStringList classes(const FirstPage& page) const {
        QStringList names;
        for (int k = 0; k < page.ComboClass->count(); ++k)
            names << page.ComboClass->itemText(k);
        return names;
    }
};

TEST_F(SignIn, OpenMakesTheFoldersAndOffersTheDefaultClasses) {
    FirstPage page;
    EXPECT_TRUE(QFileInfo(prefsPath(QStringLiteral("results/scores"))).isDir());
    EXPECT_EQ(AlgebraCompKestal::P().UserScoresDir.Path(), prefsPath(QStringLiteral("results/scores")));
    EXPECT_EQ(classes(page),
              QStringList({"7A", "7B", "7C", "7D", "7E", "7F", "7G", "7H", "7I", "7J", "7K", "7L"}));
    EXPECT_TRUE(page.ComboClass->currentText().isEmpty());
    for (const char* name : {"Canvas1", "EditFirstName", "EditSurname", "ComboClass", "StartButton"})
        EXPECT_NE(page.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Year 7 Velquin"));
    EXPECT_TRUE(recorder.shown.empty()) << recorder.headlines().join(QLatin1Char('|')).toStdString();
}

TEST_F(SignIn, ClassListFileGivesTheClasses) {
    writeResource(QStringLiteral("settings/YR7classes.txt"),
                  "<Class Name>7 Red~7 Blue~7 Green</Class Name>\n");
    FirstPage page;
    EXPECT_EQ(classes(page), QStringList({"7 Red", "7 Blue", "7 Green"}));
}

TEST_F(SignIn, UnwritableResultsFolderSwitchesSavingOffAtOpen) {
    blockWithFile(prefsPath(QStringLiteral("results")));
    FirstPage page;
    EXPECT_FALSE(AlgebraCompKestal::P().bSaveScores);
    EXPECT_FALSE(AlgebraCompKestal::P().bSaveQandA);
    EXPECT_EQ(recorder.shown.size(), 2u);
}

TEST_F(SignIn, StartStoresTheStudent) {
    FirstPage page;
    QSignalSpy started(&page, &FirstPage::Started);
    page.EditFirstName->setText(QStringLiteral("  anna "));
    page.EditSurname->setText(QStringLiteral("smith"));
    page.ComboClass->setEditText(QStringLiteral("7B"));
    page.StartButton->click();
    const auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(K.FirstNameStr, QStringLiteral("anna"));
    EXPECT_EQ(K.LastNameStr, QStringLiteral("smith"));
    EXPECT_EQ(K.ClassNameStr, QStringLiteral("7B"));
    EXPECT_EQ(K.gClassName, QStringLiteral("7B"));
    EXPECT_EQ(K.gStudentName, QStringLiteral("Smith_Anna"));
    EXPECT_TRUE(recorder.shown.empty());
}

// A set left open by a kill is settled beside the sign-in, not within it: Start opens the
// contents while the settle still waits on the disk (on a network home, seconds of round
// trips), and the score goes in once, when it is over.
TEST_F(SignIn, StartOpensTheContentsWhileALeftSetIsSettled) {
    FirstPage page;
    auto& K = AlgebraCompKestal::P();
    // A set of two, one answered, whose record holds the set to save and its score.
    K.sFileExt = QStringLiteral(".vq7");
    K.bQues = true;
    K.NumberOfQuestions = 2;
    K.QuesAry.Redim(2, 7);
    K.QuestionAskedBefore.Redim(2, 8);
    K.LetterAskedBefore.Redim(2, 6);
    K.ArrayRange.Redim(2, 2);
    K.RememberRow.Redim(2);
    K.QuesAry(0, 1) = QStringLiteral("QWHO3");
    K.gStudentName = QStringLiteral("Smith_Anna");
    K.gClassName = QStringLiteral("7B");
    Results::ExerciseData set = Results::CaptureExerciseData();
    set.Completed = 1;
    Results::OpenSetRecord left;
    left.setText = Results::ExerciseFileText(set);
    const QString saved =
        K.UserExerDir.Child(QStringLiteral("yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3") + K.sFileExt)
            .Path();
    left.setPath = saved;
    left.keepSet = true;
    left.scoreLine = QStringLiteral("QWHO3,2,3,40,3800000000,3.  Addition");
    left.chapter = QStringLiteral("Chapter 1.  Whole Numbers");
    left.exercise = QStringLiteral("3.  Addition");
    ASSERT_FALSE(Results::ReadOpenSetRecord(Results::OpenSetRecordText(left)).refused);
    const QString folder = Results::OpenSetFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString record = folder + QStringLiteral("/yr7Class7BStudentSmith_Anna.0123456789abcdef.open-set");
    {
        QFile out(record);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(Results::OpenSetRecordText(left)), Results::OpenSetRecordText(left).size());
    }
    // The settle, once it has the record, waits until the sign-in is over (a bound keeps a
    // settle that runs within the sign-in from waiting for good).
    std::mutex mutex;
    std::condition_variable changed;
    bool signedIn = false;
    bool waitedForSignIn = false;
    Results::SetSettleStepHook([&](int step) {
        if (step != 1) return;
        std::unique_lock lock(mutex);
        waitedForSignIn = changed.wait_for(lock, std::chrono::seconds(5), [&] { return signedIn; });
    });
    QSignalSpy started(&page, &FirstPage::Started);
    page.EditFirstName->setText(QStringLiteral("Anna"));
    page.EditSurname->setText(QStringLiteral("Smith"));
    page.ComboClass->setEditText(QStringLiteral("7B"));
    page.StartButton->click();
    const QString scores = K.UserScoresDir.Child(Results::ScoresFileName("7B", "Smith_Anna")).Path();
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(QFile::exists(record));
    EXPECT_FALSE(QFile::exists(scores) && QFileInfo(scores).size() > 0);
    {
        const std::lock_guard lock(mutex);
        signedIn = true;
    }
    changed.notify_all();
    // Told as soon as it is over, from the event loop, with nothing else asking.
    const QString kept = QStringLiteral("Your Unfinished Exercise Was Kept.");
    for (int turn = 0; turn < 1000 && !recorder.headlines().contains(kept); ++turn) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    ChangePresentation1::FinishOpenSetRecovery();
    Results::SetSettleStepHook(nullptr);
    EXPECT_TRUE(waitedForSignIn);
    EXPECT_EQ(recorder.headlines(), QStringList{kept});
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_FALSE(QFile::exists(record));
    QFile in(scores);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(Results::ReadScoresText(QString::fromUtf8(in.readAll())).scores.size(), 1);
}

// Whatever the sign-in accepts names results files that can be written: the class and
// the student file name pass the checks of the scores and exercise files.
TEST_F(SignIn, AcceptedNamesMakeResultsFileNames) {
    struct Case {
        const char* row;
        const char* first;
        const char* last;
        const char* cls;
    };
    const Case cases[] = {
        {"plain", "Anna", "Smith", "7A"},
        {"apostrophe and hyphen", "Anne-Marie", "O'Neil", "7 Blue"},
        {"spaces around", "  Sam ", " Lee  ", " 7B "},
        // Letters with vowel signs and other combining marks (Devanagari, Tamil, Thai,
        // Bengali), a conjunct kept apart by a joiner, Arabic with Latin.
        {"Devanagari", "\u0905\u0928\u093F\u0932", "\u0936\u0930\u094D\u092E\u093E", "7A"},
        {"Tamil", "\u0BAE\u0BC1\u0BB0\u0BC1\u0B95\u0BA9\u0BCD", "\u0B95\u0BC1\u0BAE\u0BBE\u0BB0\u0BCD", "7A"},
        {"Thai", "\u0E19\u0E34\u0E48\u0E21", "\u0E2A\u0E38\u0E02\u0E43\u0E08", "7A"},
        {"Bengali", "\u0985\u09AE\u09BF\u09A4", "\u09B8\u09C7\u09A8", "\u09B8\u09AA\u09CD\u09A4\u09AE"},
        {"Devanagari with a joiner", "\u0915\u094D\u200D\u0937\u093F\u0924\u093F", "Rao", "7A"},
        {"Arabic and Latin", "\u0645\u062D\u0645\u062F", "O'Brien", "7A"},
        {"accents typed as marks", "Zoe\u0308", "Nguye\u0302\u0303n", "7A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        FirstPage page;
        page.EditFirstName->setText(QString::fromUtf8(c.first));
        page.EditSurname->setText(QString::fromUtf8(c.last));
        page.ComboClass->setEditText(QString::fromUtf8(c.cls));
        ASSERT_TRUE(page.StartButton_Action());
        const auto& K = AlgebraCompKestal::P();
        EXPECT_TRUE(Results::IsCheckedClassName(K.gClassName)) << K.gClassName.toStdString();
        EXPECT_TRUE(Results::IsCheckedStudentFileName(K.gStudentName)) << K.gStudentName.toStdString();
    }
}

TEST_F(SignIn, StartRefusesMissingOrUnusableNames) {
    struct Case {
        const char* row;
        const char* first;
        const char* last;
        const char* cls;
        const char* headline;
    };
    const Case cases[] = {
        {"no first name", "  ", "Smith", "7A", "Please enter your first name."},
        {"no surname", "Anna", "", "7A", "Please enter your surname."},
        {"underscore in a name", "Anna_Lee", "Smith", "7A", "Your first name cannot be used as typed."},
        {"path in a surname", "Anna", "../etc", "7A", "Your surname cannot be used as typed."},
        {"markup in a class", "Anna", "Smith", "<7A>", "Your class cannot be used as typed."},
        {"no class", "Anna", "Smith", "", "Please enter your class."},
        {"a name that starts with a vowel sign", "\u093F\u0932", "Smith", "7A",
         "Your first name cannot be used as typed."},
        {"a surname of marks only", "Anna", "\u0301\u0302", "7A", "Your surname cannot be used as typed."},
        {"a joiner between Latin letters", "An\u200Cna", "Smith", "7A",
         "Your first name cannot be used as typed."},
        {"a symbol after Devanagari", "\u0905\u0928\u093F\u0932\u0964", "Smith", "7A",
         "Your first name cannot be used as typed."},
        {"a class of spaces", "Anna", "Smith", "   ", "Please enter your class."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        recorder.shown.clear();
        AlgebraCompKestal::P().gStudentName.clear();
        FirstPage page;
        recorder.shown.clear();
        page.EditFirstName->setText(QString::fromUtf8(c.first));
        page.EditSurname->setText(QString::fromUtf8(c.last));
        page.ComboClass->setEditText(QString::fromUtf8(c.cls));
        EXPECT_FALSE(page.StartButton_Action());
        ASSERT_EQ(recorder.shown.size(), 1u);
        EXPECT_EQ(recorder.shown[0].message.message, QString::fromUtf8(c.headline));
        EXPECT_TRUE(AlgebraCompKestal::P().gStudentName.isEmpty());
    }
}

// Return in any field of the sign-in starts, as the Start button does.
TEST_F(SignIn, ReturnStartsFromEveryField) {
    struct Case {
        const char* field;
        Qt::Key key;
    } cases[] = {{"EditFirstName", Qt::Key_Return},    {"EditSurname", Qt::Key_Return},
                 {"ComboClass", Qt::Key_Return},       {"ComboClass", Qt::Key_Enter},
                 {"ListPastStudents", Qt::Key_Return}, {"ListPastStudents", Qt::Key_Enter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + (c.key == Qt::Key_Enter ? " Enter" : " Return"));
        FirstPage page;
        page.show();
        QSignalSpy started(&page, &FirstPage::Started);
        page.EditFirstName->setText(QStringLiteral("Anna"));
        page.EditSurname->setText(QStringLiteral("Smith"));
        page.ComboClass->setEditText(QStringLiteral("7A"));
        QWidget* field = page.findChild<QWidget*>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        if (auto* combo = qobject_cast<QComboBox*>(field)) field = combo->lineEdit();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        QTest::keyClick(field, c.key);
        EXPECT_EQ(started.count(), 1);
        page.close();
    }
}

// Where results go to a network folder the password is read back from the scores file.
// A scores file that is there but cannot be read (a link whose target is gone) stops
// the sign-in with the message of an unreadable scores file, never in silence.
TEST_F(SignIn, AScoresFileThatCannotBeReadIsReportedAtThePasswordCheck) {
    const QString scores = prefsPath(QStringLiteral("network scores"));
    ASSERT_TRUE(QDir().mkpath(scores));
    const QString file = scores + QLatin1Char('/') + Results::ScoresFileName("7B", "Smith_Anna");
    const QString plainFile = home->writeFile(QStringLiteral("plain.txt"), "not a folder");
    const struct {
        const char* row;
        QString target;
    } cases[] = {
        {"a link to a file that is gone", home->filePath(QStringLiteral("gone.txt"))},
        {"a link through a file", plainFile + QStringLiteral("/scores.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        QFile::remove(file);
        ASSERT_TRUE(QFile::link(c.target, file));
        FirstPage page;
        auto& K = AlgebraCompKestal::P();
        K.bSaveToNetwork = true;
        K.UserScoresDir = fw::FolderItem(scores);
        K.gClassName = QStringLiteral("7B");
        K.gStudentName = QStringLiteral("Smith_Anna");
        recorder.shown.clear();
        EXPECT_FALSE(page.CheckStudentPassword(Results::AwaitHomeSettled()));
        ASSERT_EQ(recorder.shown.size(), 1u) << recorder.headlines().join(QLatin1Char('|')).toStdString();
        // A link at her name is never followed for her password: told as what it is.
        EXPECT_EQ(recorder.shown[0].message.message, QStringLiteral("Your Name Is Used by Another Account."));
        EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("Class Folder"));
        EXPECT_TRUE(
            recorder.shown[0].message.explanation.contains(QStringLiteral("a link to another place")));
    }
}

// The note about refused characters stays only until the next accepted edit.
TEST_F(SignIn, TheRefusedCharacterNoteGoesWithTheNextAcceptedEdit) {
    FirstPage page;
    page.show();
    QLabel* note = page.findChild<QLabel*>(QStringLiteral("StaticNameNote"));
    ASSERT_NE(note, nullptr);
    for (QLineEdit* field : {static_cast<QLineEdit*>(page.EditFirstName),
                             static_cast<QLineEdit*>(page.EditSurname), page.ComboClass->lineEdit()}) {
        SCOPED_TRACE(field->parent()->objectName().toStdString() + "/" + field->objectName().toStdString());
        QTest::keyClicks(field, QStringLiteral("A/"));
        EXPECT_EQ(field->text(), QStringLiteral("A"));
        EXPECT_FALSE(note->text().isEmpty());
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_TRUE(note->text().isEmpty());
    }
}

// Types the text one character at a time, as a keyboard of its script sends it.
void typeText(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

// A name typed in a script that writes vowel signs and joiners is taken as typed, key by
// key, and signs in.
TEST_F(SignIn, ANameWithVowelSignsAndAJoinerIsTypedAndSignsIn) {
    FirstPage page;
    page.show();
    QLabel* note = page.findChild<QLabel*>(QStringLiteral("StaticNameNote"));
    ASSERT_NE(note, nullptr);
    const QString first =
        QString::fromUtf8("\u0915\u094D\u200D\u0937\u093F\u0924\u093F"); // क्‍षिति
    const QString last = QString::fromUtf8("\u0905\u0928\u093F\u0932");  // अनिल
    typeText(page.EditFirstName, first);
    typeText(page.EditSurname, last);
    typeText(page.ComboClass->lineEdit(), QStringLiteral("7A"));
    EXPECT_EQ(page.EditFirstName->text(), first);
    EXPECT_EQ(page.EditSurname->text(), last);
    EXPECT_TRUE(note->text().isEmpty()) << note->text().toStdString();
    recorder.shown.clear();
    ASSERT_TRUE(page.StartButton_Action()) << recorder.headlines().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(AlgebraCompKestal::P().gStudentName, last + QStringLiteral("_") + first);
}

} // namespace
