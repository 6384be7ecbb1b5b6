// The command-line driver: JSON lines of a whole set, and its refusals.
#include "CycleTestSupport.h"
#include "ExChos.h"
#include "SetsDriver.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct Result {
    int code;
    QString out, err;
};

Result Drive(const QStringList& arguments) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int code = RunSets(arguments, o, e);
    o.flush();
    e.flush();
    return {code, out, err};
}

class SetsDriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CycleTest::ResetAll();
        CycleTest::InstallAdditionStandIns();
    }
    void TearDown() override { ExChos::ClearStandIns(); }
};

TEST_F(SetsDriverTest, PrintsOneObjectAQuestion) {
    const Result r = Drive({"--code", "QWHO3", "--count", "12", "--seed", "3", "--first-item", "5"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 12);
    for (int k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(lines[k].toStdString());
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(lines[k].toUtf8(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        EXPECT_EQ(o.value("n").toInt(), k + 1);
        EXPECT_EQ(o.value("code").toString(), QStringLiteral("QWHO3"));
        EXPECT_EQ(o.value("item").toInt(), k + 5);
        EXPECT_TRUE(o.value("question").toString().contains(QStringLiteral("Find")));
        EXPECT_TRUE(o.value("solution").toString().contains(QStringLiteral("Solution:")));
        EXPECT_TRUE(o.value("graphics").isString());
        const QJsonArray choices = o.value("choices").toArray();
        ASSERT_EQ(choices.size(), 5);
        QSet<QString> distinct;
        for (const auto& c : choices)
            distinct.insert(c.toString());
        EXPECT_EQ(distinct.size(), 5);
        const QString letter = o.value("correct").toString();
        ASSERT_EQ(letter.size(), 1);
        const QString correct = choices[letter.at(0).unicode() - 'A'].toString();
        // The solution ends with the sum that the correct choice shows.
        EXPECT_TRUE(o.value("solution").toString().endsWith(QStringLiteral("= ") + correct));
    }
    // The same seed gives the same set.
    EXPECT_EQ(Drive({"--code", "QWHO3", "--count", "12", "--seed", "3", "--first-item", "5"}).out, r.out);
}

TEST_F(SetsDriverTest, RefusesCodesThatCannotRun) {
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--code", "QNOPE1"}, "not a question code"},
        {{"--code", "QDEC1"}, "no question generator"},
        {{"--code", "QWHO3", "--count", "x"}, "whole number"},
        {{"--code", "QWHO3", "--count", "0"}, "--count"},
        {{"--frobnicate"}, "unknown argument"},
        {{}, "usage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result r = Drive(c.arguments);
        EXPECT_NE(r.code, 0);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message))) << r.err.toStdString();
    }
}

TEST_F(SetsDriverTest, ListsTheRunnableCodes) {
    const Result r = Drive({"--list"});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.split(QLatin1Char('\n')).contains(QStringLiteral("QWHO3")));
    EXPECT_FALSE(r.out.split(QLatin1Char('\n')).contains(QStringLiteral("QDEC1")));
}

} // namespace
