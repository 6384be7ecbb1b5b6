// The drawn sets of every question code, compared with the checked-in record: any change
// to a drawn value, a letter, the order or number of random numbers a draw takes, or the
// acceptance of a draw fails here. After a change that is meant to alter the draws,
// look at the difference of `velquin-draw-dump CODE` before and after, then write the
// fixture again with `velquin-draw-dump --hashes > tests/variables/draws/data/drawn_sets.txt`.
#include "DrawDump.h"
#include "QuestionCodeTable.h"

#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

namespace {

QHash<QString, QByteArray> Fixture() {
    QHash<QString, QByteArray> hashes;
    QFile file(DrawDump::FixturePath(qEnvironmentVariable("VELQUIN_TEST_SOURCE_DIR")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return hashes;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() == 2) hashes.insert(QString::fromLatin1(fields[0]), fields[1]);
    }
    return hashes;
}

// The codes of the table whose topic (characters 2 to 4) is the parameter.
class DrawnSets : public ::testing::TestWithParam<std::string> {};

TEST_P(DrawnSets, MatchTheRecord) {
    static const QHash<QString, QByteArray> fixture = Fixture();
    ASSERT_FALSE(fixture.isEmpty()) << "fixture not found";
    const QString topic = QString::fromStdString(GetParam());
    for (const auto& row : QuestionCodeTable::Rows()) {
        const QString code = QString::fromLatin1(row.code);
        if (code.mid(1, 3) != topic) continue;
        const auto expected = fixture.constFind(code);
        ASSERT_NE(expected, fixture.constEnd()) << code.toStdString() << " has no line in the fixture";
        EXPECT_EQ(DrawDump::Hash(code), *expected) << code.toStdString() << " draws differently";
    }
}

std::vector<std::string> Topics() {
    std::vector<std::string> topics;
    for (const auto& row : QuestionCodeTable::Rows()) {
        const std::string topic = QString::fromLatin1(row.code).mid(1, 3).toStdString();
        if (std::find(topics.begin(), topics.end(), topic) == topics.end()) topics.push_back(topic);
    }
    return topics;
}

INSTANTIATE_TEST_SUITE_P(ByTopic, DrawnSets, ::testing::ValuesIn(Topics()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Every code of the table has its line, and the fixture names no other code.
TEST(DrawnSetsFixture, HoldsEveryCodeOnce) {
    const QHash<QString, QByteArray> fixture = Fixture();
    QStringList codes;
    for (const auto& row : QuestionCodeTable::Rows())
        codes << QString::fromLatin1(row.code);
    for (const QString& code : codes)
        EXPECT_TRUE(fixture.contains(code)) << code.toStdString();
    for (auto it = fixture.constBegin(); it != fixture.constEnd(); ++it)
        EXPECT_TRUE(codes.contains(it.key())) << it.key().toStdString() << " is not a question code";
}

} // namespace
