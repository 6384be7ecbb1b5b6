// The question viewer: position and numbering, stepping with the arrows, titles by
// output kind, and copying a sheet question as a picture.
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "QuestionViewer.h"
#include "Questions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScrollBar>

using namespace velquin::test;

namespace {

// Each test builds a set in the shared question store, then opens the viewer through View, which
// queues its checks as a script step, shows the window and closes it. The store outlives the
// viewer, so values it leaves behind, such as LastValue, can be checked after View returns.
class QuestionViewerTest : public WindowsFixture {
  protected:
    // A set of n questions displayed from number `first` on.
    void MakeSet(int n, int first, CycleTest::Kind kind) {
        CycleTest::MakeSet(QStringLiteral("QWHO3"), n, kind);
        auto& K = AlgebraCompKestal::P();
        for (int r = 1; r <= n; ++r) {
            // Column 6 holds the number shown to the user, which differs from the row: with n = 3
            // and first = 5, rows 1 to 3 are numbered 5, 6 and 7.
            K.QuesAry(r, 6) = QString::number(first + r - 1);
            K.QuesAry(r, 2) =
                QStringLiteral("#g000000255#b%1.  #b#g000000000Find the sum.").arg(first + r - 1);
            // Rows start four text lines apart: 0, 4, 8 and so on.
            K.RememberRow(r) = 4 * (r - 1);
            K.aYPosForDraw(r) = 11;
        }
        // Makes the next viewer start at the first question of the set. Opening the viewer clears
        // it, so a second opening goes by LastValue instead.
        K.bScrollOnView = true;
        q = Questions::Instance();
    }
    // Opens the viewer, runs `inspect` on it and closes it.
    void View(std::function<void(ViewQuestions*)> inspect) {
        // The step is queued before the window is shown, because the checks and the click on Close
        // have to run while ShowModal is still in progress.
        script->Then(QStringLiteral("ViewQuestions"), [=](QWidget* w) {
            inspect(static_cast<ViewQuestions*>(w));
            Click(w, QStringLiteral("PushClose"));
        });
        ViewQuestions::ShowModal();
    }
    Questions* q = nullptr;
};

TEST_F(QuestionViewerTest, ASetStartingAtItemFiveIsNumberedFromFive) {
    MakeSet(3, 5, CycleTest::Kind::Interactive);
    auto& K = AlgebraCompKestal::P();
    View([&](ViewQuestions* v) {
        EXPECT_EQ(v->windowTitle(), QStringLiteral("View Questions"));
        EXPECT_EQ(v->size(), QSize(138, 204));
        EXPECT_EQ(v->PushClose->geometry(), QRect(26, 164, 68, 20));
        EXPECT_EQ(v->Label1->text(), QStringLiteral("Question 5"));
        EXPECT_EQ(v->SpinButton1->minimum(), 5);
        EXPECT_EQ(v->SpinButton1->maximum(), 7);
        EXPECT_EQ(v->SpinButton1->value(), 5);
        EXPECT_FALSE(v->PushCopy->isVisible());
        // The paint range counts rows, not question numbers: question 5 is row 1, and the range
        // runs on to the last row, 3.
        EXPECT_EQ(q->iDrawStart, 1);
        EXPECT_EQ(q->iDrawEnd, 3);
    });
    EXPECT_EQ(K.LastValue, 5);
    // The difference between number and row: 5 - 4 = 1.
    EXPECT_EQ(K.iReduceIndex, 4);
    EXPECT_FALSE(K.bScrollOnView);
}

TEST_F(QuestionViewerTest, ArrowsStepWithinTheSet) {
    MakeSet(3, 1, CycleTest::Kind::Interactive);
    View([&](ViewQuestions* v) {
        // Already at the minimum, so Up changes nothing.
        Key(v, Qt::Key_Up);
        EXPECT_EQ(v->SpinButton1->value(), 1);
        Key(v, Qt::Key_Down);
        EXPECT_EQ(v->SpinButton1->value(), 2);
        EXPECT_EQ(v->Label1->text(), QStringLiteral("Question 2"));
        EXPECT_EQ(q->iDrawStart, 2);
        // Only the start of the range moves with the question; the end stays at the last row.
        EXPECT_EQ(q->iDrawEnd, 3);
        Key(v, Qt::Key_Down);
        // The first of these two presses goes from 2 to 3, and the second is stopped at the
        // maximum.
        Key(v, Qt::Key_Down);
        EXPECT_EQ(v->SpinButton1->value(), 3);
        Key(v, Qt::Key_A);
        EXPECT_EQ(v->SpinButton1->value(), 3);
    });
    EXPECT_EQ(AlgebraCompKestal::P().LastValue, 3);
}

// A real key press goes to the focused control, which is the Close button when the
// viewer opens: the arrows still step the set from there, and the focus stays put.
TEST_F(QuestionViewerTest, ArrowsStepWhileAButtonHasTheFocus) {
    MakeSet(3, 1, CycleTest::Kind::Interactive);
    View([&](ViewQuestions* v) {
        v->PushClose->setFocus();
        // The key is sent to the button and not to the viewer, so this passes only if the viewer
        // also handles arrows that arrive at its child controls.
        Key(v->PushClose, Qt::Key_Down);
        EXPECT_EQ(v->SpinButton1->value(), 2);
        EXPECT_EQ(v->Label1->text(), QStringLiteral("Question 2"));
        EXPECT_EQ(q->iDrawStart, 2);
        Key(v->PushClose, Qt::Key_Down);
        Key(v->PushClose, Qt::Key_Down);
        EXPECT_EQ(v->SpinButton1->value(), 3);
        Key(v->PushClose, Qt::Key_Up);
        EXPECT_EQ(v->SpinButton1->value(), 2);
        EXPECT_EQ(q->iDrawStart, 2);
    });
    EXPECT_EQ(AlgebraCompKestal::P().LastValue, 2);
}

TEST_F(QuestionViewerTest, ASetOfOneQuestionCannotMove) {
    MakeSet(1, 1, CycleTest::Kind::Interactive);
    View([&](ViewQuestions* v) {
        EXPECT_EQ(v->SpinButton1->minimum(), v->SpinButton1->maximum());
        Key(v, Qt::Key_Down);
        EXPECT_EQ(v->SpinButton1->value(), 1);
    });
}

TEST_F(QuestionViewerTest, ReopeningReturnsToTheQuestionLastShown) {
    MakeSet(4, 1, CycleTest::Kind::Interactive);
    // Closing on 3 leaves that number in LastValue, and this first opening has used up
    // bScrollOnView, so the next one returns to 3.
    View([&](ViewQuestions* v) { v->SpinButton1->setValue(3); });
    View([&](ViewQuestions* v) {
        EXPECT_EQ(v->SpinButton1->value(), 3);
        EXPECT_EQ(v->Label1->text(), QStringLiteral("Question 3"));
        EXPECT_EQ(q->iDrawStart, 3);
    });
    // A new set starts at its first question again.
    AlgebraCompKestal::P().bScrollOnView = true;
    View([&](ViewQuestions* v) { EXPECT_EQ(v->SpinButton1->value(), 1); });
}

TEST_F(QuestionViewerTest, TitlesAndWordsBySheet) {
    struct Case {
        const char* name;
        CycleTest::Kind kind;
        const char* title;
        const char* label;
        // Whether the Copy button is shown; an interactive set does not offer it.
        bool copy;
    };
    const Case cases[] = {
        {"example sheet", CycleTest::Kind::Example, "View Examples", "Example 1", true},
        {"worksheet", CycleTest::Kind::Worksheet, "View Questions", "Question 1", true},
        {"solutions", CycleTest::Kind::Solutions, "View Solutions", "Question 1", true},
        {"interactive", CycleTest::Kind::Interactive, "View Questions", "Question 1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeSet(2, 1, c.kind);
        View([&](ViewQuestions* v) {
            EXPECT_EQ(v->windowTitle(), QString::fromLatin1(c.title));
            EXPECT_EQ(v->Label1->text(), QString::fromLatin1(c.label));
            EXPECT_EQ(v->PushCopy->isVisible(), c.copy);
        });
    }
}

TEST_F(QuestionViewerTest, TheNumberSuffixFollowsTheNumber) {
    MakeSet(2, 1, CycleTest::Kind::Worksheet);
    // Column 7 is the suffix joined to the number: "1" and "b" read as "1b".
    AlgebraCompKestal::P().QuesAry(1, 7) = QStringLiteral("b");
    View([&](ViewQuestions* v) { EXPECT_EQ(v->Label1->text(), QStringLiteral("Question 1b")); });
}

TEST_F(QuestionViewerTest, ACopyIsAPictureOfTheRecordedSizeWithoutTheWorksheetNumber) {
    MakeSet(3, 1, CycleTest::Kind::Worksheet);
    auto& K = AlgebraCompKestal::P();
    // Only row 3 is given a size, so the viewer has to be moved to question 3 before the copy, and
    // the picture must use that row's figures.
    K.aFinalCanvasWidthForDraw(3) = 300;
    K.aHeightForCopy(3) = 132;
    // MakeSet gave this row "3.  " between the two #b marks. The number, its point and both spaces
    // go, while the marks around them stay.
    EXPECT_EQ(ViewQuestions::CopyText(3), QStringLiteral("#g000000255#b#b#g000000000Find the sum."));
    View([&](ViewQuestions* v) {
        v->SpinButton1->setValue(3);
        Click(v, QStringLiteral("PushCopy"));
    });
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(300, 132));
    EXPECT_FALSE(K.bCopy);
    EXPECT_TRUE(messages.alerts.isEmpty());
}

TEST_F(QuestionViewerTest, AnExampleKeepsItsLabelInTheCopy) {
    MakeSet(2, 1, CycleTest::Kind::Example);
    // The "2.  " inside the sentence looks just like a worksheet number. It has to survive, so the
    // number is not to be stripped from an example.
    AlgebraCompKestal::P().QuesAry(2, 2) = QStringLiteral("#b!iExample 2!i#b@#g000000000&Find 2.  the sum.");
    EXPECT_EQ(ViewQuestions::CopyText(2), QStringLiteral("#b!iExample 2!i#b@#g000000000&Find 2.  the sum."));
}

TEST_F(QuestionViewerTest, ARowWithNoRecordedSizeMakesNoPicture) {
    MakeSet(2, 1, CycleTest::Kind::Worksheet);
    // Known clipboard contents, so that a copy which makes no picture can be seen to leave them
    // alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    View([&](ViewQuestions* v) { Click(v, QStringLiteral("PushCopy")); });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_TRUE(messages.alerts.isEmpty());
    EXPECT_FALSE(AlgebraCompKestal::P().bCopy);
}

TEST_F(QuestionViewerTest, ASizeTooLargeToMakeIsReportedAsLowMemory) {
    MakeSet(2, 1, CycleTest::Kind::Worksheet);
    auto& K = AlgebraCompKestal::P();
    // 2,000,000 x 2,000,000 is 4 million million pixels, far more than an image can be allocated
    // for, so the failure does not depend on the machine running the test.
    K.aFinalCanvasWidthForDraw(1) = 2000000;
    K.aHeightForCopy(1) = 2000000;
    View([&](ViewQuestions* v) { Click(v, QStringLiteral("PushCopy")); });
    // Stops here if there is no alert, since the next check reads the first one.
    ASSERT_EQ(messages.alerts.size(), 1);
    EXPECT_EQ(messages.alerts[0],
              QStringLiteral("Your computer is low on available memory.  Please close some "
                             "applications before trying to copy again."));
}

TEST_F(QuestionViewerTest, ASetWithoutRowsOpensAndCopiesNothing) {
    auto& K = AlgebraCompKestal::P();
    K.NumberOfQuestions = 0;
    // No row exists at all, so neither the label nor the copy may read row 1.
    K.QuesAry.Redim(0, 7);
    K.bWsh = true;
    K.bScrollOnView = true;
    // A remembered question that this set does not have; the label must show no number rather than
    // 9.
    K.LastValue = 9;
    View([&](ViewQuestions* v) {
        EXPECT_EQ(v->Label1->text(), QStringLiteral("Question "));
        Click(v, QStringLiteral("PushCopy"));
    });
    EXPECT_TRUE(messages.alerts.isEmpty());
}

} // namespace
