// The messages of file and folder error codes: exact texts, and the codes that are not
// reported.
#include "ErrorReports.h"
#include "ShellFixture.h"

#include <QDir>

using velquin::test::ShellFixture;

namespace {

// Pins down the wording UF gives for file and folder error codes and which codes get a report at
// all. The table tests call the report functions directly and compare headline, title and
// explanation with a row per code. The last test goes through CheckFileLastErrorCode and looks at
// what reached the fixture's recorder. This constant is the text between a row's explanation and
// the path, so the tables leave both out.
const QString kDetailLead = QStringLiteral("\n\nThe problem occurred when dealing with:  ");

// The headline is compared with the report's message field. The explanation is only the part
// before kDetailLead, and an empty one means the report's explanation starts straight at the blank
// line, as for code 105.
struct ReportCase {
    int code;
    const char* headline;
    const char* title;
    const char* explanation;
};

// The path is a plain string that must come back unchanged: "Disk:Users:anna.txt" has to end the
// explanation with its colons as they are.
TEST(ErrorReports, FileReportsByCode) {
    const ReportCase cases[] = {
        {102, "Access Denied to a File.", "File Access",
         "You should have access to the file specified below by default.  Please notify the network "
         "administrator "
         "about this problem."},
        {103, "Out of Memory Save File Error", "Out of Memory",
         "Please notify the network administrator about the lack of storage space available."},
        {104, "File In Use.", "Unable to Use",
         "The application is trying to access a file that is currently being used by another user.  A "
         "teacher or "
         "student may have access to that file at the moment."},
        {105, "Invalid Name for File/Folder to be used.", "Invalid Name", ""},
        {106, "Disk Error with a File.", "Disk Error",
         "The disk reported an error while the file specified below was being read or written.  Please "
         "notify the network administrator about this problem."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto m = UF::FileErrorReport(c.code, QStringLiteral("Disk:Users:anna.txt"));
        // The optional has to be checked before it is dereferenced below. ASSERT leaves the whole
        // test, so the rows after a missing report are not run.
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->message, QString::fromUtf8(c.headline));
        EXPECT_EQ(m->title, QString::fromUtf8(c.title));
        EXPECT_EQ(m->explanation,
                  QString::fromUtf8(c.explanation) + kDetailLead + QStringLiteral("Disk:Users:anna.txt"));
    }
}

// The codes are the same as for files but the texts are not interchangeable: 102 is titled "Folder
// Access" here and "File Access" there, while 104 is "File Access" here and "Unable to Use" there.
TEST(ErrorReports, FolderReportsNameThePreferencesFolder) {
    const ReportCase cases[] = {
        {102, "Access Denied to the User Preferences Folder.", "Folder Access",
         "You should have access to this folder by default.  Please notify the network administrator about "
         "this "
         "problem."},
        {103, "Out of Memory Error in the User Preferences Folder.", "Out of Memory",
         "Please notify the network administrator about the lack of storage space available in this folder."},
        {104, "File In Use in the User Preferences Folder.", "File Access",
         "The application is trying to access a file that is currently being accessed by another user.  This "
         "error "
         "is never expected to occur unless the same login is used simultaneously by two or more users."},
        {105, "Invalid Name for File/Folder to be used in the User Preferences Folder.", "Invalid Name", ""},
        {106, "Disk Error in the User Preferences Folder.", "Disk Error",
         "The disk reported an error while this folder was being used.  Please notify the network "
         "administrator about this problem."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto m = UF::FolderErrorReport(c.code, QStringLiteral("/home/anna/.config"));
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->message, QString::fromUtf8(c.headline));
        EXPECT_EQ(m->title, QString::fromUtf8(c.title));
        EXPECT_EQ(m->explanation,
                  QString::fromUtf8(c.explanation) + kDetailLead + QStringLiteral("/home/anna/.config"));
    }
}

TEST(ErrorReports, OtherCodesAreNotReported) {
    // 101 and 107 lie just outside the reported range of 102 to 106, so a bound that is off by one
    // fails here.
    for (int code : {0, 101, 107, -1, 2}) {
        EXPECT_FALSE(UF::FileErrorReport(code, QStringLiteral("x")).has_value()) << code;
        EXPECT_FALSE(UF::FolderErrorReport(code, QStringLiteral("x")).has_value()) << code;
    }
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the test that needs the recorder and
// the home folder has a suite of its own.
class ErrorReportRoutines : public ShellFixture {};

TEST_F(ErrorReportRoutines, CheckFileLastErrorCodeShowsOnlyReportedCodes) {
    // Only the folder is made, not the file. The code is handed over as an argument, so the
    // message does not depend on a real failure.
    QDir().mkpath(home->filePath(QStringLiteral("Users")));
    const fw::FolderItem file(home->filePath(QStringLiteral("Users/Smith_Anna.txt")));
    UF::CheckFileLastErrorCode(file, 0);
    UF::CheckFileLastErrorCode(file, 101);
    EXPECT_TRUE(recorder.shown.empty());
    // The recorder is not cleared after the two silent calls, so a count of exactly one covers all
    // three.
    UF::CheckFileLastErrorCode(file, 104);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].message.message, QStringLiteral("File In Use."));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("Unable to Use"));
    // Only the tail is compared, because the front of the path depends on where the fixture's home
    // folder lies. It also shows that the path comes last in the explanation.
    EXPECT_TRUE(recorder.shown[0].message.explanation.endsWith(QStringLiteral("/Users/Smith_Anna.txt")));
    EXPECT_FALSE(recorder.shown[0].sheet);
}

} // namespace
