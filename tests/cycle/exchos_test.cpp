// The dispatch tables agree with each other and with the question-code table, and a
// code reaches the one procedure of its layer.
#include "CoreContract.h"
#include "CycleTestSupport.h"
#include "ExChos.h"
#include "MultipleChoiceAnswers.h"
#include "QuestionCodeTable.h"

#include "AlgebraCompKestal.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

namespace {

using ExChos::Kind;
using ExChos::Layer;

// Skipping empty parts makes an empty code string give an empty list. EveryRowIsComplete relies on
// this: a plain split would give one empty code, and its isEmpty check could not fail.
QStringList Split(const char* codes) {
    return QString::fromLatin1(codes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Returns a reference into the row, so the result must not outlive the row it was taken from.
const Generators::Procedure& Slot(const Generators::Row& row, Kind kind) {
    return kind == Kind::Question ? row.question : kind == Kind::Answer ? row.answer : row.choices;
}

// The codes that select a row's procedure of one kind.
QStringList CodesOf(const Generators::Row& row, Kind kind) {
    // Questions and answers of a row share one code list, while choices have their own, because
    // they are selected by multiple-choice codes rather than question codes.
    return Split(kind == Kind::Choices ? row.choiceCodes : row.codes);
}

class ExChosTest : public ::testing::Test {
  protected:
    void SetUp() override { CycleTest::ResetAll(); }
    void TearDown() override { ExChos::ClearStandIns(); }
};

TEST_F(ExChosTest, TablesOfAKindAreDisjointAndKnowTheirCodes) {
    // The multiple-choice codes that the question-code table hands out. Choice rows are checked
    // against this set, the other two kinds against the question codes themselves.
    QSet<QString> choiceCodesGiven;
    for (const auto& row : QuestionCodeTable::Rows())
        choiceCodesGiven.insert(QString::fromLatin1(row.multipleChoiceCode));
    for (Kind kind : {Kind::Question, Kind::Answer, Kind::Choices}) {
        // One set per kind, shared by all topics. A code may therefore have both a question and an
        // answer, but two topics listing the same code for one kind are caught.
        QSet<QString> seen;
        for (const ExChos::Topic& topic : ExChos::Topics()) {
            for (const Generators::Row& row : topic.rows()) {
                // A row may leave a kind out. Its codes then do not count for that kind, so one
                // row can supply the question and another the answer without being reported as a
                // duplicate.
                if (!Slot(row, kind).Listed()) continue;
                for (const QString& code : CodesOf(row, kind)) {
                    SCOPED_TRACE(std::string(topic.name) + " " + code.toStdString());
                    EXPECT_FALSE(seen.contains(code)) << "listed twice";
                    seen.insert(code);
                    if (kind == Kind::Choices) {
                        // "CAFUR4" has a builder although no question code is given it.
                        if (code != QStringLiteral("CAFUR4")) {
                            EXPECT_TRUE(choiceCodesGiven.contains(code));
                        }
                    } else {
                        EXPECT_TRUE(QuestionCodeTable::Contains(code));
                    }
                }
            }
        }
    }
}

// A row serves codes with at least one procedure, names every procedure it runs, and
// has codes for each procedure it names.
TEST_F(ExChosTest, EveryRowIsComplete) {
    for (const ExChos::Topic& topic : ExChos::Topics()) {
        for (const Generators::Row& row : topic.rows()) {
            SCOPED_TRACE(std::string(topic.name) + " [" + row.codes + "|" + row.choiceCodes + "]");
            EXPECT_TRUE(row.question.Listed() || row.answer.Listed() || row.choices.Listed());
            for (Kind kind : {Kind::Question, Kind::Answer, Kind::Choices}) {
                const Generators::Procedure& slot = Slot(row, kind);
                // Checked in one direction: a procedure that can run must have a name. A name
                // without something to run passes here.
                if (slot.run) {
                    EXPECT_TRUE(slot.Listed()) << "a procedure without a name";
                }
                if (slot.Listed()) {
                    // For example, a row that names a choices procedure but has an empty
                    // choiceCodes fails here, as no code could ever select it.
                    EXPECT_FALSE(CodesOf(row, kind).isEmpty()) << slot.procedure;
                }
            }
        }
    }
}

TEST_F(ExChosTest, EveryCodeWithAQuestionGeneratorHasAnAnswerGenerator) {
    for (const ExChos::Topic& topic : ExChos::Topics())
        for (const Generators::Row& row : topic.rows()) {
            if (!row.question.Listed()) continue;
            for (const QString& code : Split(row.codes)) {
                SCOPED_TRACE(code.toStdString());
                // Find searches by code and not within this row, so the answer may come from
                // another row or another layer, as QAOP20 shows in the next test.
                EXPECT_NE(ExChos::Find(Kind::Answer, code), nullptr);
            }
        }
    // Two answer generators serve codes without a question generator.
    EXPECT_EQ(ExChos::Find(Kind::Question, QStringLiteral("QAOP7")), nullptr);
    EXPECT_NE(ExChos::Find(Kind::Answer, QStringLiteral("QAOP7")), nullptr);
    EXPECT_EQ(ExChos::Find(Kind::Question, QStringLiteral("QFDE34")), nullptr);
}

TEST_F(ExChosTest, LayersArePerCodeAndPerKind) {
    // The expected procedure is spelled out because it cannot be derived from the code. QAOP20
    // takes its question from Year7Question but its answer from CoreAnswer, and QINT8 runs
    // QuestionWhole7, whose number and topic both differ from the code.
    const struct {
        const char* code;
        Kind kind;
        const char* procedure;
    } cases[] = {
        {"QROO1", Kind::Question, "CoreQuestion.QuestionRootsAndTheirApplications1"},
        {"QWHO1", Kind::Question, "Year7Question.QuestionWhole1"},
        {"QWHO4", Kind::Question, "Year7and8Question.QuestionWhole4"},
        {"QINT8", Kind::Question, "Year7and8Question.QuestionWhole7"},
        {"QPTH15", Kind::Question, "CoreQuestion.QuestionArithmetic2"},
        {"QAOP20", Kind::Question, "Year7Question.QuestionAreasOfPlaneFigures20"},
        {"QAOP20", Kind::Answer, "CoreAnswer.AnswerAreasOfPlaneFigures7"},
        {"QPAI26", Kind::Question, "CoreQuestion.QuestionPercentagesAndInterest4"},
        {"QPAI26", Kind::Answer, "Year7and8Answer.AnswerPercentagesAndInterest26"},
        {"QPER13", Kind::Answer, "Year7Answer.AnswerPerimeters13"},
        {"QPER23", Kind::Answer, "Year7and8Answer.AnswerPerimeters23"},
        {"QWHO15", Kind::Answer, "Year7and8Answer.AnswerWhole14"},
        {"QWHO24", Kind::Answer, "CoreAnswer.AnswerArithmetic5"},
        {"CAPOL1", Kind::Choices, "Year7and8MultipleChoiceAnswers.CreateAnswersPol1"},
        {"CASLG15", Kind::Choices, "Year7MultipleChoiceAnswers.CreateAnswersStraightLineGraphs15"},
        {"CAF42", Kind::Choices, "CoreMultipleChoiceAnswers.CreateAnswersFactors1"},
        {"CAFUR4", Kind::Choices, "CoreMultipleChoiceAnswers.CreateAnswersGeometry3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const Generators::Procedure* entry = ExChos::Find(c.kind, QString::fromLatin1(c.code));
        // An ASSERT, because the entry is dereferenced next. A missing entry ends the whole test,
        // not just this case.
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->procedure, c.procedure);
    }
    // A choice code without a builder must give a null entry and not fall back to some other
    // procedure.
    EXPECT_EQ(ExChos::Find(Kind::Choices, QStringLiteral("CAA3")), nullptr);
    EXPECT_EQ(ExChos::Find(Kind::Choices, QStringLiteral("CASLG21")), nullptr);
}

// Counters at namespace scope, so that lambdas without captures can raise them. They outlive a
// test, which is why the test below sets those it checks to 0 first.
int g_core = 0, g_year7 = 0, g_framed = 0;
TEST_F(ExChosTest, AStandInTakesItsCodesPlaceAndNothingElseRuns) {
    ExChos::SetStandIn(Kind::Question, QStringLiteral("QWHO1"), [] { ++g_year7; });
    g_year7 = 0;
    g_framed = 0;
    // Ques7 takes no argument, so the question code has to be in the shared properties before it
    // is called. Run is given the code directly.
    AlgebraCompKestal::P().SetQuestion = QStringLiteral("QWHO1");
    EXPECT_TRUE(ExChos::Run(Kind::Question, QStringLiteral("QWHO1")));
    EXPECT_EQ(g_year7, 1);
    // The year-level dispatchers consult only their own table entries: the table's own
    // question generator runs (and frames its question), not the stand-in.
    CoreContract::SetQuesF([](const QString&, const QString&, bool) { ++g_framed; });
    ExChos::Ques7();
    EXPECT_EQ(g_year7, 1);
    EXPECT_EQ(g_framed, 1);
    EXPECT_FALSE(ExChos::Run(Kind::Question, QStringLiteral("QTDL52")))
        << "a code without a question generator runs nothing";
    // Without the stand-in the code's own generator runs again.
    ExChos::SetStandIn(Kind::Question, QStringLiteral("QWHO1"), nullptr);
    // Now Run reaches the generator that Ques7 ran before, so g_framed goes from 1 to 2 while
    // g_year7 stays at 1.
    EXPECT_TRUE(ExChos::Run(Kind::Question, QStringLiteral("QWHO1")));
    EXPECT_EQ(g_year7, 1);
    EXPECT_EQ(g_framed, 2);
    // The hook is shared state that outlasts this test, so it is taken out again here.
    CoreContract::SetQuesF(nullptr);
    (void)g_core;
}

// The entries with generic calls are complete in the tables.
TEST_F(ExChosTest, GenericChoiceEntries) {
    // SetupMultipleChoiceAnswers has no parameters. Its input is the choice code in TANG and the
    // values in K, and its result is the texts in ArAns, so these must be set before each call.
    auto& K = AlgebraCompKestal::P();
    auto& M = MultipleChoiceAnswers::P();
    K.bQues = true;
    K.iLoop = 1;
    K.NumberOfQuestions = 1;
    // Repeated because a builder may give different results from call to call: CAWHO3 below may
    // offer 46 or 48.
    for (int repeat = 0; repeat < 20; ++repeat) {
        K.SetQuestion = QStringLiteral("QGEO21");
        M.TANG = QStringLiteral("CAG21");
        K.x = 15;
        MultipleChoiceAnswers::SetupMultipleChoiceAnswers();
        // Texts are read through CChoice and the IChoice indexes, not through fixed slot numbers,
        // so the check holds wherever the correct choice is placed.
        EXPECT_EQ(M.ArAns(M.CChoice, 1), QStringLiteral("15"));
        EXPECT_EQ(M.ArAns(M.IChoice2, 1), QStringLiteral("35"));
        EXPECT_EQ(M.ArAns(M.IChoice4, 1), QStringLiteral("55"));
        // Building the choices must leave the correct answer in x untouched, since x is still
        // needed for marking.
        EXPECT_EQ(K.x.IntegerValue(), 15);

        M.TANG = QStringLiteral("CATDL27");
        K.x = 150;
        MultipleChoiceAnswers::SetupMultipleChoiceAnswers();
        QSet<QString> texts;
        for (int slot = 1; slot <= 5; ++slot)
            texts.insert(M.ArAns(slot, 1));
        // A set drops duplicates, so a size of 5 proves that all five choices differ.
        EXPECT_EQ(texts.size(), 5);
        for (int k = 1; k <= 4; ++k) {
            // The range 1 to 120 excludes the correct 150. Text that is no number becomes 0 in
            // toInt and fails the lower bound.
            const int v = M.ArAns(MultipleChoiceAnswers::WrongSlot(k), 1).toInt();
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 120);
        }

        M.TANG = QStringLiteral("CADEC8");
        K.x = 0.3;
        MultipleChoiceAnswers::SetupMultipleChoiceAnswers();
        // Compared as text, so a rounding residue left in x by the builder's arithmetic would
        // show.
        EXPECT_EQ(K.x.StringValue(), QStringLiteral("0.3"));
        // The wrong choice below would be -0.2, so the builder goes up instead: 0.3 + 0.5 = 0.8.
        // The next one is 0.3 + 1 = 1.3.
        EXPECT_EQ(M.ArAns(M.IChoice1, 1), QStringLiteral("0.8")) << "0.3 - 0.5 is below 0";
        EXPECT_EQ(M.ArAns(M.IChoice2, 1), QStringLiteral("1.3"));

        // The parts and their sum are set together, 40 + 7 = 47. The first wrong choice is one off
        // the sum, on either side.
        K.y = 40;
        K.z = 7;
        K.x = 47;
        M.TANG = QStringLiteral("CAWHO3");
        MultipleChoiceAnswers::SetupMultipleChoiceAnswers();
        const QString first = M.ArAns(M.IChoice1, 1);
        EXPECT_TRUE(first == QStringLiteral("46") || first == QStringLiteral("48"));
    }
}

TEST_F(ExChosTest, RunnableCodesAreThoseWithAllThreeProcedures) {
    // No table supplies a question generator or choices for this code.
    EXPECT_FALSE(ExChos::RunnableCodes().contains(QStringLiteral("QAOP7")));
    EXPECT_FALSE(ExChos::WhyUnavailable(QStringLiteral("QAOP7")).isEmpty());
    CycleTest::InstallAdditionStandIns();
    EXPECT_TRUE(ExChos::RunnableCodes().contains(QStringLiteral("QWHO3")));
    // An empty reason means that the code can be run, so callers can test the text itself.
    EXPECT_EQ(ExChos::WhyUnavailable(QStringLiteral("QWHO3")), QString());
    EXPECT_TRUE(
        ExChos::WhyUnavailable(QStringLiteral("QZZZ1")).contains(QStringLiteral("not a question code")));
}

} // namespace
