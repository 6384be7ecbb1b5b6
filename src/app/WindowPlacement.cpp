#include "WindowPlacement.h"

#include "Messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace Placement {

Screen MainScreen() {
    Screen s;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return s;
    const QRect full = screen->geometry();
    const QRect avail = screen->availableGeometry();
    s.Width = full.width();
    s.Height = full.height();
    s.AvailableLeft = avail.left();
    s.AvailableTop = avail.top();
    s.AvailableWidth = avail.width();
    s.AvailableHeight = avail.height();
    return s;
}

Rect RectOf(const QWidget* w) {
    const QRect g = w->geometry();
    return Rect{g.left(), g.top(), g.width(), g.height()};
}

void Apply(QWidget* window, const Rect& r) {
    window->setGeometry(r.Left, r.Top, r.Width, r.Height);
}

bool PlatformPlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

namespace {

// Marks a window that PosUserForm places beside the question window.
constexpr const char* kPlacedBesideQuestions = "velquinPlacedBesideQuestions";

// Gives the window its transient parent each time it is shown: the platform window, and
// with it the tie, is made afresh at a show (a Wayland surface is made at every show), and
// the show event comes before the platform shows the window.
class Belonging : public QObject {
  public:
    Belonging(QWidget* window, const QWidget* served) : QObject(window), m_window(window), m_served(served) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_window && e->type() == QEvent::Show) Tie();
        return false;
    }
    void Tie() const {
        QWindow* handle = m_window->windowHandle();
        if (!handle) return;
        // A hidden window cannot hold another above it: without it the window stands as
        // it would without a tie.
        QWindow* served = m_served && m_served->isVisible() ? m_served->windowHandle() : nullptr;
        if (standsWherePut(m_window)) served = nullptr;
        handle->setTransientParent(served != handle ? served : nullptr);
    }

  private:
    // A window placed beside the question (the answer form, the Result, View Questions)
    // on a desktop that would attach it to the question window as a modal dialog, centred
    // over the question's diagram and its given values: there it is tied to no window of
    // its own, so that the window manager honours the position the program gives it and
    // the user can move it alone. Qt makes such a dialog transient for the program's
    // group instead (ICCCM's group leader), which keeps it above every window of the
    // program.
    static bool standsWherePut(const QWidget* window) {
        return window->property(kPlacedBesideQuestions).toBool() && Placement::PlatformPlacesWindows() &&
               Placement::DesktopAttachesModalDialogs(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    }

    QWidget* m_window;
    QPointer<const QWidget> m_served;
};

} // namespace

void BelongTo(QWidget* window, const QWidget* served) {
    if (!window || !served) return;
    const QWidget* servedWindow = served->window();
    if (servedWindow == window) return;
    // A window belongs to one window: the latest.
    const QString name = QStringLiteral("velquinBelonging");
    for (QObject* earlier : window->findChildren<QObject*>(name, Qt::FindDirectChildrenOnly))
        delete earlier;
    auto* belonging = new Belonging(window, servedWindow);
    belonging->setObjectName(name);
    window->installEventFilter(belonging);
    if (window->isVisible()) belonging->Tie();
}

namespace {

class KeyboardTaking : public QObject {
  public:
    explicit KeyboardTaking(QWidget* window) : QObject(window), m_window(window) {
        window->installEventFilter(this);
        // The user's keys and clicks in the window, whichever of its controls they reach
        // (a shortcut's key reaches none of them), for as long as the window lives.
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) { focusMoved(now); });
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The platform window exists from the show on; it is on the screen at its expose.
        if (watched == m_window && e->type() == QEvent::Show && m_window->windowHandle() != m_handle) {
            if (m_handle) m_handle->removeEventFilter(this);
            m_handle = m_window->windowHandle();
            if (m_handle) m_handle->installEventFilter(this);
            m_exposed = false;
        } else if (watched == m_handle && e->type() == QEvent::Expose && !m_exposed && m_handle->isExposed()) {
            m_exposed = true;
            ask();
        } else if (!m_used && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride ||
                               e->type() == QEvent::MouseButtonPress)) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (watched == m_handle || (widget && widget->window() == m_window)) m_used = true;
        }
        return false;
    }

  private:
    static constexpr int kMostAsks = 4;
    // Until the user has used the window, the keyboard leaving it for its own question
    // window, or for no window of the program (a blocked window that the window system
    // activated is no window for the program), is the window system's doing, not the
    // user's: the window asks again. Once used, where the keyboard goes is the user's
    // choice (the browser that Support opens, another program).
    void focusMoved(QWindow* now) {
        if (!m_handle || !m_window->isVisible() || !m_exposed || m_used || now == m_handle) return;
        if (!now || now == m_handle->transientParent()) ask();
    }
    void ask() {
        if (m_asked >= kMostAsks) return;
        ++m_asked;
        m_window->activateWindow();
    }

    QWidget* m_window;
    QPointer<QWindow> m_handle;
    bool m_exposed = false;
    bool m_used = false;
    int m_asked = 0;
};

class BlockedCloseRefusal : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window system's close reaches a widget as a spontaneous close event; the
        // program's own close() does not.
        // Qt's Wayland platform closes a window at the compositor's request as the program
        // closes one (QWindow::close), so the two look the same here: a window under a
        // modal window is never closed, except as the session ends.
        if (event->type() != QEvent::Close || !watched->isWidgetType() || ChangePresentation1::SessionEnding())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || !BlockedByModalWindow(widget)) return false;
        event->ignore();
        return true;
    }
};

} // namespace

void TakeKeyboard(QWidget* window) {
    const QString name = QStringLiteral("velquinKeyboardTaking");
    if (!window || window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
    (new KeyboardTaking(window))->setObjectName(name);
}

bool BlockedByModalWindow(const QWidget* window) {
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle) return false;
    for (QWindow* modal : QGuiApplication::topLevelWindows()) {
        if (modal == handle || !modal->isVisible() || modal->modality() == Qt::NonModal) continue;
        // A window that belongs to the modal window (a box it asks) is not blocked by it.
        if (modal->isAncestorOf(handle, QWindow::IncludeTransients)) continue;
        if (modal->modality() == Qt::ApplicationModal) return true;
        if (handle->isAncestorOf(modal, QWindow::IncludeTransients)) return true;
    }
    return false;
}

void RefuseClosesOfBlockedWindows() {
    static bool installed = false;
    QCoreApplication* app = QCoreApplication::instance();
    if (installed || !app) return;
    installed = true;
    app->installEventFilter(new BlockedCloseRefusal(app));
}

QWidget* WindowInFront(QWidget* otherwise) {
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : otherwise;
}

} // namespace Placement

namespace UF {

int GetTitleHeight(const QWidget* window) {
    if (!window || !window->isWindow() || window->windowFlags().testFlag(Qt::FramelessWindowHint)) return 0;
    if (window->isVisible()) {
        const int h = window->geometry().top() - window->frameGeometry().top();
        if (h > 0) return h;
    }
    // Before the window manager has framed the window its bar is not measurable yet:
    // the style's title-bar height stands in, so that a window placed now keeps its
    // title bar on the screen.
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
}

int RetrieveDbleClickTime() {
    const int ms = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    return ms * 60 / 1000;
}

} // namespace UF

namespace PositionObjects {

void PosUserForm(QWidget* window, const QWidget* questions) {
    if (!window || !questions) return;
    window->setProperty(Placement::kPlacedBesideQuestions, true);
    Placement::Apply(window, Placement::PosUserForm(Placement::RectOf(window), Placement::RectOf(questions)));
}

void CenterUserForm(QWidget* window, const QWidget* reference) {
    if (!window || !reference) return;
    Placement::Apply(window,
                     Placement::CenterUserForm(Placement::RectOf(window), Placement::RectOf(reference)));
}

void CentreFormRelToScreen(QWidget* window) {
    if (!window) return;
    Placement::Apply(window,
                     Placement::CentreFormRelToScreen(Placement::RectOf(window), Placement::MainScreen()));
}

} // namespace PositionObjects

namespace ChangePresentation1 {

void SetWin800by600(QWidget* window, bool) {
    Placement::Apply(window, Placement::SetWin800by600(Placement::MainScreen(), UF::GetTitleHeight(window)));
}

void SetWinFitEntire(QWidget* window) {
    if (!Placement::PlatformPlacesWindows()) {
        // The work area is not known here, nor the height of the title bar the window
        // system draws: the window system itself fits the window to it. A window of a
        // fixed size keeps it (a maximised window must take the size it is given).
        const QLayout* layout = window->layout();
        const bool fixed = window->minimumSize() == window->maximumSize() ||
                           (layout && layout->sizeConstraint() == QLayout::SetFixedSize);
        if (!fixed) window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return;
    }
    Placement::Apply(window, Placement::SetWinFitEntire(Placement::MainScreen(), UF::GetTitleHeight(window)));
}

void SetWinFitVert(QWidget* window) {
    Placement::Apply(window, Placement::SetWinFitVert(Placement::RectOf(window), Placement::MainScreen(),
                                                      UF::GetTitleHeight(window)));
}

void CheckAvailableHeightWidth() {
    if (auto m = Placement::AvailableSpaceWarning(Placement::MainScreen())) ResComment(*m);
}

void PushButOKPos(QWidget* button, const QWidget* window) {
    button->move(Placement::PushButOKLeft(window->width(), button->width()), button->y());
}

void PushButCancelPos(QWidget* button, const QWidget* window) {
    button->move(Placement::PushButCancelLeft(window->width(), button->width()), button->y());
}

void CrossPlatStanPushButDim(QWidget* button) {
    button->resize(Placement::kStandardButtonWidth, Placement::kStandardButtonHeight);
    button->setFont(QApplication::font(button));
}

} // namespace ChangePresentation1
