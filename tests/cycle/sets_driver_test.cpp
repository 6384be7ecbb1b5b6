// The command-line driver: JSON lines of a whole set, and its refusals.
#include "CycleTestSupport.h"
#include "ExChos.h"
#include "QuestionCodeTable.h"
#include "SetsDriver.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <vector>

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
        {{"--code", "QTDL52"}, "no question generator"},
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
    EXPECT_FALSE(r.out.split(QLatin1Char('\n')).contains(QStringLiteral("QTDL52")));
}

// --explain reads each piece of a code from its table: which row, which topic, and
// whether the procedure is built.
TEST_F(SetsDriverTest, ExplainNamesWhereEachPieceLives) {
    const struct {
        const char* code;
        std::vector<const char*> lines;
    } cases[] = {
        {"QFAC41",
         {"code: QFAC41", "choice code: CAF41",
          "question: CoreQuestion.QuestionFactors41 (core Factors table)",
          "choices: CoreMultipleChoiceAnswers.CreateAnswersFactors41 (core Factors table)",
          "answer: CoreAnswer.AnswerFactors41 (core Factors table)", "runnable: yes"}},
        // Question and answer from different layers.
        {"QAOP20",
         {"question: Year7Question.QuestionAreasOfPlaneFigures20 (Year 7 Areas table)",
          "answer: CoreAnswer.AnswerAreasOfPlaneFigures7 (core Areas table)"}},
        {"QFDE34", {"question: none in any table", "answer: CoreAnswer.AnswerLinEq1 (core LinEq table)"}},
        {"QROO9", {"choice code: CAA3", "choices: none in any table"}},
        // A rule shared across topics stands in the table of its first code.
        {"QFAC43",
         {"draw: special codes, row \"QARI5 QFAC43 QWHO24\" (its own routine)",
          "rule: row \"QARI5 QFAC43 QWHO24\" of the QARI rules, variable count 1"}},
        {"qwho22", {"code: QWHO22", "question: CoreQuestion.QuestionFactors41 (core Factors table)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const Result r = Drive({"--explain", c.code});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const char* line : c.lines)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << r.out.toStdString();
    }
}

// Every code of the course gets an answer with every piece, and each draw row it shows
// holds the code.
TEST_F(SetsDriverTest, ExplainAnswersForEveryCode) {
    for (const auto& row : QuestionCodeTable::Rows()) {
        const QString code = QString::fromLatin1(row.code);
        SCOPED_TRACE(code.toStdString());
        const Result r = Drive({"--explain", code});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const char* label : {"code: ", "variables: ", "choice code: ", "rule: ", "question: ",
                                  "choices: ", "answer: ", "runnable: "})
            EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^") + QLatin1String(label))).size(), 1)
                << label;
        const QStringList draws = lines.filter(QRegularExpression(QStringLiteral("^draw: ")));
        ASSERT_FALSE(draws.isEmpty());
        for (const QString& draw : draws) {
            if (draw == QStringLiteral("draw: none in any table")) continue;
            const QString rowCodes = draw.section(QLatin1Char('"'), 1, 1);
            EXPECT_TRUE(rowCodes.split(QLatin1Char(' ')).contains(code, Qt::CaseInsensitive))
                << draw.toStdString();
        }
    }
}

TEST_F(SetsDriverTest, ExplainRefusesAnUnknownCode) {
    const Result r = Drive({"--explain", "QZZZ9"});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains(QStringLiteral("not a question code"))) << r.err.toStdString();
}

} // namespace
