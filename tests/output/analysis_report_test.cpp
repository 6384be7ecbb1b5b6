// The printed analysis report: printed columns, title lines, column bands, row pages,
// the PDF it makes, and the loaded question set left as it was.
#include "AlgebraCompKestal.h"
#include "PdfContent.h"
#include "PrintFixture.h"
#include "PrintJob.h"
#include "RecordingTarget.h"

#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>

using namespace ChangePresentation1;
using namespace printtest;

namespace {

TEST(AnalysisTableColumns, StopBeforeTheFirstHiddenHeading) {
    const AnalysisTable t = MakeAnalysisTable(
        {"Exercise", "Correct", "Attempts", "Score", "Time/Question", "Hidden Time", "On File"},
        {{"1A", "5", "6", "83%", "0:30", "30", "Yes"}, {"1B;2", "4"}});
    EXPECT_EQ(t.headings, QStringList({"Exercise", "Correct", "Attempts", "Score", "Time/Question"}));
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_EQ(t.rows[0], QStringList({"1A", "5", "6", "83%", "0:30"}));
    // A ";" in a cell stays in its cell; a short row is filled with empty cells.
    EXPECT_EQ(t.rows[1], QStringList({"1B;2", "4", "", "", ""}));
}

TEST(AnalysisTableColumns, ClassListWithoutHiddenColumnKeepsAll) {
    const AnalysisTable t = MakeAnalysisTable({"Name", "1A", "1B"}, {{"Jo", "50%", "70%"}});
    EXPECT_EQ(t.headings.size(), 3);
}

TEST(AnalysisTitles, ByLevelAndView) {
    AlgebraCompKestal::ResetProperties();
    AlgebraCompKestal::P().gClassName = QStringLiteral("7B");
    struct Case {
        const char* name;
        AnalysisChoices choices;
        QStringList expected;
    };
    const Case cases[] = {
        {"year",
         {"Year 7 Aggregate Performance", "All Chapters", "", "", " (All Attempts)", true, true, ""},
         {"Analysis:  Year 7 Aggregate Performance", "Chapter:  All Chapters", ""}},
        {"class_individual",
         {"Class Individual Performance", "Chapter 1", "", "7B", " (Last Attempt)", true, false, ""},
         {"Analysis:  Class Individual Performance (Last Attempt)", "Class:  7B", "Chapter:  Chapter 1"}},
        {"teacher_student",
         {"Student", "Chapter 1", "7B", "Smith, Jo", "", true, false, ""},
         {"Analysis:  Student in Class 7B", "Student:  Smith, Jo", "Chapter:  Chapter 1"}},
        {"student_own",
         {"Student", "Chapter 1", "", "", " (All Attempts)", false, false, "Smith_Jo"},
         {"Student:  Jo Smith (All Attempts)", "Class:  7B", "Chapter:  Chapter 1"}},
        {"teacher_other_level", {"Something Else", "Chapter 1", "", "", "", true, false, ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnalysisTitleLines(c.choices), c.expected);
    }
}

TEST(AnalysisBandsOfColumns, EachBandRepeatsTheLabelColumnAndEveryBandEnds) {
    struct Case {
        const char* name;
        QVector<int> widths;
        int usable;
        QVector<QPair<int, int>> bands;
    };
    const Case cases[] = {
        {"fits", {100, 50, 50, 50}, 300, {{1, 3}}},
        {"one_per_band", {100, 50, 50, 50}, 180, {{1, 1}, {2, 2}, {3, 3}}},
        {"two_then_one", {100, 50, 50, 50}, 200, {{1, 2}, {3, 3}}},
        // A column wider than the page still makes a band of its own (it is clipped).
        {"column_wider_than_page", {100, 1000, 50}, 300, {{1, 1}, {2, 2}}},
        {"label_only", {100}, 300, {{1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnalysisBands(c.widths, c.usable), c.bands);
    }
}

AnalysisTable wideTable(int columns, int rows) {
    QStringList headings{QStringLiteral("Name")};
    for (int c = 1; c < columns; ++c)
        headings << QStringLiteral("Ex %1").arg(c);
    QVector<QStringList> cells;
    for (int r = 1; r <= rows; ++r) {
        QStringList row{r == rows ? QStringLiteral("Totals") : QStringLiteral("Student %1").arg(r)};
        for (int c = 1; c < columns; ++c)
            row << QStringLiteral("%1%").arg((r * c) % 100);
        cells << row;
    }
    AnalysisTable t = MakeAnalysisTable(headings, cells);
    t.titles = {QStringLiteral("Analysis:  Class Individual Performance"), QStringLiteral("Class:  7B"),
                QStringLiteral("Chapter:  All Chapters")};
    return t;
}

TEST(AnalysisReport, WideLongTablePrintsBandsOfRowPagesAndLeavesTheSetAlone) {
    AlgebraCompKestal::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    K.NumberOfQuestions = 7;
    K.QuesAry.Redim(7, 7);
    K.QuesAry(3, 2) = QStringLiteral("kept");
    const AnalysisTable table = wideTable(40, 90);
    const PdfResult r = PrintAnalysisToPdf(QStringLiteral("analysis_wide"), table);
    KeepPngPages(r.path);

    fw::RecordingGraphics measure(r.frame.W, r.frame.H);
    const QVector<int> widths = AnalysisColumnWidths(measure, r.frame, table);
    const auto bands = AnalysisBands(widths, r.frame.U);
    ASSERT_GE(bands.size(), 2) << "forty columns do not fit one band";
    const int rowsPerPage = (r.frame.B - 84 * r.frame.s) / r.frame.rh - 1;
    const int rowPages = (90 + rowsPerPage - 1) / rowsPerPage;
    EXPECT_EQ(r.report.pages, int(bands.size()) * rowPages);
    EXPECT_EQ(PdfPages(r.path), r.report.pages);
    for (int c = 1; c < widths.size(); ++c)
        EXPECT_LE(widths[0] + widths[c], r.frame.U);

    const QString text = PdfText(r.path);
    EXPECT_TRUE(text.contains(QStringLiteral("Ex 39")));
    EXPECT_TRUE(text.contains(QStringLiteral("Student 90")) || text.contains(QStringLiteral("Totals")));
    EXPECT_TRUE(text.contains(QStringLiteral("Thursday 17 December 2026")));
    // The label column starts every page.
    EXPECT_EQ(int(text.count(QStringLiteral("Name"))), r.report.pages);

    EXPECT_EQ(K.NumberOfQuestions, 7);
    EXPECT_EQ(K.QuesAry(3, 2), QStringLiteral("kept"));
}

TEST(AnalysisReport, PrintsWithoutTitleLines) {
    AnalysisTable table = wideTable(4, 5);
    table.titles.clear();
    const PdfResult r = PrintAnalysisToPdf(QStringLiteral("analysis_no_titles"), table);
    KeepPngPages(r.path);
    EXPECT_EQ(r.report.pages, 1);
    EXPECT_EQ(PdfPages(r.path), 1);
    EXPECT_TRUE(PdfText(r.path).contains(QStringLiteral("Student 4")));
}

// Under a right-to-left locale the date stamp is in its script, and the students' names
// may be too: the stamp at the foot of the page and a name in the table print right to
// left, as typed.
TEST(AnalysisReport, DateStampAndNamesOfARightToLeftLocalePrintAsTyped) {
    const QLocale kept;
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
    const QString stamp = PrintStamp();
    QLocale::setDefault(kept);
    ASSERT_TRUE(std::any_of(stamp.begin(), stamp.end(), [](QChar c) {
        return c.direction() == QChar::DirAL;
    })) << stamp.toStdString();
    const QString name = QString::fromUtf8("\u062D\u0633\u0646, \u0645\u062D\u0645\u062F");
    AnalysisTable table =
        MakeAnalysisTable({"Name", "1A", "1B"}, {{name, "50%", "70%"}, {"Jo", "60%", "80%"}});
    table.titles = {QStringLiteral("Analysis:  Class Individual Performance"), QStringLiteral("Class:  7B")};
    const PdfResult r = PrintAnalysisToPdf(QStringLiteral("analysis_rtl_stamp"), table, stamp);
    KeepPngPages(r.path);
    const QVector<PdfWord> words = PdfWords(r.path);
    // The stamp is the lowest line of the page; the name's line is the one of its row's mark.
    double stampTop = -1, rowTop = -1;
    for (const PdfWord& w : words) {
        if (w.page != 1) continue;
        stampTop = std::max(stampTop, w.box.top());
        if (w.text == QLatin1String("50%")) rowTop = w.box.top();
    }
    ASSERT_GE(stampTop, 0);
    ASSERT_GE(rowTop, 0);
    int found = 0;
    EXPECT_EQ(RightToLeftOrderFault(words, 1, stampTop, stamp, &found).toStdString(), "")
        << stamp.toStdString();
    EXPECT_GT(found, 3);
    EXPECT_EQ(RightToLeftOrderFault(words, 1, rowTop, name, &found).toStdString(), "");
    EXPECT_EQ(found, 7);
}

TEST(AnalysisReport, PageTooShortForTheTableStillEnds) {
    const AnalysisTable table = wideTable(3, 12);
    const PageFrame f = PageFrame::From({96, 0, 500, 120, 500}, true);
    RecordingTarget target(f.W, f.H);
    const PrintReport r = DrawAnalysisReport(target, f, table, QStringLiteral("now"));
    EXPECT_EQ(r.pages, 12) << "one list row a page when no more fits";
}

} // namespace
