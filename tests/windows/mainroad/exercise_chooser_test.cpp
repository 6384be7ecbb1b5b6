// The exercise chooser: the exercises of the chapter that can be worked, the range
// choices, OK filling the question set, the "No Exercise Chosen." message, Cancel, the
// selection of a known exercise, and the chapter's revision exercises.
#include "MainRoadFixture.h"

#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "Controls.h"
#include "ExChos.h"
#include "Exercise.h"
#include "TopicsScreen.h"
#include <QListWidget>
#include <QTest>

using namespace velquin::test;

namespace {

class ChooserTest : public MainRoadFixture {
  protected:
    void SetUp() override {
        MainRoadFixture::SetUp();
        AlgebraCompKestal::P().ChapterHeading = QStringLiteral("Chapter 3.  Multiples and Factors");
    }
    static QStringList Rows(const Exercise& e) {
        QStringList rows;
        for (int k = 0; k < e.ListExercises->count(); ++k)
            rows << e.ListExercises->item(k)->text();
        return rows;
    }
    static int RowOf(const Exercise& e, const QString& title) {
        for (int k = 0; k < e.ListExercises->count(); ++k)
            if (e.ListExercises->item(k)->text() == title) return k;
        return -1;
    }
    // The exercises of chapter 3 that this build can run, as the chooser must list them.
    static QStringList AvailableTitles(int chapter) {
        QStringList titles;
        const QStringList all = Catalogue::ExerciseTitles(chapter);
        const QStringList codes = Catalogue::ExerciseCodes(chapter);
        for (int k = 0; k < all.size(); ++k)
            if (ExChos::WhyUnavailable(codes[k]).isEmpty()) titles << all[k];
        return titles;
    }
};

TEST_F(ChooserTest, ListsTheChaptersExercisesThatCanBeWorked) {
    Exercise chooser;
    EXPECT_EQ(chooser.objectName(), QStringLiteral("Exercise"));
    EXPECT_EQ(chooser.StaticTitle->text(), QStringLiteral("Chapter 3.  Multiples and Factors"));
    EXPECT_EQ(chooser.ChapterColumn(), 5);
    const QStringList expected = AvailableTitles(3);
    ASSERT_FALSE(expected.isEmpty()) << "no exercise of chapter 3 can be worked";
    EXPECT_EQ(Rows(chooser), expected);
    EXPECT_EQ(chooser.ListExercises->currentRow(), -1);
    for (const char* name : {"PopStartQues", "PopEndQues", "StaticStartQues", "StaticEndQues"})
        EXPECT_FALSE(Child<QWidget>(&chooser, QString::fromLatin1(name))->isEnabled()) << name;
}

// OK and Cancel stand where every dialog of the program has them: OK's right edge 20
// pixels and Cancel's 100 pixels from the window's right edge, on one row, inside it.
TEST_F(ChooserTest, OkAndCancelStandAtTheDialogsButtonPlaces) {
    Exercise chooser;
    chooser.show();
    const int w = chooser.width();
    EXPECT_EQ(chooser.PushOK->geometry(), QRect(w - 20 - 68, chooser.PushOK->y(), 68, 20));
    EXPECT_EQ(chooser.PushCancel->geometry(), QRect(w - 100 - 68, chooser.PushOK->y(), 68, 20));
    EXPECT_LE(chooser.PushOK->geometry().bottom(), chooser.height());
}

TEST_F(ChooserTest, OkWithoutAnExerciseAsksForOneAndStaysOpen) {
    Exercise chooser;
    chooser.show();
    // A row that is only current (focus makes the first one current) is not chosen.
    chooser.ListExercises->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    EXPECT_FALSE(chooser.PopStartQues->isEnabled());
    Click(&chooser, QStringLiteral("PushOK"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].message, QStringLiteral("No Exercise Chosen."));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Make a Selection"));
    EXPECT_EQ(messages.shown[0].explanation,
              QStringLiteral("Please choose an exercise before clicking the OK button."));
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_EQ(chooser.result(), 0);
}

// A row that is only current looks like every other row; a chosen row is marked.
TEST_F(ChooserTest, OnlyAChosenRowLooksChosen) {
    Exercise chooser;
    chooser.show();
    chooser.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
    QListWidget* list = chooser.ListExercises;
    ASSERT_GT(list->count(), 1);
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    ASSERT_TRUE(list->selectedItems().isEmpty());
    const QImage onlyCurrent = list->grab().toImage();
    list->selectionModel()->clearCurrentIndex();
    const QImage nothing = list->grab().toImage();
    EXPECT_EQ(onlyCurrent, nothing);
    list->setCurrentRow(0);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_NE(list->grab().toImage(), nothing);
}

// Focus makes the first row current without choosing it. The first arrow key chooses
// that row instead of stepping past it or doing nothing, so Return then takes it.
TEST_F(ChooserTest, TheFirstArrowKeyChoosesTheFirstRow) {
    const struct {
        const char* name;
        Qt::Key key;
    } cases[] = {
        {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}, {"Home", Qt::Key_Home}, {"Page Up", Qt::Key_PageUp}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        auto& K = AlgebraCompKestal::P();
        K.SetQuestion.clear();
        Exercise chooser;
        chooser.show();
        chooser.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
        QListWidget* list = chooser.ListExercises;
        ASSERT_GT(list->count(), 2);
        list->setFocus(Qt::TabFocusReason);
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        ASSERT_TRUE(list->selectedItems().isEmpty());

        QTest::keyClick(list, c.key);
        EXPECT_EQ(chooser.SelectedRow(), 0);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_TRUE(chooser.PopStartQues->isEnabled());
        // Once a row is chosen the keys move as usual.
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(chooser.SelectedRow(), 1);
        QTest::keyClick(list, Qt::Key_Home);
        EXPECT_EQ(chooser.SelectedRow(), 0);

        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_TRUE(messages.shown.isEmpty())
            << messages.headlines().join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(chooser.result(), int(QDialog::Accepted));
        EXPECT_EQ(K.QuesAry(0, 1),
                  Catalogue::ExerciseCodes(3)[Catalogue::ExerciseTitles(3).indexOf(list->item(0)->text())]);
    }
}

// Choosing an exercise fills the range choices; OK fills one row per question with the
// code and the item number, and the cycle may go on.
TEST_F(ChooserTest, OkFillsTheQuestionSetFromTheRange) {
    auto& K = AlgebraCompKestal::P();
    K.bGotoTopicsScreen = true;
    K.bMiscQues = true;
    Exercise chooser;
    chooser.show();
    const int row = RowOf(chooser, QStringLiteral("8.  Prime Numbers"));
    ASSERT_GE(row, 0);
    chooser.ListExercises->setCurrentRow(row);
    EXPECT_EQ(K.SetQuestion, QStringLiteral("QFAC43"));
    EXPECT_EQ(K.SubTopicHeading, QStringLiteral("8.  Prime Numbers"));
    EXPECT_TRUE(chooser.PopStartQues->isEnabled());
    EXPECT_EQ(chooser.PopStartQues->count(), 27); // the different primes it can ask for
    EXPECT_EQ(chooser.PopStartQues->currentText(), QStringLiteral("1"));
    EXPECT_EQ(chooser.PopEndQues->currentText(), QStringLiteral("10"));
    chooser.PopStartQues->setCurrentIndex(4);
    chooser.PopEndQues->setCurrentIndex(6);
    Click(&chooser, QStringLiteral("PushOK"));

    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(chooser.result(), int(QDialog::Accepted));
    EXPECT_EQ(K.NumberOfQuestions, 3);
    EXPECT_EQ(K.QuesAry.Ubound(1), 3);
    EXPECT_EQ(K.QuesAry(0, 1), QStringLiteral("QFAC43"));
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(K.QuesAry(r, 1), QStringLiteral("QFAC43"));
        EXPECT_EQ(K.QuesAry(r, 5), QString::number(4 + r));
    }
    EXPECT_EQ(K.aYPosForDraw.Ubound(), 3);
    EXPECT_EQ(K.iQNumAdj, 0);
    EXPECT_FALSE(K.bGotoTopicsScreen);
    EXPECT_FALSE(K.bMiscQues);
}

TEST_F(ChooserTest, ABackwardsRangeIsRefusedAndChangesNothing) {
    auto& K = AlgebraCompKestal::P();
    K.bGotoTopicsScreen = true;
    Exercise chooser;
    chooser.show();
    chooser.ListExercises->setCurrentRow(0);
    chooser.PopStartQues->setCurrentIndex(9);
    chooser.PopEndQues->setCurrentIndex(2);
    Click(&chooser, QStringLiteral("PushOK"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].message, QStringLiteral("Invalid Question Range."));
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_EQ(K.NumberOfQuestions, 0);
    EXPECT_TRUE(K.bGotoTopicsScreen);
}

TEST_F(ChooserTest, CancelGoesBackToTheContents) {
    auto& K = AlgebraCompKestal::P();
    K.bGotoTopicsScreen = true;
    Exercise chooser;
    chooser.show();
    chooser.ListExercises->setCurrentRow(0);
    Click(&chooser, QStringLiteral("PushCancel"));
    EXPECT_EQ(chooser.result(), int(QDialog::Rejected));
    EXPECT_TRUE(K.bGotoTopicsScreen);
    EXPECT_EQ(K.NumberOfQuestions, 0);
}

// A new attempt at a known exercise opens with that exercise chosen.
TEST_F(ChooserTest, OpensWithTheCurrentExerciseChosen) {
    const QStringList titles = AvailableTitles(3);
    ASSERT_FALSE(titles.isEmpty());
    const QString last = titles.last();
    const QString code = Catalogue::ExerciseCodes(3)[Catalogue::ExerciseTitles(3).indexOf(last)];
    AlgebraCompKestal::P().SetQuestion = code;
    Exercise chooser;
    ASSERT_GE(chooser.ListExercises->currentRow(), 0);
    EXPECT_EQ(chooser.ListExercises->currentItem()->text(), last);
    EXPECT_TRUE(chooser.PopEndQues->isEnabled());
}

TEST_F(ChooserTest, RevisionExercisesOfTheChapterFollowItsExercises) {
    writeRevisionTemplate(QStringLiteral("b.txt"), QStringLiteral("Factor Mix"), 2, QStringLiteral("QFAC"),
                          QStringLiteral("3.  M~5.  Factors~1~4~QFAC40~1"));
    writeRevisionTemplate(QStringLiteral("a.txt"), QStringLiteral("Whole Mix"), 1, QStringLiteral("QWHO"),
                          QStringLiteral("1.  W~3.  Addition~1~4~QWHO3~1"));
    writeRevisionTemplate(QStringLiteral("c.txt"), QStringLiteral("First Mix"), 1, QStringLiteral("QFAC"),
                          QStringLiteral("3.  M~5.  Factors~1~6~QFAC40~1"));
    ASSERT_TRUE(awaitRevisionList());
    Exercise chooser;
    const QStringList rows = Rows(chooser);
    const int n = AvailableTitles(3).size();
    ASSERT_EQ(rows.size(), n + 2);
    EXPECT_EQ(rows.mid(n), (QStringList{"1.  First Mix", "2.  Factor Mix"}));

    // A revision exercise is chosen again by its name, its code being the chapter's.
    auto& K = AlgebraCompKestal::P();
    K.SetQuestion = QStringLiteral("QFAC");
    K.AP8 = QStringLiteral("2.  Factor Mix");
    Exercise again;
    ASSERT_NE(again.ListExercises->currentItem(), nullptr);
    EXPECT_EQ(again.ListExercises->currentItem()->text(), QStringLiteral("2.  Factor Mix"));
    EXPECT_EQ(again.PopEndQues->currentText(), QStringLiteral("4"));
}

// The list of revision exercises is read behind the window: a chooser that opened before
// it came gets the chapter's revision exercises at the end of its list when it comes, and
// the student's choice and range stay as they were.
TEST_F(ChooserTest, RevisionExercisesThatComeAfterTheChooserOpenedJoinTheEndOfItsList) {
    writeRevisionTemplate(QStringLiteral("c.txt"), QStringLiteral("First Mix"), 1, QStringLiteral("QFAC"),
                          QStringLiteral("3.  M~5.  Factors~1~6~QFAC40~1"));
    TopicsScreen::Instance(); // the contents, which follow the list, are open behind it
    Exercise chooser;
    chooser.show();
    const int n = AvailableTitles(3).size();
    ASSERT_EQ(Rows(chooser).size(), n) << "the list has not come yet";
    chooser.ListExercises->setCurrentRow(1);
    chooser.PopEndQues->setCurrentIndex(2);
    const QString chosen = chooser.ListExercises->currentItem()->text();

    ASSERT_TRUE(awaitRevisionList());
    const QStringList rows = Rows(chooser);
    ASSERT_EQ(rows.size(), n + 1);
    EXPECT_EQ(rows.last(), QStringLiteral("1.  First Mix"));
    EXPECT_EQ(chooser.SelectedRow(), 1);
    EXPECT_EQ(chooser.ListExercises->currentItem()->text(), chosen);
    EXPECT_EQ(chooser.PopEndQues->currentIndex(), 2);
}

// A revision exercise is handed to its own run once the chooser has closed; the cycle
// itself goes back to the contents.
TEST_F(ChooserTest, ARevisionExerciseRunsThroughItsOwnRoute) {
    writeRevisionTemplate(QStringLiteral("c.txt"), QStringLiteral("First Mix"), 1, QStringLiteral("QFAC"),
                          QStringLiteral("3.  M~5.  Factors~1~6~QFAC40~1"));
    ASSERT_TRUE(awaitRevisionList());
    int ranRow = -2;
    Exercise::ImportMiscExercise() = [&ranRow](int row) { ranRow = row; };
    script->Then(QStringLiteral("Exercise"), [](QWidget* w) {
        auto* e = static_cast<Exercise*>(w);
        e->ListExercises->setCurrentRow(e->ListExercises->count() - 1);
        Click(w, QStringLiteral("PushOK"));
    });
    Exercise::ShowChooser();
    Exercise::ImportMiscExercise() = nullptr;
    EXPECT_EQ(ranRow, 0);
    EXPECT_TRUE(AlgebraCompKestal::P().bGotoTopicsScreen);
}

} // namespace
