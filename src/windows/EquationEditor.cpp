/*
 * Runs a single top-level window that turns typed markup into a drawn equation. Each text change
 * rebuilds TextInput1 and redraws the canvas, whose paint handler calls the shared
 * QuestionsRenderer. That renderer works on the session's global state, so a scoped guard swaps
 * the editor's private row in around each drawing. The screen drawing also leaves the equation's
 * width and height in that row, and copying uses them to size its picture, so a copy depends on an
 * earlier paint.
 */
#include "EquationEditor.h"

#include "WindowPlacement.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "DoubleBufferCanvas.h"
#include "Messages.h"
#include "QuestionViewer.h"
#include "QuestionsRenderer.h"
#include "fw_strings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <utility>

namespace {

// The QPointer becomes null by itself when the window is destroyed, so a caller gets nullptr and
// not a dangling address.
QPointer<EquationEditor>& instanceSlot() {
    static QPointer<EquationEditor> slot;
    return slot;
}

// Black text (the renderer's screen default is blue), and the markup's closing code.
const QString kBlack = QStringLiteral("#g000000000");
const QString kTail = QStringLiteral("#r-11");
constexpr int kHintOffset = 50;
constexpr int kButtonTop = 500;

} // namespace

// Puts the editor's row into the session for one drawing and takes it out again, so
// that the session's own set, iLoop and NumberOfQuestions come back unchanged.
class EquationEditor::RowsInSession {
  public:
    explicit RowsInSession(Rows& rows) : m_rows(rows) { swap(); }
    ~RowsInSession() { swap(); }

  private:
    // Swapping is its own inverse: the constructor's call brings the editor's values in, the
    // destructor's call puts the session's back and keeps what the renderer wrote in m_rows. Two
    // guards alive at once on the same rows would cancel out. A field missing here would leave the
    // session's own value exposed to the drawing.
    void swap() {
        auto& K = AlgebraCompKestal::P();
        std::swap(K.QuesAry, m_rows.QuesAry);
        std::swap(K.aYPosForDraw, m_rows.aYPosForDraw);
        std::swap(K.aEqualsPosForDraw, m_rows.aEqualsPosForDraw);
        std::swap(K.aXHintsForDraw, m_rows.aXHintsForDraw);
        std::swap(K.aMinWidthForDraw, m_rows.aMinWidthForDraw);
        std::swap(K.aFinalCanvasWidthForDraw, m_rows.aFinalCanvasWidthForDraw);
        std::swap(K.aHeightForCopy, m_rows.aHeightForCopy);
        std::swap(K.iLoop, m_rows.iLoop);
        std::swap(K.NumberOfQuestions, m_rows.NumberOfQuestions);
    }
    Rows& m_rows;
};

EquationEditor* EquationEditor::Instance() {
    if (!instanceSlot()) {
        // The slot is filled before show(), so Existing() already finds the editor while it is
        // being shown.
        instanceSlot() = new EquationEditor();
        instanceSlot()->show();
    }
    return instanceSlot();
}

EquationEditor* EquationEditor::Existing() {
    return instanceSlot();
}

EquationEditor::EquationEditor() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("EquationEditor"));
    setWindowTitle(QStringLiteral("Equation Editor"));
    // Closing deletes the window, so a pointer from Instance() must not be kept past a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);

    EditField1 = new QPlainTextEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(20, 14, 760, 100);
    EditField1->setAccessibleName(QStringLiteral("Equation"));

    EquationCanvas = new DoubleBufferCanvas(this);
    EquationCanvas->setObjectName(QStringLiteral("EquationCanvas"));
    EquationCanvas->setGeometry(20, 126, 760, 362);
    EquationCanvas->Color1 = Qt::white;
    Controls::SetOwnGround(EquationCanvas, Qt::white);
    connect(EquationCanvas, &DoubleBufferCanvas::Open, this, [this] { EquationCanvas->Color1 = Qt::white; });
    connect(EquationCanvas, &DoubleBufferCanvas::Paint, this,
            [this](fw::Graphics* g) { EquationCanvas_Paint(*g); });

    auto makeButton = [this](const char* name, const char* caption, int left) {
        auto* b = new CrossPlatformPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, kButtonTop, 68, 20);
        b->setAutoDefault(false);
        return b;
    };
    // Open and Save are laid out but do nothing.
    PushOpen = makeButton("PushOpen", "Open", 424);
    PushSave = makeButton("PushSave", "Save", 516);
    PushCopy = makeButton("PushCopy", "Copy", 608);
    PushClose = makeButton("PushClose", "Close", 700);

    connect(EditField1, &QPlainTextEdit::textChanged, this, [this] { EditField1_TextChange(); });
    connect(PushCopy, &QPushButton::clicked, this, [this] { PushCopy_Action(); });
    connect(PushClose, &QPushButton::clicked, this, [this] { PushClose_Action(); });
    // Centred in the screen's available area, its title bar on the screen.
    const Placement::Screen screen = Placement::MainScreen();
    const int title = UF::GetTitleHeight(this);
    // With 1280 pixels available the 800 wide window starts 240 in; with 700 the negative half is
    // raised to 0, which keeps the left edge on the screen.
    const int left = screen.AvailableLeft + std::max(0, (screen.AvailableWidth - width()) / 2);
    const int top =
        screen.AvailableTop + title + std::max(0, (screen.AvailableHeight - title - height()) / 2);
    setGeometry(left, top, width(), height());
    Open();
}

EquationEditor::~EquationEditor() = default;

void EquationEditor::Open() {
    // One empty question row of the editor's own, with drawing arrays of zeros.
    m_rows.iLoop = 1;
    m_rows.NumberOfQuestions = 1;
    // Index 1 must exist here and in the arrays below, since iLoop is 1 and the recorded size is
    // read at 1.
    m_rows.QuesAry.Redim(1, 7);
    for (fw::Array1<int>* a :
         {&m_rows.aYPosForDraw, &m_rows.aEqualsPosForDraw, &m_rows.aXHintsForDraw, &m_rows.aMinWidthForDraw,
          &m_rows.aFinalCanvasWidthForDraw, &m_rows.aHeightForCopy})
        a->Redim(1);
    YStartAdj = -3;
}

QString EquationEditor::MarkupOf(const QString& typed) {
    // The pair goes first: replaced singly, "x\r\ny" would become "x&&y", two breaks instead of
    // one.
    QString text = typed;
    // Line breaks of every kind (Return, Enter, a paragraph break) become markup breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("&"));
    for (const QChar c : {QChar(13), QChar(10), QChar(3), QChar(0x2029), QChar(0x2028)})
        text.replace(c, QLatin1Char('&'));
    // The codes are added even to an empty field, so once the text has changed the result is never
    // empty and clearing the field still redraws.
    return kBlack + text + kTail;
}

void EquationEditor::EditField1_TextChange() {
    TextInput1 = MarkupOf(EditField1->toPlainText());
    EquationCanvas->Redraw();
}

void EquationEditor::EquationCanvas_Paint(fw::Graphics& g) {
    // True only before the first text change.
    if (TextInput1.isEmpty()) return;
    auto& K = AlgebraCompKestal::P();
    const RowsInSession rows(m_rows);
    K.bCopy = true;
    // K.iLoop is read after the swap, so it is the editor's 1 and not the session's current
    // question.
    QuestionsRenderer::The().DrawEq1(g, K.iLoop, TextInput1, -1, -1, 0, YStartAdj, false, 0.0, 1, 0,
                                     kHintOffset, QString());
    K.bCopy = false;
}

int EquationEditor::RecordedWidth() const {
    return m_rows.aFinalCanvasWidthForDraw.Ubound() >= 1 ? m_rows.aFinalCanvasWidthForDraw(1) : 0;
}

int EquationEditor::RecordedHeight() const {
    return m_rows.aHeightForCopy.Ubound() >= 1 ? m_rows.aHeightForCopy(1) : 0;
}

std::optional<fw::Picture> EquationEditor::CopyPicture() {
    // Both sizes are read before the guard below is made: while it lives, m_rows holds the
    // session's arrays.
    const int width = RecordedWidth();
    const int height = RecordedHeight();
    // Nothing drawn yet: no size was recorded, and no picture is made.
    if (width <= 0 || height <= 0 || width > ChangePresentation1::kMaxCopySide ||
        height > ChangePresentation1::kMaxCopySide)
        return std::nullopt;
    fw::Picture picture(width, height);
    // An empty result here, with a recorded size above zero, is what makes PushCopy_Action show
    // the low memory message.
    if (picture.IsNull()) return std::nullopt;
    picture.image().fill(Qt::white);
    auto& K = AlgebraCompKestal::P();
    const RowsInSession rows(m_rows);
    std::unique_ptr<fw::Graphics> g = picture.NewGraphics();
    QuestionsRenderer::The().DrawEq1(*g, K.iLoop, TextInput1, 0, -1, -1, YStartAdj, false, 0.0, 1, 0,
                                     kHintOffset, QString());
    return picture;
}

void EquationEditor::PushCopy_Action() {
    auto& K = AlgebraCompKestal::P();
    // CopyPicture does not set bCopy itself, so the flag is raised around the call and lowered
    // before any alert opens.
    K.bCopy = true;
    const std::optional<fw::Picture> picture = CopyPicture();
    K.bCopy = false;
    // No picture has two meanings: without a recorded size the press does nothing, while a size
    // over kMaxCopySide or a null picture brings the alert.
    if (picture)
        QGuiApplication::clipboard()->setImage(picture->image());
    else if (RecordedWidth() > 0 && RecordedHeight() > 0)
        ChangePresentation1::PlainAlert(ChangePresentation1::kLowMemoryMessage);
}

// The comparison with this keeps an older editor's close from clearing the slot of a newer one.
void EquationEditor::closeEvent(QCloseEvent* e) {
    // Closed means gone: the menu item makes a new editor even before this one is
    // deleted.
    if (instanceSlot() == this) instanceSlot() = nullptr;
    QWidget::closeEvent(e);
}

void EquationEditor::PushClose_Action() {
    close();
}
