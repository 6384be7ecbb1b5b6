// The revision material window's behaviour: its opening, the rows of its list, the
// checks and totals, the type, name, chapter assignment and number of the material, and
// Preview, Exit and closing. Its controls are made in RevisionWindowControls.cpp, its
// template files read and written in RevisionWindowTemplates.cpp.
#include "RevisionWindow.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "Catalogue.h"
#include "ControlStructure.h"
#include "Controls.h"
#include "Folders.h"
#include "Messages.h"
#include "PWord.h"
#include "ResultsFiles.h"
#include "ResultsHooks.h"
#include "TopicsScreen.h"
#include "WindowPlacement.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// The pointer turns null by itself when the window is destroyed, so deletion on closing leaves
// nothing dangling. Being local to the function, it is made on first use.
QPointer<MiscQuestions>& instanceSlot() {
    static QPointer<MiscQuestions> slot;
    return slot;
}

// Reads a number out of a list cell or a pop-up's text, so that ranges compare as numbers: as
// text, "10" would come before "9".
int valueOf(const QString& text) {
    return fw::ToInteger(fw::Val(text));
}

const QString kWarning = QStringLiteral("Warning");

} // namespace

// Clearing and refilling would each send index changes and run the handlers on a half-filled list.
// The blocker ends with the function, so a caller that needs the handler's effects calls it
// itself, as PopupChapter_Change does.
void MiscQuestions::fillQuietly(QComboBox* popup, const QStringList& rows, int chosen) {
    const QSignalBlocker block(popup);
    popup->clear();
    popup->addItems(rows);
    popup->setCurrentIndex(chosen);
}

// Both ends are included: 1 to 3 gives "1", "2", "3". The list is empty when from is greater than
// to.
QStringList MiscQuestions::numbers(int from, int to) {
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << fw::CStr(n);
    return list;
}

// ---- Making the window -----------------------------------------------------------------

MiscQuestions::Services& MiscQuestions::Hooks() {
    // The cycle's interface and saving are those the program installed at start-up.
    static Services services{[] { ControlStructure::RunLoadedSet(&Results::CallShowQuestionsWindow); }};
    return services;
}

// The slot is filled only after the constructor has returned, so Existing() still gives null while
// Open() runs.
MiscQuestions* MiscQuestions::Instance() {
    if (!instanceSlot()) instanceSlot() = new MiscQuestions();
    return instanceSlot();
}

MiscQuestions* MiscQuestions::Existing() {
    return instanceSlot();
}

// The hook looks the window up at each call instead of keeping a pointer, so it still works after
// an earlier window was closed and deleted. Raising and activating matter when the window is
// already open behind others.
void MiscQuestions::InstallOpener() {
    PWord::Hooks().showRevisionWindow = [] {
        MiscQuestions* w = Instance();
        w->show();
        w->raise();
        w->activateWindow();
    };
}

MiscQuestions::MiscQuestions() {
    setObjectName(QStringLiteral("MiscQuestions"));
    // An accepted close deletes the window, so the next Instance() starts with fresh controls and
    // an empty list.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Create Revision Material..."));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // Started before any click can arrive, because ticks() measures double clicks on this clock.
    m_clock.start();
    buildControls();
    if (App* app = App::Instance()) {
        app->Menus().InstallOn(this);
        installMenuHandlers();
    }
    // Has to come after buildControls(), since it fills, moves and resizes the controls made
    // there.
    Open();
}

// Puts the shared question state and the controls into their starting condition: interactive
// material, no chapter or exercise chosen, and everything that depends on such a choice disabled.
void MiscQuestions::Open() {
    auto& K = AlgebraCompKestal::P();
    if (TopicsScreen* topics = TopicsScreen::Existing()) topics->hide();
    PopupExer->setEnabled(false);
    StaticExer->setEnabled(false);
    K.bQues = true;
    K.bEg = K.bWsh = K.bSol = false;
    QStringList chapters;
    ChangePresentation1::AddChapterNames(chapters);
    // The assignment list keeps every name, with the last one chosen. The source list below drops
    // that last name, so the two share their indexes for all other chapters: 12 names give 12
    // assignments with index 11 chosen, and 11 source chapters. PopupAssign_Change relies on this
    // match.
    fillQuietly(PopupAssign, chapters, int(chapters.size()) - 1);
    iChapAssignIndex = iCurrAssignIndex = int(chapters.size()) - 1;
    // Needs at least one name in the list; removing from an empty list is not allowed.
    chapters.removeLast();
    fillQuietly(PopupChapter, chapters, -1);
    ChangePresentation1::ResetStartEndQues(-1, 0, -1);
    for (QWidget* w : {static_cast<QWidget*>(StaticStartQues), static_cast<QWidget*>(StaticEndQues),
                       static_cast<QWidget*>(PopStartQues), static_cast<QWidget*>(PopEndQues)})
        w->setEnabled(false);
    for (QWidget* b : {PushRemove, PushAdd, PushModify, PushMoveUp, PushMoveDown, PushClearAll})
        b->setEnabled(false);

    // The window cannot be resized: its fixed size bounds the screen's available area
    // that it is fitted to; the controls follow the change from the design size.
    m_content->setFixedSize(kWidth, kHeight);
    // Qt holds back the resize event of a widget that is not yet visible, so the event filter
    // cannot be relied on here, and the moves below start from the positions reached now.
    followSize();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ChangePresentation1::SetWinFitEntire(this);

    // The order of these steps matters, because later widths are copied from earlier ones. If
    // PushRemove is 90 wide, it grows to 102; PushAdd, PushModify and the three pop-ups then
    // become 102 as well, and PushModify starts 114 to the right of PushAdd's left edge.
    auto widen = [](QWidget* w, int by) { w->resize(w->width() + by, w->height()); };
    widen(PushOpenTemp, 20);
    widen(PushSaveTemp, 20);
    for (QWidget* w : {PushMoveUp, PushMoveDown, PushRemove, PushClearAll})
        widen(w, 12);
    PushOK->resize(PushClearAll->width(), PushOK->height());
    PushAdd->resize(PushRemove->width(), PushAdd->height());
    PushModify->resize(PushAdd->width(), PushModify->height());
    PushModify->move(PushAdd->x() + PushAdd->width() + 12, PushModify->y());
    for (QWidget* w : {PopStartQues, PopEndQues, PopupMarks})
        w->resize(PushAdd->width(), w->height());
    // Placed from left to right: the label follows the new width of the first pop-up, and the
    // second pop-up follows the moved label.
    StaticEndQues->move(PopStartQues->x() + PopStartQues->width() + 8, StaticEndQues->y());
    PopEndQues->move(StaticEndQues->x() + StaticEndQues->width() + 8, PopEndQues->y());
    for (QWidget* w : {static_cast<QWidget*>(StaticAssign), static_cast<QWidget*>(StaticNumber),
                       static_cast<QWidget*>(StaticHeading1), static_cast<QWidget*>(StaticChapter),
                       static_cast<QWidget*>(StaticExer), static_cast<QWidget*>(StaticStartQues),
                       static_cast<QWidget*>(StaticEndQues), static_cast<QWidget*>(StaticMarks),
                       static_cast<QWidget*>(StaticTotal), static_cast<QWidget*>(StaticTotalMarks),
                       static_cast<QWidget*>(EditHeading1)})
        w->move(w->x(), w->y() - 2);
    PosPushButtons();
    StaticAssign->setVisible(true);
    ChangePresentation1::VisiblePop(true, PopupAssign);
}

// Only watches: the events go on to the base class, so the table still handles its focus itself.
bool MiscQuestions::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_content && e->type() == QEvent::Resize) followSize();
    // A row that has the focus is the row Remove, Move Up and Move Down act on: the focus
    // coming to the table by the keyboard chooses its current row (the first when none
    // is), as a click would.
    if (watched == ListSelections && e->type() == QEvent::FocusIn && ListSelections->rowCount() > 0 &&
        SelectedRow() < 0) {
        // A mouse click is left out because ListSelections_CellClick selects the clicked row. A
        // selection that already exists is kept as well, by the test for SelectedRow() above.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason)
            selectRow(std::max(ListSelections->currentRow(), 0));
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---- Rows --------------------------------------------------------------------------------

QVector<RevisionSelections::Row> MiscQuestions::Rows() const {
    // The table's cells are the only store of the rows, so this rebuilds them from text on each
    // call. The result is a copy that stays unchanged while the table is edited.
    QVector<RevisionSelections::Row> rows;
    auto cell = [this](int r, int c) {
        // A cell without an item gives a null pointer and is read as empty text.
        const QTableWidgetItem* item = ListSelections->item(r, c);
        return item ? item->text() : QString();
    };
    for (int r = 0; r < ListSelections->rowCount(); ++r) {
        RevisionSelections::Row row;
        row.chapter = cell(r, 0);
        row.exercise = cell(r, 1);
        row.start = valueOf(cell(r, 2));
        row.end = valueOf(cell(r, 3));
        row.code = cell(r, kCodeColumn);
        row.marks = valueOf(cell(r, 5));
        rows << row;
    }
    return rows;
}

// The row must already exist, so callers insert it first. The order of the texts has to match the
// columns that Rows() reads back: chapter, exercise, start, end, code, marks.
void MiscQuestions::setRow(int row, const RevisionSelections::Row& cells) {
    const QString texts[kColumns] = {cells.chapter,       cells.exercise, fw::CStr(cells.start),
                                     fw::CStr(cells.end), cells.code,     fw::CStr(cells.marks)};
    for (int c = 0; c < kColumns; ++c) {
        auto* item = new QTableWidgetItem(texts[c]);
        if (c == 2 || c == 3 || c == 5) item->setTextAlignment(Qt::AlignCenter);
        // The table takes ownership of the new item and deletes the one it replaces.
        ListSelections->setItem(row, c, item);
    }
}

// Goes by the selection and not by the table's current row, which stays set after the selection is
// cleared.
int MiscQuestions::SelectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = ListSelections->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

// A row outside the list clears the selection, so callers can pass -1 for "none".
void MiscQuestions::selectRow(int row) {
    if (row < 0 || row >= ListSelections->rowCount())
        ListSelections->clearSelection();
    else
        ListSelections->selectRow(row);
}

QStringList MiscQuestions::AssignEntries() const {
    QStringList entries;
    for (int k = 0; k < PopupAssign->count(); ++k)
        entries << PopupAssign->itemText(k);
    return entries;
}

// Builds a row from the pop-ups as they stand. The code has no control of its own: it comes from
// TempSetQues, which PopupExer_Change and a double click on a row keep up to date.
RevisionSelections::Row MiscQuestions::candidateRow() const {
    RevisionSelections::Row row;
    row.chapter = PopupChapter->currentText();
    row.exercise = PopupExer->currentText();
    row.start = valueOf(PopStartQues->currentText());
    row.end = valueOf(PopEndQues->currentText());
    row.code = TempSetQues;
    row.marks = valueOf(PopupMarks->currentText());
    return row;
}

// Needs a valid index into the list, such as the one FirstConflict returned.
void MiscQuestions::showOverlap(int row) {
    const auto r = Rows().at(row);
    ChangePresentation1::ResComWithin(
        this, QStringLiteral("Overlapping Exercise Selections."), QStringLiteral("Amend New Selection"),
        QStringLiteral("A previous entry is for Chapter ") + r.chapter + QStringLiteral(", Exercise ") +
            r.exercise + QStringLiteral(", from Question ") + fw::CStr(r.start) +
            QStringLiteral(" to Question ") + fw::CStr(r.end) +
            QStringLiteral(
                ".  The question range you have just attempted to add overlaps with this entry.  "
                "Please ensure that the range of questions does not overlap for the same exercise."));
}

void MiscQuestions::PopupChapter_Change() {
    if (PopupChapter->currentIndex() < 0) return;
    StaticExer->setEnabled(true);
    PopupExer->setEnabled(true);
    // Set before the exercises are listed and before PopupExer_Change runs, as both use it.
    ChapNum = ChangePresentation1::ChapterNumber(0, QStringLiteral("Chapter ") + PopupChapter->currentText())
                  .IntegerValue();
    QStringList exercises;
    // An empty title is skipped and does not end the search, so a gap in the numbers hides no
    // later exercise.
    for (int i = 1; i <= 50; ++i) {
        const QString title = ChangePresentation1::ExerChos(i, ChapNum);
        if (!title.isEmpty()) exercises << title;
    }
    fillQuietly(PopupExer, exercises, -1);
    // No exercise is chosen now: the range and Add follow.
    PopupExer_Change();
}

// Also called directly after a change of chapter, with no exercise chosen. The place is then -1
// and Add becomes disabled.
void MiscQuestions::PopupExer_Change() {
    const int place = PopupExer->currentIndex();
    const auto choices = ChangePresentation1::ResetStartEndQues(place, ChapNum, -1);
    if (choices.refill) {
        fillQuietly(PopStartQues, choices.numbers, choices.startIndex);
        fillQuietly(PopEndQues, choices.numbers, choices.endIndex);
    }
    for (QWidget* w : {static_cast<QWidget*>(StaticStartQues), static_cast<QWidget*>(StaticEndQues),
                       static_cast<QWidget*>(PopStartQues), static_cast<QWidget*>(PopEndQues)})
        w->setEnabled(choices.enabled);
    // Copied here so that a row added later carries the code belonging to this choice, even if the
    // shared value has changed by then.
    TempSetQues = AlgebraCompKestal::P().SetQuestion;
    PushAdd->setEnabled(place >= 0);
    CheckEnableModify();
}

// Keeps the range in order by moving the other end: with 4 as the end, choosing 7 as the start
// makes the end 7. The index can be copied because both pop-ups hold the same numbers. If the
// end's handler runs in turn, it finds the range in order and stops.
void MiscQuestions::PopStartQues_Change() {
    if (valueOf(PopEndQues->currentText()) < valueOf(PopStartQues->currentText()))
        PopEndQues->setCurrentIndex(PopStartQues->currentIndex());
}

void MiscQuestions::PopEndQues_Change() {
    if (valueOf(PopEndQues->currentText()) < valueOf(PopStartQues->currentText()))
        PopStartQues->setCurrentIndex(PopEndQues->currentIndex());
}

// Adds the chosen range above the selected row, or at the end when none is selected. A range that
// conflicts with a listed one is refused, and the row in its way is selected after the message.
void MiscQuestions::PushAdd_Action() {
    if (PopupExer->currentIndex() < 0) return;
    const RevisionSelections::Row row = candidateRow();
    const int conflict = RevisionSelections::FirstConflict(Rows(), row);
    if (conflict >= 0) {
        showOverlap(conflict);
        selectRow(conflict);
        return;
    }
    const int selected = SelectedRow();
    if (selected < 0) {
        const int at = ListSelections->rowCount();
        ListSelections->insertRow(at);
        setRow(at, row);
        // Makes the new row the current one and scrolls to it. Clearing the selection afterwards
        // lets the next Add append again, while the current row stays where keyboard focus will
        // pick it up.
        selectRow(at);
        ListSelections->scrollToItem(ListSelections->item(at, 0));
        ListSelections->clearSelection();
    } else {
        ListSelections->insertRow(selected);
        setRow(selected, row);
        // Selects the same row as before, now one lower, so repeated additions keep their order.
        // With rows A, B and B selected, adding X and then Y gives A, X, Y, B.
        selectRow(selected + 1);
    }
    bHasSavedTemplate = false;
    CheckButtonStates();
    // The result is not used: a row that takes the total over the limit stays in the list after
    // the message, and bUserSelectionsOK later refuses to run the set.
    bGetNumberOfQuestions();
    CheckAssignChapter();
}

void MiscQuestions::PushModify_Action() {
    const int selected = SelectedRow();
    if (selected < 0) return;
    const RevisionSelections::Row row = candidateRow();
    // The selected row is passed so that it is not compared with itself. Otherwise, extending its
    // own range from 1-5 to 1-8 would count as an overlap.
    const int conflict = RevisionSelections::FirstConflict(Rows(), row, selected);
    if (conflict >= 0) {
        showOverlap(conflict);
        return;
    }
    setRow(selected, row);
    bHasSavedTemplate = false;
    bGetNumberOfQuestions();
    CheckAssignChapter();
}

void MiscQuestions::PushRemove_Action() {
    const int before = ListSelections->rowCount();
    const int selected = SelectedRow();
    if (selected < 0) return;
    ListSelections->removeRow(selected);
    const int after = ListSelections->rowCount();
    // Selects the row that moved up into the gap, or the new last one. Removing index 3 of 4 rows
    // leaves 3, and the smaller of 3 and 2 selects index 2. An emptied list gets no selection.
    selectRow(after == 0 ? -1 : fw::Min(selected, after - 1));
    if (after != before) {
        bHasSavedTemplate = false;
        CheckButtonStates();
        bGetNumberOfQuestions();
        CheckAssignChapter();
    }
}

// Exchanges the row at row + offset with the one below it. For row 2, offset -1 exchanges rows 1
// and 2, and offset 0 exchanges rows 2 and 3. A pair that reaches outside the list is ignored.
void MiscQuestions::SwapRows(int offset, int row) {
    const int a = row + offset;
    // Taken before anything is written, since the first setRow overwrites a row that the second
    // still needs.
    const auto rows = Rows();
    if (a < 0 || a + 1 >= rows.size()) return;
    setRow(a, rows[a + 1]);
    setRow(a + 1, rows[a]);
    bHasSavedTemplate = false;
}

void MiscQuestions::PushMoveUp_Action() {
    const int selected = SelectedRow();
    if (selected < 1) return;
    SwapRows(-1, selected);
    // The selection follows the moved row, so pressing the button again moves the same row
    // further.
    selectRow(selected - 1);
}

void MiscQuestions::PushMoveDown_Action() {
    const int selected = SelectedRow();
    if (selected < 0 || selected + 1 >= ListSelections->rowCount()) return;
    SwapRows(0, selected);
    selectRow(selected + 1);
}

void MiscQuestions::PushClearAll_Action() {
    if (ListSelections->rowCount() == 0 && EditHeading1->text().isEmpty()) return;
    // Saved contents are cleared without a question. The flag is false afterwards, but this causes
    // no question on closing, because mayClose also accepts an empty list.
    if (bHasSavedTemplate) {
        ClearMiscTemplate();
        bHasSavedTemplate = false;
    } else if (ChangePresentation1::DialogYesNo(
                   QStringLiteral("Delete Revision Template Contents."),
                   QStringLiteral(
                       "This revision template contains unsaved changes.  Are you sure you wish to "
                       "permanently delete the revision template's contents?"),
                   kWarning, QStringLiteral("Yes"), QStringLiteral("No"), true, this)) {
        ClearMiscTemplate();
    }
    bGetNumberOfQuestions();
    CheckButtonStates();
    CheckAssignChapter();
}

void MiscQuestions::ClearMiscTemplate() {
    ListSelections->setRowCount(0);
    EditHeading1->clear();
    PopupAssNumber->setCurrentIndex(-1);
}

// Counts sixtieths of a second: 500 ms gives 500 * 60 / 1000 + 1 = 31. The added 1 keeps the
// result above zero, so zero in iLastClickTicks can mean that there has been no click yet.
qint64 MiscQuestions::ticks() const {
    return m_clock.elapsed() * 60 / 1000 + 1;
}

// A second click within the double-click time copies the row into the pop-ups, ready to be changed
// with Modify. Each click ends by selecting its row.
void MiscQuestions::ListSelections_CellClick(int row, int) {
    const qint64 now = ticks();
    if (iLastClickTicks > 0 && now - iLastClickTicks <= UF::RetrieveDbleClickTime() && row >= 0 &&
        row < ListSelections->rowCount()) {
        const RevisionSelections::Row cells = Rows().at(row);
        // The order is needed: a change of chapter refills the exercises, and a change of exercise
        // refills the question numbers, so each list must be in place before a match is looked for
        // in it.
        ChangePresentation1::PopUpFindMatch(cells.chapter, PopupChapter);
        ChangePresentation1::PopUpFindMatch(cells.exercise, PopupExer);
        // Set after the exercise, because PopupExer_Change overwrites it.
        TempSetQues = cells.code;
        // The start goes before the end. With 1-3 showing and 5-9 in the row, choosing 5 pulls the
        // end up to 5, and the next line then sets it to 9 without moving the start.
        ChangePresentation1::PopUpFindMatch(fw::CStr(cells.start), PopStartQues);
        ChangePresentation1::PopUpFindMatch(fw::CStr(cells.end), PopEndQues);
        ChangePresentation1::PopUpFindMatch(fw::CStr(cells.marks), PopupMarks);
    }
    iLastClickTicks = now;
    selectRow(row);
}

void MiscQuestions::ListSelections_Change() {
    CheckButtonStates();
}

// ---- Checks and totals -------------------------------------------------------------------

void MiscQuestions::CheckButtonStates() {
    const int selected = SelectedRow();
    const int count = ListSelections->rowCount();
    // The ends of the list limit the moves: of three rows, the first can only go down and the last
    // only up.
    PushRemove->setEnabled(selected >= 0);
    PushMoveUp->setEnabled(selected > 0);
    PushMoveDown->setEnabled(selected >= 0 && selected < count - 1);
    CheckEnablePushClearAll();
    CheckEnableModify();
}

void MiscQuestions::CheckEnablePushClearAll() {
    PushClearAll->setEnabled(ListSelections->rowCount() > 0 || !EditHeading1->text().isEmpty());
}

// Modify is offered only while the exercise chosen in the pop-up has the same title as the
// selected row's, so it serves to change a row's range or marks.
void MiscQuestions::CheckEnableModify() {
    const int selected = SelectedRow();
    if (selected < 0) {
        PushModify->setEnabled(false);
        return;
    }
    PushModify->setEnabled(fw::TextEquals(Rows().at(selected).exercise, PopupExer->currentText()) &&
                           PopupExer->currentIndex() >= 0);
}

// Recounts the list, publishes the totals in the shared question state and shows them. This
// happens even when the total is over the limit; the return value tells whether it is within it.
bool MiscQuestions::bGetNumberOfQuestions() {
    auto& K = AlgebraCompKestal::P();
    const auto totals = RevisionSelections::Count(Rows());
    K.NumberOfQuestions = totals.questions;
    K.TotalMarks = totals.marks;
    StaticTotal->setText(QStringLiteral("Total Questions:  ") + fw::CStr(totals.questions));
    StaticTotalMarks->setText(QStringLiteral("Total Test Marks:  ") + fw::CStr(totals.marks));
    // The caption was just rebuilt with the word "Questions", so example sheets need it replaced
    // again.
    if (K.bEg) QuestionsToExamples();
    if (totals.questions <= RevisionSelections::kMaxQuestions) return true;
    ChangePresentation1::ResComWithin(
        this, QStringLiteral("Too Many Questions."), QStringLiteral("Adjustments Required."),
        QStringLiteral("Please reduce the total number of questions to 50 or less."));
    return false;
}

void MiscQuestions::CheckAssignChapter() {
    const RevisionSelections::Assignment now =
        RevisionSelections::CheckAssignChapter(Rows(), AssignEntries(), {iChapAssignIndex, iCurrAssignIndex});
    // Both indexes are stored before the pop-up is changed, because PopupAssign_Change checks the
    // new choice against iChapAssignIndex and falls back on iCurrAssignIndex. With the old values
    // it could refuse this very change.
    iChapAssignIndex = now.chap;
    iCurrAssignIndex = now.curr;
    if (PopupAssign->currentIndex() != iCurrAssignIndex) PopupAssign->setCurrentIndex(iCurrAssignIndex);
}

// Stops at the first problem, so the teacher gets one message at a time, and the number and name
// checks move the focus to the field concerned. The count comes last and also refreshes the shared
// totals before a run.
bool MiscQuestions::bUserSelectionsOK() {
    if (PopupAssNumber->currentIndex() < 0) {
        ChangePresentation1::ResComWithin(
            this, QStringLiteral("Assign a Number to the Exercise, Example Sheet or Worksheet."),
            QStringLiteral("Assign a Number"),
            QStringLiteral(
                "Please assign a number to your revision template.  This number is used in the name of "
                "an Interactive Exercise, Example Sheet or Worksheet created with your template.  It "
                "is not used in the name of a Test but is required for the template anyway.\n\nThe "
                "assigned number can be from 1 to 50.  If your template is used to create an "
                "additional interactive exercise, please select a number that differs from the "
                "numbered exercises already available when a chapter is selected by a student."));
        PopupAssNumber->setFocus();
        return false;
    }
    if (EditHeading1->text().trimmed().isEmpty()) {
        ChangePresentation1::ResComWithin(
            this, QStringLiteral("Name the Revision Template."), QStringLiteral("Provide A Name"),
            QStringLiteral(
                "Please give your revision template a meaningful name.\n\n\"Revision\" might be "
                "appropriate if the template is not assigned to the Revision Chapter.\n\nA \"Chapter "
                "Name\" might be appropriate when assigning the template to the Revision Chapter."));
        EditHeading1->setFocus();
        return false;
    }
    // The name goes into the template file and the file name: markup and path
    // characters are refused.
    if (const auto problem = RevisionTemplate::CheckTypedName(EditHeading1->text())) {
        ChangePresentation1::ResComWithin(this, problem->message, problem->title, problem->explanation);
        EditHeading1->setFocus();
        return false;
    }
    if (ListSelections->rowCount() == 0) {
        ChangePresentation1::ResComWithin(
            this, QStringLiteral("No Questions Chosen."), QStringLiteral("Make a Selection"),
            QStringLiteral("Please add at least one exercise from a chapter before clicking the OK button."));
        return false;
    }
    return bGetNumberOfQuestions();
}

// ---- Type, name, assignment, number -----------------------------------------------------

void MiscQuestions::LabelNoQues() {
    StaticExer->setText(QStringLiteral("Exerc&ise:"));
    StaticStartQues->setText(QStringLiteral("Start at &Question:"));
    StaticEndQues->setText(QStringLiteral("E&nd at Question:"));
}

// The last branch covers both worksheets and tests, so these flags do not tell the two apart.
// PushOK_Action reads the radio buttons for that.
void MiscQuestions::GetRadioBool() {
    auto& K = AlgebraCompKestal::P();
    K.bQues = K.bEg = K.bWsh = K.bSol = false;
    if (RadioInteractive->isChecked())
        K.bQues = true;
    else if (RadioExample->isChecked())
        K.bEg = true;
    else
        K.bWsh = K.bSol = true;
}

// Does nothing when the word is not there, so it can be called repeatedly. "Total Questions:  12"
// becomes "Total Examples:  12".
void MiscQuestions::QuestionsToExamples() {
    QString text = StaticTotal->text();
    const int at = text.indexOf(QStringLiteral("Questions"));
    if (at >= 0) StaticTotal->setText(text.replace(at, 9, QStringLiteral("Examples")));
}

void MiscQuestions::ExamplesToQuestions() {
    QString text = StaticTotal->text();
    const int at = text.indexOf(QStringLiteral("Examples"));
    if (at >= 0) StaticTotal->setText(text.replace(at, 8, QStringLiteral("Questions")));
}

void MiscQuestions::RadioInteractive_Action() {
    LabelNoQues();
    GetRadioBool();
    ListSelections->horizontalHeaderItem(1)->setText(QStringLiteral("Exercise"));
    PushOK->setText(QStringLiteral("&Preview"));
    ExamplesToQuestions();
    fitCaptions();
}

void MiscQuestions::RadioExample_Action() {
    StaticExer->setText(QStringLiteral("Top&ic:"));
    // P can be the shortcut letter here because the button below reads "Create" for this type.
    // With "Preview" on it, both would answer to Alt+P.
    StaticStartQues->setText(QStringLiteral("Start at Exam&ple:"));
    StaticEndQues->setText(QStringLiteral("E&nd at Example:"));
    GetRadioBool();
    ListSelections->horizontalHeaderItem(1)->setText(QStringLiteral("Topic"));
    PushOK->setText(QStringLiteral("&Create"));
    QuestionsToExamples();
    fitCaptions();
}

void MiscQuestions::RadioWorkAndSol_Action() {
    LabelNoQues();
    // Replaces only the exercise label that LabelNoQues just set; the start and end labels keep
    // speaking of questions.
    StaticExer->setText(QStringLiteral("Top&ic:"));
    GetRadioBool();
    ListSelections->horizontalHeaderItem(1)->setText(QStringLiteral("Topic"));
    PushOK->setText(QStringLiteral("&Create"));
    ExamplesToQuestions();
    fitCaptions();
}

void MiscQuestions::RadioTest_Action() {
    RadioWorkAndSol_Action();
}

void MiscQuestions::EditHeading1_TextChange() {
    CheckEnablePushClearAll();
    bHasSavedTemplate = false;
}

// With rows in the list, a choice must be allowed for their chapters, or the last accepted one
// returns. With an empty list any choice is accepted.
void MiscQuestions::PopupAssign_Change() {
    const int last = PopupAssign->count() - 1;
    const bool hasRows = ListSelections->rowCount() > 0;
    if (hasRows) {
        bHasSavedTemplate = false;
        if (!RevisionSelections::AssignAllowed(true, PopupAssign->currentIndex(), iChapAssignIndex, last)) {
            ChangePresentation1::ResComWithin(
                this, QStringLiteral("Assign to Chapter Choices"), kWarning,
                QStringLiteral(
                    "You may only assign this revision template to a chapter if that chapter is the "
                    "source of all questions chosen or you may assign the template to the Revision "
                    "chapter."));
            // This change can run the handler again for the restored choice. It cannot loop,
            // because setting an index that is already current sends no change.
            PopupAssign->setCurrentIndex(iCurrAssignIndex);
        }
    }
    iCurrAssignIndex = PopupAssign->currentIndex();
    // With no rows yet, assigning to a chapter also chooses it as the source of questions. The
    // last entry is left out because PopupChapter has no counterpart for it.
    if (!hasRows && iCurrAssignIndex >= 0 && iCurrAssignIndex != last)
        PopupChapter->setCurrentIndex(iCurrAssignIndex);
}

void MiscQuestions::PopupAssNumber_Change() {
    bHasSavedTemplate = false;
}

// ---- Preview, Exit and closing ----------------------------------------------------------

void MiscQuestions::PushOK_Action() {
    // Checked while the window is still visible, since the messages belong to it and may set the
    // focus in it.
    if (!bUserSelectionsOK()) return;
    hide();
    GetRadioBool();
    RevisionSelections::SetRequest request;
    request.kind = RadioTest->isChecked()         ? RevisionSelections::Kind::Test
                   : RadioWorkAndSol->isChecked() ? RevisionSelections::Kind::Worksheet
                   : RadioExample->isChecked()    ? RevisionSelections::Kind::Example
                                                  : RevisionSelections::Kind::Interactive;
    request.rows = Rows();
    request.assignIndex = PopupAssign->currentIndex();
    request.entries = AssignEntries();
    request.number = PopupAssNumber->currentText();
    request.title = EditHeading1->text();
    request.totalMarksLabel = StaticTotalMarks->text();
    // Has to come before the run, which works on the set that is already loaded.
    RevisionSelections::FillRevisionSet(request);
    // The window comes back however the set ends.
    struct ShowAgain {
        // Should the window be deleted during the run, this pointer turns null and the destructor
        // shows nothing. The destructor also runs when the function is left by an exception.
        QPointer<MiscQuestions> window;
        ~ShowAgain() {
            AlgebraCompKestal::P().MarksAry.Redim(-1);
            if (window) window->show();
        }
    } showAgain{this};
    if (Hooks().runSet) Hooks().runSet();
}

// Nothing counts as unsaved without rows: a name or number alone does not hold the window open.
bool MiscQuestions::mayClose(const QString& verb) {
    CheckForUnsavedTemplateData(verb);
    // A save that was cancelled or failed keeps the rows, and the window with them.
    return bHasSavedTemplate || ListSelections->rowCount() == 0;
}

void MiscQuestions::PushCancel_Action() {
    if (!mayClose(QStringLiteral("cancel"))) return;
    // Tells closeEvent that the question was already asked, so that Exit does not ask it twice.
    m_closingChecked = true;
    close();
}

void MiscQuestions::closeEvent(QCloseEvent* e) {
    if (!m_closingChecked && !mayClose(QStringLiteral("close"))) {
        e->ignore();
        return;
    }
    // Reset at once, so that the answer counts for this one attempt and a later close asks again.
    m_closingChecked = false;
    QMainWindow::closeEvent(e);
    if (!e->isAccepted()) return;
    // Deletion on closing happens later, from the event loop. Emptying the slot now keeps
    // Instance() from handing out the closing window in the meantime.
    if (instanceSlot() == this) instanceSlot() = nullptr;
    if (TopicsScreen* topics = TopicsScreen::Existing()) topics->show();
}

void MiscQuestions::keyPressEvent(QKeyEvent* e) {
    // Escape takes the same way as Exit, including the question about unsaved rows.
    if (e->key() == Qt::Key_Escape) {
        PushCancel_Action();
        return;
    }
    // Return and Enter that no control took (a focused button takes them itself) press
    // the default button.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && PushOK->isEnabled()) {
        PushOK->click();
        return;
    }
    QMainWindow::keyPressEvent(e);
}
