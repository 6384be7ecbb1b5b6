// The steps every generator shares: framing by output kind, the marks note, marking
// only off worksheets, the code test and the choice slots.
#include "CoreATestSupport.h"

#include "CoreContract.h"
#include "CycleError.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"

using namespace CoreA;

namespace {

// Checks the shared steps in two ways. Some tests send one simple question through the cycle and
// read the Outcome, while others fill the shared state behind AlgebraCompKestal::P() and
// MultipleChoiceAnswers::P() and call the CoreContract helpers directly. As that state outlives a
// single question, several tests plant an old value first, to tell a step that wrote nothing from
// one that wrote the expected text.
class ContractTest : public Fixture {};

const Row kFactorsOf12{QStringLiteral("QFAC40"), 1, {12}};

TEST_F(ContractTest, QuestionIsFramedByOutputKind) {
    const QString text = QStringLiteral("!iIdentify all factors of 12.!i");
    struct Case {
        const char* name;
        CycleTest::Kind kind;
        QString framed;
    } cases[] = {
        {"interactive", CycleTest::Kind::Interactive, Framed(text)},
        {"example", CycleTest::Kind::Example,
         QStringLiteral("#g000000255#b!iExample 1!i#b@#g000000000&") + text},
        {"worksheet", CycleTest::Kind::Worksheet, QStringLiteral("#g000000255#b1.  #b#g000000000") + text},
        {"solutions", CycleTest::Kind::Solutions, QStringLiteral("#g000000255#b1.  #b#g000000000") + text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Outcome o = Make(kFactorsOf12, c.kind);
        EXPECT_EQ(o.question, c.framed);
        // Column 6 of the question's row holds the plain number 1 for each of the four kinds,
        // although the visible headings differ.
        EXPECT_EQ(AlgebraCompKestal::P().QuesAry(1, 6), QStringLiteral("1"));
    }
}

TEST_F(ContractTest, WithoutFramingTheSetStopsInsteadOfShowingAnOldQuestion) {
    CoreContract::SetQuesF(nullptr);
    // Old text is planted so that the cycle has something stale it could show if it did not notice
    // that framing failed.
    AlgebraCompKestal::P().QuesStr = QStringLiteral("an earlier question");
    EXPECT_FALSE(RunSet({kFactorsOf12}, CycleTest::Kind::Interactive));
    // An assertion that ends the test, since the next check reads the first message and needs it
    // to exist.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral("Question Text Error.|")))
        << ui.messages[0].toStdString();
    EXPECT_EQ(ui.answerForms, 0);
    // Called directly, the helper throws. Inside the cycle the same failure shows up as a message
    // and a false result from RunSet.
    EXPECT_THROW(CoreContract::AskQuestion(QStringLiteral("text")), CycleError);
}

TEST_F(ContractTest, MarksNoteFollowsTheTextOrGoesBelowIt) {
    auto& K = AlgebraCompKestal::P();
    struct Case {
        const char* name;
        Row row;
        int mark;
        QString ending;
    } cases[] = {
        {"beside, plural", kFactorsOf12, 2, QStringLiteral(".!i     (2 !imarks!i)")},
        {"beside, one mark", kFactorsOf12, 1, QStringLiteral(".!i     (1 !imark!i)")},
        {"below", Row{QStringLiteral("QFDE21"), 1, {3, 12}}, 3, QStringLiteral("fee?!i@&(3 !imarks!i)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Marks are set after SetUp, because the last check of this test expects no note once
        // SetUp has run. Index 1 belongs to the single question of the set.
        K.MarksAry.Redim(1);
        K.MarksAry(1) = c.mark;
        const Outcome o = Make(c.row, CycleTest::Kind::Worksheet);
        EXPECT_TRUE(o.question.endsWith(c.ending)) << o.question.toStdString();
    }
    SetUp();
    EXPECT_TRUE(Make(kFactorsOf12, CycleTest::Kind::Worksheet).question.endsWith(QStringLiteral("12.!i")));
}

TEST_F(ContractTest, WorksheetIsNeitherMarkedNorSolved) {
    auto& K = AlgebraCompKestal::P();
    K.AnsResString = QStringLiteral("left by an earlier question");
    const Outcome o = Make(kFactorsOf12, CycleTest::Kind::Worksheet);
    EXPECT_EQ(o.count, 0);
    // The planted text survives, which shows that the worksheet path leaves the marking string
    // alone instead of clearing it.
    EXPECT_EQ(o.marking, QStringLiteral("left by an earlier question"));
    EXPECT_TRUE(o.solution.isEmpty());
    EXPECT_EQ(ui.answerForms, 0);
}

TEST_F(ContractTest, CodeTestIgnoresCase) {
    AlgebraCompKestal::P().SetQuestion = QStringLiteral("qfde28");
    EXPECT_TRUE(CoreContract::CodeIs("QFDE28"));
    EXPECT_TRUE(CoreContract::CodeIs({"QFDE1", "QFDE28"}));
    // QFDE2 is the beginning of the stored code and still does not match, so whole codes are
    // compared and not prefixes.
    EXPECT_FALSE(CoreContract::CodeIs({"QFDE2", "QFDE8"}));
}

TEST_F(ContractTest, ChoiceTextsGoToTheirSlots) {
    auto& M = MultipleChoiceAnswers::P();
    // The five slot numbers must be a permutation of 1 to 5, or one text would overwrite another.
    // Here w3 has slot 1, w1 slot 2, w4 slot 3, the right text slot 4 and w2 slot 5.
    M.CChoice = 4;
    M.IChoice1 = 2;
    M.IChoice2 = 5;
    M.IChoice3 = 1;
    M.IChoice4 = 3;
    CoreContract::PutChoiceTexts(QStringLiteral("right"), QStringLiteral("w1"), QStringLiteral("w2"),
                                 QStringLiteral("w3"), QStringLiteral("w4"));
    const QStringList expected = {QStringLiteral("w3"), QStringLiteral("w1"), QStringLiteral("w4"),
                                  QStringLiteral("right"), QStringLiteral("w2")};
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(M.ArAns(slot, 1), expected[slot - 1]) << "slot " << slot;
    EXPECT_EQ(CoreContract::CorrectChoiceText(), QStringLiteral("right"));
}

TEST_F(ContractTest, NumberTextOfXAndOfValues) {
    auto& K = AlgebraCompKestal::P();
    K.x = 49.0;
    EXPECT_EQ(CoreContract::XText(), QStringLiteral("49"));
    // x can hold a number or a text. A whole number loses its decimals, and a text comes back
    // unchanged.
    K.x = QStringLiteral("3.2");
    EXPECT_EQ(CoreContract::XText(), QStringLiteral("3.2"));
    EXPECT_EQ(CoreContract::NumText(12345), QStringLiteral("12,345"));
    // Four digits stay ungrouped; the comma is there with five, as in 12,345.
    EXPECT_EQ(CoreContract::NumText(1234), QStringLiteral("1234"));
    EXPECT_EQ(CoreContract::NumText(2.5), QStringLiteral("2.5"));
}

} // namespace
