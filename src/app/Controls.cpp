#include "Controls.h"

#include "AlgebraCompKestal.h"
#include "StoredPictures.h"
#include "UF_numbers.h"
#include "WindowPlacement.h"
#include "fw_date.h"
#include "fw_strings.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <vector>

namespace Controls {

void SetTextSize(QWidget* control, int size) {
    QFont f = control->font();
    if (size <= 0)
        f.setPointSizeF(QApplication::font(control).pointSizeF());
    else
        f.setPixelSize(size);
    control->setFont(f);
}

bool IsLightPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() > palette.color(QPalette::WindowText).lightness();
}

namespace {

// Marks a control whose ground SetOwnGround gave: the open lists of the boxes on it are
// light as well.
const char* const kOwnGround = "velquinOwnGround";

bool onOwnGround(const QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->property(kOwnGround).toBool()) return true;
    return false;
}

// The light palette a ground of its own belongs to: the desktop's own on a light desktop,
// the style's standard light one on a dark desktop, keeping the desktop's selection
// colours (a ground and a text of their own).
QPalette lightPalette() {
    const QPalette desktop = QApplication::palette();
    if (IsLightPalette(desktop)) return desktop;
    QPalette light = QApplication::style()->standardPalette();
    // A style whose own palette is dark: the palette Qt builds from a light grey.
    if (!IsLightPalette(light)) light = QPalette(QColor(239, 239, 239));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            light.setBrush(group, role, desktop.brush(group, role));
    return light;
}

// A drop-down's open list is a window of its own, and the style draws its rows as menu
// items: in the desktop's menu colours wherever the list's palette leaves a colour unset,
// a dark menu on a dark desktop even under a light window. So as the list of a box on a
// ground of its own opens on a dark desktop, the list and its rows take the box's palette
// with every colour set, the ground under the rows being the light palette's own window
// colour (the box's window colour is the ground it stands on). On a light desktop the
// menus are light already and keep the desktop's look.
class OwnGroundLists : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* list = static_cast<QWidget*>(watched);
        auto* box = list->isWindow() ? qobject_cast<QComboBox*>(list->parentWidget()) : nullptr;
        if (!box || box->view()->window() != list || !onOwnGround(box) ||
            IsLightPalette(QApplication::palette()))
            return false;
        QPalette palette = box->palette();
        const QPalette light = lightPalette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setBrush(group, QPalette::Window, light.brush(group, QPalette::Window));
        palette.setResolveMask(~QPalette::ResolveMask(0));
        list->setPalette(palette);
        box->view()->setPalette(palette);
        return false;
    }
};

} // namespace

void SetOwnGround(QWidget* control, const QColor& ground) {
    // Parented to the application object, so a new application object (a test's) gets
    // a watcher of its own.
    static QPointer<OwnGroundLists> lists;
    if (!lists && QCoreApplication::instance()) {
        lists = new OwnGroundLists(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(lists);
    }
    control->setProperty(kOwnGround, true);
    QPalette light = lightPalette();
    if (ground.isValid()) light.setColor(QPalette::Window, ground);
    control->setPalette(light);
    control->setAutoFillBackground(true);
}

namespace {

// What a fitted caption keeps clear of: the next control and its container's edge.
constexpr int kFitGap = 4;
// The smallest sizes a caption is stepped down to, in pixels or in points.
constexpr int kSmallestPixels = 9;
constexpr double kSmallestPoints = 7;
const char* const kLaidOutFont = "velquinLaidOutFont";
const char* const kFittedFont = "velquinFittedFont";
// Set on a window from the fitting at its opening until it is hidden.
const char* const kFittedOpen = "velquinFittedOpen";

// The side a caption's control may grow to: away from the text's alignment.
enum class Grow { Right, Left, Both };

// Captions of one kind stacked in one column keep one size.
enum class Kind { Label, CheckBox, RadioButton, PushButton };

struct Caption {
    QWidget* control = nullptr;
    Grow grow = Grow::Right;
    bool wraps = false;
    Kind kind = Kind::Label;
};

// The caption a control shows, if it is one that fitting looks after: a label with text,
// a push button, check box or radio button with a caption. A control placed by a layout
// is sized by that layout to its text.
std::optional<Caption> captionOf(QWidget* w) {
    if (!w || w->isWindow()) return std::nullopt;
    QWidget* parent = w->parentWidget();
    if (!parent || (parent->layout() && parent->layout()->indexOf(w) >= 0)) return std::nullopt;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty()) return std::nullopt;
        const Qt::Alignment across = l->alignment() & Qt::AlignHorizontal_Mask;
        const Grow grow = (across & Qt::AlignRight)     ? Grow::Left
                          : (across & Qt::AlignHCenter) ? Grow::Both
                                                        : Grow::Right;
        return Caption{l, grow, l->wordWrap(), Kind::Label};
    }
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || b->text().isEmpty()) return std::nullopt;
    if (qobject_cast<QCheckBox*>(b)) return Caption{b, Grow::Right, false, Kind::CheckBox};
    if (qobject_cast<QRadioButton*>(b)) return Caption{b, Grow::Right, false, Kind::RadioButton};
    if (qobject_cast<QPushButton*>(b)) return Caption{b, Grow::Both, false, Kind::PushButton};
    return std::nullopt;
}

// The room a button's style gives its caption.
QRect buttonTextArea(const QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement area = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) area = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(b)) area = QStyle::SE_RadioButtonContents;
    return b->style()->subElementRect(area, &opt, b);
}

// The height a wrapped label needs at its width. A line break that ends a plain text
// draws nothing, so it takes no room.
int wrappedHeight(const QLabel* l) {
    const bool rich = l->textFormat() == Qt::RichText ||
                      (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (rich) return l->heightForWidth(l->width());
    QString text = l->text();
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    const QMargins m = l->contentsMargins();
    const int frame = 2 * l->margin();
    const QRect area(0, 0, l->width() - m.left() - m.right() - frame, 1 << 20);
    const int flags = int(l->alignment()) | Qt::TextWordWrap | Qt::TextExpandTabs;
    return l->fontMetrics().boundingRect(area, flags, text).height() + m.top() + m.bottom() + frame;
}

// How far the caption runs past the room its control gives it: down for a wrapped
// label, across for a caption of one line (whose line, in a control of the standard
// height, always has the height it needs).
int overflowOf(const Caption& c) {
    if (auto* l = qobject_cast<QLabel*>(c.control)) {
        if (c.wraps) return wrappedHeight(l) - l->height();
        return l->sizeHint().width() - l->width();
    }
    const auto* b = static_cast<const QAbstractButton*>(c.control);
    int need = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
    if (!b->icon().isNull()) need += b->iconSize().width() + 4;
    return need - buttonTextArea(b).width();
}

bool overflows(const Caption& c) {
    return overflowOf(c) > 0;
}

// The free room beside the control on one side: up to the nearest control in its row on
// that side, and inside its container, each less the gap.
int roomBeside(const QWidget* w, bool right) {
    const QWidget* parent = w->parentWidget();
    const QRect g = w->geometry();
    const QRect inside = parent->contentsRect();
    int limit = right ? inside.right() - kFitGap : inside.left() + kFitGap;
    for (const QObject* o : parent->children()) {
        const auto* s = qobject_cast<const QWidget*>(o);
        if (!s || s == w || s->isWindow()) continue;
        const QRect r = s->geometry();
        if (r.bottom() < g.top() || r.top() > g.bottom()) continue;
        if (right && r.left() > g.right()) limit = std::min(limit, r.left() - kFitGap);
        if (!right && r.right() < g.left()) limit = std::max(limit, r.right() + kFitGap);
    }
    return std::max(0, right ? limit - g.right() : g.left() - limit);
}

// Widens the control by up to `by` pixels into the free room on its growing side.
void widen(const Caption& c, int by) {
    QRect g = c.control->geometry();
    int left = 0, right = 0;
    if (c.grow == Grow::Right) right = std::min(by, roomBeside(c.control, true));
    if (c.grow == Grow::Left) left = std::min(by, roomBeside(c.control, false));
    if (c.grow == Grow::Both) {
        const int roomLeft = roomBeside(c.control, false);
        const int roomRight = roomBeside(c.control, true);
        left = std::min((by + 1) / 2, roomLeft);
        right = std::min(by - left, roomRight);
        left = std::min(by - right, roomLeft);
    }
    if (left == 0 && right == 0) return;
    g.adjust(-left, 0, right, 0);
    c.control->setGeometry(g);
}

// The free room under the control: up to the nearest control below it that shares some
// of its columns, and inside its container, each less the gap.
int roomBelow(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    const QRect g = w->geometry();
    int limit = parent->contentsRect().bottom() - kFitGap;
    for (const QObject* o : parent->children()) {
        const auto* s = qobject_cast<const QWidget*>(o);
        if (!s || s == w || s->isWindow() || s->isHidden()) continue;
        const QRect r = s->geometry();
        if (r.right() < g.left() || r.left() > g.right() || r.top() <= g.bottom()) continue;
        limit = std::min(limit, r.top() - kFitGap);
    }
    return std::max(0, limit - g.bottom());
}

// Makes a window up to `by` pixels taller, as far as its largest height and the screen it
// is on allow; returns how much it grew.
int growWindow(QWidget* window, int by) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // A window of a fixed size is fixed at the size its text needs.
    const bool fixed = window->minimumHeight() == window->maximumHeight();
    int most = fixed ? QWIDGETSIZE_MAX : window->maximumHeight();
    if (screen) most = std::min(most, screen->availableGeometry().height() - kFitGap);
    const int grown = std::clamp(most - window->height(), 0, by);
    if (grown == 0) return 0;
    const int height = window->height() + grown;
    if (fixed)
        window->setFixedHeight(height);
    else
        window->resize(window->width(), height);
    return grown;
}

// A page of a stack, or of a tab panel, is as tall as the panel that holds it: the panel
// grows for it. Any other container grows itself.
QWidget* pageHolderOf(QWidget* container) {
    QWidget* stack = container->parentWidget();
    if (!stack || !stack->inherits("QStackedWidget")) return container;
    QWidget* tabs = stack->parentWidget();
    return tabs && tabs->inherits("QTabWidget") ? tabs : stack;
}

// Gives the control `by` more pixels of height: the free room under it first, then, where
// that is not enough, room made by moving every control below it down and making its
// container taller, and so on outwards to the window. A container that grows keeps its
// distance to the controls under it. A container placed by a layout, or the inside of a
// scrolled area, makes no room. Returns the height given.
int makeRoomBelow(QWidget* w, int by, bool takeFreeRoom = true) {
    QWidget* parent = w->parentWidget();
    if (!parent || by <= 0) return 0;
    const int free = takeFreeRoom ? std::min(by, roomBelow(w)) : 0;
    const int missing = by - free;
    int grown = 0;
    if (missing > 0) {
        if (parent->isWindow()) {
            grown = growWindow(parent, missing);
        } else {
            QWidget* grows = pageHolderOf(parent);
            const QWidget* outer = grows->parentWidget();
            const bool placedFreely = outer && !(outer->layout() && outer->layout()->indexOf(grows) >= 0) &&
                                      !outer->inherits("QAbstractScrollArea");
            if (placedFreely) {
                // The holder takes its new height itself; its page follows it at once.
                grown = makeRoomBelow(grows, missing, false);
                if (grows != parent) parent->resize(parent->width(), parent->height() + grown);
            }
        }
        if (grown > 0) {
            const int bottom = w->geometry().bottom();
            for (QObject* o : parent->children()) {
                auto* s = qobject_cast<QWidget*>(o);
                if (!s || s == w || s->isWindow() || s->y() <= bottom) continue;
                s->move(s->x(), s->y() + grown);
            }
        }
    }
    const int given = free + grown;
    if (given > 0) w->resize(w->width(), w->height() + given);
    return given;
}

double sizeOf(const QFont& f) {
    return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF();
}

// One step smaller, in the unit the font is sized in; false at the smallest size.
bool stepDown(QWidget* w) {
    QFont f = w->font();
    if (f.pixelSize() > 0) {
        if (f.pixelSize() <= kSmallestPixels) return false;
        f.setPixelSize(f.pixelSize() - 1);
    } else {
        if (f.pointSizeF() <= kSmallestPoints) return false;
        f.setPointSizeF(std::max(kSmallestPoints, f.pointSizeF() - 0.5));
    }
    w->setFont(f);
    return true;
}

void stepDownWhileOverflowing(const Caption& c) {
    for (int guard = 0; guard < 60 && overflows(c); ++guard)
        if (!stepDown(c.control)) break;
}

// Each fitting starts again from the size the window gave the caption, so a caption
// made smaller for a longer text comes back when its text is short again. A size the
// window has set since it was fitted is the new starting size.
QFont laidOutFont(QWidget* w) {
    const QVariant fitted = w->property(kFittedFont);
    const QVariant laidOut = w->property(kLaidOutFont);
    if (fitted.isValid() && laidOut.isValid() && fitted.value<QFont>() == w->font()) {
        w->setFont(laidOut.value<QFont>());
        return laidOut.value<QFont>();
    }
    return w->font();
}

void rememberFitting(QWidget* w, const QFont& laidOut) {
    if (w->font() == laidOut) {
        if (w->property(kLaidOutFont).isValid()) {
            w->setProperty(kFittedFont, QVariant());
            w->setProperty(kLaidOutFont, QVariant());
        }
        return;
    }
    w->setProperty(kLaidOutFont, laidOut);
    w->setProperty(kFittedFont, w->font());
}

struct Fitted {
    Caption caption;
    QFont laidOut;
    QRect laidOutGeometry;
};

// Captions of one kind stacked in one column: the same container, the same edge the
// text keeps (left, right or centre) and the same size as laid out.
bool sameColumn(const Fitted& a, const Fitted& b) {
    if (a.caption.kind != b.caption.kind || a.caption.grow != b.caption.grow ||
        a.caption.control->parentWidget() != b.caption.control->parentWidget() || a.laidOut != b.laidOut)
        return false;
    const QRect& ga = a.laidOutGeometry;
    const QRect& gb = b.laidOutGeometry;
    switch (a.caption.grow) {
    case Grow::Right:
        return ga.left() == gb.left();
    case Grow::Left:
        return ga.right() == gb.right();
    case Grow::Both:
        return ga.center().x() == gb.center().x();
    }
    return false;
}

// Each caption takes the size of the smallest caption in its column.
void keepOneSizeInColumns(const std::vector<Fitted>& captions) {
    for (const Fitted& f : captions) {
        double smallest = sizeOf(f.caption.control->font());
        for (const Fitted& other : captions)
            if (sameColumn(f, other)) smallest = std::min(smallest, sizeOf(other.caption.control->font()));
        if (smallest < sizeOf(f.caption.control->font())) {
            QFont font = f.caption.control->font();
            if (font.pixelSize() > 0)
                font.setPixelSize(int(smallest));
            else
                font.setPointSizeF(smallest);
            f.caption.control->setFont(font);
        }
    }
}

} // namespace

bool TextMadeSmaller(const QWidget* control) {
    const QVariant laidOut = control->property(kLaidOutFont);
    return laidOut.isValid() && sizeOf(control->font()) < sizeOf(laidOut.value<QFont>());
}

void FitWrappedText(QLabel* label) {
    stepDownWhileOverflowing(Caption{label, Grow::Right, true, Kind::Label});
}

void FitTexts(QWidget* root) {
    if (!root) return;
    std::vector<Fitted> captions;
    bool madeSmaller = false;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    if (!root->isWindow()) widgets.prepend(root);
    for (QWidget* w : widgets) {
        const auto caption = captionOf(w);
        if (!caption) continue;
        const QFont laidOut = laidOutFont(w);
        captions.push_back(Fitted{*caption, laidOut, w->geometry()});
        if (!overflows(*caption)) continue;
        if (caption->wraps)
            makeRoomBelow(w, overflowOf(*caption));
        else
            widen(*caption, overflowOf(*caption));
        stepDownWhileOverflowing(*caption);
        madeSmaller = madeSmaller || w->font() != laidOut;
    }
    if (madeSmaller) keepOneSizeInColumns(captions);
    for (const Fitted& f : captions)
        rememberFitting(f.caption.control, f.laidOut);
}

namespace {
// Fits a window's captions once it is shown and has laid itself out (its own show
// handling has run), and a control's when it is shown later in a window already open.
// Controls the window shows while it opens are fitted with it, once.
class TextFitting : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if ((e->type() != QEvent::ShowToParent && e->type() != QEvent::Hide) || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::Hide) {
            // A window the user minimises stays open.
            if (w->isWindow() && !e->spontaneous()) w->setProperty(kFittedOpen, QVariant());
        } else if (w->isWindow()) {
            FitTexts(w);
            w->setProperty(kFittedOpen, true);
        } else if (w->parentWidget() && w->window()->property(kFittedOpen).toBool()) {
            FitTexts(w->parentWidget());
        }
        return false;
    }
};
} // namespace

void InstallTextFitting() {
    // Parented to the application object, so a new application object (a test's) gets
    // a filter of its own.
    static QPointer<TextFitting> fitting;
    if (!fitting) {
        fitting = new TextFitting(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(fitting);
    }
}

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

namespace {
void handEventLoopATurn() {
    UF::EventLoopTurn(UF::Turn::Now);
}
} // namespace

#define VELQUIN_OPEN_BODY(Class, Base, settings)                                                             \
    void Class::showEvent(QShowEvent* e) {                                                                   \
        if (!m_opened) {                                                                                     \
            m_opened = true;                                                                                 \
            settings;                                                                                        \
            emit Open();                                                                                     \
        }                                                                                                    \
        Base::showEvent(e);                                                                                  \
    }

VELQUIN_OPEN_BODY(CrossPlatformPushButton, QPushButton, ChangePresentation1::CrossPlatStanPushButDim(this))
VELQUIN_OPEN_BODY(CrossPlatPushButtonFont, QPushButton, {
    Controls::SetTextSize(this, 0);
    resize(width(), Placement::kStandardButtonHeight);
})
VELQUIN_OPEN_BODY(CrossPlatformStatic, QLabel, Controls::SetTextSize(this, Controls::kStandardTextSize))
VELQUIN_OPEN_BODY(CrossPlatformEditfield, QLineEdit, Controls::SetTextSize(this, Controls::kStandardTextSize))
VELQUIN_OPEN_BODY(CrossPlatPopupMenu, QComboBox, Controls::SetTextSize(this, Controls::kStandardTextSize))
VELQUIN_OPEN_BODY(CrossRadioButton, QRadioButton, Controls::SetTextSize(this, Controls::kStandardTextSize))
VELQUIN_OPEN_BODY(CrossPlatformListbox, QListWidget, Controls::SetTextSize(this, Controls::kStandardTextSize))
VELQUIN_OPEN_BODY(CrossPlatformCombo, QComboBox, {
    Controls::SetTextSize(this, Controls::kStandardTextSize);
    QFont f = font();
    f.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    setFont(f);
})

void ScrollBarQuesWin::showEvent(QShowEvent* e) {
    if (!m_opened) {
        m_opened = true;
        auto& K = AlgebraCompKestal::P();
        setMinimum(1);
        setMaximum(K.iLoop);
        setPageStep(1);
        setSingleStep(1);
        K.LastValue = K.iLoop;
        setValue(K.iLoop);
    }
    QScrollBar::showEvent(e);
}

#undef VELQUIN_OPEN_BODY

void CrossPlatPopupMenu::showPopup() {
    Controls::KeepKeysWhileOpen(this);
    QComboBox::showPopup();
}

void CrossPlatformCombo::showPopup() {
    Controls::KeepKeysWhileOpen(this);
    QComboBox::showPopup();
}

void BackdropCanvas::SetBackdrop(const fw::Picture& picture) {
    m_backdrop = picture;
    update();
}

void BackdropCanvas::paintEvent(QPaintEvent*) {
    if (m_backdrop.IsNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, m_backdrop.image());
}

namespace ChangePresentation1 {

void ShowPushBut(bool flag, QWidget* button) {
    button->setVisible(flag);
    button->setEnabled(flag);
}

void VisiblePop(bool flag, QWidget* popup) {
    popup->setVisible(flag);
    popup->setEnabled(flag);
}

void VisibleEdit(bool flag, QWidget* edit) {
    edit->setVisible(flag);
    edit->setEnabled(flag);
}

void EnabStatPop(bool flag, QWidget* label, QWidget* popup) {
    label->setEnabled(flag);
    popup->setEnabled(flag);
}

void EnabTwoStatTwoPop(bool flag, QWidget* label1, QWidget* popup1, QWidget* label2, QWidget* popup2) {
    EnabStatPop(flag, label1, popup1);
    EnabStatPop(flag, label2, popup2);
}

void CheckEnablePushForListBox(QListWidget* list, QWidget* remove, QWidget* up, QWidget* down) {
    const int index = list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
    if (index < 0) {
        remove->setEnabled(false);
        up->setEnabled(false);
        down->setEnabled(false);
        return;
    }
    remove->setEnabled(true);
    up->setEnabled(index != 0);
    down->setEnabled(index + 1 != list->count());
}

void ListRemove(QListWidget* list) {
    const int r = list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
    if (r < 0) return;
    delete list->takeItem(r);
    if (r <= list->count() - 1)
        list->setCurrentRow(r);
    else if (list->count() > 0)
        list->setCurrentRow(r - 1);
    else
        list->setCurrentRow(-1);
}

void FillComboClass(QComboBox* combo) {
    if (combo->count() > 0) return;
    const QString year = AlgebraCompKestal::P().YrStr;
    for (int code = 'A'; code <= 'L'; ++code) {
        combo->addItem(year + QChar(code));
        handEventLoopATurn();
    }
}

void FillPopMonths(QComboBox* popup) {
    static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    for (const char* month : kMonths) {
        popup->addItem(QString::fromLatin1(month));
        handEventLoopATurn();
    }
}

void FillPopYears(QComboBox* popup) {
    FillPopYears(popup, fw::Date().Year());
}

void FillPopYears(QComboBox* popup, int currentYear) {
    // The first results the program can hold are from 2005.
    constexpr int kFirstYear = 2005;
    popup->addItem(QString::number(kFirstYear));
    for (int year = kFirstYear + 1; year <= currentYear; ++year) {
        popup->addItem(QString::number(year));
        handEventLoopATurn();
    }
}

void PopUpFindMatch(const QString& text, QComboBox* popup) {
    for (int k = 0; k < popup->count(); ++k) {
        if (fw::TextEquals(popup->itemText(k), text)) {
            popup->setCurrentIndex(k);
            return;
        }
        handEventLoopATurn();
    }
}

void CanvPic(BackdropCanvas* canvas) {
    const fw::Picture& picture = year7ball2();
    canvas->resize(picture.Width(), picture.Height());
    canvas->SetBackdrop(picture);
}

} // namespace ChangePresentation1
