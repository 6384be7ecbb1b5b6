/*
 * Builds and runs the window that shows students' past results as a table under a row of choices,
 * with a colour legend, printing and CSV export. Construction makes the controls, hooks up the
 * shared menus when there is an application object, and then Open fits the window to one of two
 * views, the full one or the one for a single student. The choices feed Grid, which the table, the
 * print hook and the export work from. Layout runs from the bottom edge upwards: buttons, legend,
 * then table. The topics screen is hidden while this window is open and comes back on closing.
 */
#include "Scores.h"

#include "ScoresWindowShared.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "Catalogue.h"
#include "ClassCopy.h"
#include "ControlStructure.h"
#include "Controls.h"
#include "ErrorReports.h"
#include "ExerciseOpening.h"
#include "Folders.h"
#include "HistoryTable.h"
#include "OpenSetWriter.h"
#include "PreferenceWriter.h"
#include "Preferences.h"
#include "Questions.h"
#include "ResultsFiles.h"
#include "RetrieveWindow.h"
#include "SaveOptions.h"
#include "TopicsScreen.h"
#include "WindowPlacement.h"
#include "WindowServices.h"
#include "fw_date.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardPaths>

namespace {

// Design layout, 800 by 520 pixels.
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 520;
constexpr int kMinWidth = 740;
constexpr int kMinHeight = 500;
// Twice the 68 pixels that buildControls gives each button. Open sets this width on the four
// buttons other than Exit, and showEvent sets it again after the first show.
constexpr int kWideButton = 136;
constexpr int kButtonGap = 12;
constexpr int kRightMargin = 20;
// Measured from the bottom edge of the content to the top of the buttons, so a content height of
// 520 puts the row at 480. The tops given in buildControls hold only until the first layout.
constexpr int kButtonRowFromBottom = 40;
constexpr int kLegendAboveButtons = 20;
constexpr int kSwatchTextGap = 8;
constexpr int kTableGap = 16;
constexpr int kScrollAboveLegend = 20;
constexpr int kDateRowBelowChapter = 12;
constexpr int kDesignTextPixels = 12;

const QString kSaveError = QStringLiteral("Save Error Occurred.");
const QString kFileSaveError = QStringLiteral("File Save Error");

// The pointer clears itself when the window is destroyed. As the window deletes itself on closing,
// this is what lets Instance make a fresh one afterwards instead of returning a dead address.
QPointer<Scores>& instance() {
    static QPointer<Scores> window;
    return window;
}

// A control's object name and its place in the content area at the design size. Open and the
// layout methods later move many of the controls, partly by reading these positions back, so a
// change here can shift other rows too.
struct ControlPlace {
    const char* name;
    int left, top, width, height;
};

QStringList rowsOf(const QComboBox* popup) {
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i)
        rows << popup->itemText(i);
    return rows;
}

} // namespace

using namespace ScoresWindow;

// ---- Legend swatch ------------------------------------------------------------------

LegendRect::LegendRect(const QColor& fill, QWidget* parent) : QFrame(parent), m_fill(fill) {}

void LegendRect::SetFillColor(const QColor& c) {
    m_fill = c;
    update();
}

void LegendRect::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_fill);
    p.setPen(Qt::black);
    // A one pixel pen draws the right and bottom sides one pixel beyond the rectangle it is given.
    // Without the -1 those two sides would fall outside the widget and be clipped.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- The window ---------------------------------------------------------------------

Scores::Services& Scores::Hooks() {
    // The entries fill Services by position, so their order must follow the order of its fields.
    // The function returns a reference, so a caller can replace an entry for the whole run. The
    // page setup entry looks up its handler at each call and gives false when none is set.
    static Services services{
        nullptr,
        [] { return Questions::Printing().doPageSetup ? Questions::Printing().doPageSetup() : false; },
        [] { ControlStructure::PrimaryQuesCycle(); },
        [](const fw::FolderItem& file) { ChangePresentation1::ImportWindowOutput(file); },
    };
    return services;
}

Scores* Scores::Instance() {
    if (!instance()) instance() = new Scores();
    return instance();
}

Scores* Scores::Existing() {
    // Gives null when no window is open, and unlike Instance does not create one.
    return instance();
}

void Scores::InstallOpener() {
    // Showing, raising and activating together serve both cases: a window just created, and one
    // already open behind others.
    ChangePresentation1::Openers().showScores = [] {
        Scores* w = Scores::Instance();
        w->show();
        w->raise();
        w->activateWindow();
    };
}

// The order matters: Open moves and fills the controls that buildControls makes. Without an
// application object the window still opens, just without the shared menus and their handlers.
Scores::Scores() {
    setObjectName(QStringLiteral("Scores"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Analysis of Past Performance"));
    m_clock.start();
    buildControls();
    if (App* app = App::Instance()) {
        app->Menus().InstallOn(this);
        installMenuHandlers();
    }
    Open();
}

// Makes every control once, at the design positions, and connects the signals last, so that
// nothing done while building sets off a handler. What differs between the two views is left to
// Open.
void Scores::buildControls() {
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("ScoresContent"));
    Controls::SetOwnGround(m_content, QColor(128, 255, 255));
    setCentralWidget(m_content);
    resize(kDesignWidth, kDesignHeight);
    setMinimumSize(kMinWidth, kMinHeight);

    auto place = [](QWidget* w, const ControlPlace& s) {
        w->setObjectName(QString::fromLatin1(s.name));
        w->setGeometry(s.left, s.top, s.width, s.height);
    };
    auto label = [&](const ControlPlace& s, const QString& text, Qt::Alignment align) {
        auto* l = new CrossPlatformStatic(text, m_content);
        place(l, s);
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    auto popup = [&](const ControlPlace& s) {
        auto* p = new CrossPlatPopupMenu(m_content);
        place(p, s);
        return p;
    };
    auto button = [&](const ControlPlace& s, const QString& text) {
        auto* b = new CrossPlatformPushButton(text, m_content);
        place(b, s);
        return b;
    };
    const Qt::Alignment right = Qt::AlignRight;
    StaticLevel =
        label({"StaticLevel", 20, 16, 178, 20}, QStringLiteral("Select the &Level of Analysis:"), right);
    ScoreLevel = popup({"ScoreLevel", 206, 14, 266, 20});
    StaticOfClass = label({"StaticOfClass", 480, 16, 52, 20}, QStringLiteral("of &Class:"), right);
    StaticOfClass->hide();
    PopClass = popup({"PopClass", 540, 14, 140, 20});
    PopClass->hide();
    StaticClassStud =
        label({"StaticClassStud", 20, 48, 178, 20}, QStringLiteral("Select a Class or St&udent:"), right);
    PopClassStud = popup({"PopClassStud", 206, 46, 266, 20});
    StaticChapter =
        label({"StaticChapter", 20, 80, 178, 20}, QStringLiteral("Select a Ch&apter for Analysis:"), right);
    PopChapters = popup({"PopChapters", 206, 78, 266, 20});
    RadioAll = new CrossRadioButton(QStringLiteral("All Attempts"), m_content);
    place(RadioAll, {"RadioAll", 524, 80, 95, 20});
    RadioAll->setChecked(true);
    RadioRecent = new CrossRadioButton(QStringLiteral("Last Attempt"), m_content);
    place(RadioRecent, {"RadioRecent", 632, 80, 125, 20});

    History = new HistoryTable(m_content);
    place(History, {"History", 20, 146, 760, 268});
    History->setEditTriggers(QAbstractItemView::NoEditTriggers);
    History->setSelectionBehavior(QAbstractItemView::SelectRows);
    History->setSelectionMode(QAbstractItemView::SingleSelection);
    History->setShowGrid(false);
    History->verticalHeader()->hide();
    // The table's own sideways bar stays off; ExerciseScroll, a separate control placed directly
    // under the table, stands in its place and is shown when needed.
    History->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    History->horizontalHeader()->setSectionsClickable(true);
    // A chosen row leaves the headings as they are: highlighted (bold) headings would
    // grow past their fixed widths and be cut short.
    History->horizontalHeader()->setHighlightSections(false);
    History->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    ExerciseScroll = new QScrollBar(Qt::Horizontal, m_content);
    place(ExerciseScroll, {"ExerciseScroll", 20, 414, 760, 16});
    ExerciseScroll->setRange(0, 100);
    ExerciseScroll->setPageStep(20);
    // With tracking off, dragging the slider reports one change on release instead of one for each
    // step of the drag.
    ExerciseScroll->setTracking(false);
    ExerciseScroll->hide();

    // Hidden and disabled from the start. Open shows it in the full view when results are not
    // saved in the standard arrangement, but does not enable it.
    pushRetrieve = button({"pushRetrieve", 224, 488, 110, 22}, QStringLiteral("Retrie&ve Password"));
    pushRetrieve->hide();
    pushRetrieve->setEnabled(false);
    pushPrint = button({"pushPrint", 346, 488, 110, 20}, QStringLiteral("&Print Scores..."));
    pushExportAsCSV = button({"pushExportAsCSV", 468, 488, 110, 20}, QStringLiteral("&Save as CSV File..."));
    pushOptionsOrExport =
        button({"pushOptionsOrExport", 590, 488, 110, 20}, QStringLiteral("Save &Options..."));
    // Alt+X, as Exit on every window: Alt+E opens the shared Edit menu, and Alt+R the
    // Results menu.
    pushExit = button({"pushExit", 712, 488, 68, 20}, QStringLiteral("E&xit"));
    // A default button answers Return by itself only inside a QDialog. This is a main window, so
    // the shortcuts below are what make the keys work.
    pushExit->setDefault(true);
    // Escape presses Exit, and so do Return and Enter wherever the focus is on no other
    // button and on no row of the table (a focused button or row takes them itself). An
    // open list of a pop-up keeps these keys for itself (the standard pop-ups claim them).
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, pushExit, &QPushButton::click);

    RectRevReq = new LegendRect(QColor(255, 255, 255), m_content);
    place(RectRevReq, {"RectRevReq", 21, 461, 15, 15});
    RectSatisfactory = new LegendRect(QColor(0, 255, 0), m_content);
    place(RectSatisfactory, {"RectSatisfactory", 244, 461, 15, 15});
    RectOutPer = new LegendRect(QColor(255, 255, 0), m_content);
    place(RectOutPer, {"RectOutPer", 527, 462, 15, 15});
    const Qt::Alignment left = Qt::AlignLeft;
    StaticRevReq =
        label({"StaticRevReq", 44, 461, 154, 16}, QStringLiteral("Revision required (0-49%)"), left);
    StaticSatisfactory = label({"StaticSatisfactory", 267, 461, 219, 16},
                               QStringLiteral("Satisfactory performance  (50%-79%)"), left);
    StaticOutPer = label({"StaticOutPer", 550, 462, 224, 16},
                         QStringLiteral("Outstanding performance (80%-100%)"), left);
    for (CrossPlatformStatic* l : {StaticRevReq, StaticSatisfactory, StaticOutPer}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 255));
        l->setPalette(p);
    }
    StaticFrom = label({"StaticFrom", 20, 112, 178, 20}, QStringLiteral("Fro&m:"), right);
    StaticTo = label({"StaticTo", 412, 112, 120, 20}, QStringLiteral("&To:"), right);
    PopFromMM = popup({"PopFromMM", 206, 110, 100, 20});
    PopFromYYYY = popup({"PopFromYYYY", 314, 110, 70, 20});
    PopToMM = popup({"PopToMM", 540, 110, 100, 20});
    PopToYYYY = popup({"PopToYYYY", 648, 110, 70, 20});
    // The year boxes stand beside their month boxes under one shown label each; a screen
    // reader on this desktop names a box only by a label that labels it, so each year box
    // has one of its own, not shown.
    StaticFromYear = label({"StaticFromYear", 314, 92, 70, 16}, QStringLiteral("From Year"), left);
    StaticToYear = label({"StaticToYear", 648, 92, 70, 16}, QStringLiteral("To Year"), left);
    StaticFromYear->hide();
    StaticToYear->hide();
    // A screen reader names each box by its label.
    Controls::NameByLabel(StaticLevel, ScoreLevel);
    Controls::NameByLabel(StaticOfClass, PopClass);
    Controls::NameByLabel(StaticClassStud, PopClassStud);
    Controls::NameByLabel(StaticChapter, PopChapters);
    Controls::NameByLabel(StaticFrom, PopFromMM);
    Controls::NameByLabel(StaticTo, PopToMM);
    Controls::NameByLabel(StaticFromYear, PopFromYYYY);
    Controls::NameByLabel(StaticToYear, PopToYYYY);
    // The visible labels say just "From" and "To", which would not tell a month box from its year
    // box, so the month boxes are given fuller names.
    PopFromMM->setAccessibleName(QStringLiteral("From Month"));
    PopToMM->setAccessibleName(QStringLiteral("To Month"));
    History->setAccessibleName(QStringLiteral("Past Performance"));

    // The standard look is applied now rather than when first shown, so that the
    // opening lays out the sizes it will keep.
    for (CrossPlatformPushButton* b :
         {pushRetrieve, pushPrint, pushExportAsCSV, pushOptionsOrExport, pushExit})
        b->resize(68, 20);
    for (QWidget* w : m_content->findChildren<QWidget*>())
        if (qobject_cast<CrossPlatformStatic*>(w) || qobject_cast<CrossPlatPopupMenu*>(w) ||
            qobject_cast<CrossRadioButton*>(w))
            Controls::SetTextSize(w, Controls::kStandardTextSize);

    // Tab follows the layout, top to bottom and left to right: the choices row by row, the
    // dates, the table, then the buttons as they stand, Exit at the left.
    const QList<QWidget*> tabOrder = {ScoreLevel,      PopClass,
                                      PopClassStud,    PopChapters,
                                      RadioAll,        RadioRecent,
                                      PopFromMM,       PopFromYYYY,
                                      PopToMM,         PopToYYYY,
                                      History,         ExerciseScroll,
                                      pushExit,        pushOptionsOrExport,
                                      pushExportAsCSV, pushPrint,
                                      pushRetrieve};
    // Each call links one control to the one before it, so the chain has to be built from the
    // front of the list to its end.
    for (qsizetype k = 1; k < tabOrder.size(); ++k)
        setTabOrder(tabOrder[k - 1], tabOrder[k]);

    // The pop-ups report a change of index made by code as well as one made by the user.
    // pushRetrieve_Action relies on this, while openDatePopups has to block it. The radio buttons
    // are connected through clicked, which setChecked does not send.
    connect(ScoreLevel, &QComboBox::currentIndexChanged, this, [this] { ScoreLevel_Change(); });
    connect(PopClass, &QComboBox::currentIndexChanged, this, [this] { PopClass_Change(); });
    connect(PopClassStud, &QComboBox::currentIndexChanged, this, [this] { PopClassStud_Change(); });
    connect(PopChapters, &QComboBox::currentIndexChanged, this, [this] { PopChapters_Change(); });
    connect(RadioAll, &QRadioButton::clicked, this, [this] { RadioAll_Action(); });
    connect(RadioRecent, &QRadioButton::clicked, this, [this] { RadioRecent_Action(); });
    for (QComboBox* p : {PopFromMM, PopFromYYYY})
        connect(p, &QComboBox::currentIndexChanged, this, [this] { DateFrom_Change(); });
    for (QComboBox* p : {PopToMM, PopToYYYY})
        connect(p, &QComboBox::currentIndexChanged, this, [this] { DateTo_Change(); });
    connect(History, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { History_CellClick(i.row(), i.column()); });
    // Return on a row does what a double click on it does.
    Controls::OpenRowsByKeys(History, [this](int r, int c) {
        // A key that arrives while m_acting is set is dropped, so holding Return down does not
        // start a second action on top of a running one.
        if (!m_acting) actOnce(r, c);
    });
    connect(History, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { History_DoubleClick(i.row(), i.column()); });
    connect(History->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { History_SortColumn(c); });
    connect(ExerciseScroll, &QScrollBar::valueChanged, this, [this] { ExerciseScroll_ValueChanged(); });
    connect(pushRetrieve, &QPushButton::clicked, this, [this] { pushRetrieve_Action(); });
    connect(pushPrint, &QPushButton::clicked, this, [this] { pushPrint_Action(); });
    connect(pushExportAsCSV, &QPushButton::clicked, this, [this] { pushExportAsCSV_Action(); });
    connect(pushOptionsOrExport, &QPushButton::clicked, this, [this] { pushOptionsOrExport_Action(); });
    connect(pushExit, &QPushButton::clicked, this, [this] { pushExit_Action(); });
}

// Must be called only when the application object exists, as it is used here without a check. The
// constructor makes that check.
void Scores::installMenuHandlers() {
    AppMenus& menus = App::Instance()->Menus();
    // The hook is looked up when the menu item is chosen, so one installed after the window opened
    // is still found.
    menus.SetWindowHandler(this, QStringLiteral("MainMenuPageSetup"), [] {
        if (Hooks().doPageSetup) Hooks().doPageSetup();
    });
    menus.SetWindowHandler(this, QStringLiteral("MainMenuPrint"), [this] { pushPrint_Action(); });
    menus.SetWindowHandler(this, QStringLiteral("MenuWindowMinimise"), [this] { showMinimized(); });
    menus.SetWindowHandler(this, QStringLiteral("MenuWindowZoom"), [this] { showMaximized(); });
}

// Fits the freshly built window to the view and lays it out before it is shown. m_opening is set
// for the whole of the set-up and cleared as the last step. The steps build on each other: the
// chapter row is placed first, the radio buttons and date row take their height from it, and the
// table takes its top from the date row.
void Scores::Open() {
    m_opening = true;
    auto& K = AlgebraCompKestal::P();
    ShowAllView = K.ShowAll;
    if (TopicsScreen* topics = TopicsScreen::Existing()) topics->hide();
    ChangePresentation1::SetWinFitEntire(this);
    ChHgt = 0;
    // The widths must be set before CrossPlatPosPushBut runs, as it places each button by the
    // widths of those to its right.
    for (CrossPlatformPushButton* b : {pushOptionsOrExport, pushExportAsCSV, pushPrint, pushRetrieve})
        b->resize(kWideButton, b->height());
    StanColWidths = Results::DefaultColumnWidths(false);
    QStringList chapters;
    ChangePresentation1::AddChapterNames(chapters);
    setRows(PopChapters, chapters);

    // The view of a single student: level, class and student are already settled, so their
    // controls go, together with the CSV and options buttons. Everything left moves up into the
    // freed space.
    if (!ShowAllView) {
        bOnFile = true;
        ScoreLevel->setEnabled(false);
        ScoreLevel->hide();
        StaticLevel->setEnabled(false);
        StaticLevel->hide();
        ChangePresentation1::VisiblePop(false, PopClassStud);
        StaticClassStud->setEnabled(false);
        StaticClassStud->hide();
        ChangePresentation1::ShowPushBut(false, pushExportAsCSV);
        ChangePresentation1::ShowPushBut(false, pushOptionsOrExport);
        // The chapter row takes the place of the level row. From the built tops of 14 and 78 the
        // shift is 14 - 78 = -64, which brings the pop-up to 14 and its label from 80 to 16.
        ChHgt = ScoreLevel->y() - PopChapters->y();
        StaticChapter->move(StaticChapter->x(), StaticChapter->y() + ChHgt);
        PopChapters->move(PopChapters->x(), PopChapters->y() + ChHgt);
        StaticOfClass->move(StaticOfClass->x(), 0);
        PopClass->move(PopClass->x(), 0);
    } else {
        bOnFile = false;
        // The order of these rows carries meaning: pushRetrieve_Action selects one by kStudentRow
        // and the CSV titles carry the row's index. A row added or moved here must be matched
        // there.
        setRows(ScoreLevel,
                QStringList{QStringLiteral("Year ") + K.YrStr + QStringLiteral(" Aggregate Performance"),
                            kLevelClassAggregate, kLevelClassIndividual, kLevelStudent});
        if (!K.bStandardSave) pushRetrieve->show();
    }
    // Runs after the chapter row has its final place. In the full view the radio buttons land at
    // 78 - 1 = 77, level with the chapter label, which the loop below takes from 80 to 77. In the
    // student view both come to 13.
    RadioAll->move(RadioAll->x(), PopChapters->y() - 1);
    RadioRecent->move(RadioRecent->x(), PopChapters->y() - 1);
    for (CrossPlatformStatic* l : {StaticLevel, StaticOfClass, StaticClassStud, StaticChapter})
        l->move(l->x(), l->y() - 3);

    // History opens with the exercise layout's headings.
    Grid = {};
    Grid.headings = {QStringLiteral("Exercise"),      QStringLiteral("Correct"),
                     QStringLiteral("Attempts"),      QStringLiteral("Score"),
                     QStringLiteral("Time/Question"), QStringLiteral("Hidden Time")};
    if (bOnFile) Grid.headings << QStringLiteral("On File") << QString();
    // There is one heading more than there are columns in both layouts: six for five, or eight for
    // seven with On File. In the shorter layout this leaves Hidden Time in the grid's data but
    // outside the columns counted.
    Grid.columnCount = bOnFile ? 7 : 5;
    iClassExToShow = 11;
    showGrid();

    // The From/To row under the chapter row.
    const int y = PopChapters->y() + PopChapters->height() + kDateRowBelowChapter;
    StaticFrom->move(StaticFrom->x(), y - 1);
    StaticTo->move(StaticTo->x(), y - 1);
    // With pop-ups 20 high, the date row comes to 78 + 20 + 12 = 110 in the full view and 14 + 20
    // + 12 = 46 in the student view.
    for (QComboBox* p : {PopFromMM, PopFromYYYY, PopToMM, PopToYYYY})
        p->move(p->x(), y);
    openDatePopups();
    // These three calls must keep this order, here and in showEvent and resizeEvent. The legend is
    // placed from the top of the Exit button, and the table's height from the top of the legend;
    // in another order they would use stale positions.
    CrossPlatPosPushBut();
    PosLegend();
    SizeHistoryListbox();

    // The print hook is tested once, here, so it has to be installed before the window opens for
    // the button to be enabled.
    const bool canPrint = bool(Hooks().sendScoresToPrinter);
    pushPrint->setEnabled(canPrint);
    ChangePresentation1::BeginSavedMiscExerInfo();
    m_opening = false;
}

void Scores::openDatePopups() {
    QStringList months, years;
    {
        // The filling helpers write into a combo box. A scratch box takes their rows, so each list
        // is made once for two pop-ups and no change handler is connected to it. It is cleared in
        // between to keep the months out of the years.
        QComboBox scratch;
        ChangePresentation1::FillPopMonths(&scratch);
        months = rowsOf(&scratch);
        scratch.clear();
        ChangePresentation1::FillPopYears(&scratch);
        years = rowsOf(&scratch);
    }
    for (QComboBox* p : {PopFromMM, PopToMM})
        setRows(p, months);
    for (QComboBox* p : {PopFromYYYY, PopToYYYY})
        setRows(p, years);
    dPrefDate = ChangePresentation1::GetPreference(QStringLiteral("LastDate"), QStringLiteral("LastDatePref"),
                                                   fw::Variant(0.0), QStringLiteral("Double"))
                    .DoubleValue();
    // A stored value that is not a number would pass the test against 0 below and reach the date
    // conversion. It is treated as 0, which stands for no remembered date.
    if (!std::isfinite(dPrefDate)) dPrefDate = 0;
    const fw::Date now;
    int fromMonth = 0;
    iPopFromYYYYIndex = 0;
    if (dPrefDate != 0) {
        const fw::Date remembered = fw::Date::FromTotalSeconds(dPrefDate);
        // Months count from 1 and rows from 0, so March, month 3, selects row 2. With no
        // remembered date the range starts at the first month and first year listed. A remembered
        // year that is not in the list also leaves the first year selected.
        fromMonth = std::clamp(remembered.Month() - 1, 0, 11);
        const int at = years.indexOf(QString::number(remembered.Year()));
        if (at >= 0) iPopFromYYYYIndex = at;
    }
    {
        // Setting four boxes one after another would run the date handlers on ranges that are only
        // half set. With the signals blocked those handlers do not run, which is why FromDate and
        // ToDate are worked out directly below.
        const QSignalBlocker b1(PopFromMM), b2(PopFromYYYY), b3(PopToMM), b4(PopToYYYY);
        PopFromMM->setCurrentIndex(fromMonth);
        PopFromYYYY->setCurrentIndex(iPopFromYYYYIndex);
        PopToMM->setCurrentIndex(now.Month() - 1);
        // The range ends in the current month of the last year listed.
        PopToYYYY->setCurrentIndex(PopToYYYY->count() - 1);
    }
    FromDate = Results::RangeStartSeconds(chosenText(PopFromYYYY), PopFromMM->currentIndex());
    ToDate = Results::RangeEndSeconds(chosenText(PopToYYYY), PopToMM->currentIndex());
}

// ---- Layout -------------------------------------------------------------------------

void Scores::CrossPlatPosPushBut() {
    // Places the buttons from right to left, skipping hidden ones so that no hole is left. At a
    // width of 800 with all five shown and the wide ones at 136, the left edges are 644 for
    // Retrieve, 496 for Print, 348 for CSV, 200 for Options and 120 for Exit.
    const int width = m_content->width();
    int x = width - kRightMargin;
    // isVisibleTo tells whether the button would show once its window does. Plain isVisible is
    // false for every button while Open is still laying out the unshown window.
    if (pushRetrieve->isVisibleTo(this)) {
        pushRetrieve->move(x - pushRetrieve->width(), pushRetrieve->y());
        // The gap is taken off here, within the test, so that without this button Print ends
        // exactly at the right margin.
        x = pushRetrieve->x() - kButtonGap;
    }
    pushPrint->move(x - pushPrint->width(), pushPrint->y());
    x = pushPrint->x();
    if (pushExportAsCSV->isVisibleTo(this)) {
        pushExportAsCSV->move(x - kButtonGap - pushExportAsCSV->width(), pushExportAsCSV->y());
        x = pushExportAsCSV->x();
    }
    if (pushOptionsOrExport->isVisibleTo(this)) {
        pushOptionsOrExport->move(x - kButtonGap - pushOptionsOrExport->width(), pushOptionsOrExport->y());
        x = pushOptionsOrExport->x();
    }
    pushExit->move(x - kButtonGap - pushExit->width(), pushExit->y());
    const int y = m_content->height() - kButtonRowFromBottom;
    for (CrossPlatformPushButton* b :
         {pushExit, pushExportAsCSV, pushOptionsOrExport, pushPrint, pushRetrieve})
        b->move(b->x(), y);
}

void Scores::PosLegend() {
    // With the buttons at 480 and swatches 15 high, the legend's top is 480 - 20 - 15 = 445.
    const int top = pushExit->y() - kLegendAboveButtons - RectRevReq->height();
    // The right-hand pair keeps the distance of its text's end to the right edge.
    const int textEndFromRight = kDesignWidth - (550 + 224);
    // The design leaves 800 - 774 = 26 pixels to the right of the text. The actual width is used
    // because showEvent may widen the label; it then grows to the left and takes its swatch along.
    StaticOutPer->move(m_content->width() - textEndFromRight - StaticOutPer->width(), top);
    RectOutPer->move(StaticOutPer->x() - (550 - 527), top);
    RectRevReq->move(RectRevReq->x(), top);
    StaticRevReq->move(StaticRevReq->x(), top);
    // The middle pair is centred in the space between the other two.
    const int e = StaticRevReq->x() + StaticRevReq->width();
    const int g = RectOutPer->x() - e;
    const int w = RectSatisfactory->width() + kSwatchTextGap + StaticSatisfactory->width();
    // At the design widths the gap runs from 198 to 527, which is 329, and the pair needs 15 + 8 +
    // 219 = 242. The swatch starts at 198 + 43.5, cut to 241, and the text at 264.
    RectSatisfactory->move(int(e + (g - w) / 2.0), top);
    StaticSatisfactory->move(RectSatisfactory->x() + RectSatisfactory->width() + kSwatchTextGap, top);
}

// Gives the table the space between the date row and the legend, with margins of 20 at the sides.
// In the full view at 800 by 520 that is from 146 down for 445 - 146 - 16 = 283 pixels.
void Scores::SizeHistoryListbox() {
    const int width = m_content->width() - 40;
    ExerciseScroll->setGeometry(20, RectRevReq->y() - ExerciseScroll->height() - kScrollAboveLegend, width,
                                ExerciseScroll->height());
    const int top = PopFromMM->y() + PopFromMM->height() + kTableGap;
    int height = RectRevReq->y() - top - kTableGap;
    // When the scroll bar is shown, the table gives up the bar's height and the bar sits against
    // its lower edge: 283 - 16 = 267 for the table, the bar at 413. This replaces the top set
    // above, while the width set there stays.
    if (ExerciseScroll->isVisibleTo(this)) {
        height -= ExerciseScroll->height();
        ExerciseScroll->move(20, top + height);
    }
    // The floor of 40 keeps the height from becoming tiny or negative when there is little room.
    History->setGeometry(20, top, width, std::max(height, 40));
}

void Scores::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The rest is done at the first show only. Showing the window again later must not repeat it.
    if (m_shown) return;
    m_shown = true;
    // The controls have applied their standard look as they were first shown. The
    // history table shows its text in the standard size too, and the four wide buttons
    // get their width back.
    Controls::SetTextSize(History, Controls::kStandardTextSize);
    QFont headerFont = History->horizontalHeader()->font();
    headerFont.setPixelSize(kDesignTextPixels);
    History->horizontalHeader()->setFont(headerFont);
    // Row height follows the table's font, which has just been set, with 6 pixels to spare. The
    // final showGrid fills the table again under the new fonts and sizes.
    History->verticalHeader()->setDefaultSectionSize(QFontMetrics(History->font()).height() + 6);
    for (CrossPlatformPushButton* b : {pushOptionsOrExport, pushExportAsCSV, pushPrint, pushRetrieve})
        b->resize(kWideButton, b->height());
    // Legend texts are never cut off.
    for (CrossPlatformStatic* l : {StaticRevReq, StaticSatisfactory, StaticOutPer})
        l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    CrossPlatPosPushBut();
    PosLegend();
    SizeHistoryListbox();
    showGrid();
}

void Scores::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // A resize can arrive before the controls exist. PopFromMM is a sufficient test, as
    // buildControls makes it after every other control that the three layout calls touch.
    if (!PopFromMM) return;
    CrossPlatPosPushBut();
    PosLegend();
    SizeHistoryListbox();
}

// ---- Buttons ------------------------------------------------------------------------

void Scores::pushRetrieve_Action() {
    const QString cls = chosenText(PopClass);
    const QString student = chosenText(PopClassStud);
    RetrieveWindow* w = RetrieveWindow::Instance(cls, student, this);
    // Class, surname and first name are joined into one key, so that a single comparison on
    // closing shows whether any of them was edited.
    const QString before = w->Details().sInitialClass + QLatin1Char('/') + w->Details().sInitialSurname +
                           QLatin1Char('/') + w->Details().sInitialFirstName;
    QPointer<Scores> self(this);
    connect(w, &QDialog::finished, this, [self, w, before] {
        if (!self) return;
        const QString after = w->Details().sInitialClass + QLatin1Char('/') + w->Details().sInitialSurname +
                              QLatin1Char('/') + w->Details().sInitialFirstName;
        if (after == before) return;
        // The student's names or class changed: the lists are built again.
        self->PopClassStud->setCurrentIndex(-1);
        self->PopClass->setCurrentIndex(-1);
        self->ScoreLevel->setCurrentIndex(-1);
        // The index signal is sent only when the index really changes. The level may already stand
        // on the student row, so it goes to -1 first; otherwise this line would do nothing and the
        // old names would stay in the lists.
        self->ScoreLevel->setCurrentIndex(kStudentRow);
    });
    w->setWindowModality(Qt::WindowModal);
    // show returns at once, so the outcome is dealt with in the finished handler above and not
    // after this line.
    w->show();
}

void Scores::pushPrint_Action() {
    // Needed although the button is disabled without a hook, because the Print menu item calls
    // this method too. With an empty table the work goes to LoadPrintScores instead of the hook.
    if (!Hooks().sendScoresToPrinter) return;
    if (History->rowCount() > 0)
        Hooks().sendScoresToPrinter(this);
    else
        LoadPrintScores(true);
}

void Scores::pushExportAsCSV_Action() {
    if (History->rowCount() > 0)
        ExportScoreCSV();
    else
        message(this, QStringLiteral("Please make your performance analysis selections."), kTeacher);
}

// Collects the titles, asks for a file and hands the writing to the writer. In the student view
// the level, class and student controls are hidden, so those titles come from the program's
// current student instead. A negative level index is taken as 0.
void Scores::ExportScoreCSV() {
    const auto& K = AlgebraCompKestal::P();
    Results::CsvTitles titles;
    titles.levelIndex = std::max(0, levelIndex());
    titles.levelText = ShowAllView ? chosenText(ScoreLevel) : kLevelStudent;
    titles.attemptsText = RadioText();
    titles.classText = ShowAllView ? chosenText(PopClass) : K.gClassName;
    titles.classStudText = ShowAllView ? chosenText(PopClassStud) : UF::SetStudLastFirstName(K.gStudentName);
    titles.chapterText = chosenText(PopChapters);
    Results::SaveFileRequest request;
    request.initialFolder =
        fw::FolderItem(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    request.suggestedName = Results::CsvFileName(K.YrStr, titles);
    request.filterName = QStringLiteral("CSV (comma delimited)");
    request.extension = QStringLiteral(".csv");
    const fw::FolderItem file = Results::Dialogs().ChooseSaveFile(request);
    // An empty item means that no file was chosen, and the export ends without a message.
    if (file.IsNull()) return;
    // Written behind the window, on the writer's thread: the folder chosen may lie on a share
    // that answers late or not at all. What went wrong is told on this window, or on its own
    // once the window has closed.
    const QString text = Results::AnalysisCsvText(titles, Grid.headings, Grid.ShownRows());
    const QPointer<Scores> window(this);
    // The task carries copies of the file item and the finished text, so it does not touch Grid or
    // the controls, which may change or vanish while it runs. The window goes along as a guarded
    // pointer and is used only for the messages.
    Results::OpenSetWriter::Instance().Run([file, text, window] {
        const bool writable = Results::CanWriteFile(file);
        int code = 0;
        fw::AtSaveName refusedAt = fw::AtSaveName::Free;
        // Success ends here silently. The write is not tried when the first test fails, so code
        // then keeps its 0 and refusedAt has to be found separately.
        if (writable && Results::WriteCsvFile(file, text, &code, &refusedAt)) return;
        // A link or another account's file at the name of a folder others may write is told
        // as what it is, as a PDF's save tells it, whether or not the user could write it.
        if (!writable) refusedAt = fw::SaveRefusedAt(file.Path());
        // Something that is not a file keeps the word it always had.
        if (refusedAt == fw::AtSaveName::NotAFile) refusedAt = fw::AtSaveName::Free;
        // One failure gives one message, and the order decides which: a refused name first, then
        // no write access, then an error during the write. Widgets may not be used from the
        // writer's thread, so the messages are passed on instead of being shown directly.
        Results::TellLater([file, writable, code, refusedAt, window] {
            if (refusedAt != fw::AtSaveName::Free) {
                message(window.data(), kSaveError, kFileSaveError,
                        fw::SaveNameRefusal(refusedAt, QStringLiteral("\"%1\"").arg(file.Name())) +
                            QStringLiteral(".  The scores were not exported to %1.")
                                .arg(QDir::toNativeSeparators(file.Parent().Path())));
                return;
            }
            if (!writable) {
                message(window.data(), kSaveError, kFileSaveError,
                        QStringLiteral(
                            "An error has occurred.  Cannot export scores to specified directory.  The "
                            "likely cause of this error is the current user login does not have write "
                            "permission access to the directory specified or the file name selected "
                            "currently exists and the file is being used by another program or user."));
                return;
            }
            message(
                window.data(), kSaveError, kFileSaveError,
                QStringLiteral("A write error occurred whilst exporting scores data to a file.  The likely "
                               "cause of this error is the file name selected currently exists and the file "
                               "is being used by another program or user."));
            // Reached only when the write itself failed, the one case in which WriteCsvFile was
            // given code to fill in.
            UF::CheckFileLastErrorCode(file, code);
        });
    });
}

void Scores::pushOptionsOrExport_Action() {
    // There is a single options window, so a second press brings the open one forward.
    SaveOptions* w = SaveOptions::Instance(this);
    w->show();
    w->raise();
}

void Scores::pushExit_Action() {
    // Comes before close, as the window is deleted on closing. closeEvent does not itself keep the
    // date.
    KeepFromDate();
    close();
}

void Scores::KeepFromDate() {
    const double now = fw::Date().TotalSeconds();
    // Stored only when it differs from the remembered value and lies in the past, so a range
    // starting in the future does not become the next opening's start. The cast drops any fraction
    // of a second.
    if (FromDate != dPrefDate && FromDate < now)
        ChangePresentation1::KeepPreference(QStringLiteral("LastDate"), QStringLiteral("LastDatePref"),
                                            fw::Variant(double(qint64(FromDate))));
}

void Scores::closeEvent(QCloseEvent* e) {
    QMainWindow::closeEvent(e);
    // The base class may have the close refused, and then the topics screen stays hidden. Instance
    // is used here where Open uses Existing, so that the user has a screen to return to even if
    // none was made before.
    if (e->isAccepted()) TopicsScreen::Instance()->show();
}
