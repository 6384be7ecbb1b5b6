#pragma once
// The progress window: a small floating window that shows one line telling what a
// long loop is doing. The loop sets its title, sends one line per step through
// ChangePresentation1::InformWinMsg and closes it at the end. No buttons, no input.
#include <QString>
#include <QWidget>

class DoubleBufferCanvas;

namespace fw {
class Graphics;
}

class InformWindow : public QWidget {
    Q_OBJECT
  public:
    // The open window, or a new one: visible, centred on the screen.
    static InformWindow* Instance();
    static InformWindow* Existing();
    static void CloseInstance();

    // The line shown; written only through SetMessage (InformWinMsg).
    QString sMessage;
    // Stores the line and redraws the canvas.
    void SetMessage(const QString& text);

    DoubleBufferCanvas* QuesNoCanv = nullptr;

    // Paints the line centred on a surface of the canvas's size.
    void QuesNoCanv_Paint(fw::Graphics& g, int width, int height) const;

    static constexpr int kWidth = 186;
    static constexpr int kHeight = 54;

  private:
    InformWindow();
    void Open();
};

namespace ChangePresentation1 {
// Routes InformWinMsg of the installed message presenter to the progress window.
void InstallProgressWindow();
} // namespace ChangePresentation1
