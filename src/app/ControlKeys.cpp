// The desktop's keys in every window (Return on the focused button, an open list's keys,
// rows opened by Return, keyboard letters of captions) and what a screen reader is told of
// a control (the label that names it, the value of a drop-down box).
#include "ControlKeys.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include <vector>

namespace Controls {

namespace {
// A key the open list has taken: its press may still be on its way to a window.
struct TakenKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    quint64 timestamp = 0;
    QPointer<QWidget> view;
    bool Matches(const QKeyEvent* k) const {
        return view && k->key() == key && k->modifiers() == modifiers && k->timestamp() == timestamp;
    }
};

TakenKey& takenKey() {
    static TakenKey taken;
    return taken;
}

// Qt offers every key to the shortcuts of the active window first, unless the widget
// with the focus claims it. An open list (a pop-up window of its own) claims none by
// itself, so a window's Escape or Return would act on the window and leave the list
// unanswered. The list's view has the focus while it is open: it claims every key, and
// the list then handles the key itself.
class OpenListKeys : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride) {
            auto* view = qobject_cast<QWidget*>(watched);
            if (view && view->isVisible()) {
                e->accept();
                const auto* k = static_cast<const QKeyEvent*>(e);
                takenKey() = TakenKey{k->key(), k->modifiers(), k->timestamp(), view};
            }
        }
        // The list's own handling still runs.
        return false;
    }
};

// The list answers Return and Escape while their shortcut is checked, and closes. Where
// the window system gives keys to the list's own window (X11) the key itself then goes
// to that closed window and is lost; a Wayland compositor gives them to the window under
// the list, where Escape would cancel a dialog and Return press its default button. So
// the press of a key the open list took, arriving once the list has closed, goes nowhere.
class TakenKeyRest : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !takenKey().view) return false;
        const bool rest =
            takenKey().Matches(static_cast<const QKeyEvent*>(e)) && !takenKey().view->isVisible();
        // Only the press that follows the shortcut check belongs to the taken key.
        takenKey() = TakenKey{};
        return rest;
    }
};
} // namespace

void KeepKeysWhileOpen(QComboBox* box) {
    static QPointer<OpenListKeys> keeper;
    if (!keeper) {
        keeper = new OpenListKeys(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(new TakenKeyRest(keeper));
    }
    // Installed again at every opening, so that it runs before the list's own filter
    // (the latest installed runs first) and follows a replaced view; Qt keeps one copy.
    box->view()->installEventFilter(keeper);
}

namespace {

bool isReturnKey(const QEvent* e) {
    const auto* k = static_cast<const QKeyEvent*>(e);
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A push or tool button that a key may press: it has the focus and is enabled.
QAbstractButton* pressableButton(QObject* o) {
    auto* b = qobject_cast<QAbstractButton*>(o);
    if (!b || !(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b))) return nullptr;
    if (!b->isEnabled() || !b->isVisible() || !b->hasFocus()) return nullptr;
    return b;
}

// Marks a default button set aside while another button has the focus.
const char* const kDefaultAside = "velquinDefaultAside";

std::vector<QPushButton*> pushButtonsOf(QWidget* window) {
    std::vector<QPushButton*> buttons;
    for (QPushButton* p : window->findChildren<QPushButton*>())
        if (p->window() == window) buttons.push_back(p);
    return buttons;
}

// Qt lets a button press Return only where its window is a dialog and the button takes
// Return of its own (auto-default), and a window's shortcut for Return comes before the
// focused button; so the focused button claims Return and Enter, and is pressed here.
class ButtonKeys : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            if (isReturnKey(e) && pressableButton(watched)) e->accept();
            return false;
        case QEvent::KeyPress:
            if (!isReturnKey(e)) return false;
            if (QAbstractButton* b = pressableButton(watched)) {
                // A held key presses once: the next window it would reach is not the
                // one the key was meant for.
                if (!static_cast<QKeyEvent*>(e)->isAutoRepeat()) b->click();
                return true;
            }
            return false;
        case QEvent::FocusIn:
            if (watched->isWidgetType()) showDefaultFor(static_cast<QWidget*>(watched));
            return false;
        default:
            return false;
        }
    }

  private:
    // While a button has the focus, no other button of its window is drawn as the
    // default; once the focus is on no button, the default set aside is drawn so again.
    static void showDefaultFor(QWidget* focused) {
        QWidget* window = focused->window();
        if (!window || focused == window) return;
        const bool onButton = pressableButton(focused) != nullptr;
        // Outside a dialog Qt forgets that an auto-default button was the default once it
        // loses the focus; it is drawn as the default again once the focus is on no button.
        const bool forgets = !qobject_cast<QDialog*>(window);
        for (QPushButton* p : pushButtonsOf(window)) {
            if (onButton && p == focused && p->isDefault() && forgets && p->autoDefault()) {
                p->setProperty(kDefaultAside, true);
            } else if (onButton && p != focused && p->isDefault()) {
                p->setProperty(kDefaultAside, true);
                p->setDefault(false);
            } else if (!onButton && p->property(kDefaultAside).toBool()) {
                p->setProperty(kDefaultAside, QVariant());
                p->setDefault(true);
            }
        }
    }
};

// Return and Enter on the view open its current row, before any window's own Return.
class RowKeys : public QObject {
  public:
    RowKeys(QAbstractItemView* view, std::function<void(int, int)> open)
        : QObject(view), m_view(view), m_open(std::move(open)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
        if (!isReturnKey(e)) return false;
        const QModelIndex current = m_view->currentIndex();
        if (!current.isValid()) return false;
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return false;
        }
        if (!static_cast<QKeyEvent*>(e)->isAutoRepeat()) m_open(current.row(), current.column());
        return true;
    }

  private:
    QAbstractItemView* m_view;
    std::function<void(int, int)> m_open;
};

} // namespace

void InstallButtonKeys() {
    // Parented to the application object, so a new application object (a test's) gets
    // a filter of its own.
    static QPointer<ButtonKeys> keys;
    if (!keys) {
        keys = new ButtonKeys(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(keys);
    }
}

void OpenRowsByKeys(QAbstractItemView* view, std::function<void(int row, int column)> open) {
    // The arrows move from cell to cell; Tab moves on to the next control.
    view->setTabKeyNavigation(false);
    view->installEventFilter(new RowKeys(view, std::move(open)));
}

void NameByLabel(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    QString name = label->text();
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    name.replace(QStringLiteral("&&"), QStringLiteral("&"));
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    control->setAccessibleName(name.trimmed());
}

QChar KeyLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) continue;
        if (caption.at(i + 1) != QLatin1Char('&')) return caption.at(i + 1).toLower();
        ++i; // "&&" shows one ampersand
    }
    return QChar();
}

QStringList WithKeyLetters(const QStringList& captions, const QString& taken) {
    QString used = taken.toLower();
    for (const QString& c : captions)
        if (const QChar k = KeyLetter(c); !k.isNull()) used += k;
    QStringList lettered;
    for (const QString& c : captions) {
        QString out = c;
        if (KeyLetter(c).isNull()) {
            for (qsizetype i = 0; i < c.size(); ++i) {
                if (c.at(i) == QLatin1Char('&')) {
                    ++i; // "&&" shows one ampersand
                    continue;
                }
                const QChar ch = c.at(i).toLower();
                if (!ch.isLetterOrNumber() || used.contains(ch)) continue;
                out = c.left(i) + QLatin1Char('&') + c.mid(i);
                used += ch;
                break;
            }
        }
        lettered << out;
    }
    return lettered;
}

// ---- Drop-down boxes that say their value ------------------------------------------

namespace {

// Set on a box once it says its value, so that it is watched once.
const char* const kSaysValue = "velquinSaysValue";

// The box's value in its accessible description, as it is now. Qt tells a screen reader
// of the new description with an event of its own, beside the value-change event the box
// sends when its current row changes, which readers on this desktop do not speak.
void tellValue(QComboBox* box) {
    const QString value = box->currentText();
    if (box->accessibleDescription() != value) box->setAccessibleDescription(value);
}

// A new value while the box has the focus, as Orca (Debian's screen reader) speaks one: it
// takes no name change of a box, and drops the description's change (Qt sends the object,
// not the text, with it), but says the row that the focus comes to. With the list open,
// the list's own events say the row.
void announceValue(QComboBox* box) {
    if (!box->hasFocus() || box->currentIndex() < 0 || (box->view() && box->view()->isVisible())) return;
    QAccessibleInterface* list = box->view() ? QAccessible::queryAccessibleInterface(box->view()) : nullptr;
    QAccessibleInterface* row = nullptr;
    if (list && list->tableInterface())
        row = list->tableInterface()->cellAt(box->currentIndex(), box->modelColumn());
    else if (list)
        row = list->child(box->currentIndex());
    if (!row) return;
    QAccessibleEvent focus(row, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// The program may change a box's row with the box's signals blocked: the value is read
// again as the focus comes to the box, before the reader speaks it, and as the box is
// drawn with its new row (a change while it has the focus). Reading it is comparing two
// texts; nothing is laid out or drawn here.
class ValueOnFocus : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::Show || e->type() == QEvent::Paint)
            if (auto* box = qobject_cast<QComboBox*>(watched)) tellValue(box);
        return false;
    }
};

} // namespace

void SayValue(QComboBox* box) {
    if (!box || box->property(kSaysValue).toBool()) return;
    box->setProperty(kSaysValue, true);
    box->installEventFilter(new ValueOnFocus(box));
    QObject::connect(box, &QComboBox::currentTextChanged, box, [box] {
        tellValue(box);
        announceValue(box);
    });
    // Rows replaced with the box's signals blocked change its text without a signal of
    // the box; the model still says so, after the box has taken its new current row.
    QAbstractItemModel* rows = box->model();
    const auto follow = [box] { tellValue(box); };
    QObject::connect(rows, &QAbstractItemModel::modelReset, box, follow);
    QObject::connect(rows, &QAbstractItemModel::rowsInserted, box, follow);
    QObject::connect(rows, &QAbstractItemModel::rowsRemoved, box, follow);
    QObject::connect(rows, &QAbstractItemModel::dataChanged, box, follow);
    tellValue(box);
}

} // namespace Controls
