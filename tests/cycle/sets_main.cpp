#include "SetsDriver.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    // Pictures (--png) need the font database; no screen is ever needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    const int code = RunSets(arguments, out, err);
    out.flush();
    err.flush();
    return code;
}
