// Which equation represents a sentence: worked examples from given values through the
// real question cycle, the choice of template by edition and item, and the rows handed
// over on worksheets.
#include "ExerciseCycleFixture.h"

#include "AlgebraCompKestal.h"

using namespace ExerciseCycle;
using Kind = CycleTest::Kind;

namespace {

const QString Q = QStringLiteral("\"");

// One question and all it should show: the question, the five choices A to E (the
// correct one at C), the working and the rows the question takes on screen (the rows
// handed over and two more). A response without a fraction starts a row of its own after
// the equations of "QFDE25" and "QFDE27", so their working ends with one more "&".
struct Example {
    const char* name;
    const char* code;
    int item;
    Values values;
    QString question;
    QStringList choices;
    QString working;
    int rows;
};

void CheckExample(const Example& e, const Outcome& o) {
    const int rows = e.rows - kInteractiveExtraRows;
    ExpectShown({e.name, e.code, e.item, e.values, {}, e.question, e.choices, e.working, rows}, o);
}

class EquationsFromWordsTest : public Fixture {};

TEST_F(EquationsFromWordsTest, SumsAndDifferences) {
    const Values n57{.y = 5, .z = 7, .rl = QStringLiteral("n")};
    const Example examples[] = {
        {"named letter, addition",
         "QFDE24",
         1,
         n57,
         "!iWhat equation represents five added to !in!i is equal to twelve?!i",
         {"n - 5 = 12", "n + 12 = 5", "n + 5 = 12", "n - 12 = 5", "n + 5 = -12"},
         "n + 5 = 12@&&",
         8},
        {"named letter, subtraction",
         "QFDE24",
         11,
         n57,
         "!iWhat equation represents five subtracted from !in!i is equal to seven?!i",
         {"n + 5 = 7", "n - 7 = 5", "n - 5 = 7", "n + 7 = 5", "n - 5 = -7"},
         "n - 5 = 7@&&",
         8},
        {"statement, addition: the drawn letter gives way to x",
         "QFDE26",
         5,
         n57,
         "!iWhat equation represents the statement " + Q +
             "When I add five to a number, the answer is twelve" + Q + "?!i",
         {"x - 5 = 12", "x + 12 = 5", "x + 5 = 12", "x - 12 = 5", "x + 5 = -12"},
         "!iLet !ix!i be the number.!i@&!tx + 5 = 12@&&",
         9},
        {"statement, subtraction",
         "QFDE26",
         6,
         n57,
         "!iWhat equation represents the statement " + Q +
             "When I subtract five from a number, the answer is seven" + Q + "?!i",
         {"x + 5 = 7", "x - 7 = 5", "x - 5 = 7", "x + 7 = 5", "x - 5 = -7"},
         "!iLet !ix!i be the number.!i@&!tx - 5 = 7@&&",
         9},
        {"sums of twenty and more in hyphenated words",
         "QFDE24",
         21,
         {.y = 12, .z = 9, .rl = "x"},
         "!iWhat equation represents twelve added to !ix!i is equal to twenty#-one?!i",
         {"x - 12 = 21", "x + 21 = 12", "x + 12 = 21", "x - 21 = 12", "x + 12 = -21"},
         "x + 12 = 21@&&",
         8},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive));
    }
}

TEST_F(EquationsFromWordsTest, ProductsAndQuotients) {
    const Values n57{.y = 5, .z = 7, .rl = QStringLiteral("n")};
    const Example examples[] = {
        {"named letter, multiplication",
         "QFDE25",
         10,
         n57,
         "!iWhat equation represents five multiplied by !in!i is equal to thirty#-five?!i",
         {"7n = 35", "35n = 5", "5n = 35", "35n = 7", "5n + 35 = 0"},
         "5n = 35@&&",
         8},
        {"named letter, division: one more row for the fraction",
         "QFDE25",
         20,
         n57,
         "!iWhat equation represents !in!i divided by five is equal to seven?!i",
         {"!f[n]/[7] = 5", "5n = 7", "!f[n]/[5] = 7", "7n = 5", "n - 5 = 7"},
         "!f[n]/[5] = 7@&&",
         9},
        {"statement, multiplication, on a line of its own",
         "QFDE27",
         11,
         n57,
         "!iWhat equation represents the statement:&" + Q +
             "When I multiply a number by five, the answer is thirty#-five" + Q + "?!i",
         {"7x = 35", "35x = 5", "5x = 35", "35x = 7", "5x + 35 = 0"},
         "!iLet !ix!i be the number.!i@&!t5x = 35@&&",
         10},
        {"statement, division",
         "QFDE27",
         6,
         n57,
         "!iWhat equation represents the statement:&" + Q +
             "When I divide a number by five, the answer is seven" + Q + "?!i",
         {"!f[x]/[7] = 5", "5x = 7", "!f[x]/[5] = 7", "7x = 5", "x - 5 = 7"},
         "!iLet !ix!i be the number.!i@&!t!f[x]/[5] = 7@&&",
         11},
        {"products above a hundred",
         "QFDE25",
         1,
         {.y = 11, .z = 12, .rl = "k"},
         "!iWhat equation represents eleven multiplied by !ik!i is equal to one hundred and thirty#-two?!i",
         {"12k = 132", "132k = 11", "11k = 132", "132k = 12", "11k + 132 = 0"},
         "11k = 132@&&",
         8},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        NewSession();
        CheckExample(e, Run(QString::fromLatin1(e.code), e.item, e.values, Kind::Interactive));
    }
}

// The earlier template (addition, multiplication) by edition and item; generator, builder
// and worked solution apply the same test.
TEST_F(EquationsFromWordsTest, TemplatesByEditionAndItem) {
    struct Case {
        const char* version;
        const char* code;
        int item;
        bool early;
    };
    const Case cases[] = {
        {"year7", "QFDE24", 10, true},  {"year7", "QFDE24", 21, true},  {"year7", "QFDE24", 11, false},
        {"year7", "QFDE24", 20, false}, {"year7", "QFDE24", 22, false}, {"year7", "QFDE26", 5, true},
        {"year7", "QFDE26", 11, true},  {"year7", "QFDE26", 6, false},  {"year7", "QFDE26", 10, false},
        {"year7", "QFDE26", 12, false}, {"year8", "QFDE24", 5, true},   {"year8", "QFDE24", 6, false},
        {"year8", "QFDE24", 10, false}, {"year8", "QFDE24", 11, true},  {"year8", "QFDE24", 12, false},
        {"year8", "QFDE26", 3, true},   {"year8", "QFDE26", 4, false},  {"year8", "QFDE26", 6, false},
        {"year8", "QFDE26", 7, true},   {"year8", "QFDE26", 8, false},  {"year9", "QFDE24", 1, false},
        {"year9", "QFDE26", 1, false},  {"year7", "QFDE25", 21, true},  {"year7", "QFDE25", 22, false},
        {"year8", "QFDE25", 11, true},  {"year8", "QFDE25", 12, false}, {"year7", "QFDE27", 11, true},
        {"year7", "QFDE27", 12, false}, {"year8", "QFDE27", 7, true},   {"year8", "QFDE27", 8, false},
        {"year9", "QFDE25", 1, false},  {"year9", "QFDE27", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 item %3").arg(c.version, c.code).arg(c.item).toStdString());
        NewSession();
        AlgebraCompKestal::P().Version = QString::fromLatin1(c.version);
        const QString code = QString::fromLatin1(c.code);
        const Outcome o = Run(code, c.item, {.y = 3, .z = 4, .rl = "m"}, Kind::Interactive);
        const bool sum = code == "QFDE24" || code == "QFDE26";
        const QString L = code == "QFDE24" || code == "QFDE25" ? QStringLiteral("m") : QStringLiteral("x");
        const QString expected = sum ? (c.early ? L + " + 3 = 7" : L + " - 3 = 4")
                                     : (c.early ? "3" + L + " = 12" : "!f[" + L + "]/[3] = 4");
        EXPECT_EQ(o.x, expected);
        // The builder agrees: its first wrong choice is the opposite operation.
        const QString firstWrong = sum ? (c.early ? L + " - 3 = 7" : L + " + 3 = 4")
                                       : (c.early ? "4" + L + " = 12" : "!f[" + L + "]/[4] = 3");
        EXPECT_EQ(o.choices[0], firstWrong);
        EXPECT_EQ(o.count, 1);
        // The divisions take one row more than the multiplications.
        if (code == "QFDE25") {
            EXPECT_EQ(o.correctDown, c.early ? 8 : 9);
        }
        if (code == "QFDE27") {
            EXPECT_EQ(o.correctDown, c.early ? 10 : 11);
        }
    }
}

// In a test with marks, the note follows the question after five spaces, or on a line of
// its own where the sentence is a quoted statement (and for the rule table); the
// coordinates question carries it only on worksheets, above its working space.
TEST_F(EquationsFromWordsTest, MarksNotes) {
    struct Case {
        const char* code;
        Kind kind;
        const char* ending;
    };
    const QString two = QStringLiteral("(2 !imarks!i)");
    for (const Case& c :
         {Case{"QFDE24", Kind::Interactive, "?!i     "}, Case{"QFDE25", Kind::Interactive, "?!i     "},
          Case{"QFDE26", Kind::Interactive, "?!i@&"}, Case{"QFDE27", Kind::Interactive, "?!i@&"},
          Case{"QFDE32", Kind::Interactive, "number.!i     "},
          Case{"QFDE33", Kind::Interactive, "set up?!i     "},
          Case{"QSLG20", Kind::Interactive, "table:!i&&&@&"},
          Case{"QSLG15", Kind::Worksheet, "plane.!i     "}}) {
        SCOPED_TRACE(c.code);
        NewSession();
        auto& K = AlgebraCompKestal::P();
        K.MarksAry.Redim(1);
        K.MarksAry(1) = 2;
        Run(QString::fromLatin1(c.code), 1, {.y = 2, .z = 3, .u = 4, .v = 5, .w = 6, .t = 7}, c.kind);
        const QString tail = QString::fromLatin1(c.ending) + two +
                             (QByteArray(c.code) == "QSLG15" ? QStringLiteral("&&&&&&&&&&&&&&") : QString());
        EXPECT_TRUE(K.QuesStr.endsWith(tail)) << K.QuesStr.toStdString();
    }
    NewSession();
    auto& K = AlgebraCompKestal::P();
    K.MarksAry.Redim(1);
    K.MarksAry(1) = 2;
    Run("QSLG15", 1, {.y = 2, .z = 3, .u = 4, .v = 5, .w = 6, .t = 7}, Kind::Interactive);
    EXPECT_TRUE(K.QuesStr.endsWith("on the Cartesian plane.!i")) << K.QuesStr.toStdString();
}

TEST_F(EquationsFromWordsTest, AWrongChoiceIsMarkedWrong) {
    ui.script = {Step::Wrong};
    const Outcome o = Run("QFDE25", 20, {.y = 5, .z = 7, .rl = "n"}, Kind::Interactive);
    EXPECT_EQ(o.count, 0);
    EXPECT_NE(o.marking, kCorrectLine);
    EXPECT_TRUE(o.solution.contains(QStringLiteral("!f[n]/[5] = 7@&")));
}

// Worksheets mark nothing and write no working; the rows handed over are the starting
// counts whatever the template, so they differ between codes only by those counts.
TEST_F(EquationsFromWordsTest, WorksheetRows) {
    struct Case {
        const char* code;
        int item;
        int rows;
    };
    int base = 0;
    for (const Case& c : {Case{"QFDE24", 11, 6}, Case{"QFDE25", 20, 6}, Case{"QFDE25", 1, 6},
                          Case{"QFDE26", 6, 7}, Case{"QFDE27", 6, 8}, Case{"QFDE27", 1, 8}}) {
        SCOPED_TRACE(QStringLiteral("%1 item %2").arg(c.code).arg(c.item).toStdString());
        NewSession();
        Run(QString::fromLatin1(c.code), c.item, {.y = 5, .z = 7, .rl = "n"}, Kind::Worksheet);
        const auto& K = AlgebraCompKestal::P();
        EXPECT_EQ(K.Count, 0);
        EXPECT_EQ(ui.answerForms, 0);
        EXPECT_TRUE(K.AnsStr.isEmpty());
        EXPECT_EQ(K.Adjdown, 0);
        if (base == 0) base = K.CorrectDown - c.rows;
        EXPECT_EQ(K.CorrectDown, base + c.rows);
    }
}

} // namespace
