#pragma once
// Connects the program's message routines and document opening to this desktop:
// message boxes for messages and the desktop's default applications for documents and
// web addresses.
class WidgetMessagePresenter;

namespace DesktopServices {
void Install();
// The presenter Install put in place; the progress window sets its progress sink here.
WidgetMessagePresenter& Presenter();
} // namespace DesktopServices
