/*
 * Ends a generated set with one modal window that is put aside for a view or a print and shown
 * again until the user leaves it. The buttons that hide the window do little themselves: they note
 * the choice in m_pending or m_finished and hide it, which ends exec() and lets the loop in
 * RunModal act. Texts, sizes and button places depend on the flags of AlgebraCompKestal::P() and
 * are worked out once, in Open, at the first show. ShowResult creates or takes over the single
 * instance, runs it and deletes it, so the next set gets a new window laid out from its own flags.
 */
#include "ResultsWindow.h"

#include "QuestionViewer.h"
#include "Questions.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "ExerciseSaving.h"
#include "UF_numbers.h"
#include "WindowPlacement.h"
#include "WindowServices.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>

namespace {

// The QPointer turns null by itself when the window is destroyed, so Existing() gives nullptr
// afterwards and not a dangling pointer.
QPointer<ResultsWindow>& instanceSlot() {
    static QPointer<ResultsWindow> slot;
    return slot;
}

constexpr int kWidth = 750;
constexpr int kHeight = 264;
constexpr int kMargin = 20;
constexpr int kLabelInset = 5;
constexpr int kButtonTop = 224;
constexpr int kSheetButtonGap = 16;
constexpr int kButtonGap = 12;
constexpr int kViewWidth = 124;
constexpr int kSolutionsWidth = 140;
// Text sizes of the layout are pixels, as the framework measured them.
constexpr int kTextSize = 18;

// Output kinds, tested in this order.
struct Kind {
    QString title;
    QString viewCaption;
    // Joined directly to K.SubTopicHeading, so each value ends in a space.
    QString headingPrefix;
};
// The first flag that is set decides. A worksheet with bSol set as well is still "Worksheet
// Creator", because bWsh is tested before bSol; the solutions texts need bSol without bWsh. With
// none of the three set, the set counts as an interactive exercise.
Kind KindOfSet() {
    const auto& K = AlgebraCompKestal::P();
    if (K.bEg)
        return {QStringLiteral("Example Sheet Creator"), QStringLiteral("View Examples"),
                QStringLiteral("Example Sheet ")};
    if (K.bWsh)
        return {QStringLiteral("Worksheet Creator"), QStringLiteral("View Questions"),
                QStringLiteral("Worksheet ")};
    if (K.bSol)
        return {QStringLiteral("Worksheet Solutions Creator"), QStringLiteral("View Solutions"),
                QStringLiteral("Solutions for Worksheet ")};
    return {QStringLiteral("Student Scorecard"), QStringLiteral("Vi&ew Questions"),
            QStringLiteral("Exercise ")};
}

// The panels and their text keep their colours in every state of the window (active,
// behind a dialog, disabled): the colours are set for every colour group.
QFrame* whitePanel(QWidget* parent, const QString& name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    Controls::SetOwnGround(panel, Qt::white);
    return panel;
}

QLabel* blueText(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    // The headings are shown as they stand: with automatic format detection, a text containing
    // tags could be taken for rich text.
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPixelSize(kTextSize);
    label->setFont(f);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    return label;
}

CrossPlatformPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new CrossPlatformPushButton(caption, parent);
    b->setObjectName(name);
    // In a QDialog an auto-default button takes over Return while it has the focus. Switched off
    // here, so that Return stays with PushView, the default button, unless another button is
    // focused and handles the key itself.
    b->setAutoDefault(false);
    // The left edge of 0 is only a start value: PosButtons sets it. NonIntExerWindow moves the top
    // for sheets.
    b->setGeometry(0, kButtonTop, 68, 20);
    return b;
}

} // namespace

ResultsWindow* ResultsWindow::Instance() {
    if (!instanceSlot()) instanceSlot() = new ResultsWindow();
    return instanceSlot();
}

ResultsWindow* ResultsWindow::Existing() {
    return instanceSlot();
}

void ResultsWindow::ShowResult() {
    ResultsWindow* w = Instance();
    // Already up (a Print from the question window while it runs): it comes back by
    // itself.
    if (w->m_running) return;
    w->RunModal();
    // Emptied before the delete, so that code run by the destruction cannot fetch the dying window
    // through Existing(). The comparison leaves the slot alone if it holds a different window by
    // now.
    if (instanceSlot() == w) instanceSlot() = nullptr;
    delete w;
}

// With the scorecard's exec() under way, the request takes the same path as its own Print button
// and RunModal does the printing. Otherwise the set is printed here first, and the scorecard then
// starts its modal run.
void ResultsWindow::PrintFromQuestionsWindow() {
    ResultsWindow* w = Instance();
    if (w->m_running) {
        w->PushPrint_Action();
        return;
    }
    w->hide();
    if (Questions::Printing().printQuestionsAndAnswers)
        Questions::Printing().printQuestionsAndAnswers(QString());
    ShowResult();
}

// Builds the controls with start geometry and connects them. What depends on the kind of set waits
// for Open, so creating the instance reads none of the set's flags.
ResultsWindow::ResultsWindow() : QDialog(nullptr) {
    setObjectName(QStringLiteral("ResultsWindow"));
    setWindowTitle(QStringLiteral("Student Scorecard"));
    setModal(true);
    // Movable, no close box: the scorecard is left only through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kWidth, kHeight);

    Rectangle1 = whitePanel(this, QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(20, 14, 710, 110);
    Rectangle2 = whitePanel(this, QStringLiteral("Rectangle2"));
    Rectangle2->setGeometry(20, 121, 710, 87);
    Label1 = blueText(this, QStringLiteral("Label1"));
    Label1->setGeometry(25, 30, 700, 90);
    Label2 = blueText(this, QStringLiteral("Label2"));
    Label2->setGeometry(25, 100, 700, 98);
    // The marks lie over the lower part of the heading's panel: keep them on top.
    Label2->raise();

    PushExit = button(this, QStringLiteral("PushExit"), QStringLiteral("E&xit"));
    PushPrint = button(this, QStringLiteral("PushPrint"), QStringLiteral("&Print..."));
    PushSave = button(this, QStringLiteral("PushSave"), QStringLiteral("&Save..."));
    PushView = button(this, QStringLiteral("PushView"), QStringLiteral("Vi&ew Questions"));
    PushSolutions = button(this, QStringLiteral("PushSolutions"), QStringLiteral("&Generate Solutions"));
    PushSolutions->setVisible(false);
    // Return presses View; Escape presses Exit.
    PushView->setDefault(true);

    connect(PushExit, &QPushButton::clicked, this, [this] { PushExit_Action(); });
    connect(PushPrint, &QPushButton::clicked, this, [this] { PushPrint_Action(); });
    connect(PushSave, &QPushButton::clicked, this, [this] { PushSave_Action(); });
    connect(PushView, &QPushButton::clicked, this, [this] { PushView_Action(); });
    connect(PushSolutions, &QPushButton::clicked, this, [this] { PushSolutions_Action(); });
}

void ResultsWindow::showEvent(QShowEvent* e) {
    // The buttons have taken their standard size (their own Open); now the window's.
    if (!m_opened) {
        // exec() shows the window again after each View or Print. The flag keeps those later shows
        // from repeating the layout and centring the window anew after the user has moved it.
        m_opened = true;
        Open();
    }
    QDialog::showEvent(e);
}

QString ResultsWindow::MarksText(int count, int numberOfQuestions, double seconds, int& percentage) {
    // The factor 100.0 makes the division a floating one, so the fraction is still there to round:
    // 2 of 3 gives 66.67, where whole numbers would cut it to 66. The test keeps a zero out of the
    // divisor.
    percentage = numberOfQuestions > 0 ? fw::ToInteger(fw::Round(count * 100.0 / numberOfQuestions)) : 0;
    return QStringLiteral("Marks obtained = ") + fw::CStr(count) + fw::kLineEnd +
           QStringLiteral("Total marks = ") + fw::CStr(numberOfQuestions) + fw::kLineEnd +
           QStringLiteral("Percentage mark = ") + fw::CStr(percentage) + QStringLiteral("%") + fw::kLineEnd +
           QStringLiteral("Time taken = ") + UF::FmtTime(seconds);
}

// Sets widths and left edges from the window's width and keeps tops and heights. For 750 the
// panels are 750 - 40 = 710 wide at 20, the labels 710 - 10 = 700 wide at 25. It also restores the
// full height, so it has to run before NonIntExerWindow.
void ResultsWindow::SizeResultsWindow() {
    setFixedSize(kWidth, kHeight);
    Rectangle1->resize(width() - 2 * kMargin, Rectangle1->height());
    Rectangle2->resize(Rectangle1->width(), Rectangle2->height());
    Label1->resize(Rectangle1->width() - 2 * kLabelInset, Label1->height());
    Label2->resize(Rectangle1->width() - 2 * kLabelInset, Label2->height());
    Rectangle1->move(kMargin, Rectangle1->y());
    Rectangle2->move(kMargin, Rectangle2->y());
    Label1->move(kMargin + kLabelInset, Label1->y());
    Label2->move(kMargin + kLabelInset, Label2->y());
}

// For sheets, which have no marks: the lower panel goes and the buttons move up to 14 + 110 + 16 =
// 140.
void ResultsWindow::NonIntExerWindow() {
    Rectangle2->setVisible(false);
    Label2->setVisible(false);
    const int top = Rectangle1->y() + Rectangle1->height() + kSheetButtonGap;
    for (CrossPlatformPushButton* b : {PushExit, PushPrint, PushSave, PushView, PushSolutions})
        b->move(b->x(), top);
    // A hidden panel keeps its height, so 264 - 87 = 177 remains. A second call without
    // SizeResultsWindow in between would take off another 87.
    setFixedSize(width(), height() - Rectangle2->height());
}

// Places the row from right to left, each button measured from its right neighbour. The moves
// therefore have to stay in this order, and the widths must be final beforehand. In a 750 wide
// window View stands at 750 - 124 - 20 = 606, or, beside a 140 wide Solutions button at 590, at
// 590 - 124 - 12 = 454.
void ResultsWindow::PosButtons() {
    const auto& K = AlgebraCompKestal::P();
    PushView->resize(kViewWidth, PushView->height());
    if (K.bWsh && K.bSol) {
        PushSolutions->move(width() - PushSolutions->width() - kMargin, PushSolutions->y());
        PushView->move(PushSolutions->x() - PushView->width() - kButtonGap, PushView->y());
    } else {
        PushView->move(width() - PushView->width() - kMargin, PushView->y());
    }
    PushSave->move(PushView->x() - PushSave->width() - kButtonGap, PushSave->y());
    PushPrint->move(PushSave->x() - PushPrint->width() - kButtonGap, PushPrint->y());
    PushExit->move(PushPrint->x() - PushExit->width() - kButtonGap, PushExit->y());
}

// Runs the layout steps in the order they depend on: full size, then the cut for sheets, then
// captions and widths, and the button row after these.
void ResultsWindow::Open() {
    auto& K = AlgebraCompKestal::P();
    SizeResultsWindow();
    if (!K.bQues) NonIntExerWindow();

    const Kind kind = KindOfSet();
    setWindowTitle(kind.title);
    PushView->setText(kind.viewCaption);
    if (K.bWsh && K.bSol) {
        PushSolutions->setVisible(true);
        PushSolutions->resize(kSolutionsWidth, PushSolutions->height());
    }
    PosButtons();
    // Printing is offered only where the program can print.
    PushPrint->setEnabled(bool(Questions::Printing().printQuestionsAndAnswers));

    // InStr gives 0 when "Test" is not found; a match anywhere in the chapter heading counts. For
    // a test the title from KindOfSet is replaced and its heading prefix is not used, while the
    // caption of PushView stays.
    if (fw::InStr(K.ChapterHeading, QStringLiteral("Test")) == 0) {
        Label1->setText(K.ChapterHeading + fw::kLineEnd + kind.headingPrefix + K.SubTopicHeading);
    } else if (K.bWsh) {
        setWindowTitle(QStringLiteral("Test Creator"));
        Label1->setText(K.ChapterHeading + fw::kLineEnd + K.SubTopicHeading);
    } else {
        setWindowTitle(QStringLiteral("Test Solutions Creator"));
        Label1->setText(QStringLiteral("Solutions for ") + K.ChapterHeading + fw::kLineEnd +
                        K.SubTopicHeading);
    }

    if (K.bQues) {
        // Without a recorded time the marks show zero seconds.
        const double seconds = K.TimeTaken ? K.TimeTaken->TotalSeconds() : 0;
        // K.PercentageMark is passed by reference, so this call also stores the percentage in the
        // shared state.
        Label2->setText(MarksText(K.Count, K.NumberOfQuestions, seconds, K.PercentageMark));
    }
    // A screen reader hears the panels' rows, one a line, when the window opens: the
    // labels' names. The window has no description of them, which a reader would say
    // after the labels, a second time.
    const auto lines = [](const QString& text) {
        // On a sheet Label2 has no text; its single empty row is dropped and the name stays empty.
        QStringList rows = text.split(fw::kLineEnd);
        rows.removeAll(QString());
        return rows.join(QLatin1Char('\n'));
    };
    Label1->setAccessibleName(lines(Label1->text()));
    Label2->setAccessibleName(lines(Label2->text()));
    setAccessibleDescription(QString());
    // The scorecard and the sheet creators stand over the question or sheet window.
    if (Questions* q = Questions::Existing()) {
        PositionObjects::CenterUserForm(this, q);
        Placement::BelongTo(this, q);
    }
}

void ResultsWindow::RunModal() {
    // Stays true while a view or a print is running and the window is hidden. ShowResult then
    // returns at once instead of starting a second loop on the same window.
    m_running = true;
    m_finished = false;
    m_leaveQuestions = false;
    // View and Print put the scorecard aside and bring it back; only Exit and Generate
    // Solutions finish it.
    while (!m_finished) {
        // Cleared before each exec(), so that a None found afterwards means that neither View nor
        // Print ended it.
        m_pending = Pending::None;
        exec();
        const Pending pending = m_pending;
        m_pending = Pending::None;
        if (pending == Pending::View) {
            ViewQuestions::ShowModal();
        } else if (pending == Pending::Print) {
            if (Questions::Printing().printQuestionsAndAnswers)
                Questions::Printing().printQuestionsAndAnswers(QString());
        } else if (!m_finished) {
            // Closed by the system rather than by a button: taken as Exit.
            PushExit_Action();
        }
    }
    m_running = false;
    // Done after the loop, with the dialog hidden and m_running off. Generate Solutions leaves
    // m_leaveQuestions false, so the question window is not left on that path.
    if (m_leaveQuestions) ChangePresentation1::LeaveQuestionsWindow();
}

// Hiding makes exec() return, and RunModal opens the view from its loop, not from inside this
// click handler.
void ResultsWindow::PushView_Action() {
    m_pending = Pending::View;
    hide();
}

// Unlike View and Print, saving runs directly from the click, with the scorecard still up and its
// exec() going on.
void ResultsWindow::PushSave_Action() {
    ChangePresentation1::ManualSaveQandA();
}

void ResultsWindow::PushPrint_Action() {
    m_pending = Pending::Print;
    hide();
}

// Also reached from reject() and, with the window already hidden, from RunModal. Clearing bSol
// sets it apart from Generate Solutions, which leaves that flag as it is.
void ResultsWindow::PushExit_Action() {
    auto& K = AlgebraCompKestal::P();
    if (K.bSol) K.bSol = false;
    m_finished = true;
    // The question window is left once the scorecard is down.
    m_leaveQuestions = K.bQues;
    hide();
}

void ResultsWindow::PushSolutions_Action() {
    m_finished = true;
    hide();
}

void ResultsWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Goes through the button, so that Escape takes the same route as a click and does nothing
        // while the button is disabled.
        PushExit->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

// QDialog turns a close request on a visible dialog into reject(), so that too ends as Exit and
// m_finished gets set.
void ResultsWindow::reject() {
    PushExit_Action();
}
