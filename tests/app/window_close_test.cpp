// A close the window system asks for, of a window that a modal window blocks, is
// refused: on Wayland Qt hands the compositor's close (a title bar's close button, a
// close command) to the window as QWindow::close(), the call made here, even while a
// modal window blocks it, and closing the question window under its answer form would
// end the program. The modal window itself, and a window it does not block, still close.
#include "WindowPlacement.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

TEST(BlockedWindowClose, ACloseAskedForUnderAModalWindowIsRefusedAndOthersGoThrough) {
    Placement::RefuseClosesOfBlockedWindows();
    const struct {
        const char* name;
        Qt::WindowModality modality;
        bool dialogOnMain; // the modal window belongs to the main window
    } rows[] = {
        {"application-modal box of the main window", Qt::ApplicationModal, true},
        {"application-modal box on its own", Qt::ApplicationModal, false},
        {"window-modal box of the main window", Qt::WindowModal, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QWidget main;
        main.setWindowTitle(QStringLiteral("main"));
        main.show();
        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.show();
        QDialog dialog(r.dialogOnMain ? &main : nullptr);
        dialog.setWindowModality(r.modality);
        bool mainOpenUnderTheBox = false;
        bool otherClosed = false;
        QTimer::singleShot(0, &dialog, [&] {
            ASSERT_TRUE(dialog.isVisible());
            main.windowHandle()->close();
            mainOpenUnderTheBox = main.isVisible();
            // A window-modal box blocks only the window it belongs to.
            if (r.modality == Qt::WindowModal) {
                other.windowHandle()->close();
                otherClosed = !other.isVisible();
            }
            dialog.windowHandle()->close();
        });
        QTimer::singleShot(5000, &dialog, [&] { dialog.reject(); }); // never hangs
        dialog.exec();
        EXPECT_TRUE(mainOpenUnderTheBox) << "the window under the modal box was closed";
        if (r.modality == Qt::WindowModal) {
            EXPECT_TRUE(otherClosed) << "a window the box does not block stayed";
        }
        EXPECT_FALSE(dialog.isVisible()) << "the modal box itself did not close";
        // Once the box is gone the window closes as ever.
        main.windowHandle()->close();
        EXPECT_FALSE(main.isVisible());
    }
}

} // namespace
