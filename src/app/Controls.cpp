// The standard-look controls, each applying its look as its window opens, and the small
// control procedures that windows share.
#include "Controls.h"

#include "AlgebraCompKestal.h"
#include "StoredPictures.h"
#include "UF_numbers.h"
#include "WindowPlacement.h"
#include "fw_date.h"
#include "fw_strings.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>

namespace Controls {

void SetTextSize(QWidget* control, int size) {
    QFont f = control->font();
    if (size <= 0)
        f.setPointSizeF(QApplication::font(control).pointSizeF());
    else
        f.setPixelSize(size);
    control->setFont(f);
}

} // namespace Controls

namespace {
void handEventLoopATurn() {
    UF::EventLoopTurn(UF::Turn::Now);
}
} // namespace

#define VELQUIN_OPEN_BODY(Class, Base, settings)                                                             \
    void Class::showEvent(QShowEvent* e) {                                                                   \
        if (!m_opened) {                                                                                     \
            m_opened = true;                                                                                 \
            settings;                                                                                        \
            emit Open();                                                                                     \
        }                                                                                                    \
        Base::showEvent(e);                                                                                  \
    }

VELQUIN_OPEN_BODY(CrossPlatformPushButton, QPushButton, ChangePresentation1::CrossPlatStanPushButDim(this))
VELQUIN_OPEN_BODY(CrossPlatPushButtonFont, QPushButton, {
    Controls::SetTextSize(this, 0);
    resize(width(), Placement::kStandardButtonHeight);
})
VELQUIN_OPEN_BODY(CrossPlatformStatic, QLabel, Controls::SetTextSize(this, Controls::kStandardTextSize))
VELQUIN_OPEN_BODY(CrossPlatformEditfield, QLineEdit, Controls::SetTextSize(this, Controls::kStandardTextSize))
VELQUIN_OPEN_BODY(CrossPlatPopupMenu, QComboBox, Controls::SetTextSize(this, Controls::kStandardTextSize))
VELQUIN_OPEN_BODY(CrossRadioButton, QRadioButton, Controls::SetTextSize(this, Controls::kStandardTextSize))
VELQUIN_OPEN_BODY(CrossPlatformListbox, QListWidget, Controls::SetTextSize(this, Controls::kStandardTextSize))
VELQUIN_OPEN_BODY(CrossPlatformCombo, QComboBox, {
    Controls::SetTextSize(this, Controls::kStandardTextSize);
    QFont f = font();
    f.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    setFont(f);
})

void ScrollBarQuesWin::showEvent(QShowEvent* e) {
    if (!m_opened) {
        m_opened = true;
        auto& K = AlgebraCompKestal::P();
        setMinimum(1);
        setMaximum(K.iLoop);
        setPageStep(1);
        setSingleStep(1);
        K.LastValue = K.iLoop;
        setValue(K.iLoop);
    }
    QScrollBar::showEvent(e);
}

#undef VELQUIN_OPEN_BODY

void CrossPlatPopupMenu::showPopup() {
    Controls::KeepKeysWhileOpen(this);
    QComboBox::showPopup();
}

void CrossPlatformCombo::showPopup() {
    Controls::KeepKeysWhileOpen(this);
    QComboBox::showPopup();
}

void BackdropCanvas::SetBackdrop(const fw::Picture& picture) {
    m_backdrop = picture;
    update();
}

void BackdropCanvas::paintEvent(QPaintEvent*) {
    if (m_backdrop.IsNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, m_backdrop.image());
}

namespace ChangePresentation1 {

void ShowPushBut(bool flag, QWidget* button) {
    button->setVisible(flag);
    button->setEnabled(flag);
}

void VisiblePop(bool flag, QWidget* popup) {
    popup->setVisible(flag);
    popup->setEnabled(flag);
}

void VisibleEdit(bool flag, QWidget* edit) {
    edit->setVisible(flag);
    edit->setEnabled(flag);
}

void EnabStatPop(bool flag, QWidget* label, QWidget* popup) {
    label->setEnabled(flag);
    popup->setEnabled(flag);
}

void EnabTwoStatTwoPop(bool flag, QWidget* label1, QWidget* popup1, QWidget* label2, QWidget* popup2) {
    EnabStatPop(flag, label1, popup1);
    EnabStatPop(flag, label2, popup2);
}

void CheckEnablePushForListBox(QListWidget* list, QWidget* remove, QWidget* up, QWidget* down) {
    const int index = list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
    if (index < 0) {
        remove->setEnabled(false);
        up->setEnabled(false);
        down->setEnabled(false);
        return;
    }
    remove->setEnabled(true);
    up->setEnabled(index != 0);
    down->setEnabled(index + 1 != list->count());
}

void ListRemove(QListWidget* list) {
    const int r = list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
    if (r < 0) return;
    delete list->takeItem(r);
    if (r <= list->count() - 1)
        list->setCurrentRow(r);
    else if (list->count() > 0)
        list->setCurrentRow(r - 1);
    else
        list->setCurrentRow(-1);
}

void FillComboClass(QComboBox* combo) {
    if (combo->count() > 0) return;
    const QString year = AlgebraCompKestal::P().YrStr;
    for (int code = 'A'; code <= 'L'; ++code) {
        combo->addItem(year + QChar(code));
        handEventLoopATurn();
    }
}

void FillPopMonths(QComboBox* popup) {
    static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    for (const char* month : kMonths) {
        popup->addItem(QString::fromLatin1(month));
        handEventLoopATurn();
    }
}

void FillPopYears(QComboBox* popup) {
    FillPopYears(popup, fw::Date().Year());
}

void FillPopYears(QComboBox* popup, int currentYear) {
    // The first results the program can hold are from 2005.
    constexpr int kFirstYear = 2005;
    popup->addItem(QString::number(kFirstYear));
    for (int year = kFirstYear + 1; year <= currentYear; ++year) {
        popup->addItem(QString::number(year));
        handEventLoopATurn();
    }
}

void PopUpFindMatch(const QString& text, QComboBox* popup) {
    for (int k = 0; k < popup->count(); ++k) {
        if (fw::TextEquals(popup->itemText(k), text)) {
            popup->setCurrentIndex(k);
            return;
        }
        handEventLoopATurn();
    }
}

void CanvPic(BackdropCanvas* canvas) {
    const fw::Picture& picture = year7ball2();
    canvas->resize(picture.Width(), picture.Height());
    canvas->SetBackdrop(picture);
}

} // namespace ChangePresentation1
