#pragma once
// The teacher password window: stands before the revision material window, the
// analysis of all students and the switch to example sheets or worksheets. The opener
// passes its menu item; the request is worked out from that item when the window is
// shown, never from a shared flag, and is carried out only after the right password.
// Not modal: the other windows stay usable while it waits. A dialog of the window it was
// opened from (to the window system and to a screen reader).
#include <QDialog>
#include <QPointer>
#include <functional>

class MenuItem;
class PasswordField;
class CrossPlatformStatic;
class CrossPlatformPushButton;

class PWord : public QDialog {
    Q_OBJECT
  public:
    enum class Request { RevisionMaterial, TeacherAnalysis, OutputKind };
    // The request a menu item makes: "Create Revision Material..." the revision
    // window, the two sheet kinds the output kind, anything else the analysis.
    static Request RequestOf(const MenuItem* item);

    // The open window, or a new hidden one.
    static PWord* Instance();
    static PWord* Existing();
    // Takes a request: the typed text is cleared, the window shown and raised.
    static void ShowFor(MenuItem* callingItem);
    // Makes the window the teacher-password window of ChangePresentation1's openers.
    static void InstallOpener();

    // What the right password leads to; tests and the wiring set them.
    struct Services {
        std::function<void()> showRevisionWindow;
        std::function<void()> showTeacherAnalysis; // CallScores(true)
        std::function<void(MenuItem*)> toggleOutput;
    };
    static Services& Hooks();

    PasswordField* PassBox = nullptr;
    CrossPlatformStatic* Label1 = nullptr;
    CrossPlatformPushButton* PushOK = nullptr;
    CrossPlatformPushButton* PushCancel = nullptr;

    // The item whose action asked for the password, and its request.
    MenuItem* CallingMenuItem = nullptr;
    Request CallingRequest = Request::TeacherAnalysis;

    void PushOK_Action();
    void PushCancel_Action();

    static constexpr int kWidth = 278;
    static constexpr int kHeight = 92;

  protected:
    void keyPressEvent(class QKeyEvent* e) override;
    // Closing discards the window with the typed text and the request.
    void closeEvent(class QCloseEvent* e) override;

  private:
    PWord();
    void Open();
};
