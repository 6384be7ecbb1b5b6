// Marking, the layout of a question with its lettered choices, and the rows of an
// answered question by output kind.
#include "CycleTestSupport.h"
#include "FormatModule.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"

#include <gtest/gtest.h>

namespace {

// Counts the builds, so a test can tell whether Format2 asked for choices at all, not just what
// they look like.
int g_builds = 0;
// Stands in for the real choice builders. The text names its slot, c1 to c5, so a stored layout
// shows the slot order whichever slot is the correct one.
bool FixedTexts(const QString&) {
    ++g_builds;
    for (int slot = 1; slot <= 5; ++slot)
        MultipleChoiceAnswers::P().ArAns(slot, 1) = QStringLiteral("c%1").arg(slot);
    return true;
}

// The services hold plain pointers to this fixture's ui and saving. TearDown sets them to null
// before those members are destroyed, so nothing is left pointing at them.
class FormatModuleTest : public ::testing::Test {
  protected:
    ScriptedUi ui;
    CountingSaving saving;

    void SetUp() override {
        CycleTest::ResetAll();
        CycleServices::SetUi(&ui);
        CycleServices::SetSaving(&saving);
        MultipleChoiceAnswers::SetBuilderDispatch(&FixedTexts);
        g_builds = 0;
    }
    void TearDown() override {
        CycleServices::SetUi(nullptr);
        CycleServices::SetSaving(nullptr);
    }
    static AlgebraCompKestal::Properties& K() { return AlgebraCompKestal::P(); }

    // Row 1 of a one-question set of `code`, ready for its layout or its answer.
    static void Question(const QString& code, CycleTest::Kind kind, int item = 1) {
        // The set is made first and the row's own values are put on top of it. Format1 comes last
        // because it works on those values. bNextQuestion is set to true before every Format1 call
        // in this file.
        CycleTest::MakeSet(code, 1, kind);
        K().iLoop = 1;
        K().SetQuestion = code;
        K().i = item;
        K().bCallAnswer = true;
        K().bNextQuestion = true;
        FormatModule::Format1();
    }
};

TEST_F(FormatModuleTest, Marking) {
    // Here x is the correct answer and answer is the user's. Both are variants, because the type
    // decides how they are compared.
    struct Case {
        const char* name;
        const char* code;
        fw::Variant x;
        fw::Variant answer;
        bool correct;
        const char* response; // AnsResString
    };
    // The number 2.5 matches the text " 2.5" by value, leading space included, but the text "2.5"
    // does not match "2.50", as two texts are compared as texts without regard to case.
    const Case cases[] = {
        {"whole number against its text", "QWHO3", 17, "17", true, "!iWell done.  Your answer is correct.!i"},
        {"decimal against its text", "QDEC10", 2.5, " 2.5", true, "!iWell done.  Your answer is correct.!i"},
        {"texts ignore case", "QSLG5", "!iNumber Line C!i", "!inumber line c!i", true,
         "!iWell done.  Your answer is correct.!i"},
        {"texts compare as texts", "QDEC10", "2.5", "2.50", false,
         "!iYour answer, !i2.50!i, is incorrect.!i"},
        {"wrong number", "QWHO3", 17, "18", false, "!iYour answer, !i18!i, is incorrect.!i"},
        {"wrong, answer on a new line", "QDEC4", "0.25", "0.3", false,
         "!iYour answer, &!i0.3!i, is incorrect.!i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set to 4 for every case, so a correct answer gives 5 and a wrong one leaves 4, whatever
        // the case before did.
        K().Count = 4;
        K().SetQuestion = QString::fromLatin1(c.code);
        K().x = c.x;
        K().Answer = c.answer;
        // Reads SetQuestion, x and Answer, and leaves the score in Count and two messages:
        // AnsResString with layout marks for the stored question, RespondToUser as plain text with
        // real line breaks.
        FormatModule::UAFR();
        EXPECT_EQ(K().Count, c.correct ? 5 : 4);
        EXPECT_EQ(K().AnsResString.toStdString(), c.response);
        EXPECT_EQ(K().RespondToUser.toStdString(),
                  c.correct
                      ? "\nWell done!\nYour answer is correct."
                      : "Your answer is incorrect.\nPlease compare your working with the solution provided.");
    }
    // For this code the message speaks of the user's answer instead of the working. x is not set
    // again, so "B" is marked against the last case's "0.25" and is wrong.
    K().SetQuestion = QStringLiteral("QSLG6");
    K().Answer = QStringLiteral("B");
    FormatModule::UAFR();
    EXPECT_EQ(K().RespondToUser.toStdString(),
              "Your answer is incorrect.\nPlease compare your answer with the solution provided.");
}

TEST_F(FormatModuleTest, RowsOfAnAnsweredQuestion) {
    using CycleTest::Kind;
    // rows and extra are the two arguments of FormPER. lastRow is the last row of the question and
    // correctDown is the row right after it in every case.
    struct Case {
        const char* name;
        const char* code;
        Kind kind;
        int rows, extra;
        int lastRow, correctDown;
    };
    // The interactive case is the base: the question starts at row 1, and 7 more rows end it at 8.
    // With 0 rows it ends at 1. The code then shifts the end, so QSTA13 gives 8 + 3 = 11 and QSTA1
    // gives 8 - 1 = 7. An example sheet ends at 6 and a solution sheet at 5.
    const Case cases[] = {
        {"interactive L7", "QWHO3", Kind::Interactive, 7, 0, 8, 9},
        {"example sheet L7", "QWHO3", Kind::Example, 7, 0, 6, 7},
        {"solution sheet L7", "QWHO3", Kind::Solutions, 7, 0, 5, 6},
        {"worksheet L7 with 2 extra", "QWHO3", Kind::Worksheet, 7, 2, 6, 7},
        {"worksheet with solutions L7 with 2 extra", "QWHO3", Kind::WorksheetWithSolutions, 7, 2, 5, 6},
        {"L1 is no row of its own", "QWHO3", Kind::Interactive, 0, 0, 1, 2},
        {"QSLG13 on an example sheet", "QSLG13", Kind::Example, 7, 0, 12, 13},
        {"QSLG13 on a solution sheet", "QSLG13", Kind::Solutions, 4, 0, 12, 13},
        {"QSLG13 interactive", "QSLG13", Kind::Interactive, 7, 0, 8, 9},
        {"QSTA13 three rows more", "QSTA13", Kind::Interactive, 7, 0, 11, 12},
        {"QSTA1 one row less", "QSTA1", Kind::Interactive, 7, 0, 7, 8},
        {"QAOP15 on a worksheet", "QAOP15", Kind::Worksheet, 7, 0, 10, 11},
        {"QAOP15 interactive", "QAOP15", Kind::Interactive, 7, 0, 10, 11},
        {"QGEO31 on an example sheet", "QGEO31", Kind::Example, 7, 0, 8, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Question(QString::fromLatin1(c.code), c.kind);
        // x and Answer agree, so the question counts as right. A wrong answer can add a row, as
        // QARI8 shows in ResponseLineBreaksAndWrongAnswerRows.
        K().x = 1;
        K().Answer = 1;
        K().AnsStr = QStringLiteral("working");
        K().AnsResString = QStringLiteral("!iWell done.  Your answer is correct.!i");
        FormatModule::FormPER(c.rows, c.extra);
        EXPECT_EQ(K().ArrayRange(1, 2), c.lastRow);
        EXPECT_EQ(K().CorrectDown, c.correctDown);
        // FormPER moves on to the next question itself. Results must therefore be read with the
        // fixed index 1 and not with iLoop.
        EXPECT_EQ(K().iLoop, 2);
    }
}

TEST_F(FormatModuleTest, StorageByOutputKind) {
    using CycleTest::Kind;
    Question(QStringLiteral("QFAC41"), Kind::Interactive);
    K().QuesStr = QStringLiteral("question");
    K().AnsStr = QStringLiteral("solution");
    K().AP7 = QStringLiteral("{1, 2}");
    K().AnsResString = QStringLiteral("!iWell done.  Your answer is correct.!i");
    // L4 is used as it stands in the shared properties. This test looks at which text lands in
    // which column and not at the row count.
    FormatModule::FormPER(K().L4, 0);
    // Once answered interactively, the solution takes the place of the question text in column 2,
    // with the response straight after it.
    EXPECT_EQ(K().QuesAry(1, 2), QStringLiteral("solution!iWell done.  Your answer is correct.!i"));
    // The aligned part AP7 goes to column 3 behind a fixed prefix.
    EXPECT_EQ(K().QuesAry(1, 3), QStringLiteral("#g000000000{1, 2}"));

    Question(QStringLiteral("QFAC41"), Kind::Worksheet);
    K().QuesStr = QStringLiteral("question");
    K().AnsStr = QStringLiteral("solution");
    K().GraphicsStr = QStringLiteral("<o>g</o>");
    FormatModule::FormPER(K().L4, 0);
    // A worksheet keeps the question in column 2 although a solution is at hand, and column 4
    // takes the drawing.
    EXPECT_EQ(K().QuesAry(1, 2), QStringLiteral("question"));
    EXPECT_EQ(K().QuesAry(1, 4), QStringLiteral("<o>g</o>"));
    EXPECT_EQ(K().QuesAry(1, 3), QString()) << "a worksheet alone has no aligned part";

    Question(QStringLiteral("QFAC41"), Kind::WorksheetWithSolutions);
    // Set again after Question, so the check does not depend on what making a new set leaves in
    // AP7.
    K().AP7 = QStringLiteral("{1, 2}");
    FormatModule::FormPER(K().L4, 0);
    EXPECT_EQ(K().QuesAry(1, 3), QStringLiteral("#g000000000{1, 2}")) << "its first pass has one";

    Question(QStringLiteral("QWHO3"), Kind::Example);
    K().AnsStr = QStringLiteral("solution");
    FormatModule::FormPER(K().L4, 0);
    // An example sheet stores the solution alone, without a response, since nobody has answered.
    EXPECT_EQ(K().QuesAry(1, 2), QStringLiteral("solution"));
    EXPECT_EQ(K().aYPosForDraw(1), 11);
}

TEST_F(FormatModuleTest, ResponseLineBreaksAndWrongAnswerRows) {
    using CycleTest::Kind;
    // storedEnd is compared with the whole text of column 2, not just its end. item is the number
    // within the code, which decides the break for QTDL48.
    struct Case {
        const char* name;
        const char* code;
        int item;
        const char* response;
        const char* answer;
        const char* storedEnd;
        int lastRow;
    };
    // The "&" between working and response is a line break. QPAI1 has it unless the response
    // starts with a fraction, and QTDL48 has it for item 18 but not for 19 or 40. The usual last
    // row is 8; QARI8 answered wrongly gives 9 and QSUR20 gives 7.
    const Case cases[] = {
        {"break before the response", "QPAI1", 1, "ok", "1", "working&ok", 8},
        {"no break after a fraction", "QPAI1", 1, "!f[1]/[2]", "1", "working!f[1]/[2]", 8},
        {"QTDL48 item 18 breaks", "QTDL48", 18, "ok", "1", "working&ok", 8},
        {"QTDL48 item 19 does not", "QTDL48", 19, "ok", "1", "workingok", 8},
        {"QTDL48 item 40 does not", "QTDL48", 40, "ok", "1", "workingok", 8},
        {"QARI8 wrong adds a row", "QARI8", 1, "no", "2", "workingno", 9},
        {"QARI8 right does not", "QARI8", 1, "ok", "1", "workingok", 8},
        {"QSUR20 one row less", "QSUR20", 1, "ok", "1", "workingok", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Question(QString::fromLatin1(c.code), Kind::Interactive, c.item);
        // x is 1 throughout, so the answer "2" is the wrong one. The response is set by hand, so
        // UAFR need not run first.
        K().x = 1;
        K().Answer = QString::fromLatin1(c.answer);
        K().AnsStr = QStringLiteral("working");
        K().AnsResString = QString::fromLatin1(c.response);
        FormatModule::FormPER(7, 0);
        EXPECT_EQ(K().QuesAry(1, 2).toStdString(), c.storedEnd);
        EXPECT_EQ(K().ArrayRange(1, 2), c.lastRow);
    }
}

TEST_F(FormatModuleTest, LastQuestionSetsNoFollowingRow) {
    // Made directly, because the Question helper makes a set of one and this test needs a question
    // that has a successor.
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 2, CycleTest::Kind::Interactive);
    K().iLoop = 1;
    K().bNextQuestion = true;
    K().SetQuestion = QStringLiteral("QWHO3");
    FormatModule::Format1();
    FormatModule::FormPER(7, 0);
    // The first question ends at row 8, so finishing it already writes the start of the second,
    // row 9.
    EXPECT_EQ(K().ArrayRange(2, 1), 9);
    // iLoop is not touched here, as FormPER has moved it to 2, but bNextQuestion has to be set
    // again before Format1.
    K().bNextQuestion = true;
    FormatModule::Format1();
    FormatModule::FormPER(7, 0);
    EXPECT_EQ(K().RememberRow(2), 9);
    EXPECT_EQ(K().ArrayRange(2, 2), 17);
    EXPECT_EQ(K().ArrayRange(3, 1), 0) << "no question follows the last";
    // After the last of two questions iLoop stands at 3, one past the end of the set.
    EXPECT_EQ(K().iLoop, 3);
}

TEST_F(FormatModuleTest, LayoutOfTheChoices) {
    using CycleTest::Kind;
    // The five lettered choices as they are stored for text choices. Each one but the last is
    // followed by "@&", and what comes after the last depends on the code.
    const QString letters =
        QStringLiteral("!i#bA#b#i!ic1@&!i#bB#b#i!ic2@&!i#bC#b#i!ic3@&!i#bD#b#i!ic4@&!i#bE#b#i!ic5");
    struct Case {
        const char* name;
        const char* code;
        int item;
        const char* question;
        QString stored;
    };
    // A plain question is followed by "@&&", which leaves an empty line before the choices. A
    // question with a fraction gets a single "&", unless its code or item keeps the empty line, as
    // QRAT9 does at item 11 but not at 10. The marks at the end reserve blank rows: two by
    // default, five for QGEO4. Drawn choices store no letters, just 18 or 19 breaks to hold the
    // drawing.
    const Case cases[] = {
        {"plain question", "QWHO3", 1, "Q", "Q@&&" + letters + "&&"},
        {"a fraction needs one break", "QWHO3", 1, "!f[1]/[2]", "!f[1]/[2]@&" + letters + "&&"},
        {"listed code keeps the empty line", "QIND6", 1, "!f[1]/[2]", "!f[1]/[2]@&&" + letters + "&&"},
        {"QRAT9 item 11 keeps it", "QRAT9", 11, "!f[1]/[2]", "!f[1]/[2]@&&" + letters + "&&&&&&&"},
        {"QRAT9 item 10 does not", "QRAT9", 10, "!f[1]/[2]", "!f[1]/[2]@&" + letters + "&&&&&&&"},
        {"three blank rows", "QGEO36", 1, "Q", "Q@&&" + letters + "&&&"},
        {"five blank rows", "QGEO4", 1, "Q", "Q@&&" + letters + "&&&&&"},
        {"drawn choices, 18 rows", "QSLG14", 1, "Q", "Q@" + QString(18, QLatin1Char('&'))},
        {"drawn choices, 19 rows", "QPAR1", 1, "Q", "Q@" + QString(19, QLatin1Char('&'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Question(QString::fromLatin1(c.code), Kind::Interactive, c.item);
        K().QuesStr = QString::fromLatin1(c.question);
        K().GraphicsStr = QStringLiteral("graph");
        // The ui lives for the whole test and its count keeps growing, so each case compares with
        // the count taken just before.
        const int asked = ui.answerForms;
        FormatModule::Format2();
        EXPECT_EQ(K().QuesAry(1, 2).toStdString(), c.stored.toStdString());
        EXPECT_EQ(K().QuesAry(1, 4), QStringLiteral("graph"));
        EXPECT_EQ(K().aYPosForDraw(1), 11);
        EXPECT_EQ(K().QuesStr.toStdString(), c.question) << "the question text keeps no choices";
        EXPECT_EQ(ui.answerForms, asked + 1);
        // Stays true because the form was answered and not left.
        // LeavingTheAnswerFormRunsTheLeavingSaveOnce covers the other outcome.
        EXPECT_TRUE(K().bCallAnswer);
        // With no script set, the form ends with the text of the correct choice as the answer.
        EXPECT_EQ(K().Answer.StringValue(),
                  MultipleChoiceAnswers::P().ArAns(MultipleChoiceAnswers::P().CChoice, 1));
    }
}

TEST_F(FormatModuleTest, SheetsShowNoAnswerFormAndKeepTwoCodesChoices) {
    using CycleTest::Kind;
    Question(QStringLiteral("QWHO3"), Kind::Example);
    K().QuesStr = QStringLiteral("Q");
    FormatModule::Format2();
    EXPECT_EQ(K().QuesStr, QStringLiteral("Q"));
    // On a sheet Format2 leaves column 2 empty; FormPER fills it later, as StorageByOutputKind
    // shows.
    EXPECT_EQ(K().QuesAry(1, 2), QString());
    EXPECT_EQ(g_builds, 1) << "the choices are built on sheets too";

    Question(QStringLiteral("QTDL21"), Kind::Worksheet);
    K().QuesStr = QStringLiteral("Q");
    FormatModule::Format2();
    // For this code the choices stay in the question text on a sheet, without letters and without
    // closing breaks.
    EXPECT_EQ(K().QuesStr.toStdString(), "Q@&&c1@&c2@&c3@&c4@&c5");
    // Counts both sheets above: neither of them opened an answer form.
    EXPECT_EQ(ui.answerForms, 0);

    Question(QStringLiteral("QPTH3"), Kind::Interactive);
    K().QuesStr = QStringLiteral("Q");
    FormatModule::Format2();
    EXPECT_TRUE(K().QuesStr.startsWith(QStringLiteral("Q@&&!i#bA#b#i!ic1")));
    // The kept text ends with the last choice. The blank rows belong to the stored layout alone.
    EXPECT_FALSE(K().QuesStr.endsWith(QStringLiteral("&&")));
    EXPECT_EQ(ui.answerForms, 1);

    // Set back to 0 because the Format2 calls above have already been counted.
    g_builds = 0;
    Question(QStringLiteral("QSLG17"), Kind::Example);
    FormatModule::Format2();
    EXPECT_EQ(g_builds, 0) << "QSLG17 builds its own choices";
}

TEST_F(FormatModuleTest, LeavingTheAnswerFormRunsTheLeavingSaveOnce) {
    Question(QStringLiteral("QWHO3"), CycleTest::Kind::Interactive);
    // The script has to be in place before Format2, which opens the answer form within the call.
    ui.script = {Step::LeaveAnswerForm};
    FormatModule::Format2();
    // Question set this to true, so false shows that leaving the form cancels the answer step.
    EXPECT_FALSE(K().bCallAnswer);
    EXPECT_EQ(saving.exits, 1);
    EXPECT_TRUE(FormatModule::P().bSetLeft);
}

TEST_F(FormatModuleTest, ThirdsOfQSTA1StartOneQuestionHigherWhileAsked) {
    // Items go in groups of three. With iLoop at 5, the first of a group (1 and 4) draws from
    // question 5, and the other two draw from 4, one question higher up.
    const struct {
        int item;
        int askedFrom;
    } cases[] = {{1, 5}, {2, 4}, {3, 4}, {4, 5}, {5, 4}, {6, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        K().SetQuestion = QStringLiteral("QSTA1");
        K().iLoop = 5;
        K().i = c.item;
        FormatModule::SetDrawStartQuesNumber();
        EXPECT_EQ(FormatModule::P().iDrawStart, c.askedFrom);
        // Must follow SetDrawStartQuesNumber. It brings the start back to the question's own
        // number, so items 2, 3, 5 and 6 go from 4 to 5 and the others stay at 5.
        FormatModule::ChangeDrawStartQuesNumberForAnswer();
        EXPECT_EQ(FormatModule::P().iDrawStart, 5);
    }
}

} // namespace
