// Window placement arithmetic for small and large screens, and the start-up warning.
#include "Placement.h"

#include <gtest/gtest.h>

using namespace Placement;

namespace {

// Arguments run full width and height first, then the available area's left, top, width and
// height. The two sizes differ wherever a panel or dock takes room, and the tests below depend on
// which one a function reads.
Screen screen(int w, int h, int al, int at, int aw, int ah) {
    return Screen{w, h, al, at, aw, ah};
}

TEST(Placement, CentringDropsTheFraction) {
    // Half the leftover space is added to the reference's corner: 100 + (401 - 300) / 2 gives
    // 150.5, kept as 150, and 50 + (301 - 100) / 2 also ends at 150.
    EXPECT_EQ(CenterUserForm(Rect{0, 0, 300, 100}, Rect{100, 50, 401, 301}), (Rect{150, 150, 300, 100}));
    // A window larger than its reference goes to the left of and above it; nothing clamps.
    EXPECT_EQ(CenterUserForm(Rect{0, 0, 500, 400}, Rect{10, 10, 300, 200}), (Rect{-90, -90, 500, 400}));
    // Vertically the available area counts, not the whole screen: 22 + (746 - 300) / 2 = 245,
    // where the full height of 768 would give 234.
    EXPECT_EQ(CentreFormRelToScreen(Rect{0, 0, 400, 300}, screen(1024, 768, 0, 22, 1024, 746)),
              (Rect{312, 245, 400, 300}));
}

TEST(Placement, PosUserFormMatchesTheQuestionWindowsCorner) {
    const Rect questions{100, 60, 700, 500};
    // The bottom right corners coincide: 100 + 700 - 200 = 600 and 60 + 500 - 100 = 460. The form
    // keeps its size.
    EXPECT_EQ(PosUserForm(Rect{0, 0, 200, 100}, questions), (Rect{600, 460, 200, 100}));
    EXPECT_EQ(PosUserForm(Rect{0, 0, 900, 100}, questions).Left, -100)
        << "a wider window moves past the left edge";
}

TEST(Placement, MainWindowLayoutOnLargeAndSmallScreens) {
    struct Case {
        const char* row;
        Screen s;
        int title;
        Rect expected;
    };
    // The title bar's height is added to the available top, so 22 + 22 = 44. Width is 800 or the
    // available width if smaller. The bottom edge stays at 600 or above: 600 - 44 = 556, but with
    // only 500 available, 500 - 22 = 478.
    const Case cases[] = {
        {"large screen, top panel", screen(1280, 1024, 0, 22, 1280, 1002), 22, {0, 44, 800, 556}},
        {"dock on the left", screen(1280, 1024, 60, 22, 1220, 1002), 22, {60, 44, 800, 556}},
        {"narrow available width", screen(800, 600, 0, 22, 760, 578), 22, {0, 44, 760, 556}},
        {"short available height", screen(800, 600, 0, 22, 800, 500), 22, {0, 44, 800, 478}},
        {"no title bar", screen(1024, 768, 0, 0, 1024, 768), 0, {0, 0, 800, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(SetWin800by600(c.s, c.title), c.expected);
    }
}

TEST(Placement, FittedWindows) {
    const Screen s = screen(1280, 1024, 0, 22, 1280, 1002);
    EXPECT_EQ(SetWinFitEntire(s, 22), (Rect{0, 44, 1280, 980}));
    // Only the width of the passed rectangle survives: left becomes (1280 - 601) / 2 = 339 with
    // the half dropped, while top and height come from the screen.
    EXPECT_EQ(SetWinFitVert(Rect{5, 5, 601, 300}, s, 22), (Rect{339, 44, 601, 980}));
}

TEST(Placement, DialogButtons) {
    // Taking 68 as the width, OK spans 312 to 380, 20 short of the window's 400, and Cancel spans
    // 232 to 300.
    EXPECT_EQ(PushButOKLeft(400, kStandardButtonWidth), 312);
    EXPECT_EQ(PushButCancelLeft(400, kStandardButtonWidth), 232);
    // Two standard buttons leave 12 pixels between them.
    EXPECT_EQ(PushButOKLeft(400, 68) - (PushButCancelLeft(400, 68) + 68), 12);
}

TEST(Placement, AboutWindowIsCentredFromTheScreensLeftEdge) {
    EXPECT_EQ(AboutWindowRect(screen(1024, 768, 0, 22, 1024, 746), 22), (Rect{257, 44, 510, 499}));
    // The available width is halved but the available left of 60 is not added: (964 - 510) / 2 =
    // 227, not 287.
    EXPECT_EQ(AboutWindowRect(screen(1024, 768, 60, 22, 964, 746), 22).Left, 227);
    // The canvas is centred in the 510 wide window, fraction dropped: (510 - 297) / 2 = 106.
    EXPECT_EQ(AboutCanvasLeft(297), 106);
    EXPECT_EQ(AboutCanvasLeft(300), 105);
}

TEST(ScreenWarning, NoWarningOnLargerScreens) {
    EXPECT_FALSE(AvailableSpaceWarning(screen(1024, 768, 0, 0, 500, 300)).has_value());
    // One pixel more than 800 in width is enough to skip the check, though 700 by 500 is
    // available.
    EXPECT_FALSE(AvailableSpaceWarning(screen(801, 600, 0, 0, 700, 500)).has_value());
    EXPECT_FALSE(AvailableSpaceWarning(screen(800, 600, 0, 30, 800, 570)).has_value()) << "570 passes";
}

TEST(ScreenWarning, HorizontalWarningTakesPrecedence) {
    const auto m = AvailableSpaceWarning(screen(800, 600, 40, 0, 760, 578));
    // An assertion that ends the test here keeps the lines below from dereferencing an empty
    // optional.
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->message, QStringLiteral("Available Horizontal Screen Space."));
    EXPECT_EQ(m->title, QStringLiteral("Warning"));
    EXPECT_EQ(m->explanation,
              QStringLiteral(
                  "Your screen resolution is 800 by 600 pixels.  However, the available horizontal screen "
                  "space is 760 pixels.  Some solutions for questions in this software will require the "
                  "available horizontal screen space to be 800 pixels to be fully visible.  This can be "
                  "achieved by auto hiding the dock.  Alternatively, use a larger screen resolution than "
                  "800 by 600.  You may wish to continue with your current screen settings and if some of "
                  "the questions or solutions provided are not fully visible, simply exit the software and "
                  "adjust your screen settings."));
    // Both directions fall short here, 640 under 800 and 450 under 570, yet only the horizontal
    // message is returned.
    const auto small = AvailableSpaceWarning(screen(640, 480, 0, 0, 640, 450));
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(small->message, QStringLiteral("Available Horizontal Screen Space."));
}

TEST(ScreenWarning, VerticalWarning) {
    EXPECT_TRUE(AvailableSpaceWarning(screen(800, 600, 0, 31, 800, 569)).has_value()) << "569 is short";
    // The full 800 is available across, so the width check passes and the height of 540 decides.
    const auto m = AvailableSpaceWarning(screen(800, 600, 0, 60, 800, 540));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->message, QStringLiteral("Available Vertical Screen Space."));
    EXPECT_EQ(m->explanation,
              QStringLiteral(
                  "Your screen resolution is 800 by 600 pixels.  However, the available vertical screen "
                  "space is 540 pixels.  Some solutions for questions in this software will require "
                  "greater available vertical screen space to be fully visible.  This can be achieved by "
                  "auto hiding the dock.  Alternatively, use a larger screen resolution than 800 by 600.  "
                  "You may wish to continue with your current screen settings and if some of the "
                  "questions or solutions provided are not fully visible, simply exit the software and "
                  "adjust your screen settings."));
}

TEST(Placement, OnlyGnomeAttachesModalDialogs) {
    // A whole entry of the colon-separated list has to equal GNOME, in either case. A substring or
    // prefix match would wrongly accept GNOME-Flashback, while GNOME-Classic:GNOME passes through
    // its second entry.
    const std::pair<const char*, bool> cases[] = {
        {"GNOME", true},
        {"ubuntu:GNOME", true},
        {"Budgie:GNOME", true},
        {"gnome", true},
        {"GNOME-Classic:GNOME", true},
        {"KDE", false},
        {"XFCE", false},
        {"X-Cinnamon", false},
        {"", false},
        {"GNOME-Flashback", false},
        {"sway", false},
    };
    for (const auto& [desktop, attaches] : cases) {
        SCOPED_TRACE(desktop);
        EXPECT_EQ(Placement::DesktopAttachesModalDialogs(QString::fromLatin1(desktop)), attaches);
    }
}

} // namespace
