#pragma once
// The response window: after each marked answer it shows the marking response in large
// blue text over the question window's bottom-right corner, while the question window
// shows the question just answered with its worked solution. The student pages back
// through the set, opens the symbols page, and goes on (Continue, Return, Enter or
// Escape) or closes the window with its close box, which leaves the set: the question
// cycle then saves what was done, once.
#include <QDialog>
#include <QString>

class CrossPlatPushButtonFont;
class QFrame;
class QLabel;
class ScrollBarQuesWin;

class AnsResponse2 : public QDialog {
    Q_OBJECT
  public:
    // Shows a fresh response window modally with the response text; true when the
    // student continued, false when the window was closed any other way.
    static bool ShowResponse(const QString& respondToUser);
    static AnsResponse2* Existing();

    AnsResponse2();

    bool bAllowValueChanged = false;
    bool bContinue = false;

    QFrame* Rectangle1 = nullptr;
    QLabel* Label1 = nullptr;
    CrossPlatPushButtonFont* PushSymbols = nullptr;
    CrossPlatPushButtonFont* PushContinue = nullptr;
    ScrollBarQuesWin* ScrollResponse = nullptr;

    // The response and the worked solution of the current question read aloud: the
    // accessible text of the window and of its response label.
    static QString ReadingOf(const QString& respondToUser);
    void SetReading(const QString& respondToUser);

    void PushContinue_Action();
    void PushSymbols_Action();
    void ScrollResponse_ValueChanged(int value);

    static constexpr int kWidth = 306;
    static constexpr int kHeight = 204;

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Open();
    bool m_opened = false;
};
