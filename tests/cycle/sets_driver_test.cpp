// The command-line driver: JSON lines of a whole set, and its refusals.
#include "AlgebraCompKestal.h"
#include "CycleTestSupport.h"
#include "ExChos.h"
#include "FormatModule.h"
#include "QuestionCodeTable.h"
#include "QuestionsRenderer.h"
#include "SetsDriver.h"
#include "TempDir.h"
#include "fw_recording_graphics.h"
#include "fw_shapes.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QRegularExpression>

#include <vector>

namespace {

struct Result {
    int code;
    QString out, err;
};

Result Drive(const QStringList& arguments, const PicturedQuestion& pictured = {}) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int code = RunSets(arguments, o, e, pictured);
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

// Pictures need fonts, and fonts a GUI application.
void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "cycle_sets_driver_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        static QGuiApplication app(argc, argv);
    }
}

// The question as the question window showed it to a student of an interactive set,
// taken when its answer generator was called (the student had answered, nothing of the
// solution was written yet), by row: the text with its lettered choices and the diagram.
struct Asked {
    QString text;
    QString graphics;
};
QHash<int, Asked>& AskedByRow() {
    static QHash<int, Asked> asked;
    return asked;
}
void RecordQuestionThenAnswer() {
    const auto& K = AlgebraCompKestal::P();
    if (K.bQues) AskedByRow().insert(K.iLoop, {K.QuesAry(K.iLoop, 2), K.QuesAry(K.iLoop, 4)});
    ExChos::Find(ExChos::Kind::Answer, K.SetQuestion)->run();
}

bool SamePicture(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

bool EdgesAreBackground(const QImage& image) {
    const QRgb back = QuestionsRenderer::BackColour().rgb();
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, 0) != back || image.pixel(x, image.height() - 1) != back) return false;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(0, y) != back || image.pixel(image.width() - 1, y) != back) return false;
    return true;
}

// The picture of a question is the question as the question window shows it to a
// student of an interactive set while it waits for the answer, with the question's own
// diagram: the answer generator, which runs after it, moves the diagram or puts the
// solution's in its place. Every picture keeps a margin of background all round.
TEST_F(SetsDriverTest, QuestionPicturesShowTheQuestionAsAsked) {
    EnsureGuiApplication();
    constexpr int kCount = 3;
    for (const char* code : {"QDEC5", "QGEO36", "QSLG14"}) {
        SCOPED_TRACE(code);
        AskedByRow().clear();
        ExChos::SetStandIn(ExChos::Kind::Answer, QString::fromLatin1(code), &RecordQuestionThenAnswer);
        QHash<int, AskedRow> pictured;
        velquin::test::TempDir folder;
        const Result r = Drive(
            {"--code", code, "--count", QString::number(kCount), "--seed", "11", "--png", folder.path()},
            [&](const AskedRow& asked) { pictured.insert(asked.row, asked); });
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        ASSERT_EQ(AskedByRow().size(), kCount);
        ASSERT_EQ(pictured.size(), kCount);
        const auto& K = AlgebraCompKestal::P();
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), kCount);
        int solutionDiagramDiffers = 0;
        for (int row = 1; row <= kCount; ++row) {
            SCOPED_TRACE(row);
            const Asked asked = AskedByRow().value(row);
            const AskedRow shown = pictured.value(row);
            EXPECT_EQ(shown.text.toStdString(), asked.text.toStdString());
            EXPECT_EQ(shown.graphics.toStdString(), asked.graphics.toStdString());
            // The question pictured is the one the JSON line gives, with the same choices.
            for (const auto& choice : QJsonDocument::fromJson(lines[row - 1].toUtf8())["choices"].toArray())
                EXPECT_TRUE(shown.text.contains(choice.toString())) << choice.toString().toStdString();
            const QImage question(folder.filePath(QStringLiteral("%1-%2-%2.png").arg(code).arg(row)));
            const QImage solution(
                folder.filePath(QStringLiteral("%1-%2-%2-solution.png").arg(code).arg(row)));
            ASSERT_FALSE(question.isNull());
            ASSERT_FALSE(solution.isNull());
            EXPECT_TRUE(SamePicture(question, QuestionPicture(shown)));
            // The worked solution's diagram, kept with the row, is another picture.
            if (K.QuesAry(row, 4) != asked.graphics) {
                ++solutionDiagramDiffers;
                AskedRow withSolutionDiagram = shown;
                withSolutionDiagram.graphics = K.QuesAry(row, 4);
                EXPECT_FALSE(SamePicture(question, QuestionPicture(withSolutionDiagram)));
            }
            EXPECT_TRUE(EdgesAreBackground(question));
            EXPECT_TRUE(EdgesAreBackground(solution));
        }
        EXPECT_GT(solutionDiagramDiffers, 0) << "the solution draws a diagram of its own";
    }
}

// Where a recorded call leaves ink, on a recording surface: its points, box or text box
// (text as wide as its fixed metrics make it, from its ascent down to its descent).
QRectF ExtentOfShape(const fw::Object2D& shape, double x, double y) {
    if (shape.kind() == fw::Object2D::Kind::Group) {
        QRectF r;
        for (const auto& item : static_cast<const fw::Group2D&>(shape).Items())
            if (item) r = r.united(ExtentOfShape(*item, x + item->X, y + item->Y));
        return r;
    }
    return shape.PathBounds().translated(x, y);
}
QRectF ExtentOf(const fw::DrawCall& c, const fw::FixedMetrics& m) {
    const QVector<double>& a = c.args;
    if (c.op == QLatin1String("string")) {
        const double size = c.state.TextSize;
        return QRectF(a[0], a[1] - m.ascent * size, m.charWidth * size * c.text.size(), m.height * size);
    }
    if (c.op == QLatin1String("line")) return QRectF(QPointF(a[0], a[1]), QPointF(a[2], a[3])).normalized();
    if (c.op == QLatin1String("object") && c.object) return ExtentOfShape(*c.object, a[0], a[1]);
    if (!c.points.isEmpty()) {
        QRectF r(c.points.first(), c.points.first());
        for (const QPointF& p : c.points)
            r = r.united(QRectF(p, p));
        return r;
    }
    if (a.size() >= 4) return QRectF(a[0], a[1], a[2], a[3]).normalized();
    return {};
}

// The codes whose diagram stands beside the five choices in the question window, where
// an example sheet, which lists no choices, puts it under the question: the driver's
// question picture lays the question out as the window does, so the diagram keeps clear
// of every choice.
TEST_F(SetsDriverTest, QuestionPicturesKeepTheDiagramClearOfTheChoices) {
    EnsureGuiApplication();
    const struct {
        const char* code;
        int seed;
    } sets[] = {{"QRAP18", 2}, {"QRAP18", 11}, {"QSLG15", 2}, {"QSLG15", 7}};
    for (const auto& set : sets) {
        SCOPED_TRACE(QStringLiteral("%1 seed %2").arg(set.code).arg(set.seed).toStdString());
        QVector<AskedRow> pictured;
        velquin::test::TempDir folder;
        const Result r = Drive(
            {"--code", set.code, "--count", "3", "--seed", QString::number(set.seed), "--png", folder.path()},
            [&](const AskedRow& asked) { pictured << asked; });
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        ASSERT_EQ(pictured.size(), 3);
        for (const AskedRow& asked : pictured) {
            SCOPED_TRACE(asked.row);
            // The diagram and the text, each on a surface of its own.
            AskedRow diagramOnly = asked, textOnly = asked;
            diagramOnly.text.clear();
            diagramOnly.answerPart.clear();
            textOnly.graphics.clear();
            QuestionsRenderer renderer;
            fw::RecordingGraphics diagram(900, 1400), text(900, 1400);
            PaintRow(diagram, renderer, diagramOnly);
            PaintRow(text, renderer, textOnly);
            QRectF diagramBox;
            for (const fw::DrawCall& c : diagram.calls())
                diagramBox = diagramBox.united(ExtentOf(c, diagram.metrics()));
            ASSERT_FALSE(diagramBox.isEmpty());
            // A choice is its bold letter and the text on the letter's baseline, which starts
            // at the indent of the choices.
            constexpr double kChoiceIndent = 25;
            auto startsAChoice = [&](const fw::DrawCall& letter) {
                if (!letter.state.Bold || letter.text.size() != 1 || letter.text < "A" || letter.text > "E")
                    return false;
                for (const fw::DrawCall& c : text.strings())
                    if (c.args[1] == letter.args[1] && c.args[0] == kChoiceIndent) return true;
                return false;
            };
            int choices = 0;
            for (const fw::DrawCall& letter : text.strings()) {
                if (!startsAChoice(letter)) continue;
                ++choices;
                QRectF choice;
                for (const fw::DrawCall& c : text.strings())
                    if (c.args[1] == letter.args[1]) choice = choice.united(ExtentOf(c, text.metrics()));
                EXPECT_FALSE(choice.intersects(diagramBox))
                    << "choice " << letter.text.toStdString() << " at (" << choice.left() << ", "
                    << choice.top() << ")-(" << choice.right() << ", " << choice.bottom() << "), diagram at ("
                    << diagramBox.left() << ", " << diagramBox.top() << ")-(" << diagramBox.right() << ", "
                    << diagramBox.bottom() << ")";
            }
            EXPECT_EQ(choices, 5);
        }
    }
}

} // namespace
