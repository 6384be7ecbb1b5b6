// The message routines: texts reach the presenter in their roles, and the desktop's
// message boxes answer with the role of the button pressed.
#include "AlgebraCompKestal.h"
#include "MenuModel.h"
#include "MessageBoxes.h"
#include "ShellFixture.h"
#include "WindowServices.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

using velquin::test::ShellFixture;

namespace {

// Checks messages from two sides. The tests of this fixture call the program's routines and read
// what reached the recorder, while those of DesktopBoxes put up real message boxes. A question or
// message box holds its caller until it is closed, so a test first sets a timer, which fires
// inside the box's own event loop, waits for the box and then presses a key or button. The last
// test replaces the openers, the hooks that show windows, and looks at the state they find when
// called.
class MessageRoutines : public ShellFixture {};

TEST_F(MessageRoutines, TextsGoInTheirRoles) {
    ChangePresentation1::ResComment(QStringLiteral("m"), QStringLiteral("t"), QStringLiteral("e"));
    QWidget window;
    ChangePresentation1::ResComWithin(&window, QStringLiteral("m2"), QStringLiteral("t2"),
                                      QStringLiteral("e2"));
    // The recorder's answers are set before the question is asked, as it replies at once without a
    // box.
    recorder.yesNoAnswer = true;
    // The order of the texts differs between routines: here the explanation comes before the
    // title, while ResComment takes the title first. The texts are all different, so two that were
    // swapped would show in the checks below.
    EXPECT_TRUE(ChangePresentation1::DialogYesNo(QStringLiteral("m3"), QStringLiteral("e3"),
                                                 QStringLiteral("t3"), QStringLiteral("Yes"),
                                                 QStringLiteral("No"), true, nullptr));
    recorder.threeAnswer = QStringLiteral("Altern");
    EXPECT_EQ(ChangePresentation1::Dialog3Buttons(&window, QStringLiteral("m4"), QStringLiteral("e4"),
                                                  QStringLiteral("t4"), QStringLiteral("User Folder"),
                                                  QStringLiteral("Cancel"), QStringLiteral("Network Folder")),
              QStringLiteral("Altern"));
    // Progress goes to a list of its own and must not count as a message, hence four shown and not
    // five.
    ChangePresentation1::InformWinMsg(QStringLiteral("Variable set 3"));
    ASSERT_EQ(recorder.shown.size(), 4u);
    EXPECT_EQ(recorder.shown[0].message, (ChangePresentation1::Message{"m", "t", "e"}));
    // A message given a window is a sheet of that window; one without a window, or with a null
    // one, is not.
    EXPECT_FALSE(recorder.shown[0].sheet);
    EXPECT_EQ(recorder.shown[1].message, (ChangePresentation1::Message{"m2", "t2", "e2"}));
    EXPECT_TRUE(recorder.shown[1].sheet);
    EXPECT_EQ(recorder.shown[2].message, (ChangePresentation1::Message{"m3", "t3", "e3"}));
    EXPECT_FALSE(recorder.shown[2].sheet);
    EXPECT_EQ(recorder.shown[3].message, (ChangePresentation1::Message{"m4", "t4", "e4"}));
    EXPECT_EQ(recorder.progress, QStringList({"Variable set 3"}));
}

// Presses a key in the message box once it is up.
void pressWhenShown(Qt::Key key) {
    // Set before the box exists: the timer waits until an event loop runs, which is the box's own.
    // The key is copied because this function has returned by then. If no box comes up within 3
    // seconds nothing is pressed.
    QTimer::singleShot(0, [key] {
        QWidget* box = nullptr;
        (void)QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; }, 3000);
        if (box) QTest::keyClick(box, key);
    });
}

// Finds the button by its object name, so the captions do not matter. The name has to match one in
// the box: with no click the box stays up and the call that opened it does not return.
void clickWhenShown(const QString& buttonName) {
    QTimer::singleShot(0, [buttonName] {
        QWidget* box = nullptr;
        (void)QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; }, 3000);
        if (!box) return;
        if (auto* b = box->findChild<QPushButton*>(buttonName)) b->click();
    });
}

// Calls the desktop presenter directly, so real boxes come up and the recorder takes no part.
class DesktopBoxes : public ShellFixture {
  protected:
    WidgetMessagePresenter boxes;
};

TEST_F(DesktopBoxes, MessageBoxLook) {
    // MakeBox builds the box without showing it. It has no parent here, so the test deletes it.
    QMessageBox* box = WidgetMessagePresenter::MakeBox(
        nullptr,
        ChangePresentation1::Message{"File Read Error.", "File Access...", "It could not be read.  Sorry."});
    EXPECT_EQ(box->windowTitle(), QStringLiteral("File Access..."));
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    // The message goes in as markup, in bold, while the explanation below must come through
    // unchanged.
    EXPECT_TRUE(box->text().contains(QStringLiteral("<b>File Read Error.</b>")));
    EXPECT_EQ(box->informativeText(), QStringLiteral("It could not be read.  Sorry."));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    delete box;
}

// A short message under a long title: the box is wide enough for the whole title in the
// title bar, and a long message still sets the width itself.
TEST_F(DesktopBoxes, TitlesAreNotCutShort) {
    // The titles are longer than their messages, so a box sized by its message alone would be too
    // narrow for them.
    const ChangePresentation1::Message messages[] = {
        {"Not saved.", "Problem Establishing User Results - Scores Folder.", "Sorry."},
        {"Unable to Open the Page.", "No Web Browser", "Please ask the IT administrator."},
        {"Done.", "Read Permission Denied for User's Manual and the Study Guide", ""},
    };
    for (const auto& m : messages) {
        SCOPED_TRACE(m.title.toStdString());
        QMessageBox* box = WidgetMessagePresenter::MakeBox(nullptr, m);
        box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box->show();
        // The width is read after the box has been shown and its events handled, when the layout
        // has settled.
        QApplication::processEvents();
        const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        // The title is measured in the system's title bar font, not the box's own, and the box
        // must be at least 72 pixels wider than that text.
        EXPECT_GE(box->width(), title.horizontalAdvance(m.title) + 4 * 18);
        EXPECT_GE(box->width(), WidgetMessagePresenter::TitleFitWidth(m.title));
        delete box;
    }
}

// The explanation is shown exactly as written: an ampersand stays one character (not
// "&amp;"), the two spaces between sentences stay two, and a line break stays a break.
TEST_F(DesktopBoxes, ExplanationIsShownAsWritten) {
    // The first has an ampersand and a double space, the second a line break and tags that must
    // not turn into bold, and the third nothing special.
    const QString explanations[] = {
        QStringLiteral("Your Questions & Answers have been recorded.  Do you wish to save them?"),
        QStringLiteral("Line one & more.\nLine two <b>not bold</b>."),
        QStringLiteral("Plain words only."),
    };
    for (const QString& explanation : explanations) {
        SCOPED_TRACE(explanation.toStdString());
        QMessageBox* box = WidgetMessagePresenter::MakeBox(
            nullptr, ChangePresentation1::Message{"Save Questions & Answers Again.", "Save", explanation});
        box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box->show();
        // This is the name Qt itself gives to the label. The box has no accessor for it, so a Qt
        // that named it otherwise would stop the test here.
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        ASSERT_NE(label, nullptr);
        // Comparing the text is not enough: a label returns the string it was given even when it
        // draws it as markup. The format shows that the tags are drawn as plain characters.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), explanation);
        delete box;
    }
}

TEST_F(DesktopBoxes, YesNoReturnAnswersTheDefaultButton) {
    // Has to come before the question, which does not return until the box is closed. The key
    // press serves one box, so it is set again for the second question.
    pressWhenShown(Qt::Key_Return);
    EXPECT_EQ(boxes.AskYesNo(nullptr, {"Change details?", "Confirm", ""}, "Yes", "No", false),
              std::optional<bool>(false))
        << "with the action-default flag off, Return chooses No";
    pressWhenShown(Qt::Key_Return);
    EXPECT_EQ(boxes.AskYesNo(nullptr, {"Change details?", "Confirm", ""}, "Yes", "No", true),
              std::optional<bool>(true));
}

// A box that closes without a button chosen (its close box, or ended by a quitting
// program) is no answer; Escape still chooses the cancel button. Qt's own box reports
// its Escape button for a close box, which made a closed question a No.
TEST_F(DesktopBoxes, ABoxClosedWithoutAChoiceIsNoAnswerAndEscapeChoosesCancel) {
    // One way of ending a box, with the answer expected from a two-button and from a three-button
    // question. No answer is nullopt for the first and an empty string for the second, so it
    // cannot be taken for a No, which is false.
    struct Row {
        const char* name;
        std::function<void(QWidget*)> end;
        std::optional<bool> yesNo;
        const char* three;
    };
    // The second row ends the dialog with result 0 and no button pressed, which must count the
    // same as the close box. In the two-button question the No button is the one named
    // CancelButton, so Escape and a click on it both give false.
    const Row rows[] = {
        {"its close box", [](QWidget* box) { box->close(); }, std::nullopt, ""},
        {"ended by the program", [](QWidget* box) { static_cast<QDialog*>(box)->done(0); }, std::nullopt, ""},
        {"Escape", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }, false, "Cancel"},
        {"the cancel button",
         [](QWidget* box) { box->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click(); }, false,
         "Cancel"},
        {"the action button",
         [](QWidget* box) { box->findChild<QPushButton*>(QStringLiteral("ActionButton"))->click(); }, true,
         "Action"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Holding the row by reference is enough, since both questions have returned before the
        // loop moves on.
        auto endWhenShown = [&r] {
            QTimer::singleShot(0, [&r] {
                QWidget* box = nullptr;
                (void)QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; },
                                      3000);
                if (box) r.end(box);
            });
        };
        endWhenShown();
        EXPECT_EQ(
            boxes.AskYesNo(nullptr, {"Save Unfinished Exercise.", "Save Exercise", ""}, "Yes", "No", true),
            r.yesNo);
        // The first timer is spent, so the second question needs one of its own.
        endWhenShown();
        // The captions stand in another order than in the test below, yet the expected answers are
        // still the role names: clicking CancelButton gives "Cancel" whatever is written on it.
        EXPECT_EQ(
            boxes.AskThree(nullptr, {"Where?", "Revision", ""}, "User Folder", "Network Folder", "Cancel"),
            QString::fromUtf8(r.three));
    }
}

// The answer "Altern" is none of the captions, so it can come from the button's role alone.
TEST_F(DesktopBoxes, ThreeButtonsAnswerByRoleNotCaption) {
    clickWhenShown(QStringLiteral("CancelButton"));
    EXPECT_EQ(boxes.AskThree(nullptr, {"Where?", "Revision", ""}, "User Folder", "Cancel", "Network Folder"),
              QStringLiteral("Cancel"));
    clickWhenShown(QStringLiteral("AlternButton"));
    EXPECT_EQ(boxes.AskThree(nullptr, {"Where?", "Revision", ""}, "User Folder", "Cancel", "Network Folder"),
              QStringLiteral("Altern"));
    clickWhenShown(QStringLiteral("ActionButton"));
    EXPECT_EQ(boxes.AskThree(nullptr, {"Where?", "Revision", ""}, "User Folder", "Cancel", "Network Folder"),
              QStringLiteral("Action"));
}

// Every box stands centred over the window in front, whether or not it is a sheet of
// that window.
TEST_F(DesktopBoxes, BoxesAreCentredOverTheWindowInFront) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    // The window is placed off the middle of the screen, so that a box centred on the screen would
    // fail. On a screen 1000 wide starting at 0, the window runs from 10 to 610 with its centre
    // near 310, while the screen's is at 500.
    window.setGeometry(available.left() + 10, available.top() + 30, available.width() * 3 / 5,
                       available.height() * 4 / 5);
    window.show();
    window.activateWindow();
    // The box is placed over the window in front, so the window has to be active before a box is
    // asked for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (QObject* sheetOn : {static_cast<QObject*>(nullptr), static_cast<QObject*>(&window)}) {
        SCOPED_TRACE(sheetOn ? "sheet" : "no sheet");
        QPoint boxCentre;
        QTimer::singleShot(0, [&boxCentre] {
            QWidget* box = nullptr;
            (void)QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; }, 3000);
            if (!box) return;
            // Read while the box is still up, before Return closes it, since ShowMessage does not
            // return until then.
            boxCentre = box->frameGeometry().center();
            QTest::keyClick(box, Qt::Key_Return);
        });
        boxes.ShowMessage(sheetOn, {"Centred?", "Where", ""});
        const QPoint windowCentre = window.frameGeometry().center();
        // Up to 4 pixels of difference are allowed each way; frames are compared with frames, so
        // title bars count on both sides.
        EXPECT_LE(std::abs(boxCentre.x() - windowCentre.x()), 4) << boxCentre.x() << " " << windowCentre.x();
        EXPECT_LE(std::abs(boxCentre.y() - windowCentre.y()), 4) << boxCentre.y() << " " << windowCentre.y();
    }
}

// The openers are shared by the whole program. Those set here copy the properties at the moment
// they are called, so the checks prove that the state was set before the window was asked for, not
// merely by the end.
TEST_F(MessageRoutines, WindowServicesSetTheirStateBeforeHandingOver) {
    auto& K = AlgebraCompKestal::P();
    auto& openers = ChangePresentation1::Openers();
    MenuItem* asked = nullptr;
    bool randWhenShown = false;
    bool showAllWhenShown = false;
    int closed = 0;
    openers.showPasswordWindow = [&](MenuItem* item) {
        asked = item;
        randWhenShown = K.RandBoolean;
    };
    openers.showScores = [&] { showAllWhenShown = K.ShowAll; };
    openers.closeQuestionsWindow = [&] { ++closed; };

    // Both routines ask for the password window with the item chosen, and RandBoolean tells them
    // apart: true from ToggleOutput2, false from CallScores2.
    ChangePresentation1::ToggleOutput2(MainMenuExamplesSheet());
    EXPECT_EQ(asked, MainMenuExamplesSheet());
    EXPECT_TRUE(randWhenShown);
    EXPECT_FALSE(MainMenuExamplesSheet()->Checked()) << "the mark moves only after the right password";
    ChangePresentation1::CallScores2(MainMenuMisc());
    EXPECT_EQ(asked, MainMenuMisc());
    EXPECT_FALSE(randWhenShown);
    ChangePresentation1::CallScores(true);
    EXPECT_TRUE(showAllWhenShown);
    ChangePresentation1::CallScores(false);
    EXPECT_FALSE(showAllWhenShown);

    K.ChapterHeading = QStringLiteral("Whole Numbers");
    // With worksheet and solutions both on, leaving does nothing: no window is closed and the
    // heading stays. Turning one of the two off is enough for the window to close and the heading
    // to be cleared.
    K.bWsh = K.bSol = true;
    ChangePresentation1::LeaveQuestionsWindow();
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(K.ChapterHeading, QStringLiteral("Whole Numbers"));
    K.bWsh = false;
    ChangePresentation1::LeaveQuestionsWindow();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(K.ChapterHeading.isEmpty());

    int first = 0, last = 0;
    openers.drawQuestionRows = [&](int a, int b) {
        first = a;
        last = b;
    };
    // The last question is drawn as a range of one row, so the count is passed as both ends: 12 to
    // 12.
    K.NumberOfQuestions = 12;
    ChangePresentation1::DrawLastQuestion();
    EXPECT_EQ(first, 12);
    EXPECT_EQ(last, 12);

    QWidget questions, form;
    questions.setGeometry(100, 60, 700, 500);
    form.setGeometry(0, 0, 200, 100);
    openers.questionsWindow = [&] { return &questions; };
    // The form goes into the bottom right corner of the questions window and keeps its size. That
    // window ends at 100 + 700 = 800 across and 60 + 500 = 560 down, so a form of 200 by 100
    // starts at 600 and 460.
    PositionObjects::PosUserForm(&form);
    EXPECT_EQ(form.geometry(), QRect(600, 460, 200, 100));
    // The hooks refer to variables of this test, so they are emptied before those go out of scope.
    openers = {};
}

} // namespace
