// The sign-in window: its Open sets up the results folders before it fills the class
// choices, and Start stores the student.
#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "FirstPage.h"
#include "ResultsFiles.h"
#include "ShellFixture.h"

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
        EXPECT_FALSE(page.CheckStudentPassword());
        ASSERT_EQ(recorder.shown.size(), 1u) << recorder.headlines().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(recorder.shown[0].message.message,
                  QStringLiteral("You do not have permission to read the Student's save scores file to "
                                 "obtain the password.  You may have insufficient read access rights or the "
                                 "file is currently in use."));
        EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("Student Password"));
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
