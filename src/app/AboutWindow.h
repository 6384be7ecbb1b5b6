#pragma once
// The small information window of the About command: the program's picture, its full
// title with the edition, its version and the copyright line on a white background.
#include <QWidget>

class BackdropCanvas;
class QLabel;

class AboutWindow : public QWidget {
    Q_OBJECT
  public:
    // The open About window, or a new one (laid out and opened) when none is open.
    static AboutWindow* Instance();
    // The program's long version text.
    static QString LongVersion();

    BackdropCanvas* Canvas1 = nullptr;
    QLabel* StaticTitle = nullptr;
    QLabel* StaticVersion = nullptr;
    QLabel* StaticCopyright = nullptr;
    QWidget* Rectangle1 = nullptr;

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    AboutWindow();
    void Canvas1_Open();
    void StaticVersion_Open();
    void Window_Open();
};
