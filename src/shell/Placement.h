#pragma once
// Window placement rules as arithmetic on plain rectangles, so that they can be checked
// without a screen. All values are whole pixels in global screen coordinates; a
// window's rectangle is its content area (the title bar lies above Top).
#include "Messages.h"

#include <optional>

namespace Placement {

struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const Rect&) const = default;
};

// Screen 0: its full size and the rectangle not taken by panels and docks.
struct Screen {
    int Width = 0;
    int Height = 0;
    int AvailableLeft = 0;
    int AvailableTop = 0;
    int AvailableWidth = 0;
    int AvailableHeight = 0;
};

// Layout constants of the main windows and dialog buttons.
inline constexpr int kLayoutWidth = 800;
inline constexpr int kLayoutHeight = 600;
inline constexpr int kMinAvailableHeight = 570;
inline constexpr int kOKRightMargin = 20;
inline constexpr int kCancelRightMargin = 100;
inline constexpr int kStandardButtonWidth = 68;
inline constexpr int kStandardButtonHeight = 20;

// origin + difference / 2 in Double arithmetic, the fraction dropped.
int CentreOffset(int origin, int referenceSize, int size);

// Right and bottom edges on those of the reference (the question window); size kept.
Rect PosUserForm(const Rect& window, const Rect& questions);
// Centred over the reference.
Rect CenterUserForm(const Rect& window, const Rect& reference);
// Centred in the available rectangle (title bar not counted).
Rect CentreFormRelToScreen(const Rect& window, const Screen& screen);
// The 800 by 600 layout at the top left of the available rectangle.
Rect SetWin800by600(const Screen& screen, int titleHeight);
// The whole available rectangle with the title bar.
Rect SetWinFitEntire(const Screen& screen, int titleHeight);
// The available height, centred across the available width, width kept.
Rect SetWinFitVert(const Rect& window, const Screen& screen, int titleHeight);
// Left of an OK / Cancel button in a window of that width.
int PushButOKLeft(int windowWidth, int buttonWidth);
int PushButCancelLeft(int windowWidth, int buttonWidth);
// The start-up warning of a screen too small for the layout, or none.
std::optional<ChangePresentation1::Message> AvailableSpaceWarning(const Screen& screen);

// The About window: 510 by 499, centred on the available width measured from the
// screen's left edge, its title bar directly below the top panel.
inline constexpr int kAboutWidth = 510;
inline constexpr int kAboutHeight = 499;
Rect AboutWindowRect(const Screen& screen, int titleHeight);
// Left of the picture canvas that centres it in the About window.
int AboutCanvasLeft(int canvasWidth);

// Whether the desktop named by XDG_CURRENT_DESKTOP (a list of names, ":" between them)
// attaches a modal dialog to the window it is transient for: GNOME's window manager then
// centres the dialog on that window whatever position it asks for, and moves the two
// together.
bool DesktopAttachesModalDialogs(const QString& currentDesktop);

} // namespace Placement
