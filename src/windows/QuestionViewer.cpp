#include "QuestionViewer.h"

#include "Questions.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "DoubleBufferCanvas.h"
#include "Messages.h"
#include "WindowPlacement.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>

namespace {

QPointer<ViewQuestions>& instanceSlot() {
    static QPointer<ViewQuestions> slot;
    return slot;
}

constexpr int kSpinWidth = 18;
constexpr int kCopyTop = 132;
constexpr int kCloseTop = 164;
// A copy is drawn 5 pixels in from the picture's left edge; the answer part keeps its
// indent of 180 from there.
constexpr int kCopyMargin = 5;
constexpr int kAnswerPartX = 185;
constexpr int kHintOffset = 50;

// The framework's character codes of the arrow keys.
constexpr int kUpArrow = 30;
constexpr int kDownArrow = 31;

QString Word() {
    return AlgebraCompKestal::P().bEg ? QStringLiteral("Example") : QStringLiteral("Question");
}

QString NumberOf(int row) {
    const auto& K = AlgebraCompKestal::P();
    if (row < 1 || row > K.QuesAry.Ubound(1) || K.QuesAry.Ubound(2) < 7) return QString();
    return K.QuesAry(row, 6) + K.QuesAry(row, 7);
}

} // namespace

void ViewQuestions::ShowModal() {
    auto* viewer = new ViewQuestions();
    instanceSlot() = viewer;
    viewer->exec();
    delete viewer;
}

ViewQuestions* ViewQuestions::Existing() {
    return instanceSlot();
}

ViewQuestions::ViewQuestions() : QDialog(nullptr) {
    setObjectName(QStringLiteral("ViewQuestions"));
    setWindowTitle(QStringLiteral("View Questions"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kWidth, kHeight);

    Label1 = new CrossPlatformStatic(QStringLiteral("Question 100"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 20, 100, 20);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Blue is a colour for a light ground: the label brings its own.
    Controls::SetOwnGround(Label1);
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label1->setPalette(blue);

    PushCopy = new CrossPlatformPushButton(QStringLiteral("C&opy"), this);
    PushCopy->setObjectName(QStringLiteral("PushCopy"));
    PushCopy->setGeometry(26, kCopyTop, 68, 20);
    PushCopy->setAutoDefault(false);
    PushClose = new CrossPlatformPushButton(QStringLiteral("&Close"), this);
    PushClose->setObjectName(QStringLiteral("PushClose"));
    PushClose->setGeometry(26, kCloseTop, 68, 20);
    PushClose->setDefault(true);

    SpinButton1 = new QScrollBar(Qt::Vertical, this);
    SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
    SpinButton1->setGeometry(kWidth - kSpinWidth, 0, kSpinWidth, kHeight);
    SpinButton1->setRange(1, 1);
    SpinButton1->setValue(1);

    PushCopy->installEventFilter(this);
    PushClose->installEventFilter(this);
    connect(PushCopy, &QPushButton::clicked, this, [this] { PushCopy_Action(); });
    connect(PushClose, &QPushButton::clicked, this, [this] { PushClose_Action(); });
    connect(SpinButton1, &QScrollBar::valueChanged, this, [this](int v) { SpinButton1_ValueChanged(v); });
}

void ViewQuestions::showEvent(QShowEvent* e) {
    if (!m_opened) {
        m_opened = true;
        Open();
    }
    QDialog::showEvent(e);
}

int ViewQuestions::RowOf(int position) {
    const auto& K = AlgebraCompKestal::P();
    const int row = position - K.iReduceIndex;
    if (row < 1 || row > K.NumberOfQuestions || row > K.QuesAry.Ubound(1)) return 0;
    return row;
}

void ViewQuestions::Open() {
    auto& K = AlgebraCompKestal::P();
    setFixedSize(kWidth, kHeight);
    const int left = (width() - SpinButton1->width() - PushClose->width()) / 2;
    PushClose->move(left, kCloseTop);
    PushCopy->move(left, kCopyTop);

    if (K.bScrollOnView) {
        if (Questions* q = Questions::Existing()) q->ShowRows(1, K.NumberOfQuestions);
        K.bScrollOnView = false;
        const QString first =
            (K.QuesAry.Ubound(1) >= 1 && K.QuesAry.Ubound(2) >= 6) ? K.QuesAry(1, 6) : QString();
        K.LastValue = fw::ToInteger(fw::Val(first));
        K.iReduceIndex = K.LastValue - 1;
    }

    // The bounds first, so that the position named by LastValue is always one of the
    // set's (a position outside them is brought to the nearest end).
    const int minimum = K.iReduceIndex + 1;
    const int maximum = minimum + std::max(K.NumberOfQuestions, 1) - 1;
    {
        const QSignalBlocker quiet(SpinButton1);
        SpinButton1->setRange(minimum, maximum);
        SpinButton1->setSingleStep(1);
        SpinButton1->setPageStep(1);
        SpinButton1->setValue(K.LastValue);
    }
    // The control starts at 1: a position other than that is a change.
    if (SpinButton1->value() != 1) SpinButton1_ValueChanged(SpinButton1->value());

    const int row = RowOf(SpinButton1->value());
    Label1->setText(QStringLiteral("Question ") + NumberOf(row));
    if (K.bEg) {
        setWindowTitle(QStringLiteral("View Examples"));
        Label1->setText(QStringLiteral("Example ") + NumberOf(row));
    } else if (K.bWsh) {
        setWindowTitle(QStringLiteral("View Questions"));
    } else if (K.bSol) {
        setWindowTitle(QStringLiteral("View Solutions"));
    }
    if (K.bQues) PushCopy->setVisible(false);
    SetReading(row);
    if (Questions* q = Questions::Existing()) {
        PositionObjects::PosUserForm(this, q);
        Placement::BelongTo(this, q);
    }
}

void ViewQuestions::SpinButton1_ValueChanged(int value) {
    auto& K = AlgebraCompKestal::P();
    const int row = RowOf(value);
    K.LastValue = value;
    // The reading first, so that the label's new text tells a reader nothing new.
    SetReading(row);
    Label1->setText(Word() + QStringLiteral(" ") + NumberOf(row));
    if (row == 0) return;
    if (Questions* q = Questions::Existing()) q->ShowRows(row, K.NumberOfQuestions);
}

void ViewQuestions::SetReading(int row) {
    // The row shown, read aloud with its answer and its solution: the name of the label
    // that numbers it (without a reading, its text), said once when the viewer opens and
    // again at each step. Nothing else of the viewer holds it, or a reader would say it
    // twice.
    const QString reading = Questions::ReadingOfRow(row);
    if (reading == Label1->accessibleName()) return;
    Label1->setAccessibleName(reading); // Qt tells the change of the name
    if (isActiveWindow()) TellReading();
}

void ViewQuestions::TellReading() {
    // The student steps with the focus on a button. Orca (Debian's screen reader) passes
    // over a label's change of name, and with this Qt gets the object, not the text, with
    // any change of name or description; but it follows an item that a focus event names
    // and says it, unless it follows that item already. So the label is told as a new
    // item at each step: its accessible object is made again, and named by the event.
    if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(Label1))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
    QAccessibleEvent focus(Label1, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

bool ViewQuestions::StepByKey(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Up || e->text() == QChar(kUpArrow)) {
        SpinButton1->setValue(std::max(SpinButton1->minimum(), SpinButton1->value() - 1));
        return true;
    }
    if (e->key() == Qt::Key_Down || e->text() == QChar(kDownArrow)) {
        SpinButton1->setValue(std::min(SpinButton1->maximum(), SpinButton1->value() + 1));
        return true;
    }
    return false;
}

void ViewQuestions::keyPressEvent(QKeyEvent* e) {
    StepByKey(e);
    // Every key goes on as not handled (Return and Escape reach the Close button).
    QDialog::keyPressEvent(e);
}

bool ViewQuestions::eventFilter(QObject* watched, QEvent* e) {
    // A push button takes the arrow keys to move the focus, so they would never reach the
    // window: the buttons hand them to the viewer's stepping instead.
    if (e->type() == QEvent::KeyPress && (watched == PushClose || watched == PushCopy))
        if (StepByKey(static_cast<QKeyEvent*>(e))) return true;
    return QDialog::eventFilter(watched, e);
}

std::optional<fw::Picture> ViewQuestions::CopyPicture(int row) {
    auto& K = AlgebraCompKestal::P();
    if (row < 1 || row > K.QuesAry.Ubound(1) || K.QuesAry.Ubound(2) < 6 ||
        row > K.aFinalCanvasWidthForDraw.Ubound() || row > K.aHeightForCopy.Ubound())
        return std::nullopt;
    const int width = K.aFinalCanvasWidthForDraw(row);
    const int height = K.aHeightForCopy(row);
    // A row the renderer never measured has no size: no picture is made of it.
    if (width <= 0 || height <= 0 || width > ChangePresentation1::kMaxCopySide ||
        height > ChangePresentation1::kMaxCopySide)
        return std::nullopt;
    fw::Picture picture(width, height);
    if (picture.IsNull()) return std::nullopt;
    picture.image().fill(Qt::white);

    QuestionsRenderer& renderer =
        Questions::Existing() ? Questions::Existing()->Renderer() : QuestionsRenderer::The();
    std::unique_ptr<fw::Graphics> g = picture.NewGraphics();
    if (!K.QuesAry(row, 3).isEmpty())
        renderer.DrawEq1(*g, row, K.QuesAry(row, 3), kAnswerPartX, -1, -1, -1, false, 0.0, 1, 0, kHintOffset,
                         QString());
    renderer.DrawGraphObj1(*g, K.QuesAry(row, 4), row, 1, 0, kCopyMargin);
    renderer.DrawEq1(*g, row, CopyText(row), kCopyMargin, -1, -1, -1, false, 0.0, 1, 0, kHintOffset,
                     QString());
    return picture;
}

QString ViewQuestions::CopyText(int row) {
    const auto& K = AlgebraCompKestal::P();
    if (row < 1 || row > K.QuesAry.Ubound(1) || K.QuesAry.Ubound(2) < 6) return QString();
    QString text = K.QuesAry(row, 2);
    // Worksheet and solution copies carry no question number.
    if (K.bWsh || K.bSol) text = fw::Replace(text, K.QuesAry(row, 6) + QStringLiteral(".  "), QString());
    return text;
}

void ViewQuestions::PushCopy_Action() {
    auto& K = AlgebraCompKestal::P();
    K.bCopy = true;
    const int row = RowOf(SpinButton1->value());
    const std::optional<fw::Picture> picture = CopyPicture(row);
    K.bCopy = false;
    if (picture)
        QGuiApplication::clipboard()->setImage(picture->image());
    else if (row != 0 && row <= K.aHeightForCopy.Ubound() && row <= K.aFinalCanvasWidthForDraw.Ubound() &&
             K.aHeightForCopy(row) > 0 && K.aFinalCanvasWidthForDraw(row) > 0)
        ChangePresentation1::PlainAlert(ChangePresentation1::kLowMemoryMessage);
}

void ViewQuestions::PushClose_Action() {
    accept();
}
