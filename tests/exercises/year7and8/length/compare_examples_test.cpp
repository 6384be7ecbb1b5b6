// Comparing five lengths in two units: the plain question (asked by the Year 7 generator
// on the shared set-up) and the three stories, with their choices and worked solutions,
// through the real question cycle.
#include "LengthTestSupport.h"

#include "UF_words.h"

#include "AlgebraCompKestal.h"

using namespace LengthTest;

namespace {

// Checks questions that give five lengths in two units and ask for the largest or the smallest.
// The tables pass the lengths in the smaller unit; the first, third and fifth appear in the larger
// one, and the expected working converts those three back, sorts all five and repeats the order in
// the units of the question. The later tests cover the worksheet rows and the sorted column that
// each question of a set leaves in ModeArray.
class CompareExamples : public Examples {};

// One length given in the larger unit converted into the smaller one, as the working
// writes it, with the empty line after it.
QString Converted(const QString& larger, const QString& inLarger, const QString& factor, const QString& smaller,
                  const QString& inSmaller) {
    // For 4.7 cm this gives 4.7 cm = 4.7 x 10 mm = 47 mm, with 1 cm = 10 mm as the note. The !i
    // marks are written here, so the units come in as plain text with a leading space and not as
    // the constants cm and mm, which bring their own marks.
    return "!i" + inLarger + larger + " = " + inLarger + "#m" + factor + smaller + "!i#{1!i!b1" + larger + " = " + factor +
           smaller + "!i#}1& = !i" + inSmaller + smaller + "!i@&&";
}

// Puts the name between !i marks, as the choices and the closing sentence show it. The question
// calls UF::NameString directly, because its text is already inside such a pair.
QString Name(int index) {
    return "!i" + UF::NameString(index, QStringLiteral("Name")) + "!i";
}

TEST_F(CompareExamples, FiveLengthsInTwoUnits) {
    // Both centimetre rows share this working, as asking for the smallest changes only the last
    // sentence. The conversions keep the order of the question; only the lines after them are
    // sorted.
    const QString largest = Converted(" cm", "4", "10", " mm", "40") + Converted(" cm", "4.7", "10", " mm", "47") +
                            Converted(" cm", "3.8", "10", " mm", "38") +
                            "!i33 mm < 38 mm < 40 mm < 45 mm < 47 mm!i&!t33" + mm + " < 3.8" + cm + " < 4" + cm +
                            " < 45" + mm + " < 4.7" + cm + "@&&";
    // The wrong choices run from short to long around the answer at C: for the largest, 33 mm, 3.8
    // cm, 4 cm and 45 mm surround 4.7 cm. An empty x means that x is the text at C.
    RunExamples({
        {"QPER18 item 1, largest: the choices are the five lengths in the units of the question",
         "QPER18", 1, {.y = 40, .z = 33, .u = 47, .v = 45, .w = 38, .t = 1}, {},
         "!iWhat is the largest length out of 4 cm, 33 mm, 4.7 cm, 45 mm and 3.8 cm?!i",
         {"33" + mm, "3.8" + cm, "4.7" + cm, "4" + cm, "45" + mm}, "",
         largest + "!t!iThe largest length is !i4.7" + cm + ".", 20},
        {"QPER18 item 1, smallest: the wrong choices are rows 2 to 5",
         "QPER18", 1, {.y = 40, .z = 33, .u = 47, .v = 45, .w = 38, .t = -1}, {},
         "!iWhat is the smallest length out of 4 cm, 33 mm, 4.7 cm, 45 mm and 3.8 cm?!i",
         {"3.8" + cm, "4" + cm, "33" + mm, "45" + mm, "4.7" + cm}, "",
         largest + "!t!iThe smallest length is !i33" + mm + ".", 20},
        {"QPER18 item 6: kilometres and metres, four-digit metres without separator",
         "QPER18", 6, {.y = 2350, .z = 2342, .u = 2357, .v = 2359, .w = 2341, .t = 1}, {},
         "!iWhat is the largest length out of 2.35 km, 2342 m, 2.357 km, 2359 m and 2.341 km?!i",
         {"2.341" + km, "2342" + m, "2359" + m, "2.35" + km, "2.357" + km}, "",
         Converted(" km", "2.35", "1000", " m", "2350") + Converted(" km", "2.357", "1000", " m", "2357") +
             Converted(" km", "2.341", "1000", " m", "2341") +
             "!i2341 m < 2342 m < 2350 m < 2357 m < 2359 m!i&!t2.341" + km + " < 2342" + m + " < 2.35" + km + " < 2.357" +
             km + " < 2359" + m + "@&&!t!iThe largest length is !i2359" + m + ".",
         20},
    });
}

// The long jump offers names, but still orders them by length. The jumps of 800, 795, 807, 803 and
// 791 cm belong to names 11 to 15; sorted, that is 15, 12, 11, 14, 13, so 13 is the answer and the
// others fill the wrong choices in that order. Each story takes 21 rows, one more than the plain
// question.
TEST_F(CompareExamples, ThreeStories) {
    RunExamples({
        {"QPER19 item 1, screws: the longest is 53 mm",
         "QPER19", 1, {.y = 50, .z = 53, .u = 47, .v = 44, .w = 52, .t = 1}, {},
         "!iFive screws have slightly different lengths.  If the lengths are 5 cm, 53 mm, 4.7 cm, 44 mm and 5.2 cm,"
         "&what is the largest screw length?!i",
         {"44" + mm, "4.7" + cm, "53" + mm, "5" + cm, "5.2" + cm}, "",
         Converted(" cm", "5", "10", " mm", "50") + Converted(" cm", "4.7", "10", " mm", "47") +
             Converted(" cm", "5.2", "10", " mm", "52") + "!i44 mm < 47 mm < 50 mm < 52 mm < 53 mm!i&!t44" + mm +
             " < 4.7" + cm + " < 5" + cm + " < 5.2" + cm + " < 53" + mm + "@&&!i!tThe largest screw length is !i53" + mm +
             ".",
         21},
        {"QPER19 item 2, long jump: the choices are the five names, the working still compares lengths",
         "QPER19", 2, {.y = 800, .z = 795, .u = 807, .v = 803, .w = 791, .t = 1, .s = 11}, {},
         "!iIn a long jump competition, " + UF::NameString(11, "Name") + ", " + UF::NameString(12, "Name") + ", " +
             UF::NameString(13, "Name") + ", " + UF::NameString(14, "Name") + " and " + UF::NameString(15, "Name") +
             " jumped 8 m, 795 cm, 8.07 m, 803 cm&and 7.91 m respectively.  Who had the longest jump?!i",
         {Name(15), Name(12), Name(13), Name(11), Name(14)}, "",
         Converted(" m", "8", "100", " cm", "800") + Converted(" m", "8.07", "100", " cm", "807") +
             Converted(" m", "7.91", "100", " cm", "791") + "!i791 cm < 795 cm < 800 cm < 803 cm < 807 cm!i&!t7.91" + m +
             " < 795" + cm + " < 8" + m + " < 803" + cm + " < 8.07" + m + "@&&!t" + Name(13) + "!i had the longest jump.!i",
         21},
        {"QPER19 item 3, birds: the shortest distance",
         "QPER19", 3, {.y = 4520, .z = 4517, .u = 4526, .v = 4513, .w = 4529, .t = -1}, {},
         "!iA flock of five birds took flight together and travelled 4.52 km, 4517 m, 4.526 km, 4513 m and 4.529 km"
         "&respectively.  What was the shortest distance travelled?!i",
         {"4517" + m, "4.52" + km, "4513" + m, "4.526" + km, "4.529" + km}, "",
         Converted(" km", "4.52", "1000", " m", "4520") + Converted(" km", "4.526", "1000", " m", "4526") +
             Converted(" km", "4.529", "1000", " m", "4529") +
             "!i4513 m < 4517 m < 4520 m < 4526 m < 4529 m!i&!t4513" + m + " < 4517" + m + " < 4.52" + km + " < 4.526" +
             km + " < 4.529" + km + "@&&!i!tThe shortest distance travelled was !i4513" + m + ".",
         21},
    });
}

// The long jump with the shortest asked and the last five names of the drawn range.
TEST_F(CompareExamples, ShortestJumpNamesTheLastCompetitor) {
    ui.script = {Step::Correct, Step::Continue};
    const Outcome o = Run(QStringLiteral("QPER19"), 5, {.y = 700, .z = 703, .u = 709, .v = 706, .w = 695, .t = -1, .s = 16},
                          CycleTest::Kind::Interactive);
    // 695 cm is the shortest and the fifth length, so the answer is name 16 + 4 = 20. The others
    // again go from short to long: 700, 703, 706 and 709 cm belong to names 16, 17, 19 and 18.
    EXPECT_EQ(o.x, Name(20));
    EXPECT_EQ(o.choices, (QStringList{Name(16), Name(17), Name(20), Name(19), Name(18)}));
    EXPECT_TRUE(o.question.contains("Who had the shortest jump?")) << o.question.toStdString();
    EXPECT_EQ(o.count, 1);
}

// On a worksheet nothing is worked; the plain list and the stories keep their rows.
TEST_F(CompareExamples, WorksheetForms) {
    const Values lengths{.y = 40, .z = 33, .u = 47, .v = 45, .w = 38, .t = 1, .s = 11};
    const Outcome plain = Run(QStringLiteral("QPER18"), 1, lengths, CycleTest::Kind::Worksheet);
    EXPECT_EQ(plain.x, "4.7" + cm);
    // A sheet takes 4 rows less than the worked question, 16 against 20 here and 17 against 21 for
    // the story. Each conversion line of the working contains #m, so a solution without it has no
    // conversion worked out.
    EXPECT_EQ(plain.correctDown, 16);
    EXPECT_FALSE(plain.solution.contains(QStringLiteral("#m"))) << plain.solution.toStdString();
    NewSession();
    const Outcome story = Run(QStringLiteral("QPER19"), 1, lengths, CycleTest::Kind::Worksheet);
    EXPECT_EQ(story.correctDown, 17);
    EXPECT_FALSE(story.solution.contains(QStringLiteral("#m"))) << story.solution.toStdString();
}

// Two questions of one set keep their sorted lengths in their own columns.
TEST_F(CompareExamples, EachQuestionKeepsItsOwnSortedColumn) {
    ASSERT_TRUE(RunDrawnSet(QStringLiteral("QPER18"), 6, 1, CycleTest::Kind::Example));
    const auto& K = AlgebraCompKestal::P();
    for (int row = 1; row <= 6; ++row) {
        SCOPED_TRACE(row);
        // Entry 0 of a column holds the number of lengths, entries 1 to 5 the lengths from small
        // to large. The strict comparison below also rules out two equal lengths in one question.
        EXPECT_EQ(K.ModeArray(0, row).IntegerValue(), 5);
        for (int r = 1; r < 5; ++r)
            EXPECT_LT(K.ModeArray(r, row).DoubleValue(), K.ModeArray(r + 1, row).DoubleValue());
    }
    // Shows that the columns are not copies of one question. It relies on the shortest lengths of
    // questions 1 and 2 being different in this set.
    EXPECT_NE(K.ModeArray(1, 1).DoubleValue(), K.ModeArray(1, 2).DoubleValue());
}

} // namespace
