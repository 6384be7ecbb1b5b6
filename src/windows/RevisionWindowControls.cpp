// The revision material window as it is made: its controls, their tab order, the
// pop-ups that fill themselves, the handlers tied to each, the menu handlers, and the
// anchors by which the controls follow a change of the window's size.
#include "RevisionWindow.h"

#include "App.h"
#include "AppMenus.h"
#include "Controls.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>

// Builds the window's controls at one fixed design size and keeps them in step with the window
// afterwards. Each control is placed by a rectangle in design coordinates and recorded in
// m_anchors with the edges it holds to. followSize then compares the content's size with
// m_laidOutSize, has applyAnchors shift or stretch the controls by the difference, and lets
// PosPushButtons set the button rows exactly. Building has an order to keep: controls first, then
// their opening events, fonts, tab order and pop-up entries, and the signal connections and event
// filters last.
void MiscQuestions::buildControls() {
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("MiscQuestionsContent"));
    Controls::SetOwnGround(m_content, QColor(128, 255, 255));
    setCentralWidget(m_content);
    m_content->resize(kDesignWidth, kDesignHeight);
    // The size that the rectangles below belong to. followSize measures the first change of size
    // from here, so this must agree with the resize above, or every anchored control would be off
    // by the difference.
    m_laidOutSize = QSize(kDesignWidth, kDesignHeight);

    // One bit for each edge, so a control's edges are combined with |: L | B is 9, which holds the
    // left and bottom edges and lets the control move down with the window at its old width.
    enum Edge { L = 1, T = 2, R = 4, B = 8 };
    // Placing and anchoring are one step, so a control that goes through here follows the window's
    // size. One given its geometry directly would stay where it was put, since applyAnchors looks
    // only at m_anchors.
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
    // Takes no edges: the row of kinds holds to the top left and stays put at any window size.
    auto radio = [&](const char* name, const QString& text, int l, int t, int w, int h) {
        auto* r = new CrossRadioButton(text, m_content);
        place(r, name, l, t, w, h, L | T);
        return r;
    };
    const Qt::Alignment right = Qt::AlignRight, left = Qt::AlignLeft, centre = Qt::AlignHCenter;

    // The letter after & in a caption is its Alt key, and the letters used in this window are all
    // different. A new caption needs a letter not yet taken here or by a menu, because Qt does not
    // click a button whose key is shared.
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
    // Checking a button from code does not send clicked, so no action runs here; applyTemplate
    // calls the action itself for the same reason. The radio buttons share one parent, so Qt
    // unchecks the others when one is checked, and CurrentTemplate relies on that for its four
    // flags.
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
    // These labels also create the header items, which the centring further down needs.
    ListSelections->setHorizontalHeaderLabels({QStringLiteral("Chapter"), QStringLiteral("Exercise"),
                                               QStringLiteral("Start"), QStringLiteral("End"), QString(),
                                               QStringLiteral("Marks")});
    ListSelections->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListSelections->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListSelections->setSelectionMode(QAbstractItemView::SingleSelection);
    // The stretched column takes up the spare width, so the columns normally fit the list and need
    // no sideways scrolling.
    ListSelections->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListSelections->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The order of the rows belongs to the teacher, who changes it with Move Up and Move Down.
    // Sorting would also upset applyTemplate, which inserts a row and then fills it by its index:
    // a sorted table can move the row as soon as a cell is set.
    ListSelections->setSortingEnabled(false);
    ListSelections->verticalHeader()->hide();
    ListSelections->setDragEnabled(false);
    QHeaderView* header = ListSelections->horizontalHeader();
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // "200,*,50,50,0,50": the exercise column takes what the others leave.
    const int widths[kColumns] = {200, 0, 50, 50, 0, 50};
    // In the 760 wide list the fixed columns take 200 + 50 + 50 + 50 = 350, which leaves the
    // exercise column about 410, less the frame and the vertical scroll bar when it shows. Its own
    // entry in widths is not used.
    for (int c = 0; c < kColumns; ++c) {
        header->setSectionResizeMode(c, c == 1 ? QHeaderView::Stretch : QHeaderView::Fixed);
        if (c != 1) ListSelections->setColumnWidth(c, widths[c]);
    }
    // Hidden rather than left out, so the columns keep their numbers: Marks is still column 5 in
    // the loop below.
    ListSelections->setColumnHidden(kCodeColumn, true);
    // horizontalHeaderItem gives null for a column without a header item, so this has to come
    // after setHorizontalHeaderLabels.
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
    StaticTotal =
        label("StaticTotal", QStringLiteral("Total Questions:  0"), centre, 468, 386, 140, 22, L | B);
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
        // sendEvent delivers at once and does not take the event over, so one on the stack will
        // do. The loop reaches only the children that exist by now: a control made after it would
        // miss its opening.
        QShowEvent opening;
        if (o->isWidgetType()) QCoreApplication::sendEvent(o, &opening);
    }
    Controls::SetTextSize(ListSelections, Controls::kStandardTextSize);
    // Copies the font the list has at this moment, so it must follow SetTextSize.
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
    // The list has no label beside it to be named by, so its name is given outright.
    ListSelections->setAccessibleName(QStringLiteral("Selections"));

    // Tab follows the layout: row by row from the top, each row from the left.
    const std::initializer_list<QWidget*> tabOrder = {
        RadioInteractive, RadioExample,   RadioWorkAndSol, RadioTest,    PopupAssign,  PopupAssNumber,
        EditHeading1,     ListSelections, PopupChapter,    PushMoveUp,   PopupExer,    PushMoveDown,
        PopStartQues,     PopEndQues,     PushRemove,      PopupMarks,   PushClearAll, PushAdd,
        PushModify,       PushCancel,     PushSaveTemp,    PushOpenTemp, PushOK};
    // Links each control to the next, 22 calls for the 23 controls. The pairs must run from front
    // to back, because setTabOrder puts the second control just after the first and a later call
    // could otherwise break a link already made. A new control needs its place in the list above.
    for (auto it = tabOrder.begin(); it + 1 != tabOrder.end(); ++it)
        QWidget::setTabOrder(*it, *(it + 1));

    // The pop-ups that fill themselves when made.
    fillQuietly(PopupMarks, numbers(1, 10), 0);
    // The number may be left unchosen: KeepUnsavedTemplate meets a current index below 0 by taking
    // the first entry's text, or "1" when there are no entries.
    fillQuietly(PopupAssNumber, numbers(1, 50), -1);

    // The handlers are tied only now, so nothing set or filled above can run them half way through
    // the building. Afterwards clicked comes only from a click, but currentIndexChanged and
    // textChanged also come from changes made in code, such as those in applyTemplate.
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
    // Clicks and selection changes are separate signals: a click on the row already selected sends
    // only the first, and moving with the arrow keys sends only the second.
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
    // Installed last, so the resizing and opening events sent during the building do not pass
    // through the window's eventFilter.
    m_content->installEventFilter(this);
    ListSelections->installEventFilter(this);
}

// Save and Open in the menu call the same methods as the Save Template and Open Template buttons,
// so either way asks the same questions and makes the same checks.
void MiscQuestions::installMenuHandlers() {
    AppMenus& menus = App::Instance()->Menus();
    menus.SetWindowHandler(this, QStringLiteral("MainMenuSave"), [this] { SaveMiscTemplate(); });
    menus.SetWindowHandler(this, QStringLiteral("MainMenuOpen"), [this] { OpenMiscTemplate(); });
    menus.SetWindowHandler(this, QStringLiteral("MenuWindowMinimise"), [this] { showMinimized(); });
    menus.SetWindowHandler(this, QStringLiteral("MenuWindowZoom"), [this] { showMaximized(); });
}

void MiscQuestions::followSize() {
    // Makes repeated calls for one size harmless, as there is no difference left to apply.
    if (m_content->size() == m_laidOutSize) return;
    applyAnchors(m_laidOutSize, m_content->size());
    // Recorded as soon as the anchors are applied, since each step counts from the last one: going
    // from 800 to 900 and then 950 wide must add 100 and then 50, not 100 and then 150.
    m_laidOutSize = m_content->size();
    PosPushButtons();
}

void MiscQuestions::fitCaptions() {
    Controls::FitTexts(m_content);
}

// Works from each control's present geometry, not its design rectangle, so heights changed since
// the building are kept. In return, from must be the size the controls are laid out for now.
void MiscQuestions::applyAnchors(const QSize& from, const QSize& to) {
    const int dx = to.width() - from.width();
    const int dy = to.height() - from.height();
    for (const Anchor& a : m_anchors) {
        QRect g = a.control->geometry();
        // Held on both sides, a control stretches; held on the right alone, it moves; otherwise it
        // stays. With the content 100 wider, the list grows from 760 to 860, Move Up goes from x
        // 700 to 800, and the chapter pop-up keeps its x.
        if (a.right && a.left)
            g.setWidth(g.width() + dx);
        else if (a.right)
            g.moveLeft(g.left() + dx);
        // The same rule downwards: with the content 50 higher, the list grows from 214 to 264 and
        // Move Up goes from y 322 to 372. The list therefore never runs into the controls below
        // it, which move by the same amount.
        if (a.bottom && a.top)
            g.setHeight(g.height() + dy);
        else if (a.bottom)
            g.moveTop(g.top() + dy);
        a.control->setGeometry(g);
    }
}

// Sets only the x positions, from the buttons' actual widths, and keeps each y as applyAnchors
// left it, so it has to run after the anchors.
void MiscQuestions::PosPushButtons() {
    const int w = m_content->width();
    // PushOK comes first because the rest of the bottom row is measured back from its x.
    ChangePresentation1::PushButOKPos(PushOK, m_content);
    // The 36 is three gaps of 12 between the four buttons. With PushOK at 712 and widths of 68,
    // 110 and 110, Exit lands at 712 - 36 - 68 - 110 - 110 = 388, Save at 388 + 68 + 12 = 468 and
    // Open at 468 + 110 + 12 = 590, which ends 12 short of PushOK. Each move reads the x set just
    // before it, so the order matters.
    PushCancel->move(PushOK->x() - 36 - PushCancel->width() - PushSaveTemp->width() - PushOpenTemp->width(),
                     PushCancel->y());
    PushSaveTemp->move(PushCancel->x() + PushCancel->width() + 12, PushSaveTemp->y());
    PushOpenTemp->move(PushSaveTemp->x() + PushSaveTemp->width() + 12, PushOpenTemp->y());
    // Lines up the right edges 20 inside the content whatever the widths: in a content 900 wide,
    // an 80 wide button goes to x 800.
    for (QWidget* b : {PushMoveUp, PushMoveDown, PushRemove, PushClearAll})
        b->move(w - b->width() - 20, b->y());
}
