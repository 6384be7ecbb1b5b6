// The helper-program button: its size, the stored icon of a slot, the program's own
// icon at the stored offsets, and the crossed-out default of a missing program.
#include "AlgebraCompKestal.h"
#include "BevelLaunch.h"
#include "ShellFixture.h"
#include "StoredPictures.h"

using velquin::test::ShellFixture;

namespace {

// The tests put a program path, an icon index and offsets into a launch slot of the shared
// properties, let the button read that slot, and compare the picture it then shows. Indexes 0, 6
// and 11 give stored pictures; 12 and 13 go to the icon drawer. The fixture installs its own
// drawer, which notes the arguments of a call in this struct and paints the target green. A slot
// whose program is absent shows its default picture under a red line.
struct DrawnIcon {
    QString program;
    int x, y, size, windowsIndex;
};

class LaunchButton : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The drawer belongs to the class, not to one button, and this one holds the fixture's
        // address, so TearDown has to take it out again.
        BevelLaunch::SetIconDrawer([this](fw::Picture& target, const fw::FolderItem& program, int x, int y,
                                          int size, int windowsIndex) {
            drawn.push_back({program.Path(), x, y, size, windowsIndex});
            target.image().fill(QColor(0, 128, 0));
        });
        // The file has to exist on disk: with a path to nothing, the button shows the crossed-out
        // default.
        program = home->writeFile(QStringLiteral("apps/calculator"), "app");
    }
    void TearDown() override {
        BevelLaunch::SetIconDrawer({});
        ShellFixture::TearDown();
    }
    void slot(int n, const QString& path, int icon, int hor = 0, int ver = 0) {
        auto& K = AlgebraCompKestal::P();
        // An empty path leaves a default folder item, the slot that has no program set.
        K.LaunchFold(n) = path.isEmpty() ? fw::FolderItem() : fw::FolderItem(path);
        K.LaunchIconIndex(n) = icon;
        K.LaunchHor(n) = hor;
        K.LaunchVer(n) = ver;
    }
    static bool isRed(const QImage& image, int x, int y) {
        return QColor(image.pixel(x, y)) == QColor(255, 0, 0);
    }
    std::vector<DrawnIcon> drawn;
    QString program;
    BevelLaunch button;
};

TEST_F(LaunchButton, OpensAt22By22WithABlankIcon) {
    button.setText(QStringLiteral("layout caption"));
    button.BevelDrawOnOpen();
    EXPECT_EQ(button.size(), QSize(22, 22));
    EXPECT_EQ(button.AppPicture.Width(), 16);
    EXPECT_EQ(button.AppPicture.Height(), 16);
    EXPECT_EQ(qAlpha(button.AppPicture.image().pixel(8, 8)), 0);
    EXPECT_EQ(button.IconDX, 1);
    slot(0, program, 0);
    button.BevelCheckForIcon(0);
    EXPECT_TRUE(button.text().isEmpty());
}

TEST_F(LaunchButton, StoredIconOfAnExistingProgram) {
    for (int index : {0, 6, 11}) {
        SCOPED_TRACE(index);
        slot(0, program, index);
        button.BevelCheckForIcon(0);
        EXPECT_EQ(button.IconPicture().image(), StoredPictures::IconOfIndex(index)->image());
        EXPECT_EQ(button.fLaunch.Path(), program);
        EXPECT_EQ(button.iMyIconIndex, index);
    }
    EXPECT_TRUE(drawn.empty());
}

TEST_F(LaunchButton, MissingProgramShowsTheSlotDefaultCrossedOut) {
    // Taken before the button draws, so a line painted onto the shared picture itself would show
    // up as a difference.
    const QImage stored = calcgrey().image();
    slot(0, home->filePath(QStringLiteral("apps/gone")), 0);
    button.BevelCheckForIcon(0);
    const QImage shown = button.IconPicture().image();
    // The line runs from (0, 16) to (16, 0): the anti-diagonal of the 16 by 16 icon.
    EXPECT_TRUE(isRed(shown, 1, 15)) << "near the bottom left";
    EXPECT_TRUE(isRed(shown, 8, 8));
    EXPECT_TRUE(isRed(shown, 15, 1)) << "near the top right";
    EXPECT_FALSE(isRed(shown, 2, 2));
    EXPECT_EQ(calcgrey().image(), stored) << "the stored picture stays unmarked";

    // No program at all, with index 7: the default of slot 3 must win over the index.
    slot(3, QString(), 7);
    button.BevelCheckForIcon(3);
    QImage expected = quadgraph().image().copy();
    EXPECT_TRUE(isRed(button.IconPicture().image(), 8, 8));
    EXPECT_EQ(button.IconPicture().image().pixel(0, 0), expected.pixel(0, 0))
        << "whatever the icon index says";
}

TEST_F(LaunchButton, ProgramIconsAtTheStoredOffsets) {
    // Index 12 asks for 32 pixels at Windows index 0, index 13 below for 16 pixels at Windows
    // index 1. The negative offset must arrive with its sign.
    slot(1, program, 12, 4, -2);
    button.BevelCheckForIcon(1);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].program, program);
    EXPECT_EQ(drawn[0].x, 4);
    EXPECT_EQ(drawn[0].y, -2);
    EXPECT_EQ(drawn[0].size, 32);
    EXPECT_EQ(drawn[0].windowsIndex, 0);
    EXPECT_EQ(button.AppPicture.Width(), 16) << "scaled from 32 to 16";
    EXPECT_EQ(QColor(button.IconPicture().image().pixel(8, 8)), QColor(0, 128, 0));

    slot(1, program, 13, 1, 2);
    button.BevelCheckForIcon(1);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].size, 16);
    EXPECT_EQ(drawn[1].windowsIndex, 1);
    EXPECT_EQ(button.iHorIconOffset, 1);
    EXPECT_EQ(button.iVerIconOffset, 2);
}

} // namespace
