#include "TopicsScreen.h"

#include "Catalogue.h"
#include "EquationEditor.h"
#include "Exercise.h"
#include "WidgetCycleUi.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "ControlStructure.h"
#include "Controls.h"
#include "CoreContract.h"
#include "EquationObjects.h"
#include "ExerciseOpening.h"
#include "ExerciseSaving.h"
#include "Folders.h"
#include "FormatModule.h"
#include "HelpPages.h"
#include "MenuModel.h"
#include "Messages.h"
#include "OpenSet.h"
#include "OutputModes.h"
#include "PeriodEnd.h"
#include "ResultsHooks.h"
#include "ScoresFile.h"
#include "UserFunc7and8.h"
#include "WindowPlacement.h"
#include "WindowServices.h"

#include <QApplication>
#include <QHideEvent>
#include <QPointer>

namespace {

// Layout of the 800 by 600 contents window: two columns of eight chapter buttons.
constexpr int kColumnLeft[] = {60, 420};
constexpr int kButtonWidth = 320;
constexpr int kButtonHeight = 40;
constexpr int kFirstTop = 100;
constexpr int kRowStep = 52;
constexpr int kChaptersPerColumn = 8;

QPointer<TopicsScreen>& instance() {
    static QPointer<TopicsScreen> window;
    return window;
}

MenuItem* FindMenuItem(MenuItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->Name() == name) return root;
    for (int k = 0; k < root->Count(); ++k)
        if (MenuItem* found = FindMenuItem(root->Item(k), name)) return found;
    return nullptr;
}

MenuItem* SharedItem(const QString& name) {
    return FindMenuItem(&MenuBar1::Shared(), name);
}

} // namespace

void ResultsCycleSaving::SaveScore() {
    ChangePresentation1::SaveScore();
}
void ResultsCycleSaving::AutoSaveQandA() {
    ChangePresentation1::AutoSaveQandA();
}
void ResultsCycleSaving::ExitExerciseAndSave() {
    ChangePresentation1::ExitExerciseAndSave();
}
void ResultsCycleSaving::KeepLeftSet() {
    ChangePresentation1::KeepLeftExerciseAtExit();
}
void ResultsCycleSaving::KeepMarkedAnswer() {
    ChangePresentation1::KeepMarkedAnswer();
}

TopicsScreen* TopicsScreen::Instance() {
    if (!instance()) instance() = new TopicsScreen();
    return instance();
}

TopicsScreen* TopicsScreen::Existing() {
    return instance();
}

void TopicsScreen::InstallCycleServices() {
    static WidgetCycleUi ui;
    static ResultsCycleSaving saving;
    Catalogue::InstallReadingLinks();
    // The core generators frame their question text through the notation layer.
    if (!CoreContract::CurrentQuesF()) CoreContract::SetQuesF(&EquationObjects::QuesF);
    // The column layouts that close their own worked answer reach the cycle's FormPER.
    if (!UserFunc7and8::CurrentFormPER()) UserFunc7and8::SetFormPER(&FormatModule::FormPER);
    // A widget interface that is already installed (the tests' own) keeps its saving;
    // it only needs the chooser.
    if (auto* current = dynamic_cast<WidgetCycleUi*>(&CycleServices::Ui())) {
        if (!current->exerciseChooser) current->exerciseChooser = &Exercise::ShowChooser;
        return;
    }
    ui.exerciseChooser = &Exercise::ShowChooser;
    CycleServices::SetUi(&ui);
    CycleServices::SetSaving(&saving);
    WidgetCycleUi::InstallWindowServices();
    Results::Hooks hooks = Results::CurrentHooks();
    if (!hooks.topicsWindow)
        hooks.topicsWindow = [] { return static_cast<QObject*>(TopicsScreen::Instance()); };
    Results::SetHooks(hooks);
}

TopicsScreen::TopicsScreen(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("TopicsScreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    if (App* app = App::Instance()) {
        app->Menus().InstallOn(this);
        installMenuHandlers();
    }
    // The list of revision exercises comes after the contents show (it is read behind the
    // window), and an import adds to it while they are on screen: the chapters, and a
    // chooser open meanwhile, follow the list when it changes, not only when shown.
    ChangePresentation1::SetRevisionListReloaded([] {
        if (TopicsScreen* contents = Existing()) contents->RefreshChapterButtons();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* chooser = qobject_cast<Exercise*>(w)) chooser->AddArrivedRevisionExercises();
    });
    Open();
}

void TopicsScreen::buildControls() {
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Content"));
    setCentralWidget(content);
    StaticTitle = new CrossPlatformStatic(QString(), content);
    StaticTitle->setObjectName(QStringLiteral("StaticTitle"));
    StaticTitle->setGeometry(kColumnLeft[0], 30, 680, 40);
    QFont heading = StaticTitle->font();
    heading.setPointSize(20);
    heading.setBold(true);
    StaticTitle->setFont(heading);

    ChangePresentation1::AddChapterNames(ChapterNames);
    // Each chapter's Alt key is its number where it can be (Alt+1 to Alt+9), never one of
    // the menus' letters nor the textbook's.
    const QString textbook = QStringLiteral("&Textbook");
    QString taken = Controls::KeyLetter(textbook);
    const MenuBar1& menus = MenuBar1::Shared();
    for (int k = 0; k < menus.Count(); ++k)
        if (const QChar letter = Controls::KeyLetter(menus.Item(k)->Text()); !letter.isNull())
            taken += letter;
    const QStringList captions = Controls::WithKeyLetters(ChapterNames, taken);
    for (int k = 1; k <= ChapterNames.size(); ++k) {
        auto* button = new QPushButton(captions[k - 1], content);
        button->setObjectName(QStringLiteral("PushChapter%1").arg(k));
        const int column = (k - 1) / kChaptersPerColumn;
        const int row = (k - 1) % kChaptersPerColumn;
        button->setGeometry(kColumnLeft[column], kFirstTop + row * kRowStep, kButtonWidth, kButtonHeight);
        button->setStyleSheet(QStringLiteral("text-align: left; padding-left: 12px;"));
        connect(button, &QPushButton::clicked, this, [this, k] { PushChapter_Action(k); });
        PushChapter << button;
    }
    PushTextbook = new QPushButton(textbook, content);
    PushTextbook->setObjectName(QStringLiteral("PushTextbook"));
    PushTextbook->setGeometry(kColumnLeft[1] + kButtonWidth - 120,
                              kFirstTop + kChaptersPerColumn * kRowStep + 10, 120, 28);
    connect(PushTextbook, &QPushButton::clicked, this, [this] { PushTextbook_Action(); });
    // The window never shrinks below what shows every chapter and the textbook button.
    const QRect used = content->childrenRect();
    content->setMinimumSize(used.right() + 1 + 10, used.bottom() + 1 + 2);
}

void TopicsScreen::installMenuHandlers() {
    AppMenus& menus = App::Instance()->Menus();
    const std::pair<const char*, bool (TopicsScreen::*)()> handlers[] = {
        {"MainMenuOpen", &TopicsScreen::_MainMenuOpen_Action},
        {"MainMenuImport", &TopicsScreen::_MainMenuImport_Action},
        {"MainMenuInteractiveQuestions", &TopicsScreen::_MainMenuInteractiveQuestions_Action},
        {"MainMenuExamplesSheet", &TopicsScreen::_MainMenuExamplesSheet_Action},
        {"MainMenuWorksheetsandSolutions", &TopicsScreen::_MainMenuWorksheetsandSolutions_Action},
        {"MainMenuMisc", &TopicsScreen::_MainMenuMisc_Action},
        {"EditEquation", &TopicsScreen::_EditEquation_Action},
        {"ScoresViewScores", &TopicsScreen::_ScoresViewScores_Action},
        {"ScoresTeacherAccess", &TopicsScreen::_ScoresTeacherAccess_Action},
        {"MenuWindowMinimise", &TopicsScreen::_MenuWindowMinimise_Action},
        {"MenuWindowZoom", &TopicsScreen::_MenuWindowZoom_Action},
    };
    for (const auto& [name, handler] : handlers)
        menus.SetWindowHandler(this, QString::fromLatin1(name), [this, handler] { (this->*handler)(); });
}

void TopicsScreen::Open() {
    setWindowTitle(QStringLiteral("Contents"));
    StaticTitle->setText(Edition::FullTitle() + QStringLiteral(": Contents"));
    ChangePresentation1::SetWin800by600(this, false);
}

void TopicsScreen::RefreshChapterButtons() {
    for (int k = 1; k <= PushChapter.size(); ++k)
        PushChapter[k - 1]->setEnabled(!Exercise::OfferedExercises(2 * k - 1).isEmpty());
}

void TopicsScreen::showEvent(QShowEvent* event) {
    // Revision exercises may have been imported or saved since the window was last shown.
    RefreshChapterButtons();
    // The window comes back with the focus where the user left it. While it was hidden
    // the window system may have activated it once more (on X11 the password window,
    // closing, hands the activation back to the window it belongs to just as the window
    // it opened hides this one), and Qt, finding the focused button hidden, moved the
    // focus on to the next one.
    if (m_focusAtHide && m_focusAtHide->window() == this && m_focusAtHide->isEnabled())
        m_focusAtHide->setFocus(Qt::OtherFocusReason);
    m_focusAtHide = nullptr;
    QMainWindow::showEvent(event);
}

void TopicsScreen::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) m_focusAtHide = focusWidget();
    QMainWindow::hideEvent(event);
}

void TopicsScreen::PushChapter_Action(int chapter) {
    if (chapter < 1 || chapter > PushChapter.size()) return;
    AlgebraCompKestal::P().ChapterHeading = QStringLiteral("Chapter ") + ChapterNames.value(chapter - 1);
    CallExerciseWindow();
}

void TopicsScreen::PushTextbook_Action() {
    const fw::FolderItem resources = UF::GetMacResourcesFolder();
    fw::FolderItem page;
    if (!resources.IsNull() && resources.Exists())
        page = UF::GetChild(resources, {QStringLiteral("book"), QStringLiteral("index.html")});
    ChangePresentation1::LaunchHTMLpage(page, QStringLiteral("Support Material Contents"));
}

void TopicsScreen::CallExerciseWindow() {
    InstallCycleServices();
    ChangePresentation1::SetFileMenuBool();
    hide();
    // The window comes back whatever way the set ends.
    struct ShowAgain {
        QPointer<TopicsScreen> window;
        ~ShowAgain() {
            if (window) window->show();
        }
    } showAgain{this};
    ControlStructure::PrimaryQuesCycle();
}

bool TopicsScreen::_MainMenuOpen_Action() {
    ChangePresentation1::ImportWindowOutput(fw::FolderItem());
    return false;
}

bool TopicsScreen::_MainMenuImport_Action() {
    Results::SelectFolderRequest request;
    request.actionCaption = QStringLiteral("Choose");
    request.prompt = QStringLiteral("Choose the folder that holds the revision exercises to import.");
    request.title = QStringLiteral("Import Exercises");
    const fw::FolderItem folder = Results::Dialogs().SelectFolder(request);
    if (!folder.IsNull()) ChangePresentation1::ImportNewExercises(folder);
    return false;
}

bool TopicsScreen::_MainMenuInteractiveQuestions_Action() {
    ChangePresentation1::ToggleOutput(SharedItem(QStringLiteral("MainMenuInteractiveQuestions")));
    return false;
}

bool TopicsScreen::_MainMenuExamplesSheet_Action() {
    ChangePresentation1::ToggleOutput2(SharedItem(QStringLiteral("MainMenuExamplesSheet")));
    return false;
}

bool TopicsScreen::_MainMenuWorksheetsandSolutions_Action() {
    ChangePresentation1::ToggleOutput2(SharedItem(QStringLiteral("MainMenuWorksheetsandSolutions")));
    return false;
}

bool TopicsScreen::_MainMenuMisc_Action() {
    AlgebraCompKestal::P().RandBoolean = false;
    if (const auto& show = ChangePresentation1::Openers().showPasswordWindow)
        show(SharedItem(QStringLiteral("MainMenuMisc")));
    return false;
}

bool TopicsScreen::_EditEquation_Action() {
    EquationEditor* editor = EquationEditor::Instance();
    editor->show();
    editor->raise();
    return false;
}

bool TopicsScreen::_ScoresViewScores_Action() {
    ChangePresentation1::CallScores(false);
    return false;
}

bool TopicsScreen::_ScoresTeacherAccess_Action() {
    ChangePresentation1::CallScores2(SharedItem(QStringLiteral("ScoresTeacherAccess")));
    return false;
}

bool TopicsScreen::_MenuWindowMinimise_Action() {
    showMinimized();
    return false;
}

bool TopicsScreen::_MenuWindowZoom_Action() {
    if (isMaximized())
        showNormal();
    else
        showMaximized();
    return false;
}
