// The grounds of their own that some controls draw (the cyan of the question, analysis and
// revision windows, the scorecard's white panels, a canvas), with the light palette each
// belongs to on a light and on a dark desktop.
#include "Palettes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QStyle>

namespace Controls {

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

} // namespace Controls
