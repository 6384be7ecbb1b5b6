#pragma once
// Connects the program's message routines and document opening to this desktop:
// message boxes for messages and the desktop's default applications for documents and
// web addresses.
namespace DesktopServices {
void Install();
} // namespace DesktopServices
