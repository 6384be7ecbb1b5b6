// Whole sets of every Year 7-8 whole-number and order-of-operations code (and the two
// integer codes that share their generators), drawn by the variables library
// under its rules and run through the real question cycle: from every starting item,
// under many seeds, every question has five different non-empty choices, the correct one
// is marked correct and a wrong one wrong, and every question gets its solution.
#include "WholeExample.h"

#include "AlgebraCompKestal.h"

#include <QRegularExpression>
#include <optional>

using namespace Year7and8WholeTest;

namespace {

constexpr int kQuestions = 50;
constexpr int kItems = 50;

const char* const kContentsCodes[] = {"QWHO4",  "QWHO6",  "QWHO7",  "QWHO8",  "QWHO9",  "QWHO10",
                                      "QWHO12", "QWHO13", "QWHO14", "QWHO15", "QWHO16", "QWHO17"};
// Not in the Year 7 contents: they run the generators of QWHO7 and QWHO12 on other draws.
const char* const kOtherCodes[] = {"QINT8", "QINT11"};

// The value of a question worked out from its own text, independently of the generator:
// the numbers it shows and the usual order of operations. Nothing when the text is not one
// of the family's questions.
class ExpressionValue {
  public:
    static std::optional<double> Of(const QString& question) {
        static const QRegularExpression forms(QStringLiteral(
            "^!i(?:Arrange (.+) in columns and then add\\.!i|Find the difference between (.+) and (.+)\\.!i|"
            "Calculate (.+)\\.!i|Evaluate the expression !i(.+)\\.)$"));
        const QRegularExpressionMatch m = forms.match(question);
        if (!m.hasMatch()) return std::nullopt;
        QString expression = m.captured(1) + m.captured(4) + m.captured(5);
        if (m.capturedLength(2) > 0)
            expression = m.captured(2) + QStringLiteral("-(") + m.captured(3) + QStringLiteral(")");
        // "!f[1]/[u]!i of !in" is (1/u) times n.
        expression.remove(QStringLiteral("!i"));
        expression.replace(QRegularExpression(QStringLiteral("!f\\[(\\d+)\\]/\\[(\\d+)\\] of ")),
                           QStringLiteral("(\\1/\\2)*"));
        expression.replace(QStringLiteral("#m"), QStringLiteral("*"))
            .replace(QStringLiteral("#d"), QStringLiteral("/"));
        expression.remove(QLatin1Char(' '));
        ExpressionValue parser(expression);
        const std::optional<double> value = parser.Sum();
        if (!value || parser.m_at != parser.m_text.size()) return std::nullopt;
        return value;
    }

  private:
    explicit ExpressionValue(QString text) : m_text(std::move(text)) {}
    QChar Peek() const { return m_at < m_text.size() ? m_text[m_at] : QChar(); }
    std::optional<double> Sum() {
        std::optional<double> value = Product();
        while (value && (Peek() == QLatin1Char('+') || Peek() == QLatin1Char('-'))) {
            const bool plus = m_text[m_at++] == QLatin1Char('+');
            const std::optional<double> term = Product();
            if (!term) return std::nullopt;
            value = plus ? *value + *term : *value - *term;
        }
        return value;
    }
    std::optional<double> Product() {
        std::optional<double> value = Factor();
        while (value && (Peek() == QLatin1Char('*') || Peek() == QLatin1Char('/'))) {
            const bool times = m_text[m_at++] == QLatin1Char('*');
            const std::optional<double> factor = Factor();
            if (!factor || (!times && *factor == 0)) return std::nullopt;
            value = times ? *value * *factor : *value / *factor;
        }
        return value;
    }
    std::optional<double> Factor() {
        if (Peek() == QLatin1Char('(')) {
            ++m_at;
            const std::optional<double> value = Sum();
            if (Peek() != QLatin1Char(')')) return std::nullopt;
            ++m_at;
            return value;
        }
        const qsizetype start = m_at;
        while (Peek().isDigit())
            ++m_at;
        if (m_at == start) return std::nullopt;
        return m_text.mid(start, m_at - start).toDouble();
    }

    QString m_text;
    qsizetype m_at = 0;
};

// The question text of a stored solution: after the framing, before the solution heading.
QString QuestionText(const QString& solution) {
    const QString frame = QStringLiteral("#g000000000&");
    const qsizetype from = solution.indexOf(frame) + frame.size();
    return solution.mid(from, solution.indexOf(QStringLiteral("@&&#g000000255#bSolution:")) - from);
}

TEST(Year7and8WholeExpressionValue, WorksOutTheQuestionsOfTheFamily) {
    const struct {
        const char* question;
        double value;
    } cases[] = {
        {"!iArrange 123 456 + 987 654 in columns and then add.!i", 1111110},
        {"!iFind the difference between 9000 and 1234.!i", 7766},
        {"!iCalculate 36#d(7 - 4) - 2#m5.!i", 2},
        {"!iCalculate (17 - 5)#d4#m6.!i", 18},
        {"!iEvaluate the expression !i3 - !f[1]/[4]!i of !i8 + 3#m5.", 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpressionValue::Of(QString::fromUtf8(c.question)), c.value) << c.question;
    EXPECT_FALSE(ExpressionValue::Of(QStringLiteral("!iCalculate 3 + .!i")));
    EXPECT_FALSE(ExpressionValue::Of(QStringLiteral("!iSubtract 9 from 13.!i")));
}

QStringList SweptCodes() {
    QStringList codes;
    for (const char* code : kContentsCodes)
        codes << QString::fromLatin1(code);
    for (const char* code : kOtherCodes)
        codes << QString::fromLatin1(code);
    return codes;
}

TEST(Year7and8WholeSweepCodes, TheCodesAreInTheContents) {
    ExerciseCycle::ExpectInTheContents(ExerciseCycle::CodeList(kContentsCodes));
}

class Year7and8WholeSweepTest : public Fixture, public ::testing::WithParamInterface<QString> {};

TEST_P(Year7and8WholeSweepTest, InteractiveSetsFromEveryStartingItem) {
    const QString code = GetParam();
    ExerciseCycle::DrawnSetPlan plan;
    plan.starts = ExerciseCycle::ItemRange(1, kItems);
    plan.count = ExerciseCycle::Always(kQuestions);
    plan.seeds = ExerciseCycle::SeedsSpread;
    plan.caseSensitive = true;
    plan.eachRow = [this](int row) {
        ASSERT_EQ(ui.correctLetters.size(), kQuestions);
        // The correct choice is the value of the expression the question shows.
        const QString question = QuestionText(AlgebraCompKestal::P().QuesAry(row, 2));
        const std::optional<double> value = ExpressionValue::Of(question);
        ASSERT_TRUE(value) << question.toStdString();
        const int slot = int(ui.correctLetters[row - 1].at(0).unicode() - 'A');
        ASSERT_TRUE(slot >= 0 && slot < 5);
        const QString correct = QString(ui.choiceSets[row - 1][slot]).remove(QLatin1Char(' '));
        EXPECT_EQ(correct.toDouble(), *value) << "row " << row << ": " << question.toStdString();
        EXPECT_GE(*value, 0) << question.toStdString();
    };
    const ExerciseCycle::DrawnSetsSeen seen = ExpectSoundDrawnSets(code, plan);
    EXPECT_EQ(seen.sets, 3 * kItems);
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GT(seen.questions.size(), kQuestions);
}

TEST_P(Year7and8WholeSweepTest, WorksheetsWithSolutions) {
    ExerciseCycle::WorksheetPlan plan;
    plan.runs = ExerciseCycle::StartsWithSeeds({1, 2, 3}, 100);
    plan.count = ExerciseCycle::Always(kQuestions);
    ExpectWorksheetsRun(GetParam(), plan);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, Year7and8WholeSweepTest, ::testing::ValuesIn(SweptCodes()),
                         ExerciseCycle::CodeName);

} // namespace
