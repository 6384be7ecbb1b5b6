#include "PrintDialogs.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "Messages.h"
#include "PrintJob.h"
#include "Questions.h"
#include "Scores.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTableWidget>
#include <optional>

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

// The page controls of Qt's page windows: the Page Setup window, and the page tab of the
// Print window's properties. Both start on a print queue's default paper with its least
// margins, whatever the printer was given. They are found by the names Qt gives them;
// where a Qt version names them otherwise they are left as Qt shows them.
QComboBox* paperList(QWidget* page) {
    return page->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
}

QDoubleSpinBox* marginBox(QWidget* page, const char* side) {
    return page->findChild<QDoubleSpinBox*>(QString::fromLatin1(side));
}

constexpr const char* kMarginSides[] = {"leftMargin", "topMargin", "rightMargin", "bottomMargin"};

// The unit the controls show lengths in.
std::optional<QPageLayout::Unit> unitShown(QWidget* page) {
    auto* units = page->findChild<QComboBox*>(QStringLiteral("unitCombo"));
    if (!units || !units->currentData().isValid()) return std::nullopt;
    return qvariant_cast<QPageLayout::Unit>(units->currentData());
}

// Sets the controls to the layout, as a user would: the paper first (a new paper puts the
// margins back to the least), then the orientation, then the margins.
void showLayout(QWidget* page, const QPageLayout& layout) {
    if (QComboBox* sizes = paperList(page))
        for (int i = 0; i < sizes->count(); ++i) {
            const QPageSize size = qvariant_cast<QPageSize>(sizes->itemData(i));
            if (size.isValid() && size.isEquivalentTo(layout.pageSize())) {
                sizes->setCurrentIndex(i);
                break;
            }
        }
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    auto* orientation =
        page->findChild<QRadioButton*>(landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    if (orientation && !orientation->isChecked()) orientation->click();
    const std::optional<QPageLayout::Unit> unit = unitShown(page);
    if (!unit) return;
    const QMarginsF m = layout.margins(*unit);
    const double values[] = {m.left(), m.top(), m.right(), m.bottom()};
    for (int k = 0; k < 4; ++k)
        if (QDoubleSpinBox* box = marginBox(page, kMarginSides[k])) box->setValue(values[k]);
}

// The layout the controls show; nothing where they cannot be read.
std::optional<QPageLayout> layoutShown(QWidget* page) {
    QComboBox* sizes = paperList(page);
    auto* landscape = page->findChild<QRadioButton*>(QStringLiteral("landscape"));
    const std::optional<QPageLayout::Unit> unit = unitShown(page);
    if (!sizes || !landscape || !unit) return std::nullopt;
    QPageSize size = qvariant_cast<QPageSize>(sizes->currentData());
    if (!size.isValid()) {
        // The list's "Custom": the width and height as typed, upright.
        auto* width = page->findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
        auto* height = page->findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
        if (!width || !height) return std::nullopt;
        QSizeF typed(width->value(), height->value());
        if (landscape->isChecked()) typed.transpose();
        size = QPageSize(typed, QPageSize::Unit(*unit));
    }
    double values[4];
    for (int k = 0; k < 4; ++k) {
        QDoubleSpinBox* box = marginBox(page, kMarginSides[k]);
        if (!box) return std::nullopt;
        values[k] = box->value();
    }
    const QPageLayout layout(size, landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(values[0], values[1], values[2], values[3]), *unit);
    if (!layout.isValid()) return std::nullopt;
    return layout;
}

// The window a print or page setup dialog serves: the window whose command opened it,
// or the question window when that window has stepped aside for the printing (the
// scorecard hides while its set prints).
QWidget* servedWindow() {
    return Placement::WindowInFront(Questions::Existing());
}

// Qt's Page Setup window, on a print queue, starts on the queue's default paper and no
// margins, and what the user confirms in it does not reach the printer: the queue refuses
// the whole layout, since its margins are narrower than it can print. So the window
// starts on the printer's layout, and once confirmed the layout it shows is put on the
// printer with the margins widened where the queue needs it.
bool runPageSetup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    Placement::BelongTo(&dialog, servedWindow());
    showLayout(&dialog, printer.pageLayout());
    if (dialog.exec() != QDialog::Accepted) return false;
    if (const std::optional<QPageLayout> shown = layoutShown(&dialog))
        if (!printer.pageLayout().isEquivalentTo(*shown)) ChangePresentation1::ApplyPageLayout(printer, *shown);
    return true;
}

// Qt's print dialog puts a print queue's default paper in place of the printer's own:
// the page tab of its properties starts on the queue's default, and when the dialog is
// confirmed it applies that tab (made then, unseen, when the user never opened it). So
// the stored page setup's paper would be lost on any queue whose default is another.
// While the dialog runs, its properties start on the printer's paper, orientation and
// margins as they were given to the dialog; afterwards, unless the user confirmed the
// properties, that layout is put back.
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
        showLayout(properties, m_layout);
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
        d.pageSetup = [](QPrinter& printer) { return runPageSetup(printer); };
    if (!d.print)
        d.print = [](QPrinter& printer) {
            QPrintDialog dialog(&printer, QApplication::activeWindow());
            Placement::BelongTo(&dialog, servedWindow());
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
