#pragma once
// Standard-look controls: each applies its fixed look once, when its window opens
// (first shown), then raises Open so that the window can still adjust its own
// instance. Plus the small control procedures that windows share. What every window does
// with its controls beyond their look has a file of its own, brought in with them: the
// fitting of captions (TextFitting), the keys and the screen reader's names (ControlKeys)
// and grounds of their own (Palettes).
#include "ControlKeys.h"
#include "Palettes.h"
#include "TextFitting.h"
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

namespace Controls {
// The text size of the standard controls. Sizes are in the layouts' unit, the pixel:
// the windows were laid out for text 12 pixels high.
inline constexpr int kStandardTextSize = 12;
// Sets the control's text size in pixels; 0 selects the system's size.
void SetTextSize(QWidget* control, int size);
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

// A field for a password. It shows a mask for each character, and a screen reader is told
// that it is a password field and how many characters it holds, never a typed character:
// its text, and the text of every insertion and removal it announces, is the mask, as a
// GTK password field tells it. An input method is told none of its text. Every password
// field of the program is one of these.
class PasswordField : public CrossPlatformEditfield {
    Q_OBJECT
  public:
    explicit PasswordField(QWidget* parent = nullptr);
    // The character shown, and told, for each character of the password.
    QChar Mask() const;
    // Where the character at `offset` is drawn, in the field's coordinates; empty for an
    // offset outside the text.
    QRect CharacterRect(int offset) const;
    // What an input method is told: none of the text. Its questions about the text around
    // the cursor and the selection are answered empty (the cursor and the selection's
    // start at 0 in it), however they are asked; everything else as a line edit answers.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
};

namespace Controls {
// What a screen reader is told of the text of a field that masks what it holds: the mask
// for each character, or nothing for a field that shows nothing. A field that shows its
// text is told its text.
QString TextForReaders(const QLineEdit* field, const QString& text);
// Every accessible event of a field that masks its text carries the mask in place of the
// text typed or removed, whatever other handler of such events is installed; calling it
// again changes nothing. Each password field calls it as it is made, as it takes the
// focus and before each key is typed into it.
void KeepTypedSecretsFromReaders();
} // namespace Controls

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
