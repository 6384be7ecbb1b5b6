/*
 * Runs the icon chooser as a single modal dialog over the launch slot that iBevel names in the
 * shared AlgebraCompKestal data. The constructor builds the controls, blanks the buttons, then
 * loads the slot's icon index and offsets into the sliders and the preview button. From then on
 * the preview holds the pending choice: a slider move redraws the program icons in the grid, a
 * grid click copies the index and the current offsets into the preview, and OK writes the
 * preview's fields back to the slot. The slot number is read afresh at each step and checked
 * against the bounds of LaunchFold before it is used as an index.
 */
#include "GetIconWindow.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "StoredPictures.h"
#include "UF_numbers.h"
#include "WindowPlacement.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSlider>

namespace {

// The final fixed size, set in Open before the OK and Cancel buttons are placed; it replaces the
// size given in the constructor.
constexpr int kOpenedWidth = 392;
constexpr int kOpenedHeight = 378;
constexpr int kStoredIcons = 12; // icon indexes 0 to 11: the stored pictures
// Furthest shift in either direction, so each slider runs from -16 to 16.
constexpr int kMaxOffset = 16;

// A QPointer turns null by itself when the window is destroyed, so a chooser deleted along with
// its parent leaves no dangling pointer here.
QPointer<GetIconWindow>& instanceSlot() {
    static QPointer<GetIconWindow> window;
    return window;
}

void yieldToEventLoop() {
    UF::EventLoopTurn(UF::Turn::Now);
}

} // namespace

BevelIconDisp::BevelIconDisp(int index, QWidget* parent) : BevelLaunch(parent), m_index(index) {
    setObjectName(QStringLiteral("BevelIconDisp(%1)").arg(index));
    iMyIconIndex = index;
}

// The parent counts only when a new chooser is built; one that is already open keeps the parent it
// has.
GetIconWindow* GetIconWindow::Instance(QWidget* parent) {
    if (!instanceSlot()) instanceSlot() = new GetIconWindow(parent);
    return instanceSlot();
}

// Null when no chooser is open; unlike Instance, it never builds one.
GetIconWindow* GetIconWindow::Existing() {
    return instanceSlot();
}

GetIconWindow::GetIconWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GetIconWindow"));
    setWindowTitle(QStringLiteral("Select Icon..."));
    // The dialog is deleted once it closes, so it has to be created with new, and a plain pointer
    // to it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    resize(390, 358);
    buildControls();
    // The controls' Open: each button 22 by 22 with a blank picture.
    for (BevelIconDisp* b : IconButtons)
        b->BevelDrawOnOpen();
    BevelSelected->BevelDrawOnOpen();
    // Runs last because it puts pictures on buttons that the calls above have just blanked.
    Open();
}

GetIconWindow::~GetIconWindow() = default;

void GetIconWindow::buildControls() {
    auto label = [this](const char* name, const QString& text, int left, int top, int width, int height) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(left, top, width, height);
        return l;
    };
    auto slider = [this](const char* name, int top) {
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(QString::fromLatin1(name));
        s->setGeometry(98, top, 240, 20);
        s->setRange(-kMaxOffset, kMaxOffset);
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setValue(0);
        // The value is reported when the thumb is let go, not while it moves.
        s->setTracking(false);
        return s;
    };
    StaticText3 = label("StaticText3", QStringLiteral("Icon Image Offsets:"), 20, 14, 135, 20);
    QFont bold = StaticText3->font();
    bold.setBold(true);
    StaticText3->setFont(bold);
    StaticText1 = label("StaticText1", QStringLiteral("Horizontal:"), 20, 42, 70, 20);
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SliderHorOffset = slider("SliderHorOffset", 46);
    StaticHor = label("StaticHor", QStringLiteral("0"), 346, 42, 24, 20);
    StaticText2 = label("StaticText2", QStringLiteral("Vertical:"), 20, 70, 70, 20);
    StaticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SlideVerOffset = slider("SlideVerOffset", 74);
    StaticVer = label("StaticVer", QStringLiteral("0"), 346, 70, 24, 20);
    StaticText4 =
        label("StaticText4",
              QStringLiteral("Use the horizontal and vertical icon image offsets so at least one of "
                             "the icons below appears to be visually centered in a button.  Then "
                             "click the button to select that icon to represent the application "
                             "that will be launched.  Confirm your choice by clicking OK.\n"),
              20, 102, 350, 60);
    StaticText4->setWordWrap(true);
    StaticText4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < kIcons; ++i) {
        IconButtons[i] = new BevelIconDisp(i, this);
        // Twelve buttons to a row, 30 pixels apart both ways. Button 13 is column 1 of row 1, at
        // left 50 and top 204; the third row ends at 256, just above the separator at 266.
        IconButtons[i]->setGeometry(20 + 30 * (i % 12), 174 + 30 * (i / 12), 22, 22);
        IconButtons[i]->setAccessibleName(QStringLiteral("Icon %1").arg(i + 1));
        connect(IconButtons[i], &QToolButton::clicked, this, [this, i] { BevelIconDisp_Action(i); });
    }
    Separator1 = new QFrame(this);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(20, 266, 352, 4);
    CrossPlatformStatic1 = label("CrossPlatformStatic1", QStringLiteral("Selected &Icon:"), 20, 280, 90, 20);
    CrossPlatformStatic1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    BevelSelected = new BevelLaunch(this);
    BevelSelected->setObjectName(QStringLiteral("BevelSelected"));
    BevelSelected->setGeometry(118, 280, 20, 20);
    Controls::NameByLabel(CrossPlatformStatic1, BevelSelected);
    PushCancel = new CrossPlatformPushButton(QStringLiteral("Cancel"), this);
    PushCancel->setObjectName(QStringLiteral("PushCancel"));
    PushCancel->setGeometry(224, 318, 68, 23);
    PushOK = new CrossPlatformPushButton(QStringLiteral("OK"), this);
    PushOK->setObjectName(QStringLiteral("PushOK"));
    PushOK->setGeometry(304, 318, 68, 23);
    // Neither button is the default: Return does not close the chooser.
    for (QPushButton* b : {static_cast<QPushButton*>(PushCancel), static_cast<QPushButton*>(PushOK)}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Connected before Open runs, so that loading a stored offset there also updates the number
    // beside the slider and redraws the grid. A stored 0 changes nothing and sends no signal,
    // which fits the labels' initial "0".
    connect(SliderHorOffset, &QSlider::valueChanged, this, &GetIconWindow::SliderHorOffset_ValueChanged);
    connect(SlideVerOffset, &QSlider::valueChanged, this, &GetIconWindow::SlideVerOffset_ValueChanged);
    connect(PushOK, &QPushButton::clicked, this, &GetIconWindow::PushOK_Action);
    connect(PushCancel, &QPushButton::clicked, this, &GetIconWindow::PushCancel_Action);
}

// Renders with the member's iMyIconIndex, which must therefore be set beforehand, and with the
// offsets the sliders hold at this moment. A slot outside LaunchFold gives an empty FolderItem
// instead of an index out of range.
void GetIconWindow::drawProgramMember(int i) {
    const auto& K = AlgebraCompKestal::P();
    const int slot = K.iBevel;
    const fw::FolderItem program =
        slot >= 0 && slot <= K.LaunchFold.Ubound() ? K.LaunchFold(slot) : fw::FolderItem();
    BevelIconDisp* member = IconButtons[i];
    member->AppPicture = BevelLaunch::ProgramIcon(program, member->iMyIconIndex, SliderHorOffset->value(),
                                                  SlideVerOffset->value());
    member->ShowPicture(member->AppPicture);
}

void GetIconWindow::Open() {
    auto& K = AlgebraCompKestal::P();
    resize(kOpenedWidth, kOpenedHeight);
    setFixedSize(kOpenedWidth, kOpenedHeight);
    ChangePresentation1::PushButOKPos(PushOK, this);
    ChangePresentation1::PushButCancelPos(PushCancel, this);
    for (int i = 0; i < kStoredIcons; ++i)
        if (const fw::Picture* picture = StoredPictures::IconOfIndex(i))
            IconButtons[i]->ShowPicture(*picture);
    for (int i = 0; i < kIcons; ++i) {
        IconButtons[i]->iMyIconIndex = i;
        // The sliders still stand at 0 here, so this first pass draws the program's icon
        // unshifted; a nonzero stored offset redraws these members further down.
        if (i >= kStoredIcons) drawProgramMember(i);
        yieldToEventLoop();
    }
    const int slot = K.iBevel;
    // Without a valid slot the grid is still filled, but the sliders stay at 0 and the preview
    // stays blank.
    if (slot < 0 || slot > K.LaunchFold.Ubound()) return;
    BevelSelected->iMyIconIndex = K.LaunchIconIndex(slot);
    SliderHorOffset->setValue(K.LaunchHor(slot));
    // The preview needs its own copy of the offsets because OK saves these fields, not the slider
    // positions. Pressing OK without touching the grid thus writes back what was loaded.
    BevelSelected->iHorIconOffset = K.LaunchHor(slot);
    SlideVerOffset->setValue(K.LaunchVer(slot));
    BevelSelected->iVerIconOffset = K.LaunchVer(slot);
    BevelSelected->BevelCheckForIcon(slot);
}

void GetIconWindow::SliderHorOffset_ValueChanged() {
    StaticHor->setText(QString::number(SliderHorOffset->value()));
    UpdateBevelImage();
}

void GetIconWindow::SlideVerOffset_ValueChanged() {
    StaticVer->setText(QString::number(SlideVerOffset->value()));
    UpdateBevelImage();
}

// Starts at 12 because the stored pictures ignore the offsets. Each member is painted at once and
// the event loop gets a turn, so the grid changes button by button instead of after all 24
// renderings.
void GetIconWindow::UpdateBevelImage() {
    for (int i = kStoredIcons; i < kIcons; ++i) {
        drawProgramMember(i);
        IconButtons[i]->repaint();
        yieldToEventLoop();
    }
}

// Takes the offsets as they are at the click. With the sliders at 3 and -2, clicking member 14
// records 14, 3 and -2; moving a slider to 5 afterwards changes the grid but not the choice until
// a button is clicked again.
void GetIconWindow::BevelIconDisp_Action(int k) {
    if (k < 0 || k >= kIcons) return;
    BevelSelected->iHorIconOffset = SliderHorOffset->value();
    BevelSelected->iVerIconOffset = SlideVerOffset->value();
    BevelSelected->iMyIconIndex = k;
    if (k < kStoredIcons) {
        // The stored picture itself, shown unshifted and never drawn on.
        if (const fw::Picture* picture = StoredPictures::IconOfIndex(k)) BevelSelected->ShowPicture(*picture);
    } else {
        const auto& K = AlgebraCompKestal::P();
        const int slot = K.iBevel;
        const fw::FolderItem program =
            slot >= 0 && slot <= K.LaunchFold.Ubound() ? K.LaunchFold(slot) : fw::FolderItem();
        BevelSelected->AppPicture = BevelLaunch::ProgramIcon(program, k, BevelSelected->iHorIconOffset,
                                                             BevelSelected->iVerIconOffset);
        BevelSelected->ShowPicture(BevelSelected->AppPicture);
    }
    BevelSelected->repaint();
}

// The one place where the slot is changed. LaunchHor, LaunchVer and LaunchIconIndex are indexed
// under the bounds of LaunchFold, so the four must be kept the same length. With no valid slot
// nothing is stored, yet the dialog still closes as accepted.
void GetIconWindow::PushOK_Action() {
    auto& K = AlgebraCompKestal::P();
    const int slot = K.iBevel;
    if (slot >= 0 && slot <= K.LaunchFold.Ubound()) {
        K.LaunchHor(slot) = BevelSelected->iHorIconOffset;
        K.LaunchVer(slot) = BevelSelected->iVerIconOffset;
        K.LaunchIconIndex(slot) = BevelSelected->iMyIconIndex;
    }
    accept();
}

void GetIconWindow::PushCancel_Action() {
    reject();
}

// OK, Cancel and Escape all end up here through accept or reject. The slot is emptied before the
// base class closes the dialog because the deletion comes later, from the event loop; until then
// Instance would hand out the closing window. The comparison leaves the slot alone when it holds a
// different chooser.
void GetIconWindow::done(int result) {
    // Closing ends this chooser: the next use builds a fresh one that reads the slot again.
    if (instanceSlot() == this) instanceSlot() = nullptr;
    QDialog::done(result);
}
