// The exercise data file: the writer's lines and lists, the reader's checks on hostile
// files, the byte-for-byte round trip and the file names of each output kind.
#include "AlgebraCompKestal.h"
#include "ExerciseDataFile.h"
#include "MLMarkup.h"
#include "ResultsFixture.h"
#include "fw_strings.h"

using namespace velquin::test;

namespace {

// Builds a file's text from plain records: each is wrapped on its own by UF::EncWrapper and ended
// with CR LF, the last one too. A test can so hand the reader lines that the writer would not
// produce, such as a short list or a count out of range.
QString encode(const QStringList& records) {
    QString text;
    for (const QString& r : records)
        text += UF::EncWrapper(r) + QStringLiteral("\r\n");
    return text;
}

// Counts the values of one list in a record, empty ones included, since two "~" side by side still
// have a field between them. The tests compare it with rows times columns.
int fieldCount(const QString& record, const QString& tag) {
    return fw::Split(ObjectsModule::MLExtractStr(record, tag), QStringLiteral("~")).size();
}

// The tests set fields of the one object that AlgebraCompKestal::P() returns. CaptureExerciseData
// and SuggestedFileName take no arguments and read the session's state, so the fields must be set
// before either is called.
class ExerciseDataTest : public ResultsTest {};

TEST_F(ExerciseDataTest, ExampleSheetOfTenQuestionsHasNineLines) {
    MakeInteractiveSet(10);
    auto& K = AlgebraCompKestal::P();
    // The set was made as interactive questions. Changing the two flags makes the same set an
    // example sheet, whose file leaves out the eight student and progress lines that an unfinished
    // set has.
    K.bQues = false;
    K.bEg = true;
    const QStringList rec = Results::ExerciseRecordTexts(Results::CaptureExerciseData());
    ASSERT_EQ(rec.size(), 9);
    EXPECT_EQ(rec[0],
              QStringLiteral("<bQues>False</bQues><bEg>True</bEg><bWsh>False</bWsh><bSol>False</bSol>"));
    EXPECT_EQ(rec[3], QStringLiteral("<NumberOfQuestions>10</NumberOfQuestions>"));
    // Lists over the questions have a row 0 as well, so 10 questions give 11 rows: 22 values are
    // two to a row, RememberRow's 11 are one to a row, and QuesAry's 77 are seven to a row.
    EXPECT_EQ(fieldCount(rec[4], QStringLiteral("ArrayRange")), 22);
    EXPECT_EQ(fieldCount(rec[5], QStringLiteral("RememberRow")), 11);
    EXPECT_EQ(
        fw::CountFields(ObjectsModule::MLExtractStr(rec[6], QStringLiteral("QuesAry")), QStringLiteral("~")),
        77);
    EXPECT_EQ(rec[7], QStringLiteral("<bMiscQues>False</bMiscQues>"));
    EXPECT_EQ(rec[8], QStringLiteral("<iQNumAdj>0</iQNumAdj>"));
}

TEST_F(ExerciseDataTest, WorksheetAwaitingItsSolutionsIsStoredAsAWorksheet) {
    MakeInteractiveSet(2);
    auto& K = AlgebraCompKestal::P();
    K.bQues = false;
    K.bWsh = K.bSol = true;
    // With both flags on, the worksheet wins and bSol is written as False, although it is still
    // True in the session.
    EXPECT_TRUE(Results::ExerciseRecordTexts(Results::CaptureExerciseData())[0].endsWith(
        QStringLiteral("<bWsh>True</bWsh><bSol>False</bSol>")));
    // With bWsh off, the bSol left on from before is now written as True, so the same session is
    // stored as solutions.
    K.bWsh = false;
    EXPECT_TRUE(Results::ExerciseRecordTexts(Results::CaptureExerciseData())[0].endsWith(
        QStringLiteral("<bWsh>False</bWsh><bSol>True</bSol>")));
}

TEST_F(ExerciseDataTest, UnfinishedSetStoresProgressAndTheDrawnValuesStillToCome) {
    MakeInteractiveSet(10);
    auto& K = AlgebraCompKestal::P();
    // Question 4 is shown but not answered, so the completed count is 3, one less than iLoop.
    K.iLoop = 4; // left on question 4 unanswered
    K.bCallAnswer = false;
    K.Count = 2;
    K.TimeTaken = fw::Date::FromTotalSeconds(100);
    K.dPastTime = 50;
    const QStringList rec = Results::ExerciseRecordTexts(Results::CaptureExerciseData());
    // The nine lines of an example sheet and eight more, which stand between the number of
    // questions and ArrayRange, at indexes 4 to 11.
    ASSERT_EQ(rec.size(), 17);
    EXPECT_EQ(rec[4], QStringLiteral("<StudNameStr>Smith_Anna</StudNameStr>"));
    EXPECT_EQ(rec[6], QStringLiteral("<bCallAnswer>False</bCallAnswer>"));
    EXPECT_EQ(rec[8], QStringLiteral("<completed>3</completed>"));
    // The time of this sitting and the time from before are added: 100 + 50 = 150 seconds.
    EXPECT_EQ(rec[9], QStringLiteral("<TimePassed>150</TimePassed>"));
    // Only the rows of questions 4 to 10 are stored, seven in all: 7 x 8 = 56 drawn numbers and 7
    // x 6 = 42 letters. The first value is 41, from row 4, column 1, so the rows already answered
    // are left out.
    EXPECT_EQ(fieldCount(rec[10], QStringLiteral("QuestionAskedBefore")), 56);
    EXPECT_EQ(fieldCount(rec[11], QStringLiteral("LetterAskedBefore")), 42);
    EXPECT_TRUE(rec[10].startsWith(QStringLiteral("<QuestionAskedBefore>41~42~")));
}

TEST_F(ExerciseDataTest, AFileRoundTripsByteForByte) {
    MakeInteractiveSet(6);
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 3;
    K.bCallAnswer = false;
    K.Count = 1;
    K.TimeTaken = fw::Date::FromTotalSeconds(42.5);
    K.StatsArray.Redim(1, 2, 6);
    // The cell at all three upper bounds, which is lost if a bound is read one too small. The -4
    // below checks that a sign is kept.
    K.StatsArray(1, 2, 6) = 9;
    K.StatsArray(0, 1, 3) = -4;
    K.ModeArray.Redim(1, 6);
    K.ModeArray(0, 0) = fw::Variant(3);
    K.ModeArray(1, 6) = fw::Variant(2.5);
    for (int j = 1; j <= 6; ++j)
        K.ModeArray(0, j) = fw::Variant(0);
    // Together with the loop above and the two single cells, this gives each of the 2 x 7 mode
    // cells a number, so the comparison does not rest on how an unset cell is written.
    for (int j = 0; j <= 5; ++j)
        K.ModeArray(1, j) = fw::Variant(j);
    K.iQNumAdj = 2;
    K.bMiscQues = true;
    const QString first = Results::ExerciseFileText(Results::CaptureExerciseData());
    const Results::ExerciseParse parsed = Results::ParseExerciseFile(first);
    ASSERT_TRUE(parsed.data.has_value()) << parsed.problem.toStdString();
    // Compared as plain records first, so that a difference shows as readable text; the whole
    // encoded file is compared next.
    EXPECT_EQ(Results::ExerciseRecordTexts(*parsed.data),
              Results::ExerciseRecordTexts(Results::CaptureExerciseData()));
    EXPECT_EQ(Results::ExerciseFileText(*parsed.data), first);
    EXPECT_EQ(parsed.data->StatsArray(1, 2, 6), 9);
    EXPECT_EQ(parsed.data->StatsArray(0, 1, 3), -4);
    EXPECT_EQ(parsed.data->ModeArray(1, 6).DoubleValue(), 2.5);
    // Two questions are done, so the stored list begins with row 3. Its first value, 31, must come
    // back in row 3 and not in row 1.
    EXPECT_EQ(parsed.data->QuestionAskedBefore(3, 1), 31);
    EXPECT_EQ(parsed.data->LetterAskedBefore(6, 6), QStringLiteral("g6"));
}

TEST_F(ExerciseDataTest, ShortListsLeaveRowsEmptyAndModeTextsReadAsNumbers) {
    const QStringList rec = {
        QStringLiteral("<bQues>False</bQues><bEg>True</bEg><bWsh>False</bWsh><bSol>False</bSol>"),
        QStringLiteral("<ChapterHeading>Chapter 1.  A</ChapterHeading>"),
        QStringLiteral("<SubTopicHeading>1.  B</SubTopicHeading>"),
        QStringLiteral("<NumberOfQuestions>2</NumberOfQuestions>"),
        QStringLiteral("<QuesAry>Q~x~~~~~</QuesAry>"),
        QStringLiteral("<UpBnd1>0</UpBnd1><ModeArray>abc~~7</ModeArray>"),
    };
    // QuesAry has seven fields here, enough for row 0 only, while a set of 2 has rows 0 to 2.
    // ArrayRange, RememberRow and the last two lines are missing altogether, and the file is still
    // accepted.
    const Results::ExerciseParse parsed = Results::ParseExerciseFile(encode(rec));
    ASSERT_TRUE(parsed.data.has_value()) << parsed.problem.toStdString();
    EXPECT_EQ(parsed.data->QuesAry(0, 1), QStringLiteral("Q"));
    EXPECT_EQ(parsed.data->QuesAry(0, 2), QStringLiteral("x"));
    EXPECT_EQ(parsed.data->QuesAry(2, 7), QString());
    // A mode text that is no number reads as 0 and does not refuse the file. The empty field after
    // it still holds its place, so the 7 lands at index 2.
    EXPECT_EQ(parsed.data->ModeArray(0, 0).DoubleValue(), 0.0);
    EXPECT_EQ(parsed.data->ModeArray(0, 2).DoubleValue(), 7.0);
}

TEST_F(ExerciseDataTest, HostileFilesAreRefusedWithoutTouchingTheSession) {
    MakeInteractiveSet(3);
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 2;
    const QStringList good = Results::ExerciseRecordTexts(Results::CaptureExerciseData());
    // The unchanged records must be accepted first; otherwise the refusals below could come from
    // them and not from the one thing each row changes.
    ASSERT_TRUE(Results::ParseExerciseFile(encode(good)).data.has_value());

    // Replaces one record in a copy of the good ones. The index is the record's place in the
    // writer's order (0 flags, 3 number of questions, 4 student, 5 class, 8 completed, 10 drawn
    // numbers), so a line added to the writer moves these too.
    const auto with = [&](int line, const QString& record) {
        QStringList r = good;
        r[line] = record;
        return encode(r);
    };
    struct Row {
        const char* name;
        QString text;
        bool badName;
    };
    // The list rows go just past what a set of 3 can hold: 36 QuesAry fields at seven to a row
    // start a sixth row where there are four, and 25 drawn numbers at eight to a row start a
    // fourth where at most three remain. The mode bound is the largest 32-bit int, so counting its
    // rows as bound plus one would overflow.
    const Row rows[] = {
        {"not Base64", encode(good).replace(0, 4, QStringLiteral("%%%%")), false},
        {"empty file", QString(), false},
        {"missing flags tag", with(0, QStringLiteral("<bEg>False</bEg>")), false},
        {"missing student tag", with(4, QStringLiteral("<Student>Smith_Anna</Student>")), false},
        {"huge N", with(3, QStringLiteral("<NumberOfQuestions>999999999</NumberOfQuestions>")), false},
        {"negative N", with(3, QStringLiteral("<NumberOfQuestions>-1</NumberOfQuestions>")), false},
        {"completed past N", with(8, QStringLiteral("<completed>9</completed>")), false},
        {"name with a slash", with(4, QStringLiteral("<StudNameStr>Smith_An/na</StudNameStr>")), true},
        {"name with dots", with(4, QStringLiteral("<StudNameStr>.._..</StudNameStr>")), true},
        {"name without parts", with(4, QStringLiteral("<StudNameStr>Smith</StudNameStr>")), true},
        {"class with a slash", with(5, QStringLiteral("<ClassNameStr>../7B</ClassNameStr>")), true},
        {"class with blanks around", with(5, QStringLiteral("<ClassNameStr> 7B</ClassNameStr>")), true},
        {"more QuesAry rows than the set",
         encode(good + QStringList{QStringLiteral("<QuesAry>") + QStringLiteral("a~").repeated(7 * 5) +
                                   QStringLiteral("a</QuesAry>")}),
         false},
        {"more drawn rows than remain",
         with(10, QStringLiteral("<QuestionAskedBefore>") + QStringLiteral("1~").repeated(8 * 3) +
                      QStringLiteral("1</QuestionAskedBefore>")),
         false},
        {"huge statistics bounds",
         encode(good + QStringList{QStringLiteral(
                           "<UpBnd1>100000</UpBnd1><UpBnd2>100000</UpBnd2><StatsArray>1</StatsArray>")}),
         false},
        {"huge mode bound",
         encode(good + QStringList{QStringLiteral("<UpBnd1>2147483647</UpBnd1><ModeArray>1</ModeArray>")}),
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Results::ExerciseParse parsed = Results::ParseExerciseFile(r.text);
        EXPECT_FALSE(parsed.data.has_value());
        EXPECT_FALSE(parsed.problem.isEmpty());
        // badName is checked both ways: set for a student or class name that cannot be used, and
        // not set for other damage. These names become part of the file name, where a slash would
        // lead into another folder.
        EXPECT_EQ(parsed.badName, r.badName);
    }
}

TEST_F(ExerciseDataTest, FileNamesOfEachOutputKind) {
    auto& K = AlgebraCompKestal::P();
    struct Row {
        const char* name;
        bool q, eg, wsh, sol;
        const char* chapter;
        const char* expected;
    };
    // A worksheet awaiting solutions has the plain worksheet's name, as bWsh goes before bSol.
    // Only the questions' name holds the class and student. A test is named by its own title,
    // without the subtopic's number.
    const Row rows[] = {
        {"questions", true, false, false, false, "Chapter 1.  Whole Numbers",
         "yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7"},
        {"example sheet", false, true, false, false, "Chapter 1.  Whole Numbers",
         "yr7Chapter_1_Example_Set_3.vq7"},
        {"worksheet", false, false, true, false, "Chapter 1.  Whole Numbers", "yr7Chapter_1_Worksheet_3.vq7"},
        {"worksheet awaiting solutions", false, false, true, true, "Chapter 1.  Whole Numbers",
         "yr7Chapter_1_Worksheet_3.vq7"},
        {"solutions", false, false, false, true, "Chapter 1.  Whole Numbers",
         "yr7Chapter_1_Worksheet_3_Solutions.vq7"},
        {"test", false, false, true, false, "Test:  Term One", "yr7Test_Term_One.vq7"},
        {"test solutions", false, false, false, true, "Test:  Term One", "yr7Test_Term_One_Solutions.vq7"},
        {"no kind", false, false, false, false, "Chapter 1.  Whole Numbers", "yr7.vq7"},
    };
    // The 3 in the expected names comes from the number at the start of this heading; the
    // chapter's number comes from its own heading in the same way.
    K.SubTopicHeading = QStringLiteral("3.  Addition");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        K.bQues = r.q;
        K.bEg = r.eg;
        K.bWsh = r.wsh;
        K.bSol = r.sol;
        K.ChapterHeading = QString::fromUtf8(r.chapter);
        EXPECT_EQ(Results::SuggestedFileName(), QString::fromUtf8(r.expected));
    }
}

} // namespace
