// The fitting of captions that do not fit their controls as laid out: the room beside
// and below a caption, the controls moved down and the window grown for a wrapped label,
// the text size stepped down where that is not enough, one size per column of captions.
#include "TextFitting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace Controls {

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

} // namespace Controls
