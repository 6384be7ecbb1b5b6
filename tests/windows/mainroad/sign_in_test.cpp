// The sign-in: past students read from the scores folder, characters that cannot be in
// a file name refused as typed, the password where results go to a network folder
// (recorded as a hash the first time, checked afterwards), and the move to the contents.
#include "MainRoadFixture.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "FirstPage.h"
#include "FormatModule.h"
#include "MLMarkup.h"
#include "PasswordHash.h"
#include "ScoresFile.h"
#include "UserFunc7and8.h"

#include <QFile>
#include <QTest>

using namespace velquin::test;

namespace {

class SignInTest : public MainRoadFixture {
  protected:
    void TearDown() override {
        if (page) {
            page->close();
            delete page;
        }
        MainRoadFixture::TearDown();
    }
    FirstPage* open() {
        page = new FirstPage();
        page->show();
        return page;
    }
    void fill(const QString& first, const QString& last, const QString& cls) {
        page->EditFirstName->setText(first);
        page->EditSurname->setText(last);
        page->ComboClass->setEditText(cls);
    }
    QString scoresFile(const QString& name) const { return scoresFolder() + QLatin1Char('/') + name; }
    QString readDecoded(const QString& path) const {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QString all;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty()) all += UF::DecWrapper(QString::fromLatin1(line.trimmed())) + "\n";
        return all;
    }
    FirstPage* page = nullptr;
};

TEST_F(SignInTest, PastStudentsAreReadFromScoresFileNames) {
    struct Row {
        const char* file;
        bool listed;
        const char* first;
        const char* surname;
        const char* cls;
    };
    const Row rows[] = {
        {"yr7Class7BStudentLee_Sam.txt", true, "Sam", "Lee", "7B"},
        {"yr7Class7 RedStudentO'Neil_Mary-Jo.txt", true, "Mary-Jo", "O'Neil", "7 Red"},
        {"yr7ClassStudentNguyen_An.txt", true, "An", "Nguyen", ""},
        {"YR7CLASS7ASTUDENTSmith_Jo.TXT", true, "Jo", "Smith", "7A"},
        // A class may itself hold the word; the last tag before the name counts.
        {"yr7ClassStudent GroupStudentKim_Lu.txt", true, "Lu", "Kim", "Student Group"},
        // A surname that is the word itself.
        {"yr7Class7BStudentStudent_Sam.txt", true, "Sam", "Student", "7B"},
        {"yr8Class8BStudentLee_Sam.txt", false, "", "", ""},
        {"yr7Class7BStudentLee_Sam.vq7", false, "", "", ""},
        // Her account's own file where another account used the name first.
        {"yr7Class7BStudentLee_Sam_Extra.txt", true, "Sam", "Lee", "7B"},
        {"yr7Class7BStudentLeeSam.txt", false, "", "", ""},
        {"yr7Class7<b>StudentLee_Sam.txt", false, "", "", ""},
        {"yr7Class7BStudent_Sam.txt", false, "", "", ""},
        {"notes.txt", false, "", "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file);
        const auto found = FirstPage::PastStudents({QString::fromUtf8(r.file)}, QStringLiteral("7"));
        ASSERT_EQ(found.size(), r.listed ? 1 : 0);
        if (!r.listed) continue;
        EXPECT_EQ(found[0].firstName, QString::fromUtf8(r.first));
        EXPECT_EQ(found[0].surname, QString::fromUtf8(r.surname));
        EXPECT_EQ(found[0].className, QString::fromUtf8(r.cls));
    }
}

// A student's plain and tagged files are one past student, listed once, in the order found.
TEST_F(SignInTest, EachPastStudentIsListedOnce) {
    const auto found = FirstPage::PastStudents(
        {QStringLiteral("yr7Class7BStudentLee_Sam.txt"), QStringLiteral("yr7Class7BStudentLee_Sam_Extra.txt"),
         QStringLiteral("yr7Class7CStudentLee_Sam.txt"), QStringLiteral("yr7Class7BStudentLee_Sam.txt")},
        QStringLiteral("7"));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].className, QStringLiteral("7B"));
    EXPECT_EQ(found[1].className, QStringLiteral("7C"));
}

TEST_F(SignInTest, ChoosingAPastStudentFillsTheFields) {
    // The folders exist once a sign-in window has opened.
    delete new FirstPage();
    home->writeFile(scoresFile(QStringLiteral("yr7Class7BStudentLee_Sam.txt")).mid(home->path().size() + 1),
                    "");
    home->writeFile(scoresFile(QStringLiteral("yr7Class7AStudentAdams_Kim.txt")).mid(home->path().size() + 1),
                    "");
    open();
    ASSERT_EQ(page->ListPastStudents->count(), 2);
    EXPECT_EQ(page->ListPastStudents->item(0)->text(), QStringLiteral("Kim Adams  (7A)"));
    page->ListPastStudents->setCurrentRow(1);
    EXPECT_EQ(page->EditFirstName->text(), QStringLiteral("Sam"));
    EXPECT_EQ(page->EditSurname->text(), QStringLiteral("Lee"));
    EXPECT_EQ(page->ComboClass->currentText(), QStringLiteral("7B"));
}

TEST_F(SignInTest, CharactersThatCannotBeInAFileNameAreRefusedAsTyped) {
    open();
    page->EditFirstName->setFocus();
    QTest::keyClicks(page->EditFirstName, QStringLiteral("An_n/"));
    EXPECT_EQ(page->EditFirstName->text(), QStringLiteral("Ann"));
    EXPECT_FALSE(page->StaticNameNote->text().isEmpty());
    // The note goes with the next character the field takes.
    QTest::keyClicks(page->EditFirstName, QStringLiteral("e"));
    EXPECT_EQ(page->EditFirstName->text(), QStringLiteral("Anne"));
    EXPECT_TRUE(page->StaticNameNote->text().isEmpty());
    QTest::keyClicks(page->ComboClass, QStringLiteral("7<B>"));
    EXPECT_EQ(page->ComboClass->currentText(), QStringLiteral("7B"));
    QTest::keyClicks(page->EditSurname, QStringLiteral("O'Neil-Smith 2"));
    EXPECT_EQ(page->EditSurname->text(), QStringLiteral("O'Neil-Smith 2"));
}

// The note that explains a refused character is read whole: its wrapped text fits its
// label, and the label stays inside the window and above the past students.
TEST_F(SignInTest, TheNoteOnRefusedCharactersShowsWhole) {
    open();
    QTest::keyClicks(page->EditFirstName, QStringLiteral("A/"));
    const QLabel* note = page->StaticNameNote;
    ASSERT_FALSE(note->text().isEmpty());
    const int flags = Qt::AlignLeft | (note->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect needed =
        note->fontMetrics().boundingRect(QRect(0, 0, note->width(), 10000), flags, note->text());
    EXPECT_LE(needed.width(), note->width());
    EXPECT_LE(needed.height(), note->height());
    EXPECT_LE(note->geometry().right(), note->parentWidget()->width());
    EXPECT_LE(note->geometry().bottom(), page->StaticPastStudents->geometry().top());
    EXPECT_LE(note->geometry().right(), page->EditSurname->geometry().right());
}

TEST_F(SignInTest, StartClosesTheSignInAndShowsTheContents) {
    open();
    fill(QStringLiteral("sam"), QStringLiteral("lee"), QStringLiteral("7B"));
    UserFunc7and8::SetFormPER(nullptr);
    Click(page, QStringLiteral("StartButton"));
    EXPECT_FALSE(page->isVisible());
    ASSERT_NE(TopicsScreen::Existing(), nullptr);
    EXPECT_TRUE(TopicsScreen::Existing()->isVisible());
    EXPECT_EQ(AlgebraCompKestal::P().gStudentName, QStringLiteral("Lee_Sam"));
    // The column layouts that close their own worked answer reach the cycle's FormPER.
    EXPECT_EQ(UserFunc7and8::CurrentFormPER(), &FormatModule::FormPER);
}

TEST_F(SignInTest, NamesAreStoredInOneSpellingAndANameTooLongForAFileIsRefusedAtStart) {
    // "José" typed with a combining accent is the student of the precomposed name.
    open();
    fill(QStringLiteral("Jose\u0301"), QStringLiteral("Lee"), QStringLiteral("7B"));
    Click(page, QStringLiteral("StartButton"));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(AlgebraCompKestal::P().gStudentName, QStringLiteral("Lee_Jos\u00e9"));
    EXPECT_EQ(AlgebraCompKestal::P().FirstNameStr, QStringLiteral("Jos\u00e9"));
    page->close();
    delete page;
    page = nullptr;

    // Each "é" takes two bytes of a file name: 100 of them pass the 255-byte limit.
    open();
    fill(QString(100, QChar(0xE9)), QStringLiteral("Lee"), QStringLiteral("7B"));
    Click(page, QStringLiteral("StartButton"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].message, QStringLiteral("Your name is too long."));
    EXPECT_TRUE(page->isVisible());
}

class PasswordTest : public SignInTest {
  protected:
    void SetUp() override {
        SignInTest::SetUp();
        open();
        // Results go to a network folder: the sign-in asks for the password.
        AlgebraCompKestal::P().bSaveToNetwork = true;
        fill(QStringLiteral("Sam"), QStringLiteral("Lee"), QStringLiteral("7B"));
    }
    QString file() const { return scoresFile(QStringLiteral("yr7Class7BStudentLee_Sam.txt")); }
    void typePasswords(const QString& first, const QString& second) {
        script->Then(QStringLiteral("VerifyPassword"), [=](QWidget* w) {
            auto* v = static_cast<VerifyPassword*>(w);
            v->EditPassword->setText(first);
            if (v->EditPassword2) v->EditPassword2->setText(second);
            Click(w, QStringLiteral("PushOK"));
        });
    }
    void cancelPassword() {
        script->Then(QStringLiteral("VerifyPassword"),
                     [](QWidget* w) { Click(w, QStringLiteral("PushCancel")); });
    }
};

TEST_F(PasswordTest, AFirstPasswordIsRecordedAsAHashOnly) {
    typePasswords(QStringLiteral("Kiwi Fruit7"), QStringLiteral("Kiwi Fruit7"));
    Click(page, QStringLiteral("StartButton"));
    EXPECT_TRUE(script->Done());
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown.last().message, QStringLiteral("Your password has been successfully stored."));
    EXPECT_TRUE(TopicsScreen::Existing() && TopicsScreen::Existing()->isVisible());
    // The scores file holds a password line with a hash of the password, never the
    // password itself, and the hash checks with the letter case as typed.
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_TRUE(raw.endsWith("\r\n"));
    const QString decoded = readDecoded(file());
    EXPECT_FALSE(decoded.contains(QStringLiteral("Kiwi"), Qt::CaseInsensitive));
    const auto contents = Results::ReadScoresText(QString::fromLatin1(raw));
    ASSERT_TRUE(contents.hasPassword);
    EXPECT_TRUE(PasswordHash::Verify(contents.password, QStringLiteral("Kiwi Fruit7")));
    EXPECT_FALSE(PasswordHash::Verify(contents.password, QStringLiteral("kiwi fruit7")));
}

TEST_F(PasswordTest, PasswordsThatDoNotMatchAreAskedAgain) {
    typePasswords(QStringLiteral("abc"), QStringLiteral("abd"));
    script->Then(QStringLiteral("VerifyPassword"),
                 [](QWidget* w) { Click(w, QStringLiteral("PushCancel")); });
    Click(page, QStringLiteral("StartButton"));
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown[0].message, QStringLiteral("The Passwords Do Not Match."));
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(TopicsScreen::Existing() == nullptr || !TopicsScreen::Existing()->isVisible());
}

TEST_F(PasswordTest, AStoredPasswordIsChecked) {
    const auto line = PasswordHash::PasswordLineText(QStringLiteral("Secret9"));
    ASSERT_TRUE(line.has_value());
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((UF::EncWrapper(*line) + QStringLiteral("\r\n")).toLatin1());
    f.close();

    // A wrong password is refused and the window stays; the right one lets the student in.
    typePasswords(QStringLiteral("secret9"), QString());
    script->Then(QStringLiteral("VerifyPassword"), [](QWidget* w) {
        static_cast<VerifyPassword*>(w)->EditPassword->setText(QStringLiteral("Secret9"));
        Click(w, QStringLiteral("PushOK"));
    });
    Click(page, QStringLiteral("StartButton"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].message, QStringLiteral("Incorrect Password."));
    EXPECT_TRUE(TopicsScreen::Existing() && TopicsScreen::Existing()->isVisible());
}

TEST_F(PasswordTest, CancellingThePasswordStaysOnTheSignIn) {
    cancelPassword();
    Click(page, QStringLiteral("StartButton"));
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(TopicsScreen::Existing() == nullptr || !TopicsScreen::Existing()->isVisible());
}

// A password kept in the clear by an older version, or a hash edited to ask for other
// costs, is not compared: a reset is needed.
TEST_F(PasswordTest, AClearOrEditedPasswordIsNeverCompared) {
    QString costly = *PasswordHash::Hash(QStringLiteral("secret"));
    costly.replace(QStringLiteral("m=65536,"), QStringLiteral("m=2097152,"));
    struct Row {
        const char* name;
        QString stored;
    };
    const Row rows[] = {{"in the clear", QStringLiteral("secret")}, {"2 GiB of memory", costly}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.shown.clear();
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((UF::EncWrapper(QStringLiteral("<Password>") + row.stored + QStringLiteral("</Password>")) +
                 QStringLiteral("\r\n"))
                    .toLatin1());
        f.close();
        Click(page, QStringLiteral("StartButton"));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].message, QStringLiteral("Your Password Must Be Reset."));
        EXPECT_TRUE(page->isVisible());
    }
}

} // namespace
