#include "FirstPage.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "Controls.h"
#include "Folders.h"
#include "Messages.h"
#include "OutputModes.h"
#include "SaveFolders.h"
#include "WindowPlacement.h"
#include "fw_strings.h"

namespace {

// Layout of the controls in the 800 by 600 sign-in window.
constexpr int kPictureLeft = 40;
constexpr int kPictureTop = 40;
constexpr int kLabelLeft = 390;
constexpr int kFieldLeft = 500;
constexpr int kFieldWidth = 240;
constexpr int kRowHeight = 24;
constexpr int kFirstRowTop = 130;
constexpr int kRowStep = 40;

const QString kPleaseNote = QStringLiteral("Please Note...");

template <typename T> T* place(T* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

} // namespace

FirstPage::FirstPage(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FirstPage"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    if (App* app = App::Instance()) {
        app->Menus().InstallOn(this);
        app->Menus().SetWindowHandler(this, QStringLiteral("MenuWindowMinimise"),
                                      [this] { _MenuWindowMinimise_Action(); });
    }
    Open();
}

void FirstPage::buildControls() {
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Content"));
    setCentralWidget(content);

    Canvas1 = place(new BackdropCanvas(content), "Canvas1", kPictureLeft, kPictureTop, 297, 285);
    StaticTitle = place(new QLabel(content), "StaticTitle", kLabelLeft, 60, 350, 40);
    StaticFirstName = place(new CrossPlatformStatic(QStringLiteral("First name:"), content),
                            "StaticFirstName", kLabelLeft, kFirstRowTop, 100, kRowHeight);
    StaticSurname = place(new CrossPlatformStatic(QStringLiteral("Surname:"), content), "StaticSurname",
                          kLabelLeft, kFirstRowTop + kRowStep, 100, kRowHeight);
    StaticClass = place(new CrossPlatformStatic(QStringLiteral("Class:"), content), "StaticClass", kLabelLeft,
                        kFirstRowTop + 2 * kRowStep, 100, kRowHeight);
    EditFirstName = place(new CrossPlatformEditfield(content), "EditFirstName", kFieldLeft, kFirstRowTop,
                          kFieldWidth, kRowHeight);
    EditSurname = place(new CrossPlatformEditfield(content), "EditSurname", kFieldLeft,
                        kFirstRowTop + kRowStep, kFieldWidth, kRowHeight);
    ComboClass = place(new CrossPlatformCombo(content), "ComboClass", kFieldLeft, kFirstRowTop + 2 * kRowStep,
                       120, kRowHeight);
    StartButton = place(new CrossPlatformPushButton(QStringLiteral("Start"), content), "StartButton",
                        kFieldLeft, kFirstRowTop + 3 * kRowStep + 10, 68, 20);
    StartButton->setDefault(true);
    connect(StartButton, &QPushButton::clicked, this, [this] {
        if (StartButton_Action()) emit Started();
    });
    connect(EditFirstName, &QLineEdit::returnPressed, StartButton, &QPushButton::click);
    connect(EditSurname, &QLineEdit::returnPressed, StartButton, &QPushButton::click);
}

void FirstPage::Open() {
    // The results folders and saving switches are worked out afresh at every opening,
    // before the controls are filled.
    AppFolders::SetSaveFolders();

    const QString title = Edition::FullTitle();
    setWindowTitle(title);
    StaticTitle->setText(title);
    QFont heading = StaticTitle->font();
    heading.setPointSize(20);
    heading.setBold(true);
    StaticTitle->setFont(heading);
    ChangePresentation1::CanvPic(Canvas1);

    const QString classes = UF::GetClassNames();
    if (!classes.isEmpty()) ComboClass->addItems(classes.split(QLatin1Char('~'), Qt::KeepEmptyParts));
    ChangePresentation1::FillComboClass(ComboClass);
    ComboClass->setCurrentIndex(-1);
    ComboClass->setEditText(QString());

    ChangePresentation1::SetWin800by600(this, false);
    ChangePresentation1::CheckAvailableHeightWidth();
}

bool FirstPage::StartButton_Action() {
    const QString first = fw::Trim(EditFirstName->text());
    const QString last = fw::Trim(EditSurname->text());
    const QString className = fw::Trim(ComboClass->currentText());
    if (first.isEmpty()) {
        ChangePresentation1::ResComment(QStringLiteral("Please enter your first name."), kPleaseNote,
                                        QString());
        EditFirstName->setFocus();
        return false;
    }
    if (last.isEmpty()) {
        ChangePresentation1::ResComment(QStringLiteral("Please enter your surname."), kPleaseNote, QString());
        EditSurname->setFocus();
        return false;
    }
    // The names become the names of the student's files: only plain name characters.
    const QString allowed =
        QStringLiteral("Only letters, digits, spaces, hyphens and apostrophes can be used.  "
                       "Please type it again.");
    if (!UF::IsCheckedNameText(first)) {
        ChangePresentation1::ResComment(QStringLiteral("Your first name cannot be used as typed."),
                                        kPleaseNote, allowed);
        EditFirstName->setFocus();
        return false;
    }
    if (!UF::IsCheckedNameText(last)) {
        ChangePresentation1::ResComment(QStringLiteral("Your surname cannot be used as typed."), kPleaseNote,
                                        allowed);
        EditSurname->setFocus();
        return false;
    }
    if (!className.isEmpty() && !UF::IsCheckedNameText(className)) {
        ChangePresentation1::ResComment(QStringLiteral("Your class cannot be used as typed."), kPleaseNote,
                                        allowed);
        ComboClass->setFocus();
        return false;
    }
    auto& K = AlgebraCompKestal::P();
    K.FirstNameStr = first;
    K.LastNameStr = last;
    K.ClassNameStr = className;
    K.gClassName = className;
    K.gStudentName = UF::SetStudFileName();
    return true;
}

void FirstPage::_MenuWindowMinimise_Action() {
    showMinimized();
}
