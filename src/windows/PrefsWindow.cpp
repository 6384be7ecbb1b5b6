/*
 * Builds the modal preferences dialog: a page of program slots, each with a find button, path
 * field, icon button and clear button, and a page of switches. The constructor makes the controls
 * at fixed positions, fills them from the shared settings in `AlgebraCompKestal::P()`, then lets
 * `Open()` settle the final size and layout; the first show corrects the pages once more. Slot
 * changes go to `m_model` as they are made, while the switches are read only when OK is pressed.
 * OK and Cancel both tell `m_model` first and then leave through `finish()`, which lets the next
 * request build a new window.
 */
#include "PrefsWindow.h"

#include "AlgebraCompKestal.h"
#include "BevelLaunch.h"
#include "Controls.h"
#include "Folders.h"
#include "GetIconWindow.h"
#include "HelperPrograms.h"
#include "Messages.h"
#include "ResultsHooks.h"
#include "UF_numbers.h"
#include "WindowPlacement.h"
#include "fw_strings.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>

namespace {

// The window is built at this size; `Open()` then fixes it at the smaller opened size. Positions
// in `buildControls()` must fit the smaller one: the tab panel ends at 20 + 690 = 710 across and
// 14 + 356 = 370 down.
constexpr int kLaidOutWidth = 800;
constexpr int kLaidOutHeight = 520;
constexpr int kOpenedWidth = 730;
constexpr int kOpenedHeight = 422;
constexpr int kSlots = PrefsWindowLogic::kSlots;
// Slot rows: top of row n is 119 + 49 n.
constexpr int kFirstRowTop = 119;
// With five slots the last row starts at 119 + 49 * 4 = 315, and its field, 37 high, ends at 352,
// still above the panel's bottom edge at 370.
constexpr int kRowStep = 49;
// The switches of page 2 move to this left edge when the window opens.
constexpr int kSwitchesLeft = 100;

const QString kNoProgram = QStringLiteral("No program selected.");

// A `QPointer` turns null when the window is deleted, so a window destroyed without passing
// through `finish()` leaves no dangling pointer here.
QPointer<PrefsWindow>& instanceSlot() {
    static QPointer<PrefsWindow> window;
    return window;
}

void yieldToEventLoop() {
    UF::EventLoopTurn(UF::Turn::Now);
}

} // namespace

// The parent counts only when a window is built; a window already open keeps the one it has.
PrefsWindow* PrefsWindow::Instance(QWidget* parent) {
    if (!instanceSlot()) instanceSlot() = new PrefsWindow(parent);
    return instanceSlot();
}

PrefsWindow* PrefsWindow::Existing() {
    return instanceSlot();
}

// The order matters: the opening steps use controls that `buildControls()` has made, and `Open()`
// comes last because it shifts and resizes them from their first positions.
PrefsWindow::PrefsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrefsWindow"));
    setWindowTitle(QStringLiteral("Velquin Preferences"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    resize(kLaidOutWidth, kLaidOutHeight);
    buildControls();
    // The controls' own opening, then the window's.
    StaticText1_Open();
    for (int n = 0; n < kSlots; ++n) {
        EditProg1_Open(n);
        BevelAssign_Open(n);
    }
    Open();
}

PrefsWindow::~PrefsWindow() = default;

// Converts a window position to a page position. With the page's origin at (2, 30), a control
// meant for (40, 119) is set at (38, 89) on its page.
void PrefsWindow::placeOnPage(QWidget* control, int left, int top, int width, int height) {
    // Page positions are given in window coordinates; the pages sit inside the tab panel
    // below its tabs; until the panel is laid out, the page's origin is taken as where
    // it stands now, and the first show moves the controls by any difference.
    QWidget* page = control->parentWidget();
    // `mapTo()` needs this window to be an ancestor of the page, so the page must already be in
    // the tab panel. The last origin stored here is the one `showEvent()` corrects all the page
    // controls by.
    m_pageOrigin = page->mapTo(this, QPoint(0, 0));
    control->setGeometry(left - m_pageOrigin.x(), top - m_pageOrigin.y(), width, height);
}

void PrefsWindow::buildControls() {
    TabPanel1 = new QTabWidget(this);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setGeometry(20, 14, 690, 356);
    // Made without a parent: `addTab()` below takes both pages over, and Qt then deletes them with
    // the panel.
    auto* page1 = new QWidget;
    auto* page2 = new QWidget;
    page1->setObjectName(QStringLiteral("TabPanel1Page1"));
    page2->setObjectName(QStringLiteral("TabPanel1Page2"));
    TabPanel1->addTab(page1, QStringLiteral("Launch Programs"));
    TabPanel1->addTab(page2, QStringLiteral("Results, Number and Text"));
    TabPanel1->setCurrentIndex(0);

    StaticText1 = new QLabel(page1);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1->setText(
        QStringLiteral("You may launch up to five software programs that may help you answer, investigate "
                       "or explore concepts covered in the interactive exercises.  Examples of such "
                       "applications include your operating system's calculator, a spreadsheet and a "
                       "graphing calculator program.\r\rIf you wish to launch a program, locate the program "
                       "file on your computer and assign an icon to represent that program."));
    placeOnPage(StaticText1, 40, 50, 650, 67);

    // Slots count from 0 in the code and in object names, from 1 in what the user reads:
    // `PushAssign(0)` is captioned "Find Program 1".
    for (int n = 0; n < kSlots; ++n) {
        const int top = kFirstRowTop + kRowStep * n;
        const QString index = QStringLiteral("(%1)").arg(n);
        PushAssign[n] = new CrossPlatPushButtonFont(QStringLiteral("Find Program %1").arg(n + 1), page1);
        PushAssign[n]->setObjectName(QStringLiteral("PushAssign") + index);
        // In a dialog an auto-default button becomes the default while it has the focus; switched
        // off here, so Return keeps meaning OK.
        PushAssign[n]->setAutoDefault(false);
        placeOnPage(PushAssign[n], 40, top, 100, 23);
        EditProg1[n] = new QPlainTextEdit(page1);
        EditProg1[n]->setObjectName(QStringLiteral("EditProg1") + index);
        EditProg1[n]->setReadOnly(true);
        EditProg1[n]->setPlainText(kNoProgram);
        EditProg1[n]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        EditProg1[n]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        placeOnPage(EditProg1[n], 152, top, 337, 37);
        EditProg1[n]->setAccessibleName(QStringLiteral("Program %1").arg(n + 1));
        BevelAssign[n] = new BevelLaunch(page1);
        BevelAssign[n]->setObjectName(QStringLiteral("BevelAssign") + index);
        // An icon only: a screen reader says what a press does.
        BevelAssign[n]->setAccessibleName(QStringLiteral("Choose an Icon for Program %1").arg(n + 1));
        placeOnPage(BevelAssign[n], 593, top, 22, 22);
        PushClear[n] = new CrossPlatPushButtonFont(QStringLiteral("Clear"), page1);
        PushClear[n]->setObjectName(QStringLiteral("PushClear") + index);
        PushClear[n]->setAutoDefault(false);
        placeOnPage(PushClear[n], 627, top, 63, 22);
        // `n` is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(PushAssign[n], &QPushButton::clicked, this, [this, n] { PushAssign_Action(n); });
        connect(BevelAssign[n], &QToolButton::clicked, this, [this, n] { BevelAssign_Action(n); });
        connect(PushClear[n], &QPushButton::clicked, this, [this, n] { PushClear_Action(n); });
    }

    auto label = [&](const char* name, const QString& text, int top) {
        auto* l = new QLabel(text, page2);
        l->setObjectName(QString::fromLatin1(name));
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        placeOnPage(l, 120, top, 160, 20);
        return l;
    };
    // Labels and switches start at 120 from the left; `Open()` later moves them together to 100.
    auto check = [&](const char* name, const QString& text, int top, int width) {
        auto* c = new QCheckBox(text, page2);
        c->setObjectName(QString::fromLatin1(name));
        placeOnPage(c, 120, top, width, 20);
        return c;
    };
    // A doubled ampersand shows one ampersand: on these captions "&&" does the same.
    StaticSave = label("StaticSave", QStringLiteral("Results:"), 50);
    CheckSaveScores = check("CheckSaveScores", QStringLiteral("&Save Scores"), 78, 160);
    CheckSaveQandA = check("CheckSaveQandA", QStringLiteral("Save &Questions && Answers"), 106, 250);
    CheckShowOnFile =
        check("CheckShowOnFile", QStringLiteral("Show Questions && Answers \"&On File\""), 134, 250);
    StaticNumber = label("StaticNumber", QStringLiteral("Number:"), 178);
    CheckComma = check("CheckComma",
                       QStringLiteral("Use &Comma as Thousands Digit Separator (i.e. 2,254,836 instead of "
                                      "2 254 836)"),
                       206, 550);
    StaticSmooth = label("StaticSmooth", QStringLiteral("Text:"), 250);
    CheckSmooth = check("CheckSmooth", QStringLiteral("S&mooth Mathematical Text"), 278, 250);

    // The buttons under the pages come after them as Tab goes, Cancel before OK as they
    // stand: the focus follows the order in which the controls were made.
    PushCancel = new CrossPlatformPushButton(QStringLiteral("Cancel"), this);
    PushCancel->setObjectName(QStringLiteral("PushCancel"));
    PushCancel->setGeometry(562, 382, 68, 23);
    PushCancel->setAutoDefault(false);
    PushOK = new CrossPlatformPushButton(QStringLiteral("OK"), this);
    PushOK->setObjectName(QStringLiteral("PushOK"));
    PushOK->setGeometry(642, 382, 68, 23);
    PushOK->setDefault(true);
    PushOK->setAutoDefault(true);

    connect(PushOK, &QPushButton::clicked, this, &PrefsWindow::PushOK_Action);
    connect(PushCancel, &QPushButton::clicked, this, &PrefsWindow::PushCancel_Action);
}

// The two line ends before "If you wish" become two spaces, and word wrap then breaks the text to
// the label's width.
void PrefsWindow::StaticText1_Open() {
    // The laid-out paragraphs join into one, each line end becoming a space.
    StaticText1->setText(fw::ReplaceAll(StaticText1->text(), QStringLiteral("\r"), QStringLiteral(" ")));
}

// The path comes from the shared settings, not from `m_model`, which is opened only later in
// `Open()`.
void PrefsWindow::EditProg1_Open(int n) {
    const auto& K = AlgebraCompKestal::P();
    EditProg1[n]->setPlainText(PrefsWindowLogic::SlotFilled(n) ? UF::DisplayPath(K.LaunchFold(n))
                                                               : kNoProgram);
}

void PrefsWindow::BevelAssign_Open(int n) {
    BevelAssign[n]->BevelDrawOnOpen();
    BevelAssign[n]->BevelCheckForIcon(n);
}

void PrefsWindow::Open() {
    const auto& K = AlgebraCompKestal::P();
    resize(kOpenedWidth, kOpenedHeight);
    // Minimum and maximum become equal, so the user cannot resize a window whose controls have
    // fixed positions. It is done before the centring below, which needs the final size.
    setFixedSize(kOpenedWidth, kOpenedHeight);
    setWindowTitle(QStringLiteral("Edit Year ") + K.YrStr + QStringLiteral(" Velquin Preferences..."));
    CheckSmooth->setChecked(K.bSmoothText);
    // Only this label moves by an amount, 120 to 100; the controls in the loop below copy its new
    // left edge and keep their own heights on the page.
    StaticSave->move(StaticSave->x() - 20, StaticSave->y());
    for (QWidget* w : std::initializer_list<QWidget*>{CheckSaveScores, CheckSaveQandA, CheckShowOnFile,
                                                      StaticNumber, CheckComma, StaticSmooth, CheckSmooth})
        w->move(StaticSave->x(), w->y());
    PositionObjects::CentreFormRelToScreen(this);
    CheckSaveScores->setChecked(K.bSaveScores);
    CheckSaveQandA->setChecked(K.bSaveQandA);
    CheckShowOnFile->setChecked(K.bShowOnFile);
    CheckComma->setChecked(K.bComma);
    ChangePresentation1::PushButCancelPos(PushCancel, this);
    ChangePresentation1::PushButOKPos(PushOK, this);
    // Opened before the loop below gives the event loop its turns, and before OK, Cancel or a slot
    // button can call on the model.
    m_model.Open();
    for (int n = 0; n < kSlots; ++n) {
        // The find button grows from 100 to 120 wide and so ends at 160; the field makes room by
        // moving from 152 to 172.
        PushAssign[n]->resize(PushAssign[n]->width() + 20, PushAssign[n]->height());
        EditProg1[n]->move(EditProg1[n]->x() + 20, EditProg1[n]->y());
        // Uses the field's new left edge, so it must follow the move. With the icon button at 593
        // the width is 593 - 172 - 12 = 409, leaving a gap of 12.
        EditProg1[n]->resize(BevelAssign[n]->x() - EditProg1[n]->x() - 12, EditProg1[n]->height());
        const bool filled = PrefsWindowLogic::SlotFilled(n);
        // An empty slot has nothing to clear and no program to give an icon. `PushAssign_Action()`
        // and `PushClear_Action()` keep these two buttons in step with the slot afterwards.
        PushClear[n]->setEnabled(filled);
        BevelAssign[n]->setEnabled(filled);
        yieldToEventLoop();
    }
    TabPanel1->setCurrentIndex(0);
}

void PrefsWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The correction must run once: `m_pageOrigin` is not updated by it, so a second show would
    // add the same shift again.
    if (m_opened) return;
    m_opened = true;
    // The pages have their final places only once the tab panel is laid out: keep every
    // page control at the window position it was given.
    for (int i = 0; i < TabPanel1->count(); ++i) {
        QWidget* page = TabPanel1->widget(i);
        // If the controls were placed for an origin of (0, 0) and the page now stands at (2, 30),
        // the shift is (-2, -30), which puts them back at their intended window positions.
        const QPoint shift = m_pageOrigin - page->mapTo(this, QPoint(0, 0));
        if (shift.isNull()) continue;
        // Direct children only: the inner parts of a control, such as a text field's viewport,
        // move with it and would otherwise be shifted twice.
        for (QWidget* control : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            control->move(control->pos() + shift);
    }
    // The standard buttons take their size when they first show; keep them in place.
    ChangePresentation1::PushButCancelPos(PushCancel, this);
    ChangePresentation1::PushButOKPos(PushOK, this);
}

void PrefsWindow::PushOK_Action() {
    // Once `finish()` has run, a further press does nothing, so the model is told of one outcome
    // only, applied or cancelled.
    if (m_done) return;
    PrefsWindowLogic::Switches checks;
    checks.smoothText = CheckSmooth->isChecked();
    checks.saveScores = CheckSaveScores->isChecked();
    checks.saveQandA = CheckSaveQandA->isChecked();
    checks.showOnFile = CheckShowOnFile->isChecked();
    checks.comma = CheckComma->isChecked();
    // Only the switches are handed over here; the slots' programs have already gone to the model
    // through `ChooseProgram()` and `ClearSlot()`.
    m_model.Apply(checks);
    finish(QDialog::Accepted);
}

void PrefsWindow::PushCancel_Action() {
    if (m_done) return;
    m_model.Cancel();
    finish(QDialog::Rejected);
}

// Does not call the base `reject()`, so the model hears of the cancel before the window closes
// through `finish()`.
void PrefsWindow::reject() {
    // Escape and the close box cancel.
    PushCancel_Action();
}

void PrefsWindow::finish(int result) {
    // Set before `done()`, so that a close arriving while the dialog is going away finds the work
    // finished.
    m_done = true;
    // A closed window is gone: the next "Preferences..." builds a new one.
    if (instanceSlot() == this) instanceSlot() = nullptr;
    // `done()` is called on the base class directly: `reject()` would lead back to
    // `PushCancel_Action()`, which returns at once now that `m_done` is set, and the window would
    // stay open.
    QDialog::done(result);
}

void PrefsWindow::PushAssign_Action(int n) {
    if (n < 0 || n >= kSlots) return;
    Results::OpenFileRequest request;
    // The folder of installed programs, else the user's documents.
    fw::FolderItem start =
        UF::GetChild(fw::FolderItem(QStringLiteral("/")), {QStringLiteral("usr"), QStringLiteral("bin")});
    // Where `/usr/bin` is missing or cannot be read, the dialog starts in the documents folder
    // instead.
    if (start.IsNull() || !start.Exists() || !start.IsReadable()) start = UF::CrossPlatDocFolder();
    request.initialFolder = start;
    request.title = QStringLiteral("Select a Program");
    request.filterName = QStringLiteral("Programs");
    request.extension = QString();
    const fw::FolderItem chosen = Results::Dialogs().ChooseOpenFile(request);
    // With no file chosen, or one that does not exist, the slot stays as it was.
    if (chosen.IsNull() || !chosen.Exists()) return;
    // Only a program file can be started from a slot: anything else is refused here.
    const HelperPrograms::ProgramCheck check = HelperPrograms::CheckProgram(chosen);
    if (check != HelperPrograms::ProgramCheck::Runnable) {
        HelperPrograms::ReportNotRunnable(this, chosen, check);
        return;
    }
    // The row is changed only after the model has accepted the program; if it declines, the old
    // path and button states stay.
    if (!m_model.ChooseProgram(n, chosen)) return;
    EditProg1[n]->setPlainText(UF::DisplayPath(chosen));
    BevelAssign[n]->BevelCheckForIcon(n);
    PushClear[n]->setEnabled(true);
    BevelAssign[n]->setEnabled(true);
}

void PrefsWindow::BevelAssign_Action(int n) {
    if (n < 0 || n >= kSlots) return;
    auto& K = AlgebraCompKestal::P();
    // The chooser is handed only its parent window, so the slot's number is left in the shared
    // settings before it opens.
    K.iBevel = n;
    // The icon button is disabled while its slot is empty; a call that comes all the same gets
    // this message and no chooser.
    if (!PrefsWindowLogic::SlotFilled(n)) {
        ChangePresentation1::ResComWithin(
            this, QStringLiteral("No Program Selected."), QStringLiteral("Please Note..."),
            QStringLiteral("Please click the 'FInd Program ") + QString::number(n + 1) +
                QStringLiteral("' button first to find a software application program.  Then click 'Assign "
                               "Icon' again to assign that program an icon."));
        return;
    }
    GetIconWindow* chooser = GetIconWindow::Instance(this);
    // `exec()` returns only when the chooser has closed. Its result is not looked at: the icon is
    // checked again either way.
    chooser->exec();
    BevelAssign[n]->BevelCheckForIcon(n);
}

void PrefsWindow::PushClear_Action(int n) {
    if (n < 0 || n >= kSlots) return;
    const QString number = QString::number(n + 1);
    // Any answer but yes leaves the slot untouched.
    if (!ChangePresentation1::DialogYesNo(
            QStringLiteral("Clear Launch Program ") + number,
            QStringLiteral("Are you sure you wish to remove the ability to launch program ") + number +
                QStringLiteral(" from the interactive exercises?"),
            QStringLiteral("Remove Launch Program..."), QStringLiteral("Yes"), QStringLiteral("No"), true,
            this))
        return;
    // The model is cleared first; the icon, the path text and the two buttons then follow, giving
    // the row the look `Open()` gives an empty slot.
    m_model.ClearSlot(n);
    BevelAssign[n]->BevelCheckForIcon(n);
    EditProg1[n]->setPlainText(kNoProgram);
    PushClear[n]->setEnabled(false);
    BevelAssign[n]->setEnabled(false);
}
