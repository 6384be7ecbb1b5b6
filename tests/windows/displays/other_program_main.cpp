// velquin-test-other-program: another program on the test's X server, as the student's
// calculator or terminal is: one small window with a text field, which has the focus in
// it. It says "window <id>" once its window is on the screen, and "text <contents>" each
// time the text in its field changes (what the student types there) and "return" at a
// Return typed there; its output is the
// test's log. Its test starts it in a process group of its own and ends it; it also ends
// with its X server.
#include <QApplication>
#include <QLineEdit>
#include <QWindow>
#include <cstdio>

namespace {

void say(const QString& line) {
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The window's first expose: it is on the screen.
class FirstExpose : public QObject {
  public:
    explicit FirstExpose(QWindow* window) : QObject(window), m_window(window) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_window && e->type() == QEvent::Expose && m_window->isExposed() && !m_told) {
            m_told = true;
            say(QStringLiteral("window %1").arg(m_window->winId()));
        }
        return false;
    }

  private:
    QWindow* m_window;
    bool m_told = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLineEdit field;
    field.setObjectName(QStringLiteral("OtherProgramField"));
    field.setWindowTitle(QStringLiteral("Another program"));
    field.resize(320, 40);
    QObject::connect(&field, &QLineEdit::textChanged,
                     [](const QString& text) { say(QStringLiteral("text ") + text); });
    QObject::connect(&field, &QLineEdit::returnPressed, [] { say(QStringLiteral("return")); });
    field.winId();
    new FirstExpose(field.windowHandle());
    field.show();
    return app.exec();
}
