#include "PrintDialogs.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "Messages.h"
#include "PrintJob.h"
#include "Questions.h"
#include "Scores.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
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

// Qt's print dialog puts a print queue's default paper in place of the printer's own:
// the page tab of its properties starts on the queue's default, and when the dialog is
// confirmed it applies that tab (made then, unseen, when the user never opened it). So
// the stored page setup's paper would be lost on any queue whose default is another.
// While the dialog runs, its properties start on the printer's paper and orientation as
// they were given to the dialog; afterwards, unless the user confirmed the properties,
// that layout is put back. The tab's controls are found by the names Qt gives them; when
// a Qt version names them otherwise, only the properties show the queue's default, and
// the layout is still put back.
class PrintWindowPaper final : public QObject {
  public:
    PrintWindowPaper(QPrinter& printer, QDialog& dialog)
        : m_printer(printer), m_dialog(dialog), m_layout(printer.pageLayout()) {
        qApp->installEventFilter(this);
    }
    ~PrintWindowPaper() override { qApp->removeEventFilter(this); }
    PrintWindowPaper(const PrintWindowPaper&) = delete;
    PrintWindowPaper& operator=(const PrintWindowPaper&) = delete;

    // After the dialog was confirmed: the layout it started with, unless the user chose
    // another in the properties and confirmed them.
    void Settle() {
        for (QObject* child : m_dialog.children())
            if (isProperties(child) && child->property(kConfirmed).toBool()) return;
        ChangePresentation1::ApplyPageLayout(m_printer, m_layout);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && isProperties(watched) && watched->parent() == &m_dialog &&
            !watched->property(kConfirmed).toBool())
            startOnTheLayout(static_cast<QDialog*>(watched));
        return false;
    }

  private:
    static constexpr const char* kConfirmed = "velquinConfirmed";

    static bool isProperties(QObject* object) { return object->inherits("QPrintPropertiesDialog"); }

    // Until the user confirms the properties, they show the layout the dialog started
    // with each time they are opened (cancelling them goes back to the queue's default).
    void startOnTheLayout(QDialog* properties) {
        if (auto* sizes = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")))
            for (int i = 0; i < sizes->count(); ++i) {
                const QPageSize size = qvariant_cast<QPageSize>(sizes->itemData(i));
                if (size.isValid() && size.isEquivalentTo(m_layout.pageSize())) {
                    sizes->setCurrentIndex(i);
                    break;
                }
            }
        const bool landscape = m_layout.orientation() == QPageLayout::Landscape;
        auto* orientation = properties->findChild<QRadioButton*>(landscape ? QStringLiteral("landscape")
                                                                           : QStringLiteral("portrait"));
        // A click, as the user's, so that the tab takes the orientation too.
        if (orientation && !orientation->isChecked()) orientation->click();
        if (!properties->property(kConfirmed).isValid()) {
            properties->setProperty(kConfirmed, false);
            connect(properties, &QDialog::accepted, properties,
                    [properties] { properties->setProperty(kConfirmed, true); });
        }
    }

    QPrinter& m_printer;
    QDialog& m_dialog;
    const QPageLayout m_layout;
};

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
            PrintWindowPaper paper(printer, dialog);
            if (dialog.exec() != QDialog::Accepted) return false;
            paper.Settle();
            return true;
        };
    Questions::Printing().doPageSetup = [] { return DoPageSetup(); };
    Questions::Printing().printQuestionsAndAnswers = [](const QString&) { PrintQuestionsAndAnswers(); };
    Scores::Hooks().sendScoresToPrinter = [](Scores* w) { SendScoresToPrinter(w); };
    Scores::Hooks().doPageSetup = [] { return DoPageSetup(); };
}

} // namespace PrintDialogs
