#include "PrintDialogs.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "Messages.h"
#include "PrintJob.h"
#include "Questions.h"
#include "Scores.h"

#include <QApplication>
#include <QHeaderView>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>

namespace PrintDialogs {

namespace {

void printError() {
    ChangePresentation1::ResComment(
        QStringLiteral("A Printing Error Occurred."), QStringLiteral("Print Error..."),
        QStringLiteral(
            "A printing error has occurred.  Please check that you have a valid printer selected under "
            "File-Page Setup and adjust your settings if necessary.  You may wish to save the print "
            "output to a file and attempt printing later."));
}

// Page setup when none is stored, the print dialog, then the drawing; every failure
// ends in the one print error message.
template <typename Draw> void runPrint(Draw draw) {
    try {
        if (AlgebraCompKestal::P().sPageSetup.isEmpty() && !DoPageSetup()) return;
        QPrinter printer(QPrinter::HighResolution);
        ChangePresentation1::ApplyPageSetup(printer, AlgebraCompKestal::P().sPageSetup);
        if (!Hooks().print || !Hooks().print(printer)) return;
        draw(printer);
    } catch (const std::exception&) {
        printError();
    }
}

} // namespace

Dialogs& Hooks() {
    static Dialogs dialogs;
    return dialogs;
}

bool DoPageSetup() {
    QPrinter printer(QPrinter::HighResolution);
    const QString stored = AlgebraCompKestal::P().sPageSetup;
    if (!stored.isEmpty()) ChangePresentation1::ApplyPageSetup(printer, stored);
    if (!Hooks().pageSetup || !Hooks().pageSetup(printer)) return false;
    ChangePresentation1::StorePageSetup(ChangePresentation1::PageSetupString(printer.pageLayout()));
    return true;
}

void PrintQuestionsAndAnswers() {
    runPrint([](QPrinter& printer) { ChangePresentation1::PrintQuestionSet(printer); });
}

void PrintAnalysis(const ChangePresentation1::AnalysisTable& table) {
    const QString stamp = ChangePresentation1::PrintStamp();
    runPrint([&](QPrinter& printer) { ChangePresentation1::PrintAnalysis(printer, table, stamp); });
}

ChangePresentation1::AnalysisTable AnalysisTableOf(Scores* w) {
    QStringList headings;
    QVector<QStringList> rows;
    QTableWidget* list = w->History;
    for (int c = 0; c < list->columnCount(); ++c) {
        const QTableWidgetItem* h = list->horizontalHeaderItem(c);
        headings << (h ? h->text() : QString());
    }
    for (int r = 0; r < list->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c) {
            const QTableWidgetItem* item = list->item(r, c);
            cells << (item ? item->text() : QString());
        }
        rows << cells;
    }
    ChangePresentation1::AnalysisTable table = ChangePresentation1::MakeAnalysisTable(headings, rows);
    const auto& K = AlgebraCompKestal::P();
    ChangePresentation1::AnalysisChoices choices;
    choices.level = w->ScoreLevel->currentText();
    choices.chapter = w->PopChapters->currentText();
    choices.popClass = w->PopClass->currentText();
    choices.popClassStud = w->PopClassStud->currentText();
    choices.attemptsNote = w->RadioText();
    choices.teacher = w->ShowAllView;
    choices.yearLevel =
        choices.level == QStringLiteral("Year ") + K.YrStr + QStringLiteral(" Aggregate Performance");
    choices.studentName = K.gStudentName;
    table.titles = ChangePresentation1::AnalysisTitleLines(choices);
    return table;
}

void SendScoresToPrinter(Scores* window) {
    if (!window || !window->History) {
        ChangePresentation1::ResComment(
            QStringLiteral("Cannot Print.  Please check your printer and cabling."),
            QStringLiteral("Printer Problem"), QString());
        return;
    }
    const ChangePresentation1::AnalysisTable table = AnalysisTableOf(window);
    if (table.rows.isEmpty()) return;
    PrintAnalysis(table);
}

void Install() {
    Dialogs& d = Hooks();
    if (!d.pageSetup)
        d.pageSetup = [](QPrinter& printer) {
            QPageSetupDialog dialog(&printer, QApplication::activeWindow());
            return dialog.exec() == QDialog::Accepted;
        };
    if (!d.print)
        d.print = [](QPrinter& printer) {
            QPrintDialog dialog(&printer, QApplication::activeWindow());
            return dialog.exec() == QDialog::Accepted;
        };
    Questions::Printing().doPageSetup = [] { return DoPageSetup(); };
    Questions::Printing().printQuestionsAndAnswers = [](const QString&) { PrintQuestionsAndAnswers(); };
    Scores::Hooks().sendScoresToPrinter = [](Scores* w) { SendScoresToPrinter(w); };
    Scores::Hooks().doPageSetup = [] { return DoPageSetup(); };
}

} // namespace PrintDialogs
