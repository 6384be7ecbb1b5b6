#include "PWord.h"

#include "Controls.h"
#include "MenuModel.h"
#include "Messages.h"
#include "OutputModes.h"
#include "TeacherPassword.h"
#include "TopicsScreen.h"
#include "WindowPlacement.h"
#include "WindowServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

namespace {

QPointer<PWord>& instanceSlot() {
    static QPointer<PWord> slot;
    return slot;
}

template <typename T> T* place(T* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

} // namespace

PWord::Request PWord::RequestOf(const MenuItem* item) {
    if (!item) return Request::TeacherAnalysis;
    // The very items of the shared bar, compared as items, not captions.
    if (item == ::MainMenuMisc()) return Request::RevisionMaterial;
    if (item == ::MainMenuExamplesSheet() || item == ::MainMenuWorksheetsandSolutions())
        return Request::OutputKind;
    return Request::TeacherAnalysis;
}

PWord::Services& PWord::Hooks() {
    static Services services;
    return services;
}

PWord* PWord::Instance() {
    if (!instanceSlot()) instanceSlot() = new PWord();
    return instanceSlot();
}

PWord* PWord::Existing() {
    return instanceSlot();
}

void PWord::ShowFor(MenuItem* callingItem) {
    PWord* window = Instance();
    window->CallingMenuItem = callingItem;
    window->CallingRequest = RequestOf(callingItem);
    // Every request starts from an empty field.
    window->PassBox->clear();
    // It belongs to the window it was asked for from, and stays in front of it.
    Placement::BelongTo(window, Placement::WindowInFront(TopicsScreen::Existing()));
    window->show();
    window->raise();
    window->activateWindow();
    window->PassBox->setFocus();
}

void PWord::InstallOpener() {
    ChangePresentation1::Openers().showPasswordWindow = [](MenuItem* item) { ShowFor(item); };
    Services& s = Hooks();
    if (!s.showTeacherAnalysis) s.showTeacherAnalysis = [] { ChangePresentation1::CallScores(true); };
    if (!s.toggleOutput) s.toggleOutput = [](MenuItem* item) { ChangePresentation1::ToggleOutput(item); };
}

PWord::PWord() : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("PWord"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Please enter the password"));
    setFixedSize(kWidth, kHeight);
    PassBox = place(new PasswordField(this), "PassBox", 90, 14, 168, 22);
    Label1 = place(new CrossPlatformStatic(QStringLiteral("&Password:"), this), "Label1", 20, 16, 62, 20);
    Controls::NameByLabel(Label1, PassBox);
    PushOK = place(new CrossPlatformPushButton(QStringLiteral("&OK"), this), "PushOK", 190, 52, 68, 20);
    PushOK->setDefault(true);
    PushOK->setAutoDefault(true);
    PushCancel =
        place(new CrossPlatformPushButton(QStringLiteral("Cancel"), this), "PushCancel", 110, 52, 68, 20);
    connect(PushOK, &QPushButton::clicked, this, [this] { PushOK_Action(); });
    connect(PushCancel, &QPushButton::clicked, this, [this] { PushCancel_Action(); });
    // Return is judged once the key event has been delivered: a request may hand the
    // event loop a turn (the analysis fills its pop-ups so), and that turn deletes this
    // closed window while the field would still be inside its key handler. The request
    // is queued on the application, which outlives the window; a window closed or
    // deleted in the meantime makes no request.
    connect(PassBox, &QLineEdit::returnPressed, this, [this] {
        QMetaObject::invokeMethod(
            qApp,
            [window = QPointer<PWord>(this)] {
                if (window && window->isVisible()) window->PushOK->click();
            },
            Qt::QueuedConnection);
    });
    Open();
}

void PWord::Open() {
    setFixedSize(kWidth, kHeight);
    ChangePresentation1::PushButOKPos(PushOK, this);
    ChangePresentation1::PushButCancelPos(PushCancel, this);
    PassBox->setFocus();
    if (TopicsScreen* topics = TopicsScreen::Existing()) PositionObjects::CenterUserForm(this, topics);
}

void PWord::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        PushCancel_Action();
        return;
    }
    // Return in the field presses OK through the field's own Return, after the key has
    // been delivered; the dialog does not press OK a second time.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

void PWord::PushOK_Action() {
    const QString typed = PassBox->text();
    // The field is emptied at once: the typed text is not kept once it is judged.
    PassBox->clear();
    const Request request = CallingRequest;
    MenuItem* item = CallingMenuItem;
    if (!TeacherPassword::Check(typed)) {
        ChangePresentation1::ResComWithin(
            this, QStringLiteral("Incorrect Password."), QStringLiteral("Password Confirmation"),
            QStringLiteral("Next time, please take extra care when typing the password."));
        close();
        return;
    }
    Services& s = Hooks();
    switch (request) {
    case Request::OutputKind:
        if (s.toggleOutput && item) s.toggleOutput(item);
        close();
        break;
    case Request::RevisionMaterial:
        close();
        if (s.showRevisionWindow) s.showRevisionWindow();
        break;
    case Request::TeacherAnalysis:
        close();
        if (s.showTeacherAnalysis) s.showTeacherAnalysis();
        break;
    }
}

void PWord::closeEvent(QCloseEvent* e) {
    if (instanceSlot() == this) instanceSlot() = nullptr;
    PassBox->clear();
    CallingMenuItem = nullptr;
    QDialog::closeEvent(e);
}

void PWord::PushCancel_Action() {
    close();
}
