// The acceptance check as the redraw loop sees it: the repeat test against the earlier
// rows of the set, the rule of the flag, and the turns handed to the event loop.
#include "RuleCases.h"
#include "RuleTable.h"
#include "SetNoVarAndMultAnsRef.h"

#include <array>
#include <cstdint>

using namespace velquin::test;

namespace {

using Values = std::array<int, 8>;
using Letters = std::array<const char*, 3>;

class CheckRandomVariablesTest : public RulesFixture {
  protected:
    void SetUp() override {
        RulesFixture::SetUp();
        auto& K = AlgebraCompKestal::P();
        K.NumberOfQuestions = 6;
        K.QuesAry.Redim(6, 7);
        K.QuestionAskedBefore.Redim(6, 8);
        K.LetterAskedBefore.Redim(6, 6);
        K.StatsArray.Redim(7, 1, 6);
        K.Version = QStringLiteral("year7");
    }

    // An accepted earlier row of the set.
    static void StoreRow(int row, const char* code, Values values, Letters letters = {"a", "b", "c"}) {
        auto& K = AlgebraCompKestal::P();
        K.QuesAry(row, 1) = QString::fromLatin1(code);
        for (int column = 1; column <= 8; ++column)
            K.QuestionAskedBefore(row, column) = values[column - 1];
        for (int column = 1; column <= 3; ++column)
            K.LetterAskedBefore(row, column) = QString::fromLatin1(letters[column - 1]);
    }

    // The draw of question row `row` with its code and the flag of `count`.
    static void Draw(int row, const char* code, int count, Values values, Letters letters = {"a", "b", "c"},
                     int item = 1) {
        auto& K = AlgebraCompKestal::P();
        K.iLoop = row;
        K.i = item;
        K.SetQuestion = QString::fromLatin1(code);
        K.QuesAry(row, 1) = K.SetQuestion;
        K.OneVar = count == 1;
        K.TwoVar = count == 2;
        K.ThreeVar = count == 3;
        K.FourVar = count == 4;
        K.FiveVar = count == 5;
        K.SixVar = count == 6;
        K.SevenVar = count == 7;
        K.EightVar = count == 8;
        K.y = values[0];
        K.z = values[1];
        K.u = values[2];
        K.v = values[3];
        K.w = values[4];
        K.t = values[5];
        K.r = values[6];
        K.s = values[7];
        K.RL1 = QString::fromLatin1(letters[0]);
        K.RL2 = QString::fromLatin1(letters[1]);
        K.RL3 = QString::fromLatin1(letters[2]);
    }

    static bool Check() {
        AlgebraCompKestal::P().Repeat = true; // the redraw loop enters with True
        AlgebraCompKestal::CheckRandomVariables();
        return AlgebraCompKestal::P().Repeat;
    }
};

} // namespace

TEST_F(CheckRandomVariablesTest, FirstQuestionHasOnlyItsRule) {
    // "QWHO7" rejects y = z; nothing else can reject the first question.
    Draw(1, "QWHO7", 2, {4, 5});
    EXPECT_FALSE(Check());
    Draw(1, "QWHO7", 2, {4, 4});
    EXPECT_TRUE(Check());
    EXPECT_EQ(turns, 0);
}

TEST_F(CheckRandomVariablesTest, FirstQuestionRunsTheRuleOfEveryFlagThatIsSet) {
    // Two flags at once: the two-value rule of "QWHO7" runs as well as the (absent)
    // one-value rule, so y = z is still rejected.
    Draw(1, "QWHO7", 2, {4, 4});
    AlgebraCompKestal::P().OneVar = true;
    EXPECT_TRUE(Check());
}

TEST_F(CheckRandomVariablesTest, LaterQuestionsAreComparedInTheFieldsOfTheirFlag) {
    struct Row {
        const char* name;
        const char* earlierCode;
        Values earlier;
        Letters earlierLetters;
        const char* code;
        int count;
        Values drawn;
        Letters letters;
        bool rejected;
    };
    const Row rows[] = {
        {"another code never repeats",
         "QDEC12",
         {3, 4},
         {"a", "b", "c"},
         "QDEC5",
         2,
         {3, 4},
         {"a", "b", "c"},
         false},
        {"two values repeat whatever the letters",
         "QDEC5",
         {3, 4},
         {"a", "b", "c"},
         "QDEC5",
         2,
         {3, 4},
         {"p", "q", "r"},
         true},
        {"two values: a different z is new",
         "QDEC5",
         {3, 4},
         {"a", "b", "c"},
         "QDEC5",
         2,
         {3, 5},
         {"a", "b", "c"},
         false},
        {"two values: later fields are not compared",
         "QDEC5",
         {3, 4, 1, 1},
         {"a", "b", "c"},
         "QDEC5",
         2,
         {3, 4, 9, 9},
         {"a", "b", "c"},
         true},
        {"codes compare ignoring case",
         "qdec5",
         {3, 4},
         {"a", "b", "c"},
         "QDEC5",
         2,
         {3, 4},
         {"a", "b", "c"},
         true},
        {"one value: same y and letters repeat",
         "QPAI27",
         {7, 1},
         {"a", "b", "c"},
         "QPAI27",
         1,
         {7, 2},
         {"a", "b", "c"},
         true},
        {"one value: a different RL2 is new",
         "QPAI27",
         {7},
         {"a", "b", "c"},
         "QPAI27",
         1,
         {7},
         {"a", "d", "c"},
         false},
        {"one value: a different RL3 is new",
         "QPAI27",
         {7},
         {"a", "b", "c"},
         "QPAI27",
         1,
         {7},
         {"a", "b", "d"},
         false},
        {"QIND1: a different RL1 is new",
         "QIND1",
         {2, 3, 4},
         {"a", "b", "c"},
         "QIND1",
         3,
         {2, 3, 4},
         {"m", "b", "c"},
         false},
        {"QIND1: same values and RL1 repeat",
         "QIND1",
         {2, 3, 4},
         {"a", "b", "c"},
         "QIND1",
         3,
         {2, 3, 4},
         {"a", "x", "y"},
         true},
        {"three values ignore the letters",
         "QTDL32",
         {2, 3, 4},
         {"a", "b", "c"},
         "QTDL32",
         3,
         {2, 3, 4},
         {"m", "b", "c"},
         true},
        {"QFAC9: y and RL1 only",
         "QFAC9",
         {2, 3},
         {"a", "b", "c"},
         "QFAC9",
         2,
         {2, 8},
         {"a", "q", "c"},
         true},
        {"QFAC9: a different RL1 is new",
         "QFAC9",
         {2, 3},
         {"a", "b", "c"},
         "QFAC9",
         2,
         {2, 3},
         {"b", "b", "c"},
         false},
        {"QTDL14: y, RL1 and RL2",
         "QTDL14",
         {2, 3},
         {"a", "b", "c"},
         "QTDL14",
         2,
         {2, 9},
         {"a", "b", "z"},
         true},
        {"QTDL14: a different RL2 is new",
         "QTDL14",
         {2, 3},
         {"a", "b", "c"},
         "QTDL14",
         2,
         {2, 3},
         {"a", "c", "c"},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        StoreRow(1, row.earlierCode, row.earlier, row.earlierLetters);
        Draw(2, row.code, row.count, row.drawn, row.letters);
        EXPECT_EQ(Check(), row.rejected);
    }
}

// With n values, a draw that agrees in the first n repeats the row even when a later
// value differs; one that differs in value n does not.
TEST_F(CheckRandomVariablesTest, CountNamesHowManyValuesIdentifyAQuestion) {
    const char* codes[] = {nullptr, "QPAI27", "QWHO3",  "QTDL32", "QARI25",
                           "QSTA7", "QDEC99", "QREX99", "QSLG16"};
    const Values earlier = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int count = 1; count <= 8; ++count) {
        SCOPED_TRACE(count);
        Values sameFirstN = earlier;
        if (count < 8) sameFirstN[count] += 10;
        Values differsAtN = earlier;
        differsAtN[count - 1] += 10;

        SetUp();
        StoreRow(1, codes[count], earlier);
        Draw(2, codes[count], count, sameFirstN);
        EXPECT_TRUE(Check());

        SetUp();
        StoreRow(1, codes[count], earlier);
        Draw(2, codes[count], count, differsAtN);
        EXPECT_FALSE(Check());
    }
}

TEST_F(CheckRandomVariablesTest, EachEarlierRowPassedGivesTheEventLoopATurn) {
    // Fifth question, no repeat, rule passed: four rows, four turns.
    StoreRow(1, "QWHO7", {1, 2});
    StoreRow(2, "QWHO7", {3, 4});
    StoreRow(3, "QWHO7", {5, 6});
    StoreRow(4, "QDEC5", {7, 8});
    Draw(5, "QWHO7", 2, {7, 8});
    EXPECT_FALSE(Check());
    EXPECT_EQ(turns, 4);
}

TEST_F(CheckRandomVariablesTest, ARepeatOfALaterRowRejectsAfterTheRowsBefore) {
    StoreRow(1, "QWHO7", {1, 2});
    StoreRow(2, "QWHO7", {3, 4});
    StoreRow(3, "QWHO7", {5, 6});
    StoreRow(4, "QWHO7", {7, 8});
    Draw(5, "QWHO7", 2, {5, 6});
    EXPECT_TRUE(Check());
    EXPECT_EQ(turns, 2); // rows 1 and 2 passed; row 3 ended the check
}

TEST_F(CheckRandomVariablesTest, ARuleRejectionEndsTheCheckAtTheFirstRow) {
    StoreRow(1, "QDEC5", {1, 2});
    StoreRow(2, "QDEC5", {3, 4});
    Draw(3, "QWHO7", 2, {6, 6});
    EXPECT_TRUE(Check());
    EXPECT_EQ(turns, 0);
}

TEST_F(CheckRandomVariablesTest, LettersOfQtdl12MustDifferFromTheSecondQuestionOn) {
    StoreRow(1, "QDEC5", {1, 2});
    Draw(2, "QTDL12", 2, {5, 6}, {"k", "k", "c"});
    EXPECT_TRUE(Check());
    Draw(2, "QTDL12", 2, {5, 6}, {"k", "n", "c"});
    EXPECT_FALSE(Check());
}

TEST_F(CheckRandomVariablesTest, ACodeWithoutAFlagIsAcceptedAsDrawn) {
    StoreRow(1, "QNOPE1", {5, 6});
    Draw(2, "QNOPE1", 0, {5, 6});
    EXPECT_FALSE(Check());
    Draw(1, "QNOPE1", 0, {5, 6});
    EXPECT_FALSE(Check());
}

TEST_F(CheckRandomVariablesTest, AtLaterQuestionsOnlyTheFirstFlagCounts) {
    // TwoVar and ThreeVar set: the repeat test uses y and z, and the rule of TwoVar.
    StoreRow(1, "QWHO7", {1, 2, 3});
    Draw(2, "QWHO7", 2, {1, 2, 9});
    AlgebraCompKestal::P().ThreeVar = true;
    EXPECT_TRUE(Check());
}

TEST_F(CheckRandomVariablesTest, WithoutTheRepeatTestOnlyTheRuleDecides) {
    StoreRow(1, "QWHO7", {1, 2});
    Draw(2, "QWHO7", 2, {1, 2});
    AlgebraCompKestal::P().Repeat = true;
    AlgebraCompKestal::CheckRandomVariablesWithoutRepeatTest();
    EXPECT_FALSE(AlgebraCompKestal::P().Repeat);
    Draw(2, "QWHO7", 2, {3, 3});
    AlgebraCompKestal::CheckRandomVariablesWithoutRepeatTest();
    EXPECT_TRUE(AlgebraCompKestal::P().Repeat);
}

// The rule is asked once, at the first earlier row; a rule that stores values stores
// them as it would at every row.
TEST_F(CheckRandomVariablesTest, RepeatedRuleCallsDecideAndStoreTheSame) {
    StoreRow(1, "QWHO3", {1, 2});
    StoreRow(2, "QWHO3", {3, 4});
    StoreRow(3, "QWHO3", {5, 6});
    Draw(4, "QDEC1", 6, {3, 0, 7, 3, 5, 3});
    EXPECT_FALSE(Check());
    EXPECT_EQ(turns, 3);
    auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(K.AP2, QStringLiteral("7"));
    EXPECT_EQ(K.s, 6);
    EXPECT_EQ(K.StatsArray(3, 1, 4), 7);

    Draw(4, "QSUR1", 1, {3, 9, 1, 2, 4});
    EXPECT_TRUE(Check());
    EXPECT_EQ(K.s, 9);
}

// The check asks a code's rule once however many rows the set has, which is sound only
// while every rule, asked again about the same draw, decides the same and leaves the same
// values. Every rule of every table is asked twice about a spread of draws.
TEST_F(CheckRandomVariablesTest, EveryRuleAskedAgainDecidesAndStoresTheSame) {
    struct Snapshot {
        bool repeat;
        Values values;
        QString ap2;
        std::array<int, 7> digits;
        bool operator==(const Snapshot&) const = default;
    };
    auto& K = AlgebraCompKestal::P();
    auto snapshot = [&] {
        Snapshot s{K.Repeat, {K.y, K.z, K.u, K.v, K.w, K.t, K.r, K.s}, K.AP2, {}};
        for (int k = 1; k <= 7; ++k)
            s.digits[size_t(k - 1)] = K.StatsArray(k, 1, K.iLoop);
        return s;
    };
    const std::array<Letters, 3> letterSets = {Letters{"a", "b", "c"}, Letters{"m", "m", "x"},
                                               Letters{"p", "q", "m"}};
    int asked = 0, rejected = 0, accepted = 0;
    std::uint32_t seed = 12345;
    auto next = [&seed](int low, int high) {
        seed = seed * 1664525u + 1013904223u;
        return low + int((seed >> 8) % std::uint32_t(high - low + 1));
    };
    for (int count = 1; count <= 8; ++count)
        for (const VariableRules::RuleRow& row : VariableRules::RulesFor(count))
            for (const QString& code : QString::fromLatin1(row.codes).split(u' ', Qt::SkipEmptyParts))
                for (int draw = 0; draw < 24; ++draw) {
                    const QByteArray name = code.toLatin1();
                    SCOPED_TRACE(name.constData());
                    SCOPED_TRACE(draw);
                    Values values;
                    for (int& v : values)
                        v = draw < 12 ? next(0, 12) : next(-20, 120);
                    Draw(2, name.constData(), count, values, letterSets[size_t(draw % 3)], 1 + draw % 6);
                    K.AP2.clear();
                    K.Repeat = false;
                    VariableRules::ApplyRule(count);
                    const Snapshot once = snapshot();
                    VariableRules::ApplyRule(count);
                    EXPECT_EQ(snapshot(), once);
                    ++asked;
                    (once.repeat ? rejected : accepted) += 1;
                }
    // The spread reaches both answers, so a rule that changed its mind would show.
    EXPECT_GT(asked, 100);
    EXPECT_GT(rejected, 0);
    EXPECT_GT(accepted, 0);
}

// A set drawn row by row with the repeat test: no two rows of one code share their
// identifying values, and each is stored as the redraw loop stores it.
TEST_F(CheckRandomVariablesTest, AScriptedSetNeverRepeatsWithinItsCode) {
    struct Step {
        const char* name;
        int row;
        const char* code;
        Values drawn;
        bool rejected;
    };
    const Step steps[] = {
        {"row 1 accepted", 1, "QWHO3", {4, 5}, false},
        {"row 2 repeats row 1", 2, "QWHO3", {4, 5}, true},
        {"row 2 redrawn", 2, "QWHO3", {4, 6}, false},
        {"row 3 another code with row 1's values", 3, "QDEC5", {4, 5}, false},
        {"row 4 repeats row 2", 4, "QWHO3", {4, 6}, true},
        {"row 4 repeats row 1", 4, "QWHO3", {4, 5}, true},
        {"row 4 redrawn", 4, "QWHO3", {5, 4}, false},
        {"row 5 repeats row 3", 5, "QDEC5", {4, 5}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Draw(step.row, step.code, 2, step.drawn);
        EXPECT_EQ(Check(), step.rejected);
        if (!step.rejected) StoreRow(step.row, step.code, step.drawn);
    }
}

// From the question-code table to the rule: the flag that the table sets for a code of
// the course selects the family that holds the code's rule.
TEST_F(CheckRandomVariablesTest, TheCodeTableFlagLeadsToEachCodesRule) {
    struct Row {
        const char* code;
        Values forbidden;
        Values allowed;
    };
    const Row rows[] = {
        {"QROO23", {64}, {81}},
        {"QFAC42", {6, 6}, {6, 7}},
        {"QPER3", {3, 4, 14}, {3, 4, 13}},
        {"QTDL4", {2, 2, 1, 3}, {3, 2, 2, 3}},
        {"QWHO16", {5, 0, 0, 2, -3}, {6, 0, 0, 2, -3}},
        {"QARI11", {1, 2, 9, 1, 3, 9}, {1, 2, 1, 1, 3, 2}},
        {"QDEC1", {3, 0, 7, 3, 5, 2}, {3, 0, 7, 3, 5, 3}},
        {"QWHO2", {1, 0, 3, 4, 5, 6, 7, 2}, {1, 2, 3, 4, 5, 6, 7, 4}},
    };
    auto& K = AlgebraCompKestal::P();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        for (bool forbidden : {true, false}) {
            Draw(1, row.code, 0, forbidden ? row.forbidden : row.allowed, {"a", "b", "c"}, 5);
            ControlStructure::SetNoVarAndMultAnsRef();
            EXPECT_EQ(Check(), forbidden);
        }
        EXPECT_TRUE(K.OneVar || K.TwoVar || K.ThreeVar || K.FourVar || K.FiveVar || K.SixVar || K.SevenVar ||
                    K.EightVar);
    }
}

// Rows after the first are found through the check's index of the set: the same
// comparison holds there, codes and letters ignoring case, and a set whose later rows are
// drawn again is compared with the rows it holds now.
TEST_F(CheckRandomVariablesTest, LaterRowsCompareAsTheFirstRowDoes) {
    struct Row {
        const char* name;
        const char* earlierCode;
        Values earlier;
        Letters earlierLetters;
        const char* code;
        int count;
        Values drawn;
        Letters letters;
        bool rejected;
    };
    const Row rows[] = {
        {"same values and code", "QWHO7", {3, 4}, {"a", "b", "c"}, "QWHO7", 2, {3, 4}, {"a", "b", "c"}, true},
        {"code in another case", "qwho7", {3, 4}, {"a", "b", "c"}, "QWHO7", 2, {3, 4}, {"a", "b", "c"}, true},
        {"another code", "QDEC5", {3, 4}, {"a", "b", "c"}, "QWHO7", 2, {3, 4}, {"a", "b", "c"}, false},
        {"another z", "QWHO7", {3, 4}, {"a", "b", "c"}, "QWHO7", 2, {3, 5}, {"a", "b", "c"}, false},
        {"QFAC9: letter in another case", "QFAC9", {3, 9}, {"K", "b", "c"}, "QFAC9", 2, {3, 4}, {"k", "q", "r"},
         true},
        {"QFAC9: another letter", "QFAC9", {3, 4}, {"k", "b", "c"}, "QFAC9", 2, {3, 4}, {"m", "b", "c"}, false},
        {"one value, three letters", "QWHO1", {3, 4}, {"x", "Y", "z"}, "QWHO1", 1, {3, 9}, {"X", "y", "Z"}, true},
        {"one value, a third letter differs", "QWHO1", {3}, {"x", "y", "z"}, "QWHO1", 1, {3}, {"x", "y", "w"},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int earlierRow = 2; earlierRow <= 4; ++earlierRow) {
            SetUp();
            StoreRow(1, "QDEC12", {90, 91});
            for (int filler = 2; filler <= 4; ++filler)
                if (filler != earlierRow) StoreRow(filler, "QDEC12", {80 + filler, 1});
            StoreRow(earlierRow, row.earlierCode, row.earlier, row.earlierLetters);
            Draw(5, row.code, row.count, row.drawn, row.letters);
            EXPECT_EQ(Check(), row.rejected) << "earlier row " << earlierRow;
            EXPECT_EQ(turns, row.rejected ? earlierRow - 1 : 4);
        }
    }
    // The same set drawn again from its third row: the rows it now holds count.
    SetUp();
    StoreRow(1, "QWHO7", {1, 2});
    StoreRow(2, "QWHO7", {3, 4});
    StoreRow(3, "QWHO7", {5, 6});
    Draw(4, "QWHO7", 2, {7, 8});
    EXPECT_FALSE(Check());
    StoreRow(3, "QWHO7", {7, 8});
    Draw(3, "QWHO7", 2, {5, 6});
    EXPECT_FALSE(Check());
    Draw(4, "QWHO7", 2, {7, 8});
    EXPECT_TRUE(Check());
}
