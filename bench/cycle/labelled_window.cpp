// A Qt window that shows one line of text and nothing else: beside the bare window, what
// any Qt program that draws a word pays to start (the fonts found through fontconfig).
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Year 7 Velquin"));
    window.show();
    return app.exec();
}
