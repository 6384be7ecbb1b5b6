#pragma once
// What ties the program's windows to its desktop entry: the entry's name, the window
// class the desktop matches it by, and the program's icon.
#include <QIcon>
#include <QString>

namespace ProgramIdentity {

// The desktop entry's name (org.velquin.Velquin.desktop, without ".desktop"), also the
// Wayland application id and the icon's name in the icon theme.
inline constexpr const char* kDesktopId = "org.velquin.Velquin";

// The windows' icon, from the pictures built into the program (the icon theme's small
// sizes, up to 48 pixels), so that the icon is the same from the build tree and when
// installed. Made once, at Install, and shared by every window.
QIcon ProgramIcon();

// Gives every window the program's icon and ties them to the desktop entry. Called at
// start-up once the application object exists, before the first window is shown.
void Install();

} // namespace ProgramIdentity
