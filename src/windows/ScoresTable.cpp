#include "Scores.h"
#include "ScoresWindowShared.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "HistoryTable.h"
#include "Messages.h"
#include "OutputModes.h"
#include "ResultsFiles.h"
#include "SignInSettle.h"
#include "WindowWait.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>

namespace {

const QString kOverall = QStringLiteral("Overall");

bool usableReadable(const fw::FolderItem& f) {
    return Results::IsUsableFolder(f) && f.IsReadable();
}

} // namespace

using namespace ScoresWindow;

// ---- The table ----------------------------------------------------------------------

void Scores::applyWidths(const QString& widths) {
    const QStringList parts = widths.split(QLatin1Char(','));
    QHeaderView* header = History->horizontalHeader();
    header->setStretchLastSection(false);
    for (int c = 0; c < History->columnCount(); ++c) {
        const QString w = c < parts.size() ? parts[c] : QStringLiteral("0");
        if (c >= Grid.columnCount || w == QStringLiteral("0")) {
            History->setColumnHidden(c, true);
            continue;
        }
        History->setColumnHidden(c, false);
        if (w == QStringLiteral("*")) {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
        } else {
            header->setSectionResizeMode(c, QHeaderView::Fixed);
            History->setColumnWidth(c, int(fw::Val(w)));
        }
    }
    // The sorted column keeps room for its sort indicator beside its whole heading
    // (the header's own measure of text, margins and indicator), so the indicator
    // never covers the end of a narrow heading such as "Overall".
    if (header->isSortIndicatorShown()) {
        const int c = header->sortIndicatorSection();
        if (c >= 0 && c < History->columnCount() && !History->isColumnHidden(c) &&
            header->sectionResizeMode(c) == QHeaderView::Fixed)
            History->setColumnWidth(c, std::max(History->columnWidth(c), header->sectionSizeHint(c)));
    }
}

void Scores::showGrid() {
    // The rows are handed to the table's model in one change: the cells are worked out as
    // the table shows them, so a class of thousands leaves the window answering at once.
    HistoryModel::BandColours colours;
    for (const Results::Band band : {Results::Band::None, Results::Band::Revision,
                                     Results::Band::Satisfactory, Results::Band::Outstanding})
        colours[std::size_t(band)] = BandColour(band);
    History->Model()->SetGrid(Grid, colours);
    if (Grid.studentLayout) {
        const int n = Grid.exerciseCount;
        iClassExToShow = Results::ClassExercisesToShow(History->width());
        if (n < iClassExToShow) {
            ExerciseScroll->hide();
            applyWidths(Results::StudentLayoutWidths(n));
        } else {
            ExerciseScroll->setRange(1, n - iClassExToShow + 1);
            ExerciseScroll->show();
            applyWidths(Results::ColWidFunc(ExerciseScroll->value(), n, iClassExToShow));
        }
    } else {
        ExerciseScroll->hide();
        applyWidths(Results::DefaultColumnWidths(Grid.onFile));
    }
    SizeHistoryListbox();
    History->scrollToTop();
}

QColor Scores::BandColour(Results::Band band) const {
    switch (band) {
    case Results::Band::Revision:
        return RectRevReq->FillColor();
    case Results::Band::Satisfactory:
        return RectSatisfactory->FillColor();
    case Results::Band::Outstanding:
        return RectOutPer->FillColor();
    case Results::Band::None:
        break;
    }
    return Qt::white;
}

void Scores::ExerciseScroll_ValueChanged() {
    if (!Grid.studentLayout) return;
    applyWidths(Results::ColWidFunc(ExerciseScroll->value(), Grid.exerciseCount, iClassExToShow));
}

void Scores::History_SortColumn(int column) {
    if (!Grid.studentLayout && column == 0) {
        // The exercise heading restores the chapter's order.
        LoadScore(LastLoad, false);
        return;
    }
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = column;
    Results::SortHistory(Grid, column, m_sortAscending);
    // The indicator first: the widths leave room for it.
    History->horizontalHeader()->setSortIndicator(column,
                                                  m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    History->horizontalHeader()->setSortIndicatorShown(true);
    showGrid();
}

void Scores::History_CellClick(int row, int column) {
    // The release that ends a double click the list has already told belongs to it,
    // and so does every click while that double click's dialog or exercise is running.
    const bool swallowed = m_swallowNextClick || m_acting;
    m_swallowNextClick = false;
    m_pairActed = false;
    if (swallowed) {
        m_clicks.Reset();
        return;
    }
    if (!m_clicks.Click(row, m_clock.elapsed(), QApplication::doubleClickInterval())) return;
    if (!actOnce(row, column)) return;
    // A platform that tells the double click after its second click: that report is
    // the same double click.
    m_pairActed = true;
}

void Scores::History_DoubleClick(int row, int column) {
    if (m_acting) return;
    m_clicks.Reset();
    if (m_pairActed) {
        m_pairActed = false;
        return;
    }
    // The mouse's own double click: its closing release is not a new first click.
    m_swallowNextClick = true;
    actOnce(row, column);
}

bool Scores::actOnce(int row, int column) {
    // One double click acts once: whatever the events of this one deliver while its
    // prompt, saved set or exercise runs in a nested event loop is part of it.
    m_acting = true;
    QPointer<Scores> self(this);
    actOnDoubleClick(row, column);
    if (!self) return false;
    m_acting = false;
    m_clicks.Reset();
    return true;
}

void Scores::actOnDoubleClick(int row, int column) {
    auto& K = AlgebraCompKestal::P();
    const QString first = Grid.Cell(row, 0);
    if (Grid.studentLayout) {
        // A student's name moves to that student's own results.
        if (column != 0 || first.isEmpty()) return;
        const QString cls = chosenText(PopClassStud);
        // The row's own account's files, where two accounts keep one name (taken before the
        // level's change clears the table).
        const QString student = Grid.studentOfRow.value(row, first);
        ScoreLevel->setCurrentIndex(kStudentRow);
        for (int i = 0; i < PopClass->count(); ++i)
            if (fw::TextEquals(PopClass->itemText(i), cls)) PopClass->setCurrentIndex(i);
        for (int i = 0; i < PopClassStud->count(); ++i)
            if (fw::TextEquals(PopClassStud->itemText(i), student)) PopClassStud->setCurrentIndex(i);
        return;
    }
    if (bOnFile && Grid.Cell(row, Results::kColOnFile) == QStringLiteral("Yes")) {
        const QString fileName = Grid.Cell(row, Results::kColFileName);
        const std::optional<Results::LoadRequest> again = LastLoad;
        // The saved set is looked for in the class's exercises folder, on the share, for a
        // teacher: given up when the folder has said nothing for the window's bound.
        const bool teacher = ShowAllView;
        const fw::FolderItem network = K.NetworkExerDir;
        const fw::FolderItem own = K.UserExerDir;
        const auto found = Results::AnswerWhileGoingOn<fw::FolderItem>(
            [teacher, network, own, fileName](const std::function<void()>& wentOn) {
                const bool classFolder = teacher && usableReadable(network);
                wentOn();
                const fw::FolderItem folder = classFolder ? network : own;
                if (usableReadable(folder))
                    for (const QString& name : folder.EntryNames(wentOn))
                        if (fw::TextEquals(name, fileName)) return folder.Child(name);
                return fw::FolderItem();
            },
            Results::WindowWaitBound());
        if (!found) {
            if (teacher)
                tellClassFolderNotAnswering(this);
            else
                ChangePresentation1::TellHomeNotAnswering(this);
            return;
        }
        if (!found->IsNull()) {
            if (Hooks().openSavedSet) Hooks().openSavedSet(*found);
            if (!isVisible()) show();
        }
        reloadKeepingRow(again, row, column);
        return;
    }
    const int exercise = Grid.exerciseOfRow.value(row);
    if (ShowAllView || !Grid.Cell(row, Results::kColOnFile).isEmpty() || first.isEmpty() ||
        first == kOverall || exercise < 1)
        return;
    if (!ChangePresentation1::DialogYesNo(
            QStringLiteral("Start New Exercise"),
            QStringLiteral("Do you wish to attempt Exercise ") + first + QStringLiteral("?"),
            QStringLiteral("New Exercise"), QStringLiteral("Yes"), QStringLiteral("No"), true, this))
        return;
    // The exercise of the clicked row, wherever a sort has put that row.
    ChangePresentation1::AllFalse();
    K.bQues = true;
    K.ChapterHeading = QStringLiteral("Chapter ") + chosenText(PopChapters);
    K.SetQuestion = ChapterExercises.codes.value(exercise - 1);
    K.AP8 = ChapterExercises.names.value(exercise - 1);
    const std::optional<Results::LoadRequest> again = LastLoad;
    QPointer<Scores> self(this);
    hide();
    if (Hooks().runExercise) Hooks().runExercise();
    if (!self) return;
    show();
    reloadKeepingRow(again, row, column);
}

void Scores::reloadKeepingRow(const std::optional<Results::LoadRequest>& again, int row, int column) {
    // The student comes back to the row they acted on, with the focus on it, not to the
    // top of a table whose rows were read again.
    LoadScore(again, false);
    if (History->rowCount() == 0) return;
    const int r = std::clamp(row, 0, History->rowCount() - 1);
    const int c = std::clamp(column, 0, std::max(0, History->columnCount() - 1));
    History->setCurrentCell(r, c);
    History->scrollTo(History->Model()->index(r, c));
    History->setFocus(Qt::OtherFocusReason);
}
