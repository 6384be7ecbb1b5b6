#pragma once
// The sign-in window: the edition's picture, the student's first name and surname, the
// class and the Start button. Each time it opens it sets up the results folders and
// the saving switches, then fills the class choices.
#include <QMainWindow>

class BackdropCanvas;
class CrossPlatformCombo;
class CrossPlatformEditfield;
class CrossPlatformPushButton;
class CrossPlatformStatic;
class QLabel;

class FirstPage : public QMainWindow {
    Q_OBJECT
  public:
    explicit FirstPage(QWidget* parent = nullptr);

    BackdropCanvas* Canvas1 = nullptr;
    QLabel* StaticTitle = nullptr;
    CrossPlatformStatic* StaticFirstName = nullptr;
    CrossPlatformStatic* StaticSurname = nullptr;
    CrossPlatformStatic* StaticClass = nullptr;
    CrossPlatformEditfield* EditFirstName = nullptr;
    CrossPlatformEditfield* EditSurname = nullptr;
    CrossPlatformCombo* ComboClass = nullptr;
    CrossPlatformPushButton* StartButton = nullptr;

    // Checks the typed names and class and stores the student in the session. True
    // when the student was stored.
    bool StartButton_Action();

  signals:
    // The student has been stored; the contents window takes over from here.
    void Started();

  private:
    void Open();
    void buildControls();
    void _MenuWindowMinimise_Action();
};
