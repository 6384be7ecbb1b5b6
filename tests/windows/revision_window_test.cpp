// The revision material window driven on the offscreen platform: its controls and
// opening layout, the rows and their buttons, type, assignment, totals, templates saved
// and opened (hostile ones refused), the questions before closing, its menus, the
// password step in front of it, and a picture of it for a person to look at.
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "Catalogue.h"
#include "Controls.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "MenuModel.h"
#include "PWord.h"
#include "ProgramServices.h"
#include "TopicsScreen.h"
#include "WindowServices.h"
#include "ResultsHooks.h"
#include "RevisionRun.h"
#include "RevisionWindow.h"
#include "SaveOptions.h"
#include "SpecialFiles.h"
#include "TempDir.h"
#include "fw_numbers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QTableWidget>
#include <deque>

using namespace velquin::test;

namespace {

// Messages recorded; questions answered from queues (Yes/No, then three-way results).
class ScriptedMessages : public ChangePresentation1::MessagePresenter {
  public:
    QList<ChangePresentation1::Message> shown;
    std::deque<std::optional<bool>> yesNo; // nothing: the box closed without a choice
    std::deque<QString> three;
    QStringList threeCaptions;
    void ShowMessage(QObject*, const ChangePresentation1::Message& m) override { shown << m; }
    std::optional<bool> AskYesNo(QObject*, const ChangePresentation1::Message& m, const QString&, const QString&, bool) override {
        shown << m;
        EXPECT_FALSE(yesNo.empty()) << "unexpected question " << m.message.toStdString();
        if (yesNo.empty()) return false;
        const std::optional<bool> a = yesNo.front();
        yesNo.pop_front();
        return a;
    }
    QString AskThree(QObject*, const ChangePresentation1::Message& m, const QString& action, const QString& altern,
                     const QString& cancel) override {
        shown << m;
        threeCaptions = {action, altern, cancel};
        EXPECT_FALSE(three.empty()) << "unexpected question " << m.message.toStdString();
        if (three.empty()) return QStringLiteral("Cancel");
        const QString a = three.front();
        three.pop_front();
        return a;
    }
    void ShowProgress(const QString&) override {}
    void PlainAlert(const QString&) override {}
    QStringList headlines() const {
        QStringList h;
        for (const auto& m : shown)
            h << m.message;
        return h;
    }
};

// File dialogs that answer with queued files (an empty item: cancelled).
class ScriptedDialogs : public Results::FileDialogs {
  public:
    std::deque<fw::FolderItem> saves, opens;
    QList<Results::SaveFileRequest> saveRequests;
    int openCount = 0;
    QList<Results::OpenFileRequest> openRequests;
    fw::FolderItem ChooseSaveFile(const Results::SaveFileRequest& r) override {
        saveRequests << r;
        if (saves.empty()) return {};
        const fw::FolderItem f = saves.front();
        saves.pop_front();
        return f;
    }
    fw::FolderItem ChooseOpenFile(const Results::OpenFileRequest& r) override {
        ++openCount;
        openRequests << r;
        if (opens.empty()) return {};
        const fw::FolderItem f = opens.front();
        opens.pop_front();
        return f;
    }
    fw::FolderItem SelectFolder(const Results::SelectFolderRequest&) override { return {}; }
};

class RevisionWindowTest : public WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        ChangePresentation1::SetMessagePresenter(&talk);
        previousDialogs = Results::SetFileDialogs(&dialogs);
        auto& K = AlgebraCompKestal::P();
        K.UserMiscDir = fw::FolderItem(folder("user"));
        w = MiscQuestions::Instance();
        w->show();
    }
    void TearDown() override {
        if (MiscQuestions* m = MiscQuestions::Existing()) {
            m->bHasSavedTemplate = true; // nothing to ask at the end of a test
            m->close();
        }
        Flush();
        Results::SetFileDialogs(previousDialogs);
        EXPECT_TRUE(talk.yesNo.empty()) << "questions never asked";
        EXPECT_TRUE(talk.three.empty()) << "location questions never asked";
        WindowsFixture::TearDown();
    }
    QString folder(const QString& name) {
        const QString path = home->path() + QStringLiteral("/") + name;
        QDir().mkpath(path);
        return path;
    }
    // Chooses chapter, exercise, range and marks in the editors and presses Add.
    void add(int chapter, int exercise, int start, int end, int marks = 1) {
        w->PopupChapter->setCurrentIndex(chapter - 1);
        w->PopupExer->setCurrentIndex(exercise - 1);
        w->PopStartQues->setCurrentIndex(start - 1);
        w->PopEndQues->setCurrentIndex(end - 1);
        w->PopupMarks->setCurrentIndex(marks - 1);
        Click(w, QStringLiteral("PushAdd"));
    }
    QStringList cells(int row) const {
        QStringList c;
        for (int col = 0; col < 6; ++col)
            c << w->ListSelections->item(row, col)->text();
        return c;
    }
    bool enabled(const char* name) { return Child<QWidget>(w, QString::fromLatin1(name))->isEnabled(); }
    // A ready selection: number 18, a name, two rows of chapter 1.
    void fill() {
        w->PopupAssNumber->setCurrentIndex(17);
        w->EditHeading1->setText(QStringLiteral("Revision"));
        add(1, 3, 1, 10, 2);
        add(1, 5, 2, 4, 1);
    }
    ScriptedMessages talk;
    ScriptedDialogs dialogs;
    Results::FileDialogs* previousDialogs = nullptr;
    MiscQuestions* w = nullptr;
};

TEST_F(RevisionWindowTest, EveryControlIsNamedAndTheWindowOpensAsLaidOut) {
    const char* names[] = {"PushOK",         "PushCancel",     "StaticEndQues",    "StaticStartQues", "PopStartQues",
                           "PopEndQues",     "StateCreate",    "RadioInteractive", "RadioExample",    "RadioWorkAndSol",
                           "RadioTest",      "Separator1",     "StaticChapter",    "StaticExer",      "PopupChapter",
                           "PopupExer",      "PushAdd",        "PushRemove",       "ListSelections",  "StaticHeading1",
                           "EditHeading1",   "PopupAssign",    "PushSaveTemp",     "PushOpenTemp",    "StaticAssign",
                           "PushMoveUp",     "PushMoveDown",   "PushClearAll",     "StaticTotal",     "StaticMarks",
                           "PopupMarks",     "StaticNumber",   "PopupAssNumber",   "PushModify",      "StaticTotalMarks"};
    for (const char* n : names)
        Child<QWidget>(w, QString::fromLatin1(n));
    QWidget* content = w->centralWidget();
    for (QObject* o : content->children())
        if (auto* c = qobject_cast<QWidget*>(o)) {
            EXPECT_FALSE(c->objectName().isEmpty()) << c->metaObject()->className();
        }

    EXPECT_EQ(w->windowTitle(), QStringLiteral("Create Revision Material..."));
    EXPECT_EQ(content->size(), QSize(800, 524));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "the user cannot resize it";
    EXPECT_EQ(w->PopupChapter->count(), 15);
    EXPECT_EQ(w->PopupChapter->itemText(14), QStringLiteral("15.  Linear Relationships"));
    EXPECT_EQ(w->PopupChapter->currentIndex(), -1);
    EXPECT_EQ(w->PopupAssign->count(), 16);
    EXPECT_EQ(w->PopupAssign->currentText(), QStringLiteral("16.  Revision"));
    EXPECT_EQ(w->iCurrAssignIndex, 15);
    EXPECT_EQ(w->PopupAssNumber->count(), 50);
    EXPECT_EQ(w->PopupAssNumber->currentIndex(), -1);
    EXPECT_EQ(w->PopupMarks->currentText(), QStringLiteral("1"));
    for (const char* n : {"PushRemove", "PushAdd", "PushModify", "PushMoveUp", "PushMoveDown", "PushClearAll",
                          "PopupExer", "StaticExer", "PopStartQues", "PopEndQues"})
        EXPECT_FALSE(enabled(n)) << n;
    EXPECT_TRUE(w->RadioInteractive->isChecked());
    EXPECT_EQ(w->RadioWorkAndSol->text().remove(QStringLiteral("&&")).count(QLatin1Char('&')), 0);
    EXPECT_EQ(w->StaticTotal->text(), QStringLiteral("Total Questions:  0"));
    EXPECT_EQ(w->StaticTotalMarks->text(), QStringLiteral("Total Test Marks:  0"));
    const auto& K = AlgebraCompKestal::P();
    EXPECT_TRUE(K.bQues);
    EXPECT_FALSE(K.bEg || K.bWsh || K.bSol);
    EXPECT_TRUE(K.SetQuestion.isEmpty());
    EXPECT_TRUE(w->ListSelections->isColumnHidden(4));

    // The buttons as placed from the window's width W: Preview at W - 112, Exit at
    // W - 476, Save Template... at W - 396, Open Template... at W - 254.
    const int W = content->width();
    ASSERT_EQ(W, 800);
    struct Place {
        const char* name;
        int left, width;
    };
    const Place places[] = {{"PushOK", W - 112, 92},       {"PushCancel", W - 476, 68},
                            {"PushSaveTemp", W - 396, 130}, {"PushOpenTemp", W - 254, 130},
                            {"PushMoveUp", W - 112, 92},    {"PushMoveDown", W - 112, 92},
                            {"PushRemove", W - 112, 92},    {"PushClearAll", W - 112, 92},
                            {"PushAdd", 158, 92}};
    for (const Place& p : places) {
        const QRect g = Child<QWidget>(w, QString::fromLatin1(p.name))->geometry();
        EXPECT_EQ(g.left(), p.left) << p.name;
        EXPECT_EQ(g.width(), p.width) << p.name;
    }
    EXPECT_EQ(w->PushModify->x() - w->PushAdd->x(), 104);
    EXPECT_EQ(w->StaticEndQues->x(), w->PopStartQues->x() + w->PopStartQues->width() + 8);
    EXPECT_EQ(w->PopEndQues->x(), w->StaticEndQues->x() + w->StaticEndQues->width() + 8);
    EXPECT_EQ(w->PushOK->y(), 484);
    EXPECT_EQ(w->StaticTotal->y(), 384) << "labels sit 2 pixels higher";
    EXPECT_EQ(w->ListSelections->geometry(), QRect(20, 96, 760, 214));
    // Every control lies inside the window.
    for (QWidget* c : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(content->rect().contains(c->geometry())) << c->objectName().toStdString();
}

// Tab goes through the window as it is laid out: row by row from the top, each row from
// the left, and the list of selections gives it back at one press.
TEST_F(RevisionWindowTest, TabFollowsTheLayout) {
    fill();
    w->ListSelections->selectRow(0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QWidget* content = w->centralWidget();
    QList<QWidget*> visited;
    w->RadioInteractive->setFocus(Qt::TabFocusReason);
    for (int k = 0; k < 60; ++k) {
        QWidget* f = QApplication::focusWidget();
        if (!f || visited.contains(f)) break;
        visited << f;
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    }
    ASSERT_GE(visited.size(), 15) << "Tab stops at every enabled control";
    QStringList names, laidOut;
    QList<QWidget*> sorted = visited;
    // Controls whose middles lie within a few pixels of each other stand in one row.
    auto middle = [content](QWidget* c) { return c->mapTo(content, QPoint(0, c->height() / 2)).y(); };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](QWidget* a, QWidget* b) { return middle(a) < middle(b); });
    QHash<QWidget*, int> rowOf;
    for (int i = 0, row = 0; i < sorted.size(); ++i) {
        if (i > 0 && middle(sorted[i]) - middle(sorted[i - 1]) > 6) ++row;
        rowOf[sorted[i]] = row;
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&](QWidget* a, QWidget* b) {
        return rowOf[a] != rowOf[b] ? rowOf[a] < rowOf[b]
                                    : a->mapTo(content, QPoint()).x() < b->mapTo(content, QPoint()).x();
    });
    for (QWidget* c : visited)
        names << c->objectName();
    for (QWidget* c : sorted)
        laidOut << c->objectName();
    EXPECT_EQ(names, laidOut);
}

TEST_F(RevisionWindowTest, RowsAreAddedInsertedMovedRemovedAndNeverOverlap) {
    add(1, 3, 1, 5);
    EXPECT_EQ(cells(0), (QStringList{"1.  Whole Numbers", "3.  Addition", "1", "5", "QWHO3", "1"}));
    EXPECT_EQ(w->SelectedRow(), -1) << "an append leaves nothing selected";
    EXPECT_FALSE(w->bHasSavedTemplate);

    // 5-10 of the same exercise shares question 5.
    add(1, 3, 5, 10);
    EXPECT_EQ(w->ListSelections->rowCount(), 1);
    EXPECT_EQ(talk.headlines().last(), QStringLiteral("Overlapping Exercise Selections."));
    EXPECT_EQ(w->SelectedRow(), 0);
    w->ListSelections->clearSelection();
    add(1, 3, 6, 10, 3);
    add(1, 4, 1, 2);
    ASSERT_EQ(w->ListSelections->rowCount(), 3);

    // Insert above the selected row, which stays selected.
    w->ListSelections->selectRow(1);
    add(1, 5, 1, 1);
    EXPECT_EQ(cells(1)[4], QStringLiteral("QWHO5"));
    EXPECT_EQ(w->SelectedRow(), 2);
    EXPECT_EQ(cells(2)[2], QStringLiteral("6"));
    EXPECT_EQ(w->StaticTotal->text(), QStringLiteral("Total Questions:  13"));
    EXPECT_EQ(w->StaticTotalMarks->text(), QStringLiteral("Total Test Marks:  23"));

    // Button states follow the selection.
    w->ListSelections->selectRow(0);
    EXPECT_TRUE(enabled("PushRemove"));
    EXPECT_FALSE(enabled("PushMoveUp"));
    EXPECT_TRUE(enabled("PushMoveDown"));
    w->ListSelections->selectRow(3);
    EXPECT_TRUE(enabled("PushMoveUp"));
    EXPECT_FALSE(enabled("PushMoveDown"));
    // Modify only while the row's exercise is the one in the editors.
    w->ListSelections->selectRow(1);
    EXPECT_TRUE(enabled("PushModify")) << "the editors hold exercise 5 of the last add";
    w->ListSelections->selectRow(2);
    EXPECT_FALSE(enabled("PushModify"));
    w->PopupExer->setCurrentIndex(2);
    EXPECT_TRUE(enabled("PushModify"));

    // Move Up takes all six cells with it.
    const QStringList moved = cells(2);
    Click(w, QStringLiteral("PushMoveUp"));
    EXPECT_EQ(cells(1), moved);
    EXPECT_EQ(w->SelectedRow(), 1);

    // Modify to a range overlapping only its own old range.
    w->PopStartQues->setCurrentIndex(7);
    w->PopEndQues->setCurrentIndex(11);
    Click(w, QStringLiteral("PushModify"));
    EXPECT_EQ(cells(1)[2], QStringLiteral("8"));
    EXPECT_EQ(cells(1)[3], QStringLiteral("12"));
    // ... but not onto the range of another row of the exercise.
    w->PopStartQues->setCurrentIndex(0);
    Click(w, QStringLiteral("PushModify"));
    EXPECT_EQ(talk.headlines().last(), QStringLiteral("Overlapping Exercise Selections."));
    EXPECT_EQ(cells(1)[2], QStringLiteral("8"));

    // Removing the last row selects the new last row.
    w->ListSelections->selectRow(3);
    Click(w, QStringLiteral("PushRemove"));
    EXPECT_EQ(w->ListSelections->rowCount(), 3);
    EXPECT_EQ(w->SelectedRow(), 2);

    // Start and end keep their order.
    w->PopStartQues->setCurrentIndex(9);
    w->PopEndQues->setCurrentIndex(4);
    EXPECT_EQ(w->PopStartQues->currentText(), QStringLiteral("5"));
    w->PopStartQues->setCurrentIndex(7);
    EXPECT_EQ(w->PopEndQues->currentText(), QStringLiteral("8"));

    // Clear All on unsaved rows asks; "No" keeps everything.
    talk.yesNo = {false, true};
    Click(w, QStringLiteral("PushClearAll"));
    EXPECT_EQ(w->ListSelections->rowCount(), 3);
    Click(w, QStringLiteral("PushClearAll"));
    EXPECT_EQ(w->ListSelections->rowCount(), 0);
    EXPECT_FALSE(enabled("PushClearAll"));
    EXPECT_EQ(w->StaticTotal->text(), QStringLiteral("Total Questions:  0"));
}

TEST_F(RevisionWindowTest, FiftyQuestionsAreTheLimitAndTheRowStillGoesIn) {
    add(1, 3, 1, 25);
    add(1, 5, 1, 25);
    EXPECT_FALSE(talk.headlines().contains(QStringLiteral("Too Many Questions.")));
    add(1, 7, 1, 1);
    EXPECT_EQ(talk.headlines().last(), QStringLiteral("Too Many Questions."));
    EXPECT_EQ(w->ListSelections->rowCount(), 3);
    EXPECT_EQ(AlgebraCompKestal::P().NumberOfQuestions, 51);
    // A preview of 51 is refused and builds nothing.
    w->PopupAssNumber->setCurrentIndex(0);
    w->EditHeading1->setText(QStringLiteral("Big"));
    int runs = 0;
    const auto saved = MiscQuestions::Hooks();
    MiscQuestions::Hooks().runSet = [&] { ++runs; };
    Click(w, QStringLiteral("PushOK"));
    MiscQuestions::Hooks() = saved;
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(RevisionWindowTest, TheAssignmentFollowsTheRowsChapter) {
    // With an empty list an assignment also picks the chapter in the editors.
    w->PopupAssign->setCurrentIndex(5);
    EXPECT_EQ(w->PopupChapter->currentText(), QStringLiteral("6.  Decimals"));
    w->PopupAssign->setCurrentIndex(15);
    EXPECT_EQ(w->PopupChapter->currentText(), QStringLiteral("6.  Decimals"));

    // Assigned to chapter 7, a first row of chapter 3 moves it to chapter 3.
    w->PopupAssign->setCurrentIndex(6);
    add(3, 1, 1, 2);
    EXPECT_EQ(w->PopupAssign->currentIndex(), 2);
    EXPECT_EQ(w->iChapAssignIndex, 2);
    // Another chapter is refused and the choice goes back.
    w->PopupAssign->setCurrentIndex(4);
    EXPECT_EQ(talk.headlines().last(), QStringLiteral("Assign to Chapter Choices"));
    EXPECT_EQ(w->PopupAssign->currentIndex(), 2);
    w->PopupAssign->setCurrentIndex(15);
    EXPECT_EQ(w->PopupAssign->currentIndex(), 15);
    // A row of a second chapter leaves only Revision.
    add(5, 1, 1, 2);
    EXPECT_EQ(w->iChapAssignIndex, 15);
    EXPECT_EQ(w->PopupAssign->currentIndex(), 15);
    w->PopupAssign->setCurrentIndex(2);
    EXPECT_EQ(w->PopupAssign->currentIndex(), 15);
}

TEST_F(RevisionWindowTest, TheTypeChangesLabelsHeadingCaptionAndFlagsButNotTheSavedState) {
    add(1, 3, 1, 12);
    w->bHasSavedTemplate = true;
    struct Case {
        CrossRadioButton* MiscQuestions::*radio;
        const char *exer, *start, *end, *heading, *caption, *total;
        bool q, eg, wsh;
    };
    const Case cases[] = {
        {&MiscQuestions::RadioExample, "Top&ic:", "Start at Exam&ple:", "E&nd at Example:", "Topic",
         "&Create", "Total Examples:  12", false, true, false},
        {&MiscQuestions::RadioTest, "Top&ic:", "Start at &Question:", "E&nd at Question:", "Topic", "&Create",
         "Total Questions:  12", false, false, true},
        {&MiscQuestions::RadioWorkAndSol, "Top&ic:", "Start at &Question:", "E&nd at Question:", "Topic",
         "&Create", "Total Questions:  12", false, false, true},
        {&MiscQuestions::RadioInteractive, "Exerc&ise:", "Start at &Question:", "E&nd at Question:",
         "Exercise", "&Preview", "Total Questions:  12", true, false, false},
    };
    for (const Case& c : cases) {
        (w->*c.radio)->click();
        EXPECT_EQ(w->StaticExer->text(), QString::fromLatin1(c.exer));
        EXPECT_EQ(w->StaticStartQues->text(), QString::fromLatin1(c.start));
        EXPECT_EQ(w->StaticEndQues->text(), QString::fromLatin1(c.end));
        EXPECT_EQ(w->ListSelections->horizontalHeaderItem(1)->text(), QString::fromLatin1(c.heading));
        EXPECT_EQ(w->PushOK->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(w->StaticTotal->text(), QString::fromLatin1(c.total));
        const auto& K = AlgebraCompKestal::P();
        EXPECT_EQ(K.bQues, c.q);
        EXPECT_EQ(K.bEg, c.eg);
        EXPECT_EQ(K.bWsh, c.wsh);
        EXPECT_EQ(K.bSol, c.wsh);
        EXPECT_TRUE(w->bHasSavedTemplate);
    }
}

TEST_F(RevisionWindowTest, TypedNamesWithMarkupOrPathCharactersAreRefused) {
    fill();
    const fw::FolderItem file(folder("user") + QStringLiteral("/bad.txt"));
    for (const char* name : {"Re<b>vision", "a/b", "Tilde~name", "..\\up"}) {
        w->EditHeading1->setText(QString::fromLatin1(name));
        dialogs.saves = {file};
        Click(w, QStringLiteral("PushSaveTemp"));
        EXPECT_EQ(talk.headlines().last(), QStringLiteral("Invalid Name.")) << name;
        EXPECT_TRUE(dialogs.saves.size() == 1) << "no save dialog for " << name;
        dialogs.saves.clear();
    }
    EXPECT_FALSE(file.Exists());
}

TEST_F(RevisionWindowTest, ATemplateSavedAndOpenedAgainGivesTheSameWindow) {
    fill();
    w->RadioTest->click();
    const fw::FolderItem file(folder("user") + QStringLiteral("/Yr7Rev_Ch16_Topic18_Revision.txt"));
    talk.yesNo = {true}; // no network folder: save to the user folder?
    dialogs.saves = {file};
    Click(w, QStringLiteral("PushSaveTemp"));
    ASSERT_TRUE(file.Exists());
    // Rows of one chapter leave an assignment to Revision where it was.
    EXPECT_EQ(dialogs.saveRequests.last().suggestedName, QStringLiteral("Yr7Rev_Ch16_Topic18_Revision.txt"));
    EXPECT_TRUE(w->bHasSavedTemplate);
    EXPECT_TRUE(w->bHasExportedTemplate);
    const RevisionTemplate::Template saved = w->CurrentTemplate();

    // Clear (saved: no question), then open it again from the File menu.
    Click(w, QStringLiteral("PushClearAll"));
    w->RadioExample->click();
    ASSERT_EQ(w->ListSelections->rowCount(), 0);
    App* app = App::_NewAppInstance();
    MiscQuestions* again = w;
    again->close();
    Flush();
    w = MiscQuestions::Instance();
    w->show();
    talk.yesNo = {true}; // open from the user folder?
    dialogs.opens = {file};
    EXPECT_TRUE(app->Menus().Dispatch(QStringLiteral("MainMenuOpen"), w));
    EXPECT_EQ(w->CurrentTemplate(), saved);
    EXPECT_TRUE(w->RadioTest->isChecked());
    EXPECT_EQ(w->ListSelections->horizontalHeaderItem(1)->text(), QStringLiteral("Topic"));
    EXPECT_EQ(w->StaticTotal->text(), QStringLiteral("Total Questions:  13"));
    EXPECT_TRUE(w->bHasSavedTemplate);
    EXPECT_TRUE(w->PushClearAll->isEnabled());
    // Save As from the menu runs the same save: nothing asked beyond the user folder.
    talk.yesNo = {false};
    EXPECT_TRUE(app->Menus().Dispatch(QStringLiteral("MainMenuSave"), w));
    EXPECT_TRUE(talk.headlines().contains(QStringLiteral("Save Revision Template.")));
    // Print and "Create Revision Material..." are not the window's.
    EXPECT_FALSE(app->Menus().Dispatch(QStringLiteral("MainMenuPrint"), w));
    EXPECT_FALSE(app->Menus().Dispatch(QStringLiteral("MainMenuMisc"), w));
    w->bHasSavedTemplate = true;
    w->close();
    Flush();
    App::Destroy();
    w = nullptr;
}

TEST_F(RevisionWindowTest, ANetworkTemplateBecomesTheStudentsRevisionExerciseWithTheSameQuestions) {
    auto& K = AlgebraCompKestal::P();
    K.bSaveFilesToNetwork = true;
    K.NetworkMiscDir = fw::FolderItem(folder("network"));
    fill();
    const fw::FolderItem file(folder("network") + QStringLiteral("/Yr7Rev_Ch1_Topic18_Revision.txt"));
    talk.three = {QStringLiteral("Altern")};
    dialogs.saves = {file};
    Click(w, QStringLiteral("PushSaveTemp"));
    ASSERT_TRUE(file.Exists());
    // Escape and the close box take the cancel role: it must be the button that does nothing.
    EXPECT_EQ(talk.threeCaptions,
              (QStringList{"User Folder", "Network Folder", "Cancel"}));
    EXPECT_TRUE(talk.headlines().contains(QStringLiteral("New Interactive Exercise Available.")));
    EXPECT_TRUE(K.sWhichFolder.isEmpty());

    // The list of revision exercises was reloaded: the template is offered.
    int found = -1;
    for (int r = 0; r <= K.aRevise.Ubound(1); ++r)
        if (K.aRevise(r, 0).StringValue() == QStringLiteral("18.  Revision")) found = r;
    ASSERT_GE(found, 0);
    EXPECT_EQ(K.aRevise(found, 1).StringValue(), QStringLiteral("QMIS"));
    EXPECT_EQ(K.aRevise(found, 2).IntegerValue(), 13);
    const auto rows = w->Rows();
    ASSERT_FALSE(RevisionRun::LoadRevisionExercise(found).has_value());
    QStringList offered, built;
    for (int r = 1; r <= K.NumberOfQuestions; ++r)
        offered << K.QuesAry(r, 1) + QStringLiteral(":") + K.QuesAry(r, 5);
    for (const auto& item : RevisionSelections::ItemRows(rows))
        built << item.code + QStringLiteral(":") + fw::CStr(item.item);
    EXPECT_EQ(offered, built);
    EXPECT_EQ(offered.size(), 13);

    // The location question's cancel role writes nothing and opens no dialog.
    w->EditHeading1->setText(QStringLiteral("Other"));
    talk.three = {QStringLiteral("Cancel")};
    const int before = int(dialogs.saveRequests.size());
    Click(w, QStringLiteral("PushSaveTemp"));
    EXPECT_EQ(dialogs.saveRequests.size(), before);
}

// Whether another file of the chosen name is replaced is the save dialog's question (the
// real one asks it, see below): the window asks no second one, and the template then
// replaces the file whole.
TEST_F(RevisionWindowTest, AnotherFileIsReplacedOnlyWhenTheTeacherSaysSo) {
    fill();
    const fw::FolderItem file(folder("user") + QStringLiteral("/notes.txt"));
    // Longer than a template, so that a template written over it in place would leave a tail.
    const QByteArray notes = QByteArray("my notes") + QByteArray(20000, 'x');
    QFile f(file.Path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(notes);
    f.close();
    // The teacher does not want it replaced, so the dialog ends cancelled.
    talk.yesNo = {true};
    dialogs.saves = {fw::FolderItem()};
    Click(w, QStringLiteral("PushSaveTemp"));
    EXPECT_EQ(talk.headlines(), QStringList{QStringLiteral("Save Revision Template.")});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), notes);
    f.close();
    EXPECT_FALSE(w->bHasSavedTemplate);
    // The teacher chose the file in the dialog: no second question.
    talk.shown.clear();
    talk.yesNo = {true};
    dialogs.saves = {file};
    Click(w, QStringLiteral("PushSaveTemp"));
    EXPECT_EQ(talk.headlines(), QStringList{QStringLiteral("Save Revision Template.")});
    EXPECT_TRUE(w->bHasSavedTemplate);
    EXPECT_TRUE(RevisionTemplate::Read(file).value.has_value());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), RevisionTemplate::FileContent(w->CurrentTemplate()).toUtf8());
    f.close();
}

// The program's own save dialog asks whether to replace a file of the chosen name, and it
// is the only question about it: "No" leaves the file as it was, "Yes" saves the template
// over it with nothing more asked.
TEST_F(RevisionWindowTest, TheRealSaveDialogAsksTheOnlyReplaceQuestion) {
    fill();
    const QString path = folder("user") + QStringLiteral("/notes.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("my notes");
    f.close();
    ResultsFileDialogs real;
    Results::SetFileDialogs(&real);
    QStringList replaceQuestions;
    // Types the file's name into the save dialog and answers the dialog's own question.
    auto chooseFileAndAnswer = [&](QMessageBox::StandardButton answer) {
        QTimer::singleShot(0, [&replaceQuestions, path, answer] {
            WaitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; });
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            QTimer::singleShot(0, [&replaceQuestions, answer] {
                WaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    replaceQuestions << box->text();
                    if (QAbstractButton* b = box->button(answer)) b->click();
                    else box->reject();
                }
            });
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // the dialog's own OK, checks included
            if (dialog->isVisible()) dialog->reject();
        });
    };

    talk.yesNo = {true};
    chooseFileAndAnswer(QMessageBox::No);
    Click(w, QStringLiteral("PushSaveTemp"));
    ASSERT_EQ(replaceQuestions.size(), 1) << "the save dialog did not ask about replacing the file";
    EXPECT_TRUE(replaceQuestions[0].contains(QStringLiteral("notes.txt")));
    EXPECT_EQ(talk.headlines(), QStringList{QStringLiteral("Save Revision Template.")});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("my notes"));
    f.close();
    EXPECT_FALSE(w->bHasSavedTemplate);

    talk.shown.clear();
    talk.yesNo = {true};
    chooseFileAndAnswer(QMessageBox::Yes);
    Click(w, QStringLiteral("PushSaveTemp"));
    EXPECT_EQ(replaceQuestions.size(), 2);
    EXPECT_EQ(talk.headlines(), QStringList{QStringLiteral("Save Revision Template.")});
    EXPECT_TRUE(w->bHasSavedTemplate);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), RevisionTemplate::FileContent(w->CurrentTemplate()).toUtf8());
    f.close();
    Results::SetFileDialogs(&dialogs);
}

// A named pipe, a socket, a device or a folder where the template would go is refused
// with the permission message at once: the window asks nothing about replacing it.
TEST_F(RevisionWindowTest, WhatIsNotARegularFileIsRefusedBeforeTheReplaceQuestion) {
    fill();
    for (const SpecialKind kind : kSpecialKinds) {
        SCOPED_TRACE(SpecialKindName(kind));
        const QString path = folder("user") + QStringLiteral("/Yr7Rev18.txt");
        MakeSpecial(kind, path);
        talk.shown.clear();
        talk.yesNo = {true}; // save in the user's own folder
        dialogs.saves = {fw::FolderItem(path)};
        Click(w, QStringLiteral("PushSaveTemp"));
        const QStringList expected = {QStringLiteral("Save Revision Template."),
                                      QStringLiteral("Write Permission is Denied under this User Login")};
        EXPECT_EQ(talk.headlines(), expected);
        EXPECT_FALSE(w->bHasSavedTemplate);
        EXPECT_FALSE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
            << "a file was put in its place";
        if (kind == SpecialKind::Folder)
            QDir().rmdir(path);
        else
            QFile::remove(path);
    }
}

TEST_F(RevisionWindowTest, HostileTemplatesAreRefusedWithAMessageAndChangeNothing) {
    fill();
    w->bHasSavedTemplate = true;
    const RevisionTemplate::Template before = w->CurrentTemplate();
    RevisionTemplate::Template good = before;
    auto encode = [](const QString& text) { return UF::EncWrapper(text) + QStringLiteral("\r\n"); };
    const QString valid = RevisionTemplate::TemplateText(good);
    auto swap = [&](const char* from, const char* to) {
        QString t = valid;
        t.replace(QString::fromLatin1(from), QString::fromLatin1(to));
        return encode(t);
    };
    struct Case {
        const char* name;
        QString content;
    };
    const Case cases[] = {
        {"plain_text", QStringLiteral("just some notes\n")},
        {"other_edition", swap("7Template File", "8Template File")},
        {"end_before_start", swap("~1~10~QWHO3~", "~10~1~QWHO3~")},
        {"huge_count", swap("~1~10~QWHO3~", "~1~99999~QWHO3~")},
        {"unknown_code", swap("~QWHO3~", "~QZZZ9~")},
        {"code_from_another_chapter", swap("~QWHO3~", "~QDEC1~")},
        {"empty_cell", swap("3.  Addition", "")},
        {"tag_in_title", swap("3.  Addition", "3.  Add<i>ition")},
        {"assigned_to_a_foreign_chapter", swap("<AssignToChapterIndex>15", "<AssignToChapterIndex>4")},
        {"path_in_name", swap("<EditHeading1>Revision", "<EditHeading1>../../Revision")},
    };
    int k = 0;
    for (const Case& c : cases) {
        const fw::FolderItem file(folder("user") + QStringLiteral("/hostile%1.txt").arg(++k));
        QFile f(file.Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content.toUtf8());
        f.close();
        const int messages = int(talk.shown.size());
        talk.yesNo = {true};
        dialogs.opens = {file};
        Click(w, QStringLiteral("PushOpenTemp"));
        ASSERT_GT(talk.shown.size(), messages + 1) << c.name;
        EXPECT_EQ(talk.shown.last().title, QStringLiteral("Invalid File")) << c.name;
        EXPECT_EQ(w->CurrentTemplate(), before) << c.name;
        EXPECT_TRUE(w->bHasSavedTemplate) << c.name;
    }
}

TEST_F(RevisionWindowTest, ClosingWithUnsavedRowsAsksAndStaysOpenWhenTheSaveDidNotHappen) {
    add(1, 3, 1, 5);
    // The close box: "Yes", but the selections are incomplete, so nothing is saved.
    talk.yesNo = {true};
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(talk.headlines().contains(QStringLiteral("Save Revision Template Data?")));
    EXPECT_EQ(talk.headlines().last(), QStringLiteral("Assign a Number to the Exercise, Example Sheet or Worksheet."));
    EXPECT_TRUE(w->isVisible());
    // Exit: "Yes" and a cancelled save dialog keeps the window too.
    w->PopupAssNumber->setCurrentIndex(1);
    w->EditHeading1->setText(QStringLiteral("Revision"));
    talk.yesNo = {true, true};
    Click(w, QStringLiteral("PushCancel"));
    Flush();
    ASSERT_EQ(MiscQuestions::Existing(), w);
    EXPECT_EQ(dialogs.saveRequests.size(), 1);
    // "No" lets it go.
    talk.yesNo = {false};
    Click(w, QStringLiteral("PushCancel"));
    Flush();
    EXPECT_EQ(MiscQuestions::Existing(), nullptr);
    w = nullptr;
    // A new window starts empty; a title without rows closes without a question.
    w = MiscQuestions::Instance();
    w->show();
    w->EditHeading1->setText(QStringLiteral("Only a title"));
    EXPECT_TRUE(w->close());
    w = nullptr;
}

// "Save Revision Template Data?" ended without an answer (its box closed, or the
// session ending) neither saves nor lets the rows go: whatever asked does not happen.
TEST_F(RevisionWindowTest, AQuestionEndedWithoutAnAnswerKeepsTheRowsAndTheWindow) {
    fill();
    const RevisionTemplate::Template before = w->CurrentTemplate();
    talk.yesNo = {std::nullopt};
    EXPECT_FALSE(w->close()) << "the close box";
    talk.yesNo = {std::nullopt};
    Click(w, QStringLiteral("PushCancel"));
    Flush();
    ASSERT_EQ(MiscQuestions::Existing(), w) << "Exit";
    talk.yesNo = {std::nullopt};
    Click(w, QStringLiteral("PushOpenTemp"));
    EXPECT_EQ(dialogs.openCount, 0) << "no other template opened over the rows";
    talk.yesNo = {std::nullopt};
    Click(w, QStringLiteral("PushClearAll"));
    EXPECT_EQ(talk.headlines().count(QStringLiteral("Save Revision Template Data?")), 3);
    EXPECT_TRUE(talk.headlines().contains(QStringLiteral("Delete Revision Template Contents.")));
    EXPECT_EQ(w->CurrentTemplate(), before);
    EXPECT_FALSE(w->bHasSavedTemplate);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(dialogs.saveRequests.isEmpty());
}

// At the end of the session unsaved rows are written as a new file where the save
// dialog would open for the user folder, under the name it would suggest; a file of
// that name is never replaced, and rows not numbered or named yet are kept under the
// first number and a name the program gives them.
TEST_F(RevisionWindowTest, UnsavedRowsAreKeptAsANewFileAtTheEndOfTheSession) {
    const QString user = folder("user");
    const QString suggested = user + QStringLiteral("/Yr7Rev_Ch16_Topic18_Revision.txt");
    QFile taken(suggested);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("another teacher's template");
    taken.close();

    fill();
    const RevisionTemplate::Template rows = w->CurrentTemplate();
    const fw::FolderItem kept = w->KeepUnsavedTemplate();
    EXPECT_EQ(kept.Path(), user + QStringLiteral("/Yr7Rev_Ch16_Topic18_Revision_2.txt"));
    const RevisionTemplate::ReadResult read = RevisionTemplate::Read(kept);
    ASSERT_TRUE(read.value.has_value());
    EXPECT_EQ(read.value->rows, rows.rows);
    EXPECT_EQ(read.value->name, QStringLiteral("Revision"));
    QFile again(suggested);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("another teacher's template"));
    EXPECT_TRUE(w->bHasSavedTemplate);
    EXPECT_TRUE(w->KeepUnsavedTemplate().IsNull()) << "kept once";
    EXPECT_TRUE(w->close()) << "nothing left to ask about";
    Flush();

    // Rows without a number or a name: a save would ask for them first; nothing can be
    // asked now, and the rows are kept all the same, in a template that opens again.
    w = MiscQuestions::Instance();
    w->show();
    add(1, 3, 1, 5);
    const fw::FolderItem unnamed = w->KeepUnsavedTemplate();
    ASSERT_FALSE(unnamed.IsNull()) << "the rows were lost";
    EXPECT_TRUE(unnamed.Name().endsWith(QStringLiteral("_Unsaved_Template.txt"))) << unnamed.Name().toStdString();
    const RevisionTemplate::ReadResult reread = RevisionTemplate::Read(unnamed);
    ASSERT_TRUE(reread.value.has_value());
    EXPECT_EQ(reread.value->name, QStringLiteral("Unsaved Template"));
    EXPECT_EQ(reread.value->assignNumber, QStringLiteral("1"));
    EXPECT_EQ(QDir(user).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(w->bHasSavedTemplate);
}

TEST_F(RevisionWindowTest, TheRightTeacherPasswordOpensTheWindowAndTheWrongOneNothing) {
    w->bHasSavedTemplate = true;
    w->close();
    Flush();
    w = nullptr;
    TempDir program;
    program.writeFile(QStringLiteral("bin/velquin"), "program");
    program.writeFile(QStringLiteral("bin/resources/settings/.keep"), "");
    UF::SetExecutableFileForTesting(program.filePath(QStringLiteral("bin/velquin")));
    PWord::InstallOpener();
    MiscQuestions::InstallOpener();
    // With the window installed, "Create Revision Material..." is offered again.
    ProgramServices::DisableCommandsWithoutWindows(true);
    EXPECT_TRUE(MainMenuMisc()->Enabled());
    auto attempt = [&](const QString& typed) {
        PWord::ShowFor(MainMenuMisc());
        Child<QLineEdit>(PWord::Existing(), QStringLiteral("PassBox"))->setText(typed);
        Click(PWord::Existing(), QStringLiteral("PushOK"));
        Flush();
    };
    attempt(QStringLiteral("wrong password"));
    EXPECT_EQ(MiscQuestions::Existing(), nullptr);
    EXPECT_EQ(talk.headlines().last(), QStringLiteral("Incorrect Password."));
    attempt(QStringLiteral("VelquinHub"));
    ASSERT_NE(MiscQuestions::Existing(), nullptr);
    EXPECT_TRUE(MiscQuestions::Existing()->isVisible());
    EXPECT_EQ(PWord::Existing(), nullptr);
    w = MiscQuestions::Existing();
    UF::SetExecutableFileForTesting(QString());
    PWord::Hooks() = {};
    ChangePresentation1::Openers().showPasswordWindow = {};
    MenuBar1::ResetShared();
}

TEST_F(RevisionWindowTest, APictureOfTheWindowForAPersonToLookAt) {
    fill();
    add(3, 2, 4, 6, 5);
    w->RadioTest->click();
    w->ListSelections->selectRow(1);
    const QImage picture = w->grab().toImage();
    EXPECT_EQ(picture.width(), w->width());
    const QString out = QStringLiteral(PRINT_PICTURES_DIR) + QStringLiteral("/revision_window.png");
    QDir().mkpath(QStringLiteral(PRINT_PICTURES_DIR));
    EXPECT_TRUE(picture.save(out));
    // The example sheet's wording, and the window as it opens, for a look too.
    w->RadioExample->click();
    EXPECT_TRUE(w->grab().toImage().save(QStringLiteral(PRINT_PICTURES_DIR) +
                                         QStringLiteral("/revision_window_example.png")));
    // No two controls overlap, and every label holds its text.
    const QList<QWidget*> controls = w->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (int a = 0; a < controls.size(); ++a)
        for (int b = a + 1; b < controls.size(); ++b)
            if (controls[a]->isVisible() && controls[b]->isVisible()) {
                EXPECT_FALSE(controls[a]->geometry().intersects(controls[b]->geometry()))
                    << controls[a]->objectName().toStdString() << " and " << controls[b]->objectName().toStdString();
            }
    for (auto* label : w->centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // A label's keyboard letter is drawn underlined, not as an ampersand.
        const int needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width();
        EXPECT_LE(needed, label->width()) << label->objectName().toStdString();
    }
    for (auto* b : w->centralWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        QString text = b->text();
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        const int extra = qobject_cast<QRadioButton*>(b) ? 22 : 8;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(text) + extra, b->width()) << b->objectName().toStdString();
    }
}


TEST_F(RevisionWindowTest, ADoubleClickLoadsTheRowIntoTheEditors) {
    add(1, 3, 2, 6, 4);
    add(3, 2, 1, 3, 1);
    ASSERT_EQ(w->PopupChapter->currentText(), QStringLiteral("3.  Multiples and Factors"));
    w->ListSelections_CellClick(1, 0);
    w->ListSelections_CellClick(0, 1);
    EXPECT_EQ(w->PopupChapter->currentText(), QStringLiteral("1.  Whole Numbers"));
    EXPECT_EQ(w->PopupExer->currentText(), QStringLiteral("3.  Addition"));
    EXPECT_EQ(w->PopStartQues->currentText(), QStringLiteral("2"));
    EXPECT_EQ(w->PopEndQues->currentText(), QStringLiteral("6"));
    EXPECT_EQ(w->PopupMarks->currentText(), QStringLiteral("4"));
    EXPECT_EQ(w->TempSetQues, QStringLiteral("QWHO3"));
    EXPECT_EQ(w->SelectedRow(), 0);
    EXPECT_TRUE(w->PushModify->isEnabled());
}

TEST_F(RevisionWindowTest, APreviewHidesTheWindowRunsTheSetAndLeavesTheRowsAsTheyWere) {
    fill();
    w->RadioTest->click();
    const RevisionTemplate::Template before = w->CurrentTemplate();
    w->bHasSavedTemplate = false;
    bool hidden = false;
    int items = 0, marksAtFirst = 0;
    QString chapterHeading;
    const auto saved = MiscQuestions::Hooks();
    MiscQuestions::Hooks().runSet = [&] {
        const auto& K = AlgebraCompKestal::P();
        hidden = !w->isVisible();
        items = K.NumberOfQuestions;
        marksAtFirst = K.MarksAry(1);
        chapterHeading = K.ChapterHeading;
    };
    Click(w, QStringLiteral("PushOK"));
    MiscQuestions::Hooks() = saved;
    EXPECT_TRUE(hidden);
    EXPECT_EQ(items, 13);
    EXPECT_EQ(marksAtFirst, 2);
    EXPECT_EQ(chapterHeading, QStringLiteral("Test:  Revision"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(AlgebraCompKestal::P().MarksAry.Ubound(), -1);
    EXPECT_EQ(w->CurrentTemplate(), before);
    EXPECT_FALSE(w->bHasSavedTemplate) << "a preview does not save";
}

TEST_F(RevisionWindowTest, TheContentsWindowIsHiddenWhileTheWindowIsOpen) {
    w->close();
    Flush();
    TopicsScreen* topics = TopicsScreen::Instance();
    topics->show();
    w = MiscQuestions::Instance();
    w->show();
    EXPECT_FALSE(topics->isVisible());
    // Escape is Exit.
    Key(w, Qt::Key_Escape);
    Flush();
    EXPECT_EQ(MiscQuestions::Existing(), nullptr);
    EXPECT_TRUE(topics->isVisible());
    w = nullptr;
    topics->close();
    Flush();
}

// Open Template... where the user has no documents folder: the teacher is told why, and
// offered the home folder (with the network folder where the school has one). Each case
// with the teacher's answer, the folder the file dialog then opens in, and no dialog where
// the teacher declined.
TEST_F(RevisionWindowTest, OpenTemplateWithoutADocumentsFolderSaysWhyAndOffersTheHomeFolder) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(documents.startsWith(home->path())) << documents.toStdString();
    ASSERT_TRUE(QDir(documents).removeRecursively());
    struct Case {
        const char* name;
        bool network;
        std::deque<std::optional<bool>> yesNo;
        std::deque<QString> three;
        QString openedIn; // empty: no file dialog
    };
    const QString network = folder(QStringLiteral("network/revision"));
    const Case cases[] = {
        {"home folder taken", false, {true}, {}, home->path()},
        {"home folder declined", false, {false}, {}, QString()},
        {"box closed", false, {std::nullopt}, {}, QString()},
        {"home folder rather than the network's", true, {}, {QStringLiteral("Action")}, home->path()},
        {"the network's folder", true, {}, {QStringLiteral("Altern")}, network},
        {"neither", true, {}, {QStringLiteral("Cancel")}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& K = AlgebraCompKestal::P();
        K.UserMiscDir = fw::FolderItem(home->path() + QStringLiteral("/no such folder"));
        K.bSaveFilesToNetwork = c.network;
        K.NetworkMiscDir = fw::FolderItem(network);
        talk.shown.clear();
        talk.yesNo = c.yesNo;
        talk.three = c.three;
        dialogs.openRequests.clear();
        Click(w, QStringLiteral("PushOpenTemp"));
        ASSERT_EQ(talk.headlines(), QStringList({QStringLiteral("No Documents Folder.")}));
        EXPECT_TRUE(talk.shown.first().explanation.contains(documents))
            << talk.shown.first().explanation.toStdString();
        if (c.openedIn.isEmpty()) {
            EXPECT_TRUE(dialogs.openRequests.isEmpty());
        } else {
            ASSERT_EQ(dialogs.openRequests.size(), 1);
            EXPECT_EQ(QDir(dialogs.openRequests.first().initialFolder.Path()).canonicalPath(),
                      QDir(c.openedIn).canonicalPath());
        }
    }
    // With the documents folder back, its own question is asked again.
    QDir().mkpath(documents);
    AlgebraCompKestal::P().bSaveFilesToNetwork = false;
    talk.shown.clear();
    talk.yesNo = {false};
    Click(w, QStringLiteral("PushOpenTemp"));
    EXPECT_EQ(talk.headlines(), QStringList({QStringLiteral("Open Revision Template.")}));
}

// Tab into the table puts the focus on a row, and that row is the one Remove, Move Up and
// Move Down act on: they are enabled at once, with no Space to choose it first.
TEST_F(RevisionWindowTest, ARowWithTheFocusCanBeRemoved) {
    fill();
    // The first row is current, as focus and arrows leave it, and no row is chosen.
    w->ListSelections->selectionModel()->setCurrentIndex(w->ListSelections->model()->index(0, 0),
                                                         QItemSelectionModel::NoUpdate);
    w->ListSelections->clearSelection();
    ASSERT_FALSE(enabled("PushRemove"));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->RadioInteractive->setFocus(Qt::TabFocusReason);
    for (int k = 0; k < 60 && !w->ListSelections->hasFocus(); ++k)
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(w->ListSelections->hasFocus());
    EXPECT_TRUE(enabled("PushRemove"));
    EXPECT_TRUE(enabled("PushMoveDown"));
    Click(w, QStringLiteral("PushRemove"));
    EXPECT_EQ(w->ListSelections->rowCount(), 1);
    EXPECT_EQ(cells(0).mid(0, 4), QStringList({QStringLiteral("1.  Whole Numbers"), cells(0).at(1),
                                               QStringLiteral("2"), QStringLiteral("4")}))
        << "the focused first row was removed";
}

} // namespace
