#pragma once
// The print command and the page setup of the windows: the stored page setup, the
// page setup dialog, the print dialog and the messages of a failed print and of a print
// server that does not answer, around the page drawing of the printing layer. The
// question window, the scorecard, the contents window and the analysis window reach
// them through the hooks that Install sets.
#include "PrintLayout.h"

#include <QString>
#include <functional>

class QPrinter;
class QWidget;
class Scores;

namespace PrintDialogs {

// The dialogs, replaceable by tests: each returns true when the user confirmed. The
// printer is a PDF printer throughout (a print object for a queue would ask the print server
// on this thread); the Print window names the queue chosen in `queue`, and leaves it empty
// for the printer's output file.
struct Dialogs {
    std::function<bool(QPrinter&)> pageSetup;
    std::function<bool(QPrinter&, QString& queue)> print;
};
Dialogs& Hooks();

// Shows the page setup dialog with the stored setup (without one, on the print queue's
// own paper); a confirmed change is stored.
bool DoPageSetup();
// Prints the loaded question set or sheet: page setup first when none is stored yet,
// then the print dialog; a failure is reported with the print error message. Neither
// waits on a print server that does not answer (see PrintAction in the source).
void PrintQuestionsAndAnswers();
// Prints an analysis table the same way.
void PrintAnalysis(const ChangePresentation1::AnalysisTable& table);
// The analysis window's print: its list as a table with the title lines of its choices.
void SendScoresToPrinter(Scores* window);
// The table and title lines the analysis window's list prints as.
ChangePresentation1::AnalysisTable AnalysisTableOf(Scores* window);

// Installs the printing hooks of the question window, the scorecard and the analysis
// window, and the real dialogs where no test put its own.
void Install();

} // namespace PrintDialogs
