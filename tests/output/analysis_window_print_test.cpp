// The analysis window's print hook: its list as the table that prints, hidden columns
// left out, the title lines of its choices.
#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "HistoryTable.h"
#include "PrintDialogs.h"
#include "Scores.h"
#include "TempDir.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

TEST(AnalysisWindowPrint, ListBecomesTheTableWithItsTitleLines) {
    velquin::test::TempHome home;
    AlgebraCompKestal::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year7");
    K.YrStr = QStringLiteral("7");
    K.ShowAll = true;
    K.gStudentName = QStringLiteral("Smith_Jo");
    Scores* w = Scores::Instance();
    ASSERT_NE(w, nullptr);
    Results::HistoryGrid grid;
    grid.headings =
        QStringList{"Exercise", "Correct", "Attempts", "Score", "Time/Question", "Hidden Time", "On File"};
    // The count matches the seven headings and the seven cells of each row set here.
    grid.columnCount = 7;
    grid.onFile = true;
    grid.rows = {{"1A", "5", "6", "83%", "0:30", "30", "Yes"},
                 {"Total", "9", "12", "75%", "0:40", "40", "No"}};
    grid.exerciseOfRow = {1, 2};
    w->History->Model()->SetGrid(grid, HistoryModel::BandColours{});
    const int year = w->ScoreLevel->findText(QStringLiteral("Year 7 Aggregate Performance"));
    // findText gives -1 for a text that is not in the list, and setting that index would clear the
    // choice instead of selecting the year level.
    ASSERT_GE(year, 0);
    // With the signals blocked, no slot connected to the combo box runs on this change, so the
    // level is chosen without disturbing the grid set above.
    w->ScoreLevel->blockSignals(true);
    w->ScoreLevel->setCurrentIndex(year);
    w->ScoreLevel->blockSignals(false);

    const ChangePresentation1::AnalysisTable table = PrintDialogs::AnalysisTableOf(w);
    // The cut falls at "Hidden Time", the sixth heading. "On File" after it goes too, though its
    // own name hides nothing, so seven columns become five in the headings and in the rows.
    EXPECT_EQ(table.headings, QStringList({"Exercise", "Correct", "Attempts", "Score", "Time/Question"}));
    ASSERT_EQ(table.rows.size(), 2);
    EXPECT_EQ(table.rows[1], QStringList({"Total", "9", "12", "75%", "0:40"}));
    ASSERT_EQ(table.titles.size(), 3);
    EXPECT_EQ(table.titles[0], QStringLiteral("Analysis:  Year 7 Aggregate Performance"));
    // Only the start is compared, as the chapter is whatever the window has selected.
    EXPECT_TRUE(table.titles[1].startsWith(QStringLiteral("Chapter:  ")));
    delete w;
}

} // namespace
