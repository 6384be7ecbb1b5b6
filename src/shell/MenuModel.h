#pragma once
// The one shared menu bar as data: the tree of items with names, captions, shortcuts,
// kinds and check marks. The widget layer builds its menus from this tree and follows
// its changes, so an item removed or relabelled here is so in every window.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

enum class MenuItemKind { Plain, Separator, Quit, Preferences, ApplicationMenu };

class MenuItem {
  public:
    MenuItem(const QString& name, const QString& text, const QString& shortcut, MenuItemKind kind);
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const QString& Name() const { return m_name; }
    // The caption; "&" marks the mnemonic and "&&" stands for one ampersand.
    const QString& Text() const { return m_text; }
    void SetText(const QString& text);
    // The shortcut in the program's own syntax ("Cmd+O", "Cmd+SHIFTS", ...).
    const QString& KeyboardShortcut() const { return m_shortcut; }
    MenuItemKind Kind() const { return m_kind; }
    bool AutoEnable() const { return m_autoEnable; }
    // Whether the item shows a check mark at all (the output-mode items).
    bool HasCheckMark() const { return m_hasCheckMark; }
    void SetHasCheckMark(bool on) { m_hasCheckMark = on; }
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    MenuItem* Parent() const { return m_parent; }
    int Count() const { return int(m_children.size()); }
    // 0-based.
    MenuItem* Item(int index) const;
    MenuItem* Append(std::unique_ptr<MenuItem> item);
    // Removes the child (anywhere below this item); false when it is not there.
    bool Remove(MenuItem* item);
    // The item of that name anywhere below this one (depth first), or nullptr.
    MenuItem* Child(const QString& name) const;

  protected:
    void notify(MenuItem* changed);

  private:
    QString m_name;
    QString m_text;
    QString m_shortcut;
    MenuItemKind m_kind;
    bool m_autoEnable = true;
    bool m_hasCheckMark = false;
    bool m_checked = false;
    bool m_enabled = true;
    MenuItem* m_parent = nullptr;
    std::vector<std::unique_ptr<MenuItem>> m_children;
};

class MenuBar1 : public MenuItem {
  public:
    // Builds the whole tree. Use Shared(); tests may make their own.
    MenuBar1();
    // The one shared menu bar, made on the first call.
    static MenuBar1& Shared();
    // Drops the shared instance so that the next Shared() builds it again (tests only).
    static void ResetShared();
    // How many times the constructor has run.
    static int ConstructionCount();

    // Called with the item after every change of a caption, check mark, enabled state
    // or after a removal (then with the removed item's parent).
    using Observer = std::function<void(MenuItem* changed)>;
    void SetObserver(Observer observer) { m_observer = std::move(observer); }
    void Changed(MenuItem* item) {
        if (m_observer) m_observer(item);
    }

  private:
    Observer m_observer;
};

// The items that code refers to, from the application's menu bar; nullptr when the
// item is not in the tree.
MenuItem* MainMenuInteractiveQuestions();
MenuItem* MainMenuExamplesSheet();
MenuItem* MainMenuWorksheetsandSolutions();
MenuItem* MainMenuMisc();
MenuItem* HelpDash2();

// The shortcut written in the program's syntax turned into a Qt key sequence text on
// this platform: Cmd becomes Ctrl, and where that would take a standard editing
// shortcut (C, V, X, Z, A) Ctrl+Shift is used.
QString PlatformShortcut(const QString& programShortcut);

// The program's file types.
struct FileType {
    QString Name;
    QString Extensions; // without the dot; empty for none
    QString MacType;
    QString MacCreator;
};

namespace FileTypes {
// Registers the eight file types in their fixed order (again: replaces the list).
void _Initialize();
const std::vector<FileType>& All();
// The file type of that name, or nullptr.
const FileType* Find(const QString& name);
// A file dialog filter for the type: "Name (*.ext)", or all files for a type without
// an extension.
QString DialogFilter(const QString& name);
} // namespace FileTypes
