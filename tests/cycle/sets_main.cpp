#include "SetsDriver.h"
#include "fw_safewrites.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    // A picture that a file-size limit cuts short is reported as not written.
    fw::IgnoreFileSizeLimitSignal();
    // Pictures (--png) need the font database; no screen is ever needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    const int code = RunSets(arguments, out, err);
    out.flush();
    if (out.status() != QTextStream::Ok) {
        err << "the output could not be written whole\n";
        err.flush();
        return 3;
    }
    err.flush();
    return code;
}
