// The analysis of past performance over fixture folders of scores files: which files a
// level takes, how their lines are read, filtered and merged, the two table layouts,
// bands, sorting, the on-file search and the CSV export.
#include "AlgebraCompKestal.h"
#include "ClassNames.h"
#include "CsvReader.h"
#include "MLMarkup.h"
#include "ResultsFiles.h"
#include "ResultsFixture.h"
#include "ScoresAnalysis.h"
#include "fw_date.h"
#include "fw_numbers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

using namespace Results;
using velquin::test::TempResultsDir;

namespace {

// Dates given without an hour fall at noon. An end bound such as at(2020, 3, 31) therefore leaves
// out that day's afternoon, and the tests that want whole days pass hour 0.
double at(int year, int month, int day, int hour = 12) {
    return fw::Date::FromParts(year, month, day, hour, 0, 0).TotalSeconds();
}

// Puts together the six fields of a score line, separated by commas that are not escaped: a comma
// inside code or heading makes further fields, which some tests use on purpose. The last three
// values go in with a single arg call, so a percent sign and digit in a heading would not be taken
// for a placeholder.
QString line(const QString& code, int correct, int answered, double seconds, double savedAt,
             const QString& heading) {
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(code)
        .arg(correct)
        .arg(answered)
        .arg(fw::CStr(seconds), fw::CStr(savedAt), heading);
}

// Three exercises with codes of their own and one revision exercise that has the bare chapter
// code, so that one can be known by its name alone. The position decides the table row: exercise 3
// is row 2, the revision exercise row 3, and the overall row follows as row 4.
ChapterExercises chapterOne() {
    ChapterExercises ex;
    ex.names = {QStringLiteral("1.  Place Value"), QStringLiteral("2.  Rounding"),
                QStringLiteral("3.  Addition"), QStringLiteral("24. Mixed Revision")};
    ex.codes = {QStringLiteral("QWHO1"), QStringLiteral("QWHO2"), QStringLiteral("QWHO3"),
                QStringLiteral("QWHO")};
    return ex;
}

// A folder of scores files of several classes, with students whose names extend
// others' and names that do not parse.
class AnalysisFolder : public ::testing::Test {
  protected:
    // Each readable file has its own number correct, so a total tells which files went into it.
    // Class 7A has 8 and 1 of 10 each, 7AB has 2 of 10 and 7B has 5 of 5, together 16 of 35.
    // Changing one of these numbers changes what the class and year tests expect.
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        dir = std::make_unique<TempResultsDir>();
        const double may = at(2020, 5, 10);
        dir->writeScoresFile(QStringLiteral("Smith_John"),
                             {line("QWHO1", 8, 10, 100, may, "1.  Place Value")}, QStringLiteral("7A"));
        dir->writeScoresFile(QStringLiteral("Smith_Jo"), {line("QWHO1", 1, 10, 100, may, "1.  Place Value")},
                             QStringLiteral("7A"));
        dir->writeScoresFile(QStringLiteral("Smith_John"),
                             {line("QWHO1", 2, 10, 100, may, "1.  Place Value")}, QStringLiteral("7AB"));
        dir->writeScoresFile(QStringLiteral("Lee_Kim"), {line("QWHO2", 5, 5, 50, may, "2.  Rounding")},
                             QStringLiteral("7B"));
        // Names that do not parse hold a line that would show if they were read.
        const QByteArray hostile = UF::EncWrapper(line("QWHO1", 1000, 1000, 1, may, "x")).toLatin1() + "\r\n";
        // Different parts of the name are broken in turn: class or student missing, no underscore
        // between surname and first name, characters before the yr7, another year, an underscore
        // in the class, or a name that stops early.
        for (const char* odd :
             {"yr7Class.txt", "yr7ClassStudent.txt", "yr7Class7AStudent.txt", "yr7Class7A.txt",
              "yr7Class7AStudentSmith.txt", "._yr7Class7AStudentSmith_John.txt",
              "yr8Class7AStudentSmith_John.txt", "yr7Class7A_StudentSmith_John.txt", "x.txt", "yr7"})
            dir->writeFile(QStringLiteral("user/results/scores/") + QString::fromLatin1(odd), hostile);
        // A folder whose name parses as a scores file of class 7C. The year test expects four
        // matches and no failures, so it must count as neither.
        QDir().mkpath(dir->filePath(QStringLiteral("user/results/scores/yr7Class7CStudentDir_Folder.txt")));
    }

    // A request that finds every line written by SetUp: the dates run from 2005 to 2030 and the
    // lines are of May 2020. Class and student are passed on as given, empty ones too, which
    // AnEmptyOrStaleChoiceMatchesNothing depends on.
    AnalysisInput input(AnalysisLevel level, const QString& cls = {}, const QString& student = {}) const {
        AnalysisInput in;
        in.request.level = level;
        in.request.className = cls;
        in.request.studentFileName = student;
        in.request.chapterCode = QStringLiteral("QWHO");
        in.request.chapterColumn = 1;
        in.request.fromSeconds = at(2005, 1, 1, 0);
        in.request.toSeconds = at(2030, 1, 1, 0);
        in.exercises = chapterOne();
        in.scoresFolder = dir->userScores();
        in.exerciseFolder = dir->userExer();
        in.yrStr = QStringLiteral("7");
        in.fileExt = QStringLiteral(".vq7");
        in.chapterPopText = QStringLiteral("1.  Whole Numbers");
        return in;
    }

    std::unique_ptr<TempResultsDir> dir;
};

} // namespace

// The fixed parts of the name are matched in any letter case, while class and student come back as
// spelt in the file name: 7b stays 7b. The display name is the student part with its underscore
// turned into a comma and a blank.
TEST(ScoresFileNames, PartsOfNamesThatParse) {
    const struct {
        const char* name;
        const char* cls;
        const char* student;
        const char* display;
    } cases[] = {
        {"yr7Class7BStudentSmith_Anna.txt", "7B", "Smith_Anna", "Smith, Anna"},
        {"YR7CLASS7bstudentLee_Kim.TXT", "7b", "Lee_Kim", "Lee, Kim"},
        {"yr7Class7 Blue-2StudentO'Neil_Mary Jo.txt", "7 Blue-2", "O'Neil_Mary Jo", "O'Neil, Mary Jo"},
        // The class is cut at the first "Student": a class holding it shifts the split.
        {"yr7ClassAStudentStudentX_Y.txt", "A", "StudentX_Y", "StudentX, Y"},
        // Another account's file of the name: the same student, with the account's tag.
        {"yr7Class7BStudentSmith_Anna_bsmith-2.txt", "7B", "Smith_Anna", "Smith, Anna"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = ParseScoresFileName(QString::fromUtf8(c.name), QStringLiteral("7"));
        // ASSERT and not EXPECT, because the lines below dereference the optional.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->className, QString::fromUtf8(c.cls));
        EXPECT_EQ(parsed->studentFileName, QString::fromUtf8(c.student));
        EXPECT_EQ(parsed->displayName, QString::fromUtf8(c.display));
    }
}

// A third part after the student is accepted only in the form of an account tag:
// Smith_Anna_bsmith-2 parses in the test above, but a tag that is empty, holds a blank or brings
// another underscore makes the whole name invalid. The last names show that a class may not hold <
// or start with a blank, and that ~ is refused in a student name.
TEST(ScoresFileNames, OddNamesAreSkippedWithoutCrashing) {
    for (const char* odd : {"",
                            "y",
                            "yr7",
                            "yr7Class",
                            "yr7Class.txt",
                            "yr7ClassStudent.txt",
                            "yr7ClassStudentA_B.txt",
                            "yr7Class7AStudent.txt",
                            "yr7Class7AStudentSmith.txt",
                            "yr7Class7AStudent_Anna.txt",
                            "yr7Class7AStudentSmith_.txt",
                            "yr7Class7AStudentA_B_C D.txt",
                            "yr7Class7AStudentA_B_.txt",
                            "yr7Class7AStudentA_B_C_D.txt",
                            "yr7Class7AStudentA_B.txt.bak",
                            "yr8Class7AStudentA_B.txt",
                            "._yr7Class7AStudentA_B.txt",
                            "yr7Class7<AStudentA_B.txt",
                            "yr7Class 7AStudentA_B.txt",
                            "yr7Class7AStudentA~_B.txt"}) {
        SCOPED_TRACE(odd);
        EXPECT_FALSE(ParseScoresFileName(QString::fromUtf8(odd), QStringLiteral("7")).has_value());
    }
}

// Rows and lists count differently. Four of the five names parse and each keeps its row, even
// where two differ only in letter case. The lists fold case: 7B and 7b are one class, Lee_Kim and
// lee_kim one student, and the spelling expected is the one that comes first in the input.
TEST(ScoresLists, ClassesAndStudentsSortedOnce) {
    const RelevantFiles files = GetRelevantFiles(
        {QStringLiteral("yr7Class7BStudentSmith_Anna.txt"), QStringLiteral("yr7Class7AStudentJones_Tom.txt"),
         QStringLiteral("yr7Class7bStudentLee_Kim.txt"), QStringLiteral("yr7Class7BStudentlee_kim.txt"),
         QStringLiteral("notascoresfile.txt")},
        QStringLiteral("7"));
    EXPECT_EQ(files.classes, (QStringList{"7A", "7B"}));
    EXPECT_EQ(files.rows.size(), 4);
    // Lee, Kim is found although one of her files says 7b, so the class is compared ignoring case
    // here as well.
    EXPECT_EQ(StudentsOfClass(files.rows, QStringLiteral("7B")), (QStringList{"Lee, Kim", "Smith, Anna"}));
    EXPECT_EQ(StudentsOfClass(files.rows, QStringLiteral("7C")), QStringList());
}

// The empty last name and code are dropped, and the revision exercises of this chapter are added
// after its own exercises. They are picked by code ignoring case, so qwho belongs and QPOW does
// not, and each is listed under the chapter's own spelling of the code. The order is by the number
// in the name, and the two numbered 24 keep the order they came in.
TEST(ChapterExerciseList, RevisionExercisesFollowInNumberOrder) {
    const QStringList names = {"1.  Place Value", "2.  Rounding", ""};
    const QStringList codes = {"QWHO1", "QWHO2", ""};
    const QVector<RevisionExercise> revisions = {
        {"30. Late", "QWHO"}, {"24. Early", "QWHO"}, {"5.  Other", "QPOW"}, {"24. Same", "qwho"}};
    const ChapterExercises ex =
        GetAllChapterExerNames(names, codes, false, QStringLiteral("QWHO"), revisions);
    EXPECT_EQ(ex.names,
              (QStringList{"1.  Place Value", "2.  Rounding", "24. Early", "24. Same", "30. Late"}));
    EXPECT_EQ(ex.codes, (QStringList{"QWHO1", "QWHO2", "QWHO", "QWHO", "QWHO"}));
    // Key counts from 1. Exercise 2 has a code of its own and is known by it; exercise 3 shares
    // the bare chapter code, so its name is the key. With five exercises, 0 and 6 lie just outside
    // and give an empty key, not a failure.
    EXPECT_EQ(ex.Key(2), QStringLiteral("QWHO2"));
    EXPECT_EQ(ex.Key(3), QStringLiteral("24. Early"));
    EXPECT_EQ(ex.Key(0), QString());
    EXPECT_EQ(ex.Key(6), QString());

    // With the third argument true the chapter consists of revision exercises alone: the names and
    // codes passed in leave no trace in the result, and the exercise of QWHO is left out.
    const ChapterExercises revision =
        GetAllChapterExerNames(names, codes, true, QStringLiteral("QMIS"),
                               {{"2.  B", "QMIS"}, {"1.  A", "QMIS"}, {"3.  C", "QWHO"}});
    EXPECT_EQ(revision.names, (QStringList{"1.  A", "2.  B"}));
    // The same choice as in Key: a bare chapter code does not single out one exercise, so the name
    // is used, while a code that ends in the exercise number is enough by itself.
    EXPECT_EQ(GetCodeOrName2(QStringLiteral("QMIS"), QStringLiteral("any")), QStringLiteral("any"));
    EXPECT_EQ(GetCodeOrName2(QStringLiteral("QWHO3"), QStringLiteral("3.  Addition")),
              QStringLiteral("QWHO3"));
}

// Months count from 0, so 2 is March and 11 is December. A range runs from one second past
// midnight on the first day to 23:59:59 on the last, and the end has to know the length of the
// month: index 1 in 2012 is 29 February.
TEST(DateRange, FirstAndLastSecondOfTheMonths) {
    EXPECT_EQ(RangeStartSeconds(QStringLiteral("2010"), 2),
              fw::Date::FromParts(2010, 3, 1, 0, 0, 1).TotalSeconds());
    EXPECT_EQ(RangeEndSeconds(QStringLiteral("2012"), 1),
              fw::Date::FromParts(2012, 2, 29, 23, 59, 59).TotalSeconds());
    EXPECT_EQ(RangeEndSeconds(QStringLiteral("2011"), 11),
              fw::Date::FromParts(2011, 12, 31, 23, 59, 59).TotalSeconds());
    // No year, or one that is not a number or too early, counts as 2005.
    for (const char* year : {"", "abc", "1999"})
        EXPECT_EQ(RangeStartSeconds(QString::fromLatin1(year), 0),
                  fw::Date::FromParts(2005, 1, 1, 0, 0, 1).TotalSeconds())
            << year;
}

// Draws the border between a line that is refused and one that is read leniently. More correct
// than answered, negative counts and numbers beyond the range of a double are refused. A negative
// time, a missing heading and even an empty text are accepted, with a plain value put in place of
// what is absent.
TEST(ScoreLines, FieldsOfHostileAndOddLines) {
    // The password marker refuses the text wherever it stands: as the whole line here, and in the
    // heading field of an otherwise good score line below.
    EXPECT_FALSE(ReadScoreLineText(QStringLiteral("<Password>x</Password>")).has_value());
    EXPECT_FALSE(ReadScoreLineText(QStringLiteral("QWHO1,1,2,3,4,<Password>")).has_value());
    for (const char* bad : {"QWHO1,11,10,5,5,x", "QWHO1,-1,10,5,5,x", "QWHO1,1,-10,5,5,x",
                            "QWHO1,1,10,1e999,5,x", "QWHO1,1,10,5,1e999,x"})
        EXPECT_FALSE(ReadScoreLineText(QString::fromLatin1(bad)).has_value()) << bad;
    // A line stored with a negative time (a set worked across a clock change by an
    // earlier version) is still the student's score, shown with no time.
    const auto backwards = ReadScoreLineText(QStringLiteral("QWHO1,6,10,-3588,5,8.  Prime Numbers"));
    ASSERT_TRUE(backwards.has_value()) << "the score line is hidden for its time";
    EXPECT_EQ(backwards->answered, 10);
    EXPECT_EQ(backwards->seconds, 0);
    // Five fields are enough: the heading is optional and comes back empty.
    const auto five = ReadScoreLineText(QStringLiteral("QWHO1,3,4,60,100"));
    ASSERT_TRUE(five.has_value());
    EXPECT_EQ(five->heading, QString());
    // Since the comma separates fields, a heading is cut at its first comma. Exercises known by
    // their heading depend on this, as DateBoundsChapterAndExerciseFilters shows with "24. Mixed,
    // Revision".
    const auto cut = ReadScoreLineText(QStringLiteral("QWHO1,3,4,60.5,100,3.  Addition, and more"));
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->heading, QStringLiteral("3.  Addition"));
    EXPECT_EQ(cut->seconds, 60.5);
    // An empty text is no error but a record of empty values, so keeping it out of the table is
    // left to the filters that come after the reading.
    const auto empty = ReadScoreLineText(QString());
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->savedAt, 0);
}

// Row 0 is exercise 1, and the three Smith files have 8, 1 and 2 correct there, so the cell tells
// which of them was read. The third case asks in small letters and must still find the file of 7A.
TEST_F(AnalysisFolder, StudentLevelReadsExactlyThatStudentsFile) {
    // Smith_Jo must not read Smith_John, and 7A must not read 7AB.
    const struct {
        const char* cls;
        const char* student;
        const char* correct;
    } cases[] = {{"7A", "Smith_Jo", "1"},
                 {"7A", "Smith_John", "8"},
                 {"7a", "smith_john", "8"},
                 {"7AB", "Smith_John", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.student);
        // Loaded afresh for each case through the same folder, so one choice cannot profit from
        // what another has read.
        const AnalysisResult r = LoadAnalysis(
            input(AnalysisLevel::Student, QString::fromLatin1(c.cls), QString::fromLatin1(c.student)));
        ASSERT_EQ(r.status, LoadStatus::Loaded);
        EXPECT_EQ(r.matchedFiles, 1);
        EXPECT_EQ(r.grid.Cell(0, kColCorrect), QString::fromLatin1(c.correct));
    }
}

// Class 7A adds up its two files, 8 + 1 = 9 correct of 20; with the file of 7AB taken in by
// mistake it would be 11 of 30.
TEST_F(AnalysisFolder, ClassLevelsTakeExactlyTheClass) {
    const AnalysisResult a = LoadAnalysis(input(AnalysisLevel::ClassAggregate, QStringLiteral("7A")));
    ASSERT_EQ(a.status, LoadStatus::Loaded);
    EXPECT_EQ(a.matchedFiles, 2);
    EXPECT_EQ(a.grid.Cell(0, kColCorrect), QStringLiteral("9"));
    EXPECT_EQ(a.grid.Cell(0, kColAttempts), QStringLiteral("20"));

    // The year takes all four readable files: 8 + 1 + 2 + 5 = 16 correct of 10 + 10 + 10 + 5 = 35.
    // The odd names and the folder posing as a file are passed over without being listed as
    // failures.
    const AnalysisResult year = LoadAnalysis(input(AnalysisLevel::Year));
    ASSERT_EQ(year.status, LoadStatus::Loaded);
    EXPECT_EQ(year.matchedFiles, 4);
    EXPECT_TRUE(year.failures.isEmpty());
    // The overall row is the last one, whatever the number of exercises before it.
    const int overall = int(year.grid.rows.size()) - 1;
    EXPECT_EQ(year.grid.Cell(overall, kColCorrect), QStringLiteral("16"));
    EXPECT_EQ(year.grid.Cell(overall, kColAttempts), QStringLiteral("35"));
}

// An empty class or student is not a wildcard. It must give NoMatch, since taking it as "any"
// would show other students' results under a blank choice. Smith_Johnny checks the other direction
// of the name comparison: a file name that is only the beginning of the chosen student is no match
// either.
TEST_F(AnalysisFolder, AnEmptyOrStaleChoiceMatchesNothing) {
    const AnalysisInput cases[] = {
        input(AnalysisLevel::ClassAggregate),
        input(AnalysisLevel::ClassIndividual),
        input(AnalysisLevel::Student, QStringLiteral("7A")),
        input(AnalysisLevel::Student, {}, QStringLiteral("Smith_John")),
        input(AnalysisLevel::ClassAggregate, QStringLiteral("7Z")),
        input(AnalysisLevel::Student, QStringLiteral("7A"), QStringLiteral("Smith_Johnny")),
    };
    for (const AnalysisInput& in : cases) {
        const AnalysisResult r = LoadAnalysis(in);
        EXPECT_EQ(r.status, LoadStatus::NoMatch)
            << in.request.className.toStdString() << "/" << in.request.studentFileName.toStdString();
        EXPECT_TRUE(r.grid.rows.isEmpty());
    }
}

// A path that leads nowhere and an item that was given no path at all end in the same status. It
// differs from NoMatch, which means that the folder was read and held no fitting file.
TEST_F(AnalysisFolder, FoldersThatCannotBeRead) {
    AnalysisInput missing = input(AnalysisLevel::Year);
    missing.scoresFolder = fw::FolderItem(dir->filePath(QStringLiteral("nowhere")));
    EXPECT_EQ(LoadAnalysis(missing).status, LoadStatus::FolderMissing);
    missing.scoresFolder = fw::FolderItem();
    EXPECT_EQ(LoadAnalysis(missing).status, LoadStatus::FolderMissing);
}

// One row per student, and one column per exercise between the name and the overall score: 1 + 4 +
// 1 = 6. The headings number the exercises by position, so revision exercise 24 is Ex.4. Smith, Jo
// comes before Smith, John, whose 8 of 10 is shown as 80%.
TEST_F(AnalysisFolder, ClassIndividualGivesOneRowPerStudentSortedByName) {
    const AnalysisResult r = LoadAnalysis(input(AnalysisLevel::ClassIndividual, QStringLiteral("7A")));
    ASSERT_EQ(r.status, LoadStatus::Loaded);
    ASSERT_TRUE(r.grid.studentLayout);
    ASSERT_EQ(r.grid.rows.size(), 2);
    EXPECT_EQ(r.grid.Cell(0, 0), QStringLiteral("Smith, Jo"));
    EXPECT_EQ(r.grid.Cell(1, 0), QStringLiteral("Smith, John"));
    EXPECT_EQ(r.grid.Cell(1, 1), QStringLiteral("80%"));
    EXPECT_EQ(r.grid.headings, (QStringList{"Student Name", "Ex.1", "Ex.2", "Ex.3", "Ex.4", "Overall"}));
    EXPECT_EQ(r.grid.columnCount, 6);
}

namespace {

// One student of class 7B with these line texts, analysed at the student level.
AnalysisResult analyseLines(const TempResultsDir& dir, const QStringList& lines, bool allAttempts = true,
                            double from = 0, double to = 0) {
    // The file is written on each call, so a test may call this several times on one folder with
    // different lines, or put a second file beside it first.
    dir.writeScoresFile(QStringLiteral("Smith_Anna"), lines);
    AnalysisInput in;
    in.request.level = AnalysisLevel::Student;
    in.request.className = QStringLiteral("7B");
    in.request.studentFileName = QStringLiteral("Smith_Anna");
    in.request.chapterCode = QStringLiteral("QWHO");
    in.request.allAttempts = allAttempts;
    // A bound of 0 stands for "not given" and is replaced by the wide default, so 0 itself cannot
    // be asked for as a bound.
    in.request.fromSeconds = from ? from : at(2005, 1, 1, 0);
    in.request.toSeconds = to ? to : at(2030, 1, 1, 0);
    in.exercises = chapterOne();
    in.scoresFolder = dir.userScores();
    in.yrStr = QStringLiteral("7");
    return LoadAnalysis(in);
}

} // namespace

// Starts with empty results folders, unlike AnalysisFolder, so each test writes exactly the files
// it reasons about.
class AnalysisLines : public ::testing::Test {
  protected:
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        dir = std::make_unique<TempResultsDir>();
    }
    // Anna Smith of 7B looks at chapter 1 with the column of saved sets.
    AnalysisInput annasChapterOne() const {
        AnalysisInput in;
        in.request.level = AnalysisLevel::Student;
        in.request.className = QStringLiteral("7B");
        in.request.studentFileName = QStringLiteral("Smith_Anna");
        in.request.chapterCode = QStringLiteral("QWHO");
        in.request.toSeconds = at(2030, 1, 1);
        in.exercises = chapterOne();
        in.scoresFolder = dir->userScores();
        in.exerciseFolder = dir->userExer();
        // Two switches: onFileColumn adds the column to the table and searchOnFile lets the folder
        // of saved sets be searched to fill it. SavedQuestionSetsAreMarkedOnFile turns the second
        // off and still looks at the column.
        in.onFileColumn = true;
        in.searchOnFile = true;
        in.yrStr = QStringLiteral("7");
        in.fileExt = QStringLiteral(".vq7");
        in.chapterPopText = QStringLiteral("1.  Whole Numbers");
        return in;
    }
    std::unique_ptr<TempResultsDir> dir;
};

// "Last Attempt" keeps the line read last: scores files are appended in the order of
// saving, so the moment of saving is never compared. Each case is one file's lines
// read in order (or two files feeding one student entry, read in folder order).
TEST_F(AnalysisLines, AllAttemptsAddUpAndLastAttemptIsTheLineReadLast) {
    // The cells of exercise 3's row: correct, answered, score, seconds per question.
    struct Row {
        const char* correct;
        const char* answered;
        const char* score;
        const char* perQuestion;
    };
    // For all attempts the counts and seconds are summed before dividing: 7 + 9 = 16 of 20 is 80%,
    // and 300 + 200 = 500 seconds over 20 questions is 25 each. The last attempt stands alone: 9
    // of 10 in 200 seconds gives 90% and 20, 7 of 10 in 300 seconds gives 70% and 30. The sums do
    // not depend on the order, so the three cases differ in the last-attempt row only.
    const struct {
        const char* name;
        QStringList first;  // yr7Class7BStudentSMITH_ANNA.txt, read first (upper case sorts first)
        QStringList second; // yr7Class7BStudentSmith_Anna.txt
        Row all;
        Row last;
    } cases[] = {
        {"two attempts in one file, saved in the order written",
         {},
         {line("QWHO3", 7, 10, 300, at(2020, 6, 1), "3.  Addition"),
          line("QWHO3", 9, 10, 200, at(2020, 6, 2), "3.  Addition")},
         {"16", "20", "80%", "25"},
         {"9", "10", "90%", "20"}},
        {"the line read last was saved earlier",
         {},
         {line("QWHO3", 9, 10, 200, at(2020, 6, 2), "3.  Addition"),
          line("QWHO3", 7, 10, 300, at(2020, 6, 1), "3.  Addition")},
         {"16", "20", "80%", "25"},
         {"7", "10", "70%", "30"}},
        {"the file read last wins over a later save in the file read first",
         {line("QWHO3", 9, 10, 200, at(2021, 1, 1), "3.  Addition")},
         {line("QWHO3", 7, 10, 300, at(2020, 6, 1), "3.  Addition")},
         {"16", "20", "80%", "25"},
         {"7", "10", "70%", "30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new home for each case, as a SMITH_ANNA file left by an earlier case would be matched
        // as well. The new object also points the session at its own folders.
        dir = std::make_unique<TempResultsDir>();
        // The two file names differ only in letter case, so this case needs a file system that
        // keeps them apart. Both match the student, hence the two matched files below.
        if (!c.first.isEmpty()) dir->writeScoresFile(QStringLiteral("SMITH_ANNA"), c.first);
        for (const bool allAttempts : {true, false}) {
            SCOPED_TRACE(allAttempts ? "All Attempts" : "Last Attempt");
            const Row& want = allAttempts ? c.all : c.last;
            const AnalysisResult r = analyseLines(*dir, c.second, allAttempts);
            ASSERT_EQ(r.status, LoadStatus::Loaded);
            EXPECT_EQ(r.matchedFiles, c.first.isEmpty() ? 1 : 2);
            // Row 2 belongs to exercise 3. The hidden column holds the seconds per question as a
            // bare number, which is easier to compare than the text of the time column.
            EXPECT_EQ(r.grid.Cell(2, kColCorrect), QString::fromLatin1(want.correct));
            EXPECT_EQ(r.grid.Cell(2, kColAttempts), QString::fromLatin1(want.answered));
            EXPECT_EQ(r.grid.Cell(2, kColScore), QString::fromLatin1(want.score));
            EXPECT_EQ(r.grid.Cell(2, kColHiddenTime), QString::fromLatin1(want.perQuestion));
        }
    }

    // The record itself, for the two attempts saved in order: 16, 20, 0.8, 500 seconds
    // over all attempts; 9, 10, 0.9, 200 seconds for the last.
    for (const bool allAttempts : {true, false}) {
        // The same merging without files or folders, straight on the entry. Both lines have the
        // same code and heading, so there is one record either way and the flag decides whether
        // the second line is added to it or replaces it.
        StudentEntry entry;
        for (const QString& t : cases[0].second)
            entry.Merge(*ReadScoreLineText(t), allAttempts);
        ASSERT_EQ(entry.Records().size(), 1);
        const ScoreRecord& r = entry.Records().first();
        EXPECT_EQ(r.correct, allAttempts ? 16 : 9);
        EXPECT_EQ(r.answered, allAttempts ? 20 : 10);
        // Fraction has no value when nothing was answered; -1 can equal neither expected number,
        // so a missing fraction shows up as a failed comparison.
        EXPECT_DOUBLE_EQ(r.Fraction().value_or(-1), allAttempts ? 0.8 : 0.9);
        EXPECT_EQ(r.seconds, allAttempts ? 500 : 200);
    }
}

TEST_F(AnalysisLines, DateBoundsChapterAndExerciseFilters) {
    // Both bounds fall at noon, and four of the lines lie on them or one second outside. That pins
    // down that the bounds themselves belong to the range.
    const double from = at(2020, 3, 1), to = at(2020, 3, 31);
    const QStringList lines = {
        line("QWHO1", 1, 1, 10, from, "1.  Place Value"),     // at the start: counts
        line("QWHO1", 1, 1, 10, to, "1.  Place Value"),       // at the end: counts
        line("QWHO1", 0, 1, 10, from - 1, "1.  Place Value"), // a second early
        line("QWHO1", 0, 1, 10, to + 1, "1.  Place Value"),   // a second late
        line("QPOW1", 0, 1, 10, from, "1.  Squares"),         // another chapter
        line("QWHO9", 0, 1, 10, from, "9.  Not in the list"), // not an exercise of it
        line("QWHO", 2, 4, 10, from, "24. Mixed Revision"),   // revision, known by its heading
        line("QWHO", 0, 4, 10, from, "24. Mixed, Revision"),  // heading cut at its comma
        line("QWHO1,0,1,10", 0, 1, 10, from, "<Password>"),   // password line
        QStringLiteral("not a score line at all"),
    };
    const AnalysisResult r = analyseLines(*dir, lines, true, from, to);
    ASSERT_EQ(r.status, LoadStatus::Loaded);
    // Exercise 1 has two lines within the bounds, 1 of 1 each. The two lines just outside have 0
    // of 1, so letting one in would raise the attempts from 2 to 3 and lower the score.
    EXPECT_EQ(r.grid.Cell(0, kColCorrect), QStringLiteral("2"));
    EXPECT_EQ(r.grid.Cell(0, kColAttempts), QStringLiteral("2"));
    // The revision line has the bare code and is found by its heading. The line after it reads
    // back as "24. Mixed", which names no exercise, so the score stays at 2 of 4 and does not fall
    // to 2 of 8.
    EXPECT_EQ(r.grid.Cell(3, kColExercise), QStringLiteral("24. Mixed Revision"));
    EXPECT_EQ(r.grid.Cell(3, kColScore), QStringLiteral("50%"));
    EXPECT_EQ(r.grid.Cell(1, kColCorrect), QString());
    // Only what reached a row is totalled: 2 + 2 = 4 correct of 2 + 4 = 6, shown as 67%. QWHO9 has
    // the chapter's code in front but is not in the list of exercises, so it is missing here too.
    const int overall = int(r.grid.rows.size()) - 1;
    EXPECT_EQ(r.grid.Cell(overall, kColExercise), QStringLiteral("Overall"));
    EXPECT_EQ(r.grid.Cell(overall, kColCorrect), QStringLiteral("4"));
    EXPECT_EQ(r.grid.Cell(overall, kColAttempts), QStringLiteral("6"));
    EXPECT_EQ(r.grid.Cell(overall, kColScore), QStringLiteral("67%"));
}

// NoRecords means that a file was matched and none of its lines counted, while NoMatch means that
// no file was taken at all. The reason makes no difference: a password line, a date of 2001 before
// the default start of 2005, or bytes that do not decode.
TEST_F(AnalysisLines, NothingInRangeOrOnlyAPasswordStoresNothing) {
    EXPECT_EQ(analyseLines(*dir, {QStringLiteral("<Password>abc</Password>")}).status, LoadStatus::NoRecords);
    EXPECT_EQ(analyseLines(*dir, {line("QWHO1", 1, 1, 1, at(2001, 1, 1), "1.  Place Value")}).status,
              LoadStatus::NoRecords);
    // Bytes that are not Base64 at all.
    dir->writeFile(QStringLiteral("user/results/scores/") +
                       TempResultsDir::scoresName(QStringLiteral("Smith_Anna")),
                   QByteArray("\x00\xff\r\n,,,,,\r\n\r\n====\r\n", 18));
    AnalysisInput in;
    in.request.level = AnalysisLevel::Year;
    in.request.chapterCode = QStringLiteral("QWHO");
    in.request.toSeconds = at(2030, 1, 1);
    in.exercises = chapterOne();
    in.scoresFolder = dir->userScores();
    in.yrStr = QStringLiteral("7");
    EXPECT_EQ(LoadAnalysis(in).status, LoadStatus::NoRecords);
}

// A set with nothing answered is still a record, so the load succeeds and shows 0 attempts. There
// is no fraction to show, and the score must stay empty: "0%" would put the row in the Revision
// band.
TEST_F(AnalysisLines, NoQuestionsAnsweredGivesAnEmptyScoreAndNoBand) {
    const AnalysisResult r = analyseLines(*dir, {line("QWHO2", 0, 0, 40, at(2020, 1, 1), "2.  Rounding")});
    ASSERT_EQ(r.status, LoadStatus::Loaded);
    EXPECT_EQ(r.grid.Cell(1, kColAttempts), QStringLiteral("0"));
    EXPECT_EQ(r.grid.Cell(1, kColScore), QString());
    // Asked for the exercise name cell, BandTextOfCell gives the text of the row's score, so a
    // name is coloured by the score beside it. Here that text is empty and so is the band.
    EXPECT_EQ(BandOf(BandTextOfCell(r.grid, 1, kColExercise)), Band::None);
    // The raw seconds stay when there is no question to divide by.
    EXPECT_EQ(r.grid.Cell(1, kColTime), QStringLiteral("40"));
    const int overall = int(r.grid.rows.size()) - 1;
    EXPECT_EQ(r.grid.Cell(overall, kColScore), QString());
}

// A student entry holds 50 records (rows 1 to 50). A line that would need a 51st
// record is left out; lines of the records already held still merge into them.
TEST_F(AnalysisLines, AStudentEntryHoldsFiftyRecordsAndLeavesOutTheRest) {
    // Sixty lines with one code and sixty headings: a record belongs to a code and heading
    // together, so each line asks for a record of its own.
    QStringList lines;
    for (int h = 1; h <= 60; ++h)
        lines << line("QWHO1", 1, 2, 10, at(2020, 1, 1) + h, QStringLiteral("Heading %1").arg(h));
    // Record 1 again, then an exercise of its own once the entry is full.
    lines << line("QWHO1", 2, 2, 10, at(2020, 2, 1), "Heading 1")
          << line("QWHO2", 5, 5, 10, at(2020, 2, 1), "2.  Rounding");

    // Merge returns a value only for a line that was stored or added to a record. Collecting those
    // texts shows which lines were left out, without any error being raised for them.
    StudentEntry entry;
    QStringList progress;
    for (const QString& t : lines)
        if (const auto merged = entry.Merge(*ReadScoreLineText(t), true)) progress << merged->ProgressText();
    ASSERT_EQ(entry.Records().size(), kMaxScoreRecords);
    EXPECT_EQ(entry.Records().last().heading, QStringLiteral("Heading 50"));
    // Heading 1 was met twice, first with 1 of 2 and again with 2 of 2 after the entry was full,
    // which makes 3 of 4. This shows that a full entry still takes lines for the records it has.
    EXPECT_EQ(entry.Records().first().correct, 3);
    EXPECT_EQ(entry.Records().first().answered, 4);
    // Fifty records stored and one line added to the first make 51 texts. Headings 51 to 60 and
    // the line of exercise 2 tell nothing.
    EXPECT_EQ(progress.size(), 51);
    EXPECT_EQ(progress[49], QStringLiteral("Storing score record 50"));
    EXPECT_EQ(progress.last(), QStringLiteral("Adding to score record 1"));
    EXPECT_FALSE(progress.contains(QStringLiteral("Storing score record 51")));

    // The same lines through a load: exercise 2's line found no room.
    const AnalysisResult r = analyseLines(*dir, lines);
    ASSERT_EQ(r.status, LoadStatus::Loaded);
    // All fifty records have the code of exercise 1 and so fill the same row one after another.
    // The row ends with Heading 50 and its 2 attempts; record 1 would have shown 4.
    EXPECT_EQ(r.grid.Cell(0, kColAttempts), QStringLiteral("2")) << "the last record of exercise 1";
    EXPECT_EQ(r.grid.Cell(1, kColCorrect), QString());

    entry.displayName = QStringLiteral("Smith, Anna");
    // Column 0 of the student layout is the name, so column 2 is exercise 2. It is empty because
    // that line came after the entry was full.
    const HistoryGrid g = BuildStudentLayout({entry}, chapterOne());
    EXPECT_EQ(g.Cell(0, 2), QString()) << "no record of exercise 2";
}

// The overall score divides the sums and does not average the percentages: 1 of 1 and 1 of 3 make
// 2 of 4, which is 50%, where the mean of 100% and 33% would be 67%.
TEST(HistoryGrid, StudentLayoutOverallIsTotalCorrectOverTotalAnswered) {
    StudentEntry entry;
    entry.displayName = QStringLiteral("Lee, Kim");
    entry.Merge(*ReadScoreLineText(QStringLiteral("QWHO1,1,1,10,5,1.  Place Value")), true);
    entry.Merge(*ReadScoreLineText(QStringLiteral("QWHO2,1,3,10,5,2.  Rounding")), true);
    StudentEntry none;
    none.displayName = QStringLiteral("Adams, Zoe");
    const HistoryGrid g = BuildStudentLayout({entry, none}, chapterOne());
    ASSERT_EQ(g.rows.size(), 2);
    // Adams was passed second and comes first, so the rows are sorted by display name. A student
    // without any record keeps a row, with empty cells instead of 0%.
    EXPECT_EQ(g.rows[0], (QStringList{"Adams, Zoe", "", "", "", "", ""}));
    EXPECT_EQ(g.rows[1], (QStringList{"Lee, Kim", "100%", "33%", "", "", "50%"}));
    // The name takes the band of the overall score; an empty exercise cell has none.
    EXPECT_EQ(BandTextOfCell(g, 1, 0), QStringLiteral("50%"));
    EXPECT_EQ(BandOf(BandTextOfCell(g, 1, 3)), Band::None);
}

TEST(HistoryGrid, ExerciseLayoutColumnsAndTimes) {
    StudentEntry entry;
    // Two questions in 150 seconds are 75 seconds each, written as 1 min, 15 sec in the time
    // column and as 75 in the hidden one. The overall row has the same times, as this is the only
    // record.
    entry.Merge(*ReadScoreLineText(QStringLiteral("QWHO1,1,2,150,5,1.  Place Value")), true);
    ChapterExercises ex = chapterOne();
    ex.names[1].clear(); // an exercise without a name is labelled by its key
    const HistoryGrid g = BuildExerciseLayout(entry, ex, true);
    EXPECT_EQ(g.columnCount, 7);
    // Only the first seven headings are compared, since the row can hold more than is displayed:
    // the file name of a saved set is kept in a column of its own.
    EXPECT_EQ(g.headings.mid(0, 7), (QStringList{"Exercise", "Correct", "Attempts", "Score", "Time/Question",
                                                 "Hidden Time", "On File"}));
    EXPECT_EQ(g.Cell(0, kColTime), QStringLiteral("1 min, 15 sec"));
    EXPECT_EQ(g.Cell(0, kColHiddenTime), QStringLiteral("75"));
    EXPECT_EQ(g.Cell(1, kColExercise), QStringLiteral("QWHO2"));
    EXPECT_EQ(g.Cell(4, kColExercise), QStringLiteral("Overall"));
    EXPECT_EQ(g.Cell(4, kColTime), QStringLiteral("1 min, 15 sec"));
    EXPECT_EQ(g.Cell(4, kColOnFile), QString());
    // Tells which exercise a row stands for, counting from 1, with 0 for the overall row. The
    // tests below rely on it to stay right when the rows are sorted.
    EXPECT_EQ(g.exerciseOfRow, (QVector<int>{1, 2, 3, 4, 0}));
    // Without the on-file column the count falls from 7 to 5 and not to 6, because the hidden time
    // sits before it and is not counted as shown either.
    EXPECT_EQ(BuildExerciseLayout(entry, ex, false).columnCount, 5);
}

// As text, 10 and 100 would come before 9; the expected orders hold only if the cells are compared
// as numbers. Empty cells rank below every number here, so they come first ascending and last
// descending. Sorting by the time column uses the hidden seconds beside it, where 59 comes before
// 65 and 120 although the texts say 59 sec, 1 min and 2 min.
TEST(HistoryGrid, SortingComparesNumbers) {
    HistoryGrid g;
    g.headings = {"Exercise", "Correct", "Attempts", "Score", "Time/Question", "Hidden Time"};
    g.rows = {{"b", "10", "12", "10%", "1 min, 5 sec", "65"},
              {"A", "9", "9", "9%", "59 sec", "59"},
              {"c", "", "", "", "", ""},
              {"d", "100", "100", "100%", "2 min", "120"}};
    g.exerciseOfRow = {1, 2, 3, 4};
    const struct {
        int column;
        bool ascending;
        QStringList firstCells;
    } cases[] = {
        {1, true, {"c", "A", "b", "d"}},  // the first number column: 9 before 10 before 100
        {3, true, {"c", "A", "b", "d"}},  // 9% before 10%
        {4, true, {"c", "A", "b", "d"}},  // by the hidden seconds, not the text
        {0, true, {"A", "b", "c", "d"}},  // names as text ignoring case
        {2, false, {"d", "b", "A", "c"}}, // descending puts empty cells last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // Each case sorts a copy, so g keeps the first order and can be used to look up which
        // exercise a row had. That lookup by indexOf works because no two rows are equal.
        HistoryGrid sorted = g;
        SortHistory(sorted, c.column, c.ascending);
        QStringList first;
        for (const QStringList& row : sorted.rows)
            first << row[0];
        EXPECT_EQ(first, c.firstCells);
        // The exercise of each row travels with it.
        for (int i = 0; i < sorted.rows.size(); ++i)
            EXPECT_EQ(sorted.exerciseOfRow[i], g.exerciseOfRow[g.rows.indexOf(sorted.rows[i])]);
    }
}

// The bands begin at 0%, 50% and 80%, and the function is given the text of a cell, not the
// fraction behind it. So 0.796, shown as 80%, is Outstanding although it lies below 0.8.
TEST(HistoryGrid, Bands) {
    const struct {
        const char* text;
        Band band;
    } cases[] = {{"0%", Band::Revision},
                 {"49%", Band::Revision},
                 {"50%", Band::Satisfactory},
                 {"79%", Band::Satisfactory},
                 {"80%", Band::Outstanding},
                 {"100%", Band::Outstanding},
                 {"", Band::None}};
    for (const auto& c : cases)
        EXPECT_EQ(BandOf(QString::fromLatin1(c.text)), c.band) << c.text;
    // The band follows the rounded percentage as shown.
    EXPECT_EQ(ScoreText(0.796), QStringLiteral("80%"));
    EXPECT_EQ(ScoreText(2.0 / 3), QStringLiteral("67%"));
    // A score of nothing right is "0%" and falls in the Revision band; no score at all is an empty
    // text and has no band. The two must not be mixed up.
    EXPECT_EQ(ScoreText(0), QStringLiteral("0%"));
    EXPECT_EQ(ScoreText(std::nullopt), QString());
}

TEST(HistoryGrid, ColumnWidths) {
    EXPECT_EQ(DefaultColumnWidths(false), QStringLiteral("*,52,62,52,92"));
    // A width of 0 hides a column: with the on-file column present the hidden time before it needs
    // a place in the list too, so that the 50 lands on the right column.
    EXPECT_EQ(DefaultColumnWidths(true), QStringLiteral("*,52,62,52,92,0,50"));
    EXPECT_EQ(StudentLayoutWidths(8), QStringLiteral("*,45,45,45,45,45,45,45,45,47"));
    // The arguments are the first exercise shown, the number of exercises and how many fit. From
    // exercise 4 of 14 with room for 11, three columns are hidden and 4 to 14 are shown. In the
    // next case 2 to 12 are shown, with one hidden before them and two after. With only 3
    // exercises the room for 11 makes no extra columns.
    EXPECT_EQ(ColWidFunc(4, 14, 11), QStringLiteral("*,0,0,0,45,45,45,45,45,45,45,45,45,45,45,47"));
    EXPECT_EQ(ColWidFunc(2, 14, 11), QStringLiteral("*,0,45,45,45,45,45,45,45,45,45,45,45,0,0,47"));
    EXPECT_EQ(ColWidFunc(1, 3, 11), QStringLiteral("*,45,45,45,47"));
    // The number of exercises that fit grows with the width of the window, 11 at 700 and 14 at
    // 900, and a width of 0 still gives 11.
    EXPECT_EQ(ClassExercisesToShow(700), 11);
    EXPECT_EQ(ClassExercisesToShow(900), 14);
    EXPECT_EQ(ClassExercisesToShow(0), 11);
}

TEST_F(AnalysisLines, SavedQuestionSetsAreMarkedOnFile) {
    // Only the numbers before the dots go into the name, not the titles. A text without a dot
    // gives an empty number, as the second name shows, and the name is still built.
    const QString expected = ExpectedDataFileName(
        QStringLiteral("7"), QStringLiteral("7B"), QStringLiteral("Lee_Sam"),
        QStringLiteral("1.  Whole Numbers"), QStringLiteral("3.  Addition"), QStringLiteral(".vq7"));
    EXPECT_EQ(expected, QStringLiteral("yr7Class7BStudentLee_SamChapter_1_Exercise_3.vq7"));
    EXPECT_EQ(ExpectedDataFileName("7", "7B", "Lee_Sam", "12.  Length and Perimeter", "No dot", ".vq7"),
              QStringLiteral("yr7Class7BStudentLee_SamChapter_12_Exercise_.vq7"));

    dir->writeScoresFile(QStringLiteral("Smith_Anna"),
                         {line("QWHO1", 1, 1, 1, at(2020, 1, 1), "1.  Place Value")});
    // Exercise 3 has no score but a saved set whose name differs only in letter case.
    dir->writeFile(
        QStringLiteral("user/results/exercises/YR7CLASS7BSTUDENTSMITH_ANNACHAPTER_1_EXERCISE_3.VQ7"), "x");
    dir->writeFile(
        QStringLiteral("user/results/exercises/yr7Class7BStudentSmith_AnnieChapter_1_Exercise_1.vq7"), "x");
    // Exercise 1 has a score but the only saved set with its number belongs to Smith_Annie, so its
    // cell stays empty. Exercise 3 is the reverse: it has a saved set and no score, and gets its
    // Yes without any numbers beside it.
    AnalysisInput in = annasChapterOne();
    AnalysisResult r = LoadAnalysis(in);
    ASSERT_EQ(r.status, LoadStatus::Loaded);
    EXPECT_EQ(r.grid.Cell(0, kColOnFile), QString());
    EXPECT_EQ(r.grid.Cell(2, kColOnFile), QStringLiteral("Yes"));
    // The file on disk is in capitals, but the cell holds the name as ExpectedDataFileName builds
    // it.
    EXPECT_EQ(r.grid.Cell(2, kColFileName),
              QStringLiteral("yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7"));
    EXPECT_EQ(r.grid.Cell(2, kColCorrect), QString());
    EXPECT_FALSE(r.exerciseFolderUnreadable);

    // Without the preference the column stays empty; without the folder it is reported.
    in.searchOnFile = false;
    EXPECT_EQ(LoadAnalysis(in).grid.Cell(2, kColOnFile), QString());
    in.searchOnFile = true;
    // A missing folder is told by the flag, since the empty cell looks the same as that of an
    // exercise without a saved set.
    in.exerciseFolder = fw::FolderItem(dir->filePath(QStringLiteral("missing")));
    r = LoadAnalysis(in);
    EXPECT_TRUE(r.exerciseFolderUnreadable);
    EXPECT_EQ(r.grid.Cell(2, kColOnFile), QString());
}

// Arguments are the row, the time of the click and the longest gap allowed. A pair is used up once
// it has counted, so the click at 1400 starts a new one although it came just 100 after the last.
// The click at 2000 is 500 late but becomes the first of the next pair, and 2400, exactly 400
// after it, still counts. Row -1 means no row and can never be double-clicked.
TEST(DoubleClicks, BothClicksOnOneRowWithinTheInterval) {
    DoubleClickTracker t;
    EXPECT_FALSE(t.Click(2, 1000, 400));
    EXPECT_TRUE(t.Click(2, 1300, 400));
    EXPECT_FALSE(t.Click(2, 1400, 400)); // a third click starts afresh
    EXPECT_FALSE(t.Click(3, 1500, 400)); // another row
    EXPECT_FALSE(t.Click(3, 2000, 400)); // too late
    EXPECT_TRUE(t.Click(3, 2400, 400));
    EXPECT_FALSE(t.Click(-1, 2500, 400));
    EXPECT_FALSE(t.Click(-1, 2600, 400));
}

// Spreadsheets take a cell that begins with =, +, - or @ as a formula, so such a cell gets an
// apostrophe in front, and so does one that begins with a tab or CR. Plain numbers are left alone:
// -5 and +3.5 stay as they are, while -2+3 is changed. The quoting comes after the apostrophe, so
// "=1,2" ends up as one quoted cell with the apostrophe inside the quotes.
TEST(CsvExport, CellsAreQuotedAndFormulasNeutralised) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"12", "12"},
        {"-5", "-5"},
        {"+3.5", "+3.5"},
        {"80%", "80%"},
        {"1 min, 15 sec", "\"1 min, 15 sec\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"=SUM(A1:A2)", "'=SUM(A1:A2)"},
        {"+cmd", "'+cmd"},
        {"-2+3", "'-2+3"},
        {"@x", "'@x"},
        {"\tx", "'\tx"},
        {"\rx", "\"'\rx\""},
        {"=1,2", "\"'=1,2\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvCell(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(CsvExport, LinesOfTheClassIndividualAnalysis) {
    // levelIndex decides which title lines are written and how the file is named: 2 stands for the
    // class individual analysis, 3 for a student and 1 for a class aggregate, as the next test
    // shows.
    CsvTitles t;
    t.levelIndex = 2;
    t.levelText = QStringLiteral("Class Individual Performance");
    t.attemptsText = QStringLiteral(" (All Attempts)");
    t.classStudText = QStringLiteral("7B");
    t.chapterText = QStringLiteral("1.  Whole Numbers");
    const QStringList headings = {"Student Name", "Ex.1", "Ex.2", "Overall"};
    const QVector<QStringList> rows = {{"Smith, Anna", "50%", "", "50%"}, {"=cmd|' /C calc'!A0", "", "", ""}};
    const QString text = AnalysisCsvText(t, headings, rows);
    // The raw text is compared once, as this shows the commas that fill each title line up to the
    // four columns of the table and the CR LF at each end.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Analysis:  Class Individual Performance (All Attempts),,,\r\n"
                                               "Class:  7B,,,\r\nChapter:  1.  Whole Numbers,,,\r\n,,,\r\n"
                                               "Student Name,Ex.1,Ex.2,Overall\r\n")));
    const QVector<QStringList> back = parseCsv(text);
    // Three title lines, an empty one, the headings and two students make seven rows. Each must
    // have four cells, so that the file reads as one regular table.
    ASSERT_EQ(back.size(), 7);
    for (const QStringList& row : back)
        EXPECT_EQ(row.size(), 4);
    // The name has a comma in it, so it comes back as one cell only if it was quoted on writing.
    EXPECT_EQ(back[5], rows[0]);
    // The apostrophe is part of the cell's text and not CSV syntax, so reading the file back does
    // not remove it.
    EXPECT_EQ(back[6][0], QStringLiteral("'=cmd|' /C calc'!A0"));
    EXPECT_EQ(CsvFileName(QStringLiteral("7"), t), QStringLiteral("yr7_class7B_individual_chapter_1.csv"));
}

TEST(CsvExport, TitleLinesAndNamesByLevel) {
    const QStringList headings = {"Exercise",      "Correct",     "Attempts", "Score",
                                  "Time/Question", "Hidden Time", "On File"};
    // levelIndex is left at its default, which here gives the analysis of the whole year: no line
    // for a class or student, and no class in the file name. Two titles, an empty line, the
    // headings and one row make five rows.
    CsvTitles year;
    year.levelText = QStringLiteral("Year 7 Aggregate Performance");
    year.chapterText = QStringLiteral("16.  Revision");
    const QVector<QStringList> y =
        parseCsv(AnalysisCsvText(year, headings, {{"Overall", "1", "2", "50%", "5 sec", "5", ""}}));
    ASSERT_EQ(y.size(), 5);
    EXPECT_EQ(y[0][0], QStringLiteral("Analysis:  Year 7 Aggregate Performance"));
    EXPECT_EQ(y[1][0], QStringLiteral("Chapter:  16.  Revision"));
    // Seven headings go in and five come out. The hidden time and the on-file column are for the
    // window only, and the cells of the rows are cut at the same place.
    EXPECT_EQ(y[3], (QStringList{"Exercise", "Correct", "Attempts", "Score", "Time/Question"}));
    EXPECT_EQ(y[4], (QStringList{"Overall", "1", "2", "50%", "5 sec"}));
    EXPECT_EQ(CsvFileName(QStringLiteral("7"), year), QStringLiteral("yr7_chapter_16.csv"));

    CsvTitles student;
    student.levelIndex = 3;
    student.levelText = QStringLiteral("Student");
    student.attemptsText = QStringLiteral(" (Last Attempt)");
    student.classText = QStringLiteral("7B");
    student.classStudText = QStringLiteral("Smith, Anna");
    student.chapterText = QStringLiteral("4.  Fractions");
    const QVector<QStringList> s = parseCsv(AnalysisCsvText(student, headings, {}));
    ASSERT_EQ(s.size(), 5);
    // For a student the class moves into the first title line and the second line names the
    // student. With no data rows there are still five lines: three titles, an empty one and the
    // headings.
    EXPECT_EQ(s[0][0], QStringLiteral("Analysis:  Student in Class 7B (Last Attempt)"));
    EXPECT_EQ(s[1], (QStringList{"Student:  Smith, Anna", "", "", "", ""}));
    // The comma and blank of the display name turn into an underscore, so the file name has the
    // student in the form the scores files use.
    EXPECT_EQ(CsvFileName(QStringLiteral("7"), student),
              QStringLiteral("yr7_class7B_studentSmith_Anna_chapter_4.csv"));

    CsvTitles aggregate = year;
    aggregate.levelIndex = 1;
    aggregate.levelText = QStringLiteral("Class Aggregate Performance");
    aggregate.classStudText = QStringLiteral("7B");
    aggregate.chapterText = QStringLiteral("3.  Multiples and Factors");
    EXPECT_EQ(CsvFileName(QStringLiteral("7"), aggregate),
              QStringLiteral("yr7_class7B_aggregate_chapter_3.csv"));
}

TEST(CsvExport, WrittenWholeOrNotAtAll) {
    velquin::test::TempDir dir;
    const fw::FolderItem target(dir.filePath(QStringLiteral("out.csv")));
    // Starts at -1, so the 0 expected after the first write proves that success sets the code as
    // well.
    int code = -1;
    ASSERT_TRUE(WriteCsvFile(target, QStringLiteral("a,b\r\n"), &code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(dir.readFile(QStringLiteral("out.csv")), QByteArray("a,b\r\n"));
    // A folder that does not exist: nothing is written and the error is told.
    const fw::FolderItem nowhere(dir.filePath(QStringLiteral("missing/out.csv")));
    // Writing does not create missing folders: the call fails, the code is no longer 0 and no file
    // appears at the path.
    EXPECT_FALSE(WriteCsvFile(nowhere, QStringLiteral("x"), &code));
    EXPECT_NE(code, 0);
    EXPECT_FALSE(QFile::exists(nowhere.Path()));
    // Replacing a file keeps no trace of the old text.
    ASSERT_TRUE(WriteCsvFile(target, QStringLiteral("c\r\n"), &code));
    EXPECT_EQ(dir.readFile(QStringLiteral("out.csv")), QByteArray("c\r\n"));
    // The folder is listed as a whole, so a helper file left beside the target by one of the
    // writes would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.csv"});
}

TEST_F(AnalysisFolder, AnOversizedFileIsReportedAndTheOthersStillLoad) {
    QFile big(dir->filePath(QStringLiteral("user/results/scores/yr7Class7AStudentBig_Bertha.txt")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over the limit, the smallest size that has to be refused. resize makes the file
    // that long without any text being written to it.
    ASSERT_TRUE(big.resize(kMaxResultsFileBytes + 1));
    big.close();
    AnalysisInput in = input(AnalysisLevel::ClassIndividual, QStringLiteral("7A"));
    QStringList progress;
    in.progress = [&progress](const QString& text) { progress << text; };
    const AnalysisResult r = LoadAnalysis(in);
    ASSERT_EQ(r.status, LoadStatus::Loaded);
    // Never opened: it is listed for what it is, and the two others are read.
    EXPECT_TRUE(r.failures.isEmpty());
    // A file skipped for its size goes in notRead, with the reason in words, and not in failures.
    // The class is still loaded from the two Smith files.
    ASSERT_EQ(r.notRead.size(), 1);
    EXPECT_EQ(r.notRead[0].fileName, QStringLiteral("yr7Class7AStudentBig_Bertha.txt"));
    EXPECT_EQ(r.notRead[0].what, QStringLiteral("a file far larger than any results file"));
    EXPECT_EQ(r.grid.rows.size(), 2);
    // Students are numbered as they are added. Big_Bertha comes first in the folder's order but
    // takes no number, so the count does not reveal a gap.
    EXPECT_EQ(progress.filter(QStringLiteral("Adding Student ")),
              (QStringList{"Adding Student 1", "Adding Student 2"}));
}

namespace {

// The texts of the search through the folder's items and what follows it, without the
// items' own "Searching scores file " lines (the steps before the search tell their own
// progress, looked at by the test of the load's steps).
QStringList loadProgress(AnalysisInput in) {
    // The input was passed by value, so the callback set here never reaches the caller's copy. It
    // holds references to these two locals, which outlive the load.
    QStringList progress;
    bool searching = false;
    in.progress = [&](const QString& text) {
        if (text.startsWith(QStringLiteral("Searching scores file ")))
            searching = true;
        else if (searching)
            progress << text;
    };
    // Checked here for all callers. A failed load is reported, and the texts gathered up to then
    // are still returned.
    EXPECT_EQ(LoadAnalysis(in).status, LoadStatus::Loaded);
    return progress;
}

} // namespace

// One student's table: each line says how it joined the records, each record which
// exercise row it fills, the folder of saved sets is listed item by item and the
// match names its item; the table is then shown.
TEST_F(AnalysisLines, ProgressOfAStudentsTableNamesRecordsExercisesAndSavedSets) {
    dir->writeScoresFile(QStringLiteral("Smith_Anna"),
                         {line("QWHO1", 4, 10, 100, at(2020, 1, 1), "1.  Place Value"),
                          line("QWHO1", 9, 10, 100, at(2020, 2, 1), "1.  Place Value"),
                          line("QWHO3", 1, 2, 10, at(2020, 2, 1), "3.  Addition")});
    dir->writeFile(QStringLiteral("user/results/exercises/notes.txt"), "x");
    dir->writeFile(
        QStringLiteral("user/results/exercises/yr7Class7BStudentSmith_AnnaChapter_1_Exercise_3.vq7"), "x");
    AnalysisInput in = annasChapterOne();

    // Records and exercises are numbered separately: the first two lines share record 1, the third
    // becomes record 2, and that record fills the row of exercise 3. In the folder of saved sets
    // notes.txt is item 1 and the saved set item 2, which is why the match names 2.
    const QStringList all = loadProgress(in);
    EXPECT_EQ(all, (QStringList{"Match Found", "Storing score record 1", "Adding to score record 1",
                                "Storing score record 2", "Results for exercise 1", "Results for exercise 3",
                                "Q & A file search 1", "Q & A file search 2", "Matched Q & A file 2",
                                "Displaying data"}));

    // With the last attempt only, the second line replaces what record 1 held and says so. The
    // slice from 1 for 3 leaves out "Match Found" and ends with the last merged line, the part
    // where the two modes differ.
    in.request.allAttempts = false;
    EXPECT_EQ(loadProgress(in).mid(1, 3),
              (QStringList{"Storing score record 1", "Latest results for score record 1",
                           "Storing score record 2"}));

    // Without the search (the preference off) the folder is not listed.
    in.request.allAttempts = true;
    in.searchOnFile = false;
    const QStringList unsearched = loadProgress(in);
    EXPECT_TRUE(unsearched.filter(QStringLiteral("Q & A file")).isEmpty());
    EXPECT_EQ(unsearched.last(), QStringLiteral("Displaying data"));
}

// A class's table: records numbered within each student, then each student's row
// retrieved and displayed in the order the students were met.
TEST_F(AnalysisFolder, ProgressOfAClassTableNumbersRecordsWithinEachStudent) {
    // Each of the two has a single line, so "Storing score record 1" comes twice; a count running
    // through the class would say 2 the second time. The tables come after all the reading: both
    // rows are retrieved first and then both displayed.
    EXPECT_EQ(loadProgress(input(AnalysisLevel::ClassIndividual, QStringLiteral("7A"))),
              (QStringList{"Match Found", "Adding Student 1", "Storing score record 1", "Match Found",
                           "Adding Student 2", "Storing score record 1", "Retrieving record 1",
                           "Retrieving record 2", "Displaying record 1", "Displaying record 2",
                           "Displaying data"}));
}

// "Searching scores file " numbers every item of the scores folder, matched or not, in
// folder order; a matched item is then announced with "Match Found".
TEST_F(AnalysisLines, TheFileSearchCountsEveryFolderItem) {
    // One line serves all four students, since only the counting of files is looked at. In folder
    // order "a notes.txt" is item 1, the 7A file 2, the two files of 7B are 3 and 4, and the 7C
    // file is 5.
    const QString mayLine = line("QWHO1", 1, 1, 10, at(2020, 5, 1), "1.  Place Value");
    dir->writeFile(QStringLiteral("user/results/scores/a notes.txt"), "x");
    dir->writeScoresFile(QStringLiteral("Adams_Amy"), {mayLine}, QStringLiteral("7A"));
    dir->writeScoresFile(QStringLiteral("Brown_Bo"), {mayLine});
    dir->writeScoresFile(QStringLiteral("Cole_Cy"), {mayLine});
    dir->writeScoresFile(QStringLiteral("Day_Di"), {mayLine}, QStringLiteral("7C"));
    AnalysisInput in;
    in.request.level = AnalysisLevel::ClassAggregate;
    in.request.className = QStringLiteral("7B");
    in.request.chapterCode = QStringLiteral("QWHO");
    in.request.toSeconds = at(2030, 1, 1);
    in.exercises = chapterOne();
    in.scoresFolder = dir->userScores();
    in.yrStr = QStringLiteral("7");
    QStringList search;
    in.progress = [&search](const QString& text) {
        if (text.startsWith(QStringLiteral("Searching scores file ")) ||
            text == QStringLiteral("Match Found"))
            search << text;
    };
    ASSERT_EQ(LoadAnalysis(in).status, LoadStatus::Loaded);
    // The numbers run on over items that do not match, so the matches stand behind 3 and 4. The
    // last item is counted too, although nothing follows it.
    EXPECT_EQ(search, (QStringList{"Searching scores file 1", "Searching scores file 2",
                                   "Searching scores file 3", "Match Found", "Searching scores file 4",
                                   "Match Found", "Searching scores file 5"}));
}

namespace {

// One scores file of a name in a class, one line in exercise 1.
void writeOne(const TempResultsDir& dir, const QString& student, const QString& cls) {
    dir.writeScoresFile(student, {line("QWHO1", 5, 10, 60, at(2020, 5, 1), "1.  Place Value")}, cls);
}

AnalysisInput wholeYear(const TempResultsDir& dir) {
    AnalysisInput in;
    in.request.level = AnalysisLevel::Year;
    in.request.chapterCode = QStringLiteral("QWHO");
    in.request.fromSeconds = at(2005, 1, 1, 0);
    in.request.toSeconds = at(2030, 1, 1, 0);
    in.exercises = chapterOne();
    in.scoresFolder = dir.userScores();
    in.yrStr = QStringLiteral("7");
    return in;
}

// The pointer leads into r.names, so it is good only while that result lives and is not changed.
// Names are compared exactly, letter case included, and a name that is not there gives nullptr,
// which the callers check.
const NameAccounts* nameIn(const AnalysisResult& r, const QString& displayName, const QString& cls) {
    for (const NameAccounts& n : r.names)
        if (n.displayName == displayName && n.className == cls) return &n;
    return nullptr;
}

} // namespace

// Names that read the same to the eye are marked, each with the other; real names that
// differ are not. Each pair stands in a class of its own, so a mark names its pair alone.
TEST(LookAlikeNames, PairsThatReadTheSameAreMarkedAndDistinctNamesAreNot) {
    AlgebraCompKestal::ResetProperties();
    const TempResultsDir dir;
    // Letters of other scripts and invisible characters are written as escapes, since on the
    // screen the two names of a marked pair can look the same. An accent, a diaeresis or a missing
    // dot can be seen by a reader, so those pairs are expected to stay unmarked.
    const struct {
        const char* why;
        QString one, other; // surnames
        bool marked;
    } pairs[] = {
        {"a capital Cyrillic М", QStringLiteral("\u041Caria"), QStringLiteral("Maria"), true},
        {"a capital Cyrillic В", QStringLiteral("\u0412en"), QStringLiteral("Ben"), true},
        {"a capital Greek Ν", QStringLiteral("\u039Dina"), QStringLiteral("Nina"), true},
        {"a combining grapheme joiner", QStringLiteral("Ann\u034Fa"), QStringLiteral("Anna"), true},
        {"a zero-width joiner in an Arabic name", QStringLiteral("\u062D\u200D\u0645\u062F"),
         QStringLiteral("\u062D\u0645\u062F"), true},
        {"a doubled blank", QStringLiteral("Van  Dyke"), QStringLiteral("Van Dyke"), true},
        {"a small Cyrillic е", QStringLiteral("Nguy\u0435n"), QStringLiteral("Nguyen"), true},
        {"rn for m", QStringLiteral("Kirn"), QStringLiteral("Kim"), true},
        {"a small Cyrillic а", QStringLiteral("S\u0430m"), QStringLiteral("Sam"), true},
        {"a capital Cyrillic О", QStringLiteral("\u041Elga"), QStringLiteral("Olga"), true},
        {"an accent", QStringLiteral("Jos\u00E9"), QStringLiteral("Jose"), false},
        {"a diaeresis", QStringLiteral("Zo\u00EB"), QStringLiteral("Zoe"), false},
        {"Turkish ş beside ı", QStringLiteral("I\u015F\u0131k"), QStringLiteral("Is\u0131k"), false},
        {"Turkish ı and a", QStringLiteral("Ayd\u0131n"), QStringLiteral("Aydan"), false},
        {"Turkish dotted İ", QStringLiteral("\u0130rmak"), QStringLiteral("Irmak"), false},
        {"Greek accent", QStringLiteral("\u039D\u03AF\u03BA\u03BF\u03C2"),
         QStringLiteral("\u039D\u03B9\u03BA\u03BF\u03C2"), false},
        {"Cyrillic names", QStringLiteral("\u041D\u0430\u0442\u0430\u043B\u044C\u044F"),
         QStringLiteral("\u041D\u0430\u0442\u0430\u043B\u0438\u044F"), false},
        {"Arabic names", QStringLiteral("\u0645\u062D\u0645\u062F"),
         QStringLiteral("\u0623\u062D\u0645\u062F"), false},
        {"Chinese names", QStringLiteral("\u738B\u82B3"), QStringLiteral("\u738B\u65B9"), false},
    };
    // Numbers the classes P1, P2 and so on. It is set back to 0 before the second loop, which goes
    // through the pairs in the same order and so finds each pair in its own class again.
    int k = 0;
    for (const auto& pair : pairs) {
        const QString cls = QStringLiteral("P%1").arg(++k);
        writeOne(dir, pair.one + QStringLiteral("_Kid"), cls);
        writeOne(dir, pair.other + QStringLiteral("_Kid"), cls);
    }
    const AnalysisResult r = LoadAnalysis(wholeYear(dir));
    ASSERT_EQ(r.status, LoadStatus::Loaded);
    // Two files for each pair. Without this check a name that was refused as a scores file name
    // would look like one that was read and rightly left unmarked.
    ASSERT_EQ(r.matchedFiles, 2 * k) << "every name is a scores file name";
    k = 0;
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.why);
        const QString cls = QStringLiteral("P%1").arg(++k);
        const NameAccounts* one = nameIn(r, pair.one + QStringLiteral(", Kid"), cls);
        const NameAccounts* other = nameIn(r, pair.other + QStringLiteral(", Kid"), cls);
        ASSERT_TRUE(one && other);
        // The mark has to go both ways: in P1 the name with the Cyrillic letter names "Maria, Kid
        // in P1", and Maria names the other. An unmarked pair has an empty list on both sides.
        const QStringList expectOne =
            pair.marked ? QStringList{pair.other + QStringLiteral(", Kid in ") + cls} : QStringList();
        const QStringList expectOther =
            pair.marked ? QStringList{pair.one + QStringLiteral(", Kid in ") + cls} : QStringList();
        EXPECT_EQ(one->lookAlikes.names, expectOne);
        EXPECT_EQ(other->lookAlikes.names, expectOther);
        EXPECT_EQ(one->Marked(), pair.marked);
        // The note names no distinct name (it shows the first lines of the marked ones).
        if (!pair.marked)
            EXPECT_FALSE(r.attention.contains(QStringLiteral(", Kid in ") + cls + QLatin1Char(' ')))
                << r.attention.toStdString();
    }
}

// Every step of the load tells its progress as it goes, before the search through the
// files begins: the listing, the looks at the names, the accounts, the names compared and
// marked, each up to its last item.
TEST(LoadProgress, EachStepBeforeTheSearchTellsHowFarItCame) {
    AlgebraCompKestal::ResetProperties();
    const TempResultsDir dir;
    constexpr int kFiles = 300;
    for (int i = 0; i < kFiles; ++i)
        writeOne(dir, QStringLiteral("Pupil%1_Kid").arg(i), QStringLiteral("7A"));
    AnalysisInput in = wholeYear(dir);
    QStringList told;
    in.progress = [&told](const QString& text) { told << text; };
    ASSERT_EQ(LoadAnalysis(in).status, LoadStatus::Loaded);
    // indexOf gives -1 when the text was never told and 0 when nothing came before it; the
    // assertion on the next lines rules out both.
    const qsizetype search = told.indexOf(QStringLiteral("Searching scores file 1"));
    ASSERT_GT(search, 0);
    const QStringList before = told.mid(0, search);
    // Each step's texts, in order of the steps; each step's last count is its whole (the
    // listing's counts the folder's own entries too).
    const struct {
        QString step;
        int whole;
    } steps[] = {{QStringLiteral("Listing scores folder item "), kFiles + 2},
                 {QStringLiteral("Looking at scores file "), kFiles},
                 {QStringLiteral("Looking up account "), 1},
                 {QStringLiteral("Comparing names "), kFiles},
                 {QStringLiteral("Naming accounts "), kFiles}};
    // Holds the place of the last text of the step before. Starting from -1 lets the first step
    // begin at index 0, and each later step must begin behind the end of the one before it.
    qsizetype after = -1;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step.toStdString());
        // Only the last text of a step is compared with its whole count, so a step is free to
        // leave out counts on the way. All the files here belong to the one account that runs the
        // test, hence the single account looked up.
        const QStringList of = before.filter(s.step);
        ASSERT_FALSE(of.isEmpty()) << before.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(of.last(), s.step + QString::number(s.whole));
        const qsizetype first = before.indexOf(of.first());
        EXPECT_GT(first, after) << "after the step before";
        after = before.lastIndexOf(of.last());
    }
}

// A name two accounts keep files under is marked with the other names of both, each once,
// named while they are few and counted once they are many; each account's row has its
// own. As root the files are given to two accounts of their own.
TEST(NameMarks, ANameOfTwoAccountsIsMarkedWithTheOtherNamesOfBoth) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the files to two accounts";
    AlgebraCompKestal::ResetProperties();
    const TempResultsDir dir;
    // The owner of a file is just a number to chown, so these need not be accounts known to the
    // system. Their names and tags are asked of AccountName and AccountTagOf and not written down
    // here.
    constexpr uid_t kA = 61880, kB = 61881;
    const QString a = AccountName(kA), b = AccountName(kB);
    // The file is written first and then given away. The assertion inside leaves this lambda only,
    // not the test, so the calls after it still run.
    const auto give = [&](const QString& student, uid_t owner) {
        writeOne(dir, student, QStringLiteral("7A"));
        const QString path = dir.userScores().Path() + QLatin1Char('/') +
                             TempResultsDir::scoresName(student, QStringLiteral("7A"));
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
    };
    give(QStringLiteral("Xu_Kid"), kA);
    give(QStringLiteral("Xu_Kid_") + AccountTagOf(kB), kB);
    give(QStringLiteral("Park_Kid"), kA);
    give(QStringLiteral("Quinn_Kid"), kA);
    give(QStringLiteral("PARK_KID_") + AccountTagOf(kB), kB); // the same name as Park's, in other case
    give(QStringLiteral("Ruiz_Kid"), kB);
    // Loads again on each call, because files are added between the two looks. It returns a copy,
    // as the result ends with the call, and an empty one when the name is missing, so the checks
    // below fail and nothing is dereferenced.
    const auto xu = [&] {
        const AnalysisResult r = LoadAnalysis(wholeYear(dir));
        EXPECT_EQ(r.status, LoadStatus::Loaded);
        const NameAccounts* n = nameIn(r, QStringLiteral("Xu, Kid"), QStringLiteral("7A"));
        return n ? *n : NameAccounts();
    };
    NameAccounts n = xu();
    QStringList both{a, b};
    // Which of the two account names sorts first is not known to the test, so the expected list is
    // sorted as well.
    both.sort();
    EXPECT_EQ(n.accounts, both);
    // The first account also has Park and Quinn, the second PARK and Ruiz. Park is the same name
    // in either case, so together they have three others and not four, while the second account by
    // itself has two.
    EXPECT_EQ(n.otherNames.count, 3);
    EXPECT_EQ(n.otherNames.names, (QStringList{"Park, Kid in 7A", "Quinn, Kid in 7A", "Ruiz, Kid in 7A"}));
    EXPECT_EQ(n.otherNamesOf.value(a).names, (QStringList{"Park, Kid in 7A", "Quinn, Kid in 7A"}));
    EXPECT_EQ(n.otherNamesOf.value(b).count, 2);
    // Counted ignoring case, because the second account's own spelling of the name is PARK_KID.
    EXPECT_EQ(n.TextFor(b).count(QStringLiteral("Kid in 7A"), Qt::CaseInsensitive), 2)
        << n.TextFor(b).toStdString();

    // Two more of the first account's: five together, counted, not named.
    give(QStringLiteral("Soto_Kid"), kA);
    give(QStringLiteral("Tan_Kid"), kA);
    n = xu();
    // Now the first account has Park, Quinn, Soto and Tan, and Ruiz from the second makes five.
    // Three names were listed one by one; five are only counted and the list is left empty. The
    // first account's own four are counted as well.
    EXPECT_EQ(n.otherNames.count, 5);
    EXPECT_TRUE(n.otherNames.names.isEmpty());
    EXPECT_TRUE(n.Text().contains(QStringLiteral(": also keeps 5 other names"))) << n.Text().toStdString();
    EXPECT_TRUE(n.TextFor(a).contains(QStringLiteral(": also keeps 4 other names")))
        << n.TextFor(a).toStdString();
}

namespace {

// When the file was last read, in nanoseconds.
qint64 readAtNs(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    // The seconds are widened to 64 bits before the multiplication, so the product has room. The
    // -1 above tells a file that could not be looked at from any real read time.
    return qint64(st.st_atim.tv_sec) * 1000000000 + st.st_atim.tv_nsec;
}

// Sets when the file was last read to a day before it was changed, so that a read marks it
// (relatime) where the folder's file system keeps read times at all.
bool readLongAgo(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    // utimensat sets both times at once, the read time first, so the time of the last change is
    // handed back as it was. A file changed at second 100000 would get a read time of 13600.
    const struct timespec times[2] = {{st.st_mtim.tv_sec - 86400, 0}, st.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace

// A classmate's flood beside a class: his many files under tags of his own name are one
// row, his, and his file at a student's name far larger than any scores file is told and
// never read. As root each student's file is her own account's and his are his.
TEST(ClassmatesFlood, HisFilesAreOneRowOfHisAndHisHugeFileIsNeverRead) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the files to their accounts";
    AlgebraCompKestal::ResetProperties();
    const TempResultsDir dir;
    constexpr uid_t kFirst = 61890, kHim = 61899;
    constexpr int kClass = 3, kFlood = 300;
    // Returns the path of the file, so it cannot use ASSERT, which needs a function returning
    // nothing; a failed chown is reported and the test goes on.
    const auto give = [&](const QString& student, uid_t owner) {
        writeOne(dir, student, QStringLiteral("7A"));
        const QString path = dir.userScores().Path() + QLatin1Char('/') +
                             TempResultsDir::scoresName(student, QStringLiteral("7A"));
        EXPECT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
        return path;
    };
    for (int k = 0; k < kClass; ++k)
        give(QStringLiteral("Pupil%1_Kid").arg(k), kFirst + uid_t(k));
    // The last part, f0 to f299, stands where an account tag does, so all 300 files parse as the
    // one student Flood_Him of class 7A. That is how they come to share a row.
    for (int k = 0; k < kFlood; ++k)
        give(QStringLiteral("Flood_Him_f%1").arg(k), kHim);
    const QString huge = give(QStringLiteral("Big_Bertha"), kHim);
    // Extends the file to 1 GiB without writing the bytes. The name is a good scores file name of
    // the class, so nothing but the size keeps the file from being read.
    ASSERT_EQ(::truncate(QFile::encodeName(huge).constData(), qint64(1) << 30), 0);
    // A file of the same folder read here shows whether reads are marked at all.
    const QString control = give(QStringLiteral("Control_Read"), kHim);
    // Both read times are put back before they are noted, since writing the files may already have
    // touched them. The control is treated just like the huge file, so what happens to one tells
    // what would happen to the other.
    ASSERT_TRUE(readLongAgo(huge) && readLongAgo(control));
    const qint64 hugeReadAt = readAtNs(huge), controlReadAt = readAtNs(control);
    {
        QFile f(control);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_FALSE(f.readAll().isEmpty());
    }
    // On a file system that does not record reads the huge file's time would stay the same even if
    // it had been read, so the check below would prove nothing and the test is skipped.
    if (readAtNs(control) == controlReadAt) GTEST_SKIP() << "this file system does not mark reads";

    AnalysisInput in = wholeYear(dir);
    in.request.level = AnalysisLevel::ClassIndividual;
    in.request.className = QStringLiteral("7A");
    const AnalysisResult r = LoadAnalysis(in);
    ASSERT_EQ(r.status, LoadStatus::Loaded);
    // Looked at straight after the load, before anything else could open the file. An unchanged
    // read time is the evidence here, as the size alone is enough to explain the entry in notRead.
    EXPECT_EQ(readAtNs(huge), hugeReadAt) << "the huge file was read";
    ASSERT_EQ(r.notRead.size(), 1);
    EXPECT_EQ(r.notRead[0].fileName,
              TempResultsDir::scoresName(QStringLiteral("Big_Bertha"), QStringLiteral("7A")));
    EXPECT_TRUE(r.attention.contains(QStringLiteral("Big_Bertha"))) << r.attention.toStdString();
    // The class's rows, his flood one of them, and the control's.
    EXPECT_EQ(r.grid.rows.size(), kClass + 2);
    const QString his = AccountName(kHim);
    EXPECT_EQ(r.grid.accountOfRow.count(his), 2) << "his flood's row and the control's";
    const NameAccounts* flood = nameIn(r, QStringLiteral("Flood, Him"), QStringLiteral("7A"));
    ASSERT_NE(flood, nullptr);
    // One account is listed once for the name, although it keeps 300 files there.
    EXPECT_EQ(flood->accounts, QStringList{his});
    EXPECT_TRUE(r.attention.contains(his + QStringLiteral(" keeps 1 file under another student's name")))
        << r.attention.toStdString();
}
