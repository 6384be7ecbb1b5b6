/*
 * Mirrors the program's menu tree in Qt menus and runs the handler for a chosen item. The tree is
 * the master: its observer calls sync, which copies texts, marks and enabled states to the
 * actions. An item is enabled when the tree allows it and something can answer it for the window
 * in front, which RefreshForFront records. Dispatch looks for a handler in the active window first
 * and then among the application's own.
 */
#include "AppMenus.h"

#include "MenuModel.h"
#include "SessionEnd.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

// The menus are built before the observer is set, so each change it reports finds its action in
// place. Without a GUI application object the cast gives null and focus changes are not followed.
AppMenus::AppMenus(MenuBar1& bar, QObject* parent) : QObject(parent), m_bar(bar) {
    build();
    m_bar.SetObserver([this](MenuItem* changed) { sync(changed); });
    // Items are enabled for the window in front: when it changes, and as a menu opens.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::focusWindowChanged, this, [this] { RefreshForFront(); });
}

// The observer holds a pointer to this object, and the bar can outlive it.
AppMenus::~AppMenus() {
    m_bar.SetObserver({});
}

QAction* AppMenus::makeAction(MenuItem* item) {
    auto* action = new QAction(this);
    action->setObjectName(item->Name());
    if (item->Kind() == MenuItemKind::Separator) {
        action->setSeparator(true);
    } else {
        action->setText(item->Text());
        action->setShortcut(QKeySequence(PlatformShortcut(item->KeyboardShortcut())));
        action->setShortcutContext(Qt::WindowShortcut);
        const QString name = item->Name();
        // Keeps the name and not the item pointer, so an action chosen after its item has left the
        // tree does not reach a dead item.
        connect(action, &QAction::triggered, this, [this, name] { Dispatch(name); });
    }
    // Must come before syncAction, which finds the action through this map.
    m_actions.insert(item->Name(), action);
    syncAction(item);
    return action;
}

// The menus have no parent widget: m_menus owns them, and m_menuByName holds plain pointers to the
// same objects.
void AppMenus::build() {
    for (int m = 0; m < m_bar.Count(); ++m) {
        MenuItem* top = m_bar.Item(m);
        auto menu = std::make_unique<QMenu>(top->Text());
        menu->setObjectName(top->Name());
        connect(menu.get(), &QMenu::aboutToShow, this, [this] { RefreshForFront(); });
        m_menuByName.insert(top->Name(), menu.get());
        for (int k = 0; k < top->Count(); ++k)
            menu->addAction(makeAction(top->Item(k)));
        m_menus.push_back(std::move(menu));
    }
}

void AppMenus::syncAction(MenuItem* item) {
    QAction* action = m_actions.value(item->Name());
    if (!action || action->isSeparator()) return;
    action->setText(item->Text());
    action->setEnabled(item->Enabled() && Answerable(item->Name(), m_front));
    // Checkable is set before checked, because Qt ignores setChecked on an action that is not
    // checkable. An item that is checked without having a check mark of its own is therefore made
    // checkable too.
    action->setCheckable(item->HasCheckMark() || item->Checked());
    action->setChecked(item->Checked());
}

// Refills the menu from the tree, so added, removed and reordered items are handled alike.
// Existing actions are used again, with their connections.
void AppMenus::syncMenu(MenuItem* top) {
    QMenu* menu = m_menuByName.value(top->Name());
    if (!menu) return;
    menu->setTitle(top->Text());
    // Actions are owned by this object, so clearing the menu does not delete them.
    menu->clear();
    QStringList present;
    for (int k = 0; k < top->Count(); ++k) {
        MenuItem* item = top->Item(k);
        present << item->Name();
        QAction* action = m_actions.value(item->Name());
        if (!action) action = makeAction(item);
        menu->addAction(action);
    }
    // Drop the actions of items no longer in this menu.
    for (auto it = m_actions.begin(); it != m_actions.end();) {
        // The search covers the whole bar, so an item moved to another menu keeps its action.
        if (!m_bar.Child(it.key())) {
            delete it.value();
            it = m_actions.erase(it);
        } else {
            ++it;
        }
    }
}

// The place of the change in the tree decides the work: a direct child of the bar is a whole menu,
// the bar itself means every menu, and anything else is a single item.
void AppMenus::sync(MenuItem* changed) {
    if (!changed) return;
    if (changed->Parent() == &m_bar)
        syncMenu(changed);
    else if (changed == &m_bar) {
        for (int m = 0; m < m_bar.Count(); ++m)
            syncMenu(m_bar.Item(m));
    } else
        syncAction(changed);
}

// Each window gets its own menu bar, but the menus in it are the same objects, so one sync shows
// in all windows. The window owns the bar as its child.
QMenuBar* AppMenus::InstallOn(QWidget* window) {
    auto* menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("MenuBar1"));
    for (auto& menu : m_menus)
        menuBar->addMenu(menu.get());
    if (auto* main = qobject_cast<QMainWindow*>(window))
        main->setMenuBar(menuBar);
    else if (window->layout())
        window->layout()->setMenuBar(menuBar);
    return menuBar;
}

// Gives null for a name that has no action.
QAction* AppMenus::Action(const QString& itemName) const {
    return m_actions.value(itemName);
}

QMenu* AppMenus::Menu(const QString& menuName) const {
    return m_menuByName.value(menuName);
}

QStringList AppMenus::TopLevelTitles() const {
    QStringList titles;
    for (const auto& menu : m_menus)
        titles << menu->title();
    return titles;
}

void AppMenus::SetWindowHandler(QWidget* window, const QString& itemName, std::function<void()> handler) {
    // Tested before the insert below, so the clean-up is connected once for each window, however
    // many handlers it sets. It keeps a destroyed window's address from staying in the map.
    if (!m_windowHandlers.contains(window))
        connect(window, &QObject::destroyed, this, [this, window] { m_windowHandlers.remove(window); });
    m_windowHandlers[window].insert(itemName, std::move(handler));
    // A new handler can make the item answerable, so its enabled state is worked out again at
    // once.
    if (MenuItem* item = m_bar.Child(itemName)) syncAction(item);
}

void AppMenus::SetAppHandler(const QString& itemName, std::function<void()> handler) {
    m_appHandlers.insert(itemName, std::move(handler));
    if (MenuItem* item = m_bar.Child(itemName)) syncAction(item);
}

// Decides whether choosing the item would do anything. Quit needs no handler, since Dispatch
// treats it itself, and an application handler serves whichever window is in front.
bool AppMenus::Answerable(const QString& itemName, QWidget* front) const {
    // With no window in front nothing is known to be unanswered.
    if (!front) return true;
    const MenuItem* item = m_bar.Child(itemName);
    if (item && item->Kind() == MenuItemKind::Quit) return true;
    if (m_appHandlers.contains(itemName)) return true;
    const auto w = m_windowHandlers.constFind(front);
    return w != m_windowHandlers.constEnd() && w->contains(itemName);
}

void AppMenus::RefreshForFront(QWidget* front) {
    QWidget* window = front ? front->window() : QApplication::activeWindow();
    if (!window) {
        // No window is active (no window manager gave the focus): the one window on the
        // screen that carries the menus is the one in front.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && m_windowHandlers.contains(top)) {
                // A second candidate makes the choice uncertain, so none is taken: with two such
                // windows visible m_front becomes null, and items are then enabled by the tree
                // alone.
                if (window) {
                    window = nullptr;
                    break;
                }
                window = top;
            }
    }
    // A window without the shared menus (a message box, a dialog) leaves them as they
    // were set for the window under it.
    if (window && !m_windowHandlers.contains(window) &&
        !window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // Set before the loop, because syncAction reads it to judge each item.
    m_front = window;
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it)
        if (MenuItem* item = m_bar.Child(it.key())) syncAction(item);
}

// Returns whether anything answered. Quit is handled before any handler is looked up, so a handler
// filed under its name is not run from here.
bool AppMenus::Dispatch(const QString& itemName, QWidget* front) {
    MenuItem* item = m_bar.Child(itemName);
    bool answered = false;
    if (item && item->Kind() == MenuItemKind::Quit) {
        QApplication::closeAllWindows();
        SessionEnd::QuitProgram();
        answered = true;
    } else {
        QWidget* window = front ? front->window() : QApplication::activeWindow();
        const auto w = window ? m_windowHandlers.constFind(window) : m_windowHandlers.constEnd();
        if (w != m_windowHandlers.constEnd() && w->contains(itemName)) {
            // Copy first: the handler may close its own window.
            const auto handler = w->value(itemName);
            handler();
            answered = true;
        } else if (m_appHandlers.contains(itemName)) {
            // Copied like the window's handler, so it stays whole if the call replaces its entry
            // in the map.
            const auto handler = m_appHandlers.value(itemName);
            handler();
            answered = true;
        }
    }
    // A checkable action toggles itself when chosen; the tree decides the mark.
    if (MenuItem* still = m_bar.Child(itemName)) syncAction(still);
    return answered;
}
