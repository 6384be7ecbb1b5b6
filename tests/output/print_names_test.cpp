// The names print jobs carry to the print queue and the PDF files they are offered as:
// what the sheet is, with its chapter and exercise, made safe for a file name.
#include "AlgebraCompKestal.h"
#include "PrintJob.h"
#include "PrintLayout.h"

#include <gtest/gtest.h>

using namespace ChangePresentation1;

namespace {

// Each kind of printed set is named by its header: the chapter and what the sheet is,
// a student's results with the student, a test by its name alone.
TEST(PrintJobName, NamesTheSheetByItsKindChapterAndExercise) {
    const struct {
        const char* name;
        bool ques, eg, wsh, sol;
        const char* chapter;
        const char* exercise;
        const char* student;
        QString job;
    } rows[] = {
        {"a worksheet", false, false, true, false, "Chapter 3.  Fractions", "3B  Adding", "",
         QStringLiteral("Chapter 3. Fractions - Worksheet 3B Adding")},
        {"its solutions", false, false, false, true, "Chapter 3.  Fractions", "3B  Adding", "",
         QStringLiteral("Chapter 3. Fractions - Solutions for Worksheet 3B Adding")},
        {"an example sheet", false, true, false, false, "Chapter 3.  Fractions", "3B  Adding", "",
         QStringLiteral("Chapter 3. Fractions - Example Sheet 3B Adding")},
        {"a student's results", true, false, false, false, "Chapter 3.  Fractions", "3B  Adding", "Smith_Ann",
         QStringLiteral("Chapter 3. Fractions - Exercise 3B Adding - Smith, Ann")},
        {"a test", false, false, true, false, "Test:  Term test", "Total Test Marks:  11", "",
         QStringLiteral("Test: Term test")},
        {"a test's solutions", false, false, false, true, "Test:  Term test", "Total Test Marks:  11", "",
         QStringLiteral("Solutions for Test: Term test")},
        {"nothing loaded", false, false, false, false, "", "", "", QStringLiteral("Velquin")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AlgebraCompKestal::ResetProperties();
        auto& K = AlgebraCompKestal::P();
        K.bQues = row.ques;
        K.bEg = row.eg;
        K.bWsh = row.wsh;
        K.bSol = row.sol;
        K.ChapterHeading = QString::fromLatin1(row.chapter);
        K.SubTopicHeading = QString::fromLatin1(row.exercise);
        K.gStudentName = QString::fromLatin1(row.student);
        EXPECT_EQ(QuestionSetJobName(), row.job);
    }
    AlgebraCompKestal::ResetProperties();
}

TEST(PrintJobName, NamesTheAnalysisByItsTitleLines) {
    AnalysisTable table;
    table.titles = {QStringLiteral("Analysis:  Class Aggregate Performance"), QStringLiteral("Class:  7B"),
                    QStringLiteral("Chapter:  All Chapters"), QString()};
    EXPECT_EQ(AnalysisJobName(table),
              QStringLiteral("Analysis: Class Aggregate Performance - Class: 7B - Chapter: All Chapters"));
    EXPECT_EQ(PdfFileName(AnalysisJobName(table)),
              QStringLiteral("Analysis Class Aggregate Performance - Class 7B - Chapter All Chapters.pdf"));
    EXPECT_EQ(AnalysisJobName(AnalysisTable{}), QStringLiteral("Analysis"));
}

// The PDF file a job is offered as: its name, made safe for a file name here and on a
// memory stick, never a hidden file or an option, never overlong, never empty.
TEST(PdfFileName, IsTheJobsNameMadeSafeForAFileName) {
    const struct {
        QString job;
        QString file;
    } rows[] = {
        {QStringLiteral("Chapter 1. Whole Numbers - Worksheet 1A Factors"),
         QStringLiteral("Chapter 1. Whole Numbers - Worksheet 1A Factors.pdf")},
        {QStringLiteral("Test: Term 2/3"), QStringLiteral("Test Term 2 3.pdf")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("etc passwd.pdf")},
        {QStringLiteral("a\\b*c?d\"e<f>g|h"), QStringLiteral("a b c d e f g h.pdf")},
        {QStringLiteral("tab\there\nnew\u2028line\u200e"), QStringLiteral("tab here new line.pdf")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden.pdf")},
        {QStringLiteral("-rf"), QStringLiteral("rf.pdf")},
        {QStringLiteral("ends with dots..."), QStringLiteral("ends with dots.pdf")},
        {QStringLiteral("Student:  محمد O'Brien"), QStringLiteral("Student محمد O'Brien.pdf")},
        {QStringLiteral(""), QStringLiteral("Velquin.pdf")},
        {QStringLiteral("/:?"), QStringLiteral("Velquin.pdf")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.job.toStdString());
        EXPECT_EQ(PdfFileName(row.job), row.file);
    }
    const QString longName = PdfFileName(QString(300, QLatin1Char('x')));
    EXPECT_LE(longName.size(), 130);
    EXPECT_TRUE(longName.endsWith(QStringLiteral(".pdf")));
    // A character outside the first plane is not cut in half.
    const QString emoji = PdfFileName(QString(119, QLatin1Char('x')) + QString::fromUcs4(U"\U0001F600"));
    EXPECT_FALSE(emoji.chopped(4).back().isHighSurrogate());
}

} // namespace
