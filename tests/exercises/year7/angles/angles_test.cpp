// Naming angles, types of angle and bearings through the real question cycle: worked
// examples from the drawn values to the question, the five lettered choices, the correct
// letter, the worked solution with its marking, the diagram and the rows the answer
// takes; the rows every output mode reserves; and the sheets, where nothing is marked.
#include "GeometryTestSupport.h"

#include "ControlStructure.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"

#include <QRegularExpression>

using namespace GeometryTest;

namespace {

// Runs single rows of given values through RunSet, mostly one question at a time, and compares
// what is left in the shared AlgebraCompKestal state and in the scripted ui with texts written out
// by hand. Worked examples script the random numbers first, so the order of the choices and the
// wrong answers are known in advance. The marking, rows and sheet tests run several cases or
// output modes in one test, so they call SetUp and replace ui before each run. The stored answer
// is compared as one exact string in which this heading stands between the question and the
// working.
const QString kHeading = QStringLiteral("#g000000255#bSolution:#b#g000000000@&");
// Comes directly after the working in the stored answer, with nothing added between them, so the
// working of each example has to end with its own "@&&".
const QString kCorrectLine = QStringLiteral("!iWell done.  Your answer is correct.!i");

// The number in the frame is the row's item and not its place in the set: a set of one row at item
// 4 is expected to read "Question 4".
QString Framed(const QString& text, int item) {
    return QStringLiteral("#g000000255#b!iQuestion %1!i#b@#g000000000&").arg(item) + text;
}

// Fields not named here keep their defaults. The third argument is left out for QGEO27, QGEO28 and
// QGEO36, whose rows give two values, and given for QGEO37 and QGEO38.
Values V(int y, int z, int u = 0) {
    Values values;
    values.y = y;
    values.z = z;
    values.u = u;
    return values;
}

// One question with its scripted draws and everything it should leave behind. The entries in
// Examples() are filled by position, so a new or moved field means changing every entry.
struct Example {
    const char* name;
    Row row;
    // Random numbers the builder takes after the slots: signs (below 0.5 minus) and
    // whole numbers (1 + Floor(12 r) from 1 to 12).
    QVector<double> builder;
    // Goes to SlotScript to place the correct choice, and is then compared with the letter the ui
    // recorded.
    QString letter;      // slot of the correct choice
    // Framed adds the number and colours, so this text must not contain them.
    QString question;    // the question text, before the cycle frames it
    // Kept in building order so that an entry reads the same whatever slot is correct; the test
    // rearranges the texts into slots A to E before comparing.
    QStringList choices; // the correct text, then wrong 1 to 4
    QString graphics;    // the diagram stored with the answered question
    // Ends just before the marking line, so the line breaks that separate the two belong here.
    QString working;     // after the heading "Solution:", before the marking
    // Blank rows that fill up a short working. The one-line QGEO36 answer has seven "&" here and
    // the long one two, and the five extra make up for the five rows the long working takes, so
    // both reserve 12.
    QString tail;        // after the marking
    // The rows of the answer alone, two fewer than CorrectDown holds after the run.
    int rows;            // rows the answered question takes
};

// These three questions read the same for every drawn value. QGEO37 and QGEO38 put the bearing
// into the question itself, so their texts are written out in each example.
const QString kNameQuestion = QStringLiteral("!iName the angle in the given diagram.!i");
const QString kTypeQuestion = QStringLiteral("!iState the type of angle in the given diagram.!i");
const QString kBearingQuestion =
    QStringLiteral("!iState the bearing of point !iP!i in the following diagram.!i");

// Builds the stored diagram text, which is compared character for character, so the order of the
// tags matters. A height of 144, used by the naming examples, goes with XPos 400; the heights 132
// and 88 of the type examples go with 450. Straight angles and perigons use 88 with index 4, the
// other types 132 with index 6.
QString AngleType(int yPos, int angle, int index) {
    return QStringLiteral(
               "<o>AngleType</o><XPos>%1</XPos><YPos>%2</YPos><AngleB>%3</AngleB><GetIndex>%4</GetIndex>")
        .arg(yPos == 144 ? 400 : 450)
        .arg(yPos)
        .arg(angle)
        .arg(index);
}

// PassV is fixed at 0 because V() leaves that value at its default. The place of this block
// differs by code: QGEO36 has it before the angle tags, QGEO37 and QGEO38 at the very end.
QString Passed(int y, int z, int u) {
    return QStringLiteral("<PassY>%1</PassY><PassZ>%2</PassZ><PassU>%3</PassU><PassV>0</PassV>")
        .arg(y)
        .arg(z)
        .arg(u);
}

// The reasoning from a cardinal point to the true bearing.
QString FromCardinal(const QString& cardinal, int angle, const QString& relation, const QString& working,
                     int bearing) {
    // The bearing is written without leading zeros, which suits the three callers with 130, 315
    // and 320. A bearing below 100 needs three figures, such as 040, and those examples spell out
    // their one-line working instead. The closing sentence that repeats the bearing is added by
    // the caller.
    return QStringLiteral("!iThe cardinal point ") + cardinal +
           QStringLiteral(".  It is clear from the&diagram that "
                          "the required angle is ") +
           QString::number(angle) + QStringLiteral("!d ") + relation +
           QStringLiteral(".  So, the&angle between the north line and the line joining the centre "
                          "of!i@&!ithe compass to point !iP!i is ") +
           working + QStringLiteral(" = ") + QString::number(bearing) + QStringLiteral("!d.!i");
}

QList<Example> Examples() {
    // Six names for five slots, so each type question leaves one out: the perigon when the answer
    // is acute, obtuse or reflex, and the acute angle when it is right, straight or a perigon.
    const QString obtuse = QStringLiteral("!iobtuse angle!i");
    const QString acute = QStringLiteral("!iacute angle!i");
    const QString right = QStringLiteral("!iright angle!i");
    const QString straight = QStringLiteral("!istraight angle!i");
    const QString reflex = QStringLiteral("!ireflex angle!i");
    const QString perigon = QStringLiteral("!iperigon or revolution!i");
    return {
        // --- Naming angles ---
        {"name below 180: five of the six orders, never the other arm's CBA",
         {"QGEO27", 1, V(1, 60)},
         {},
         "C",
         kNameQuestion,
         {"!aABC", "!aACB", "!aCAB", "!aBAC", "!aBCA"},
         AngleType(144, 60, 1),
         "!iThe name of the angle is !i!aABC.@&&",
         "",
         6},
        {"name of a reflex angle; its non-reflex name is a wrong choice",
         {"QGEO27", 4, V(1, 300)},
         {},
         "A",
         kNameQuestion,
         {"!ireflex !i!aABC", "!aABC", "!ireflex !i!aCAB", "!aBAC", "!ireflex !i!aBAC"},
         AngleType(144, 300, 1),
         "!iThe name of the angle is !i!ireflex !i!aABC.@&&",
         "",
         6},
        {"name skips the letter O",
         {"QGEO27", 5, V(13, 135)},
         {},
         "E",
         kNameQuestion,
         {"!aMNP", "!aMPN", "!aPMN", "!aNMP", "!aNPM"},
         AngleType(144, 135, 13),
         "!iThe name of the angle is !i!aMNP.@&&",
         "",
         6},
        {"name with the last letters",
         {"QGEO27", 6, V(23, 45)},
         {},
         "B",
         kNameQuestion,
         {"!aXYZ", "!aXZY", "!aZXY", "!aYXZ", "!aYZX"},
         AngleType(144, 45, 23),
         "!iThe name of the angle is !i!aXYZ.@&&",
         "",
         6},
        // --- Types of angle ---
        {"obtuse angle",
         {"QGEO28", 1, V(135, 0)},
         {},
         "D",
         kTypeQuestion,
         {obtuse, acute, right, straight, reflex},
         AngleType(132, 135, 6),
         "!iThe angle is greater than 90!d and less than 180!d.&So, the angle is an !i!iobtuse angle!i.@&&",
         "",
         7},
        {"acute angle",
         {"QGEO28", 2, V(30, 0)},
         {},
         "A",
         kTypeQuestion,
         {acute, right, obtuse, straight, reflex},
         AngleType(132, 30, 6),
         "!iThe angle is greater than 0!d and less than 90!d.&So, the angle is an !i!iacute angle!i.@&&",
         "",
         7},
        {"right angle: a, and no acute choice",
         {"QGEO28", 8, V(90, 0)},
         {},
         "B",
         kTypeQuestion,
         {right, perigon, obtuse, straight, reflex},
         AngleType(132, 90, 6),
         "!iThe angle equals 90!d.&So, the angle is a !i!iright angle!i.@&&",
         "",
         7},
        {"straight angle drawn two rows higher",
         {"QGEO28", 9, V(180, 0)},
         {},
         "C",
         kTypeQuestion,
         {straight, perigon, right, obtuse, reflex},
         AngleType(88, 180, 4),
         "!iThe angle is 180!d.&So, the angle is a !i!istraight angle!i.@&&",
         "",
         7},
        {"reflex angle",
         {"QGEO28", 3, V(240, 0)},
         {},
         "E",
         kTypeQuestion,
         {reflex, acute, right, obtuse, straight},
         AngleType(132, 240, 6),
         "!iThe angle is greater than 180!d and less than 360!d.&So, the angle is a !i!ireflex angle!i.@&&",
         "",
         7},
        {"perigon",
         {"QGEO28", 10, V(360, 0)},
         {},
         "A",
         kTypeQuestion,
         {perigon, right, obtuse, straight, reflex},
         AngleType(88, 360, 4),
         "!iThe angle is 360!d.&So, the angle is a !i!iperigon or revolution!i.@&&",
         "",
         7},
        // --- Bearings ---
        {"bearing east and south of east",
         {"QGEO36", 3, V(40, 3)},
         {0.9, 0.1, 0.9}, // 131, 128, 141
         "B",
         kBearingQuestion,
         {"130!d", "131!d", "128!d", "141!d", "140!d"},
         "<o>Compass</o><XPos>500</XPos><YPos>66</YPos><Direction>SE</Direction><DiagLabel></DiagLabel>" +
             Passed(40, 3, 0) + "<AngNearWE>40</AngNearWE><BearAns>130</BearAns><ShowAns>True</ShowAns>",
         FromCardinal("E corresponds to 90!d", 40, "more than 90!d", "90!d + 40!d", 130) +
             "@&&!iSo, the bearing of point !iP!i is 130!d.!i@&&",
         "&&",
         12},
        {"bearing measured from north: one line, three figures",
         {"QGEO36", 1, V(40, 1)},
         {0.9, 0.9, 0.1}, // 41, 42, 49
         "D",
         kBearingQuestion,
         {"040!d", "041!d", "042!d", "049!d", "050!d"},
         "<o>Compass</o><XPos>500</XPos><YPos>66</YPos><Direction>NE</Direction><DiagLabel></DiagLabel>" +
             Passed(40, 1, 0) + "<AngNearNS>40</AngNearNS><BearAns>40</BearAns><ShowAns>True</ShowAns>",
         "!iThe bearing of point !iP!i is 040!d.!i@&&",
         "&&&&&&&",
         12},
        {"bearing at 45 degrees: the complement repeats the answer and is redrawn",
         {"QGEO36", 8, V(45, 8)},
         {0.9, 0.1, 0.1, 0.5}, // 316, 313, 314, then 7 for the repeated 315
         "E",
         kBearingQuestion,
         {"315!d", "316!d", "313!d", "314!d", "007!d"},
         "<o>Compass</o><XPos>500</XPos><YPos>66</YPos><Direction>NW</Direction><DiagLabel></DiagLabel>" +
             Passed(45, 8, 0) + "<AngNearNS>45</AngNearNS><BearAns>315</BearAns><ShowAns>True</ShowAns>",
         FromCardinal("N corresponds to 360!d", 45, "less than 360!d", "360!d - 45!d", 315) +
             "@&&!iSo, the bearing of point !iP!i is 315!d.!i@&&",
         "&&",
         12},
        {"direction south of east",
         {"QGEO37", 2, V(40, 4, 2)},
         {0.9, 0.5, 0.1}, // quadrants 3, 4 and 1
         "C",
         "!iDescribe the bearing 140!d as a direction.!i",
         {"!iS40!dE!i", "!iS40!dW!i", "!iN40!dW!i", "!iS50!dE!i", "!iN50!dE!i"},
         "<o>Compass</o><XPos>50</XPos><YPos>137</YPos><Direction>SE</Direction><DiagLabel></DiagLabel>"
         "<Bord>40</Bord><AngNearNS>40</AngNearNS><BearAns>140</BearAns><ShowAns>True</ShowAns>"
         "<BearLbl>140</BearLbl>" +
             Passed(40, 4, 2),
         "!iThe position of a point !iP!i on a bearing of 140!d is shown in the following diagram.!i@&&&&&&&&&&&"
         "!iThe position of the point !iP!i is 180!d - 140!d = 40!d east of south.!i@&!iSo, the direction is "
         "!i!iS40!dE!i.@&&",
         "",
         18},
        {"direction east of north has no working",
         {"QGEO37", 1, V(40, 1, 1)},
         {0.1, 0.1, 0.1}, // quadrant 1 only has the neighbour 2
         "A",
         "!iDescribe the bearing 040!d as a direction.!i",
         {"!iN40!dE!i", "!iS40!dE!i", "!iS40!dW!i", "!iN50!dE!i", "!iS50!dE!i"},
         "<o>Compass</o><XPos>50</XPos><YPos>137</YPos><Direction>NE</Direction><DiagLabel></DiagLabel>"
         "<Bord>40</Bord><AngNearNS>40</AngNearNS><BearAns>40</BearAns><ShowAns>True</ShowAns>"
         "<BearLbl>040</BearLbl>" +
             Passed(40, 1, 1),
         "!iThe position of a point !iP!i on a bearing of 040!d is shown in the following diagram.!i@&&&&&&&&&&&"
         "!iThe position of the point !iP!i is 40!d east of north.!i@&!iSo, the direction is !i!iN40!dE!i.@&&",
         "",
         18},
        {"direction at 45 degrees: every quadrant, the answer's redrawn as a number",
         {"QGEO37", 3, V(45, 5, 3)},
         {0.5},
         "D",
         "!iDescribe the bearing 225!d as a direction.!i",
         {"!iS45!dW!i", "!iN45!dE!i", "!iS45!dE!i", "7", "!iN45!dW!i"},
         "<o>Compass</o><XPos>50</XPos><YPos>137</YPos><Direction>SW</Direction><DiagLabel></DiagLabel>"
         "<Bord>40</Bord><AngNearNS>45</AngNearNS><BearAns>225</BearAns><ShowAns>True</ShowAns>"
         "<BearLbl>225</BearLbl>" +
             Passed(45, 5, 3),
         "!iThe position of a point !iP!i on a bearing of 225!d is shown in the following diagram.!i@&&&&&&&&&&&"
         "!iThe position of the point !iP!i is 225!d - 180!d = 45!d west of south.!i@&!iSo, the direction is "
         "!i!iS45!dW!i.@&&",
         "",
         18},
        {"conventional bearing north of west as a true bearing",
         {"QGEO38", 4, V(40, 8, 4)},
         {0.9, 0.1, 0.9}, // 321, 318, 311
         "B",
         "!iWrite the conventional bearing !i!iN40!dW!i!i as a true bearing.!i",
         {"320!d", "321!d", "318!d", "311!d", "310!d"},
         "<o>Compass</o><XPos>500</XPos><YPos>66</YPos><Direction>NW</Direction><DiagLabel></DiagLabel>"
         "<Bord>40</Bord><AngNearNS>40</AngNearNS><BearAns>320</BearAns><ShowAns>True</ShowAns>"
         "<BearLbl>320</BearLbl>" +
             Passed(40, 8, 4),
         "!iThe position of a point !iP!i on a conventional bearing of !i!iN40!dW!i!i&is shown in the "
         "accompanying diagram.!i&" +
             FromCardinal("N corresponds to 360!d", 40, "less than 360!d", "360!d - 40!d", 320) +
             "@&&!iSo, the true bearing of point !iP!i is 320!d.!i@&&",
         "",
         13},
        {"conventional bearing east of north: one line",
         {"QGEO38", 1, V(36, 1, 1)},
         {0.1, 0.9, 0.9}, // 35, 38, 55
         "C",
         "!iWrite the conventional bearing !i!iN36!dE!i!i as a true bearing.!i",
         {"036!d", "035!d", "038!d", "055!d", "054!d"},
         "<o>Compass</o><XPos>500</XPos><YPos>66</YPos><Direction>NE</Direction><DiagLabel></DiagLabel>"
         "<Bord>40</Bord><AngNearNS>36</AngNearNS><BearAns>36</BearAns><ShowAns>True</ShowAns>"
         "<BearLbl>36</BearLbl>" +
             Passed(36, 1, 1),
         "!iThe position of a point !iP!i on a conventional bearing of !i!iN36!dE!i!i&is shown in the "
         "accompanying diagram.!i&!iThe true bearing of point !iP!i is 036!d.!i@&&",
         "&&&&&",
         12},
    };
}

// GoogleTest finds this by argument lookup and shows the example's name in its reports; without it
// a struct of this kind is printed as raw bytes.
void PrintTo(const Example& e, std::ostream* os) {
    *os << e.name;
}

// Each example is a test of its own, so the fixture's set-up runs before each one and a failure in
// one does not hide the others.
class WorkedExampleTest : public Fixture, public ::testing::WithParamInterface<Example> {};

// Follows one answered question from its draws to the stored row. The ASSERT lines guard the reads
// after them, while the EXPECT lines let one run report every text that differs.
TEST_P(WorkedExampleTest, RunsThroughTheCycleAsWorked) {
    const Example& e = GetParam();
    auto& K = AlgebraCompKestal::P();
    // The slot draws must come first because the cycle takes them before the builder's own
    // numbers; in the other order the signs would decide where the choices go. The script has to
    // be set before RunSet starts drawing.
    K.StartRan.Script(SlotScript(e.letter) + e.builder);
    // Stops here if the set did not finish, since the state read below would not belong to a
    // completed question. The ui's messages tell why.
    ASSERT_TRUE(RunSet({e.row}, CycleTest::Kind::Interactive))
        << ui.messages.join(QLatin1Char('\n')).toStdString();

    const QString question = Framed(e.question, e.row.item);
    EXPECT_EQ(K.QuesStr, question);
    // Exactly one question was asked, which also makes the index 0 on the next line valid.
    ASSERT_EQ(ui.correctLetters.size(), 1);
    EXPECT_EQ(ui.correctLetters[0], e.letter);
    QStringList byLetter;
    // Index of the next wrong text; 0 is the correct one and is skipped. With the letter B the
    // slots become wrong 1, correct, wrong 2, wrong 3, wrong 4.
    int wrong = 1;
    for (const QString letter : {"A", "B", "C", "D", "E"})
        byLetter << (letter == e.letter ? e.choices[0] : e.choices[wrong++]);
    // value(0) gives an empty list when no choices were recorded, so the comparison fails instead
    // of reading out of range.
    EXPECT_EQ(ui.choiceSets.value(0), byLetter);
    EXPECT_TRUE(ui.contractBreaks.isEmpty()) << ui.contractBreaks.join(QLatin1Char('\n')).toStdString();
    // The value held for marking must be the same text as the correct choice, markup included.
    EXPECT_EQ(K.x.StringValue(), e.choices[0]);
    EXPECT_EQ(K.Count, 1);
    // Column 4 of the row holds the diagram as stored after answering, which is why the compass
    // examples expect ShowAns to be True.
    EXPECT_EQ(K.QuesAry(1, 4), e.graphics);
    // Column 2 holds the whole answered question in one string, so a missing break or a part out
    // of order fails here even when each part is right.
    EXPECT_EQ(K.QuesAry(1, 2),
              question + QStringLiteral("@&&") + kHeading + e.working + kCorrectLine + e.tail);
    // CorrectDown includes two rows beyond the answer's own: an example with 6 rows leaves it at
    // 8.
    EXPECT_EQ(K.CorrectDown - 2, e.rows);
}

INSTANTIATE_TEST_SUITE_P(Angles, WorkedExampleTest, ::testing::ValuesIn(Examples()),
                         [](const ::testing::TestParamInfo<Example>& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // be unique within the suite.
                             QString name = QString::fromLatin1(info.param.name);
                             // A whole run of other characters becomes one underscore, so "right
                             // angle: a, and no acute choice" turns into
                             // "right_angle_a_and_no_acute_choice". Two names that differ only in
                             // punctuation would clash.
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                          QStringLiteral("_"));
                             return name.toStdString();
                         });

// --- Marking -------------------------------------------------------------------------------

class AnglesMarkingTest : public Fixture {};

// Every wrong choice, the non-reflex name of a reflex angle among them, is marked
// incorrect and named in the response.
TEST_F(AnglesMarkingTest, AWrongChoiceIsMarkedIncorrect) {
    // One row of each code, all answered wrongly within a single test.
    for (const Row& row :
         {Row{"QGEO27", 1, V(1, 300)}, Row{"QGEO28", 1, V(135, 0)}, Row{"QGEO36", 2, V(40, 2)},
          Row{"QGEO37", 2, V(40, 4, 2)}, Row{"QGEO38", 3, V(40, 5, 3)}}) {
        SCOPED_TRACE(row.code.toStdString());
        // GoogleTest calls SetUp once per test, so the loop calls it again to keep the count and
        // stored rows of one code out of the next.
        SetUp();
        ui = AnsweringUi();
        // Has to follow the assignment above, which replaces the whole ui along with any script it
        // held.
        ui.script = {Step::Wrong};
        auto& K = AlgebraCompKestal::P();
        // Puts the correct choice at A. The four draws are more than some codes need: the naming
        // and type examples take none, and the others at 40 degrees take three.
        K.StartRan.Script(SlotScript(QStringLiteral("A")) + QVector<double>{0.9, 0.9, 0.9, 0.9});
        ASSERT_TRUE(RunSet({row}, CycleTest::Kind::Interactive));
        EXPECT_EQ(K.Count, 0);
        // With the correct choice at A, index 1 is slot B and holds the first wrong text. For the
        // reflex angle of QGEO27 that is the plain name "!aABC".
        const QString wrong = ui.choiceSets.value(0).value(1);
        // Looks only for the sentence that names the chosen answer; the working around it is not
        // compared here.
        EXPECT_TRUE(K.QuesAry(1, 2).contains(QStringLiteral("!iYour answer, !i") + wrong +
                                             QStringLiteral("!i, is incorrect.!i")))
            << K.QuesAry(1, 2).toStdString();
    }
}

// --- Rows reserved in each output mode ---------------------------------------------------

struct RowCase {
    // Used unchanged as the test name, so it may hold only letters, digits and underscores.
    const char* name;
    Row row;
    // Rows expected in each output mode, without the two extra ones. Solutions take one row more
    // than the worksheet in these cases, except true_bearing_from_south, which takes two more (10
    // against 8).
    int interactive, example, worksheet, solutions;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the same row once per output mode, so that the four counts of a case can be compared side
// by side.
class RowsTest : public Fixture, public ::testing::WithParamInterface<RowCase> {
  protected:
    // Starts from a fresh session and ui on each call, which lets one test call it four times in
    // any order. Nothing is scripted, as only the row count is read.
    int RowsIn(CycleTest::Kind kind) {
        SetUp();
        ui = AnsweringUi();
        // EXPECT is needed because the ASSERT macros return without a value and do not compile in
        // a function that returns int. After a failed run the count is still returned and
        // compared.
        EXPECT_TRUE(RunSet({GetParam().row}, kind)) << ui.messages.join(QLatin1Char('\n')).toStdString();
        return AlgebraCompKestal::P().CorrectDown - 2;
    }
};

// For bearing_from_east the four runs should give 12, 10, 8 and 9.
TEST_P(RowsTest, EveryModeReservesTheRowsOfItsWorking) {
    const RowCase& c = GetParam();
    EXPECT_EQ(RowsIn(CycleTest::Kind::Interactive), c.interactive);
    EXPECT_EQ(RowsIn(CycleTest::Kind::Example), c.example);
    EXPECT_EQ(RowsIn(CycleTest::Kind::Worksheet), c.worksheet);
    EXPECT_EQ(RowsIn(CycleTest::Kind::Solutions), c.solutions);
}

// clang-format off
const RowCase kRowCases[] = {
    // A sheet gives back the question's heading rows; these two diagrams keep theirs.
    {"name", {"QGEO27", 1, V(1, 60)}, 6, 6, 6, 7},
    {"type", {"QGEO28", 1, V(135, 0)}, 7, 6, 6, 7},
    {"type_straight", {"QGEO28", 9, V(180, 0)}, 7, 6, 6, 7},
    // The long working from a cardinal point takes five rows more; the one-line working
    // leaves room for the compass instead.
    {"bearing_from_east", {"QGEO36", 3, V(40, 3)}, 12, 10, 8, 9},
    {"bearing_from_north", {"QGEO36", 1, V(40, 1)}, 12, 10, 8, 9},
    {"direction", {"QGEO37", 2, V(40, 4, 2)}, 18, 16, 14, 15},
    {"true_bearing_from_south", {"QGEO38", 3, V(40, 5, 3)}, 13, 11, 8, 10},
    {"true_bearing_from_north", {"QGEO38", 1, V(36, 1, 1)}, 12, 10, 8, 9},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Angles, RowsTest, ::testing::ValuesIn(kRowCases),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             return std::string(info.param.name);
                         });

// --- Sheets ------------------------------------------------------------------------------------

class AnglesSheetTest : public Fixture {};

// A worksheet leaves room under the question and writes no working, nor does the pass
// that prints a worksheet with its solutions; a solution sheet writes the working with
// one more blank line.
TEST_F(AnglesSheetTest, WorksheetsLeaveRoomAndSolutionsWriteTheWorking) {
    // Both loops below share these rows: the solution loop reads the working, the worksheet loop
    // reads the room.
    struct Case {
        Row row;
        // Six "&" for QGEO27 and QGEO28 and ten for QGEO36. The QGEO37 and QGEO38 entries end in
        // question text instead, which shows that no blank rows follow it.
        QString room;    // the end of the worksheet question
        // Only the end is compared, because the full working is already covered by the worked
        // examples.
        QString working; // the end of the solution sheet's answer text
    } cases[] = {
        {{"QGEO27", 1, V(1, 60)}, "&&&&&&", "!iThe name of the angle is !i!aABC.@&&@&&"},
        {{"QGEO28", 1, V(135, 0)}, "&&&&&&", "!iobtuse angle!i.@&&@&&"},
        {{"QGEO36", 1, V(40, 1)}, "&&&&&&&&&&", "!iThe bearing of point !iP!i is 040!d.!i@&&&&&&&&&"},
        {{"QGEO37", 1, V(40, 1, 1)}, "direction.!i", "!iN40!dE!i.@&&"},
        {{"QGEO38", 1, V(36, 1, 1)}, "true bearing.!i", "036!d.!i@&&&&&&&"},
    };
    // First the solution sheets: the working is written, but no answer form opens and nothing is
    // counted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.code.toStdString());
        SetUp();
        ui = AnsweringUi();
        ASSERT_TRUE(RunSet({c.row}, CycleTest::Kind::Solutions))
            << ui.messages.join(QLatin1Char('\n')).toStdString();
        auto& K = AlgebraCompKestal::P();
        EXPECT_EQ(ui.answerForms, 0);
        EXPECT_EQ(K.Count, 0);
        // Comparing the end covers the last sentence and the blank rows after it together.
        EXPECT_TRUE(K.AnsStr.endsWith(c.working)) << K.AnsStr.toStdString();
        EXPECT_TRUE(K.AnsStr.contains(kHeading));
        // The solution sheet numbers the question as the worksheet does.
        EXPECT_TRUE(K.QuesStr.startsWith(QStringLiteral("#g000000255#b1.  #b#g000000000")))
            << K.QuesStr.toStdString();
    }
    // Then both worksheet kinds, over the same rows, each run in a new session so that no answer
    // text is carried over from the solution sheets.
    for (const auto kind : {CycleTest::Kind::Worksheet, CycleTest::Kind::WorksheetWithSolutions})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.row.code.toStdString());
            SetUp();
            ui = AnsweringUi();
            ASSERT_TRUE(RunSet({c.row}, kind));
            const auto& K = AlgebraCompKestal::P();
            EXPECT_TRUE(K.QuesStr.endsWith(c.room)) << K.QuesStr.toStdString();
            // The heading opens every working, so its absence shows that none was written.
            EXPECT_FALSE(K.AnsStr.contains(kHeading));
            // Nobody answers a worksheet, so the number of correct answers stays at zero.
            EXPECT_EQ(K.Count, 0);
        }
}

} // namespace
