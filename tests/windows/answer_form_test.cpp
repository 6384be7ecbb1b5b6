// The answer form: what each kind of question calls its buttons and stores, the layout
// with and without program buttons, paging the question window, leaving, the reading
// pages, and Copy Data.
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "BevelLaunch.h"
#include "ButtonAnswerForm.h"
#include "Controls.h"
#include "HelpPages.h"
#include "MultipleChoiceAnswersState.h"
#include "Questions.h"
#include "fw_strings.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <functional>

using namespace velquin::test;

namespace {

// Starts every test on the first question of an ordinary set with no programs. The base SetUp has
// to run first, because it resets the state that AnswerFormQuestion then fills in.
class AnswerFormTest : public WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        AnswerFormQuestion();
    }
    // Program programSlots holding an existing file.
    void GivePrograms(std::initializer_list<int> programSlots) {
        // Slots run from 0 to 4, the size AnswerFormQuestion gives LaunchFold. Slots not named
        // keep what they held.
        auto& K = AlgebraCompKestal::P();
        for (int slot : programSlots) {
            const QString path = home->writeFile(QStringLiteral("prog%1").arg(slot), "#!/bin/sh\n");
            // The owner's execute bit is what makes the file count as a program; without it the
            // form refuses to start it with "Not a Program."
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
            K.LaunchFold(slot) = fw::FolderItem(path);
        }
    }
    // Opens the form, runs `inspect` on it, then presses `button`.
    std::optional<fw::Variant> Answer(const QString& button,
                                      std::function<void(ButtonAnswerForm*)> inspect = {}) {
        // The step is queued first and runs inside Ask(), which returns only when the form closes.
        // An ASSERT that fails in `inspect` leaves only `inspect`, so the button is still pressed
        // and the test does not hang. `button` must therefore be one that closes the form.
        script->Then(QStringLiteral("ButtonAnswerForm"), [=](QWidget* w) {
            auto* form = static_cast<ButtonAnswerForm*>(w);
            if (inspect) inspect(form);
            Click(form, button);
        });
        return ButtonAnswerForm::Ask();
    }
};

TEST_F(AnswerFormTest, EachKindOfQuestionNamesItsButtonsAndStoresItsAnswer) {
    struct Case {
        const char* name;
        const char* code;
        const char* version;
        const char* button;
        const char* title;
        const char* captionA;
        const char* stored;
    };
    // The stored answer is either the button's caption in italic marks, such as "!iChart D!i", or
    // the choice's own text, such as "choice 3" for button C. The edition matters as well as the
    // code: QSLG3 is a graph to identify in year8 but pen and paper in year7, while QSLG2 is pen
    // and paper even in year8.
    const Case cases[] = {
        {"chart", "QSTA17", "year7", "PushAnswerD", "Identify the Chart", "Chart &A", "!iChart D!i"},
        {"number line", "QINT1", "year7", "PushAnswerA", "Identify the Number Line", "Number Line &A",
         "!iNumber Line A!i"},
        {"pen and paper by letter", "QPOL17", "year7", "PushAnswerB", "Use pen and paper to find the answer",
         "Answer &A", "!iAnswer B!i"},
        {"line graph with text choices", "QSLG20", "year7", "PushAnswerC",
         "Use pen and paper to find the answer", "Answer &A", "choice 3"},
        {"statistics graph", "QSTA13", "year7", "PushAnswerE", "Identify the Graph", "Graph &A",
         "!iGraph E!i"},
        {"quadratic graph", "QQFU22", "year7", "PushAnswerA", "Identify the Graph", "Graph &A",
         "!iGraph A!i"},
        {"line graph, other edition", "QSLG3", "year8", "PushAnswerB", "Identify the Graph", "Graph &A",
         "!iGraph B!i"},
        {"QSLG2 in any edition", "QSLG2", "year8", "PushAnswerB", "Use pen and paper to find the answer",
         "Answer &A", "choice 2"},
        {"line graph, this edition", "QSLG3", "year7", "PushAnswerE", "Use pen and paper to find the answer",
         "Answer &A", "choice 5"},
        {"code letter case ignored", "qsta17", "year7", "PushAnswerA", "Identify the Chart", "Chart &A",
         "!iChart A!i"},
        {"ordinary question", "QWHO3", "year7", "PushAnswerA", "Use pen and paper to find the answer",
         "Answer &A", "choice 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& K = AlgebraCompKestal::P();
        K.SetQuestion = QString::fromLatin1(c.code);
        K.Version = QString::fromLatin1(c.version);
        QString title, captionA, captionE;
        const auto answer = Answer(QString::fromLatin1(c.button), [&](ButtonAnswerForm* form) {
            title = form->windowTitle();
            captionA = form->PushAnswer[0]->text();
            captionE = form->PushAnswer[4]->text();
            // The case before left this true, so from the second case on the check shows that
            // opening the form clears it and only an answer sets it again.
            EXPECT_FALSE(K.bCallAnswer);
        });
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->StringValue(), QString::fromLatin1(c.stored));
        EXPECT_EQ(K.Answer.StringValue(), QString::fromLatin1(c.stored));
        EXPECT_TRUE(K.bCallAnswer);
        EXPECT_EQ(title, QString::fromLatin1(c.title));
        EXPECT_EQ(captionA, QString::fromLatin1(c.captionA));
        // Button E's caption is made from button A's by changing the last letter: "Chart &A" loses
        // its "A" and becomes "Chart &E".
        EXPECT_EQ(captionE, QString::fromLatin1(c.captionA).chopped(1) + QStringLiteral("E"));
    }
}

TEST_F(AnswerFormTest, WithoutProgramsTheFormIsShorterAndItsButtonsMoveUp) {
    Answer(QStringLiteral("PushAnswerA"), [&](ButtonAnswerForm* form) {
        EXPECT_EQ(form->size(), QSize(306, 182));
        // The bar fills the right edge from top to bottom: 288 + 18 is the form's width of 306.
        EXPECT_EQ(form->ScrollAnswer->geometry(), QRect(288, 0, 18, 182));
        EXPECT_EQ(form->NumVisBevBut, 0);
        // Rows lie 32 apart, from 14 to 14 + 4 * 32 = 142, and each tool button shares its row
        // with an answer button.
        const int tops[] = {14, 46, 78, 110, 142};
        const char* tools[] = {"PushReading", "PushCopy", "PushSymbols", "PushIndex", "PushExit"};
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(form->PushAnswer[k]->geometry(), QRect(154, tops[k], 114, 20));
            EXPECT_EQ(Child<QWidget>(form, QString::fromLatin1(tools[k]))->geometry(),
                      QRect(20, tops[k], 114, 20));
            EXPECT_FALSE(form->BevelOpenProg[k]->isVisible());
        }
        EXPECT_TRUE(form->bAllowValueChanged);
    });
}

TEST_F(AnswerFormTest, ShownProgramButtonsStandSideBySideInSlotOrder) {
    struct Case {
        const char* name;
        std::vector<int> programSlots;
        std::vector<int> lefts;
    };
    // The row of 22-pixel buttons is centred on 144, the middle of the 288 pixels left of the
    // scroll bar. One button starts at 144 - 11 = 133, two at 144 - 22 = 122, and five at 144 - 55
    // = 89. Slots 0 and 4 stand next to each other, with no gap for the empty slots between.
    const Case cases[] = {{"slot 3 only", {3}, {133}},
                          {"all five", {0, 1, 2, 3, 4}, {89, 111, 133, 155, 177}},
                          {"programSlots 0 and 4", {0, 4}, {122, 144}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& K = AlgebraCompKestal::P();
        // Emptying the array before giving it five slots again drops the programs of the case
        // before; a plain Redim(4) would leave the size as it is.
        K.LaunchFold.Redim(-1);
        K.LaunchFold.Redim(4);
        for (int slot : c.programSlots)
            GivePrograms({slot});
        Answer(QStringLiteral("PushAnswerA"), [&](ButtonAnswerForm* form) {
            // Program buttons add their own height of 22 to the form without them: 182 becomes
            // 204, and the first answer button moves from 14 to 36.
            EXPECT_EQ(form->size(), QSize(306, 204));
            EXPECT_EQ(form->PushAnswer[0]->y(), 36);
            EXPECT_EQ(form->NumVisBevBut, int(c.programSlots.size()));
            // Counts the buttons shown so far and so picks the expected left edge. With slots 0
            // and 4, slot 4 is the second shown and is held against lefts[1], 144.
            size_t shown = 0;
            for (int slot = 0; slot < 5; ++slot) {
                BevelLaunch* b = form->BevelOpenProg[slot];
                const bool expected =
                    std::find(c.programSlots.begin(), c.programSlots.end(), slot) != c.programSlots.end();
                EXPECT_EQ(b->isVisible(), expected) << "slot " << slot;
                EXPECT_EQ(b->isEnabled(), expected) << "slot " << slot;
                if (expected) {
                    EXPECT_EQ(b->pos(), QPoint(c.lefts[shown], 0)) << "slot " << slot;
                    EXPECT_EQ(b->size(), QSize(22, 22));
                    ++shown;
                }
            }
        });
    }
}

TEST_F(AnswerFormTest, AProgramButtonStartsItsSlotsProgramUnlessItHasGone) {
    QStringList launched;
    // The launcher records the path instead of starting anything. It outlives this test's locals,
    // and so is taken out again at the end.
    ButtonAnswerForm::SetProgramLauncher([&](const QString& path) { launched << path; });
    GivePrograms({1, 3});
    // Paths are kept now because the files are changed while the form is open. The names follow
    // the slot numbers: `first` is slot 1 and `third` is slot 3.
    const QString first = AlgebraCompKestal::P().LaunchFold(1).Path();
    const QString third = AlgebraCompKestal::P().LaunchFold(3).Path();
    Answer(QStringLiteral("PushAnswerA"), [&](ButtonAnswerForm* form) {
        form->BevelOpenProg[3]->click();
        EXPECT_EQ(launched, QStringList{third});
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(messages.shown.isEmpty());
        // Removed since the form opened: not started, and the student is told.
        QFile::remove(third);
        form->BevelOpenProg[3]->click();
        // Still 1 from the earlier press, so the second press started nothing.
        EXPECT_EQ(launched.size(), 1);
        EXPECT_EQ(messages.headlines(), QStringList{QStringLiteral("Program Not Found.")});
        // No longer a program file: refused the same way.
        QFile::setPermissions(first, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        form->BevelOpenProg[1]->click();
        EXPECT_EQ(launched.size(), 1);
        // Only the last headline is looked at, since the one for the removed file is still in the
        // list.
        EXPECT_EQ(messages.headlines().last(), QStringLiteral("Not a Program."));
    });
    ButtonAnswerForm::SetProgramLauncher(nullptr);
}

TEST_F(AnswerFormTest, TheScrollBarPagesTheQuestionWindowBack) {
    auto& K = AlgebraCompKestal::P();
    // Has to be set before the form opens, since the bar's range and starting value come from it:
    // question 3 gives a range of 1 to 3, standing at 3.
    K.iLoop = 3;
    Questions* q = Questions::Instance();
    Answer(QStringLiteral("PushAnswerA"), [&](ButtonAnswerForm* form) {
        EXPECT_EQ(form->ScrollAnswer->minimum(), 1);
        EXPECT_EQ(form->ScrollAnswer->maximum(), 3);
        EXPECT_EQ(form->ScrollAnswer->value(), 3);
        EXPECT_EQ(K.LastValue, 3);
        // Moving the bar makes Qt emit valueChanged, so this goes through the same handler as a
        // user's scroll. The question window then draws from question 1 up to the current one, 3.
        form->ScrollAnswer->setValue(1);
        EXPECT_EQ(q->iDrawStart, 1);
        EXPECT_EQ(q->iDrawEnd, 3);
        EXPECT_EQ(K.LastValue, 1);
        // The value it last showed: nothing happens.
        q->iDrawStart = 99;
        // Called directly because setValue(1) on a bar already at 1 emits nothing. LastValue is 1
        // too, so the handler must leave the 99 alone.
        form->ScrollAnswer_ValueChanged(1);
        EXPECT_EQ(q->iDrawStart, 99);
    });
}

TEST_F(AnswerFormTest, OnTheFirstQuestionTheScrollBarCannotMove) {
    Answer(QStringLiteral("PushAnswerA"), [&](ButtonAnswerForm* form) {
        EXPECT_EQ(form->ScrollAnswer->minimum(), 1);
        EXPECT_EQ(form->ScrollAnswer->maximum(), 1);
        // With both ends of the range at 1, the scroll bar itself brings 5 back to 1.
        form->ScrollAnswer->setValue(5);
        EXPECT_EQ(form->ScrollAnswer->value(), 1);
    });
}

TEST_F(AnswerFormTest, LeavingWithoutAChoiceGivesNoAnswerAndSavesNothingItself) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> leave;
    };
    const Case cases[] = {
        {"Exit", [](QWidget* form) { Click(form, QStringLiteral("PushExit")); }},
        {"Escape", [](QWidget* form) { Key(form, Qt::Key_Escape); }},
        {"close box", [](QWidget* form) { form->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& K = AlgebraCompKestal::P();
        // Set to true first, so that false afterwards can only come from the form.
        K.bCallAnswer = true;
        script->Then(QStringLiteral("ButtonAnswerForm"), c.leave);
        EXPECT_FALSE(ButtonAnswerForm::Ask().has_value());
        EXPECT_FALSE(K.bCallAnswer);
    }
    // The question cycle runs the leaving save, once; the form never does.
    EXPECT_EQ(saving.exits, 0);
}

TEST_F(AnswerFormTest, ReturnOpensTheReadingAndTheFormStays) {
    int readings = 0;
    ChangePresentation1::SetRelevantLinksRoutine(QStringLiteral("year7"), [&] { ++readings; });
    script->Then(QStringLiteral("ButtonAnswerForm"), [&](QWidget* form) {
        // Sent to the form itself, so the dialog presses its default button. The second Return
        // shows that the first left the form open and working.
        Key(form, Qt::Key_Return);
        Key(form, Qt::Key_Return);
        EXPECT_EQ(readings, 2);
        EXPECT_TRUE(form->isVisible());
        Click(form, QStringLiteral("PushAnswerB"));
    });
    EXPECT_TRUE(ButtonAnswerForm::Ask().has_value());
    // The routine refers to the local `readings`, so it must not stay registered after the test.
    ChangePresentation1::SetRelevantLinksRoutine(QStringLiteral("year7"), nullptr);
}

// The keyboard alone: Alt and an answer's letter give that answer, and Return on an answer
// reached with Tab gives the answer with the focus, not Support (the default button).
TEST_F(AnswerFormTest, AltLetterOrReturnOnTheFocusedAnswerGivesThatAnswer) {
    int readings = 0;
    ChangePresentation1::SetRelevantLinksRoutine(QStringLiteral("year7"), [&] { ++readings; });
    struct Case {
        const char* name;
        std::function<void(ButtonAnswerForm*)> keys;
        const char* stored;
    };
    // Keys go to the native window, not to the widget, so they take the path of real typing: Qt
    // matches the Alt shortcuts first and hands other keys to the control with the focus. The
    // fixture's Key would skip both.
    auto alt = [](Qt::Key key) {
        return [key](ButtonAnswerForm* form) { QTest::keyClick(form->windowHandle(), key, Qt::AltModifier); };
    };
    auto tabToAndPress = [](int answer, Qt::Key key) {
        return [answer, key](ButtonAnswerForm* form) {
            // Tab is pressed until the wanted answer has the focus, so the test does not depend on
            // the tab order. The limit of 20 ends the loop if the answer cannot be reached.
            for (int k = 0; k < 20 && !form->PushAnswer[answer]->hasFocus(); ++k)
                QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
            ASSERT_TRUE(form->PushAnswer[answer]->hasFocus());
            // Enter is the keypad's key and carries the keypad modifier, as it would from a
            // keyboard; Return carries none.
            QTest::keyClick(form->windowHandle(), key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        };
    };
    const Case cases[] = {
        {"Alt+A", alt(Qt::Key_A), "choice 1"},
        {"Alt+B", alt(Qt::Key_B), "choice 2"},
        {"Alt+C", alt(Qt::Key_C), "choice 3"},
        {"Alt+D", alt(Qt::Key_D), "choice 4"},
        {"Alt+E", alt(Qt::Key_E), "choice 5"},
        {"Tab to C, Return", tabToAndPress(2, Qt::Key_Return), "choice 3"},
        {"Tab to E, Enter", tabToAndPress(4, Qt::Key_Enter), "choice 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script->Then(QStringLiteral("ButtonAnswerForm"), [&](QWidget* w) {
            auto* form = static_cast<ButtonAnswerForm*>(w);
            // The focus, and with it the target of the keys, is settled only once the window is
            // active.
            ASSERT_TRUE(QTest::qWaitForWindowActive(form));
            c.keys(form);
            // A key that gave no answer leaves the form open: it is closed without one.
            if (!WaitFor([form] { return !form->isVisible(); }, 2000)) form->reject();
        });
        const auto answer = ButtonAnswerForm::Ask();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->StringValue(), QString::fromLatin1(c.stored));
    }
    // A Return taken by the default button instead of the focused answer would have been counted
    // here.
    EXPECT_EQ(readings, 0) << "Support was pressed";
    ChangePresentation1::SetRelevantLinksRoutine(QStringLiteral("year7"), nullptr);
}

TEST_F(AnswerFormTest, AMissingIndexPageIsReportedAndTheFormStays) {
    script->Then(QStringLiteral("ButtonAnswerForm"), [&](QWidget* form) {
        // Neither press closes the form, which is why the same step can go on to Symbols and then
        // to an answer.
        Click(form, QStringLiteral("PushIndex"));
        Click(form, QStringLiteral("PushSymbols"));
        EXPECT_TRUE(form->isVisible());
        Click(form, QStringLiteral("PushAnswerC"));
    });
    EXPECT_TRUE(ButtonAnswerForm::Ask().has_value());
    // Looks for the headline among all those shown, so further messages do not fail the test.
    EXPECT_TRUE(messages.headlines().contains(QStringLiteral("Unable to find the Index Page.")))
        << messages.headlines().join('|').toStdString();
    EXPECT_TRUE(messages.headlines().contains(QStringLiteral("Unable to find the Symbols Page.")));
    EXPECT_TRUE(openedDocuments.isEmpty());
}

TEST_F(AnswerFormTest, CopyDataIsOfferedOnlyForQuestionsWithData) {
    struct Case {
        const char* code;
        bool enabled;
    };
    // QSTA2 and QSLG21 begin like codes that do have data, so the letters alone must not switch
    // the button on.
    const Case cases[] = {{"QSTA8", true},  {"QSLG16", true}, {"QSTA17", true}, {"QSTA18", true},
                          {"QWHO3", false}, {"QSTA2", false}, {"QSLG21", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        AlgebraCompKestal::P().SetQuestion = QString::fromLatin1(c.code);
        Answer(QStringLiteral("PushAnswerA"),
               [&](ButtonAnswerForm* form) { EXPECT_EQ(form->PushCopy->isEnabled(), c.enabled); });
    }
}

// Calls CopyDataText directly, without a form. The cases share one session that is not reset
// between them, so each has to set its own question code and the values its rule reads.
TEST_F(AnswerFormTest, CopyDataTextsByRule) {
    const QString eol = fw::kLineEnd;
    struct Case {
        const char* name;
        std::function<void()> setUp;
        QString expected;
    };
    // Each cell names its own place: row 2, column 7 holds 27, so a wrong column shows at once in
    // the expected text.
    auto xyTable = [] {
        auto& K = AlgebraCompKestal::P();
        K.XYDataArray.Redim(2, 8);
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 8; ++c)
                K.XYDataArray(r, c) = 10 * r + c;
    };
    const Case cases[] = {
        {"QSLG20 rule table",
         [] {
             // Four rows of y * x + z: with 3 and 1, x = 4 gives 13.
             auto& K = AlgebraCompKestal::P();
             K.SetQuestion = QStringLiteral("QSLG20");
             K.y = 3;
             K.z = 1;
         },
         "x\ty" + eol + "1\t4" + eol + "2\t7" + eol + "3\t10" + eol + "4\t13"},
        {"QSLG18 rule table without constant",
         [] {
             // z is 9 so that adding it by mistake would show: x = 4 must give 2 * 4 = 8, not 17.
             auto& K = AlgebraCompKestal::P();
             K.SetQuestion = QStringLiteral("QSLG18");
             K.y = 2;
             K.z = 9;
         },
         "x\ty" + eol + "1\t2" + eol + "2\t4" + eol + "3\t6" + eol + "4\t8"},
        {"QSTA12 first two columns",
         [&] {
             // The table has eight columns, but this code copies only the first two.
             xyTable();
             AlgebraCompKestal::P().SetQuestion = QStringLiteral("QSTA12");
         },
         "x\ty" + eol + "11\t12" + eol + "21\t22"},
        {"QSLG22 every column",
         [&] {
             // The same table as before, now with all eight columns under a heading that still
             // names just x and y.
             xyTable();
             AlgebraCompKestal::P().SetQuestion = QStringLiteral("QSLG22");
         },
         "x\ty" + eol + "11\t12\t13\t14\t15\t16\t17\t18" + eol + "21\t22\t23\t24\t25\t26\t27\t28"},
        {"QSTA13 correct choice series",
         [&] {
             // Each choice has a pair of columns, and choice 4 takes the 7th and 8th: 17 and 18 in
             // row 1. The headings come from AP1 and AP2, with the italic marks and the outer
             // spaces removed.
             xyTable();
             auto& K = AlgebraCompKestal::P();
             K.SetQuestion = QStringLiteral("QSTA13");
             K.AP1 = QStringLiteral("!iTime!i (s)");
             K.AP2 = QStringLiteral("  Distance  ");
             MultipleChoiceAnswers::P().CChoice = 4;
         },
         "Time (s)\tDistance" + eol + "17\t18" + eol + "27\t28"},
        {"QSTA8 second data column",
         [] {
             // Only the second column is filled, with 3 * r, and it is copied one value to a line
             // with no heading.
             auto& K = AlgebraCompKestal::P();
             K.SetQuestion = QStringLiteral("QSTA8");
             K.iLoop = 1;
             K.y = 5;
             K.StatsArray.Redim(5, 2, 1);
             for (int r = 1; r <= 5; ++r)
                 K.StatsArray(r, 2, 1) = r * 3;
         },
         "3" + eol + "6" + eol + "9" + eol + "12" + eol + "15"},
        {"QSTA17 data string table",
         [] {
             // Only the part between the DataString tags is copied. Its six items, split at the
             // semicolons, make three rows of two, and the bold and italic marks are dropped, so
             // "!i7!i" becomes 7.
             auto& K = AlgebraCompKestal::P();
             K.SetQuestion = QStringLiteral("QSTA17");
             K.GraphicsStr =
                 QStringLiteral("<o>Table</o><DataString>#bColour#b;#bVotes#b;Red;4;Blue;!i7!i</DataString>");
         },
         "Colour\tVotes" + eol + "Red\t4" + eol + "Blue\t7"},
        {"other code", [] { AlgebraCompKestal::P().SetQuestion = QStringLiteral("QWHO3"); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        EXPECT_EQ(ButtonAnswerForm::CopyDataText(), c.expected);
    }
}

TEST_F(AnswerFormTest, CopyDataPutsTheTextOnTheClipboardAndTheFormStays) {
    auto& K = AlgebraCompKestal::P();
    K.SetQuestion = QStringLiteral("QSLG20");
    K.y = 3;
    K.z = 1;
    Answer(QStringLiteral("PushAnswerA"), [&](ButtonAnswerForm* form) {
        // Copying leaves the form open; the PushAnswerA that Answer presses afterwards closes it.
        Click(form, QStringLiteral("PushCopy"));
        EXPECT_TRUE(form->isVisible());
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ButtonAnswerForm::CopyDataText());
    // The comparison above would also hold if both texts were empty, so the start of the table is
    // checked as well.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("x\ty")));
}

} // namespace
