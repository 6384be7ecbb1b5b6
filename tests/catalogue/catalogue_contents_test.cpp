// The chapters and exercises of the Year 7 contents: titles, catalogue cells, chapter
// codes, item counts, default lengths and the start and end choices of an exercise.
#include "Catalogue.h"
#include "CatalogueFixture.h"
#include "QuestionCodeTable.h"

#include "fw_numbers.h"
#include "fw_strings.h"

#include <QRegularExpression>
#include <QSet>

using namespace velquin::test;

namespace {

using ContentsTest = CatalogueFixture;

// Entry k - 1 is the row of chapter k, with two spaces after the full stop. The tests compare
// these strings exactly, so the spacing matters.
const QStringList kChapterRows = {
    "1.  Whole Numbers",
    "2.  Powers and Roots",
    "3.  Multiples and Factors",
    "4.  Fractions",
    "5.  Algebra",
    "6.  Decimals",
    "7.  Equations",
    "8.  Angles",
    "9.  Polygons",
    "10.  Percentages",
    "11.  Ratios",
    "12.  Length and Perimeter",
    "13.  Area of Plane Figures",
    "14.  Volume",
    "15.  Linear Relationships",
    "16.  Revision",
};

// One row already there and 16 chapters make 17. The popup is added to, not cleared first, so a
// caller that wants a fresh list has to empty it.
TEST_F(ContentsTest, ChapterNamesAreAppendedAfterExistingRowsInChapterOrder) {
    QStringList popup{QStringLiteral("already there")};
    ChangePresentation1::AddChapterNames(popup);
    ASSERT_EQ(popup.size(), 17);
    EXPECT_EQ(popup.first(), QStringLiteral("already there"));
    EXPECT_EQ(popup.mid(1), kChapterRows);
}

// Each chapter owns two columns: chapter k has its titles in column 2k - 1 and its codes in column
// 2k. Chapter 3 thus has columns 5 and 6. The function works both ways: with column 0 it looks the
// title up, and with a column it gives the title back.
TEST_F(ContentsTest, ChapterNumberMapsTitlesToOddColumnsAndBack) {
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        const QString title = QStringLiteral("Chapter ") + kChapterRows[k - 1];
        EXPECT_EQ(ChangePresentation1::ChapterNumber(0, title).IntegerValue(), 2 * k - 1);
        EXPECT_EQ(ChangePresentation1::ChapterNumber(2 * k - 1, QString()).StringValue(), title);
        // The code column of a chapter has no heading of its own, so an even number gives an empty
        // string.
        EXPECT_EQ(ChangePresentation1::ChapterNumber(2 * k, QString()).StringValue(), QString());
    }
    // Letter case is ignored as the framework's comparison does.
    EXPECT_EQ(ChangePresentation1::ChapterNumber(0, QStringLiteral("chapter 3.  multiples and factors"))
                  .IntegerValue(),
              5);
}

// An unknown title gives a null value that also reads as 0 when taken as an integer, a number no
// chapter's column has.
TEST_F(ContentsTest, ChapterNumberOfAnUnknownOrEmptyHeading) {
    EXPECT_TRUE(ChangePresentation1::ChapterNumber(0, QStringLiteral("Chapter 17.  Calculus")).IsNull());
    EXPECT_EQ(ChangePresentation1::ChapterNumber(0, QStringLiteral("Chapter 17.  Calculus")).IntegerValue(),
              0);
    // An empty heading stands for the current chapter heading.
    AlgebraCompKestal::P().ChapterHeading = QStringLiteral("Chapter 4.  Fractions");
    // Chapter 4 has its titles in column 2 * 4 - 1 = 7.
    EXPECT_EQ(ChangePresentation1::ChapterNumber(0, QString()).IntegerValue(), 7);
    // Columns on either side of the book give an empty title, not the current heading: the
    // fallback belongs to the lookup by title.
    EXPECT_EQ(ChangePresentation1::ChapterNumber(99, QString()).StringValue(), QString());
    EXPECT_EQ(ChangePresentation1::ChapterNumber(-1, QString()).StringValue(), QString());
}

// A cell is addressed by exercise number and column, both counted from 1. Odd columns hold titles
// and even ones codes, so row 5 of column 5 is the fifth title of chapter 3. Cells outside the
// contents read as empty, which is how a chapter's end can be seen: chapter 1 has 17 exercises and
// row 18 is empty.
TEST_F(ContentsTest, CatalogueCells) {
    struct Row {
        const char* name;
        int row;
        int column;
        const char* expected;
    };
    const Row rows[] = {
        {"first exercise title", 1, 1, "1.  Whole Numbers"},
        {"first exercise code", 1, 2, "QWHO1"},
        {"addition", 3, 1, "3.  Addition"},
        {"addition code", 3, 2, "QWHO3"},
        {"last whole number exercise", 17, 2, "QWHO17"},
        {"past the last exercise", 18, 1, ""},
        {"third chapter", 5, 5, "5.  Factors"},
        {"third chapter code", 6, 6, "QFAC41"},
        {"fractions reciprocal", 10, 8, "QARI14"},
        {"linear relationships", 7, 30, "QSLG20"},
        {"revision titles", 1, 31, ""},
        {"revision codes", 1, 32, ""},
        {"column past the book", 1, 33, ""},
        {"row zero", 0, 1, ""},
        {"row past fifty", 51, 1, ""},
        {"column zero", 1, 0, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(ChangePresentation1::ExerChos(r.row, r.column), QString::fromLatin1(r.expected));
    }
}

// The same cell, row 1 of column 1, holds a title in the Year 7 edition. Under another edition the
// cell is empty and the popup gets no rows.
TEST_F(ContentsTest, AnotherEditionHasNoYear7Cells) {
    AlgebraCompKestal::P().Version = QStringLiteral("year8");
    EXPECT_EQ(ChangePresentation1::ExerChos(1, 1), QString());
    QStringList popup;
    ChangePresentation1::AddChapterNames(popup);
    EXPECT_TRUE(popup.isEmpty());
}

// The chapter code is the part its exercise codes share, such as QWHO for QWHO1. The revision
// chapter gets QMIS although its catalogue columns are empty.
TEST_F(ContentsTest, ChapterCodes) {
    struct Row {
        const char* title;
        int column;
        const char* code;
    };
    const Row rows[] = {
        {"Chapter 1.  Whole Numbers", 1, "QWHO"},
        {"Chapter 3.  Multiples and Factors", 5, "QFAC"},
        {"Chapter 7.  Equations", 13, "QFDE"},
        {"Chapter 15.  Linear Relationships", 29, "QSLG"},
        {"Chapter 16.  Revision", 31, "QMIS"},
        // Only a whole-book revision is a revision set; an arithmetic revision is not.
        {"Chapter 2.  Arithmetic Revision", 3, "QROO"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.title);
        EXPECT_EQ(ChangePresentation1::ChapCodeSetQues(QString::fromLatin1(r.title), r.column),
                  QString::fromLatin1(r.code));
    }
}

// Every exercise of a chapter is numbered 1, 2, 3, ... in order, its code belongs to
// the chapter's topic and is a question code of the code table; no code is offered twice.
TEST_F(ContentsTest, EveryChapterListsNumberedExercisesOfKnownCodes) {
    // The set lives outside the chapter loop, so a code used in two different chapters is caught
    // as well as one repeated within a chapter.
    QSet<QString> seen;
    const QRegularExpression codeForm(QStringLiteral("^Q[A-Z]{3}[0-9]+$"));
    for (int chapter = 1; chapter <= 15; ++chapter) {
        SCOPED_TRACE(chapter);
        const QStringList titles = Catalogue::ExerciseTitles(chapter);
        const QStringList codes = Catalogue::ExerciseCodes(chapter);
        ASSERT_FALSE(titles.isEmpty());
        // Codes are read below by the index of a title, so lists of unequal length must stop the
        // test here.
        ASSERT_EQ(titles.size(), codes.size());
        // The three letters after the Q name the topic: WHO for QWHO1. The first code sets it and
        // the rest of the chapter must agree.
        const QString topic = codes.first().mid(1, 3);
        for (int n = 1; n <= titles.size(); ++n) {
            SCOPED_TRACE(titles[n - 1].toStdString());
            EXPECT_TRUE(titles[n - 1].startsWith(QString::number(n) + QStringLiteral(".  ")));
            // The number, a full stop and two spaces take the number's digits plus 3 characters,
            // so a longer title has some text after them.
            EXPECT_GT(titles[n - 1].size(), QString::number(n).size() + 3);
            EXPECT_TRUE(codeForm.match(codes[n - 1]).hasMatch());
            EXPECT_EQ(codes[n - 1].mid(1, 3), topic);
            EXPECT_TRUE(QuestionCodeTable::Contains(codes[n - 1]));
            EXPECT_FALSE(seen.contains(codes[n - 1]));
            seen.insert(codes[n - 1]);
        }
    }
    // Chapter 16 is the revision chapter, which has no fixed exercises; that is why the loop ends
    // at 15.
    EXPECT_TRUE(Catalogue::ExerciseTitles(16).isEmpty());
}

// The default length is ten questions, or the whole list where that is shorter: QPOL1 has 6 items
// and so gives 6. A code without a count of its own, even an empty one, gets the usual 50. The
// lower-case qpol5 gives 10 and not 50, so the lookup of counts ignores letter case.
TEST_F(ContentsTest, ItemCountsAndDefaultLengths) {
    struct Row {
        const char* code;
        int items;
        int defaultLength;
    };
    const Row rows[] = {
        {"QWHO3", 50, 10}, {"QFAC36", 19, 10}, {"QFAC37", 31, 10}, {"QROO23", 10, 10},
        {"QPOL1", 6, 6},   {"QTDL24", 17, 10}, {"QDEC22", 10, 10}, {"QPAI26", 37, 10},
        {"qpol5", 10, 10}, {"QXYZ1", 50, 10},  {"", 50, 10},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        AlgebraCompKestal::P().SetQuestion = QString::fromLatin1(r.code);
        EXPECT_EQ(ChangePresentation1::MaxNumQues(), r.items);
        EXPECT_EQ(ChangePresentation1::SRec(), r.defaultLength);
    }
}

// The arguments are the exercise's index from 0, the title column of its chapter, and a revision
// row, with -1 for none. Besides returning the choices, the call sets the current code and
// subtopic heading.
TEST_F(ContentsTest, StartAndEndChoicesOfAnExercise) {
    auto& K = AlgebraCompKestal::P();
    // Exercise 1 of chapter 9 (column 17) is QPOL1, whose graded list has six items.
    const auto choices = ChangePresentation1::ResetStartEndQues(0, 17, -1);
    EXPECT_TRUE(choices.enabled);
    EXPECT_TRUE(choices.refill);
    EXPECT_EQ(K.SetQuestion, QStringLiteral("QPOL1"));
    EXPECT_EQ(K.SubTopicHeading, QStringLiteral("1.  Classifying Triangles"));
    EXPECT_EQ(choices.numbers, (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(choices.startIndex, 0);
    // Both indexes count from 0 into numbers, so the last of six items is at 5.
    EXPECT_EQ(choices.endIndex, 5);

    // Index 2 is exercise 3. Its 50 items are all on offer, but the end starts at the default
    // length of ten, which is the entry at index 9.
    const auto addition = ChangePresentation1::ResetStartEndQues(2, 1, -1);
    EXPECT_EQ(K.SetQuestion, QStringLiteral("QWHO3"));
    EXPECT_EQ(K.SubTopicHeading, QStringLiteral("3.  Addition"));
    ASSERT_EQ(addition.numbers.size(), 50);
    EXPECT_EQ(addition.numbers.last(), QStringLiteral("50"));
    EXPECT_EQ(addition.numbers[addition.endIndex], QStringLiteral("10"));
}

// The code and heading are filled beforehand so that the test can see the call clear them. An
// index of -1 means that no exercise is chosen.
TEST_F(ContentsTest, NoExerciseChosenEmptiesTheChoice) {
    auto& K = AlgebraCompKestal::P();
    K.SetQuestion = QStringLiteral("QWHO3");
    K.SubTopicHeading = QStringLiteral("3.  Addition");
    const auto choices = ChangePresentation1::ResetStartEndQues(-1, 1, -1);
    EXPECT_FALSE(choices.enabled);
    EXPECT_FALSE(choices.refill);
    EXPECT_TRUE(K.SetQuestion.isEmpty());
    EXPECT_TRUE(K.SubTopicHeading.isEmpty());
}

TEST_F(ContentsTest, StartAndEndChoicesOfARevisionExercise) {
    auto& K = AlgebraCompKestal::P();
    // Row 1 holds a title, a code and an item count in columns 0 to 2. A revision takes all three
    // from here instead of the catalogue.
    K.aRevise.Redim(1, 3);
    K.aRevise(1, 0) = QStringLiteral("4.  Mixed Revision");
    K.aRevise(1, 1) = QStringLiteral("QMIS");
    K.aRevise(1, 2) = 12;
    const auto choices = ChangePresentation1::ResetStartEndQues(0, 31, 1);
    EXPECT_EQ(K.SetQuestion, QStringLiteral("QMIS"));
    EXPECT_EQ(K.SubTopicHeading, QStringLiteral("4.  Mixed Revision"));
    EXPECT_EQ(choices.numbers.size(), 12);
    // The end starts at the last of the 12 items, not at the usual ten.
    EXPECT_EQ(choices.endIndex, 11);
    // A revision row that is not there falls back on the catalogue, which has nothing
    // in the revision column: no exercise, no choices.
    const auto missing = ChangePresentation1::ResetStartEndQues(0, 31, 7);
    // The call before left QMIS as the code, so an empty one shows that it was cleared.
    EXPECT_TRUE(K.SetQuestion.isEmpty());
    EXPECT_FALSE(missing.enabled);
    EXPECT_TRUE(missing.numbers.isEmpty());
}

} // namespace

namespace {

// The question set of a range: one row per item, with the code and the item number;
// codes whose questions take two or three items expand each question.
TEST_F(ContentsTest, QuestionSetOfARange) {
    // With n items a question, questions first to last cover items (first - 1) * n + 1 to last *
    // n. For QRAT8, with two items a question, questions 2 to 3 become items 3 to 6.
    struct Row {
        const char* name;
        const char* code;
        int first;
        int last;
        QStringList items;
        // The adjustment is minus the number of items skipped before the range: -(3 - 1) * 3 = -6
        // for QSTA1. It stays 0 for codes with one item a question, even when the range starts at
        // 5.
        int adjust;
    };
    const Row rows[] = {
        {"one item a question", "QFAC43", 5, 7, {"5", "6", "7"}, 0},
        {"a single question", "QWHO3", 1, 1, {"1"}, 0},
        {"two items a question", "QRAT8", 2, 3, {"3", "4", "5", "6"}, -2},
        {"three items a question", "QSTA1", 3, 4, {"7", "8", "9", "10", "11", "12"}, -6},
        {"three items from the first", "qind40", 1, 1, {"1", "2", "3"}, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto& K = AlgebraCompKestal::P();
        ASSERT_TRUE(Catalogue::FillExerciseSet(QString::fromLatin1(r.code), r.first, r.last));
        ASSERT_EQ(K.NumberOfQuestions, r.items.size());
        // The cells are read up to this bound below, so a wrong size ends the test first.
        ASSERT_EQ(K.QuesAry.Ubound(1), r.items.size());
        EXPECT_GE(K.QuesAry.Ubound(2), 7);
        // Row 0 carries the code too; the items themselves start at row 1.
        EXPECT_EQ(K.QuesAry(0, 1), QString::fromLatin1(r.code));
        for (int k = 1; k <= r.items.size(); ++k) {
            // The code is stored as it was given: qind40 stays in lower case, yet is still
            // expanded to three items.
            EXPECT_EQ(K.QuesAry(k, 1), QString::fromLatin1(r.code));
            EXPECT_EQ(K.QuesAry(k, 5), r.items[k - 1]);
        }
        EXPECT_EQ(K.iQNumAdj, r.adjust);
    }
}

TEST_F(ContentsTest, RangesThatGiveNoSetChangeNothing) {
    auto& K = AlgebraCompKestal::P();
    // A valid set of two questions comes first, so that a refused range which touched the count
    // would show.
    ASSERT_TRUE(Catalogue::FillExerciseSet(QStringLiteral("QWHO3"), 1, 2));
    struct Row {
        const char* name;
        const char* code;
        int first;
        int last;
    };
    // A range must start at 1 or later, must not run backwards and needs a code. The last row asks
    // for 2 to the power 30 questions, which has to be refused as well.
    const Row rows[] = {
        {"backwards", "QWHO3", 5, 4},
        {"from zero", "QWHO3", 0, 3},
        {"negative", "QWHO3", -3, -1},
        {"no code", "", 1, 3},
        {"beyond any list", "QWHO3", 1, 1 << 30},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(Catalogue::FillExerciseSet(QString::fromLatin1(r.code), r.first, r.last));
        EXPECT_EQ(K.NumberOfQuestions, 2);
    }
}

} // namespace
