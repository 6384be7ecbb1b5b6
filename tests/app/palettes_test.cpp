// Grounds of their own and the light palette each belongs to.
#include "Controls.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

using velquin::test::ShellFixture;

namespace {

class OwnGrounds : public ShellFixture {};

// A control with a ground of its own takes the light palette that ground belongs to: on a
// light desktop the desktop's own, so that nothing changes there; on a dark desktop the
// style's light one, keeping only the desktop's selection colours.
TEST_F(OwnGrounds, AnOwnGroundBringsTheLightPaletteItBelongsTo) {
    const QPalette desktop = QApplication::palette();
    ASSERT_TRUE(Controls::IsLightPalette(desktop));
    const QColor cyan(128, 255, 255);
    QPalette dark(QColor(238, 238, 236), QColor(53, 53, 53), QColor(72, 72, 72), QColor(28, 28, 28),
                  QColor(40, 40, 40), QColor(238, 238, 236), Qt::white, QColor(45, 45, 45),
                  QColor(53, 53, 53));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    ASSERT_FALSE(Controls::IsLightPalette(dark));
    struct Row {
        const char* desktop;
        QPalette palette;
        QColor noteGround; // what a control given no ground colour stands on
    };
    const QColor styleLight = QApplication::style()->standardPalette().color(QPalette::Window);
    for (const Row& row :
         {Row{"light", desktop, desktop.color(QPalette::Window)}, Row{"dark", dark, styleLight}}) {
        SCOPED_TRACE(row.desktop);
        QApplication::setPalette(row.palette);
        QWidget window;
        auto* ground = new QWidget(&window);
        Controls::SetOwnGround(ground, cyan);
        auto* note = new QLabel(QStringLiteral("Note"), &window);
        Controls::SetOwnGround(note);
        auto* box = new QCheckBox(QStringLiteral("All Attempts"), ground);
        const QPalette p = box->palette();
        EXPECT_TRUE(ground->autoFillBackground());
        EXPECT_EQ(ground->palette().color(QPalette::Window), cyan);
        // Everything on the ground is drawn dark on light, the inside of a box too.
        EXPECT_TRUE(Controls::IsLightPalette(p));
        EXPECT_GT(p.color(QPalette::Base).lightness(), p.color(QPalette::Text).lightness());
        EXPECT_GT(p.color(QPalette::Button).lightness(), p.color(QPalette::ButtonText).lightness());
        EXPECT_EQ(p.color(QPalette::Highlight), row.palette.color(QPalette::Highlight));
        EXPECT_EQ(note->palette().color(QPalette::Window), row.noteGround);
        if (row.palette == desktop) {
            // On a light desktop only the ground's colour differs from the desktop's.
            QPalette expected = desktop;
            expected.setColor(QPalette::Window, cyan);
            for (int role = 0; role < int(QPalette::NColorRoles); ++role)
                EXPECT_EQ(p.color(QPalette::ColorRole(role)), expected.color(QPalette::ColorRole(role)))
                    << role;
        }
    }
    QApplication::setPalette(desktop);
}

} // namespace
