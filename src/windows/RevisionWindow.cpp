#include "RevisionWindow.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "Catalogue.h"
#include "ControlStructure.h"
#include "Controls.h"
#include "CycleUi.h"
#include "DefaultFolders.h"
#include "Folders.h"
#include "Messages.h"
#include "PWord.h"
#include "RandomVariables.h"
#include "ResultsFiles.h"
#include "ResultsHooks.h"
#include "TopicsScreen.h"
#include "WindowPlacement.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

QPointer<MiscQuestions>& instanceSlot() {
    static QPointer<MiscQuestions> slot;
    return slot;
}

constexpr int kColumns = 6;
constexpr int kCodeColumn = 4;

// Items of a pop-up, none chosen, without running its change handling.
void fillQuietly(QComboBox* popup, const QStringList& rows, int chosen) {
    const QSignalBlocker block(popup);
    popup->clear();
    popup->addItems(rows);
    popup->setCurrentIndex(chosen);
}

QStringList numbers(int from, int to) {
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << fw::CStr(n);
    return list;
}

int valueOf(const QString& text) {
    return fw::ToInteger(fw::Val(text));
}

const QString kWarning = QStringLiteral("Warning");

} // namespace

// ---- Making the window -----------------------------------------------------------------

MiscQuestions::Services& MiscQuestions::Hooks() {
    // The cycle's interface and saving are those the program installed at start-up.
    static Services services{[] {
        ControlStructure::RunLoadedSet(&Results::CallShowQuestionsWindow);
    }};
    return services;
}

MiscQuestions* MiscQuestions::Instance() {
    if (!instanceSlot()) instanceSlot() = new MiscQuestions();
    return instanceSlot();
}

MiscQuestions* MiscQuestions::Existing() {
    return instanceSlot();
}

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
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Create Revision Material..."));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    m_clock.start();
    buildControls();
    if (App* app = App::Instance()) {
        app->Menus().InstallOn(this);
        installMenuHandlers();
    }
    Open();
}

void MiscQuestions::buildControls() {
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("MiscQuestionsContent"));
    Controls::SetOwnGround(m_content, QColor(128, 255, 255));
    setCentralWidget(m_content);
    m_content->resize(kDesignWidth, kDesignHeight);
    m_laidOutSize = QSize(kDesignWidth, kDesignHeight);

    enum Edge { L = 1, T = 2, R = 4, B = 8 };
    auto place = [this](QWidget* w, const char* name, int left, int top, int width, int height, int edges) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(left, top, width, height);
        m_anchors.append({w, bool(edges & L), bool(edges & T), bool(edges & R), bool(edges & B)});
        return w;
    };
    auto label = [&](const char* name, const QString& text, Qt::Alignment align, int l, int t, int w, int h,
                     int edges) {
        auto* s = new CrossPlatformStatic(text, m_content);
        place(s, name, l, t, w, h, edges);
        s->setAlignment(align | Qt::AlignVCenter);
        return s;
    };
    auto popup = [&](const char* name, int l, int t, int w, int h, int edges) {
        auto* p = new CrossPlatPopupMenu(m_content);
        place(p, name, l, t, w, h, edges);
        return p;
    };
    auto button = [&](const char* name, const QString& text, int l, int t, int w, int h, int edges) {
        auto* b = new CrossPlatPushButtonFont(text, m_content);
        place(b, name, l, t, w, h, edges);
        return b;
    };
    auto radio = [&](const char* name, const QString& text, int l, int t, int w, int h) {
        auto* r = new CrossRadioButton(text, m_content);
        place(r, name, l, t, w, h, L | T);
        return r;
    };
    const Qt::Alignment right = Qt::AlignRight, left = Qt::AlignLeft, centre = Qt::AlignHCenter;

    PushOK = new CrossPlatformPushButton(QStringLiteral("&Preview"), m_content);
    place(PushOK, "PushOK", 712, 484, 68, 23, R | B);
    // Alt+X, as Exit on every window: Alt+E opens the Edit menu.
    PushCancel = new CrossPlatformPushButton(QStringLiteral("E&xit"), m_content);
    place(PushCancel, "PushCancel", 388, 484, 68, 23, R | B);
    StaticEndQues =
        label("StaticEndQues", QStringLiteral("E&nd at Question:"), right, 250, 386, 105, 22, L | B);
    StaticStartQues =
        label("StaticStartQues", QStringLiteral("Start at &Question:"), right, 20, 386, 130, 22, L | B);
    PopStartQues = popup("PopStartQues", 158, 386, 80, 20, L | B);
    PopEndQues = popup("PopEndQues", 363, 386, 80, 20, L | B);
    StateCreate = label("StateCreate", QStringLiteral("Type:"), left, 20, 14, 60, 20, L | T);
    RadioInteractive = radio("RadioInteractive", QStringLiteral("Interactive Questions"), 120, 14, 165, 20);
    RadioExample = radio("RadioExample", QStringLiteral("Example Sheet"), 297, 14, 120, 20);
    // Qt shows "&&" as one ampersand, as the captions ask.
    RadioWorkAndSol = radio("RadioWorkAndSol", QStringLiteral("Worksheet && Solutions"), 447, 14, 160, 20);
    RadioTest = radio("RadioTest", QStringLiteral("Test && Solutions"), 631, 14, 130, 20);
    RadioInteractive->setChecked(true);
    Separator1 = new QFrame(m_content);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    place(Separator1, "Separator1", 20, 46, 760, 4, L | T | R);
    StaticChapter = label("StaticChapter", QStringLiteral("Chap&ter:"), right, 90, 322, 60, 22, L | B);
    StaticExer = label("StaticExer", QStringLiteral("Exerc&ise:"), right, 90, 354, 60, 22, L | B);
    PopupChapter = popup("PopupChapter", 158, 322, 450, 20, L | B);
    PopupExer = popup("PopupExer", 158, 354, 450, 20, L | B);
    PushAdd = button("PushAdd", QStringLiteral("&Add"), 158, 450, 80, 23, L | B);
    // Alt+V: Alt+R opens the Results menu.
    PushRemove = button("PushRemove", QStringLiteral("Remo&ve"), 700, 386, 80, 23, R | B);

    ListSelections = new QTableWidget(0, kColumns, m_content);
    place(ListSelections, "ListSelections", 20, 96, 760, 214, L | T | R | B);
    ListSelections->setHorizontalHeaderLabels({QStringLiteral("Chapter"), QStringLiteral("Exercise"),
                                               QStringLiteral("Start"), QStringLiteral("End"), QString(),
                                               QStringLiteral("Marks")});
    ListSelections->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListSelections->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListSelections->setSelectionMode(QAbstractItemView::SingleSelection);
    ListSelections->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListSelections->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListSelections->setSortingEnabled(false);
    ListSelections->verticalHeader()->hide();
    ListSelections->setDragEnabled(false);
    QHeaderView* header = ListSelections->horizontalHeader();
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // "200,*,50,50,0,50": the exercise column takes what the others leave.
    const int widths[kColumns] = {200, 0, 50, 50, 0, 50};
    for (int c = 0; c < kColumns; ++c) {
        header->setSectionResizeMode(c, c == 1 ? QHeaderView::Stretch : QHeaderView::Fixed);
        if (c != 1) ListSelections->setColumnWidth(c, widths[c]);
    }
    ListSelections->setColumnHidden(kCodeColumn, true);
    for (int c : {2, 3, 5})
        ListSelections->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignCenter);

    StaticHeading1 = label("StaticHeading1", QStringLiteral("Na&me:"), right, 501, 62, 50, 22, L | T);
    EditHeading1 = new CrossPlatformEditfield(m_content);
    place(EditHeading1, "EditHeading1", 560, 62, 220, 22, L | T | R);
    PopupAssign = popup("PopupAssign", 138, 62, 220, 20, L | T);
    PushSaveTemp = button("PushSaveTemp", QStringLiteral("&Save Template..."), 590, 484, 110, 23, R | B);
    PushOpenTemp = button("PushOpenTemp", QStringLiteral("&Open Template..."), 468, 484, 110, 23, R | B);
    StaticAssign =
        label("StaticAssign", QStringLiteral("Assi&gn to Chapter:"), right, 20, 62, 110, 22, L | T);
    PushMoveUp = button("PushMoveUp", QStringLiteral("Move &Up"), 700, 322, 80, 23, R | B);
    PushMoveDown = button("PushMoveDown", QStringLiteral("Move &Down"), 700, 354, 80, 23, R | B);
    PushClearAll = button("PushClearAll", QStringLiteral("C&lear All"), 700, 418, 80, 23, R | B);
    StaticTotal = label("StaticTotal", QStringLiteral("Total Questions:  0"), centre, 468, 386, 140, 22, L | B);
    StaticMarks =
        label("StaticMarks", QStringLiteral("Test Mar&ks/Question:"), right, 20, 418, 130, 22, L | B);
    PopupMarks = popup("PopupMarks", 158, 418, 80, 20, L | B);
    StaticNumber = label("StaticNumber", QStringLiteral("No:"), right, 366, 62, 35, 22, L | T);
    PopupAssNumber = popup("PopupAssNumber", 409, 62, 80, 20, L | T);
    PushModify = button("PushModify", QStringLiteral("Modif&y"), 250, 450, 80, 23, L | B);
    StaticTotalMarks =
        label("StaticTotalMarks", QStringLiteral("Total Test Marks:  0"), centre, 468, 418, 140, 22, L | B);
    // Bold through its font: a style sheet would cut the caption off from its window's colours.
    QFont bold = StateCreate->font();
    bold.setBold(true);
    StateCreate->setFont(bold);

    // The controls open now, before the window does, as they do in the framework: the
    // standard buttons become 68 x 20, the others take height 20 and the standard text
    // size. The list of selections shows its rows in that size too.
    for (QObject* o : m_content->children()) {
        QShowEvent opening;
        if (o->isWidgetType()) QCoreApplication::sendEvent(o, &opening);
    }
    Controls::SetTextSize(ListSelections, Controls::kStandardTextSize);
    ListSelections->horizontalHeader()->setFont(ListSelections->font());
    PushOK->setDefault(true);
    PushOK->setAutoDefault(true);
    // The rows of selections are chosen with the arrows; Tab moves on.
    ListSelections->setTabKeyNavigation(false);

    // A screen reader names each field by its label.
    Controls::NameByLabel(StaticAssign, PopupAssign);
    Controls::NameByLabel(StaticNumber, PopupAssNumber);
    Controls::NameByLabel(StaticHeading1, EditHeading1);
    Controls::NameByLabel(StaticChapter, PopupChapter);
    Controls::NameByLabel(StaticExer, PopupExer);
    Controls::NameByLabel(StaticStartQues, PopStartQues);
    Controls::NameByLabel(StaticEndQues, PopEndQues);
    Controls::NameByLabel(StaticMarks, PopupMarks);
    ListSelections->setAccessibleName(QStringLiteral("Selections"));

    // Tab follows the layout: row by row from the top, each row from the left.
    const std::initializer_list<QWidget*> tabOrder = {
        RadioInteractive, RadioExample,   RadioWorkAndSol, RadioTest,    PopupAssign,  PopupAssNumber,
        EditHeading1,     ListSelections, PopupChapter,    PushMoveUp,   PopupExer,    PushMoveDown,
        PopStartQues,     PopEndQues,     PushRemove,      PopupMarks,   PushClearAll, PushAdd,
        PushModify,       PushCancel,     PushSaveTemp,    PushOpenTemp, PushOK};
    for (auto it = tabOrder.begin(); it + 1 != tabOrder.end(); ++it)
        QWidget::setTabOrder(*it, *(it + 1));

    // The pop-ups that fill themselves when made.
    fillQuietly(PopupMarks, numbers(1, 10), 0);
    fillQuietly(PopupAssNumber, numbers(1, 50), -1);

    connect(PushOK, &QPushButton::clicked, this, [this] { PushOK_Action(); });
    connect(PushCancel, &QPushButton::clicked, this, [this] { PushCancel_Action(); });
    connect(PopStartQues, &QComboBox::currentIndexChanged, this, [this] { PopStartQues_Change(); });
    connect(PopEndQues, &QComboBox::currentIndexChanged, this, [this] { PopEndQues_Change(); });
    connect(RadioInteractive, &QRadioButton::clicked, this, [this] { RadioInteractive_Action(); });
    connect(RadioExample, &QRadioButton::clicked, this, [this] { RadioExample_Action(); });
    connect(RadioWorkAndSol, &QRadioButton::clicked, this, [this] { RadioWorkAndSol_Action(); });
    connect(RadioTest, &QRadioButton::clicked, this, [this] { RadioTest_Action(); });
    connect(PopupChapter, &QComboBox::currentIndexChanged, this, [this] { PopupChapter_Change(); });
    connect(PopupExer, &QComboBox::currentIndexChanged, this, [this] { PopupExer_Change(); });
    connect(PushAdd, &QPushButton::clicked, this, [this] { PushAdd_Action(); });
    connect(PushRemove, &QPushButton::clicked, this, [this] { PushRemove_Action(); });
    connect(ListSelections, &QTableWidget::cellClicked, this,
            [this](int r, int c) { ListSelections_CellClick(r, c); });
    connect(ListSelections, &QTableWidget::itemSelectionChanged, this, [this] { ListSelections_Change(); });
    connect(EditHeading1, &QLineEdit::textChanged, this, [this] { EditHeading1_TextChange(); });
    connect(PopupAssign, &QComboBox::currentIndexChanged, this, [this] { PopupAssign_Change(); });
    connect(PushSaveTemp, &QPushButton::clicked, this, [this] { PushSaveTemp_Action(); });
    connect(PushOpenTemp, &QPushButton::clicked, this, [this] { PushOpenTemp_Action(); });
    connect(PushMoveUp, &QPushButton::clicked, this, [this] { PushMoveUp_Action(); });
    connect(PushMoveDown, &QPushButton::clicked, this, [this] { PushMoveDown_Action(); });
    connect(PushClearAll, &QPushButton::clicked, this, [this] { PushClearAll_Action(); });
    connect(PopupAssNumber, &QComboBox::currentIndexChanged, this, [this] { PopupAssNumber_Change(); });
    connect(PushModify, &QPushButton::clicked, this, [this] { PushModify_Action(); });
    m_content->installEventFilter(this);
    ListSelections->installEventFilter(this);
}

void MiscQuestions::installMenuHandlers() {
    AppMenus& menus = App::Instance()->Menus();
    menus.SetWindowHandler(this, QStringLiteral("MainMenuSave"), [this] { SaveMiscTemplate(); });
    menus.SetWindowHandler(this, QStringLiteral("MainMenuOpen"), [this] { OpenMiscTemplate(); });
    menus.SetWindowHandler(this, QStringLiteral("MenuWindowMinimise"), [this] { showMinimized(); });
    menus.SetWindowHandler(this, QStringLiteral("MenuWindowZoom"), [this] { showMaximized(); });
}

void MiscQuestions::Open() {
    auto& K = AlgebraCompKestal::P();
    if (TopicsScreen* topics = TopicsScreen::Existing()) topics->hide();
    PopupExer->setEnabled(false);
    StaticExer->setEnabled(false);
    K.bQues = true;
    K.bEg = K.bWsh = K.bSol = false;
    QStringList chapters;
    ChangePresentation1::AddChapterNames(chapters);
    fillQuietly(PopupAssign, chapters, int(chapters.size()) - 1);
    iChapAssignIndex = iCurrAssignIndex = int(chapters.size()) - 1;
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
    followSize();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ChangePresentation1::SetWinFitEntire(this);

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

bool MiscQuestions::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_content && e->type() == QEvent::Resize) followSize();
    // A row that has the focus is the row Remove, Move Up and Move Down act on: the focus
    // coming to the table by the keyboard chooses its current row (the first when none
    // is), as a click would.
    if (watched == ListSelections && e->type() == QEvent::FocusIn && ListSelections->rowCount() > 0 &&
        SelectedRow() < 0) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason)
            selectRow(std::max(ListSelections->currentRow(), 0));
    }
    return QMainWindow::eventFilter(watched, e);
}

void MiscQuestions::followSize() {
    if (m_content->size() == m_laidOutSize) return;
    applyAnchors(m_laidOutSize, m_content->size());
    m_laidOutSize = m_content->size();
    PosPushButtons();
}

void MiscQuestions::fitCaptions() {
    Controls::FitTexts(m_content);
}

void MiscQuestions::applyAnchors(const QSize& from, const QSize& to) {
    const int dx = to.width() - from.width();
    const int dy = to.height() - from.height();
    for (const Anchor& a : m_anchors) {
        QRect g = a.control->geometry();
        if (a.right && a.left)
            g.setWidth(g.width() + dx);
        else if (a.right)
            g.moveLeft(g.left() + dx);
        if (a.bottom && a.top)
            g.setHeight(g.height() + dy);
        else if (a.bottom)
            g.moveTop(g.top() + dy);
        a.control->setGeometry(g);
    }
}

void MiscQuestions::PosPushButtons() {
    const int w = m_content->width();
    ChangePresentation1::PushButOKPos(PushOK, m_content);
    PushCancel->move(PushOK->x() - 36 - PushCancel->width() - PushSaveTemp->width() - PushOpenTemp->width(),
                     PushCancel->y());
    PushSaveTemp->move(PushCancel->x() + PushCancel->width() + 12, PushSaveTemp->y());
    PushOpenTemp->move(PushSaveTemp->x() + PushSaveTemp->width() + 12, PushOpenTemp->y());
    for (QWidget* b : {PushMoveUp, PushMoveDown, PushRemove, PushClearAll})
        b->move(w - b->width() - 20, b->y());
}

// ---- Rows --------------------------------------------------------------------------------

QVector<RevisionSelections::Row> MiscQuestions::Rows() const {
    QVector<RevisionSelections::Row> rows;
    auto cell = [this](int r, int c) {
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

void MiscQuestions::setRow(int row, const RevisionSelections::Row& cells) {
    const QString texts[kColumns] = {cells.chapter,        cells.exercise, fw::CStr(cells.start),
                                     fw::CStr(cells.end), cells.code,     fw::CStr(cells.marks)};
    for (int c = 0; c < kColumns; ++c) {
        auto* item = new QTableWidgetItem(texts[c]);
        if (c == 2 || c == 3 || c == 5) item->setTextAlignment(Qt::AlignCenter);
        ListSelections->setItem(row, c, item);
    }
}

int MiscQuestions::SelectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = ListSelections->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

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

void MiscQuestions::showOverlap(int row) {
    const auto r = Rows().at(row);
    ChangePresentation1::ResComWithin(
        this, QStringLiteral("Overlapping Exercise Selections."), QStringLiteral("Amend New Selection"),
        QStringLiteral("A previous entry is for Chapter ") + r.chapter + QStringLiteral(", Exercise ") + r.exercise +
            QStringLiteral(", from Question ") + fw::CStr(r.start) + QStringLiteral(" to Question ") +
            fw::CStr(r.end) +
            QStringLiteral(".  The question range you have just attempted to add overlaps with this entry.  "
                           "Please ensure that the range of questions does not overlap for the same exercise."));
}

void MiscQuestions::PopupChapter_Change() {
    if (PopupChapter->currentIndex() < 0) return;
    StaticExer->setEnabled(true);
    PopupExer->setEnabled(true);
    ChapNum = ChangePresentation1::ChapterNumber(0, QStringLiteral("Chapter ") + PopupChapter->currentText())
                  .IntegerValue();
    QStringList exercises;
    for (int i = 1; i <= 50; ++i) {
        const QString title = ChangePresentation1::ExerChos(i, ChapNum);
        if (!title.isEmpty()) exercises << title;
    }
    fillQuietly(PopupExer, exercises, -1);
    // No exercise is chosen now: the range and Add follow.
    PopupExer_Change();
}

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
    TempSetQues = AlgebraCompKestal::P().SetQuestion;
    PushAdd->setEnabled(place >= 0);
    CheckEnableModify();
}

void MiscQuestions::PopStartQues_Change() {
    if (valueOf(PopEndQues->currentText()) < valueOf(PopStartQues->currentText()))
        PopEndQues->setCurrentIndex(PopStartQues->currentIndex());
}

void MiscQuestions::PopEndQues_Change() {
    if (valueOf(PopEndQues->currentText()) < valueOf(PopStartQues->currentText()))
        PopStartQues->setCurrentIndex(PopEndQues->currentIndex());
}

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
        selectRow(at);
        ListSelections->scrollToItem(ListSelections->item(at, 0));
        ListSelections->clearSelection();
    } else {
        ListSelections->insertRow(selected);
        setRow(selected, row);
        selectRow(selected + 1);
    }
    bHasSavedTemplate = false;
    CheckButtonStates();
    bGetNumberOfQuestions();
    CheckAssignChapter();
}

void MiscQuestions::PushModify_Action() {
    const int selected = SelectedRow();
    if (selected < 0) return;
    const RevisionSelections::Row row = candidateRow();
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
    selectRow(after == 0 ? -1 : fw::Min(selected, after - 1));
    if (after != before) {
        bHasSavedTemplate = false;
        CheckButtonStates();
        bGetNumberOfQuestions();
        CheckAssignChapter();
    }
}

void MiscQuestions::SwapRows(int offset, int row) {
    const int a = row + offset;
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
    if (bHasSavedTemplate) {
        ClearMiscTemplate();
        bHasSavedTemplate = false;
    } else if (ChangePresentation1::DialogYesNo(
                   QStringLiteral("Delete Revision Template Contents."),
                   QStringLiteral("This revision template contains unsaved changes.  Are you sure you wish to "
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

qint64 MiscQuestions::ticks() const {
    return m_clock.elapsed() * 60 / 1000 + 1;
}

void MiscQuestions::ListSelections_CellClick(int row, int) {
    const qint64 now = ticks();
    if (iLastClickTicks > 0 && now - iLastClickTicks <= UF::RetrieveDbleClickTime() && row >= 0 &&
        row < ListSelections->rowCount()) {
        const RevisionSelections::Row cells = Rows().at(row);
        ChangePresentation1::PopUpFindMatch(cells.chapter, PopupChapter);
        ChangePresentation1::PopUpFindMatch(cells.exercise, PopupExer);
        TempSetQues = cells.code;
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
    PushRemove->setEnabled(selected >= 0);
    PushMoveUp->setEnabled(selected > 0);
    PushMoveDown->setEnabled(selected >= 0 && selected < count - 1);
    CheckEnablePushClearAll();
    CheckEnableModify();
}

void MiscQuestions::CheckEnablePushClearAll() {
    PushClearAll->setEnabled(ListSelections->rowCount() > 0 || !EditHeading1->text().isEmpty());
}

void MiscQuestions::CheckEnableModify() {
    const int selected = SelectedRow();
    if (selected < 0) {
        PushModify->setEnabled(false);
        return;
    }
    PushModify->setEnabled(fw::TextEquals(Rows().at(selected).exercise, PopupExer->currentText()) &&
                           PopupExer->currentIndex() >= 0);
}

bool MiscQuestions::bGetNumberOfQuestions() {
    auto& K = AlgebraCompKestal::P();
    const auto totals = RevisionSelections::Count(Rows());
    K.NumberOfQuestions = totals.questions;
    K.TotalMarks = totals.marks;
    StaticTotal->setText(QStringLiteral("Total Questions:  ") + fw::CStr(totals.questions));
    StaticTotalMarks->setText(QStringLiteral("Total Test Marks:  ") + fw::CStr(totals.marks));
    if (K.bEg) QuestionsToExamples();
    if (totals.questions <= RevisionSelections::kMaxQuestions) return true;
    ChangePresentation1::ResComWithin(this, QStringLiteral("Too Many Questions."),
                                      QStringLiteral("Adjustments Required."),
                                      QStringLiteral("Please reduce the total number of questions to 50 or less."));
    return false;
}

void MiscQuestions::CheckAssignChapter() {
    const RevisionSelections::Assignment now = RevisionSelections::CheckAssignChapter(
        Rows(), AssignEntries(), {iChapAssignIndex, iCurrAssignIndex});
    iChapAssignIndex = now.chap;
    iCurrAssignIndex = now.curr;
    if (PopupAssign->currentIndex() != iCurrAssignIndex)
        PopupAssign->setCurrentIndex(iCurrAssignIndex);
}

bool MiscQuestions::bUserSelectionsOK() {
    if (PopupAssNumber->currentIndex() < 0) {
        ChangePresentation1::ResComWithin(
            this, QStringLiteral("Assign a Number to the Exercise, Example Sheet or Worksheet."),
            QStringLiteral("Assign a Number"),
            QStringLiteral("Please assign a number to your revision template.  This number is used in the name of "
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
            QStringLiteral("Please give your revision template a meaningful name.\n\n\"Revision\" might be "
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

void MiscQuestions::PopupAssign_Change() {
    const int last = PopupAssign->count() - 1;
    const bool hasRows = ListSelections->rowCount() > 0;
    if (hasRows) {
        bHasSavedTemplate = false;
        if (!RevisionSelections::AssignAllowed(true, PopupAssign->currentIndex(), iChapAssignIndex, last)) {
            ChangePresentation1::ResComWithin(
                this, QStringLiteral("Assign to Chapter Choices"), kWarning,
                QStringLiteral("You may only assign this revision template to a chapter if that chapter is the "
                               "source of all questions chosen or you may assign the template to the Revision "
                               "chapter."));
            PopupAssign->setCurrentIndex(iCurrAssignIndex);
        }
    }
    iCurrAssignIndex = PopupAssign->currentIndex();
    if (!hasRows && iCurrAssignIndex >= 0 && iCurrAssignIndex != last)
        PopupChapter->setCurrentIndex(iCurrAssignIndex);
}

void MiscQuestions::PopupAssNumber_Change() {
    bHasSavedTemplate = false;
}

// ---- Templates -------------------------------------------------------------------------

RevisionTemplate::Template MiscQuestions::CurrentTemplate() const {
    RevisionTemplate::Template t;
    t.interactive = RadioInteractive->isChecked();
    t.example = RadioExample->isChecked();
    t.worksheet = RadioWorkAndSol->isChecked();
    t.test = RadioTest->isChecked();
    t.name = EditHeading1->text();
    t.assignIndex = PopupAssign->currentIndex();
    t.assignCode = RevisionSelections::ChapterCode(t.assignIndex, AssignEntries());
    t.assignNumber = PopupAssNumber->currentText();
    t.rows = Rows();
    t.chapAssignIndex = iChapAssignIndex;
    t.currAssignIndex = iCurrAssignIndex;
    return t;
}

void MiscQuestions::PushSaveTemp_Action() {
    SaveMiscTemplate();
}

void MiscQuestions::PushOpenTemp_Action() {
    OpenMiscTemplate();
}

void MiscQuestions::CheckForUnsavedTemplateData(const QString& verb) {
    if (ListSelections->rowCount() == 0 || bHasSavedTemplate) return;
    const std::optional<bool> save = ChangePresentation1::DialogYesNoAnswer(
        QStringLiteral("Save Revision Template Data?"),
        QStringLiteral("The current revision template data has not been saved.  If you ") + verb +
            QStringLiteral(" without saving, then this data will be lost.  Do you wish to save the template "
                           "data?"),
        kWarning, QStringLiteral("Yes"), QStringLiteral("No"), true, this);
    // Only a No lets the rows go; without an answer they stay unsaved, and whatever
    // asked (closing, opening another template) does not happen.
    if (!save) return;
    if (*save)
        SaveMiscTemplate();
    else
        bHasSavedTemplate = true;
}

namespace {

bool usable(const fw::FolderItem& f, bool write) {
    return !f.IsNull() && f.Exists() && f.Directory() && (write ? f.IsWriteable() : f.IsReadable());
}

// The location question. The cancel role (Escape, the close box) is the button that
// does nothing; the network folder is the alternative.
enum class Location { User, Network, None };
Location askLocation(QObject* window, const QString& message, const QString& title, const QString& explanation) {
    const QString answer =
        ChangePresentation1::Dialog3Buttons(window, message, explanation, title, QStringLiteral("User Folder"),
                                            QStringLiteral("Network Folder"), QStringLiteral("Cancel"));
    if (answer == QStringLiteral("Action")) return Location::User;
    if (answer == QStringLiteral("Altern")) return Location::Network;
    return Location::None;
}

} // namespace

void MiscQuestions::SaveMiscTemplate() {
    if (!bUserSelectionsOK()) return;
    auto& K = AlgebraCompKestal::P();
    if (!usable(K.UserMiscDir, true)) K.UserMiscDir = UF::CrossPlatDocFolder();
    if (K.bSaveFilesToNetwork && usable(K.NetworkMiscDir, true)) {
        const Location where = askLocation(
            this, QStringLiteral("Save Revision Template Location."), QStringLiteral("Save Location..."),
            QStringLiteral("You may save the revision template to a user documents folder with \"User Folder\".  As "
                           "the networking feature has been enabled for your computer, you may also save the "
                           "template to the standard network folder for revision templates.  This will provide "
                           "students with an extra interactive revision exercise and provide other teachers "
                           "with access to your template."));
        if (where == Location::User) {
            K.sWhichFolder = QStringLiteral("UserMiscDir");
            ExportMiscTemplate(K.UserMiscDir);
        } else if (where == Location::Network) {
            K.sWhichFolder.clear();
            bHasExportedTemplate = false;
            ExportMiscTemplate(K.NetworkMiscDir);
            ChangePresentation1::GetSavedMiscExerInfo(true);
            if (bHasExportedTemplate)
                ChangePresentation1::ResComWithin(
                    this, QStringLiteral("New Interactive Exercise Available."), QStringLiteral("Note"),
                    QStringLiteral("The new interactive exercise should appear in the chapter it was assigned to "
                                   "under the exercise number and name that you used for the template.  Students "
                                   "can attempt this exercise when they next start Year ") +
                        K.YrStr +
                        QStringLiteral(" Velquin.  However, you may exit the Create Revision Material window now "
                                       "to see if the exercise has been added."));
        }
        return;
    }
    if (ChangePresentation1::DialogYesNo(
            QStringLiteral("Save Revision Template."),
            QStringLiteral("Do you wish to save the revision template to a user document folder?  Please note, the "
                           "networking feature has not been enabled for your computer or the network is currently "
                           "down.  To enable it, please consult your teacher manual or your IT administrator."),
            QStringLiteral("Save Template..."), QStringLiteral("Yes"), QStringLiteral("No"), true, this)) {
        K.sWhichFolder = QStringLiteral("UserMiscDir");
        ExportMiscTemplate(K.UserMiscDir);
    }
}

fw::FolderItem MiscQuestions::KeepUnsavedTemplate() {
    if (ListSelections->rowCount() == 0 || bHasSavedTemplate) return {};
    // Only the checks of a save that show nothing: a template of more questions than a
    // set may hold cannot be kept as it stands.
    if (RevisionSelections::Count(Rows()).questions > RevisionSelections::kMaxQuestions) return {};
    RevisionTemplate::Template t = CurrentTemplate();
    if (PopupAssNumber->currentIndex() < 0)
        t.assignNumber = PopupAssNumber->count() > 0 ? PopupAssNumber->itemText(0) : QStringLiteral("1");
    if (t.name.trimmed().isEmpty() || RevisionTemplate::CheckTypedName(t.name))
        t.name = QStringLiteral("Unsaved Template");
    auto& K = AlgebraCompKestal::P();
    fw::FolderItem folder = K.UserMiscDir;
    if (!usable(folder, true)) {
        folder = UF::CrossPlatDocFolder();
        if (!folder.IsNull() && !folder.Exists()) QDir().mkpath(folder.Path());
    }
    if (!usable(folder, true)) return {};
    const QString suggested = RevisionTemplate::SuggestedFileName(t, K.YrStr);
    const QString stem = suggested.left(suggested.size() - 4); // without ".txt"
    const QByteArray bytes = RevisionTemplate::FileContent(t).toUtf8();
    // Never over another file: the first free of the suggested name, "..._2.txt", ...
    for (int n = 1; n <= 100; ++n) {
        const fw::FolderItem file =
            folder.Child(n == 1 ? suggested : stem + QStringLiteral("_") + QString::number(n) + QStringLiteral(".txt"));
        if (file.IsNull()) return {};
        const int code = fw::WriteNewFile(file, bytes);
        if (code == fw::kNoError) {
            bHasSavedTemplate = true;
            return file;
        }
        if (code != fw::kAccessDenied || !file.Exists()) return {};
    }
    return {};
}

void MiscQuestions::ExportMiscTemplate(const fw::FolderItem& folder) {
    auto& K = AlgebraCompKestal::P();
    const RevisionTemplate::Template t = CurrentTemplate();
    Results::SaveFileRequest request;
    request.initialFolder = folder;
    request.suggestedName = RevisionTemplate::SuggestedFileName(t, K.YrStr);
    request.title = QStringLiteral("Save As...");
    request.prompt = QStringLiteral("Save Revision Template As...");
    request.filterName = QStringLiteral("Text");
    request.extension = QStringLiteral(".txt");
    const fw::FolderItem file = Results::Dialogs().ChooseSaveFile(request);
    if (file.IsNull()) return;
    // The save dialog has already asked the teacher whether a file of that name is to be
    // replaced, so nothing more is asked here.
    const bool exists = file.Exists();
    // Only a regular file is ever replaced: a named pipe, a socket or a device in its
    // place is refused.
    if (!Results::CanWriteFile(file)) {
        ChangePresentation1::ResComWithin(
            this, QStringLiteral("Write Permission is Denied under this User Login"), kWarning,
            QStringLiteral("You do not have permission to save to ") + UF::DisplayPath(file) +
                QStringLiteral(".  Please notify your network administrator of this problem."));
        return;
    }
    if (const auto problem = RevisionTemplate::Write(file, t, exists)) {
        ChangePresentation1::ResComWithin(this, problem->message, problem->title, problem->explanation);
        return;
    }
    bHasSavedTemplate = true;
    bHasExportedTemplate = true;
    ChangePresentation1::UpdateDefaultFolder(folder, file.Parent());
}

void MiscQuestions::OpenMiscTemplate() {
    CheckForUnsavedTemplateData(QStringLiteral("open"));
    if (!bHasSavedTemplate && ListSelections->rowCount() > 0) return;
    auto& K = AlgebraCompKestal::P();
    const bool network = K.bSaveFilesToNetwork && usable(K.NetworkMiscDir, false);
    if (!usable(K.UserMiscDir, false)) K.UserMiscDir = UF::CrossPlatDocFolder();
    const bool user = usable(K.UserMiscDir, false);
    if (!user) {
        openWithoutDocumentsFolder(network);
        bGetNumberOfQuestions();
        CheckEnablePushClearAll();
        return;
    }
    if (user && network) {
        const Location where = askLocation(
            this, QStringLiteral("Open Revision Template Location."), QStringLiteral("Open Location..."),
            QStringLiteral("You may open a revision template from a user documents folder or the standard network "
                           "revision folder.  Note that template files stored in the network revision folder "
                           "create extra revision exercises for students."));
        if (where == Location::User) {
            K.sWhichFolder = QStringLiteral("UserMiscDir");
            ImportMiscTemplate(K.UserMiscDir);
        } else if (where == Location::Network) {
            K.sWhichFolder.clear();
            ImportMiscTemplate(K.NetworkMiscDir);
        }
    } else if (user) {
        if (ChangePresentation1::DialogYesNo(
                QStringLiteral("Open Revision Template."),
                QStringLiteral("Do you wish to open a revision template from a user document folder?  Please note, "
                               "the standard network revision folder has not been enabled for your computer or "
                               "the network is currently down.  To enable it, please consult your teacher manual "
                               "or your IT administrator."),
                QStringLiteral("Open Template..."), QStringLiteral("Yes"), QStringLiteral("No"), true, this)) {
            K.sWhichFolder = QStringLiteral("UserMiscDir");
            ImportMiscTemplate(K.UserMiscDir);
        }
    }
    bGetNumberOfQuestions();
    CheckEnablePushClearAll();
}

void MiscQuestions::openWithoutDocumentsFolder(bool network) {
    // Without a documents folder the question about it cannot be asked: the teacher is
    // told why, and offered the home folder in its place.
    auto& K = AlgebraCompKestal::P();
    const fw::FolderItem documents = UF::CrossPlatDocFolder();
    // The folder's own path: where the teacher would create it.
    const QString missing = documents.IsNull() ? QStringLiteral("Your documents folder")
                                               : QStringLiteral("The documents folder ") +
                                                     QDir::toNativeSeparators(documents.Path());
    const fw::FolderItem home(QDir::homePath());
    if (!usable(home, false)) {
        if (network) {
            K.sWhichFolder.clear();
            ImportMiscTemplate(K.NetworkMiscDir);
            return;
        }
        ChangePresentation1::ResComWithin(
            this, QStringLiteral("No Documents Folder."), QStringLiteral("Open Template..."),
            missing +
                QStringLiteral(" does not exist, and your home folder cannot be read, so there is no folder "
                               "to open a revision template from.  Please create the documents folder, or "
                               "consult your IT administrator."));
        return;
    }
    const QString why = missing + QStringLiteral(" does not exist.  ");
    if (network) {
        const Location where = askLocation(
            this, QStringLiteral("No Documents Folder."), QStringLiteral("Open Location..."),
            why + QStringLiteral("You may open a revision template from your home folder or the standard "
                                 "network revision folder, or create the documents folder and try again."));
        if (where == Location::User) {
            K.sWhichFolder = QStringLiteral("UserMiscDir");
            ImportMiscTemplate(home);
        } else if (where == Location::Network) {
            K.sWhichFolder.clear();
            ImportMiscTemplate(K.NetworkMiscDir);
        }
        return;
    }
    if (ChangePresentation1::DialogYesNo(
            QStringLiteral("No Documents Folder."),
            why +
                QStringLiteral("Do you wish to open a revision template from your home folder instead?  You "
                               "may also create the documents folder and try again."),
            QStringLiteral("Open Template..."), QStringLiteral("Home Folder"), QStringLiteral("Cancel"), true,
            this)) {
        K.sWhichFolder = QStringLiteral("UserMiscDir");
        ImportMiscTemplate(home);
    }
}

void MiscQuestions::ImportMiscTemplate(const fw::FolderItem& folder) {
    Results::OpenFileRequest request;
    request.initialFolder = folder;
    request.prompt = QStringLiteral("Open a Revision Template.");
    request.title = QStringLiteral("Open");
    request.filterName = QStringLiteral("Text");
    request.extension = QStringLiteral(".txt");
    const fw::FolderItem file = Results::Dialogs().ChooseOpenFile(request);
    if (file.IsNull() || !file.Exists()) return;
    ChangePresentation1::UpdateDefaultFolder(folder, file.Parent());
    // The file may come from anyone: it is checked whole before anything changes.
    const RevisionTemplate::ReadResult read = RevisionTemplate::Read(file);
    std::optional<RevisionTemplate::Problem> problem;
    if (!read.value)
        problem = read.problem;
    else
        problem = RevisionSelections::CheckOpened(*read.value, AssignEntries());
    if (problem) {
        ChangePresentation1::ResComWithin(this, problem->message, problem->title, problem->explanation);
        return;
    }
    applyTemplate(*read.value);
}

void MiscQuestions::applyTemplate(const RevisionTemplate::Template& t) {
    CrossRadioButton* kind = t.interactive ? RadioInteractive
                             : t.example   ? RadioExample
                             : t.worksheet ? RadioWorkAndSol
                                           : RadioTest;
    kind->setChecked(true);
    // The labels, headings and flags follow the kind as a click would set them.
    if (t.interactive)
        RadioInteractive_Action();
    else if (t.example)
        RadioExample_Action();
    else
        RadioWorkAndSol_Action();
    EditHeading1->setText(t.name);
    ListSelections->setRowCount(0);
    for (const auto& row : t.rows) {
        const int at = ListSelections->rowCount();
        ListSelections->insertRow(at);
        setRow(at, row);
    }
    ListSelections->clearSelection();
    // The indexes are worked out from the rows rather than taken from the file; the
    // assignment was checked against them.
    const int last = PopupAssign->count() - 1;
    const auto computed = RevisionSelections::CheckAssignChapter(t.rows, AssignEntries(), {last, last});
    iChapAssignIndex = computed.chap;
    iCurrAssignIndex = t.assignIndex;
    if (PopupAssign->currentIndex() != t.assignIndex) PopupAssign->setCurrentIndex(t.assignIndex);
    ChangePresentation1::PopUpFindMatch(t.assignNumber, PopupAssNumber);
    CheckButtonStates();
    bHasSavedTemplate = true;
    ListSelections->scrollToTop();
}

// ---- Preview, Exit and closing ----------------------------------------------------------

void MiscQuestions::PushOK_Action() {
    if (!bUserSelectionsOK()) return;
    hide();
    GetRadioBool();
    RevisionSelections::SetRequest request;
    request.kind = RadioTest->isChecked()          ? RevisionSelections::Kind::Test
                   : RadioWorkAndSol->isChecked()  ? RevisionSelections::Kind::Worksheet
                   : RadioExample->isChecked()     ? RevisionSelections::Kind::Example
                                                   : RevisionSelections::Kind::Interactive;
    request.rows = Rows();
    request.assignIndex = PopupAssign->currentIndex();
    request.entries = AssignEntries();
    request.number = PopupAssNumber->currentText();
    request.title = EditHeading1->text();
    request.totalMarksLabel = StaticTotalMarks->text();
    RevisionSelections::FillRevisionSet(request);
    // The window comes back however the set ends.
    struct ShowAgain {
        QPointer<MiscQuestions> window;
        ~ShowAgain() {
            AlgebraCompKestal::P().MarksAry.Redim(-1);
            if (window) window->show();
        }
    } showAgain{this};
    if (Hooks().runSet) Hooks().runSet();
}

bool MiscQuestions::mayClose(const QString& verb) {
    CheckForUnsavedTemplateData(verb);
    // A save that was cancelled or failed keeps the rows, and the window with them.
    return bHasSavedTemplate || ListSelections->rowCount() == 0;
}

void MiscQuestions::PushCancel_Action() {
    if (!mayClose(QStringLiteral("cancel"))) return;
    m_closingChecked = true;
    close();
}

void MiscQuestions::closeEvent(QCloseEvent* e) {
    if (!m_closingChecked && !mayClose(QStringLiteral("close"))) {
        e->ignore();
        return;
    }
    m_closingChecked = false;
    QMainWindow::closeEvent(e);
    if (!e->isAccepted()) return;
    if (instanceSlot() == this) instanceSlot() = nullptr;
    if (TopicsScreen* topics = TopicsScreen::Existing()) topics->show();
}

void MiscQuestions::keyPressEvent(QKeyEvent* e) {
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
