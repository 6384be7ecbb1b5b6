// The scorecard: marks text, layout by output kind, headings of tests, and its buttons.
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "QuestionViewer.h"
#include "Questions.h"
#include "ResultsWindow.h"
#include "fw_date.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <functional>

using namespace velquin::test;

namespace {

// Apart from the MarksText table, these tests fill the shared AlgebraCompKestal state, queue
// script steps for the windows they expect, and then make the call that brings the scorecard up.
// The steps have to be queued first, because that call comes back only when a step has dismissed
// the window. SetUp describes an interactive set, and SetKind turns it into another kind of output
// by changing flags alone. Leaving the scorecard changes the shared state as well, so a test that
// opens it twice sets again whatever its second pass relies on.
class ScorecardTest : public WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        auto& K = AlgebraCompKestal::P();
        CycleTest::MakeSet(QStringLiteral("QWHO3"), 10, CycleTest::Kind::Interactive);
        K.ChapterHeading = QStringLiteral("Chapter 1 Whole Numbers");
        K.SubTopicHeading = QStringLiteral("1A");
        // With the 10 questions of the set this makes 70%, and 3725 seconds split into 3600 + 120
        // + 5, shown as 1 hr, 2 min, 5 sec.
        K.Count = 7;
        K.TimeTaken = fw::Date::FromTotalSeconds(3725);
    }
    // The four flags together stand for the kind. WorksheetWithSolutions raises both bWsh and
    // bSol, while Solutions raises bSol alone, so bSol by itself does not tell the two apart. The
    // questions made in SetUp stay as they are.
    void SetKind(CycleTest::Kind kind) {
        auto& K = AlgebraCompKestal::P();
        K.bQues = kind == CycleTest::Kind::Interactive;
        K.bEg = kind == CycleTest::Kind::Example;
        K.bWsh = kind == CycleTest::Kind::Worksheet || kind == CycleTest::Kind::WorksheetWithSolutions;
        K.bSol = kind == CycleTest::Kind::WorksheetWithSolutions || kind == CycleTest::Kind::Solutions;
    }
    // Shows the scorecard, inspects it and presses `button`.
    void Show(const QString& button, std::function<void(ResultsWindow*)> inspect) {
        // The step holds its own copies of the button name and of inspect. An ASSERT that fails
        // inside inspect returns from inspect only, so the button is still pressed and ShowResult
        // can come back.
        script->Then(QStringLiteral("ResultsWindow"), [=](QWidget* w) {
            inspect(static_cast<ResultsWindow*>(w));
            Click(w, button);
        });
        ResultsWindow::ShowResult();
        // The window must be gone by the time ShowResult returns, whichever button ended it, so a
        // second Show in one test starts with no scorecard.
        EXPECT_EQ(ResultsWindow::Existing(), nullptr);
    }
    // Listed in screen order from left to right: Exit, Print, Save, View.
    static QList<int> Lefts(ResultsWindow* w) {
        return {w->PushExit->x(), w->PushPrint->x(), w->PushSave->x(), w->PushView->x()};
    }
};

// Calls the static text builder directly, with no window. The percentage comes back through the
// last argument and also appears in the text, and both are checked.
TEST_F(ScorecardTest, MarksText) {
    struct Case {
        const char* name;
        int count, questions;
        double seconds;
        int percentage;
        const char* time;
    };
    // Percentages round to the nearest whole number with halves going up: 2 of 3 is 66.7 and gives
    // 67, 1 of 8 is 12.5 and gives 13. Units of time that are zero are left out, so 3600 seconds
    // is just "1 hr", but a time with nothing to show still reads "0 sec". A set of no questions
    // gives 0 percent instead of a division by zero.
    const Case cases[] = {
        {"7 of 10 in 3725 seconds", 7, 10, 3725, 70, "1 hr, 2 min, 5 sec"},
        {"2 of 3 rounds up", 2, 3, 60, 67, "1 min"},
        {"1 of 8: a half goes up", 1, 8, 61, 13, "1 min, 1 sec"},
        {"none right", 0, 5, 5, 0, "5 sec"},
        {"all right", 5, 5, 3600, 100, "1 hr"},
        {"under a second", 1, 1, 0.4, 100, "0 sec"},
        {"a set of no questions", 0, 0, 0, 0, "0 sec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case expects, so a percentage that is never assigned shows up as a
        // failure.
        int percentage = -1;
        const QString text = ResultsWindow::MarksText(c.count, c.questions, c.seconds, percentage);
        EXPECT_EQ(percentage, c.percentage);
        // The percent sign after %3 is literal text: no digit follows it, so arg() leaves it
        // alone.
        EXPECT_EQ(text, QStringLiteral(
                            "Marks obtained = %1\nTotal marks = %2\nPercentage mark = %3%\nTime taken = %4")
                            .arg(c.count)
                            .arg(c.questions)
                            .arg(c.percentage)
                            .arg(QString::fromLatin1(c.time)));
    }
}

TEST_F(ScorecardTest, StudentScorecardAfterInteractiveQuestions) {
    auto& K = AlgebraCompKestal::P();
    // The question window is opened first so that there is one for Exit to take away.
    Questions::Instance()->show();
    Show(QStringLiteral("PushExit"), [&](ResultsWindow* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Student Scorecard"));
        EXPECT_EQ(w->size(), QSize(750, 264));
        EXPECT_EQ(w->Label1->text(), QStringLiteral("Chapter 1 Whole Numbers\nExercise 1A"));
        EXPECT_EQ(w->Label2->text(), QStringLiteral("Marks obtained = 7\nTotal marks = 10\nPercentage mark = "
                                                    "70%\nTime taken = 1 hr, 2 min, 5 sec"));
        EXPECT_TRUE(w->Label2->isVisible());
        EXPECT_EQ(K.PercentageMark, 70);
        EXPECT_EQ(w->PushView->text(), QStringLiteral("Vi&ew Questions"));
        // The buttons stand 80 pixels apart. View starts at 606 and is 124 wide, so it ends at
        // 730, 20 pixels short of the window's right edge.
        EXPECT_EQ(Lefts(w), (QList<int>{366, 446, 526, 606}));
        EXPECT_EQ(w->PushView->size(), QSize(124, 20));
        EXPECT_EQ(w->PushExit->y(), 224);
        EXPECT_FALSE(w->PushSolutions->isVisible());
    });
    // Exit leaves the question window.
    EXPECT_EQ(Questions::Existing(), nullptr);
    // Exit also empties the chapter heading, so a test that shows a second scorecard and checks
    // its heading has to set it again.
    EXPECT_TRUE(K.ChapterHeading.isEmpty());
}

// The heading and the marks stay on their white panels while another window is in
// front (a dialog over the scorecard), exactly as they are drawn while it is active.
TEST_F(ScorecardTest, PanelsPaintTheSameWhetherActiveOrNot) {
    Show(QStringLiteral("PushExit"), [&](ResultsWindow* w) {
        w->activateWindow();
        // Activation arrives through the event loop, so both pictures wait for the state they are
        // meant to show.
        ASSERT_TRUE(WaitFor([&] { return w->isActiveWindow(); }));
        const QImage active = w->grab().toImage();
        QDialog over(w);
        over.resize(200, 100);
        over.show();
        over.activateWindow();
        ASSERT_TRUE(WaitFor([&] { return !w->isActiveWindow(); }));
        const QImage inactive = w->grab().toImage();
        for (QWidget* part : {static_cast<QWidget*>(w->Label1), static_cast<QWidget*>(w->Label2),
                              static_cast<QWidget*>(w->Rectangle1), static_cast<QWidget*>(w->Rectangle2)}) {
            SCOPED_TRACE(part->objectName().toStdString());
            // Widget positions are in logical pixels and the grabbed image is in device pixels, so
            // the rectangle is scaled before it is cut out.
            const QRect r(part->mapTo(w, QPoint(0, 0)) * w->devicePixelRatio(),
                          part->size() * w->devicePixelRatio());
            EXPECT_EQ(active.copy(r), inactive.copy(r));
        }
        // The marks are drawn in blue on the panel.
        const QRect marks(w->Label2->mapTo(w, QPoint(0, 0)), w->Label2->size());
        // One clearly blue pixel is enough. The limits leave room for smoothed edges of the
        // letters, and both loops stop at the first hit.
        bool blue = false;
        for (int y = marks.top(); y <= marks.bottom() && !blue; ++y)
            for (int x = marks.left(); x <= marks.right() && !blue; ++x) {
                const QColor c = inactive.pixelColor(x, y);
                blue = c.blue() > 200 && c.red() < 100 && c.green() < 100;
            }
        EXPECT_TRUE(blue);
        over.close();
    });
}

// Printing is offered on the scorecard only where the program can print.
TEST_F(ScorecardTest, PrintIsGreyedWhilePrintingIsNotAvailable) {
    for (const bool printing : {false, true}) {
        SCOPED_TRACE(printing ? "printing" : "no printing");
        // The conditional needs one type for both branches, hence the explicit std::function;
        // nullptr then becomes an empty function, which stands for a program that cannot print.
        Questions::Printing().printQuestionsAndAnswers =
            printing ? std::function<void(const QString&)>([](const QString&) {}) : nullptr;
        Show(QStringLiteral("PushExit"),
             [&](ResultsWindow* w) { EXPECT_EQ(w->PushPrint->isEnabled(), printing); });
    }
    // The second pass leaves a function installed, so it is taken out again here.
    Questions::Printing().printQuestionsAndAnswers = nullptr;
}

TEST_F(ScorecardTest, ExampleSheetCreatorHasNoMarks) {
    SetKind(CycleTest::Kind::Example);
    Show(QStringLiteral("PushExit"), [&](ResultsWindow* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Example Sheet Creator"));
        // Without the marks panel the window is 87 pixels lower than the interactive one (264 -
        // 177), and the button row moves up from 224 to 140.
        EXPECT_EQ(w->size(), QSize(750, 177));
        EXPECT_FALSE(w->Label2->isVisible());
        EXPECT_FALSE(w->Rectangle2->isVisible());
        EXPECT_EQ(w->PushView->text(), QStringLiteral("View Examples"));
        EXPECT_EQ(w->PushExit->y(), 140);
        EXPECT_EQ(w->PushView->y(), 140);
        EXPECT_EQ(w->Label1->text(), QStringLiteral("Chapter 1 Whole Numbers\nExample Sheet 1A"));
    });
}

TEST_F(ScorecardTest, WorksheetWithSolutionsOffersThemAndExitCancelsThem) {
    SetKind(CycleTest::Kind::WorksheetWithSolutions);
    Show(QStringLiteral("PushExit"), [&](ResultsWindow* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Worksheet Creator"));
        EXPECT_TRUE(w->PushSolutions->isVisible());
        // The extra button takes the right-hand end of the row, 590 + 140 = 730, where View ends
        // on the interactive scorecard. The other four move left by 152, so Exit goes from 366 to
        // 214.
        EXPECT_EQ(w->PushSolutions->geometry(), QRect(590, 140, 140, 20));
        EXPECT_EQ(Lefts(w), (QList<int>{214, 294, 374, 454}));
        EXPECT_EQ(w->Label1->text(), QStringLiteral("Chapter 1 Whole Numbers\nWorksheet 1A"));
    });
    EXPECT_FALSE(AlgebraCompKestal::P().bSol);

    // The Exit above cleared bSol, so the kind is set again before the other way out is tried.
    // PushSolutions must leave bSol raised.
    SetKind(CycleTest::Kind::WorksheetWithSolutions);
    Show(QStringLiteral("PushSolutions"), [](ResultsWindow*) {});
    EXPECT_TRUE(AlgebraCompKestal::P().bSol);
}

// The scorecard is left through its buttons only: the window asks the window manager for
// no close box, and a close that comes anyway (a keyboard shortcut of the desktop) is Exit.
TEST_F(ScorecardTest, NoCloseBoxAndACloseFromTheDesktopIsExit) {
    // This kind starts with bSol raised, so finding it lowered afterwards shows that the close had
    // the effect of Exit.
    SetKind(CycleTest::Kind::WorksheetWithSolutions);
    // Queued directly and not through Show, which would press a button after the inspection.
    script->Then(QStringLiteral("ResultsWindow"), [](QWidget* w) {
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
        w->close();
    });
    ResultsWindow::ShowResult();
    EXPECT_EQ(ResultsWindow::Existing(), nullptr);
    EXPECT_FALSE(AlgebraCompKestal::P().bSol);
}

TEST_F(ScorecardTest, SolutionsSheetTitles) {
    SetKind(CycleTest::Kind::Solutions);
    Show(QStringLiteral("PushExit"), [&](ResultsWindow* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Worksheet Solutions Creator"));
        EXPECT_EQ(w->PushView->text(), QStringLiteral("View Solutions"));
        EXPECT_EQ(w->Label1->text(), QStringLiteral("Chapter 1 Whole Numbers\nSolutions for Worksheet 1A"));
    });
}

// A chapter heading containing "test" in either case switches the wording: the subtopic stands
// alone as "1A", without "Worksheet" before it, and "Solutions for" goes in front of the chapter
// instead of the second line.
TEST_F(ScorecardTest, TestsAreTitledAsTestsWhateverTheLetterCase) {
    struct Case {
        const char* name;
        const char* chapter;
        CycleTest::Kind kind;
        const char* title;
        const char* heading;
    };
    const Case cases[] = {
        {"the test", "Test:  Fractions", CycleTest::Kind::Worksheet, "Test Creator", "Test:  Fractions\n1A"},
        {"its solutions", "Test:  Fractions", CycleTest::Kind::Solutions, "Test Solutions Creator",
         "Solutions for Test:  Fractions\n1A"},
        {"lower case", "revision test", CycleTest::Kind::Worksheet, "Test Creator", "revision test\n1A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetKind(c.kind);
        // Set afresh for each case, since Exit empties it. The subtopic from SetUp is expected in
        // every case, so it has to outlast the Exit of the case before.
        AlgebraCompKestal::P().ChapterHeading = QString::fromLatin1(c.chapter);
        Show(QStringLiteral("PushExit"), [&](ResultsWindow* w) {
            EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.title));
            EXPECT_EQ(w->Label1->text(), QString::fromLatin1(c.heading));
        });
    }
}

// One ShowResult call runs through four steps: scorecard, viewer, scorecard, scorecard. Return
// acts as View and Escape as Exit, so the keys are covered along with the Print button.
TEST_F(ScorecardTest, ViewAndPrintBringTheSameScorecardBack) {
    int prints = 0;
    Questions::Printing().printQuestionsAndAnswers = [&](const QString& text) {
        EXPECT_TRUE(text.isEmpty());
        // No modal window may be up while printing runs, so the scorecard has to step aside first
        // and come back afterwards.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ++prints;
    };
    QString label2;
    QRect geometry;
    script->Then(QStringLiteral("ResultsWindow"), [&](QWidget* w) {
        label2 = static_cast<ResultsWindow*>(w)->Label2->text();
        geometry = w->geometry();
        Key(w, Qt::Key_Return); // View
    });
    script->Then(QStringLiteral("ViewQuestions"), [&](QWidget* v) { Click(v, QStringLiteral("PushClose")); });
    script->Then(QStringLiteral("ResultsWindow"), [&](QWidget* w) {
        EXPECT_EQ(static_cast<ResultsWindow*>(w)->Label2->text(), label2);
        EXPECT_EQ(w->geometry(), geometry);
        Click(w, QStringLiteral("PushPrint"));
    });
    script->Then(QStringLiteral("ResultsWindow"), [&](QWidget* w) {
        // The count is already 1 when the scorecard returns, so printing took place between the
        // two appearances.
        EXPECT_EQ(prints, 1);
        Key(w, Qt::Key_Escape); // Exit
    });
    ResultsWindow::ShowResult();
    EXPECT_TRUE(script->Done());
    EXPECT_EQ(prints, 1);
}

// The print action is called with no scorecard up. It prints first, then shows the scorecard, and
// returns after Exit.
TEST_F(ScorecardTest, PrintFromTheQuestionWindowEndsWithTheScorecard) {
    int prints = 0;
    Questions::Printing().printQuestionsAndAnswers = [&](const QString&) { ++prints; };
    Questions* q = Questions::Instance();
    script->Then(QStringLiteral("ResultsWindow"), [&](QWidget* w) {
        EXPECT_EQ(prints, 1);
        Click(w, QStringLiteral("PushExit"));
    });
    q->MainMenuPrint_Action();
    EXPECT_EQ(prints, 1);
    EXPECT_TRUE(script->Done());
}

TEST_F(ScorecardTest, PrintFromTheQuestionWindowWhileTheScorecardIsUpBringsItBack) {
    int prints = 0;
    Questions::Printing().printQuestionsAndAnswers = [&](const QString&) { ++prints; };
    Questions* q = Questions::Instance();
    // This step presses no button. The print action alone must lead to the next appearance, which
    // the second step meets with one print done.
    script->Then(QStringLiteral("ResultsWindow"), [&](QWidget*) { q->MainMenuPrint_Action(); });
    script->Then(QStringLiteral("ResultsWindow"), [&](QWidget* w) {
        EXPECT_EQ(prints, 1);
        Click(w, QStringLiteral("PushExit"));
    });
    ResultsWindow::ShowResult();
    EXPECT_EQ(prints, 1);
    EXPECT_TRUE(script->Done());
}

TEST_F(ScorecardTest, SaveAsksTheResultsLayerAndTheScorecardStays) {
    // Without a save dialog the results layer's Save As writes nothing; the scorecard
    // stays up either way.
    Show(QStringLiteral("PushExit"), [&](ResultsWindow* w) {
        // The window is looked at straight after the click, before Show presses Exit.
        Click(w, QStringLiteral("PushSave"));
        EXPECT_TRUE(w->isVisible());
    });
}

} // namespace
