// The contents window: its chapter buttons, the textbook button, and a chapter button
// starting an exercise through the cycle with the contents hidden meanwhile.
#include "MainRoadFixture.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "Exercise.h"
#include "MenuModel.h"
#include "OutputModes.h"
#include "ResultsHooks.h"
#include "WindowServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPushButton>

using namespace velquin::test;

namespace {

using ContentsWindowTest = MainRoadFixture;

TEST_F(ContentsWindowTest, OneButtonPerChapterAndTheTextbook) {
    TopicsScreen* t = TopicsScreen::Instance();
    EXPECT_EQ(TopicsScreen::Instance(), t);
    EXPECT_EQ(t->objectName(), QStringLiteral("TopicsScreen"));
    ASSERT_EQ(t->PushChapter.size(), 16);
    EXPECT_EQ(Child<QPushButton>(t, QStringLiteral("PushChapter1"))->text(),
              QStringLiteral("&1.  Whole Numbers"));
    EXPECT_EQ(Child<QPushButton>(t, QStringLiteral("PushChapter12"))->text(),
              QStringLiteral("12.  &Length and Perimeter"));
    EXPECT_EQ(Child<QPushButton>(t, QStringLiteral("PushChapter16"))->text(),
              QStringLiteral("16.  Revi&sion"));
    EXPECT_NE(Child<QPushButton>(t, QStringLiteral("PushTextbook")), nullptr);
}

// However small the window is made, every chapter button and the textbook button show
// whole.
TEST_F(ContentsWindowTest, ShrinkingTheWindowKeepsEveryChapterInSight) {
    TopicsScreen* t = TopicsScreen::Instance();
    t->show();
    for (const QSize size : {QSize(200, 150), QSize(790, 590), QSize(10, 10)}) {
        SCOPED_TRACE(size.width());
        t->resize(size);
        QWidget* content = t->centralWidget();
        ASSERT_NE(content, nullptr);
        QList<QPushButton*> buttons(t->PushChapter.begin(), t->PushChapter.end());
        buttons << Child<QPushButton>(t, QStringLiteral("PushTextbook"));
        for (QPushButton* b : buttons)
            EXPECT_TRUE(content->rect().contains(b->geometry())) << b->objectName().toStdString();
    }
}

TEST_F(ContentsWindowTest, TheTextbookButtonOpensTheSupportMaterialContents) {
    TopicsScreen* t = TopicsScreen::Instance();
    Click(t, QStringLiteral("PushTextbook"));
    ASSERT_EQ(openedDocuments.size(), 1);
    EXPECT_EQ(QFileInfo(openedDocuments[0]).canonicalFilePath(),
              QFileInfo(resources(QStringLiteral("book/index.html"))).canonicalFilePath());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(ContentsWindowTest, AMissingTextbookIsReported) {
    QFile::remove(resources(QStringLiteral("book/index.html")));
    Click(TopicsScreen::Instance(), QStringLiteral("PushTextbook"));
    EXPECT_TRUE(openedDocuments.isEmpty());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].message,
              QStringLiteral("Unable to find the Support Material Contents Page."));
}

// A chapter button names the chapter, hides the contents while the chooser is up, and
// shows them again when the chooser is cancelled.
TEST_F(ContentsWindowTest, AChapterButtonOpensTheChooserOfThatChapter) {
    TopicsScreen* t = TopicsScreen::Instance();
    t->show();
    QString chooserTitle;
    bool contentsHidden = false;
    script->Then(QStringLiteral("Exercise"), [&](QWidget* w) {
        chooserTitle = static_cast<Exercise*>(w)->StaticTitle->text();
        contentsHidden = !TopicsScreen::Existing()->isVisible();
        Click(w, QStringLiteral("PushCancel"));
    });
    Click(t, QStringLiteral("PushChapter3"));
    EXPECT_EQ(AlgebraCompKestal::P().ChapterHeading, QStringLiteral("Chapter 3.  Multiples and Factors"));
    EXPECT_EQ(chooserTitle, QStringLiteral("Chapter 3.  Multiples and Factors"));
    EXPECT_TRUE(contentsHidden);
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(AlgebraCompKestal::P().bGotoTopicsScreen);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A chapter none of whose exercises can be worked yet is greyed out rather than
// opening an empty chooser.
TEST_F(ContentsWindowTest, OnlyChaptersWithExercisesToWorkCanBeOpened) {
    TopicsScreen* t = TopicsScreen::Instance();
    t->show();
    for (int k = 1; k <= t->PushChapter.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(t->PushChapter[k - 1]->isEnabled(), !Exercise::OfferedExercises(2 * k - 1).isEmpty());
    }
    EXPECT_TRUE(t->PushChapter[2]->isEnabled()) << "chapter 3 has core exercises";
}

// The revision exercises are read behind the window: the contents show at once, and the
// Revision chapter, whose only exercise is a saved one, opens once the list has come.
TEST_F(ContentsWindowTest, TheRevisionChapterOpensWhenTheListReadBehindTheWindowComes) {
    writeRevisionTemplate(QStringLiteral("Yr7RevMix.txt"), QStringLiteral("Mixed Revision"), 1,
                          QStringLiteral("QMIS"), QStringLiteral("1.  W~3.  Addition~1~4~QWHO3~1"));
    TopicsScreen* t = TopicsScreen::Instance();
    t->show();
    ASSERT_EQ(t->PushChapter.size(), 16);
    EXPECT_FALSE(t->PushChapter[15]->isEnabled()) << "the list is still being read";
    ASSERT_TRUE(awaitRevisionList());
    EXPECT_TRUE(t->PushChapter[15]->isEnabled());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// File > "Import Exercises..." that adds a revision exercise enables the revision
// chapter at once (before the report of the import), not only when the contents are
// hidden and shown again.
TEST_F(ContentsWindowTest, AnImportedRevisionExerciseEnablesItsChapterAtOnce) {
    class ChosenFolder : public Results::FileDialogs {
      public:
        explicit ChosenFolder(QString path) : m_path(std::move(path)) {}
        fw::FolderItem ChooseSaveFile(const Results::SaveFileRequest&) override { return {}; }
        fw::FolderItem ChooseOpenFile(const Results::OpenFileRequest&) override { return {}; }
        fw::FolderItem SelectFolder(const Results::SelectFolderRequest&) override {
            return fw::FolderItem(m_path);
        }

      private:
        QString m_path;
    };
    // Notes whether the revision chapter could be opened when each message came up.
    class ChapterAtMessage : public RecordingMessages {
      public:
        QList<bool> revisionEnabled;
        void ShowMessage(QObject* owner, const ChangePresentation1::Message& m) override {
            const TopicsScreen* t = TopicsScreen::Existing();
            revisionEnabled << (t && t->PushChapter.size() == 16 && t->PushChapter[15]->isEnabled());
            RecordingMessages::ShowMessage(owner, m);
        }
    } talk;

    TopicsScreen* t = TopicsScreen::Instance();
    t->show();
    ASSERT_EQ(t->PushChapter.size(), 16);
    ASSERT_FALSE(t->PushChapter[15]->isEnabled()) << "no revision exercise yet";

    writeRevisionTemplate(QStringLiteral("Yr7RevMix.txt"), QStringLiteral("Mixed Revision"), 1,
                          QStringLiteral("QMIS"), QStringLiteral("1.  W~3.  Addition~1~4~QWHO3~1"));
    const QString importFolder = home->filePath(QStringLiteral("import"));
    ASSERT_TRUE(QDir().mkpath(importFolder));
    ASSERT_TRUE(QFile::rename(resources(QStringLiteral("revision/Yr7RevMix.txt")),
                              importFolder + QStringLiteral("/Yr7RevMix.txt")));
    ChosenFolder dialogs(importFolder);
    Results::FileDialogs* before = Results::SetFileDialogs(&dialogs);
    ChangePresentation1::SetMessagePresenter(&talk);

    t->_MainMenuImport_Action();

    ChangePresentation1::SetMessagePresenter(&messages);
    Results::SetFileDialogs(before);
    ASSERT_EQ(talk.headlines(), QStringList{QStringLiteral("Import Success.")});
    EXPECT_EQ(talk.revisionEnabled, QList<bool>{true}) << "enabled before the report";
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(t->PushChapter[15]->isEnabled());
}

} // namespace

namespace {

// The contents window's menu actions: the output mode, and the teacher's items through
// the password window with the item that asked.
TEST_F(ContentsWindowTest, MenuActionsOfTheContents) {
    TopicsScreen* t = TopicsScreen::Instance();
    QList<QPair<QString, bool>> passwordAsks; // item name, RandBoolean at the call
    ChangePresentation1::Openers().showPasswordWindow = [&passwordAsks](MenuItem* item) {
        passwordAsks << qMakePair(item ? item->Name() : QString(), AlgebraCompKestal::P().RandBoolean);
    };
    int scoresShown = 0;
    ChangePresentation1::Openers().showScores = [&scoresShown] { ++scoresShown; };

    t->_MainMenuExamplesSheet_Action();
    t->_MainMenuWorksheetsandSolutions_Action();
    t->_MainMenuMisc_Action();
    t->_ScoresTeacherAccess_Action();
    EXPECT_EQ(passwordAsks, (QList<QPair<QString, bool>>{{"MainMenuExamplesSheet", true},
                                                         {"MainMenuWorksheetsandSolutions", true},
                                                         {"MainMenuMisc", false},
                                                         {"ScoresTeacherAccess", false}}));
    t->_ScoresViewScores_Action();
    EXPECT_EQ(scoresShown, 1);
    EXPECT_FALSE(AlgebraCompKestal::P().ShowAll);

    // Interactive questions need no password: the check mark moves at once.
    ChangePresentation1::ToggleOutput(MainMenuExamplesSheet());
    t->_MainMenuInteractiveQuestions_Action();
    EXPECT_TRUE(MainMenuInteractiveQuestions()->Checked());
    EXPECT_FALSE(MainMenuExamplesSheet()->Checked());
}

} // namespace

namespace {

// Each chapter button has an Alt key of its own: its number for chapters 1 to 9, a letter
// of its name after that, none taken by the textbook button or a menu.
TEST_F(ContentsWindowTest, EachChapterHasAnAltKeyOfItsOwn) {
    TopicsScreen* t = TopicsScreen::Instance();
    QMap<QChar, QString> taken;
    for (int k = 0; k < MenuBar1::Shared().Count(); ++k)
        taken.insert(Controls::KeyLetter(MenuBar1::Shared().Item(k)->Text()), QStringLiteral("a menu"));
    QList<QPushButton*> buttons(t->PushChapter.begin(), t->PushChapter.end());
    buttons << Child<QPushButton>(t, QStringLiteral("PushTextbook"));
    for (int k = 0; k < buttons.size(); ++k) {
        const QChar letter = Controls::KeyLetter(buttons[k]->text());
        SCOPED_TRACE(buttons[k]->text().toStdString());
        ASSERT_FALSE(letter.isNull());
        EXPECT_FALSE(taken.contains(letter)) << "also " << taken.value(letter).toStdString();
        taken.insert(letter, buttons[k]->objectName());
        if (k < 9) {
            EXPECT_EQ(letter, QChar(u'1' + k));
        }
    }
}

} // namespace
