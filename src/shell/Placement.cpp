/*
 * Computes window and button positions as plain arithmetic on rectangles, without touching a real
 * window. Callers pass in the window, the screen and the title bar height, and get back a new
 * rectangle or offset to apply. Windows placed at the top of the screen start below the title bar,
 * so its height is added to the top and taken off the available height. Two further routines judge
 * whether the screen space calls for a warning and whether a desktop attaches modal dialogs.
 */
#include "Placement.h"

#include "fw_numbers.h"
#include "fw_strings.h"

namespace Placement {

// With origin 100, reference 800 and size 600 the result is 100 + 200 / 2 = 200. A size above the
// reference gives a start before the origin: size 1000 yields 0. Dividing by 2.0 keeps the half of
// an odd difference, leaving the rounding to ToInteger.
int CentreOffset(int origin, int referenceSize, int size) {
    return fw::ToInteger(double(origin) + double(referenceSize - size) / 2.0);
}

// Lines up the lower right corners and keeps the window's size. Questions at left 10 with width
// 800 and a window 300 wide give left 510.
Rect PosUserForm(const Rect& window, const Rect& questions) {
    Rect r = window;
    r.Left = questions.Left + questions.Width - window.Width;
    r.Top = questions.Top + questions.Height - window.Height;
    return r;
}

Rect CenterUserForm(const Rect& window, const Rect& reference) {
    Rect r = window;
    r.Left = CentreOffset(reference.Left, reference.Width, window.Width);
    r.Top = CentreOffset(reference.Top, reference.Height, window.Height);
    return r;
}

Rect CentreFormRelToScreen(const Rect& window, const Screen& screen) {
    Rect r = window;
    r.Left = CentreOffset(screen.AvailableLeft, screen.AvailableWidth, window.Width);
    r.Top = CentreOffset(screen.AvailableTop, screen.AvailableHeight, window.Height);
    return r;
}

Rect SetWin800by600(const Screen& screen, int titleHeight) {
    Rect r;
    r.Top = screen.AvailableTop + titleHeight;
    r.Left = screen.AvailableLeft;
    r.Width = fw::Min(kLayoutWidth, screen.AvailableWidth);
    // Needs r.Top from above. The layout height counts from the top of the screen, not of the
    // window, so the bottom edge never lies below kLayoutHeight; a low screen shortens the window
    // further.
    r.Height = fw::Min(kLayoutHeight - r.Top, screen.AvailableHeight - titleHeight);
    return r;
}

Rect SetWinFitEntire(const Screen& screen, int titleHeight) {
    return Rect{screen.AvailableLeft, screen.AvailableTop + titleHeight, screen.AvailableWidth,
                screen.AvailableHeight - titleHeight};
}

// Only the height is stretched to the available space; the width is kept and centred.
Rect SetWinFitVert(const Rect& window, const Screen& screen, int titleHeight) {
    Rect r = window;
    r.Top = screen.AvailableTop + titleHeight;
    r.Left = CentreOffset(screen.AvailableLeft, screen.AvailableWidth, window.Width);
    r.Height = screen.AvailableHeight - titleHeight;
    return r;
}

int PushButOKLeft(int windowWidth, int buttonWidth) {
    return windowWidth - kOKRightMargin - buttonWidth;
}

int PushButCancelLeft(int windowWidth, int buttonWidth) {
    return windowWidth - kCancelRightMargin - buttonWidth;
}

std::optional<ChangePresentation1::Message> AvailableSpaceWarning(const Screen& screen) {
    // Exceeding the layout size in either direction is enough to skip the warning, whatever space
    // is available.
    if (screen.Width > kLayoutWidth || screen.Height > kLayoutHeight) return std::nullopt;
    const QString opening = QStringLiteral("Your screen resolution is ") + QString::number(screen.Width) +
                            QStringLiteral(" by ") + QString::number(screen.Height) +
                            QStringLiteral(" pixels.  However, the available horizontal screen space is ");
    const QString second =
        QStringLiteral(" pixels.  Some solutions for questions in this software will require the "
                       "available horizontal screen space to be 800 pixels to be fully visible.  "
                       "This can be achieved by auto hiding the ");
    const QString third =
        QStringLiteral("dock.  Alternatively, use a larger screen resolution than 800 by 600.");
    const QString fourth =
        QStringLiteral("  You may wish to continue with your current screen settings and if some of "
                       "the questions or solutions provided are not fully visible, simply exit the "
                       "software and adjust your screen settings.");
    // Width is tested first, so a screen short in both directions gets the horizontal warning
    // alone.
    if (screen.AvailableWidth < kLayoutWidth) {
        return ChangePresentation1::Message{
            QStringLiteral("Available Horizontal Screen Space."), QStringLiteral("Warning"),
            opening + QString::number(screen.AvailableWidth) + second + third + fourth};
    }
    if (screen.AvailableHeight < kMinAvailableHeight) {
        // The vertical text is made from the horizontal one by replacement, so the searched
        // phrases must match the wording above exactly. Here "will require the available
        // horizontal screen space to be 800 pixels to be fully visible" becomes "will require
        // greater available vertical screen space to be fully visible".
        const QString verticalOpening =
            fw::Replace(opening, QStringLiteral("horizontal"), QStringLiteral("vertical"));
        const QString verticalSecond =
            fw::Replace(second, QStringLiteral("the available horizontal screen space to be 800 pixels"),
                        QStringLiteral("greater available vertical screen space"));
        return ChangePresentation1::Message{
            QStringLiteral("Available Vertical Screen Space."), QStringLiteral("Warning"),
            verticalOpening + QString::number(screen.AvailableHeight) + verticalSecond + third + fourth};
    }
    return std::nullopt;
}

Rect AboutWindowRect(const Screen& screen, int titleHeight) {
    // Centred on the available width as measured from the screen's left edge.
    return Rect{fw::ToInteger(double(screen.AvailableWidth - kAboutWidth) / 2.0),
                screen.AvailableTop + titleHeight, kAboutWidth, kAboutHeight};
}

// The result is relative to the About window's own left edge, not to the screen.
int AboutCanvasLeft(int canvasWidth) {
    return fw::ToInteger(double(kAboutWidth - canvasWidth) / 2.0);
}

// Takes a colon-separated list and compares whole entries, ignoring case: "ubuntu:GNOME" matches,
// while an entry such as "GNOME-Flashback" alone does not. An empty list gives false.
bool DesktopAttachesModalDialogs(const QString& currentDesktop) {
    // GNOME Shell, and the desktops built on it that name it too ("ubuntu:GNOME",
    // "Budgie:GNOME"), attach them.
    for (const QString& name : currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (name.trimmed().compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace Placement
