#pragma once
// The one application object: it owns the shared menus, answers the application-level
// menu commands, runs the start-up (Open) and hands opened documents on. Its results
// and network folder methods are those of AppFolders. The windows it opens belong to
// other parts of the program, which install how they are shown.
#include "fw_folderitem.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class AppMenus;
class QWidget;

struct AppHooks {
    // Makes and shows the sign-in window (its Open event sets up the save folders).
    std::function<QWidget*()> showSignInWindow;
    std::function<void()> showPreferencesWindow;
    // Loads an exercise data file opened on the program.
    std::function<void(const fw::FolderItem&)> importDocument;
};

class App : public QObject {
    Q_OBJECT
  public:
    // The registered application object (nullptr before _NewAppInstance).
    static App* Instance();

    // Program start, in order: file types, the application object with the shared menu
    // bar, the application-level menu handlers; then the event loop raises Open and
    // delivers the documents named on the command line.
    static void _InitFileTypes();
    static App* _NewAppInstance();
    void _ApplicationAddMenuHandlers();
    static App* StartProgram(const AppHooks& hooks, const QStringList& documents = {});
    // Drops the application object and the shared menu bar (tests only).
    static void Destroy();

    void SetHooks(const AppHooks& hooks) { m_hooks = hooks; }
    AppMenus& Menus() { return *m_menus; }

    // Events.
    void Open();
    void OpenDocument(const fw::FolderItem& file);

    // Menu handlers; each returns false.
    bool _HelpAbout_Action();
    bool _EditPrefsMenu_Action();
    bool _HelpPrefsMenu_Action();
    bool _HelpManual_Action();
    bool _HelpStudyGuide_Action();
    bool _HelpHome_Action();

    // Results and network folders.
    void SetNetworkDirectories();
    void NoNetworkDir();
    void SetUserDirectories();
    void ProbSaveScores();
    void EstablishNetworkDir(const fw::FolderItem& root);
    void UnableAccessRootNetworkDir(const QString& verb, const QString& gerund);
    void GenerateResults();
    void RetrieveBStandardSave();
    void SetNonStandardSaveFolders();
    void SetSaveFolders();

    // The help registration, renewed at every start.
    void SetHelpBookAlias();
    void CreateAHAlias();

    // The sign-in window shown by the last Open.
    QWidget* SignInWindow() const { return m_signIn; }

  private:
    App();
    ~App() override;
    void showSignIn();

    std::unique_ptr<AppMenus> m_menus;
    AppHooks m_hooks;
    QWidget* m_signIn = nullptr;
};
