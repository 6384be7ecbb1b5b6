#pragma once
// The desktop's keys in every window, and what a screen reader is told of a control.
#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QLabel;
class QWidget;

namespace Controls {
// While the box's list is open it has the keyboard: Return and Enter choose a row, Escape
// closes the list, and no shortcut or key of the window behind it (Exit on Escape or
// Return, Start on Return, Alt+X, the menu keys, a dialog's Cancel and default button)
// acts until the list has closed, whether the window system gives the keys to the list
// (X11) or to the window under it (Wayland).
void KeepKeysWhileOpen(QComboBox* box);
// The desktop's keys for push buttons, in every window: Return and Enter press the push
// or tool button that has the focus, whatever the window does with Return elsewhere; the
// window's default button keeps them wherever the focus is on no button; and while a
// button other than the default has the focus, the default is not drawn as one, so only
// the button a key will press looks chosen. Escape is left to the window. An event filter
// on the application object, which must exist: each program that opens windows calls it
// at start-up, the tests' programs too; calling it again changes nothing.
void InstallButtonKeys();
// A list or table whose rows open by keyboard as by a double click: Return and Enter on
// its current row call `open` with that row (before any window's own Return), and Tab
// and Shift+Tab leave the view (the arrows move inside it).
void OpenRowsByKeys(QAbstractItemView* view, std::function<void(int row, int column)> open);
// Gives each caption that has no keyboard letter yet one of its own: the first letter not
// taken by an earlier caption, nor by `taken` (the window's menu titles, say).
QStringList WithKeyLetters(const QStringList& captions, const QString& taken = QString());
// Ties a field, list or box to the label that stands beside it: a screen reader names the
// control by the label's text (without its keyboard "&" and closing colon), and the
// label's keyboard letter, if it has one, moves the focus to the control.
void NameByLabel(QLabel* label, QWidget* control);
// The keyboard letter of a caption ("E&xit": 'x'), lower case, or a null character.
QChar KeyLetter(const QString& caption);

// A drop-down box says its value to a screen reader: the box's accessible description
// holds its current text when it takes the focus and after every change of it, however
// the change comes (a key, the list, the program, with the box's signals blocked or not),
// and each new value is told with an accessible event. Readers on this desktop name a box
// by its label and say nothing of a value that is only its accessible value. Every box of
// the program's own kinds does so from its construction; calling it again changes nothing.
void SayValue(QComboBox* box);
} // namespace Controls
