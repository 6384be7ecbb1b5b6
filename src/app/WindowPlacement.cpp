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
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <memory>
#include <type_traits>
#include <xcb/xcb.h>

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
    if (!window) return;
    const QWidget* servedWindow = served ? served->window() : nullptr;
    if (servedWindow == window) return;
    // A window belongs to one window: the latest (none, for a window shown again with no
    // window to serve).
    const QString name = QStringLiteral("velquinBelonging");
    for (QObject* earlier : window->findChildren<QObject*>(name, Qt::FindDirectChildrenOnly))
        delete earlier;
    if (!servedWindow) {
        if (QWindow* handle = window->windowHandle()) handle->setTransientParent(nullptr);
        return;
    }
    auto* belonging = new Belonging(window, servedWindow);
    belonging->setObjectName(name);
    window->installEventFilter(belonging);
    if (window->isVisible()) belonging->Tie();
}

namespace {

// The few calls of the X protocol library that tell where the keyboard is, taken from the
// library as Qt's X11 platform loaded it (never loaded here: on any other platform there
// is none, and the program does not link it).
struct XcbCalls {
    decltype(&xcb_get_setup) getSetup = nullptr;
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_query_tree) queryTree = nullptr;
    decltype(&xcb_query_tree_reply) queryTreeReply = nullptr;
    decltype(&xcb_get_property) getProperty = nullptr;
    decltype(&xcb_get_property_reply) getPropertyReply = nullptr;
    decltype(&xcb_get_property_value) propertyValue = nullptr;
    decltype(&xcb_get_property_value_length) propertyValueLength = nullptr;
    decltype(&xcb_get_input_focus) getInputFocus = nullptr;
    decltype(&xcb_get_input_focus_reply) getInputFocusReply = nullptr;
    bool complete = false;
};

const XcbCalls& xcbCalls() {
    static const XcbCalls calls = [] {
        XcbCalls c;
        void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!library) return c;
        const auto take = [library](auto& call, const char* name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
            return call != nullptr;
        };
        c.complete = take(c.getSetup, "xcb_get_setup") && take(c.internAtom, "xcb_intern_atom") &&
                     take(c.internAtomReply, "xcb_intern_atom_reply") &&
                     take(c.queryTree, "xcb_query_tree") && take(c.queryTreeReply, "xcb_query_tree_reply") &&
                     take(c.getProperty, "xcb_get_property") &&
                     take(c.getPropertyReply, "xcb_get_property_reply") &&
                     take(c.propertyValue, "xcb_get_property_value") &&
                     take(c.propertyValueLength, "xcb_get_property_value_length") &&
                     take(c.getInputFocus, "xcb_get_input_focus") &&
                     take(c.getInputFocusReply, "xcb_get_input_focus_reply");
        // The library stays loaded with Qt's platform; this handle only counts once more.
        return c;
    }();
    return calls;
}

// A reply of the X protocol library, freed as it goes; an error in its place is freed
// here too (it would otherwise reach Qt's platform as an event of its own).
template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply> XcbReply<Reply> owned(Reply* reply, xcb_generic_error_t*& error) {
    std::free(error);
    error = nullptr;
    return XcbReply<Reply>(reply, &std::free);
}

// Whether, as the X server and the window manager have it now, the keyboard is with a
// window of another program. The window manager names the active window on the root
// (_NET_ACTIVE_WINDOW), a window of whichever client made it; the X server knows the
// window with the input focus, which without such a window manager is the only word, and
// which is newer than the window manager's while it has not yet caught up with a program
// that took the focus. A window is the program's when its id is of the range the X server
// gave the program's connection. No window active, the input focus on none, on the root
// or on a window of the window manager's own while it names none active: the keyboard is
// with nothing, and no other program has it. False wherever it cannot be told (any
// platform but X11).
bool anotherProgramHasTheKeyboard(const QWindow* window) {
    const XcbCalls& x = xcbCalls();
    auto* native = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = native ? native->connection() : nullptr;
    if (!x.complete || !connection || !window) return false;
    const xcb_setup_t* setup = x.getSetup(connection);
    if (!setup) return false;
    const auto ours = [setup](xcb_window_t w) {
        return (w & ~setup->resource_id_mask) == setup->resource_id_base;
    };
    xcb_generic_error_t* error = nullptr;
    const xcb_window_t handle = xcb_window_t(window->winId());
    const auto tree = owned(x.queryTreeReply(connection, x.queryTree(connection, handle), &error), error);
    if (!tree) return false;
    const xcb_window_t root = tree->root;
    constexpr xcb_window_t kNone = XCB_WINDOW_NONE;
    constexpr xcb_window_t kPointerRoot = XCB_INPUT_FOCUS_POINTER_ROOT;
    // Made if no client has made it yet (a window manager that comes later uses the same),
    // so the one answer holds for as long as the program's connection.
    static const xcb_atom_t activeAtom = [&] {
        static const char name[] = "_NET_ACTIVE_WINDOW";
        xcb_generic_error_t* atomError = nullptr;
        const auto atom =
            owned(x.internAtomReply(connection, x.internAtom(connection, 0, uint16_t(sizeof name - 1), name),
                                    &atomError),
                  atomError);
        return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    }();
    if (activeAtom == XCB_ATOM_NONE) return false;
    // Both asked at once: one trip to the X server.
    const xcb_get_property_cookie_t activeAsked =
        x.getProperty(connection, 0, root, activeAtom, XCB_ATOM_WINDOW, 0, 1);
    const xcb_get_input_focus_cookie_t focusAsked = x.getInputFocus(connection);
    const auto activeReply = owned(x.getPropertyReply(connection, activeAsked, &error), error);
    const auto focusReply = owned(x.getInputFocusReply(connection, focusAsked, &error), error);
    const bool named = activeReply && activeReply->type == XCB_ATOM_WINDOW && activeReply->format == 32 &&
                       x.propertyValueLength(activeReply.get()) >= 4;
    const xcb_window_t active =
        named ? *static_cast<const xcb_window_t*>(x.propertyValue(activeReply.get())) : kNone;
    const xcb_window_t focus = focusReply ? focusReply->focus : kNone;
    const auto another = [&](xcb_window_t w) {
        return w != kNone && w != kPointerRoot && w != root && !ours(w);
    };
    if (named && another(active)) return true;
    return another(focus) && (!named || ours(active));
}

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
        } else if (watched == m_handle && e->type() == QEvent::Expose && !m_exposed &&
                   m_handle->isExposed()) {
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
    // activated is no window for the program, nor is none at all), is the window system's
    // doing, not the user's: the window asks again. The keyboard gone to another program
    // is the user's choice (she switched to her calculator, the session manager asks her
    // something): there it stays. On X11 the X server tells which it is; on Wayland the
    // compositor itself gives the keyboard to no program that asks while another has it.
    // Once used, where the keyboard goes is the user's choice (the browser that Support
    // opens, another program).
    void focusMoved(QWindow* now) {
        if (!m_handle || !m_window->isVisible() || !m_exposed || m_used || now == m_handle) return;
        if (now ? now == m_handle->transientParent() : !anotherProgramHasTheKeyboard(m_handle)) ask();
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

// Whether the code running now was called from the Wayland client library's delivery of
// an event from the compositor, with no event loop begun in between: Qt's Wayland
// platform hands the compositor's close of a window (a server-drawn title bar's close
// button, a close command) on from there as QWindow::close(), the very call the program's
// own close() and a dialog's end make, so only where the call comes from tells them
// apart. An event loop begun inside such a delivery (a box asked by a close handler) runs
// the program's own code, whose closes are the program's.
bool calledFromTheCompositor() {
    // The library as Qt's Wayland platform loaded it (never loaded here).
    static const void* const library = [] {
        void* loaded = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
        void* dispatch = loaded ? dlsym(loaded, "wl_display_dispatch_queue_pending") : nullptr;
        Dl_info info{};
        const void* base = dispatch && dladdr(dispatch, &info) ? info.dli_fbase : nullptr;
        if (loaded) dlclose(loaded);
        return base;
    }();
    if (!library) return false;
    constexpr int kFrames = 96;
    void* frames[kFrames];
    const int count = backtrace(frames, kFrames);
    for (int k = 0; k < count; ++k) {
        Dl_info info{};
        if (!dladdr(frames[k], &info)) continue;
        if (info.dli_fbase == library) return true;
        if (info.dli_sname && std::strncmp(info.dli_sname, "_ZN10QEventLoop4exec", 20) == 0) return false;
    }
    return false;
}

// Qt's own count of a window as blocked by a modal window, which it tells each window as
// it changes: a modal window blocks the windows shown before it, never one shown above it
// nor one that belongs to it.
constexpr const char* kBlocked = "velquinBlockedByModal";

class BlockedCloseRefusal : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
            if (watched->isWindowType())
                watched->setProperty(kBlocked, event->type() == QEvent::WindowBlocked);
            return false;
        }
        // A close that X11's window manager or the compositor's own drawn title bar asks
        // for reaches Qt as the window system's close event, which Qt refuses itself for
        // a blocked window; only the compositor's close handed on as QWindow::close() gets
        // through, to be refused here. A modal window's own end, and any close the program
        // makes, always goes through: a refused one would leave a dialog up that no button
        // can end.
        if (event->type() != QEvent::Close || !watched->isWidgetType() ||
            ChangePresentation1::SessionEnding())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QWindow* handle = widget->isWindow() ? widget->windowHandle() : nullptr;
        if (!handle || !handle->property(kBlocked).toBool() || !calledFromTheCompositor()) return false;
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

void RefuseClosesOfBlockedWindows() {
    static bool installed = false;
    QCoreApplication* app = QCoreApplication::instance();
    // Elsewhere (X11) the window system's close of a blocked window reaches Qt as its own
    // close event, which Qt refuses itself.
    if (installed || !app || PlatformPlacesWindows()) return;
    installed = true;
    app->installEventFilter(new BlockedCloseRefusal(app));
}

QWidget* ModalInFront(const QWidget* window) {
    QWidget* top = QApplication::activeModalWidget();
    if (!top || !top->isVisible()) return nullptr;
    if (!window) return top;
    const QWidget* w = window->window();
    if (w == top) return nullptr;
    const QWindow* handle = w->windowHandle();
    const QWindow* topHandle = top->windowHandle();
    // A window that belongs to the modal window stands above it already.
    if (handle && topHandle && topHandle->isAncestorOf(handle, QWindow::IncludeTransients)) return nullptr;
    if (top->windowModality() == Qt::ApplicationModal) return top;
    return handle && topHandle && handle->isAncestorOf(topHandle, QWindow::IncludeTransients) ? top : nullptr;
}

QWidget* WindowInFront(QWidget* otherwise) {
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible()) {
        // The window system may not have moved the keyboard yet to a modal window that
        // has just come up over the active window: the modal window is in front.
        QWidget* modal = ModalInFront(active);
        return modal ? modal : active;
    }
    if (QWidget* modal = ModalInFront()) return modal;
    return otherwise;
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
