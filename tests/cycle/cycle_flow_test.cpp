// Whole sets run headlessly with stand-in generators for a real question code: the
// answer form and response window are scripted, and the state at each window, the
// saves and the scorecard are checked step by step.
#include "CycleTestSupport.h"

#include "ControlStructure.h"
#include "ExChos.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "fw_date.h"

#include <gtest/gtest.h>

namespace {

using CycleTest::Kind;

// Runs a set through ControlStructure with a scripted user and a saving layer that only counts.
// ScriptedUi takes one script step for each window and records the state it saw there, so a test
// can compare the course of the set as well as its end. The set itself lives in shared property
// objects, which is why each test begins with a full reset followed by MakeSet or a chooser.
class CycleFlowTest : public ::testing::Test {
  protected:
    ScriptedUi ui;
    CountingSaving saving;

    void SetUp() override {
        CycleTest::ResetAll();
        CycleTest::InstallAdditionStandIns();
        CycleServices::SetUi(&ui);
        CycleServices::SetSaving(&saving);
    }
    void TearDown() override {
        CycleServices::SetUi(nullptr);
        CycleServices::SetSaving(nullptr);
        ExChos::ClearStandIns();
    }

    // The order matters: the first call asks or generates the rows, and the second closes the set,
    // saves and shows the scorecard from the counts the first one left.
    void RunSet() {
        ControlStructure::CountQuestions();
        ControlStructure::ScoresAndResults();
    }

    void ExpectStates(const QStringList& expected) {
        // The sizes must match before the loop indexes ui.states. The joined text prints the whole
        // course of windows when they do not.
        ASSERT_EQ(ui.states.size(), expected.size()) << ui.states.join(QLatin1Char('\n')).toStdString();
        for (int k = 0; k < expected.size(); ++k) {
            SCOPED_TRACE("window " + std::to_string(k + 1));
            EXPECT_EQ(ui.states[k].toStdString(), expected[k].toStdString());
        }
    }

    // This view is read-only. Tests that change the set take AlgebraCompKestal::P() by reference
    // instead.
    static const AlgebraCompKestal::Properties& K() { return AlgebraCompKestal::P(); }
};

TEST_F(CycleFlowTest, EveryQuestionAnsweredAndContinued) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 3, Kind::Interactive);
    // The steps come in pairs, one for the answer form and one for the response window of each
    // question.
    ui.script = {Step::Correct, Step::Continue, Step::Wrong, Step::Continue, Step::Correct, Step::Continue};
    RunSet();

    // iLoop stays on the row while its response window is open and moves on afterwards. Count has
    // already risen in the response state of a correct answer, so marking comes before that
    // window.
    ExpectStates({
        "answer iLoop=1 Count=0 bCallAnswer=0 bNextQuestion=1",
        "response iLoop=1 Count=1 bCallAnswer=1 bNextQuestion=0",
        "answer iLoop=2 Count=1 bCallAnswer=0 bNextQuestion=1",
        "response iLoop=2 Count=1 bCallAnswer=1 bNextQuestion=0",
        "answer iLoop=3 Count=1 bCallAnswer=0 bNextQuestion=1",
        "response iLoop=3 Count=2 bCallAnswer=1 bNextQuestion=0",
    });
    // After the last row iLoop stands one past the set: 4 for three questions.
    EXPECT_EQ(K().iLoop, 4);
    EXPECT_EQ(CycleTest::QuestionRuns(), 3);
    EXPECT_EQ(CycleTest::AnswerRuns(), 3);
    EXPECT_EQ(saving.scores, 1);
    EXPECT_EQ(saving.dataFiles, 1);
    EXPECT_EQ(saving.exits, 0);
    ASSERT_EQ(ui.results.size(), 1);
    EXPECT_EQ(ui.results[0].correct, 2);
    EXPECT_EQ(ui.results[0].questions, 3);
    // Two of three is 66.67 per cent, rounded to 67.
    EXPECT_EQ(ui.results[0].percentage, 67);
    EXPECT_TRUE(ui.progress.isEmpty()) << "no progress window for interactive sets";
    EXPECT_EQ(ui.responses[0].toStdString(), "\nWell done!\nYour answer is correct.");
    EXPECT_EQ(ui.responses[1].toStdString(),
              "Your answer is incorrect.\nPlease compare your working with the solution provided.");

    // Calling the end of the set again saves nothing more.
    ControlStructure::ScoresAndResults();
    EXPECT_EQ(saving.scores, 1);
    EXPECT_EQ(ui.results.size(), 1);
}

TEST_F(CycleFlowTest, RowsAndAnswersAreStored) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 2, Kind::Interactive);
    ui.script = {Step::Correct, Step::Continue, Step::Wrong, Step::Continue};
    RunSet();

    // L4 on screen: n = 4, the question takes 5 rows and the next starts 6 below.
    EXPECT_EQ(K().ArrayRange(1, 1), 0);
    EXPECT_EQ(K().ArrayRange(1, 2), 5);
    EXPECT_EQ(K().ArrayRange(2, 1), 6);
    EXPECT_EQ(K().ArrayRange(2, 2), 11);
    EXPECT_EQ(K().RememberRow(2), 6);
    // The second row ends at 11, so this position follows the last row of the set and not the
    // first.
    EXPECT_EQ(K().aYPosForDraw(1), 11);
    // The stored row is the worked solution followed by the response.
    EXPECT_TRUE(K().QuesAry(1, 2).endsWith(QStringLiteral("!iWell done.  Your answer is correct.!i")));
    EXPECT_TRUE(K().QuesAry(2, 2).contains(QStringLiteral("Solution:")));
    EXPECT_TRUE(K().QuesAry(2, 2).endsWith(QStringLiteral(", is incorrect.!i")));
    // Column 3 carries the answer part while a question is open and is empty once the row holds
    // its solution and response.
    EXPECT_EQ(K().QuesAry(2, 3), QString());
}

TEST_F(CycleFlowTest, FiveDistinctChoicesWithTheCorrectOneAtItsLetter) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 20, Kind::Interactive);
    // No script is given, so the scripted user falls back on answering correctly and continuing,
    // which the final Count of 20 confirms.
    RunSet();
    ASSERT_EQ(ui.choiceSets.size(), 20);
    QMap<QString, int> letters;
    for (int q = 0; q < 20; ++q) {
        SCOPED_TRACE("question " + std::to_string(q + 1));
        const QStringList& texts = ui.choiceSets[q];
        EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), 5);
        for (const QString& text : texts)
            EXPECT_FALSE(text.isEmpty());
        // The letter becomes a slot counted from 1, so "C" gives 3 and the text is read at index
        // 2.
        const int slot = ui.correctLetters[q].at(0).unicode() - 'A' + 1;
        // Row q + 1 draws y = 11 + q and z = q + 1.
        EXPECT_EQ(texts[slot - 1].toInt(), (11 + q) + (q + 1));
        ++letters[ui.correctLetters[q]];
    }
    EXPECT_GT(letters.size(), 1) << "the correct letter is drawn, not fixed";
    EXPECT_EQ(K().Count, 20);
}

TEST_F(CycleFlowTest, LeavingTheAnswerFormStopsBeforeMarking) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 5, Kind::Interactive);
    ui.script = {Step::Correct, Step::Continue, Step::Correct, Step::Continue, Step::LeaveAnswerForm};
    RunSet();

    // Leaving keeps iLoop on the open question, unlike closing the response window, which moves it
    // to the next row.
    EXPECT_EQ(K().iLoop, 3);
    EXPECT_FALSE(K().bCallAnswer);
    EXPECT_EQ(CycleTest::AnswerRuns(), 2) << "question 3 is not marked";
    EXPECT_EQ(saving.exits, 1);
    EXPECT_EQ(saving.scores, 0) << "the leaving save covers the score";
    EXPECT_TRUE(ui.results.isEmpty());
}

TEST_F(CycleFlowTest, ClosingTheResponseWindowStopsAfterMarking) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 5, Kind::Interactive);
    ui.script = {Step::Correct,  Step::Continue, Step::Correct,
                 Step::Continue, Step::Correct,  Step::CloseResponse};
    RunSet();

    // Question 3 was marked before its response window closed, so it counts in the score and the
    // set stands at row 4.
    EXPECT_EQ(K().iLoop, 4);
    EXPECT_EQ(K().Count, 3);
    EXPECT_FALSE(K().bNextQuestion);
    EXPECT_FALSE(K().bCallAnswer);
    // The start of the first unasked row is recorded although that row was never generated.
    EXPECT_EQ(K().RememberRow(4), K().ArrayRange(4, 1));
    EXPECT_EQ(saving.exits, 1);
    EXPECT_EQ(saving.scores, 0);
    EXPECT_TRUE(ui.results.isEmpty());
}

// The leaving path of the last response window moves past the last row; the end of
// the set must not save the score a second time.
TEST_F(CycleFlowTest, ClosingTheLastResponseSavesTheScoreOnce) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 2, Kind::Interactive);
    ui.script = {Step::Correct, Step::Continue, Step::Correct, Step::CloseResponse};
    RunSet();

    // iLoop is 3 here just as after a normal finish of two questions, so it cannot tell the two
    // endings apart. The single exit save and the absent score save do.
    EXPECT_EQ(K().iLoop, 3);
    EXPECT_EQ(saving.exits, 1);
    EXPECT_EQ(saving.scores, 0);
    EXPECT_EQ(saving.dataFiles, 0);
    EXPECT_TRUE(ui.results.isEmpty());
}

TEST_F(CycleFlowTest, EachRowStartsFromItsOwnDrawsAndAnEmptyDiagram) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 2, Kind::Interactive);
    auto& S = AlgebraCompKestal::P();
    // Eight different values make a swapped or skipped column visible.
    const int drawn[] = {5, 6, 7, 8, 9, 10, 11, 12};
    for (int c = 1; c <= 8; ++c)
        S.QuestionAskedBefore(2, c) = drawn[c - 1];
    const char* letters[] = {"a", "b", "c", "d", "e", "k"};
    for (int c = 1; c <= 6; ++c)
        S.LetterAskedBefore(2, c) = QString::fromLatin1(letters[c - 1]);
    // Row 2 is used so that values left from row 1, or a read that ignores iLoop, would not pass.
    S.iLoop = 2;
    // A diagram left by the previous question must be cleared, or a question without one of its
    // own would show it.
    S.GraphicsStr = QStringLiteral("<o>old</o>");
    ControlStructure::RetrieveRandomNumbers();
    EXPECT_EQ(S.GraphicsStr, QString());
    // The order follows the columns of the draw table and not the alphabet: t comes sixth, after
    // w.
    const int values[] = {S.y, S.z, S.u, S.v, S.w, S.t, S.r, S.s};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(values[c], drawn[c]) << c;
    // Columns 1 to 5 go to the numbered letters, and column 6 goes to the one without a number.
    EXPECT_EQ(S.RL1, QStringLiteral("a"));
    EXPECT_EQ(S.RL5, QStringLiteral("e"));
    EXPECT_EQ(S.RL, QStringLiteral("k"));
}

TEST_F(CycleFlowTest, OneQuestionEndsAfterItsContinue) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 1, Kind::Interactive);
    RunSet();
    EXPECT_EQ(K().iLoop, 2);
    EXPECT_EQ(saving.scores, 1);
    EXPECT_EQ(ui.results.size(), 1);
}

TEST_F(CycleFlowTest, ExampleSheetShowsProgressAndNoWindows) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 10, Kind::Example);
    RunSet();

    ASSERT_EQ(ui.progress.size(), 10);
    // Sheets report progress once for each row, in row order, with the row number counted from 1.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(ui.progress[k], QStringLiteral("Generating...|Example %1").arg(k + 1));
    EXPECT_EQ(ui.answerForms, 0);
    EXPECT_TRUE(ui.responses.isEmpty());
    EXPECT_EQ(ui.progressClosed, 1);
    EXPECT_EQ(ui.lastQuestionShown, 1);
    EXPECT_EQ(ui.drawStart, 10);
    EXPECT_EQ(ui.drawEnd, 10);
    EXPECT_EQ(K().iLoop, 11);
    EXPECT_EQ(saving.scores, 0) << "sheets save no score";
    EXPECT_EQ(ui.results.size(), 1);
    EXPECT_EQ(ui.leftQuestionsWindow, 1);
    // The example sheet stores the worked solution; L4 less 2 gives a 3-row question.
    EXPECT_TRUE(K().QuesAry(1, 2).contains(QStringLiteral("Solution:")));
    EXPECT_EQ(K().ArrayRange(1, 2), 3);
}

TEST_F(CycleFlowTest, WorksheetWithSolutionsLettersTheChoicesAlike) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 4, Kind::WorksheetWithSolutions);
    // The two halves of RunSet are called apart so that the worksheet's slots can be copied before
    // the closing half starts the solutions pass, which works on the same store.
    ControlStructure::CountQuestions();
    QList<int> worksheetSlots;
    for (int row = 1; row <= 4; ++row)
        worksheetSlots << MultipleChoiceAnswers::P().StoreOrdAr(1, row);
    ControlStructure::ScoresAndResults();

    QStringList expected;
    for (int k = 1; k <= 4; ++k)
        expected << QStringLiteral("Generating...|Question %1").arg(k);
    for (int k = 1; k <= 4; ++k)
        expected << QStringLiteral("Generating...|Solution %1").arg(k);
    EXPECT_EQ(ui.progress, expected);
    EXPECT_FALSE(K().bWsh);
    EXPECT_EQ(ui.restarted, 1);
    // The scorecard step is reached twice, once for the worksheet and once for its solutions,
    // while the questions window is left only once.
    EXPECT_EQ(ui.results.size(), 2);
    EXPECT_EQ(ui.leftQuestionsWindow, 1);
    // Four rows are generated in each of the two passes, because the solutions build their
    // questions again.
    EXPECT_EQ(CycleTest::QuestionRuns(), 8);
    // The solutions pass read the worksheet's slots back: the last row's correct slot
    // is the one the worksheet stored.
    EXPECT_EQ(MultipleChoiceAnswers::P().CChoice, worksheetSlots[3]);
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(MultipleChoiceAnswers::P().StoreOrdAr(1, row), worksheetSlots[row - 1]);
    // The solutions pass stored the worked solution of each row on the sheet.
    EXPECT_TRUE(K().QuesAry(4, 2).contains(QStringLiteral("Solution:")));
}

TEST_F(CycleFlowTest, WorksheetAloneStoresTheQuestionOnly) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 2, Kind::Worksheet);
    RunSet();
    // The worked solution must not reach a sheet that students are to fill in, though the question
    // text is there.
    EXPECT_FALSE(K().QuesAry(1, 2).contains(QStringLiteral("Solution:")));
    EXPECT_TRUE(K().QuesAry(1, 2).contains(QStringLiteral("Find")));
    EXPECT_EQ(K().Count, 0) << "a worksheet marks nothing";
    EXPECT_EQ(ui.results.size(), 1);
    EXPECT_EQ(ui.leftQuestionsWindow, 1);
}

// --- Sets that cannot run ---------------------------------------------------------------

TEST_F(CycleFlowTest, ASetOfNoQuestionsIsRefusedAndScoresNothing) {
    CycleTest::MakeSet(QStringList{}, Kind::Interactive);
    RunSet();
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.answerForms, 0);
    EXPECT_EQ(saving.scores, 0);
    EXPECT_TRUE(ui.results.isEmpty());
    // With no questions the percentage has to come out as 0, without dividing by the question
    // count.
    EXPECT_EQ(ControlStructure::CurrentScoreCard().percentage, 0);
}

TEST_F(CycleFlowTest, RowsThatCannotRunAreRefusedBeforeTheFirstQuestion) {
    struct Case {
        const char* name;
        const char* code;
        // A part of the expected message is enough to show that the refusal has the right cause.
        const char* reason;
    };
    const Case cases[] = {
        {"not in the code table", "QWHO99", "is not a question code"},
        {"lower case, not in the table", "qxyz1", "is not a question code"},
        {"no question generator yet", "QTDL52", "no question generator"},
        {"answer generator only", "QAOP7", "no question generator"},
        {"choice code without a builder", "QROO9", "CAA3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so each case has to restore the shared state itself,
        // or it would start from the last refusal.
        CycleTest::ResetAll();
        CycleTest::InstallAdditionStandIns();
        // Assigning in place clears the records and keeps the address that SetUp gave to the
        // services.
        ui = ScriptedUi();
        saving = CountingSaving();
        // A choice code left from a good question must not hide that the second row's own choice
        // code has no builder.
        MultipleChoiceAnswers::P().TANG = QStringLiteral("CAWHO3");
        // The first row can run and the second cannot, which shows that all rows are checked
        // before any is asked.
        CycleTest::MakeSet(QStringList{QStringLiteral("QWHO3"), QString::fromLatin1(c.code)},
                           Kind::Interactive);
        RunSet();
        EXPECT_EQ(CycleTest::QuestionRuns(), 0) << "not even the good first row runs";
        EXPECT_EQ(ui.answerForms, 0);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].contains(QString::fromLatin1(c.reason))) << ui.messages[0].toStdString();
        // The counts cannot be negative, so a sum of 0 means that neither kind of save took place.
        EXPECT_EQ(saving.scores + saving.exits, 0);
        EXPECT_EQ(ui.leftQuestionsWindow, 1);
        EXPECT_TRUE(ui.results.isEmpty());
    }
}

TEST_F(CycleFlowTest, AChoiceCodeWithoutBuilderIsRefused) {
    // QROO9 gives "CAA3", which has no builder in any table.
    ExChos::SetStandIn(ExChos::Kind::Question, QStringLiteral("QROO9"), [] {});
    ExChos::SetStandIn(ExChos::Kind::Answer, QStringLiteral("QROO9"), [] {});
    EXPECT_TRUE(ExChos::WhyUnavailable(QStringLiteral("QROO9")).contains(QStringLiteral("CAA3")));
    CycleTest::MakeSet(QStringLiteral("QROO9"), 2, Kind::Interactive);
    RunSet();
    EXPECT_EQ(ui.answerForms, 0);
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(CycleFlowTest, AnAnswerThatDoesNotFinishItsRowStopsTheSet) {
    CycleTest::InstallUnfinishedAnswer(QStringLiteral("QWHO5"));
    CycleTest::MakeSet(QStringLiteral("QWHO5"), 3, Kind::Example);
    RunSet();
    // iLoop moves on only when the answer step finishes its row. Without a check for this the loop
    // would stay on row 1 for good, so one run and an iLoop of 1 show that it stopped.
    EXPECT_EQ(CycleTest::AnswerRuns(), 1) << "the loop does not ask the same question again";
    EXPECT_EQ(K().iLoop, 1);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].contains(QStringLiteral("did not finish")));
    EXPECT_TRUE(ui.results.isEmpty());
}

TEST_F(CycleFlowTest, TablesTooSmallForTheSetAreRefused) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 3, Kind::Interactive);
    // The draw table now has one row for three questions, so reading the draws of row 2 would go
    // out of range.
    AlgebraCompKestal::P().QuestionAskedBefore.Redim(1, 8);
    RunSet();
    EXPECT_EQ(ui.answerForms, 0);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_FALSE(ControlStructure::P().LastError.isEmpty());
}

// Sets whose stored tables are damaged (as a data file can be): each either runs or is
// refused with a message; none crashes or hangs.
TEST_F(CycleFlowTest, DamagedSetsNeverCrash) {
    struct Case {
        const char* name;
        Kind kind;
        // This is a plain function pointer, so the lambdas below capture nothing and reach the
        // tables through P().
        void (*damage)();
        // True means that the damage can be made good during the run, and false that the set must
        // be refused with exactly one message.
        bool runs;
    };
    const Case cases[] = {
        {"fewer rows than questions", Kind::Interactive, [] { AlgebraCompKestal::P().QuesAry.Redim(1, 7); },
         false},
        {"too few columns", Kind::Interactive, [] { AlgebraCompKestal::P().QuesAry.Redim(3, 2); }, false},
        {"negative question count", Kind::Example, [] { AlgebraCompKestal::P().NumberOfQuestions = -2; },
         false},
        {"letters missing", Kind::Interactive, [] { AlgebraCompKestal::P().LetterAskedBefore.Redim(3, 2); },
         false},
        {"an empty code", Kind::Interactive, [] { AlgebraCompKestal::P().QuesAry(2, 1).clear(); }, false},
        {"item number that is no number", Kind::Interactive,
         [] { AlgebraCompKestal::P().QuesAry(1, 5) = QStringLiteral("abc"); }, true},
        {"row tables empty", Kind::Interactive,
         [] {
             // These three tables are filled as the rows are laid out, so a set that arrives
             // without them can still run.
             auto& S = AlgebraCompKestal::P();
             S.ArrayRange.Redim(-1, -1);
             S.RememberRow.Redim(-1);
             S.aYPosForDraw.Redim(-1);
         },
         true},
        {"solutions with stored slots out of range", Kind::Solutions,
         [] {
             // The store has the right shape but each entry is 9, outside slots 1 to 5, so
             // checking its bounds alone would not reveal the damage.
             auto& M = MultipleChoiceAnswers::P();
             M.StoreOrdAr.Redim(5, 3);
             for (int a = 1; a <= 5; ++a)
                 for (int b = 1; b <= 3; ++b)
                     M.StoreOrdAr(a, b) = 9;
         },
         true},
        {"solutions with no stored slots", Kind::Solutions,
         [] { MultipleChoiceAnswers::P().StoreOrdAr.Redim(0, 0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CycleTest::ResetAll();
        CycleTest::InstallAdditionStandIns();
        ui = ScriptedUi();
        saving = CountingSaving();
        CycleTest::MakeSet(QStringLiteral("QWHO3"), 3, c.kind);
        // The damage comes after MakeSet, which would otherwise build sound tables over it.
        c.damage();
        EXPECT_NO_THROW(RunSet());
        if (c.runs) {
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(ui.results.size(), 1);
        } else {
            EXPECT_EQ(ui.messages.size(), 1);
            EXPECT_TRUE(ui.results.isEmpty());
            EXPECT_EQ(saving.scores, 0);
        }
    }
}

// --- A reopened exercise data file ---------------------------------------------------------

TEST_F(CycleFlowTest, ResumingAsksOnlyTheUnansweredRows) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 4, Kind::Interactive);
    auto& S = AlgebraCompKestal::P();
    // This is the state of a set with two of its four rows answered, one of them correctly, after
    // 30 seconds of work.
    S.iCompleted = 2;
    S.gCount = 1;
    S.dPastTime = 30;
    S.bCallAnswer = false;
    ControlStructure::CountQuestions2();
    ControlStructure::ScoresAndResults();

    EXPECT_EQ(ui.answerForms, 2);
    // Only rows 3 and 4 run their generator. The two answered rows appear as progress lines while
    // the set is restored.
    EXPECT_EQ(CycleTest::QuestionRuns(), 2);
    QStringList expected{QStringLiteral("Generating...|Question 1"),
                         QStringLiteral("Generating...|Question 2")};
    EXPECT_EQ(ui.progress, expected);
    EXPECT_EQ(S.aYPosForDraw(1), 11);
    EXPECT_EQ(S.iLoop, 5);
    EXPECT_EQ(saving.scores, 1);
    EXPECT_FALSE(S.bHaveSavedQandA);
    ASSERT_EQ(ui.results.size(), 1);
    // This part's correct answers; the results layer's SaveScore adds gCount.
    EXPECT_EQ(ui.results[0].correct, 2);
    // The 30 seconds of the earlier part are included, and the new part can only add to them.
    EXPECT_GE(ui.results[0].seconds, 30);
}

// The wall clock goes back an hour while the set runs (02:00 BST becoming 01:00 GMT on
// the last Sunday of October): the time taken is measured on a clock that does not
// jump, so it is the few seconds the set took, never negative.
TEST_F(CycleFlowTest, ASetWorkedAcrossAClockChangeTakesTheTimeItTook) {
    // A new set and a resumed one start through different functions, so both have to be tried.
    for (const bool resumed : {false, true}) {
        SCOPED_TRACE(resumed ? "resumed" : "new");
        CycleTest::MakeSet(QStringLiteral("QWHO3"), 3, Kind::Interactive);
        auto& S = AlgebraCompKestal::P();
        if (resumed) {
            S.iCompleted = 1;
            S.gCount = 1;
            S.bCallAnswer = false;
        }
        bool changed = false;
        // ui is not replaced between the two passes, so the first scorecard must go before the
        // count is checked again.
        ui.results.clear();
        // The hook runs when an answer form opens, after the set has started, and shifts the start
        // once. Further shifts would add an hour for each question.
        ui.onAnswerForm = [&changed] {
            auto& K = AlgebraCompKestal::P();
            if (changed || !K.TimeTaken) return;
            changed = true;
            // The start, read on the wall clock now put back, lies an hour ahead.
            K.TimeTaken = fw::Date::FromTotalSeconds(K.TimeTaken->TotalSeconds() + 3600);
        };
        if (resumed) {
            ControlStructure::CountQuestions2();
            ControlStructure::ScoresAndResults();
        } else {
            RunSet();
        }
        // The hook refers to a local variable of this pass and must be dropped before that goes
        // out of scope.
        ui.onAnswerForm = nullptr;
        // If the hook never found a start time to shift, the checks on the seconds would prove
        // nothing.
        ASSERT_TRUE(changed);
        ASSERT_EQ(ui.results.size(), 1);
        // Taken from the shifted start, the time would be a few seconds less 3600, well below
        // zero.
        EXPECT_GE(ui.results[0].seconds, 0);
        EXPECT_LT(ui.results[0].seconds, 60);
    }
}

TEST_F(CycleFlowTest, AnAnsweredCountBeyondTheSetIsTakenAsTheWholeSet) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 3, Kind::Interactive);
    // A count of 40 in a set of three is cut to 3, so no row beyond the tables is taken as
    // answered.
    AlgebraCompKestal::P().iCompleted = 40;
    ControlStructure::CountQuestions2();
    ControlStructure::ScoresAndResults();
    EXPECT_EQ(AlgebraCompKestal::P().iCompleted, 3);
    EXPECT_EQ(ui.answerForms, 0);
    EXPECT_EQ(saving.scores, 0);
    EXPECT_EQ(ui.results.size(), 1);
}

TEST_F(CycleFlowTest, ReopeningAFinishedSetAsksAndSavesNothing) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 3, Kind::Interactive);
    auto& S = AlgebraCompKestal::P();
    S.iCompleted = 3;
    S.gCount = 2;
    S.dPastTime = 95;
    ControlStructure::CountQuestions2();
    ControlStructure::ScoresAndResults();

    EXPECT_EQ(ui.answerForms, 0);
    EXPECT_EQ(saving.scores + saving.dataFiles + saving.exits, 0);
    ASSERT_EQ(ui.results.size(), 1);
    // With nothing asked in this part, the scorecard takes the stored count of 2 and the stored 95
    // seconds as they are.
    EXPECT_EQ(ui.results[0].correct, 2);
    EXPECT_EQ(ui.results[0].seconds, 95);
    EXPECT_EQ(ui.lastQuestionShown, 1);
}

// --- The whole run from the chooser -------------------------------------------------------

TEST_F(CycleFlowTest, ACancelledChooserRunsNothing) {
    AlgebraCompKestal::P().bQues = true;
    // No chooser callback is set, which the scripted user treats as a cancelled choice.
    ControlStructure::PrimaryQuesCycle();
    EXPECT_EQ(ui.choosers, 1);
    EXPECT_TRUE(K().bGotoTopicsScreen);
    EXPECT_EQ(CycleTest::QuestionRuns(), 0);
    EXPECT_EQ(ui.answerForms, 0);
    EXPECT_EQ(saving.scores, 0);
    EXPECT_TRUE(ui.results.isEmpty());
}

TEST_F(CycleFlowTest, AChosenExerciseRunsFromItsDrawsToTheScorecard) {
    auto& S = AlgebraCompKestal::P();
    S.bQues = true;
    S.FirstNameStr = QStringLiteral("ada");
    S.LastNameStr = QStringLiteral("lovelace");
    S.ClassNameStr = QStringLiteral("7B");
    // These are leftovers of an earlier set. Kept, they would make the new exercise skip four rows
    // and start with three correct answers.
    S.iCompleted = 4;
    S.gCount = 3;
    // The callback does the chooser's work: it sets the count and codes, has the values drawn, and
    // clears bGotoTopicsScreen, the flag that stays set after a cancelled choice.
    ui.chooser = [] {
        auto& C = AlgebraCompKestal::P();
        C.NumberOfQuestions = 5;
        C.QuesAry.Redim(5, 7);
        // Row 0 holds the code of the exercise, and the questions start at row 1.
        C.QuesAry(0, 1) = QStringLiteral("EXWHO3");
        for (int row = 1; row <= 5; ++row) {
            C.QuesAry(row, 1) = QStringLiteral("QWHO3");
            C.QuesAry(row, 5) = QString::number(row);
        }
        ControlStructure::InitDrawArrays();
        C.bGotoTopicsScreen = false;
    };
    // The script covers question 1 and the wrong answer to question 2. The other three are
    // answered correctly by default, giving 4 of 5, or 80 per cent.
    ui.script = {Step::Correct, Step::Continue, Step::Wrong};
    ControlStructure::PrimaryQuesCycle();

    EXPECT_EQ(S.gStudentName, QStringLiteral("Lovelace_Ada"));
    EXPECT_EQ(S.gClassName, QStringLiteral("7B"));
    EXPECT_EQ(S.iCompleted, 0) << "a new exercise starts with nothing resumed";
    EXPECT_EQ(S.gCount, 0);
    EXPECT_EQ(CycleTest::QuestionRuns(), 5);
    EXPECT_EQ(S.iLoop, 6);
    EXPECT_EQ(saving.scores, 1);
    ASSERT_EQ(ui.results.size(), 1);
    EXPECT_EQ(ui.results[0].correct, 4);
    EXPECT_EQ(ui.results[0].percentage, 80);
    // Every question was asked with the values drawn for its own row.
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        const int sum = S.QuestionAskedBefore(row, 1) + S.QuestionAskedBefore(row, 2);
        EXPECT_TRUE(S.QuesAry(row, 2).contains(QStringLiteral("= %1").arg(sum)));
    }
}

TEST_F(CycleFlowTest, TheScoreCarriesTheSecondsTakenAndThoseOfAnEarlierPart) {
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 2, Kind::Interactive);
    const double now = fw::Date().TotalSeconds();
    // A start time that is already set is kept: 100 seconds since then and 20 from the earlier
    // part give 120, with 2 seconds allowed for the run itself.
    AlgebraCompKestal::P().TimeTaken = fw::Date::FromTotalSeconds(now - 100);
    AlgebraCompKestal::P().dPastTime = 20;
    RunSet();
    ASSERT_EQ(ui.results.size(), 1);
    EXPECT_NEAR(ui.results[0].seconds, 120, 2);
    EXPECT_EQ(saving.scores, 1);
}

TEST_F(CycleFlowTest, SolutionsPassNumbersARevisionSetWithItsOffset) {
    // The numbering offset starts at 9 in both cases. The solutions pass puts a revision set back
    // to its initial 5, and another set to 0.
    const struct {
        bool revision;
        int expected;
    } cases[] = {{true, 5}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.revision);
        CycleTest::MakeSet(QStringLiteral("QWHO3"), 2, Kind::WorksheetWithSolutions);
        auto& S = AlgebraCompKestal::P();
        S.bMiscQues = c.revision;
        S.iQNumAdj = 9;
        S.iQNumAdjInitial = 5;
        // The array is given entries first, so that the upper bound of -1, an empty array, shows
        // that the solutions pass cleared it.
        S.MarksAry.Redim(2);
        RunSet();
        EXPECT_EQ(S.iQNumAdj, c.expected);
        EXPECT_EQ(S.MarksAry.Ubound(), -1) << "no marks notes on the solutions";
    }
}

} // namespace
