#pragma once
// The widget side of the shared menu bar: one set of menus and actions built from the
// MenuBar1 tree and put on every window, so that a change to the tree shows in every
// window. Menu commands are bound by item name: a window's own handler answers first
// while it is in front, then the application's.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class MenuBar1;
class MenuItem;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class AppMenus : public QObject {
    Q_OBJECT
  public:
    // Builds the menus from the bar and follows its changes.
    explicit AppMenus(MenuBar1& bar, QObject* parent = nullptr);
    ~AppMenus() override;

    // Gives the window a menu bar holding the shared menus.
    QMenuBar* InstallOn(QWidget* window);
    // The action of an item, or nullptr (separators have actions too).
    QAction* Action(const QString& itemName) const;
    QMenu* Menu(const QString& menuName) const;
    QStringList TopLevelTitles() const;

    // Handlers by item name. A window's handler is dropped when the window goes.
    void SetWindowHandler(QWidget* window, const QString& itemName, std::function<void()> handler);
    void SetAppHandler(const QString& itemName, std::function<void()> handler);
    // Answers the item as if chosen while `front` is the front window (nullptr: the
    // active window). True when some handler answered.
    bool Dispatch(const QString& itemName, QWidget* front = nullptr);
    // Enables each item that the tree enables and that some handler answers while
    // `front` (nullptr: the active window) is in front: an item that nothing would
    // answer is greyed, as the framework's auto-enabled items are.
    void RefreshForFront(QWidget* front = nullptr);

  private:
    void build();
    void sync(MenuItem* changed);
    void syncMenu(MenuItem* menu);
    void syncAction(MenuItem* item);
    QAction* makeAction(MenuItem* item);
    bool Answerable(const QString& itemName, QWidget* front) const;

    MenuBar1& m_bar;
    std::vector<std::unique_ptr<QMenu>> m_menus;
    QHash<QString, QMenu*> m_menuByName;
    QHash<QString, QAction*> m_actions;
    QHash<QString, std::function<void()>> m_appHandlers;
    QHash<QWidget*, QHash<QString, std::function<void()>>> m_windowHandlers;
    QPointer<QWidget> m_front; // the window the items were last enabled for
};
