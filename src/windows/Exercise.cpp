#include "Exercise.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "ControlStructure.h"
#include "Controls.h"
#include "ExChos.h"
#include "Messages.h"
#include "UF_numbers.h"
#include "WindowPlacement.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

// Draws the current row of a list like any other unless it is selected: the focus
// frame of a row that is only current looks like a choice that was never made.
class ChosenRowsOnlyDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!option->state.testFlag(QStyle::State_Selected)) option->state &= ~QStyle::State_HasFocus;
    }
};

// Layout of the 520 by 490 chooser, below the shared menu bar.
constexpr int kWidth = 520;
constexpr int kHeight = 490;
constexpr int kMargin = 20;
constexpr int kTop = 50;
constexpr int kListTop = kTop + 60;
constexpr int kListHeight = 260;
constexpr int kChoiceTop = kListTop + kListHeight + 20;
constexpr int kButtonTop = kChoiceTop + 50;

// Item data of a list row: the aRevise row of a revision exercise, -1 for the catalogue.
constexpr int kReviseRole = Qt::UserRole;
constexpr int kCodeRole = Qt::UserRole + 1;

template <typename T> T* place(T* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

} // namespace

namespace ChangePresentation1 {

void AddChapterNames(QComboBox* popup) {
    QStringList rows;
    AddChapterNames(rows);
    for (const QString& row : rows) {
        popup->addItem(row);
        UF::EventLoopTurn(UF::Turn::Now);
    }
}

int ResetStartEndQues(QLabel* startLabel, QLabel* endLabel, QComboBox* startPopup, QComboBox* endPopup,
                      int exerciseIndex, int column, int reviseRow) {
    const StartEndQues choices = ResetStartEndQues(exerciseIndex, column, reviseRow);
    for (QWidget* w : {static_cast<QWidget*>(startLabel), static_cast<QWidget*>(endLabel),
                       static_cast<QWidget*>(startPopup), static_cast<QWidget*>(endPopup)})
        if (w) w->setEnabled(choices.enabled);
    if (!choices.refill) return 0;
    for (QComboBox* popup : {startPopup, endPopup}) {
        if (!popup) continue;
        popup->clear();
        popup->addItems(choices.numbers);
    }
    if (startPopup) startPopup->setCurrentIndex(choices.startIndex);
    if (endPopup) endPopup->setCurrentIndex(choices.endIndex);
    return 0;
}

} // namespace ChangePresentation1

Exercise::Exercise(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Exercise"));
    setModal(true);
    buildControls();
    if (App* app = App::Instance()) {
        app->Menus().InstallOn(this);
        app->Menus().SetWindowHandler(this, QStringLiteral("MenuWindowMinimise"),
                                      [this] { _MenuWindowMinimise_Action(); });
    }
    Open();
}

std::function<void(int)>& Exercise::ImportMiscExercise() {
    static std::function<void(int)> run;
    return run;
}

void Exercise::ShowChooser() {
    int reviseRow = -1;
    {
        Exercise chooser(QApplication::activeWindow());
        chooser.exec();
        reviseRow = chooser.m_pendingReviseRow;
    }
    if (reviseRow < 0) return;
    // A revision exercise runs as a set of its own, after the chooser has closed.
    if (ImportMiscExercise()) {
        ImportMiscExercise()(reviseRow);
        return;
    }
    ChangePresentation1::ResComment(
        QStringLiteral("Revision Exercise Unavailable."), QStringLiteral("Please note..."),
        QStringLiteral(
            "Revision exercises cannot be worked in this version of the program.  The exercises of "
            "the chapter can still be chosen."));
}

void Exercise::buildControls() {
    setFixedSize(kWidth, kHeight);
    StaticTitle = place(new CrossPlatformStatic(QString(), this), "StaticTitle", kMargin, kTop,
                        kWidth - 2 * kMargin, 28);
    QFont heading = StaticTitle->font();
    heading.setPointSize(16);
    heading.setBold(true);
    StaticTitle->setFont(heading);
    StaticExercise = place(new CrossPlatformStatic(QStringLiteral("&Choose an exercise:"), this),
                           "StaticExercise", kMargin, kTop + 34, 300, 20);
    ListExercises = place(new CrossPlatformListbox(this), "ListExercises", kMargin, kListTop,
                          kWidth - 2 * kMargin, kListHeight);
    ListExercises->setSelectionMode(QAbstractItemView::SingleSelection);
    StaticStartQues = place(new CrossPlatformStatic(QStringLiteral("From &question:"), this),
                            "StaticStartQues", kMargin, kChoiceTop, 130, 22);
    PopStartQues = place(new CrossPlatPopupMenu(this), "PopStartQues", kMargin + 135, kChoiceTop, 70, 22);
    StaticEndQues = place(new CrossPlatformStatic(QStringLiteral("&to question:"), this), "StaticEndQues",
                          kMargin + 230, kChoiceTop, 110, 22);
    PopEndQues = place(new CrossPlatPopupMenu(this), "PopEndQues", kMargin + 345, kChoiceTop, 70, 22);
    Controls::NameByLabel(StaticExercise, ListExercises);
    Controls::NameByLabel(StaticStartQues, PopStartQues);
    Controls::NameByLabel(StaticEndQues, PopEndQues);
    PushCancel = place(new CrossPlatformPushButton(QStringLiteral("Cancel"), this), "PushCancel", 0,
                       kButtonTop, 68, 20);
    PushOK = place(new CrossPlatformPushButton(QStringLiteral("OK"), this), "PushOK", 0, kButtonTop, 68, 20);
    // The dialogs' shared button places: OK 20 pixels and Cancel 100 pixels in from the
    // right edge.
    ChangePresentation1::PushButOKPos(PushOK, this);
    ChangePresentation1::PushButCancelPos(PushCancel, this);
    PushOK->setDefault(true);

    connect(PushOK, &QPushButton::clicked, this, [this] { PushOK_Action(); });
    connect(PushCancel, &QPushButton::clicked, this, [this] { PushCancel_Action(); });
    // The chosen exercise is the selected row: a row that is only current (as focus
    // makes the first one) is not a choice.
    connect(ListExercises, &QListWidget::itemSelectionChanged, this, [this] { ListExercises_Change(); });
    // The row that is only current (the first, once the list has the focus) is not
    // chosen, so it is drawn as no other row: only a chosen row is marked.
    ListExercises->setItemDelegate(new ChosenRowsOnlyDelegate(ListExercises));
    connect(ListExercises, &QListWidget::itemDoubleClicked, this, [this] { PushOK_Action(); });
    ListExercises->installEventFilter(this);
}

// Focus makes a row current without choosing it, and the list's own keys step from that
// row (Down to the second row) or, where they would land on it again (Up, Home), do
// nothing: so while no row is chosen, the first of these keys chooses the current row,
// the first row when none is current.
bool Exercise::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ListExercises || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool arrow = key->key() == Qt::Key_Down || key->key() == Qt::Key_Up || key->key() == Qt::Key_Home ||
                       key->key() == Qt::Key_PageUp;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (!arrow || modifiers != Qt::NoModifier || ListExercises->count() == 0 || SelectedRow() >= 0)
        return QDialog::eventFilter(watched, event);
    ListExercises->setCurrentRow(qMax(ListExercises->currentRow(), 0));
    return true;
}

void Exercise::Open() {
    const auto& K = AlgebraCompKestal::P();
    setWindowTitle(QStringLiteral("Choose an Exercise"));
    StaticTitle->setText(K.ChapterHeading);
    m_column = ChangePresentation1::ChapterNumber(0, QString()).IntegerValue();
    // Nothing is chosen yet: the range choices wait for an exercise.
    for (QWidget* w :
         std::initializer_list<QWidget*>{StaticStartQues, StaticEndQues, PopStartQues, PopEndQues})
        w->setEnabled(false);
    fillExercises();
    selectCurrentExercise();
}

QList<Exercise::Offered> Exercise::OfferedExercises(int column) {
    QList<Offered> offered;
    if (column <= 0) return offered;
    // The chapter's exercises, up to the first empty row, offered when they can be worked.
    for (int row = 1; row <= Catalogue::kMaxExerciseRows; ++row) {
        const QString title = ChangePresentation1::ExerChos(row, column);
        if (title.isEmpty()) break;
        const QString code = ChangePresentation1::ExerChos(row, column + 1);
        if (!ExChos::WhyUnavailable(code).isEmpty()) continue;
        offered << Offered{title, code, -1};
    }
    // The saved revision exercises filed under this chapter, by their numbers: none until
    // the list, read behind the window, has come.
    ChangePresentation1::BeginSavedMiscExerInfo();
    const auto& K = AlgebraCompKestal::P();
    const QString chapterCode = ChangePresentation1::ChapCodeSetQues(
        ChangePresentation1::ChapterNumber(column, QString()).StringValue(), column);
    QList<int> rows;
    for (int r = 0; r <= K.aRevise.Ubound(1) && K.aRevise.Ubound(2) >= 3; ++r)
        if (fw::TextEquals(K.aRevise(r, 1).StringValue(), chapterCode)) rows << r;
    std::stable_sort(rows.begin(), rows.end(), [&K](int a, int b) {
        return fw::Val(K.aRevise(a, 0).StringValue()) < fw::Val(K.aRevise(b, 0).StringValue());
    });
    for (int r : rows)
        offered << Offered{K.aRevise(r, 0).StringValue(), K.aRevise(r, 1).StringValue(), r};
    return offered;
}

void Exercise::fillExercises() {
    ListExercises->clear();
    for (const Offered& entry : OfferedExercises(m_column))
        addRow(entry);
}

void Exercise::addRow(const Offered& entry) {
    auto* item = new QListWidgetItem(entry.title, ListExercises);
    item->setData(kReviseRole, entry.reviseRow);
    item->setData(kCodeRole, entry.code);
}

void Exercise::AddArrivedRevisionExercises() {
    for (int row = 0; row < ListExercises->count(); ++row)
        if (ListExercises->item(row)->data(kReviseRole).toInt() >= 0) return;
    // They come after the chapter's own exercises, so no row the student sees moves.
    for (const Offered& entry : OfferedExercises(m_column))
        if (entry.reviseRow >= 0) addRow(entry);
    if (SelectedRow() < 0) selectCurrentExercise();
}

// A chooser opened for a known exercise (a new attempt from the analysis) selects it: by
// its question code, or for a revision exercise (a four-character code) by its name.
void Exercise::selectCurrentExercise() {
    const auto& K = AlgebraCompKestal::P();
    const QString wanted = K.SetQuestion;
    if (wanted.isEmpty()) return;
    for (int row = 0; row < ListExercises->count(); ++row) {
        const QListWidgetItem* item = ListExercises->item(row);
        const bool match = wanted.size() == 4   ? fw::TextEquals(item->text(), K.AP8)
                           : wanted.size() >= 5 ? fw::TextEquals(item->data(kCodeRole).toString(), wanted)
                                                : false;
        if (match) {
            ListExercises->setCurrentRow(row);
            return;
        }
    }
}

int Exercise::SelectedRow() const {
    const auto selected = ListExercises->selectedItems();
    return selected.isEmpty() ? -1 : ListExercises->row(selected.first());
}

void Exercise::ListExercises_Change() {
    const int row = SelectedRow();
    const QListWidgetItem* item = row >= 0 ? ListExercises->item(row) : nullptr;
    const int reviseRow = item ? item->data(kReviseRole).toInt() : -1;
    // The catalogue place of a catalogue exercise is its row in the chapter's column.
    int index = -1;
    if (item && reviseRow < 0) {
        const QString code = item->data(kCodeRole).toString();
        for (int r = 1; r <= Catalogue::kMaxExerciseRows; ++r)
            if (fw::TextEquals(ChangePresentation1::ExerChos(r, m_column + 1), code)) {
                index = r - 1;
                break;
            }
    } else if (item) {
        index = row;
    }
    ChangePresentation1::ResetStartEndQues(StaticStartQues, StaticEndQues, PopStartQues, PopEndQues, index,
                                           m_column, reviseRow);
}

void Exercise::PushOK_Action() {
    auto& K = AlgebraCompKestal::P();
    const int row = SelectedRow();
    if (row < 0 || K.SetQuestion.isEmpty()) {
        ChangePresentation1::ResComment(
            QStringLiteral("No Exercise Chosen."), QStringLiteral("Make a Selection"),
            QStringLiteral("Please choose an exercise before clicking the OK button."));
        return;
    }
    const int reviseRow = ListExercises->item(row)->data(kReviseRole).toInt();
    if (reviseRow >= 0) {
        // A revision exercise runs as a set of its own once the chooser has closed; the
        // cycle itself goes back to the contents.
        K.bGotoTopicsScreen = true;
        m_pendingReviseRow = reviseRow;
        accept();
        return;
    }
    const int first = fw::ToInteger(fw::Val(PopStartQues->currentText()));
    const int last = fw::ToInteger(fw::Val(PopEndQues->currentText()));
    // A range that runs backwards would give a set of no questions or a negative size.
    if (first < 1 || last < first) {
        ChangePresentation1::ResComment(
            QStringLiteral("Invalid Question Range."), QStringLiteral("Make a Selection"),
            QStringLiteral("The last question must not come before the first question.  Please choose the "
                           "questions again."));
        return;
    }
    if (!Catalogue::FillExerciseSet(K.SetQuestion, first, last)) return;
    ControlStructure::InitDrawArrays();
    K.bMiscQues = false;
    K.bGotoTopicsScreen = false;
    accept();
}

void Exercise::PushCancel_Action() {
    AlgebraCompKestal::P().bGotoTopicsScreen = true;
    reject();
}

void Exercise::_MenuWindowMinimise_Action() {
    showMinimized();
}
