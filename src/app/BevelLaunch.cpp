/*
 * Picks and draws the icon of a helper-program button. Slot settings are copied from the shared
 * AlgebraCompKestal state, and from them the button takes a stored picture, an icon drawn for the
 * program, or the slot's default picture struck through in red. Whichever is chosen passes through
 * setIconPicture, which keeps m_icon and the Qt icon in step. Program icons are drawn by one
 * replaceable drawer that all buttons share.
 */
#include "BevelLaunch.h"

#include "AlgebraCompKestal.h"
#include "StoredPictures.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>

namespace {

constexpr int kButtonSize = 22;
constexpr int kIconSize = 16;
constexpr int kLargeIconSize = 32;
// Icon indices 0 to 11 are the stored pictures; 12 is the program's icon at 32 pixels
// scaled down; anything else draws it at 16 pixels.
constexpr int kLastStoredIcon = 11;
constexpr int kScaledProgramIcon = 12;

void drawProgramIcon(fw::Picture& target, const fw::FolderItem& program, int x, int y, int size, int) {
    const QIcon icon = QFileIconProvider().icon(QFileInfo(program.Path()));
    QPainter p(&target.image());
    p.drawPixmap(x, y, icon.pixmap(size, size));
}

// Built on first use, so a drawer can be set before any button exists.
BevelLaunch::IconDrawer& drawerSlot() {
    static BevelLaunch::IconDrawer drawer = drawProgramIcon;
    return drawer;
}

fw::Picture blankPicture(int size) {
    fw::Picture picture(size, size);
    picture.image().fill(Qt::transparent);
    return picture;
}

} // namespace

// An empty drawer brings back drawProgramIcon, so the slot always holds something callable.
void BevelLaunch::SetIconDrawer(IconDrawer drawer) {
    drawerSlot() = drawer ? std::move(drawer) : drawProgramIcon;
}

fw::Picture BevelLaunch::ProgramIcon(const fw::FolderItem& program, int iconIndex, int hor, int ver) {
    if (iconIndex == kScaledProgramIcon) {
        // The offsets apply at 32 pixels and shrink with the picture: hor 4 ends as a shift of 2
        // in the 16-pixel icon.
        fw::Picture large = blankPicture(kLargeIconSize);
        drawerSlot()(large, program, hor, ver, kLargeIconSize, 0);
        // Scaled without smoothing, as the small icons are drawn pixel for pixel.
        return fw::Picture(
            large.image().scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    fw::Picture small = blankPicture(kIconSize);
    // Index 13 reaches the drawer as 1 and 35 as 23; drawProgramIcon ignores this number.
    drawerSlot()(small, program, hor, ver, kIconSize, iconIndex - kScaledProgramIcon);
    return small;
}

BevelLaunch::BevelLaunch(QWidget* parent) : QToolButton(parent) {}

void BevelLaunch::setIconPicture(const fw::Picture& picture) {
    m_icon = picture;
    setIcon(QIcon(QPixmap::fromImage(picture.image())));
    // The icon size follows the picture, so Qt has no reason to scale it.
    setIconSize(QSize(picture.Width(), picture.Height()));
}

void BevelLaunch::BevelDrawOnOpen() {
    AppPicture = blankPicture(kIconSize);
    setIconPicture(AppPicture);
    setFixedSize(kButtonSize, kButtonSize);
    IconDX = 1;
    // The icon sits one pixel right of the button's centre.
    setStyleSheet(QStringLiteral("QToolButton { padding-left: %1px; }").arg(IconDX));
}

void BevelLaunch::BevelCheckForIcon(int slot) {
    const auto& K = AlgebraCompKestal::P();
    // Ubound is itself a valid slot. A slot outside the range leaves the button as it was.
    if (slot < 0 || slot > K.LaunchFold.Ubound()) return;
    fLaunch = K.LaunchFold(slot);
    iHorIconOffset = K.LaunchHor(slot);
    iVerIconOffset = K.LaunchVer(slot);
    iMyIconIndex = K.LaunchIconIndex(slot);
    setText(QString());

    if (!fLaunch.IsNull() && fLaunch.Exists()) {
        if (iMyIconIndex >= 0 && iMyIconIndex <= kLastStoredIcon) {
            setIconPicture(*StoredPictures::IconOfIndex(iMyIconIndex));
        } else {
            // AppPicture changes only on this path; a stored or crossed-out picture leaves its
            // earlier content.
            AppPicture = ProgramIcon(fLaunch, iMyIconIndex, iHorIconOffset, iVerIconOffset);
            setIconPicture(fw::Picture(AppPicture.image().copy()));
        }
    } else if (const fw::Picture* fallback = StoredPictures::SlotDefault(slot)) {
        // A copy, so the red line never marks the stored picture.
        fw::Picture crossed(fallback->image().copy());
        {
            // The inner block ends the painter before the image is handed on.
            QPainter p(&crossed.image());
            p.setPen(QPen(QColor(255, 0, 0), 1));
            p.drawLine(0, crossed.Height(), crossed.Width(), 0);
        }
        setIconPicture(crossed);
    }
    update();
}
