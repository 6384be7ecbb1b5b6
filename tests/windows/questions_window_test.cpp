// The question window: what a paint draws for a range of rows, the title by output
// kind, the canvas strip, and a real question rendered into an image.
#include "WindowsFixture.h"
#include "fw_recording_graphics.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "ControlStructure.h"
#include "CoreContract.h"
#include "DoubleBufferCanvas.h"
#include "DrawServices.h"
#include "EquationObjects.h"
#include "InformWindow.h"
#include "MultipleChoiceAnswers.h"
#include "ProgramServices.h"
#include "Questions.h"
#include "RandomVariables.h"
#include "TopicsScreen.h"
#include "fw_date.h"
#include "fw_graphics.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>

using namespace velquin::test;

namespace {

// The tests fill the shared question store with short rows, set a range of rows on the question
// window and paint it into a recorder instead of onto the screen. Each row's question and answer
// are different single letters, so the recorded strings tell which rows and which parts were
// drawn, and where.
class QuestionsWindowTest : public WindowsFixture {
  protected:
    // Rows 1..n with one letter as text (the renderer draws character by character):
    // "a", "b", ... in column 2 and "V", "W", ... in column 3; row r starts at text line
    // lines[r - 1] and draws at y 11.
    void MakeRows(const QList<int>& lines) {
        auto& K = AlgebraCompKestal::P();
        const int n = int(lines.size());
        // The set is built first and its columns are then overwritten with the letters the paint
        // tests look for.
        CycleTest::MakeSet(QStringLiteral("QWHO3"), n, CycleTest::Kind::Interactive);
        for (int r = 1; r <= n; ++r) {
            K.QuesAry(r, 2) = Text(r);
            K.QuesAry(r, 3) = Answer(r);
            K.aYPosForDraw(r) = 11;
            // Rows count from 1 but the list counts from 0, hence r - 1.
            K.RememberRow(r) = lines[r - 1];
        }
    }
    static QString Text(int r) { return QString(QChar('a' + r - 1)); }
    // Row 1 gives "V" and row 5 gives "Z". A sixth row would run past the letters.
    static QString Answer(int r) { return QString(QChar('U' + r)); }
    // The y of the first string of each text drawn, by text.
    static QMap<QString, double> StringYs(const fw::RecordingGraphics& g) {
        QMap<QString, double> ys;
        for (const auto& call : g.strings())
            if (!ys.contains(call.text)) ys.insert(call.text, call.args.value(1));
        return ys;
    }
};

TEST_F(QuestionsWindowTest, NewWindowPaintsNothingUntilARangeIsSet) {
    MakeRows({0, 3, 6});
    Questions* q = Questions::Instance();
    // Rows count from 1, so 0 at both ends stands for no range, and the paint leaves the canvas
    // untouched.
    EXPECT_EQ(q->iDrawStart, 0);
    EXPECT_EQ(q->iDrawEnd, 0);
    fw::RecordingGraphics g(760, 520);
    q->Canvas1_Paint(g, 520);
    EXPECT_TRUE(g.calls().isEmpty());
}

TEST_F(QuestionsWindowTest, RowsStackBy22PixelsPerTextLineFromTheFirstPaintedRow) {
    MakeRows({0, 2, 5, 9, 14});
    auto& K = AlgebraCompKestal::P();
    // Row 4 gets a drawing offset of its own, so that the test can tell the offset of the row from
    // the distance due to its text lines.
    K.aYPosForDraw(4) = 33;
    Questions* q = Questions::Instance();
    q->iDrawStart = 3;
    q->iDrawEnd = 5;
    fw::RecordingGraphics g(760, 2000);
    q->Canvas1_Paint(g, 2000);
    const auto ys = StringYs(g);
    // Must stop the test when a letter is missing: looking up an absent key gives 0, and the
    // differences below would then compare meaningless positions. The message lists the letters
    // that were drawn.
    ASSERT_TRUE(ys.contains(Text(3)) && ys.contains(Text(4)) && ys.contains(Text(5)))
        << QStringList(ys.keys()).join(',').toStdString();
    EXPECT_FALSE(ys.contains(Text(2)));
    // Row 4: aYPosForDraw(4) + 22 x (9 - 5); row 5: 11 + 22 x (14 - 5).
    EXPECT_DOUBLE_EQ(ys[Text(4)] - ys[Text(3)], (33 - 11) + 22 * 4);
    // 22 x 9 = 198. Differences are compared and not positions, so any fixed distance the renderer
    // adds to a letter's y cancels out.
    EXPECT_DOUBLE_EQ(ys[Text(5)] - ys[Text(3)], 22 * 9);
}

TEST_F(QuestionsWindowTest, ARowStartingAtOrBelowTheBottomEndsThePaint) {
    MakeRows({0, 2, 30});
    Questions* q = Questions::Instance();
    q->iDrawStart = 1;
    q->iDrawEnd = 3;
    // Row 3 starts at 11 + 22 x 30 = 671: at or below a canvas 671 high.
    fw::RecordingGraphics g(760, 671);
    q->Canvas1_Paint(g, 671);
    const auto ys = StringYs(g);
    // Row 2 starts at 11 + 22 x 2 = 55, well inside the canvas, so the paint ends at row 3 and not
    // before it.
    EXPECT_TRUE(ys.contains(Text(2)));
    EXPECT_FALSE(ys.contains(Text(3)));
}

TEST_F(QuestionsWindowTest, RangesThatDrawNothing) {
    MakeRows({0, 2, 4});
    struct Case {
        const char* name;
        int start, end;
    };
    // A zero at either end draws nothing even when the other end is a real row; it is not taken as
    // row 1 or as the last row.
    const Case cases[] = {{"end before start", 3, 2}, {"start zero", 0, 3}, {"end zero", 2, 0}};
    Questions* q = Questions::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        q->iDrawStart = c.start;
        q->iDrawEnd = c.end;
        fw::RecordingGraphics g(760, 520);
        q->Canvas1_Paint(g, 520);
        EXPECT_TRUE(g.calls().isEmpty());
    }
}

TEST_F(QuestionsWindowTest, RowsBeyondTheSetsTablesAreNotRead) {
    MakeRows({0, 2});
    Questions* q = Questions::Instance();
    q->iDrawStart = 1;
    q->iDrawEnd = 40; // a range from damaged data
    fw::RecordingGraphics g(760, 5000);
    EXPECT_NO_THROW(q->Canvas1_Paint(g, 5000));
    EXPECT_TRUE(StringYs(g).contains(Text(2)));
    // Now the start is past the last row as well, so there is nothing left to draw. In the range
    // above, 1 to 40, the two existing rows were still painted.
    q->iDrawStart = 7;
    // Without this the strings of the first paint would still be in the recorder and the check for
    // no calls would fail.
    g.clear();
    EXPECT_NO_THROW(q->Canvas1_Paint(g, 5000));
    EXPECT_TRUE(g.calls().isEmpty());
}

TEST_F(QuestionsWindowTest, TheAnswerPartIsLeftOutOfAWorksheetOnly) {
    struct Case {
        const char* name;
        bool ques, eg, wsh, sol;
        // The answer is held back when the worksheet flag is on and the solutions flag is off.
        // With both on it is drawn.
        bool answerPart;
    };
    const Case cases[] = {
        {"interactive", true, false, false, false, true},
        {"example sheet", false, true, false, false, true},
        {"worksheet", false, false, true, false, false},
        {"solutions", false, false, false, true, true},
        {"worksheet with solutions to follow", false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeRows({0});
        // The flags are set after MakeRows, which builds an interactive set, so that the
        // combination of the case is the one in force when painting.
        auto& K = AlgebraCompKestal::P();
        K.bQues = c.ques;
        K.bEg = c.eg;
        K.bWsh = c.wsh;
        K.bSol = c.sol;
        Questions* q = Questions::Instance();
        q->iDrawStart = 1;
        q->iDrawEnd = 1;
        fw::RecordingGraphics g(760, 520);
        q->Canvas1_Paint(g, 520);
        const auto ys = StringYs(g);
        EXPECT_TRUE(ys.contains(Text(1)));
        EXPECT_EQ(ys.contains(Answer(1)), c.answerPart);
        // Instance hands back the open window while there is one, so it is closed here to give the
        // next case a new one.
        Questions::CloseInstance();
        Flush();
    }
}

TEST_F(QuestionsWindowTest, TitleFollowsTheOutputFlagsInOrder) {
    struct Case {
        const char* name;
        bool ques, eg, wsh, sol;
        const char* title;
    };
    // The worksheet flag comes before the solutions flag: with both on the title is "Questions",
    // and "Solutions" needs the worksheet flag off. With no flag at all the title is the
    // interactive one.
    const Case cases[] = {
        {"interactive", true, false, false, false, "Interactive Questions"},
        {"worksheet with solutions to follow", false, false, true, true, "Questions"},
        {"worksheet", false, false, true, false, "Questions"},
        {"example sheet", false, true, false, false, "Examples"},
        {"solutions pass", false, false, false, true, "Solutions"},
        {"no flag", false, false, false, false, "Interactive Questions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& K = AlgebraCompKestal::P();
        K.bQues = c.ques;
        K.bEg = c.eg;
        K.bWsh = c.wsh;
        K.bSol = c.sol;
        // Switched on beforehand, so that the check below shows that making the window switches it
        // off.
        K.bCopy = true;
        // The flags have to be in place by now, because the title is checked straight after the
        // window is made.
        Questions* q = Questions::Instance();
        EXPECT_EQ(q->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_FALSE(K.bCopy);
        EXPECT_EQ(q->Renderer().NameFont, QStringLiteral("Times New Roman"));
        Questions::CloseInstance();
        Flush();
    }
}

TEST_F(QuestionsWindowTest, ClosingGivesAFreshWindowAndTheCanvasKeepsItsStrip) {
    Questions* first = Questions::Instance();
    // A range other than the initial one, so that the zeros of the second window show that nothing
    // was carried over from the first.
    first->iDrawStart = 4;
    first->iDrawEnd = 4;
    first->show();
    first->resize(900, 600);
    // The new size may reach the canvas only after events have been handled, so the test waits.
    // The canvas leaves a strip of 40 pixels on the left: a central widget 900 wide gives a canvas
    // 860 wide.
    ASSERT_TRUE(WaitFor([&] { return first->Canvas1->width() == first->centralWidget()->width() - 40; }));
    EXPECT_EQ(first->Canvas1->x(), 40);
    EXPECT_EQ(first->Canvas1->y(), 0);
    EXPECT_EQ(first->Canvas1->height(), first->centralWidget()->height());
    EXPECT_EQ(first->Canvas1->Color1, QColor(128, 255, 255));
    Questions::CloseInstance();
    Questions* second = Questions::Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->iDrawStart, 0);
    EXPECT_EQ(second->iDrawEnd, 0);
}

// Real generated questions of an interactive set, drawn on the real canvas and saved
// under the build folder as the student sees them: the question with the answer form
// up (questions_window.png, answer_form.png) and the worked solution with the
// response (solution_window.png, response_window.png).
TEST_F(QuestionsWindowTest, RendersGeneratedQuestionsIntoImages) {
    auto& K = AlgebraCompKestal::P();
    K.sComma = QStringLiteral(",");
    K.SC = QStringLiteral("$");
    K.NumberOfQuestions = 2;
    K.QuesAry.Redim(2, 7);
    K.QuesAry(1, 1) = QStringLiteral("QPAI2");
    K.QuesAry(2, 1) = QStringLiteral("QFDE1");
    K.QuesAry(1, 5) = QStringLiteral("1");
    K.QuesAry(2, 5) = QStringLiteral("1");
    K.bQues = true;
    K.TimeTaken = fw::Date();
    ControlStructure::InitDrawArrays();
    QStringList progress;
    auto& draws = AlgebraCompKestal::Services();
    // The handler already installed is copied, so that the replacement can call it without calling
    // itself.
    const auto message = draws.progressMessage;
    draws.progressMessage = [&](const QString& text) {
        // The original handler runs first because it brings the progress window up to date; the
        // title and message are read from that window afterwards.
        message(text);
        progress << InformWindow::Existing()->windowTitle() + QStringLiteral("|") +
                        InformWindow::Existing()->sMessage;
    };
    // Cleared first, so that the 4 checked below must have been set by Algebra.
    K.L4 = 0;
    ASSERT_TRUE(AlgebraCompKestal::Algebra());
    // The row counts of the answer layout were set before the draw.
    EXPECT_EQ(K.L4, 4);
    // The values were drawn with the progress window up, one line a question.
    EXPECT_EQ(progress, (QStringList{QStringLiteral("Generating random variables...|Variable set 1"),
                                     QStringLiteral("Generating random variables...|Variable set 2")}));
    // The progress window has to be gone once the values are drawn.
    EXPECT_EQ(InformWindow::Existing(), nullptr);
    CoreContract::SetQuesF(&EquationObjects::QuesF);

    const QDir out(QCoreApplication::applicationDirPath());
    QImage question, solution;
    auto grabQuestions = [] {
        Questions* q = Questions::Existing();
        EXPECT_NE(q, nullptr);
        q->resize(800, 520);
        return q ? q->grab().toImage() : QImage();
    };
    // The three steps are queued in the order the windows appear: the form of question 1 is
    // answered, its response is continued, and the form of question 2 is left by Exit. They are
    // queued before CountQuestions, which opens those windows while it runs.
    script->Then(QStringLiteral("ButtonAnswerForm"), [&](QWidget* form) {
        question = grabQuestions();
        form->grab().save(out.filePath(QStringLiteral("answer_form.png")));
        // CChoice counts from 1 and the buttons are lettered from A, so 3 clicks PushAnswerC.
        Click(form,
              QStringLiteral("PushAnswer") + QString(QChar('A' + MultipleChoiceAnswers::P().CChoice - 1)));
    });
    script->Then(QStringLiteral("AnsResponse2"), [&](QWidget* w) {
        // Taken while the response is up, when the question window shows the worked solution.
        solution = grabQuestions();
        w->grab().save(out.filePath(QStringLiteral("response_window.png")));
        Click(w, QStringLiteral("PushContinue"));
    });
    script->Then(QStringLiteral("ButtonAnswerForm"),
                 [&](QWidget* form) { Click(form, QStringLiteral("PushExit")); });
    ControlStructure::CountQuestions();
    EXPECT_TRUE(ControlStructure::P().LastError.isEmpty()) << ControlStructure::P().LastError.toStdString();
    // One question was answered before the second was left, so the count stays at 1 although the
    // set has two.
    EXPECT_EQ(K.Count, 1);

    // A step that did not run leaves its image null, and there would be nothing to save or
    // measure.
    ASSERT_FALSE(question.isNull());
    ASSERT_FALSE(solution.isNull());
    EXPECT_TRUE(question.save(out.filePath(QStringLiteral("questions_window.png"))));
    EXPECT_TRUE(solution.save(out.filePath(QStringLiteral("solution_window.png"))));
    // Blue and black text on the cyan background, right of the 40-pixel strip.
    auto ink = [](const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 40; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() < 100 && c.green() < 100) ++dark;
            }
        return dark;
    };
    // A low bar that only shows that text was drawn at all; it does not depend on the exact fonts.
    EXPECT_GT(ink(question), 20);
    // The worked solution takes more lines than the question with its choices.
    EXPECT_GT(ink(solution), ink(question));
}

TEST_F(QuestionsWindowTest, TheSharedMenuCommandsReachTheWindow) {
    App* app = App::_NewAppInstance();
    ASSERT_NE(app, nullptr);
    int setups = 0, prints = 0;
    // Counters take the place of page setup and printing, so the test sees that a command arrived
    // without needing a printer.
    Questions::Printing().doPageSetup = [&] {
        ++setups;
        return true;
    };
    Questions::Printing().printQuestionsAndAnswers = [&](const QString&) { ++prints; };
    Questions* q = Questions::Instance();
    q->show();
    EXPECT_TRUE(app->Menus().Dispatch(QStringLiteral("MainMenuPageSetup"), q));
    EXPECT_EQ(setups, 1);
    // Printing brings up the results window first, so the step that closes it must be queued
    // before the command is sent. The print handler is then expected to have run once.
    script->Then(QStringLiteral("ResultsWindow"), [](QWidget* w) { Click(w, QStringLiteral("PushExit")); });
    EXPECT_TRUE(app->Menus().Dispatch(QStringLiteral("MainMenuPrint"), q));
    EXPECT_EQ(prints, 1);
    // Proves that the results window really appeared, since its step has been used up.
    EXPECT_TRUE(script->Done());
    EXPECT_TRUE(app->Menus().Dispatch(QStringLiteral("MenuWindowZoom"), q));
    // The window system may maximise the window a little later, so the state is waited for and not
    // read at once.
    EXPECT_TRUE(WaitFor([&] { return q->isMaximized(); }));
    EXPECT_TRUE(app->Menus().Dispatch(QStringLiteral("MenuWindowMinimise"), q));
    Questions::CloseInstance();
    Flush();
    App::Destroy();
}

// An item is offered only where something answers it: Save As in the question window
// and not in the contents, Print only while the program can print.
TEST_F(QuestionsWindowTest, MenuItemsAreGreyedWhereNothingAnswersThem) {
    App* app = App::_NewAppInstance();
    ASSERT_NE(app, nullptr);
    AppMenus& menus = app->Menus();
    // A handler of the application and not of a window, which is why the table expects About to be
    // enabled in both.
    menus.SetAppHandler(QStringLiteral("HelpAbout"), [] {});
    // Taken away before the commands are worked out, so Print is grey even in the question window,
    // which could otherwise answer it.
    Questions::Printing().printQuestionsAndAnswers = nullptr;
    ProgramServices::DisableCommandsWithoutWindows(false);
    TopicsScreen* contents = TopicsScreen::Instance();
    contents->show();
    Questions* q = Questions::Instance();
    q->show();
    struct Row {
        const char* item;
        bool inContents;
        bool inQuestions;
    } rows[] = {
        {"MainMenuSave", false, true},
        {"MainMenuOpen", true, false},
        {"MainMenuPrint", false, false},
        {"HelpAbout", true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        QAction* action = menus.Action(QString::fromLatin1(r.item));
        ASSERT_NE(action, nullptr);
        // The same action is refreshed for one window and then for the other. Its state belongs to
        // the window last passed in, so each check must directly follow its refresh.
        menus.RefreshForFront(contents);
        EXPECT_EQ(action->isEnabled(), r.inContents);
        menus.RefreshForFront(q);
        EXPECT_EQ(action->isEnabled(), r.inQuestions);
    }
    // Three steps bring Print back: install the handler, work out the commands again, then refresh
    // the menu for the window in front. Only then is the action read.
    Questions::Printing().printQuestionsAndAnswers = [](const QString&) {};
    ProgramServices::DisableCommandsWithoutWindows(false);
    menus.RefreshForFront(q);
    EXPECT_TRUE(menus.Action(QStringLiteral("MainMenuPrint"))->isEnabled());
    // The printing handlers and the menu model are shared, so the state without printing is put
    // back before the test ends.
    Questions::Printing().printQuestionsAndAnswers = nullptr;
    ProgramServices::DisableCommandsWithoutWindows(false);
    Questions::CloseInstance();
    contents->close();
    Flush();
    App::Destroy();
}

} // namespace
