// The worked-solution accumulators, marks notes, worksheet room and diagram positions.
#include "UF_solution.h"
#include "UfTextFixture.h"

namespace {

using SolutionText = UfTextTest;

const QString kHeading = QStringLiteral("#g000000255#bSolution:#b#g000000000@&");

// AddToQues discards what AnsStr held and writes QuesStr, "@&&", the heading and the working, so
// the left-over text must be gone after the first call. The later calls append: Ans1L adds "@&",
// Ans2L adds "@&&" and AddToAns adds its argument as it stands.
TEST_F(SolutionText, AWorkedSolutionIsStartedAfreshAndGrown) {
    K().QuesStr = QStringLiteral("Q1");
    K().AnsStr = QStringLiteral("left over from the last question");

    UF::AddToQues(QStringLiteral("2 + 3 = 5"));
    EXPECT_EQ(K().AnsStr, QStringLiteral("Q1@&&") + kHeading + QStringLiteral("2 + 3 = 5"));

    UF::Ans1L();
    UF::AddToAns(QStringLiteral("!tx = 5"));
    UF::Ans2L();
    EXPECT_EQ(K().AnsStr, QStringLiteral("Q1@&&") + kHeading + QStringLiteral("2 + 3 = 5@&!tx = 5@&&"));

    // AddToQues2 starts the answer afresh too, dropping the lines added above. Its first argument
    // goes between the "@&&" after the question and the heading, which gives "@&&" + "&&&" here.
    UF::AddToQues2(QStringLiteral("&&&"), QStringLiteral("w"));
    EXPECT_EQ(K().AnsStr, QStringLiteral("Q1@&&&&&") + kHeading + QStringLiteral("w"));
}

// Empty working does not suppress the frame around it, and an empty lead makes AddToQues2 give the
// same text as AddToQues.
TEST_F(SolutionText, EmptyWorkingStillWritesQuestionAndHeading) {
    K().QuesStr = QStringLiteral("Q");
    UF::AddToQues(QString());
    const QString withoutLead = K().AnsStr;
    EXPECT_EQ(withoutLead, QStringLiteral("Q@&&") + kHeading);
    UF::AddToQues2(QString(), QString());
    EXPECT_EQ(K().AnsStr, withoutLead);
}

TEST_F(SolutionText, MarksNoteOnlyInATest) {
    // Asked before MarksAry is sized here, so both forms must cope with a table that has no entry
    // for the question.
    EXPECT_EQ(UF::ShowMarks(true), QString());
    EXPECT_EQ(UF::ShowMarks(false), QString());

    // Three entries make question 4 the first one past the table. The wording turns on exactly one
    // mark, so 0 is plural like 3, and newLine chooses between a leading "@&" and five spaces.
    K().MarksAry.Redim(3);
    K().MarksAry(1) = 1;
    K().MarksAry(2) = 3;
    K().MarksAry(3) = 0;
    struct Row {
        const char* name;
        int question;
        bool newLine;
        QString expected;
    };
    const Row rows[] = {
        {"one mark has no s, new line", 1, true, QStringLiteral("@&(1 !imark!i)")},
        {"one mark on the last line", 1, false, QStringLiteral("     (1 !imark!i)")},
        {"three marks", 2, false, QStringLiteral("     (3 !imarks!i)")},
        {"zero marks take s", 3, true, QStringLiteral("@&(0 !imarks!i)")},
        {"a question past the table has no note", 4, true, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        K().iLoop = row.question;
        EXPECT_EQ(UF::ShowMarks(row.newLine), row.expected);
    }
}

// The worksheet rows fit 22 * rows - 30 for the first position and 14 less for the second: 5 rows
// give 80 and 66, 0 rows give -30 and -44. With bQues or bEg set, both positions are the plain 22
// * 5 = 110.
TEST_F(SolutionText, DiagramPositionsFollowTheOutputKind) {
    struct Row {
        const char* name;
        bool ques, eg;
        int rows, pos1, pos2;
    };
    const Row rows[] = {
        {"screen", true, false, 5, 110, 110},
        {"example sheet", false, true, 5, 110, 110},
        {"worksheet", false, false, 5, 80, 66},
        {"worksheet, one row", false, false, 1, -8, -22},
        {"worksheet, no rows", false, false, 0, -30, -44},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        K().bQues = row.ques;
        K().bEg = row.eg;
        EXPECT_EQ(UF::SetYPos1L(row.rows), row.pos1);
        EXPECT_EQ(UF::SetYPos2L(row.rows), row.pos2);
    }
    EXPECT_EQ(ObjectsModule::SetRH(3), 66);
}

TEST_F(SolutionText, WorksheetRoomOnlyInTheWorksheetPass) {
    K().bWsh = false;
    // bSol stays true for the whole test, so the change from no text to eight or nine "&" comes
    // from bWsh alone.
    K().bSol = true;
    EXPECT_EQ(UF::WshPic8CR(), QString());
    EXPECT_EQ(UF::WshPic9CR(), QString());
    K().bWsh = true;
    EXPECT_EQ(UF::WshPic8CR(), QStringLiteral("&&&&&&&&"));
    EXPECT_EQ(UF::WshPic9CR(), QStringLiteral("&&&&&&&&&"));
}

TEST_F(SolutionText, FixedPhrases) {
    struct Row {
        const char* name;
        QString actual, expected;
    };
    // The calls run while this table is built, before the loop sets a trace, so the row name helps
    // with a wrong text but not with a call that fails outright.
    const Row rows[] = {
        {"GiveReas plain", UF::GiveReas(QString()), QStringLiteral("!i  Give reasons for your answer.!i")},
        {"GiveReas plural", UF::GiveReas(QStringLiteral("s")),
         QStringLiteral("!i  Give reasons for your answers.!i")},
        {"Brack", UF::Brack(QStringLiteral("Collect like terms")),
         QStringLiteral("#{1!iCollect like terms!i#}1")},
        {"TwoAns with degrees",
         UF::TwoAns(QStringLiteral("a"), 30, QStringLiteral("b"), -150, QStringLiteral("!d")),
         QStringLiteral("a = 30!d, b = -150!d")},
        {"TwoAns without a unit", UF::TwoAns(QStringLiteral("x"), 2, QStringLiteral("y"), 7, QString()),
         QStringLiteral("x = 2, y = 7")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

} // namespace
