#pragma once
// The fitting of captions that overflow their controls as laid out, run as every window
// opens.
class QLabel;
class QWidget;

namespace Controls {
// A wrapped label's text is drawn smaller, down to a readable size, when the system
// font would need more lines than the label has room for.
void FitWrappedText(QLabel* label);
// Fits every caption under `root` (labels, buttons, check boxes, radio buttons) that
// does not fit its control as laid out. A caption that fits keeps its control as it is.
// One that does not first takes the free room beside it, on the side away from its
// alignment, short of the next control and of its container's edge. A wrapped label
// that needs more lines takes the free room under it, and then the room it still lacks
// by moving the controls below it down and making its container, up to its window,
// that much taller. Where that is not enough (a window as tall as the screen, a
// container a layout places) its text size steps down. Captions stacked in one column keep one size. Runs
// by itself, once InstallTextFitting has run, whenever a window, or a control in a
// window already open, is shown, and at no other time: a window that changes its
// captions, or the room they have, while it is open fits them again itself.
void FitTexts(QWidget* root);
// Whether fitting has made the control's text smaller than its window gave it.
bool TextMadeSmaller(const QWidget* control);
// Has FitTexts run as every window, and every control shown later in an open window,
// appears: an event filter on the application object, which must exist. Each program
// that opens windows calls it at start-up, the tests' programs too; calling it again
// changes nothing.
void InstallTextFitting();
} // namespace Controls
