// Revision template files: the round trip, hostile files refused with a message,
// typed names checked, suggested names, no silent overwrite, and a saved template
// offered to students with the same list of questions.
#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "MLMarkup.h"
#include "RevisionRun.h"
#include "RevisionTemplate.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace RevisionTemplate;

namespace {

// Takes one small valid template through writing, parsing, naming, saving and loading, and changes
// a copy of it wherever a test needs a bad or different value. TemplateText gives the plain tagged
// text, FileContent the encoded form that Parse reads back, and Write and Read do the same through
// a file. A result carries either a value or a problem with a title and message. The last tests go
// on to the student's side, where a folder is listed into aRevise and LoadRevisionExercise turns a
// listed row into the question set in AlgebraCompKestal::P().
Template sample() {
    Template t;
    t.name = QStringLiteral("Revision");
    t.assignIndex = 0;
    t.assignCode = QStringLiteral("QWHO");
    t.assignNumber = QStringLiteral("18");
    t.rows = {{QStringLiteral("1.  Whole Numbers"), QStringLiteral("3.  Factors"), 1, 10,
               QStringLiteral("QARI1"), 1},
              {QStringLiteral("1.  Whole Numbers"), QStringLiteral("5.  Indices"), 4, 6,
               QStringLiteral("QIND1"), 2}};
    return t;
}

class Templates : public ::testing::Test {
  protected:
    // TemplateText and Parse take no year argument, so the year is set in the shared object; the
    // tests expect texts that start with "7Template File" and refuse "8Template File".
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        AlgebraCompKestal::P().YrStr = QStringLiteral("7");
    }
};

TEST_F(Templates, RoundTripKeepsEveryValue) {
    // Several fields are moved away from the sample's values, so that one lost on the way shows up
    // in the comparison. The name ends in a blank, which must survive too.
    Template t = sample();
    t.interactive = false;
    t.test = true;
    t.name = QStringLiteral("Fractions, part 2. ");
    t.chapAssignIndex = 3;
    t.currAssignIndex = 15;
    t.assignIndex = 15;
    t.assignCode = QStringLiteral("QMIS");
    const ReadResult back = Parse(FileContent(t));
    ASSERT_TRUE(back.value.has_value()) << back.problem.explanation.toStdString();
    EXPECT_EQ(*back.value, t);
    EXPECT_TRUE(TemplateText(t).startsWith(QStringLiteral("7Template File<Exercise>False</Exercise>")));
    // Cells and rows are joined by the same "~", with nothing special between rows, so a row is
    // known only by its six cells. A missing cell or a "~" inside a name would shift everything
    // after it.
    EXPECT_TRUE(TemplateText(t).contains(QStringLiteral(
        "<ListSelections>1.  Whole Numbers~3.  Factors~1~10~QARI1~1~1.  Whole Numbers~5.  Indices~4~6~QIND1~2"
        "</ListSelections>")));
}

TEST_F(Templates, HostileFilesAreRefusedWithAMessage) {
    // Damages the plain text and encodes it afterwards, so that Parse can decode the file and has
    // to refuse it for what it says.
    auto with = [](const std::function<void(QString&)>& damage) {
        QString text = TemplateText(sample());
        damage(text);
        return UF::EncWrapper(text) + QStringLiteral("\n");
    };
    // QString::replace does nothing when the fragment is absent. Each fragment must therefore
    // match the text of sample() exactly; otherwise the file stays valid and its case fails.
    auto replace = [&](const char* from, const char* to) {
        return with([=](QString& t) { t.replace(QString::fromLatin1(from), QString::fromLatin1(to)); });
    };
    struct Case {
        const char* name;
        QString content;
    };
    // Most cases change one value of the valid sample. Plain text, empty and oversized content
    // skip the encoding and reach Parse as they are.
    const Case cases[] = {
        {"plain_text", QStringLiteral("hello\n")},
        {"empty", QString()},
        {"other_edition", replace("7Template File", "8Template File")},
        {"end_before_start", replace("~1~10~QARI1~", "~10~1~QARI1~")},
        {"zero_start", replace("~1~10~QARI1~", "~0~10~QARI1~")},
        {"unknown_code", replace("QARI1", "QZZZ9")},
        {"code_with_path", replace("QARI1", "../../etc")},
        {"empty_cell", replace("3.  Factors", "")},
        {"short_row", replace("~2</ListSelections>", "</ListSelections>")},
        {"huge_count", replace("~1~10~QARI1~", "~1~999999~QARI1~")},
        {"negative_marks", replace("~QARI1~1", "~QARI1~-1")},
        {"marks_too_high", replace("~QARI1~1", "~QARI1~11")},
        {"no_kind", replace("<Exercise>True", "<Exercise>False")},
        {"two_kinds", replace("<Test>False", "<Test>True")},
        {"name_with_tag", replace("<EditHeading1>Revision", "<EditHeading1>Re<b>vision")},
        {"name_with_path", replace("<EditHeading1>Revision", "<EditHeading1>../Revision")},
        {"name_empty", replace("<EditHeading1>Revision", "<EditHeading1>  ")},
        {"chapter_index_out_of_range", replace("<AssignToChapterIndex>0", "<AssignToChapterIndex>16")},
        {"number_out_of_range", replace("<AssNumber>18", "<AssNumber>51")},
        {"number_not_a_number", replace("<AssNumber>18", "<AssNumber>1e3")},
        {"chapter_code_bad", replace("QWHO</AssignToChapterName>", "Q/..</AssignToChapterName>")},
        {"missing_selections", replace("<ListSelections>", "<ListSelectionz>")},
        {"too_many_rows", with([](QString& t) {
             // One row above kMaxRows, each of a single question, so it is the number of rows that
             // grows and not the length of a range.
             QStringList rows;
             for (int k = 0; k < kMaxRows + 1; ++k)
                 rows << QStringLiteral("1.  A~1.  B~1~1~QARI1~1");
             // 16 is the length of the opening tag, so a is the first character of the list and b
             // - a the length of the old list. Both tags must be present, as indexOf would give -1
             // otherwise.
             const int a = t.indexOf(QStringLiteral("<ListSelections>")) + 16;
             const int b = t.indexOf(QStringLiteral("</ListSelections>"));
             t.replace(a, b - a, rows.join(QLatin1Char('~')));
         })},
        {"too_many_questions", with([](QString& t) {
             // Five rows of 150 questions make 750 together, though the row count stays small.
             QStringList rows;
             for (int k = 0; k < 5; ++k)
                 rows << QStringLiteral("1.  A~1.  B~1~150~QARI1~1");
             const int a = t.indexOf(QStringLiteral("<ListSelections>")) + 16;
             const int b = t.indexOf(QStringLiteral("</ListSelections>"));
             t.replace(a, b - a, rows.join(QLatin1Char('~')));
         })},
        {"oversized", QString(kMaxFileBytes + 10, QLatin1Char('A'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult r = Parse(c.content);
        // Value and problem go together: a refused file leaves no half-read template and still has
        // a text to show.
        EXPECT_FALSE(r.value.has_value());
        EXPECT_FALSE(r.problem.message.isEmpty());
        EXPECT_EQ(r.problem.title, QStringLiteral("Invalid File"));
    }
}

TEST_F(Templates, TypedNamesAreChecked) {
    // "<" and ">" would be taken for tags in the file and "~" for the end of a cell. Slashes, the
    // colon and control characters are refused as well, and a name of blanks counts as empty.
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {{"Fractions, part 2.", true},
                 {"O'Brien's review", true},
                 {"", false},
                 {"   ", false},
                 {"a<b", false},
                 {"a>b", false},
                 {"a~b", false},
                 {"a/b", false},
                 {"a\\b", false},
                 {"C:temp", false},
                 {"tab\there", false}};
    // CheckTypedName returns a problem or nothing, so an empty optional means the name is
    // accepted.
    for (const auto& c : cases)
        EXPECT_EQ(!CheckTypedName(QString::fromLatin1(c.name)).has_value(), c.accepted) << c.name;
}

TEST_F(Templates, SuggestedFileNames) {
    // The chapter in the file name is assignIndex + 1, so index 15 gives Ch16. Commas and full
    // stops go and blanks become "_". Two blanks shrink to one, but three leave two, as a single
    // pass over pairs would. U+20BB7 takes two QChars, which must stay together.
    const struct {
        const char* name;
        int assignIndex;
        const char* number;
        const char* expected;
    } cases[] = {
        {"Fractions, part 2.", 15, "7", "Yr7Rev_Ch16_Topic7_Fractions_part_2.txt"},
        {"Revision", 0, "18", "Yr7Rev_Ch1_Topic18_Revision.txt"},
        {"ends in blank ", 0, "1", "Yr7Rev_Ch1_Topic1_ends_in_blank_.txt"},
        {"two  blanks", 0, "1", "Yr7Rev_Ch1_Topic1_two_blanks.txt"},
        {"three   blanks", 0, "1", "Yr7Rev_Ch1_Topic1_three__blanks.txt"},
        // A letter's vowel signs and accents stay with it; a mark without its letter goes.
        {"\u092D\u093F\u0928\u094D\u0928", 2, "4", "Yr7Rev_Ch3_Topic4_\u092D\u093F\u0928\u094D\u0928.txt"},
        {"Fe\u0301vrier", 0, "1", "Yr7Rev_Ch1_Topic1_Fe\u0301vrier.txt"},
        {"\U00020BB7 part", 0, "1", "Yr7Rev_Ch1_Topic1_\U00020BB7_part.txt"},
        {"a .\u0301b", 0, "1", "Yr7Rev_Ch1_Topic1_a_b.txt"}};
    for (const auto& c : cases) {
        Template t = sample();
        t.name = QString::fromUtf8(c.name);
        t.assignIndex = c.assignIndex;
        t.assignNumber = QString::fromLatin1(c.number);
        EXPECT_EQ(SuggestedFileName(t, QStringLiteral("7")), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST_F(Templates, WritingNeverReplacesAFileSilently) {
    velquin::test::TempDir dir;
    const fw::FolderItem file(dir.filePath(QStringLiteral("Yr7Rev_Ch1_Topic18_Revision.txt")));
    // The file does not exist yet, so writing without leave to replace succeeds; a returned value
    // would be a problem.
    ASSERT_FALSE(Write(file, sample(), false).has_value());
    Template other = sample();
    other.name = QStringLiteral("Other");
    const auto refused = Write(file, other, false);
    ASSERT_TRUE(refused.has_value());
    // An error alone is not enough: the file is read again to show that the refused write did not
    // touch its content.
    EXPECT_EQ(Read(file).value->name, QStringLiteral("Revision")) << "the first file is kept";
    // The third argument is the leave to replace, and with it the same call goes through.
    EXPECT_FALSE(Write(file, other, true).has_value());
    EXPECT_EQ(Read(file).value->name, QStringLiteral("Other"));
}

TEST_F(Templates, SavedTemplateIsOfferedToStudentsWithTheSameQuestions) {
    velquin::test::TempDir dir;
    const Template t = sample();
    // Saved under the suggested name, because the listing below is given the folder and has to
    // find the file by itself.
    const fw::FolderItem file(dir.filePath(SuggestedFileName(t, QStringLiteral("7"))));
    ASSERT_FALSE(Write(file, t, false).has_value());

    const ReadResult reopened = Read(file);
    ASSERT_TRUE(reopened.value.has_value());
    EXPECT_EQ(Questions(*reopened.value), Questions(t));
    // 1 to 10 gives ten questions and 4 to 6 gives three.
    EXPECT_EQ(Questions(t).size(), 13);

    auto& K = AlgebraCompKestal::P();
    // Starts aRevise with no rows, so the one template found lands in row 0.
    K.aRevise.Redim(-1, 3);
    ASSERT_EQ(ChangePresentation1::GetMiscExerFor_aRevise(fw::FolderItem(dir.path()), 0), 1);
    // A listed row holds the heading, the chapter code and the number of questions, the last
    // worked out from the ranges.
    EXPECT_EQ(K.aRevise(0, 0).StringValue(), QStringLiteral("18.  Revision"));
    EXPECT_EQ(K.aRevise(0, 1).StringValue(), QStringLiteral("QWHO"));
    EXPECT_EQ(K.aRevise(0, 2).IntegerValue(), 13);

    // The student's choice of that row sets exactly the template's questions.
    ASSERT_FALSE(RevisionRun::LoadRevisionExercise(0).has_value());
    ASSERT_EQ(K.NumberOfQuestions, 13);
    const auto expected = Questions(t);
    // QuesAry counts from 1 and expected from 0. Row 11 is thus expected[10], the first question
    // of the second range: code QIND1 in column 1 and item 4 in column 5.
    for (int r = 1; r <= 13; ++r) {
        EXPECT_EQ(K.QuesAry(r, 1), expected[r - 1].first) << r;
        EXPECT_EQ(K.QuesAry(r, 5), QString::number(expected[r - 1].second)) << r;
    }
    EXPECT_TRUE(K.bMiscQues);
    EXPECT_EQ(K.SubTopicHeading, QStringLiteral("18.  Revision"));
}

TEST_F(Templates, RevisionRowWhoseFileTurnedHostileLeavesTheSetAlone) {
    velquin::test::TempDir dir;
    const fw::FolderItem file(dir.filePath(QStringLiteral("Yr7Rev_Ch1_Topic18_Revision.txt")));
    ASSERT_FALSE(Write(file, sample(), false).has_value());
    auto& K = AlgebraCompKestal::P();
    K.aRevise.Redim(-1, 3);
    // The file must still be valid here, or there would be no row 0 to choose later.
    ASSERT_EQ(ChangePresentation1::GetMiscExerFor_aRevise(fw::FolderItem(dir.path()), 0), 1);
    // Changed on the shared folder after the list was read.
    QString text = TemplateText(sample());
    // Turns the range 1 to 10 into 10 to 1, which Parse refuses. The listed row knows nothing of
    // this, so loading has to read and check the file again.
    text.replace(QStringLiteral("~1~10~QARI1~"), QStringLiteral("~10~1~QARI1~"));
    dir.writeFile(QStringLiteral("Yr7Rev_Ch1_Topic18_Revision.txt"),
                  (UF::EncWrapper(text) + "\r\n").toUtf8());
    // A set of 3 stands for what is already loaded. The sample would make it 13, so finding 3
    // afterwards shows that the refusal came before the count was changed.
    K.NumberOfQuestions = 3;
    K.QuesAry.Redim(3, 7);
    const auto problem = RevisionRun::LoadRevisionExercise(0);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->title, QStringLiteral("Invalid File"));
    EXPECT_EQ(K.NumberOfQuestions, 3);
    // Row 0 is the only one listed, so 7 must come back as a problem and not as an access outside
    // aRevise.
    EXPECT_TRUE(RevisionRun::LoadRevisionExercise(7).has_value()) << "a row that does not exist";
}

TEST_F(Templates, HostileFileInTheSharedFolderChangesNothing) {
    velquin::test::TempDir dir;
    dir.writeFile(QStringLiteral("Yr7Rev_bad.txt"), "not a template\n");
    // Text that was never encoded and, below, a file that does not exist both end as a result
    // without a value, so a caller has one check for either.
    EXPECT_FALSE(Read(fw::FolderItem(dir.filePath(QStringLiteral("Yr7Rev_bad.txt")))).value.has_value());
    EXPECT_FALSE(Read(fw::FolderItem(dir.filePath(QStringLiteral("missing.txt")))).value.has_value());
}

} // namespace
