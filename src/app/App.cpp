/*
 * Starts the program and answers the commands that belong to no single window. StartProgram makes
 * the one object, gives it its hooks and menu handlers, and queues Open for the first turn of the
 * event loop. Open restores the session and then shows the sign-in window through a hook; opened
 * documents follow through another. The folder methods pass straight to AppFolders and keep no
 * state here.
 */
#include "App.h"

#include "AboutWindow.h"
#include "AppMenus.h"
#include "HelpPages.h"
#include "MenuModel.h"
#include "Messages.h"
#include "OutputModes.h"
#include "SaveFolders.h"
#include "Startup.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <exception>

namespace {
// Returns a reference to the pointer, so that creation and Destroy can change the same slot that
// Instance reads.
App*& instanceSlot() {
    static App* app = nullptr;
    return app;
}
} // namespace

App* App::Instance() {
    return instanceSlot();
}

App::App() : m_menus(std::make_unique<AppMenus>(MenuBar1::Shared())) {
    setObjectName(QStringLiteral("App"));
}

// Defined here and not in the header, where AppMenus is only declared: unique_ptr needs the whole
// type to delete it.
App::~App() = default;

void App::_InitFileTypes() {
    FileTypes::_Initialize();
}

// A second call returns the existing object, so its menus and handlers are kept.
App* App::_NewAppInstance() {
    if (!instanceSlot()) instanceSlot() = new App();
    return instanceSlot();
}

// The object goes first: its AppMenus takes its observer off the shared bar as it is destroyed, so
// the bar must still be there.
void App::Destroy() {
    delete instanceSlot();
    instanceSlot() = nullptr;
    MenuBar1::ResetShared();
}

// Handlers are filed by menu item name. They are the fallback: a handler set by the front window
// for the same name is run instead.
void App::_ApplicationAddMenuHandlers() {
    m_menus->SetAppHandler(QStringLiteral("HelpAbout"), [this] { _HelpAbout_Action(); });
    m_menus->SetAppHandler(QStringLiteral("EditPrefsMenu"), [this] { _EditPrefsMenu_Action(); });
    m_menus->SetAppHandler(QStringLiteral("HelpPrefsMenu"), [this] { _HelpPrefsMenu_Action(); });
    m_menus->SetAppHandler(QStringLiteral("HelpManual"), [this] { _HelpManual_Action(); });
    m_menus->SetAppHandler(QStringLiteral("HelpStudyGuide"), [this] { _HelpStudyGuide_Action(); });
    m_menus->SetAppHandler(QStringLiteral("HelpHome"), [this] { _HelpHome_Action(); });
}

// The hooks are in place before Open is queued, since Open uses them. The timer is tied to the
// application object, so nothing runs if that is destroyed first, and the list of documents is
// copied because the caller's may be gone by then.
App* App::StartProgram(const AppHooks& hooks, const QStringList& documents) {
    _InitFileTypes();
    App* app = _NewAppInstance();
    app->SetHooks(hooks);
    app->_ApplicationAddMenuHandlers();
    // The event loop raises Open once it runs, then delivers the opened documents.
    QTimer::singleShot(0, app, [app, documents] {
        // Open comes before the documents, so the sign-in window has been asked for by the time
        // the first one is imported.
        app->Open();
        for (const QString& path : documents)
            app->OpenDocument(fw::FolderItem(path));
    });
    return app;
}

void App::Open() {
    // A message shown before the sign-in window is the only window while it is up:
    // closing it must not end the program, which always goes on to sign-in.
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        AppStart::RestoreSession();
        SetHelpBookAlias();
    } catch (const std::exception&) {
        // A failed restore is reported and start-up goes on; the help alias step is skipped when
        // the restore throws.
        ChangePresentation1::ResComment(
            QStringLiteral(
                "Unable to set save scores or save files directory.   The save directory settings file "
                "is likely to be missing from your installation."),
            QStringLiteral("Student"), QString());
    }
    showSignIn();
    // Puts back the value found on entry, which need not have been true.
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
}

void App::showSignIn() {
    // With no hook installed nothing is shown and SignInWindow keeps its earlier value.
    if (m_hooks.showSignInWindow) m_signIn = m_hooks.showSignInWindow();
}

void App::OpenDocument(const fw::FolderItem& file) {
    if (m_hooks.importDocument) m_hooks.importDocument(file);
}

// The window may already be open behind others, where show alone would change nothing; raise and
// activateWindow bring it forward.
bool App::_HelpAbout_Action() {
    AboutWindow* about = AboutWindow::Instance();
    about->show();
    about->raise();
    about->activateWindow();
    return false;
}

bool App::_EditPrefsMenu_Action() {
    if (m_hooks.showPreferencesWindow) m_hooks.showPreferencesWindow();
    return false;
}

// Opens the same preferences window as the Edit menu's command.
bool App::_HelpPrefsMenu_Action() {
    if (m_hooks.showPreferencesWindow) m_hooks.showPreferencesWindow();
    return false;
}

bool App::_HelpManual_Action() {
    ChangePresentation1::OpenAppleHelp();
    return false;
}

bool App::_HelpStudyGuide_Action() {
    ChangePresentation1::OpenStudyGuide();
    return false;
}

bool App::_HelpHome_Action() {
    ChangePresentation1::HomePage(Edition::HomePageAddress());
    return false;
}

void App::SetNetworkDirectories() {
    AppFolders::SetNetworkDirectories();
}
void App::NoNetworkDir() {
    AppFolders::NoNetworkDir();
}
void App::SetUserDirectories() {
    AppFolders::SetUserDirectories();
}
void App::ProbSaveScores() {
    AppFolders::ProbSaveScores();
}
void App::EstablishNetworkDir(const fw::FolderItem& root) {
    AppFolders::EstablishNetworkDir(root);
}
void App::UnableAccessRootNetworkDir(const QString& verb, const QString& gerund) {
    AppFolders::UnableAccessRootNetworkDir(verb, gerund);
}
void App::GenerateResults() {
    AppFolders::GenerateResults();
}
void App::RetrieveBStandardSave() {
    AppFolders::RetrieveBStandardSave();
}
void App::SetNonStandardSaveFolders() {
    AppFolders::SetNonStandardSaveFolders();
}
void App::SetSaveFolders() {
    AppFolders::SetSaveFolders();
}

// This desktop has no help-book registry: the manual is found by its path in the
// resources folder each time Help is chosen, so there is no alias to renew.
void App::SetHelpBookAlias() {}
void App::CreateAHAlias() {}
