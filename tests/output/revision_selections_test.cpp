// The rules of the revision material window without its widgets: overlapping ranges,
// totals, the chapter assignment, the check of an opened template against the catalogue
// and the question set that a preview builds.
#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "RevisionSelections.h"

#include <gtest/gtest.h>

using namespace RevisionSelections;

namespace {

// Builds Row values with row(), hands them to the selection functions and compares the answers;
// the tests that call FillRevisionSet read the outcome from the shared AlgebraCompKestal::P()
// object instead. SetUp resets that object and fills entries before each test, so a test may
// change both freely. Chapter indices are zero-based positions in entries: 0 is "1.  Whole
// Numbers" and 15, the last, is the revision entry with code QMIS. A chapter list of another
// length would therefore upset several tests at once.
class RevisionSelectionsTest : public ::testing::Test {
  protected:
    // P() outlives a single test, while gtest builds a new fixture with an empty entries list for
    // each one. The reset therefore comes before the year values are set.
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        auto& K = AlgebraCompKestal::P();
        K.Version = QStringLiteral("year7");
        K.YrStr = QStringLiteral("7");
        ChangePresentation1::AddChapterNames(entries);
    }
    // The strings go through fromLatin1, so arguments must stay within Latin-1. Both ends of the
    // range belong to it: 3 to 3 is one question.
    static Row row(const char* chapter, const char* exercise, int start, int end, const char* code,
                   int marks = 1) {
        return {QString::fromLatin1(chapter),
                QString::fromLatin1(exercise),
                start,
                end,
                QString::fromLatin1(code),
                marks};
    }
    QStringList entries;
};

const char* kWhole = "1.  Whole Numbers";
const char* kAddition = "3.  Addition";

TEST_F(RevisionSelectionsTest, RangesOfOneExerciseMayNotShareAQuestion) {
    struct Case {
        Row a, b;
        bool overlaps;
    };
    // Questions 1 to 5: a range starting at 5 shares question 5 with it, one starting at 6 shares
    // nothing.
    const Row five = row(kWhole, kAddition, 1, 5, "QWHO3");
    const Case cases[] = {
        {five, row(kWhole, kAddition, 5, 10, "QWHO3"), true},
        {five, row(kWhole, kAddition, 6, 10, "QWHO3"), false},
        {five, row(kWhole, kAddition, 3, 3, "QWHO3"), true},
        // The code decides, not the title.
        {five, row(kWhole, kAddition, 1, 5, "QWHO4"), false},
        {five, row(kWhole, "4.  Other", 2, 2, "qwho3"), true},
        // A range whose end is below its start holds nothing.
        {five, row(kWhole, kAddition, 4, 2, "QWHO3"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps)
            << c.b.start << "-" << c.b.end << " " << c.b.code.toStdString();
        // The answer may not depend on which row comes first, so each pair is also tried swapped,
        // including the one whose end is below its start.
        EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps);
    }
    // Row 0 has the same question numbers as part of row 1 but another code, so it must be passed
    // over in the searches below.
    const QVector<Row> rows = {row(kWhole, kAddition, 1, 2, "QWHO4"), five,
                               row(kWhole, kAddition, 8, 9, "QWHO3")};
    // The result is an index into rows: 9 to 12 shares question 9 with row 2.
    EXPECT_EQ(FirstConflict(rows, row(kWhole, kAddition, 9, 12, "QWHO3")), 2);
    // 2 to 9 meets both row 1 (1 to 5) and row 2 (8 to 9); the lower index is reported.
    EXPECT_EQ(FirstConflict(rows, row(kWhole, kAddition, 2, 9, "QWHO3")), 1);
    // Modify skips the row it changes.
    EXPECT_EQ(FirstConflict(rows, row(kWhole, kAddition, 2, 6, "QWHO3"), 1), -1);
}

TEST_F(RevisionSelectionsTest, TotalsCountQuestionsAndMarks) {
    const Totals t =
        Count({row(kWhole, kAddition, 1, 10, "QWHO3", 2), row(kWhole, "5.  Subtraction", 5, 20, "QWHO5", 1)});
    // Ranges count both ends: 1 to 10 is 10 questions and 5 to 20 is 16. Marks are per question,
    // so 10 * 2 + 16 * 1 = 36.
    EXPECT_EQ(t.questions, 26);
    EXPECT_EQ(t.marks, 36);
    EXPECT_EQ(Count({}).questions, 0);
}

TEST_F(RevisionSelectionsTest, AssignmentFollowsTheRowsChapterOrStaysOnRevision) {
    const int last = int(entries.size()) - 1;
    // Later tests write this index as a plain 15, so a change in the number of chapters has to be
    // noticed here.
    ASSERT_EQ(last, 15);
    const Row factors = row("3.  Multiples and Factors", "1.  x", 1, 2, "QMUL1");
    const Row decimals = row("6.  Decimals", "1.  x", 1, 2, "QDEC1");
    struct Case {
        QVector<Row> rows;
        Assignment before, after;
    };
    // The first value of an Assignment becomes the chapter shared by all rows, or last when there
    // are no rows or their chapters differ. The second stays at last if it was there and the rows
    // agree; otherwise it follows the first. So {last, 4} with a row of chapter index 2 gives {2,
    // 2}, but {last, last} gives {2, last}.
    const Case cases[] = {
        {{}, {2, 4}, {last, last}},
        {{factors}, {last, last}, {2, last}},
        {{factors}, {last, 4}, {2, 2}},
        {{factors, factors}, {last, 2}, {2, 2}},
        {{factors, decimals}, {2, 2}, {last, last}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckAssignChapter(c.rows, entries, c.before), c.after) << c.rows.size();
    // When the first argument is true, the choice must equal the third argument or last: 2 and 15
    // pass, 4 does not. When it is false, 4 passes.
    EXPECT_TRUE(AssignAllowed(true, 2, 2, last));
    EXPECT_TRUE(AssignAllowed(true, last, 2, last));
    EXPECT_FALSE(AssignAllowed(true, 4, 2, last));
    EXPECT_TRUE(AssignAllowed(false, 4, last, last));
    EXPECT_EQ(ChapterCode(last, entries), QStringLiteral("QMIS"));
    EXPECT_EQ(ChapterCode(0, entries), QStringLiteral("QWHO"));
}

TEST_F(RevisionSelectionsTest, QuestionsOfSeveralItemsTakeConsecutiveItemsInListOrder) {
    struct Case {
        QVector<Row> rows;
        QVector<int> items;
    };
    // A QRAT8 question takes two items, so question q covers 2q - 1 and 2q, and questions 2 to 3
    // give 3 to 6. A QRAT9 question takes three, so 1 to 2 give 1 to 6. The last case shows that
    // rows are not sorted: 5, 6 come before 1, 2.
    const Case cases[] = {
        {{row("11.  Ratios", "8.  x", 2, 3, "QRAT8")}, {3, 4, 5, 6}},
        {{row("11.  Ratios", "9.  x", 1, 2, "QRAT9")}, {1, 2, 3, 4, 5, 6}},
        {{row(kWhole, kAddition, 4, 6, "QWHO3")}, {4, 5, 6}},
        {{row(kWhole, kAddition, 5, 6, "QWHO3"), row(kWhole, kAddition, 1, 2, "QWHO3")}, {5, 6, 1, 2}},
    };
    for (const Case& c : cases) {
        QVector<int> items;
        for (const ItemRow& r : ItemRows(c.rows))
            items << r.item;
        EXPECT_EQ(items, c.items) << c.rows.first().code.toStdString();
    }
}

TEST_F(RevisionSelectionsTest, ATestCarriesMarksPerItemAndItsOwnHeadings) {
    SetRequest request;
    request.kind = Kind::Test;
    // Two QWHO3 questions give two items, and the single QRAT8 question gives two more, which
    // makes the four questions expected below. Each item carries the full marks of its row.
    request.rows = {row(kWhole, kAddition, 1, 2, "QWHO3", 3), row("11.  Ratios", "8.  x", 1, 1, "QRAT8", 5)};
    request.assignIndex = 15;
    request.entries = entries;
    request.number = QStringLiteral("4");
    request.title = QStringLiteral("  Term test ");
    request.totalMarksLabel = QStringLiteral("Total Test Marks:  11");
    FillRevisionSet(request);
    const auto& K = AlgebraCompKestal::P();
    EXPECT_EQ(K.NumberOfQuestions, 4);
    EXPECT_EQ(K.QuesAry(0, 1), QStringLiteral("QMIS"));
    const QStringList codes = {"QWHO3", "QWHO3", "QRAT8", "QRAT8"};
    const QStringList items = {"1", "2", "1", "2"};
    const int marks[] = {3, 3, 5, 5};
    // MarksAry runs parallel to the rows of QuesAry from 1; its element 0 belongs to no question
    // and holds 0.
    ASSERT_EQ(K.MarksAry.Ubound(), 4);
    EXPECT_EQ(K.MarksAry(0), 0);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(K.QuesAry(r, 1), codes[r - 1]);
        EXPECT_EQ(K.QuesAry(r, 5), items[r - 1]);
        EXPECT_EQ(K.MarksAry(r), marks[r - 1]);
    }
    EXPECT_TRUE(K.bWsh && K.bSol && K.bMiscQues);
    EXPECT_FALSE(K.bQues || K.bEg);
    // The title is taken with its blanks: its two leading ones follow the two after "Test:", and
    // the trailing one stays.
    EXPECT_EQ(K.ChapterHeading, QStringLiteral("Test:    Term test "));
    EXPECT_EQ(K.SubTopicHeading, QStringLiteral("Total Test Marks:  11"));
}

TEST_F(RevisionSelectionsTest, InteractiveQuestionsAreTheSignedInUsersFreshExercise) {
    auto& K = AlgebraCompKestal::P();
    K.FirstNameStr = QStringLiteral("Ana");
    K.LastNameStr = QStringLiteral("Lee");
    K.ClassNameStr = QStringLiteral("7C");
    // Leftovers of an earlier exercise, set on purpose so that the zeros and the empty MarksAry
    // checked below must come from FillRevisionSet.
    K.iCompleted = 4;
    K.dPastTime = 30;
    K.MarksAry.Redim(3);
    SetRequest request;
    // The row has marks of 2, yet the set built from it must hold none, since the request is not
    // for a test.
    request.rows = {row(kWhole, kAddition, 1, 3, "QWHO3", 2)};
    request.assignIndex = 0;
    request.entries = entries;
    request.number = QStringLiteral("18");
    request.title = QStringLiteral("Revision");
    FillRevisionSet(request);
    EXPECT_TRUE(K.bQues);
    EXPECT_EQ(K.MarksAry.Ubound(), -1) << "only a test carries marks";
    EXPECT_EQ(K.QuesAry(0, 1), QStringLiteral("QWHO"));
    EXPECT_EQ(K.ChapterHeading, QStringLiteral("Chapter 1.  Whole Numbers"));
    EXPECT_EQ(K.SubTopicHeading, QStringLiteral("18.  Revision"));
    EXPECT_EQ(K.gStudentName, QStringLiteral("Lee_Ana"));
    EXPECT_EQ(K.gClassName, QStringLiteral("7C"));
    EXPECT_EQ(K.iCompleted, 0);
    EXPECT_EQ(K.dPastTime, 0);
    EXPECT_EQ(K.iQNumAdj, 0);
}

TEST_F(RevisionSelectionsTest, AnOpenedTemplateMustFitTheCatalogueAndTheWindowsRules) {
    const QStringList titles = Catalogue::ExerciseTitles(1);
    const QStringList codes = Catalogue::ExerciseCodes(1);
    // The template below uses titles[2] and codes[2], so fewer than three exercises would index
    // past the end.
    ASSERT_GE(codes.size(), 3);
    RevisionTemplate::Template good;
    good.name = QStringLiteral("Revision");
    good.assignIndex = 0;
    good.assignNumber = QStringLiteral("3");
    good.rows = {{entries[0], titles[2], 1, 10, codes[2], 1}, {entries[0], titles[1], 2, 4, codes[1], 2}};
    EXPECT_FALSE(CheckOpened(good, entries).has_value());
    // A template may be assigned to its rows' own chapter (0) or to the revision entry (15). The
    // value 15 stays in good and so in every copy made below.
    good.assignIndex = 15;
    EXPECT_FALSE(CheckOpened(good, entries).has_value());

    // Copies the valid template and applies one change, so a refusal can be put down to that
    // change alone.
    auto with = [&](const std::function<void(RevisionTemplate::Template&)>& change) {
        RevisionTemplate::Template t = good;
        change(t);
        return t;
    };
    struct Case {
        const char* name;
        RevisionTemplate::Template t;
    };
    // Some values sit just past a limit: ItemCount + 1 is one item too many, 10 to 12 shares
    // question 10 with row 0, and 16 is one past the last entry. Index 4 exists but is neither the
    // rows' chapter nor the revision entry.
    const Case cases[] = {
        {"revision_chapter_row", with([&](auto& t) { t.rows[0].chapter = entries[15]; })},
        {"unknown_chapter", with([&](auto& t) { t.rows[0].chapter = QStringLiteral("99.  Nowhere"); })},
        {"code_of_another_chapter",
         with([&](auto& t) { t.rows[0].code = Catalogue::ExerciseCodes(2).first(); })},
        {"title_not_the_codes",
         with([&](auto& t) { t.rows[0].exercise = QStringLiteral("3.  Add<b>ition"); })},
        {"beyond_the_items", with([&](auto& t) { t.rows[0].end = ItemCount(codes[2]) + 1; })},
        {"overlapping_rows",
         with([&](auto& t) { t.rows[1] = {entries[0], titles[2], 10, 12, codes[2], 1}; })},
        {"assigned_elsewhere", with([&](auto& t) { t.assignIndex = 4; })},
        {"assigned_beyond_the_list", with([&](auto& t) { t.assignIndex = 16; })},
    };
    for (const Case& c : cases) {
        const auto problem = CheckOpened(c.t, entries);
        // Must be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(problem.has_value()) << c.name;
        EXPECT_EQ(problem->message, QStringLiteral("Not A Year 7 Template File.")) << c.name;
    }
}

} // namespace
