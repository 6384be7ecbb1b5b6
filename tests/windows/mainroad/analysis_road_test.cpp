// From the student's scores back into the exercises: a set left after its first
// question is resumed by double-clicking its row in the student's own analysis, and a
// revision exercise worked from the Revision chapter is scored and analysed under that
// chapter. Everything runs through the windows, the real cycle and the real results
// files; the dialogs are answered by an autopilot that acts on whatever modal window
// comes up, so a flow that asks more than it should still ends and can be counted.
#include "ClassCopy.h"
#include "HistoryTable.h"
#include "MainRoadFixture.h"

#include "AlgebraCompKestal.h"
#include "ButtonAnswerForm.h"
#include "ControlStructure.h"
#include "Controls.h"
#include "ExChos.h"
#include "Exercise.h"
#include "ExerciseOpening.h"
#include "FirstPage.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswers.h"
#include "MultipleChoiceAnswersState.h"
#include "ProgramServices.h"
#include "ResultsHooks.h"
#include "RevisionTemplate.h"
#include "Scores.h"
#include "ScoresFile.h"
#include "TopicsScreen.h"
#include "fw_date.h"
#include "fw_numbers.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <map>

using namespace velquin::test;

namespace {

// Answers every Yes/No question (Yes unless told otherwise), records the window each
// one was a sheet on, and lets a test act while the question is up (as events already
// queued are delivered inside a dialog's own event loop).
class AskingMessages : public RecordingMessages {
  public:
    std::function<void(const ChangePresentation1::Message&)> whileAsking;
    bool answer = true;
    QList<QPointer<QObject>> askedOn;
    std::optional<bool> AskYesNo(QObject* sheetOn, const ChangePresentation1::Message& m, const QString&,
                                 const QString&, bool) override {
        shown << m;
        askedOn << QPointer<QObject>(sheetOn);
        if (whileAsking) whileAsking(m);
        return answer;
    }
    int count(const QString& headline) const { return int(headlines().count(headline)); }
};

// File dialogs that are always cancelled: nothing here should ask for a file.
class NoDialogs : public Results::FileDialogs {
  public:
    fw::FolderItem ChooseSaveFile(const Results::SaveFileRequest&) override { return {}; }
    fw::FolderItem ChooseOpenFile(const Results::OpenFileRequest&) override { return {}; }
    fw::FolderItem SelectFolder(const Results::SelectFolderRequest&) override { return {}; }
};

// Acts on each modal window as it comes up, by its object name; a window without an
// action is closed and recorded, so nothing waits for ever.
class Autopilot : public QObject {
  public:
    std::map<QString, std::function<void(QWidget*)>> actions;
    QStringList seen;
    QStringList unexpected;
    Autopilot() {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
    }

  private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_last) return;
        m_last = modal;
        const QString name = modal->objectName();
        seen << name;
        const auto action = actions.find(name);
        if (action == actions.end()) {
            unexpected << name;
            modal->close();
            return;
        }
        action->second(modal);
    }
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

void clickIn(QWidget* window, const QString& name) {
    auto* button = window->findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
}

void answerCorrectly(QWidget* form) {
    const int slot = MultipleChoiceAnswers::P().CChoice;
    clickIn(form, QStringLiteral("PushAnswer") + QString(QChar('A' + slot - 1)));
}

void chooseExercise(QWidget* chooser, const QString& title, int lastQuestion) {
    auto* e = static_cast<Exercise*>(chooser);
    for (int row = 0; row < e->ListExercises->count(); ++row)
        if (e->ListExercises->item(row)->text() == title) e->ListExercises->setCurrentRow(row);
    if (lastQuestion > 0) {
        e->PopStartQues->setCurrentIndex(0);
        e->PopEndQues->setCurrentIndex(lastQuestion - 1);
    }
    clickIn(chooser, QStringLiteral("PushOK"));
}

QString scoreLineText(const QString& code, int correct, int answered, const QString& heading) {
    const double saved = fw::Date::FromParts(2020, 5, 10, 12, 0, 0).TotalSeconds();
    return QStringLiteral("%1,%2,%3,100,%4,%5")
        .arg(code)
        .arg(correct)
        .arg(answered)
        .arg(fw::Format(saved, QStringLiteral("###################")), heading);
}

class AnalysisRoadTest : public MainRoadFixture {
  protected:
    void SetUp() override {
        MainRoadFixture::SetUp();
        m_hooks = Results::CurrentHooks();
        // The program's wiring: reopened sets and revision exercises run through the cycle.
        ProgramServices::Install();
        ChangePresentation1::SetMessagePresenter(&asking);
        Results::SetFileDialogs(&noDialogs);
        CycleServices::SetSaving(&results);
        auto& K = AlgebraCompKestal::P();
        K.bSaveQandA = true;
        K.bShowOnFile = true;
        K.sFileExt = QStringLiteral(".vq7");
        pilot = std::make_unique<Autopilot>();
        pilot->actions[QStringLiteral("AnsResponse2")] = [](QWidget* w) {
            clickIn(w, QStringLiteral("PushContinue"));
        };
        pilot->actions[QStringLiteral("ResultsWindow")] = [this](QWidget* w) {
            ++scorecards;
            clickIn(w, QStringLiteral("PushExit"));
        };
    }
    void TearDown() override {
        pilot.reset();
        if (Scores* w = Scores::Existing()) delete w;
        Flush();
        Exercise::ImportMiscExercise() = nullptr;
        Scores::Hooks().sendScoresToPrinter = nullptr;
        Results::SetFileDialogs(nullptr);
        Results::SetHooks(m_hooks);
        delete signIn;
        MainRoadFixture::TearDown();
    }

    TopicsScreen* signInAs(const QString& first, const QString& surname) {
        signIn = new FirstPage();
        signIn->show();
        signIn->EditFirstName->setText(first);
        signIn->EditSurname->setText(surname);
        signIn->ComboClass->setEditText(QStringLiteral("7B"));
        Click(signIn, QStringLiteral("StartButton"));
        // The contents as the student sees them a moment later, with the revision
        // exercises read behind the window.
        EXPECT_TRUE(awaitRevisionList());
        return TopicsScreen::Existing();
    }

    // "1.  Term 4 Review", filed under the Revision chapter: question 1 of chapter 1's
    // exercise 10, then question 1 of chapter 3's exercise 8.
    void writeTermReview() const {
        RevisionTemplate::Template t;
        t.name = QStringLiteral("Term 4 Review");
        t.assignIndex = 15;
        t.assignCode = QStringLiteral("QMIS");
        t.assignNumber = QStringLiteral("1");
        t.chapAssignIndex = 15;
        t.currAssignIndex = 15;
        t.rows = {{QStringLiteral("1.  Whole Numbers"), QStringLiteral("10.  Long Multiplication"), 1, 1,
                   QStringLiteral("QWHO10"), 1},
                  {QStringLiteral("3.  Multiples and Factors"), QStringLiteral("8.  Prime Numbers"), 1, 1,
                   QStringLiteral("QFAC43"), 1}};
        home->writeFile(QStringLiteral("prog/resources/revision/Yr7Rev_Term4.txt"),
                        RevisionTemplate::FileContent(t).toUtf8());
    }

    QVector<Results::ScoreLine> scores() const {
        // Once the writes a set's end handed on are done.
        Results::FinishWritesBehind();
        QFile file(scoresFolder() + QStringLiteral("/yr7Class7BStudentLee_Sam.txt"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return Results::ReadScoresText(QString::fromLatin1(file.readAll())).scores;
    }

    void appendScoreLine(const QString& text) const {
        QFile file(scoresFolder() + QStringLiteral("/yr7Class7BStudentLee_Sam.txt"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(UF::EncWrapper(text).toLatin1() + "\r\n");
    }

    // The student's own analysis of a chapter (index in the chapter list).
    Scores* analysis(int chapterIndex) {
        AlgebraCompKestal::P().ShowAll = false;
        Scores* w = Scores::Instance();
        w->show();
        w->PopChapters->setCurrentIndex(chapterIndex);
        return w;
    }

    static int rowOf(HistoryTable* t, const QString& exercise) {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->Text(r, 0) == exercise) return r;
        return -1;
    }

    static QString cell(HistoryTable* t, int row, int column) { return t->Text(row, column); }

    // The events of one double click on a row of the table: press, release, double
    // click, release. `holdLastRelease` delivers the last release only once a question
    // is up, inside its event loop.
    void doubleClickRow(HistoryTable* t, int row, bool holdLastRelease) {
        QWidget* viewport = t->viewport();
        const QPoint p = t->visualRect(t->model()->index(row, 0)).center();
        auto send = [viewport, p](QEvent::Type type) {
            QMouseEvent e(type, p, viewport->mapToGlobal(p), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &e);
        };
        bool released = false;
        asking.whileAsking = [&](const ChangePresentation1::Message&) {
            if (holdLastRelease && !released) {
                released = true;
                send(QEvent::MouseButtonRelease);
            }
        };
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
        send(QEvent::MouseButtonDblClick);
        if (!holdLastRelease || !released) {
            released = true;
            send(QEvent::MouseButtonRelease);
        }
        asking.whileAsking = nullptr;
    }

    // Works the first question of an exercise of one chapter and leaves the set at the
    // second, so that it is saved as the student's unfinished set.
    void leaveAfterTheFirstQuestion(TopicsScreen* contents, const QString& chapterButton,
                                    const QString& exercise, int count) {
        int forms = 0;
        pilot->actions[QStringLiteral("Exercise")] = [exercise, count](QWidget* w) {
            chooseExercise(w, exercise, count);
        };
        pilot->actions[QStringLiteral("ButtonAnswerForm")] = [&forms](QWidget* form) {
            if (++forms == 1)
                answerCorrectly(form);
            else
                clickIn(form, QStringLiteral("PushExit"));
        };
        Click(contents, chapterButton);
        pilot->actions.erase(QStringLiteral("ButtonAnswerForm"));
        // The leaving's writes are made behind the window.
        Results::FinishWritesBehind();
    }

    // Chapter 3's "8.  Prime Numbers", two questions: the first answered, the set left
    // at the second and saved as the student's unfinished set. Returns its file.
    QString leaveSetAfterItsFirstQuestion(TopicsScreen* contents) {
        leaveAfterTheFirstQuestion(contents, QStringLiteral("PushChapter3"),
                                   QStringLiteral("8.  Prime Numbers"), 2);
        return AlgebraCompKestal::P().UserExerDir.Path() +
               QStringLiteral("/yr7Class7BStudentLee_SamChapter_3_Exercise_8.vq7");
    }

    AskingMessages asking;
    NoDialogs noDialogs;
    ResultsCycleSaving results;
    std::unique_ptr<Autopilot> pilot;
    FirstPage* signIn = nullptr;
    int scorecards = 0;

  private:
    Results::Hooks m_hooks;
};

// The set of two questions is left after question 1; one double click on its row
// resumes it once, whether the list's last release reaches it before or while the
// question is up, and the finished set is then offered for review once, never resumed.
TEST_F(AnalysisRoadTest, OneDoubleClickResumesALeftSetOnceAndAFinishedOneIsOnlyReviewed) {
    ASSERT_TRUE(ExChos::WhyUnavailable(QStringLiteral("QFAC43")).isEmpty());
    TopicsScreen* contents = signInAs(QStringLiteral("Sam"), QStringLiteral("Lee"));
    ASSERT_NE(contents, nullptr);

    const QString left = leaveSetAfterItsFirstQuestion(contents);
    ASSERT_EQ(scores().size(), 1) << "the score of the question done";
    ASSERT_TRUE(QFile::exists(left))
        << AlgebraCompKestal::P().UserExerDir.EntryNames().join(QLatin1Char(',')).toStdString() << " / "
        << asking.headlines().join(QLatin1Char('|')).toStdString() << " / "
        << pilot->seen.join(QLatin1Char(',')).toStdString();

    // Resumed from the analysis: the rest of the set is answered.
    int forms = 0;
    pilot->actions[QStringLiteral("ButtonAnswerForm")] = [&forms](QWidget* form) {
        ++forms;
        answerCorrectly(form);
    };
    Scores* w = analysis(2);
    HistoryTable* history = w->History;
    const int row = rowOf(history, QStringLiteral("8.  Prime Numbers"));
    ASSERT_GE(row, 0);
    ASSERT_EQ(cell(history, row, 6), QStringLiteral("Yes"));
    forms = 0;
    doubleClickRow(history, row, true);
    EXPECT_EQ(asking.count(QStringLiteral("Complete Unfinished Exercise.")), 1);
    EXPECT_EQ(forms, 1) << "only question 2 is asked";
    EXPECT_EQ(scores().size(), 2);
    const int again = rowOf(history, QStringLiteral("8.  Prime Numbers"));
    ASSERT_GE(again, 0);
    EXPECT_EQ(cell(history, again, 1), QStringLiteral("2"));
    EXPECT_EQ(cell(history, again, 2), QStringLiteral("2")) << "2 questions, 2 attempts";

    // The finished set: one review, nothing resumed, nothing scored.
    const int cardsBefore = scorecards;
    forms = 0;
    doubleClickRow(history, again, true);
    EXPECT_EQ(asking.count(QStringLiteral("Review Questions & Answers.")), 1);
    EXPECT_EQ(asking.count(QStringLiteral("Complete Unfinished Exercise.")), 1);
    EXPECT_EQ(forms, 0);
    EXPECT_EQ(scorecards, cardsBefore + 1);
    EXPECT_EQ(scores().size(), 2);

    // The events in their usual order, all before anything is asked: still once.
    const int row3 = rowOf(history, QStringLiteral("8.  Prime Numbers"));
    ASSERT_GE(row3, 0);
    doubleClickRow(history, row3, false);
    EXPECT_EQ(asking.count(QStringLiteral("Review Questions & Answers.")), 2);
    EXPECT_EQ(scores().size(), 2);
    EXPECT_TRUE(pilot->unexpected.isEmpty()) << pilot->unexpected.join(QLatin1Char(',')).toStdString();
}

// The keyboard alone: the left set's row reached with Tab and the arrows, and Return on
// it resumes the set as a double click does; Tab then leaves the table at one press.
TEST_F(AnalysisRoadTest, ReturnOnALeftSetsRowResumesItAndTabLeavesTheTable) {
    TopicsScreen* contents = signInAs(QStringLiteral("Sam"), QStringLiteral("Lee"));
    ASSERT_NE(contents, nullptr);
    ASSERT_TRUE(QFile::exists(leaveSetAfterItsFirstQuestion(contents)));
    int forms = 0;
    pilot->actions[QStringLiteral("ButtonAnswerForm")] = [&forms](QWidget* form) {
        ++forms;
        answerCorrectly(form);
    };
    Scores* w = analysis(2);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    HistoryTable* history = w->History;
    const int row = rowOf(history, QStringLiteral("8.  Prime Numbers"));
    ASSERT_GE(row, 0);
    QWindow* keys = w->windowHandle();
    for (int k = 0; k < 30 && !history->hasFocus(); ++k)
        QTest::keyClick(keys, Qt::Key_Tab);
    ASSERT_TRUE(history->hasFocus()) << "Tab reaches the table";
    for (int k = 0; k < 30 && history->currentRow() != row; ++k)
        QTest::keyClick(keys, history->currentRow() < row ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(history->currentRow(), row);
    QTest::keyClick(keys, Qt::Key_Return);
    EXPECT_EQ(asking.count(QStringLiteral("Complete Unfinished Exercise.")), 1);
    EXPECT_EQ(forms, 1) << "only question 2 is asked";
    EXPECT_EQ(scores().size(), 2);
    ASSERT_EQ(Scores::Existing(), w) << "Return opened the row and left the window open";
    // Back from the scorecard, the table is read again and stays on the row the student
    // came back to, with the focus on it.
    ASSERT_GT(row, 0) << "a row other than the first shows whether the table keeps it";
    EXPECT_EQ(history->currentRow(), row);
    EXPECT_EQ(history->Text(row, 0), QStringLiteral("8.  Prime Numbers"));

    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(QApplication::focusWidget(), history) << "the focus is back on the table";
    history->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keys, Qt::Key_Tab);
    EXPECT_FALSE(history->hasFocus()) << "Tab moves on from the table";
    EXPECT_TRUE(pilot->unexpected.isEmpty()) << pilot->unexpected.join(QLatin1Char(',')).toStdString();
}

// Keys as a person types them: each goes through the window system to the window's focus.
void typeInto(QWidget* window, const QString& text) {
    for (const QChar ch : text)
        QTest::keyClick(window->windowHandle(), ch.toLatin1());
}
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}
// Tab until the control has the focus; false when it never gets it.
bool tabTo(QWidget* window, const QWidget* target) {
    for (int k = 0; k < 40 && !(QApplication::focusWidget() == target); ++k)
        press(window, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}
bool active(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The whole road of a student with the keyboard alone, no mouse event at all: sign in,
// a chapter and an exercise of two questions, the first answered with its Alt letter and
// the set left at the second with Alt+X; then the left set's row in the student's own
// analysis opened with Return, the second question answered with Tab and Return, the
// response and the scorecard left by their keys, and the analysis left with Alt+X.
TEST_F(AnalysisRoadTest, AStudentWorksLeavesAndResumesASetWithTheKeyboardAlone) {
    signIn = new FirstPage();
    signIn->show();
    ASSERT_TRUE(active(signIn));
    ASSERT_TRUE(tabTo(signIn, signIn->EditFirstName));
    typeInto(signIn, QStringLiteral("Sam"));
    press(signIn, Qt::Key_Tab);
    typeInto(signIn, QStringLiteral("Lee"));
    press(signIn, Qt::Key_Tab);
    typeInto(signIn, QStringLiteral("7B"));
    QStringList steps;
    int forms = 0;
    const int letterOffset = Qt::Key_A - 1;
    pilot->actions[QStringLiteral("Exercise")] = [&](QWidget* w) {
        auto* e = static_cast<Exercise*>(w);
        ASSERT_TRUE(active(e));
        ASSERT_TRUE(tabTo(e, e->ListExercises));
        for (int k = 0;
             k < 40 && !(e->ListExercises->currentItem() &&
                         e->ListExercises->currentItem()->text() == QStringLiteral("8.  Prime Numbers"));
             ++k)
            press(e, Qt::Key_Down);
        ASSERT_TRUE(tabTo(e, e->PopEndQues));
        for (int k = 0; k < 40 && e->PopEndQues->currentIndex() > 1; ++k)
            press(e, Qt::Key_Up);
        steps << QStringLiteral("chooser up to question %1").arg(e->PopEndQues->currentIndex() + 1);
        press(e, Qt::Key_Return);
    };
    pilot->actions[QStringLiteral("ButtonAnswerForm")] = [&](QWidget* form) {
        ASSERT_TRUE(active(form));
        ++forms;
        const int right = MultipleChoiceAnswers::P().CChoice;
        if (forms == 1) {
            press(form, Qt::Key(letterOffset + right), Qt::AltModifier);
        } else if (forms == 2) {
            press(form, Qt::Key_X, Qt::AltModifier);
        } else {
            auto* answer = static_cast<ButtonAnswerForm*>(form)->PushAnswer[right - 1];
            ASSERT_TRUE(tabTo(form, answer));
            press(form, Qt::Key_Return);
        }
    };
    pilot->actions[QStringLiteral("AnsResponse2")] = [&](QWidget* w) {
        ASSERT_TRUE(active(w));
        steps << QStringLiteral("response");
        press(w, Qt::Key_Return);
    };
    pilot->actions[QStringLiteral("ResultsWindow")] = [&](QWidget* w) {
        ASSERT_TRUE(active(w));
        ++scorecards;
        press(w, Qt::Key_X, Qt::AltModifier);
    };
    press(signIn, Qt::Key_Return);
    TopicsScreen* contents = TopicsScreen::Existing();
    ASSERT_NE(contents, nullptr) << "Return signs in";
    ASSERT_TRUE(WaitFor([contents] { return contents->isVisible(); }));
    ASSERT_TRUE(active(contents));
    auto* chapter = contents->findChild<QPushButton*>(QStringLiteral("PushChapter3"));
    ASSERT_NE(chapter, nullptr);
    ASSERT_TRUE(tabTo(contents, chapter));
    press(contents, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return forms >= 2; }, 20000))
        << pilot->seen.join(QLatin1Char(',')).toStdString();
    ASSERT_TRUE(WaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(scores().size(), 1) << "the first question's score";
    const QString left = AlgebraCompKestal::P().UserExerDir.Path() +
                         QStringLiteral("/yr7Class7BStudentLee_SamChapter_3_Exercise_8.vq7");
    ASSERT_TRUE(QFile::exists(left)) << steps.join(QLatin1Char(',')).toStdString();

    Scores* w = analysis(2);
    ASSERT_TRUE(active(w));
    HistoryTable* history = w->History;
    const int row = rowOf(history, QStringLiteral("8.  Prime Numbers"));
    ASSERT_GE(row, 0);
    ASSERT_TRUE(tabTo(w, history));
    for (int k = 0; k < 30 && history->currentRow() != row; ++k)
        press(w, history->currentRow() < row ? Qt::Key_Down : Qt::Key_Up);
    press(w, Qt::Key_Return);
    EXPECT_EQ(asking.count(QStringLiteral("Complete Unfinished Exercise.")), 1);
    EXPECT_EQ(forms, 3) << "only question 2 is asked again";
    EXPECT_EQ(scores().size(), 2);
    EXPECT_EQ(scorecards, 1);
    ASSERT_TRUE(WaitFor([w] { return w->isVisible(); }));
    ASSERT_TRUE(active(w));
    QPointer<Scores> analysisWindow(w);
    press(w, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return analysisWindow.isNull() || !analysisWindow->isVisible(); }))
        << "Alt+X leaves the analysis";
    EXPECT_TRUE(pilot->unexpected.isEmpty()) << pilot->unexpected.join(QLatin1Char(',')).toStdString();
}

// A revision exercise filed under the Revision chapter, of questions from chapters 1
// and 3: its score line carries the Revision chapter's code, the Revision chapter's
// analysis shows it by its heading, and chapter 1's exercise 10 keeps the student's own
// result.
TEST_F(AnalysisRoadTest, ARevisionExerciseIsScoredAndAnalysedUnderItsChapter) {
    writeTermReview();
    TopicsScreen* contents = signInAs(QStringLiteral("Sam"), QStringLiteral("Lee"));
    ASSERT_NE(contents, nullptr);
    appendScoreLine(
        scoreLineText(QStringLiteral("QWHO10"), 1, 4, QStringLiteral("10.  Long Multiplication")));

    int forms = 0;
    pilot->actions[QStringLiteral("Exercise")] = [](QWidget* w) {
        chooseExercise(w, QStringLiteral("1.  Term 4 Review"), 0);
    };
    pilot->actions[QStringLiteral("ButtonAnswerForm")] = [&forms](QWidget* form) {
        ++forms;
        answerCorrectly(form);
    };
    Click(contents, QStringLiteral("PushChapter16"));
    EXPECT_EQ(forms, 2);
    const auto lines = scores();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].code, QStringLiteral("QMIS"));
    EXPECT_EQ(lines[1].correct, 2);
    EXPECT_EQ(lines[1].answered, 2);
    EXPECT_EQ(lines[1].name, QStringLiteral("1.  Term 4 Review"));

    // The Revision chapter shows the exercise by its heading.
    Scores* w = analysis(15);
    HistoryTable* history = w->History;
    const int revision = rowOf(history, QStringLiteral("1.  Term 4 Review"));
    ASSERT_GE(revision, 0) << asking.headlines().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cell(history, revision, 1), QStringLiteral("2"));
    EXPECT_EQ(cell(history, revision, 2), QStringLiteral("2"));
    EXPECT_EQ(cell(history, revision, 3), QStringLiteral("100%"));
    EXPECT_FALSE(
        asking.headlines().contains(QStringLiteral("No scores have been saved in the selected Chapter.")));

    // Chapter 1's exercise 10 keeps the student's own attempt.
    w->PopChapters->setCurrentIndex(0);
    const int own = rowOf(history, QStringLiteral("10.  Long Multiplication"));
    ASSERT_GE(own, 0);
    EXPECT_EQ(cell(history, own, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(history, own, 2), QStringLiteral("4"));
    EXPECT_EQ(cell(history, own, 3), QStringLiteral("25%"));
    EXPECT_TRUE(pilot->unexpected.isEmpty()) << pilot->unexpected.join(QLatin1Char(',')).toStdString();
}

// The revision exercise left after its first question is saved under the Revision
// chapter and resumed from that chapter's analysis; both working periods are scored
// under the chapter's code and the exercise's heading.
TEST_F(AnalysisRoadTest, ALeftRevisionExerciseResumesAndKeepsItsChaptersCode) {
    writeTermReview();
    TopicsScreen* contents = signInAs(QStringLiteral("Sam"), QStringLiteral("Lee"));
    ASSERT_NE(contents, nullptr);
    leaveAfterTheFirstQuestion(contents, QStringLiteral("PushChapter16"), QStringLiteral("1.  Term 4 Review"),
                               0);
    ASSERT_EQ(scores().size(), 1);
    EXPECT_EQ(scores()[0].code, QStringLiteral("QMIS"));

    int forms = 0;
    pilot->actions[QStringLiteral("ButtonAnswerForm")] = [&forms](QWidget* form) {
        ++forms;
        answerCorrectly(form);
    };
    Scores* w = analysis(15);
    HistoryTable* history = w->History;
    const int row = rowOf(history, QStringLiteral("1.  Term 4 Review"));
    ASSERT_GE(row, 0);
    ASSERT_EQ(cell(history, row, 6), QStringLiteral("Yes")) << "saved under the Revision chapter";
    forms = 0;
    doubleClickRow(history, row, false);
    EXPECT_EQ(asking.count(QStringLiteral("Complete Unfinished Exercise.")), 1);
    EXPECT_EQ(forms, 1);
    const auto lines = scores();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].code, QStringLiteral("QMIS"));
    EXPECT_EQ(lines[1].name, QStringLiteral("1.  Term 4 Review"));
    const int again = rowOf(history, QStringLiteral("1.  Term 4 Review"));
    ASSERT_GE(again, 0);
    EXPECT_EQ(cell(history, again, 1), QStringLiteral("2"));
    EXPECT_EQ(cell(history, again, 2), QStringLiteral("2"));
    EXPECT_TRUE(pilot->unexpected.isEmpty()) << pilot->unexpected.join(QLatin1Char(',')).toStdString();
}

// A left set reopened from the student's history table: the question is a sheet on the
// analysis window; "No" leaves the window as it was; "Yes" hides it from the first
// question to the scorecard, and it comes back afterwards with the table loaded again.
TEST_F(AnalysisRoadTest, AResumedSetHidesTheAnalysisWindowUntilItsScorecardIsClosed) {
    TopicsScreen* contents = signInAs(QStringLiteral("Sam"), QStringLiteral("Lee"));
    ASSERT_NE(contents, nullptr);
    ASSERT_TRUE(QFile::exists(leaveSetAfterItsFirstQuestion(contents)));

    // The analysis window's visibility each time a question or the scorecard is up.
    QVector<bool> visibleWhileRunning;
    auto analysisVisible = [] { return Scores::Existing() && Scores::Existing()->isVisible(); };
    pilot->actions[QStringLiteral("ButtonAnswerForm")] = [&](QWidget* form) {
        visibleWhileRunning << analysisVisible();
        answerCorrectly(form);
    };
    pilot->actions[QStringLiteral("ResultsWindow")] = [&](QWidget* w) {
        visibleWhileRunning << analysisVisible();
        ++scorecards;
        clickIn(w, QStringLiteral("PushExit"));
    };
    Scores* w = analysis(2);
    QPointer<Scores> window(w);
    HistoryTable* history = w->History;
    const int row = rowOf(history, QStringLiteral("8.  Prime Numbers"));
    ASSERT_GE(row, 0);
    ASSERT_EQ(cell(history, row, 6), QStringLiteral("Yes"));

    // Step 1: "No".
    asking.answer = false;
    doubleClickRow(history, row, false);
    ASSERT_EQ(asking.count(QStringLiteral("Complete Unfinished Exercise.")), 1);
    EXPECT_EQ(asking.askedOn.last().data(), static_cast<QObject*>(w)) << "step 1: a sheet on the analysis";
    EXPECT_TRUE(visibleWhileRunning.isEmpty()) << "step 1: nothing ran";
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(w->isVisible()) << "step 1: the analysis stays";
    EXPECT_EQ(scores().size(), 1);

    // Step 2: "Yes".
    asking.answer = true;
    const int again = rowOf(history, QStringLiteral("8.  Prime Numbers"));
    ASSERT_GE(again, 0);
    doubleClickRow(history, again, false);
    ASSERT_EQ(asking.count(QStringLiteral("Complete Unfinished Exercise.")), 2);
    EXPECT_EQ(asking.askedOn.last().data(), static_cast<QObject*>(w)) << "step 2: a sheet on the analysis";
    EXPECT_EQ(visibleWhileRunning, (QVector<bool>{false, false}))
        << "step 2: hidden while question 2 and the scorecard are up";
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(w->isVisible()) << "step 2: shown again after the scorecard";
    EXPECT_EQ(scores().size(), 2);
    const int loaded = rowOf(history, QStringLiteral("8.  Prime Numbers"));
    ASSERT_GE(loaded, 0);
    EXPECT_EQ(cell(history, loaded, 2), QStringLiteral("2")) << "step 2: the table counts the resumed part";
    EXPECT_TRUE(pilot->unexpected.isEmpty()) << pilot->unexpected.join(QLatin1Char(',')).toStdString();
}

// A set handed to the program (opened from the desktop) while no analysis window is
// open: its question stands on its own, and no hidden analysis window is made for it,
// which would hide the contents window with it.
TEST_F(AnalysisRoadTest, ASetHandedInWithoutTheAnalysisOpenMakesNoAnalysisWindow) {
    TopicsScreen* contents = signInAs(QStringLiteral("Sam"), QStringLiteral("Lee"));
    ASSERT_NE(contents, nullptr);
    const QString file = leaveSetAfterItsFirstQuestion(contents);
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_EQ(Scores::Existing(), nullptr);
    ASSERT_TRUE(contents->isVisible());

    AlgebraCompKestal::P().ShowAll = false;
    asking.answer = false;
    ChangePresentation1::ImportWindowOutput(fw::FolderItem(file));
    ASSERT_EQ(asking.count(QStringLiteral("Complete Unfinished Exercise.")), 1);
    EXPECT_EQ(asking.askedOn.last().data(), nullptr);
    EXPECT_EQ(Scores::Existing(), nullptr);
    EXPECT_TRUE(contents->isVisible());
}

} // namespace
