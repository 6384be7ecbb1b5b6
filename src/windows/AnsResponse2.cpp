#include "AnsResponse2.h"

#include "Questions.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "HelpPages.h"
#include "SpokenText.h"
#include "WindowPlacement.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace {

QPointer<AnsResponse2>& instanceSlot() {
    static QPointer<AnsResponse2> slot;
    return slot;
}

constexpr int kButtonWidth = 114;
constexpr int kButtonHeight = 20;
constexpr int kButtonTop = 164;
constexpr int kSymbolsLeft = 20;
constexpr int kContinueLeft = 154;
constexpr int kScrollWidth = 18;
// Text sizes of the layout are pixels, as the framework measured them.
constexpr int kResponseTextSize = 18;

} // namespace

bool AnsResponse2::ShowResponse(const QString& respondToUser) {
    auto* window = new AnsResponse2();
    instanceSlot() = window;
    window->Label1->setText(respondToUser);
    window->SetReading(respondToUser);
    window->exec();
    const bool continued = window->bContinue;
    delete window;
    return continued;
}

AnsResponse2* AnsResponse2::Existing() {
    return instanceSlot();
}

AnsResponse2::AnsResponse2() : QDialog(nullptr) {
    setObjectName(QStringLiteral("AnsResponse2"));
    setWindowTitle(QStringLiteral("Result"));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    // A white panel behind the response.
    Rectangle1 = new QFrame(this);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(20, 16, 248, 132);
    Controls::SetOwnGround(Rectangle1, Qt::white);

    Label1 = new QLabel(QStringLiteral("Label:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(25, 38, 238, 100);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);
    QFont f = Label1->font();
    f.setPixelSize(kResponseTextSize);
    f.setBold(false);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));

    PushSymbols = new CrossPlatPushButtonFont(QStringLiteral("&Symbols"), this);
    PushSymbols->setObjectName(QStringLiteral("PushSymbols"));
    PushSymbols->setGeometry(kSymbolsLeft, kButtonTop, kButtonWidth, kButtonHeight);
    PushSymbols->setAutoDefault(false);
    PushContinue = new CrossPlatPushButtonFont(QStringLiteral("&Continue"), this);
    PushContinue->setObjectName(QStringLiteral("PushContinue"));
    PushContinue->setGeometry(kContinueLeft, kButtonTop, kButtonWidth, kButtonHeight);
    PushContinue->setDefault(true);

    ScrollResponse = new ScrollBarQuesWin(this);
    ScrollResponse->setObjectName(QStringLiteral("ScrollResponse"));
    ScrollResponse->setGeometry(kWidth - kScrollWidth, 0, kScrollWidth, kHeight);

    connect(PushSymbols, &QPushButton::clicked, this, [this] { PushSymbols_Action(); });
    connect(PushContinue, &QPushButton::clicked, this, [this] { PushContinue_Action(); });
    connect(ScrollResponse, &QScrollBar::valueChanged, this,
            [this](int v) { ScrollResponse_ValueChanged(v); });
}

void AnsResponse2::showEvent(QShowEvent* e) {
    // The scroll bar has opened at the current question; now the window's Open.
    if (!m_opened) {
        m_opened = true;
        Open();
    }
    QDialog::showEvent(e);
}

void AnsResponse2::Open() {
    auto& K = AlgebraCompKestal::P();
    setFixedSize(kWidth, kHeight);
    if (Questions* q = Questions::Existing()) {
        PositionObjects::PosUserForm(this, q);
        Placement::BelongTo(this, q);
    }
    PushContinue->move(kContinueLeft, PushContinue->y());
    PushSymbols->move(kSymbolsLeft, PushSymbols->y());
    bAllowValueChanged = true;
    // The question window shows the question just answered, alone.
    if (Questions* q = Questions::Existing()) q->ShowRows(K.iLoop, K.iLoop);
    bContinue = false;
    K.bNextQuestion = false;
}

QString AnsResponse2::ReadingOf(const QString& respondToUser) {
    const auto& K = AlgebraCompKestal::P();
    QString reading = respondToUser.trimmed();
    // The question window shows the worked solution of the question just answered; a
    // screen reader gets it with the response.
    if (K.iLoop >= 1 && K.iLoop <= K.QuesAry.Ubound(1) && K.QuesAry.Ubound(2) >= 2) {
        const QString solution = SpokenText::ReadSolution(K.QuesAry(K.iLoop, 2));
        if (!solution.isEmpty()) reading += QStringLiteral("\n") + solution;
    }
    return reading;
}

void AnsResponse2::SetReading(const QString& respondToUser) {
    const QString reading = ReadingOf(respondToUser);
    // The label shows the response alone; its name, which a screen reader says when the
    // window opens, goes on with the solution. The window itself carries no description:
    // a reader says a dialog's labels and its description both, and would say it twice.
    Label1->setAccessibleName(reading);
    setAccessibleDescription(QString());
}

void AnsResponse2::keyPressEvent(QKeyEvent* e) {
    // Escape goes on to the next question, as Return and Enter do; only the close box
    // leaves the set.
    if (e->key() == Qt::Key_Escape) {
        PushContinue->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void AnsResponse2::PushContinue_Action() {
    auto& K = AlgebraCompKestal::P();
    bContinue = true;
    K.bNextQuestion = true;
    // Back to the current question before the next one is made.
    if (ScrollResponse->value() != K.iLoop) ScrollResponse->setValue(K.iLoop);
    accept();
}

void AnsResponse2::PushSymbols_Action() {
    ChangePresentation1::Glossary();
}

void AnsResponse2::ScrollResponse_ValueChanged(int value) {
    if (!bAllowValueChanged) return;
    auto& K = AlgebraCompKestal::P();
    K.LastValue = value;
    if (Questions* q = Questions::Existing()) q->ShowRows(value, K.iLoop);
}
