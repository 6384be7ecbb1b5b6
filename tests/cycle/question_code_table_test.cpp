// The question-code table: its totals, the lookups, and how applying it sets the
// multiple-choice code and the one variable-count flag of the current question.
#include "AlgebraCompKestal.h"
#include "MultipleChoiceAnswersState.h"
#include "QuestionCodeTable.h"
#include "SetNoVarAndMultAnsRef.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// Checks the table's rows and lookups directly, and also through SetNoVarAndMultAnsRef, which
// takes no arguments. Apply stores a code in SetQuestion and runs that step; the results are then
// read from the shared state, the count through FlagCount and the multiple-choice code from TANG.
// Both property objects are reset before each test, but not between two Apply calls within one,
// which lets tests see what an earlier code leaves behind.
class CodeTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        MultipleChoiceAnswers::ResetProperties();
    }

    // The count that the eight flags hold: 1 to 8, or 0 when none is set, -1 when
    // more than one is.
    static int FlagCount() {
        const auto& K = AlgebraCompKestal::P();
        // Position k stands for k + 1 variables, so the flags must stay in ascending order.
        const bool flags[] = {K.OneVar,  K.TwoVar, K.ThreeVar, K.FourVar,
                              K.FiveVar, K.SixVar, K.SevenVar, K.EightVar};
        int found = 0;
        for (int k = 0; k < 8; ++k) {
            if (!flags[k]) continue;
            // A nonzero found means an earlier flag was set, which works because k + 1 is never 0.
            // With TwoVar and FiveVar both set, found becomes 2 at k = 1 and the loop returns -1
            // at k = 4.
            if (found) return -1;
            found = k + 1;
        }
        return found;
    }

    static void Apply(const QString& code) {
        AlgebraCompKestal::P().SetQuestion = code;
        ControlStructure::SetNoVarAndMultAnsRef();
    }
};

TEST_F(CodeTableTest, TotalsOfTheWholeTable) {
    const auto rows = QuestionCodeTable::Rows();
    // The totals in this test are exact, so adding or removing a row means updating this one, the
    // code total and the per-count figures together, along with any other total the row affects.
    EXPECT_EQ(rows.size(), 832u);

    QSet<QString> codes, choiceCodes, topics;
    QHash<int, int> perCount;
    int followingTheNameRule = 0;
    const QRegularExpression codeForm(QStringLiteral("^Q[A-Z]{3}[1-9][0-9]*$"));
    const QRegularExpression choiceForm(QStringLiteral("^CA[A-Z]{1,7}[1-9][0-9]*$"));
    for (const auto& row : rows) {
        const QString code = QString::fromLatin1(row.code);
        const QString choice = QString::fromLatin1(row.multipleChoiceCode);
        SCOPED_TRACE(code.toStdString());
        EXPECT_TRUE(codeForm.match(code).hasMatch());
        EXPECT_TRUE(choiceForm.match(choice).hasMatch());
        EXPECT_GE(row.variableCount, 1);
        EXPECT_LE(row.variableCount, 8);
        codes.insert(code);
        choiceCodes.insert(choice);
        // Takes the three letters after the Q, so QFDE17 counts under FDE; this relies on the form
        // checked by codeForm.
        topics.insert(code.mid(1, 3));
        ++perCount[row.variableCount];
        // QWHO2 with CAWHO2 follows the rule, QFDE1 with CAEIA1 does not. Only 329 of the 832 rows
        // do, so a choice code has to be looked up and cannot be built from the question code.
        if (choice == QStringLiteral("CA") + code.mid(1)) ++followingTheNameRule;
    }
    EXPECT_EQ(codes.size(), 832) << "no code has two rows";
    EXPECT_EQ(topics.size(), 31);
    // Fewer than the rows because questions share choice codes, as QFDE1 and QFDE2 share CAEIA1.
    EXPECT_EQ(choiceCodes.size(), 584);
    EXPECT_EQ(followingTheNameRule, 329);
    const QHash<int, int> expected{{1, 112}, {2, 304}, {3, 232}, {4, 108}, {5, 38}, {6, 26}, {7, 2}, {8, 10}};
    EXPECT_EQ(perCount, expected);
}

TEST_F(CodeTableTest, AppliesCodeAndCount) {
    struct Case {
        const char* code;
        const char* choice;
        int count;
    };
    // Some rows share a choice code but differ in count, such as QFDE10 with 4 and QFDE11 with 5
    // under CAEIB1, so the count cannot be inferred from the choice code.
    const Case cases[] = {
        {"QFDE1", "CAEIA1", 2},   {"QFDE2", "CAEIA1", 2},   {"QFDE17", "CAEIS1", 2}, {"QFDE9", "CAEIB1", 4},
        {"QFDE10", "CAEIB1", 4},  {"QFDE11", "CAEIB1", 5},  {"QWHO2", "CAWHO2", 8},  {"QIND14", "CAI14", 7},
        {"QREX14", "CAREX14", 7}, {"QSLG16", "CAPOL1", 8},  {"QSLG17", "CAPOL1", 3}, {"QTOF1", "CATOF1", 3},
        {"QFDE47", "CATOF1", 3},  {"QAOP9", "CAP35", 2},    {"QPER35", "CAP35", 2},  {"QGEO19", "CAG18", 4},
        {"QPAR19", "CAPAR1", 3},  {"QFDE22", "CAFDE22", 2}, {"QPER67", "CAV14", 5},  {"QSTA19", "CAS13", 1},
        {"QWHO27", "CAA7", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Apply(QString::fromLatin1(c.code));
        EXPECT_EQ(MultipleChoiceAnswers::P().TANG, QString::fromLatin1(c.choice));
        // The cases run without a reset in between, so a flag left over from the previous case
        // would give -1 or a wrong count here.
        EXPECT_EQ(FlagCount(), c.count);
        EXPECT_EQ(QuestionCodeTable::VariableCount(QString::fromLatin1(c.code)), c.count);
        EXPECT_EQ(QuestionCodeTable::MultipleChoiceCode(QString::fromLatin1(c.code)),
                  QString::fromLatin1(c.choice));
    }
}

TEST_F(CodeTableTest, ANewCodeClearsTheFlagOfThePreviousOne) {
    Apply(QStringLiteral("QFDE6"));
    EXPECT_EQ(FlagCount(), 3);
    Apply(QStringLiteral("QFDE1"));
    EXPECT_EQ(FlagCount(), 2);
    EXPECT_TRUE(AlgebraCompKestal::P().TwoVar);
    EXPECT_FALSE(AlgebraCompKestal::P().ThreeVar);
}

// A code outside the table gives no count and no multiple-choice code: the previous
// question's code is not carried over to build this question's choices.
TEST_F(CodeTableTest, CodesOutsideTheTable) {
    const char* missing[] = {"", "QWHO28", "QSTA2", "QIND35", "QFDE", "QFDE1 ", "CAEIA1", "QXYZ1"};
    for (const char* code : missing) {
        SCOPED_TRACE(code);
        // A known code goes first on every pass, so that there is a flag and a choice code to
        // clear. Without it, the checks for 0 and an empty TANG could pass on untouched state.
        Apply(QStringLiteral("QWHO24"));
        ASSERT_EQ(MultipleChoiceAnswers::P().TANG, QStringLiteral("CAA5"));
        ASSERT_EQ(FlagCount(), 1);
        Apply(QString::fromLatin1(code));
        EXPECT_EQ(FlagCount(), 0);
        EXPECT_EQ(MultipleChoiceAnswers::P().TANG, QString());
        EXPECT_FALSE(QuestionCodeTable::Contains(QString::fromLatin1(code)));
        EXPECT_EQ(QuestionCodeTable::VariableCount(QString::fromLatin1(code)), 0);
    }
}

TEST_F(CodeTableTest, KeysMatchWholeAndIgnoreCase) {
    EXPECT_EQ(QuestionCodeTable::MultipleChoiceCode(QStringLiteral("QFDE1")), QStringLiteral("CAEIA1"));
    // QFDE1 is a prefix of QFDE17, so a prefix match could return CAEIA1 here.
    EXPECT_EQ(QuestionCodeTable::MultipleChoiceCode(QStringLiteral("QFDE17")), QStringLiteral("CAEIS1"));
    EXPECT_EQ(QuestionCodeTable::MultipleChoiceCode(QStringLiteral("qfde17")), QStringLiteral("CAEIS1"));
    // Keys are compared as text, not by their number, so a leading zero makes a different key.
    EXPECT_EQ(QuestionCodeTable::Find(QStringLiteral("QFDE01")), nullptr);
}

} // namespace
