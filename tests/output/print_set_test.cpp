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

// pdftotext marks each right-to-left run with embedding controls; the text is the rest.
QString withoutDirectionMarks(QString text) {
    static const QRegularExpression marks(
        QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    return text.remove(marks);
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

// A student's name in a right-to-left script prints as it was typed: its letters joined and
// ordered right to left within the English line. The page's text reads back (pdftotext) in
// typing order, once the joined forms the font draws are read as the letters they are
// (compatibility normal form) and the direction marks pdftotext puts around a
// right-to-left run are left out; and every letter of the name stands left of the one
// typed before it.
TEST(PrintedInteractiveSet, StudentNamesInRightToLeftScriptsPrintAsTyped) {
    const struct {
        const char* row;
        const char* studentFileName; // surname_first name
        const char* printed;         // the header line as pdftotext reads it ("": not compared)
    } cases[] = {
        {"Arabic first name, Latin surname", "O'Brien_\u0645\u062D\u0645\u062F",
         "Student name: O'Brien, \u0645\u062D\u0645\u062F"},
        // Three words, all right to left, the comma between them too.
        {"Arabic first name and surname", "\u062D\u0633\u0646_\u0645\u062D\u0645\u062F \u0639\u0644\u064A",
         ""},
        {"Hebrew", "Levi_\u05D3\u05D5\u05D3", "Student name: Levi, \u05D3\u05D5\u05D3"},
    };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        PdfResult printed;
        const QString error = RunSet(kCode, 2, Kind::Worksheet, 9, [&] {
            auto& K = AlgebraCompKestal::P();
            K.bWsh = false;
            K.bQues = true;
            K.Count = 1;
            K.TimeTaken = fw::Date::FromTotalSeconds(125);
            K.gStudentName = QString::fromUtf8(c.studentFileName);
            printed = PrintSetToPdf(QStringLiteral("student_name_%1").arg(++k));
        });
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        KeepPngPages(printed.path);
        const QString name = ChangePresentation1::QuestionSetHeaderLines().value(2);
        ASSERT_TRUE(name.startsWith(QStringLiteral("Student name:"))) << name.toStdString();
        const QString text =
            oneBlank(withoutDirectionMarks(PdfText(printed.path)).normalized(QString::NormalizationForm_KC));
        if (*c.printed) {
            const QString expected = QString::fromUtf8(c.printed);
            EXPECT_TRUE(text.contains(expected)) << "expected: " << expected.toStdString() << "\nprinted:\n"
                                                 << text.left(300).toStdString();
        }
        const QVector<PdfWord> words = PdfWords(printed.path);
        double lineTop = -1;
        for (const PdfWord& w : words)
            if (w.page == 1 && w.text == QLatin1String("Student")) lineTop = w.box.top();
        ASSERT_GE(lineTop, 0);
        int found = 0;
        EXPECT_EQ(RightToLeftOrderFault(words, 1, lineTop, name, &found).toStdString(), "");
        EXPECT_GT(found, 2);
    }
}

} // namespace
