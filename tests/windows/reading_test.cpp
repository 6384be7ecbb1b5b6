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
#include "SpokenText.h"
#include "fw_date.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>

using namespace ExerciseCycle;

namespace {

// The numbers a text of markup shows, each as one number: a number whose digits the
// screen groups ("40 000", "1,234") is one number without its separators, and an amount
// of money is its dollars and its cents ("$29.04": 29 and 4). The digits of the code
// fields (colours, moves, sizes, the signs named by digits) are no numbers of the
// question.
QStringList NumbersOf(const QString& markup) {
    static const QRegularExpression fields(
        QStringLiteral("#g\\d{9}|#[khjro][-+ \\d]{3}|#[w{}()]\\d|#[lyz]\\d\\d|![39]|#[12]"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression money(
        QStringLiteral("\\$(\\d{1,3}(?:[ ,]\\d{3})+(?!\\d)|\\d+)(?:\\.(\\d{1,2})(?!\\d))?"));
    static const QRegularExpression number(QStringLiteral("(?<![\\d.])\\d{1,3}(?:[ ,]\\d{3})+(?!\\d)|\\d+"));
    QString text = markup;
    text.remove(fields);
    QString spent;
    qsizetype from = 0;
    for (auto it = money.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const qint64 dollars =
            QString(m.captured(1)).remove(QLatin1Char(' ')).remove(QLatin1Char(',')).toLongLong();
        QString cents = m.captured(2);
        if (cents.size() == 1) cents += QLatin1Char('0');
        QString said = QStringLiteral(" ");
        if (dollars != 0 || cents.toInt() == 0) said += QString::number(dollars) + QStringLiteral(" ");
        if (cents.toInt() != 0) said += QString::number(cents.toInt()) + QStringLiteral(" ");
        spent += text.mid(from, m.capturedStart() - from) + said;
        from = m.capturedEnd();
    }
    text = spent + text.mid(from);
    QStringList numbers;
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers << it.next().captured().remove(QLatin1Char(' ')).remove(QLatin1Char(','));
    return numbers;
}

// Markup with its column working left out: a grid's cells are the digits of numbers set
// out in columns, whose reading the notation tests check.
QString WithoutGrids(const QString& markup) {
    static const QRegularExpression grid(QStringLiteral("#e.*?(#e|$)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QString text = markup;
    text.remove(grid);
    return text;
}

bool Holds(const QString& reading, const QString& number) {
    return QRegularExpression(QStringLiteral("(?<!\\d)%1(?!\\d)").arg(number)).match(reading).hasMatch();
}

// The numbers of `markup` that `reading` does not say. A square and a cube are said as
// words, as in class; a square or cubic unit as a book says it, before the unit ("12
// square centimetres"), wherever the markup puts the power (after the unit's italics).
QStringList Unsaid(const QString& reading, const QString& markup) {
    QString numbers = markup;
    QStringList missing;
    static const QRegularExpression unitPower(
        QStringLiteral("(?<= |!i)(?:mm|cm|m|km)(?:!i)*\\^([23])\\^\\^"));
    static const QRegularExpression squareUnit(QStringLiteral("square (?:milli|centi|kilo)?metres?"));
    static const QRegularExpression cubicUnit(QStringLiteral("cubic (?:milli|centi|kilo)?metres?"));
    qsizetype squares = 0;
    qsizetype cubes = 0;
    for (auto it = unitPower.globalMatch(markup); it.hasNext();)
        ++(it.next().captured(1) == QStringLiteral("2") ? squares : cubes);
    if (reading.count(squareUnit) < squares) missing << QStringLiteral("square units");
    if (reading.count(cubicUnit) < cubes) missing << QStringLiteral("cubic units");
    // After a unit, "square" and "cubic" ("12 square centimetres").
    const std::tuple<QString, QString, QString> powers[] = {{"^2^^", "squared", "square "},
                                                            {"^3^^", "cubed", "cubic "}};
    for (const auto& [power, word, unit] : powers) {
        if (!numbers.contains(power)) continue;
        numbers.replace(power, QStringLiteral(" "));
        if (!reading.contains(word) && !reading.contains(unit)) missing << word;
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

// ---- The facts of the diagrams, against the question's own data ---------------------

struct DiagramObject {
    QString name;
    QMap<QString, QString> tags; // each tag's first value
};

QList<DiagramObject> ObjectsOf(const QString& graphics) {
    static const QRegularExpression tag(QStringLiteral("<(\\w+)>([^<]*)</\\1>"));
    QList<DiagramObject> objects;
    for (const QString& segment : graphics.split(QLatin1Char('@'))) {
        DiagramObject o;
        for (auto it = tag.globalMatch(segment); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(1) == u"o")
                o.name = m.captured(2);
            else if (!o.tags.contains(m.captured(1)))
                o.tags.insert(m.captured(1), m.captured(2));
        }
        if (!o.name.isEmpty()) objects << o;
    }
    return objects;
}

bool IsTrue(const QString& value) {
    return value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

// A cell or a mark in words: its codes say nothing.
QString Words(const QString& markup) {
    return SpokenText::Read(markup).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// The angle marks an object of the graphics string writes: the tags that label an
// angle, with the size or the expression each shows, and its right angles.
struct Marks {
    QStringList angles; // "z!d", "53!d", "2x"
    int rightAngles = 0;
};
Marks MarksOf(const DiagramObject& o) {
    static const QSet<QString> angleTags{"LabelAngleA",    "LabelAngleB",    "LabelAngleC",
                                         "IntLabelAngleC", "LabelLeftAngle", "LabelRightAngle"};
    static const QSet<QString> cornerTags{"AngBaseL", "AngBaseR", "AngTopL", "AngTopR"};
    static const QRegularExpression numbered(QStringLiteral("^Label(\\d)$"));
    Marks marks;
    const bool crossing = o.name == u"GeometricLines" || o.name == u"VertOppAngles";
    for (auto it = o.tags.begin(); it != o.tags.end(); ++it) {
        const QString& v = it.value();
        if (v.isEmpty()) continue;
        if (angleTags.contains(it.key()))
            marks.angles << v;
        else if (cornerTags.contains(it.key()))
            marks.angles << v + QStringLiteral("!d");
        else if (const auto m = numbered.match(it.key()); crossing && m.hasMatch()) {
            if (IsTrue(o.tags.value(QStringLiteral("ShowAngle") + m.captured(1))))
                marks.angles << v + o.tags.value(QStringLiteral("DegStr"), QStringLiteral("!d"));
        }
    }
    for (const char* tag : {"ShowRightAngle", "ShowRightAngleA"})
        if (IsTrue(o.tags.value(QString::fromLatin1(tag)))) ++marks.rightAngles;
    return marks;
}

int Count(const QString& reading, const QString& phrase) {
    return int(reading.count(
        QRegularExpression(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(phrase)))));
}

// What `reading` leaves out of the facts of `graphics`: every cell of a table in its
// row, every angle mark as often as it is written, each right angle, the arrow of a
// number line by its mark, the lettered points of a grid by their coordinates (the one
// the question asks for named, its place not given).
QStringList UnheardFacts(const QString& reading, const QString& graphics, const QString& question) {
    QStringList missing;
    QMap<QString, int> angles;
    int rightAngles = 0;
    for (const DiagramObject& o : ObjectsOf(graphics)) {
        if (o.name == u"Table") {
            const int rows = o.tags.value("nRows").toInt(), columns = o.tags.value("nCols").toInt();
            const QStringList cells = o.tags.value("DataString").split(QLatin1Char(';'));
            // Each row's cells in order, an empty cell "blank", the point of a place
            // value table "point"; after the first cell of a row that heads it, a colon.
            for (int r = 0; r < rows; ++r) {
                QStringList row;
                for (int c = 0; c < columns; ++c) {
                    const QString cell = Words(cells.value(r * columns + c));
                    row << QRegularExpression::escape(cell.isEmpty() ? QStringLiteral("blank")
                                                      : cell == u"." ? QStringLiteral("point")
                                                                     : cell);
                }
                const QRegularExpression line(QStringLiteral("(?<![\\w,])") +
                                              row.join(QStringLiteral("(?:, |: )")) + QStringLiteral("\\."));
                if (!line.match(reading).hasMatch()) missing << line.pattern();
            }
        }
        if (o.name == u"NumberLine2") {
            static const char* const ordinals[] = {"first", "second",  "third",  "fourth", "fifth",
                                                   "sixth", "seventh", "eighth", "ninth"};
            const int step = o.tags.value("Step1").toInt();
            if (step >= 1 && step <= 9) {
                const QString at =
                    QStringLiteral("arrow at the %1 mark after %2")
                        .arg(QString::fromLatin1(ordinals[step - 1]), o.tags.value("FirstNum"));
                if (!reading.contains(at)) missing << at;
            }
        }
        if (o.name == u"Graph" && (o.tags.value("LocalQues") == u"QSLG15")) {
            const QStringList xy = o.tags.value("XYCoordinates").split(QLatin1Char(';'));
            for (int r = 0; r < o.tags.value("XYCoordDim1").toInt(); ++r) {
                const QString letter(QChar(u'A' + r));
                const QString place =
                    QStringLiteral("%1 at (%2, %3)").arg(letter, xy.value(2 * r), xy.value(2 * r + 1));
                const bool asked = question.contains(QStringLiteral("point ") + letter);
                if (asked && reading.contains(letter + QStringLiteral(" at (")))
                    missing << "given away: " + place;
                if (asked && !reading.contains(letter + QStringLiteral(", whose coordinates you must find")))
                    missing << "to find: " + letter;
                if (!asked && !reading.contains(place)) missing << place;
            }
        }
        const Marks marks = MarksOf(o);
        for (const QString& mark : marks.angles)
            angles[mark] += 1;
        rightAngles += marks.rightAngles;
    }
    for (auto it = angles.begin(); it != angles.end(); ++it) {
        QString value = it.key();
        const bool degrees = value.endsWith(QStringLiteral("!d"), Qt::CaseInsensitive);
        if (degrees) value.chop(2);
        const QString said = Words(value);
        const bool pronumeral = said.size() == 1 && said[0].isLetter();
        const QString phrase = QStringLiteral("angle ") + said + (degrees && !pronumeral ? " degrees" : "");
        if (Count(reading, phrase) < it.value())
            missing << QStringLiteral("%1 (%2 times)").arg(phrase).arg(it.value());
    }
    if (Count(reading, QStringLiteral("a right angle")) < rightAngles)
        missing << QStringLiteral("%1 right angles").arg(rightAngles);
    return missing;
}

// Each field of the accessibility tree of `window` (names and descriptions of the window
// and of everything in it) that holds `text`.
QStringList Holders(QWidget* window, const QString& text) {
    QStringList holders;
    QList<QWidget*> widgets{window};
    widgets << window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || (w != window && !w->isVisibleTo(window))) continue;
        if (a->text(QAccessible::Name).contains(text)) holders << w->objectName() + QStringLiteral(" name");
        if (a->text(QAccessible::Description).contains(text))
            holders << w->objectName() + QStringLiteral(" description");
    }
    return holders;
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
        // Said once: the label's name holds the response and the solution, and nothing
        // else of the window holds either.
        EXPECT_EQ(Holders(&window, response.trimmed()), QStringList{"Label1 name"});
        EXPECT_EQ(Holders(&window, heard.section(QLatin1Char('\n'), -1)), QStringList{"Label1 name"});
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
    const QStringList rows =
        (NameOf(w->Label1) + QStringLiteral("\n") + NameOf(w->Label2)).split(QLatin1Char('\n'));
    EXPECT_EQ(rows.value(0), K.ChapterHeading);
    EXPECT_TRUE(rows.value(1).endsWith(K.SubTopicHeading)) << rows.value(1).toStdString();
    EXPECT_EQ(rows.mid(2), (QStringList{"Marks obtained = 2", "Total marks = 3", "Percentage mark = 67%",
                                        "Time taken = " + w->Label2->text().section('\n', 3).mid(13)}));
    EXPECT_TRUE(rows.value(5).startsWith(QStringLiteral("Time taken = ")));
    EXPECT_EQ(NameOf(w->Label2), w->Label2->text());
    // Each row said once: by its label, and by nothing else of the window.
    for (const QString& row : rows)
        EXPECT_EQ(Holders(w, row).size(), 1)
            << row.toStdString() << ": " << Holders(w, row).join(", ").toStdString();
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
        const QString heard = NameOf(viewer.Label1);
        // This row's question, its answer and its solution, and no other row's.
        EXPECT_TRUE(heard.startsWith(QStringLiteral("Question %1\n").arg(row))) << heard.toStdString();
        EXPECT_TRUE(heard.contains(QStringLiteral("\nSolution:"))) << heard.toStdString();
        EXPECT_EQ(Unsaid(heard, K.QuesAry(row, 2)), QStringList());
        // Said once: the label that numbers the question holds the reading, and nothing
        // else of the viewer holds it or its solution.
        EXPECT_EQ(Holders(&viewer, heard), QStringList{"Label1 name"});
        EXPECT_EQ(Holders(&viewer, QStringLiteral("\nSolution:")), QStringList{"Label1 name"});
    }
    viewer.hide();
}

// Every code of the contents, several draws each, answered and solved: the question,
// its choices, its diagram and its worked solution as a blind student hears them at the
// question window. Each number of the markup is heard as one number (no group of its
// digits left apart), each cell, angle mark, right angle, arrow and point as the
// graphics string gives it.
TEST_F(ReadingTest, EveryDrawOfEveryCodeIsHeardWithItsNumbersAsOneAndItsDiagramsFacts) {
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
    const QStringList codes = Catalogue::AllCodes();
    ASSERT_GT(codes.size(), 150);
    for (const QString& code : codes)
        for (const quint64 seed : {21, 22, 23}) {
            SCOPED_TRACE(QStringLiteral("%1, seed %2").arg(code).arg(seed).toStdString());
            NewSession(seed);
            ui.script = {Step::Wrong, Step::Continue};
            if (!RunDrawnSet(code, 1, 1, CycleTest::Kind::Interactive)) {
                ADD_FAILURE() << ui.messages.join(QLatin1Char('\n')).toStdString();
                continue;
            }
            const auto& K = AlgebraCompKestal::P();
            const QString text = K.QuesAry(1, 2);
            const QString graphics = K.QuesAry(1, 4);
            const QString reading = Questions::ReadingOfRow(1);
            SCOPED_TRACE((reading + QStringLiteral("\n") + graphics).toStdString());
            ASSERT_TRUE(text.contains(QStringLiteral("Solution:")));
            // Question, choices and solution: each number once, whole.
            EXPECT_EQ(Unsaid(reading, WithoutGrids(text)), QStringList());
            static const QRegularExpression grouped(QStringLiteral("(?<![\\d.])\\d{1,3}( \\d{3})+(?!\\d)"));
            EXPECT_FALSE(grouped.match(Words(WithoutGrids(text))).hasMatch());
            const qsizetype choicesAt = text.indexOf(QStringLiteral("#bA#b#i"));
            const QString question = Words(choicesAt < 0 ? text : text.left(choicesAt));
            EXPECT_EQ(UnheardFacts(reading, graphics, question), QStringList());
        }
}

// Readings that must hold word for word: the diagrams a blind student could not follow
// before, each drawn by its real painter.
TEST_F(ReadingTest, TheFactsOfADiagramAreHeardWordForWord) {
    const struct {
        const char* name;
        QString graphics;
        QString question; // as said
        QString heard;
    } cases[] = {
        {"a table, row by row, its repeated values kept",
         "<o>Table</o><XPos>10</XPos><YPos>77</YPos><nRows>2</nRows><nCols>5</nCols>"
         "<DataString>#bx#b;1;2;3;4;#by#b;1;4;7;10</DataString><QuesNum>1</QuesNum>",
         "", "Diagram: a table. x: 1, 2, 3, 4. y: 1, 4, 7, 10."},
        {"a table of pairs",
         "<o>Table</o><nRows>2</nRows><nCols>3</nCols><DataString>#bx#b;1;1;#b(x, y)#b;(1, 7);</DataString>",
         "", "Diagram: a table. x: 1, 1. (x, y): (1, 7), blank."},
        {"a right-angled triangle with two angles marked alike",
         "<o>CongruentDegreeTriangle</o><XPos>550</XPos><YPos>220</YPos><SideA>90</SideA><AngleB>45</AngleB>"
         "<AngleC>90</AngleC><AngleA>45</AngleA><LocalQues>QPOL7</LocalQues><ShowTicks>False</ShowTicks>"
         "<GetIndex>7</GetIndex><LabelAngleA>z!d</LabelAngleA><LabelAngleB>z!d</LabelAngleB>"
         "<ShowRightAngle>True</ShowRightAngle>",
         "",
         "Diagram: a triangle. It shows triangle GHI with angle z at G, angle z at I, a right angle at H."},
        {"a triangle with sizes and an expression",
         "<o>CongruentDegreeTriangle</o><XPos>550</XPos><YPos>220</YPos><SideA>90</SideA><AngleB>36</AngleB>"
         "<AngleC>90</AngleC><AngleA>54</AngleA><ShowTicks>False</ShowTicks><GetIndex>17</GetIndex>"
         "<LabelAngleA>9b!d</LabelAngleA><LabelAngleB>36!d</LabelAngleB><ShowRightAngle>True</"
         "ShowRightAngle>",
         "",
         "Diagram: a triangle. It shows triangle RST with angle 36 degrees at R, angle 9b degrees at T, a "
         "right "
         "angle at S."},
        {"an isosceles triangle: its ticks",
         "<o>CongruentDegreeTriangle</o><XPos>510</XPos><YPos>220</YPos><SideA>125</SideA><AngleB>57</AngleB>"
         "<AngleC>57</AngleC><AngleA>66</AngleA><GetIndex>2</GetIndex><LabelAngleA>t!d</LabelAngleA>"
         "<LabelAngleB>r!d</LabelAngleB><LabelAngleC>57!d</LabelAngleC>",
         "",
         "Diagram: a triangle. It shows triangle BCD with angle r at B, angle t at D, angle 57 degrees at C. "
         "Sides BD and CD are marked equal."},
        {"an exterior angle, corners unlettered",
         "<o>CongruentDegreeTriangle</o><XPos>720</XPos><YPos>132</YPos><SideA>140</SideA><AngleB>53</AngleB>"
         "<AngleC>41</AngleC><AngleA>86</AngleA><ShowTicks>False</ShowTicks><ShowVertLabels>False</"
         "ShowVertLabels>"
         "<ShowAngleSum>True</ShowAngleSum><LabelAngleA>t</LabelAngleA><LabelAngleB>53!d</LabelAngleB>"
         "<LabelAngleC>b</LabelAngleC><VFlipHdl>1</VFlipHdl><HFlipHdl>-1</HFlipHdl>"
         "<IntLabelAngleC>41!d</IntLabelAngleC>",
         "",
         "Diagram: a triangle. It shows angle 53 degrees at the bottom right corner, angle t at the top "
         "corner, "
         "angle b outside the triangle at the bottom left corner, where the base runs on, angle 41 degrees "
         "inside the triangle at the bottom left corner."},
        {"a number line with an arrow",
         "<o>NumberLine2</o><FirstNum>12</FirstNum><LastNum>13</LastNum><Step1>9</Step1><XPos>200</XPos>"
         "<YPos>98</YPos><QuesNum>1</QuesNum>",
         "",
         "Diagram: a number line. It shows a number line from 12 to 13 marked in 10 equal steps, with an "
         "arrow "
         "at the ninth mark after 12."},
        {"a grid with points, one of them asked for",
         "<o>Graph</o><XPos>-370</XPos><YPos>78</YPos><XYCoordDim1>5</XYCoordDim1><XYCoordDim2>2</"
         "XYCoordDim2>"
         "<XYCoordinates>8;4;7;6;1;8;3;1;9;2</XYCoordinates><QuesNum>1</QuesNum><LocalQues>QSLG15</LocalQues>"
         "<IntCChoice>3</IntCChoice><IntIChoice1>4</IntIChoice1><IntIChoice2>1</IntIChoice2>"
         "<IntIChoice3>2</IntIChoice3><IntIChoice4>5</IntIChoice4><BoxLength>250</BoxLength>"
         "<ShowCorrect>True</ShowCorrect><HorVer>False</HorVer><TickSize>1</TickSize><OneGraph>True</"
         "OneGraph>"
         "<ShowArrows>False</ShowArrows><TitleGap>5</TitleGap>",
         "State the coordinates of point A on the Cartesian plane.",
         "Diagram: a graph. Marked: x, y, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10. It shows points on a grid: A, whose "
         "coordinates you must find; B at (7, 6); C at (1, 8); D at (3, 1); E at (9, 2)."},
        {"parallel lines: alternate angles",
         "<o>GeometricLines</o><XPos>400</XPos><YPos>110</YPos><SideA>230</SideA><Height>66</Height>"
         "<AngleTheta>41</AngleTheta><AngleBeta>41</AngleBeta><QuesNum>1</QuesNum><ShowAngle2>True</"
         "ShowAngle2>"
         "<ShowAngle4>True</ShowAngle4><Label2>b</Label2>",
         "",
         "Diagram: lines and angles. It shows two parallel lines, marked with arrows, crossed by a third "
         "line. "
         "At the upper line: angle 139 degrees below the line, right of the crossing line. At the lower "
         "line: "
         "angle b above the line, left of the crossing line."},
        {"two lines crossing",
         "<o>VertOppAngles</o><XPos>500</XPos><YPos>110</YPos><SideA>200</SideA><Height>66</Height>"
         "<AngleTheta>53</AngleTheta><AngleBeta>53</AngleBeta><ShowAngle1>True</ShowAngle1>"
         "<ShowAngle2>True</ShowAngle2><Label1>s</Label1><DegStr></DegStr>",
         "",
         "Diagram: vertically opposite angles. It shows two straight lines crossing: angle s at the upper "
         "right, angle 53 degrees at the lower left."},
        {"a bearing line: the angle from north",
         "<o>Compass</o><XPos>500</XPos><YPos>66</YPos><Direction>NE</Direction><DiagLabel></DiagLabel>"
         "<PassY>52</PassY><PassZ>1</PassZ><PassU>0</PassU><PassV>0</PassV><AngNearNS>52</AngNearNS>"
         "<BearAns>52</BearAns>",
         "State the bearing of point P in the following diagram.",
         "Diagram: compass directions. Marked: N, S, E, W. It shows P to the north-east of the centre, the "
         "angle "
         "between north and the line to P marked 52 degrees."},
        {"a parallelogram with its corners lettered",
         "<o>Trapezium</o><XPos>420</XPos><YPos>231</YPos><SideA>180</SideA><Height>66</Height>"
         "<AngleTheta>108</AngleTheta><AngleBeta>108</AngleBeta><ShowBaseAngle2>False</ShowBaseAngle2>"
         "<ShowRoofAngle1>False</ShowRoofAngle1><BaseLabel1>9s!d</BaseLabel1><SideLabel1>6x!i "
         "cm!i</SideLabel1>"
         "<SideLabel2>48!i cm!i</SideLabel2><GetIndex>7</GetIndex>",
         "",
         "Diagram: a trapezium. Marked: 6x centimetres, 48 centimetres. It shows angle 9s degrees at G, "
         "angle "
         "108 degrees at J. GH is marked parallel to IJ. GI is marked parallel to HJ."},
        {"an angle to be named: its vertex, its arms and the way its arc goes",
         "<o>AngleType</o><XPos>400</XPos><YPos>144</YPos><AngleB>225</AngleB><GetIndex>11</GetIndex>",
         "Name the angle in the given diagram.",
         "Diagram: an angle. It shows arms LK and LM meeting at L, with an arc at L marking the angle between "
         "them: 225 degrees."},
        {"an acute angle",
         "<o>AngleType</o><XPos>450</XPos><YPos>132</YPos><AngleB>30</AngleB><GetIndex>6</GetIndex>",
         "State the type of angle in the given diagram.",
         "Diagram: an angle. It shows arms GF and GH meeting at G, with an arc at G marking the angle between "
         "them: 30 degrees."},
        {"a right angle: its square",
         "<o>AngleType</o><XPos>450</XPos><YPos>132</YPos><AngleB>90</AngleB><GetIndex>6</GetIndex>", "",
         "Diagram: an angle. It shows arms BA and BC meeting at B, with a small square in the corner at B."},
        {"a straight angle",
         "<o>AngleType</o><XPos>450</XPos><YPos>88</YPos><AngleB>180</AngleB><GetIndex>4</GetIndex>", "",
         "Diagram: an angle. It shows a straight line from A through O to B, with an arc over O from one side "
         "of the line to the other."},
        {"a full turn",
         "<o>AngleType</o><XPos>450</XPos><YPos>88</YPos><AngleB>360</AngleB><GetIndex>4</GetIndex>", "",
         "Diagram: an angle. It shows a line from O to A, with an arc all the way round O, back to the line."},
        {"angles at a point, each where it stands",
         "<o>PointAngles</o><XPos>450</XPos><YPos>132</YPos><SideA>65</SideA><AngleB>49</AngleB><AngleC>43</"
         "AngleC><LabelAngleA>88!d</LabelAngleA><LabelAngleB>n!d</LabelAngleB><LabelAngleC>133!d</"
         "LabelAngleC><QuesNum>1</QuesNum>",
         "What is the value of n in the given diagram?",
         "Diagram: angles at a point. It shows three lines from one point, one of them going straight down, "
         "with the angles between them all the way round the point: angle 88 degrees at the top between the "
         "two upper lines, angle 133 degrees at the left, angle n at the right."},
        {"a rectangle's sides, each where it stands",
         "<o>Rectangle</o><XPos>400</XPos><YPos>110</YPos><Length>66</Length><Width>98</Width><SideLength>10</"
         "SideLength><SideWidth>8</SideWidth><Label1>7u!i m!i</Label1><Label2>104!i m!i</Label2><Label3>8d!i "
         "m!i</Label3><Label4>70!i m!i</Label4>",
         "Find the value of each of the pronumerals in the given diagram.",
         "Diagram: a rectangle. It shows the top side marked 104 metres, the bottom side marked 8d metres, the "
         "left side marked 7u metres, the right side marked 70 metres. Each corner is marked as a right angle; "
         "the top and bottom sides are marked equal, and so are the left and right sides."},
        {"a rectangle's lettered corners and its diagonal's angle",
         "<o>Rectangle</o><XPos>400</XPos><YPos>110</YPos><Length>66</Length><Width>98</Width><SideLength>4</"
         "SideLength><SideWidth>7</SideWidth><UnitStr>!i cm!i</UnitStr><GetIndex>16</GetIndex><DrawDiagonal>"
         "True</DrawDiagonal><LabelAngleB>x!d</LabelAngleB>",
         "",
         "Diagram: a rectangle. Marked: angle x degrees. It shows the bottom side marked l equals 7 "
         "centimetres, the right side marked w equals 4 centimetres. The corners are Q at the bottom left, R "
         "at the bottom right, S at the top right and T at the top left. Each corner is marked as a right "
         "angle; the top and bottom sides are marked equal, and so are the left and right sides."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpokenText::ReadDiagram(c.graphics, 1, c.question).toStdString(), c.heard.toStdString());
    }
}

} // namespace
