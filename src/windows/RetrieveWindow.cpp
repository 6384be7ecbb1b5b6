/*
 * Shows one student's details in a modal dialog and passes changes on. The widgets hold only what
 * is on screen; m_details holds the texts, does the work and decides whether Change is enabled,
 * and toFields and fromFields copy between the two. The constructor builds the controls and then
 * loads the student; Change copies the fields in, runs the action and copies the result back. A
 * change that completes later comes back through the Changed callback. Closing destroys the
 * window, which empties the instance slot.
 */
#include "RetrieveWindow.h"

#include "Controls.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QPointer>

namespace {

// Laid out 300 by 230; the Open event adds 20 to the height and every control, being
// held to the bottom edge, moves down with it.
constexpr int kWidth = 300;
constexpr int kLaidOutHeight = 230;
constexpr int kOpenExtraHeight = 20;

QPointer<RetrieveWindow>& instanceSlot() {
    static QPointer<RetrieveWindow> window;
    return window;
}

// Takes the top as laid out for a height of 230 and adds the 20. A field laid out at 150 lands at
// 170 and is still 80 above the bottom of the 250 high window.
template <typename T> T* place(T* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top + kOpenExtraHeight, width, height);
    return control;
}

} // namespace

// The arguments count only when a window is created. If one is already open it is returned with
// the student it was opened for.
RetrieveWindow* RetrieveWindow::Instance(const QString& classEntry, const QString& studentEntry,
                                         QWidget* analysisWindow) {
    if (!instanceSlot()) instanceSlot() = new RetrieveWindow(classEntry, studentEntry, analysisWindow);
    return instanceSlot();
}

RetrieveWindow* RetrieveWindow::Current() {
    return instanceSlot();
}

RetrieveWindow::RetrieveWindow(const QString& classEntry, const QString& studentEntry,
                               QWidget* analysisWindow)
    : QDialog(analysisWindow) {
    setObjectName(QStringLiteral("RetrieveWindow"));
    setWindowTitle(QStringLiteral("Student Details"));
    // The object goes away after closing, so a pointer from Instance() or Current() must not be
    // kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    // Has to come before Open, which positions the buttons and fills the fields made here.
    buildControls();
    Open(classEntry, studentEntry, analysisWindow);
}

RetrieveWindow::~RetrieveWindow() = default;

void RetrieveWindow::buildControls() {
    // The one control that grows instead of moving: place() adds 20 to 14 - 20, so the top stays
    // at 14, and the height becomes 34 + 20 = 54. The text ends at 68, just above the first row at
    // 52 + 20 = 72.
    StaticText1 =
        place(new CrossPlatformStatic(QStringLiteral("You may view or modify the student's password and "
                                                     "correct the student's name or class details."),
                                      this),
              "StaticText1", 20, 14 - kOpenExtraHeight, 260, 34 + kOpenExtraHeight);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const auto label = [this](const char* name, const QString& text, int top) {
        auto* l = place(new CrossPlatformStatic(text, this), name, 20, top, 74, 22);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    StaticFirstName = label("StaticFirstName", QStringLiteral("First &Name:"), 52);
    EditFirstName = place(new CrossPlatformEditfield(this), "EditFirstName", 102, 52, 178, 22);
    StaticSurname = label("StaticSurname", QStringLiteral("&Surname:"), 84);
    EditSurname = place(new CrossPlatformEditfield(this), "EditSurname", 102, 84, 178, 22);
    StaticClass = label("StaticClass", QStringLiteral("&Class:"), 116);
    EditClass = place(new CrossPlatformEditfield(this), "EditClass", 102, 116, 178, 22);
    StaticPassword = label("StaticPassword", QStringLiteral("&Password:"), 150);
    // The stored password is a hash and is never shown; a text typed here replaces it.
    EditPassword = place(new PasswordField(this), "EditPassword", 102, 150, 178, 22);
    EditPassword->setPlaceholderText(QStringLiteral("Type to reset"));
    Controls::NameByLabel(StaticFirstName, EditFirstName);
    Controls::NameByLabel(StaticSurname, EditSurname);
    Controls::NameByLabel(StaticClass, EditClass);
    Controls::NameByLabel(StaticPassword, EditPassword);
    PushCancel =
        place(new CrossPlatformPushButton(QStringLiteral("Close"), this), "PushCancel", 132, 190, 68, 20);
    PushOK = place(new CrossPlatformPushButton(QStringLiteral("Change"), this), "PushOK", 212, 190, 68, 20);
    // "Close" is both the default and the cancel button: Return and Escape press it.
    PushCancel->setDefault(true);
    PushCancel->setAutoDefault(true);
    // Keeps Change from becoming the default button when it gets the focus.
    PushOK->setAutoDefault(false);
    connect(PushCancel, &QPushButton::clicked, this, &RetrieveWindow::PushCancel_Action);
    connect(PushOK, &QPushButton::clicked, this, &RetrieveWindow::PushOK_Action);
}

void RetrieveWindow::Open(const QString& classEntry, const QString& studentEntry, QWidget* analysisWindow) {
    setFixedSize(kWidth, kLaidOutHeight + kOpenExtraHeight);
    ChangePresentation1::PushButOKPos(PushOK, this);
    ChangePresentation1::PushButCancelPos(PushCancel, this);
    if (analysisWindow) PositionObjects::CenterUserForm(this, analysisWindow);
    // Off until m_details has opened the student and says through ChangeEnabled whether a change
    // is possible.
    PushOK->setEnabled(false);
    // A change is written behind the window: once told, the fields show what it came to.
    m_details.Changed = [this] {
        toFields();
        PushOK->setEnabled(m_details.ChangeEnabled);
    };
    // Called after Changed is installed, so that a result reported from here on finds the callback
    // in place.
    m_details.Open(classEntry, studentEntry);
    toFields();
    PushOK->setEnabled(m_details.ChangeEnabled);
    EditPassword->setFocus();
}

// Overwrites whatever stands in the fields. Where typed text must survive, fromFields has to run
// first.
void RetrieveWindow::toFields() {
    EditFirstName->setText(m_details.EditFirstName);
    EditSurname->setText(m_details.EditSurname);
    EditClass->setText(m_details.EditClass);
    EditPassword->setText(m_details.EditPassword);
}

// Runs only for Change, so text typed and not submitted is dropped when the window closes.
void RetrieveWindow::fromFields() {
    m_details.EditFirstName = EditFirstName->text();
    m_details.EditSurname = EditSurname->text();
    m_details.EditClass = EditClass->text();
    m_details.EditPassword = EditPassword->text();
}

// The fields are read back after the action because m_details may hold other texts by then. What
// is still being written at that point arrives later through Changed.
void RetrieveWindow::PushOK_Action() {
    fromFields();
    m_details.PushOK_Action(this);
    toFields();
    PushOK->setEnabled(m_details.ChangeEnabled);
}

// close() leads to closeEvent, and once that accepts, WA_DeleteOnClose has the window deleted.
void RetrieveWindow::PushCancel_Action() {
    close();
}

// Escape reaches the dialog as reject(); it is sent the same way as the Close button.
void RetrieveWindow::reject() {
    PushCancel_Action();
}

void RetrieveWindow::closeEvent(QCloseEvent* e) {
    // Nothing to undo: the dialog's own close handling would only turn the close into
    // reject() and back.
    QWidget::closeEvent(e);
}
