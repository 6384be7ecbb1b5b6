// What a screen reader is given while a student works a set: each question of a chapter
// sample, run through the real question cycle, read by the question window with its
// numbers, the facts of its diagram and its choices; the answer buttons named with their
// choices; the response window with the worked solution; the scorecard's rows; the
// viewer's question. Every check compares with the question's own data (its markup, its
// choices, the labels its graphics string gives), never with the reading code.
#include "ExerciseCycleFixture.h"

#include "AlgebraCompKestal.h"
#include "AnsResponse2.h"
#include "ButtonAnswerForm.h"
#include "Catalogue.h"
#include "Controls.h"
#include "DiagramDispatch.h"
#include "DiagramPainters.h"
#include "DoubleBufferCanvas.h"
#include "MultipleChoiceAnswersState.h"
#include "QuestionViewer.h"
#include "Questions.h"
#include "ResultsWindow.h"
#include "fw_date.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

using namespace ExerciseCycle;

namespace {

// The numbers a text of markup shows: the digits of its code fields (colours, moves,
// sizes, the signs named by digits) are no numbers of the question.
QStringList NumbersOf(const QString& markup) {
    static const QRegularExpression fields(
        QStringLiteral("#g\\d{9}|#[khjro][-+ \\d]{3}|#[w{}()]\\d|#[lyz]\\d\\d|![39]|#[12]"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QString text = markup;
    text.remove(fields);
    QStringList numbers;
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers << it.next().captured();
    return numbers;
}

bool Holds(const QString& reading, const QString& number) {
    return QRegularExpression(QStringLiteral("(?<!\\d)%1(?!\\d)").arg(number)).match(reading).hasMatch();
}

// The numbers of `markup` that `reading` does not say. A square and a cube are said as
// words, as in class.
QStringList Unsaid(const QString& reading, const QString& markup) {
    QString numbers = markup;
    QStringList missing;
    const std::pair<QString, QString> powers[] = {{"^2^^", "squared"}, {"^3^^", "cubed"}};
    for (const auto& [power, word] : powers) {
        if (!numbers.contains(power)) continue;
        numbers.replace(power, QStringLiteral(" "));
        if (!reading.contains(word)) missing << word;
    }
    for (const QString& n : NumbersOf(numbers))
        if (!Holds(reading, n)) missing << n;
    return missing;
}

// The values of the tags of a graphics string that the diagram writes on itself: its
// labels.
QStringList GivenLabels(const QString& graphics) {
    static const QRegularExpression tag(QStringLiteral("<(\\w*Label\\w*)>([^<]*)</\\1>"));
    QStringList values;
    for (auto it = tag.globalMatch(graphics); it.hasNext();)
        values << it.next().captured(2);
    return values;
}

QString CanvasText(Questions* q) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(q->Canvas1);
    if (!a || !a->textInterface()) return QString();
    return a->textInterface()->text(0, a->textInterface()->characterCount());
}

QString NameOf(QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) : QString();
}

// The line of `reading` that starts with `head`, or empty.
QString LineStarting(const QString& reading, const QString& head) {
    for (const QString& line : reading.split(QLatin1Char('\n')))
        if (line.startsWith(head)) return line;
    return QString();
}

class ReadingTest : public Fixture {
  protected:
    void SetUp() override {
        Fixture::SetUp();
        Diagrams::Install();
    }
    void TearDown() override {
        Questions::CloseInstance();
        QApplication::processEvents();
        DiagramDispatch::InstallTable({});
        Fixture::TearDown();
    }

    // One question of `code`, drawn under the rules, with everything a blind student
    // hears at its answer form checked against its data. False when the set stopped or
    // never came to the form.
    bool ExpectHeard(const QString& code, quint64 seed) {
        SCOPED_TRACE(code.toStdString());
        NewSession(seed);
        bool asked = false;
        ui.onAnswerForm = [&] {
            asked = true;
            const auto& K = AlgebraCompKestal::P();
            const auto& M = MultipleChoiceAnswers::P();
            const int row = K.iLoop;
            Questions* q = Questions::Instance();
            q->ShowRows(row, row);
            const QString reading = CanvasText(q);
            const QString text = K.QuesAry(row, 2);
            const QString graphics = K.QuesAry(row, 4);
            SCOPED_TRACE((reading + QStringLiteral("\n") + graphics).toStdString());

            EXPECT_EQ(NameOf(q->Canvas1), QStringLiteral("Question 1"));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(q->Canvas1)->text(QAccessible::Description),
                      reading);
            // The question's own words and numbers, before its choices.
            const qsizetype choicesAt = text.indexOf(QStringLiteral("#bA#b#i"));
            EXPECT_EQ(Unsaid(reading, choicesAt < 0 ? text : text.left(choicesAt)), QStringList());
            // The diagram: what it shows and every label and length it writes.
            if (graphics.contains(QStringLiteral("<o>"))) {
                EXPECT_TRUE(reading.contains(QStringLiteral("Diagram: "))) << graphics.toStdString();
                for (const QString& label : GivenLabels(graphics))
                    EXPECT_EQ(Unsaid(reading, label), QStringList()) << label.toStdString();
                // The places of a number line's points, each with its name.
                static const QRegularExpression places(QStringLiteral("<TempCity>([^<]*)</TempCity>"));
                for (auto it = places.globalMatch(graphics); it.hasNext();) {
                    const QStringList items = it.next().captured(1).split(QLatin1Char(';'));
                    for (qsizetype k = 0; k + 1 < items.size(); k += 2)
                        EXPECT_TRUE(reading.contains(items[k] + QStringLiteral(" at ") + items[k + 1]))
                            << items[k].toStdString() << " at " << items[k + 1].toStdString();
                }
            }

            // Each choice on its own line after its letter, and on its button.
            ButtonAnswerForm form;
            const QString word = ButtonAnswerForm::KindOf(K.SetQuestion, K.Version).word;
            form.SetButText(word);
            EXPECT_EQ(form.accessibleDescription(), reading);
            for (int k = 0; k < 5; ++k) {
                const QString letter = QString(QChar(u'A' + k));
                const QString choice = M.ArAns(k + 1, 1);
                EXPECT_EQ(form.PushAnswer[k]->text(), word + QStringLiteral(" &") + letter);
                const QString name = NameOf(form.PushAnswer[k]);
                EXPECT_TRUE(name.startsWith(word + QStringLiteral(" ") + letter)) << name.toStdString();
                // A drawn choice (a graph, a number line) is told by the diagram.
                if (ButtonAnswerForm::KindOf(K.SetQuestion, K.Version).storesLetteredName) continue;
                EXPECT_FALSE(choice.trimmed().isEmpty());
                const QString line = LineStarting(reading, letter + QStringLiteral(": "));
                EXPECT_FALSE(line.isEmpty()) << "no line for " << letter.toStdString();
                EXPECT_EQ(Unsaid(line, choice), QStringList()) << choice.toStdString();
                EXPECT_EQ(Unsaid(name, choice), QStringList()) << choice.toStdString();
                EXPECT_GT(name.size(), word.size() + 4) << name.toStdString();
            }
        };
        const bool ran = RunDrawnSet(code, 1, 1, CycleTest::Kind::Interactive);
        EXPECT_TRUE(ran) << ui.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(asked);
        return ran && asked;
    }
};

TEST_F(ReadingTest, EachQuestionOfAChapterSampleIsHeardWithItsNumbersDiagramAndChoices) {
    // Chapter by chapter: words, powers and roots, factors, fractions and mixed numbers,
    // algebra, decimals (a number line, a recurring decimal), equations, angles on
    // diagrams, triangles and figures with their sides, percentages, ratios, perimeters.
    const char* const codes[] = {
        "QWHO1",  "QWHO7",  "QWHO15", "QWHO17", "QROO1",  "QROO2",  "QROO16", "QROO20", "QROO26",
        "QFAC37", "QFAC44", "QARI9",  "QARI11", "QARI17", "QTDL25", "QTDL35", "QTDL45", "QDEC1",
        "QDEC5",  "QDEC12", "QDEC15", "QDEC22", "QFDE24", "QFDE28", "QFDE31", "QGEO27", "QGEO29",
        "QGEO30", "QGEO33", "QGEO36", "QPOL1",  "QPOL3",  "QPOL6",  "QPOL8",  "QPOL10", "QPOL12",
        "QPAI23", "QPAI28", "QPAI7",  "QRAP18", "QRAP21", "QPER3",  "QPER13", "QPER20",
    };
    ExpectInTheContents(CodeList(codes));
    for (const char* code : codes)
        ExpectHeard(QString::fromLatin1(code), 7);
}

TEST_F(ReadingTest, EveryQuestionOfTheContentsIsHeard) {
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList codes = Catalogue::AllCodes();
    for (const QString& code : codes)
        ExpectHeard(code, 11);
}

TEST_F(ReadingTest, TheQuestionWindowReadsWhatItShowsHoweverTheRowsComeToIt) {
    NewSession(4);
    ASSERT_TRUE(RunDrawnSet(QStringLiteral("QWHO3"), 2, 1, CycleTest::Kind::Interactive));
    auto& K = AlgebraCompKestal::P();
    Questions* q = Questions::Instance();
    q->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(q));
    struct Step {
        const char* name;
        std::function<void()> act;
        int shownRow; // 0: nothing shown
    };
    const Step steps[] = {
        {"a question shown", [&] { q->ShowRows(1, 1); }, 1},
        {"the next question shown", [&] { q->ShowRows(2, 2); }, 2},
        // As the cycle does it: the range set, then only a paint.
        {"the range set and painted",
         [&] {
             q->iDrawStart = q->iDrawEnd = 1;
             q->Canvas1->repaint();
         },
         1},
        {"the row's text changed and painted",
         [&] {
             K.QuesAry(1, 2) = QStringLiteral("!iWhat is 12 + 30?!i");
             q->Canvas1->repaint();
         },
         1},
        {"nothing shown", [&] { q->ShowRows(0, 0); }, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        const QString heard = CanvasText(q);
        EXPECT_EQ(heard, step.shownRow ? Questions::ReadingOfRow(step.shownRow) : QString());
        if (step.shownRow) {
            EXPECT_FALSE(heard.isEmpty());
            EXPECT_EQ(Unsaid(heard, K.QuesAry(step.shownRow, 2)), QStringList());
        }
    }
    EXPECT_EQ(NameOf(q->Canvas1), QStringLiteral("Question"));
}

TEST_F(ReadingTest, TheResponseWindowReadsTheResponseAndTheWorkedSolution) {
    const char* const codes[] = {"QWHO3", "QROO16", "QARI11", "QDEC22", "QPOL2", "QFDE29"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        NewSession(5);
        ui.script = {Step::Wrong, Step::Continue};
        ASSERT_TRUE(RunDrawnSet(QString::fromLatin1(code), 1, 1, CycleTest::Kind::Interactive));
        auto& K = AlgebraCompKestal::P();
        K.iLoop = 1;
        const QString text = K.QuesAry(1, 2);
        const qsizetype at = text.indexOf(QStringLiteral("Solution:"));
        ASSERT_GT(at, 0) << text.toStdString();
        ASSERT_EQ(ui.responses.size(), 1);
        const QString response = ui.responses[0];
        AnsResponse2 window;
        window.Label1->setText(response);
        window.SetReading(response);
        const QString heard = NameOf(window.Label1);
        SCOPED_TRACE(heard.toStdString());
        EXPECT_TRUE(heard.startsWith(response.trimmed()));
        EXPECT_TRUE(heard.contains(QStringLiteral("\nSolution:")));
        EXPECT_EQ(Unsaid(heard, text.mid(at)), QStringList());
        EXPECT_EQ(window.accessibleDescription(), heard);
        // The label still shows the response alone.
        EXPECT_EQ(window.Label1->text(), response);
    }
}

TEST_F(ReadingTest, TheScorecardReadsItsRows) {
    NewSession(3);
    ui.script = {Step::Correct, Step::Continue, Step::Wrong, Step::Continue, Step::Correct, Step::Continue};
    ASSERT_TRUE(RunDrawnSet(QStringLiteral("QWHO3"), 3, 1, CycleTest::Kind::Interactive));
    auto& K = AlgebraCompKestal::P();
    K.ChapterHeading = QStringLiteral("Chapter 1 Whole Numbers");
    K.SubTopicHeading = QStringLiteral("Addition");
    K.TimeTaken = fw::Date::FromTotalSeconds(125);
    ResultsWindow* w = ResultsWindow::Instance();
    w->show();
    const QStringList rows = w->accessibleDescription().split(QLatin1Char('\n'));
    EXPECT_EQ(rows.value(0), K.ChapterHeading);
    EXPECT_TRUE(rows.value(1).endsWith(K.SubTopicHeading)) << rows.value(1).toStdString();
    EXPECT_EQ(rows.mid(2), (QStringList{"Marks obtained = 2", "Total marks = 3", "Percentage mark = 67%",
                                        "Time taken = " + w->Label2->text().section('\n', 3).mid(13)}));
    EXPECT_TRUE(rows.value(5).startsWith(QStringLiteral("Time taken = ")));
    EXPECT_EQ(NameOf(w->Label2), w->Label2->text());
    w->hide();
    delete w;
}

TEST_F(ReadingTest, TheViewerReadsTheQuestionItShowsAndSaysEachStep) {
    NewSession(9);
    ASSERT_TRUE(RunDrawnSet(QStringLiteral("QARI11"), 3, 1, CycleTest::Kind::Interactive));
    auto& K = AlgebraCompKestal::P();
    K.bScrollOnView = true;
    Questions::Instance();
    ViewQuestions viewer;
    viewer.show();
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        if (row > 1) viewer.SpinButton1->setValue(viewer.SpinButton1->value() + 1);
        const QString heard = viewer.accessibleDescription();
        // This row's question, its answer and its solution, and no other row's.
        EXPECT_TRUE(heard.startsWith(QStringLiteral("Question %1\n").arg(row))) << heard.toStdString();
        EXPECT_TRUE(heard.contains(QStringLiteral("\nSolution:"))) << heard.toStdString();
        EXPECT_EQ(Unsaid(heard, K.QuesAry(row, 2)), QStringList());
        EXPECT_EQ(viewer.PushClose->accessibleDescription(), heard);
    }
    viewer.hide();
}

} // namespace
