// Question sets and sheets printed into PDF files: page count, every question's box
// inside the printable area and above the footer, each question's label in the text.
#include "AlgebraCompKestal.h"
#include "PdfContent.h"
#include "PrintFixture.h"
#include "PrintJob.h"
#include "ResultsHooks.h"
#include "fw_date.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace printtest;
using ChangePresentation1::PrintReport;

namespace {

const QString kCode = QStringLiteral("QARI1");

// pdftotext writes runs of blanks as one.
QString oneBlank(QString text) {
    static const QRegularExpression blanks(QStringLiteral(" +"));
    return text.replace(blanks, QStringLiteral(" "));
}

void expectBoxesOnPage(const PdfResult& r, int count) {
    ASSERT_EQ(r.report.boxes.size(), count);
    for (const auto& q : r.report.boxes) {
        SCOPED_TRACE("question " + std::to_string(q.question));
        EXPECT_GE(q.box.left(), 0);
        EXPECT_LE(q.box.left() + q.box.width(), r.frame.W);
        EXPECT_GE(q.box.top(), 0);
        EXPECT_LE(q.box.top() + q.box.height(), r.frame.B) << "reaches the footer";
        EXPECT_GT(q.box.height(), 0);
        EXPECT_GE(q.page, 1);
        EXPECT_LE(q.page, r.report.pages);
    }
}

// Every question's number stands in the printed text as its label: "Example n" on an
// example sheet, "n." on the other kinds; and the loaded set holds it too.
void expectLabelsInText(const QString& text, int count, const QString& word) {
    for (int i = 1; i <= count; ++i) {
        const QString label =
            word.isEmpty() ? QStringLiteral("%1.").arg(i) : word + QStringLiteral(" %1").arg(i);
        EXPECT_TRUE(AlgebraCompKestal::P().QuesAry(i, 2).contains(label)) << label.toStdString();
        const QRegularExpression printed(QStringLiteral("(^|\\s)") + QRegularExpression::escape(label) +
                                         QStringLiteral("(\\s|$)"));
        EXPECT_TRUE(printed.match(text).hasMatch()) << label.toStdString();
    }
}

struct KindCase {
    const char* name;
    Kind kind;
    const char* word;    // label word of the questions ("" for "n.")
    const char* heading; // header line the sheet starts with
};

class PrintedSheet : public ::testing::TestWithParam<KindCase> {};

TEST_P(PrintedSheet, TwentyQuestionsFitTheirPagesAndCarryTheirNumbers) {
    const KindCase& c = GetParam();
    PdfResult printed;
    QString text;
    int results = 0;
    const QString error = RunSet(kCode, 20, c.kind, 11, [&] {
        if (results++ > 0) return;
        printed = PrintSetToPdf(QString::fromLatin1(c.name));
        text = PdfText(printed.path);
        expectLabelsInText(text, 20, QString::fromLatin1(c.word));
        text = oneBlank(text);
    });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_GE(results, 1);
    KeepPngPages(printed.path);
    EXPECT_EQ(PdfPages(printed.path), printed.report.pages);
    EXPECT_GE(printed.report.pages, 2) << "twenty questions do not fit one A4 page";
    expectBoxesOnPage(printed, 20);
    EXPECT_TRUE(text.contains(oneBlank(QString::fromLatin1(c.heading)))) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page ") + QString::number(printed.report.pages)));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PrintedSheet,
    ::testing::Values(KindCase{"example_sheet", Kind::Example, "Example", "Example Sheet 1A  Factors"},
                      KindCase{"worksheet", Kind::Worksheet, "", "Worksheet 1A  Factors"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintedWorksheetWithSolutions, SolutionsRepeatTheWorksheetQuestions) {
    QStringList worksheetQuestions, solutionTexts;
    PdfResult sheet, solutions;
    QString sheetText, solutionText;
    int pass = 0;
    const QString error = RunSet(kCode, 20, Kind::WorksheetAndSolutions, 5, [&] {
        auto& K = AlgebraCompKestal::P();
        ++pass;
        QStringList& texts = pass == 1 ? worksheetQuestions : solutionTexts;
        for (int i = 1; i <= K.NumberOfQuestions; ++i)
            texts << K.QuesAry(i, 2);
        if (pass == 1) {
            sheet = PrintSetToPdf(QStringLiteral("worksheet_pass"));
            sheetText = PdfText(sheet.path);
            expectLabelsInText(sheetText, 20, QString());
        } else if (pass == 2) {
            solutions = PrintSetToPdf(QStringLiteral("worksheet_solutions"));
            solutionText = PdfText(solutions.path);
            expectLabelsInText(solutionText, 20, QString());
            solutionText = oneBlank(solutionText);
        }
    });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_GE(pass, 2);
    KeepPngPages(solutions.path);
    ASSERT_EQ(worksheetQuestions.size(), 20);
    ASSERT_EQ(solutionTexts.size(), 20);
    // The same questions with the same numbers: each solution begins with its
    // worksheet question exactly as the worksheet printed it.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(worksheetQuestions[i].isEmpty());
        EXPECT_TRUE(solutionTexts[i].startsWith(worksheetQuestions[i])) << i + 1;
        EXPECT_GT(solutionTexts[i].size(), worksheetQuestions[i].size())
            << "no solution after question " << i + 1;
    }
    EXPECT_TRUE(solutionText.contains(QStringLiteral("Solutions for Worksheet 1A Factors")));
    EXPECT_EQ(PdfPages(solutions.path), solutions.report.pages);
    expectBoxesOnPage(solutions, 20);
}

// A finished interactive set prints the student's results in its header.
TEST(PrintedInteractiveSet, HeaderCarriesTheResults) {
    PdfResult printed;
    QString text;
    const QString error = RunSet(kCode, 20, Kind::Worksheet, 9, [&] {
        auto& K = AlgebraCompKestal::P();
        K.bWsh = false;
        K.bQues = true;
        K.Count = 15;
        K.TimeTaken = fw::Date::FromTotalSeconds(125);
        printed = PrintSetToPdf(QStringLiteral("interactive"));
        text = PdfText(printed.path);
        expectLabelsInText(text, 20, QString());
        text = oneBlank(text);
    });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    KeepPngPages(printed.path);
    for (const char* line :
         {"Chapter 1. Whole Numbers", "Exercise 1A Factors", "Class: 7B", "Marks obtained = 15",
          "Total marks = 20", "Percentage mark = 75%", "Time taken ="})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line;
    EXPECT_EQ(PdfPages(printed.path), printed.report.pages);
    expectBoxesOnPage(printed, 20);
}

TEST(PrintedTest, TestHeadingAndStudentLines) {
    PdfResult printed;
    QString text;
    const QString error = RunSet(kCode, 20, Kind::Worksheet, 3, [&] {
        auto& K = AlgebraCompKestal::P();
        K.ChapterHeading = QStringLiteral("Test:  Revision of Chapter 1");
        K.SubTopicHeading = QStringLiteral("Total Marks:  20");
        printed = PrintSetToPdf(QStringLiteral("test"));
        text = oneBlank(PdfText(printed.path));
        expectLabelsInText(text, 20, QString());
    });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    KeepPngPages(printed.path);
    EXPECT_TRUE(text.contains(QStringLiteral("Test: Revision of Chapter 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Student name:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Total Marks: 20")));
    EXPECT_EQ(PdfPages(printed.path), printed.report.pages);
    expectBoxesOnPage(printed, 20);
}

// A finished set of two long multiplications and two angle questions with their
// diagrams: every question is printed at the print size, its label as high as the
// others', whatever the question before it drew.
TEST(PrintedMixedSet, EveryQuestionIsPrintedAtThePrintSize) {
    PdfResult printed;
    const QString error = RunSet({QStringLiteral("QWHO10"), QStringLiteral("QWHO10"),
                                  QStringLiteral("QGEO31"), QStringLiteral("QGEO31")},
                                 Kind::Interactive, 7, [&] {
                                     AlgebraCompKestal::P().TimeTaken = fw::Date::FromTotalSeconds(300);
                                     printed = PrintSetToPdf(QStringLiteral("mixed_interactive"));
                                 });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    KeepPngPages(printed.path);
    ASSERT_EQ(printed.report.boxes.size(), 4);
    for (const auto& q : printed.report.boxes)
        EXPECT_EQ(q.scale, printed.frame.s) << "question " << q.question;
    EXPECT_FALSE(AlgebraCompKestal::P().QuesAry(3, 4).isEmpty()) << "an angle question carries its diagram";

    // Each question's label, "Question n", as pdftotext finds it on the page.
    const QVector<PdfWord> words = PdfWords(printed.path);
    QVector<double> heights;
    for (int k = 0; k + 1 < words.size(); ++k)
        if (words[k].text == QLatin1String("Question") &&
            words[k + 1].text == QString::number(heights.size() + 1))
            heights << words[k].box.height();
    ASSERT_EQ(heights.size(), 4);
    for (int k = 1; k < heights.size(); ++k)
        EXPECT_NEAR(heights[k], heights[0], 0.01) << "label of question " << k + 1;
}

} // namespace
