// A bare Qt window and nothing else: what any Qt program pays to start, beside which the
// program's own start-up is measured (process_startup_bench.cpp).
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return app.exec();
}
