// The rule tables agree with themselves and with the question-code table.
#include "QuestionCodeTable.h"
#include "RuleTable.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

using namespace VariableRules;

namespace {

QStringList CodesOf(const RuleRow& row) {
    return QString::fromLatin1(row.codes).split(u' ', Qt::SkipEmptyParts);
}

QStringList CodesOfCount(int count) {
    QStringList codes;
    for (const RuleRow& row : RulesFor(count))
        codes << CodesOf(row);
    return codes;
}

} // namespace

TEST(RuleTable, EveryCodeStandsInOneRowOfItsCountAndIsWellFormed) {
    const QRegularExpression codeShape(QStringLiteral("^Q[A-Z]{3}[0-9]{1,2}$"));
    for (int count = 1; count <= 8; ++count) {
        SCOPED_TRACE(count);
        QSet<QString> seen;
        for (const RuleRow& row : RulesFor(count)) {
            EXPECT_NE(row.reject, nullptr) << row.codes;
            const QStringList codes = CodesOf(row);
            EXPECT_FALSE(codes.isEmpty()) << row.codes;
            for (const QString& code : codes) {
                EXPECT_TRUE(codeShape.match(code).hasMatch()) << code.toStdString();
                EXPECT_FALSE(seen.contains(code)) << code.toStdString() << " stands twice";
                seen.insert(code);
            }
        }
    }
}

// A rule is found where its first code's letters say: the row stands in that topic's
// table, and every topic's table holds only rows filed there.
TEST(RuleTable, EveryRowIsFiledUnderTheTopicOfItsFirstCode) {
    QSet<QString> topics;
    for (const RuleTopic& topic : RuleTopics()) {
        SCOPED_TRACE(topic.name);
        EXPECT_FALSE(topics.contains(QString::fromLatin1(topic.name))) << "listed twice";
        topics.insert(QString::fromLatin1(topic.name));
        EXPECT_FALSE(topic.rows().empty());
        for (const RuleRow& row : topic.rows()) {
            const QStringList codes = CodesOf(row);
            ASSERT_FALSE(codes.isEmpty());
            EXPECT_EQ(codes.first().left(4), QString::fromLatin1(topic.name)) << row.codes;
            EXPECT_GE(row.variableCount, 1) << row.codes;
            EXPECT_LE(row.variableCount, 8) << row.codes;
            EXPECT_EQ(TopicOf(&row), &topic) << row.codes;
        }
    }
    // A row of the lookup is a row of a topic table.
    const RuleRow* found = FindRuleRow(2, QStringLiteral("QWHO20"));
    ASSERT_NE(found, nullptr);
    ASSERT_NE(TopicOf(found), nullptr);
    EXPECT_STREQ(TopicOf(found)->name, "QWHO");
    EXPECT_EQ(TopicOf(nullptr), nullptr);
}

// A rule can only take effect when the code's variable count selects its family. The
// draws switch the count of five codes by item number, so their rules stand in more
// than one family.
TEST(RuleTable, CodesOfTheQuestionCodeTableStandInTheFamilyOfTheirCount) {
    const QMap<QString, QList<int>> switched = {
        {QStringLiteral("QTDL48"), {3, 4, 5}}, {QStringLiteral("QTDL57"), {2, 3}},
        {QStringLiteral("QPER5"), {2, 3}},     {QStringLiteral("QPER30"), {2, 3}},
        {QStringLiteral("QVOL22"), {1, 2}},
    };
    for (int count = 1; count <= 8; ++count) {
        for (const QString& code : CodesOfCount(count)) {
            SCOPED_TRACE(code.toStdString());
            const int tableCount = QuestionCodeTable::VariableCount(code);
            if (tableCount == 0) continue; // a code outside the course has no row there
            if (switched.contains(code))
                EXPECT_TRUE(switched.value(code).contains(count));
            else
                EXPECT_EQ(tableCount, count);
        }
    }
}

TEST(RuleTable, LookupMatchesWholeCodesIgnoringCase) {
    EXPECT_NE(FindRule(2, QStringLiteral("QPAI3")), nullptr);
    EXPECT_EQ(FindRule(2, QStringLiteral("qpai3")), FindRule(2, QStringLiteral("QPAI3")));
    EXPECT_EQ(FindRule(2, QStringLiteral("QPAI33")), FindRule(2, QStringLiteral("qPai33")));
    EXPECT_NE(FindRule(2, QStringLiteral("QPAI3")), FindRule(2, QStringLiteral("QPAI33")));
    EXPECT_EQ(FindRule(2, QStringLiteral("QPAI")), nullptr);
    EXPECT_EQ(FindRule(2, QStringLiteral("QPAI333")), nullptr);
    // A code's rule belongs to its count only.
    EXPECT_EQ(FindRule(3, QStringLiteral("QPAI3")), nullptr);
    EXPECT_EQ(FindRule(0, QStringLiteral("QPAI3")), nullptr);
    EXPECT_EQ(FindRule(9, QStringLiteral("QPAI3")), nullptr);
}
