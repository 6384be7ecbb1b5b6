#pragma once
// Standard-look controls: each applies its fixed look once, when its window opens
// (first shown), then raises Open so that the window can still adjust its own
// instance. Plus the small control procedures that windows share.
#include "fw_graphics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include <functional>

class QAbstractItemView;

namespace Controls {
// The text size of the standard controls. Sizes are in the layouts' unit, the pixel:
// the windows were laid out for text 12 pixels high.
inline constexpr int kStandardTextSize = 12;
// Sets the control's text size in pixels; 0 selects the system's size.
void SetTextSize(QWidget* control, int size);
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
// Gives a control that draws a ground of its own the whole light palette that ground
// belongs to, so that everything drawn on it (captions, the indicators of check and radio
// boxes, fields, pop-ups and their lists, tables with their headings and empty part) keeps
// the colours the window was made with, on a dark desktop as on a light one; the open list
// of a pop-up, a window of its own, takes its box's light palette as it opens. On a light
// desktop that is the desktop's own palette, so nothing changes there; on a dark one it
// is the style's standard light palette. The desktop's selection colours stay: they are a
// ground and a text of their own. Without a ground colour the control takes the light
// palette's window colour: the ground for a text given a colour of its own.
void SetOwnGround(QWidget* control, const QColor& ground = QColor());
// A palette is light when its text is darker than its ground.
bool IsLightPalette(const QPalette& palette);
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

#define VELQUIN_OPEN_ONCE                                                                                    \
  protected:                                                                                                 \
    void showEvent(QShowEvent* e) override;                                                                  \
                                                                                                             \
  private:                                                                                                   \
    bool m_opened = false;

class CrossPlatformPushButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;
  signals:
    void Open();
    VELQUIN_OPEN_ONCE
};

class CrossPlatPushButtonFont : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;
  signals:
    void Open();
    VELQUIN_OPEN_ONCE
};

class CrossPlatformStatic : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
  signals:
    void Open();
    VELQUIN_OPEN_ONCE
};

class CrossPlatformEditfield : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;
  signals:
    void Open();
    VELQUIN_OPEN_ONCE
};

// A pop-up menu: a combo box whose text cannot be typed.
class CrossPlatPopupMenu : public QComboBox {
    Q_OBJECT
  public:
    explicit CrossPlatPopupMenu(QWidget* parent = nullptr) : QComboBox(parent) {
        setEditable(false);
        Controls::SayValue(this);
    }
    void showPopup() override;
  signals:
    void Open();
    VELQUIN_OPEN_ONCE
};

class CrossRadioButton : public QRadioButton {
    Q_OBJECT
  public:
    using QRadioButton::QRadioButton;
  signals:
    void Open();
    VELQUIN_OPEN_ONCE
};

class CrossPlatformListbox : public QListWidget {
    Q_OBJECT
  public:
    using QListWidget::QListWidget;
  signals:
    void Open();
    VELQUIN_OPEN_ONCE
};

// A combo box: a list of choices whose text can also be typed.
class CrossPlatformCombo : public QComboBox {
    Q_OBJECT
  public:
    explicit CrossPlatformCombo(QWidget* parent = nullptr) : QComboBox(parent) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        Controls::SayValue(this);
    }
    void showPopup() override;
  signals:
    void Open();
    VELQUIN_OPEN_ONCE
};

// The scroll bar with which a student pages back through the answered questions: it
// opens at the current question with a range from the first question to it.
class ScrollBarQuesWin : public QScrollBar {
    Q_OBJECT
  public:
    explicit ScrollBarQuesWin(QWidget* parent = nullptr) : QScrollBar(Qt::Vertical, parent) {}
    VELQUIN_OPEN_ONCE
};

// A canvas showing a picture as its backdrop (the edition's picture on the sign-in and
// About windows).
class BackdropCanvas : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
    void SetBackdrop(const fw::Picture& picture);
    const fw::Picture& Backdrop() const { return m_backdrop; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    fw::Picture m_backdrop;
};

#undef VELQUIN_OPEN_ONCE

namespace ChangePresentation1 {
void ShowPushBut(bool flag, QWidget* button);
void VisiblePop(bool flag, QWidget* popup);
void VisibleEdit(bool flag, QWidget* edit);
void EnabStatPop(bool flag, QWidget* label, QWidget* popup);
void EnabTwoStatTwoPop(bool flag, QWidget* label1, QWidget* popup1, QWidget* label2, QWidget* popup2);
// Remove, Move Up and Move Down enabled by the list's selection.
void CheckEnablePushForListBox(QListWidget* list, QWidget* remove, QWidget* up, QWidget* down);
// Removes the selected row and selects the row now in its place, or the new last row.
void ListRemove(QListWidget* list);
// Fills an empty class combo box with YrStr + "A" to "L".
void FillComboClass(QComboBox* combo);
void FillPopMonths(QComboBox* popup);
// "2005" and every year after it up to `currentYear` (the clock's year by default).
void FillPopYears(QComboBox* popup);
void FillPopYears(QComboBox* popup, int currentYear);
// Selects the first row whose text equals the text (ignoring case); else no change.
void PopUpFindMatch(const QString& text, QComboBox* popup);
// Sizes the canvas to the edition's picture and makes it the backdrop.
void CanvPic(BackdropCanvas* canvas);
} // namespace ChangePresentation1
