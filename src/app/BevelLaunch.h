#pragma once
// The small icon button of a helper-program slot: it shows one of the stored pictures
// or the program's own icon, and marks a slot whose program is missing with the slot's
// default picture crossed out by a red line.
#include "fw_folderitem.h"
#include "fw_graphics.h"

#include <QToolButton>
#include <functional>

class BevelLaunch : public QToolButton {
    Q_OBJECT
  public:
    explicit BevelLaunch(QWidget* parent = nullptr);

    // Prepares the button when its window opens: 22 by 22 with a blank 16 by 16 icon.
    void BevelDrawOnOpen();
    // Copies the slot's settings and sets the icon.
    void BevelCheckForIcon(int slot);

    fw::Picture AppPicture;
    int iMyIconIndex = 0;
    fw::FolderItem fLaunch;
    int iHorIconOffset = 0;
    int iVerIconOffset = 0;
    int IconDX = 0;
    // The picture the button shows.
    const fw::Picture& IconPicture() const { return m_icon; }

    // Draws a program's own icon into a picture at (x, y) with the given size; the
    // last argument is the icon index beyond the stored pictures. Replaceable for tests.
    using IconDrawer = std::function<void(fw::Picture& target, const fw::FolderItem& program, int x, int y,
                                          int size, int windowsIconIndex)>;
    static void SetIconDrawer(IconDrawer drawer);
    // The picture of a program's own icon for an icon index of 12 to 35 at the offsets:
    // 12 drawn at 32 pixels and reduced to 16 without smoothing, the others drawn at 16.
    static fw::Picture ProgramIcon(const fw::FolderItem& program, int iconIndex, int hor, int ver);
    // Shows the picture as the button's icon.
    void ShowPicture(const fw::Picture& picture) { setIconPicture(picture); }

  private:
    void setIconPicture(const fw::Picture& picture);
    fw::Picture m_icon;
};
