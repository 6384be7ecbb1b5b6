// The close rule installed at start-up refuses only the Wayland compositor's close of a
// window that a modal window blocks (tried on weston in the display tests): every close
// the program makes goes through, whatever modal window is up. A dialog's own end (done(),
// accept(), reject(), close(), Escape) once could not close a dialog of no window shown
// while another modal window was up, as the worksheet creator's save window is, and the
// program's close of a window under a modal window was refused too.
#include "WindowPlacement.h"

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(BlockedWindowClose, TheProgramsClosesGoThroughWhateverModalWindowIsUp) {
    Placement::RefuseClosesOfBlockedWindows();
    const struct {
        const char* name;
        std::function<void(QDialog& top)> end;
    } ends[] = {
        {"done()", [](QDialog& top) { top.done(QDialog::Accepted); }},
        {"reject()", [](QDialog& top) { top.reject(); }},
        {"close()", [](QDialog& top) { top.close(); }},
        {"its window's close()", [](QDialog& top) { top.windowHandle()->close(); }},
        {"Escape", [](QDialog& top) { QTest::keyClick(&top, Qt::Key_Escape); }},
    };
    const struct {
        const char* name;
        Qt::WindowModality modality;
        bool underOnMain; // the modal window under the top one belongs to the main window
    } modals[] = {
        {"an application-modal window of the main window", Qt::ApplicationModal, true},
        {"an application-modal window on its own", Qt::ApplicationModal, false},
        {"a window-modal window of the main window", Qt::WindowModal, true},
    };
    for (const auto& m : modals)
        for (const auto& e : ends) {
            SCOPED_TRACE(std::string(m.name) + " under a dialog of no window, ended by " + e.name);
            QWidget main;
            main.setWindowTitle(QStringLiteral("main"));
            main.show();
            QWidget other;
            other.setWindowTitle(QStringLiteral("other"));
            other.show();
            QDialog under(m.underOnMain ? &main : nullptr);
            under.setWindowModality(m.modality);
            under.show();
            QDialog top;
            bool otherClosed = false;
            bool topClosed = false;
            QTimer::singleShot(0, &top, [&] {
                EXPECT_TRUE(top.isVisible());
                other.close();
                otherClosed = !other.isVisible();
                e.end(top);
                topClosed = !top.isVisible();
                if (!topClosed) top.hide(); // never hangs
            });
            top.exec();
            EXPECT_TRUE(topClosed) << "the dialog stayed up";
            EXPECT_TRUE(otherClosed) << "the program's close of a window under the modal windows was refused";
            // The window under the modal window closes at the program's word too.
            main.close();
            EXPECT_FALSE(main.isVisible());
        }
}

} // namespace
