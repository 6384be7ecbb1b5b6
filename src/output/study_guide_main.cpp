// velquin-study-guide PATH: writes the Study Guide of this edition as a PDF file at
// PATH. The build runs it to put "Year 7 Study Guide.pdf" into the resources folder
// beside the program; it needs no screen.
#include "AlgebraCompKestal.h"
#include "OutputModes.h"
#include "StudyGuide.h"
#include "fw_safewrites.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    // A PDF too large for a file-size limit is reported and the old one kept, instead of
    // the tool being ended by a signal.
    fw::IgnoreFileSizeLimitSignal();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        err << "usage: velquin-study-guide PATH\n";
        return 2;
    }
    // The edition and its notice, as the program sets them at start-up.
    ChangePresentation1::VerLicense();
    Edition::SetEditionFromVersion();
    AlgebraCompKestal::P().sCopyright = Edition::CopyrightLine(AlgebraCompKestal::P().Version);
    const QString problem = StudyGuide::WritePdf(arguments[1]);
    if (!problem.isEmpty()) {
        err << problem << '\n';
        return 1;
    }
    return 0;
}
