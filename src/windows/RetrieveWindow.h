#pragma once
// The student details window ("Student Details"): a teacher resets a student's
// password or corrects the student's names or class, which renames the student's
// scores file and saved question sets. A movable modal dialog over the analysis
// window; the logic lives in Results::StudentDetails. The stored password is a hash:
// the password field never shows it and takes a new password instead.
#include "StudentDetails.h"

#include <QDialog>

class CrossPlatformEditfield;
class PasswordField;
class CrossPlatformPushButton;
class CrossPlatformStatic;

class RetrieveWindow : public QDialog {
    Q_OBJECT
  public:
    // The one window: the open one, or a new one for the class and the student entry
    // ("Surname, First name") chosen in the analysis window, centred over it.
    static RetrieveWindow* Instance(const QString& classEntry, const QString& studentEntry,
                                    QWidget* analysisWindow);
    static RetrieveWindow* Current();

    RetrieveWindow(const QString& classEntry, const QString& studentEntry, QWidget* analysisWindow);
    ~RetrieveWindow() override;

    CrossPlatformStatic* StaticText1 = nullptr;
    CrossPlatformStatic* StaticFirstName = nullptr;
    CrossPlatformEditfield* EditFirstName = nullptr;
    CrossPlatformStatic* StaticSurname = nullptr;
    CrossPlatformEditfield* EditSurname = nullptr;
    CrossPlatformStatic* StaticClass = nullptr;
    CrossPlatformEditfield* EditClass = nullptr;
    CrossPlatformStatic* StaticPassword = nullptr;
    PasswordField* EditPassword = nullptr;
    CrossPlatformPushButton* PushCancel = nullptr;
    CrossPlatformPushButton* PushOK = nullptr;

    void PushOK_Action();
    void PushCancel_Action();
    const Results::StudentDetails& Details() const { return m_details; }

  protected:
    // Escape presses "Close".
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildControls();
    void Open(const QString& classEntry, const QString& studentEntry, QWidget* analysisWindow);
    void toFields();
    void fromFields();

    Results::StudentDetails m_details;
};
