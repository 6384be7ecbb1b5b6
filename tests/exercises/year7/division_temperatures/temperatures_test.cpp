// Temperatures on a number line: five drawn lines to choose from, marked by the label of
// the button pressed, and the correct line as the worked solution in every output kind.
#include "DivisionTemperaturesSupport.h"

#include "AlgebraCompKestal.h"
#include "DisplayWriters.h"
#include "UF_solution.h"

namespace DivTemp {
namespace {

using CycleTest::Kind;

// Perth 27, London 8, New Delhi 33, Toronto 4.
const Values kCities{27, 8, 33, 4};
// Letter and value alternate in the order of kCities, not in order of temperature. The wrong lines
// keep the values in these places and move the letters.
const QString kCorrect = QStringLiteral("P;27;L;8;D;33;T;4");
// The cities are listed by name, so the order here differs from that of the drawn data.
const QString kListed = QStringLiteral("&!i  London (L) 8!dC,   New Delhi (D) 33!dC,   Perth (P) 27!dC,   "
                                       "Toronto (T) 4!dC!i");

// The expected lines come from the program's own writer, so these tests pin the position, title
// and data handed to it rather than the format it writes.
QString Line(int yPos, const QString& title, const QString& data) {
    return Objects7and8::ParamNumberLine3(30, yPos, title, data);
}

class Temperatures : public Fixture {};

// The wrong lines exchange letters in pairs: A swaps P with D, B swaps L with T, D does both, and
// E swaps P with L and D with T. The lines start at 154 and stand 80 apart, down to 474.
TEST_F(Temperatures, InteractiveQuestionDrawsFiveLines) {
    const Outcome o = Run("QSLG14", 1, kCities, Kind::Interactive);
    EXPECT_EQ(o.question,
              Framed(QStringLiteral("!iDraw the number line for the temperatures of the cities given "
                                    "below and then identify it from the number&lines shown below.!i") +
                     kListed + UF::ShowMarks(true)));
    // Slots: the correct line at C, wrong lines 1 to 4 at A, B, D and E.
    const QStringList lines = {
        Line(154, QStringLiteral("!iNumber Line A!i"), QStringLiteral("D;27;L;8;P;33;T;4")),
        Line(234, QStringLiteral("!iNumber Line B!i"), QStringLiteral("P;27;T;8;D;33;L;4")),
        Line(314, QStringLiteral("!iNumber Line C!i"), kCorrect),
        Line(394, QStringLiteral("!iNumber Line D!i"), QStringLiteral("D;27;T;8;P;33;L;4")),
        Line(474, QStringLiteral("!iNumber Line E!i"), QStringLiteral("L;27;P;8;T;33;D;4")),
    };
    EXPECT_EQ(o.graphics, lines.join(QLatin1Char('@')));
    EXPECT_TRUE(o.graphics.contains(QStringLiteral("<LocalQues>QSLG14</LocalQues>")))
        << o.graphics.toStdString();
    EXPECT_EQ(o.x, QStringLiteral("!iNumber Line C!i"));
    // The choices have no text of their own, so x holds the label of the correct line and the
    // answer is compared with that.
    EXPECT_EQ(o.choices, QStringList(5, QString()));
    EXPECT_EQ(o.count, 1);
    EXPECT_EQ(o.marking, kCorrectLine);
    // Once answered, the row keeps just the correct line, moved to 186, instead of the five joined
    // ones.
    EXPECT_EQ(o.storedGraphics, Line(186, QStringLiteral("!iNumber Line C!i"), kCorrect));
    EXPECT_EQ(Working(o), QStringLiteral("@&&&&!iThe answer is !i!iNumber Line C!i.@&&"));
    EXPECT_EQ(o.correctDown, 12 + 2);
    EXPECT_EQ(o.scriptLeft, 0);
}

TEST_F(Temperatures, OnlyTheCorrectLabelIsMarkedCorrect) {
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        NewSession();
        // Must follow NewSession, which replaces ui and so resets the slot to 0, the correct one.
        ui.answerSlot = slot;
        const Outcome o = Run("QSLG14", 1, kCities, Kind::Interactive);
        EXPECT_EQ(o.count, slot == 3 ? 1 : 0);
        // Comparing the two truth values checks both directions: slot 3 must get the praise and
        // the other four must not.
        EXPECT_EQ(o.marking == kCorrectLine, slot == 3) << o.marking.toStdString();
    }
}

TEST_F(Temperatures, WorksheetAsksToDrawOnly) {
    const Outcome o = Run("QSLG14", 1, kCities, Kind::Worksheet);
    // Just the end is compared, which leaves the worksheet's own heading open. The sentence stops
    // before the request to identify a line, as no lines are drawn.
    EXPECT_TRUE(o.question.endsWith(
        QStringLiteral("!iDraw the number line for the temperatures of the cities given below.!i") + kListed +
        UF::ShowMarks(true)))
        << o.question.toStdString();
    EXPECT_TRUE(o.graphics.isEmpty()) << o.graphics.toStdString();
    EXPECT_FALSE(o.solution.contains(QStringLiteral("Solution:")));
    EXPECT_EQ(o.correctDown, 12 - 2);
}

TEST_F(Temperatures, SheetsShowTheUntitledLine) {
    struct Case {
        const char* name;
        Kind kind;
        int yPos;
        int rows; // 12 less 3 on sheets, less 1 more on the solution sheet
    };
    // The sheets differ in where the line stands and in their rows: 12 - 3 = 9 for the example,
    // and 9 - 1 = 8 for the solutions.
    const Case cases[] = {{"example sheet", Kind::Example, 149, 9},
                          {"solution sheet", Kind::Solutions, 119, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewSession();
        const Outcome o = Run("QSLG14", 1, kCities, c.kind);
        EXPECT_EQ(o.graphics, Line(c.yPos, QString(), kCorrect));
        // The text ends in empty rows right after the heading, because the drawn line is the whole
        // solution. With nothing to choose, the line has no title and x stays empty.
        EXPECT_TRUE(o.solution.endsWith(QStringLiteral("Solution:#b#g000000000@&@&&&&@&&")))
            << o.solution.toStdString();
        EXPECT_FALSE(o.solution.contains(QStringLiteral("The answer is")));
        EXPECT_EQ(o.x, QString());
        EXPECT_EQ(o.correctDown, c.rows);
    }
}

} // namespace
} // namespace DivTemp
