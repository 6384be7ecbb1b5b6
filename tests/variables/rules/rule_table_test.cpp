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

// The numbers of codes that the rules name per count, as the rule families hold them.
TEST(RuleTable, FamiliesHoldTheirNumberOfCodes) {
    EXPECT_EQ(CodesOfCount(2).size(), 100);
    EXPECT_EQ(CodesOfCount(4).size(), 71);
    EXPECT_EQ(CodesOfCount(6).size(), 26);
    EXPECT_EQ(CodesOfCount(7).size(), 2);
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
