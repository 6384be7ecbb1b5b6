// Ratio: shapes counted in a picture, and two quantities in different units, each from
// given values through the real question cycle: question, five choices, marking,
// working, rows and the picture kept with the question.
#include "RatioTestSupport.h"

#include "AlgebraCompKestal.h"

#include <QRegularExpression>
#include <QSet>

using namespace Year7and8RatioTest;
using Kind = CycleTest::Kind;

namespace {

using ExerciseCycle::Example;

// In the length and quantity examples the four signs steer the wrong choices A, B, D and E, which
// lie 1, 2, 3 and 4 from the correct first term; C is the correct one. For 7 : 20 the signs P, M,
// P, M give 8, 5, 10 and 3 over 20, shown reduced as 2 : 5, 1 : 4, 1 : 2 and 3 : 20.
const double P = kPlus, M = kMinus;

// Wraps a reason in the marks that the working puts around it. The text is read as UTF-8, so a
// reason may hold characters outside ASCII.
QString Note(const char* text) {
    return QStringLiteral("#{1!i") + QString::fromUtf8(text) + QStringLiteral("!i#}1");
}

// For a line whose numbers carry over unchanged when the units go, as 35 cm : 100 cm to 35 : 100.
// Examples that also take a factor of 10 in this step build their own note.
const QString kDrop = Note("Drop the units");

// The ratio working of a conversion line (or, with an empty line, of a solution that
// opens with it): both quantities in one unit, the numbers, the division by the common
// factor and the simplified ratio.
QString RatioLines(const QString& conversion, const QString& named, const QString& inOneUnit, const QString& note,
                   int first, int second, int factor, const QString& simplified) {
    // An empty conversion means that both quantities can be compared as they stand, so the working
    // opens with the ratio itself. Otherwise the conversion line is closed first and the ratio
    // begins after it.
    const QString opening = conversion.isEmpty()
                                ? QStringLiteral("!iRatio of ") + named
                                : QStringLiteral("!i") + conversion + QStringLiteral("!i@&&!t!iRatio of ") + named;
    // The note explains the step to the numbers behind it, so first and second are the numbers
    // after any factor of 10: 40 cm : 300 cm is followed by 4 : 30, then both terms over 2, then 2
    // : 15. The simplified ratio comes from the caller and is not computed from the factor. The
    // temporary bytes passed to Note live until the end of the statement, long enough for it to
    // build its string.
    return opening + QStringLiteral("!i = !i") + inOneUnit + QStringLiteral("!i") + note +
           QStringLiteral("& = %1 : %2").arg(first).arg(second) + Note(QStringLiteral("Divide both terms by %1").arg(factor).toUtf8().constData()) +
           QStringLiteral("& = !f[%1]/[%3] : !f[%2]/[%3]").arg(first).arg(second).arg(factor) + QStringLiteral("& = ") +
           simplified + QStringLiteral("@&&");
}

using RatioTest = Fixture;

// Lengths reach whole numbers in one unit in different ways: by converting the larger unit (1 km
// to 1000 m), by also dividing both terms by 10 (40 : 300 to 4 : 30), or by multiplying both by 10
// (3.5 : 2 to 35 : 20). The factor in each example is the greatest one left after that step, so
// the last line is fully reduced.
TEST_F(RatioTest, LengthsInTwoUnits) {
    // A wrong first term that would fall below 1 goes up by the same distance instead. With 2 : 15
    // and four minus signs only the first move can go down, to 1; the others would give 0, -1 and
    // -2 and become 4, 5 and 6, so the choices read 1 : 15, 4 : 15, 1 : 3 and 2 : 5.
    const Example examples[] = {
        {"centimetres to one metre", "QRAP22", 1, {.y = 35, .z = 100, .u = 5}, {P, M, P, M},
         "!iFind the ratio of 35 cm to 1 m.!i", {"2 : 5", "1 : 4", "7 : 20", "1 : 2", "3 : 20"},
         RatioLines("1 m = 1#m100 cm = 100 cm", "35 cm to 1 m", "35 cm : 100 cm", kDrop, 35, 100, 5, "7 : 20"), 12},
        {"centimetres to metres: the first note divides by 10", "QRAP22", 6, {.y = 40, .z = 3, .u = 2},
         {M, M, M, M}, "!iFind the ratio of 40 cm to 3 m.!i", {"1 : 15", "4 : 15", "2 : 15", "1 : 3", "2 : 5"},
         RatioLines("3 m = 3#m100 cm = 300 cm", "40 cm to 3 m", "40 cm : 300 cm",
                    Note("Drop the units and divide both terms by 10"), 4, 30, 2, "2 : 15"),
         12},
        {"tenths of a metre: no conversion line, two rows fewer", "QRAP22", 12, {.y = 35, .z = 2, .u = 5},
         {P, P, P, P}, "!iFind the ratio of 3.5 m to 2 m.!i", {"2 : 1", "9 : 4", "7 : 4", "5 : 2", "11 : 4"},
         RatioLines("", "3.5 m to 2 m", "3.5 m : 2 m", Note("Drop the units and multiply both terms by 10"), 35, 20,
                    5, "7 : 4"),
         10},
        {"the same above item 25", "QRAP22", 27, {.y = 35, .z = 2, .u = 5}, {P, P, P, P},
         "!iFind the ratio of 3.5 m to 2 m.!i", {"2 : 1", "9 : 4", "7 : 4", "5 : 2", "11 : 4"},
         RatioLines("", "3.5 m to 2 m", "3.5 m : 2 m", Note("Drop the units and multiply both terms by 10"), 35, 20,
                    5, "7 : 4"),
         10},
        {"metres to a kilometre: a first term below 1 goes up", "QRAP22", 16, {.y = 125, .z = 1, .u = 125},
         {M, M, M, M}, "!iFind the ratio of 125 m to 1 km.!i", {"1 : 4", "3 : 8", "1 : 8", "1 : 2", "5 : 8"},
         RatioLines("1 km = 1#m1000 m = 1000 m", "125 m to 1 km", "125 m : 1000 m", kDrop, 125, 1000, 125, "1 : 8"),
         12},
        {"kilometres first", "QRAP22", 20, {.y = 125, .z = 2, .u = 125}, {P, M, P, M},
         "!iFind the ratio of 2 km to 125 m.!i", {"17 : 1", "14 : 1", "16 : 1", "19 : 1", "12 : 1"},
         RatioLines("2 km = 2#m1000 m = 2000 m", "2 km to 125 m", "2000 m : 125 m", kDrop, 2000, 125, 125, "16 : 1"),
         12},
        {"millimetres to centimetres above item 25", "QRAP22", 30, {.y = 6, .z = 2, .u = 2}, {P, M, P, M},
         "!iFind the ratio of 6 mm to 2 cm.!i", {"2 : 5", "1 : 10", "3 : 10", "3 : 5", "7 : 10"},
         RatioLines("2 cm = 2#m10 mm = 20 mm", "6 mm to 2 cm", "6 mm : 20 mm", kDrop, 6, 20, 2, "3 : 10"), 12},
    };
    RunExamples(examples);
}

// A conversion line appears where the two units differ and takes two rows: 12 rows with it, 10 for
// temperatures, capacities and masses. Times are written in full in the question but may be short
// in the working, so 20 minutes to 1 hour becomes 20 min to 1 h.
TEST_F(RatioTest, QuantitiesInTwoUnits) {
    // The second given value is not always in the unit that the question names. For the hour, the
    // minute, the day and the year it is already converted (60, 60, 24, 365), while 4 weeks, 3
    // years and 1 dollar are given as 4, 3 and 1 and converted in the working. A new example has
    // to follow the habit of its item.
    const Example examples[] = {
        {"cents to a dollar", "QRAP23", 1, {.y = 25, .z = 1, .u = 25}, {P, P, P, P},
         QString::fromUtf8("!iFind the ratio of 25¢ to $1.!i"), {"1 : 2", "3 : 4", "1 : 4", "1 : 1", "5 : 4"},
         RatioLines(QString::fromUtf8("$1 = 1#m100¢ = 100¢"), QString::fromUtf8("25¢ to $1"),
                    QString::fromUtf8("25¢ : 100¢"), kDrop, 25, 100, 25, "1 : 4"),
         12},
        {"minutes to an hour, named short in the working", "QRAP23", 7, {.y = 20, .z = 60, .u = 20}, {P, P, P, P},
         "!iFind the ratio of 20 minutes to 1 hour.!i", {"2 : 3", "1 : 1", "1 : 3", "4 : 3", "5 : 3"},
         RatioLines("1 h = 60 min", "20 min to 1 h", "20 min : 60 min", kDrop, 20, 60, 20, "1 : 3"), 12},
        {"seconds to a minute", "QRAP23", 9, {.y = 45, .z = 60, .u = 15}, {P, P, P, P},
         "!iFind the ratio of 45 seconds to 1 minute.!i", {"1 : 1", "5 : 4", "3 : 4", "3 : 2", "7 : 4"},
         RatioLines("1 min = 60 s", "45 s to 1 min", "45 s : 60 s", kDrop, 45, 60, 15, "3 : 4"), 12},
        {"days to weeks", "QRAP23", 12, {.y = 14, .z = 4, .u = 14}, {P, P, P, P},
         "!iFind the ratio of 14 days to 4 weeks.!i", {"1 : 1", "3 : 2", "1 : 2", "2 : 1", "5 : 2"},
         RatioLines("4 weeks = 4#m7 days = 28 days", "14 days to 4 weeks", "14 days : 28 days", kDrop, 14, 28, 14,
                    "1 : 2"),
         12},
        {"months to years", "QRAP23", 18, {.y = 9, .z = 3, .u = 9}, {P, P, P, P},
         "!iFind the ratio of 9 months to 3 years.!i", {"1 : 2", "3 : 4", "1 : 4", "1 : 1", "5 : 4"},
         RatioLines("3 years = 3#m12 months = 36 months", "9 months to 3 years", "9 months : 36 months", kDrop, 9, 36,
                    9, "1 : 4"),
         12},
        {"temperatures: no conversion line", "QRAP23", 21, {.y = 16, .z = 44, .u = 4}, {P, M, P, M},
         "!iFind the ratio of 16!dC to 44!dC.!i", {"5 : 11", "2 : 11", "4 : 11", "7 : 11", "8 : 11"},
         RatioLines("", "16!dC to 44!dC", "16!dC : 44!dC", kDrop, 16, 44, 4, "4 : 11"), 10},
        {"capacities above item 30", "QRAP23", 37, {.y = 12, .z = 18, .u = 6}, {M, M, M, M},
         "!iFind the ratio of 12 L to 18 L.!i", {"1 : 3", "4 : 3", "2 : 3", "5 : 3", "2 : 1"},
         RatioLines("", "12 L to 18 L", "12 L : 18 L", kDrop, 12, 18, 6, "2 : 3"), 10},
        {"masses", "QRAP23", 25, {.y = 30, .z = 45, .u = 15}, {P, P, P, P}, "!iFind the ratio of 30 kg to 45 kg.!i",
         {"1 : 1", "4 : 3", "2 : 3", "5 : 3", "2 : 1"},
         RatioLines("", "30 kg to 45 kg", "30 kg : 45 kg", kDrop, 30, 45, 15, "2 : 3"), 10},
        {"days to a year", "QRAP23", 28, {.y = 145, .z = 365, .u = 5}, {P, M, P, M},
         "!iFind the ratio of 145 days to 1 non#-leap year.!i", {"30 : 73", "27 : 73", "29 : 73", "32 : 73", "25 : 73"},
         RatioLines("1 year = 365 days", "145 days to 1 year", "145 days : 365 days", kDrop, 145, 365, 5, "29 : 73"),
         12},
        {"hours to a day above item 30", "QRAP23", 40, {.y = 8, .z = 24, .u = 8}, {P, P, P, P},
         "!iFind the ratio of 8 hours to 1 day.!i", {"2 : 3", "1 : 1", "1 : 3", "4 : 3", "5 : 3"},
         RatioLines("1 day = 24 h", "8 h to 1 day", "8 h : 24 h", kDrop, 8, 24, 8, "1 : 3"), 12},
    };
    RunExamples(examples);
}

// Unlike the other ratio codes, this one keeps a picture with the question, and its choices are
// left unreduced because they stand for counts of shapes: 4 : 6 is not shortened to 2 : 3.
TEST_F(RatioTest, ShapesInAPicture) {
    // The comparison below cuts off the first three characters, since the same break already
    // stands before the empty rows that hold the picture.
    const QString heading = QStringLiteral("@&&#g000000255#bSolution:#b#g000000000@&");
    const struct {
        const char* name;
        // The first two numbers are the counts and the last two select the shapes: 2 and 3 bring
        // circles and triangles, 12 and 4 dodecagons and squares. All four return in the picture
        // text.
        Values values;
        // Three signs are enough here, because the first wrong choice is the swapped ratio
        // whatever the signs are.
        QVector<double> signs;
        QString question;
        // For 7 : 2 the second choice takes one from both counts, 6 : 1. Taking two from both
        // would leave 5 : 0, so just the first count moves and the choice is 5 : 2. The last one
        // is the swapped pair with one added to each, 3 : 8.
        QStringList choices;
        QString working;
        // Stops before the closing mark of the last count; the check adds it, together with the
        // opening part that both cases share.
        QString picture;
    } cases[] = {
        {"circles to triangles",
         {.y = 3, .z = 5, .u = 2, .v = 3},
         {P, M, P},
         "!iFind the ratio of circles to triangles.!i",
         {"5 : 3", "4 : 6", "3 : 5", "1 : 3", "6 : 4"},
         "!icircles : triangles = !i3 : 5@&&",
         "<Quan1>2</Quan1><Quan2>3</Quan2><NumQuan1>3</NumQuan1><NumQuan2>5"},
        {"seven of the first shape: the moves turn down, and one that would leave no squares moves the first "
         "count alone",
         {.y = 7, .z = 2, .u = 12, .v = 4},
         {P, P, P},
         "!iFind the ratio of dodecagons to squares.!i",
         {"2 : 7", "6 : 1", "7 : 2", "5 : 2", "3 : 8"},
         "!idodecagons : squares = !i7 : 2@&&",
         "<Quan1>12</Quan1><Quan2>4</Quan2><NumQuan1>7</NumQuan1><NumQuan2>2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session();
        const Outcome o = Run(QStringLiteral("QRAP18"), 1, c.values, Kind::Interactive, c.signs);
        EXPECT_EQ(o.question, Framed(c.question));
        EXPECT_EQ(o.choices, c.choices);
        EXPECT_EQ(o.letter, QStringLiteral("C"));
        EXPECT_EQ(o.x, c.choices[2]);
        EXPECT_EQ(o.count, 1);
        EXPECT_EQ(o.scriptLeft, 0);
        // The question has 13 base rows and an interactive run adds 2. The worksheet test below
        // finds 2 fewer than the base instead.
        EXPECT_EQ(o.correctDown, 13 + 2);
        // Seven empty rows hold the picture between the question and the heading.
        EXPECT_TRUE(o.solution.startsWith(o.question + QStringLiteral("@&&@&&&&&&&") + heading.mid(3) + c.working))
            << o.solution.toStdString();
        // The question is kept with the picture at the left, where the solution shows it.
        EXPECT_EQ(o.storedGraphics,
                  QStringLiteral("<o>CompQuan</o><XPos>20</XPos><YPos>71</YPos>") + c.picture + "</NumQuan2>");
    }
}

// Every count of the picture, each way the moves are drawn: the five choices are five
// different ratios of two counts of shapes, never a count of 0 or below.
TEST_F(RatioTest, EveryChoiceOfTheShapesQuestionIsARatioOfShapes) {
    // Anchored at both ends, so a negative count such as -1 : 3 or any extra text fails to match.
    static const QRegularExpression ratio(QStringLiteral("^(\\d+) : (\\d+)$"));
    // With 42 pairs of unequal counts, these four sign sets make 168 runs.
    const QVector<double> draws[] = {{P, P, P}, {M, M, M}, {P, M, P}, {M, P, M}};
    for (int y = 1; y <= 7; ++y)
        for (int z = 1; z <= 7; ++z) {
            // Equal counts are left out because their swapped ratio is the correct one again: 3 :
            // 3 could not give five different choices.
            if (y == z) continue;
            for (const QVector<double>& signs : draws) {
                // Names the counts and signs in a failure message; without it a failing run could
                // not be told from the others.
                SCOPED_TRACE(QStringLiteral("%1 : %2, signs %3 %4 %5")
                                 .arg(y)
                                 .arg(z)
                                 .arg(signs[0])
                                 .arg(signs[1])
                                 .arg(signs[2])
                                 .toStdString());
                Session();
                const Outcome o = Run(QStringLiteral("QRAP18"), 1, {.y = y, .z = z, .u = 3, .v = 4},
                                      Kind::Interactive, signs);
                // Stops the test at once, since the checks below mean little without five choices.
                ASSERT_EQ(o.choices.size(), 5);
                EXPECT_EQ(QSet<QString>(o.choices.begin(), o.choices.end()).size(), 5)
                    << o.choices.join(" | ").toStdString();
                for (const QString& choice : o.choices) {
                    const QRegularExpressionMatch m = ratio.match(choice);
                    ASSERT_TRUE(m.hasMatch()) << choice.toStdString();
                    // The pattern also accepts 0, so the lower limit of 1 needs its own check on
                    // both terms.
                    EXPECT_GE(m.captured(1).toInt(), 1) << choice.toStdString();
                    EXPECT_GE(m.captured(2).toInt(), 1) << choice.toStdString();
                }
            }
        }
}

// The same question is run in three kinds to compare where the picture goes. Its height is 71 in
// the interactive and example runs and 41 on a worksheet, and just the interactive run draws it at
// 150 across while keeping a copy at 20.
TEST_F(RatioTest, TheShapesQuestionOnSheets) {
    const Values values{.y = 3, .z = 5, .u = 2, .v = 3};
    const QString picture = QStringLiteral(
        "<o>CompQuan</o><XPos>20</XPos><YPos>%1</YPos><Quan1>2</Quan1><Quan2>3</Quan2><NumQuan1>3</NumQuan1>"
        "<NumQuan2>5</NumQuan2>");
    {
        SCOPED_TRACE("interactive: the picture right of the choices");
        Session();
        Run(QStringLiteral("QRAP18"), 1, values, Kind::Interactive);
        EXPECT_EQ(AlgebraCompKestal::P().AP7, picture.arg(71));
        // The search text includes the marks around the number, so the horizontal position alone
        // is replaced and the rest has to equal the kept picture.
        EXPECT_EQ(AlgebraCompKestal::P().GraphicsStr, QString(picture.arg(71)).replace(
                                                          QStringLiteral("<XPos>20<"), QStringLiteral("<XPos>150<")));
    }
    {
        SCOPED_TRACE("worksheet: seven empty rows, the picture higher, no working");
        Session();
        const Outcome o = Run(QStringLiteral("QRAP18"), 1, values, Kind::Worksheet);
        // With no solution to hold them, the empty rows for the picture belong to the question
        // itself.
        EXPECT_TRUE(o.question.endsWith(QStringLiteral("triangles.!i&&&&&&&"))) << o.question.toStdString();
        EXPECT_EQ(AlgebraCompKestal::P().GraphicsStr, picture.arg(41));
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:")));
        EXPECT_EQ(o.correctDown + 2, 13);
    }
    {
        SCOPED_TRACE("example sheet: the working under the picture at the left");
        Session();
        const Outcome o = Run(QStringLiteral("QRAP18"), 1, values, Kind::Example);
        EXPECT_TRUE(o.question.endsWith(QStringLiteral("triangles.!i"))) << o.question.toStdString();
        EXPECT_TRUE(o.solution.contains(QStringLiteral("!icircles : triangles = !i3 : 5@&&")));
        EXPECT_EQ(AlgebraCompKestal::P().GraphicsStr, picture.arg(71));
    }
}

// On a worksheet nothing is marked or written and every code reserves its base rows;
// the builders still leave the correct ratio's terms in r and s.
TEST_F(RatioTest, WorksheetsAndTheTermsLeftInRAndS) {
    // The expected pair is the simplified ratio, in the order of the question: 3.5 m to 2 m
    // becomes 35 : 20 and, divided by 5, 7 : 4; 2 km to 125 m becomes 2000 : 125, then 16 : 1.
    const struct {
        const char* code;
        int item;
        Values values;
        int r, s;
    } cases[] = {
        {"QRAP22", 12, {.y = 35, .z = 2, .u = 5}, 7, 4},
        {"QRAP22", 20, {.y = 125, .z = 2, .u = 125}, 16, 1},
        {"QRAP23", 1, {.y = 25, .z = 1, .u = 25}, 1, 4},
        {"QRAP23", 21, {.y = 16, .z = 44, .u = 4}, 4, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 item %2").arg(c.code).arg(c.item).toStdString());
        Session();
        auto& K = AlgebraCompKestal::P();
        // Set to a value other than 0 beforehand, so that the 0 expected below shows that the run
        // itself resets it.
        K.Adjdown = 5;
        const Outcome o = Run(QString::fromLatin1(c.code), c.item, c.values, Kind::Worksheet);
        EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:")));
        EXPECT_EQ(o.count, 0);
        // The base is 12 rows for every case, even for the two without a conversion line, whose
        // interactive examples expect 10.
        EXPECT_EQ(o.correctDown + 2, 12);
        EXPECT_EQ(K.Adjdown, 0);
        EXPECT_EQ(K.r, c.r);
        EXPECT_EQ(K.s, c.s);
    }
}

} // namespace
