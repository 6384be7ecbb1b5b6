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
// left, as typed. Every weekday name is printed once (four of the seven hold a lam-alef,
// which the font draws as one glyph), in the morning and in the afternoon.
TEST(AnalysisReport, DateStampAndNamesOfARightToLeftLocalePrintAsTyped) {
    const QString name = QString::fromUtf8("\u062D\u0633\u0646, \u0645\u062D\u0645\u062F");
    AnalysisTable table =
        MakeAnalysisTable({"Name", "1A", "1B"}, {{name, "50%", "70%"}, {"Jo", "60%", "80%"}});
    table.titles = {QStringLiteral("Analysis:  Class Individual Performance"), QStringLiteral("Class:  7B")};
    const QDate sunday(2026, 12, 27);
    QStringList dayNames;
    for (int day = 0; day < 7; ++day) {
        const QDateTime when(sunday.addDays(day), day % 2 ? QTime(15, 45, 12) : QTime(9, 5, 30));
        SCOPED_TRACE(when.toString(Qt::ISODate).toStdString());
        const QLocale kept;
        QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
        const QString stamp = PrintStamp(when);
        dayNames << QLocale().dayName(when.date().dayOfWeek());
        QLocale::setDefault(kept);
        ASSERT_TRUE(stamp.startsWith(dayNames.last())) << stamp.toStdString();
        const PdfResult r =
            PrintAnalysisToPdf(QStringLiteral("analysis_rtl_stamp_%1").arg(day), table, stamp);
        if (day == 0) KeepPngPages(r.path);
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
        const int stampLetters = int(
            std::count_if(stamp.begin(), stamp.end(), [](QChar c) { return c.direction() == QChar::DirAL; }));
        int found = 0;
        EXPECT_EQ(RightToLeftOrderFault(words, 1, stampTop, stamp, &found).toStdString(), "")
            << stamp.toStdString();
        EXPECT_EQ(found, stampLetters) << stamp.toStdString();
        EXPECT_GT(found, 3);
        EXPECT_EQ(RightToLeftOrderFault(words, 1, rowTop, name, &found).toStdString(), "");
        EXPECT_EQ(found, 7);
    }
    dayNames.removeDuplicates();
    EXPECT_EQ(dayNames.size(), 7);
}

// The check itself: a line drawn right to left passes, one drawn in typed order fails, and
// a ligature glyph stands for its letters right to left within it.
TEST(RightToLeftOrder, ReadsLigaturesAsTheirLettersRightToLeft) {
    const QString alef = QString(QChar(0x0627)), lam = QString(QChar(0x0644)), tha = QString(QChar(0x062B));
    const QString lamAlef = QString(QChar(0xFEFB)); // the isolated lam-alef ligature
    const auto line = [](const QStringList& glyphsLeftToRight) {
        QVector<PdfWord> words;
        double x = 100;
        for (const QString& g : glyphsLeftToRight) {
            words << PdfWord{1, g, QRectF(x, 700, 6, 12)};
            x += 6;
        }
        return words;
    };
    struct Case {
        const char* name;
        QStringList drawn; // glyphs, left to right
        QString typed;
        bool inOrder;
        int lettersFound; // -1: not counted, as the check stops at the first fault
    };
    const Case cases[] = {
        {"letters_right_to_left", {tha, lam, alef}, alef + lam + tha, true, 3},
        {"letters_in_typed_order", {alef, lam, tha}, alef + lam + tha, false, -1},
        {"ligature_after_alef", {tha, lamAlef, alef}, alef + lam + alef + tha, true, 4},
        {"ligature_read_left_to_right_is_wrong", {tha, alef, lamAlef}, alef + lam + alef + tha, false, -1},
        {"ligature_letters_typed_the_other_way", {lamAlef}, alef + lam, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int found = -1;
        const QString fault = RightToLeftOrderFault(line(c.drawn), 1, 700, c.typed, &found);
        EXPECT_EQ(fault.isEmpty(), c.inOrder) << fault.toStdString();
        EXPECT_EQ(found, c.lettersFound);
    }
}

TEST(AnalysisReport, PageTooShortForTheTableStillEnds) {
    const AnalysisTable table = wideTable(3, 12);
    const PageFrame f = PageFrame::From({96, 0, 500, 120, 500}, true);
    RecordingTarget target(f.W, f.H);
    const PrintReport r = DrawAnalysisReport(target, f, table, QStringLiteral("now"));
    EXPECT_EQ(r.pages, 12) << "one list row a page when no more fits";
}

} // namespace
