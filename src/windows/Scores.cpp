#include "Scores.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "Catalogue.h"
#include "ControlStructure.h"
#include "Controls.h"
#include "ErrorReports.h"
#include "Exercise.h"
#include "ExerciseOpening.h"
#include "Folders.h"
#include "InformWindow.h"
#include "Messages.h"
#include "OutputModes.h"
#include "Preferences.h"
#include "Questions.h"
#include "ResultsFiles.h"
#include "ResultsHooks.h"
#include "RetrieveWindow.h"
#include "SaveOptions.h"
#include "TopicsScreen.h"
#include "UF_numbers.h"
#include "WindowPlacement.h"
#include "WindowServices.h"
#include "fw_date.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>

namespace {

// Design layout, 800 by 520 pixels.
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 520;
constexpr int kMinWidth = 740;
constexpr int kMinHeight = 500;
constexpr int kWideButton = 136;
constexpr int kButtonGap = 12;
constexpr int kRightMargin = 20;
constexpr int kButtonRowFromBottom = 40;
constexpr int kLegendAboveButtons = 20;
constexpr int kSwatchTextGap = 8;
constexpr int kTableGap = 16;
constexpr int kScrollAboveLegend = 20;
constexpr int kDateRowBelowChapter = 12;
constexpr int kStudentRow = 3;
constexpr int kDesignTextPixels = 12;

const QString kLevelClassAggregate = QStringLiteral("Class Aggregate Performance");
const QString kLevelClassIndividual = QStringLiteral("Class Individual Performance");
const QString kLevelStudent = QStringLiteral("Student");
const QString kOverall = QStringLiteral("Overall");
const QString kTeacher = QStringLiteral("Teacher");
const QString kSavedScores = QStringLiteral("Saved Scores");
const QString kNoScoresInChapter = QStringLiteral("No scores have been saved in the selected Chapter.");
const QString kNetworkSaveFolder = QStringLiteral("Network Save Folder");
const QString kSaveError = QStringLiteral("Save Error Occurred.");
const QString kFileSaveError = QStringLiteral("File Save Error");

QPointer<Scores>& instance() {
    static QPointer<Scores> window;
    return window;
}

struct ControlPlace {
    const char* name;
    int left, top, width, height;
};

// Replaces a pop-up's rows without running its change handling; no row selected.
void setRows(QComboBox* popup, const QStringList& rows) {
    const QSignalBlocker block(popup);
    popup->clear();
    popup->addItems(rows);
    popup->setCurrentIndex(-1);
}

QStringList rowsOf(const QComboBox* popup) {
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i)
        rows << popup->itemText(i);
    return rows;
}

bool chosen(const QComboBox* popup) {
    return popup->currentIndex() >= 0;
}

QString chosenText(const QComboBox* popup) {
    return chosen(popup) ? popup->currentText() : QString();
}

bool usableReadable(const fw::FolderItem& f) {
    return Results::IsUsableFolder(f) && f.IsReadable();
}

void message(QObject* on, const QString& m, const QString& title, const QString& explanation = {}) {
    ChangePresentation1::ResComWithin(on, m, title, explanation);
}

} // namespace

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
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- The window ---------------------------------------------------------------------

Scores::Services& Scores::Hooks() {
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
    return instance();
}

void Scores::InstallOpener() {
    ChangePresentation1::Openers().showScores = [] {
        Scores* w = Scores::Instance();
        w->show();
        w->raise();
        w->activateWindow();
    };
}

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

    History = new QTableWidget(m_content);
    place(History, {"History", 20, 146, 760, 268});
    History->setColumnCount(5);
    History->setEditTriggers(QAbstractItemView::NoEditTriggers);
    History->setSelectionBehavior(QAbstractItemView::SelectRows);
    History->setSelectionMode(QAbstractItemView::SingleSelection);
    History->setShowGrid(false);
    History->verticalHeader()->hide();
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
    ExerciseScroll->setTracking(false);
    ExerciseScroll->hide();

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
    for (qsizetype k = 1; k < tabOrder.size(); ++k)
        setTabOrder(tabOrder[k - 1], tabOrder[k]);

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
    connect(History, &QTableWidget::cellClicked, this, [this](int r, int c) { History_CellClick(r, c); });
    // Return on a row does what a double click on it does.
    Controls::OpenRowsByKeys(History, [this](int r, int c) {
        if (!m_acting) actOnce(r, c);
    });
    connect(History, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { History_DoubleClick(r, c); });
    connect(History->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { History_SortColumn(c); });
    connect(ExerciseScroll, &QScrollBar::valueChanged, this, [this] { ExerciseScroll_ValueChanged(); });
    connect(pushRetrieve, &QPushButton::clicked, this, [this] { pushRetrieve_Action(); });
    connect(pushPrint, &QPushButton::clicked, this, [this] { pushPrint_Action(); });
    connect(pushExportAsCSV, &QPushButton::clicked, this, [this] { pushExportAsCSV_Action(); });
    connect(pushOptionsOrExport, &QPushButton::clicked, this, [this] { pushOptionsOrExport_Action(); });
    connect(pushExit, &QPushButton::clicked, this, [this] { pushExit_Action(); });
}

void Scores::installMenuHandlers() {
    AppMenus& menus = App::Instance()->Menus();
    menus.SetWindowHandler(this, QStringLiteral("MainMenuPageSetup"), [] {
        if (Hooks().doPageSetup) Hooks().doPageSetup();
    });
    menus.SetWindowHandler(this, QStringLiteral("MainMenuPrint"), [this] { pushPrint_Action(); });
    menus.SetWindowHandler(this, QStringLiteral("MenuWindowMinimise"), [this] { showMinimized(); });
    menus.SetWindowHandler(this, QStringLiteral("MenuWindowZoom"), [this] { showMaximized(); });
}

void Scores::Open() {
    m_opening = true;
    auto& K = AlgebraCompKestal::P();
    ShowAllView = K.ShowAll;
    if (TopicsScreen* topics = TopicsScreen::Existing()) topics->hide();
    ChangePresentation1::SetWinFitEntire(this);
    ChHgt = 0;
    for (CrossPlatformPushButton* b : {pushOptionsOrExport, pushExportAsCSV, pushPrint, pushRetrieve})
        b->resize(kWideButton, b->height());
    StanColWidths = Results::DefaultColumnWidths(false);
    QStringList chapters;
    ChangePresentation1::AddChapterNames(chapters);
    setRows(PopChapters, chapters);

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
        ChHgt = ScoreLevel->y() - PopChapters->y();
        StaticChapter->move(StaticChapter->x(), StaticChapter->y() + ChHgt);
        PopChapters->move(PopChapters->x(), PopChapters->y() + ChHgt);
        StaticOfClass->move(StaticOfClass->x(), 0);
        PopClass->move(PopClass->x(), 0);
    } else {
        bOnFile = false;
        setRows(ScoreLevel,
                QStringList{QStringLiteral("Year ") + K.YrStr + QStringLiteral(" Aggregate Performance"),
                            kLevelClassAggregate, kLevelClassIndividual, kLevelStudent});
        if (!K.bStandardSave) pushRetrieve->show();
    }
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
    Grid.columnCount = bOnFile ? 7 : 5;
    iClassExToShow = 11;
    showGrid();

    // The From/To row under the chapter row.
    const int y = PopChapters->y() + PopChapters->height() + kDateRowBelowChapter;
    StaticFrom->move(StaticFrom->x(), y - 1);
    StaticTo->move(StaticTo->x(), y - 1);
    for (QComboBox* p : {PopFromMM, PopFromYYYY, PopToMM, PopToYYYY})
        p->move(p->x(), y);
    openDatePopups();
    CrossPlatPosPushBut();
    PosLegend();
    SizeHistoryListbox();

    const bool canPrint = bool(Hooks().sendScoresToPrinter);
    pushPrint->setEnabled(canPrint);
    ChangePresentation1::GetSavedMiscExerInfo(false);
    m_opening = false;
}

void Scores::openDatePopups() {
    QStringList months, years;
    {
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
    if (!std::isfinite(dPrefDate)) dPrefDate = 0;
    const fw::Date now;
    int fromMonth = 0;
    iPopFromYYYYIndex = 0;
    if (dPrefDate != 0) {
        const fw::Date remembered = fw::Date::FromTotalSeconds(dPrefDate);
        fromMonth = std::clamp(remembered.Month() - 1, 0, 11);
        const int at = years.indexOf(QString::number(remembered.Year()));
        if (at >= 0) iPopFromYYYYIndex = at;
    }
    {
        const QSignalBlocker b1(PopFromMM), b2(PopFromYYYY), b3(PopToMM), b4(PopToYYYY);
        PopFromMM->setCurrentIndex(fromMonth);
        PopFromYYYY->setCurrentIndex(iPopFromYYYYIndex);
        PopToMM->setCurrentIndex(now.Month() - 1);
        PopToYYYY->setCurrentIndex(PopToYYYY->count() - 1);
    }
    FromDate = Results::RangeStartSeconds(chosenText(PopFromYYYY), PopFromMM->currentIndex());
    ToDate = Results::RangeEndSeconds(chosenText(PopToYYYY), PopToMM->currentIndex());
}

// ---- Layout -------------------------------------------------------------------------

void Scores::CrossPlatPosPushBut() {
    const int width = m_content->width();
    int x = width - kRightMargin;
    if (pushRetrieve->isVisibleTo(this)) {
        pushRetrieve->move(x - pushRetrieve->width(), pushRetrieve->y());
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
    const int top = pushExit->y() - kLegendAboveButtons - RectRevReq->height();
    // The right-hand pair keeps the distance of its text's end to the right edge.
    const int textEndFromRight = kDesignWidth - (550 + 224);
    StaticOutPer->move(m_content->width() - textEndFromRight - StaticOutPer->width(), top);
    RectOutPer->move(StaticOutPer->x() - (550 - 527), top);
    RectRevReq->move(RectRevReq->x(), top);
    StaticRevReq->move(StaticRevReq->x(), top);
    // The middle pair is centred in the space between the other two.
    const int e = StaticRevReq->x() + StaticRevReq->width();
    const int g = RectOutPer->x() - e;
    const int w = RectSatisfactory->width() + kSwatchTextGap + StaticSatisfactory->width();
    RectSatisfactory->move(int(e + (g - w) / 2.0), top);
    StaticSatisfactory->move(RectSatisfactory->x() + RectSatisfactory->width() + kSwatchTextGap, top);
}

void Scores::SizeHistoryListbox() {
    const int width = m_content->width() - 40;
    ExerciseScroll->setGeometry(20, RectRevReq->y() - ExerciseScroll->height() - kScrollAboveLegend, width,
                                ExerciseScroll->height());
    const int top = PopFromMM->y() + PopFromMM->height() + kTableGap;
    int height = RectRevReq->y() - top - kTableGap;
    if (ExerciseScroll->isVisibleTo(this)) {
        height -= ExerciseScroll->height();
        ExerciseScroll->move(20, top + height);
    }
    History->setGeometry(20, top, width, std::max(height, 40));
}

void Scores::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (m_shown) return;
    m_shown = true;
    // The controls have applied their standard look as they were first shown. The
    // history table shows its text in the standard size too, and the four wide buttons
    // get their width back.
    Controls::SetTextSize(History, Controls::kStandardTextSize);
    QFont headerFont = History->horizontalHeader()->font();
    headerFont.setPixelSize(kDesignTextPixels);
    History->horizontalHeader()->setFont(headerFont);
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
    if (!PopFromMM) return;
    CrossPlatPosPushBut();
    PosLegend();
    SizeHistoryListbox();
}

// ---- Level and filters --------------------------------------------------------------

int Scores::levelIndex() const {
    return ShowAllView ? ScoreLevel->currentIndex() : kStudentRow;
}

void Scores::DeleteHistoryItems() {
    History->setRowCount(0);
    Grid.rows.clear();
    Grid.exerciseOfRow.clear();
}

void Scores::ScoreLevel_Change() {
    auto& K = AlgebraCompKestal::P();
    if (ShowAllView) bOnFile = false;
    DeleteHistoryItems();
    setRows(PopClassStud, {});
    setRows(PopClass, {});
    ChangePresentation1::VisiblePop(false, PopClass);
    StaticOfClass->hide();
    const QString level = chosenText(ScoreLevel);
    const bool individual =
        fw::TextEquals(level, ScoreLevel->itemText(2)) || fw::TextEquals(level, ScoreLevel->itemText(3));
    RadioAll->setEnabled(individual);
    RadioRecent->setEnabled(individual);
    if (!individual) RadioAll->setChecked(true);
    bStudNames = fw::TextEquals(level, kLevelClassIndividual);
    if (ScoreLevel->currentIndex() == 0) {
        ChangePresentation1::EnabStatPop(false, StaticClassStud, PopClassStud);
    } else {
        ChangePresentation1::EnabStatPop(true, StaticClassStud, PopClassStud);
        const bool student = fw::TextEquals(level, kLevelStudent);
        if (student) {
            ChangePresentation1::VisiblePop(true, PopClass);
            StaticOfClass->show();
            bOnFile = true;
            StaticClassStud->setText(QStringLiteral("Select a St&udent:"));
        } else {
            StaticClassStud->setText(QStringLiteral("Select a &Class:"));
        }
        UF::RetDirFile(student ? QStringLiteral("Student") : QStringLiteral("Class"));
        GetRelevantFiles();
        (void)K;
    }
    CheckLoad();
}

void Scores::GetRelevantFiles() {
    const auto& K = AlgebraCompKestal::P();
    if (K.FileArrayStr.Ubound() < 1) {
        message(this, QStringLiteral("No Scores Saved."), kTeacher,
                QStringLiteral(
                    "No student scores have been recorded in the directory specified under Save Options."));
        return;
    }
    const QStringList names = K.FileArrayStr.data().mid(1);
    const Results::RelevantFiles files = Results::GetRelevantFiles(names, K.YrStr);
    StudentClassArray = files.rows;
    setRows(fw::TextEquals(chosenText(ScoreLevel), kLevelStudent) ? PopClass : PopClassStud, files.classes);
}

void Scores::FillPopClassStud() {
    DeleteHistoryItems();
    setRows(PopClassStud, Results::StudentsOfClass(StudentClassArray, chosenText(PopClass)));
}

void Scores::PopClass_Change() {
    FillPopClassStud();
    CheckLoad();
}

void Scores::PopClassStud_Change() {
    DeleteHistoryItems();
    CheckLoad();
}

void Scores::PopChapters_Change() {
    DeleteHistoryItems();
    CheckLoad();
}

void Scores::RadioAll_Action() {
    DeleteHistoryItems();
    CheckLoad();
}

void Scores::RadioRecent_Action() {
    DeleteHistoryItems();
    CheckLoad();
}

void Scores::DateFrom_Change() {
    if (m_opening) return;
    FromDate = Results::RangeStartSeconds(chosenText(PopFromYYYY), PopFromMM->currentIndex());
    // The end moves to the start's month when it would fall before it.
    if (ToDate < FromDate) {
        const QSignalBlocker b1(PopToYYYY), b2(PopToMM);
        PopToYYYY->setCurrentIndex(PopFromYYYY->currentIndex());
        PopToMM->setCurrentIndex(PopFromMM->currentIndex());
        ToDate = Results::RangeEndSeconds(chosenText(PopToYYYY), PopToMM->currentIndex());
    }
    DeleteHistoryItems();
    CheckLoad();
}

void Scores::DateTo_Change() {
    if (m_opening) return;
    ToDate = Results::RangeEndSeconds(chosenText(PopToYYYY), PopToMM->currentIndex());
    if (ToDate < FromDate) {
        const QSignalBlocker b1(PopFromYYYY), b2(PopFromMM);
        PopFromYYYY->setCurrentIndex(PopToYYYY->currentIndex());
        PopFromMM->setCurrentIndex(PopToMM->currentIndex());
        FromDate = Results::RangeStartSeconds(chosenText(PopFromYYYY), PopFromMM->currentIndex());
    }
    DeleteHistoryItems();
    CheckLoad();
}

QString Scores::RadioText() const {
    if (!RadioAll->isEnabled()) return {};
    return RadioAll->isChecked() ? QStringLiteral(" (All Attempts)") : QStringLiteral(" (Last Attempt)");
}

void Scores::EnableDisableRetrievePassword() {
    if (!ShowAllView || AlgebraCompKestal::P().bStandardSave) return;
    pushRetrieve->setEnabled(fw::TextEquals(chosenText(ScoreLevel), kLevelStudent) && chosen(PopClassStud));
}

// ---- Loading ------------------------------------------------------------------------

void Scores::CheckLoad() {
    EnableDisableRetrievePassword();
    if (!chosen(PopChapters)) return;
    const bool complete = chosen(ScoreLevel) && chosen(PopClassStud);
    const bool year = ScoreLevel->currentIndex() == 0;
    if (complete || (ShowAllView && year) || !ShowAllView) LoadPrintScores(false);
}

void Scores::LoadPrintScores(bool print) {
    const auto& K = AlgebraCompKestal::P();
    Results::LoadRequest request;
    if (!ShowAllView) {
        request.level = Results::AnalysisLevel::Student;
        request.className = K.gClassName;
        request.studentFileName = K.gStudentName;
    } else {
        if (!chosen(ScoreLevel)) {
            message(this, QStringLiteral("Please select a level of score history analysis."), kTeacher);
            return;
        }
        const int level = ScoreLevel->currentIndex();
        if (level == 1 || level == 2) {
            if (!chosen(PopClassStud)) {
                message(this, QStringLiteral("Please select a Class."), kTeacher);
                return;
            }
            request.level =
                level == 1 ? Results::AnalysisLevel::ClassAggregate : Results::AnalysisLevel::ClassIndividual;
            request.className = chosenText(PopClassStud);
        } else if (level == kStudentRow) {
            if (!chosen(PopClassStud)) {
                message(this, QStringLiteral("Please select a Student Name."), kTeacher);
                return;
            }
            request.level = Results::AnalysisLevel::Student;
            request.className = chosenText(PopClass);
            request.studentFileName =
                fw::Replace(chosenText(PopClassStud), QStringLiteral(", "), QStringLiteral("_"));
        } else {
            request.level = Results::AnalysisLevel::Year;
        }
    }
    if (!chosen(PopChapters)) {
        message(this, QStringLiteral("Please select a Chapter to analyse."),
                QStringLiteral("No Chapter was selected."));
        return;
    }
    const QString chapter = chosenText(PopChapters);
    request.chapterColumn =
        ChangePresentation1::ChapterNumber(0, QStringLiteral("Chapter ") + chapter).IntegerValue();
    DeleteHistoryItems();
    request.chapterCode = fw::Left(ChangePresentation1::ExerChos(1, request.chapterColumn + 1), 4);
    if (request.chapterCode.isEmpty() && fw::InStr(chapter, QStringLiteral(".  Revision")) > 0)
        request.chapterCode = QStringLiteral("QMIS");
    request.allAttempts = RadioAll->isChecked();
    request.fromSeconds = FromDate;
    request.toSeconds = ToDate;
    LoadScore(request, print);
}

void Scores::LoadScore(const std::optional<Results::LoadRequest>& request, bool print) {
    DeleteHistoryItems();
    if (!request) return; // the last load found nothing: nothing to show again
    auto& K = AlgebraCompKestal::P();
    const QString chapter = chosenText(PopChapters);
    const int column = request->chapterColumn;

    // The chapter's exercises, with the saved revision exercises filed under it.
    QStringList names, codes;
    for (int r = 1; r <= 50; ++r) {
        const QString name = ChangePresentation1::ExerChos(r, column);
        if (name.isEmpty()) break;
        names << name;
        codes << ChangePresentation1::ExerChos(r, column + 1);
    }
    QVector<Results::RevisionExercise> revisions;
    for (int r = 0; r <= K.aRevise.Ubound(1) && K.aRevise.Ubound(2) >= 1; ++r)
        revisions.push_back({K.aRevise(r, 0).StringValue(), K.aRevise(r, 1).StringValue()});
    ChapterExercises =
        Results::GetAllChapterExerNames(names, codes, fw::InStr(chapter, QStringLiteral(".  Revision")) > 0,
                                        ChangePresentation1::ChapCodeSetQues(chapter, column), revisions);

    Results::AnalysisInput input;
    input.request = *request;
    input.exercises = ChapterExercises;
    input.onFileColumn = bOnFile;
    input.searchOnFile = bOnFile && K.bShowOnFile;
    input.accountBesideStudent = ShowAllView;
    input.yrStr = K.YrStr;
    input.fileExt = K.sFileExt;
    input.chapterPopText = chapter;
    if (ShowAllView) {
        input.scoresFolder = K.NetworkScoresDir;
        if (input.scoresFolder.IsNull() || !input.scoresFolder.Exists()) {
            if (!K.bNetworkIssueWarning) {
                message(this, QStringLiteral("Network Directory Can't Be Established"),
                        QStringLiteral("Network Issue"),
                        QStringLiteral(
                            "Either no network directory has been set up under Save Options or the network "
                            "is temporarily down.  In the meantime, your own application data directory "
                            "will be used to examine your own scores.  Please consult the teacher manual "
                            "and/or your IT administrator to establish this network feature."));
                K.bNetworkIssueWarning = true;
            }
            input.scoresFolder = K.UserScoresDir;
        }
        input.exerciseFolder = Results::IsUsableFolder(K.NetworkExerDir) ? K.NetworkExerDir : K.UserExerDir;
    } else {
        input.scoresFolder = K.UserScoresDir;
        input.exerciseFolder = K.UserExerDir;
    }
    bool progressShown = false;
    input.progress = [&progressShown](const QString& text) {
        if (!progressShown) {
            InformWindow::Instance()->setWindowTitle(QStringLiteral("Loading Scores..."));
            progressShown = true;
        }
        ChangePresentation1::InformWinMsg(text);
        // A turn for painting only: a choice made during a load would start another.
        UF::EventLoopTurn(UF::Turn::PaintOnly);
    };

    const Results::AnalysisResult result = Results::LoadAnalysis(input);
    if (progressShown) InformWindow::CloseInstance();
    for (const Results::FileFailure& f : result.failures) {
        if (f.contents)
            message(this,
                    QStringLiteral("A scores file was found but you have been refused permission to read its "
                                   "contents.  The file may currently be in use."),
                    QStringLiteral("Read Contents Error"));
        else
            message(this,
                    QStringLiteral(
                        "Unable to read a scores file.  The file may be currently in use or you may have "
                        "insufficent rights to read the file."),
                    QStringLiteral("Read Error"));
        UF::CheckFileLastErrorCode(f.item, f.code);
    }
    // Whose the names' files are, where that is not plain, and what stands at a
    // student's name that could not be read.
    QStringList marked;
    for (const Results::NameAccounts& n : result.names)
        if (n.Marked())
            marked << n.displayName + QStringLiteral(" in ") + n.className + QLatin1Char(' ') + n.Text();
    QStringList notRead;
    for (const Results::NotRead& n : result.notRead)
        notRead << QLatin1Char('"') + n.fileName + QStringLiteral("\" is ") + n.what;
    if (!marked.isEmpty() || !notRead.isEmpty())
        message(
            this, QStringLiteral("Some Names Need Your Attention."), QStringLiteral("Class Folder"),
            (marked.isEmpty()
                 ? QString()
                 : QStringLiteral("The scores under these names are kept by more than one account, or by an "
                                  "account that also keeps scores under another name; the account is the "
                                  "owner of the file:") +
                       fw::kLineEnd + marked.join(fw::kLineEnd) + fw::kLineEnd + fw::kLineEnd) +
                (notRead.isEmpty()
                     ? QString()
                     : QStringLiteral("These could not be read at students' names and are left out:") +
                           fw::kLineEnd + notRead.join(fw::kLineEnd)));
    switch (result.status) {
    case Results::LoadStatus::FolderMissing:
        message(this,
                QStringLiteral(
                    "No Network Save Folder has been set for this computer or it may be disabled for you for "
                    "this session.  Access to results folders may be denied if you logged in incorrectly "
                    "when starting the software.  Please ask the network IT administrator to check that "
                    "the Network Save Folder has been established."),
                kNetworkSaveFolder);
        return;
    case Results::LoadStatus::FolderUnreadable:
        message(this,
                QStringLiteral(
                    "You don't have permission to read the directory currently used to save scores.  This "
                    "may occur in a school network environment.  Please inform the school's IT "
                    "administrator."),
                kNetworkSaveFolder);
        return;
    case Results::LoadStatus::NoMatch:
        message(this, kNoScoresInChapter, kSavedScores);
        return;
    case Results::LoadStatus::NoRecords:
        message(this, kNoScoresInChapter, kSavedScores);
        LastLoad.reset();
        return;
    case Results::LoadStatus::Loaded:
        break;
    }
    if (result.exerciseFolderUnreadable)
        message(this,
                QStringLiteral(
                    "Unable to read the results folder containing exercises.  You may have insufficent "
                    "rights to read the folder."),
                QStringLiteral("Read Error"));
    Grid = result.grid;
    // A new table is in its own order: no column shows a sort.
    m_sortColumn = -1;
    History->horizontalHeader()->setSortIndicatorShown(false);
    showGrid();
    LastLoad = request;
    if (print && Hooks().sendScoresToPrinter) Hooks().sendScoresToPrinter(this);
}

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
    History->setRowCount(0);
    History->setColumnCount(int(Grid.headings.size()));
    History->setHorizontalHeaderLabels(Grid.headings);
    History->setRowCount(int(Grid.rows.size()));
    for (int r = 0; r < Grid.rows.size(); ++r) {
        for (int c = 0; c < Grid.headings.size(); ++c) {
            auto* item = new QTableWidgetItem(Grid.ShownCell(r, c));
            if (c >= 1) item->setTextAlignment(Qt::AlignCenter);
            const bool overallRow = !Grid.studentLayout && Grid.exerciseOfRow.value(r) == 0;
            if (overallRow && c <= Results::kColTime) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            History->setItem(r, c, item);
        }
    }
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
    paintBands();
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

void Scores::paintBands() {
    // The bands are light grounds of their own: their text is black on any desktop.
    for (int r = 0; r < History->rowCount(); ++r)
        for (int c = 0; c < History->columnCount(); ++c)
            if (QTableWidgetItem* item = History->item(r, c)) {
                item->setBackground(BandColour(Results::BandOf(Results::BandTextOfCell(Grid, r, c))));
                item->setForeground(QColor(0, 0, 0));
            }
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
        ScoreLevel->setCurrentIndex(kStudentRow);
        for (int i = 0; i < PopClass->count(); ++i)
            if (fw::TextEquals(PopClass->itemText(i), cls)) PopClass->setCurrentIndex(i);
        for (int i = 0; i < PopClassStud->count(); ++i)
            if (fw::TextEquals(PopClassStud->itemText(i), first)) PopClassStud->setCurrentIndex(i);
        return;
    }
    if (bOnFile && Grid.Cell(row, Results::kColOnFile) == QStringLiteral("Yes")) {
        const fw::FolderItem folder =
            ShowAllView && usableReadable(K.NetworkExerDir) ? K.NetworkExerDir : K.UserExerDir;
        const QString fileName = Grid.Cell(row, Results::kColFileName);
        const std::optional<Results::LoadRequest> again = LastLoad;
        if (usableReadable(folder)) {
            for (const QString& name : folder.EntryNames())
                if (fw::TextEquals(name, fileName)) {
                    if (Hooks().openSavedSet) Hooks().openSavedSet(folder.Child(name));
                    if (!isVisible()) show();
                    break;
                }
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
    History->scrollTo(History->model()->index(r, c));
    History->setFocus(Qt::OtherFocusReason);
}

// ---- Buttons ------------------------------------------------------------------------

void Scores::pushRetrieve_Action() {
    const QString cls = chosenText(PopClass);
    const QString student = chosenText(PopClassStud);
    RetrieveWindow* w = RetrieveWindow::Instance(cls, student, this);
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
        self->ScoreLevel->setCurrentIndex(kStudentRow);
    });
    w->setWindowModality(Qt::WindowModal);
    w->show();
}

void Scores::pushPrint_Action() {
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
    if (file.IsNull()) return;
    if (!Results::CanWriteFile(file)) {
        message(this, kSaveError, kFileSaveError,
                QStringLiteral(
                    "An error has occurred.  Cannot export scores to specified directory.  The likely "
                    "cause of this error is the current user login does not have write permission access "
                    "to the directory specified or the file name selected currently exists and the file is "
                    "being used by another program or user."));
        return;
    }
    int code = 0;
    if (!Results::WriteCsvFile(file, Results::AnalysisCsvText(titles, Grid.headings, Grid.ShownRows()),
                               &code)) {
        message(this, kSaveError, kFileSaveError,
                QStringLiteral(
                    "A write error occurred whilst exporting scores data to a file.  The likely cause of "
                    "this error is the file name selected currently exists and the file is being used by "
                    "another program or user."));
        UF::CheckFileLastErrorCode(file, code);
    }
}

void Scores::pushOptionsOrExport_Action() {
    SaveOptions* w = SaveOptions::Instance(this);
    w->show();
    w->raise();
}

void Scores::pushExit_Action() {
    KeepFromDate();
    close();
}

void Scores::KeepFromDate() {
    const double now = fw::Date().TotalSeconds();
    if (FromDate != dPrefDate && FromDate < now)
        ChangePresentation1::SetPreference(QStringLiteral("LastDate"), QStringLiteral("LastDatePref"),
                                           fw::Variant(double(qint64(FromDate))));
}

void Scores::closeEvent(QCloseEvent* e) {
    QMainWindow::closeEvent(e);
    if (e->isAccepted()) TopicsScreen::Instance()->show();
}
