/*
 * Builds the menu bar as a tree from a static table and holds the program's list of file types.
 * Items own their children and point back to their parent, so a changed caption, check mark or
 * enabled state climbs to the root, where the bar hands it to its observer. The shared bar is made
 * on first use, and the named accessors look their item up in it at each call. The file-type list
 * is empty until its initializer runs.
 */
#include "MenuModel.h"

#include "ShellTables.h"
#include "fw_strings.h"

#include <QStringList>

MenuItem::MenuItem(const QString& name, const QString& text, const QString& shortcut, MenuItemKind kind)
    : m_name(name), m_text(text), m_shortcut(shortcut), m_kind(kind) {}

MenuItem::~MenuItem() = default;

// Climbs from this item to the root and reports there. A tree whose root is no MenuBar1 drops the
// report, so detached items can be changed freely. The climb stops after 16 steps.
void MenuItem::notify(MenuItem* changed) {
    MenuItem* root = this;
    for (int depth = 0; root->m_parent && depth < 16; ++depth)
        root = root->m_parent;
    if (auto* bar = dynamic_cast<MenuBar1*>(root)) bar->Changed(changed);
}

void MenuItem::SetText(const QString& text) {
    m_text = text;
    notify(this);
}

void MenuItem::SetChecked(bool checked) {
    m_checked = checked;
    notify(this);
}

void MenuItem::SetEnabled(bool enabled) {
    m_enabled = enabled;
    notify(this);
}

MenuItem* MenuItem::Item(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_children[std::size_t(index)].get();
}

// The item must not be null. The returned pointer stays good while siblings are added, since the
// vector moves only the owning pointers. No observer call is made for an addition.
MenuItem* MenuItem::Append(std::unique_ptr<MenuItem> item) {
    item->m_parent = this;
    m_children.push_back(std::move(item));
    return m_children.back().get();
}

bool MenuItem::Remove(MenuItem* item) {
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->get() == item) {
            // Erasing destroys the item with its whole subtree, so the observer gets the parent,
            // not the dead pointer. Returning at once matters too, because the iterator is invalid
            // after the erase.
            m_children.erase(it);
            notify(this);
            return true;
        }
    }
    for (auto& child : m_children)
        if (child->Remove(item)) return true;
    return false;
}

// Each child's subtree is searched before its next sibling, so with duplicate names the first in
// that order wins.
MenuItem* MenuItem::Child(const QString& name) const {
    for (const auto& child : m_children) {
        if (fw::TextEquals(child->m_name, name)) return child.get();
        if (MenuItem* found = child->Child(name)) return found;
    }
    return nullptr;
}

namespace {

std::unique_ptr<MenuBar1>& sharedSlot() {
    static std::unique_ptr<MenuBar1> bar;
    return bar;
}

int& constructionCounter() {
    static int count = 0;
    return count;
}

MenuItem* sharedItem(const char* name) {
    return MenuBar1::Shared().Child(QString::fromLatin1(name));
}

} // namespace

MenuBar1::MenuBar1() : MenuItem(QStringLiteral("MenuBar1"), QString(), QString(), MenuItemKind::Plain) {
    ++constructionCounter();
    // A menu's row must come before the rows of its items: an item whose menu is not yet among the
    // children is attached nowhere and is destroyed at the end of its turn.
    for (const ShellTables::MenuRow& row : ShellTables::kMenuTree) {
        const bool separator = row.kind == MenuItemKind::Separator;
        auto item =
            std::make_unique<MenuItem>(QString::fromLatin1(row.name), QString::fromLatin1(row.text),
                                       separator ? QString() : QString::fromLatin1(row.shortcut), row.kind);
        if (!row.menu) {
            Append(std::move(item));
            continue;
        }
        // Items go only one level deep: find the top-level menu among our own children.
        for (int k = 0; k < Count(); ++k) {
            if (Item(k)->Name() == QLatin1String(row.menu)) {
                Item(k)->Append(std::move(item));
                // The item has been moved away, so the search must end here.
                break;
            }
        }
    }
    for (const char* name : ShellTables::kCheckMarkItems)
        if (MenuItem* item = Child(QString::fromLatin1(name))) item->SetHasCheckMark(true);
}

MenuBar1& MenuBar1::Shared() {
    if (!sharedSlot()) sharedSlot() = std::make_unique<MenuBar1>();
    return *sharedSlot();
}

// Every item pointer taken from the shared bar dangles after this, and the observer goes with it.
void MenuBar1::ResetShared() {
    sharedSlot().reset();
}

int MenuBar1::ConstructionCount() {
    return constructionCounter();
}

MenuItem* MainMenuInteractiveQuestions() {
    return sharedItem("MainMenuInteractiveQuestions");
}
MenuItem* MainMenuExamplesSheet() {
    return sharedItem("MainMenuExamplesSheet");
}
MenuItem* MainMenuWorksheetsandSolutions() {
    return sharedItem("MainMenuWorksheetsandSolutions");
}
MenuItem* MainMenuMisc() {
    return sharedItem("MainMenuMisc");
}
MenuItem* HelpDash2() {
    return sharedItem("HelpDash2");
}

// "Cmd+O" gives "Ctrl+O", "Cmd+SHIFTS" gives "Ctrl+Shift+S" and "Cmd+C" gives "Ctrl+Shift+C". Text
// without the "Cmd+" prefix is returned unchanged.
QString PlatformShortcut(const QString& s) {
    if (s.isEmpty()) return {};
    if (!s.startsWith(QStringLiteral("Cmd+"), Qt::CaseInsensitive)) return s;
    QString rest = s.mid(4);
    QStringList mods{QStringLiteral("Ctrl")};
    // SHIFT is joined to its key without a plus; the size test makes sure a key remains after it.
    if (rest.startsWith(QStringLiteral("SHIFT"), Qt::CaseInsensitive) && rest.size() > 5) {
        mods << QStringLiteral("Shift");
        rest = rest.mid(5);
    }
    if (rest.startsWith(QStringLiteral("Control+"), Qt::CaseInsensitive)) {
        // Ctrl already stands for Cmd; the second modifier becomes Alt.
        mods << QStringLiteral("Alt");
        rest = rest.mid(8);
    }
    static const QString kEditingKeys = QStringLiteral("CVXZA");
    // Only a bare Ctrl with one letter collides with editing, so a shortcut that already gained
    // Shift or Alt is left alone.
    if (mods.size() == 1 && rest.size() == 1 && kEditingKeys.contains(rest, Qt::CaseInsensitive))
        mods << QStringLiteral("Shift");
    return mods.join(QLatin1Char('+')) + QLatin1Char('+') + rest.toUpper();
}

namespace FileTypes {

namespace {
std::vector<FileType>& registry() {
    static std::vector<FileType> types;
    return types;
}

} // namespace

void _Initialize() {
    // Clearing first keeps a repeated call from doubling the list, but invalidates pointers
    // obtained from Find.
    registry().clear();
    for (const auto& row : ShellTables::kFileTypes)
        registry().push_back({QString::fromLatin1(row.name), QString::fromLatin1(row.extensions),
                              QString::fromLatin1(row.macType), QString::fromLatin1(row.macCreator)});
}

const std::vector<FileType>& All() {
    return registry();
}

const FileType* Find(const QString& name) {
    for (const auto& t : registry())
        if (fw::TextEquals(t.Name, name)) return &t;
    return nullptr;
}

QString DialogFilter(const QString& name) {
    const FileType* t = Find(name);
    if (!t || t->Extensions.isEmpty()) return QStringLiteral("All files (*)");
    return t->Name + QStringLiteral(" (*.") + t->Extensions + QLatin1Char(')');
}

} // namespace FileTypes
